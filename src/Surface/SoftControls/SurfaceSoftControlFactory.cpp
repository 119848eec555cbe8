/*
 * Picks the control class for a soft setting by trying dynamic casts in a fixed order, and returns
 * the first match. FromSoftSetting handles PAFL number and bookmark settings itself, asks
 * SurfaceOwnControl next, then tries USB transport, and leaves the rest to the base factory's
 * FromNamedSetting. SurfaceOwnControl is static and takes a finished name, so it can also be
 * called without a factory object. A null from it means "not one of these" and is not an error.
 */
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Surface/SoftControls/BookmarkSoftControl.h"
#include "QVTCommon/SoftControls/SceneRecallSoftControl.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "Surface/SoftControls/MixSoftControl.h"
#include "Surface/SoftControls/PAFLComboSoftControl.h"
#include "Surface/SoftControls/SceneControlSoftControl.h"
#include "Surface/SoftControls/SelSoftControl.h"
#include "Surface/SoftControls/SpillsSoftControl.h"
#include "Surface/SoftControls/SurfaceSoftControlRole.h"
#include "Surface/SoftControls/USBMediaTransportSoftControl.h"
#include "Surface/SoftControls/SurfacePAFLNumberSoftControl.h"
#include "Surface/SoftControls/MCASoftControls.h"
#include "Surface/SoftControls/MeterPeakHoldResetSoftControl.h"

tNetObjectPtr<cSoftControl> cSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting *setting, UWORD index,
                                                                        bool ledRole, cSoftLEDCallback *callback,
                                                                        const char *prefix,
                                                                        cSoftControlAssignmentHelpers *helpers) const
{
    // This check has to come first: the setting is dereferenced for its function when the name is
    // made.
    if (!CanBuild(setting, helpers))
        return nullptr;
    char name[cSoftControl::NAME_SIZE];
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    if (const auto *pafl = dynamic_cast<const cSurfacePAFLNumberSoftSetting *>(setting))
        return MakeNetObject<cSurfacePAFLNumberSoftControl>(name, *pafl, index, ledRole, callback);
    if (const auto *bookmark = dynamic_cast<const cBookmarkSoftSetting *>(setting))
        return MakeNetObject<cBookmarkSoftControl>(name, *bookmark, index, ledRole, callback);
    // Null lets the search go on below. This happens for a setting of another type, and also for a
    // sel or mix key without helpers.
    if (tNetObjectPtr<cSoftControl> own = SurfaceOwnControl(*setting, name, index, ledRole, callback, helpers))
        return own;
    // USB transport is tested here and not in SurfaceOwnControl, so a direct caller of that method
    // gets null for such a setting.
    if (const auto *usb = dynamic_cast<const cUSBMediaTransportSoftSetting *>(setting))
        return MakeNetObject<cUSBMediaTransportSoftControl>(name, *usb, index, ledRole, callback);
    return FromNamedSetting(*setting, name, index, ledRole, callback, helpers);
}

tNetObjectPtr<cSoftControl> cSurfaceSoftControlFactory::SurfaceOwnControl(const cSoftSetting &setting,
                                                                          const char *name, UWORD index,
                                                                          bool ledRole, cSoftLEDCallback *callback,
                                                                          cSoftControlAssignmentHelpers *helpers)
{
    // A plain channel setting is settled entirely inside this block, which spares it the casts
    // below. A new control for such a setting must therefore be added here as well as further
    // down.
    if (const cChannelBasedSoftSetting *plain = AsPlainChannelSetting(setting))
    {
        // Of all below, only the channel keys can take it.
        const eSoftFunction function = plain->GetFunction();
        // Tested before the helpers, because this control is built without them. A sel setting
        // with null helpers, in contrast, stops at the next check and returns null.
        if (function == SOFT_FUNCTION_MCA_CHANNEL_ON)
            return MakeNetObject<cMCAChannelOnSoftControl>(name, *plain, index, ledRole, callback);
        if (helpers == nullptr)
            return nullptr;
        if (function == SOFT_FUNCTION_SEL)
            return MakeNetObject<cSelSoftControl>(name, *plain, index, ledRole, callback, helpers);
        if (function == SOFT_FUNCTION_MIX)
            return MakeNetObject<cMixSoftControl>(name, *plain, index, ledRole, callback, helpers);
        return nullptr;
    }
    // Scene go and control and spills need no helpers.
    if (const auto *go = dynamic_cast<const cSceneGoSoftSetting *>(&setting))
        return MakeNetObject<cSceneControlSoftControl>(name, *go, index, ledRole, callback);
    if (const auto *sceneControl = dynamic_cast<const cSceneControlSoftSetting *>(&setting))
        return MakeNetObject<cSceneControlSoftControl>(name, *sceneControl, index, ledRole, callback);
    if (const auto *spills = dynamic_cast<const cSpillsSoftSetting *>(&setting))
        return MakeNetObject<cSpillsSoftControl>(name, *spills, index, ledRole, callback);
    // The MCA and peak-hold keys act on the surface's own objects.
    const auto *strip = dynamic_cast<const cChannelBasedSoftSetting *>(&setting);
    // Channel based settings that AsPlainChannelSetting did not accept arrive here, so the three
    // channel functions are tested again. strip is null for other setting types, hence the null
    // test before each use; the same pointer serves the sel and mix tests at the end.
    if (strip != nullptr && strip->GetFunction() == SOFT_FUNCTION_MCA_CHANNEL_ON)
        return MakeNetObject<cMCAChannelOnSoftControl>(name, *strip, index, ledRole, callback);
    if (const auto *allow = dynamic_cast<const cMCAGlobalAllowSoftSetting *>(&setting))
        return MakeNetObject<cMCAGlobalAllowSoftControl>(name, *allow, index, ledRole, callback);
    if (const auto *force = dynamic_cast<const cMCAForceOnMixSoftSetting *>(&setting))
        return MakeNetObject<cMCAForceOnMixSoftControl>(name, *force, index, ledRole, callback);
    if (const auto *peaks = dynamic_cast<const cMeterPeakHoldResetSoftSetting *>(&setting))
        return MakeNetObject<cMeterPeakHoldResetSoftControl>(name, *peaks, index, ledRole, callback);
    // Without helpers the keys below are left to the caller's base factory,
    // which refuses them, traced.
    if (helpers == nullptr)
        return nullptr;
    // The role is read once, while the control is being built, and handed over as a value. The
    // role source must be installed before this point, or the control starts with role 0.
    if (const auto *scene = dynamic_cast<const cSceneRecallSoftSetting *>(&setting))
        return MakeNetObject<cSceneRecallSoftControl>(name, *scene, index, ledRole, callback, helpers,
                                                      SurfaceSoftControlRole::Current());
    if (const auto *combo = dynamic_cast<const cPAFLComboSoftSetting *>(&setting))
        return MakeNetObject<cPAFLComboSoftControl>(name, *combo, index, ledRole, callback, helpers,
                                                    SurfaceSoftControlRole::Current());
    if (strip != nullptr && strip->GetFunction() == SOFT_FUNCTION_SEL)
        return MakeNetObject<cSelSoftControl>(name, *strip, index, ledRole, callback, helpers);
    if (strip != nullptr && strip->GetFunction() == SOFT_FUNCTION_MIX)
        return MakeNetObject<cMixSoftControl>(name, *strip, index, ledRole, callback, helpers);
    // Not a surface key of this list; the caller decides what to try next.
    return nullptr;
}
