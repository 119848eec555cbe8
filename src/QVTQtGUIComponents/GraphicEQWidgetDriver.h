// The net object of a graphic EQ display: the channel's graphic EQ bypass,
// one band's biquad coefficients and the invalidate request, handed to the
// display on the dispatch thread (an invalidate on the GUI thread). A message too short for its parameter, or
// a band the display does not have, is traced and dropped.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <memory>

class cGraphicEQWidgetBase;

class cGraphicEQWidgetDriver : public cNetObject
{
public:
    cGraphicEQWidgetDriver(const char *name, cGraphicEQWidgetBase *widget, UBYTE bandCount);
    ~cGraphicEQWidgetDriver() override;

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    // What an invalidate does on the GUI thread, where the selection lives:
    // nothing while no channel is selected; the first one made with a
    // channel selected asks for it again, so that the rack sends every band
    // of it. Shared with the queued calls, which find it dead once the
    // driver is gone; GUI thread only.
    struct sInvalidate
    {
        cGraphicEQWidgetBase *mWidget = nullptr;
        bool mFirst = true;
        bool mAlive = true;
    };

    cGraphicEQWidgetBase *mWidget;
    UBYTE mBandCount;
    std::shared_ptr<sInvalidate> mInvalidate;
};
