// The state of the wireless microphone that feeds a strip's channel: peak
// and mute boxes, the RF bar (dimmed while the receiver is not connected)
// and the battery image the status chooses.
import QtQuick 2.15

Row {
    id: block
    property QtObject status: null
    readonly property bool shown: status !== null && status.displayExternalDeviceStatus
    readonly property string batteryImage: {
        if (!shown)
            return ""
        if (status.displayExternalDeviceBatteryBars)
            return "qrc:/Batteries/BatteryVert_"
                   + (status.externalDeviceBatteryBars === status.externalDeviceBatteryBarsInvalid
                      ? 0 : status.externalDeviceBatteryBars) + ".png"
        if (status.displayExternalDeviceBatteryBlank)
            return "qrc:/Batteries/BatteryVert_blank.png"
        if (status.displayExternalDeviceBatteryCalc)
            return "qrc:/Batteries/BatteryVert_calc.png"
        if (status.displayExternalDeviceBatteryExt)
            return "qrc:/Batteries/BatteryVert_ext.png"
        if (status.displayExternalDeviceBatteryTime)
            return "qrc:/Batteries/BatteryVert_tim.png"
        return ""
    }
    visible: shown
    spacing: 2
    // A lit box is full colour, an unlit one a faint outline of it.
    component StatusBox: Rectangle {
        property string label: ""
        property color tone: "white"
        property bool lit: false
        width: 22
        height: 11
        color: lit ? tone : "transparent"
        border.color: Qt.rgba(tone.r, tone.g, tone.b, lit ? 1 : 0.3)
        Text {
            anchors.centerIn: parent
            text: parent.label
            color: parent.lit ? "black" : parent.border.color
            font.pixelSize: 8
        }
    }
    Column {
        spacing: 2
        StatusBox {
            objectName: "DevicePeak"
            label: "Pk!"
            tone: "red"
            lit: block.shown && block.status.externalDevicePk
        }
        StatusBox {
            objectName: "DeviceMute"
            label: "Mute"
            tone: "yellow"
            lit: block.shown && block.status.externalDeviceMute
        }
    }
    Column {
        objectName: "DeviceRF"
        spacing: 1
        opacity: block.shown && block.status.externalDeviceConnected ? 1 : 0.3
        Rectangle {
            objectName: "DeviceRFBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4
            height: 16
            color: "transparent"
            border.color: "grey"
            Rectangle {
                objectName: "DeviceRFLevel"
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * (block.shown ? block.status.externalDeviceRFLevelFloat : 0)
                color: "lime"
            }
        }
        Text {
            text: "RF"
            color: "white"
            font.pixelSize: 7
        }
    }
    Image {
        objectName: "DeviceBattery"
        visible: source != ""
        source: block.batteryImage
    }
}
