// The strip LCDs' font: 256 glyphs of five column bytes (bit 0 the top
// row), a character taking six columns with the blank one. The printable
// ASCII codes hold a 5 x 7 dot-matrix font; the control codes are blank
// and code 0x7F and above draw a full 5 x 7 block.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace StripDisplayFont
{
constexpr int GLYPH_COLUMNS = 5;
constexpr int CHARACTER_COLUMNS = 6;
// The glyph of a character code.
const UBYTE *Glyph(UBYTE code);
} // namespace StripDisplayFont
