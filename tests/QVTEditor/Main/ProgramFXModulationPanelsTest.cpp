// The running program's digital delay and modulation panels, as a second
// unit on loopback meets them: FX unit 1 runs the two-tap delay, the
// chorus, the doubler, the flanger, the phaser and the symphonic chorus in
// turn, and each time the FX screen puts up that program's panel, whose
// drivers the peer finds by name; a value given to a chorus control reaches
// the rack's FX manager.
#include "ProgramCaughtUp.h"
#include "ProgramFXLoading.h"
#include "ProgramFixture.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXModulationPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Modulation Panels Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
// The chorus's third parameter, and a value between its bounds.
constexpr int CHORUS_CONTROL = 2;

std::string ModelName(int type) { return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString(); }

// A control of FX unit 1's panel, with the touch screen's prefix or without.
std::string Control(int type, int number, bool prefixed = true)
{
    return (prefixed ? SCREEN : UNIT) + C::ControlName(ModelName(type), 0, C::PARAM_CONTROL, number);
}
std::string Named(const char *format, int type, const char *word, bool prefixed = true)
{
    char name[160];
    std::snprintf(name, sizeof name, format, ModelName(type).c_str(), 1, word);
    return (prefixed ? SCREEN : UNIT) + name;
}

struct sPanel
{
    UWORD mProgram;
    int mType;
    std::vector<std::string> mNames;
};
} // namespace ProgramFXModulationPanelsTestDetail

TEST_F(KalixVantorProgram, EachDelayAndModulationProgramOfFXUnit1PutsItsOwnPanelUpWithItsNamedDrivers)
{
    using namespace ProgramFXModulationPanelsTestDetail;
    QByteArray output;
    OnTheFXScreen(
        KalixVantor(), mPort, LISTENER, 4,
        [&](cRunningProgram &, cNameFinder &finder, cListener &listener) {
            const std::string managerName = ManagerName(1);
            const UWORD manager = finder.Find(managerName);
            ASSERT_NE(manager, INVALID_HANDLE);

            constexpr int DELAY = 7, CHORUS = 4, DOUBLER = 5, FLANGER = 3, PHASER = 12, SYMPHONIC = 8;
            char library[160];
            std::snprintf(library, sizeof library, C::LIBRARY_DRIVER_FORMAT, ModelName(DELAY).c_str(), 1);
            char delayMeter[160];
            std::snprintf(delayMeter, sizeof delayMeter, C::LEFT_TAP_METER_FORMAT, ModelName(DELAY).c_str(), 1);
            // The two-tap delay names its drivers without the touch screen's
            // prefix.
            std::vector<std::string> delay;
            for (int n = 1; n <= 10; ++n)
                delay.push_back(Control(DELAY, n, false));
            delay.push_back(UNIT + library);
            delay.push_back(UNIT + delayMeter);
            const std::vector<sPanel> panels = {
                {IFX_TWO_TAP_DELAY_SUB_TS, DELAY, delay},
                {IFX_CHORUS, CHORUS, {Control(CHORUS, CHORUS_CONTROL + 1)}},
                {IFX_DOUBLER, DOUBLER, {Control(DOUBLER, 4)}},
                {IFX_FLANGER, FLANGER, {Control(FLANGER, 13)}},
                {IFX_PHASER, PHASER, {Named(C::METER_FORMAT, PHASER, C::LEFT_TAP_METER)}},
                {IFX_SYMPHONIC_CHORUS, SYMPHONIC, {Control(SYMPHONIC, 4)}},
            };
            const UWORD heard = PARAMETER_BASE;
            // What the chorus's control passes on of the rack.
            const UWORD shown = PARAMETER_BASE + 1;
            for (const sPanel &panel : panels)
            {
                SCOPED_TRACE(ModelName(panel.mType));
                finder.Send(manager, listener, M::P_STATUS, Status(panel.mProgram));
                for (const std::string &name : panel.mNames)
                    EXPECT_TRUE(finder.Appears(name)) << name;
                if (panel.mType != CHORUS)
                    continue;
                // A value given to the chorus's third control, once its link
                // to the rack is there, reaches the rack's FX unit 1.
                const UWORD value =
                    UWORD(cFXProgramDefine::GetParameterType(IFX_CHORUS, CHORUS_CONTROL).mMin + 16);
                const UWORD rackValue = Between(IFX_CHORUS, CHORUS_CONTROL, 2);
                ASSERT_NE(rackValue, value);
                {
                    cSyscallPollLocker lock;
                    RequestParameterLink(managerName, UWORD(M::P_FIRST_VALUE + CHORUS_CONTROL), LISTENER, heard,
                                         true, false);
                }
                ASSERT_TRUE(ControlLinkedToTheRack(finder, listener, Control(CHORUS, CHORUS_CONTROL + 1), shown,
                                                   managerName, UWORD(M::P_FIRST_VALUE + CHORUS_CONTROL),
                                                   rackValue));
                const UWORD control = finder.Find(Control(CHORUS, CHORUS_CONTROL + 1));
                ASSERT_NE(control, INVALID_HANDLE);
                finder.Send(control, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(value));
                EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, heard, value); }))
                    << "the rack's FX unit 1 never took the value the chorus's driver was given";
            }
        },
        &output);
    EXPECT_FALSE(output.contains("SetStateMapForParam cannot handle")) << output.constData();
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
}
} // namespace ProgramFixture
