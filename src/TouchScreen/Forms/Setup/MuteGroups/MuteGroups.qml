// The mute groups page's grid: seven tabs of channel kinds over a grid of
// the shown kind's channels, each a switch for its membership of the group
// the page shows. _parent is the page's quick widget.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"

Item {
    id: root

    readonly property real s: _screenScalingFactor

    // Continues the page's panel behind the view.
    Panel {
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.fill: parent
        anchors.leftMargin: -3 * root.s
        anchors.rightMargin: -3 * root.s
        anchors.bottomMargin: -3 * root.s
        anchors.topMargin: -70 * root.s
    }

    Panel {
        id: pane
        objectName: "muteGroupsTabPane"
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        anchors.fill: parent
        anchors.topMargin: 40 * root.s
        anchors.bottomMargin: 9 * root.s
        anchors.leftMargin: 9 * root.s
        anchors.rightMargin: 9 * root.s

        Grid {
            id: grid
            objectName: "muteGroupsGrid"
            anchors.centerIn: parent
            columns: 16
            rowSpacing: 3 * root.s
            columnSpacing: 3 * root.s
            topPadding: 9 * root.s
            bottomPadding: 9 * root.s
            leftPadding: 9 * root.s
            rightPadding: 9 * root.s

            Repeater {
                objectName: "muteGroupsRepeater"
                model: _parent ? _parent.routingDataForMuteGroup : null

                RoutingSwitch {
                    objectName: "muteGroupSwitch_" + index
                    width: 43 * root.s
                    height: 43 * root.s
                    scaleFactor: root.s
                    backend: modelData
                    grid: grid
                    havePermission: _parent ? _parent.haveMuteGroupAssignmentPermission : false
                    popupParent: root
                    showRedLED: true
                    visible: modelData ? !modelData.hidden : false
                }
            }
        }
    }

    TabBar {
        id: tabBar
        objectName: "muteGroupsTabBar"
        scaleFactor: root.s
        tabNameList: ["Input", "FX Return", "Group", "Aux", "FX Send", "Main", "Matrix"]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        tabBlueDottedList: _parent ? [_parent.InputTabDotted, _parent.FXReturnTabDotted, _parent.GroupTabDotted,
                                      _parent.AuxTabDotted, _parent.FXSendTabDotted, _parent.MainTabDotted,
                                      _parent.MatrixTabDotted] : []
        tabStyle: "NORMAL_TAB"
        anchors.left: parent.left
        anchors.leftMargin: 10 * root.s
        anchors.bottom: pane.top
        anchors.bottomMargin: -1 * root.s
        Component.onCompleted: {
            if (_parent)
                _parent.tabId = currentTabId
        }
        onCurrentTabIdChanged: {
            if (_parent)
                _parent.tabId = currentTabId
        }
    }
}
