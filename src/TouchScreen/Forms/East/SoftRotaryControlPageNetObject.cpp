/*
 * Keeps one soft page in step with the surface: an arriving page is stored and announced to the
 * parent, while an edited one waits in mPendingPage until ActionTick sends it. Both directions
 * meet in mCurrentPage, which the tick compares with the edit so that an unchanged page is not
 * sent. mPageMutex guards the pages and the pending flag, and is released before the parent is
 * called or a message goes out.
 */
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObjectParent.h"

cSoftRotaryControlPageNetObject::cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent *parent,
                                                                 const char *name)
    : cNetObject(name, EastAreaProtocol::PAGE_OBJECT_PARAMETERS, true, false), mParent(parent)
{
}

cSoftRotaryControlPageNetObject::~cSoftRotaryControlPageNetObject() = default;

void cSoftRotaryControlPageNetObject::CreateAssignments(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    // The surface may be another unit that is not there yet, or not at all:
    // a missing manager must not hold up every later link of the screen.
    RequestOptionalParameterLink(sourceName, sourceParameter, GetName(), EastAreaProtocol::PAGE_P_PAGE, 1, true,
                                 remove != 0);
    mLinkedParameter = sourceParameter;
}

void cSoftRotaryControlPageNetObject::SendSoftPage(const sSoftPage &page)
{
    std::lock_guard<std::mutex> lock(mPageMutex);
    // Only the last edit before a tick survives: page A followed at once by page B sends B alone.
    mPendingPage = page;
    mSendPending = true;
}

sSoftPage cSoftRotaryControlPageNetObject::GetCurrentPage() const
{
    std::lock_guard<std::mutex> lock(mPageMutex);
    return mCurrentPage;
}

void cSoftRotaryControlPageNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == EastAreaProtocol::PAGE_P_PAGE)
    {
        StorePage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSoftRotaryControlPageNetObject::StorePage(const cJTNetMessage &message)
{
    sSoftPage received{};
    // A page that cannot be read leaves mCurrentPage as it was and the parent untold.
    if (!sSoftPage::Read(message, received))
    {
        ERR_TRACE("%s: soft page of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mPageMutex);
        mCurrentPage = received;
    }
    // Called outside the lock because the parent reads the page with GetCurrentPage, which takes
    // the same non-recursive mutex.
    if (mParent != nullptr)
        mParent->PageUpdated(mLinkedParameter);
}

void cSoftRotaryControlPageNetObject::ActionTick()
{
    sSoftPage toSend;
    {
        std::lock_guard<std::mutex> lock(mPageMutex);
        if (!mSendPending)
            return;
        mSendPending = false;
        // The request is used up even when nothing differs, so an edit changed back before the
        // tick sends nothing.
        if (mPendingPage == mCurrentPage)
            return;
        mCurrentPage = mPendingPage;
        toSend = mCurrentPage;
    }
    SendPage(toSend);
}

void cSoftRotaryControlPageNetObject::SendPage(const sSoftPage &page)
{
    // From no connection, so that no listener is taken for its sender and
    // skipped.
    mMessage.mConnectionId = 0xFFFF;
    mMessage.mSource = 0xFFFF;
    mMessage.mMethod = EastAreaProtocol::PAGE_P_PAGE;
    sSoftPage::Write(mMessage, page);
    InformOtherObjects(mMessage);
}
