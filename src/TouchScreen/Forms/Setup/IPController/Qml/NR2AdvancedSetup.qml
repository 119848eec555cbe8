import QtQuick 2.15

// The NR 2: one strip with the shifted rotary above the main one, and a
// label strip.
Item {
    id: picture
    property int expandedStrip: -1
    readonly property real s: _screenScalingFactor

    Repeater {
        model: _parent.channelStrips
        IPCtlrAdvancedStrip {
            stripIndex: index
            backend: modelData
            expanded: picture.expandedStrip === index
            collapsedHeight: picture.height * 0.7
            fullHeight: picture.height
            shiftCC: 1
            shiftObject: 1
            mainCC: 0
            mainObject: 0
            onHeaderPressed: picture.expandedStrip = picture.expandedStrip === stripIndex ? -1 : stripIndex
        }
    }
    Item {
        objectName: "labels"
        x: picture.width - width
        width: _channelStripWidth
        height: picture.height * 0.7
        IPCtlrControlText { y: 62 * picture.s; text: qsTr("Shift"); color: "#d0d0d0"; style: Text.Normal }
        IPCtlrControlText { y: 104 * picture.s; text: qsTr("Main"); color: "#d0d0d0"; style: Text.Normal }
    }
}
