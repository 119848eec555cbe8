// A strip control and the physical strips (listeners) that show it, over a
// running core: a move on one strip reaches the rack once and the other
// strips only, rack values reach every strip, meters, peaks, timed texts,
// names, and the connection bookkeeping. The strips publish through a small
// bank net object whose parameters a panel probe listens to.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripUnusedChannel.h"

#include <cmath>
#include <cstring>
#include <map>

namespace ChannelListenerTest
{
// Links are requested by net object name, so these names have to differ from one another and from
// those of any strip a test adds.
constexpr const char *BANK = "Listener Test Bank";
constexpr const char *PANEL = "Listener Test Panel";
constexpr const char *RACK = "Listener Test Rack";
constexpr const char *STRIP = "Listener Test Strip";
// Used for both the bank and the panel, so a link can join equal parameter numbers on the two
// sides and the number the panel receives tells which strip value was published.
constexpr UWORD BANK_PARAMETERS = 1509;

// Publishes what the listeners show, as a bank switcher does.
class cTestBank : public cNetObject, public cChannelListenerOutput
{
public:
    cTestBank() : cNetObject(BANK, BANK_PARAMETERS) {}
    ~cTestBank() override
    {
        // TearDown already holds this lock when it resets the bank, so the lock nests here.
        // Unregistering comes first, while the positions and ranges below still exist.
        cSyscallPollLocker lock;
        Unregister();
    }
    // One inform message is reused for every value: the payload is copied into it and published
    // under the given parameter number, and the next call overwrites it.
    void PublishStripValue(UWORD parameter, const UBYTE *payload, UWORD length) override
    {
        mInformMessage.SetLength(length);
        std::memcpy(mInformMessage.GetDataBuffer(), payload, length);
        Publish(parameter, mInformMessage);
    }
    // The bank reports a position for a strip at all times, starting at 0. The strip number
    // indexes the array directly and must be below 36.
    bool GetFaderPosition(UBYTE strip, UWORD &position) const override
    {
        position = mPositions[strip];
        return true;
    }
    // The result tells the caller whether the position is new. With 196 stored, a second 196
    // returns false and changes nothing, which is what lets a repeated level go unpublished.
    bool StoreFaderPosition(UBYTE strip, UWORD position) override
    {
        if (mPositions[strip] == position)
            return false;
        mPositions[strip] = position;
        return true;
    }
    // Keeps the last range for each pair of rotary id and strip. A missing key therefore means
    // that no range was ever given, and the tests rely on that by calling count before they read
    // an entry.
    void UpdateCustomRotaryRange(UBYTE id, UBYTE strip, UWORD lower, UWORD upper, bool level) override
    {
        mRanges[{id, strip}] = {lower, upper, level};
    }
    struct sRange
    {
        UWORD mLower, mUpper;
        bool mLevel;
    };
    UWORD mPositions[36] = {};
    std::map<std::pair<UBYTE, UBYTE>, sRange> mRanges;
};

// Keyed by the LED number given to the listener, which the fixture sets to 10 and up, and not by
// the bank strip number.
class cRecordingLEDs : public cStripLEDs
{
public:
    void SetLCDBacklight(UBYTE strip, UBYTE colour) override { mBacklight[strip] = colour; }
    void SetPeakLED(UBYTE strip, bool on) override
    {
        mPeak[strip] = on;
        // Counts writes that repeat the present state too, which the map alone could not show.
        ++mPeakWrites;
    }
    std::map<UBYTE, UBYTE> mBacklight;
    std::map<UBYTE, bool> mPeak;
    int mPeakWrites = 0;
};

// A strip type built on the base, as the real ones are.
class cTestStrip : public cChannelStripControl
{
public:
    // The name can be chosen because a test with several strips alive at once needs a different
    // one for each net object.
    explicit cTestStrip(sStripConfig config, const char *name = STRIP)
        : cChannelStripControl(name, STRIP_PARAMETERS, config)
    {
    }
};

class cChannelListenerTest : public testing::Test
{
protected:
    // The bank is built before the listeners, which take a pointer to it. Nothing is connected or
    // linked yet; each test does that in the order it needs.
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mBank.reset(new cTestBank);
        mPanel.reset(new cListener(PANEL, BANK_PARAMETERS));
        mRack.reset(new cListener(RACK, 0x40));
        // The channel number counts from 0, so this is the strip whose number is displayed as 5.
        mStrip.reset(new cTestStrip(sStripConfig{INPUT_CHANNEL, 4}));
        // The strip gets pointers to the fixture's own settings and mixer configuration. A test
        // can change a field afterwards and the strip sees it, though some changes need a call
        // such as ViewChanged or NewRotaryMode before the listeners show them.
        mStrip->SetSurfaceSettings(&mSettings);
        mStrip->SetMixerConfiguration(&mMixer);
        // Listener 0 is bank strip 0 with LED number 10, listener 1 is bank strip 1 with LED
        // number 11. The differing numbers reveal a mix-up between the two.
        for (UBYTE s = 0; s < 2; ++s)
            mListeners[s].reset(new cChannelListener(mBank.get(), s, UBYTE(10 + s), nullptr, s, &mLEDs));
    }
    // Teardown runs against the order of construction: the listeners go while their control and
    // their bank are still alive, and the bank goes last. The whole sequence runs under one lock.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        for (auto &listener : mListeners)
            listener.reset();
        mStrip.reset();
        mRack.reset();
        mPanel.reset();
        mBank.reset();
    }
    // Links one kind of value for both strips. Strip values of a kind have consecutive numbers, so
    // base is strip 0 and base + 1 is strip 1, on the bank and on the panel alike.
    void LinkPanel(UWORD base)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD s = 0; s < 2; ++s)
                RequestParameterLink(BANK, UWORD(base + s), PANEL, UWORD(base + s), false, false);
        }
        // The lock has ended with the inner block before the core is settled. A failing assertion
        // here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Lets the rack receive what the strip control publishes under this parameter. The opposite
    // direction needs no link, because FromRack posts straight to the strip's handle.
    void LinkRack(UWORD parameter)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(STRIP, parameter, RACK, parameter, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The order counts: it puts listener 0 before listener 1 in the control's list, which the
    // reconnection test takes as its starting point.
    void ConnectBoth()
    {
        cSyscallPollLocker lock;
        mStrip->Connect(mListeners[0].get());
        mStrip->Connect(mListeners[1].get());
    }
    // Posts to the strip with the rack's handle as the sender, so the message arrives as a rack
    // value. Words go high byte first: {0x80, 0x00} is 0x8000. Callers look at the results right
    // after this, without settling the core themselves.
    void FromRack(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mStrip->GetHandle(), method, payload, mRack->GetHandle()));
    }
    // Runs the callable at once on the calling thread, with the poll lock held. An ASSERT inside
    // such a lambda returns from the lambda only, and the test continues after it.
    template <typename F> void OnDispatch(F &&f)
    {
        cSyscallPollLocker lock;
        f();
    }

    // Declared first, so the core is constructed before the net objects and destroyed after them.
    cCoreRunner mCore;
    sStripSurfaceSettings mSettings;
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    cRecordingLEDs mLEDs;
    std::unique_ptr<cTestBank> mBank;
    std::unique_ptr<cListener> mPanel;
    std::unique_ptr<cListener> mRack;
    tNetObjectPtr<cTestStrip> mStrip;
    std::unique_ptr<cChannelListener> mListeners[2];
};

TEST_F(cChannelListenerTest, AFaderMoveGoesToTheRackOnceAndMovesOnlyTheOtherStrip)
{
    // Connecting before linking keeps whatever the strips show on connecting out of the panel's
    // counts.
    ConnectBoth();
    LinkPanel(cChannelListener::P_FADER);
    LinkRack(cChannelStripControl::P_MAIN_GAIN);
    OnDispatch([&] { mListeners[0]->SurfaceFader(0x8000); });
    ASSERT_TRUE(cCoreRunner::Settle());

    const auto toRack = mRack->ReceivedWithMethod(cChannelStripControl::P_MAIN_GAIN);
    ASSERT_EQ(toRack.size(), 1u);
    EXPECT_EQ(toRack[0].Word(0), 0x8000);
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cChannelListener::P_FADER).empty()) << "the moving strip is not echoed";
    // The panel number is the base plus the strip, so this is strip 1, the one that was not
    // touched. It gets a fader position, while the rack gets the level word itself.
    const auto other = mPanel->ReceivedWithMethod(cChannelListener::P_FADER + 1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].Word(0), 196) << "0 dB is fader position 196";
}

TEST_F(cChannelListenerTest, ARackLevelMovesEveryStripAndARepeatIsNotPublishedAgain)
{
    ConnectBoth();
    LinkPanel(cChannelListener::P_FADER);
    FromRack(cChannelStripControl::P_MAIN_GAIN, {0x80, 0x00});
    // The same level gives the same fader position, 196, so the second message must leave both
    // counts at one.
    FromRack(cChannelStripControl::P_MAIN_GAIN, {0x80, 0x00});
    EXPECT_EQ(mPanel->ReceivedWithMethod(cChannelListener::P_FADER).size(), 1u);
    EXPECT_EQ(mPanel->ReceivedWithMethod(cChannelListener::P_FADER + 1).size(), 1u);
    // A word above the law's top stays on the law's last position.
    FromRack(cChannelStripControl::P_MAIN_GAIN, {0xFF, 0xFF});
    const auto top = mPanel->ReceivedWithMethod(cChannelListener::P_FADER);
    // The first entry is the position for 0x8000 and the second the one for 0xFFFF, hence the
    // index 1 below.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[1].Word(0), FADER_LOOKUP.GetLastIndex());
}

TEST_F(cChannelListenerTest, ReconnectingMovesAListenerToTheEndAndASecondControlTakesItOver)
{
    ConnectBoth();
    OnDispatch([&] {
        // Connecting a listener that is already in the list takes it out and appends it again. The
        // list goes from 0, 1 to 1, 0 and does not grow to three.
        mStrip->Connect(mListeners[0].get());
        ASSERT_EQ(mStrip->GetListeners().size(), 2u);
        EXPECT_EQ(mStrip->GetListeners()[0], mListeners[1].get());
        EXPECT_EQ(mStrip->GetListeners()[1], mListeners[0].get());
    });
    // Lives outside the lambdas because the control has to survive from one dispatch block to the
    // next, until it is reset explicitly.
    tNetObjectPtr<cStripUnusedChannel> unused;
    OnDispatch([&] {
        unused.reset(new cStripUnusedChannel);
        unused->Connect(mListeners[0].get());
        // A listener belongs to one control at a time, so connecting it to the second one also
        // takes it out of the first one's list.
        EXPECT_EQ(mStrip->GetListeners().size(), 1u);
        EXPECT_EQ(mListeners[0]->GetConnectedControl(), unused.get());
        // The unused strip blanks the text and ignores the keys.
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "");
        mListeners[0]->SurfaceMute(true);
        EXPECT_FALSE(unused->GetMute());
    });
    OnDispatch([&] { unused.reset(); });
    // A control that is destroyed must clear the pointer its listeners hold to it; otherwise the
    // next key press on the strip would go to a deleted object.
    OnDispatch([&] { EXPECT_EQ(mListeners[0]->GetConnectedControl(), nullptr); });
}

// A strip that shows no channel has nothing to mute or listen to: a pressed
// mute or PAFL key is put out again on that strip.
TEST_F(cChannelListenerTest, MuteAndPAFLPressedOnAStripWithNoChannelGoDarkAgain)
{
    // The links come before the connection here, so the panel also receives the initial values. It
    // is cleared afterwards, which leaves only the answers to the key presses to be counted.
    LinkPanel(cChannelListener::P_MUTE);
    LinkPanel(cChannelListener::P_PAFL);
    tNetObjectPtr<cStripUnusedChannel> unused;
    OnDispatch([&] {
        unused.reset(new cStripUnusedChannel);
        unused->Connect(mListeners[0].get());
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    mPanel->Clear(); // what the strip shows on connecting
    OnDispatch([&] {
        // On a strip with a channel the pressing strip gets no echo. Here it must get one, a
        // single 0, since the key would otherwise stay lit with nothing behind it.
        mListeners[0]->SurfaceMute(true);
        mListeners[0]->SurfacePAFL(true);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto mute = mPanel->ReceivedWithMethod(cChannelListener::P_MUTE);
    ASSERT_EQ(mute.size(), 1u);
    EXPECT_EQ(mute[0].mPayload, (std::vector<UBYTE>{0}));
    const auto pafl = mPanel->ReceivedWithMethod(cChannelListener::P_PAFL);
    ASSERT_EQ(pafl.size(), 1u);
    EXPECT_EQ(pafl[0].mPayload, (std::vector<UBYTE>{0}));
    // Listener 1 was never connected to the unused strip, so its mute key must stay untouched.
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cChannelListener::P_MUTE + 1).empty());
    OnDispatch([&] {
        EXPECT_FALSE(unused->GetMute());
        unused.reset();
    });
}

TEST_F(cChannelListenerTest, MuteAndPAFLFromOneStripReachTheRackAndTheOtherStrip)
{
    ConnectBoth();
    LinkPanel(cChannelListener::P_MUTE);
    LinkPanel(cChannelListener::P_PAFL);
    LinkRack(cChannelStripControl::P_MAIN_MUTE);
    LinkRack(cChannelStripControl::P_PAFL);
    OnDispatch([&] {
        // The keys are pressed on strip 1, so the roles are reversed from the fader test: the base
        // parameter is the other strip, and base + 1 is the strip that moved and gets no echo.
        mListeners[1]->SurfaceMute(true);
        mListeners[1]->SurfacePAFL(true);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRack->ReceivedWithMethod(cChannelStripControl::P_MAIN_MUTE).size(), 1u);
    EXPECT_EQ(mRack->ReceivedWithMethod(cChannelStripControl::P_PAFL).size(), 1u);
    EXPECT_EQ(mPanel->ReceivedWithMethod(cChannelListener::P_MUTE).size(), 1u);
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cChannelListener::P_MUTE + 1).empty());
    EXPECT_EQ(mPanel->ReceivedWithMethod(cChannelListener::P_PAFL).size(), 1u);
}

TEST_F(cChannelListenerTest, AStereoStripShowsNothingOnTheLeftLegAndTheLargerWordsOnTheRight)
{
    // Set before the meters arrive, because it decides whether the left leg is shown by itself or
    // held until the right leg comes.
    OnDispatch([&] { mStrip->SetStereo(true); });
    ConnectBoth();
    LinkPanel(cChannelListener::P_METER);
    // The left words 0x1000 and 0xF000 are held back. With the right words 0x0800 and 0x2000 the
    // two are compared place by place as signed numbers, where 0xF000 is -4096, and the result is
    // 0x1000 and 0x2000.
    FromRack(cChannelStripControl::P_METER_LEFT, {0x10, 0x00, 0xF0, 0x00});
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cChannelListener::P_METER).empty());
    FromRack(cChannelStripControl::P_METER_RIGHT, {0x08, 0x00, 0x20, 0x00});
    const auto shown = mPanel->ReceivedWithMethod(cChannelListener::P_METER);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Word(0), 0x1000);
    // Word takes a byte offset, so 2 is the second word of the payload.
    EXPECT_EQ(shown[0].Word(2), 0x2000) << "0xF000 is negative: the right word is larger";
}

TEST_F(cChannelListenerTest, PeakingIsPublishedOnChangeAndTheLEDWrittenEveryTime)
{
    ConnectBoth();
    LinkPanel(cChannelListener::P_PEAKING);
    // Taken after connecting, so that LED writes made by the connection itself do not count
    // towards the six.
    const int before = mLEDs.mPeakWrites;
    FromRack(cChannelStripControl::P_PEAK_LEFT, {1});
    FromRack(cChannelStripControl::P_PEAK_RIGHT, {1});
    // The right leg is still peaking, so the combined state stays on. It changed only once, with
    // the first message, and that gives one publication per strip for three messages.
    FromRack(cChannelStripControl::P_PEAK_LEFT, {0});
    EXPECT_EQ(mPanel->ReceivedWithMethod(cChannelListener::P_PEAKING).size(), 1u);
    EXPECT_EQ(mLEDs.mPeakWrites - before, 6) << "three messages, two strips";
    EXPECT_TRUE(mLEDs.mPeak[10]);
}

TEST_F(cChannelListenerTest, ATemporaryTextFallsBackAfter25TicksAndSetTextCancelsIt)
{
    ConnectBoth();
    FromRack(cChannelStripControl::P_NAME, {'K', 'i', 'c', 'k', 0});
    OnDispatch([&] {
        // One strip gets a text to fall back to and the other a null pointer, which stands for the
        // control's main text, here the name sent above.
        mListeners[0]->SetTextWithTimeout("0.0", "Back");
        mListeners[1]->SetTextWithTimeout("0.0", nullptr);
    });
    // Stops one tick short of the timeout, so that the next block can see the text still there
    // before tick 25 and gone after it.
    for (int tick = 0; tick < 24; ++tick)
        OnDispatch([&] {
            mListeners[0]->ActionTick();
            mListeners[1]->ActionTick();
        });
    OnDispatch([&] {
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "0.0");
        mListeners[0]->ActionTick();
        mListeners[1]->ActionTick();
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "Back");
        EXPECT_EQ(mListeners[1]->GetDisplayText(), "Kick") << "no restore text: the main text";
        mListeners[0]->SetTextWithTimeout("1.0", "Back");
        mListeners[0]->SetText("Fixed");
        // Thirty ticks run past the 25 of the cancelled text. If SetText had left the countdown
        // going, "Back" would have replaced "Fixed" by now.
        for (int tick = 0; tick < 30; ++tick)
            mListeners[0]->ActionTick();
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "Fixed");
    });
}

TEST_F(cChannelListenerTest, TheMainTextFollowsTheTextDisplayMode)
{
    ConnectBoth();
    // Ten letters with no closing zero: the name has to be bounded by the payload length and then
    // cut to its first eight.
    FromRack(cChannelStripControl::P_NAME, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'});
    OnDispatch([&] {
        EXPECT_STREQ(mStrip->GetChannelName(), "ABCDEFGH") << "cut to eight";
        mSettings.mTextDisplayMode = 3;
        mStrip->ViewChanged();
        // Mode 3 shows the channel number counted from 1, so number 4 reads "5".
        EXPECT_EQ(mListeners[1]->GetDisplayText(), "5");
        mSettings.mTextDisplayMode = 1;
        // Only bank strip 0 gets position 196, 0 dB, yet the text is read on strip 1, whose own
        // position is still 0. The control makes one main text from strip 0's position and gives
        // it to both strips.
        mBank->mPositions[0] = 196;
        mStrip->ViewChanged();
        EXPECT_EQ(mListeners[1]->GetDisplayText(), "  0.0");
    });
}

TEST_F(cChannelListenerTest, ShortAndUnknownMessagesChangeNothing)
{
    ConnectBoth();
    // Each payload is one byte short of what its message needs: two for a level, four for a pair
    // of meter words, one for a mute or a name. The wrapper ends the test if the helper fails
    // fatally.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mStrip->GetHandle(), {{"short level", cChannelStripControl::P_MAIN_GAIN, {0x80}},
                              {"short meter", cChannelStripControl::P_METER_LEFT, {0, 0, 0}},
                              {"empty mute", cChannelStripControl::P_MAIN_MUTE, {}},
                              {"empty name", cChannelStripControl::P_NAME, {}}}));
    OnDispatch([&] {
        // Gain and mute must still have their starting values, so no part of a short payload was
        // taken over.
        EXPECT_EQ(mStrip->GetMainGain(), 0);
        EXPECT_FALSE(mStrip->GetMute());
    });
}

TEST_F(cChannelListenerTest, ChannelLevelCustomRotariesFollowEachOtherAndSetTheLevelOnce)
{
    // The modes are set before connecting, because it is the connection that gives the bank the
    // ranges checked below.
    mSettings.mCustomRotaries[0].mMode = sStripSurfaceSettings::MODE_CHANNEL_LEVEL;
    mSettings.mCustomRotaries[2].mMode = sStripSurfaceSettings::MODE_CHANNEL_LEVEL;
    ConnectBoth();
    LinkRack(cChannelStripControl::P_MAIN_GAIN);
    // A custom rotary's parameter is the base, plus the rotary number times the strip block, plus
    // the strip. This links rotary 2 on both strips.
    LinkPanel(cChannelListener::P_CUSTOM_ROTARY + 2 * cChannelListener::STRIP_BLOCK);
    OnDispatch([&] {
        const std::pair<UBYTE, UBYTE> first(0, 0);
        ASSERT_EQ(mBank->mRanges.count(first), 1u);
        EXPECT_EQ(mBank->mRanges[first].mLower, 0x5800);
        EXPECT_EQ(mBank->mRanges[first].mUpper, 0x8A00);
        EXPECT_TRUE(mBank->mRanges[first].mLevel);
        // One turn of rotary 0 on strip 0 sets the channel level. The rack must hear it once,
        // although rotary 2 on the same strip and both rotaries on strip 1 show the same level and
        // have to follow.
        mListeners[0]->SurfaceCustomRotaryValue(0, 0x7000);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRack->ReceivedWithMethod(cChannelStripControl::P_MAIN_GAIN).size(), 1u);
    EXPECT_EQ(mPanel->ReceivedWithMethod(cChannelListener::P_CUSTOM_ROTARY + 2 * cChannelListener::STRIP_BLOCK).size(),
              1u);
    OnDispatch([&] { EXPECT_EQ(mListeners[1]->GetCustomRotaryValue(2), 0x7000); });
}

TEST_F(cChannelListenerTest, InMainMixModeThreeTheOnKeyOfTheMonoMainTogglesTheMonoAssign)
{
    mMixer.mMainMixMode = eMainMixMode(3);
    ConnectBoth();
    LinkRack(cChannelStripControl::P_MAIN_ASSIGN);
    LinkRack(cChannelStripControl::P_MAIN_MONO_ASSIGN);
    OnDispatch([&] {
        // Main number 2 is the third main, which in mode 3 is the mono main.
        mStrip->SelectMixChannel(MAIN_CHANNEL, 2, 0);
        mListeners[0]->ToggleOn();
        // The control is told which strip the key press came from. The assign goes to the rack as
        // the mono assign alone, and the icon on the other strip has to follow.
        mStrip->ToggleMainOn(mListeners[0].get());
        EXPECT_TRUE(mStrip->GetMainMonoAssign());
        EXPECT_TRUE(mListeners[1]->GetMixAssignIconShowing());
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRack->ReceivedWithMethod(cChannelStripControl::P_MAIN_MONO_ASSIGN).size(), 1u);
    EXPECT_TRUE(mRack->ReceivedWithMethod(cChannelStripControl::P_MAIN_ASSIGN).empty());
}

// Selecting a main lights the mix key of every main strip; only in mode 3
// (mains 1 and 2 the stereo main, main 3 the mono main) is the stereo main
// apart from the mono one. No other strip lights.
TEST_F(cChannelListenerTest, SelectingAMainLightsTheMixKeyOfEveryMainStripOfIt)
{
    constexpr int MAINS = 3;
    const char *const names[MAINS] = {"Listener Test Main 1", "Listener Test Main 2", "Listener Test Main 3"};
    // Declared before the listeners, so that the strips outlive them if an assertion ends the test
    // early.
    std::vector<tNetObjectPtr<cTestStrip>> mains;
    std::vector<std::unique_ptr<cChannelListener>> listeners;
    {
        cSyscallPollLocker lock;
        for (int n = 0; n < MAINS; ++n)
        {
            mains.emplace_back(new cTestStrip(sStripConfig{MAIN_CHANNEL, UBYTE(n)}, names[n]));
            mains.back()->SetSurfaceSettings(&mSettings);
            mains.back()->SetMixerConfiguration(&mMixer);
            // Bank strips 2 to 4 and LED numbers 12 to 14 follow on from the two input listeners,
            // so no strip or LED is shared.
            listeners.emplace_back(new cChannelListener(mBank.get(), UBYTE(2 + n), UBYTE(12 + n), nullptr, 0, &mLEDs));
            mains.back()->Connect(listeners.back().get());
        }
        // LinkPanel covers two strips only; this links the mix keys of all five.
        for (UWORD s = 0; s < 2 + MAINS; ++s)
            RequestParameterLink(BANK, UWORD(cChannelListener::P_MIX + s), PANEL, UWORD(cChannelListener::P_MIX + s),
                                 false, false);
    }
    ConnectBoth(); // the input strip 5, on bank strips 0 and 1
    ASSERT_TRUE(cCoreRunner::Settle());

    for (int mode = 0; mode <= 6; ++mode)
        for (int selected = 0; selected < MAINS; ++selected)
        {
            mMixer.mMainMixMode = eMainMixMode(mode);
            // Cleared in every round, so the last mix value read below belongs to this mode and
            // selection. It also means that a selection has to publish the key state even when it
            // is unchanged, as on the input strips, which stay dark throughout.
            mPanel->Clear();
            OnDispatch([&] {
                mStrip->SelectMixChannel(MAIN_CHANNEL, UBYTE(selected), 0);
                // Each control works out its own key from the selection, so all of them have to be
                // told.
                for (auto &main : mains)
                    main->SelectMixChannel(MAIN_CHANNEL, UBYTE(selected), 0);
            });
            ASSERT_TRUE(cCoreRunner::Settle());
            for (UWORD s = 0; s < 2; ++s)
            {
                const auto mix = mPanel->ReceivedWithMethod(UWORD(cChannelListener::P_MIX + s));
                ASSERT_FALSE(mix.empty()) << "mode " << mode << ", input strip " << s;
                EXPECT_EQ(mix.back().mPayload[0], 0) << "mode " << mode << ", input strip " << s;
            }
            for (int n = 0; n < MAINS; ++n)
            {
                // Mode 3 with main 0 selected lights strips 0 and 1 and leaves strip 2 dark; with
                // main 2 selected only strip 2 is lit. In the other modes any selected main lights
                // all three.
                const bool lit = mode != 3 || (selected <= 1 && n <= 1) || (selected == 2 && n == 2);
                const auto mix = mPanel->ReceivedWithMethod(UWORD(cChannelListener::P_MIX + 2 + n));
                ASSERT_FALSE(mix.empty()) << "mode " << mode << ", main " << selected << ", strip " << n;
                EXPECT_EQ(mix.back().mPayload[0], lit ? 1 : 0)
                    << "mode " << mode << ", main " << selected << " selected, main strip " << n;
            }
        }

    // These strips and listeners use the fixture's bank and must be gone before TearDown. Clearing
    // them here keeps the lock held: at the end of the scope the lock, as the last local, would be
    // released before they were destroyed.
    cSyscallPollLocker lock;
    listeners.clear();
    mains.clear();
}

// The rack does not echo a DCA assignment the surface sets (a toggle, a
// paste or a reset): the strips show the membership at once.
TEST_F(cChannelListenerTest, ADCAAssignmentSetOnTheSurfaceShowsTheMembershipOnEveryStrip)
{
    ConnectBoth();
    LinkPanel(cChannelListener::P_IN_DCA_GROUP);
    // Each DCA group has its own assign parameter, so group 3 is the base plus 3.
    LinkRack(UWORD(cChannelStripControl::P_DCA_ASSIGN + 3));
    OnDispatch([&] { mStrip->SetDCAAssign(true, 3); });
    ASSERT_TRUE(cCoreRunner::Settle());
    OnDispatch([&] {
        EXPECT_TRUE(mListeners[0]->GetInDCAGroup());
        EXPECT_TRUE(mListeners[1]->GetInDCAGroup());
    });
    for (UWORD s = 0; s < 2; ++s)
    {
        const auto shown = mPanel->ReceivedWithMethod(UWORD(cChannelListener::P_IN_DCA_GROUP + s));
        ASSERT_FALSE(shown.empty()) << s;
        EXPECT_EQ(shown.back().mPayload, std::vector<UBYTE>{1}) << s;
    }
    OnDispatch([&] { mStrip->SetDCAAssign(false, 3); });
    ASSERT_TRUE(cCoreRunner::Settle());
    OnDispatch([&] {
        EXPECT_FALSE(mListeners[0]->GetInDCAGroup());
        EXPECT_FALSE(mListeners[1]->GetInDCAGroup());
    });
    // One message for the assignment and one for its removal: showing the membership locally does
    // not add a send or replace one.
    EXPECT_EQ(mRack->ReceivedWithMethod(UWORD(cChannelStripControl::P_DCA_ASSIGN + 3)).size(), 2u);
}

TEST_F(cChannelListenerTest, SceneSafeAssignShowsBothSafesOnTheMixKey)
{
    ConnectBoth();
    LinkPanel(cChannelListener::P_MIX);
    // The strip is input number 4, so this selects the strip itself as the mix. Its key then has a
    // lit mix state to return to when the scene safe display ends.
    OnDispatch([&] { mStrip->SelectMixChannel(INPUT_CHANNEL, 4, 4); });
    mPanel->Clear();
    OnDispatch([&] {
        // Changing the flag alone redraws nothing; the control has to be told, both on entering
        // the mode and on leaving it.
        mSettings.mSceneSafeAssign = true;
        mStrip->SceneSafeAssignChanged();
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    auto mix = mPanel->ReceivedWithMethod(cChannelListener::P_MIX);
    ASSERT_FALSE(mix.empty());
    EXPECT_EQ(mix.back().mPayload[0], 0) << "main safe is off";
    FromRack(cChannelStripControl::P_MAIN_SCENE_SAFE, {1});
    mix = mPanel->ReceivedWithMethod(cChannelListener::P_MIX);
    EXPECT_EQ(mix.back().mPayload[0], 1) << "main and socket safe";
    OnDispatch([&] {
        mSettings.mSceneSafeAssign = false;
        mStrip->SceneSafeAssignChanged();
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    mix = mPanel->ReceivedWithMethod(cChannelListener::P_MIX);
    EXPECT_EQ(mix.back().mPayload[0], 1) << "the mix state again: the selected mix is this strip";
}

TEST_F(cChannelListenerTest, ValueTexts)
{
    char text[8];
    cChannelStripControl::GainToString(0x8000, text, sizeof text);
    EXPECT_STREQ(text, "  0.0");
    cChannelStripControl::GainToString(0, text, sizeof text);
    EXPECT_STREQ(text, "-Inf ");
    // Just below 0 dB, where the two conversions differ: GainValueToString shows it as zero and
    // GainToString as -0.1.
    const UWORD minusPointOne = UWORD(0x8000 - 26);
    cChannelStripControl::GainValueToString(minusPointOne, text, sizeof text);
    EXPECT_STREQ(text, "  0.0");
    cChannelStripControl::GainToString(minusPointOne, text, sizeof text);
    EXPECT_STREQ(text, " -0.1");
    // Pan runs from 0 to 74 with the centre at 37, and the text gives the distance from the
    // centre: 0 is 37 to the left, and 0xFFFF is held at 74, which is 37 to the right.
    cChannelStripControl::PanToString(37, text, sizeof text, false);
    EXPECT_STREQ(text, "     0");
    cChannelStripControl::PanToString(0, text, sizeof text, false);
    EXPECT_STREQ(text, "L   37");
    cChannelStripControl::PanToString(0xFFFF, text, sizeof text, false);
    EXPECT_STREQ(text, "R   37") << "a pan beyond 74 is clamped";
    cChannelStripControl::PercentToString(100000, text, sizeof text);
    EXPECT_STREQ(text, "100 %");
    // The scale has the same ends as the channel level rotary range, 0x5800 and 0x8A00: one step
    // below the lower end lights nothing and the upper end lights 30 segments.
    EXPECT_EQ(cChannelStripControl::LevelToSegmentCount(0x57FF), 0);
    EXPECT_EQ(cChannelStripControl::LevelToSegmentCount(0x8A00), 30);
    EXPECT_EQ(cChannelStripControl::CCValueToSegmentCount(10, 5, 7, false), 0) << "empty range";
    EXPECT_LE(cChannelStripControl::CCValueToSegmentCount(0, 0xFFFF, 0xFFFF, false), 31);
    // "  0.0" has five characters and needs a sixth byte for the closing zero, so a buffer of five
    // must be refused.
    EXPECT_FALSE(cChannelListener::GainToString(0x8000, text, 5));
}

TEST_F(cChannelListenerTest, FrequencyTexts)
{
    struct sCase
    {
        double mHz;
        const char *mText;
    };
    // The unit is chosen before rounding: 999.6 rounds to 1000 but stays in Hz, exactly 1000
    // changes to k, and 99.96 keeps its one decimal and becomes 100.0.
    for (const sCase &c : {sCase{999.6, "1000"}, sCase{1000.0, "1.00k"}, sCase{99.96, "100.0"}})
    {
        // A word counts 1/4608 octaves above 4 Hz. Rounding up matters for 1000 Hz: it comes to
        // about 36706.3, and word 36706 would lie just below 1000 Hz and be shown without the k,
        // while 36707 lies just above.
        const UWORD word = UWORD(std::ceil(4608.0 * std::log2(c.mHz / 4.0)));
        char text[8];
        cChannelStripControl::FrequencyToString(word, text, sizeof text);
        EXPECT_STREQ(text, c.mText) << c.mHz;
    }
}

TEST_F(cChannelListenerTest, RotaryTypesTakeTheirNameAndColourAndTheStripsTheType)
{
    // A row holds the type and rotary id passed in, then the function name, colour and number of
    // trace lines expected.
    struct sCase
    {
        UBYTE mType;
        UBYTE mId;
        const char *mName;
        UBYTE mColour;
        size_t mTraces;
    };
    // Custom rotary 1 is lit 6.
    const sCase cases[] = {
        {0, 4, "", 0, 0},         {1, 4, "Gain dB", 1, 0},  {4, 4, "Pan", 3, 0},
        {14, 4, "StWidth", 3, 0}, {10, 1, "Lev dB", 6, 0},  {7, 1, "Freq Hz", 6, 0},
        {5, 4, "Thrs dB", 2, 1},  {6, 9, "Dpth dB", 0, 1},  {9, 4, "Send dB", 2, 1},
        {15, 4, "Send dB", 2, 1},
    };
    // Types 10 and 7 are tried with id 1 and must take this colour; the rows with id 4 get a
    // colour that goes with the type or keep the old one.
    mSettings.mCustomRotaries[1].mColour = 6;
    ConnectBoth();
    LinkPanel(cChannelListener::P_ROTARY_TYPE);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mType));
        // Each case starts from a send rotary: "Send dB", colour 2.
        std::function<UBYTE(eChannelStripType, UBYTE)> colour = [](eChannelStripType, UBYTE) { return UBYTE(2); };
        OnDispatch([&] {
            mStrip->SetChannelColourQuery(&colour);
            // The known starting state shows what a type leaves alone. Types 9 and 15 keep both
            // "Send dB" and colour 2, and type 5 changes the name but keeps the colour; all three
            // leave one trace.
            mStrip->SetRotarySendTypeNameColour(sStripConfig{MONO_AUX_CHANNEL, 0});
            // The control was given the address of a local function object, so it is taken away
            // again before that object goes out of scope.
            mStrip->SetChannelColourQuery(nullptr);
        });
        mPanel->Clear();
        // The capture encloses this one call, so the trace lines counted are those of the type
        // change and not of the set-up before it.
        testing::internal::CaptureStdout();
        OnDispatch([&] { mStrip->SetRotaryTypeNameColour(c.mType, c.mId); });
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), c.mTraces) << out;
        OnDispatch([&] {
            EXPECT_EQ(mStrip->GetRotaryType(), c.mType);
            EXPECT_STREQ(mStrip->GetRotaryFunctionName(), c.mName);
            EXPECT_EQ(mStrip->GetRotaryColour(), c.mColour);
            // Setting the type does not by itself cover the listeners' colour in this check; this
            // call hands the control's present colour on to them.
            mStrip->UpdateListenersRotaryColour();
            EXPECT_EQ(mListeners[1]->GetRotaryColour(), c.mColour);
        });
        ASSERT_TRUE(cCoreRunner::Settle());
        const auto type = mPanel->ReceivedWithMethod(cChannelListener::P_ROTARY_TYPE + 1);
        ASSERT_FALSE(type.empty());
        EXPECT_EQ(type.back().mPayload[0], c.mType);
    }
}

TEST_F(cChannelListenerTest, ASendRotaryIsLitInTheTargetMixColour)
{
    std::function<UBYTE(eChannelStripType, UBYTE)> colour = [](eChannelStripType type, UBYTE number) {
        // Answers 5 for this one mix and 0 for any other, so the colour 5 below proves that both
        // the type and the number reached the query.
        return type == STEREO_AUX_CHANNEL && number == 3 ? UBYTE(5) : UBYTE(0);
    };
    ConnectBoth();
    OnDispatch([&] {
        mStrip->SetChannelColourQuery(&colour);
        mStrip->SetRotarySendTypeNameColour(sStripConfig{STEREO_AUX_CHANNEL, 3});
        EXPECT_EQ(mStrip->GetRotaryType(), cChannelStripControl::ROTARY_TYPE_SEND);
        EXPECT_STREQ(mStrip->GetRotaryFunctionName(), "Send dB");
        EXPECT_EQ(mStrip->GetRotaryColour(), 5);
        mStrip->SetChannelColourQuery(nullptr);
    });
}

TEST_F(cChannelListenerTest, ThresholdControlsByDynamicsType)
{
    // Compressor types 0 to 5 have a threshold control and 6 to 9 are known types without one. For
    // gates the split is 0 and 1 against 2 and 3.
    for (UBYTE type = 0; type < 10; ++type)
        EXPECT_EQ(cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(type), type <= 5) << int(type);
    for (UBYTE type = 0; type < 4; ++type)
        EXPECT_EQ(cChannelStripControl::GateTypeHasSurfaceThresholdControl(type), type <= 1) << int(type);
    // The capture starts after the loops. Types 10 and 4 are the first beyond the known ones: each
    // answers false and leaves one error line.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(10));
    EXPECT_FALSE(cChannelStripControl::GateTypeHasSurfaceThresholdControl(4));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 2u) << out;
    // Both unknown types are reported as errors.
    EXPECT_NE(out.find("ERROR: Unhandled CompressType: 10"), std::string::npos) << out;
    EXPECT_NE(out.find("ERROR: Unhandled GateType: 4"), std::string::npos) << out;
}

TEST_F(cChannelListenerTest, FrontRearPanReachesItsCustomRotaryOnlyInMainMixModeFive)
{
    constexpr UBYTE FRONT_REAR = 11;
    mSettings.mCustomRotaries[0].mMode = FRONT_REAR;
    mSettings.mRotaryFunction = 2; // custom rotary 0 on the strip rotaries
    ConnectBoth();
    FromRack(cChannelStripControl::P_IMAGE_CONTROL_2, {0, 20});
    OnDispatch([&] { EXPECT_EQ(mListeners[0]->GetCustomRotaryValue(0), 0) << "main mix mode 0"; });
    mMixer.mMainMixMode = eMainMixMode(5);
    // The same value as before must get through this time. The control already holds 20, so the
    // rotary update cannot depend on the value having changed.
    FromRack(cChannelStripControl::P_IMAGE_CONTROL_2, {0, 20});
    OnDispatch([&] {
        for (auto &listener : mListeners)
        {
            EXPECT_EQ(listener->GetCustomRotaryValue(0), 20);
            EXPECT_EQ(listener->GetLowerDisplayType(), 3);
        }
        EXPECT_EQ(mStrip->GetImageControl2(), 20);
    });
}

TEST_F(cChannelListenerTest, DivergenceRotariesTakeTheirRangeWhenTheLCRModeAllowsIt)
{
    constexpr UBYTE LCR_DIVERGENCE = 10;
    mSettings.mCustomRotaries[2].mMode = LCR_DIVERGENCE;
    mMixer.mMainMixMode = eMainMixMode(6);
    ConnectBoth();
    // The value arrives while the LCR mode rules divergence out. It is stored but not shown, and
    // no range is given to the bank.
    FromRack(cChannelStripControl::P_MAIN_DIVERGENCE, {0, 30});
    OnDispatch([&] {
        EXPECT_EQ(mListeners[1]->GetCustomRotaryValue(2), 0) << "LCR mode 0 has no divergence";
        EXPECT_EQ(mBank->mRanges.count({2, 1}), 0u);
    });
    // LCR mode 2 allows divergence, so the change of mode alone has to give the rotary its range,
    // 0 to 74, and then the stored 30, with no new divergence message.
    FromRack(cChannelStripControl::P_MAIN_LCR_MODE, {2});
    OnDispatch([&] {
        const std::pair<UBYTE, UBYTE> key(2, 1);
        ASSERT_EQ(mBank->mRanges.count(key), 1u);
        EXPECT_EQ(mBank->mRanges[key].mLower, 0);
        EXPECT_EQ(mBank->mRanges[key].mUpper, 74);
        EXPECT_FALSE(mBank->mRanges[key].mLevel);
        EXPECT_EQ(mListeners[1]->GetCustomRotaryValue(2), 30) << "the stored divergence";
    });
    FromRack(cChannelStripControl::P_MAIN_DIVERGENCE, {0, 40});
    OnDispatch([&] { EXPECT_EQ(mListeners[0]->GetCustomRotaryValue(2), 40); });
}

TEST_F(cChannelListenerTest, StereoWidthFollowsOnlyAStereoInputInAWidthMode)
{
    constexpr UBYTE STEREO_WIDTH = 12;
    mSettings.mCustomRotaries[1].mMode = STEREO_WIDTH;
    // Function 2 puts custom rotary 0 on the strip rotaries, and 3 puts custom rotary 1 there, the
    // one set to stereo width above.
    mSettings.mRotaryFunction = 3;
    ConnectBoth();
    FromRack(cChannelStripControl::P_STEREO_WIDTH, {0, 50});
    OnDispatch([&] {
        EXPECT_EQ(mListeners[0]->GetCustomRotaryValue(1), 0) << "a mono input";
        mStrip->SetStereo(true);
    });
    // Sent again because the first 50 came while the input was mono and did not reach the rotary.
    FromRack(cChannelStripControl::P_STEREO_WIDTH, {0, 50});
    OnDispatch([&] {
        EXPECT_EQ(mListeners[0]->GetCustomRotaryValue(1), 50);
        EXPECT_EQ(mListeners[0]->GetLowerDisplayType(), 7);
    });
    FromRack(cChannelStripControl::P_STEREO_IMAGE_MODE, {4});
    // Image mode 4 has no width: the control stores 60 while the rotary stays at 50. The later
    // change to mode 7 then shows 60 without another width message.
    FromRack(cChannelStripControl::P_STEREO_WIDTH, {0, 60});
    OnDispatch([&] {
        EXPECT_EQ(mListeners[0]->GetCustomRotaryValue(1), 50) << "image mode 4 has no width";
        EXPECT_EQ(mStrip->GetStereoWidth(), 60);
    });
    FromRack(cChannelStripControl::P_STEREO_IMAGE_MODE, {7});
    OnDispatch([&] { EXPECT_EQ(mListeners[1]->GetCustomRotaryValue(1), 60) << "the stored width, in mode 7"; });
}

TEST_F(cChannelListenerTest, ANewRotaryModeShowsTheChannelLevelOnEveryStrip)
{
    ConnectBoth();
    FromRack(cChannelStripControl::P_MAIN_GAIN, {0x70, 0x00});
    OnDispatch([&] {
        // The mode changes after connecting, so the ranges given on connection no longer fit.
        // NewRotaryMode has to send the new range and the stored level, 0x7000, to both strips.
        mSettings.mCustomRotaries[3].mMode = sStripSurfaceSettings::MODE_CHANNEL_LEVEL;
        mStrip->NewRotaryMode(3);
        for (UBYTE s = 0; s < 2; ++s)
        {
            const std::pair<UBYTE, UBYTE> key(3, s);
            ASSERT_EQ(mBank->mRanges.count(key), 1u);
            EXPECT_EQ(mBank->mRanges[key].mUpper, 0x8A00);
            EXPECT_EQ(mListeners[s]->GetCustomRotaryValue(3), 0x7000);
        }
    });
}

TEST_F(cChannelListenerTest, ValueTextsShowForAWhileOnlyWhenParameterValuesAreShown)
{
    ConnectBoth();
    OnDispatch([&] {
        // With the setting still off, the call must leave the display empty.
        mStrip->DisplayDivergenceValueText(mListeners[0].get(), 74);
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "");
        mSettings.mDisplayParameterValues = true;
        mStrip->DisplayDivergenceValueText(mListeners[0].get(), 74);
        // Divergence 74 is the top of its range and reads as 100 %.
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "100 %");
        mStrip->DisplayFrontRearPanValueText(mListeners[0].get(), 30);
        // The distance from the centre again: 37 - 30 is 7 towards the front.
        EXPECT_EQ(mListeners[0]->GetDisplayText(), "F    7");
        mStrip->DisplayStereoWidthValueText(mListeners[0].get(), 5);
        EXPECT_EQ(mListeners[0]->GetDisplayText(), " 5 %");
        EXPECT_EQ(mListeners[1]->GetDisplayText(), "") << "only the strip that moved";
    });
}
} // namespace ChannelListenerTest
