// The MIDI strip's controls: what a move on a physical strip sends, what
// the matcher's values move, copy-default, and what a strip shows.
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <algorithm>
#include <cstdio>

namespace StripMIDIControllerControlsDetail
{
namespace P = MIDIStripProtocol;
constexpr UBYTE LOWER_DISPLAY_NONE = 0;
constexpr UBYTE LOWER_DISPLAY_MIDI = 5;
constexpr UBYTE TEXT_MODE_VALUE = 1;
// Rotary function f shows control CONTROL_GAIN_ROTARY + f, so 0 is gain, 1 is pan and 3 is the
// second custom rotary. A value above 5 shows no rotary.
constexpr int LAST_ROTARY_FUNCTION = 5; // gain, pan, custom rotaries 1-4
constexpr UBYTE SHIFT_MODE_OFF = 2;
constexpr auto MIX_CHANNEL_ICON = eChannelStripType(8);
// The largest raw fader position: twice the largest MIDI value, and its low bit.
constexpr UWORD LARGEST_FADER_POSITION = 2 * P::LARGEST_MIDI_VALUE + 1;

UBYTE Limited(UWORD value) { return UBYTE(std::min<UWORD>(value, P::LARGEST_MIDI_VALUE)); }
bool IsRotary(int control) { return control >= P::CONTROL_GAIN_ROTARY && control < P::CONTROL_MUTE_KEY; }
// The keys' state parameters lie two apart: the key after mute has P_MUTE_STATE + 2, the next one
// P_MUTE_STATE + 4.
UWORD StateParameter(int control) { return UWORD(P::P_MUTE_STATE + 2 * (control - P::CONTROL_MUTE_KEY)); }
UWORD RotaryParameter(int control) { return UWORD(P::P_GAIN_ROTARY_VALUE + (control - P::CONTROL_GAIN_ROTARY)); }
UBYTE Segments(UBYTE value) { return cChannelStripControl::CCValueToSegmentCount(0, P::LARGEST_MIDI_VALUE, value, false); }
} // namespace StripMIDIControllerControlsDetail

// ---- Sending ---------------------------------------------------------------

void cStripMIDIController::SendMIDIMessage(int control, UBYTE value, bool always)
{
    using namespace StripMIDIControllerControlsDetail;
    sCustomMIDIMessage &message = mMessages[control];
    // A value above 127 would put a status byte where every receiver wants data.
    const UBYTE limited = Limited(value);
    // A repeat of the last value stops here, so small moves within one MIDI step send nothing. A
    // press on a key whose state is the far end's needs `always`, because two presses in a row
    // carry the same value and the second would be dropped.
    if (!always && limited == message.mLastValue)
        return;
    // Stored before the length is looked at, so a control without a message still keeps its value
    // for Connect and the lower display.
    message.mLastValue = limited;
    const UBYTE length = LengthOf(control);
    if (length == 0)
        return;
    // The message is filled in on a copy, which keeps its placeholders for the next send. In hex,
    // B0 07 FF with the value 100 goes out as B0 07 64.
    UBYTE bytes[P::MAXIMUM_MESSAGE_BYTES];
    for (int n = 0; n < length; ++n)
        bytes[n] = message.mBytes[n] == P::VALUE_PLACEHOLDER ? limited : message.mBytes[n];
    ParameterInform::Put(mInformMessage, bytes, length);
    Publish(P::P_MIDI_OUT, mInformMessage);
}

// ---- The fader -------------------------------------------------------------

void cStripMIDIController::SurfaceFaderRaw(UWORD position, cChannelListener *from)
{
    SetFaderRawValue(position, from);
    InformWord(MIDIStripProtocol::P_FADER_VALUE, position);
}

// Works in two scales: listeners get the raw position, up to 255, and MIDI gets half of it, up to
// 127. Position 201 is shown as 201 and sent as 100; 600 is shown as 255 and sent as 127. A move
// from 200 to 201 sends no MIDI but still moves the other listeners.
void cStripMIDIController::SetFaderRawValue(UWORD position, cChannelListener *from)
{
    using namespace StripMIDIControllerControlsDetail;
    // Restarted by each move, and before the send, so that an echo of this move finds the hold
    // already in force.
    mFaderHold = FADER_TIMEOUT_TICKS;
    const UWORD shown = std::min(position, LARGEST_FADER_POSITION);
    const UBYTE value = Limited(UWORD(position >> 1));
    SendMIDIMessage(P::CONTROL_FADER, value);
    for (cChannelListener *listener : GetListeners())
        if (listener != from)
            listener->SetFaderRaw(shown);
    WriteValueText(shown);
    ShowValueText(from, mValueText);
}

void cStripMIDIController::WriteValueText(UWORD position)
{
    // Rewritten in both text modes, because GetCurrentTextDisplay returns this buffer as soon as
    // the value view is chosen.
    MIDIToString(position, mValueText, sizeof mValueText);
    // In the fader value view the strips' main text is the value.
    if (Settings().mTextDisplayMode == StripMIDIControllerControlsDetail::TEXT_MODE_VALUE)
        UpdateListenersText(mValueText);
}

void cStripMIDIController::ActionTick()
{
    // Stops at -1, which means released; 0 still holds. From 25 it takes 26 ticks without a move
    // until ReceivedValue accepts fader values again.
    if (mFaderHold >= 0)
        --mFaderHold;
}

// ---- Rotaries --------------------------------------------------------------

void cStripMIDIController::SurfaceGainRotary(UWORD value, cChannelListener *from)
{
    SetRotaryValue(MIDIStripProtocol::CONTROL_GAIN_ROTARY, value, from);
    InformWord(MIDIStripProtocol::P_GAIN_ROTARY_VALUE, value);
}

void cStripMIDIController::SurfacePanRotary(UWORD value, cChannelListener *from)
{
    SetRotaryValue(MIDIStripProtocol::CONTROL_PAN_ROTARY, value, from);
    InformWord(MIDIStripProtocol::P_PAN_ROTARY_VALUE, value);
}

void cStripMIDIController::SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from)
{
    // The id becomes an index into mMessages and an offset to the parameter, so one past the last
    // custom rotary would reach the keys' messages.
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
    {
        ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
        return;
    }
    SetRotaryValue(MIDIStripProtocol::CONTROL_FIRST_CUSTOM_ROTARY + id, value, from);
    InformWord(UWORD(MIDIStripProtocol::P_CUSTOM_ROTARY_VALUE + id), value);
}

// The value is limited once, and the MIDI, the listeners and the displays all get the limited one:
// 300 counts as 127. The listeners are updated even when the MIDI value has not changed and
// nothing is sent.
void cStripMIDIController::SetRotaryValue(int control, UWORD value, cChannelListener *from)
{
    using namespace StripMIDIControllerControlsDetail;
    const UBYTE limited = Limited(value);
    SendMIDIMessage(control, limited);
    // The lower display follows one rotary at a time: with function 1 a pan move redraws it and a
    // gain move leaves it alone.
    if (Settings().mRotaryFunction == control - P::CONTROL_GAIN_ROTARY)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_MIDI, Segments(limited));
    if (control == P::CONTROL_GAIN_ROTARY)
        UpdateListenersGainRotary(from, limited);
    else if (control == P::CONTROL_PAN_ROTARY)
        UpdateListenersPanRotary(from, limited);
    else
        UpdateListenersCustomRotaryValue(UBYTE(control - P::CONTROL_FIRST_CUSTOM_ROTARY), from, limited);
    DisplayMIDIValueText(from, limited);
}

void cStripMIDIController::RotaryFunctionChange() { ShowRotaryFunction(nullptr); }

void cStripMIDIController::ShowRotaryFunction(cChannelListener *listener)
{
    using namespace StripMIDIControllerControlsDetail;
    const UBYTE function = Settings().mRotaryFunction;
    if (function <= LAST_ROTARY_FUNCTION)
        ShowLowerDisplay(listener, LOWER_DISPLAY_MIDI,
                         Segments(mMessages[P::CONTROL_GAIN_ROTARY + function].mLastValue));
    else
        ShowLowerDisplay(listener, LOWER_DISPLAY_NONE, 0);
}

void cStripMIDIController::DisplayMIDIValueText(cChannelListener *listener, UWORD value)
{
    // A local buffer, because mValueText belongs to the fader: a rotary's number written there
    // would turn up as the strip's text in the value view.
    char text[sizeof mValueText];
    std::snprintf(text, sizeof text, "%5d", int(value));
    ShowValueText(listener, text);
}

// ---- Keys ------------------------------------------------------------------

void cStripMIDIController::SurfaceMute(bool on, cChannelListener *from)
{
    InformByte(MIDIStripProtocol::P_MUTE_PRESSED, on ? 1 : 0);
    SurfaceKeyPressed(MIDIStripProtocol::CONTROL_MUTE_KEY, from, on);
}

void cStripMIDIController::SurfacePAFL(bool on, cChannelListener *from)
{
    InformByte(MIDIStripProtocol::P_PAFL_PRESSED, on ? 1 : 0);
    SurfaceKeyPressed(MIDIStripProtocol::CONTROL_PAFL_KEY, from, on);
}

void cStripMIDIController::SurfaceMix(bool on, cChannelListener *from)
{
    InformByte(MIDIStripProtocol::P_MIX_PRESSED, on ? 1 : 0);
    SurfaceKeyPressed(MIDIStripProtocol::CONTROL_MIX_KEY, from, on);
}

// The key's flag, counted from the mute key, decides who owns its state. With the flag set, the
// strip stores, shows and sends the state; without it, the state changes when ReceivedValue gets
// the far end's answer.
void cStripMIDIController::SurfaceKeyPressed(int control, cChannelListener *from, bool on)
{
    using namespace StripMIDIControllerControlsDetail;
    if (mFlags[control - P::CONTROL_MUTE_KEY] != 0)
    {
        // The key keeps its state here: it sends on and off as it latches.
        SetKeyState(control, on, from);
        // Sent without `always`, so a key put into the state it last sent stays quiet.
        SendMIDIMessage(control, on ? P::KEY_ON_VALUE : P::KEY_OFF_VALUE);
        InformByte(StateParameter(control), on ? 1 : 0);
        return;
    }
    // The state is the far end's: every press sends on, and the key's light
    // waits for the MIDI that comes back.
    SendMIDIMessage(control, P::KEY_ON_VALUE, true);
    if (from == nullptr)
        return;
    // Puts the light on the pressed strip back to what it was before the press: a press that asks
    // for on gives SetMute(false).
    if (control == P::CONTROL_MUTE_KEY)
        from->SetMute(!on);
    else if (control == P::CONTROL_PAFL_KEY)
        from->SetPAFL(on ? 0 : 1);
    else
        from->SetMix(!on);
}

// Reads each state from where SetKeyState stores it: mute and PAFL in the base, mix in mMixOn.
// PAFL is a number, and anything but 0 counts as on.
bool cStripMIDIController::KeyState(int control) const
{
    if (control == MIDIStripProtocol::CONTROL_MUTE_KEY)
        return GetMute();
    if (control == MIDIStripProtocol::CONTROL_PAFL_KEY)
        return GetPAFL() != 0;
    return mMixOn;
}

// Stores and shows the state but leaves the MIDI message to the caller, so ReceivedValue can use
// it without sending the value back.
void cStripMIDIController::SetKeyState(int control, bool on, cChannelListener *from)
{
    if (control == MIDIStripProtocol::CONTROL_MUTE_KEY)
    {
        StoreMainMute(on);
        UpdateListenersMute(from, on);
    }
    else if (control == MIDIStripProtocol::CONTROL_PAFL_KEY)
    {
        StorePAFL(on ? 1 : 0);
        UpdateListenersPAFL(from, on ? 1 : 0);
    }
    else
    {
        mMixOn = on;
        UpdateListenersMix(from, on);
    }
}

// 1 to 63 is off and 64 to 127 is on. For 0 or a value above 127 it returns false and leaves `on`
// as it was, so the caller must set `on` beforehand.
bool cStripMIDIController::GetSwitchOnOffFromMIDIValue(bool &on, UBYTE value)
{
    if (value == 0 || value > MIDIStripProtocol::LARGEST_MIDI_VALUE)
        return false;
    on = value >= 64;
    return true;
}

// ---- Values from the matcher -----------------------------------------------

void cStripMIDIController::ReceivedValue(int control, const cJTNetMessage &message)
{
    using namespace StripMIDIControllerControlsDetail;
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty value 0x%04X refused", GetName(), int(message.mMethod));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    sCustomMIDIMessage &held = mMessages[control];
    if (control == P::CONTROL_FADER)
    {
        // The strip's own fader is moving: what comes back is its own echo.
        if (mFaderHold >= 0)
            return;
        // Written directly, not through SendMIDIMessage, so a received value is not sent out
        // again. It also becomes the value that later moves are compared with: a move to the same
        // MIDI value sends nothing.
        held.mLastValue = Limited(value);
        // MIDI has half the fader's resolution: 100 becomes position 200, and the low bit is
        // always 0.
        const UWORD position = UWORD(held.mLastValue * 2);
        for (cChannelListener *listener : GetListeners())
            listener->SetFaderRaw(position);
        WriteValueText(position);
        InformWord(P::P_FADER_VALUE, position);
    }
    else if (IsRotary(control))
    {
        held.mLastValue = Limited(value);
        if (Settings().mRotaryFunction == control - P::CONTROL_GAIN_ROTARY)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_MIDI, Segments(held.mLastValue));
        if (control == P::CONTROL_GAIN_ROTARY)
            UpdateListenersGainRotary(nullptr, held.mLastValue);
        else if (control == P::CONTROL_PAN_ROTARY)
            UpdateListenersPanRotary(nullptr, held.mLastValue);
        else
            UpdateListenersCustomRotaryValue(UBYTE(control - P::CONTROL_FIRST_CUSTOM_ROTARY), nullptr,
                                             held.mLastValue);
        if (control <= P::CONTROL_PAN_ROTARY)
            InformWord(RotaryParameter(control), held.mLastValue);
    }
    else
    {
        held.mLastValue = value;
        // Starts from the present state, so a value that says neither on nor off sets the key to
        // what it already is.
        bool on = KeyState(control);
        GetSwitchOnOffFromMIDIValue(on, value);
        SetKeyState(control, on, nullptr);
        if (control == P::CONTROL_MUTE_KEY)
            InformByte(P::P_MUTE_STATE, on ? 1 : 0);
    }
    // Reached by accepted values of all control kinds; an empty message or an echo during the
    // fader hold has returned before this.
    InformOtherObjects(message);
}

// ---- Copy-default ----------------------------------------------------------

void cStripMIDIController::InitialiseDefaultValues()
{
    using namespace StripMIDIControllerControlsDetail;
    // The keys send their off message even when off was the last value, because the last value of
    // a key owned by the far end need not match its state there.
    for (int control = P::CONTROL_MUTE_KEY; control <= P::CONTROL_MIX_KEY; ++control)
    {
        SetKeyState(control, false, nullptr);
        SendMIDIMessage(control, P::KEY_OFF_VALUE, true);
        InformByte(StateParameter(control), 0);
    }
    for (int control = P::CONTROL_FADER; control < P::CONTROL_MUTE_KEY; ++control)
    {
        // Without `always`, a control already at 0 sends nothing, yet its listeners and parameter
        // are still set to 0 below.
        SendMIDIMessage(control, 0);
        if (control == P::CONTROL_FADER)
        {
            for (cChannelListener *listener : GetListeners())
                listener->SetFaderRaw(0);
            WriteValueText(0);
            InformWord(P::P_FADER_VALUE, 0);
            // The fader is done here: RotaryParameter counts from the gain rotary and has no
            // number for it.
            continue;
        }
        if (control == P::CONTROL_GAIN_ROTARY)
            UpdateListenersGainRotary(nullptr, 0);
        else if (control == P::CONTROL_PAN_ROTARY)
            UpdateListenersPanRotary(nullptr, 0);
        else
            UpdateListenersCustomRotaryValue(UBYTE(control - P::CONTROL_FIRST_CUSTOM_ROTARY), nullptr, 0);
        InformWord(RotaryParameter(control), 0);
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_MIDI, Segments(0));
}

// ---- Showing the strip -----------------------------------------------------

void cStripMIDIController::Connect(cChannelListener *listener)
{
    using namespace StripMIDIControllerControlsDetail;
    if (listener == nullptr)
        return;
    // The base connects it and shows colour, names, mute, PAFL, stereo, the
    // top text, DCA indicators, gate and meters, the safe icon and the mix key.
    cChannelStripControl::Connect(listener);
    // With mSceneSafeAssign set, the mix key keeps what the base has just shown on it.
    if (!Settings().mSceneSafeAssign)
        listener->SetMix(mMixOn);
    listener->SetMixChannelIcon(MIX_CHANNEL_ICON);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_OFF);
    // Rebuilt from the MIDI value, which has no low bit: a fader left at 201 is shown at 200 on a
    // newly connected strip.
    listener->SetFaderRaw(UWORD(mMessages[P::CONTROL_FADER].mLastValue * 2));
    // Cleared first, so a rotary function above 5 leaves the display empty; for 0 to 5
    // ShowRotaryFunction fills it below.
    listener->SetLowerDisplay(LOWER_DISPLAY_NONE, 0);
    // The ranges go out ahead of the values set further down; both are in MIDI steps, 0 to 127.
    listener->SetGainRotaryRange(0, P::LARGEST_MIDI_VALUE);
    listener->SetPanRotaryRange(0, P::LARGEST_MIDI_VALUE);
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        listener->SetCustomRotaryRange(id, 0, P::LARGEST_MIDI_VALUE, false);
    if (Settings().mRotaryFunction <= LAST_ROTARY_FUNCTION)
        ShowRotaryFunction(listener);
    listener->SetGainRotary(mMessages[P::CONTROL_GAIN_ROTARY].mLastValue);
    listener->SetPanRotary(mMessages[P::CONTROL_PAN_ROTARY].mLastValue);
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        listener->SetCustomRotaryValue(id, mMessages[P::CONTROL_FIRST_CUSTOM_ROTARY + id].mLastValue);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_OFF);
    listener->SetText(GetCurrentTextDisplay().c_str());
}

std::string cStripMIDIController::GetCurrentTextDisplay()
{
    if (Settings().mTextDisplayMode == StripMIDIControllerControlsDetail::TEXT_MODE_VALUE)
        return mValueText;
    return cChannelStripControl::GetCurrentTextDisplay();
}
