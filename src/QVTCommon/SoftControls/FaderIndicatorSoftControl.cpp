/*
 * Turns a strip's gain into an on/off LED, or into a short pulse for the fader start function.
 * Gain messages end in NewGainReceived, which acts only when the gain crosses between off and
 * above off. A crossing on a fader start key loads mPulseCount and wakes the ticks; ActionTick
 * counts it down, darkens the LED and puts the ticks to rest again.
 */
#include "QVTCommon/SoftControls/FaderIndicatorSoftControl.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

cFaderIndicatorSoftControl::cFaderIndicatorSoftControl(const char *name, const cChannelBasedSoftSetting &setting,
                                                       UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                       const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 1, setting.GetFunction() == SOFT_FUNCTION_FADER_START, setting, index, ledRole, callback),
      mHelpers(helpers), mKey(setting.GetChannelStripKey())
{
    const int function = setting.GetFunction();
    if (function != SOFT_FUNCTION_FADER_ON_OFF && function != SOFT_FUNCTION_FADER_START)
        ERR_TRACE("mFunction = %d", function);
    // Ticks matter only while a pulse runs.
    RestFromTicks();
    cFaderIndicatorSoftControl::CreateAssignments(false);
}

void cFaderIndicatorSoftControl::CreateAssignments(bool remove)
{
    // The key is read afresh from the setting at each call, so an adjustment is never applied on
    // top of an earlier one.
    mKey = static_cast<const cChannelBasedSoftSetting &>(GetSetting()).GetChannelStripKey();
    if (mHelpers != nullptr)
    {
        mKey = mHelpers->AdjustChannelStripKey(mKey);
        if (mHelpers->ChannelExists(mKey))
        {
            const std::string object = mHelpers->GetFaderIndicatorNetObjectName(mKey);
            const UWORD parameter = mHelpers->GetGainParameter(mKey);
            if (!object.empty() && parameter != 0)
                RequestOptionalParameterLink(object, parameter, GetName(), PARAMETER_BASE, 1, false, remove);
        }
    }
    mLinksMade = !remove;
}

void cFaderIndicatorSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    NewGainReceived(UWORDToGain(message.GetDataBufferUWORD(0)));
}

void cFaderIndicatorSoftControl::NewGainReceived(GAIN gain)
{
    // Only the exact OFF value counts as off. Gains of -32767, -2000, -1500 and -32767 in turn do
    // nothing (mAtOff starts true), light the LED, do nothing, and darken it.
    const bool off = gain == OFF;
    if (off == mAtOff)
        return;
    mAtOff = off;
    SetLEDState(!off);
    if (GetSetting().GetFunction() == SOFT_FUNCTION_FADER_START)
    {
        // A return to off loads the count as well; the LED is already dark by then, and the end of
        // the count merely darkens it again.
        mPulseCount = PULSE_TICKS;
        WakeTicks();
    }
}

void cFaderIndicatorSoftControl::ActionTick()
{
    if (mPulseCount == 0)
    {
        RestFromTicks();
        return;
    }
    // With a count of 5 the fifth tick darkens the LED, and the tick after it finds 0 and rests.
    if (--mPulseCount == 0)
        SetLEDState(false);
}
