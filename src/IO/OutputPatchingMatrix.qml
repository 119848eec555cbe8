import QtQuick 2.12
import JTItems 1.0

// The "Outputs" tab of the I/O screen: mix outputs, input direct outputs,
// the rack FX and the PAFL outputs to output sockets.
PatchingMatrixFrame {
    id: root
    property alias patchMatrixType: outputMatrix.type
    property alias havePermission: outputMatrix.havePermission
    readonly property Item confirmPopup: root
    matrix: outputMatrix
    inputs: false
    rackTabCount: 7
    socketTabLeftMargin: 4 * root.s

    signal auto()
    signal clear()
    function zoomIn() { zoomTo(0.8) }
    function zoomMid() { zoomTo(0.5) }
    function zoomOut() { zoomTo(0.2) }
    function showConfirmationMessage(channel, socket) { showOutputConfirmationMessage(channel, socket) }

    OutputMatrix {
        id: outputMatrix
        cellSize: root.cell
        mayAssign: root.mayAssign
        dragAssignActive: root.dragAssignActive
        columnHeaderSurface: root.columnHeaderSurface
        rowHeaderSurface: root.rowHeaderSurface
        Component.onCompleted: {
            outputMatrix.updateChildren()
            if (typeof _config !== "undefined" && _config !== null) {
                _config.inputConfigurationChanged.connect(outputMatrix.inputConfigurationChanged)
                _config.mixerConfigurationChanged.connect(outputMatrix.mixerConfigurationChanged)
                _config.radioModeChanged.connect(outputMatrix.radioModeChanged)
            }
        }
    }

    Connections {
        target: typeof _config !== "undefined" ? _config : null
        ignoreUnknownSignals: true
        function onUsbOutputStateRequested() { root.socketTabs.switchToTab(11) }
    }
}
