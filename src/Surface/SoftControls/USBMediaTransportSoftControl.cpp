/*
 * Mirrors the USB player's state, position and sample rate from incoming messages, and turns
 * presses into transport commands or seek targets that depend on them. The state drives both
 * halves: it decides which command a press sends, and through ShowState and ActionTick what the
 * LED does. Presses act on the last state received, and a command does not change mState here;
 * that waits for the player's next state message.
 */
#include "Surface/SoftControls/USBMediaTransportSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr UWORD OWN_COMMAND = PARAMETER_BASE;
constexpr UWORD OWN_STATE = PARAMETER_BASE + 1;
constexpr UWORD OWN_POSITION = PARAMETER_BASE + 2;
constexpr UWORD OWN_SEEK = PARAMETER_BASE + 3;
constexpr UWORD OWN_TRACK = PARAMETER_BASE + 4;
// The rate is a four-byte value at byte 4 of the track details, so a record needs at least 8 bytes
// to be used.
constexpr UWORD RATE_OFFSET = 4;

bool TransportAllowed(int state)
{
    // Having no file set still counts as allowed, since RECORD can arm from there. STOP and
    // PLAY_PAUSE exclude that state themselves.
    return state == USB_AUDIO_NO_FILE_SET || (state >= USB_AUDIO_STOPPED && state <= USB_AUDIO_RECORDING);
}
} // namespace

cUSBMediaTransportSoftControl::cUSBMediaTransportSoftControl(const char *name,
                                                             const cUSBMediaTransportSoftSetting &setting, UWORD index,
                                                             bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 5, ledRole, setting, index, ledRole, callback), mControl(setting.GetTransportControl())
{
    using namespace USBAudioProtocol;
    RequestOptionalParameterLink(MANAGER_NAME, USBAudioProtocol::P_STATE, GetName(), OWN_STATE, 1, true);
    RequestOptionalParameterLink(MANAGER_NAME, P_PLAYBACK_POSITION, GetName(), OWN_POSITION, 1, false);
    RequestOptionalParameterLink(MANAGER_NAME, P_FILE_DETAILS, GetName(), OWN_TRACK, 1, false);
    // The LED control gets no outgoing links, so only the switch control can reach the player.
    if (!ledRole)
    {
        RequestOptionalParameterLink(GetName(), OWN_COMMAND, MANAGER_NAME, P_TRANSPORT, 0, false);
        RequestOptionalParameterLink(GetName(), OWN_SEEK, MANAGER_NAME, USBAudioProtocol::P_SEEK, 0, false);
    }
    mLinksMade = true;
}

ULONG cUSBMediaTransportSoftControl::SeekTarget(ULONG position, ULONG rate, bool forward)
{
    // Worked in signed 64 bits so that neither direction wraps before the clamp. At 48000 Hz the
    // offset is 960000 samples: rewinding from 500000 gives -460000, which becomes 0, and going
    // forward stops at 4294967295.
    const long long offset = static_cast<long long>(rate) * SEEK_OFFSET_DURATION_SECS;
    const long long target = forward ? static_cast<long long>(position) + offset : static_cast<long long>(position) - offset;
    return ULONG(std::clamp(target, 0LL, 0xFFFFFFFFLL));
}

void cUSBMediaTransportSoftControl::SendCommand(eUSBAudioTransport command)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(command), 0);
    Publish(OWN_COMMAND, mInformMessage);
}

void cUSBMediaTransportSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    switch (mControl)
    {
    case STOP:
        if (mTransportAllowed && mState != USB_AUDIO_NO_FILE_SET && mState != USB_AUDIO_STOPPED)
            SendCommand(USB_AUDIO_TRANSPORT_STOP);
        return;
    case PLAY_PAUSE:
        if (!mTransportAllowed || mState == USB_AUDIO_NO_FILE_SET)
            return;
        // When armed, this key starts the recording, just as RECORD does; when playing it pauses,
        // and in the other allowed states it plays.
        if (mState == USB_AUDIO_ARMED)
            SendCommand(USB_AUDIO_TRANSPORT_RECORD);
        else if (mState == USB_AUDIO_PLAYING)
            SendCommand(USB_AUDIO_TRANSPORT_PAUSE);
        else
            SendCommand(USB_AUDIO_TRANSPORT_PLAY);
        return;
    case RECORD:
        if (!mTransportAllowed)
            return;
        // A first press arms and a second one, once the player reports armed, records. The other
        // states from USB_AUDIO_PAUSED to USB_AUDIO_RECORDING send nothing.
        if (mState == USB_AUDIO_ARMED)
            SendCommand(USB_AUDIO_TRANSPORT_RECORD);
        else if (mState < USB_AUDIO_PAUSED || mState > USB_AUDIO_RECORDING)
            SendCommand(USB_AUDIO_TRANSPORT_ARM);
        return;
    case REWIND:
    case FAST_FORWARD:
        // Until track details arrive the rate is 0, so the offset is 0 and the seek goes to the
        // last reported position.
        if (mState != USB_AUDIO_PLAYING)
            return;
        mInformMessage.SetLength(4);
        mInformMessage.SetDataBufferULONG(SeekTarget(mPlaybackPosition, mSampleRate, mControl == FAST_FORWARD), 0);
        Publish(OWN_SEEK, mInformMessage);
        return;
    default: return;
    }
}

void cUSBMediaTransportSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case OWN_STATE:
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        mState = message.GetDataBufferUBYTE(0);
        // A state above this one is stored and shown, but leaves the permission as the previous
        // state set it.
        if (mState <= USB_AUDIO_RESETTING_AFTER_FORMAT)
            mTransportAllowed = TransportAllowed(mState);
        ShowState();
        return;
    case OWN_POSITION:
        if (!ControlMessageHasLength(*this, message, 4))
            return;
        mPlaybackPosition = message.GetDataBufferULONG(0);
        return;
    case OWN_TRACK:
        // A record too short for its rate keeps the rate it had.
        if (!ControlMessageHasLength(*this, message, RATE_OFFSET + 4))
            return;
        mSampleRate = message.GetDataBufferULONG(RATE_OFFSET);
        // The copy is capped at the buffer's size; a shorter record overwrites only the front and
        // leaves the rest of the earlier one.
        std::memcpy(mTrackDetails, message.GetDataBuffer(),
                    std::min<size_t>(message.GetLength(), sizeof mTrackDetails));
        return;
    // The key's own outgoing parameters: a message on them is dropped and not passed to the base
    // class.
    case OWN_COMMAND:
    case OWN_SEEK: return;
    default: cSoftControl::EntrypointMessage(message); return;
    }
}

// Prepares a blink that begins with the lit half. It does not switch the LED on; the caller does
// that.
void cUSBMediaTransportSoftControl::StartPulse(eRGBLEDColours colour)
{
    SetLEDColour(colour);
    mPulsePhase = true;
    mPulseCountdown = LED_PULSE_DURATION;
}

void cUSBMediaTransportSoftControl::ShowState()
{
    // The switch control tracks the same state but has no light to drive.
    if (!IsLEDRole())
        return;
    switch (mControl)
    {
    case STOP:
        if (mState == USB_AUDIO_STOPPED)
        {
            SetLEDColour(TRANSPORT_BUTTON_COLOUR_STOPPED);
            SetLEDState(true);
        }
        else
            SetLEDState(false);
        return;
    case PLAY_PAUSE:
        if (mState == USB_AUDIO_PLAYING)
        {
            // Ends a countdown left over from a pause, so the steady light has no pulse running
            // behind it.
            mPulseCountdown = 0;
            SetLEDColour(TRANSPORT_BUTTON_COLOUR_PLAYING);
            SetLEDState(true);
        }
        else if (mState == USB_AUDIO_PAUSED)
        {
            StartPulse(TRANSPORT_BUTTON_COLOUR_PAUSED);
            SetLEDState(true);
        }
        else
            SetLEDState(false);
        return;
    case RECORD:
        if (mState == USB_AUDIO_RECORDING)
        {
            mPulseCountdown = 0;
            SetLEDColour(TRANSPORT_BUTTON_COLOUR_RECORDING);
            SetLEDState(true);
        }
        else if (mState == USB_AUDIO_ARMED)
        {
            StartPulse(TRANSPORT_BUTTON_COLOUR_REC_ARMED);
            SetLEDState(true);
        }
        else if (mState == USB_AUDIO_ARMING)
            StartPulse(TRANSPORT_BUTTON_COLOUR_REC_ARMED);
        else
            SetLEDState(false);
        return;
    default: return;
    }
}

void cUSBMediaTransportSoftControl::ActionTick()
{
    if (mPulseCountdown == 0)
        return;
    if (--mPulseCountdown != 0)
        return;
    // With a duration of 22, the 22nd tick after StartPulse turns the LED off and the 44th turns
    // it on again. In a state that is neither paused nor armed the countdown is not restarted, so
    // the blinking ends by itself.
    mPulsePhase = !mPulsePhase;
    if (mState == USB_AUDIO_PAUSED || mState == USB_AUDIO_ARMED)
    {
        SetLEDState(mPulsePhase);
        mPulseCountdown = LED_PULSE_DURATION;
    }
}
