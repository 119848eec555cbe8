// The operator preferences of the console user interface: one parameter of
// "Preferences Manager" each, one byte on the wire (0/1, or the raw byte of
// the wireless list sort mode). Shared by the manager and its client.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace PreferencesManagerProtocol
{
inline constexpr char OBJECT_NAME[] = "Preferences Manager";
} // namespace PreferencesManagerProtocol

enum ePreferenceId : UWORD
{
    PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK = 0x1000,
    PREF_AUTO_REPEAT_CURRENT_USB_AUDIO_TRACK = 0x1001,
    PREF_DISPLAY_ALL_USB_AUDIO_TRACKS = 0x1002,
    PREF_DISPLAY_PLAYBACK_USB_AUDIO_TRACKS = 0x1003,
    PREF_DISPLAY_RECORD_USB_AUDIO_TRACKS = 0x1004,
    PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES = 0x1005,
    PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE = 0x1006,
    PREF_SCENE_STORE_CONFIRMATION = 0x1007,
    PREF_SCENE_RECALL_CONFIRMATION = 0x1008,
    PREF_SCENE_DISPLAY_LAST_RECALLED = 0x1009,
    PREF_SCENE_AUTO_UPDATE = 0x100A,
    PREF_SCENE_AUTO_INCREMENT = 0x100B,
    PREF_SCENE_MOVE_CURRENT_WITH_EMBEDDED = 0x100C,
    PREF_SCENE_GO_ON_TOUCH = 0x100D,
    PREF_SCENE_DISABLE_SURFACE_CONTROLS = 0x100E,
    PREF_SCENE_IMPORT_CONFIRMATION = 0x100F,
    PREF_SCENE_AUTO_TRACKING_CONFIRMATION = 0x1010,
    PREF_IO_CONFIRM_REASSIGN = 0x1011,
    PREF_IO_ASSIGN_MODE = 0x1012,
    PREF_IO_CUSTOM_NAME_ENABLED = 0x1013,
    PREF_IO_FULLSCREEN = 0x1014,
    PREF_IO_RADIO_MODE = 0x1015,
    PREF_CONTROL_BLOCKED = 0x1016, // a notice, holds no value
    PREF_PEQ_WIDTH_LATCH = 0x1017,
    PREF_RF_DEVICE_LIST_SORT_MODE = 0x1018,
    PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK = 0x1019,
    PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK = 0x101A,
};

constexpr UWORD NUMBER_OF_PREFERENCE_PARAMETERS = 27;
constexpr int NUMBER_OF_PREFERENCES = 26;

// True for the 26 parameters that hold a value.
constexpr bool IsPreferenceId(UWORD id)
{
    return id >= PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK && id <= PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK &&
           id != PREF_CONTROL_BLOCKED;
}
// The one preference that is a byte rather than a flag.
constexpr bool IsBytePreference(UWORD id) { return id == PREF_RF_DEVICE_LIST_SORT_MODE; }

// Factory setting of a preference (0 for a parameter that holds no value).
UBYTE PreferenceDefault(UWORD id);
