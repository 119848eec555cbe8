/*
 * Serves an object's store messages from two byte buffers, the defaults and the current status.
 * Handle picks the action by method: a recall goes through Keep, which checks and copies the
 * bytes, and a request is answered through Answer to its sender. A change flag, shared by these
 * steps, decides whether an update request gets the status while tracking is on.
 */
#include "QVTCommon/SceneManager/SceneStatusStandIn.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cstring>
#include <utility>

cSceneStatusStandIn::cSceneStatusStandIn(std::vector<UBYTE> defaults, UBYTE oldestVersion, std::size_t minimumLength)
    : mDefaults(std::move(defaults)), mStatus(mDefaults), mOldestVersion(oldestVersion),
      mMinimumLength(minimumLength < 1 ? 1 : minimumLength)
{
    if (mDefaults.empty())
        mDefaults.push_back(0); // never empty: byte 0 is the version
    // The initializer copied mDefaults before the version byte could be added, so copy it again.
    mStatus = mDefaults;
}

bool cSceneStatusStandIn::Handle(const cNetObject &owner, const cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Nothing of the object is safed on its own, so both recalls apply.
        Keep(owner, message);
        // A status that Keep refuses still counts as handled, and no reply is sent.
        return true;
    case M_ALL_GET_CURRENT_STORE:
        Answer(owner, message, M_REPLY_OK, mStatus);
        return true;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        mStatus = mDefaults;
        mChanged = true;
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // Answering leaves mChanged set, so further requests get the status until a tracking
        // message clears it.
        if (mTrackingChanges && !mChanged)
            Answer(owner, message, M_REPLY_FAIL, {});
        else
            Answer(owner, message, M_REPLY_OK, mStatus);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty message turns tracking off.
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return true;
    default:
        return false;
    }
}

void cSceneStatusStandIn::Keep(const cNetObject &owner, const cJTNetMessage &message)
{
    const std::size_t length = std::size_t(message.GetLength());
    const UBYTE version = length ? message.GetDataBufferUBYTE(0) : 0;
    // mMinimumLength is at least 1, so an empty message is refused whatever the version range.
    if (length < mMinimumLength || version < mOldestVersion || version > mDefaults[0])
    {
        ERR_TRACE("%s: status of %d bytes, version %d, refused", owner.GetName(), int(length), int(version));
        return;
    }
    const UBYTE *data = message.GetDataBuffer();
    mStatus.assign(data, data + length);
    // Set even when the received bytes equal the old ones.
    mChanged = true;
}

void cSceneStatusStandIn::Answer(const cNetObject &owner, const cJTNetMessage &request, UWORD method,
                                 const std::vector<UBYTE> &payload) const
{
    cJTNetMessage reply(UWORD(payload.size()));
    reply.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        memcpy(reply.GetDataBuffer(), payload.data(), payload.size());
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = owner.GetHandle();
    reply.mMethod = method;
    SyscallSendMessage(reply);
}
