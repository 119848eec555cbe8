// The running program's mix rack and surface setup screens, as a second
// unit on loopback meets them: nothing of the mute groups page, nor of the
// surface screen's PAFL page, exists at start; a soft key's bookmark into
// the mix rack screen's mute groups opens the page, whose drivers and grid
// entries then appear under the unified screen's prefix, linked without a
// trace of a missing object, and one to the PAFL page makes its target
// object; a bookmark to a path the surface screen lacks opens nothing.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/MixerConfigScreenProtocol.h"
#include "QVTCommon/Protocol/MuteGroupsScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSetupScreensTest
{
using namespace ProgramPeerMessages;
namespace MG = MuteGroupsScreenProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *LISTENER = "Program Setup Screens Test Listener";
// The first input's membership switch of the grid, named as the entries
// name their drivers: "<what> <word> <routing type> <strip type>.<number>".
const std::string FIRST_INPUT_ENTRY = std::string(SCREEN) + "Routing Send On " + MG::SEND_ENTRY_WORD + " 6 1.0";
} // namespace ProgramSetupScreensTest

// On the suite's program, where no other case opens a setup screen's page
// (the surface screen's metering ballistics page, say, makes the PAFL
// page's target object with it); the case goes back to the screen it found.
TEST_F(SharedKalixVantorOverview, TheMuteGroupsAndPAFLPagesAreMadeWhenTheirTabsFirstShowAndLinkToTheRack)
{
    using namespace ProgramSetupScreensTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        // Neither the surface screen's PAFL page (with its target object)
        // nor the mute groups page is made before its tab.
        EXPECT_EQ(finder.Find(PEER + Named(TouchScreenTalkbackProtocol::PAFL_TARGET_OBJECT_NAME)), INVALID_HANDLE);
        for (const char *name : {MG::MUTE_SWITCH_NAME, MG::PAFL_SWITCH_NAME, MG::SURFACE_PAFL_DRIVER_NAME})
            EXPECT_EQ(finder.Find(PEER + Named(name)), INVALID_HANDLE) << name;
        EXPECT_EQ(finder.Find(PEER + FIRST_INPUT_ENTRY), INVALID_HANDLE);

        // Another page of the screen makes none of them.
        const std::string softKeys = cUISoftControlManager::OBJECT_NAME;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + softKeys) != INVALID_HANDLE; }));
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(SendTo(finder, softKeys, cUISoftControlManager::P_GO_TO_BOOKMARK,
                           GoToBookmark("VodAzuv/Talkback/Settings")));
        EXPECT_FALSE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(PEER + Named(MG::MUTE_SWITCH_NAME)) != INVALID_HANDLE; }, 1500));

        ASSERT_TRUE(Open(finder, "VodAzuv/MuteGroups/3", Named(MG::MUTE_SWITCH_NAME))) << Program().Output().constData();
        for (const char *name : {MG::PAFL_SWITCH_NAME, MG::SURFACE_PAFL_DRIVER_NAME})
            EXPECT_NE(finder.Find(PEER + Named(name)), INVALID_HANDLE) << name;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + FIRST_INPUT_ENTRY) != INVALID_HANDLE; }))
            << FIRST_INPUT_ENTRY;
        // Another group's tab shows the same page.
        ASSERT_TRUE(Open(finder, "VodAzuv/MuteGroups/6", Named(MG::MUTE_SWITCH_NAME)));
        // The surface screen's PAFL tab makes its page and the target object.
        ASSERT_TRUE(Open(finder, "Surface/Audio/PAFL", Named(TouchScreenTalkbackProtocol::PAFL_TARGET_OBJECT_NAME)))
            << Program().Output().constData();
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("Can't find"));
    EXPECT_TRUE(NeverPrinted("not unique"));
    EXPECT_TRUE(NeverPrinted("Trying to link to invalid channel"));
    EXPECT_TRUE(NeverPrinted("Invalid Mute Group"));
}

TEST_F(SharedKalixVantorScreens, TheMixerConfigurationPageOpensFirstWithItsFieldDriversForTheRotary)
{
    using namespace ProgramSetupScreensTest;
    namespace MC = MixerConfigScreenProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The mix rack screen shows Config / Mixer Config from the start.
        for (const char *text : MC::FIELD_TEXTS)
        {
            char name[64];
            std::snprintf(name, sizeof name, MC::FIELD_NAME_FORMAT, text);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + Named(name)) != INVALID_HANDLE; }))
                << name;
        }
        EXPECT_NE(finder.Find(PEER + Named(MC::MAINS_COMBO_NAME)), INVALID_HANDLE);
    }
    EXPECT_TRUE(NeverPrinted("MainsCombo"));
    EXPECT_TRUE(NeverPrinted("mix config"));
}
} // namespace ProgramFixture
