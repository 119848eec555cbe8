// The driver half of a lamp. Create and delete it under the dispatch lock.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cLEDObject;

class cLEDBaseDriver : public cAudioDriver
{
public:
    explicit cLEDBaseDriver(const char *name);
    ~cLEDBaseDriver() override;

    // Dispatch thread; called for every state message, changed or not.
    virtual void WriteLed(UBYTE state) = 0;

    cLEDObject *GetLEDObject() const;
};
