// Sends a keep-alive datagram once a period on every registered link.
#pragma once

#include "Common/Qt/ThreadController.h"
#include "Common/Qt/ThreadWorker.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/QT/LostCommsConstants.h"

#include <bitset>

class QTimer;

// The slots and SendMessages share mActive without a lock, so they must run on the worker's
// thread.
class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT
public:
    explicit cLostCommsSenderWorker(int periodMs);

public slots:
    void InitOnThread() override;
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);
    void TimerFired();

public:
    void SendMessages();

private:
    // Bit n stands for link id n + 1: id 1 is bit 0.
    std::bitset<MAX_NUMBER_OF_CONNECTIONS> mActive;
    const unsigned char mKeepAlive[1] = {KEEP_ALIVE_MESSAGE};
    int mPeriodMs;
    // Null until InitOnThread; the worker owns it as its QObject parent.
    QTimer *mTimer = nullptr;
};

class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT
public:
    // Main thread; starts the thread at once.
    explicit cLostCommsSenderController(int periodMs = KEEP_ALIVE_PERIOD_MS);

    // Any thread.
    void NewUDPConnection(UWORD ConnectionId) { emit NewUDPConnectionSignal(ConnectionId); }
    void ConnectionClosed(UWORD ConnectionId) { emit ConnectionClosedSignal(ConnectionId); }

signals:
    // Queued to the worker, so a registration and a close from one thread arrive in the order they
    // were made.
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
};
