import QtQuick 2.12

// One row of the chosen fields: a drop area that opens a green bar where a
// hovering drag would insert, above the row's draggable text. The
// placeholder row is neither seen nor a drop target; the row just after the
// one being dragged takes no drop (it would change nothing).
Item {
    id: destination
    property var listView: null
    property int insertionIndex: 0
    property real fieldHeight: 22
    property bool dummyItem: false
    property Item dragParent: null
    property bool externalDragActive: false
    property string text: ""
    readonly property alias dropArea: drop
    readonly property bool beingDragged: dragText.dragging
    readonly property bool anyDrag: externalDragActive || (listView !== null && listView.draggedIndex >= 0)

    signal dragStarting()
    signal dragEnding(var target)

    width: listView ? listView.width : 0
    visible: !dummyItem
    enabled: !dummyItem
    height: dummyItem || beingDragged ? 0 : (drop.containsDrag ? 2 * fieldHeight + 10 : fieldHeight)
    clip: false

    Behavior on height {
        enabled: destination.anyDrag
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    DropArea {
        id: drop
        objectName: "chosenDropArea"
        property int dropIndex: destination.insertionIndex
        anchors.fill: parent
        enabled: !destination.dummyItem && !destination.beingDragged &&
                 !(destination.listView && destination.listView.draggedIndex >= 0 &&
                   destination.listView.draggedIndex === destination.insertionIndex - 1)
    }

    Rectangle {
        objectName: "insertionBar"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: destination.fieldHeight
        visible: drop.containsDrag
        color: "green"
        radius: 2
    }

    GeneralInfoDragText {
        id: dragText
        objectName: "chosenFieldText"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: destination.fieldHeight
        visible: !destination.dummyItem
        text: destination.text
        dragAngle: 45
        dragHotSpotX: 0.2
        dragParent: destination.dragParent
        onDragStarting: destination.dragStarting()
        onDragEnding: destination.dragEnding(target)
    }
}
