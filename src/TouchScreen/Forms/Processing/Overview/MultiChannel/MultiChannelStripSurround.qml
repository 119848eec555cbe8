// The small surround controls of a strip on a 5.1 main: the channel's
// place between left and right and front and back on a square, its
// surround mode, and the divergence, LFE and non-LFE levels as bars.
// A display only.
import QtQuick 2.15
import JTItems 1.0
import "MultiChannelStripLooks.js" as Looks

Row {
    id: surround
    property QtObject modeDriver: null
    property QtObject xDriver: null
    property QtObject yDriver: null
    property QtObject divergenceDriver: null
    property QtObject lfeDriver: null
    property QtObject nonLfeDriver: null
    property real scaling: 1
    readonly property real controlSize: 36 * scaling

    function level(driver) {
        return driver !== null ? Math.max(0, Math.min(1, driver.value)) : 0
    }

    spacing: 2 * scaling
    Rectangle {
        objectName: "SurroundPosition"
        width: surround.controlSize
        height: surround.controlSize
        color: "transparent"
        border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
        border.width: 1
        // The listening position: front at the top.
        Rectangle {
            objectName: "SurroundPoint"
            width: 5 * surround.scaling
            height: width
            radius: width / 2
            color: "#28aae1"
            x: (parent.width - width) * surround.level(surround.xDriver)
            y: (parent.height - height) * surround.level(surround.yDriver)
        }
        Text {
            objectName: "SurroundMode"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.pixelSize: 7 * surround.scaling
            text: Looks.surroundModeName(SurroundModes.names,
                                        surround.modeDriver !== null ? surround.modeDriver.integerValue : -1)
        }
    }
    Column {
        spacing: 2 * surround.scaling
        Repeater {
            model: [{"name": "SurroundDivergence", "text": "Div", "driver": surround.divergenceDriver},
                    {"name": "SurroundLFE", "text": "LFE", "driver": surround.lfeDriver},
                    {"name": "SurroundNonLFE", "text": "Main", "driver": surround.nonLfeDriver}]
            Item {
                objectName: modelData.name
                readonly property real level: surround.level(modelData.driver)
                width: surround.controlSize
                height: (surround.controlSize - 4 * surround.scaling) / 3
                Rectangle {
                    anchors.fill: parent
                    color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
                    border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                    border.width: 1
                }
                Rectangle {
                    objectName: modelData.name + "Bar"
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: (parent.width - 2) * parent.level
                    color: "#28aae1"
                }
                Text {
                    anchors.centerIn: parent
                    color: "white"
                    font.pixelSize: Math.max(1, parent.height - 2)
                    text: modelData.text
                }
            }
        }
    }
}
