import QtQuick 2.15
import "SimLedColours.js" as Leds

// The NRGP-9's front panel: eight strips to the right, numbered 1 to 8,
// each with its input key in the row marked "In" and its output lamp in
// the row marked "Out".
Rectangle {
    id: panel
    objectName: "Panel"
    width: _overallWidth
    height: _overallHeight
    color: Leds.shown(Leds.PANEL, brightness)
    readonly property var brightness: _parent.brightnessDriver.brightnessValue
    readonly property real s: _screenScalingFactor
    readonly property real spacing: 4 * s
    readonly property real stripsWidth: 8 * _stripWidth + 7 * spacing
    readonly property real keyWidth: 58 * s
    readonly property real keyHeight: 36 * s

    Text {
        id: inLabel
        x: 10 * panel.s; y: 65 * panel.s
        text: "In"
        color: "#c8c8c8"
        font.family: "Arial Narrow"
        font.pixelSize: 14 * panel.s
    }
    Text {
        id: outLabel
        x: 10 * panel.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * panel.s
        text: "Out"
        color: "#c8c8c8"
        font.family: "Arial Narrow"
        font.pixelSize: 14 * panel.s
    }
    Repeater {
        model: _parent.channelStrips
        delegate: SimStripBody {
            objectName: "Strip " + index
            x: panel.width - panel.stripsWidth - panel.spacing + index * (_stripWidth + panel.spacing)
            y: panel.spacing
            width: _stripWidth
            height: panel.height - 2 * panel.spacing
            Rectangle {
                objectName: "NumberBar " + index
                x: 4 * panel.s; y: 4 * panel.s
                width: parent.width - 8 * panel.s; height: 30 * panel.s
                radius: 3 * panel.s
                color: Leds.shown("#6e6e6e", panel.brightness)
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: 14 * panel.s
                }
            }
            Rectangle {
                objectName: "InputKey " + index
                readonly property QtObject switchDriver: model.upperSwitchDriver
                readonly property bool on: switchDriver ? switchDriver.value : false
                anchors.horizontalCenter: parent.horizontalCenter
                y: inLabel.y + inLabel.height / 2 - height / 2 - parent.y
                width: panel.keyWidth; height: panel.keyHeight
                radius: 3 * panel.s
                color: Leds.shown(on ? "#3c3c3c" : "#b4b4b4", panel.brightness)
                border.width: Math.max(1, panel.s)
                border.color: "black"
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.switchDriver !== null
                    onPressed: parent.switchDriver.value = true
                    onReleased: parent.switchDriver.value = false
                    onCanceled: parent.switchDriver.value = false
                }
            }
            Rectangle {
                objectName: "Lamp " + index
                readonly property int ledValue: model.lowerLEDDriver ? model.lowerLEDDriver.value : 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: outLabel.y + outLabel.height / 2 - height / 2 - parent.y
                width: panel.keyWidth; height: panel.keyHeight
                radius: 3 * panel.s
                color: Leds.shown(ledValue > 0 ? Leds.ledColour(ledValue) : Leds.UNKNOWN, panel.brightness)
                border.width: Math.max(1, panel.s)
                border.color: "black"
            }
        }
    }
}
