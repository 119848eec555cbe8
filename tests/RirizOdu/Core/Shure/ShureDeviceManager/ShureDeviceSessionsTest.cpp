// Discovery, sessions, re-joins and expiry of the wireless receivers on a
// recording ACN stack, with the manager's own threads running.
#include "ShureSessionsFixture.h"

TEST_F(cShureSessions, AFoundDeviceOfAKnownClassGetsARecordASessionAndOneReport)
{
    const struct
    {
        const char *mClass;
        uint8_t mFirst;
        long mCategory;
    } CASES[] = {{ULXD_CLASS, 0x01, 3}, {P10T_CLASS, 0x02, 0}, {AXT_CLASS, 0x03, 1}};
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.mClass);
        component_s *device = Remote(Cid(c.mFirst), c.mClass);
        const size_t lines = mReports.Lines().size();
        mStack->ClearCalls();
        Found(device);
        const auto calls = Named(mStack->Calls(), SESSION_CALLS);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].mName, "sdt_create_session");
        EXPECT_EQ(calls[0].mNumbers, (std::vector<uint32_t>{2, 1}));
        EXPECT_EQ(calls[0].mFirst, mOwn);
        EXPECT_EQ(calls[0].mSecond, device);

        const std::optional<tEntry> entry = Entry(device);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->mSessionState, cShureDeviceManager::DEVICE_SESSION_NEW);
        EXPECT_TRUE(entry->mJoinPending);
        EXPECT_FALSE(entry->mGetsDone || entry->mSubscribeDone || entry->mLateSubscribeDone);
        EXPECT_NE(entry->mSession, nullptr);
        EXPECT_EQ(long(entry->mReqInfo.mCategory), c.mCategory);
        EXPECT_EQ(entry->mReqInfo.mSubscribeProperties, SUBSCRIBED);
        EXPECT_EQ(entry->mReqInfo.mGetProperties, std::set<uint32_t>{0x01000000});
        EXPECT_EQ(entry->mReqInfo.mLateSubscribeProperties, std::set<uint32_t>{0x02001100});
        EXPECT_EQ(long(entry->mModel.mCategory), c.mCategory);
        EXPECT_EQ(std::memcmp(entry->mModel.mCid, device->cid, 16), 0);
        EXPECT_EQ(std::memcmp(entry->mModel.mDcid, device->dcid, 16), 0);
        EXPECT_EQ(entry->mModel.mGain[3], -18) << "the model starts at its starting values";
        const std::string name = cShureDeviceManager::NodeNameFromCID(CCid(device->cid));
        EXPECT_EQ(LinesFrom(lines),
                  std::vector<std::string>{"discovered " + name + " " + std::to_string(c.mCategory) + " 0 1"});
    }
    EXPECT_EQ(mSeen->Devices().size(), 3u);
}

TEST_F(cShureSessions, AFoundDeviceOfAnUnknownClassChangesNothingAndReportsNothing)
{
    component_s *device = Remote(Cid(0x04), UNKNOWN_CLASS);
    mStack->ClearCalls();
    Found(device);
    EXPECT_TRUE(mSeen->Devices().empty());
    EXPECT_TRUE(Named(mStack->Calls(), SESSION_CALLS).empty());
    EXPECT_TRUE(mReports.Lines().empty());
}

TEST_F(cShureSessions, ConnectedReportsThenSubscribesTheSetInAscendingOrderWithOneFlush)
{
    component_s *device = Remote(Cid(0x01));
    component_s *bare = Remote(Cid(0x05), BARE_CLASS);
    Found(device);
    Found(bare);
    sdt_session_s *session = Session(device);
    mStack->ClearCalls();
    const size_t lines = mReports.Lines().size();
    Event(SDT_EVENT_CONNECTED, device);

    const std::optional<tEntry> entry = Entry(device);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mSessionState, cShureDeviceManager::DEVICE_SESSION_CONNECTED);
    EXPECT_FALSE(entry->mJoinPending);
    EXPECT_EQ(LinesFrom(lines), (std::vector<std::string>{"connection 0123ABCD 1 3", "full 0123ABCD 1 3"}));
    const auto calls = Named(mStack->Calls(), SESSION_CALLS);
    ASSERT_EQ(calls.size(), 5u);
    const uint32_t order[2] = {0x01000012, 0x02000001};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[size_t(2 * i)].mName, "get_dmp_address");
        EXPECT_EQ(calls[size_t(2 * i)].mNumbers, (std::vector<uint32_t>{order[i], 0, 2, 0, 1, 0, 1}));
        EXPECT_EQ(calls[size_t(2 * i + 1)].mName, "dmp_tx_subscribe_property");
        EXPECT_EQ(calls[size_t(2 * i + 1)].mNumbers, (std::vector<uint32_t>{order[i], 0}));
        EXPECT_EQ(calls[size_t(2 * i + 1)].mFirst, mOwn);
        EXPECT_EQ(calls[size_t(2 * i + 1)].mSecond, device);
        EXPECT_EQ(calls[size_t(2 * i + 1)].mThird, session);
    }
    EXPECT_EQ(calls[4].mName, "dmp_tx_flush_all");
    EXPECT_EQ(calls[4].mThird, session);
    // The first full status carries the starting values.
    ASSERT_FALSE(mReports.Models().empty());
    EXPECT_EQ(mReports.Models().back().mFrequency[0], 0xFFFFFFFFu);

    mStack->ClearCalls();
    Event(SDT_EVENT_CONNECTED, bare);
    const auto bareCalls = Named(mStack->Calls(), SESSION_CALLS);
    ASSERT_EQ(bareCalls.size(), 1u) << "an empty set gives only the flush";
    EXPECT_EQ(bareCalls[0].mName, "dmp_tx_flush_all");
}

TEST_F(cShureSessions, EachSessionEventSetsItsStateAndReportsAgainWhenRepeated)
{
    const struct
    {
        sdt_event_type mEvent;
        cShureDeviceManager::eDeviceSessionState mState;
        std::vector<std::string> mLines; // for one event
    } CASES[] = {
        {SDT_EVENT_REFUSED, cShureDeviceManager::DEVICE_SESSION_REFUSED, {"connection 0123ABCD 0 0"}},
        {SDT_EVENT_LOST, cShureDeviceManager::DEVICE_SESSION_LOST, {"connection 0123ABCD 0 0"}},
        {SDT_EVENT_DISCONNECTED,
         cShureDeviceManager::DEVICE_SESSION_DISCONNECTED,
         {"connection 0123ABCD 0 0", "full 0123ABCD 0 3"}},
        {SDT_EVENT_CONNECTED,
         cShureDeviceManager::DEVICE_SESSION_CONNECTED,
         {"connection 0123ABCD 1 3", "full 0123ABCD 1 3"}},
    };
    component_s *device = Remote(Cid(0x01));
    Found(device);
    for (const auto &c : CASES) {
        SCOPED_TRACE(int(c.mEvent));
        // Pending again, as after a re-join.
        mSeen->Edit(device->cid, [](tEntry &entry) { entry.mJoinPending = true; });
        const size_t lines = mReports.Lines().size();
        Event(c.mEvent, device);
        Event(c.mEvent, device);
        const std::optional<tEntry> entry = Entry(device);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->mSessionState, c.mState);
        EXPECT_FALSE(entry->mJoinPending);
        std::vector<std::string> twice = c.mLines;
        twice.insert(twice.end(), c.mLines.begin(), c.mLines.end());
        EXPECT_EQ(LinesFrom(lines), twice);
    }
    // Events 0 and 1 are not the manager's.
    const size_t lines = mReports.Lines().size();
    Event(SDT_EVENT_FOREIGN_CONNECT, device);
    Event(SDT_EVENT_FOREIGN_DISCONNECT, device);
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_CONNECTED);
    EXPECT_EQ(mReports.Lines().size(), lines);
}

TEST_F(cShureSessions, ADisconnectionSendsTheResetReadingsWithTheKeptNamesGainsAndFrequencies)
{
    component_s *device = Remote(Cid(0x01));
    Found(device);
    Event(SDT_EVENT_CONNECTED, device);
    mSeen->Edit(device->cid, [](tEntry &entry) {
        entry.mModel.mDeviceName = "Rack 2";
        entry.mModel.mChannelName[1] = "Vox";
        entry.mModel.mGain[1] = 12;
        entry.mModel.mFrequency[1] = 470125;
        entry.mModel.mBatteryBars[1] = 4;
        entry.mModel.mRFLevel[1][2] = -50;
        entry.mModel.mMute[1] = 1;
    });
    Event(SDT_EVENT_DISCONNECTED, device);
    const tModel sent = mReports.Models().back();
    EXPECT_EQ(sent.mDeviceName, "Rack 2");
    EXPECT_EQ(sent.mChannelName[1], "Vox");
    EXPECT_EQ(sent.mGain[1], 12);
    EXPECT_EQ(sent.mFrequency[1], 470125u);
    EXPECT_EQ(sent.mBatteryBars[1], 255);
    EXPECT_EQ(sent.mRFLevel[1][2], -120);
    EXPECT_EQ(sent.mMute[1], 0);
    EXPECT_EQ(Entry(device)->mModel.mBatteryBars[1], 255) << "the record's own model is reset too";
}

TEST_F(cShureSessions, EveryConnectionRunsTheWholeSequenceFromFreshSets)
{
    component_s *device = Remote(Cid(0x01));
    Found(device);
    Event(SDT_EVENT_CONNECTED, device);
    // As after a finished sequence.
    mSeen->Edit(device->cid, [](tEntry &entry) {
        entry.mReqInfo.mSubscribeProperties.clear();
        entry.mReqInfo.mGetProperties.clear();
        entry.mReqInfo.mLateSubscribeProperties.clear();
        entry.mGetsDone = entry.mSubscribeDone = entry.mLateSubscribeDone = true;
    });
    Event(SDT_EVENT_DISCONNECTED, device);
    mStack->ClearCalls();
    Event(SDT_EVENT_CONNECTED, device);
    const std::optional<tEntry> entry = Entry(device);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->mReqInfo.mSubscribeProperties, SUBSCRIBED);
    EXPECT_EQ(entry->mReqInfo.mGetProperties, std::set<uint32_t>{0x01000000});
    EXPECT_EQ(entry->mReqInfo.mLateSubscribeProperties, std::set<uint32_t>{0x02001100});
    EXPECT_FALSE(entry->mGetsDone || entry->mSubscribeDone || entry->mLateSubscribeDone);
    EXPECT_EQ(mStack->CountOf("dmp_tx_subscribe_property"), 2u);
}

TEST_F(cShureSessions, AnEventOfAnotherSessionThanTheRecordsLeavesItAlone)
{
    component_s *device = Remote(Cid(0x01));
    Found(device);
    char other = 0;
    const size_t lines = mReports.Lines().size();
    mStack->ClearCalls();
    Event(SDT_EVENT_CONNECTED, device, reinterpret_cast<sdt_session_s *>(&other));
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_NEW);
    EXPECT_TRUE(Entry(device)->mJoinPending);
    EXPECT_EQ(mReports.Lines().size(), lines);
    EXPECT_TRUE(Named(mStack->Calls(), SESSION_CALLS).empty());
}

TEST_F(cShureSessions, RejoinPassSkipsConnectedAndPendingRejoinsTheDiscoveredAndDropsTheRest)
{
    // In CID order: two to drop, then one to re-join, so the walk must go
    // on past removals.
    component_s *expired = Remote(Cid(0x10));
    component_s *forgotten = Remote(Cid(0x11));
    component_s *refused = Remote(Cid(0x12));
    component_s *connected = Remote(Cid(0x13));
    component_s *pending = Remote(Cid(0x14));
    for (component_s *device : {expired, forgotten, refused, connected, pending})
        Found(device);
    sdt_session_s *refusedSession = Session(refused);
    Locked([&] {
        expired->discovery_state = ACN_DISCOVERY_EXPIRED;
        mStack->Forget(forgotten);
    });
    const uint8_t forgottenCid[16] = {0x11, 0x23, 0xAB, 0xCD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    Event(SDT_EVENT_CONNECTED, connected);
    mStack->ClearCalls();
    const size_t lines = mReports.Lines().size();
    // Events for the two to drop: their component records as the stack had them.
    mStack->RaiseSdt(SDT_EVENT_LOST, mOwn, expired, Session(expired));
    component_s stale = *forgotten;
    std::memcpy(stale.cid, forgottenCid, 16);
    mStack->RaiseSdt(SDT_EVENT_DISCONNECTED, mOwn, &stale, Session(&stale));
    Event(SDT_EVENT_REFUSED, refused);
    const size_t reported = mReports.Lines().size();

    ASSERT_TRUE(WaitUntil([&] { return mSeen->Devices().size() == 3 && Entry(refused)->mJoinPending; }));
    PassRejoins(2);
    EXPECT_FALSE(Entry(expired));
    EXPECT_FALSE(Entry(&stale));
    const auto adds = Named(mStack->Calls(), {"sdt_add_to_session"});
    ASSERT_EQ(adds.size(), 1u) << "connected, pending and re-joined records are skipped";
    EXPECT_EQ(adds[0].mFirst, refusedSession);
    EXPECT_EQ(adds[0].mSecond, refused);
    EXPECT_EQ(adds[0].mNumbers, std::vector<uint32_t>{2});
    EXPECT_EQ(mStack->CountOf("sdt_destroy_session"), 0u);
    EXPECT_EQ(mStack->CountOf("sdt_create_session"), 0u);
    EXPECT_EQ(mReports.Lines().size(), reported) << "removals are not reported";
    EXPECT_GT(reported, lines);
    EXPECT_EQ(Entry(refused)->mSessionState, cShureDeviceManager::DEVICE_SESSION_REFUSED);
}

TEST_F(cShureSessions, ARejoinThatCannotBeSentReplacesTheSessionAndIgnoresTheOldOne)
{
    component_s *device = Remote(Cid(0x01));
    Found(device);
    sdt_session_s *old = Session(device);
    Locked([&] { mStack->mAddToSessionResult = false; });
    mStack->ClearCalls();
    Event(SDT_EVENT_LOST, device);
    ASSERT_TRUE(WaitUntil([&] { return Session(device) != old && Entry(device)->mJoinPending; }));
    const auto calls = Named(mStack->Calls(), SESSION_CALLS);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].mName, "sdt_add_to_session");
    EXPECT_EQ(calls[1].mName, "sdt_destroy_session");
    EXPECT_EQ(calls[1].mSecond, old);
    EXPECT_EQ(calls[2].mName, "sdt_create_session");
    EXPECT_EQ(calls[2].mSecond, device);
    sdt_session_s *fresh = Session(device);
    mStack->RaiseSdt(SDT_EVENT_CONNECTED, mOwn, device, old);
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_LOST);
    mStack->RaiseSdt(SDT_EVENT_CONNECTED, mOwn, device, fresh);
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_CONNECTED);
}

TEST_F(cShureSessions, ADeviceFoundWithoutASessionIsNotPendingAndGetsOneFromTheRejoinPass)
{
    Locked([&] { mStack->mCreateSessions = false; });
    component_s *device = Remote(Cid(0x01));
    Found(device);
    ASSERT_TRUE(Entry(device));
    EXPECT_EQ(Entry(device)->mSession, nullptr);
    EXPECT_FALSE(Entry(device)->mJoinPending);
    EXPECT_EQ(mReports.Lines(), std::vector<std::string>{"discovered 0123ABCD 3 0 1"});
    Locked([&] { mStack->mCreateSessions = true; });
    ASSERT_TRUE(WaitUntil([&] { return Session(device) != nullptr; }));
    EXPECT_TRUE(Entry(device)->mJoinPending);
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_NEW);
    Event(SDT_EVENT_CONNECTED, device);
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_CONNECTED);
}

TEST_F(cShureSessions, ExpiryReportsTheStatePrintsTheLineDestroysTheSessionAndRemovesTheRecord)
{
    const struct
    {
        const char *mName;
        const char *mClass;
        bool mRecord;
        bool mSession;
        bool mConnected;
    } CASES[] = {
        {"connected", ULXD_CLASS, true, true, true},
        {"not yet connected", ULXD_CLASS, true, true, false},
        {"without a session", ULXD_CLASS, true, false, false},
        {"without a record", ULXD_CLASS, false, false, false},
        {"of an unknown class", UNKNOWN_CLASS, false, false, false},
    };
    uint8_t first = 0x20;
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.mName);
        component_s *device = Remote(Cid(first++), c.mClass);
        const std::string name = cShureDeviceManager::NodeNameFromCID(CCid(device->cid));
        Locked([&] { mStack->mCreateSessions = c.mSession; });
        if (c.mRecord)
            Found(device);
        if (c.mConnected)
            Event(SDT_EVENT_CONNECTED, device);
        sdt_session_s *session = Session(device);
        mStack->ClearCalls();
        const size_t lines = mReports.Lines().size();
        testing::internal::CaptureStdout();
        mStack->RaiseDiscover(DISCOVER_EXPIRED, device);
        const std::string printed = testing::internal::GetCapturedStdout();

        char text[ACN_CID_TEXT_SIZE] = {};
        cidToText(device->cid, text);
        const bool known = c.mClass == ULXD_CLASS;
        EXPECT_EQ(printed.find("Device " + std::string(text) + " discovery expired, destroying session...\n") !=
                      std::string::npos,
                  known)
            << printed;
        EXPECT_EQ(std::string(text).size(), 36u);
        const std::vector<std::string> expected =
            c.mRecord ? std::vector<std::string>{"connection " + name + (c.mConnected ? " 1 0" : " 0 0")}
                      : std::vector<std::string>{};
        EXPECT_EQ(LinesFrom(lines), expected);
        const auto destroys = Named(mStack->Calls(), {"sdt_destroy_session"});
        ASSERT_EQ(destroys.size(), c.mSession ? 1u : 0u);
        if (c.mSession) {
            EXPECT_EQ(destroys[0].mFirst, mOwn);
            EXPECT_EQ(destroys[0].mSecond, session);
            EXPECT_EQ(destroys[0].mNumbers, std::vector<uint32_t>{2});
        }
        EXPECT_FALSE(Entry(device));
    }
}

TEST_F(cShureSessions, NodeNamesAreTheFirstFourCidBytesInUpperCaseHex)
{
    const struct
    {
        std::vector<uint8_t> mCid;
        const char *mName;
    } CASES[] = {
        {Cid(0x01, 0x23, 0xAB, 0xCD), "0123ABCD"},
        {Cid(0x01, 0x23, 0xAB, 0xCD, 0x99), "0123ABCD"},
        {Cid(0x00, 0x00, 0x00, 0x00), "00000000"},
        {Cid(0xFF, 0xFE, 0x0A, 0xB0), "FFFE0AB0"},
    };
    for (const auto &c : CASES)
        EXPECT_EQ(cShureDeviceManager::NodeNameFromCID(CCid(c.mCid.data())), c.mName);

    // Two receivers with one name: both get records and sessions, both
    // reported under that name.
    component_s *a = Remote(Cid(0x01, 0x23, 0xAB, 0xCD, 1));
    component_s *b = Remote(Cid(0x01, 0x23, 0xAB, 0xCD, 2));
    Found(a);
    Found(b);
    EXPECT_EQ(mSeen->Devices().size(), 2u);
    EXPECT_NE(Session(a), Session(b));
    EXPECT_EQ(mReports.Lines(), (std::vector<std::string>{"discovered 0123ABCD 3 0 1", "discovered 0123ABCD 3 0 1"}));
}

TEST_F(cShureSessions, AFoundEventThatMeetsARecordReplacesItAndEndsTheOldSession)
{
    component_s *device = Remote(Cid(0x01));
    Found(device);
    Event(SDT_EVENT_CONNECTED, device);
    sdt_session_s *old = Session(device);
    mStack->ClearCalls();
    Found(device);
    const auto calls = Named(mStack->Calls(), SESSION_CALLS);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].mName, "sdt_destroy_session");
    EXPECT_EQ(calls[0].mSecond, old);
    EXPECT_EQ(calls[1].mName, "sdt_create_session");
    EXPECT_EQ(Entry(device)->mSessionState, cShureDeviceManager::DEVICE_SESSION_NEW);
    EXPECT_NE(Session(device), old);
    EXPECT_EQ(mSeen->Devices().size(), 1u);
}

TEST_F(cShureSessions, AStackRestartReportsConnectedDevicesDisconnectedAndDropsEveryRecord)
{
    component_s *connected = Remote(Cid(0x01));
    component_s *fresh = Remote(Cid(0x02));
    Found(connected);
    Found(fresh);
    Event(SDT_EVENT_CONNECTED, connected);
    mSeen->Edit(connected->cid, [](tEntry &entry) {
        entry.mModel.mChannelName[0] = "Vox";
        entry.mModel.mBatteryBars[0] = 3;
    });
    const size_t lines = mReports.Lines().size();
    mStack->ClearCalls();
    mInterface.Set(true, ADDRESS_B, NETMASK_M);
    ASSERT_TRUE(WaitUntil([&] { return Count("sdt_add_component") > 0; }));
    EXPECT_EQ(LinesFrom(lines), (std::vector<std::string>{"connection 0123ABCD 0 0", "full 0123ABCD 0 3"}));
    EXPECT_EQ(mReports.Models().back().mChannelName[0], "Vox");
    EXPECT_EQ(mReports.Models().back().mBatteryBars[0], 255);
    EXPECT_TRUE(mSeen->Devices().empty());
    EXPECT_EQ(mStack->CountOf("sdt_destroy_session"), 0u) << "the sessions died with the stack";

    ASSERT_TRUE(WaitUntil([&] { return mManager->IsLibStarted(); }));
    mOwn = mManager->OwnComponent();
    Found(connected);
    EXPECT_EQ(LinesFrom(lines).back(), "discovered 0123ABCD 3 0 1");
    ASSERT_TRUE(Entry(connected));
    EXPECT_EQ(Entry(connected)->mSessionState, cShureDeviceManager::DEVICE_SESSION_NEW);
}
