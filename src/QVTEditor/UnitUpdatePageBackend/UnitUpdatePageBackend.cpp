#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"

#include "Common/Misc/Encryption.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxUpdateQueryController.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"

#include <QHostAddress>
#include <algorithm>

const char *const cUnitUpdatePageBackend::FIRMWARE_COMPONENT_NAME = "VodAzuv Firmware";
const char *const cUnitUpdatePageBackend::MAIN_FIRMWARE_COMPONENT_NAME = "VodAzuv Main Firmware";
const char *const cUnitUpdatePageBackend::DSP_VERSION = "Version 3.4";
const char *const cUnitUpdatePageBackend::ARCHIVE_NAME = "Firmware.tar.xz";
const char *const cUnitUpdatePageBackend::CHECKSUM_NAME = "Firmware.tar.xz.md5";

namespace UnitUpdatePageBackendDetail
{
QString RackFindString() { return QString::fromLatin1(cRemoteConnectionManagerInterface::RACK_FIND_STRING); }
QString CustomName() { return QString::fromLatin1(cRemoteConnectionManagerInterface::CUSTOM_UNIT_NAME); }
QString WithoutMappedPrefix(QString address) { return address.remove(QStringLiteral("::ffff:")); }
} // namespace UnitUpdatePageBackendDetail

cUnitUpdatePageBackend::cUnitUpdatePageBackend(QObject *parent)
    : cUnitUpdatePageBackend(cFileLocations::DeviceFirmwareDirectory() + QLatin1String(ARCHIVE_NAME),
                             cFileLocations::DeviceFirmwareDirectory() + QLatin1String(CHECKSUM_NAME), parent)
{
}

cUnitUpdatePageBackend::cUnitUpdatePageBackend(const QString &archivePath, const QString &checksumPath,
                                               QObject *parent)
    : QObject(parent)
    , mFailureText(tr("Firmware update failed. Your Kalix system needs to be restarted."))
    , mArchivePath(archivePath)
    , mChecksumPath(checksumPath)
    , mFirmwareComponent(new cStageBoxUpdateComponent(QString::fromLatin1(FIRMWARE_COMPONENT_NAME), this))
    , mMainFirmwareComponent(new cStageBoxUpdateComponent(QString::fromLatin1(MAIN_FIRMWARE_COMPONENT_NAME), this))
    , mUnitList(new QQmlObjectListModel<cUnitObject>(this))
{
    using namespace UnitUpdatePageBackendDetail;
    mFirmwareComponent->setUpdateState(cStageBoxUpdateComponent::NotConnected);
    mFirmwareComponent->setNewVersion(firmwareVersion());
    mMainFirmwareComponent->setUpdateState(cStageBoxUpdateComponent::NotConnected);
    mMainFirmwareComponent->setNewVersion(dspVersion());
    mUpdateController = std::make_unique<cEditorStageBoxUpdateQueryController>(mArchivePath, mChecksumPath, this);

    cMultiUnitFinder *finder = gMultiUnitFinder.load();
    if (finder != nullptr)
    {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cUnitUpdatePageBackend::HandleUnitFinderUnitFound);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cUnitUpdatePageBackend::HandleUnitFinderUnitLost);
    }
    sUnit custom;
    custom.mUnitName = CustomName();
    AddUnit(custom, 0);
    connect(mUnitList, &QAbstractItemModel::dataChanged, this, &cUnitUpdatePageBackend::StageBoxListChanged);
    QList<sUnit> found;
    if (finder != nullptr)
        found = finder->GetFoundUnitsOfFindString(RackFindString());
    std::stable_sort(found.begin(), found.end(),
                     [](const sUnit &a, const sUnit &b) { return a.mUnitName < b.mUnitName; });
    for (const sUnit &unit : found)
        if (FindUnit(unit) == nullptr)
            AddUnit(unit, mUnitList->count());
    mLastUnitName = cApplicationSettings::LastConnectedUnit();
    mUnitList->at(0)->SetSelected(true);
    for (cUnitObject *entry : mUnitList->toList())
        if (entry->name() == mLastUnitName)
        {
            entry->SetSelected(true);
            break;
        }
    emit stageBoxNamesChanged();
}

cUnitUpdatePageBackend::~cUnitUpdatePageBackend()
{
    // The worker's thread ends before anything it reports to goes.
    mUpdateController.reset();
    const QList<cUnitObject *> entries = mUnitList->toList();
    for (cUnitObject *entry : entries)
    {
        disconnect(entry, nullptr, this, nullptr);
        mUnitList->remove(entry);
        entry->deleteLater();
    }
}

ULONG cUnitUpdatePageBackend::HashedPassword(const QString &password)
{
    // The touch screen's value of the same text: at most 16 characters,
    // blank-filled, the first 16 bytes of their UTF-8, even where the 16th
    // is half a character. The empty password gives the default value.
    return cPasswordText::PasswordValue(password.left(cEncryption::PASSWORD_LENGTH));
}

QByteArray cUnitUpdatePageBackend::CutUtf8(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = maxBytes;
    // A continuation byte (10xxxxxx) belongs to the character before it.
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

QString cUnitUpdatePageBackend::updateStateString() const { return GetStateAsString(mUpdateState); }
QString cUnitUpdatePageBackend::firmwareVersion() const { return QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT); }
QString cUnitUpdatePageBackend::dspVersion() const { return QString::fromLatin1(DSP_VERSION); }

// ------------------------------------------------------------ the flags

void cUnitUpdatePageBackend::setStageBoxConnected(bool connected)
{
    if (connected == mStageBoxConnected)
        return;
    mStageBoxConnected = connected;
    emit stageBoxConnectedChanged(connected);
}

void cUnitUpdatePageBackend::SetConnecting(bool connecting)
{
    if (connecting == mConnecting)
        return;
    mConnecting = connecting;
    emit connectingToStageBoxChanged(connecting);
}

void cUnitUpdatePageBackend::SetUpdateActive(bool active)
{
    if (active == mUpdateActive)
        return;
    mUpdateActive = active;
    emit updateActiveChanged(active);
}

void cUnitUpdatePageBackend::setReady(bool ready)
{
    if (ready == mReady)
        return;
    mReady = ready;
    emit readyChanged(ready);
}

void cUnitUpdatePageBackend::setCanCancel(bool canCancel)
{
    if (canCancel == mCanCancel)
        return;
    mCanCancel = canCancel;
    emit canCancelChanged(canCancel);
}

void cUnitUpdatePageBackend::setCanUpdate(bool canUpdate)
{
    if (canUpdate == mCanUpdate)
        return;
    mCanUpdate = canUpdate;
    emit canUpdateChanged(canUpdate);
}

void cUnitUpdatePageBackend::setCanManuallyReboot(bool canReboot)
{
    if (canReboot == mCanManuallyReboot)
        return;
    mCanManuallyReboot = canReboot;
    emit canManuallyRebootChanged(canReboot);
}

void cUnitUpdatePageBackend::setStatusText(QString statusText)
{
    if (statusText == mStatusText)
        return;
    mStatusText = statusText;
    emit statusTextChanged(mStatusText);
}

void cUnitUpdatePageBackend::SetUnitFirmwareVersion(QString Version)
{
    mUnitFirmwareVersion = Version;
    emit unitFirmwareVersionChanged();
}

void cUnitUpdatePageBackend::SetUnitDSPVersion(QString Version)
{
    mUnitDSPVersion = Version;
    emit unitDSPVersionChanged();
}

void cUnitUpdatePageBackend::SetBothComponents(int state)
{
    mFirmwareComponent->setUpdateState(cStageBoxUpdateComponent::eUpdateState(state));
    mMainFirmwareComponent->setUpdateState(cStageBoxUpdateComponent::eUpdateState(state));
}

void cUnitUpdatePageBackend::SetBothCurrentVersions(const QString &version)
{
    mFirmwareComponent->setCurrentVersion(version);
    mMainFirmwareComponent->setCurrentVersion(version);
}

// ------------------------------------------------------------ the rack list

cUnitObject *cUnitUpdatePageBackend::AddUnit(const sUnit &unit, int row)
{
    auto *entry = new cUnitObject(unit, this);
    connect(entry, &cUnitObject::selectedChanged, this, &cUnitUpdatePageBackend::SelectedUnitChanged);
    mUnitList->insert(row, entry);
    return entry;
}

cUnitObject *cUnitUpdatePageBackend::FindUnit(const sUnit &unit) const
{
    for (cUnitObject *entry : mUnitList->toList())
        if (entry->GetUnit() == unit)
            return entry;
    return nullptr;
}

template <typename tMatch> cUnitObject *cUnitUpdatePageBackend::FirstRack(tMatch matches) const
{
    const QString rack = UnitUpdatePageBackendDetail::RackFindString();
    for (cUnitObject *entry : mUnitList->toList())
        if (entry->GetUnit().mFindString == rack && !entry->GetUnit().mHostAddress.isNull() && matches(*entry))
            return entry;
    return nullptr;
}

void cUnitUpdatePageBackend::HandleUnitFinderUnitFound(sUnit Unit)
{
    if (Unit.mFindString != UnitUpdatePageBackendDetail::RackFindString() || FindUnit(Unit) != nullptr)
        return;
    const QList<cUnitObject *> &entries = mUnitList->toList();
    int row = entries.size();
    if (entries.size() >= 2)
        for (int i = 1; i < entries.size(); ++i)
            if (Unit.mUnitName < entries.at(i)->name())
            {
                row = i;
                break;
            }
    cUnitObject *entry = AddUnit(Unit, row);
    if (entry->name() == mLastUnitName)
        entry->SetSelected(true);
    emit StageBoxFound(Unit);
}

void cUnitUpdatePageBackend::HandleUnitFinderUnitLost(sUnit Unit)
{
    cUnitObject *entry = FindUnit(Unit);
    if (entry == nullptr)
        return;
    if (entry->selected())
    {
        mUnitList->at(0)->SetSelected(true);
        emit selectedStageBoxIndexChanged(0);
    }
    disconnect(entry, nullptr, this, nullptr);
    mUnitList->remove(entry);
    entry->deleteLater();
    emit StageBoxLost(Unit);
}

void cUnitUpdatePageBackend::SelectedUnitChanged()
{
    auto *chosen = qobject_cast<cUnitObject *>(sender());
    if (chosen == nullptr)
    {
        ERR_TRACE("Unexpected Sender");
        return;
    }
    if (chosen->selected())
    {
        const QList<cUnitObject *> entries = mUnitList->toList();
        const int index = entries.indexOf(chosen);
        if (index >= 0)
            emit selectedStageBoxIndexChanged(index);
        for (cUnitObject *entry : entries)
            if (entry != chosen)
                entry->SetSelected(false);
    }
    emit stageBoxNamesChanged();
}

void cUnitUpdatePageBackend::userChangedSelectedUnit(int Index)
{
    cUnitObject *entry = mUnitList->at(Index);
    if (entry == nullptr)
        return;
    mLastUnitName = entry->name();
    entry->SetSelected(true);
}

// ------------------------------------------------------------ requests

void cUnitUpdatePageBackend::updateRequested(QString UnitName, QString Password)
{
    using namespace UnitUpdatePageBackendDetail;
    SetBothCurrentVersions(tr("Attempting to connect..."));
    mFirmwareMajor = 0;
    mFirmwareMinor = 0;
    SetUpdateActive(true);
    SetConnecting(true);
    mHashedPassword = HashedPassword(Password);
    QString address;
    const QHostAddress typed(UnitName);
    if (!typed.isNull())
    {
        address = UnitName;
        const cUnitObject *named = FirstRack([&](const cUnitObject &entry) {
            return WithoutMappedPrefix(entry.GetUnit().mHostAddress.toString()) == WithoutMappedPrefix(UnitName);
        });
        mHostName = CutUtf8(named != nullptr ? named->name() : QString(), MAX_HOST_NAME_BYTES);
    }
    else
    {
        mHostName = CutUtf8(UnitName, MAX_HOST_NAME_BYTES);
        const QString host = QString::fromUtf8(mHostName);
        const cUnitObject *named = FirstRack([&](const cUnitObject &entry) { return entry.name() == host; });
        if (named != nullptr)
            address = WithoutMappedPrefix(named->GetUnit().mHostAddress.toString());
    }
    emit connectToStageBoxRequest(QString::fromUtf8(mHostName), address, mHashedPassword);
}

void cUnitUpdatePageBackend::startUpdate()
{
    setCanUpdate(false);
    setCanCancel(false);
    setStatusText(tr("Firmware updating, please wait. Do not reboot or power off."));
    mUpdatePhase = 1;
    SetUpdateActive(true);
    emit updateStageBoxRequest();
}

// ------------------------------------------------------------ the worker's reports

void cUnitUpdatePageBackend::HandleStageBoxReadyForUpdate()
{
    setStageBoxConnected(true);
    SetConnecting(false);
    SetBothComponents(cStageBoxUpdateComponent::Ready);
    if (mFirmwareMajor < MINIMUM_MAJOR || (mFirmwareMajor == MINIMUM_MAJOR && mFirmwareMinor < MINIMUM_MINOR))
    {
        emit belowMinimumFirmwareVersionWarning();
        return;
    }
    setReady(true);
    setCanCancel(true);
    setCanUpdate(true);
}

void cUnitUpdatePageBackend::HandleStageBoxNotFound()
{
    setStageBoxConnected(false);
    SetConnecting(false);
    SetUpdateActive(false);
    emit stageBoxNotFound();
}

void cUnitUpdatePageBackend::HandleStageBoxLost()
{
    setStageBoxConnected(false);
    SetBothCurrentVersions(tr("Connection lost..."));
    SetConnecting(false);
    if (mUpdatePhase == 1)
        HandleStageBoxUpdateComplete(false);
}

void cUnitUpdatePageBackend::HandleStageBoxNameChanged(QString StageBoxName)
{
    if (StageBoxName == mTargetName)
        return;
    mTargetName = StageBoxName;
    emit targetVodAzuvStringChanged(mTargetName);
}

void cUnitUpdatePageBackend::HandleStageBoxIPAddressChanged(QString StageBoxIPAddress)
{
    if (StageBoxIPAddress == mTargetAddress)
        return;
    mTargetAddress = UnitUpdatePageBackendDetail::WithoutMappedPrefix(StageBoxIPAddress);
    emit targetVodAzuvIPAddressStringChanged(mTargetAddress);
}

void cUnitUpdatePageBackend::HandleFirmwareVersionChanged(int FirmwareMajor, int FirmwareMinor)
{
    mFirmwareMajor = FirmwareMajor;
    mFirmwareMinor = FirmwareMinor;
}

void cUnitUpdatePageBackend::HandleStageBoxNotReadyForUpdate() {}

void cUnitUpdatePageBackend::ReportFailure(eUpdateStates previous)
{
    if (previous == UPDATE_STATE_REBOOTING)
    {
        emit unitFailedToReboot();
        return;
    }
    SetBothComponents(cStageBoxUpdateComponent::FailedUpdate);
    emit unitFirmwareupdateFailed();
}

void cUnitUpdatePageBackend::SetUnitUpdateState(eUpdateStates State)
{
    if (State == mUpdateState)
        return;
    const eUpdateStates previous = mUpdateState;
    mUpdateState = State;
    using C = cStageBoxUpdateComponent;
    switch (State)
    {
    case UPDATE_STATE_FAILED:
        ReportFailure(previous);
        break;
    case UPDATE_STATE_UPLOADING:
        SetBothComponents(C::Uploading);
        break;
    case UPDATE_STATE_EXTRACTING:
        SetBothComponents(C::Extracting);
        break;
    case UPDATE_STATE_UPDATING:
        mFirmwareComponent->setUpdateState(C::Updating);
        mMainFirmwareComponent->setUpdateState(C::Ready);
        break;
    case UPDATE_STATE_NEEDS_REBOOT:
    case UPDATE_STATE_REBOOTING:
        SetBothComponents(C::UpdatedSuccessfully);
        emit unitWillRebootWarning();
        break;
    case UPDATE_STATE_FINISHED:
        setStatusText(tr("Completed"));
        break;
    case UPDATE_STATE_UPDATING_DSP:
        mFirmwareComponent->setUpdateState(C::UpdatedSuccessfully);
        mMainFirmwareComponent->setUpdateState(C::Updating);
        break;
    case UPDATE_STATE_UPDATED_DSP:
        mMainFirmwareComponent->setUpdateState(C::UpdatedSuccessfully);
        break;
    default:
        break;
    }
    emit updateStateChanged();
}

void cUnitUpdatePageBackend::HandleStageBoxUpdateComplete(bool UpdatedSuccessfully)
{
    SetUpdateActive(false);
    if (UpdatedSuccessfully)
    {
        mUpdatePhase = 2;
        emit updateSuccess();
        Reset();
        return;
    }
    setStatusText(mFailureText);
    if (mUpdateState == UPDATE_STATE_FAILED)
        return;
    const eUpdateStates previous = mUpdateState;
    mUpdateState = UPDATE_STATE_FAILED;
    ReportFailure(previous);
    emit updateStateChanged();
}

void cUnitUpdatePageBackend::Reset()
{
    setReady(false);
    setCanUpdate(false);
    setCanCancel(false);
    setCanManuallyReboot(false);
    emit resetStageBoxQueryRequest();
    setStageBoxConnected(false);
    SetConnecting(false);
    SetUpdateActive(false);
    SetBothComponents(cStageBoxUpdateComponent::NotConnected);
    SetBothCurrentVersions(QString());
    mFirmwareMajor = 0;
    mFirmwareMinor = 0;
    mHashedPassword = 0;
    mUnitFirmwareVersion.clear();
    mUnitDSPVersion.clear();
}
