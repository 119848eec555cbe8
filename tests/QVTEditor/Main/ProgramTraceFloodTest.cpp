// A peer that floods the running program with messages that each cost it
// one error trace: the program keeps greeting and answering other peers,
// its memory stays bounded and SIGTERM still ends it in order.
#include "ProgramFixture.h"

#include "JTNet/Core/ActionTickDriver.h"
#include "Support/RawPeer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace ProgramFixture
{
namespace ProgramTraceFloodTestDetail
{
// Messages of the flood: enough for a backlog on a sanitizer build, few
// enough for CI. KV_TRACE_FLOOD_MESSAGES sets another count by hand.
constexpr long DEFAULT_FLOOD_MESSAGES = 150000;
constexpr long FLOOD_BATCH = 5000;
// What is measured is printed; how fast is the link benchmark's business.
constexpr long long RSS_GROWTH_LIMIT_KB = 300 * 1024;

// The flood's first part, a share of it, is taken before the memory is
// first read: the allocator's caches and the trace rate limit are in their
// steady state by then.
constexpr long WARM_UP_SHARE = 10;
// Printed once the touch screen's interface is built, the last of what the
// program makes on its own after the boot.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// FLOOD_BATCH messages of method 0 to `driver`, back to back.
std::vector<UBYTE> Batch(UWORD driver)
{
    const std::vector<UBYTE> frame = cRawPeer::Frame(driver, 0, {});
    std::vector<UBYTE> batch;
    batch.reserve(frame.size() * FLOOD_BATCH);
    for (long i = 0; i < FLOOD_BATCH; ++i)
        batch.insert(batch.end(), frame.begin(), frame.end());
    return batch;
}

// Sends a find of `name` behind what `peer` has sent and waits for its
// answer: the program reads a link in order, so by then it has dispatched
// all that came before.
bool CaughtUpWith(cRawPeer &peer, const char *name)
{
    const auto answers = [&] {
        return std::count_if(peer.mReplies.begin(), peer.mReplies.end(), [](const std::pair<UWORD, UWORD> &reply) {
            return reply.first == M_REPLY_OK || reply.first == M_REPLY_FAIL;
        });
    };
    const auto before = answers();
    return peer.SendBytes(cRawPeer::FindFrame(name)) &&
           cPeerUnit::WaitUntil([&] { return peer.Pump() && answers() > before; });
}

long FloodMessages()
{
    const long count = qEnvironmentVariableIntValue("KV_TRACE_FLOOD_MESSAGES");
    return count > 0 ? count : DEFAULT_FLOOD_MESSAGES;
}

// What process `pid` holds resident, in kB; 0 when it cannot be read.
long long ResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').first().toLongLong();
    return 0;
}
} // namespace ProgramTraceFloodTestDetail

// The flood: every message is method 0 to the tick driver, which the driver
// does not know, so each costs one identical error trace. Meanwhile a new
// peer is greeted and its find answered, the program's memory grows by less
// than the bound, and SIGTERM right after the last message ends it with
// status 0. The times are printed, not asserted: a loaded machine stretches
// them, and the rate limit keeps the traces from piling up.
//
// The memory is read at two points the program reaches whatever its pace:
// once it has built its interface and caught up with the flood's first
// part, and once it has caught up with the whole flood (a find sent behind
// the flood on its own link is answered only then). Read at a moment of
// the clock instead, the first figure would miss what a slow program still
// builds after its boot, and the second what it has not read yet. The peak
// on the way is printed, not compared: when it is read depends on the
// machine's pace.
TEST_F(KalixVantorProgram, AFloodOfErrorsLeavesTheProgramAnsweringBoundedAndQuickToEnd)
{
    using namespace ProgramTraceFloodTestDetail;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    const std::string driverName = std::string("127.0.0.1/") + cActionTickDriver::OBJECT_NAME;
    UWORD driver = INVALID_HANDLE;
    {
        cPeerUnit peer(mPort);
        driver = peer.Finder().Find(driverName);
    }
    ASSERT_NE(driver, INVALID_HANDLE);
    const qint64 pid = program.Process().processId();

    const long messages = FloodMessages();
    const long warmUp = std::max(FLOOD_BATCH, messages / WARM_UP_SHARE);
    cRawPeer flooder;
    ASSERT_TRUE(flooder.Greet(mPort, cPeerUnit::WaitUntil, WaitLimits::ConditionMs()));
    const std::vector<UBYTE> batch = Batch(driver);
    std::atomic<long> written{0};
    while (written < warmUp && flooder.SendBytes(batch))
        written += FLOOD_BATCH;
    ASSERT_GE(written.load(), warmUp);
    ASSERT_TRUE(CaughtUpWith(flooder, cActionTickDriver::OBJECT_NAME)) << "with the flood's first part";
    const long long residentBefore = ResidentKb(pid);
    ASSERT_GT(residentBefore, 0);

    std::atomic<bool> writing{true};
    std::thread writer([&] {
        while (written < messages && flooder.SendBytes(batch))
            written += FLOOD_BATCH;
        writing = false;
    });

    // A newcomer once the flood is well under way.
    while (writing && written < messages / 4)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer answer;
    answer.start();
    cRawPeer newcomer;
    const bool greeted = newcomer.Greet(mPort, cPeerUnit::WaitUntil, WaitLimits::ConditionMs());
    const qint64 helloMs = answer.elapsed();
    answer.restart();
    const bool found =
        greeted && newcomer.SendBytes(cRawPeer::FindFrame(cActionTickDriver::OBJECT_NAME)) &&
        cPeerUnit::WaitUntil([&] { return newcomer.Pump() && !newcomer.mReplies.empty(); }, WaitLimits::ConditionMs());
    const qint64 findMs = answer.elapsed();
    // Whether the flood was still on its way in when the answers came.
    const int unreadAtAnswer = flooder.Unread();

    // Until the whole flood is written, then until the program has caught
    // up with it.
    long long residentPeak = residentBefore;
    QElapsedTimer reading;
    reading.start();
    const bool allWritten = cPeerUnit::WaitUntil([&] {
        residentPeak = std::max(residentPeak, ResidentKb(pid));
        (void)newcomer.Pump();
        return !writing;
    });
    writer.join();
    const bool caughtUp = allWritten && CaughtUpWith(flooder, cActionTickDriver::OBJECT_NAME);
    const qint64 readMs = reading.elapsed();
    const long long residentAfter = ResidentKb(pid);
    residentPeak = std::max(residentPeak, residentAfter);

    QElapsedTimer end;
    end.start();
    const ::testing::AssertionResult stopped = program.Stop();
    const qint64 endMs = end.elapsed();
    flooder.Close();
    newcomer.Close();

    std::printf("flood of %ld: hello %lld ms, find %lld ms (%d bytes of the flood unread then), caught up "
                "%lld ms later, RSS %lld -> %lld kB caught up (peak %lld kB), SIGTERM to end %lld ms\n",
                long(written), (long long)helloMs, (long long)findMs, unreadAtAnswer, (long long)readMs,
                residentBefore, residentAfter, residentPeak, (long long)endMs);
    EXPECT_GE(written.load(), messages);
    EXPECT_TRUE(greeted);
    EXPECT_TRUE(found);
    EXPECT_TRUE(caughtUp) << "the program never answered the find sent behind the flood";
    EXPECT_LT(residentAfter - residentBefore, RSS_GROWTH_LIMIT_KB);
    EXPECT_TRUE(stopped);
    // The first lines come in full; the rest of each second is counted.
    const QByteArray output = program.Output();
    EXPECT_TRUE(output.contains("Unknown Method: 0 "));
    EXPECT_LT(output.count("Unknown Method: 0 "), messages / 10);
}
} // namespace ProgramFixture
