import QtQuick 2.15

// The frame of a side panel: a dark rounded panel with a light border and,
// with a title, a title bar curved only at its upper corners.
Rectangle {
    id: root
    property string title: ""
    readonly property real ws: parent ? parent.width / Math.max(1, parent.implicitWidth) : 1
    readonly property real hs: parent ? parent.height / Math.max(1, parent.implicitHeight) : 1
    readonly property real titleHeight: title === "" ? 0 : 40 * hs

    anchors.fill: parent
    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    border.color: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    border.width: 1
    radius: 8 * ws

    Item {
        visible: root.title !== ""
        width: parent.width
        height: root.titleHeight
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + root.radius
            radius: root.radius
            color: Qt.rgba(50 / 255, 100 / 255, 115 / 255, 1)
            border.color: root.border.color
            border.width: 1
        }
        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: root.border.color
        }
        Text {
            objectName: "panelTitle"
            anchors.centerIn: parent
            text: root.title
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, Math.min(32 * root.ws, 0.9 * root.titleHeight)) }
        }
    }
}
