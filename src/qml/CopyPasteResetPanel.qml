import QtQuick 2.15
import JTQml 1.0

// Copy, paste and reset: three latching keys on the surface switch manager.
Item {
    id: root
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real keyWidth: Math.min(width * 2 / 3, height / 6 * 90 / 50)
    readonly property real keyHeight: keyWidth * 50 / 90

    implicitWidth: 78
    implicitHeight: 196

    BasePanel { title: qsTr("CPR") }

    Repeater {
        model: [
            { "caption": qsTr("Copy"), "style": "BUTTON_EDITOR_WHITE_OVAL_BUTTON", "y": 35,
              "driver": QmlAssignmentsUtility.qmlControlSurfaceCopySwitchName() },
            { "caption": qsTr("Paste"), "style": "BUTTON_EDITOR_RED_OVAL_BUTTON", "y": 87.5,
              "driver": QmlAssignmentsUtility.qmlControlSurfacePasteSwitchName() },
            { "caption": qsTr("Reset"), "style": "BUTTON_EDITOR_RED_OVAL_BUTTON", "y": 140,
              "driver": QmlAssignmentsUtility.qmlControlSurfaceResetSwitchName() }
        ]
        EditorKey {
            objectName: "cprButton" + modelData.caption
            x: (root.width - width) / 2
            y: modelData.y * root.hs
            width: root.keyWidth
            height: root.keyHeight
            styleText: modelData.style
            buttonName: modelData.caption
            fontPixelSize: Math.max(1, root.keyWidth * 20 / 90)
            netObjectName: modelData.driver
        }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceCopySwitchLink()
        QmlAssignmentsUtility.createControlSurfacePasteSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceResetSwitchLink()
    }
}
