import QtQuick 2.15

// A fader that reads `value` (0 at the bottom, or at the left when
// horizontal, to 1) of its driver and calls `setValue` while dragged. A
// drag starts once it passes `faderYThreshold` along the travel and is
// more along than across it; a sideways offset damps the movement by
// exp(-offset / touch area width). Two taps within 500 ms emit
// `doubleClicked()`. A connectable fader only asks for the external
// control when pressed.
Item {
    id: root
    property bool horizontal: false
    property QtObject driver: defaultDriver
    property alias faderKnob: knob
    property alias faderBackground: background
    property alias touchArea: area
    property alias glow: glowRect
    property bool glowOnTouch: false
    property bool tftConnectable: false
    property bool externalCancel: false
    property bool moved: false
    property real faderYThreshold: 0
    property real faderXYThresholdRatio: 1.0
    readonly property bool displayedAsConnected: tftConnectable && driver && driver.displayAsConnected === true
    readonly property real value: driver ? driver.value : 0
    readonly property real maxPosition: 0
    readonly property real minPosition: horizontal ? background.width - knob.width : background.height - knob.height
    readonly property real travel: minPosition - maxPosition
    property real damping: 1.0

    // Touch state.
    property real startAlong: 0
    property real startPosition: 0
    property int pressesWithoutMove: 0
    property double firstPressTime: 0

    signal doubleClicked()

    implicitWidth: background.implicitWidth
    implicitHeight: background.implicitHeight

    QtObject {
        id: defaultDriver
        property real value: 0
        function setValue(v) { value = v }
    }

    function cancelPressAndHold() {
        pressAndHold.stop()
    }

    function knobPosition() {
        return horizontal ? minPosition - (1 - value) * travel : minPosition - value * travel
    }

    Image {
        id: background
        anchors.fill: parent
        source: root.displayedAsConnected ? "images/FaderBackgroundOn.png" : "images/FaderBackground.png"
    }

    Image {
        id: knob
        // The knob keeps the background's scaling.
        readonly property real scaleX: background.implicitWidth > 0 ? background.width / background.implicitWidth : 1
        readonly property real scaleY: background.implicitHeight > 0 ? background.height / background.implicitHeight : 1
        width: implicitWidth * scaleX
        height: implicitHeight * scaleY
        source: "images/Fader_Knob.png"
        x: root.horizontal ? root.knobPosition() : (root.width - width) / 2
        y: root.horizontal ? (root.height - height) / 2 : root.knobPosition()

        Rectangle {
            id: glowRect
            anchors.fill: parent
            color: "#ffffd000"
            visible: root.glowOnTouch && area.pressed
            opacity: root.damping
        }
    }

    Timer {
        id: pressAndHold
        interval: 250
        onTriggered: root.moved = true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true

        function along(mouse) { return root.horizontal ? mouse.x : mouse.y }
        function across(mouse) { return root.horizontal ? mouse.y : mouse.x }
        property real startAcross: 0

        function takePress(mouse) {
            root.startAlong = along(mouse)
            startAcross = across(mouse)
            root.startPosition = root.horizontal ? knob.x : knob.y
        }

        onPressed: {
            if (root.tftConnectable) {
                if (root.driver && root.driver.requestToggleExternalControl)
                    root.driver.requestToggleExternalControl()
                return
            }
            takePress(mouse)
            root.moved = false
            var now = Date.now()
            if (root.pressesWithoutMove === 0 || now - root.firstPressTime > 500) {
                root.pressesWithoutMove = 1
                root.firstPressTime = now
            } else {
                root.pressesWithoutMove += 1
            }
            root.damping = 1.0
            pressAndHold.restart()
        }
        onPositionChanged: {
            if (root.tftConnectable || !pressed)
                return
            if (root.externalCancel) {
                takePress(mouse)
                root.externalCancel = false
            }
            var alongDelta = along(mouse) - root.startAlong
            var crossDelta = across(mouse) - startAcross
            if (!root.moved) {
                if (Math.abs(alongDelta) > root.faderYThreshold
                        && Math.abs(alongDelta) > root.faderXYThresholdRatio * Math.abs(crossDelta)) {
                    root.moved = true
                    root.pressesWithoutMove = 0
                } else {
                    return
                }
            }
            var areaSize = root.horizontal ? area.height : area.width
            root.damping = areaSize > 0 ? Math.exp(-Math.abs(crossDelta) / areaSize) : 1.0
            var damped = alongDelta * root.damping
            if (Math.abs(damped) > 1) {
                root.startAlong = along(mouse)
                var position = Math.max(root.maxPosition, Math.min(root.minPosition, root.startPosition + damped))
                var newValue = root.travel > 0 ? (root.minPosition - position) / root.travel : 0
                if (root.horizontal)
                    newValue = 1 - newValue
                if (root.driver)
                    root.driver.setValue(newValue)
                root.startPosition = position
            }
        }
        onReleased: {
            pressAndHold.stop()
            root.moved = false
            if (root.pressesWithoutMove >= 2) {
                if (Date.now() - root.firstPressTime <= 500)
                    root.doubleClicked()
                root.pressesWithoutMove = 0
            }
        }
    }
}
