import QtQuick 2.12
import QtGraphicalEffects 1.15
import EastConfig 1.0
import "qrc:/qml/JTQml"
import StyleKeysSingleton 1.0

// The east pages' set-up: the page kinds on offer on the left, the three
// pages on the right with their Options keys, and Apply and Discard.
Item {
    id: root
    objectName: "eastSetupForm"
    readonly property real s: _screenScalingFactor
    readonly property var form: _EastSetupQuickForm
    width: 790 * s
    height: 572 * s

    function pageType(i) {
        if (!form)
            return EastSetupQuickForm.None
        return i === 0 ? form.page1Type : (i === 1 ? form.page2Type : form.page3Type)
    }
    function optionsDirty(i) {
        if (!form)
            return false
        return i === 0 ? form.page1OptionsDirty : (i === 1 ? form.page2OptionsDirty : form.page3OptionsDirty)
    }

    Image {
        width: root.width + 8 * root.s
        height: root.height + 44 * root.s
        x: -4 * root.s
        y: -40 * root.s
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        sourceSize { width: width; height: height }
    }

    Row {
        y: 60 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 150 * root.s

        Column {
            spacing: 10 * root.s
            Text {
                text: qsTr("Available Views")
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 16 * _fontScalingFactor) }
            }
            Grid {
                objectName: "availableViews"
                rows: 2
                spacing: 10 * root.s
                Repeater {
                    // A list of numbers is no model of its own: its entries by index.
                    model: root.form ? root.form.availableTypes.length : 0
                    Item {
                        readonly property int modelData: root.form.availableTypes[index]
                        width: available.width
                        height: available.height
                        EastListItemImage {
                            kind: parent.modelData
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border { width: 1; color: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1) }
                        }
                        EastListItem {
                            id: available
                            objectName: "availableView" + parent.modelData
                            kind: parent.modelData
                            pageIndex: -1
                            dragKey: "eastSetupDragDropNew"
                            dragRoot: root
                        }
                    }
                }
            }
        }

        Column {
            spacing: 70 * root.s
            Text {
                objectName: "chosenViewsTitle"
                text: qsTr("Chosen Views")
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 16 * _fontScalingFactor) }
            }
            Column {
                spacing: 10 * root.s
                Row {
                    spacing: 10 * root.s
                    Repeater {
                        model: 3
                        Column {
                            id: slot
                            readonly property int page: index
                            readonly property int kind: root.pageType(index)
                            spacing: 10 * root.s
                            Text {
                                text: qsTr("Page %1").arg(slot.page + 1)
                                color: "white"
                                anchors.horizontalCenter: parent.horizontalCenter
                                font { family: "Arial"; pixelSize: Math.max(1, emptyTile.width * 0.3) }
                            }
                            Item {
                                width: emptyTile.width
                                height: emptyTile.height
                                Glow {
                                    anchors.fill: emptyTile
                                    source: emptyTile
                                    radius: 10
                                    spread: 0.2
                                    color: "yellow"
                                    visible: root.form && root.form.currentPageIndex === slot.page
                                }
                                EastListItemImage {
                                    id: emptyTile
                                    kind: EastSetupQuickForm.None
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    color: "transparent"
                                    border { width: 1; color: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1) }
                                }
                                EastListItem {
                                    objectName: "chosenView" + slot.page
                                    kind: slot.kind
                                    pageIndex: slot.page
                                    dragKey: "eastSetupDragDropMove"
                                    draggable: slot.kind !== EastSetupQuickForm.None
                                    dragRoot: root
                                    onTapped: root.form.setCurrentPageIndex(slot.page)
                                    onKindChanged: root.form.setPageType(slot.page, slot.kind)
                                }
                                DropArea {
                                    id: drop
                                    objectName: "pageDropArea" + slot.page
                                    readonly property int pageIndex: slot.page
                                    anchors.fill: parent
                                    keys: ["eastSetupDragDropNew", "eastSetupDragDropMove"]
                                    Rectangle {
                                        anchors.fill: parent
                                        color: Qt.rgba(0, 1, 0, 0.5)
                                        visible: drop.containsDrag
                                    }
                                }
                            }
                            FactoryButton {
                                objectName: "optionsButton" + slot.page
                                style: StyleKeys.momentaryDefault
                                scaleFactor: root.s
                                width: 80 * root.s
                                height: 30 * root.s
                                enabled: slot.kind !== EastSetupQuickForm.None && slot.kind !== EastSetupQuickForm.Scenes
                                text: qsTr("Options") + (enabled && root.optionsDirty(slot.page) ? "*" : "")
                                onClicked: {
                                    root.form.setCurrentPageIndex(slot.page)
                                    root.form.optionsPressed(slot.page)
                                }
                            }
                        }
                    }
                }
                Row {
                    spacing: 20 * root.s
                    anchors.horizontalCenter: parent.horizontalCenter
                    FactoryButton {
                        objectName: "applyButton"
                        style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                        scaleFactor: root.s
                        width: 100 * root.s
                        height: 30 * root.s
                        text: qsTr("Apply")
                        enabled: root.form ? root.form.applyEnabled : false
                        onClicked: root.form.applyPressed()
                    }
                    FactoryButton {
                        objectName: "discardButton"
                        style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                        scaleFactor: root.s
                        width: 100 * root.s
                        height: 30 * root.s
                        text: qsTr("Discard")
                        enabled: root.form ? root.form.discardEnabled : false
                        onClicked: root.form.discardPressed()
                    }
                }
            }
        }
    }
}
