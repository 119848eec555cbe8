// An NR5 (and NR2) manager working the mixer through its controls: a key
// muting an input and its LED lighting, a rotary driving an input's level
// through its echo parameter with a second rotary on the same level kept in
// step, the layer rules, brightness cycling, the LCD view, push switches,
// LED indexes out of range, and what new listeners of the unit blocks get.
#include "Common/Misc/FaderLookup.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrLayerData.h"
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/IPCtlrStageBoxManager.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/IPCtlrCCSettingManagerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftControls/SoftKeyRig.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrManagerControlsTestDetail
{
namespace IPH = IPControllerHolderProtocol;
namespace IM = InputMixerProtocol;
namespace Unit = NRUnitObjectsProtocol;
using SoftKeyRig::cEchoRack;
using tBytes = std::vector<UBYTE>;
// RequestParameterLink takes its target by name, so this must stay the name the listener is
// created with in SetUp.
constexpr const char *PANEL = "IPCtlr Controls Test Panel";
// Channel numbers count from zero: 0 is the first input, and {INPUT_CHANNEL, 1} further down is
// the second.
constexpr sChannelStripKey INPUT_1{INPUT_CHANNEL, 0};

// The range tests below expect {0, 0, 0, 255, 1} for this setting: fader steps, not 0x4500 and
// 0x8A00.
cIPCtlrContinuousControllerSetting InputLevel(sChannelStripKey key)
{
    return cIPCtlrContinuousControllerSetting(IPCTLR_CC_INPUT_LEVEL, key, UNUSED_CHANNEL_KEY, 0x4500, 0x8A00, true, 0,
                                              true);
}

// High byte first, the order the controller values travel in: 0x0300 becomes {3, 0} and 128
// becomes {0, 128}.
tBytes Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// Slots count from zero but names from one, so slot 0 gives the "1" that the first test looks up
// in "Stagebox NR5 - 1". The format must take exactly one int.
std::string ManagerName(const char *format, int slot)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, format, slot + 1);
    return name;
}

// One rack manager with the rack's input mixer stand-in, real factories
// and helpers, and a panel that hears the manager's parameters.
class cIPCtlrManagerControlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each test has a directory of its own, so no stored layers or settings carry over from
        // another test.
        ASSERT_TRUE(mTemp.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("store"),
                                                                cNonVolatileStorageManager::RACK_STORE_SIZE, true,
                                                                true);
        // The net objects below are created with the poll lock held until SetUp returns. Make
        // takes the lock again for the manager.
        cSyscallPollLocker lock;
        mInputMixer = std::make_unique<cEchoRack>(SoftKeyRig::Rack(IM::OBJECT_NAME).c_str(), IM::NUMBER_OF_PARAMETERS);
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
            "IPCtlr Controls Test Helpers", SoftKeyRig::PREFIX, "Metering Repeater", "MIDI Manager", "Scene Manager",
            SoftKeyRig::Mixer(), SoftKeyRig::Inputs());
        mPanel = std::make_unique<cListener>(PANEL, 0x200);
    }
    void TearDown() override
    {
        // The manager goes first because it was handed a bare pointer to the helpers and a
        // reference to the storage. The storage, the directory and the core are left to the member
        // destructors. If SetUp stopped early, the resets simply act on empty pointers.
        cSyscallPollLocker lock;
        mManager.reset();
        mPanel.reset();
        mHelpers.reset();
        mInputMixer.reset();
    }

    // Builds the manager in slot 0 on the fixture's storage, helpers and factories, then lets its
    // start-up messages run. The reference is good until TearDown resets mManager.
    cIPCtlrManager &Make(eIPControllerManagerType kind = IPCTLR_MANAGER_TYPE_0)
    {
        {
            // The inner scope gives the lock up before Settle. The whole fixture keeps to this:
            // objects are touched with the lock held, and the core is run with it free.
            cSyscallPollLocker lock;
            sIPCtlrManagerParts parts;
            parts.mHelpers = mHelpers.get();
            parts.mControlFactory = &mControlFactory;
            parts.mSettingFactory = &mSettingFactory;
            // Only type 2 takes the NR2 name; any other kind passed in is named as an NR5.
            const char *format = kind == IPCTLR_MANAGER_TYPE_2 ? IPH::RACK_NR2_MANAGER : IPH::RACK_NR5_MANAGER;
            mManager = MakeNetObject<cIPCtlrStageBoxManager>(ManagerName(format, 0).c_str(), kind, 0, *mStorage,
                                                             IPH::ManagerParameters(kind), parts);
        }
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function and this one returns the manager.
        EXPECT_TRUE(cCoreRunner::Settle());
        return *mManager;
    }
    // The manager's parameters to the panel's same numbers, one way.
    void Listen(std::initializer_list<UWORD> parameters)
    {
        {
            cSyscallPollLocker lock;
            // The first flag is false here; tests that want the present value sent to a new
            // listener make their own request with true.
            for (UWORD parameter : parameters)
                RequestParameterLink(mManager->GetName(), parameter, PANEL, parameter,
                                     false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Whatever arrived while linking is dropped, so Heard afterwards holds only what the test
        // itself causes. Call this after the set-up steps whose messages should not count.
        mPanel->Clear();
    }
    void Post(UWORD method, const tBytes &payload)
    {
        // The panel is named as the sender. The push switch test, which wants the panel to hear
        // messages passed on, posts to the core directly without naming it.
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, mPanel->GetHandle()));
    }
    // New settings and accepted layer requests wait for a tick before they take effect, so most
    // tests tick between arranging and checking. A failed ASSERT in this helper marks the test
    // failed but returns only from the helper.
    static void Tick() { ASSERT_TRUE(cCoreRunner::Tick()); }
    std::vector<tBytes> Heard(UWORD parameter)
    {
        // Payloads received under one parameter number since the last Clear, one entry a message.
        // Comparing the whole vector therefore also checks that nothing extra was sent.
        std::vector<tBytes> heard;
        for (const sReceived &r : mPanel->ReceivedWithMethod(parameter))
            heard.push_back(r.mPayload);
        return heard;
    }
    template <typename tCall> void Call(tCall call)
    {
        {
            // Runs the call under the lock, then settles with it free. On return the messages it
            // caused have been handled, but work left for the next tick has not.
            cSyscallPollLocker lock;
            call(*mManager);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Refers into the manager. Each entry is the first number of a run, so control n of a block is
    // at entry + n, such as mControllerValues + 1 for the second rotary.
    const cIPCtlrManager::sParameterBlocks &Blocks() const { return mManager->GetParameterBlocks(); }

    // Members are destroyed in reverse order, so the core outlives everything here and the storage
    // goes before the directory its file lives in.
    cCoreRunner mCore;
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cEchoRack> mInputMixer;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cListener> mPanel;
    // The manager's parts keep the address of both factories, so they are declared ahead of
    // mManager and outlive it.
    const cIPCtlrSoftControlFactory mControlFactory{};
    const cIPCtlrStageBoxSoftSettingFactory mSettingFactory{};
    tNetObjectPtr<cIPCtlrStageBoxManager> mManager;
};

TEST_F(cIPCtlrManagerControlsTest, EveryKeyLEDAndControllerRunsFromTheStart)
{
    cIPCtlrManager &manager = Make();
    cSyscallPollLocker lock;
    for (UWORD key = 0; key < IPH::NR5_KEYS; ++key)
    {
        ASSERT_NE(manager.GetSwitchControl(key), nullptr) << key;
        ASSERT_NE(manager.GetLEDControl(key), nullptr) << key;
    }
    // The fresh layer's LCD view key.
    EXPECT_EQ(manager.GetSwitchControl(IPH::NR5_LCD_VIEW_KEY)->GetSetting().GetFunction(),
              SOFT_FUNCTION_IP_CTLR_LCD_VIEW);
    for (UWORD controller = 0; controller < IPH::NR5_CONTROLLERS; ++controller)
    {
        char name[64] = {};
        std::snprintf(name, sizeof name, IPCtlrCCSettingManagerProtocol::OBJECT_NAME_FORMAT, "Stagebox NR5 - 1",
                      controller + 1);
        // Checked before the comparison below, which would also hold if both sides were null.
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
        EXPECT_EQ(manager.GetCCSettingManager(controller), gRegistryRouter->FindObjectByName(name));
    }
    // The count itself is the first index out of range, and it gets null.
    EXPECT_EQ(manager.GetSwitchControl(IPH::NR5_KEYS), nullptr);
    EXPECT_EQ(manager.GetCCSettingManager(IPH::NR5_CONTROLLERS), nullptr);
}

TEST_F(cIPCtlrManagerControlsTest, AKeySetToMuteMutesTheInputAndItsLEDLights)
{
    cIPCtlrManager &manager = Make();
    Listen({Blocks().mLEDColours});
    Call([](cIPCtlrManager &m) {
        // After the setting come the layer and then the control's index: this is layer 0, key 0.
        m.NewSoftSwitchSetting(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_1, RGB_LED_RED), 0, 0);
        // The key and its LED are set separately; the key's own setting does not light the LED.
        m.NewSoftLEDSetting(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_1, RGB_LED_RED), 0, 0);
    });
    // The settings are stored at once but the controls still run the old ones; the tick below
    // rebuilds them and clears the mark.
    EXPECT_TRUE(manager.GetControlsDirty());
    Tick();
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(manager.GetControlsDirty());
        ASSERT_EQ(manager.GetSwitchControl(0)->GetSetting().GetFunction(), SOFT_FUNCTION_MUTE);
    }
    Post(Blocks().mSwitchStates, {1});
    Post(Blocks().mSwitchStates, {0});
    // One write for the press and none for the release: mute toggles on the way down, so letting
    // go must not undo it.
    EXPECT_EQ(mInputMixer->Written(IM::MAIN_MUTE), std::vector<tBytes>{{1}});
    EXPECT_EQ(Heard(Blocks().mLEDColours), std::vector<tBytes>{{UBYTE(RGB_LED_RED)}});
    cSyscallPollLocker lock;
    EXPECT_TRUE(manager.GetLEDControl(0)->GetLEDState());
}

TEST_F(cIPCtlrManagerControlsTest, ARotaryDrivesTheLevelAndASecondOnTheSameLevelMovesInStep)
{
    cIPCtlrManager &manager = Make();
    const cIPCtlrManager::sParameterBlocks blocks = Blocks();
    // Rotary 0's range and echo, but rotary 1's value: the panel turns the first and should see
    // only the second being moved. The casts undo the promotion to int.
    Listen({blocks.mControllerRanges, UWORD(blocks.mControllerValues + 1), blocks.mControllerEcho});
    Call([](cIPCtlrManager &m) {
        m.NewContinuousControllerSetting(InputLevel(INPUT_1), 0, 0);
        m.NewContinuousControllerSetting(InputLevel(INPUT_1), 0, 1);
    });
    Tick();
    // The fader law's steps with the setting's off mark, every time.
    ASSERT_FALSE(Heard(blocks.mControllerRanges).empty());
    // Two words and a mark: lowest step 0, highest step 0x00FF, then 1. Only the last message is
    // compared, as the range may be sent more than once.
    EXPECT_EQ(Heard(blocks.mControllerRanges).back(), (tBytes{0, 0, 0, 255, 1}));
    mPanel->Clear();
    mInputMixer->Clear();
    Post(blocks.mControllerValues, Word(128));
    // The rotary sends a step and the mixer takes a level, so step 128 goes through the fader
    // table on the way out.
    const UWORD value = FADER_LOOKUP.GetValue(128);
    EXPECT_EQ(Heard(blocks.mControllerEcho), std::vector<tBytes>{Word(value)});
    EXPECT_EQ(mInputMixer->Written(IM::MAIN_GAIN).back(), Word(value));
    // The second rotary gets the level turned back into a step. Taking GetIndex of the level, not
    // a plain 128, keeps this right even where neighbouring steps share a level.
    EXPECT_EQ(Heard(UWORD(blocks.mControllerValues + 1)), std::vector<tBytes>{Word(FADER_LOOKUP.GetIndex(value))});
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetControllerValue(1), FADER_LOOKUP.GetIndex(value));
    EXPECT_EQ(manager.GetScreenManager(1)->GetFaderValue(), manager.GetScreenManager(0)->GetFaderValue());
}

TEST_F(cIPCtlrManagerControlsTest, AMixerValueMovesTheUnitsControl)
{
    cIPCtlrManager &manager = Make();
    const cIPCtlrManager::sParameterBlocks blocks = Blocks();
    Call([](cIPCtlrManager &m) { m.NewContinuousControllerSetting(InputLevel(INPUT_1), 0, 0); });
    Tick();
    Listen({blocks.mControllerValues});
    // The other direction: the mixer changes its own level and the unit must follow. The expected
    // 200 relies on the table giving step 200 back for its own level.
    mInputMixer->Set(IM::MAIN_GAIN, Word(FADER_LOOKUP.GetValue(200)));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Heard(blocks.mControllerValues), std::vector<tBytes>{Word(200)});
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetControllerValue(0), 200);
}

TEST_F(cIPCtlrManagerControlsTest, ALayerRequestBeyondTheLayersIsAnsweredWithThePendingLayer)
{
    cIPCtlrManager &manager = Make();
    Listen({IPH::MANAGER_P_CURRENT_LAYER});
    Call([](cIPCtlrManager &m) { m.SetNumberOfLayers(3); });
    // With three layers, 2 is the highest allowed. It becomes the pending layer; no tick follows,
    // so it is not yet the current one.
    Post(IPH::MANAGER_P_CURRENT_LAYER, {2});
    Post(IPH::MANAGER_P_CURRENT_LAYER, {5});
    // One message in all: the accepted request brings the panel no answer, and the refused 5
    // brings back the 2 still pending.
    EXPECT_EQ(Heard(IPH::MANAGER_P_CURRENT_LAYER), std::vector<tBytes>{{2}});
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetPendingLayer(), 2);
}

TEST_F(cIPCtlrManagerControlsTest, FewerLayersThanTheCurrentOneGoBackToLayerZeroAndRebuild)
{
    cIPCtlrManager &manager = Make();
    // Six layers make layer 4 valid, and the tick then makes it current, so that cutting the count
    // to three leaves it out of range.
    Call([](cIPCtlrManager &m) { m.SetNumberOfLayers(6); });
    Post(IPH::MANAGER_P_CURRENT_LAYER, {4});
    Tick();
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(manager.GetCurrentLayer(), 4);
    }
    Listen({IPH::MANAGER_P_CURRENT_LAYER});
    Call([](cIPCtlrManager &m) { m.SetNumberOfLayers(3); });
    // The fall back to layer 0 is announced at once, without waiting for a tick; only the
    // rebuilding of the controls waits.
    EXPECT_EQ(Heard(IPH::MANAGER_P_CURRENT_LAYER), std::vector<tBytes>{{0}});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(manager.GetCurrentLayer(), 0);
        EXPECT_EQ(manager.GetPendingLayer(), 0);
        EXPECT_TRUE(manager.GetControlsDirty());
        // This test gave controller 11 no setting, yet it is marked too: the whole surface is
        // rebuilt, not just the controls in use.
        EXPECT_TRUE(manager.GetCCSettingManager(11)->IsDirty());
    }
    Tick();
    cSyscallPollLocker lock;
    EXPECT_FALSE(manager.GetControlsDirty());
}

TEST_F(cIPCtlrManagerControlsTest, ALayerSwitchWaitsWhileAChangedControlHoldsLinks)
{
    cIPCtlrManager &manager = Make();
    Call([](cIPCtlrManager &m) {
        m.SetNumberOfLayers(2);
        // Key 3 mutes the first input in layer 0 and the second in layer 1, so changing layer
        // changes the key and its old links have to go.
        m.NewSoftSwitchSetting(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, INPUT_1, RGB_LED_RED), 0, 3);
        m.NewSoftSwitchSetting(cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 1}, RGB_LED_RED), 1, 3);
    });
    Tick();
    {
        cSyscallPollLocker lock;
        // Without links in place there would be nothing to wait for and the two-tick sequence
        // below would prove nothing.
        ASSERT_TRUE(manager.GetSwitchControl(3)->GetLinksMade());
    }
    Post(IPH::MANAGER_P_CURRENT_LAYER, {1});
    Tick();
    {
        // The changed key lets go of its links first; the layer waits.
        cSyscallPollLocker lock;
        EXPECT_EQ(manager.GetCurrentLayer(), 0);
        EXPECT_FALSE(manager.GetSwitchControl(3)->GetLinksMade());
    }
    Tick();
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetCurrentLayer(), 1);
    // The cast holds because both layers give key 3 a channel based setting; a setting of another
    // type here would make it undefined.
    const auto &key = static_cast<const cChannelBasedSoftSetting &>(manager.GetSwitchControl(3)->GetSetting());
    // Channel 1 shows that the key now runs layer 1's setting rather than the one it let go of.
    EXPECT_EQ(key.GetChannelStripKey().mChannelStripNumber, 1);
}

TEST_F(cIPCtlrManagerControlsTest, FivePressesFromFullBrightnessCycleThroughEveryLevel)
{
    cIPCtlrManager &manager = Make();
    Listen({IPH::MANAGER_P_BRIGHTNESS});
    // From level 4 the first press wraps to 0, and the next four climb 1, 2, 3, 4. A release must
    // do nothing, or more than five messages would be heard.
    for (int press = 0; press < 5; ++press)
    {
        Post(Unit::MANAGER_P_BRIGHTNESS_SWITCH, {1});
        Post(Unit::MANAGER_P_BRIGHTNESS_SWITCH, {0});
    }
    std::vector<tBytes> expected;
    // Each message repeats the level three times with a zero byte after each, so level 2 is {2, 0,
    // 2, 0, 2, 0}.
    for (UBYTE level = 0; level <= 4; ++level)
        expected.push_back({level, 0, level, 0, level, 0});
    EXPECT_EQ(Heard(IPH::MANAGER_P_BRIGHTNESS), expected);
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetBrightnessLevel(), 4);
}

TEST_F(cIPCtlrManagerControlsTest, TheLCDViewKeySwitchesEveryScreen)
{
    cIPCtlrManager &manager = Make();
    Post(IPH::MANAGER_P_LCD_VIEW_KEY, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(manager.GetLCDView(), 1);
        for (int screen = 0; screen < 6; ++screen)
            EXPECT_EQ(manager.GetScreenManager(screen)->GetCurrentView(), LCD_VIEW_1);
    }
    // The view follows the key while it is held: releasing it goes back to view 0 without a second
    // press. No tick is needed either way.
    Post(IPH::MANAGER_P_LCD_VIEW_KEY, {0});
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetScreenManager(5)->GetCurrentView(), LCD_VIEW_0);
}

TEST_F(cIPCtlrManagerControlsTest, AnLEDBeyondTheCountIsTracedAndRangesAreNotTaken)
{
    cIPCtlrManager &manager = Make();
    // Must exist before the calls below, as it can only count traces made during its lifetime.
    cTraceCollector traces;
    Call([](cIPCtlrManager &m) { m.SetLEDState(IPH::NR5_KEYS, RGB_LED_RED); });
    // Valid indexes are 0 to 18, so the count itself is refused. The text carries the number, so a
    // change in the number of keys has to change this line.
    EXPECT_EQ(traces.Count("LEDIndex 19 out of bounds"), 1);
    // The manager works ranges out from its settings and sends them. One sent to it is traced and
    // not taken.
    Post(Blocks().mControllerRanges, {0, 0, 0, 1, 0});
    EXPECT_EQ(traces.Count("Mgr is master of ranges - should not get this message"), 1);
    // Values too short to read change nothing.
    Post(Blocks().mControllerValues, {7});
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetControllerValue(0), 0);
}

TEST_F(cIPCtlrManagerControlsTest, NewListenersOfTheUnitBlocksGetTheirState)
{
    cIPCtlrManager &manager = Make();
    const cIPCtlrManager::sParameterBlocks blocks = Blocks();
    Call([](cIPCtlrManager &m) {
        // Controller 2 is a plain level, while controller 6 is the shift controller of push switch
        // 0, which is why the latching of switch 0 is checked below.
        m.NewContinuousControllerSetting(InputLevel(INPUT_1), 0, 2);
        m.NewContinuousControllerSetting(
            cIPCtlrContinuousControllerSetting(IPCTLR_CC_SCENE_SELECT, UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY, 100, 900,
                                               false, 0, false),
            0, 6);
    });
    Tick();
    Post(UWORD(blocks.mControllerValues + 2), Word(77));
    mPanel->Clear();
    {
        cSyscallPollLocker lock;
        // The first flag is true here, asking for the present value. Nothing changes after the
        // Clear, so each payload below is the manager's answer to a new link.
        for (UWORD parameter : {UWORD(blocks.mControllerValues + 2), UWORD(blocks.mControllerRanges + 2),
                                blocks.mLatching, UWORD(blocks.mLatching + 1), IPH::MANAGER_P_CURRENT_LAYER,
                                blocks.mLEDColours, blocks.mPushSwitches})
            RequestParameterLink(manager.GetName(), parameter, PANEL, parameter, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The position comes back as the step that was posted, {0, 77}, not as the level it stands
    // for.
    EXPECT_EQ(Heard(UWORD(blocks.mControllerValues + 2)), std::vector<tBytes>{Word(77)});
    EXPECT_EQ(Heard(UWORD(blocks.mControllerRanges + 2)), std::vector<tBytes>{(tBytes{0, 0, 0, 255, 1})});
    // Push switch 0 latches for the scene select on its shift controller.
    EXPECT_EQ(Heard(blocks.mLatching), std::vector<tBytes>{{1}});
    EXPECT_EQ(Heard(UWORD(blocks.mLatching + 1)), std::vector<tBytes>{{0}});
    EXPECT_EQ(Heard(IPH::MANAGER_P_CURRENT_LAYER), std::vector<tBytes>{{0}});
    EXPECT_EQ(Heard(blocks.mLEDColours), std::vector<tBytes>{{0}});
    EXPECT_EQ(Heard(blocks.mPushSwitches), std::vector<tBytes>{{0}});
}

TEST_F(cIPCtlrManagerControlsTest, AnNR2HasNoKeysAndItsPushSwitchIsTheFirstBlock)
{
    cIPCtlrManager &manager = Make(IPCTLR_MANAGER_TYPE_2);
    cSyscallPollLocker lock;
    // An NR2 has no keys or LEDs, so their blocks are empty and take up no numbers. All four
    // therefore start where the push switches do, and a start number alone does not show that a
    // block exists.
    EXPECT_EQ(Blocks().mSwitchStates, 0x100B);
    EXPECT_EQ(Blocks().mLEDColours, 0x100B);
    EXPECT_EQ(Blocks().mSwitchSettings, 0x100B);
    EXPECT_EQ(Blocks().mLEDSettings, 0x100B);
    EXPECT_EQ(Blocks().mPushSwitches, 0x100B);
    EXPECT_EQ(manager.GetSwitchControl(0), nullptr);
    ASSERT_NE(manager.GetCCSettingManager(1), nullptr);
    // Both controllers share the one screen and the one push switch.
    manager.MultiCCSwitchStateChanged(0, true);
    EXPECT_TRUE(manager.GetCCSettingManager(0)->GetRotarySwitchPressed());
    EXPECT_TRUE(manager.GetCCSettingManager(1)->GetRotarySwitchPressed());
}

TEST_F(cIPCtlrManagerControlsTest, AMixerChangeUnlinksDependentControllersAndDropsAVanishedDefaultMix)
{
    cIPCtlrManager &manager = Make();
    const sChannelStripKey aux2{MONO_AUX_CHANNEL, 1};
    // The input's sends are the input mixer's.
    ASSERT_EQ(mHelpers->GetSendGainNetObjectName(INPUT_1, aux2), mInputMixer->GetName());
    // Looked up while the second aux still exists; the number is used again after that aux has
    // gone.
    const UWORD sendParameter = mHelpers->GetSendGainParameter(INPUT_1, aux2);
    cEchoRack *sends = mInputMixer.get();
    Listen({IPH::MANAGER_P_DEFAULT_MIX});
    Call([&](cIPCtlrManager &m) {
        m.SetDefaultMixChannel(MONO_AUX_CHANNEL, 1);
        m.NewContinuousControllerSetting(cIPCtlrContinuousControllerSetting(IPCTLR_CC_AUX_SEND_LEVEL, INPUT_1, aux2,
                                                                            0, 0xFFFF, false, 0, false),
                                         0, 0);
    });
    Tick();
    ASSERT_EQ(sends->Listeners(sendParameter), 1);
    // The announcement comes first, then the helpers' new configuration, then
    // MixerConfigurationChanged. Links are dropped in the first step, without a tick, while the
    // old configuration still holds.
    Call([](cIPCtlrManager &m) { m.MixerConfigurationChanging(); });
    EXPECT_EQ(sends->Listeners(sendParameter), 0);
    // One aux left: the send and the default mix are gone.
    Call([&](cIPCtlrManager &m) {
        mHelpers->MixerConfigurationChanged(MakeMixerConfiguration(0, 0, 2, 0, 1, 0, 1, true, 2, 0, 1));
        m.MixerConfigurationChanged();
    });
    // One message of two zero bytes. The extra parentheses keep the macro from splitting its
    // arguments at the commas inside the braces.
    EXPECT_EQ(Heard(IPH::MANAGER_P_DEFAULT_MIX), (std::vector<tBytes>{{0, 0}}));
    {
        cSyscallPollLocker lock;
        // Only the controller that depends on the mixer is marked for rebuilding; controller 1 has
        // no such setting and is left alone.
        EXPECT_TRUE(manager.GetCCSettingManager(0)->IsDirty());
        EXPECT_FALSE(manager.GetCCSettingManager(1)->IsDirty());
    }
    Tick();
    // The rebuild ran, but with its aux gone the controller makes no link.
    EXPECT_EQ(sends->Listeners(sendParameter), 0);
    // Both auxes back: the controller's own setting runs again.
    Call([&](cIPCtlrManager &m) {
        m.MixerConfigurationChanging();
        mHelpers->MixerConfigurationChanged(SoftKeyRig::Mixer());
        m.MixerConfigurationChanged();
    });
    Tick();
    EXPECT_EQ(sends->Listeners(sendParameter), 1);
    cSyscallPollLocker lock;
    // No setting was made again in between, so the manager kept the send setting while it could
    // not run.
    EXPECT_EQ(manager.GetCCSettingManager(0)->GetSetting().GetFunction(), IPCTLR_CC_AUX_SEND_LEVEL);
}

TEST_F(cIPCtlrManagerControlsTest, AScenePushSwitchIsNotPassedOnWhileTheEditorOnlyMirrors)
{
    cIPCtlrManager &manager = Make();
    const UWORD push = Blocks().mPushSwitches;
    Call([](cIPCtlrManager &m) {
        m.NewContinuousControllerSetting(cIPCtlrContinuousControllerSetting(IPCTLR_CC_SCENE_SELECT, UNUSED_CHANNEL_KEY,
                                                                            UNUSED_CHANNEL_KEY, 100, 900, false, 0,
                                                                            false),
                                         0, 6);
    });
    Tick();
    Listen({push, UWORD(push + 1)});
    // Posted without the panel as sender, so that the panel, as a listener, hears the press passed
    // on.
    ASSERT_TRUE(cCoreRunner::Post(manager.GetHandle(), push, {1}));
    ASSERT_TRUE(cCoreRunner::Post(manager.GetHandle(), UWORD(push + 1), {1}));
    EXPECT_EQ(Heard(push), std::vector<tBytes>{{1}});
    Call([](cIPCtlrManager &m) { m.SetLocalDeviceLinking(false); });
    mPanel->Clear();
    ASSERT_TRUE(cCoreRunner::Post(manager.GetHandle(), push, {0}));
    ASSERT_TRUE(cCoreRunner::Post(manager.GetHandle(), UWORD(push + 1), {0}));
    // Switch 0 belongs to the scene select on controller 6, so with local device linking off its
    // release goes no further.
    EXPECT_TRUE(Heard(push).empty());
    // Another screen's push switch is passed on as ever.
    EXPECT_EQ(Heard(UWORD(push + 1)), std::vector<tBytes>{{0}});
}

TEST_F(cIPCtlrManagerControlsTest, ASourceSelectorsRangeCoversItsSourcesAndThePressedRotaryPicksOne)
{
    cIPCtlrManager &manager = Make();
    const cIPCtlrManager::sParameterBlocks blocks = Blocks();
    Call([](cIPCtlrManager &m) {
        m.NewContinuousControllerSetting(cIPCtlrContinuousControllerSetting(IPCTLR_CC_SOURCE_SELECTOR_SOURCE,
                                                                            UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY, 0,
                                                                            0xFFFF, true, 2, false),
                                         0, 0);
    });
    Tick();
    Listen({blocks.mControllerRanges});
    Call([](cIPCtlrManager &m) { m.GetCCSettingManager(0)->ZoneNumberOfSources(4); });
    ASSERT_FALSE(Heard(blocks.mControllerRanges).empty());
    // Each source takes 256 positions, so four sources end at 4 * 256 - 1 = 0x03FF. The position's
    // high byte is then the source: 0x0300 gives 3, the last one.
    EXPECT_EQ(Heard(blocks.mControllerRanges).back(), (tBytes{0, 0, 0x03, 0xFF, 0}));
    // The press comes before the turn, as it is the pressed rotary that chooses a source.
    Post(blocks.mPushSwitches, {1});
    Post(blocks.mControllerValues, Word(0x0300));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(manager.GetCCSettingManager(0)->GetPendingSource(), 3);
        // The choice is the selector's, not the mixer's: no echo, the
        // position kept.
        EXPECT_EQ(manager.GetControllerValue(0), 0x0300);
    }
    // A new listener gets the same range.
    constexpr UWORD NEW_LISTENER = 0x11F0;
    {
        cSyscallPollLocker lock;
        RequestParameterLink(manager.GetName(), blocks.mControllerRanges, PANEL, NEW_LISTENER, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Heard(NEW_LISTENER), std::vector<tBytes>{(tBytes{0, 0, 0x03, 0xFF, 0})});
}

TEST_F(cIPCtlrManagerControlsTest, ThePushSwitchOfASceneSelectShowsTheSceneChoice)
{
    cIPCtlrManager &manager = Make();
    Call([](cIPCtlrManager &m) {
        m.NewContinuousControllerSetting(cIPCtlrContinuousControllerSetting(IPCTLR_CC_SCENE_SELECT, UNUSED_CHANNEL_KEY,
                                                                            UNUSED_CHANNEL_KEY, 100, 900, false, 0,
                                                                            false),
                                         0, 1);
    });
    Tick();
    // The widget belongs to the screen's object, not the manager, so it gets a panel number
    // separate from the manager's parameters.
    constexpr UWORD NORTH = 0x11E0;
    {
        cSyscallPollLocker lock;
        RequestParameterLink(manager.GetScreenManager(1)->GetName(), IPControllerScreenProtocol::P_NORTH_WIDGET, PANEL,
                             NORTH, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    Post(UWORD(Blocks().mPushSwitches + 1), {1});
    const std::vector<tBytes> north = Heard(NORTH);
    ASSERT_FALSE(north.empty());
    // The widget type comes first, then the characters, then a closing zero byte.
    const tBytes sceneSel{UBYTE(LCD_NORTH_WIDGET_TEXT), 'S', 'c', 'e', 'n', 'e', ' ', 'S', 'e', 'l', 0};
    // The first message after the press is the one compared; later ones may follow.
    EXPECT_EQ(north.front(), sceneSel);
    cSyscallPollLocker lock;
    EXPECT_TRUE(manager.GetCCSettingManager(1)->GetRotarySwitchPressed());
}
} // namespace IPCtlrManagerControlsTestDetail
