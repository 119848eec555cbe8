import QtQuick 2.12
import "qrc:/qml/JTQml"

// What a socket's information popup shows whichever way the socket faces:
// its title and assignments, why the socket is not there when it is not,
// and the warning while virtual sound check records through it. The input
// and output popups add their controls below as the popup's content.
Rectangle {
    id: popup
    objectName: "socketInfoPopup"
    property var backend: null
    property bool havePermission: typeof _config !== "undefined" && _config !== null
                                  && _config.haveInputPreAmpPermission === true
    property alias title: titleText.text
    property string message: ""
    default property alias content: controls.data
    readonly property real s: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    readonly property bool exists: backend !== null && backend.Exists

    anchors.fill: parent
    z: 1000
    visible: false
    color: "#aa191919"

    // The loader's call, as a message popup takes it.
    function showMessage(title, text, icon, blocking, positiveCallback, negativeCallback, positiveText,
                         negativeText, showCloseButton) {
        popup.title = title
        popup.message = text
        popup.visible = true
    }
    function hideMessage() { popup.visible = false }

    function unavailableReason() {
        var b = popup.backend
        if (b === null)
            return ""
        if (b.OtherTypeFitted) {
            switch (b.SlotType) {
            case 0: return qsTr("an input card is fitted instead.")
            case 1: return qsTr("an output card is fitted instead.")
            case 2: return qsTr("the device only has eight outputs.")
            case 3: return qsTr("the device only has four outputs.")
            case 6: return qsTr("there is no card fitted.")
            default: return qsTr("of an unknown error.")
            }
        }
        if (b.IsIOPortSocket && !b.IsStrondSocket)
            return b.SocketOutOfRange ? qsTr("the card fitted in the I/O Port does not support this many channels.")
                                      : qsTr("there is no card fitted in the I/O Port.")
        if (b.IsVirtualSoundCheckSocket) {
            var soundCheck = typeof _config !== "undefined" && _config !== null ? _config.soundCheckBackend : null
            return soundCheck ? soundCheck.socketUnavailableReason(b.SocketIndex) : qsTr("the device is not connected.")
        }
        if (b.IsVodAzuvLocalSocket)
            return qsTr("the VodAzuv does not support this many channels.")
        if (b.IsSurfaceLocalAnalogueSocket)
            return qsTr("the Surface does not support this many analogue channels.")
        if (b.IsSurfaceLocalDigitalSocket)
            return qsTr("the Surface does not support this many digital channels.")
        return qsTr("the device is not connected.")
    }
    // The other socket of a pair, counted from 1.
    function partner() {
        return backend === null ? 0 : (backend.SocketIndex % 2 === 1 ? backend.SocketIndex : backend.SocketIndex + 2)
    }

    MouseArea { anchors.fill: parent; onClicked: popup.hideMessage() }

    Rectangle {
        id: box
        objectName: "socketInfoBox"
        anchors.centerIn: parent
        width: Math.max(420 * popup.s, column.implicitWidth + 40 * popup.s)
        height: column.implicitHeight + 40 * popup.s
        radius: 6
        color: "#1d1d1d"
        border.color: "#5a5a5a"
        border.width: 2
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 10 * popup.s
            Text {
                id: titleText
                objectName: "socketInfoTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: 18 * popup.s; bold: true }
            }
            Text {
                objectName: "socketInfoText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: popup.message
                color: "white"
                font { family: "Arial"; pixelSize: 14 * popup.s }
            }
            Text {
                objectName: "notAvailableText"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: popup.backend !== null && !popup.exists
                text: popup.backend === null ? "" : qsTr("This ") + (popup.backend.IsInput ? qsTr("input") : qsTr("output"))
                      + qsTr(" socket is not available because ") + popup.unavailableReason()
                color: "yellow"
                font { family: "Arial"; pixelSize: 14 }
            }
            Text {
                objectName: "recordSendText"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: popup.backend !== null && popup.backend.virtualRecordSendActive
                text: qsTr("This socket is currently in use for Virtual SoundCheck record sends.")
                color: "yellow"
                font { family: "Arial"; pixelSize: 14 }
            }
            Item {
                id: controls
                anchors.horizontalCenter: parent.horizontalCenter
                width: childrenRect.width
                height: childrenRect.height
            }
        }
    }
}
