import QtQuick 2.12
import "qrc:/qml"
import "qrc:/qml/JTQml"
import JTItems 1.0
import JTDrivers 1.0
import "qrc:/Gains.js" as Gains

// An input socket's information: beside the common part, the preamp's
// 48 V, gain, pad and scene-recall safe, and the AES input's rate converter.
// The host's controllers serve one socket at a time: a block links them to
// this socket while it exists and lets go when it goes.
SocketInfoPopup {
    id: inputPopup
    property var socket: null
    backend: socket

    readonly property var config: typeof _config !== "undefined" ? _config : null
    readonly property var micPreController: config ? config.micPreController : undefined
    readonly property var aesInSRCBypassController: config ? config.aesInSRCBypassController : undefined
    readonly property real fontScale: typeof _fontScalingFactor === "undefined" ? 1 : _fontScalingFactor

    // The 1-based numbers of the socket's AES pair.
    function aesPairCaption() {
        var i = socket === null ? 0 : socket.SocketIndex
        var first = i % 2 === 1 ? i : i + 1
        return qsTr("AES In %1/%2 SRC").arg(first).arg(first + 1)
    }

    // Both controllers keep the socket's scene-recall safe the same way.
    component SceneSafe: Column {
        property var controller: null
        property alias buttonName: safeButton.objectName
        visible: inputPopup.socket !== null && inputPopup.socket.HasSafe
        spacing: 12 * inputPopup.s
        Text {
            text: qsTr("Scene Recall"); color: "white"
            font { family: "Arial"; pixelSize: 14 * inputPopup.fontScale }
        }
        FactoryButton {
            id: safeButton
            scaleFactor: inputPopup.s
            style: "LATCHING_GREY_BLUE"
            text: qsTr("Safe")
            on: controller !== null && controller.safe
            popupParent: inputPopup
            havePermission: inputPopup.havePermission
            onClicked: controller.setSafe(!on)
        }
    }

    Column {
        objectName: "inputControlsColumn"
        spacing: 12 * inputPopup.s

        Loader {
            id: micPreControls
            objectName: "micPreControls"
            active: inputPopup.socket !== null && inputPopup.socket.HasPreamp && !!inputPopup.micPreController
            width: active && item ? item.implicitWidth : 0
            height: active && item ? item.implicitHeight : 0
            sourceComponent: Column {
                spacing: 12 * inputPopup.s
                readonly property var controller: inputPopup.micPreController
                Component.onCompleted: controller.link(inputPopup.backend)
                Component.onDestruction: controller.unlink()

                Text {
                    text: qsTr("48V (Hold)"); color: "white"
                    font { family: "Arial"; pixelSize: 14 * inputPopup.fontScale }
                }
                FactoryButton {
                    objectName: "phantomPowerButton"
                    scaleFactor: inputPopup.s
                    style: "LATCHING_GREY_RED_PILL"
                    text: ""
                    latching: false
                    hold: true
                    holdTimeOut: 1000
                    on: controller.phantomPower
                    popupParent: inputPopup
                    havePermission: inputPopup.havePermission
                    onClicked: controller.setPhantomPower(!on)
                }
                LabelledRotary {
                    objectName: "gainRotary"
                    rotaryWidth: 50 * inputPopup.s
                    rotaryHeight: 50 * inputPopup.s
                    rotaryScaleFactor: inputPopup.s
                    textLabelWidth: 80 * inputPopup.s
                    popupParent: inputPopup
                    havePermission: inputPopup.havePermission
                    rotaryAlias.driver: controller.gainBackend
                    rotaryAlias.style: "RED"
                    rotaryAlias.drawTicks: true
                    rotaryAlias.tftConnectable: inputPopup.visible && inputPopup.config !== null
                                                && inputPopup.config.tftConnectable === true
                    rotaryAlias.enableMouseControl: !rotaryAlias.tftConnectable
                    textLabelAlias.objectName: "gainText"
                    textLabelAlias.color: "#d1d3d4"
                    textLabelAlias.font.pixelSize: 14 * inputPopup.fontScale
                    // The pad takes 20 dB off what the preamp gives.
                    textLabelAlias.text: {
                        var backend = controller.gainBackend
                        if (!backend)
                            return ""
                        var exponent = controller.pad ? Gains.MINUS_20_DB : Gains.ZERO_DB
                        return gainFormat.interpretValue(backend.network_value, exponent)
                                + gainFormat.interpretUnits(backend.network_value, exponent)
                    }
                    JTCCFormat {
                        id: gainFormat
                        jtCCType: JTCCFormat.PADDED_GAIN_OFFSET_DB
                        decimalPlaces: JTCCFormat.NO_DECIMAL_PLACES
                        compressUnits: false
                    }
                }
                Text {
                    text: qsTr("Pad"); color: "white"
                    font { family: "Arial"; pixelSize: 14 * inputPopup.fontScale }
                }
                FactoryButton {
                    objectName: "padButton"
                    scaleFactor: inputPopup.s
                    style: "LATCHING_GREY_GREEN_PILL"
                    text: ""
                    on: controller.pad
                    popupParent: inputPopup
                    havePermission: inputPopup.havePermission
                    onClicked: controller.setPad(!on)
                }
                SceneSafe { buttonName: "micPreSafeButton"; controller: parent.controller }
            }
        }

        Loader {
            id: aesInControls
            objectName: "aesInControls"
            active: inputPopup.socket !== null && inputPopup.socket.HasSRCBypass && !!inputPopup.aesInSRCBypassController
            width: active && item ? item.implicitWidth : 0
            height: active && item ? item.implicitHeight : 0
            sourceComponent: Column {
                spacing: 12 * inputPopup.s
                readonly property var controller: inputPopup.aesInSRCBypassController
                Component.onCompleted: controller.link(inputPopup.backend)
                Component.onDestruction: controller.unlink()

                Text {
                    objectName: "aesCaption"
                    text: inputPopup.aesPairCaption(); color: "white"
                    font { family: "Arial"; pixelSize: 14 * inputPopup.fontScale }
                }
                FactoryButton {
                    objectName: "srcBypassButton"
                    scaleFactor: inputPopup.s
                    style: "LATCHING_GREY_GREEN_PILL"
                    on: !controller.srcBypass
                    text: on ? qsTr("In") : qsTr("Out")
                    popupParent: inputPopup
                    havePermission: inputPopup.havePermission
                    // "In" bypasses the converter, "Out" brings it back.
                    onClicked: controller.setSrcBypass(on)
                }
                Text {
                    objectName: "srcBypassedText"
                    visible: controller.srcBypass
                    width: 120 * inputPopup.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("SRC Bypassed"); color: "red"
                    font { family: "Arial"; pixelSize: 12 * inputPopup.fontScale }
                }
                SceneSafe { buttonName: "aesSafeButton"; controller: parent.controller }
            }
        }
    }
}
