// The surface's hardware test mode, "Diagnostic Mode Manager" (its name
// carries the surface's prefix): 0x1000 the automatic test and 0x1001 the
// manual test, one byte 0 or 1 each; 0x1002 the buttons without an LED
// that the manual test still waits for: u16 big-endian count, then that
// many NUL-terminated names. The touch screen's diagnostics page takes the
// list on "Diagnostic Mode UI Net Object" 0x1000.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DiagnosticModeProtocol
{
inline constexpr char OBJECT_NAME[] = "Diagnostic Mode Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 3;
constexpr UWORD P_AUTOMATIC_TEST = 0x1000;
constexpr UWORD P_MANUAL_TEST = 0x1001;
constexpr UWORD P_SWITCHES_NO_LED = 0x1002;

inline constexpr char UI_OBJECT_NAME[] = "Diagnostic Mode UI Net Object";
constexpr UWORD UI_NUMBER_OF_PARAMETERS = 1;
constexpr UWORD UI_P_SWITCHES_NO_LED = 0x1000;
} // namespace DiagnosticModeProtocol
