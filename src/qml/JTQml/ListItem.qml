import QtQuick 2.15

// A row of a list: its picture and its description; a release over it
// selects it in its list.
Item {
    id: root
    property string itemDescription: ""
    property var listView: null
    property real minimumWidth: label.implicitWidth
    property real scaleFactor: 1.0
    property int rowIndex: -1

    width: listView ? listView.width : minimumWidth
    height: label.font.pixelSize + 20 * scaleFactor
    state: listView && listView.currentIndex === rowIndex ? "Selected" : (area.containsMouse ? "Touched" : "Normal")

    Image {
        anchors { fill: parent; margins: 2 * root.scaleFactor }
        visible: width > 0
        sourceSize { width: width; height: height }
        source: width <= 0 ? "" : "image://graphicsfactory/" + (root.state === "Selected" ? "LIST_ITEM_SELECTED"
                                                                  : (root.state === "Touched" ? "LIST_ITEM_TOUCHED" : "LIST_ITEM"))
    }
    Text {
        id: label
        objectName: "listItemText"
        anchors.centerIn: parent
        text: root.itemDescription
        color: root.state === "Normal" ? "#d1d3d4" : "#1d1d1d"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onReleased: {
            if (root.listView && containsMouse)
                root.listView.selected(root.rowIndex)
        }
    }
}
