// The user interface's mirror of one holder of IP controller managers
// ("IPCtlr RirizOdu Status Manager" for the mix rack's holder, "IPCtlr
// Surface Status Manager" for the surface's): the status of all 56 slots,
// linked one way from the holder, readable from the GUI thread, with name
// look-ups and slot assignments sent back to the holder.
//
// Threads: statuses arrive on the dispatch thread and are stored under a
// write lock; the screens read copies under read locks and send
// assignments from the GUI thread. Create and delete under the dispatch
// lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"

#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <array>

// One slot's status; empty: state 0, no error, no texts.
struct sIPStatus
{
    SLONG mConnectionState = 0;
    bool mErrorState = false;
    QString mTargetHost;
    QString mUnitName;
};

class cIPCtlrStatusManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Registers the net object (56 parameters) and links it to the holder.
    cIPCtlrStatusManager(const char *name, const char *holderName);
    ~cIPCtlrStatusManager() override;

    // One way, synchronised: every slot's status from the holder.
    void CreateAssignments(const char *holderName);

    // Any thread. An unknown kind or slot gives an empty status, traced.
    sIPStatus GetIPStatus(int kind, int slot) const;
    // The first slot of the kind whose target host or unit name is `name`
    // (exact); -1 when none, or for an unknown kind (traced). An empty name
    // finds the first free slot (no target host).
    int GetIndexOfIPControllerName(int kind, const QString &name) const;
    bool IsIPControllerNameCurrentlyInUse(const QString &name) const;
    // Gives the slot a new target host (an empty name frees it). Refused,
    // traced, until the holder has sent a status. Any thread.
    void AssignUnitToSlot(int kind, int slot, const QString &name);

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot);

private:
    void StoreStatus(int kind, int slot, const cJTNetMessage &message);
    sIPStatus *Record(int kind, int slot);
    const sIPStatus *Record(int kind, int slot) const;

    mutable QReadWriteLock mStatusLock;
    std::array<sIPStatus, IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE> mNR5;
    std::array<sIPStatus, IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE> mNR9;
    std::array<sIPStatus, IPControllerHolderProtocol::SLOTS_PER_CONTROLLER_TYPE> mNR2;
    std::array<sIPStatus, IPControllerHolderProtocol::GPIO_SLOTS> mGPIO;
    // Under the status lock.
    UWORD mHolderConnectionId = 0xFFFF;
    UWORD mHolderHandle = 0xFFFF;
    bool mHolderKnown = false;
};
