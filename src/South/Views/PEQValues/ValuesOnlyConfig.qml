import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/JTQml"

// The settings page of the PEQ values view, which has no settings.
Item {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Text {
        objectName: "noSettingsText"
        anchors.centerIn: parent
        text: qsTr("This view does not have any configurable settings")
        textFormat: Text.PlainText
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }
}
