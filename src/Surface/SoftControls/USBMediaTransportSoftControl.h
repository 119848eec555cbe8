// A "USB Play/Record" key: one transport button (stop, play/pause, record,
// rewind, fast forward) of "Surface USB Audio Manager". Both controls follow
// the player's state, playback position and track details; the switch
// control alone sends commands (own 0x1000 to the transport parameter) and
// seeks (own 0x1003, u32 samples, to the seek parameter). The LED shows the
// player's state in the button's colours and blinks while paused or armed.
//
// Parameters: 0x1000 command out, 0x1001 state, 0x1002 playback position,
// 0x1003 seek out, 0x1004 track details.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/SoftControls/SoftControl.h"

class cUSBMediaTransportSoftSetting;

class cUSBMediaTransportSoftControl : public cSoftControl
{
public:
    static constexpr UBYTE STOP = 0;
    static constexpr UBYTE PLAY_PAUSE = 1;
    static constexpr UBYTE RECORD = 2;
    static constexpr UBYTE REWIND = 3;
    static constexpr UBYTE FAST_FORWARD = 4;

    static constexpr ULONG SEEK_OFFSET_DURATION_SECS = 20;
    static constexpr UWORD LED_PULSE_DURATION = 22;
    static constexpr eRGBLEDColours TRANSPORT_BUTTON_COLOUR_STOPPED = RGB_LED_BLUE;
    static constexpr eRGBLEDColours TRANSPORT_BUTTON_COLOUR_PLAYING = RGB_LED_GREEN;
    static constexpr eRGBLEDColours TRANSPORT_BUTTON_COLOUR_PAUSED = RGB_LED_GREEN;
    static constexpr eRGBLEDColours TRANSPORT_BUTTON_COLOUR_REC_ARMED = RGB_LED_RED;
    static constexpr eRGBLEDColours TRANSPORT_BUTTON_COLOUR_RECORDING = RGB_LED_RED;

    cUSBMediaTransportSoftControl(const char *name, const cUSBMediaTransportSoftSetting &setting, UWORD index,
                                  bool ledRole, cSoftLEDCallback *callback);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    int GetState() const { return mState; }
    ULONG GetSampleRate() const { return mSampleRate; }
    // Position ± 20 s at the track's rate, kept within a u32.
    static ULONG SeekTarget(ULONG position, ULONG rate, bool forward);

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void SendCommand(eUSBAudioTransport command);
    void ShowState();
    void StartPulse(eRGBLEDColours colour);

    UBYTE mControl;
    UWORD mPulseCountdown = 0;
    bool mPulsePhase = false;
    ULONG mPlaybackPosition = 0;
    int mState = USB_AUDIO_NO_DRIVE;
    bool mTransportAllowed = false;
    ULONG mSampleRate = 0;
    UBYTE mTrackDetails[USBAudioProtocol::FILE_DETAILS_LENGTH] = {};
};
