// The GEQ fader flip over the real bank switcher manager, banks and surface
// channels: sections by surface model, the exempt strip, cancelling and
// restarting on a new selection, the zero window of the select LEDs, the
// fader law and its clamp, select to 0 dB, and the permission.
#include "Support/BankSwitcherManagerFixture.h"
#include "Support/CoreHarness.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "JTNet/Core/JTNetMessage.h"

#include <map>
#include <memory>

namespace GEQFaderFlipTest
{
// The name under which the fixture's panel joins the network. Watch() links bank parameters to
// this name, so the messages a linked parameter sends out end up in mPanel, where the tests look
// them up by method number.
constexpr const char *PANEL = "GEQ Test Panel";

// The peak LEDs as the banks last set them.
class cPeakLEDs : public cStripLEDs
{
public:
    // The backlight plays no part in these tests, so the call is swallowed.
    void SetLCDBacklight(UBYTE, UBYTE) override {}
    void SetPeakLED(UBYTE surfaceStrip, bool on) override { mPeak[surfaceStrip] = on; }
    // Keyed by surface strip, not by the strip number within a bank. Reading a key that was never
    // set inserts false, so a strip no bank has touched counts as dark.
    std::map<UBYTE, bool> mPeak;
};

// Tests use this in a fixed order: Open() with a surface model, Select() a mix, then Flip().
// Network sends and Settle() run with the syscall lock released, while direct reads and calls on
// banks or the manager are mostly made inside a short locked scope; keep that split when adding
// steps.
class GEQFlip : public cBankSwitcherManagerFixture
{
protected:
    // The LED sink is handed over in the constructor, so it is in place before a test body calls
    // Open().
    GEQFlip() : cBankSwitcherManagerFixture(PANEL) { mLEDs = &mPeakLEDs; }
    // Goes straight to the manager instead of through a select key, so neither the bands on the
    // strips nor a denied permission stands in the way. It takes the lock itself, and the tests
    // call it without holding one.
    void Select(eChannelStripType type, UBYTE number)
    {
        cSyscallPollLocker lock;
        mManager->SelectChannelControl(mChannels->GetChannel(type, number));
    }
    // One key does everything: the first press starts the flip at section 1, further presses step
    // through the sections, and a press past the last section ends it.
    void Flip() { Send(mManager.get(), cBankSwitcherManager::P_GEQ_FLIP, {1}); }
    // The same parameter number is used at both ends of the link, which is why Last() can look a
    // message up by the bank's own parameter. The lock is dropped before Settle(). A failed
    // assertion here returns from Watch() but not from the calling test.
    void Watch(eBank bank, UWORD parameter)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(Bank(bank)->GetName(), parameter, PANEL, parameter, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Gives the payload of the newest message for this parameter, or an empty vector if none came.
    // A missing message therefore fails the comparison with the expected bytes instead of reading
    // back() of an empty list.
    std::vector<UBYTE> Last(UWORD parameter)
    {
        const auto told = mPanel->ReceivedWithMethod(parameter);
        return told.empty() ? std::vector<UBYTE>{} : told.back().mPayload;
    }

    cPeakLEDs mPeakLEDs;
};

// This model puts all the bands up at once: the left bank begins at band 0, the middle at 12 and
// the right at 24. The right bank's first four strips carry bands 24 to 27 and the rest have none,
// so a second flip already ends the mode.
TEST_F(GEQFlip, TheLargestSurfaceShowsItsOneSectionAndKeepsTheMixOnStripSeven)
{
    Open(UNIT_TYPE_V8200);
    Select(MONO_AUX_CHANNEL, 2);
    Flip();
    {
        cSyscallPollLocker lock;
        cBankSwitcher *right = Bank(BANK_RIGHT);
        ASSERT_TRUE(right->IsGEQActive());
        for (UBYTE s = 0; s < 4; ++s)
            EXPECT_EQ(right->GetGEQIndex(s), 24 + s);
        EXPECT_EQ(right->GetGEQIndex(4), cBankSwitcher::INVALID_GEQ_BAND_INDEX);
        EXPECT_EQ(right->GetListener(0)->GetDisplayText(), " 8k  ");
        EXPECT_EQ(right->GetShownControl(7), mChannels->GetChannel(MONO_AUX_CHANNEL, 2));
        // Strips 4, 5, 6, 8 and 11 lie on both sides of exempt strip 7, so a blanking loop that
        // stops at the exempt strip would be caught.
        for (UBYTE s : {4, 5, 6, 8, 11})
        {
            EXPECT_EQ(right->GetShownControl(s), mChannels->GetUnusedChannel()) << int(s);
            EXPECT_EQ(right->GetListener(s)->GetDisplayText(), "") << int(s);
            // Starts at 1 so that the 0 checked below must have been written by the call.
            UWORD position = 1;
            EXPECT_TRUE(right->GetFaderPosition(s, position));
            EXPECT_EQ(position, 0) << int(s);
        }
        EXPECT_EQ(Bank(BANK_LEFT)->GetGEQIndex(11), 11);
        EXPECT_EQ(Bank(BANK_MIDDLE)->GetGEQIndex(0), 12);
        EXPECT_EQ(Bank(BANK_LEFT)->GetListener(0)->GetDisplayText(), " 31  ");
    }
    Flip();
    cSyscallPollLocker lock;
    EXPECT_FALSE(Bank(BANK_RIGHT)->IsGEQActive());
    EXPECT_FALSE(Bank(BANK_LEFT)->IsGEQActive());
    // The strip must get a channel back, not merely leave GEQ mode and stay blank.
    EXPECT_NE(Bank(BANK_RIGHT)->GetShownControl(0), mChannels->GetUnusedChannel());
}

// Successive sections start six bands apart. Strip 10 stays without a band in each of them, so the
// row of bands ends before it even in the first section, where higher bands still exist. The fifth
// press runs past the last section and ends the flip.
TEST_F(GEQFlip, TheCompactSurfaceStepsThroughFourSectionsOnTheLeftBank)
{
    Open(UNIT_TYPE_L1800);
    Select(MAIN_CHANNEL, 0);
    const UBYTE firsts[] = {0, 6, 12, 18};
    for (UBYTE first : firsts)
    {
        Flip();
        cSyscallPollLocker lock;
        ASSERT_TRUE(Bank(BANK_LEFT)->IsGEQActive());
        EXPECT_EQ(Bank(BANK_LEFT)->GetGEQIndex(0), first);
        EXPECT_EQ(Bank(BANK_LEFT)->GetGEQIndex(10), cBankSwitcher::INVALID_GEQ_BAND_INDEX);
    }
    Flip();
    cSyscallPollLocker lock;
    EXPECT_FALSE(Bank(BANK_LEFT)->IsGEQActive());
}

// Sends the same analyser block before and during the flip, then one whose analysers both measure
// something else. The meter of a strip must follow the band it shows, taken from the analyser
// whose key names the selected channel.
TEST_F(GEQFlip, TheShownBandsMeterTheAnalyserOnTheSelectedMixAndLightTheLoudest)
{
    Open(UNIT_TYPE_L1800);
    Select(MAIN_CHANNEL, 0);
    cBankSwitcher *left = Bank(BANK_LEFT);
    // Links the meters of strips 0 to 5. Clearing the panel afterwards keeps anything the links
    // caused out of the checks that follow.
    for (UBYTE s = 0; s < 6; ++s)
        Watch(BANK_LEFT, UWORD(cChannelListener::P_METER + s));
    mPanel->Clear();

    sRTACombinedMeterData data;
    // Two analysers report in one block, and the key of each says which channel it measures. Only
    // the second is on the selected main.
    data.mChannelStripKey[0] = {INPUT_CHANNEL, 3};
    data.mChannelStripKey[1] = {MAIN_CHANNEL, 0};
    // All bands of the second analyser start at a quiet -60 dB, since levels count 256 steps to
    // the decibel. The band raised below then stands out, and a strip reading the wrong band shows
    // the quiet value.
    for (int band = 0; band < sRTAProcessedMeterData::NUMBER_OF_BANDS; ++band)
        data.mRTAData[1].mCurrentPeak[band] = data.mRTAData[1].mMax[band] = -60 * 256;
    data.mRTAData[1].mCurrentPeak[8] = -1000; // GEQ band 2
    data.mRTAData[1].mMax[8] = -500;
    data.mRTAData[1].mDominantGEQBand = 2;
    // A decoy on the input's analyser at the same band. If the bank took the first analyser
    // without looking at its key, strip 2 would show this level.
    data.mRTAData[0].mCurrentPeak[8] = 1234;
    cJTNetMessage packed(sRTACombinedMeterData::SIZE_OF_DATA);
    packed.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(packed, cursor);
    // A copy, because the packed message is filled again with other keys further down while this
    // block is sent twice before that.
    const std::vector<UBYTE> payload(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());

    // Outside GEQ mode the analyser does not reach the strips.
    Send(left, cBankSwitcher::P_RTA_METERS, payload);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mPanel->ReceivedWithMethod(UWORD(cChannelListener::P_METER + 2)).empty());

    Flip();
    ASSERT_TRUE(cCoreRunner::Settle());
    Send(left, cBankSwitcher::P_RTA_METERS, payload);
    ASSERT_TRUE(cCoreRunner::Settle());
    // A meter message carries two big-endian words: the current peak, then the held maximum. The
    // two differ here (-1000 and -500, about -3.9 and -2.0 dB), so swapping them fails the test.
    const UWORD level = UWORD(GAIN(-1000));
    const UWORD held = UWORD(GAIN(-500));
    EXPECT_EQ(Last(UWORD(cChannelListener::P_METER + 2)),
              (std::vector<UBYTE>{UBYTE(level >> 8), UBYTE(level), UBYTE(held >> 8), UBYTE(held)}));
    const UWORD quiet = UWORD(GAIN(-60 * 256));
    EXPECT_EQ(Last(UWORD(cChannelListener::P_METER + 0)),
              (std::vector<UBYTE>{UBYTE(quiet >> 8), UBYTE(quiet), UBYTE(quiet >> 8), UBYTE(quiet)}));
    // The LEDs are addressed across the whole surface, so the bank's offset must be added to its
    // own strip number. The dominant band is 2, which strip 2 shows in the first section; its
    // neighbour stays dark.
    const UBYTE offset = left->GetStripOffset();
    EXPECT_TRUE(mPeakLEDs.mPeak[UBYTE(offset + 2)]);
    EXPECT_FALSE(mPeakLEDs.mPeak[UBYTE(offset + 1)]);

    // The first analyser follows the selection now and is on an input: the
    // second still measures the main. With neither on it the meters fall.
    Send(left, cBankSwitcher::P_RTA_FOLLOW, {1});
    // The keys now name input 3 and aux 0, neither of them the selected main. The levels and the
    // dominant band in the block are unchanged, so what makes the meters fall and the LED go out
    // is the missing key match.
    data.mChannelStripKey[1] = {MONO_AUX_CHANNEL, 0};
    // Packing advances the cursor, so it has to return to 0 before the same buffer is filled
    // again.
    cursor = 0;
    data.PackMessage(packed, cursor);
    Send(left, cBankSwitcher::P_RTA_METERS,
         std::vector<UBYTE>(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength()));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Both the level and the held maximum must drop to this floor; a held value left standing
    // would keep showing the old peak.
    const UWORD none = UWORD(GAIN(-32767));
    EXPECT_EQ(Last(UWORD(cChannelListener::P_METER + 2)),
              (std::vector<UBYTE>{UBYTE(none >> 8), UBYTE(none), UBYTE(none >> 8), UBYTE(none)}));
    EXPECT_FALSE(mPeakLEDs.mPeak[UBYTE(offset + 2)]);

    // A message cut short does no harm.
    Send(left, cBankSwitcher::P_RTA_METERS, {0, 8, 0});
    ASSERT_TRUE(cCoreRunner::Settle());
}

// Sections count from 1. The test first steps to section 2, because from section 1 a restart could
// not be told from a flip that simply carried on.
TEST_F(GEQFlip, SelectingAnInputCancelsAndAnotherAuxRestarts)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    Flip();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_LEFT)->GetGEQSection(), 2);
    }
    Select(MONO_AUX_CHANNEL, 1);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_LEFT)->GetGEQSection(), 1);
        EXPECT_EQ(Bank(BANK_RIGHT)->GetShownControl(7), mChannels->GetChannel(MONO_AUX_CHANNEL, 1));
    }
    Select(INPUT_CHANNEL, 0);
    cSyscallPollLocker lock;
    EXPECT_FALSE(Bank(BANK_LEFT)->IsGEQActive());
    EXPECT_FALSE(Bank(BANK_RIGHT)->IsGEQActive());
    // An input has no GEQ to flip.
    mManager->FlipFaderGEQ();
    EXPECT_FALSE(Bank(BANK_LEFT)->IsGEQActive());
}

// One band gain and whether the select LED of that band must light for it.
struct sZeroCase
{
    UWORD mGain;
    bool mLit;
};
class GEQZeroWindow : public GEQFlip, public testing::WithParamInterface<sZeroCase>
{
};
// Gain 0x8000 is 0 dB and 256 steps make one decibel. The LED lights for less than 32 steps, or
// 1/8 dB, to either side: 0x7FE1 is 31 below and lights, 0x7FE0 is 32 below and does not. The gain
// must be kept exactly as sent, not rounded to a fader position.
TEST_P(GEQZeroWindow, LightsTheSelectLEDOnlyInsideIt)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    const UWORD gain = GetParam().mGain;
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_GEQ_BAND + 3), {UBYTE(gain >> 8), UBYTE(gain)});
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetSelectState(3), GetParam().mLit);
    EXPECT_EQ(Bank(BANK_LEFT)->GetGEQBandGain(3), gain);
}
INSTANTIATE_TEST_SUITE_P(Cases, GEQZeroWindow,
                         testing::Values(sZeroCase{0x7FE0, false}, sZeroCase{0x7FE1, true}, sZeroCase{0x8000, true},
                                         sZeroCase{0x801F, true}, sZeroCase{0x8020, false}));

// The 255 fader steps cover 0x1800 gain steps from 0x7400 (-12 dB) to 0x8C00 (+12 dB), rounding
// down. Position 127 gives 127 * 6144 / 255 = 3059, so 0x7FF3. The way back for 0x8000 is 3072 *
// 255 / 6144 = 127.5, so 127. No fader position hits 0 dB exactly, and a gain taken from a
// position and back may not be the same.
TEST(GEQFaderLaw, RunsLinearlyOverTwelveDecibelsAndClampsOutsideIt)
{
    EXPECT_EQ(cBankSwitcher::GEQPositionToGain(0), 0x7400);
    EXPECT_EQ(cBankSwitcher::GEQPositionToGain(127), 0x7FF3);
    EXPECT_EQ(cBankSwitcher::GEQPositionToGain(255), 0x8C00);
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0x7400), 0);
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0x8000), 127);
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0x8C00), 255);
    // Beyond +/-12 dB: the ends of the fader.
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0x0000), 0);
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0x7000), 0);
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0x9000), 255);
    EXPECT_EQ(cBankSwitcher::GEQGainToPosition(0xFFFF), 255);
}

// The fader at 127 leaves the band at 0x7FF3, 13 steps short of 0 dB but still inside the LED
// window, so the LED is lit. A select press has to write the exact 0x8000 and send the fader to
// 127, the nearest position below it.
TEST_F(GEQFlip, FaderAndSelectSetTheBandGain)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    Watch(BANK_LEFT, UWORD(cBankSwitcher::P_GEQ_BAND + 2));
    Watch(BANK_LEFT, UWORD(cChannelListener::P_FADER + 2));
    Send(Bank(BANK_LEFT), UWORD(cChannelListener::P_FADER + 2), {0, 127});
    EXPECT_EQ(Last(UWORD(cBankSwitcher::P_GEQ_BAND + 2)), (std::vector<UBYTE>{0x7F, 0xF3}));
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(Bank(BANK_LEFT)->GetSelectState(2));
    }
    // Moves the band to about +6.8 dB first, so that the select press has something to reset.
    Send(Bank(BANK_LEFT), UWORD(cChannelListener::P_FADER + 2), {0, 200});
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_SELECT + 2), {1});
    EXPECT_EQ(Last(UWORD(cBankSwitcher::P_GEQ_BAND + 2)), (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(Last(UWORD(cChannelListener::P_FADER + 2)), (std::vector<UBYTE>{0, 127}));
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetGEQBandGain(2), 0x8000);
    EXPECT_TRUE(Bank(BANK_LEFT)->GetSelectState(2));
}

// Without the channel-select permission a select key on the bands is
// refused like any select: the band keeps its gain and the key goes back.
TEST_F(GEQFlip, WithoutTheSelectPermissionABandSelectIsBlockedAndTheKeyTurnedBack)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    Watch(BANK_LEFT, UWORD(cBankSwitcher::P_GEQ_BAND + 2));
    Watch(BANK_LEFT, UWORD(cBankSwitcher::P_SELECT + 2));
    Send(Bank(BANK_LEFT), UWORD(cChannelListener::P_FADER + 2), {0, 200});
    UWORD gain = 0;
    {
        cSyscallPollLocker lock;
        gain = Bank(BANK_LEFT)->GetGEQBandGain(2);
    }
    // If the band already stood at 0 dB, a select that wrongly got through would change nothing
    // and the test would prove nothing.
    ASSERT_NE(gain, 0x8000);
    // Drops the band message caused by the fader move; otherwise the check for silence on the band
    // would fail.
    mPanel->Clear();
    // Denied only now, after the setup. The fixture refuses the permission with this number and
    // counts each refusal in mBlocked.
    mDenied = 7;
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_SELECT + 2), {1});
    EXPECT_EQ(mBlocked, 1);
    EXPECT_TRUE(mPanel->ReceivedWithMethod(UWORD(cBankSwitcher::P_GEQ_BAND + 2)).empty());
    // The panel sent 1 and is answered with 0, so its key does not stay shown as pressed after a
    // refusal.
    EXPECT_EQ(Last(UWORD(cBankSwitcher::P_SELECT + 2)), (std::vector<UBYTE>{0}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_LEFT)->GetGEQBandGain(2), gain);
    }

    // A key message without its byte is refused whoever presses it.
    mDenied = -1;
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_SELECT + 2), {});
    EXPECT_EQ(mBlocked, 1);
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetGEQBandGain(2), gain);
}

// The count of exactly 1 shows that the flip key asks for this permission and that opening the
// surface and selecting the mix do not.
TEST_F(GEQFlip, WithoutThePermissionTheFlipIsBlocked)
{
    mDenied = 19;
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    EXPECT_EQ(mBlocked, 1);
    cSyscallPollLocker lock;
    EXPECT_FALSE(Bank(BANK_LEFT)->IsGEQActive());
}

// A layer change during the flip is remembered but not shown: the strip stays on its band, and
// layer 2 appears once the flip is cancelled.
TEST_F(GEQFlip, GEQModeKeepsTheLayerAndRefusesAssignModes)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {2});
    Send(Bank(BANK_LEFT), cBankSwitcher::P_FREEZE_ASSIGN, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_LEFT)->GetShownControl(0), mChannels->GetUnusedChannel());
        mManager->CancelFlipFaderGEQ();
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 2);
    }
    // Freeze assign was refused: a strip press selects, it does not freeze.
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_SELECT + 0), {1});
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetChannelStripFreezeLayer(0), cBankSwitcher::NOT_FROZEN);
}
// The strip that keeps the selected mix beside the bands neither moves the
// selection off it with its PAFL key nor copies it with copy held.
TEST_F(GEQFlip, TheMixStripBesideTheBandsKeepsTheSelectionAndCopiesNothing)
{
    Open(UNIT_TYPE_V6200);
    // With this link on, a PAFL press also selects its channel. Selecting the mix again could
    // restart the flip at section 1, which is why the test flips twice and then expects section 2
    // to stay.
    Send(mManager.get(), cBankSwitcherManager::P_LINK_PAFL_TO_SELECT, {1});
    Select(MONO_AUX_CHANNEL, 2);
    Flip();
    Flip();
    cBankSwitcher *right = Bank(BANK_RIGHT);
    cChannelStripControl *aux = nullptr;
    {
        cSyscallPollLocker lock;
        aux = mChannels->GetChannel(MONO_AUX_CHANNEL, 2);
        ASSERT_EQ(right->GetGEQSection(), 2);
        ASSERT_EQ(right->GetShownControl(7), aux);
    }
    Send(right, UWORD(cChannelListener::P_PAFL + 7), {1});
    Send(right, UWORD(cChannelListener::P_PAFL + 7), {0});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(right->GetGEQSection(), 2) << "the flip neither restarts nor ends";
        EXPECT_EQ(mManager->GetSelectedControl(), aux);
    }
    // Both copy parameters are linked before the presses, so an empty panel means that no copy was
    // announced and not that nobody was listening.
    Watch(BANK_RIGHT, cBankSwitcher::P_SELECT_COPY);
    Watch(BANK_RIGHT, cBankSwitcher::P_MIX_COPY);
    mPanel->Clear();
    Send(right, cBankSwitcher::P_COPY, {1});
    Send(right, UWORD(cBankSwitcher::P_SELECT + 7), {1});
    Send(right, UWORD(cChannelListener::P_MIX + 7), {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cBankSwitcher::P_SELECT_COPY).empty());
    EXPECT_TRUE(mPanel->ReceivedWithMethod(cBankSwitcher::P_MIX_COPY).empty());
    cSyscallPollLocker lock;
    EXPECT_EQ(right->GetGEQSection(), 2);
    EXPECT_EQ(mManager->GetSelectedControl(), aux);
}

// An FX return's short flag that comes while the bands are on the faders
// leaves its strip on its band until the flip ends.
TEST_F(GEQFlip, AnFXShortFlagDuringTheFlipWaitsUntilItEnds)
{
    Open(UNIT_TYPE_V8200);
    cBankSwitcher *right = Bank(BANK_RIGHT);
    // The strip layout travels as type and number pairs, one pair per strip. Starting from the
    // current layout and replacing only the first pair leaves the other strips as they were.
    std::vector<UBYTE> pairs;
    {
        cSyscallPollLocker lock;
        for (const sStripConfig &config : right->GetStripConfigs())
        {
            pairs.push_back(UBYTE(config.mType));
            pairs.push_back(config.mNumber);
        }
    }
    pairs[0] = FX_RETURN_CHANNEL;
    pairs[1] = 0;
    Send(right, cBankSwitcher::P_STRIP_SETTINGS, pairs);
    Send(right, cBankSwitcher::P_FX_RETURN_SHORT, {1});
    cChannelStripControl *fxReturn = nullptr;
    {
        cSyscallPollLocker lock;
        fxReturn = mChannels->GetChannel(FX_RETURN_CHANNEL, 0);
        ASSERT_NE(fxReturn, nullptr);
        ASSERT_EQ(right->GetShownControl(0), fxReturn);
    }
    Select(MONO_AUX_CHANNEL, 2);
    Flip();
    // Both changes of the flag arrive during the flip, and it ends where it began. Strip 0 must
    // therefore show its band throughout and the FX return again afterwards.
    Send(right, cBankSwitcher::P_FX_RETURN_SHORT, {0});
    Send(right, cBankSwitcher::P_FX_RETURN_SHORT, {1});
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(right->IsGEQActive());
        EXPECT_EQ(right->GetShownControl(0), mChannels->GetUnusedChannel());
        EXPECT_EQ(right->GetListener(0)->GetDisplayText(), " 8k  ");
    }
    Flip();
    cSyscallPollLocker lock;
    EXPECT_FALSE(right->IsGEQActive());
    EXPECT_EQ(right->GetShownControl(0), fxReturn);
}

// A pre/post switch leaves the select LEDs of the bands alone: they show
// which bands are at 0 dB.
TEST_F(GEQFlip, APrePostSwitchKeepsTheBandSelectLEDs)
{
    Open(UNIT_TYPE_V8200);
    Select(MONO_AUX_CHANNEL, 2);
    Flip();
    // Listens to the select LED of strip 0, which shows band 0. The band has not been moved, so it
    // is at 0 dB and its LED is lit; a switch that redrew the select LEDs would send a message
    // here.
    Watch(BANK_LEFT, cBankSwitcher::P_SELECT);
    for (UWORD parameter : {cBankSwitcher::P_LEFT_PRE_POST, cBankSwitcher::P_MIDDLE_PRE_POST})
    {
        SCOPED_TRACE(parameter);
        mPanel->Clear();
        Send(Bank(BANK_LEFT), parameter, {1});
        Send(Bank(BANK_LEFT), parameter, {0});
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_TRUE(mPanel->ReceivedWithMethod(cBankSwitcher::P_SELECT).empty());
        cSyscallPollLocker lock;
        ASSERT_TRUE(Bank(BANK_LEFT)->IsGEQActive());
        EXPECT_TRUE(Bank(BANK_LEFT)->GetSelectState(0)) << "band 0 is at 0 dB";
    }
}

// A layout that comes while the bands are on the faders, from a peer, a
// scene or a user change, waits for the flip to end: the strips keep their
// bands and their fader positions until then.
class GEQFlipLayout : public GEQFlip, public testing::WithParamInterface<int>
{
};
TEST_P(GEQFlipLayout, WaitsUntilTheFlipEnds)
{
    Open(UNIT_TYPE_V8200);
    Select(MONO_AUX_CHANNEL, 2);
    Flip();
    cChannelStripControl *input = nullptr;
    std::vector<UBYTE> pairs;
    UWORD before = 0;
    {
        cSyscallPollLocker lock;
        cBankSwitcher *right = Bank(BANK_RIGHT);
        ASSERT_TRUE(right->IsGEQActive());
        ASSERT_EQ(right->GetCurrentLayer(), 0);
        ASSERT_TRUE(right->GetFaderPosition(0, before));
        input = mChannels->GetChannel(INPUT_CHANNEL, 3);
        ASSERT_NE(input, nullptr);
        for (const sStripConfig &config : right->GetStripConfigs())
        {
            pairs.push_back(UBYTE(config.mType));
            pairs.push_back(config.mNumber);
        }
    }
    // Strip 0 of layer 0 is to show input 4 at 0 dB.
    pairs[0] = INPUT_CHANNEL;
    pairs[1] = 3;
    // Gives the input a known gain, so a layout applied too early can also show up as a moved
    // fader and not only as a wrong channel.
    Send(input, cChannelStripControl::P_MAIN_GAIN, {0x80, 0x00});
    switch (GetParam())
    {
    case 0:
        Send(Bank(BANK_RIGHT), cBankSwitcher::P_STRIP_SETTINGS, pairs);
        break;
    case 1:
    {
        // A bank status starts with the version and the number of strips, then the same type and
        // number pairs as the settings message.
        std::vector<UBYTE> status = {cBankSwitcher::VERSION, 0};
        {
            cSyscallPollLocker lock;
            status[1] = Bank(BANK_RIGHT)->GetNumberOfStrips();
        }
        status.insert(status.end(), pairs.begin(), pairs.end());
        Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, status);
        break;
    }
    default:
    {
        Send(Bank(BANK_RIGHT), cBankSwitcher::P_STRIP_SETTINGS, pairs);
        cSyscallPollLocker lock;
        mManager->ReloadAllStrips();
        break;
    }
    }
    {
        cSyscallPollLocker lock;
        cBankSwitcher *right = Bank(BANK_RIGHT);
        ASSERT_TRUE(right->IsGEQActive());
        // The new layout is stored at once, while the shown control, text and fader position stay
        // with the band. Ending the flip then applies what was stored.
        EXPECT_EQ(right->GetStripConfigs()[0], (sStripConfig{INPUT_CHANNEL, 3}));
        EXPECT_EQ(right->GetShownControl(0), mChannels->GetUnusedChannel());
        EXPECT_EQ(right->GetListener(0)->GetDisplayText(), " 8k  ");
        UWORD position = 0;
        ASSERT_TRUE(right->GetFaderPosition(0, position));
        EXPECT_EQ(position, before);
        EXPECT_EQ(right->GetShownControl(7), mChannels->GetChannel(MONO_AUX_CHANNEL, 2));
    }
    Flip();
    cSyscallPollLocker lock;
    EXPECT_FALSE(Bank(BANK_RIGHT)->IsGEQActive());
    EXPECT_EQ(Bank(BANK_RIGHT)->GetShownControl(0), input);
}
INSTANTIATE_TEST_SUITE_P(FromPeerSceneOrUser, GEQFlipLayout, testing::Values(0, 1, 2));

// However the flip ends, banks whose layers are linked come back on one
// layer: the one the first of them was switched to while it showed bands.
class GEQFlipEnd : public GEQFlip, public testing::WithParamInterface<int>
{
};
TEST_P(GEQFlipEnd, BringsLinkedBanksBackOnOneLayer)
{
    Open(UNIT_TYPE_V4200);
    // One flag per bank: left and middle are linked, right is not. The right bank must therefore
    // still be on layer 0 at the end.
    Send(mManager.get(), cBankSwitcherManager::P_LAYERS_LINKED, {1, 1, 0});
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {2});
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(Bank(BANK_MIDDLE)->IsGEQActive());
        // While the bands are up the linked bank does not follow yet; it catches up when the flip
        // ends. Each way of ending must do this, or left would return on layer 2 and middle on
        // layer 0.
        EXPECT_EQ(Bank(BANK_MIDDLE)->GetCurrentLayer(), 0);
    }
    switch (GetParam())
    {
    case 0: // past the last of the two sections
        Flip();
        Flip();
        break;
    case 1:
    {
        cSyscallPollLocker lock;
        mManager->CancelFlipFaderGEQ();
        break;
    }
    default: // the selected aux's GEQ becomes one the faders cannot show
        Send(mChannels->GetChannel(MONO_AUX_CHANNEL, 0), cChannelStripControl::P_GEQ_TYPE,
             {cChannelStripControl::GEQ_TYPE_NOT_FLIPPABLE});
        break;
    }
    cSyscallPollLocker lock;
    EXPECT_FALSE(Bank(BANK_MIDDLE)->IsGEQActive());
    EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 2);
    EXPECT_EQ(Bank(BANK_MIDDLE)->GetCurrentLayer(), 2);
    EXPECT_EQ(Bank(BANK_RIGHT)->GetCurrentLayer(), 0);
}
INSTANTIATE_TEST_SUITE_P(ByFlipCancelOrGEQType, GEQFlipEnd, testing::Values(0, 1, 2));

// Changes the GEQ type on an aux that is not selected, then to another usable type on the selected
// one, and last to the type that cannot be flipped. Only the last may end the flip, and it must do
// so on all three banks.
TEST_F(GEQFlip, OnlyTheSelectedStripLosingItsGEQEndsTheFlip)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    Send(mChannels->GetChannel(MONO_AUX_CHANNEL, 1), cChannelStripControl::P_GEQ_TYPE,
         {cChannelStripControl::GEQ_TYPE_NOT_FLIPPABLE});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(Bank(BANK_LEFT)->IsGEQActive());
    }
    // Another graphic EQ type keeps the bands on the faders.
    Send(mChannels->GetChannel(MONO_AUX_CHANNEL, 0), cChannelStripControl::P_GEQ_TYPE, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(Bank(BANK_LEFT)->IsGEQActive());
    }
    Send(mChannels->GetChannel(MONO_AUX_CHANNEL, 0), cChannelStripControl::P_GEQ_TYPE,
         {cChannelStripControl::GEQ_TYPE_NOT_FLIPPABLE});
    cSyscallPollLocker lock;
    for (eBank bank : {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT})
        EXPECT_FALSE(Bank(bank)->IsGEQActive()) << int(bank);
    EXPECT_NE(Bank(BANK_LEFT)->GetShownControl(0), mChannels->GetUnusedChannel());
}

TEST_F(GEQFlip, AListenerJoiningDuringTheFlipIsToldItIsOn)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    mPanel->Clear();
    {
        cSyscallPollLocker lock;
        // The flip is already on and the panel was just cleared, so the message expected below can
        // come only from joining. The first flag is true here, unlike in Watch().
        RequestParameterLink(Bank(BANK_LEFT)->GetName(), cBankSwitcher::P_GEQ_ACTIVE, PANEL,
                             cBankSwitcher::P_GEQ_ACTIVE, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Last(cBankSwitcher::P_GEQ_ACTIVE), (std::vector<UBYTE>{1}));
}

TEST_F(GEQFlip, StartingTellsEveryStripWithoutABandToGoToTheBottom)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    // The right bank of this model shows bands on its first four strips;
    // its other faders stand at 0.
    Watch(BANK_RIGHT, UWORD(cChannelListener::P_FADER + 4));
    Watch(BANK_RIGHT, UWORD(cChannelListener::P_FADER + 6));
    {
        cSyscallPollLocker lock;
        UWORD position = 1;
        ASSERT_TRUE(Bank(BANK_RIGHT)->GetFaderPosition(4, position));
        // The fader already stands at 0, so starting the flip does not change its value. The
        // message must go out all the same; sending on change alone would leave the panel with
        // nothing.
        ASSERT_EQ(position, 0);
    }
    mPanel->Clear();
    Flip();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Last(UWORD(cChannelListener::P_FADER + 4)), (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(Last(UWORD(cChannelListener::P_FADER + 6)), (std::vector<UBYTE>{0, 0}));
}
// The strip display mode shows the bands' gains in place of their labels
// at once, whether a peer sets it or a show's status brings it.
class GEQDisplayMode : public GEQFlip, public testing::WithParamInterface<bool>
{
};
TEST_P(GEQDisplayMode, TurnsTheBandLabelsIntoGains)
{
    Open(UNIT_TYPE_V4200);
    Select(MONO_AUX_CHANNEL, 0);
    Flip();
    // 0x8100 is 256 steps above 0 dB, so band 1 reads 1.0 once gains are shown. Band 0 is left
    // alone and reads 0.0.
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_GEQ_BAND + 1), {0x81, 0x00});
    {
        cSyscallPollLocker lock;
        ASSERT_EQ(Bank(BANK_LEFT)->GetListener(1)->GetDisplayText(), " 40  ");
    }
    // True sends the display mode inside a full manager status, false sends it as a single
    // parameter.
    if (GetParam())
    {
        std::vector<UBYTE> status;
        {
            cSyscallPollLocker lock;
            status = mManager->PackStatus();
        }
        // The display mode is patched in by its byte position, 23. Checking the size first makes a
        // changed status layout fail here, instead of the test quietly setting some other value.
        ASSERT_EQ(status.size(), 37u);
        status[23] = 1;
        Send(mManager.get(), M_ALL_SET_CURRENT_STORE, status);
    }
    else
        Send(mManager.get(), cBankSwitcherManager::P_DISPLAY_MODE, {1});
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetListener(1)->GetDisplayText(), "  1.0");
    EXPECT_EQ(Bank(BANK_LEFT)->GetListener(0)->GetDisplayText(), "  0.0");
}
INSTANTIATE_TEST_SUITE_P(ByParameterOrStatus, GEQDisplayMode, testing::Bool());
} // namespace GEQFaderFlipTest
