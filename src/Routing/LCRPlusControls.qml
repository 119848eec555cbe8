// The large LCR+ controls of one send entry, over a blocking layer whose
// touch closes them: the name, the LCR mode, the pan, the level and the
// divergence (L C R + only). Made and destroyed by its small controls
// ("LCRPlusControlsSmall.qml"); it tells the help context whenever it
// shows, hides or changes mode.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: popup
    objectName: "lcrPlusPopup"

    property QtObject sendData: null
    property bool targetIsMain: false
    property QtObject helpLinkedParent: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property bool lcrPlus: sendData ? sendData.isLCRPlus === true : false
    readonly property QtObject modes: lcrPlus ? sendData.surroundModeListBackend : null
    readonly property int modeIndex: modes ? modes.currentIndex : -1
    readonly property bool tftConnectable: typeof _parent !== "undefined" && _parent ? _parent.tftConnectable : false
    // A main's entry is named after the channel that sends to it.
    readonly property QtObject namedChannel: targetIsMain && sendData && sendData.isMain && typeof _parent !== "undefined"
                                             && _parent ? _parent.currentChannel : null
    readonly property QtObject helpTarget: helpLinkedParent ? helpLinkedParent
                                                            : (typeof _parent !== "undefined" ? _parent : null)

    function tellHelp() {
        if (helpTarget && sendData && typeof helpTarget.surroundPopupShowing === "function")
            helpTarget.surroundPopupShowing(visible, sendData)
    }

    anchors.fill: parent
    z: 100
    onVisibleChanged: tellHelp()
    onModeIndexChanged: if (visible) tellHelp()

    Rectangle {
        objectName: "lcrPlusBlockingLayer"
        anchors.fill: parent
        color: _blockingLayerColour
        MouseArea {
            anchors.fill: parent
            onClicked: popup.visible = false
        }
    }

    Panel {
        id: frame
        objectName: "lcrPlusPopupPanel"
        anchors.centerIn: parent
        width: 400 * popup.s
        height: 230 * popup.s
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("L C R +")
        // Touches on the panel stay on it.
        blocking: true

        Column {
            x: 15 * popup.s
            y: frame.titleBandHeight + 10 * popup.s
            width: 170 * popup.s
            spacing: 6 * popup.s
            Text {
                objectName: "lcrPlusPopupName"
                width: parent.width
                elide: Text.ElideRight
                text: popup.namedChannel ? popup.namedChannel.name : (popup.sendData ? popup.sendData.name : "")
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 14 * popup.f) }
            }
            Text {
                objectName: "lcrPlusPopupShortName"
                width: parent.width
                elide: Text.ElideRight
                text: popup.namedChannel ? popup.namedChannel.shortName
                                         : (popup.sendData ? popup.sendData.shortName : "")
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: Math.max(1, 12 * popup.f) }
            }
            ListSelectionWidget {
                objectName: "lcrPlusModeSelect"
                width: 160 * popup.s
                fixedWidth: true
                scaleFactor: popup.s
                driver: popup.modes
                popupParent: popup
            }
            PanBase {
                objectName: "lcrPlusPopupPan"
                scaleFactor: popup.s
                driver: popup.sendData ? popup.sendData.panBackend : null
                tftConnectable: popup.visible && popup.tftConnectable
                enableMouseControl: !popup.tftConnectable
            }
        }

        Row {
            x: 200 * popup.s
            y: frame.titleBandHeight + 20 * popup.s
            spacing: 10 * popup.s
            LabelledRotary {
                objectName: "lcrPlusPopupLevel"
                rotaryWidth: 50 * popup.s
                rotaryHeight: 50 * popup.s
                rotaryScaleFactor: popup.s
                textLabelWidth: 80 * popup.s
                popupParent: popup
                rotaryAlias.driver: popup.sendData ? popup.sendData.sendLevelBackend : null
                rotaryAlias.tftConnectable: popup.visible && popup.tftConnectable
                rotaryAlias.enableMouseControl: !popup.tftConnectable
                textLabelAlias.text: qsTr("Level")
            }
            LabelledRotary {
                objectName: "lcrPlusPopupDivergence"
                visible: popup.modeIndex === 2
                rotaryWidth: 50 * popup.s
                rotaryHeight: 50 * popup.s
                rotaryScaleFactor: popup.s
                textLabelWidth: 80 * popup.s
                popupParent: popup
                rotaryAlias.driver: popup.lcrPlus ? popup.sendData.divergenceBackend : null
                rotaryAlias.tftConnectable: popup.visible && popup.tftConnectable
                rotaryAlias.enableMouseControl: !popup.tftConnectable
                rotaryAlias.drawTicks: true
                rotaryAlias.zeroTick: 0.5
                textLabelAlias.text: qsTr("Divergence")
            }
        }
    }
}
