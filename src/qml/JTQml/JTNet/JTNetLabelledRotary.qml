import QtQuick 2.15
import JTDrivers 1.0
import ".."

// A labelled rotary bound to a continuous controller; the label shows the
// value and units of the format.
LabelledRotary {
    id: root
    property alias rotaryDriver: labelledRotaryDriver
    property QtObject jtCCFormat: JTCCFormat {}
    property real exponent: 1.0

    rotaryAlias.driver: QtSignalSlotContinuousControllerDriver {
        id: labelledRotaryDriver
        objectName: "driver"
    }
    textLabelAlias.text: jtCCFormat ? jtCCFormat.interpretValue(labelledRotaryDriver.network_value, exponent)
                                      + jtCCFormat.interpretUnits(labelledRotaryDriver.network_value, exponent) : ""
}
