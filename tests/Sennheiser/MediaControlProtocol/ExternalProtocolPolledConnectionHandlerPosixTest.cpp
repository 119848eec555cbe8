// The POSIX tick manager on real threads and loopback sockets, heard through
// a recording receiver: ticks, readiness, the monitored list, stopping, the
// timer thread and poll event texts.
#include "RecordingTick.h"

#include "Sennheiser/MediaControlProtocol/ExternalProtocolPolledConnectionHandlerPosix.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace ExternalProtocolPolledConnectionHandlerPosixTestDetail
{
using RecordingTickSupport::cLoopbackUdpSocket;
using RecordingTickSupport::cRecordingTick;
using RecordingTickSupport::sTickEventRecord;
using RecordingTickSupport::tClock;
using tHandler = cExternalProtocolPolledConnectionHandlerPosix;

// So long that only a wake-up or readiness can end a poll within a test.
constexpr int LONG_TICK_MS = 10000;

// System-clock microseconds since the epoch, the scale on which the tests compare a record's
// mReceiveTime; waits and delays go through tClock and MillisecondsBetween instead.
long long MicrosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The cast drops the fraction, so 199.9 ms counts as 199, and the result is negative when `to`
// lies before `from`.
long long MillisecondsBetween(tClock::time_point from, tClock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// The requested events of `descriptor` in the monitored list; -1 when absent,
// -2 when it is there more than once.
int RequestedEvents(const tHandler &handler, int descriptor)
{
    // The first match replaces -1 with its events; a second one finds a value other than -1 and
    // sets -2, which any further match keeps. Two entries asking for POLLIN and POLLOUT thus give
    // -2, not a merged value, so comparing with POLLIN also proves that the entry is the only one.
    int found = -1;
    for (const tHandler::sMonitoredDescriptor &entry : handler.MonitoredDescriptors())
        if (entry.mDescriptor == descriptor)
            found = found == -1 ? entry.mRequestedEvents : -2;
    return found;
}

// A recorder and a tick manager that reports to it; the threads stop first.
struct sRunningHandler
{
    // Declared before mHandler, whose constructor is given this object's address: members are
    // built in this order, so the receiver exists first.
    cRecordingTick mReceiver;
    std::unique_ptr<tHandler> mHandler;
    explicit sRunningHandler(int tickMs) : mHandler(new tHandler(&mReceiver, tickMs)) {}
    // The handler has to go while mReceiver is still alive, because its threads report there. A
    // test may already have reset the pointer itself; a second reset does nothing.
    ~sRunningHandler() { mHandler.reset(); }

    // Waits until the tick thread has finished `passes` more passes.
    bool Passes(std::size_t passes)
    {
        // The goal is relative to the ticks already recorded: with 4 on record, Passes(3) waits
        // for 7. A pass under way at the call can supply the first of them, so a test that must
        // see a whole pass after a change asks for at least 2.
        const std::size_t ticks = mReceiver.CountOf(sTickEventRecord::TICK) + passes;
        mHandler->FlagMessageToSend();
        return mReceiver.WaitUntil([&] {
            if (mReceiver.CountOf(sTickEventRecord::TICK) >= ticks)
                return true;
            // The check itself drives the loop: each time it falls short it wakes the poll again,
            // so several passes finish quickly even with a time-out of LONG_TICK_MS. One wake-up
            // before the wait would not be enough for more than one pass.
            mHandler->FlagMessageToSend();
            return false;
        });
    }
};

TEST(ExternalProtocolPolledConnectionHandler, TicksComeEveryIntervalWhileIdle)
{
    sRunningHandler running(50);
    const tClock::time_point start = tClock::now();
    ASSERT_TRUE(running.mHandler->RunTickThread());
    // At least five, because the loop keeps ticking until it is stopped; this also makes the index
    // 4 used below valid.
    ASSERT_TRUE(running.mReceiver.WaitUntil([&] { return running.mReceiver.CountOf(sTickEventRecord::TICK) >= 5; }));
    running.mHandler->StopTickThread();
    // An idle poll waits out its time-out: five passes take four intervals.
    const std::vector<sTickEventRecord> ticks = running.mReceiver.EventsOf(sTickEventRecord::TICK);
    // ticks[4] is the fifth tick, so the bound is 4 * 50 - 10 = 190 ms, the 10 ms being slack for
    // rounding and timer granularity. No upper bound is set, so a busy machine does not fail the
    // test.
    EXPECT_GE(MillisecondsBetween(start, ticks[4].mAt), 4 * 50 - 10);
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::TIMER), 0u);
}

TEST(ExternalProtocolPolledConnectionHandler, AReadableSocketIsReportedAtOnceWithItsReceiveTime)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    cLoopbackUdpSocket peer;
    running.mHandler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mHandler->RunTickThread());
    // Waits until the running loop has taken the request over into its list. Only then is the
    // datagram sent, so the socket is already monitored when it becomes readable.
    ASSERT_TRUE(
        running.mReceiver.WaitUntil([&] { return RequestedEvents(*running.mHandler, device.Descriptor()) == POLLIN; }));

    // Two clocks are read before sending: this one brackets the receive time of the record, the
    // other measures the delay to the tick.
    const long long before = MicrosecondsNow();
    const tClock::time_point sent = tClock::now();
    ASSERT_TRUE(peer.SendTo(device.Port(), "{\"device\":{}}"));
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::READ_READY, device.Descriptor()) == 1; }));
    const long long after = MicrosecondsNow();

    const sTickEventRecord read = running.mReceiver.EventsOf(sTickEventRecord::READ_READY)[0];
    EXPECT_GE(read.mReceiveTime, before);
    EXPECT_LE(read.mReceiveTime, after);
    // The pass that saw the datagram ticked too, long before the time-out.
    const std::vector<sTickEventRecord> ticks = running.mReceiver.EventsOf(sTickEventRecord::TICK);
    ASSERT_FALSE(ticks.empty());
    EXPECT_LT(MillisecondsBetween(sent, ticks.back().mAt), LONG_TICK_MS / 2);
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::POLL_ERROR), 0u);
}

TEST(ExternalProtocolPolledConnectionHandler, WriteReadinessIsReportedOncePerRequest)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    ASSERT_TRUE(running.mHandler->RunTickThread());
    // An idle UDP socket has room to send, so this request is met as soon as the loop polls the
    // socket; no peer is needed.
    running.mHandler->AddResourceHandleToSendReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::SEND_READY, device.Descriptor()) == 1; }));
    // The socket stays writable throughout, so if the request outlived its report, these three
    // further passes would each raise the count above 1.
    ASSERT_TRUE(running.Passes(3));
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::SEND_READY), 1u);

    // A new request arms the report again. The counts are totals for the whole test, hence 2 here
    // and not 1.
    running.mHandler->AddResourceHandleToSendReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::SEND_READY, device.Descriptor()) == 2; }));
    ASSERT_TRUE(running.Passes(3));
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::SEND_READY), 2u);
}

TEST(ExternalProtocolPolledConnectionHandler, ReadAndWriteRequestsShareOneEntry)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    cLoopbackUdpSocket peer;
    ASSERT_TRUE(running.mHandler->RunTickThread());
    running.mHandler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    running.mHandler->AddResourceHandleToSendReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::SEND_READY, device.Descriptor()) == 1; }));
    // The send report can be seen while its pass is still running; one more tick gives the loop
    // time to take the write request back before the list is read.
    ASSERT_TRUE(running.Passes(1));
    // Write readiness was taken back, reading stays, in the same one entry.
    EXPECT_EQ(RequestedEvents(*running.mHandler, device.Descriptor()), POLLIN);
    // One entry for two kinds of request, and nothing in the list besides the device the test
    // added.
    EXPECT_EQ(running.mHandler->MonitoredDescriptors().size(), 1u);

    ASSERT_TRUE(peer.SendTo(device.Port(), "x"));
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::READ_READY, device.Descriptor()) == 1; }));
}

TEST(ExternalProtocolPolledConnectionHandler, RemovingTheLastRequestDropsTheEntry)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    cLoopbackUdpSocket peer;
    // Never readable-and-drained: a datagram would be reported on every pass.
    running.mReceiver.mOnReadable = nullptr;
    ASSERT_TRUE(running.mHandler->RunTickThread());

    running.mHandler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    running.mHandler->AddResourceHandleToSendReadyMonitorList(device.Descriptor());
    // The loop is running, so it may or may not see the socket as writable before this removal.
    // The test therefore checks only the list afterwards, not the number of send reports.
    running.mHandler->RemoveResourceHandleFromSendReadyMonitorList(device.Descriptor());
    // Two passes, since the first tick may belong to a pass that began before the removal; the
    // second pass started after it.
    ASSERT_TRUE(running.Passes(2));
    EXPECT_EQ(RequestedEvents(*running.mHandler, device.Descriptor()), POLLIN);

    // Reading was the last event still requested, so the entry has to vanish: -1 is expected, not
    // an entry with 0 events.
    running.mHandler->RemoveResourceHandleFromReadReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.Passes(2));
    EXPECT_EQ(RequestedEvents(*running.mHandler, device.Descriptor()), -1);
    running.mReceiver.Clear();
    // Nobody reads this datagram, so the socket stays readable through all three passes; an entry
    // left behind would be reported.
    ASSERT_TRUE(peer.SendTo(device.Port(), "x"));
    ASSERT_TRUE(running.Passes(3));
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::READ_READY), 0u);
}

TEST(ExternalProtocolPolledConnectionHandler, AdditionsQueuedInOnePassAllTakeEffect)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket first, second, third, peer;
    running.mHandler->AddResourceHandleToReadReadyMonitorList(first.Descriptor());
    ASSERT_TRUE(running.mHandler->RunTickThread());
    ASSERT_TRUE(
        running.mReceiver.WaitUntil([&] { return RequestedEvents(*running.mHandler, first.Descriptor()) == POLLIN; }));
    // Stopping the thread leaves the list as it is: the entry of `first` is still counted in the
    // size checked after the restart.
    running.mHandler->StopTickThread();

    // Queued while no loop runs, so that one pass applies them together.
    running.mHandler->AddResourceHandleToReadReadyMonitorList(second.Descriptor());
    running.mHandler->AddResourceHandleToReadReadyMonitorList(third.Descriptor());
    // This request widens an entry that exists already, while the two before it add new ones, so
    // one pass has to handle both cases.
    running.mHandler->AddResourceHandleToSendReadyMonitorList(first.Descriptor());
    // Neither 0 nor -5 may end up in the list, which is why three entries are expected below and
    // not five.
    running.mHandler->AddResourceHandleToReadReadyMonitorList(0);
    running.mHandler->AddResourceHandleToReadReadyMonitorList(-5);
    ASSERT_TRUE(running.mHandler->RunTickThread());
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::SEND_READY, first.Descriptor()) == 1; }));
    EXPECT_EQ(running.mHandler->MonitoredDescriptors().size(), 3u);

    // A correct list size alone would not show that the entries work, so each socket has to report
    // a datagram of its own, including `first`, whose entry was changed in between.
    for (const cLoopbackUdpSocket *device : {&first, &second, &third})
    {
        ASSERT_TRUE(peer.SendTo(device->Port(), "x"));
        EXPECT_TRUE(running.mReceiver.WaitUntil(
            [&] { return running.mReceiver.CountOf(sTickEventRecord::READ_READY, device->Descriptor()) == 1; }));
    }
}

TEST(ExternalProtocolPolledConnectionHandler, ABurstOfListChangesNeverBlocksTheCaller)
{
    // Far more wake bytes than a pipe holds, while the loop is stopped.
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    // That makes 100000 list changes with no thread reading the pipe. If a change waited for room
    // in it, the test would hang here.
    for (int i = 0; i < 50000; ++i)
    {
        running.mHandler->AddResourceHandleToSendReadyMonitorList(device.Descriptor());
        running.mHandler->RemoveResourceHandleFromSendReadyMonitorList(device.Descriptor());
    }
    // Queued last, so once the list shows POLLIN alone, the loop has worked through all the add
    // and remove pairs before it and they have cancelled out.
    running.mHandler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mHandler->RunTickThread());
    ASSERT_TRUE(
        running.mReceiver.WaitUntil([&] { return RequestedEvents(*running.mHandler, device.Descriptor()) == POLLIN; }));
    // Every waiting byte was read in that pass: the next poll waits again.
    running.mReceiver.Clear();
    const tClock::time_point before = tClock::now();
    running.mHandler->StopTickThread();
    EXPECT_LT(MillisecondsBetween(before, tClock::now()), LONG_TICK_MS / 2);
    // Two ticks at most: one from the pass that may still be finishing at the clear and one from
    // the pass that the stop wakes. Wake bytes left unread would keep ending polls at once and add
    // more ticks.
    EXPECT_LE(running.mReceiver.CountOf(sTickEventRecord::TICK), 2u);
}

TEST(ExternalProtocolPolledConnectionHandler, StoppingEndsALongPollAtOnce)
{
    sRunningHandler running(LONG_TICK_MS);
    ASSERT_TRUE(running.mHandler->RunTickThread());
    // While a tick thread is running, a second start is refused by returning false, and the first
    // thread carries on.
    EXPECT_FALSE(running.mHandler->RunTickThread()) << "a second tick thread started";
    const tClock::time_point before = tClock::now();
    running.mHandler->StopTickThread();
    // The limit is 10000 - 2000 = 8000 ms: wide enough for a slow machine, yet below the time-out,
    // so a stop that merely waited for the poll to run out would fail.
    EXPECT_LT(MillisecondsBetween(before, tClock::now()), LONG_TICK_MS - 2000);

    // And it starts again after the stop.
    ASSERT_TRUE(running.mHandler->RunTickThread());
    const tClock::time_point beforeDelete = tClock::now();
    // Deleted without a stop beforehand: the destructor has to wake and end the thread by itself,
    // within the same limit.
    running.mHandler.reset();
    EXPECT_LT(MillisecondsBetween(beforeDelete, tClock::now()), LONG_TICK_MS - 2000);
}

TEST(ExternalProtocolPolledConnectionHandler, APollErrorOnADescriptorOnlyReachesTheReceiver)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    // A descriptor number that is not open gives POLLNVAL.
    int closed = 3000;
    // F_GETFD fails on a number that is not open, so the search ends at the first unused one from
    // 3000 upwards.
    while (fcntl(closed, F_GETFD) != -1)
        ++closed;
    running.mReceiver.mOnReadable = nullptr;
    running.mHandler->AddResourceHandleToReadReadyMonitorList(closed);
    running.mHandler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mHandler->RunTickThread());
    // At least one and not exactly one, because poll returns at once for such a descriptor and the
    // error can come again on every pass until the entry is removed.
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::POLL_ERROR, closed) >= 1; }));
    const sTickEventRecord error = running.mReceiver.EventsOf(sTickEventRecord::POLL_ERROR, closed)[0];
    // poll returns POLLNVAL without being asked for it; the entry itself requested only POLLIN.
    EXPECT_EQ(error.mReturnedEvents, POLLNVAL);
    EXPECT_EQ(error.mDescription, " [POLLNVAL: Invalid request, device connection not open] ");
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::READ_READY, closed), 0u);
    // The entry stays and the loop goes on serving the other descriptor.
    EXPECT_EQ(RequestedEvents(*running.mHandler, closed), POLLIN);
    running.mHandler->RemoveResourceHandleFromReadReadyMonitorList(closed);
    ASSERT_TRUE(running.Passes(2));
    EXPECT_EQ(RequestedEvents(*running.mHandler, closed), -1);
    EXPECT_EQ(RequestedEvents(*running.mHandler, device.Descriptor()), POLLIN);
}

TEST(ExternalProtocolPolledConnectionHandler, WithoutAWakePipeAStopWaitsForTheTimeOut)
{
    // Use up every descriptor, so that the pipe cannot be made.
    testing::internal::CaptureStderr(); // before: it needs a descriptor of its own
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered, so it can be raised again later. The low value also keeps
    // the dup loop below short.
    low.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int descriptor = dup(0); descriptor >= 0; descriptor = dup(0))
        held.push_back(descriptor);
    cRecordingTick receiver;
    // A short interval instead of LONG_TICK_MS: without the pipe nothing can end a poll early, so
    // a stop is noticed only when the 300 ms run out.
    std::unique_ptr<tHandler> handler(new tHandler(&receiver, 300));
    // Closed as soon as the constructor has failed to make its pipe, because the sockets created
    // below need free descriptors.
    for (int descriptor : held)
        close(descriptor);
    setrlimit(RLIMIT_NOFILE, &saved);
    const std::string errors = testing::internal::GetCapturedStderr();
    // rfind with position 0 tests for a prefix; the text after the colon is left open.
    EXPECT_EQ(errors.rfind("cSennheiserMediaControlDeviceManager:: Initialising network handler failed: ", 0), 0u)
        << errors;

    cLoopbackUdpSocket device;
    cLoopbackUdpSocket peer;
    // Added before the thread starts, so the first pass can apply it and no wake-up is needed.
    handler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(handler->RunTickThread());
    ASSERT_TRUE(peer.SendTo(device.Port(), "x"));
    EXPECT_TRUE(
        receiver.WaitUntil([&] { return receiver.CountOf(sTickEventRecord::READ_READY, device.Descriptor()) == 1; }));
    EXPECT_EQ(RequestedEvents(*handler, device.Descriptor()), POLLIN);
    const tClock::time_point before = tClock::now();
    handler->StopTickThread();
    EXPECT_LT(MillisecondsBetween(before, tClock::now()), WaitLimits::ConditionMs());
}

TEST(ExternalProtocolPolledConnectionHandler, AFailingPollEndsTheLoopUntilItIsStoppedAndRunAgain)
{
    sRunningHandler running(LONG_TICK_MS);
    cLoopbackUdpSocket device;
    running.mHandler->AddResourceHandleToReadReadyMonitorList(device.Descriptor());
    ASSERT_TRUE(running.mHandler->RunTickThread());
    ASSERT_TRUE(running.mReceiver.WaitUntil(
        [&] { return RequestedEvents(*running.mHandler, device.Descriptor()) == POLLIN; }));

    // A poll of more entries than the process may hold descriptors fails.
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit one = saved;
    // Descriptors that are already open stay usable under a lower limit; only the number of
    // entries given to poll is checked against it. The device alone would still fit in 1, but the
    // wake-up entry polled with it goes over.
    one.rlim_cur = 1;
    const std::size_t ticks = running.mReceiver.CountOf(sTickEventRecord::TICK);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &one), 0);
    // The poll now waiting was checked against the old limit when it began, so it has to be woken
    // before the next one can fail.
    running.mHandler->FlagMessageToSend();
    // The pass that was woken, then the failing one, which still ticks.
    const bool failed = running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::TICK) >= ticks + 2; });
    // Restored before the assertion, so that a failure here does not leave the tests that follow
    // with a limit of 1.
    setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(failed);

    const std::size_t afterFailure = running.mReceiver.CountOf(sTickEventRecord::TICK);
    running.mHandler->FlagMessageToSend();
    // Expected to run into its limit, so this check always costs the full time when it passes; 300
    // ms keeps that short.
    EXPECT_FALSE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::TICK) > afterFailure; }, 300))
        << "the loop went on after its poll failed";
    // The ended loop still counts as started: only StopTickThread clears the way for a new run.
    EXPECT_FALSE(running.mHandler->RunTickThread()) << "started again before a stop";

    running.mHandler->StopTickThread();
    ASSERT_TRUE(running.mHandler->RunTickThread());
    EXPECT_TRUE(running.Passes(1));
}

TEST(ExternalProtocolPolledConnectionHandler, TimerEventsFollowTheIntervalOfTheirStart)
{
    sRunningHandler running(LONG_TICK_MS);
    // The interval is read when the timer thread starts, so it is set first.
    running.mHandler->SetTimerInterval(50);
    ASSERT_TRUE(running.mHandler->RunTimerThread());
    EXPECT_FALSE(running.mHandler->RunTimerThread());
    ASSERT_TRUE(running.mReceiver.WaitUntil([&] { return running.mReceiver.CountOf(sTickEventRecord::TIMER) >= 2; }));

    // A new interval waits for the next start.
    running.mHandler->SetTimerInterval(3000);
    const std::size_t seen = running.mReceiver.CountOf(sTickEventRecord::TIMER);
    // At 50 ms, five more events take about 250 ms; at 3000 ms not even one would arrive within
    // the 2900 ms limit. Success therefore proves that the running thread kept its old interval.
    EXPECT_TRUE(running.mReceiver.WaitUntil(
        [&] { return running.mReceiver.CountOf(sTickEventRecord::TIMER) >= seen + 5; }, 2900));
    running.mHandler->StopTimerThread();
    // The timer thread works alone: no tick thread was started, so no tick may appear.
    EXPECT_EQ(running.mReceiver.CountOf(sTickEventRecord::TICK), 0u);

    // Drops the events of the first run, so that index 0 below is the first event of the new one.
    running.mReceiver.Clear();
    const tClock::time_point start = tClock::now();
    ASSERT_TRUE(running.mHandler->RunTimerThread());
    ASSERT_TRUE(running.mReceiver.WaitUntil([&] { return running.mReceiver.CountOf(sTickEventRecord::TIMER) >= 1; }));
    // The first event comes after a full interval and not at the start; 10 ms of the 3000 are
    // allowed for rounding.
    EXPECT_GE(MillisecondsBetween(start, running.mReceiver.EventsOf(sTickEventRecord::TIMER)[0].mAt), 2990);
    const tClock::time_point beforeStop = tClock::now();
    running.mHandler->StopTimerThread();
    // A stop may last as long as the interval that is under way, so the limit is the 3000 ms plus
    // a margin.
    EXPECT_LT(MillisecondsBetween(beforeStop, tClock::now()), 3000 + WaitLimits::ConditionMs() / 4);
}

TEST(ExternalProtocolPolledConnectionHandler, PollEventTextsFollowTheFlagOrder)
{
    // Each item brings its own leading and trailing space, which is why two spaces stand between
    // neighbours.
    EXPECT_EQ(tHandler::DecodeMonitorError(POLLERR | POLLHUP), " [POLLERR: Poll error]  [POLLHUP: Connection hangup] ");
    EXPECT_EQ(tHandler::DecodeMonitorError(0), "");
    EXPECT_EQ(tHandler::DecodeMonitorError(POLLIN | POLLPRI),
              " [POLLIN: Data read ready]  [POLLPRI: Urgent data read ready] ");
    EXPECT_EQ(tHandler::DecodeMonitorError(POLLRDBAND | POLLWRBAND),
              " [POLLRDBAND: Priority band data ready]  [POLLWRBAND: Priority data write ready] ");
    // Where the platform gives both names one value, both items appear.
    if (POLLWRNORM == POLLOUT)
        EXPECT_EQ(tHandler::DecodeMonitorError(POLLOUT),
                  " [POLLOUT: Data write ready]  [POLLWRNORM: Data write ready] ");
    else
        EXPECT_EQ(tHandler::DecodeMonitorError(POLLOUT), " [POLLOUT: Data write ready] ");
}

} // namespace ExternalProtocolPolledConnectionHandlerPosixTestDetail
