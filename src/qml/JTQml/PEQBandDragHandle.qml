import QtQuick 2.12
import QtQuick.Window 2.12

// The handle of one EQ band: the first touch drags it, a tap on a selected
// handle that hardly moved selects it again.
Item {
    id: handle

    property real dragPointRadius: 5
    property bool selected: false
    property bool pressed: touch.pressed
    property bool dragEnabled: true
    signal dragged(real dragX, real dragY)
    signal select(bool newlySelected)

    width: dragPointRadius * 4
    height: dragPointRadius * 4

    MultiPointTouchArea {
        id: touch
        anchors.fill: parent
        enabled: handle.dragEnabled
        maximumTouchPoints: 1
        mouseEnabled: true

        property bool pressed: false
        property point startScene
        property point startPoint
        property bool wasSelected: false

        onPressed: {
            var point = touchPoints[0];
            pressed = true;
            startScene = Qt.point(point.sceneX, point.sceneY);
            startPoint = Qt.point(handle.x + handle.width / 2, handle.y + handle.height / 2);
            wasSelected = handle.selected;
            if (!handle.selected) {
                handle.selected = true;
                handle.select(true);
            }
        }
        onUpdated: {
            var point = touchPoints[0];
            handle.dragged(startPoint.x + point.sceneX - startScene.x, startPoint.y + point.sceneY - startScene.y);
        }
        onReleased: {
            var point = touchPoints[0];
            pressed = false;
            handle.dragged(startPoint.x + point.sceneX - startScene.x, startPoint.y + point.sceneY - startScene.y);
            if (wasSelected && Math.abs(point.sceneX - startScene.x) < 2 * Screen.pixelDensity)
                handle.select(false);
        }
    }
}
