import QtQuick 2.12

// The threshold handle of the compressor graph: a small blue ring at the
// back end's threshold point that reports where it is dragged.
Rectangle {
    id: handle

    property QtObject backEnd
    property bool selected: false
    signal dragged(real x)

    width: 10
    height: 10
    radius: 5
    x: backEnd ? backEnd.thresholdDragPoint.x - width / 2 : 0
    y: backEnd ? backEnd.thresholdDragPoint.y - height / 2 : 0
    color: selected ? "#700000FF" : "transparent"
    border.color: "blue"
    border.width: 1

    MouseArea {
        anchors.fill: parent
        anchors.margins: -5
        onPositionChanged: handle.dragged(handle.x + mouse.x)
    }
}
