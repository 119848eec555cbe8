import QtQuick 2.12
import JTItems 1.0
import "qrc:/qml/JTQml"

// The "Virtual SoundCheck" tab of the I/O screen: input channels to the
// virtual sound-check returns, with the port, the range of sockets and the
// mode that the rack's patch bay keeps. Port and range are locked while
// record send or virtual sound check is on.
PatchingMatrixFrame {
    id: root
    property alias patchMatrixType: vsMatrix.type
    property alias havePermission: vsMatrix.havePermission
    readonly property Item confirmPopup: root
    readonly property QtObject vsBackend: typeof _config !== "undefined" && _config !== null
                                          ? _config.soundCheckBackend : null
    // 0 inactive, 1 record send, 2 virtual sound check.
    readonly property int mode: vsBackend && vsBackend.modeDriver ? vsBackend.modeDriver.integerValue : 0
    readonly property bool tft: typeof _config !== "undefined" && _config !== null && _config.tftConnectable === true
    readonly property real f: typeof _fontScalingFactor === "undefined" ? 1 : _fontScalingFactor
    readonly property Item popupHost: popupParent ? popupParent : root
    matrix: vsMatrix
    tabBars: false
    topSpace: rangeRow.height + 4 * s
    bottomSpace: activationRow.height + 8 * s

    signal auto()
    signal clear()
    function zoomIn() { zoomTo(0.8) }
    function zoomMid() { zoomTo(0.5) }
    function zoomOut() { zoomTo(0.2) }

    // The matrix's question, its text made by the matrix; the answer goes
    // back through confirmAssign, which patches only what still exists.
    function showConfirmationMessage(messageString, channel, socket) {
        ask(qsTr("Reassignment"), messageString, qsTr("Reassign"), function() { vsMatrix.confirmAssign() })
    }
    function showOverrideWarning(titleString, messageString, action) {
        ask(titleString, messageString, qsTr("Continue"), action)
    }
    // Record send or virtual sound check on, after a warning when patches
    // in the range would be overridden.
    function switchModeOn(newMode, titleString, overrideText) {
        if (vsBackend === null)
            return
        var enable = function() {
            vsBackend.applySelection()
            vsBackend.modeDriver.SetValue(newMode)
        }
        var active = vsBackend.willOverrideActive(newMode)
        if (active === "")
            enable()
        else
            showOverrideWarning(titleString, qsTr("The following active patches are within the range of channels "
                                                  + "allocated for Virtual SoundCheck.\n\n") + overrideText + active,
                                enable)
    }

    VirtualSoundCheckMatrix {
        id: vsMatrix
        cellSize: root.cell
        mayAssign: root.mayAssign
        dragAssignActive: root.dragAssignActive
        columnHeaderSurface: root.columnHeaderSurface
        rowHeaderSurface: root.rowHeaderSurface
        Component.onCompleted: {
            vsMatrix.updateChildren()
            if (typeof _config !== "undefined" && _config !== null) {
                _config.inputConfigurationChanged.connect(vsMatrix.inputConfigurationChanged)
                _config.mixerConfigurationChanged.connect(vsMatrix.mixerConfigurationChanged)
                _config.radioModeChanged.connect(vsMatrix.radioModeChanged)
            }
        }
    }

    controls: [
        Row {
            id: portRow
            anchors { left: parent.left; leftMargin: 12 * root.s; verticalCenter: rangeRow.verticalCenter }
            spacing: 8 * root.s
            Text {
                objectName: "portText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Select Port:")
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: Math.max(1, 12 * root.f) }
            }
            ListSelectionWidget {
                id: portSelect
                objectName: "portSelect"
                anchors.verticalCenter: parent.verticalCenter
                width: 200 * root.s
                fixedWidth: true
                scaleFactor: root.s
                driver: root.vsBackend ? root.vsBackend.portSelectBackend : null
                popupParent: root.popupHost
                enabled: root.mode === 0
                havePermission: root.havePermission
            }
            Image {
                objectName: "portInvalidIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: portSelect.height
                height: portSelect.height
                sourceSize { width: width; height: height }
                source: "image://graphicsfactory/ICON_CROSS"
                visible: root.vsBackend !== null && !root.vsBackend.currentPortValid
            }
        },
        Row {
            id: rangeRow
            // Centred between the port row and the zoom buttons.
            x: portRow.x + portRow.width + (root.zoomButtons.x - portRow.x - portRow.width - width) / 2
            y: 4 * root.s
            spacing: 10 * root.s
            Repeater {
                model: [
                    { "name": "startSocket", "caption": qsTr("Start"),
                      "backend": root.vsBackend ? root.vsBackend.startSocketBackend : null },
                    { "name": "endSocket", "caption": qsTr("End"),
                      "backend": root.vsBackend ? root.vsBackend.endSocketBackend : null }
                ]
                Row {
                    spacing: 6 * root.s
                    Text {
                        objectName: modelData.name + "Text"
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.caption
                        color: "#d1d3d4"
                        font { family: "Arial"; pixelSize: Math.max(1, 12 * root.f) }
                    }
                    ValueWidget {
                        objectName: modelData.name
                        scaleFactor: root.s
                        driver: modelData.backend
                        popupParent: root.popupHost
                        enabled: root.mode === 0
                        havePermission: root.havePermission
                        tftConnectable: root.tft && visible && enabled
                        enableMouseControl: !root.tft
                    }
                }
            }
        },
        Image {
            objectName: "rangeLockIcon"
            anchors { left: rangeRow.right; leftMargin: 8 * root.s; verticalCenter: rangeRow.verticalCenter }
            width: 30 * root.s
            height: 30 * root.s
            sourceSize { width: width; height: height }
            source: "image://graphicsfactory/ICON_WHITE_LOCK"
            visible: root.mode !== 0
        },
        Row {
            id: activationRow
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 * root.s }
            spacing: 8 * root.s
            FactoryButton {
                objectName: "inactiveButton"
                width: 200 * root.s
                height: 38 * root.s
                scaleFactor: root.s
                text: qsTr("Inactive")
                on: root.mode === 0
                havePermission: root.havePermission
                popupParent: root.popupHost
                onClicked: if (!on && root.vsBackend !== null) root.vsBackend.modeDriver.SetValue(0)
            }
            FactoryButton {
                objectName: "recordSendButton"
                width: 200 * root.s
                height: 38 * root.s
                scaleFactor: root.s
                style: "LATCHING_GREY_VS_RECORD_SEND"
                text: qsTr("Record Send")
                on: root.mode === 1
                havePermission: root.havePermission
                popupParent: root.popupHost
                onClicked: {
                    if (!on)
                        root.switchModeOn(VirtualSoundCheckBackend.VirtualSoundCheckRecord, qsTr("Enable Record Sends"),
                                          qsTr("Enabling Record Sends will temporarily override the existing patches "
                                               + "with the Record Sends.\n\nActive Patches:\n"))
                }
            }
            FactoryButton {
                objectName: "virtualSoundCheckButton"
                width: 200 * root.s
                height: 38 * root.s
                scaleFactor: root.s
                style: "LATCHING_GREY_VIRTUAL_SOUND_CHECK"
                text: qsTr("Virtual SoundCheck")
                on: root.mode === 2
                havePermission: root.havePermission
                popupParent: root.popupHost
                onClicked: {
                    if (!on)
                        root.switchModeOn(VirtualSoundCheckBackend.VirtualSoundCheckOn,
                                          qsTr("Enable Virtual SoundCheck"),
                                          qsTr("Enabling Virtual SoundCheck will temporarily override the existing "
                                               + "patches with the Virtual SoundCheck returns.\n\nActive Patches:\n"))
                }
            }
        }
    ]
}
