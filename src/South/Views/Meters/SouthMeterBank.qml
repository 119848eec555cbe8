import QtQuick 2.15
import QtQml 2.15
import StyleKeysSingleton 1.0

// One bank of meter strips between two fixed scales. The row flicks
// sideways however many strips the bank has; strips out of sight are not
// made until they come near, and those near but out of sight, and all of
// them while the view is hidden, load in the background and stay
// invisible. `_parent` is the display; its `Channels` are the strips to
// show (hidden FX channels already left out).
Item {
    id: root
    objectName: "southMeterBank"

    readonly property real s: _screenScalingFactor
    readonly property real channelStripWidth: 32 * s
    readonly property real scaleWidth: 20 * s
    // The strips' meters run from 12 below the top to above the name label.
    readonly property real meterHeight: Math.max(1, height - (12 + 2 + 36 + 10 + 8 + 1) * s)
    readonly property bool shown: _parent ? _parent.quickWidgetVisible : false

    // The engine's -48 dB to 0 dB, as the meters show it.
    function scaleSource(side) {
        return "image://graphicsfactory/METER_SCALE " + side + " Min:**" + (-30 * 256) + "** Max:**" + (18 * 256)
                + "**_ACTIVE"
    }

    width: 1024 * s
    height: 163 * s
    clip: true

    // A QML view cannot be partly transparent: the screen's background
    // shows through here instead.
    Image {
        objectName: "southMeterBankBackground"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1024 * root.s
        height: 768 * root.s
        source: StyleKeys.backgroundImage
    }

    Rectangle {
        id: leftScale
        objectName: "leftMeterScale"
        x: 0
        width: root.scaleWidth
        height: root.height
        color: "#A0000000"
        Image {
            objectName: "leftMeterScaleImage"
            x: 2 * root.s
            y: 7 * root.s
            width: parent.width - 4 * root.s
            height: root.meterHeight
            sourceSize { width: width; height: height }
            source: root.scaleSource("LEFT")
        }
    }

    // The row: only the strips in sight (and a few either side, made in the
    // background) exist; a row shorter than the window stands centred.
    ListView {
        id: flick
        objectName: "meterStripFlickable"
        readonly property real area: root.width - leftScale.width - rightScale.width
        x: leftScale.width + Math.max(0, (area - contentWidth) / 2)
        width: Math.min(area, contentWidth)
        height: root.height
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        cacheBuffer: 2 * root.channelStripWidth
        model: _parent ? _parent.Channels : null
        Component.onCompleted: contentItem.objectName = "meterStripRow"

        delegate: Loader {
            id: entry
            objectName: "meterStripLoader"
            readonly property QtObject channel: model.unwrap
            readonly property bool isChannel: channel !== null && channel.isValid === true
            readonly property bool inView: x + width > flick.contentX && x < flick.contentX + flick.width
            readonly property bool live: root.shown && inView
            // The strip's back end, read once as the entry is made.
            readonly property QtObject drivers: root.entryAt(flick.model, index)

            width: isChannel ? root.channelStripWidth : (channel ? channel.Width : 1) * root.channelStripWidth
            height: root.height
            asynchronous: !live
            sourceComponent: isChannel ? stripComponent : spacerComponent

            Component {
                id: stripComponent
                // The entry keeps its place in the row; only what it loaded
                // hides.
                SouthChannelStrip {
                    visible: entry.live
                    channel: entry.channel
                    drivers: entry.drivers
                }
            }
            Component {
                id: spacerComponent
                Item {
                    objectName: "meterStripSpacer"
                    visible: entry.live
                }
            }
        }
    }

    Rectangle {
        id: rightScale
        objectName: "rightMeterScale"
        x: root.width - width
        width: root.scaleWidth
        height: root.height
        color: "#A0000000"
        Image {
            objectName: "rightMeterScaleImage"
            x: 2 * root.s
            y: 7 * root.s
            width: parent.width - 4 * root.s
            height: root.meterHeight
            sourceSize { width: width; height: height }
            source: root.scaleSource("RIGHT")
        }
    }

    // The strip back end of row `row` of the filtered list: the row's own
    // object, as the strip's drivers.
    function entryAt(rows, row) {
        if (!rows || row < 0 || !rows.sourceModel)
            return null
        return rows.sourceModel.get(rows.mapToSource(rows.index(row, 0)).row)
    }
}
