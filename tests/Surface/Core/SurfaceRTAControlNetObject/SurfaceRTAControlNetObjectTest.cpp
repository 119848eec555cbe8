// The surface's analyser controls on a running core and a real store: what
// the rack's and the screens' links hand it, what it hands on, its status
// in both forms, and what survives a restart.
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/StoredBytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace SurfaceRTAControlNetObjectTestDetail
{
namespace P = RTAControlProtocol;

constexpr UWORD SOURCE = 0x2222; // a sender that is not the listener

// The whole status of a fresh store.
std::vector<UBYTE> DefaultStatus()
{
    return {
        1,          // version
        0,    0,    // follow
        0,    0,    // visualisation mode
        0,    0,    // sonogram mode
        0,    0,    // sonogram data type
        0x44, 0x00, // sonogram range: -60 dB
        0x92, 0x00, // +18 dB
        0x8A, 0x00, // difference range +10 dB
        0x44, 0x00, // PEQ underlay range: -60 dB
        0x92, 0x00, // +18 dB
        0,    70,   // opacity
        1,    1,    // line, shown
        0,    0,    // top
        0xFF, 0xFF, // bottom
        1,    1,    // show RMS
        1,    1,    // show current peak
        1,    1,    // show maximum
    };
}

std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

class SurfaceRTAControl : public testing::Test
{
protected:
    SurfaceRTAControl() { Open(); }
    ~SurfaceRTAControl() override { Close(); }

    void Open()
    {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x1000, false, true);
        mControl = MakeNetObject<cSurfaceRTAControlNetObject>(P::SURFACE_RTA_CONTROL_NAME, *mStorage);
        mListener = std::make_unique<cListener>("RTA Control Test Listener", 1);
    }
    void Close()
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mControl.reset();
        mStorage.reset();
    }

    // `listener` (the test's own by default) hears `parameter` from now on;
    // with sync it is answered at once.
    void Listen(UWORD parameter, bool sync = false, cListener *listener = nullptr)
    {
        const UWORD handle = (listener != nullptr ? listener : mListener.get())->GetHandle();
        const UBYTE high = UBYTE(parameter >> 8);
        const UBYTE low = UBYTE(parameter);
        // Connection, listener, its method, this object's parameter,
        // datagram, sync.
        const std::vector<UBYTE> entry = {0,    0,   UBYTE(handle >> 8), UBYTE(handle), high, low,
                                          high, low, 0,                  UBYTE(sync ? 1 : 0)};
        ASSERT_TRUE(cCoreRunner::Post(mControl->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, entry));
    }
    bool Send(UWORD method, const std::vector<UBYTE> &payload, UWORD source = SOURCE)
    {
        return cCoreRunner::Post(mControl->GetHandle(), method, payload, source);
    }
    // What the listener heard on `method`, each payload in turn.
    std::vector<std::vector<UBYTE>> Heard(UWORD method)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &record : mListener->ReceivedWithMethod(method))
            payloads.push_back(record.mPayload);
        return payloads;
    }
    // The status as a scene store asks for it: method 11, or 21 for one RTA.
    std::vector<UBYTE> Status(int rta = -1)
    {
        mListener->Clear();
        if (rta < 0)
            EXPECT_TRUE(Send(M_ALL_GET_CURRENT_STORE, {}, mListener->GetHandle()));
        else
            EXPECT_TRUE(Send(P::M_GET_RTA_STATUS, {UBYTE(rta == 0), UBYTE(rta == 1)}, mListener->GetHandle()));
        const std::vector<sReceived> replies = mListener->ReceivedWithMethod(M_REPLY_OK);
        mListener->Clear();
        return replies.size() == 1 ? replies.front().mPayload : std::vector<UBYTE>{};
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSurfaceRTAControlNetObject> mControl;
    std::unique_ptr<cListener> mListener;
};

TEST_F(SurfaceRTAControl, TheRacksSmoothingIsMirroredPassedOnAndAnsweredToANewListener)
{
    struct sCase
    {
        const char *mName;
        UWORD mParameter;
        UWORD mDefault;
    };
    const sCase cases[] = {
        {"peak, RTA 1", P::P_PEAK_ALPHA, 320},
        {"peak, RTA 2", P::P_PEAK_ALPHA + 1, 320},
        {"RMS attack, RTA 1", P::P_RMS_ATTACK_ALPHA, 256},
        {"RMS attack, RTA 2", P::P_RMS_ATTACK_ALPHA + 1, 256},
        {"RMS decay, RTA 1", P::P_RMS_DECAY_ALPHA, 256},
        {"RMS decay, RTA 2", P::P_RMS_DECAY_ALPHA + 1, 256},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mListener->Clear();
        Listen(c.mParameter, true);
        EXPECT_EQ(Heard(c.mParameter), std::vector<std::vector<UBYTE>>{Word(c.mDefault)});
        mListener->Clear();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Send(c.mParameter, Word(1152)));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, "");
        EXPECT_EQ(Heard(c.mParameter), std::vector<std::vector<UBYTE>>{Word(1152)});
    }
    EXPECT_EQ(mControl->GetRMSDecayAlpha(0), 1152);
    EXPECT_EQ(mControl->GetRMSDecayAlpha(1), 1152);
    // A new listener hears the mirror, not the default.
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late = std::make_unique<cListener>("RTA Control Test Late Listener", 1);
    }
    Listen(P::P_RMS_DECAY_ALPHA + 1, true, late.get());
    ASSERT_EQ(late->ReceivedWithMethod(P::P_RMS_DECAY_ALPHA + 1).size(), 1u);
    EXPECT_EQ(late->ReceivedWithMethod(P::P_RMS_DECAY_ALPHA + 1).front().Word(0), 1152);
    cSyscallPollLocker lock;
    late.reset();
}

TEST_F(SurfaceRTAControl, TheSelectionGoesToTheRackOnlyForAnUnlockedAnalyserThatFollows)
{
    Listen(P::P_LAST_CHANNEL);
    Listen(P::P_LAST_CHANNEL + 1);
    // Fresh store: nothing follows, so the selection is only kept.
    ASSERT_TRUE(Send(P::P_SELECTED_CHANNEL, {INPUT_CHANNEL, 5, 4}));
    EXPECT_TRUE(Heard(P::P_LAST_CHANNEL).empty());
    EXPECT_EQ(mControl->GetSelectedChannel(), (sChannelStripKey{INPUT_CHANNEL, 5}));
    // Following sends the kept selection at once.
    ASSERT_TRUE(Send(P::P_FOLLOW_ENABLE, {1}));
    EXPECT_EQ(Heard(P::P_LAST_CHANNEL), (std::vector<std::vector<UBYTE>>{{INPUT_CHANNEL, 5}}));
    // RTA 2 is locked to its channel as the rack starts it: following
    // changes nothing for it, and the next selection reaches RTA 1 only.
    ASSERT_TRUE(Send(P::P_FOLLOW_ENABLE + 1, {1}));
    mListener->Clear();
    ASSERT_TRUE(Send(P::P_SELECTED_CHANNEL, {MONO_GROUP_CHANNEL, 3}));
    EXPECT_EQ(Heard(P::P_LAST_CHANNEL), (std::vector<std::vector<UBYTE>>{{MONO_GROUP_CHANNEL, 3}}));
    EXPECT_TRUE(Heard(P::P_LAST_CHANNEL + 1).empty());
    // Unlocked by the rack, RTA 2 takes the selection it follows.
    ASSERT_TRUE(Send(P::P_SOURCE_DATA + 1, {0, 0, MAIN_CHANNEL, 0, 1, 1}));
    EXPECT_EQ(Heard(P::P_LAST_CHANNEL + 1), (std::vector<std::vector<UBYTE>>{{MONO_GROUP_CHANNEL, 3}}));
}

TEST_F(SurfaceRTAControl, LockingAFollowingAnalyserSwitchesItsFollowOff)
{
    ASSERT_TRUE(Send(P::P_FOLLOW_ENABLE, {1}));
    Listen(P::P_FOLLOW_ENABLE);
    Listen(P::P_SOURCE_DATA);
    const std::vector<UBYTE> locked = {0, 1, INPUT_CHANNEL, 7, 1, 0};
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, locked));
    EXPECT_EQ(Heard(P::P_FOLLOW_ENABLE), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Heard(P::P_SOURCE_DATA), std::vector<std::vector<UBYTE>>{locked});
    EXPECT_FALSE(mControl->GetFollowEnable(0));
    // The same record again is no change and is not passed on.
    mListener->Clear();
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, locked));
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(SurfaceRTAControl, ASourceWithAPAFLBusThereIsNotIsPassedOnWithTheBusItHeld)
{
    Listen(P::P_SOURCE_DATA);
    ASSERT_TRUE(Send(P::P_SOURCE_DATA, {0, 1, INPUT_CHANNEL, 7, 0, 12}));
    EXPECT_EQ(Heard(P::P_SOURCE_DATA), (std::vector<std::vector<UBYTE>>{{0, 1, INPUT_CHANNEL, 7, 0, 0}}));
}

TEST_F(SurfaceRTAControl, PausingBothAnalysersPausesAllAndPauseAllPausesEach)
{
    Listen(P::P_METER_DATA_PAUSED);
    Listen(P::P_METER_DATA_PAUSED + 1);
    Listen(P::P_METER_DATA_PAUSED_ALL);
    struct sStep
    {
        const char *mName;
        UWORD mMethod;
        UBYTE mValue;
        std::vector<std::vector<UBYTE>> mAll;   // heard on 0x1041
        std::vector<std::vector<UBYTE>> mFirst; // heard on 0x103F
        bool mPausedAll;
    };
    const sStep steps[] = {
        {"pause RTA 1", P::P_METER_DATA_PAUSED, 1, {}, {}, false},
        {"pause RTA 2", P::P_METER_DATA_PAUSED + 1, 1, {{1}}, {}, true},
        {"resume RTA 1", P::P_METER_DATA_PAUSED, 0, {{0}}, {}, false},
        {"pause all", P::P_METER_DATA_PAUSED_ALL, 1, {}, {{1}}, true},
        {"resume all", P::P_METER_DATA_PAUSED_ALL, 0, {}, {{0}}, false},
    };
    for (const sStep &step : steps)
    {
        SCOPED_TRACE(step.mName);
        mListener->Clear();
        ASSERT_TRUE(Send(step.mMethod, {step.mValue}));
        // The message itself is passed on to its own listeners as well.
        std::vector<std::vector<UBYTE>> all = step.mAll;
        std::vector<std::vector<UBYTE>> first = step.mFirst;
        if (step.mMethod == P::P_METER_DATA_PAUSED_ALL)
            all.insert(all.begin(), std::vector<UBYTE>{step.mValue});
        if (step.mMethod == P::P_METER_DATA_PAUSED)
            first.push_back({step.mValue});
        EXPECT_EQ(Heard(P::P_METER_DATA_PAUSED_ALL), all);
        EXPECT_EQ(Heard(P::P_METER_DATA_PAUSED), first);
        EXPECT_EQ(mControl->GetPausedAll(), step.mPausedAll);
    }
}

TEST_F(SurfaceRTAControl, AStatusUnderLinkedControlsAnnouncesOnlyTheMastersChange)
{
    ASSERT_TRUE(Send(P::P_CONTROLS_LINKED, {1, 1}));
    Listen(P::P_SHOW_RMS);
    Listen(P::P_SHOW_RMS + 1);
    struct sCase
    {
        const char *mName;
        UBYTE mRMS[2];
        std::vector<std::vector<UBYTE>> mHeard; // on each of 0x1037, 0x1038
        bool mRTA1Flag;
    };
    const sCase cases[] = {
        {"both off", {0, 0}, {{0}}, false},
        {"only the non-master's off", {0, 1}, {}, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
        mListener->Clear();
        std::vector<UBYTE> status = DefaultStatus();
        status[27] = c.mRMS[0];
        status[28] = c.mRMS[1];
        ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, status));
        EXPECT_EQ(Heard(P::P_SHOW_RMS), c.mHeard);
        EXPECT_EQ(Heard(P::P_SHOW_RMS + 1), c.mHeard);
        EXPECT_EQ(mControl->GetShowRMS(0), c.mRTA1Flag);
        EXPECT_EQ(Status(), status);
    }
}

TEST_F(SurfaceRTAControl, OneAnalysersStatusKeepsItsFollowAndTheOtherAnalyser)
{
    Listen(P::P_VISUALISATION_MODE);
    Listen(P::P_VISUALISATION_MODE + 1);
    // RTA 1's record: follow on (not applied), sonogram view, then the
    // sonogram ranges and the three show flags.
    const std::vector<UBYTE> one = {1, 1, 2, 1, 0, 0x50, 0x00, 0x90, 0x00, 0x88, 0x00, 0, 1, 0};
    std::vector<UBYTE> message = {1, 0};
    message.insert(message.end(), one.begin(), one.end());
    ASSERT_TRUE(Send(P::M_SET_RTA_STATUS, message));
    EXPECT_FALSE(mControl->GetFollowEnable(0));
    EXPECT_EQ(Heard(P::P_VISUALISATION_MODE), (std::vector<std::vector<UBYTE>>{{2}}));
    EXPECT_TRUE(Heard(P::P_VISUALISATION_MODE + 1).empty());
    std::vector<UBYTE> expected = one;
    expected[1] = 0; // follow stays off
    EXPECT_EQ(Status(0), expected);
    // RTA 2 kept its own settings; the shared ranges are RTA 1's now.
    EXPECT_EQ(Status(1), (std::vector<UBYTE>{1, 0, 0, 0, 0, 0x50, 0x00, 0x90, 0x00, 0x88, 0x00, 1, 1, 1}));
}

TEST_F(SurfaceRTAControl, FollowWrittenAsItStandsStillCountsForATrackedUpdate)
{
    ASSERT_TRUE(Send(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mListener->GetHandle()));
    ASSERT_EQ(mListener->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mListener->ReceivedWithMethod(M_REPLY_FAIL).front().mPayload.empty());
    mListener->Clear();
    ASSERT_TRUE(Send(P::P_FOLLOW_ENABLE, {0}));
    ASSERT_TRUE(Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mListener->GetHandle()));
    ASSERT_EQ(mListener->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWithMethod(M_REPLY_OK).front().mPayload, DefaultStatus());
}

TEST_F(SurfaceRTAControl, TheSettingsAreKeptInTheStoreAcrossARestart)
{
    EXPECT_EQ(Status(), DefaultStatus());
    ASSERT_TRUE(Send(P::P_FOLLOW_ENABLE, {1}));
    ASSERT_TRUE(Send(P::P_VISUALISATION_MODE + 1, {2}));
    ASSERT_TRUE(Send(P::P_PEQ_RTA_OPACITY, Word(40)));
    ASSERT_TRUE(Send(P::P_PEQ_RTA_BOTTOM_Y_FRACTION, Word(0x8000)));
    ASSERT_TRUE(Send(P::P_SHOW_MAX + 1, {0}));
    // Pauses and the rack's mirrors are not kept.
    ASSERT_TRUE(Send(P::P_METER_DATA_PAUSED_ALL, {1}));
    ASSERT_TRUE(Send(P::P_RMS_DECAY_ALPHA, Word(2000)));
    std::vector<UBYTE> expected = DefaultStatus();
    expected[1] = 1;
    expected[4] = 2;
    expected[19] = 0;
    expected[20] = 40;
    expected[25] = 0x80;
    expected[26] = 0x00;
    expected[32] = 0;
    ASSERT_EQ(Status(), expected);
    Close();
    Open();
    EXPECT_EQ(Status(), expected);
    EXPECT_FALSE(mControl->GetPausedAll());
    EXPECT_EQ(mControl->GetRMSDecayAlpha(0), 256);
}

// The surface makes the control before its store region is taken (behind
// every region older stores hold): a change made meanwhile goes into a new
// region, and a region that holds settings gives them to the listeners.
TEST_F(SurfaceRTAControl, TheStoreTakenLaterKeepsANewRegionsChangesAndAnnouncesAnOldRegionsSettings)
{
    ASSERT_TRUE(Send(P::P_PEQ_RTA_OPACITY, Word(40)));
    Close();
    const QString file = mDir.filePath("Later SRAM");
    const auto makeLate = [this] {
        cSyscallPollLocker lock;
        mControl = MakeNetObject<cSurfaceRTAControlNetObject>(P::SURFACE_RTA_CONTROL_NAME);
        mListener = std::make_unique<cListener>("RTA Control Test Listener", 1);
    };
    const auto takeStore = [this, &file](qint64 before) {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(file, 0x1000, false, true);
        mStorage->AllocateBBSRAM(before); // the regions of the objects made before it
        mControl->TakeStore(*mStorage);
    };

    makeLate();
    Listen(P::P_PEQ_RTA_OPACITY);
    ASSERT_TRUE(Send(P::P_PEQ_RTA_OPACITY, Word(55)));
    takeStore(100);
    std::vector<UBYTE> expected = DefaultStatus();
    expected[20] = 55;
    EXPECT_EQ(Status(), expected) << "a new region keeps the change made before it";
    Close();

    makeLate();
    Listen(P::P_PEQ_RTA_OPACITY);
    mListener->Clear();
    takeStore(100);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Heard(P::P_PEQ_RTA_OPACITY), (std::vector<std::vector<UBYTE>>{Word(55)}));
    EXPECT_EQ(Status(), expected) << "the region's settings come back";

    // Once taken, the store stays where it is.
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        mControl->TakeStore(*mStorage);
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("its store is taken once only"), std::string::npos) << trace;
    EXPECT_EQ(Status(), expected);
}

TEST_F(SurfaceRTAControl, BadMessagesAreRefusedWithOneTraceAndChangeNothing)
{
    std::vector<UBYTE> newer = DefaultStatus();
    newer[0] = 2;
    newer[4] = 2;
    std::vector<UBYTE> shortStatus = DefaultStatus();
    shortStatus[4] = 2;
    shortStatus.resize(20);
    const std::vector<sRejectedMessage> messages = {
        {"RMS decay without a word", P::P_RMS_DECAY_ALPHA, {0x04}},
        {"follow without a byte", P::P_FOLLOW_ENABLE, {}},
        {"a selection of one byte", P::P_SELECTED_CHANNEL, {INPUT_CHANNEL}},
        {"linked to a third analyser", P::P_CONTROLS_LINKED, {1, 5}},
        {"a status of a later version", M_ALL_SET_CURRENT_STORE, newer},
        {"a status cut short", P::P_STATUS, shortStatus},
        {"an empty status", M_ALL_SET_CURRENT_STORE, {}},
        {"one analyser's status without its choice", P::M_SET_RTA_STATUS, {1}},
        {"the rack's selection input", P::P_LAST_CHANNEL, {INPUT_CHANNEL, 1}},
        {"the rack's LF damping", P::P_LF_DAMPING + 1, {1}},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mControl->GetHandle(), messages, [this] {
        EXPECT_EQ(Status(), DefaultStatus());
        EXPECT_EQ(mControl->GetRMSDecayAlpha(0), 256);
        EXPECT_EQ(mControl->GetSelectedChannel(), UNUSED_CHANNEL_KEY);
        EXPECT_EQ(mControl->GetControlRTANumber(1), 1);
    }));
}

TEST_F(SurfaceRTAControl, UnderEditorSuppressionARecallGoesToTheListenersInstead)
{
    {
        cSyscallPollLocker lock;
        mControl->SetEditorSuppressionActive(true);
    }
    Listen(P::P_STATUS);
    Listen(P::P_VISUALISATION_MODE);
    std::vector<UBYTE> status = DefaultStatus();
    status[3] = 2;
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(Heard(P::P_STATUS), std::vector<std::vector<UBYTE>>{status});
    EXPECT_TRUE(Heard(P::P_VISUALISATION_MODE).empty());
    EXPECT_EQ(Status(), DefaultStatus());
    // Restored, the recall applies.
    {
        cSyscallPollLocker lock;
        mControl->SetEditorSuppressionActive(false);
    }
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(Status(), status);
}

TEST_F(SurfaceRTAControl, ItsLinksReachTheRacksControlAndTheSurfacesSelector)
{
    std::unique_ptr<cProbe> rack;
    std::unique_ptr<cProbe> selector;
    {
        cSyscallPollLocker lock;
        rack = std::make_unique<cProbe>(P::RACK_RTA_CONTROL_NAME, 37);
        selector = std::make_unique<cProbe>(ChannelSelectorProtocol::LITE_OBJECT_NAME,
                                            ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
        mControl->CreateAssignments("");
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The rack's values and the selector's selection arrive...
    {
        cSyscallPollLocker lock;
        rack->Change(P::P_RMS_DECAY_ALPHA + 1, 1500);
        cJTNetMessage select;
        select.mConnectionId = INVALID_CONNECTION_ID;
        select.mSource = INVALID_HANDLE;
        select.mMethod = ChannelSelectorProtocol::PARAM_CHANNEL_SELECT;
        select.SetLength(ChannelSelectorProtocol::CHANNEL_SELECT_LENGTH);
        select.SetDataBufferUBYTE(UBYTE(STEREO_AUX_CHANNEL), 0);
        select.SetDataBufferUBYTE(2, 1);
        select.SetDataBufferUBYTE(ChannelSelectorProtocol::NO_ENGINE_CHANNEL, 2);
        selector->InformOtherObjects(select);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mControl->GetRMSDecayAlpha(1), 1500);
    EXPECT_EQ(mControl->GetSelectedChannel(), (sChannelStripKey{STEREO_AUX_CHANNEL, 2}));
    // ...and a change made on the surface, or a reset key, goes to the rack.
    ASSERT_TRUE(Send(P::P_RMS_DECAY_ALPHA, Word(700)));
    ASSERT_TRUE(Send(P::P_CONTROL_RESET + 1, {1}));
    ASSERT_EQ(rack->ReceivedWithMethod(P::P_RMS_DECAY_ALPHA).size(), 1u);
    EXPECT_EQ(rack->ReceivedWithMethod(P::P_RMS_DECAY_ALPHA).front().Word(0), 700);
    ASSERT_EQ(rack->ReceivedWithMethod(P::P_CONTROL_RESET + 1).size(), 1u);
    // The mirrors asked the rack for its values when the links were made.
    std::vector<UWORD> synced;
    for (const cProbe::sSync &sync : rack->mSyncs)
        synced.push_back(sync.mSourceMethod);
    EXPECT_EQ(synced, (std::vector<UWORD>{0x1000, 0x1001, 0x1004, 0x1005, 0x1006, 0x1007, 0x1009, 0x100B, 0x1008,
                                          0x100A, 0x100C}));
    cSyscallPollLocker lock;
    rack.reset();
    selector.reset();
}
// The modes the screens know (drawing 0-2, sonogram 0-1, data type 0) are
// all the surface keeps, from a peer or a show.
TEST_F(SurfaceRTAControl, AModeTheScreensDoNotKnowIsRefusedWithOneTrace)
{
    std::vector<UBYTE> badDrawing = DefaultStatus();
    badDrawing[3] = P::NUMBER_OF_VISUALISATION_MODES;
    std::vector<UBYTE> badSonogram = DefaultStatus();
    badSonogram[5] = 0xE9;
    std::vector<UBYTE> oneBadDataType = {1, 0, 1, 0, 0, 0, 1, 0x44, 0x00, 0x92, 0x00, 0x8A, 0x00, 1, 1, 1};
    const std::vector<sRejectedMessage> messages = {
        {"drawing mode 3", P::P_VISUALISATION_MODE, {P::NUMBER_OF_VISUALISATION_MODES}},
        {"drawing mode 43 of analyser 2", P::P_VISUALISATION_MODE + 1, {43}},
        {"sonogram mode 2", P::P_SONOGRAM_MODE, {P::NUMBER_OF_SONOGRAM_MODES}},
        {"sonogram mode 0xFF of analyser 2", P::P_SONOGRAM_MODE + 1, {0xFF}},
        {"sonogram data type 1", P::P_SONOGRAM_DATA_TYPE, {P::NUMBER_OF_SONOGRAM_DATA_TYPES}},
        {"a status with drawing mode 3", M_ALL_SET_CURRENT_STORE, badDrawing},
        {"a status with sonogram mode 233", P::P_STATUS, badSonogram},
        {"one analyser's status with data type 1", P::M_SET_RTA_STATUS, oneBadDataType},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mControl->GetHandle(), messages,
                                                          [this] { EXPECT_EQ(Status(), DefaultStatus()); }));

    for (UBYTE mode = 0; mode < P::NUMBER_OF_VISUALISATION_MODES; ++mode)
    {
        ASSERT_TRUE(Send(P::P_VISUALISATION_MODE + 1, {mode}));
        EXPECT_EQ(Status()[4], mode);
    }
    ASSERT_TRUE(Send(P::P_SONOGRAM_MODE, {1}));
    ASSERT_TRUE(Send(P::P_SONOGRAM_DATA_TYPE + 1, {0}));
    std::vector<UBYTE> legal = DefaultStatus();
    legal[3] = 1;
    legal[6] = 1;
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, legal));
    EXPECT_EQ(Status(), legal);
}

// Modes an older build kept from a peer go back to 0 at the next start,
// told once; the settings around them stay.
TEST_F(SurfaceRTAControl, ModesStoredOutOfRangeGoBackToZeroAtStartWithOneTrace)
{
    ASSERT_TRUE(Send(P::P_VISUALISATION_MODE, {2}));
    ASSERT_TRUE(Send(P::P_VISUALISATION_MODE + 1, {1}));
    ASSERT_TRUE(Send(P::P_PEQ_RTA_OPACITY, Word(40)));
    // The two drawing modes, 32 bits each, side by side in the store.
    const std::vector<UBYTE> modes = {2, 0, 0, 0, 1, 0, 0, 0};
    {
        cSyscallPollLocker lock;
        UBYTE *found = FindStoredBytesOnce(*mStorage, modes);
        ASSERT_NE(found, nullptr) << "the modes are not where the store keeps them, once";
        found[0] = 43;
        found[4] = 233;
    }
    Close();
    testing::internal::CaptureStdout();
    Open();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_NE(out.find("2 stored modes out of range"), std::string::npos) << out;
    std::vector<UBYTE> expected = DefaultStatus();
    expected[19] = 0;
    expected[20] = 40;
    EXPECT_EQ(Status(), expected);

    Close();
    testing::internal::CaptureStdout();
    Open();
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 0u) << "repaired once";
}
} // namespace SurfaceRTAControlNetObjectTestDetail
