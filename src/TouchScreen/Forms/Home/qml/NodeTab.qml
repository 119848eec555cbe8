// One tab of the system tree: the node's name, its subtitle when it has
// one, its status icon and, indented, the connector to the node above.
import QtQuick 2.15
import JTItems 1.0

Item {
    id: root
    property var node: null
    property bool open: false
    readonly property real s: _screenScalingFactor
    signal pressed()

    objectName: node ? "tab_" + node.name + (node.subtitle.length > 0 ? "_" + node.subtitle : "") : "tab"
    height: 56 * s

    Image {
        objectName: "tabConnector"
        visible: root.node !== null && root.node.depth > 0
        width: root.height
        height: root.height
        x: Math.max(0, (root.node ? root.node.depth : 0) - 1) * root.height
        source: root.node && root.node.tabPosition === SystemNode.LastTab ? "qrc:/ChildOf.svg" : "qrc:/MiddleChildOf.svg"
        sourceSize { width: width; height: height }
    }

    Image {
        id: face
        x: (root.node ? root.node.depth : 0) * root.height
        width: root.width - x
        height: root.height
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_" + (root.open ? "*ON*" : "*OFF*")

        Column {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 8 * root.s
            anchors.right: icon.left
            Text {
                objectName: "tabName"
                width: parent.width
                text: root.node ? root.node.name : ""
                color: "white"
                elide: Text.ElideRight
                font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor); bold: true }
            }
            Text {
                objectName: "tabSubtitle"
                width: parent.width
                visible: text.length > 0
                text: root.node ? root.node.subtitle : ""
                color: "#d1d3d4"
                elide: Text.ElideRight
                font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
            }
        }

        StatusIcon {
            id: icon
            objectName: "tabStatus"
            status: root.node ? root.node.displayStatus : Status.DEVICE_OK
            width: 26 * root.s
            height: 26 * root.s
            anchors.right: parent.right
            anchors.rightMargin: 8 * root.s
            anchors.verticalCenter: parent.verticalCenter
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.pressed()
        }
    }
}
