// "Surface Scene Manager": the scene engine made concrete for the control
// surface. A surface scene holds the surface's own objects (bank switchers,
// soft controls, MIDI strips, its preamps, remote I/O and option cards, IP
// controllers and GPIO units, the RTA control) and one recall filter; the
// rack's objects are in the rack scene of the same number.
//
// Compared with the rack's manager it keeps one undo scene and one undo
// backup of a store (with the role that made it) and tells the other
// surfaces, through the rack's manager, to drop their backups of that role;
// it keeps one last recalled scene; it asks the rack's manager before each
// recall whether the rack scene protects the RTA control; a role other than
// 0 recalls only while it is the surface's current role; scene headers are
// not edited here.
//
// The RTA question never blocks the surface for good: with the rack's
// manager not found the recall goes ahead unasked, and an answer that has
// not come within two seconds is taken as "not safe".
//
// Dispatch thread only; create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SceneManager/TypedSceneManager.h"
#include "QVTCommon/Surface/SurfaceScene.h"

#include <QElapsedTimer>

#include <memory>
#include <string>
#include <vector>

class cSurfaceSceneManagerOwner;

class cQVTSurfaceSceneManager : public cTypedSceneManager<cSurfaceScene>
{
public:
    static constexpr UBYTE NUMBER_OF_SYSTEM_OBJECTS = 25;
    static constexpr UBYTE NO_ROLE = 255;
    static constexpr UBYTE NUMBER_OF_ROLES = 5;
    static constexpr int RTA_ANSWER_TIMEOUT_MS = 2000;

    // One row of the surface's objects: `mCount` objects named by the
    // pattern with 1 to count (or the plain name when count is 1).
    struct sSystemObject
    {
        UWORD mCount;
        const char *mName;
        UBYTE mRelativeAllowed;
        UBYTE mIncludeStoredStatus;
    };
    static const sSystemObject SYSTEM_OBJECTS[NUMBER_OF_SYSTEM_OBJECTS];

    struct sUndoBackupInfo
    {
        UBYTE mRole;
        UWORD mSceneNumber;
        ULONG mState;
        bool mHasData;
    };

    // `owner` may be null (nothing is handed on); the storage is not owned.
    cQVTSurfaceSceneManager(const char *name, cSurfaceSceneManagerOwner *owner, cSceneStorageManagerBase &storage);
    ~cQVTSurfaceSceneManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void ActionTick() override;

    // Links the undo-backup parameters with the rack's scene manager named
    // by `rackPrefix` and looks that manager up for the RTA question.
    void CreateAssignments(const std::string &rackPrefix);
    bool IsRackManagerFound() const { return mRackManagerHandle != 0xFFFF; }

    // Every object a surface scene holds, in store order, each a copy of
    // `info` with its name and flags.
    void CollectSceneObjects(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const override;

    const cSurfaceSceneSafesOrRecallFilter &GetRecallFilter() const { return mScene.mRecallFilter; }
    const cSurfaceSceneSafesOrRecallFilter &GetSceneUpdateFilter() const { return mUpdateFilter; }
    sUndoBackupInfo GetUndoBackup() const;
    bool GetRTASafe() const { return mRTASafe; }
    UWORD GetLastSceneRecalled() const { return mLastRecalled; }

    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag) override;
    cLastSceneInfo GetLastSceneRecalledInfo(UBYTE role) const override;
    UBYTE GetLastSceneRecalledRoleID() const override { return 0; }
    void CreateUndoStoreScene(UBYTE role, UWORD scene) override;
    bool RoleCanRecallScene(UBYTE role) override;
    // Tells the other surfaces, through the rack, to drop their undo
    // backups of `role`; the requester of the store is left out.
    void SendRemoveSurfaceUndoBackup(UWORD handle, UWORD connection, UBYTE role) override;

protected:
    void SceneUpload(cJTNetMessage &message) override;
    void ResetUndoBackup() override;
    void StoreLastSceneNumberRecalled(cJTNetMessage &message) override;
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastEmbeddedSceneNumberRecalled() const override { return mLastEmbeddedRecalled; }
    qint64 GetLastEmbeddedSceneRecalledTime() const override { return 0; }
    UBYTE GetLastEmbeddedSceneRecalledRoleID() const override { return 0; }
    void ResetUndoSceneNumber(cJTNetMessage &message) override;
    void ResetUndoStoreSceneNumber(cJTNetMessage &message) override;
    void UndoSceneRecall(cJTNetMessage &message) override;
    UWORD UndoSceneStore(cJTNetMessage &message) override;
    void SendSceneRecallComplete() override;
    bool SurfaceWaitForRTASafe(UWORD scene, UBYTE role) override;
    void SurfacePendingSceneRecall() override;
    void SetRecallFilters(UBYTE role) override;
    void CopymSceneToUndoScene() override;
    void GetUndoBackupInfo(cJTNetMessage &message) override;
    void SceneSetName(UWORD scene, std::string &name) override;
    void SceneSetDescription(UWORD scene, std::string &description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void PasteScene(cJTNetMessage &message) override;
    void ExtractSceneRecallFilters(cJTNetMessage &message) override;
    void ApplyManualScopeSceneUpdate(cJTNetMessage &message, int &position) override;
    void SceneSetRecallFilters(cJTNetMessage &message) override;
    void EditorSceneRecallInformOthers(UWORD scene, UBYTE role) override;
    void SendRecallFilters(UWORD connection, UWORD handle, UWORD method, cSurfaceScene &scene) override;
    bool AnyRecallFiltersSet(const cSurfaceSceneSafesOrRecallFilter &filter) const override
    {
        return filter.AreAnyFiltersSet();
    }
    UWORD LastRecalledScene(UBYTE) const override { return mLastRecalled; }
    void LoadUndoStoreScene(UBYTE role, cSurfaceScene &into) override;
    void LoadUndoScene(cSurfaceScene &into) override { CopySceneInto(mUndoScene, into); }
    void SetOwnerPreviewMode(bool on) override;
    void RestoreLastRecalledAfterPreview(UWORD scene) override;
    // Keep brings back the settings of the moment preview began.
    bool CapturesWhenPreviewEnds(bool keep) const override { return !keep; }
    const char *HistoryName() const override { return "Surface"; }

private:
    struct sUndoBackup
    {
        ULONG mState = 0;
        UBYTE mRole = NO_ROLE;
        UWORD mSceneNumber = 0xFFFF;
        cSurfaceScene mScene;
    };
    struct sPendingRecall
    {
        UWORD mScene = 0xFFFF;
        UBYTE mRole = NO_ROLE;
    };

    void AddAllOptionCardObject(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const;
    void AddAllSystemObjects(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const;
    void SendUndoBackupInfo(UWORD connection, UWORD handle);
    void RemoveSurfaceUndoBackup(UBYTE role);
    void HandleRTAAnswer(const cJTNetMessage &message);
    void SeekRackManager();
    void InformAllRoles();

    // The manual-scope update, walker by walker.
    void ManualScopeSceneUpdate();
    void UpdateScenesBankSwitchers(sSceneObjectInfo &record);
    void UpdateSoftRotaryControls(sSceneObjectInfo &record);
    void UpdateScenesSoftkeys(sSceneObjectInfo &record);
    void UpdateScenesOthers(sSceneObjectInfo &record);
    void UpdateScenesMicPres(sSceneObjectInfo &record);
    void UpdateScenesMIDIStrips(sSceneObjectInfo &record);
    void UpdateOptionCardObjects(sSceneObjectInfo &record);

    cSurfaceScene mUndoScene;
    sUndoBackup mUndoBackup;
    cSurfaceSceneManagerOwner *mOwner;
    UBYTE mSystemObjectCount = NUMBER_OF_SYSTEM_OBJECTS;
    cStageBoxSceneSafesOrRecallFilter mRackOtherFilter;
    UWORD mPreviousLastRecalled = 0xFFFF;
    UWORD mLastRecalled = 0xFFFF;
    UWORD mLastEmbeddedRecalled = 0xFFFF;
    bool mRTASafe = false;
    sPendingRecall mPendingRecall;
    QElapsedTimer mRTAQuestionTimer;
    QElapsedTimer mRackSeekTimer;
    std::string mRackManagerName;
    UWORD mRackManagerConnection = 0xFFFF;
    UWORD mRackManagerHandle = 0xFFFF;
    bool mSeekingRackManager = false;
    int mRackManagerRetryTicks = 0;
    bool mRackManagerMissTraced = false;
};
