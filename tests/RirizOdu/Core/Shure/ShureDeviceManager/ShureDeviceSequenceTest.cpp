// The three-step subscription sequence driven by the answers a device sends,
// on a recording ACN stack; and the value size of every property id.
#include "ShureSessionsFixture.h"

namespace ShureDeviceSequenceTestDetail
{
// A class the manager knows from the start, used to run the sequence with real property sets.
constexpr const char *SHIPPED_AXT = "CCB90E10-E139-11DF-8E92-0015C5F3F612";
// A class that the test adds itself, whose late set lies wholly inside its first set.
constexpr const char *SHARED_LATE_CLASS = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E803";

// The first number recorded with a call is its property id. The order of sending is kept, so a
// comparison also checks the order, and at() throws if a call was recorded without a number.
std::vector<uint32_t> Sent(const std::vector<cRecordingAcnStack::sCall> &calls, const std::string &name)
{
    std::vector<uint32_t> ids;
    for (const auto &call : calls)
        if (call.mName == name)
            ids.push_back(call.mNumbers.at(0));
    return ids;
}
// A set iterates in ascending order, which is the order each batch is expected to go out in.
std::vector<uint32_t> Ids(const std::set<uint32_t> &ids)
{
    return std::vector<uint32_t>(ids.begin(), ids.end());
}
} // namespace ShureDeviceSequenceTestDetail

using namespace ShureDeviceSequenceTestDetail;

class cShureSequence : public cShureSessions
{
protected:
    // Raises a message from the device on whatever session it has at that moment. After a re-join
    // this is the new session, so answers of the old one have to be raised by hand.
    void Answer(dmp_command_type type, const component_s *device, uint32_t id, std::vector<uint8_t> value = {})
    {
        mStack->RaiseDmp(type, mOwn, device, Session(device), id, value.empty() ? nullptr : value.data(),
                         unsigned(value.size()));
    }
    // The batch since the last ClearCalls: ids of `name`, and that it ended
    // in exactly one flush on the device's session.
    void ExpectBatch(const std::string &name, const std::vector<uint32_t> &ids, const component_s *device)
    {
        // The manager's timer may call the stack in between, so only the batch's own calls and the
        // flush are kept.
        const auto calls = Named(mStack->Calls(), {name, "dmp_tx_flush_all"});
        EXPECT_EQ(Sent(calls, name), ids);
        // Without this stop, an empty list would make the back() below undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().mName, "dmp_tx_flush_all");
        // The count runs from the last ClearCalls, so a caller that forgets to clear would count
        // an earlier flush as well.
        EXPECT_EQ(mStack->CountOf("dmp_tx_flush_all"), 1u);
        EXPECT_EQ(calls.back().mThird, Session(device));
        for (const auto &call : calls) {
            EXPECT_EQ(call.mFirst, mOwn);
            EXPECT_EQ(call.mSecond, device);
        }
    }
    size_t Gains() const
    {
        const auto lines = mReports.Lines();
        // rfind with position 0 matches only at the start of a line, so other lines that contain
        // the word are left out.
        return size_t(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string &line) { return line.rfind("gain ", 0) == 0; }));
    }
};

TEST_F(cShureSequence, AnAXTIsSubscribedReadThenLateSubscribedAndOnlyThenPassesEventsOn)
{
    const auto info = mManager->DcidInfo().Find(CCid(Bytes(SHIPPED_AXT).data()));
    ASSERT_TRUE(info);
    // A copy taken from the class table before the device exists, so the expected sets stay whole
    // while the device's own sets shrink with each answer.
    const cShureDeviceManager::DeviceReqInfo_t axt = *info;
    ASSERT_EQ(axt.mSubscribeProperties.size(), 17u);
    ASSERT_EQ(axt.mGetProperties.size(), 18u);
    ASSERT_EQ(axt.mLateSubscribeProperties.size(), 18u);
    // Ids already subscribed in the first step are not asked for again: 18 late ids less the 6
    // shared ones leave 12.
    std::set<uint32_t> late;
    for (uint32_t id : axt.mLateSubscribeProperties)
        if (!axt.mSubscribeProperties.count(id))
            late.insert(id);
    ASSERT_EQ(late.size(), 12u);

    component_s *device = Remote(Cid(0x01), SHIPPED_AXT);
    Found(device);
    mStack->ClearCalls();
    Event(SDT_EVENT_CONNECTED, device);
    ExpectBatch("dmp_tx_subscribe_property", Ids(axt.mSubscribeProperties), device);

    // Every first subscription but the last is answered: no read yet; an
    // Event now is dropped.
    mStack->ClearCalls();
    // The highest id is held back, which keeps the first step open by exactly one answer.
    const uint32_t lastFirst = *axt.mSubscribeProperties.rbegin();
    for (uint32_t id : axt.mSubscribeProperties)
        if (id != lastFirst)
            Answer(DMP_CMD_SUBSCRIBE_ACCEPT, device, id);
    // The reads wait for the whole first set, not for a part of it.
    EXPECT_EQ(mStack->CountOf("dmp_tx_get_property"), 0u);
    EXPECT_EQ(mStack->CountOf("dmp_tx_flush_all"), 0u);
    // 0xF0 would be a gain of -16. If it got through, the count of one gain line further down
    // would fail.
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF0});
    // A Reject counts as an answer.
    Answer(DMP_CMD_SUBSCRIBE_REJECT, device, lastFirst);
    ExpectBatch("dmp_tx_get_property", Ids(axt.mGetProperties), device);
    // The flags are set one step at a time, and the reads having been sent does not yet mean that
    // they are done.
    EXPECT_TRUE(Entry(device)->mSubscribeDone);
    EXPECT_FALSE(Entry(device)->mGetsDone);

    // Replies and failures; a reply for an id never asked and a second
    // reply are not passed on.
    mStack->ClearCalls();
    const uint32_t lastRead = *axt.mGetProperties.rbegin();
    // The test needs the gain to be among the reads, because a reply to an id that was not asked
    // for would be dropped.
    ASSERT_TRUE(axt.mGetProperties.count(0x02000102));
    Answer(DMP_CMD_GET_PROPERTY_REPLY, device, 0x02000102, {0xF6});
    // The first reply took the id out of the open reads, so this -12 finds nothing to answer, and
    // the line below still shows -10.
    Answer(DMP_CMD_GET_PROPERTY_REPLY, device, 0x02000102, {0xF4});
    ASSERT_FALSE(axt.mGetProperties.count(0x02001126));
    Answer(DMP_CMD_GET_PROPERTY_REPLY, device, 0x02001126, {1});
    EXPECT_EQ(mReports.Lines().back(), "gain 0123ABCD 1 -10 0");
    EXPECT_EQ(Gains(), 1u);
    // 255 is what the model holds before any power source is stored, so the unasked reply has not
    // reached it either.
    EXPECT_EQ(Entry(device)->mModel.mPowerSource[0], 255);
    // A failed read closes its id just as a reply does, so a device that lacks a property cannot
    // stall the sequence.
    for (uint32_t id : axt.mGetProperties)
        if (id != lastRead && id != 0x02000102)
            Answer(DMP_CMD_GET_PROPERTY_FAIL, device, id);
    EXPECT_EQ(mStack->CountOf("dmp_tx_subscribe_property"), 0u);
    Answer(DMP_CMD_GET_PROPERTY_FAIL, device, lastRead);
    ExpectBatch("dmp_tx_subscribe_property", Ids(late), device);
    EXPECT_TRUE(Entry(device)->mGetsDone);

    // A reply after the reads are done is dropped; so is an Event before
    // the last late answer, and neither is replayed.
    mStack->ClearCalls();
    // With no read left open, neither a reply nor a second failure may trigger the step again.
    Answer(DMP_CMD_GET_PROPERTY_REPLY, device, 0x02000102, {0xF4});
    Answer(DMP_CMD_GET_PROPERTY_FAIL, device, lastRead);
    // Only what the answers sent: the manager's own timer goes on
    // calling the stack meanwhile.
    EXPECT_TRUE(Named(mStack->Calls(), {"dmp_tx_subscribe_property", "dmp_tx_get_property", "dmp_tx_flush_all"}).empty())
        << "the late batch goes once";
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF2});
    // The same method as in the first step: all late ids but the highest are answered, and the
    // gate for Events must stay shut.
    const uint32_t lastLate = *late.rbegin();
    for (uint32_t id : late)
        if (id != lastLate)
            Answer(DMP_CMD_SUBSCRIBE_ACCEPT, device, id);
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF2});
    EXPECT_EQ(Gains(), 1u);
    EXPECT_FALSE(Entry(device)->mLateSubscribeDone);
    Answer(DMP_CMD_SUBSCRIBE_ACCEPT, device, lastLate);
    EXPECT_TRUE(Entry(device)->mLateSubscribeDone);
    // The dropped Events carried -14 and -16, and the model still holds the -10 that was read, so
    // they were not stored silently.
    EXPECT_EQ(Entry(device)->mModel.mGain[0], -10);
    // The same Event that was dropped before now passes, which leaves the last late answer as the
    // only difference.
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF2});
    EXPECT_EQ(mReports.Lines().back(), "gain 0123ABCD 1 -14 0");
    EXPECT_EQ(Gains(), 2u);
}

TEST_F(cShureSequence, AClassWithEmptySetsSendsOnlyItsFlushAndPassesNoEventOn)
{
    component_s *device = Remote(Cid(0x05), BARE_CLASS);
    Found(device);
    mStack->ClearCalls();
    Event(SDT_EVENT_CONNECTED, device);
    // With nothing to subscribe there is nothing to wait for either, and only one session call is
    // made on connecting.
    EXPECT_EQ(Named(mStack->Calls(), SESSION_CALLS).size(), 1u);
    const size_t lines = mReports.Lines().size();
    // Steps advance on answers, and a class without ids never gets one, so Events stay shut out.
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF6});
    EXPECT_EQ(mReports.Lines().size(), lines);
    const auto entry = Entry(device);
    EXPECT_FALSE(entry->mSubscribeDone || entry->mGetsDone || entry->mLateSubscribeDone);
}

TEST_F(cShureSequence, ALateSetOfSharedIdsLetsEventsThroughFromTheAnswerThatEmptiesIt)
{
    cShureDeviceManager::DeviceReqInfo_t info;
    info.mCategory = ExternalDeviceProtocol::CATEGORY_ULXD;
    // 0x02001100 is in the first set and in the late set, so a single answer to it closes it in
    // both.
    info.mSubscribeProperties = {0x02001100, 0x0200110A};
    info.mGetProperties = {0x01000000};
    info.mLateSubscribeProperties = {0x02001100};
    mManager->InsertDCID(SHARED_LATE_CLASS, info);
    component_s *device = Remote(Cid(0x06), SHARED_LATE_CLASS);
    Found(device);
    Event(SDT_EVENT_CONNECTED, device);
    // Before any answer the late set still holds its id, so this Event is dropped.
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF6});
    EXPECT_EQ(Gains(), 0u);
    // This empties the late set while 0x0200110A is still open in the first one, so the last flag
    // is set before the first.
    Answer(DMP_CMD_SUBSCRIBE_ACCEPT, device, 0x02001100);
    EXPECT_TRUE(Entry(device)->mLateSubscribeDone);
    EXPECT_FALSE(Entry(device)->mSubscribeDone);
    // The gate for Events looks at the late flag alone and opens although the first step is
    // unfinished.
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF6});
    EXPECT_EQ(Gains(), 1u);

    // The last first-step answer sends the read. The calls are cleared after it, so that only the
    // late step's batch is left to check.
    Answer(DMP_CMD_SUBSCRIBE_ACCEPT, device, 0x0200110A);
    mStack->ClearCalls();
    Answer(DMP_CMD_GET_PROPERTY_REPLY, device, 0x01000000, {'U', 'L', 'X'});
    // The only late id was already subscribed, so the batch has no subscriptions, but its flush
    // still goes out.
    ExpectBatch("dmp_tx_subscribe_property", {}, device);
}

TEST_F(cShureSequence, MessagesWithNullPartsOfOtherTypesOrFromStrangersDoNothing)
{
    component_s *device = Remote(Cid(0x01));
    // This component is never announced with Found, so the manager has no record of it.
    component_s *stranger = Remote(Cid(0x07));
    Found(device);
    Event(SDT_EVENT_CONNECTED, device);
    sdt_session_s *session = Session(device);
    mStack->ClearCalls();
    // The loop covers every first-step id, so if any one of these forms were accepted, the set
    // would empty and the reads would go out.
    for (uint32_t id : SUBSCRIBED) {
        mStack->RaiseDmp(DMP_CMD_SUBSCRIBE_ACCEPT, nullptr, device, session, id, nullptr, 0);
        mStack->RaiseDmp(DMP_CMD_SUBSCRIBE_ACCEPT, mOwn, nullptr, session, id, nullptr, 0);
        mStack->RaiseDmp(DMP_CMD_SUBSCRIBE_ACCEPT, mOwn, device, nullptr, id, nullptr, 0);
        mStack->RaiseDmp(DMP_CMD_SUBSCRIBE_ACCEPT, mOwn, stranger, session, id, nullptr, 0);
        for (dmp_command_type type : {DMP_CMD_GET_PROPERTY, DMP_CMD_SET_PROPERTY, DMP_CMD_SUBSCRIBE,
                                      DMP_CMD_UNSUBSCRIBE, DMP_CMD_SET_PROPERTY_FAIL, dmp_command_type(99)})
            mStack->RaiseDmp(type, mOwn, device, session, id, nullptr, 0);
    }
    EXPECT_TRUE(Named(mStack->Calls(), {"dmp_tx_get_property", "dmp_tx_subscribe_property", "dmp_tx_flush_all"}).empty());
    // The set is still whole, which shows that no single id was ticked off, a weaker fault than a
    // step moving on.
    EXPECT_EQ(Entry(device)->mReqInfo.mSubscribeProperties, SUBSCRIBED);
    EXPECT_FALSE(Entry(device)->mSubscribeDone);
}

TEST_F(cShureSequence, AnswersOfAReplacedSessionDoNotMoveTheNewSessionsSequence)
{
    component_s *device = Remote(Cid(0x01));
    Found(device);
    Event(SDT_EVENT_CONNECTED, device);
    // The pointer is kept so that messages can still be raised on this session after the device
    // has moved to another.
    sdt_session_s *old = Session(device);
    // The session is lost and cannot carry a JOIN: the re-join pass opens a
    // new one, which the device accepts.
    Locked([&] { mStack->mAddToSessionResult = false; });
    Event(SDT_EVENT_LOST, device);
    // Both conditions are needed: the device must have a different session, and its join must
    // still be awaiting an answer, before the acceptance below is raised.
    ASSERT_TRUE(WaitUntil([&] { return Session(device) != old && Entry(device)->mJoinPending; }));
    Event(SDT_EVENT_CONNECTED, device);
    sdt_session_s *fresh = Session(device);

    // The old session's late answers, each of them enough to move the
    // sequence on its own session.
    mStack->ClearCalls();
    // Answer always uses the current session, so this does the same work with the old one.
    const auto late = [&](dmp_command_type type, uint32_t id, std::vector<uint8_t> value = {}) {
        mStack->RaiseDmp(type, mOwn, device, old, id, value.empty() ? nullptr : value.data(), unsigned(value.size()));
    };
    for (uint32_t id : SUBSCRIBED)
        late(DMP_CMD_SUBSCRIBE_ACCEPT, id);
    // This id is the whole read set, and the one in the next line is the whole late set, so either
    // answer would finish its step if it counted.
    late(DMP_CMD_GET_PROPERTY_FAIL, 0x01000000);
    late(DMP_CMD_SUBSCRIBE_REJECT, 0x02001100);
    EXPECT_TRUE(Named(mStack->Calls(), {"dmp_tx_get_property", "dmp_tx_subscribe_property", "dmp_tx_flush_all"}).empty());
    std::optional<tEntry> entry = Entry(device);
    ASSERT_TRUE(entry);
    // The old accepts covered every id of this set, so a check of the device without its session
    // would have emptied it.
    EXPECT_EQ(entry->mReqInfo.mSubscribeProperties, SUBSCRIBED);
    EXPECT_EQ(entry->mReqInfo.mGetProperties, std::set<uint32_t>{0x01000000});
    EXPECT_EQ(entry->mReqInfo.mLateSubscribeProperties, std::set<uint32_t>{0x02001100});
    EXPECT_FALSE(entry->mSubscribeDone || entry->mGetsDone || entry->mLateSubscribeDone);

    // The new session's answers move it, and its reads go out on it.
    for (uint32_t id : SUBSCRIBED)
        Answer(DMP_CMD_SUBSCRIBE_ACCEPT, device, id);
    ExpectBatch("dmp_tx_get_property", {0x01000000}, device);
    // ExpectBatch looks up the session anew, while this compares with the pointer taken right
    // after connecting.
    EXPECT_EQ(Named(mStack->Calls(), {"dmp_tx_flush_all"}).at(0).mThird, fresh);

    // Once Events pass, one of the old session still does not.
    mSeen->Edit(device->cid, [](tEntry &record) { record.mLateSubscribeDone = true; });
    // The late flag was set by hand just above, which opens the gate for Events without answering
    // the reads and the late subscription.
    const size_t gains = Gains();
    late(DMP_CMD_EVENT, 0x02000102, {0xF0});
    EXPECT_EQ(Gains(), gains);
    // The device, id and value are the same as in the old session's Event, so only the session
    // decides that this one counts.
    Answer(DMP_CMD_EVENT, device, 0x02000102, {0xF0});
    EXPECT_EQ(Gains(), gains + 1);
}

TEST(ShureDeviceDataSize, EveryTabledIdHasItsSizeOnEveryChannelAndEveryOtherIdNone)
{
    // Ids that carry text, such as the device name at 0x01000012, have 0xFFFF in place of a byte
    // count. The others have the exact width of their value.
    const std::map<uint32_t, unsigned short> DEVICE = {
        {0x01000000, 0xFFFF}, {0x01000004, 8}, {0x01000012, 0xFFFF}, {0x01000021, 1},
        {0x01000027, 1},      {0x01060001, 1}, {0x01070009, 1},      {0x01400112, 0xFFFF}};
    // The keys are offsets within a channel. The gain, 0x0102, is looked up as 0x02000102,
    // 0x02010102, 0x02020102 and 0x02030102, and has size 1 at each.
    const std::map<uint32_t, unsigned short> CHANNEL = {
        {0x0001, 0xFFFF}, {0x0101, 1}, {0x0102, 1}, {0x0104, 1}, {0x0113, 4}, {0x0114, 4}, {0x0120, 1},
        {0x0802, 0xFFFF}, {0x0804, 4}, {0x080E, 1}, {0x0812, 2}, {0x0813, 2}, {0x0815, 1}, {0x0819, 2},
        {0x081A, 2},      {0x1100, 1}, {0x1107, 1}, {0x110A, 2}, {0x1126, 1}};
    const uint8_t cid[16] = {}, dcid[16] = {};
    auto size = [&](uint32_t id) { return cShureDeviceManager::GetDataSize(nullptr, id, cid, dcid); };
    for (const auto &[id, expected] : DEVICE)
        EXPECT_EQ(size(id), expected) << std::hex << id;
    for (uint32_t c = 0; c < 4; ++c)
        for (const auto &[offset, expected] : CHANNEL)
            EXPECT_EQ(size(0x02000000 + 0x10000 * c + offset), expected) << std::hex << offset << " " << c;
    // Channel index 3 is the last one with sizes; index 4 and anything above it must give 0.
    EXPECT_EQ(size(0x02030102), 1);
    EXPECT_EQ(size(0x02040102), 0);
    EXPECT_EQ(size(0x02FF0102), 0);
    // Neighbours of every tabled id, and the same offsets at the device level.
    for (const auto &[id, expected] : DEVICE)
        for (uint32_t near : {id - 1, id + 1})
            if (!DEVICE.count(near))
                EXPECT_EQ(size(near), 0) << std::hex << near;
    // Channel offsets count only under the channel prefix: for 0x0102, both 0x01100102 and
    // 0x03000102 must give 0.
    for (const auto &[offset, expected] : CHANNEL) {
        EXPECT_EQ(size(0x01000000 + offset + 0x100000), 0) << std::hex << offset;
        EXPECT_EQ(size(0x03000000 + offset), 0) << std::hex << offset;
        // Some offsets are neighbours of each other, such as 0x0101 and 0x0102 or 0x0812 and
        // 0x0813, so an id that is itself in the table is skipped.
        for (uint32_t near : {offset - 1, offset + 1})
            if (!CHANNEL.count(near))
                EXPECT_EQ(size(0x02010000 + near), 0) << std::hex << near;
    }
    // The lowest and the highest possible id must both give no size.
    EXPECT_EQ(size(0), 0);
    EXPECT_EQ(size(0xFFFFFFFF), 0);
}
