// The running program's IP controllers as a second unit on loopback meets
// them: every NR5, NR9 and NR2 manager of rack and surface has its LCD
// screen managers, named after the manager's display name; a fresh store
// gives every NR5 layer the LCD view key and LED at 18; a second layer's key
// setting that a peer writes to the rack's first NR5 is in the manager's
// status on the next boot of the same home, which prints no error.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/Protocol/IPCtlrCCSettingManagerProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIPControllerLayersTest
{
namespace IPH = IPControllerHolderProtocol;
namespace SP = IPControllerScreenProtocol;
namespace CCP = IPCtlrCCSettingManagerProtocol;
using tBytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program IP Controller Layers Listener";
constexpr UBYTE WRITTEN_LAYER = 1; // the second layer
constexpr UWORD WRITTEN_KEY = 3;

std::string OnProgram(const std::string &name) { return "127.0.0.1/" + name; }

// An object of a controller manager named by `format` ("%s" the display
// name, "%02d" the number from 1): `type` 0 to 2, `slot` and `number` from 1.
std::string OfManager(const char *format, const char *side, int type, int slot, int number)
{
    char name[96] = {};
    std::snprintf(name, sizeof name, format, IPH::DisplayName(side, type, slot - 1).c_str(), number);
    return name;
}

std::string ScreenManager(const char *side, int type, int slot, int screen)
{
    return OfManager(SP::SCREEN_MANAGER_NAME_FORMAT, side, type, slot, screen);
}

std::string CCSettingManager(const char *side, int type, int slot, int controller)
{
    return OfManager(CCP::OBJECT_NAME_FORMAT, side, type, slot, controller);
}

constexpr const char *SIDES[] = {IPH::RACK_SIDE_NAME, IPH::SURFACE_SIDE_NAME};
constexpr int NR5 = 0;
constexpr int NR9 = 1;
constexpr int NR2 = 2;

std::string RackNR5(int slot)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, IPH::RACK_NR5_MANAGER, slot);
    return name;
}

// The key the peer writes: Mute of input 3, red.
cChannelBasedSoftSetting WrittenSetting()
{
    return cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 2}, RGB_LED_RED);
}

// An NR5 status read back: per layer its 19 keys' and 19 LEDs' settings
// (the controllers' forms are stepped over).
struct sNR5Status
{
    UBYTE mLayers = 0;
    std::vector<std::vector<std::unique_ptr<cSoftSetting>>> mKeys;
    std::vector<std::vector<std::unique_ptr<cSoftSetting>>> mLEDs;
    bool mWhole = false;
};

sNR5Status ReadNR5Status(const tBytes &payload)
{
    sNR5Status status;
    if (payload.size() < 6 || payload[0] != 1)
        return status;
    cJTNetMessage message(UWORD(payload.size()));
    std::copy(payload.begin(), payload.end(), message.GetDataBuffer());
    const cIPCtlrStageBoxSoftSettingFactory factory;
    status.mLayers = payload[1];
    UWORD position = 6;
    for (UBYTE layer = 0; layer < status.mLayers; ++layer)
    {
        status.mKeys.emplace_back();
        status.mLEDs.emplace_back();
        for (UWORD i = 0; i < IPH::NR5_KEYS; ++i)
            status.mKeys.back().emplace_back(factory.FromJTNetMessage(message, position));
        for (UWORD i = 0; i < IPH::NR5_KEYS; ++i)
            status.mLEDs.back().emplace_back(factory.FromJTNetMessage(message, position));
        for (UWORD i = 0; i < IPH::NR5_CONTROLLERS; ++i)
            delete cIPCtlrCCSettingUtility::FromJTNetMessage(message, position);
    }
    status.mWhole = position == payload.size();
    return status;
}

bool IsLCDView(const cSoftSetting &setting)
{
    return setting.GetFunction() == SOFT_FUNCTION_IP_CTLR_LCD_VIEW && setting.GetLEDColour() == RGB_LED_WHITE;
}
} // namespace ProgramIPControllerLayersTest

TEST_F(SharedKalixVantorEachBoot, EveryControllerManagerHasItsLCDScreenManagers)
{
    using namespace ProgramIPControllerLayersTest;
    SCOPED_TRACE(Boot());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(OnProgram(IPH::SURFACE_HOLDER_NAME)));
    std::vector<std::string> names;
    for (const char *side : SIDES)
    {
        for (int screen = 1; screen <= 6; ++screen)
            names.push_back(ScreenManager(side, NR5, 1, screen));
        names.push_back(ScreenManager(side, NR5, 16, 6));
        names.push_back(ScreenManager(side, NR9, 16, 8));
        names.push_back(ScreenManager(side, NR2, 1, 1));
        names.push_back(ScreenManager(side, NR2, 16, 1));
    }
    for (const std::string &name : names)
        EXPECT_NE(finder.Find(OnProgram(name)), INVALID_HANDLE) << name;
    // None beyond a kind's screens.
    EXPECT_EQ(finder.Find(OnProgram(ScreenManager(IPH::RACK_SIDE_NAME, NR5, 1, 7))), INVALID_HANDLE);
    EXPECT_EQ(finder.Find(OnProgram(ScreenManager(IPH::RACK_SIDE_NAME, NR2, 1, 2))), INVALID_HANDLE);

    // The screen managers' parameter count is read on a boot of its own,
    // with the other counts (ProgramIPControllersTest): the probe's trace is
    // an error line, which a shared boot must never print.
}

// Every rotary and fader of every NR5, NR9 and NR2 manager, rack and
// surface, has its setting manager, found by name as any peer finds it.
TEST_F(SharedKalixVantorEachBoot, EveryControllerOfEveryManagerHasItsSettingManager)
{
    using namespace ProgramIPControllerLayersTest;
    SCOPED_TRACE(Boot());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(OnProgram(IPH::SURFACE_HOLDER_NAME)));
    struct sKind
    {
        int mType;
        int mControllers;
    };
    const sKind kinds[] = {{NR5, IPH::NR5_CONTROLLERS}, {NR9, IPH::NR9_CONTROLLERS}, {NR2, IPH::NR2_CONTROLLERS}};
    for (const char *side : SIDES)
        for (const sKind &kind : kinds)
            for (int slot : {1, IPH::SLOTS_PER_CONTROLLER_TYPE})
            {
                for (int controller = 1; controller <= kind.mControllers; ++controller)
                {
                    const std::string name = CCSettingManager(side, kind.mType, slot, controller);
                    EXPECT_NE(finder.Find(OnProgram(name)), INVALID_HANDLE) << name;
                }
                // None beyond the kind's controllers.
                const std::string beyond = CCSettingManager(side, kind.mType, slot, kind.mControllers + 1);
                EXPECT_EQ(finder.Find(OnProgram(beyond)), INVALID_HANDLE) << beyond;
            }
}

TEST_F(SharedKalixVantorEachBoot, ASecondLayersKeySettingWrittenByAPeerIsInTheStatusAfterARestart)
{
    using namespace ProgramIPControllerLayersTest;
    SCOPED_TRACE(Boot());
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(OnProgram(IPH::RACK_HOLDER_NAME)));
    const UWORD manager = finder.Find(OnProgram(RackNR5(1)));
    ASSERT_NE(manager, INVALID_HANDLE);
    auto status = [&] {
        peer.Listener().Take();
        finder.Send(manager, peer.Listener(), M_ALL_GET_CURRENT_STORE, {});
        tBytes payload;
        cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> replies = peer.Listener().ReceivedWithMethod(M_REPLY_OK);
            if (replies.empty())
                return false;
            payload = replies.front().mPayload;
            return true;
        });
        return ReadNR5Status(payload);
    };
    const UWORD parameter = UWORD(IPH::NR5_P_SWITCH_SETTINGS + WRITTEN_LAYER * IPH::NR5_KEYS + WRITTEN_KEY);

    if (Boot() == 1)
    {
        const sNR5Status fresh = status();
        ASSERT_TRUE(fresh.mWhole) << "no whole status from " << RackNR5(1);
        ASSERT_EQ(fresh.mLayers, 1);
        for (UWORD i = 0; i < IPH::NR5_KEYS; ++i)
        {
            SCOPED_TRACE(i);
            const bool lcdView = i == IPH::NR5_LCD_VIEW_KEY;
            EXPECT_EQ(IsLCDView(*fresh.mKeys[0][i]), lcdView);
            EXPECT_EQ(IsLCDView(*fresh.mLEDs[0][i]), lcdView);
            if (!lcdView)
                EXPECT_EQ(fresh.mKeys[0][i]->GetFunction(), SOFT_FUNCTION_UNUSED);
        }
        // Two layers, and the second's key 3 set.
        finder.Send(manager, peer.Listener(), IPH::MANAGER_P_NUMBER_OF_LAYERS, {2});
        cJTNetMessage form;
        WrittenSetting().SetLengthAndPackMessage(form);
        finder.Send(manager, peer.Listener(), parameter,
                    tBytes(form.GetDataBuffer(), form.GetDataBuffer() + form.GetLength()));
    }
    sNR5Status held;
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        held = status();
        return held.mWhole && held.mLayers == 2 && *held.mKeys[WRITTEN_LAYER][WRITTEN_KEY] == WrittenSetting();
    })) << (Boot() == 1 ? "the manager never took the setting" : "the restart lost the setting");
    if (held.mWhole && held.mLayers == 2)
    {
        // The second layer is fresh but for the key written.
        EXPECT_TRUE(IsLCDView(*held.mKeys[WRITTEN_LAYER][IPH::NR5_LCD_VIEW_KEY]));
        EXPECT_TRUE(IsLCDView(*held.mLEDs[WRITTEN_LAYER][IPH::NR5_LCD_VIEW_KEY]));
        EXPECT_EQ(held.mLEDs[WRITTEN_LAYER][WRITTEN_KEY]->GetFunction(), SOFT_FUNCTION_UNUSED);
    }
    if (Boot() == 2)
        EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
