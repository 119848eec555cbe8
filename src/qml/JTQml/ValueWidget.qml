import QtQuick 2.15
import JTDrivers 1.0
import UISettingsSingleton 1.0

// A value box: the driver's `network_value` as text over the factory's
// value-box picture. A connectable box asks for the external control when
// clicked; with mouse control a drag right or up raises the value, the
// whole range over 270 pixels.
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
    property string style: ""
    property color textColour: "white"
    property real glowRadius: 10 * scaleFactor
    readonly property real pixelsPerRange: 270

    width: 80 * scaleFactor
    height: 40 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected === true && driver.requestToggleExternalControl)
            driver.requestToggleExternalControl()
    }

    JTCCFormat {
        id: format
        jtCCType: JTCCFormat.DONT_INTERPRET
        decimalPlaces: JTCCFormat.NO_DECIMAL_PLACES
    }

    // The image is asked for at the item's size less 2 s each way, and
    // placed inside that margin.
    Image {
        id: background
        objectName: "valueBackground"
        anchors.fill: parent
        anchors.margins: _screenScalingFactor
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/" + (!root.enabled ? "VALUE_DISABLED"
                : (root.displayAsConnected ? "VALUE_ACTIVE" : "VALUE_INACTIVE")) + root.style
    }

    Text {
        id: valueText
        objectName: "valueText"
        anchors.centerIn: parent
        text: root.driver ? format.interpretValue(root.driver.network_value) : ""
        color: root.textColour
        font { family: "Arial"; pixelSize: Math.max(1, 14 * _fontScalingFactor) }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: root.enableMouseControl
        property real startX: 0
        property real startY: 0
        property real startValue: 0

        onClicked: {
            if (root.tftConnectable && root.enabled && root.driver && root.driver.requestToggleExternalControl)
                root.driver.requestToggleExternalControl()
        }
        onPressed: {
            startX = mouse.x
            startY = mouse.y
            startValue = root.currentValue
        }
        onPositionChanged: {
            if (!root.enableMouseControl || !pressed || !root.driver)
                return
            var delta = ((mouse.x - startX) - (mouse.y - startY)) / root.pixelsPerRange
            root.driver.SetValue(Math.max(0, Math.min(1, startValue + delta)))
        }
    }

    PermissionBlocker {
        visible: !root.havePermission
        popupParent: root.popupParent
    }
}
