// The clock of the whole system: posts a tick to the registry router every
// 20 ms from a thread of its own. A tick is skipped, not postponed, while one
// is already waiting or the buffer holds 5000 messages or more.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"

#include <QObject>
#include <QThread>
#include <atomic>

class cActionTickParent;
class cActionTickDriver;

// Lives on the tick thread and owns its 20 ms timer.
class cActionTickObject : public QObject
{
public:
    explicit cActionTickObject(cActionTickDriver *driver);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    cActionTickDriver *mDriver;
    int mTimerId;
};

class cActionTickDriver : public QThread, public cNetObject
{
public:
    // Its name on every unit, which a peer finds it by.
    static constexpr char OBJECT_NAME[] = "Action Tick Driver";
    static constexpr int TICK_PERIOD_MS = 20;
    static constexpr ULONG BUSY_MESSAGE_LIMIT = 4999;
    static constexpr int MAX_PENDING_TICKS = 1;

    // Posts one tick at once; the timer starts with StartTimer.
    explicit cActionTickDriver(cActionTickParent *parent);
    ~cActionTickDriver() override;

    void StartTimer();
    // One timer step; also callable directly (tests, TickMe).
    void TickMe();
    void ActionTick() override; // dispatch thread: one pending tick processed

    int GetPendingTicks() const { return mPendingTicks.load(); }

protected:
    void run() override;

private:
    void PostTick();

    cJTNetMessage mTickMessage;
    cActionTickParent *mParent;
    std::atomic<int> mPendingTicks{0};
    std::atomic<bool> mStopping{false};
};
