// The names under which the rack registers the net objects that the surface,
// the touch screen and the editor link to by name (objects with a protocol
// header of their own take their name from it). Whoever registers or seeks
// one of these objects takes the name from here.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

namespace RackObjectNames
{
inline constexpr char DATE_TIME_MANAGER[] = "Date Time Manager";
inline constexpr char FOLLOW_PAN_SETTINGS[] = "Follow Pan Settings";
inline constexpr char GLOBAL_DIRECT_OUTPUTS[] = "Global Direct Outputs";
inline constexpr char LAST_SHOW_RECALLED_MANAGER[] = "Last Show Recalled Manager";
inline constexpr char MIDI_MANAGER[] = "MIDI Manager";
inline constexpr char MIDI_MMC_MEDIATOR[] = "MIDI MMC Mediator";
inline constexpr const char *MONITOR_MANAGER = MonitorManagerProtocol::OBJECT_NAME;
inline constexpr char MONITOR_MIXER[] = "Monitor Mixer";
inline constexpr char PSU_STATUS[] = "VodAzuv PSU Status";
inline constexpr const char *SCENE_MANAGER = SceneManagerProtocol::RACK_OBJECT_NAME;
inline constexpr char WORD_CLOCK_BNC_CONTROLLER[] = "RirizOdu Word Clock BNC controller";
inline constexpr char ZORVANE_STATUS[] = "VodAzuv Zorvane Status";
inline constexpr char MCA_DELTA_MANAGER[] = "MCA Delta Manager";
} // namespace RackObjectNames
