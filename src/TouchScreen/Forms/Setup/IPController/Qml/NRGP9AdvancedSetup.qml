import QtQuick 2.15

// The GPIO unit: eight strips, always expanded, each with its GPI above its
// GPO.
Item {
    id: picture
    readonly property real s: _screenScalingFactor
    readonly property real labelWidth: 40 * s

    IPCtlrControlText { x: 4 * picture.s; y: 36 * picture.s; anchors.horizontalCenter: undefined; text: qsTr("In"); color: "#d0d0d0"; style: Text.Normal }
    IPCtlrControlText { x: 4 * picture.s; y: 96 * picture.s; anchors.horizontalCenter: undefined; text: qsTr("Out"); color: "#d0d0d0"; style: Text.Normal }
    Repeater {
        model: _parent.channelStrips
        IPCtlrAdvancedStrip {
            stripIndex: index
            backend: modelData
            x: picture.labelWidth + index * width
            expanded: true
            expandedFactor: 1.4
            collapsedHeight: picture.height
            fullHeight: picture.height
            upperSwitch: index
            lowerSwitch: index + 8
        }
    }
}
