import QtQuick 2.12
import JTItems 1.0

// The "Inputs" tab of the I/O screen: input sockets to input channels
// (sources A to D) and to the external inputs of mixes.
PatchingMatrixFrame {
    id: root
    property alias patchMatrixType: inputMatrix.type
    property alias havePermission: inputMatrix.havePermission
    readonly property Item confirmPopup: root
    matrix: inputMatrix
    inputs: true
    rackTabCount: 6

    function zoomIn() { zoomTo(0.8) }
    function zoomOut() { zoomTo(0.2) }
    // The channel already has a source: the question names the channel, the
    // source it has and the socket the tap offers.
    function showConfirmationMessage(channel, socket) {
        askToReassign(function() {
            return channel.ShortName + qsTr(" is already assigned to ") + channel.AssignmentString
                    + qsTr("!\nDo you want to reassign it to ") + socket.Name + "?"
        })
    }

    InputMatrix {
        id: inputMatrix
        cellSize: root.cell
        mayAssign: root.mayAssign
        dragAssignActive: root.dragAssignActive
        columnHeaderSurface: root.columnHeaderSurface
        rowHeaderSurface: root.rowHeaderSurface
        Component.onCompleted: {
            inputMatrix.updateChildren()
            if (typeof _config !== "undefined" && _config !== null) {
                _config.inputConfigurationChanged.connect(inputMatrix.inputConfigurationChanged)
                _config.mixerConfigurationChanged.connect(inputMatrix.mixerConfigurationChanged)
                _config.radioModeChanged.connect(inputMatrix.radioModeChanged)
            }
        }
    }

    Connections {
        target: typeof _config !== "undefined" ? _config : null
        ignoreUnknownSignals: true
        function onUsbInputStateRequested() { root.socketTabs.switchToTab(10) }
    }
}
