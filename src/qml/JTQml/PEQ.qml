import QtQuick 2.12
import QtQuick.Window 2.12
import JTQml 1.0

// An equaliser graph: band curves and fills, the combined curve, the scale
// and one drag handle per band, drawn by the back end.
Rectangle {
    id: peq

    width: 800
    height: 400
    color: "black"

    property real dragPointRadius: 5 * Screen.pixelDensity
    property color grayFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color grayLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color combinedColor: Qt.rgba(1, 1, 0, 1)
    property color combinedFillColor: Qt.rgba(1, 1, 0, 0.5)
    property real thickLineWidth: Screen.pixelDensity
    property bool fillCurves: true
    property bool overviewMode: false
    property bool drawScale: !overviewMode
    property bool fillFromMin: false
    property bool showDragHandles: !overviewMode
    property bool drawCombinedCurve: true
    property bool singleSelection: false
    property bool pinchWidthEnabled: true
    property bool allowSizeChanges: true
    property bool dragging: false
    property alias gainRangeMin: backEnd.gainRangeMin
    property alias gainRangeMax: backEnd.gainRangeMax
    property alias bandList: backEnd.bandList
    property alias driver: backEnd.driver
    property alias scaleText: scaleText
    property alias backEnd: backEnd

    function isBandPressed(bandIndex) {
        if (bandIndex < 0 || bandIndex >= handles.count)
            return false;
        return handles.itemAt(bandIndex).pressed;
    }
    function enableBandDrag(bandIndex, dragEnabled) {
        if (bandIndex >= 0 && bandIndex < handles.count)
            handles.itemAt(bandIndex).dragEnabled = dragEnabled;
    }

    Text {
        id: scaleText
        visible: false
        text: "12"
        color: "transparent"
        font.pixelSize: 12 * _fontScalingFactor
    }

    PEQQmlBackEnd {
        id: backEnd
        objectName: "backEnd"
        anchors.fill: parent
        anchors.margins: peq.border.width
        combinedColor: peq.combinedColor
        combinedFillColor: peq.combinedFillColor
        grayFillColor: peq.grayFill
        grayLineColor: peq.grayLine
        fillCurves: peq.fillCurves
        overviewMode: peq.overviewMode
        fillFromMin: peq.fillFromMin
        allowSizeChanges: peq.allowSizeChanges
        showDragHandles: peq.showDragHandles
        drawCombinedCurve: peq.drawCombinedCurve
        thickLineWidth: peq.thickLineWidth
        dragPointRadius: peq.dragPointRadius
        xScaleMargin: 1.2 * scaleText.height
        yScaleMargin: 1.2 * scaleText.width
    }

    Canvas {
        id: scaleCanvas
        anchors.fill: backEnd
        visible: peq.drawScale
        onPaint: {
            var context = getContext("2d");
            context.reset();
            context.lineWidth = 1;
            context.strokeStyle = peq.overviewMode ? Qt.darker(peq.grayLine) : peq.grayLine;
            context.path = backEnd.svgPathDataScaleMinor;
            context.stroke();
            context.strokeStyle = Qt.lighter(peq.grayLine, 2.0);
            context.path = backEnd.svgPathDataScaleMajor;
            context.stroke();
        }
        Connections {
            target: backEnd
            function onSvgPathDataScaleMinorChanged() { scaleCanvas.requestPaint(); }
            function onSvgPathDataScaleMajorChanged() { scaleCanvas.requestPaint(); }
        }
    }

    Repeater {
        model: peq.drawScale ? backEnd.scaleTextList : []
        delegate: Text {
            x: backEnd.x + modelData.position.x - width / 2
            y: backEnd.y + modelData.position.y - height / 2
            text: modelData.scaleText
            color: "white"
            font: scaleText.font
        }
    }

    MultiPointTouchArea {
        anchors.fill: backEnd
        enabled: peq.showDragHandles && peq.pinchWidthEnabled
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        property real lastDistance: -1
        onPressed: lastDistance = -1
        onUpdated: {
            if (touchPoints.length < 2)
                return;
            var dx = touchPoints[0].x - touchPoints[1].x;
            var dy = touchPoints[0].y - touchPoints[1].y;
            var distance = Math.sqrt(dx * dx + dy * dy);
            if (lastDistance >= 0)
                backEnd.setPinchDelta((distance - lastDistance) / Screen.pixelDensity);
            lastDistance = distance;
        }
    }

    Repeater {
        id: handles
        model: backEnd.bandList
        delegate: PEQBandDragHandle {
            id: bandHandle
            property QtObject band: modelData
            visible: peq.showDragHandles
            enabled: peq.showDragHandles
            dragPointRadius: peq.dragPointRadius
            x: backEnd.x + band.graphDragPoint.x - width / 2
            y: backEnd.y + band.graphDragPoint.y - height / 2
            onDragged: band.setDragPos(dragX - backEnd.x, dragY - backEnd.y)
            onSelect: {
                band.bandSelected = true;
                if (peq.singleSelection) {
                    for (var i = 0; i < handles.count; ++i) {
                        if (handles.itemAt(i) !== bandHandle) {
                            handles.itemAt(i).band.bandSelected = false;
                            handles.itemAt(i).selected = false;
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: backEnd.setQMLPEQObjectAndStart(peq)
}
