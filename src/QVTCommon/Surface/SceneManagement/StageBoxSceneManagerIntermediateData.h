// The proxy of a rack scene manager: a rack scene's recall filter travels
// as eight area messages. It also keeps the current scene's cross-fade time
// in step with the scenes screen's control (an edit reaches the manager
// once it has rested for 200 ms) and relays the rack's power-up scene.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class cStageBoxSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    // Ticks a cross-fade edit rests before it is sent (20 ms each).
    static constexpr ULONG CROSS_FADE_REST_TICKS = 10;

    cStageBoxSceneManagerIntermediateData(cSceneManagerIntermediateDataParent *parent, const char *name,
                                          const char *prefix, const char *sceneManagerName);
    ~cStageBoxSceneManagerIntermediateData() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    // Any thread: queued for the next idle tick.
    void SetStageBoxRecallFilter(UWORD scene, const cStageBoxSceneSafesOrRecallFilter &filter);
    void UpdateScenes(const std::vector<int> &scenes, const cStageBoxSceneSafesOrRecallFilter *filter);
    cStageBoxSceneSafesOrRecallFilter GetStageBoxRecallFilter() const;
    // -1 until the manager announced one; 0xFFFF none.
    int GetPowerUpScene() const;
    // Tells the rack's manager, unless the value is already the one held.
    void SetPowerUpScene(UWORD scene);

    // Dispatch thread.
    void SetStageBoxRecallFilterInternal(UWORD scene, const cStageBoxSceneSafesOrRecallFilter &filter);
    void UpdateScenesInternal(const std::vector<int> &scenes, const cStageBoxSceneSafesOrRecallFilter *filter);
    void SetStageBoxScene(UWORD scene, cStageBoxScene &held);
    void SendRecallFilters(cStageBoxScene &held);
    void PowerUpSceneChanged(cJTNetMessage &message);
    void SendPendingCrossfadeTimesToSceneManager();
    void UpdateCrossfadeTime(UWORD scene) override;
    cStageBoxScene &GetReceivedScene() { return *mReceived; }

protected:
    void GotSceneRecallFilter(cJTNetMessage &message) override;
    void SceneGotInfo(cJTNetMessage &message) override;
    void ExtractSceneHeader(cJTNetMessage &message) override;
    void ExtractSceneFilter(cJTNetMessage &message) override;
    void ExtractSceneDataLength(cJTNetMessage &message) override;
    void ExtractSceneData(cJTNetMessage &message) override;
    void CopyFilterStarted() override;
    void CopyFilterProgressUpdated(UBYTE progress) override;
    void CopyFilterComplete() override;
    void RemoveUndoIndicator() override {}
    void QueueCurrentSceneCrossfadeTime(cJTNetMessage &message) override;

private:
    struct sUpdate
    {
        std::vector<int> mScenes;
        std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mFilter;
    };
    struct sFilter
    {
        UWORD mScene;
        std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mFilter;
    };
    struct sPendingTime
    {
        UWORD mTime;
        ULONG mQueuedAt;
    };

    void SendFilterParts(const cStageBoxSceneSafesOrRecallFilter &filter, UWORD method);

    std::unique_ptr<cStageBoxScene> mReceived;
    mutable QMutex mFilterMutex;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mCurrentFilter;
    std::map<UWORD, sPendingTime> mPendingTimes;
    mutable QMutex mPowerUpMutex;
    // Signed, as the manager's 0xFFFF (none) is the -1 held at start.
    SWORD mPowerUpScene = -1;
    std::deque<sUpdate> mUpdates;
    std::deque<sFilter> mFilters;
    ULONG mTickCounter = 0;
};
