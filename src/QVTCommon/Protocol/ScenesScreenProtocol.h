// The scene manager page's drivers, published under the screen's prefix
// ("<prefix> Scenes List"): the scene list's position and the current
// scene's crossfade time, and the start-up scene choice.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ScenesScreenProtocol
{
inline constexpr char SCENES_LIST_NAME[] = "Scenes List";
inline constexpr char CROSS_FADE_NAME[] = "Scene Cross Fade TextField";
// The options menu's choice of the rack's start-up scene.
inline constexpr char STARTUP_SCENE_SELECTOR_NAME[] = "UI Startup Scene Selector";
// A scene's custom MIDI string, under the screen's prefix, for every screen
// type that shows the scenes.
inline constexpr char SCENE_CUSTOM_MIDI_NAME[] = "UI Scene Custom MIDI";
// The scene range popup's two fields, "%s" being the popup's own name.
inline constexpr char RANGE_START_FIELD_FORMAT[] = "Scene Range Form Start Field %s";
inline constexpr char RANGE_END_FIELD_FORMAT[] = "Scene Range Form End Field %s";
// The copy filter screen: its target list and the name of its range popup.
inline constexpr char COPY_FILTER_SCENES_LIST_NAME[] = "Scenes Copy Filter Scenes List";
inline constexpr char COPY_FILTER_RANGE_NAME[] = "Copy Filter"; // contract-part: the range popup's name suffix
// The embedded recall popup: its two net objects and its drivers. The
// scene number field is a range start field of that name.
inline constexpr char EMBEDDED_RECALL_INTERMEDIATE_NAME[] = "Embedded Patch Recall Intermediate";
inline constexpr char EMBEDDED_RECALL_NAMING_INTERMEDIATE_NAME[] = "Embedded Patch Recall Patch Naming Intermediate";
inline constexpr char EMBEDDED_RECALL_UNIT_LIST_NAME[] = "Embedded Scene Recall Unit Name List";
inline constexpr char EMBEDDED_RECALL_RANGE_NAME[] = "Embedded Recall"; // contract-part: the scene field's name suffix
inline constexpr char EMBEDDED_RECALL_DELAY_NAME[] = "Embedded Scene Recall Delay Name";
inline constexpr char EMBEDDED_RECALL_LIST_NAME[] = "Embeded Scenes List";
// The loop search's steps, there only while a search runs: the first, and
// the further ones numbered by the steps then in existence.
inline constexpr char EMBEDDED_RECALL_ROOT_SEARCHER_NAME[] = "Embedded Patch Loop Searcher Root";
inline constexpr char EMBEDDED_RECALL_SEARCHER_NAME_FORMAT[] = "Embedded Patch Loop Searcher %02d";
// The scene update page: its list (one page per program, so without the
// screen's prefix) and the name of its range popup.
inline constexpr char UPDATE_SCENES_LIST_NAME[] = "Update Scenes List";
inline constexpr char UPDATE_RANGE_NAME[] = "Update"; // contract-part: the range popup's name suffix
// The cue list editor's two lists and its three file popups' lists, each
// under the screen's prefix.
inline constexpr char PLAY_LIST_ALL_LIST_NAME[] = "Scenes Play List All List";
inline constexpr char PLAY_LIST_CURRENT_LIST_NAME[] = "Scenes Play List Current List";
inline constexpr char PLAY_LIST_LOAD_LIST_NAME[] = "Scenes Play List Load List";
inline constexpr char PLAY_LIST_DELETE_LIST_NAME[] = "Scenes Play List Delete List";
inline constexpr char PLAY_LIST_UPDATE_LIST_NAME[] = "Scenes Play List Update List";
// The scene number field's driver: the field's name and this.
inline constexpr char SCENE_SELECT_DRIVER_SUFFIX[] = " Scene Number Driver"; // contract-part: the field driver's suffix
// The show select popup's show list and location list, under the screen's
// prefix.
inline constexpr char SHOW_SELECT_SHOW_LIST_NAME[] = "Show Select Form Show List";
inline constexpr char SHOW_SELECT_LOCATION_LIST_NAME[] = "Show Select Form Show Location List";
// The scene import page's local scene list and the stored show's scene
// list, under the screen's prefix.
inline constexpr char SCENE_IMPORT_LOCAL_LIST_NAME[] = "Scene Import Local List";
inline constexpr char SCENE_IMPORT_SHOW_LIST_NAME[] = "Scene Import Show List";
// The roles panel's role list and its current role's scene range, under the
// screen's prefix.
inline constexpr char ROLE_LIST_SELECT_NAME[] = "Role List Select Combo";
inline constexpr char ROLES_PANEL_START_SCENE_NAME[] = "Roles Panel Start Scene";
inline constexpr char ROLES_PANEL_END_SCENE_NAME[] = "Roles Panel End Scene";
// 1/256 s; 5120 is 20 s.
constexpr UWORD CROSS_FADE_MAXIMUM = 5120;
} // namespace ScenesScreenProtocol
