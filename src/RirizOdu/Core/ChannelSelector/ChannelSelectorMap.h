// Where a rack channel selector keeps each value: for every surface
// parameter (0x1000-0x10DA) its value kind and, per channel type (input,
// FX return, mix), the block of per-channel parameters that the rack's
// processing objects are linked to; and the other way round, for every
// block parameter, the surface parameter, channel type and channel it
// stands for. One table, built once, shared by every selector.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

namespace ChannelSelectorMap
{
enum eValueKind : UBYTE
{
    KIND_NONE = 0,
    KIND_BYTE,
    KIND_WORD,
    KIND_HPF_TYPE,
    KIND_PEQ_TYPE,
    KIND_KEY,   // strip type, number
    KIND_PAIR,  // UWORD minimum, UWORD maximum, a 0 byte
    KIND_GRAPH, // band, five SLONGs
    KIND_NOTICE // no value
};

// Channel types that have blocks, in table order.
enum eBlockType : UBYTE
{
    BLOCK_INPUT = 0,
    BLOCK_FX_RETURN = 1,
    BLOCK_MIX = 2,
    NUMBER_OF_BLOCK_TYPES = 3
};

constexpr UWORD FIRST_BLOCK_PARAMETER = 0x10DB;
constexpr UWORD PAFL_CLEAR_SOURCE = 0x77CB;
constexpr UWORD NUMBER_OF_PARAMETERS = PAFL_CLEAR_SOURCE - 0x1000 + 1; // 26,572
constexpr UWORD NUMBER_OF_BLOCK_PARAMETERS = PAFL_CLEAR_SOURCE - FIRST_BLOCK_PARAMETER;
constexpr UBYTE CHANNELS[NUMBER_OF_BLOCK_TYPES] = {128, 16, 64};

struct sBlock
{
    UWORD mBase = 0; // 0: the type has no block for the parameter
    UWORD mStride = 1;
};

struct sSurfaceParameter
{
    eValueKind mKind = KIND_NONE;
    sBlock mBlocks[NUMBER_OF_BLOCK_TYPES];
};

struct sBlockParameter
{
    UWORD mSurface = 0; // 0: not a block parameter
    UBYTE mType = 0;    // eBlockType
    UBYTE mChannel = 0;
    eValueKind mKind = KIND_NONE; // the surface parameter's
    // For a value a selector only stores while its channel is not selected,
    // the kind's wire length; 0 for a graph band, a notice and a value that
    // may come as a whole word (TakesWholeWords).
    UBYTE mStoredLength = 0;
};

// Mix parameters whose rack value may come as a whole 32-bit word, stored
// as it comes when at least four bytes come.
constexpr bool TakesWholeWords(UWORD surface) { return surface == 0x10D4 || surface == 0x10D5; }

// The surface parameter's entry; an all-empty one outside 0x1000-0x10DA.
const sSurfaceParameter &Surface(UWORD parameter);
// The block parameter of `channel` of `type` for a surface parameter, 0
// when that type has none or the channel is out of range.
UWORD BlockParameter(UWORD surface, UBYTE type, UBYTE channel);
// Every block parameter's entry, from FIRST_BLOCK_PARAMETER on
// (NUMBER_OF_BLOCK_PARAMETERS of them), for a caller that looks up many.
const sBlockParameter *BlockTable();
// What a block parameter stands for; null outside the blocks.
const sBlockParameter *Block(UWORD parameter);
// Payload bytes of a value of that kind on the wire.
UBYTE WireLength(eValueKind kind);
} // namespace ChannelSelectorMap
