import QtQuick 2.15

// A rotary of a simulated unit on a continuous-controller back end: the
// knob turns with the value (0 to 1, 300 degrees of travel). Dragged up or
// down with the mouse; where the screen's rotaries may take controls over
// (_tftConnectable) a click hands it to one of them instead, and the knob
// shows its lit ring while a screen rotary drives it.
Item {
    id: rotary
    property QtObject backend: null
    property real value: backend ? backend.value : 0
    property bool connected: backend ? backend.displayAsConnected : false
    property string label: ""
    property real scaling: 1

    Image {
        id: ring
        anchors.fill: parent
        source: rotary.connected ? "images/NR5PotOn.png" : "images/NR5PotOff.png"
        smooth: true
    }
    Image {
        anchors.fill: parent
        source: "images/NR5PotDial.png"
        smooth: true
        rotation: -150 + 300 * rotary.value
    }
    Text {
        visible: rotary.label !== ""
        text: rotary.label
        color: "#c8c8c8"
        font.pixelSize: 9 * rotary.scaling
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }
    MouseArea {
        anchors.fill: parent
        enabled: rotary.backend !== null
        property real startY: 0
        property real startValue: 0
        onPressed: {
            startY = mouse.y
            startValue = rotary.value
        }
        onClicked: {
            if (_tftConnectable)
                rotary.backend.requestToggleExternalControl()
        }
        onPositionChanged: {
            if (_tftConnectable)
                return
            var next = startValue + (startY - mouse.y) / (4 * rotary.height)
            rotary.backend.setValue(Math.max(0, Math.min(1, next)))
        }
    }
}
