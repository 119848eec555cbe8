// Names and parameters of the parametric EQ family (channel PEQs, the input
// low-pass filter, the talkback high-pass filter, the side-chain filters,
// their relays and the shared attribute objects), for every client that
// links to them. n is a unit's band count, b a band.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ParametricEQProtocol
{
// %02d: one-based channel or return; mix names: type text, number, side.
constexpr const char *INPUT_PEQ_NAME = "Parametric EQ, Input Channel %02d";
constexpr const char *INPUT_LPF_NAME = "Lowpass Filter Input Channel %02d";
constexpr const char *MIX_PEQ_NAME = "Parametric EQ, %s Channel %02d %s";
constexpr const char *FX_RETURN_LEFT_PEQ_NAME = "Parametric EQ, FX Return Left %02d";
constexpr const char *FX_RETURN_RIGHT_PEQ_NAME = "Parametric EQ, FX Return Right %02d";
constexpr const char *TALKBACK_HPF_NAME = "Talkback Highpass Filter";
// The relays after a unit's name prefix ("%s"), and (+ 2) without one.
constexpr const char *PREFIXED_INPUT_PEQ_INTERMEDIATE_NAME = "%sParametric EQ, Input Channel %02d - Intermediate";
constexpr const char *PREFIXED_INPUT_LPF_INTERMEDIATE_NAME = "%sLowpass Filter Input Channel %02d - Intermediate";
constexpr const char *PREFIXED_MIX_PEQ_INTERMEDIATE_NAME = "%sParametric EQ, Mix Channel %02d - Intermediate";
constexpr const char *PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME = "%sParametric EQ, FX Return %02d - Intermediate";
constexpr const char *INPUT_PEQ_INTERMEDIATE_NAME = PREFIXED_INPUT_PEQ_INTERMEDIATE_NAME + 2;
constexpr const char *INPUT_LPF_INTERMEDIATE_NAME = PREFIXED_INPUT_LPF_INTERMEDIATE_NAME + 2;
constexpr const char *MIX_PEQ_INTERMEDIATE_NAME = PREFIXED_MIX_PEQ_INTERMEDIATE_NAME + 2;
constexpr const char *FX_RETURN_PEQ_INTERMEDIATE_NAME = PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME + 2;
constexpr const char *TALKBACK_HPF_INTERMEDIATE_NAME = "Talkback Highpass Filter - Intermediate";
constexpr const char *GATE_SIDE_CHAIN_NAME = "SCF Gate, Input Channel %02d";
constexpr const char *GATE_SIDE_CHAIN_INTERMEDIATE_NAME = "SCF Gate, Input Channel %02d - Intermediate";
constexpr const char *INPUT_ATTRIBUTES_NAME = "Input Type PEQ Attributes";
constexpr const char *MIX_ATTRIBUTES_NAME = "Mix Type PEQ Attributes";
constexpr const char *MIX_2_ATTRIBUTES_NAME = "Mix Type PEQ 2 Attributes";

// Band fields, in the order of the parameter blocks (k).
enum eBandField : UWORD
{
    FIELD_DATA = 0,
    FIELD_GAIN = 1,
    FIELD_FREQUENCY = 2,
    FIELD_WIDTH = 3,
    FIELD_TYPE = 4,
    FIELD_Q_TYPE = 5,
    FIELD_BYPASS = 6,
    FIELD_RANGE = 7, // not on the side-chain PEQ
};

// The unit: 0x1000 bypass, 0x1001 parametric data, 0x1002 full range, then
// 0x1003 + k n + b.
constexpr UWORD P_BYPASS = 0x1000;
constexpr UWORD P_PARAMETRIC_DATA = 0x1001;
constexpr UWORD P_ALLOW_FULL_RANGE = 0x1002;
constexpr UWORD UNIT_BAND_BASE = 0x1003;
constexpr UWORD UnitBandParameter(eBandField field, UBYTE bands, UBYTE band)
{
    return UWORD(UNIT_BAND_BASE + field * bands + band);
}
constexpr UWORD UnitParameterCount(UBYTE bands)
{
    return UWORD(8 * bands + 3);
}

// Payload bytes of a band parameter.
constexpr UWORD BandFieldLength(UWORD field)
{
    return field == FIELD_DATA ? 29 : (field == FIELD_GAIN || field == FIELD_FREQUENCY || field == FIELD_WIDTH) ? 2 : 1;
}

// The bands of an input or mix channel's PEQ and of its relay.
constexpr UBYTE CHANNEL_BANDS = 4;

// Its relay: the same without the full-range parameter, bands one lower.
constexpr UWORD INTERMEDIATE_BAND_BASE = 0x1002;
constexpr UWORD IntermediateBandParameter(eBandField field, UBYTE bands, UBYTE band)
{
    return UWORD(INTERMEDIATE_BAND_BASE + field * bands + band);
}
constexpr UWORD IntermediateParameterCount(UBYTE bands)
{
    return UWORD(8 * bands + 2);
}

// An FX return's relay ("%sParametric EQ, FX Return %02d - Intermediate") has
// four bands: 0x1000 bypass (0 in, 1 bypassed), gains 0x1006 to 0x1009,
// frequencies 0x100A to 0x100D, widths 0x100E to 0x1011, types 0x1012 to
// 0x1015, frequency ranges 0x101E to 0x1021.
constexpr UBYTE FX_RETURN_BANDS = 4;
constexpr UWORD FXReturnIntermediateParameter(eBandField field, UBYTE band)
{
    return IntermediateBandParameter(field, FX_RETURN_BANDS, band);
}
static_assert(FXReturnIntermediateParameter(FIELD_GAIN, 0) == 0x1006, "FX return relay gains");
static_assert(FXReturnIntermediateParameter(FIELD_TYPE, FX_RETURN_BANDS - 1) == 0x1015, "FX return relay types");
static_assert(FXReturnIntermediateParameter(FIELD_RANGE, FX_RETURN_BANDS - 1) == 0x1021, "FX return relay ranges");

// The side-chain PEQ and its relay number alike: 0x1000 bypass, 0x1001
// band pass on, 0x1002 band-pass frequency, 0x1003 parametric data, then
// 0x1004 + k n + b for k = 0..6.
constexpr UWORD SC_P_BYPASS = 0x1000;
constexpr UWORD SC_P_BAND_PASS = 0x1001;
constexpr UWORD SC_P_BAND_PASS_FREQUENCY = 0x1002;
constexpr UWORD SC_P_PARAMETRIC_DATA = 0x1003;
constexpr UWORD SC_BAND_BASE = 0x1004;
constexpr UWORD SideChainBandParameter(eBandField field, UBYTE bands, UBYTE band)
{
    return UWORD(SC_BAND_BASE + field * bands + band);
}
constexpr UWORD SideChainParameterCount(UBYTE bands)
{
    return UWORD(7 * bands + 4);
}

// The 29-byte band record: u16 gain word, u16 frequency, u16 width, u8 type,
// u8 Q type, u8 bypass, five u32 coefficient words.
constexpr UWORD BAND_RECORD_LENGTH = 29;
constexpr UWORD ParametricDataLength(UBYTE bands)
{
    return UWORD(1 + BAND_RECORD_LENGTH * bands);
}
constexpr UWORD SideChainDataLength(UBYTE bands)
{
    return UWORD(4 + BAND_RECORD_LENGTH * bands);
}
// Statuses: version, per band 20 bytes of words then raw gain, frequency,
// width, type, Q type, bypass; then the EQ bypass (and, side chain v3 only,
// band pass on and its frequency).
constexpr UBYTE PEQ_VERSION1 = 1;
constexpr UBYTE PEQ_VERSION2 = 2;
constexpr UBYTE PEQ_VERSION3 = 3;
constexpr UBYTE CURRENT_PEQ_VERSION = PEQ_VERSION3;
constexpr UWORD StatusLength(UBYTE bands)
{
    return UWORD(2 + BAND_RECORD_LENGTH * bands);
}
constexpr UWORD SideChainStatusLength(UBYTE bands, UBYTE version)
{
    return UWORD((version == PEQ_VERSION3 ? 5 : 2) + BAND_RECORD_LENGTH * bands);
}

// The attribute objects: 0x1000 allow full frequency range; status v1, 2 B.
constexpr UWORD ATTRIBUTE_P_ALLOW_FULL_RANGE = 0x1000;
constexpr UBYTE PEQ_ATTR_VERSION1 = 1;

// Frequency range of the whole audio band.
constexpr UWORD FULL_RANGE_LOWER = 10699; // 20 Hz
constexpr UWORD FULL_RANGE_UPPER = 56622; // 20 kHz
} // namespace ParametricEQProtocol

// A band's type, as its type parameter and band records carry it (one byte
// on the wire). Every screen that shows or sets a band type reads these
// numbers; a value above PEQ_HF_SHELF_FIXED is no type.
enum eParametricEQType : ULONG
{
    PEQ_BELL = 0,
    PEQ_LF_SHELF = 1,
    PEQ_HF_SHELF = 2,
    PEQ_LOW_PASS = 3,
    PEQ_HIGH_PASS = 4,
    PEQ_NOTCH = 5,
    PEQ_LF_SHELF_FIXED = 6, // at -9 dB whatever the band gain
    PEQ_HF_SHELF_FIXED = 7,
};
