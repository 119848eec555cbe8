// The running program offline, as a second unit on loopback drives it: a
// hundred rounds of FX program loads into all sixteen of the rack's FX
// managers, each round another program's code, sent as fast as the
// managers take them. Without a board nothing takes the FX DSPs' commands,
// so however long the day no command ring fills, and the program prints no
// ERROR line.
#include "ProgramFXLoading.h"
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOfflineDSPRingTestDetail
{
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test Offline DSP Ring Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr int ROUNDS = 100;
// Two programs of different DSP code: every load puts new code into its
// DSP.
constexpr ULONG PROGRAMS[] = {IFX_HALL_REVERB, IFX_BUCKET_BRIGADE_DELAY};

// The listener has heard every manager's program type become `program`:
// parameter n follows FX manager n + 1's.
bool EveryManagerTook(cListener &listener, ULONG program)
{
    for (int n = 0; n < M::NUMBER_OF_FX_UNITS; ++n)
    {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(UWORD(PARAMETER_BASE + n));
        if (heard.empty() || heard.back().mPayload != Word(UWORD(program)))
            return false;
    }
    return true;
}
} // namespace ProgramOfflineDSPRingTestDetail

TEST_F(KalixVantorProgram, AHundredFXProgramLoadsOfEveryUnitFillNoDSPCommandRing)
{
    using namespace ProgramOfflineDSPRingTestDetail;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cListeningPeer peer(mPort, LISTENER, M::NUMBER_OF_FX_UNITS);
        cNameFinder &finder = peer.Finder();
        UWORD managers[M::NUMBER_OF_FX_UNITS] = {};
        for (int n = 0; n < M::NUMBER_OF_FX_UNITS; ++n)
        {
            managers[n] = finder.Find(ManagerName(n + 1));
            ASSERT_NE(managers[n], INVALID_HANDLE) << ManagerName(n + 1);
            cSyscallPollLocker lock;
            RequestParameterLink(ManagerName(n + 1), M::P_PROGRAM_TYPE, LISTENER, UWORD(PARAMETER_BASE + n), true,
                                 false);
        }
        for (int round = 0; round < ROUNDS; ++round)
        {
            const ULONG type = PROGRAMS[round % 2];
            const std::vector<UBYTE> status = Status(UWORD(type), round % 2 == 0 ? "Day Hall" : "Day Bucket");
            for (UWORD manager : managers)
                finder.Send(manager, finder, M::P_STATUS, status);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return EveryManagerTook(peer.Listener(), type); }))
                << "round " << round << ": not every FX manager took program " << type;
        }
    }
    EXPECT_TRUE(LetGoOfPeers(mPort));
    program.ReadFor(300);
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("DSP command ring full")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
