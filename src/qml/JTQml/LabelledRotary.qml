import QtQuick 2.15

// A rotary with a text label under it; the bound components fill the label.
Item {
    id: root
    property Item popupParent: null
    property bool havePermission: true
    property real rotaryWidth: 30
    property real rotaryHeight: 30
    property real rotaryScaleFactor: 1.0
    property real textLabelWidth: 30
    property real textLabelHeight: 20
    property alias rotaryAlias: rotary
    property alias textLabelAlias: label

    width: Math.max(rotary.width, label.width)
    height: rotary.height + label.height

    Rotary {
        id: rotary
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: root.rotaryWidth
        height: root.rotaryHeight
        scaleFactor: root.rotaryScaleFactor
        popupParent: root.popupParent
        havePermission: root.havePermission
    }
    Text {
        id: label
        anchors { top: rotary.bottom; horizontalCenter: parent.horizontalCenter }
        width: root.textLabelWidth
        height: root.textLabelHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
    }
}
