// The strip of one slot while it shows a wedge or in-ear monitor mix: one
// fixed row per channel that could be sent to it, shown while the engine
// reports that channel assigned. The slot gives it its index, its channel
// ("localMyChannel", null while the slot shows another kind) and whether
// it is selected.
import QtQuick 2.15
import JTQml 1.0

Item {
    id: strip
    objectName: "MultiChannelMonitorStrip"
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    readonly property alias backEnd: backEnd
    readonly property real textSize: 12 * multiChannel.scaling
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)

    MultiChannelMonitorStripBackEnd {
        id: backEnd
        objectName: "MonitorStripBackEnd"
        monitorChannel: strip.localMyChannel
    }
    Component.onCompleted: backEnd.stripIndex = strip.stripIndex

    Column {
        anchors.fill: parent
        anchors.margins: 2 * multiChannel.scaling
        spacing: 2 * multiChannel.scaling
        Text {
            objectName: "MembersTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Members")
            color: strip.textColour
            font.pixelSize: strip.textSize
            font.family: multiChannel.fontFamily
        }
        Flickable {
            objectName: "Members"
            width: parent.width
            height: parent.height - y
            clip: true
            contentHeight: members.height
            Column {
                id: members
                width: parent.width
                spacing: 1
                Repeater {
                    model: backEnd.relevantChannels
                    Rectangle {
                        objectName: "Member " + index
                        readonly property var member: modelData
                        readonly property var driver: index < backEnd.drivers.length ? backEnd.drivers[index] : null
                        visible: driver !== null && driver.value
                        width: members.width
                        height: visible ? strip.textSize + 4 * multiChannel.scaling : 0
                        radius: 4
                        color: member.getQColorWithAlpha(100)
                        TextMetrics { id: memberMetrics; font: memberText.font }
                        Text {
                            id: memberText
                            anchors.centerIn: parent
                            color: strip.textColour
                            font.pixelSize: strip.textSize
                            font.family: multiChannel.fontFamily
                            text: multiChannel.fittedName(memberMetrics, parent.member.getChannelTypeShortName(),
                                                          parent.member.name, parent.width - 4)
                        }
                    }
                }
            }
        }
    }
}
