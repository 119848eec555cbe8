// A strip's four-band EQ in overview mode: the combined curve only, over
// -20 to +20 dB. It makes its own net object once its bands exist; the
// strip hands the wrapper to its back end then.
import QtQuick 2.15
import JTQml 1.0
import "qrc:/qml/JTQml/JTNet"

JTNetPEQ {
    color: "transparent"
    overviewMode: true
    drawScale: false
    fillCurves: false
    allowSizeChanges: false
    gainRangeMin: -20
    gainRangeMax: 20
    combinedColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
    combinedFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
    bandList: [PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}]
}
