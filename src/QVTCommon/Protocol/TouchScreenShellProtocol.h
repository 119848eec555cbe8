// The touch-screen dialog's own net objects: the screen-state object that
// carries a screen request to the other touch screens through the
// surface's echo, and the TFT switch and rotary manager that follows the
// surface's screen-select switches and lights their LEDs.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace TouchScreenShellProtocol
{
// Screen state: parameter 0x1000, u8 TFT switch state (0-12), u8 screen
// state (0-17); linked both ways with the surface's "Surface Screen State
// Echo".
inline constexpr char PROCESSING_SCREEN_STATE_NAME[] = "Processing Screen State NetObject";
inline constexpr char SETTINGS_SCREEN_STATE_NAME[] = "Settings Screen State NetObject";
constexpr UWORD SCREEN_STATE_PARAMETERS = 1;
constexpr UWORD P_SCREEN_STATE = PARAMETER_BASE + 0;
constexpr UWORD SCREEN_STATE_LENGTH = 2;

// TFT switch and rotary manager.
inline constexpr char TFT_SWITCH_ROTARY_MANAGER_NAME[] = "TFT Switch Rotary Manager Name";
constexpr UWORD TFT_SWITCH_ROTARY_PARAMETERS = 26;
// u8 current TFT switch state; sent to a new listener only.
constexpr UWORD P_TFT_STATE = PARAMETER_BASE + 0;
// u8 non-zero pressed: switch of state s at P_TFT_SWITCH_FIRST + s, s 0-11.
constexpr UWORD P_TFT_SWITCH_FIRST = PARAMETER_BASE + 0x01;
constexpr UWORD P_TFT_SWITCH_LAST = PARAMETER_BASE + 0x0C;
// u8 1 on, 0 off: LED of state s at P_TFT_LED_FIRST + s, s 0-11.
constexpr UWORD P_TFT_LED_FIRST = PARAMETER_BASE + 0x0D;
constexpr UWORD P_TFT_LED_LAST = PARAMETER_BASE + 0x18;
// u8 strip type, u8 number, u8 0: all zero selects no channel.
constexpr UWORD P_TFT_CHANNEL_SELECT = PARAMETER_BASE + 0x19;
constexpr UWORD TFT_CHANNEL_SELECT_LENGTH = 3;
// The surface's Setup Surface switch held this many action ticks (20 ms)
// opens the brightness page.
constexpr UWORD SETUP_SURFACE_HOLD_TICKS = 50;

// The surface switch and LED of each state that has one, after the
// surface's name prefix; null where the state has none.
inline constexpr const char *SURFACE_SWITCH_NAMES[] = {
    SurfaceObjectNames::PROCESSING_SWITCH,    SurfaceObjectNames::METERS_SWITCH,
    SurfaceObjectNames::FX_SWITCH,            SurfaceObjectNames::IO_SWITCH,
    SurfaceObjectNames::SCENES_SWITCH,        SurfaceObjectNames::GANGING_SWITCH,
    SurfaceObjectNames::SETUP_VODAZUV_SWITCH, SurfaceObjectNames::SETUP_SURFACE_SWITCH,
    SurfaceObjectNames::SETUP_UTILITY_SWITCH, SurfaceObjectNames::ROUTING_SWITCH,
};
inline constexpr const char *SURFACE_LED_NAMES[] = {
    SurfaceObjectNames::PROCESSING_LED,    SurfaceObjectNames::METERS_LED,
    SurfaceObjectNames::FX_LED,            SurfaceObjectNames::IO_LED,
    SurfaceObjectNames::SCENES_LED,        SurfaceObjectNames::GANGING_LED,
    SurfaceObjectNames::SETUP_VODAZUV_LED, SurfaceObjectNames::SETUP_SURFACE_LED,
    SurfaceObjectNames::SETUP_UTILITY_LED, SurfaceObjectNames::ROUTING_LED,
};
constexpr int NUMBER_OF_SURFACE_SWITCHES = 10;
} // namespace TouchScreenShellProtocol
