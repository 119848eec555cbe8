import QtQuick 2.15
import "SimLedColours.js" as Leds

// A momentary key of a simulated unit: pressed sets its switch driver true,
// released false; lit in the colour of its LED driver's value.
Rectangle {
    id: key
    property QtObject switchDriver: null
    property QtObject ledDriver: null
    property int ledValue: ledDriver ? ledDriver.value : 0
    property bool lit: ledValue > 0
    property real scaling: 1

    radius: height * 0.15
    color: Leds.shown(Leds.ledColour(ledValue), _parent.brightnessDriver.brightnessValue)
    border.width: Math.max(1, scaling)
    border.color: mouse.pressed ? "#e0e0e0" : "black"

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: key.switchDriver !== null
        onPressed: key.switchDriver.value = true
        onReleased: key.switchDriver.value = false
        onCanceled: key.switchDriver.value = false
    }
}
