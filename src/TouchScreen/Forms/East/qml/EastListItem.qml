import QtQuick 2.12
import QtGraphicalEffects 1.15
import EastConfig 1.0

// A tile that can be dragged: an available page kind (pageIndex -1) or one
// of the three pages. While it is dragged it rides on the view's root item
// and an icon at its corner tells what letting go would do.
Item {
    id: root
    property int kind: EastSetupQuickForm.None
    property int pageIndex: -1
    property string dragKey: "eastSetupDragDropNew"
    property bool draggable: true
    property Item dragRoot: null
    readonly property real s: _screenScalingFactor
    readonly property bool dragging: area.drag.active
    signal tapped()

    width: tile.width
    height: tile.height

    Item {
        id: mover
        width: tile.width
        height: tile.height
        property Item homeParent: root
        property point homePosition: Qt.point(0, 0)

        Drag.active: area.drag.active
        Drag.keys: [root.dragKey]
        Drag.hotSpot.x: area.mouseX
        Drag.hotSpot.y: area.mouseY
        Drag.source: root

        EastListItemImage {
            id: tile
            kind: root.kind
        }
        Glow {
            anchors.fill: tile
            source: tile
            radius: 10
            spread: 0.2
            color: "blue"
            visible: area.pressed && root.draggable
        }
        Image {
            objectName: "dropIndicator"
            width: 37 * root.s
            height: 37 * root.s
            x: -width / 2
            y: -height / 2
            visible: source != ""
            source: {
                if (!area.drag.active)
                    return ""
                var target = mover.Drag.target
                if (root.pageIndex < 0)
                    return target ? "image://graphicsfactory/ICON_TICK_LIST" : ""
                if (!target)
                    return "image://graphicsfactory/ICON_DELETE_LIST"
                return target.pageIndex === root.pageIndex ? "" : "image://graphicsfactory/ICON_SWAP"
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            drag.target: root.draggable ? mover : null
            onPressed: {
                if (!root.draggable || !root.dragRoot)
                    return
                var onRoot = mover.mapToItem(root.dragRoot, 0, 0)
                mover.parent = root.dragRoot
                mover.x = onRoot.x
                mover.y = onRoot.y
            }
            onReleased: {
                if (root.draggable && root.dragRoot) {
                    var target = mover.Drag.target
                    var moved = drag.active
                    if (target) {
                        if (root.pageIndex >= 0)
                            _EastSetupQuickForm.switchPages(root.pageIndex, target.pageIndex)
                        else
                            _EastSetupQuickForm.setPageType(target.pageIndex, root.kind)
                    } else if (moved && root.pageIndex >= 0) {
                        _EastSetupQuickForm.setPageType(root.pageIndex, EastSetupQuickForm.None)
                    }
                    mover.parent = root
                    mover.x = 0
                    mover.y = 0
                    if (!moved)
                        root.tapped()
                } else {
                    root.tapped()
                }
            }
        }
    }
}
