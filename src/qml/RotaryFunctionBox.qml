import QtQuick 2.15

// The list of rotary functions with a tick on the current one; a touch on a
// row picks that function. Without the right to change it, only a notice
// that a touch closes.
Rectangle {
    id: root
    property var functions: []
    property int currentIndex: 0
    property bool havePermission: true
    property real m: 1
    signal picked(int index)
    signal closed()

    width: 410 * m
    height: (64 * 7 + 5 * 6) * m
    radius: 8 * m
    color: Qt.rgba(230 / 255, 230 / 255, 230 / 255, 1)
    border.color: "black"
    border.width: 1

    Text {
        objectName: "rotaryPermissionText"
        visible: !root.havePermission
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Current user does not have\npermission to change\nthe rotary function")
        color: "black"
        font { family: "Arial"; pixelSize: Math.max(1, 32 * root.m) }
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.havePermission
        onReleased: if (containsMouse) root.closed()
    }

    Column {
        visible: root.havePermission
        width: parent.width
        spacing: 5 * root.m
        Repeater {
            model: root.havePermission ? root.functions : []
            Item {
                objectName: "rotaryFunctionRow" + index
                width: root.width
                height: 64 * root.m
                Text {
                    x: 10 * root.m
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    color: "black"
                    font { family: "Arial"; pixelSize: Math.max(1, 32 * root.m) }
                }
                Image {
                    objectName: "rotaryFunctionTick"
                    visible: index === root.currentIndex
                    width: 32 * root.m
                    height: 32 * root.m
                    x: parent.width - width - 10 * root.m
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize { width: width; height: height }
                    source: "qrc:/Icons/Tick_list.svg"
                }
                Rectangle {
                    visible: index < root.functions.length - 1
                    y: parent.height
                    width: parent.width
                    height: 1
                    color: "black"
                }
                MouseArea {
                    anchors.fill: parent
                    onReleased: if (containsMouse) root.picked(index)
                }
            }
        }
    }
}
