// Keeps a time-to-live per registered link: each keep-alive fills it, a
// periodic ageing drains it; a low value is warned about and an empty one
// drops the link.
#pragma once

#include "Common/Qt/ThreadController.h"
#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/QT/LostCommsConstants.h"

#include <QMutex>

class QTimer;

class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT
public:
    explicit cLostCommsReceiverWorker(int periodMs);

    // Any thread.
    void SetReportLostComms(UWORD ConnectionId, bool report);
    bool GetReportLostComms(UWORD ConnectionId);

    // The worker's thread only.
    void AgeTTL();
    void LogLostComms(UWORD index);

signals:
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

public slots:
    void InitOnThread() override;
    void ReceivedMessageSlot(UWORD LocalConnectionId);
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);
    void TimerFired();

private:
    struct sEntry
    {
        UBYTE mTTL = 0; // 0: not watched
        UBYTE mReportLostComms = 1;
        UBYTE mLowTTLWarned = 0;
    };
    sEntry mEntries[MAX_NUMBER_OF_CONNECTIONS];
    QMutex mReportMutex;
    int mPeriodMs;
    QTimer *mTimer = nullptr;
};

class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT
public:
    // Main thread; starts the thread at once.
    explicit cLostCommsReceiverController(int periodMs = TTL_AGEING_PERIOD_MS);
    // Main thread; ends the thread before the controller stops being one.
    ~cLostCommsReceiverController() override;

    // Any thread.
    void ReceivedMessage(UWORD LocalConnectionId) { emit ReceivedMessageSignal(LocalConnectionId); }
    void NewUDPConnection(UWORD ConnectionId) { emit NewUDPConnectionSignal(ConnectionId); }
    void ConnectionClosed(UWORD ConnectionId) { emit ConnectionClosedSignal(ConnectionId); }
    void SetReportLostComms(UWORD ConnectionId, bool report);
    bool GetReportLostComms(UWORD ConnectionId);

signals:
    void ReceivedMessageSignal(UWORD LocalConnectionId);
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    cLostCommsReceiverWorker *mWorker;
};
