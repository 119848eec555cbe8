// A level meter of an overview strip: the tiny default style over the
// top 48 dB of the analogue range, with a peak line two pixels thick.
// The range is the driver's, so the level it reports fits the picture.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/Gains.js" as Gains

FactoryMeter {
    id: meter
    // The scene aligns the analogue top at +18 dB, so -30 to +18 dB on the
    // console reads -48 to 0 dB here.
    readonly property int analogueAlignment: Gains.PLUS_18_DB
    style: "DEFAULT_TINY_METER"
    peakThickness: 2
    min: Gains.MINUS_30_DB - analogueAlignment
    max: Gains.PLUS_18_DB - analogueAlignment
    onDriverChanged: {
        if (driver !== null) {
            driver.bottomOfMeter = min
            driver.topOfMeter = max
        }
    }
}
