// The running program's source selector page, as a second unit on loopback
// meets it: none of the page's control objects exist at start; a soft key's
// bookmark to "VodAzuv/Audio/SourceSelector" opens the page, whose list,
// fade, fade relay, output popup and level drivers then appear under the
// unified screen's prefix, the fade-in control follows the rack's first
// controller and the fade-out control sets it.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SourceSelectPageProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSourceSelectorPageTest
{
using namespace ProgramPeerMessages;
namespace SP = SourceSelectPageProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

std::vector<std::string> PageObjects()
{
    std::vector<std::string> names;
    for (const char *name : {SP::SELECTOR_LIST, SP::FADE_IN, SP::FADE_OUT, SP::FADE_RELAY, SP::TYPE_LIST,
                             SP::CHANNEL_LIST, SP::POPUP_ON_LEVEL})
        names.push_back(Named(name));
    for (int entry = 0; entry < 20; ++entry)
    {
        char name[64];
        std::snprintf(name, sizeof name, SP::SLOT_ON_LEVEL_FORMAT, entry);
        names.push_back(Named(name));
    }
    return names;
}

std::string Controller(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, number);
    return name;
}
} // namespace ProgramSourceSelectorPageTest

// On the suite's program, where no other case opens the page: the rack's
// first controller's fades are put back as the case found them, and it
// goes back to the screen it found.
TEST_F(SharedKalixVantorScreens, TheSourceSelectorPageMakesItsControlsWhenOpenedAndFollowsTheRack)
{
    using namespace ProgramSourceSelectorPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, "Program Source Selector Page Test Listener");
        cNameFinder &finder = peer.Finder();
        const std::string softKeys = cUISoftControlManager::OBJECT_NAME;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + softKeys) != INVALID_HANDLE; }));
        for (const std::string &name : PageObjects())
            EXPECT_EQ(finder.Find(PEER + name), INVALID_HANDLE) << name << " before the page";
        const std::string controller = PEER + Controller(1);
        ASSERT_TRUE(finder.Appears(controller));
        const std::vector<UBYTE> fadeInFound = HeldValue(controller, SourceSelectorProtocol::P_FADE_IN_TIME);
        const std::vector<UBYTE> fadeOutFound = HeldValue(controller, SourceSelectorProtocol::P_FADE_OUT_TIME);
        ASSERT_EQ(fadeInFound.size(), 2u) << "the rack's first controller told no fade-in";
        ASSERT_EQ(fadeOutFound.size(), 2u) << "the rack's first controller told no fade-out";
        ASSERT_NE(fadeInFound, (std::vector<UBYTE>{0x01, 0x00})) << "the fade-in was 1.0 s before the case";
        ASSERT_NE(fadeOutFound, (std::vector<UBYTE>{0x02, 0x00})) << "the fade-out was 2.0 s before the case";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;

        ASSERT_TRUE(Open(finder, "VodAzuv/Audio/SourceSelector", Named(SP::SELECTOR_LIST)))
            << Program().Output().constData();
        for (const std::string &name : PageObjects())
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + name) != INVALID_HANDLE; }))
                << name;

        // The rack's first controller takes a fade-in of 1.0 s; the page's
        // fade-in control follows it through the screens' client.
        ASSERT_TRUE(SendTo(finder, Controller(1), SourceSelectorProtocol::P_FADE_IN_TIME, {0x01, 0x00}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> held = HeldValue(PEER + Named(SP::FADE_IN), PARAMETER_BASE);
            return held.size() >= 2 && held[0] == 0x01 && held[1] == 0x00;
        })) << "the fade-in control never showed 1.0 s";

        // And the other way: 2.0 s set on the fade-out control reaches the
        // rack's first controller.
        ASSERT_TRUE(SendTo(finder, Named(SP::FADE_OUT), PARAMETER_BASE, {0x02, 0x00}));
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return HeldWord(PEER + Controller(1), SourceSelectorProtocol::P_FADE_OUT_TIME) == 0x0200; }))
            << "the rack's first controller never took the fade-out of 2.0 s";

        // Both fades back as they were found, on the rack and on the page.
        ASSERT_TRUE(SendTo(finder, Controller(1), SourceSelectorProtocol::P_FADE_IN_TIME, fadeInFound));
        ASSERT_TRUE(SendTo(finder, Controller(1), SourceSelectorProtocol::P_FADE_OUT_TIME, fadeOutFound));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(controller, SourceSelectorProtocol::P_FADE_IN_TIME) == fadeInFound &&
                   HeldValue(controller, SourceSelectorProtocol::P_FADE_OUT_TIME) == fadeOutFound;
        })) << "the rack's first controller never took its fades back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> held = HeldValue(PEER + Named(SP::FADE_IN), PARAMETER_BASE);
            return held.size() >= 2 && held[0] == fadeInFound[0] && held[1] == fadeInFound[1];
        })) << "the fade-in control never showed the fade-in found";
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("Can't find"));
    EXPECT_TRUE(NeverPrinted("not unique"));
}
// A channel dropped on a source takes the name and colour the screens'
// name manager holds for it, and the rack's controller stores them.
TEST_F(KalixVantorProgram, ASourceSetWithItsChannelsNameTakesTheScreensNameAndColour)
{
    using namespace ProgramSourceSelectorPageTest;
    const sChannelStripKey input{INPUT_CHANNEL, 4};
    const std::string names = cUINameColourManager::OBJECT_NAME;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::array<char, 9> name = cUINameColourManager::EncodeName(QStringLiteral("Vox 5"));
        ASSERT_TRUE(SendTo(finder, names, cUINameColourManager::NameParameter(input),
                           std::vector<UBYTE>(name.begin(), name.end()), eLookUp::UNTIL_THERE));
        ASSERT_TRUE(SendTo(finder, names, cUINameColourManager::ColourParameter(input), {UBYTE(LCD_BACKLIGHT_MAGENTA)}));
        // The program takes the two from one peer in the order sent: the
        // name and colour are held before the source is set.
        ASSERT_TRUE(SendTo(finder, "Source Selector Client 1", cSourceSelectorClient::REQUEST_SET_SOURCE,
                           {0, UBYTE(input.mChannelStripType), input.mChannelStripNumber, 1}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> held = HeldValue(PEER + Controller(1), SourceSelectorProtocol::P_NAME);
            return held.size() >= 6 && std::memcmp(held.data(), "Vox 5", 6) == 0;
        })) << "the rack's first controller never took the channel's name for source 0";
        const std::vector<UBYTE> colour = HeldValue(PEER + Controller(1), SourceSelectorProtocol::P_COLOUR);
        ASSERT_EQ(colour.size(), 1u);
        EXPECT_EQ(colour[0], UBYTE(LCD_BACKLIGHT_MAGENTA));
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
