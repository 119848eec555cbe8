// The shapes of the rack mixers' parameter blocks. A mixer lays each setting
// out as one block of consecutive parameters: one per channel, one per
// channel and mix bus, one per channel and DCA, or one per channel and PAFL
// bus. Each mixer's protocol header names its blocks and builds its
// parameter numbers with these, so every mixer and every client counts a
// block the same way.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MixerBlocksProtocol
{
constexpr int NUMBER_OF_MIXES = 64; // mix buses, mains and PAFL buses included
constexpr int NUMBER_OF_DCAS = 32;
constexpr int NUMBER_OF_PAFLS = 10;

// block + channel
constexpr UWORD PerChannel(UWORD block, int channel) { return UWORD(block + channel); }
// block + 64 x channel + mix
constexpr UWORD PerChannelAndMix(UWORD block, int channel, int mix)
{
    return UWORD(block + NUMBER_OF_MIXES * channel + mix);
}
// block + 32 x channel + DCA
constexpr UWORD PerChannelAndDCA(UWORD block, int channel, int dca)
{
    return UWORD(block + NUMBER_OF_DCAS * channel + dca);
}
// block + 10 x channel + PAFL bus
constexpr UWORD PerChannelAndPAFL(UWORD block, int channel, int pafl)
{
    return UWORD(block + NUMBER_OF_PAFLS * channel + pafl);
}
} // namespace MixerBlocksProtocol
