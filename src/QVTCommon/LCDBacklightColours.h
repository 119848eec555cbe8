// A channel colour in one byte: a 3-bit code with red in bit 0, green in
// bit 1 and blue in bit 2, as the strip displays light it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eLCDBacklightColours : UBYTE
{
    LCD_BACKLIGHT_OFF = 0,
    LCD_BACKLIGHT_RED = 1,
    LCD_BACKLIGHT_GREEN = 2,
    LCD_BACKLIGHT_YELLOW = 3,
    LCD_BACKLIGHT_BLUE = 4,
    LCD_BACKLIGHT_MAGENTA = 5,
    LCD_BACKLIGHT_CYAN = 6,
    LCD_BACKLIGHT_WHITE = 7
};

// The colour a code is drawn in on screen, as 0xRRGGBB, by code 0-7; a code
// above 7 is no colour the strip displays can light and is drawn as off.
inline constexpr unsigned int LCD_BACKLIGHT_DISPLAY_RGB[8] = {0x2D2D2D, 0xBA313B, 0x1A994D, 0xF2E75F,
                                                              0x044199, 0xA02D98, 0x49C8CE, 0xE6E7E8};
constexpr unsigned int LCDBacklightDisplayRGB(int colour)
{
    return LCD_BACKLIGHT_DISPLAY_RGB[colour >= 0 && colour <= LCD_BACKLIGHT_WHITE ? colour : 0];
}
