// The matrix's overview of the mixes that feed it: a bar per mix over one
// band per run of mixes of a kind, the bands alternately black and dark
// grey and named at their foot (by the name's capitals where it does not
// fit); no numbers.
import QtQuick 2.15

SendLevelRow {
    id: matrixRow
    objectName: "matrixInputsRow"

    property QtObject groupings: null

    numbersShown: false
    bands: Row {
        objectName: "groupingBands"
        Repeater {
            model: matrixRow.groupings
            Item {
                id: band
                objectName: "groupingBand"
                readonly property string fullName: model.name
                readonly property bool fits: nameMetrics.width <= width
                width: model.number * matrixRow.channelWidth
                height: matrixRow.height
                Rectangle {
                    anchors.fill: parent
                    color: index % 2 === 0 ? "#80000000" : "#80202020"
                }
                Rectangle {
                    objectName: "groupingLabelStrip"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 20 * matrixRow.s
                    color: index % 2 === 0 ? "#000000" : "#202020"
                    TextMetrics {
                        id: nameMetrics
                        font: label.font
                        text: band.fullName
                    }
                    Text {
                        id: label
                        objectName: "groupingLabel"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        clip: true
                        text: band.fits ? band.fullName : band.fullName.replace(/[^A-Z]/g, "")
                        color: "white"
                        font { family: "Arial"; pixelSize: 12 * _fontScalingFactor }
                    }
                }
            }
        }
    }
}
