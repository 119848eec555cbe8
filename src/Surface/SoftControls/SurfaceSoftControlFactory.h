// The soft control factory of the surface's own keys: the controls only a
// surface has, then the base factory's.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/SoftControlFactory.h"

class cSurfaceSoftControlFactory : public cSoftControlFactoryBase
{
public:
    tNetObjectPtr<cSoftControl> FromSoftSetting(const cSoftSetting *setting, UWORD index, bool ledRole,
                                                cSoftLEDCallback *callback, const char *prefix,
                                                cSoftControlAssignmentHelpers *helpers) const override;

    // The control named `name` of a setting whose key acts on the
    // surface's own objects (scene, spill, MCA and peak-hold keys; with
    // helpers also scene recall, PAFL combination, sel and mix keys), the
    // same on the surface's soft keys and its IP controllers; null for any
    // other setting.
    static tNetObjectPtr<cSoftControl> SurfaceOwnControl(const cSoftSetting &setting, const char *name, UWORD index,
                                                         bool ledRole, cSoftLEDCallback *callback,
                                                         cSoftControlAssignmentHelpers *helpers);
};
