import QtQuick 2.15
import "SimLedColours.js" as Leds

// The rounded body a strip of a simulated panel stands on.
Rectangle {
    radius: width * 0.075
    color: Leds.shown(Leds.BODY, _parent.brightnessDriver.brightnessValue)
}
