// What feeds a mix or a main: tabs of inputs, FX returns, groups, DCAs and
// mute groups. The upper part holds the tab bar, the follow-main-pan key
// with its indicators and an overview of the tab's sources; the lower part
// a row of the sources' panels that the overview scrolls.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"

Item {
    id: view
    objectName: "routesIn"

    property QtObject inputsModel: null
    property QtObject fxReturnsModel: null
    property QtObject groupsModel: null
    // The main's view: its own help ids.
    property bool mainView: false
    property QtObject helpLinkedParent: null
    property int tabId: 0

    // What the matrix's view changes: the third tab, its help ids and the
    // groupings drawn behind its overview.
    property string thirdTabName: qsTr("Group")
    property string thirdTabHelp: "GroupTab"
    property string helpPrefix: mainView ? "RoutingMain_" : "RoutingMix_"
    property bool groupingsShown: false
    property QtObject thirdTabGroupings: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property real upperHeight: height / 2 + 41 * s
    readonly property real panelWidth: 110 * s
    readonly property var helpIds: [helpPrefix + "InputTab", helpPrefix + "FXReturnTab", helpPrefix + thirdTabHelp,
                                    helpPrefix + "DCATab", helpPrefix + "MuteGroupTab"]
    readonly property color followOnColour: Qt.rgba(0, 163 / 255, 125 / 255, 1)
    readonly property color followOffColour: Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)

    function showHelp() {
        if (_parent && tabId >= 0 && tabId < helpIds.length)
            _parent.setRoutingHelp(helpIds[tabId])
    }

    // Shown on the screen: placed in its loader and not hidden. A view
    // being made in the background is neither.
    readonly property bool onShow: parent !== null && tabBar.visible
    // The tabs' pages are made once the view has been on show, not while it
    // waits hidden behind the current one.
    property bool beenOnShow: false
    Component.onCompleted: if (onShow) beenOnShow = true

    onTabIdChanged: {
        tabBar.currentTabId = tabId
        // A view not on show leaves the help and the controller alone.
        if (!onShow || !_parent)
            return
        _parent.disconnectExternalController()
        showHelp()
    }
    onOnShowChanged: {
        if (!onShow)
            return
        beenOnShow = true
        showHelp()
    }

    // A row of source panels, one per entry; panels near the visible part
    // are made at once, the others in the background.
    component DetailRow: Flickable {
        id: detail
        property QtObject entries: null
        readonly property int count: entries ? entries.count : 0
        readonly property real ratio: contentWidth > 0 ? width / contentWidth : 0

        function entryAt(i) {
            if (!entries || i < 0 || i >= count)
                return null
            if (entries.get !== undefined)
                return entries.get(i)
            if (entries.sourceModel)
                return entries.sourceModel.get(entries.mapToSource(entries.index(i, 0)).row)
            return null
        }

        x: 0
        y: view.upperHeight
        width: view.width
        height: view.height - view.upperHeight
        contentWidth: count * view.panelWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            Repeater {
                model: detail.entries
                Loader {
                    objectName: "detailPanelLoader"
                    readonly property real scrollSlot: detail.contentX / view.panelWidth
                    width: view.panelWidth
                    height: 210 * view.s
                    asynchronous: !(index + 1 >= scrollSlot && index - 7 <= scrollSlot)
                    sourceComponent: VRoutingPanel {
                        sendData: detail.entryAt(index)
                        popupParent: view
                    }
                }
            }
        }
    }

    TabBar {
        id: tabBar
        objectName: "routesInTabBar"
        scaleFactor: view.s
        tabStyle: "TOP_EDGE"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), view.thirdTabName, qsTr("DCA"), qsTr("Mute Group")]
        tabDataList: [0, 1, 2, 3, 4]
        // The DCA and mute group tabs share one page of switches.
        tabPages: [inputsPage, fxReturnsPage, thirdTabPage, assignmentsPage, assignmentsPage]
        tabBlueDottedList: [false, false, false, _parent ? !_parent.dcasEmpty : false,
                            _parent ? !_parent.muteGroupsEmpty : false]
        currentTabId: view.tabId
        onCurrentTabIdChanged: view.tabId = currentTabId
    }

    Row {
        id: followPanItem
        objectName: "followPanRow"
        x: 500 * view.s
        anchors.verticalCenter: tabBar.verticalCenter
        spacing: 6 * view.s
        FactoryButton {
            objectName: "followMainPanButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 150 * view.s
            height: 30 * view.s
            scaleFactor: view.s
            style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
            text: qsTr("Follow Main Pan")
            fontSize: 12 * view.f
            enabled: _parent ? _parent.haveChannelAssignmentsPermission : false
            onClicked: routingRoot.showFollowPanDialog()
        }
        Repeater {
            model: [
                { "name": "followIndicator", "letter": "F" },
                { "name": "invertIndicator", "letter": "I" }
            ]
            Rectangle {
                readonly property bool lit: _parent !== null
                                            && (index === 0 ? _parent.currentChannelFollowPan
                                                            : _parent.currentChannelInvertPan)
                objectName: modelData.name
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * view.s
                height: 20 * view.s
                radius: 3 * view.s
                visible: _parent ? _parent.currentChannelHasFollowPanAbility : false
                color: lit ? view.followOnColour : view.followOffColour
                Text {
                    anchors.centerIn: parent
                    text: modelData.letter
                    color: "white"
                    font { family: "Arial"; bold: true; pixelSize: 14 * view.f }
                }
            }
        }
    }

    Panel {
        id: overviewPanel
        objectName: "overviewPanel"
        y: tabBar.height
        width: view.width
        height: view.upperHeight - tabBar.height
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
    }
    // Where a tab's overview goes, inside the panel's border.
    readonly property rect overviewArea: Qt.rect(overviewPanel.x + 10 * s, overviewPanel.y + 10 * s,
                                                 overviewPanel.width - 20 * s, overviewPanel.height - 20 * s)

    // Inputs: two rows of 64 over the panel; a press or drag anywhere on
    // them scrolls the detail row to the matching place.
    Loader {
        id: inputsPage
        objectName: "inputsPage"
        readonly property bool current: view.tabId === 0 && view.beenOnShow
        anchors.fill: parent
        active: current
        visible: current
        // Made once, kept: panels still being made are not thrown away.
        onCurrentChanged: if (current) active = true
        sourceComponent: Item {
            DetailRow {
                id: inputsDetail
                objectName: "inputsDetail"
                entries: view.inputsModel
            }
            Item {
                id: inputsOverview
                objectName: "inputsOverview"
                readonly property int maxMixes: 128
                readonly property int nRows: 2
                readonly property real ratio: inputsDetail.ratio
                readonly property int count: inputsDetail.count
                readonly property bool mapped: ratio > 0 && count > 0

                // Overview x (the rows laid end to end) to detail x and back.
                function toDetail(px) { return px * maxMixes / count / (nRows * ratio) }
                function fromDetail(cx) { return cx * count * nRows * ratio / maxMixes }
                function scrollTo(cx) {
                    var most = Math.max(0, inputsDetail.contentWidth - inputsDetail.width)
                    inputsDetail.contentX = Math.max(0, Math.min(most, cx))
                }

                x: view.overviewArea.x
                y: view.overviewArea.y
                width: view.overviewArea.width
                height: view.overviewArea.height

                Repeater {
                    model: inputsOverview.nRows
                    InputsRow {
                        y: index * inputsOverview.height / inputsOverview.nRows
                        width: inputsOverview.width
                        height: inputsOverview.height / inputsOverview.nRows
                        entries: view.inputsModel
                        rowOffset: index
                        maxMixes: inputsOverview.maxMixes
                        nRows: inputsOverview.nRows
                        viewPortX: inputsOverview.mapped ? inputsOverview.fromDetail(inputsDetail.contentX) : 0
                        viewPortWidth: inputsOverview.mapped ? inputsOverview.fromDetail(inputsDetail.width) : 0
                    }
                }

                MouseArea {
                    objectName: "inputsOverviewTouchArea"
                    anchors.fill: parent
                    property real offset: 0
                    // Multi-finger touches of a track pad need no guard here.
                    function along(mouse) { return mouse.y < height / 2 ? mouse.x : width + mouse.x }
                    onPressed: {
                        // Before the detail row is laid out there is nothing
                        // to map the press to.
                        if (!inputsOverview.mapped)
                            return
                        inputsDetail.cancelFlick()
                        var px = along(mouse)
                        var frameX = inputsOverview.fromDetail(inputsDetail.contentX)
                        var frameWidth = inputsOverview.fromDetail(inputsDetail.width)
                        var inside = px >= frameX && px < frameX + frameWidth
                        offset = inside ? inputsOverview.toDetail(px) - inputsDetail.contentX : inputsDetail.width / 2
                        inputsOverview.scrollTo(inputsOverview.toDetail(px) - offset)
                    }
                    onPositionChanged: {
                        if (inputsOverview.mapped)
                            inputsOverview.scrollTo(inputsOverview.toDetail(along(mouse)) - offset)
                    }
                }
            }
        }
    }

    Loader {
        id: fxReturnsPage
        objectName: "fxReturnsPage"
        readonly property bool current: view.tabId === 1 && view.beenOnShow
        anchors.fill: parent
        active: current
        visible: current
        // Made once, kept: panels still being made are not thrown away.
        onCurrentChanged: if (current) active = true
        sourceComponent: Item {
            DetailRow {
                id: fxReturnsDetail
                objectName: "fxReturnsDetail"
                entries: view.fxReturnsModel
            }
            SendLevelRow {
                objectName: "fxReturnsOverview"
                x: view.overviewArea.x
                y: view.overviewArea.y
                width: view.overviewArea.width
                height: view.overviewArea.height
                entries: view.fxReturnsModel
                flick: fxReturnsDetail
            }
        }
    }

    Loader {
        id: thirdTabPage
        objectName: "thirdTabPage"
        readonly property bool current: view.tabId === 2 && view.beenOnShow
        anchors.fill: parent
        active: current
        visible: current
        // Made once, kept: panels still being made are not thrown away.
        onCurrentChanged: if (current) active = true
        sourceComponent: Item {
            DetailRow {
                id: thirdDetail
                objectName: view.groupingsShown ? "mixesDetail" : "groupsDetail"
                entries: view.groupsModel
            }
            Loader {
                x: view.overviewArea.x
                y: view.overviewArea.y
                width: view.overviewArea.width
                height: view.overviewArea.height
                sourceComponent: view.groupingsShown ? mixesOverview : groupsOverview
                Component {
                    id: groupsOverview
                    SendLevelRow {
                        objectName: "groupsOverview"
                        entries: view.groupsModel
                        flick: thirdDetail
                    }
                }
                Component {
                    id: mixesOverview
                    MatrixInputsRow {
                        objectName: "mixesOverview"
                        entries: view.groupsModel
                        groupings: view.thirdTabGroupings
                        flick: thirdDetail
                    }
                }
            }
        }
    }

    // DCAs and mute groups: a grid of switches over the panel.
    Loader {
        id: assignmentsPage
        objectName: "assignmentsPage"
        x: view.overviewArea.x
        y: view.overviewArea.y
        width: view.overviewArea.width
        height: view.overviewArea.height
        active: view.beenOnShow && (view.tabId === 3 || view.tabId === 4)
        visible: view.tabId === 3 || view.tabId === 4
        sourceComponent: Grid {
            id: switchGrid
            readonly property bool muteGroups: view.tabId === 4
            readonly property QtObject entries: _parent ? (muteGroups ? _parent.muteGroups : _parent.dcas) : null
            readonly property bool permitted: _parent ? (muteGroups ? _parent.haveMuteGroupAssignmentsPermission
                                                                    : _parent.haveDCAAssignmentsPermission)
                                                      : false
            objectName: muteGroups ? "muteGroupGrid" : "dcaGrid"
            columns: 8
            spacing: 4 * view.s
            Repeater {
                model: switchGrid.entries
                RoutingSwitch {
                    objectName: "routingSwitch"
                    width: 64 * view.s
                    height: 62 * view.s
                    scaleFactor: view.s
                    backend: switchGrid.entries ? switchGrid.entries.get(index) : null
                    grid: switchGrid
                    enabled: switchGrid.permitted
                    havePermission: switchGrid.permitted
                    popupParent: view
                    showRedLED: switchGrid.muteGroups
                }
            }
        }
    }
}
