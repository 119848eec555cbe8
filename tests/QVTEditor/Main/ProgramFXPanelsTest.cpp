// The running program's FX front panels, as a second unit on loopback meets
// them: once the FX screen is built, the rack's FX unit 1 loading the
// bucket-brigade program makes the screen put that model's panel up, whose
// controls, global taps, library driver and tap meters the peer finds by
// name, and whose controls follow the rack's FX manager.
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
namespace ProgramFXPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Panels Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr int BUCKET_BRIGADE_TYPE = 32;
// The input high-pass filter of the bucket-brigade program, at a value
// between its bounds.
constexpr int HPF = 5;
constexpr UWORD FREQUENCY = 20000;

std::string UnitName() { return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(BUCKET_BRIGADE_TYPE).mName.toStdString(); }

std::string Control(const char *word, int number) { return SCREEN + C::ControlName(UnitName(), 0, word, number); }

std::string Named(const char *format, const char *what)
{
    char name[128];
    std::snprintf(name, sizeof name, format, UnitName().c_str(), 1, what);
    return SCREEN + name;
}

} // namespace ProgramFXPanelsTestDetail

TEST_F(KalixVantorProgram, TheBucketBrigadeProgramPutsItsPanelOnTheFXScreenWithControlsThatFollowTheRack)
{
    using namespace ProgramFXPanelsTestDetail;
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
        // An empty rack's panel has no controls.
        EXPECT_EQ(finder.Find(Control(C::PARAM_CONTROL, 1)), INVALID_HANDLE);

        char managerName[32];
        std::snprintf(managerName, sizeof managerName, M::UNIT_NAME, 1);
        const UWORD manager = finder.Find(UNIT + managerName);
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.Send(manager, *listener, M::P_STATUS, Status(IFX_BUCKET_BRIGADE_DELAY, "Tap Test", {{HPF, FREQUENCY}}));
        ASSERT_TRUE(finder.Appears(Control(C::PARAM_CONTROL, 1))) << "no bucket-brigade panel for FX unit 1";

        std::vector<std::string> names;
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 49, 50, 63, 111, 112, 159})
            names.push_back(Control(C::PARAM_CONTROL, k));
        for (int k : {1, 2, 3})
            names.push_back(Control(C::ALT_CONTROL, k));
        char library[128];
        std::snprintf(library, sizeof library, C::LIBRARY_DRIVER_FORMAT, UnitName().c_str(), 1);
        names.push_back(SCREEN + library);
        names.push_back(Named(C::METER_FORMAT, C::LEFT_TAP_METER));
        names.push_back(Named(C::METER_FORMAT, C::RIGHT_TAP_METER));
        for (const std::string &name : names)
            EXPECT_TRUE(finder.Appears(name)) << name;
        // Index 9 holds no parameter, so no control 10; no unit 2 panel.
        EXPECT_EQ(finder.Find(Control(C::PARAM_CONTROL, 10)), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(SCREEN + C::ControlName(UnitName(), 1, C::PARAM_CONTROL, 1)), INVALID_HANDLE);

        // The input high-pass rotary holds the rack's parameter 5, as a
        // listener synced to the rotary's driver hears: told at once when the
        // driver has it already, passed on when the driver's own link to the
        // rack brings it later.
        {
            cSyscallPollLocker lock;
            RequestParameterLink(Control(C::PARAM_CONTROL, HPF + 1),
                                 cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, PARAMETER_BASE, FREQUENCY); }))
            << "the high-pass rotary never took the rack's FX unit 1's value";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(LetGoOfPeers(mPort));
    program.ReadFor(300);
    EXPECT_TRUE(program.Stop());
    // The panel's parameters all have the switch format, and it made its
    // controls without a complaint.
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("SetStateMapForParam cannot handle")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("No FX font style")) << program.Output().constData();
}

namespace ProgramFXPanelsTestDetail
{
// A model's unit name on the FX screen.
std::string ModelName(int type) { return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString(); }
std::string Plain(const std::string &model, const char *word, int number)
{
    return UNIT + C::ControlName(model, 0, word, number);
}
std::string PlainFormat(const char *format, const std::string &model, int number = 0)
{
    char name[160];
    std::snprintf(name, sizeof name, format, model.c_str(), 1, number);
    return UNIT + name;
}
} // namespace ProgramFXPanelsTestDetail

// One after the other, FX unit 1 runs the sub-harmonic synth, the tape
// delay, the digital delay (which has no panel of its own) and the memory
// test: each time the FX screen puts up that program's panel, whose drivers
// the peer finds by their names.
TEST_F(KalixVantorProgram, EachProgramOfFXUnit1PutsItsOwnPanelUpWithItsNamedDrivers)
{
    using namespace ProgramFXPanelsTestDetail;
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
        const auto load = [&](UWORD programType) {
            finder.Send(manager, *listener, M::P_STATUS, Status(programType, "Tap Test"));
        };

        // The sub-harmonic synth: five controls, two tap meters and the
        // library driver, with the touch screen's prefix.
        load(IFX_SUB_HARMONIC_SYNTH);
        const std::string sub = ModelName(9);
        for (int n = 1; n <= 5; ++n)
            EXPECT_TRUE(finder.Appears(SCREEN + C::ControlName(sub, 0, C::PARAM_CONTROL, n))) << n;
        char name[160];
        std::snprintf(name, sizeof name, C::METER_FORMAT, sub.c_str(), 1, C::LEFT_TAP_METER);
        EXPECT_TRUE(finder.Appears(SCREEN + name));
        std::snprintf(name, sizeof name, C::LIBRARY_DRIVER_FORMAT, sub.c_str(), 1);
        EXPECT_TRUE(finder.Appears(SCREEN + name));

        // The tape delay: 48 slots and eight output meters, without it.
        load(IFX_TAPE_DELAY);
        const std::string tape = ModelName(31);
        for (int n : {1, 24, 25, 48})
            EXPECT_TRUE(finder.Appears(Plain(tape, C::PARAM_CONTROL, n))) << n;
        EXPECT_TRUE(finder.Appears(PlainFormat(C::OUTPUT_METER_FORMAT, tape, 8)));

        // The digital delay: the test panel, with its tap LED meters.
        load(IFX_TWO_TAP_DELAY);
        const std::string delay = ModelName(2);
        EXPECT_TRUE(finder.Appears(Plain(delay, C::PARAM_CONTROL, 48)));
        EXPECT_TRUE(finder.Appears(PlainFormat(C::LEFT_TAP_LED_METER_FORMAT, delay)));

        // The memory test: three lamps.
        load(IFX_SDRAM_TEST);
        const std::string test = ModelName(15);
        EXPECT_TRUE(finder.Appears(PlainFormat(C::RUNNING_LAMP_FORMAT, test)));
        EXPECT_TRUE(finder.Appears(PlainFormat(C::PASSED_LAMP_FORMAT, test)));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(LetGoOfPeers(mPort));
    program.ReadFor(300);
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("No FX font style")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("Audio object not created")) << program.Output().constData();
}
} // namespace ProgramFixture
