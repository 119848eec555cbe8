import QtQuick 2.15
import "SimLedColours.js" as Leds

// The NR9's front panel: a row of eight channel strips (upper key, screen,
// lower key and the fader of the main controller) and the utility strip
// with the dimmer key, the view key and the six layer keys.
Rectangle {
    id: panel
    objectName: "Panel"
    width: _overallWidth
    height: _overallHeight
    color: Leds.shown(Leds.PANEL, _parent.brightnessDriver.brightnessValue)
    readonly property real s: _screenScalingFactor
    readonly property real areaX: width * 0.025
    readonly property real areaY: height * 0.025
    readonly property real areaHeight: height * 0.95
    readonly property real spacing: (width * 0.95 - 9 * _stripWidth) / 8
    readonly property real margin: _stripWidth * 0.08
    readonly property real keyWidth: _stripWidth * 0.6
    readonly property real keyHeight: keyWidth / 1.6

    Repeater {
        model: _parent.channelStrips
        delegate: SimStripBody {
            objectName: "Strip " + index
            x: panel.areaX + index * (_stripWidth + panel.spacing)
            y: panel.areaY
            width: _stripWidth
            height: panel.areaHeight
            SimKey {
                objectName: "UpperKey " + index
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.margin
                width: panel.keyWidth; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.upperSwitchDriver
                ledDriver: model.upperLEDDriver
            }
            SimScreen {
                id: lcd
                objectName: "Screen " + index
                y: panel.margin * 2 + panel.keyHeight
                width: parent.width; height: width
                scaling: panel.s
                driver: model.lcdScreenDriver
            }
            SimKey {
                objectName: "LowerKey " + index
                anchors.horizontalCenter: parent.horizontalCenter
                y: lcd.y + lcd.height + panel.margin
                width: panel.keyWidth; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.lowerSwitchDriver
                ledDriver: model.lowerLEDDriver
            }
            SimFader {
                objectName: "Fader " + index
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: panel.margin
                width: parent.width * 0.4
                height: parent.height * 0.5
                scaling: panel.s
                backend: model.mainContinuousControllerBackend
            }
        }
    }

    SimStripBody {
        objectName: "UtilityStrip"
        x: panel.areaX + 8 * (_stripWidth + panel.spacing)
        y: panel.areaY
        width: _stripWidth
        height: panel.areaHeight
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.margin
            spacing: panel.margin
            SimKey {
                objectName: "BrightnessKey"
                width: panel.keyWidth; height: panel.keyHeight
                opacity: 0.5
                scaling: panel.s
                switchDriver: _parent.utilityStrip ? _parent.utilityStrip.dimmerSwitchDriver : null
            }
            SimKey {
                objectName: "ViewKey"
                width: panel.keyWidth; height: panel.keyHeight
                scaling: panel.s
                switchDriver: _parent.utilityStrip ? _parent.utilityStrip.viewSwitchDriver : null
                ledDriver: _parent.utilityStrip ? _parent.utilityStrip.viewLEDDriver : null
            }
            Repeater {
                model: _parent.utilityStrip ? _parent.utilityStrip.layerSwitchDrivers.length : 0
                delegate: SimKey {
                    objectName: "LayerKey " + index
                    width: panel.keyWidth; height: panel.keyHeight
                    scaling: panel.s
                    switchDriver: _parent.utilityStrip.layerSwitchDrivers[index]
                    ledDriver: _parent.utilityStrip.layerLEDDrivers[index]
                }
            }
        }
    }
}
