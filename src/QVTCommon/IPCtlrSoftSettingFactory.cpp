/*
 * Serves two factories from one shared function: each override asks it first for the IP
 * controller's own functions, and falls back to its base class for the rest.
 */
#include "QVTCommon/IPCtlrSoftSettingFactory.h"

#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"

namespace IPCtlrSoftSettingFactoryDetail
{
// The blank setting of an IP controller's own functions, else null.
cSoftSetting *CreateBlankIPCtlrSetting(eSoftFunction function)
{
    switch (function)
    {
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW: return new cIPCtlrLCDViewSoftSetting(function, RGB_LED_YELLOW);
    case SOFT_FUNCTION_IP_CTLR_LAYER: return new cIPCtlrLayerSoftSetting(function, 0, RGB_LED_GREEN);
    // Null means "not one of ours" and is no failure, so nothing is traced; both callers then go
    // on to their base. A case added above takes effect in both factories at once.
    default: return nullptr;
    }
}
} // namespace IPCtlrSoftSettingFactoryDetail

cSoftSetting *cIPCtlrStageBoxSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    if (cSoftSetting *own = IPCtlrSoftSettingFactoryDetail::CreateBlankIPCtlrSetting(function))
        return own;
    return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
}

cSoftSetting *cIPCtlrSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    if (cSoftSetting *own = IPCtlrSoftSettingFactoryDetail::CreateBlankIPCtlrSetting(function))
        return own;
    return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
}
