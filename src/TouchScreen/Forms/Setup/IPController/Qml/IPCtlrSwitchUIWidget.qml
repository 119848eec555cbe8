import QtQuick 2.15

// One key, GPI or GPO: a rounded key (round for a view key) in its
// object's colour, with the two lines of its function when expanded.
Item {
    id: key
    property QtObject colourObject: null
    property int switchIndex: -1
    property bool expanded: false
    property bool roundKey: false
    readonly property real keyWidth: (expanded ? 58 : 36) * _screenScalingFactor

    objectName: "switch" + switchIndex
    width: keyWidth
    height: roundKey ? keyWidth * 0.62 : keyWidth * 0.62

    Rectangle {
        objectName: "face"
        anchors.centerIn: parent
        width: key.roundKey ? key.height : key.width
        height: key.height
        radius: key.roundKey ? height / 2 : 5 * _screenScalingFactor
        color: key.colourObject ? key.colourObject.colour : "transparent"
        border { color: "#8c8f94"; width: Math.max(1, _screenScalingFactor) }
    }
    Column {
        anchors.centerIn: parent
        visible: key.expanded
        IPCtlrControlText { text: key.colourObject ? key.colourObject.text1 : ""; font.bold: true; points: 9 }
        IPCtlrControlText { text: key.colourObject ? key.colourObject.text2 : ""; points: 8 }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: _parent.switchWidgetPressed(key.switchIndex)
    }
}
