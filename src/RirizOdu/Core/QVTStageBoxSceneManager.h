// "RirizOdu Scene Manager": the scene engine made concrete for the mix
// rack. It names every rack object a scene holds (the per-mix objects of
// the current mixer configuration, the option cards, the system objects),
// holds the rack's scene buffers with their recall filters, keeps the last
// scene recalled per role and the power-up scene in the rack's
// non-volatile store, applies "Channel Ganging" before the rest of a
// recall, and serves preview, clipboard, undo, filter copies, the RTA
// question and the manual-scope update.
//
// Messages that run over several calls (a filter set of nine parts, the
// parts of a manual update) belong to the connection and handle that
// started them: another sender meanwhile is refused, and losing the
// sender's connection ends the sequence.
//
// Dispatch thread only; create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/SceneManager/TypedSceneManager.h"

#include <memory>
#include <string>
#include <vector>

class cNonVolatileStorageManager;
class cPortBPlusManager;
class cStageBoxSceneManagerOwner;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cQVTStageBoxSceneManager : public cTypedSceneManager<cStageBoxScene>
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xA6A5;
    static constexpr UWORD SENTINEL_END = 0x46A7;
    static constexpr UBYTE NUMBER_OF_SYSTEM_OBJECTS = 64;
    static constexpr UBYTE NO_ROLE = 255;
    static constexpr UBYTE NUMBER_OF_ROLES = 5;

    // `owner` may be null (nothing is handed on); the storage is not owned.
    cQVTStageBoxSceneManager(const char *name, cStageBoxSceneManagerOwner *owner, cSceneStorageManagerBase &storage,
                             cNonVolatileStorageManager &nonVolatile);
    ~cQVTStageBoxSceneManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    // The option-card slots whose cards a scene holds; may stay null.
    void SetPortBPlusManager(const cPortBPlusManager *manager) { mPortBPlusManager = manager; }
    // Every object a scene of the current configuration holds.
    void CollectSceneObjects(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const override;

    // The filter of the scene in memory, which the audio core reads.
    const cStageBoxSceneSafesOrRecallFilter &GetRecallFilter() const { return mScene.mRecallFilter; }
    cStageBoxSceneSafesOrRecallFilter &GetSceneUpdateFilter() { return mUpdateFilter; }
    // After a configuration change. `refreshOnly`: only the handle cache is
    // emptied; otherwise the scenes' has-recall-filters flags are renewed.
    void NewMixerConfiguration(bool refreshOnly);
    void NewInputStereoConfiguration();
    void UpdateSceneHasFilters();
    std::string GetSceneName(UWORD scene);

    // Recalls the power-up scene, when one is set, and locks it.
    void RecallPowerUpScene();
    UWORD GetPowerUpScene() const { return *mPowerUpScene; }
    void SetLastSceneNumberRecalledInternal(UBYTE role, const cLastSceneInfo &info);
    void SetLastSceneNumberRecalledInternal(UWORD scene, UBYTE role, bool flag);
    // The record the store holds for a role (role 0 in all five places
    // after a recall by role 0).
    cLastSceneInfo GetStoredLastSceneRecalled(UBYTE role) const;
    // Keeps the role's previous record, sets and stores the new one and
    // informs the role (role 0: all five roles).
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag) override;
    cLastSceneInfo GetLastSceneRecalledInfo(UBYTE role) const override;
    UBYTE GetLastSceneRecalledRoleID() const override { return *mLastRecalledRole; }
    // Keeps what stored scene `scene` holds before a store by the role.
    void CreateUndoStoreScene(UBYTE role, UWORD scene) override;

protected:
    void SceneUpload(cJTNetMessage &message) override;
    void StoreLastSceneNumberRecalled(cJTNetMessage &message) override;
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastEmbeddedSceneNumberRecalled() const override;
    qint64 GetLastEmbeddedSceneRecalledTime() const override;
    UBYTE GetLastEmbeddedSceneRecalledRoleID() const override { return mLastEmbeddedRole; }
    void ResetUndoSceneNumber(cJTNetMessage &message) override;
    void ResetUndoStoreSceneNumber(cJTNetMessage &message) override;
    void UndoSceneRecall(cJTNetMessage &message) override;
    void SetUndoScene(UBYTE role) override;
    UWORD UndoSceneStore(cJTNetMessage &message) override;
    void SetRecallFilters(UBYTE role) override;
    void CopymSceneToUndoScene() override;
    bool DoPreRecallWork() override;
    void ContinuePreRecallWork() override;
    void RemoveEmbeddedSceneRecall(cJTNetMessage &message) override;
    void SceneSetName(UWORD scene, std::string &name) override;
    void SceneSetDescription(UWORD scene, std::string &description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void PasteScene(cJTNetMessage &message) override;
    void ExtractSceneRecallFilters(cJTNetMessage &message) override;
    void ApplyManualScopeSceneUpdate(cJTNetMessage &message, int &position) override;
    void SceneSetRecallFilters(cJTNetMessage &message) override;
    void SendRecallFilters(UWORD connection, UWORD handle, UWORD method, cStageBoxScene &scene) override;
    void FitRecallFilter(cStageBoxSceneSafesOrRecallFilter &filter) override;
    bool AnyRecallFiltersSet(const cStageBoxSceneSafesOrRecallFilter &filter) const override;
    UWORD LastRecalledScene(UBYTE role) const override;
    bool AcceptsUndoStoreRole(UBYTE role) const override;
    void LoadUndoStoreScene(UBYTE role, cStageBoxScene &into) override;
    void LoadUndoScene(cStageBoxScene &into) override;
    void SetOwnerPreviewMode(bool on) override;
    void RestoreLastRecalledAfterPreview(UWORD scene) override;
    // Keep leaves the settings reached during preview in force.
    bool CapturesWhenPreviewEnds(bool keep) const override { return keep; }
    const char *HistoryName() const override { return "VodAzuv"; }

private:
    struct sUndoStoreSlot
    {
        ULONG mState = 0;
        UWORD mSceneNumber = 0xFFFF;
        cStageBoxScene mScene;
    };
    // A connection and handle that own a sequence of messages.
    struct sSequenceOwner
    {
        UWORD mConnection = 0xFFFF;
        UWORD mHandle = 0xFFFF;
        bool Is(const cJTNetMessage &message) const;
    };

    template <typename tEdit> void EditHeader(UWORD scene, tEdit edit);
    void AddAllDynamicObjects(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const;
    void AddAllOptionCardObject(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const;
    void AddAllSystemObjects(const sSceneObjectInfo &info, std::vector<sSceneObjectInfo> &objects) const;
    void AddAllMix(const sSceneObjectInfo &info, const char *typeName, const char *side, int number,
                   std::vector<sSceneObjectInfo> &objects) const;
    void AddSendSource(const sSceneObjectInfo &info, const char *typeName, const char *side, int number,
                       std::vector<sSceneObjectInfo> &objects) const;
    bool ExtractSceneRecallFilters(cJTNetMessage &message, UBYTE part);
    void StoreLastRecalled(UBYTE role, const cLastSceneInfo &info);
    void InformRole(UBYTE role, const cLastSceneInfo &info);
    void PreRecallSelfMessage();
    void EditorRecalledScene(const cJTNetMessage &message);
    void ReplyWithRTASafe(const cJTNetMessage &message);
    void SetPowerUpScene(cJTNetMessage &message);
    void ReplyToSender(const cJTNetMessage &request, UWORD method);
    static bool ValidRole(UBYTE role, const char *format);

    // The manual-scope update: every listed scene's actions, walker by
    // walker; false when a listed scene was locked or emptied meanwhile.
    bool ManualScopeSceneUpdate();
    void UpdateScenesInputs(sSceneObjectInfo &record);
    void UpdateScenesFXs(sSceneObjectInfo &record);
    void UpdateScenesMixes(sSceneObjectInfo &record);
    void UpdateSceneMix(sSceneObjectInfo &record, const char *typeName, const char *side, UBYTE index, UBYTE mix);
    void UpdateScenesFXSends(sSceneObjectInfo &record);
    void UpdateDCALevelsAndMutes(sSceneObjectInfo &record);
    void UpdateScenesOthers(sSceneObjectInfo &record);
    void UpdateScenesMicPres(sSceneObjectInfo &record);
    void UpdateDynamicsProcessors(sSceneObjectInfo &record);
    void UpdateOptionCardObjects(sSceneObjectInfo &record);

    cStageBoxScene *mUndoSceneSelected = nullptr;
    cStageBoxScene mUndoScenes[NUMBER_OF_ROLES];
    sUndoStoreSlot mUndoStoreSlots[NUMBER_OF_ROLES];
    cStageBoxSceneManagerOwner *mOwner;
    UBYTE mSystemObjectCount = NUMBER_OF_SYSTEM_OBJECTS;
    cLastSceneInfo mPreviousLastRecalled[NUMBER_OF_ROLES];
    cLastSceneInfo mLastRecalled[NUMBER_OF_ROLES];
    cLastSceneInfo mLastEmbeddedRecalled[NUMBER_OF_ROLES];
    UWORD *mBeginSentinel = nullptr;
    UWORD *mPowerUpScene = nullptr;
    cLastSceneInfo *mStoredLastRecalled = nullptr;
    UBYTE *mLastRecalledRole = nullptr;
    UWORD *mEndSentinel = nullptr;
    UBYTE mLastEmbeddedRole = 0;
    const cPortBPlusManager *mPortBPlusManager = nullptr;
    sSequenceOwner mFilterSequenceOwner;
    UWORD mFilterSequenceScene = 0xFFFF;
    bool mManualUpdateRunning = false; // the parts of a manual update are arriving
};
