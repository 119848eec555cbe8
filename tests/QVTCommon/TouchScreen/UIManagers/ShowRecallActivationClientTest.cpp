/*
 * Drives the recall client against a real cShowRecallActivationManager and checks their handshake:
 * announcement, ready answer, go-ahead, completion. SetUp makes the manager and a listener that
 * plays the requester; each test calls MakeClient when it wants the client to join, which may be
 * after a recall was requested. What the client does is read from its Qt signals, its IsPending
 * and IsAwaitingCompletion states, and the messages the two listeners collect. Net objects are
 * made, linked and destroyed under cSyscallPollLocker, and Settle lets the messages run before
 * results are checked.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ShowRecallActivationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "RirizOdu/Core/ShowRecallActivationManager.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
// The client linked to the rack's real activation manager over a running
// core; a requester asks for recalls and hears the go-ahead.
class ShowRecallActivationClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cShowRecallActivationManager>(nullptr);
        mRequester = std::make_unique<cListener>("Show Requester", 16);
        // Ties the manager's 0x1001 to the requester's 0x100A, so a go-ahead shows up as a
        // received 0x100A. The listener's 16 parameters run from 0x1000 to 0x100F and so cover it
        // as well as the 0x1009 used for replies.
        RequestParameterLink(ShowRecallActivationProtocol::OBJECT_NAME, 0x1001, "Show Requester", 0x100A, false, false);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // The client goes before the manager it is linked to, and all four before mCore, which as
        // the first declared member is destroyed last.
        mClient.reset();
        mAnswers.reset();
        mRequester.reset();
        mManager.reset();
    }
    void MakeClient()
    {
        {
            cSyscallPollLocker lock;
            mClient = MakeNetObject<cShowRecallActivationClient>();
            mClient->CreateAssignments("");
            // Hears the client's ready answers as the manager does.
            mAnswers = std::make_unique<cListener>("Ready Answers", 2);
            RequestParameterLink(cShowRecallActivationClient::OBJECT_NAME, 0x1000, "Ready Answers", 0x1000, false,
                                 false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // A recall requested; true when the manager accepted it.
    bool Request()
    {
        // Clearing first makes the size check below count the reply to this request alone. It also
        // restarts GoAheads, which therefore counts since the last Request.
        mRequester->Clear();
        // The payload 0x10, 0x09 names the method the reply comes back on, 0x1009.
        if (!cCoreRunner::Post(mManager->GetHandle(), 0x1000, {0x10, 0x09}, mRequester->GetHandle()))
            return false;
        const std::vector<sReceived> answers = mRequester->ReceivedWithMethod(0x1009);
        return answers.size() == 1 && answers[0].mPayload == std::vector<UBYTE>{1};
    }
    size_t GoAheads() { return mRequester->ReceivedWithMethod(0x100A).size(); }

    cCoreRunner mCore;
    tNetObjectPtr<cShowRecallActivationManager> mManager;
    std::unique_ptr<cListener> mRequester;
    std::unique_ptr<cListener> mAnswers;
    tNetObjectPtr<cShowRecallActivationClient> mClient;
};

TEST_F(ShowRecallActivationClientTest, OneReadyAnswerLetsTheRecallGoAndItsCompletionIsSignalledOnce)
{
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    QSignalSpy complete(mClient.get(), &cShowRecallActivationClient::ShowRecallComplete);
    ASSERT_TRUE(Request());
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(pending.count(), 1);
    EXPECT_TRUE(mClient->IsPending());
    EXPECT_EQ(GoAheads(), 0u) << "the screen has not answered";

    // Two answers from two places: one goes out.
    mClient->ShowRecallActivationReady();
    mClient->ShowRecallActivationReady();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(GoAheads(), 1u);
    EXPECT_EQ(mAnswers->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_FALSE(mClient->IsPending());
    EXPECT_TRUE(mClient->IsAwaitingCompletion());

    // The requester reports the recall finished.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1003, {}, mRequester->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(complete.count(), 1);
    // A second completion is not awaited.
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1001, {1}, mManager->GetHandle()));
    // Still 1: the completion above already ended the wait, so this message, posted straight to
    // the client, finds nothing to finish.
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(pending.count(), 1);
}

TEST_F(ShowRecallActivationClientTest, AnnouncementsThatDoNotFitTheStateChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    QSignalSpy pending(mClient.get(), &cShowRecallActivationClient::ShowRecallPending);
    QSignalSpy complete(mClient.get(), &cShowRecallActivationClient::ShowRecallComplete);
    // A completion before any announcement, a zero announcement.
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1001, {1}, mManager->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1000, {0}, mManager->GetHandle()));
    EXPECT_EQ(pending.count(), 0);
    EXPECT_EQ(complete.count(), 0);
    // Messages without their one byte are refused with a trace each and leave the client as it
    // was: the announcement that follows is still taken as the first.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mClient->GetHandle(), {{"pending without its byte", 0x1000, {}}, {"complete without its byte", 0x1001, {}}}));
    // A second announcement while pending.
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1000, {1}, mManager->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), 0x1000, {1}, mManager->GetHandle()));
    EXPECT_EQ(pending.count(), 1);
}

TEST_F(ShowRecallActivationClientTest, AClientLinkedWhileARecallIsPendingIsAnnouncedItAtOnce)
{
    // Another participant keeps the recall pending.
    {
        cSyscallPollLocker lock;
        RequestParameterLink(ShowRecallActivationProtocol::OBJECT_NAME, 0x1002, "Show Requester", 0x1002, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Request());
    ASSERT_TRUE(cCoreRunner::Settle());
    // The request was accepted, but the participant linked above sends no ready answer, so the
    // manager holds the go-ahead back.
    EXPECT_EQ(GoAheads(), 0u);
    // With nobody to tear down, the new screen answers by itself.
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    EXPECT_EQ(GoAheads(), 1u) << "the late client took part";
    // The same end state as after ShowRecallActivationReady in the first test, here without the
    // test calling it.
    EXPECT_FALSE(mClient->IsPending());
    EXPECT_TRUE(mClient->IsAwaitingCompletion());
}
} // namespace
