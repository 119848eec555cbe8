// The rack's analyser control on a running core and a real store: which
// signal each analyser measures and how it is patched, the PAFL override
// from "DCA Levels and Mutes", linked smoothing, the status in both forms,
// scene recall filters and editor suppression, the processing of raw
// frames, the refusal of short messages and what survives a restart.
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QMutex>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RTAControlNetObjectTestDetail
{
namespace P = RTAControlProtocol;
using tBytes = std::vector<UBYTE>;

constexpr UWORD SOURCE = 0x2222; // a sender that is not the listener

struct sPatch
{
    UBYTE mFirst;
    sAudioSource mLeft;
    sAudioSource mRight;
};

// The status of a fresh store.
tBytes DefaultStatus()
{
    return {0,    0,    0xFF,                                     // version, not linked, no master
            0,    0,    8,    0, 1, 0,                             // RTA 1 follows, PAFL 0
            0,    1,    8,    0, 1, 1,                             // RTA 2 locked to main 0, PAFL 1
            0,    0x20, 0x80, 0x04, 0x80, 0x08, 0xAF, 0,           // smoothing defaults
            0,    0x20, 0x80, 0x04, 0x80, 0x08, 0xAF, 0};
}

tBytes Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// Raw frames of both analysers with every band (and the source) at `word`.
void Frames(sRTAMeterDataRaw (&raw)[2], UWORD word0, UWORD word1)
{
    for (int v = 0; v < sRTAMeterDataRaw::NUMBER_OF_VALUES; ++v)
    {
        raw[0].mValues[v] = UWORDToGain(word0);
        raw[1].mValues[v] = UWORDToGain(word1);
    }
}

bool SameSource(const sAudioSource &a, eAudioSourceType kind, UWORD number)
{
    return a.mSourceType == kind && a.mSourceNumber == number;
}

class RackRTAControl : public testing::Test
{
protected:
    RackRTAControl()
    {
        mMixers = sMixerConfigurationSettings::Default();
        Open();
    }
    ~RackRTAControl() override { Close(); }

    void Open()
    {
        cSyscallPollLocker lock;
        // The PAFL activity comes from the mixers' object, made first.
        mDCA = std::make_unique<cProbe>(DCALevelsAndMutesProtocol::OBJECT_NAME, 0x300);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x1000, false, true);
        mControl = MakeNetObject<cRTAControlNetObject>(
            P::RACK_RTA_CONTROL_NAME,
            [this](UBYTE first, const sAudioSource &left, const sAudioSource &right) {
                QMutexLocker patches(&mPatchMutex);
                mPatches.push_back({first, left, right});
            },
            *mStorage, [this] { return mMixers; }, [this] { return mInputs; });
        mListener = std::make_unique<cListener>("RTA Control Test Listener", 1);
    }
    void Close()
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mControl.reset();
        mStorage.reset();
        mDCA.reset();
    }

    void Listen(UWORD parameter, bool sync = false)
    {
        const UWORD handle = mListener->GetHandle();
        const UBYTE high = UBYTE(parameter >> 8);
        const UBYTE low = UBYTE(parameter);
        const tBytes entry = {0, 0, UBYTE(handle >> 8), UBYTE(handle), high, low, high, low, 0, UBYTE(sync ? 1 : 0)};
        ASSERT_TRUE(cCoreRunner::Post(mControl->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, entry));
    }
    bool Send(UWORD method, const tBytes &payload, UWORD source = SOURCE)
    {
        return cCoreRunner::Post(mControl->GetHandle(), method, payload, source);
    }
    std::vector<tBytes> Heard(UWORD method)
    {
        std::vector<tBytes> payloads;
        for (const sReceived &record : mListener->ReceivedWithMethod(method))
            payloads.push_back(record.mPayload);
        return payloads;
    }
    tBytes Reply(UWORD method, const tBytes &payload, UWORD reply = M_REPLY_OK)
    {
        mListener->Clear();
        EXPECT_TRUE(Send(method, payload, mListener->GetHandle()));
        const std::vector<sReceived> replies = mListener->ReceivedWithMethod(reply);
        mListener->Clear();
        return replies.size() == 1 ? replies.front().mPayload : tBytes{0xEE};
    }
    tBytes Status() { return Reply(M_ALL_GET_CURRENT_STORE, {}); }
    // Tells the control that PAFL bus `pafl` is or is not listened to.
    void SetPAFL(int pafl, bool active)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage change;
            change.mConnectionId = LOCAL_CONNECTION_ID;
            change.mSource = mDCA->GetHandle();
            change.mDestination = INVALID_HANDLE;
            change.mMethod = DCALevelsAndMutesProtocol::PAFLActive(pafl);
            change.SetLength(1);
            change.SetDataBufferUBYTE(active ? 1 : 0, 0);
            mDCA->InformOtherObjects(change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    std::vector<sPatch> TakePatches()
    {
        QMutexLocker patches(&mPatchMutex);
        std::vector<sPatch> taken;
        taken.swap(mPatches);
        return taken;
    }
    sChannelStripKey Active(UBYTE rta)
    {
        cSyscallPollLocker lock;
        return mControl->GetActiveChannel(rta);
    }
    // Selects `selection` for the first analyser (after another input, so it is a
    // change) and expects it stored, announced, measured and patched so;
    // the caller listens to the stored last channel.
    void ExpectSelectionMeasured(const tBytes &selection, const sChannelStripKey &active, eAudioSourceType kind,
                                 UWORD left, UWORD right)
    {
        ASSERT_TRUE(Send(P::P_LAST_CHANNEL, {1, 0}));
        TakePatches();
        mListener->Clear();
        ASSERT_TRUE(Send(P::P_LAST_CHANNEL, selection));
        EXPECT_EQ(Active(0), active);
        const tBytes stored = {UBYTE(active.mChannelStripType), active.mChannelStripNumber};
        EXPECT_EQ(Heard(P::P_STORED_LAST_CHANNEL), (std::vector<tBytes>{stored}));
        const std::vector<sPatch> patches = TakePatches();
        ASSERT_EQ(patches.size(), 1u);
        EXPECT_EQ(patches[0].mFirst, 0);
        EXPECT_TRUE(SameSource(patches[0].mLeft, kind, left));
        EXPECT_TRUE(SameSource(patches[0].mRight, kind, right));
    }
    void Process(UWORD word0, UWORD word1, int frames = 1)
    {
        sRTAMeterDataRaw raw[2];
        Frames(raw, word0, word1);
        cSyscallPollLocker lock;
        for (int f = 0; f < frames; ++f)
            mControl->ProcessRTAMeterData(raw);
    }
    sRTAProcessedMeterData Views(UBYTE rta)
    {
        cSyscallPollLocker lock;
        return mControl->GetMeterData().mRTAData[rta];
    }
    bool SonogramCleared(UBYTE rta)
    {
        cSyscallPollLocker lock;
        return mControl->GetSonogramData().mRTAData[rta].mResetSonogram;
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    sMixerConfigurationSettings mMixers;
    sInputConfigurationSettings mInputs;
    std::unique_ptr<cProbe> mDCA;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cRTAControlNetObject> mControl;
    std::unique_ptr<cListener> mListener;
    QMutex mPatchMutex;
    std::vector<sPatch> mPatches;
};

TEST_F(RackRTAControl, AFreshStoreHoldsTheDefaultsAndPatchesTheLockedMainAndNothingElse)
{
    EXPECT_EQ(Status(), DefaultStatus());
    EXPECT_EQ(Active(0), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(Active(1), (sChannelStripKey{MAIN_CHANNEL, 0}));
    const std::vector<sPatch> patches = TakePatches();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].mFirst, 0);
    EXPECT_TRUE(SameSource(patches[0].mLeft, SOURCE_MUTED_CHANNEL, 0));
    EXPECT_TRUE(SameSource(patches[0].mRight, SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(patches[1].mFirst, 4);
    EXPECT_TRUE(SameSource(patches[1].mLeft, SOURCE_MAIN, 0));
    EXPECT_TRUE(SameSource(patches[1].mRight, SOURCE_MAIN, 1));
    Listen(P::P_CURRENT_CHANNEL_SOURCE + 1, true);
    EXPECT_EQ(Heard(P::P_CURRENT_CHANNEL_SOURCE + 1), (std::vector<tBytes>{{8, 0}}));
}

TEST_F(RackRTAControl, ASelectionIsCheckedStoredAnnouncedAndPatched)
{
    mInputs.mStereo[3] = 1; // inputs 6 and 7 are a pair
    struct sCase
    {
        const char *mName;
        tBytes mSelection;
        sChannelStripKey mActive;
        eAudioSourceType mKind;
        UWORD mLeft, mRight;
    };
    const sCase cases[] = {
        {"right half of a stereo pair", {1, 7}, {INPUT_CHANNEL, 6}, SOURCE_INPUT_MIX_POINT_3, 6, 7},
        {"left half of a stereo pair", {1, 6}, {INPUT_CHANNEL, 6}, SOURCE_INPUT_MIX_POINT_3, 6, 7},
        {"mono input", {1, 9}, {INPUT_CHANNEL, 9}, SOURCE_INPUT_MIX_POINT_3, 9, 9},
        {"mono group", {2, 3}, {MONO_GROUP_CHANNEL, 3}, SOURCE_MONO_GROUP, 3, 3},
        {"FX return", {12, 2}, {FX_RETURN_CHANNEL, 2}, SOURCE_FX_RETURN, 4, 5},
        {"FX send: no source", {6, 2}, UNUSED_CHANNEL_KEY, SOURCE_MUTED_CHANNEL, 0, 0},
        {"group that does not exist", {2, 40}, UNUSED_CHANNEL_KEY, SOURCE_MUTED_CHANNEL, 0, 0},
        {"input outside the pairs", {1, 200}, UNUSED_CHANNEL_KEY, SOURCE_MUTED_CHANNEL, 0, 0},
    };
    Listen(P::P_STORED_LAST_CHANNEL);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ExpectSelectionMeasured(c.mSelection, c.mActive, c.mKind, c.mLeft, c.mRight);
    }
}

TEST_F(RackRTAControl, EveryStripKindIsJudgedAndPatchedOnItsOwnBuses)
{
    // Two of every mix kind, 5.1 mains with stereo fronts and rears, two
    // PAFL buses: 30 buses.
    mMixers = sMixerConfigurationSettings();
    mMixers.mNumberOfMonoGroups = 2;
    mMixers.mNumberOfStereoGroups = 2;
    mMixers.mNumberOfMonoFXSends = 2;
    mMixers.mNumberOfMonoAuxes = 2;
    mMixers.mNumberOfStereoAuxes = 2;
    mMixers.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
    mMixers.mMainLRStereo = true;
    mMixers.mNumberOfMonoMatrices = 2;
    mMixers.mNumberOfStereoMatrices = 2;
    mMixers.mNumberOfPAFLs = 2;
    struct sCase
    {
        const char *mName;
        tBytes mSelection;
        eAudioSourceType mKind;
        UWORD mLeft, mRight;
    };
    const sCase measured[] = {
        {"odd mono input", {1, 7}, SOURCE_INPUT_MIX_POINT_3, 7, 7},
        {"mono group", {2, 1}, SOURCE_MONO_GROUP, 1, 1},
        {"stereo group", {3, 1}, SOURCE_STEREO_GROUP, 2, 3},
        {"mono aux", {4, 1}, SOURCE_MONO_AUX, 1, 1},
        {"stereo aux", {5, 1}, SOURCE_STEREO_AUX, 2, 3},
        {"stereo front main", {8, 0}, SOURCE_MAIN, 0, 1},
        {"mono centre main", {8, 2}, SOURCE_MAIN, 2, 2},
        {"mono LFE main", {8, 3}, SOURCE_MAIN, 3, 3},
        {"stereo rear main", {8, 4}, SOURCE_MAIN, 4, 5},
        {"mono matrix", {10, 1}, SOURCE_MONO_MATRIX, 1, 1},
        {"stereo matrix", {11, 1}, SOURCE_STEREO_MATRIX, 2, 3},
        {"FX return", {12, 7}, SOURCE_FX_RETURN, 14, 15},
        {"second PAFL bus", {18, 1}, SOURCE_PAFL, 2, 3},
    };
    struct sNone
    {
        const char *mName;
        tBytes mSelection;
    };
    const sNone nothing[] = {
        {"stereo group past the count", {3, 2}},  {"mono aux past the count", {4, 2}},
        {"stereo aux past the count", {5, 2}},    {"mono FX send", {6, 0}},
        {"stereo FX send", {7, 0}},               {"right half of the front mains", {8, 1}},
        {"right half of the rear mains", {8, 5}}, {"main past the mode", {8, 6}},
        {"type 9", {9, 0}},                       {"mono matrix past the count", {10, 2}},
        {"stereo matrix past the count", {11, 2}}, {"DCA", {13, 0}},
        {"mono wedge", {14, 0}},                  {"stereo IEM", {15, 0}},
        {"MIDI strip", {16, 0}},                  {"mono PAFL", {17, 0}},
        {"PAFL bus past the count", {18, 2}},     {"type past the PAFL buses", {19, 0}},
    };
    Listen(P::P_STORED_LAST_CHANNEL);
    for (const sCase &c : measured)
    {
        SCOPED_TRACE(c.mName);
        ExpectSelectionMeasured(c.mSelection, {eChannelStripType(c.mSelection[0]), c.mSelection[1]}, c.mKind,
                                c.mLeft, c.mRight);
    }
    for (const sNone &c : nothing)
    {
        SCOPED_TRACE(c.mName);
        ExpectSelectionMeasured(c.mSelection, UNUSED_CHANNEL_KEY, SOURCE_MUTED_CHANNEL, 0, 0);
    }
}

TEST_F(RackRTAControl, ALockOnTheRightHalfOfAStereoInputMeasuresThePairAndAnInvalidLockNothing)
{
    mInputs.mStereo[3] = 1; // inputs 6 and 7 are a pair
    ASSERT_TRUE(cCoreRunner::Settle());
    TakePatches();
    ASSERT_TRUE(Send(P::P_SOURCE_DATA + 1, {0, 1, 1, 7, 1, 1}));
    EXPECT_EQ(Active(1), (sChannelStripKey{INPUT_CHANNEL, 6}));
    std::vector<sPatch> patches = TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].mFirst, 4);
    EXPECT_TRUE(SameSource(patches[0].mLeft, SOURCE_INPUT_MIX_POINT_3, 6));
    EXPECT_TRUE(SameSource(patches[0].mRight, SOURCE_INPUT_MIX_POINT_3, 7));

    ASSERT_TRUE(Send(P::P_SOURCE_DATA + 1, {0, 1, 13, 0, 1, 1})); // a DCA
    EXPECT_EQ(Active(1), UNUSED_CHANNEL_KEY);
    patches = TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].mFirst, 4);
    EXPECT_TRUE(SameSource(patches[0].mLeft, SOURCE_MUTED_CHANNEL, 0));
    EXPECT_TRUE(SameSource(patches[0].mRight, SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(RackRTAControl, AnActivePAFLBusReplacesTheSelectionOfAFollowingAnalyserOnly)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // RTA 2 locked to main 0, and watching PAFL 0 too.
    ASSERT_TRUE(Send(P::P_SOURCE_DATA + 1, {0, 1, 8, 0, 1, 0}));
    ASSERT_TRUE(Send(P::P_LAST_CHANNEL, {1, 2}));
    TakePatches();
    SetPAFL(0, true);
    EXPECT_EQ(Active(0), (sChannelStripKey{STEREO_PAFL_CHANNEL, 0}));
    EXPECT_EQ(Active(1), (sChannelStripKey{MAIN_CHANNEL, 0}));
    std::vector<sPatch> patches = TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_TRUE(SameSource(patches[0].mLeft, SOURCE_PAFL, 0));
    EXPECT_TRUE(SameSource(patches[0].mRight, SOURCE_PAFL, 1));

    SetPAFL(0, false);
    EXPECT_EQ(Active(0), (sChannelStripKey{INPUT_CHANNEL, 2}));
    patches = TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_TRUE(SameSource(patches[0].mLeft, SOURCE_INPUT_MIX_POINT_3, 2));

    // The default mixers have one PAFL bus: the second never overrides.
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, {0, 0, 8, 0, 1, 1}));
    SetPAFL(1, true);
    EXPECT_EQ(Active(0), (sChannelStripKey{INPUT_CHANNEL, 2}));
}

TEST_F(RackRTAControl, ASourceWithAPAFLBusThereIsNotKeepsItsOtherFieldsAndPassesOnWhatWasKept)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    Listen(P::P_SOURCE_DATA);
    mListener->Clear();
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, {0, 1, 2, 3, 0, 12}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mControl->GetSourceData(0), sRTASourceData(true, sChannelStripKey{eChannelStripType(2), 3}, false, 0));
    }
    EXPECT_EQ(Heard(P::P_SOURCE_DATA), (std::vector<tBytes>{{0, 1, 2, 3, 0, 0}}));
}

TEST_F(RackRTAControl, LinkedControlsShareTheMastersSmoothing)
{
    for (UWORD p : {P::P_PEAK_ALPHA, UWORD(P::P_PEAK_ALPHA + 1), P::P_CONTROLS_LINKED})
        Listen(UWORD(p));
    ASSERT_TRUE(Send(P::P_CONTROLS_LINKED, {1, 1}));
    mListener->Clear();
    ASSERT_TRUE(Send(P::P_PEAK_ALPHA, Word(0x1234)));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mControl->GetControlData(1).mPeakAlpha, 0x1234);
        EXPECT_EQ(mControl->GetControlData(0).mPeakAlpha, sRTAControlData::DEFAULT_PEAK_ALPHA);
    }
    EXPECT_EQ(Heard(P::P_PEAK_ALPHA), (std::vector<tBytes>{Word(0x1234)}));
    EXPECT_EQ(Heard(P::P_PEAK_ALPHA + 1), (std::vector<tBytes>{Word(0x1234)}));
    // One analyser's status is its control analyser's smoothing.
    const tBytes one = Reply(P::M_GET_RTA_STATUS, {1, 0});
    EXPECT_EQ(one, (tBytes{0, 0, 0x20, 0x80, 0x04, 0x80, 0x12, 0x34, 0}));
    // The same value again is no change.
    mListener->Clear();
    ASSERT_TRUE(Send(P::P_PEAK_ALPHA + 1, Word(0x1234)));
    EXPECT_TRUE(Heard(P::P_PEAK_ALPHA + 1).empty());
}

TEST_F(RackRTAControl, TrackedUpdatesAnswerOnlyAfterAChange)
{
    ASSERT_TRUE(Send(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    EXPECT_EQ(Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, M_REPLY_FAIL), tBytes{});
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, {0, 1, 2, 0, 1, 0}));
    EXPECT_EQ(Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}).size(), size_t(P::RACK_STATUS_LENGTH));
}

TEST_F(RackRTAControl, RecallsObeyTheVersionTheRecallFilterAndEditorSuppression)
{
    tBytes changed = DefaultStatus();
    changed[1] = 1; // linked
    changed[2] = 0; // master 0
    {
        cTraceCollector traces;
        tBytes foreign = changed;
        foreign[0] = 1;
        ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, foreign));
        EXPECT_EQ(traces.Count("RTA Control version mismatch: 1"), 1);
        EXPECT_EQ(Status(), DefaultStatus());
    }
    {
        cSyscallPollLocker lock;
        mControl->SetRecallFilter(true);
    }
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, changed));
    EXPECT_EQ(Status(), DefaultStatus());
    {
        cSyscallPollLocker lock;
        mControl->SetEditorSuppressionActive(true);
    }
    Listen(P::P_STATUS);
    mListener->Clear();
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, changed));
    EXPECT_EQ(Heard(P::P_STATUS), (std::vector<tBytes>{changed}));
    EXPECT_EQ(Status(), DefaultStatus());
    {
        cSyscallPollLocker lock;
        mControl->SetEditorSuppressionActive(false);
    }
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, changed));
    EXPECT_EQ(Status(), changed);
}

TEST_F(RackRTAControl, ShortMessagesAreRefusedWithOneTrace)
{
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mControl->GetHandle(),
        {
            {"source data of 5 bytes", P::P_SOURCE_DATA, {0, 1, 8, 0, 1}},
            {"a key of 1 byte", P::P_LAST_CHANNEL, {1}},
            {"linking of 1 byte", P::P_CONTROLS_LINKED, {1}},
            {"a word of 1 byte", P::P_PEAK_ALPHA, {0x12}},
            {"an empty bool", P::P_LF_DAMPING, {}},
            {"an empty reset", P::P_CONTROL_RESET, {}},
            {"a status of 30 bytes", M_ALL_SET_CURRENT_STORE, tBytes(30, 0)},
            {"one analyser's status of 8 bytes", P::M_SET_RTA_STATUS, {1, 0, 0, 0x20, 0x80, 0x04, 0x80, 0x08}},
            {"a selection of one byte", P::M_GET_RTA_STATUS, {1}},
            {"an empty PAFL flag", P::PAFLActive(0), {}},
        },
        [this] { EXPECT_EQ(Status(), DefaultStatus()); }));
}

TEST_F(RackRTAControl, FramesSmoothRisingAndFallingBandsOnTheirWords)
{
    Listen(P::P_METER_DATA);
    Listen(P::P_SONOGRAM_FRAME);
    // The start-up source change: 24 frames publish nothing, the 25th the
    // raw levels.
    for (int f = 0; f < 24; ++f)
    {
        Process(0x8000, 0x8000);
        EXPECT_TRUE(SonogramCleared(0)) << f;
        EXPECT_EQ(Views(0).mRMS[10], sRTAProcessedMeterData::NO_LEVEL) << f;
    }
    Process(0x8000, 0x8000);
    EXPECT_FALSE(SonogramCleared(0));
    EXPECT_EQ(Views(0).mRMS[10], 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> heard = mListener->Take();
    ASSERT_EQ(heard.size(), 50u);
    for (size_t i = 0; i < heard.size(); ++i)
    {
        EXPECT_EQ(heard[i].mMethod, i % 2 == 0 ? P::P_METER_DATA : P::P_SONOGRAM_FRAME);
        EXPECT_EQ(heard[i].mPayload.size(), size_t(i % 2 == 0 ? P::METER_DATA_LENGTH : P::SONOGRAM_FRAME_LENGTH));
    }

    Process(0x9000, 0x7000);
    EXPECT_EQ(GainToUWORD(Views(0).mRMS[10]), 0x8208);
    EXPECT_EQ(GainToUWORD(Views(0).mCurrentPeak[10]), 0x9000);
    EXPECT_EQ(GainToUWORD(Views(1).mRMS[10]), 0x7FB8);
    EXPECT_EQ(GainToUWORD(Views(1).mCurrentPeak[10]), 0x7F75);
    EXPECT_EQ(GainToUWORD(Views(1).mMax[10]), 0x8000) << "the maximum holds";
    EXPECT_EQ(Views(0).mDominantRTABand, 0);

    // A level equal to the RMS falls with the decay coefficient: it stays.
    const UWORD rms = GainToUWORD(Views(0).mRMS[10]);
    Process(rms, 0x7000);
    EXPECT_EQ(GainToUWORD(Views(0).mRMS[10]), rms);
}

TEST_F(RackRTAControl, LowFrequencyDampingWeighsTheLowBandsAndRestartsTheViews)
{
    Process(0x8000, 0x8000, 25);
    ASSERT_TRUE(Send(P::P_LF_DAMPING + 1, {1}));
    Process(0x8000, 0x8000); // the restart takes the raw levels
    EXPECT_FALSE(SonogramCleared(1));
    Process(0x8000, 0x7000);
    EXPECT_EQ(GainToUWORD(Views(1).mCurrentPeak[0]), 0x7FF2);
    EXPECT_EQ(GainToUWORD(Views(1).mCurrentPeak[40]), 0x7F75);
}

TEST_F(RackRTAControl, AResetKeyRestartsFromTheRawLevelsAndClearsTheSonogram)
{
    Listen(P::P_RESET_DONE);
    Process(0x8000, 0x8000, 26);
    ASSERT_TRUE(Send(P::P_CONTROL_RESET, {1}));
    EXPECT_EQ(Heard(P::P_RESET_DONE), (std::vector<tBytes>{{1}}));
    Process(0x4000, 0x4000);
    EXPECT_TRUE(SonogramCleared(0));
    EXPECT_FALSE(SonogramCleared(1));
    EXPECT_EQ(GainToUWORD(Views(0).mMax[5]), 0x4000) << "the maximum falls only on a reset";
    EXPECT_EQ(GainToUWORD(Views(1).mMax[5]), 0x8000);
    Process(0x4000, 0x4000);
    EXPECT_FALSE(SonogramCleared(0));
}

TEST_F(RackRTAControl, ASourceChangeClearsForTwentyFourFramesThenReloads)
{
    Process(0x8000, 0x8000, 30);
    ASSERT_TRUE(Send(P::P_LAST_CHANNEL, {1, 4}));
    int cleared = 0;
    for (int f = 0; f < 24; ++f)
    {
        Process(0x9000, 0x8000);
        cleared += SonogramCleared(0) ? 1 : 0;
    }
    EXPECT_EQ(cleared, 24);
    Process(0x9000, 0x8000);
    EXPECT_FALSE(SonogramCleared(0));
    EXPECT_EQ(GainToUWORD(Views(0).mRMS[3]), 0x9000);
}

TEST_F(RackRTAControl, SettingsSurviveARestartAndABrokenRegionTakesTheDefaults)
{
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, {0, 1, 2, 2, 0, 0}));
    ASSERT_TRUE(Send(P::P_CONTROLS_LINKED, {1, 0}));
    ASSERT_TRUE(Send(P::P_RMS_DECAY_ALPHA, Word(0x0700)));
    const tBytes before = Status();
    ASSERT_NE(before, DefaultStatus());
    Close();
    Open();
    EXPECT_EQ(Status(), before);
    // One region of 86 bytes: later regions keep their places.
    EXPECT_EQ(mStorage->GetNextFreeOffset(), cRTAControlNetObject::REGION_SIZE);
    EXPECT_EQ(Active(0), (sChannelStripKey{MONO_GROUP_CHANNEL, 2}));

    Close();
    {
        QFile file(mDir.filePath("Audio Core SRAM"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(0));
        file.write("\0\0", 2);
    }
    Open();
    EXPECT_EQ(Status(), DefaultStatus());
}
} // namespace RTAControlNetObjectTestDetail

namespace RTAControlNetObjectTestDetail
{
TEST_F(RackRTAControl, ANewMixerConfigurationClearsTheSelectionsAndPatchesBothAgain)
{
    ASSERT_TRUE(Send(P::P_LAST_CHANNEL, {2, 3}));
    ASSERT_EQ(Active(0), (sChannelStripKey{MONO_GROUP_CHANNEL, 3}));
    TakePatches();
    {
        cSyscallPollLocker lock;
        mControl->NewMixerConfiguration();
    }
    EXPECT_EQ(Active(0), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(Active(1), (sChannelStripKey{MAIN_CHANNEL, 0}));
    // Forced: the unchanged second analyser is patched again too.
    const std::vector<sPatch> patches = TakePatches();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_TRUE(SameSource(patches[0].mLeft, SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(patches[1].mFirst, 4);
    EXPECT_TRUE(SameSource(patches[1].mLeft, SOURCE_MAIN, 0));
}

TEST_F(RackRTAControl, UnderEditorSuppressionNothingIsRecomputedOrPatched)
{
    TakePatches();
    {
        cSyscallPollLocker lock;
        mControl->SetEditorSuppressionActive(true);
    }
    ASSERT_TRUE(Send(P::P_LAST_CHANNEL, {1, 2}));
    EXPECT_EQ(Active(0), UNUSED_CHANNEL_KEY);
    EXPECT_TRUE(TakePatches().empty());
    // A connected unit's active channel is mirrored as it comes.
    Listen(P::P_CURRENT_CHANNEL_SOURCE);
    ASSERT_TRUE(Send(P::P_ACTIVE_CHANNEL_MIRROR, {1, 9}));
    EXPECT_EQ(Active(0), (sChannelStripKey{INPUT_CHANNEL, 9}));
    EXPECT_EQ(Heard(P::P_CURRENT_CHANNEL_SOURCE), (std::vector<tBytes>{{1, 9}}));
    EXPECT_TRUE(TakePatches().empty());
}

// A copy of the defaults with no payload, as any peer may send it, after a
// selection's two-byte announcement: the sources are announced whole and the
// status reads back as a fresh store's.
TEST_F(RackRTAControl, CopyingTheDefaultsAnnouncesWholeSourcesAndLeavesTheDefaultStatus)
{
    cTraceCollector traces;
    ASSERT_TRUE(Send(P::P_LAST_CHANNEL, {2, 3}));
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, {0, 1, 2, 0, 1, 0}));
    Listen(P::P_SOURCE_DATA);
    Listen(P::P_SOURCE_DATA + 1);
    mListener->Clear();
    ASSERT_TRUE(Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    const tBytes defaults = DefaultStatus();
    EXPECT_EQ(Heard(P::P_SOURCE_DATA), (std::vector<tBytes>{tBytes(defaults.begin() + 3, defaults.begin() + 9)}));
    EXPECT_EQ(Heard(P::P_SOURCE_DATA + 1),
              (std::vector<tBytes>{tBytes(defaults.begin() + 9, defaults.begin() + 15)}));
    EXPECT_EQ(Status(), defaults);
    EXPECT_EQ(Active(0), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(traces.Count(QStringLiteral("nothing written")), 0);
}
} // namespace RTAControlNetObjectTestDetail
