// The rack's wireless receiver manager in the running program: switching
// the Shure system on makes the external device worker start the ACN stack
// on the loopback interface, whose discovery reaches a fake receiver named
// in the stack's setting.
#include "ProgramFixture.h"

#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"

#include <gtest/gtest.h>

namespace ProgramFixture
{
TEST_F(KalixVantorProgram, SwitchingTheShureSystemOnStartsDiscoveryOnLoopback)
{
    namespace P = ExternalDeviceProtocol;
    constexpr const char *LISTENER = "Program Test Shure Switch";
    const std::string managerOnRack = std::string("127.0.0.1/") + P::MANAGER_NAME;
    sFakeReceiverSetup setup;
    setup.mAddress = "127.0.0.2";
    setup.mCid = {0xD2, 0, 0, 1};
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    sProgramToRun run = KalixVantor();
    run.mEnvironment.insert("KV_ACN_SLP_TARGETS", QStringLiteral("127.0.0.2:%1").arg(fake.SlpPort()));
    cRunningProgram program(run);
    ASSERT_TRUE(program.Running());
    EXPECT_EQ(fake.Count("srvrqst"), 0) << "nothing is asked while the system is off";
    int from = 0;
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(managerOnRack));
        const UWORD manager = finder.Find(managerOnRack);
        ASSERT_NE(manager, INVALID_HANDLE);
        from = program.Output().size();
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {1});
        ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("srvrqst") > 0; },
                                                  WaitLimits::ConditionMs()))
            << program.Output().constData();
        finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
        finder.AskForCurrentStore(manager, peer.Listener());
        EXPECT_TRUE(HeardLast(peer.Listener(), M_REPLY_OK, {1, 0, 0}));
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_LT(program.Output().indexOf("ERROR", from), 0) << program.Output().mid(from).constData();
}
} // namespace ProgramFixture
