/*
 * Sends an object's requests straight to its listeners, or queues them oldest first until they can
 * go. Forward adds to the queue, and Handled drains it after a listener may have been added. No
 * timer runs here: expired requests are dropped only when one of these calls gets as far as the
 * queue.
 */
#include "JTNet/Core/HeldRequests.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"

namespace HeldRequestsDetail
{
long long HeldMs(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}
} // namespace HeldRequestsDetail

void cHeldRequests::Forward(cNetObject &owner, const cJTNetMessage &message)
{
    // Behind the requests that wait, so that none overtakes an earlier one.
    if (mHeld.empty() && owner.HasListeners(message.mMethod))
    {
        owner.InformOtherObjects(message);
        return;
    }
    // With two parameters, 0x1000 and 0x1001 pass and 0x1002 is refused. The lower bound is tested
    // first, so the difference is never negative.
    if (message.mMethod < PARAMETER_BASE || message.mMethod - PARAMETER_BASE >= owner.GetNumberOfParameters())
    {
        TRACE("Request 0x%X of \"%s\" refused: no such parameter", message.mMethod, owner.GetName());
        return;
    }
    // Expired requests go first, so that they do not use up room counted against MAX_HELD.
    DropStale(owner);
    if (message.GetLength() > MAX_HELD_LENGTH || mHeld.size() >= MAX_HELD)
    {
        TRACE("Request 0x%X of \"%s\" refused: nothing listens yet and %s", message.mMethod, owner.GetName(),
              message.GetLength() > MAX_HELD_LENGTH ? "it is too long to hold" : "the most it holds wait");
        return;
    }
    if (!owner.HasListeners(message.mMethod))
        TRACE("Request 0x%X of \"%s\" held: nothing listens yet", message.mMethod, owner.GetName());
    // Queued even when its parameter has a listener, to keep the order; if nothing blocks it, the
    // next call sends it at once.
    mHeld.push_back({message, std::chrono::steady_clock::now()});
    SendWhatHasListeners(owner);
}

void cHeldRequests::Handled(cNetObject &owner, const cJTNetMessage &message)
{
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST && !mHeld.empty())
        SendWhatHasListeners(owner);
}

void cHeldRequests::SendWhatHasListeners(cNetObject &owner)
{
    DropStale(owner);
    // Stops at the first request without a listener, even if later ones have theirs.
    while (!mHeld.empty() && owner.HasListeners(mHeld.front().mMessage.mMethod))
    {
        TRACE("Request 0x%X of \"%s\" goes out, held for %lld ms", mHeld.front().mMessage.mMethod, owner.GetName(),
              HeldRequestsDetail::HeldMs(mHeld.front().mSince));
        owner.InformOtherObjects(mHeld.front().mMessage);
        mHeld.pop_front();
    }
}

void cHeldRequests::DropStale(const cNetObject &owner)
{
    while (!mHeld.empty() && HeldRequestsDetail::HeldMs(mHeld.front().mSince) > HOLD_LIMIT_MS)
    {
        TRACE("Request 0x%X of \"%s\" dropped: held longer than %d ms", mHeld.front().mMessage.mMethod,
              owner.GetName(), HOLD_LIMIT_MS);
        mHeld.pop_front();
    }
}
