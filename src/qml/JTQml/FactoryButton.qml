import QtQuick 2.15

// A key drawn by the graphics factory that emits `clicked()` on a release
// inside it or, with `hold`, once it has been held for `holdTimeOut`.
Image {
    id: root
    property real scaleFactor: 1.0
    property string style: "LATCHING_GREY_GREEN"
    property string text: qsTr("Button")
    property real fontSize: 14 * _fontScalingFactor
    property color textColour: "white"
    property bool hold: false
    property int holdTimeOut: 1000
    property bool latching: false
    property bool pressed: false
    property bool on: !latching
    property alias extendedMargins: area.anchors
    property bool havePermission: true
    property Item popupParent: null
    signal clicked()

    width: 55 * scaleFactor
    height: 30 * scaleFactor
    sourceSize { width: width; height: height }
    source: "image://graphicsfactory/BUTTON_" + style + (!enabled ? "*DISABLED*"
            : (on ? (pressed ? "*ON**DOWN*" : "*ON**UP*") : (pressed ? "*OFF**DOWN*" : "*OFF**UP*")))

    onHavePermissionChanged: if (havePermission) blocker.hideBlockedMessage()

    function activate() {
        if (latching)
            on = !on
        clicked()
    }

    Text {
        id: label
        anchors.centerIn: parent
        anchors.verticalCenterOffset: !root.latching && root.pressed ? root.scaleFactor : 0
        text: root.text
        color: root.enabled ? root.textColour : Qt.rgba(0.5, 0.5, 0.5, 1)
        font { family: "Arial"; pixelSize: Math.max(1, root.fontSize) }
    }

    Timer {
        id: holdTimer
        interval: root.holdTimeOut
        repeat: false
        onTriggered: root.activate()
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        onPressed: {
            if (root.hold)
                holdTimer.start()
            root.pressed = true
        }
        onPositionChanged: {
            var isInside = mouse.x >= 0 && mouse.y >= 0 && mouse.x < width && mouse.y < height
            if (!isInside) {
                holdTimer.stop()
                root.pressed = false
            } else if (!root.pressed) {
                if (root.hold && !holdTimer.running)
                    holdTimer.start()
                root.pressed = true
            }
        }
        onReleased: {
            var isInside = mouse.x >= 0 && mouse.y >= 0 && mouse.x < width && mouse.y < height
            root.pressed = false
            if (root.hold)
                holdTimer.stop()
            else if (isInside)
                root.activate()
        }
        onCanceled: {
            holdTimer.stop()
            root.pressed = false
        }
    }

    PermissionBlocker {
        id: blocker
        visible: !root.havePermission
        popupParent: root.popupParent
    }
}
