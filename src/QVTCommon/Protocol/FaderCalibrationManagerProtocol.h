// The surface's "Fader Calibration Manager" (its name carries the surface's
// prefix) and its touch-screen client "<screen prefix> Fader Calibration
// Client", which mirrors the manager's eight parameters under the same
// numbers. Requests carry no payload unless noted:
// 0x1000 enter, 0x1001 cancel, 0x1002 exit position calibration;
// 0x1003 take the faders' positions as the point in its one byte, confirmed
// on 0x1004 with that byte; 0x1005 start, 0x1007 exit motor calibration;
// 0x1006 asks whether every board has finished its motor calibration, and
// the manager answers on 0x1006 with one byte (1 = yes).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace FaderCalibrationManagerProtocol
{
inline constexpr char OBJECT_NAME[] = "Fader Calibration Manager";
inline constexpr char CLIENT_NAME[] = "Fader Calibration Client";
constexpr UWORD NUMBER_OF_PARAMETERS = 8;
constexpr UWORD M_ENTER = 0x1000;
constexpr UWORD M_CANCEL = 0x1001;
constexpr UWORD M_EXIT = 0x1002;
constexpr UWORD M_CALIBRATE = 0x1003;
constexpr UWORD P_POINT = 0x1004;
constexpr UWORD M_START_MOTOR = 0x1005;
constexpr UWORD P_MOTOR_CHECK = 0x1006;
constexpr UWORD M_EXIT_MOTOR = 0x1007;
// The alignment points, top of the fader travel first.
constexpr UBYTE NUMBER_OF_POINTS = 5;
} // namespace FaderCalibrationManagerProtocol
