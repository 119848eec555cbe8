import QtQuick 2.12
import JTDrivers 1.0
import JTQml 1.0
import ".."
import "qrc:/UtilMethods.js" as Util

// The compressor graph bound to a channel's threshold, make-up gain, ratio,
// bypass and knee. Gains travel as words (0x8000 is 0 dB, 0 minus
// infinity); the ratio word's high byte indexes the graph's ratio list.
QVTCompGraph {
    id: graph

    property alias thresholdDriverAlias: thresholdDriver
    property alias gainDriverAlias: gainDriver
    property alias ratioDriverAlias: ratioDriver
    property alias bypassDriverAlias: bypassDriver
    property alias kneeDriverAlias: kneeDriver

    threshold: Util.uwordToGain(thresholdDriver.network_value) / 256
    gain: Util.uwordToGain(gainDriver.network_value) / 256
    ratio: Math.floor(ratioDriver.network_value / 256)
    bypass: !bypassDriver.value
    knee: kneeDriver.value

    function setDriverRanges() {
        var limits = graph.qvtCompQMLBackEndAlias
        thresholdDriver.setRange(limits.minThresholdOffsetDB, limits.maxThresholdOffsetDB, false)
        gainDriver.setRange(limits.minMakeupGainOffsetDB, limits.maxMakeupGainOffsetDB, false)
        ratioDriver.setRange(0, limits.numberOfRatios * 256, false)
    }
    Component.onCompleted: setDriverRanges()

    QtSignalSlotContinuousControllerDriver { id: thresholdDriver; objectName: "thresholdDriver" }
    QtSignalSlotContinuousControllerDriver { id: gainDriver; objectName: "gainDriver" }
    QtSignalSlotContinuousControllerDriver { id: ratioDriver; objectName: "ratioDriver" }
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }
    QtSignalSlotSwitchDriver { id: kneeDriver; objectName: "kneeDriver" }
}
