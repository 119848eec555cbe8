// A surface scene: a scene with the surface's recall filter, which its
// scene file carries in the filter's stream form.
#pragma once

#include "QVTCommon/SceneManager/Scene.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

class cSurfaceScene : public cScene
{
public:
    cSurfaceScene() = default;
    ~cSurfaceScene() override;

    // Clears the header, the data and the filter.
    void Reset() override;
    bool StoreRecallFilters(QIODevice &device) override;
    bool RestoreRecallFilters(QIODevice &device) override;

    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
};
