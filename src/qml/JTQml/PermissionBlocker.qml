import QtQuick 2.15

// Covers a control while the user may not change it: a click shows the
// permission popup under `popupParent`.
MouseArea {
    id: blocker
    property Item popupParent: null
    property var popup: null

    anchors.fill: parent
    z: 100
    preventStealing: true

    function showBlockedMessage() {
        if (!popupParent) {
            console.log("popupParent is undefined!")
            return
        }
        if (!popup) {
            var component = Qt.createComponent("qrc:/qml/PopupMessage.qml")
            if (component.status !== Component.Ready) {
                console.log(component.errorString())
                return
            }
            popup = component.createObject(popupParent, { "objectName": "permissionBlockedPopup" })
            if (!popup)
                return
        }
        popup.showMessage("User Permissions",
                          function() { return qsTr("Current user does not have permission to modify these settings") },
                          "WARNING", true, function() {}, function() {}, "OK", "", false)
    }

    function hideBlockedMessage() {
        if (popup)
            popup.hideMessage()
    }

    onClicked: showBlockedMessage()
}
