// The unit update page's back end: the racks the unit finder reports, the
// user's choice among them, the connection request with the admin
// password's value, the two firmware rows and the page's flags, following
// the update worker it owns through its thread controller. The password
// text itself is never kept or passed on, only its value.
//
// GUI thread. The worker's reports arrive queued; the requests go to it
// queued.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitObject.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "Updater/Common/UpdateStates.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class cEditorStageBoxUpdateQueryController;
class cStageBoxUpdateComponent;

class cUnitUpdatePageBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString updateStateString READ updateStateString NOTIFY updateStateChanged)
    Q_PROPERTY(eUpdateStates updateState READ updateState NOTIFY updateStateChanged)
    Q_PROPERTY(QString unitFirmwareVersion READ unitFirmwareVersion NOTIFY unitFirmwareVersionChanged)
    Q_PROPERTY(QString unitDSPVersion READ unitDSPVersion NOTIFY unitDSPVersionChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion CONSTANT)
    Q_PROPERTY(QString dspVersion READ dspVersion CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cUnitObject> *stageBoxNames READ stageBoxNames NOTIFY stageBoxNamesChanged)
    Q_PROPERTY(QString targetVodAzuvString READ targetVodAzuvString NOTIFY targetVodAzuvStringChanged)
    Q_PROPERTY(QString targetVodAzuvIPAddressString READ targetVodAzuvIPAddressString NOTIFY
                   targetVodAzuvIPAddressStringChanged)
    Q_PROPERTY(cStageBoxUpdateComponent *stageBoxFirmware READ stageBoxFirmware NOTIFY stageBoxFirmwareChanged)
    Q_PROPERTY(cStageBoxUpdateComponent *stageBoxM4Firmware READ stageBoxM4Firmware NOTIFY stageBoxM4FirmwareChanged)
    Q_PROPERTY(bool stageBoxConnected READ stageBoxConnected WRITE setStageBoxConnected NOTIFY stageBoxConnectedChanged)
    Q_PROPERTY(bool connectingToStageBox READ connectingToStageBox NOTIFY connectingToStageBoxChanged)
    Q_PROPERTY(bool updateActive READ updateActive NOTIFY updateActiveChanged)
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)
    Q_PROPERTY(bool canCancel READ canCancel WRITE setCanCancel NOTIFY canCancelChanged)
    Q_PROPERTY(bool canUpdate READ canUpdate WRITE setCanUpdate NOTIFY canUpdateChanged)
    Q_PROPERTY(bool canManuallyReboot READ canManuallyReboot WRITE setCanManuallyReboot NOTIFY
                   canManuallyRebootChanged)
    Q_PROPERTY(QString statusText READ statusText WRITE setStatusText NOTIFY statusTextChanged)
public:
    static const char *const FIRMWARE_COMPONENT_NAME;      // "VodAzuv Firmware"
    static const char *const MAIN_FIRMWARE_COMPONENT_NAME; // "VodAzuv Main Firmware"
    static const char *const DSP_VERSION;                  // "Version 3.4"
    static const char *const ARCHIVE_NAME;                 // "Firmware.tar.xz"
    static const char *const CHECKSUM_NAME;                // "Firmware.tar.xz.md5"
    // The oldest rack firmware an update may start from.
    static constexpr int MINIMUM_MAJOR = 1;
    static constexpr int MINIMUM_MINOR = 9;
    // Bytes of UTF-8 a unit name may have on its way to the worker.
    static constexpr int MAX_HOST_NAME_BYTES = 63;

    // The firmware files in the device firmware folder.
    explicit cUnitUpdatePageBackend(QObject *parent = nullptr);
    // The firmware files where the caller says.
    cUnitUpdatePageBackend(const QString &archivePath, const QString &checksumPath, QObject *parent = nullptr);
    // Stops the worker's thread and waits for it.
    ~cUnitUpdatePageBackend() override;

    // The value the rack checks for a typed admin password: the text cut to
    // 16 characters, as the user's profile holds it (cPasswordText).
    static ULONG HashedPassword(const QString &password);
    // At most `maxBytes` bytes of the UTF-8 form, never splitting a
    // character.
    static QByteArray CutUtf8(const QString &text, int maxBytes);

    cStageBoxUpdateComponent *GetFirmwareComponent() const { return mFirmwareComponent; }
    cStageBoxUpdateComponent *GetMainFirmwareComponent() const { return mMainFirmwareComponent; }
    cEditorStageBoxUpdateQueryController *GetUpdateController() const { return mUpdateController.get(); }
    QString GetArchivePath() const { return mArchivePath; }
    QString GetChecksumPath() const { return mChecksumPath; }
    int GetUpdatePhase() const { return mUpdatePhase; }

    QString updateStateString() const;
    eUpdateStates updateState() const { return mUpdateState; }
    QString unitFirmwareVersion() const { return mUnitFirmwareVersion; }
    QString unitDSPVersion() const { return mUnitDSPVersion; }
    QString firmwareVersion() const;
    QString dspVersion() const;
    QQmlObjectListModel<cUnitObject> *stageBoxNames() const { return mUnitList; }
    QString targetVodAzuvString() const { return mTargetName; }
    QString targetVodAzuvIPAddressString() const { return mTargetAddress; }
    cStageBoxUpdateComponent *stageBoxFirmware() const { return mFirmwareComponent; }
    cStageBoxUpdateComponent *stageBoxM4Firmware() const { return mMainFirmwareComponent; }
    bool stageBoxConnected() const { return mStageBoxConnected; }
    bool connectingToStageBox() const { return mConnecting; }
    bool updateActive() const { return mUpdateActive; }
    bool ready() const { return mReady; }
    bool canCancel() const { return mCanCancel; }
    bool canUpdate() const { return mCanUpdate; }
    bool canManuallyReboot() const { return mCanManuallyReboot; }
    QString statusText() const { return mStatusText; }

    void setStageBoxConnected(bool connected);

    Q_INVOKABLE void updateRequested(QString UnitName, QString Password);
    Q_INVOKABLE void startUpdate();
    Q_INVOKABLE void reset() { Reset(); }

public slots:
    void SetUnitFirmwareVersion(QString Version);
    void SetUnitDSPVersion(QString Version);
    void SetUnitUpdateState(eUpdateStates State);
    void setReady(bool ready);
    void setCanCancel(bool canCancel);
    void setCanUpdate(bool canUpdate);
    void setCanManuallyReboot(bool canReboot);
    void setStatusText(QString statusText);
    void userChangedSelectedUnit(int Index);
    void SelectedUnitChanged();
    void HandleStageBoxNotFound();
    void HandleStageBoxLost();
    void HandleStageBoxUpdateComplete(bool UpdatedSuccessfully);
    void HandleStageBoxReadyForUpdate();
    void HandleStageBoxNotReadyForUpdate();
    void HandleUnitFinderUnitFound(sUnit Unit);
    void HandleUnitFinderUnitLost(sUnit Unit);
    void HandleStageBoxNameChanged(QString StageBoxName);
    void HandleStageBoxIPAddressChanged(QString StageBoxIPAddress);
    void HandleFirmwareVersionChanged(int FirmwareMajor, int FirmwareMinor);
    void Reset();

signals:
    void unitFirmwareVersionChanged();
    void unitDSPVersionChanged();
    void updateStateChanged();
    void authenticationResult(bool authenticated);
    void unitFirmwareupdateFailed();
    void unitWillRebootWarning();
    void belowMinimumFirmwareVersionWarning();
    void failedToReadFirmwareVersion();
    void failedToFindNewFirmwareFiles();
    void updateSuccess();
    void unitFailedToReboot();
    void stageBoxReadyToStartUpdateProcess();
    void stageBoxNamesChanged();
    void targetVodAzuvStringChanged(QString VodAzuvString);
    void targetVodAzuvIPAddressStringChanged(QString ipAddressString);
    void connectToStageBoxRequest(QString StageBoxHost, QString StageBoxIPAddress, ULONG HashedPassword);
    void updateStageBoxRequest();
    void resetStageBoxQueryRequest();
    void stageBoxFirmwareChanged(cStageBoxUpdateComponent *StageBoxFirmwareUpdateComponent);
    void stageBoxM4FirmwareChanged(cStageBoxUpdateComponent *StageBoxM4FirmwareUpdateComponent);
    void stageBoxConnectedChanged(bool connected);
    void connectingToStageBoxChanged(bool connecting);
    void updateActiveChanged(bool updateActive);
    void stageBoxNotFound();
    void readyChanged(bool ready);
    void canCancelChanged(bool canCancel);
    void canUpdateChanged(bool canUpdate);
    void canManuallyRebootChanged(bool canReboot);
    void statusTextChanged(QString statusText);
    void StageBoxListChanged();
    void selectedStageBoxIndexChanged(int index);
    void StageBoxFound(sUnit Unit);
    void StageBoxLost(sUnit Unit);

private:
    void SetConnecting(bool connecting);
    void SetUpdateActive(bool active);
    void SetBothComponents(int state);
    void SetBothCurrentVersions(const QString &version);
    // The update failed: the failure the previous state calls for.
    void ReportFailure(eUpdateStates previous);
    cUnitObject *AddUnit(const sUnit &unit, int row);
    cUnitObject *FindUnit(const sUnit &unit) const;
    // The first rack of the list with an address whose `matches` holds.
    template <typename tMatch> cUnitObject *FirstRack(tMatch matches) const;

    const QString mFailureText;
    QString mArchivePath;
    QString mChecksumPath;
    eUpdateStates mUpdateState = UPDATE_STATE_UNKNOWN;
    int mUpdatePhase = 0;
    QString mUnitFirmwareVersion;
    QString mUnitDSPVersion;
    QByteArray mHostName;
    ULONG mHashedPassword = 0;
    cStageBoxUpdateComponent *mFirmwareComponent;
    cStageBoxUpdateComponent *mMainFirmwareComponent;
    bool mStageBoxConnected = false;
    bool mConnecting = false;
    bool mUpdateActive = false;
    bool mReady = false;
    bool mCanCancel = true;
    bool mCanUpdate = false;
    bool mCanManuallyReboot = false;
    QString mStatusText;
    QQmlObjectListModel<cUnitObject> *mUnitList;
    QString mLastUnitName;
    QString mTargetName;
    QString mTargetAddress;
    int mFirmwareMajor = 0;
    int mFirmwareMinor = 0;
    // Made last and gone first: its worker reports to everything above.
    std::unique_ptr<cEditorStageBoxUpdateQueryController> mUpdateController;
};
