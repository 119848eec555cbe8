// The LCD screen manager of one strip on a running core, linked to a
// recording stand-in for the unit's screen object (13 parameters): what it
// sends for keys, controller functions and values, the channel's name,
// colour and meter, views and new screens, and how shown values fall back
// to the view.
#include "QVTCommon/IPCtlrLCDScreenManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace IPCtlrLCDScreenManagerTestDetail
{
namespace P = IPControllerScreenProtocol;
using tBytes = std::vector<UBYTE>;

std::string ScreenName(int screen)
{
    // snprintf cuts a longer name to 63 characters and still terminates it.
    char name[64];
    std::snprintf(name, sizeof(name), P::SCREEN_OBJECT_NAME_FORMAT, screen);
    return name;
}

std::string ManagerName(int screen)
{
    char name[64];
    std::snprintf(name, sizeof(name), P::SCREEN_MANAGER_NAME_FORMAT, "Stagebox NR5 - 1", screen);
    return name;
}

// The texts travel with their terminating zero, so an empty text is a payload of one zero byte and
// not an empty payload.
tBytes Text(const std::string &text)
{
    tBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}
// The head is taken by value, so extending it does not touch the caller's bytes.
tBytes Join(tBytes head, const tBytes &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
// The leading 0 is the widget type for a text; a key picture starts with 1.
tBytes NorthText(const std::string &text) { return Join({0}, Text(text)); }
// After the type come a byte that is 0 in these cases, the picture, the state (0 dark, 1 lit) and
// the key's text.
tBytes KeyPicture(UBYTE picture, UBYTE state, const std::string &text)
{
    return Join({1, 0, picture, state}, Text(text));
}
// The south text has an alignment byte after its type, which the north text lacks: 0 here, 2 for a
// right-aligned text.
tBytes SouthText(const std::string &text) { return Join({0, 0}, Text(text)); }
tBytes SouthKeyPicture(UBYTE picture, UBYTE state, const std::string &text)
{
    return Join({1, 0, picture, state}, Text(text));
}

// Four mono auxes, two mono FX sends, a stereo main, two mono matrices.
sMixerConfigurationSettings Mixer() { return MakeMixerConfiguration(0, 0, 2, 0, 4, 0, 1, true, 2, 0, 1); }

// Keeps the order of arrival, so comparing the result checks which parameters were sent, how often
// and in what order.
std::vector<UWORD> Methods(const std::vector<sReceived> &received)
{
    std::vector<UWORD> methods;
    for (const sReceived &r : received)
        methods.push_back(r.mMethod);
    return methods;
}
// Picks out one parameter's payloads in order of arrival. A comparison with a list of one also
// proves that it was sent just once, and an empty list that it was not sent.
std::vector<tBytes> PayloadsOf(const std::vector<sReceived> &received, UWORD method)
{
    std::vector<tBytes> payloads;
    for (const sReceived &r : received)
        if (r.mMethod == method)
            payloads.push_back(r.mPayload);
    return payloads;
}

// Fixture with a running core, a recording screen and the manager under test. The manager is not
// linked at first, so a test can build up its state and then see what linking sends.
class cIPCtlrLCDScreenManagerTest : public testing::Test
{
protected:
    // The core is already running when the helpers are made, because mCore is declared before
    // mHelpers and members are initialised in the order of their declaration.
    cIPCtlrLCDScreenManagerTest() : mHelpers(Mixer(), sInputConfigurationSettings(), "Screen Test ", true)
    {
        cSyscallPollLocker lock;
        mScreen = std::make_unique<cListener>(ScreenName(1).c_str(), P::SCREEN_PARAMETERS);
        mManager = MakeNetObject<cIPCtlrLCDScreenManager>(ManagerName(1).c_str(), nullptr, &mHelpers);
    }
    ~cIPCtlrLCDScreenManagerTest() override
    {
        {
            // The manager goes first, while the controls it was told of and the screen it is
            // linked to still exist. The inner block ends the lock before the core itself is taken
            // down.
            cSyscallPollLocker lock;
            mManager.reset();
            mUpper.reset();
            mLower.reset();
            mSecondScreen.reset();
            mScreen.reset();
        }
        mCore.reset();
    }

    // Runs `call` on the manager under the dispatch lock, then settles.
    void Do(const std::function<void(cIPCtlrLCDScreenManager &)> &call)
    {
        {
            cSyscallPollLocker lock;
            call(*mManager);
        }
        // Settling comes after the lock is released, as nothing can be dispatched while it is
        // held. A failed ASSERT leaves only this function, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The screen linked, what it was brought up to date with taken away.
    void Link()
    {
        ASSERT_NO_FATAL_FAILURE(Do([this](cIPCtlrLCDScreenManager &m) { m.LinkToLCDScreen(mScreen->GetName()); }));
        mScreen->Take();
    }
    // A key switch control with this function, told to the manager.
    void SetUpper(eSoftFunction function, eRGBLEDColours colour = RGB_LED_RED)
    {
        {
            cSyscallPollLocker lock;
            // The manager is told of no key before the old control is destroyed, so it is not left
            // with a pointer to it. For a linked screen this step shows as an extra empty text
            // before the new key's widget.
            mManager->UpperSwitchSoftControlFunctionChanged(nullptr);
            mUpper.reset();
            // The old control is gone by now, so the new one can take the same object name.
            mUpper = MakeNetObject<cUnusedSoftControl>(
                "Screen Test Upper Key", cChannelBasedSoftSetting(function, {INPUT_CHANNEL, 0}, colour), 0, false,
                nullptr);
            mManager->UpperSwitchSoftControlFunctionChanged(mUpper.get());
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Same order as SetUpper: null to the manager, old control destroyed, new control made and
    // announced. The lower key sits on input channel 1, the upper on 0.
    void SetLower(eSoftFunction function, eRGBLEDColours colour = RGB_LED_RED)
    {
        {
            cSyscallPollLocker lock;
            mManager->LowerSwitchSoftControlFunctionChanged(nullptr);
            mLower.reset();
            mLower = MakeNetObject<cUnusedSoftControl>(
                "Screen Test Lower Key", cChannelBasedSoftSetting(function, {INPUT_CHANNEL, 1}, colour), 1, false,
                nullptr);
            mManager->LowerSwitchSoftControlFunctionChanged(mLower.get());
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The setting gets no second key, the full range 0 to 0xFFFF and no flags, so just the
    // function and first key matter. `shift` picks the controller's second function, the one for
    // the pressed push switch.
    void Function(eIPCtlrContinuousControllerFunction function, sChannelStripKey key, bool shift = false)
    {
        ASSERT_NO_FATAL_FAILURE(Do([&](cIPCtlrLCDScreenManager &m) {
            m.ContinuousControllerFunctionChanged(
                cIPCtlrContinuousControllerSetting(function, key, UNUSED_CHANNEL_KEY, 0, 0xFFFF, false, 0, false),
                shift);
        }));
    }
    void Value(UWORD value, bool showText = true, bool shift = false)
    {
        ASSERT_NO_FATAL_FAILURE(
            Do([&](cIPCtlrLCDScreenManager &m) { m.ContinuousControllerValueChanged(value, showText, shift); }));
    }
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Goes in as a message to the manager's handle, so its reading of the payload is tested too,
    // which the direct calls through Do bypass.
    void Post(UWORD method, const tBytes &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload));
    }

    // Must stay the first member: the objects below need a running core when they are made.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    // The manager holds a pointer to these helpers. They are destroyed as a member, after the
    // destructor's body has already ended the manager.
    cSoftControlAssignmentHelpersBase mHelpers;
    std::unique_ptr<cListener> mScreen;
    std::unique_ptr<cListener> mSecondScreen;
    tNetObjectPtr<cSoftControl> mUpper;
    tNetObjectPtr<cSoftControl> mLower;
    tNetObjectPtr<cIPCtlrLCDScreenManager> mManager;
};
} // namespace IPCtlrLCDScreenManagerTestDetail

using namespace IPCtlrLCDScreenManagerTestDetail;

TEST_F(cIPCtlrLCDScreenManagerTest, TheThirteenLinksComeInOrderAndTheFirstTenBringTheCurrentViewAtOnce)
{
    EXPECT_STREQ(mManager->GetName(), "Stagebox NR5 - 1 LCD Screen Manager 01");
    // Keys, function, colour, name and fader are set before a screen is linked, so what the link
    // brings can come only from the state the manager keeps.
    ASSERT_NO_FATAL_FAILURE(SetUpper(SOFT_FUNCTION_MUTE, RGB_LED_YELLOW));
    ASSERT_NO_FATAL_FAILURE(SetLower(SOFT_FUNCTION_PAFL, RGB_LED_BLUE));
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_INPUT_LEVEL, {INPUT_CHANNEL, 2}));
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        m.SetLCDChannelColour(LCD_BACKLIGHT_CYAN);
        m.SetChannelName("Kick");
    }));
    ASSERT_NO_FATAL_FAILURE(Value(0x8000, false));
    ASSERT_NO_FATAL_FAILURE(Link());

    // Once more to a second screen, to see what a new screen is brought.
    {
        cSyscallPollLocker lock;
        mSecondScreen = std::make_unique<cListener>(ScreenName(2).c_str(), P::SCREEN_PARAMETERS);
    }
    ASSERT_NO_FATAL_FAILURE(
        Do([this](cIPCtlrLCDScreenManager &m) { m.LinkToLCDScreen(mSecondScreen->GetName()); }));
    const std::vector<sReceived> synced = mSecondScreen->Take();
    // Ten parameters arrive in the order they are linked. The first screen gets nothing from this,
    // as its list of changes further down shows.
    EXPECT_EQ(Methods(synced), (std::vector<UWORD>{P::P_CHANNEL_COLOUR, P::P_MIX_SEND_COLOUR, P::P_NORTH_WIDGET,
                                                   P::P_MID_AREA_TEXT_1, P::P_MID_AREA_TEXT_2, P::P_EAST_WIDGET_TYPE,
                                                   P::P_EAST_FADER_VALUE, P::P_SOUTH_WIDGET, P::P_SOUTH_GAIN_VALUE,
                                                   P::P_SOUTH_PAN_VALUE}));
    // EXPECT_EQ does not stop the test, so this guard keeps the indexing in range when the count
    // is wrong.
    if (synced.size() == 10)
    {
        EXPECT_EQ(synced[0].mPayload, tBytes{LCD_BACKLIGHT_CYAN});
        EXPECT_EQ(synced[1].mPayload, tBytes{0});
        EXPECT_EQ(synced[2].mPayload, KeyPicture(LCD_BUTTON_IMAGE_YELLOW, 0, "Mute"));
        EXPECT_EQ(synced[3].mPayload, Text(""));
        EXPECT_EQ(synced[4].mPayload, Text("Kick"));
        EXPECT_EQ(synced[5].mPayload, tBytes{LCD_EAST_WIDGET_FADER_AND_METER});
        // 0x8000 is 0.0 dB, and its fader position 218 was kept although the value came without
        // its text.
        EXPECT_EQ(synced[6].mPayload, tBytes{218});
        EXPECT_EQ(synced[7].mPayload, SouthKeyPicture(LCD_BUTTON_IMAGE_BLUE, 0, "PAFL"));
        EXPECT_EQ(synced[8].mPayload, tBytes{0});
        EXPECT_EQ(synced[9].mPayload, tBytes{0});
    }

    // The last three are linked without a sync: they reach both screens
    // when they change.
    for (UWORD parameter : {P::P_NORTH_STATE, P::P_SOUTH_STATE, P::P_EAST_METER_VALUE})
    {
        cSyscallPollLocker lock;
        // Two entries, one for each linked screen.
        EXPECT_EQ(mManager->GetNumberOfInformListItems(parameter), 2) << parameter;
    }
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        m.UpperLEDStateChanged(RGB_LED_YELLOW);
        m.LowerLEDStateChanged(RGB_LED_BLUE);
        m.SetChannelMeter(-10240);
    }));
    for (cListener *screen : {mScreen.get(), mSecondScreen.get()})
    {
        const std::vector<sReceived> changes = screen->Take();
        EXPECT_EQ(Methods(changes),
                  (std::vector<UWORD>{P::P_NORTH_STATE, P::P_SOUTH_STATE, P::P_EAST_METER_VALUE}));
        // -10240 lies halfway between -20480 and 0: 10240 * 255 / 20480 = 127.5, sent as 127.
        EXPECT_EQ(PayloadsOf(changes, P::P_EAST_METER_VALUE), std::vector<tBytes>{{127}});
    }
}

TEST_F(cIPCtlrLCDScreenManagerTest, AKeyShowsItsPictureNorthInViewZeroAndOnlyAKeyPictureTakesLEDChanges)
{
    ASSERT_NO_FATAL_FAILURE(Link());
    ASSERT_NO_FATAL_FAILURE(SetUpper(SOFT_FUNCTION_MUTE, RGB_LED_RED));
    // First the empty text of no key, then the key.
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_NORTH_WIDGET),
              (std::vector<tBytes>{NorthText(""), KeyPicture(LCD_BUTTON_IMAGE_RED, 0, "Mute")}));

    // The second red repeats the state already shown and sends nothing, so three calls give two
    // messages.
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        m.UpperLEDStateChanged(RGB_LED_RED);
        m.UpperLEDStateChanged(RGB_LED_RED);
        m.UpperLEDStateChanged(RGB_LED_OFF);
    }));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_NORTH_STATE), (std::vector<tBytes>{{1}, {0}}));
    // Lit, the picture says so when the north is sent again.
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        m.UpperLEDStateChanged(RGB_LED_RED);
        m.SendNorthWidgetDataForCurrentView();
    }));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_NORTH_WIDGET),
              std::vector<tBytes>{KeyPicture(LCD_BUTTON_IMAGE_RED, 1, "Mute")});

    ASSERT_NO_FATAL_FAILURE(SetUpper(SOFT_FUNCTION_UNUSED));
    std::vector<sReceived> sent = mScreen->Take();
    // Two empty texts: one for the null control SetUpper announces first, one for the control
    // whose function is unused.
    EXPECT_EQ(PayloadsOf(sent, P::P_NORTH_WIDGET), (std::vector<tBytes>{NorthText(""), NorthText("")}));
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.UpperLEDStateChanged(RGB_LED_GREEN); }));
    EXPECT_TRUE(mScreen->Take().empty()) << "no key picture, no LED state";

    // The picture's colour need not be the LED's: a magenta key is drawn with the green picture,
    // and the magenta LED still counts as lit.
    ASSERT_NO_FATAL_FAILURE(SetLower(SOFT_FUNCTION_SEL, RGB_LED_MAGENTA));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_SOUTH_WIDGET),
              (std::vector<tBytes>{SouthText(""), SouthKeyPicture(LCD_BUTTON_IMAGE_GREEN, 0, "Sel")}));
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.LowerLEDStateChanged(RGB_LED_MAGENTA); }));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_SOUTH_STATE), std::vector<tBytes>{{1}});

    // View 1 has no key pictures: its south is the mix name, and LED
    // changes are not shown.
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        // Set while view 0 shows, the mix name sends nothing by itself. The change to view 1 then
        // sends it, cut to ten characters: "Monitor Mix 1" becomes "Monitor Mi".
        m.SetMixChannelName("Monitor Mix 1");
        m.CurrentViewChanged(LCD_VIEW_1);
        m.LowerLEDStateChanged(RGB_LED_OFF);
    }));
    sent = mScreen->Take();
    EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_WIDGET), std::vector<tBytes>{SouthText("Monitor Mi")});
    EXPECT_EQ(PayloadsOf(sent, P::P_NORTH_WIDGET), std::vector<tBytes>{NorthText("")});
    EXPECT_TRUE(PayloadsOf(sent, P::P_SOUTH_STATE).empty());
}

// One change of function and what it leaves behind: view 1's two texts, the east widget used by
// both views, and what reaches the screen.
struct sFunctionCase
{
    const char *mName;
    eIPCtlrContinuousControllerFunction mFunction;
    sChannelStripKey mKey;
    const char *mTypeName;
    // The key's number counts from 0 and the text from 1, so mono aux 3 reads "4".
    const char *mNumber;
    UBYTE mEast;
    // Also stands for the channel name in view 0, which is cleared together with the colour.
    bool mColourCleared;
    bool mNumberSent;
};

TEST_F(cIPCtlrLCDScreenManagerTest, AControllerFunctionNamesItsChannelInViewOneAndChoosesTheEast)
{
    // The mixer has mono auxes 0 to 3, so aux 7 is missing and loses name, number and colour. Pan
    // clears the number and the colour but leaves the "Aux" of the function before it.
    const sFunctionCase cases[] = {
        {"aux send level on aux 4", IPCTLR_CC_AUX_SEND_LEVEL, {MONO_AUX_CHANNEL, 3}, "Aux", "4", 3, false, true},
        {"DCA level", IPCTLR_CC_DCA_LEVEL, {DCA_CHANNEL, 3}, "", "4", 2, false, true},
        {"FX send level", IPCTLR_CC_FX_SEND_LEVEL, {MONO_FX_SEND_CHANNEL, 1}, "Fx", "2", 3, false, true},
        {"matrix send level", IPCTLR_CC_MATRIX_SEND_LEVEL, {MONO_MATRIX_CHANNEL, 0}, "Mtx", "1", 3, false, true},
        {"input level", IPCTLR_CC_INPUT_LEVEL, {INPUT_CHANNEL, 9}, "", "10", 3, false, true},
        {"pan keeps the type name", IPCTLR_CC_PAN, {INPUT_CHANNEL, 0}, "Aux", "", 0, true, true},
        {"a missing aux clears all", IPCTLR_CC_AUX_SEND_LEVEL, {MONO_AUX_CHANNEL, 7}, "", "", 0, true, true},
        // The source selector writes its own texts: the number stays.
        {"the source selector", IPCTLR_CC_SOURCE_SELECTOR_LEVEL, UNUSED_CHANNEL_KEY, "", "4", 3, false, false}};
    ASSERT_NO_FATAL_FAILURE(Link());
    for (const sFunctionCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // From the aux send, so that what is cleared shows.
        ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_AUX_SEND_LEVEL, {MONO_AUX_CHANNEL, 3}));
        ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
            m.SetChannelName("Vox");
            m.SetLCDChannelColour(LCD_BACKLIGHT_RED);
            m.CurrentViewChanged(LCD_VIEW_1);
        }));
        // Takes away what the set-up sent, so the list below holds the effect of the one function
        // change.
        mScreen->Take();
        ASSERT_NO_FATAL_FAILURE(Function(c.mFunction, c.mKey));
        const std::vector<sReceived> sent = mScreen->Take();
        // Sent once for every change, even in the first case, where the function and key are the
        // ones already set.
        EXPECT_EQ(PayloadsOf(sent, P::P_EAST_WIDGET_TYPE), std::vector<tBytes>{{c.mEast}});
        EXPECT_EQ(PayloadsOf(sent, P::P_CHANNEL_COLOUR),
                  c.mColourCleared ? std::vector<tBytes>{{0}} : std::vector<tBytes>{});
        EXPECT_STREQ(mManager->GetView(LCD_VIEW_1).GetMidAreaText1(), c.mTypeName);
        EXPECT_STREQ(mManager->GetView(LCD_VIEW_1).GetMidAreaText2(), c.mNumber);
        EXPECT_STREQ(mManager->GetView(LCD_VIEW_0).GetMidAreaText2(), c.mColourCleared ? "" : "Vox");
        EXPECT_EQ(mManager->GetView(LCD_VIEW_0).GetEastWidgetType(), c.mEast);
        // View 1 shows: what it now holds reached the screen.
        const std::vector<tBytes> numbers = PayloadsOf(sent, P::P_MID_AREA_TEXT_2);
        EXPECT_EQ(numbers.empty(), !c.mNumberSent);
        // The text may be sent more than once during a change; what counts is the last one, which
        // stays on the screen.
        if (!numbers.empty())
            EXPECT_EQ(numbers.back(), Text(c.mNumber));
        // Back to view 0, so the next case's set-up starts from the same view.
        ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.CurrentViewChanged(LCD_VIEW_0); }));
    }
}

struct sLevelCase
{
    UWORD mValue;
    const char *mText;
    UBYTE mFader;
};

TEST_F(cIPCtlrLCDScreenManagerTest, ALevelShowsItsDecibelsAndFaderAndFallsBackToTheView75TicksLater)
{
    // The text is (value - 0x8000) / 256 with one decimal, cut and not rounded at the top: 0xFFFF
    // gives 127.996 and shows 127.9. The fader fits 255 * (value - 0x4500) / 0x4500 held to 0 to
    // 255: 0x8000 gives 15104 * 255 / 17664 = 218.04, sent as 218. Value 0 is the special text
    // "-Inf ".
    const sLevelCase cases[] = {{0, "-Inf ", 0},         {0x8000, "  0.0", 218},      {0x8000 - 26, "  0.0", 217},
                                {0x8000 - 10, "  0.0", 217}, {0x8000 + 26, "  0.1", 218}, {0x8000 - 52, " -0.2", 217},
                                {0x8A00, " 10.0", 255},   {0x44FF, "-59.0", 0},       {0xFFFF, "127.9", 255}};
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_INPUT_LEVEL, {INPUT_CHANNEL, 0}));
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.SetChannelName("Kick"); }));
    ASSERT_NO_FATAL_FAILURE(Link());
    for (const sLevelCase &c : cases)
    {
        SCOPED_TRACE(c.mValue);
        ASSERT_NO_FATAL_FAILURE(Value(c.mValue));
        const std::vector<sReceived> sent = mScreen->Take();
        // The text comes before the fader. Nothing else may be sent for a level.
        EXPECT_EQ(Methods(sent), (std::vector<UWORD>{P::P_MID_AREA_TEXT_2, P::P_EAST_FADER_VALUE}));
        EXPECT_EQ(PayloadsOf(sent, P::P_MID_AREA_TEXT_2), std::vector<tBytes>{Text(c.mText)});
        EXPECT_EQ(PayloadsOf(sent, P::P_EAST_FADER_VALUE), std::vector<tBytes>{{c.mFader}});
    }
    // One tick short of the time and then exactly one more pins the fallback to its tick. The
    // three ticks after it show that the name is sent back once and not repeated.
    ASSERT_NO_FATAL_FAILURE(Ticks(cIPCtlrLCDScreenManager::REVERT_TICKS - 1));
    EXPECT_TRUE(mScreen->Take().empty());
    ASSERT_NO_FATAL_FAILURE(Ticks(1));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_MID_AREA_TEXT_2), std::vector<tBytes>{Text("Kick")});
    ASSERT_NO_FATAL_FAILURE(Ticks(3));
    EXPECT_TRUE(mScreen->Take().empty());

    // Without the text only the fader moves, and nothing falls back.
    ASSERT_NO_FATAL_FAILURE(Value(0x8A00, false));
    EXPECT_EQ(Methods(mScreen->Take()), std::vector<UWORD>{P::P_EAST_FADER_VALUE});
    // The source selector's level never shows a text.
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_SOURCE_SELECTOR_LEVEL, UNUSED_CHANNEL_KEY));
    mScreen->Take();
    ASSERT_NO_FATAL_FAILURE(Value(0x9000));
    EXPECT_EQ(Methods(mScreen->Take()), std::vector<UWORD>{P::P_EAST_FADER_VALUE});
    // 0x9000 lies above 0x8A00, where the fader is already full, so the position stays at 255.
    EXPECT_EQ(mManager->GetFaderValue(), 255);
}

struct sPanCase
{
    UWORD mValue;
    const char *mText;
    SBYTE mPan;
};

TEST_F(cIPCtlrLCDScreenManagerTest, APanShowsItsSideAndTheSliderWhichTheFirstChangeSwitchesToOnce)
{
    // 37 is the centre, and the text gives the distance from it. The slider is distance * 127 /
    // 37, cut towards zero: 1 gives 3.4, sent as 3, and -1 gives -3. At 200 the text still shows
    // the distance 163, while the slider is held at 127.
    const sPanCase cases[] = {{37, "     0", 0},   {0, "L   37", -127}, {74, "R   37", 127},
                              {38, "R    1", 3},   {36, "L    1", -3},   {200, "R   163", 127}};
    ASSERT_NO_FATAL_FAILURE(SetLower(SOFT_FUNCTION_MUTE, RGB_LED_RED));
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_PAN, {INPUT_CHANNEL, 0}));
    // Linked after the key and the function, so the screen starts out with the key picture in the
    // south and the first value has something to replace.
    ASSERT_NO_FATAL_FAILURE(Link());
    bool first = true;
    for (const sPanCase &c : cases)
    {
        SCOPED_TRACE(c.mValue);
        ASSERT_NO_FATAL_FAILURE(Value(c.mValue));
        const std::vector<sReceived> sent = mScreen->Take();
        EXPECT_EQ(PayloadsOf(sent, P::P_MID_AREA_TEXT_2), std::vector<tBytes>{Text(c.mText)});
        // The signed position travels as one byte, so -127 is sent as 0x81.
        EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_PAN_VALUE), std::vector<tBytes>{{UBYTE(c.mPan)}});
        // The slider widget replaces the key with the first value only; while it is shown, further
        // values send just the position and the text.
        EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_WIDGET),
                  first ? std::vector<tBytes>{{LCD_SOUTH_WIDGET_PAN}} : std::vector<tBytes>{});
        first = false;
    }
    // The view's key comes back 75 ticks after the last change.
    ASSERT_NO_FATAL_FAILURE(Ticks(cIPCtlrLCDScreenManager::REVERT_TICKS));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_SOUTH_WIDGET),
              std::vector<tBytes>{SouthKeyPicture(LCD_BUTTON_IMAGE_RED, 0, "Mute")});
    // Without the text: only the slider position.
    ASSERT_NO_FATAL_FAILURE(Value(0, false));
    EXPECT_EQ(Methods(mScreen->Take()), std::vector<UWORD>{P::P_SOUTH_PAN_VALUE});
}

TEST_F(cIPCtlrLCDScreenManagerTest, AGainMovesItsSliderWithinItsByteAndTheFirstChangeSwitchesTheSouthOnce)
{
    const struct
    {
        UWORD mValue;
        // 0x8500 to 0xBC00 maps to 0 to 255 and anything outside is held at the ends. 0xA080 is
        // halfway: 7040 * 255 / 14080 = 127.5, sent as 127.
        UBYTE mGain;
    } cases[] = {{0x8500, 0}, {0xBC00, 255}, {0xA080, 127}, {0x8000, 0}, {0xFFFF, 255}};
    // Gives the south a key picture, the thing that has to come back once the slider has had its
    // time.
    ASSERT_NO_FATAL_FAILURE(SetLower(SOFT_FUNCTION_PAFL, RGB_LED_GREEN));
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_GAIN, {INPUT_CHANNEL, 0}));
    ASSERT_NO_FATAL_FAILURE(Link());
    bool first = true;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mValue);
        ASSERT_NO_FATAL_FAILURE(Value(c.mValue));
        const std::vector<sReceived> sent = mScreen->Take();
        EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_GAIN_VALUE), std::vector<tBytes>{{c.mGain}});
        EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_WIDGET),
                  first ? std::vector<tBytes>{{LCD_SOUTH_WIDGET_GAIN}} : std::vector<tBytes>{});
        first = false;
    }
    ASSERT_NO_FATAL_FAILURE(Ticks(cIPCtlrLCDScreenManager::REVERT_TICKS - 1));
    EXPECT_TRUE(PayloadsOf(mScreen->Take(), P::P_SOUTH_WIDGET).empty());
    ASSERT_NO_FATAL_FAILURE(Ticks(1));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_SOUTH_WIDGET),
              std::vector<tBytes>{SouthKeyPicture(LCD_BUTTON_IMAGE_GREEN, 0, "PAFL")});
    // What is shown in the south is tracked apart from the view: it was the gain slider until the
    // fallback and is the button again now.
    EXPECT_EQ(mManager->GetShownSouthWidgetType(), LCD_SOUTH_WIDGET_BUTTON);
}

TEST_F(cIPCtlrLCDScreenManagerTest, TheShiftPanShowsWhileThePushSwitchIsPressedAndTheViewComesBackOnRelease)
{
    ASSERT_NO_FATAL_FAILURE(SetLower(SOFT_FUNCTION_MUTE, RGB_LED_RED));
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_INPUT_LEVEL, {INPUT_CHANNEL, 0}));
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_AUX_SEND_PAN, {INPUT_CHANNEL, 0}, true));
    ASSERT_NO_FATAL_FAILURE(Link());
    // The shift value arrives before the push switch is pressed. It must be kept, since the press
    // below sends it as slider position 127.
    ASSERT_NO_FATAL_FAILURE(Value(74, false, true));
    mScreen->Take();
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.RotarySwitchStateChanged(true); }));
    std::vector<sReceived> sent = mScreen->Take();
    // The widget goes first, then its position, with no new value needed from the controller.
    EXPECT_EQ(Methods(sent), (std::vector<UWORD>{P::P_SOUTH_WIDGET, P::P_SOUTH_PAN_VALUE}));
    EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_WIDGET), std::vector<tBytes>{{LCD_SOUTH_WIDGET_PAN}});
    EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_PAN_VALUE), std::vector<tBytes>{{127}});
    // The release brings the view's south back at once, without waiting for the fallback ticks.
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.RotarySwitchStateChanged(false); }));
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_SOUTH_WIDGET),
              std::vector<tBytes>{SouthKeyPicture(LCD_BUTTON_IMAGE_RED, 0, "Mute")});

    // The main controller's level is not the shift's: no slider on press.
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_INPUT_LEVEL, {INPUT_CHANNEL, 0}, true));
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.RotarySwitchStateChanged(true); }));
    // The list covers the change of the shift function as well as the press, and neither may send
    // anything.
    EXPECT_TRUE(mScreen->Take().empty());
}

TEST_F(cIPCtlrLCDScreenManagerTest, MeterLevelsFillTheirByteAndAShortMeterMessageIsIgnored)
{
    // -20480 to 0 fills 0 to 255. Levels above 0 stay at 255 and levels below -20480 at 0, out to
    // both ends of the 16-bit range.
    const struct
    {
        SWORD mLevel;
        UBYTE mMeter;
    } cases[] = {{-20481, 0}, {-20480, 0}, {-10240, 127}, {0, 255}, {2560, 255}, {32767, 255}, {-32768, 0}};
    ASSERT_NO_FATAL_FAILURE(Link());
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mLevel);
        // Each level goes in twice, by direct call and as a message with the high byte first, so
        // two equal payloads are expected. A repeated level is therefore sent again, unlike a
        // repeated LED state.
        ASSERT_NO_FATAL_FAILURE(Do([&](cIPCtlrLCDScreenManager &m) { m.SetChannelMeter(c.mLevel); }));
        ASSERT_NO_FATAL_FAILURE(Post(P::P_IN_METER_LEVEL, {UBYTE(UWORD(c.mLevel) >> 8), UBYTE(c.mLevel)}));
        EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_EAST_METER_VALUE), (std::vector<tBytes>{{c.mMeter}, {c.mMeter}}));
    }
    // A level needs two bytes. With fewer, nothing reaches the screen, not even a zero level.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(), {{"one byte", P::P_IN_METER_LEVEL, {0x40}}, {"none", P::P_IN_METER_LEVEL, {}}},
        [this] { EXPECT_TRUE(mScreen->Take().empty()); }));
}

TEST_F(cIPCtlrLCDScreenManagerTest, TheChannelNameIsReadWithinItsPayloadAndCutAndTheColourIsPassedOn)
{
    ASSERT_NO_FATAL_FAILURE(Link());
    // The name ends at its zero, at the payload's end or after nine characters, whichever comes
    // first: "Overheads Left" leaves "Overheads". An empty payload gives an empty name, which is
    // still sent.
    const struct
    {
        const char *mName;
        tBytes mPayload;
        const char *mShown;
    } cases[] = {{"terminated", Text("Snare"), "Snare"},
                 {"long", Text("Overheads Left"), "Overheads"},
                 {"unterminated", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "ABCDEFGHI"},
                 {"short unterminated", {'T', 'o', 'm'}, "Tom"},
                 {"empty payload", {}, ""}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_NO_FATAL_FAILURE(Post(P::P_IN_CHANNEL_NAME, c.mPayload));
        const std::string shown = c.mShown;
        EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_MID_AREA_TEXT_2), std::vector<tBytes>{Text(shown)});
        EXPECT_STREQ(mManager->GetView(LCD_VIEW_0).GetMidAreaText2(), shown.c_str());
    }
    ASSERT_NO_FATAL_FAILURE(Post(P::P_IN_CHANNEL_COLOUR, {LCD_BACKLIGHT_MAGENTA}));
    ASSERT_NO_FATAL_FAILURE(Post(P::P_IN_IGNORED, {1, 2, 3}));
    // A single colour message: the ignored parameter posted after it adds nothing.
    EXPECT_EQ(PayloadsOf(mScreen->Take(), P::P_CHANNEL_COLOUR), std::vector<tBytes>{{LCD_BACKLIGHT_MAGENTA}});
    EXPECT_EQ(mManager->GetChannelColour(), LCD_BACKLIGHT_MAGENTA);

    // In view 1 the name is kept for view 0 and not shown.
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.CurrentViewChanged(LCD_VIEW_1); }));
    mScreen->Take();
    ASSERT_NO_FATAL_FAILURE(Post(P::P_IN_CHANNEL_NAME, Text("Bass")));
    EXPECT_TRUE(mScreen->Take().empty());
    EXPECT_STREQ(mManager->GetView(LCD_VIEW_0).GetMidAreaText2(), "Bass");
}

TEST_F(cIPCtlrLCDScreenManagerTest, ViewsChangeUnlessTheSourceSelectorOwnsTheScreenAndABadViewIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(SetUpper(SOFT_FUNCTION_MUTE));
    ASSERT_NO_FATAL_FAILURE(Link());
    {
        cTraceCollector traces;
        // The views are 0 and 1. Number 2 is traced, and the current view and the screen stay as
        // they were.
        ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.CurrentViewChanged(2); }));
        EXPECT_EQ(traces.Count("View type 2 is not valid"), 1);
    }
    EXPECT_EQ(mManager->GetCurrentView(), LCD_VIEW_0);
    EXPECT_TRUE(mScreen->Take().empty());

    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, UNUSED_CHANNEL_KEY));
    mScreen->Take();
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.CurrentViewChanged(LCD_VIEW_1); }));
    // The change is remembered although the source selector keeps the screen, so the view is right
    // once another function takes over.
    EXPECT_EQ(mManager->GetCurrentView(), LCD_VIEW_1);
    EXPECT_TRUE(mScreen->Take().empty());

    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_AUX_SEND_LEVEL, {MONO_AUX_CHANNEL, 3}));
    mScreen->Take();
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) { m.CurrentViewChanged(LCD_VIEW_0); }));
    // A view change resends the colour, the texts and the widgets, but no fader, gain or pan
    // values.
    EXPECT_EQ(Methods(mScreen->Take()),
              (std::vector<UWORD>{P::P_CHANNEL_COLOUR, P::P_MID_AREA_TEXT_1, P::P_MID_AREA_TEXT_2, P::P_NORTH_WIDGET,
                                  P::P_SOUTH_WIDGET, P::P_EAST_WIDGET_TYPE}));

    // A function above 12 in a value change is traced, nothing sent.
    cTraceCollector traces;
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_SCENE_SELECT, UNUSED_CHANNEL_KEY));
    // Drops what the function change itself sent, so the empty list below speaks for the value
    // alone.
    mScreen->Take();
    ASSERT_NO_FATAL_FAILURE(Value(0x8000));
    EXPECT_EQ(traces.Count("Invalid CC function type"), 1);
    EXPECT_TRUE(mScreen->Take().empty());
}

TEST_F(cIPCtlrLCDScreenManagerTest, ANewScreenLinkedInViewOneGetsViewOnesTextsAndAnEmptyNorth)
{
    ASSERT_NO_FATAL_FAILURE(SetUpper(SOFT_FUNCTION_MUTE));
    ASSERT_NO_FATAL_FAILURE(Function(IPCTLR_CC_AUX_SEND_LEVEL, {MONO_AUX_CHANNEL, 3}));
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        m.SetChannelName("Kick");
        m.SetMixChannelName("Wedge 4");
        m.CurrentViewChanged(LCD_VIEW_1);
    }));
    // Not the fixture's Link(), which would throw away the very messages this test looks at.
    ASSERT_NO_FATAL_FAILURE(Do([this](cIPCtlrLCDScreenManager &m) { m.LinkToLCDScreen(mScreen->GetName()); }));
    const std::vector<sReceived> synced = mScreen->Take();
    // The mute key is set, but view 1 has no key pictures, so its north is an empty text.
    EXPECT_EQ(PayloadsOf(synced, P::P_NORTH_WIDGET), std::vector<tBytes>{NorthText("")});
    EXPECT_EQ(PayloadsOf(synced, P::P_MID_AREA_TEXT_1), std::vector<tBytes>{Text("Aux")});
    // The aux number takes the place of the channel name "Kick", which belongs to view 0.
    EXPECT_EQ(PayloadsOf(synced, P::P_MID_AREA_TEXT_2), std::vector<tBytes>{Text("4")});
    EXPECT_EQ(PayloadsOf(synced, P::P_SOUTH_WIDGET), std::vector<tBytes>{SouthText("Wedge 4")});
    EXPECT_EQ(PayloadsOf(synced, P::P_EAST_WIDGET_TYPE), std::vector<tBytes>{{LCD_EAST_WIDGET_FADER_AND_METER}});
}

TEST_F(cIPCtlrLCDScreenManagerTest, SendOnlyAreasGoWholeAndUnknownWidgetTypesAreTracedAndNotSent)
{
    ASSERT_NO_FATAL_FAILURE(Link());
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        // These three calls go straight to the screen. Their texts are longer than the nine and
        // ten characters allowed for channel and mix names, and they arrive uncut.
        m.SetNorthWidget(LCD_NORTH_WIDGET_BUTTON, "Scene Select", LCD_BUTTON_IMAGE_BLUE, 1);
        m.SetSouthWidget(LCD_SOUTH_WIDGET_TEXT, TEXT_HALIGN_RIGHT, "Source 12 Long");
        m.SetMidAreaText1("Source Selector");
    }));
    const std::vector<sReceived> sent = mScreen->Take();
    EXPECT_EQ(PayloadsOf(sent, P::P_NORTH_WIDGET), std::vector<tBytes>{KeyPicture(4, 1, "Scene Select")});
    // The 2 after the type is the right alignment.
    EXPECT_EQ(PayloadsOf(sent, P::P_SOUTH_WIDGET), std::vector<tBytes>{Join({0, 2}, Text("Source 12 Long"))});
    EXPECT_EQ(PayloadsOf(sent, P::P_MID_AREA_TEXT_1), std::vector<tBytes>{Text("Source Selector")});
    // View 0 keeps its own text, so its next sending replaces the one sent here.
    EXPECT_STREQ(mManager->GetView(LCD_VIEW_0).GetMidAreaText1(), "");

    cTraceCollector traces;
    ASSERT_NO_FATAL_FAILURE(Do([](cIPCtlrLCDScreenManager &m) {
        // Values just outside the widget types: each gives one trace and no message, so the screen
        // keeps what it shows.
        m.SetNorthWidget(eLCDNorthWidgetType(2), "x");
        m.SetSouthWidget(eLCDSouthWidgetType(4));
    }));
    EXPECT_EQ(traces.Count("Unknown LCD North Widget Type"), 1);
    EXPECT_EQ(traces.Count("Unknown LCD South Widget Type"), 1);
    EXPECT_TRUE(mScreen->Take().empty());
}
