import QtQuick 2.15

// A key of the message box; hidden while it has no text.
Rectangle {
    id: key
    property alias text: label.text
    signal activated()

    visible: text.length > 0
    width: 100
    height: 36
    radius: 4
    color: area.pressed ? "#505050" : "#3a3a3a"
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font { family: "Arial"; pixelSize: 14 }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: key.activated()
    }
}
