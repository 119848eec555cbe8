import QtQuick 2.15

// The NR9's front panel: eight strips (upper key, screen, lower key and the
// fader of the main controller) and the utility strip with the brightness
// key, the view key and the six layer keys.
Rectangle {
    id: panel
    width: _overallWidth
    height: _overallHeight
    color: "#262626"
    readonly property real s: _screenScalingFactor
    readonly property real margin: 5 * s
    readonly property real keyHeight: 20 * s

    Repeater {
        model: _parent.channelStrips
        delegate: Item {
            x: index * _stripWidth
            width: _stripWidth
            height: panel.height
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
                id: lcd
                objectName: "Screen " + index
                x: panel.margin; y: panel.margin * 2 + panel.keyHeight
                width: parent.inner; height: parent.inner * 1.1
                scaling: panel.s
                driver: model.lcdScreenDriver
            }
            SimKey {
                id: lower
                objectName: "LowerKey " + index
                x: panel.margin; y: lcd.y + lcd.height + panel.margin
                width: parent.inner; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.lowerSwitchDriver
                ledDriver: model.lowerLEDDriver
            }
            SimFader {
                objectName: "Fader " + index
                x: panel.margin
                y: lower.y + lower.height + 2 * panel.margin
                width: parent.inner
                height: panel.height - y - panel.margin
                scaling: panel.s
                backend: model.mainContinuousControllerBackend
            }
        }
    }

    Column {
        x: 8 * _stripWidth + panel.margin
        y: panel.margin
        width: panel.width - x - panel.margin
        spacing: panel.margin
        SimKey {
            objectName: "BrightnessKey"
            width: parent.width; height: panel.keyHeight
            scaling: panel.s
            switchDriver: _parent.utilityStrip ? _parent.utilityStrip.dimmerSwitchDriver : null
        }
        SimKey {
            objectName: "ViewKey"
            width: parent.width; height: panel.keyHeight
            scaling: panel.s
            switchDriver: _parent.utilityStrip ? _parent.utilityStrip.viewSwitchDriver : null
            ledDriver: _parent.utilityStrip ? _parent.utilityStrip.viewLEDDriver : null
        }
        Repeater {
            model: _parent.utilityStrip ? _parent.utilityStrip.layerSwitchDrivers.length : 0
            delegate: SimKey {
                objectName: "LayerKey " + index
                width: parent.width; height: panel.keyHeight
                scaling: panel.s
                switchDriver: _parent.utilityStrip.layerSwitchDrivers[index]
                ledDriver: _parent.utilityStrip.layerLEDDrivers[index]
            }
        }
    }
}
