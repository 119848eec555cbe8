// What the surface scene manager asks of the surface root: the recall and
// update filters to apply, preview mode, the end of a recall, the current
// role and its scene range, the control-blocked notice and the option-card
// slots. Dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cPortBPlusManager;
class cSurfaceSceneSafesOrRecallFilter;

class cSurfaceSceneManagerOwner
{
public:
    virtual ~cSurfaceSceneManagerOwner() = default;
    // The scene's filter, the role of the recall and the rack's RTA answer.
    virtual void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter &filter, UBYTE roleId,
                                           bool rtaSafe) = 0;
    virtual void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter &filter) = 0;
    virtual void SetScenePreviewMode(bool preview) = 0;
    virtual void SceneRecalled() = 0;
    // The surface's current role (0 none).
    virtual UBYTE GetSceneRoleID() const = 0;
    // Whether a user scene lies in the current role's allowed range.
    virtual bool IsSceneInRoleRange(UWORD scene) const = 0;
    // Tells the user that an operation was refused.
    virtual void SceneControlBlocked() = 0;
    // The two option-card slots; may be null.
    virtual const cPortBPlusManager *GetScenePortBPlusManager() const = 0;
};
