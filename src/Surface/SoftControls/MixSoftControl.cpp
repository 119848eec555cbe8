/*
 * Keeps a copy of the surface's selected mix and decides from it what a press asks for and whether
 * the key is lit. The copy changes on the key's own press and on messages from the bank switcher.
 * DCA keys with a strip have two more links, for the strip's mix LED and for spill mode; while
 * spill mode is on, a press skips the select-or-return choice and sends the key's own DCA.
 */
#include "Surface/SoftControls/MixSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include <cstdio>

cMixSoftControl::cMixSoftControl(const char *name, const cChannelBasedSoftSetting &setting, UWORD index, bool ledRole,
                                 cSoftLEDCallback *callback, const cSoftControlAssignmentHelpers *helpers)
    : cSoftControl(name, 3, setting, index, ledRole, callback), mHelpers(helpers), mKey(setting.GetChannelStripKey())
{
    if (setting.GetFunction() != SOFT_FUNCTION_MIX)
        ERR_TRACE("mFunction = %d", int(setting.GetFunction()));
    // The key is adjusted before any link is made, because the links and the later comparisons are
    // built from mKey.
    if (mHelpers != nullptr)
        mKey = mHelpers->AdjustChannelStripKey(mKey);
    RequestOptionalParameterLink(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_MIX,
                                 GetName(), PARAMETER_BASE, 1, true);
    CreateSpillAssignments();
    mLinksMade = true;
}

bool cMixSoftControl::IsSpillDCA() const
{
    return mKey.mChannelStripType == DCA_CHANNEL && mKey.mChannelStripNumber < NUMBER_OF_DCA_STRIPS;
}

void cMixSoftControl::CreateSpillAssignments()
{
    // Keys of other strip types need only the selected mix link; without the two extra links their
    // spill flag stays false unless SetSpillActive is called directly.
    if (mKey.mChannelStripType != DCA_CHANNEL)
        return;
    if (!IsSpillDCA())
    {
        ERR_TRACE("Mix key of DCA %d has no strip and does not spill", int(mKey.mChannelStripNumber));
        return;
    }
    char strip[64];
    // Strip names count from 1 while keys count from 0: DCA 0 yields the name with 1 and DCA 23
    // the name with 24.
    std::snprintf(strip, sizeof strip, SurfaceObjectNames::DCA_STRIP_FORMAT, mKey.mChannelStripNumber + 1);
    RequestOptionalParameterLink(strip, cChannelStripControl::P_MIX_LED, GetName(), PARAMETER_BASE + 1, 0, false);
    RequestOptionalParameterLink(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SPILL_ACTIVE,
                                 GetName(), PARAMETER_BASE + 2, 1, false);
}

bool cMixSoftControl::Selected() const
{
    return mHelpers != nullptr && mHelpers->MixSelectActiveForChannel(mKey, mSelectedMix);
}

// Needs mHelpers to be set. The press handler tests it first, and SetSpillActive gets here only
// when Selected() is true, which a null helper rules out.
void cMixSoftControl::SendMixMessage(const sChannelStripKey &key)
{
    mInformMessage.SetLength(3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(mHelpers->GetMixChannelNumber(key)), 2);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cMixSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mHelpers == nullptr)
        return;
    if (InSpillMode())
    {
        SendMixMessage(mKey);
        return;
    }
    // A second press on a selected key goes back to the default mix; a press on an unselected key
    // takes its own mix.
    const sChannelStripKey key = Selected() ? mHelpers->GetDefaultMixChannel() : mKey;
    // The no-strip key is let through without the existence test, so a default of "no mix" can
    // still be sent. A real strip missing from the configuration sends nothing and leaves the
    // selection alone.
    if (key.mChannelStripType != NO_CHANNEL_STRIP && !mHelpers->ChannelExists(key))
        return;
    // Stored before Selected() is asked below, so the LED shows the new choice without waiting for
    // the bank switcher.
    mSelectedMix = key;
    SendMixMessage(key);
    SetLEDState(Selected());
}

void cMixSoftControl::SetSpillActive(bool active)
{
    // Repeated reports of the same mode stop here; otherwise each repeat of "active" would ask for
    // the spill again.
    if (active == mSpillActive)
        return;
    mSpillActive = active;
    // When spill mode starts while this DCA's mix is already selected, the spill is requested at
    // once, without a new press.
    if (IsSpillDCA() && active && Selected())
        SendMixMessage(mKey);
}

void cMixSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PARAMETER_BASE:
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        // Type and number are enough here: the mix channel number that SendMixMessage adds as a
        // third byte is not read back.
        mSelectedMix = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
        SetLEDState(Selected());
        return;
    case PARAMETER_BASE + 1:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        SetLEDState(message.GetDataBufferUBYTE(0) != 0);
        return;
    case PARAMETER_BASE + 2:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        SetSpillActive(message.GetDataBufferUBYTE(0) != 0);
        return;
    default: cSoftControl::EntrypointMessage(message); return;
    }
}
