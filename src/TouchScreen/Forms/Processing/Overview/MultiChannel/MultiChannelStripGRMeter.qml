// The gain-reduction meter of a strip's gate or compressor block: drawn
// from the top down over the last 25 dB, falling back at once, grey while
// its block is bypassed.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/Gains.js" as Gains

FactoryMeter {
    id: meter
    // The block's in/out: lit while true.
    property bool active: false
    inverted: true
    style: active ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
    min: -25 * 256
    max: Gains.ZERO_DB
    onDriverChanged: {
        if (driver !== null) {
            driver.bottomOfMeter = min
            driver.topOfMeter = max
            driver.decayStep = Gains.MINUS_INFINITY
        }
    }
}
