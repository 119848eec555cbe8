// The surface's small service objects that the touch screens and the editor
// link to by name: the screen-state echo, the event-log echo and the
// external screen settings.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SurfaceServicesProtocol
{
// Relays a screen request from one linked touch screen to the others.
inline constexpr char SCREEN_STATE_ECHO_NAME[] = "Surface Screen State Echo";
constexpr UWORD SCREEN_STATE_ECHO_PARAMETERS = 1;
constexpr UWORD P_SCREEN_STATE = PARAMETER_BASE + 0;

// Stands in for a touch screen's event-log server: parameters 0x1000 to
// 0x1007 are relayed; a new listener of 0x1001 or 0x1002 asks the source,
// through 0x1004, to sync its state.
inline constexpr char TOUCH_SCREEN_EVENT_LOG_ECHO_NAME[] = "Surface TouchScreen Event Log Echo";
constexpr UWORD EVENT_LOG_ECHO_PARAMETERS = 14;
constexpr UWORD P_EVENT_LOG_FIRST_RELAYED = PARAMETER_BASE + 0;
constexpr UWORD P_EVENT_LOG_LAST_RELAYED = PARAMETER_BASE + 7;
constexpr UWORD P_EVENT_LOG_SYNC_FIRST = PARAMETER_BASE + 1;
constexpr UWORD P_EVENT_LOG_SYNC_SECOND = PARAMETER_BASE + 2;
constexpr UWORD P_EVENT_LOG_SYNC_REQUEST = PARAMETER_BASE + 4;

// What the external VGA monitor shows: u8 viewport offset, u8 application
// type. Method 256 runs the console's VGA hot-plug script.
inline constexpr char EXTERNAL_SCREEN_NAME[] = "External Screen Settings";
constexpr UWORD EXTERNAL_SCREEN_PARAMETERS = 1;
constexpr UWORD P_EXTERNAL_SCREEN = PARAMETER_BASE + 0;
constexpr UWORD M_EXTERNAL_SCREEN_UPDATE_VIEWPORT = 256;
} // namespace SurfaceServicesProtocol

// Which part of the surface's desktop the external monitor mirrors.
enum eViewPortOffset : int
{
    VIEWPORT_OFFSET_TOUCH_SCREEN = 0, // the left screen on surfaces with two
    VIEWPORT_OFFSET_RIGHT_SCREEN = 1,
    VIEWPORT_OFFSET_OTHER = 2 // the monitor shows an application view of its own
};

// The application view the external monitor shows at offset 2.
enum eExternalAppType : int
{
    EXTERNAL_APP_METERING = 0,
    EXTERNAL_APP_FX = 1,
    EXTERNAL_APP_IO = 2,
    EXTERNAL_APP_SCENES = 3,
    EXTERNAL_APP_GANGING = 4,
    EXTERNAL_APP_VODAZUV = 5,
    EXTERNAL_APP_SURFACE = 6,
    EXTERNAL_APP_UTILITY = 7,
    EXTERNAL_APP_ROUTING = 8,
    EXTERNAL_APP_RTA_1 = 9,
    EXTERNAL_APP_RTA_2 = 10
};
