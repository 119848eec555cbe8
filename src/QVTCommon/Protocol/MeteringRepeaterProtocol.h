// The local "Metering Repeater" as the surface and the screens use it: the
// names below are those of MeteringProtocol, which holds the whole contract
// of the repeaters. A meter point is s16 level, s16 peak; a gain-reduction
// point s16 value, u8 flag.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

namespace MeteringRepeaterProtocol
{
inline constexpr const char *OBJECT_NAME = MeteringProtocol::METERING_REPEATER_NAME;

// Mix post-fader meters (type 15), + mix number (the right leg + 1).
constexpr UWORD P_MIX_POST_FADER_METERS = MeteringProtocol::FIRST_MIX_POINT + 5 * MeteringProtocol::MIXES;
constexpr UWORD P_RTA_METER_DATA = MeteringProtocol::P_RTA_DATA;
// The selected input's gate and the selected channel's compressor gain
// reduction; a new selection resets both to s16 0, u8 1.
constexpr UWORD P_SELECTED_GATE_GAIN_REDUCTION = MeteringProtocol::P_SELECTED_GATE_GAIN_REDUCTION;
constexpr UWORD P_SELECTED_COMPRESSOR_GAIN_REDUCTION = MeteringProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION;
constexpr UWORD GAIN_REDUCTION_LENGTH = MeteringProtocol::RAW_POINT_LENGTH;
// In: u8 strip type, u8 ignored, u8 number (input channel, mix number or FX
// unit); the bank switcher manager's selected channel.
constexpr UWORD P_CHANNEL_SELECTION = MeteringProtocol::P_CHANNEL_SELECTION;
constexpr UWORD CHANNEL_SELECTION_LENGTH = MeteringProtocol::CHANNEL_SELECTION_LENGTH;
constexpr UWORD P_SILENCE_METER = MeteringProtocol::P_SILENCE_METER;
// In: u8 the surface's PAFL bus, whose peaks light the PAFL LEDs.
constexpr UWORD P_PAFL_NUMBER = MeteringProtocol::P_PAFL_NUMBER;

// The meter ballistics, in and out, u16 each: the attack (a rise, positive)
// and the release (a fall, negative) as gain words (GainToUWORD) of dB per
// 20 ms frame, the peak hold in frames (0 holds for ever). Any payload to
// the peak release lets every held peak fall.
constexpr UWORD P_ATTACK = MeteringProtocol::P_ATTACK_STEP;       // 0x1DC3
constexpr UWORD P_RELEASE = MeteringProtocol::P_DECAY_STEP;       // 0x1DC4
constexpr UWORD P_PEAK_HOLD = MeteringProtocol::P_HOLD_TIME;      // 0x1DC5
constexpr UWORD P_PEAK_RELEASE = MeteringProtocol::P_RESET_PEAKS; // 0x1DC6
constexpr UWORD BALLISTICS_LENGTH = MeteringProtocol::BALLISTICS_LENGTH;
// The repeater's defaults as they travel: +40 dB a frame (0xA800), 25 frames.
constexpr UWORD DEFAULT_ATTACK_WORD = UWORD(MeteringProtocol::DEFAULT_ATTACK_STEP + 32768);
constexpr UWORD DEFAULT_PEAK_HOLD = MeteringProtocol::DEFAULT_HOLD_TIME;
} // namespace MeteringRepeaterProtocol
