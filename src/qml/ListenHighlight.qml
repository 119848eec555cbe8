import QtQuick 2.0
import JTQml 1.0

// A listen overlay laid over a control: its whole state is
// held by the back end, which the UI listen manager drives.
Rectangle {
    id: root

    property alias text: label
    property alias channel: backEnd.channel
    property alias sourcePoint: backEnd.sourcePoint
    property bool visibleOverride: false
    property alias backEndVisible: backEnd.visible
    property bool inhibitMousePress: false
    property alias backEnd: backEnd
    property real maxHeight: 80
    property bool forcePressRelease: false

    signal pressed()

    color: backEnd.colour
    radius: 5
    border.width: backEnd.borderWidth
    border.color: backEnd.borderColour
    visible: backEnd.visible && !visibleOverride

    Component.onCompleted: backEnd.connectToUIListenManager()

    ListenHighlightBackEnd {
        id: backEnd
    }

    Item {
        id: content
        anchors.centerIn: parent
        width: parent.width / 2
        height: label.height + icon.height

        Text {
            id: label
            objectName: "listenHighlightText"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: backEnd.text
            visible: backEnd.textVisible
            color: "white"
        }

        Image {
            id: icon
            objectName: "listenHighlightIcon"
            y: label.height
            visible: backEnd.iconVisible
            width: content.width
            height: Math.min(width, root.maxHeight)
            sourceSize.width: width
            sourceSize.height: height
            source: (backEnd.iconStyle === "" || width <= 0 || height <= 0)
                    ? "" : "image://graphicsfactory/" + backEnd.iconStyle
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "listenHighlightMouseArea"
        anchors.fill: parent
        enabled: backEnd.visible
        onPressed: {
            root.pressed()
            if (!root.inhibitMousePress)
                backEnd.mousePressed()
            if (root.forcePressRelease)
                backEnd.forceRelease(mouseArea)
        }
    }
}
