import QtQuick 2.12
import JTQml 1.0

// The transfer curve of a compressor: output against input over 92 dB,
// filled below the line, with the make-up gain shown as a second line.
Rectangle {
    id: graph

    color: "transparent"
    border.color: "white"
    border.width: borderWidth

    property int borderWidth: 1
    property color bypassedFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color bypassedLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color activeFill: Qt.rgba(0.42, 0.776, 1, 0.5)
    property color activeLine: Qt.rgba(0.42, 0.776, 1, 1)
    property int lineWidth: 1
    property bool drawScale: false
    property bool enableDragHandle: false
    property bool drawDragHandle: false
    property color currentFill: bypass ? bypassedFill : activeFill
    property color currentLine: bypass ? bypassedLine : activeLine

    property real threshold: 0
    property int ratio: 0
    property bool bypass: false
    property bool knee: false
    property real gain: 0
    property int type: 0
    property real depth: 0
    property int amplifier76Ratio: 1
    property bool amplifier76ABState: false
    property real amplifier76InGain: 0
    property real amplifier76OutGain: 0
    property alias qvtCompQMLBackEndAlias: backEnd

    signal thresholdUpdated(real thresholdParam)

    QVTCompQmlBackEnd {
        id: backEnd
        objectName: "backEnd"
        widthInPixels: graph.width
        heightInPixels: graph.height
        makeUpGain: graph.gain
        threshold: graph.threshold
        ratio: graph.ratio
        softKnee: graph.knee
        bypassed: graph.bypass
        type: graph.type
        depth: graph.depth
        amplifier76Ratio: graph.amplifier76Ratio
        amplifier76ABState: graph.amplifier76ABState
        amplifier76InGain: graph.amplifier76InGain
        amplifier76OutGain: graph.amplifier76OutGain

        onMakeUpGainChanged: updateLineCalculation()
        onRatioChanged: updateLineCalculation()
        onThresholdChanged: updateLineCalculation()
        onSoftKneeChanged: updateLineCalculation()
        onTypeChanged: updateLineCalculation()
        onDepthChanged: updateLineCalculation()
        onAmplifier76RatioChanged: updateLineCalculation()
        onAmplifier76ABStateChanged: updateLineCalculation()
        onAmplifier76InGainChanged: updateLineCalculation()
        onAmplifier76OutGainChanged: updateLineCalculation()
        onYPixelCoordsChanged: canvas.requestPaint()
        onBypassedChanged: canvas.requestPaint()
    }

    Canvas {
        id: canvas
        objectName: "canvas"
        anchors.fill: parent
        onPaint: {
            var context = getContext("2d");
            context.reset();
            var rows = backEnd.yPixelCoords;
            if (rows.length === 0)
                return;
            context.lineWidth = graph.lineWidth;
            context.beginPath();
            context.moveTo(0, rows[0]);
            for (var i = 1; i < rows.length; ++i)
                context.lineTo(i, rows[i]);
            context.strokeStyle = graph.bypassedLine;
            context.stroke();
            if (graph.currentFill.a > 0) {
                context.lineTo(width, height);
                context.lineTo(0, height);
                context.closePath();
                context.fillStyle = graph.currentFill;
                context.fill();
            }
            var offset = backEnd.yPixelMakeupGain;
            context.beginPath();
            context.moveTo(0, rows[0] + offset);
            for (var j = 1; j < rows.length; ++j)
                context.lineTo(j, rows[j] + offset);
            context.strokeStyle = graph.currentLine;
            context.stroke();
        }
    }

    QVTCompDragHandle {
        visible: graph.drawDragHandle
        enabled: graph.enableDragHandle
        backEnd: backEnd
        onDragged: graph.thresholdUpdated(backEnd.minDB + (x / graph.width) * (backEnd.maxDB - backEnd.minDB))
    }
}
