// A source of ticks, timer events and readiness events for one receiver.
#pragma once

#include <atomic>

class cExternalProtocolTick;

class cExternalProtocolTickManagerBase
{
public:
    // `receiver` is not owned and must outlive the threads.
    cExternalProtocolTickManagerBase(cExternalProtocolTick *receiver, int tickIntervalMs);
    virtual ~cExternalProtocolTickManagerBase();

    cExternalProtocolTickManagerBase(const cExternalProtocolTickManagerBase &) = delete;
    cExternalProtocolTickManagerBase &operator=(const cExternalProtocolTickManagerBase &) = delete;

    // The start operations return false when the thread could not be started.
    virtual bool RunTickThread() = 0;
    virtual void StopTickThread() = 0;
    virtual bool RunTimerThread() = 0;
    virtual void StopTimerThread() = 0;
    virtual void AddResourceHandleToReadReadyMonitorList(int descriptor);
    virtual void AddResourceHandleToSendReadyMonitorList(int descriptor);
    virtual void RemoveResourceHandleFromReadReadyMonitorList(int descriptor);
    virtual void RemoveResourceHandleFromSendReadyMonitorList(int descriptor);
    virtual void PolledUpdateLoop() = 0;
    virtual void TimerLoop() = 0;

    // The poll time-out, read on every pass.
    void SetTickInterval(int milliseconds) { mTickInterval = milliseconds; }
    // Applies from the next start of the timer thread.
    void SetTimerInterval(int milliseconds) { mTimerInterval = milliseconds; }

    static constexpr int DEFAULT_TIMER_INTERVAL_MS = 1000;

protected:
    cExternalProtocolTick *mReceiver;
    std::atomic<int> mTickInterval;
    std::atomic<bool> mTickLoopRunning{false};
    std::atomic<int> mTimerInterval{DEFAULT_TIMER_INTERVAL_MS};
    std::atomic<bool> mTimerLoopRunning{false};
};
