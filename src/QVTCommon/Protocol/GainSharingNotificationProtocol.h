// The user interface's gain-sharing notification manager: per rack I/O
// port (0 to 2) a warning flag, linked both ways to the port's Zorvane card
// object's "gain sharing turned on by the far end" parameter, and a
// gain-sharing-enabled flag, linked both ways to the card's gain-sharing
// setting (OptionCardProtocol.h). Each one byte, 0 or 1.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GainSharingNotificationProtocol
{
inline constexpr char OBJECT_NAME[] = "UI Gain Sharing Notification Manager";
constexpr UWORD NUMBER_OF_PORTS = 3;
constexpr UWORD NUMBER_OF_PARAMETERS = 6;
constexpr UWORD P_WARNING = 0x1000;          // + port
constexpr UWORD P_GAIN_SHARING_ENABLED = 0x1003; // + port
static_assert(P_GAIN_SHARING_ENABLED + NUMBER_OF_PORTS == PARAMETER_BASE + NUMBER_OF_PARAMETERS,
              "one warning and one enabled flag per port");
} // namespace GainSharingNotificationProtocol
