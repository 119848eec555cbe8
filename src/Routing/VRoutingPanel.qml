// One source of the mix, main or matrix shown: its names, its pan, its
// send level (or its 5.1 or LCR+ controls) and its pre/post and on keys.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"
import JTItems 1.0
import JTDrivers 1.0

Item {
    id: panel
    objectName: "vRoutingPanel"

    property QtObject sendData: null
    property Item popupParent: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property bool havePermission: _parent ? _parent.haveChannelAssignmentsPermission : false
    readonly property bool tftConnectable: _parent ? _parent.tftConnectable : false
    readonly property bool surround: sendData ? sendData.is5P1 : false
    readonly property bool lcrPlus: sendData ? sendData.isLCRPlus : false
    // A mix that follows the main's pan leaves its sources' pans alone; a
    // main or an aux keeps its own.
    readonly property bool panLocked: _parent !== null && _parent.currentChannelFollowPan && sendData !== null
                                      && !sendData.isMain && !sendData.isAux

    width: 110 * s
    height: 210 * s

    // A pan that locks while an external control has it lets the control go.
    onPanLockedChanged: {
        var pan = sendData ? sendData.panBackend : null
        if (panLocked && _parent && pan && pan.displayAsConnected === true)
            _parent.disconnectExternalController()
    }

    Rectangle {
        objectName: "vRoutingPanelFrame"
        anchors.fill: parent
        anchors.margins: 2 * panel.s
        radius: 3 * panel.s
        color: "#303030"
        border.width: 2 * panel.s
        border.color: panel.sendData ? panel.sendData.colour : "#464646"
    }

    Text {
        id: nameText
        objectName: "panelName"
        x: 6 * panel.s
        y: 6 * panel.s
        width: panel.width - 12 * panel.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: panel.sendData ? panel.sendData.name : ""
        color: "white"
        font { family: "Arial"; pixelSize: 14 * panel.f }
    }
    Text {
        id: shortNameText
        objectName: "panelShortName"
        anchors.top: nameText.bottom
        x: 6 * panel.s
        width: panel.width - 12 * panel.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: panel.sendData ? panel.sendData.shortName.replace(/\n/g, " ") : ""
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: 12 * panel.f }
    }

    Loader {
        id: panLoader
        objectName: "panLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46 * panel.s
        active: panel.sendData !== null && panel.sendData.hasPan && !panel.lcrPlus
        sourceComponent: PanBase {
            objectName: "panControl"
            scaleFactor: panel.s
            // The send goes to the mix on show.
            mixKind: _parent && _parent.currentChannel
                     ? (_parent.currentChannel.isMatrix ? "MTX" : (_parent.currentChannel.isAux ? "AUX" : "")) : ""
            driver: panel.sendData ? panel.sendData.panBackend : null
            tftConnectable: panel.tftConnectable && !panel.panLocked
            enableMouseControl: !panel.tftConnectable && !panel.panLocked
            havePermission: panel.havePermission
            popupParent: panel.popupParent
        }
    }

    // Over a locked pan: a touch only says why nothing moves.
    Rectangle {
        id: panCover
        objectName: "panCover"
        x: panLoader.x - 4 * panel.s
        y: panLoader.y - 4 * panel.s
        width: panLoader.width + 8 * panel.s
        height: panLoader.height + 8 * panel.s
        visible: panel.panLocked && panLoader.item !== null
        color: Qt.rgba(0, 0, 0, 0.5)
        radius: 3 * panel.s
        MouseArea {
            anchors.fill: parent
            enabled: panCover.visible
            onPressed: {
                if (_parent)
                    _parent.showPanChangeNotAllowedNotification()
            }
        }
    }

    LabelledRotary {
        id: levelRotary
        objectName: "levelRotary"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84 * panel.s
        visible: panel.sendData !== null && panel.sendData.hasLevel && !panel.surround && !panel.lcrPlus
        rotaryWidth: 50 * panel.s
        rotaryHeight: 50 * panel.s
        rotaryScaleFactor: panel.s
        textLabelWidth: 90 * panel.s
        textLabelHeight: 20 * panel.s
        popupParent: panel.popupParent
        havePermission: panel.havePermission
        rotaryAlias.driver: panel.sendData ? panel.sendData.sendLevelBackend : null
        rotaryAlias.tftConnectable: panel.tftConnectable
        rotaryAlias.enableMouseControl: !panel.tftConnectable
        rotaryAlias.drawTicks: true
        textLabelAlias.objectName: "levelText"
        textLabelAlias.text: {
            var backend = rotaryAlias.driver
            if (!backend)
                return ""
            return levelFormat.interpretValue(backend.network_value) + levelFormat.interpretUnits(backend.network_value)
        }
        JTCCFormat {
            id: levelFormat
            jtCCType: JTCCFormat.GAIN_OFFSET_DB
            decimalPlaces: JTCCFormat.ONE_DECIMAL_PLACE
        }
    }

    // The 5.1 or LCR+ controls of such a source, in their place.
    Loader {
        id: surroundLoader
        objectName: "smallSurroundLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46 * panel.s
        active: panel.surround || panel.lcrPlus
        source: panel.surround ? "SurroundControlsSmall.qml" : (panel.lcrPlus ? "LCRPlusControlsSmall.qml" : "")
        // Only what the loaded file declares is set.
        onLoaded: {
            if (item.sendData !== undefined)
                item.sendData = Qt.binding(function() { return panel.sendData })
            if (item.targetIsMain !== undefined)
                item.targetIsMain = false
            if (item.popupParent !== undefined)
                item.popupParent = Qt.binding(function() { return panel.popupParent })
        }
    }

    Row {
        objectName: "panelKeys"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * panel.s
        spacing: 4 * panel.s
        FactoryButton {
            objectName: "prePostButton"
            visible: panel.sendData !== null && panel.sendData.hasPrePost
            width: 46 * panel.s
            height: 30 * panel.s
            scaleFactor: panel.s
            style: "LATCHING_PRE_POST"
            fontSize: 12 * panel.f
            on: panel.sendData ? panel.sendData.prePost : false
            text: on ? qsTr("Pre") : qsTr("Post")
            enabled: panel.havePermission
            onClicked: if (panel.sendData) panel.sendData.setPrePost(!on)
        }
        FactoryButton {
            objectName: "sendOnButton"
            width: 46 * panel.s
            height: 30 * panel.s
            scaleFactor: panel.s
            style: "LATCHING_GREY_GREEN"
            fontSize: 12 * panel.f
            on: panel.sendData ? panel.sendData.sendOn : false
            text: on ? qsTr("On") : qsTr("Off")
            enabled: panel.havePermission
            onClicked: if (panel.sendData) panel.sendData.setSendOn(!on)
        }
    }
}
