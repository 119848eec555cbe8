// A rack scene: a scene with the rack's recall filter, which its scene file
// carries in the filter's stream form.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SceneManager/Scene.h"

class cStageBoxScene : public cScene
{
public:
    cStageBoxScene() = default;
    ~cStageBoxScene() override;

    // Clears the header, the data and every flag of the filter; the
    // filter's configuration stays.
    void Reset() override;
    bool StoreRecallFilters(QIODevice &device) override;
    bool RestoreRecallFilters(QIODevice &device) override;

    cStageBoxSceneSafesOrRecallFilter mRecallFilter;
};
