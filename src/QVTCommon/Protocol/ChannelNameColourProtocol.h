// The per-type channel name and colour objects of the rack (and, for the
// MIDI strips, of the surface): their names and channel counts. Each holds
// the name of channel n at parameter 0x1000 + n (9 bytes: at most 8 bytes of
// text and a NUL) and its colour at 0x1000 + count + n (1 byte, kept as it
// comes: codes 0 to MAXIMUM_COLOUR are the colours, and whoever shows a
// colour limits the rest); the monitor object's two entries are the wedge
// (0) and the IEM (1).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ChannelNameColourProtocol
{
constexpr int NAME_LENGTH = 8;
constexpr int NAME_FIELD_SIZE = NAME_LENGTH + 1;
constexpr int COLOUR_FIELD_SIZE = 1;
constexpr UBYTE MAXIMUM_COLOUR = 7;
// Channel n's name and colour on an object of `count` channels.
constexpr UWORD P_FIRST_NAME = 0x1000;
constexpr UWORD NameParameter(int channel) { return UWORD(P_FIRST_NAME + channel); }
constexpr UWORD ColourParameter(int count, int channel) { return UWORD(P_FIRST_NAME + count + channel); }

constexpr const char *INPUT_OBJECT = "Input Channel Name Colour Manager";
constexpr const char *MONO_GROUP_OBJECT = "Mono Group Channel Name Colour Manager";
constexpr const char *STEREO_GROUP_OBJECT = "Stereo Group Channel Name Colour Manager";
constexpr const char *MONO_AUX_OBJECT = "Mono Aux Channel Name Colour Manager";
constexpr const char *STEREO_AUX_OBJECT = "Stereo Aux Channel Name Colour Manager";
constexpr const char *MONO_FX_SEND_OBJECT = "Mono FX Send Channel Name Colour Manager";
constexpr const char *STEREO_FX_SEND_OBJECT = "Stereo FX Send Channel Name Colour Manager";
constexpr const char *MAIN_OBJECT = "Main Channel Name Colour Manager";
constexpr const char *MONO_MATRIX_OBJECT = "Mono Matrix Channel Name Colour Manager";
constexpr const char *STEREO_MATRIX_OBJECT = "Stereo Matrix Channel Name Colour Manager";
constexpr const char *FX_RETURN_OBJECT = "FX Return Channel Name Colour Manager";
constexpr const char *DCA_OBJECT = "DCA Channel Name Colour Manager";
constexpr const char *MONITOR_OBJECT = "Monitor Channel Name Colour Manager";
// On the surface.
constexpr const char *MIDI_STRIP_OBJECT = "MIDI Strip Name Colour Manager";

// Channels on each object (its colour block starts this far after its names).
constexpr int INPUT_COUNT = 128;
constexpr int MONO_GROUP_COUNT = 64;
constexpr int STEREO_GROUP_COUNT = 32;
constexpr int MONO_AUX_COUNT = 64;
constexpr int STEREO_AUX_COUNT = 32;
constexpr int MONO_FX_SEND_COUNT = 16;
constexpr int STEREO_FX_SEND_COUNT = 16;
constexpr int MAIN_COUNT = 6;
constexpr int MONO_MATRIX_COUNT = 64;
constexpr int STEREO_MATRIX_COUNT = 32;
constexpr int FX_RETURN_COUNT = 16;
constexpr int DCA_COUNT = 24;
constexpr int MONITOR_COUNT = 2; // the wedge and the IEM
constexpr int MIDI_STRIP_COUNT = 32;

// The monitor object's parameters.
constexpr UWORD P_WEDGE_NAME = 0x1000;
constexpr UWORD P_IEM_NAME = 0x1001;
constexpr UWORD P_WEDGE_COLOUR = 0x1002;
constexpr UWORD P_IEM_COLOUR = 0x1003;
} // namespace ChannelNameColourProtocol
