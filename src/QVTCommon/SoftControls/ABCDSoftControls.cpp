/*
 * Works the keys that choose the active input source (A-D) of all inputs, one channel, a range or
 * a DCA, and their LEDs. A press publishes a few bytes on the control's first parameter, and a
 * link made in the constructor carries them to the rack's channel mapper or, for a DCA, its input
 * mixer. What the rack sends back arrives in EntrypointMessage, which compares it with the key's
 * own values. The channel key then shows a lasting state, while the other three flash through
 * their common base class, which counts ticks to put the LED out again.
 */
#include "QVTCommon/SoftControls/ABCDSoftControls.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include <cstring>

namespace
{
namespace ABCDMapper = ChannelMapperProtocol;

// The prefix is put directly before the object name, so any separator must already be part of one
// of the two.
std::string ABCDMapperName(const cSoftControlAssignmentHelpersBase &helpers)
{
    return helpers.GetPrefix() + ABCDMapper::OBJECT_NAME;
}

// The switch control sends to the rack's request parameter, the LED control
// hears it carried out on `heardOn`.
void LinkABCDRequest(const cSoftControl &control, const cSoftControlAssignmentHelpersBase *helpers,
                 const std::string &object, UWORD request, UWORD heardOn)
{
    // The helpers serve only for this test. The caller has already formed the object name from
    // them and so must have checked for null before that.
    if (helpers == nullptr)
        return;
    // Each role gets one direction only: for an LED control the rack's parameter is the source and
    // the control the destination, for a switch control the other way round. A switch control
    // linked here is thus not told when its request is carried out.
    if (control.IsLEDRole())
        RequestOptionalParameterLink(object, request, control.GetName(), heardOn, 0, false);
    else
        RequestOptionalParameterLink(control.GetName(), PARAMETER_BASE, object, request, 0, false);
}
} // namespace

cABCDFlashingSoftControl::cABCDFlashingSoftControl(const char *name, UWORD numberOfParameters,
                                                   const cSoftSetting &setting, UWORD index, bool ledRole,
                                                   cSoftLEDCallback *callback)
    : cSoftControl(name, numberOfParameters, ledRole, setting, index, ledRole, callback)
{
    // No flash is running yet, so ticks would have nothing to count until Flash wakes them.
    if (ledRole)
        RestFromTicks();
}

void cABCDFlashingSoftControl::Flash()
{
    SetLEDState(true);
    if (!mLEDRole)
        return;
    // Set afresh on every flash, so a second one while the LED is still lit prolongs the light by
    // a full FLASH_TICKS instead of ending with the first.
    mFlashCountdown = FLASH_TICKS;
    WakeTicks();
}

// Puts the LED out on the tick that brings the count to 0 and rests on the one after. A count of 3
// goes 2, 1, 0 with the LED off at the third tick, and the fourth finds 0 and stops the ticks.
// Testing for 0 first also keeps the count from being taken below it.
void cABCDFlashingSoftControl::ActionTick()
{
    if (mFlashCountdown == 0)
    {
        RestFromTicks();
        return;
    }
    if (--mFlashCountdown == 0)
        SetLEDState(false);
}

// The length is set before the copy so that the message's buffer is sized for the bytes it
// receives; the caller must supply at least that many. PARAMETER_BASE is the end from which
// LinkABCDRequest links a switch control.
void cABCDFlashingSoftControl::SendRequest(const UBYTE *bytes, UWORD length)
{
    mInformMessage.SetLength(length);
    std::memcpy(mInformMessage.GetDataBuffer(), bytes, length);
    Publish(PARAMETER_BASE, mInformMessage);
}

cABCDSetAllActiveSoftControl::cABCDSetAllActiveSoftControl(const char *name,
                                                           const cABCDSetAllActiveSoftSetting &setting, UWORD index,
                                                           bool ledRole, cSoftLEDCallback *callback,
                                                           const cSoftControlAssignmentHelpersBase *helpers)
    : cABCDFlashingSoftControl(name, 1, setting, index, ledRole, callback), mSource(setting.GetActiveInputSource())
{
    // Without helpers there is no prefix to name the rack's object with, so the control exists but
    // stays unlinked.
    if (helpers == nullptr)
        return;
    // One parameter is enough for both roles, because a control has only one of them: the switch
    // sends on it and the LED listens on it.
    LinkABCDRequest(*this, helpers, ABCDMapperName(*helpers), ABCDMapper::P_SET_ALL_ACTIVE_INPUT_SOURCE,
                    PARAMETER_BASE);
    // Records that the links were requested; no answer about the rack's object is looked at here.
    mLinksMade = true;
}

void cABCDSetAllActiveSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed)
        SendRequest(&mSource, 1);
}

void cABCDSetAllActiveSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // The length is tested first, so an empty message is never read. Only the source is compared,
    // so a request from elsewhere for the same source flashes this LED too.
    if (ControlMessageHasLength(*this, message, 1) && message.GetDataBufferUBYTE(0) == mSource)
        Flash();
}

// Makes both links whatever the role, unlike the flashing keys, so a switch control follows the
// mapper's table as well as sending to it.
cABCDSetChannelSoftControl::cABCDSetChannelSoftControl(const char *name, const cABCDSetChannelSoftSetting &setting,
                                                       UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                       const cSoftControlAssignmentHelpersBase *helpers)
    : cSoftControl(name, 2, setting, index, ledRole, callback), mChannel(setting.GetChannel()),
      mSource(setting.GetActiveInputSource())
{
    if (helpers == nullptr)
        return;
    const std::string mapper = ABCDMapperName(*helpers);
    RequestOptionalParameterLink(GetName(), PARAMETER_BASE, mapper, ABCDMapper::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, 0,
                                 false);
    RequestOptionalParameterLink(mapper, ABCDMapper::P_ACTIVE_INPUT_SOURCES, GetName(), PARAMETER_BASE + 1, 1, false);
    mLinksMade = true;
}

void cABCDSetChannelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // Channel first, then source: channel 5 to source 2 goes out as the bytes 5 and 2.
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUBYTE(mChannel, 0);
    mInformMessage.SetDataBufferUBYTE(mSource, 1);
    Publish(PARAMETER_BASE, mInformMessage);
}

// The table holds one source byte per channel, counted from 0, so channel 5 needs a message of 6
// bytes and reads byte 5. Each table that is long enough sets the LED either way, which is how the
// key goes dark once its channel moves to another source.
void cABCDSetChannelSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE + 1)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // A table too short for the channel says nothing about it.
    if (ControlMessageHasLength(*this, message, UWORD(mChannel + 1)))
        SetLEDState(message.GetDataBufferUBYTE(mChannel) == mSource);
}

cABCDSetRangeSoftControl::cABCDSetRangeSoftControl(const char *name, const cABCDSetRangeSoftSetting &setting,
                                                   UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                   const cSoftControlAssignmentHelpersBase *helpers)
    : cABCDFlashingSoftControl(name, 2, setting, index, ledRole, callback), mFirst(setting.GetFirstChannel()),
      mLast(setting.GetLastChannel()), mSource(setting.GetActiveInputSource())
{
    if (helpers == nullptr)
        return;
    LinkABCDRequest(*this, helpers, ABCDMapperName(*helpers), ABCDMapper::P_SET_RANGE_ACTIVE_INPUT_SOURCE,
                    PARAMETER_BASE + 1);
    mLinksMade = true;
}

void cABCDSetRangeSoftControl::SwitchStateChangedAction(bool pressed)
{
    // First, last, source: EntrypointMessage expects the same order in what comes back.
    const UBYTE request[] = {mFirst, mLast, mSource};
    if (pressed)
        SendRequest(request, sizeof request);
}

void cABCDSetRangeSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE + 1)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // All three bytes must match: a key for channels 0 to 7 does not flash when 0 to 15 is
    // switched, even to the same source.
    if (ControlMessageHasLength(*this, message, 3) && message.GetDataBufferUBYTE(0) == mFirst &&
        message.GetDataBufferUBYTE(1) == mLast && message.GetDataBufferUBYTE(2) == mSource)
        Flash();
}

cABCDSetForDCASoftControl::cABCDSetForDCASoftControl(const char *name, const cABCDSetForDCASoftSetting &setting,
                                                     UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                     const cSoftControlAssignmentHelpersBase *helpers)
    : cABCDFlashingSoftControl(name, 2, setting, index, ledRole, callback), mDCA(setting.GetDCA()),
      mSource(setting.GetActiveInputSource())
{
    if (helpers == nullptr)
        return;
    // Goes to the input mixer and not to the channel mapper, so the object name is formed here
    // instead of by ABCDMapperName.
    LinkABCDRequest(*this, helpers, helpers->GetPrefix() + InputMixerProtocol::OBJECT_NAME,
                InputMixerProtocol::ABCD_REQUEST, PARAMETER_BASE + 1);
    mLinksMade = true;
}

void cABCDSetForDCASoftControl::SwitchStateChangedAction(bool pressed)
{
    // The source is the second byte, the one EntrypointMessage reads back at offset 1.
    const UBYTE request[] = {mDCA, mSource};
    if (pressed)
        SendRequest(request, sizeof request);
}

void cABCDSetForDCASoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE + 1)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // Any DCA switched to the key's source: the DCA is not compared.
    if (ControlMessageHasLength(*this, message, 2) && message.GetDataBufferUBYTE(1) == mSource)
        Flash();
}
