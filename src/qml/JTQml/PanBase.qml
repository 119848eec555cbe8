import QtQuick 2.15
import UISettingsSingleton 1.0

// A pan control: the eyebrow turns from -pi/6 to pi/6 as the driver's
// `value` goes from 0 to 1; with mouse control a sideways drag turns it
// one degree per pixel. A connectable control asks for the external
// control when clicked.
Item {
    id: root
    property QtObject driver: null
    property real scaleFactor: 1.0
    property real currentValue: driver ? driver.value : 0.5
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool displayAsConnected: !UISettings.enableDisplayAsConnected ? false
                                      : (enableMouseControl ? area.pressed
                                         : (tftConnectable ? (driver !== null && driver.displayAsConnected === true) : false))
    property alias panBaseImage: base
    property bool havePermission: true
    property Item popupParent: null
    // The kind of mix the pan sends to: "MTX" for a matrix, "AUX" for an
    // aux, empty for any other; its rim takes that mix's colour.
    property string mixKind: ""
    readonly property real panAngle: Math.PI / 3
    readonly property real eyebrowWidth: 8 * scaleFactor
    readonly property real textMargin: 10 * scaleFactor
    readonly property real borderWidth: 3 * scaleFactor
    readonly property real glowRadius: 20 * scaleFactor
    readonly property real minAngle: -panAngle / 2
    readonly property real angle: minAngle + Math.max(0, Math.min(1, currentValue)) * panAngle

    width: 50 * scaleFactor
    height: 30 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected === true && driver.requestToggleExternalControl)
            driver.requestToggleExternalControl()
    }

    Image {
        id: glowImage
        objectName: "panGlow"
        x: -root.glowRadius
        y: -root.glowRadius
        width: root.width + 2 * root.glowRadius
        height: root.height + 2 * root.glowRadius
        visible: root.displayAsConnected
        sourceSize { width: width; height: height }
        source: root.tftConnectable || root.enableMouseControl ? "image://graphicsfactory/GLOW_EFFECT_PAN" : ""
    }

    Image {
        id: base
        anchors.fill: parent
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/" + (root.displayAsConnected ? "PAN_ACTIVE" : "PAN_INACTIVE")
                + (root.mixKind !== "" ? "_" + root.mixKind : "")
    }

    // The eyebrow: a short bar on the arc, turned about the bottom centre.
    Item {
        id: eyebrow
        objectName: "panEyebrow"
        x: root.width / 2
        y: root.height
        rotation: root.angle * 180 / Math.PI
        Rectangle {
            x: -width / 2
            y: -(Math.min(root.width / 2, root.height) - root.borderWidth)
            width: root.eyebrowWidth * 2
            height: root.eyebrowWidth
            radius: height / 2
            color: "#28aae1"
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: root.enableMouseControl
        property real startX: 0
        property real startAngle: 0
        onClicked: {
            if (root.tftConnectable && root.driver && root.driver.requestToggleExternalControl)
                root.driver.requestToggleExternalControl()
        }
        onPressed: {
            startX = mouse.x
            startAngle = root.angle
        }
        onPositionChanged: {
            if (!root.enableMouseControl || !pressed || !root.driver)
                return
            var dx = mouse.x - startX
            if (Math.abs(dx) <= 1)
                return
            var newAngle = Math.max(root.minAngle, Math.min(-root.minAngle, startAngle + dx * Math.PI / 180))
            root.driver.SetValue((newAngle - root.minAngle) / root.panAngle)
        }
    }

    PermissionBlocker {
        visible: !root.havePermission
        popupParent: root.popupParent
    }
}
