import QtQuick 2.12
import "qrc:/qml/JTQml"

// The socket tab bar of a patching matrix: the rack's locations and the
// surface's in two slide-out groups, one open at a time. Pressing a
// sub-tab opens or closes its location; the matrix answers with
// socketTabChangeResponse, which sets the tab's shown state. A matrix
// whose rows are sockets opens its row locations through such a bar too,
// over its channel tabs.
Item {
    id: bar
    property var matrix: null
    property bool channelTabs: false
    property var model: matrix ? (channelTabs ? matrix.channelTabModel : matrix.socketTabModel) : null
    property int tabCount1: 7
    property int tabCount2: 5
    property bool inputs: true
    property bool vertical: false
    property bool radioMode: typeof _config !== "undefined" && _config.RadioMode
    property real scaleFactor: typeof _screenScalingFactor === "undefined" ? 1 : _screenScalingFactor
    property int rackTabWidth: 66
    property int surfaceTabWidth: 94
    property int tabWidth: 100
    property int tabHeight: 40
    // Which group is open: 0 the rack's, 1 the surface's.
    property int openGroup: 0
    // The shown state of every tab, by tab id.
    property var states: []
    // What each group had open when it was closed.
    property var remembered: [[], []]
    property var rememberedRadio: [0, -1]
    // As large as its tabs, so that what is laid out below the bar stays
    // clear of them.
    implicitWidth: groups.width
    implicitHeight: groups.height

    function groupOf(tabId) { return tabId < tabCount1 ? 0 : 1 }
    function firstOf(group) { return group === 0 ? 0 : tabCount1 }
    function countOf(group) { return group === 0 ? Math.min(tabCount1, tabTotal()) : Math.max(0, Math.min(tabCount2, tabTotal() - tabCount1)) }
    function tabTotal() { return model ? model.count : 0 }
    function isActive(tabId) { return states[tabId] === true }
    function activate(tabId, active, noRelayout) {
        if (channelTabs)
            matrix.channelTypeTabActivated(tabId, active, noRelayout)
        else
            matrix.socketLocationTabActivated(tabId, active, noRelayout)
    }
    function relayout() {
        if (vertical)
            matrix.relayoutSubRegionsVertically()
        else
            matrix.relayoutSubRegionsHorizontally()
    }
    function openGroupNumber(group) {
        if (group === openGroup || !matrix)
            return
        var other = openGroup
        var i
        if (radioMode) {
            for (i = firstOf(other); i < firstOf(other) + countOf(other); ++i)
                if (isActive(i)) {
                    rememberedRadio[other] = i
                    bar.activate(i, false, true)
                }
            var wanted = rememberedRadio[group] >= 0 ? rememberedRadio[group] : firstOf(group)
            for (i = firstOf(group); i < firstOf(group) + countOf(group); ++i)
                if (i === wanted)
                    bar.activate(i, true, true)
        } else {
            var kept = []
            for (i = firstOf(other); i < firstOf(other) + countOf(other); ++i) {
                kept.push(isActive(i))
                if (isActive(i))
                    bar.activate(i, false, true)
            }
            remembered[other] = kept
            var back = remembered[group]
            for (i = 0; i < countOf(group); ++i) {
                var on = back.length > i ? back[i] : i === 0
                if (on)
                    bar.activate(firstOf(group) + i, true, true)
            }
        }
        openGroup = group
        relayout()
    }
    function switchToTab(tabId) {
        openGroupNumber(groupOf(tabId))
        if (!isActive(tabId))
            activate(tabId, true, false)
    }

    function show(tabId, active) {
        var copy = states.slice()
        copy[tabId] = active
        states = copy
    }
    Connections {
        target: bar.matrix
        function onSocketTabChangeResponse(tabId, active) { if (!bar.channelTabs) bar.show(tabId, active) }
        function onChannelTabChangeResponse(tabId, active) { if (bar.channelTabs) bar.show(tabId, active) }
    }

    Grid {
        id: groups
        flow: bar.vertical ? Grid.TopToBottom : Grid.LeftToRight
        rows: bar.vertical ? -1 : 1
        columns: bar.vertical ? 1 : -1
        Repeater {
            model: 2
            Grid {
                id: group
                property int groupNumber: index
                property bool open: bar.openGroup === index
                flow: bar.vertical ? Grid.TopToBottom : Grid.LeftToRight
                rows: bar.vertical ? -1 : 1
                columns: bar.vertical ? 1 : -1
                Tab {
                    objectName: index === 0 ? "rackGroupTab" : "surfaceGroupTab"
                    scaleFactor: bar.scaleFactor
                    tabName: index === 0 ? qsTr("VodAzuv") : qsTr("Surface")
                    subtitle: bar.inputs ? qsTr("Input Sockets") : qsTr("Output Sockets")
                    active: group.open
                    onPressed: bar.openGroupNumber(group.groupNumber)
                }
                Item {
                    id: slide
                    clip: true
                    readonly property real fullLength: (bar.vertical ? bar.tabHeight : (index === 0 ? bar.rackTabWidth : bar.surfaceTabWidth)) * bar.scaleFactor * bar.countOf(index)
                    width: bar.vertical ? bar.tabWidth * bar.scaleFactor : (group.open ? fullLength : 0)
                    height: bar.vertical ? (group.open ? fullLength : 0) : bar.tabHeight * bar.scaleFactor
                    Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
                    Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
                    Grid {
                        flow: bar.vertical ? Grid.TopToBottom : Grid.LeftToRight
                        rows: bar.vertical ? -1 : 1
                        columns: bar.vertical ? 1 : -1
                        Repeater {
                            model: bar.countOf(group.groupNumber)
                            Tab {
                                readonly property int subTabId: bar.firstOf(group.groupNumber) + index
                                readonly property var info: bar.model ? bar.model.get(subTabId) : null
                                objectName: "subTab" + subTabId
                                scaleFactor: bar.scaleFactor
                                width: (bar.vertical ? bar.tabWidth : (group.groupNumber === 0 ? bar.rackTabWidth : bar.surfaceTabWidth)) * bar.scaleFactor
                                height: bar.tabHeight * bar.scaleFactor
                                tabId: subTabId
                                tabName: info ? info.name : ""
                                textObject.wrapMode: Text.WordWrap
                                textObject.maximumLineCount: 2
                                textObject.elide: Text.ElideRight
                                textObject.width: width - 4
                                textObject.horizontalAlignment: Text.AlignHCenter
                                textObject.font.pixelSize: Math.max(1, 11 * (typeof _fontScalingFactor === "undefined" ? 1 : _fontScalingFactor))
                                enabled: info ? info.enabled : false
                                active: bar.isActive(subTabId)
                                onPressed: bar.activate(subTabId, !active, false)
                            }
                        }
                    }
                }
            }
        }
    }
}
