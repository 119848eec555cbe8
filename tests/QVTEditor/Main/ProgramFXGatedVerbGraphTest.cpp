// The running program's gated reverb envelope graph, as a second unit on
// loopback meets it on FX unit 3: the gated reverb program puts up the
// panel, whose graph's four hidden controls the peer finds by name beside
// the panel's own, and the release time of the status the rack's FX
// manager takes reaches the graph's release control.
#include "ProgramFixture.h"
#include "ProgramFXLoading.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ProgramFixture
{
namespace ProgramFXGatedVerbGraphTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Gated Verb Graph Listener";
const std::string SCREEN = "127.0.0.1/Un ";
constexpr int FX_UNIT = 3;
constexpr int GATED_VERB_TYPE = 10;
constexpr int RELEASE_PARAM = 4;

// "127.0.0.1/Un FXForm Gated Verb 3 ParamControl <number>Graph".
std::string GraphControl(int number)
{
    char name[160];
    std::snprintf(name, sizeof name, C::GRAPH_PARAM_CONTROL_FORMAT, FXScreenModelName(GATED_VERB_TYPE).c_str(),
                  FX_UNIT, number);
    return SCREEN + name;
}
} // namespace ProgramFXGatedVerbGraphTestDetail

TEST_F(KalixVantorProgram, FXUnit3sGatedVerbGraphFollowsTheRacksEnvelopeTimes)
{
    using namespace ProgramFXGatedVerbGraphTestDetail;
    ASSERT_EQ(GraphControl(1), "127.0.0.1/Un FXForm Gated Verb 3 ParamControl 1Graph");
    OnAnFXUnitOfTheFXScreen(
        KalixVantor(), mPort, FreeTcpPort(), FX_UNIT, LISTENER, 2,
        [&](cRunningProgram &, cProgramProbe &, cNameFinder &finder, cListener &listener) {
            const UWORD manager = finder.Find(ManagerName(FX_UNIT));
            ASSERT_NE(manager, INVALID_HANDLE);
            constexpr UWORD FROM_STATUS = 0x8960;
            finder.Send(manager, listener, M::P_STATUS,
                        Status(IFX_GATED_VERB, "Gate Test", {{RELEASE_PARAM, FROM_STATUS}}));
            for (int number : {1, 3, 4, 5})
                EXPECT_TRUE(finder.Appears(GraphControl(number))) << GraphControl(number);
            // Beside the panel's own control of the same parameter.
            EXPECT_TRUE(finder.Appears(SCREEN + C::ControlName(FXScreenModelName(GATED_VERB_TYPE), FX_UNIT - 1,
                                                               C::PARAM_CONTROL, RELEASE_PARAM + 1)));
            EXPECT_EQ(finder.Find(GraphControl(2)), INVALID_HANDLE) << "the pattern has no graph control";

            // The release of the status.
            const UWORD heard = PARAMETER_BASE + 0;
            {
                cSyscallPollLocker lock;
                RequestParameterLink(GraphControl(RELEASE_PARAM + 1), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                     LISTENER, heard, true, false);
            }
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, heard, FROM_STATUS); }))
                << "the graph's release control never took the status's release";
        });
}
} // namespace ProgramFixture
