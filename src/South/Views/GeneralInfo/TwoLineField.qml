import QtQuick 2.12

// A cell of a title line above the vertical centre and a value line below it.
Rectangle {
    id: cell
    property string text1: ""
    property string text2: ""
    property color text1color: "#d1d3d4"

    color: "transparent"
    border { width: 1; color: "#2D3B3F" }

    Text {
        objectName: "twoLineTitle"
        anchors { bottom: parent.verticalCenter; bottomMargin: 4; horizontalCenter: parent.horizontalCenter }
        text: cell.text1
        color: cell.text1color
        font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
        textFormat: Text.PlainText
    }
    Text {
        objectName: "twoLineValue"
        anchors { top: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: 2; rightMargin: 2 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: cell.text2
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
        textFormat: Text.PlainText
    }
}
