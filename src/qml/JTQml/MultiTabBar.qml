// A row of tabs each of which its owner switches on or off. A tap only
// asks: it reports the tab's id and the state it would take, and nothing
// changes until the owner answers with tabChange(id, active).
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: root

    property alias tabModel: repeater.model
    property alias tabBar: repeater
    property bool vertical: false
    property bool reverseOrder: false
    property string tabStyle: "FREE"
    property int tabCount: repeater.model ? repeater.model.count : 0
    property real scaleFactor: 1.0

    signal tabPressed(int tabId, bool active)
    signal tabChange(int tabId, bool active)

    onTabChange: {
        for (var i = 0; i < repeater.count; ++i) {
            var tab = repeater.itemAt(i)
            if (tab !== null && tab.tabId === tabId)
                tab.active = active
        }
    }

    state: vertical ? "vertical" : "horizontal"

    Row {
        id: row
        spacing: 6 * root.scaleFactor
        transformOrigin: Item.TopLeft

        Repeater {
            id: repeater

            Tab {
                readonly property int entry: root.reverseOrder ? root.tabCount - 1 - index : index
                readonly property var shown: root.tabModel.get(entry)
                tabName: shown.name
                tabId: shown.tabId
                visible: shown.visible
                active: entry === 0
                resizeToFit: true
                style: root.tabStyle
                margin: 4 * root.scaleFactor
                scaleFactor: root.scaleFactor
                onPressed: root.tabPressed(tabId, !active)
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
