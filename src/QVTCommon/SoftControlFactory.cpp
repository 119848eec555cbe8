#include "QVTCommon/SoftControlFactory.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

bool cSoftControlFactoryBase::CanBuild(const cSoftSetting *setting, const cSoftControlAssignmentHelpers *helpers)
{
    if (setting == nullptr)
    {
        ERR_TRACE("SoftSetting cannot be NULL");
        return false;
    }
    if (helpers == nullptr)
    {
        ERR_TRACE("SoftControlAssignmentHelpers cannot be NULL");
        return false;
    }
    return true;
}

tNetObjectPtr<cSoftControl> cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting *setting, UWORD index,
                                                                     bool ledRole, cSoftLEDCallback *callback,
                                                                     const char *prefix,
                                                                     cSoftControlAssignmentHelpers *helpers) const
{
    if (!CanBuild(setting, helpers))
        return nullptr;
    char name[cSoftControl::NAME_SIZE];
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    // The families' controls join this table as they are built. A key
    // holding a function whose family is not here yet stays unused; a value
    // no function has is a fault in whatever stored it.
    const int function = int(setting->GetFunction());
    if (function < 0 || function >= NUMBER_OF_SOFT_FUNCTIONS || function == SOFT_FUNCTION_PAFL_COMBO_SCENE)
        ERR_TRACE("Unhandled soft funtion: %d", function);
    else if (function != SOFT_FUNCTION_UNUSED)
        NOTIF_TRACE("not wired: soft key function %d", function);
    return MakeNetObject<cUnusedSoftControl>(name, *setting, index, ledRole, callback);
}
