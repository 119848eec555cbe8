import QtQuick 2.12
import QtQuick.Layouts 1.12
import StyleKeysSingleton 1.0

// The last recalled show, the last, selected and next scene in four cells
// over a large clock.
Item {
    id: root
    objectName: "bigClockView"
    readonly property real s: _screenScalingFactor
    readonly property int maxSceneNumber: 500

    width: 1024 * s
    height: 167 * s

    readonly property var titles: [qsTr("Last Show"), qsTr("Last Scene"), qsTr("Selected Scene"), qsTr("Next Scene")]
    readonly property var colours: ["#d1d3d4", "#388ABA", "#F9ED32", "#39B54A"]

    function valueAt(index) {
        if (!_parent)
            return ""
        switch (index) {
        case 0: return _parent.displayFieldLastShow.lastShow
        case 1: return sceneText(_parent.displayFieldLastScene, _parent.displayFieldLastScene.lastScene)
        case 2: return sceneText(_parent.displayFieldSelectedScene, _parent.displayFieldSelectedScene.selectedScene)
        case 3: return sceneText(_parent.displayFieldNextScene, _parent.displayFieldNextScene.nextScene)
        }
        return ""
    }

    // A scene line: empty above the last scene number.
    function sceneText(field, name) {
        return !field || field.sceneNumber > maxSceneNumber ? "" : field.sceneNumber + ") " + name
    }

    MouseArea {
        objectName: "bigClockTouchArea"
        anchors.fill: parent
    }

    Image {
        objectName: "bigClockBackground"
        source: StyleKeys.backgroundImage
        width: 1024 * root.s
        height: 768 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * root.s
    }

    RowLayout {
        id: sceneRow
        objectName: "bigClockSceneRow"
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 8 }
        height: root.height / 3 - 8
        spacing: 2

        Repeater {
            model: 4
            delegate: Rectangle {
                objectName: "bigClockCell"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: "transparent"
                border { width: 1; color: "#2D3B3F" }
                Text {
                    objectName: "bigClockLabel"
                    anchors { top: parent.top; left: parent.left; right: parent.right }
                    height: parent.height / 2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    // The font is sized in pixels, so its floor is too: a floor in points is ignored.
                    minimumPixelSize: 6
                    text: root.titles[index]
                    color: root.colours[index]
                    font { family: "Arial"; pixelSize: Math.max(1, 14 * _fontScalingFactor) }
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "bigClockValue"
                    anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                    height: parent.height / 2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    // The font is sized in pixels, so its floor is too: a floor in points is ignored.
                    minimumPixelSize: 6
                    text: root.valueAt(index)
                    color: "#d1d3d4"
                    font { family: "Arial"; pixelSize: Math.max(1, 18 * _fontScalingFactor) }
                    textFormat: Text.PlainText
                }
            }
        }
    }

    Rectangle {
        objectName: "bigClockCellClock"
        anchors { top: sceneRow.bottom; topMargin: 2; left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: 8; rightMargin: 8; bottomMargin: 8 }
        color: "transparent"
        border { width: 1; color: "#2D3B3F" }

        Rectangle {
            objectName: "bigClockPanel"
            anchors { fill: parent; leftMargin: parent.width / 4; rightMargin: parent.width / 4; topMargin: 8; bottomMargin: 8 }
            color: "black"
            radius: 5
            border { width: 5; color: "#D9D9D9" }

            Rectangle {
                anchors { fill: parent; margins: 8 }
                color: "black"
                radius: 5
                border { width: 5; color: "black" }

                Text {
                    objectName: "bigClockTime"
                    anchors.centerIn: parent
                    text: _parent && _parent.displayFieldClock ? _parent.displayFieldClock.time : ""
                    color: "#00ccff"
                    font { family: "Digital-7 Mono"; pixelSize: Math.max(1, 64 * _fontScalingFactor) }
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
