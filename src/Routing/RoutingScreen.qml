// The routing screen until its views are built: the selected channel's
// name and kind, or "None".
import QtQuick 2.12

Rectangle {
    color: "black"

    Column {
        anchors.centerIn: parent
        spacing: 6

        Text {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: _parent ? _parent.title : ""
            color: "white"
            font.family: "Arial"
            font.pixelSize: 24
        }
        Text {
            objectName: "subtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: _parent ? _parent.subtitle : ""
            color: "#d1d3d4"
            font.family: "Arial"
            font.pixelSize: 16
        }
    }
}
