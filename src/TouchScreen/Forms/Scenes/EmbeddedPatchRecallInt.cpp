/*
 * Two rack objects are looked up one after the other, and from then on each tick compares the
 * owner's scene number with the last one requested and asks for a scene when they differ. Answers
 * are sorted by two flags, one for a scene read and one for a store, and a finished scene goes to
 * the owner. Setting the last requested number back to NOT_FOUND is how a store, a removal, a
 * clear or a time-out brings about a fresh read. The same number, compared with that of the read
 * under way, shows whether an arriving scene is still wanted.
 */
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"

#include "TouchScreen/Forms/Scenes/EmbeddedPatchBoxType.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/Discovery.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallOwner.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

namespace EmbeddedPatchRecallIntDetail
{
// Settings of the recall object: u16 scene, u16 delay, then the unit name.
constexpr int SETTINGS_HEADER = 4;
// Far beyond any unit's name (the rack keeps 16 bytes of it): what is
// longer is cut here rather than sent whole.
constexpr int MAX_UNIT_NAME_BYTES = OBJECT_PATH_SIZE - 1;
// The add request: u16 scene, the recall object's name with its NUL in
// bytes 2 to 23, two zero bytes.
constexpr int ADD_NAME_OFFSET = 2;
constexpr UWORD ADD_REQUEST_LENGTH = 26;
// sizeof counts the name's NUL, so the sum is 2 + 22 + 2 = 26. A name of another length stops the
// build instead of moving the zero bytes.
static_assert(ADD_NAME_OFFSET + sizeof(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME) + 2 ==
                  ADD_REQUEST_LENGTH,
              "the add request holds the name and two zero bytes");

bool IsUserScene(UWORD scene)
{
    return scene < SceneManagerProtocol::NUMBER_OF_USER_SCENES;
}
} // namespace EmbeddedPatchRecallIntDetail

// The searches use prefixed names, while the add request later carries the bare object name.
// Without an owner the searches still run, but no scene is read, stored or changed.
cEmbeddedPatchRecallInt::cEmbeddedPatchRecallInt(const char *name, cEmbeddedPatchRecallOwner *owner)
    : cSeekObject(name, 0, true, 0), mOwner(owner),
      mRecallObjectName(cDiscovery::NamePrefix() + SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME),
      mSceneManagerName(cDiscovery::NamePrefix() + SceneManagerProtocol::RACK_OBJECT_NAME),
      mScene(std::make_unique<cStageBoxScene>())
{
    if (mOwner == nullptr)
        ERR_TRACE("Embedded recall intermediate made without an owner: it stays silent");
    FindEmbeddedPatchRecall();
}

// Out of line: the scene it holds is complete here only.
cEmbeddedPatchRecallInt::~cEmbeddedPatchRecallInt() = default;

// The first of two searches. They run one at a time because FoundObject tells their results apart
// only by order.
void cEmbeddedPatchRecallInt::FindEmbeddedPatchRecall()
{
    SeekObject(mRecallObjectName.c_str());
}

void cEmbeddedPatchRecallInt::FindPatchManager()
{
    SeekObject(mSceneManagerName.c_str());
}

// Takes the first result for the recall object and the second for the scene manager; later ones
// are ignored. The checks before sending look at the connection id alone, so a missing handle has
// to void that id too.
void cEmbeddedPatchRecallInt::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    // A missing object keeps NOT_FOUND: nothing is ever sent to it.
    if (handle == NOT_FOUND)
        connectionId = NOT_FOUND;
    if (!mRecallSearchFinished)
    {
        mRecallConnectionId = connectionId;
        mRecallHandle = handle;
        // Set before the second search starts, so that its result cannot be taken for the first
        // one.
        mRecallSearchFinished = true;
        FindPatchManager();
        return;
    }
    if (!mSceneManagerSearchFinished)
    {
        mSceneManagerConnectionId = connectionId;
        mSceneManagerHandle = handle;
        mSceneManagerSearchFinished = true;
    }
}

// While an answer is awaited, a tick only counts: ticks 1 to 249 return early, the 250th gives up,
// and the one after it can send the next read.
void cEmbeddedPatchRecallInt::ActionTick()
{
    if (mWaitingForScene || mWaitingForAddObjectToPatch)
    {
        if (++mTicksWithoutAnswer < ANSWER_TICKS)
            return;
        ERR_TRACE("No answer from the scene manager in %d ticks (%s): the scene is read again", ANSWER_TICKS,
                  mWaitingForScene ? "scene" : "store");
        mWaitingForScene = false;
        mWaitingForAddObjectToPatch = false;
        mLastRequestedScene = NOT_FOUND;
        mTicksWithoutAnswer = 0;
        return;
    }
    if (mOwner == nullptr || !SceneManagerKnown())
        return;
    const UWORD scene = mOwner->GetStoreSceneNumber();
    // A number outside the user scenes leaves the last requested one alone: going from 12 to
    // 0xFFFE and back to 12 causes no new read.
    if (!EmbeddedPatchRecallIntDetail::IsUserScene(scene) || scene == mLastRequestedScene)
        return;
    GetScene(scene);
}

void cEmbeddedPatchRecallInt::GetScene(UWORD scene)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendReply(mSceneManagerConnectionId, mSceneManagerHandle, SceneManagerProtocol::M_DOWNLOAD_SCENE);
    mReceiver.Begin();
    mWaitingForScene = true;
    mTicksWithoutAnswer = 0;
    mLastRequestedScene = scene;
    // Equal to mLastRequestedScene until something voids that one. If scene 5 is being read and a
    // recall is removed, 5 no longer matches 0xFFFF, so the result is dropped.
    mSceneInFlight = scene;
}

void cEmbeddedPatchRecallInt::EntrypointMessage(cJTNetMessage &message)
{
    if (IsSeeking())
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // A store may be sent during a scene read. OK and FAIL then count for the read until it ends,
    // and only afterwards for the store.
    switch (message.mMethod)
    {
    case M_REPLY_OK:
        if (mWaitingForScene)
            SceneGotInfo(message);
        else if (mWaitingForAddObjectToPatch)
            AddObjectAnswered(message);
        else
            ERR_TRACE("Unexpected OK message of %d bytes", message.GetLength());
        return;
    case M_REPLY_FAIL:
        if (mWaitingForScene)
            PatchDoesNotExist();
        else if (mWaitingForAddObjectToPatch)
            AddObjectAnswered(message);
        else
            ERR_TRACE("Unexpected FAIL message");
        return;
    default:
        break;
    }
    if (mWaitingForAddObjectToPatch && !mWaitingForScene && message.mMethod >= NUMBER_OF_BASE_METHODS)
    {
        AddObjectAnswered(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cEmbeddedPatchRecallInt::SceneGotInfo(const cJTNetMessage &message)
{
    // Each part restarts the count, so the limit applies to the gap between answers and not to the
    // whole scene.
    mTicksWithoutAnswer = 0;
    if (mReceiver.Take(message, *mScene) == cRackSceneReceiver::COMPLETE)
        SceneComplete();
}

// A refusal ends the read like a complete scene and the owner is told. The number stays the last
// requested, so a refused scene is not asked for again on every tick.
void cEmbeddedPatchRecallInt::PatchDoesNotExist()
{
    cRackSceneReceiver::TakeRefusal(*mScene);
    SceneComplete();
}

void cEmbeddedPatchRecallInt::SceneComplete()
{
    mWaitingForScene = false;
    mTicksWithoutAnswer = 0;
    // A removal or a clear while the scene was on its way: what came is
    // out of date, and the next tick reads again.
    if (mSceneInFlight != mLastRequestedScene)
        return;
    // The owner gets a reference to the one scene object that the next read fills again.
    if (mOwner != nullptr)
        mOwner->GotNewPatch(*mScene);
}

// Success forces a new read, which brings the added entry to the owner. A failure keeps the scene
// already read, and any other method leaves the wait running until the tick limit.
void cEmbeddedPatchRecallInt::AddObjectAnswered(const cJTNetMessage &message)
{
    if (message.mMethod == M_REPLY_OK)
    {
        mWaitingForAddObjectToPatch = false;
        mTicksWithoutAnswer = 0;
        mLastRequestedScene = NOT_FOUND;
    }
    else if (message.mMethod == M_REPLY_FAIL)
    {
        mWaitingForAddObjectToPatch = false;
        mTicksWithoutAnswer = 0;
        ERR_TRACE("Failed to add object to scene");
    }
    else
    {
        ERR_TRACE("Unexpected reply in mWaitingForAddObjectToPatch: %d", int(message.mMethod));
    }
}

void cEmbeddedPatchRecallInt::StoreEmbeddedRecall()
{
    using namespace EmbeddedPatchRecallIntDetail;
    if (mOwner == nullptr || mRecallConnectionId == NOT_FOUND || !SceneManagerKnown())
    {
        ERR_TRACE("Embedded recall not stored: the rack's recall object or scene manager is not known");
        return;
    }
    // One flag covers the store, so two pending ones could not be told apart.
    if (mWaitingForAddObjectToPatch)
    {
        ERR_TRACE("Embedded recall not stored: the last store is still unanswered");
        return;
    }
    // 0xFFFE and the other numbers above the user scenes name the rack's
    // working scenes, which a recall must never land in.
    const UWORD edited = mOwner->GetStoreSceneNumber();
    if (!IsUserScene(edited))
    {
        ERR_TRACE("Embedded recall not stored: no scene is edited (%d)", int(edited));
        return;
    }
    QString unit = mOwner->GetUnitName();
    if (unit == QLatin1String(EmbeddedPatchBoxType::MY_UNIT_ENTRY))
        unit = QString::fromLatin1(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT);
    QByteArray name = unit.toLocal8Bit();
    // The cut is made on the converted bytes and also at the first NUL, so a name that starts with
    // one ends up empty and is refused below.
    name.truncate(int(qstrnlen(name.constData(), uint(std::min(name.size(), MAX_UNIT_NAME_BYTES)))));
    if (name.isEmpty())
    {
        ERR_TRACE("Embedded recall not stored: no unit is chosen");
        return;
    }

    // Header, name and NUL: a 5-byte name gives 10 bytes, with the name in bytes 4 to 8 and the
    // NUL in byte 9.
    mMessage.SetLength(UWORD(SETTINGS_HEADER + name.size() + 1));
    mMessage.SetDataBufferUWORD(mOwner->GetAddSceneNumber(), 0);
    mMessage.SetDataBufferUWORD(EmbeddedRecallRecords::DelayFromTenths(mOwner->GetDelayTime()), 2);
    std::memcpy(mMessage.GetDataBuffer() + SETTINGS_HEADER, name.constData(), size_t(name.size()));
    mMessage.SetDataBufferUBYTE(0, SETTINGS_HEADER + name.size());
    SendReply(mRecallConnectionId, mRecallHandle, SceneManagerProtocol::EMBEDDED_SCENE_RECALL_M_SET_SETTINGS);

    // Both go to the same unit in this order: the settings are in place
    // before the scene manager asks the recall object for its status.
    mMessage.SetLength(ADD_REQUEST_LENGTH);
    // The message was just used for the settings, and the copy below ends at byte 23, so bytes 24
    // and 25 need clearing here.
    std::memset(mMessage.GetDataBuffer(), 0, ADD_REQUEST_LENGTH);
    mMessage.SetDataBufferUWORD(edited, 0);
    std::memcpy(mMessage.GetDataBuffer() + ADD_NAME_OFFSET, SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME,
                sizeof(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME));
    SendReply(mSceneManagerConnectionId, mSceneManagerHandle, SceneManagerProtocol::M_ADD_OBJECT_TO_SCENE);
    // The caller holds the dispatch lock, so no answer is handled before the flag is up.
    mWaitingForAddObjectToPatch = true;
    mTicksWithoutAnswer = 0;
}

void cEmbeddedPatchRecallInt::DeleteEmbeddedPatchRecall(int index)
{
    if (mOwner == nullptr || !SceneManagerKnown())
    {
        ERR_TRACE("Embedded recall not removed: the rack's scene manager is not known");
        return;
    }
    const UWORD edited = mOwner->GetStoreSceneNumber();
    // The index must fit 16 bits before the cast: 65536 would go out as 0 and name the first
    // recall, -1 as 65535.
    if (!EmbeddedPatchRecallIntDetail::IsUserScene(edited) || index < 0 || index > 0xFFFF)
    {
        ERR_TRACE("Embedded recall %d of scene %d not removed", index, int(edited));
        return;
    }
    mMessage.SetLength(4);
    mMessage.SetDataBufferUWORD(edited, 0);
    mMessage.SetDataBufferUWORD(UWORD(index), 2);
    SendReply(mSceneManagerConnectionId, mSceneManagerHandle, SceneManagerProtocol::M_REMOVE_EMBEDDED_SCENE_RECALL);
    mLastRequestedScene = NOT_FOUND;
}

// Sends nothing itself: the next free tick asks for whichever scene the owner names by then.
void cEmbeddedPatchRecallInt::ClearCurrentPatch()
{
    // A series under way keeps filling the scene; its result is dropped.
    if (!mWaitingForScene)
        mScene->Reset();
    mLastRequestedScene = NOT_FOUND;
}
