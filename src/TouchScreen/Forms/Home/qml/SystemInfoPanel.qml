// The home screen: the system status tree on the left, with the slide-outs
// of the open port or box and of its own open box, the firmware, user,
// show and scene texts in the centre, and the user, lock and power keys and
// the clock on the right. _parent is the view's back end.
import QtQuick 2.15
import JTItems 1.0
import "qrc:/qml/JTQml"
import StyleKeysSingleton 1.0

Item {
    id: root
    objectName: "systemInfoRoot"
    readonly property real s: _screenScalingFactor
    readonly property real panelWidth: 252 * s
    readonly property real panelHeight: 540 * s
    readonly property real gap: (790 * s - 3 * panelWidth) / 4
    readonly property var topNode: topTabs.openNode
    readonly property var containerNode: containerTabs.openNode
    readonly property var portNode: portTabs.openNode
    readonly property var chainedNode: chainedTabs.openNode

    Image {
        objectName: "background"
        x: -117 * root.s
        width: 1024 * root.s
        height: 768 * root.s
        source: StyleKeys.backgroundImage
    }

    // The open port or box, and beside it its own open box.
    Panel {
        id: slideOut
        objectName: "slideOut"
        style: "STATUS_SLIDEOUT"
        blocking: true
        width: 264 * root.s
        height: root.panelHeight
        y: 50 * root.s
        z: 1
        readonly property bool open: root.portNode !== null
        x: open ? leftPanel.x + leftPanel.width : leftPanel.x + leftPanel.width - width
        visible: open || x > leftPanel.x + leftPanel.width - width
        Behavior on x { NumberAnimation { duration: 200 } }

        Flickable {
            anchors.fill: parent
            anchors.margins: 8 * root.s
            contentHeight: portColumn.height
            clip: true
            Column {
                id: portColumn
                width: parent.width
                NodeDetail {
                    objectName: "portDetail"
                    width: parent.width
                    node: root.portNode
                }
                TabList {
                    id: chainedTabs
                    objectName: "chainedTabs"
                    width: parent.width
                    needsExistence: true
                    nodes: root.portNode ? root.portNode.flattenedChildren : null
                }
            }
        }
    }

    Panel {
        id: chainedSlideOut
        objectName: "chainedSlideOut"
        style: "STATUS_SLIDEOUT"
        blocking: true
        width: 264 * root.s
        height: root.panelHeight
        y: 50 * root.s
        z: 0
        readonly property bool open: root.chainedNode !== null && slideOut.open
        x: open ? slideOut.x + slideOut.width : slideOut.x + slideOut.width - width
        visible: open || x > slideOut.x + slideOut.width - width
        Behavior on x { NumberAnimation { duration: 200 } }

        NodeDetail {
            objectName: "chainedDetail"
            anchors.fill: parent
            anchors.margins: 8 * root.s
            node: root.chainedNode
        }
    }

    Panel {
        id: leftPanel
        objectName: "systemStatusPanel"
        style: "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        x: root.gap
        y: 50 * root.s
        z: 2
        width: root.panelWidth
        height: root.panelHeight

        Text {
            objectName: "systemStatusTitle"
            text: qsTr("System Status")
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, 14 * _fontScalingFactor) }
            rotation: -90
            transformOrigin: Item.Center
            x: 16 * root.s - width / 2
            y: leftPanel.height / 2 - height / 2
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 34 * root.s
            anchors.margins: 6 * root.s
            contentHeight: treeColumn.height
            clip: true
            Column {
                id: treeColumn
                width: parent.width
                spacing: 4 * root.s
                TabList {
                    id: topTabs
                    objectName: "topTabs"
                    width: parent.width
                    nodes: _parent ? _parent.model : null
                }
                NodeDetail {
                    objectName: "topDetail"
                    width: parent.width
                    visible: root.topNode !== null
                    node: root.topNode
                    folded: root.containerNode !== null
                    maxMessageRows: 3
                }
                TabList {
                    id: containerTabs
                    objectName: "containerTabs"
                    width: parent.width
                    nodes: root.topNode ? root.topNode.flattenedChildren : null
                }
                TabList {
                    id: portTabs
                    objectName: "portTabs"
                    width: parent.width
                    needsExistence: true
                    nodes: root.containerNode ? root.containerNode.flattenedChildren : null
                }
            }
        }
    }

    Panel {
        id: centrePanel
        objectName: "infoPanel"
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        x: 2 * root.gap + root.panelWidth
        y: 50 * root.s
        width: root.panelWidth
        height: root.panelHeight

        Image {
            id: logo
            objectName: "logo"
            source: "qrc:/Logos/KalixLogo.svg"
            width: 200 * root.s
            height: 100 * root.s
            fillMode: Image.PreserveAspectFit
            sourceSize { width: width; height: height }
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 * root.s
        }

        Grid {
            objectName: "infoGrid"
            columns: 2
            columnSpacing: 8 * root.s
            rowSpacing: 10 * root.s
            x: 14 * root.s
            anchors.top: logo.bottom
            anchors.topMargin: 30 * root.s
            property real labelWidth: 96 * root.s
            property real valueWidth: centrePanel.width - 2 * x - labelWidth - columnSpacing

            InfoLabel { text: qsTr("Firmware:"); width: parent.labelWidth }
            InfoValue { objectName: "firmwareValue"; text: _parent ? _parent.firmwareVersion : ""; width: parent.valueWidth }
            InfoLabel { text: qsTr("Current User:"); width: parent.labelWidth }
            InfoValue { objectName: "currentUserValue"; text: _parent ? _parent.currentUser : ""; width: parent.valueWidth }
            InfoLabel { text: qsTr("Current Role:"); width: parent.labelWidth; visible: _parent ? _parent.userRoleSet : false }
            InfoValue {
                objectName: "currentRoleValue"
                visible: _parent ? _parent.userRoleSet : false
                text: _parent ? _parent.currentRole : ""
                width: parent.valueWidth
            }
            InfoLabel { text: qsTr("Last Show:"); width: parent.labelWidth }
            InfoValue { objectName: "lastShowValue"; text: _parent ? _parent.lastShow : ""; width: parent.valueWidth }
            InfoLabel { text: qsTr("Last Scene:"); width: parent.labelWidth }
            InfoValue { objectName: "lastSceneValue"; text: _parent ? _parent.lastScene : ""; width: parent.valueWidth }
        }
    }

    Panel {
        id: rightPanel
        objectName: "controlPanel"
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        x: 3 * root.gap + 2 * root.panelWidth
        y: 50 * root.s
        width: root.panelWidth
        height: root.panelHeight

        Column {
            objectName: "startupSceneNotice"
            visible: _parent ? _parent.powerUpSceneName.length > 0 && _parent.powerUpSceneName === _parent.lastScene : false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 * root.s
            InfoLabel { text: qsTr("VodAzuv startup scene active:"); anchors.horizontalCenter: parent.horizontalCenter }
            InfoValue {
                objectName: "startupSceneValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: _parent ? _parent.powerUpSceneNumber + ") " + _parent.powerUpSceneName : ""
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70 * root.s
            spacing: 16 * root.s
            FactoryButton {
                objectName: "switchUserButton"
                scaleFactor: root.s
                width: 90 * root.s
                height: 90 * root.s
                style: "ROUND_ICON_GREEN_WHITE_USER"
                text: qsTr("Switch\nUser")
                onClicked: if (_parent) _parent.usersButtonPressed()
            }
            FactoryButton {
                objectName: "lockSurfaceButton"
                visible: !_editor
                scaleFactor: root.s
                width: 90 * root.s
                height: 90 * root.s
                style: "ROUND_ICON_YELLOW_WHITE_LOCK"
                text: qsTr("Lock\nSurface")
                onClicked: if (_parent) _parent.lockSurfaceButtonPressed()
            }
            FactoryButton {
                objectName: "powerDownButton"
                visible: !_editor
                scaleFactor: root.s
                width: 90 * root.s
                height: 90 * root.s
                style: "ROUND_ICON_RED_POWER"
                text: qsTr("Power\nDown")
                onClicked: if (_parent) _parent.powerDownButtonPressed()
            }
        }

        Panel {
            objectName: "clockPanel"
            style: "CLOCK_SILVER_BORDER"
            width: 220 * root.s
            height: 70 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * root.s
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6 * root.s
                color: "black"
                // The stand-in seven-segment face is wider than the one the
                // panel was drawn for: the time takes the font's own
                // measure of the panel, at most the 36 points it asks for.
                // Its floor is in points too, since a floor in another unit
                // than the font's is ignored.
                Text {
                    objectName: "clockText"
                    anchors.fill: parent
                    anchors.leftMargin: 4 * root.s
                    anchors.rightMargin: 4 * root.s
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPointSize: 6
                    text: _parent ? _parent.systemTime : ""
                    color: "#00ccff"
                    font { family: "Digital-7 Mono"; pointSize: Math.max(1, 36 * _fontScalingFactor) }
                }
            }
        }
    }
}
