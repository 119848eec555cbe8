import QtQuick 2.12
import "HeaderCellView.js" as HeaderCellView

// A numbered socket cell: the column headers, and the rows of the
// tie-line matrix. A click tells what the socket is patched to.
Rectangle {
    id: cell
    // Named after its socket, so that each header can be told apart.
    objectName: backend !== null ? "socketHeader " + backend.Name : "socketHeader"
    property var backend: null
    property bool virtual: false
    property real cellSize: _ioCellSize
    property int column: 1
    property int row: 1
    property bool output: false
    readonly property real scaling: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    readonly property bool exists: backend !== null && backend.Exists
    readonly property bool patched: backend !== null && backend.Assigned && !backend.AssignedInvalid
    readonly property bool zoomedOut: typeof zoomFactor !== "undefined" && zoomFactor < 0.4
    // Out of the region's view the cell keeps only its own box in the scene.
    readonly property bool inView: HeaderCellView.inView(cell, parent ? parent.viewRect : undefined)

    x: column * cellSize
    y: row * cellSize
    width: cellSize
    height: cellSize
    radius: 6 * scaling
    border.width: 2 * scaling
    border.color: patched ? "#101010" : "black"
    color: !exists ? "black" : (patched ? Qt.hsla(0, 0, 0.1, 0.5) : "transparent")

    Text {
        objectName: "numberText"
        visible: cell.inView
        anchors.centerIn: parent
        text: cell.backend ? cell.backend.SocketIndex + 1 : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 0.5 * cell.cellSize
        color: cell.patched ? Qt.hsla(0, 0, 0.4, 1) : (cell.exists ? "#d7d7d7" : Qt.hsla(0, 0, 0.7, 1))
    }
    Rectangle {
        objectName: "stereoLinkOverlay"
        anchors.fill: parent
        anchors.margins: 2 * cell.scaling
        visible: cell.inView && cell.backend !== null && cell.backend.IsVJOutputSocket && cell.backend.VJStereoLink
        color: "#100000ff"
        border.color: "#600000ff"
        border.width: 4 * cell.scaling
        radius: 6 * cell.scaling
    }
    Rectangle {
        objectName: "polarityOverlay"
        anchors.fill: parent
        anchors.margins: 2 * cell.scaling
        visible: cell.inView && cell.backend !== null && cell.backend.HasPolarity && cell.backend.Polarity
        color: "#10ffff00"
        border.color: "#60ffff00"
        border.width: 4 * cell.scaling
        radius: 6 * cell.scaling
    }
    Rectangle {
        objectName: "phantomOverlay"
        anchors.fill: parent
        anchors.margins: 2 * cell.scaling
        visible: cell.inView && cell.backend !== null && cell.backend.HasPreamp && cell.backend.PhantomPower
        color: "#10ff0000"
        border.color: "#60ff0000"
        border.width: 4 * cell.scaling
        radius: 6 * cell.scaling
    }
    Image {
        objectName: "invalidStripes"
        anchors.fill: parent
        anchors.margins: 6 * cell.scaling
        visible: cell.inView && cell.backend !== null && (cell.backend.AssignedInvalid || !cell.backend.Exists)
        opacity: 0.2
        fillMode: Image.Tile
        source: "qrc:/IOScreen/IO/InvalidStripes.png"
    }
    // Record sends are rare, so their stripes are made only while shown.
    Loader {
        anchors.fill: parent
        active: cell.backend !== null && cell.backend.virtualRecordSendActive
        visible: active && cell.inView
        sourceComponent: Component {
            Image {
                objectName: "recordStripes"
                opacity: 0.5
                fillMode: Image.Tile
                source: "qrc:/IOScreen/IO/VSRecordStripes.png"
            }
        }
    }
    // Opens the socket's popup, an input's or an output's.
    function showDetails() {
        if (detailsPopupLoader.active) {
            console.log("detailsPopupLoader already active")
            return
        }
        detailsPopupLoader.active = true
        if (cell.backend.IsInput)
            detailsPopupLoader.setSource("qrc:/IO/InputSocketInfoPopup.qml",
                                         { "parent": ioRoot, "socket": cell.backend })
        else
            detailsPopupLoader.setSource("qrc:/IO/OutputSocketInfoPopup.qml", { "parent": ioRoot, "backend": cell.backend })
    }
    // The popup is parented to the screen; the loader itself draws nothing
    // and stays out of the scene while idle.
    Loader {
        id: detailsPopupLoader
        active: false
        visible: active
        onStatusChanged: {
            if (status === Loader.Error) {
                source = ""
                active = false
            } else if (status === Loader.Ready) {
                var b = cell.backend
                var text = cell.virtual
                        ? (b.Assigned ? b.Name + " \u2194 " + b.virtualSource +
                                        qsTr("\n\n(Virtual SoundCheck Output sourced from ") +
                                        b.virtualOutputSource + ")"
                                      : b.Name + qsTr(" is not patched."))
                        : qsTr("Assignments:\n") + b.AssignmentsDescription
                item.showMessage(b.Name + qsTr(" Information"), text, "INFORMATION", false, null, null, "", "",
                                 true)
            }
        }
        Connections {
            target: detailsPopupLoader.item
            ignoreUnknownSignals: true
            function onVisibleChanged() {
                if (!detailsPopupLoader.item.visible) {
                    detailsPopupLoader.source = ""
                    detailsPopupLoader.active = false
                }
            }
        }
    }
    MouseArea {
        objectName: "cellArea"
        visible: cell.inView
        anchors.fill: parent
        onClicked: {
            if (cell.zoomedOut) {
                var offset = (cell.parent ? cell.parent.x : 0) + cell.x
                zoomArea.zoomToAt(0.8, Qt.point(offset * zoomFactor, 0))
                return
            }
            cell.showDetails()
        }
    }
}
