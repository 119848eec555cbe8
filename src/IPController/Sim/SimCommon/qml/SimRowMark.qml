import QtQuick 2.15

// The name of a row of rotaries on a utility strip, with a small marker
// pointing at the row.
Item {
    id: mark
    property alias text: label.text
    property real scaling: 1

    Rectangle {
        id: marker
        x: 2 * mark.scaling
        anchors.verticalCenter: parent.verticalCenter
        width: 4 * mark.scaling; height: width
        rotation: 45
        color: "#c8c8c8"
    }
    Text {
        id: label
        anchors.left: marker.right
        anchors.leftMargin: 3 * mark.scaling
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: "#c8c8c8"
        font.family: "Arial Narrow"
        font.pixelSize: 10 * mark.scaling
    }
}
