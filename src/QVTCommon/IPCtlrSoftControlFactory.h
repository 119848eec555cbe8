// The soft control factory of the rack's IP-controller and GPIO managers:
// the layer and LCD view keys, linked to the manager named, then the base
// factory's controls.
//
// Dispatch thread only (controls are net objects).
#pragma once

#include "QVTCommon/SoftControlFactory.h"

class cIPCtlrSoftControlFactory : public cSoftControlFactoryBase
{
public:
    using cSoftControlFactoryBase::FromSoftSetting;

    // Null, traced, for a null setting; the base factory's checks for any
    // function but the two of its own. The manager name is the object the
    // layer and LCD view keys link to.
    virtual tNetObjectPtr<cSoftControl> FromSoftSetting(const cSoftSetting *setting, UWORD index, bool ledRole,
                                                        cSoftLEDCallback *callback, const char *prefix,
                                                        cSoftControlAssignmentHelpers *helpers,
                                                        const char *managerName) const;

protected:
    // The same for a setting already checked non-null and its control's
    // name (from cSoftControl::MakeName).
    static tNetObjectPtr<cSoftControl> FromNamedIPCtlrSetting(const cSoftSetting &setting, const char *name,
                                                              UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                              cSoftControlAssignmentHelpers *helpers,
                                                              const char *managerName);
    // The layer or LCD view control of the setting, else null.
    static tNetObjectPtr<cSoftControl> FromIPCtlrSetting(const cSoftSetting &setting, const char *name, UWORD index,
                                                         bool ledRole, cSoftLEDCallback *callback,
                                                         const char *managerName);
};
