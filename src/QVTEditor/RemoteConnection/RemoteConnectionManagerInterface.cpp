/*
 * Stands between the connection screen and the connection manager: it keeps the list of units and
 * users, the progress and the connection state as properties, and passes the user's choices on.
 * Units come from the multi-unit finder and are kept sorted behind a fixed entry for a typed
 * address. connectToUnit turns the selected entry into an attempt, and the manager's signals then
 * bring back requests, progress and results. The manager may be missing, so the calls to it are
 * guarded by null checks. Setters store a value before they announce it, so a listener reads the
 * new one.
 */
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"

#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

const char *const cRemoteConnectionManagerInterface::RACK_FIND_STRING = UnitFindProtocol::RACK_FIND_STRING;
const char *const cRemoteConnectionManagerInterface::SURFACE_FIND_STRING = UnitFindProtocol::SURFACE_FIND_STRING;
const char *const cRemoteConnectionManagerInterface::CUSTOM_UNIT_NAME = "Custom";

namespace RemoteConnectionManagerInterfaceDetail
{
// The list takes racks and surfaces; a unit found under another find string is left out.
bool Listed(const QString &findString)
{
    return findString == QLatin1String(cRemoteConnectionManagerInterface::RACK_FIND_STRING) ||
           findString == QLatin1String(cRemoteConnectionManagerInterface::SURFACE_FIND_STRING);
}

// Address, name and find string must all agree, so a unit that comes back at another address
// counts as a different entry.
bool SameUnit(const sUnit &a, const sUnit &b)
{
    return a.mHostAddress == b.mHostAddress && a.mUnitName == b.mUnitName && a.mFindString == b.mFindString;
}
} // namespace RemoteConnectionManagerInterfaceDetail

using namespace RemoteConnectionManagerInterfaceDetail;

// Wraps one user record in a QObject, which is what the list model holds.
cUserProfileLoginInfoQObject::cUserProfileLoginInfoQObject(QObject *parent, const cUserProfileLoginInfo &info)
    : QObject(parent)
    , mInfo(info)
{
}

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(QObject *parent,
                                                                     cRemoteConnectionManager *manager)
    : QObject(parent)
    , mManager(manager)
{
    // Without a manager from the caller the application's is used. The cast gives null for an
    // object of another type, and the interface then works without a manager.
    if (mManager == nullptr)
        if (cApplication *application = cApplication::Instance())
            mManager = qobject_cast<cRemoteConnectionManager *>(application->remoteConnectionManager());

    mUnitNames = new QQmlObjectListModel<cQmlUnit>(this);
    // The entry for a typed address must be appended first and stay in row 0: FindEntry and
    // UnitFound begin at row 1, and connectToUnit knows it by its position.
    sUnit custom;
    custom.mUnitName = QLatin1String(CUSTOM_UNIT_NAME);
    mUnitNames->append(new cQmlUnit(custom, this));

    QList<sUnit> found;
    if (cMultiUnitFinder *finder = gMultiUnitFinder.load())
    {
        found = finder->GetFoundUnitsOfFindString(QLatin1String(RACK_FIND_STRING));
        found += finder->GetFoundUnitsOfFindString(QLatin1String(SURFACE_FIND_STRING));
    }
    // The sort is stable, so where a rack and a surface share a name the rack, which was fetched
    // first, stays in front.
    std::stable_sort(found.begin(), found.end(),
                     [](const sUnit &a, const sUnit &b) { return a.mUnitName < b.mUnitName; });
    for (const sUnit &unit : found)
        mUnitNames->append(new cQmlUnit(unit, this));

    mLastConnectedUnit = cApplicationSettings::LastConnectedUnit();
    // Row 0 is the fallback when the last unit is not in the list. If that unit appears later,
    // UnitFound selects it.
    mUnitNames->at(0)->SetSelected(true);
    for (cQmlUnit *entry : mUnitNames->toList())
        if (entry->name() == mLastConnectedUnit)
        {
            entry->SetSelected(true);
            break;
        }

    mActiveUserList = new QQmlObjectListModel<cUserProfileLoginInfoQObject>(this);
    if (cMultiUnitFinder *finder = gMultiUnitFinder.load())
    {
        // A unit that is already listed may be reported again without harm, since UnitFound looks
        // for it first.
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cRemoteConnectionManagerInterface::UnitFound);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cRemoteConnectionManagerInterface::UnitLost);
    }
    ConnectManager();
    ActiveUsersUpdated();
    if (mManager != nullptr)
    {
        // The signals tell of changes from here on, so the present state is read once. The cast
        // requires both state enumerations to use the same numbers.
        mConnectionState = eConnectionState(mManager->GetConnectionState());
        mCurrentUnitName = mManager->GetUnitName();
    }
}

cRemoteConnectionManagerInterface::~cRemoteConnectionManagerInterface() = default;

// Without a manager nothing is connected, and the interface stays as it was set up.
void cRemoteConnectionManagerInterface::ConnectManager()
{
    using M = cRemoteConnectionManager;
    using I = cRemoteConnectionManagerInterface;
    if (mManager == nullptr)
    {
        ERR_TRACE("No remote connection manager for the connection screen");
        return;
    }
    M *m = mManager;
    connect(m, &M::RequestingPermissionToReconfigureSignal, this, &I::reconfigureRequested);
    connect(m, &M::UserSelectionRequested, this, &I::userSelectionRequired);
    connect(m, &M::PasswordRequested, this, &I::passwordRequired);
    connect(m, &M::UnitNameChanged, this, &I::nameChangedSlot);
    connect(m, &M::ConnectedStateEnteredSignal, this, &I::connectedSlot);
    connect(m, &M::ConnectionAttemptFailedSignal, this, &I::connectionAttemptFailed);
    connect(m, &M::ParameterLinksMade, this, &I::ParameterLinksMade);
    connect(m, &M::NumberOfScenesRemaingToSyncSignal, this, &I::NumberOfScenesRemaingToSync);
    // Losing contact and an orderly disconnection are the same to the screen, so both signals of a
    // unit lead to one.
    connect(m, &M::StageBoxLostCommsSignal, this, &I::stageBoxConnectionLost);
    connect(m, &M::StageBoxDisconnected, this, &I::stageBoxConnectionLost);
    connect(m, &M::SurfaceLostCommsSignal, this, &I::surfaceConnectionLost);
    connect(m, &M::SurfaceDisconnected, this, &I::surfaceConnectionLost);
    connect(m, &M::SurfaceLowTTLWarning, this, &I::SurfaceLowTTLWarning);
    connect(m, &M::StageBoxLowTTLWarning, this, &I::StageBoxLowTTLWarning);
    connect(m, &M::UnconnectedStateEnteredSignal, this, &I::disconnectedSlot);
    connect(m, &M::ActiveUsersUpdated, this, &I::ActiveUsersUpdated);
    connect(m, &M::ConnectionFailureReasonChanged, this, &I::UpdateConnectionFailureReason);
}

// ------------------------------------------------------------ unit list

cQmlUnit *cRemoteConnectionManagerInterface::FindEntry(const sUnit &unit) const
{
    const QList<cQmlUnit *> &entries = mUnitNames->toList();
    // Row 0 is passed over: it stands for a typed address and must never be found, or UnitLost
    // could remove it.
    for (int i = 1; i < entries.size(); ++i)
        if (SameUnit(entries.at(i)->GetUnit(), unit))
            return entries.at(i);
    return nullptr;
}

void cRemoteConnectionManagerInterface::UnitFound(sUnit Unit)
{
    if (!Listed(Unit.mFindString) || FindEntry(Unit) != nullptr)
        return;
    auto *entry = new cQmlUnit(Unit, this);
    const QList<cQmlUnit *> &entries = mUnitNames->toList();
    // The new entry goes before the first greater name, or to the end if there is none. With rows
    // Custom, A, C, a unit B stops at C and gets row 2. Equal names are not greater, so a newcomer
    // follows those already there.
    int row = entries.size();
    for (int i = 1; i < entries.size(); ++i)
        if (Unit.mUnitName < entries.at(i)->name())
        {
            row = i;
            break;
        }
    mUnitNames->insert(row, entry);
    if (entry->name() == mLastConnectedUnit)
        entry->SetSelected(true);
}

void cRemoteConnectionManagerInterface::UnitLost(sUnit Unit)
{
    cQmlUnit *entry = FindEntry(Unit);
    if (entry == nullptr)
        return;
    // Taken out of the list before it is freed. Deleting later lets handlers still at work with
    // the entry finish first.
    mUnitNames->remove(entry);
    entry->deleteLater();
}

void cRemoteConnectionManagerInterface::SelectedUnitChanged()
{
    // The entry that changed is known only as the sender of the signal, so a direct call from
    // elsewhere does nothing but leave a trace.
    auto *sender = qobject_cast<cQmlUnit *>(QObject::sender());
    if (sender == nullptr)
    {
        ERR_TRACE("Unexpected sender");
        return;
    }
    // Holds for the first branch, where the sender itself is selected. Clearing the others may
    // bring this slot back for each of them; the nested call still finds the sender selected and
    // gives the same answer.
    bool anySelected = true;
    if (sender->selected())
    {
        for (cQmlUnit *entry : mUnitNames->toList())
            if (entry != sender)
                entry->SetSelected(false);
    }
    else
    {
        const QList<cQmlUnit *> &entries = mUnitNames->toList();
        anySelected = std::any_of(entries.begin(), entries.end(), [](cQmlUnit *entry) { return entry->selected(); });
    }
    SetAnySelected(anySelected);
}

// ------------------------------------------------------------ starting and ending

void cRemoteConnectionManagerInterface::connectToUnit(bool LocalIsMaster, QString CustomIpAddress)
{
    // Kept beyond this call: selectActiveUser uses it to decide which users may be chosen.
    mConnectingAsMaster = LocalIsMaster;
    emit connectingAsMasterChanged();
    SetProgressIfChanged(0.0f);
    const QList<cQmlUnit *> &entries = mUnitNames->toList();
    // The first selected entry counts. With none selected the call ends here, after the progress
    // has been reset.
    const auto selected = std::find_if(entries.begin(), entries.end(), [](cQmlUnit *e) { return e->selected(); });
    if (selected == entries.end())
        return;
    // A link the last connection lost while short of time never reports
    // its time back: the new attempt's links start with time to spare.
    SetSurfaceTTLLow(false);
    SetStageBoxTTLLow(false);
    const bool custom = selected == entries.begin();
    if (custom)
        SetCurrentUnitNameAndIpAddress(QLatin1String(CUSTOM_UNIT_NAME), CustomIpAddress);
    else
        SetCurrentUnitNameAndIpAddress((*selected)->name(), (*selected)->ipAddress());
    if (mManager != nullptr)
    {
        // The type of a typed address is not known, so the manager has to probe it. A listed unit
        // says itself whether it is a rack.
        const int type = custom ? cRemoteConnectionManager::CONNECTION_TYPE_UNKNOWN
                         : (*selected)->vodazuv() ? cRemoteConnectionManager::CONNECTION_TYPE_STAGEBOX_ONLY
                                                  : cRemoteConnectionManager::CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
        // A refused attempt leaves the page where the manager stands, not on
        // an attempt that never began.
        if (!mManager->ConnectToUnit(mCurrentUnitName, mCurrentUnitIpAddress, LocalIsMaster, type))
            setConnectionState(eConnectionState(mManager->GetConnectionState()));
    }
    // Stored when the attempt is asked for, not when it succeeds. A typed address is stored under
    // the name of row 0, so the next start selects that row; the address itself is not kept here.
    QSettings().setValue(SETTINGS_LAST_CONNECTED_UNIT, mCurrentUnitName);
    mLastConnectedUnit = mCurrentUnitName;
}

void cRemoteConnectionManagerInterface::cancelConnection()
{
    SetCurrentUnitNameAndIpAddress(QString(), QString());
    if (mManager != nullptr)
        QMetaObject::invokeMethod(mManager, &cRemoteConnectionManager::UserCancelledConnectionAttemptSignal,
                                  Qt::QueuedConnection);
}

// The name hides QObject::disconnect inside this class; code here that wants to cut a signal must
// write the qualified name.
void cRemoteConnectionManagerInterface::disconnect()
{
    SetCurrentUnitNameAndIpAddress(QString(), QString());
    if (mManager != nullptr)
        emit mManager->UserDisconnectedSignal();
}

// The answer to reconfigureRequested; permissionRefused is the other one.
void cRemoteConnectionManagerInterface::permissionGranted()
{
    if (mManager != nullptr)
        emit mManager->PermissionGranted();
}

void cRemoteConnectionManagerInterface::permissionRefused()
{
    if (mManager != nullptr)
        emit mManager->PermissionRefused();
}

void cRemoteConnectionManagerInterface::surfaceDisconnected()
{
    if (mManager == nullptr)
        return;
    // The surface is gone while the rack may stay. The manager is told first, then the links held
    // back for the surface are restored.
    mManager->EstablishedSurfaceDisconnected();
    // Waits for an idle system builder itself.
    mManager->ReEnableSurpressedSurfaceLinks();
    // The rack becomes the current unit if its discovery object exists; otherwise name and address
    // are left blank.
    QString name;
    QString address;
    if (cStageBoxDiscoveryObject *rack = mManager->GetStageBoxDiscoveryObject())
    {
        name = QString::fromStdString(rack->GetUnitName());
        address = QString::fromStdString(rack->GetNetworkSettings().mIPAddress);
    }
    SetCurrentUnitNameAndIpAddress(name, address);
}

// ------------------------------------------------------------ users

void cRemoteConnectionManagerInterface::ActiveUsersUpdated()
{
    // The entries are the interface's children, which the list does not
    // free: each rebuild would otherwise keep the users of every earlier one.
    const QList<cUserProfileLoginInfoQObject *> previous = mActiveUserList->toList();
    mActiveUserList->clear();
    qDeleteAll(previous);
    mActiveUsers = mManager != nullptr ? mManager->GetActiveUsers() : QList<cUserProfileLoginInfo>();
    // Both lists are filled in the same order, so a row on the screen is also the index into
    // mActiveUsers.
    for (const cUserProfileLoginInfo &user : mActiveUsers)
        mActiveUserList->append(new cUserProfileLoginInfoQObject(this, user));
    emit activeUserListChanged();
}

void cRemoteConnectionManagerInterface::selectActiveUser(int ActiveUserIndex)
{
    if (ActiveUserIndex < 0 || mManager == nullptr || ActiveUserIndex >= mActiveUsers.size())
        return;
    // The row is not the user's number: row 0 may well be user 5, and it is mUserIndex that the
    // manager is given.
    const cUserProfileLoginInfo &user = mActiveUsers.at(ActiveUserIndex);
    // As master the editor pushes its settings to the unit, so a user without that permission
    // cannot be chosen, and the manager is not told.
    if (mConnectingAsMaster && !user.mHasPushPermission)
        return;
    mManager->SetSelectedUser(user.mUserIndex);
}

// A rejected password returns false before UserLoginResult is called, so the login is not brought
// to an end and another password can be entered.
bool cRemoteConnectionManagerInterface::passwordEntered(QString Password)
{
    if (mManager == nullptr)
        return false;
    if (mManager->GetUserLoginManager() != nullptr && !mManager->CheckPassword(Password))
        return false;
    // The login manager is deleted under the dispatch lock.
    mManager->UserLoginResult(true);
    return true;
}

// ------------------------------------------------------------ progress and state

void cRemoteConnectionManagerInterface::SetProgressIfChanged(float level)
{
    // Repeated reports of the same level do not make the screen draw again.
    if (level == mProgressBarLevel)
        return;
    mProgressBarLevel = level;
    emit progressBarLevelChanged();
}

void cRemoteConnectionManagerInterface::SetProgressBarLevel(float level)
{
    SetProgressIfChanged(level);
}

void cRemoteConnectionManagerInterface::NumberOfScenesRemaingToSync(int NumberOfScenesRemaining)
{
    // Scenes fill the first 0.3 of the bar, counted against 1000: with 250 remaining, (1 - 0.25) *
    // 0.3 gives 0.225, and with none remaining 0.3.
    SetProgressIfChanged((1.0f - float(NumberOfScenesRemaining) / 1000.0f) * 0.3f);
}

void cRemoteConnectionManagerInterface::ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested)
{
    // Nothing to make is all made.
    const float ratio = NumberOfLinksRequested > 0
                            ? std::min(1.0f, float(NumberOfLinksMade) / float(NumberOfLinksRequested))
                            : 1.0f;
    // Links fill the rest, from 0.3 to 1: 50 of 200 give 0.25 * 0.7 + 0.3 = 0.475. The ratio is
    // capped at 1, so more links than requested do not run past the end.
    SetProgressIfChanged(ratio * 0.7f + 0.3f);
}

void cRemoteConnectionManagerInterface::SetCurrentUnitNameAndIpAddress(const QString &name, const QString &address)
{
    // Both fields are set before either signal, so a listener that reads the two together never
    // sees the name of one unit with the address of another. Unlike the setters below, this one
    // signals even when nothing has changed.
    mCurrentUnitName = name;
    mCurrentUnitIpAddress = address;
    emit currentUnitNameChanged();
    emit currentUnitIpAddressChanged();
}

void cRemoteConnectionManagerInterface::SetAnySelected(bool anySelected)
{
    // An unchanged value raises no signal, which keeps nested calls of SelectedUnitChanged from
    // repeating it.
    if (anySelected == mAnySelected)
        return;
    mAnySelected = anySelected;
    emit anySelectedChanged();
}

void cRemoteConnectionManagerInterface::SetSurfaceTTLLow(bool low)
{
    if (low == mSurfaceTTLLow)
        return;
    mSurfaceTTLLow = low;
    emit surfaceTTLLowChanged();
}

void cRemoteConnectionManagerInterface::SetStageBoxTTLLow(bool low)
{
    if (low == mStageBoxTTLLow)
        return;
    mStageBoxTTLLow = low;
    emit stageBoxTTLLowChanged();
}

void cRemoteConnectionManagerInterface::SurfaceLowTTLWarning(bool Low)
{
    // The property signals a change alone, while the warning is passed on with each report, also
    // the one that withdraws it; the property tells which of the two it was.
    SetSurfaceTTLLow(Low);
    emit surfaceLowTTLWarning();
}

void cRemoteConnectionManagerInterface::StageBoxLowTTLWarning(bool Low)
{
    SetStageBoxTTLLow(Low);
    emit stageBoxLowTTLWarning();
}

void cRemoteConnectionManagerInterface::setConnectionState(eConnectionState connectionState)
{
    // A repeated state is not announced, so listeners see real transitions.
    if (connectionState == mConnectionState)
        return;
    mConnectionState = connectionState;
    emit connectionStateChanged(connectionState);
}

void cRemoteConnectionManagerInterface::connectedSlot()
{
    // The state is set before the signal, so a handler of connected() already reads Connected. The
    // signal is sent even if the state was there before.
    setConnectionState(Connected);
    emit connected();
}

void cRemoteConnectionManagerInterface::disconnectedSlot()
{
    setConnectionState(Disconnected);
    emit disconnected();
}

void cRemoteConnectionManagerInterface::nameChangedSlot(QString UnitName)
{
    // The name alone changes, as after a rename of the unit; its address stays.
    mCurrentUnitName = UnitName;
    emit currentUnitNameChanged();
}

void cRemoteConnectionManagerInterface::UpdateConnectionFailureReason(QString Reason)
{
    // An empty reason clears the text of an earlier failure.
    mConnectionFailureReason = Reason;
    emit connectionFailureReasonChanged();
}

// ------------------------------------------------------------ utilities

bool cRemoteConnectionManagerInterface::isIPAddressValid(QString IPAddress) const
{
    // Checks the form alone: four groups of one to three digits with dots between them, and
    // nothing before or after. The range of a group is not tested. The expression is static, so it
    // is built once.
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}")));
    return address.match(IPAddress).hasMatch();
}

QString cRemoteConnectionManagerInterface::padTo2(int Value) const
{
    // Two is the least width, not the greatest: 7 gives 07, while 123 stays 123.
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}
