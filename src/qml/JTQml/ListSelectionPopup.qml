import QtQuick 2.15
import QtGraphicalEffects 1.15
import ThemeColours 1.0
import UISettingsSingleton 1.0
import StyleKeysSingleton 1.0

// The blocking layer with the list of a list selection. Showing it asks
// the driver for the external control, hiding it lets go; a click beside
// the list hides it, choosing a row sets the driver's index.
Rectangle {
    id: root
    property QtObject driver: null
    property real scaleFactor: 1.0
    property alias boxWidth: list.width
    property bool displayAsConnected: driver !== null && driver.displayAsConnected === true
                                      && UISettings.enableDisplayAsConnected
    readonly property real glowRadius: 8 * scaleFactor

    z: (parent ? parent.z : 0) + 4
    color: Theme.blockingLayerColour
    visible: false

    onVisibleChanged: {
        if (!driver)
            return
        if (visible) {
            if (driver.requestToggleExternalControl)
                driver.requestToggleExternalControl()
        } else if (driver.requestDisconnectExternalControl) {
            driver.requestDisconnectExternalControl()
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.visible = false
    }

    Panel {
        id: panel
        anchors.centerIn: parent
        style: StyleKeys.listPopupPanel
        width: listBackground.width + 12 * root.scaleFactor
        height: listBackground.height + 12 * root.scaleFactor

        Image {
            id: listBackground
            anchors.centerIn: parent
            width: list.width + 2 * root.glowRadius + 4 * root.scaleFactor
            height: list.height + 2 * root.glowRadius + 4 * root.scaleFactor
            sourceSize { width: width; height: height }
            source: "image://graphicsfactory/" + (root.displayAsConnected ? "LIST_BOX_BACKGROUND_TFTACTIVE"
                                                                          : "LIST_BOX_BACKGROUND_DEFAULT")
        }
        Glow {
            objectName: "popupListGlow"
            anchors.fill: list
            source: list
            visible: root.displayAsConnected
            radius: root.glowRadius
            samples: 16
            spread: 0.1
            color: Theme.tftActiveColour
        }
        ListBox {
            id: list
            objectName: root.driver && root.driver.netObjectName ? "Popup ListBox for " + root.driver.netObjectName
                                                                  : "Popup ListBox"
            anchors.centerIn: parent
            scaleFactor: root.scaleFactor
            model: root.driver ? root.driver.descriptions : null
            currentIndex: root.driver ? root.driver.currentIndex : -1
            onSelected: {
                if (root.driver)
                    root.driver.setCurrentIndex(index)
                root.visible = false
            }
        }
    }
}
