import QtQuick 2.12
import "qrc:/qml/JTQml"

// The settings of a general-information view: fields are dragged from
// "Available Fields" into "Chosen Fields", moved within it or dragged out
// of it, and "Fill Order" says how the cells flow.
Item {
    id: page
    objectName: "generalInfoConfig"
    anchors.fill: parent

    property QtObject config: null
    property Item popupParent: null
    readonly property real s: _screenScalingFactor
    readonly property real fieldHeight: 22 * s
    readonly property real margin: 5 * s
    readonly property bool availableDragActive: availableList.draggedIndex >= 0

    // A row of either list let go over `target` (a chosen row's or the end
    // area's drop area, or nothing).
    function availableDropped(fieldId, target) {
        if (!config || !target || target.dropIndex === undefined)
            return
        config.insertField(target.dropIndex, fieldId)
        if (target.endArea)
            chosenList.positionViewAtEnd()
    }
    function chosenDropped(index, target) {
        if (!config)
            return
        if (target && target.dropIndex !== undefined)
            config.moveField(index, target.dropIndex)
        else
            config.removeField(index)
    }

    Rectangle {
        id: availableBox
        objectName: "availableFieldsBox"
        anchors { top: parent.top; left: parent.left; bottom: parent.bottom; right: parent.horizontalCenter
                  topMargin: 20 * page.s; leftMargin: 20 * page.s; bottomMargin: 50 * page.s; rightMargin: 40 * page.s }
        color: "transparent"
        radius: 4
        border { width: 1; color: "white" }

        Text {
            id: availableTitle
            objectName: "availableFieldsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 22 * page.s
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Available Fields")
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
            textFormat: Text.PlainText
        }
        ListView {
            id: availableList
            objectName: "availableFieldsList"
            property int draggedIndex: -1
            anchors { top: availableTitle.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                      margins: page.margin }
            clip: true
            spacing: 5 * page.s
            snapMode: ListView.SnapToItem
            boundsBehavior: Flickable.StopAtBounds
            interactive: draggedIndex < 0
            model: page.config ? page.config.availableFields : null
            delegate: GeneralInfoDragText {
                objectName: "availableField"
                width: availableList.width
                height: page.fieldHeight
                text: model.text
                dragAngle: 35
                dragHotSpotX: 0.8
                dragParent: page
                onDragStarting: availableList.draggedIndex = index
                onDragEnding: {
                    availableList.draggedIndex = -1
                    page.availableDropped(model.fieldId, target)
                }
            }
        }
    }

    Image {
        objectName: "fieldsArrow"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -15 * page.s
        width: 50 * page.s
        height: 50 * page.s
        sourceSize { width: width; height: height }
        source: "qrc:/Icons/RightArrow.svg"
    }

    Rectangle {
        id: chosenBox
        objectName: "chosenFieldsBox"
        anchors { top: parent.top; right: parent.right; bottom: parent.bottom; left: parent.horizontalCenter
                  topMargin: 20 * page.s; rightMargin: 20 * page.s; bottomMargin: 50 * page.s; leftMargin: 40 * page.s }
        color: "transparent"
        radius: 4
        border { width: 1; color: "white" }

        Text {
            id: chosenTitle
            objectName: "chosenFieldsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 22 * page.s
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Chosen Fields")
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
            textFormat: Text.PlainText
        }
        ListView {
            id: chosenList
            objectName: "chosenFieldsList"
            property int draggedIndex: -1
            anchors { top: chosenTitle.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                      margins: page.margin }
            clip: true
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            interactive: draggedIndex < 0 && !page.availableDragActive
            model: page.config ? page.config.chosenFields : null
            delegate: GeneralInfoDestinationItem {
                objectName: "chosenField"
                listView: chosenList
                insertionIndex: index
                fieldHeight: page.fieldHeight
                dummyItem: model.fieldId === -1
                dragParent: page
                externalDragActive: page.availableDragActive
                text: model.text
                onDragStarting: chosenList.draggedIndex = index
                onDragEnding: {
                    chosenList.draggedIndex = -1
                    page.chosenDropped(index, target)
                }
            }
            // Below the last row: a drop here goes last.
            footer: Item {
                width: chosenList.width
                height: Math.max(page.fieldHeight, chosenList.height - Math.max(0, chosenList.count - 1) * page.fieldHeight)
                DropArea {
                    id: endArea
                    objectName: "chosenEndArea"
                    readonly property bool endArea: true
                    property int dropIndex: Math.max(0, chosenList.count - 1)
                    anchors.fill: parent
                }
                Rectangle {
                    objectName: "endInsertionBar"
                    width: parent.width
                    height: page.fieldHeight
                    visible: endArea.containsDrag
                    color: "green"
                    radius: 2
                }
            }
        }
    }

    Row {
        objectName: "fillOrderRow"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 * page.s }
        spacing: 10 * page.s
        Text {
            objectName: "fillOrderTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Fill Order")
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
            textFormat: Text.PlainText
        }
        ListSelectionWidget {
            objectName: "fillOrderSelect"
            driver: page.config ? page.config.fillOptionBackend : null
            popupParent: page.popupParent
            scaleFactor: _screenScalingFactor
        }
    }
}
