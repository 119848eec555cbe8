/*
 * Builds the lookup tables between surface parameters and per-channel block parameters, and
 * answers queries on them. The sTables constructor first fills mSurface from the row list and from
 * loops over the regular groups, then walks mSurface to derive the inverse table mBlocks, so a new
 * row must be in place before that walk. Tables() builds both on first use and they stay constant
 * afterwards, so returned references and pointers remain valid. Where a channel's values sit is
 * base + stride * channel throughout.
 */
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorMap.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"

namespace ChannelSelectorMapDetail
{
using namespace ChannelSelectorMap;
namespace P = ChannelSelectorProtocol;

// Subtracted from a surface parameter to index mSurface; with the first parameter at 0x1000,
// 0x1034 is entry 0x34.
constexpr UWORD FIRST = ChannelSelectorProtocol::FIRST_SURFACE_PARAMETER;
constexpr int COUNT = ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS;

// A row with one parameter per channel: kind, input, FX return and mix
// block bases (0 for none).
struct sSimpleRow
{
    UWORD mSurface;
    eValueKind mKind;
    UWORD mInput;
    UWORD mMix;
};

// These rows use the default stride of 1, so a block takes one number per channel. Input block
// 0x10DB with 128 channels ends at 0x115A, and the next starts at 0x115B; mix blocks are 64 apart,
// as 0x770B and 0x774B. A new base must not overlap a neighbour's span.
constexpr sSimpleRow SIMPLE_ROWS[] = {
    {0x1000, KIND_BYTE, 0x10DB, 0},      {0x1001, KIND_WORD, 0x115B, 0},      {0x1002, KIND_BYTE, 0x11DB, 0},
    {0x1003, KIND_WORD, 0x125B, 0},      {0x1004, KIND_BYTE, 0x12DB, 0},      {0x1005, KIND_HPF_TYPE, 0x135B, 0},
    {0x1006, KIND_WORD, 0x13DB, 0},      {0x1007, KIND_BYTE, 0x145B, 0},      {0x1008, KIND_WORD, P::INPUT_PREAMP_GAIN_BLOCK, P::MIX_PREAMP_GAIN_BLOCK},
    {0x1009, KIND_WORD, 0x15DB, 0x75CB}, {0x100A, KIND_BYTE, P::INPUT_PREAMP_48V_BLOCK, P::MIX_PREAMP_48V_BLOCK}, {0x100B, KIND_BYTE, P::INPUT_PREAMP_PAD_BLOCK, P::MIX_PREAMP_PAD_BLOCK},
    {0x100C, KIND_BYTE, 0x165B, 0x760B}, {0x100E, KIND_BYTE, P::INPUT_SRC_BYPASS_BLOCK, P::MIX_SRC_BYPASS_BLOCK}, {0x100F, KIND_BYTE, 0x17DB, 0},
    {0x1010, KIND_BYTE, 0x185B, 0},      {0x1011, KIND_BYTE, 0x18DB, 0},      {0x1012, KIND_WORD, 0x195B, 0},
    {0x1013, KIND_BYTE, 0x19DB, 0},      {0x1014, KIND_BYTE, 0x1A5B, 0},      {0x1015, KIND_WORD, 0x1ADB, 0},
    {0x1016, KIND_WORD, 0x1B5B, 0},      {0x1017, KIND_WORD, 0x1BDB, 0},      {0x1018, KIND_WORD, 0x1C5B, 0},
    {0x1019, KIND_WORD, 0x1CDB, 0},      {0x101A, KIND_BYTE, 0x1D5B, 0x76CB}, {0x101B, KIND_WORD, 0x1DDB, 0},
    {0x101C, KIND_WORD, 0x1E5B, 0},      {0x101D, KIND_PEQ_TYPE, 0x1EDB, 0},  {0x101E, KIND_PEQ_TYPE, 0x1F5B, 0},
    {0x101F, KIND_BYTE, 0x1FDB, 0},      {0x1020, KIND_BYTE, 0x205B, 0},      {0x1021, KIND_WORD, 0x20DB, 0},
    {0x1022, KIND_WORD, 0x215B, 0},      {0x1023, KIND_WORD, 0x225B, 0},      {0x1024, KIND_WORD, 0x22DB, 0},
    {0x1025, KIND_WORD, 0x235B, 0},      {0x1026, KIND_WORD, 0x23DB, 0},      {0x1027, KIND_WORD, 0x245B, 0},
    {0x1028, KIND_BYTE, 0x21DB, 0},      {0x1029, KIND_BYTE, 0x24DB, 0},      {0x102A, KIND_BYTE, 0x255B, 0},
    {0x102B, KIND_WORD, 0x25DB, 0},      {0x102C, KIND_BYTE, 0x265B, 0},      {0x102D, KIND_KEY, 0x26DB, 0},
    {0x102E, KIND_BYTE, 0x275B, 0x770B}, {0x102F, KIND_BYTE, 0x27DB, 0x774B}, {0x1030, KIND_BYTE, 0x285B, 0x778B},
    // A mix has one insert: its blocks serve both insert rows.
    {0x1031, KIND_BYTE, 0x28DB, 0x770B}, {0x1032, KIND_BYTE, 0x295B, 0x774B}, {0x1033, KIND_BYTE, 0x29DB, 0x778B},
    {0x1092, KIND_BYTE, 0, 0x644B},      {0x1093, KIND_BYTE, 0, 0x648B},      {0x1094, KIND_GRAPH, 0, 0x64CB},
    {0x1095, KIND_NOTICE, 0, 0x650B},    {0x10D2, KIND_PEQ_TYPE, 0, 0x744B},  {0x10D3, KIND_PEQ_TYPE, 0, 0x748B},
    {0x10D4, KIND_BYTE, 0, 0x74CB},      {0x10D5, KIND_BYTE, 0, 0x750B},
};

// The values of one EQ band: width, frequency, gain, range, bypass.
constexpr eValueKind EQ_BAND_KINDS[5] = {KIND_WORD, KIND_WORD, KIND_WORD, KIND_PAIR, KIND_BYTE};

// Indexed by offset from surface parameter 0x104B, so the order matters: entry 12, the pair, is
// 0x1057 and entry 42, the key, is 0x1075.
constexpr eValueKind COMPRESSOR_KINDS[43] = {
    KIND_WORD, KIND_WORD, KIND_PEQ_TYPE, KIND_PEQ_TYPE, KIND_WORD, KIND_WORD, KIND_BYTE, KIND_BYTE, KIND_WORD,
    KIND_WORD, KIND_BYTE, KIND_WORD,     KIND_PAIR,     KIND_WORD, KIND_BYTE, KIND_BYTE, KIND_BYTE, KIND_BYTE,
    KIND_BYTE, KIND_BYTE, KIND_WORD,     KIND_WORD,     KIND_BYTE, KIND_WORD, KIND_WORD, KIND_BYTE, KIND_WORD,
    KIND_WORD, KIND_BYTE, KIND_WORD,     KIND_WORD,     KIND_WORD, KIND_BYTE, KIND_WORD, KIND_WORD, KIND_WORD,
    KIND_WORD, KIND_WORD, KIND_WORD,     KIND_BYTE,     KIND_WORD, KIND_WORD, KIND_KEY};

struct sTables
{
    sSurfaceParameter mSurface[COUNT];
    std::vector<sBlockParameter> mBlocks;
    // Stays at its defaults, KIND_NONE and bases of 0, and is what Surface returns for a number
    // out of range.
    sSurfaceParameter mEmpty;

    sTables() : mBlocks(NUMBER_OF_BLOCK_PARAMETERS)
    {
        for (const sSimpleRow &row : SIMPLE_ROWS)
        {
            sSurfaceParameter &entry = mSurface[row.mSurface - FIRST];
            entry.mKind = row.mKind;
            entry.mBlocks[BLOCK_INPUT].mBase = row.mInput;
            entry.mBlocks[BLOCK_MIX].mBase = row.mMix;
        }
        // 4-band EQ: band b, value j; 20 parameters per channel.
        for (UWORD b = 0; b < 4; ++b)
            for (UWORD j = 0; j < 5; ++j)
            {
                // Surface and block share the same order within a channel. Band 2, value 1 is
                // surface 0x103F and input block 0x2A66; with a stride of 20, input channel 3 has
                // it at 0x2A66 + 60 = 0x2AA2.
                sSurfaceParameter &entry = mSurface[0x1034 + 5 * b + j - FIRST];
                entry.mKind = EQ_BAND_KINDS[j];
                entry.mBlocks[BLOCK_INPUT] = {UWORD(0x2A5B + 5 * b + j), 20};
                entry.mBlocks[BLOCK_FX_RETURN] = {UWORD(0x34DB + 5 * b + j), 20};
                entry.mBlocks[BLOCK_MIX] = {UWORD(0x362B + 5 * b + j), 20};
            }
        SetAllTypes(0x1048, KIND_BYTE, 0x345B, 0x361B, 0x3B2B);
        SetAllTypes(0x1049, KIND_PEQ_TYPE, 0x3B6B, 0x3C6B, 0x3C8B);
        SetAllTypes(0x104A, KIND_PEQ_TYPE, 0x3BEB, 0x3C7B, 0x3CCB);
        for (UWORD m = 0; m < 43; ++m)
        {
            sSurfaceParameter &entry = mSurface[0x104B + m - FIRST];
            entry.mKind = COMPRESSOR_KINDS[m];
            // Each value has its own run of channels, 0x80 numbers for inputs and 0x40 for mixes.
            // The 43 input runs end just before 0x528B, where the mix runs begin.
            entry.mBlocks[BLOCK_INPUT].mBase = UWORD(0x3D0B + 0x80 * m);
            entry.mBlocks[BLOCK_MIX].mBase = UWORD(0x528B + 0x40 * m);
        }
        for (UWORD g = 0; g < 28; ++g)
        {
            sSurfaceParameter &entry = mSurface[0x1076 + g - FIRST];
            entry.mKind = KIND_WORD;
            // All 28 values of a mix lie together, so the next mix starts 28 further on; 64 mixes
            // fill 0x5D4B to 0x644A.
            entry.mBlocks[BLOCK_MIX] = {UWORD(0x5D4B + g), 28};
        }
        // 12-band EQ: band n, value j; 60 parameters per channel.
        for (UWORD j = 0; j < 5; ++j)
            for (UWORD n = 0; n < 12; ++n)
            {
                // The two sides are ordered differently: the surface groups by value, the block by
                // band. Band 2, value 3 is surface 0x1096 + 38 = 0x10BC but block 0x654B + 13 =
                // 0x6558, and 0x6594 for mix 1.
                sSurfaceParameter &entry = mSurface[0x1096 + 12 * j + n - FIRST];
                entry.mKind = EQ_BAND_KINDS[j];
                entry.mBlocks[BLOCK_MIX] = {UWORD(0x654B + 5 * n + j), 60};
            }
        // The inverse; a block that serves two rows stands for the first.
        for (int s = 0; s < COUNT; ++s)
            for (UBYTE type = 0; type < NUMBER_OF_BLOCK_TYPES; ++type)
            {
                const sBlock &block = mSurface[s].mBlocks[type];
                // A base of 0 means the type lacks this parameter; going on would index before the
                // start of mBlocks.
                if (block.mBase == 0)
                    continue;
                for (int c = 0; c < CHANNELS[type]; ++c)
                {
                    sBlockParameter &inverse = mBlocks[block.mBase + block.mStride * c - FIRST_BLOCK_PARAMETER];
                    // Rows are walked in ascending order, so the lowest surface parameter keeps a
                    // shared block: 0x770B stands for 0x102E, not 0x1031. Zero can mark a free
                    // entry because no surface parameter is 0.
                    if (inverse.mSurface == 0)
                        inverse = {UWORD(FIRST + s), type, UBYTE(c), mSurface[s].mKind,
                                   StoredLength(UWORD(FIRST + s), mSurface[s].mKind)};
                }
            }
    }

    static UBYTE StoredLength(UWORD surface, eValueKind kind)
    {
        // 0x10D4 and 0x10D5 are byte kinds, yet get 0 here because their payload may be a whole
        // word and has no fixed length to store by.
        if (kind == KIND_NONE || kind == KIND_GRAPH || kind == KIND_NOTICE || TakesWholeWords(surface))
            return 0;
        return WireLength(kind);
    }

    void SetAllTypes(UWORD surface, eValueKind kind, UWORD input, UWORD fxReturn, UWORD mix)
    {
        sSurfaceParameter &entry = mSurface[surface - FIRST];
        entry.mKind = kind;
        entry.mBlocks[BLOCK_INPUT].mBase = input;
        entry.mBlocks[BLOCK_FX_RETURN].mBase = fxReturn;
        entry.mBlocks[BLOCK_MIX].mBase = mix;
    }
};

const sTables &Tables()
{
    // Built on the first call; the language guarantees a single construction even if calls
    // coincide.
    static const sTables tables;
    return tables;
}
} // namespace ChannelSelectorMapDetail

namespace ChannelSelectorMap
{
const sSurfaceParameter &Surface(UWORD parameter)
{
    const ChannelSelectorMapDetail::sTables &tables = ChannelSelectorMapDetail::Tables();
    if (parameter < ChannelSelectorMapDetail::FIRST ||
        parameter >= ChannelSelectorMapDetail::FIRST + ChannelSelectorMapDetail::COUNT)
        return tables.mEmpty;
    return tables.mSurface[parameter - ChannelSelectorMapDetail::FIRST];
}

UWORD BlockParameter(UWORD surface, UBYTE type, UBYTE channel)
{
    // The type is tested before it indexes CHANNELS. As an example of the result, surface 0x1009
    // for mix 5 gives 0x75CB + 5 = 0x75D0, and for an FX return 0, as that type has no base.
    if (type >= NUMBER_OF_BLOCK_TYPES || channel >= CHANNELS[type])
        return 0;
    const sBlock &block = Surface(surface).mBlocks[type];
    return block.mBase == 0 ? UWORD(0) : UWORD(block.mBase + block.mStride * channel);
}

const sBlockParameter *BlockTable() { return ChannelSelectorMapDetail::Tables().mBlocks.data(); }

const sBlockParameter *Block(UWORD parameter)
{
    // PAFL_CLEAR_SOURCE is one past the last block and has no entry in mBlocks, so it is refused
    // with the numbers above it.
    if (parameter < FIRST_BLOCK_PARAMETER || parameter >= PAFL_CLEAR_SOURCE)
        return nullptr;
    const sBlockParameter &entry = ChannelSelectorMapDetail::Tables().mBlocks[parameter - FIRST_BLOCK_PARAMETER];
    return entry.mSurface == 0 ? nullptr : &entry;
}

UBYTE WireLength(eValueKind kind)
{
    switch (kind)
    {
    case KIND_BYTE:
    case KIND_HPF_TYPE:
    case KIND_PEQ_TYPE: return 1;
    case KIND_WORD:
    case KIND_KEY: return 2;
    case KIND_PAIR: return 5;
    case KIND_GRAPH: return ChannelSelectorProtocol::GRAPH_BAND_LENGTH;
    // A length of 0 lets a message of any size, even an empty one, pass the length checks made
    // with this function.
    case KIND_NOTICE:
    case KIND_NONE: return 0;
    }
    return 0;
}
} // namespace ChannelSelectorMap
