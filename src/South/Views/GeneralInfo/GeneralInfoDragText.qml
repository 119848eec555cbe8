import QtQuick 2.12

// A row that can be dragged out of its list: the drag begins once the
// pointer has moved more than a little (a squared distance above 5) within
// `dragAngle` degrees of the horizontal, so that a vertical move still
// scrolls the list. While dragged the row's text box moves over
// `dragParent` with a yellow border; on release it goes back to its place
// and `dragEnding` names the drop area it was let go over (null for none).
Item {
    id: row
    property string text: ""
    property real dragAngle: 45
    property real dragHotSpotX: 0.2
    property real dragHotSpotY: 0.5
    property Item dragParent: null
    readonly property alias textRect: body
    readonly property bool dragging: body.Drag.active
    readonly property real s: _screenScalingFactor

    signal dragStarting()
    signal dragEnding(var target)

    function beginDrag() {
        var p = body.mapToItem(dragParent, 0, 0)
        body.parent = dragParent
        body.x = p.x
        body.y = p.y
        body.z = 100
        body.Drag.active = true
        row.dragStarting()
    }
    function endDrag() {
        if (!body.Drag.active)
            return
        var target = body.Drag.target
        body.Drag.drop()
        body.Drag.active = false
        body.parent = row
        body.x = 0
        body.y = 0
        body.z = 0
        row.dragEnding(target)
    }

    Rectangle {
        id: body
        objectName: "dragTextBody"
        width: row.width
        height: row.height
        color: "#404040"
        radius: 2
        border { width: 1; color: Drag.active ? "yellow" : "black" }
        Drag.hotSpot.x: width * row.dragHotSpotX
        Drag.hotSpot.y: height * row.dragHotSpotY

        Text {
            objectName: "dragText"
            anchors { fill: parent; leftMargin: 5 * row.s; rightMargin: 5 * row.s }
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: row.text
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
            textFormat: Text.PlainText
        }
    }

    MouseArea {
        id: touch
        objectName: "dragTextTouch"
        anchors.fill: parent
        property point start
        property bool armed: false
        preventStealing: body.Drag.active

        onPressed: {
            start = Qt.point(mouse.x, mouse.y)
            armed = true
        }
        onPositionChanged: {
            if (!body.Drag.active) {
                if (!armed || !row.dragParent)
                    return
                var dx = mouse.x - start.x
                var dy = mouse.y - start.y
                if (dx * dx + dy * dy <= 5)
                    return
                var angle = Math.abs(Math.atan2(dy, dx) * 180 / Math.PI)
                if (angle > 90)
                    angle = 180 - angle
                armed = false
                if (angle > row.dragAngle)
                    return
                row.beginDrag()
            }
            var p = row.mapToItem(row.dragParent, mouse.x, mouse.y)
            body.x = p.x - body.Drag.hotSpot.x
            body.y = p.y - body.Drag.hotSpot.y
        }
        onReleased: row.endDrag()
        onCanceled: row.endDrag()
    }
}
