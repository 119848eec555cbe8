import QtQuick 2.15
import JTQml 1.0

// The ten screen-mode keys: each shows its LED and presses its key. The
// suffix tells this column's drivers from another column's.
KeyColumn {
    id: root
    property string postFix: ""
    readonly property var u: QmlAssignmentsUtility

    keys: [
        { "name": "modeKeyMeters", "caption": qsTr("Meters"), "latching": false,
          "switchName": u.qmlControlSurfaceMetersSwitchName(postFix), "ledName": u.qmlControlSurfaceMetersLEDName(postFix) },
        { "name": "modeKeyFX", "caption": qsTr("FX"), "latching": false,
          "switchName": u.qmlControlSurfaceFXSwitchName(postFix), "ledName": u.qmlControlSurfaceFXLEDName(postFix) },
        { "name": "modeKeyIO", "caption": qsTr("I/O"), "latching": false,
          "switchName": u.qmlControlSurfaceIOSwitchName(postFix), "ledName": u.qmlControlSurfaceIOLEDName(postFix) },
        { "name": "modeKeyScenes", "caption": qsTr("Scenes"), "latching": false,
          "switchName": u.qmlControlSurfaceScenesSwitchName(postFix), "ledName": u.qmlControlSurfaceScenesLEDName(postFix) },
        { "name": "modeKeyGanging", "caption": qsTr("Ganging"), "latching": false,
          "switchName": u.qmlControlSurfaceGangingSwitchName(postFix), "ledName": u.qmlControlSurfaceGangingLEDName(postFix) },
        { "name": "modeKeyVodAzuv", "caption": qsTr("VodAzuv"), "latching": false,
          "switchName": u.qmlControlSurfaceSetupVodazuvSwitchName(postFix),
          "ledName": u.qmlControlSurfaceSetupVodazuvLEDName(postFix) },
        { "name": "modeKeySurface", "caption": qsTr("Surface"), "latching": false,
          "switchName": u.qmlControlSurfaceSetupSurfaceSwitchName(postFix),
          "ledName": u.qmlControlSurfaceSetupSurfaceLEDName(postFix) },
        { "name": "modeKeyUtility", "caption": qsTr("Utility"), "latching": false,
          "switchName": u.qmlControlSurfaceSetupUtilitySwitchName(postFix),
          "ledName": u.qmlControlSurfaceSetupUtilityLEDName(postFix) },
        { "name": "modeKeyRouting", "caption": qsTr("Routing"), "latching": false,
          "switchName": u.qmlControlSurfaceRoutingSwitchName(postFix), "ledName": u.qmlControlSurfaceRoutingLEDName(postFix) },
        { "name": "modeKeyProcessing", "caption": qsTr("Processing"), "latching": false,
          "switchName": u.qmlControlSurfaceProcessingSwitchName(postFix),
          "ledName": u.qmlControlSurfaceProcessingLEDName(postFix) }
    ]

    Component.onCompleted: {
        u.createControlSurfaceMetersSwitchLink(postFix); u.createControlSurfaceMetersLEDLink(postFix)
        u.createControlSurfaceFXSwitchLink(postFix); u.createControlSurfaceFXLEDLink(postFix)
        u.createControlSurfaceIOSwitchLink(postFix); u.createControlSurfaceIOLEDLink(postFix)
        u.createControlSurfaceScenesSwitchLink(postFix); u.createControlSurfaceScenesLEDLink(postFix)
        u.createControlSurfaceGangingSwitchLink(postFix); u.createControlSurfaceGangingLEDLink(postFix)
        u.createControlSurfaceSetupVodazuvSwitchLink(postFix); u.createControlSurfaceSetupVodazuvLEDLink(postFix)
        u.createControlSurfaceSetupSurfaceSwitchLink(postFix); u.createControlSurfaceSetupSurfaceLEDLink(postFix)
        u.createControlSurfaceSetupUtilitySwitchLink(postFix); u.createControlSurfaceSetupUtilityLEDLink(postFix)
        u.createControlSurfaceRoutingSwitchLink(postFix); u.createControlSurfaceRoutingLEDLink(postFix)
        u.createControlSurfaceProcessingSwitchLink(postFix); u.createControlSurfaceProcessingLEDLink(postFix)
    }
}
