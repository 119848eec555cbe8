import QtQuick 2.15

// The fader of a simulated NR9 strip on its main controller: a groove (in
// the active colour while a screen rotary drives it) with its scale marks
// and the knob picture as its cap, dragged with the mouse, or handed to a
// screen rotary with a click where that is on. The cap glows while held
// only where no screen rotary can take it over.
Item {
    id: fader
    property QtObject backend: null
    property real value: backend ? backend.value : 0
    property bool connected: backend ? backend.displayAsConnected : false
    property real scaling: 1
    readonly property real capHeight: height * 0.25
    readonly property real travel: height - capHeight

    Rectangle {
        id: groove
        width: 4 * fader.scaling
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        radius: width / 2
        color: fader.connected && _tftConnectable ? _tftActiveColour : "#141414"
    }
    // The marks 12.5 % from the top and from the bottom, and the pointer at
    // half height.
    Repeater {
        model: [0.125, 0.875]
        delegate: Rectangle {
            objectName: "FaderMark"
            x: groove.x - width - 2 * fader.scaling
            y: fader.height * modelData - height / 2
            width: 4 * fader.scaling
            height: Math.max(1, fader.scaling)
            color: "#c8c8c8"
        }
    }
    Text {
        objectName: "FaderPointer"
        anchors.left: groove.right
        anchors.leftMargin: 2 * fader.scaling
        y: fader.height / 2 - height / 2
        text: "\u25C4"
        color: "#c8c8c8"
        font.family: "Arial Narrow"
        font.pixelSize: 8 * fader.scaling
    }
    Rectangle {
        objectName: "FaderGlow"
        anchors.centerIn: cap
        width: cap.width + 4 * fader.scaling
        height: cap.height + 4 * fader.scaling
        radius: 4 * fader.scaling
        visible: drag.pressed && !_tftConnectable
        color: "transparent"
        border.width: 2 * fader.scaling
        border.color: _tftActiveColour
    }
    Image {
        id: cap
        objectName: "FaderCap"
        width: parent.width * 0.7
        height: fader.capHeight
        anchors.horizontalCenter: parent.horizontalCenter
        y: fader.travel * (1 - fader.value)
        source: "qrc:/Fader_knob.svg"
        sourceSize.width: width
        sourceSize.height: height
    }
    MouseArea {
        id: drag
        anchors.fill: parent
        enabled: fader.backend !== null
        onClicked: {
            if (_tftConnectable)
                fader.backend.requestToggleExternalControl()
        }
        onPositionChanged: {
            if (_tftConnectable || fader.travel <= 0)
                return
            var position = 1 - (mouse.y - fader.capHeight / 2) / fader.travel
            fader.backend.setValue(Math.max(0, Math.min(1, position)))
        }
    }
}
