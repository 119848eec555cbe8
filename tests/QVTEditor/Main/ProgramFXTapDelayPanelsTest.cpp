// The running program's two tap delay panels, as a second unit on loopback
// meets them on FX unit 3: the beat delay program puts up the beat delay's
// panel, whose controls, global taps and tap meters the peer finds by name
// and whose left delay tap carries values both ways between the peer and
// the rack's FX manager; the stereo delay program puts up the stereo
// delay's panel, whose endless rotary's delta driver turns the rack's left
// delay by the milliseconds an encoder sends it.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramFXLoading.h"
#include "ProgramOnlineSupport.h"

#include "AES-Standards/ValueConversions.h"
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
namespace ProgramFXTapDelayPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Tap Delay Panels Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
// FX unit 3: index 2, and its button on the FX screen, which shows its panel.
constexpr int FX_UNIT = 2;
constexpr int BEAT_DELAY_TYPE = 33;
constexpr int STEREO_DELAY_TYPE = 22;
// The stereo delay's left delay time.
constexpr int STEREO_LEFT_DELAY = 5;

std::string Model(int type) { return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString(); }

std::string ManagerName()
{
    char name[32];
    std::snprintf(name, sizeof name, M::UNIT_NAME, FX_UNIT + 1);
    return UNIT + name;
}

std::string Formatted(const char *format, const std::string &model, const char *what = "")
{
    char name[160];
    std::snprintf(name, sizeof name, format, model.c_str(), FX_UNIT + 1, what);
    return name;
}

// The listener's `method` follows `source`'s `parameter` on the program.
void Follow(const std::string &source, UWORD parameter, UWORD method)
{
    cSyscallPollLocker lock;
    RequestParameterLink(source, parameter, LISTENER, method, true, false);
}

// Besides ERROR lines, which the boot helper checks.
void ExpectACleanRun(const QByteArray &output)
{
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
    EXPECT_FALSE(output.contains("SetStateMapForParam cannot handle")) << output.constData();
}
} // namespace ProgramFXTapDelayPanelsTestDetail

// On one boot: the beat delay, then the stereo delay on the same unit.
TEST_F(KalixVantorProgram, FXUnit3PutsUpTheBeatDelayWithTheRacksDelayAndThenTheStereoDelayThatAnEncoderTurns)
{
    using namespace ProgramFXTapDelayPanelsTestDetail;
    QByteArray output;
    OnAnFXUnitOfTheFXScreen(
        KalixVantor(), mPort, FreeTcpPort(), FX_UNIT + 1, LISTENER, 4,
        [&](cRunningProgram &, cProgramProbe &probe, cNameFinder &finder, cListener &listener) {
            const UWORD manager = finder.Find(ManagerName());
            ASSERT_NE(manager, INVALID_HANDLE);
            // The rack's left delay (its 0x1002) is 820 ms.
            constexpr UWORD FROM_RACK = 820;
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_STEREO_BEAT_DELAY, "Beat Test"));
            finder.Send(manager, listener, M::P_FIRST_VALUE, Word(FROM_RACK));

            const std::string model = Model(BEAT_DELAY_TYPE);
            const std::string delay = SCREEN + C::ControlName(model, FX_UNIT, C::PARAM_CONTROL, 1);
            ASSERT_TRUE(finder.Appears(delay)) << "no beat delay panel for FX unit 3";
            std::vector<std::string> names;
            for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 49, 50, 60, 108, 109, 156})
                names.push_back(SCREEN + C::ControlName(model, FX_UNIT, C::PARAM_CONTROL, k));
            for (int k : {1, 2, 3})
                names.push_back(SCREEN + C::ControlName(model, FX_UNIT, C::ALT_CONTROL, k));
            names.push_back(SCREEN + Formatted(C::METER_FORMAT, model, C::LEFT_TAP_METER));
            names.push_back(SCREEN + Formatted(C::METER_FORMAT, model, C::RIGHT_TAP_METER));
            for (const std::string &name : names)
                EXPECT_TRUE(finder.Appears(name)) << name;
            EXPECT_EQ(finder.Find(SCREEN + C::ControlName(model, FX_UNIT, C::PARAM_CONTROL, 16)), INVALID_HANDLE);

            // The rack's left delay comes back on the left tap's driver.
            const UWORD tapHeard = PARAMETER_BASE + 0;
            const UWORD rackHeard = PARAMETER_BASE + 1;
            Follow(delay, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, tapHeard);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, tapHeard, FROM_RACK); }))
                << "the left tap's driver never took the rack's left delay";

            // A value given to the driver reaches the manager's 0x1002 once
            // the manager listens to the driver, beside the case's listener:
            // the driver's link goes both ways, the manager's way to the
            // driver asked for first.
            Follow(ManagerName(), M::P_FIRST_VALUE, rackHeard);
            EXPECT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(delay.substr(UNIT.size())),
                                               cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, 2))
                << "the rack's FX unit 3 never listened to the left tap's driver";
            constexpr UWORD FROM_PANEL = 640;
            const UWORD driver = finder.Find(delay);
            ASSERT_NE(driver, INVALID_HANDLE);
            finder.Send(driver, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, Word(FROM_PANEL));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, rackHeard, FROM_PANEL); }))
                << "the rack's FX unit 3 never took the delay the left tap's driver was given";

            // The stereo delay replaces it on the same unit, with half a second
            // on its left delay.
            const UWORD start = TimeToUWORD(0.5);
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_STEREO_DELAY, "Delay Test"));
            finder.Send(manager, listener, UWORD(M::P_FIRST_VALUE + STEREO_LEFT_DELAY), Word(start));

            // Without the touch screen's prefix.
            const std::string stereoModel = Model(STEREO_DELAY_TYPE);
            const std::string tap =
                UNIT + C::ControlName(stereoModel, FX_UNIT, C::PARAM_CONTROL, STEREO_LEFT_DELAY + 1);
            ASSERT_TRUE(finder.Appears(tap)) << "no stereo delay panel for FX unit 3";
            for (int k = 1; k <= 10; ++k)
                EXPECT_TRUE(finder.Appears(UNIT + C::ControlName(stereoModel, FX_UNIT, C::PARAM_CONTROL, k))) << k;
            const std::string left = UNIT + Formatted(C::LEFT_DELAY_DELTA_DRIVER_FORMAT, stereoModel);
            EXPECT_TRUE(finder.Appears(left));
            EXPECT_TRUE(finder.Appears(UNIT + Formatted(C::RIGHT_DELAY_DELTA_DRIVER_FORMAT, stereoModel)));
            EXPECT_TRUE(finder.Appears(UNIT + Formatted(C::LEFT_TAP_METER_FORMAT, stereoModel)));

            // The left tap's driver holds the rack's half second first.
            const UWORD stereoTapHeard = PARAMETER_BASE + 2;
            const UWORD stereoRackHeard = PARAMETER_BASE + 3;
            Follow(tap, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, stereoTapHeard);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, stereoTapHeard, start); }))
                << "the left tap never took the rack's left delay";
            Follow(ManagerName(), UWORD(M::P_FIRST_VALUE + STEREO_LEFT_DELAY), stereoRackHeard);

            // Ten steps of an encoder: ten milliseconds more.
            const UWORD deltaDriver = finder.Find(left);
            ASSERT_NE(deltaDriver, INVALID_HANDLE);
            const UWORD turned = TimeToUWORD((UWORDToTime(start) * 1000.0 + 10.0) / 1000.0);
            ASSERT_EQ(turned, 34005);
            finder.Send(deltaDriver, listener, PARAMETER_BASE, Word(UWORD(SWORD(10))));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, stereoRackHeard, turned); }))
                << "the encoder's delta never turned the rack's left delay";
        },
        &output);
    ExpectACleanRun(output);
}
} // namespace ProgramFixture
