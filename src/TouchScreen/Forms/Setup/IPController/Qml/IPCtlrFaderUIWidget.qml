import QtQuick 2.15

// One fader: a groove with a thumb in its object's colour.
Item {
    id: fader
    property QtObject colourObject: null
    property int ccIndex: -1
    property bool expanded: false

    objectName: "fader" + ccIndex
    width: (expanded ? 58 : 36) * _screenScalingFactor
    height: 150 * _screenScalingFactor

    Rectangle {
        objectName: "groove"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(3, 4 * _screenScalingFactor)
        height: parent.height
        color: "#303236"
        border { color: "#8c8f94"; width: 1 }
    }
    Rectangle {
        objectName: "face"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.55
        width: parent.width * 0.8
        height: 24 * _screenScalingFactor
        radius: 3 * _screenScalingFactor
        color: fader.colourObject ? fader.colourObject.colour : "transparent"
        border { color: "#8c8f94"; width: 1 }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 * _screenScalingFactor
        visible: fader.expanded
        IPCtlrControlText { text: fader.colourObject ? fader.colourObject.text1 : ""; font.bold: true; points: 9; color: "#f0f0f0"; styleColor: "#101010" }
        IPCtlrControlText { text: fader.colourObject ? fader.colourObject.text2 : ""; points: 8; color: "#f0f0f0"; styleColor: "#101010" }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: _parent.continuousControllerWidgetPressed(fader.ccIndex, -1)
    }
}
