// Links attacked from a loopback peer that floods, never reads, never says
// hello, asks for connections elsewhere, sends ticks or garbage: each case
// checks that memory, connection ids, the dispatch thread and the event log
// hold, against the real table, router and link threads.
#include "JTNet/Core/ConnectionBase.h"
#include "JTNet/QT/ConnectionBaseQt.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "LinkFixture.h"
#include "Support/RawPeer.h"
#include "Support/WaitLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
// GCC tells of the address sanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_PEER_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_PEER_TEST_ASAN 1
#endif
#endif
#ifdef HOSTILE_PEER_TEST_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace
{
long long ResidentBytes();

class cCountingSink : public cNetObject
{
public:
    explicit cCountingSink(const char *name, bool ticks = false) : cNetObject(name, 4, ticks, ticks) {}
    ~cCountingSink() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &) override { ++mMessages; }
    void ActionTick() override { ++mTicks; }
    void ActionTock() override { ++mTicks; }
    std::atomic<unsigned long> mMessages{0};
    std::atomic<unsigned long> mTicks{0};
};

// Keeps the base behaviour: inform list adds and removes.
class cInformTarget : public cNetObject
{
public:
    explicit cInformTarget(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cInformTarget() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
};

// The heap in use: under AddressSanitizer its own count, since its
// quarantine keeps freed memory resident for a while; otherwise what the
// process holds resident.
long long HeapInUse()
{
#ifdef HOSTILE_PEER_TEST_ASAN
    return (long long)__sanitizer_get_current_allocated_bytes();
#else
    return ResidentBytes();
#endif
}

// Only a build without the address sanitizer measures the process itself.
[[maybe_unused]] long long ResidentBytes()
{
    long long pages = 0, resident = 0;
    FILE *file = fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    if (fscanf(file, "%lld %lld", &pages, &resident) != 2)
        resident = 0;
    fclose(file);
    return resident * sysconf(_SC_PAGESIZE);
}

std::vector<UBYTE> InformAdd(UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    return {0x00,
            0x00,
            UBYTE(handle >> 8),
            UBYTE(handle),
            UBYTE(destinationMethod >> 8),
            UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8),
            UBYTE(sourceMethod),
            0x00,
            0x00};
}

using tClock = std::chrono::steady_clock;

long long MillisecondsSince(tClock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(tClock::now() - start).count();
}
} // namespace

class cHostilePeerTest : public cLinkTest
{
protected:
    void TearDown() override
    {
        cNetworkConnection::SetHelloTimeoutMs(cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS);
        cLinkTest::TearDown();
    }
    std::function<bool(const std::function<bool()> &, int)> Waiter()
    {
        return [](const std::function<bool()> &condition, int timeoutMs) { return WaitUntil(condition, timeoutMs); };
    }
    // Sends a find from the peer and waits for its answer; the time taken,
    // or -1 without one.
    long long TimedFind(cRawPeer &peer, const std::string &name, UWORD *method = nullptr,
                        int timeoutMs = WaitLimits::ConditionMs())
    {
        const size_t before = peer.mReplies.size();
        const auto start = tClock::now();
        if (!peer.SendBytes(cRawPeer::FindFrame(name)))
            return -1;
        if (!WaitUntil([&] { return peer.Pump() && peer.mReplies.size() > before; }, timeoutMs))
            return -1;
        if (method)
            *method = peer.mReplies[before].first;
        return MillisecondsSince(start);
    }
    quint16 Port() const { return mServer->serverPort(); }
};

// Two million small frames (the size of the attack that took memory from
// 73 MB to 588 MB): the link stops reading while the router is behind, so
// the backlog stays at its bound, memory does not grow with the flood, and
// another peer's finds are answered meanwhile.
TEST_F(cHostilePeerTest, AFloodIsHeldAtTheLinkAndOthersStillGetAnswers)
{
    constexpr unsigned long FRAMES = 2000000;
    constexpr unsigned long BATCH = 10000;
    // The whole flood through a sanitizer build on two loaded cores.
    const int FLOOD_LIMIT_MS = WaitLimits::FloodMs();
    std::unique_ptr<cCountingSink> sink;
    {
        cSyscallPollLocker lock;
        sink.reset(new cCountingSink("Flood Sink"));
    }
    cRawPeer flooder;
    ASSERT_TRUE(flooder.Greet(Port(), Waiter()));
    cRawPeer asker;
    ASSERT_TRUE(asker.Greet(Port(), Waiter()));

    std::vector<UBYTE> batch;
    const std::vector<UBYTE> frame = cRawPeer::Frame(sink->GetHandle(), PARAMETER_BASE + 1, std::vector<UBYTE>(11, 7));
    for (unsigned long i = 0; i < BATCH; ++i)
        batch.insert(batch.end(), frame.begin(), frame.end());
    const long long heapBefore = HeapInUse();
    std::atomic<bool> written{false};
    std::thread writer([&] {
        for (unsigned long sent = 0; sent < FRAMES; sent += BATCH)
            if (!flooder.SendBytes(batch))
                break;
        written = true;
    });

    ULONG largestBacklog = 0;
    long long largestHeap = heapBefore;
    long long slowestFind = 0;
    int finds = 0;
    // Finds answered while the sink still waited for part of the flood: a
    // find held up behind the flood would be answered only after all of it.
    int answeredDuringFlood = 0;
    auto lastFind = tClock::now();
    const bool delivered = WaitUntil(
        [&] {
            largestBacklog = std::max(largestBacklog, gRegistryRouter->GetNumberOfMessagesInBuffer());
            largestHeap = std::max(largestHeap, HeapInUse());
            if (MillisecondsSince(lastFind) >= 50)
            {
                UWORD method = 0;
                const long long took = TimedFind(asker, "Flood Sink", &method);
                EXPECT_GE(took, 0) << "a find of another peer was never answered";
                EXPECT_EQ(method, M_REPLY_OK);
                if (took >= 0 && sink->mMessages < FRAMES)
                    ++answeredDuringFlood;
                slowestFind = took < 0 ? took : std::max(slowestFind, took);
                ++finds;
                lastFind = tClock::now();
            }
            return sink->mMessages == FRAMES;
        },
        FLOOD_LIMIT_MS);
    writer.join();
    ASSERT_TRUE(written);
    ASSERT_TRUE(delivered) << sink->mMessages << " of " << FRAMES;
    EXPECT_LE(largestBacklog, cConnectionBaseQt::LINK_BACKLOG_HIGH + 100);
    EXPECT_LT(largestHeap - heapBefore, 64ll << 20);
    EXPECT_GT(finds, 0);
    // Never held up behind the flood: answered while it still came in,
    // however slow the machine (the bench measures how fast).
    EXPECT_GT(answeredDuringFlood, 0) << "finds of another peer were answered only after the flood";
    RecordProperty("SlowestFindMs", int(slowestFind));

    flooder.Close();
    ASSERT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 1; }));
    EXPECT_LT(HeapInUse() - heapBefore, 16ll << 20);
    RecordProperty("LargestBacklog", int(largestBacklog));
    RecordProperty("HeapGrowthKiB", int((largestHeap - heapBefore) >> 10));
}

// The transmit cap counts what the socket itself still holds: a peer that
// never reads is closed once 16 MiB are pending, with one trace.
TEST_F(cHostilePeerTest, APeerThatNeverReadsIsClosedAtTheTransmitCap)
{
    cRawPeer peer;
    ASSERT_TRUE(peer.Connect(Port(), 4096));
    ASSERT_TRUE(peer.SendHello());
    ASSERT_TRUE(WaitUntil([&] { return peer.Pump() && peer.mHelloAcked; }));
    ASSERT_NE(Link(1), nullptr);
    // From here on the peer reads nothing.
    const cJTNetMessage big = Message(1, 0x0010, PARAMETER_BASE, std::vector<UBYTE>(60000, 0x55));
    unsigned long long queued = 0;
    for (int i = 0; i < 2000 && Link(1); ++i)
    {
        mTable->SendOnLink(big);
        queued += big.GetLength() + cConnectionBase::MESSAGE_FRAME_OVERHEAD;
        if (i % 16 == 0)
            WaitUntil([&] { return Link(1) == nullptr; }, 5);
    }
    ASSERT_TRUE(WaitUntil([&] { return Link(1) == nullptr; }));
    EXPECT_EQ(mTraces.Count("Transmit queue full, peer not reading, mConnectionId = 1"), 1);
    EXPECT_GE(queued, cConnectionBaseQt::MAX_QUEUED_BYTES);
    // What the kernel's buffers take on top of the cap is all that may pass it.
    EXPECT_LT(queued, cConnectionBaseQt::MAX_QUEUED_BYTES + (16ull << 20));
}

// Seventy connections that never say hello hold every id only until the
// hello time limit: the limit closes each of them, and a real peer gets in.
// How soon is recorded, not asserted: a loaded machine stretches it.
TEST_F(cHostilePeerTest, SilentConnectionsAreClosedSoANewPeerGetsIn)
{
    constexpr int HELLO_TIMEOUT_MS = 1000;
    // One newcomer's try; a newcomer turned away tries again.
    constexpr int GREET_TRY_MS = 2000;
    cNetworkConnection::SetHelloTimeoutMs(HELLO_TIMEOUT_MS);
    std::vector<std::unique_ptr<cRawPeer>> silent;
    for (int i = 0; i < 70; ++i)
    {
        // One at a time, accepted before the next, as the listen queue is short.
        silent.emplace_back(new cRawPeer);
        ASSERT_TRUE(silent.back()->Connect(Port()));
        ASSERT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == i + 1; }));
    }

    const auto start = tClock::now();
    bool admitted = false;
    while (!admitted && MillisecondsSince(start) < WaitLimits::ConditionMs())
    {
        cRawPeer newcomer;
        admitted = newcomer.Greet(Port(), Waiter(), GREET_TRY_MS);
        if (admitted)
        {
            EXPECT_EQ(TimedFind(newcomer, "Link Probe") >= 0, true);
        }
    }
    EXPECT_TRUE(admitted) << "after " << MillisecondsSince(start) << " ms";
    RecordProperty("AdmittedAfterMs", int(MillisecondsSince(start)));
    EXPECT_TRUE(WaitUntil([&] { return mTraces.Count("in time, link closed (JTNet)") == 70; }));
    EXPECT_TRUE(WaitUntil([&] { return !silent.front()->Pump(); })) << "the silent peer sees its link closed";
}

// Only this unit's own objects may make it open a link: a find with a host
// part from a peer is answered FAIL at once and opens nothing.
TEST_F(cHostilePeerTest, AFindNamingAHostFromAPeerFailsAndOpensNothing)
{
    cRawPeer peer;
    ASSERT_TRUE(peer.Greet(Port(), Waiter()));
    struct sRow
    {
        const char *name;
        UWORD expected;
    };
    const sRow rows[] = {
        {"127.0.0.1/Link Probe", M_REPLY_FAIL},
        {"127.0.0.9/Link Probe", M_REPLY_FAIL}, // no unit there
        {"Link Probe", M_REPLY_OK},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        UWORD method = 0;
        const long long took = TimedFind(peer, row.name, &method);
        // Answered: a find that waited on a connection attempt would also
        // leave the trace of one, which is looked for below.
        EXPECT_GE(took, 0);
        EXPECT_EQ(method, row.expected);
    }
    EXPECT_EQ(mTable->GetNumberOfConnections(), 1);
    EXPECT_EQ(mTraces.Count("Outgoing Remote Connection"), 0);
}

// 200,000 distinct listener adds to one parameter (the attack took 50 s of
// dispatch): duplicates are found at once, so the last adds cost what the
// first did, and another peer keeps getting answers.
TEST_F(cHostilePeerTest, ListenerAddsCostTheSameWhateverTheListLength)
{
    constexpr unsigned long ADDS = 200000;
    constexpr unsigned long STEP = 20000;
    std::unique_ptr<cInformTarget> target;
    {
        cSyscallPollLocker lock;
        target.reset(new cInformTarget("Inform Target", 2));
    }
    cRawPeer adder;
    ASSERT_TRUE(adder.Greet(Port(), Waiter()));
    cRawPeer asker;
    ASSERT_TRUE(asker.Greet(Port(), Waiter()));

    std::atomic<bool> stop{false};
    std::thread drain([&] {
        // Every add is answered; a peer that reads keeps its link.
        UBYTE buffer[65536];
        while (!stop)
        {
            pollfd descriptor{adder.mFd, POLLIN, 0};
            if (poll(&descriptor, 1, 20) > 0 && ::recv(adder.mFd, buffer, sizeof buffer, 0) <= 0)
                break;
        }
    });
    std::thread writer([&] {
        std::vector<UBYTE> bytes;
        for (unsigned long i = 0; i < ADDS; ++i)
        {
            const auto frame =
                cRawPeer::Frame(target->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                InformAdd(UWORD(1 + i % 60000), UWORD(PARAMETER_BASE + i / 60000), PARAMETER_BASE));
            bytes.insert(bytes.end(), frame.begin(), frame.end());
            if (bytes.size() > 200000)
            {
                adder.SendBytes(bytes);
                bytes.clear();
            }
        }
        adder.SendBytes(bytes);
    });

    std::vector<long long> reachedAt; // ms when each STEP was passed
    long long slowestFind = 0;
    auto lastFind = tClock::now();
    const auto start = tClock::now();
    const bool added = WaitUntil(
        [&] {
            if (MillisecondsSince(lastFind) >= 100)
            {
                slowestFind = std::max(slowestFind, TimedFind(asker, "Inform Target"));
                lastFind = tClock::now();
            }
            while (reachedAt.size() < ADDS / STEP &&
                   cNetObject::GetInformEntriesOfLink(1) >= (reachedAt.size() + 1) * STEP)
                reachedAt.push_back(MillisecondsSince(start));
            return cNetObject::GetInformEntriesOfLink(1) == ADDS;
        },
        WaitLimits::FloodMs());
    writer.join();
    stop = true;
    drain.join();
    ASSERT_TRUE(added) << cNetObject::GetInformEntriesOfLink(1);
    EXPECT_EQ(target->GetNumberOfInformListItems(PARAMETER_BASE), int(ADDS));
    ASSERT_EQ(reachedAt.size(), ADDS / STEP);
    // With a search of the list per add the last steps would cost about ten
    // times the second; linear cost keeps them alike. The margin is wide,
    // and the late figure is the quicker of the last two steps: a loaded
    // machine stretches single steps, never the whole trend tenfold.
    const auto step = [&](size_t k) { return reachedAt[k] - reachedAt[k - 1]; };
    const long long early = step(1);
    const long long late = std::min(step(reachedAt.size() - 1), step(reachedAt.size() - 2));
    EXPECT_LT(late, 6 * early + 2000) << "early " << early << " ms, late " << late << " ms";
    // The other peer was answered every time (a find not answered within
    // the wait limit counts as -1); how fast is the link benchmark's business.
    EXPECT_GE(slowestFind, 0);
    RecordProperty("SlowestFindMs", int(slowestFind));
    RecordProperty("EarlyStepMs", int(early));
    RecordProperty("LateStepMs", int(late));
}

// The bound on what one link may add: reached once with one trace, and
// cleared with the link.
TEST_F(cHostilePeerTest, InformEntriesOfOneLinkAreBounded)
{
    constexpr UWORD LINK = 5;
    std::unique_ptr<cInformTarget> target;
    {
        cSyscallPollLocker lock;
        target.reset(new cInformTarget("Bounded Target", 8));
    }
    cJTNetMessage add(10);
    add.mConnectionId = LINK;
    add.mDestination = target->GetHandle();
    add.mSource = 0x0042;
    add.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    const unsigned long attempts = cNetObject::MAX_INFORM_ENTRIES_PER_LINK + 3;
    for (unsigned long i = 0; i < attempts; ++i)
    {
        const std::vector<UBYTE> payload = InformAdd(UWORD(1 + i % 60000), UWORD(PARAMETER_BASE + (i / 60000) % 8),
                                                     UWORD(PARAMETER_BASE + i / 480000));
        for (size_t b = 0; b < payload.size(); ++b)
            add.SetDataBufferUBYTE(payload[b], int(b));
        add.SetDataBufferUWORD(LINK, 0);
        gRegistryRouter->SendLocalMessage(add);
    }
    EXPECT_EQ(cNetObject::GetInformEntriesOfLink(LINK), cNetObject::MAX_INFORM_ENTRIES_PER_LINK);
    EXPECT_EQ(mTraces.Count("inform entries, the most one link may"), 1);
    gRegistryRouter->ConnectionTerminated(LINK, false);
    EXPECT_EQ(cNetObject::GetInformEntriesOfLink(LINK), 0u);
    EXPECT_EQ(target->GetNumberOfInformListItems(PARAMETER_BASE), 0);
}

// Ticks and tocks pace this unit's scans; a peer's are dropped with one
// trace, and so is a peer's request to print the pools to a file here.
TEST_F(cHostilePeerTest, TicksAndPoolPrintsFromAPeerAreDropped)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    std::unique_ptr<cCountingSink> scanned;
    {
        cSyscallPollLocker lock;
        scanned.reset(new cCountingSink("Scanned Object", true));
    }
    cRawPeer peer;
    ASSERT_TRUE(peer.Greet(Port(), Waiter()));
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(peer.SendBytes(cRawPeer::Frame(ROUTER_HANDLE, M_REG_TICK, {})));
        ASSERT_TRUE(peer.SendBytes(cRawPeer::Frame(ROUTER_HANDLE, M_REG_TOCK, {})));
        ASSERT_TRUE(peer.SendBytes(cRawPeer::Frame(ROUTER_HANDLE, M_TEST_PRINT_MESS_POOLS, {})));
    }
    // The answer to a find sent after them proves they have been handled.
    EXPECT_GE(TimedFind(peer, "Scanned Object"), 0);
    EXPECT_EQ(scanned->mTicks.load(), 0u);
    EXPECT_EQ(mTraces.Count("Tick and tock from a link are dropped, mConnectionId = 1"), 1);
    EXPECT_FALSE(QFile::exists("Messpools.txt"));

    // The same requests from this unit itself are carried out.
    cJTNetMessage local(0);
    local.mConnectionId = LOCAL_CONNECTION_ID;
    local.mDestination = ROUTER_HANDLE;
    local.mMethod = M_REG_TICK;
    gRegistryRouter->PostLocalMessage(local);
    local.mMethod = M_TEST_PRINT_MESS_POOLS;
    gRegistryRouter->PostLocalMessage(local);
    EXPECT_TRUE(WaitUntil([&] { return scanned->mTicks >= 2 && QFile::exists("Messpools.txt"); }));
    QDir::setCurrent(previous);
}

// 100,000 broken frames (enough to rotate every log file away in a second
// and a half): a few traces a second, then one line counting the rest.
TEST_F(cHostilePeerTest, BadFramesAreTracedAFewTimesASecond)
{
    cRawPeer peer;
    ASSERT_TRUE(peer.Greet(Port(), Waiter()));
    std::vector<UBYTE> broken = cRawPeer::Frame(0x0010, PARAMETER_BASE, {});
    broken.back() = 0x00; // not the end byte
    std::vector<UBYTE> flood;
    for (int i = 0; i < 100000; ++i)
        flood.insert(flood.end(), broken.begin(), broken.end());
    const auto start = tClock::now();
    ASSERT_TRUE(peer.SendBytes(flood));
    ASSERT_GE(TimedFind(peer, "Link Probe"), 0);
    const long long seconds = MillisecondsSince(start) / 1000 + 1;
    const int written = mTraces.Count("Invalid JTNetMessage Data Packet");
    EXPECT_GE(written, 1);
    EXPECT_LE(written, int(cTraceRateLimiter::DEFAULT_TRACES_PER_SECOND * (seconds + 1)));

    // The next bad frame in a later second writes the count of those held back.
    ASSERT_TRUE(WaitUntil([&] { return MillisecondsSince(start) > (seconds + 1) * 1000; }));
    ASSERT_TRUE(peer.SendBytes(broken));
    ASSERT_GE(TimedFind(peer, "Link Probe"), 0);
    EXPECT_GE(mTraces.Count("more traces of bad input from link 1 were not written"), 1);
}

// A local find of an object on another unit opens the link in the
// background: the dispatch thread goes on while the attempt lasts, and the
// find is answered when it ends, FAIL for a unit that never answers.
TEST_F(cHostilePeerTest, ALocalFindDoesNotHoldDispatchWhileALinkIsOpened)
{
    constexpr int CONNECT_TIMEOUT_MS = 10000;
    // A listener whose queue is full: connection attempts to it get no
    // answer at all, as from a unit that is switched off.
    const int deaf = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(deaf, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(deaf, reinterpret_cast<sockaddr *>(&address), size), 0);
    ASSERT_EQ(::listen(deaf, 0), 0);
    ASSERT_EQ(::getsockname(deaf, reinterpret_cast<sockaddr *>(&address), &size), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i)
    {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
        fillers.push_back(filler);
    }
    cNetworkConnection::SetRemoteTcpPort(ntohs(address.sin_port));
    // Long enough that the dispatch of the message behind the find comes
    // well before the attempt ends, on the slowest machine too.
    cNetworkConnection::SetConnectTimeoutMs(CONNECT_TIMEOUT_MS);

    cJTNetMessage find = Message(LOCAL_CONNECTION_ID, ROUTER_HANDLE, M_REG_FIND_OBJECT, {});
    const std::string name = "127.0.0.1/Link Probe";
    find.SetLength(UWORD(name.size() + 1));
    find.SetDataBufferString(name.c_str(), 0);
    find.mSource = mProbe->GetHandle();
    gRegistryRouter->PostLocalMessage(find);
    gRegistryRouter->PostLocalMessage(Message(LOCAL_CONNECTION_ID, mProbe->GetHandle(), PARAMETER_BASE + 2, {1}));
    ASSERT_TRUE(WaitUntil([&] { return !mProbe->Received().empty(); }));
    // A dispatch held by the attempt would have ended it, and traced its
    // failure, before it came to the message behind the find.
    EXPECT_EQ(mTraces.Count("Unsuccessful Connection"), 0) << "dispatch waited for the attempt";
    EXPECT_EQ(mProbe->Received()[0].mMethod, PARAMETER_BASE + 2);
    ASSERT_TRUE(WaitUntil([&] { return mProbe->Received().size() == 2; }));
    EXPECT_EQ(mProbe->Received()[1].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(mTraces.Count("Unsuccessful Connection: 1, Code: 5, Resolved: True - \"127.0.0.1\""), 1);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
    for (int filler : fillers)
        ::close(filler);
    ::close(deaf);

    // With a unit that answers, the find goes over the new link and its
    // router answers it.
    cNetworkConnection::SetRemoteTcpPort(Port());
    gRegistryRouter->PostLocalMessage(find);
    ASSERT_TRUE(WaitUntil([&] { return mProbe->Received().size() == 3; }));
    EXPECT_EQ(mProbe->Received()[2].mMethod, M_REPLY_OK);
    EXPECT_EQ(mProbe->Received()[2].mConnectionId, 1);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 2);
}

#undef HOSTILE_PEER_TEST_ASAN
