import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/JTQml"

// The separate band graphs' settings: whether the graphs show the band
// values each time another channel is selected.
Item {
    id: page
    property QtObject config: null
    readonly property bool showValues: config ? config.ShowValuesOnChannelSelect : false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Grid {
        anchors.centerIn: parent
        rows: 1
        columns: 2
        spacing: 10 * _screenScalingFactor
        verticalItemAlignment: Grid.AlignVCenter

        Text {
            objectName: "showValuesText"
            text: qsTr("Show values when changing channel")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
        }
        FactoryButton {
            objectName: "showValuesButton"
            on: page.showValues
            text: page.showValues ? qsTr("On") : qsTr("Off")
            scaleFactor: _screenScalingFactor
            onClicked: if (page.config) page.config.setShowValuesOnChannelSelect(!page.config.ShowValuesOnChannelSelect)
        }
    }
}
