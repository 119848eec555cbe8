// The routing tab: per link pair its sample rate and redundancy, which
// link feeds each input block and at which block each link's outputs
// start. _parent is the page's back end.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml/JTQml/JTNet"
import "qrc:/qml"

Item {
    id: root

    property real scalingFactor: 1.0
    property real radioRowHeight: 31 * scalingFactor
    property real radioColumnWidth: 65 * scalingFactor
    property real labelColumnWidth: 70 * scalingFactor
    property Item popupParent: null
    readonly property var blockLabels: ["1-32", "33-64", "65-96", "97-128"]

    function rateOf(pair) {
        var backend = _parent ? _parent.sampleRateListBoxesBackend.get(pair) : null
        return backend ? backend.value : 0
    }
    function redundancyOf(pair) {
        var backend = _parent ? _parent.redundancyListBoxesBackend.get(pair) : null
        return backend ? backend.value : 1
    }

    component Caption: Text {
        textFormat: Text.PlainText
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: 6
        spacing: 5 * root.scalingFactor
        horizontalItemAlignment: Grid.AlignRight
        verticalItemAlignment: Grid.AlignVCenter

        // Titles.
        Item { width: 1; height: 1 }
        Caption { text: "Link" }
        Repeater {
            model: 4
            Row {
                Repeater {
                    model: 2
                    Caption {
                        width: root.radioColumnWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: String(2 * parent.parent.pairIndex + index + 1)
                    }
                }
                property int pairIndex: index
            }
        }

        // Sample rates.
        Item { width: 1; height: 1 }
        Caption { text: "Sample Rate" }
        Repeater {
            model: 4
            ListSelectionWidget {
                objectName: "sampleRateSelection" + index
                width: 2 * root.radioColumnWidth - 5 * root.scalingFactor
                height: 26 * root.scalingFactor
                fixedWidth: true
                havePermission: true
                scaleFactor: root.scalingFactor
                driver: _parent ? _parent.sampleRateListBoxesBackend.get(index) : null
                popupParent: root.popupParent
            }
        }

        // Redundancy.
        Item { width: 1; height: 1 }
        Caption { text: "Redundancy" }
        Repeater {
            model: 4
            ListSelectionWidget {
                objectName: "redundancySelection" + index
                width: 2 * root.radioColumnWidth - 5 * root.scalingFactor
                height: 26 * root.scalingFactor
                fixedWidth: true
                havePermission: true
                scaleFactor: root.scalingFactor
                enabled: root.rateOf(index) !== 0
                driver: _parent ? _parent.redundancyListBoxesBackend.get(index) : null
                popupParent: root.popupParent
            }
        }

        // Inputs.
        Item {
            width: root.radioRowHeight
            height: 4 * root.radioRowHeight
            Caption { anchors.centerIn: parent; rotation: -90; text: "Inputs" }
        }
        Column {
            Repeater {
                model: root.blockLabels
                Caption { height: root.radioRowHeight; verticalAlignment: Text.AlignVCenter; text: modelData }
            }
        }
        Repeater {
            id: inputGrids
            model: 4
            MADIMk2OptionCardFormRoutingRadioItem {
                objectName: "inputRadios" + index
                width: 2 * root.radioColumnWidth
                height: 4 * root.radioRowHeight
                linkStartIndex: 2 * index
                inputs: true
                columns: root.redundancyOf(index) === 0 ? 2 : 1
                rows: root.rateOf(index) === 0 ? 2 : 4
                onItemPressed: _parent.inputRoutingRadioPressed(itemIndexToLinkIndex(itemIndex),
                                                                itemIndexToIOBlockIndex(itemIndex))
            }
        }

        // Outputs.
        Item {
            width: root.radioRowHeight
            height: 4 * root.radioRowHeight
            Caption { anchors.centerIn: parent; rotation: -90; text: "Outputs" }
        }
        Column {
            Repeater {
                model: root.blockLabels
                Caption { height: root.radioRowHeight; verticalAlignment: Text.AlignVCenter; text: modelData }
            }
        }
        Repeater {
            id: outputGrids
            model: 4
            MADIMk2OptionCardFormRoutingRadioItem {
                objectName: "outputRadios" + index
                width: 2 * root.radioColumnWidth
                height: 4 * root.radioRowHeight
                linkStartIndex: 2 * index
                columns: root.redundancyOf(index) === 0 ? 2 : 1
                rows: root.rateOf(index) === 0 ? 2 : 4
                onItemPressed: _parent.outputRoutingRadioPressed(itemIndexToLinkIndex(itemIndex),
                                                                 itemIndexToIOBlockIndex(itemIndex))
            }
        }
    }

    // The lines before each pair, and above the input and output blocks.
    Repeater {
        model: 4
        Rectangle {
            x: grid.x + inputGrids.itemAt(index).x - 3 * root.scalingFactor
            y: grid.y
            width: 1
            height: grid.height
            color: "#808080"
            visible: inputGrids.itemAt(index) !== null
        }
    }
    Repeater {
        model: [inputGrids, outputGrids]
        Rectangle {
            x: grid.x
            y: grid.y + (modelData.itemAt(0) ? modelData.itemAt(0).y : 0) - 3 * root.scalingFactor
            width: grid.width
            height: 1
            color: "#808080"
        }
    }

    Connections {
        target: _parent
        function onInputBlockSourceLinkChangedSignal(inputBlockIndex, linkIndex, radioOn) {
            var radios = inputGrids.itemAt(Math.floor(linkIndex / 2))
            if (radios)
                radios.inputBlockLinkSourceChanged(inputBlockIndex, linkIndex, radioOn)
        }
        function onOutputStartBlockChangedSignal(linkIndex, outputChannelBlockIndex, radioOn) {
            var radios = outputGrids.itemAt(Math.floor(linkIndex / 2))
            if (radios)
                radios.outputStartBlockChanged(linkIndex, outputChannelBlockIndex, radioOn)
        }
    }
}
