// A row of tabs of which exactly one is current. A tap reports the tab's
// id and makes that tab current; the row can stand on its side with the
// first label at the bottom.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: root

    property real scaleFactor: 1.0
    property alias tabNameList: repeater.model
    property var tabDataList: []
    property var tabBlueDottedList
    property alias tabBar: repeater
    property bool vertical: false
    property string tabStyle: ""
    property int currentTabId: 0
    property int tabHeight: 40 * scaleFactor
    // The pages the tabs show, by tab id, where each tab shows a page of
    // its own; empty where the tabs choose what one page shows.
    property var tabPages: []

    signal tabPressed(int tabId)

    state: vertical ? "vertical" : "horizontal"

    Row {
        id: row
        spacing: 6 * root.scaleFactor
        transformOrigin: Item.TopLeft

        Repeater {
            id: repeater

            Tab {
                objectName: "tab_" + modelData
                tabName: modelData
                tabId: root.tabDataList[index] !== undefined ? root.tabDataList[index] : 0
                active: tabId === root.currentTabId
                bluedotted: root.tabBlueDottedList !== undefined && root.tabBlueDottedList !== null
                            && root.tabBlueDottedList[index] === true
                resizeToFit: true
                style: root.tabStyle
                height: root.tabHeight
                scaleFactor: root.scaleFactor
                onPressed: {
                    root.tabPressed(tabId)
                    root.currentTabId = tabId
                }
            }
        }
    }

    states: [
        State {
            name: "horizontal"
            PropertyChanges { target: root; width: row.implicitWidth; height: row.implicitHeight }
            PropertyChanges { target: row; rotation: 0; y: 0 }
        },
        State {
            name: "vertical"
            PropertyChanges { target: root; width: row.implicitHeight; height: row.implicitWidth }
            PropertyChanges { target: row; rotation: -90; y: row.implicitWidth }
        }
    ]
}
