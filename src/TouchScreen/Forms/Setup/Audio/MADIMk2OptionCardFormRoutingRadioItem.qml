// One link pair's radio grid: a column per link (one for a redundant
// pair) and a row per block of 32 channels (a row per two blocks at 48k).
// The grid keeps the states it is told per block and link, so a grid that
// re-shapes shows them at once. At 48k an input row shows whichever of its
// two blocks was told last; an output row shows its even block.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml/JTQml/JTNet"
import "qrc:/qml"

Grid {
    id: grid

    rows: 4
    columns: 2
    property int linkStartIndex: 0
    // Inputs: a row of two blocks follows the later told of them.
    property bool inputs: false
    readonly property real itemWidth: width / columns
    readonly property real itemHeight: height / rows
    property var selection: ({})
    property int revision: 0

    signal itemPressed(int itemIndex)

    function itemIndexToLinkIndex(itemIndex) {
        return itemIndex % columns + linkStartIndex
    }
    function itemIndexToIOBlockIndex(itemIndex) {
        return Math.floor(itemIndex / columns) * (rows === 4 ? 1 : 2)
    }
    function blockIndexAndLinkIndexToItemIndex(inputBlockIndex, linkIndex) {
        return (columns === 2 ? linkIndex - linkStartIndex : 0)
                + (rows === 4 ? inputBlockIndex : Math.floor(inputBlockIndex / 2)) * columns
    }
    function store(blockIndex, linkIndex, radioOn) {
        selection[blockIndex + "_" + linkIndex] = { on: radioOn, told: revision + 1 }
        revision++
    }
    function told(blockIndex, linkIndex) {
        var state = selection[blockIndex + "_" + linkIndex]
        return state === undefined ? null : state
    }
    function isShownOn(itemIndex) {
        var link = itemIndexToLinkIndex(itemIndex)
        var block = itemIndexToIOBlockIndex(itemIndex)
        var shown = told(block, link)
        if (inputs && rows !== 4) {
            var second = told(block + 1, link)
            if (second !== null && (shown === null || second.told > shown.told))
                shown = second
        }
        return shown !== null && shown.on === true
    }
    function inputBlockLinkSourceChanged(inputBlockIndex, linkIndex, radioOn) {
        store(inputBlockIndex, linkIndex, radioOn)
    }
    function outputStartBlockChanged(linkIndex, outputBlockIndex, radioOn) {
        store(outputBlockIndex, linkIndex, radioOn)
    }

    Repeater {
        id: items
        model: grid.rows * grid.columns

        Item {
            objectName: "radio_" + index
            width: grid.itemWidth
            height: grid.itemHeight
            property bool isSelected: grid.revision >= 0 && grid.isShownOn(index)

            Image {
                anchors.centerIn: parent
                width: grid.height / 6
                height: width
                sourceSize { width: width; height: height }
                source: "image://graphicsfactory/RADIO_BUTTON " + (parent.isSelected ? "*ON*" : "*OFF*")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: grid.itemPressed(index)
            }
        }
    }
}
