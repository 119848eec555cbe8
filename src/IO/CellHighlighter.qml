import QtQuick 2.12

// One crosspoint of a drag: green while the drag patches, red while it
// unpatches.
Rectangle {
    property int cellSize: _ioCellSize
    property int row: 0
    property int column: 0
    property bool stereo: false
    property bool assign: true
    x: column * cellSize
    y: row * cellSize
    width: cellSize * (stereo ? 2 : 1)
    height: cellSize
    radius: 4
    color: assign ? "#6000ff00" : "#60ff0000"
}
