import QtQuick 2.12
import JTItems 1.0

// A row header delegate: the column header's looks with the axes swapped.
MouseArea {
    id: header
    property int depth: 0
    property var backend: null
    property var zoomController: null
    readonly property real c: _ioCellSize
    readonly property real zoom: zoomController ? zoomController.zoom : 1.0
    readonly property bool moving: zoomController ? zoomController.moving : false
    readonly property bool shown: backend ? backend.visible : false
    readonly property bool folded: backend ? backend.folded : true
    readonly property bool group: backend ? backend.hasChildren() : false
    readonly property int span: backend ? backend.rowCount : 0
    property var sceneRoot: null
    property point pressPoint

    x: depth * c * zoom
    y: (backend ? backend.offset : 0) * c * zoom
    width: 4 * c - x
    height: shown ? span * c * zoom : 0
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on y { enabled: !header.moving; NumberAnimation { duration: 200 } }
    Behavior on height { enabled: !header.moving; NumberAnimation { duration: 200 } }

    onPressed: {
        if (!sceneRoot) {
            var item = header
            while (item.parent)
                item = item.parent
            sceneRoot = item
        }
        pressPoint = mapToItem(sceneRoot, mouse.x, mouse.y)
    }
    onClicked: {
        var at = mapToItem(sceneRoot, mouse.x, mouse.y)
        if (Math.abs(at.x - pressPoint.x) + Math.abs(at.y - pressPoint.y) < 1.0 && backend)
            backend.toggleFolded()
    }

    BorderImage {
        objectName: "foldedLook"
        border { left: 25; right: 1; top: 25; bottom: 1 }
        height: header.shown ? header.span * header.c : 0
        width: header.width / header.zoom
        transformOrigin: Item.TopLeft
        scale: header.zoom
        source: (header.backend && header.backend.offset % 2 === 1) ? "qrc:/Textures/RowHeaderFolded.png"
                                                                      : "qrc:/Textures/AltRowHeaderFolded.png"
        opacity: header.folded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Image {
            width: header.c
            height: header.c
            visible: header.group
            source: "qrc:/Textures/Expand plus.png"
            rotation: header.folded ? 0 : 180
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }
    Text {
        objectName: "caption"
        anchors {
            fill: parent
            rightMargin: 1.1 * header.c * header.zoom
            leftMargin: header.group ? 0.7 * header.c * header.zoom : 0
        }
        opacity: header.folded ? 1 : 0
        text: header.backend ? header.backend.displayName : ""
        textFormat: Text.PlainText
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 0.3 * header.c) }
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
    }

    BorderImage {
        objectName: "unfoldedLook"
        border { left: 25; right: 1; top: 25; bottom: 1 }
        width: (3 - header.depth) * header.c / header.zoom
        height: header.shown ? header.span * header.c : 0
        transformOrigin: Item.TopLeft
        scale: header.zoom
        source: "qrc:/Textures/RowHeaderUnfolded" + Math.min(3, header.depth) + ".png"
        opacity: header.folded ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Image {
            width: header.c
            height: header.c
            visible: header.group
            source: "qrc:/Textures/Expand minus.png"
            rotation: header.folded ? -180 : 0
        }
    }
    // Unfolded, the name stands up the strip at the left, below the icon.
    Item {
        objectName: "unfoldedCaptionStrip"
        x: 0
        y: 0.7 * header.c * header.zoom
        width: header.c * header.zoom
        height: Math.max(0, header.height - 0.7 * header.c * header.zoom)
        opacity: header.folded ? 0 : 1
        Text {
            objectName: "unfoldedCaption"
            width: parent.height
            height: parent.width
            anchors.centerIn: parent
            rotation: -90
            text: header.backend ? header.backend.displayName : ""
            textFormat: Text.PlainText
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 0.3 * header.c) }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
        }
    }
}
