/*
 * Builds the soft control for a setting by trying the layer and LCD view settings first and
 * handing the rest to the base factory. The public entry rejects a null setting and makes the
 * control's name, then the named step picks the builder. The functions keep no state between
 * calls, and ownership of the control passes to the caller in the returned pointer.
 */
#include "QVTCommon/IPCtlrSoftControlFactory.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/IPCtlrSoftControls.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"

// Null here means "not one of these two kinds" rather than a failure, so the caller goes on to the
// base factory.
tNetObjectPtr<cSoftControl> cIPCtlrSoftControlFactory::FromIPCtlrSetting(const cSoftSetting &setting,
                                                                         const char *name, UWORD index, bool ledRole,
                                                                         cSoftLEDCallback *callback,
                                                                         const char *managerName)
{
    if (AsPlainChannelSetting(setting))
        return nullptr;
    // The concrete type of the setting decides, not its function number. The control's own name
    // comes before the manager's; both are C strings, so swapping them would still compile.
    if (const auto *view = dynamic_cast<const cIPCtlrLCDViewSoftSetting *>(&setting))
        return MakeNetObject<cIPCtlrLCDViewSoftControl>(name, managerName, *view, index, ledRole, callback);
    if (const auto *layer = dynamic_cast<const cIPCtlrLayerSoftSetting *>(&setting))
        return MakeNetObject<cIPCtlrLayerSoftControl>(name, managerName, *layer, index, ledRole, callback);
    return nullptr;
}

tNetObjectPtr<cSoftControl> cIPCtlrSoftControlFactory::FromSoftSetting(const cSoftSetting *setting, UWORD index,
                                                                       bool ledRole, cSoftLEDCallback *callback,
                                                                       const char *prefix,
                                                                       cSoftControlAssignmentHelpers *helpers,
                                                                       const char *managerName) const
{
    if (setting == nullptr)
    {
        ERR_TRACE("SoftSetting cannot be NULL");
        return nullptr;
    }
    // The buffer lives only until this call returns.
    char name[cSoftControl::NAME_SIZE];
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    return FromNamedIPCtlrSetting(*setting, name, index, ledRole, callback, helpers, managerName);
}

tNetObjectPtr<cSoftControl> cIPCtlrSoftControlFactory::FromNamedIPCtlrSetting(
    const cSoftSetting &setting, const char *name, UWORD index, bool ledRole, cSoftLEDCallback *callback,
    cSoftControlAssignmentHelpers *helpers, const char *managerName)
{
    // This comes before CanBuild, so a layer or LCD view key is made without that check and
    // without using the helpers.
    if (tNetObjectPtr<cSoftControl> own = FromIPCtlrSetting(setting, name, index, ledRole, callback, managerName))
        return own;
    if (!CanBuild(&setting, helpers))
        return nullptr;
    // The manager name is dropped here; only the two kinds above use it.
    return FromNamedSetting(setting, name, index, ledRole, callback, helpers);
}
