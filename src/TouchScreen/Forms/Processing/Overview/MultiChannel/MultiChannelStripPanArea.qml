// The pan of an overview strip: the channel's pan on the strip's bank
// switcher, the second pan of the divergence while the LCR+ main spreads
// the channel over its centre, and the name of the mix the pan is for.
// The strip says what shows; nothing here takes touch.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: area
    property QtObject panDriver: null
    property QtObject divergenceDriver: null
    property string panImage: ""
    property string label: ""
    property bool divergenceShown: false
    property string divergenceImage: ""
    property real scaling: 1

    PanBase {
        id: pan
        objectName: "Pan"
        anchors.verticalCenter: parent.verticalCenter
        x: area.divergenceShown ? 2 * area.scaling : (area.width - width) / 2
        scaleFactor: area.scaling * 0.8
        driver: area.panDriver
        panBaseImage.source: area.panImage
    }
    PanBase {
        objectName: "DivergencePan"
        visible: area.divergenceShown
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: pan.right
        anchors.leftMargin: 2 * area.scaling
        scaleFactor: area.scaling * 0.8
        driver: area.divergenceDriver
        panBaseImage.source: area.divergenceImage
    }
    Text {
        objectName: "PanLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: "white"
        font.pixelSize: 9 * area.scaling
        text: area.label
    }
}
