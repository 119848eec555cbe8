// Key of a channel strip: its kind and its number within that kind.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"

// Kind of channel strip: 0 no strip, 1 input, 2 mono group, 3 stereo group,
// 4 mono aux, 5 stereo aux, 6 mono FX send, 7 stereo FX send, 8 main,
// 10 mono matrix, 11 stereo matrix, 12 FX return, 13 DCA, 14 mono wedge,
// 15 stereo IEM, 16 MIDI strip, 17 mono PAFL, 18 stereo PAFL.
enum eChannelStripType : SLONG
{
    NO_CHANNEL_STRIP = 0,
    INPUT_CHANNEL = 1,
    MONO_GROUP_CHANNEL = 2,
    STEREO_GROUP_CHANNEL = 3,
    MONO_AUX_CHANNEL = 4,
    STEREO_AUX_CHANNEL = 5,
    MONO_FX_SEND_CHANNEL = 6,
    STEREO_FX_SEND_CHANNEL = 7,
    MAIN_CHANNEL = 8,
    MONO_MATRIX_CHANNEL = 10,
    STEREO_MATRIX_CHANNEL = 11,
    FX_RETURN_CHANNEL = 12,
    DCA_CHANNEL = 13,
    MONO_WEDGE_CHANNEL = 14,
    STEREO_IEM_CHANNEL = 15,
    MIDI_STRIP_CHANNEL = 16,
    MONO_PAFL_CHANNEL = 17, // no configuration has one
    STEREO_PAFL_CHANNEL = 18
};

struct sChannelStripKey
{
    eChannelStripType mChannelStripType;
    UBYTE mChannelStripNumber;

    bool operator==(const sChannelStripKey &other) const
    {
        return mChannelStripType == other.mChannelStripType && mChannelStripNumber == other.mChannelStripNumber;
    }
    bool operator!=(const sChannelStripKey &other) const { return !(*this == other); }
};

// The colour a strip of a type takes until it is given one: green for
// inputs and FX returns, blue for groups, cyan for auxes and FX sends,
// yellow for mains, magenta for matrices, red for DCAs, wedge and IEM,
// white for MIDI strips, off for any other type.
constexpr eLCDBacklightColours ChannelStripDefaultColour(SLONG type)
{
    constexpr eLCDBacklightColours COLOURS[MIDI_STRIP_CHANNEL + 1] = {
        LCD_BACKLIGHT_OFF,    LCD_BACKLIGHT_GREEN, LCD_BACKLIGHT_BLUE,    LCD_BACKLIGHT_BLUE,    LCD_BACKLIGHT_CYAN,
        LCD_BACKLIGHT_CYAN,   LCD_BACKLIGHT_CYAN,  LCD_BACKLIGHT_CYAN,    LCD_BACKLIGHT_YELLOW,  LCD_BACKLIGHT_OFF,
        LCD_BACKLIGHT_MAGENTA, LCD_BACKLIGHT_MAGENTA, LCD_BACKLIGHT_GREEN, LCD_BACKLIGHT_RED, LCD_BACKLIGHT_RED,
        LCD_BACKLIGHT_RED,    LCD_BACKLIGHT_WHITE};
    return type >= 0 && type <= MIDI_STRIP_CHANNEL ? COLOURS[type] : LCD_BACKLIGHT_OFF;
}

// Strip type 0, number 0: no channel. The PAFL-combo and Sel soft controls
// select it when switched off.
inline constexpr sChannelStripKey UNUSED_CHANNEL_KEY = {eChannelStripType(0), 0};

// Strip types that are mixes of the mix processor: groups, auxes, mains and
// matrices (FX sends and returns are not).
inline bool IsMixProcessorStripType(SLONG type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}
