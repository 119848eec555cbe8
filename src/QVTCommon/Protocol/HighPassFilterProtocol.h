// Names and parameters of the input high-pass filter and its relay, shared
// with every client that links to them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace HighPassFilterProtocol
{
// %02d: the one-based input channel.
constexpr const char *UNIT_NAME = "Highpass Filter Input Channel %02d";
constexpr const char *INTERMEDIATE_NAME = "Highpass Filter Input Channel %02d - Intermediate";

constexpr UWORD NUMBER_OF_PARAMETERS = 4;
constexpr UWORD P_BYPASS = 0x1000;    // UBYTE bool
constexpr UWORD P_FREQUENCY = 0x1001; // UWORD frequency code
constexpr UWORD P_TYPE = 0x1002;      // UBYTE 0..3
constexpr UWORD P_FULL_DATA = 0x1003; // 44 bytes

// Full data: section 0 words b0, b1, b2, c1, c2 (u32 each), then section 1,
// then u16 frequency, u8 type, u8 bypass.
constexpr UWORD FULL_DATA_LENGTH = 44;
constexpr int FULL_DATA_FREQUENCY = 40;
constexpr int FULL_DATA_TYPE = 42;
constexpr int FULL_DATA_BYPASS = 43;
// Status: version byte, then the full data.
constexpr UBYTE STATUS_VERSION1 = 1; // words of each section as b2, b1, b0, c2, c1
constexpr UBYTE STATUS_VERSION2 = 2;
constexpr UWORD STATUS_LENGTH = 45;

// Slope types and their captions, in the order the filter screen lists them.
constexpr UBYTE NUMBER_OF_TYPES = 4;
constexpr const char *TYPE_CAPTIONS[NUMBER_OF_TYPES] = {"12dB Butterworth", "18dB Butterworth", "24dB Butterworth",
                                                        "18dB Bessel"};
} // namespace HighPassFilterProtocol

// The slope of a high-pass filter, as P_TYPE carries it (one byte).
enum eHighPassType : UBYTE
{
    HPF_12DB_BUTTERWORTH = 0,
    HPF_18DB_BUTTERWORTH = 1,
    HPF_24DB_BUTTERWORTH = 2,
    HPF_18DB_BESSEL = 3,
};
