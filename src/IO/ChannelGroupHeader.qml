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

    // The title keeps to the part of the header in view while the matrix is
    // zoomed and scrolled: its shift from the centre, kept 4 pixels inside.
    readonly property real titleShift: {
        if (typeof zoomArea === "undefined" || !zoomArea || !parent)
            return 0
        var zoom = zoomArea.zoom > 0 ? zoomArea.zoom : 1
        var view = typeof rowHeaderClip !== "undefined" && rowHeaderClip ? rowHeaderClip.height : zoomArea.height
        var start = -(zoomArea.offset.y + zoomArea.origin.y * (1 - zoom)) / zoom - parent.y
        var end = start + view / zoom
        var shift = (Math.min(end - header.height, 0) + Math.max(start, 0)) / 2
        var limit = Math.max(0, (header.height - titleLabel.width) / 2 - 4 * scaling)
        return Math.max(-limit, Math.min(limit, shift))
    }
    Text {
        id: titleLabel
        objectName: "titleText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.titleShift
        rotation: -90
        text: header.titleText
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.8 * header.cellSize
        color: "#d7d7d7"
    }
}
