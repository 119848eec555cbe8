// The input view of the routing screen: where the shown input or FX return
// sends to. On the left an overview of every destination, one band per
// destination type with one level bar per destination and a frame over
// the part the detail shows; beside it the detail, one panel per
// destination; on the right the DCA and mute group assignments and the
// input's IP direct out.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"
import JTDrivers 1.0
import JTQml 1.0

Item {
    id: routesOut
    objectName: "routesOut"

    property QtObject helpLinkedParent: null
    property int tabId: 0

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    // The destination panels and the assignment switches are made when the
    // view is first shown, not while it waits hidden behind the current one.
    property bool beenShown: false
    onVisibleChanged: if (visible) beenShown = true
    Component.onCompleted: if (visible) beenShown = true
    // The destination groups.
    readonly property QtObject groups: _parent && beenShown ? _parent.routingDataOut : null
    readonly property int outCount: _parent ? _parent.outCount : 0
    readonly property bool fxReturn: _parent && _parent.currentChannel ? _parent.currentChannel.isFXReturn : false
    readonly property real panelHeight: 100 * s
    readonly property real margin: 5 * s
    readonly property var tabHelpIds: ["RoutingInput_DCATab", "RoutingInput_MuteGroupTab"]

    // The entry at a row of a list of send entries: a list model of its own
    // or a filter over one.
    function entryAt(model, row) {
        if (!model || row < 0)
            return null
        if (model.mapToSource !== undefined && model.sourceModel !== undefined) {
            var source = model.mapToSource(model.index(row, 0))
            return model.sourceModel && source.valid && model.sourceModel.get !== undefined
                    ? model.sourceModel.get(source.row) : null
        }
        return model.get !== undefined ? model.get(row) : null
    }
    // "FX Send" becomes "FXS".
    function capitals(text) {
        return text.replace(/[^A-Z]/g, "")
    }
    function tellTab() {
        if (!_parent || !visible || tabId < 0 || tabId >= tabHelpIds.length)
            return
        _parent.disconnectExternalController()
        _parent.setRoutingHelp(tabHelpIds[tabId])
    }

    onTabIdChanged: {
        if (tabBar.currentTabId !== tabId)
            tabBar.currentTabId = tabId
        tellTab()
    }

    // The overview: per destination type a band with its name across and
    // one bar per destination; the frame marks what the detail shows.
    Panel {
        id: overview
        objectName: "outOverview"
        x: routesOut.margin
        y: routesOut.margin
        width: (60 + 190) * routesOut.s
        height: routesOut.height - 2 * routesOut.margin
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"

        readonly property real barsTop: 18 * routesOut.s
        readonly property real rowHeight: routesOut.outCount > 0
                                          ? Math.min(_maxBarWidth * routesOut.s,
                                                     (height - 36 * routesOut.s) / routesOut.outCount)
                                          : _maxBarWidth * routesOut.s

        Column {
            id: bands
            objectName: "outBands"
            y: overview.barsTop
            width: overview.width
            Repeater {
                model: routesOut.groups
                delegate: Item {
                    id: band
                    objectName: "outBand"
                    readonly property QtObject group: routesOut.entryAt(routesOut.groups, index)
                    readonly property QtObject entries: group ? group.unwrap : null
                    readonly property string groupName: group ? group.name : ""
                    readonly property bool dark: index % 2 === 0
                    width: bands.width
                    height: (group ? group.number : 0) * overview.rowHeight

                    Rectangle {
                        id: header
                        objectName: "outBandHeader"
                        width: 60 * routesOut.s
                        height: parent.height
                        color: band.dark ? "#000000" : "#202020"
                    }
                    Rectangle {
                        objectName: "outBandBackground"
                        x: header.width
                        width: 190 * routesOut.s
                        height: parent.height
                        color: band.dark ? "#80000000" : "#80202020"
                    }
                    TextMetrics {
                        id: nameMetrics
                        font: bandName.font
                        text: band.groupName
                    }
                    Text {
                        id: bandName
                        objectName: "outBandName"
                        anchors.centerIn: header
                        width: band.height
                        height: header.width
                        rotation: -90
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        clip: true
                        text: nameMetrics.advanceWidth > band.height ? routesOut.capitals(band.groupName) : band.groupName
                        color: "#d1d3d4"
                        font { family: "Arial"; pixelSize: Math.max(1, 14 * routesOut.f) }
                    }
                    Column {
                        x: header.width
                        Repeater {
                            model: band.entries
                            delegate: SendLevelBar {
                                objectName: "outSendLevelBar"
                                width: 190 * routesOut.s
                                height: overview.rowHeight
                                sendData: routesOut.entryAt(band.entries, index)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: viewPort
            objectName: "outViewPort"
            x: 0
            y: overview.barsTop + detail.contentY / routesOut.panelHeight * overview.rowHeight
            width: overview.width
            height: Math.min(detail.height, detail.contentHeight) / routesOut.panelHeight * overview.rowHeight
            color: "transparent"
            border.color: "white"
            border.width: 3 * routesOut.s
            opacity: 0.5
        }

        // A press inside the frame drags it, one outside it centres it on
        // the press; on release it is brought back within the rows.
        MouseArea {
            objectName: "outOverviewArea"
            anchors.fill: parent
            preventStealing: true
            property real grabOffset: 0

            function moveTo(top) {
                detail.contentY = (top - overview.barsTop) / overview.rowHeight * routesOut.panelHeight
            }
            function clamp() {
                var last = Math.max(0, detail.contentHeight - detail.height)
                detail.contentY = Math.max(0, Math.min(last, detail.contentY))
            }
            onPressed: {
                detail.cancelFlick()
                if (mouse.y >= viewPort.y && mouse.y <= viewPort.y + viewPort.height)
                    grabOffset = mouse.y - viewPort.y
                else
                    grabOffset = viewPort.height / 2
                moveTo(mouse.y - grabOffset)
            }
            onPositionChanged: if (pressed) moveTo(mouse.y - grabOffset)
            onReleased: clamp()
            onCanceled: clamp()
        }
    }

    // The detail: one panel per destination, in the overview's order.
    Flickable {
        id: detail
        objectName: "outDetail"
        x: overview.x + overview.width + 10 * routesOut.s
        y: overview.y
        width: 230 * routesOut.s
        height: overview.height
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: routesOut.outCount * routesOut.panelHeight

        Column {
            objectName: "outPanels"
            Repeater {
                model: routesOut.groups
                delegate: Column {
                    id: groupPanels
                    readonly property QtObject group: routesOut.entryAt(routesOut.groups, index)
                    readonly property QtObject entries: group ? group.unwrap : null
                    Repeater {
                        model: groupPanels.entries
                        delegate: RoutingPanel {
                            sendData: routesOut.entryAt(groupPanels.entries, index)
                            popupParent: routesOut
                            helpLinkedParent: routesOut.helpLinkedParent ? routesOut.helpLinkedParent : _parent
                        }
                    }
                }
            }
        }
    }

    // The DCA and mute group assignments.
    Item {
        id: assignments
        objectName: "outAssignments"
        x: detail.x + detail.width + 10 * routesOut.s
        y: routesOut.margin
        width: routesOut.width - x - routesOut.margin
        height: grids.y + grids.height

        TabBar {
            id: tabBar
            objectName: "routesOutTabBar"
            scaleFactor: routesOut.s
            tabNameList: [qsTr("DCA"), qsTr("Mute Group")]
            tabDataList: [0, 1]
            tabPages: [dcaGrid, muteGroupGrid]
            tabBlueDottedList: [_parent ? !_parent.dcasEmpty : false, _parent ? !_parent.muteGroupsEmpty : false]
            tabStyle: "TOP_EDGE"
            currentTabId: routesOut.tabId
            onCurrentTabIdChanged: routesOut.tabId = currentTabId
            onVisibleChanged: if (visible) routesOut.tellTab()
            Component.onCompleted: if (visible) routesOut.tellTab()
        }

        Item {
            id: grids
            y: tabBar.height + 4 * routesOut.s
            x: 4 * routesOut.s
            width: Math.max(dcaGrid.width, muteGroupGrid.width)
            height: Math.max(dcaGrid.height, muteGroupGrid.height)

            Grid {
                id: dcaGrid
                objectName: "outDCAGrid"
                visible: routesOut.tabId === 0
                columns: 4
                spacing: 4 * routesOut.s
                Repeater {
                    model: _parent && routesOut.beenShown ? _parent.dcas : null
                    delegate: RoutingSwitch {
                        objectName: "outDCASwitch"
                        width: 54 * routesOut.s
                        height: 52 * routesOut.s
                        scaleFactor: routesOut.s
                        backend: routesOut.entryAt(_parent ? _parent.dcas : null, index)
                        grid: dcaGrid
                        enabled: _parent ? _parent.haveDCAAssignmentsPermission : false
                        havePermission: enabled
                        popupParent: routesOut
                    }
                }
            }
            Grid {
                id: muteGroupGrid
                objectName: "outMuteGroupGrid"
                visible: routesOut.tabId === 1
                columns: 4
                spacing: 4 * routesOut.s
                Repeater {
                    model: _parent && routesOut.beenShown ? _parent.muteGroups : null
                    delegate: RoutingSwitch {
                        objectName: "outMuteGroupSwitch"
                        width: 54 * routesOut.s
                        height: 52 * routesOut.s
                        scaleFactor: routesOut.s
                        backend: routesOut.entryAt(_parent ? _parent.muteGroups : null, index)
                        grid: muteGroupGrid
                        showRedLED: true
                        enabled: _parent ? _parent.haveMuteGroupAssignmentsPermission : false
                        havePermission: enabled
                        popupParent: routesOut
                    }
                }
            }
        }
    }

    // The input's IP direct out: its source and what it follows (a touch
    // opens the options), and its level. An FX return has none.
    Panel {
        id: directOutPanel
        objectName: "directOutPanel"
        x: assignments.x
        width: assignments.width
        height: 170 * routesOut.s
        y: routesOut.height - height - routesOut.margin
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: routesOut.fxReturn ? "" : qsTr("Ip Direct Out")

        readonly property bool followTotal: _parent ? _parent.directOutputFollowTotalMainGain : false
        readonly property bool followFader: followTotal || (_parent ? _parent.directOutputFollowChannelFader : false)
        readonly property bool followMute: followTotal || (_parent ? _parent.directOutputFollowChannelMute : false)

        function onOff(on) {
            return on ? qsTr("On") : qsTr("Off")
        }

        Item {
            objectName: "directOutContent"
            anchors.fill: parent
            visible: !routesOut.fxReturn

            Column {
                id: directOutColumn
                objectName: "directOutColumn"
                x: 10 * routesOut.s
                y: directOutPanel.titleBandHeight + 6 * routesOut.s
                width: parent.width - directOutLevel.width - 30 * routesOut.s
                spacing: 6 * routesOut.s
                Text {
                    objectName: "directOutSourceText"
                    width: parent.width
                    elide: Text.ElideRight
                    text: _parent && _parent.ipDirectOutSourceBackend ? _parent.ipDirectOutSourceBackend.currentDescription
                                                                      : ""
                    color: "white"
                    font { family: "Arial"; pixelSize: Math.max(1, 14 * routesOut.f) }
                }
                Text {
                    objectName: "followDCAMutesText"
                    text: qsTr("Follow DCA/Mutes: ") + directOutPanel.onOff(directOutPanel.followTotal)
                    color: "#d1d3d4"
                    font { family: "Arial"; pixelSize: Math.max(1, 12 * routesOut.f) }
                }
                Text {
                    objectName: "followChFaderText"
                    text: qsTr("Follow Ch Fader: ") + directOutPanel.onOff(directOutPanel.followFader)
                    color: "#d1d3d4"
                    font { family: "Arial"; pixelSize: Math.max(1, 12 * routesOut.f) }
                }
                Text {
                    objectName: "followChMuteText"
                    text: qsTr("Follow Ch Mute: ") + directOutPanel.onOff(directOutPanel.followMute)
                    color: "#d1d3d4"
                    font { family: "Arial"; pixelSize: Math.max(1, 12 * routesOut.f) }
                }
            }
            MouseArea {
                objectName: "directOutOptionsArea"
                anchors.fill: directOutColumn
                onClicked: {
                    if (_parent && typeof _parent.showDCAOptions === "function")
                        _parent.showDCAOptions()
                }
            }

            LabelledRotary {
                id: directOutLevel
                objectName: "directOutLevel"
                x: parent.width - width - 15 * routesOut.s
                y: directOutPanel.titleBandHeight + 15 * routesOut.s
                rotaryWidth: 50 * routesOut.s
                rotaryHeight: 50 * routesOut.s
                rotaryScaleFactor: routesOut.s
                textLabelWidth: 70 * routesOut.s
                popupParent: routesOut
                rotaryAlias.driver: _parent ? _parent.ipDirectOutBackend : null
                rotaryAlias.tftConnectable: _parent !== null && _parent.tftConnectable && visible
                rotaryAlias.enableMouseControl: !(_parent !== null && _parent.tftConnectable)
                textLabelAlias.objectName: "directOutLevelText"
                textLabelAlias.text: {
                    var backend = rotaryAlias.driver
                    if (!backend)
                        return ""
                    return directOutFormat.interpretValue(backend.network_value)
                            + directOutFormat.interpretUnits(backend.network_value)
                }
                JTCCFormat {
                    id: directOutFormat
                    jtCCType: JTCCFormat.GAIN_OFFSET_DB_FORCE_ZERO
                    decimalPlaces: JTCCFormat.ONE_DECIMAL_PLACE
                    compressUnits: false
                }
            }
        }

        TargetHighlight {
            objectName: "directOutTargetHighlight"
            anchors.fill: parent
            channel: _parent ? _parent.currentChannel : null
            target: TargetHighlightBackEnd.INPUT_DIRECT_OUT_TARGET
            visibleOverride: routesOut.fxReturn
        }
    }
}
