import QtQuick 2.15

// The NR2's front panel: its one strip's screen, the shift rotary and the
// main rotary, marked "Shift" and "Main".
Rectangle {
    id: panel
    width: _overallWidth
    height: _overallHeight
    color: "#262626"
    readonly property real s: _screenScalingFactor
    readonly property real margin: 8 * s
    readonly property QtObject strip: _parent.channelStrips.count > 0 ? _parent.channelStrips.get(0) : null

    SimScreen {
        objectName: "Screen 0"
        x: panel.margin; y: panel.margin
        width: panel.width - 2 * panel.margin; height: width * 0.8
        scaling: panel.s
        driver: panel.strip ? panel.strip.lcdScreenDriver : null
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * panel.margin
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: panel.margin * 2
        SimRotary {
            objectName: "ShiftRotary 0"
            width: 60 * panel.s; height: width
            scaling: panel.s
            label: "Shift"
            backend: panel.strip ? panel.strip.shiftContinuousControllerBackend : null
        }
        SimRotary {
            objectName: "MainRotary 0"
            width: 60 * panel.s; height: width
            scaling: panel.s
            label: "Main"
            backend: panel.strip ? panel.strip.mainContinuousControllerBackend : null
        }
    }
}
