import QtQuick 2.12

// The title beside a channel group's row headers, turned on its side.
Rectangle {
    id: header
    property string titleText: ""
    property real cellSize: _ioCellSize
    property int heightInCells: 0
    readonly property real scaling: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    width: cellSize
    height: heightInCells * cellSize
    color: parent && parent.alternateColour ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * scaling
    Text {
        objectName: "titleText"
        anchors.centerIn: parent
        rotation: -90
        text: header.titleText
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.8 * header.cellSize
        color: "#d7d7d7"
    }
}
