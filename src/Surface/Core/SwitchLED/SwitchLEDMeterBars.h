// The meter bars and gain-reduction ladders of the switch and LED board, as
// bytes of the board's image. A lit LED is a cleared bit. The writes are
// inline and table-driven: the metering path calls them for every value.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SwitchLEDMeterBars
{
constexpr int FULL_LEDS = 21;
constexpr int COMPACT_LEDS = 9;
// The last byte of the image that holds LEDs.
constexpr SLONG MAX_ADDRESS = 252;

// The 21-LED bar: which bit of bytes a + 1 to a + 3 each LED (1 to 21) is.
constexpr void FullBarBit(int led, int &offset, UBYTE &bit)
{
    if (led <= 6)
    {
        offset = 1;
        bit = UBYTE(1 << (6 - led));
    }
    else if (led <= 14)
    {
        offset = 2;
        bit = UBYTE(1 << (14 - led));
    }
    else
    {
        offset = 3;
        bit = UBYTE(1 << (22 - led));
    }
}

// The 9-LED bar: bits 5 to 0 of byte a, then bits 7 to 5 of byte a + 1.
constexpr void CompactBarBit(int led, int &offset, UBYTE &bit)
{
    if (led <= 6)
    {
        offset = 0;
        bit = UBYTE(1 << (6 - led));
    }
    else
    {
        offset = 1;
        bit = UBYTE(1 << (14 - led));
    }
}

// Each bar's bytes by level (dark bits set, meter bits only) and the place
// of each peak LED (level 0: no LED, bit 0).
struct sBarTables
{
    UBYTE mFull[FULL_LEDS + 1][3] = {};       // bytes a + 1 to a + 3
    UBYTE mCompact[COMPACT_LEDS + 1][2] = {}; // bytes a and a + 1
    UBYTE mFullPeakOffset[FULL_LEDS + 1] = {};
    UBYTE mFullPeakBit[FULL_LEDS + 1] = {};
    UBYTE mCompactPeakOffset[COMPACT_LEDS + 1] = {};
    UBYTE mCompactPeakBit[COMPACT_LEDS + 1] = {};
    // The same as words, byte k of the bar in bits 8k to 8k + 7: the bar's
    // bytes by level, and the bit of each peak LED.
    ULONG mFullWord[FULL_LEDS + 1] = {};
    ULONG mFullPeakWord[FULL_LEDS + 1] = {};
    ULONG mCompactWord[COMPACT_LEDS + 1] = {};
    ULONG mCompactPeakWord[COMPACT_LEDS + 1] = {};

    constexpr sBarTables()
    {
        for (int level = 0; level <= FULL_LEDS; ++level)
        {
            UBYTE bytes[4] = {0, 0x3F, 0xFF, 0xFE};
            int offset = 1;
            UBYTE bit = 0;
            for (int led = 1; led <= level; ++led)
            {
                FullBarBit(led, offset, bit);
                bytes[offset] = UBYTE(bytes[offset] & ~bit);
            }
            for (int i = 0; i < 3; ++i)
                mFull[level][i] = bytes[i + 1];
            mFullPeakOffset[level] = UBYTE(offset);
            mFullPeakBit[level] = bit;
            mFullWord[level] = ULONG(bytes[1]) | (ULONG(bytes[2]) << 8) | (ULONG(bytes[3]) << 16);
            mFullPeakWord[level] = ULONG(bit) << (8 * (offset - 1));
        }
        for (int level = 0; level <= COMPACT_LEDS; ++level)
        {
            UBYTE bytes[2] = {0x3F, 0xE0};
            int offset = 0;
            UBYTE bit = 0;
            for (int led = 1; led <= level; ++led)
            {
                CompactBarBit(led, offset, bit);
                bytes[offset] = UBYTE(bytes[offset] & ~bit);
            }
            mCompact[level][0] = bytes[0];
            mCompact[level][1] = bytes[1];
            mCompactPeakOffset[level] = UBYTE(offset);
            mCompactPeakBit[level] = bit;
            mCompactWord[level] = ULONG(bytes[0]) | (ULONG(bytes[1]) << 8);
            mCompactPeakWord[level] = ULONG(bit) << (8 * offset);
        }
    }
};
// Tables of this file have internal linkage: a library's exported variable
// is reached through its global offset table on every read.
constexpr sBarTables gBarTables{};

// Every peak LED lies on a bit of its bar (level 0's "none" on no bit).
constexpr bool PeaksOnTheirBars(const sBarTables &tables)
{
    for (int level = 0; level <= FULL_LEDS; ++level)
        if ((tables.mFullPeakWord[level] & ~tables.mFullWord[0]) != 0)
            return false;
    for (int level = 0; level <= COMPACT_LEDS; ++level)
        if ((tables.mCompactPeakWord[level] & ~tables.mCompactWord[0]) != 0)
            return false;
    return tables.mFullPeakWord[0] == 0 && tables.mCompactPeakWord[0] == 0;
}
static_assert(PeaksOnTheirBars(gBarTables), "a peak LED is cleared only within its own bar");

// The gain-reduction field by level: full-size bits 5 to 0, compact 3 to 0.
constexpr UBYTE GR_FULL[7] = {0x3F, 0x3E, 0x3C, 0x38, 0x30, 0x20, 0x00};
constexpr UBYTE GR_COMPACT[5] = {0x0F, 0x0E, 0x0C, 0x08, 0x00};

// The bits of a ladder's byte that belong to others.
constexpr UBYTE GRKeptBits(bool compact) { return compact ? 0xF0 : 0x80; }
// The ladder's field for `level` LEDs (more than the ladder has: all).
constexpr UBYTE GRField(bool compact, UBYTE level)
{
    return compact ? GR_COMPACT[level > 4 ? 4 : level] : GR_FULL[level > 6 ? 6 : level];
}

// Writes a full bar's three bytes (bytes a + 1 to a + 3) from the low three
// bytes of a word of mFullWord form, with any peak LED already cleared.
inline void WriteFullBarBytes(UBYTE *bytes, ULONG bar)
{
    bytes[0] = UBYTE((bytes[0] & 0x80) | (bar & 0xFF));
    bytes[1] = UBYTE(bar >> 8);
    bytes[2] = UBYTE(bar >> 16);
}

// Writes a bar of `level` LEDs with its peak LED at `peakLevel` (0: none;
// beyond the bar: its top LED). `first` is the meter's first byte, not -1;
// every byte written is checked against the image, not only the first.
// The bytes are put together with the peak LED in a word and each stored
// once: no byte is read back just after it was written. No peak LED lies
// on a bit the bar keeps of its neighbours' (bit 7 of a full bar's first
// byte; bits 7 and 6, and 4 to 0 of a compact bar's two bytes).
inline void WriteMeterBar(UBYTE *image, SLONG first, bool fullBar, UBYTE level, UBYTE peakLevel)
{
    const sBarTables &tables = gBarTables;
    if (fullBar)
    {
        const int lit = level > FULL_LEDS ? FULL_LEDS : level;
        const int peak = peakLevel > FULL_LEDS ? FULL_LEDS : peakLevel;
        const ULONG bar = tables.mFullWord[lit] & ~tables.mFullPeakWord[peak];
        if (first + 3 <= MAX_ADDRESS)
        {
            WriteFullBarBytes(image + first + 1, bar);
            return;
        }
        for (int i = 0; i < 3; ++i)
            if (first + 1 + i <= MAX_ADDRESS)
                image[first + 1 + i] = UBYTE((image[first + 1 + i] & (i == 0 ? 0x80 : 0x00)) | (bar >> (8 * i)));
        return;
    }
    const int lit = level > COMPACT_LEDS ? COMPACT_LEDS : level;
    const int peak = peakLevel > COMPACT_LEDS ? COMPACT_LEDS : peakLevel;
    const ULONG bar = tables.mCompactWord[lit] & ~tables.mCompactPeakWord[peak];
    if (first <= MAX_ADDRESS)
        image[first] = UBYTE((image[first] & 0xC0) | bar);
    if (first + 1 <= MAX_ADDRESS)
        image[first + 1] = UBYTE((image[first + 1] & 0x1F) | (bar >> 8));
}

// Writes a gain-reduction ladder of `level` LEDs at `address` (the strip's
// ladder byte; nothing for an address outside the image); `compact` picks
// the four-LED ladder.
inline void WriteGRMeter(UBYTE *image, SLONG address, bool compact, UBYTE level)
{
    if (address < 0 || address > MAX_ADDRESS)
        return;
    image[address] = UBYTE((image[address] & GRKeptBits(compact)) | GRField(compact, level));
}
} // namespace SwitchLEDMeterBars
