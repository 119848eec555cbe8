import QtQuick 2.12

// A scene description cell. Held for a quarter of a second it is shown
// half as large again at the top of `zoomParent`, opaque, until released.
Item {
    id: cell
    property Item zoomParent: null
    property string title: ""
    property color titleColor: "#d1d3d4"
    property string sceneDescription: ""
    readonly property bool zoomed: frame.parent !== cell
    readonly property real zoomScale: 1.5
    readonly property alias holdTimer: hold

    function zoom() {
        if (!zoomParent || zoomed)
            return
        frame.parent = zoomParent
        frame.scale = zoomScale
        frame.x = (zoomParent.width - frame.width * zoomScale) / 2
        frame.y = 0
        frame.z = 100
    }
    function unzoom() {
        if (!zoomed)
            return
        frame.parent = cell
        frame.scale = 1
        frame.x = 0
        frame.y = 0
        frame.z = 0
    }

    Component.onDestruction: unzoom()

    Timer {
        id: hold
        interval: 250
        repeat: false
        onTriggered: cell.zoom()
    }

    Rectangle {
        id: frame
        objectName: "sceneDescriptionFrame"
        width: cell.width
        height: cell.height
        transformOrigin: Item.TopLeft
        color: cell.zoomed ? "#191919" : "transparent"
        border { width: 1; color: cell.zoomed ? "black" : "#2D3B3F" }

        Text {
            id: heading
            objectName: "sceneDescriptionTitle"
            anchors { top: parent.top; topMargin: 3; horizontalCenter: parent.horizontalCenter }
            text: cell.title
            color: cell.titleColor
            font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
            textFormat: Text.PlainText
        }
        Item {
            id: body
            anchors { top: heading.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: 4 }
            clip: true
            Text {
                objectName: "sceneDescriptionText"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, body.width)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                text: cell.sceneDescription
                color: "#d1d3d4"
                font { family: "Arial"; pixelSize: Math.max(1, (_editor ? 8 : 9) * _fontScalingFactor) }
                textFormat: Text.PlainText
            }
        }
        MouseArea {
            objectName: "sceneDescriptionTouch"
            anchors.fill: parent
            onPressed: hold.restart()
            onReleased: { hold.stop(); cell.unzoom() }
            onCanceled: { hold.stop(); cell.unzoom() }
        }
        // Several fingers on the cell pan nothing on the Mac's touch pads.
        Loader {
            anchors.fill: parent
            active: Qt.platform.os === "osx"
            sourceComponent: MultiPointTouchArea {
                minimumTouchPoints: 2
                maximumTouchPoints: 10
                mouseEnabled: false
            }
        }
    }
}
