// The running program's names and colours page, as a second unit on
// loopback meets it: its range and type drivers do not exist until a soft
// key's bookmark opens the page on the mix rack screen's Config tab, and
// then appear under the unified screen's prefix.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/NameAndColourScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramNameColourPageTest
{
using namespace ProgramPeerMessages;
namespace NC = NameAndColourScreenProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *PAGE_PATH = "VodAzuv/Config/NameAndColour";
constexpr const char *LISTENER = "Program Names And Colours Page Test Listener";
} // namespace ProgramNameColourPageTest

// On the suite's program, where no other case opens the page; the case
// goes back to the screen it found.
TEST_F(SharedKalixVantorFirstShows, TheNamesAndColoursPagePublishesItsDriversOnceItsTabIsOpened)
{
    using namespace ProgramNameColourPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(std::string(PEER) + cUISoftControlManager::OBJECT_NAME) != INVALID_HANDLE; }));
        // Built on first showing only.
        EXPECT_EQ(finder.Find(OnScreen(NC::RANGE_LOWER_DRIVER_NAME)), INVALID_HANDLE);

        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(Open(finder, PAGE_PATH, Named(NC::RANGE_LOWER_DRIVER_NAME))) << Program().Output().constData();
        for (const char *name : {NC::RANGE_UPPER_DRIVER_NAME, NC::TYPE_SELECT_DRIVER_NAME})
            EXPECT_NE(finder.Find(OnScreen(name)), INVALID_HANDLE) << name;
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("Listening to wrong channel strip key"));
}
} // namespace ProgramFixture
