import QtQuick 2.12

// The clock view has no settings: the page says so.
Item {
    id: bigClockConfig
    objectName: "bigClockConfig"
    anchors.fill: parent

    property QtObject config: null
    property Item popupParent: null

    Text {
        objectName: "bigClockConfigMessage"
        anchors.centerIn: parent
        text: qsTr("This view does not have any configurable settings")
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
        textFormat: Text.PlainText
    }
}
