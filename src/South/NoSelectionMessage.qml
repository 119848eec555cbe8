import QtQuick 2.12

// What the settings panel shows while no chosen view is selected, and for a
// view type without a settings page.
Item {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Text {
        objectName: "noSelectionText"
        anchors.centerIn: parent
        text: qsTr("Select a view from the 'Chosen Views' list to configure it.")
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }
}
