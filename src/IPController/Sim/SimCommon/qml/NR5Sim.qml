import QtQuick 2.15

// The NR5's front panel: six strips (upper key, screen, lower key, shift
// and main rotaries) and the utility strip (brightness and view keys), the
// six layer keys in a row below.
Rectangle {
    id: panel
    width: _overallWidth
    height: _overallHeight
    color: "#262626"
    readonly property real s: _screenScalingFactor
    readonly property real margin: 6 * s
    readonly property real keyHeight: 22 * s
    readonly property real stripsHeight: height - keyHeight - 3 * margin

    Repeater {
        model: _parent.channelStrips
        delegate: Item {
            x: index * _stripWidth
            y: 0
            width: _stripWidth
            height: panel.stripsHeight + panel.margin
            readonly property real inner: width - 2 * panel.margin
            SimKey {
                objectName: "UpperKey " + index
                x: panel.margin; y: panel.margin
                width: parent.inner; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.upperSwitchDriver
                ledDriver: model.upperLEDDriver
            }
            SimScreen {
                objectName: "Screen " + index
                x: panel.margin; y: panel.margin * 2 + panel.keyHeight
                width: parent.inner; height: parent.inner * 1.1
                scaling: panel.s
                driver: model.lcdScreenDriver
            }
            SimKey {
                objectName: "LowerKey " + index
                x: panel.margin; y: panel.margin * 3 + panel.keyHeight + parent.inner * 1.1
                width: parent.inner; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.lowerSwitchDriver
                ledDriver: model.lowerLEDDriver
            }
            SimRotary {
                id: shiftRotary
                objectName: "ShiftRotary " + index
                width: parent.inner * 0.8; height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.margin * 5 + panel.keyHeight * 2 + parent.inner * 1.1
                scaling: panel.s
                backend: model.shiftContinuousControllerBackend
            }
            SimRotary {
                objectName: "MainRotary " + index
                width: parent.inner * 0.8; height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: shiftRotary.y + shiftRotary.height + 3 * panel.margin
                scaling: panel.s
                backend: model.mainContinuousControllerBackend
            }
        }
    }

    Item {
        id: utility
        x: 6 * _stripWidth + panel.margin
        y: panel.margin
        width: panel.width - x - panel.margin
        height: panel.stripsHeight
        Text {
            text: "Brightness"
            color: "#c8c8c8"
            font.pixelSize: 9 * panel.s
            anchors.horizontalCenter: parent.horizontalCenter
        }
        SimKey {
            objectName: "BrightnessKey"
            y: 14 * panel.s
            width: parent.width; height: panel.keyHeight
            scaling: panel.s
            switchDriver: _parent.utilityStrip ? _parent.utilityStrip.dimmerSwitchDriver : null
        }
        Text {
            text: "View"
            color: "#c8c8c8"
            font.pixelSize: 9 * panel.s
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50 * panel.s
        }
        SimKey {
            objectName: "ViewKey"
            y: 64 * panel.s
            width: parent.width; height: panel.keyHeight
            scaling: panel.s
            switchDriver: _parent.utilityStrip ? _parent.utilityStrip.viewSwitchDriver : null
            ledDriver: _parent.utilityStrip ? _parent.utilityStrip.viewLEDDriver : null
        }
    }

    Row {
        id: layers
        x: panel.margin
        y: panel.height - panel.keyHeight - panel.margin
        spacing: panel.margin
        Repeater {
            model: _parent.utilityStrip ? _parent.utilityStrip.layerSwitchDrivers.length : 0
            delegate: SimKey {
                objectName: "LayerKey " + index
                width: _stripWidth - panel.margin
                height: panel.keyHeight
                scaling: panel.s
                switchDriver: _parent.utilityStrip.layerSwitchDrivers[index]
                ledDriver: _parent.utilityStrip.layerLEDDrivers[index]
            }
        }
    }
}
