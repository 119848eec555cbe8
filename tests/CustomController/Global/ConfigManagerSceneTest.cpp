// Following the unit's scene: scene numbers settle for 50 ticks before the
// worker hears of them, a header change of the current scene goes at once,
// and each runner whose matching layouts changed is told once. Also the
// name/parameter requests, whose answers a configuration change may move.
#include "ConfigManagerFixture.h"

namespace ConfigManagerSceneTestDetail
{
using namespace ConfigManagerFixtureDetail;

// Both senders post straight to the manager's handle instead of going over a client's link. The
// tests check the outcome right after a send, so they rely on the manager having handled the
// message by the time Post returns.
class ConfigManagerScene : public cConfigManagerTest
{
protected:
    bool SceneNumber(UWORD scene) { return cCoreRunner::Post(mManager->GetHandle(), Protocol::P_CURRENT_SCENE, Words({scene})); }
    bool HeaderChanged(UWORD scene)
    {
        return cCoreRunner::Post(mManager->GetHandle(), Protocol::P_SCENE_HEADER_CHANGED, Words({scene}));
    }
    // Stops at the first tick that fails, so the caller's ASSERT reports it instead of the test
    // going on with a wait that was too short.
    static bool Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            if (!Tick())
                return false;
        return true;
    }
    // What the worker has been told, which lags behind the posted number by the settling time. It
    // reads 0xFFFF until the first scene is handed on.
    UWORD WorkerScene() const { return mManager->GetWorker().GetCurrentSceneNumber(); }
};

TEST_F(ConfigManagerScene, SceneNumbersReachTheWorkerOnceOnThe51stTickAfterTheLast)
{
    mManager->SetSceneName(4, "Chorus");
    ASSERT_TRUE(SceneNumber(3));
    ASSERT_TRUE(Ticks(20));
    ASSERT_TRUE(SceneNumber(4));
    // By now 70 ticks have passed since scene 3 was posted. Had its wait gone on, 3 would have
    // reached the worker on the 51st, so the untouched 0xFFFF proves that scene 4 restarted the
    // count.
    ASSERT_TRUE(Ticks(cTestConfigManager::SCENE_CHANGE_TICKS));
    EXPECT_EQ(WorkerScene(), 0xFFFF);
    EXPECT_EQ(mManager->mSceneNameCalls, 0);
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(WorkerScene(), 4);
    EXPECT_EQ(mManager->GetWorker().GetCurrentSceneName(), "Chorus");
    // Counting the name look-ups catches a second hand-over of the same scene, which would leave
    // the number and the name as they are.
    EXPECT_EQ(mManager->mSceneNameCalls, 1);
    ASSERT_TRUE(Ticks(100));
    EXPECT_EQ(mManager->mSceneNameCalls, 1) << "handed on once";

    // The same number again neither restarts the wait nor starts a new one.
    ASSERT_TRUE(SceneNumber(6));
    ASSERT_TRUE(Ticks(30));
    ASSERT_TRUE(SceneNumber(6));
    // 30 + 21 makes 51 ticks from the first 6. If the repeated number had restarted the wait, 21
    // would have passed and the worker would still hold 4.
    ASSERT_TRUE(Ticks(21));
    EXPECT_EQ(WorkerScene(), 6);
    ASSERT_TRUE(SceneNumber(6));
    ASSERT_TRUE(Ticks(60));
    // One look-up for scene 4 and one for scene 6. The last post names the scene the worker
    // already has, so 60 more ticks add none.
    EXPECT_EQ(mManager->mSceneNameCalls, 2);
}

TEST_F(ConfigManagerScene, AHeaderChangeOfTheCurrentSceneGoesAtOnce)
{
    ASSERT_TRUE(SceneNumber(4));
    ASSERT_TRUE(Ticks(51));
    ASSERT_EQ(WorkerScene(), 4);
    ASSERT_EQ(mManager->GetWorker().GetCurrentSceneName(), "");

    // Scene 4 was handed on before it had a name, so the worker holds an empty one. Scene 7 gets a
    // name too: a handler that didn't compare the scene numbers would then show up as "Elsewhere".
    mManager->SetSceneName(4, "Verse 2");
    mManager->SetSceneName(7, "Elsewhere");
    ASSERT_TRUE(HeaderChanged(7));
    EXPECT_EQ(mManager->GetWorker().GetCurrentSceneName(), "") << "another scene's header is ignored";
    ASSERT_TRUE(HeaderChanged(4));
    EXPECT_EQ(mManager->GetWorker().GetCurrentSceneName(), "Verse 2");
    EXPECT_EQ(WorkerScene(), 4);
    // Short payloads are dropped.
    EXPECT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::P_SCENE_HEADER_CHANGED, {4}));
    // A scene number takes two bytes and this payload has one. Post still returns true, so the
    // drop can be seen only in the number that stays: 4, not 9.
    EXPECT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::P_CURRENT_SCENE, {9}));
    EXPECT_EQ(mManager->GetCurrentSceneNumber(), 4);
}

TEST_F(ConfigManagerScene, ARunnerWhoseLayoutsChangedIsToldOnce)
{
    // Scenes count from one in the file and from zero in the messages, so "first" belongs to
    // number 0 and "second" to number 1. The tablet's layout holds for both, which makes it the
    // control case.
    const std::string file = "<CustomControllerConfig>\n    <Layouts>\n"
                             "        <Layout name=\"first\" allUsers=\"1\" desktop=\"1\" scenes=\"1\"/>\n"
                             "        <Layout name=\"second\" allUsers=\"1\" desktop=\"1\" scenes=\"2\"/>\n"
                             "        <Layout name=\"all\" allUsers=\"1\" tablet=\"1\" allScenes=\"1\"/>\n"
                             "    </Layouts>\n</CustomControllerConfig>\n";
    ASSERT_TRUE(WriteConfig(file));
    // The starting scene has to settle before the runners ask, because it decides which layouts
    // they are given and later compared with.
    ASSERT_TRUE(SceneNumber(0));
    ASSERT_TRUE(Ticks(51));
    cClientPeer &desktop = Peer();
    cClientPeer &tablet = Peer();
    ASSERT_EQ(LogIn(desktop), M_REPLY_OK);
    ASSERT_EQ(LogIn(tablet), M_REPLY_OK);
    const sPeerMessage first = Ask(desktop, Protocol::M_GET_RUNNER_CONFIG, {Protocol::TARGET_DESKTOP, 0, 0}).back();
    // Skips the two words in front of the data, the chunk's index and the last index.
    const std::string firstText(first.mPayload.begin() + 4, first.mPayload.end());
    EXPECT_NE(firstText.find("name=\"first\""), std::string::npos) << firstText;
    ASSERT_EQ(Ask(tablet, Protocol::M_GET_RUNNER_CONFIG, {Protocol::TARGET_TABLET, 0, 0}).back().mMethod, M_REPLY_OK);
    // Asking again with another target keeps the first target.
    ASSERT_EQ(Ask(desktop, Protocol::M_GET_RUNNER_CONFIG, {Protocol::TARGET_TABLET, 0, 0}).back().mMethod, M_REPLY_OK);
    ASSERT_EQ(Ask(desktop, Protocol::M_GET_RUNNER_CONFIG, {Protocol::TARGET_DESKTOP, 0, 0}).back().mMethod, M_REPLY_OK);
    {
        cSyscallPollLocker lock;
        // The four requests came from two clients and leave two entries, so asking again does not
        // add one. The list is read under the poll lock.
        ASSERT_EQ(mManager->GetRunnerInformList().size(), 2u);
        EXPECT_EQ(mManager->GetRunnerInformList().front().mTarget, Protocol::TARGET_DESKTOP);
        EXPECT_EQ(mManager->GetRunnerInformList().front().mUserName, "Admin");
    }
    // Counts taken before the scene moves let UntilProbe look past the login and configuration
    // answers and return what came after them.
    const size_t desktopBefore = desktop.To(CLIENT).size();
    const size_t tabletBefore = tablet.To(CLIENT).size();

    ASSERT_TRUE(SceneNumber(1));
    ASSERT_TRUE(Ticks(51));
    EXPECT_TRUE(WaitUntil([&] { return desktop.Pump() && !desktop.To(CLIENT, Protocol::CLIENT_M_LAYOUTS_CHANGED).empty(); }));
    const std::vector<sPeerMessage> toDesktop = UntilProbe(desktop, desktopBefore);
    ASSERT_EQ(toDesktop.size(), 1u);
    EXPECT_EQ(toDesktop[0].mMethod, Protocol::CLIENT_M_LAYOUTS_CHANGED);
    EXPECT_EQ(toDesktop[0].mSource, mManager->GetHandle());
    EXPECT_TRUE(toDesktop[0].mPayload.empty());
    EXPECT_TRUE(UntilProbe(tablet, tabletBefore).empty()) << "the tablet's layouts stayed";

    // Not asked again: the desktop runner's recorded set is still the first
    // one, so going back to scene 1 is no change for it.
    ASSERT_TRUE(SceneNumber(0));
    ASSERT_TRUE(Ticks(51));
    // The recorded set changes when a runner asks, not when it is told. This runner was told of
    // scene 1 but never fetched "second", so at scene 0 it still compares equal.
    EXPECT_TRUE(UntilProbe(desktop, desktop.To(CLIENT).size()).empty());
}

TEST_F(ConfigManagerScene, NameParameterRequestsAnswerOnlyLoggedInClientsWithTheTranslation)
{
    cClientPeer &peer = Peer();
    // Layout of an answer: the two id words sent back, the status, the number of pairs, then for
    // each pair a text with its end byte and a parameter word.
    const std::vector<UBYTE> unresolved = Words({0x1234, 0x5678}) + Words({1, 1}) + Text("") + Words({0});
    EXPECT_EQ(Ask(peer, Protocol::M_REQUEST_NAME_PARAM, Words({0x1234, 0x5678}) + Text("mute/ip/1")).back().mPayload,
              unresolved)
        << "without a login: status 1 and one empty pair";
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->GetParamChangeInformList().empty());
    }
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    const sPeerMessage answer = Ask(peer, Protocol::M_REQUEST_NAME_PARAM, Words({0, 9}) + Text("mute/ip/1")).back();
    EXPECT_EQ(answer.mMethod, Protocol::CLIENT_M_NAME_PARAM_REPLY);
    EXPECT_EQ(answer.mPayload, Words({0, 9}) + Words({0, 2}) + Text("Input Mixer") + Words({0x1003}) +
                                   Text("Input Mute") + Words({0x1001}));
    // 8 bytes for the four leading words, 11 and 10 for the texts, and 3 after each text for its
    // end byte and its word: 35 in all.
    EXPECT_EQ(answer.mPayload.size(), size_t(8 + 11 + 3 + 10 + 3));

    // Remembered once; forgetting takes it out again.
    ASSERT_EQ(Ask(peer, Protocol::M_REQUEST_NAME_PARAM, Words({0, 10}) + Text("mute/ip/1")).size(), 1u);
    CustomController::sParamChangeInformItem item;
    {
        cSyscallPollLocker lock;
        // The ids 9 and 10 asked for the same path and left one entry, so the id does not make an
        // entry distinct. That fits the change message, which carries the path and no id.
        ASSERT_EQ(mManager->GetParamChangeInformList().size(), 1u);
        item = *mManager->GetParamChangeInformList().begin();
        EXPECT_EQ(item.mPath, "mute/ip/1");
        mManager->SendNameParamChangeMessage(item, 1, {{"", 0}});
    }
    EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && !peer.To(CLIENT, Protocol::CLIENT_M_NAME_PARAM_CHANGED).empty(); }));
    EXPECT_EQ(peer.To(CLIENT, Protocol::CLIENT_M_NAME_PARAM_CHANGED)[0].mPayload,
              Text("mute/ip/1") + Words({1, 1}) + Text("") + Words({0}));

    // Bytes leaves out the end byte that Text writes, so this path is not ended.
    ASSERT_TRUE(Send(peer, Protocol::M_FORGET_NAME_PARAM, Bytes("mute/ip/1")));
    // A forget request has no answer of its own. The probe's answer shows that the manager has got
    // past it, but the probe is a name request as well and adds a second entry, which has to be
    // forgotten too.
    EXPECT_TRUE(UntilProbe(peer, peer.To(CLIENT).size()).empty());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetParamChangeInformList().size(), 2u) << "an unended path is not forgotten; the probe is kept";
    }
    ASSERT_TRUE(Send(peer, Protocol::M_FORGET_NAME_PARAM, Text("mute/ip/1")));
    ASSERT_TRUE(Send(peer, Protocol::M_FORGET_NAME_PARAM, Text("probe")));
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        // Each poll takes the lock anew, so the manager can get at the list between two looks.
        return mManager->GetParamChangeInformList().empty();
    }));
}

TEST_F(ConfigManagerScene, ANameParameterRequestWhoseLengthDoesNotFitItsPathGetsNoAnswer)
{
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    // A fitting request is two id words, the path and one end byte with nothing behind it: 4 + 9 +
    // 1 = 14 bytes for "mute/ip/1". The second case has 15 and the third 13.
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"too short", Words({0, 1}) + Text("")},
        {"a byte after the path", Words({0, 1}) + Text("mute/ip/1") + std::vector<UBYTE>{0}},
        {"no end to the path", Words({0, 1}) + Bytes("mute/ip/1")},
        {"id only", Words({0, 1})},
    };
    cTraceCollector traces;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const size_t before = peer.To(CLIENT).size();
        ASSERT_TRUE(Send(peer, Protocol::M_REQUEST_NAME_PARAM, c.mPayload));
        EXPECT_TRUE(UntilProbe(peer, before).empty());
    }
    EXPECT_EQ(traces.Count("Unexpected message size"), 4);
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetParamChangeInformList().size(), 1u) << "only the probe";
}
} // namespace ConfigManagerSceneTestDetail
