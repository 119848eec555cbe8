/*
 * Runs a DCA strip in one of two modes, DCA or MCA, chosen in SetMCAMode from the switch, the
 * activation state and the selected mix type. In DCA mode fader, mute and PAFL go through the base
 * class; in MCA mode a fader move is published as a gain change for the selected mix, and mute and
 * PAFL keys are turned back off. Rack values that arrive in MCA mode are stored without the base
 * class's handling, so they are ready when DCA mode returns. Most methods branch on IsMCAActive(),
 * so that flag has to be set before the displays are refreshed.
 */
#include "Surface/Core/SurfaceChannels/StripDCAChannel.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <cstdio>

namespace StripDCAChannelDetail
{
constexpr UWORD DCA_SCENE_SAFE = 0x10F8;
constexpr UWORD DCA_COLOUR = 0x1018;
// Used without adding the DCA number, unlike the ids above: the strips all link to one shared
// activation state.
constexpr UWORD MCA_STATE = 0x101A;
constexpr UBYTE TEXT_MODE_LEVEL = 1;
// Characters without the terminator; mBottomText has to hold one more.
constexpr UBYTE MCA_BOTTOM_TEXT_LENGTH = 4;

// A selected mix the strips know: 0 to 15 but 9.
bool IsKnownMixType(eChannelStripType type) { return type <= STEREO_IEM_CHANNEL && int(type) != 9; }
} // namespace StripDCAChannelDetail

// `channels` is kept as a plain pointer and not deleted here, so it must outlive the strip.
cStripDCAChannel::cStripDCAChannel(const char *name, sStripConfig config, const cSurfaceChannels *channels,
                                   const sStripServices *services)
    : cChannelStripControl(name, DCA_PARAMETERS, config, true), mChannels(channels)
{
    SetServices(services);
    SetRackChannel(config.mNumber);
    SetStereo(false);
    CreateAssignments();
}

cStripDCAChannel::~cStripDCAChannel() = default;

// FX sends are not in the list, so with one selected the strip stays a DCA even when MCA is forced
// on.
bool cStripDCAChannel::IsMCAMixType(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

void cStripDCAChannel::CreateAssignments()
{
    using namespace StripDCAChannelDetail;
    const UWORD d = GetConfig().mNumber;
    const std::string levels = RackName(DCALevelsAndMutesProtocol::OBJECT_NAME);
    const std::string names = RackName(ChannelNameColourProtocol::DCA_OBJECT);
    QueueLinkToStrip(levels, DCALevelsAndMutesProtocol::Gain(d), P_MAIN_GAIN, true, true, 0);
    QueueLinkToStrip(levels, DCALevelsAndMutesProtocol::Mute(d), P_MAIN_MUTE, true, true, 0);
    QueueLinkToStrip(RackName(IOObjectNames::RACK_SCENE_SAFE_MANAGER), UWORD(DCA_SCENE_SAFE + d), P_MAIN_SCENE_SAFE,
                     true, true, 0);
    // P_MAIN_GAIN serves here as the first id of another object's block: DCA 3 uses P_MAIN_GAIN +
    // 3.
    QueueLinkToStrip(names, UWORD(P_MAIN_GAIN + d), P_NAME, true, false, 0);
    QueueLinkToStrip(names, UWORD(DCA_COLOUR + d), P_COLOUR, true, false, 0);
    QueueLinkToStrip(SurfaceObjectNames::MCA_ACTIVATION_MANAGER, UWORD(P_MAIN_GAIN + d), P_MCA_SWITCH, true, false, 0);
    QueueLinkToStrip(SurfaceObjectNames::MCA_ACTIVATION_MANAGER, MCA_STATE, P_MCA_ACTIVATION, true, false, 0);
    // The delta message names the mix but not the DCA; the rack can tell the DCA by the
    // destination id, which includes d.
    QueueLink(GetName(), P_MCA_DELTA, RackName(RackObjectNames::MCA_DELTA_MANAGER), UWORD(P_MAIN_GAIN + d), false,
              false, 0);
}

void cStripDCAChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    using namespace StripDCAChannelDetail;
    cChannelStripControl::CreatePAFLAssignments(remove, paflNumber);
    // Without a PAFL number there is no PAFL state to link to, but the base class has still had
    // its call.
    if (paflNumber == NO_PAFL)
        return;
    QueueLinkToStrip(RackName(DCALevelsAndMutesProtocol::OBJECT_NAME),
                     DCALevelsAndMutesProtocol::PAFLState(GetConfig().mNumber, paflNumber), P_PAFL, true, true, remove);
}

// ---- Messages and ticks ------------------------------------------------------------

void cStripDCAChannel::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_MCA_SWITCH && message.mMethod != P_MCA_ACTIVATION)
    {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    // Checked before byte 0 is read; an empty message leaves the mode as it was.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty parameter 0x%04X refused", GetName(), int(message.mMethod));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (message.mMethod == P_MCA_SWITCH)
    {
        // Each of the two messages carries one half of the mode, so the other half is passed on
        // from what is stored.
        SetMCAMode(value != 0, mActivation);
        return;
    }
    // Checked before the cast to the enum. A state added above MCA_ACTIVATION_FORCE_ON_MIX would
    // be refused here until this limit moves.
    if (value > MCA_ACTIVATION_FORCE_ON_MIX)
    {
        ERR_TRACE("%s: unknown MCA activation state %d", GetName(), int(value));
        return;
    }
    SetMCAMode(mMCASwitch, eMCAActivationState(value));
}

void cStripDCAChannel::ActionTick()
{
    if (!mMixFlashing)
        return;
    ++mFlashCounter;
    // The indication turns on at count 0 and off at 25, and the count restarts at 51: 25 ticks on,
    // then 26 off.
    if (mFlashCounter >= FLASH_PERIOD)
    {
        mFlashCounter = 0;
        UpdateListenersOfMixFlash(true);
    }
    else if (mFlashCounter == FLASH_OFF_AT)
        UpdateListenersOfMixFlash(false);
}

void cStripDCAChannel::SetMixFlashing(bool on)
{
    mMixFlashing = on;
    // Starting at 50 makes the first tick reach 51 and begin a full on phase at count 0.
    mFlashCounter = FLASH_START;
    UpdateListenersOfMixFlash(on);
}

// ---- MCA mode ------------------------------------------------------------------------

void cStripDCAChannel::SetMCAMode(bool mcaSwitch, eMCAActivationState state)
{
    using namespace StripDCAChannelDetail;
    // Stored before the early return below, because SelectMixChannel judges the mode again from
    // them when the mix changes.
    mMCASwitch = mcaSwitch;
    mActivation = state;
    // Forcing ignores the switch, global allow needs it, and other states give DCA mode. Example:
    // global allow with the switch on is MCA on an aux, but DCA on a group.
    const bool mca = (state == MCA_ACTIVATION_FORCE_ON_MIX || (state == MCA_ACTIVATION_GLOBAL_ALLOW && mcaSwitch)) &&
                     IsMCAMixType(GetSelectedMixType());
    // A repeated message or a change between two mixes of the same mode ends here, so it doesn't
    // disturb the fader.
    if (mca == IsMCAActive())
        return;
    SetMCAActive(mca);
    SetFaderIsMainLevel(!mca);
    // Reset in both directions, so the first move after a change of mode is measured from 0 dB.
    SetMCAValue(MCA_ZERO);
    if (mca)
        ResetMCALevel(nullptr);
    else
        UpdateListenersFader(nullptr, GetMainGain());
    ShowMCAOrDCAState(nullptr);
    ShowBottomText();
    RotaryFunctionChange();
}

// A null listener means all of them. The stored value and level text are reset for the whole strip
// even when one listener is named. Nothing is published, so the rack sees no gain change.
void cStripDCAChannel::ResetMCALevel(cChannelListener *listener)
{
    using namespace StripDCAChannelDetail;
    SetMCAValue(MCA_ZERO);
    SetLevelText(MCA_ZERO);
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetFaderRaw(MCA_FADER_POSITION);
            if (Settings().mTextDisplayMode == TEXT_MODE_LEVEL)
                each->SetText(GetLevelText());
        }
}

void cStripDCAChannel::ShowMCAOrDCAState(cChannelListener *listener)
{
    const bool mca = IsMCAActive();
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetTop1Text(mca ? "MCA" : "DCA");
            // Mute and PAFL look off in MCA mode while the stored states stay, so the same call
            // shows them again in DCA mode.
            each->SetMute(mca ? false : GetMute());
            each->SetPAFL(mca ? 0 : GetPAFL());
        }
}

// Also clears a value left while MCA is off; the faders are moved just in MCA mode, as otherwise
// they show the DCA's level.
void cStripDCAChannel::SetMCAToZero()
{
    if (GetMCAValue() == MCA_ZERO)
        return;
    SetMCAValue(MCA_ZERO);
    if (IsMCAActive())
        ResetMCALevel(nullptr);
}

void cStripDCAChannel::ShowBottomText()
{
    using namespace StripDCAChannelDetail;
    // Emptied first, so that DCA mode, an unsuitable mix or a channel that isn't found all end
    // with a blank text.
    mBottomText[0] = '\0';
    const eChannelStripType type = GetSelectedMixType();
    // The size given to snprintf is 5 with the terminator, so a mix named "Vocals" shows as
    // "Voca".
    if (IsMCAActive() && IsMCAMixType(type) && mChannels != nullptr)
        if (const cChannelStripControl *mix = mChannels->GetChannel(type, GetSelectedMixNumber()))
            std::snprintf(mBottomText, size_t(MCA_BOTTOM_TEXT_LENGTH) + 1, "%s", mix->GetChannelName());
    UpdateListenersBottomText(mBottomText);
}

void cStripDCAChannel::CurrentMixNameChanged() { ShowBottomText(); }

// ---- The selected mix and connecting ---------------------------------------------------

void cStripDCAChannel::ShowSendSettings(cChannelListener *listener)
{
    // The strip has no send of its own to show, so the send indications get fixed neutral values.
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetOnIcon(false);
            each->SetMixAssignMode(cChannelListener::SHIFT_MODE_OFF);
            each->SetGainRotary(0);
            each->SetPanRotary(0);
            each->SetPreIcon(false);
            each->SetPrePostMode(cChannelListener::SHIFT_MODE_OFF);
        }
}

void cStripDCAChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel)
{
    using namespace StripDCAChannelDetail;
    // Comes first because SetMCAMode reads the newly selected mix through GetSelectedMixType().
    cChannelStripControl::SelectMixChannel(type, number, rackChannel);
    // Same switch and state, new mix: moving from an aux to a group leaves MCA mode here. In the
    // remaining cases MCA is off whatever the mix.
    if (mActivation == MCA_ACTIVATION_FORCE_ON_MIX)
        SetMCAMode(mMCASwitch, MCA_ACTIVATION_FORCE_ON_MIX);
    else if (mActivation == MCA_ACTIVATION_GLOBAL_ALLOW && mMCASwitch)
        SetMCAMode(true, MCA_ACTIVATION_GLOBAL_ALLOW);
    if (!IsKnownMixType(type))
    {
        ERR_TRACE("Unknown mCurrentMixChannelType");
        return;
    }
    SetFaderIsMainLevel(!IsMCAActive());
    ShowSendSettings(nullptr);
    // Going from one aux to another keeps MCA mode, so SetMCAMode returns early and the fader
    // still stands where the old mix left it. It is put back to 0 dB here, without a delta, so
    // that the next move counts from zero for the new mix.
    if (!IsMCAActive())
        UpdateListenersFader(nullptr, GetMainGain());
    else if (GetMCAValue() != MCA_ZERO)
        ResetMCALevel(nullptr);
    ShowBottomText();
}

void cStripDCAChannel::Connect(cChannelListener *listener)
{
    using namespace StripDCAChannelDetail;
    if (listener == nullptr)
        return;
    // Must precede the Show calls that find the listener by walking GetListeners(); they would
    // skip one not yet in the list.
    cChannelStripControl::Connect(listener);
    ShowLevelRotaryFunction(!IsMCAActive(), listener);
    if (IsKnownMixType(GetSelectedMixType()))
    {
        ShowSendSettings(listener);
        listener->SetBottomText(mBottomText);
        // An MCA value away from 0 dB is reset for all listeners, not just the new one, since they
        // share the one stored value and their faders would otherwise disagree with it.
        if (!IsMCAActive())
            listener->SetFader(GetMainGain());
        else if (GetMCAValue() != MCA_ZERO)
            ResetMCALevel(nullptr);
        else
            listener->SetFaderRaw(MCA_FADER_POSITION);
    }
    else
        ERR_TRACE("Unknown mCurrentMixChannelType");
    listener->SetText(GetCurrentTextDisplay().c_str());
    ShowMCAOrDCAState(listener);
}

void cStripDCAChannel::RotaryFunctionChange() { ShowLevelRotaryFunction(!IsMCAActive(), nullptr); }

void cStripDCAChannel::NewRotaryMode(UBYTE id) { ShowLevelRotaryMode(id, !IsMCAActive()); }

// ---- Moves and keys --------------------------------------------------------------------------

void cStripDCAChannel::SurfaceFader(UWORD value, cChannelListener *from)
{
    using namespace StripDCAChannelDetail;
    if (!IsMCAActive())
    {
        cChannelStripControl::SurfaceFader(value, from);
        return;
    }
    const eChannelStripType type = GetSelectedMixType();
    // With no aux or matrix to name in the message, the move is dropped and the MCA value stays.
    if (!IsMCAMixType(type))
    {
        mBottomText[0] = '\0';
        return;
    }
    // The change since the last move, so it must be taken before SetMCAValue. Gains going 300,
    // 500, 300 send +200 and then -200, which add up to nothing. The difference is cut to 16 bits
    // and read as signed: 0xFF38 is -200.
    const SWORD delta = SWORD(UWORD(UWORDToGain(value) - UWORDToGain(GetMCAValue())));
    SetMCAValue(value);
    cJTNetMessage message(4);
    message.SetLength(4);
    message.SetDataBufferUBYTE(UBYTE(type), 0);
    message.SetDataBufferUBYTE(GetSelectedMixNumber(), 1);
    message.SetDataBufferUWORD(GainToUWORD(delta), 2);
    Publish(P_MCA_DELTA, message);
    SetLevelText(value);
    // In level mode every listener shows the new level; otherwise the value goes just to the strip
    // that was moved, if there is one.
    if (Settings().mTextDisplayMode == TEXT_MODE_LEVEL)
        UpdateListenersText(GetLevelText());
    else if (from != nullptr)
        DisplayGainValueText(from, value);
}

// Brings the other listeners to the same position; the mover is already there. No level is stored
// or published here.
void cStripDCAChannel::SurfaceFaderRaw(UWORD position, cChannelListener *from)
{
    for (cChannelListener *listener : GetListeners())
        if (listener != from)
            listener->SetFaderRaw(position);
}

void cStripDCAChannel::SurfaceMute(bool on, cChannelListener *from)
{
    if (!IsMCAActive())
    {
        cChannelStripControl::SurfaceMute(on, from);
        return;
    }
    // The key doesn't reach the DCA in MCA mode; its light is put back to off on the strip that
    // was pressed.
    if (from != nullptr)
        from->SetMute(false);
}

void cStripDCAChannel::SurfacePAFL(bool on, cChannelListener *from)
{
    if (!IsMCAActive())
    {
        cChannelStripControl::SurfacePAFL(on, from);
        return;
    }
    // Handled like the mute key: no PAFL change, and the indication goes back to off.
    if (from != nullptr)
        from->SetPAFL(0);
}

// ---- The rack's values ---------------------------------------------------------------------

void cStripDCAChannel::StageBoxNewMainGain(UWORD level)
{
    // Stored without touching the MCA fader. SetMCAMode sends GetMainGain() to the faders when MCA
    // ends, so a level dropped here would leave them at an old position.
    if (IsMCAActive())
        StoreMainGain(level);
    else
        cChannelStripControl::StageBoxNewMainGain(level);
}

void cStripDCAChannel::StageBoxNewMainMute(bool on)
{
    // A mute arriving in MCA mode stays unlit until ShowMCAOrDCAState shows it on the return to
    // DCA mode.
    if (IsMCAActive())
        StoreMainMute(on);
    else
        cChannelStripControl::StageBoxNewMainMute(on);
}

void cStripDCAChannel::StageBoxNewPAFL(UBYTE on)
{
    // Kept for the same return to DCA mode, where GetPAFL() is shown again.
    if (IsMCAActive())
        StorePAFL(on);
    else
        cChannelStripControl::StageBoxNewPAFL(on);
}
