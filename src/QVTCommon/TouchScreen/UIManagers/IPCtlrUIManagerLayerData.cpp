/*
 * Holds one layer's settings as privately owned copies, filled with placeholders at construction
 * so that a lookup never meets an empty entry. Storing and reading share the same checks, kind
 * first and then index: a wrong kind is passed over silently, an index past the count is traced.
 * The getters answer a refused request with a spare setting kept for that purpose, so callers need
 * no null check.
 */
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManagerLayerData.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

cIPCtlrUILayerData::cIPCtlrUILayerData(UWORD keys, UWORD leds, UWORD controllers, eIPControllerManagerType kind)
    : mNumberOfKeys(keys), mNumberOfLEDs(leds), mNumberOfControllers(controllers), mKind(kind),
      mInvalidSoftSetting(new cUnusedSoftSetting(RGB_LED_OFF)),
      mInvalidControllerSetting(new cIPCtlrContinuousControllerSetting)
{
    for (UWORD i = 0; i < keys; ++i)
        mKeys.emplace_back(new cUnusedSoftSetting(RGB_LED_OFF));
    for (UWORD i = 0; i < leds; ++i)
        mLEDs.emplace_back(new cUnusedSoftSetting(RGB_LED_OFF));
    for (UWORD i = 0; i < controllers; ++i)
        mControllers.emplace_back(new cIPCtlrContinuousControllerSetting);
}

// Defaulted here, where the setting types are complete, because the unique_ptr members need that
// to delete what they hold.
cIPCtlrUILayerData::~cIPCtlrUILayerData() = default;

void cIPCtlrUILayerData::NewSwitchSetting(const cSoftSetting &setting, UWORD index, eIPControllerManagerType kind)
{
    if (kind != mKind)
        return;
    // Eight keys have indices 0 to 7, so 8 is the first one refused.
    if (index >= mNumberOfKeys)
    {
        ERR_TRACE("Index: %d is greater than the number of switches: %d", int(index), int(mNumberOfKeys));
        return;
    }
    // CreateNewCopy runs before reset frees the old entry, so the setting passed in may be the
    // very one stored at this index.
    mKeys[index].reset(setting.CreateNewCopy());
}

void cIPCtlrUILayerData::NewLEDSetting(const cSoftSetting &setting, UWORD index, eIPControllerManagerType kind)
{
    if (kind != mKind)
        return;
    if (index >= mNumberOfLEDs)
    {
        ERR_TRACE("Index: %d is greater than the number of LEDs: %d", int(index), int(mNumberOfLEDs));
        return;
    }
    mLEDs[index].reset(setting.CreateNewCopy());
}

void cIPCtlrUILayerData::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting &setting,
                                                        UWORD index, eIPControllerManagerType kind)
{
    if (kind != mKind)
        return;
    if (index >= mNumberOfControllers)
    {
        ERR_TRACE("Index: %d is greater than the number of continuous controllers: %d", int(index),
                  int(mNumberOfControllers));
        return;
    }
    mControllers[index].reset(setting.CreateNewCopy());
}

const cSoftSetting &cIPCtlrUILayerData::GetSoftSwitchSetting(UWORD index, eIPControllerManagerType kind) const
{
    // Keys of this kind are refused even when the layer was built for it; NewSwitchSetting still
    // stores them.
    if (kind == IPCTLR_MANAGER_TYPE_2 || kind != mKind)
        return *mInvalidSoftSetting;
    if (index >= mNumberOfKeys)
    {
        ERR_TRACE("Index: %d is greater than the number of switches: %d", int(index), int(mNumberOfKeys));
        return *mInvalidSoftSetting;
    }
    // The reference is good until the entry is replaced or the layer destroyed, so a caller that
    // needs the setting for longer takes a copy.
    return *mKeys[index];
}

const cSoftSetting &cIPCtlrUILayerData::GetSoftLEDSetting(UWORD index, eIPControllerManagerType kind) const
{
    if (kind != mKind)
        return *mInvalidSoftSetting;
    if (index >= mNumberOfLEDs)
    {
        ERR_TRACE("Index: %d is greater than the number of LEDs: %d", int(index), int(mNumberOfLEDs));
        return *mInvalidSoftSetting;
    }
    return *mLEDs[index];
}

const cIPCtlrContinuousControllerSetting &cIPCtlrUILayerData::GetContinuousCtlrSetting(
    UWORD index, eIPControllerManagerType kind) const
{
    if (kind == IPCTLR_MANAGER_TYPE_GPIO || kind != mKind)
        return *mInvalidControllerSetting;
    if (index >= mNumberOfControllers)
    {
        ERR_TRACE("Index: %d is greater than the number of continuous controllers: %d", int(index),
                  int(mNumberOfControllers));
        return *mInvalidControllerSetting;
    }
    return *mControllers[index];
}
