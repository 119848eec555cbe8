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
};
