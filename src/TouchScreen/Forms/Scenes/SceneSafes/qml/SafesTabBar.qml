import QtQuick 2.12
import JTItems 1.0

// One tab per area in a column; a tab press moves the current tab.
Item {
    id: bar
    readonly property real s: _screenScalingFactor
    property string style: "FREE"
    property var tabList: null
    property int currentTab: 0
    // The page each tab shows, by tab id.
    property var tabPages: []
    signal tabAboutToChange(int tab)
    signal tabChanged(int tab)

    width: column.width
    height: column.height

    Column {
        id: column
        spacing: 4 * bar.s
        Repeater {
            model: bar.tabList ? bar.tabList.count : 0
            SafesTab {
                readonly property var area: bar.tabList.get(index)
                objectName: "tab_" + (area ? area.name : "")
                tabName: area ? area.name : ""
                tabId: index
                active: index === bar.currentTab
                style: bar.style
                backend: area ? area.allNode : null
                visible: area !== null && area.shouldShow
                width: 140 * bar.s
                height: 37 * bar.s
                onPressed: {
                    bar.tabAboutToChange(bar.currentTab)
                    bar.currentTab = tabId
                    bar.tabChanged(bar.currentTab)
                }
            }
        }
    }
}
