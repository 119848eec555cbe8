// The unit update page's back end, as far as the update worker meets it: the
// five requests it sends the worker and the receivers of the worker's
// reports. The page itself (unit list, password, flags, status texts) is not
// built yet, so the receivers do nothing; the application does not make one
// yet. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "Updater/Common/UpdateStates.h"

#include <QObject>
#include <QString>

class cStageBoxUpdateComponent;

class cUnitUpdatePageBackend : public QObject
{
    Q_OBJECT
public:
    static const char *const FIRMWARE_COMPONENT_NAME;      // "VodAzuv Firmware"
    static const char *const MAIN_FIRMWARE_COMPONENT_NAME; // "VodAzuv Main Firmware"

    explicit cUnitUpdatePageBackend(QObject *parent = nullptr);
    ~cUnitUpdatePageBackend() override;

    cStageBoxUpdateComponent *GetFirmwareComponent() const { return mFirmwareComponent; }
    cStageBoxUpdateComponent *GetMainFirmwareComponent() const { return mMainFirmwareComponent; }

public slots:
    void SetUnitUpdateState(eUpdateStates State);
    void HandleStageBoxNotFound();
    void HandleStageBoxUpdateComplete(bool UpdatedSuccessfully);
    void HandleStageBoxReadyForUpdate();
    void HandleStageBoxNotReadyForUpdate();
    void HandleStageBoxNameChanged(QString StageBoxName);
    void HandleStageBoxIPAddressChanged(QString StageBoxIPAddress);
    void HandleFirmwareVersionChanged(int FirmwareMajor, int FirmwareMinor);
    void Reset();

signals:
    void authenticationResult(bool authenticated);
    void failedToReadFirmwareVersion();
    void failedToFindNewFirmwareFiles();
    void connectToStageBoxRequest(QString StageBoxHost, QString StageBoxIPAddress, ULONG HashedPassword);
    void updateStageBoxRequest();
    void resetStageBoxQueryRequest();
    void StageBoxFound(sUnit Unit);
    void StageBoxLost(sUnit Unit);

private:
    cStageBoxUpdateComponent *mFirmwareComponent;
    cStageBoxUpdateComponent *mMainFirmwareComponent;
};
