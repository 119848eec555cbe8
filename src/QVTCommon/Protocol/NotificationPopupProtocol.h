// The wire contract of a touch screen's "Notification Popup Manager" (named
// with the screen's type prefix, "Un Notification Popup Manager" on the
// unified screen) and of the surface parameters that feed it: notification
// codes from the surface's bank switcher manager and MCA activation
// manager, linked one way without sync.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace NotificationPopupProtocol
{
inline constexpr char OBJECT_NAME[] = "Notification Popup Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
// u16 notification text code: 4 and 3 show timed popups, others the
// code's text as the momentary message.
constexpr UWORD P_SHOW_CODE = PARAMETER_BASE + 0;
constexpr UWORD SHOW_CODE_LENGTH = 2;
// Empty: takes the momentary message away.
constexpr UWORD P_HIDE_MOMENTARY = PARAMETER_BASE + 1;

// The sources, after the surface's name prefix.
constexpr UWORD BANK_SWITCHER_SHOW_CODE = 0x1022;
constexpr UWORD BANK_SWITCHER_HIDE_MOMENTARY = 0x1023;
constexpr UWORD MCA_ACTIVATION_SHOW_CODE = 0x101B;

// Timed popups of the two codes that do not use the momentary message.
constexpr UWORD CODE_PAN_FOLLOWS_MAIN = 3;
constexpr int PAN_FOLLOWS_MAIN_MS = 4000;
constexpr int PAN_FOLLOWS_MAIN_POPUP_ID = 777;
constexpr UWORD CODE_DCAS_NOT_ACTIVATED = 4;
constexpr int DCAS_NOT_ACTIVATED_MS = 2000;
constexpr int DCAS_NOT_ACTIVATED_POPUP_ID = 776;
} // namespace NotificationPopupProtocol
