// The input-side mixer engine driven through a small derived mixer with a
// recording driver, on a running core, with its records in a non-volatile
// store in a temporary file.
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/Mixer.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Support/CoreHarness.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/MixerDriver.h"
#include "RirizOdu/Core/PanLookupTable.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "Support/MixerConfigurations.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// Named, and holding the tests too, so that its bus names win over those
// of the rack mixer fixture when the test files are compiled together.
namespace MixerTestDetail
{
namespace
{
// One step above the lowest 16-bit value. Off is compared exactly throughout, never as a very low
// level.
constexpr GAIN OFF = -32767;
// The two image control bases lie 0x80 apart, which leaves one number for each of 128 inputs.
constexpr UWORD IMAGE_CONTROL_1_BASE = 0x1000;
constexpr UWORD IMAGE_CONTROL_2_BASE = 0x1080;
constexpr UWORD AUX_PAN_BASE = 0x1100;
constexpr UWORD MATRIX_PAN_BASE = 0x3000;
constexpr UWORD NUMBER_OF_PARAMETERS = 0x4000;

// Lets a test choose the solo-in-place state. Setting mState tells the mixer nothing, so the test
// must have the gains worked out again itself.
class cFakeSoloInPlace : public cDCALevelsAndMutesLink
{
  public:
    eSoloInPlaceState GetSoloInPlaceState() const override { return mState; }
    UBYTE GetSoloInPlacePAFLIndex() const override { return mIndex; }
    eSoloInPlaceState mState = SOLO_IN_PLACE_OFF;
    UBYTE mIndex = 0;
};

// The least a derived mixer does: pairs inputs from an input configuration
// and counts what it is told.
class cTestMixer : public cMixer
{
  public:
    // The one filter is handed to the base for both of its filter arguments.
    cTestMixer(cNonVolatileStorageManager &storage, UBYTE inputs, cMixerDriver *driver,
               const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *sip,
               const cStageBoxSceneSafesOrRecallFilter &filter, cFollowPanSettings *followPan)
        : cMixer("Test Mixer", NUMBER_OF_PARAMETERS, storage, inputs, driver, configuration, sip, filter, filter,
                 followPan)
    {
    }

    using cMixer::GetRecords;
    using cMixer::SyncFollowPans;
    // The using declaration above keeps the base's two-argument form visible, which this override
    // would otherwise hide. This form passes the full number of inputs to it.
    void SyncFollowPans(UWORD fadeTime) override { SyncFollowPans(fadeTime, GetNumberOfInputs()); }

    // Call under the dispatch lock, as MakeStereo does: it rewrites records and crosspoints.
    void SetInputConfiguration(const sInputConfigurationSettings &pairs)
    {
        mPairs = pairs;
        ConfigureInputStereoStatus();
    }

    int mRawGainInforms = 0;
    int mSettingsInforms = 0;
    std::vector<std::pair<UBYTE, bool>> mMutedByDCA;

  protected:
    // Runs in two passes because working out the gains of an input depends on the stereo flags.
    // All flags must be right before the first gain is calculated.
    void ConfigureInputStereoStatus() override
    {
        for (int input = 0; input < GetNumberOfInputs(); ++input)
        {
            // Input 5 belongs to pair 5 / 2 = 2 and, being odd, is its right side.
            GetRecords()[input].mStereo = mPairs.mStereo[input / 2] != 0;
            GetRecords()[input].mStereoLeft = mPairs.mStereo[input / 2] != 0 && input % 2 == 0;
        }
        // Right sides are skipped, since the call for the left side deals with both. The pan gains
        // come first, as the crosspoints are made from them.
        for (int input = 0; input < GetNumberOfInputs(); ++input)
            if (!GetRecords()[input].IsRightSide())
            {
                SetImageControlGains(GetRecords(), UBYTE(input), GetRecords()[input].IsLeftSide());
                SetThisInputsGains(UBYTE(input));
            }
    }
    void MuteChanged(UBYTE) override {}
    // Keeps the order of the notes, so a test can check what was said last.
    void MutedByDCAChanged(UBYTE input, bool muted) override { mMutedByDCA.push_back({input, muted}); }
    void InformObjectsOfNewRawGain(UBYTE, UBYTE) override { ++mRawGainInforms; }
    void InformObjectsOfNewSettings() override { ++mSettingsInforms; }
    UWORD GetImageControl1ParameterBase() const override { return IMAGE_CONTROL_1_BASE; }
    UWORD GetImageControl2ParameterBase() const override { return IMAGE_CONTROL_2_BASE; }
    UWORD GetAuxPanParameterBase() const override { return AUX_PAN_BASE; }
    UWORD GetMatrixPanParameterBase() const override { return MATRIX_PAN_BASE; }
    // Maps an input straight to the filter entry with the same number.
    const sInputSceneSafeRecallFilterBase &GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter,
                                                                      UBYTE input) const override
    {
        return filter.mInputs[input];
    }

  private:
    sInputConfigurationSettings mPairs;
};

// One crosspoint write. Comparing all three fields lets a test compare whole lists, including the
// order of the writes.
struct sWrite
{
    UBYTE mInput, mBus;
    GAIN mGain;
    bool operator==(const sWrite &o) const { return mInput == o.mInput && mBus == o.mBus && mGain == o.mGain; }
};

// Used by googletest to print lists that differ. The casts make the byte-sized numbers appear as
// numbers and not as characters.
std::ostream &operator<<(std::ostream &out, const sWrite &w)
{
    return out << "(" << int(w.mInput) << ", " << int(w.mBus) << ", " << w.mGain << ")";
}

// Stands where the audio hardware would be: it owns the mixer and notes each gain the mixer sends.
// Tests empty the notes with Take, act, and take again to see just what that action wrote.
class cRecordingMixerDriver : public cMixerDriver
{
  public:
    cRecordingMixerDriver(cNonVolatileStorageManager &storage, UBYTE inputs,
                          const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *sip,
                          const cStageBoxSceneSafesOrRecallFilter &filter, cFollowPanSettings *followPan)
    {
        // The mixer receives this driver while the driver is still being built. That works because
        // mWrites, a member, already exists when the constructor body runs.
        mTestMixer = new cTestMixer(storage, inputs, this, configuration, sip, filter, followPan);
        // Three pointers to one object: two for the base class and one that keeps the test type.
        mMixer = mTestMixer;
        mAudioObject = mTestMixer;
    }
    // Takes the lock itself although Stop already holds it, so the lock must allow nesting in one
    // thread. The pointers are cleared because the mixer is gone once the audio object is
    // destroyed.
    ~cRecordingMixerDriver() override
    {
        cSyscallPollLocker lock;
        DestroyAudioObject();
        mMixer = mTestMixer = nullptr;
    }
    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain) override { mWrites.push_back({input, bus, gain}); }

    // Returns the notes and leaves the list empty by swapping, so no write is seen twice.
    std::vector<sWrite> Take()
    {
        std::vector<sWrite> taken;
        taken.swap(mWrites);
        return taken;
    }

    cTestMixer *mTestMixer;
    std::vector<sWrite> mWrites;
};

// Two mono groups, a stereo group, a mono FX send, two mono auxes, a stereo
// aux, LR mains, one PAFL bus, a mono and a stereo matrix:
// buses 0,1 | 2,3 | 4 | 5,6 | 7,8 | 9,10 | 11,12 | 13 | 14,15.
sMixerConfigurationSettings TestConfiguration()
{
    return MakeMixerConfiguration(2, 1, 1, 0, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 1);
}

// Valid only for the bus layout above. With LCR mains, for instance, bus 11 is the centre and not
// PAFL_L, so tests that change the layout use plain numbers or ask the mixer where a block starts.
enum eBus : UBYTE
{
    MONO_GROUP = 0,
    STEREO_GROUP_L = 2,
    STEREO_GROUP_R = 3,
    MONO_FX = 4,
    MONO_AUX = 5,
    STEREO_AUX_L = 7,
    STEREO_AUX_R = 8,
    MAIN_L = 9,
    MAIN_R = 10,
    PAFL_L = 11,
    PAFL_R = 12,
    MONO_MATRIX = 13,
    STEREO_MATRIX_L = 14,
    STEREO_MATRIX_R = 15
};

// Each test calls Start itself, so it can first change the configuration or choose fewer inputs.
// Calling Start again acts as a restart on the same store file.
class cMixerTest : public testing::Test
{
  protected:
    cMixerTest() : mConfiguration(TestConfiguration()) {}
    // The objects must go while the core still runs, so Stop comes before the core is ended.
    ~cMixerTest() override
    {
        Stop();
        mCore.reset();
    }

    // The directory lasts as long as the fixture, so what one Start stored is there for the next.
    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    void Start(UBYTE inputs = 128)
    {
        // The old objects must let go of the store file before a new storage manager opens it.
        Stop();
        cSyscallPollLocker lock;
        // Keeps messages printed during start-up out of the test log.
        testing::internal::CaptureStdout();
        mStorage.reset(
            new cNonVolatileStorageManager(StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE, false, false));
        // The order matters: the settings need the storage, and the driver needs both. It also
        // fixes the order of the regions in the store, with follow pan before the mixer.
        mFollowPan.reset(new cFollowPanSettings(*mStorage, mConfiguration));
        mDriver.reset(new cRecordingMixerDriver(*mStorage, inputs, mConfiguration, &mSIP, mFilter, mFollowPan.get()));
        mMixer = mDriver->mTestMixer;
        testing::internal::GetCapturedStdout();
    }

    // Takes things down in the reverse order of Start, since the driver's mixer uses the settings
    // and the storage. Does nothing harmful when nothing was started, as resetting an empty
    // pointer is allowed.
    void Stop()
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mFollowPan.reset();
        mStorage.reset();
        // The mixer belonged to the driver that has just been deleted.
        mMixer = nullptr;
    }

    // Runs `action` under the dispatch lock, as a rack object would.
    template <typename F> void Locked(F action)
    {
        // Held until the action returns, so the core cannot step a ramp halfway through a group of
        // changes.
        cSyscallPollLocker lock;
        action();
    }

    // Returns a reference to the live record. A test that wants to compare with an earlier state
    // must copy it.
    const cMixer::sInputAttributes &Record(UBYTE input) { return mMixer->GetInputAttributes(input); }

    void MakeStereo(UBYTE pair)
    {
        // Starts from default settings, so a second call with another pair does not keep the first
        // one.
        sInputConfigurationSettings pairs;
        pairs.mStereo[pair] = 1;
        Locked([&] { mMixer->SetInputConfiguration(pairs); });
    }

    QTemporaryDir mDir;
    // The mixer goes on reading this object after Start. A test may change it in place and then
    // ask the mixer to take up the new layout.
    sMixerConfigurationSettings mConfiguration;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cFakeSoloInPlace mSIP;
    // Created with the fixture, before any object that needs a running core.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cFollowPanSettings> mFollowPan;
    std::unique_ptr<cRecordingMixerDriver> mDriver;
    cTestMixer *mMixer = nullptr;
};
} // namespace

TEST_F(cMixerTest, BusTableFollowsTheConfigurationBlocks)
{
    mConfiguration = sMixerConfigurationSettings();
    mConfiguration.mNumberOfMonoGroups = 2;
    mConfiguration.mNumberOfStereoGroups = 1;
    mConfiguration.mNumberOfMonoFXSends = 1;
    mConfiguration.mNumberOfMonoAuxes = 2;
    mConfiguration.mNumberOfStereoAuxes = 1;
    mConfiguration.mMainMixMode = MAIN_MIX_MODE_LR;
    mConfiguration.mNumberOfPAFLs = 1;
    Start(4);
    // The first thirteen buses in order. The FX send has the same type, 3, as the two mono auxes
    // after it, and a bus beyond the layout reads 22.
    const std::vector<int> expected = {0, 0, 1, 2, 3, 3, 3, 4, 5, 12, 13, 20, 21};
    for (UBYTE bus = 0; bus < 64; ++bus)
        EXPECT_EQ(mMixer->GetMixType(bus), bus < expected.size() ? expected[bus] : 22) << int(bus);
    // Four group buses, one FX, two mono aux and two stereo aux buses come before the mains: 4 + 1
    // + 2 + 2 = 9. Two mains later the PAFL pair begins at 11.
    EXPECT_EQ(mMixer->GetStartOfMainBusNumber(), 9);
    EXPECT_EQ(mMixer->GetStartOfPAFLBusNumber(), 11);

    struct sRow
    {
        eMainMixMode mMode;
        std::vector<int> mMains;
    };
    // The last number in each row is the first PAFL bus, so the row also proves how many mains a
    // mode takes: none, four or six. A 22 before it is a main bus that is reserved but carries
    // nothing.
    const sRow rows[] = {{MAIN_MIX_MODE_NONE, {20}},
                         {MAIN_MIX_MODE_LR_MSUM, {12, 13, 16, 22, 20}},
                         {MAIN_MIX_MODE_LR_M, {12, 13, 15, 22, 20}},
                         {MAIN_MIX_MODE_LCR, {12, 13, 14, 22, 20}},
                         {MAIN_MIX_MODE_5P1_SURROUND, {12, 13, 14, 17, 18, 19, 20}},
                         {MAIN_MIX_MODE_LCR_PLUS, {12, 13, 14, 22, 20}}};
    for (const sRow &row : rows)
    {
        // Changes only the mode and rebuilds the table in place, without a restart.
        Locked([&] {
            mConfiguration.mMainMixMode = row.mMode;
            mMixer->SetUpMixAttributes();
        });
        for (size_t i = 0; i < row.mMains.size(); ++i)
            EXPECT_EQ(mMixer->GetMixType(UWORD(9 + i)), row.mMains[i]) << int(row.mMode) << " bus " << 9 + i;
    }
}

TEST_F(cMixerTest, FreshStoreHoldsDefaultRecords)
{
    Start();
    // The last input, and below it the last send, are checked because a default loop that ended
    // too early would miss them.
    const cMixer::sInputAttributes &r = Record(127);
    EXPECT_FALSE(r.mStereo);
    EXPECT_TRUE(r.mAuxOn[63]);
    EXPECT_TRUE(r.mMainOn);
    EXPECT_EQ(r.mMainGain.mGain, OFF);
    // A mono input at the centre feeds left and right at -4 dB each, as levels count 256 to the
    // dB.
    EXPECT_EQ(r.mMainLGain, -1024);
    EXPECT_EQ(r.mMainCGain, OFF);
    // 0x25 is 37, the middle of the positions 0 to 74 (0x4A).
    EXPECT_EQ(r.mImageControl1.mPan, 0x2500);
    EXPECT_EQ(r.mImageControl2.mPan, 0);
    EXPECT_EQ(r.mLCRMode, LCR_MODE_LCR);
    EXPECT_EQ(r.mDivergence, 0x4AFF);
    EXPECT_EQ(r.mNonLFELevel, 0);
    // The fader is off, and so therefore is the total.
    EXPECT_EQ(r.mTotalMainGain, OFF);
}

TEST_F(cMixerTest, SettingsSurviveARestartUnlessASentinelIsDamaged)
{
    Start();
    Locked([&] {
        mMixer->SetMainGain(5, -2560, 0);
        mMixer->SetGroupSwitch(5, MONO_GROUP, true);
    });
    // The second Start finds both sentinels intact and so keeps the records.
    Start();
    EXPECT_EQ(Record(5).mMainGain.mGain, -2560);
    EXPECT_TRUE(Record(5).mGroupOn[MONO_GROUP]);

    // The mixer's begin sentinel follows the follow-pan region: 2 + 384 + 2.
    Stop();
    {
        // The store is closed at this point, so the bytes written here are the ones the next Start
        // reads.
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(388));
        ASSERT_EQ(file.write("\x00\x00", 2), 2);
    }
    // With another main mode the defaults must be worked out anew: at the centre LCR puts
    // everything on the middle bus at 0 dB, where LR would give -1024 on both sides.
    mConfiguration.mMainMixMode = MAIN_MIX_MODE_LCR;
    Start();
    EXPECT_EQ(Record(5).mMainGain.mGain, OFF);
    EXPECT_FALSE(Record(5).mGroupOn[MONO_GROUP]);
    EXPECT_EQ(Record(5).mMainLGain, OFF);
    EXPECT_EQ(Record(5).mMainRGain, OFF);
    EXPECT_EQ(Record(5).mMainCGain, 0);
}

// A rack's store written by one build is read by the next: on the rack's
// aligning store the records lie between the two sentinels with nothing in
// between.
TEST_F(cMixerTest, RecordsLieRightBetweenTheSentinelsOnTheRacksStore)
{
    cSyscallPollLocker lock;
    testing::internal::CaptureStdout();
    {
        // The last argument is true here and false in Start: it selects the aligning form of the
        // store.
        cNonVolatileStorageManager storage(mDir.path() + "/Aligned SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE,
                                           false, true);
        // Runs without follow-pan settings, so the mixer's region is the first in the store and
        // the offset can be worked out from the records alone. Being declared later, the driver is
        // destroyed before its storage.
        cRecordingMixerDriver driver(storage, 4, mConfiguration, &mSIP, mFilter, nullptr);
        // Begin sentinel in the first 8-byte slot, then 4 records, then the end sentinel.
        EXPECT_EQ(storage.GetNextFreeOffset(), 8 + 4 * cMixer::RECORD_SIZE + 2);
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(cMixerTest, OnlyChangedCrosspointsReachTheDriver)
{
    Start();
    // Drops whatever start-up wrote, so the next list shows one action.
    mDriver->Take();
    Locked([&] { mMixer->SetMainGain(0, 0, 0); });
    // A fader at 0 dB plus the centre pan gain of -1024 for each side.
    const std::vector<sWrite> expected = {{0, MAIN_L, -1024}, {0, MAIN_R, -1024}};
    EXPECT_EQ(mDriver->Take(), expected);
    EXPECT_EQ(Record(0).mTotalMainGain, 0);
    // The same level again leaves every sum as it was, so nothing is sent.
    Locked([&] { mMixer->SetMainGain(0, 0, 0); });
    EXPECT_TRUE(mDriver->Take().empty());
    Locked([&] { mMixer->SetMainMute(0, true); });
    // Muting sends off to just the two crosspoints that were live.
    const std::vector<sWrite> muted = {{0, MAIN_L, OFF}, {0, MAIN_R, OFF}};
    EXPECT_EQ(mDriver->Take(), muted);
    EXPECT_EQ(mMixer->GetRawGain(0, MAIN_L), OFF);
}

TEST_F(cMixerTest, StereoInputFeedsMonoBusesAtMinusSixAndStereoBusesSideBySide)
{
    Start();
    MakeStereo(1); // inputs 2 and 3
    Locked([&] {
        // Only the left side is set; the partner takes the level and both group switches from it.
        mMixer->SetMainGain(2, 0, 0);
        mMixer->SetGroupSwitch(2, MONO_GROUP, true);
        mMixer->SetGroupSwitch(2, STEREO_GROUP_L, true);
    });
    // Each side goes into the mono bus 6 dB down, since both add up there.
    EXPECT_EQ(mMixer->GetRawGain(2, MONO_GROUP), -1536);
    EXPECT_EQ(mMixer->GetRawGain(3, MONO_GROUP), -1536);
    EXPECT_EQ(mMixer->GetRawGain(2, STEREO_GROUP_L), 0);
    EXPECT_EQ(mMixer->GetRawGain(2, STEREO_GROUP_R), OFF);
    // Each side of a pair reaches one side of a stereo bus. Its other crosspoint must be off, or
    // the channels would mix.
    EXPECT_EQ(mMixer->GetRawGain(3, STEREO_GROUP_L), OFF);
    EXPECT_EQ(mMixer->GetRawGain(3, STEREO_GROUP_R), 0);
    EXPECT_EQ(mMixer->GetRawGain(2, MAIN_L), 0);
    EXPECT_EQ(mMixer->GetRawGain(3, MAIN_R), 0);
    EXPECT_EQ(mMixer->GetRawGain(3, MAIN_L), OFF);
    // A mono input into a stereo group pans with the main pan law.
    Locked([&] {
        mMixer->SetMainGain(0, 0, 0);
        mMixer->SetGroupSwitch(0, STEREO_GROUP_L, true);
    });
    EXPECT_EQ(mMixer->GetRawGain(0, STEREO_GROUP_L), -1024);
    EXPECT_EQ(mMixer->GetRawGain(0, STEREO_GROUP_R), -1024);
}

TEST_F(cMixerTest, PreFaderSendSurvivesTheFaderButNoMute)
{
    Start();
    // The main fader is still off from the defaults, so any level at all proves that the send is
    // taken before it. The DCA is at 0 dB so that it adds nothing.
    Locked([&] {
        mMixer->SetAuxGain(0, MONO_AUX, -512, 0);
        mMixer->SetAuxPreSwitch(0, MONO_AUX, true);
        mMixer->SetDCAGroupAssign(3, 0, true);
        mMixer->SetDCAGroupGain(3, 0);
    });
    EXPECT_EQ(mMixer->GetRawGain(0, MONO_AUX), -512);

    struct sRow
    {
        const char *mName;
        std::function<void(bool)> mSet;
    };
    const sRow rows[] = {
        {"mute", [&](bool on) { mMixer->SetMainMute(0, on); }},
        {"DCA mute", [&](bool on) { mMixer->SetDCAGroupMute(3, on); }},
        {"solo in place",
         [&](bool on) {
             // The fake announces nothing, so the gains are worked out again by hand. The input is
             // not soloed itself and is cut while another solo is on.
             mSIP.mState = on ? SOLO_IN_PLACE_SOLOING : SOLO_IN_PLACE_OFF;
             mMixer->SetThisInputsGains(0);
         }},
    };
    for (const sRow &row : rows)
    {
        // Each kind of mute is switched on and off again, so one row leaves nothing behind for the
        // next.
        Locked([&] { row.mSet(true); });
        EXPECT_EQ(mMixer->GetRawGain(0, MONO_AUX), OFF) << row.mName;
        Locked([&] { row.mSet(false); });
        EXPECT_EQ(mMixer->GetRawGain(0, MONO_AUX), -512) << row.mName;
    }
    // A post-fader send needs the fader.
    Locked([&] { mMixer->SetAuxPreSwitch(0, MONO_AUX, false); });
    EXPECT_EQ(mMixer->GetRawGain(0, MONO_AUX), OFF);
    Locked([&] { mMixer->SetMainGain(0, -256, 0); });
    // The fader at -256 and the send at -512 add up to -768.
    EXPECT_EQ(mMixer->GetRawGain(0, MONO_AUX), -768);
    EXPECT_EQ(mMixer->mMutedByDCA.back(), std::make_pair(UBYTE(0), false));
}

TEST_F(cMixerTest, TotalMainGainAddsDCAsAndSaturates)
{
    Start();
    Locked([&] {
        mMixer->SetMainGain(0, 2560, 0);
        mMixer->SetDCAGroupAssign(0, 0, true);
        mMixer->SetDCAGroupGain(0, 2560);
    });
    // 2560 from the fader and 2560 from the DCA: levels in dB are added.
    EXPECT_EQ(Record(0).mTotalMainGain, 5120);
    EXPECT_EQ(mMixer->GetRawGain(0, MAIN_L), 5120 - 1024);
    // A fader and 32 DCAs at +10 dB pass 16 bits: the sum saturates.
    Locked([&] {
        // The plain sum would be 33 x 2560 = 84480. In 16 bits that would wrap round, so the total
        // must stop at 32767.
        for (UBYTE dca = 0; dca < 32; ++dca)
        {
            mMixer->SetDCAGroupAssign(dca, 0, true);
            mMixer->SetDCAGroupGain(dca, 2560);
        }
    });
    EXPECT_EQ(Record(0).mTotalMainGain, 32767);
    // The pan gain is added after the total was limited, giving 31743.
    EXPECT_EQ(mMixer->GetRawGain(0, MAIN_L), 32767 - 1024);
    // Off is not just a low number here: 32 x 2560 - 32767 would still be over the limit, yet a
    // single DCA at off turns the whole input off.
    Locked([&] { mMixer->SetDCAGroupGain(7, OFF); });
    EXPECT_EQ(Record(0).mTotalMainGain, OFF);
}

TEST_F(cMixerTest, LCRLawInModeFour)
{
    mConfiguration.mMainMixMode = MAIN_MIX_MODE_LCR;
    Start();
    Locked([&] { mMixer->SetMainGain(0, 0, 0); });
    ASSERT_EQ(Record(0).mLCRMode, LCR_MODE_LCR);
    struct sRow
    {
        // Position in the high byte, fraction in the low one. 0x1280 is 18.5, halfway between left
        // at 0 and centre at 37, so left and centre share the signal at -4 dB each.
        UWORD mPosition;
        GAIN mLeft, mCentre, mRight;
    };
    // The last row's word has index 74, but its L C R index is 75: the
    // main gains keep the centre row's values while the PAFL and group
    // gains still go hard right.
    const sRow rows[] = {{0, 0, OFF, OFF},        {0x2500, OFF, 0, OFF}, {0x4A00, OFF, OFF, 0},
                         {0x1280, -1024, -1024, OFF}, {0x2500, OFF, 0, OFF}, {0x4AC0, OFF, 0, OFF}};
    for (const sRow &row : rows)
    {
        Locked([&] {
            // Sets the pan and its gains in the record; the crosspoints change only with the call
            // after it.
            mMixer->SetImageControl1(mMixer->GetRecords(), 0, row.mPosition, 0);
            mMixer->SetThisInputsGains(0);
        });
        EXPECT_EQ(Record(0).mMainLGain, row.mLeft) << row.mPosition;
        EXPECT_EQ(Record(0).mMainCGain, row.mCentre) << row.mPosition;
        EXPECT_EQ(Record(0).mMainRGain, row.mRight) << row.mPosition;
        EXPECT_EQ(mMixer->GetRawGain(0, 9), row.mLeft) << row.mPosition;
        EXPECT_EQ(mMixer->GetRawGain(0, 10), row.mRight) << row.mPosition;
        // In this mode the centre is the third main bus, after left and right.
        EXPECT_EQ(mMixer->GetRawGain(0, 11), row.mCentre) << row.mPosition;
        // Start values that are neither off nor full level, so it shows if the lookup leaves them
        // alone.
        GAIN left = 1, right = 1;
        // Takes just the high byte, so 0x4AC0 looks up 74, which is hard right.
        cPanLookup::GetPanGains(left, right, UBYTE(row.mPosition >> 8));
        EXPECT_EQ(Record(0).mPAFLPanGainL, left) << row.mPosition;
        EXPECT_EQ(Record(0).mPAFLPanGainR, right) << row.mPosition;
        EXPECT_EQ(Record(0).mGroupPanGainL, left) << row.mPosition;
        EXPECT_EQ(Record(0).mGroupPanGainR, right) << row.mPosition;
    }
}

TEST_F(cMixerTest, AnUnknownMainModeLeavesThePanGainsAndSaysSo)
{
    // A mode number that has no pan law.
    mConfiguration.mMainMixMode = eMainMixMode(9);
    Start();
    // A copy of the whole record, to show which fields stay.
    const cMixer::sInputAttributes before = Record(0);
    testing::internal::CaptureStdout();
    Locked([&] { mMixer->SetImageControl1(mMixer->GetRecords(), 0, 0, 0); });
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind from position 0 finds a match only at the very start, so this tests how the output
    // begins.
    EXPECT_EQ(out.rfind("ERROR: Unknown Main Mix Mode\t", 0), 0u) << out;
    // The position itself is still taken; only the gains keep their earlier values.
    EXPECT_EQ(Record(0).mImageControl1.mPan, 0);
    EXPECT_EQ(Record(0).mMainLGain, before.mMainLGain);
    EXPECT_EQ(Record(0).mMainRGain, before.mMainRGain);
    EXPECT_EQ(Record(0).mPAFLPanGainL, before.mPAFLPanGainL);
    EXPECT_EQ(Record(0).mGroupPanGainR, before.mGroupPanGainR);
}

TEST_F(cMixerTest, SurroundMonoCentreWithoutLCR)
{
    mConfiguration.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
    Start();
    Locked([&] {
        mMixer->SetMainGain(0, 0, 0);
        // Keeps the signal out of the centre, so it is shared by left and right at -1024 each.
        mMixer->SetLCRMode(mMixer->GetRecords(), 0, LCR_MODE_LR_ONLY);
        mMixer->SetThisInputsGains(0);
    });
    EXPECT_EQ(Record(0).mMainLGain, -1024);
    EXPECT_EQ(Record(0).mMainRGain, -1024);
    EXPECT_EQ(Record(0).mMainCGain, OFF);
    EXPECT_EQ(Record(0).mMainLsGain, OFF);
    EXPECT_EQ(Record(0).mMainRsGain, OFF);
    // Fully to the rear: the surrounds take over.
    Locked([&] {
        // The second image control runs from front at 0 to rear at 0x4A00.
        mMixer->SetImageControl2(mMixer->GetRecords(), 0, 0x4A00, 0);
        mMixer->SetThisInputsGains(0);
    });
    EXPECT_EQ(Record(0).mMainLGain, OFF);
    EXPECT_EQ(Record(0).mMainLsGain, -1024);
    // The six mains are left, right, centre, LFE, left surround and right surround, so the left
    // surround is bus 9 + 4.
    EXPECT_EQ(mMixer->GetRawGain(0, 9 + 4), -1024);
}

TEST_F(cMixerTest, SendLevelWithAFadeOnlyStartsTheRamp)
{
    Start();
    // Taken before the fader, as a post-fader send would stay off with the fader down and write
    // nothing.
    Locked([&] { mMixer->SetAuxPreSwitch(0, MONO_AUX, true); });
    mDriver->Take();
    // A fade time of 0 sets the level and writes the crosspoint at once.
    Locked([&] { mMixer->SetAuxGain(0, MONO_AUX, 0, 0); });
    EXPECT_EQ(mDriver->Take(), std::vector<sWrite>({{0, MONO_AUX, 0}}));
    EXPECT_FALSE(mMixer->AreRampsActive());
    Locked([&] { mMixer->SetAuxGain(0, MONO_AUX, -2560, 50); });
    // With a fade the call itself writes nothing: the level moves later, on the ticks, while the
    // target is already in place.
    EXPECT_TRUE(mDriver->Take().empty());
    EXPECT_TRUE(mMixer->AreRampsActive());
    EXPECT_EQ(Record(0).mAuxGain[MONO_AUX].mTarget, -2560);
}

TEST_F(cMixerTest, RampsStepOnEveryFourthTickAndCrosspointsFollow)
{
    Start(4);
    MakeStereo(1);
    Locked([&] {
        // Sets the starting point without a fade, so the step can be worked out exactly.
        mMixer->SetMainGain(2, 0, 0);
        mMixer->SetMainGain(2, -2560, 50); // a step of (-2560 / 50) x 4 = -204
    });
    mDriver->Take();
    // Three ticks must pass without a write; the fourth makes the first step.
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mDriver->Take().empty());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Record(2).mMainGain.mGain, -204);
    EXPECT_EQ(Record(3).mMainGain.mGain, -204);
    // Both sides move in the same step, each on its own main bus and without a pan loss.
    const std::vector<sWrite> step = {{2, MAIN_L, -204}, {3, MAIN_R, -204}};
    EXPECT_EQ(mDriver->Take(), step);

    // 2560 / 204 is 12.5: the thirteenth step lands on the target, not past it.
    for (int tick = 0; tick < 48; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Record(2).mMainGain.mGain, -2560);
    EXPECT_EQ(mMixer->GetRawGain(3, MAIN_R), -2560);
    // Arriving does not end the ramp at once; it takes one more step to see that nothing is left
    // to move.
    EXPECT_TRUE(mMixer->AreRampsActive());
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(mMixer->AreRampsActive());

    // A pan fade moves the pan gains with it; while the editor stands in for
    // a connected rack nothing steps.
    Locked([&] {
        // A fade this short needs a single step, so four ticks are enough to tell standing still
        // from moving.
        mMixer->SetImageControl1(mMixer->GetRecords(), 0, 0, 4);
        mFollowPan->SetSuppressEditorLocalDependencies(true);
    });
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Record(0).mImageControl1.mPan, 0x2500);
    Locked([&] { mFollowPan->SetSuppressEditorLocalDependencies(false); });
    // After the pause the fade goes on from where it stood and is not lost: 0x2500 is 9472, and
    // 9472 / 4 x 4 reaches 0 in one step.
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Record(0).mImageControl1.mPan, 0x2500 - (0x2500 / 4) * 4);
    GAIN left = 1, right = 1;
    cPanLookup::GetPanGains(left, right, 0);
    EXPECT_EQ(Record(0).mMainLGain, left);
    EXPECT_EQ(Record(0).mMainRGain, right);
}

TEST_F(cMixerTest, AFadeOfTheRightSideAloneReachesItsTarget)
{
    Start(4);
    MakeStereo(1); // inputs 2 (left) and 3 (right)
    const struct
    {
        const char *mName;
        // Every start function sets input 3 alone, so there is no fade on the left side to carry
        // the right side along.
        std::function<void(cTestMixer &)> mStart;
        std::function<int(const cMixer::sInputAttributes &)> mCurrent;
        int mTarget;
    } cases[] = {
        {"main fader", [](cTestMixer &m) { m.SetMainGain(3, -2560, 20); },
         [](const cMixer::sInputAttributes &r) { return r.mMainGain.mGain; }, -2560},
        {"aux level", [](cTestMixer &m) { m.SetAuxGain(3, MONO_AUX, -2560, 20); },
         [](const cMixer::sInputAttributes &r) { return r.mAuxGain[MONO_AUX].mGain; }, -2560},
        {"matrix level", [](cTestMixer &m) { m.SetMatrixGain(3, MONO_MATRIX, -2560, 20); },
         [](const cMixer::sInputAttributes &r) { return r.mMatrixGain[MONO_MATRIX].mGain; }, -2560},
        {"aux pan", [](cTestMixer &m) { m.SetAuxPan(m.GetRecords(), 3, STEREO_AUX_L, 0x1000, 20); },
         [](const cMixer::sInputAttributes &r) { return r.mAuxPan[STEREO_AUX_L].mPan; }, 0x1000},
    };
    for (const auto &c : cases)
    {
        // A copy, to prove at the end that the left side has not moved.
        const cMixer::sInputAttributes left = Record(2);
        Locked([&] { c.mStart(*mMixer); });
        ASSERT_TRUE(mMixer->AreRampsActive()) << c.mName;
        int ticks = 0;
        // Stops after 200 ticks if the value passes its target or never moves.
        while (c.mCurrent(Record(3)) != c.mTarget && ticks < 200)
        {
            ASSERT_TRUE(cCoreRunner::Tick());
            ++ticks;
        }
        EXPECT_EQ(c.mCurrent(Record(3)), c.mTarget) << c.mName;
        // The aux pan goes from 0x2500 to 0x1000, a way of 5376. In whole numbers a step is 5376 /
        // 20 x 4 = 1072, so five steps cover 5360 and a sixth, at tick 24, does the rest.
        EXPECT_LE(ticks, 24) << c.mName << ": steps every fourth tick over the fade";
        EXPECT_EQ(c.mCurrent(Record(2)), c.mCurrent(left)) << c.mName << ": the left side stays";
        // One more step, for the ramp to notice that it has arrived.
        for (int tick = 0; tick < 4; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_FALSE(mMixer->AreRampsActive()) << c.mName;
    }
}

TEST_F(cMixerTest, ARightSideTakesOverItsFadeWhereItsLeftSideLeftIt)
{
    Start(4);
    MakeStereo(1);
    Locked([&] {
        mMixer->SetMainGain(2, 0, 0);
        // Ten steps of (-10240 / 40) x 4 = -1024 for the left side.
        mMixer->SetMainGain(2, -10240, 40); // both sides, to -40 dB
        mMixer->SetMainGain(3, -2560, 10);  // then the right side alone, to -10 dB
    });
    // The left side's steps carry the right side past its own target; from
    // there the right side turns back to it instead of running away.
    int ticks = 0;
    // Waits for both sides, because the right one has its way back still to go when the left
    // arrives.
    while ((Record(2).mMainGain.IsRamping() || Record(3).mMainGain.IsRamping()) && ticks < 400)
    {
        ASSERT_TRUE(cCoreRunner::Tick());
        ++ticks;
        // Checked on every tick: a level that ran away and came back would not show in the final
        // values.
        ASSERT_GE(Record(3).mMainGain.mGain, -10240) << ticks;
        ASSERT_LE(Record(3).mMainGain.mGain, 0) << ticks;
    }
    EXPECT_EQ(Record(2).mMainGain.mGain, -10240);
    EXPECT_EQ(Record(3).mMainGain.mGain, -2560);
    EXPECT_EQ(Record(3).mTotalMainGain, -2560) << "its crosspoints follow its own fader";
}

TEST_F(cMixerTest, StereoSendPansIntoTheRightBus)
{
    Start();
    Locked([&] {
        mMixer->SetMainGain(0, 0, 0);
        mMixer->SetAuxGain(0, STEREO_AUX_L, 0, 0);
        // Position 0 is hard left: all of the signal on the left bus and off on the right.
        mMixer->SetAuxPan(mMixer->GetRecords(), 0, STEREO_AUX_L, 0, 0);
    });
    EXPECT_EQ(mMixer->GetRawGain(0, STEREO_AUX_L), 0);
    EXPECT_EQ(mMixer->GetRawGain(0, STEREO_AUX_R), OFF);
    Locked([&] { mMixer->SetAuxPan(mMixer->GetRecords(), 0, STEREO_AUX_L, 0x2500, 0); });
    EXPECT_EQ(mMixer->GetRawGain(0, STEREO_AUX_L), -1024);
    EXPECT_EQ(mMixer->GetRawGain(0, STEREO_AUX_R), -1024);
    // The right gain of a pan on the last bus has nowhere to go.
    MakeStereo(2);
    // Bus 63 is the last one, so its right partner would be 64, past the end of the arrays. The
    // pan words of bus 0 must keep their centre value after the call.
    Locked([&] { mMixer->SetAuxPanGains(mMixer->GetRecords(), 4, 63, true, true); });
    EXPECT_EQ(Record(4).mAuxPan[0].mPan, 0x2500);
    EXPECT_EQ(Record(4).mAuxPan[0].mTarget, 0x2500);
    testing::internal::CaptureStdout();
    // A stereo pan is set through the left bus of the pair. Bus 15 is the right one, and the call
    // says so in its output.
    Locked([&] { mMixer->SetMatrixPan(mMixer->GetRecords(), 0, STEREO_MATRIX_R, 0x2500, 0); });
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Warning - this fn requires the mix number to be even"),
              std::string::npos);
}

TEST_F(cMixerTest, FollowPanSendsTrackTheMainPan)
{
    Start();
    // Follow the stereo aux inverted and the stereo matrix straight; an entry
    // for an aux that does not exist is kept but pans nothing.
    const std::vector<UBYTE> list = {5, 0, 1, 1, 11, 0, 1, 0, 5, 9, 1, 0};
    Locked([&] {
        mMixer->SetMainGain(0, 0, 0);
        mMixer->SetImageControl1(mMixer->GetRecords(), 0, 0x1000, 0);
    });
    // Sent as a message, the way a client changes the settings, and outside the lock. The mixer
    // must react as a listener, with no call from the test.
    ASSERT_TRUE(cCoreRunner::Post(mFollowPan->GetHandle(), cFollowPanSettings::PARAM_SETTINGS, list));
    Locked([&] {
        EXPECT_EQ(mFollowPan->GetFollowPanSettings().size(), 3u);
        // The inverted pan is the distance from the other end: 0x4A00 - 0x1000 = 0x3A00.
        EXPECT_EQ(Record(0).mAuxPan[STEREO_AUX_L].mPan, 0x4A00 - 0x1000);
        EXPECT_EQ(Record(0).mMatrixPan[STEREO_MATRIX_L].mPan, 0x1000);
        // Input 1 is at the centre, which mirrors onto itself: 0x4A00 - 0x2500 = 0x2500.
        EXPECT_EQ(Record(1).mAuxPan[STEREO_AUX_L].mPan, 0x2500);
        EXPECT_TRUE(mMixer->IsMixNumberFollowPanOn(STEREO_AUX_L));
        EXPECT_FALSE(mMixer->IsMixNumberFollowPanOn(MONO_AUX));
        GAIN left = 0, right = 0;
        cPanLookup::GetPanGains(left, right, 0x3A);
        EXPECT_EQ(Record(0).mAuxPanGainL[STEREO_AUX_L], left);
        EXPECT_EQ(Record(0).mAuxPanGainR[STEREO_AUX_R], right);
    });

    // While the editor stands in for a connected rack, follow pan rests.
    Locked([&] {
        mFollowPan->SetSuppressEditorLocalDependencies(true);
        // The main pan moves, but the matrix keeps the 0x1000 from before even when the sync is
        // asked for directly.
        mMixer->SetImageControl1(mMixer->GetRecords(), 0, 0x2500, 0);
        mMixer->SyncFollowPans(0);
        EXPECT_EQ(Record(0).mMatrixPan[STEREO_MATRIX_L].mPan, 0x1000);
    });
}

// A main pan held past full right mirrors to a word past the pan law, whose
// gains stay as they were, as a straight entry keeps such a pan; and the
// first entry for a bus gives its follow flag whatever its strip type.
TEST_F(cMixerTest, AnInvertedFollowPanMirrorsAPanPastFullRightUnclamped)
{
    Start();
    const std::vector<UBYTE> list = {5, 0, 1, 1, 11, 0, 1, 0};
    Locked([&] { mMixer->SetImageControl1(mMixer->GetRecords(), 0, 0x1000, 0); });
    ASSERT_TRUE(cCoreRunner::Post(mFollowPan->GetHandle(), cFollowPanSettings::PARAM_SETTINGS, list));
    Locked([&] {
        // Gains for a pan inside the law, kept as values for the comparison after the move.
        const GAIN left = Record(0).mAuxPanGainL[STEREO_AUX_L];
        const GAIN right = Record(0).mAuxPanGainR[STEREO_AUX_R];
        mMixer->SetImageControl1(mMixer->GetRecords(), 0, 0x5000, 0);
        mMixer->SyncFollowPans(0);
        EXPECT_EQ(Record(0).mMatrixPan[STEREO_MATRIX_L].mPan, 0x5000);
        // The subtraction wraps in 16 bits: 0x4A00 - 0x5000 gives 0xFA00, whose position 250 lies
        // far beyond 74. Clamping it to 0 would pan hard left instead.
        EXPECT_EQ(Record(0).mAuxPan[STEREO_AUX_L].mPan, UWORD(0x4A00 - 0x5000));
        EXPECT_EQ(Record(0).mAuxPanGainL[STEREO_AUX_L], left) << "not panned hard left";
        EXPECT_EQ(Record(0).mAuxPanGainR[STEREO_AUX_R], right);
    });

    // A mono aux entry first for its bus: its follow flag is the bus's.
    ASSERT_TRUE(cCoreRunner::Post(mFollowPan->GetHandle(), cFollowPanSettings::PARAM_SETTINGS, {4, 0, 1, 0}));
    // Posting a new list replaces the old one, so one entry is left.
    Locked([&] {
        ASSERT_EQ(mFollowPan->GetFollowPanSettings().size(), 1u);
        EXPECT_TRUE(mMixer->IsMixNumberFollowPanOn(MONO_AUX));
    });
}

TEST_F(cMixerTest, NewConfigurationKeepsOnlySoloSafeAndClearsEveryCrosspoint)
{
    Start(4);
    Locked([&] {
        mMixer->SetMainGain(1, 0, 0);
        // Set directly in the record, as this is the single setting that must outlive the change.
        mMixer->GetRecords()[1].mSIPSafe = true;
        mMixer->SetGroupSwitch(1, MONO_GROUP, true);
    });
    mDriver->Take();
    // Changed in place; the mixer sees it when the driver passes on the new configuration.
    mConfiguration.mNumberOfStereoGroups = 0;
    Locked([&] { mDriver->NewMixerConfiguration(); });
    const std::vector<sWrite> writes = mDriver->Take();
    // Four inputs of 64 buses are all switched off first, one input after the other, whether they
    // were live or not. At least that many, because new gains may be written afterwards.
    ASSERT_GE(writes.size(), 4u * 64u);
    for (size_t i = 0; i < 4u * 64u; ++i)
    {
        EXPECT_EQ(writes[i].mGain, OFF) << i;
        EXPECT_EQ(writes[i].mBus, i % 64) << i;
    }
    EXPECT_TRUE(Record(1).mSIPSafe);
    EXPECT_FALSE(Record(1).mGroupOn[MONO_GROUP]);
    EXPECT_EQ(Record(1).mMainGain.mGain, OFF);
    // Without the stereo group every later bus moves down by two, so bus 2 is now the FX send,
    // which has the mono aux type.
    EXPECT_EQ(mMixer->GetMixType(2), MIX_TYPE_MONO_AUX);
    EXPECT_EQ(mMixer->mSettingsInforms, 1);
}

TEST_F(cMixerTest, RefreshResendsEveryLiveCrosspoint)
{
    Start(8);
    Locked([&] {
        mMixer->SetMainGain(3, 0, 0);
        mMixer->SetGroupSwitch(3, MONO_GROUP, true);
    });
    mDriver->Take();
    Locked([&] { mMixer->RefreshMixer(); });
    // Of the 8 x 64 crosspoints only the three that are not off are sent again. The mono group
    // takes no pan loss, so it stands at 0.
    const std::vector<sWrite> expected = {{3, MONO_GROUP, 0}, {3, MAIN_L, -1024}, {3, MAIN_R, -1024}};
    EXPECT_EQ(mDriver->Take(), expected);
}

TEST_F(cMixerTest, DeletedMixerIsNoLongerAFollowPanListener)
{
    Start(2);
    {
        // Deletes only the driver with its mixer; the settings object lives on.
        cSyscallPollLocker lock;
        mDriver.reset();
        mMixer = nullptr;
    }
    // Changing the list makes the settings call their listeners. A mixer still registered there
    // would be called after its end.
    ASSERT_TRUE(cCoreRunner::Post(mFollowPan->GetHandle(), cFollowPanSettings::PARAM_SETTINGS, {5, 0, 1, 0}));
    Locked([&] { EXPECT_EQ(mFollowPan->GetFollowPanSettings().size(), 1u); });
}

// Each row starts from a fresh store with the fader at -256, changes something, and names one bus
// and the level expected there. That 1 dB makes it visible in the sum whether the fader took part.
TEST_F(cMixerTest, EveryBusKindTakesItsOwnSettings)
{
    struct sRow
    {
        const char *mName;
        eMainMixMode mMode;
        std::function<void(cTestMixer &)> mSet;
        UBYTE mBus; // counted from the first main bus when at or above 100
        GAIN mGain;
    };
    // Marks a bus as counted from the mains, as their start is known only when the mixer runs:
    // main(2) is 102 and becomes 9 + 2 = 11.
    auto main = [](int offset) { return UBYTE(100 + offset); };
    // Levels are written as sums of their parts. In "LCR+ divergence share" that is the fader at
    // -256, the pan at -1024 and the divergence share at -1024.
    const sRow rows[] = {
        {"matrix send post fader", MAIN_MIX_MODE_LR, [](cTestMixer &m) { m.SetMatrixGain(0, MONO_MATRIX, -300, 0); },
         MONO_MATRIX, -300 - 256},
        {"matrix send pre fader", MAIN_MIX_MODE_LR,
         [](cTestMixer &m) {
             // With the fader set to off afterwards, -300 can only mean that the send ignores it.
             m.SetMatrixGain(0, MONO_MATRIX, -300, 0);
             m.SetMatrixPreSwitch(0, MONO_MATRIX, true);
             m.SetMainGain(0, OFF, 0);
         },
         MONO_MATRIX, -300},
        {"matrix send switched off", MAIN_MIX_MODE_LR,
         [](cTestMixer &m) {
             m.SetMatrixGain(0, MONO_MATRIX, -300, 0);
             m.SetMatrixOnSwitch(0, MONO_MATRIX, false);
         },
         MONO_MATRIX, OFF},
        {"stereo matrix right side", MAIN_MIX_MODE_LR,
         [](cTestMixer &m) { m.SetMatrixGain(0, STEREO_MATRIX_L, 0, 0); }, STEREO_MATRIX_R, -256 - 1024},
        {"FX send", MAIN_MIX_MODE_LR, [](cTestMixer &m) { m.SetAuxGain(0, MONO_FX, 256, 0); }, MONO_FX, 0},
        {"main routing off", MAIN_MIX_MODE_LR, [](cTestMixer &m) { m.SetMainOnSwitch(0, false); }, main(0), OFF},
        {"LR+M mono main", MAIN_MIX_MODE_LR_M, [](cTestMixer &) {}, main(2), -256},
        {"LR+M mono main switched off", MAIN_MIX_MODE_LR_M, [](cTestMixer &m) { m.SetMainMonoOnSwitch(0, false); },
         main(2), OFF},
        {"LR+Msum mono sum", MAIN_MIX_MODE_LR_MSUM, [](cTestMixer &) {}, main(2), -256},
        {"fourth bus of LR+Msum carries nothing", MAIN_MIX_MODE_LR_MSUM, [](cTestMixer &) {}, main(3), OFF},
        {"LFE off by default", MAIN_MIX_MODE_5P1_SURROUND, [](cTestMixer &) {}, main(3), OFF},
        {"LFE send", MAIN_MIX_MODE_5P1_SURROUND, [](cTestMixer &m) { m.SetMainLFESend(0, -512); }, main(3),
         -256 - 512},
        {"non-LFE level", MAIN_MIX_MODE_5P1_SURROUND,
         [](cTestMixer &m) {
             // Keeps the centre out of it, so left carries the usual -1024 and the non-LFE level
             // is added on top.
             m.SetLCRMode(m.GetRecords(), 0, LCR_MODE_LR_ONLY);
             m.SetMainNonLFELevel(0, -100);
         },
         main(0), -256 - 1024 - 100},
        {"LCR+ centre", MAIN_MIX_MODE_LCR_PLUS,
         [](cTestMixer &m) { m.SetImageControl1(m.GetRecords(), 0, 0x2500, 0); }, main(2), -256},
        {"LCR+ divergence share", MAIN_MIX_MODE_LCR_PLUS,
         [](cTestMixer &m) {
             m.SetLCRMode(m.GetRecords(), 0, LCR_MODE_LR_PLUS_DIVERGENCE);
             m.SetMainDivergence(m.GetRecords(), 0, 0x2500, false);
         },
         main(0), -256 - 1024 - 1024},
        {"PFL at 0 dB whatever the fader", MAIN_MIX_MODE_LR,
         [](cTestMixer &m) {
             // The listen switch is set directly in the record, and the mute shows that PFL is
             // heard all the same.
             m.GetRecords()[0].mPAFLOn[0] = true;
             m.SetMainMute(0, true);
         },
         PAFL_R, 0},
        {"no PAFL without a listen switch", MAIN_MIX_MODE_LR, [](cTestMixer &) {}, PAFL_L, OFF},
    };
    for (const sRow &row : rows)
    {
        mConfiguration.mMainMixMode = row.mMode;
        // The store must be closed before its file is removed. Without the removal the settings of
        // one row would be loaded again for the next.
        Stop();
        ASSERT_TRUE(!QFile::exists(StorePath()) || QFile::remove(StorePath()));
        Start(2);
        UBYTE bus = row.mBus;
        Locked([&] {
            mMixer->SetMainGain(0, -256, 0);
            row.mSet(*mMixer);
            // Some rows change records or pans without touching the crosspoints, so they are all
            // worked out once more here.
            mMixer->SetThisInputsGains(0);
            // Done after Start, because the main mode of the row decides where the PAFL buses
            // begin: at 11 with LR, but at 15 with 5.1.
            if (bus >= 100)
                bus = UBYTE(mMixer->GetStartOfMainBusNumber() + bus - 100);
            else if (bus == PAFL_L || bus == PAFL_R)
                bus = UBYTE(mMixer->GetStartOfPAFLBusNumber() + bus - PAFL_L);
        });
        // The level kept for the crosspoint and a fresh calculation from the total main gain must
        // agree, so an outdated crosspoint shows up too.
        EXPECT_EQ(mMixer->GetRawGain(0, bus), row.mGain) << row.mName;
        EXPECT_EQ(mMixer->CalculateGain(0, bus, Record(0).mTotalMainGain), row.mGain) << row.mName;
    }
}

} // namespace MixerTestDetail
