import QtQuick 2.15

// The outline of a rectangle less a cut-out at its top-right corner: six
// edges of the border width, the outer corners rounded with the radius.
Item {
    id: root
    property color borderColor: "black"
    property real borderWidth: 1
    property real cutOutWidth: width / 2
    property real cutOutHeight: height / 2
    property real radius: 0
    readonly property real r: Math.round(radius)

    // Left part: full height, up to the cut-out.
    Rectangle {
        objectName: "lRectangleBody"
        x: 0
        y: 0
        width: root.width - root.cutOutWidth + root.borderWidth
        height: root.height
        radius: root.r
        color: "transparent"
        border.color: root.borderColor
        border.width: root.borderWidth
    }
    // Right part: below the cut-out.
    Rectangle {
        x: root.width - root.cutOutWidth - root.r
        y: root.cutOutHeight
        width: root.cutOutWidth + root.r
        height: root.height - root.cutOutHeight
        radius: root.r
        color: "transparent"
        border.color: root.borderColor
        border.width: root.borderWidth
    }
    // Where the two parts meet, the shared edges give way to the inside.
    Rectangle {
        x: root.width - root.cutOutWidth - root.r
        y: root.cutOutHeight + root.borderWidth
        width: root.r + root.borderWidth
        height: root.height - root.cutOutHeight - 2 * root.borderWidth
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    }
}
