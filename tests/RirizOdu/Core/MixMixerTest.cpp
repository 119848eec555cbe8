// The rack's "Mix Mixer" and "Main PAFL Gains" on a running core: the mix
// layout per configuration, the gain law as the engine receives it, main-bus
// panning, PAFL and solo in place, the parameter map and its new-listener
// answers, cross-fades, MCA deltas and the stored PAFL routing.
#include "MixMixerFixture.h"
#include "PositionMessageCases.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"

#include "Support/TraceCollector.h"

#include <algorithm>
#include <functional>
#include <cstring>

namespace MixMixerTestDetail
{
using namespace MixerRack;

namespace
{
// Drives the mix mixer with parameter messages or direct calls under the lock, then checks up to
// three results: the mixer's records (Mix, Raw), what the panel heard (Heard) and the words sent
// to the engine and the mix processor (Commands). Gains count 256 to the dB, with this value for
// off. Pan positions run from 0 to 74 with 37 in the centre, and records keep them shifted left by
// 8. StartMix() builds the rack from mConfiguration, so a test sets that first. Later fixtures add
// status messages and leader-to-member syncs.
constexpr GAIN OFF = -32767;

class cMixMixerTest : public cMixMixerRackTest
{
  protected:
    // The groups' sends to the stereo aux follow their main pan.
    void FollowTheStereoAux(bool invert)
    {
        Locked([&] {
            // Works on a copy of the whole set of settings, which then goes back in through a
            // message, so the change takes the path of a received one.
            cFollowPanSettings::tFollowPanSettings settings = mFollowPan->GetFollowPanSettings();
            for (sFollowPanSetting &setting : settings)
                if (setting.mChannelStripKey == sChannelStripKey{STEREO_AUX_CHANNEL, 0})
                {
                    setting.mFollow = true;
                    setting.mInvert = invert;
                }
            cJTNetMessage message;
            mFollowPan->PackJTNetMessage(message, settings);
            mFollowPan->SetFromJTNetMessage(message);
        });
    }
    // The last word the mix processor got at a mix's output gain address.
    bool LastOutputWord(const std::vector<sFDSPCommand> &commands, UBYTE mix, ULONG &word)
    {
        // Later commands overwrite earlier ones, so the newest word wins. Without a match the
        // caller's word is left as it was, which is why callers test the result.
        bool found = false;
        for (const sFDSPCommand &c : commands)
            if (c.mProcessor == mMixProc->GetProcessorId() && c.mAddress == UWORD((mix << 8) | 0xC7) &&
                !c.mWords.empty())
            {
                word = c.mWords.front();
                found = true;
            }
        return found;
    }
    // The engine address of a mix-to-mix coefficient, from the engine's layout.
    UWORD CrosspointAddress(UBYTE source, UBYTE destination)
    {
        // The destination picks a frame and a slot. Each frame has one row per source mix, so the
        // row is base + source + frame x number of mixes, and the slot goes into the bits below
        // the shifted row.
        return UWORD(((mFPGA->GetMixRowBase() + source + mFPGA->GetMixFrame(destination) * mFPGA->GetNumberOfMixes())
                      << cFPGAMixer::ROW_SHIFT) +
                     mFPGA->GetMixSlot(destination));
    }
};

// The test configuration's mixes: mono groups 0, 1; stereo group 2/3; mono
// auxes 4, 5; stereo aux 6/7; mains 8/9; PAFL 10/11; mono matrices 12, 13;
// stereo matrix 14/15.
} // namespace

TEST_F(cMixMixerTest, LaysOutEveryMixOfTheConfigurationInBlockOrder)
{
    mConfiguration = MakeMixerConfiguration(4, 2, 2, 2, 8, 4, MAIN_MIX_MODE_LR, true, 4, 2, 2);
    StartMix();
    EXPECT_EQ(mMix->GetNumberOfParameters(), MixMixerProtocol::NUMBER_OF_PARAMETERS);
    // Types in mix order, 44 in all; the remaining mixes up to 63 have type 22. A stereo pair
    // takes two neighbouring mixes with a left and a right type.
    const std::vector<int> expected = {0, 0, 0, 0, 1, 2, 1, 2, 6, 6, 3, 3, 3, 3, 3, 3, 3, 3, 7, 8, 7, 8,
                                       4, 5, 4, 5, 4, 5, 4, 5, 12, 13, 20, 21, 20, 21, 9, 9, 9, 9, 10, 11, 10, 11};
    for (size_t m = 0; m < 64; ++m)
        EXPECT_EQ(int(mMix->GetMixType(UBYTE(m))), m < expected.size() ? expected[m] : 22) << m;
    // Each block starts where the last one ends, with pairs counted twice: 4 + 2 x 2 = 8, then 2
    // mono FX sends to 10, 8 auxes to 18, 2 x 2 to 22, 4 x 2 to 30, the mains to 32 and two PAFL
    // pairs to 36.
    EXPECT_EQ(mMix->GetFirstMonoFXSend(), 8);
    EXPECT_EQ(mMix->GetFirstMonoAux(), 10);
    EXPECT_EQ(mMix->GetFirstStereoFXSend(), 18);
    EXPECT_EQ(mMix->GetFirstStereoAux(), 22);
    EXPECT_EQ(mMix->GetFirstMain(), 30);
    EXPECT_EQ(mMix->GetFirstPAFL(), 32);
    EXPECT_EQ(mMix->GetFirstMonoMatrix(), 36);
    EXPECT_TRUE(Mix(30).IsLeftSide());
    EXPECT_TRUE(Mix(31).IsRightSide());
    // Groups carry source point 3, everything else 2.
    for (UBYTE m = 0; m < 64; ++m)
        EXPECT_EQ(mMixDriver->GetMixSourcePoint(m), m < 8 ? 3 : 2) << int(m);
}

TEST_F(cMixMixerTest, EveryMainModeLaysOutItsMains)
{
    struct sCase
    {
        const char *mName;
        UBYTE mMode;
        std::vector<int> mTypes;
    } cases[] = {{"none", 0, {}},
                 {"LR+Msum", 2, {12, 13, 16, 22}},
                 {"LR+M", 3, {12, 13, 15, 22}},
                 {"LCR", 4, {12, 13, 14, 22}},
                 {"5.1", 5, {12, 13, 14, 17, 18, 19}},
                 {"LCR+", 6, {12, 13, 14, 22}}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mConfiguration = MakeMixerConfiguration(1, 0, 0, 0, 1, 0, c.mMode, false, 0, 0, 1);
        StartMix();
        // One mono group and one mono aux come first, so the mains start at mix 2 in all modes.
        ASSERT_EQ(mMix->GetFirstMain(), 2);
        for (size_t n = 0; n < c.mTypes.size(); ++n)
            EXPECT_EQ(int(mMix->GetMixType(UBYTE(2 + n))), c.mTypes[n]) << n;
        // A main slot of type 22 still takes up a mix: LCR has three mains but fills four slots,
        // which puts the PAFL buses at 2 + 4 = 6. Mode 0 reserves nothing.
        EXPECT_EQ(mMix->GetFirstPAFL(), 2 + c.mTypes.size());
    }
}

TEST_F(cMixMixerTest, MonoGroupReachesTheMainsThroughTheCentrePanAndTheEngine)
{
    StartMix();
    ListenTo({MixMixerProtocol::RawGain(MAIN_L, MONO_GROUP)});
    // Takes away the commands of the start, so that only those caused by the messages below are
    // examined.
    Commands();
    // A mix's fader starts off, so without this level the crosspoints would stay off whatever the
    // pan says.
    SendMix(MixMixerProtocol::MixGain(MONO_GROUP), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::MainOn(MONO_GROUP), {1});
    // Fader 0 dB plus the centre pan's -4 dB on each side: 0 - 1024.
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_L), -1024);
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_R), -1024);
    // The raw gain is informed when it changes, and the engine gets the
    // coefficient with the group's source point at the engine's address.
    const auto raw = Heard(MixMixerProtocol::RawGain(MAIN_L, MONO_GROUP));
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.back().Word(0), GainToUWORD(-1024));
    const auto commands = Commands();
    bool written = false;
    for (const sFDSPCommand &c : commands)
        if (c.mProcessor == FPGA_MIXER && c.mAddress == CrosspointAddress(MONO_GROUP, MAIN_L))
        {
            written = true;
            EXPECT_EQ(c.mWords.front(), cMixMixerDriver::GetCrosspointWord(-1024, 3));
            // The low four bits of a crosspoint word carry the source point, 3 for a group. The
            // output word checked further down has zeros there.
            EXPECT_EQ(c.mWords.front() & 0xF, 3u);
        }
    EXPECT_TRUE(written);
    ULONG output = 0;
    ASSERT_TRUE(LastOutputWord(commands, MONO_GROUP, output));
    EXPECT_EQ(output, cMixMixerDriver::GetOutputWord(0));
    EXPECT_NE(output, 0u);
    EXPECT_EQ(output & 0xF, 0u);

    // Muted: every crosspoint off and the output coefficient 0.
    SendMix(MixMixerProtocol::MixMute(MONO_GROUP), {1});
    // A mute works in two places: the crosspoints go to off and the mix's own output word to 0.
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_L), OFF);
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_R), OFF);
    ASSERT_TRUE(LastOutputWord(Commands(), MONO_GROUP, output));
    EXPECT_EQ(output, 0u);
}

TEST_F(cMixMixerTest, ARawGainMessageWritesAndTellsOnlyAChange)
{
    StartMix();
    const UWORD parameter = MixMixerProtocol::RawGain(MAIN_L, MONO_GROUP);
    ListenTo({parameter});
    // Each call counts only the commands since the previous one, because Commands() hands them out
    // once. Any matching word must also be the one for -512.
    auto written = [&] {
        int count = 0;
        for (const sFDSPCommand &c : Commands())
            if (c.mProcessor == FPGA_MIXER && c.mAddress == CrosspointAddress(MONO_GROUP, MAIN_L))
            {
                EXPECT_EQ(c.mWords.front(), cMixMixerDriver::GetCrosspointWord(-512, 3));
                ++count;
            }
        return count;
    };
    Commands();
    mMixPanel->Clear();
    SendMix(parameter, Word(GainToUWORD(-512)));
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_L), -512);
    EXPECT_EQ(written(), 1);
    const auto heard = Heard(parameter);
    ASSERT_EQ(heard.size(), 2u) << "the writer tells the change, then the message is echoed";
    for (const sReceived &r : heard)
        EXPECT_EQ(r.mPayload, Word(GainToUWORD(-512)));

    mMixPanel->Clear();
    SendMix(parameter, Word(GainToUWORD(-512)));
    EXPECT_EQ(written(), 0) << "the coefficient in the engine already";
    EXPECT_EQ(Heard(parameter).size(), 1u) << "the echo alone";
}

TEST_F(cMixMixerTest, SendsFollowTheGainLaw)
{
    StartMix();
    // Stereo group into a mono aux, post-fader at 0 dB: each side -6 dB.
    SendMix(MixMixerProtocol::MixGain(STEREO_GROUP_L), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::SendGain(STEREO_GROUP_L, MONO_AUX), Word(GainToUWORD(0)));
    // Both sides of the pair are summed into one mono aux, so each is lowered by 6 dB: 0 + 0 - 6 x
    // 256.
    EXPECT_EQ(Raw(STEREO_GROUP_L, MONO_AUX), -1536);
    EXPECT_EQ(Raw(STEREO_GROUP_L + 1, MONO_AUX), -1536);
    // Into a stereo aux each side feeds its own side only; a stereo source
    // pans by the balance law (0 dB at the centre).
    SendMix(MixMixerProtocol::SendGain(STEREO_GROUP_L, STEREO_AUX_L), Word(GainToUWORD(0)));
    EXPECT_EQ(Raw(STEREO_GROUP_L, STEREO_AUX_L), -1024); // the stored default pan gain
    // Writing the pan makes the mixer work out the pan gain anew: at centre 37 a stereo source
    // gets 0 in place of the stored -1024.
    SendMix(MixMixerProtocol::SendPan(STEREO_GROUP_L, STEREO_AUX_L), Word(37));
    EXPECT_EQ(Raw(STEREO_GROUP_L, STEREO_AUX_L), 0);
    EXPECT_EQ(Raw(STEREO_GROUP_L + 1, STEREO_AUX_L + 1), 0);
    EXPECT_EQ(Raw(STEREO_GROUP_L, STEREO_AUX_L + 1), OFF);
    // A pre-fader send keeps its level with the fader off; a muted group
    // loses its pre-fader aux sends, an aux keeps its pre-fader matrix sends.
    SendMix(MixMixerProtocol::SendPre(MONO_GROUP, MONO_AUX), {1});
    // The group's fader has not been raised in this test, so a result of -512 can only come from
    // the send level itself.
    SendMix(MixMixerProtocol::SendGain(MONO_GROUP, MONO_AUX), Word(GainToUWORD(-512)));
    EXPECT_EQ(Raw(MONO_GROUP, MONO_AUX), -512);
    SendMix(MixMixerProtocol::MixMute(MONO_GROUP), {1});
    EXPECT_EQ(Raw(MONO_GROUP, MONO_AUX), OFF);
    SendMix(MixMixerProtocol::MatrixPre(MONO_AUX, MONO_MATRIX), {1});
    SendMix(MixMixerProtocol::MatrixGain(MONO_AUX, MONO_MATRIX), Word(GainToUWORD(-256)));
    SendMix(MixMixerProtocol::MixMute(MONO_AUX), {1});
    // Unlike the muted group above, the muted aux keeps its pre-fader send, at exactly the -256 it
    // was given.
    EXPECT_EQ(Raw(MONO_AUX, MONO_MATRIX), -256);
}

TEST_F(cMixMixerTest, StereoMainsFeedAStereoMatrixThroughMainLeft)
{
    StartMix();
    // Only main L is written here, for fader, matrix level and pan alike; the stereo mains take
    // both sides from these settings.
    SendMix(MixMixerProtocol::MixGain(MAIN_L), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::MatrixGain(MAIN_L, STEREO_MATRIX_L), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::MatrixPan(MAIN_L, STEREO_MATRIX_L), Word(37));
    // Main R's right side comes from main L's fader; main L feeds no right
    // side and main R no left side.
    EXPECT_EQ(Raw(MAIN_L, STEREO_MATRIX_L), 0);
    EXPECT_EQ(Raw(MAIN_R, STEREO_MATRIX_L + 1), 0);
    EXPECT_EQ(Raw(MAIN_L, STEREO_MATRIX_L + 1), OFF);
    EXPECT_EQ(Raw(MAIN_R, STEREO_MATRIX_L), OFF);
}

TEST_F(cMixMixerTest, DCAsSumIntoTheMasterAndTheirMutesSilenceIt)
{
    StartMix();
    ListenTo({MixMixerProtocol::MutedByDCAOrSIP(MONO_GROUP)});
    SendMix(MixMixerProtocol::MixGain(MONO_GROUP), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::MainOn(MONO_GROUP), {1});
    SendMix(MixMixerProtocol::InDCAGroup(MONO_GROUP, 3), {1});
    SendMix(MixMixerProtocol::InDCAGroup(MONO_GROUP, 5), {1});
    Locked([&] {
        mMix->SetDCAGroupGain(3, -2560);
        mMix->SetDCAGroupGain(5, 1280);
        // The fader and the member DCAs add up: 0 - 2560 + 1280. The crosspoint below then adds
        // the centre pan: -1280 - 1024 = -2304.
        EXPECT_EQ(mMix->CalculateTotalMainGain(MONO_GROUP), -1280);
    });
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_L), -1280 - 1024);
    mMixPanel->Clear();
    // One muted DCA is enough to silence the mix, although it is also a member of DCA 3, which is
    // not muted.
    Locked([&] { mMix->SetDCAGroupMute(5, true); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_L), OFF);
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_R), OFF);
    const auto muted = Heard(MixMixerProtocol::MutedByDCAOrSIP(MONO_GROUP));
    ASSERT_FALSE(muted.empty());
    EXPECT_EQ(muted.back().mPayload, std::vector<UBYTE>{1});
    // A fader and every DCA at +10 dB pass 16 bits: the sum saturates.
    Locked([&] {
        // The aux is about to join every DCA, number 5 among them, so the mute from above is
        // lifted first.
        mMix->SetDCAGroupMute(5, false);
        for (UBYTE k = 0; k < 32; ++k)
        {
            mMix->SetDCAGroupAssign(k, MONO_AUX, true);
            mMix->SetDCAGroupGain(k, 2560);
        }
        mMix->SetMixGain(MONO_AUX, 2560, 0);
        // The true sum is 33 x 2560 = 84480. Kept in 16 bits without a limit it would wrap round
        // to 18944, a plausible but wrong level.
        EXPECT_EQ(mMix->CalculateTotalMainGain(MONO_AUX), 32767);
    });
}

TEST_F(cMixMixerTest, MCADeltasClampWithoutTurningASendOff)
{
    StartMix();
    struct sCase
    {
        // Off is not a level to add to, so a delta leaves it alone. A very low delta stops at
        // -32766, one step above off, so the send still counts as on. Upwards, +9 dB and +3 dB
        // give 3072, which is more than +10 dB (2560).
        const char *mName;
        GAIN mSend;
        GAIN mDelta;
        GAIN mResult;
    } cases[] = {{"off stays off", OFF, 768, OFF},
                 {"+3 on +9 dB", 2304, 768, 3072},
                 {"the lowest delta on 0 dB", 0, -32768, -32766}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Locked([&] {
            mMix->SetDCAGroupAssign(2, MONO_GROUP, true);
            mMix->SetAuxGain(MONO_GROUP, MONO_AUX, c.mSend, 0);
            // A delta belongs to one DCA group and one destination strip. The first mono aux by
            // its strip key is the mix MONO_AUX, whose send from the group, a member of DCA 2,
            // must move.
            mMix->SetMCASendDelta(2, {MONO_AUX_CHANNEL, 0}, c.mDelta);
            EXPECT_EQ(mMix->GetMixAttributes(MONO_GROUP).mAuxGain[MONO_AUX].mGain, c.mResult);
        });
    }
}

TEST_F(cMixMixerTest, MainPanningInEveryMode)
{
    struct sCase
    {
        const char *mName;
        UBYTE mMode;
        UBYTE mPosition;
        // In these rows mode 1 pans through the centre bus, while 0 and 2 leave the centre off at
        // position 37 and share the signal between left and right.
        SLONG mLCRMode;
        GAIN mL, mR, mC;
    } cases[] = {{"LR left", MAIN_MIX_MODE_LR, 0, 1, 0, OFF, OFF},
                 {"LR centre", MAIN_MIX_MODE_LR, 37, 1, -1024, -1024, OFF},
                 {"LCR left", 4, 0, 1, 0, OFF, OFF},
                 {"LCR centre", 4, 37, 1, OFF, OFF, 0},
                 {"LCR half step", 4, 18, 1, -1024, OFF, -1024},
                 {"5.1 divergence", 5, 37, 2, -1024, -1024, OFF},
                 {"LCR+ left right only", 6, 37, 0, -1024, -1024, OFF}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mConfiguration = MakeMixerConfiguration(1, 0, 0, 0, 1, 0, c.mMode, false, 0, 0, 1);
        StartMix();
        SendMix(MixMixerProtocol::LCRMode(0), {UBYTE(c.mLCRMode)});
        // With a centre bus, position 18 is about half the way from left (0) to centre (37): left
        // and centre get -1024 each and right stays off. At 37 the centre alone carries the signal
        // at 0.
        SendMix(MixMixerProtocol::ImageControl1(0), Word(c.mPosition));
        const cMixMixer::sMixAttributes &r = Mix(0);
        EXPECT_EQ(r.mMainLGain, c.mL);
        EXPECT_EQ(r.mMainRGain, c.mR);
        EXPECT_EQ(r.mMainCGain, c.mC);
    }
}

TEST_F(cMixMixerTest, SurroundFrontRearAndNonLFELevel)
{
    mConfiguration = MakeMixerConfiguration(1, 0, 0, 0, 1, 0, 5, false, 0, 0, 1);
    StartMix();
    SendMix(MixMixerProtocol::LCRMode(0), {0}); // left and right only
    // Position 74 moves everything from the front pair to the rear. The first image control is
    // still in the middle, so each rear side gets the centre pan's -1024.
    SendMix(MixMixerProtocol::ImageControl2(0), Word(74)); // all to the rear
    EXPECT_EQ(Mix(0).mMainLGain, OFF);
    EXPECT_EQ(Mix(0).mMainLsGain, -1024);
    SendMix(MixMixerProtocol::NonLFELevel(0), Word(0)); // non-LFE level off
    EXPECT_EQ(Mix(0).mMainLsGain, OFF);
    EXPECT_EQ(Mix(0).mMainRsGain, OFF);
    // The non-LFE level is still off here, yet the LFE send takes its value, so the two do not
    // depend on each other.
    SendMix(MixMixerProtocol::LFESend(0), Word(GainToUWORD(0)));
    EXPECT_EQ(Mix(0).mLFESend, 0);
}

TEST_F(cMixMixerTest, PAFLTwinBlocksInformEachOther)
{
    StartMix();
    const UWORD firstBlock = MixMixerProtocol::PAFLState(MONO_GROUP, 0);
    const UWORD twinBlock = MixMixerProtocol::PAFLStateTwin(MONO_GROUP, 0);
    ListenTo({firstBlock, twinBlock});
    // Written at the twin address only. The state is set once, and the listeners of both addresses
    // are told one time each.
    SendMix(twinBlock, {1});
    const auto first = Heard(firstBlock);
    const auto twin = Heard(twinBlock);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(twin.size(), 1u);
    EXPECT_EQ(first.front().mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(Mix(MONO_GROUP).mPAFLOn[0]);
    // Input mixes listen pre-fader at 0 dB, fader off or not.
    EXPECT_EQ(Raw(MONO_GROUP, PAFL_L), 0);
    EXPECT_EQ(Raw(MONO_GROUP, PAFL_R), 0);
    // A bus beyond the configured PAFL count changes nothing.
    SendMix(MixMixerProtocol::PAFLState(MONO_GROUP, 3), {1});
    EXPECT_FALSE(Mix(MONO_GROUP).mPAFLOn[3]);
}

TEST_F(cMixMixerTest, DefaultMainPAFLListensToTheMainsThroughTheStoredGains)
{
    StartMix();
    SendMix(MixMixerProtocol::MixGain(MAIN_L), Word(GainToUWORD(0)));
    // The gains arrive over the links from "Main PAFL Gains".
    Send(mMainPAFLGains->GetHandle(), MainPAFLGainsProtocol::LeftGain(0, 0), Word(GainToUWORD(-256)));
    Send(mMainPAFLGains->GetHandle(), MainPAFLGainsProtocol::RightGain(1, 0), Word(GainToUWORD(-512)));
    Locked([&] { mMix->SetDefaultMainPAFL(0, true); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), -256);
    EXPECT_EQ(Raw(MAIN_R, PAFL_R), -512);
    // The default PAFL listens to the mains only; a group whose own key is not pressed feeds
    // nothing.
    EXPECT_EQ(Raw(MONO_GROUP, PAFL_L), OFF);
}

TEST_F(cMixMixerTest, SoloInPlaceMutesUnsoloedGroupsOnlyAndRefusesAuxes)
{
    StartMix();
    // Arms solo in place directly in the fixture's DCA object. The mixer itself moves the state on
    // to soloing with the first solo and back to armed with the last release.
    mDCA.mState = SOLO_IN_PLACE_ENABLED;
    ListenTo({MixMixerProtocol::PAFLState(MONO_AUX, 0), MixMixerProtocol::MutedByDCAOrSIP(MONO_GROUP + 1)});
    for (UBYTE m : {UBYTE(MONO_GROUP), UBYTE(MONO_GROUP + 1), UBYTE(MONO_AUX)})
    {
        SendMix(MixMixerProtocol::MixGain(m), Word(GainToUWORD(0)));
        SendMix(MixMixerProtocol::MainOn(m), {1});
    }
    SendMix(MixMixerProtocol::PAFLState(MONO_GROUP, 0), {1});
    EXPECT_EQ(mDCA.mState, SOLO_IN_PLACE_SOLOING);
    EXPECT_EQ(Raw(MONO_GROUP, MAIN_L), -1024);
    // The group that is not soloed is silenced and reports it through the parameter that also
    // reports a DCA mute, so a listener sees both in one place.
    EXPECT_EQ(Raw(MONO_GROUP + 1, MAIN_L), OFF);
    const auto muted = Heard(MixMixerProtocol::MutedByDCAOrSIP(MONO_GROUP + 1));
    ASSERT_FALSE(muted.empty());
    EXPECT_EQ(muted.back().mPayload, std::vector<UBYTE>{1});
    // An aux cannot be soloed in place: its key springs back.
    SendMix(MixMixerProtocol::PAFLState(MONO_AUX, 0), {1});
    EXPECT_FALSE(Mix(MONO_AUX).mPAFLOn[0]);
    const auto aux = Heard(MixMixerProtocol::PAFLState(MONO_AUX, 0));
    ASSERT_FALSE(aux.empty());
    // The first message the panel gets is already 0: the refused key is never announced as
    // pressed.
    EXPECT_EQ(aux.front().mPayload, std::vector<UBYTE>{0});
    // Releasing the last solo returns to armed and unmutes.
    SendMix(MixMixerProtocol::PAFLState(MONO_GROUP, 0), {0});
    EXPECT_EQ(mDCA.mState, SOLO_IN_PLACE_ENABLED);
    EXPECT_EQ(Raw(MONO_GROUP + 1, MAIN_L), -1024);
}

TEST_F(cMixMixerTest, SIPSafeStatusIsSixtyFiveBytesAndRefusesBadOnes)
{
    StartMix();
    ASSERT_TRUE(cCoreRunner::Post(Handle(), MixerSIPProtocol::M_GET_SIP_STATUS, {}, mMixPanel->GetHandle()));
    auto replies = mMixPanel->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // One version byte and one flag for each of the 64 mixes, so the flag of mix 5 is byte 1 + 5.
    ASSERT_EQ(replies.front().mPayload.size(), 65u);
    EXPECT_EQ(replies.front().mPayload[0], 1);

    ListenTo({MixMixerProtocol::SIPSafe(5)});
    std::vector<UBYTE> status(65, 0);
    status[0] = 1;
    status[1 + 5] = 1;
    SendMix(MixerSIPProtocol::M_SET_SIP_STATUS, status);
    EXPECT_TRUE(Mix(5).mSIPSafe);
    EXPECT_EQ(Heard(MixMixerProtocol::SIPSafe(5)).size(), 1u);
    // Equal flags inform nothing; a wrong version or a short status changes nothing.
    SendMix(MixerSIPProtocol::M_SET_SIP_STATUS, status);
    // Heard() does not empty the list, so still one message means that the repeated status told
    // nothing.
    EXPECT_EQ(Heard(MixMixerProtocol::SIPSafe(5)).size(), 1u);
    std::vector<UBYTE> wrongVersion(65, 0);
    wrongVersion[0] = 2;
    // Each bad message must leave one trace and keep the flag of mix 5. A pan of 256 is refused
    // because the record keeps the position shifted left by 8 in 16 bits: 255 is the last that
    // fits, and 256 << 8 would become 0.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Handle(), {{"wrong version", MixerSIPProtocol::M_SET_SIP_STATUS, wrongVersion},
                   {"short", MixerSIPProtocol::M_SET_SIP_STATUS, {1, 0, 0}},
                   {"gain without its word", MixMixerProtocol::MixGain(0), {1}},
                   {"switch without a byte", MixMixerProtocol::MixMute(0), {}},
                   {"pan no record can hold", MixMixerProtocol::ImageControl1(0), Word(256)},
                   {"pan of three bytes", MixMixerProtocol::ImageControl1(0), {0, 10, 0}},
                   {"send pan of three bytes", MixMixerProtocol::SendPan(0, STEREO_AUX_L), {0, 10, 0}}},
        [&] { EXPECT_TRUE(Mix(5).mSIPSafe); }));
}

TEST_F(cMixMixerTest, NewListenersGetTheirValueInTheParametersForm)
{
    StartMix();
    ListenTo({MixMixerProtocol::LCRMode(0), MixMixerProtocol::AllSendOn(MONO_AUX), MixMixerProtocol::MixGain(0),
              MixMixerProtocol::OutputBalance(STEREO_AUX_L)},
             true);
    const auto lcr = Heard(MixMixerProtocol::LCRMode(0));
    ASSERT_EQ(lcr.size(), 1u);
    EXPECT_EQ(lcr.front().mPayload, std::vector<UBYTE>{1});
    // The switch for all sends of an aux is a command without a value of its own, so a new
    // listener gets nothing, even with sync.
    EXPECT_TRUE(Heard(MixMixerProtocol::AllSendOn(MONO_AUX)).empty());
    ASSERT_EQ(Heard(MixMixerProtocol::MixGain(0)).size(), 1u);
    // A fader that is off is sent as the word 0.
    EXPECT_EQ(Heard(MixMixerProtocol::MixGain(0)).front().mPayload, Word(0));
    ASSERT_EQ(Heard(MixMixerProtocol::OutputBalance(STEREO_AUX_L)).size(), 1u);
    EXPECT_EQ(Heard(MixMixerProtocol::OutputBalance(STEREO_AUX_L)).front().mPayload, Word(37));
}

TEST_F(cMixMixerTest, AFadeReachesItsTargetWithoutInformingTheFaderOnTheWay)
{
    StartMix();
    ListenTo({MixMixerProtocol::MixGain(MONO_AUX)});
    // The second word is the fade time. With 0 the level is set at once, which gives the fade
    // below a known start.
    SendMix(MixMixerProtocol::MixGain(MONO_AUX), Words({GainToUWORD(-2560), 0}));
    mMixPanel->Clear();
    // Posted with the panel as sender, so the mixer does not send the fader's own change back to
    // it. The fade takes 40, about one tick per unit.
    ASSERT_TRUE(cCoreRunner::Post(Handle(), MixMixerProtocol::MixGain(MONO_AUX), Words({GainToUWORD(0), 40}),
                                  mMixPanel->GetHandle()));
    EXPECT_TRUE(mMix->AreRampsActive());
    int ticks = 0;
    // The count stops the loop if the fade never arrives; the target level ends it in the normal
    // case.
    while (Mix(MONO_AUX).mMixGain.mGain != 0 && ticks < 100)
    {
        ASSERT_TRUE(cCoreRunner::Tick());
        ++ticks;
    }
    EXPECT_EQ(Mix(MONO_AUX).mMixGain.mGain, 0);
    // Four ticks either way are allowed for how the ramp's steps fall on the core's ticks.
    EXPECT_LE(ticks, 44);
    EXPECT_GE(ticks, 36);
    // The panel sent the change itself: nothing came back during the ramp.
    EXPECT_TRUE(Heard(MixMixerProtocol::MixGain(MONO_AUX)).empty());
}

TEST_F(cMixMixerTest, SendPansMovedInOnePassAreToldStereoAuxesFirstThenStereoFXSends)
{
    // A mono group (0), a stereo FX send (1/2) and a stereo aux (3/4).
    mConfiguration = MakeMixerConfiguration(1, 0, 0, 1, 0, 1, MAIN_MIX_MODE_LR, true, 0, 0, 1);
    StartMix();
    const UWORD fxPan = MixMixerProtocol::SendPan(0, 1);
    const UWORD auxPan = MixMixerProtocol::SendPan(0, 3);
    ListenTo({fxPan, auxPan});
    // The long form of a pan: the second word is the target and the third the fade time. The FX
    // send starts first, so the order expected below cannot come from the order of the requests.
    SendMix(fxPan, Words({37, 10, 8}));
    SendMix(auxPan, Words({37, 60, 8}));
    mMixPanel->Clear();
    // Waits until both pans have arrived, with a limit of 100 ticks in case one never does.
    for (int ticks = 0; ticks < 100 && (Mix(0).mAuxPan[1].mPan != 10 << 8 || Mix(0).mAuxPan[3].mPan != 60 << 8);
         ++ticks)
        ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Mix(0).mAuxPan[1].mPan, 10 << 8);
    ASSERT_EQ(Mix(0).mAuxPan[3].mPan, 60 << 8);
    std::vector<UWORD> told;
    for (const sReceived &r : mMixPanel->Received())
        if (r.mMethod == fxPan || r.mMethod == auxPan)
            told.push_back(r.mMethod);
    ASSERT_GE(told.size(), 2u);
    ASSERT_EQ(told.size() % 2, 0u);
    // Each pass of the ramps tells both pans, so the messages come in pairs, the aux before the FX
    // send, from the first pair to the last.
    for (size_t i = 0; i < told.size(); i += 2)
    {
        EXPECT_EQ(told[i], auxPan) << i;
        EXPECT_EQ(told[i + 1], fxPan) << i;
    }
}

TEST_F(cMixMixerTest, AllSourcesSwitchesAndFollowPan)
{
    StartMix();
    ListenTo({MixMixerProtocol::SendOn(MONO_GROUP, MONO_AUX), MixMixerProtocol::SendOn(STEREO_GROUP_L, MONO_AUX)});
    SendMix(MixMixerProtocol::AllSendOn(MONO_AUX), {0});
    EXPECT_FALSE(Mix(MONO_GROUP).mAuxOn[MONO_AUX]);
    // The switch reaches the right side of the stereo group too, although only left sides have a
    // parameter listened to here.
    EXPECT_FALSE(Mix(STEREO_GROUP_L + 1).mAuxOn[MONO_AUX]);
    // A listener of one single send learns of the switch for all sends through its own parameter.
    EXPECT_EQ(Heard(MixMixerProtocol::SendOn(MONO_GROUP, MONO_AUX)).size(), 1u);

    // An inverted follow-pan entry mirrors the group's pan onto its stereo
    // aux send; a hand pan of that send is refused.
    FollowTheStereoAux(true);
    SendMix(MixMixerProtocol::ImageControl1(MONO_GROUP), Word(10));
    // Inverted, the position is mirrored about the centre: 74 - 10 = 64.
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPan[STEREO_AUX_L].mPan >> 8, 64);
    SendMix(MixMixerProtocol::SendPan(MONO_GROUP, STEREO_AUX_L), Word(37));
    // While the send follows the group's pan, a direct write of 37 leaves it at 64.
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPan[STEREO_AUX_L].mPan >> 8, 64);
}

TEST_F(cMixMixerTest, ASendPanPastThePanLawIsKeptWithTheGainsItHad)
{
    StartMix();
    ListenTo({MixMixerProtocol::SendPan(MONO_GROUP, STEREO_AUX_L), MixMixerProtocol::MatrixPan(MONO_GROUP, 14)});
    // Position 0 gives both sends known gains first, so gains worked out from a later position
    // would differ.
    SendMix(MixMixerProtocol::SendPan(MONO_GROUP, STEREO_AUX_L), Word(0));
    SendMix(MixMixerProtocol::MatrixPan(MONO_GROUP, 14), Word(0));
    const GAIN auxLeft = Mix(MONO_GROUP).mAuxPanGainL[STEREO_AUX_L];
    const GAIN auxRight = Mix(MONO_GROUP).mAuxPanGainR[STEREO_AUX_L + 1];
    const GAIN matrixLeft = Mix(MONO_GROUP).mMatrixPanGainL[14];
    SendMix(MixMixerProtocol::SendPan(MONO_GROUP, STEREO_AUX_L), Word(75));
    SendMix(MixMixerProtocol::MatrixPan(MONO_GROUP, 14), Word(200));
    // The pan law ends at 74. Positions 75 and 200 are stored as sent, but no gains can be worked
    // out for them, so the old ones stay in use.
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPan[STEREO_AUX_L].mPan, 75 << 8);
    EXPECT_EQ(Mix(MONO_GROUP).mMatrixPan[14].mPan, 200 << 8);
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPanGainL[STEREO_AUX_L], auxLeft);
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPanGainR[STEREO_AUX_L + 1], auxRight);
    EXPECT_EQ(Mix(MONO_GROUP).mMatrixPanGainL[14], matrixLeft);
    // Accepted, so echoed to the send's listeners.
    const auto heard = Heard(MixMixerProtocol::SendPan(MONO_GROUP, STEREO_AUX_L));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().mPayload, Word(75));
    EXPECT_EQ(Heard(MixMixerProtocol::MatrixPan(MONO_GROUP, 14)).back().mPayload, Word(200));
}

TEST_F(cMixMixerTest, ALongPositionTakesItsTargetFromItsSecondWord)
{
    StartMix();
    // The same table of payloads goes to both image controls and to a send pan, so all three must
    // read the long form alike. The shift by 8 drops the fraction of the stored position.
    for (const PositionMessageCases::sCase &c : PositionMessageCases::All())
    {
        SendMix(MixMixerProtocol::ImageControl1(MONO_GROUP), c.mPayload);
        EXPECT_EQ(Mix(MONO_GROUP).mImageControl1.mPan >> 8, c.mTarget) << c.mName;
        SendMix(MixMixerProtocol::ImageControl2(MONO_GROUP), c.mPayload);
        EXPECT_EQ(Mix(MONO_GROUP).mImageControl2.mPan >> 8, c.mTarget) << c.mName;
        SendMix(MixMixerProtocol::SendPan(MONO_GROUP, STEREO_AUX_L), c.mPayload);
        EXPECT_EQ(Mix(MONO_GROUP).mAuxPan[STEREO_AUX_L].mPan >> 8, c.mTarget) << c.mName;
    }
}

TEST_F(cMixMixerTest, AMainPanPastThePanLawIsKeptWithTheGainsItHad)
{
    StartMix();
    using tMix = cMixMixer::sMixAttributes;
    const struct
    {
        const char *mName;
        UWORD mParameter;
        // Captureless lambdas convert to this plain function pointer. It lets the divergence, a
        // bare value in the record, be checked beside the two positions that are kept with their
        // fade.
        UWORD (*mStored)(const tMix &);
    } cases[] = {
        {"image control 1", MixMixerProtocol::ImageControl1(MONO_GROUP),
         [](const tMix &r) { return r.mImageControl1.mPan; }},
        {"image control 2", MixMixerProtocol::ImageControl2(MONO_GROUP),
         [](const tMix &r) { return r.mImageControl2.mPan; }},
        {"divergence", MixMixerProtocol::Divergence(MONO_GROUP), [](const tMix &r) { return r.mDivergence; }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ListenTo({c.mParameter});
        // Starts from position 0, whose gains are then compared with those after position 75.
        SendMix(c.mParameter, Word(0));
        const GAIN left = Mix(MONO_GROUP).mMainLGain;
        const GAIN right = Mix(MONO_GROUP).mMainRGain;
        mMixPanel->Clear();
        SendMix(c.mParameter, Word(75));
        EXPECT_EQ(c.mStored(Mix(MONO_GROUP)), 75 << 8);
        EXPECT_EQ(Mix(MONO_GROUP).mMainLGain, left);
        EXPECT_EQ(Mix(MONO_GROUP).mMainRGain, right);
        // Accepted, so passed on to the other listeners.
        const auto heard = Heard(c.mParameter);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.front().mPayload, Word(75));

        // A position no record can hold changes nothing and is not passed on.
        mMixPanel->Clear();
        // 256 cannot be held in 16 bits once shifted by 8. Unlike 75 it is refused outright:
        // neither stored nor passed on.
        SendMix(c.mParameter, Word(256));
        EXPECT_EQ(c.mStored(Mix(MONO_GROUP)), 75 << 8);
        EXPECT_TRUE(Heard(c.mParameter).empty());
    }
}

TEST_F(cMixMixerTest, ASendPanIntoTheLastMixStaysInsideTheRecord)
{
    StartMix();
    // Mix 63 has no right partner: the right gain has nowhere to go.
    SendMix(MixMixerProtocol::SendPan(MONO_GROUP, 63), Word(0));
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPan[63].mPan, 0);
    // The left gain is in the last entry, 63. The right one would belong to entry 64, one past the
    // end of the arrays, and must not be written.
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPanGainL[63], 0);
}

TEST_F(cMixMixerTest, ANewConfigurationKeepsTheSafesOfTheUnchangedLeadingMixes)
{
    StartMix();
    Locked([&] {
        for (UBYTE m = 0; m < 16; ++m)
            mMix->SetSIPSafe(m, true);
    });
    // A copy from before the change: NewMixerConfiguration() is given the former settings, while
    // the new ones are already in mConfiguration, which the driver was made with.
    const sMixerConfigurationSettings previous = mConfiguration;
    // Only the stereo matrices change: every earlier mix keeps its safe.
    mConfiguration.mNumberOfStereoMatrices = 2;
    Locked([&] { mMixDriver->NewMixerConfiguration(previous); });
    ASSERT_TRUE(cCoreRunner::Settle());
    // Without the PAFL pair, the mixes up to and including the first stereo matrix are 4 group, 4
    // aux, 2 main, 2 mono matrix and 2 stereo matrix mixes: 14. So mixes 0 to 13 keep their flag.
    for (UBYTE m = 0; m < 14; ++m)
        EXPECT_TRUE(Mix(m).mSIPSafe) << int(m);
    // The PAFL buses take no part in the count, so the first stereo matrix
    // (mix 14) falls just outside it.
    EXPECT_FALSE(Mix(14).mSIPSafe);
    // A change of the PAFL count alone keeps none.
    const sMixerConfigurationSettings second = mConfiguration;
    mConfiguration.mNumberOfPAFLs = 2;
    Locked([&] { mMixDriver->NewMixerConfiguration(second); });
    ASSERT_TRUE(cCoreRunner::Settle());
    for (UBYTE m = 0; m < 16; ++m)
        EXPECT_FALSE(Mix(m).mSIPSafe) << int(m);
}

TEST_F(cMixMixerTest, TheFollowPanSettingsForgetTheMixerWhenItGoes)
{
    StartMix();
    {
        cSyscallPollLocker lock;
        mMixPanel.reset();
        mMixDriver.reset();
        mMix = nullptr;
        // Would call a freed mixer if it were still listed.
        mFollowPan->InformListeners();
    }
    SUCCEED();
}

TEST_F(cMixMixerTest, MainPAFLGainsStoreReportAndReload)
{
    StartMix();
    Send(mMainPAFLGains->GetHandle(), MainPAFLGainsProtocol::Target(2), {STEREO_AUX_CHANNEL, 0});
    Send(mMainPAFLGains->GetHandle(), MainPAFLGainsProtocol::RightGain(5, 9), Word(0x1234));
    // Linked onto the mix mixer's target of bus 2.
    ASSERT_TRUE(cCoreRunner::Post(mMainPAFLGains->GetHandle(), M_ALL_GET_CURRENT_STORE, {}, mMixPanel->GetHandle()));
    auto replies = mMixPanel->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const std::vector<UBYTE> status = replies.front().mPayload;
    ASSERT_EQ(status.size(), size_t(MainPAFLGainsProtocol::STATUS_LENGTH));
    EXPECT_EQ(status[0], MainPAFLGainsProtocol::STATUS_VERSION);
    EXPECT_EQ(status[1 + 2 * 2], STEREO_AUX_CHANNEL);
    // A target nobody has set is strip type 8, the first main. A version 1 status below brings
    // target 2 back to it.
    EXPECT_EQ(status[1 + 2 * 0], 8);
    // The gains follow the version byte and ten targets of two bytes, so they start at 21. An
    // entry is four bytes, left gain then right gain, and six entries make one block of 24: 21 +
    // 24 x 9 + 4 x 5 + 2 is the offset read here.
    EXPECT_EQ(replies.front().Word(23 + 24 * 9 + 4 * 5), 0x1234);

    // Version 1 has no targets: every target is main 0 and the gains load.
    std::vector<UBYTE> v1(MainPAFLGainsProtocol::STATUS_LENGTH_WITHOUT_TARGETS, 0);
    v1[0] = MainPAFLGainsProtocol::STATUS_VERSION_WITHOUT_TARGETS;
    // Without targets the gains start at byte 1. The right gain of the same entry is at + 2 and +
    // 3, and its low byte is set here, so the value is 0x56.
    v1[1 + 24 * 9 + 4 * 5 + 3] = 0x56;
    Send(mMainPAFLGains->GetHandle(), M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(mMainPAFLGains->GetTarget(2).mStripType, 8);
    EXPECT_EQ(mMainPAFLGains->GetRightGain(5, 9), 0x56);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mMainPAFLGains->GetHandle(),
        {{"future version", M_ALL_SET_CURRENT_STORE, {3}},
         {"short version 2", M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(100, 2)},
         {"short gain", MainPAFLGainsProtocol::LeftGain(0, 0), {1}}},
        [&] { EXPECT_EQ(mMainPAFLGains->GetRightGain(5, 9), 0x56); }));
}

namespace
{
// The configuration of the status example: 4 mono and 2 stereo groups, 2
// mono FX sends, 8 mono auxes, 2 stereo FX sends, 4 stereo auxes, LR with
// stereo mains, 2 PAFL buses, 4 mono and 2 stereo matrices.
sMixerConfigurationSettings StatusConfiguration()
{
    return MakeMixerConfiguration(4, 2, 2, 2, 8, 4, MAIN_MIX_MODE_LR, true, 4, 2, 2);
}

class cMixMixerStatusTest : public cMixMixerTest
{
  protected:
    // Asks for the current store as the panel and returns the last good reply. Clears the panel
    // first, so what a test wants to see in Heard() must be read before or collected after this
    // call.
    std::vector<UBYTE> Status()
    {
        mMixPanel->Clear();
        EXPECT_TRUE(cCoreRunner::Post(Handle(), M_ALL_GET_CURRENT_STORE, {}, mMixPanel->GetHandle()));
        const auto replies = mMixPanel->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }
    // Returns good and failed replies alike, so a test can check both that there was just one and
    // which kind it was. Other messages the panel hears are left out.
    std::vector<sReceived> Ask(UWORD method, const std::vector<UBYTE> &payload)
    {
        mMixPanel->Clear();
        EXPECT_TRUE(cCoreRunner::Post(Handle(), method, payload, mMixPanel->GetHandle()));
        std::vector<sReceived> replies;
        for (const sReceived &r : mMixPanel->Received())
            if (r.mMethod == M_REPLY_OK || r.mMethod == M_REPLY_FAIL)
                replies.push_back(r);
        return replies;
    }
};
} // namespace

TEST_F(cMixMixerStatusTest, TheExampleStatusIs2261BytesAndRecallsItsValues)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    const std::vector<UBYTE> blank = Status();
    ASSERT_EQ(blank.size(), 2261u);
    EXPECT_EQ(blank[0], 2);
    // Byte 9 counts stored mains, not mixes: a stereo pair is stored once, while six separate 5.1
    // mains give 6.
    EXPECT_EQ(blank[9], 1);  // one stored main: the stereo L/R pair
    EXPECT_EQ(blank[10], 1);

    Locked([&] {
        mMix->SetMixGain(4, -512, 0); // stereo group 0: its right side follows
        mMix->SetAuxGain(0, 10, -768, 0);
        mMix->SetMatrixGain(30, 36, -1024, 0);
        mMix->SetDCAGroupAssign(7, 1, true);
    });
    const std::vector<UBYTE> changed = Status();
    ASSERT_EQ(changed.size(), 2261u);
    // Recalling the blank status puts each changed value back to its start, so the values found
    // after the second recall can only come from the bytes of that status.
    Send(Handle(), M_ALL_SET_CURRENT_STORE, blank);
    EXPECT_EQ(Mix(5).mMixGain.mGain, OFF);
    EXPECT_EQ(Mix(0).mAuxGain[10].mGain, OFF);
    EXPECT_FALSE(Mix(1).mInDCAGroup[7]);
    Send(Handle(), M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(Mix(4).mMixGain.mGain, -512);
    EXPECT_EQ(Mix(5).mMixGain.mGain, -512);
    EXPECT_EQ(Mix(0).mAuxGain[10].mGain, -768);
    EXPECT_EQ(Mix(30).mMatrixGain[36].mGain, -1024);
    EXPECT_EQ(Mix(31).mMatrixGain[36].mGain, -1024);
    EXPECT_TRUE(Mix(1).mInDCAGroup[7]);
    // The state after the recall packs to the very same bytes, so nothing is lost or rounded on
    // the way.
    EXPECT_EQ(Status(), changed);
}

TEST_F(cMixMixerStatusTest, AnUnknownLCRModeIsKeptAsSentAndPansLeftAndRightOnly)
{
    mConfiguration = MakeMixerConfiguration(1, 0, 0, 0, 1, 0, 6, false, 0, 0, 1);
    StartMix();
    // Mode 6 has a centre bus, which LCR mode 1 would feed at position 37. The unknown 7 leaves it
    // off and gives left and right -1024 each.
    SendMix(MixMixerProtocol::LCRMode(0), {7});
    SendMix(MixMixerProtocol::ImageControl1(0), Word(37));
    EXPECT_EQ(Mix(0).mLCRMode, 7);
    EXPECT_EQ(Mix(0).mMainLGain, -1024);
    EXPECT_EQ(Mix(0).mMainRGain, -1024);
    EXPECT_EQ(Mix(0).mMainCGain, OFF);
    ListenTo({MixMixerProtocol::LCRMode(0)}, true);
    const auto heard = Heard(MixMixerProtocol::LCRMode(0));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().mPayload, std::vector<UBYTE>{7});
    // A scene carries it back the same way.
    const std::vector<UBYTE> status = Status();
    // Changed to 1 in between, so the 7 found afterwards must have come from the status.
    SendMix(MixMixerProtocol::LCRMode(0), {1});
    Send(Handle(), M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Mix(0).mLCRMode, 7);
    EXPECT_EQ(Mix(0).mMainCGain, OFF);
}

TEST_F(cMixMixerStatusTest, ARecalledLevelTellsItsFadeEvenWhenItIsNone)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    Locked([&] {
        mMix->SetMixGain(0, -256, 0);
        mMix->SetAuxGain(0, 10, -768, 0);
    });
    const std::vector<UBYTE> status = Status();
    Locked([&] {
        mMix->SetMixGain(0, 0, 0);
        mMix->SetAuxGain(0, 10, 0, 0);
    });
    ListenTo({MixMixerProtocol::MixGain(0), MixMixerProtocol::SendGain(0, 10)});
    mMixPanel->Clear();
    Send(Handle(), M_ALL_SET_CURRENT_STORE, status);
    const std::vector<UBYTE> none{0, 0};
    for (UWORD parameter : {MixMixerProtocol::MixGain(0), MixMixerProtocol::SendGain(0, 10)})
    {
        const auto heard = Heard(parameter);
        ASSERT_EQ(heard.size(), 1u);
        // Four bytes: the level's word, then the fade time's word. The time is sent as 0 rather
        // than left out.
        ASSERT_EQ(heard.front().mPayload.size(), 4u);
        EXPECT_EQ(std::vector<UBYTE>(heard.front().mPayload.begin() + 2, heard.front().mPayload.end()), none);
    }
    EXPECT_EQ(Heard(MixMixerProtocol::MixGain(0)).front().Word(0), GainToUWORD(-256));
}

TEST_F(cMixMixerStatusTest, StatusesShorterThanTheirHeaderSaysAreRefusedWhole)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    // The status is taken at -256 and the live level then set to 0, so even a partly applied
    // status would show in the check for 0.
    Locked([&] { mMix->SetMixGain(0, -256, 0); });
    std::vector<UBYTE> status = Status();
    Locked([&] { mMix->SetMixGain(0, 0, 0); });
    std::vector<UBYTE> cut(status.begin(), status.end() - 1);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Handle(), {{"one byte short", M_ALL_SET_CURRENT_STORE, cut},
                   {"header only", M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(status.begin(), status.begin() + 11)},
                   {"unknown version", M_ALL_SET_CURRENT_STORE, {3}}},
        [&] { EXPECT_EQ(Mix(0).mMixGain.mGain, 0); }));
    // A relative update whose first status is bad fails instead of reading
    // the second from the start.
    const auto replies = Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, cut);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().mMethod, M_REPLY_FAIL);
}

TEST_F(cMixMixerStatusTest, AStereoMainsStatusIntoMonoMainsFeedsBothSides)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    Locked([&] { mMix->SetMixGain(30, -300, 0); });
    const std::vector<UBYTE> status = Status();
    mConfiguration.mMainLRStereo = false;
    StartMix();
    // The status holds one entry for the stereo pair. In a rack with separate mains that entry
    // sets main L and main R, so neither side keeps its old level.
    Send(Handle(), M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Mix(30).mMixGain.mGain, -300);
    EXPECT_EQ(Mix(31).mMixGain.mGain, -300);
}

TEST_F(cMixMixerStatusTest, SurroundStoredWithoutStereoMainsSkipsTheRightSides)
{
    mConfiguration = MakeMixerConfiguration(1, 0, 0, 0, 0, 0, 5, false, 0, 0, 0);
    StartMix();
    Locked([&] {
        for (UBYTE n = 0; n < 6; ++n)
            mMix->SetMixGain(UBYTE(1 + n), GAIN(-100 * (n + 1)), 0);
    });
    const std::vector<UBYTE> status = Status();
    // Six mains stored one by one, in the order L, R, C, LFE, Ls, Rs with levels from -100 to
    // -600.
    ASSERT_EQ(status[9], 6);
    mConfiguration.mMainLRStereo = true;
    StartMix();
    // A level that none of the stored mains has, so a mix the recall left out would stand out. The
    // skipped R and Rs would show up as -200 and -600.
    Locked([&] {
        for (UBYTE n = 0; n < 6; ++n)
            mMix->SetMixGain(UBYTE(1 + n), -5000, 0);
    });
    Send(Handle(), M_ALL_SET_CURRENT_STORE, status);
    // Stored L, C, LFE and Ls applied (L and Ls to their pairs); R and Rs skipped.
    EXPECT_EQ(Mix(1).mMixGain.mGain, -100);
    EXPECT_EQ(Mix(2).mMixGain.mGain, -100);
    EXPECT_EQ(Mix(3).mMixGain.mGain, -300);
    EXPECT_EQ(Mix(4).mMixGain.mGain, -400);
    EXPECT_EQ(Mix(5).mMixGain.mGain, -500);
    EXPECT_EQ(Mix(6).mMixGain.mGain, -500);
}

TEST_F(cMixMixerStatusTest, RecallFilterKeepsSafedLevels)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    const std::vector<UBYTE> blank = Status();
    Locked([&] { mMix->SetMixGain(0, -256, 0); });
    // Protects only the level of mix 0. The recall that respects protection leaves -256 in place,
    // while the plain one ignores the filter and turns the fader off.
    mRecallFilter.mMixes[0].Set(cMixMixer::FLAG_LEVEL);
    Send(Handle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, blank);
    EXPECT_EQ(Mix(0).mMixGain.mGain, -256);
    Send(Handle(), M_ALL_SET_CURRENT_STORE, blank);
    EXPECT_EQ(Mix(0).mMixGain.mGain, OFF);
}

TEST_F(cMixMixerStatusTest, ASceneUpdateDuringAPanFadeLeavesTheFollowingSendPanFading)
{
    StartMix();
    FollowTheStereoAux(false);
    SendMix(MixMixerProtocol::ImageControl1(MONO_GROUP), Word(0));
    ASSERT_EQ(Mix(MONO_GROUP).mAuxPan[STEREO_AUX_L].mPan, 0);
    const std::vector<UBYTE> scene = Status();
    // Fades from 0 to 60 over 40 ticks, and the stereo aux send follows it. The scene taken before
    // holds 0 for both pans.
    SendMix(MixMixerProtocol::ImageControl1(MONO_GROUP), Words({0, 60, 40}));
    // Waits for the first step, so the update request falls in the middle of the fade.
    for (int ticks = 0; ticks < 100 && Mix(MONO_GROUP).mImageControl1.mPan == 0; ++ticks)
        ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_NE(Mix(MONO_GROUP).mImageControl1.mPan, 0);

    // The update works on a copy: the live send keeps fading with the pan.
    const auto replies = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies.front().mMethod, M_REPLY_OK);
    for (int ticks = 0; ticks < 100 && Mix(MONO_GROUP).mImageControl1.mPan != 60 << 8; ++ticks)
        ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Mix(MONO_GROUP).mImageControl1.mPan, 60 << 8);
    const auto ramping = [&] {
        cSyscallPollLocker lock;
        return mMix->AreRampsActive();
    };
    // The group's own pan has arrived, but the following send may still have steps to go, so all
    // ramps are left to finish before the last check.
    for (int ticks = 0; ticks < 100 && ramping(); ++ticks)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Mix(MONO_GROUP).mAuxPan[STEREO_AUX_L].mPan, 60 << 8);
}

TEST_F(cMixMixerStatusTest, ScenesUpdateAbsoluteAndRelative)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    Send(Handle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const std::vector<UBYTE> blank = Status();
    // Nothing has changed since tracking was switched on, so there is nothing to update: the
    // answer is a failure without any bytes.
    auto replies = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, blank);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies.front().mPayload.empty());

    // Tracked: the changed level comes from the active state, the rest from
    // the scene; the active state itself is untouched.
    Locked([&] { mMix->SetMixGain(0, -256, 0); });
    replies = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, blank);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies.front().mMethod, M_REPLY_OK);
    ASSERT_EQ(replies.front().mPayload.size(), 2261u);
    EXPECT_EQ(Mix(0).mMixGain.mGain, -256);

    // Relative: A = 0 dB, B = off with the active send off gives off.
    Locked([&] {
        mMix->SetAuxGain(0, 10, 0, 0);
    });
    const std::vector<UBYTE> a = Status();
    Locked([&] { mMix->SetAuxGain(0, 10, OFF, 0); });
    const std::vector<UBYTE> b = Status();
    std::vector<UBYTE> both = a;
    // The request carries the two scenes in one payload, A first and B straight after it.
    both.insert(both.end(), b.begin(), b.end());
    replies = Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, both);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies.front().mMethod, M_REPLY_OK);
    ASSERT_EQ(replies.front().mPayload.size(), 2261u);
    // Mono group 0's first aux entry: on, pre, level (2 bytes), pan.
    const size_t level = 11 + 5 * 2; // after the two mono FX send entries
    // The 11 header bytes are followed by five-byte entries: on, pre, two level bytes, pan. After
    // the two FX sends the entry for aux 10 starts at 21, so its level is bytes 23 and 24, high
    // byte first.
    EXPECT_EQ(GAIN(SWORD((replies.front().mPayload[level + 2] << 8) | replies.front().mPayload[level + 3])), OFF);
}

// The result of a relative update starts from the active state, not from
// defaults: a tracked change other than a level comes back as it is live,
// while the untracked rest follows the second scene.
TEST_F(cMixMixerStatusTest, ARelativeUpdateKeepsTheLiveValueOfATrackedSwitch)
{
    mConfiguration = StatusConfiguration();
    StartMix();
    const std::vector<UBYTE> blank = Status();
    // Muted before tracking starts, so this change is not tracked and mix 1 takes its mute from
    // the scene. Mix 0 is muted after it and keeps the live value.
    Locked([&] { mMix->SetMixMute(1, true); });
    Send(Handle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Locked([&] { mMix->SetMixMute(0, true); });
    std::vector<UBYTE> both = blank;
    both.insert(both.end(), blank.begin(), blank.end());
    const auto replies = Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, both);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies.front().mMethod, M_REPLY_OK);
    ASSERT_EQ(replies.front().mPayload.size(), 2261u);
    // Each mono group's block: 16 aux-type and 6 matrix send entries, then
    // its part with the mute at offset 2.
    const size_t block = 5 * 22 + 48;
    const size_t mute = 11 + 5 * 22 + 2;
    EXPECT_EQ(replies.front().mPayload[mute], 1);
    EXPECT_EQ(replies.front().mPayload[mute + block], 0);
    // The update only builds an answer: mix 1 is unmuted in the returned bytes and still muted in
    // the live state.
    EXPECT_TRUE(Mix(1).mMute);
}

// A recall tells a mono mix's monitor membership after its panning and
// surround levels, and a stereo mix's before its panning, with the output
// balance last.
TEST_F(cMixMixerStatusTest, ARecallTellsEachFormsSettingsInItsOwnOrder)
{
    using namespace MixMixerProtocol;
    const struct
    {
        const char *mName;
        UBYTE mMix;
        std::vector<UWORD> mOrder;
    } cases[] = {
        {"mono group", MONO_GROUP, {ImageControl1(MONO_GROUP), NonLFELevel(MONO_GROUP), WedgeSwitch(MONO_GROUP)}},
        {"stereo group",
         STEREO_GROUP_L,
         {WedgeSwitch(STEREO_GROUP_L), ImageControl1(STEREO_GROUP_L), NonLFELevel(STEREO_GROUP_L),
          OutputBalance(STEREO_GROUP_L)}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        StartMix();
        const std::vector<UBYTE> blank = Status();
        // Changes all the settings before the scene is taken. Going back to the blank status then
        // makes the second recall a real change for each of them, so each is told.
        SendMix(WedgeSwitch(c.mMix), {1});
        SendMix(ImageControl1(c.mMix), Word(10));
        SendMix(NonLFELevel(c.mMix), Word(GainToUWORD(-512)));
        SendMix(OutputBalance(c.mMix), Word(20));
        const std::vector<UBYTE> scene = Status();
        Send(Handle(), M_ALL_SET_CURRENT_STORE, blank);
        ListenTo({WedgeSwitch(c.mMix), ImageControl1(c.mMix), NonLFELevel(c.mMix), OutputBalance(c.mMix)});
        mMixPanel->Clear();
        Send(Handle(), M_ALL_SET_CURRENT_STORE, scene);
        // Keeps only the parameters named in the case, in the order they came. A setting told
        // twice or in another place makes the lists differ.
        std::vector<UWORD> heard;
        for (const sReceived &r : mMixPanel->Received())
            if (std::find(c.mOrder.begin(), c.mOrder.end(), r.mMethod) != c.mOrder.end())
                heard.push_back(r.mMethod);
        EXPECT_EQ(heard, c.mOrder);
    }
}

// A stored pan position past the pan law is taken as a parameter takes it:
// kept, with the main gains it had.
TEST_F(cMixMixerStatusTest, ARecalledPanPastThePanLawIsKeptWithTheGainsItHad)
{
    StartMix();
    SendMix(MixMixerProtocol::ImageControl1(MONO_GROUP), Word(75));
    const std::vector<UBYTE> scene = Status();
    // The gains noted below are those of position 0. The recall must bring back position 75 and
    // leave exactly these gains in use.
    SendMix(MixMixerProtocol::ImageControl1(MONO_GROUP), Word(0));
    const GAIN left = Mix(MONO_GROUP).mMainLGain;
    const GAIN right = Mix(MONO_GROUP).mMainRGain;
    Send(Handle(), M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(Mix(MONO_GROUP).mImageControl1.mPan, 75 << 8);
    EXPECT_EQ(Mix(MONO_GROUP).mMainLGain, left);
    EXPECT_EQ(Mix(MONO_GROUP).mMainRGain, right);
    EXPECT_EQ(Status(), scene);
}

// A version 1 status knows no FX sends and none of the surround settings:
// the group's one stored send reaches its aux, the FX send keeps its level,
// and the surround settings take the defaults of that version.
TEST_F(cMixMixerStatusTest, AVersion1StatusSetsNoFXSendAndTakesTheSurroundDefaults)
{
    // Mono group 0, mono FX send 1, mono aux 2, 5.1 mains 3 to 8.
    mConfiguration = MakeMixerConfiguration(1, 0, 1, 0, 1, 0, 5, false, 0, 0, 0);
    StartMix();
    using namespace MixMixerProtocol;
    // Each setting is moved away from where the recall should leave it, except this FX send level,
    // which must still be -256 afterwards.
    SendMix(SendGain(MONO_GROUP, 1), Word(GainToUWORD(-256)));
    SendMix(ImageControl2(MONO_GROUP), Word(10));
    SendMix(LCRMode(MONO_GROUP), {0});
    SendMix(Divergence(MONO_GROUP), Word(20));
    SendMix(LFESend(MONO_GROUP), Word(GainToUWORD(-512)));
    SendMix(NonLFELevel(MONO_GROUP), Word(GainToUWORD(-300)));

    // Header: version, 1 mono group, 0 stereo groups, 1 mono aux, 0 stereo
    // auxes, no matrices, no mains, mono mains; the group's send to the aux
    // and its 41-byte part, then the aux's part.
    std::vector<UBYTE> v1{1, 1, 0, 1, 0, 0, 0, 0, 0};
    const UWORD send = GainToUWORD(-768);
    // One send entry as the status stores it: on, not pre, the level high byte first (-768 is
    // 0xFD00) and the pan at centre 37.
    v1.insert(v1.end(), {1, 0, UBYTE(SWORD(-768) >> 8), UBYTE(SWORD(-768)), 37});
    std::vector<UBYTE> part(41, 0);
    // The part keeps its level in bytes 3 and 4: -1000 is 0xFC18. The same 41 bytes serve the
    // group and the aux, so both faders end at -1000.
    part[3] = UBYTE(SWORD(-1000) >> 8);
    part[4] = UBYTE(SWORD(-1000));
    part[5] = 37;
    v1.insert(v1.end(), part.begin(), part.end());
    v1.insert(v1.end(), part.begin(), part.end());
    Send(Handle(), M_ALL_SET_CURRENT_STORE, v1);

    const cMixMixer::sMixAttributes &group = Mix(MONO_GROUP);
    EXPECT_EQ(GainToUWORD(group.mAuxGain[2].mGain), send);
    EXPECT_TRUE(group.mAuxOn[2]);
    EXPECT_EQ(group.mAuxGain[1].mGain, -256);
    EXPECT_EQ(group.mMixGain.mGain, -1000);
    EXPECT_EQ(group.mImageControl2.mPan, 0);
    EXPECT_EQ(group.mLCRMode, 1);
    // 74 in the upper byte and 0xFF below it: the last pan position with its full fraction.
    EXPECT_EQ(group.mDivergence, 0x4AFF);
    EXPECT_EQ(group.mLFESend, OFF);
    EXPECT_EQ(group.mNonLFELevel, 0);
    EXPECT_EQ(Mix(2).mMixGain.mGain, -1000);
}

TEST_F(cMixMixerTest, MixChangesGoToMIDIAndASendLevelSupersedesOneFromMIDI)
{
    StartMix();
    // Throws away what has been sent so far, so the counts below belong to one message each.
    mMIDISink.Take();
    // Fader, mute, main assign and DCA assign of a mix each go out once.
    const UWORD methods[] = {MixMixerProtocol::MixGain(MONO_AUX), MixMixerProtocol::MixMute(MONO_AUX),
                             MixMixerProtocol::MainOn(MONO_AUX), MixMixerProtocol::InDCAGroup(MONO_AUX, 2)};
    const std::vector<UBYTE> payloads[] = {Word(0x8000), {1}, {1}, {1}};
    for (size_t i = 0; i < 4; ++i)
    {
        SendMix(methods[i], payloads[i]);
        EXPECT_EQ(mMIDISink.Take().size(), 1u) << std::hex << methods[i];
    }
    // A group's send level: the pending value received from MIDI is dropped
    // before the level goes out.
    const sChannelStripKey group = {MONO_GROUP_CHANNEL, 0};
    // Stands for a level that came from MIDI and is still waiting. A newer level from the panel
    // must remove it, or the older one would remain in line behind it.
    mMIDI.SetPending(cStageBoxMIDIManager::PENDING_SEND_LEVEL, group, MONO_AUX);
    SendMix(MixMixerProtocol::SendGain(MONO_GROUP, MONO_AUX), Word(0x8000));
    EXPECT_FALSE(mMIDI.IsPending(cStageBoxMIDIManager::PENDING_SEND_LEVEL, group, MONO_AUX));
    EXPECT_EQ(mMIDISink.Take().size(), 1u);
    // Without a manager nothing goes out.
    Locked([&] { mMix->SetMIDIManager(nullptr); });
    // The mixer still takes the change, but a null manager means there is nobody to pass it to.
    SendMix(MixMixerProtocol::MixMute(MONO_AUX), {0});
    EXPECT_TRUE(mMIDISink.Take().empty());
}

TEST_F(cMixMixerTest, OutputBalanceAndMonitorMembership)
{
    StartMix();
    SendMix(MixMixerProtocol::MixGain(STEREO_AUX_L), Word(GainToUWORD(0)));
    Commands();
    SendMix(MixMixerProtocol::OutputBalance(STEREO_AUX_L), Word(74));
    // The output balance is kept as the bare position, not shifted left by 8 like the pans.
    EXPECT_EQ(Mix(STEREO_AUX_L).mOutputBalance, 74);
    // Position 74 is fully to the right: the left side is off and the right side keeps 0 dB.
    EXPECT_EQ(Mix(STEREO_AUX_L).mOutputBalanceGainL, OFF);
    EXPECT_EQ(Mix(STEREO_AUX_L + 1).mOutputBalanceGainR, 0);
    // Start values opposite to what is expected below, so a word that was never filled in could
    // not pass.
    ULONG left = 1;
    ULONG right = 0;
    const auto commands = Commands();
    ASSERT_TRUE(LastOutputWord(commands, STEREO_AUX_L, left));
    ASSERT_TRUE(LastOutputWord(commands, STEREO_AUX_L + 1, right));
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(right, cMixMixerDriver::GetOutputWord(0));
    // Wedge and IEM membership of a pair is set on both sides.
    SendMix(MixMixerProtocol::WedgeSwitch(STEREO_AUX_L), {1});
    SendMix(MixMixerProtocol::IEMSwitch(STEREO_AUX_L), {1});
    EXPECT_TRUE(Mix(STEREO_AUX_L + 1).mWedgeOn);
    EXPECT_TRUE(Mix(STEREO_AUX_L + 1).mIEMOn);
}

// A switch byte above 1 is taken as on and named as a bad boolean, as the
// input mixer names it; a wedge or IEM member byte is on whenever it is not
// 0, with no trace.
TEST_F(cMixMixerTest, ASwitchByteAboveOneIsNamedAsABadBooleanExceptAMonitorMember)
{
    using namespace MixMixerProtocol;
    const struct
    {
        const char *mName;
        UWORD mMethod;
        int mTraces;
        // Read through a function because StartMix() builds a new mixer for each case; the record
        // is looked up after the message, not when the table is made.
        std::function<bool()> mOn;
    } cases[] = {
        {"mix mute", MixMute(MONO_GROUP), 1, [&] { return Mix(MONO_GROUP).mMute; }},
        {"main on", MainOn(MONO_GROUP), 1, [&] { return Mix(MONO_GROUP).mMainOn; }},
        {"main mono on", MainMonoOn(MONO_GROUP), 1, [&] { return Mix(MONO_GROUP).mMainMonoOn; }},
        {"send on", SendOn(MONO_GROUP, MONO_AUX), 1, [&] { return Mix(MONO_GROUP).mAuxOn[MONO_AUX]; }},
        {"send pre", SendPre(MONO_GROUP, MONO_AUX), 1, [&] { return Mix(MONO_GROUP).mAuxPre[MONO_AUX]; }},
        {"matrix on", MatrixOn(MONO_GROUP, MONO_MATRIX), 1,
         [&] { return Mix(MONO_GROUP).mMatrixOn[MONO_MATRIX]; }},
        {"matrix pre", MatrixPre(MONO_GROUP, MONO_MATRIX), 1,
         [&] { return Mix(MONO_GROUP).mMatrixPre[MONO_MATRIX]; }},
        {"wedge member", WedgeSwitch(MONO_AUX), 0, [&] { return Mix(MONO_AUX).mWedgeOn; }},
        {"IEM member", IEMSwitch(MONO_AUX), 0, [&] { return Mix(MONO_AUX).mIEMOn; }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        StartMix();
        // Made after StartMix(), so traces from the start of the rack are not counted.
        cTraceCollector traces;
        SendMix(c.mMethod, {2});
        EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), c.mTraces);
        EXPECT_TRUE(c.mOn());
    }

    // The flags of a SIP-safe status are switches too.
    std::vector<UBYTE> status(65, 0);
    status[0] = 1;
    // The flag byte of the aux, behind the version byte. The zeros of the other mixes leave no
    // trace, so the count is exactly 1.
    status[1 + MONO_AUX] = 2;
    cTraceCollector traces;
    SendMix(MixerSIPProtocol::M_SET_SIP_STATUS, status);
    EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 1);
    EXPECT_TRUE(Mix(MONO_AUX).mSIPSafe);
}

namespace
{
using tMix = cMixMixer::sMixAttributes;

// Whether two mixes agree on one kind of setting, over the destinations a
// sync copies (every one, every second, or from the first matrix on).
template <typename T> bool SameOver(const T (&a)[64], const T (&b)[64], int first, int step)
{
    for (int d = first; d < 64; d += step)
        if (!(a[d] == b[d]))
            return false;
    return true;
}
// Compares the levels only; the fade data kept beside them may differ between leader and member.
bool SameGains(const sGainXFade (&a)[64], const sGainXFade (&b)[64], int first)
{
    for (int d = first; d < 64; ++d)
        if (a[d].mGain != b[d].mGain)
            return false;
    return true;
}
bool SamePans(const sPanXFade (&a)[64], const sPanXFade (&b)[64], int first)
{
    // Steps by two because a pan is kept with the left side of a pair. The member's target must
    // equal its position as well: a copied pan has to stand still, not start a fade.
    for (int d = first; d < 64; d += 2)
        if (a[d].mPan != b[d].mPan || b[d].mTarget != b[d].mPan)
            return false;
    return true;
}

struct sSyncCase
{
    const char *mName;
    void (cMixMixer::*mSync)(UBYTE, UBYTE);
    UWORD mParameter; // of the member, mix 1 (a mono group like the leader)
    // Called with the leader first and the member second. The order matters where only the
    // member's fade target is looked at.
    bool (*mSame)(const tMix &, const tMix &);
};

// One row for each sync of a single setting. The matrix rows begin at the first matrix mix, since
// lower mixes are not matrix destinations. The parameter is always one the leader's setup has
// changed.
const sSyncCase gSyncCases[] = {
    {"main gain", &cMixMixer::SyncMainGain, MixMixerProtocol::MixGain(1),
     [](const tMix &a, const tMix &b) { return a.mMixGain.mGain == b.mMixGain.mGain; }},
    {"main mute", &cMixMixer::SyncMainMute, MixMixerProtocol::MixMute(1),
     [](const tMix &a, const tMix &b) { return a.mMute == b.mMute; }},
    {"main on", &cMixMixer::SyncMainOn, MixMixerProtocol::MainOn(1),
     [](const tMix &a, const tMix &b) { return a.mMainOn == b.mMainOn; }},
    {"main mono on", &cMixMixer::SyncMainMonoOn, MixMixerProtocol::MainMonoOn(1),
     [](const tMix &a, const tMix &b) { return a.mMainMonoOn == b.mMainMonoOn; }},
    {"image control 1", &cMixMixer::SyncImageControl1, MixMixerProtocol::ImageControl1(1),
     [](const tMix &a, const tMix &b) {
         // Beside the position, the main gains worked out from it must match, so copying the
         // position alone would not be enough.
         return a.mImageControl1.mPan == b.mImageControl1.mPan && b.mImageControl1.mTarget == b.mImageControl1.mPan &&
                a.mMainLGain == b.mMainLGain && a.mMainRGain == b.mMainRGain;
     }},
    {"image control 2", &cMixMixer::SyncImageControl2, MixMixerProtocol::ImageControl2(1),
     [](const tMix &a, const tMix &b) {
         return a.mImageControl2.mPan == b.mImageControl2.mPan && b.mImageControl2.mTarget == b.mImageControl2.mPan;
     }},
    {"divergence", &cMixMixer::SyncMainDivergence, MixMixerProtocol::Divergence(1),
     [](const tMix &a, const tMix &b) { return a.mDivergence == b.mDivergence; }},
    {"LFE send", &cMixMixer::SyncMainLFESend, MixMixerProtocol::LFESend(1),
     [](const tMix &a, const tMix &b) { return a.mLFESend == b.mLFESend; }},
    {"non-LFE level", &cMixMixer::SyncMainNonLFELevel, MixMixerProtocol::NonLFELevel(1),
     [](const tMix &a, const tMix &b) { return a.mNonLFELevel == b.mNonLFELevel; }},
    {"aux on", &cMixMixer::SyncAuxOnSwitches, MixMixerProtocol::SendOn(1, MONO_AUX),
     [](const tMix &a, const tMix &b) { return SameOver(a.mAuxOn, b.mAuxOn, 0, 1); }},
    {"aux pre", &cMixMixer::SyncAuxPreSwitches, MixMixerProtocol::SendPre(1, STEREO_AUX_L),
     [](const tMix &a, const tMix &b) { return SameOver(a.mAuxPre, b.mAuxPre, 0, 1); }},
    {"aux gains", &cMixMixer::SyncAuxGains, MixMixerProtocol::SendGain(1, MONO_AUX),
     [](const tMix &a, const tMix &b) { return SameGains(a.mAuxGain, b.mAuxGain, 0); }},
    {"aux pans", &cMixMixer::SyncAuxPans, MixMixerProtocol::SendPan(1, STEREO_AUX_L),
     [](const tMix &a, const tMix &b) {
         return SamePans(a.mAuxPan, b.mAuxPan, 0) && a.mAuxPanGainL[STEREO_AUX_L] == b.mAuxPanGainL[STEREO_AUX_L] &&
                a.mAuxPanGainR[STEREO_AUX_L + 1] == b.mAuxPanGainR[STEREO_AUX_L + 1];
     }},
    {"DCA assignments", &cMixMixer::SyncDCAGroupSwitches, MixMixerProtocol::InDCAGroup(1, 7),
     [](const tMix &a, const tMix &b) { return std::equal(a.mInDCAGroup, a.mInDCAGroup + 32, b.mInDCAGroup); }},
    {"matrix on", &cMixMixer::SyncMatrixOnSwitches, MixMixerProtocol::MatrixOn(1, MONO_MATRIX),
     [](const tMix &a, const tMix &b) { return SameOver(a.mMatrixOn, b.mMatrixOn, MONO_MATRIX, 1); }},
    {"matrix pre", &cMixMixer::SyncMatrixPreSwitches, MixMixerProtocol::MatrixPre(1, STEREO_MATRIX_L),
     [](const tMix &a, const tMix &b) { return SameOver(a.mMatrixPre, b.mMatrixPre, MONO_MATRIX, 1); }},
    {"matrix gains", &cMixMixer::SyncMatrixGains, MixMixerProtocol::MatrixGain(1, MONO_MATRIX),
     [](const tMix &a, const tMix &b) { return SameGains(a.mMatrixGain, b.mMatrixGain, MONO_MATRIX); }},
    {"matrix pans", &cMixMixer::SyncMatrixPans, MixMixerProtocol::MatrixPan(1, STEREO_MATRIX_L),
     [](const tMix &a, const tMix &b) { return SamePans(a.mMatrixPan, b.mMatrixPan, MONO_MATRIX); }},
};
class cMixMixerSyncTest : public cMixMixerTest
{
  protected:
    // Moves every setting a sync copies away from its default on the
    // leader, mono group 0.
    void SetUpLeader()
    {
        StartMix();
        Locked([&] {
            mMix->SetMixGain(MONO_GROUP, -300, 0);
            mMix->SetMixMute(MONO_GROUP, true);
            // Switches are turned over rather than set to a fixed value, so leader and member
            // differ whatever the default is.
            mMix->SetMainOnSwitch(MONO_GROUP, !mMix->GetMixAttributes(MONO_GROUP).mMainOn);
            mMix->SetMainMonoOnSwitch(MONO_GROUP, !mMix->GetMixAttributes(MONO_GROUP).mMainMonoOn);
            mMix->SetImageControl1(MONO_GROUP, 20, 0);
            mMix->SetImageControl2(MONO_GROUP, 50, 0);
            mMix->SetMainDivergence(MONO_GROUP, 30);
            mMix->SetMainLFESend(MONO_GROUP, -600);
            mMix->SetMainNonLFELevel(MONO_GROUP, -700);
            mMix->SetAuxOnSwitch(MONO_GROUP, MONO_AUX, !mMix->GetMixAttributes(MONO_GROUP).mAuxOn[MONO_AUX]);
            mMix->SetAuxPreSwitch(MONO_GROUP, STEREO_AUX_L, !mMix->GetMixAttributes(MONO_GROUP).mAuxPre[STEREO_AUX_L]);
            mMix->SetAuxGain(MONO_GROUP, MONO_AUX, -900, 0);
            // The send and matrix pans are given here already shifted left by 8, while the image
            // controls and the divergence above take the bare position.
            mMix->SetAuxPan(MONO_GROUP, STEREO_AUX_L, 10 << 8, 0);
            mMix->SetDCAGroupAssign(7, MONO_GROUP, true);
            mMix->SetMatrixOnSwitch(MONO_GROUP, MONO_MATRIX, !mMix->GetMixAttributes(MONO_GROUP).mMatrixOn[MONO_MATRIX]);
            mMix->SetMatrixPreSwitch(MONO_GROUP, STEREO_MATRIX_L,
                                     !mMix->GetMixAttributes(MONO_GROUP).mMatrixPre[STEREO_MATRIX_L]);
            mMix->SetMatrixGain(MONO_GROUP, MONO_MATRIX, -1100, 0);
            mMix->SetMatrixPan(MONO_GROUP, STEREO_MATRIX_L, 60 << 8, 0);
        });
    }
};
} // namespace

TEST_F(cMixMixerSyncTest, EachSyncCopiesItsSettingIntoTheMemberAndInformsIt)
{
    SetUpLeader();
    for (const sSyncCase &c : gSyncCases)
    {
        SCOPED_TRACE(c.mName);
        ListenTo({c.mParameter});
        // Also shows that the syncs run before this one did not copy this setting along with their
        // own.
        ASSERT_FALSE(c.mSame(Mix(MONO_GROUP), Mix(1))) << "the leader starts apart";
        cMixMixer *mix = mMix;
        void (cMixMixer::*sync)(UBYTE, UBYTE) = c.mSync;
        Locked([mix, sync] { (mix->*sync)(MONO_GROUP, 1); });
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_TRUE(c.mSame(Mix(MONO_GROUP), Mix(1)));
        // One change, one message to the member's listener, even where a sync goes through all 64
        // destinations.
        EXPECT_EQ(Heard(c.mParameter).size(), 1u);
    }
}

TEST_F(cMixMixerSyncTest, MembersBeyondTheMixCountAreRefused)
{
    SetUpLeader();
    for (const sSyncCase &c : gSyncCases)
        ListenTo({c.mParameter});
    cMixMixer *mix = mMix;
    // A byte copy of all 64 records, taken from the first one on as one block, so a write to any
    // mix would be found, not just one to the mixes named below.
    std::vector<UBYTE> before(64 * cMixMixer::RECORD_SIZE);
    Locked([mix, &before] { std::memcpy(before.data(), &mix->GetMixAttributes(0), before.size()); });
    Locked([mix] {
        // Number 64 is the first past the records and 255 the largest a byte can hold. An invalid
        // member and an invalid leader must both be turned away.
        for (const sSyncCase &c : gSyncCases)
            for (const auto &pair : {std::make_pair(0, 64), std::make_pair(0, 255), std::make_pair(255, 1)})
                (mix->*c.mSync)(UBYTE(pair.first), UBYTE(pair.second));
        mix->SyncMainRouting(MONO_GROUP, 255);
        mix->SyncMatrix(200, 1);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    Locked([mix, &before] { EXPECT_EQ(std::memcmp(before.data(), &mix->GetMixAttributes(0), before.size()), 0); });
    for (const sSyncCase &c : gSyncCases)
        EXPECT_TRUE(Heard(c.mParameter).empty()) << c.mName;
}

TEST_F(cMixMixerSyncTest, RoutingAndMatrixSyncsReachBothSidesOfAStereoMember)
{
    SetUpLeader();
    ListenTo({MixMixerProtocol::MainOn(STEREO_GROUP_L), MixMixerProtocol::LFESend(STEREO_GROUP_L),
              MixMixerProtocol::MatrixGain(STEREO_GROUP_L, MONO_MATRIX)});
    cMixMixer *mix = mMix;
    // The two combined syncs together cover the main switches, sends, DCA membership and matrix
    // sends. Only the left side of the pair is named, and the right side must follow.
    Locked([mix] {
        mix->SyncMainRouting(MONO_GROUP, STEREO_GROUP_L);
        mix->SyncMatrix(MONO_GROUP, STEREO_GROUP_L);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    for (UBYTE side : {UBYTE(STEREO_GROUP_L), UBYTE(STEREO_GROUP_L + 1)})
    {
        SCOPED_TRACE(int(side));
        EXPECT_EQ(Mix(side).mMainOn, Mix(MONO_GROUP).mMainOn);
        EXPECT_EQ(Mix(side).mMainMonoOn, Mix(MONO_GROUP).mMainMonoOn);
        EXPECT_EQ(Mix(side).mAuxOn[MONO_AUX], Mix(MONO_GROUP).mAuxOn[MONO_AUX]);
        EXPECT_EQ(Mix(side).mAuxGain[MONO_AUX].mGain, -900);
        EXPECT_TRUE(Mix(side).mInDCAGroup[7]);
        EXPECT_EQ(Mix(side).mMatrixOn[MONO_MATRIX], Mix(MONO_GROUP).mMatrixOn[MONO_MATRIX]);
        EXPECT_EQ(Mix(side).mMatrixGain[MONO_MATRIX].mGain, -1100);
        EXPECT_NE(Mix(side).mLFESend, -600) << "the LFE send follows only in 5.1";
        EXPECT_NE(Mix(side).mMixGain.mGain, -300) << "routing leaves the fader alone";
    }
    EXPECT_EQ(Heard(MixMixerProtocol::MainOn(STEREO_GROUP_L)).size(), 1u);
    EXPECT_TRUE(Heard(MixMixerProtocol::LFESend(STEREO_GROUP_L)).empty());
    EXPECT_EQ(Heard(MixMixerProtocol::MatrixGain(STEREO_GROUP_L, MONO_MATRIX)).size(), 1u);
}

TEST_F(cMixMixerTest, BothSidesOfAPairTakeAMuteOrMainSwitchAndOnlyThePanelsMuteIsFlagged)
{
    using sAttributes = cMixMixer::sMixAttributes;
    struct sCase
    {
        const char *mName;
        void (cMixMixer::*mSet)(UBYTE, bool);
        // Pointers to members let one loop run a setter and then read back the field it is meant
        // to change.
        bool sAttributes::*mField;
        int mFlag;
        bool mFlagged;
    } cases[] = {{"panel mute", &cMixMixer::SetMixMute, &sAttributes::mMute, cMixMixer::FLAG_MUTE, true},
                 {"MIDI mute", &cMixMixer::MIDISetMixMute, &sAttributes::mMute, cMixMixer::FLAG_MUTE, false},
                 {"MIDI main on", &cMixMixer::MIDISetMainOnSwitch, &sAttributes::mMainOn,
                  cMixMixer::FLAG_MAIN_ROUTING, false}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        StartMix();
        // The opposite of the present value, so the call is a real change and not a repeat.
        const bool value = !(Mix(STEREO_GROUP_L).*c.mField);
        // The mix just behind the pair must keep its value, which shows that the setter stops
        // after the right side.
        const bool next = Mix(STEREO_GROUP_L + 2).*c.mField;
        Locked([&] { (mMix->*c.mSet)(STEREO_GROUP_L, value); });
        EXPECT_EQ(Mix(STEREO_GROUP_L).*c.mField, value);
        EXPECT_EQ(Mix(STEREO_GROUP_L + 1).*c.mField, value);
        EXPECT_EQ(Mix(STEREO_GROUP_L + 2).*c.mField, next);
        Locked([&] {
            // The change flag is what sets the ways apart: a mute from the panel marks both sides
            // of the pair as changed, while the MIDI setters store the same value and leave the
            // flag clear.
            EXPECT_EQ(mMix->GetChangeFlags(STEREO_GROUP_L).IsSet(c.mFlag), c.mFlagged);
            EXPECT_EQ(mMix->GetChangeFlags(STEREO_GROUP_L + 1).IsSet(c.mFlag), c.mFlagged);
        });
    }
}
} // namespace MixMixerTestDetail
