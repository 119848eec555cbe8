import QtQuick 2.15

// A key that reads `value` of its driver and calls `setValue(bool)`:
// momentary (true on press, false on release) or latching (the opposite
// of its value, once, on a release inside). A release-acting key only
// writes on a release inside and then releases at once.
Item {
    id: root
    property QtObject driver: defaultDriver
    property bool latching: true
    property bool nonLatchingActivateOnRelease: false
    property string buttonName: ""
    property bool on: driver ? driver.value : false
    property color buttonColor: "#0ec800"
    property alias textComponent: label
    property alias touchArea: area
    readonly property bool pressed: area.pressed && area.containsMouse
    property string fontFamily: "Arial"
    property int fontPixelSize: 12
    property Component style: defaultStyle
    property bool shrinkWhenPressed: true
    property bool pressRemembered: false

    QtObject {
        id: defaultDriver
        property bool value: false
        function setValue(v) { value = v }
    }

    Component {
        id: defaultStyle
        Rectangle {
            radius: Math.min(width, height) * 0.1
            gradient: Gradient {
                GradientStop { position: 0.0; color: root.on ? Qt.lighter(Qt.lighter(root.buttonColor)) : "lightgrey" }
                GradientStop { position: 1.0; color: root.on ? root.buttonColor : "grey" }
            }
        }
    }

    Item {
        id: face
        anchors.fill: parent
        scale: root.pressed && root.shrinkWhenPressed ? 0.95 : 1.0
        Loader {
            anchors.fill: parent
            sourceComponent: root.style
        }
        Text {
            id: label
            anchors.centerIn: parent
            scale: 1.0 / face.scale
            text: root.buttonName
            font { family: root.fontFamily; pixelSize: root.fontPixelSize }
        }
    }

    // Inside the touch area, which may reach beyond the key.
    function inside(mouse) {
        return mouse.x >= 0 && mouse.y >= 0 && mouse.x < area.width && mouse.y < area.height
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        onPressed: {
            if (!root.driver)
                return
            if (root.nonLatchingActivateOnRelease)
                root.pressRemembered = true
            else if (!root.latching)
                root.driver.setValue(true)
        }
        onReleased: {
            if (!root.driver)
                return
            var isInside = root.inside(mouse)
            if (root.pressRemembered) {
                root.pressRemembered = false
                if (isInside)
                    root.driver.setValue(true)
            }
            if (!root.latching)
                root.driver.setValue(false)
            else if (isInside)
                root.driver.setValue(!root.driver.value)
        }
        onCanceled: root.pressRemembered = false
    }
}
