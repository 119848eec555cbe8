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
// u8 signal-present flags: input channel 0-127, mix 0-63 (the right leg +
// 1), the selected channel's post digital attenuation, post gate and PEQ
// (a mix: post PEQ; an FX return: after its EQ) and post compressor, the
// PAFL bus's left and right (0x1DA0 repeats the left), FX unit 0-15's send
// and return.
constexpr UWORD P_FIRST_INPUT_PRESENT = 0x1CDB;
constexpr UWORD P_FIRST_MIX_PRESENT = 0x1D5B;
constexpr UWORD P_SELECTED_POST_ATTENUATION_PRESENT = 0x1D9B;
constexpr UWORD P_SELECTED_POST_PEQ_PRESENT = 0x1D9C;
constexpr UWORD P_SELECTED_POST_COMPRESSOR_PRESENT = 0x1D9D;
constexpr UWORD P_PAFL_LEFT_PRESENT = 0x1D9E;
constexpr UWORD P_PAFL_RIGHT_PRESENT = 0x1D9F;
constexpr UWORD P_PAFL_LEFT_PRESENT_AGAIN = 0x1DA0;
constexpr UWORD P_FIRST_FX_SEND_PRESENT = 0x1DA1;
constexpr UWORD P_FIRST_FX_RETURN_PRESENT = 0x1DB1;
// Always -32767, -32767: what a meter shows that has nothing to show.
constexpr UWORD P_SILENCE_METER = 0x1DC1;
// Always 0: what a present flag shows that has nothing to show.
constexpr UWORD P_SILENCE_FLAG = 0x1DC2;
// In: u8 the surface's PAFL bus, whose peaks light the PAFL LEDs.
constexpr UWORD P_PAFL_NUMBER = 0x1DC7;
} // namespace MeteringRepeaterProtocol
