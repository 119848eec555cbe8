// The running program's first custom meter page, as a second unit on
// loopback meets it: a peer stores a layout of inputs 1 and 2 and a blank
// as the surface's first custom meter page; the metering screen's "User 1"
// tab, opened by its bookmark, then meters both inputs with drivers named
// after their places on the page, and the blank stands as a gap. The page is
// the surface's to keep: the next start in the same home shows the same
// strips without being told again. The first boot of the home stores the
// layout, the second finds it; each goes back to the screen it found.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramCustomMeteringTest
{
namespace C = CustomMeteringProtocol;
namespace M = ChannelStripMeterProtocol;
using Bytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program Custom Metering Test Listener";
const std::string UNIT = "127.0.0.1/";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// One row: input 1, input 2 (strip type 1, numbers from 0) and a blank.
const Bytes LAYOUT = {1, 3, 1, 0, 1, 1, 0, 0};

// The left meter driver of the strip of input `input` (from 1) standing
// in column `column` of the first row of the "User 1" page: the page's
// name (with its no-break space), the place, the strip type and number.
std::string LeftMeterDriver(int column, int input)
{
    const QString name = QStringLiteral("Un Metering Screen, User\u00a01 x%1y0 1 %2 %3 %4")
                             .arg(column)
                             .arg(input)
                             .arg(QLatin1String(M::MAIN_METER), QLatin1String(M::STEREO_LEFT_SUFFIX));
    return UNIT + name.toLatin1().toStdString();
}
} // namespace ProgramCustomMeteringTest

TEST_F(SharedKalixVantorEachBoot, TheFirstCustomMeterPageMetersTheStoredLayoutAndKeepsItAcrossARestart)
{
    using namespace ProgramCustomMeteringTest;
    SCOPED_TRACE(Boot());
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
        const std::string manager = UNIT + C::MANAGER_NAME;
        ASSERT_TRUE(finder.Appears(manager));
        if (Boot() == 1)
        {
            EXPECT_EQ(HeldValue(manager, C::P_FIRST), Bytes{0}) << "a fresh home has an empty first page";
            finder.Send(finder.Find(manager), peer.Listener(), C::M_SET_FIRST, LAYOUT);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(manager, C::P_FIRST) == LAYOUT; }))
            << (Boot() == 1 ? "the surface never took the layout" : "the second start lost the layout");

        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        const bool shown = ProgramIOScreenControls::PressBookmarkUntil(
            finder, peer.Listener(), ProgramIOScreenControls::Bookmark("Meters/User1"), LeftMeterDriver(0, 1));
        EXPECT_TRUE(shown) << "the User 1 tab never metered input 1";
        EXPECT_TRUE(finder.Appears(LeftMeterDriver(1, 2))) << "no meter for input 2 beside it";
        EXPECT_TRUE(ProgramIOScreenControls::GoBackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "CustomMeteringForm"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "cStripLayoutManager"}));
}
} // namespace ProgramFixture
