// The rack's wireless receiver manager in the running program: switching
// the Shure system on makes the external device worker start the ACN stack
// on the loopback interface, whose discovery reaches a fake receiver named
// in the stack's setting.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace ProgramFixture
{
namespace ProgramShureDeviceManagerTestDetail
{
namespace P = ExternalDeviceProtocol;

const std::string MANAGER_ON_RACK = std::string("127.0.0.1/") + P::MANAGER_NAME;

// The program whose ACN discovery asks `fake` only.
sProgramToRun AskingOnly(sProgramToRun run, const cFakeShureReceiver &fake)
{
    run.mEnvironment.insert("KV_ACN_SLP_TARGETS", QStringLiteral("%1:%2")
                                                      .arg(QString::fromStdString(fake.Setup().mAddress))
                                                      .arg(fake.SlpPort()));
    return run;
}

// A receiver on `address` whose CID begins with `first`.
sFakeReceiverSetup Receiver(const char *address, uint8_t first)
{
    sFakeReceiverSetup setup;
    setup.mAddress = address;
    setup.mCid = {first, 0, 0, 1};
    return setup;
}

// Switches the Shure system on from `peer`; the manager's handle, or
// INVALID_HANDLE when the manager never comes.
UWORD SwitchOn(cListeningPeer &peer)
{
    cNameFinder &finder = peer.Finder();
    const UWORD manager = finder.Appears(MANAGER_ON_RACK) ? finder.Find(MANAGER_ON_RACK) : INVALID_HANDLE;
    if (manager != INVALID_HANDLE)
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {1});
    return manager;
}

bool FakeHeard(const cFakeShureReceiver &fake, const char *what, int atLeast)
{
    return cFakeShureReceiver::WaitUntil([&] { return fake.Count(what) >= atLeast; }, WaitLimits::ConditionMs());
}

// Links `parameter` of `object` on the rack to the listener's first
// parameter and waits for the value it gives at once.
bool LinkedValue(cListeningPeer &peer, const char *listenerName, const std::string &object, UWORD parameter,
                 const std::vector<UBYTE> &value)
{
    peer.Listener().Clear();
    {
        cSyscallPollLocker lock;
        RequestParameterLink("127.0.0.1/" + object, parameter, listenerName, PARAMETER_BASE, true, false);
    }
    return HeardLast(peer.Listener(), PARAMETER_BASE, value);
}
} // namespace ProgramShureDeviceManagerTestDetail

TEST_F(KalixVantorProgram, SwitchingTheShureSystemOnStartsDiscoveryOnLoopback)
{
    using namespace ProgramShureDeviceManagerTestDetail;
    namespace P = ExternalDeviceProtocol;
    constexpr const char *LISTENER = "Program Test Shure Switch";
    sFakeReceiverSetup setup = Receiver("127.0.0.2", 0xD2);
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    cRunningProgram program(AskingOnly(KalixVantor(), fake));
    ASSERT_TRUE(program.Running());
    EXPECT_EQ(fake.Count("srvrqst"), 0) << "nothing is asked while the system is off";
    int from = 0;
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        from = program.Output().size();
        const UWORD manager = SwitchOn(peer);
        ASSERT_NE(manager, INVALID_HANDLE);
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", 1)) << program.Output().constData();
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
        finder.AskForCurrentStore(manager, peer.Listener());
        EXPECT_TRUE(HeardLast(peer.Listener(), M_REPLY_OK, {1, 0, 0}));
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_LT(program.Output().indexOf("ERROR", from), 0) << program.Output().mid(from).constData();
}

TEST_F(KalixVantorProgram, AReceiverOfAClassNobodyKnowsIsFoundButTakesNoSlotAndExpiresSilently)
{
    using namespace ProgramShureDeviceManagerTestDetail;
    namespace P = ExternalDeviceProtocol;
    constexpr const char *LISTENER = "Program Test Shure Unknown Class";
    sFakeReceiverSetup setup = Receiver("127.0.0.4", 0xD4);
    setup.mDcid = {0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00};
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    cRunningProgram program(AskingOnly(KalixVantor(), fake));
    ASSERT_TRUE(program.Running());
    char lastSlot[48];
    std::snprintf(lastSlot, sizeof lastSlot, P::DEVICE_NAME_FORMAT, "", int(P::NUMBER_OF_DEVICES));
    int from = 0;
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        from = program.Output().size();
        const UWORD manager = SwitchOn(peer);
        ASSERT_NE(manager, INVALID_HANDLE);
        // Its attributes are asked for once discovery has its URL; a few
        // requests later the answer has long been taken in.
        ASSERT_TRUE(FakeHeard(fake, "attrrqst", 1)) << program.Output().mid(from).constData();
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", fake.Count("srvrqst") + 2));
        // Both stay linked to the listener's one parameter: any slot taken
        // or device registered later shows as another value there.
        ASSERT_TRUE(LinkedValue(peer, LISTENER, P::MANAGER_NAME, P::M_DEVICES_REGISTERED, {0}));
        peer.Listener().Clear();
        {
            cSyscallPollLocker lock;
            RequestParameterLink("127.0.0.1/" + std::string(lastSlot), P::D_NODE_NAME, LISTENER, PARAMETER_BASE,
                                 true, false);
        }
        ASSERT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, {0}));

        // Silent for more cycles than discovery keeps a component.
        fake.SetDiscoverable(false);
        ASSERT_TRUE(FakeHeard(fake, "srvrqst", fake.Count("srvrqst") + 5));
        for (const sReceived &heard : peer.Listener().ReceivedWithMethod(PARAMETER_BASE))
            EXPECT_EQ(heard.mPayload, std::vector<UBYTE>{0});
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output().mid(from);
    EXPECT_LT(output.indexOf("discovery expired"), 0) << output.constData();
    EXPECT_LT(output.indexOf("ERROR"), 0) << output.constData();
}
} // namespace ProgramFixture
