// The running program's audio sync pages, as a second unit on loopback
// meets them: nothing of either page exists until its bookmark opens it;
// then the drivers appear under the unified screen's prefix, linked to the
// offline program's rack and surface objects without a trace of a missing
// object. The BNC socket switches exist only for the compact models the
// settings choose.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "Constants/SettingsKeys.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSettings>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramAudioSyncPagesTest
{
using namespace ProgramPeerMessages;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
const char *const RACK_PAGE_NAMES[] = {"Un Audio Sync Source Select", "Un Audio Sync Source Select ListBox",
                                       "Un Audio BNC Wordclock Out", "Un Audio BNC Wordclock Out ListBox",
                                       "Un Audio Sync Lock Icon LED"};
const char *const SURFACE_PAGE_NAMES[] = {
    "Un Surface Audio BNC Wordclock Out", "Un Surface Audio BNC Wordclock Out ListBox",
    "Un Surface Audio AES Sample Rate ListBox", "Un Surface Audio AES 910 SRC Enable Switch",
    "Un Surface Audio AES 1112 SRC Enable Switch"};
constexpr char RACK_BNC[] = "Un Audio Sync BNC In Out Mode Switch";
constexpr char SURFACE_BNC[] = "Surface Audio Sync BNC In Out Mode Switch";

void ChooseUnits(const QString &home, int rack, int surface)
{
    QSettings settings(home + "/.config/" + PRODUCT_ORGANISATION_NAME + "/" +
                           ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)) + ".ini",
                       QSettings::IniFormat);
    settings.setValue(SETTINGS_MIX_RACK_ID, rack);
    settings.setValue(SETTINGS_CONSOLE_ID, surface);
    settings.sync();
}

bool Exists(cNameFinder &finder, const char *name)
{
    return finder.Find(std::string(PEER) + name) != INVALID_HANDLE;
}
} // namespace ProgramAudioSyncPagesTest

// On the suite's program, where no other case opens a setup screen's audio
// pages; the case goes back to the screen it found.
TEST_F(SharedKalixVantorProgram, TheAudioSyncPagesAppearOnTheirBookmarksWithoutBNCRowsOnFullSizeUnits)
{
    using namespace ProgramAudioSyncPagesTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, "Program Audio Sync Pages Test Listener");
        cNameFinder &finder = peer.Finder();
        for (const char *name : RACK_PAGE_NAMES)
            EXPECT_FALSE(Exists(finder, name)) << name;
        for (const char *name : SURFACE_PAGE_NAMES)
            EXPECT_FALSE(Exists(finder, name)) << name;
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;

        ASSERT_TRUE(Open(finder, "VodAzuv/Audio/AudioSync", RACK_PAGE_NAMES[0])) << Program().Output().constData();
        for (const char *name : RACK_PAGE_NAMES)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Exists(finder, name); })) << name;
        ASSERT_TRUE(Open(finder, "Surface/Audio/AudioSync", SURFACE_PAGE_NAMES[0])) << Program().Output().constData();
        for (const char *name : SURFACE_PAGE_NAMES)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Exists(finder, name); })) << name;
        // Full-size rack (type 3) and surface (type 9): no BNC rows.
        EXPECT_FALSE(Exists(finder, RACK_BNC));
        EXPECT_FALSE(Exists(finder, SURFACE_BNC));
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("Can't find"));
    EXPECT_TRUE(NeverPrinted("not unique"));
    EXPECT_TRUE(NeverPrinted("Unhandled mBNCWordClock"));
}

TEST_F(KalixVantorProgram, CompactUnitsGiveBothAudioSyncPagesTheirBNCSwitch)
{
    using namespace ProgramAudioSyncPagesTest;
    ChooseUnits(mHome.path(), 4, 12);
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_FALSE(Exists(finder, RACK_BNC));
        ASSERT_TRUE(Open(finder, "VodAzuv/Audio/AudioSync", RACK_BNC)) << program.Output().constData();
        ASSERT_TRUE(Open(finder, "Surface/Audio/AudioSync", SURFACE_BNC)) << program.Output().constData();
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Can't find")) << output.constData();
    EXPECT_FALSE(output.contains("not unique")) << output.constData();
}
} // namespace ProgramFixture
