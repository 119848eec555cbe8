// The screen's end of one soft page kept by the surface's "Soft Rotaries
// Control Manager": linked both ways to one of its page parameters, it keeps
// the page last received or sent, tells its owner of each page that arrives
// and sends a page edited on screen on the next tick, when it differs.
//
// Create and delete under the dispatch lock (tNetObjectPtr); messages and
// ticks on the dispatch thread, SendSoftPage and GetCurrentPage on any.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"

#include <mutex>

class iSoftRotaryControlPageNetObjectParent;

class cSoftRotaryControlPageNetObject : public cNetObject
{
public:
    cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent *parent, const char *name);
    ~cSoftRotaryControlPageNetObject() override;

    // Queues one link from the manager's page parameter, synced and both
    // ways, and remembers the parameter for PageUpdated.
    void CreateAssignments(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    void SendSoftPage(const sSoftPage &page);
    sSoftPage GetCurrentPage() const;
    UWORD GetLinkedParameter() const { return mLinkedParameter; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

private:
    void StorePage(const cJTNetMessage &message);
    // To the manager, through the link.
    void SendPage(const sSoftPage &page);

    iSoftRotaryControlPageNetObjectParent *mParent;
    sSoftPage mCurrentPage{};
    sSoftPage mPendingPage{};
    bool mSendPending = false;
    UWORD mLinkedParameter = 0;
    mutable std::mutex mPageMutex;
};
