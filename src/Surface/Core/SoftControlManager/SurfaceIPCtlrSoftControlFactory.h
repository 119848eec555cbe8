// The soft control factory of the surface's IP-controller and GPIO
// managers: the surface's strip, scene and spill keys, then the rack-side
// IP-controller factory's controls (layer and LCD view keys, then the base
// factory's).
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/IPCtlrSoftControlFactory.h"

class cSurfaceIPCtlrSoftControlFactory : public cIPCtlrSoftControlFactory
{
public:
    using cIPCtlrSoftControlFactory::FromSoftSetting;

    tNetObjectPtr<cSoftControl> FromSoftSetting(const cSoftSetting *setting, UWORD index, bool ledRole,
                                                cSoftLEDCallback *callback, const char *prefix,
                                                cSoftControlAssignmentHelpers *helpers,
                                                const char *managerName) const override;
};
