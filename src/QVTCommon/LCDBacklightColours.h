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
