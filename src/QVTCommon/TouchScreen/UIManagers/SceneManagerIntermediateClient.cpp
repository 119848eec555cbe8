/*
 * Carries the user interface's scene and cue-list requests to the scene manager intermediate and
 * turns what that object and the rack publish into local state and signals. Commands are packed
 * into byte arrays and sent by SendCommand, which drops them until FoundObject has supplied an
 * address. Published parameters arrive through the links made in CreateAssignments and are sorted
 * by EntrypointMessage on the dispatch thread; some of the resulting signals are relayed through
 * queued connections to run on the client's own thread. Update modes, recall filters and preview
 * go to two data objects instead, one for the rack and one for the surface. ActionTick repeats a
 * failed look-up and advances the cross-fades.
 */
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QDateTime>
#include <QMetaType>

#include <algorithm>
#include <vector>

namespace SceneManagerIntermediateClientDetail
{
namespace SMI = SceneManagerIntermediateProtocol;

// One row of the link table. CreateAssignments passes the fields straight to RequestParameterLink,
// with the intermediate as the source object and this client as the destination.
struct sLink
{
    UWORD mSource;
    UWORD mDestination;
    // Set on rows that carry a lasting state, such as the positions or the dirty mark, and clear
    // on events such as a finished store.
    bool mSync;
    // Set for P_CUE_LIST_SELECTED alone, because SetCueListSelected publishes that parameter from
    // this side as well.
    bool mBothWays;
};

// From the intermediate to the client, in the order they are queued.
constexpr sLink INTERMEDIATE_LINKS[] = {
    {SMI::P_SCENE_RECALLED, SMI::P_SCENE_RECALLED, false, false},
    {SMI::P_GO_DONE, SMI::P_GO_DONE, false, false},
    {SMI::P_SCENE_STORED, SMI::P_SCENE_STORED, false, false},
    {SMI::P_SCENE_COPIED, SMI::P_SCENE_COPIED, false, false},
    {SMI::P_SCENE_PASTED, SMI::P_SCENE_PASTED, false, false},
    {SMI::P_NO_FREE_SCENE, SMI::P_NO_FREE_SCENE, false, false},
    {SMI::P_UNDO_RECALL_DONE, SMI::P_UNDO_RECALL_DONE, false, false},
    {SMI::P_UNDO_STORE_STARTED, SMI::P_UNDO_STORE_STARTED, false, false},
    {SMI::P_SCENE_DELETED, SMI::P_SCENE_DELETED, false, false},
    {SMI::P_CUE_FILES_CLEARED, SMI::P_CUE_FILES_CLEARED, false, false},
    {SMI::P_CUE_FILE_ADDED, SMI::P_CUE_FILE_ADDED, false, false},
    {SMI::P_CUE_FILE_REMOVED, SMI::P_CUE_FILE_REMOVED, false, false},
    {SMI::P_LAST_CUE_FILE, SMI::P_LAST_CUE_FILE, true, false},
    {SMI::P_CUE_LIST_DIRTY, SMI::P_CUE_LIST_DIRTY, true, false},
    {SMI::P_POSITIONS, SMI::P_POSITIONS, true, false},
    {SMI::P_CUE_LIST_SELECTED, SMI::P_CUE_LIST_SELECTED, true, true},
    {SMI::P_ALLOWED_CUE_LIST, SMI::P_ALLOWED_CUE_LIST, true, false},
    {SMI::P_RECALL_CONFIRM_REQUEST, SMI::P_RECALL_CONFIRM_REQUEST, false, false},
    {SMI::P_UNDO_RECALL_CONFIRM_REQUEST, SMI::P_UNDO_RECALL_CONFIRM_REQUEST, false, false},
    {SMI::P_UNDO_STORE_CONFIRM_REQUEST, SMI::P_UNDO_STORE_CONFIRM_REQUEST, false, false},
    {SMI::P_STORE_CONFIRM_REQUEST, SMI::P_STORE_CONFIRM_REQUEST, false, false},
    {SMI::P_UPDATE_KEY, SMI::P_UPDATE_KEY, false, false},
    {SMI::P_ASK_FOR_CUE_FILES, SMI::P_ASK_FOR_CUE_FILES, true, false},
};

// Packs a word high byte first, the order in which the payload is sent: 300 is 0x012C and becomes
// the bytes 0x01, 0x2C. SendCommand copies bytes unchanged, so the order has to be right here.
QByteArray Word(UWORD value)
{
    QByteArray bytes(2, 0);
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xFF);
    return bytes;
}

QByteArray Byte(bool value)
{
    return QByteArray(1, value ? 1 : 0);
}
} // namespace SceneManagerIntermediateClientDetail

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(QObject *parent)
    : QObject(parent)
    , cSeekObject(SceneManagerIntermediateProtocol::CLIENT_OBJECT_NAME,
                  SceneManagerIntermediateProtocol::CLIENT_NUMBER_OF_PARAMETERS, true, 0)
{
    // Makes the typedef names known to Qt's meta-type system, where a queued connection made from
    // signature strings looks up its argument types by name.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    // Until the first P_ALLOWED_CUE_LIST arrives, an index looked up in cue-list mode gives
    // NO_SCENE and not scene 0.
    for (auto &number : mIndexToNumber)
        number = NO_SCENE;
    ConnectOwnSlots();
}

// Delegates with a null parent, so no QObject parent deletes a client made this way.
cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(const std::string &rackPrefix,
                                                                 const std::string &surfacePrefix,
                                                                 cUIManagerHolder *holder)
    : cSceneManagerIntermediateClient(nullptr)
{
    namespace D = SceneManagerIntermediateDataProtocol;
    mHolder = holder;
    mIntermediateName = surfacePrefix + SceneManagerIntermediateProtocol::OBJECT_NAME;
    mRackData = MakeNetObject<cStageBoxSceneManagerIntermediateData>(
        this, D::CLIENT_RACK_OBJECT_NAME, rackPrefix.c_str(), SceneManagerProtocol::RACK_OBJECT_NAME);
    mSurfaceDataObject = MakeNetObject<cSurfaceSceneManagerIntermediateData>(
        this, D::CLIENT_SURFACE_OBJECT_NAME, surfacePrefix.c_str(), SceneManagerProtocol::SURFACE_OBJECT_NAME);
    // The order matters from here: ConnectManagers needs mHolder, CreateAssignments needs
    // mIntermediateName, and the links come last so that the data objects and manager connections
    // exist before any linked parameter is delivered.
    ConnectManagers();
    CreateAssignments(rackPrefix);
}

cSceneManagerIntermediateClient::~cSceneManagerIntermediateClient()
{
    // A plain delete (a stand-in, a test) still leaves the router first.
    if (IsRegistered())
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    // The data objects were made with a pointer to this client, so they go while its other members
    // still exist. The poll lock taken above has been released by now.
    mRackData.reset();
    mSurfaceDataObject.reset();
}

void cSceneManagerIntermediateClient::ConnectOwnSlots()
{
    using C = cSceneManagerIntermediateClient;
    // EntrypointMessage emits the left-hand signals on the dispatch thread; the right-hand member
    // then runs from the event loop of the client's own thread. A P_SCENE_COPIED for scene 12 thus
    // emits SceneCopying(12) at once and reaches SceneCopied(12) later. Calls queued to one
    // receiver keep their order, so ClearingCueFileList runs before the AddingCueFileName calls
    // emitted after it.
    const auto queued = Qt::QueuedConnection;
    connect(this, &C::SceneCopying, this, &C::SceneCopied, queued);
    connect(this, &C::ScenePasteing, this, &C::ScenePasted, queued);
    connect(this, &C::SceneStoring, this, &C::SceneWasStored, queued);
    connect(this, &C::SceneListFull, this, &C::SceneListWasFull, queued);
    connect(this, &C::SceneUndo, this, &C::SceneUndoActioned, queued);
    connect(this, &C::SceneUndoStoreSignal, this, &C::SceneUndoStoreActioned, queued);
    connect(this, &C::SurfaceUpdateSwitchIsPressed, this, &C::SurfaceUpdateSwitch, queued);
    connect(this, &C::ClearCueFileList, this, &C::ClearingCueFileList, queued);
    connect(this, &C::AddCueFileName, this, &C::AddingCueFileName, queued);
    connect(this, &C::DeleteCueFileName, this, &C::DeleteingCueFileName, queued);
    connect(this, &C::CueFileNameLoading, this, &C::CueFileNameLoaded, queued);
    connect(this, &C::CueFileNowDirty, this, &C::CueFileNowDirtyChanged, queued);
}

void cSceneManagerIntermediateClient::ConnectManagers()
{
    // Without a holder the client can still send commands and receive parameters, but it follows
    // no role, show or user changes.
    if (mHolder == nullptr)
    {
        ERR_TRACE("not wired: the scene client's managers");
        return;
    }
    if (cUIRoleManager *roles = mHolder->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, [this] { RoleProfileChanged(); });
        // The signal reports only later changes, so the role that is already current is applied
        // once by hand.
        RoleProfileChanged();
    }
    if (cShowManagerClient *shows = mHolder->GetShowManagerClient())
        connect(shows, &cShowManagerClient::ShowRecalled, this, &cSceneManagerIntermediateClient::ShowRecalled);
    else
        ERR_TRACE("not wired: the show client's recalls reach no scene client");
    if (cUIUserProfileManager *users = mHolder->GetUserProfileManager())
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this,
                &cSceneManagerIntermediateClient::CurrentUserChanged);
}

void cSceneManagerIntermediateClient::CreateAssignments(const std::string &rackPrefix)
{
    namespace D = SceneManagerIntermediateClientDetail;
    namespace SMI = SceneManagerIntermediateProtocol;
    namespace SM = SceneManagerProtocol;
    SeekObject(mIntermediateName.c_str());
    for (const D::sLink &link : D::INTERMEDIATE_LINKS)
        RequestParameterLink(mIntermediateName, link.mSource, GetName(), link.mDestination, link.mSync,
                             link.mBothWays);
    // This link runs the other way: the client is the source, and
    // InformWaitingForSceneEditConfirmation publishes on it.
    RequestParameterLink(GetName(), SMI::P_CONFIRMATION_PENDING, mIntermediateName, SMI::P_CONFIRMATION_PENDING,
                         false, false);
    const std::string rackManager = rackPrefix + SM::RACK_OBJECT_NAME;
    // Not every rack has the embedded recall object: its absence must not
    // hold up the links queued after this one.
    RequestOptionalParameterLink(rackPrefix + SM::EMBEDDED_SCENE_RECALL_OBJECT_NAME, SM::EMBEDDED_SCENE_RECALL_P_BUSY,
                                 GetName(), SMI::CLIENT_P_EMBEDDED_RECALL_ACTIVE, 1, false);
    // Comes from the rack's scene manager and not from the intermediate; its arrival starts the
    // cross-fade in EntrypointMessage.
    RequestParameterLink(rackManager, SM::P_RECALL_STARTING, GetName(), SMI::CLIENT_P_RECALL_STARTING, false, false);
    // Keep this request last. EntrypointMessage takes its first answer as the sign that the links
    // queued before it have been made.
    RequestParameterLink(rackManager, SM::P_REMOTE_UPDATE_SCOPE, GetName(), SMI::CLIENT_P_REMOTE_UPDATE_SCOPE, true,
                         false);
}

// ---------------------------------------------------------------- commands

void cSceneManagerIntermediateClient::SendCommand(UWORD method, const QByteArray &payload)
{
    // A message of its own: the dispatch thread may be using the object's.
    cJTNetMessage message(UWORD(payload.size()));
    message.SetLength(UWORD(payload.size()));
    // The bytes go out exactly as given, so callers build multi-byte values with Word. Filling the
    // message before the lock is taken keeps the locked stretch down to addressing and sending.
    for (int i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(UBYTE(payload.at(i)), i);
    cSyscallPollLocker lock;
    // Tested under the lock that also covers the send. A command that comes too early is traced
    // and dropped; nothing repeats it, and the caller is not told.
    if (!IsIntermediateFound())
    {
        ERR_TRACE("Scene command %u not sent: \"%s\" is not known", unsigned(method), mIntermediateName.c_str());
        return;
    }
    message.mConnectionId = mIntermediateConnection;
    message.mDestination = mIntermediateHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cSceneManagerIntermediateClient::SendNameCommand(UWORD method, const QString &name)
{
    namespace SMI = SceneManagerIntermediateProtocol;
    // The limit counts bytes after conversion, not characters. The field is then filled with zeros
    // to exactly NAME_SIZE bytes, so a name of 3 bytes is followed by NAME_SIZE - 3 zeros and the
    // payload has the same length for short and long names.
    QByteArray field = name.toLocal8Bit().left(SMI::MAX_NAME_LENGTH);
    field.append(QByteArray(SMI::NAME_SIZE - field.size(), 0));
    SendCommand(method, field);
}

void cSceneManagerIntermediateClient::UndoRecall() { SendCommand(SceneManagerIntermediateProtocol::M_UNDO_RECALL); }
void cSceneManagerIntermediateClient::Copy(UWORD scene)
{
    SendCommand(SceneManagerIntermediateProtocol::M_COPY, SceneManagerIntermediateClientDetail::Word(scene));
}
void cSceneManagerIntermediateClient::Paste(UWORD scene)
{
    SendCommand(SceneManagerIntermediateProtocol::M_PASTE, SceneManagerIntermediateClientDetail::Word(scene));
}
void cSceneManagerIntermediateClient::DeleteScene(UWORD scene)
{
    SendCommand(SceneManagerIntermediateProtocol::M_DELETE, SceneManagerIntermediateClientDetail::Word(scene));
}
void cSceneManagerIntermediateClient::PerformGo() { SendCommand(SceneManagerIntermediateProtocol::M_GO); }
void cSceneManagerIntermediateClient::SceneStoreAll(UWORD scene)
{
    SendCommand(SceneManagerIntermediateProtocol::M_STORE, SceneManagerIntermediateClientDetail::Word(scene));
}
// Uses the ordinary store command with a reserved scene number, so it takes the same path as
// storing a numbered scene.
void cSceneManagerIntermediateClient::StoreCurrentSettings()
{
    SceneStoreAll(SceneManagerIntermediateProtocol::CURRENT_SETTINGS_SCENE);
}
void cSceneManagerIntermediateClient::SceneUndoStore() { SendCommand(SceneManagerIntermediateProtocol::M_UNDO_STORE); }
void cSceneManagerIntermediateClient::RecallCurrentSettings()
{
    SendCommand(SceneManagerIntermediateProtocol::M_RECALL_CURRENT_SETTINGS);
}
// Only asks the intermediate for the change. mCurrentSceneIndex is left alone here and follows
// when P_POSITIONS reaches CurrentAndGoSceneSet.
void cSceneManagerIntermediateClient::SetCurrentSceneIndex(UWORD index)
{
    SendCommand(SceneManagerIntermediateProtocol::M_SET_CURRENT_INDEX, SceneManagerIntermediateClientDetail::Word(index));
}
void cSceneManagerIntermediateClient::SetGoSceneIndex(UWORD index)
{
    SendCommand(SceneManagerIntermediateProtocol::M_SET_GO_INDEX, SceneManagerIntermediateClientDetail::Word(index));
}
void cSceneManagerIntermediateClient::SetCurrentAndGoSceneIndex(UWORD current, UWORD go)
{
    namespace D = SceneManagerIntermediateClientDetail;
    // Both words travel in one message, so the two positions change together: current 3 and go 4
    // give the bytes 00 03 00 04.
    SendCommand(SceneManagerIntermediateProtocol::M_SET_CURRENT_AND_GO_INDEX, D::Word(current) + D::Word(go));
}
// The list must hold NUMBER_OF_SCENES entries, since the loop reads that many without knowing the
// real size. Entry i lands at byte 2 * i, so list[3] = 17 becomes 00 11 (hex) at bytes 6 and 7.
void cSceneManagerIntermediateClient::SetCuelist(const UWORD *list)
{
    if (list == nullptr)
    {
        ERR_TRACE("No cue list to send");
        return;
    }
    QByteArray payload;
    payload.reserve(SceneManagerIntermediateProtocol::CUE_LIST_BYTES);
    for (int i = 0; i < NUMBER_OF_SCENES; ++i)
        payload += SceneManagerIntermediateClientDetail::Word(list[i]);
    SendCommand(SceneManagerIntermediateProtocol::M_SET_CUE_LIST, payload);
}
void cSceneManagerIntermediateClient::OpenCuelist(const QString &name)
{
    SendNameCommand(SceneManagerIntermediateProtocol::M_LOAD_CUE_FILE, name);
}
void cSceneManagerIntermediateClient::SaveCuelist(const QString &name)
{
    SendNameCommand(SceneManagerIntermediateProtocol::M_SAVE_CUE_FILE, name);
}
void cSceneManagerIntermediateClient::DeleteCuelist(const QString &name)
{
    SendNameCommand(SceneManagerIntermediateProtocol::M_DELETE_CUE_FILE, name);
}
// The confirmation replies are sent as commands to the intermediate, with the parameter number in
// the method field, and not published over a link.
void cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationReply(bool yes)
{
    SendCommand(SceneManagerIntermediateProtocol::P_RECALL_CONFIRM_REPLY, SceneManagerIntermediateClientDetail::Byte(yes));
}
void cSceneManagerIntermediateClient::SurfaceUndoSceneRecallConfirmationReply(bool yes)
{
    SendCommand(SceneManagerIntermediateProtocol::P_UNDO_RECALL_CONFIRM_REPLY,
                SceneManagerIntermediateClientDetail::Byte(yes));
}
void cSceneManagerIntermediateClient::SurfaceSceneStoreConfirmationReply(bool yes, UWORD scene)
{
    namespace D = SceneManagerIntermediateClientDetail;
    // The answer comes first and the scene after it, at offset 1: yes for scene 5 is 01 00 05.
    SendCommand(SceneManagerIntermediateProtocol::P_STORE_CONFIRM_REPLY, D::Byte(yes) + D::Word(scene));
}
void cSceneManagerIntermediateClient::SurfaceUndoSceneStoreConfirmationReply(bool yes)
{
    SendCommand(SceneManagerIntermediateProtocol::P_UNDO_STORE_CONFIRM_REPLY,
                SceneManagerIntermediateClientDetail::Byte(yes));
}

// Publishes a one-byte parameter to whoever is linked to it. Unlike SendCommand it needs no
// address, so it makes no check that the intermediate has been found.
void cSceneManagerIntermediateClient::Inform(UWORD parameter, UBYTE value)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    cSyscallPollLocker lock;
    Publish(parameter, message);
}

void cSceneManagerIntermediateClient::SetCueListSelected(bool useCueList)
{
    // The exchange stores the new value and yields the old one in a single step, so an unchanged
    // choice is neither published nor signalled. This also ends the loop that the two-way link
    // could form: a listener that passes a received value back in stops here.
    if (mCueListInUse.exchange(useCueList) == useCueList)
        return;
    Inform(SceneManagerIntermediateProtocol::P_CUE_LIST_SELECTED, useCueList ? 1 : 0);
    emit SelectedSceneListChanged(useCueList);
}

void cSceneManagerIntermediateClient::InformWaitingForSceneEditConfirmation(bool waiting)
{
    Inform(SceneManagerIntermediateProtocol::P_CONFIRMATION_PENDING, waiting ? 1 : 0);
}

// ---------------------------------------------------------------- to the data objects

void cSceneManagerIntermediateClient::ForBothData(const std::function<void(cSceneManagerIntermediateData &)> &action)
{
    // Either object may be absent, as after the constructor that takes only a parent. The action
    // runs before this method returns, rack first and then surface, which is why callers may
    // capture locals by reference.
    if (mRackData)
        action(*mRackData);
    if (mSurfaceDataObject)
        action(*mSurfaceDataObject);
}

void cSceneManagerIntermediateClient::SetSceneUpdateRelativeMode(UBYTE on)
{
    ForBothData([on](cSceneManagerIntermediateData &data) { data.SetSceneUpdateRelativeMode(on); });
}
void cSceneManagerIntermediateClient::SetSceneUpdateAbsoluteMode(UBYTE on)
{
    ForBothData([on](cSceneManagerIntermediateData &data) { data.SetSceneUpdateAbsoluteMode(on); });
}
void cSceneManagerIntermediateClient::SetSceneUpdateManualScope(UBYTE on)
{
    ForBothData([on](cSceneManagerIntermediateData &data) { data.SetSceneUpdateManualScope(on); });
}
void cSceneManagerIntermediateClient::SetSceneUpdateAutoScope(UBYTE on)
{
    ForBothData([on](cSceneManagerIntermediateData &data) { data.SetSceneUpdateAutoScope(on); });
}
void cSceneManagerIntermediateClient::PostGetSceneRecallFilters(UWORD scene)
{
    ForBothData([scene](cSceneManagerIntermediateData &data) { data.PostGetRecallFilter(scene); });
}
void cSceneManagerIntermediateClient::CopySceneRecallFilters(UWORD scene, const QList<UWORD> &targets)
{
    const std::vector<UWORD> list(targets.begin(), targets.end());
    ForBothData([scene, &list](cSceneManagerIntermediateData &data) { data.CopySceneRecallFilters(scene, list); });
}

// The two-argument form switches both data objects before it records and signals the mode; the
// one-argument overload only records and signals.
void cSceneManagerIntermediateClient::SetPreviewMode(bool on, bool keep)
{
    ForBothData([on, keep](cSceneManagerIntermediateData &data) { data.SetPreviewMode(on, keep); });
    mPreviewMode = on;
    emit PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::SetPowerUpScene(UWORD scene)
{
    // Without rack data the number is held locally, and PowerUpSceneIndex makes the same choice
    // when it reads the scene back.
    if (mRackData)
        mRackData->SetPowerUpScene(scene);
    else
        mPowerUpScene = scene;
}

void cSceneManagerIntermediateClient::ApplySceneUpdate(const cStageBoxSceneSafesOrRecallFilter *rack,
                                                       const cSurfaceSceneSafesOrRecallFilter *surface)
{
    // A snapshot, so that rack and surface work through the same scenes even if mScenesToUpdate
    // changes during the calls.
    const std::vector<int> scenes(mScenesToUpdate.begin(), mScenesToUpdate.end());
    // Both marks are set before either update is started, so neither UpdateScenes call runs while
    // one of them is still down.
    mUpdateRunning[0] = true;
    mUpdateRunning[1] = true;
    if (mRackData)
        mRackData->UpdateScenes(scenes, rack);
    // The surface object is given the rack's filter as well as its own.
    if (mSurfaceDataObject)
        mSurfaceDataObject->UpdateScenes(scenes, surface, rack);
}

// ---------------------------------------------------------------- queries

UWORD cSceneManagerIntermediateClient::SceneIndexToNumber(UWORD index) const
{
    if (index >= NUMBER_OF_SCENES)
        return NO_SCENE;
    // With the cue list in use, an index is a position in it: if entry 3 holds 17, index 3 gives
    // scene 17. Otherwise index and number are the same, and 3 gives 3.
    return mCueListInUse ? mIndexToNumber[index].load() : index;
}

UWORD cSceneManagerIntermediateClient::GetLastSceneRecalled() const
{
    // The surface's value wins whenever there is one; the rack's is the fallback. With NO_SCENE on
    // the surface and 8 on the rack the result is 8.
    const UWORD surface = mSurfaceLastRecalled;
    return surface != NO_SCENE ? surface : mRackLastRecalled.load();
}

QString cSceneManagerIntermediateClient::GetSceneName(UWORD index) const
{
    // A name given through SetSceneName hides the rack's name for that index. The test is for
    // presence, so even an empty name counts.
    const auto named = mNames.constFind(index);
    if (named != mNames.constEnd())
        return *named;
    if (!mRackData)
        return QString();
    return QString::fromLatin1(mRackData->GetSceneName(index).c_str());
}

bool cSceneManagerIntermediateClient::GetSceneIsAllowed(UWORD index) const
{
    // A set given through SetAllowedScenes overrides the role completely. Without one, a missing
    // role manager or role ID 0 allows every index, and another role allows its range with both
    // ends included: 10 to 20 admits 10 and 20 but not 21.
    if (mRestricted)
        return mAllowed.contains(index);
    cUIRoleManager *roles = mHolder != nullptr ? mHolder->GetUIRoleManager() : nullptr;
    if (roles == nullptr || roles->GetCurrentRoleID() == 0)
        return true;
    return roles->GetCurrentRoleAllowedScenesStartNumber() <= index &&
           index <= roles->GetCurrentRoleAllowedScenesEndNumber();
}

UWORD cSceneManagerIntermediateClient::PowerUpSceneIndex() const
{
    if (!mRackData)
        return mPowerUpScene;
    const int scene = mRackData->GetPowerUpScene();
    // A negative number stands for no power-up scene; 0 is a valid scene and is passed on.
    return scene < 0 ? NO_SCENE : UWORD(scene);
}

int cSceneManagerIntermediateClient::GetCrossFadeTotalTime(UWORD index) const
{
    return index < NUMBER_OF_SCENES ? mCrossFadeLength[index].load() : 0;
}

int cSceneManagerIntermediateClient::GetCrossFadeRemainingTime(UWORD index) const
{
    return index < NUMBER_OF_SCENES ? mCrossFadeRemaining[index].load() : 0;
}

// ---------------------------------------------------------------- setters

void cSceneManagerIntermediateClient::SetSceneIndexes(UWORD currentScene, UWORD goScene)
{
    // Both indexes are stored before the signal, so a directly connected listener that reads them
    // back sees the new values. The scene numbers are worked out here through SceneIndexToNumber.
    mCurrentSceneIndex = currentScene;
    mGoSceneIndex = goScene;
    emit SceneIndexesChanged(currentScene, SceneIndexToNumber(currentScene), goScene, SceneIndexToNumber(goScene));
}

void cSceneManagerIntermediateClient::SetSceneName(UWORD index, const QString &name)
{
    mNames.insert(index, name);
    emit SceneHeaderChanged(index);
}

void cSceneManagerIntermediateClient::SetLastSceneRecalled(UWORD index)
{
    // Written to the surface's value, so it takes precedence over the rack's in
    // GetLastSceneRecalled. Passing NO_SCENE lets the rack's value show through again.
    mSurfaceLastRecalled = index;
    emit LastRecalledSceneNumberChangedSignal(index);
}

void cSceneManagerIntermediateClient::SetAllowedScenes(const QSet<UWORD> &allowed)
{
    // From here on only the set decides, so an empty set allows no scene at all.
    mRestricted = true;
    mAllowed = allowed;
}

void cSceneManagerIntermediateClient::SetCrossFadeTimes(UWORD index, int total, int remaining)
{
    if (index >= NUMBER_OF_SCENES)
        return;
    mCrossFadeLength[index] = UWORD(total);
    mCrossFadeRemaining[index] = remaining;
}

void cSceneManagerIntermediateClient::SetRemoteSceneUpdateState(int state)
{
    mRemoteScope = state;
    // Automatic update is reported when either side has it: local manual with remote automatic
    // still gives true.
    emit AutoUpdateStatusChangedSignal(mLocalScope == SCENE_UPDATE_AUTOMATIC || state == SCENE_UPDATE_AUTOMATIC);
    emit RemoteSceneUpdateStatusChangedSignal();
}

void cSceneManagerIntermediateClient::SetLocalSceneUpdateState(int state)
{
    mLocalScope = state;
    // Read once, so both signals below are worked out from the same remote scope even if the
    // dispatch thread changes it in between.
    const int remote = mRemoteScope;
    emit LocalSceneUpdateStatusChangedSignal();
    emit AutoUpdateStatusChangedSignal(remote == SCENE_UPDATE_AUTOMATIC || state == SCENE_UPDATE_AUTOMATIC);
    emit ManualUpdateStatusChangedSignal(remote == SCENE_UPDATE_MANUAL || state == SCENE_UPDATE_MANUAL);
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool preview)
{
    mPreviewMode = preview;
    emit PreviewModeStatusChangedSignal(preview);
}

void cSceneManagerIntermediateClient::CurrentAndGoSceneSet(const cJTNetMessage &message)
{
    // The message holds four words: current index, current number, go index, go number. The bytes
    // 00 02 00 11 00 03 00 12 (hex) mean index 2 with scene 17 current and index 3 with scene 18
    // next. A shorter message leaves the old positions in place.
    if (message.GetLength() < 8)
    {
        ERR_TRACE("Scene positions of %u bytes ignored", unsigned(message.GetLength()));
        return;
    }
    const UWORD currentIndex = message.GetDataBufferUWORD(0);
    const UWORD goIndex = message.GetDataBufferUWORD(4);
    mCurrentSceneIndex = currentIndex;
    mGoSceneIndex = goIndex;
    // The scene numbers are taken from the message and not from mIndexToNumber, so they do not
    // depend on whether the matching cue list has arrived yet.
    emit SceneIndexesChanged(currentIndex, message.GetDataBufferUWORD(2), goIndex, message.GetDataBufferUWORD(6));
}

// ---------------------------------------------------------------- dispatch thread

void cSceneManagerIntermediateClient::SendCueFileSync()
{
    // Uses the object's own message, so it must run on the dispatch thread, as it does from
    // FoundObject and EntrypointMessage. The message is reused, and the length has to be cleared
    // or an earlier payload could go out with the request.
    mMessage.SetLength(0);
    mMessage.mConnectionId = mIntermediateConnection;
    mMessage.mDestination = mIntermediateHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = SceneManagerIntermediateProtocol::M_GET_CUE_FILES;
    SyscallSendMessage(mMessage);
}

void cSceneManagerIntermediateClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    mIntermediateConnection = connectionId;
    mIntermediateHandle = handle;
    if (handle == INVALID_HANDLE)
    {
        // Asked again from the tick.
        mLookUpRetry.Failed();
        return;
    }
    // Makes up for a P_ASK_FOR_CUE_FILES that came in before the address was known. The mark is
    // not cleared here, so finding the intermediate again asks again.
    if (mCueFileSyncRequested)
        SendCueFileSync();
}

void cSceneManagerIntermediateClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace SMI = SceneManagerIntermediateProtocol;
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    // Guards the fixed-size reads below. A message that is too short is traced and skipped, which
    // leaves the stored state unchanged.
    const auto needs = [&](UWORD bytes) {
        if (length >= bytes)
            return true;
        ERR_TRACE("Scene message %u of %u bytes ignored", unsigned(method), unsigned(length));
        return false;
    };
    // Reads a text from offset up to the first zero byte or the end of the message, so a
    // terminator is not required. With the bytes 00 05 'A' 'c' 't' 00 and offset 2 it gives "Act";
    // an offset at or past the end gives an empty string.
    const auto text = [&](int offset) {
        int end = offset;
        while (end < length && message.GetDataBufferUBYTE(end) != 0)
            ++end;
        return QString::fromLatin1(reinterpret_cast<const char *>(message.GetDataBuffer()) + offset,
                                   std::max(0, end - offset));
    };
    switch (method)
    {
    case SMI::P_SCENE_RECALLED:
        // The scene number fills the first two bytes and the name follows. Only the number is
        // required, so the name may come out empty.
        if (needs(2))
            emit SceneRecalledSignal(text(2), message.GetDataBufferUWORD(0));
        break;
    case SMI::P_POSITIONS: CurrentAndGoSceneSet(message); break;
    case SMI::P_CUE_LIST_SELECTED:
        if (needs(1))
        {
            // Stored directly and not through SetCueListSelected, which would publish the value
            // back over the two-way link.
            mCueListInUse = message.GetDataBufferUBYTE(0) != 0;
            emit SelectedSceneListChanged(mCueListInUse);
        }
        break;
    case SMI::P_ALLOWED_CUE_LIST:
        // The list is accepted only as a whole, so a short message cannot replace just the first
        // entries. CuelistChanged goes out once, after the last entry is stored.
        if (!needs(SMI::CUE_LIST_BYTES))
            break;
        for (int i = 0; i < NUMBER_OF_SCENES; ++i)
            mIndexToNumber[size_t(i)] = message.GetDataBufferUWORD(2 * i);
        emit CuelistChanged();
        break;
    case SMI::P_GO_DONE: emit GoPerformedSignal(); break;
    case SMI::P_SCENE_STORED:
        if (needs(2))
            emit SceneStoring(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_SCENE_COPIED:
        if (needs(2))
            emit SceneCopying(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_SCENE_PASTED:
        if (needs(2))
            emit ScenePasteing(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_NO_FREE_SCENE: emit SceneListFull(); break;
    case SMI::P_UNDO_RECALL_DONE: emit SceneUndo(); break;
    case SMI::P_CUE_FILES_CLEARED: emit ClearCueFileList(); break;
    case SMI::P_CUE_FILE_ADDED: emit AddCueFileName(text(0)); break;
    case SMI::P_CUE_FILE_REMOVED: emit DeleteCueFileName(text(0)); break;
    case SMI::P_LAST_CUE_FILE: emit CueFileNameLoading(text(0)); break;
    case SMI::P_CUE_LIST_DIRTY:
        if (needs(1))
            emit CueFileNowDirty(message.GetDataBufferUBYTE(0) != 0);
        break;
    case SMI::P_CUE_FILE_EVENT: emit CuelistChanged(); break;
    case SMI::P_UPDATE_KEY:
        // Only a non-zero byte counts as a press; a zero byte is ignored.
        if (needs(1) && message.GetDataBufferUBYTE(0) != 0)
            emit SurfaceUpdateSwitchIsPressed();
        break;
    case SMI::P_RECALL_CONFIRM_REQUEST:
        if (needs(2))
            emit SurfaceSceneRecallConfirmationRequest(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_STORE_CONFIRM_REQUEST:
        if (needs(2))
            emit SurfaceSceneStoreAllConfirmationRequest(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_UNDO_STORE_CONFIRM_REQUEST:
        if (needs(2))
            emit SurfaceUndoSceneStoreConfirmationRequest(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_UNDO_RECALL_CONFIRM_REQUEST: emit SurfaceUndoSceneRecallConfirmationRequest(); break;
    case SMI::CLIENT_P_EMBEDDED_RECALL_ACTIVE:
        if (!needs(1))
            break;
        {
            const bool active = message.GetDataBufferUBYTE(0) != 0;
            // Acts on changes only, so a repeated value ends here.
            if (mEmbeddedRecallActive.exchange(active) == active)
                break;
            // The second exchange lets the signal out only if no recall was marked active already.
            // When the embedded recall ends, mRecallActive is left as it is here.
            if (active && !mRecallActive.exchange(true))
                emit SceneRecallActiveUpdated();
        }
        break;
    case SMI::CLIENT_P_RECALL_STARTING:
        if (needs(2))
            StartSceneCrossFade(message.GetDataBufferUWORD(0));
        break;
    case SMI::CLIENT_P_REMOTE_UPDATE_SCOPE:
        if (!needs(1))
            break;
        // The last of the client's links answers first with the rack's
        // current scope: from here on every link of the client is made.
        TRACE("Remote scene-update scope: %d", int(message.GetDataBufferUBYTE(0)));
        SetRemoteSceneUpdateState(message.GetDataBufferUBYTE(0));
        break;
    case SMI::P_ASK_FOR_CUE_FILES:
        // Remembered before the check, so that a request arriving too early is sent later by
        // FoundObject.
        mCueFileSyncRequested = true;
        if (IsIntermediateFound())
            SendCueFileSync();
        break;
    case SMI::P_UNDO_STORE_STARTED:
        if (needs(2))
            emit SceneUndoStoreSignal(message.GetDataBufferUWORD(0));
        break;
    case SMI::P_SCENE_DELETED:
        if (needs(2))
            emit SceneDeleteSignal(message.GetDataBufferUWORD(0));
        break;
    default: cSeekObject::EntrypointMessage(message); break;
    }
}

void cSceneManagerIntermediateClient::ActionTick()
{
    // The name is empty after the constructor that takes only a parent, and such a client never
    // starts a look-up here. Otherwise a new one starts only when none is running and mLookUpRetry
    // says it is due.
    if (!IsIntermediateFound() && !mIntermediateName.empty() && !IsSeeking() && mLookUpRetry.Due())
        SeekObject(mIntermediateName.c_str());
    // Runs on every tick, whether or not the intermediate is known.
    CrossFadeTick();
}
