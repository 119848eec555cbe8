import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/JTQml"

// The south area set-up page: the views on offer beside the views chosen
// for the screen, and below them the settings of the chosen view selected.
Item {
    id: root
    objectName: "southSetupForm"
    readonly property real s: _screenScalingFactor
    readonly property var form: _parent
    readonly property int currentView: form ? form.currentView : -1

    // The settings page of each view type whose page is in the resources,
    // keyed by the type's number (BaseConfig's enumerators), with the
    // properties it takes ("config": the row's configuration,
    // "popupParent": this page). Every other type shows the no-selection
    // message.
    readonly property var settingsPages: ({
        0: { url: "qrc:/South/Views/SeparatePEQ/SeparateGraphsConfig.qml", properties: ["config"] },
        1: { url: "qrc:/South/Views/UnifiedPEQ/UnifiedGraphConfig.qml", properties: ["config"] },
        2: { url: "qrc:/South/Views/PEQValues/ValuesOnlyConfig.qml", properties: [] },
        3: { url: "qrc:/South/Views/Meters/SouthMetersConfig.qml", properties: ["config", "popupParent"] },
        4: { url: "qrc:/South/Views/GeneralInfo/GeneralInfoConfig.qml", properties: ["config", "popupParent"] },
        5: { url: "qrc:/South/Views/RTA/RTAConfig.qml", properties: ["config", "popupParent"] },
        6: { url: "qrc:/South/Views/PEQWithRTA/PEQWithRTAConfig.qml", properties: ["config", "popupParent"] },
        7: { url: "qrc:/South/Views/BigClock/BigClockConfig.qml", properties: ["config", "popupParent"] }
    })
    readonly property string noSettingsPage: "qrc:/South/NoSelectionMessage.qml"

    function loadSettings(loader, type, config) {
        var page = settingsPages[type]
        if (!page) {
            loader.setSource(noSettingsPage)
            return
        }
        var values = {}
        for (var i = 0; i < page.properties.length; ++i) {
            var name = page.properties[i]
            values[name] = name === "popupParent" ? root : config
        }
        loader.setSource(page.url, values)
    }

    // The settings loader of a chosen row.
    function settingsLoader(row) {
        return pages.itemAt(row)
    }

    width: 800 * s
    height: 600 * s
    clip: true

    Image {
        width: root.width + 8 * root.s
        height: root.height + 44 * root.s
        x: -4 * root.s
        y: -40 * root.s
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        sourceSize { width: width; height: height }
    }

    Row {
        id: lists
        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors { topMargin: 40 * root.s; leftMargin: 10 * root.s; rightMargin: 10 * root.s }
        spacing: 8 * root.s

        DropList {
            id: available
            objectName: "availableList"
            width: (lists.width - lists.spacing) / 2
            titleText: qsTr("Available Views")
            model: root.form ? root.form.availableViewModes : null
            copyOnDrag: true
            otherListView: chosen
            dragParent: root
            maxVisibleItems: 7
        }
        DropList {
            id: chosen
            objectName: "chosenList"
            width: (lists.width - lists.spacing) / 2
            titleText: qsTr("Chosen Views")
            model: root.form ? root.form.viewModes : null
            selectable: true
            addEndSpacer: true
            otherListView: available
            dragParent: root
            maxVisibleItems: 7
            onCurrentItemChanged: {
                if (root.form)
                    root.form.currentView = currentItem ? currentItem.itemIndex : -1
            }
        }
    }

    Panel {
        id: settings
        objectName: "settingsPanel"
        anchors { top: lists.bottom; left: parent.left; right: parent.right; margins: 6 * root.s }
        height: Math.max(0, Math.min(220 * root.s, root.height - lists.y - lists.height - 12 * root.s))
        style: "COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: root.currentView < 0 || !chosen.currentItem
               ? qsTr("Configure Selected View")
               : qsTr("Configure Selected View - ") + chosen.currentItem.title + qsTr(" (View ")
                 + (root.currentView + 1) + ")"

        Item {
            id: pageArea
            anchors { fill: parent; topMargin: settings.titleBandHeight }

            NoSelectionMessage {
                visible: root.currentView < 0
            }
            Repeater {
                id: pages
                model: root.form ? root.form.viewModes : null
                Loader {
                    objectName: "viewSettings"
                    anchors.fill: parent
                    active: true
                    asynchronous: !visible
                    visible: index === root.currentView
                    Component.onCompleted: root.loadSettings(this, model.Type, root.form.viewModes.get(index))
                }
            }
        }
    }
}
