// Names and parameters of the EQ graph widgets' net objects: the PEQ bands'
// driver of n bands and the high-pass and low-pass curve drivers, shared by
// the graphs that register them and the forms that link to them. Payloads
// are big-endian.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace PEQGraphWidgetProtocol
{
// %s: the graph's base name (with its touch-screen prefix where it has one).
constexpr const char *PEQ_NAME = "%s PEQ Graph Widget";
constexpr const char *HPF_NAME = "%s HPF Graph Widget";
constexpr const char *LPF_NAME = "%s LPF Graph Widget";
// The switch that mirrors the surface's PAFL number for the graph's
// analyser, linked both ways to the surface's bank switcher manager.
constexpr const char *PAFL_NUMBER_NAME = "%s PEQ RTA Pafl Number";
// The output meter beside a PEQ graph (its left and right drivers add the
// stereo suffixes of ChannelStripMeterProtocol).
constexpr const char *OUT_METER_NAME = "%s PEQ Out Meter";

// The drivers of a four-band PEQ panel's controls (%s: the panel's name, with
// its touch-screen prefix where it has one; band %s: "LF", "LM", "HM", "HF").
// Each holds its value at 0x1000; a frequency box its range at 0x1002.
constexpr const char *IN_METER_NAME = "%s PEQ In Meter";
constexpr const char *IN_OUT_SWITCH_NAME = "%s PEQ In Out Switch";
constexpr const char *FREQUENCY_BOX_NAME = "%s PEQ %s Freq TFT Edit Box";
constexpr const char *WIDTH_BOX_NAME = "%s PEQ %s Width TFT Edit Box";
constexpr const char *GAIN_BOX_NAME = "%s PEQ %s Gain TFT Edit Box";
// The outer bands' type switches and the drivers that show their boxes by type.
constexpr const char *LOW_SHELF_SWITCH_NAME = "%s PEQ Low Shelf Switch";
constexpr const char *HIGH_SHELF_SWITCH_NAME = "%s PEQ High Shelf Switch";
constexpr const char *LOW_SHELF_VISIBILITY_NAME = "%s PEQ Low Shelf Visibility Manager";
constexpr const char *HIGH_SHELF_VISIBILITY_NAME = "%s PEQ High Shelf Visibility Manager";

// The PEQ driver of n bands: 7 n + 3 parameters.
constexpr UWORD NumberOfParameters(UBYTE bands)
{
    return UWORD(7 * bands + 3);
}
constexpr UWORD P_BYPASS = 0x1000;         // UBYTE bool, the whole EQ
constexpr UWORD P_BAND_PASS = 0x1001;      // UBYTE bool, listen to one band
constexpr UWORD P_BAND_PASS_FREQ = 0x1002; // UWORD frequency word
// Per band b (0-based) of n bands.
constexpr UWORD Gain(UBYTE bands, UBYTE band) // UWORD, gain + 0x8000
{
    return UWORD(0x1003 + band + 0 * bands);
}
constexpr UWORD Frequency(UBYTE bands, UBYTE band) // UWORD frequency word
{
    return UWORD(0x1003 + band + 1 * bands);
}
constexpr UWORD Width(UBYTE bands, UBYTE band) // UWORD, index in the high byte
{
    return UWORD(0x1003 + band + 2 * bands);
}
constexpr UWORD Type(UBYTE bands, UBYTE band) // UBYTE eParametricEQType
{
    return UWORD(0x1003 + band + 3 * bands);
}
constexpr UWORD QType(UBYTE bands, UBYTE band) // not handled
{
    return UWORD(0x1003 + band + 4 * bands);
}
constexpr UWORD BandBypass(UBYTE bands, UBYTE band) // UBYTE
{
    return UWORD(0x1003 + band + 5 * bands);
}
constexpr UWORD Range(UBYTE bands, UBYTE band) // UWORD minimum, UWORD maximum
{
    return UWORD(0x1003 + band + 6 * bands);
}

// The PEQ driver whose outer bands' pass filters have selectable slopes:
// the first three parameters as above, the two slopes, then the same seven
// band blocks from 0x1005 (7 n + 5 parameters).
constexpr UWORD SlopeNumberOfParameters(UBYTE bands)
{
    return UWORD(7 * bands + 5);
}
constexpr UWORD P_LOW_PASS_SLOPE = 0x1003;  // UBYTE eLowPassType, the last band's
constexpr UWORD P_HIGH_PASS_SLOPE = 0x1004; // UBYTE eHighPassType, the first band's
constexpr UWORD SLOPE_FIRST_BAND = 0x1005;  // gain of band 0; blocks n apart as above
constexpr UWORD SlopeBand(UBYTE bands, UBYTE block, UBYTE band)
{
    return UWORD(SLOPE_FIRST_BAND + block * bands + band);
}

// The pass-filter drivers.
constexpr UWORD HPF_PARAMETERS = 4;
constexpr UWORD LPF_PARAMETERS = 2;
constexpr UWORD P_FILTER_BYPASS = 0x1000;    // UBYTE bool
constexpr UWORD P_FILTER_FREQUENCY = 0x1001; // UWORD frequency word
constexpr UWORD P_HPF_TYPE = 0x1002;         // UBYTE eHighPassType
constexpr UWORD P_HPF_SPARE = 0x1003;        // registered, not handled
} // namespace PEQGraphWidgetProtocol
