// The show recall arbiter: a requester (the show file manager) on one
// connection, participants (touch screens) on others; the core is drained
// by hand, messages to links 2 and 3 are recorded by the table.
#include "RirizOdu/Core/ShowRecallActivationManager.h"

#include "QVTCommon/Protocol/ShowRecallActivationProtocol.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

namespace ShowRecallActivationManagerTest
{
namespace SRAP = ShowRecallActivationProtocol;

// The requester sends this number in its request, as the bytes 0x10 0x09, and the verdict comes
// back to it at that method: 1 for accepted, 0 for refused.
constexpr UWORD REQUEST_REPLY = 0x1009;  // the show file manager's reply method
constexpr UWORD CLIENT_PENDING = 0x1000; // the touch-screen client's method
constexpr UWORD CLIENT_COMPLETE = 0x1001;
constexpr UWORD REMOTE_LINK = 2;
constexpr UWORD OTHER_LINK = 3;

// Sets up the arbiter with one requester and two possible participants. The helpers post one
// message and drain the core before they return, so a test can check the outcome on the next line.
// What goes to the local connection lands in the listeners; what goes to another link is found in
// the table.
class cActivationTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // Made before the arbiter, which takes a pointer to it.
        mBusyManager = Make<cSystemBusyStatusManager>();
        mNode = Make<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mTrigger = std::make_unique<cSystemBusyTrigger>("Activation Test Trigger");
        mManager = Make<cShowRecallActivationManager>(mBusyManager);
        mShowFiles = Make<cListener>("Activation Test Show File Manager", 16);
        mClient = Make<cListener>("Activation Test Client", 4);
        mOtherClient = Make<cListener>("Activation Test Other Client", 4);
        // Delivers whatever the new objects posted while they were made, before a test starts to
        // listen.
        Drain();
    }
    void TearDown() override
    {
        // The trigger is held by the fixture itself and would otherwise live on until after the
        // base class has torn down the core.
        mTrigger.reset();
        cCoreTest::TearDown();
    }

    // A local object listens to `parameter` at `method`, with sync.
    void Listen(const cNetObject &listener, UWORD parameter, UWORD method, UWORD connection = LOCAL_CONNECTION_ID)
    {
        // The connection is given both as the message's origin and inside the entry. With another
        // link the notices therefore go to that link, and the table records them instead of the
        // local listener.
        Post(connection, mManager->GetHandle(), listener.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(connection, listener.GetHandle(), method, parameter, 0, 1));
        Drain();
    }
    void Request(UWORD connection = LOCAL_CONNECTION_ID)
    {
        // The payload is nothing but the reply method, high byte first.
        Post(connection, mManager->GetHandle(), mShowFiles->GetHandle(), SRAP::M_REQUEST,
             {UBYTE(REQUEST_REPLY >> 8), UBYTE(REQUEST_REPLY)});
        Drain();
    }
    // Posts as if the object had sent the message over the given connection. The arbiter counts
    // grants by connection, so that argument decides whose grant a message is.
    void Send(UWORD method, const cNetObject &from, const std::vector<UBYTE> &payload = {},
              UWORD connection = LOCAL_CONNECTION_ID)
    {
        Post(connection, mManager->GetHandle(), from.GetHandle(), method, payload);
        Drain();
    }
    // Notices held back while the system is busy go out on a tick, so a test steps time forward
    // with this call and needs no waiting.
    static void Tick()
    {
        Post(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }
    // Payloads in order of arrival since the listener was last cleared. A message without data
    // counts as an empty entry, so one go-ahead compares equal to a list holding one empty
    // payload.
    static std::vector<std::vector<UBYTE>> Payloads(cListener &listener, UWORD method)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &received : listener.ReceivedWithMethod(method))
            payloads.push_back(received.mPayload);
        return payloads;
    }
    // Messages recorded for one link and one method, oldest first. Sync answers are among them, so
    // a remote listener has one entry before the first real notice.
    std::vector<cJTNetMessage> SentTo(UWORD link, UWORD method) const
    {
        std::vector<cJTNetMessage> sent;
        for (const cJTNetMessage &message : mTable.mTcp)
            if (message.mConnectionId == link && message.mMethod == method)
                sent.push_back(message);
        return sent;
    }

    cTwoUnitTable mTable;
    cSystemBusyStatusManager *mBusyManager = nullptr;
    cSystemBusyStatusNode *mNode = nullptr;
    std::unique_ptr<cSystemBusyTrigger> mTrigger;
    cShowRecallActivationManager *mManager = nullptr;
    cListener *mShowFiles = nullptr;
    cListener *mClient = nullptr;
    cListener *mOtherClient = nullptr;
};

using Bytes = std::vector<std::vector<UBYTE>>;

TEST_F(cActivationTest, ARequestIsGrantedByTheClientAndCompletesAfterTheFinishedReport)
{
    // The requester picks the methods at which it wants to hear the go-ahead and the completion;
    // the numbers here only have to match the checks below.
    Listen(*mShowFiles, SRAP::P_GRANTED, 0x100A);
    Listen(*mShowFiles, SRAP::P_COMPLETE, 0x1004);
    Listen(*mClient, SRAP::P_PENDING, CLIENT_PENDING);
    EXPECT_EQ(Payloads(*mClient, CLIENT_PENDING), Bytes({{0}})) << "a new participant hears the pending state";
    // While no recall runs the completion state is 1, and the sync answer says so. Later lists of
    // this method therefore begin with that entry.
    EXPECT_EQ(Payloads(*mShowFiles, 0x1004), Bytes({{1}}));

    Request();
    EXPECT_EQ(Payloads(*mShowFiles, REQUEST_REPLY), Bytes({{1}}));
    EXPECT_TRUE(mManager->IsRecallInProgress());
    EXPECT_EQ(Payloads(*mClient, CLIENT_PENDING), Bytes({{0}, {1}}));
    EXPECT_TRUE(Payloads(*mShowFiles, 0x100A).empty()) << "no go-ahead before the grant";

    // A participant grants by sending the pending parameter's own number back to the arbiter,
    // without data.
    Send(SRAP::P_PENDING, *mClient);
    EXPECT_EQ(Payloads(*mShowFiles, 0x100A), Bytes({{}}));

    // The requester's report ends the recall: completion is announced a second time and the
    // arbiter is free again.
    Send(SRAP::P_FINISHED, *mShowFiles);
    EXPECT_EQ(Payloads(*mShowFiles, 0x1004), Bytes({{1}, {1}}));
    EXPECT_FALSE(mManager->IsRecallInProgress());
    Request();
    EXPECT_EQ(Payloads(*mShowFiles, REQUEST_REPLY), Bytes({{1}, {1}})) << "the next recall is accepted";
}

TEST_F(cActivationTest, ASecondRequestWhileActiveIsRefusedAndChangesNothing)
{
    Listen(*mClient, SRAP::P_PENDING, CLIENT_PENDING);
    Request();
    // Forgets the sync answer and the first notice, so an empty list below proves that the refused
    // request told the participant nothing.
    mClient->Clear();
    Request();
    // A refusal is answered too, with 0, and the recall already running stays in progress.
    EXPECT_EQ(Payloads(*mShowFiles, REQUEST_REPLY), Bytes({{1}, {0}}));
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_TRUE(mManager->IsRecallInProgress());
}

TEST_F(cActivationTest, WithoutParticipantsAnAcceptedRequestGoesStraightToTheGoAhead)
{
    Listen(*mShowFiles, SRAP::P_GRANTED, 0x100A);
    // Nobody listens to the pending state, so there is no grant to wait for and the go-ahead
    // follows within the same drain.
    Request();
    EXPECT_EQ(Payloads(*mShowFiles, 0x100A), Bytes({{}}));
}

TEST_F(cActivationTest, ABusySystemDefersThePendingNoticeAndTheCompletionToTheFirstIdleTick)
{
    Listen(*mShowFiles, SRAP::P_COMPLETE, 0x1004);
    Listen(*mClient, SRAP::P_PENDING, CLIENT_PENDING);
    // Drops the sync answer, so that the one entry expected later is the deferred notice itself.
    mClient->Clear();
    mTrigger->SetTriggerIsBusy(true);
    Request();
    EXPECT_EQ(Payloads(*mShowFiles, REQUEST_REPLY), Bytes({{1}})) << "accepted at once";
    // A tick alone does not release the notice; the system must be idle as well.
    Tick();
    EXPECT_TRUE(mClient->Received().empty()) << "no notice while busy";
    mTrigger->SetTriggerIsBusy(false);
    Tick();
    EXPECT_EQ(Payloads(*mClient, CLIENT_PENDING), Bytes({{1}}));

    Send(SRAP::P_PENDING, *mClient);
    // Busy again only after the grant, so that this time the completion is what has to wait.
    mTrigger->SetTriggerIsBusy(true);
    Send(SRAP::P_FINISHED, *mShowFiles);
    Tick();
    // The single entry is the sync answer from the start of the test.
    EXPECT_EQ(Payloads(*mShowFiles, 0x1004), Bytes({{1}})) << "completion waits for idle";
    mTrigger->SetTriggerIsBusy(false);
    Tick();
    EXPECT_EQ(Payloads(*mShowFiles, 0x1004), Bytes({{1}, {1}}));
}

TEST_F(cActivationTest, TwoParticipantsOnOneConnectionCountAsOne)
{
    Listen(*mShowFiles, SRAP::P_GRANTED, 0x100A);
    Listen(*mClient, SRAP::P_PENDING, CLIENT_PENDING);
    // Both listeners are on the local connection. Grants are counted for each connection and not
    // for each object, so the one grant below is enough.
    Listen(*mOtherClient, SRAP::P_PENDING, CLIENT_PENDING);
    Request();
    Send(SRAP::P_PENDING, *mClient);
    EXPECT_EQ(Payloads(*mShowFiles, 0x100A), Bytes({{}}));
}

TEST_F(cActivationTest, EveryConnectionGrantsAndALostParticipantCountsAsGranted)
{
    Listen(*mShowFiles, SRAP::P_GRANTED, 0x100A);
    Listen(*mClient, SRAP::P_PENDING, CLIENT_PENDING);
    // This participant is listed under link 3, so its messages are looked up in the table and not
    // in the listener.
    Listen(*mOtherClient, SRAP::P_PENDING, CLIENT_PENDING, OTHER_LINK);
    Request();
    ASSERT_EQ(SentTo(OTHER_LINK, CLIENT_PENDING).size(), 2u) << "sync answer and the pending notice";
    Send(SRAP::P_PENDING, *mClient);
    EXPECT_TRUE(Payloads(*mShowFiles, 0x100A).empty()) << "the other connection has not granted";
    {
        // The loss is reported by a direct call and not by a message, so the test takes the lock
        // itself. The block releases it again before the core is drained.
        cSyscallPollLocker lock;
        mManager->ConnectionTerminated(OTHER_LINK, true);
    }
    Drain();
    // The lost link was the last one still awaited, so its end brings the go-ahead without a
    // further grant.
    EXPECT_EQ(Payloads(*mShowFiles, 0x100A), Bytes({{}}));
}

TEST_F(cActivationTest, LosingTheRequestersConnectionEndsTheRecallAndAnnouncesCompletion)
{
    Listen(*mClient, SRAP::P_COMPLETE, CLIENT_COMPLETE);
    // This participant never grants, so the recall is still waiting when the requester's link goes
    // away.
    Listen(*mOtherClient, SRAP::P_PENDING, CLIENT_PENDING);
    Request(REMOTE_LINK);
    // The request came over link 2, so its reply goes there and the local listener gets none.
    ASSERT_EQ(SentTo(REMOTE_LINK, REQUEST_REPLY).size(), 1u);
    EXPECT_EQ(SentTo(REMOTE_LINK, REQUEST_REPLY)[0].GetDataBufferUBYTE(0), 1);
    {
        cSyscallPollLocker lock;
        mManager->ConnectionTerminated(REMOTE_LINK, true);
    }
    Drain();
    // The first entry is the sync answer, the second the completion announced for the lost
    // requester.
    EXPECT_EQ(Payloads(*mClient, CLIENT_COMPLETE), Bytes({{1}, {1}}));
    EXPECT_FALSE(mManager->IsRecallInProgress());
    Request();
    // Only one entry, since the earlier reply went to link 2. It shows that the ended recall does
    // not block the next one.
    EXPECT_EQ(Payloads(*mShowFiles, REQUEST_REPLY), Bytes({{1}}));
}

TEST_F(cActivationTest, InEditorModeALocalRequestGoesToTheUnitAndItsAnswerBackToTheRequester)
{
    // Editor mode without the master role: requests made here are passed on and not decided here.
    mManager->SetEditorMode(true, "rack/", false);
    Drain();
    cListener *unit = Make<cListener>("Activation Test Unit Manager", 16);
    Listen(*unit, SRAP::P_EDITOR_REQUEST, SRAP::P_EDITOR_REQUEST);
    Request();
    ASSERT_EQ(unit->ReceivedWithMethod(SRAP::P_EDITOR_REQUEST).size(), 1u);
    const sReceived forwarded = unit->ReceivedWithMethod(SRAP::P_EDITOR_REQUEST)[0];
    // Three words. The second is the requester's handle and the third its reply method, which
    // together let the answer find its way back.
    ASSERT_EQ(forwarded.mPayload.size(), 6u);
    EXPECT_EQ(forwarded.Word(2), mShowFiles->GetHandle());
    EXPECT_EQ(forwarded.Word(4), REQUEST_REPLY);
    EXPECT_TRUE(Payloads(*mShowFiles, REQUEST_REPLY).empty()) << "the unit decides";

    // The answer is the forwarded request, byte for byte, with the verdict appended: six bytes and
    // a 1.
    std::vector<UBYTE> response = forwarded.mPayload;
    response.push_back(1);
    Send(SRAP::M_EDITOR_RESPONSE, *unit, response);
    EXPECT_EQ(Payloads(*mShowFiles, REQUEST_REPLY), Bytes({{1}}));
}

TEST_F(cActivationTest, TheUnitAnswersAnEditorsForwardedRequest)
{
    // Three words again: 5, then handle 0x0123 and reply method 0x1009. The unit returns them as
    // they came, whether or not it knows such an object.
    const std::vector<UBYTE> request = {0, 5, 0x01, 0x23, 0x10, 0x09};
    Send(SRAP::P_EDITOR_REQUEST, *mShowFiles, request, REMOTE_LINK);
    const std::vector<cJTNetMessage> answers = SentTo(REMOTE_LINK, SRAP::M_EDITOR_RESPONSE);
    ASSERT_EQ(answers.size(), 1u);
    // The six bytes of the request and the verdict.
    ASSERT_EQ(answers[0].GetLength(), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(answers[0].GetDataBufferUBYTE(i), request[size_t(i)]) << i;
    EXPECT_EQ(answers[0].GetDataBufferUBYTE(6), 1);
    // Accepting a forwarded request starts a recall on the unit just as a direct one does.
    EXPECT_TRUE(mManager->IsRecallInProgress());
}

TEST_F(cActivationTest, WrongModeAndMalformedMessagesAreTracedAndIgnored)
{
    struct sCase
    {
        const char *mName;
        bool mEditorMode;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char *mTrace;
    };
    // The first two cases have their full length but arrive in the wrong mode. The other three
    // arrive in the right mode but lack one byte: 1 of 2, 5 of 6 and 6 of 7.
    const sCase cases[] = {
        {"IEAResp outside editor mode", false, SRAP::M_EDITOR_RESPONSE, {0, 0, 0, 1, 0x10, 0x09, 1},
         "Recieved IEAResp when not in Editor Mode!"},
        {"IEAReq in editor mode", true, SRAP::P_EDITOR_REQUEST, {0, 0, 0, 1, 0x10, 0x09}, "Recieved IEAReq when in Editor Mode!"},
        {"a request without its reply method", false, SRAP::M_REQUEST, {0x10}, "too short"},
        {"a forwarded request cut short", false, SRAP::P_EDITOR_REQUEST, {0, 0, 0, 1, 0x10}, "too short"},
        {"a response cut short", true, SRAP::M_EDITOR_RESPONSE, {0, 0, 0, 1, 0x10, 0x09}, "too short"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Switched and drained before the records are cleared and the capture starts, so that
        // nothing caused by the switch is taken for an effect of the message.
        mManager->SetEditorMode(c.mEditorMode, "rack/", false);
        Drain();
        mTable.mTcp.clear();
        mShowFiles->Clear();
        testing::internal::CaptureStdout();
        Send(c.mMethod, *mShowFiles, c.mPayload, REMOTE_LINK);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.mTrace), std::string::npos) << out;
        // A malformed request is not even answered with a refusal: nothing goes to the link or to
        // the listener, and no recall starts.
        EXPECT_TRUE(mTable.mTcp.empty());
        EXPECT_TRUE(mShowFiles->Received().empty());
        EXPECT_FALSE(mManager->IsRecallInProgress());
    }
}

TEST_F(cActivationTest, ASecondSwitchIntoEditorModeIsTraced)
{
    // The last argument makes this editor the master, which leaves an activation pending from the
    // moment of the switch.
    mManager->SetEditorMode(true, "rack/", true);
    EXPECT_TRUE(mManager->IsEditorMode());
    EXPECT_TRUE(mManager->IsActivationPending()) << "a master owes the unit its request";
    testing::internal::CaptureStdout();
    // Asks for the mode without the master role. Had it been applied, the pending activation would
    // be gone.
    mManager->SetEditorMode(true, "rack/", false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Editor mode already set!"), std::string::npos) << out;
    EXPECT_TRUE(mManager->IsActivationPending()) << "the second switch changed nothing";
    // Leaving editor mode also drops the activation that was still owed.
    mManager->SetEditorMode(false, "", false);
    EXPECT_FALSE(mManager->IsEditorMode());
    EXPECT_FALSE(mManager->IsActivationPending());
}

TEST_F(cActivationTest, AMastersRequestToTheUnitIsRepeatedUntilAcceptedAndEndsWithTheUnitsGrant)
{
    mManager->SetEditorMode(true, "rack/", true);
    Drain();
    cListener *unit = Make<cListener>("Activation Test Master Unit", 16);
    // The unit hears the master's request at the method at which an arbiter takes requests.
    Listen(*unit, SRAP::P_MASTER_REQUEST, SRAP::M_REQUEST);
    // The unit's pending state arrives through the sync link: the master asks.
    Send(SRAP::P_EDITOR_PENDING, *unit, {0});
    // As in any request, the payload is the method for the reply, here 0x100A.
    EXPECT_EQ(Payloads(*unit, SRAP::M_REQUEST), Bytes({{0x10, 0x0A}}));
    // A 0 refuses. The master does not ask again at once but on the following tick, which makes
    // the second request.
    Send(SRAP::P_MASTER_REQUEST, *unit, {0});
    Tick();
    EXPECT_EQ(Payloads(*unit, SRAP::M_REQUEST).size(), 2u) << "a refusal asks again on the next tick";
    Send(SRAP::P_MASTER_REQUEST, *unit, {1});
    // Acceptance does not end the wait; the activation stays pending until the unit reports its
    // grant.
    EXPECT_TRUE(mManager->IsActivationPending());
    Send(SRAP::M_UNIT_GRANTED, *unit);
    EXPECT_FALSE(mManager->IsActivationPending());
}

TEST_F(cActivationTest, ConnectionIdsBeyondTheFlagsTouchNothing)
{
    Listen(*mShowFiles, SRAP::P_GRANTED, 0x100A);
    // Without participants the go-ahead is sent at once, so exactly one is there before the stray
    // grant.
    Request();
    testing::internal::CaptureStdout();
    // A grant from connection 200, which has no flag of its own. It is traced, and the list below
    // still holds the one go-ahead.
    Send(SRAP::P_PENDING, *mClient, {}, 200);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("out of range"), std::string::npos) << out;
    EXPECT_EQ(Payloads(*mShowFiles, 0x100A), Bytes({{}}));
}
} // namespace ShowRecallActivationManagerTest
