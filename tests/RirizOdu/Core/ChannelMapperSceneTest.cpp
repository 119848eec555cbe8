// The patch bay's recall: the input-record decoders, the status it answers
// and recalls, and the scene update.
#include "RirizOdu/Core/ChannelMapperFixture.h"

namespace ChannelMapperFixture
{
namespace ChannelMapperSceneTest
{
// --- Decoders ----------------------------------------------------------------------

TEST_F(cChannelMapperTest, VersionThreeInputRecordsRecallSourceAOnly)
{
    Start();
    // Channel 1 starts on source C so that the drop to 0 below must come from the recall and not
    // from the state Start leaves.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {1, ACTIVE_INPUT_SOURCE_C});
    // Held for the direct mapper calls. The Sends in these tests run before a lock is taken or
    // after its scope has closed.
    cSyscallPollLocker lock;
    // Both sources used here differ from channel to channel in the outcome: channel 1 gets its own
    // route, and channel 5 stands for the other 127 records, which share one source.
    std::vector<sAudioSource> records(128, Source(SOURCE_STAGEBOX_INPUT, 0));
    records[1] = Source(SOURCE_ZORVANE_INPUT, 12);
    const tBytes bytes = SourceTable(records);
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, bytes);
    bool recall[128];
    for (bool &flag : recall)
        flag = true;
    bool active = false, a = false, b = false, c = false, d = false;
    int pos = 0;
    mMapper->FullInputChannelPatch(message, pos, 3, recall, true, active, a, b, c, d);
    // A version 3 record is one source of three bytes, so the block takes 128 * 3 = 384 bytes and
    // pos stops right behind it, where the next table would start.
    EXPECT_EQ(pos, 384);
    EXPECT_TRUE(active);
    EXPECT_TRUE(a);
    // The record has no active-source byte, so the decoder falls back to source A (0) and reports
    // the change through active.
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(1), 0);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 1), 0, 0, 0, 9, 12));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 5), 2, 0, 0, 5, 0));

    // A block cut short is refused whole.
    cJTNetMessage shortMessage = MakeCoreMessage(0, 0, 0, 0, tBytes(100, 0));
    // Version 4 records take 13 bytes each, so the block needs 128 * 13 = 1664 bytes and the 100
    // given cannot hold it.
    pos = 0;
    testing::internal::CaptureStdout();
    mMapper->FullInputChannelPatch(shortMessage, pos, 4, recall, true, active, a, b, c, d);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("runs past"), std::string::npos);
    // Channel 1's record would be bytes 13 to 25, inside the 100 zero bytes that did arrive. A
    // decoder that applied records while reading would have overwritten this route before it
    // noticed the end.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 1), 0, 0, 0, 9, 12));
}

TEST_F(cChannelMapperTest, RecallGuardKeepsInsertSendsOutOfAFilteredRecall)
{
    Start();
    cSyscallPollLocker lock;
    const sAudioSource send = Source(SOURCE_INPUT_INSERT_SEND_1, 3);
    const sAudioSource input = Source(SOURCE_STAGEBOX_INPUT, 3);
    // Outside a recall the guard lets an insert send replace a plain source.
    EXPECT_TRUE(mMapper->CanUpdateEvenIfInsertSend(input, send));
    mMapper->SetRecallState(true, false);
    // The guard needs both the recall state and this flag. From here on it refuses a change when
    // either the old or the new source is an insert send, hence the check in both argument orders;
    // two plain sources still pass.
    mMapper->GetRecallFilter().mFlags[sChannelMapperRecallFilter::INSERT_FLAG] = 1;
    EXPECT_FALSE(mMapper->CanUpdateEvenIfInsertSend(input, send));
    EXPECT_FALSE(mMapper->CanUpdateEvenIfInsertSend(send, input));
    EXPECT_TRUE(mMapper->CanUpdateEvenIfInsertSend(input, Source(SOURCE_STAGEBOX_INPUT, 4)));

    // A local-output block: output 0 keeps its insert send, output 1 changes.
    std::vector<sAudioSource> outputs;
    // The block starts as a copy of the current outputs, so outputs 2 to 31 carry no change and
    // just the two entries set below can.
    for (int k = 0; k < 32; ++k)
        outputs.push_back(mMapper->GetStageBoxOutputSource(k));
    outputs[0] = send;
    outputs[1] = input;
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, SourceTable(outputs));
    sAudioSource table[32];
    // RouterOutputPatch compares the message with this table and writes accepted sources back into
    // it, so it has to hold the current state first.
    for (int k = 0; k < 32; ++k)
        table[k] = mMapper->GetStageBoxOutputSource(k);
    UBYTE changed[32] = {};
    int pos = 0;
    EXPECT_TRUE(mMapper->RouterOutputPatch(message, pos, table, changed, 32, 0, nullptr));
    // The refused entry keeps its default source and its changed flag stays 0, while the call as a
    // whole still answers true: one guarded output does not stop the rest of the block.
    EXPECT_TRUE(table[0].IsSameSource(Source(SOURCE_MONO_GROUP, 0)));
    EXPECT_EQ(changed[0], 0);
    EXPECT_TRUE(table[1].IsSameSource(input));
    EXPECT_EQ(changed[1], 1);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1), 8, 0, 0, 5, 3));

    // With the second argument true the guard no longer holds insert sends back, although the
    // insert flag is still set. The same message, read again from position 0, now gives output 0
    // its insert send.
    mMapper->SetRecallState(true, true);
    pos = 0;
    EXPECT_TRUE(mMapper->RouterOutputPatch(message, pos, table, changed, 32, 0, nullptr));
    EXPECT_TRUE(table[0].IsSameSource(send));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(0), 0, 0, 0, 1, 3));
}

// --- Status --------------------------------------------------------------------

class cChannelMapperStatusTest : public cChannelMapperTest
{
protected:
    // The status the mapper answers the peer.
    tBytes Status()
    {
        Send(M_ALL_GET_CURRENT_STORE, {});
        const std::vector<tBytes> replies = Payloads(*mPeer, M_REPLY_OK);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and cannot be used
        // in a function that returns one. With no reply the caller gets an empty table.
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? tBytes() : replies.back();
    }
    static void PutSource(tBytes &status, int offset, const sAudioSource &source)
    {
        // A source takes three bytes: its type, then its number with the high byte first. Number
        // 769 is stored as 3, 1. The caller must keep offset + 2 inside the status, as the index
        // is not checked.
        status[size_t(offset)] = UBYTE(source.mSourceType);
        status[size_t(offset) + 1] = UBYTE(source.mSourceNumber >> 8);
        status[size_t(offset) + 2] = UBYTE(source.mSourceNumber);
    }
    // The same state written in the layout of version 1, 2 or 3.
    static tBytes ToOlderVersion(const tBytes &v5, UBYTE version)
    {
        // A version 5 input record is 13 bytes from offset 1 + 13 * i: the active source, then A,
        // B, C and D at three bytes each. The older layouts hold A alone, so bytes 1 to 3 of each
        // record are copied and 1664 bytes shrink to 384.
        tBytes old{version};
        for (int i = 0; i < 128; ++i)
            old.insert(old.end(), v5.begin() + 1 + 13 * i + 1, v5.begin() + 1 + 13 * i + 4);
        // Version 1 also lacks the virtual sound check block at 1665 to 2563, so its copy starts
        // 899 bytes later, just behind the range end.
        old.insert(old.end(), v5.begin() + (version >= 2 ? 1665 : 2564), v5.begin() + 6827); // .. rack
        // Version 5 holds a left and a right source for each of these eight entries. The older
        // layouts have room for one, so the right one is dropped.
        for (int j = 0; j < 8; ++j)
            old.insert(old.end(), v5.begin() + 6827 + 6 * j, v5.begin() + 6827 + 6 * j + 3);
        // The older layouts have six more bytes here, which version 5 has no data for.
        old.insert(old.end(), 6, 0);
        // Each version ends after the last table it knows: 1 before the dynamics, 2 before the
        // serial I/O, 3 after it. Version 1 comes to 1 + 384 + 4263 + 24 + 6 + 1464 = 6142 bytes,
        // and version 3 to 7245.
        const int end = version == 1 ? 8339 : version == 2 ? 8531 : 8543; // VJ, dynamics, serial I/O
        old.insert(old.end(), v5.begin() + 6875, v5.begin() + end);
        return old;
    }
};

TEST_F(cChannelMapperStatusTest, StatusIsVersionFiveWithEveryTableAtItsOffset)
{
    Start();
    const tBytes status = Status();
    // The twelve talkback groups close the status with 148 bytes each: 8556 + 12 * 148 = 10332.
    // ASSERT stops the test here, since the reads below would run past a shorter table.
    ASSERT_EQ(status.size(), 10332u);
    EXPECT_EQ(status[0], 5);
    EXPECT_EQ(tBytes(status.begin() + 1, status.begin() + 5), (tBytes{0, 0, 0, 0})); // channel 1 on local input 1
    EXPECT_EQ(tBytes(status.begin() + 1665, status.begin() + 1668), (tBytes{SOURCE_VIRTUAL_SOUND_CHECK_PORT, 0, 0}));
    EXPECT_EQ(status[2563], 128); // range end
    // Output 2 is the second three-byte record of the table at 6632, so it lies at 6635 to 6637
    // and holds mono group number 1, counted from 0.
    EXPECT_EQ(tBytes(status.begin() + 6632 + 3, status.begin() + 6638), (tBytes{SOURCE_MONO_GROUP, 0, 1}));
    EXPECT_EQ(tBytes(status.begin() + 6731, status.begin() + 6734), (tBytes{SOURCE_FX_SEND, 0, 0}));
    // A group record starts with its colour byte, and the name follows as zero-terminated text.
    // The last record, at 8556 + 148 * 11 = 10184, shows that the stride holds to the end.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&status[8556 + 1])), "Talkback Group 1");
    EXPECT_EQ(status[8556], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&status[8556 + 148 * 11 + 1])), "Talkback Group 12");
}

TEST_F(cChannelMapperStatusTest, AFullRecallRestoresTheTablesAndAnEqualOneChangesNothing)
{
    Start();
    const tBytes saved = Status();
    std::vector<sAudioSource> outputs;
    {
        cSyscallPollLocker lock;
        for (int k = 0; k < 32; ++k)
            outputs.push_back(mMapper->GetStageBoxOutputSource(k));
    }
    // One output is moved away from the saved state, so the recall has a difference to undo.
    outputs[1] = Source(SOURCE_STAGEBOX_INPUT, 7);
    Send(P_LOCAL_OUTPUT_PATCH, SourceTable(outputs));
    EXPECT_EQ(Link(P_LOCAL_OUTPUT_PATCH).size(), 1u);
    EXPECT_EQ(Link(P_TALKBACK_ADDITIVE_MODE).size(), 1u);
    Send(M_ALL_SET_CURRENT_STORE, saved);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetStageBoxOutputSource(1).IsSameSource(Source(SOURCE_MONO_GROUP, 1)));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1), 0, 0, 0, 2, 768 + 1));
    }
    EXPECT_EQ(Payloads(*mWatcher, P_LOCAL_OUTPUT_PATCH).size(), 1u);
    // A status read after the recall must match the saved one byte for byte, which covers the
    // tables not checked one by one above.
    EXPECT_EQ(Status(), saved);
    // Empties the watcher, so the counts below see the second recall alone.
    mWatcher->Take();
    // The same status again: no table is informed, talkback still is.
    Send(M_ALL_SET_CURRENT_STORE, saved);
    // Taken once and counted twice, because taking the messages removes them from the watcher.
    const std::vector<sReceived> received = mWatcher->Take();
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const sReceived &r) { return r.mMethod == P_LOCAL_OUTPUT_PATCH; }),
              0);
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const sReceived &r) { return r.mMethod == P_TALKBACK_ADDITIVE_MODE; }),
              1);
}

TEST_F(cChannelMapperStatusTest, FiltersKeepTheirBaysAndTheSerialPatchIsAlwaysRecalled)
{
    Start();
    const tBytes saved = Status();
    // Moves one table of each kind away from the saved state: outputs, insert returns, serial
    // patch and input source A. Whatever still shows these values after a recall was kept by the
    // filter.
    auto change = [&] {
        std::vector<sAudioSource> outputs = Muted(32);
        Send(P_LOCAL_OUTPUT_PATCH, SourceTable(outputs));
        std::vector<sAudioSource> returns = Muted(128);
        returns[0] = Source(SOURCE_ZORVANE_INPUT, 2); // a socket without a preamp
        Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(returns));
        std::vector<sAudioSource> serial = Muted(4);
        Send(P_IMX6_PATCH, SourceTable(serial));
        tBytes table = DefaultTableA();
        // Byte 2 is the low byte of the first record's number, so channel 0 moves to stagebox
        // input 33.
        table[2] = 33;
        Send(P_INPUT_SOURCE_A, table);
    };
    change();
    {
        cSyscallPollLocker lock;
        sChannelMapperRecallFilter filter;
        filter.mFlags[2] = 1; // keep the outputs
        mMapper->SetRecallFilter(filter);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, saved);
    {
        cSyscallPollLocker lock;
        // The outputs stay muted as change left them, while the serial patch and the input source
        // return to their saved values.
        EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(NO_AUDIO_SOURCE));
        EXPECT_TRUE(mMapper->GetiMX6InputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
        EXPECT_TRUE(mMapper->GetInputChannelSource(0, 0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
        mMapper->SetRecallFilter(sChannelMapperRecallFilter());
    }
    // Bay flags 1, 0, 1: only the insert bay (and the serial patch) comes back.
    change();
    // The three bay flags precede a whole status, and a 1 keeps its bay: inputs kept, inserts
    // recalled, outputs kept.
    tBytes bays{1, 0, 1};
    bays.insert(bays.end(), saved.begin(), saved.end());
    Send(M_SET_STATUS_EXTRACT_FILTERS, bays);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(NO_AUDIO_SOURCE));
    // Still 33 from the second change, so the first flag held the input bay back.
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 33)));
    EXPECT_TRUE(mMapper->GetiMX6InputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
    // The saved insert return was muted. Mute is set again here, so the source that change put on
    // it has gone.
    EXPECT_EQ(mMapper->GetChannelMap(UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_INPUT_PROCESSOR) + 512)).mMute,
              1);
    // The filter the scene manager set is back after the bay recall.
    EXPECT_EQ(mMapper->GetRecallFilter().mFlags[0], 0);
    EXPECT_EQ(mMapper->GetRecallFilter().mInputs[5], 0);
}

TEST_F(cChannelMapperStatusTest, AFilteredRecallWithEverythingSafeTakesNothingNotEvenTheSerialPatch)
{
    Start();
    const tBytes saved = Status();
    Send(P_IMX6_PATCH, SourceTable(Muted(4)));
    {
        cSyscallPollLocker lock;
        sChannelMapperRecallFilter filter;
        // Both the bay flags and all 128 input filters must be set before the recall is skipped as
        // a whole.
        for (UBYTE &flag : filter.mFlags)
            flag = 1;
        mMapper->SetRecallFilter(filter);
        for (int i = 0; i < 128; ++i)
            mMapper->SetInputRecallFilter(UBYTE(i), true);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, saved);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetiMX6InputSource(0).IsSameSource(NO_AUDIO_SOURCE));
        // The bay flags stay set, so releasing this one input is enough to let the recall run. The
        // serial patch has no flag of its own and comes back with it.
        mMapper->SetInputRecallFilter(9, false);
    }
    // One input not safe: the recall runs, and the serial patch comes back.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, saved);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetiMX6InputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
    mMapper->SetRecallFilter(sChannelMapperRecallFilter());
    for (int i = 0; i < 128; ++i)
        mMapper->SetInputRecallFilter(UBYTE(i), false);
}

TEST_F(cChannelMapperStatusTest, AKeptInputRecallsItsSourcesButNotItsActiveSource)
{
    Start();
    // Inputs 5 and 6 get the same treatment: 2 in the saved status, 0 live. Input 5 alone is
    // filtered, which makes 6 the control.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {5, 2});
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {6, 2});
    tBytes saved = Status();
    // Offset 67 is input 5's source A: one version byte, five records of 13, then the
    // active-source byte.
    PutSource(saved, 1 + 13 * 5 + 1, Source(SOURCE_STAGEBOX_INPUT, 40));
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {5, 0});
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {6, 0});
    {
        cSyscallPollLocker lock;
        mMapper->SetInputRecallFilter(5, true);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, saved);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 5).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 40)));
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(5), 0);
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(6), 2);
    mMapper->SetInputRecallFilter(5, false);
}

TEST_F(cChannelMapperStatusTest, BadVersionsAndShortStatusesAreDroppedWithATrace)
{
    Start();
    const tBytes saved = Status();
    struct sCase
    {
        tBytes mPayload;
        const char *mTrace;
    };
    // One byte short, with output 1 altered well before the cut. If tables were applied before the
    // length was checked, the last line of this test would find stagebox input 9 there.
    tBytes cutFive(saved.begin(), saved.end() - 1);
    PutSource(cutFive, 6632, Source(SOURCE_STAGEBOX_INPUT, 9));
    tBytes cutOne = ToOlderVersion(saved, 1);
    cutOne.pop_back();
    // 0 and 6 lie just outside the accepted versions 1 to 5. Both statuses keep their full length,
    // so the version byte alone decides.
    tBytes zero = saved;
    zero[0] = 0;
    tBytes six = saved;
    six[0] = 6;
    const sCase cases[] = {{{}, "without its version byte"},
                           {zero, "Version number mismatch: 0"},
                           {six, "Version number mismatch: 6"},
                           {cutFive, "needs 10332"},
                           {cutOne, "needs 6142"}};
    for (const sCase &c : cases)
    {
        const std::string trace = Send(M_ALL_SET_CURRENT_STORE, c.mPayload);
        EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
    }
    // Three bay flags with no status behind them.
    const std::string bayTrace = Send(M_SET_STATUS_EXTRACT_FILTERS, {0, 0, 0});
    EXPECT_NE(bayTrace.find("ignored"), std::string::npos) << bayTrace;
    cSyscallPollLocker lock;
    // Not one of the refused messages may mark a table as changed.
    EXPECT_EQ(mMapper->CountDirty(), 0);
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(Source(SOURCE_MONO_GROUP, 0)));
}

TEST_F(cChannelMapperStatusTest, OlderVersionsClearDynamicsAndPickOneTalkbackGroup)
{
    Start();
    tBytes saved = Status();
    PutSource(saved, 8339, Source(SOURCE_STAGEBOX_INPUT, 3)); // dynamics unit 1
    PutSource(saved, 6827, Source(SOURCE_MAIN, 1));            // talk-to-PAFL 1 left
    Send(M_ALL_SET_CURRENT_STORE, saved);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetDynamicsInputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 3)));
    }
    // Version 1 ends before the dynamics table. The recall clears that table and does not leave
    // the live source in place, so an old show gives the same result whatever was loaded before
    // it.
    Send(M_ALL_SET_CURRENT_STORE, ToOlderVersion(saved, 1));
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetDynamicsInputSource(0).IsSameSource(NO_AUDIO_SOURCE));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_EXTERNAL_TALK_TO_PAFL + 1));
    }
    // Version 4: one byte names the single active group.
    struct sCase
    {
        UBYTE mGroup;
        int mActive; // -1 for none
    };
    // Groups count from 0 to 11. A 3 makes group 3 the single active one, and 12 is out of range
    // and leaves none active.
    for (const sCase &c : {sCase{3, 3}, sCase{12, -1}})
    {
        // Version 4 matches version 5 up to 8543, then has one byte where version 5 has 13. The
        // group records therefore start at 8544 and the total is 8543 + 1 + 1776 = 10320.
        tBytes v4(saved.begin(), saved.begin() + 8543);
        v4[0] = 4;
        v4.push_back(c.mGroup);
        v4.insert(v4.end(), saved.begin() + 8556, saved.end());
        ASSERT_EQ(v4.size(), 10320u);
        // Skips the colour byte to hit the first letter. The changed name comes back only if the
        // decoder reads the groups from 8544 and not from 8556.
        v4[8544 + 1] = 'X'; // group 1's name
        Send(M_ALL_SET_CURRENT_STORE, v4);
        cSyscallPollLocker lock;
        for (int g = 0; g < 12; ++g)
            EXPECT_EQ(mMapper->IsTalkbackGroupActive(g), g == c.mActive) << g;
        EXPECT_FALSE(mMapper->IsTalkbackAdditive());
        EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(0)), "Xalkback Group 1");
    }
}

// --- Scene update --------------------------------------------------------------

class cChannelMapperUpdateTest : public cChannelMapperStatusTest
{
protected:
    // The peer's update request; answers the reply's method and payload.
    std::pair<UWORD, tBytes> Update(const tBytes &scene)
    {
        Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
        // Messages that are not an answer are passed over. Take also empties the peer, so a later
        // Status call counts its own reply alone.
        for (const sReceived &received : mPeer->Take())
            if (received.mMethod == M_REPLY_OK || received.mMethod == M_REPLY_FAIL)
                return {received.mMethod, received.mPayload};
        ADD_FAILURE() << "no answer";
        return {0, {}};
    }
    static tBytes At(const tBytes &status, int offset, int bytes = 3)
    {
        // The default of three bytes is one source record. The range is not checked, so the status
        // must reach offset + bytes.
        return tBytes(status.begin() + offset, status.begin() + offset + bytes);
    }
};

TEST_F(cChannelMapperUpdateTest, TrackingTakesTheChangedItemsAndNothingChangedIsRefused)
{
    Start();
    tBytes scene = Status();
    PutSource(scene, 6632 + 3 * 2, Source(SOURCE_STAGEBOX_INPUT, 20)); // the scene's output 3
    PutSource(scene, 6632 + 3 * 1, Source(SOURCE_STAGEBOX_INPUT, 21)); // and output 2
    // Tracking is switched on before any output is touched. With no change recorded there is
    // nothing to put into the scene, and the update is answered with a failure.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Update(scene).first, M_REPLY_FAIL);

    std::vector<sAudioSource> outputs;
    {
        cSyscallPollLocker lock;
        for (int k = 0; k < 32; ++k)
            outputs.push_back(mMapper->GetStageBoxOutputSource(k));
    }
    outputs[1] = Source(SOURCE_STAGEBOX_INPUT, 7);
    Send(P_LOCAL_OUTPUT_PATCH, SourceTable(outputs));
    const tBytes before = Status();
    const auto answer = Update(scene);
    ASSERT_EQ(answer.first, M_REPLY_OK);
    ASSERT_EQ(answer.second.size(), 10332u);
    // Output 2 changed while tracking was on, so the live 7 replaces the scene's 21. Output 3 did
    // not, so the scene's 20 stays although the live source differs.
    EXPECT_EQ(At(answer.second, 6632 + 3), SourceTable({Source(SOURCE_STAGEBOX_INPUT, 7)}));
    EXPECT_EQ(At(answer.second, 6632 + 6), SourceTable({Source(SOURCE_STAGEBOX_INPUT, 20)}));
    // The update leaves the object alone.
    EXPECT_EQ(Status(), before);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
}

TEST_F(cChannelMapperUpdateTest, TheUpdateFilterKeepsItsPartsAndOutputsAreInsertAware)
{
    Start();
    const sAudioSource send = Source(SOURCE_INPUT_INSERT_SEND_1, 4);
    std::vector<sAudioSource> outputs = Muted(128);
    outputs[0] = send;                              // current: an insert send
    outputs[1] = Source(SOURCE_STAGEBOX_INPUT, 1); // current: plain
    Send(P_FIRST_IO_MODULE_OUTPUT_PATCH, SourceTable(outputs));
    tBytes scene = Status();
    // Three outputs, three situations: the live source is an insert send, the scene's source is
    // one, or neither is.
    PutSource(scene, 6875, Source(SOURCE_STAGEBOX_INPUT, 30));
    PutSource(scene, 6875 + 3, Source(SOURCE_INPUT_INSERT_SEND_2, 9));
    PutSource(scene, 6875 + 6, Source(SOURCE_STAGEBOX_INPUT, 31));
    struct sCase
    {
        bool mInsertKept;
        bool mOutputsKept;
        std::vector<sAudioSource> mExpected;
    };
    // A set flag puts the live value into the answer. The insert flag does so where either side is
    // an insert send, so output 3 still follows the scene; the output flag does so for all three;
    // with neither, the scene's sources are returned.
    const sCase cases[] = {
        {false, false, {Source(SOURCE_STAGEBOX_INPUT, 30), Source(SOURCE_INPUT_INSERT_SEND_2, 9), Source(SOURCE_STAGEBOX_INPUT, 31)}},
        {true, false, {send, Source(SOURCE_STAGEBOX_INPUT, 1), Source(SOURCE_STAGEBOX_INPUT, 31)}},
        {false, true, {send, Source(SOURCE_STAGEBOX_INPUT, 1), Source(SOURCE_MUTED_CHANNEL, 0)}},
    };
    for (const sCase &c : cases)
    {
        {
            cSyscallPollLocker lock;
            mFilter.mOther.mChannelMapper.mInsertPatchbay = c.mInsertKept;
            mFilter.mOther.mChannelMapper.mOutputPatchbay = c.mOutputsKept;
        }
        const auto answer = Update(scene);
        ASSERT_EQ(answer.first, M_REPLY_OK);
        EXPECT_EQ(At(answer.second, 6875, 9), SourceTable(c.mExpected)) << c.mInsertKept << c.mOutputsKept;
    }
}

TEST_F(cChannelMapperUpdateTest, AnOlderSceneIsAnsweredAsVersionFive)
{
    Start();
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {2, 2});
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {3, 2});
    std::vector<sAudioSource> tableB = Muted(128);
    tableB[2] = Source(SOURCE_STAGEBOX_INPUT, 9); // a B source the scene lacks
    Send(P_INPUT_SOURCE_B, SourceTable(tableB));
    tBytes current = Status();
    // Confirms that the live state has this B source, so its absence from the answer further down
    // must come from the scene.
    ASSERT_EQ(At(current, 1 + 13 * 2 + 4), SourceTable({tableB[2]}));
    // Changes the copy the scene is built from and not the mapper. ToOlderVersion keeps just this
    // left source.
    PutSource(current, 6827, Source(SOURCE_MAIN, 5));
    tBytes scene = ToOlderVersion(current, 3);
    ASSERT_EQ(scene.size(), 7245u);
    {
        cSyscallPollLocker lock;
        mFilter.mInputs[3].mSourceSelect = true; // channel 4's active source is in the update
    }
    const auto answer = Update(scene);
    ASSERT_EQ(answer.first, M_REPLY_OK);
    ASSERT_EQ(answer.second.size(), 10332u);
    EXPECT_EQ(answer.second[0], 5);
    // Both channels are live on 2, but a version 3 scene has no active source and reads as 0.
    // Channel 3 (counted from 0) answers 2 because its filter flag takes the live value.
    EXPECT_EQ(answer.second[1 + 13 * 2], 0);
    EXPECT_EQ(answer.second[1 + 13 * 3], 2);
    EXPECT_EQ(At(answer.second, 1 + 13 * 2 + 4), SourceTable({NO_AUDIO_SOURCE}));
    // The single old source becomes a left and right pair: main 5 is answered as main 4 and main
    // 5.
    EXPECT_EQ(At(answer.second, 6827, 6), SourceTable({Source(SOURCE_MAIN, 4), Source(SOURCE_MAIN, 5)}));

    tBytes bad = scene;
    bad[0] = 9;
    // An unknown version, and below it a scene one byte short at 7244, are both answered with a
    // failure and an empty payload, so the peer is not left waiting.
    EXPECT_EQ(Update(bad), (std::pair<UWORD, tBytes>{M_REPLY_FAIL, {}}));
    scene.pop_back();
    EXPECT_EQ(Update(scene), (std::pair<UWORD, tBytes>{M_REPLY_FAIL, {}}));
}

TEST_F(cChannelMapperUpdateTest, ResettingGroupOneFromAnOldShowMakesItTheOnlyGroup)
{
    Start();
    EXPECT_EQ(Link(P_FIRST_TALKBACK_GROUP_ASSIGNS).size(), 1u);
    tBytes assigns(64, 0);
    assigns[3] = 1;
    Send(P_TALKBACK_RESET_GROUP_1, assigns);
    // The reset is passed on to the watcher as an ordinary assignment table for the first group.
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_TALKBACK_GROUP_ASSIGNS), std::vector<tBytes>{assigns});
    // One byte less than the 64 mixes need. The table is all zero, so had it been applied, the
    // assignment of mix 3 checked below would be gone.
    const std::string trace = Send(P_TALKBACK_RESET_GROUP_1, tBytes(63, 0));
    EXPECT_NE(trace.find("needs 64"), std::string::npos) << trace;
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->IsTalkbackGroupActive(0));
    for (int g = 1; g < 12; ++g)
        EXPECT_FALSE(mMapper->IsTalkbackGroupActive(g)) << g;
    EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(0, 3));
    EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(0, 4));
    // Name and colour match the values a fresh status holds for group 1.
    EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(0)), "Talkback Group 1");
    EXPECT_EQ(mMapper->GetTalkbackGroupColour(0), 2);
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_GROUPS));
}

} // namespace ChannelMapperSceneTest
} // namespace ChannelMapperFixture
