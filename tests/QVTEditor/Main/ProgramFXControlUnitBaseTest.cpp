// The running program's bucket-brigade panel, as a second unit on loopback
// meets it, in the direction from the panel to the rack: once FX unit 1
// runs the bucket-brigade program, a value given to one of the panel's
// control drivers reaches the rack's FX manager of that unit, and a value
// given to one of its global tap drivers reaches the rack's global tap
// tempo, through the links the panel queued.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramFXLoading.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXControlUnitBaseTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Control Unit Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr int BUCKET_BRIGADE_TYPE = 32;
// The bucket brigade's level, and a value between its bounds.
constexpr int LEVEL = 2;
constexpr UWORD LEVEL_VALUE = 33000;
// A delay the global tap tempo takes.
constexpr UWORD TEMPO_MS = 640;
// A tempo the case gives the rack first, for the global tap's driver to
// take.
constexpr UWORD RACK_TEMPO_MS = 720;

std::string UnitName()
{
    return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(BUCKET_BRIGADE_TYPE).mName.toStdString();
}

std::string Control(const char *word, int number) { return SCREEN + C::ControlName(UnitName(), 0, word, number); }

// The listener's `method` follows `source`'s `parameter` on the program.
void Follow(const std::string &source, UWORD parameter, UWORD method)
{
    cSyscallPollLocker lock;
    RequestParameterLink(source, parameter, LISTENER, method, true, false);
}
} // namespace ProgramFXControlUnitBaseTestDetail

TEST_F(KalixVantorProgram, TheBucketBrigadePanelsDriversSetTheRacksFXUnitAndGlobalTapTempo)
{
    using namespace ProgramFXControlUnitBaseTestDetail;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        ASSERT_TRUE(OpenFXScreen(finder, *listener)) << "the FX key built no FX rack screen";
        char managerName[32];
        std::snprintf(managerName, sizeof managerName, M::UNIT_NAME, 1);
        const UWORD manager = finder.Find(UNIT + managerName);
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.Send(manager, *listener, M::P_STATUS, Status(IFX_BUCKET_BRIGADE_DELAY));
        ASSERT_TRUE(finder.Appears(Control(C::PARAM_CONTROL, LEVEL + 1))) << "no bucket-brigade panel for FX unit 1";

        // The rack's level of FX unit 1 and its global tempo, as the
        // listener hears them.
        const UWORD levelHeard = PARAMETER_BASE + 0;
        const UWORD tempoHeard = PARAMETER_BASE + 1;
        Follow(UNIT + managerName, UWORD(M::P_FIRST_VALUE + LEVEL), levelHeard);
        Follow(UNIT + M::TAP_TEMPO_NAME, M::P_TAP_GLOBAL_MS, tempoHeard);

        // What the level and global tap drivers pass on of the rack.
        const UWORD levelShown = PARAMETER_BASE + 2;
        const UWORD tempoShown = PARAMETER_BASE + 3;

        // The level driver is given a value once its link to the rack is
        // there: the link carries it to the rack.
        const UWORD rackLevel = Between(IFX_BUCKET_BRIGADE_DELAY, LEVEL, 1);
        ASSERT_NE(rackLevel, LEVEL_VALUE);
        ASSERT_TRUE(ControlLinkedToTheRack(finder, *listener, Control(C::PARAM_CONTROL, LEVEL + 1), levelShown,
                                           UNIT + managerName, UWORD(M::P_FIRST_VALUE + LEVEL), rackLevel));
        const UWORD level = finder.Find(Control(C::PARAM_CONTROL, LEVEL + 1));
        ASSERT_NE(level, INVALID_HANDLE);
        finder.Send(level, *listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(LEVEL_VALUE));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, levelHeard, LEVEL_VALUE); }))
            << "the rack's FX unit 1 never took the level the panel's driver was given";

        // The global left tap's driver sets the rack's tempo.
        ASSERT_TRUE(ControlLinkedToTheRack(finder, *listener, Control(C::ALT_CONTROL, 1), tempoShown,
                                           UNIT + M::TAP_TEMPO_NAME, M::P_TAP_GLOBAL_MS, RACK_TEMPO_MS));
        const UWORD tap = finder.Find(Control(C::ALT_CONTROL, 1));
        ASSERT_NE(tap, INVALID_HANDLE);
        finder.Send(tap, *listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(TEMPO_MS));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, tempoHeard, TEMPO_MS); }))
            << "the rack's global tap tempo never took the global tap's value";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(LetGoOfPeers(mPort));
    program.ReadFor(300);
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
