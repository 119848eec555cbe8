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
    // The families' controls join this table as they are built.
    if (setting->GetFunction() != SOFT_FUNCTION_UNUSED)
        ERR_TRACE("Unhandled soft funtion: %d", int(setting->GetFunction()));
    return MakeNetObject<cUnusedSoftControl>(name, *setting, index, ledRole, callback);
}
