import QtQuick 2.15
import JTQml 1.0
import JTDrivers 1.0
import "qrc:/qml/JTQml"
import "qrc:/qml/JTQml/JTNet"

// PAFL: the main left, right and mono meters with their scale, the clear
// key (acting on release) and the PAFL LED.
Item {
    id: root
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real keyWidth: Math.min(width * 2 / 3, height * 3 / 38 * 90 / 50)
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property real captionSize: Math.max(1, keyWidth * 20 / 90)
    readonly property color meterBackground: Qt.rgba(0.05, 0.2, 0.05, 1)

    implicitWidth: 100
    implicitHeight: 513

    BasePanel { }

    Repeater {
        model: [
            { "label": "L", "x": 11, "driver": QmlAssignmentsUtility.qmlControlSurfaceMainLeftMeterName() },
            { "label": "R", "x": 43, "driver": QmlAssignmentsUtility.qmlControlSurfaceMainRightMeterName() },
            { "label": "M", "x": 75, "driver": QmlAssignmentsUtility.qmlControlSurfaceMainMonoMeterName() }
        ]
        Item {
            x: modelData.x * root.ws
            y: 38 * root.hs
            width: 16 * root.ws
            height: 371 * root.hs
            JTNetFactoryMeter {
                objectName: "mainMeter" + modelData.label
                anchors.fill: parent
                style: "METER_STYLE_EDITOR_PAFL"
                backgroundColour: root.meterBackground
                backgroundPeakColour: root.meterBackground
                netObjectName: modelData.driver
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                text: modelData.label
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 14 * root.ws) }
            }
        }
    }

    Repeater {
        model: [ ["12", 35], ["6", 73], ["3", 92], ["0", 111], ["3", 128], ["6", 147], ["9", 167], ["12", 185],
                 ["16", 210], ["20", 235], ["30", 297], ["40", 359] ]
        Text {
            x: 59 * root.ws - width / 2
            y: (38 + modelData[1]) * root.hs - height / 2
            text: modelData[0]
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 10 * root.ws) }
        }
    }

    Rectangle {
        x: root.width * 0.1
        y: 423 * root.hs
        width: root.width * 0.8
        height: 1
        color: "lightgrey"
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 434 * root.hs
        text: qsTr("PAFL")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize }
    }
    Led {
        id: paflLed
        objectName: "paflLed"
        x: 75 * root.ws
        y: 439 * root.hs
        width: 10 * root.ws
        netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLLedName()
        style: Rectangle { color: paflLed.on ? Qt.rgba(1, 87 / 255, 38 / 255, 1) : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1) }
    }
    EditorKey {
        objectName: "paflClearButton"
        x: (root.width - width) / 2
        y: 459 * root.hs
        width: root.keyWidth
        height: root.keyHeight
        styleText: "BUTTON_EDITOR_WHITE_OVAL_BUTTON"
        buttonName: qsTr("Clear")
        fontPixelSize: root.captionSize
        latching: false
        nonLatchingActivateOnRelease: true
        // Press and release are written within one tick: queued, not polled.
        driver: QtSignalSlotSwitchNonPollingDriver {
            objectName: "paflClearDriver"
            netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLClearSwitchName()
        }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceMainLeftMeterLink()
        QmlAssignmentsUtility.createControlSurfaceMainRightMeterLink()
        QmlAssignmentsUtility.createControlSurfaceMainMonoMeterLink()
        QmlAssignmentsUtility.createControlSurfacePAFLClearSwitchLink()
        QmlAssignmentsUtility.createControlSurfacePAFLLedLink()
    }
}
