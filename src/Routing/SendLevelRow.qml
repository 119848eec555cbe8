// An overview of a list of sources: one vertical send-level bar each, the
// numbers of the first, the last and every multiple of 16 under them, and
// a frame over the part the detail row shows. Pressing or dragging on the
// strip moves the detail row; a press outside the frame centres it there.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: row
    objectName: "sendLevelRow"

    // The sources: a list model of send entries or a proxy of one.
    property QtObject entries: null
    // The detail row whose visible part the frame marks.
    property Flickable flick: null
    property bool numbersShown: true
    // Drawn behind the bars, filling the strip (the view's groupings).
    property Component bands: null

    readonly property real s: _screenScalingFactor
    readonly property int count: entries ? entries.count : 0
    readonly property real channelWidth: count > 0 ? Math.min(_maxBarWidth * s, (width - 36 * s) / count) : 0
    readonly property real barsX: 18 * s
    readonly property real barsWidth: count * channelWidth
    readonly property real numberHeight: 16 * s
    readonly property real barsHeight: height - numberHeight - 8 * s
    // The detail's content as it maps onto the bars.
    readonly property real contentWidth: flick ? flick.contentWidth : 0
    readonly property bool mapped: contentWidth > 0 && barsWidth > 0

    function entryAt(i) {
        if (!entries || i < 0 || i >= count)
            return null
        if (entries.get !== undefined)
            return entries.get(i)
        if (entries.sourceModel)
            return entries.sourceModel.get(entries.mapToSource(entries.index(i, 0)).row)
        return null
    }

    // Strip x to detail position and back.
    function toDetail(px) { return (px - barsX) * contentWidth / barsWidth }
    function fromDetail(cx) { return barsX + cx * barsWidth / contentWidth }
    function scrollTo(cx) {
        if (!flick)
            return
        var most = Math.max(0, flick.contentWidth - flick.width)
        flick.contentX = Math.max(0, Math.min(most, cx))
    }

    Loader {
        objectName: "bandsLoader"
        x: row.barsX
        width: row.barsWidth
        height: row.height
        sourceComponent: row.bands
    }

    Repeater {
        model: row.entries
        Item {
            id: slot
            objectName: "overviewSlot"
            readonly property QtObject entry: row.entryAt(index)
            readonly property bool last: index === row.count - 1
            x: row.barsX + index * row.channelWidth
            y: 4 * row.s
            width: row.channelWidth
            height: row.barsHeight
            VSendLevelBar {
                objectName: "overviewBar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(1, row.channelWidth - 2 * row.s)
                height: parent.height
                sendData: slot.entry
            }
            Text {
                objectName: "overviewNumber"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.bottom
                visible: row.numbersShown && slot.entry !== null
                         && (index === 0 || slot.last || slot.entry.number % 16 === 0)
                text: slot.entry ? slot.entry.number : ""
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: 10 * _fontScalingFactor }
            }
        }
    }

    Rectangle {
        id: viewPort
        objectName: "viewPortFrame"
        visible: row.mapped
        x: row.mapped && row.flick ? row.fromDetail(row.flick.contentX) : 0
        y: 2 * row.s
        width: row.mapped && row.flick ? row.flick.width * row.barsWidth / row.contentWidth : 0
        height: row.barsHeight + 4 * row.s
        color: "transparent"
        border.color: "white"
        border.width: 3 * row.s
        opacity: 0.5
    }

    MouseArea {
        objectName: "overviewTouchArea"
        anchors.fill: parent
        property real offset: 0
        function moveTo(px) { row.scrollTo(row.toDetail(px) - offset) }
        onPressed: {
            // Not laid out yet: nothing to map the press to.
            if (!row.mapped || !row.flick)
                return
            row.flick.cancelFlick()
            var inside = mouse.x >= viewPort.x && mouse.x < viewPort.x + viewPort.width
            offset = inside ? row.toDetail(mouse.x) - row.flick.contentX : row.flick.width / 2
            moveTo(mouse.x)
        }
        onPositionChanged: if (row.mapped && row.flick) moveTo(mouse.x)
    }
}
