import QtQuick 2.15

// A rectangular outline made of four filled bars.
Item {
    id: root
    property color color: "white"
    property real borderWidth: 1

    Rectangle { x: 0; y: 0; width: root.width; height: root.borderWidth; color: root.color }
    Rectangle { x: 0; y: root.height - root.borderWidth; width: root.width; height: root.borderWidth; color: root.color }
    Rectangle { x: 0; y: 0; width: root.borderWidth; height: root.height; color: root.color }
    Rectangle { x: root.width - root.borderWidth; y: 0; width: root.borderWidth; height: root.height; color: root.color }
}
