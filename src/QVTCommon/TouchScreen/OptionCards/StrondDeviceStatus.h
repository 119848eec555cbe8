// What the touch screen shows of one remote I/O box position: the box's
// last status, with a signal per field that changed. GUI thread.
#pragma once

#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"

#include <QList>
#include <QObject>
#include <QString>

class cStrondDeviceStatus : public QObject
{
    Q_OBJECT
public:
    // 0 none, 1 and 2 started, 3 complete, 4 failed.
    enum eUpdateState
    {
        UPDATE_NONE = 0,
        UPDATE_STARTED = 1,
        UPDATE_IN_PROGRESS = 2,
        UPDATE_COMPLETE = 3,
        UPDATE_FAILED = 4
    };

    cStrondDeviceStatus(UBYTE position, QObject *parent);

    // Takes a box's status and signals what differs from the last.
    void Apply(const cStrondStatusManager::sStrondDeviceStatus &status);

    UBYTE GetPosition() const { return mPosition; }
    bool IsPresent() const { return mStatus.mPresent; }
    bool IsLocked() const { return mStatus.mLocked; }
    bool IsPSU1Good() const { return mStatus.mPSU1Good; }
    bool IsPSU2Good() const { return mStatus.mPSU2Good; }
    bool IsLinkAUp() const { return mStatus.mLinkA; }
    bool IsLinkBUp() const { return mStatus.mLinkB; }
    bool IsThruMode() const { return mStatus.mThruMode; }
    UBYTE GetAdditionalStatus() const { return mStatus.mAdditionalStatus; }
    eAudioRackProductType GetProductType() const { return eAudioRackProductType(mStatus.mProductType); }
    QList<UBYTE> GetIOCards() const;
    // The ports the position serves ("PX 1/2 Primary" ...).
    QString GetAlias() const { return mAlias; }
    void SetAlias(const QString &alias);

signals:
    void PresentChanged(bool present);
    void BoardIdChanged(eAudioRackProductType type);
    void UpdateStateChanged(int state);
    void LockedChanged(bool locked);
    void PSU1GoodChanged(bool good);
    void PSU2GoodChanged(bool good);
    void LinkAChanged(bool up);
    void LinkBChanged(bool up);
    void IOCardsChanged(QList<UBYTE> cards);
    void ThruModeChanged(bool thru);
    // The PX Link card's redundancy in the location's port.
    void RedundantModeChanged(bool redundant);
    void AdditionalStatusChanged(UBYTE status);
    void AliasChanged();

private:
    UBYTE mPosition;
    cStrondStatusManager::sStrondDeviceStatus mStatus;
    QString mAlias;
};
