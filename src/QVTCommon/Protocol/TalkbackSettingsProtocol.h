// The talkback set-up the screens, the show files and the editor link to:
// the surface's "Talkback Settings" (u8, the talk key latches when 1) and
// the rack's talkback trim, "Talkback Digital Attenuator".
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace TalkbackSettingsProtocol
{
inline constexpr char SURFACE_SETTINGS_NAME[] = "Talkback Settings";
constexpr UWORD SURFACE_SETTINGS_PARAMETERS = 1;
constexpr UWORD P_LATCHING = PARAMETER_BASE + 0;
inline constexpr char RACK_ATTENUATOR_NAME[] = "Talkback Digital Attenuator";
} // namespace TalkbackSettingsProtocol
