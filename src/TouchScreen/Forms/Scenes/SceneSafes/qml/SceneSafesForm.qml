import QtQuick 2.12
import JTItems 1.0
import "qrc:/qml/JTQml"
import StyleKeysSingleton 1.0

// The safes editor screen: all-on, all-off, title, Apply and Cancel over a
// vertical tab bar of areas and, per area, its zoomable matrix.
Item {
    id: root
    objectName: "sceneSafesForm"
    readonly property real s: _screenScalingFactor
    readonly property int nodeType: _parent ? _parent.nodeType : SceneSafeNode.GlobalSafe
    readonly property bool locked: _parent ? _parent.locked : false
    readonly property var models: _parent ? _parent.models : null
    property real commonZoomFactor: 0.4

    function byType(globalSafe, recallFilter, updateFilter, roleFilter) {
        switch (nodeType) {
        case SceneSafeNode.GlobalSafe: return globalSafe
        case SceneSafeNode.RecallFilter: return recallFilter
        case SceneSafeNode.UpdateFilter: return updateFilter
        case SceneSafeNode.RoleFilter: return roleFilter
        }
        return ""
    }

    Image {
        objectName: "background"
        source: StyleKeys.backgroundImage
        width: 1024 * root.s
        height: 768 * root.s
        sourceSize { width: width; height: height }
        y: -37 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Image {
        id: onTexture
        objectName: "onTexture"
        x: -_ioCellSize; y: -_ioCellSize
        width: _ioCellSize; height: _ioCellSize
        source: root.byType("qrc:/Textures/GlobalSafeOn.png", "qrc:/Textures/RecallFilterOn.png",
                            "qrc:/Textures/UpdateFilterOn.png", "qrc:/Textures/RoleFilterOn.png")
        layer.enabled: true
    }
    Image {
        id: partialTexture
        objectName: "partialTexture"
        x: -_ioCellSize; y: -_ioCellSize
        width: _ioCellSize; height: _ioCellSize
        source: root.byType("qrc:/Textures/GlobalSafePartial.png", "qrc:/Textures/RecallFilterPartial.png",
                            "qrc:/Textures/UpdateFilterPartial.png", "qrc:/Textures/RoleFilterPartial.png")
        layer.enabled: true
    }
    Image {
        id: offTexture
        objectName: "offTexture"
        x: -_ioCellSize; y: -_ioCellSize
        width: _ioCellSize; height: _ioCellSize
        source: "qrc:/Textures/Off.png"
        layer.enabled: true
    }

    Panel {
        id: panel
        objectName: "safesPanel"
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors {
            fill: parent
            topMargin: 13 * root.s
            bottomMargin: 7 * root.s
            leftMargin: 10 * root.s
            rightMargin: 10 * root.s
        }

        FactoryButton {
            id: allOn
            objectName: "allOnButton"
            style: StyleKeys.momentaryDefault
            scaleFactor: root.s
            width: 130 * root.s
            anchors { top: parent.top; left: parent.left; margins: 3 * root.s }
            text: root.byType("Safe All", "Block All", "Update All", "Block All")
            enabled: !root.locked
            onClicked: _parent.setAll(SceneSafeNode.On)
        }

        FactoryButton {
            id: allOff
            objectName: "allOffButton"
            style: StyleKeys.momentaryDefault
            scaleFactor: root.s
            width: 130 * root.s
            anchors { top: parent.top; left: allOn.right; margins: 3 * root.s }
            text: root.byType("Safe None", "Allow All", "Update None", "Allow All")
            enabled: !root.locked
            onClicked: _parent.setAll(SceneSafeNode.Off)
        }

        Text {
            objectName: "safesTitle"
            text: _parent ? _parent.title : ""
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 14 * _fontScalingFactor) }
            anchors {
                top: parent.top
                left: allOff.right
                right: applyRow.left
                margins: 8 * root.s
            }
            height: 38 * root.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        SafesTabBar {
            id: tabBar
            objectName: "safesTabBar"
            anchors { top: parent.top; left: parent.left; topMargin: 43 * root.s; leftMargin: 8 * root.s }
            style: "FREE"
            tabList: root.models
            tabPages: {
                var pages = []
                for (var i = 0; i < matrices.count; ++i)
                    pages.push(matrices.itemAt(i))
                return pages
            }
            onTabAboutToChange: {
                var leaving = matrices.itemAt(tab)
                if (leaving && leaving.item)
                    root.commonZoomFactor = leaving.item.zoom
            }
            onTabChanged: {
                var entering = matrices.itemAt(tab)
                if (entering && entering.item)
                    entering.item.zoom = root.commonZoomFactor
            }
        }

        Item {
            id: content
            objectName: "safesContent"
            anchors {
                top: parent.top
                bottom: parent.bottom
                left: tabBar.right
                right: parent.right
                topMargin: 41 * root.s
                bottomMargin: 9 * root.s
                leftMargin: 9 * root.s
                rightMargin: 9 * root.s
            }

            Repeater {
                id: matrices
                model: root.models ? root.models.count : 0
                Loader {
                    id: loader
                    readonly property var area: root.models.get(index)
                    objectName: "matrixLoader_" + (area ? area.name : "")
                    anchors.fill: parent
                    active: _parent !== null && area !== null && area.shouldShow
                    visible: index === tabBar.currentTab
                    asynchronous: !(_parent && _parent.visible) || index !== tabBar.currentTab
                    sourceComponent: ScenesMatrix {
                        objectName: "matrix_" + loader.area.name
                        nodeType: root.nodeType
                        model: loader.area
                        columnsRoot: loader.area.columns
                        rowsRoot: loader.area.rows
                        cells: loader.area.cells
                        allCell: loader.area.allNode
                        onTextureItem: onTexture
                        partialTextureItem: partialTexture
                        offTextureItem: offTexture
                        locked: root.locked
                    }
                }
            }
        }

        Row {
            id: applyRow
            anchors { top: parent.top; right: parent.right; margins: 3 * root.s }
            spacing: 9 * root.s

            FactoryButton {
                objectName: root.byType("Global Safe Apply", "Recall Filter Apply", "Update Filter Apply",
                                        "Role Filter Apply")
                style: StyleKeys.momentaryGreen
                scaleFactor: root.s
                width: 100 * root.s
                text: root.nodeType === SceneSafeNode.UpdateFilter ? "Close" : "Apply"
                enabled: !root.locked && _parent !== null && _parent.dirty
                onClicked: _parent.apply()
            }
            FactoryButton {
                objectName: "cancelButton"
                style: StyleKeys.momentaryRed
                scaleFactor: root.s
                width: 100 * root.s
                text: "Cancel"
                visible: root.nodeType !== SceneSafeNode.UpdateFilter
                enabled: _parent !== null && (_parent.dirty || _parent.alwaysAllowCancel)
                onClicked: _parent.cancel()
            }
        }

        Image {
            objectName: "lockIcon"
            source: "image://graphicsfactory/ICON_WHITE_LOCK"
            width: 40 * root.s
            height: 40 * root.s
            sourceSize { width: width; height: height }
            anchors { top: content.top; left: content.left; margins: 8 * root.s }
            visible: root.locked
        }
    }
}
