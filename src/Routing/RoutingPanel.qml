// One destination of the input view: where the shown input or FX return
// sends to, laid out across. The name (not for the main) and short name,
// the pan (blocked while the entry follows the main's pan), the level, the
// small 5.1 or LCR+ controls of a surround main, and the pre/post and on
// keys, which need the channel routing permission.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import JTDrivers 1.0

Item {
    id: panel
    objectName: "routingPanel"

    property QtObject sendData: null
    // Where permission messages and the surround popups go: the view's root.
    property Item popupParent: null
    property QtObject helpLinkedParent: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property bool permission: _parent ? _parent.haveChannelAssignmentsPermission : false
    readonly property bool tftConnectable: _parent ? _parent.tftConnectable : false
    readonly property bool surround: sendData ? sendData.is5P1 : false
    readonly property bool lcrPlus: sendData ? sendData.isLCRPlus : false
    readonly property bool isMain: sendData ? sendData.isMain : false
    readonly property bool sendOn: sendData ? sendData.sendOn : false
    readonly property bool pre: sendData ? sendData.prePost : false
    // Whether the entry follows the main's pan (then its pan cannot be
    // moved here); asked again whenever the follow-pan settings change.
    property bool panBlocked: false

    function updatePanBlocked() {
        panBlocked = !!(_parent && sendData && _parent.isFollowMainPanOn(sendData))
    }

    width: 230 * s
    height: 100 * s

    onSendDataChanged: updatePanBlocked()
    Component.onCompleted: updatePanBlocked()
    onPanBlockedChanged: {
        if (panBlocked && _parent && panLoader.item && panLoader.item.displayAsConnected)
            _parent.disconnectExternalController()
    }
    Connections {
        target: _parent
        ignoreUnknownSignals: true
        function onFollowPanSettingsUpdated() { panel.updatePanBlocked() }
    }

    Rectangle {
        objectName: "routingPanelBackground"
        anchors.fill: parent
        anchors.margins: 2 * panel.s
        radius: 3 * panel.s
        color: "#262626"
        border.width: Math.max(1, panel.s)
        border.color: panel.sendData ? panel.sendData.colour : "#464646"
    }

    Text {
        id: nameText
        objectName: "routingPanelName"
        visible: !panel.isMain
        x: 8 * panel.s
        y: 6 * panel.s
        width: 100 * panel.s
        elide: Text.ElideRight
        text: panel.sendData ? panel.sendData.name : ""
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 14 * panel.f) }
    }
    Text {
        objectName: "routingPanelShortName"
        x: 8 * panel.s
        y: panel.isMain ? 2 * panel.s : nameText.y + nameText.height + 2 * panel.s
        width: 100 * panel.s
        elide: Text.ElideRight
        text: panel.sendData ? panel.sendData.shortName.replace(/\n/g, " ") : ""
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * panel.f) }
    }

    // The pan, with a cover over it while the entry follows the main's pan.
    Loader {
        id: panLoader
        objectName: "routingPanelPanLoader"
        active: panel.sendData !== null && panel.sendData.hasPan && !panel.lcrPlus
        x: 8 * panel.s
        y: 58 * panel.s
        sourceComponent: PanBase {
            objectName: "routingPanelPan"
            scaleFactor: panel.s
            mixKind: panel.sendData ? (panel.sendData.isMatrix ? "MTX" : (panel.sendData.isAux ? "AUX" : "")) : ""
            driver: panel.sendData ? panel.sendData.panBackend : null
            tftConnectable: panel.tftConnectable && !panel.panBlocked
            enableMouseControl: !panel.tftConnectable && !panel.panBlocked
            popupParent: panel.popupParent
        }
    }
    Rectangle {
        objectName: "panCover"
        visible: panLoader.active && panel.panBlocked
        x: panLoader.x - 2 * panel.s
        y: panLoader.y - 2 * panel.s
        width: 54 * panel.s
        height: 34 * panel.s
        radius: 3 * panel.s
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea {
            anchors.fill: parent
            onPressed: if (_parent) _parent.showPanChangeNotAllowedNotification()
        }
    }

    LabelledRotary {
        objectName: "routingPanelLevel"
        visible: panel.sendData !== null && panel.sendData.hasLevel && !panel.surround && !panel.lcrPlus
        x: 112 * panel.s
        y: 8 * panel.s
        rotaryWidth: 50 * panel.s
        rotaryHeight: 50 * panel.s
        rotaryScaleFactor: panel.s
        textLabelWidth: 60 * panel.s
        popupParent: panel.popupParent
        rotaryAlias.driver: panel.sendData ? panel.sendData.sendLevelBackend : null
        rotaryAlias.tftConnectable: panel.tftConnectable && visible
        rotaryAlias.enableMouseControl: !panel.tftConnectable
        textLabelAlias.objectName: "routingPanelLevelText"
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

    Loader {
        objectName: "routingPanelSurroundLoader"
        active: panel.surround
        x: 8 * panel.s
        y: 17 * panel.s
        sourceComponent: SurroundControlsSmall {
            sendData: panel.sendData
            targetIsMain: true
            popupParent: panel.popupParent
            helpLinkedParent: panel.helpLinkedParent
        }
    }
    Loader {
        objectName: "routingPanelLCRPlusLoader"
        active: panel.lcrPlus
        x: 8 * panel.s
        y: 20 * panel.s
        sourceComponent: LCRPlusControlsSmall {
            sendData: panel.sendData
            targetIsMain: true
            popupParent: panel.popupParent
            helpLinkedParent: panel.helpLinkedParent
        }
    }

    FactoryButton {
        objectName: "prePostButton"
        visible: panel.sendData !== null && panel.sendData.hasPrePost
        x: panel.width - width - 8 * panel.s
        y: 16 * panel.s
        scaleFactor: panel.s
        style: "LATCHING_PRE_POST"
        text: panel.pre ? qsTr("Pre") : qsTr("Post")
        latching: false
        on: panel.pre
        enabled: panel.permission
        havePermission: panel.permission
        popupParent: panel.popupParent
        onClicked: if (panel.sendData) panel.sendData.setPrePost(!panel.pre)
    }
    FactoryButton {
        objectName: "sendOnButton"
        x: panel.width - width - 8 * panel.s
        y: 56 * panel.s
        scaleFactor: panel.s
        style: "LATCHING_GREY_GREEN"
        text: panel.sendOn ? qsTr("On") : qsTr("Off")
        latching: false
        on: panel.sendOn
        enabled: panel.permission
        havePermission: panel.permission
        popupParent: panel.popupParent
        onClicked: if (panel.sendData) panel.sendData.setSendOn(!panel.sendOn)
    }
}
