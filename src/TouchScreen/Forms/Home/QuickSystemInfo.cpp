/*
 * Feeds the QML system information panel, which reaches this widget through the context property
 * "_parent". The constructor builds the rack and surface nodes, copies the current scene and show
 * names, connects the managers' signals and only then loads the QML. After that each handler
 * stores the new value and emits a change signal, mostly when the value differs. The status of the
 * two nodes also flows outward, to the shared notification state, and the remote connection
 * decides which of them count as offline.
 */
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"

#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Forms/Home/HomeManagers.h"
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"

#include <QQmlContext>
#include <QUrl>

const char *const cQuickSystemInfo::QML_SOURCE = "qrc:/Home/SystemInfoPanel.qml";

namespace QuickSystemInfoDetail
{
cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}

cSceneManagerIntermediateClient *SceneClient()
{
    return HomeManagers::Scenes();
}

// An empty name stands for a missing scene client, so callers need no test of their own.
QString SceneName(UWORD index)
{
    cSceneManagerIntermediateClient *client = SceneClient();
    return client != nullptr ? client->GetSceneName(index) : QString();
}
} // namespace QuickSystemInfoDetail

cQuickSystemInfo::cQuickSystemInfo(QWidget *parent) : cQQuickWidgetWithOwnContext(parent)
{
    using namespace QuickSystemInfoDetail;
    setObjectName(QStringLiteral("QuickSystemInfo"));
    // The size is taken from the parent once, here; a later resize of the parent is not followed.
    if (parent != nullptr)
        setFixedSize(parent->size());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    // The types must be registered before setSource loads the QML that uses them.
    RegisterSystemTreeQmlTypes();
    mModel = new SystemNodeList(this);
    mSystemTree = BuildSystemTree(this);
    mModel->append(mSystemTree.mRack);
    mModel->append(mSystemTree.mSurface);
    // The names are read directly because the signals connected below bring only later changes.
    // Without a client they stay empty.
    if (cSceneManagerIntermediateClient *scenes = SceneClient())
    {
        mPowerUpSceneIndex = scenes->PowerUpSceneIndex();
        mPowerUpSceneName = scenes->GetSceneName(mPowerUpSceneIndex);
        mLastScene = scenes->GetSceneName(scenes->GetLastSceneRecalled());
    }
    if (cShowManagerClient *shows = Holder() != nullptr ? Holder()->GetShowManagerClient() : nullptr)
        mLastShow = shows->GetLastRecalledShow();
    ConnectSources();
    HideIfOffline();
    // Set before the source is loaded, since the QML's bindings look up "_parent" while the panel
    // is created.
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::transparent);
    setSource(QUrl(QString::fromLatin1(QML_SOURCE)));
}

cQuickSystemInfo::~cQuickSystemInfo()
{
    // The panel is unloaded first; with the property cleared before that, live bindings would be
    // evaluated against a null "_parent".
    setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    // The nodes go with this widget; the model only listed them.
    mModel->clear();
}

// Connects each manager that exists; a missing one leaves its values as they are. Without a holder
// it returns at once, so the nodes' status changes and the remote connection are not followed
// either. Queued handlers run later from this widget's event loop, not inside the manager's emit.
void cQuickSystemInfo::ConnectSources()
{
    using namespace QuickSystemInfoDetail;
    cUIManagerHolder *holder = Holder();
    if (holder == nullptr)
        return;
    if (cUIRoleManager *roles = holder->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cQuickSystemInfo::currentRoleChanged,
                Qt::QueuedConnection);
        // A new role ID can change both the name and whether a role is set at all, so both signals
        // go out; a changed profile above affects only the name.
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this,
                [this] {
                    emit currentRoleChanged();
                    emit userRoleSetChanged();
                },
                Qt::QueuedConnection);
    }
    if (cUIUserProfileManager *users = holder->GetUserProfileManager())
    {
        // A switch of user and an edit of a profile share one signal, as currentUser() reads the
        // name afresh each time.
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cQuickSystemInfo::currentUserChanged,
                Qt::QueuedConnection);
        connect(users, &cUIUserProfileManager::UserProfileChanged, this, &cQuickSystemInfo::currentUserChanged,
                Qt::QueuedConnection);
    }
    if (cShowManagerClient *shows = holder->GetShowManagerClient())
        connect(shows, &cShowManagerClient::ShowRecalled, this, &cQuickSystemInfo::ShowRecalled,
                Qt::QueuedConnection);
    if (cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient())
    {
        connect(scenes, &cSceneManagerIntermediateClient::LastRecalledSceneNumberChangedSignal, this,
                &cQuickSystemInfo::LastRecalledSceneNumberChanged, Qt::QueuedConnection);
        connect(scenes, &cSceneManagerIntermediateClient::PowerUpSceneChangedSignal, this,
                &cQuickSystemInfo::PowerUpSceneIndexChanged, Qt::QueuedConnection);
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cQuickSystemInfo::SceneHeaderChanged, Qt::QueuedConnection);
    }
    connect(mSystemTree.mRack, &cSystemNode::combinedStatusChanged, this, &cQuickSystemInfo::StatusChanged);
    connect(mSystemTree.mSurface, &cSystemNode::combinedStatusChanged, this, &cQuickSystemInfo::StatusChanged);
    connect(holder, &cUIManagerHolder::TimeSignal, this, &cQuickSystemInfo::UpdateTime);
    // The remote connection lives above the touch screen: it is followed
    // through its state, which also says when a change begins.
    if (cRemoteConnectionState *state = cUIManagerHolder::GetRemoteConnectionState())
    {
        state->FollowConnectionState(this, [this] { HideIfOffline(); }, Qt::QueuedConnection);
        ClearUnitMessagesOnRemoteChanges(mSystemTree, state);
    }
}

// Drops the label and keeps the rest, so a text such as "X Build. 7" is shown as "X 7".
QString cQuickSystemInfo::firmwareVersion() const
{
    return QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT).remove(QStringLiteral("Build. "));
}

QString cQuickSystemInfo::currentUser() const
{
    cUIUserProfileManager *users = HomeManagers::Users();
    return users != nullptr ? users->GetCurrentUserProfile().GetName() : QString();
}

bool cQuickSystemInfo::userRoleSet() const
{
    cUIManagerHolder *holder = QuickSystemInfoDetail::Holder();
    cUIRoleManager *roles = holder != nullptr ? holder->GetUIRoleManager() : nullptr;
    return roles != nullptr && roles->GetCurrentRoleID() != sRoleProfile::NO_ROLE;
}

// Falls back in two steps: no role manager gives an empty text, and a role without a name is shown
// by its ID, such as "Role 3".
QString cQuickSystemInfo::currentRole() const
{
    cUIManagerHolder *holder = QuickSystemInfoDetail::Holder();
    cUIRoleManager *roles = holder != nullptr ? holder->GetUIRoleManager() : nullptr;
    if (roles == nullptr)
        return QString();
    const QString name = QString::fromUtf8(roles->GetCurrentRoleProfile().GetRoleName());
    return name.isEmpty() ? tr("Role %1").arg(roles->GetCurrentRoleID()) : name;
}

void cQuickSystemInfo::NotificationReported(eEventLogSources source, const QString &text, eScreenState state)
{
    PostUnitNotification(mSystemTree, source, text, state);
}

void cQuickSystemInfo::ErrorReported(eEventLogSources source)
{
    PostUnitError(mSystemTree, source);
}

void cQuickSystemInfo::ClearErrorNotifications()
{
    ClearUnitErrors(mSystemTree);
}

void cQuickSystemInfo::ShowProblemDeviceStatusPanel()
{
    cSystemNode::FocusWorstChild(mModel);
}

// The signal goes out only for a different name, so repeated scene reports do not make the panel
// update.
void cQuickSystemInfo::SetPowerUpSceneName(const QString &name)
{
    if (name == mPowerUpSceneName)
        return;
    mPowerUpSceneName = name;
    emit powerUpSceneNameChanged();
}

void cQuickSystemInfo::SetLastSceneRecalledName(const QString &name)
{
    if (name == mLastScene)
        return;
    mLastScene = name;
    emit lastSceneChanged();
}

// A click on a status asks for the screen that the status carries; a null status is ignored.
void cQuickSystemInfo::statusClicked(cStatus *Status)
{
    if (Status != nullptr)
        emit NotificationClicked(Status->GetDesiredScreenState());
}

void cQuickSystemInfo::StatusChanged()
{
    const cStatus::eDeviceStatus rack = mSystemTree.mRack->combinedStatus();
    const cStatus::eDeviceStatus surface = mSystemTree.mSurface->combinedStatus();
    // The larger enum value is taken as the worse status, so this comparison depends on the order
    // of eDeviceStatus.
    const cStatus::eDeviceStatus worst = rack > surface ? rack : surface;
    cNotificationWidgetState *state = HomeManagers::Notifications();
    if (state == nullptr)
        return;
    // Only an error or an information status is passed on, and one of the two at most. Any other
    // result reports nothing and does not withdraw what was reported before.
    if (worst == cStatus::DEVICE_ERROR)
        state->ErrorReported();
    else if (worst == cStatus::DEVICE_INFORMATION)
        state->NotificationReported();
}

void cQuickSystemInfo::UpdateTime(QString Time)
{
    // While the panel is hidden the time is left alone, which saves updates nobody sees; the first
    // tick after it is shown brings it up to date.
    if (!mShown || Time == mSystemTime)
        return;
    mSystemTime = Time;
    emit systemTimeChanged();
}

// Sets both nodes from the current connection, in the constructor and after connection changes.
// Without a connection both are offline, and a missing state object counts as no connection.
void cQuickSystemInfo::HideIfOffline()
{
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    const cRemoteConnectionState *state = cUIManagerHolder::GetRemoteConnectionState();
    const bool connected = state != nullptr && state->IsConnectedToRack();
    // The surface target is a callable that may be unset; unset or returning false, it means a
    // rack without a surface. Connected to such a rack, the rack node is online and the surface
    // node offline.
    const bool rackAlone = !(remote.mSurfaceTarget && remote.mSurfaceTarget());
    mSystemTree.mRack->SetEditorOffline(!connected);
    mSystemTree.mSurface->SetEditorOffline(!connected || rackAlone);
}

void cQuickSystemInfo::PowerUpSceneIndexChanged(UWORD Index)
{
    // The index is stored first because SceneHeaderChanged compares against it to recognise a
    // renamed power-up scene.
    mPowerUpSceneIndex = Index;
    SetPowerUpSceneName(QuickSystemInfoDetail::SceneName(Index));
    // The signal carries the number counted from 1, so index 4 is sent as 5. It goes out even if
    // the name is the same.
    emit powerUpSceneNumberChanged(Index + 1);
}

// One scene can be both the power-up scene and the last recalled one, so the two tests are
// independent and both names may change.
void cQuickSystemInfo::SceneHeaderChanged(UWORD Index)
{
    cSceneManagerIntermediateClient *scenes = QuickSystemInfoDetail::SceneClient();
    if (scenes == nullptr)
        return;
    if (Index == mPowerUpSceneIndex)
        SetPowerUpSceneName(scenes->GetSceneName(Index));
    if (Index == scenes->GetLastSceneRecalled())
        SetLastSceneRecalledName(scenes->GetSceneName(Index));
}

void cQuickSystemInfo::LastRecalledSceneNumberChanged(UWORD Index)
{
    // The name is looked up from the index; the setter stays silent if it matches the one already
    // held.
    SetLastSceneRecalledName(QuickSystemInfoDetail::SceneName(Index));
}

void cQuickSystemInfo::ShowRecalled(const QString &name)
{
    if (name == mLastShow)
        return;
    mLastShow = name;
    emit lastShowChanged(mLastShow);
}

void cQuickSystemInfo::showEvent(QShowEvent *event)
{
    cQQuickWidgetWithOwnContext::showEvent(event);
    // mShown turns repeated show events into a single visibleChanged, and it also lets UpdateTime
    // through.
    if (mShown)
        return;
    mShown = true;
    emit visibleChanged(true);
}

void cQuickSystemInfo::hideEvent(QHideEvent *event)
{
    cQQuickWidgetWithOwnContext::hideEvent(event);
    // A hide event without a show before it is passed to the base class but sends no signal.
    if (!mShown)
        return;
    mShown = false;
    emit visibleChanged(false);
}
