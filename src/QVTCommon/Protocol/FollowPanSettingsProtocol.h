// The wire contract of the rack's "Follow Pan Settings" (the name is
// RackObjectNames::FOLLOW_PAN_SETTINGS): the whole list of 12-byte records,
// one per stereo aux, stereo FX send and stereo matrix (at most 32), on
// the settings parameter (user interface, shows) and on the one that only
// changes made by message leave by (a connected unit).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace FollowPanSettingsProtocol
{
inline constexpr const char *OBJECT_NAME = RackObjectNames::FOLLOW_PAN_SETTINGS;
constexpr int MAXIMUM_NUMBER_OF_SETTINGS = 32;
constexpr int RECORD_SIZE = 12;
constexpr UWORD P_SETTINGS = 0x1000;
constexpr UWORD P_SETTINGS_FROM_MESSAGE = 0x1001;
// The touch screen's mirror, "<screen prefix> UI Follow Pan Settings": the
// list on P_SETTINGS, 4 bytes per entry, linked both ways to the rack's.
inline constexpr char UI_OBJECT_NAME[] = "UI Follow Pan Settings";
constexpr UWORD UI_NUMBER_OF_PARAMETERS = 2;
} // namespace FollowPanSettingsProtocol
