// The running program's transient designer and vocal shifter panels, as a
// second unit on loopback meets them: with FX unit 3 selected on the FX
// screen, the rack's FX manager of that unit loading the transient program
// puts up its panel, whose linked controls and output meters the peer finds
// by name and whose linked pre gain, with the link on, sets the left
// channel's parameter; loading the vocal shifter then puts up that panel,
// whose left semitones driver sets its parameter and whose right-hand pots
// hide once the rack's link parameter is on.
#include "ProgramCaughtUp.h"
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
namespace ProgramFXTransientAndShifterPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Transient Shifter Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr int FX_UNIT = 2;
constexpr char UNIT_BUTTON[] = "cFXForm::mFXButton:2";
constexpr UWORD ON = 0x8010;
// The transient's pre gain and link; the shifter's left semitones and link.
constexpr int PRE_GAIN = 0;
constexpr int STEREO_LINK = 12;
constexpr int SEMITONES = 1;
constexpr int SHIFT_LINK = 7;
constexpr int RIGHT_CENTS = 3;
constexpr int RIGHT_SEMITONES = 4;

std::string Model(const char *name) { return std::string(C::FX_SCREEN_HOST) + " " + name; }

std::string Formatted(const char *format, const char *model, int number)
{
    char name[160];
    std::snprintf(name, sizeof name, format, Model(model).c_str(), FX_UNIT + 1, number);
    return SCREEN + name;
}

// A name as the program's own widgets carry it, without the unit's address.
QByteArray Bare(const std::string &name) { return QByteArray::fromStdString(name.substr(UNIT.size())); }

void Follow(const std::string &source, UWORD parameter, UWORD method)
{
    cSyscallPollLocker lock;
    RequestParameterLink(source, parameter, LISTENER, method, true, false);
}

// A panel's control driver links to the rack's FX manager both ways, the
// manager's way to the driver asked for first: once the manager listens
// to the driver, a value given to the driver reaches the rack.
::testing::AssertionResult RackListensTo(cProgramProbe &probe, const std::string &driver)
{
    if (::testing::AssertionResult linked =
            probe.WaitForListeners(Bare(driver), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, 1);
        !linked)
        return linked << ": " << driver << " never linked to the rack";
    return ::testing::AssertionSuccess();
}
} // namespace ProgramFXTransientAndShifterPanelsTestDetail

TEST_F(KalixVantorProgram, FXUnit3PutsUpTheTransientDesignerAndThenTheVocalShifterPanel)
{
    using namespace ProgramFXTransientAndShifterPanelsTestDetail;
    QByteArray output;
    OnAnFXUnitOfTheFXScreen(
        KalixVantor(), mPort, FreeTcpPort(), FX_UNIT + 1, LISTENER, 8,
        [&](cRunningProgram &, cProgramProbe &probe, cNameFinder &finder, cListener &listener) {
            const UWORD manager = finder.Find(ManagerName(FX_UNIT + 1));
            ASSERT_NE(manager, INVALID_HANDLE);

            // The transient designer with the link on: its linked controls and
            // output meters, and the linked pre gain driving parameter 0.
            finder.Send(manager, listener, M::P_STATUS,
                        Status(IFX_TRANSIENT_DESIGNER, "Transient Test", {{STEREO_LINK, ON}}));
            const std::string linkedPre = Formatted(C::LINKED_PARAM_CONTROL_FORMAT, "Transient", PRE_GAIN + 1);
            ASSERT_TRUE(finder.Appears(linkedPre)) << "no transient designer panel for FX unit 3";
            EXPECT_TRUE(finder.Appears(Formatted(C::LINKED_PARAM_CONTROL_FORMAT, "Transient", 6)));
            EXPECT_TRUE(finder.Appears(Formatted(C::OUTPUT_METER_FORMAT, "Transient", 8)));
            EXPECT_TRUE(finder.Appears(Formatted(C::PARAM_CONTROL_FORMAT, "Transient", 13)));
            const sIFXParameterType pre = cFXProgramDefine::GetParameterType(IFX_TRANSIENT_DESIGNER, PRE_GAIN);
            const UWORD preValue = UWORD(pre.mMin + (pre.mMax - pre.mMin) / 4);
            const UWORD preHeard = PARAMETER_BASE + 0;
            Follow(ManagerName(FX_UNIT + 1), UWORD(M::P_FIRST_VALUE + PRE_GAIN), preHeard);
            ASSERT_TRUE(RackListensTo(probe, linkedPre));
            const UWORD linked = finder.Find(linkedPre);
            ASSERT_NE(linked, INVALID_HANDLE);
            finder.Send(linked, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(preValue));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, preHeard, preValue); }))
                << "the rack's FX unit 3 never took the linked pre gain's value";

            // The vocal shifter replaces it: the left semitones driver sets
            // parameter 1, and the rack's link hides the right-hand pots.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_VOCAL_SHIFTER, "Shift Test"));
            const std::string semitones = Formatted(C::PARAM_CONTROL_FORMAT, "Vocal Shift", SEMITONES + 1);
            ASSERT_TRUE(finder.Appears(semitones)) << "no vocal shifter panel for FX unit 3";
            EXPECT_TRUE(finder.Appears(Formatted(C::PARAM_CONTROL_FORMAT, "Vocal Shift", 8)));
            // Whether the transient designer's names went cannot be told here: a
            // peer's search still finds a name it found once. The panel tests
            // check that a deleted panel leaves no net object.
            const UWORD semitonesValue = 0x8040;
            const UWORD semitonesHeard = PARAMETER_BASE + 1;
            Follow(ManagerName(FX_UNIT + 1), UWORD(M::P_FIRST_VALUE + SEMITONES), semitonesHeard);
            ASSERT_TRUE(RackListensTo(probe, semitones));
            const UWORD semitonesDriver = finder.Find(semitones);
            ASSERT_NE(semitonesDriver, INVALID_HANDLE);
            finder.Send(semitonesDriver, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                        Word(semitonesValue));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, semitonesHeard, semitonesValue); }))
                << "the rack's FX unit 3 never took the left semitones driver's value";
            // A bound pot carries its driver's name; the mirrors keep their own.
            const QByteArray rightSemitones =
                Bare(Formatted(C::PARAM_CONTROL_FORMAT, "Vocal Shift", RIGHT_SEMITONES + 1));
            const QByteArray rightCents = Bare(Formatted(C::PARAM_CONTROL_FORMAT, "Vocal Shift", RIGHT_CENTS + 1));
            EXPECT_TRUE(probe.WaitFor(rightSemitones, "visible", "true"));
            // The link switched on at the rack's manager, as another screen
            // does: the panel's link driver follows it and the mirrors take
            // the right-hand pots' place.
            finder.Send(manager, listener, UWORD(M::P_FIRST_VALUE + SHIFT_LINK), Word(ON));
            EXPECT_TRUE(probe.WaitFor(rightSemitones, "visible", "false"));
            EXPECT_TRUE(probe.WaitFor(rightCents, "visible", "false"));
            EXPECT_TRUE(probe.WaitFor("VocalShiftMirrorSemitones", "visible", "true"));
        },
        &output);
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
    EXPECT_FALSE(output.contains("SetStateMapForParam cannot handle")) << output.constData();
}
} // namespace ProgramFixture
