/*
 * Carries out the surface's scene keys and commands by driving two data objects, one for the rack
 * and one for the surface, as a pair. Messages enter through EntrypointMessage; key handlers test
 * hold-off, permission, preferences and role range, may ask for a confirmation, and then start a
 * store or recall. The data objects report back through methods such as SceneStored and
 * SceneRecalled, whose pending flags tell when both halves are done, and held key presses run once
 * the keys are ready again. The current and go scenes are kept in non-volatile storage as
 * positions, which the selected cue list turns into scene numbers.
 */
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/DataFileNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediateOwner.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include <cstring>

namespace SceneManagerIntermediateDetail
{
constexpr const char *BUSY_NAME = SceneManagerIntermediateProtocol::OBJECT_NAME;
constexpr const char *PREFERENCES = PreferencesManagerProtocol::OBJECT_NAME;
// Stands for no scene, no position and an unused cue list entry alike; walking a cue list ends at
// the first one.
constexpr UWORD NONE = 0xFFFF;

// One link of CreateAssignments: source object and parameter to the
// destination object and parameter.
struct sIntermediateLink
{
    bool mFromPreferences; // else from "Surface Scene Select" (or to it)
    UWORD mSource;
    UWORD mDestination;
    bool mSync;
    bool mBothWays;
    bool mOutgoing; // this object's parameter to "Surface Scene Select"
};
namespace P = SceneManagerIntermediateProtocol;
// The reset row is the one linked in both directions, because the undo paths publish P_RESET_KEY
// as 0 themselves once the key combination has been used. In the last row the source is this
// object's parameter and the destination belongs to the scene select object.
const sIntermediateLink LINKS[] = {
    {true, PREF_SCENE_AUTO_UPDATE, P::P_AUTO_UPDATE_PREFERENCE, true, false, false},
    {true, PREF_SCENE_AUTO_INCREMENT, P::P_AUTO_INCREMENT_PREFERENCE, true, false, false},
    {true, PREF_SCENE_MOVE_CURRENT_WITH_EMBEDDED, P::P_MOVE_WITH_EMBEDDED_PREFERENCE, true, false, false},
    {false, P::SELECT_GO, P::P_GO_KEY, false, false, false},
    {false, P::SELECT_SOFT_GO_ADVANCE, P::P_SOFT_GO_ADVANCE, false, false, false},
    {false, P::SELECT_SOFT_GO_STAY, P::P_SOFT_GO_STAY, false, false, false},
    {false, P::SELECT_NEXT, P::P_NEXT_KEY, false, false, false},
    {false, P::SELECT_PREVIOUS, P::P_PREVIOUS_KEY, false, false, false},
    {false, P::SELECT_RESET, P::P_RESET_KEY, false, true, false},
    {false, P::SELECT_STORE, P::P_STORE_KEY, false, false, false},
    {false, P::SELECT_INSERT_NEW, P::P_INSERT_NEW_KEY, false, false, false},
    {false, P::SELECT_UPDATE, P::P_UPDATE_KEY, false, false, false},
    {false, P::P_AUTO_UPDATE_LED, P::SELECT_AUTO_LED, true, false, true},
};
} // namespace SceneManagerIntermediateDetail

namespace P = SceneManagerIntermediateProtocol;

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager &storage,
                                                     cSceneManagerIntermediateOwner &owner,
                                                     const sSceneManagerIntermediateSetup &setup)
    : cSeekObject(P::OBJECT_NAME, P::NUMBER_OF_PARAMETERS, false, 0)
    , cSystemBusyTrigger(SceneManagerIntermediateDetail::BUSY_NAME)
    , mOwner(owner)
    , mScenesFolder(setup.mScenesFolder.isEmpty() ? GetServicePaths().mScenesDirectory : setup.mScenesFolder)
{
    // File names can then be appended directly. An empty folder stays empty, since a lone slash
    // would mean the root directory.
    if (!mScenesFolder.isEmpty() && !mScenesFolder.endsWith(QLatin1Char('/')))
        mScenesFolder += QLatin1Char('/');
    // The sentinel words are allocated first and last, with the kept values between them. Later
    // code reaches these values through the raw pointers, and the words through ReadWord and
    // WriteWord.
    mSentinelBeginning = static_cast<UBYTE *>(storage.AllocateBBSRAM(2));
    mLastLoadedName = static_cast<char *>(storage.AllocateBBSRAM(P::NAME_SIZE));
    mDirty = static_cast<UBYTE *>(storage.AllocateBBSRAM(1));
    mCurrentIndex = static_cast<UBYTE *>(storage.AllocateBBSRAM(2));
    mGoIndex = static_cast<UBYTE *>(storage.AllocateBBSRAM(2));
    mSentinelEnd = static_cast<UBYTE *>(storage.AllocateBBSRAM(2));
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END,
                                     P::OBJECT_NAME))
    {
        // A failed sentinel check means the contents cannot be used, so they start from an empty
        // name, a clean cue list and position 0. The sentinels are written after the data: a reset
        // that is cut short still fails the check next time.
        memset(mLastLoadedName, 0, P::NAME_SIZE);
        *mDirty = 0;
        WriteWord(mCurrentIndex, 0);
        WriteWord(mGoIndex, 0);
        WriteWord(mSentinelBeginning, SENTINEL_BEGINNING);
        WriteWord(mSentinelEnd, SENTINEL_END);
    }
    // Done even when the sentinels match, because they say nothing about whether the stored name
    // is terminated.
    mLastLoadedName[P::MAX_NAME_LENGTH] = 0;
    // Entries not filled from the file must read as unused, so both lists are filled before the
    // cue list is read.
    mRawCueList.fill(SceneManagerIntermediateDetail::NONE);
    mAllowedCueList.fill(SceneManagerIntermediateDetail::NONE);
    ResetLocalUndoBackupInfo();
    // The two data objects have to exist before the parameter links are requested at the end, as
    // the message handlers use them without a null test.
    mRackData = MakeNetObject<cStageBoxSceneManagerIntermediateData>(
        this, SceneManagerIntermediateDataProtocol::RACK_OBJECT_NAME, setup.mRackPrefix.c_str(),
        setup.mRackSceneManager.c_str());
    mSurfaceData = MakeNetObject<cSurfaceSceneManagerIntermediateData>(
        this, SceneManagerIntermediateDataProtocol::SURFACE_OBJECT_NAME, "", setup.mSurfaceSceneManager.c_str());
    ReadCuelistFile(CUELIST_FILE_NAME, mRawCueList.data());
    BuildCueFileList();
    CreateAssignments();
}

cSceneManagerIntermediate::~cSceneManagerIntermediate()
{
    // Both data objects were given a pointer to this object, so they go first, while the members
    // their reports touch still exist.
    mRackData.reset();
    mSurfaceData.reset();
}

// Words of the region are kept as the store's sentinel check reads them.
UWORD cSceneManagerIntermediate::ReadWord(UBYTE *at) const
{
    // Copied byte by byte, so the storage needs no particular alignment; the value keeps the
    // machine's own byte order.
    UWORD value;
    memcpy(&value, at, sizeof value);
    return value;
}

void cSceneManagerIntermediate::WriteWord(UBYTE *at, UWORD value) { memcpy(at, &value, sizeof value); }

void cSceneManagerIntermediate::CreateAssignments()
{
    using namespace SceneManagerIntermediateDetail;
    for (const sIntermediateLink &link : LINKS)
    {
        // For an outgoing link the two object names change places, while mSource and mDestination
        // are passed in the same order.
        if (link.mOutgoing)
            RequestParameterLink(GetName(), link.mSource, P::SCENE_SELECT_NAME, link.mDestination, link.mSync,
                                 link.mBothWays);
        else
            RequestParameterLink(link.mFromPreferences ? PREFERENCES : P::SCENE_SELECT_NAME, link.mSource, GetName(),
                                 link.mDestination, link.mSync, link.mBothWays);
    }
}

// ------------------------------------------------------------ refusals

void cSceneManagerIntermediate::ControlBlocked()
{
    // Shared by several refusals: disabled surface controls, a scene outside the role's range, a
    // locked scene, and an undo store that cannot run now.
    TRACE("Scene key blocked: surface scene controls are off or the scene is outside the role's range");
    mOwner.IntermediateControlBlocked();
}
void cSceneManagerIntermediate::PermissionBlocked()
{
    TRACE("Scene key blocked: the user lacks the permission");
    mOwner.IntermediatePermissionBlocked();
}
bool cSceneManagerIntermediate::HasPermission(int permission) const
{
    return mOwner.IntermediateUserHasPermission(permission);
}
bool cSceneManagerIntermediate::Preference(UWORD id) const { return mOwner.GetIntermediatePreference(id); }
bool cSceneManagerIntermediate::IsSceneAllowed(UWORD scene) const
{
    // Takes a scene number, not a position; callers holding a position convert it with
    // SceneIndexToNumber first.
    return mOwner.GetIntermediateRoleProfile().IsSceneAllowed(scene);
}
bool cSceneManagerIntermediate::DataIdle() const
{
    return mRackData->GetState() == cSceneManagerIntermediateData::STATE_IDLE &&
           mSurfaceData->GetState() == cSceneManagerIntermediateData::STATE_IDLE;
}

// Has to come before any read from the payload. A message that is too short is traced and dropped
// as a whole.
bool cSceneManagerIntermediate::PayloadAtLeast(const cJTNetMessage &message, UWORD length, const char *what) const
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: payload of %d bytes, %d needed", what, message.GetLength(), length);
    return false;
}

bool cSceneManagerIntermediate::ValidTarget(eTarget target) const
{
    // The reports use the target as an index into two-element arrays and 1 - target for its
    // partner, so the two accepted values must be 0 and 1. This test keeps other values out of
    // those arrays.
    if (target == cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX ||
        target == cSceneManagerIntermediateData::SCENE_DATA_TARGET_SURFACE)
        return true;
    ERR_TRACE("Unhandled eSceneDataTarget: %d", int(target));
    return false;
}

// ------------------------------------------------------------ informs

void cSceneManagerIntermediate::InformWord(UWORD parameter, UWORD value)
{
    ParameterInform::PublishWord(*this, parameter, value);
}

void cSceneManagerIntermediate::InformByte(UWORD parameter, UBYTE value)
{
    ParameterInform::PublishByte(*this, parameter, value);
}

void cSceneManagerIntermediate::InformEmpty(UWORD parameter)
{
    cJTNetMessage message;
    message.SetLength(0);
    Publish(parameter, message);
}

void cSceneManagerIntermediate::InformName(UWORD parameter, const QString &name)
{
    // The payload is NAME_SIZE bytes whatever the length of the name.
    cJTNetMessage message(P::NAME_SIZE);
    message.SetLength(P::NAME_SIZE);
    PutName(message.GetDataBuffer(), name);
    Publish(parameter, message);
}

// Four words: current position, its scene number, go position, its scene number. UpdateNewObject
// builds the same layout for new listeners, so a change here must be made there too.
void cSceneManagerIntermediate::InformPositions()
{
    cJTNetMessage message(8);
    message.SetLength(8);
    const UWORD current = GetCurrentSceneIndex();
    const UWORD go = GetGoSceneIndex();
    message.SetDataBufferUWORD(current, 0);
    message.SetDataBufferUWORD(SceneIndexToNumber(current), 2);
    message.SetDataBufferUWORD(go, 4);
    message.SetDataBufferUWORD(SceneIndexToNumber(go), 6);
    Publish(P::P_POSITIONS, message);
}

void cSceneManagerIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    // Gives a newly linked object the present value in the layout that later informs use, so it
    // need not wait for the next change.
    switch (sourceMethod)
    {
    case P::P_POSITIONS:
        mMessage.SetLength(8);
        mMessage.SetDataBufferUWORD(GetCurrentSceneIndex(), 0);
        mMessage.SetDataBufferUWORD(SceneIndexToNumber(GetCurrentSceneIndex()), 2);
        mMessage.SetDataBufferUWORD(GetGoSceneIndex(), 4);
        mMessage.SetDataBufferUWORD(SceneIndexToNumber(GetGoSceneIndex()), 6);
        break;
    case P::P_CUE_LIST_SELECTED:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mCueListSelected ? 1 : 0, 0);
        break;
    case P::P_ALLOWED_CUE_LIST:
        mMessage.SetLength(P::CUE_LIST_BYTES);
        PutCueListInMessage(mMessage, mAllowedCueList.data(), 0);
        break;
    case P::P_LAST_CUE_FILE:
        mMessage.SetLength(P::NAME_SIZE);
        memcpy(mMessage.GetDataBuffer(), mLastLoadedName, P::NAME_SIZE);
        break;
    case P::P_CUE_LIST_DIRTY:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(IsCueListDirty() ? 1 : 0, 0);
        break;
    case P::P_AUTO_UPDATE_LED:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mAutoUpdate ? 1 : 0, 0);
        break;
    case P::P_ASK_FOR_CUE_FILES: mMessage.SetLength(0); break;
    // The base class deals with the remaining parameters, so this path returns before the shared
    // reply below.
    default: cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// ------------------------------------------------------------ messages

void cSceneManagerIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // Every key and preference carries one byte; the scene commands a word.
    const bool byteMethod = (method >= P::P_UPDATE_KEY && method <= P::P_SOFT_GO_STAY) ||
                            method == P::P_RECALL_CONFIRM_REPLY || method == P::P_UNDO_RECALL_CONFIRM_REPLY ||
                            method == P::P_UNDO_STORE_CONFIRM_REPLY || method == P::P_CONFIRMATION_PENDING ||
                            (method >= P::P_AUTO_UPDATE_PREFERENCE && method <= P::P_MOVE_WITH_EMBEDDED_PREFERENCE);
    // Tested once here, so the cases below may read byte 0 directly. The store confirmation reply
    // is not named in the list; its handler tests the length itself.
    if (byteMethod && !PayloadAtLeast(message, 1, "Scene Manager Intermediate key"))
        return;
    const bool sceneMethod = method == P::M_COPY || method == P::M_PASTE || method == P::M_DELETE ||
                             method == P::M_STORE || method == P::M_SET_CURRENT_INDEX ||
                             method == P::M_SET_GO_INDEX;
    // The same for the commands that read a scene or position word at offset 0.
    if (sceneMethod && !PayloadAtLeast(message, 2, "Scene Manager Intermediate command"))
        return;
    switch (method)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // While the cue file lists are being synchronised, replies belong to that exchange; at
        // other times the base class gets them.
        if (mSyncRunning)
            SyncRemoteCueFileLists(&message);
        else
            cSeekObject::EntrypointMessage(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        // Raises the same question as RequestUndoSceneStoreConfirmation with both flags false.
        mConfirmationPending = true;
        InformWord(P::P_UNDO_STORE_CONFIRM_REQUEST, mBackupScene);
        mSavedExplicitIncrement = false;
        mSavedIncrement = false;
        return;
    case P::M_UNDO_RECALL: UndoRecall(); return;
    case P::M_COPY: Copy(message.GetDataBufferUWORD(0)); return;
    case P::M_PASTE: Paste(message.GetDataBufferUWORD(0)); return;
    case P::M_DELETE: DeleteScene(message.GetDataBufferUWORD(0), true); return;
    // The command goes straight to the go itself, without the key's hold-off, permission and
    // confirmation steps. The role range is still tested in PerformGoInternal.
    case P::M_GO: PerformGo(false, false); return;
    case P::M_STORE: SceneStoreAll(message.GetDataBufferUWORD(0)); return;
    case P::M_UNDO_STORE: SceneUndoStore(); return;
    case P::M_RECALL_CURRENT_SETTINGS:
        // The same steps as RecallCurrentSettings(false).
        mSurfaceData->Recall(P::CURRENT_SETTINGS_SCENE);
        mRackData->Recall(P::CURRENT_SETTINGS_SCENE);
        mRackData->ResetUndoStoreSceneNumber();
        mSurfaceData->ResetUndoStoreSceneNumber();
        return;
    case P::M_SET_CURRENT_INDEX: SetCurrentSceneIndex(message.GetDataBufferUWORD(0), false); return;
    case P::M_SET_GO_INDEX: SetGoSceneIndex(message.GetDataBufferUWORD(0), false); return;
    case P::M_SET_CURRENT_AND_GO_INDEX:
        if (PayloadAtLeast(message, 4, "Scene Manager Intermediate positions"))
            SetCurrentAndGoSceneIndex(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), false);
        return;
    case P::P_UPDATE_KEY:
        // While a question is open the update key is not passed on to linked objects.
        if (!mConfirmationPending)
            InformOtherObjects(message);
        return;
    // A held reset key turns this press into an undo of the last recall. Both flags are false, so
    // the auto increment preference decides whether the go position advances.
    case P::P_GO_KEY: GoSwitchPressed(message.GetDataBufferUBYTE(0) != 0, mResetHeld, false, false); return;
    case P::P_NEXT_KEY: NextSwitchPressed(message.GetDataBufferUBYTE(0) != 0); return;
    case P::P_PREVIOUS_KEY: PreviousSwitchPressed(message.GetDataBufferUBYTE(0) != 0); return;
    case P::P_RESET_KEY:
        mResetHeld = message.GetDataBufferUBYTE(0) != 0;
        if (mResetHeld)
        {
            // The role is noted and the backup information requested as soon as reset goes down,
            // so that GotSurfaceUndoBackupInfo can fill in the answer before Store is pressed.
            // Releasing reset keeps both.
            mUndoRole = mOwner.GetIntermediateRoleID();
            mSurfaceData->GetSurfaceUndoBackupInfo(mUndoRole);
        }
        return;
    case P::P_STORE_KEY:
    case P::P_INSERT_NEW_KEY:
        StoreOrNewSwitchPressed(method, message.GetDataBufferUBYTE(0) != 0, mResetHeld, false, false);
        return;
    // The soft keys state their wish explicitly: this one advances the go position whatever the
    // preference says, and P_SOFT_GO_STAY leaves it.
    case P::P_SOFT_GO_ADVANCE: GoSwitchPressed(message.GetDataBufferUBYTE(0) != 0, mResetHeld, true, true); return;
    case P::P_SOFT_GO_STAY: GoSwitchPressed(message.GetDataBufferUBYTE(0) != 0, mResetHeld, true, false); return;
    case P::P_RECALL_CONFIRM_REPLY: SceneRecallConfirmationReply(message); return;
    case P::P_UNDO_RECALL_CONFIRM_REPLY: SceneUndoRecallConfirmationReply(message); return;
    case P::P_STORE_CONFIRM_REPLY: SceneStroreAllConfirmationReply(message); return;
    case P::P_UNDO_STORE_CONFIRM_REPLY: SceneUndoStoreConfirmationReply(message); return;
    // Lets another object open or close the pending state, which makes the keys be ignored.
    case P::P_CONFIRMATION_PENDING: mConfirmationPending = message.GetDataBufferUBYTE(0) != 0; return;
    case P::P_AUTO_UPDATE_PREFERENCE:
    {
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        // The LED is informed on a real change only, so a repeated preference message causes no
        // traffic.
        if (on != mAutoUpdate)
        {
            mAutoUpdate = on;
            SendAutoUpdateLEDMessage();
        }
        return;
    }
    case P::P_AUTO_INCREMENT_PREFERENCE: mAutoIncrement = message.GetDataBufferUBYTE(0) != 0; return;
    case P::P_MOVE_WITH_EMBEDDED_PREFERENCE: mMoveWithEmbedded = message.GetDataBufferUBYTE(0) != 0; return;
    default: break;
    }
    if ((method >= P::M_SET_CUE_LIST && method <= P::M_UPLOAD_CUE_FILE) || method == P::P_CUE_LIST_SELECTED ||
        method == P::P_CUE_FILE_ADDED || method == P::P_CUE_FILE_EVENT)
    {
        HandleCueListMessage(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

// ------------------------------------------------------------ positions

UWORD cSceneManagerIntermediate::GetCurrentSceneIndex() const { return ReadWord(mCurrentIndex); }
UWORD cSceneManagerIntermediate::GetGoSceneIndex() const { return ReadWord(mGoIndex); }

// With a cue list whose third entry is scene 7, position 2 gives 7; without one it gives 2. A
// position out of range and an unused entry both give NONE.
UWORD cSceneManagerIntermediate::SceneIndexToNumber(UWORD index) const
{
    if (index >= NUMBER_OF_SCENES)
        return SceneManagerIntermediateDetail::NONE;
    return mCueListSelected ? mAllowedCueList[index] : index;
}

// The result is a set because a cue list may hold a scene more than once: for a list of 4, 9, 4
// the number 4 gives positions 0 and 2. A scene missing from the list gives an empty set.
QSet<UWORD> cSceneManagerIntermediate::SceneNumberToIndexes(UWORD number) const
{
    QSet<UWORD> indexes;
    if (number > NUMBER_OF_SCENES)
        return indexes;
    if (!mCueListSelected)
    {
        indexes.insert(number);
        return indexes;
    }
    for (UWORD i = 0; i < NUMBER_OF_SCENES && mAllowedCueList[i] != SceneManagerIntermediateDetail::NONE; ++i)
        if (mAllowedCueList[i] == number)
            indexes.insert(i);
    return indexes;
}

UWORD cSceneManagerIntermediate::GetCurrentSceneNumber() { return SceneIndexToNumber(GetCurrentSceneIndex()); }

// An unchanged position is neither written nor published unless force is set. NONE is accepted and
// means no current scene.
void cSceneManagerIntermediate::SetCurrentSceneIndex(UWORD index, bool force)
{
    if (GetCurrentSceneIndex() == index && !force)
        return;
    WriteWord(mCurrentIndex, index);
    // Follows the write, because GetCurrentSceneNumber reads the stored position.
    mRackData->UpdateCrossfadeTime(GetCurrentSceneNumber());
    InformPositions();
}

// Unlike a change of the current scene, this leaves the rack's crossfade time alone.
void cSceneManagerIntermediate::SetGoSceneIndex(UWORD index, bool force)
{
    if (GetGoSceneIndex() == index && !force)
        return;
    WriteWord(mGoIndex, index);
    InformPositions();
}

// Moves both positions with a single inform, so listeners do not see a new current scene beside an
// old go scene. Going from 3 and 4 to 4 and 5 publishes once.
void cSceneManagerIntermediate::SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force)
{
    const bool goChanges = GetGoSceneIndex() != go || force;
    if (GetCurrentSceneIndex() != current || force)
    {
        WriteWord(mCurrentIndex, current);
        mRackData->UpdateCrossfadeTime(GetCurrentSceneNumber());
        // Written before the inform below, which reads both positions back from storage.
        if (goChanges)
            WriteWord(mGoIndex, go);
        InformPositions();
        return;
    }
    if (!goChanges)
        return;
    WriteWord(mGoIndex, go);
    InformPositions();
}

// ------------------------------------------------------------ scene operations

bool cSceneManagerIntermediate::GetSceneLocked(UWORD scene) const
{
    // A lock on either half locks the scene for this query.
    return mRackData->GetSceneLocked(scene) || mSurfaceData->GetSceneLocked(scene);
}

bool cSceneManagerIntermediate::GetSceneExistsWithData(UWORD scene) const
{
    // Data in one half is enough: a scene stored for the surface alone still counts as existing.
    return mRackData->GetSceneExistsWithData(scene) || mSurfaceData->GetSceneExistsWithData(scene);
}

void cSceneManagerIntermediate::Recall(UWORD scene)
{
    // An empty scene changes nothing, so the positions saved for an earlier undo survive.
    if (!GetSceneExistsWithData(scene))
        return;
    mSavedCurrentIndex = GetCurrentSceneIndex();
    mSavedGoIndex = GetGoSceneIndex();
    // Both flags are set although only the surface is started here: the recall counts as pending
    // until a report has come for each target.
    mRecallPending[0] = mRecallPending[1] = true;
    mSurfaceData->Recall(scene);
}

void cSceneManagerIntermediate::UndoRecall()
{
    if (!HasPermission(P::PERMISSION_SCENE_RECALL))
    {
        PermissionBlocked();
        return;
    }
    // Makes SceneRecalled swallow the next finished recall instead of publishing it, so it is set
    // before the undo starts.
    mSuppressNextRecalled = true;
    mRackData->UndoRecall();
    mSurfaceData->UndoRecall();
    // Returns to the positions that were saved when the recall began.
    SetCurrentAndGoSceneIndex(mSavedCurrentIndex, mSavedGoIndex, false);
    InformEmpty(P::P_UNDO_RECALL_DONE);
}

// Returns true once both halves have been told to store; the end is reported later through
// SceneStored. InsertNew relies on the result to leave the selection alone after a refusal.
bool cSceneManagerIntermediate::SceneStoreAll(UWORD scene)
{
    // The first reason that applies is traced, so the order of the tests decides what the log
    // says. NONE comes first because the later tests need a real scene.
    const char *why = scene == SceneManagerIntermediateDetail::NONE        ? "no scene"
                      : !HasPermission(P::PERMISSION_SCENE_STORE)          ? "the user lacks the permission"
                      : AnyRecallPending()                                 ? "a recall is pending"
                      : mRackData->GetSceneLocked(scene)                   ? "the scene is locked"
                      : !DataIdle()                                        ? "the scene data is still busy with its scene manager"
                                                                           : nullptr;
    if (why != nullptr)
    {
        // The log counts scenes from 1, so scene 0 appears as 1.
        TRACE("Scene %d not stored: %s", int(scene) + 1, why);
        // A refusal for being busy is remembered, so that KeysMayBeReady can trace when the keys
        // work again. Lack of permission or a lock is not recorded this way, because waiting would
        // not cure it.
        mKeyTurnedAway = mKeyTurnedAway || AnyRecallPending() || !DataIdle();
        return false;
    }
    // Numbers from NUMBER_OF_SCENES upwards are not scenes of a role's range and skip this test.
    if (scene < NUMBER_OF_SCENES && !IsSceneAllowed(scene))
    {
        ControlBlocked();
        return false;
    }
    // Set before the calls, so that a report arriving during the first one still finds its partner
    // pending.
    mStorePending[0] = mStorePending[1] = true;
    const UBYTE role = mOwner.GetIntermediateRoleID();
    mRackData->SceneStoreAll(scene, role);
    mSurfaceData->SceneStoreAll(scene, role);
    return true;
}

void cSceneManagerIntermediate::SceneUndoStore()
{
    // Here a missing permission is answered in the same way as a busy state, through
    // ControlBlocked.
    if (!HasPermission(P::PERMISSION_SCENE_STORE) || AnyRecallPending() || !DataIdle())
    {
        ControlBlocked();
        return;
    }
    // Set by GotSurfaceUndoBackupInfo once the backup is found to fit the role; without it nothing
    // is started.
    if (!mUndoStoreAvailable)
        return;
    mStorePending[0] = mStorePending[1] = true;
    // No scene number is passed, just the role noted when reset was pressed.
    mSurfaceData->SceneUndoStore(SceneManagerIntermediateDetail::NONE, mUndoRole);
    mRackData->SceneUndoStore(SceneManagerIntermediateDetail::NONE, mUndoRole);
    InformWord(P::P_UNDO_STORE_STARTED, mBackupScene);
}

void cSceneManagerIntermediate::RecallCurrentSettings(bool surfaceOnly)
{
    mSurfaceData->Recall(P::CURRENT_SETTINGS_SCENE);
    // Leaving out the rack affects the recall alone; the undo store numbers are reset on both
    // sides in either case.
    if (!surfaceOnly)
        mRackData->Recall(P::CURRENT_SETTINGS_SCENE);
    mRackData->ResetUndoStoreSceneNumber();
    mSurfaceData->ResetUndoStoreSceneNumber();
}

void cSceneManagerIntermediate::DeleteScene(UWORD scene, bool resetUndoBackup)
{
    // A locked scene is left alone without an inform, so P_SCENE_DELETED means the deletion was
    // really passed on.
    if (mRackData->GetSceneLocked(scene))
        return;
    mRackData->DeleteScene(scene, false);
    // The caller's wish about the undo backup goes to the surface half; the rack half is given
    // false.
    mSurfaceData->DeleteScene(scene, resetUndoBackup);
    InformWord(P::P_SCENE_DELETED, scene);
}

void cSceneManagerIntermediate::Copy(UWORD scene)
{
    // No lock is tested, as copying leaves the scene unchanged. The lock matters for the target,
    // in Paste.
    mRackData->Copy(scene);
    mSurfaceData->Copy(scene);
    InformWord(P::P_SCENE_COPIED, scene);
}

void cSceneManagerIntermediate::Paste(UWORD scene)
{
    if (mRackData->GetSceneLocked(scene))
        return;
    mRackData->Paste(scene);
    mSurfaceData->Paste(scene);
    InformWord(P::P_SCENE_PASTED, scene);
}

void cSceneManagerIntermediate::ImportScene(UWORD scene, cStageBoxScene &rack, cSurfaceScene &surface)
{
    // Either lock refuses the import, so the two halves of a scene number are replaced together or
    // not at all.
    if (mRackData->GetSceneLocked(scene) || mSurfaceData->GetSceneLocked(scene))
        return;
    mRackData->SetStageBoxScene(scene, rack);
    mSurfaceData->SetSurfaceScene(scene, surface);
}

void cSceneManagerIntermediate::ShowRecalled()
{
    // The scenes recalled before belong to the show just replaced. PerformGo would otherwise take
    // the last one as the scene to update automatically, and an undo would refer to it.
    mRackData->ResetLastSceneRecalled();
    mSurfaceData->ResetLastSceneRecalled();
    mRackData->ResetUndoSceneNumber();
    mSurfaceData->ResetUndoSceneNumber();
}

// ------------------------------------------------------------ keys

void cSceneManagerIntermediate::GoSwitchPressed(bool pressed, bool undo, bool explicitIncrement, bool increment)
{
    // The arguments are captured by value because the press may run much later: an undo stays an
    // undo even if reset has been released by then.
    const auto again = [this, undo, explicitIncrement, increment] {
        GoSwitchPressed(true, undo, explicitIncrement, increment);
    };
    // Releases are sorted out first, so they are neither held nor traced. The scope test follows
    // the hold-off, so a held press is judged by the rack's update scope at the time it finally
    // runs.
    if (!pressed || KeyHeldOff("Go", again) || mRackAutoScope)
        return;
    if (!HasPermission(P::PERMISSION_SCENE_RECALL))
    {
        PermissionBlocked();
        return;
    }
    // The go scene's range is tested for an undo as well, since this comes before the two paths
    // part.
    if (Preference(PREF_SCENE_DISABLE_SURFACE_CONTROLS) || !IsSceneAllowed(SceneIndexToNumber(GetGoSceneIndex())))
    {
        ControlBlocked();
        return;
    }
    const bool confirm = Preference(PREF_SCENE_RECALL_CONFIRMATION);
    if (undo)
    {
        // Clears the reset key for linked objects, because the combination has now been used.
        InformByte(P::P_RESET_KEY, 0);
        if (confirm)
            RequestUndoSceneRecallConfirmation();
        else
            UndoRecall();
        return;
    }
    if (confirm)
        RequestSceneRecallConfirmation(explicitIncrement, increment);
    else
        PerformGo(explicitIncrement, increment);
}

void cSceneManagerIntermediate::PerformGo(bool explicitIncrement, bool increment)
{
    // Kept in members because an automatic store may come first, and the go is then finished from
    // SceneStored after this call has returned.
    mGoPending = true;
    mExplicitIncrement = explicitIncrement;
    mIncrement = increment;
    const UWORD surfaceLast = mSurfaceData->GetLastSceneRecalledNumber();
    // With automatic update on, the scene being left is stored before the next is recalled: with
    // scene 4 recalled last and 5 as the go scene, 4 is stored and 5 is then recalled. Both halves
    // must have a last recalled scene, and that scene must be unlocked in the rack.
    if (mAutoUpdate && surfaceLast < NUMBER_OF_SCENES && mRackData->GetLastSceneRecalledNumber() < NUMBER_OF_SCENES &&
        !mRackData->GetSceneLocked(surfaceLast))
    {
        SceneStoreAll(surfaceLast);
        return;
    }
    PerformGoInternal();
}

// Runs directly from PerformGo, or from SceneStored once both halves of a store are done.
void cSceneManagerIntermediate::PerformGoInternal()
{
    const UWORD goIndex = GetGoSceneIndex();
    const UWORD goScene = SceneIndexToNumber(goIndex);
    if (!IsSceneAllowed(goScene))
    {
        ControlBlocked();
        return;
    }
    // Stores that no go asked for also end here, and this flag keeps them from recalling anything.
    if (!mGoPending)
        return;
    // Cleared before the recall, so one go cannot lead to two.
    mGoPending = false;
    if (goIndex == SceneManagerIntermediateDetail::NONE)
        return;
    // An empty go scene recalls nothing, but the positions below still move on to it.
    if (GetSceneExistsWithData(goScene))
    {
        // UndoRecall returns to this pair, so it is taken before the positions move.
        mSavedCurrentIndex = GetCurrentSceneIndex();
        mSavedGoIndex = goIndex;
        mRecallPending[0] = mRecallPending[1] = true;
        mSurfaceData->Recall(goScene);
    }
    SetCurrentSceneIndex(goIndex, false);
    // An explicit wish outranks the preference: the soft stay key does not advance even with auto
    // increment on, while the plain Go key follows the preference. The step starts from the go
    // position that has just become current.
    if ((mExplicitIncrement && mIncrement) || (!mExplicitIncrement && mAutoIncrement))
        IncrementGoSceneIndex();
    InformEmpty(P::P_GO_DONE);
}

void cSceneManagerIntermediate::NextSwitchPressed(bool pressed) { StepKeyPressed(pressed, 1); }
void cSceneManagerIntermediate::PreviousSwitchPressed(bool pressed) { StepKeyPressed(pressed, -1); }
void cSceneManagerIntermediate::IncrementGoSceneIndex() { StepGoSceneIndex(1); }
void cSceneManagerIntermediate::DecrementGoSceneIndex() { StepGoSceneIndex(-1); }

bool cSceneManagerIntermediate::GettingReady() const
{
    // Reading headers is all either data object is doing: the list the keys
    // work on is not known yet. A store or recall under way is not this.
    const auto readingOrIdle = [](const cSceneManagerIntermediateData &data) {
        return data.GetState() == cSceneManagerIntermediateData::STATE_IDLE ||
               data.GetState() == cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER;
    };
    // At least one half is busy, and its only business is reading headers.
    return !DataIdle() && readingOrIdle(*mRackData) && readingOrIdle(*mSurfaceData) && !AnyRecallPending();
}

// Returns true if the caller must stop. A press is dropped during a confirmation or while objects
// are being added, queued while headers are being read, and let through otherwise. A store or
// recall under way does not stop it here, so later steps such as SceneStoreAll have to test for
// that themselves.
bool cSceneManagerIntermediate::KeyHeldOff(const char *key, std::function<void()> press)
{
    if (mConfirmationPending)
    {
        TRACE("Scene %s key ignored: a confirmation is pending", key);
        return true;
    }
    if (mAddingObjectBusy)
    {
        // A store or an update under way: a press made now would act on
        // what it leaves, so it is dropped.
        TRACE("Scene %s key ignored: the scene managers are still adding objects (%u, %u)", key, mAddingObjects[0],
              mAddingObjects[1]);
        return true;
    }
    if (!GettingReady())
        return false;
    mKeyTurnedAway = true;
    // The limit keeps repeated presses during a long read from piling up; further ones are lost,
    // not the oldest.
    if (mHeldPresses.size() >= MAX_HELD_PRESSES)
    {
        TRACE("Scene %s key ignored: the scene headers are still being read and %d presses already wait", key,
              int(mHeldPresses.size()));
        return true;
    }
    TRACE("Scene %s key held: the scene headers are still being read", key);
    sHeldPress held{key, std::move(press), {}};
    // Started now so that the trace can tell how long the press waited.
    held.mSince.start();
    mHeldPresses.push_back(std::move(held));
    return true;
}

void cSceneManagerIntermediate::KeysMayBeReady()
{
    // Reports call this freely: it returns at once if nothing was refused or held, or if the keys
    // are still not ready.
    if ((!mKeyTurnedAway && mHeldPresses.empty()) || !KeysReady())
        return;
    if (mKeyTurnedAway)
    {
        mKeyTurnedAway = false;
        TRACE("Scene keys ready again");
    }
    // In the order they were made, while the keys stay ready: a press that
    // starts a store or a recall leaves the rest waiting until that is done.
    while (!mHeldPresses.empty() && !mConfirmationPending && KeysReady())
    {
        // Taken out of the queue before it runs, because the press may hold itself again or lead
        // back into this method, and must not find its own entry.
        sHeldPress held = std::move(mHeldPresses.front());
        mHeldPresses.pop_front();
        TRACE("Scene %s key acts now, held for %lld ms", held.mKey, static_cast<long long>(held.mSince.elapsed()));
        held.mPress();
    }
}

// Does not cover an open confirmation, which the loop over the held presses tests separately.
bool cSceneManagerIntermediate::KeysReady() const { return !mAddingObjectBusy && DataIdle() && !AnyRecallPending(); }

// Next and Previous check no permission and not the update scope.
void cSceneManagerIntermediate::StepKeyPressed(bool pressed, int step)
{
    // A held step repeats with the same direction. It works on the go position as it is when it
    // finally runs.
    if (!pressed || KeyHeldOff(step > 0 ? "Next" : "Previous", [this, step] { StepKeyPressed(true, step); }))
        return;
    if (Preference(PREF_SCENE_DISABLE_SURFACE_CONTROLS))
        ControlBlocked();
    else
        StepGoSceneIndex(step);
}

// The go scene moves to the next position (step 1) or the previous one
// (step -1) whose scene exists with data and lies on the allowed side of
// the role's range. A go scene of none becomes position 0 silently.
void cSceneManagerIntermediate::StepGoSceneIndex(int step)
{
    const UWORD go = GetGoSceneIndex();
    if (go >= NUMBER_OF_SCENES)
    {
        WriteWord(mGoIndex, 0);
        return;
    }
    const sRoleProfile profile = mOwner.GetIntermediateRoleProfile();
    bool blocked = false;
    // The counter is an int so that stepping below 0 ends the loop; an unsigned word would wrap to
    // 65535.
    for (int i = go + step; i >= 0 && i < NUMBER_OF_SCENES; i += step)
    {
        const UWORD scene = SceneIndexToNumber(UWORD(i));
        if (!GetSceneExistsWithData(scene))
            continue;
        // Just the limit ahead is tested, so a user outside the range can step back into it. For a
        // range of 10 to 20, Next from 5 may land on 6, but Next from 20 to 21 is refused.
        if (step > 0 ? scene <= profile.mAllowedScenesEnd : scene >= profile.mAllowedScenesStart)
        {
            SetGoSceneIndex(UWORD(i), false);
            return;
        }
        // Without a cue list the numbers rise with the positions, so nothing further on can be
        // allowed and the search ends. In a cue list a later entry may be back inside the range,
        // so the search goes on.
        blocked = true;
        if (!mCueListSelected)
            break;
    }
    // Reported when a scene with data was found but not allowed. Simply reaching the end of the
    // list is silent.
    if (blocked)
        ControlBlocked();
}

void cSceneManagerIntermediate::StoreOrNewSwitchPressed(UWORD method, bool pressed, bool undo, bool explicitIncrement,
                                                        bool increment)
{
    // The method is captured too, so that a held press still knows whether it was Store or New.
    const auto again = [this, method, undo, explicitIncrement, increment] {
        StoreOrNewSwitchPressed(method, true, undo, explicitIncrement, increment);
    };
    if (!pressed || KeyHeldOff(method == P::P_INSERT_NEW_KEY ? "New" : "Store", again))
        return;
    if (!HasPermission(P::PERMISSION_SCENE_STORE))
    {
        PermissionBlocked();
        return;
    }
    if (Preference(PREF_SCENE_DISABLE_SURFACE_CONTROLS))
    {
        ControlBlocked();
        return;
    }
    if (undo)
    {
        InformByte(P::P_RESET_KEY, 0);
        // State 1 is the one in which the backup can be undone; in other states the combination
        // does nothing further.
        if (mBackupState != 1)
            return;
        // The role that pressed reset must be the role the backup belongs to; another role's store
        // cannot be undone.
        if (mUndoRole == mBackupRole)
            RequestUndoSceneStoreConfirmation(explicitIncrement, increment);
        else
            ControlBlocked();
        return;
    }
    const UWORD current = GetCurrentSceneNumber();
    if (method == P::P_INSERT_NEW_KEY)
    {
        const sRoleProfile profile = mOwner.GetIntermediateRoleProfile();
        const UWORD first = profile.mAllowedScenesStart;
        // The role's end may lie beyond the last scene, so it is capped to keep the search within
        // real scenes.
        const UWORD last = std::min<UWORD>(profile.mAllowedScenesEnd, NUMBER_OF_SCENES - 1);
        UWORD found = SceneManagerIntermediateDetail::NONE;
        // The search for an empty scene starts at the current one and runs to the end of the
        // range; the loop below then wraps to the start and stops before the current scene. With
        // range 0 to 9, current 6 and 6 to 9 in use, a free scene 2 is found. A current scene of
        // NONE skips this half, and the second covers the whole range.
        if (current <= last)
            for (UWORD n = current; n <= last && found == SceneManagerIntermediateDetail::NONE; ++n)
                if (!GetSceneExistsWithData(n))
                    found = n;
        for (UWORD n = first; found == SceneManagerIntermediateDetail::NONE && n < current && n <= last; ++n)
            if (!GetSceneExistsWithData(n))
                found = n;
        if (found == SceneManagerIntermediateDetail::NONE)
        {
            // No scene is overwritten when the range is full; listeners are just told.
            InformEmpty(P::P_NO_FREE_SCENE);
            return;
        }
        // The selection moves to the new scene only when it is being stored.
        if (SceneStoreAll(found) && !mCueListSelected)
            SetCurrentAndGoSceneIndex(found, found, true);
        return;
    }
    if (method != P::P_STORE_KEY)
        return;
    // Tested before the question is asked, so the user is not made to confirm a store that would
    // be refused.
    if (mRackData->GetSceneLocked(current))
    {
        ControlBlocked();
        return;
    }
    // The question protects existing data, so an empty scene is stored at once even with the
    // preference on.
    if (Preference(PREF_SCENE_STORE_CONFIRMATION) && GetSceneExistsWithData(current))
        RequestSceneStroreAllConfirmation(current);
    else
        SceneStoreAll(current);
}

void cSceneManagerIntermediate::SendAutoUpdateLEDMessage() { InformByte(P::P_AUTO_UPDATE_LED, mAutoUpdate ? 1 : 0); }

void cSceneManagerIntermediate::MoveCurrentWithEmbedded(UWORD scene)
{
    if (!mMoveWithEmbedded)
        return;
    const QSet<UWORD> indexes = SceneNumberToIndexes(scene);
    // A scene without a place in the selected cue list leaves no current position, rather than a
    // stale one.
    if (indexes.isEmpty())
    {
        SetCurrentSceneIndex(SceneManagerIntermediateDetail::NONE, false);
        return;
    }
    // The lowest position, so that the result does not depend on the set's order.
    UWORD lowest = SceneManagerIntermediateDetail::NONE;
    for (UWORD index : indexes)
        lowest = std::min(lowest, index);
    SetCurrentSceneIndex(lowest, false);
}

// ------------------------------------------------------------ confirmations

void cSceneManagerIntermediate::RequestSceneRecallConfirmation(bool explicitIncrement, bool increment)
{
    // From here on KeyHeldOff ignores key presses until a reply clears the flag.
    mConfirmationPending = true;
    // The reply brings only yes or no, so the increment wish of the press has to wait here for it.
    mSavedExplicitIncrement = explicitIncrement;
    mSavedIncrement = increment;
    // Carries the go position, whereas the store question carries a scene number.
    InformWord(P::P_RECALL_CONFIRM_REQUEST, GetGoSceneIndex());
}

void cSceneManagerIntermediate::RequestUndoSceneRecallConfirmation()
{
    mConfirmationPending = true;
    // No scene is named for this question, so the word is simply 0.
    InformWord(P::P_UNDO_RECALL_CONFIRM_REQUEST, 0);
}

void cSceneManagerIntermediate::RequestSceneStroreAllConfirmation(UWORD scene)
{
    mConfirmationPending = true;
    InformWord(P::P_STORE_CONFIRM_REQUEST, scene);
}

void cSceneManagerIntermediate::RequestUndoSceneStoreConfirmation(bool explicitIncrement, bool increment)
{
    mConfirmationPending = true;
    mSavedExplicitIncrement = explicitIncrement;
    mSavedIncrement = increment;
    InformWord(P::P_UNDO_STORE_CONFIRM_REQUEST, mBackupScene);
}

void cSceneManagerIntermediate::SceneRecallConfirmationReply(const cJTNetMessage &message)
{
    // Cleared for any answer, even a refusal or an empty message; otherwise the keys would stay
    // blocked.
    mConfirmationPending = false;
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) == 0)
        return;
    // The go position is read afresh, so a change made while the question was open takes effect.
    PerformGo(mSavedExplicitIncrement, mSavedIncrement);
}

void cSceneManagerIntermediate::SceneUndoRecallConfirmationReply(const cJTNetMessage &message)
{
    mConfirmationPending = false;
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0)
        UndoRecall();
}

void cSceneManagerIntermediate::SceneStroreAllConfirmationReply(const cJTNetMessage &message)
{
    mConfirmationPending = false;
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) == 0)
        return;
    // A yes needs three bytes: the answer at offset 0 and the scene number at offset 1. A no is
    // accepted with the first byte alone, as it has been dealt with above.
    if (PayloadAtLeast(message, 3, "Store confirmation reply"))
        SceneStoreAll(message.GetDataBufferUWORD(1));
}

void cSceneManagerIntermediate::SceneUndoStoreConfirmationReply(const cJTNetMessage &message)
{
    mConfirmationPending = false;
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0 && mUndoBackupHasData <= UNDO_BACKUP_HAS_DATA)
        SceneUndoStore();
}

// ------------------------------------------------------------ roles and undo

void cSceneManagerIntermediate::Start(UBYTE role)
{
    // Both halves learn the role before the cue list is renewed. The positions are validated last,
    // because the list gives them their meaning.
    mSurfaceData->SetRoleID(role);
    mRackData->SetRoleID(role);
    CueListChanged();
    ValidateSceneIndexValues();
}

void cSceneManagerIntermediate::RoleChanged(UBYTE role)
{
    // The role's number alone changes here; RoleProfileChanged renews the cue list and the
    // positions.
    mSurfaceData->SetRoleID(role);
    mRackData->SetRoleID(role);
}

void cSceneManagerIntermediate::RoleProfileChanged()
{
    CueListChanged();
    ValidateSceneIndexValues();
}

// Returns to the state before any reset press: without a role and a backup, the undo store is
// refused until new information arrives.
void cSceneManagerIntermediate::ResetLocalUndoBackupInfo()
{
    mUndoRole = NO_ROLE;
    mBackupRole = NO_ROLE;
    mBackupScene = SceneManagerIntermediateDetail::NONE;
    mBackupState = 0;
    mUndoBackupHasData = UNDO_BACKUP_UNSET;
    mUndoStoreAvailable = false;
}

void cSceneManagerIntermediate::GotSurfaceUndoBackupInfo(cJTNetMessage &message)
{
    // The information is useful only for a role noted by a reset press; without one, nobody can be
    // checked against it.
    if (mUndoRole == NO_ROLE)
    {
        ERR_TRACE("GotSurfaceUndoBackupInfo - Invalid RoleID.");
        ControlBlocked();
        mUndoStoreAvailable = false;
        return;
    }
    if (!PayloadAtLeast(message, 6, "Undo backup information"))
        return;
    // Six bytes: role at 0, scene word at 1, state word at 3 and the data flag at 5. The words
    // start at odd offsets, so they are read through the message's accessors.
    mBackupRole = message.GetDataBufferUBYTE(0);
    mBackupScene = message.GetDataBufferUWORD(1);
    mBackupState = message.GetDataBufferUWORD(3);
    mUndoBackupHasData = (message.GetDataBufferUBYTE(5) != 0) ? UNDO_BACKUP_HAS_DATA : UNDO_BACKUP_NO_DATA;
    if (mBackupState == 1 && mBackupScene == SceneManagerIntermediateDetail::NONE)
    {
        mUndoStoreAvailable = false;
        return;
    }
    const sRoleProfile profile = mOwner.GetIntermediateRoleProfile();
    // The undo is offered if the role that pressed reset made the backup, the scene still lies in
    // its range and the rack has not locked it.
    if (mBackupState == 1 && mUndoRole == mBackupRole && mBackupScene >= profile.mAllowedScenesStart &&
        mBackupScene <= profile.mAllowedScenesEnd && !mRackData->GetSceneLocked(mBackupScene))
    {
        mUndoStoreAvailable = true;
        return;
    }
    // Forgetting the role makes the role comparison in StoreOrNewSwitchPressed fail, so Store with
    // reset is then refused rather than confirmed.
    mUndoRole = NO_ROLE;
    mUndoStoreAvailable = false;
}

// The backup has been used up, so a second undo has to start from a new reset press.
void cSceneManagerIntermediate::UndoSceneStoreDone(cJTNetMessage &) { ResetLocalUndoBackupInfo(); }

// ------------------------------------------------------------ reports of the data objects

void cSceneManagerIntermediate::SceneRecalled(eTarget target, UWORD scene)
{
    if (!ValidTarget(target))
        return;
    // The first half to report just clears its flag and returns; the second finds its partner
    // clear and finishes the recall for both.
    mRecallPending[target] = false;
    if (mRecallPending[1 - target])
        return;
    if (mSuppressNextRecalled)
    {
        mSuppressNextRecalled = false;
        KeysMayBeReady();
        return;
    }
    // A scene word followed by up to 20 characters of the name. The buffer is zeroed first, so
    // byte 22 remains as terminator even for a name of full length.
    cJTNetMessage message(23);
    message.SetLength(23);
    memset(message.GetDataBuffer(), 0, 23);
    message.SetDataBufferUWORD(scene, 0);
    const std::string name = mRackData->GetSceneName(scene).substr(0, 20);
    memcpy(message.GetDataBuffer() + 2, name.data(), name.size());
    Publish(P::P_SCENE_RECALLED, message);
    // Comes after the inform, because a held press released here may start the next recall, and
    // listeners should hear of this one first.
    KeysMayBeReady();
}

void cSceneManagerIntermediate::SceneStored(eTarget target, UWORD scene)
{
    if (!ValidTarget(target))
        return;
    mStorePending[target] = false;
    if (mStorePending[1 - target])
        return;
    // Completes a go that waited for its automatic store. In that case P_GO_DONE is published
    // before P_SCENE_STORED.
    PerformGoInternal();
    InformWord(P::P_SCENE_STORED, scene);
}

// Null means an unknown target or no registered restorer; the report methods below then do
// nothing, so scene data can move without an archive job.
cSceneArchiverRestorer *cSceneManagerIntermediate::Restorer(eTarget target) const
{
    return ValidTarget(target) ? mRestorers[target] : nullptr;
}

void cSceneManagerIntermediate::SceneReceived(eTarget target)
{
    cSceneArchiverRestorer *restorer = Restorer(target);
    if (restorer == nullptr)
        return;
    // The received scenes have different types, so the target also decides which form of
    // GetSceneSuccessful is called.
    if (target == cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX)
        restorer->GetSceneSuccessful(mRackData->GetReceivedScene());
    else
        restorer->GetSceneSuccessful(mSurfaceData->GetReceivedScene());
}

void cSceneManagerIntermediate::GetSceneFailed(eTarget target)
{
    if (cSceneArchiverRestorer *restorer = Restorer(target))
        restorer->GetScenesFailed();
}

void cSceneManagerIntermediate::SceneSet(eTarget target)
{
    if (cSceneArchiverRestorer *restorer = Restorer(target))
        restorer->SetSceneSuccessful();
}

void cSceneManagerIntermediate::SetSceneFailed(eTarget target)
{
    if (cSceneArchiverRestorer *restorer = Restorer(target))
        restorer->SetScenesFailed();
}

void cSceneManagerIntermediate::LastRecalledEmbeddedSceneNumberChanged(eTarget target, UWORD scene)
{
    if (!ValidTarget(target))
        return;
    // Only the surface's embedded scene moves the current position; a report from the rack is
    // accepted and has no effect.
    if (target == cSceneManagerIntermediateData::SCENE_DATA_TARGET_SURFACE)
        MoveCurrentWithEmbedded(scene);
}

void cSceneManagerIntermediate::GotAllHeaders(eTarget target)
{
    // One half may finish well before the other; KeysMayBeReady waits until both are idle.
    if (ValidTarget(target))
        KeysMayBeReady();
}

void cSceneManagerIntermediate::AddingObjectBusyStatusChanged(eTarget target, unsigned int count)
{
    if (!ValidTarget(target))
        return;
    mAddingObjects[target] = count;
    const bool wasBusy = mAddingObjectBusy;
    // One busy half is enough. With counts of 2 and 1 the state stays busy when the first drops to
    // 0, and ends when the second does too.
    mAddingObjectBusy = mAddingObjects[0] != 0 || mAddingObjects[1] != 0;
    SetTriggerIsBusy(mAddingObjectBusy);
    // Held presses are released on the change from busy to free, not on each report of zero.
    if (wasBusy && !mAddingObjectBusy)
        KeysMayBeReady();
}

void cSceneManagerIntermediate::SceneUpdateStatusChanged(eTarget target, cSceneManager::eSceneUpdateScope scope)
{
    // Only the rack's scope is kept; while it is automatic, GoSwitchPressed ignores the Go key.
    if (target == cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX)
        mRackAutoScope = scope == cSceneManager::SCENE_UPDATE_SCOPE_AUTO;
}

// ------------------------------------------------------------ show files

namespace SceneManagerIntermediateDetail
{
// Turns a show file target into its data object. Null comes back, after a trace, for an unknown
// target, so callers have to test the result.
cSceneManagerIntermediateData *DataOf(cStageBoxSceneManagerIntermediateData &rack,
                                      cSurfaceSceneManagerIntermediateData &surface,
                                      cShowSceneManagerAccess::eSceneDataTarget target)
{
    if (target == cShowSceneManagerAccess::SCENE_TARGET_RACK)
        return &rack;
    if (target == cShowSceneManagerAccess::SCENE_TARGET_SURFACE)
        return &surface;
    ERR_TRACE("Unhandled eSceneDataTarget: %d", int(target));
    return nullptr;
}
} // namespace SceneManagerIntermediateDetail

void cSceneManagerIntermediate::ResetLastSceneRecalled(cShowSceneManagerAccess::eSceneDataTarget target)
{
    if (auto *data = SceneManagerIntermediateDetail::DataOf(*mRackData, *mSurfaceData, target))
        data->ResetLastSceneRecalled();
}

void cSceneManagerIntermediate::ResetUndoSceneNumber(cShowSceneManagerAccess::eSceneDataTarget target)
{
    if (auto *data = SceneManagerIntermediateDetail::DataOf(*mRackData, *mSurfaceData, target))
        data->ResetUndoSceneNumber();
}

void cSceneManagerIntermediate::ResetUndoStoreSceneNumber(cShowSceneManagerAccess::eSceneDataTarget target)
{
    if (auto *data = SceneManagerIntermediateDetail::DataOf(*mRackData, *mSurfaceData, target))
        data->ResetUndoStoreSceneNumber();
}

void cSceneManagerIntermediate::Recall(cShowSceneManagerAccess::eSceneDataTarget target, UWORD scene)
{
    // Recalls one half alone. Unlike Recall(scene), it sets no pending flags and saves no
    // positions for an undo.
    if (auto *data = SceneManagerIntermediateDetail::DataOf(*mRackData, *mSurfaceData, target))
        data->Recall(scene);
}

UWORD cSceneManagerIntermediate::PowerUpSceneIndex() const
{
    const int scene = mRackData->GetPowerUpScene();
    // The rack reports a missing power-up scene as a negative number; tested before the cast,
    // since callers expect NONE.
    return scene < 0 ? SceneManagerIntermediateDetail::NONE : UWORD(scene);
}

void cSceneManagerIntermediate::SetPowerUpScene(UWORD scene) { mRackData->SetPowerUpScene(scene); }

void cSceneManagerIntermediate::SetSceneArchiverRestorer(cShowSceneManagerAccess::eSceneDataTarget target,
                                                         cSceneArchiverRestorer *restorer)
{
    if (target != cShowSceneManagerAccess::SCENE_TARGET_RACK && target != cShowSceneManagerAccess::SCENE_TARGET_SURFACE)
    {
        ERR_TRACE("Unhandled Unit Type");
        return;
    }
    // Only the pointer is kept, and passing null ends the reports. The array is written with this
    // target type but read with the data objects' own, so both enumerations must give rack and
    // surface the same values.
    mRestorers[target] = restorer;
}

void cSceneManagerIntermediate::PostGetScene(cShowSceneManagerAccess::eSceneDataTarget target, UWORD number)
{
    // The request returns no scene. The outcome reaches the registered restorer through
    // SceneReceived or GetSceneFailed.
    if (auto *data = SceneManagerIntermediateDetail::DataOf(*mRackData, *mSurfaceData, target))
        data->GetSceneWhenIdle(number);
}

void cSceneManagerIntermediate::SetStageBoxScene(UWORD number, cStageBoxScene &scene)
{
    // No lock is tested here, unlike in ImportScene; a caller that has to respect locks must ask
    // first.
    mRackData->SetStageBoxScene(number, scene);
}

void cSceneManagerIntermediate::SetSurfaceScene(UWORD number, cSurfaceScene &scene)
{
    mSurfaceData->SetSurfaceScene(number, scene);
}

bool cSceneManagerIntermediate::GetSceneLocked(cShowSceneManagerAccess::eSceneDataTarget target, UWORD number) const
{
    // Asks one half alone, where GetSceneLocked(scene) combines both. An unknown target counts as
    // not locked.
    if (auto *data = SceneManagerIntermediateDetail::DataOf(*mRackData, *mSurfaceData, target))
        return data->GetSceneLocked(number);
    return false;
}
