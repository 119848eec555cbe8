// The net object that binds an EQ graph's low-pass curve to a low-pass
// filter: bypass and frequency by message; a frequency moved on the graph
// goes out on the next tick. Parameters: PEQGraphWidgetProtocol.
//
// Threads: made and destroyed under the dispatch lock; tick and messages on
// the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cLPFWidgetDriverInterface;

class cLPFWidgetDriver : public cNetObject
{
public:
    cLPFWidgetDriver(const char *name, cLPFWidgetDriverInterface *widget);
    ~cLPFWidgetDriver() override;

    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;

    void SendFreqMessage();
    void ReSend();

private:
    void NewFreq(cJTNetMessage &message);

    cLPFWidgetDriverInterface *mWidget;
    UWORD mFreq = 0;
};
