// The net object that binds an EQ graph's high-pass curve to a high-pass
// filter: bypass, frequency and type by message; a frequency or type moved
// on the graph goes out on the next tick, the frequency first. Parameters:
// PEQGraphWidgetProtocol (0x1003 is registered but not handled).
//
// Threads: made and destroyed under the dispatch lock; tick and messages on
// the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"

class cHPFWidgetDriverInterface;

class cHPFWidgetDriver : public cNetObject
{
public:
    cHPFWidgetDriver(const char *name, cHPFWidgetDriverInterface *widget);
    ~cHPFWidgetDriver() override;

    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;

    void SendFreqMessage();
    void SendHPFTypeMessage();
    // The type, then the frequency.
    void ReSend();

private:
    void NewFreq(cJTNetMessage &message);
    void NewType(cJTNetMessage &message);

    cHPFWidgetDriverInterface *mWidget;
    UWORD mFreq = 0;
    eHighPassType mType = HPF_12DB_BUTTERWORTH;
};
