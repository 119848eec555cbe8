// The net object of a graphic EQ display: the channel's graphic EQ bypass,
// one band's biquad coefficients and the invalidate request, handed to the
// display on the dispatch thread. A message too short for its parameter, or
// a band the display does not have, is traced and dropped.
#pragma once

#include "JTNet/Core/NetObject.h"

class cGraphicEQWidgetBase;

class cGraphicEQWidgetDriver : public cNetObject
{
public:
    cGraphicEQWidgetDriver(const char *name, cGraphicEQWidgetBase *widget, UBYTE bandCount);

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cGraphicEQWidgetBase *mWidget;
    UBYTE mBandCount;
    // The first invalidate asks for the selected channel again, so that the
    // rack sends every band of it.
    bool mFirstInvalidate = true;
};
