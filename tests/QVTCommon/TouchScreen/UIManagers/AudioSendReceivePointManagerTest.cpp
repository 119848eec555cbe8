// The user interface's patch-bay mirror against a stand-in for the rack's
// "Channel Mapper" on a running core: the fresh model, patch lists both
// ways, the virtual sound-check value, the active sources, owners and their
// validation, the texts, and bad input that must touch nothing.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/AudioSendReceivePointProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// These are method numbers on the mapper's side of the links. The manager uses its own for the
// same value: local outputs are 0x108C here but 0x1006 on the manager.
constexpr UWORD ASRPM_MAPPER_LOCAL_OUTPUTS = 0x108C;
constexpr UWORD ASRPM_MAPPER_SOURCE_A = 0x1000;
constexpr UWORD ASRPM_MAPPER_VIRTUAL = 0x1005;
constexpr UWORD ASRPM_MAPPER_ACTIVE = 0x1004;

// The rack's patch bay as the manager sees it: records what it is sent and
// sends patch lists as the mapper would.
class cFakeChannelMapper : public cProbe
{
public:
    cFakeChannelMapper() : cProbe(ChannelMapperProtocol::OBJECT_NAME, 390) {}
    // Under the dispatch lock.
    void SendList(UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        // An empty vector may hand out a null pointer, so the copy is skipped. The message is
        // still sent with length 0, which the bad-input test relies on.
        if (!payload.empty())
            memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        InformOtherObjects(message);
    }
};

// A list of `count` unassigned entries.
std::vector<UBYTE> AsrpmUnassignedList(int count)
{
    // An entry takes three bytes, so 32 local outputs make a list of 96 bytes and 128 inputs one
    // of 384.
    std::vector<UBYTE> list;
    for (int i = 0; i < count; ++i)
        list.insert(list.end(), {UBYTE(SOURCE_MUTED_CHANNEL), 0, 0});
    return list;
}

// Writes one entry as kind, high byte, low byte. Index 5 with kind 0 and number 3 fills bytes 15
// to 17 with 0, 0, 3. The index is not checked, so it must lie below the count the list was made
// with.
void AsrpmSetEntry(std::vector<UBYTE> &list, int index, UBYTE kind, UWORD number)
{
    list[size_t(index * 3)] = kind;
    list[size_t(index * 3 + 1)] = UBYTE(number >> 8);
    list[size_t(index * 3 + 2)] = UBYTE(number & 0xFF);
}

// Processes Qt events before each check of the condition. Owner updates and text changes reach the
// GUI thread through the event loop, so waiting without this would time out.
bool AsrpmProcessUntil(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// An owner of kind `kind` that records its calls and may run a correction
// when asked to validate.
class cFakeOwner : public cAudioReceivePointParent, public cAudioSendPointParent
{
public:
    // Both bases get the same kind, which lets one object own receive points and send points
    // alike.
    explicit cFakeOwner(eAudioPointParent kind) : cAudioReceivePointParent(kind), cAudioSendPointParent(kind) {}
    void ReceivePointUpdated() override
    {
        ++mReceiveUpdates;
        // Kept so a test can tell on which thread the owner was told, not merely that it was.
        mUpdateThread = QThread::currentThread();
    }
    void SendPointUpdated() override { ++mSendUpdates; }
    void ValidateReceivePointChanges() override
    {
        // Counted before the correction runs, since the correction may patch again and lead to
        // further validations.
        ++mReceiveValidations;
        if (mOnValidate)
            mOnValidate();
    }
    // The counters are atomic because validations can run on the dispatch thread while the test
    // thread reads them. The callback is a plain function object, so set it before the patch that
    // triggers it.
    std::atomic<int> mReceiveUpdates{0};
    std::atomic<int> mSendUpdates{0};
    std::atomic<int> mReceiveValidations{0};
    std::atomic<QThread *> mUpdateThread{nullptr};
    std::function<void()> mOnValidate;
};

class AudioSendReceivePointManager : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectAudioPointEnvironment::Install();
        // The reader is put in place before the manager is made, so the first texts are already
        // built from this configuration.
        sRackConfiguration::SetReader([] {
            sRackConfiguration configuration;
            configuration.mMixerConfiguration = sMixerConfigurationSettings::Default();
            // Pair index 2 covers input indexes 4 and 5. The text tests depend on it: input 5
            // reads as the left side of a stereo input.
            configuration.mStereoInputPairs[2] = 1; // inputs 5 and 6
            return configuration;
        });
        {
            cSyscallPollLocker lock;
            // The mapper and the listener exist before the links that name them are requested.
            mMapper.reset(new cFakeChannelMapper);
            mScreen.reset(new cListener("Other Patch Screen", 2));
            mManager = MakeNetObject<cAudioSendReceivePointManager>();
            mManager->CreateAssignments("");
            // Another screen, following the local outputs through the manager.
            RequestParameterLink(cAudioSendReceivePointManager::OBJECT_NAME, 0x1006, "Other Patch Screen", 0x1000,
                                 false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Anything still pending from set-up goes out on this tick, so that after Clear a test
        // starts with an empty record.
        ASSERT_TRUE(cCoreRunner::Tick());
        mMapper->Clear();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The network objects are taken down under the lock while the core still runs; the
            // core follows after the lock is released.
            mManager.reset();
            mMapper.reset();
            mScreen.reset();
        }
        mCore.reset();
        // The reader and the environment are set through static calls, so they outlast the fixture
        // and have to be reset here for the tests that follow.
        sRackConfiguration::SetReader({});
        cAudioPointEnvironment::Install(nullptr);
    }
    // Follows a target to the send point feeding it and returns that point's source. An unassigned
    // target is fed by the shared unassigned send point, not by null, so the chain holds and the
    // answer is SOURCE_MUTED_CHANNEL.
    sAudioSource FeedOf(eAudioTargetType type, UWORD number)
    {
        return mManager->GetReceivePoint(type, number)->GetSendPoint()->GetSource();
    }
    // Sends a list as the mapper and waits until the core has handled it. The inner block matters:
    // the dispatch lock must be free again before Settle waits for the dispatch.
    void SendFromMapper(UWORD method, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            mMapper->SendList(method, payload);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Members are destroyed in reverse order, so the core, declared first, goes last even if
    // TearDown did not reset it.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cFakeChannelMapper> mMapper;
    std::unique_ptr<cListener> mScreen;
    tNetObjectPtr<cAudioSendReceivePointManager> mManager;
};

// Checks the state of a fresh manager against its own size tables: the totals, the wiring of every
// point to the shared unassigned ones, and the links made during set-up.
TEST_F(AudioSendReceivePointManager, EveryPointExistsUnassignedAndEachPatchParameterIsLinkedBothWays)
{
    int sends = 0;
    int receives = 0;
    for (int kind = 0; kind < 45; ++kind)
        sends += cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS[kind];
    for (int kind = 0; kind < 41; ++kind)
        receives += cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[kind];
    // The totals pin both tables. Adding a point to a kind changes one of them and has to be
    // carried over here.
    EXPECT_EQ(sends, 3485);
    EXPECT_EQ(receives, 2854);

    cAudioSendPoint *unassigned = mManager->GetUnassignedSendPoint();
    // The same 2854 as the table's total, so at the start the unassigned send point feeds every
    // receive point.
    EXPECT_EQ(unassigned->GetReceivePoints().size(), 2854);
    for (int kind = 0; kind < 41; ++kind)
        for (UWORD n = 0; n < cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[kind]; ++n)
            ASSERT_EQ(mManager->GetReceivePoint(eAudioTargetType(kind), n)->GetSendPoint(), unassigned);
    // SOURCE_MUTED_CHANNEL is left out because it is the unassigned send point itself, whose list
    // holds the targets counted above. The other send points list the unassigned receive point as
    // a placeholder, not an empty list.
    for (int kind = 0; kind < 45; ++kind)
        for (UWORD n = 0; n < cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS[kind]; ++n)
            if (kind != SOURCE_MUTED_CHANNEL)
            {
                ASSERT_EQ(mManager->GetSendPoint(eAudioSourceType(kind), n)->GetReceivePoints(),
                          QList<cAudioReceivePoint *>{mManager->GetUnassignedReceivePoint()});
            }

    // 34 two-way sync links, the active sources last.
    ASSERT_EQ(mMapper->mSyncs.size(), 34u);
    EXPECT_EQ(mMapper->mSyncs.back().mSourceMethod, 0x1004);
    // The order of the links is part of the check: local outputs come sixth.
    EXPECT_EQ(mMapper->mSyncs[5].mSourceMethod, 0x108C);
    // The inform lists belong to objects on the running core, so they are read under the lock.
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x1006), 2) << "the mapper and the other screen";
    EXPECT_EQ(mMapper->GetNumberOfInformListItems(ASRPM_MAPPER_LOCAL_OUTPUTS), 1);
}

// Follows one patch from the mapper through the manager: the target's new feed, the signal, the
// send point's own list, and the copy for the other screen. The tick at the end is the moment at
// which an echo would leave.
TEST_F(AudioSendReceivePointManager, AListFromTheMapperIsAppliedToldAndForwardedButNeverEchoed)
{
    cAudioReceivePoint *output6 = mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, 5);
    QSignalSpy changed(output6, &cAudioReceivePoint::SendPointHasChanged);
    std::vector<UBYTE> list = AsrpmUnassignedList(32);
    // Index 5 is output 6, fed by rack input index 3; the other 31 entries stay unassigned.
    AsrpmSetEntry(list, 5, 0, 3);
    SendFromMapper(ASRPM_MAPPER_LOCAL_OUTPUTS, list);

    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 5).mSourceType, SOURCE_STAGEBOX_INPUT);
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 5).mSourceNumber, 3);
    EXPECT_EQ(changed.count(), 1);
    // The real target replaces the unassigned placeholder in the send point's list; it is not
    // added beside it.
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_STAGEBOX_INPUT, 3)->GetReceivePoints(),
              QList<cAudioReceivePoint *>{output6});
    const std::vector<sReceived> forwarded = mScreen->ReceivedWithMethod(0x1000);
    ASSERT_EQ(forwarded.size(), 1u);
    // The other screen gets the list byte for byte, under the method number it linked with.
    EXPECT_EQ(forwarded[0].mPayload, list);

    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mMapper->Received().empty()) << "nothing goes back without a correction";
}

// The sources the rack's router plays beyond the screens' first points (the
// second talkback output, the fifth delay-unit output, input 101 at its
// third mix point) each have a point of their own, taken with no trace.
TEST_F(AudioSendReceivePointManager, APatchFromAnyPointTheRouterPlaysFindsItsOwnPoint)
{
    const struct
    {
        eAudioSourceType mType;
        UWORD mNumber;
    } sources[] = {{SOURCE_TALKBACK, 1}, {SOURCE_DELAY_UNIT, 4}, {SOURCE_INPUT_MIX_POINT_3, 100},
                   {SOURCE_IEM, 8},      {SOURCE_WEDGE, 7},      {SOURCE_SIGNAL_GENERATOR, 7},
                   {SOURCE_RESERVED_31, 0}, {SOURCE_VIRTUAL_SOUND_CHECK_PORT, 511}};
    // The sources fill the entries from 0 upwards, so source k is expected to feed local output k.
    std::vector<UBYTE> list = AsrpmUnassignedList(32);
    int entry = 0;
    for (const auto &source : sources)
        AsrpmSetEntry(list, entry++, UBYTE(source.mType), source.mNumber);
    cTraceCollector traces;
    SendFromMapper(ASRPM_MAPPER_LOCAL_OUTPUTS, list);
    entry = 0;
    for (const auto &source : sources)
    {
        SCOPED_TRACE(entry);
        cAudioSendPoint *point = mManager->GetSendPoint(source.mType, source.mNumber);
        // A source outside the tables would come back as the unassigned point, so this tells a
        // real point from the fallback.
        ASSERT_NE(point, mManager->GetUnassignedSendPoint());
        // Comparing the whole list also shows that no two of these sources share a point: a shared
        // one would list two outputs.
        EXPECT_EQ(point->GetReceivePoints(),
                  QList<cAudioReceivePoint *>{mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, UWORD(entry))});
        ++entry;
    }
    // Catches a fallback that was traced even if the points above happened to match.
    EXPECT_EQ(traces.Count("out of range"), 0);
}

// Tasks change the model at once, but the lists are sent on the tick. Changes made between two
// ticks are therefore gathered into one list for the mapper.
TEST_F(AudioSendReceivePointManager, TasksGoToTheMapperAsOneWholeListOnTheNextTick)
{
    mManager->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 0, SOURCE_STAGEBOX_INPUT, 0);
    mManager->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 1, SOURCE_STAGEBOX_INPUT, 1);
    // Settle lets the core finish its queued work without a tick, so a send made directly by a
    // task would show up here.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mMapper->Received().empty()) << "sent before the tick";

    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mMapper->ReceivedWithMethod(ASRPM_MAPPER_LOCAL_OUTPUTS);
    ASSERT_EQ(sent.size(), 1u) << "two tasks in one tick send one list";
    // All 32 outputs at three bytes each, though two of them changed.
    ASSERT_EQ(sent[0].mPayload.size(), 96u);
    std::vector<UBYTE> expected = AsrpmUnassignedList(32);
    AsrpmSetEntry(expected, 0, 0, 0);
    AsrpmSetEntry(expected, 1, 0, 1);
    // Entry 0 is 0, 0, 0 and entry 1 is 0, 0, 1; the others remain muted.
    EXPECT_EQ(sent[0].mPayload, expected);
    EXPECT_EQ(mMapper->Received().size(), 1u) << "no other list was sent";

    // The second tick shows that sending a list also clears its pending mark.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mMapper->Received().size(), 1u) << "sent once";
}

TEST_F(AudioSendReceivePointManager, ABusyPatchLockAtTickTimeDefersTheSendToTheNextTick)
{
    mManager->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 0, SOURCE_STAGEBOX_INPUT, 0);
    {
        // The tick has to finish while this thread still holds the patch lock. So the manager must
        // pass over the send when the lock is taken, not wait for it, and keep the list pending
        // for the next tick.
        QMutexLocker lock(&mManager->GetPatchLock());
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(mMapper->Received().empty());
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mMapper->ReceivedWithMethod(ASRPM_MAPPER_LOCAL_OUTPUTS).size(), 1u);
}

// The outgoing value has two halves. The first 128 entries give the source of each virtual input;
// the second 128 run the other way and give, for each port, the input that uses it.
TEST_F(AudioSendReceivePointManager, TheVirtualSoundCheckValueNamesTheHighestInputOfEachVirtualInput)
{
    // Inputs 3 and 7 both take port 2, so the second half has to choose one of them.
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 3,
                                                                      SOURCE_VIRTUAL_SOUND_CHECK_PORT, 2),
                            mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 7,
                                                                      SOURCE_VIRTUAL_SOUND_CHECK_PORT, 2)});
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mMapper->ReceivedWithMethod(ASRPM_MAPPER_VIRTUAL);
    ASSERT_EQ(sent.size(), 1u);
    // 256 entries of three bytes.
    ASSERT_EQ(sent[0].mPayload.size(), 768u);
    std::vector<UBYTE> expected = AsrpmUnassignedList(256);
    AsrpmSetEntry(expected, 3, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 2);
    AsrpmSetEntry(expected, 7, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 2);
    // Port 2 sits at entry 130, bytes 390 to 392. They hold the channel kind, 0 and 7, because
    // input 7 is higher than input 3.
    AsrpmSetEntry(expected, 128 + 2, SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL, 7);
    EXPECT_EQ(sent[0].mPayload, expected);

    // Only the first half is read when the value comes in.
    std::vector<UBYTE> incoming = AsrpmUnassignedList(256);
    AsrpmSetEntry(incoming, 10, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 4);
    // This second-half entry disagrees with the first half on purpose; input 10 must still follow
    // port 4.
    AsrpmSetEntry(incoming, 128 + 10, SOURCE_STAGEBOX_INPUT, 1);
    SendFromMapper(ASRPM_MAPPER_VIRTUAL, incoming);
    EXPECT_EQ(FeedOf(TARGET_INPUT_VIRTUAL_SOURCE, 10).mSourceType, SOURCE_VIRTUAL_SOUND_CHECK_PORT);
    // The incoming list replaces the earlier patch: its entry 3 is muted, so input 3 loses port 2.
    EXPECT_EQ(FeedOf(TARGET_INPUT_VIRTUAL_SOURCE, 3).mSourceType, SOURCE_MUTED_CHANNEL);
}

// Feeds the manager unknown kinds, numbers past the end, cut-off lists and invalid tasks. A bad
// entry must cost its own target alone, and nothing here may leave a list pending for the mapper.
TEST_F(AudioSendReceivePointManager, BadOrShortInputIsTracedAndTouchesNothingElse)
{
    cTraceCollector traces;
    // A source kind of 50 leaves its target unassigned.
    std::vector<UBYTE> list = AsrpmUnassignedList(32);
    // A good entry in front of the bad ones shows that the rest of the list is still applied.
    AsrpmSetEntry(list, 0, 0, 7);
    // Source kinds run from 0 to 44, so 50 is outside the table.
    AsrpmSetEntry(list, 1, 50, 0);
    AsrpmSetEntry(list, 2, SOURCE_STAGEBOX_INPUT, 64); // past the 64 inputs
    SendFromMapper(ASRPM_MAPPER_LOCAL_OUTPUTS, list);
    // The two traces differ: an unknown kind is reported by itself, a bad number together with its
    // kind.
    EXPECT_EQ(traces.Count("SourceType out of range: 50"), 1);
    EXPECT_EQ(traces.Count("SourceType out of range: Type 0, Num: 64"), 1);
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 0).mSourceNumber, 7);
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 1).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 2).mSourceType, SOURCE_MUTED_CHANNEL);

    // A short list: whole entries only, the rest unchanged. 5 bytes: one entry.
    SendFromMapper(ASRPM_MAPPER_LOCAL_OUTPUTS, {0, 0, 9, 0, 0});
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 0).mSourceNumber, 9);
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 1).mSourceType, SOURCE_MUTED_CHANNEL);
    SendFromMapper(ASRPM_MAPPER_LOCAL_OUTPUTS, {});
    EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 0).mSourceNumber, 9);
    SendFromMapper(ASRPM_MAPPER_ACTIVE, {2});
    // One byte is less than an entry, so there is nothing to apply.
    SendFromMapper(ASRPM_MAPPER_VIRTUAL, {38});

    // Unassigning the unassigned points is traced and skipped.
    mManager->PerformTask(mManager->CreateTaskUnassignReceivePoint(INVALID_TARGET, 0));
    mManager->PerformTask(mManager->CreateTaskUnassignSendPoint(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(traces.Count("Attempt to unassign INVALID_TARGET"), 1);
    EXPECT_EQ(traces.Count("Attempt to unassign SOURCE_MUTED_CHANNEL"), 1);
    // A bad target acts on the unassigned receive point, which never goes out.
    mManager->PerformTaskSetTargetToHaveSource(eAudioTargetType(41), 0, SOURCE_STAGEBOX_INPUT, 0);
    EXPECT_EQ(traces.Count("TargetType out of range: 41"), 1);
    // After all of the above the tick finds nothing to send: lists from the mapper are not
    // returned, and the invalid tasks marked none.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mMapper->Received().empty());
}

// The value carries one byte per input and sets the active flag on that input's four source
// targets. It changes no patch, so neither the other screen nor the mapper is sent anything.
TEST_F(AudioSendReceivePointManager, ActiveSourcesMarkOneOfTheFourInputSourcesAndIgnoreLargeValues)
{
    std::vector<UBYTE> active(128, 0);
    // The byte counts from A = 1, so 3 sets the flag of C and clears the others.
    active[4] = 3; // source C
    active[5] = 7; // left as it was
    SendFromMapper(ASRPM_MAPPER_ACTIVE, active);
    auto isActive = [this](eAudioTargetType type, UWORD n) {
        return mManager->GetReceivePoint(type, n)->IsAssignmentActive();
    };
    EXPECT_FALSE(isActive(TARGET_INPUT_SOURCE_A, 4));
    EXPECT_TRUE(isActive(TARGET_INPUT_SOURCE_C, 4));
    EXPECT_FALSE(isActive(TARGET_INPUT_SOURCE_D, 4));
    // Input 0 was sent the byte 0, and that leaves source A marked as active with B clear.
    EXPECT_TRUE(isActive(TARGET_INPUT_SOURCE_A, 0));
    EXPECT_FALSE(isActive(TARGET_INPUT_SOURCE_B, 0));
    // Channel 5 keeps its fresh state: every source flag set.
    for (eAudioTargetType type : {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C,
                                  TARGET_INPUT_SOURCE_D})
        EXPECT_TRUE(isActive(type, 5));
    // A refused or an applied byte alike causes no traffic.
    EXPECT_EQ(mScreen->Received().size(), 0u);
    EXPECT_TRUE(mMapper->Received().empty());
}

TEST_F(AudioSendReceivePointManager, OwnersAreToldOnTheirOwnThreadAndTheirCorrectionsGoBackToTheMapper)
{
    // A channel that keeps input 2's source A equal to input 1's.
    cFakeOwner owner(AUDIO_POINT_PARENT_CHANNEL);
    owner.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 0, mManager.get(), true);
    owner.ClaimChildTarget(TARGET_INPUT_SOURCE_A, 1, mManager.get(), true);
    cAudioReceivePoint *left = mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 0);
    cAudioReceivePoint *right = mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 1);
    // Whenever source A of the first input is a rack input, the second is put on the next one: 4
    // gives 5. The kind is tested first because a muted source has no rack input to count on from.
    owner.mOnValidate = [&] {
        const sAudioSource source = left->GetSendPoint()->GetSource();
        if (source.mSourceType == SOURCE_STAGEBOX_INPUT)
            mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 1, source.mSourceType,
                                                       UWORD(source.mSourceNumber + 1));
    };
    // A patch from the mapper, handled on the dispatch thread.
    std::vector<UBYTE> list = AsrpmUnassignedList(128);
    AsrpmSetEntry(list, 0, SOURCE_STAGEBOX_INPUT, 4);
    SendFromMapper(ASRPM_MAPPER_SOURCE_A, list);
    // Checked straight after the list has settled: the correction runs as part of handling the
    // patch, with no tick or GUI event needed.
    EXPECT_EQ(right->GetSendPoint()->GetSource().mSourceNumber, 5);
    // At least one, since the correction is itself a patch and may bring on another validation.
    EXPECT_GE(owner.mReceiveValidations.load(), 1);
    // The update is delivered through the GUI thread's event loop, unlike the validation above.
    ASSERT_TRUE(AsrpmProcessUntil([&] { return owner.mReceiveUpdates.load() == 1; }));
    EXPECT_EQ(owner.mUpdateThread.load(), QThread::currentThread()) << "told on the GUI thread";

    // The correction alone goes back to the mapper.
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mMapper->ReceivedWithMethod(ASRPM_MAPPER_SOURCE_A);
    ASSERT_EQ(sent.size(), 1u);
    std::vector<UBYTE> expected = list;
    // The mapper knows its own entry 0 already, but lists go out whole, so it is sent again along
    // with the corrected entry 1.
    AsrpmSetEntry(expected, 1, SOURCE_STAGEBOX_INPUT, 5);
    EXPECT_EQ(sent[0].mPayload, expected);
}

// Drives two owners whose corrections keep triggering each other. If a patch made inside a
// validation validated at once, the calls would nest deeper with every link; here they must queue
// and still run to the end of the chain.
TEST_F(AudioSendReceivePointManager, OwnersCorrectingEachOtherAreValidatedOneAfterAnotherNeverInsideEachOther)
{
    // A chain over the first 64 source A points (one per rack input): each
    // feeds the next from the next rack input. A channel owns the even points and a dynamics unit
    // the odd ones, so every link of the chain is the other owner's
    // correction, and the channel (validated first) is handed more to
    // check by the dynamics unit after it.
    cFakeOwner channel(AUDIO_POINT_PARENT_CHANNEL);
    cFakeOwner unit(AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    constexpr int POINTS = 64;
    // The last point needs rack input index 63, so fewer than 64 inputs would break the chain for
    // another reason.
    ASSERT_GE(cAudioSendReceivePointManager::GetNumberOfSendPoints(SOURCE_STAGEBOX_INPUT), POINTS);
    for (int i = 0; i < POINTS; ++i)
        (i % 2 == 0 ? channel : unit).ClaimChildTarget(TARGET_INPUT_SOURCE_A, UWORD(i), mManager.get(), true);
    // The depth goes up on entry and down on exit, and the deepest value seen stays 1 if no
    // validation starts inside another.
    int depth = 0;
    int deepest = 0;
    // Visits the points of one owner and repairs the next point, which belongs to the other. With
    // parity 0 that is 0 to 1, 2 to 3 and so on up to 62 to 63; with parity 1 it is 1 to 2 up to
    // 61 to 62.
    const auto correct = [&](int parity) {
        ++depth;
        deepest = std::max(deepest, depth);
        for (int i = parity; i + 1 < POINTS; i += 2)
        {
            // The chain has not reached this point yet, so there is nothing to derive the next one
            // from.
            const sAudioSource source = FeedOf(TARGET_INPUT_SOURCE_A, UWORD(i));
            if (source.mSourceType != SOURCE_STAGEBOX_INPUT)
                continue;
            const sAudioSource next = FeedOf(TARGET_INPUT_SOURCE_A, UWORD(i + 1));
            // Patches only where the next point is wrong. This test is what lets the exchange end:
            // once the points agree, a validation makes no further change.
            if (next.mSourceType != SOURCE_STAGEBOX_INPUT || next.mSourceNumber != source.mSourceNumber + 1)
                mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, UWORD(i + 1), SOURCE_STAGEBOX_INPUT,
                                                           UWORD(source.mSourceNumber + 1));
        }
        --depth;
    };
    channel.mOnValidate = [&] { correct(0); };
    unit.mOnValidate = [&] { correct(1); };
    // Seeds the chain with point 0 on rack input 0. The checks follow without a settle, so the
    // call has to return with the whole chain done.
    mManager->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 0, SOURCE_STAGEBOX_INPUT, 0);
    EXPECT_EQ(deepest, 1) << "a validation ran inside another";
    for (int i = 0; i < POINTS; ++i)
        ASSERT_EQ(FeedOf(TARGET_INPUT_SOURCE_A, UWORD(i)).mSourceNumber, i) << "the chain stopped at " << i;
    // A pass can extend the chain by one link, because the owner's next point waits for the
    // other's correction. The channel has 32 links to repair and the unit 31, hence the two lower
    // bounds.
    EXPECT_GE(channel.mReceiveValidations.load(), POINTS / 2);
    EXPECT_GE(unit.mReceiveValidations.load(), POINTS / 2 - 1);
}

// Covers who owns a point when claims collide, when an owner lets go or is destroyed, and when the
// claimed number does not exist. It ends with the unassigning of a source that feeds several
// targets.
TEST_F(AudioSendReceivePointManager, ClaimsReleasesAndTheSharedUnassignedPoints)
{
    cTraceCollector traces;
    {
        cFakeOwner first(AUDIO_POINT_PARENT_SOCKET);
        cFakeOwner second(AUDIO_POINT_PARENT_SOCKET);
        first.ClaimChildTarget(TARGET_LOCAL_OUTPUT, 3, mManager.get(), false);
        // The later claim wins; the collision is reported by one trace.
        second.ClaimChildTarget(TARGET_LOCAL_OUTPUT, 3, mManager.get(), false);
        EXPECT_EQ(traces.Count("Parent already set"), 1);
        EXPECT_EQ(mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, 3)->GetParent(), &second);
        // The first owner's release has to check that it still owns the point, otherwise it would
        // clear the second owner's claim.
        first.ReleaseAllReceivePoints();
        EXPECT_EQ(mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, 3)->GetParent(), &second)
            << "releasing a replaced owner leaves the new one";

        // An out-of-range claim is traced and never owns the shared point.
        first.ClaimChildTarget(TARGET_LOCAL_OUTPUT, 32, mManager.get(), true);
        EXPECT_EQ(traces.Count("TargetNumber out of range: Type 1, Num: 32"), 1);
        EXPECT_EQ(mManager->GetUnassignedReceivePoint()->GetParent(), nullptr);
        EXPECT_EQ(first.CreateUnassignReceivePointTasks().size(), 1);
    }
    // Both owners have left the block above, and the second never released explicitly, so its
    // destruction must have cleared the parent.
    EXPECT_EQ(mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, 3)->GetParent(), nullptr) << "released when gone";

    // One source feeding three targets: unassigning it frees all three.
    for (UWORD n : {UWORD(2), UWORD(4), UWORD(6)})
        mManager->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, n, SOURCE_STAGEBOX_INPUT, 10);
    cAudioSendPoint *input11 = mManager->GetSendPoint(SOURCE_STAGEBOX_INPUT, 10);
    EXPECT_EQ(input11->GetReceivePoints().size(), 3);
    mManager->PerformTaskUnassignSendPoint(SOURCE_STAGEBOX_INPUT, 10);
    // With its three targets gone, the send point lists the unassigned placeholder again, as on a
    // fresh model.
    EXPECT_EQ(input11->GetReceivePoints(), QList<cAudioReceivePoint *>{mManager->GetUnassignedReceivePoint()});
    for (UWORD n : {UWORD(2), UWORD(4), UWORD(6)})
        EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, n).mSourceType, SOURCE_MUTED_CHANNEL);
}

// Checks the long and short texts of a range of points, the joined text of a send point with the
// order of its targets, and which points count as the right side of a stereo pair.
TEST_F(AudioSendReceivePointManager, TextsFollowTheTablesAndTheReceiveListIsSortedAfterAFlush)
{
    struct sTargetText
    {
        eAudioTargetType mType;
        UWORD mNumber;
        const char *mDescription;
        const char *mShort;
    };
    // Texts count from 1 where indexes count from 0. An FX unit has two inputs, so FX input index
    // 5 is unit 5 / 2 + 1 = 3 and input 5 % 2 + 1 = 2. Input index 4 reads as stereo because of
    // the pair set in the fixture.
    const sTargetText TARGETS[] = {
        {INVALID_TARGET, 0, "Unassigned", "Unassigned"},
        {TARGET_LOCAL_OUTPUT, 5, "VodAzuv Output, 6", "VodAzuv Output 6"},
        {TARGET_ZORVANE_OUTPUT, 0, "Main Zorvane 1", "Main Zorvane 1"},
        {TARGET_IO_MODULE_2_OUTPUT, 9, "VodAzuv I/O Port 2, Output 10", "I/O Port 2: 10"},
        {TARGET_INPUT_SOURCE_A, 4, "Input Channel  Left, Source A", "St Ip 5 L, A"},
        {TARGET_INPUT_SOURCE_B, 0, "Input Channel , Source B", "Ip 1, B"},
        {TARGET_FX_UNIT_INPUT, 5, "FX Unit 3, Input 2", "FX 3 Ip 2"},
        {TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 1, "St Group Insert Return,  Right", "St Grp Ins 2R"},
        {TARGET_TALKBACK_INPUT, 0, "Talkback", "Talkback"},
        {TARGET_DYNAMICS_UNIT_INPUT, 0, "Kiv6 1", "Kiv6 1"},
    };
    for (const sTargetText &text : TARGETS)
    {
        cAudioReceivePoint *point = mManager->GetReceivePoint(text.mType, text.mNumber);
        EXPECT_EQ(point->GetDescription(), QString::fromLatin1(text.mDescription)) << int(text.mType);
        EXPECT_EQ(point->GetShortDescription(), QString::fromLatin1(text.mShort)) << int(text.mType);
    }
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_STAGEBOX_INPUT, 0)->GetDescription(), QStringLiteral("VodAzuv Input, 1"));
    // The same split for outputs: index 3 is unit 3 / 2 + 1 = 2, output 3 % 2 + 1 = 2.
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_FX_RETURN, 3)->GetShortDescription(), QStringLiteral("FX 2 Out 2"));

    // Joined texts and display order.
    cAudioSendPoint *input1 = mManager->GetSendPoint(SOURCE_STAGEBOX_INPUT, 0);
    // A source that feeds nothing reads "Unassigned", while the unassigned send point itself reads
    // "Muted".
    EXPECT_EQ(input1->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Unassigned"));
    EXPECT_EQ(mManager->GetUnassignedSendPoint()->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Muted"));
    // The tasks are given in an order that differs from the expected one, so the list cannot pass
    // by keeping insertion order.
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 0, SOURCE_STAGEBOX_INPUT, 0),
                            mManager->CreateTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 1, SOURCE_STAGEBOX_INPUT, 0),
                            mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 0, SOURCE_STAGEBOX_INPUT,
                                                                      0)});
    const QList<cAudioReceivePoint *> order = input1->GetReceivePoints();
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order[0]->GetTargetType(), TARGET_FX_UNIT_INPUT);
    EXPECT_EQ(order[1]->GetTargetType(), TARGET_INPUT_SOURCE_A);
    EXPECT_EQ(order[2]->GetTargetType(), TARGET_LOCAL_OUTPUT);
    // The joined text follows the same order, so the local output comes last.
    EXPECT_TRUE(input1->GetConcatenatedReceivePointDescriptions().endsWith(QStringLiteral(";  VodAzuv Output, 1")));

    // Right-hand sides.
    EXPECT_TRUE(mManager->GetSendPoint(SOURCE_STEREO_GROUP, 3)->IsStereoRightHandSide());
    EXPECT_FALSE(mManager->GetSendPoint(SOURCE_STEREO_GROUP, 2)->IsStereoRightHandSide());
    EXPECT_FALSE(mManager->GetSendPoint(SOURCE_MONO_GROUP, 3)->IsStereoRightHandSide());
    EXPECT_TRUE(mManager->GetSendPoint(SOURCE_INPUT_DIRECT_OUT, 5)->IsStereoRightHandSide());
    EXPECT_FALSE(mManager->GetSendPoint(SOURCE_INPUT_DIRECT_OUT, 7)->IsStereoRightHandSide());
}

// A named socket owner, as the socket screens claim the rack's inputs.
class cNamedSocketOwner : public cAudioSendPointParent
{
public:
    // Claims as a socket owner, the kind whose name a rack input takes over in the test below.
    cNamedSocketOwner() : cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET) {}
    void SendPointUpdated() override {}
    QString GetOwnerName() const override { return mName; }
    QString mName = QStringLiteral("Kick In");
};

// Checks that text changes travel along the current patch in both directions: a target's new text
// to the send point feeding it, and a send point's new name to the targets it feeds.
TEST_F(AudioSendReceivePointManager, TextChangesReachTheFeedingSendPointAndTheTargetsItFeedsOnly)
{
    cAudioSendPoint *input1 = mManager->GetSendPoint(SOURCE_STAGEBOX_INPUT, 0);
    cAudioSendPoint *input2 = mManager->GetSendPoint(SOURCE_STAGEBOX_INPUT, 1);
    cAudioReceivePoint *sourceA5 = mManager->GetReceivePoint(TARGET_INPUT_SOURCE_A, 4);
    cAudioReceivePoint *output1 = mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, 0);
    cAudioReceivePoint *output2 = mManager->GetReceivePoint(TARGET_LOCAL_OUTPUT, 1);
    // Source A of input 5 moves from input 2 to input 1: only input 1 hears
    // of its text afterwards.
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 4, SOURCE_STAGEBOX_INPUT, 1),
                            mManager->CreateTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 0, SOURCE_STAGEBOX_INPUT, 0),
                            mManager->CreateTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 1, SOURCE_STAGEBOX_INPUT, 1)});
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 4, SOURCE_STAGEBOX_INPUT, 0)});
    ASSERT_EQ(sourceA5->GetSendPoint(), input1);
    // Lets signals still queued from the patches above arrive before the spies are attached, so
    // that they are not counted.
    ASSERT_TRUE(AsrpmProcessUntil([] { return true; }));

    QSignalSpy joined1(input1, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    QSignalSpy joined2(input2, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    // Inputs 5 and 6 become a mono pair: source A of input 5 has a new text.
    sRackConfiguration::SetReader([] {
        sRackConfiguration configuration;
        configuration.mMixerConfiguration = sMixerConfigurationSettings::Default();
        return configuration;
    });
    const QString stereoText = sourceA5->GetDescription();
    sourceA5->UpdateAllDescriptions();
    // The new text arrives by way of the event loop, hence the wait for it to differ from the
    // saved one.
    ASSERT_TRUE(AsrpmProcessUntil([&] { return sourceA5->GetDescription() != stereoText; }));
    ASSERT_FALSE(joined1.isEmpty());
    // The last signal is the one to look at, as the joined text may be announced more than once on
    // the way.
    EXPECT_TRUE(joined1.last().at(0).toString().contains(sourceA5->GetDescription()))
        << qPrintable(joined1.last().at(0).toString());
    EXPECT_TRUE(joined2.isEmpty()) << "the send point that fed it before is not told";

    // Input 1's parent-based name follows its socket owner's name; the
    // targets it feeds are told, the one input 2 feeds is not.
    QSignalSpy renamedA5(sourceA5, &cAudioReceivePoint::SendPointsParentBasedNameChanged);
    QSignalSpy renamed1(output1, &cAudioReceivePoint::SendPointsParentBasedNameChanged);
    QSignalSpy renamed2(output2, &cAudioReceivePoint::SendPointsParentBasedNameChanged);
    cNamedSocketOwner owner;
    owner.ClaimChildSource(SOURCE_STAGEBOX_INPUT, 0, mManager.get(), false);
    ASSERT_TRUE(AsrpmProcessUntil([&] { return input1->GetParentBasedName() == owner.mName; }));
    // Source A of input 5 and output 1 are both fed by input 1 and are told once each; output 2
    // hangs on input 2.
    EXPECT_EQ(renamedA5.count(), 1);
    EXPECT_EQ(renamed1.count(), 1);
    EXPECT_EQ(renamed2.count(), 0);
    EXPECT_EQ(output1->GetSendPointsParentBasedName(), owner.mName);
}

// Checks how the link mode changes the text of a rack port. With the main Zorvane linked, its
// ports read as the surface's; with I/O port B linked, the ports of I/O module 2 do, and the main
// Zorvane keeps its plain text.
TEST_F(AudioSendReceivePointManager, RackPortsBehindTheSurfacesZorvaneLinkReadAsTheSurfacesOwnPorts)
{
    struct sPortText
    {
        const char *mCase;
        eZorvaneConnection mMode;
        bool mSend;
        // Holds a source kind or a target kind, as mSend says, which is why it is a plain int.
        int mKind;
        UWORD mNumber;
        const char *mDescription;
        const char *mShort;
    };
    // Several rows sit at an edge: output 305 is the right side of the USB pair and 306 falls back
    // to the rack's text, as does output index 50 of I/O port 2, past the surface's share.
    const sPortText PORTS[] = {
        {"surface output", ZORVANE_VODAZUV_MAIN, false, TARGET_ZORVANE_OUTPUT, 7, "Surface Output, 8", "Surface 8"},
        {"headphones", ZORVANE_VODAZUV_MAIN, false, TARGET_ZORVANE_OUTPUT, 14, "Surface Headphone Output 1",
         "Headphone 1"},
        {"USB record right", ZORVANE_VODAZUV_MAIN, false, TARGET_ZORVANE_OUTPUT, 305, "USB Record, Right",
         "USB Record, Right"},
        {"past the USB pair", ZORVANE_VODAZUV_MAIN, false, TARGET_ZORVANE_OUTPUT, 306, "Main Zorvane 307",
         "Main Zorvane 307"},
        {"surface PX input", ZORVANE_VODAZUV_MAIN, true, SOURCE_ZORVANE_INPUT, 43, "Surface PX 5/6, Input 32",
         "PX 5/6: 32"},
        {"surface port 5 input", ZORVANE_VODAZUV_MAIN, true, SOURCE_ZORVANE_INPUT, 172,
         "Surface I/O Port 5, Input 1", "I/O Port 5: 1"},
        {"USB play left", ZORVANE_VODAZUV_MAIN, true, SOURCE_ZORVANE_INPUT, 300, "USB Play, Left", "USB Play, Left"},
        {"I/O port past the surface", ZORVANE_VODAZUV_IO_PORT_B, false, TARGET_IO_MODULE_2_OUTPUT, 50,
         "VodAzuv I/O Port 2, Output 51", "VodAzuv I/O Port 2, Output 51"},
        {"I/O port surface input", ZORVANE_VODAZUV_IO_PORT_B, true, SOURCE_IO_MODULE_2_INPUT, 5, "Surface Input 6",
         "Surface 6"},
        {"another I/O port", ZORVANE_VODAZUV_IO_PORT_B, false, TARGET_IO_MODULE_1_OUTPUT, 5,
         "VodAzuv I/O Port 1, Output 6", "I/O Port 1: 6"},
        {"main Zorvane unlinked", ZORVANE_VODAZUV_IO_PORT_B, true, SOURCE_ZORVANE_INPUT, 5, "Main Zorvane, 6",
         "Main Zorvane, 6"},
    };
    // Declared before the proxies that point to it, so it outlives them.
    cSocketManager sockets;
    for (const sPortText &port : PORTS)
    {
        cSocketProxyManager proxies(&sockets, port.mMode);
        mManager->SocketProxyManagerReady(&proxies);
        // The two branches give different pointer types; the cast brings both to the common base.
        const cAudioPoint *point =
            port.mSend ? static_cast<const cAudioPoint *>(mManager->GetSendPoint(eAudioSourceType(port.mKind), port.mNumber))
                       : mManager->GetReceivePoint(eAudioTargetType(port.mKind), port.mNumber);
        ASSERT_NE(point, nullptr) << port.mCase;
        EXPECT_EQ(point->CreateDescription(), QString::fromLatin1(port.mDescription)) << port.mCase;
        EXPECT_EQ(point->CreateShortDescription(), QString::fromLatin1(port.mShort)) << port.mCase;
        // The proxies are destroyed at the end of this pass, so the manager's pointer to them is
        // taken back first.
        mManager->SocketProxyManagerReady(nullptr);
    }
}
// A patch from a peer that names a source no send point stands for shows
// that target unassigned here and still goes on whole to the mapper, which
// checks each record it keeps: the other entries are not lost with it.
TEST_F(AudioSendReceivePointManager, APeersPatchNamingAnUnknownSourceGoesOnWholeWithThatTargetUnassigned)
{
    struct sCase
    {
        const char *mName;
        UBYTE mKind;
        UWORD mNumber;
        // False where the target is expected to end up unassigned.
        bool mKnown;
    };
    // Numbers 63 and 64 stand on either side of the limit of 64 stage box inputs.
    const sCase cases[] = {
        {"kind 50", 50, 0, false},
        {"kind 0xFF", 0xFF, 0, false},
        {"stage box input 64", UBYTE(SOURCE_STAGEBOX_INPUT), 64, false},
        {"stage box input 0xFFFF", UBYTE(SOURCE_STAGEBOX_INPUT), 0xFFFF, false},
        {"stage box input 63", UBYTE(SOURCE_STAGEBOX_INPUT), 63, true},
        {"stage box input 4", UBYTE(SOURCE_STAGEBOX_INPUT), 4, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<UBYTE> list = AsrpmUnassignedList(32);
        AsrpmSetEntry(list, 1, c.mKind, c.mNumber);
        // A good entry after the tested one, to show that the rest of the list is applied.
        AsrpmSetEntry(list, 2, UBYTE(SOURCE_STAGEBOX_INPUT), 7);
        // Lists would add up from case to case; clearing keeps the count below at one.
        mMapper->Clear();
        // Posted to the manager's own method, as another screen would, not sent by the mapper.
        // Such a list is passed on while it is handled, so Settle is enough and no tick is needed.
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), AudioSendReceivePointProtocol::P_LOCAL_OUTPUTS, list));
        ASSERT_TRUE(cCoreRunner::Settle());
        const auto passedOn = mMapper->ReceivedWithMethod(ASRPM_MAPPER_LOCAL_OUTPUTS);
        ASSERT_EQ(passedOn.size(), 1u);
        // The unknown kind or number is still in the bytes sent on, although the manager shows
        // that target as unassigned. Sending its own view would replace the entry by a muted one.
        EXPECT_EQ(passedOn[0].mPayload, list);
        EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 2).mSourceNumber, 7);
        // Every list sets all 32 outputs, so the result does not depend on the case before it.
        if (c.mKnown)
            EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 1).mSourceNumber, c.mNumber);
        else
            EXPECT_EQ(FeedOf(TARGET_LOCAL_OUTPUT, 1).mSourceType, SOURCE_MUTED_CHANNEL);
    }
}
} // namespace
