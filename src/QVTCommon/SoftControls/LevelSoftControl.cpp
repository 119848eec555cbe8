/*
 * Steps a strip's fader or send gain up or down while a key is held. The control keeps its own
 * copy in mCurrentGain, which the linked gain parameter overwrites whenever it reports. A press
 * makes one step at once and wakes the ticks; ActionTick makes the further steps until the release
 * and then rests. Each step clamps the copy to the setting's limits and publishes it.
 */
#include "QVTCommon/SoftControls/LevelSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"

#include <algorithm>

cLevelSoftControl::cLevelSoftControl(const char *name, const cLevelSoftSetting &setting, UWORD index, bool ledRole,
                                     cSoftLEDCallback *callback, const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, true, setting, index, ledRole, callback), mHelpers(helpers)
{
    // Init sets the adjusted key that the lookups below use, and itself needs mHelpers, which the
    // initialiser list has already set.
    Init(setting);
    RestFromTicks();
    if (ledRole || mHelpers == nullptr)
        return;
    const std::string object = mHelpers->GetGainNetObjectName(mKey);
    const UWORD parameter = mHelpers->GetGainParameter(mKey);
    if (object.empty() || parameter == 0)
        return;
    RequestOptionalParameterLink(object, parameter, GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

cLevelSoftControl::cLevelSoftControl(const char *name, const cSendLevelSoftSetting &setting, UWORD index,
                                     bool ledRole, cSoftLEDCallback *callback,
                                     const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, true, setting, index, ledRole, callback), mHelpers(helpers)
{
    Init(setting);
    RestFromTicks();
    if (ledRole || mHelpers == nullptr)
        return;
    // The name is empty for a send the configuration does not have.
    const std::string object = mHelpers->GetSendGainNetObjectName(mKey, mDestination);
    // Object and parameter depend on the source strip and the destination together, both filled in
    // by Init.
    const UWORD parameter = mHelpers->GetSendGainParameter(mKey, mDestination);
    if (object.empty() || parameter == 0)
        return;
    RequestOptionalParameterLink(object, parameter, GetName(), PARAMETER_BASE, 1, true);
    mLinksMade = true;
}

void cLevelSoftControl::Init(const cLevelSoftSetting &setting)
{
    const int function = setting.GetFunction();
    mUp = function == SOFT_FUNCTION_LEVEL_UP || function == SOFT_FUNCTION_SEND_LEVEL_UP;
    mMinimumGain = setting.GetMinimumGain();
    mMaximumGain = setting.GetMaximumGain();
    mRepeatCounter = REPEAT_TICKS;
    mKey = setting.GetChannelStripKey();
    if (mHelpers != nullptr)
        mKey = mHelpers->AdjustChannelStripKey(mKey);
    mDestination = UNUSED_CHANNEL_KEY;
    // The cast tells a send setting from a plain level setting, for which the destination stays
    // unused.
    if (const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&setting))
        mDestination = send->GetDestination();
}

bool cLevelSoftControl::MixerConfigurationDependent() const
{
    const int function = GetSetting().GetFunction();
    // A send key depends on the mixer configuration even when its source is an input.
    return function == SOFT_FUNCTION_SEND_LEVEL_UP || function == SOFT_FUNCTION_SEND_LEVEL_DOWN ||
           mKey.mChannelStripType != INPUT_CHANNEL;
}

// In int: a maximum near 0xFFFF must not wrap the sum to a small value.
void cLevelSoftControl::IncreaseGain()
{
    int value = mCurrentGain;
    // A gain already at or above the maximum is not pulled down here. If STEP were 100 and the
    // maximum 40000, a gain of 39950 would give 40050 and be cut to 40000.
    if (value < mMaximumGain)
    {
        const int sum = value + STEP;
        value = sum > mMaximumGain ? int(mMaximumGain) : std::max(sum, int(mMinimumGain));
    }
    // Lifts the gain out of the lowest range in one press, so a fader at 0 goes straight to
    // LOWEST_UP if the step leaves it below that.
    if (value <= LOWEST_UP)
        value = LOWEST_UP;
    mCurrentGain = UWORD(std::min(value, 0xFFFF));
}

void cLevelSoftControl::DecreaseGain()
{
    int value = mCurrentGain;
    // A gain already below the minimum takes no step. If STEP were 100 and the limits 5000 and
    // 40000, a gain of 5040 would stop at 5000, and one of 60000 would drop to 40000 at once.
    if (value >= mMinimumGain)
    {
        if (value <= STEP)
            value = 0;
        else
            value = std::min(std::max(value - STEP, int(mMinimumGain)), int(mMaximumGain));
    }
    // Runs for gains below the minimum too, so whatever is at or under HIGHEST_OFF becomes fully
    // off.
    if (value <= HIGHEST_OFF)
        value = 0;
    mCurrentGain = UWORD(value);
}

void cLevelSoftControl::SendGainLevelMessage(UWORD value)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cLevelSoftControl::Step()
{
    if (mUp)
        IncreaseGain();
    else
        DecreaseGain();
    // Sent even when a limit left the gain unchanged. The copy is already updated, so the next
    // repeat builds on it without waiting for an answer.
    SendGainLevelMessage(mCurrentGain);
}

void cLevelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // Reloaded at each press because a long hold leaves the counter at 1, which would make the
    // next press repeat on its first tick.
    mRepeatCounter = REPEAT_TICKS;
    WakeTicks();
    Step();
}

void cLevelSoftControl::ActionTick()
{
    // Nothing to do until the next press wakes the control.
    if (!mSwitchState)
    {
        RestFromTicks();
        return;
    }
    if (--mRepeatCounter != 0)
        return;
    // The first repeat comes REPEAT_TICKS ticks after the press. From then on the counter is 1
    // before each tick, so every tick makes a step until the release.
    mRepeatCounter = 1;
    Step();
}

void cLevelSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    // Takes over moves made elsewhere, also during a hold, so the next step starts from the
    // reported gain.
    mCurrentGain = message.GetDataBufferUWORD(0);
}
