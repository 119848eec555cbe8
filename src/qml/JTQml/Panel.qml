import QtQuick 2.15

// A titled panel drawn by the graphics factory; a blocking panel swallows
// every touch on it.
Image {
    id: root
    property string style: "DEFAULT"
    property string title: ""
    property bool blocking: false
    readonly property real titleBandHeight: 32 * _screenScalingFactor

    sourceSize { width: width; height: height }
    source: width > 0 && height > 0 ? "image://graphicsfactory/PANEL_" + style : ""

    Text {
        objectName: "panelTitle"
        x: 0
        y: 0
        width: root.width
        height: root.titleBandHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.title
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 14 * _fontScalingFactor) }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.blocking
        visible: root.blocking
    }
}
