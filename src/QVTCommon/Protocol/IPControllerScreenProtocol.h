// The LCD screen of one strip of an IP controller: the unit's screen object
// "IP Controller LCD Screen %02d" (13 parameters, numbered from screen 1,
// reached on the unit's host or built by the simulator) and the program's
// screen manager "<display name> LCD Screen Manager %02d" (17 parameters),
// which composes what the screen shows.
//
// The manager's parameters 0x1000 to 0x100C are the screen's own, with the
// same numbers and payloads: the manager links each of them one way to the
// same parameter of the screen. 0x100D to 0x1010 are what the manager takes
// in (from the channel's name, colour and meter objects). Strings are
// NUL-terminated; words big-endian.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IPControllerScreenProtocol
{
// "%s" the owning manager's display name, "%02d" the screen number from 1.
inline constexpr char SCREEN_MANAGER_NAME_FORMAT[] = "%s LCD Screen Manager %02d";
// "%02d" the screen number from 1.
inline constexpr char SCREEN_OBJECT_NAME_FORMAT[] = "IP Controller LCD Screen %02d";

constexpr UWORD SCREEN_MANAGER_PARAMETERS = 17;
constexpr UWORD SCREEN_PARAMETERS = 13;

// u8 channel (backlight) colour, eLCDBacklightColours.
constexpr UWORD P_CHANNEL_COLOUR = 0x1000;
// u8 mix send colour; always 0.
constexpr UWORD P_MIX_SEND_COLOUR = 0x1001;
// u8 north type; type 0: string; type 1: u8 0, u8 picture
// (eLCDButtonImages), u8 state, string.
constexpr UWORD P_NORTH_WIDGET = 0x1002;
// u8 0 or 1: the north key lit.
constexpr UWORD P_NORTH_STATE = 0x1003;
// string: the first and second middle lines.
constexpr UWORD P_MID_AREA_TEXT_1 = 0x1004;
constexpr UWORD P_MID_AREA_TEXT_2 = 0x1005;
// u8 east type, eLCDEastWidgetType.
constexpr UWORD P_EAST_WIDGET_TYPE = 0x1006;
// u8 0 to 255: fader bar and meter heights.
constexpr UWORD P_EAST_FADER_VALUE = 0x1007;
constexpr UWORD P_EAST_METER_VALUE = 0x1008;
// u8 south type; type 0: u8 alignment (eTextHAlign), string; type 1: u8 0,
// u8 picture, u8 state, string; types 2 and 3: nothing more.
constexpr UWORD P_SOUTH_WIDGET = 0x1009;
// u8 0 or 1: the south key lit.
constexpr UWORD P_SOUTH_STATE = 0x100A;
// u8 0 to 255: the gain slider.
constexpr UWORD P_SOUTH_GAIN_VALUE = 0x100B;
// s8 -127 to 127, 0 centre: the pan slider.
constexpr UWORD P_SOUTH_PAN_VALUE = 0x100C;
// The screen manager's inputs: u8 channel colour; anything (ignored);
// string channel name; s16 meter level in 1/256 dB.
constexpr UWORD P_IN_CHANNEL_COLOUR = 0x100D;
constexpr UWORD P_IN_IGNORED = 0x100E;
constexpr UWORD P_IN_CHANNEL_NAME = 0x100F;
constexpr UWORD P_IN_METER_LEVEL = 0x1010;

// The longest texts the screen shows, without the NUL.
constexpr int NORTH_TEXT_LENGTH = 10;
constexpr int MID_AREA_TEXT_1_LENGTH = 10;
constexpr int MID_AREA_TEXT_2_LENGTH = 9;
constexpr int SOUTH_TEXT_LENGTH = 10;
} // namespace IPControllerScreenProtocol

// The two views a screen manager keeps.
enum eLCDViewType : SLONG
{
    LCD_VIEW_0 = 0,
    LCD_VIEW_1 = 1,
    NUMBER_OF_LCD_VIEWS = 2
};

enum eLCDNorthWidgetType : SLONG
{
    LCD_NORTH_WIDGET_TEXT = 0,
    LCD_NORTH_WIDGET_BUTTON = 1
};

enum eLCDEastWidgetType : SLONG
{
    LCD_EAST_WIDGET_NONE = 0,
    LCD_EAST_WIDGET_METER = 1,
    LCD_EAST_WIDGET_FADER = 2,
    LCD_EAST_WIDGET_FADER_AND_METER = 3
};

enum eLCDSouthWidgetType : SLONG
{
    LCD_SOUTH_WIDGET_TEXT = 0,
    LCD_SOUTH_WIDGET_BUTTON = 1,
    LCD_SOUTH_WIDGET_GAIN = 2,
    LCD_SOUTH_WIDGET_PAN = 3
};

// The key pictures: grey (off), red, green, yellow, blue.
enum eLCDButtonImages : SLONG
{
    LCD_BUTTON_IMAGE_OFF = 0,
    LCD_BUTTON_IMAGE_RED = 1,
    LCD_BUTTON_IMAGE_GREEN = 2,
    LCD_BUTTON_IMAGE_YELLOW = 3,
    LCD_BUTTON_IMAGE_BLUE = 4
};

enum eTextHAlign : SLONG
{
    TEXT_HALIGN_CENTRE = 0,
    TEXT_HALIGN_LEFT = 1,
    TEXT_HALIGN_RIGHT = 2
};
