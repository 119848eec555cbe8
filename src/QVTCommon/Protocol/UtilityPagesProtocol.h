// The utility set-up pages' own net objects, each under the touch-screen
// prefix. The MIDI page is itself "MIDI Form Driver": it stands between the
// channel control and the rack's "MIDI Manager" (MIDIManagerProtocol), so
// that the rack hears a channel only on Apply; its transport switches are
// linked to the rack's "MIDI MMC Mediator". The library manager page
// publishes its two list boxes for the external controller.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace UtilityPagesProtocol
{
inline constexpr char MIDI_FORM_NAME[] = "MIDI Form Driver";
constexpr UWORD MIDI_FORM_NUMBER_OF_PARAMETERS = 2;
// In and out: u16, the channel being edited (0..11), linked with the
// channel control.
constexpr UWORD MIDI_P_PENDING_CHANNEL = 0x1000;
constexpr UWORD MIDI_PENDING_CHANNEL_LENGTH = 2;
// In: u8, the channel the rack reports; out: u8, the channel applied,
// linked with the rack manager's channel.
constexpr UWORD MIDI_P_APPLIED_CHANNEL = 0x1001;
constexpr UWORD MIDI_APPLIED_CHANNEL_LENGTH = 1;
// Channels 0..11: the rack uses five from its base channel.
constexpr UBYTE MIDI_CHANNEL_LIMIT = 12;

inline constexpr char MIDI_CHANNEL_CONTROL_NAME[] = "MIDI Form Channel TextField";
inline constexpr char MIDI_BACKWARD_SWITCH_NAME[] = "MIDI Transport Backward Switch";
inline constexpr char MIDI_FORWARD_SWITCH_NAME[] = "MIDI Transport Forward Switch";
inline constexpr char MIDI_STOP_SWITCH_NAME[] = "MIDI Stop Switch";
inline constexpr char MIDI_RECORD_SWITCH_NAME[] = "MIDI Record Switch";
inline constexpr char MIDI_PLAY_SWITCH_NAME[] = "MIDI Play Switch";
inline constexpr char MIDI_PAUSE_SWITCH_NAME[] = "MIDI Pause Switch";

// "%s Library List Box" of each side.
inline constexpr char LIBRARY_SBC_LIST_NAME[] = "Library Manager SBC Library List Box";
inline constexpr char LIBRARY_USB_LIST_NAME[] = "Library Manager USB Library List Box";
} // namespace UtilityPagesProtocol
