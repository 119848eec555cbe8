// The POSIX tick manager: a tick thread polls the monitored descriptors and
// a wake pipe, a timer thread sleeps between timer events.
//
// The poll set belongs to the tick thread alone. The list operations, which
// any thread may call (also from inside the receiver's events), only queue a
// change under the list mutex and wake the poll; the tick thread applies the
// queued changes at the end of its pass, so the events of one pass always
// refer to the set that was polled.
#pragma once

#include "ExternalProtocolTickManagerBase.h"

#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

class cExternalProtocolPolledConnectionHandlerPosix : public cExternalProtocolTickManagerBase
{
public:
    cExternalProtocolPolledConnectionHandlerPosix(cExternalProtocolTick *receiver, int tickIntervalMs);
    // Stops the timer thread first, then the tick thread.
    ~cExternalProtocolPolledConnectionHandlerPosix() override;

    // Refused (false) while a thread of that kind has not been stopped.
    bool RunTickThread() override;
    // Whether the poll loop runs now. Any thread.
    bool IsTickThreadRunning() const { return mTickLoopRunning; }
    // Returns within one poll pass (the wake pipe ends the poll at once).
    void StopTickThread() override;
    bool RunTimerThread() override;
    // May take up to one timer interval.
    void StopTimerThread() override;
    // Descriptors of 0 or below are ignored.
    void AddResourceHandleToReadReadyMonitorList(int descriptor) override;
    void AddResourceHandleToSendReadyMonitorList(int descriptor) override;
    void RemoveResourceHandleFromReadReadyMonitorList(int descriptor) override;
    void RemoveResourceHandleFromSendReadyMonitorList(int descriptor) override;
    void PolledUpdateLoop() override;
    void TimerLoop() override;

    // Lets the next poll pass start at once.
    void FlagMessageToSend();

    static std::string DecodeMonitorError(int returnedEvents);

    // Wake bytes: a queued list change, a plain wake-up, the end of the loop.
    static constexpr unsigned char WAKE_LIST_CHANGED = 1;
    static constexpr unsigned char WAKE_UP = 2;
    static constexpr unsigned char WAKE_END_LOOP = 0;

    struct sMonitoredDescriptor
    {
        int mDescriptor;
        short mRequestedEvents;
    };
    // The monitored descriptors (not the wake pipe) as the tick thread left
    // them at the end of its last pass. Any thread.
    std::vector<sMonitoredDescriptor> MonitoredDescriptors() const;

private:
    void InitialiseNetworkHandler();
    // Starts `loop` on `thread` unless one runs or was not joined yet; a
    // thread that cannot be made is traced and reported as false.
    bool StartLoopThread(std::thread &thread, std::atomic<bool> &running,
                         void (cExternalProtocolPolledConnectionHandlerPosix::*loop)(), const char *name);
    void QueueChange(std::vector<pollfd> &list, int descriptor, short events);
    // Under the list mutex.
    void WriteWakeByte(unsigned char value);
    // Tick thread: reads every waiting wake byte; false when one ends the loop.
    bool DrainWakePipe();
    // Tick thread: applies the pending lists to the poll set.
    void ApplyPendingChanges();

    std::thread mTickThread;
    std::thread mTimerThread;
    std::mutex mListMutex;
    std::vector<pollfd> mPollSet;
    std::vector<pollfd> mPendingAdditions;
    std::vector<pollfd> mPendingRemovals;
    int mWakeReadEnd = -1;
    int mWakeWriteEnd = -1;
    std::size_t mFirstDeviceIndex = 0;

    mutable std::mutex mSnapshotMutex;
    std::vector<sMonitoredDescriptor> mSnapshot;
};
