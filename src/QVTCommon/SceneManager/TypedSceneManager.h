// The scene engine made concrete for one kind of scene (a header, the data
// and the unit's own recall filter). The rack's and the surface's scene
// managers hold the same scene buffers and do the same with them: whole
// scenes sent and received, the clipboard, loading a scene into the scene
// in memory, preview, filter copies, the base of an update and the update
// of the IP controllers and GPIO units. What differs between the units is
// asked of the concrete manager through the hooks below.
//
// Dispatch thread only, like the engine.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/SceneManager/SceneManager.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

template <typename tScene> class cTypedSceneManager : public cSceneManager
{
public:
    using tFilter = decltype(tScene::mRecallFilter);

    // Every object a scene holds, in store order, each a copy of `info`
    // with its name and flags.
    virtual void CollectSceneObjects(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const = 0;

protected:
    cTypedSceneManager(const char *name, cSceneStorageManagerBase *storage, UWORD cacheSize)
        : cSceneManager(name, storage, cacheSize)
    {
    }

    // --- What the unit's manager answers -------------------------------

    // A scene's recall filter in the unit's message form.
    virtual void SendRecallFilters(UWORD connection, UWORD handle, UWORD method, tScene &scene) = 0;
    // Makes a filter fit to send or copy (the rack drops what its mixer
    // configuration does not have).
    virtual void FitRecallFilter(tFilter &) {}
    virtual bool AnyRecallFiltersSet(const tFilter &filter) const = 0;
    // The scene the role recalled last; NO_SCENE for none or a bad role.
    virtual UWORD LastRecalledScene(UBYTE role) const = 0;
    // Whether the role may load the undo-store backup (traced when not).
    virtual bool AcceptsUndoStoreRole(UBYTE) const { return true; }
    // The role's undo-store backup into `into`, when it holds a scene.
    virtual void LoadUndoStoreScene(UBYTE role, tScene &into) = 0;
    // The undo scene of the last recall into `into`.
    virtual void LoadUndoScene(tScene &into) = 0;
    // Tells the unit's owner that preview began or ended.
    virtual void SetOwnerPreviewMode(bool on) = 0;
    // Preview ended: `scene` (where it began) is the last recalled again,
    // and the roles are told.
    virtual void RestoreLastRecalledAfterPreview(UWORD scene) = 0;
    // Whether ending preview captures the settings reached during it
    // (which then stay); otherwise those of the moment preview began come
    // back. The two units read the keep byte the opposite way.
    virtual bool CapturesWhenPreviewEnds(bool keep) const = 0;
    // The unit's word in history lines ("<name> Scene Recall: 5").
    virtual const char *HistoryName() const = 0;

    // --- The engine's buffers ------------------------------------------

    bool SavemScene() override
    {
        return mSceneSceneNumber != SceneManagerProtocol::NO_SCENE && SaveStored(mSceneSceneNumber, mScene);
    }
    void ResetmScene() override { mScene.Reset(); }
    void CopymSceneToUpdateScene() override { CopySceneInto(mScene, mUpdateScene); }
    void CopymSceneToPreviewScene() override { CopySceneInto(mScene, mPreviewScene); }
    void SavemUploadScene(UWORD scene) override { SaveReceived(scene, false); }
    void SavemDownloadedScene(UWORD scene) override { SaveReceived(scene, true); }
    void DownloadSceneData(UWORD scene, cSceneData &data) override { data.Copy(LoadStored(scene)->mData); }
    cScene &GetmScene() override { return mScene; }
    cScene &GetmSceneAlias() override { return mScene; }
    cScene &GetmUploadScene() override { return mUploadScene; }
    cScene &GetmUpdateScene() override { return mUpdateScene; }
    void UpdatemScene(UWORD scene, UBYTE role) override;
    void AddAllObjectsToSceneQueue(sSceneObjectInfo &info) override;

    // --- Whole scenes and filters --------------------------------------

    void SceneDownload(cJTNetMessage &message) override;
    void SendCurrentSettings() override;
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connection, UWORD handle) override;
    void CopyScene(cJTNetMessage &message) override;
    void SceneGetRecallFilters(cJTNetMessage &message) override;
    void CopyRecallFilters(UWORD source, std::vector<UWORD> targets) override;
    void CopyFilterStarted() override { PublishEmpty(SceneManagerProtocol::P_COPY_FILTER_STARTED); }
    void CopyFilterProgressUpdated(UBYTE progress) override;
    void CopyFilterComplete() override { PublishEmpty(SceneManagerProtocol::P_COPY_FILTER_COMPLETE); }
    void StoreUpdateSceneBase(UBYTE role) override;
    void SetPreviewModeStatus(cJTNetMessage *message) override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;

    // --- Helpers ---------------------------------------------------------

    static void CopySceneInto(const tScene &from, tScene &to);
    // A stored scene; a reset one when it is not stored.
    std::unique_ptr<tScene> LoadStored(UWORD scene);
    // Saves a scene the store keeps in a file (a user scene, the loopback
    // test scene or the clipboard); a failed save is traced. Whether the
    // file now holds it. With onlyIfChanged a file that holds it already
    // is left as it is.
    bool SaveStored(UWORD scene, tScene &held, bool onlyIfChanged = false);
    // Files a received scene; the scene in memory, when it is that scene
    // and no operation works on it, takes the received content, so that
    // nothing later recalls or saves back what the scene held before.
    void SaveReceived(UWORD scene, bool onlyIfChanged);
    // Whether the message holds `length` bytes; traces `what` when not.
    static bool Holds(const cJTNetMessage &message, int length, const char *what);
    static bool IsUserScene(UWORD scene) { return scene < SceneManagerProtocol::NUMBER_OF_USER_SCENES; }
    // The header of a scene as it is now: the scene in memory's when it
    // holds that scene, else the stored one.
    cSceneHeader CurrentSceneHeader(UWORD scene);
    // Updates the object named by `pattern` with `number` in the scenes.
    void UpdateNamed(sSceneObjectInfo &record, const char *pattern, int number, bool relativeAllowed,
                     bool includeStoredStatus);
    // The IP controller and GPIO unit managers of one unit that the update
    // filter names.
    void UpdateIPControllers(sSceneObjectInfo &record, const IPControllerHolderProtocol::sManagerNames &managers);
    void UpdateGPIOUnitManagers(sSceneObjectInfo &record, const IPControllerHolderProtocol::sManagerNames &managers);

    tScene mScene;
    tScene mUploadScene;
    tScene mUpdateScene;
    tScene mPreviewScene;
    tFilter mUpdateFilter;

private:
    void PublishEmpty(UWORD parameter)
    {
        mMessage.SetLength(0);
        Publish(parameter, mMessage);
    }
};

template <typename tScene> void cTypedSceneManager<tScene>::CopySceneInto(const tScene &from, tScene &to)
{
    if (&from == &to)
        return;
    to.mHeader = from.mHeader;
    to.mData.Copy(from.mData);
    to.mRecallFilter = from.mRecallFilter;
}

template <typename tScene> std::unique_ptr<tScene> cTypedSceneManager<tScene>::LoadStored(UWORD scene)
{
    auto held = std::make_unique<tScene>();
    mStorage->LoadScene(scene, *held);
    return held;
}

template <typename tScene> bool cTypedSceneManager<tScene>::SaveStored(UWORD scene, tScene &held, bool onlyIfChanged)
{
    using namespace SceneManagerProtocol;
    // Preview, update, undo and the current settings live in memory only.
    if (scene >= NUMBER_OF_USER_SCENES && scene != LOOPBACK_TEST_SCENE && scene != CLIPBOARD_SCENE)
        return false;
    if (onlyIfChanged ? mStorage->SaveSceneIfChanged(scene, held) : mStorage->SaveScene(scene, held))
        return true;
    ERR_TRACE("Scene %d could not be saved", int(scene));
    return false;
}

template <typename tScene> void cTypedSceneManager<tScene>::SaveReceived(UWORD scene, bool onlyIfChanged)
{
    SaveStored(scene, mUploadScene, onlyIfChanged);
    if (scene != mSceneSceneNumber || !(IsStatePassive() || GetState() == SM_STATE_SYNCING))
        return;
    CopySceneInto(mUploadScene, mScene);
    mSceneModified = false;
}

template <typename tScene>
bool cTypedSceneManager<tScene>::Holds(const cJTNetMessage &message, int length, const char *what)
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s message too short: %d bytes", what, int(message.GetLength()));
    return false;
}

template <typename tScene> void cTypedSceneManager<tScene>::UpdatemScene(UWORD scene, UBYTE role)
{
    using namespace SceneManagerProtocol;
    if (scene == mSceneSceneNumber)
        return;
    if (scene == UNDO_STORE_SCENE && !AcceptsUndoStoreRole(role))
        return;
    if (mSceneModified && mSceneSceneNumber != CURRENT_SETTINGS_SCENE && mSceneSceneNumber != NO_SCENE)
    {
        SaveStored(mSceneSceneNumber, mScene);
        InformOthersSceneHeaderChanged(mSceneSceneNumber);
    }
    mSceneSceneNumber = scene;
    switch (scene)
    {
    case UNDO_STORE_SCENE:
        LoadUndoStoreScene(role, mScene);
        break;
    case PREVIEW_SCENE:
        CopySceneInto(mPreviewScene, mScene);
        break;
    case UPDATE_SCENE:
        CopySceneInto(mUpdateScene, mScene);
        break;
    case UNDO_SCENE:
        LoadUndoScene(mScene);
        break;
    case CURRENT_SETTINGS_SCENE:
        mScene.Reset();
        break;
    default:
        mStorage->LoadScene(scene, mScene);
        break;
    }
    mSceneModified = false;
}

template <typename tScene> void cTypedSceneManager<tScene>::AddAllObjectsToSceneQueue(sSceneObjectInfo &info)
{
    std::vector<sSceneObjectInfo> objects;
    CollectSceneObjects(info, objects);
    for (const sSceneObjectInfo &object : objects)
        QueueSceneAction(object);
}

template <typename tScene> void cTypedSceneManager<tScene>::SceneDownload(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (IsUserScene(scene))
    {
        if (mSceneSceneNumber == scene && mSceneModified)
            SavemScene();
        std::unique_ptr<tScene> stored = LoadStored(scene);
        SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, stored->mHeader);
        SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, *stored);
        SendSceneData(message.mConnectionId, message.mSource, M_REPLY_OK, stored->mData);
        return;
    }
    if (scene != CURRENT_SETTINGS_SCENE)
        return;
    if (!IsStatePassive())
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddAllObjectsToScene(CURRENT_SETTINGS_SCENE, 0, message.mSource, message.mConnectionId);
}

template <typename tScene> void cTypedSceneManager<tScene>::SendCurrentSettings()
{
    const UWORD connection = GetRequesterConnection();
    const UWORD handle = GetRequesterHandle();
    SendSceneHeader(connection, handle, M_REPLY_OK, mScene.mHeader);
    SendRecallFilters(connection, handle, M_REPLY_OK, mScene);
    SendSceneData(connection, handle, M_REPLY_OK, mScene.mData);
}

template <typename tScene>
void cTypedSceneManager<tScene>::SendSceneToRemoteSceneManager(UWORD scene, UWORD connection, UWORD handle)
{
    using namespace SceneManagerProtocol;
    std::unique_ptr<tScene> stored = LoadStored(scene);
    SendSceneHeader(connection, handle, M_SCENE_UPLOAD, stored->mHeader);
    SendRecallFilters(connection, handle, M_SCENE_UPLOAD, *stored);
    SendSceneData(connection, handle, M_SCENE_UPLOAD, stored->mData);
}

template <typename tScene> void cTypedSceneManager<tScene>::CopyScene(cJTNetMessage &message)
{
    std::unique_ptr<tScene> source = LoadStored(message.GetDataBufferUWORD(0));
    SaveStored(SceneManagerProtocol::CLIPBOARD_SCENE, *source);
}

template <typename tScene> void cTypedSceneManager<tScene>::SceneGetRecallFilters(cJTNetMessage &message)
{
    std::unique_ptr<tScene> stored = LoadStored(message.GetDataBufferUWORD(0));
    FitRecallFilter(stored->mRecallFilter);
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, *stored);
}

template <typename tScene>
void cTypedSceneManager<tScene>::CopyRecallFilters(UWORD source, std::vector<UWORD> targets)
{
    CopyFilterStarted();
    std::unique_ptr<tScene> from = LoadStored(source);
    FitRecallFilter(from->mRecallFilter);
    const bool any = AnyRecallFiltersSet(from->mRecallFilter);
    const size_t n = targets.size();
    for (size_t k = 1; k <= n; ++k)
    {
        const UWORD target = targets[k - 1];
        std::unique_ptr<tScene> to = LoadStored(target);
        to->mRecallFilter = from->mRecallFilter;
        to->mHeader.mHasRecallFilters = any;
        InformOthersSceneHeaderChanged(target);
        SaveStored(target, *to);
        if (mSceneSceneNumber == target)
            mSceneSceneNumber = SceneManagerProtocol::NO_SCENE;
        if (IsLinked())
            AddSceneToSyncQueue(target, SYNC_DIRECTION_UPLOAD);
        CopyFilterProgressUpdated(UBYTE(k * 255 / n));
    }
    CopyFilterComplete();
}

template <typename tScene> void cTypedSceneManager<tScene>::CopyFilterProgressUpdated(UBYTE progress)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(progress, 0);
    Publish(SceneManagerProtocol::P_COPY_FILTER_PROGRESS, mMessage);
}

template <typename tScene> void cTypedSceneManager<tScene>::StoreUpdateSceneBase(UBYTE role)
{
    using namespace SceneManagerProtocol;
    mUpdateScene.Reset();
    switch (GetSceneUpdateScope())
    {
    case SCENE_UPDATE_SCOPE_MANUAL:
    {
        const UWORD base = LastRecalledScene(role);
        if (base != NO_SCENE)
            mStorage->LoadScene(base, mUpdateScene);
        break;
    }
    case SCENE_UPDATE_SCOPE_AUTO:
        AddAllObjectsToScene(UPDATE_SCENE, 0, NO_SCENE, NO_SCENE);
        break;
    default:
        break;
    }
}

template <typename tScene> void cTypedSceneManager<tScene>::SetPreviewModeStatus(cJTNetMessage *message)
{
    using namespace SceneManagerProtocol;
    if (!IsStatePassive())
    {
        InformOtherObjectsOfScenePreviewModeStatusChanged();
        return;
    }
    if (message)
    {
        if (!Holds(*message, 1, "Preview mode"))
            return;
        const bool on = message->GetDataBufferUBYTE(0) != 0;
        if (on == mPreviewOn)
            return;
        mPreviewOn = on;
        if (on)
        {
            mPreviewRequesterConnection = message->mConnectionId;
            mSceneBeforePreview = LastRecalledScene(0);
            mPreviewScene.Reset();
            AddAllObjectsToScene(PREVIEW_SCENE, 0, NO_SCENE, NO_SCENE);
            InformOtherObjects(*message);
        }
    }
    else
    {
        if (!mPreviewOn)
            return;
        mPreviewOn = false;
    }
    SetOwnerPreviewMode(mPreviewOn);
    if (mPreviewOn)
        return;
    CancelSceneUpdate(nullptr);
    mPreviewRequesterConnection = NO_SCENE;
    RestoreLastRecalledAfterPreview(mSceneBeforePreview);
    mSceneBeforePreview = NO_SCENE;
    const bool keep = message && message->GetLength() >= 2 && message->GetDataBufferUBYTE(1) != 0;
    if (CapturesWhenPreviewEnds(keep))
        AddAllObjectsToScene(PREVIEW_SCENE, 0, NO_SCENE, NO_SCENE);
    SceneRecall(PREVIEW_SCENE, 0);
    if (message)
        InformOtherObjects(*message);
    else
        InformOtherObjectsOfScenePreviewModeStatusChanged();
}

template <typename tScene>
void cTypedSceneManager<tScene>::UpdateNamed(sSceneObjectInfo &record, const char *pattern, int number,
                                             bool relativeAllowed, bool includeStoredStatus)
{
    char name[64];
    snprintf(name, sizeof name, pattern, number);
    record.SetObjectName(name);
    UpdateObjectInScene(record, relativeAllowed, includeStoredStatus);
}

template <typename tScene>
void cTypedSceneManager<tScene>::UpdateIPControllers(sSceneObjectInfo &record,
                                                     const IPControllerHolderProtocol::sManagerNames &managers)
{
    const auto &ip = mUpdateFilter.mIPControllers;
    for (int k = 0; k < std::decay_t<decltype(ip)>::NUMBER_PER_MODEL; ++k)
    {
        if (ip.mNR5[k])
            UpdateNamed(record, managers.mNR5, k + 1, false, false);
        if (ip.mNR9[k])
            UpdateNamed(record, managers.mNR9, k + 1, false, false);
        if (ip.mNR2[k])
            UpdateNamed(record, managers.mNR2, k + 1, false, false);
    }
}

template <typename tScene>
void cTypedSceneManager<tScene>::UpdateGPIOUnitManagers(sSceneObjectInfo &record,
                                                        const IPControllerHolderProtocol::sManagerNames &managers)
{
    for (int u = 1; u <= tFilter::NUMBER_OF_GPIO_UNITS; ++u)
        if (mUpdateFilter.mGPIO[u - 1].AreAnyFiltersSet())
            UpdateNamed(record, managers.mGPIO, u, false, true);
}

template <typename tScene> void cTypedSceneManager<tScene>::LogRecallScene(UWORD scene)
{
    using namespace SceneManagerProtocol;
    char text[48];
    snprintf(text, sizeof text, "%s Scene Recall: %d", HistoryName(), scene + 1);
    if (scene == UNDO_SCENE)
        HISTORY_TRACE("Undo Scene Recall");
    else if (scene == LOOPBACK_TEST_SCENE || scene >= PREVIEW_SCENE)
        DIAGNOSTIC_TRACE("%s", text);
    else
        HISTORY_TRACE("%s", text);
}

template <typename tScene> void cTypedSceneManager<tScene>::LogSceneDelete(UWORD scene)
{
    char text[48];
    snprintf(text, sizeof text, "%s Scene Deleted: %d", HistoryName(), scene + 1);
    HISTORY_TRACE("%s", text);
}

template <typename tScene> cSceneHeader cTypedSceneManager<tScene>::CurrentSceneHeader(UWORD scene)
{
    cSceneHeader header;
    if (mSceneSceneNumber == scene)
        header = mScene.mHeader;
    else
        mStorage->LoadSceneHeader(scene, header);
    return header;
}
