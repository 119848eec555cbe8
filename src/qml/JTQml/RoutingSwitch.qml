import QtQuick 2.15

// A routing cell: the send key, the very short name and the name of the
// back end's destination; the cell is tinted in its colour while the send
// is on.
Rectangle {
    id: root
    property real scaleFactor: 1.0
    property QtObject backend: null
    property Item grid: null
    property bool havePermission: true
    property Item popupParent: null
    property bool showRedLED: false
    readonly property bool sendOn: backend ? backend.sendOn : false

    width: 46 * scaleFactor
    height: 46 * scaleFactor
    radius: 3
    color: "#464646"
    border.width: 2
    border.color: backend ? backend.colour : "#464646"

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.sendOn
        color: root.backend ? Qt.rgba(root.backend.colour.r, root.backend.colour.g, root.backend.colour.b, 0.4) : "transparent"
    }

    Column {
        anchors { fill: parent; margins: root.height / 24 }
        spacing: -root.height / 33
        FactoryButton {
            id: sendKey
            objectName: "routingSendKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width / 2.3
            height: root.height / 4.6
            text: ""
            latching: false
            on: root.sendOn
            style: root.showRedLED ? "LATCHING_ASSIGNMG_LED" : "LATCHING_ASSIGN_LED"
            havePermission: root.havePermission
            popupParent: root.popupParent
            onClicked: if (root.backend) root.backend.setSendOn(!root.sendOn)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.backend ? root.backend.reallyShortName : ""
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, root.height / 4.2) }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.backend ? root.backend.name : ""
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, root.height / 3.5) }
        }
    }
}
