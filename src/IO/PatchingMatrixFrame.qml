import QtQuick 2.12
import JTItems 1.0
import "qrc:/qml/JTQml"
import "qrc:/qml"

// What the patching matrices share on screen: the socket tab bar at the
// top, the channel tabs down the left, the zoom area with the matrix and
// its two header bands, the zoom buttons and the reassignment question.
// The matrix itself is the frame's content.
Item {
    id: frame
    anchors.fill: parent
    default property alias content: matrixHolder.data
    property var matrix: null
    property Item popupParent: null
    property bool inputs: true
    property int rackTabCount: 6
    property alias zoomFactor: pinch.zoom
    // The header cells zoom in through it when tapped while zoomed out.
    readonly property Item zoomArea: pinch
    property alias socketTabs: socketTabBar
    // A screen of one socket location and one channel group shows neither
    // tab bar; its zoom area then spans the whole width.
    property bool tabBars: true
    // The gap between the row tabs and the socket tabs.
    property real socketTabLeftMargin: 0
    // Rows that are input sockets open by location, through a socket tab
    // bar on its side instead of the channel group tabs.
    property bool socketRows: false
    // How wide the row headers are, in cells: what the zoom area counts
    // as their width, and the band that shows them.
    property int rowHeaderCells: 5
    property int rowHeaderBandCells: 6
    // Room kept above and below the zoom area for a screen's own controls,
    // which go into `controls`, over the whole frame.
    property real topSpace: 0
    property real bottomSpace: 0
    property alias controls: controlLayer.data
    readonly property Item zoomButtons: zoomButtonRow
    readonly property real s: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    readonly property real cell: typeof _ioCellSize === "undefined" ? 50 : _ioCellSize
    readonly property bool assignMode: typeof ioRoot !== "undefined" && ioRoot !== null && ioRoot.assignMode === true
    readonly property bool assignModeOn: typeof _config !== "undefined" && _config !== null && _config.AssignMode === true
    readonly property bool mayAssign: assignMode || !assignModeOn
    readonly property bool dragAssignActive: assignModeOn && assignMode
    // The matrix's surfaces for its header cells.
    readonly property Item columnHeaderSurface: columnHeaderContent
    readonly property Item rowHeaderSurface: rowHeaderContent

    // The part of the matrix in view, in its own coordinates: its header
    // cells out of view leave their content out of the scene.
    readonly property rect matrixView: {
        var z = pinch.zoom > 0 ? pinch.zoom : 1
        return Qt.rect(-(pinch.offset.x + pinch.origin.x * (1 - z)) / z, -(pinch.offset.y + pinch.origin.y * (1 - z)) / z,
                       matrixClip.width / z, matrixClip.height / z)
    }
    Binding {
        target: frame.matrix
        property: "viewRect"
        value: frame.matrixView
        when: frame.matrix !== null
    }

    // The fixed zoom steps animate there about the middle of the view.
    function zoomTo(z) { pinch.zoomTo(z) }
    // The matrix closes an open question when its rows are built again.
    function close() { confirmPopup.hideMessage() }

    function showOutputConfirmationMessage(channel, socket) {
        askToReassign(function() {
            return socket.Name + qsTr(" is already assigned to ") + socket.AssignmentsDescription
                    + qsTr("!\nDo you want to reassign it to ") + channel.ShortName + " (\"" + channel.name + "\")?"
        })
    }
    // Asked by the matrix when a tap would take a patched source away; each
    // matrix words its own question. The answer patches what the matrix
    // asked about, unless its row or socket has gone meanwhile.
    // The single reassignment question, its text made by `text`.
    function askToReassign(text) {
        confirmPopup.showMessage(qsTr("Reassignment"), text, "QUESTION", true,
                                 function() { frame.matrix.confirmAssign() }, null, qsTr("Reassign"), qsTr("Cancel"), false)
    }
    function showMultipleConfirmationMessage(messageString) {
        ask(qsTr("Reassignment"), messageString, qsTr("Reassign"), function() { frame.matrix.assignMultiple() },
            function() { frame.matrix.cancelPending() })
    }
    // A question with "Cancel" beside the positive key: `onPositive` runs
    // on the one, `onNegative` (when given) on the other.
    function ask(title, text, positiveText, onPositive, onNegative) {
        confirmPopup.showMessage(title, function() { return text }, "QUESTION", true, onPositive,
                                 onNegative ? onNegative : null, positiveText, qsTr("Cancel"), false)
    }

    SubTabBar {
        id: socketTabBar
        objectName: "socketTabBar"
        visible: frame.tabBars
        matrix: frame.matrix
        inputs: frame.inputs
        tabCount1: frame.rackTabCount
        scaleFactor: frame.s
        anchors { top: parent.top; left: rowTabs.right; margins: 4 * frame.s; leftMargin: frame.socketTabLeftMargin }
    }

    // Whichever of the two row tab bars the screen shows.
    readonly property Item rowTabs: socketRows ? socketRowTabBar : channelTabBar

    MultiTabBar {
        id: channelTabBar
        objectName: "channelTabBar"
        visible: frame.tabBars && !frame.socketRows
        vertical: true
        reverseOrder: true
        scaleFactor: frame.s
        tabModel: frame.matrix ? frame.matrix.channelTabModel : null
        anchors { top: pinch.top; left: parent.left }
        onTabPressed: if (frame.matrix) frame.matrix.channelTypeTabActivated(tabId, active)
    }

    Loader {
        id: socketRowTabBar
        active: frame.socketRows
        visible: frame.tabBars && frame.socketRows
        anchors { top: pinch.top; left: parent.left }
        sourceComponent: VSubTabBar {
            objectName: "rowTabBar"
            channelTabs: true
            matrix: frame.matrix
            inputs: true
            scaleFactor: frame.s
        }
    }

    PinchZoom {
        id: pinch
        objectName: "zoomArea"
        anchors { top: frame.tabBars ? socketTabBar.bottom : parent.top
                  left: frame.tabBars ? frame.rowTabs.right : parent.left
                  right: parent.right; bottom: parent.bottom
                  margins: 12 * frame.s; topMargin: 12 * frame.s + frame.topSpace
                  rightMargin: frame.tabBars ? 12 * frame.s : 0; bottomMargin: 12 * frame.s + frame.bottomSpace }
        minZoom: 0.1
        maxZoom: 1.0
        cellSize: frame.cell
        navigationEnabled: !frame.assignMode
        originOffset: Qt.point(frame.rowHeaderCells * frame.cell, 2 * frame.cell)
        contentObject: IOPatchingContentObject {
            objectName: "contentObject"
            contentMatrix: frame.matrix
            columnHeaderHeight: 2
            rowHeaderWidth: frame.rowHeaderCells
        }

        Item {
            id: matrixClip
            clip: true
            x: frame.rowHeaderBandCells * frame.cell * pinch.zoom
            y: 2 * frame.cell * pinch.zoom
            width: parent.width - x
            height: parent.height - y
            Item {
                id: matrixHolder
                transform: [
                    Scale { origin.x: pinch.origin.x; origin.y: pinch.origin.y; xScale: pinch.zoom; yScale: pinch.zoom },
                    Translate { x: pinch.offset.x; y: pinch.offset.y }
                ]
            }
        }
        Item {
            id: rowHeaderClip
            clip: true
            y: 2 * frame.cell * pinch.zoom
            width: frame.rowHeaderBandCells * frame.cell * pinch.zoom
            height: parent.height - y
            Item {
                id: rowHeaderContent
                objectName: "rowHeaders"
                transform: [
                    Scale { origin.y: pinch.origin.y; xScale: pinch.zoom; yScale: pinch.zoom },
                    Translate { y: pinch.offset.y }
                ]
            }
        }
        Item {
            id: columnHeaderClip
            clip: true
            x: frame.rowHeaderBandCells * frame.cell * pinch.zoom
            width: parent.width - x
            height: 2 * frame.cell * pinch.zoom
            Item {
                id: columnHeaderContent
                objectName: "columnHeaders"
                transform: [
                    Scale { origin.x: pinch.origin.x; xScale: pinch.zoom; yScale: pinch.zoom },
                    Translate { x: pinch.offset.x }
                ]
            }
        }
    }

    Item {
        id: controlLayer
        anchors.fill: parent
    }

    Row {
        id: zoomButtonRow
        anchors { top: parent.top; right: parent.right; margins: 4 * frame.s }
        spacing: 8 * frame.s
        FactoryButton {
            objectName: "zoomInButton"
            width: 38 * frame.s; height: 38 * frame.s
            scaleFactor: frame.s
            style: "ROUND_ICON_DEFAULT_PLUS"
            text: ""
            onClicked: frame.zoomTo(0.8)
        }
        FactoryButton {
            objectName: "zoomOutButton"
            width: 38 * frame.s; height: 38 * frame.s
            scaleFactor: frame.s
            style: "ROUND_ICON_DEFAULT_MINUS"
            text: ""
            onClicked: frame.zoomTo(0.2)
        }
    }

    PopupMessage {
        id: confirmPopup
        objectName: "confirmPopup"
        parent: frame.popupParent ? frame.popupParent : frame
        positiveText: qsTr("Reassign")
        icon: "QUESTION"
    }
}
