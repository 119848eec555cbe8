import QtQuick 2.15
import StyleKeysSingleton 1.0

// A fader drawn by the graphics factory with a meter under its knob.
Fader {
    id: root
    property string style: StyleKeys.faderStyleDefault
    property alias meter: meterItem

    faderBackground.source: "image://graphicsfactory/" + style + " BACKGROUND"
    faderBackground.sourceSize.width: root.width
    faderBackground.sourceSize.height: root.height
    faderKnob.source: "image://graphicsfactory/" + style + " KNOB"
    faderKnob.width: root.width / 2
    faderKnob.height: root.height / 10
    faderKnob.sourceSize.width: faderKnob.width
    faderKnob.sourceSize.height: faderKnob.height
    faderKnob.z: 2

    FactoryMeter {
        id: meterItem
        z: 1
        anchors.centerIn: parent
        width: root.width / 5
        height: root.height
    }
}
