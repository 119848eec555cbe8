// The manager's running controls: the key and LED soft controls and the
// controllers' setting managers of the current layer, how they are marked
// dirty and rebuilt, the layer switch and the configuration changes.
#include "QVTCommon/IPCtlrManager.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrLayerData.h"
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/Protocol/IPCtlrCCSettingManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <cstdio>

namespace IPCtlrManagerControlsDetail
{
// Decides in TellScreenOfController whether a shift controller's push switch latches: true for the
// two functions that pick one item from a list, false for the others.
bool IsChoiceFunction(eIPCtlrContinuousControllerFunction function)
{
    return function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE || function == IPCTLR_CC_SCENE_SELECT;
}
} // namespace IPCtlrManagerControlsDetail

// Both pointers are borrowed, not owned, and nothing is rebuilt here. Controls that exist keep the
// parts they were built with until they are marked dirty. While the factory is null, a rebuild
// leaves the key or LED without a control.
void cIPCtlrManager::SetControlParts(cSoftControlAssignmentHelpers *helpers, const cIPCtlrSoftControlFactory *factory)
{
    mControlHelpers = helpers;
    mControlFactory = factory;
}

// Null has two meanings here: the key is out of range, or it is in range and has no control at the
// moment. Callers have to test the result either way. GetLEDControl and GetCCSettingManager work
// the same way.
cSoftControl *cIPCtlrManager::GetSwitchControl(UWORD key) const
{
    return key < mSwitchControls.size() ? mSwitchControls[key].get() : nullptr;
}

cSoftControl *cIPCtlrManager::GetLEDControl(UWORD led) const
{
    return led < mLEDControls.size() ? mLEDControls[led].get() : nullptr;
}

cIPCtlrSoftCCSettingManager *cIPCtlrManager::GetCCSettingManager(UWORD controller) const
{
    return controller < mCCSettingManagers.size() ? mCCSettingManagers[controller].get() : nullptr;
}

// An unknown controller reads as 0, which a caller can't tell from a real value of 0.
UWORD cIPCtlrManager::GetControllerValue(UWORD controller) const
{
    return controller < mControllerValues.size() ? mControllerValues[controller] : 0;
}

// The reference points into the current layer's data, so it speaks for that layer only; after a
// layer switch it has to be fetched again.
const cIPCtlrContinuousControllerSetting &cIPCtlrManager::ControllerSettingInUse(UWORD controller) const
{
    const cIPCtlrLayerData &layer = *mLayers[mCurrentLayer];
    // The range is tested before the number is narrowed to UBYTE. Without that order, controller
    // 256 would become 0 and get the setting of the first controller.
    if (controller < mCounts.mControllers && layer.IsContinuousControllerSettingValid(UBYTE(controller)))
        return layer.GetContinuousControllerSetting(UBYTE(controller));
    return layer.GetInvalidContinuousControllerSetting();
}

// On managers other than type 1, the controllers from mScreens upward are the shifted ones. With 4
// screens, 0 to 3 are plain and 4 onward are shifted; on type 1 none is.
bool cIPCtlrManager::IsShiftController(UWORD controller) const
{
    return GetManagerType() != IPCTLR_MANAGER_TYPE_1 && controller >= mCounts.mScreens;
}

// ---------------------------------------------------------------- building

void cIPCtlrManager::InitSoftControls()
{
    // Builds straight from the current layer, whether or not anything is marked dirty, and clears
    // each key's and LED's own mark on the way. mControlsDirty is left as it was.
    for (UWORD key = 0; key < mCounts.mKeys; ++key)
        UpdateSoftSwitchToSetting(key);
    for (UWORD led = 0; led < mCounts.mLEDs; ++led)
        UpdateSoftLEDToSetting(led);
}

// Replaces the key's control with one built from the current layer. A new control is built even
// when the setting is equal to the old one; SwitchLayer does the comparing that avoids needless
// rebuilds.
void cIPCtlrManager::UpdateSoftSwitchToSetting(UWORD key)
{
    const cIPCtlrLayerData &layer = *mLayers[mCurrentLayer];
    mKeyDirty[key] = 0;
    // The validity is kept as it was at build time, so that CheckControlsValidity can later see
    // that the layer's answer has changed.
    mKeyValid[key] = layer.IsSoftSwitchSettingValid(key);
    // An invalid key is not left empty: it gets a control built from the layer's invalid setting.
    const cSoftSetting &setting = mKeyValid[key] ? layer.GetSoftSwitchSetting(key) : layer.GetInvalidSoftSwitchSetting();
    // The screen lets go of the old control before it goes, and the old
    // control leaves the registry before its successor takes the name.
    cIPCtlrLCDScreenManager *screen = nullptr;
    bool upper = false;
    // The first two rows of keys belong to screens. With 4 screens, keys 0 to 3 are the upper
    // switches of screens 0 to 3, keys 4 to 7 the lower switches of the same screens, and keys
    // from 8 on have no screen to tell.
    if (key < mCounts.mScreens)
    {
        screen = mScreens[key].get();
        upper = true;
    }
    else if (key < 2 * mCounts.mScreens)
        screen = mScreens[key - mCounts.mScreens].get();
    if (screen != nullptr)
        upper ? screen->UpperSwitchSoftControlFunctionChanged(nullptr)
              : screen->LowerSwitchSoftControlFunctionChanged(nullptr);
    mSwitchControls[key].reset();
    // The screen has already been told null and the dirty mark is already cleared, so the key
    // stays empty until something marks it dirty again.
    if (mControlFactory == nullptr)
        return;
    mSwitchControls[key] = mControlFactory->FromSoftSetting(&setting, key, false, nullptr, mDisplayName.c_str(),
                                                            mControlHelpers, GetName());
    // The screen holds a plain pointer to the control, so it must be given the new one after each
    // rebuild.
    if (screen != nullptr)
        upper ? screen->UpperSwitchSoftControlFunctionChanged(mSwitchControls[key].get())
              : screen->LowerSwitchSoftControlFunctionChanged(mSwitchControls[key].get());
}

// The same rebuild as for a key, but no screen refers to an LED control, so there is nobody to
// detach first.
void cIPCtlrManager::UpdateSoftLEDToSetting(UWORD led)
{
    const cIPCtlrLayerData &layer = *mLayers[mCurrentLayer];
    mLEDDirty[led] = 0;
    mLEDValid[led] = layer.IsSoftLEDSettingValid(led);
    const cSoftSetting &setting = mLEDValid[led] ? layer.GetSoftLEDSetting(led) : layer.GetInvalidSoftLEDSetting();
    // Destroyed before the new control is made, as with the keys, so that both never exist at once
    // under one name.
    mLEDControls[led].reset();
    if (mControlFactory == nullptr)
        return;
    // Unlike a key's control, an LED's control is given this manager, through which it drives its
    // LED.
    mLEDControls[led] = mControlFactory->FromSoftSetting(&setting, led, true, this, mDisplayName.c_str(),
                                                         mControlHelpers, GetName());
}

// Makes one setting manager per controller. Later changes of setting don't come back here:
// UpdateContinuousControllerToSetting hands the existing object its new setting.
void cIPCtlrManager::InitSoftContinuousControllers()
{
    namespace CCP = IPCtlrCCSettingManagerProtocol;
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
    {
        mControllerValid[controller] = mLayers[mCurrentLayer]->IsContinuousControllerSettingValid(UBYTE(controller));
        char name[MAX_OBJECT_NAME_LENGTH + 1] = {};
        // Names count from 1 while indexes count from 0: controller 0 carries number 1. snprintf
        // cuts a long display name at the buffer's size.
        std::snprintf(name, sizeof name, CCP::OBJECT_NAME_FORMAT, mDisplayName.c_str(), int(controller) + 1);
        // Controllers beyond the number of screens wrap round: with 4 screens, controller 5 shares
        // screen 1 with controller 1. The test for zero screens keeps the remainder from dividing
        // by zero.
        cIPCtlrLCDScreenManager *screen =
            mCounts.mScreens != 0 ? mScreens[controller % mCounts.mScreens].get() : nullptr;
        // Assignment alone would build the new manager while the old one still held the same
        // object name, so the old one is released first.
        mCCSettingManagers[controller].reset();
        mCCSettingManagers[controller] = MakeNetObject<cIPCtlrSoftCCSettingManager>(
            name, ControllerSettingInUse(controller), GetName(), UWORD(mBlocks.mControllerEcho + controller),
            mDisplayName, this, GetManagerType(), GetSlotIndex(), UBYTE(controller), mControlHelpers, screen);
        if (screen != nullptr)
            screen->ContinuousControllerFunctionChanged(mCCSettingManagers[controller]->GetSetting(),
                                                        controller >= mCounts.mScreens);
    }
}

// Passes on the setting the manager holds now, so it must be called after the manager has taken
// its new setting or remade its links.
void cIPCtlrManager::TellScreenOfController(UWORD controller)
{
    if (mCounts.mScreens == 0 || !mCCSettingManagers[controller])
        return;
    const cIPCtlrContinuousControllerSetting &setting = mCCSettingManagers[controller]->GetSetting();
    if (IsShiftController(controller))
    {
        // With 4 screens, shift controller 6 belongs to screen 2 and push switch 2. That switch
        // latches while the function is a choice and stops latching when another function takes
        // its place.
        const UWORD screen = UWORD(controller - mCounts.mScreens);
        if (screen < mCounts.mPushSwitches)
            SetContinuousControllerLatching(screen, IPCtlrManagerControlsDetail::IsChoiceFunction(setting.GetFunction()));
        // Shift controllers don't wrap round. With 4 screens, controller 8 gives 4, which is past
        // the last screen, and no screen is told.
        if (screen < mScreens.size())
            mScreens[screen]->ContinuousControllerFunctionChanged(setting, true);
        return;
    }
    // Plain controllers, and every controller of a type 1 manager, find their screen by remainder.
    mScreens[controller % mCounts.mScreens]->ContinuousControllerFunctionChanged(setting, false);
}

// The setting manager is kept and given another setting, where a key's control is destroyed and
// rebuilt. The validity is recorded even if there is no manager to update.
void cIPCtlrManager::UpdateContinuousControllerToSetting(UWORD controller)
{
    mControllerValid[controller] = mLayers[mCurrentLayer]->IsContinuousControllerSettingValid(UBYTE(controller));
    if (!mCCSettingManagers[controller])
        return;
    // The screen is told second because TellScreenOfController reads the setting back from the
    // manager.
    mCCSettingManagers[controller]->NewSetting(ControllerSettingInUse(controller));
    TellScreenOfController(controller);
}

// The control lists keep their length and hold nulls afterwards, so lookups by index go on
// answering null. Only the list of screens becomes empty.
void cIPCtlrManager::DeleteControls()
{
    // Screens let go of the keys first; the LED controls turn their LEDs
    // off through this object and the setting managers reach the screens,
    // so all of them go while the screens are there.
    for (auto &screen : mScreens)
    {
        screen->UpperSwitchSoftControlFunctionChanged(nullptr);
        screen->LowerSwitchSoftControlFunctionChanged(nullptr);
    }
    for (auto &control : mSwitchControls)
        control.reset();
    for (auto &control : mLEDControls)
        control.reset();
    for (auto &manager : mCCSettingManagers)
        manager.reset();
    mScreens.clear();
}

// ---------------------------------------------------------------- dirt

void cIPCtlrManager::MarkKeyDirty(UWORD key)
{
    // Two marks work together: the key's own says what to rebuild, and mControlsDirty makes
    // ActionTick look at all. With the first alone, the rebuild would wait until something else
    // was marked.
    mKeyDirty[key] = 1;
    mControlsDirty = true;
}

void cIPCtlrManager::MarkLEDDirty(UWORD led)
{
    mLEDDirty[led] = 1;
    mControlsDirty = true;
}

// A controller's mark lives in its setting manager, not in a list here. Without a manager only the
// common flag is set, and the next pass finds nothing to do for that controller.
void cIPCtlrManager::MarkControllerDirty(UWORD controller)
{
    if (mCCSettingManagers[controller])
        mCCSettingManagers[controller]->SetDirty(true);
    mControlsDirty = true;
}

void cIPCtlrManager::SetAllControlsDirty()
{
    for (UWORD key = 0; key < mCounts.mKeys; ++key)
        MarkKeyDirty(key);
    for (UWORD led = 0; led < mCounts.mLEDs; ++led)
        MarkLEDDirty(led);
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
        MarkControllerDirty(controller);
    mControlsDirty = true;
}

// Rebuilds from mCurrentLayer, so a pending layer switch has to be complete before this runs;
// ActionTick sees to that order.
void cIPCtlrManager::UpdateDirtyControls()
{
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
        if (mCCSettingManagers[controller] && mCCSettingManagers[controller]->IsDirty())
            UpdateContinuousControllerToSetting(controller);
    for (UWORD key = 0; key < mCounts.mKeys; ++key)
        if (mKeyDirty[key])
            UpdateSoftSwitchToSetting(key);
    for (UWORD led = 0; led < mCounts.mLEDs; ++led)
        if (mLEDDirty[led])
            UpdateSoftLEDToSetting(led);
    mControlsDirty = false;
}

// Finds controls whose setting has become valid or invalid since they were built. For example, a
// key built as valid whose setting the layer now calls invalid is marked, and the next rebuild
// gives it the invalid setting. Items already dirty are passed over, since their rebuild reads the
// validity afresh.
void cIPCtlrManager::CheckControlsValidity()
{
    const cIPCtlrLayerData &layer = *mLayers[mCurrentLayer];
    for (UWORD key = 0; key < mCounts.mKeys; ++key)
        if (!mKeyDirty[key] && bool(mKeyValid[key]) != layer.IsSoftSwitchSettingValid(key))
            MarkKeyDirty(key);
    for (UWORD led = 0; led < mCounts.mLEDs; ++led)
        if (!mLEDDirty[led] && bool(mLEDValid[led]) != layer.IsSoftLEDSettingValid(led))
            MarkLEDDirty(led);
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
        if (mCCSettingManagers[controller] && !mCCSettingManagers[controller]->IsDirty() &&
            bool(mControllerValid[controller]) != layer.IsContinuousControllerSettingValid(UBYTE(controller)))
            MarkControllerDirty(controller);
}

// ---------------------------------------------------------------- layers

void cIPCtlrManager::LayerChanged(UBYTE requested)
{
    // A valid request is only noted; ActionTick makes the switch. Of several requests between two
    // ticks the last one counts, and asking for the current layer again cancels a switch still
    // waiting.
    if (requested < GetNumberOfLayers())
    {
        mPendingLayer = requested;
        return;
    }
    // The refused request leaves mPendingLayer alone, and the layer in force is reported instead.
    InformCurrentLayer();
}

// Returns true once the pending layer is in force. Controls with links made hold the switch back,
// so it can take several ticks: each call goes over the controls again, and those that no longer
// have links are marked dirty and skipped from then on.
bool cIPCtlrManager::SwitchLayer()
{
    const cIPCtlrLayerData &current = *mLayers[mCurrentLayer];
    const cIPCtlrLayerData &pending = *mLayers[mPendingLayer];
    bool heldBack = false;
    for (UWORD key = 0; key < mCounts.mKeys; ++key)
    {
        // A key with equal settings in both layers keeps its control through the switch,
        // undisturbed.
        if (mKeyDirty[key] || current.GetSoftSwitchSetting(key) == pending.GetSoftSwitchSetting(key))
            continue;
        cSoftControl *control = mSwitchControls[key].get();
        if (control != nullptr && control->GetLinksMade())
        {
            // The control is kept for now, because its links have to be gone before it can be
            // replaced. GetLinksMade is asked again on the next attempt.
            control->CreateAssignments(true);
            heldBack = true;
        }
        else
            MarkKeyDirty(key);
    }
    for (UWORD led = 0; led < mCounts.mLEDs; ++led)
    {
        if (mLEDDirty[led] || current.GetSoftLEDSetting(led) == pending.GetSoftLEDSetting(led))
            continue;
        cSoftControl *control = mLEDControls[led].get();
        if (control != nullptr && control->GetLinksMade())
        {
            control->CreateAssignments(true);
            heldBack = true;
        }
        else
            MarkLEDDirty(led);
    }
    // Controllers never hold the switch back: their managers take the new setting in place, so a
    // differing one is just marked.
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
    {
        cIPCtlrSoftCCSettingManager *manager = mCCSettingManagers[controller].get();
        if (manager != nullptr && !manager->IsDirty() &&
            current.GetContinuousControllerSetting(UBYTE(controller)) !=
                pending.GetContinuousControllerSetting(UBYTE(controller)))
            MarkControllerDirty(controller);
    }
    // Marks made so far stay set. ActionTick stops on false, so nothing is rebuilt from the old
    // layer in the meantime.
    if (heldBack)
        return false;
    mCurrentLayer = mPendingLayer;
    return true;
}

// The order matters: the base's work, then the layer switch, then the rebuild. While the base
// returns true or the system builder is busy, both the switch and the dirty marks simply wait for
// a later tick.
void cIPCtlrManager::ActionTick()
{
    if (ActionTickBase())
        return;
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
        return;
    if (mPendingLayer != mCurrentLayer && !SwitchLayer())
        return;
    if (mControlsDirty)
        UpdateDirtyControls();
}

// ---------------------------------------------------------------- configuration

void cIPCtlrManager::MixerConfigurationChanging()
{
    // Dependent setting managers drop their links at once, while the old configuration still
    // holds. Keys and LEDs are only marked; their rebuild comes on a later tick, after the holder
    // has brought the helper up to date.
    for (auto &manager : mCCSettingManagers)
        if (manager && manager->MixerConfigurationDependent())
            manager->ConfigureFromSetting(cIPCtlrSoftCCSettingManager::REMOVE_FOR_CONFIGURATION);
    for (UWORD key = 0; key < mCounts.mKeys; ++key)
        if (mSwitchControls[key] && mSwitchControls[key]->MixerConfigurationDependent())
            MarkKeyDirty(key);
    for (UWORD led = 0; led < mCounts.mLEDs; ++led)
        if (mLEDControls[led] && mLEDControls[led]->MixerConfigurationDependent())
            MarkLEDDirty(led);
}

void cIPCtlrManager::MixerConfigurationChanged()
{
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
    {
        cIPCtlrSoftCCSettingManager *manager = mCCSettingManagers[controller].get();
        if (manager == nullptr || !manager->MixerConfigurationDependent())
            continue;
        // The counterpart of REMOVE_FOR_CONFIGURATION. The links are made against the new
        // configuration, so the helper must have been updated between the two calls.
        manager->ConfigureFromSetting(cIPCtlrSoftCCSettingManager::MAKE_LINKS);
        TellScreenOfController(controller);
    }
    // If the new configuration no longer has the default mix channel, the choice falls back to
    // type 0, number 0, and the change is announced.
    if (mHelpers != nullptr &&
        !mHelpers->GetMixerConfiguration().DoesMixChannelExist(eChannelStripType(GetDefaultMixChannelType()),
                                                               GetDefaultMixChannelNumber()))
        SetAndInformDefaultMixChannel(0, 0);
    // A setting that didn't depend on the configuration when built may still have changed validity
    // with it; this marks those too.
    CheckControlsValidity();
}

void cIPCtlrManager::InputConfigurationChanging()
{
    for (auto &manager : mCCSettingManagers)
        if (manager && manager->InputConfigurationDependent())
            manager->ConfigureFromSetting(cIPCtlrSoftCCSettingManager::REMOVE_FOR_CONFIGURATION);
    // Sorts the controls in two: those that don't depend on the input configuration are told of
    // the change and live on, while the dependent ones are marked for rebuilding. Empty entries
    // are skipped.
    const auto tell = [this](std::vector<tNetObjectPtr<cSoftControl>> &controls, bool led) {
        for (UWORD i = 0; i < controls.size(); ++i)
        {
            if (!controls[i])
                continue;
            if (!controls[i]->InputConfigurationDependent())
                controls[i]->InputConfigurationChanged();
            else if (led)
                MarkLEDDirty(i);
            else
                MarkKeyDirty(i);
        }
    };
    tell(mSwitchControls, false);
    tell(mLEDControls, true);
}

// Makes the links again as after a mixer change, but leaves the default mix channel alone, as
// input settings have no say in which mix channels exist.
void cIPCtlrManager::InputConfigurationChanged()
{
    for (UWORD controller = 0; controller < mCounts.mControllers; ++controller)
    {
        cIPCtlrSoftCCSettingManager *manager = mCCSettingManagers[controller].get();
        if (manager == nullptr || !manager->InputConfigurationDependent())
            continue;
        manager->ConfigureFromSetting(cIPCtlrSoftCCSettingManager::MAKE_LINKS);
        TellScreenOfController(controller);
    }
    CheckControlsValidity();
}
