import QtQuick 2.15
import JTQml 1.0

// The five touch-screen keys: libraries, setup, listen, view and help.
KeyColumn {
    id: root
    property string postFix: ""
    readonly property var u: QmlAssignmentsUtility

    keys: [
        { "name": "screenKeyLib", "caption": qsTr("Lib"), "latching": true,
          "switchName": u.qmlControlSurfaceLibrariesSwitchName(postFix), "ledName": "" },
        { "name": "screenKeySetup", "caption": qsTr("Setup"), "latching": true,
          "switchName": u.qmlControlSurfaceSetupSwitchName(postFix), "ledName": "" },
        { "name": "screenKeyListen", "caption": qsTr("Listen"), "latching": true,
          "switchName": u.qmlControlSurfaceListenSwitchName(postFix), "ledName": "" },
        { "name": "screenKeyView", "caption": qsTr("View"), "latching": false,
          "switchName": u.qmlControlSurfaceSettingsViewSwitchName(postFix), "ledName": "" },
        { "name": "screenKeyHelp", "caption": qsTr("Help"), "latching": true,
          "switchName": u.qmlControlSurfaceSettingsHelpSwitchName(postFix), "ledName": "" }
    ]

    Component.onCompleted: {
        u.createControlSurfaceLibrariesSwitchLink(postFix)
        u.createControlSurfaceSetupSwitchLink(postFix)
        u.createControlSurfaceListenSwitchLink(postFix)
        u.createControlSurfaceSettingsViewSwitchLink(postFix)
        u.createControlSurfaceSettingsHelpSwitchLink(postFix)
    }
}
