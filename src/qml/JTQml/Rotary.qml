import QtQuick 2.15
import UISettingsSingleton 1.0

// A rotary drawn by the graphics factory: the dial turns from
// `minRotation` to `maxRotation` as the driver's `value` goes from 0 to 1.
// With mouse control a drag turns it one degree per pixel (right and up
// turn it up); a connectable rotary asks for the external control when
// clicked.
Item {
    id: root
    property QtObject driver: null
    property real scaleFactor: 1.0
    property bool havePermission: true
    property Item popupParent: null
    property alias mouseAreaAlias: area
    property real currentValue: driver ? driver.value : 0
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool displayAsConnected: !UISettings.enableDisplayAsConnected ? false
                                      : (enableMouseControl ? area.pressed
                                         : (tftConnectable ? (driver !== null && driver.displayAsConnected === true) : false))
    property bool drawArc: false
    property bool drawTicks: false
    property real zeroTick: drawTicks && driver && driver.zeroValue !== undefined ? driver.zeroValue : 0
    property string style: "GREY"
    property string baseOffSource: "image://graphicsfactory/ROTARY*GLOW*" + style + "*OFF*"
    property string baseOnSource: "image://graphicsfactory/ROTARY*GLOW*" + style + "*ON*"
    property string disabledSource: "image://graphicsfactory/ROTARY*GLOW*" + style + "*DISABLED*"
    property string dialSource: "image://graphicsfactory/ROTARY_DIAL*DEFAULT"
    property real minRotation: -135
    property real maxRotation: 135
    property real glowRadius: 10 * scaleFactor
    readonly property real angle: minRotation + Math.max(0, Math.min(1, currentValue)) * (maxRotation - minRotation)

    width: 50 * scaleFactor
    height: 50 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected === true && driver.requestToggleExternalControl)
            driver.requestToggleExternalControl()
    }

    Image {
        id: base
        x: -root.glowRadius
        y: -root.glowRadius
        width: root.width + 2 * root.glowRadius
        height: root.height + 2 * root.glowRadius
        sourceSize { width: width - 2 * root.scaleFactor; height: height - 2 * root.scaleFactor }
        source: !root.enabled ? root.disabledSource : (root.displayAsConnected ? root.baseOnSource : root.baseOffSource)
    }

    Image {
        id: dial
        objectName: "rotaryDial"
        anchors.centerIn: parent
        width: base.width - 2 * root.scaleFactor - 2 * root.glowRadius
        height: base.height - 2 * root.scaleFactor - 2 * root.glowRadius
        sourceSize { width: width; height: height }
        source: root.dialSource
        rotation: root.angle
    }

    // Drawn only where asked for: ticks at the ends and at zero, and the arc.
    Loader {
        id: marks
        anchors.fill: base
        active: root.drawTicks || root.drawArc
        sourceComponent: Canvas {
            property real angle: root.angle
            property real zero: root.zeroTick
            onAngleChanged: requestPaint()
            onZeroChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var cx = width / 2
                var cy = height / 2
                var toRad = function(deg) { return (deg - 90) * Math.PI / 180 }
                if (root.drawTicks) {
                    var radius = base.width / 2 - root.glowRadius - 1
                    ctx.strokeStyle = "#303030"
                    ctx.lineWidth = 2 * root.scaleFactor
                    var zeroAngle = root.minRotation + root.zeroTick * (root.maxRotation - root.minRotation)
                    var ticks = [root.minRotation, zeroAngle, root.maxRotation]
                    for (var i = 0; i < ticks.length; ++i) {
                        var a = toRad(ticks[i])
                        ctx.beginPath()
                        ctx.moveTo(cx + Math.cos(a) * (radius + 2 * root.scaleFactor), cy + Math.sin(a) * (radius + 2 * root.scaleFactor))
                        ctx.lineTo(cx + Math.cos(a) * (radius + 8 * root.scaleFactor), cy + Math.sin(a) * (radius + 8 * root.scaleFactor))
                        ctx.stroke()
                    }
                }
                if (root.drawArc) {
                    ctx.strokeStyle = root.enabled ? "red" : "#C0C0C0"
                    ctx.lineWidth = 3 * root.scaleFactor
                    ctx.beginPath()
                    ctx.arc(cx, cy, Math.min(root.width, root.height) / 2 - 3 * root.scaleFactor,
                            toRad(root.minRotation), toRad(root.angle), false)
                    ctx.stroke()
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: root.enableMouseControl
        property real startX: 0
        property real startY: 0
        property real startAngle: 0

        onClicked: {
            if (root.tftConnectable && root.enabled && root.driver && root.driver.requestToggleExternalControl)
                root.driver.requestToggleExternalControl()
        }
        onPressed: {
            if (!root.enableMouseControl)
                return
            startX = mouse.x
            startY = mouse.y
            startAngle = root.angle
            if (root.driver && root.driver.requstDisplayAsConnectedToExternalControl)
                root.driver.requstDisplayAsConnectedToExternalControl()
        }
        onReleased: {
            if (root.enableMouseControl && root.driver && root.driver.requstDisplayAsDisconnectedFromExternalControl)
                root.driver.requstDisplayAsDisconnectedFromExternalControl()
        }
        onPositionChanged: {
            if (!root.enableMouseControl || !root.driver)
                return
            var dx = mouse.x - startX
            var dy = mouse.y - startY
            if (Math.abs(dx) <= 1 && Math.abs(dy) <= 1)
                return
            var newAngle = Math.max(root.minRotation, Math.min(root.maxRotation, startAngle + dx - dy))
            root.driver.SetValue((newAngle - root.minRotation) / (root.maxRotation - root.minRotation))
        }
    }

    PermissionBlocker {
        visible: !root.havePermission
        popupParent: root.popupParent
    }
}
