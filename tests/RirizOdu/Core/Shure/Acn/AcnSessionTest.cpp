/*
 * Runs sessions between the stack and a fake receiver over loopback and checks which messages the
 * fake sees and which events the controller records. The controller discovers the fake, creates a
 * session and handles the replies on its receive thread, so the tests wait for counts to be
 * reached instead of reading them at once. Nothing calls sdt_tick() in the background: expiry
 * happens only where a test ticks by hand, which makes the time limits countable in ticks.
 */
#include "AcnTestController.h"

#include <gtest/gtest.h>

#include <set>

TEST(AcnSession, JoinLeavesInsideTheCallAndAcceptedConnectRaisesConnected)
{
    cAcnTestController controller;
    cFakeShureReceiver fake(AcnFakeSetup(1));
    controller.Start({fake.SlpAddress()});
    // Without the wait, Connect() returns as soon as the session is created, and the steps up to
    // the connect are awaited one by one below.
    sdt_session_s *session = controller.Connect(fake, false);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("join") == 1; }, WaitLimits::ConditionMs()));
    ASSERT_TRUE(controller.WaitFor(sAcnRecorded::SDT, SDT_EVENT_CONNECTED));
    EXPECT_EQ(fake.Count("join-accept"), 1); // its reciprocal join was accepted
    EXPECT_EQ(fake.Count("connect"), 1);
    const auto events = controller.Recorded(sAcnRecorded::SDT);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].mSession, session);
    EXPECT_EQ(events[0].mLocal, controller.mOwn);
    EXPECT_EQ(events[0].mCid, fake.Setup().mCid);
    // While the call-back ran, a second thread tried to take the stack's lock and failed, so the
    // event was raised with the lock held.
    EXPECT_TRUE(events[0].mOthersLockedOut);
    // Its reliable wrappers are ACKed.
    EXPECT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("ack") >= 1; }, WaitLimits::ConditionMs()));
}

TEST(AcnSession, EndsRaiseTheirEvents)
{
    struct
    {
        const char *name;
        // These are copied into the fake's setup before it is built and decide how far the session
        // gets by itself.
        bool acceptJoin, acceptConnect, answerConnect;
        bool waitForConnect;
        // Runs once Connect() has returned. It is null where the fake's refusal alone ends the
        // session.
        std::function<void(cFakeShureReceiver &, cAcnTestController &)> end;
        // An end before the connect gives REFUSED or LOST, and an end after it gives DISCONNECTED.
        sdt_event_type expected;
    } const cases[] = {
        {"JOIN refused", false, true, true, false, nullptr, SDT_EVENT_REFUSED},
        {"CONNECT refused", true, false, true, false, nullptr, SDT_EVENT_REFUSED},
        {"LEAVING before the connect", true, true, false, false,
         [](cFakeShureReceiver &f, cAcnTestController &) {
             // Leaving only after the CONNECT has arrived puts the end between join and connect.
             // The fake does not answer that CONNECT, so the session cannot become connected
             // first.
             ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return f.Count("connect") == 1; },
                                                       WaitLimits::ConditionMs()));
             f.SendLeaving();
         },
         SDT_EVENT_LOST},
        // The member stays alive (it ACKs the keep-alives between the
        // ticks, as it does in the program's 100 ms between two), so only
        // the unanswered CONNECT can end it.
        {"CONNECT never answered", true, true, false, false,
         [](cFakeShureReceiver &f, cAcnTestController &c) {
             ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return f.Count("connect") == 1; },
                                                       WaitLimits::ConditionMs()));
             // Taken before the first tick, so that wrappers sent for the join and the connect are
             // not mistaken for keep-alives.
             const int ticked = f.Count("rel-wrap");
             int ticks = 0;
             ASSERT_TRUE(cFakeShureReceiver::WaitUntil(
                 [&] {
                     // The condition itself does the ticking, one tick for each evaluation. The
                     // pauses between evaluations give the fake time to ACK, and the count stands
                     // at the tick that brought LOST.
                     c.mLayer.sdt_tick(nullptr);
                     ++ticks;
                     return c.CountOf(sAcnRecorded::SDT, SDT_EVENT_LOST) >= 1;
                 },
                 WaitLimits::ConditionMs()));
             EXPECT_EQ(ticks, cAcnLayer::SETUP_LIMIT_TICKS) << "not before its time";
             EXPECT_GT(f.Count("rel-wrap"), ticked) << "keep-alives went out meanwhile";
             EXPECT_TRUE(cFakeShureReceiver::WaitUntil([&] { return f.Count("leave") == 1; },
                                                       WaitLimits::ConditionMs()))
                 << "the member is told";
         },
         SDT_EVENT_LOST},
        {"JOIN never answered", true, true, true, false,
         [](cFakeShureReceiver &, cAcnTestController &c) {
             // The fake is silent in this case, so no answer has to be waited for and the ticks
             // can follow each other directly.
             for (int i = 0; i < cAcnLayer::MEMBER_EXPIRY_TICKS; ++i)
                 c.mLayer.sdt_tick(nullptr);
         },
         SDT_EVENT_LOST},
        {"LEAVING after the connect", true, true, true, true,
         [](cFakeShureReceiver &f, cAcnTestController &) { f.SendLeaving(); }, SDT_EVENT_DISCONNECTED},
        {"DISCONNECTING after the connect", true, true, true, true,
         [](cFakeShureReceiver &f, cAcnTestController &) { f.SendDisconnecting(); }, SDT_EVENT_DISCONNECTED},
        {"expiry after the connect", true, true, true, true,
         [](cFakeShureReceiver &f, cAcnTestController &c) {
             // Silence must come before the ticks; an ACK arriving between them would keep the
             // member alive.
             f.SetSilent(true);
             for (int i = 0; i < cAcnLayer::MEMBER_EXPIRY_TICKS; ++i)
                 c.mLayer.sdt_tick(nullptr);
         },
         SDT_EVENT_DISCONNECTED},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller and a new fake for each case keep the recorded events and the fake's
        // counts from running over into the next one.
        cAcnTestController controller;
        sFakeReceiverSetup setup = AcnFakeSetup(2);
        setup.mAcceptJoin = c.acceptJoin;
        setup.mAcceptConnect = c.acceptConnect;
        setup.mAnswerConnect = c.answerConnect;
        cFakeShureReceiver fake(setup);
        controller.Start({fake.SlpAddress()});
        // The case is picked by its text, which must stay equal to the name in the table;
        // otherwise the fake would answer the join and the session would connect. Discovery still
        // has to work while the fake is silent, because Connect() returns null without a device.
        if (std::string(c.name) == "JOIN never answered")
            fake.SetSilent(true);
        sdt_session_s *session = controller.Connect(fake, c.waitForConnect);
        ASSERT_NE(session, nullptr);
        if (c.end) {
            c.end(fake, controller);
            // An ASSERT inside the lambda leaves only the lambda. This check carries the failure
            // on and ends the test.
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
        ASSERT_TRUE(controller.WaitFor(sAcnRecorded::SDT, c.expected));
        const auto events = controller.Recorded(sAcnRecorded::SDT);
        EXPECT_EQ(events.back().mEvent, c.expected);
        EXPECT_EQ(events.back().mSession, session);
        // Cases that connected first have CONNECTED and then the end event, so two; the others
        // have the end event alone. A further event would mean that one end was reported twice.
        EXPECT_EQ(events.size(), c.waitForConnect ? 2u : 1u);
    }
}

TEST(AcnSession, DestroySendsDisconnectAndLeaveAndRaisesNothing)
{
    sAcnConnected c(AcnFakeSetup(3));
    cAcnTestController &controller = c.controller;
    cFakeShureReceiver &fake = c.fake;
    sdt_session_s *session = c.session;
    ASSERT_NE(session, nullptr);
    controller.mLayer.sdt_destroy_session(controller.mOwn, session, 2);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("disconnect") == 1 && fake.Count("leave") == 1; },
                                              WaitLimits::ConditionMs()));
    // One tick past the expiry limit: a member still kept after the destroy would have expired by
    // now and raised an event.
    for (int i = 0; i < cAcnLayer::MEMBER_EXPIRY_TICKS + 1; ++i)
        controller.mLayer.sdt_tick(nullptr);
    EXPECT_EQ(controller.Recorded(sAcnRecorded::SDT).size(), 1u); // the connect only
    // A session no longer live takes nothing more.
    component_s *device = controller.mLayer.sdt_find_component(fake.Setup().mCid.data());
    EXPECT_FALSE(controller.mLayer.sdt_add_to_session(session, device, 2));
}

TEST(AcnSession, AddToSessionJoinsOnlyADeviceThatIsNotAMember)
{
    sAcnConnected c(AcnFakeSetup(4));
    cAcnTestController &controller = c.controller;
    cFakeShureReceiver &fake = c.fake;
    sdt_session_s *session = c.session;
    ASSERT_NE(session, nullptr);
    component_s *device = controller.mLayer.sdt_find_component(fake.Setup().mCid.data());
    // The device is still a member here, so no second JOIN may go out. Once it has left, the same
    // call succeeds.
    EXPECT_FALSE(controller.mLayer.sdt_add_to_session(session, device, 2));
    fake.SendLeaving();
    ASSERT_TRUE(controller.WaitFor(sAcnRecorded::SDT, SDT_EVENT_DISCONNECTED));
    EXPECT_TRUE(controller.mLayer.sdt_add_to_session(session, device, 2));
    // The count is 2 because the connect made by sAcnConnected is still in the record; waiting for
    // 1 would succeed at once.
    EXPECT_TRUE(controller.WaitFor(sAcnRecorded::SDT, SDT_EVENT_CONNECTED, 2));
    EXPECT_EQ(fake.Count("join"), 2);
}

TEST(AcnSession, StackOperationsWorkFromInsideACallBack)
{
    cAcnTestController controller;
    cFakeShureReceiver fake(AcnFakeSetup(5));
    // Atomic because the call-back may store it on the receive thread while the test thread reads
    // it.
    std::atomic<sdt_session_s *> session{nullptr};
    // As the manager does: the session is opened inside the found event.
    controller.mOnDiscover = [&](DiscoverCbEvent_t event, const component_s *component) {
        if (event == DISCOVER_FOUND)
            session = controller.mLayer.sdt_create_session(controller.mOwn, const_cast<component_s *>(component), 2, 1);
    };
    // The hook is set before the receive thread starts, so no call-back can run while it is being
    // assigned. It runs with the stack's lock held, so the session call inside it must be possible
    // for a thread that already has that lock.
    controller.Start({fake.SlpAddress()});
    controller.DiscoveryCycle();
    ASSERT_TRUE(controller.WaitFor(sAcnRecorded::SDT, SDT_EVENT_CONNECTED));
    EXPECT_NE(session.load(), nullptr);
}

TEST(AcnSession, AfterWithdrawalAFakeMidSessionCausesNoCallBack)
{
    sAcnConnected c(AcnFakeSetup(6));
    cAcnTestController &controller = c.controller;
    cFakeShureReceiver &fake = c.fake;
    ASSERT_NE(c.session, nullptr);
    controller.mLayer.dmp_deregister_cb();
    controller.mLayer.sdt_deregister_app_cb();
    controller.mLayer.discover_deregister_cb();
    // Must follow the withdrawal: an event that came between an earlier Clear() and the withdrawal
    // would still be recorded and fail the last check.
    controller.Clear();
    const int acks = fake.Count("ack");
    fake.SendEvent(0x02000101, {1});
    fake.SendDisconnecting();
    fake.SetDiscoverable(false);
    for (int i = 0; i < 4; ++i)
        controller.DiscoveryCycle();
    // The layer still handles the wrappers (and ACKs them): only the call-backs are gone.
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("leave") >= 1; }, WaitLimits::ConditionMs()));
    EXPECT_GE(fake.Count("ack"), acks);
    EXPECT_TRUE(controller.Recorded().empty());
}

TEST(AcnSession, SessionsPastTheLimitAreRefused)
{
    cAcnTestController controller;
    controller.Start({});
    const tFakeCid cid = AcnTestCid(0xE1, 0, 0, 1, 1);
    const std::vector<uint8_t> reply = AcnAttributeReply(cid);
    // Handing the reply straight to the layer creates the device without a fake behind it. The
    // sessions below get no answer, and as nothing ticks, none of them expires while the limit is
    // being filled.
    controller.mLayer.ReceiveSlpDatagram(reply.data(), reply.size(), AcnTestAddress("127.0.0.9", 4000));
    component_s *device = controller.mLayer.sdt_find_component(cid.data());
    ASSERT_NE(device, nullptr);
    std::set<sdt_session_s *> sessions;
    for (size_t n = 0; n < ACN_MAX_SESSIONS; ++n)
        sessions.insert(controller.mLayer.sdt_create_session(controller.mOwn, device, 2, 1));
    // The set holds distinct pointers only, so this size proves that no session was handed out
    // twice. The next check rules out that one of the entries is a null from a refusal.
    EXPECT_EQ(sessions.size(), ACN_MAX_SESSIONS);
    EXPECT_EQ(sessions.count(nullptr), 0u);
    EXPECT_EQ(controller.mLayer.sdt_create_session(controller.mOwn, device, 2, 1), nullptr);
    // A destroyed one frees its place, and its memory is not reused.
    sdt_session_s *destroyed = *sessions.begin();
    controller.mLayer.sdt_destroy_session(controller.mOwn, destroyed, 2);
    sdt_session_s *fresh = controller.mLayer.sdt_create_session(controller.mOwn, device, 2, 1);
    EXPECT_NE(fresh, nullptr);
    // A caller that still holds the old pointer therefore cannot reach the new session through it.
    EXPECT_NE(fresh, destroyed);
}
