// What the dynamic-EQ graph of the FX panel tells its owner: a band's
// frequency as the user drags its handle. The owner posts it to the band's
// parameter; the graph follows only when the value comes back. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class iDynEQFreqDriver
{
public:
    // `frequency` is the protocol's frequency word.
    virtual void FrequencyDraged(int band, UWORD frequency) = 0;

protected:
    ~iDynEQFreqDriver() = default;
};
