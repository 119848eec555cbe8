// The group view: the inputs, FX returns, DCAs and mute groups of the group
// shown, one tab of assignment switches each.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"

Item {
    id: root
    objectName: "groupMembers"

    readonly property real s: _screenScalingFactor
    readonly property var helpIds: ["RoutingGroup_InputTab", "RoutingGroup_FXReturnTab", "RoutingGroup_DCATab",
                                    "RoutingGroup_MuteGroupTab"]
    property int tabId: 0
    // The switches are made when the view is first shown, not while it
    // waits hidden behind the current one.
    property bool beenShown: false
    onVisibleChanged: if (visible) beenShown = true
    Component.onCompleted: if (visible) beenShown = true
    readonly property QtObject backEnd: beenShown ? _parent : null

    // A change of tab or of the view's visibility moves the help, and a new
    // tab lets go of the external controller; a hidden view touches neither.
    function tellTab(changed) {
        if (!_parent || !tabBar.visible || tabId < 0 || tabId >= helpIds.length)
            return
        if (changed)
            _parent.disconnectExternalController()
        _parent.setRoutingHelp(helpIds[tabId])
    }

    onTabIdChanged: {
        tabBar.currentTabId = tabId
        tellTab(true)
    }

    // One tab's switches over a list of send entries, or over the filtering
    // proxy in front of one.
    component SwitchGrid: Grid {
        id: switchGrid
        property var entries: null
        property real cellSize: 46 * _screenScalingFactor
        property bool permission: true
        property bool muteGroups: false
        property Item popupParent: null

        // The entry at `row` of the model, looked up behind a proxy.
        function entryAt(model, row) {
            if (!model)
                return null
            if (model.get)
                return model.get(row)
            var source = model.mapToSource(model.index(row, 0))
            return model.sourceModel ? model.sourceModel.get(source.row) : null
        }

        spacing: 4 * _screenScalingFactor

        Repeater {
            id: repeater
            model: switchGrid.entries
            RoutingSwitch {
                objectName: "routingSwitch"
                width: switchGrid.cellSize
                height: switchGrid.cellSize
                scaleFactor: _screenScalingFactor
                backend: switchGrid.entryAt(repeater.model, index)
                grid: switchGrid
                havePermission: switchGrid.permission
                popupParent: switchGrid.popupParent
                showRedLED: switchGrid.muteGroups
            }
        }
    }

    TabBar {
        id: tabBar
        objectName: "groupTabBar"
        x: 10 * root.s
        scaleFactor: root.s
        tabStyle: "TOP_EDGE"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("DCA"), qsTr("Mute Group")]
        tabDataList: [0, 1, 2, 3]
        tabPages: [inputGrid, fxReturnGrid, dcaGrid, muteGroupGrid]
        tabBlueDottedList: _parent ? [!_parent.routingDataInToGroupInputsEmpty,
                                      !_parent.routingDataInToGroupFXReturnsEmpty, !_parent.dcasEmpty,
                                      !_parent.muteGroupsEmpty] : []
        onCurrentTabIdChanged: root.tabId = currentTabId
        onVisibleChanged: if (visible) root.tellTab(false)
    }

    Panel {
        id: pane
        objectName: "groupPane"
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4 * root.s
        anchors.topMargin: 0

        SwitchGrid {
            id: inputGrid
            objectName: "groupInputGrid"
            visible: root.tabId === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * root.s
            columns: 15
            entries: root.backEnd ? root.backEnd.routingDataInToGroupInputs : null
            permission: _parent ? _parent.haveChannelAssignmentsPermission : false
            popupParent: root
        }
        SwitchGrid {
            id: fxReturnGrid
            objectName: "groupFXReturnGrid"
            visible: root.tabId === 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * root.s
            columns: 8
            cellSize: 64 * root.s
            entries: root.backEnd ? root.backEnd.routingDataInToGroupFXReturns : null
            permission: _parent ? _parent.haveChannelAssignmentsPermission : false
            popupParent: root
        }
        SwitchGrid {
            id: dcaGrid
            objectName: "groupDCAGrid"
            visible: root.tabId === 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * root.s
            columns: 8
            cellSize: 64 * root.s
            entries: root.backEnd ? root.backEnd.dcas : null
            permission: _parent ? _parent.haveDCAAssignmentsPermission : false
            popupParent: root
        }
        SwitchGrid {
            id: muteGroupGrid
            objectName: "groupMuteGroupGrid"
            visible: root.tabId === 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * root.s
            columns: 8
            cellSize: 64 * root.s
            entries: root.backEnd ? root.backEnd.muteGroups : null
            permission: _parent ? _parent.haveMuteGroupAssignmentsPermission : false
            muteGroups: true
            popupParent: root
        }
    }
}
