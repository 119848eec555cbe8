// One row of the inputs' overview: the bars of inputs rowOffset x 64 + 1 on
// (maxMixes / nRows slots across the width), the number of every 16th and
// of the last written under it ("n/n+1" for a pair), and the part of the
// view-port frame that falls on this row. The view handles the touches of
// all rows together.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: row
    objectName: "inputsRow"

    property QtObject entries: null
    property int rowOffset: 0
    property int maxMixes: 128
    property int nRows: 2
    // The frame, in the x of all rows laid end to end.
    property real viewPortX: 0
    property real viewPortWidth: 0

    readonly property real s: _screenScalingFactor
    readonly property int slots: maxMixes / nRows
    readonly property int first: rowOffset * slots
    readonly property int count: entries ? Math.max(0, Math.min(slots, entries.count - first)) : 0
    readonly property real pitch: width / slots
    readonly property real channelWidth: Math.min(_maxBarWidth * s, (width - 36 * s) / slots)
    readonly property real numberHeight: 14 * s

    clip: true

    function entryAt(i) {
        return entries && i >= 0 && i < entries.count ? entries.get(i) : null
    }

    Repeater {
        model: row.count
        Item {
            id: slot
            objectName: "overviewSlot"
            readonly property QtObject entry: row.entryAt(row.first + index)
            readonly property bool numbered: (index + 1) % 16 === 0 || index === row.count - 1
            x: index * row.pitch + (row.pitch - row.channelWidth) / 2
            y: 2 * row.s
            width: row.channelWidth
            height: row.height - row.numberHeight - 2 * row.s
            VSendLevelBar {
                objectName: "overviewBar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(1, row.channelWidth - 2 * row.s)
                height: parent.height
                sendData: slot.entry
            }
            Text {
                objectName: "overviewNumber"
                // Centred under its bar, but kept inside the row.
                x: Math.min((parent.width - width) / 2, row.width - slot.x - width)
                anchors.top: parent.bottom
                visible: slot.numbered && slot.entry !== null
                text: slot.entry ? (slot.entry.stereo ? slot.entry.number + "/" + (slot.entry.number + 1)
                                                      : String(slot.entry.number)) : ""
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: 10 * _fontScalingFactor }
            }
        }
    }

    Rectangle {
        objectName: "viewPortFrame"
        visible: row.viewPortWidth > 0 && x < row.width && x + width > 0
        x: row.viewPortX - row.rowOffset * row.width
        y: 0
        width: row.viewPortWidth
        height: row.height
        color: "transparent"
        border.color: "white"
        border.width: 3 * row.s
        opacity: 0.5
    }
}
