// MIDI over TCP under floods, on loopback with real sockets: a client that
// sends as fast as it can is held back by TCP (the server buffers a
// bounded number of its bytes) while another client's MIDI keeps flowing;
// a client that never reads is closed once 1 MiB waits for it; four
// clients sending nothing but clocks leave the dispatch thread answering.
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "RirizOdu/Core/SocketMIDISendReceiver.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/TCPMidiServerThread.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace TCPMidiFloodTest
{
using tBytes = std::vector<UBYTE>;
constexpr qint64 FLOOD_BYTES = 20 * 1024 * 1024;

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool ManagerExists(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, MIDIManagerProtocol::TCP_OBJECT_NAME_FORMAT, slot);
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

// A tick sent straight to the core, waited for without the harness's
// millisecond pauses: the floods need thousands of them.
bool QuickTick()
{
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitLimits::ConditionMs());
    while (SyscallGetNumberOfMessagesInBuffer() != 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// A client on its own thread, on a plain socket: writes `pattern` over and
// over, as fast as the connection takes it, until `total` bytes are out or
// it is stopped; reads what comes when asked to, counting the bytes and the
// times `watched` appears in them.
class cFlooder
{
public:
    cFlooder(quint16 port, tBytes pattern, qint64 total, bool reads, tBytes watched = {})
        : mPattern(std::move(pattern)), mTotal(total), mReads(reads), mWatched(std::move(watched))
    {
        mConnected = WaitFor([&] {
            mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(mSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
                return true;
            ::close(mSocket);
            mSocket = -1;
            return false;
        });
        if (mConnected)
            mThread = std::thread([this] { Run(); });
    }
    ~cFlooder()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        if (mSocket >= 0)
            ::close(mSocket);
    }
    bool mConnected = false;
    std::atomic<qint64> mWritten{0};
    std::atomic<qint64> mRead{0};
    std::atomic<int> mSightings{0};
    std::atomic<bool> mEnded{false}; // the connection was closed under it
    std::atomic<bool> mStop{false};

private:
    void Run()
    {
        tBytes chunk;
        while (chunk.size() < 4096)
            chunk.insert(chunk.end(), mPattern.begin(), mPattern.end());
        size_t at = 0;
        std::vector<UBYTE> incoming(65536);
        size_t matched = 0;
        while (!mStop && (mTotal == 0 || mWritten < mTotal))
        {
            pollfd entry{mSocket, short(POLLOUT | (mReads ? POLLIN : 0)), 0};
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            if (entry.revents & (POLLERR | POLLHUP))
                break;
            if (entry.revents & POLLOUT)
            {
                size_t length = chunk.size() - at;
                if (mTotal)
                    length = size_t(std::min<qint64>(qint64(length), mTotal - mWritten));
                const ssize_t sent = ::send(mSocket, chunk.data() + at, length, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    break;
                if (sent > 0)
                {
                    mWritten += sent;
                    at = (at + size_t(sent)) % chunk.size();
                }
            }
            if (entry.revents & POLLIN)
            {
                const ssize_t got = ::recv(mSocket, incoming.data(), incoming.size(), MSG_DONTWAIT);
                if (got == 0)
                    break;
                for (ssize_t i = 0; i < got && !mWatched.empty(); ++i)
                {
                    // The watched bytes hold no repeats of their first byte.
                    matched = incoming[size_t(i)] == mWatched[matched] ? matched + 1
                              : incoming[size_t(i)] == mWatched[0]     ? 1
                                                                       : 0;
                    if (matched == mWatched.size())
                    {
                        ++mSightings;
                        matched = 0;
                    }
                }
                if (got > 0)
                    mRead += got;
            }
        }
        mEnded = !mStop && (mTotal == 0 || mWritten < mTotal);
    }

    int mSocket = -1;
    tBytes mPattern;
    qint64 mTotal;
    bool mReads;
    tBytes mWatched;
    std::thread mThread;
};

class cTCPMidiFloodTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("KV_LOOPBACK_ONLY", "1");
        mPort = FreePort();
        qputenv("KV_TCP_MIDI_PORT", QByteArray::number(mPort));
        {
            cSyscallPollLocker lock;
            mRack = MakeNetObject<cStageBoxMIDIManager>(MIDIManagerProtocol::RACK_OBJECT_NAME);
            mRack->SetBaseMIDIChannel(0);
        }
        mThread = std::make_unique<cTCPMidiServerThread>(false, nullptr);
        mThread->start();
    }
    void TearDown() override
    {
        mThread->quit();
        mThread->wait();
        mThread.reset();
        qunsetenv("KV_TCP_MIDI_PORT");
        cSyscallPollLocker lock;
        mRack.reset();
    }
    // A reading or deaf client on a Qt socket, once its manager is linked.
    std::unique_ptr<QTcpSocket> Connect(int slot)
    {
        auto socket = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(WaitFor([&] {
            socket->connectToHost(QHostAddress::LocalHost, mPort);
            if (socket->waitForConnected(100))
                return true;
            socket->abort();
            return false;
        }));
        EXPECT_TRUE(cCoreRunner::WaitFor([&] { return ManagerExists(slot); }));
        EXPECT_TRUE(cCoreRunner::Settle());
        return socket;
    }
    bool Linked(cFlooder &flooder, int slot)
    {
        return flooder.mConnected && cCoreRunner::WaitFor([&] { return ManagerExists(slot); }) &&
               cCoreRunner::Settle();
    }
    static void Drain(QTcpSocket &socket)
    {
        socket.waitForReadyRead(0);
        socket.readAll();
    }

    cCoreRunner mCore;
    quint16 mPort = 0;
    tNetObjectPtr<cStageBoxMIDIManager> mRack;
    std::unique_ptr<cTCPMidiServerThread> mThread;
};

TEST_F(cTCPMidiFloodTest, AFloodIsHeldBackByTCPWhileAnotherClientsMIDIKeepsFlowing)
{
    // 20 MB of data bytes without a status (parsed and dropped) with a
    // clock every 4 KiB (passed on); A also counts B's notes.
    tBytes pattern(4095, 0x01);
    pattern.push_back(0xF8);
    const tBytes note = {0x9F, 0x01, 0x7F};
    cFlooder a(mPort, pattern, FLOOD_BYTES, true, note);
    ASSERT_TRUE(Linked(a, 0));
    std::unique_ptr<QTcpSocket> b = Connect(1);

    qint64 mostWaiting = 0;
    int notesSent = 0;
    int ticks = 0;
    const bool done = WaitFor(
        [&] {
            if (!QuickTick())
                return false;
            Drain(*b);
            mostWaiting = std::max(mostWaiting, mThread->GetReceivedBytesWaiting());
            // B's note every 256 ticks; A hears each within a few ticks.
            if (++ticks % 256 == 0)
            {
                EXPECT_TRUE(WaitFor([&] {
                    QuickTick();
                    Drain(*b);
                    return a.mSightings == notesSent;
                })) << "note " << notesSent;
                b->write(reinterpret_cast<const char *>(note.data()), qint64(note.size()));
                b->waitForBytesWritten(WaitLimits::ConditionMs());
                ++notesSent;
            }
            return a.mWritten >= FLOOD_BYTES || a.mEnded;
        },
        WaitLimits::ConditionMs() * 40);
    ASSERT_TRUE(done) << a.mWritten << " bytes written";
    EXPECT_FALSE(a.mEnded) << "the flooding client stays connected";
    EXPECT_GE(notesSent, 60);
    // The receive buffer and the socket's own buffer, each at most the limit.
    EXPECT_LE(mostWaiting, 2 * qint64(cSocketMIDISendReceiver::RECEIVE_LIMIT));
    EXPECT_GE(mostWaiting, qint64(cSocketMIDISendReceiver::RECEIVE_LIMIT)) << "the flood outran the parse";
    EXPECT_TRUE(WaitFor([&] {
        QuickTick();
        Drain(*b);
        return a.mSightings == notesSent;
    }));
}

TEST_F(cTCPMidiFloodTest, AClientThatNeverReadsWhileAnotherFloodsIsClosedOnceWithOneTrace)
{
    cTraceCollector traces;
    // Whole notes, which every other client gets.
    tBytes pattern = {0x91};
    for (int i = 0; i < 2047; ++i)
        pattern.insert(pattern.end(), {0x01, 0x7F});
    cFlooder a(mPort, pattern, 0, true);
    ASSERT_TRUE(Linked(a, 0));
    std::unique_ptr<QTcpSocket> deaf = Connect(1);
    std::unique_ptr<QTcpSocket> b = Connect(2);
    ASSERT_TRUE(WaitFor(
        [&] {
            if (!QuickTick())
                return false;
            Drain(*b);
            return traces.Count("Disconnected (TCP_MIDI)") >= 1;
        },
        WaitLimits::ConditionMs() * 10));
    EXPECT_EQ(traces.Count("reads too slowly, more than 1048576 bytes pending"), 1);
    // The flood goes on reaching B, and nobody else is closed.
    const qint64 before = b->bytesAvailable();
    EXPECT_TRUE(WaitFor([&] {
        QuickTick();
        b->waitForReadyRead(0);
        return b->bytesAvailable() > before + 65536;
    }));
    EXPECT_EQ(traces.Count("Disconnected (TCP_MIDI)"), 1);
    EXPECT_EQ(traces.Count("reads too slowly"), 1);
    EXPECT_FALSE(a.mEnded);
    EXPECT_EQ(b->state(), QAbstractSocket::ConnectedState);
}

TEST_F(cTCPMidiFloodTest, FourClientsSendingOnlyClocksLeaveTheDispatchThreadAnswering)
{
    cTraceCollector traces;
    std::vector<std::unique_ptr<cFlooder>> clocks;
    for (int slot = 0; slot < 4; ++slot)
    {
        clocks.push_back(std::make_unique<cFlooder>(mPort, tBytes{0xF8}, 0, true));
        ASSERT_TRUE(Linked(*clocks.back(), slot));
    }
    std::unique_ptr<cListener> probe;
    {
        cSyscallPollLocker lock;
        probe = std::make_unique<cListener>("TCP MIDI Flood Probe", 1);
    }
    // The ticks come from their own thread, as the core's timer would.
    std::atomic<bool> stop{false};
    std::atomic<int> ticks{0};
    std::thread ticker([&] {
        while (!stop)
            if (QuickTick())
                ++ticks;
    });
    for (int question = 1; question <= 10; ++question)
    {
        const int from = ticks;
        ASSERT_TRUE(WaitFor([&] { return ticks >= from + 10; })) << "the core stopped ticking";
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, probe->GetHandle(), 0, PARAMETER_BASE, {1}));
        EXPECT_TRUE(WaitFor([&] { return probe->ReceivedWithMethod(PARAMETER_BASE).size() == size_t(question); }))
            << "question " << question;
    }
    stop = true;
    ticker.join();
    for (const std::unique_ptr<cFlooder> &client : clocks)
    {
        EXPECT_GT(client->mWritten, 1024) << "every client flooded";
        EXPECT_GT(client->mRead, 1024) << "and heard the others' clocks";
        EXPECT_FALSE(client->mEnded);
    }
    EXPECT_EQ(traces.Count("Disconnected (TCP_MIDI)"), 0);
    clocks.clear();
    cSyscallPollLocker lock;
    probe.reset();
}
} // namespace TCPMidiFloodTest
