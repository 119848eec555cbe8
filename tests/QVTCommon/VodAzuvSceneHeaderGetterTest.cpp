// The scene header cache against a stand-in rack scene manager that answers
// each header request with a header named after its scene.
#include "QVTCommon/VodAzuvSceneHeaderGetter.h"

#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

namespace VodAzuvSceneHeaderGetterTest
{
namespace SMP = SceneManagerProtocol;

// The probe mRack plays the scene manager and answers through its callback, while the recorded
// requests show what the getter asked for and in what order. Each test makes the getter itself,
// after it has set mAnswer, because the getter starts asking as soon as the queue is drained.
class cHeaderGetterTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mRack = Make<cProbe>(SMP::RACK_OBJECT_NAME, 16);
        // mAnswer and mSuffix are read again at each request, so a test can withhold or rename
        // replies between two drains. The probe records a withheld request all the same, which is
        // how Requests() can still show it.
        mRack->mOnMessage = [this](cJTNetMessage &message) {
            if (message.mMethod != SMP::M_GET_SCENE_HEADER || !mAnswer)
                return;
            const UWORD scene = message.GetDataBufferUWORD(0);
            cSceneHeader header;
            header.mName = "Scene " + std::to_string(scene) + mSuffix;
            // Only the header is put into the reply, with source and destination swapped from the
            // request; the getter has to know which scene it is waiting for.
            cJTNetMessage reply(0);
            header.CreateJTNetMessage(reply);
            reply.mConnectionId = message.mConnectionId;
            reply.mDestination = message.mSource;
            reply.mSource = mRack->GetHandle();
            reply.mMethod = M_REPLY_OK;
            SyscallSendMessage(reply);
        };
    }
    std::vector<UWORD> Requests()
    {
        std::vector<UWORD> scenes;
        for (const sReceived &received : mRack->ReceivedWithMethod(SMP::M_GET_SCENE_HEADER))
            scenes.push_back(received.Word(0));
        return scenes;
    }
    std::string Name(UWORD scene) const
    {
        cSceneHeader header;
        EXPECT_TRUE(mGetter->GetSceneHeader(scene, header));
        return header.mName;
    }

    cProbe *mRack = nullptr;
    cVodAzuvSceneHeaderGetter *mGetter = nullptr;
    bool mAnswer = true;
    std::string mSuffix;
};

TEST_F(cHeaderGetterTest, TheSweepFetchesEveryHeaderOneAtATimeThenFollowsChanges)
{
    // With replies withheld the sweep has to stop after scene 0; a second entry in Requests()
    // would mean that it did not wait for the first reply.
    mAnswer = false;
    mGetter = Make<cVodAzuvSceneHeaderGetter>(cVodAzuvSceneHeaderGetter::OBJECT_NAME, "");
    Drain();
    EXPECT_EQ(Requests(), std::vector<UWORD>({0})) << "one request outstanding at a time";
    mRack->Clear();
    mAnswer = true;
    cJTNetMessage first(0);
    cSceneHeader zero;
    zero.mName = "Scene 0";
    zero.CreateJTNetMessage(first);
    // This is the reply that was withheld for scene 0, built by hand. From here the callback
    // answers, so each reply sets off the next request.
    Post(LOCAL_CONNECTION_ID, mGetter->GetHandle(), mRack->GetHandle(), M_REPLY_OK,
         std::vector<UBYTE>(first.GetDataBuffer(), first.GetDataBuffer() + first.GetLength()));
    Drain();
    Drain();
    const std::vector<UWORD> requests = Requests();
    // Clear() dropped the record of scene 0, so scenes 1 to 499 remain and scene n sits at index n
    // - 1.
    ASSERT_EQ(requests.size(), 499u);
    for (UWORD scene = 1; scene < 500; ++scene)
        ASSERT_EQ(requests[scene - 1u], scene);
    EXPECT_EQ(Name(0), "Scene 0");
    EXPECT_EQ(Name(499), "Scene 499");
    cSceneHeader none;
    EXPECT_FALSE(mGetter->GetSceneHeader(500, none));
    EXPECT_EQ(mRack->GetNumberOfInformListItems(SMP::P_HEADER_CHANGED), 1) << "the change link is made";

    // Two changes arriving together: each fetched in order, the second after
    // the first reply.
    mRack->Clear();
    // The new suffix tells a freshly fetched header from the one already cached by the sweep.
    mSuffix = " renamed";
    mAnswer = false;
    // The payload is the scene number with its high byte first, so {0, 7} is scene 7.
    Post(LOCAL_CONNECTION_ID, mGetter->GetHandle(), mRack->GetHandle(), cVodAzuvSceneHeaderGetter::M_HEADER_CHANGED,
         {0, 7});
    Post(LOCAL_CONNECTION_ID, mGetter->GetHandle(), mRack->GetHandle(), cVodAzuvSceneHeaderGetter::M_HEADER_CHANGED,
         {0, 3});
    Drain();
    EXPECT_EQ(Requests(), std::vector<UWORD>({7}));
    mAnswer = true;
    mRack->Clear();
    // Scene 7's request came while the callback was silent, so its reply is made by hand, with the
    // name the callback would have given.
    cJTNetMessage seven(0);
    cSceneHeader renamed;
    renamed.mName = "Scene 7 renamed";
    renamed.CreateJTNetMessage(seven);
    Post(LOCAL_CONNECTION_ID, mGetter->GetHandle(), mRack->GetHandle(), M_REPLY_OK,
         std::vector<UBYTE>(seven.GetDataBuffer(), seven.GetDataBuffer() + seven.GetLength()));
    Drain();
    EXPECT_EQ(Requests(), std::vector<UWORD>({3}));
    EXPECT_EQ(Name(7), "Scene 7 renamed");
    EXPECT_EQ(Name(3), "Scene 3 renamed");
}

TEST_F(cHeaderGetterTest, BadNoticesAndStrayRepliesAreTracedAndDropped)
{
    mGetter = Make<cVodAzuvSceneHeaderGetter>(cVodAzuvSceneHeaderGetter::OBJECT_NAME, "");
    Drain();
    Drain();
    // The sweep has to be over by now, or the reply posted below would be taken for the scene
    // still being fetched.
    ASSERT_EQ(Name(499), "Scene 499");
    mRack->Clear();
    testing::internal::CaptureStdout();
    // 0x01F4 is 500, one past the last scene.
    Post(LOCAL_CONNECTION_ID, mGetter->GetHandle(), mRack->GetHandle(), cVodAzuvSceneHeaderGetter::M_HEADER_CHANGED,
         {0x01, 0xF4});
    // No request is open, so this blank header belongs to no scene; the last check shows that it
    // did not overwrite scene 0.
    Post(LOCAL_CONNECTION_ID, mGetter->GetHandle(), mRack->GetHandle(), M_REPLY_OK, std::vector<UBYTE>(328, 0));
    Drain();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("SceneHeaderChanged invalid Scene: 500"), std::string::npos) << out;
    EXPECT_NE(out.find("no scene outstanding"), std::string::npos) << out;
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Name(0), "Scene 0");
}

TEST_F(cHeaderGetterTest, AMissingRackManagerLeavesTheHeadersEmpty)
{
    {
        cSyscallPollLocker lock;
        // The probe goes before the getter is made, so the first request finds nobody to answer
        // it.
        mObjects.clear();
    }
    mGetter = Make<cVodAzuvSceneHeaderGetter>(cVodAzuvSceneHeaderGetter::OBJECT_NAME, "");
    Drain();
    // Name() also expects GetSceneHeader to succeed, so a scene in range that was never fetched
    // gives true and an empty name.
    EXPECT_EQ(Name(0), "");
}
} // namespace VodAzuvSceneHeaderGetterTest
