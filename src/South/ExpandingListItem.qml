import QtQuick 2.12
import QtGraphicalEffects 1.12

// One entry of a drop list: a picture under its title. A sideways press and
// move drags it (a copy follows the finger on the list's drag parent), a
// steeper one scrolls the list; a tap selects it in a selectable list. A
// dragged entry of a list that moves its entries collapses while it is away.
Item {
    id: entry
    // The DropList the entry belongs to.
    property var listView: null
    property int itemIndex: -1
    property var config: null
    property string picture: ""
    property string title: ""
    // Movements within this many degrees of the horizontal drag.
    property real dragAngle: 35
    readonly property real s: _screenScalingFactor
    readonly property real nominalHeight: 60 * s
    readonly property real dragThreshold: 10 * s
    readonly property bool isCurrent: listView !== null && listView.currentItem === entry
    readonly property bool moves: listView !== null && !listView.copyOnDrag
    // The list a drag of this entry ends on: its own when it moves, the
    // other when it is copied.
    readonly property var targetList: listView === null ? null : (moves ? listView : listView.otherListView)
    property bool dragging: false

    width: parent ? parent.width : 0
    height: dragging && moves ? 0 : nominalHeight
    visible: height > 0

    Component.onDestruction: {
        if (listView !== null && listView.currentItem === entry)
            listView.currentItem = null
    }

    Glow {
        anchors.fill: frame
        source: frame
        radius: 10
        samples: 21
        spread: 0.2
        color: "yellow"
        visible: entry.isCurrent
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 4
        color: "#303030"
        Image {
            anchors { fill: parent; margins: 4 }
            source: entry.picture
            fillMode: Image.Stretch
        }
        Text {
            objectName: "entryTitle"
            x: 8 * entry.s
            y: 4 * entry.s
            text: entry.title
            color: "white"
            style: Text.Outline
            styleColor: "black"
            font { family: "Arial"; pixelSize: Math.max(1, 0.3 * entry.nominalHeight) }
        }
    }

    Component {
        id: copyComponent
        Rectangle {
            z: 1000
            radius: 4
            color: "#303030"
            opacity: 0.85
            Image {
                anchors { fill: parent; margins: 4 }
                source: entry.picture
                fillMode: Image.Stretch
            }
            Text {
                x: 8 * entry.s
                y: 4 * entry.s
                text: entry.title
                color: "white"
                style: Text.Outline
                styleColor: "black"
                font { family: "Arial"; pixelSize: Math.max(1, 0.3 * entry.nominalHeight) }
            }
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        property point start
        property point grab
        property bool decided: false
        property var copy: null
        preventStealing: entry.dragging
        drag.threshold: entry.dragThreshold

        function centreOfCopy() {
            return Qt.point(copy.x + copy.width / 2, copy.y + copy.height / 2)
        }
        function follow(mouse) {
            var p = touch.mapToItem(entry.listView.dragParent, mouse.x, mouse.y)
            copy.x = p.x - grab.x
            copy.y = p.y - grab.y
            if (entry.targetList)
                entry.targetList.hover(centreOfCopy(), entry, entry.moves)
        }
        function startDrag(mouse) {
            if (!entry.listView || !entry.listView.dragParent || !entry.targetList)
                return
            copy = copyComponent.createObject(entry.listView.dragParent,
                                              { width: entry.width, height: entry.nominalHeight })
            entry.listView.currentItem = null
            entry.targetList.dragStarted = true
            entry.dragging = true
            follow(mouse)
        }
        function endDrag() {
            if (copy)
                copy.destroy()
            copy = null
            if (entry.targetList)
                entry.targetList.dragStarted = false
            entry.dragging = false
        }

        onPressed: {
            start = Qt.point(mouse.x, mouse.y)
            grab = Qt.point(mouse.x, mouse.y)
            decided = false
        }
        onPositionChanged: {
            if (entry.dragging) {
                follow(mouse)
                return
            }
            if (decided)
                return
            var dx = mouse.x - start.x
            var dy = mouse.y - start.y
            // Plain pixels: a tremble is not a movement.
            if (dx * dx + dy * dy <= 5)
                return
            decided = true
            var angle = Math.atan2(dy, dx) * 180 / Math.PI
            if ((angle >= -entry.dragAngle && angle <= entry.dragAngle) || angle <= -125 || angle >= 125)
                startDrag(mouse)
        }
        onReleased: {
            if (!entry.dragging) {
                if (entry.listView && entry.listView.selectable)
                    entry.listView.currentItem = entry
                return
            }
            // The drop reads the layout the drag left: the copy and the
            // collapse go after it.
            var target = entry.targetList
            var centre = centreOfCopy()
            target.drop(centre, entry, entry.moves)
            endDrag()
        }
        onCanceled: endDrag()
    }
}
