import QtQuick 2.12
import JTItems 1.0
import JTDrivers 1.0
import "qrc:/qml/JTQml"
import "qrc:/qml"
import StyleKeysSingleton 1.0

// The I/O screen: the title, a tab per patching matrix (outputs, inputs,
// tie lines, virtual sound check), each matrix in its own loader, and the
// patch-mode bar along the bottom. The matrix of the current tab is shown;
// the others load in the background. Holding Shift in the editor stands in
// for holding a patch button.
Item {
    id: ioRoot
    objectName: "ioRoot"
    focus: true

    readonly property int cellSize: _ioCellSize
    readonly property real s: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    readonly property real f: typeof _fontScalingFactor === "undefined" ? 1 : _fontScalingFactor
    readonly property bool editor: typeof _editor !== "undefined" && _editor === true
    property bool shiftPressed: false
    readonly property bool assignMode: leftPatch.pressed || rightPatch.pressed || (editor && shiftPressed)
    readonly property bool assignModeOn: _config !== null && _config.AssignMode
    readonly property bool fullScreenOn: _config !== null && _config.fullScreen
    readonly property int currentTab: tabBar.currentTabId
    readonly property var loaders: [outputsLoader, inputsLoader, tieLinesLoader, virtualSoundCheckLoader]
    // Whether the user may patch on the matrix shown.
    readonly property bool currentHavePermission: {
        var loader = currentTab >= 0 && currentTab < loaders.length ? loaders[currentTab] : null
        return loader !== null && loader.active && loader.item !== null && loader.item.havePermission === true
    }
    function havePermission() { return currentHavePermission }
    // The host's tab, set from elsewhere, shows that tab too.
    readonly property int hostTab: _config !== null ? _config.TabIndex : 0
    onHostTabChanged: if (tabBar.currentTabId !== hostTab) selectTab(hostTab)
    function selectTab(tab) {
        if (tab >= 0 && tab < loaders.length)
            tabBar.currentTabId = tab
    }

    Keys.onPressed: {
        if (event.modifiers & Qt.ShiftModifier) {
            shiftPressed = true
            event.accepted = true
        }
    }
    // Some platforms still report Shift while its own key comes up.
    Keys.onReleased: {
        if (event.key === Qt.Key_Shift || !(event.modifiers & Qt.ShiftModifier)) {
            shiftPressed = false
            event.accepted = true
        }
    }
    // In the editor the tab keys walk the surface's strips.
    Keys.onTabPressed: {
        if (visible && editor && _application !== null && _application.surfaceQmlBackEnd !== null)
            _application.surfaceQmlBackEnd.tabPressed()
        event.accepted = true
    }
    Keys.onBacktabPressed: {
        if (visible && editor && _application !== null && _application.surfaceQmlBackEnd !== null)
            _application.surfaceQmlBackEnd.backTabPressed()
        event.accepted = true
    }

    Image {
        objectName: "ioBackground"
        x: (parent.width - width) / 2
        width: 1024 * ioRoot.s
        height: 768 * ioRoot.s
        source: ioRoot.fullScreenOn ? "qrc:/Backgrounds/Background_Full.png" : StyleKeys.backgroundImage
    }

    Image {
        id: titleTab
        objectName: "titleTab"
        width: 115 * ioRoot.s
        height: 36 * ioRoot.s
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/TAB_TITLE"
        Text {
            objectName: "titleTabText"
            anchors.centerIn: parent
            text: "I/O"
            color: "black"
            font { family: "Arial"; pixelSize: Math.max(1, 20 * ioRoot.f) }
        }
    }

    TabBar {
        id: tabBar
        objectName: "ioTabBar"
        anchors { left: titleTab.right; leftMargin: 16 * ioRoot.s; top: parent.top; topMargin: 1 }
        scaleFactor: ioRoot.s
        tabHeight: 36 * ioRoot.s
        tabNameList: [qsTr("Outputs"), qsTr("Inputs"), qsTr("Tie Lines"), qsTr("Virtual SoundCheck")]
        tabDataList: [0, 1, 2, 3]
        tabPages: ioRoot.loaders
        currentTabId: 0
    }
    // Every tab change, by touch or by request, reaches the host.
    Binding {
        target: _config
        property: "TabIndex"
        value: tabBar.currentTabId
        when: _config !== null
    }

    Panel {
        objectName: "ioPanel"
        style: "TRANSPARENT"
        anchors { top: titleTab.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        Item {
            id: tabView
            objectName: "ioTabView"
            anchors { top: parent.top; left: parent.left; right: parent.right; bottom: patchBar.top
                      margins: 9 * ioRoot.s }

            // The four matrices load on the GUI thread, none in the
            // background: they share their components, and a component
            // compiled on the engine's loader thread while another matrix
            // made from it on the GUI thread is not safe. They are made on
            // the first pass of the event loop after the screen ("_load"),
            // not while the user interface is built around it.
            Loader {
                id: outputsLoader
                objectName: "outputsLoader"
                anchors.fill: parent
                active: _config !== null && _load
                visible: ioRoot.currentTab === 0
                source: "qrc:/IO/OutputPatchingMatrix.qml"
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = true
            }
            Loader {
                id: inputsLoader
                objectName: "inputsLoader"
                anchors.fill: parent
                active: _config !== null && _load
                visible: ioRoot.currentTab === 1
                source: "qrc:/IO/InputPatchingMatrix.qml"
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = Qt.binding(function() { return _config !== null && _load })
            }
            Loader {
                id: tieLinesLoader
                objectName: "tieLinesLoader"
                anchors.fill: parent
                active: _config !== null && _load
                visible: ioRoot.currentTab === 2
                source: "qrc:/IO/TieLinePatchingMatrix.qml"
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = Qt.binding(function() { return _config !== null && _load })
            }
            Loader {
                id: virtualSoundCheckLoader
                objectName: "virtualSoundCheckLoader"
                anchors.fill: parent
                active: _config !== null && _load
                visible: ioRoot.currentTab === 3
                source: "qrc:/IO/VirtualSoundcheckPatchingMatrix.qml"
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = Qt.binding(function() { return _config !== null && _load })
            }
        }

        // With the patch-button mode on the bar holds the patch buttons;
        // without the matrix's permission it says the screen only shows.
        Rectangle {
            id: patchBar
            objectName: "patchModeBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            color: "#A0000000"
            clip: true
            height: ioRoot.assignModeOn || !ioRoot.currentHavePermission ? leftPatch.height + 8 * ioRoot.s : 0
            Behavior on height { SmoothedAnimation { duration: 300 } }

            readonly property bool buttonsShown: ioRoot.assignModeOn && ioRoot.currentHavePermission

            FactoryButton {
                id: leftPatch
                objectName: "leftPatchButton"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 * ioRoot.s }
                width: 70 * ioRoot.s
                height: 38 * ioRoot.s
                scaleFactor: ioRoot.s
                text: "Patch"
                visible: patchBar.buttonsShown
                extendedMargins.margins: -13 * ioRoot.s
            }
            FactoryButton {
                id: rightPatch
                objectName: "rightPatchButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 * ioRoot.s }
                width: 70 * ioRoot.s
                height: 38 * ioRoot.s
                scaleFactor: ioRoot.s
                text: qsTr("Patch")
                visible: patchBar.buttonsShown
                extendedMargins.margins: -13 * ioRoot.s
            }
            Text {
                objectName: "patchModeText"
                anchors.centerIn: parent
                visible: patchBar.buttonsShown
                text: ioRoot.assignMode ? qsTr("Patch mode")
                                        : (ioRoot.editor ? qsTr("Navigate mode: Hold Shift for Patch Mode")
                                                         : qsTr("Navigate mode"))
                color: "#e1e1e1"
                style: Text.Outline
                styleColor: "black"
                font { family: "Arial"; pixelSize: Math.max(1, 14 * ioRoot.f) }
            }
            Text {
                objectName: "viewOnlyText"
                anchors.centerIn: parent
                visible: !ioRoot.currentHavePermission
                text: qsTr("You do not have permission to edit these controls. View only")
                color: "#e1e1e1"
                style: Text.Outline
                styleColor: "black"
                font { family: "Arial"; pixelSize: Math.max(1, 14 * ioRoot.f) }
            }
        }
    }

    Connections {
        target: _config
        ignoreUnknownSignals: true
        function onUsbOutputStateRequested() { ioRoot.selectTab(0) }
        function onUsbInputStateRequested() { ioRoot.selectTab(1) }
        function onVirtualSoundCheckStateRequested() { ioRoot.selectTab(3) }
        function onForceTabSettingSignal(whichTab, whichSubTab) { ioRoot.selectTab(whichTab) }
    }
}
