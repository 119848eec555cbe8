import QtQuick 2.12
import JTItems 1.0

// The I/O screen: one loader per patching matrix, the current tab's shown.
// Holding Shift in the editor stands in for holding a patch button.
Item {
    id: ioRoot
    objectName: "ioRoot"
    focus: true
    readonly property int cellSize: _ioCellSize
    property bool shiftPressed: false
    readonly property bool assignMode: typeof _editor !== "undefined" && _editor === true && shiftPressed
    readonly property bool assignModeOn: _config !== null && _config.AssignMode
    readonly property int currentTab: _config !== null ? _config.TabIndex : 0

    Keys.onPressed: if (event.modifiers & Qt.ShiftModifier) { shiftPressed = true; event.accepted = true }
    Keys.onReleased: if (!(event.modifiers & Qt.ShiftModifier)) { shiftPressed = false; event.accepted = true }

    Loader {
        id: outputsLoader
        objectName: "outputsLoader"
        anchors.fill: parent
        active: _config !== null
        visible: ioRoot.currentTab === 0
        source: "qrc:/IO/OutputPatchingMatrix.qml"
        onLoaded: item.popupParent = ioRoot
    }
    Loader {
        id: inputsLoader
        objectName: "inputsLoader"
        anchors.fill: parent
        active: _config !== null
        visible: ioRoot.currentTab === 1
        source: "qrc:/IO/InputPatchingMatrix.qml"
        onLoaded: item.popupParent = ioRoot
    }

    Connections {
        target: _config
        ignoreUnknownSignals: true
        function onUsbOutputStateRequested() { _config.TabIndex = 0 }
        function onUsbInputStateRequested() { _config.TabIndex = 1 }
        function onForceTabSettingSignal(whichTab, whichSubTab) {
            if (whichTab >= 0 && whichTab <= 1)
                _config.TabIndex = whichTab
        }
    }
}
