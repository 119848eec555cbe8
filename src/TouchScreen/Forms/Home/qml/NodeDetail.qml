// What an open node shows: its header, its description, one row per
// status (a press opens the page the status points to) and its messages
// (a press acknowledges one). A box that has gone offers to be dismissed.
import QtQuick 2.15
import JTItems 1.0
import "qrc:/qml/JTQml"
import StyleKeysSingleton 1.0

Column {
    id: root
    property var node: null
    property bool folded: false
    // 0: as many message rows as there are.
    property int maxMessageRows: 0
    readonly property real s: _screenScalingFactor
    readonly property real rowHeight: 30 * s
    spacing: 4 * s

    Item {
        width: root.width
        height: 40 * root.s
        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: 6 * root.s
            Text {
                objectName: "nodeHeaderName"
                text: root.node ? root.node.name : ""
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 13 * _fontScalingFactor); bold: true }
            }
            Text {
                objectName: "nodeHeaderSubtitle"
                visible: text.length > 0
                text: root.node ? root.node.subtitle : ""
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
            }
        }
        StatusIcon {
            objectName: "nodeHeaderStatus"
            visible: root.folded
            status: root.node ? root.node.combinedStatus : Status.DEVICE_OK
            width: 26 * root.s
            height: 26 * root.s
            anchors.right: parent.right
            anchors.rightMargin: 8 * root.s
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Text {
        objectName: "nodeDescription"
        width: root.width - 12 * root.s
        x: 6 * root.s
        visible: root.node !== null && root.node.existance === SystemNode.Exists && text.length > 0
        text: root.node ? root.node.description : ""
        color: "white"
        wrapMode: Text.WordWrap
        font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
    }

    Column {
        objectName: "disconnectedBlock"
        visible: root.node !== null && root.node.existance === SystemNode.Existed
        width: root.width
        spacing: 6 * root.s
        Text {
            objectName: "disconnectedText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("PX Device Disconnected")
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
        }
        FactoryButton {
            objectName: "dismissButton"
            anchors.horizontalCenter: parent.horizontalCenter
            scaleFactor: root.s
            width: 110 * root.s
            style: StyleKeys.momentaryDefault
            text: qsTr("Dismiss")
            onClicked: if (root.node) root.node.dismissDisconnectedNode()
        }
    }

    Repeater {
        objectName: "statusRepeater"
        model: root.node ? root.node.statuses : null
        Item {
            id: statusRow
            readonly property var status: root.node ? root.node.statuses.get(index) : null
            objectName: "statusRow_" + (status ? status.name : "")
            width: root.width
            height: root.rowHeight
            Text {
                objectName: "statusName"
                x: 6 * root.s
                anchors.verticalCenter: parent.verticalCenter
                text: statusRow.status ? statusRow.status.name : ""
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 11 * _fontScalingFactor) }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8 * root.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * root.s
                Text {
                    visible: statusRow.status !== null && statusRow.status.hasRedundant
                    text: statusRow.status ? statusRow.status.aText : ""
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
                }
                StatusIcon {
                    objectName: "statusIconA"
                    width: 22 * root.s
                    height: 22 * root.s
                    status: statusRow.status ? (statusRow.status.hasRedundant ? statusRow.status.statusA
                                                                             : statusRow.status.status) : 0
                }
                Text {
                    visible: statusRow.status !== null && statusRow.status.hasRedundant
                    text: statusRow.status ? statusRow.status.bText : ""
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
                }
                StatusIcon {
                    objectName: "statusIconB"
                    visible: statusRow.status !== null && statusRow.status.hasRedundant
                    width: 22 * root.s
                    height: 22 * root.s
                    status: statusRow.status ? statusRow.status.statusB : 0
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (_parent && statusRow.status) _parent.statusClicked(statusRow.status)
            }
        }
    }

    Panel {
        objectName: "messagePanel"
        style: StyleKeys.listPopupPanel
        width: root.width
        readonly property int rows: root.node ? root.node.messages.count : 0
        height: (root.maxMessageRows > 0 ? root.maxMessageRows : Math.max(1, rows)) * root.rowHeight + 8 * root.s

        ListView {
            id: messageList
            objectName: "messageList"
            anchors.fill: parent
            anchors.margins: 4 * root.s
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.node ? root.node.messages : null
            delegate: Item {
                id: messageRow
                readonly property var message: root.node ? root.node.messages.get(index) : null
                objectName: "messageRow_" + (message ? message.name : "")
                width: messageList.width
                height: root.rowHeight
                Text {
                    objectName: "messageText"
                    anchors.right: messageIcon.left
                    anchors.rightMargin: 6 * root.s
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: messageRow.message ? messageRow.message.name : ""
                    color: "white"
                    font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
                }
                StatusIcon {
                    id: messageIcon
                    width: 22 * root.s
                    height: 22 * root.s
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    status: messageRow.message ? messageRow.message.status : 0
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.node && messageRow.message) root.node.acknowledgeMessage(messageRow.message)
                }
            }
        }
    }
}
