// The running program's multiband compressor panels, as a second unit on
// loopback meets them: FX unit 1 running the four-band compressor has its
// two hidden group controls' drivers; the three-band compressor then takes
// the panel's place with its own drivers, named by its band numbers 0, 1
// and 3, and a value given to the mid band's threshold driver reaches the
// rack's FX manager.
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
namespace ProgramFXMultibandCompressorPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
// The listener is created under this name and the later link request addresses it by the same
// name, so both must use this constant.
constexpr char LISTENER[] = "Program Test FX Multiband Compressor Panels Listener";
// Indexes for GetFXUnitType, whose mName goes into the panel's object names. They are separate
// from the IFX_ program values sent in a status, so each type must be paired with its program by
// hand.
constexpr int FOUR_TYPE = 26;
constexpr int THREE_TYPE = 27;
// The mid band's threshold, and a value between its bounds.
constexpr int MID_THRESHOLD = 1;
// Word sends this high byte first, as 0x80 0x00.
constexpr UWORD THRESHOLD_VALUE = 0x8000;

} // namespace ProgramFXMultibandCompressorPanelsTestDetail

TEST_F(KalixVantorProgram, TheMultibandCompressorPanelsHaveTheirGroupControlsAndTheThreeBandOneItsBandNumbers)
{
    using namespace ProgramFXMultibandCompressorPanelsTestDetail;
    QByteArray output;
    // A failed ASSERT in the body returns from the lambda only, so the listener is still released,
    // the program stopped and the output copied.
    OnTheFXScreen(
        KalixVantor(), mPort, LISTENER, 4,
        [&](cRunningProgram &, cNameFinder &finder, cListener &listener) {
            const std::string managerName = ManagerName(1);
            const UWORD manager = finder.Find(managerName);
            ASSERT_NE(manager, INVALID_HANDLE);

            finder.Send(manager, listener, M::P_STATUS, Status(IFX_MULTIBAND_COMP_FOUR));
            ASSERT_TRUE(finder.Appears(UnitOneControl(FOUR_TYPE, 1))) << "no four-band compressor panel for FX unit 1";
            for (const char *format : {C::MBC_FOUR_LINK_CONTROL_FORMAT, C::MBC_FOUR_RELATIVE_CONTROL_FORMAT})
                EXPECT_TRUE(finder.Appears(UnitOneName(format, FOUR_TYPE))) << format;

            // The same manager takes the second status, so this panel replaces the first within
            // one run.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_MULTIBAND_COMP_THREE));
            ASSERT_TRUE(finder.Appears(UnitOneControl(THREE_TYPE, 1)))
                << "no three-band compressor panel for FX unit 1";
            std::vector<std::string> names;
            // Control numbers are parameter indexes plus one. The gaps at 4, 8 and 12 are the
            // absent band's places; in 21, 22, 24 the third place is skipped instead.
            for (int n : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35})
                names.push_back(UnitOneControl(THREE_TYPE, n));
            // Bands 0, 1 and 3 counted from one.
            for (int band : {1, 2, 4})
            {
                names.push_back(UnitOneName(C::BAND_METER_FORMAT, THREE_TYPE, C::MBC_THRESHOLD_METER, band));
                names.push_back(UnitOneName(C::BAND_METER_FORMAT, THREE_TYPE, C::THRESHOLD_FOCUS_METER, band));
            }
            // Listen points start at 12 for band 0, so band 3 gives 12 + 3 = 15 and 14 stays
            // unused.
            for (int point : {12, 13, 15})
                names.push_back(UnitOneName(FXListenSwitchProtocol::NAME_FORMAT, THREE_TYPE, point));
            names.push_back(UnitOneName(C::MBC_GRAPH_METER_OBJECT_FORMAT, THREE_TYPE));
            names.push_back(UnitOneName(C::MBC_THREE_LINK_CONTROL_FORMAT, THREE_TYPE));
            names.push_back(UnitOneName(C::MBC_THREE_RELATIVE_CONTROL_FORMAT, THREE_TYPE));
            for (const std::string &name : names)
                EXPECT_TRUE(finder.Appears(name)) << name;
            // Find does not wait for a name, so absence is checked only after the panel's other
            // names were waited for; earlier it could pass merely because the panel was not built
            // yet.
            EXPECT_EQ(finder.Find(UnitOneControl(THREE_TYPE, 4)), INVALID_HANDLE) << "the fourth band's place is empty";
            EXPECT_EQ(finder.Find(UnitOneName(C::BAND_METER_FORMAT, THREE_TYPE, C::MBC_THRESHOLD_METER, 3)),
                      INVALID_HANDLE);

            // The mid band's threshold driver is given a value once its link
            // to the rack is there: the link carries it to the rack's FX
            // unit 1.
            const UWORD heard = PARAMETER_BASE;
            // Kept apart from `heard`, so that what the control passes on cannot be mistaken for
            // what the rack reports.
            const UWORD shown = PARAMETER_BASE + 1;
            {
                cSyscallPollLocker lock;
                RequestParameterLink(managerName, UWORD(M::P_FIRST_VALUE + MID_THRESHOLD), LISTENER, heard, true,
                                     false);
            }
            // A quarter of the way up the range. It must differ from THRESHOLD_VALUE because Heard
            // searches everything received so far: an equal value would satisfy the last wait
            // before the driver's value arrived.
            const UWORD rackThreshold = Between(IFX_MULTIBAND_COMP_THREE, MID_THRESHOLD, 1);
            ASSERT_NE(rackThreshold, THRESHOLD_VALUE);
            ASSERT_TRUE(ControlLinkedToTheRack(finder, listener, UnitOneControl(THREE_TYPE, MID_THRESHOLD + 1), shown,
                                               managerName, UWORD(M::P_FIRST_VALUE + MID_THRESHOLD), rackThreshold));
            const UWORD threshold = finder.Find(UnitOneControl(THREE_TYPE, MID_THRESHOLD + 1));
            ASSERT_NE(threshold, INVALID_HANDLE);
            finder.Send(threshold, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                        Word(THRESHOLD_VALUE));
            // Waiting on `heard`, which is linked to the manager and not to the control, shows
            // that the value went through the rack.
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(listener, heard, THRESHOLD_VALUE); }))
                << "the rack's FX unit 1 never took the threshold the panel's driver was given";
        },
        &output);
    // The output covers the whole run, both panels included. OnTheFXScreen already rejects lines
    // with ERROR; these checks catch complaints worded without it.
    EXPECT_FALSE(output.contains("SetStateMapForParam cannot handle")) << output.constData();
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
    EXPECT_FALSE(output.contains("Band out of range")) << output.constData();
    EXPECT_FALSE(output.contains("no connection to")) << output.constData();
}
} // namespace ProgramFixture
