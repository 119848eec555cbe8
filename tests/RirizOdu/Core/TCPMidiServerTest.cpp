// MIDI over TCP on loopback: the server thread with real client sockets and
// the rack's "MIDI Manager" on a running core. What one client sends
// reaches the rack and the other clients, never the sender; what the rack
// sends reaches every client; four slots, a fifth connection closed; the
// per-tick parse limit; the bounded buffers; the secured mode.
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/Assembly/RackAssembly.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/TCPMidiServerThread.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>
#include <vector>

namespace TCPMidiServerTest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *RACK_LISTENER = "TCP MIDI Rack Listener";

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

std::string ManagerName(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, MIDIManagerProtocol::TCP_OBJECT_NAME_FORMAT, slot);
    return name;
}

bool Exists(const std::string &name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

class cClient
{
public:
    explicit cClient(quint16 port) : mPort(port) { mSocket.connectToHost(QHostAddress::LocalHost, port); }
    // Tries again until the server listens.
    ::testing::AssertionResult Connected()
    {
        const bool connected = WaitFor([&] {
            if (mSocket.waitForConnected(100))
                return true;
            mSocket.abort();
            mSocket.connectToHost(QHostAddress::LocalHost, mPort);
            return false;
        });
        if (connected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << mSocket.errorString().toStdString();
    }
    void Send(const tBytes &bytes)
    {
        mSocket.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        mSocket.waitForBytesWritten(WaitLimits::ConditionMs());
    }
    // Reads what has come, waiting a little for more.
    const tBytes &Received()
    {
        mSocket.waitForReadyRead(5);
        const QByteArray bytes = mSocket.readAll();
        mReceived.insert(mReceived.end(), bytes.begin(), bytes.end());
        return mReceived;
    }
    bool Closed()
    {
        mSocket.waitForReadyRead(5);
        return mSocket.state() == QAbstractSocket::UnconnectedState;
    }
    quint16 mPort;
    QTcpSocket mSocket;
    tBytes mReceived;
};

class cTCPMidiServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("KV_LOOPBACK_ONLY", "1");
        mPort = FreePort();
        qputenv("KV_TCP_MIDI_PORT", QByteArray::number(mPort));
        cSyscallPollLocker lock;
        mRack = MakeNetObject<cStageBoxMIDIManager>(MIDIManagerProtocol::RACK_OBJECT_NAME);
        mRack->SetBaseMIDIChannel(0);
        mRackListener = std::make_unique<cListener>(RACK_LISTENER, 2);
        RequestParameterLink(MIDIManagerProtocol::RACK_OBJECT_NAME, MIDIManagerProtocol::P_MIDI, RACK_LISTENER,
                             PARAMETER_BASE, false, false);
    }
    void TearDown() override
    {
        StopServer();
        cSyscallPollLocker lock;
        mRackListener.reset();
        mRack.reset();
        qunsetenv("KV_TCP_MIDI_PORT");
    }
    void StartServer(bool secured = false)
    {
        mThread = std::make_unique<cTCPMidiServerThread>(secured, nullptr);
        mThread->start();
    }
    void StopServer()
    {
        if (!mThread)
            return;
        mThread->quit();
        mThread->wait();
        mThread.reset();
    }
    // Connects and waits until the client's manager is made and linked.
    std::unique_ptr<cClient> Connect(int slot)
    {
        auto client = std::make_unique<cClient>(mPort);
        EXPECT_TRUE(client->Connected());
        EXPECT_TRUE(cCoreRunner::WaitFor([&] { return Exists(ManagerName(slot)); })) << ManagerName(slot);
        EXPECT_TRUE(cCoreRunner::Settle());
        return client;
    }
    // Ticks until `condition` holds.
    static bool Ticking(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitFor([&] {
            cCoreRunner::Tick();
            return condition();
        });
    }
    std::vector<tBytes> AtTheRack()
    {
        std::vector<tBytes> heard;
        for (const sReceived &r : mRackListener->ReceivedWithMethod(PARAMETER_BASE))
            heard.push_back(r.mPayload);
        return heard;
    }

    cCoreRunner mCore;
    quint16 mPort = 0;
    tNetObjectPtr<cStageBoxMIDIManager> mRack;
    std::unique_ptr<cListener> mRackListener;
    std::unique_ptr<cTCPMidiServerThread> mThread;
};

TEST_F(cTCPMidiServerTest, AClientsMIDIReachesTheRackAndTheOtherClientButNotItself)
{
    cTraceCollector traces;
    StartServer();
    std::unique_ptr<cClient> a = Connect(0);
    std::unique_ptr<cClient> b = Connect(1);
    EXPECT_EQ(traces.Count("MIDI Listening on TCP " + QString::number(mPort)), 1);
    // The server thread traces a connection just after it makes the
    // client's manager, so the trace may still be on its way.
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return traces.Count("Connection made from 127.0.0.1 (TCP_MIDI)") >= 2; }));
    EXPECT_EQ(traces.Count("Connection made from 127.0.0.1 (TCP_MIDI)"), 2);

    // Running status and a clock between the data bytes: the others get
    // whole messages, the clock alone.
    a->Send({0x90, 0x05, 0xF8, 0x7F, 0x06, 0x7F});
    const tBytes expected = {0xF8, 0x90, 0x05, 0x7F, 0x90, 0x06, 0x7F};
    EXPECT_TRUE(Ticking([&] { return b->Received().size() >= expected.size(); }));
    EXPECT_EQ(b->Received(), expected);
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return !AtTheRack().empty(); }));

    // The rack's own MIDI reaches both.
    {
        cSyscallPollLocker lock;
        mRack->SendInputMainGain(5, 0x8000);
    }
    const tBytes level = {0xB0, 0x63, 0x05, 0x62, 0x17, 0x06, 0x6B};
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return a->Received().size() >= level.size(); }));
    EXPECT_EQ(a->Received(), level) << "nothing of its own came back to the sender";
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return b->Received().size() >= expected.size() + level.size(); }));
    EXPECT_EQ(tBytes(b->Received().end() - long(level.size()), b->Received().end()), level);
}

TEST_F(cTCPMidiServerTest, FourSlotsAFifthIsClosedAndAFreedSlotIsReused)
{
    cTraceCollector traces;
    StartServer();
    std::vector<std::unique_ptr<cClient>> clients;
    for (int slot = 0; slot < 4; ++slot)
        clients.push_back(Connect(slot));
    EXPECT_TRUE(Exists("TCP MIDI Manager 00"));
    EXPECT_TRUE(Exists("TCP MIDI Manager 03"));

    cClient fifth(mPort);
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return fifth.Closed(); })) << "a fifth client is not left hanging";
    EXPECT_FALSE(Exists("TCP MIDI Manager 04"));

    // Slot 1 leaves; the next newcomer takes it.
    clients[1]->mSocket.disconnectFromHost();
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return traces.Count("127.0.0.1 Disconnected (TCP_MIDI)") == 1; }));
    std::unique_ptr<cClient> newcomer = Connect(1);
    // The slot's old manager goes only once the newcomer is taken in, so
    // its name alone does not tell that the newcomer's manager is linked.
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return traces.Count("Connection made from 127.0.0.1 (TCP_MIDI)") == 5; }));
    EXPECT_TRUE(cCoreRunner::Settle());
    // The newcomer is heard by the others on its slot's manager.
    newcomer->Send({0x91, 0x01, 0x7F});
    EXPECT_TRUE(Ticking([&] { return clients[0]->Received().size() >= 3; }));
    EXPECT_EQ(clients[0]->Received(), (tBytes{0x91, 0x01, 0x7F}));
}

TEST_F(cTCPMidiServerTest, FiveThousandBytesAtOnceAreParsedOverFiveTicks)
{
    StartServer();
    std::unique_ptr<cClient> a = Connect(0);
    // 2500 note-ons in running status: 1 + 2 x 2500 - 1 bytes, the last one
    // left unfinished.
    tBytes stream = {0x92};
    while (stream.size() < 5000)
        stream.push_back(0x01);
    a->Send(stream);
    size_t total = 0;
    int echoes = 0;
    EXPECT_TRUE(Ticking([&] {
        total = 0;
        echoes = 0;
        for (const tBytes &echo : AtTheRack())
        {
            total += echo.size();
            ++echoes;
            EXPECT_LE(echo.size(), size_t(3 * 512)) << "more than 1024 bytes parsed in one tick";
        }
        return total >= 3 * 2499;
    }));
    EXPECT_EQ(total, size_t(3 * 2499));
    EXPECT_GE(echoes, 5);
}

TEST_F(cTCPMidiServerTest, AClientThatNeverReadsIsDisconnectedOnceItsBacklogPassesTheLimit)
{
    cTraceCollector traces;
    StartServer();
    std::unique_ptr<cClient> deaf = Connect(0);
    std::unique_ptr<cClient> b = Connect(1);
    // The deaf client's socket is never read; the rack floods it.
    tBytes burst;
    for (int i = 0; i < 2000; ++i)
        burst.insert(burst.end(), {0xB0, 0x63, 0x05, 0x62, 0x17, 0x06, 0x40});
    EXPECT_TRUE(cCoreRunner::WaitFor(
        [&] {
            {
                cSyscallPollLocker lock;
                mRack->SendOffNodeMessage(burst.data(), UWORD(burst.size()));
            }
            b->Received();
            return traces.Count("Disconnected (TCP_MIDI)") >= 1;
        },
        WaitLimits::ConditionMs() * 4));
    EXPECT_EQ(traces.Count("reads too slowly"), 1);
    EXPECT_EQ(b->mSocket.state(), QAbstractSocket::ConnectedState) << "the reading client stays";
}

TEST_F(cTCPMidiServerTest, QuittingWithFourClientsEndsQuicklyAndRemovesTheManagers)
{
    StartServer();
    std::vector<std::unique_ptr<cClient>> clients;
    for (int slot = 0; slot < 4; ++slot)
        clients.push_back(Connect(slot));
    QElapsedTimer timer;
    timer.start();
    StopServer();
    EXPECT_LT(timer.elapsed(), WaitLimits::Scaled(2000));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FALSE(Exists(ManagerName(slot)));
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return clients[0]->Closed(); }));
}

TEST_F(cTCPMidiServerTest, TheSecuredModeOpensNoListener)
{
    cTraceCollector traces;
    StartServer(true);
    const char *tls = "MIDI Port set to use TLS security but library support not included";
    // The server is made once the trace is out (a platform with TLS says
    // nothing: the thread's stop below waits for it).
    if (!QSslSocket::supportsSsl())
        EXPECT_TRUE(WaitFor([&] { return traces.Count(tls) == 1; }));
    cClient client(mPort);
    EXPECT_FALSE(client.mSocket.waitForConnected(WaitLimits::ConditionMs()));
    StopServer();
    EXPECT_EQ(traces.Count("MIDI Listening on TCP"), 0);
}

// The whole rack as the application assembles it, with the security mode
// it starts with: disabled starts no server; a secured start without
// credentials is refused and the rack serves plain TCP.
class cTCPMidiRackStartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("KV_LOOPBACK_ONLY", "1");
        mPort = FreePort();
        qputenv("KV_TCP_MIDI_PORT", QByteArray::number(mPort));
    }
    void TearDown() override
    {
        if (mRack)
            mRack->StopThreads();
        {
            cSyscallPollLocker lock;
            mRack.reset();
        }
        qunsetenv("KV_TCP_MIDI_PORT");
    }
    void Start(UBYTE mode, const QString &securityFile = QString())
    {
        testing::internal::CaptureStdout();
        cSyscallPollLocker lock;
        QDir(mDir.path()).mkpath("UserProfiles");
        sRackAssemblyPaths paths;
        paths.mStorageFile = mDir.path() + "/Audio Core SRAM";
        paths.mUserProfilesFolder = mDir.path() + "/UserProfiles/";
        paths.mTCPMIDISecurityMode = mode;
        paths.mTCPMIDISecurityFile = securityFile;
        mRack = std::make_unique<cRackAssembly>(paths);
        testing::internal::GetCapturedStdout();
    }
    void Stop()
    {
        mRack->StopThreads();
        cSyscallPollLocker lock;
        mRack.reset();
    }
    bool Listens()
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, mPort);
        const bool connected = client.waitForConnected(WaitLimits::ConditionMs());
        client.abort();
        return connected;
    }

    cCoreRunner mCore;
    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    quint16 mPort = 0;
    std::unique_ptr<cRackAssembly> mRack;
};

struct sStartCase
{
    UBYTE mMode;
    bool mListens;
};

TEST_F(cTCPMidiRackStartTest, TheRackStartsTheServerUnlessTCPMIDIIsDisabled)
{
    const sStartCase cases[] = {{cZKIdentification::TCP_MIDI_DISABLED, false},
                                {cZKIdentification::TCP_MIDI_UNSECURED, true},
                                {cZKIdentification::TCP_MIDI_SECURED, true}};
    for (const sStartCase &c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        cTraceCollector traces;
        Start(c.mMode);
        ASSERT_EQ(mRack->GetBootStatus(), 0);
        const QString listening = "MIDI Listening on TCP " + QString::number(mPort);
        QTcpSocket client;
        if (c.mListens)
        {
            EXPECT_TRUE(WaitFor([&] { return traces.Count(listening) == 1; }));
            client.connectToHost(QHostAddress::LocalHost, mPort);
            EXPECT_TRUE(client.waitForConnected(WaitLimits::ConditionMs()));
            EXPECT_TRUE(cCoreRunner::WaitFor([&] { return Exists(ManagerName(0)); }));
        }
        else
        {
            // Without a thread nothing is made later: the port is closed now.
            client.connectToHost(QHostAddress::LocalHost, mPort);
            EXPECT_FALSE(client.waitForConnected(WaitLimits::ConditionMs()));
            EXPECT_EQ(traces.Count("MIDI Listening on TCP"), 0);
            EXPECT_EQ(traces.Count("TLS"), 0);
        }
        client.abort();
        mRack->StopThreads();
        cSyscallPollLocker lock;
        mRack.reset();
    }
}

// A mode set on the identification's 0x1007 is kept in the security file and
// wins over the start mode at the next start; a file without a mode is
// traced and leaves the start mode.
TEST_F(cTCPMidiRackStartTest, AModeSetFromTheNetworkIsKeptForTheNextStart)
{
    const QString file = mDir.path() + "/TCP MIDI Security";
    Start(cZKIdentification::TCP_MIDI_UNSECURED, file);
    ASSERT_EQ(mRack->GetBootStatus(), 0);
    EXPECT_TRUE(Listens());
    {
        cSyscallPollLocker lock;
        cJTNetMessage set(1);
        set.mConnectionId = LOCAL_CONNECTION_ID;
        set.mDestination = mRack->GetIdentification()->GetHandle();
        set.mSource = mRack->GetIdentification()->GetHandle();
        set.mMethod = IdentificationProtocol::P_RACK_TCP_MIDI_SECURITY;
        set.SetLength(1);
        set.SetDataBufferUBYTE(cZKIdentification::TCP_MIDI_DISABLED, 0);
        mRack->GetIdentification()->EntrypointMessage(set);
    }
    EXPECT_TRUE(Listens()) << "the mode is only read at start";
    Stop();
    ASSERT_TRUE(QFile::exists(file));

    Start(cZKIdentification::TCP_MIDI_UNSECURED, file);
    EXPECT_EQ(mRack->GetIdentification()->GetTCPMIDISecurityMode(), cZKIdentification::TCP_MIDI_DISABLED);
    EXPECT_FALSE(Listens());
    Stop();

    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("7\n");
    bad.close();
    cTraceCollector traces;
    Start(cZKIdentification::TCP_MIDI_UNSECURED, file);
    EXPECT_EQ(traces.Count("TCP MIDI security file holds no mode"), 1);
    EXPECT_TRUE(Listens());
    Stop();
}
} // namespace TCPMidiServerTest
