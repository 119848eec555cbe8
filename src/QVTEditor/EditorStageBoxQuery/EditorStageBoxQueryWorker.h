// The engine of a rack firmware update, on a thread of its own: checks that
// the rack answers on its message port, has the rack's web server started
// through its HTTP control manager, reads the rack's versions, uploads the
// firmware archive and its checksum, follows the rack's own update state
// (polled every 100 ms) through extraction, main and DSP firmware, reboots
// the rack and counts the update done when the unit finder sees it again.
// Everything it learns goes to the page back end as queued signals.
//
// Everything it owns (checks, timers, HTTP, replies, the control client's
// QObject half) belongs to its thread; the back end reaches it only through
// queued connections.
#pragma once

#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "Updater/Common/UpdateStates.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class cStageBoxHttpControlClient;
class cStageBoxUpdaterConnectionCheck;
class cUnitUpdatePageBackend;

class cEditorStageBoxQueryWorker : public cThreadWorker
{
    Q_OBJECT
public:
    static constexpr int STATE_POLL_MS = 100;
    static constexpr int REBOOT_MS = 60000;
    static constexpr int UPDATE_MS = 300000;
    static constexpr int CONNECT_MS = 10000;
    static constexpr int VERSION_WAIT_MS = 1000;
    static constexpr int CHECK_TIMEOUT_MS = 1000;
    // A reply body longer than this is a failed reply.
    static constexpr qint64 MAX_REPLY_BYTES = 64 * 1024;

    static const char *const VERSIONS_PATH;        // "/cgi-bin/getversions.cgi"
    static const char *const UPLOAD_PATH;          // "/cgi-bin/uploadfirmware.cgi"
    static const char *const UPLOAD_CHECKSUM_PATH; // "/cgi-bin/uploadfirmwarechecksum.cgi"
    static const char *const EXTRACT_PATH;         // "/cgi-bin/extractfirmware.cgi"
    static const char *const UPDATE_PATH;          // "/cgi-bin/updatefirmware.cgi"
    static const char *const UPDATE_DSP_PATH;      // "/cgi-bin/updatedspfirmware.cgi"
    static const char *const STATE_PATH;           // "/cgi-bin/getfirmwareupdatestate.cgi"
    static const char *const REBOOT_PATH;          // "/cgi-bin/reboot.cgi"

    // Any thread; the worker must have no parent (its thread owns it).
    cEditorStageBoxQueryWorker(const QString &archivePath, const QString &checksumPath,
                               cUnitUpdatePageBackend *backend);
    ~cEditorStageBoxQueryWorker() override;

    // Worker thread: for tests and diagnostics.
    eUpdateStates GetUpdateState() const { return mUpdateState; }
    bool IsStatePollRunning() const { return mStatePollTimer != 0; }

public slots:
    void Initialisation();
    void CleanUp();
    void SetStageBox(QString RirizOdu, QString StageBoxAddress, ULONG Password);
    void StartUpdate();
    void ResetState();
    void GetVersions();
    void GetFirmwareUpdateState();
    void UploadFirmware();
    void ExtractFirmware();
    void UpdateFirmware();
    void UpdateDSPFirmware();
    void Reboot();
    void Abort();
    void LostComms();
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

protected slots:
    void InitOnThread() override;

private slots:
    void ParseGetVersionsReply();
    void ParseGetStateReply();
    void DSPUpdateFinished();
    void ArchiveUploaded();
    void ChecksumUploaded();
    void ExtractFirmwareReply();
    void UpdateFirmwareReply();
    void RebootReply();
    void StartUp();
    void HandleInitialPingTestResult(bool ok);
    void HandleUnitLostPingTestResult(bool ok);
    void HandleLostCommsPingTestResult(bool ok);
    void HandleVodAzuvHttpControlFound(bool Found);
    void HandleAuthenticationResult(bool Authenticated);
    void HandleHttpServerStarted(bool ServerStarted);
    void HandleWaitingForFirmwareVersion(bool FirmwareReported);
    void VersionWaitExpired();

signals:
    void StageBoxHttpControlServerFindComplete();
    void FirmwareVersionString(QString);
    void FirmwareVersion(int Major, int Minor);
    void FirmwareVersionRead(bool);
    void DSPFirmwareVersionString(QString);
    void UpdateComplete(bool Success);
    void StageBoxNotFound();
    void StageBoxFound();
    void StageBoxReady();
    void NotReadyToUpdate();
    void AuthenticationResult(bool AuthenticationResult);
    void HttpServerStartFailed();
    void FailedToReadFirmwareVersion();
    void UpdateState(eUpdateStates UpdateState);
    void FailedToFindNewFirmwareFiles();
    void StageBoxNameChanged(QString StageBoxName);
    void StageBoxIPAddressChanged(QString StageBoxIPAddress);
    void RequestUIReset();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void ConnectBackend();
    void Reset(bool keepUnitConnection);
    void CleanUpOnThread();
    // A rack state, by the state table.
    void StateChanged(int rackState);
    void SetUpdateState(eUpdateStates state);
    void FailAndReboot();
    void AfterRackFound();
    void SendVersionsRequest();
    void DeleteControlClient();
    void MissingFirmwareFiles();
    bool FirmwareFilesUsable();
    void StartTimer(int &id, int milliseconds);
    void StopTimer(int &id);

    // HTTP; a null reply is a request that could not be sent.
    QNetworkReply *Get(const char *path, const char *handler);
    QNetworkReply *Post(const char *path, const QString &filePath, const char *handler);
    // The reply's body when it arrived whole, without error and within the
    // cap; false otherwise.
    static bool ReplyBody(QNetworkReply *reply, QByteArray &body);
    static bool ReplyTextIs(QNetworkReply *reply, const char *expected);
    QNetworkReply *TakeReply();
    // The reply that called, released later; false, with the rack state 2
    // handled, unless its trimmed text is `expected`.
    bool TakeExpectedReply(const char *expected);
    void HandleUploadReply(QNetworkReply *reply, bool &uploaded, bool archive);
    // The reply that called when it is the one `pending` waits for (then no
    // longer pending), else null; released later either way.
    QNetworkReply *TakePendingReply(QNetworkReply *&pending);
    void DropReply(QNetworkReply *&pending);

    QString mTargetName;
    const QString mArchivePath;
    const QString mChecksumPath;
    cUnitUpdatePageBackend *mBackend;
    bool mLastCheckResult = false;
    QUrl mRackURL;
    QNetworkAccessManager *mHttpAccess = nullptr;
    bool mArchiveUploaded = false;
    bool mChecksumUploaded = false;
    int mStatePollTimer = 0;
    int mRebootTimer = 0;
    int mUpdateTimer = 0;
    int mConnectTimer = 0;
    bool mRackFound = false;
    bool mReadyToUpdate = false;
    eUpdateStates mUpdateState = UPDATE_STATE_UNKNOWN;
    tNetObjectPtr<cStageBoxHttpControlClient> mControlClient;
    cStageBoxUpdaterConnectionCheck *mFirstCheck = nullptr;
    cStageBoxUpdaterConnectionCheck *mLostCommsCheck = nullptr;
    ULONG mHashedPassword = 0;
    QString mRackAddress;
    QTimer *mVersionWaitTimer = nullptr;
    int mFirmwareMajor = 0;
    int mFirmwareMinor = 0;
    bool mInitialised = false;
    // At most one of each in flight; a reset forgets them.
    QNetworkReply *mVersionsReply = nullptr;
    QNetworkReply *mStateReply = nullptr;
};
