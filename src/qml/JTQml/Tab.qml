// One tab of a QML tab row, drawn with the program's tab artwork. It
// reports a release of a single finger (or the mouse) on it or within
// 3 x scaleFactor around it.
import QtQuick 2.15

Image {
    id: root

    property real scaleFactor: 1.0
    property bool active: false
    property bool bluedotted: false
    property alias tabName: nameText.text
    property alias subtitle: subtitleText.text
    property int tabId: 0
    property bool resizeToFit: false
    property string style: ""
    property alias textObject: nameText
    property alias enabled: touchArea.enabled
    property int margin: 13 * scaleFactor

    signal pressed()

    objectName: tabName
    width: resizeToFit ? nameText.implicitWidth + 2 * margin : 70 * scaleFactor
    height: 41 * scaleFactor
    sourceSize: Qt.size(width, height)
    source: {
        if (!touchArea.enabled)
            return "image://graphicsfactory/TAB_DISABLED_" + style
        if (active)
            return "image://graphicsfactory/TAB_ACTIVE_" + style
        return "image://graphicsfactory/TAB_INACTIVE_" + (bluedotted ? "BLUEDOT_" : "") + style
    }

    Column {
        anchors.centerIn: parent

        Text {
            id: nameText
            objectName: "tabNameText"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
            color: !touchArea.enabled ? "#52575c" : (root.active ? "black" : "#d1d3d4")
        }

        Text {
            id: subtitleText
            objectName: "tabSubtitleText"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            visible: text !== ""
            font { family: "Arial"; pixelSize: Math.max(1, 8 * _fontScalingFactor) }
            color: root.active ? "black" : "#d1d3d4"
        }
    }

    MultiPointTouchArea {
        id: touchArea
        objectName: "tabTouchArea"
        anchors.fill: parent
        anchors.margins: -3 * root.scaleFactor
        minimumTouchPoints: 1
        maximumTouchPoints: 1
        touchPoints: [ TouchPoint { id: ownPoint } ]
        // A release reported again with a second point is not a tap.
        onReleased: {
            if (touchPoints.length === 1 && touchPoints[0] === ownPoint)
                root.pressed()
        }
    }
}
