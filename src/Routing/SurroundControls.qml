// The large 5.1 controls of one send entry, over a blocking layer whose
// touch closes them: the level, the surround mode, a pad on which a drag
// moves the position's red dot, and the divergence (L C R + only), LFE and
// non-LFE levels. Made and destroyed by its small controls
// ("SurroundControlsSmall.qml"); it tells the help context whenever it
// shows, hides or changes mode.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: popup
    objectName: "surroundPopup"

    property QtObject sendData: null
    property bool targetIsMain: false
    property QtObject helpLinkedParent: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property bool surround: sendData ? sendData.is5P1 === true : false
    readonly property QtObject xBackend: surround ? sendData.surroundPanXBackend : null
    readonly property QtObject yBackend: surround ? sendData.surroundPanYBackend : null
    readonly property QtObject modes: surround ? sendData.surroundModeListBackend : null
    readonly property int modeIndex: modes ? modes.currentIndex : -1
    readonly property real padSize: 160 * s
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

    // A labelled dial of the popup.
    // (Inline components do not see this file's ids: the popup's state
    // comes in through `host`.)
    component PopupDial: LabelledRotary {
        property Item host: null
        readonly property bool hostConnectable: host !== null && host.visible && host.tftConnectable === true
        rotaryWidth: 50 * _screenScalingFactor
        rotaryHeight: 50 * _screenScalingFactor
        rotaryScaleFactor: _screenScalingFactor
        textLabelWidth: 80 * _screenScalingFactor
        popupParent: host
        rotaryAlias.tftConnectable: hostConnectable
        rotaryAlias.enableMouseControl: !(host !== null && host.tftConnectable === true)
    }

    Rectangle {
        objectName: "surroundBlockingLayer"
        anchors.fill: parent
        color: _blockingLayerColour
        MouseArea {
            anchors.fill: parent
            onClicked: popup.visible = false
        }
    }

    Panel {
        id: frame
        objectName: "surroundPopupPanel"
        anchors.centerIn: parent
        width: 470 * popup.s
        height: 330 * popup.s
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("5.1 Surround")
        // Touches on the panel stay on it.
        blocking: true

        Column {
            x: 15 * popup.s
            y: frame.titleBandHeight + 10 * popup.s
            width: 165 * popup.s
            spacing: 6 * popup.s
            Text {
                objectName: "surroundPopupName"
                width: parent.width
                elide: Text.ElideRight
                text: popup.namedChannel ? popup.namedChannel.name : (popup.sendData ? popup.sendData.name : "")
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 14 * popup.f) }
            }
            Text {
                objectName: "surroundPopupShortName"
                width: parent.width
                elide: Text.ElideRight
                text: popup.namedChannel ? popup.namedChannel.shortName
                                         : (popup.sendData ? popup.sendData.shortName : "")
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: Math.max(1, 12 * popup.f) }
            }
            PopupDial {
                host: popup
                objectName: "surroundPopupLevel"
                rotaryAlias.driver: popup.sendData ? popup.sendData.sendLevelBackend : null
                textLabelAlias.text: qsTr("Level")
            }
            ListSelectionWidget {
                objectName: "surroundModeSelect"
                width: 160 * popup.s
                fixedWidth: true
                scaleFactor: popup.s
                driver: popup.modes
                popupParent: popup
            }
        }

        Image {
            id: pad
            objectName: "surroundPad"
            x: 195 * popup.s
            y: frame.titleBandHeight + 15 * popup.s
            width: popup.padSize
            height: popup.padSize
            sourceSize { width: width; height: height }
            source: "qrc:/qml/JTQml/images/SurroundBackgroundInverted.png"

            Rectangle {
                id: dot
                objectName: "surroundPadDot"
                readonly property real size: 14 * popup.s
                readonly property real centreX: (popup.xBackend ? popup.xBackend.value : 0.5) * pad.width
                readonly property real centreY: (popup.yBackend ? popup.yBackend.value : 0.5) * pad.height
                x: centreX - size / 2
                y: centreY - size / 2
                width: size
                height: size
                radius: size / 2
                color: "red"
                border.color: "white"
                border.width: 1
            }

            // The dot moves by the drag's distance from where it was.
            MouseArea {
                objectName: "surroundPadArea"
                anchors.fill: parent
                preventStealing: true
                property real startX: 0
                property real startY: 0
                property real pressX: 0
                property real pressY: 0
                function clamp(v) { return Math.max(0, Math.min(1, v)) }
                onPressed: {
                    startX = dot.centreX
                    startY = dot.centreY
                    pressX = mouse.x
                    pressY = mouse.y
                }
                onPositionChanged: {
                    if (!pressed)
                        return
                    var nx = clamp((startX + mouse.x - pressX) / pad.width)
                    var ny = clamp((startY + mouse.y - pressY) / pad.height)
                    if (popup.xBackend)
                        popup.xBackend.setValue(nx)
                    if (popup.yBackend)
                        popup.yBackend.setValue(ny)
                }
            }
        }

        Column {
            x: 380 * popup.s
            y: frame.titleBandHeight + 5 * popup.s
            spacing: 4 * popup.s
            PopupDial {
                host: popup
                objectName: "surroundPopupDivergence"
                visible: popup.modeIndex === 2
                rotaryAlias.driver: popup.surround ? popup.sendData.divergenceBackend : null
                rotaryAlias.drawTicks: true
                rotaryAlias.zeroTick: 0.5
                textLabelAlias.text: qsTr("Divergence")
            }
            PopupDial {
                host: popup
                objectName: "surroundPopupLFE"
                rotaryAlias.driver: popup.surround ? popup.sendData.lfeBackend : null
                textLabelAlias.text: qsTr("LFE")
            }
            PopupDial {
                host: popup
                objectName: "surroundPopupNonLFE"
                rotaryAlias.driver: popup.surround ? popup.sendData.nonLFEBackend : null
                textLabelAlias.text: qsTr("Non-LFE")
            }
        }
    }
}
