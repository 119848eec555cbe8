import QtQuick 2.15
import "SimLedColours.js" as Leds

// The NR2's front panel: its one strip (the screen, the shift rotary and
// the main rotary) and beside it a narrow strip marking the rotary rows
// "Shift" and "Main".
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
    readonly property real spacing: width * 0.95 - 1.8 * _stripWidth
    readonly property real screenSize: _stripWidth
    readonly property real rotarySize: _stripWidth * 0.4
    readonly property real gap: (areaHeight - screenSize - 2 * rotarySize) / 4
    readonly property real shiftY: gap * 2 + screenSize
    readonly property real mainY: shiftY + rotarySize + gap
    readonly property QtObject strip: _parent.channelStrips.count > 0 ? _parent.channelStrips.get(0) : null

    SimStripBody {
        objectName: "Strip 0"
        x: panel.areaX
        y: panel.areaY
        width: _stripWidth
        height: panel.areaHeight
        SimScreen {
            objectName: "Screen 0"
            y: panel.gap
            width: panel.screenSize; height: width
            scaling: panel.s
            driver: panel.strip ? panel.strip.lcdScreenDriver : null
        }
        SimRotary {
            objectName: "ShiftRotary 0"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.shiftY
            width: panel.rotarySize; height: width
            scaling: panel.s
            backend: panel.strip ? panel.strip.shiftContinuousControllerBackend : null
        }
        SimRotary {
            objectName: "MainRotary 0"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.mainY
            width: panel.rotarySize; height: width
            scaling: panel.s
            backend: panel.strip ? panel.strip.mainContinuousControllerBackend : null
        }
    }
    SimStripBody {
        objectName: "UtilityStrip"
        x: panel.areaX + _stripWidth + panel.spacing
        y: panel.areaY
        width: _stripWidth * 0.8
        height: panel.areaHeight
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
}
