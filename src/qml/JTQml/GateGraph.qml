import QtQuick 2.15
import JTDrivers 1.0
import "qrc:/UtilMethods.js" as Util
import "qrc:/Gains.js" as Gains

// The transfer curve of a gate, ducker or expander over a span of +20 dB
// (top, right) to -72 dB (bottom, left), drawn from six drivers that the
// screen names and links.
Rectangle {
    id: root
    property alias thresholdDriverAlias: thresholdDriver
    property alias upperThresholdDriverAlias: upperThresholdDriver
    property alias lowerThresholdDriverAlias: lowerThresholdDriver
    property alias depthDriverAlias: depthDriver
    property alias bypassDriverAlias: bypassDriver
    property alias typeDriverAlias: typeDriver
    property color bypassedFillColour: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
    property color bypassedLineColour: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
    property color activeFillColour: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 0.4)
    property color activeLineColour: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
    property real lineWidth: 1.0
    readonly property real spanDb: 92
    readonly property bool active: bypassDriver.integerValue !== 0
    readonly property color fillColour: active ? activeFillColour : bypassedFillColour
    readonly property color lineColour: active ? activeLineColour : bypassedLineColour
    readonly property int graphType: typeDriver.integerValue
    readonly property real thresholdX: thresholdDriver.value * 84 / spanDb * width
    readonly property real upperX: upperThresholdDriver.value * 84 / spanDb * width
    readonly property real lowerX: lowerThresholdDriver.value * 84 / spanDb * width
    readonly property real depthDb: depthDriver.value * 60

    width: 400
    height: 400
    color: "transparent"

    function setGainRange(driver, minimumDb, maximumDb) {
        driver.setRange(Util.gainToUWORD(minimumDb * 256), Util.gainToUWORD(maximumDb * 256), false)
    }

    QtSignalSlotContinuousControllerDriver {
        id: thresholdDriver
        objectName: "thresholdDriver"
        Component.onCompleted: root.setGainRange(thresholdDriver, -72, 12)
    }
    QtSignalSlotContinuousControllerDriver {
        id: upperThresholdDriver
        objectName: "upperThresholdDriver"
        Component.onCompleted: root.setGainRange(upperThresholdDriver, -72, 12)
    }
    QtSignalSlotContinuousControllerDriver {
        id: lowerThresholdDriver
        objectName: "lowerThresholdDriver"
        Component.onCompleted: root.setGainRange(lowerThresholdDriver, -72, 12)
    }
    QtSignalSlotContinuousControllerDriver {
        id: depthDriver
        objectName: "depthDriver"
        Component.onCompleted: root.setGainRange(depthDriver, 0, 60)
    }
    QtSignalSlotSwitchDriver {
        id: bypassDriver
        objectName: "bypassDriver"
    }
    QtSignalSlotSwitchDriver {
        id: typeDriver
        objectName: "typeDriver"
    }

    Image {
        anchors { fill: parent; margins: 6 }
        visible: root.graphType === 2
        source: visible ? "qrc:/GateGraphLogos/GraphLogos/DTE_GraphBG.svg" : ""
        sourceSize { width: width; height: height }
    }

    Canvas {
        id: curve
        objectName: "gateCurve"
        anchors.fill: parent
        property var inputs: [root.thresholdX, root.upperX, root.lowerX, root.depthDb, root.fillColour, root.graphType,
                              width, height]
        onInputsChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var W = width
            var H = height
            var R = root.spanDb
            var pull = 0.293 * root.radius
            var depthY = function(x) { return (H - x) + root.depthDb / R * H }
            ctx.beginPath()
            if (root.graphType === 2 || root.graphType === 3) {
                var lowerDbAbove = root.lowerX / W * R
                var lowerY = (lowerDbAbove - root.depthDb) / R * H
                var expanderDepthY = depthY(root.lowerX)
                ctx.moveTo(W - pull, pull)
                ctx.lineTo(root.upperX, H - root.upperX)
                ctx.lineTo(root.lowerX, H - lowerY)
                ctx.lineTo(root.lowerX - (H - expanderDepthY), H)
            } else if (root.graphType === 1) {
                var x = root.thresholdX
                ctx.moveTo(pull, H - pull)
                ctx.lineTo(x, H - x)
                ctx.lineTo(x, depthY(x))
                ctx.lineTo(W, depthY(x) - (H - x))
            } else {
                var t = root.thresholdX
                ctx.moveTo(W - pull, pull)
                ctx.lineTo(t, H - t)
                ctx.lineTo(t, depthY(t))
                ctx.lineTo(t - (H - depthY(t)), H)
            }
            ctx.lineTo(W - pull, H - pull)
            ctx.closePath()
            ctx.fillStyle = root.fillColour
            ctx.fill()
            ctx.lineWidth = root.lineWidth
            ctx.strokeStyle = root.lineColour
            ctx.stroke()
        }
    }
}
