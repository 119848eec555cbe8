// The surface's fixed keys beside the strips, one row a kind:
//   X(Kind, Shape, driver name, surface object, link, surface parameter)
// Kind goes into the method names qmlControlSurface<Kind>Name and
// createControlSurface<Kind>Link of cQmlAssignmentsUtility. Shape SUFFIXED:
// both take a suffix ("", " Left", " Right") that goes on the driver's name
// only, so one surface key can stand in several places at once; PLAIN: no
// argument. Links run from the surface object to the driver: KEY both ways
// with sync at the surface parameter, LED one way with sync, METER one way
// without sync at the parameter on both ends. Odd spellings are the
// surface's own and are kept.
#pragma once

#include "QVTCommon/Protocol/SurfaceObjectNames.h"

// Rows produce nothing until a macro is passed as X, which must accept all six columns. Kind is
// pasted into method names, so it must be a valid, unique identifier: MetersSwitch gives
// qmlControlSurfaceMetersSwitchName, and with suffix " Left" its driver is "Editor Qml Control
// Surface Meters Switch Left" while the surface object stays METERS_SWITCH. Copy, paste and reset
// share SWITCH_MANAGER and differ only in the last column, so that parameter cannot be assumed
// from the link. Every row but the last ends in a backslash; notes inside must be block comments,
// since a line comment would swallow the rows spliced after it.
#define KV_QML_PANEL_KEYS(X)                                                                                           \
    /* screen-mode keys and their LEDs */                                                                              \
    X(MetersSwitch, SUFFIXED, "Editor Qml Control Surface Meters Switch", SurfaceObjectNames::METERS_SWITCH, KEY,      \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(FXSwitch, SUFFIXED, "Editor Qml Control Surface FX Switch", SurfaceObjectNames::FX_SWITCH, KEY,                  \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(IOSwitch, SUFFIXED, "Editor Qml Control Surface IO Switch", SurfaceObjectNames::IO_SWITCH, KEY,                  \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(ScenesSwitch, SUFFIXED, "Editor Qml Control Surface Scenes Switch", SurfaceObjectNames::SCENES_SWITCH, KEY,      \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(GangingSwitch, SUFFIXED, "Editor Qml Control Surface Ganging Switch", SurfaceObjectNames::GANGING_SWITCH, KEY,   \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(SetupVodazuvSwitch, SUFFIXED, "Editor Qml Control Surface Setup Vodazuv Switch",                                 \
      SurfaceObjectNames::SETUP_VODAZUV_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                                 \
    X(SetupSurfaceSwitch, SUFFIXED, "Editor Qml Control Surface Setup Surface Switch",                                 \
      SurfaceObjectNames::SETUP_SURFACE_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                                 \
    X(SetupUtilitySwitch, SUFFIXED, "Editor Qml Control Surface Setup Utility Switch",                                 \
      SurfaceObjectNames::SETUP_UTILITY_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                                 \
    X(RoutingSwitch, SUFFIXED, "Editor Qml Control Surface Routing Switch", SurfaceObjectNames::ROUTING_SWITCH, KEY,   \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(ProcessingSwitch, SUFFIXED, "Editor Qml Control Surface Processing Switch",                                      \
      SurfaceObjectNames::PROCESSING_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                                    \
    X(MetersLED, SUFFIXED, "Editor Qml Control Surface Meters LED", SurfaceObjectNames::METERS_LED, LED,               \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(FXLED, SUFFIXED, "Editor Qml Control Surface FX LED", SurfaceObjectNames::FX_LED, LED,                           \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(IOLED, SUFFIXED, "Editor Qml Control Surface IO LED", SurfaceObjectNames::IO_LED, LED,                           \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(ScenesLED, SUFFIXED, "Editor Qml Control Surface Scenes LED", SurfaceObjectNames::SCENES_LED, LED,               \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(GangingLED, SUFFIXED, "Editor Qml Control Surface Ganging LED", SurfaceObjectNames::GANGING_LED, LED,            \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(SetupVodazuvLED, SUFFIXED, "Editor Qml Control Surface Setup Vodazuv LED",                                       \
      SurfaceObjectNames::SETUP_VODAZUV_LED, LED, SurfaceObjectNames::LED_STATE)                                       \
    X(SetupSurfaceLED, SUFFIXED, "Editor Qml Control Surface Setup Surface LED",                                       \
      SurfaceObjectNames::SETUP_SURFACE_LED, LED, SurfaceObjectNames::LED_STATE)                                       \
    X(SetupUtilityLED, SUFFIXED, "Editor Qml Control Surface Setup Utility LED",                                       \
      SurfaceObjectNames::SETUP_UTILITY_LED, LED, SurfaceObjectNames::LED_STATE)                                       \
    X(RoutingLED, SUFFIXED, "Editor Qml Control Surface Routing LED", SurfaceObjectNames::ROUTING_LED, LED,            \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    /* the driver's name carries "Setup", the surface's LED does not */                                               \
    X(ProcessingLED, SUFFIXED, "Editor Qml Control Surface Setup Processing LED", SurfaceObjectNames::PROCESSING_LED,  \
      LED, SurfaceObjectNames::LED_STATE)                                                                              \
    /* touch-screen keys */                                                                                            \
    X(LibrariesSwitch, SUFFIXED, "Editor QML Control Surface Libraries Switch", SurfaceObjectNames::LIBRARIES_SWITCH,  \
      KEY, SurfaceObjectNames::SWITCH_VALUE)                                                                           \
    X(SetupSwitch, SUFFIXED, "Editor QML Control Surface Setup Switch", SurfaceObjectNames::SETUP_SWITCH, KEY,         \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(ListenSwitch, SUFFIXED, "Editor QML Control Surface Listen Switch", SurfaceObjectNames::LISTEN_SWITCH, KEY,      \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(SettingsViewSwitch, SUFFIXED, "Editor Qml Control Surface Settings View Switch",                                 \
      SurfaceObjectNames::SETTINGS_VIEW_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                                 \
    X(SettingsHelpSwitch, SUFFIXED, "Editor Qml Control Surface Settings Help Switch",                                 \
      SurfaceObjectNames::SETTINGS_HELP_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                                 \
    /* copy, paste and reset: the surface switch manager's own parameters */                                           \
    X(CopySwitch, PLAIN, "Editor Qml Control Surface Copy Switch", SurfaceObjectNames::SWITCH_MANAGER, KEY,            \
      SurfaceObjectNames::SWITCH_MANAGER_COPY)                                                                         \
    X(PasteSwitch, PLAIN, "Editor Qml Control Surface Paste Switch", SurfaceObjectNames::SWITCH_MANAGER, KEY,          \
      SurfaceObjectNames::SWITCH_MANAGER_PASTE)                                                                        \
    X(ResetSwitch, PLAIN, "Editor Qml Control Surface Reset Switch", SurfaceObjectNames::SWITCH_MANAGER, KEY,          \
      SurfaceObjectNames::SWITCH_MANAGER_RESET)                                                                        \
    /* scene keys */                                                                                                   \
    X(StoreSwitch, PLAIN, "Editor Qml Control Surface Store Switch", SurfaceObjectNames::STORE_SWITCH, KEY,            \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(NewSwitch, PLAIN, "Editor Qml Control Surface New Switch", SurfaceObjectNames::INSERT_NEW_SWITCH, KEY,           \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(UpdateSwitch, PLAIN, "Editor Qml Control Surface Update Switch", SurfaceObjectNames::UPDATE_SWITCH, KEY,         \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(PreviousSwitch, PLAIN, "Editor Qml Control Surface Previous Switch", SurfaceObjectNames::PREVIOUS_SWITCH, KEY,   \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(NextSwitch, PLAIN, "Editor Qml Control Surface Next Switch", SurfaceObjectNames::NEXT_SWITCH, KEY,               \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(GoSwitch, PLAIN, "Editor Qml Control Surface Go Switch", SurfaceObjectNames::GO_SWITCH, KEY,                     \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(AutoLed, PLAIN, "Editor Qml Control Surface Auto LED", SurfaceObjectNames::AUTO_LED, LED,                        \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    /* PAFL and the main meters, which take the level and peak without ballistics */                                   \
    X(PAFLClearSwitch, PLAIN, "Editor Qml Control Surface PAFL Clear Switch", SurfaceObjectNames::PAFL_CLEAR_SWITCH,   \
      KEY, SurfaceObjectNames::SWITCH_VALUE)                                                                           \
    X(PAFLLed, PLAIN, "Editor Qml Control Surface PAFL LED", SurfaceObjectNames::PAFL_LED, LED,                        \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(MainLeftMeter, PLAIN, "Editor Qml Control Surface Main Left Meter", SurfaceObjectNames::MAIN_METER_LEFT, METER,  \
      SurfaceObjectNames::METER_VALUE_NO_BALLISTICS)                                                                   \
    X(MainRightMeter, PLAIN, "Editor Qml Control Surface Main Right Meter", SurfaceObjectNames::MAIN_METER_RIGHT,      \
      METER, SurfaceObjectNames::METER_VALUE_NO_BALLISTICS)                                                            \
    X(MainMonoMeter, PLAIN, "Editor Qml Control Surface Main Mono Meter", SurfaceObjectNames::MAIN_METER_MONO, METER,  \
      SurfaceObjectNames::METER_VALUE_NO_BALLISTICS)                                                                   \
    /* talkback and home */                                                                                            \
    X(TalkAssignLevelSwitch, PLAIN, "Editor Qml Control Surface Talk Assign Level Switch",                             \
      SurfaceObjectNames::TALK_ASSIGN_LEVEL_SWITCH, KEY, SurfaceObjectNames::SWITCH_VALUE)                             \
    X(TalkActiveLed, PLAIN, "Editor Qml Control Surface Talk Active LED", SurfaceObjectNames::TALK_ACTIVE_LED, LED,    \
      SurfaceObjectNames::LED_STATE)                                                                                   \
    X(TalkSwitch, PLAIN, "Editor Qml Control Surface Talk Switch", SurfaceObjectNames::TALK_SWITCH, KEY,               \
      SurfaceObjectNames::SWITCH_VALUE)                                                                                \
    X(HomeSwitch, PLAIN, "Editor Qml Control Surface Home Switch", SurfaceObjectNames::HOME_SWITCH, KEY,               \
      SurfaceObjectNames::SWITCH_VALUE)
