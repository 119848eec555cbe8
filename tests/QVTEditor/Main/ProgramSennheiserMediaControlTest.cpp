// The offline rack's networked receiver registry: the manager and its 50
// slot objects answer a peer, as do the user interface's mirrors of them;
// enabling the system from the peer opens the stack's UDP socket on
// loopback, a receiver added by its init string gets the last slot and the
// stack's subscription, a request posted to the slot's mirror reaches the
// receiver through the rack's slot, and the slot comes back on the next
// boot.
#include "ProgramFixture.h"
#include "ProgramSennheiserRack.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/FreeUdpPort.h"
#include "Sennheiser/MediaControlProtocol/FakeMediaControlDevice.h"
#include "Support/RunningProgram.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>

namespace ProgramFixture
{
namespace ProgramSennheiserMediaControlTestDetail
{
namespace P = SennheiserMediaControlProtocol;
using namespace ProgramSennheiserRack;

// Whether process `pid` holds a UDP socket bound to 127.0.0.1:`port`.
bool HoldsUdpOnLoopback(qint64 pid, quint16 port)
{
    QFile table(QStringLiteral("/proc/%1/net/udp").arg(pid));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    QSet<QByteArray> sockets;
    for (const QByteArray &line : table.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1] == local)
            sockets.insert("socket:[" + fields[9] + "]");
    }
    return RunningProgramDetail::HoldsAnySocket(pid, sockets);
}

} // namespace ProgramSennheiserMediaControlTestDetail

TEST_F(KalixVantorProgram, AReceiverAddedFromAPeerTakesTheLastSlotAndComesBackOnTheNextBoot)
{
    using namespace ProgramSennheiserMediaControlTestDetail;
    constexpr const char *LISTENER = "Program Test Receiver Listener";
    sProgramToRun toRun = KalixVantor();
    const quint16 udpPort = SennheiserMediaControlPorts::FreeUdpPort();
    toRun.mEnvironment.insert(cSennheiserMediaControlDeviceWorker::PORT_SETTING, QString::number(udpPort));
    FakeMediaControlSupport::cFakeMediaControlDevice fake(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "127.0.0.2");
    {
        cRunningProgram program(toRun);
        ASSERT_TRUE(program.Running());
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnRack(P::MANAGER_NAME)));
        for (int slot = 1; slot <= P::NUMBER_OF_DEVICES; ++slot)
            EXPECT_NE(finder.Find(OnRack(DeviceName(slot))), INVALID_HANDLE) << slot;
        ASSERT_TRUE(finder.Appears(OnRack(P::UI_MANAGER_NAME)));
        for (int slot = 1; slot <= P::NUMBER_OF_DEVICES; ++slot)
            EXPECT_NE(finder.Find(OnRack(MirrorName(slot))), INVALID_HANDLE) << slot;
        const UWORD manager = finder.Find(OnRack(P::MANAGER_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.AskForCurrentStore(manager, peer.Listener());
        EXPECT_TRUE(HeardLast(peer.Listener(), M_REPLY_OK, {1, 0, 0}));
        EXPECT_FALSE(HoldsUdpOnLoopback(program.Process().processId(), udpPort));

        ASSERT_TRUE(SyncedValue(peer, LISTENER, P::MANAGER_NAME, P::M_SYSTEM_ENABLED, {0}));
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ENABLED, {1});
        EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, {1}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HoldsUdpOnLoopback(program.Process().processId(), udpPort); }));

        ASSERT_TRUE(SyncedValue(peer, LISTENER, DeviceName(50), P::D_INIT_ID, {0}));
        finder.Send(manager, peer.Listener(), P::M_ADD_DEVICE, NulText(fake.InitString()));
        EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, NulText(fake.InitString())));
        EXPECT_TRUE(fake.WaitUntil([&] {
            for (const std::string &datagram : fake.Received())
                if (datagram.compare(0, 4, "Push") == 0)
                    return true;
            return false;
        }));
        // The slot's mirror forwards the screens' requests to the rack's
        // slot, which hands them to the stack.
        ASSERT_TRUE(SyncedValue(peer, LISTENER, DeviceName(50), P::D_CONNECTED, {1}));
        const UWORD mirror = finder.Find(OnRack(MirrorName(50)));
        ASSERT_NE(mirror, INVALID_HANDLE);
        const auto heard = [&fake] {
            std::string all;
            for (const std::string &datagram : fake.Received())
                all += datagram + "|";
            return all;
        };
        // The mirror's link to the slot is made by the link builder in its
        // turn, after the boot's own links: a request sent before it exists
        // waits in the mirror, so the peer asks once.
        finder.Send(mirror, peer.Listener(), P::D_SET_MUTE, {1});
        const bool muted = fake.WaitUntil([&] { return fake.CountReceived("Mute 1\r") > 0; });
        EXPECT_TRUE(muted) << heard();
        EXPECT_TRUE(program.Stop());
    }
    cRunningProgram again(toRun);
    ASSERT_TRUE(again.Running());
    {
        cListeningPeer peer(mPort, LISTENER);
        ASSERT_TRUE(peer.Finder().Appears(OnRack(DeviceName(50))));
        EXPECT_TRUE(SyncedValue(peer, LISTENER, DeviceName(50), P::D_INIT_ID, NulText(fake.InitString())));
    }
    EXPECT_TRUE(again.Stop());
}
} // namespace ProgramFixture
