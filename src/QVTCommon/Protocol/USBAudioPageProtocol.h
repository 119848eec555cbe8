// The surface setup screen's USB audio page: its USB audio object, which
// links to the surface's "Surface USB Audio Manager" (USBAudioProtocol),
// and the drivers of its lists and record meters, each under the screen's
// prefix ("Un USBTouchScreenNetObject"). The list drivers are the
// external controller's way into the lists; the meters read the local
// "Metering Repeater".
#pragma once

namespace USBAudioPageProtocol
{
inline constexpr char NET_OBJECT_NAME[] = "USBTouchScreenNetObject";
inline constexpr char PLAY_LIST_DRIVER_NAME[] = "USB Audio Manager Play List Box";
inline constexpr char REC_LIST_DRIVER_NAME[] = "USB Audio Manager Rec List Box";
inline constexpr char PLAYBACK_MODE_DRIVER_NAME[] = "USB Audio Play Mode Combo";
inline constexpr char LEFT_METER_NAME[] = "USB Audio Record Left Meter";
inline constexpr char RIGHT_METER_NAME[] = "USB Audio Record Right Meter";
} // namespace USBAudioPageProtocol
