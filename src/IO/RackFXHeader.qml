import QtQuick 2.12

// The header of one FX unit: its name beside one box per output.
Rectangle {
    id: cell
    property var backend: null
    property real cellSize: _ioCellSize
    property int row: 0
    property bool output: false
    readonly property real scaling: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    readonly property int outs: backend ? backend.numberOfFXOuts : 2

    visible: backend !== null && (backend.LeftHandSide || output)
    y: row * outs * cellSize
    width: 6 * cellSize
    height: outs * cellSize
    border.color: backend ? backend.Colour : "black"
    border.width: 4 * scaling
    color: "#333333"
    radius: 6 * scaling

    MouseArea {
        objectName: "cellArea"
        anchors.fill: parent
        onClicked: {
            // An FX unit has no name and colour popup of its own; only the
            // zoom applies.
            if (typeof zoomFactor !== "undefined" && zoomFactor < 0.4) {
                var offset = (cell.parent ? cell.parent.y : 0) + cell.y
                zoomArea.zoomToAt(0.8, Qt.point(0, offset * zoomFactor))
            }
        }
    }
    Text {
        objectName: "unitName"
        x: 0
        width: 3.5 * cell.cellSize
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: cell.backend ? cell.backend.UnitName : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.55 * cell.cellSize
        color: "#d1d3d4"
    }
    Column {
        x: 3.5 * cell.cellSize
        Repeater {
            model: cell.outs
            Rectangle {
                width: 1.5 * cell.cellSize
                height: cell.cellSize
                border.color: cell.backend ? cell.backend.Colour : "black"
                border.width: 4 * cell.scaling
                color: "#333333"
                radius: 6 * cell.scaling
                Text {
                    anchors.centerIn: parent
                    text: "OP" + (index + 1)
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: 0.6 * cell.cellSize
                    color: "#d7d7d7"
                }
            }
        }
    }
}
