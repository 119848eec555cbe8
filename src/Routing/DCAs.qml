// The DCA and monitor views: the channels of the kind the tab names, each
// a switch for its membership of the DCA or monitor mix shown. The back end
// hands over the current tab's model as the tab changes.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"

Item {
    id: root
    objectName: "dcaOrMonView"

    readonly property real s: _screenScalingFactor
    // false: the members of a DCA, true: of a monitor mix.
    property bool dcaOrMon: false
    property int tabId: 0
    readonly property var helpIds: ["RoutingDCAOrMon_InputTab", "RoutingDCAOrMon_FXReturnTab",
                                    "RoutingDCAOrMon_GroupTab", "RoutingDCAOrMon_AuxTab", "RoutingDCAOrMon_FXSendTab",
                                    "RoutingDCAOrMon_MainTab", "RoutingDCAOrMon_MatrixTab"]
    readonly property var columnCounts: [15, 8, 10, 10, 10, 8, 10]
    // The switches are made when the view is first shown, not while it
    // waits hidden behind the current one; once made they stay and follow
    // the tab's model.
    property bool switchesWanted: false
    onVisibleChanged: if (visible) switchesWanted = true
    Component.onCompleted: if (visible) switchesWanted = true

    // The help follows the tab while the view is shown; the external
    // controller stays connected across tabs here.
    function tellTab() {
        if (_parent && tabBar.visible && tabId >= 0 && tabId < helpIds.length)
            _parent.setRoutingHelp(helpIds[tabId])
    }

    onTabIdChanged: {
        tabBar.currentTabId = tabId
        tellTab()
    }

    TabBar {
        id: tabBar
        objectName: "dcaTabBar"
        x: 10 * root.s
        scaleFactor: root.s
        tabStyle: "TOP_EDGE"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                      qsTr("Matrix")]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        tabBlueDottedList: !_parent ? []
                           : root.dcaOrMon ? [_parent.monInputTabDotted, _parent.monFXReturnTabDotted,
                                              _parent.monGroupTabDotted, _parent.monAuxTabDotted,
                                              _parent.monFXSendTabDotted, _parent.monMainTabDotted,
                                              _parent.monMatrixTabDotted]
                                           : [_parent.dcaInputTabDotted, _parent.dcaFXReturnTabDotted,
                                              _parent.dcaGroupTabDotted, _parent.dcaAuxTabDotted,
                                              _parent.dcaFXSendTabDotted, _parent.dcaMainTabDotted,
                                              _parent.dcaMatrixTabDotted]
        onCurrentTabIdChanged: root.tabId = currentTabId
        onVisibleChanged: if (visible) root.tellTab()
    }

    Panel {
        id: pane
        objectName: "dcaPane"
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4 * root.s
        anchors.topMargin: 0

        Grid {
            id: switchGrid
            objectName: "dcaGrid"
            readonly property real cellSize: (root.tabId === 0 ? 46 : 64) * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * root.s
            columns: root.tabId >= 0 && root.tabId < root.columnCounts.length ? root.columnCounts[root.tabId] : 8
            spacing: 4 * root.s

            Repeater {
                id: repeater
                model: !_parent || !root.switchesWanted ? null
                       : root.dcaOrMon ? _parent.routingDataForMonitor : _parent.routingDataForDCA
                RoutingSwitch {
                    objectName: "routingSwitch"
                    width: switchGrid.cellSize
                    height: switchGrid.cellSize
                    scaleFactor: root.s
                    backend: repeater.model ? repeater.model.get(index) : null
                    visible: backend ? !backend.hidden : false
                    grid: switchGrid
                    havePermission: !_parent ? false : root.dcaOrMon ? _parent.haveChannelAssignmentsPermission
                                                                     : _parent.haveDCAAssignmentsPermission
                    popupParent: root
                }
            }
        }
    }
}
