// The editor's metering repeater with a real storage file.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Gives each test its own directory for the storage file. Opening a second storage manager on the
// same StorePath, after the first has been destroyed, stands for a restart of the editor.
class EditorMeteringRepeaterTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    QString StorePath() const { return mDir.path() + QStringLiteral("/SRAM/Surface SRAM"); }

    QTemporaryDir mDir;
};

// Takes an offset in bytes, not words, and reads in the host's byte order. Copying with memcpy
// avoids any demand on the alignment of the storage.
UWORD WordAt(const cNonVolatileStorageManager &storage, int offset)
{
    UWORD value;
    std::memcpy(&value, storage.GetStartAddress() + offset, sizeof(value));
    return value;
}
} // namespace

TEST_F(EditorMeteringRepeaterTest, BadSentinelsRestoreDefaultsAndWriteTheSentinels)
{
    {
        cNonVolatileStorageManager storage(StorePath(), 64, false, false);
        UBYTE *start = storage.GetStartAddress();
        // The stored block is five words: the beginning sentinel at byte 0, attack at 2, decay at
        // 4, hold at 6 and the end sentinel at 8. Here both sentinels are wrong, so the 7, 8 and 9
        // between them must not be taken as settings.
        const UWORD junk[5] = {0x1234, 7, 8, 9, 0x4321};
        std::memcpy(start, junk, sizeof(junk));
        cEditorMeteringRepeater repeater(RTAControlProtocol::METERING_REPEATER_NAME, storage);
        EXPECT_EQ(WordAt(storage, 0), cEditorMeteringRepeater::BEGINNING_SENTINEL);
        EXPECT_EQ(WordAt(storage, 8), cEditorMeteringRepeater::END_SENTINEL);
        // Attack, decay and hold default to +40 dB and -1.5 dB per update
        // and 25 updates.
        EXPECT_EQ(repeater.GetMeterSetting(0), 10240);
        // Steps are in 1/256 dB, so +40 dB is 40 * 256 = 10240 and -1.5 dB is -384, which reads as
        // 0xFE80 in an unsigned word.
        EXPECT_EQ(repeater.GetMeterSetting(1), 0xFE80);
        EXPECT_EQ(repeater.GetMeterSetting(2), 25);
        // A value that differs from the default, so that the second start can tell a kept setting
        // from a restored one.
        repeater.SetMeterSetting(1, 0x0A0B);
    }
    // A second start finds the settings kept.
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    // The sentinels written by the first start are now found good, so the constructor leaves the
    // settings alone.
    cEditorMeteringRepeater repeater(RTAControlProtocol::METERING_REPEATER_NAME, storage);
    EXPECT_EQ(repeater.GetMeterSetting(1), 0x0A0B);
}

struct sPAFLCase
{
    const char *mName;
    UBYTE mPAFLNumber;
    // Six mix counts followed by the number of mains. The second, fourth and sixth are stereo
    // mixes and take two meters each.
    sPAFLMixCounts mCounts;
    cEditorMeteringRepeater::ePAFLPeakMeterBlock mBlock;
    int mLeft;
};

class PAFLIndexes : public EditorMeteringRepeaterTest, public testing::WithParamInterface<sPAFLCase>
{
};

TEST_P(PAFLIndexes, FollowThePAFLNumberAndMixCounts)
{
    const sPAFLCase &c = GetParam();
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    // The repeater gets the counts through a callback instead of a fixed value, so it can ask
    // again when the mixer configuration changes.
    cEditorMeteringRepeater repeater(RTAControlProtocol::METERING_REPEATER_NAME, storage, [&c] { return c.mCounts; });
    repeater.SetPAFLNumber(c.mPAFLNumber);
    EXPECT_EQ(repeater.GetPAFLPeakMeterBlock(), c.mBlock);
    EXPECT_EQ(repeater.GetLeftPAFLPeakIndex(), c.mLeft);
    // The right index is always the one after the left, held in a byte, so a left index of 255
    // would give a right index of 0.
    EXPECT_EQ(repeater.GetRightPAFLPeakIndex(), (c.mLeft + 1) & 0xFF);
}

// From PAFL 2 on, the left index is the number of mix meters plus twice the PAFL number. Counts
// {2, 2, 0, 0, 0, 0} with 2 mains give 2 + 4 + 2 + 4 = 12. With {200, 30, ...} the sum is 264,
// which wraps to 8 in a byte. PAFL 0 and 1 have fixed places in the first block, whatever the
// counts are.
INSTANTIATE_TEST_SUITE_P(
    Rows, PAFLIndexes,
    testing::Values(
        sPAFLCase{"PaflZero", 0, {{9, 9, 9, 9, 9, 9}, 2}, cEditorMeteringRepeater::PAFL_PEAK_IN_FIRST_BLOCK, 0},
        sPAFLCase{"PaflOneIgnoresConfiguration", 1, {{9, 9, 9, 9, 9, 9}, 2},
                  cEditorMeteringRepeater::PAFL_PEAK_IN_FIRST_BLOCK, 16},
        sPAFLCase{"StereoMixesCountTwice", 2, {{2, 2, 0, 0, 0, 0}, 2}, cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK,
                  12},
        sPAFLCase{"AllCounts", 3, {{1, 1, 1, 1, 1, 1}, 1}, cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK,
                  1 + 2 + 1 + 2 + 1 + 2 + 1 + 6},
        sPAFLCase{"WrapsAtByte", 2, {{200, 30, 0, 0, 0, 0}, 0}, cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK,
                  (200 + 60 + 4) & 0xFF}),
    [](const testing::TestParamInfo<sPAFLCase> &info) { return std::string(info.param.mName); });

TEST_F(EditorMeteringRepeaterTest, WrappedIndexesAreReportedOutsideTheBlock)
{
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    sPAFLMixCounts counts;
    counts.mMixCounts = {250, 0, 0, 0, 0, 0};
    cEditorMeteringRepeater repeater(RTAControlProtocol::METERING_REPEATER_NAME, storage, [&counts] { return counts; });
    repeater.SetPAFLNumber(2); // 254, 255
    // The argument is the number of meters in the block, so 255 is the last index that fits 256.
    EXPECT_TRUE(repeater.ArePAFLPeakIndexesInBlock(256));
    EXPECT_FALSE(repeater.ArePAFLPeakIndexesInBlock(100));
    counts.mMixCounts[0] = 251; // 255, then 0 after the wrap
    // The counts are captured by reference, but the indexes follow a change only after this call
    // makes the repeater work them out again.
    repeater.NewMixerConfiguration();
    EXPECT_EQ(repeater.GetRightPAFLPeakIndex(), 0);
    // Both indexes must fit: the right one, 0, would lie inside the block, but the left one is 255
    // and a block of 255 ends at 254.
    EXPECT_FALSE(repeater.ArePAFLPeakIndexesInBlock(255));
}

// What the surface tells the repeater over a running core: its bank
// switcher manager's PAFL number and selected channel, linked as the
// surface links them.
namespace
{
constexpr const char *METER_PANEL = "Metering Repeater Test Panel";

// Runs the repeater as an object on a live core, with a panel that is both the sender of the
// messages and the listener linked to the repeater's parameters. A test calls Open once, then Tell
// to send and Heard to see what came out.
class RepeaterMessages : public EditorMeteringRepeaterTest
{
protected:
    void SetUp() override
    {
        EditorMeteringRepeaterTest::SetUp();
        mStorage = std::make_unique<cNonVolatileStorageManager>(StorePath(), 64, false, false);
    }
    void TearDown() override
    {
        // The core is still running here, so the objects are taken down under the lock. The
        // repeater goes while its storage still exists, because it was built on a reference to it.
        cSyscallPollLocker lock;
        mRepeater.reset();
        mPanel.reset();
    }
    void Open(cEditorMeteringRepeater::tStereoSource stereo)
    {
        {
            // The lock covers building the objects and requesting their links, and its scope ends
            // before Settle. The tests likewise hold no lock while they call Tell, and take it
            // again to look at the repeater's state.
            cSyscallPollLocker lock;
            mPanel = std::make_unique<cListener>(METER_PANEL, 16);
            mRepeater = std::make_unique<cEditorMeteringRepeater>(
                MeteringRepeaterProtocol::OBJECT_NAME, *mStorage, [] { return sPAFLMixCounts{{2, 2, 0, 0, 0, 0}, 2}; },
                std::move(stereo));
            // What a listener of the selected channel's meters hears, and
            // whether the repeater passes on what it is told.
            for (UWORD parameter : {MeteringRepeaterProtocol::P_SELECTED_GATE_GAIN_REDUCTION,
                                    MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION,
                                    MeteringRepeaterProtocol::P_CHANNEL_SELECTION,
                                    MeteringRepeaterProtocol::P_PAFL_NUMBER})
                RequestParameterLink(MeteringRepeaterProtocol::OBJECT_NAME, parameter, METER_PANEL, parameter, false,
                                     false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool Tell(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mRepeater->GetHandle(), method, payload, mPanel->GetHandle());
    }
    // Returns the payloads that reached the panel for one parameter. Each link in Open uses the
    // same number at both ends, so the parameter is also the method to look for.
    std::vector<std::vector<UBYTE>> Heard(UWORD parameter) const
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &r : mPanel->ReceivedWithMethod(parameter))
            heard.push_back(r.mPayload);
        return heard;
    }

    // Declared first so that it is destroyed last, after the storage and the objects that ran on
    // it.
    cCoreRunner mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cListener> mPanel;
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
};

TEST_F(RepeaterMessages, TheSurfacesPAFLNumberMovesThePeakMetersAndIsNotPassedOn)
{
    Open([](eChannelStripType, UBYTE) { return false; });
    // Started after Open, so that only traces caused by the messages below are counted.
    cTraceCollector traces;
    ASSERT_TRUE(Tell(MeteringRepeaterProtocol::P_PAFL_NUMBER, {2}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mRepeater->GetPAFLNumber(), 2);
        EXPECT_EQ(mRepeater->GetPAFLPeakMeterBlock(), cEditorMeteringRepeater::PAFL_PEAK_IN_MIX_BLOCK);
        EXPECT_EQ(mRepeater->GetLeftPAFLPeakIndex(), 12);
    }
    // Together with the next check this separates handling from ignoring: the number must be a
    // known method, and yet must not go out to the linked panel.
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Method")), 0);
    EXPECT_TRUE(Heard(MeteringRepeaterProtocol::P_PAFL_NUMBER).empty());

    // An empty one is refused and changes nothing.
    ASSERT_TRUE(Tell(MeteringRepeaterProtocol::P_PAFL_NUMBER, {}));
    EXPECT_EQ(traces.Count(QStringLiteral("PAFL number without a value")), 1);
    cSyscallPollLocker lock;
    EXPECT_EQ(mRepeater->GetPAFLNumber(), 2);
}

// A selected channel, the answer the rack would give about its stereo setting, and what the
// repeater should make of both. Where mStereo differs from mRackSaysStereo, the channel type alone
// decides.
struct sSelectionCase
{
    const char *mName;
    eChannelStripType mType;
    UBYTE mNumber;
    bool mRackSaysStereo;
    cEditorMeteringRepeater::eSelection mSelection;
    bool mStereo;
};

class Selections : public RepeaterMessages, public testing::WithParamInterface<sSelectionCase>
{
};

TEST_P(Selections, SetWhatTheSelectedMetersReadAndResetTheGainReductions)
{
    const sSelectionCase &c = GetParam();
    std::vector<std::pair<int, int>> asked;
    // Notes each question the repeater asks about stereo, so the test can also prove that it does
    // not ask for types whose answer is fixed.
    Open([&](eChannelStripType type, UBYTE number) {
        asked.emplace_back(int(type), number);
        return c.mRackSaysStereo;
    });
    // The bank switcher manager's selected channel: type, number, rack channel.
    ASSERT_TRUE(Tell(MeteringRepeaterProtocol::P_CHANNEL_SELECTION, {UBYTE(c.mType), 0x77, c.mNumber}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mRepeater->GetSelection(), c.mSelection);
        EXPECT_EQ(mRepeater->GetSelectedNumber(), c.mNumber);
        EXPECT_EQ(mRepeater->IsSelectionStereo(), c.mStereo);
        EXPECT_EQ(mRepeater->GetSelectedStripType(), c.mType);
        EXPECT_TRUE(mRepeater->IsNewSideChainSelection());
        EXPECT_TRUE(mRepeater->IsNewCompressorSelection());
    }
    // The rack's configurations decide only for inputs and mixes.
    const bool configured = c.mSelection == cEditorMeteringRepeater::SELECTED_INPUT ||
                            c.mSelection == cEditorMeteringRepeater::SELECTED_MIX;
    std::vector<std::pair<int, int>> expected;
    if (configured)
        expected.emplace_back(int(c.mType), c.mNumber);
    // Compares the whole list, so an input or mix must be asked about exactly once, with its own
    // type and number, and the other types not at all.
    EXPECT_EQ(asked, expected);
    // One message with this payload is expected for each of the two gain reductions; a second
    // reset for the same selection would fail too.
    const std::vector<std::vector<UBYTE>> reset = {{0, 0, 1}};
    EXPECT_EQ(Heard(MeteringRepeaterProtocol::P_SELECTED_GATE_GAIN_REDUCTION), reset);
    EXPECT_EQ(Heard(MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION), reset);
    EXPECT_TRUE(Heard(MeteringRepeaterProtocol::P_CHANNEL_SELECTION).empty());
}

// The FX return and the IEM are stereo although the rack says false, while the DCA and the FX send
// are mono although it says true. In these rows the callback must have no influence.
INSTANTIATE_TEST_SUITE_P(
    Rows, Selections,
    testing::Values(
        sSelectionCase{"AStereoInput", INPUT_CHANNEL, 6, true, cEditorMeteringRepeater::SELECTED_INPUT, true},
        sSelectionCase{"AMonoInput", INPUT_CHANNEL, 9, false, cEditorMeteringRepeater::SELECTED_INPUT, false},
        sSelectionCase{"AMonoAux", MONO_AUX_CHANNEL, 3, false, cEditorMeteringRepeater::SELECTED_MIX, false},
        sSelectionCase{"AStereoMain", MAIN_CHANNEL, 0, true, cEditorMeteringRepeater::SELECTED_MIX, true},
        sSelectionCase{"AStereoMatrix", STEREO_MATRIX_CHANNEL, 20, true, cEditorMeteringRepeater::SELECTED_MIX, true},
        sSelectionCase{"AnFXReturnIsStereo", FX_RETURN_CHANNEL, 2, false, cEditorMeteringRepeater::SELECTED_FX_RETURN,
                       true},
        sSelectionCase{"AnIEMSelectsNothingInStereo", STEREO_IEM_CHANNEL, 0, false,
                       cEditorMeteringRepeater::SELECTED_NOTHING, true},
        sSelectionCase{"ADCASelectsNothing", DCA_CHANNEL, 1, true, cEditorMeteringRepeater::SELECTED_NOTHING, false},
        sSelectionCase{"AnFXSendSelectsNothing", MONO_FX_SEND_CHANNEL, 4, true,
                       cEditorMeteringRepeater::SELECTED_NOTHING, false}),
    [](const testing::TestParamInfo<sSelectionCase> &info) { return std::string(info.param.mName); });

TEST_F(RepeaterMessages, AShortSelectionIsRefusedAndAnUnwiredStereoSourceIsTracedOnce)
{
    Open(cEditorMeteringRepeater::tStereoSource());
    cTraceCollector traces;
    // A selection needs three bytes. With two, the repeater must neither change its selection nor
    // send the gain reduction resets.
    ASSERT_TRUE(Tell(MeteringRepeaterProtocol::P_CHANNEL_SELECTION, {INPUT_CHANNEL, 0}));
    EXPECT_EQ(traces.Count(QStringLiteral("channel selection of 2 bytes refused")), 1);
    EXPECT_TRUE(Heard(MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION).empty());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mRepeater->GetSelection(), cEditorMeteringRepeater::SELECTED_NOTHING);
    }
    // Two selections reach the empty stereo source, but the trace is expected once in total, so
    // repeated selections do not fill the log. Both are still accepted, and count as mono.
    for (UBYTE input : {4, 5})
        ASSERT_TRUE(Tell(MeteringRepeaterProtocol::P_CHANNEL_SELECTION, {INPUT_CHANNEL, 0, input}));
    EXPECT_EQ(traces.Count(QStringLiteral("not wired: selection stereo")), 1);
    cSyscallPollLocker lock;
    EXPECT_EQ(mRepeater->GetSelection(), cEditorMeteringRepeater::SELECTED_INPUT);
    EXPECT_FALSE(mRepeater->IsSelectionStereo());
}
} // namespace

// The editor's repeater keeps its ballistics in the surface's storage.
namespace EditorMeteringRepeaterBallistics
{
// Offsets are in bytes, so in the five-word block 2 is the attack step and 6 the hold time.
UWORD StoredWord(const cNonVolatileStorageManager &storage, int offset)
{
    UWORD value;
    std::memcpy(&value, storage.GetStartAddress() + offset, sizeof(value));
    return value;
}

// Good sentinels are not enough: with all three settings at zero the defaults are used and also
// written back, so the next start finds them in the file.
TEST_F(EditorMeteringRepeaterTest, ThreeStoredZerosAreReadAsTheDefaultsAndStored)
{
    {
        cNonVolatileStorageManager storage(StorePath(), 64, false, false);
        // What earlier versions left: good sentinels around three zeros.
        const UWORD old[5] = {cEditorMeteringRepeater::BEGINNING_SENTINEL, 0, 0, 0,
                              cEditorMeteringRepeater::END_SENTINEL};
        // Has to be in place before the repeater is built, since the constructor is what reads the
        // block.
        std::memcpy(storage.GetStartAddress(), old, sizeof(old));
        cEditorMeteringRepeater repeater("Metering Repeater", storage);
        EXPECT_EQ(repeater.GetAttackStep(), 10240);
        EXPECT_EQ(repeater.GetDecayStep(), -384);
        EXPECT_EQ(repeater.GetHoldTime(), 25);
        EXPECT_EQ(StoredWord(storage, 2), 10240);
        EXPECT_EQ(StoredWord(storage, 6), 25);
    }
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    cEditorMeteringRepeater repeater("Metering Repeater", storage);
    EXPECT_EQ(repeater.GetHoldTime(), 25);
}

TEST_F(EditorMeteringRepeaterTest, BallisticsSetByMessageSurviveARestart)
{
    {
        // The core outlives the storage and the repeater because locals are destroyed in reverse
        // order.
        cCoreRunner core;
        cNonVolatileStorageManager storage(StorePath(), 64, false, false);
        std::unique_ptr<cEditorMeteringRepeater> repeater;
        {
            cSyscallPollLocker lock;
            repeater = std::make_unique<cEditorMeteringRepeater>(MeteringRepeaterProtocol::OBJECT_NAME, storage);
        }
        // attack 0x7FFF (no limit), decay -0x0100, hold 3
        ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), M_ALL_SET_CURRENT_STORE,
                                      {0x01, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x03}));
        // Sets the hold time alone, high byte first. The 4 replaces the 3 from the message before,
        // while attack and decay must keep the values that message gave them.
        ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), MeteringProtocol::P_HOLD_TIME, {0x00, 0x04}));
        cSyscallPollLocker lock;
        // The repeater is removed under the lock, and the storage closes at the end of this block,
        // before the same file is opened again below.
        repeater.reset();
    }
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    cEditorMeteringRepeater repeater("Metering Repeater", storage);
    EXPECT_EQ(repeater.GetAttackStep(), 0x7FFF);
    EXPECT_EQ(repeater.GetDecayStep(), -0x0100);
    EXPECT_EQ(repeater.GetHoldTime(), 4);
}
} // namespace EditorMeteringRepeaterBallistics

namespace EditorMeteringRepeaterPAFL
{
constexpr const char *PANEL = "Metering Repeater PAFL Test Panel";

// The PAFL flags follow the meters the surface's PAFL number picks: PAFL 1
// is the monitor DSP meters 16 and 17; PAFL 2 is past the mixes here.
TEST_F(EditorMeteringRepeaterTest, ThePAFLNumberPicksThePeaksThePAFLFlagsFollow)
{
    using namespace MeteringProtocol;
    cCoreRunner core;
    cNonVolatileStorageManager storage(StorePath(), 64, false, false);
    std::unique_ptr<cEditorMeteringRepeater> repeater;
    std::unique_ptr<cListener> panel;
    {
        cSyscallPollLocker lock;
        panel = std::make_unique<cListener>(PANEL, 16);
        // With 60 in the first count and 2 mains, PAFL 2 lands just beyond the mixes, while PAFL 1
        // does not depend on the counts.
        repeater = std::make_unique<cEditorMeteringRepeater>(
            MeteringRepeaterProtocol::OBJECT_NAME, storage, [] { return sPAFLMixCounts{{60, 0, 0, 0, 0, 0}, 2}; });
        for (UWORD parameter : {P_PAFL_LEFT_PRESENT, P_PAFL_RIGHT_PRESENT, P_PAFL_LEFT_PRESENT_AGAIN})
            RequestParameterLink(MeteringRepeaterProtocol::OBJECT_NAME, parameter, PANEL, parameter, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Builds a meter block of big-endian words, each set to 0x8001 (-32767), and then puts the
    // given value at one index. For block(16, -10), bytes 32 and 33 become 0xFF and 0xF6, so only
    // the left PAFL peak has a signal and meter 17 stays at the bottom.
    auto block = [](int index, SWORD value) {
        std::vector<UBYTE> bytes(size_t(BlockLength(3)), 0x80);
        for (size_t i = 1; i < bytes.size(); i += 2)
            bytes[i] = 0x01;
        bytes[size_t(2 * index)] = UBYTE(UWORD(value) >> 8);
        bytes[size_t(2 * index + 1)] = UBYTE(value);
        return bytes;
    };
    // The number goes first, so that the repeater already knows which peaks to follow when the
    // meter blocks arrive.
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), P_PAFL_NUMBER, {1}, panel->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), P_MONITOR_DSP_FX_BLOCK, block(16, -10), panel->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), P_DYNAMICS_BLOCK_2,
                                  std::vector<UBYTE>(size_t(BlockLength(5)), 0x80), panel->GetHandle()));
    EXPECT_EQ(panel->ReceivedWithMethod(P_PAFL_LEFT_PRESENT).size(), 1u);
    EXPECT_EQ(panel->ReceivedWithMethod(P_PAFL_LEFT_PRESENT_AGAIN).size(), 1u) << "the left flag once more";
    EXPECT_TRUE(panel->ReceivedWithMethod(P_PAFL_RIGHT_PRESENT).empty());

    // 60 mono groups + 2 mains + 4 = 66 and 67: outside the 64 mixes.
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), P_PAFL_NUMBER, {2}, panel->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(repeater->GetHandle(), P_DYNAMICS_BLOCK_2,
                                  std::vector<UBYTE>(size_t(BlockLength(5)), 0x80), panel->GetHandle()));
    // Meter 16 last carried a signal, but the flag must not stay up on that old value: an index
    // outside the mixes counts as no signal, and the last message sent is 0.
    EXPECT_EQ(panel->ReceivedWithMethod(P_PAFL_LEFT_PRESENT).back().mPayload, (std::vector<UBYTE>{0}));
    cSyscallPollLocker lock;
    repeater.reset();
    panel.reset();
}
} // namespace EditorMeteringRepeaterPAFL
