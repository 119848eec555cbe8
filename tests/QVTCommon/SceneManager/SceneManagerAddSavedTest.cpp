// One object added to a scene is answered only once the scene is in its
// file: OK for a scene that reached it, a refusal for one that could not be
// written, which then is not kept in memory either. A folder that cannot be
// synced after the rename leaves the new file in place: the scene is kept
// and acknowledged, as its file holds it.
#include "SceneManagerHarness.h"

#include "Common/Qt/AtomicFileSave.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace SceneManagerAddSavedTestDetail
{
using namespace SceneManagerProtocol;

std::vector<UBYTE> SceneAndName(UWORD scene, const std::string &name)
{
    std::vector<UBYTE> payload = {UBYTE(scene >> 8), UBYTE(scene)};
    payload.insert(payload.end(), name.begin(), name.end());
    payload.push_back(0);
    return payload;
}

bool FailingFolderSync(const QString &) { return false; }

class SceneManagerAddSaved : public cSceneManagerFixture
{
protected:
    void SetUp() override
    {
        cSceneManagerFixture::SetUp();
        mA = AddEcho(*mManager, "Input Mixer", {1, 2, 3});
        mB = AddEcho(*mManager, "Mix Mixer", {4, 5});
    }
    void TearDown() override
    {
        SetFolderSyncForTests(nullptr);
        cSceneManagerFixture::TearDown();
    }

    QString SceneFile(UWORD scene) const { return Folder("Rack") + QStringLiteral("Scene %1.dat").arg(scene + 1); }
    const cPlainScene &Stored(UWORD scene)
    {
        cQVTSceneStorageManager(Folder("Rack")).LoadScene(scene, mLoaded);
        return mLoaded;
    }
    size_t Replies(UWORD method) { return mRequester->ReceivedWithMethod(method).size(); }
    // The status the manager answers for an object of a scene; empty when
    // it refuses.
    std::vector<UBYTE> HeldStatus(UWORD scene, const std::string &name)
    {
        mRequester->Clear();
        std::vector<UBYTE> payload = {UBYTE(scene >> 8), UBYTE(scene), UBYTE(name.size())};
        payload.insert(payload.end(), name.begin(), name.end());
        if (!Send(M_GET_OBJECT_STATUS, payload))
            return {};
        const std::vector<sReceived> replies = mRequester->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies[0].mPayload;
    }

    cPlainScene mLoaded;
    cEchoObject *mA = nullptr;
    cEchoObject *mB = nullptr;
};

// The OK of an add means the file holds the object, even while the next
// add to the same scene is still waiting for its object.
TEST_F(SceneManagerAddSaved, TheOkOfAnAddComesWithTheSceneInItsFile)
{
    mB->mHold = true;
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(6, "Input Mixer")));
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(6, "Mix Mixer")));
    ASSERT_EQ(Replies(M_REPLY_OK), 1u);
    EXPECT_TRUE(mManager->IsBusy());
    ASSERT_TRUE(QFile::exists(SceneFile(6)));
    EXPECT_EQ(EntryNames(Stored(6).mData), (std::vector<std::string>{"Input Mixer"}));
    EXPECT_EQ(StatusOf(Stored(6).mData, "Input Mixer"), (std::vector<UBYTE>{1, 2, 3}));

    mB->mHold = false;
    mB->Release();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Replies(M_REPLY_OK), 2u);
    EXPECT_EQ(EntryNames(Stored(6).mData), (std::vector<std::string>{"Input Mixer", "Mix Mixer"}));
}

// An add whose scene cannot be written is refused, and the manager neither
// answers for the object afterwards nor writes it later with another scene.
TEST_F(SceneManagerAddSaved, AnAddWhoseSceneCannotBeWrittenIsRefusedAndNotKept)
{
    ASSERT_TRUE(QDir(Folder("Rack")).removeRecursively());
    {
        // A file where the scene folder should be: no folder can be made.
        QFile blocker(mDir.path() + QStringLiteral("/Rack"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(4, "Input Mixer")));
    EXPECT_EQ(Replies(M_REPLY_FAIL), 1u);
    EXPECT_EQ(Replies(M_REPLY_OK), 0u);
    EXPECT_EQ(traces.Count(QStringLiteral("scene 4 could not be saved")), 1);
    EXPECT_TRUE(mManager->IsStatePassive());

    ASSERT_TRUE(QFile::remove(mDir.path() + QStringLiteral("/Rack")));
    EXPECT_TRUE(HeldStatus(4, "Input Mixer").empty());
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(5, "Mix Mixer")));
    EXPECT_FALSE(QFile::exists(SceneFile(4)));
    EXPECT_EQ(EntryNames(Stored(5).mData), (std::vector<std::string>{"Mix Mixer"}));
}

// The folder's sync fails after the rename: the new file is in place, so
// the store and the add are acknowledged, the scene in memory is the one
// in the file, and the weaker durability is traced.
TEST_F(SceneManagerAddSaved, AFolderThatCannotBeSyncedKeepsTheSavedSceneInMemoryAndFile)
{
    SetFolderSyncForTests(&FailingFolderSync);
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 3, 0}));
    EXPECT_EQ(Replies(M_REPLY_OK), 1u);
    EXPECT_EQ(Replies(M_REPLY_FAIL), 0u);
    EXPECT_EQ(EntryNames(Stored(3).mData), (std::vector<std::string>{"Input Mixer", "Mix Mixer"}));
    EXPECT_EQ(HeldStatus(3, "Mix Mixer"), (std::vector<UBYTE>{4, 5}));
    EXPECT_GE(traces.Count(QStringLiteral("may not survive a power loss")), 1);

    mRequester->Clear();
    mB->mStatus = {8, 8};
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, SceneAndName(7, "Mix Mixer")));
    EXPECT_EQ(Replies(M_REPLY_OK), 1u);
    EXPECT_EQ(Replies(M_REPLY_FAIL), 0u);
    EXPECT_EQ(StatusOf(Stored(7).mData, "Mix Mixer"), (std::vector<UBYTE>{8, 8}));
    EXPECT_EQ(HeldStatus(7, "Mix Mixer"), (std::vector<UBYTE>{8, 8}));
}
} // namespace SceneManagerAddSavedTestDetail
