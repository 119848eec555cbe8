// What the rack scene manager hands to the rack root: the recall filter and
// role of each recall, the filter of a manual-scope update and preview mode.
// Dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cStageBoxSceneSafesOrRecallFilter;

class cStageBoxSceneManagerOwner
{
public:
    virtual ~cStageBoxSceneManagerOwner() = default;
    virtual void SetRecallFiltersAndRoleID(cStageBoxSceneSafesOrRecallFilter &filter, UBYTE roleId) = 0;
    virtual void SetUpdateFilters(cStageBoxSceneSafesOrRecallFilter &filter) = 0;
    virtual void SetScenePreviewMode(bool preview) = 0;
};
