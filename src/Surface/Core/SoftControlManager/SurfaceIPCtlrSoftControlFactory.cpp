#include "Surface/Core/SoftControlManager/SurfaceIPCtlrSoftControlFactory.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

tNetObjectPtr<cSoftControl> cSurfaceIPCtlrSoftControlFactory::FromSoftSetting(
    const cSoftSetting *setting, UWORD index, bool ledRole, cSoftLEDCallback *callback, const char *prefix,
    cSoftControlAssignmentHelpers *helpers, const char *managerName) const
{
    if (setting == nullptr)
    {
        ERR_TRACE("SoftSetting cannot be NULL");
        return nullptr;
    }
    char name[cSoftControl::NAME_SIZE];
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    if (tNetObjectPtr<cSoftControl> own =
            cSurfaceSoftControlFactory::SurfaceOwnControl(*setting, name, index, ledRole, callback, helpers))
        return own;
    return FromNamedIPCtlrSetting(*setting, name, index, ledRole, callback, helpers, managerName);
}
