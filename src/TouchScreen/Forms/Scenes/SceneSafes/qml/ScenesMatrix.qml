import QtQuick 2.12
import JTItems 1.0

// One area's matrix: the all-cell in the corner, the column and row header
// strips and the grid, all following one zoom and pan.
PinchZoom {
    id: zoomItem
    property int nodeType: SceneSafeNode.GlobalSafe
    property var model: null
    property var columnsRoot: null
    property var rowsRoot: null
    property var cells: null
    property var allCell: null
    property Item onTextureItem: null
    property Item partialTextureItem: null
    property Item offTextureItem: null
    property bool locked: false

    readonly property real s: _screenScalingFactor
    readonly property int c: _ioCellSize
    readonly property int columnCount: columnsRoot ? columnsRoot.rowCount : 0
    readonly property int rowCount: rowsRoot ? rowsRoot.rowCount : 0
    readonly property bool multipleColumns: columnCount > 1
    readonly property real gridTop: multipleColumns ? columnStrip.height : 2 * c
    readonly property real shiftX: offset.x + origin.x * (1 - zoom)
    readonly property real shiftY: offset.y + origin.y * (1 - zoom)

    cellSize: c
    minZoom: 0.3
    maxZoom: 1.0
    zoom: 0.75
    clip: true
    originOffset: Qt.point(rowStrip.width / zoom, columnStrip.height / zoom)
    contentObject: SceneSafesContentObject {
        rootColumn: zoomItem.columnsRoot
        rootRow: zoomItem.rowsRoot
    }

    Image {
        id: corner
        objectName: "allLabel"
        source: "qrc:/Textures/AllLabel.png"
        width: 70 * zoomItem.s
        height: 70 * zoomItem.s
        x: rowStrip.width - width
        y: zoomItem.gridTop - height
        transformOrigin: Item.BottomRight
        scale: zoomItem.zoom
        z: 10
        SceneCell {
            objectName: "allCell"
            width: zoomItem.c
            height: zoomItem.c
            anchors { right: parent.right; bottom: parent.bottom }
            nodeType: zoomItem.nodeType
            backend: zoomItem.allCell
            enabled: !zoomItem.moving && !zoomItem.locked
        }
    }

    Item {
        id: gridClip
        objectName: "gridClip"
        clip: true
        x: rowStrip.width
        y: zoomItem.gridTop
        width: zoomItem.width - x
        height: zoomItem.height - y
        SceneSafeItem {
            objectName: "grid"
            visible: zoomItem.multipleColumns
            enabled: visible && !zoomItem.moving && !zoomItem.locked
            model: zoomItem.multipleColumns ? zoomItem.model : null
            nodeType: zoomItem.nodeType
            zoom: zoomItem.zoom
            width: zoomItem.columnCount * zoomItem.c * zoomItem.zoom
            height: zoomItem.rowCount * zoomItem.c * zoomItem.zoom
            x: zoomItem.shiftX
            y: zoomItem.shiftY
            Behavior on width { enabled: !zoomItem.moving; NumberAnimation { duration: 200 } }
            Behavior on height { enabled: !zoomItem.moving; NumberAnimation { duration: 200 } }
        }
    }

    Item {
        id: rowStrip
        objectName: "rowHeaderStrip"
        clip: true
        x: 0
        y: zoomItem.gridTop
        width: 4 * zoomItem.c
        height: zoomItem.height - y
        Item {
            id: rowSurface
            objectName: "rowHeaderSurface"
            width: 4 * zoomItem.c
            height: zoomItem.rowCount * zoomItem.c * zoomItem.zoom
            y: zoomItem.shiftY
        }
    }

    Item {
        id: columnStrip
        objectName: "columnHeaderStrip"
        clip: true
        visible: zoomItem.multipleColumns
        x: rowStrip.width
        y: 0
        width: zoomItem.width - x
        height: columnSurface.height
        Item {
            id: columnSurface
            objectName: "columnHeaderSurface"
            width: zoomItem.columnCount * zoomItem.c * zoomItem.zoom
            height: 4 * zoomItem.c
            x: zoomItem.shiftX
        }
    }

    TreeInstantiator {
        objectName: "columnInstantiator"
        orientation: SceneSafeNode.Column
        nodeType: zoomItem.nodeType
        rootNode: zoomItem.multipleColumns ? zoomItem.columnsRoot : null
        component: Component { SceneColumnHeader {} }
        parentItem: columnSurface
        zoomController: zoomItem
        onTextureItem: zoomItem.onTextureItem
        partialTextureItem: zoomItem.partialTextureItem
        offTextureItem: zoomItem.offTextureItem
    }

    TreeInstantiator {
        objectName: "rowInstantiator"
        orientation: SceneSafeNode.Row
        nodeType: zoomItem.nodeType
        rootNode: zoomItem.rowsRoot
        component: Component { SceneRowHeader {} }
        parentItem: rowSurface
        zoomController: zoomItem
        onTextureItem: zoomItem.onTextureItem
        partialTextureItem: zoomItem.partialTextureItem
        offTextureItem: zoomItem.offTextureItem
    }

    MouseArea {
        objectName: "lockArea"
        z: 100
        enabled: zoomItem.locked
        x: (4 - zoomItem.zoom) * zoomItem.c
        y: (zoomItem.multipleColumns ? 4 - zoomItem.zoom : 2 - zoomItem.zoom) * zoomItem.c
        width: Math.max(0, zoomItem.width - x)
        height: Math.max(0, zoomItem.height - y)
    }
}
