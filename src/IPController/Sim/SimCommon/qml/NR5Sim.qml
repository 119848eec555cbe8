import QtQuick 2.15
import "SimLedColours.js" as Leds

// The NR5's front panel: a row of six channel strips (upper key, screen,
// lower key, shift and main rotaries) and the utility strip (the dimmer
// key, the view key and the "Shift" and "Main" marks of the rotary rows),
// the six layer keys on a strip of their own below.
Rectangle {
    id: panel
    objectName: "Panel"
    width: _overallWidth
    height: _overallHeight
    color: Leds.shown(Leds.PANEL, _parent.brightnessDriver.brightnessValue)
    readonly property real s: _screenScalingFactor
    readonly property real areaX: width * 0.025
    readonly property real areaY: height * 0.05
    readonly property real areaWidth: width * 0.95
    readonly property real areaHeight: height * 0.7
    readonly property real spacing: (areaWidth - 7 * _stripWidth) / 6
    // A strip's rows, top to bottom, evenly spaced.
    readonly property real keyWidth: _stripWidth * 0.6
    readonly property real keyHeight: keyWidth / 1.6
    readonly property real screenSize: _stripWidth
    readonly property real rotarySize: _stripWidth * 0.4
    readonly property real gap: (areaHeight - 2 * keyHeight - screenSize - 2 * rotarySize) / 6
    readonly property real upperY: gap
    readonly property real screenY: upperY + keyHeight + gap
    readonly property real lowerY: screenY + screenSize + gap
    readonly property real shiftY: lowerY + keyHeight + gap
    readonly property real mainY: shiftY + rotarySize + gap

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
                y: panel.upperY
                width: panel.keyWidth; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.upperSwitchDriver
                ledDriver: model.upperLEDDriver
            }
            SimScreen {
                objectName: "Screen " + index
                y: panel.screenY
                width: panel.screenSize; height: panel.screenSize
                scaling: panel.s
                driver: model.lcdScreenDriver
            }
            SimKey {
                objectName: "LowerKey " + index
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.lowerY
                width: panel.keyWidth; height: panel.keyHeight
                scaling: panel.s
                switchDriver: model.lowerSwitchDriver
                ledDriver: model.lowerLEDDriver
            }
            SimRotary {
                objectName: "ShiftRotary " + index
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.shiftY
                width: panel.rotarySize; height: width
                scaling: panel.s
                backend: model.shiftContinuousControllerBackend
            }
            SimRotary {
                objectName: "MainRotary " + index
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.mainY
                width: panel.rotarySize; height: width
                scaling: panel.s
                backend: model.mainContinuousControllerBackend
            }
        }
    }

    SimStripBody {
        id: utility
        objectName: "UtilityStrip"
        x: panel.areaX + 6 * (_stripWidth + panel.spacing)
        y: panel.areaY
        width: _stripWidth
        height: panel.areaHeight
        SimKey {
            objectName: "BrightnessKey"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.upperY
            width: _stripWidth * 0.3; height: width
            radius: width / 2
            opacity: 0.5
            scaling: panel.s
            switchDriver: _parent.utilityStrip ? _parent.utilityStrip.dimmerSwitchDriver : null
        }
        SimKey {
            objectName: "ViewKey"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.screenY + (panel.screenSize - height) / 2
            width: _stripWidth * 0.5; height: width
            radius: width / 2
            scaling: panel.s
            switchDriver: _parent.utilityStrip ? _parent.utilityStrip.viewSwitchDriver : null
            ledDriver: _parent.utilityStrip ? _parent.utilityStrip.viewLEDDriver : null
        }
        SimRowMark {
            objectName: "ShiftMark"
            y: panel.shiftY
            width: parent.width; height: panel.rotarySize
            scaling: panel.s
            text: "Shift"
        }
        SimRowMark {
            objectName: "MainMark"
            y: panel.mainY
            width: parent.width; height: panel.rotarySize
            scaling: panel.s
            text: "Main"
        }
    }

    SimStripBody {
        objectName: "LayerKeysStrip"
        x: panel.width * 0.1
        y: panel.areaY + panel.areaHeight + panel.height * 0.05
        width: panel.width * 0.67
        height: panel.height * 0.15
        Row {
            anchors.centerIn: parent
            spacing: _stripWidth * 0.04
            Repeater {
                model: _parent.utilityStrip ? _parent.utilityStrip.layerSwitchDrivers.length : 0
                delegate: SimKey {
                    objectName: "LayerKey " + index
                    width: panel.keyWidth
                    height: panel.keyHeight
                    scaling: panel.s
                    switchDriver: _parent.utilityStrip.layerSwitchDrivers[index]
                    ledDriver: _parent.utilityStrip.layerLEDDrivers[index]
                }
            }
        }
    }
}
