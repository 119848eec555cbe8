import QtQuick 2.15

// A strip's display: "St" for a stereo channel, the top-1 text and the
// channel name, each at most 6 characters.
Rectangle {
    id: root
    property string channelName: ""
    property string top1Text: ""
    property color textColor: "white"
    property string fontFamily: "Arial"
    property bool stereo: false
    readonly property real r: width / 66

    clip: true

    Text {
        id: stereoText
        objectName: "displayStereo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        text: root.stereo ? "St" : "   "
        color: root.textColor
        font { family: root.fontFamily; bold: true; pixelSize: Math.max(1, 14 * root.r) }
    }
    Text {
        id: topText
        objectName: "displayTop1"
        y: stereoText.y + stereoText.height - 5 * root.r
        x: implicitWidth > root.width - 4 * root.r ? 0 : 4 * root.r
        text: root.top1Text.substring(0, 6)
        color: root.textColor
        font { family: root.fontFamily; bold: true; pixelSize: Math.max(1, 20 * root.r) }
    }
    Text {
        objectName: "displayName"
        y: topText.y + topText.height
        x: implicitWidth > root.width ? 0 : (root.width - implicitWidth) / 2
        text: root.channelName.substring(0, 6)
        color: root.textColor
        font { family: root.fontFamily; pixelSize: Math.max(1, 20 * root.r) }
    }
}
