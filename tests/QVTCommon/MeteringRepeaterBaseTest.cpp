// A metering repeater over a running core: raw blocks from a meter source
// become ballistics-processed meter points, present flags and forwarded
// blocks; short blocks and short settings are refused; the status, the
// ballistics and the touch-screen repeater's selected-channel meters.
#include "QVTCommon/MeteringRepeaterBase.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreenMeteringRepeater.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MeteringRepeaterBaseTestDetail
{
using namespace MeteringProtocol;
constexpr const char *REPEATER = "Test Metering Repeater";
constexpr const char *PANEL = "Test Meter Panel";
constexpr const char *SOURCE = "Test Meter Source";
// Meter values count 256 to the dB, as the steps below show: 10240 is 40 dB and 384 is 1.5 dB.
// This value, about -128 dB, is where a new meter's display starts.
constexpr SWORD QUIET = -32767;

TEST(RampMeter, FollowsTheStepsAndHoldsThePeak)
{
    // A new meter begins at QUIET, so the loop measures the whole rise. The limit of 100 updates
    // ends the loop if the display never arrives.
    cMeteringRepeaterBase::sMeteringData meter;
    int updates = 0;
    while (meter.mDisplay != 0 && updates < 100)
    {
        cMeteringRepeaterBase::RampMeter(meter, 0, DEFAULT_ATTACK_STEP, DEFAULT_DECAY_STEP, DEFAULT_HOLD_TIME);
        ++updates;
    }
    // The display goes -32767, -22527, -12287, -2047 and then 0: the last step is cut short at the
    // target instead of overshooting.
    EXPECT_EQ(updates, 4) << "+40 dB per update";
    EXPECT_EQ(meter.mPeak, 0);
    updates = 0;
    while (meter.mDisplay != QUIET && updates < 200)
    {
        cMeteringRepeaterBase::RampMeter(meter, QUIET, DEFAULT_ATTACK_STEP, DEFAULT_DECAY_STEP, DEFAULT_HOLD_TIME);
        ++updates;
    }
    // 85 steps of 384 cover 32640 of the 32767, and the 86th covers the remaining 127.
    EXPECT_EQ(updates, 86) << "-1.5 dB per update";

    cMeteringRepeaterBase::sMeteringData peak;
    cMeteringRepeaterBase::RampMeter(peak, -10, DEFAULT_ATTACK_STEP, DEFAULT_DECAY_STEP, DEFAULT_HOLD_TIME);
    // The peak outlives 24 lower updates, then drops straight to the current input. It does not
    // use the decay step, unlike the display.
    for (int update = 1; update <= 25; ++update)
    {
        cMeteringRepeaterBase::RampMeter(peak, -2000, DEFAULT_ATTACK_STEP, DEFAULT_DECAY_STEP, DEFAULT_HOLD_TIME);
        if (update < 25)
            ASSERT_EQ(peak.mPeak, -10) << "held through update " << update;
    }
    EXPECT_EQ(peak.mPeak, -2000) << "the 25th update replaces the peak in one step";

    cMeteringRepeaterBase::sMeteringData held;
    cMeteringRepeaterBase::RampMeter(held, -100, UNLIMITED_ATTACK, UNLIMITED_DECAY, 0);
    EXPECT_EQ(held.mDisplay, -100) << "no attack limit jumps at once";
    // 300 updates are far more than the default hold of 25, so a peak that still stands shows that
    // a hold time of 0 means no end, not no hold.
    for (int i = 0; i < 300; ++i)
        cMeteringRepeaterBase::RampMeter(held, -9000, UNLIMITED_ATTACK, UNLIMITED_DECAY, 0);
    EXPECT_EQ(held.mDisplay, -9000);
    EXPECT_EQ(held.mPeak, -100) << "hold 0 never falls";

    cMeteringRepeaterBase::sMeteringData frozen;
    cMeteringRepeaterBase::RampMeter(frozen, 0, 0, DEFAULT_DECAY_STEP, DEFAULT_HOLD_TIME);
    EXPECT_EQ(frozen.mDisplay, QUIET) << "an attack of 0 never rises";
}

// Builds a full block of the given index, each value as two bytes with the high one first. The
// cast to unsigned before the shift gives -100 as FF 9C.
std::vector<UBYTE> Block(int block, SWORD fill = QUIET)
{
    std::vector<UBYTE> bytes;
    for (int i = 0; i < BLOCK_VALUES[block]; ++i)
    {
        bytes.push_back(UBYTE(UWORD(fill) >> 8));
        bytes.push_back(UBYTE(fill));
    }
    return bytes;
}

// The index counts values, not bytes: index 39 writes bytes 78 and 79. It is not checked, so it
// must lie within the block.
void Set(std::vector<UBYTE> &block, int index, SWORD value)
{
    block[size_t(2 * index)] = UBYTE(UWORD(value) >> 8);
    block[size_t(2 * index + 1)] = UBYTE(value);
}

// The form of a meter point: display first, then peak, two bytes each. Meter(-100, -484) is FF 9C
// FE 1C.
std::vector<UBYTE> Meter(SWORD display, SWORD peak)
{
    return {UBYTE(UWORD(display) >> 8), UBYTE(display), UBYTE(UWORD(peak) >> 8), UBYTE(peak)};
}

// Serves both the base repeater and the touch-screen one; a type used here must take a name, a
// flag and the parameter count. The source sends the blocks and receives replies, and the panel
// hears what the repeater sends out.
template <class tRepeater> class RepeaterFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mSource = std::make_unique<cListener>(SOURCE, 16);
        mPanel = std::make_unique<cListener>(PANEL, 16);
        mRepeater = MakeNetObject<tRepeater>(REPEATER, true, TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mRepeater.reset();
        mPanel.reset();
        mSource.reset();
    }
    // Links each parameter to the same number on the panel, so Heard can ask by the repeater's own
    // numbers. With sync set, the present value is asked for as well. Returns once the links are
    // made.
    void Listen(std::initializer_list<UWORD> parameters, bool sync = false)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(REPEATER, parameter, PANEL, parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Names the source as the sender, which is why replies to a request are found there and not at
    // the panel.
    bool Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mRepeater->GetHandle(), method, payload, mSource->GetHandle());
    }
    // Gives the payloads in order of arrival since the panel was made or last cleared.
    std::vector<std::vector<UBYTE>> Heard(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &r : mPanel->ReceivedWithMethod(parameter))
            heard.push_back(r.mPayload);
        return heard;
    }

    // Declared first and so destroyed last, after the listeners and the repeater that run on it.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mSource;
    std::unique_ptr<cListener> mPanel;
    tNetObjectPtr<tRepeater> mRepeater;
};

class cBase : public cMeteringRepeaterBase
{
public:
    // Passes the fixture's three arguments on and changes nothing, so the tests see the base
    // class's own behaviour.
    cBase(const char *name, bool own, UWORD parameters) : cMeteringRepeaterBase(name, own, parameters) {}
};

using MeteringRepeater = RepeaterFixture<cBase>;

TEST_F(MeteringRepeater, APostDelayListenerGetsDisplayAndPeakPerBlockAndTheBlockIsForwarded)
{
    const UWORD point = UWORD(0x1209 + 7); // input 7 post delay
    Listen({point, P_INPUT_BLOCK_1});
    std::vector<UBYTE> block = Block(0);
    // Input block 1 has five values for each input, and the fifth is the post delay level. For
    // input 7 that is index 39.
    Set(block, 5 * 7 + 4, 0);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Send(P_INPUT_BLOCK_1, block));
    const std::vector<std::vector<UBYTE>> heard = Heard(point);
    ASSERT_EQ(heard.size(), 4u);
    // The display climbs by the attack step and needs four blocks to reach 0, while the peak is
    // there with the first.
    EXPECT_EQ(heard[0], Meter(QUIET + 10240, 0));
    EXPECT_EQ(heard[3], Meter(0, 0));
    const std::vector<std::vector<UBYTE>> forwarded = Heard(P_INPUT_BLOCK_1);
    ASSERT_EQ(forwarded.size(), 4u);
    // The forwarded block holds the raw values; the ballistics act on the meter points alone.
    EXPECT_EQ(forwarded[0], block);
}

// mMethod is the message a block is sent with and mBlock its index in BLOCK_VALUES, from which the
// full length is taken. The two must match.
struct sShortCase
{
    const char *mName;
    UWORD mMethod;
    int mBlock;
};

class ShortBlocks : public MeteringRepeater, public testing::WithParamInterface<sShortCase>
{
};

TEST_P(ShortBlocks, AreTracedAndNeitherRepeatedNorForwarded)
{
    const sShortCase &c = GetParam();
    // Beside the block itself, the panel listens to points and flags from across the blocks, so a
    // block handled in part would show up.
    Listen({c.mMethod, 0x1209, 0x1389, 0x1489, 0x16C9, 0x180A, 0x1A8A, 0x1C8A, P_SILENCE_METER, P_INPUT_PRESENT});
    // Filled with 0, a loud level, so a present flag would change if the values were used after
    // all. Taking off one byte leaves half of the last value missing.
    std::vector<UBYTE> block = Block(c.mBlock, 0);
    block.pop_back();
    cTraceCollector traces;
    ASSERT_TRUE(Send(c.mMethod, block));
    EXPECT_EQ(traces.Count(QStringLiteral("dropped")), 1);
    EXPECT_TRUE(mPanel->Received().empty());
}

// The lambda turns the row's name into the test's name, so the names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, ShortBlocks,
                         testing::Values(sShortCase{"InputOne", P_INPUT_BLOCK_1, 0},
                                         sShortCase{"InputTwo", P_INPUT_BLOCK_2, 1},
                                         sShortCase{"Mix", P_MIX_BLOCK, 2},
                                         sShortCase{"MonitorDSPAndFX", P_MONITOR_DSP_FX_BLOCK, 3},
                                         sShortCase{"DynamicsOne", P_DYNAMICS_BLOCK_1, 4},
                                         sShortCase{"DynamicsTwo", P_DYNAMICS_BLOCK_2, 5},
                                         sShortCase{"Monitor", P_MONITOR_BLOCK, 6}),
                         [](const testing::TestParamInfo<sShortCase> &info) { return std::string(info.param.mName); });

TEST_F(MeteringRepeater, PresentFlagsAreSentOnlyOnAChange)
{
    Listen({UWORD(P_INPUT_PRESENT + 3), UWORD(P_MIX_PRESENT + 2), P_SILENCE_METER, P_SILENCE_FLAG});
    std::vector<UBYTE> loud = Block(0);
    Set(loud, 5 * 3 + 1, -700); // input 3, type 1, above -3 dB
    for (int i = 0; i < 3; ++i)
    {
        // Three rounds give a single flag message, as the state changes once. The quiet second
        // input block in between must not clear the flag that the first one set.
        ASSERT_TRUE(Send(P_INPUT_BLOCK_1, loud));
        ASSERT_TRUE(Send(P_INPUT_BLOCK_2, Block(1)));
    }
    EXPECT_EQ(Heard(UWORD(P_INPUT_PRESENT + 3)), (std::vector<std::vector<UBYTE>>{{1}}));

    std::vector<UBYTE> mix = Block(2);
    // Nine values belong to each mix, so this is index 23. The value lies on the threshold itself,
    // which counts as present.
    Set(mix, 9 * 2 + 5, -767); // mix 2 post fader, exactly -3 dB
    ASSERT_TRUE(Send(P_MIX_BLOCK, mix));
    ASSERT_TRUE(Send(P_MIX_BLOCK, mix));
    EXPECT_EQ(Heard(UWORD(P_MIX_PRESENT + 2)), (std::vector<std::vector<UBYTE>>{{1}}));
    // The silence meter and flag follow every mix block.
    EXPECT_EQ(Heard(P_SILENCE_METER), (std::vector<std::vector<UBYTE>>{Meter(QUIET, QUIET), Meter(QUIET, QUIET)}));
    EXPECT_EQ(Heard(P_SILENCE_FLAG), (std::vector<std::vector<UBYTE>>{{0}, {0}}));
}

TEST_F(MeteringRepeater, FXPointsKeepTheirRulesAndAMonoSendSetsNoFlag)
{
    const UWORD spare = 0x16E9 + 14;           // type 33 of unit 0
    const UWORD monoSend = 0x16E9 + 16 + 2 + 3; // type 26 of unit 3
    const UWORD output = 0x1769 + 4;           // type 34 of unit 0
    const UWORD monitor23 = 0x16C9 + 23;
    Listen({spare, monoSend, output, monitor23, UWORD(P_FX_SEND_PRESENT + 3), UWORD(P_FX_RETURN_PRESENT + 0)});
    // Everything starts loud, so a flag that stays silent below does so because of the two values
    // quieted next.
    std::vector<UBYTE> block = Block(3, -100);
    Set(block, 32 + 16 + 3, QUIET); // unit 3's stereo send, left
    Set(block, 32 + 16 + 4, QUIET); // and right
    ASSERT_TRUE(Send(P_MONITOR_DSP_FX_BLOCK, block));
    // This point is 0 for display and peak whatever the block holds, here -100 throughout.
    EXPECT_EQ(Heard(spare), (std::vector<std::vector<UBYTE>>{Meter(0, 0)}));
    EXPECT_EQ(Heard(monoSend), (std::vector<std::vector<UBYTE>>{Meter(SWORD(QUIET + 10240), -100)}));
    // Three bytes: the raw value -100 as FF 9C, then a 0. There is no peak and no ramp.
    EXPECT_EQ(Heard(output), (std::vector<std::vector<UBYTE>>{{0xFF, 0x9C, 0x00}}));
    // The display shows the raw -100 at once instead of climbing, and the peak stays at the quiet
    // value.
    EXPECT_EQ(Heard(monitor23), (std::vector<std::vector<UBYTE>>{Meter(-100, QUIET)}));
    EXPECT_TRUE(Heard(UWORD(P_FX_SEND_PRESENT + 3)).empty()) << "only a mono send is loud enough";
    EXPECT_EQ(Heard(UWORD(P_FX_RETURN_PRESENT + 0)), (std::vector<std::vector<UBYTE>>{{1}}));
}

TEST_F(MeteringRepeater, GainReductionsAndTapTempoAreRaw)
{
    const UWORD gate = 0x1389 + 1;
    const UWORD tap = 0x1C9A + 0;
    const UWORD mbReduction = 0x190A + 5;
    Listen({gate, tap, mbReduction});
    std::vector<UBYTE> block2 = Block(1);
    // Input block 2 has four values for each input, and the third is the gate's gain reduction.
    // For input 1 that is index 6, and -512 goes out as FE 00.
    Set(block2, 4 * 1 + 2, -512);
    ASSERT_TRUE(Send(P_INPUT_BLOCK_2, block2));
    EXPECT_EQ(Heard(gate), (std::vector<std::vector<UBYTE>>{{0xFE, 0x00, 0x00}}));
    std::vector<UBYTE> monitor = Block(6);
    Set(monitor, 2, -5);
    ASSERT_TRUE(Send(P_MONITOR_BLOCK, monitor));
    EXPECT_EQ(Heard(tap), (std::vector<std::vector<UBYTE>>{Meter(-5, QUIET)}));
    std::vector<UBYTE> dynamics = Block(4);
    // The first dynamics block has ten values to a unit, so value 4 of unit 5 is index 54.
    Set(dynamics, 10 * 5 + 4, -256);
    ASSERT_TRUE(Send(P_DYNAMICS_BLOCK_1, dynamics));
    EXPECT_EQ(Heard(mbReduction), (std::vector<std::vector<UBYTE>>{{0xFF, 0x00, 0x00}}));
}

TEST_F(MeteringRepeater, TheStatusAnswersWithTheDefaultsAndAnotherVersionIsRefused)
{
    Listen({P_ATTACK_STEP, P_DECAY_STEP, P_HOLD_TIME});
    ASSERT_TRUE(Send(M_ALL_GET_CURRENT_STORE, {}));
    std::vector<sReceived> replies = mSource->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // A version byte, then attack, decay and hold. The two steps are stored with 0x8000 added: A8
    // 00 is 0x2800 = 10240 up, 7E 80 is 0x180 = 384 down. The hold is a plain count, 0x19 = 25.
    EXPECT_EQ(replies[0].mPayload, (std::vector<UBYTE>{0x01, 0xA8, 0x00, 0x7E, 0x80, 0x00, 0x19}));

    cTraceCollector traces;
    // Well formed except for the version, so the refusal rests on that byte alone. The next
    // message has the right version but stops after four of seven bytes.
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, {0x02, 0x90, 0x00, 0x70, 0x00, 0x00, 0x05}));
    EXPECT_EQ(traces.Count(QStringLiteral("Surface Metering Repeater - Mismatch version numbers")), 1);
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, {0x01, 0x90, 0x00, 0x70}));
    EXPECT_EQ(traces.Count(QStringLiteral("status of 4 bytes refused")), 1);
    EXPECT_EQ(mRepeater->GetAttackStep(), DEFAULT_ATTACK_STEP);
    EXPECT_TRUE(mPanel->Received().empty());

    // With the 0x8000 taken off, 90 00 gives 0x1000 and 70 00 gives -0x1000. The panel gets the
    // stored form, not the signed one.
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, {0x01, 0x90, 0x00, 0x70, 0x00, 0x00, 0x05}));
    EXPECT_EQ(mRepeater->GetAttackStep(), 0x1000);
    EXPECT_EQ(mRepeater->GetDecayStep(), -0x1000);
    EXPECT_EQ(mRepeater->GetHoldTime(), 5);
    EXPECT_EQ(Heard(P_ATTACK_STEP), (std::vector<std::vector<UBYTE>>{{0x90, 0x00}}));
    EXPECT_EQ(Heard(P_HOLD_TIME), (std::vector<std::vector<UBYTE>>{{0x00, 0x05}}));

    ASSERT_TRUE(Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    EXPECT_EQ(mRepeater->GetHoldTime(), DEFAULT_HOLD_TIME);
    // The last entry is checked because the accepted status before it has already sent a decay
    // step.
    EXPECT_EQ(Heard(P_DECAY_STEP).back(), (std::vector<UBYTE>{0x7E, 0x80}));
}

TEST_F(MeteringRepeater, BallisticsMessagesAreCheckedStoredAndForwarded)
{
    Listen({P_ATTACK_STEP, P_RESET_PEAKS, 0x1009});
    cTraceCollector traces;
    // Four messages that are each too short: one byte of two, none, none, and two of three. The
    // two traced as ballistics are the attack step and the hold time.
    ASSERT_TRUE(Send(P_ATTACK_STEP, {0x80}));
    ASSERT_TRUE(Send(P_HOLD_TIME, {}));
    ASSERT_TRUE(Send(P_PAFL_NUMBER, {}));
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {1, 0}));
    EXPECT_EQ(traces.Count(QStringLiteral("ballistics")), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("PAFL number without a value")), 1);
    EXPECT_EQ(mRepeater->GetAttackStep(), DEFAULT_ATTACK_STEP);
    EXPECT_TRUE(mPanel->Received().empty());

    // Taken by itself rather than as 0x8000 plus a step, so an attack of this value lets the
    // display jump straight to the input.
    ASSERT_TRUE(Send(P_ATTACK_STEP, {0xFF, 0xFF})); // no limit
    EXPECT_EQ(mRepeater->GetAttackStep(), UNLIMITED_ATTACK);
    EXPECT_EQ(Heard(P_ATTACK_STEP), (std::vector<std::vector<UBYTE>>{{0xFF, 0xFF}}));
    std::vector<UBYTE> block = Block(0);
    Set(block, 0, -100);
    ASSERT_TRUE(Send(P_INPUT_BLOCK_1, block));
    ASSERT_TRUE(Send(P_RESET_PEAKS, {}));
    ASSERT_TRUE(Send(P_INPUT_BLOCK_1, Block(0)));
    // The first block jumps to -100. After the reset a quiet block moves the display one decay
    // step, -100 - 384 = -484, while the peak starts over from the quiet value.
    EXPECT_EQ(Heard(0x1009), (std::vector<std::vector<UBYTE>>{Meter(-100, -100), Meter(-484, QUIET)}))
        << "the reset drops the peak only";
    EXPECT_EQ(Heard(P_RESET_PEAKS).size(), 1u);
}

TEST_F(MeteringRepeater, ANewListenerOfABallisticOrAFlagIsToldAtOnce)
{
    // With sync set, a setting or flag answers with its present value though no block has come
    // yet. The last parameter is a meter point and has nothing to tell until one does.
    Listen({P_HOLD_TIME, UWORD(P_INPUT_PRESENT + 9), UWORD(P_FX_RETURN_PRESENT + 15), 0x1209}, true);
    EXPECT_EQ(Heard(P_HOLD_TIME), (std::vector<std::vector<UBYTE>>{{0x00, 0x19}}));
    EXPECT_EQ(Heard(UWORD(P_INPUT_PRESENT + 9)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(UWORD(P_FX_RETURN_PRESENT + 15)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(Heard(0x1209).empty()) << "meters wait for the next block";
}

TEST_F(MeteringRepeater, RTADataIsResentAndForwardedAsItCame)
{
    Listen({P_RTA_DATA, P_RTA_DATA_IN, P_SONOGRAM_DATA});
    const std::vector<UBYTE> data = {9, 8, 7};
    ASSERT_TRUE(Send(P_RTA_DATA_IN, data));
    EXPECT_EQ(Heard(P_RTA_DATA), (std::vector<std::vector<UBYTE>>{data}));
    EXPECT_EQ(Heard(P_RTA_DATA_IN), (std::vector<std::vector<UBYTE>>{data}));
    const std::vector<sReceived> forwarded = mPanel->ReceivedWithMethod(P_RTA_DATA_IN);
    // The forwarded copy carries the repeater's handle, not that of the object the data came from.
    EXPECT_EQ(forwarded.at(0).mSource, mRepeater->GetHandle());
    EXPECT_TRUE(Heard(P_SONOGRAM_DATA).empty());
}

// Takes messages and does nothing with them, so a test can fill the core's buffer without side
// effects.
class cQuietSink : public cNetObject
{
public:
    cQuietSink() : cNetObject("Test Quiet Sink", 4) {}
    ~cQuietSink() override
    {
        // The test resets the sink while it holds the poll lock itself, so one thread takes the
        // lock twice here.
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &) override {}
};

// Above 15000 buffered messages at input block 1 the repeater is busy: the
// ballistics wait, the block is still forwarded, and the skip is counted.
TEST_F(MeteringRepeater, AFullBufferSkipsTheBallisticsButForwardsTheBlock)
{
    const UWORD point = 0x1209;
    Listen({point, P_INPUT_BLOCK_1});
    std::unique_ptr<cQuietSink> sink;
    {
        cSyscallPollLocker lock;
        sink = std::make_unique<cQuietSink>();
        // The block goes in ahead of the fillers and under the same lock, so they are still
        // waiting when the repeater handles it. Sent after them, it would find the buffer drained.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mRepeater->GetHandle(), mSource->GetHandle(),
                                           P_INPUT_BLOCK_1, Block(0, 0)));
        // The loop runs one past the limit because the repeater counts as busy above it, not at
        // it.
        for (ULONG i = 0; i <= cMeteringRepeaterBase::BUSY_MESSAGES; ++i)
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, sink->GetHandle(), 0, PARAMETER_BASE, {}));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mRepeater->IsBusy());
    EXPECT_EQ(mRepeater->GetSkippedBlocks(), 1u);
    EXPECT_TRUE(Heard(point).empty());
    EXPECT_EQ(Heard(P_INPUT_BLOCK_1).size(), 1u);

    // The fillers are gone by now, so the busy state ends with the next block and the meter point
    // is sent again.
    ASSERT_TRUE(Send(P_INPUT_BLOCK_1, Block(0, 0)));
    EXPECT_FALSE(mRepeater->IsBusy());
    EXPECT_EQ(Heard(point).size(), 1u);
    cSyscallPollLocker lock;
    sink.reset();
}

TEST_F(MeteringRepeater, TheBaseFollowsNoSelection)
{
    Listen({P_SELECTED_COMPRESSOR_GAIN_REDUCTION});
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {1, 0, 4}));
    EXPECT_EQ(mRepeater->GetSelection(), cMeteringRepeaterBase::SELECTED_NOTHING);
    EXPECT_TRUE(mPanel->Received().empty());
}

// ---------------------------------------------------------------------------
// The touch-screen repeater's selected channel

class cStereoTouchScreenRepeater : public cTouchScreenMeteringRepeater
{
public:
    cStereoTouchScreenRepeater(const char *name, bool own, UWORD parameters)
        : cTouchScreenMeteringRepeater(name, own, parameters)
    {
    }
    // Answers for whatever channel is asked about. Set it before the selection is sent, as the
    // tests here do.
    bool mStereo = false;

protected:
    bool IsChannelStereo(eChannelStripType, UBYTE) override { return mStereo; }
};

using TouchScreenRepeater = RepeaterFixture<cStereoTouchScreenRepeater>;

// mType and mNumber become the first and third byte of the selection message; the last two fields
// are what the repeater must make of them.
struct sSelectionCase
{
    const char *mName;
    UBYTE mType;
    UBYTE mNumber;
    bool mStereo;
    cMeteringRepeaterBase::eSelection mSelection;
    bool mSelectionStereo;
};

class Selections : public TouchScreenRepeater, public testing::WithParamInterface<sSelectionCase>
{
};

TEST_P(Selections, ChooseTheMetersAndResetTheGainReductions)
{
    const sSelectionCase &c = GetParam();
    mRepeater->mStereo = c.mStereo;
    Listen({P_SELECTED_GATE_GAIN_REDUCTION, P_SELECTED_COMPRESSOR_GAIN_REDUCTION});
    // The middle byte takes no part in the choice, so it carries a value that would stand out if
    // it did.
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {c.mType, 0x55, c.mNumber}));
    EXPECT_EQ(mRepeater->GetSelection(), c.mSelection);
    EXPECT_EQ(mRepeater->IsSelectionStereo(), c.mSelectionStereo);
    // Two bytes of zero reduction, then a 1 that marks a new selection. It is sent even when the
    // row ends up selecting nothing, so an old reading does not stay on the panel.
    const std::vector<std::vector<UBYTE>> reset = {{0, 0, 1}};
    EXPECT_EQ(Heard(P_SELECTED_GATE_GAIN_REDUCTION), reset);
    EXPECT_EQ(Heard(P_SELECTED_COMPRESSOR_GAIN_REDUCTION), reset);
}

// Inputs end at 127 and mixes at 63; one more selects nothing and is mono. Some types settle the
// stereo question themselves: the FX return and IEM rows are stereo though the repeater's answer
// is false, and the DCA row is mono though it is true.
INSTANTIATE_TEST_SUITE_P(
    Rows, Selections,
    testing::Values(sSelectionCase{"StereoInputPair", 1, 6, true, cMeteringRepeaterBase::SELECTED_INPUT, true},
                    sSelectionCase{"MonoInput", 1, 127, false, cMeteringRepeaterBase::SELECTED_INPUT, false},
                    sSelectionCase{"InputPastTheBlock", 1, 128, true, cMeteringRepeaterBase::SELECTED_NOTHING, false},
                    sSelectionCase{"Group", 2, 3, false, cMeteringRepeaterBase::SELECTED_MIX, false},
                    sSelectionCase{"StereoAux", 5, 10, true, cMeteringRepeaterBase::SELECTED_MIX, true},
                    sSelectionCase{"Main", 8, 0, true, cMeteringRepeaterBase::SELECTED_MIX, true},
                    sSelectionCase{"StereoMatrix", 11, 40, true, cMeteringRepeaterBase::SELECTED_MIX, true},
                    sSelectionCase{"MixPastTheBlock", 3, 64, true, cMeteringRepeaterBase::SELECTED_NOTHING, false},
                    sSelectionCase{"FXReturn", 12, 3, false, cMeteringRepeaterBase::SELECTED_FX_RETURN, true},
                    sSelectionCase{"IEM", 15, 0, false, cMeteringRepeaterBase::SELECTED_NOTHING, true},
                    sSelectionCase{"DCA", 13, 0, true, cMeteringRepeaterBase::SELECTED_NOTHING, false}),
    [](const testing::TestParamInfo<sSelectionCase> &info) { return std::string(info.param.mName); });

TEST_F(TouchScreenRepeater, AStereoSelectionReadsBothSidesAndPastTheBlockIsMono)
{
    mRepeater->mStereo = true;
    Listen({P_SELECTED_POST_DELAY, UWORD(P_SELECTED_POST_DELAY + 1), P_SELECTED_GATE_SIDE_CHAIN,
            P_SELECTED_COMPRESSOR_OUTPUT, P_SELECTED_COMPRESSOR_LEFT, P_SELECTED_COMPRESSOR_RIGHT,
            P_SELECTED_ATTENUATION_PRESENT});
    // A stereo selection of input 10 takes input 10 as left and 11 as right, which is why the
    // values below come in pairs.
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {1, 0, 10}));
    std::vector<UBYTE> one = Block(0);
    Set(one, 5 * 10 + 4, -1000); // post delay left
    Set(one, 5 * 11 + 4, -2000); // and right
    Set(one, 5 * 10 + 3, -3000); // post compressor left
    Set(one, 5 * 11 + 3, -600);  // and right
    Set(one, 5 * 11 + 1, -100);  // post attenuation right
    std::vector<UBYTE> two = Block(1);
    Set(two, 4 * 11 + 0, -50); // gate side-chain right
    // Four blocks are needed to reach the levels: three steps end at -2047, and the fourth is cut
    // at -1000 or -2000. The compressor points go out with each of these blocks, the post delay
    // points just once in the whole round.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Send(P_INPUT_BLOCK_1, one));
    ASSERT_TRUE(Send(P_INPUT_BLOCK_2, two));
    for (int block = 2; block <= 5; ++block)
        ASSERT_TRUE(Send(UWORD(P_FIRST_BLOCK + block), Block(block)));
    EXPECT_EQ(Heard(P_SELECTED_POST_DELAY), (std::vector<std::vector<UBYTE>>{Meter(-1000, -1000)}));
    EXPECT_EQ(Heard(UWORD(P_SELECTED_POST_DELAY + 1)), (std::vector<std::vector<UBYTE>>{Meter(-2000, -2000)}));
    // Block 2 came once, so the display has made one step, while the peak already shows -50, the
    // louder of the two sides.
    EXPECT_EQ(Heard(P_SELECTED_GATE_SIDE_CHAIN), (std::vector<std::vector<UBYTE>>{Meter(QUIET + 10240, -50)}));
    EXPECT_EQ(Heard(P_SELECTED_ATTENUATION_PRESENT), (std::vector<std::vector<UBYTE>>{{1}}));
    // The compressor meters are raw, the larger side first, new selection
    // flagged once.
    const std::vector<std::vector<UBYTE>> output = Heard(P_SELECTED_COMPRESSOR_OUTPUT);
    ASSERT_EQ(output.size(), 4u);
    // FD A8 is -600, the right side, which is larger than the left side's -3000 (F4 48). The third
    // byte is 1 just for the first message after the selection.
    EXPECT_EQ(output.front(), (std::vector<UBYTE>{0xFD, 0xA8, 1}));
    EXPECT_EQ(output.back(), (std::vector<UBYTE>{0xFD, 0xA8, 0}));
    EXPECT_EQ(Heard(P_SELECTED_COMPRESSOR_LEFT).at(0), (std::vector<UBYTE>{0xF4, 0x48, 1}));
    EXPECT_EQ(Heard(P_SELECTED_COMPRESSOR_RIGHT).size(), 4u);

    mPanel->Clear();
    // Left is the last input of the block, so its partner would be read past the end. The
    // selection falls back to the left side alone.
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {1, 0, 127}));
    ASSERT_TRUE(Send(P_INPUT_BLOCK_1, Block(0)));
    for (int block = 2; block <= 5; ++block)
        ASSERT_TRUE(Send(UWORD(P_FIRST_BLOCK + block), Block(block)));
    EXPECT_EQ(Heard(P_SELECTED_POST_DELAY).size(), 1u);
    EXPECT_TRUE(Heard(UWORD(P_SELECTED_POST_DELAY + 1)).empty()) << "input 128 does not exist";
    EXPECT_TRUE(Heard(P_SELECTED_COMPRESSOR_RIGHT).empty());
}

TEST_F(TouchScreenRepeater, AStereoMixSixtyThreeGivesNoCompressorPoints)
{
    mRepeater->mStereo = true;
    Listen({P_SELECTED_COMPRESSOR_OUTPUT, P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW});
    // Mix 63 is the last in the block, so a stereo pair would need mix 64. No compressor point is
    // sent then, not even for the left side.
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {11, 0, 63}));
    ASSERT_TRUE(Send(P_MIX_BLOCK, Block(2)));
    EXPECT_TRUE(mPanel->Received().empty());
    ASSERT_TRUE(Send(P_CHANNEL_SELECTION, {11, 0, 62}));
    std::vector<UBYTE> mix = Block(2);
    // Value 7 of mix 62 is index 565. The pair 62 and 63 lies wholly within the block, so the
    // points come, and -44 goes out raw as FF D4 with the flag for a new selection.
    Set(mix, 9 * 62 + 7, -44);
    ASSERT_TRUE(Send(P_MIX_BLOCK, mix));
    EXPECT_EQ(Heard(P_SELECTED_COMPRESSOR_OUTPUT).size(), 1u);
    EXPECT_EQ(Heard(P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW), (std::vector<std::vector<UBYTE>>{{0xFF, 0xD4, 1}}));
}
} // namespace MeteringRepeaterBaseTestDetail

namespace MeteringRepeaterBaseTestDetail
{
// The repeater's links to its sources ask for datagrams with the byte 0xFF,
// and carry 0 when not asked.
TEST_F(TouchScreenRepeater, ItsSourceLinksCarryTheDatagramByteAsAsked)
{
    constexpr const char *METERS = "Test Datagram Metering Sources";
    std::unique_ptr<cProbe> meters;
    {
        // One probe plays the source of both kinds of links, so the requests can be read in one
        // place.
        cSyscallPollLocker lock;
        meters = std::make_unique<cProbe>(METERS, 16);
    }
    // The second round repeats the assignments on the same repeater, so a 0 there shows that the
    // byte follows the argument and is not kept from the first.
    for (bool datagram : {true, false})
    {
        meters->Clear();
        {
            cSyscallPollLocker lock;
            mRepeater->CreateAssignments(METERS, 0, datagram);
            mRepeater->CreateRTAAssignments(METERS, 0, datagram);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> adds = meters->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST);
        ASSERT_EQ(adds.size(), 9u) << datagram;
        for (const sReceived &add : adds)
        {
            // Stops before the ninth byte is read from a payload too short to hold it.
            ASSERT_GE(add.mPayload.size(), 10u);
            EXPECT_EQ(add.mPayload[8], datagram ? 0xFF : 0) << datagram;
        }
    }
    cSyscallPollLocker lock;
    meters.reset();
}

// A mirror takes another repeater's blocks and, at once, its ballistics.
TEST_F(TouchScreenRepeater, AMirrorRepeatsTheBlocksAndTakesTheBallistics)
{
    constexpr const char *MIRROR = "Test Mirror Metering Repeater";
    // Set before the mirror exists. The mirror can then know it only by being told when it links,
    // and 7A 00 less 0x8000 is the -0x600 expected.
    ASSERT_TRUE(Send(P_DECAY_STEP, {0x7A, 0x00}));
    tNetObjectPtr<cTouchScreenMeteringRepeater> mirror;
    {
        cSyscallPollLocker lock;
        mirror = MakeNetObject<cTouchScreenMeteringRepeater>(MIRROR, true, TOUCH_SCREEN_REPEATER_PARAMETERS);
        mirror->CreateMirrorAssignments(REPEATER, 0, false);
        // The panel is linked to the mirror's point and not to the first repeater's, so what it
        // hears has passed through both.
        RequestParameterLink(MIRROR, 0x1209, PANEL, 0x1209, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mirror->GetDecayStep(), -0x600);
    std::vector<UBYTE> block = Block(0);
    Set(block, 4, -20);
    ASSERT_TRUE(Send(P_INPUT_BLOCK_1, block));
    // The first repeater forwards the raw block, so the mirror makes its own first step from the
    // quiet value. Forwarded meter points would have been ramped twice.
    EXPECT_EQ(Heard(0x1209), (std::vector<std::vector<UBYTE>>{Meter(QUIET + 10240, -20)}));
    // A change made after linking reaches the mirror too, not just the values present at the
    // start.
    ASSERT_TRUE(Send(P_HOLD_TIME, {0x00, 0x03}));
    EXPECT_EQ(mirror->GetHoldTime(), 3);
    cSyscallPollLocker lock;
    mirror.reset();
}
} // namespace MeteringRepeaterBaseTestDetail
