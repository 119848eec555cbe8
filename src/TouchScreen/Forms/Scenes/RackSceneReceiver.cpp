/*
 * Tells the replies of a series apart by their position alone, counted in mReplies, so Begin has
 * to clear the state before each new request. The series ends once the announced bytes are in. It
 * ends early, with an empty scene, when the length is zero, missing or too large, or when a write
 * fails.
 */
#include "TouchScreen/Forms/Scenes/RackSceneReceiver.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"

#include <algorithm>

cRackSceneReceiver::eProgress cRackSceneReceiver::Take(const cJTNetMessage &message, cStageBoxScene &scene)
{
    if (mComplete)
        return COMPLETE;
    const UBYTE reply = mReplies;
    // The count stops at 10, so a long run of data messages cannot wrap it round to 0 and have one
    // taken for a header.
    if (mReplies < FIRST_DATA_REPLY)
        ++mReplies;
    if (reply == 0)
    {
        scene.Reset();
        scene.mHeader.UnpackJTNetMessage(message);
        return RECEIVING;
    }
    if (reply < LENGTH_REPLY)
    {
        // A short part leaves that part of the filter as it was.
        StageBoxFilterParts::Read(scene.mRecallFilter, reply, message);
        return RECEIVING;
    }
    if (reply == LENGTH_REPLY)
    {
        mLength = message.GetLength() >= 4 ? message.GetDataBufferULONG(0) : 0;
        if (message.GetLength() < 4)
            ERR_TRACE("Scene length reply of %d bytes taken as an empty scene", message.GetLength());
        if (mLength > SceneManagerProtocol::MAX_SCENE_DATA_LENGTH)
        {
            ERR_TRACE("Scene of %lu bytes taken as an empty scene", (unsigned long)mLength);
            mLength = 0;
        }
        mReceived = 0;
        scene.mData.mUsedLength = 0;
        return mLength == 0 ? Complete(scene) : RECEIVING;
    }
    // Data: only up to the announced length; the surplus is dropped.
    const ULONG wanted = mLength - mReceived;
    // mReceived is below mLength here, since reaching it completes the series. With 1000 bytes
    // announced and 900 received, a message of 300 gives 100 to take and 200 to drop.
    const ULONG take = std::min<ULONG>(wanted, ULONG(message.GetLength()));
    if (take < ULONG(message.GetLength()))
        ERR_TRACE("Scene data beyond its length dropped (%lu bytes)", (unsigned long)(message.GetLength() - take));
    if (take > 0)
    {
        bool written = false;
        if (take == ULONG(message.GetLength()))
            written = scene.mData.UnpackJTNetMessage(message, mReceived);
        else
        {
            cJTNetMessage part{UWORD(take)};
            part.SetLength(UWORD(take));
            std::copy(message.GetDataBuffer(), message.GetDataBuffer() + take, part.GetDataBuffer());
            written = scene.mData.UnpackJTNetMessage(part, mReceived);
        }
        if (!written)
        {
            // A failed write still ends the series as COMPLETE, so later data is ignored instead
            // of being added behind a gap.
            scene.mData.mUsedLength = 0;
            return Complete(scene);
        }
    }
    if (mReceived >= mLength)
    {
        scene.mData.mUsedLength = mLength;
        return Complete(scene);
    }
    return RECEIVING;
}

cRackSceneReceiver::eProgress cRackSceneReceiver::Complete(cStageBoxScene &)
{
    mComplete = true;
    return COMPLETE;
}

void cRackSceneReceiver::TakeRefusal(cStageBoxScene &scene)
{
    // Nothing of an earlier scene may pass for the refused one's.
    scene.Reset();
}
