import QtQuick 2.15

// A box showing the driver's current description; a click opens its
// popup list, made once under `popupParent`.
Image {
    id: root
    property QtObject driver: null
    property Item popupParent: null
    property var popup: null
    property bool mouseEnabled: true
    property bool havePermission: true
    property real scaleFactor: 1.0
    property bool fixedWidth: false
    property color textColour: "#d1d3d4"
    property bool incubating: false

    height: 30 * scaleFactor
    sourceSize { width: width; height: height }

    function close() {
        if (popup)
            popup.visible = false
    }

    function makePopup() {
        var component = Qt.createComponent("ListSelectionPopup.qml")
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            return
        }
        incubating = true
        var incubator = component.incubateObject(popupParent, { "driver": root.driver, "scaleFactor": root.scaleFactor })
        var ready = function(object) {
            incubating = false
            popup = object
            popup.parent = root.popupParent
            popup.anchors.fill = root.popupParent
            if (!root.fixedWidth)
                root.width = Qt.binding(function() { return root.popup ? root.popup.boxWidth : root.width })
            root.source = Qt.binding(function() {
                return "image://graphicsfactory/LIST_SELECTION" + (root.enabled ? "" : "*DISABLED")
            })
        }
        if (incubator.status === Component.Ready)
            ready(incubator.object)
        else
            incubator.onStatusChanged = function(status) {
                if (status === Component.Ready)
                    ready(incubator.object)
            }
    }

    onPopupParentChanged: {
        if (!popupParent)
            return
        if (popup || incubating) {
            console.log("popup already created")
            if (popup) {
                popup.parent = popupParent
                popup.anchors.fill = popupParent
            }
            return
        }
        makePopup()
    }
    Component.onCompleted: if (popupParent && !popup) makePopup()
    onMouseEnabledChanged: if (!mouseEnabled) close()
    onVisibleChanged: if (!visible) close()

    Text {
        objectName: "listSelectionText"
        anchors { left: parent.left; leftMargin: root.height / 4; right: handle.left; verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: root.driver ? root.driver.currentDescription : ""
        color: root.textColour
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }
    Image {
        id: handle
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: height
        visible: root.popup !== null
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/LIST_SELECTION_HANDLE" + (root.enabled ? "" : "*DISABLED")
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.mouseEnabled
        onClicked: if (root.popup) root.popup.visible = true
    }
    PermissionBlocker {
        visible: !root.havePermission
        popupParent: root.popupParent
    }
}
