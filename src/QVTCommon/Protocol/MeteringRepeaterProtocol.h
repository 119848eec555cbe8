// The wire contract of the local "Metering Repeater": the rack's meters
// repeated to the surface's and the screens' meters, and the two things the
// surface tells it, the selected channel and the PAFL bus it listens to.
// A meter point is s16 level, s16 peak; a gain-reduction point s16 value,
// u8 flag.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

namespace MeteringRepeaterProtocol
{
inline constexpr const char *OBJECT_NAME = RTAControlProtocol::METERING_REPEATER_NAME;

// Mix post-fader meters, + mix number (the right leg + 1).
constexpr UWORD P_MIX_POST_FADER_METERS = 0x15C9;
constexpr UWORD P_RTA_METER_DATA = RTAControlProtocol::REPEATER_P_METER_DATA;
// The selected input's gate and the selected channel's compressor gain
// reduction; a new selection resets both to s16 0, u8 1.
constexpr UWORD P_SELECTED_GATE_GAIN_REDUCTION = 0x1CCC;
constexpr UWORD P_SELECTED_COMPRESSOR_GAIN_REDUCTION = 0x1CCE;
constexpr UWORD GAIN_REDUCTION_LENGTH = 3;
// In: u8 strip type, u8 ignored, u8 number (input channel, mix number or FX
// unit); the bank switcher manager's selected channel.
constexpr UWORD P_CHANNEL_SELECTION = 0x1CDA;
constexpr UWORD CHANNEL_SELECTION_LENGTH = 3;
// Always -32767, -32767: what a meter shows that has nothing to show.
constexpr UWORD P_SILENCE_METER = 0x1DC1;
// In: u8 the surface's PAFL bus, whose peaks light the PAFL LEDs.
constexpr UWORD P_PAFL_NUMBER = 0x1DC7;
} // namespace MeteringRepeaterProtocol
