import QtQuick 2.15

// A blocking popup over its parent: a title, the content given to it and
// an accept and a reject key. It hides itself only when told to: what a key
// does is up to its user, through `accepted` and `rejected`.
Rectangle {
    id: popup
    property alias title: titleText.text
    property alias boxWidth: box.width
    property alias acceptText: acceptLabel.text
    property alias rejectText: rejectLabel.text
    property bool acceptEnabled: true
    property real scaleFactor: 1.0
    default property alias content: body.data
    signal accepted()
    signal rejected()

    function open() { visible = true }
    function close() { visible = false }

    anchors.fill: parent
    z: 1000
    visible: false
    color: "#aa191919"

    // Swallows every touch around the box.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: box
        objectName: "popupBox"
        anchors.centerIn: parent
        width: 800 * popup.scaleFactor
        height: column.height + 40 * popup.scaleFactor
        color: Qt.rgba(30 / 255, 34 / 255, 42 / 255, 1)
        border.color: "grey"
        radius: 6 * popup.scaleFactor

        Column {
            id: column
            x: 20 * popup.scaleFactor
            y: 20 * popup.scaleFactor
            width: box.width - 40 * popup.scaleFactor
            spacing: 20 * popup.scaleFactor

            Text {
                id: titleText
                objectName: "popupTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font { family: "Arial"; bold: true; pixelSize: Math.max(1, 24 * popup.scaleFactor) }
            }
            Item {
                id: body
                objectName: "popupBody"
                width: parent.width
                height: childrenRect.height
            }
            Row {
                anchors.right: parent.right
                spacing: 20 * popup.scaleFactor
                Rectangle {
                    objectName: "popupAccept"
                    enabled: popup.acceptEnabled
                    width: Math.max(140 * popup.scaleFactor, acceptLabel.implicitWidth + 30 * popup.scaleFactor)
                    height: 50 * popup.scaleFactor
                    radius: 4 * popup.scaleFactor
                    color: enabled ? (acceptArea.pressed ? "#0a8f00" : "#0ec800") : "#555555"
                    Text {
                        id: acceptLabel
                        anchors.centerIn: parent
                        color: parent.enabled ? "white" : "#999999"
                        font { family: "Arial"; pixelSize: Math.max(1, 22 * popup.scaleFactor) }
                    }
                    MouseArea {
                        id: acceptArea
                        anchors.fill: parent
                        onClicked: popup.accepted()
                    }
                }
                Rectangle {
                    objectName: "popupReject"
                    width: Math.max(140 * popup.scaleFactor, rejectLabel.implicitWidth + 30 * popup.scaleFactor)
                    height: 50 * popup.scaleFactor
                    radius: 4 * popup.scaleFactor
                    color: rejectArea.pressed ? "#404040" : "#606060"
                    Text {
                        id: rejectLabel
                        anchors.centerIn: parent
                        color: "white"
                        font { family: "Arial"; pixelSize: Math.max(1, 22 * popup.scaleFactor) }
                    }
                    MouseArea {
                        id: rejectArea
                        anchors.fill: parent
                        onClicked: popup.rejected()
                    }
                }
            }
        }
    }
}
