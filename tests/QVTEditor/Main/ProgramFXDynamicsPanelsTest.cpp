// The running program's dynamic EQ and four-band multiband compressor
// panels, as a second unit on loopback meets them: FX unit 1 running the
// dynamic EQ makes the FX screen put that panel up, with its band controls,
// band meters, graph meter object and listen switches, and a value given to
// one of its controls reaches the rack's FX manager; the multiband
// compressor then takes the panel's place with its own drivers.
#include "ProgramCaughtUp.h"
#include "ProgramFXLoading.h"
#include "ProgramFixture.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXDynamicsPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Dynamics Panels Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr int DYNAMIC_EQ_TYPE = 25;
constexpr int MULTIBAND_FOUR_TYPE = 26;
// The dynamic EQ's first band frequency, and a value between its bounds.
constexpr int FREQUENCY = 4;
constexpr UWORD FREQUENCY_VALUE = 0x8000;

} // namespace ProgramFXDynamicsPanelsTestDetail

TEST_F(KalixVantorProgram, TheDynamicEQAndTheFourBandCompressorPutTheirPanelsUpInTurnWithTheirNamedDrivers)
{
    using namespace ProgramFXDynamicsPanelsTestDetail;
    QByteArray output;
    OnTheFXScreen(
        KalixVantor(), mPort, LISTENER, 4,
        [&](cRunningProgram &, cNameFinder &finder, cListener &listener) {
            const std::string managerName = ManagerName(1);
            const UWORD manager = finder.Find(managerName);
            ASSERT_NE(manager, INVALID_HANDLE);

            // The dynamic EQ: 28 band controls, bypass, trim and side chain,
            // the band meters, the graph's meter object and four listen
            // switches.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_DYNAMIC_EQ_4));
            ASSERT_TRUE(finder.Appears(UnitOneControl(DYNAMIC_EQ_TYPE, 1))) << "no dynamic EQ panel for FX unit 1";
            std::vector<std::string> names;
            for (int n = 1; n <= 28; ++n)
                names.push_back(UnitOneControl(DYNAMIC_EQ_TYPE, n));
            for (int n : {33, 34, 35})
                names.push_back(UnitOneControl(DYNAMIC_EQ_TYPE, n));
            for (const char *meter : {C::CUT_METER, C::BOOST_METER, C::THRESHOLD_METER, C::THRESHOLD_FOCUS_METER})
                for (int band : {1, 4})
                    names.push_back(UnitOneName(C::BAND_METER_FORMAT, DYNAMIC_EQ_TYPE, meter, band));
            names.push_back(UnitOneName(C::DYN_EQ_METER_OBJECT_FORMAT, DYNAMIC_EQ_TYPE));
            for (int point = 12; point <= 15; ++point)
                names.push_back(UnitOneName(FXListenSwitchProtocol::NAME_FORMAT, DYNAMIC_EQ_TYPE, point));
            for (const std::string &name : names)
                EXPECT_TRUE(finder.Appears(name)) << name;
            // The band "Null" slots have no control.
            EXPECT_EQ(finder.Find(UnitOneControl(DYNAMIC_EQ_TYPE, 29)), INVALID_HANDLE);

            // The first band's frequency driver is given a value once its
            // link to the rack is there: the link carries it to the rack's FX
            // unit 1.
            const UWORD heard = PARAMETER_BASE;
            const UWORD shown = PARAMETER_BASE + 1;
            {
                cSyscallPollLocker lock;
                RequestParameterLink(managerName, UWORD(M::P_FIRST_VALUE + FREQUENCY), LISTENER, heard, true, false);
            }
            const UWORD rackFrequency = Between(IFX_DYNAMIC_EQ_4, FREQUENCY, 1);
            ASSERT_NE(rackFrequency, FREQUENCY_VALUE);
            ASSERT_TRUE(ControlLinkedToTheRack(finder, listener, UnitOneControl(DYNAMIC_EQ_TYPE, FREQUENCY + 1), shown,
                                               managerName, UWORD(M::P_FIRST_VALUE + FREQUENCY), rackFrequency));
            const UWORD frequency = finder.Find(UnitOneControl(DYNAMIC_EQ_TYPE, FREQUENCY + 1));
            ASSERT_NE(frequency, INVALID_HANDLE);
            finder.Send(frequency, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                        Word(FREQUENCY_VALUE));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, heard, FREQUENCY_VALUE); }))
                << "the rack's FX unit 1 never took the frequency the panel's driver was given";

            // The four-band compressor replaces it.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_MULTIBAND_COMP_FOUR));
            ASSERT_TRUE(finder.Appears(UnitOneControl(MULTIBAND_FOUR_TYPE, 1)))
                << "no multiband compressor panel for FX unit 1";
            names.clear();
            for (int n = 1; n <= 16; ++n)
                names.push_back(UnitOneControl(MULTIBAND_FOUR_TYPE, n));
            for (int n = 21; n <= 36; ++n)
                names.push_back(UnitOneControl(MULTIBAND_FOUR_TYPE, n));
            for (int band : {1, 4})
            {
                names.push_back(UnitOneName(C::BAND_METER_FORMAT, MULTIBAND_FOUR_TYPE, C::MBC_THRESHOLD_METER, band));
                names.push_back(UnitOneName(C::BAND_METER_FORMAT, MULTIBAND_FOUR_TYPE, C::THRESHOLD_FOCUS_METER, band));
            }
            names.push_back(UnitOneName(C::MBC_GRAPH_METER_OBJECT_FORMAT, MULTIBAND_FOUR_TYPE));
            char meter[160];
            std::snprintf(meter, sizeof meter, C::METER_FORMAT, FXScreenModelName(MULTIBAND_FOUR_TYPE).c_str(), 1,
                          C::LEFT_TAP_METER);
            names.push_back(SCREEN + meter);
            for (int point = 12; point <= 15; ++point)
                names.push_back(UnitOneName(FXListenSwitchProtocol::NAME_FORMAT, MULTIBAND_FOUR_TYPE, point));
            for (const std::string &name : names)
                EXPECT_TRUE(finder.Appears(name)) << name;
            EXPECT_EQ(finder.Find(UnitOneControl(MULTIBAND_FOUR_TYPE, 17)), INVALID_HANDLE)
                << "a Null slot has no control";
        },
        &output);
    EXPECT_FALSE(output.contains("SetStateMapForParam cannot handle")) << output.constData();
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
    EXPECT_FALSE(output.contains("Band out of range")) << output.constData();
}
} // namespace ProgramFixture
