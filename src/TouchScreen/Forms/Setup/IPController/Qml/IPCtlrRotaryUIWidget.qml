import QtQuick 2.15

// One rotary: a circle in its object's colour with a marker line, filled
// darker while its strip is expanded.
Item {
    id: rotary
    property QtObject colourObject: null
    property int ccIndex: -1
    property int pairedCCIndex: -1
    property bool expanded: false
    readonly property color fill: colourObject ? colourObject.colour : "transparent"

    objectName: "rotary" + ccIndex
    width: (expanded ? 58 : 36) * _screenScalingFactor
    height: width

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: width / 2
        color: rotary.expanded ? Qt.darker(rotary.fill, 1.6) : rotary.fill
        border { color: rotary.fill.a > 0 ? rotary.fill : "#8c8f94"; width: Math.max(2, 2 * _screenScalingFactor) }
        Rectangle {
            width: Math.max(2, 2 * _screenScalingFactor)
            height: parent.height / 2 - 2
            x: parent.width / 2 - width / 2
            y: 2
            color: "#e0e0e0"
        }
    }
    Column {
        anchors.centerIn: parent
        visible: rotary.expanded
        IPCtlrControlText { text: rotary.colourObject ? rotary.colourObject.text1 : ""; font.bold: true; points: 9; color: "#f0f0f0"; styleColor: "#101010" }
        IPCtlrControlText { text: rotary.colourObject ? rotary.colourObject.text2 : ""; points: 8; color: "#f0f0f0"; styleColor: "#101010" }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: _parent.continuousControllerWidgetPressed(rotary.ccIndex, rotary.pairedCCIndex)
    }
}
