import QtQuick 2.12
import "qrc:/qml/JTQml"

// A titled list of south views that entries are dragged from and dropped on.
// A list that copies on drag offers its entries to the other list; one that
// does not moves its entries within itself and removes an entry dropped
// outside it. While a drag hovers over the list a green gap opens where the
// entry would land.
Item {
    id: list
    property var model: null
    property string titleText: ""
    property bool copyOnDrag: false
    property var otherListView: null
    property bool selectable: false
    property var dragParent: null
    property bool addEndSpacer: false
    property var currentItem: null
    property int maxVisibleItems: 5
    property int maximumItems: 20
    readonly property real itemHeight: 60 * _screenScalingFactor
    // After which entry the hover gap is open: -1 above the first, -2 none.
    property int hoverIndex: -2
    property bool dragStarted: false
    readonly property int count: model ? model.count : 0
    readonly property real s: _screenScalingFactor
    readonly property alias contentY: flick.contentY
    readonly property color highlightColour: Qt.hsla(0.3, 1, 0.5, 0.6)

    implicitWidth: 300 * s
    implicitHeight: title.height + panel.height

    // The entry of a row, for the owner and tests.
    function entryAt(row) {
        var holder = repeater.itemAt(row)
        return holder ? holder.entry : null
    }

    function inside(point) {
        var p = panel.mapFromItem(dragParent, point.x, point.y)
        return p.x >= 0 && p.x < panel.width && p.y >= 0 && p.y < panel.height
    }
    // The point's height as the drop rules count it: one entry height above
    // the first entry's top, with an open gap left out. The gap opens below
    // the entry it follows (at the top for -1).
    function listY(point) {
        var y = column.mapFromItem(dragParent, point.x, point.y).y
        var gap = null
        var top = 0
        if (hoverIndex === -1) {
            gap = topGap
        } else if (hoverIndex >= 0 && repeater.itemAt(hoverIndex)) {
            var row = repeater.itemAt(hoverIndex)
            gap = row.gap
            top = row.mapToItem(column, 0, row.entry.height).y
        }
        if (gap && gap.height > 0) {
            if (y >= top + gap.height)
                y -= gap.height
            else if (y > top)
                y = top
        }
        return y + itemHeight
    }

    // `point` in the drag parent's coordinates; `item` the dragged entry;
    // `move` true for an entry of this list, false for a copy.
    function hover(point, item, move) {
        if (!inside(point) || (!move && count >= maximumItems)) {
            hoverIndex = -2
            return
        }
        var index = Math.floor(listY(point) / itemHeight - 1.5)
        if (move && index >= item.itemIndex)
            index += 1
        hoverIndex = Math.max(-1, Math.min(index, count - 1))
    }

    function drop(point, item, move) {
        var hovered = hoverIndex
        if (!move && count >= maximumItems) {
            hoverIndex = -2
            return
        }
        if (!inside(point)) {
            hoverIndex = -2
            // A chosen view dragged out of its list is no longer chosen.
            if (move)
                model.removeView(item.itemIndex)
            return
        }
        var index = Math.floor(listY(point) / itemHeight - 0.5)
        hoverIndex = -2
        if (move && index >= item.itemIndex)
            index += 1
        index = Math.max(0, Math.min(index, count))
        if (move)
            model.moveView(item.itemIndex, index)
        else
            model.insertView(index, item.config.Type)
        if (hovered === -1)
            flick.contentY = 0
        else if (hovered + 2 === count && count >= maxVisibleItems)
            flick.contentY = (count + 1 - maxVisibleItems) * itemHeight
    }

    Text {
        id: title
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: list.titleText
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 16 * _fontScalingFactor) }
    }

    Panel {
        id: panel
        anchors.top: title.bottom
        width: parent.width
        height: list.itemHeight * list.maxVisibleItems + 8 * list.s
        style: "PS_LIST_POPUP_PANEL"

        Flickable {
            id: flick
            objectName: "listFlickable"
            anchors { fill: parent; margins: 4 * list.s }
            clip: true
            contentWidth: width
            contentHeight: column.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: !list.dragStarted

            Column {
                id: column
                width: flick.width

                Rectangle {
                    id: topGap
                    width: column.width
                    height: list.hoverIndex === -1 ? list.itemHeight : 0
                    visible: height > 0
                    radius: 4
                    color: list.highlightColour
                    Behavior on height {
                        enabled: list.dragStarted
                        NumberAnimation { duration: 100 }
                    }
                }
                Repeater {
                    id: repeater
                    model: list.model
                    Column {
                        readonly property alias entry: entry
                        readonly property alias gap: gap
                        width: column.width
                        SouthListItem {
                            id: entry
                            objectName: list.objectName + "Entry"
                            listView: list
                            itemIndex: index
                            config: list.model ? list.model.get(index) : null
                        }
                        Rectangle {
                            id: gap
                            width: column.width
                            height: list.hoverIndex === index ? list.itemHeight : 0
                            visible: height > 0
                            radius: 4
                            color: list.highlightColour
                            Behavior on height {
                                enabled: list.dragStarted
                                NumberAnimation { duration: 100 }
                            }
                        }
                    }
                }
                Item {
                    objectName: "endSpacer"
                    width: column.width
                    height: list.addEndSpacer && list.count >= list.maxVisibleItems ? list.itemHeight : 0
                }
            }
        }

        ScrollIndicator {
            flickable: flick
            visible: list.count >= list.maxVisibleItems
        }
    }
}
