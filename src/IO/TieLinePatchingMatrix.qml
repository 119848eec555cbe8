import QtQuick 2.12
import JTItems 1.0

// The "Tie Lines" tab of the I/O screen: input sockets straight to output
// sockets, the rows opened by input location down the left.
PatchingMatrixFrame {
    id: root
    property alias patchMatrixType: tieLineMatrix.type
    property alias havePermission: tieLineMatrix.havePermission
    readonly property Item confirmPopup: root
    matrix: tieLineMatrix
    inputs: false
    rackTabCount: 7
    socketRows: true
    rowHeaderCells: 2
    rowHeaderBandCells: 2

    signal auto()
    signal clear()
    function zoomIn() { zoomTo(0.8) }
    function zoomMid() { zoomTo(0.5) }
    function zoomOut() { zoomTo(0.2) }
    function showConfirmationMessage(channel, socket) {
        askToReassign(function() {
            return socket.Name + qsTr(" is already assigned to ") + socket.AssignmentsDescription
                    + qsTr("!\nDo you want to reassign it to ") + channel.name + "?"
        })
    }

    TieLineMatrix {
        id: tieLineMatrix
        cellSize: root.cell
        mayAssign: root.mayAssign
        dragAssignActive: root.dragAssignActive
        columnHeaderSurface: root.columnHeaderSurface
        rowHeaderSurface: root.rowHeaderSurface
        Component.onCompleted: {
            tieLineMatrix.updateChildren()
            if (typeof _config !== "undefined" && _config !== null) {
                _config.inputConfigurationChanged.connect(tieLineMatrix.inputConfigurationChanged)
                _config.mixerConfigurationChanged.connect(tieLineMatrix.mixerConfigurationChanged)
                _config.radioModeChanged.connect(tieLineMatrix.radioModeChanged)
            }
        }
    }
}
