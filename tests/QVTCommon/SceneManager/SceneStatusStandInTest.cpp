// An object whose scene status is kept by a stand-in answers a scene
// manager as a real one would: its defaults until a scene gives it a status
// of an accepted version, which it then gives back.
#include "QVTCommon/SceneManager/SceneStatusStandIn.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SceneStatusStandInTestDetail
{
// The first byte is the version of the status, here 2.
const std::vector<UBYTE> DEFAULTS = {2, 0, 1, 4, 0};

class cStandInOwner : public cNetObject
{
public:
    // The tests below accept versions 1 and 2 and need at least three bytes, which fits the 1 and
    // 3 given here with the defaults' own version as the upper end.
    cStandInOwner() : cNetObject("Stand-in Owner", 4), mStatus(DEFAULTS, 1, 3) {}
    ~cStandInOwner() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE && mStatus.Handle(*this, message))
            return;
        cNetObject::EntrypointMessage(message);
    }
    cSceneStatusStandIn mStatus;
};

class SceneStatusStandIn : public testing::Test
{
protected:
    void SetUp() override
    {
        // The core must be running before objects are made. TearDown goes the other way round,
        // releasing both objects under the lock before the runner stops.
        mRunner = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mOwner = MakeNetObject<cStandInOwner>();
        mRequester = std::make_unique<cListener>("Stand-in Requester", 1);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mOwner.reset();
            mRequester.reset();
        }
        mRunner.reset();
    }
    bool Send(UWORD method, const std::vector<UBYTE> &payload = {})
    {
        // The requester is given as the sender, so answers come back to it.
        return cCoreRunner::Post(mOwner->GetHandle(), method, payload, mRequester->GetHandle());
    }
    // The one answer to a request, as (method, payload).
    std::pair<UWORD, std::vector<UBYTE>> Ask(UWORD method)
    {
        mRequester->Clear();
        EXPECT_TRUE(Send(method));
        const std::vector<sReceived> received = mRequester->Received();
        EXPECT_EQ(received.size(), 1u);
        // The check above has already failed the test in this case; returning an empty answer
        // avoids reading an element that is not there.
        if (received.empty())
            return {0, {}};
        return {received[0].mMethod, received[0].mPayload};
    }

    std::unique_ptr<cCoreRunner> mRunner;
    tNetObjectPtr<cStandInOwner> mOwner;
    std::unique_ptr<cListener> mRequester;
};

TEST_F(SceneStatusStandIn, AnswersItsDefaultsThenKeepsAndGivesBackWhatAStoreOrRecallSets)
{
    using tAnswer = std::pair<UWORD, std::vector<UBYTE>>;
    EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE), tAnswer(M_REPLY_OK, DEFAULTS));

    const std::vector<UBYTE> recalled = {1, 9, 9, 9};
    // Both methods must set the status alike. Each round sets two different ones, so the second
    // round cannot pass on what the first left behind.
    for (UWORD method : {M_ALL_SET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED})
    {
        SCOPED_TRACE(method);
        ASSERT_TRUE(Send(method, {2, 7, 7}));
        EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE), tAnswer(M_REPLY_OK, (std::vector<UBYTE>{2, 7, 7})));
        ASSERT_TRUE(Send(method, recalled));
        EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE), tAnswer(M_REPLY_OK, recalled));
    }

    // An update with tracking on and nothing changed since is refused; a
    // change since, or no tracking, gives the status.
    ASSERT_TRUE(Send(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), tAnswer(M_REPLY_FAIL, {}));
    // Going back to the defaults counts as a change, so the same request that was just refused is
    // now answered.
    ASSERT_TRUE(Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE));
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), tAnswer(M_REPLY_OK, DEFAULTS));
    ASSERT_TRUE(Send(M_CURRENT_STORE_TRACKING_CHANGES, {0}));
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), tAnswer(M_REPLY_OK, DEFAULTS));
}

TEST_F(SceneStatusStandIn, StatusOfAnotherVersionOrTooShortIsRefusedWithATrace)
{
    // No bytes at all, a good version with too few bytes, a version below the accepted ones, and
    // one above them.
    const std::vector<std::vector<UBYTE>> refused = {{}, {2, 1}, {0, 1, 2}, {3, 1, 2, 3}};
    for (const std::vector<UBYTE> &status : refused)
    {
        SCOPED_TRACE(testing::Message() << status.size() << " bytes");
        cTraceCollector traces;
        ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, status));
        EXPECT_EQ(traces.Count(QStringLiteral("Stand-in Owner: status of")), 1);
        // The defaults are still in place after each refusal, so nothing of the refused status was
        // taken over.
        EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE).second, DEFAULTS);
    }
}
} // namespace SceneStatusStandInTestDetail
