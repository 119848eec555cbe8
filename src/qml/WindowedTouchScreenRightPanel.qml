import QtQuick 2.15

// Beside a windowed touch screen: the screen-mode keys, 80 wide, 10 from the top.
Rectangle {
    id: root
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight

    implicitWidth: 100
    implicitHeight: 768
    width: implicitWidth
    height: implicitHeight
    color: Qt.rgba(8 / 255, 9 / 255, 10 / 255, 1)

    ModeKeysColumn {
        objectName: "windowedRightKeys"
        postFix: " Right"
        x: (root.width - width) / 2
        y: 10 * root.hs
        targetWidth: 80 * root.ws
        targetHeight: root.height - 20 * root.hs
        parentWidthScale: root.ws
    }
}
