// The scene manager page's filter screens in the running program, as a
// second unit on loopback meets them: the scenes screen is made when the
// surface's Scenes key first shows it, with its scene manager page, so the
// copy filter screen's target list and its range popup's two fields are
// published under the screen's prefix from then on, one of each; a second
// boot over one home that shows the screen traces no error for them.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramScenesScreen.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramSceneManagerFiltersTest
{
constexpr const char *LISTENER = "Program Scene Manager Filters Test Listener";

std::string OnScreen(const std::string &name) { return "127.0.0.1/Un " + name; }

std::string RangeField(const char *format)
{
    return QString::asprintf(format, ScenesScreenProtocol::COPY_FILTER_RANGE_NAME).toStdString();
}

// The surface's Scenes key shows the scenes screen on its scene manager tab.
void OpenScenesScreen(cNameFinder &finder)
{
    ASSERT_TRUE(ProgramScenesScreen::PressScenesKey(finder));
    ASSERT_TRUE(finder.Appears(OnScreen(ScenesScreenProtocol::SCENES_LIST_NAME)));
}

std::vector<std::string> FilterDrivers()
{
    namespace P = ScenesScreenProtocol;
    return {P::COPY_FILTER_SCENES_LIST_NAME, RangeField(P::RANGE_START_FIELD_FORMAT),
            RangeField(P::RANGE_END_FIELD_FORMAT)};
}
} // namespace ProgramSceneManagerFiltersTest

// On the suite's program, whose scenes screen no other case of the suite
// shows: the case goes back to the screen it found.
TEST_F(SharedKalixVantorFirstShows, TheCopyFilterScreensDriversComeWithTheScreen)
{
    using namespace ProgramSceneManagerFiltersTest;
    ASSERT_TRUE(Program().WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        for (const std::string &name : FilterDrivers())
            EXPECT_EQ(finder.Find(OnScreen(name)), INVALID_HANDLE) << name << " before the screen is shown";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE && found != TFT_SWITCH_SCENES) << "state " << found;
        ASSERT_NO_FATAL_FAILURE(OpenScenesScreen(finder));
        for (const std::string &name : FilterDrivers())
            EXPECT_TRUE(finder.Appears(OnScreen(name))) << name;
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    // The page found the safes tree its recall filter editor works on, and
    // the client's rack scene data its crossfade time links to.
    EXPECT_TRUE(NeverPrinted("not wired: the recall filter editor"));
    EXPECT_TRUE(NeverPrinted("Crossfade time not linked"));
    EXPECT_TRUE(NeverPrinted("Can't find"));
}

TEST_F(KalixVantorProgram, OpeningTheScenesScreenOnASecondBootTracesNoError)
{
    using namespace ProgramSceneManagerFiltersTest;
    for (int boot = 0; boot < 2; ++boot)
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
        {
            cPeerUnit peer(mPort);
            ASSERT_NO_FATAL_FAILURE(OpenScenesScreen(peer.Finder()));
            EXPECT_TRUE(peer.Finder().Appears(OnScreen(ScenesScreenProtocol::COPY_FILTER_SCENES_LIST_NAME)));
        }
        EXPECT_TRUE(program.Stop());
        if (boot == 1)
            EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
    }
}
} // namespace ProgramFixture
