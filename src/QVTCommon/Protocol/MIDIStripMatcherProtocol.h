// The surface's "MIDI Strip Matcher": it holds one MIDI pattern per strip
// control and reports the value each pattern finds in the MIDI that
// reaches the surface. A pattern is {n, n bytes}, a byte 0xFF marking the
// value; a count of 0 disables the identifier. A match is reported as one
// byte on the identifier's value parameter. Both ranges are relayed to
// their listeners as received; a link with sync on a pattern parameter
// gets the last pattern (a count of 0 if there was none).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MIDIStripMatcherProtocol
{
inline constexpr char OBJECT_NAME[] = "MIDI Strip Matcher";

// Identifiers: one per control kind of each of the 32 strips, identifier
// = NUMBER_OF_STRIPS x kind + strip (strip 0-31).
constexpr int NUMBER_OF_STRIPS = 32;
constexpr int KIND_FADER = 0;
constexpr int KIND_GAIN_ROTARY = 1;
constexpr int KIND_PAN_ROTARY = 2;
constexpr int KIND_FIRST_CUSTOM_ROTARY = 3; // + custom rotary 0-3
constexpr int KIND_MUTE_KEY = 7;
constexpr int KIND_PAFL_KEY = 8;
constexpr int KIND_MIX_KEY = 9;
constexpr int NUMBER_OF_KINDS = 10;
constexpr int NUMBER_OF_IDENTIFIERS = NUMBER_OF_STRIPS * NUMBER_OF_KINDS;
constexpr int Identifier(int kind, int strip) { return NUMBER_OF_STRIPS * kind + strip; }

// {n, n pattern bytes}: the pattern of identifier id is P_FIRST_PATTERN + id.
constexpr UWORD P_FIRST_PATTERN = 0x1000;
constexpr UWORD P_LAST_PATTERN = 0x113F;
// {value}: what the pattern of identifier id found is P_FIRST_VALUE + id.
constexpr UWORD P_FIRST_VALUE = 0x1140;
constexpr UWORD P_LAST_VALUE = 0x127F;
constexpr UWORD NUMBER_OF_PARAMETERS = 640;
constexpr UWORD PatternParameter(int identifier) { return UWORD(P_FIRST_PATTERN + identifier); }
constexpr UWORD ValueParameter(int identifier) { return UWORD(P_FIRST_VALUE + identifier); }
static_assert(P_LAST_PATTERN - P_FIRST_PATTERN + 1 == NUMBER_OF_IDENTIFIERS, "one pattern per identifier");
static_assert(P_FIRST_VALUE == P_LAST_PATTERN + 1, "values follow patterns");
static_assert(P_LAST_VALUE - P_FIRST_PATTERN + 1 == NUMBER_OF_PARAMETERS, "one parameter per number");

// In a pattern, the byte that the value takes the place of.
constexpr UBYTE VALUE_PLACEHOLDER = 0xFF;
} // namespace MIDIStripMatcherProtocol
