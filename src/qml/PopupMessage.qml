import QtQuick 2.15

// A message box over its parent: a title, a text, up to two keys and an
// optional close key. While blocking it swallows every touch around it.
Rectangle {
    id: popup
    property bool blocking: true
    property var messageFunction: null
    property var positiveCallback: null
    property var negativeCallback: null
    property string icon: ""
    property alias title: titleText.text
    property alias positiveText: positiveKey.text
    property alias negativeText: negativeKey.text
    property bool showCloseButton: false
    readonly property string message: messageFunction ? messageFunction() : ""

    anchors.fill: parent
    z: 1000
    visible: false
    color: blocking ? "#aa191919" : "transparent"

    function showMessage(title, messageFunction, icon, blocking, positiveCallback, negativeCallback,
                         positiveText, negativeText, showCloseButton) {
        popup.title = title
        popup.messageFunction = messageFunction
        popup.icon = icon
        popup.blocking = blocking
        popup.positiveCallback = positiveCallback
        popup.negativeCallback = negativeCallback
        popup.positiveText = positiveText
        popup.negativeText = negativeText
        popup.showCloseButton = showCloseButton
        popup.visible = true
    }

    function hideMessage() {
        popup.visible = false
    }

    MouseArea {
        anchors.fill: parent
        enabled: popup.blocking
    }

    Rectangle {
        id: box
        objectName: "popupMessageBox"
        anchors.centerIn: parent
        width: Math.max(360, messageText.implicitWidth + 40)
        height: 190
        radius: 6
        color: "#1d1d1d"
        border.color: popup.icon === "WARNING" ? "#f7ad34" : "#5a5a5a"
        border.width: 2

        Text {
            id: titleText
            objectName: "popupMessageTitle"
            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: 18; bold: true }
        }
        Text {
            id: messageText
            objectName: "popupMessageText"
            anchors.centerIn: parent
            text: popup.message
            color: "white"
            font { family: "Arial"; pixelSize: 14 }
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter }
            spacing: 20
            PopupMessageKey {
                id: positiveKey
                objectName: "popupPositiveKey"
                onActivated: { popup.hideMessage(); if (popup.positiveCallback) popup.positiveCallback() }
            }
            PopupMessageKey {
                id: negativeKey
                objectName: "popupNegativeKey"
                onActivated: { popup.hideMessage(); if (popup.negativeCallback) popup.negativeCallback() }
            }
        }
        PopupMessageKey {
            objectName: "popupCloseKey"
            anchors { top: parent.top; right: parent.right; margins: 6 }
            width: 30
            text: popup.showCloseButton ? "X" : ""
            onActivated: popup.hideMessage()
        }
    }
}
