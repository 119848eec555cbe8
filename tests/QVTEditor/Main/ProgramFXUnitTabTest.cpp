// The running program's processing screen on an FX return, as a second
// unit on loopback meets it: nothing of the FX unit tab exists at start; a
// soft key's bookmark of the FX unit page with the first FX return as its
// channel shows the tab, whose library form then publishes its class, factory and
// user lists under the screen's prefix, ending in the tab's own host name,
// with no FX error line on the way. The case looks at the shared program and
// goes back to the screen it found.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXUnitTabTest
{
namespace L = LibraryFormProtocol;
constexpr const char *LISTENER = "Program FX Unit Tab Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// A soft key's bookmark press with a channel: soft key 0, the strip, the
// page.
std::vector<UBYTE> BookmarkWithChannel(eChannelStripType type, UBYTE strip, const char *path)
{
    std::vector<UBYTE> payload{0, 0, UBYTE(type), strip, 1};
    payload.insert(payload.end(), path, path + std::strlen(path) + 1);
    return payload;
}

std::vector<std::string> LibraryLists()
{
    const std::string alias = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX, false).toStdString();
    const char *host = FXControlUnitProtocol::FX_UNIT_TAB_HOST;
    return {SCREEN + L::FXClassTypeListBoxName(alias.c_str(), host),
            SCREEN + L::FXFactoryListBoxName(alias.c_str(), 1, host),
            SCREEN + L::FXFactoryListBoxName(alias.c_str(), 20, host),
            SCREEN + L::FXUserAndUSBListBoxName(alias.c_str(), host)};
}
} // namespace ProgramFXUnitTabTest

TEST_F(SharedKalixVantorProcessing, TheFXUnitBookmarkOfAnFXReturnShowsTheTabWithItsLibraryLists)
{
    using namespace ProgramFXUnitTabTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
        for (const std::string &name : LibraryLists())
            EXPECT_EQ(finder.Find(name), INVALID_HANDLE) << name << " before the tab";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        // The default mixer has no FX sends; its first FX return is FX
        // unit 1's.
        const bool shown = ProgramIOScreenControls::PressBookmarkUntil(
            finder, peer.Listener(), BookmarkWithChannel(FX_RETURN_CHANNEL, 0, "Processing/FXUnit"),
            LibraryLists().front());
        ASSERT_TRUE(shown) << "the FX unit tab never came";
        for (const std::string &name : LibraryLists())
            EXPECT_TRUE(finder.Appears(name)) << name;
        EXPECT_TRUE(ProgramIOScreenControls::GoBackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "FX"}));
    EXPECT_TRUE(NeverPrinted("No FX unit"));
}
} // namespace ProgramFixture
