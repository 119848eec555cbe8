/*
 * Runs a scene manager against a second one with its own folder, and against echo objects that
 * record what they are sent, to check scene syncing, scene uploads, update scopes and recalls. A
 * test usually stores scenes by message, triggers the operation, lets the core settle, then
 * compares scene files, replies to mRequester and the manager's state. Message payloads carry
 * words high byte first and scene numbers from zero. Results are read only after Send, Settle or
 * WaitUntilSynced has returned, since the work is done by messages and not by the call that starts
 * it. Direct calls that link, unlink or drop a connection are made under cSyscallPollLocker.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "SceneManagerHarness.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{
using namespace SceneManagerProtocol;

// The second manager is created under this name and Link passes the same name, because the remote
// manager is looked up by name. A name that no object has makes the look-up fail, as a later test
// shows.
constexpr char REMOTE_NAME[] = "Remote Scene Manager";

// High byte first, so scene 20 gives {0, 20}.
std::vector<UBYTE> WordBytes(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// Packs a header with a real cSceneHeader, so that an upload carries the same form a manager would
// send. The bytes are copied out because the message ends with this function.
std::vector<UBYTE> HeaderBytes(const char *name)
{
    cSceneHeader header;
    header.mName = name;
    header.mHasData = true;
    cJTNetMessage message;
    header.CreateJTNetMessage(message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// High byte first, the form of the length that follows the header in an upload: 450001 gives {0,
// 6, 221, 209}.
std::vector<UBYTE> LongBytes(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// A file that cannot be opened reads as an empty array, so tests that care about absence ask
// QFile::exists instead.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Also used under the alias SceneManagerScope, which gives the update and recall tests a suite
// name of their own on the same set-up.
class SceneManagerSync : public cSceneManagerFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the lines below already use mManager.
        cSceneManagerFixture::SetUp();
        {
            cSyscallPollLocker lock;
            // The second manager keeps its scenes in a folder of its own, so a file appearing
            // there can only have come through the link or from the test itself.
            mOther = MakeNetObject<cTestSceneManager>(REMOTE_NAME, Folder("Remote"));
        }
        // The two statuses differ in length and content, so a payload seen later shows which
        // object's status it was built from.
        mA = AddEcho(*mManager, "Input Mixer", {1, 2, 3});
        mB = AddEcho(*mManager, "Mix Mixer", {4, 5});
        // Without these the requester would not be told of changes to the parameters, and the
        // checks on its received P_ messages would find nothing.
        Listen(*mManager, P_HEADER_CHANGED);
        Listen(*mManager, P_UPDATE_SCOPE);
        Listen(*mManager, P_DEVICE_UPDATE_SCOPE);
        Listen(*mManager, P_REMOTE_UPDATE_SCOPE);
    }

    // Files are numbered from one and scenes from zero: scene 0 is "Scene 1.dat".
    QString RackFile(UWORD scene) const { return Folder("Rack") + QStringLiteral("Scene %1.dat").arg(scene + 1); }
    QString RemoteFile(UWORD scene) const
    {
        return Folder("Remote") + QStringLiteral("Scene %1.dat").arg(scene + 1);
    }

    void Link(bool localIsMaster)
    {
        cSyscallPollLocker lock;
        mManager->SetRemoteSceneManager(REMOTE_NAME, localIsMaster);
        // Read while the lock is still held, so that the tests see the state straight after
        // linking and not what is left once the sync has run.
        mQueuedAtOnce = mManager->GetSyncQueueLength();
        mBusyAtOnce = mManager->IsBusy();
    }
    bool WaitUntilSynced()
    {
        // Both managers must be idle after the core has settled. Checking only one side could end
        // the wait while the other still has a scene to finish.
        return cCoreRunner::WaitFor(
            [&] { return cCoreRunner::Settle() && !mManager->IsBusy() && !mOther->IsBusy(); }, 60000);
    }

    cEchoObject *mA = nullptr;
    cEchoObject *mB = nullptr;
    // Set by Link only; until then these hold zero and false.
    size_t mQueuedAtOnce = 0;
    bool mBusyAtOnce = false;
};

using SceneManagerScope = SceneManagerSync;
} // namespace

TEST_F(SceneManagerSync, LinkedManagersHoldTheSameScenesAndLaterChangesTravel)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 0, 0}));
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 1, 0}));
    Link(true);
    // The queue has 500 entries although only two scenes are stored, so scenes without data are
    // queued as well.
    EXPECT_EQ(mQueuedAtOnce, 500u);
    EXPECT_TRUE(mBusyAtOnce);
    ASSERT_TRUE(WaitUntilSynced());
    EXPECT_TRUE(mManager->IsLinked());
    EXPECT_EQ(FileBytes(RemoteFile(0)), FileBytes(RackFile(0)));
    EXPECT_EQ(FileBytes(RemoteFile(1)), FileBytes(RackFile(1)));
    // Scene 2 is empty on the master, and syncing it must not leave an empty file on the other
    // side.
    EXPECT_FALSE(QFile::exists(RemoteFile(2)));

    // A store here reaches the other side; a change there comes back.
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 2, 0}));
    ASSERT_TRUE(WaitUntilSynced());
    EXPECT_EQ(FileBytes(RemoteFile(2)), FileBytes(RackFile(2)));
    // A scene number as a word, then the name with its closing NUL. It goes to the remote manager,
    // although the local one is the master, to show that changes travel both ways after the first
    // sync.
    std::vector<UBYTE> rename = {0, 1, 'L', 'a', 't', 'e', 0};
    ASSERT_TRUE(Send(*mOther, M_SET_SCENE_NAME, rename));
    ASSERT_TRUE(WaitUntilSynced());
    cSceneHeader header;
    // Reads the header from disk through a fresh storage manager, so the rename is proved to be
    // saved and not merely held in memory.
    cQVTSceneStorageManager(Folder("Rack")).LoadSceneHeader(1, header);
    EXPECT_EQ(header.mName, "Late");
}

TEST_F(SceneManagerSync, DownloadFetchesTheRemoteScenes)
{
    {
        // The scene is written straight to the remote folder before the link exists, so neither
        // manager has announced it and only the first sync can bring it over.
        cPlainScene scene;
        scene.mHeader.mName = "Remote four";
        const UBYTE status[2] = {5, 5};
        scene.mData.AppendEntry("Input Mixer", 11, status, 2);
        cQVTSceneStorageManager(Folder("Remote")).SaveScene(4, scene);
    }
    // With the local side not the master, the copying runs the other way, from remote to local.
    Link(false);
    ASSERT_TRUE(WaitUntilSynced());
    EXPECT_EQ(FileBytes(RackFile(4)), FileBytes(RemoteFile(4)));
    // Scene 3 does not exist remotely, so fetching it must leave no local file.
    EXPECT_FALSE(QFile::exists(RackFile(3)));
}

TEST_F(SceneManagerSync, FailedLookUpKeepsTheQueueUntilTheLinkIsRemoved)
{
    // Made before the look-up starts, so that its trace is caught.
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mManager->SetRemoteSceneManager("Nobody Here", true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral("Seek Remote Scene Manager Failed")), 1);
    // A failed look-up does not give up the sync: the manager stays busy, and the node counts it
    // as busy, until the link is taken away.
    EXPECT_TRUE(mManager->IsBusy());
    EXPECT_EQ(mNode->GetBusyCount(), 1);
    {
        cSyscallPollLocker lock;
        // A null name removes the link. The state, the queue and the busy flag are all checked
        // without settling first, so the call itself must have reset them.
        mManager->SetRemoteSceneManager(nullptr, false);
    }
    EXPECT_EQ(mManager->GetState(), cSceneManager::SM_STATE_IDLE_UNLINKED);
    EXPECT_EQ(mManager->GetSyncQueueLength(), 0u);
    EXPECT_FALSE(mManager->IsBusy());
    // A store still works, and a late reply is ignored.
    ASSERT_TRUE(Send(M_REPLY_OK, {}));
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 3, 0}));
    EXPECT_TRUE(QFile::exists(RackFile(3)));
}

TEST_F(SceneManagerSync, UnlinkingMidSyncLeavesItIdleAndNotBusy)
{
    // No wait here: the link is removed while the queue is still full. The Settle afterwards lets
    // messages already on their way arrive, and they must not restart the sync.
    Link(true);
    {
        cSyscallPollLocker lock;
        mManager->SetRemoteSceneManager(nullptr, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->GetState(), cSceneManager::SM_STATE_IDLE_UNLINKED);
    EXPECT_EQ(mManager->GetSyncQueueLength(), 0u);
    EXPECT_FALSE(mManager->IsBusy());
    EXPECT_FALSE(mManager->IsLinked());
}

TEST_F(SceneManagerSync, ReceivedScenesAreSavedOrRefusedWhole)
{
    // An upload is a start message with the scene number, then a header, a four-byte length and
    // the data. Each case gives what follows the header and says whether the scene may be saved.
    struct sCase
    {
        const char *mName;
        UWORD mScene;
        std::vector<std::vector<UBYTE>> mPieces; // after the header
        bool mAccepted;
    };
    // A length of 0 completes the scene with no data piece. The second case announces 8 bytes and
    // sends one entry of 8: two length bytes, then the 6 they count. The refused ones announce
    // more than the buffer holds, send 5 bytes after announcing 4, or give a length of two bytes
    // instead of four.
    const std::vector<sCase> cases = {
        {"no data", 20, {LongBytes(0)}, true},
        {"three bytes", 21, {LongBytes(8), {0, 6, 'A', 0, 1, 2, 3, 4}}, true},
        {"length past the buffer", 22, {LongBytes(450001), {1, 2}}, false},
        {"more data than announced", 23, {LongBytes(4), {0, 2, 'A', 0, 9}}, false},
        {"short length", 24, {{0, 0}}, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Replies are counted per case, so those of the case before must go.
        mRequester->Clear();
        cTraceCollector traces;
        ASSERT_TRUE(Send(M_SCENE_UPLOAD_START, WordBytes(c.mScene)));
        ASSERT_TRUE(Send(M_SCENE_UPLOAD, HeaderBytes("Sent")));
        for (const std::vector<UBYTE> &piece : c.mPieces)
            ASSERT_TRUE(Send(M_SCENE_UPLOAD, piece));
        // All or nothing: an accepted scene leaves a file and exactly one OK, a refused one leaves
        // neither.
        EXPECT_EQ(QFile::exists(RackFile(c.mScene)), c.mAccepted);
        EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), c.mAccepted ? 1u : 0u);
        // At least one failure and not exactly one, because a piece sent after the refusal may be
        // refused too.
        EXPECT_GE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), c.mAccepted ? 0u : 1u);
        // A refused upload must be closed as well, or the next case could not start its own.
        EXPECT_FALSE(mManager->IsUploadInProgress());
    }
    cPlainScene stored;
    cQVTSceneStorageManager(Folder("Rack")).LoadScene(21, stored);
    EXPECT_EQ(stored.mHeader.mName, "Sent");
    EXPECT_EQ(stored.mData.mUsedLength, 8u);
}

TEST_F(SceneManagerSync, ReceivedCurrentSettingsFillTheHeldSceneAndAreNotSaved)
{
    // This scene number stands for the current settings, which have no file: the upload fills
    // mScene in memory instead.
    ASSERT_TRUE(Send(M_SCENE_UPLOAD_START, WordBytes(CURRENT_SETTINGS_SCENE)));
    ASSERT_TRUE(Send(M_SCENE_UPLOAD, HeaderBytes("Now")));
    ASSERT_TRUE(Send(M_SCENE_UPLOAD, LongBytes(5)));
    // One whole entry of 5 bytes: length 3, then the name B, its NUL and one status byte. It
    // matches the announced length, so this piece ends the upload.
    ASSERT_TRUE(Send(M_SCENE_UPLOAD, {0, 3, 'B', 0, 7}));
    EXPECT_EQ(mManager->GetSceneSceneNumber(), CURRENT_SETTINGS_SCENE);
    EXPECT_EQ(mManager->mScene.mHeader.mName, "Now");
    EXPECT_EQ(mManager->mScene.mData.mUsedLength, 5u);
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_TRUE(QDir(Folder("Rack")).entryList(QDir::Files).isEmpty());
}

TEST_F(SceneManagerSync, LoopBackTestStoresSceneOneAsTheScratchScene)
{
    // The test copies scene 0, the first one, so it has to be stored beforehand.
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 0, 0}));
    mRequester->Clear();
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_LOOPBACK_TEST, {}));
    ASSERT_TRUE(QFile::exists(RackFile(LOOPBACK_TEST_SCENE)));
    // Equal bytes show that header and data came through the manager's own sending and receiving
    // unchanged.
    EXPECT_EQ(FileBytes(RackFile(LOOPBACK_TEST_SCENE)), FileBytes(RackFile(0)));
    EXPECT_EQ(traces.Count(QStringLiteral("cSceneManager Error")), 0);
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
}

TEST_F(SceneManagerScope, AutoScopeTracksAndAbsoluteApplyRewritesTheStoredStatuses)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 12, 0}));
    // Changed after the store, so the live status {7, 7} and the stored {1, 2, 3} can be told
    // apart below.
    mA->mStatus = {7, 7};
    mRequester->Clear();
    // The mode is set before the scope; the apply needs both.
    ASSERT_TRUE(Send(M_ABSOLUTE_UPDATE_MODE, {1}));
    ASSERT_TRUE(Send(M_AUTO_UPDATE_SCOPE, {1, 0}));
    EXPECT_EQ(mA->SeenWith(M_CURRENT_STORE_TRACKING_CHANGES).at(0).mPayload, (std::vector<UBYTE>{1}));
    EXPECT_EQ(mB->SeenWith(M_CURRENT_STORE_TRACKING_CHANGES).size(), 1u);
    EXPECT_EQ(Words(P_UPDATE_SCOPE).size(), 1u);
    // The scope byte is 1 for auto, 2 for none and 0 for manual, as this test and the cancel test
    // show.
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{1}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_DEVICE_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{1}));
    EXPECT_TRUE(mManager->GetSceneUpdateIsAnyBusy());

    // A count word and then that many scene words: one scene, number 12.
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 1, 0, 12}));
    ASSERT_EQ(mA->SeenWith(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 1u);
    // The object is sent the status stored in the scene, and what it answers takes that status's
    // place. Scene 12 therefore ends up with {7, 7}.
    EXPECT_EQ(mA->SeenWith(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE)[0].mPayload, (std::vector<UBYTE>{1, 2, 3}));
    // Applying ends the scope: tracking is switched off again, the scope goes back to none and the
    // mode is cleared.
    EXPECT_EQ(mA->SeenWith(M_CURRENT_STORE_TRACKING_CHANGES).back().mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{2}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 13, 0})); // holds another scene: 12 is saved
    cPlainScene stored;
    cQVTSceneStorageManager(Folder("Rack")).LoadScene(12, stored);
    EXPECT_EQ(StatusOf(stored.mData, "Input Mixer"), (std::vector<UBYTE>{7, 7}));
}

TEST_F(SceneManagerScope, RelativeApplySendsTheBaseAndTheStoredStatus)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 12, 0}));
    const UBYTE base[2] = {0xB0, 0xB1};
    // A relative update needs the status the change is measured from. Only the first object is
    // given one here, which leaves the second without a base.
    mManager->mUpdateBase.mData.AppendEntry("Input Mixer", 11, base, 2);
    ASSERT_TRUE(Send(M_RELATIVE_UPDATE_MODE, {1}));
    ASSERT_TRUE(Send(M_AUTO_UPDATE_SCOPE, {1, 0}));
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 1, 0, 12}));
    ASSERT_EQ(mA->SeenWith(M_ALL_RELATIVE_UPDATE_CURRENT_STORE).size(), 1u);
    // The two base bytes come first and the stored status follows directly, with no length between
    // them.
    EXPECT_EQ(mA->SeenWith(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)[0].mPayload,
              (std::vector<UBYTE>{0xB0, 0xB1, 1, 2, 3}));
    // No entry in the base scene: nothing is sent for that object.
    EXPECT_TRUE(mB->SeenWith(M_ALL_RELATIVE_UPDATE_CURRENT_STORE).empty());
    EXPECT_FALSE(mManager->IsBusy());
}

TEST_F(SceneManagerScope, ApplyOverLockedOrEmptyScenesEndsAtOnce)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 12, 0}));
    ASSERT_TRUE(Send(M_SET_SCENE_LOCKED, {0, 12, 1}));
    mRequester->Clear();
    ASSERT_TRUE(Send(M_ABSOLUTE_UPDATE_MODE, {1}));
    ASSERT_TRUE(Send(M_AUTO_UPDATE_SCOPE, {1, 0}));
    // Two scenes, 12 and 99: one is locked and the other was never stored, so neither gives
    // anything to update. The request must still be answered with one OK and end the scope, not
    // wait for objects that were never asked.
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 2, 0, 12, 0, 99}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_TRUE(mA->SeenWith(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).empty());
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_FALSE(mManager->IsBusy());
}

TEST_F(SceneManagerScope, UpdateWithoutAModeIsDroppedNotLeftWaiting)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 12, 0}));
    mRequester->Clear();
    // The scope is started without an absolute or relative mode before it.
    ASSERT_TRUE(Send(M_AUTO_UPDATE_SCOPE, {1, 0}));
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 1, 0, 12}));
    EXPECT_EQ(traces.Count(QStringLiteral("Incorrect eSceneUpdateMode")), 2);
    // With no mode there is no request to send to the objects, so no answer would ever come. The
    // manager must drop the work and reply, or it would stay busy.
    EXPECT_FALSE(mManager->IsBusy());
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
}

TEST_F(SceneManagerScope, CancelAndManualScopesReportTheScopeByte)
{
    ASSERT_TRUE(Send(M_AUTO_UPDATE_SCOPE, {1, 0}));
    // Clears the reports made when the scope started, so those checked next come from the cancel.
    mRequester->Clear();
    ASSERT_TRUE(Send(M_CANCEL_SCENE_UPDATE, {}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{2}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_DEVICE_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{2}));
    EXPECT_EQ(mA->SeenWith(M_CURRENT_STORE_TRACKING_CHANGES).back().mPayload, (std::vector<UBYTE>{0}));

    ASSERT_TRUE(Send(M_MANUAL_UPDATE_SCOPE, {1, 0}));
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_MANUAL);
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{0}));
    // A count of zero scenes is enough here: in manual scope the apply goes to the manual path,
    // which the test manager counts.
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 0}));
    EXPECT_EQ(mManager->mManualApplies, 1);
}

TEST_F(SceneManagerScope, DeviceScopesFollowTheirConnections)
{
    cTwoUnitTable table;
    // Posts a message as if it had come in over the given connection, because the manager keeps
    // device scopes by connection.
    const auto postFrom = [](UWORD connection, UWORD destination, UWORD method, std::vector<UBYTE> payload) {
        gRegistryRouter->PostLocalMessage(MakeCoreMessage(connection, destination, 40, method, payload));
        return cCoreRunner::Settle();
    };
    // A device on link 2 starts an auto scope and reports it.
    ASSERT_TRUE(postFrom(2, mManager->GetHandle(), M_AUTO_UPDATE_SCOPE, {1, 0}));
    ASSERT_TRUE(postFrom(2, mManager->GetHandle(), P_DEVICE_UPDATE_SCOPE, {1}));
    // The manager counts as busy through the scope reported from the other unit, and listeners
    // learn of it through P_REMOTE_UPDATE_SCOPE.
    EXPECT_TRUE(mManager->GetSceneUpdateIsAnyBusy());
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_REMOTE_UPDATE_SCOPE).back().mPayload, (std::vector<UBYTE>{1}));

    // Connection 0 has no slot: passed on, nothing kept.
    mRequester->Clear();
    ASSERT_TRUE(postFrom(0, mManager->GetHandle(), P_DEVICE_UPDATE_SCOPE, {0}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_DEVICE_UPDATE_SCOPE).size(), 1u);
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_REMOTE_UPDATE_SCOPE).size(), 1u);

    {
        cSyscallPollLocker lock;
        // Losing the connection must end both the scope that was started over it and the busy
        // state its device reported, since no further message can come from there to clear them.
        mManager->ConnectionTerminated(2, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_FALSE(mManager->GetSceneUpdateIsAnyBusy());
}

TEST_F(SceneManagerScope, NewListenersLinkedWithSyncGetTheCurrentValues)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 4, 0}));
    ASSERT_TRUE(Send(P_RECALL_ROLE_0 + 1, {0, 4, 1}));
    // The recall has already happened, so whatever arrives from here on was sent because of the
    // linking.
    mRequester->Clear();
    // Adds the requester to the manager's inform list by hand instead of through Listen, with the
    // requester's handle and the parameter written as high and low bytes.
    const auto linkWithSync = [&](UWORD parameter) {
        const UWORD handle = mRequester->GetHandle();
        SyscallSendMessage(MakeCoreMessage(0, mManager->GetHandle(), handle, M_OBJECT_ADD_TO_INFORM_LIST,
                                           {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(parameter >> 8),
                                            UBYTE(parameter), UBYTE(parameter >> 8), UBYTE(parameter), 0, 1}));
        return cCoreRunner::Settle();
    };
    ASSERT_TRUE(linkWithSync(P_RECALL_ROLE_0 + 1));
    ASSERT_TRUE(linkWithSync(P_LAST_RECALLED_ROLE_0 + 1));
    ASSERT_TRUE(linkWithSync(P_LAST_EMBEDDED_RECALL));
    ASSERT_TRUE(linkWithSync(P_PREVIEW_MODE));
    EXPECT_EQ(Words(P_RECALL_ROLE_0 + 1), (std::vector<UWORD>{4}));
    ASSERT_EQ(mRequester->ReceivedWithMethod(P_LAST_RECALLED_ROLE_0 + 1).size(), 1u);
    // Eleven bytes: scene 4 high byte first, an eight-byte time low byte first (0xE8, 3 is 1000)
    // and a flag.
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_LAST_RECALLED_ROLE_0 + 1)[0].mPayload,
              (std::vector<UBYTE>{0, 4, 0xE8, 3, 0, 0, 0, 0, 0, 0, 1}));
    ASSERT_EQ(mRequester->ReceivedWithMethod(P_LAST_EMBEDDED_RECALL).size(), 1u);
    // No embedded recall has taken place, so the scene word is 0xFFFF. The role byte and an
    // eight-byte value of 77, low byte first, follow.
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_LAST_EMBEDDED_RECALL)[0].mPayload,
              (std::vector<UBYTE>{0xFF, 0xFF, 0, 77, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_PREVIEW_MODE)[0].mPayload, (std::vector<UBYTE>{0}));
}

TEST_F(SceneManagerScope, EmbeddedRecallReportsItselfAndRecalls)
{
    ASSERT_TRUE(Send(M_STORE_SCENE, {0, 6, 0}));
    Listen(*mManager, P_LAST_EMBEDDED_RECALL);
    mRequester->Clear();
    ASSERT_TRUE(Send(P_EMBEDDED_RECALL_ROLE_0 + 2, {0, 6}));
    ASSERT_EQ(mRequester->ReceivedWithMethod(P_LAST_EMBEDDED_RECALL).size(), 1u);
    // Scene 6 and role 2, the role being taken from the offset of the method above
    // P_EMBEDDED_RECALL_ROLE_0.
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_LAST_EMBEDDED_RECALL)[0].mPayload,
              (std::vector<UBYTE>{0, 6, 2, 77, 0, 0, 0, 0, 0, 0, 0}));
    // The recall has to reach the objects as well as being reported.
    EXPECT_EQ(mA->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);

    cPlainScene scene;
    const UBYTE status[1] = {1};
    // Two recall entries with another one between them, so that removal has to close a gap on both
    // sides of the entry that stays.
    scene.mData.AppendEntry(EMBEDDED_SCENE_RECALL_OBJECT_NAME, 21, status, 1);
    scene.mData.AppendEntry("DCA", 3, status, 1);
    scene.mData.AppendEntry(EMBEDDED_SCENE_RECALL_OBJECT_NAME, 21, status, 1);
    EXPECT_TRUE(cSceneManager::RemoveEmbeddedSceneRecall(0, scene.mData));
    cTraceCollector traces;
    EXPECT_FALSE(cSceneManager::RemoveEmbeddedSceneRecall(3, scene.mData));
    EXPECT_EQ(traces.Count(QStringLiteral("EmbeddedRecallNumber = 2")), 1);
    EXPECT_FALSE(cSceneManager::RemoveEmbeddedSceneRecall(0, scene.mData));
    // Only the DCA entry is left: 2 length bytes, 3 for the name, its NUL and 1 status byte make
    // 7.
    EXPECT_EQ(scene.mData.mUsedLength, 7u);
}

TEST_F(SceneManagerScope, RecallFilterCopyHandsEveryTargetOver)
{
    // Source scene 1, a count of 3, then the targets 2, 7 and 499. The last is {1, 0xF3}, so a
    // target above 255 proves that both bytes are used.
    ASSERT_TRUE(Send(M_COPY_RECALL_FILTERS, {0, 1, 0, 3, 0, 2, 0, 7, 1, 0xF3}));
    EXPECT_EQ(mManager->mCopiedFilterTargets, (std::vector<UWORD>{2, 7, 499}));
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
}
