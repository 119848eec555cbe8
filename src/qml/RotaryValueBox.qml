import QtQuick 2.15

// The rotary's function and value while the rotary is held.
Rectangle {
    id: root
    property string functionText: ""
    property string valueText: ""
    property real m: 1
    property real textSize: 12

    width: Math.max(functionLabel.implicitWidth, valueLabel.implicitWidth) + 10 + 10 * m
    height: 106 * m
    radius: 8 * m
    color: Qt.rgba(230 / 255, 230 / 255, 230 / 255, 1)
    border.color: "black"
    border.width: 1

    Column {
        x: 10 * root.m
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: functionLabel
            objectName: "rotaryFunctionText"
            text: root.functionText
            color: "black"
            font { family: "Arial"; pixelSize: Math.max(1, root.textSize) }
        }
        Text {
            id: valueLabel
            objectName: "rotaryValueText"
            text: root.valueText
            color: "black"
            font { family: "Arial"; pixelSize: Math.max(1, root.textSize) }
        }
    }
}
