// A strip's compressor curve, drawn from the strip's eleven compressor
// drivers (offset gain words, the type and the switches).
import QtQuick 2.15
import JTQml 1.0
import "qrc:/qml/JTQml"
import "MultiChannelStripLooks.js" as Looks

QVTCompGraph {
    id: graph
    property QtObject thresholdDriver: null
    property QtObject gainDriver: null
    property QtObject ratioDriver: null
    property QtObject depthDriver: null
    property QtObject a76InputDriver: null
    property QtObject a76OutputDriver: null
    property QtObject kneeDriver: null
    property QtObject bypassDriver: null
    property QtObject typeDriver: null
    property QtObject a76RatioDriver: null
    property QtObject abDriver: null

    color: "transparent"
    activeLine: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
    activeFill: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 0.4)
    bypassedLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
    bypassedFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
    threshold: thresholdDriver ? Looks.gainWordToDb(thresholdDriver.networkValue) : 0
    gain: gainDriver ? Looks.gainWordToDb(gainDriver.networkValue) : 0
    depth: depthDriver ? Looks.gainWordToDb(depthDriver.networkValue) : 0
    amplifier76InGain: a76InputDriver ? Looks.gainWordToDb(a76InputDriver.networkValue) : 0
    amplifier76OutGain: a76OutputDriver ? Looks.gainWordToDb(a76OutputDriver.networkValue) : 0
    ratio: ratioDriver ? ratioDriver.networkValue : 0
    // The bypass switch is on while the compressor works.
    bypass: bypassDriver ? !bypassDriver.value : true
    knee: kneeDriver ? kneeDriver.value : false
    type: typeDriver ? typeDriver.integerValue : 0
    amplifier76Ratio: a76RatioDriver ? a76RatioDriver.integerValue : 1
    amplifier76ABState: abDriver ? abDriver.value : false
}
