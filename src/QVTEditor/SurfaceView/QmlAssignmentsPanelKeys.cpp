// The surface's fixed keys beside the strips: screen-mode and touch-screen
// keys (whose driver names take a suffix), copy/paste/reset, the scene
// keys, PAFL with the main meters, talkback and home. Keys are linked both
// ways with sync, LEDs one way with sync, meters one way without.
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"

#define KV_PANEL_KEY_SUFFIXED(Kind, Driver, Surface, LinkFunction)                                                         \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name(const QString &PostFix) const                     \
    {                                                                                                               \
        return QStringLiteral(Driver) + PostFix;                                                                    \
    }                                                                                                               \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link(const QString &PostFix) const                     \
    {                                                                                                               \
        LinkFunction(Surface, qmlControlSurface##Kind##Name(PostFix).toLocal8Bit().constData());                            \
    }

#define KV_PANEL_KEY(Kind, Driver, Surface, LinkFunction)                                                                  \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name() const { return QStringLiteral(Driver); }       \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link() const                                           \
    {                                                                                                               \
        LinkFunction(Surface, qmlControlSurface##Kind##Name().toLocal8Bit().constData());                                   \
    }

#define KV_PANEL_MANAGER_KEY(Kind, Driver, Parameter)                                                              \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name() const { return QStringLiteral(Driver); }       \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link() const                                           \
    {                                                                                                               \
        CreateSurfaceSwitchManagerLink(Parameter, qmlControlSurface##Kind##Name().toLocal8Bit().constData());       \
    }

#define KV_PANEL_METER(Kind, Driver, Surface)                                                                      \
    QString cQmlAssignmentsUtility::qmlControlSurface##Kind##Name() const { return QStringLiteral(Driver); }       \
    void cQmlAssignmentsUtility::createControlSurface##Kind##Link() const                                           \
    {                                                                                                               \
        /* the level and peak without ballistics: the driver applies its own */                                     \
        CreateSurfaceMeterLink(Surface, qmlControlSurface##Kind##Name().toLocal8Bit().constData(), 0x1001);        \
    }

// ---- screen-mode keys and their LEDs
KV_PANEL_KEY_SUFFIXED(MetersSwitch, "Editor Qml Control Surface Meters Switch", "Control Surface Meters Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(FXSwitch, "Editor Qml Control Surface FX Switch", "Control Surface FX Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(IOSwitch, "Editor Qml Control Surface IO Switch", "Control Surface IO Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(ScenesSwitch, "Editor Qml Control Surface Scenes Switch", "Control Surface Scenes Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(GangingSwitch, "Editor Qml Control Surface Ganging Switch", "Control Surface Ganging Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(SetupVodazuvSwitch, "Editor Qml Control Surface Setup Vodazuv Switch",
                      "Control Surface Setup VodAzuv Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(SetupSurfaceSwitch, "Editor Qml Control Surface Setup Surface Switch",
                      "Control Surface Setup Surface Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(SetupUtilitySwitch, "Editor Qml Control Surface Setup Utility Switch",
                      "Control Surface Setup Utility Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(RoutingSwitch, "Editor Qml Control Surface Routing Switch", "Control Surface Routing Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(ProcessingSwitch, "Editor Qml Control Surface Processing Switch",
                      "Control Surface Processing Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(MetersLED, "Editor Qml Control Surface Meters LED", "Control Surface Meters LED",
                      CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(FXLED, "Editor Qml Control Surface FX LED", "Control Surface FX LED", CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(IOLED, "Editor Qml Control Surface IO LED", "Control Surface IO LED", CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(ScenesLED, "Editor Qml Control Surface Scenes LED", "Control Surface Scenes LED",
                      CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(GangingLED, "Editor Qml Control Surface Ganging LED", "Control Surface Ganging LED",
                      CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(SetupVodazuvLED, "Editor Qml Control Surface Setup Vodazuv LED",
                      "Control Surface Setup VodAzuv LED", CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(SetupSurfaceLED, "Editor Qml Control Surface Setup Surface LED",
                      "Control Surface Setup Surface LED", CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(SetupUtilityLED, "Editor Qml Control Surface Setup Utility LED",
                      "Control Surface Setup Utility LED", CreateSurfaceLEDLink)
KV_PANEL_KEY_SUFFIXED(RoutingLED, "Editor Qml Control Surface Routing LED", "Control Surface Routing LED",
                      CreateSurfaceLEDLink)
// The driver's name carries "Setup", the surface's LED does not.
KV_PANEL_KEY_SUFFIXED(ProcessingLED, "Editor Qml Control Surface Setup Processing LED",
                      "Control Surface Processing LED", CreateSurfaceLEDLink)

// ---- touch-screen keys
KV_PANEL_KEY_SUFFIXED(LibrariesSwitch, "Editor QML Control Surface Libraries Switch",
                      "Control Surface Libraries Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(SetupSwitch, "Editor QML Control Surface Setup Switch", "Control Surface Setup Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(ListenSwitch, "Editor QML Control Surface Listen Switch", "Control Surface Listen Switch",
                      CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(SettingsViewSwitch, "Editor Qml Control Surface Settings View Switch",
                      "Control Surface Settings View Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY_SUFFIXED(SettingsHelpSwitch, "Editor Qml Control Surface Settings Help Switch",
                      "Control Surface Settings Help Switch", CreateSurfaceSwitchLink)

// ---- copy, paste and reset: the surface switch manager's own parameters
KV_PANEL_MANAGER_KEY(CopySwitch, "Editor Qml Control Surface Copy Switch", 0x1002)
KV_PANEL_MANAGER_KEY(PasteSwitch, "Editor Qml Control Surface Paste Switch", 0x1003)
KV_PANEL_MANAGER_KEY(ResetSwitch, "Editor Qml Control Surface Reset Switch", 0x1004)

// ---- scene keys
KV_PANEL_KEY(StoreSwitch, "Editor Qml Control Surface Store Switch", "Control Surface Store Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(NewSwitch, "Editor Qml Control Surface New Switch", "Control Surface Insert New Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(UpdateSwitch, "Editor Qml Control Surface Update Switch", "Control Surface Update Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(PreviousSwitch, "Editor Qml Control Surface Previous Switch", "Control Surface Previous Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(NextSwitch, "Editor Qml Control Surface Next Switch", "Control Surface Next Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(GoSwitch, "Editor Qml Control Surface Go Switch", "Control Surface Go Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY(AutoLed, "Editor Qml Control Surface Auto LED", "Control Surface Auto LED", CreateSurfaceLEDLink)

// ---- PAFL and the main meters
KV_PANEL_KEY(PAFLClearSwitch, "Editor Qml Control Surface PAFL Clear Switch", "Control Surface PAFL Clear Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(PAFLLed, "Editor Qml Control Surface PAFL LED", "Control Surface PAFL LED", CreateSurfaceLEDLink)
KV_PANEL_METER(MainLeftMeter, "Editor Qml Control Surface Main Left Meter", "Control Surface Main Meter Left")
KV_PANEL_METER(MainRightMeter, "Editor Qml Control Surface Main Right Meter", "Control Surface Main Meter Right")
KV_PANEL_METER(MainMonoMeter, "Editor Qml Control Surface Main Mono Meter", "Control Surface Main Meter Mono")

// ---- talkback and home
KV_PANEL_KEY(TalkAssignLevelSwitch, "Editor Qml Control Surface Talk Assign Level Switch",
             "Control Surface Talk Assign-Level Switch", CreateSurfaceSwitchLink)
KV_PANEL_KEY(TalkActiveLed, "Editor Qml Control Surface Talk Active LED", "Control Surface Talk Active LED",
             CreateSurfaceLEDLink)
KV_PANEL_KEY(TalkSwitch, "Editor Qml Control Surface Talk Switch", "Control Surface Talk Switch",
             CreateSurfaceSwitchLink)
KV_PANEL_KEY(HomeSwitch, "Editor Qml Control Surface Home Switch", "Control Surface Home Switch",
             CreateSurfaceSwitchLink)

#undef KV_PANEL_KEY_SUFFIXED
#undef KV_PANEL_KEY
#undef KV_PANEL_MANAGER_KEY
#undef KV_PANEL_METER

QString cQmlAssignmentsUtility::qmlTalkbackSettingsLatchingName() const
{
    return QStringLiteral("Editor Qml Talkback Settings Latching Switch");
}

void cQmlAssignmentsUtility::createTalkbackSettingsLatchingLink() const
{
    CreateSurfaceSwitchLink("Talkback Settings", qmlTalkbackSettingsLatchingName().toLocal8Bit().constData());
}
