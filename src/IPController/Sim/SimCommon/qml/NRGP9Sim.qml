import QtQuick 2.15
import "SimLedColours.js" as Leds

// The NRGP-9's front panel: eight strips numbered 1 to 8, each with its
// input key (under "In") and its output lamp (under "Out").
Rectangle {
    id: panel
    width: _overallWidth
    height: _overallHeight
    color: "#262626"
    readonly property real s: _screenScalingFactor
    readonly property real margin: 8 * s
    readonly property real labelWidth: 30 * s
    readonly property real keyHeight: 40 * s

    Text {
        x: panel.margin; y: 40 * panel.s
        text: "In"
        color: "#c8c8c8"
        font.pixelSize: 12 * panel.s
    }
    Text {
        x: panel.margin; y: 120 * panel.s
        text: "Out"
        color: "#c8c8c8"
        font.pixelSize: 12 * panel.s
    }
    Repeater {
        model: _parent.channelStrips
        delegate: Item {
            x: panel.labelWidth + index * _stripWidth
            width: _stripWidth
            height: panel.height
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.margin
                text: index + 1
                color: "#c8c8c8"
                font.pixelSize: 12 * panel.s
            }
            SimKey {
                objectName: "InputKey " + index
                x: panel.margin; y: 30 * panel.s
                width: parent.width - 2 * panel.margin; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.upperSwitchDriver
            }
            Rectangle {
                objectName: "Lamp " + index
                readonly property int ledValue: model.lowerLEDDriver ? model.lowerLEDDriver.value : 0
                width: 28 * panel.s; height: width
                radius: width / 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110 * panel.s
                color: Leds.ledColour(ledValue)
                border.color: "#101010"
                border.width: Math.max(1, panel.s)
            }
        }
    }
}
