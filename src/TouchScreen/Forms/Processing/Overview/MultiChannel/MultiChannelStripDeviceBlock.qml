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
    Column {
        spacing: 2
        Text {
            objectName: "DevicePeak"
            text: "Pk!"
            color: block.shown && block.status.externalDevicePk ? "red" : Qt.rgba(1, 0, 0, 0.2)
            font.pixelSize: 9
        }
        Text {
            objectName: "DeviceMute"
            text: "Mute"
            color: block.shown && block.status.externalDeviceMute ? "yellow" : Qt.rgba(1, 1, 0, 0.2)
            font.pixelSize: 9
        }
    }
    Rectangle {
        objectName: "DeviceRF"
        width: 4
        height: 24
        color: "transparent"
        border.color: "grey"
        opacity: block.shown && block.status.externalDeviceConnected ? 1 : 0.3
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * (block.shown ? block.status.externalDeviceRFLevelFloat : 0)
            color: "lime"
        }
    }
    Image {
        objectName: "DeviceBattery"
        visible: source != ""
        source: block.batteryImage
    }
}
