// The proxy of a surface scene manager: a surface scene's recall filter
// travels as one 576-byte message, a scene update carries the surface
// filter and the other area of the rack's filter.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SurfaceScene.h"

#include <deque>
#include <memory>
#include <vector>

class cSurfaceSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent *parent, const char *name,
                                         const char *prefix, const char *sceneManagerName);
    ~cSurfaceSceneManagerIntermediateData() override;

    void ActionTick() override;

    // Any thread: queued for the next idle tick.
    void SetSurfaceRecallFilter(UWORD scene, const cSurfaceSceneSafesOrRecallFilter &filter);
    // The rack filter must be given whenever the surface filter is.
    void UpdateScenes(const std::vector<int> &scenes, const cSurfaceSceneSafesOrRecallFilter *surface,
                      const cStageBoxSceneSafesOrRecallFilter *rack);
    cSurfaceSceneSafesOrRecallFilter GetSurfaceRecallFilter() const;

    // Dispatch thread.
    void SetSurfaceRecallFilterInternal(UWORD scene, const cSurfaceSceneSafesOrRecallFilter &filter);
    void UpdateScenesInternal(const std::vector<int> &scenes, const cSurfaceSceneSafesOrRecallFilter *surface,
                              const cStageBoxSceneSafesOrRecallFilter *rack);
    void SetSurfaceScene(UWORD scene, cSurfaceScene &held);
    void SendRecallFilters(cSurfaceScene &held);
    // The scene a get-scene request brought; read it after SceneReceived.
    cSurfaceScene &GetReceivedScene() { return mReceived; }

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
    void RemoveUndoIndicator() override;

private:
    struct sUpdate
    {
        std::vector<int> mScenes;
        std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mSurface;
        std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRack;
    };
    struct sFilter
    {
        UWORD mScene;
        cSurfaceSceneSafesOrRecallFilter mFilter;
    };

    cSurfaceScene mReceived;
    mutable QMutex mFilterMutex;
    cSurfaceSceneSafesOrRecallFilter mCurrentFilter;
    std::deque<sUpdate> mUpdates;
    std::deque<sFilter> mFilters;
};
