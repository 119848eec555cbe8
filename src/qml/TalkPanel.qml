import QtQuick 2.15
import JTQml 1.0
import JTDrivers 1.0
import "qrc:/qml/JTQml"

// Talkback: the assign key, the talk-active LED and the talk key, which
// latches only while the surface's talkback setting says so.
Item {
    id: root
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real keyWidth: Math.min(width * 2 / 3, height / 6 * 90 / 50)
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property real captionSize: Math.max(1, keyWidth * 20 / 90)

    implicitWidth: 78
    implicitHeight: 196

    BasePanel { title: qsTr("Talk") }

    EditorKey {
        objectName: "talkAssignButton"
        x: (root.width - width) / 2
        y: 35 * root.hs
        width: root.keyWidth
        height: root.keyHeight
        styleText: "BUTTON_EDITOR_BLUE_OVAL_BUTTON"
        buttonName: qsTr("Assign")
        fontPixelSize: root.captionSize
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkAssignLevelSwitchName()
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: activeLed.top
        text: qsTr("Talk")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize }
    }
    Led {
        id: activeLed
        objectName: "talkActiveLed"
        width: root.keyWidth * 20 / 90
        x: (root.width - width) / 2
        y: 103 * root.hs - height / 2
        ledColor: "yellow"
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkActiveLedName()
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: activeLed.bottom
        text: qsTr("Active")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize }
    }

    EditorKey {
        objectName: "talkButton"
        x: (root.width - width) / 2
        y: 140 * root.hs
        width: root.keyWidth
        height: root.keyHeight
        styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
        buttonName: qsTr("Talk")
        fontPixelSize: root.captionSize
        latching: root.talkLatching
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkSwitchName()
    }

    QtSignalSlotSwitchDriver {
        id: latchingDriver
        objectName: "talkLatchingDriver"
        netObjectName: QmlAssignmentsUtility.qmlTalkbackSettingsLatchingName()
    }
    // The talk key's link is made again so that it hears the state that goes
    // with the new behaviour; never held.
    readonly property bool talkLatching: latchingDriver.value
    onTalkLatchingChanged: QmlAssignmentsUtility.relinkSurfaceTalkbackSwitch(talkLatching)

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceTalkAssignLevelSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceTalkActiveLedLink()
        QmlAssignmentsUtility.createControlSurfaceTalkSwitchLink()
        QmlAssignmentsUtility.createTalkbackSettingsLatchingLink()
    }
}
