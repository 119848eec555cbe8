// The wire contract of the rack's "Main PAFL Gains": the stored PAFL routing
// that the mix mixer applies. Per PAFL bus the target PAFL mix (strip type
// byte, number byte), and per channel of that mix a left and a right gain
// word, kept exactly as received. The mix mixer links every parameter one
// to one onto its own (MixMixerProtocol::TARGET_PAFL_MIX and after); the
// PAFL screen, the touch screen's target control, the show files and the
// editor's remote links use these numbers too.
//
// Status, version 2: version byte, per bus the target type and number (20
// bytes), then per bus and channel the left and right gain words (240
// bytes). Version 1 carries no targets.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace MainPAFLGainsProtocol
{
inline constexpr char OBJECT_NAME[] = "Main PAFL Gains";
constexpr int NUMBER_OF_PAFLS = MixerBlocksProtocol::NUMBER_OF_PAFLS;
constexpr int NUMBER_OF_CHANNELS = 6; // of the target mix
constexpr UWORD NUMBER_OF_PARAMETERS = 130;
constexpr UBYTE STATUS_VERSION_WITHOUT_TARGETS = 1;
constexpr UBYTE STATUS_VERSION = 2;
constexpr int STATUS_TARGET_BYTES = 2 * NUMBER_OF_PAFLS;
constexpr int STATUS_GAIN_BYTES = 2 * 2 * NUMBER_OF_CHANNELS * NUMBER_OF_PAFLS;
constexpr int STATUS_LENGTH = 1 + STATUS_TARGET_BYTES + STATUS_GAIN_BYTES;   // 261
constexpr int STATUS_LENGTH_WITHOUT_TARGETS = 1 + STATUS_GAIN_BYTES;          // 241

// Per PAFL bus (block + bus): the target mix, two bytes.
constexpr UWORD TARGET = 0x1000;
// Per channel and PAFL bus (block + 10 x channel + bus): gain words.
constexpr UWORD LEFT_GAIN = 0x100A;
constexpr UWORD RIGHT_GAIN = 0x1046;

constexpr UWORD Target(int pafl) { return MixerBlocksProtocol::PerChannel(TARGET, pafl); }
constexpr UWORD LeftGain(int channel, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(LEFT_GAIN, channel, pafl);
}
constexpr UWORD RightGain(int channel, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(RIGHT_GAIN, channel, pafl);
}
} // namespace MainPAFLGainsProtocol
