import QtQuick 2.15

// A list of descriptions, as wide as its widest row plus room for a
// border and as high as its content.
ListView {
    id: root
    property real scaleFactor: 1.0
    property real widestRow: 0
    signal selected(int index)

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    width: widestRow + 45 * scaleFactor
    height: contentHeight
    interactive: false

    delegate: ListItem {
        listView: root
        rowIndex: index
        itemDescription: modelData
        scaleFactor: root.scaleFactor
        onMinimumWidthChanged: root.widestRow = Math.max(root.widestRow, minimumWidth)
        Component.onCompleted: root.widestRow = Math.max(root.widestRow, minimumWidth)
    }
}
