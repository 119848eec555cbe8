// Every store ends: an object that never answers gives its store up after a
// bounded time with a refusal and leaves the manager free for the next
// request; the requester hears OK only for a scene that reached its file;
// a header goes out with its fields zero-filled.
#include "JTNet/Core/NetObjectPtr.h"
#include "SceneManagerHarness.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <chrono>
#include <thread>

namespace SceneManagerCompletionTestDetail
{
using namespace SceneManagerProtocol;

std::vector<UBYTE> SceneAndRole(UWORD scene, UBYTE role = 0)
{
    return {UBYTE(scene >> 8), UBYTE(scene), role};
}
std::vector<UBYTE> Scene(UWORD scene)
{
    return {UBYTE(scene >> 8), UBYTE(scene)};
}
std::vector<UBYTE> SceneAndName(UWORD scene, const std::string &name)
{
    std::vector<UBYTE> payload = Scene(scene);
    payload.insert(payload.end(), name.begin(), name.end());
    payload.push_back(0);
    return payload;
}

class SceneManagerCompletion : public cSceneManagerFixture
{
protected:
    void SetUp() override
    {
        cSceneManagerFixture::SetUp();
        mA = AddEcho(*mManager, "Input Mixer", {1, 2, 3});
        mB = AddEcho(*mManager, "Mix Mixer", {4, 5});
        mC = AddEcho(*mManager, "DCA", {6});
        Listen(*mManager, P_RECALL_COMPLETE);
    }

    // Lets the time an object has to answer pass, then ticks once.
    static bool OutwaitTheAnswer()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(cSceneManager::OBJECT_ANSWER_TIMEOUT_MS + 200));
        return cCoreRunner::Tick();
    }

    QString SceneFile(UWORD scene) const
    {
        return Folder("Rack") + QStringLiteral("Scene %1.dat").arg(scene + 1);
    }
    const cPlainScene &Stored(UWORD scene)
    {
        cQVTSceneStorageManager(Folder("Rack")).LoadScene(scene, mLoaded);
        return mLoaded;
    }

    size_t Replies(UWORD method) { return mRequester->ReceivedWithMethod(method).size(); }

    cPlainScene mLoaded;
    cEchoObject *mA = nullptr;
    cEchoObject *mB = nullptr;
    cEchoObject *mC = nullptr;
};

// An object that never answers: the store waits its bounded time, names the
// object, refuses the store and writes nothing; a recall that came meanwhile
// runs, and the next store is served once the object answers again (its
// late answer to the store given up is not taken for anything).
TEST_F(SceneManagerCompletion, SilentObjectGivesTheStoreUpWithFailAndTheNextRequestsAreServed)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(2)));
    ASSERT_EQ(Replies(M_REPLY_OK), 1u);
    mRequester->Clear();

    mB->mHold = true;
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(7)));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(2))); // waits behind the store
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mManager->IsBusy());
    EXPECT_EQ(Replies(M_REPLY_FAIL), 0u);

    ASSERT_TRUE(OutwaitTheAnswer());
    EXPECT_EQ(Replies(M_REPLY_FAIL), 1u);
    EXPECT_EQ(Replies(M_REPLY_OK), 0u);
    EXPECT_EQ(traces.Count(QStringLiteral("\"Mix Mixer\" did not answer within")), 1);
    EXPECT_FALSE(QFile::exists(SceneFile(7)));
    EXPECT_EQ(mC->SeenWith(M_ALL_GET_CURRENT_STORE).size(), 1u); // the store went no further
    // The recall that waited has run.
    EXPECT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{2}));
    EXPECT_TRUE(mManager->IsStatePassive());
    EXPECT_EQ(mManager->GetActionQueueLength(), 0u);

    mRequester->Clear();
    mB->Release(); // its answer to the store given up
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mManager->IsStatePassive());
    EXPECT_TRUE(mRequester->Received().empty());

    mB->mStatus = {7, 7};
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(7)));
    EXPECT_EQ(Replies(M_REPLY_OK), 1u);
    EXPECT_EQ(Replies(M_REPLY_FAIL), 0u);
    EXPECT_EQ(EntryNames(Stored(7).mData), (std::vector<std::string>{"Input Mixer", "Mix Mixer", "DCA"}));
    EXPECT_EQ(StatusOf(Stored(7).mData, "Mix Mixer"), (std::vector<UBYTE>{7, 7}));
    EXPECT_FALSE(mManager->IsBusy());
}

// A store given up leaves the stored scene as it was, and the scene the
// manager holds is the stored one again, not the half-collected store.
TEST_F(SceneManagerCompletion, StoreGivenUpLeavesTheStoredSceneAsItWas)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(3)));
    const QByteArray before = [&] {
        QFile file(SceneFile(3));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());

    mA->mStatus = {9, 9, 9};
    mC->mHold = true;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(3)));
    ASSERT_TRUE(OutwaitTheAnswer());
    EXPECT_EQ(Replies(M_REPLY_FAIL), 1u);
    QFile file(SceneFile(3));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // The stored status is what a request for it gets, and another scene
    // taken into memory does not save the abandoned one.
    mRequester->Clear();
    ASSERT_TRUE(Send(M_GET_OBJECT_STATUS, {0, 3, 11, 'I', 'n', 'p', 'u', 't', ' ', 'M', 'i', 'x', 'e', 'r'}));
    const std::vector<sReceived> status = mRequester->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].mPayload, (std::vector<UBYTE>{1, 2, 3}));
    mC->mHold = false;
    mC->Release();
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(4)));
    EXPECT_EQ(StatusOf(Stored(3).mData, "Input Mixer"), (std::vector<UBYTE>{1, 2, 3}));
    EXPECT_EQ(StatusOf(Stored(4).mData, "Input Mixer"), (std::vector<UBYTE>{9, 9, 9}));
}

// A recall by message first captures the settings it replaces; an object
// silent during that capture does not keep the recall from running.
TEST_F(SceneManagerCompletion, RecallWhoseCaptureMeetsASilentObjectStillRuns)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(5)));
    mA->ClearSeen();
    mB->mHold = true;
    cTraceCollector traces;
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, Scene(5)));
    EXPECT_TRUE(Words(P_RECALL_COMPLETE).empty());
    ASSERT_TRUE(OutwaitTheAnswer());
    EXPECT_EQ(traces.Count(QStringLiteral("\"Mix Mixer\" did not answer within")), 1);
    EXPECT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(mC->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(Words(P_RECALL_COMPLETE), (std::vector<UWORD>{5}));
    EXPECT_TRUE(mManager->IsStatePassive());
}

// One object added on its own that never answers is refused; the queue
// goes on with what came after it.
TEST_F(SceneManagerCompletion, SilentObjectOfASingleAddIsRefusedAndTheQueueGoesOn)
{
    mB->mHold = true;
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(6, "Mix Mixer")));
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(6, "DCA")));
    EXPECT_TRUE(mRequester->Received().empty());
    ASSERT_TRUE(OutwaitTheAnswer());
    const std::vector<sReceived> replies = mRequester->Received();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(replies[1].mMethod, M_REPLY_OK);
    EXPECT_EQ(EntryNames(Stored(6).mData), (std::vector<std::string>{"DCA"}));
    EXPECT_TRUE(mManager->IsStatePassive());
}

// A scene that cannot be written is refused, and the manager does not later
// write the refused content as if it had been stored.
TEST_F(SceneManagerCompletion, StoreWhoseFileCannotBeWrittenIsRefused)
{
    ASSERT_TRUE(QDir(Folder("Rack")).removeRecursively());
    {
        // A file where the scene folder should be: no folder can be made.
        QFile blocker(mDir.path() + QStringLiteral("/Rack"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(8)));
    EXPECT_EQ(Replies(M_REPLY_FAIL), 1u);
    EXPECT_EQ(Replies(M_REPLY_OK), 0u);
    EXPECT_EQ(traces.Count(QStringLiteral("scene 8 could not be saved")), 1);
    EXPECT_FALSE(mManager->IsBusy());

    ASSERT_TRUE(QFile::remove(mDir.path() + QStringLiteral("/Rack")));
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(9)));
    EXPECT_TRUE(QFile::exists(SceneFile(9)));
    EXPECT_FALSE(QFile::exists(SceneFile(8)));
    mRequester->Clear();
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(8)));
    EXPECT_EQ(Replies(M_REPLY_OK), 1u);
    EXPECT_TRUE(QFile::exists(SceneFile(8)));
}

// The header form carries nothing but its fields: after a long name and
// description, a short one is followed by zeros to the end of each field.
TEST_F(SceneManagerCompletion, HeaderReplyIsZeroFilledAfterEachText)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(10)));
    ASSERT_TRUE(Send(M_SET_SCENE_NAME, SceneAndName(10, std::string(20, 'n'))));
    ASSERT_TRUE(Send(M_SET_SCENE_DESCRIPTION, SceneAndName(10, std::string(300, 'd'))));
    ASSERT_TRUE(Send(M_GET_SCENE_HEADER, Scene(10)));
    ASSERT_TRUE(Send(M_STORE_SCENE, SceneAndRole(11)));
    mRequester->Clear();
    ASSERT_TRUE(Send(M_GET_SCENE_HEADER, Scene(11)));
    const std::vector<sReceived> replies = mRequester->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const std::vector<UBYTE> &form = replies[0].mPayload;
    ASSERT_EQ(form.size(), size_t(SCENE_HEADER_MESSAGE_LENGTH));
    const std::string name = "Scene 12";
    EXPECT_EQ(std::string(form.begin(), form.begin() + long(name.size())), name);
    EXPECT_EQ(std::vector<UBYTE>(form.begin() + long(name.size()), form.begin() + 21),
              std::vector<UBYTE>(21 - name.size(), 0));
    EXPECT_EQ(std::vector<UBYTE>(form.begin() + 21, form.begin() + 322), std::vector<UBYTE>(301, 0));
}

} // namespace SceneManagerCompletionTestDetail
