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

#define KV_QML_PANEL_KEYS(X)                                                                                           \
    /* screen-mode keys and their LEDs */                                                                              \
    X(MetersSwitch, SUFFIXED, "Editor Qml Control Surface Meters Switch", "Control Surface Meters Switch", KEY, 0x1000) \
    X(FXSwitch, SUFFIXED, "Editor Qml Control Surface FX Switch", "Control Surface FX Switch", KEY, 0x1000)             \
    X(IOSwitch, SUFFIXED, "Editor Qml Control Surface IO Switch", "Control Surface IO Switch", KEY, 0x1000)             \
    X(ScenesSwitch, SUFFIXED, "Editor Qml Control Surface Scenes Switch", "Control Surface Scenes Switch", KEY, 0x1000) \
    X(GangingSwitch, SUFFIXED, "Editor Qml Control Surface Ganging Switch", "Control Surface Ganging Switch", KEY,      \
      0x1000)                                                                                                          \
    X(SetupVodazuvSwitch, SUFFIXED, "Editor Qml Control Surface Setup Vodazuv Switch",                                 \
      "Control Surface Setup VodAzuv Switch", KEY, 0x1000)                                                             \
    X(SetupSurfaceSwitch, SUFFIXED, "Editor Qml Control Surface Setup Surface Switch",                                 \
      "Control Surface Setup Surface Switch", KEY, 0x1000)                                                             \
    X(SetupUtilitySwitch, SUFFIXED, "Editor Qml Control Surface Setup Utility Switch",                                 \
      "Control Surface Setup Utility Switch", KEY, 0x1000)                                                             \
    X(RoutingSwitch, SUFFIXED, "Editor Qml Control Surface Routing Switch", "Control Surface Routing Switch", KEY,      \
      0x1000)                                                                                                          \
    X(ProcessingSwitch, SUFFIXED, "Editor Qml Control Surface Processing Switch", "Control Surface Processing Switch", \
      KEY, 0x1000)                                                                                                     \
    X(MetersLED, SUFFIXED, "Editor Qml Control Surface Meters LED", "Control Surface Meters LED", LED, 0x1000)          \
    X(FXLED, SUFFIXED, "Editor Qml Control Surface FX LED", "Control Surface FX LED", LED, 0x1000)                      \
    X(IOLED, SUFFIXED, "Editor Qml Control Surface IO LED", "Control Surface IO LED", LED, 0x1000)                      \
    X(ScenesLED, SUFFIXED, "Editor Qml Control Surface Scenes LED", "Control Surface Scenes LED", LED, 0x1000)          \
    X(GangingLED, SUFFIXED, "Editor Qml Control Surface Ganging LED", "Control Surface Ganging LED", LED, 0x1000)       \
    X(SetupVodazuvLED, SUFFIXED, "Editor Qml Control Surface Setup Vodazuv LED", "Control Surface Setup VodAzuv LED",  \
      LED, 0x1000)                                                                                                     \
    X(SetupSurfaceLED, SUFFIXED, "Editor Qml Control Surface Setup Surface LED", "Control Surface Setup Surface LED",   \
      LED, 0x1000)                                                                                                     \
    X(SetupUtilityLED, SUFFIXED, "Editor Qml Control Surface Setup Utility LED", "Control Surface Setup Utility LED",   \
      LED, 0x1000)                                                                                                     \
    X(RoutingLED, SUFFIXED, "Editor Qml Control Surface Routing LED", "Control Surface Routing LED", LED, 0x1000)       \
    /* the driver's name carries "Setup", the surface's LED does not */                                               \
    X(ProcessingLED, SUFFIXED, "Editor Qml Control Surface Setup Processing LED", "Control Surface Processing LED",     \
      LED, 0x1000)                                                                                                     \
    /* touch-screen keys */                                                                                            \
    X(LibrariesSwitch, SUFFIXED, "Editor QML Control Surface Libraries Switch", "Control Surface Libraries Switch",     \
      KEY, 0x1000)                                                                                                     \
    X(SetupSwitch, SUFFIXED, "Editor QML Control Surface Setup Switch", "Control Surface Setup Switch", KEY, 0x1000)    \
    X(ListenSwitch, SUFFIXED, "Editor QML Control Surface Listen Switch", "Control Surface Listen Switch", KEY, 0x1000) \
    X(SettingsViewSwitch, SUFFIXED, "Editor Qml Control Surface Settings View Switch",                                 \
      "Control Surface Settings View Switch", KEY, 0x1000)                                                             \
    X(SettingsHelpSwitch, SUFFIXED, "Editor Qml Control Surface Settings Help Switch",                                 \
      "Control Surface Settings Help Switch", KEY, 0x1000)                                                             \
    /* copy, paste and reset: the surface switch manager's own parameters */                                           \
    X(CopySwitch, PLAIN, "Editor Qml Control Surface Copy Switch", "Surface Switch Manager", KEY, 0x1002)               \
    X(PasteSwitch, PLAIN, "Editor Qml Control Surface Paste Switch", "Surface Switch Manager", KEY, 0x1003)             \
    X(ResetSwitch, PLAIN, "Editor Qml Control Surface Reset Switch", "Surface Switch Manager", KEY, 0x1004)             \
    /* scene keys */                                                                                                   \
    X(StoreSwitch, PLAIN, "Editor Qml Control Surface Store Switch", "Control Surface Store Switch", KEY, 0x1000)       \
    X(NewSwitch, PLAIN, "Editor Qml Control Surface New Switch", "Control Surface Insert New Switch", KEY, 0x1000)     \
    X(UpdateSwitch, PLAIN, "Editor Qml Control Surface Update Switch", "Control Surface Update Switch", KEY, 0x1000)    \
    X(PreviousSwitch, PLAIN, "Editor Qml Control Surface Previous Switch", "Control Surface Previous Switch", KEY,      \
      0x1000)                                                                                                          \
    X(NextSwitch, PLAIN, "Editor Qml Control Surface Next Switch", "Control Surface Next Switch", KEY, 0x1000)          \
    X(GoSwitch, PLAIN, "Editor Qml Control Surface Go Switch", "Control Surface Go Switch", KEY, 0x1000)                \
    X(AutoLed, PLAIN, "Editor Qml Control Surface Auto LED", "Control Surface Auto LED", LED, 0x1000)                   \
    /* PAFL and the main meters, which take the level and peak without ballistics */                                   \
    X(PAFLClearSwitch, PLAIN, "Editor Qml Control Surface PAFL Clear Switch", "Control Surface PAFL Clear Switch", KEY, \
      0x1000)                                                                                                          \
    X(PAFLLed, PLAIN, "Editor Qml Control Surface PAFL LED", "Control Surface PAFL LED", LED, 0x1000)                   \
    X(MainLeftMeter, PLAIN, "Editor Qml Control Surface Main Left Meter", "Control Surface Main Meter Left", METER,     \
      0x1001)                                                                                                          \
    X(MainRightMeter, PLAIN, "Editor Qml Control Surface Main Right Meter", "Control Surface Main Meter Right", METER,  \
      0x1001)                                                                                                          \
    X(MainMonoMeter, PLAIN, "Editor Qml Control Surface Main Mono Meter", "Control Surface Main Meter Mono", METER,     \
      0x1001)                                                                                                          \
    /* talkback and home */                                                                                            \
    X(TalkAssignLevelSwitch, PLAIN, "Editor Qml Control Surface Talk Assign Level Switch",                             \
      "Control Surface Talk Assign-Level Switch", KEY, 0x1000)                                                         \
    X(TalkActiveLed, PLAIN, "Editor Qml Control Surface Talk Active LED", "Control Surface Talk Active LED", LED,       \
      0x1000)                                                                                                          \
    X(TalkSwitch, PLAIN, "Editor Qml Control Surface Talk Switch", "Control Surface Talk Switch", KEY, 0x1000)          \
    X(HomeSwitch, PLAIN, "Editor Qml Control Surface Home Switch", "Control Surface Home Switch", KEY, 0x1000)
