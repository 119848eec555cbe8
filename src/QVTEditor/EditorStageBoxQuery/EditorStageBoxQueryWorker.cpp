#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxQueryWorker.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "QVTEditor/EditorStageBoxQuery/StageBoxUpdaterConnectionCheck.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"
#include "Updater/Common/StageBoxHttpControlClient.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QHostAddress>
#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

namespace EditorStageBoxQueryWorkerDetail
{
// The address in its IPv4 form, as text (no "::ffff:").
QString IPv4Text(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}
} // namespace EditorStageBoxQueryWorkerDetail

cEditorStageBoxQueryWorker::cEditorStageBoxQueryWorker(const QString &archivePath, const QString &checksumPath,
                                                       cUnitUpdatePageBackend *backend)
    : mArchivePath(archivePath)
    , mChecksumPath(checksumPath)
    , mBackend(backend)
{
    qRegisterMetaType<eUpdateStates>("eUpdateStates");
    qRegisterMetaType<sUnit>("sUnit");
    qRegisterMetaType<ULONG>("ULONG");
    // Connected here, on the back end's thread, so that a request the page
    // makes before this thread has started waits in its queue instead of
    // going nowhere; the thread's start runs before its queue.
    if (mBackend)
        ConnectBackend();
}

cEditorStageBoxQueryWorker::~cEditorStageBoxQueryWorker() { CleanUpOnThread(); }

void cEditorStageBoxQueryWorker::InitOnThread()
{
    if (!mBackend)
        return;
    Initialisation();
}

void cEditorStageBoxQueryWorker::ConnectBackend()
{
    cUnitUpdatePageBackend *b = mBackend;
    const Qt::ConnectionType q = Qt::QueuedConnection;
    connect(this, &cEditorStageBoxQueryWorker::StageBoxReady, b, &cUnitUpdatePageBackend::HandleStageBoxReadyForUpdate,
            q);
    connect(this, &cEditorStageBoxQueryWorker::StageBoxNotFound, b, &cUnitUpdatePageBackend::HandleStageBoxNotFound, q);
    connect(this, &cEditorStageBoxQueryWorker::UpdateState, b, &cUnitUpdatePageBackend::SetUnitUpdateState, q);
    connect(this, &cEditorStageBoxQueryWorker::FirmwareVersionString, b->GetFirmwareComponent(),
            &cStageBoxUpdateComponent::setCurrentVersion, q);
    connect(this, &cEditorStageBoxQueryWorker::DSPFirmwareVersionString, b->GetMainFirmwareComponent(),
            &cStageBoxUpdateComponent::setCurrentVersion, q);
    connect(this, &cEditorStageBoxQueryWorker::AuthenticationResult, b, &cUnitUpdatePageBackend::authenticationResult,
            q);
    connect(this, &cEditorStageBoxQueryWorker::StageBoxNameChanged, b,
            &cUnitUpdatePageBackend::HandleStageBoxNameChanged, q);
    connect(this, &cEditorStageBoxQueryWorker::StageBoxIPAddressChanged, b,
            &cUnitUpdatePageBackend::HandleStageBoxIPAddressChanged, q);
    connect(this, &cEditorStageBoxQueryWorker::FirmwareVersion, b,
            &cUnitUpdatePageBackend::HandleFirmwareVersionChanged, q);
    connect(this, &cEditorStageBoxQueryWorker::UpdateComplete, b, &cUnitUpdatePageBackend::HandleStageBoxUpdateComplete,
            q);
    connect(this, &cEditorStageBoxQueryWorker::FailedToReadFirmwareVersion, b,
            &cUnitUpdatePageBackend::failedToReadFirmwareVersion, q);
    connect(this, &cEditorStageBoxQueryWorker::NotReadyToUpdate, b,
            &cUnitUpdatePageBackend::HandleStageBoxNotReadyForUpdate, q);
    connect(this, &cEditorStageBoxQueryWorker::RequestUIReset, b, &cUnitUpdatePageBackend::Reset, q);
    connect(this, &cEditorStageBoxQueryWorker::FailedToFindNewFirmwareFiles, b,
            &cUnitUpdatePageBackend::failedToFindNewFirmwareFiles, q);

    connect(b, &cUnitUpdatePageBackend::connectToStageBoxRequest, this, &cEditorStageBoxQueryWorker::SetStageBox, q);
    connect(b, &cUnitUpdatePageBackend::updateStageBoxRequest, this, &cEditorStageBoxQueryWorker::StartUpdate, q);
    connect(b, &cUnitUpdatePageBackend::resetStageBoxQueryRequest, this, &cEditorStageBoxQueryWorker::ResetState, q);
    connect(b, &cUnitUpdatePageBackend::StageBoxFound, this, &cEditorStageBoxQueryWorker::UnitFound, q);
    connect(b, &cUnitUpdatePageBackend::StageBoxLost, this, &cEditorStageBoxQueryWorker::UnitLost, q);
}

void cEditorStageBoxQueryWorker::Initialisation()
{
    if (mInitialised)
        return;
    mInitialised = true;
    mLostCommsCheck = new cStageBoxUpdaterConnectionCheck(this);
    mLostCommsCheck->SetTimeOutInMilliSec(CHECK_TIMEOUT_MS);
    connect(mLostCommsCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
            &cEditorStageBoxQueryWorker::HandleLostCommsPingTestResult);
    mFirstCheck = new cStageBoxUpdaterConnectionCheck(this);
    mFirstCheck->SetTimeOutInMilliSec(CHECK_TIMEOUT_MS);
    mVersionWaitTimer = new QTimer(this);
    mVersionWaitTimer->setSingleShot(true);
    mVersionWaitTimer->setInterval(VERSION_WAIT_MS);
    mHttpAccess = new QNetworkAccessManager(this);
    // Every request goes straight to the rack, never through a proxy.
    mHttpAccess->setProxy(QNetworkProxy::NoProxy);
    connect(mVersionWaitTimer, &QTimer::timeout, this, &cEditorStageBoxQueryWorker::VersionWaitExpired,
            Qt::DirectConnection);
}

void cEditorStageBoxQueryWorker::StartTimer(int &id, int milliseconds)
{
    if (id == 0)
        id = startTimer(milliseconds, Qt::CoarseTimer);
}

void cEditorStageBoxQueryWorker::StopTimer(int &id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

void cEditorStageBoxQueryWorker::SetUpdateState(eUpdateStates state)
{
    if (state == mUpdateState)
        return;
    mUpdateState = state;
    emit UpdateState(state);
}

void cEditorStageBoxQueryWorker::SetStageBox(QString RirizOdu, QString StageBoxAddress, ULONG Password)
{
    if (!mInitialised)
        return;
    mFirmwareMajor = 0;
    mFirmwareMinor = 0;
    emit FirmwareVersion(0, 0);
    mHashedPassword = Password;
    if (mUpdateTimer != 0)
        return;

    mTargetName = RirizOdu;
    emit StageBoxNameChanged(RirizOdu);
    connect(mFirstCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
            &cEditorStageBoxQueryWorker::HandleInitialPingTestResult, Qt::UniqueConnection);
    HISTORY_TRACE("Setting VodAzuv [%s] for update", qPrintable(RirizOdu));

    const QHostAddress nameAddress(RirizOdu);
    if (!nameAddress.isNull())
    {
        mRackAddress = nameAddress.toString();
        emit StageBoxIPAddressChanged(mRackAddress);
        mFirstCheck->Start(RirizOdu);
        return;
    }
    if (StageBoxAddress.isNull())
    {
        emit StageBoxNotFound();
        Reset(false);
        return;
    }
    mRackAddress = StageBoxAddress;
    emit StageBoxIPAddressChanged(StageBoxAddress);
    mFirstCheck->Start(StageBoxAddress);
}

void cEditorStageBoxQueryWorker::HandleInitialPingTestResult(bool ok)
{
    disconnect(mFirstCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
               &cEditorStageBoxQueryWorker::HandleInitialPingTestResult);
    mLastCheckResult = ok;
    if (!ok)
    {
        emit StageBoxNotFound();
        Reset(false);
        return;
    }
    StartTimer(mConnectTimer, CONNECT_MS);
    const QString remoteName = mRackAddress + QLatin1Char('/') + QLatin1String(HttpControlProtocol::MANAGER_NAME);
    {
        cSyscallPollLocker lock;
        mControlClient.reset();
        mControlClient = MakeNetObject<cStageBoxHttpControlClient>(HttpControlProtocol::CLIENT_NAME, remoteName);
    }
    connect(mControlClient.get(), &cStageBoxHttpControlClient::VodAzuvHttpControlServerFound, this,
            &cEditorStageBoxQueryWorker::HandleVodAzuvHttpControlFound);
    connect(mControlClient.get(), &cStageBoxHttpControlClient::AuthenticationResult, this,
            &cEditorStageBoxQueryWorker::HandleAuthenticationResult);
    connect(mControlClient.get(), &cStageBoxHttpControlClient::ServerRunning, this,
            &cEditorStageBoxQueryWorker::HandleHttpServerStarted, Qt::QueuedConnection);
    connect(this, &cEditorStageBoxQueryWorker::StageBoxHttpControlServerFindComplete, this,
            &cEditorStageBoxQueryWorker::StartUp, Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection));
    mControlClient->FindHttpControlObject();
}

void cEditorStageBoxQueryWorker::HandleVodAzuvHttpControlFound(bool Found)
{
    if (Found && mControlClient && !mControlClient->GetServerControlDisabled() && !mControlClient->GetServerRunning())
    {
        mControlClient->AuthenticateUser(mHashedPassword);
        return;
    }
    emit StageBoxHttpControlServerFindComplete();
}

void cEditorStageBoxQueryWorker::HandleAuthenticationResult(bool Authenticated)
{
    if (Authenticated && mControlClient)
    {
        mControlClient->StartServer();
        return;
    }
    emit AuthenticationResult(Authenticated);
}

void cEditorStageBoxQueryWorker::HandleHttpServerStarted(bool ServerStarted)
{
    if (ServerStarted)
    {
        DIAGNOSTIC_TRACE("VodAzuv Update: Http Server Started");
        emit StageBoxHttpControlServerFindComplete();
        return;
    }
    DIAGNOSTIC_TRACE("VodAzuv Update: Http Server Stopped");
    emit HttpServerStartFailed();
}

void cEditorStageBoxQueryWorker::StartUp()
{
    disconnect(this, &cEditorStageBoxQueryWorker::StageBoxHttpControlServerFindComplete, this,
               &cEditorStageBoxQueryWorker::StartUp);
    mRackURL.setScheme(QStringLiteral("http"));
    mRackURL.setPort(cUpdaterEndpoint::HttpPort());
    if (mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_READY);
    mRackFound = true;
    emit StageBoxFound();
    StopTimer(mConnectTimer);
    mRackURL.setHost(EditorStageBoxQueryWorkerDetail::IPv4Text(QHostAddress(mRackAddress)));
    StartTimer(mStatePollTimer, STATE_POLL_MS);
    AfterRackFound();
}

void cEditorStageBoxQueryWorker::AfterRackFound()
{
    if (mUpdateState == UPDATE_STATE_FAILED)
    {
        Reset(false);
        emit UpdateComplete(false);
    }
    else if (mUpdateState == UPDATE_STATE_REBOOTING)
        StateChanged(UPDATE_STATE_FINISHED);
    else
    {
        mVersionWaitTimer->start();
        connect(this, &cEditorStageBoxQueryWorker::FirmwareVersionRead, this,
                &cEditorStageBoxQueryWorker::HandleWaitingForFirmwareVersion, Qt::UniqueConnection);
    }
    DIAGNOSTIC_TRACE("VodAzuv Update: Requesting VodAzuv Firmware Versions");
    SendVersionsRequest();
}

void cEditorStageBoxQueryWorker::HandleWaitingForFirmwareVersion(bool FirmwareReported)
{
    disconnect(this, &cEditorStageBoxQueryWorker::FirmwareVersionRead, this,
               &cEditorStageBoxQueryWorker::HandleWaitingForFirmwareVersion);
    mVersionWaitTimer->stop();
    if (!FirmwareReported)
    {
        emit FailedToReadFirmwareVersion();
        return;
    }
    mReadyToUpdate = true;
    emit StageBoxReady();
}

void cEditorStageBoxQueryWorker::VersionWaitExpired()
{
    disconnect(this, &cEditorStageBoxQueryWorker::FirmwareVersionRead, this,
               &cEditorStageBoxQueryWorker::HandleWaitingForFirmwareVersion);
    mVersionWaitTimer->stop();
    emit FailedToReadFirmwareVersion();
}

void cEditorStageBoxQueryWorker::StartUpdate()
{
    if (!mReadyToUpdate)
    {
        emit NotReadyToUpdate();
        return;
    }
    mReadyToUpdate = false;
    if (!mRackFound)
    {
        Reset(false);
        emit UpdateComplete(false);
        return;
    }
    StartTimer(mUpdateTimer, UPDATE_MS);
    UploadFirmware();
}

void cEditorStageBoxQueryWorker::FailAndReboot()
{
    mUpdateState = UPDATE_STATE_FAILED;
    Reboot();
    emit UpdateState(UPDATE_STATE_FAILED);
}

void cEditorStageBoxQueryWorker::StateChanged(int rackState)
{
    switch (mUpdateState)
    {
    case UPDATE_STATE_UNKNOWN:
        if (rackState == UPDATE_STATE_UPDATING || rackState == UPDATE_STATE_NEEDS_REBOOT)
            SetUpdateState(eUpdateStates(rackState));
        else if (rackState == UPDATE_STATE_UPLOADED || rackState == UPDATE_STATE_DOWNLOADED)
            ExtractFirmware();
        else if (rackState == UPDATE_STATE_FAILED)
        {
            mUpdateState = UPDATE_STATE_FAILED;
            emit RequestUIReset();
            Reboot();
            emit UpdateState(UPDATE_STATE_FAILED);
        }
        else
            SetUpdateState(UPDATE_STATE_READY);
        break;
    case UPDATE_STATE_READY:
    case UPDATE_STATE_FAILED:
        if (rackState == UPDATE_STATE_UPLOADING)
            SetUpdateState(UPDATE_STATE_UPLOADING);
        break;
    case UPDATE_STATE_UPLOADING:
        if (rackState == UPDATE_STATE_FAILED)
            FailAndReboot();
        else if (rackState == UPDATE_STATE_EXTRACTING)
            SetUpdateState(UPDATE_STATE_EXTRACTING);
        else if (rackState == UPDATE_STATE_UPLOADED)
            ExtractFirmware();
        break;
    case UPDATE_STATE_EXTRACTING:
        if (rackState == UPDATE_STATE_FAILED)
            FailAndReboot();
        else if (rackState == UPDATE_STATE_UPDATING)
            SetUpdateState(UPDATE_STATE_UPDATING);
        else if (rackState == UPDATE_STATE_EXTRACTED)
            UpdateFirmware();
        break;
    case UPDATE_STATE_UPDATING:
        if (rackState == UPDATE_STATE_FAILED)
            FailAndReboot();
        else if (rackState == UPDATE_STATE_NEEDS_REBOOT || rackState == UPDATE_STATE_UPDATED)
        {
            DeleteControlClient();
            UpdateDSPFirmware();
        }
        else if (rackState == UPDATE_STATE_UPDATING_DSP)
            SetUpdateState(UPDATE_STATE_UPDATING_DSP);
        break;
    case UPDATE_STATE_NEEDS_REBOOT:
    case UPDATE_STATE_UPDATED_DSP:
        if (rackState == UPDATE_STATE_UPLOADING || rackState == UPDATE_STATE_REBOOTING)
            SetUpdateState(eUpdateStates(rackState));
        break;
    case UPDATE_STATE_REBOOTING:
        if (rackState == UPDATE_STATE_FINISHED)
        {
            DIAGNOSTIC_TRACE("VodAzuv Update: Reboot successful\n");
            Reset(false);
            emit UpdateComplete(true);
            emit UpdateState(UPDATE_STATE_UNKNOWN);
        }
        break;
    case UPDATE_STATE_UPDATING_DSP:
        if (rackState == UPDATE_STATE_FAILED)
        {
            mUpdateState = UPDATE_STATE_FAILED;
            Reset(false);
            emit UpdateComplete(false);
            emit UpdateState(UPDATE_STATE_UNKNOWN);
        }
        else if (rackState == UPDATE_STATE_NEEDS_REBOOT || rackState == UPDATE_STATE_UPDATED_DSP)
        {
            SetUpdateState(UPDATE_STATE_REBOOTING);
            Reboot();
        }
        break;
    default:
        break;
    }
}

void cEditorStageBoxQueryWorker::UnitFound(sUnit Unit)
{
    if (Unit.mFindString != QLatin1String(cRemoteConnectionManagerInterface::RACK_FIND_STRING) || mTargetName.isEmpty())
        return;
    const QString address = EditorStageBoxQueryWorkerDetail::IPv4Text(Unit.mHostAddress);
    if (Unit.mUnitName != mTargetName && address != mTargetName)
        return;
    mRackFound = true;
    emit StageBoxFound();
    StopTimer(mConnectTimer);
    if (Unit.mUnitName != mTargetName)
    {
        mTargetName = Unit.mUnitName;
        emit StageBoxNameChanged(mTargetName);
    }
    mRackURL.setHost(address);
    StartTimer(mStatePollTimer, STATE_POLL_MS);
    AfterRackFound();
}

void cEditorStageBoxQueryWorker::UnitLost(sUnit Unit)
{
    if (Unit.mFindString != QLatin1String(cRemoteConnectionManagerInterface::RACK_FIND_STRING) || mTargetName.isEmpty())
        return;
    const QString address = EditorStageBoxQueryWorkerDetail::IPv4Text(Unit.mHostAddress);
    if (Unit.mUnitName != mTargetName && address != mRackAddress)
        return;
    DIAGNOSTIC_TRACE("VodAzuv Update: UnitLost. Name: %s, HostAddress: %s", qPrintable(Unit.mUnitName),
                     qPrintable(address));
    mRackFound = false;
    mRackURL.setHost(address);
    if (mUpdateState == UPDATE_STATE_FAILED || mUpdateState == UPDATE_STATE_REBOOTING)
        return;
    connect(mFirstCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
            &cEditorStageBoxQueryWorker::HandleUnitLostPingTestResult, Qt::UniqueConnection);
    mFirstCheck->Start(address);
}

void cEditorStageBoxQueryWorker::HandleUnitLostPingTestResult(bool ok)
{
    disconnect(mFirstCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
               &cEditorStageBoxQueryWorker::HandleUnitLostPingTestResult);
    mLastCheckResult = ok;
    if (!ok)
    {
        StopTimer(mStatePollTimer);
        if (mUpdateState == UPDATE_STATE_READY)
            emit RequestUIReset();
        else if (mUpdateState != UPDATE_STATE_NEEDS_REBOOT)
            StateChanged(UPDATE_STATE_FAILED);
    }
    mRackFound = ok;
}

void cEditorStageBoxQueryWorker::LostComms()
{
    if (mUpdateTimer == 0)
    {
        StopTimer(mStatePollTimer);
        emit RequestUIReset();
        return;
    }
    if (mUpdateState != UPDATE_STATE_FAILED && mUpdateState != UPDATE_STATE_REBOOTING)
        mLostCommsCheck->Start(mRackURL.host());
}

void cEditorStageBoxQueryWorker::HandleLostCommsPingTestResult(bool ok)
{
    mLastCheckResult = ok;
    if (!ok && mUpdateState != UPDATE_STATE_READY && mUpdateState != UPDATE_STATE_NEEDS_REBOOT)
        StateChanged(UPDATE_STATE_FAILED);
}

void cEditorStageBoxQueryWorker::Abort() { StopTimer(mStatePollTimer); }

void cEditorStageBoxQueryWorker::ResetState() { Reset(false); }

void cEditorStageBoxQueryWorker::DeleteControlClient()
{
    if (!mControlClient)
        return;
    mControlClient.reset();
}

void cEditorStageBoxQueryWorker::Reset(bool keepUnitConnection)
{
    disconnect(this, &cEditorStageBoxQueryWorker::StageBoxHttpControlServerFindComplete, this,
               &cEditorStageBoxQueryWorker::StartUp);
    if (mFirstCheck)
    {
        disconnect(mFirstCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
                   &cEditorStageBoxQueryWorker::HandleInitialPingTestResult);
        disconnect(mFirstCheck, &cStageBoxUpdaterConnectionCheck::PingResult, this,
                   &cEditorStageBoxQueryWorker::HandleUnitLostPingTestResult);
        mFirstCheck->Stop();
    }
    if (mLostCommsCheck)
        mLostCommsCheck->Stop();
    StopTimer(mConnectTimer);
    StopTimer(mUpdateTimer);
    StopTimer(mStatePollTimer);
    StopTimer(mRebootTimer);
    // A forgotten rack's versions must not make the page ready.
    if (mVersionWaitTimer)
        mVersionWaitTimer->stop();
    disconnect(this, &cEditorStageBoxQueryWorker::FirmwareVersionRead, this,
               &cEditorStageBoxQueryWorker::HandleWaitingForFirmwareVersion);
    DropReply(mVersionsReply);
    DropReply(mStateReply);

    if (mControlClient)
    {
        DeleteControlClient();
        if (!mRackAddress.isEmpty() && !keepUnitConnection)
        {
            if (cNetworkConnection *table = cNetworkConnection::Existing())
                table->DisconnectFromHost(mRackAddress.toStdString());
        }
    }
    mRackFound = false;
    mReadyToUpdate = false;
    mTargetName.clear();
    emit StageBoxNameChanged(mTargetName);
    mRackAddress.clear();
    emit StageBoxIPAddressChanged(mRackAddress);
    mHashedPassword = 0;
    mLastCheckResult = false;
    mArchiveUploaded = false;
    mChecksumUploaded = false;
    mUpdateState = UPDATE_STATE_UNKNOWN;
    mFirmwareMajor = 0;
    mFirmwareMinor = 0;
    emit FirmwareVersion(0, 0);
}

void cEditorStageBoxQueryWorker::CleanUp()
{
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(this, "CleanUp", Qt::QueuedConnection);
        return;
    }
    CleanUpOnThread();
}

void cEditorStageBoxQueryWorker::CleanUpOnThread()
{
    if (!mInitialised)
        return;
    Reset(true);
    DeleteControlClient();
    delete mFirstCheck;
    mFirstCheck = nullptr;
    delete mLostCommsCheck;
    mLostCommsCheck = nullptr;
    delete mHttpAccess;
    mHttpAccess = nullptr;
    delete mVersionWaitTimer;
    mVersionWaitTimer = nullptr;
    mInitialised = false;
}

void cEditorStageBoxQueryWorker::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == 0)
        return;
    if (id == mRebootTimer)
    {
        DIAGNOSTIC_TRACE("VodAzuv Update: reboot after update was unsuccessful");
        Reset(false);
        emit UpdateComplete(false);
    }
    else if (id == mStatePollTimer)
    {
        if (mUpdateState != UPDATE_STATE_REBOOTING)
            GetFirmwareUpdateState();
    }
    else if (id == mUpdateTimer)
    {
        Reset(false);
        emit UpdateComplete(false);
    }
    else if (id == mConnectTimer)
    {
        if (!mRackFound)
        {
            emit StageBoxNotFound();
            Reset(false);
        }
    }
}
