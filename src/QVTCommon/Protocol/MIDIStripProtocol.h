// A surface MIDI strip, "Surface Strip, MIDI %02d" (1-based, with the
// surface's prefix): the MIDI message each control sends, one length byte
// then up to 15 bytes, and the local flags of its three keys, one byte 0
// or 1. The touch screen's MIDI strip page links each to a UI object.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstddef>

namespace MIDIStripProtocol
{
inline constexpr char STRIP_OBJECT_FORMAT[] = "Surface Strip, MIDI %02d";
constexpr UBYTE MAXIMUM_MESSAGE_BYTES = 15;

// The MIDI the strip's controls send, one message's bytes (linked to the
// surface's MIDI manager).
constexpr UWORD P_MIDI_OUT = 0x103B;
constexpr UWORD P_FADER_MESSAGE = 4156;
constexpr UWORD P_GAIN_ROTARY_MESSAGE = 4157;
constexpr UWORD P_PAN_ROTARY_MESSAGE = 4158;
constexpr UWORD P_CUSTOM_ROTARY_MESSAGE = 4159; // + rotary 0-3
constexpr UWORD P_MUTE_MESSAGE = 4163;
constexpr UWORD P_PAFL_MESSAGE = 4164;
constexpr UWORD P_MIX_MESSAGE = 4165;
constexpr UWORD P_MUTE_IS_LOCAL = 4166;
constexpr UWORD P_PAFL_IS_LOCAL = 4167;
constexpr UWORD P_MIX_IS_LOCAL = 4168;
// The values last received over MIDI: the fader position (UWORD, twice the
// MIDI value), the gain, pan and four custom rotaries (UWORD), then each
// key's state and whether it is pressed (bools).
// What the strip's matcher found for control k (one byte, the MIDI value).
constexpr UWORD P_FIRST_RECEIVED_VALUE = 0x1049; // + control 0-9
constexpr UWORD P_FADER_VALUE = 0x1053;
constexpr UWORD P_GAIN_ROTARY_VALUE = 0x1054;
constexpr UWORD P_PAN_ROTARY_VALUE = 0x1055;
constexpr UWORD P_CUSTOM_ROTARY_VALUE = 0x1056; // + rotary 0-3
constexpr UWORD P_LAST_ROTARY_VALUE = 0x1059; // custom rotary 4
constexpr UWORD P_MUTE_STATE = 0x105A;
constexpr UWORD P_MUTE_PRESSED = 0x105B;
constexpr UWORD P_PAFL_STATE = 0x105C;
constexpr UWORD P_PAFL_PRESSED = 0x105D;
constexpr UWORD P_MIX_STATE = 0x105E;
constexpr UWORD P_MIX_PRESSED = 0x105F;

// The strip's scene status: the version, then each control's message as
// its length byte and bytes (fader, gain, pan, custom rotaries 1-4, mute,
// PAFL and mix key), then the three keys' local flags.
constexpr UBYTE STATUS_VERSION = 1;
constexpr int NUMBER_OF_CONTROLS = 10;
// Control indices, in the order above.
constexpr int CONTROL_FADER = 0;
constexpr int CONTROL_GAIN_ROTARY = 1;
constexpr int CONTROL_PAN_ROTARY = 2;
constexpr int CONTROL_FIRST_CUSTOM_ROTARY = 3; // + rotary 0-3
constexpr int CONTROL_MUTE_KEY = 7;
constexpr int CONTROL_PAFL_KEY = 8;
constexpr int CONTROL_MIX_KEY = 9;
constexpr UWORD SettingParameter(int control) { return UWORD(P_FADER_MESSAGE + control); }
constexpr UWORD ReceivedValueParameter(int control) { return UWORD(P_FIRST_RECEIVED_VALUE + control); }
// The values a key sends: on, and off.
constexpr UBYTE KEY_ON_VALUE = 127;
constexpr UBYTE KEY_OFF_VALUE = 63;
constexpr UBYTE LARGEST_MIDI_VALUE = 127;
constexpr int NUMBER_OF_LOCAL_FLAGS = 3;
constexpr std::size_t SHORTEST_STATUS_LENGTH = 1 + NUMBER_OF_CONTROLS + NUMBER_OF_LOCAL_FLAGS;
// A message's byte that the control's value takes the place of.
constexpr UBYTE VALUE_PLACEHOLDER = 0xFF;
constexpr int DEFAULT_MESSAGE_LENGTH = 3;
// A fresh strip's message of control `control` (0-9) on strip `strip`
// (0-31): its status byte and its controller or note number; the value
// follows.
struct sDefaultMessage
{
    UBYTE mStatus;
    UBYTE mNumber;
};
constexpr sDefaultMessage DefaultMessage(int control, UBYTE strip)
{
    constexpr UBYTE CONTROL_CHANGE_CHANNEL_2 = 0xB1;
    constexpr UBYTE CONTROL_CHANGE_CHANNEL_3 = 0xB2;
    constexpr UBYTE NOTE_ON_CHANNEL_2 = 0x91;
    // Custom rotaries 3 and 4 start as copies of 1 and 2.
    constexpr UBYTE OFFSETS[NUMBER_OF_CONTROLS] = {0, 0, 32, 64, 96, 64, 96, 0, 64, 32};
    const UBYTE status = control == 0 ? CONTROL_CHANGE_CHANNEL_2
                         : control < 7 ? CONTROL_CHANGE_CHANNEL_3
                                       : NOTE_ON_CHANNEL_2;
    return {status, UBYTE(strip + OFFSETS[control])};
}
} // namespace MIDIStripProtocol
