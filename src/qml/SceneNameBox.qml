import QtQuick 2.15

// A coloured box showing one scene name, fitted to the box.
Rectangle {
    property alias text: nameText.text
    property alias textColour: nameText.color
    property real fontPixelSize: 12
    Text {
        id: nameText
        objectName: "sceneNameText"
        anchors.fill: parent
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        elide: Text.ElideRight
        font { family: "Arial"; pixelSize: Math.max(1, parent.fontPixelSize) }
    }
}
