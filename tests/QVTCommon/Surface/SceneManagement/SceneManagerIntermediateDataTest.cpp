// The scene manager proxies against a scripted scene manager on a running
// core: the header fetch one scene at a time, changes that wait for a
// store's reply, recalls by role, queued edits one per tick, lost replies,
// whole scenes received and refused, the last recalled scene, updates,
// cross-fade edits and the power-up scene.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace SceneManagerProtocol;
namespace P = SceneManagerIntermediateDataProtocol;

// The proxies look the manager up by this name. MakeSurface and MakeRack pass it in two pieces,
// "Fake " and "Scene Manager", so a change here has to be made in both of them as well, or their
// wait for a found manager runs out.
constexpr const char *FAKE_MANAGER = "Fake Scene Manager";

// Every report, as text, in arrival order.
class cRecordingDataParent : public cSceneManagerIntermediateDataParent
{
public:
    // The target argument is dropped from the text in all reports, so a surface and a rack proxy
    // that share this parent leave identical entries and can be told apart by count alone.
    void SceneHeaderChanged(eTarget, UWORD scene) override { Add("header " + std::to_string(scene)); }
    void SceneRecallFilterReceived(eTarget, UWORD scene) override { Add("filter " + std::to_string(scene)); }
    void SceneStored(eTarget, UWORD scene) override { Add("stored " + std::to_string(scene)); }
    void SceneReceived(eTarget) override { Add("received"); }
    void GetSceneFailed(eTarget) override { Add("get failed"); }
    void ScenesUpdated(eTarget) override { Add("updated"); }
    // The two flags add a word only when set: scene 6 at time 5 with the flag reads "last 6 5
    // flag", and an embedded recall of scene 9 at time 7 reads "last 9 7 embedded". Tests compare
    // these strings whole.
    void LastRecalledSceneNumberChanged(eTarget, UWORD scene, long long time, bool flag, bool embedded) override
    {
        Add("last " + std::to_string(scene) + " " + std::to_string(time) + (flag ? " flag" : "") +
            (embedded ? " embedded" : ""));
    }
    void GotAllHeaders(eTarget) override { Add("all headers"); }
    UWORD GetCurrentSceneNumber() override { return mCurrent; }
    void PowerUpSceneChanged() override { Add("power-up"); }

    // Returns a copy made under the lock, so a test can walk the list while further reports are
    // being added.
    std::vector<std::string> Events()
    {
        QMutexLocker lock(&mMutex);
        return mEvents;
    }
    // Counts whole-string matches, so "last 6 5" does not match "last 6 5 flag". It goes through
    // Events() and takes no lock of its own, since a default QMutex is not recursive and a second
    // lock on the same thread would hang.
    size_t Count(const std::string &event)
    {
        size_t n = 0;
        for (const std::string &e : Events())
            n += e == event;
        return n;
    }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mEvents.clear();
    }
    // Atomic because the test thread writes it while a proxy may ask for it through
    // GetCurrentSceneNumber. It starts at 0xFFFF; the cross-fade test sets it to 4 and then
    // expects the edit to be sent for scene 4.
    std::atomic<UWORD> mCurrent{0xFFFF};

private:
    void Add(const std::string &event)
    {
        QMutexLocker lock(&mMutex);
        mEvents.push_back(event);
    }
    QMutex mMutex;
    std::vector<std::string> mEvents;
};

// Copies exactly GetLength() bytes, so a message filled by hand needs its length set before it is
// passed here.
std::vector<UBYTE> Payload(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Builds the header with cSceneHeader's own encoder, so these tests follow its wire layout instead
// of fixing it. A change of layout that encoder and decoder share will not fail them.
std::vector<UBYTE> HeaderPayload(const std::string &name, bool hasData = true, UWORD crossFade = 0)
{
    cSceneHeader header;
    header.mName = name;
    header.mHasData = hasData;
    header.mCrossFadeTime = crossFade;
    cJTNetMessage message;
    header.CreateJTNetMessage(message);
    return Payload(message);
}
} // namespace

// mManager plays the scene manager: it records what a proxy sends, and its handle is the sender of
// the scripted replies. The proxy under test reports to mParent, so each test checks both ends,
// messages out and reports in. A test starts with MakeSurface or MakeRack, and mostly with
// AnswerAllHeaders after it.
class SceneManagerIntermediateData : public testing::Test
{
protected:
    // The runner comes first, since the listeners are net objects that live on the running core.
    // mSender is a second listener so that cross-fade edits arrive from a handle other than the
    // manager's.
    void SetUp() override
    {
        mRunner.reset(new cCoreRunner);
        cSyscallPollLocker lock;
        mManager.reset(new cListener(FAKE_MANAGER, 40));
        mSender.reset(new cListener("Crossfade Control", 4));
    }
    void TearDown() override
    {
        {
            // The net objects go under the lock while the core still runs, proxies before the
            // manager they are linked to. The inner block then releases the lock before the runner
            // itself is destroyed.
            cSyscallPollLocker lock;
            mSurface.reset();
            mRack.reset();
            mManager.reset();
            mSender.reset();
        }
        mRunner.reset();
    }
    // A surface proxy (or a rack proxy) of the fake manager, found and linked.
    void MakeSurface()
    {
        {
            // The lock covers the creation alone. It is released before the wait below, which
            // needs the core to make progress in finding the manager.
            cSyscallPollLocker lock;
            mSurface = MakeNetObject<cSurfaceSceneManagerIntermediateData>(&mParent, P::SURFACE_OBJECT_NAME, "Fake ",
                                                                           "Scene Manager");
        }
        // The shared helpers work through this base pointer, so they serve either kind of proxy. A
        // test that made both would have them address the one made last.
        mProxy = mSurface.get();
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mProxy->IsSceneManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void MakeRack()
    {
        {
            cSyscallPollLocker lock;
            mRack = MakeNetObject<cStageBoxSceneManagerIntermediateData>(&mParent, P::RACK_OBJECT_NAME, "Fake ",
                                                                         "Scene Manager");
        }
        mProxy = mRack.get();
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mProxy->IsSceneManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Answers every header request with a missing scene until all came.
    void AnswerAllHeaders()
    {
        // One pass for each of the 500 scenes, numbered 0 to 499.
        for (int n = 0; n < 500; ++n)
        {
            // State 2 is a header request waiting for its answer. Waiting for it before each reply
            // keeps the script in step, so that no reply arrives before its question.
            ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mProxy->GetState() == 2; }));
            ASSERT_TRUE(Reply(M_REPLY_FAIL, {}));
        }
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.Count("all headers") == 1; }));
        // Both records are emptied once the headers are in. Later tests rely on this when they
        // read Sent(...)[0] or compare the complete list of events.
        mManager->Clear();
        mParent.Clear();
    }
    // A message from the fake manager to the proxy.
    bool Reply(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The sender given is the manager's handle, so the proxy sees the message as coming from
        // the manager it is linked to.
        return cCoreRunner::Post(mProxy->GetHandle(), method, payload, mManager->GetHandle());
    }
    bool ReplyWith(UWORD method, const cJTNetMessage &message) { return Reply(method, Payload(message)); }
    std::vector<sReceived> Sent(UWORD method) { return mManager->ReceivedWithMethod(method); }
    // Runs the call under the lock and settles after releasing it, so that what the call posted
    // has been delivered before the test looks. A fatal assertion in a helper ends only the
    // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    template <typename tCall> void OnDispatch(tCall call)
    {
        {
            cSyscallPollLocker lock;
            call();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    std::unique_ptr<cCoreRunner> mRunner;
    // Declared before the proxies, which keep its address: members are destroyed in reverse order,
    // so the parent outlives them even without TearDown.
    cRecordingDataParent mParent;
    std::unique_ptr<cListener> mManager;
    std::unique_ptr<cListener> mSender;
    tNetObjectPtr<cSurfaceSceneManagerIntermediateData> mSurface;
    tNetObjectPtr<cStageBoxSceneManagerIntermediateData> mRack;
    // Not an owner: it points into mSurface or mRack. It stays null in a test that makes its
    // proxies by hand, where Reply must not be used.
    cSceneManagerIntermediateData *mProxy = nullptr;
};

TEST_F(SceneManagerIntermediateData, HeadersAreFetchedOneAtATimeAndAChangeDuringAStoreWaitsForItsReply)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    EXPECT_EQ(mProxy->GetNumberOfParameters(), 17);
    for (UWORD scene = 0; scene < 500; ++scene)
    {
        // The exact count proves the pacing: with scene 10 asked for and not yet answered, 11
        // requests have gone out and no twelfth may follow until the reply.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return Sent(M_GET_SCENE_HEADER).size() == scene + 1u; }))
            << scene;
        const sReceived request = Sent(M_GET_SCENE_HEADER).back();
        ASSERT_EQ(request.Word(0), scene);
        // Three kinds of answer are mixed in: a full header for scene 3, a success with too few
        // bytes for scene 4, and a refusal for the rest. The fetch has to move on after each of
        // them.
        if (scene == 3)
            ASSERT_TRUE(Reply(M_REPLY_OK, HeaderPayload("Three", true, 77)));
        else if (scene == 4)
            ASSERT_TRUE(Reply(M_REPLY_OK, std::vector<UBYTE>(20, 1))) << "too short: no header";
        else
            ASSERT_TRUE(Reply(M_REPLY_FAIL, {}));
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.Count("all headers") == 1; }));
    // Exactly 500 also shows that the short answer for scene 4 was not asked for again; it just
    // leaves that scene without data.
    EXPECT_EQ(Sent(M_GET_SCENE_HEADER).size(), 500u);
    EXPECT_EQ(mParent.Count("header 3"), 1u);
    EXPECT_EQ(mProxy->GetSceneName(3), "Three");
    EXPECT_TRUE(mProxy->GetSceneExistsWithData(3));
    EXPECT_EQ(mProxy->GetCrossFadeTime(3), 77);
    EXPECT_FALSE(mProxy->GetSceneExistsWithData(4));
    // 500 is one past the last scene. The read gives an empty name instead of reaching outside the
    // cache.
    EXPECT_EQ(mProxy->GetSceneName(500), "");

    // A change of scene 12 while a store is out is fetched after its reply.
    mManager->Clear();
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->SceneStoreAll(5, 0); }));
    EXPECT_EQ(Sent(M_STORE_SCENE).at(0).mPayload, (std::vector<UBYTE>{0, 5, 0}));
    // Store and header fetch are both answered with M_REPLY_OK, which does not say which request
    // it belongs to. A fetch sent now could take the store's reply for its own, so scene 12 is
    // only marked as pending.
    ASSERT_TRUE(Reply(P::P_HEADER_CHANGED, {0, 12}));
    EXPECT_TRUE(Sent(M_GET_SCENE_HEADER).empty());
    EXPECT_TRUE(mProxy->IsHeaderFetchPending(12));
    ASSERT_TRUE(Reply(M_REPLY_OK, {}));
    EXPECT_EQ(mParent.Count("stored 5"), 1u);
    ASSERT_EQ(Sent(M_GET_SCENE_HEADER).size(), 1u);
    EXPECT_EQ(Sent(M_GET_SCENE_HEADER)[0].Word(0), 12);

    cTraceCollector traces;
    // Answers the fetch of scene 12 first, so that the proxy is no longer waiting when the bad
    // number arrives.
    ASSERT_TRUE(Reply(M_REPLY_FAIL, {}));
    // 0x01F4 is 1 * 256 + 244 = 500, the first number out of range. It is traced and not fetched.
    ASSERT_TRUE(Reply(P::P_HEADER_CHANGED, {0x01, 0xF4}));
    EXPECT_EQ(traces.Count("Received invalid scene number 500"), 1);
}

// The user interface reads headers and queues edits on its own thread while
// the dispatch thread fills the cache and drains the queue.
TEST_F(SceneManagerIntermediateData, HeadersReadAndEditsQueuedFromAnotherThreadWhileTheCacheFills)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    std::atomic<bool> stop{false};
    std::atomic<int> queued{0};
    // This thread calls the proxy directly, without the lock that OnDispatch takes, because that
    // is the access being tested. The values read are ignored: during the fill they may be old or
    // new.
    std::thread gui([&] {
        int round = 0;
        while (!stop.load())
        {
            for (UWORD scene = 0; scene < 500; scene += 7)
            {
                (void)mProxy->GetSceneName(scene);
                (void)mProxy->GetSceneExistsWithData(scene);
                (void)mProxy->GetSceneLocked(scene);
            }
            // One edit in every fourth round and 40 at most, so the queue stays short enough to be
            // emptied by the ticks after the join.
            if (round++ % 4 == 0 && queued.load() < 40)
            {
                mProxy->SetSceneName(UWORD(queued.load() % 500), QStringLiteral("gui"));
                ++queued;
            }
            std::this_thread::yield();
        }
    });
    for (UWORD scene = 0; scene < 500; ++scene)
    {
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mProxy->GetState() == 2; })) << scene;
        ASSERT_TRUE(Reply(M_REPLY_OK, HeaderPayload("Scene " + std::to_string(scene))));
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.Count("all headers") == 1; }));
    // The thread is joined before the queue is drained, so queued has its final value and no edit
    // can slip in behind the checks.
    stop = true;
    gui.join();
    // One action leaves the queue per tick, so as many ticks as edits are enough even if none went
    // out during the fill; two more are spare.
    for (int n = 0; n < queued.load() + 2; ++n)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mProxy->GetQueuedActionCount(), 0u);
    EXPECT_EQ(Sent(M_SET_SCENE_NAME).size(), size_t(queued.load()));
    // Scene 0 is the first one the thread renames, yet its name is still the fetched one: queuing
    // an edit does not touch the cache. The cached name comes from the manager's header.
    EXPECT_EQ(mProxy->GetSceneName(0), "Scene 0");
    EXPECT_EQ(mProxy->GetSceneName(499), "Scene 499");
}

TEST_F(SceneManagerIntermediateData, ARecallGoesToTheRolesMethodAlsoWithoutARole)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->SetRoleID(2); }));
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->Recall(7); }));
    // The role is part of the method number, not of the payload: role 2 uses P_RECALL_ROLE_0 + 2,
    // and the two bytes sent are the scene number alone.
    ASSERT_EQ(Sent(P_RECALL_ROLE_0 + 2).size(), 1u);
    EXPECT_EQ(Sent(P_RECALL_ROLE_0 + 2)[0].mPayload, (std::vector<UBYTE>{0, 7}));

    // Without a role the method is 0x1000 + 255, which no manager takes.
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->SetRoleID(255); }));
    // Cleared after the role change, so the loop below looks at what the recall sent and nothing
    // earlier.
    mManager->Clear();
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->Recall(7); }));
    ASSERT_EQ(Sent(P_RECALL_ROLE_0 + 255).size(), 1u);
    EXPECT_EQ(Sent(P_RECALL_ROLE_0 + 255)[0].mPayload, (std::vector<UBYTE>{0, 7}));
    // Checks the whole record, so a recall that also went to one of the real roles would be
    // caught, not just one that went there instead.
    for (const sReceived &r : mManager->Received())
        EXPECT_FALSE(r.mMethod >= P_RECALL_ROLE_0 && r.mMethod < P_RECALL_ROLE_0 + NUMBER_OF_ROLES) << r.mMethod;
}

TEST_F(SceneManagerIntermediateData, QueuedNamesGoOutOnePerTickInOrder)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    // Called straight from the test thread: SetSceneName only queues, and the message leaves on a
    // later tick.
    mProxy->SetSceneName(1, QStringLiteral("abc"));
    mProxy->SetSceneName(2, QString::fromUtf8("d\xc3\xa9"));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Sent(M_SET_SCENE_NAME).size(), 1u);
    // Layout is the scene number in two bytes, high byte first, then the text and a closing zero.
    EXPECT_EQ(Sent(M_SET_SCENE_NAME)[0].mPayload, (std::vector<UBYTE>{0, 1, 'a', 'b', 'c', 0}));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Sent(M_SET_SCENE_NAME).size(), 2u);
    const std::vector<UBYTE> second = Sent(M_SET_SCENE_NAME)[1].mPayload;
    // The name goes out in the local 8-bit encoding, so the length depends on the machine. With
    // UTF-8 it is 2 + 3 + 1 = 6 bytes, as the accented letter takes two; with a single-byte
    // encoding it is 5.
    EXPECT_EQ(second.size(), size_t(2 + QString::fromUtf8("d\xc3\xa9").toLocal8Bit().size() + 1));
    EXPECT_EQ(second[1], 2);
    EXPECT_EQ(mProxy->GetQueuedActionCount(), 0u);

    // A filter for a scene that does not exist is dropped.
    mSurface->SetSurfaceRecallFilter(600, cSurfaceSceneSafesOrRecallFilter());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mProxy->GetQueuedActionCount(), 0u);
    EXPECT_TRUE(Sent(M_SET_RECALL_FILTERS).empty());
}

TEST_F(SceneManagerIntermediateData, ALostManagerEndsTheWaitAsAFailureAndIsFoundAgain)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->PostGetScene(3); }));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE);
    // Calls the proxy's handler for a lost connection by hand. The fake manager itself stays alive
    // on the local connection, which is why it can be found again further down.
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->ConnectionTerminated(LOCAL_CONNECTION_ID, true); }));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mParent.Count("get failed"), 1u);
    EXPECT_FALSE(mProxy->IsSceneManagerFound());
    // The condition gives ticks itself while it waits, so the search for the manager keeps being
    // driven.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Tick();
        return mProxy->IsSceneManagerFound();
    }));
    // Everything is fetched again from the manager found anew.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Sent(M_GET_SCENE_HEADER).empty(); }));
    EXPECT_EQ(Sent(M_GET_SCENE_HEADER)[0].Word(0), 0);
}

// A show's scene chain asks while the proxy still reads the headers and
// while the manager is busy: the request waits for the header fetch instead
// of being lost, and a current state the busy manager refuses is asked for
// again until it comes. A refused slot scene fails at once, as before.
TEST_F(SceneManagerIntermediateData, AShowsGetWaitsForTheHeaderFetchAndABusyManagerIsAskedAgain)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    // Makes sure the first header request is out, so the get below really lands in the middle of
    // the fetch.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mProxy->GetState() == 2; }));
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->GetSceneWhenIdle(CURRENT_SETTINGS_SCENE); }));
    EXPECT_TRUE(Sent(M_DOWNLOAD_SCENE).empty());
    EXPECT_TRUE(mProxy->IsSceneWanted());
    for (int n = 0; n < 500; ++n)
    {
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mProxy->GetState() == 2 || mProxy->GetState() == 1; })) << n;
        if (mProxy->GetState() == 1)
            break;
        ASSERT_TRUE(Reply(M_REPLY_FAIL, {}));
        cCoreRunner::Tick();
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Tick();
        return Sent(M_DOWNLOAD_SCENE).size() == 1;
    }));
    // The current settings travel as scene number 0xFFFE, in the same two-byte field as a slot
    // number.
    EXPECT_EQ(Sent(M_DOWNLOAD_SCENE)[0].mPayload, (std::vector<UBYTE>{0xFF, 0xFE}));

    // Busy: refused twice, then given.
    for (size_t refusals = 1; refusals <= 2; ++refusals)
    {
        ASSERT_TRUE(Reply(M_REPLY_FAIL, {}));
        EXPECT_EQ(mParent.Count("get failed"), 0u);
        // The first request is already counted, so refusal 1 must lead to a second request and
        // refusal 2 to a third. Ticks are given inside the condition because the repeat is sent
        // from a tick and not from the refusal.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            cCoreRunner::Tick();
            return Sent(M_DOWNLOAD_SCENE).size() == refusals + 1;
        })) << refusals;
    }
    cJTNetMessage filterMessage(576);
    // The length is set before the filter is written, because Payload copies by length. The
    // surface filter fills 576 bytes.
    filterMessage.SetLength(576);
    int offset = 0;
    cSurfaceSceneSafesOrRecallFilter().AddSceneSafesOrRecallFilterToJTNetMessage(filterMessage, offset);
    ASSERT_TRUE(Reply(M_REPLY_OK, HeaderPayload("Now")));
    ASSERT_TRUE(ReplyWith(M_REPLY_OK, filterMessage));
    // The announced length is zero, so the scene is complete with this message and no data piece
    // follows.
    ASSERT_TRUE(Reply(M_REPLY_OK, {0, 0, 0, 0}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mParent.Count("received") == 1; }));
    EXPECT_EQ(mParent.Count("get failed"), 0u);
    EXPECT_EQ(mSurface->GetReceivedScene().mHeader.mName, "Now");

    // A slot scene is never refused for being busy: its refusal is final.
    mManager->Clear();
    mParent.Clear();
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->GetSceneWhenIdle(7); }));
    ASSERT_EQ(Sent(M_DOWNLOAD_SCENE).size(), 1u);
    ASSERT_TRUE(Reply(M_REPLY_FAIL, {}));
    // Ticks are given so that a repeat would have a chance to show. The wanted mark being clear
    // afterwards confirms that nothing is left to be retried.
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mParent.Count("get failed"), 1u);
    EXPECT_EQ(Sent(M_DOWNLOAD_SCENE).size(), 1u);
    EXPECT_FALSE(mProxy->IsSceneWanted());
}

// A manager that stays busy does not hold a show's chain for ever: the
// current state is asked for again at a gentle pace and given up after the
// reply time-out, once, as a failed get.
TEST_F(SceneManagerIntermediateData, AManagerThatStaysBusyEndsTheShowsGetAfterTheReplyTimeOut)
{
    ASSERT_NO_FATAL_FAILURE(MakeRack());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->GetSceneWhenIdle(CURRENT_SETTINGS_SCENE); }));
    size_t answered = 0;
    // Refuses each new request exactly once, with answered keeping the place in the record. The
    // wait is 5000 ms longer than the proxy's own time-out, so the proxy gives up before the test
    // does.
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] {
            cCoreRunner::Tick();
            const size_t asked = Sent(M_DOWNLOAD_SCENE).size();
            for (; answered < asked; ++answered)
                Reply(M_REPLY_FAIL, {});
            return mParent.Count("get failed") == 1;
        },
        cSceneManagerIntermediateData::REPLY_TIMEOUT_MS + 5000));
    EXPECT_GE(Sent(M_DOWNLOAD_SCENE).size(), 2u);
    // One request per pause fits into the time-out; the 2 allows for the first request, sent
    // without a pause, and for one at the edge. More than that would mean the pause is not kept.
    constexpr int MOST_ASKS =
        cSceneManagerIntermediateData::REPLY_TIMEOUT_MS / cSceneManagerIntermediateData::BUSY_RETRY_PAUSE_MS + 2;
    EXPECT_LE(Sent(M_DOWNLOAD_SCENE).size(), size_t(MOST_ASKS));
    EXPECT_FALSE(mProxy->IsSceneWanted());
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    // More ticks after giving up, to show that the failure is reported once and not again on later
    // ticks.
    for (int n = 0; n < 5; ++n)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mParent.Count("get failed"), 1u);
}

TEST_F(SceneManagerIntermediateData, AWholeSurfaceSceneIsReceivedAndAnOversizedOneRefused)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mMIDIStrips[3].mMIDI = true;
    cJTNetMessage filterMessage(576);
    filterMessage.SetLength(576);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToJTNetMessage(filterMessage, offset);

    struct sCase
    {
        // Each case is the length announced to the proxy, the sizes of the data pieces that
        // follow, and the single report expected. The third case is refused on its length alone,
        // before any data is sent.
        const char *mName;
        ULONG mAnnounced;
        std::vector<size_t> mPieces;
        const char *mOutcome;
    };
    const sCase cases[] = {
        {"five bytes", 5, {5}, "received"},
        {"empty", 0, {}, "received"},
        {"larger than a scene", 450001, {}, "get failed"},
        {"more than announced", 3, {5}, "get failed"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mParent.Clear();
        ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->PostGetScene(4); }));
        ASSERT_TRUE(Reply(M_REPLY_OK, HeaderPayload("Four")));
        ASSERT_TRUE(ReplyWith(M_REPLY_OK, filterMessage));
        // The length goes out in four bytes, high byte first: 5 becomes 0, 0, 0, 5 and 450001
        // becomes 0x00, 0x06, 0xDD, 0xD1.
        ASSERT_TRUE(Reply(M_REPLY_OK, {UBYTE(c.mAnnounced >> 24), UBYTE(c.mAnnounced >> 16),
                                       UBYTE(c.mAnnounced >> 8), UBYTE(c.mAnnounced)}));
        for (size_t piece : c.mPieces)
            ASSERT_TRUE(Reply(M_REPLY_OK, std::vector<UBYTE>(piece, 9)));
        // Comparing the complete list rules out a second report, such as a failure followed by a
        // success. The idle state below is what lets the next case start its own get.
        EXPECT_EQ(mParent.Events(), (std::vector<std::string>{c.mOutcome}));
        EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    }
    // The last good one is what the owner reads.
    EXPECT_EQ(mSurface->GetReceivedScene().mHeader.mName, "Four");
}

TEST_F(SceneManagerIntermediateData, ARackSceneArrivesAsHeaderEightFilterPartsLengthAndData)
{
    ASSERT_NO_FATAL_FAILURE(MakeRack());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->PostGetScene(9); }));
    ASSERT_TRUE(Reply(M_REPLY_OK, HeaderPayload("Nine")));
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mOther.mRTAControl = true;
    filter.mFXReturns[5].mDCA[2] = true; // the right half of FX return 3 alone: kept as sent
    // The parts carry no request of their own: after the header the manager sends them one message
    // each, in rising order, and the length may follow only after the last part.
    for (int part = StageBoxFilterParts::FIRST_PART; part <= StageBoxFilterParts::MIXER_CONFIGURATION_PART; ++part)
    {
        cJTNetMessage message;
        StageBoxFilterParts::Write(filter, part, message);
        ASSERT_TRUE(ReplyWith(M_REPLY_OK, message));
    }
    ASSERT_TRUE(Reply(M_REPLY_OK, {0, 1, 0x11, 0x71})); // 70001
    // 35000 + 35000 gives 70000 bytes, one short of the announced 70001, so nothing may be
    // reported yet. There is no end mark; the count alone completes the scene.
    ASSERT_TRUE(Reply(M_REPLY_OK, std::vector<UBYTE>(35000, 1)));
    ASSERT_TRUE(Reply(M_REPLY_OK, std::vector<UBYTE>(35000, 2)));
    EXPECT_TRUE(mParent.Events().empty());
    ASSERT_TRUE(Reply(M_REPLY_OK, std::vector<UBYTE>(1, 3)));
    EXPECT_EQ(mParent.Events(), (std::vector<std::string>{"received"}));
    const cStageBoxScene &scene = mRack->GetReceivedScene();
    EXPECT_EQ(scene.mHeader.mName, "Nine");
    EXPECT_TRUE(scene.mRecallFilter.mOther.mRTAControl);
    EXPECT_TRUE(scene.mRecallFilter.mFXReturns[5].mDCA[2]);
    EXPECT_EQ(scene.mData.mUsedLength, 70001u);
    // The last byte comes from the third piece, so its value 3 shows that the pieces were joined
    // in order of arrival.
    EXPECT_EQ(scene.mData.mBuffer[70000], 3);
}

// A recall filter whose FX return halves differ is the scene's filter as
// stored: the current filter shows it, not the previous scene's returns.
TEST_F(SceneManagerIntermediateData, ARackRecallFilterWithFXReturnHalvesApartIsTakenAsSent)
{
    ASSERT_NO_FATAL_FAILURE(MakeRack());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    cStageBoxSceneSafesOrRecallFilter filter;
    // Two entries make up one FX return, left then right, so indices 4 and 5 belong to return 3.
    // Setting one of them makes the halves differ.
    filter.mFXReturns[5].mDCA[2] = true; // the right half of FX return 3 alone
    filter.mFXReturns[0].mMute = true;
    // This get is queued and leaves on the tick below. Its answer is the filter parts alone, with
    // no header before them and no length after.
    mProxy->PostGetRecallFilter(7);
    ASSERT_TRUE(cCoreRunner::Tick());
    for (int part = StageBoxFilterParts::FIRST_PART; part <= StageBoxFilterParts::MIXER_CONFIGURATION_PART; ++part)
    {
        cJTNetMessage message;
        StageBoxFilterParts::Write(filter, part, message);
        ASSERT_TRUE(ReplyWith(M_REPLY_OK, message));
    }
    EXPECT_EQ(mParent.Events(), (std::vector<std::string>{"filter 7"}));
    const cStageBoxSceneSafesOrRecallFilter current = mRack->GetStageBoxRecallFilter();
    EXPECT_TRUE(current.mFXReturns[5].mDCA[2]);
    EXPECT_TRUE(current.mFXReturns[0].mMute);
}

TEST_F(SceneManagerIntermediateData, TheLastRecalledSceneFollowsTheCurrentRoleOnly)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->SetRoleID(1); }));
    // Two bytes of scene number, high byte first, then the time in eight bytes, low byte first,
    // then the flag: scene 6, time 5, flag set.
    const std::vector<UBYTE> info = {0, 6, 5, 0, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_TRUE(Reply(P::P_LAST_RECALLED_ROLE_0 + 1, info));
    // A repeat of what is already held is not reported. The message after it is for role 2 while
    // the current role is 1, so it is ignored too.
    ASSERT_TRUE(Reply(P::P_LAST_RECALLED_ROLE_0 + 1, info));
    ASSERT_TRUE(Reply(P::P_LAST_RECALLED_ROLE_0 + 2, {0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // An embedded recall for every role (role byte 0), then the same
    // recall as before counts again.
    ASSERT_TRUE(Reply(P::P_LAST_EMBEDDED_RECALL, {0, 9, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
    // Embedded recalls carry a role byte between scene and time. Here it is 3, which does not
    // address the current role, so scene 9 at time 8 leaves no report.
    ASSERT_TRUE(Reply(P::P_LAST_EMBEDDED_RECALL, {0, 9, 3, 8, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(Reply(P::P_LAST_RECALLED_ROLE_0 + 1, info));
    // Six messages give three reports. The last one counts because repeats are compared with the
    // recall held now, which the embedded one had replaced, and not with all earlier ones.
    EXPECT_EQ(mParent.Events(),
              (std::vector<std::string>{"last 6 5 flag", "last 9 7 embedded", "last 6 5 flag"}));

    // Deleting the last recalled scene reports "none" first, to the owner
    // and through the role's link to the manager.
    mParent.Clear();
    mManager->Clear();
    ASSERT_NO_FATAL_FAILURE(OnDispatch([&] { mProxy->DeleteScene(6, false); }));
    // 65535 is 0xFFFF, the number for no scene, and its time is 0.
    EXPECT_EQ(mParent.Events(), (std::vector<std::string>{"last 65535 0"}));
    const std::vector<sReceived> all = mManager->Received();
    // The order matters as well as the count: the manager learns that there is no last recalled
    // scene before it is told to delete scene 6.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].mMethod, P_LAST_RECALLED_ROLE_0 + 1);
    EXPECT_EQ(all[0].Word(0), 0xFFFF);
    EXPECT_EQ(all[1].mMethod, M_DELETE_SCENE);
    EXPECT_EQ(all[1].mPayload, (std::vector<UBYTE>{0, 6, 0}));
}

TEST_F(SceneManagerIntermediateData, SurfaceUpdatesCarryBothFiltersOrNone)
{
    ASSERT_NO_FATAL_FAILURE(MakeSurface());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    mSurface->UpdateScenes({1, 2, 3}, nullptr, nullptr);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Sent(M_APPLY_SCENE_UPDATE).size(), 1u);
    // Without filters the payload is just the number of scenes, 3, and then the scene numbers,
    // each in two bytes.
    EXPECT_EQ(Sent(M_APPLY_SCENE_UPDATE)[0].mPayload, (std::vector<UBYTE>{0, 3, 0, 1, 0, 2, 0, 3}));
    ASSERT_TRUE(Reply(M_REPLY_OK, {}));
    EXPECT_EQ(mParent.Count("updated"), 1u);

    cSurfaceSceneSafesOrRecallFilter surface;
    cStageBoxSceneSafesOrRecallFilter rack;
    rack.mOther.mRTAControl = true;
    mSurface->UpdateScenes({4, 5}, &surface, &rack);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Sent(M_APPLY_SCENE_UPDATE).size(), 2u);
    const std::vector<UBYTE> payload = Sent(M_APPLY_SCENE_UPDATE)[1].mPayload;
    // Two scene numbers take 4 bytes. The other 1379 are the count in 2, the surface filter in 576
    // and the rack filter in 801.
    EXPECT_EQ(payload.size(), 1379u + 4u);
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, payload);
    cStageBoxSceneSafesOrRecallFilter back;
    // The rack filter starts after the count and two scene numbers, 2 + 4 = 6, and the 576 bytes
    // of the surface filter, at 582. The reader returns the offset where it stopped, so equality
    // with the size shows that nothing trails the filter.
    EXPECT_EQ(back.GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 6 + 576), int(payload.size()));
    EXPECT_TRUE(back.mOther.mRTAControl);
}

// With no scene manager to send it to, an update is not lost in silence:
// it is traced and reported done, so that a screen waiting for it (the
// update page's please-wait popup) is not left waiting for ever.
TEST_F(SceneManagerIntermediateData, AnUpdateWithoutAManagerIsTracedAndReportedDone)
{
    {
        cSyscallPollLocker lock;
        mSurface = MakeNetObject<cSurfaceSceneManagerIntermediateData>(&mParent, P::SURFACE_OBJECT_NAME, "Absent ",
                                                                       "Scene Manager");
        mRack = MakeNetObject<cStageBoxSceneManagerIntermediateData>(&mParent, P::RACK_OBJECT_NAME, "Absent ",
                                                                     "Scene Manager");
    }
    // The builder keeps looking for the absent manager: the proxies' ticks
    // are given on the dispatch thread rather than waited for.
    ASSERT_FALSE(mSurface->IsSceneManagerFound());
    ASSERT_FALSE(mRack->IsSceneManagerFound());
    cTraceCollector traces;
    mSurface->UpdateScenes({1, 2}, nullptr, nullptr);
    mRack->UpdateScenes({1, 2}, nullptr);
    {
        // Each queued update needs its tick to be taken up, and the lock stands in for the
        // dispatch thread while the ticks are called directly.
        cSyscallPollLocker lock;
        mSurface->ActionTick();
        mRack->ActionTick();
    }
    // One report from each of the two proxies, which share the parent.
    EXPECT_EQ(mParent.Count("updated"), 2u);
    EXPECT_EQ(traces.Count("Scene update of 2 scenes not sent: no scene manager"), 2);
    EXPECT_TRUE(Sent(M_APPLY_SCENE_UPDATE).empty());
}

TEST_F(SceneManagerIntermediateData, CrossFadeEditsReachTheManagerOnceTheyRested)
{
    ASSERT_NO_FATAL_FAILURE(MakeRack());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    mParent.mCurrent = 4;
    // The three edits carry the same value, 25, and come from mSender, since this message is a
    // control's edit and not a manager's reply.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cCoreRunner::Post(mProxy->GetHandle(), P::P_CROSS_FADE_TIME, {0, 25}, mSender->GetHandle()));
    int ticks = 0;
    // The limit of 100 ticks turns an edit that is never sent into a failed check instead of an
    // endless loop.
    while (Sent(M_SET_SCENE_CROSS_FADE).empty() && ticks < 100)
    {
        ASSERT_TRUE(cCoreRunner::Tick());
        ++ticks;
    }
    EXPECT_GT(ticks, int(cStageBoxSceneManagerIntermediateData::CROSS_FADE_REST_TICKS));
    // Further ticks give a second message time to appear. The count of one below then shows that
    // the three edits were merged.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(Sent(M_SET_SCENE_CROSS_FADE).size(), 1u);
    // The scene number comes from the owner's GetCurrentSceneNumber, 4, as the edit itself carried
    // only the time.
    EXPECT_EQ(Sent(M_SET_SCENE_CROSS_FADE)[0].mPayload, (std::vector<UBYTE>{0, 4, 0, 25}));
}

TEST_F(SceneManagerIntermediateData, APowerUpSceneAlreadyHeldDoesNotReachTheOwner)
{
    ASSERT_NO_FATAL_FAILURE(MakeRack());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    EXPECT_EQ(mRack->GetPowerUpScene(), -1);
    ASSERT_TRUE(Reply(P::P_POWER_UP_SCENE, {0, 9}));
    // The same scene again is no change, so the count below stays at one.
    ASSERT_TRUE(Reply(P::P_POWER_UP_SCENE, {0, 9}));
    EXPECT_EQ(mParent.Count("power-up"), 1u);
    EXPECT_EQ(mRack->GetPowerUpScene(), 9);
    // The owner's own change goes to the manager and not back to the owner.
    mRack->SetPowerUpScene(11);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(Sent(P_POWER_UP_SCENE).size(), 1u);
    EXPECT_EQ(Sent(P_POWER_UP_SCENE)[0].mPayload, (std::vector<UBYTE>{0, 11}));
    // Still the one report from the manager's scene 9, so setting 11 did not come back to the
    // owner.
    EXPECT_EQ(mParent.Count("power-up"), 1u);
}

TEST_F(SceneManagerIntermediateData, TheManagersNoPowerUpSceneIsTheOneHeldAtStart)
{
    ASSERT_NO_FATAL_FAILURE(MakeRack());
    ASSERT_NO_FATAL_FAILURE(AnswerAllHeaders());
    // 0xFFFF is the manager's "none", which the proxy already holds.
    ASSERT_TRUE(Reply(P::P_POWER_UP_SCENE, {0xFF, 0xFF}));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mParent.Count("power-up"), 0u);
    EXPECT_EQ(mRack->GetPowerUpScene(), -1);
    // The same rule holds in the other direction: setting "none" while it is already held sends
    // nothing to the manager.
    mRack->SetPowerUpScene(0xFFFF);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Sent(P_POWER_UP_SCENE).empty());

    // Going from none to 3 and back to none are two real changes, so both are reported.
    ASSERT_TRUE(Reply(P::P_POWER_UP_SCENE, {0, 3}));
    ASSERT_TRUE(Reply(P::P_POWER_UP_SCENE, {0xFF, 0xFF}));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mParent.Count("power-up"), 2u);
    EXPECT_EQ(mRack->GetPowerUpScene(), -1);
}
