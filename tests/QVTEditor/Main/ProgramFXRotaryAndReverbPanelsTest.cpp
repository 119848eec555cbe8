// The running program's rotary speaker and QRV1 reverb panels, as a second
// unit on loopback meets them: with FX unit 3 selected on the FX screen,
// the rack's FX manager of that unit loading the rotary speaker program
// makes the screen put that panel up, whose controls and rotor lamp the
// peer finds by name and whose microphones driver sets the rack's
// parameter; loading the Hall reverb then puts the QRV1 panel up, and the
// EMT reverb after it resets that same panel, whose first box keeps
// following the rack's first parameter.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramFXLoading.h"
#include "ProgramOnlineSupport.h"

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
namespace ProgramFXRotaryAndReverbPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Rotary Reverb Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
// FX unit 3, counted from 0, and its button on the FX screen.
constexpr int FX_UNIT = 2;
constexpr int ROTARY_SPEAKER_TYPE = 23;
constexpr int QRV1_TYPE = 1;
// The rotary speaker's microphones, at its second step.
constexpr int MICROPHONES = 7;
constexpr UWORD MICROPHONES_VALUE = 32800;
// The reverbs' LF cut, at two values between its bounds.
constexpr int LF_CUT = 0;

std::string Model(int type) { return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString(); }

std::string Control(int type, int number) { return SCREEN + C::ControlName(Model(type), FX_UNIT, C::PARAM_CONTROL, number); }

std::string Formatted(const char *format, int type, const char *what = nullptr)
{
    char name[160];
    if (what != nullptr)
        std::snprintf(name, sizeof name, format, Model(type).c_str(), FX_UNIT + 1, what);
    else
        std::snprintf(name, sizeof name, format, Model(type).c_str(), FX_UNIT + 1);
    return SCREEN + name;
}

void Follow(const std::string &source, UWORD parameter, UWORD method)
{
    cSyscallPollLocker lock;
    RequestParameterLink(source, parameter, LISTENER, method, true, false);
}
} // namespace ProgramFXRotaryAndReverbPanelsTestDetail

TEST_F(KalixVantorProgram, FXUnit3PutsUpTheRotarySpeakerAndThenTheQRV1PanelWhichAReverbChangeResets)
{
    using namespace ProgramFXRotaryAndReverbPanelsTestDetail;
    QByteArray output;
    OnAnFXUnitOfTheFXScreen(
        KalixVantor(), mPort, FreeTcpPort(), FX_UNIT + 1, LISTENER, 8,
        [&](cRunningProgram &, cProgramProbe &, cNameFinder &finder, cListener &listener) {
            char managerName[32];
            std::snprintf(managerName, sizeof managerName, M::UNIT_NAME, FX_UNIT + 1);
            const UWORD manager = finder.Find(UNIT + managerName);
            ASSERT_NE(manager, INVALID_HANDLE);

            // The rotary speaker: twelve controls, the rotor lamp and the
            // library driver, with the touch screen's prefix.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_ROTARY_SPEAKER, "Rotor Test"));
            ASSERT_TRUE(finder.Appears(Control(ROTARY_SPEAKER_TYPE, 1))) << "no rotary speaker panel for FX unit 3";
            for (int n = 2; n <= 12; ++n)
                EXPECT_TRUE(finder.Appears(Control(ROTARY_SPEAKER_TYPE, n))) << n;
            EXPECT_TRUE(finder.Appears(Formatted(C::METER_FORMAT, ROTARY_SPEAKER_TYPE, C::LEFT_TAP_METER)));
            EXPECT_TRUE(finder.Appears(Formatted(C::LIBRARY_DRIVER_FORMAT, ROTARY_SPEAKER_TYPE)));
            EXPECT_EQ(finder.Find(Control(ROTARY_SPEAKER_TYPE, 13)), INVALID_HANDLE);

            // The microphones driver's value, given once its link to the rack
            // is there, reaches the rack's parameter 7 of unit 3.
            const UWORD microphonesHeard = PARAMETER_BASE + 0;
            const UWORD microphonesShown = PARAMETER_BASE + 7;
            Follow(UNIT + managerName, UWORD(M::P_FIRST_VALUE + MICROPHONES), microphonesHeard);
            const UWORD rackMicrophones = Between(IFX_ROTARY_SPEAKER, MICROPHONES, 1);
            ASSERT_NE(rackMicrophones, MICROPHONES_VALUE);
            ASSERT_TRUE(ControlLinkedToTheRack(finder, listener, Control(ROTARY_SPEAKER_TYPE, MICROPHONES + 1),
                                               microphonesShown, UNIT + managerName,
                                               UWORD(M::P_FIRST_VALUE + MICROPHONES), rackMicrophones));
            const UWORD microphones = finder.Find(Control(ROTARY_SPEAKER_TYPE, MICROPHONES + 1));
            ASSERT_NE(microphones, INVALID_HANDLE);
            finder.Send(microphones, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                        Word(MICROPHONES_VALUE));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, microphonesHeard, MICROPHONES_VALUE); }))
                << "the rack's FX unit 3 never took the microphones driver's value";

            // The Hall reverb replaces the panel with the QRV1's.
            const UWORD hallValue = Between(IFX_HALL_REVERB, LF_CUT, 1);
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_HALL_REVERB, "Hall Test"));
            finder.Send(manager, listener, UWORD(M::P_FIRST_VALUE + LF_CUT), Word(hallValue));
            ASSERT_TRUE(finder.Appears(Control(QRV1_TYPE, 1))) << "no QRV1 panel for FX unit 3";
            EXPECT_TRUE(finder.Appears(Control(QRV1_TYPE, 24)));
            EXPECT_TRUE(finder.Appears(Formatted(C::LIBRARY_DRIVER_FORMAT, QRV1_TYPE)));
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder.Find(Control(ROTARY_SPEAKER_TYPE, 1)) == INVALID_HANDLE; }))
                << "the rotary speaker's panel stayed";
            const UWORD firstBox = finder.Find(Control(QRV1_TYPE, LF_CUT + 1));
            ASSERT_NE(firstBox, INVALID_HANDLE);

            // The LF cut box holds the rack's parameter 0, as a listener synced
            // to its driver hears: at once, or as the box passes on what its
            // link to the rack brings; the EMT reverb then resets the same
            // panel, whose box follows the new value.
            const auto follows = [&](UWORD value, UWORD method) {
                Follow(Control(QRV1_TYPE, LF_CUT + 1), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, method);
                return cPeerUnit::WaitUntil([&] { return Heard(listener, method, value); });
            };
            EXPECT_TRUE(follows(hallValue, PARAMETER_BASE + 1))
                << "the LF cut box never took the Hall program's value";
            const UWORD emtValue = Between(IFX_EMT_REVERB, LF_CUT, 3);
            ASSERT_NE(emtValue, hallValue);
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_EMT_REVERB, "EMT Test"));
            finder.Send(manager, listener, UWORD(M::P_FIRST_VALUE + LF_CUT), Word(emtValue));
            EXPECT_TRUE(follows(emtValue, PARAMETER_BASE + 2)) << "the LF cut box never took the EMT program's value";
            EXPECT_EQ(finder.Find(Control(QRV1_TYPE, LF_CUT + 1)), firstBox) << "the QRV1 panel was made again";
        },
        &output);
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
    EXPECT_FALSE(output.contains("SetStateMapForParam cannot handle")) << output.constData();
}
} // namespace ProgramFixture
