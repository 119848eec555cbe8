/*
 * Adds the rack's own parts to the general scene manager: a power-up scene and last recalled
 * scenes kept in non-volatile storage, undo scenes for each role, and a wait in the middle of a
 * recall. Messages are handled here or checked for length and then left to cSceneManager. A recall
 * that contains channel ganging is held up first: DoPreRecallWork finds the entry, the manager
 * sends itself reminders while the system builder is busy, and PreRecallSelfMessage then lets the
 * state machine continue.
 */
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstdio>

cQVTStageBoxSceneManager::cQVTStageBoxSceneManager(const char *name, cStageBoxSceneManagerOwner *owner,
                                                   cSceneStorageManagerBase &storage,
                                                   cNonVolatileStorageManager &nonVolatile)
    : cTypedSceneManager(name, &storage, SceneManagerProtocol::RACK_NAME_TO_HANDLE_CACHE_SIZE)
    , mOwner(owner)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(nonVolatile);
    mPowerUpScene = AllocateStorageRegion<UWORD>(nonVolatile);
    mStoredLastRecalled = AllocateStorageRegion<cLastSceneInfo>(nonVolatile, NUMBER_OF_ROLES);
    mLastRecalledRole = AllocateStorageRegion<UBYTE>(nonVolatile);
    mEndSentinel = AllocateStorageRegion<UWORD>(nonVolatile);
    // If either sentinel is wrong, the whole region gets its defaults before the sentinels are
    // written, so no field is taken from an invalid store.
    if (!nonVolatile.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        *mPowerUpScene = SceneManagerProtocol::NO_SCENE;
        for (int role = 0; role < NUMBER_OF_ROLES; ++role)
            mStoredLastRecalled[role] = cLastSceneInfo();
        *mLastRecalledRole = NO_ROLE;
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // LastRecalledScene answers from this working copy, while UpdateNewObject reports the stored
    // one.
    for (int role = 0; role < NUMBER_OF_ROLES; ++role)
        mLastRecalled[role] = mStoredLastRecalled[role];
}

cQVTStageBoxSceneManager::~cQVTStageBoxSceneManager()
{
    // Taken before Unregister and held to the end of the body.
    cSyscallPollLocker lock;
    Unregister();
}

// ---------------------------------------------------------------------------
// Messages

bool cQVTStageBoxSceneManager::sSequenceOwner::Is(const cJTNetMessage &message) const
{
    // Both must match, so the same handle on another connection does not count as the owner.
    return message.mConnectionId == mConnection && message.mSource == mHandle;
}

// The format must contain exactly one integer conversion, which receives the rejected role.
bool cQVTStageBoxSceneManager::ValidRole(UBYTE role, const char *format)
{
    if (role < NUMBER_OF_ROLES)
        return true;
    ERR_TRACE(format, int(role));
    return false;
}

void cQVTStageBoxSceneManager::ReplyToSender(const cJTNetMessage &request, UWORD method)
{
    // This overload takes connection, handle and method; the SendReply used for M_REPLY_FAIL takes
    // the method first.
    cNetObject::SendReply(request.mConnectionId, request.mSource, method);
}

void cQVTStageBoxSceneManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    // Cases that return are finished here. Those that break have only had their length checked and
    // go on to cSceneManager, as does any method not listed.
    switch (message.mMethod)
    {
    case M_PRE_RECALL_WAIT:
        // Only the manager's own reminder moves a recall on.
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle())
            PreRecallSelfMessage();
        else
            ERR_TRACE("Pre-recall wait from another sender ignored");
        return;
    case M_RTA_SAFE_QUESTION:
        ReplyWithRTASafe(message);
        return;
    case P_POWER_UP_SCENE:
        SetPowerUpScene(message);
        return;
    case P_COPY_FILTER_STARTED:
    case P_COPY_FILTER_PROGRESS:
    case P_COPY_FILTER_COMPLETE:
        InformOtherObjects(message);
        return;
    case P_EDITOR_RECALLED_SCENE:
        EditorRecalledScene(message);
        return;
    case M_COPY_SCENE:
    case M_PASTE_SCENE:
    case M_GET_RECALL_FILTERS:
        // Holds is given the number of bytes the request needs; a shorter message does not reach
        // the base class.
        if (!Holds(message, 2, "Scene"))
            return;
        break;
    case M_REMOVE_EMBEDDED_SCENE_RECALL:
        if (!Holds(message, 4, "Embedded recall removal"))
            return;
        break;
    case M_UNDO_SCENE_RECALL:
    case M_RESET_UNDO_SCENE_NUMBER:
    case M_RESET_UNDO_STORE_SCENE_NUMBER:
        if (!Holds(message, 1, "Role"))
            return;
        break;
    case M_UNDO_SCENE_STORE:
        if (!Holds(message, 3, "Undo store"))
        {
            // A short undo store request is answered with a failure, whereas the other short
            // requests above are dropped without a reply from here.
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        break;
    default:
        break;
    }
    cSceneManager::EntrypointMessage(message);
}

void cQVTStageBoxSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    using namespace SceneManagerProtocol;
    if (sourceMethod == P_POWER_UP_SCENE)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(*mPowerUpScene, 0);
    }
    else if (sourceMethod >= P_LAST_RECALLED_ROLE_0 && sourceMethod < P_LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        mMessage.SetLength(UWORD(cLastSceneInfo::GetMessageSize()));
        // Each role has its own parameter, counted up from P_LAST_RECALLED_ROLE_0, so the
        // difference is the role and the range test guards the array.
        mStoredLastRecalled[sourceMethod - P_LAST_RECALLED_ROLE_0].AddToMessage(mMessage, 0);
    }
    else
    {
        cSceneManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cNetObject::SendReply(connectionId, handle, destinationMethod);
}

void cQVTStageBoxSceneManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    // A sequence whose sender is gone ends here.
    if (mFilterSequenceOwner.mConnection == connectionId)
    {
        // Owner and part counter are cleared together, so no half-finished sequence is left for a
        // later sender to continue.
        mFilterSequenceOwner = sSequenceOwner();
        mFilterPartCounter = 0;
    }
    // Only the connection that asked for the update ends it; losing another one leaves it running.
    if (mManualUpdateRunning && GetRequesterConnection() == connectionId)
    {
        mManualUpdateRunning = false;
        mSequenceCounter = 0;
    }
    cSceneManager::ConnectionTerminated(connectionId, lost);
}

// ---------------------------------------------------------------------------
// Scene buffers

void cQVTStageBoxSceneManager::SetUndoScene(UBYTE role)
{
    // An invalid role leaves the former selection in place. The pointer refers to a member array
    // and owns nothing.
    if (ValidRole(role, "Invalid Role %d"))
        mUndoSceneSelected = &mUndoScenes[role];
}

void cQVTStageBoxSceneManager::LoadUndoStoreScene(UBYTE role, cStageBoxScene &into)
{
    // Only a backup the role made of a user scene; otherwise the scene in
    // memory stays as it is.
    const sUndoStoreSlot &slot = mUndoStoreSlots[role];
    // State and scene number must both fit. The role is used as an index before this, so it has to
    // be below NUMBER_OF_ROLES, which is what AcceptsUndoStoreRole tests.
    if (slot.mState == 1 && slot.mSceneNumber < SceneManagerProtocol::NUMBER_OF_USER_SCENES)
        CopySceneInto(slot.mScene, into);
}

void cQVTStageBoxSceneManager::LoadUndoScene(cStageBoxScene &into)
{
    // With no role selected yet the target is emptied, unlike LoadUndoStoreScene, which leaves it
    // alone.
    if (mUndoSceneSelected)
        CopySceneInto(*mUndoSceneSelected, into);
    else
        into.Reset();
}

bool cQVTStageBoxSceneManager::AcceptsUndoStoreRole(UBYTE role) const
{
    return ValidRole(role, "UpdatemScene - invalid RoleID:%d");
}

UWORD cQVTStageBoxSceneManager::LastRecalledScene(UBYTE role) const
{
    return role < NUMBER_OF_ROLES ? mLastRecalled[role].mSceneNumber : SceneManagerProtocol::NO_SCENE;
}

void cQVTStageBoxSceneManager::FitRecallFilter(cStageBoxSceneSafesOrRecallFilter &filter)
{
    filter.FitFilterToMixerConfig(RackMixerConfiguration());
}

bool cQVTStageBoxSceneManager::AnyRecallFiltersSet(const cStageBoxSceneSafesOrRecallFilter &filter) const
{
    return filter.AreAnyFiltersSet(RackMixerConfiguration(), RackInputConfiguration());
}

void cQVTStageBoxSceneManager::CopymSceneToUndoScene()
{
    // Without a selected role no undo copy is made.
    if (mUndoSceneSelected)
        CopySceneInto(mScene, *mUndoSceneSelected);
}

// ---------------------------------------------------------------------------
// Recall

void cQVTStageBoxSceneManager::SetRecallFilters(UBYTE role)
{
    // Fitted in place before the owner gets it, so the scene in memory and the owner work with the
    // same filter.
    mScene.mRecallFilter.FitFilterToMixerConfig(RackMixerConfiguration());
    if (mOwner)
        mOwner->SetRecallFiltersAndRoleID(mScene.mRecallFilter, role);
}

// Returns true when the scene holds a channel ganging entry and its object's handle has been asked
// for, false when the recall has nothing to wait for.
bool cQVTStageBoxSceneManager::DoPreRecallWork()
{
    // Bound as a reference to keep the array type, since sizeof below must give the length of the
    // name with its terminating zero and not the size of a pointer.
    constexpr auto &GANGING = ChannelGangingProtocol::OBJECT_NAME;
    sSceneEntry entry;
    for (ULONG position = 0; mScene.mData.GetEntry(position, entry); position = entry.NextOffset())
    {
        // The length is compared first, so a longer name that merely begins the same does not
        // match and memcmp stays within the entry's name.
        if (entry.mNameLength == sizeof GANGING - 1 && memcmp(entry.mName, GANGING, sizeof GANGING - 1) == 0)
        {
            // Remembers where the ganging entry lies; PreRecallSelfMessage sets the position back
            // to 0 afterwards.
            mRecallPosition = position;
            GetObjectHandle(GANGING);
            return true;
        }
    }
    return false;
}

void cQVTStageBoxSceneManager::ContinuePreRecallWork()
{
    mMessage.SetLength(0);
    // The empty message comes back through EntrypointMessage, which accepts it because connection
    // and source are the manager's own, and leads to PreRecallSelfMessage.
    cNetObject::SendReply(LOCAL_CONNECTION_ID, GetHandle(), SceneManagerProtocol::M_PRE_RECALL_WAIT);
}

void cQVTStageBoxSceneManager::PreRecallSelfMessage()
{
    // A reminder that arrives when no wait is pending is ignored, so it cannot push the state
    // machine on a second time.
    if (!mPreRecallPending)
        return;
    // The gangs' links are made by the system builder; the other statuses
    // wait until they are.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
    {
        ContinuePreRecallWork();
        return;
    }
    // The recall proper starts again from the first entry, not from the ganging entry found
    // earlier.
    mRecallPosition = 0;
    // Cleared before the event is processed, so whatever the event sets off already sees the wait
    // as over.
    mPreRecallPending = false;
    ProcessEvent(SM_EVENT_CONTINUE, nullptr);
}

