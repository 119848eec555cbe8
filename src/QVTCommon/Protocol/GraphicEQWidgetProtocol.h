// Names and parameters of the graphic EQ displays' net objects on the touch
// screen (the fader bank and the response graph): the driver that takes the
// channel's graphic EQ bypass, one band's biquad and the invalidate request,
// and the response graph's PAFL number switch. Payloads are big-endian.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GraphicEQWidgetProtocol
{
// The base name the graphic EQ page gives its displays.
constexpr const char *FORM_BASE_NAME = "Processing"; // contract-part: the %s of the names below

// %s: the display's base name.
constexpr const char *RESPONSE_GRAPH_NAME = "%s GEQ Freq Response Graph";
constexpr const char *RESPONSE_PAFL_NUMBER_NAME = "%s GEQ Freq Response Pafl Number";

constexpr UWORD DRIVER_PARAMETERS = 3;
constexpr UWORD P_BYPASS = 0x1000;     // UBYTE, non-zero bypassed
constexpr UWORD P_GRAPH_DATA = 0x1001; // UBYTE band, SLONG b0, b1, b2, a1, a2 (4.28 fixed point)
constexpr UWORD GRAPH_DATA_LENGTH = 21;
constexpr UWORD P_INVALIDATE = 0x1002; // no payload used

// The graphic EQ page's own objects: the fader bank (%s the base name
// above), its output meter, its type driver, in/out, fader-flip and type
// controls (each a driver on 0x1000).
constexpr const char *FADER_BANK_NAME = "%s GEQ Widget";
// A band's fader controller (0x1000, gain word 0x7400..0x8C00): %s the
// bank's name, %02d the band counted from 1.
constexpr const char *BAND_FADER_NAME = "%s Fader %02d";
constexpr const char *OUT_METER_NAME = "%s GEQ Out Meter";
inline constexpr char FORM_TYPE_DRIVER[] = "GEQ Form Type Driver";
inline constexpr char IN_OUT_SWITCH[] = "GEQ In Out Switch";
inline constexpr char FADER_FLIP_SWITCH[] = "GEQ Fader Flip Switch";
inline constexpr char TYPE_SELECT_COMBO[] = "GEQ Type Select Combo";

// The GEQ type driver of a graphic EQ page: the channel's GEQ type.
constexpr UWORD TYPE_DRIVER_PARAMETERS = 1;
constexpr UWORD P_GEQ_TYPE = 0x1000; // UBYTE eGEQType
} // namespace GraphicEQWidgetProtocol
