// Chooses the control class for a soft setting's function and builds it.
// The base factory builds the controls every owner has; the surface's
// factory (Surface/SoftControls) adds the surface-only ones. A function
// without a control of its own gets an unused control, traced.
//
// Dispatch thread only (controls are net objects).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"

class cChannelBasedSoftSetting;
class cSoftControl;
class cSoftControlAssignmentHelpers;
class cSoftLEDCallback;
class cSoftSetting;

class cSoftControlFactoryBase
{
public:
    cSoftControlFactoryBase() = default;
    virtual ~cSoftControlFactoryBase() = default;
    cSoftControlFactoryBase(const cSoftControlFactoryBase &) = delete;
    cSoftControlFactoryBase &operator=(const cSoftControlFactoryBase &) = delete;

    // Null, traced, for a null setting or null helpers. The control keeps
    // its own copy of the setting.
    virtual tNetObjectPtr<cSoftControl> FromSoftSetting(const cSoftSetting *setting, UWORD index, bool ledRole,
                                                        cSoftLEDCallback *callback, const char *prefix,
                                                        cSoftControlAssignmentHelpers *helpers) const;

protected:
    // The two null checks every factory makes; false when one fails.
    static bool CanBuild(const cSoftSetting *setting, const cSoftControlAssignmentHelpers *helpers);
    // The setting if it is of exactly the plain channel-based class (the
    // most common: mutes, ons, sels, mixes), else null. Such a setting is of
    // no other family, so factories go straight to their channel keys.
    static const cChannelBasedSoftSetting *AsPlainChannelSetting(const cSoftSetting &setting);
    // The base factory's control for a setting that passed CanBuild, named
    // `name` (from cSoftControl::MakeName): derived factories name a control
    // once and hand the name down.
    static tNetObjectPtr<cSoftControl> FromNamedSetting(const cSoftSetting &setting, const char *name, UWORD index,
                                                        bool ledRole, cSoftLEDCallback *callback,
                                                        cSoftControlAssignmentHelpers *helpers);
};
