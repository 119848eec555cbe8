import QtQuick 2.12
import JTDrivers 1.0
import JTQml 1.0
import ".."

// The compressor graph bound to a channel's compressor parameters by its
// drivers; gains arrive as words, 0x8000 being 0 dB and 0 minus infinity.
QVTCompGraph {
    id: graph

    property alias thresholdDriver: thresholdDriver
    property alias makeupGainDriver: makeupGainDriver
    property alias bypassDriver: bypassDriver
    property alias ratioDriver: ratioDriver
    property alias depthDriver: depthDriver
    property alias amplifier76InputDriver: amplifier76InputDriver
    property alias amplifier76OutputDriver: amplifier76OutputDriver
    property alias kneeDriver: kneeDriver
    property alias typeDriver: typeDriver
    property alias amplifier76RatioDriver: amplifier76RatioDriver
    property alias amplifier76ABDriver: amplifier76ABDriver

    function toDB(word) {
        return word === 0 ? -144 : (word - 0x8000) / 256;
    }

    threshold: toDB(thresholdDriver.networkValue)
    gain: toDB(makeupGainDriver.networkValue)
    depth: toDB(depthDriver.networkValue)
    amplifier76InGain: toDB(amplifier76InputDriver.networkValue)
    amplifier76OutGain: toDB(amplifier76OutputDriver.networkValue)
    ratio: ratioDriver.networkValue
    bypass: !bypassDriver.value
    knee: kneeDriver.value
    type: typeDriver.integerValue
    amplifier76Ratio: amplifier76RatioDriver.integerValue
    amplifier76ABState: amplifier76ABDriver.value

    // The drivers span what the compressor offers, so that their values
    // read as the same words the compressor sends.
    function setDriverRanges() {
        var limits = graph.qvtCompQMLBackEndAlias
        thresholdDriver.setRange(limits.minThresholdOffsetDB, limits.maxThresholdOffsetDB, false)
        makeupGainDriver.setRange(limits.minMakeupGainOffsetDB, limits.maxMakeupGainOffsetDB, false)
        ratioDriver.setRange(0, limits.numberOfRatios, false)
        depthDriver.setRange(limits.minDepthOffsetDB, limits.maxDepthOffsetDB, false)
        amplifier76InputDriver.setRange(limits.minA76InputOffsetDB, limits.maxA76InputOffsetDB, false)
        amplifier76OutputDriver.setRange(limits.minA76OutputOffsetDB, limits.maxA76OutputOffsetDB, false)
    }
    Component.onCompleted: setDriverRanges()

    QtSignalSlotContinuousControllerDriver { id: thresholdDriver; objectName: "thresholdDriver" }
    QtSignalSlotContinuousControllerDriver { id: makeupGainDriver; objectName: "makeupGainDriver" }
    QtSignalSlotContinuousControllerDriver { id: ratioDriver; objectName: "ratioDriver" }
    QtSignalSlotContinuousControllerDriver { id: depthDriver; objectName: "depthDriver" }
    QtSignalSlotContinuousControllerDriver { id: amplifier76InputDriver; objectName: "amplifier76InputDriver" }
    QtSignalSlotContinuousControllerDriver { id: amplifier76OutputDriver; objectName: "amplifier76OutputDriver" }
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }
    QtSignalSlotSwitchDriver { id: kneeDriver; objectName: "kneeDriver" }
    QtIntegerSwitchDriver { id: typeDriver; objectName: "typeDriver" }
    QtIntegerSwitchDriver { id: amplifier76RatioDriver; objectName: "amplifier76RatioDriver" }
    QtSignalSlotSwitchDriver { id: amplifier76ABDriver; objectName: "amplifier76ABDriver" }
}
