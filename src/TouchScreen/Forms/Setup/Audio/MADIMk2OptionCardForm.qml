// The MADI Mk2 card page: the routing tab and the receiver status of links
// 1 to 4 and 5 to 8, with the card's sync source link beside the tabs.
// _parent is the page's back end.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml/JTQml/JTNet"
import "qrc:/qml"

Item {
    id: root
    objectName: "madiMk2Page"

    property real s: _screenScalingFactor

    width: 734 * s
    height: 402 * s

    Panel {
        anchors.fill: parent
        style: "GREY_BLUE_BACKGROUND_NO_BORDER_QML"
    }

    TabBar {
        id: tabBar
        objectName: "madiMk2TabBar"
        x: 10 * root.s
        scaleFactor: root.s
        tabHeight: 32 * root.s
        tabStyle: "TOP_EDGE"
        tabNameList: ["Routing", "BNC Status", "Opto Status"]
        tabDataList: [0, 1, 2]
        tabPages: [routingPage, bncStatusPage, optoStatusPage]
    }

    ListSelectionWidget {
        id: syncSource
        objectName: "syncSourceSelection"
        anchors.right: parent.right
        anchors.rightMargin: 10 * root.s
        anchors.bottom: tabBar.bottom
        anchors.bottomMargin: 5 * root.s
        width: 70 * root.s
        height: 24 * root.s
        fixedWidth: true
        havePermission: true
        scaleFactor: root.s
        driver: _parent ? _parent.syncSourceListSlection : null
        popupParent: root
    }

    Text {
        objectName: "syncSourceCaption"
        anchors.right: syncSource.left
        anchors.rightMargin: 5 * root.s
        anchors.verticalCenter: syncSource.verticalCenter
        text: "Sync source link: "
        textFormat: Text.PlainText
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }

    Panel {
        id: pane
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        anchors.fill: parent
        anchors.topMargin: tabBar.height

        MADIMk2OptionCardFormRouting {
            id: routingPage
            objectName: "madiMk2Routing"
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: tabBar.currentTabId === 0
            scalingFactor: root.s
            popupParent: root
        }
        MADIMk2OptionCardFormStatus {
            id: bncStatusPage
            objectName: "madiMk2BNCStatus"
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: tabBar.currentTabId === 1
            scalingFactor: root.s
            firstLinkNumber: 1
        }
        MADIMk2OptionCardFormStatus {
            id: optoStatusPage
            objectName: "madiMk2OptoStatus"
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: tabBar.currentTabId === 2
            scalingFactor: root.s
            firstLinkNumber: 5
        }
    }
}
