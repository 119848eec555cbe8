// The net object of the global preamp options, "Global PreAmp Option":
// parameter 0 sets every input's not-on-surface flag on the rack's preamp
// option manager, parameter 1 clears every flag, parameter 2 carries a
// gain tracking range to the rack's gain tracking manager.
//
// The two on-surface requests are raised on the GUI thread and sent by the
// tick on the dispatch thread; they are atomics, each taken with one
// exchange, so two answers before a tick send one message.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <atomic>

class cGlobablPreAmpNetObject : public cNetObject
{
public:
    // Under the dispatch lock. Queues the three links to the rack.
    cGlobablPreAmpNetObject();
    ~cGlobablPreAmpNetObject() override;

    // GUI thread.
    void RequestDisablePreampOnSurface() { mDisableRequested.store(true); }
    void RequestEnablePreampOnSurface() { mEnableRequested.store(true); }
    // GUI thread, sent at once under the dispatch lock. The rack refuses a
    // range whose first channel lies above its last, so the two are sent in
    // order.
    void SetInputGainTrackingRange(UBYTE first, UBYTE last, bool on);

    void ActionTick() override;

private:
    void SendFlag(UWORD parameter);

    std::atomic<bool> mDisableRequested{false};
    std::atomic<bool> mEnableRequested{false};
};
