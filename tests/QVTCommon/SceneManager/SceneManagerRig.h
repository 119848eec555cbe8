// A small derived scene manager over real scene files and echo objects that
// answer a store with their status: what the scene manager tests and the
// scene benchmark drive the engine with. Test code only; no test framework.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "QVTCommon/SceneManager/Scene.h"
#include "QVTCommon/SceneManager/SceneManager.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

// A scene without recall filters.
class cPlainScene : public cScene
{
public:
    // Succeeds without writing to the device. RestoreRecallFilters has to match it by reading
    // nothing, or the two would disagree about the stream position.
    bool StoreRecallFilters(QIODevice &) override { return true; }
    bool RestoreRecallFilters(QIODevice &) override { return true; }
};

inline std::vector<UBYTE> Bytes(const std::string &text)
{
    return std::vector<UBYTE>(text.begin(), text.end());
}

// Answers a status request (11) with its status and records what a scene
// manager sends it. Update requests (15, 19) are answered with its status
// as well, which then counts as the updated status. With mHold set it
// answers nothing until Release.
class cEchoObject : public cNetObject
{
public:
    struct sSeen
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        // The value of gCrossFadeTimeInFrames when the message arrived. It is not part of the
        // payload, so it has to be captured at that moment.
        UWORD mCrossFade;
    };

    cEchoObject(const char *name, std::vector<UBYTE> status) : cNetObject(name, 1), mStatus(std::move(status)) {}
    // Unregisters under the syscall lock while this class's members still exist, before the base
    // destructor runs. The fixture already holds that lock when it clears its objects, so one
    // thread must be able to take it twice.
    ~cEchoObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        const UWORD method = message.mMethod;
        // Only these six methods are recorded or answered here. Everything else goes to the base
        // class.
        if (method != M_ALL_GET_CURRENT_STORE && method != M_ALL_SET_CURRENT_STORE &&
            method != M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED && method != M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE &&
            method != M_ALL_RELATIVE_UPDATE_CURRENT_STORE && method != M_CURRENT_STORE_TRACKING_CHANGES)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // Recording comes before the check of mHold, so a request whose answer is held back still
        // shows up in Seen.
        if (mRecord)
        {
            QMutexLocker lock(&mMutex);
            mSeen.push_back({method, std::vector<UBYTE>(message.GetDataBuffer(),
                                                        message.GetDataBuffer() + message.GetLength()),
                             gCrossFadeTimeInFrames});
        }
        // Counted even with mRecord off, so recalls can be counted without copying each payload.
        if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
            ++mStatusesSet;
        // Recalled statuses and tracking messages get no reply. Only the status request and the
        // two update requests go on from here.
        if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED ||
            method == M_CURRENT_STORE_TRACKING_CHANGES)
            return;
        // The return address is kept because Release may answer long after this call has ended.
        // There is room for one: a second request during a hold replaces the first, and Release
        // then sends a single answer, to the later requester.
        mReplyConnection = message.mConnectionId;
        mReplyHandle = message.mSource;
        if (mHold)
        {
            mHeldReply = true;
            return;
        }
        Answer();
    }

    // Sends the held answer (from any thread).
    void Release()
    {
        // mHold is cleared first, so later requests are answered at once. The exchange takes the
        // pending mark, so a second Release sends nothing, and a Release with no request waiting
        // sends nothing either.
        cSyscallPollLocker lock;
        mHold = false;
        if (mHeldReply.exchange(false))
            Answer();
    }

    std::vector<sSeen> Seen()
    {
        // Hands out a copy made under the mutex, so a test can walk through it while the dispatch
        // thread goes on recording.
        QMutexLocker lock(&mMutex);
        return mSeen;
    }
    std::vector<sSeen> SeenWith(UWORD method)
    {
        std::vector<sSeen> result;
        for (const sSeen &s : Seen())
            if (s.mMethod == method)
                result.push_back(s);
        return result;
    }
    void ClearSeen()
    {
        QMutexLocker lock(&mMutex);
        mSeen.clear();
    }

    // Read when the answer goes out, not when the request comes in: a status changed during a hold
    // is the one the manager receives.
    std::vector<UBYTE> mStatus;
    std::atomic<bool> mHold{false};
    // Turns the answer into M_REPLY_FAIL. The status still travels as its payload.
    std::atomic<bool> mRefuse{false};
    bool mRecord = true;               // keep what arrives (set before use)
    std::atomic<long> mStatusesSet{0}; // recalled statuses received

private:
    void Answer()
    {
        mMessage.SetLength(UWORD(mStatus.size()));
        // An empty vector may return a null pointer from data(), which memcpy must not be given
        // even for a length of zero.
        if (!mStatus.empty())
            memcpy(mMessage.GetDataBuffer(), mStatus.data(), mStatus.size());
        SendReply(mReplyConnection, mReplyHandle, mRefuse ? M_REPLY_FAIL : M_REPLY_OK);
    }

    QMutex mMutex;
    std::vector<sSeen> mSeen;
    std::atomic<bool> mHeldReply{false};
    UWORD mReplyConnection = 0;
    UWORD mReplyHandle = 0;
};

// The least a unit's manager does: one scene in memory, the in-memory
// scenes as copies, user scenes in files, every object of mObjectNames
// stored.
class cTestSceneManager : public cSceneManager
{
public:
    cTestSceneManager(const char *name, const QString &folder, UWORD cacheSize = 0)
        : cSceneManager(name, nullptr, cacheSize), mFiles(folder)
    {
        // mFiles is constructed after the base class, so its address is handed over here, once the
        // member exists.
        mStorage = &mFiles;
    }
    ~cTestSceneManager() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    // Objects are queued in this order, and a full store puts its entries into the scene in the
    // same order. The list holds names only; the objects belong to whoever created them.
    std::vector<std::string> mObjectNames;
    cQVTSceneStorageManager mFiles;
    cPlainScene mScene, mUploadScene, mUpdateScene, mUndoScene, mPreviewScene, mCurrent;
    cPlainScene mUpdateBase; // what StoreUpdateSceneBase captures
    int mCurrentSettingsSent = 0;
    int mManualApplies = 0;
    // One slot per role, indexed modulo 5, so role 7 would share slot 2.
    cLastSceneInfo mLast[5];
    std::vector<UWORD> mCopiedFilterTargets;

    using cSceneManager::mSceneModified;
    using cSceneManager::mSceneSceneNumber;

protected:
    // mSequenceCounter decides how a piece is read: 0 is the header, 1 the data length, anything
    // higher the data itself. This method only moves the counter from 0 to 1.
    void SceneUpload(cJTNetMessage &message) override
    {
        if (!IsUploadInProgress())
        {
            ERR_TRACE("Scene piece without an upload");
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        if (mSequenceCounter == 0)
        {
            ExtractSceneHeader(message);
            // Asked again because reading the header can end the upload. The counter may only
            // advance while the upload is still running.
            if (IsUploadInProgress())
                mSequenceCounter = 1;
        }
        else if (mSequenceCounter == 1)
        {
            ExtractSceneDataLength(message);
        }
        else
        {
            ExtractSceneData(message);
        }
    }
    // The header goes out before the data, the order in which SceneUpload takes them. Load fills a
    // local scene, so a download does not change which scene is in memory.
    void SceneDownload(cJTNetMessage &message) override
    {
        cPlainScene scene;
        Load(message.GetDataBufferUWORD(0), scene);
        SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, scene.mHeader);
        SendSceneData(message.mConnectionId, message.mSource, M_REPLY_OK, scene.mData);
    }
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connection, UWORD handle) override
    {
        cPlainScene held;
        Load(scene, held);
        SendSceneHeader(connection, handle, SceneManagerProtocol::M_SCENE_UPLOAD, held.mHeader);
        SendSceneData(connection, handle, SceneManagerProtocol::M_SCENE_UPLOAD, held.mData);
    }
    void SavemUploadScene(UWORD scene) override
    {
        SaveOrDelete(scene, mUploadScene);
        // When the uploaded scene is also the one in memory, mScene has to follow. Otherwise
        // requests would get the old content, and a later save would write it over the upload.
        if (mSceneSceneNumber == scene)
        {
            mScene.mHeader = mUploadScene.mHeader;
            mScene.mData.Copy(mUploadScene.mData);
            mSceneModified = false;
        }
    }
    void SetPreviewModeStatus(cJTNetMessage *) override {}
    void StoreLastSceneNumberRecalled(cJTNetMessage &message) override
    {
        // The distance from the first role's method is the slot: P_LAST_RECALLED_ROLE_0 + 2 goes
        // to mLast[2].
        mLast[(message.mMethod - SceneManagerProtocol::P_LAST_RECALLED_ROLE_0) % 5].SetFromMessage(message, 0);
    }
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag) override
    {
        mLast[role % 5] = cLastSceneInfo(scene, 1000, flag);
        // Sent from the slot just written, so listeners hear the same values that
        // GetLastSceneRecalledInfo returns.
        InformOthersLastSceneNumberTime(role, mLast[role % 5]);
    }
    cLastSceneInfo GetLastSceneRecalledInfo(UBYTE role) const override { return mLast[role % 5]; }
    UBYTE GetLastSceneRecalledRoleID() const override { return 0; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE, UWORD scene) override { mLastEmbedded = scene; }
    UWORD GetLastEmbeddedSceneNumberRecalled() const override { return mLastEmbedded; }
    qint64 GetLastEmbeddedSceneRecalledTime() const override { return 77; }
    UBYTE GetLastEmbeddedSceneRecalledRoleID() const override { return 0; }
    void ResetUndoSceneNumber(cJTNetMessage &) override {}
    void ResetUndoStoreSceneNumber(cJTNetMessage &) override {}
    void UndoSceneRecall(cJTNetMessage &) override {}
    UWORD UndoSceneStore(cJTNetMessage &) override { return 0xFFFF; }
    void CreateUndoStoreScene(UBYTE, UWORD) override {}
    void AddAllObjectsToSceneQueue(sSceneObjectInfo &info) override
    {
        for (const std::string &name : mObjectNames)
        {
            // Each object gets its own copy of the caller's info, so the scene and the other
            // fields carry over while the name set for one object does not reach the next.
            sSceneObjectInfo entry = info;
            entry.SetObjectName(name.c_str());
            entry.mRelativeAllowed = true;
            entry.mIncludeStoredStatus = true;
            QueueSceneAction(entry);
        }
    }
    void SetRecallFilters(UBYTE) override {}
    // Makes the given scene the one in mScene. If it is already there nothing is reloaded, so
    // unsaved changes to it survive.
    void UpdatemScene(UWORD scene, UBYTE) override
    {
        using namespace SceneManagerProtocol;
        if (scene == mSceneSceneNumber)
            return;
        // SavemScene writes under mSceneSceneNumber, so this must happen before the content and
        // the number change. With scene 4 modified and 5 requested, 4 is saved first and then 5 is
        // loaded.
        if (mSceneModified)
            SavemScene();
        switch (scene)
        {
        // The special scene numbers are served from copies in memory and do not go through mFiles
        // here.
        case PREVIEW_SCENE:
            Copy(mPreviewScene, mScene);
            break;
        case UPDATE_SCENE:
            Copy(mUpdateScene, mScene);
            break;
        case UNDO_SCENE:
            Copy(mUndoScene, mScene);
            break;
        case CURRENT_SETTINGS_SCENE:
            mScene.Reset();
            break;
        default:
            mFiles.LoadScene(scene, mScene);
            break;
        }
        // Set only after the content is in place, as number and flag describe what mScene now
        // holds.
        mSceneSceneNumber = scene;
        mSceneModified = false;
    }
    // Leaves mSceneModified alone; UpdatemScene and Edit clear it themselves after saving.
    bool SavemScene() override { return SaveOrDelete(mSceneSceneNumber, mScene); }
    void ResetmScene() override
    {
        mScene.Reset();
        // With the flag cleared, the emptied scene is not written to its file by the next
        // UpdatemScene. mSceneSceneNumber stays as it was.
        mSceneModified = false;
    }
    void CopymSceneToUndoScene() override { Copy(mScene, mUndoScene); }
    void CopymSceneToUpdateScene() override { Copy(mScene, mUpdateScene); }
    void CopymSceneToPreviewScene() override { Copy(mScene, mPreviewScene); }
    void DownloadSceneData(UWORD scene, cSceneData &data) override
    {
        cPlainScene held;
        Load(scene, held);
        data.Copy(held.mData);
    }
    void SendCurrentSettings() override
    {
        ++mCurrentSettingsSent;
        // Keeps what was sent, so a test can compare it after mScene has moved on to another
        // scene.
        Copy(mScene, mCurrent);
    }
    void SceneSetName(UWORD scene, std::string &name) override { Edit(scene, [&] { mScene.mHeader.mName = name; }); }
    void SceneSetDescription(UWORD scene, std::string &text) override
    {
        Edit(scene, [&] { mScene.mHeader.mDescription = text; });
    }
    void SceneSetLocked(UWORD scene, bool locked) override { Edit(scene, [&] { mScene.mHeader.mLocked = locked; }); }
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override
    {
        Edit(scene, [&] { mScene.mHeader.mCrossFadeTime = time; });
    }
    void CopyScene(cJTNetMessage &) override {}
    void PasteScene(cJTNetMessage &) override {}
    void ExtractSceneRecallFilters(cJTNetMessage &) override {}
    void ApplyManualScopeSceneUpdate(cJTNetMessage &, int &) override { ++mManualApplies; }
    // A test fills mUpdateBase beforehand; this call then stands in for capturing the current
    // settings.
    void StoreUpdateSceneBase(UBYTE) override { Copy(mUpdateBase, mUpdateScene); }
    void SceneGetRecallFilters(cJTNetMessage &) override {}
    void SceneSetRecallFilters(cJTNetMessage &) override {}
    void CopyRecallFilters(UWORD, std::vector<UWORD> targets) override { mCopiedFilterTargets = targets; }
    void CopyFilterStarted() override {}
    void CopyFilterProgressUpdated(UBYTE) override {}
    void CopyFilterComplete() override {}
    cScene &GetmScene() override { return mScene; }
    // The same object as GetmScene, so a change made through either is seen through both.
    cScene &GetmSceneAlias() override { return mScene; }
    cScene &GetmUploadScene() override { return mUploadScene; }
    cScene &GetmUpdateScene() override { return mUpdateScene; }

private:
    static void Copy(const cScene &from, cScene &to)
    {
        to.mHeader = from.mHeader;
        to.mData.Copy(from.mData);
    }
    // Reads a scene without making it the current one, unlike UpdatemScene. The current scene
    // comes from memory, so changes not yet saved are included.
    void Load(UWORD scene, cScene &into)
    {
        if (scene == mSceneSceneNumber)
            Copy(mScene, into);
        else
            mFiles.LoadScene(scene, into);
    }
    bool SaveOrDelete(UWORD scene, cScene &held)
    {
        // A scene never named and never filled stays without a file.
        if (held.mHeader == cSceneHeader() && held.mData.mUsedLength == 0)
        {
            // A scene emptied again loses the file it had. One changed header field or any data is
            // enough to reach SaveScene instead.
            mFiles.DeleteScene(scene);
            return true;
        }
        return mFiles.SaveScene(scene, held);
    }
    template <typename F> void Edit(UWORD scene, F change)
    {
        // The change works on mScene, so the wanted scene has to be loaded first, or another scene
        // would be edited. UpdatemScene also saves pending changes of the scene it replaces.
        UpdatemScene(scene, 0);
        change();
        SavemScene();
        mSceneModified = false;
    }

    UWORD mLastEmbedded = 0xFFFF;
};

