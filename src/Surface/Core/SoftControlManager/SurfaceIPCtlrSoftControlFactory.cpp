/*
 * Makes the soft control for a setting. It builds the control's name, offers the setting to the
 * surface's own factory, and falls back to the common IP controller path when that yields nothing.
 */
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
    // Both paths below get this same name, so a control is named alike whichever factory makes it.
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    // The MCA keys act on the surface's own MCA state: only the surface's
    // keys take them, an IP controller's or GPIO key stays unused.
    const eSoftFunction function = setting->GetFunction();
    const bool surfaceOnly = function == SOFT_FUNCTION_MCA_GLOBAL_ALLOW || function == SOFT_FUNCTION_MCA_FORCE_ON_MIX ||
                             function == SOFT_FUNCTION_MCA_CHANNEL_ON;
    // A null result means the surface has no control of its own for the function, and the setting
    // goes on to the common path. The three MCA functions go there directly.
    if (!surfaceOnly)
        if (tNetObjectPtr<cSoftControl> own =
                cSurfaceSoftControlFactory::SurfaceOwnControl(*setting, name, index, ledRole, callback, helpers))
            return own;
    return FromNamedIPCtlrSetting(*setting, name, index, ledRole, callback, helpers, managerName);
}
