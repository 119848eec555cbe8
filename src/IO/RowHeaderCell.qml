import QtQuick 2.12
import "HeaderCellView.js" as HeaderCellView

// The header of one row: its name in a box of the row's colour. A click
// opens the channel's name and colour; the tick tells what feeds the row.
Rectangle {
    id: cell
    property var backend: null
    property real cellSize: _ioCellSize
    property int row: 0
    property bool output: false
    readonly property real scaling: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    readonly property bool zoomedOut: typeof zoomFactor !== "undefined" && zoomFactor < 0.4
    // Out of the region's view the cell keeps only its own box in the scene.
    readonly property bool inView: HeaderCellView.inView(cell, parent ? parent.viewRect : undefined)
    readonly property bool soundCheckShown: backend !== null && backend.virtualInputActive &&
                                            typeof _config !== "undefined" && _config.soundCheckBackend &&
                                            _config.soundCheckBackend.modeDriver &&
                                            _config.soundCheckBackend.modeDriver.integerValue === 2

    // Zooms in on the cell instead of acting on it; true when it did.
    function zoomInstead() {
        if (!zoomedOut)
            return false
        var offset = (cell.parent ? cell.parent.y : 0) + cell.y
        zoomArea.zoomToAt(0.8, Qt.point(0, offset * zoomFactor))
        return true
    }

    visible: backend !== null && (backend.LeftHandSide || output)
    y: row * cellSize
    width: 5 * cellSize
    height: cellSize
    border.color: backend ? backend.Colour : "black"
    border.width: 4 * scaling
    color: "#333333"
    radius: 6 * scaling

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4 * cell.scaling
        visible: cell.inView && cell.soundCheckShown
        opacity: 0.3
        color: typeof _virtualSoundCheckColour === "undefined" ? "orange" : _virtualSoundCheckColour
    }
    MouseArea {
        objectName: "cellArea"
        visible: cell.inView
        anchors.fill: parent
        onClicked: {
            if (cell.zoomInstead())
                return
            // Only channels have a name and colour to edit here.
            if (cell.backend && cell.backend.channel)
                _config.showNameAndColourPopup(cell.backend.channel)
        }
    }
    Text {
        id: stereoText
        objectName: "stereoText"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 5 * cell.scaling
        anchors.topMargin: 2 * cell.scaling
        visible: cell.inView && cell.backend !== null && cell.backend.Stereo
        text: qsTr("St", "Abbreviation of Stereo")
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.5 * cell.cellSize
        color: "#d7d7d7"
    }
    Text {
        objectName: "nameText"
        visible: cell.inView
        anchors.verticalCenter: parent.verticalCenter
        x: stereoText.width + 8
        width: (cell.output ? partText.x : cell.width - cell.cellSize) - x
        elide: Text.ElideRight
        text: cell.backend ? cell.backend.name : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.6 * cell.cellSize
        color: cell.soundCheckShown ? _virtualSoundCheckColour : "#d7d7d7"
    }
    Text {
        id: partText
        objectName: "partText"
        visible: cell.inView && cell.output
        anchors.right: parent.right
        anchors.rightMargin: 8 * cell.scaling
        anchors.verticalCenter: parent.verticalCenter
        width: 25 * cell.scaling
        horizontalAlignment: Text.AlignRight
        text: cell.backend ? cell.backend.part : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.7 * cell.cellSize
        color: "#d7d7d7"
    }
    Image {
        objectName: "tick"
        visible: cell.inView && !cell.output && cell.backend !== null && cell.backend.Assigned
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 4 * cell.scaling
        height: parent.height - 8 * cell.scaling
        width: height
        sourceSize: Qt.size(width, height)
        source: "image://graphicsfactory/ICON_TICK"
        MouseArea {
            objectName: "tickArea"
            anchors.fill: parent
            onClicked: {
                if (cell.zoomInstead())
                    return
                var text = qsTr("Channel") + " \"" + cell.backend.name + "\" (" + cell.backend.ShortName +
                        qsTr(") is assigned to:") + "\n" + matrix.lookupAssignmentString(cell.backend)
                confirmPopup.showMessage(cell.backend.ShortName + qsTr(" Information"), text, "INFORMATION",
                                         false, null, null, "", "", true)
            }
        }
    }
}
