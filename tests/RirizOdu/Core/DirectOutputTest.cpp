// The direct outputs and their global settings: the gain each writes for
// its trim and the channel's fader, mute and total gain, the preamp gain
// compensation, the status of both objects, and the links that carry the
// global settings to every direct output.
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "RirizOdu/Core/DirectOutput.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "RirizOdu/Core/GlobalDirectOutputs.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "Support/CoreHarness.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

namespace DirectOutputTestDetail
{
constexpr GAIN OFF = cDirectOutput::GAIN_OFF;

std::vector<UBYTE> Word(GAIN gain)
{
    const UWORD w = GainToUWORD(gain);
    return {UBYTE(w >> 8), UBYTE(w)};
}
std::vector<UBYTE> Byte(int value)
{
    return {UBYTE(value)};
}

class DirectOutputTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        // What the direct outputs link to: the input mixer's faders, mutes
        // and total gains.
        Listener(InputMixerProtocol::OBJECT_NAME,
                 UWORD(InputMixerProtocol::TotalGain(InputMixerProtocol::NUMBER_OF_INPUTS) - PARAMETER_BASE));
    }
    cDirectOutputDriver *MakeDirectOutput(UBYTE channel)
    {
        cSyscallPollLocker lock;
        const sAudioObjectName name(ChannelObjectNames::INPUT_DIRECT_OUTPUT, channel + 1);
        return Own(new cDirectOutputDriver(name.c_str(), channel, *mStorage, &mInput,
                                           mInput.GetDirectOutTrimAddress(channel)));
    }
    // The last trim word written for `channel`, or 0xFFFFFFFF when none.
    ULONG LastTrimWord(UBYTE channel)
    {
        const auto written = At(Commands(), mInput.GetDirectOutTrimAddress(channel));
        return written.empty() || written.back().empty() ? 0xFFFFFFFFu : written.back().front();
    }
};

TEST_F(DirectOutputTest, AFreshDirectOutputIsSilentUntilItsFollowMuteSettingArrives)
{
    cDirectOutputDriver *driver = MakeDirectOutput(0);
    cDirectOutput *output = driver->GetUnit();
    EXPECT_EQ(output->GetTrim(), 0);
    EXPECT_EQ(output->GetPickOffPoint(), 2);
    EXPECT_EQ(LastTrimWord(0), cDirectOutputDriver::TrimWord(OFF));
    // Fader and mute changes write nothing before the follow-mute setting.
    Send(output, cDirectOutput::M_MUTE, Byte(0));
    Send(output, cDirectOutput::M_FADER_GAIN, Word(0));
    EXPECT_EQ(LastTrimWord(0), 0xFFFFFFFFu);
    Send(output, cDirectOutput::P_FOLLOW_MUTE, Byte(0));
    EXPECT_EQ(LastTrimWord(0), cDirectOutputDriver::TrimWord(0));
    EXPECT_EQ(cDirectOutputDriver::TrimWord(0) & 0xF, 0u);
}

TEST_F(DirectOutputTest, TheTrimFollowsFaderMuteOrTotalGainAsChosen)
{
    struct sCase
    {
        GAIN mTrim;
        bool mFollowFader, mFollowMute, mFollowTotal, mMuted;
        GAIN mFader, mTotal;
        GAIN mExpected;
    };
    const sCase cases[] = {
        {768, true, false, false, false, OFF, 0, OFF},   // fader off
        {100, true, false, false, false, -60, 0, 0},     // 40 lies in the dead band
        {-51, false, false, false, false, 0, 0, 0},      // the edge of the dead band
        {-52, false, false, false, false, 0, 0, -52},
        {768, true, true, false, true, 0, 0, OFF},       // followed mute
        {768, false, false, true, true, 0, 0, OFF},      // total gain and muted
        {256, false, false, true, false, 0, -512, -256}, // total gain
        {256, true, false, false, true, -1024, 0, -768}, // mute not followed
        {-32000, true, false, false, false, -1000, 0, OFF},
    };
    cDirectOutputDriver *driver = MakeDirectOutput(4);
    cDirectOutput *output = driver->GetUnit();
    for (const sCase &c : cases)
    {
        Send(output, cDirectOutput::P_TRIM, Word(c.mTrim));
        Send(output, cDirectOutput::P_FOLLOW_FADER, Byte(c.mFollowFader));
        Send(output, cDirectOutput::P_FOLLOW_TOTAL_GAIN, Byte(c.mFollowTotal));
        Send(output, cDirectOutput::M_MUTE, Byte(c.mMuted));
        Send(output, cDirectOutput::M_FADER_GAIN, Word(c.mFader));
        Send(output, cDirectOutput::P_TOTAL_GAIN, Word(c.mTotal));
        Send(output, cDirectOutput::P_FOLLOW_MUTE, Byte(c.mFollowMute));
        EXPECT_EQ(output->TrimGain(), c.mExpected) << c.mTrim << " " << c.mFader << " " << c.mTotal;
        EXPECT_EQ(LastTrimWord(4), cDirectOutputDriver::TrimWord(c.mExpected)) << c.mTrim;
    }
}

TEST_F(DirectOutputTest, PreampCompensationMovesTheTrimAgainstTheGainWithinItsRange)
{
    cProbe *listener = Listener("Direct Output Trim Listener");
    cDirectOutputDriver *driver = MakeDirectOutput(1);
    cDirectOutput *output = driver->GetUnit();
    Link(output->GetName(), cDirectOutput::P_TRIM, listener->GetName(), PARAMETER_BASE);
    Send(output, cDirectOutput::P_PREAMP_COMPENSATION, Byte(1));
    listener->Clear();
    // The first gain only sets the reference.
    Send(output, cDirectOutput::M_PREAMP_GAIN, Word(1000));
    EXPECT_EQ(output->GetTrim(), 0);
    EXPECT_TRUE(listener->ReceivedWithMethod(PARAMETER_BASE).empty());
    Send(output, cDirectOutput::M_PREAMP_GAIN, Word(1512));
    EXPECT_EQ(output->GetTrim(), -512);
    ASSERT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).back().mPayload, Word(-512));
    // Held at the bottom of the range, worked out without wrapping.
    Send(output, cDirectOutput::P_TRIM, Word(-25600));
    Send(output, cDirectOutput::M_PREAMP_GAIN, Word(32000));
    EXPECT_EQ(output->GetTrim(), cDirectOutput::TRIM_MIN);
    Send(output, cDirectOutput::M_PREAMP_GAIN, Word(-32000));
    EXPECT_EQ(output->GetTrim(), cDirectOutput::TRIM_MAX);
    // Compensation off: the gain is only recorded.
    Send(output, cDirectOutput::P_PREAMP_COMPENSATION, Byte(0));
    Send(output, cDirectOutput::M_PREAMP_GAIN, Word(0));
    EXPECT_EQ(output->GetTrim(), cDirectOutput::TRIM_MAX);
}

TEST_F(DirectOutputTest, TheStatusCarriesTheTrimAndARecallSafeOutputIgnoresAFilteredRecall)
{
    cProbe *asker = Listener("Direct Output Status Asker");
    cDirectOutputDriver *driver = MakeDirectOutput(2);
    cDirectOutput *output = driver->GetUnit();
    Send(output, cDirectOutput::P_TRIM, Word(-300));
    Send(output, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    ASSERT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{1, 0xFE, 0xD4}));

    Send(output, M_ALL_SET_CURRENT_STORE, {2, 0, 0});
    EXPECT_EQ(output->GetTrim(), -300) << "another version changes nothing";
    Send(output, M_ALL_SET_CURRENT_STORE, {1});
    EXPECT_EQ(output->GetTrim(), -300) << "a short status changes nothing";
    driver->SetRecallFilter(true);
    Send(output, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 10});
    EXPECT_EQ(output->GetTrim(), -300);
    Send(output, M_ALL_SET_CURRENT_STORE, {1, 0, 10});
    EXPECT_EQ(output->GetTrim(), 10);
    Send(output, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(output->GetTrim(), 0);
}

TEST_F(DirectOutputTest, TheTrimSurvivesARestartOfTheStore)
{
    {
        cDirectOutputDriver *driver = MakeDirectOutput(0);
        Send(driver->GetUnit(), cDirectOutput::P_TRIM, Word(777));
        Delete(driver);
    }
    mStorage = NewStorage();
    cDirectOutputDriver *again = MakeDirectOutput(0);
    EXPECT_EQ(again->GetUnit()->GetTrim(), 777);
}

TEST_F(DirectOutputTest, TheGlobalSettingsReachEveryDirectOutputThroughTheirLinks)
{
    cDirectOutputDriver *first = MakeDirectOutput(0);
    cDirectOutputDriver *second = MakeDirectOutput(1);
    cDirectOutputGlobal *global = nullptr;
    {
        cSyscallPollLocker lock;
        global = Own(new cDirectOutputGlobal(*mStorage));
    }
    Drain();
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT), 2);
    // The synced follow-mute setting (off) enabled the trim writes: gain 0.
    EXPECT_EQ(first->GetUnit()->TrimGain(), 0);
    EXPECT_EQ(LastTrimWord(1), cDirectOutputDriver::TrimWord(0));
    EXPECT_FALSE(second->GetUnit()->GetFollowMute());

    Send(global, 0x1001, Byte(1)); // follow fader
    Send(global, 0x1004, Byte(1)); // follow total gain
    Send(global, 0x1003, Byte(1)); // preamp compensation
    EXPECT_TRUE(second->GetUnit()->GetFollowFader());
    EXPECT_TRUE(second->GetUnit()->GetFollowTotalGain());
    EXPECT_TRUE(second->GetUnit()->GetPreampCompensation());
    Send(global, 0x1000, Byte(5));
    EXPECT_EQ(first->GetUnit()->GetPickOffPoint(), 5);

    // A version-1 status leaves the follow-total-gain setting as it is.
    Send(global, M_ALL_SET_CURRENT_STORE, {1, 3, 0, 0, 0});
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_FOLLOW_TOTAL_GAIN), 1);
    EXPECT_EQ(first->GetUnit()->GetPickOffPoint(), 3);
    EXPECT_FALSE(second->GetUnit()->GetFollowFader());
    Send(global, M_ALL_SET_CURRENT_STORE, {3, 0, 0, 0, 0, 0});
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT), 3);

    // A status whose pick-off point the processor has not is taken whole:
    // the direct outputs keep the point and write code 0.
    Send(global, M_ALL_SET_CURRENT_STORE, {2, 9, 1, 0, 0, 1});
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT), 9);
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_FOLLOW_FADER), 1);
    EXPECT_TRUE(second->GetUnit()->GetFollowFader());
    EXPECT_EQ(first->GetUnit()->GetPickOffPoint(), 9);
    Send(global, M_ALL_SET_CURRENT_STORE, {2, 3, 0, 0, 0, 1});

    cProbe *asker = Listener("Global Direct Output Asker");
    Send(global, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    ASSERT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{2, 3, 0, 0, 0, 1}));
}
// The global pick-off point is kept as it came, one the processor lacks
// too, informed when it differs and reported by the status, with no error
// line; a follow option is kept as on or off, whatever non-zero byte set it.
TEST_F(DirectOutputTest, TheGlobalPickOffPointIsKeptAsSentAndAFollowOptionAsOnOrOff)
{
    cDirectOutputDriver *output = MakeDirectOutput(0);
    cDirectOutputGlobal *global = nullptr;
    {
        cSyscallPollLocker lock;
        global = Own(new cDirectOutputGlobal(*mStorage));
    }
    Drain();
    {
        cTraceCollector traces;
        Send(global, cDirectOutputGlobal::P_FIRST_SETTING, Byte(9));
        EXPECT_EQ(traces.Count("ERROR"), 0);
    }
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT), 9);
    EXPECT_EQ(output->GetUnit()->GetPickOffPoint(), 9) << "informed to the direct outputs";
    Send(global, UWORD(cDirectOutputGlobal::P_FIRST_SETTING + cDirectOutputGlobal::SETTING_FOLLOW_FADER), Byte(2));
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_FOLLOW_FADER), 1);
    EXPECT_TRUE(output->GetUnit()->GetFollowFader());

    cProbe *asker = Listener("Global Direct Output Byte Asker");
    Send(global, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    ASSERT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{2, 9, 1, 0, 0, 0}));
    // So are a status's follow options.
    Send(global, M_ALL_SET_CURRENT_STORE, {2, 3, 0, 5, 0, 1});
    EXPECT_EQ(global->GetSetting(cDirectOutputGlobal::SETTING_FOLLOW_MUTE), 1);
}
} // namespace DirectOutputTestDetail
