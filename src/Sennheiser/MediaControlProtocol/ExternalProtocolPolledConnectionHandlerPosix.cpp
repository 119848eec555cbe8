/*
 * Runs two loops on their own threads and turns poll results and elapsed time into calls on the
 * receiver. A tick pass polls, sends the tick event, then the events of ready descriptors, empties
 * the wake pipe and last merges the queued list changes. The list mutex is not held while the
 * receiver is called, so its events may queue changes themselves. Stopping clears a loop's flag
 * and joins its thread, which must happen before the pipe is closed or that loop is started again.
 */
#include "ExternalProtocolPolledConnectionHandlerPosix.h"

#include "ExternalProtocolTick.h"
#include "ExternalProtocolTrace.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <cstdio>
#include <system_error>
#include <time.h>
#include <unistd.h>

namespace ExternalProtocolPolledConnectionHandlerPosixDetail
{
// An entry left with none of these requested bits after a removal is erased. The same mask
// separates plain readiness from POLLERR, POLLHUP and POLLNVAL, which poll reports unasked.
constexpr short EVENTS_THAT_KEEP_AN_ENTRY = POLLIN | POLLPRI | POLLOUT;

long long MicrosecondsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SleepMilliseconds(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    // 1500 ms becomes 1 s and 500000000 ns. After a signal nanosleep writes the unslept rest into
    // the same struct, so the repeated call sleeps only what is left.
    timespec remaining{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR)
    {
    }
}

// Written without a stream: it runs when the process is out of descriptors.
void ReportInitialisationFailure()
{
    std::fprintf(stderr, "cSennheiserMediaControlDeviceManager:: Initialising network handler failed: %s\n",
                 std::strerror(errno));
    std::fflush(stderr);
}

bool MakeNonBlocking(int descriptor)
{
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}
} // namespace ExternalProtocolPolledConnectionHandlerPosixDetail

cExternalProtocolPolledConnectionHandlerPosix::cExternalProtocolPolledConnectionHandlerPosix(
    cExternalProtocolTick *receiver, int tickIntervalMs)
    : cExternalProtocolTickManagerBase(receiver, tickIntervalMs)
{
    InitialiseNetworkHandler();
}

cExternalProtocolPolledConnectionHandlerPosix::~cExternalProtocolPolledConnectionHandlerPosix()
{
    StopTimerThread();
    StopTickThread();
    if (mWakeReadEnd >= 0)
        close(mWakeReadEnd);
    if (mWakeWriteEnd >= 0)
        close(mWakeWriteEnd);
}

void cExternalProtocolPolledConnectionHandlerPosix::InitialiseNetworkHandler()
{
    using namespace ExternalProtocolPolledConnectionHandlerPosixDetail;
    int ends[2];
    if (pipe(ends) != 0)
    {
        ReportInitialisationFailure();
        return;
    }
    // Both ends non-blocking: a writer never waits under the list mutex for
    // the tick thread (which takes that mutex itself), and a full pipe
    // already holds a pending wake-up.
    if (!MakeNonBlocking(ends[0]) || !MakeNonBlocking(ends[1]))
    {
        // Reported before the closes, which could overwrite the errno that the message prints.
        ReportInitialisationFailure();
        close(ends[0]);
        close(ends[1]);
        return;
    }
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    mWakeReadEnd = ends[0];
    mWakeWriteEnd = ends[1];
    // The wake pipe keeps index 0 and device entries start at 1. When set-up fails the first
    // device index stays 0 and wake bytes are dropped, so queued changes wait until the poll
    // returns by itself.
    mPollSet.push_back(pollfd{mWakeReadEnd, POLLIN, 0});
    mFirstDeviceIndex = 1;
}

bool cExternalProtocolPolledConnectionHandlerPosix::StartLoopThread(
    std::thread &thread, std::atomic<bool> &running, void (cExternalProtocolPolledConnectionHandlerPosix::*loop)(),
    const char *name)
{
    if (running || thread.joinable())
        return false;
    // Set before the thread exists: the loop tests this flag first and would end at once if it
    // were still false.
    running = true;
    try
    {
        thread = std::thread([this, &running, loop] {
            (this->*loop)();
            running = false;
        });
    }
    catch (const std::system_error &error)
    {
        // An exception leaving here would end the program; the interface
        // manager reports the stack closed instead.
        running = false;
        ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__, "Starting the %s thread failed: %s", name,
                                             error.what());
        return false;
    }
    return true;
}

bool cExternalProtocolPolledConnectionHandlerPosix::RunTickThread()
{
    return StartLoopThread(mTickThread, mTickLoopRunning,
                           &cExternalProtocolPolledConnectionHandlerPosix::PolledUpdateLoop, "tick");
}

void cExternalProtocolPolledConnectionHandlerPosix::StopTickThread()
{
    if (mTickLoopRunning)
    {
        // Cleared before the byte is written, so the pass that the byte wakes finds the loop
        // condition false. The lock ends with this block; joining under it could deadlock with
        // ApplyPendingChanges, which takes the same mutex.
        mTickLoopRunning = false;
        std::lock_guard<std::mutex> lock(mListMutex);
        WriteWakeByte(WAKE_UP);
    }
    if (mTickThread.joinable())
        mTickThread.join();
}

bool cExternalProtocolPolledConnectionHandlerPosix::RunTimerThread()
{
    return StartLoopThread(mTimerThread, mTimerLoopRunning, &cExternalProtocolPolledConnectionHandlerPosix::TimerLoop,
                           "timer");
}

void cExternalProtocolPolledConnectionHandlerPosix::StopTimerThread()
{
    // The flag is tested only between timer events, so one more TimerEvent can arrive while this
    // waits in join.
    mTimerLoopRunning = false;
    if (mTimerThread.joinable())
        mTimerThread.join();
}

void cExternalProtocolPolledConnectionHandlerPosix::QueueChange(std::vector<pollfd> &list, int descriptor, short events)
{
    if (descriptor <= 0)
        return;
    std::lock_guard<std::mutex> lock(mListMutex);
    // The change is queued before its byte is written, so the pass that the byte wakes finds it in
    // the list.
    list.push_back(pollfd{descriptor, events, 0});
    WriteWakeByte(WAKE_LIST_CHANGED);
}

void cExternalProtocolPolledConnectionHandlerPosix::AddResourceHandleToReadReadyMonitorList(int descriptor)
{
    QueueChange(mPendingAdditions, descriptor, POLLIN);
}

void cExternalProtocolPolledConnectionHandlerPosix::AddResourceHandleToSendReadyMonitorList(int descriptor)
{
    QueueChange(mPendingAdditions, descriptor, POLLOUT);
}

void cExternalProtocolPolledConnectionHandlerPosix::RemoveResourceHandleFromReadReadyMonitorList(int descriptor)
{
    QueueChange(mPendingRemovals, descriptor, POLLIN);
}

void cExternalProtocolPolledConnectionHandlerPosix::RemoveResourceHandleFromSendReadyMonitorList(int descriptor)
{
    QueueChange(mPendingRemovals, descriptor, POLLOUT);
}

void cExternalProtocolPolledConnectionHandlerPosix::FlagMessageToSend()
{
    std::lock_guard<std::mutex> lock(mListMutex);
    WriteWakeByte(WAKE_UP);
}

void cExternalProtocolPolledConnectionHandlerPosix::WriteWakeByte(unsigned char value)
{
    if (mWakeWriteEnd < 0)
        return;
    // A full pipe (EAGAIN) already wakes the poll; the byte is not needed.
    while (write(mWakeWriteEnd, &value, 1) < 0 && errno == EINTR)
    {
    }
}

bool cExternalProtocolPolledConnectionHandlerPosix::DrainWakePipe()
{
    bool keepRunning = true;
    unsigned char bytes[64];
    for (;;)
    {
        // Reads until the non-blocking pipe is empty, since a byte left behind would end the next
        // poll at once: 70 waiting bytes take reads of 64 and 6, then one that fails with EAGAIN.
        // An end byte does not cut the draining short.
        const ssize_t count = read(mWakeReadEnd, bytes, sizeof(bytes));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count; ++i)
            if (bytes[i] == WAKE_END_LOOP)
                keepRunning = false;
    }
    return keepRunning;
}

void cExternalProtocolPolledConnectionHandlerPosix::ApplyPendingChanges()
{
    using namespace ExternalProtocolPolledConnectionHandlerPosixDetail;
    std::lock_guard<std::mutex> lock(mListMutex);
    for (const pollfd &addition : mPendingAdditions)
    {
        bool merged = false;
        for (std::size_t i = mFirstDeviceIndex; i < mPollSet.size() && !merged; ++i)
            if (mPollSet[i].fd == addition.fd)
            {
                mPollSet[i].events |= addition.events;
                merged = true;
            }
        if (!merged)
            mPollSet.push_back(pollfd{addition.fd, addition.events, 0});
    }
    for (const pollfd &removal : mPendingRemovals)
    {
        for (std::size_t i = mFirstDeviceIndex; i < mPollSet.size();)
        {
            if (mPollSet[i].fd == removal.fd)
            {
                // Taking POLLOUT from POLLIN | POLLOUT leaves POLLIN and the entry stays; taking
                // POLLIN as well erases it. The next entry then moves to index i, so i must not
                // advance.
                mPollSet[i].events &= static_cast<short>(~removal.events);
                if ((mPollSet[i].events & EVENTS_THAT_KEEP_AN_ENTRY) == 0)
                {
                    mPollSet.erase(mPollSet.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
            ++i;
        }
    }
    mPendingAdditions.clear();
    mPendingRemovals.clear();

    // Built before the snapshot mutex is taken, so a reader in MonitoredDescriptors waits only for
    // the move and never for the list mutex.
    std::vector<sMonitoredDescriptor> snapshot;
    for (std::size_t i = mFirstDeviceIndex; i < mPollSet.size(); ++i)
        snapshot.push_back(sMonitoredDescriptor{mPollSet[i].fd, mPollSet[i].events});
    std::lock_guard<std::mutex> snapshotLock(mSnapshotMutex);
    mSnapshot = std::move(snapshot);
}

std::vector<cExternalProtocolPolledConnectionHandlerPosix::sMonitoredDescriptor>
cExternalProtocolPolledConnectionHandlerPosix::MonitoredDescriptors() const
{
    std::lock_guard<std::mutex> lock(mSnapshotMutex);
    return mSnapshot;
}

void cExternalProtocolPolledConnectionHandlerPosix::PolledUpdateLoop()
{
    using namespace ExternalProtocolPolledConnectionHandlerPosixDetail;
    while (mTickLoopRunning)
    {
        for (pollfd &entry : mPollSet)
            entry.revents = 0;
        // A ready descriptor or a wake byte ends the wait early, so TickEvent, sent once per pass,
        // can come more often than the interval.
        const int ready = poll(mPollSet.data(), static_cast<nfds_t>(mPollSet.size()), mTickInterval);
        if (ready < 0)
        {
            if (errno != EINTR)
            {
                ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__, "Poll failed: %s", std::strerror(errno));
                mTickLoopRunning = false;
            }
        }
        if (mReceiver)
            mReceiver->TickEvent();
        if (ready > 0)
        {
            for (std::size_t i = mFirstDeviceIndex; i < mPollSet.size(); ++i)
            {
                // Copied: the receiver's events never change the poll set,
                // but the entry is read after each of them.
                const pollfd entry = mPollSet[i];
                if (entry.revents == 0 || !mReceiver)
                    continue;
                // A peer that hung up with data waiting can show POLLIN | POLLHUP: the error event
                // comes first, then the read event, for the same descriptor.
                if (entry.revents & ~EVENTS_THAT_KEEP_AN_ENTRY)
                    mReceiver->TickPollErrorEvent(entry.fd, entry.revents, DecodeMonitorError(entry.revents));
                if (entry.revents & (POLLIN | POLLPRI))
                    mReceiver->ReadBufferMessageReceivedEvent(entry.fd, MicrosecondsSinceEpoch());
                if (entry.revents & POLLOUT)
                {
                    mReceiver->SendBufferReadyEvent(entry.fd);
                    // Send readiness is reported once per request, as a writable socket would
                    // otherwise end every poll at once. A new request made inside
                    // SendBufferReadyEvent is only queued and gets merged after this line, so it
                    // is not lost.
                    mPollSet[i].events &= static_cast<short>(~POLLOUT);
                }
            }
            if (mFirstDeviceIndex > 0 && (mPollSet[0].revents & POLLIN) && !DrainWakePipe())
                mTickLoopRunning = false;
        }
        // Runs after the pipe is drained: a change queued in between is still applied, and its
        // byte merely causes an extra pass. In the other order the byte could be swallowed and the
        // change left until a later pass.
        ApplyPendingChanges();
    }
}

void cExternalProtocolPolledConnectionHandlerPosix::TimerLoop()
{
    using namespace ExternalProtocolPolledConnectionHandlerPosixDetail;
    // Read once, so a changed interval counts from the next start of the thread. The sleep begins
    // again after TimerEvent returns, so the period is the interval plus the time the event takes.
    const int interval = mTimerInterval;
    while (mTimerLoopRunning)
    {
        SleepMilliseconds(interval);
        if (mReceiver)
            mReceiver->TimerEvent();
    }
}

std::string cExternalProtocolPolledConnectionHandlerPosix::DecodeMonitorError(int returnedEvents)
{
    struct sEventText
    {
        int mFlag;
        const char *mText;
    };
    static const sEventText texts[] = {
        {POLLIN, " [POLLIN: Data read ready] "},
        {POLLPRI, " [POLLPRI: Urgent data read ready] "},
        {POLLOUT, " [POLLOUT: Data write ready] "},
        {POLLERR, " [POLLERR: Poll error] "},
        {POLLHUP, " [POLLHUP: Connection hangup] "},
        {POLLNVAL, " [POLLNVAL: Invalid request, device connection not open] "},
        {POLLRDNORM, " [POLLRDNORM: Data read ready] "},
        {POLLRDBAND, " [POLLRDBAND: Priority band data ready] "},
        {POLLWRNORM, " [POLLWRNORM: Data write ready] "},
        {POLLWRBAND, " [POLLWRBAND: Priority data write ready] "},
    };
    // Several bits give several texts in table order, so POLLERR | POLLHUP names the error and
    // then the hangup. 0 gives an empty string, and a bit outside the table adds nothing.
    std::string description;
    for (const sEventText &text : texts)
        if (returnedEvents & text.mFlag)
            description += text.mText;
    return description;
}
