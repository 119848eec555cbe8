import QtQuick 2.12

// The empty crosspoints behind the patch cells.
Image {
    property real cellSize: 50
    anchors.fill: parent
    source: "qrc:/IOScreen/IO/EmptyCell.svg"
    sourceSize: Qt.size(cellSize, cellSize)
    fillMode: Image.Tile
    horizontalAlignment: Image.AlignLeft
    verticalAlignment: Image.AlignTop
}
