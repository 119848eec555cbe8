// One remote I/O box position in the home screen's system tree: the first
// box on a link port, or the box cascaded behind it (hung below the first
// as its chained child). It follows the position's status object: the
// redundant link, the supplies (PX40 only), audio sync, firmware updates,
// and the box coming and going. GUI thread.
#pragma once

#include "QVTCommon/StrondStatusManager.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

#include <QList>

class QTimer;
class cStrondDeviceStatus;
class cTouchScreenStrondStatusManager;

class cPXSystemNode : public cSystemNode
{
    Q_OBJECT
public:
    static constexpr int RECONNECT_MS = 6000;

    // A manager without a status object for the position leaves the node
    // absent for good, with a trace.
    cPXSystemNode(cTouchScreenStrondStatusManager *manager, UBYTE position, QObject *parent);

    bool visible() const override { return GetExistance() != DoesntExist; }
    cStrondDeviceStatus *GetDeviceStatus() const;
    ULONG GetUnitType() const;
    cStatus *GetLinkStatus() const { return mLinkStatus; }
    cStatus *GetPowerStatus() const { return mPowerStatus; }
    cStatus *GetAudioSyncStatus() const { return mAudioSyncStatus; }
    cStatus *GetUpdatingStatus() const { return mUpdatingStatus; }
    bool IsUpdating() const { return mUpdating; }
    QTimer *GetReconnectTimer() const { return mReconnectTimer; }

public slots:
    void PresentChanged(bool present);
    void BoardIdChanged();
    void UpdateStateChanged(int state);
    void IOCardsChanged();
    void ThruModeChanged();
    void AdditionalStatusChanged();
    void AliasChanged();
    void dismissDisconnectedNode();
    void dismissCascadeLink();
    void UpdateStatuses() override;
    void DidntReconnectAfterUpdate();
    void UpdateDiagnostics();

private:
    void ResetStatuses();
    void UpdateDescription();

    cTouchScreenStrondStatusManager *mManager;
    UBYTE mPosition;
    cStatus *mLinkStatus;
    cStatus *mPowerStatus;
    cStatus *mAudioSyncStatus;
    cStatus *mUpdatingStatus;
    cStatus *mDeviceStatus;
    cStatus *mFirmwareUpdated;
    cStatus *mUpdateFailed;
    bool mUpdating = false;
    QTimer *mReconnectTimer;
};
