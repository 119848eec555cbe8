// The strip of one slot while it shows a DCA: the DCA's members, each in
// its colour, the MCA box while the system allows MCA or forces it on the
// mixes, and the box that forces the DCA's fader to 0 dB or lets it go.
// The slot gives it its index, its channel ("localMyChannel", null while
// the slot shows another kind) and whether it is selected.
import QtQuick 2.15
import JTDrivers 1.0
import JTQml 1.0

Item {
    id: strip
    objectName: "MultiChannelDCAStrip"
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    readonly property alias backEnd: backEnd
    readonly property real textSize: 12 * multiChannel.scaling
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    readonly property color amber: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
    readonly property color blue: Qt.rgba(64 / 255, 176 / 255, 251 / 255, 1)
    readonly property bool mcaActive: strip.localMyChannel !== null && strip.localMyChannel.isMCAActive
    readonly property bool faderForced: strip.localMyChannel !== null && strip.localMyChannel.isDCAFaderForcedToZero

    // Named and linked by the back end.
    QtSignalSlotSwitchDriver { id: allowMCA }
    QtSignalSlotSwitchDriver { id: mcaForceOnMix }

    MultiChannelDCAStripBackEnd {
        id: backEnd
        objectName: "DCAStripBackEnd"
        dcaChannel: strip.localMyChannel
    }
    Component.onCompleted: {
        backEnd.stripIndex = strip.stripIndex
        backEnd.allowMCADriver = allowMCA
        backEnd.mcaForceOnMixDriver = mcaForceOnMix
    }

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
            height: parent.height - y - mcaBox.height - faderBox.height - 2 * parent.spacing
            clip: true
            contentHeight: members.height
            Column {
                id: members
                width: parent.width
                spacing: 1
                Repeater {
                    model: backEnd.onChannelList
                    Rectangle {
                        objectName: "Member " + index
                        readonly property var member: backEnd.onChannelList.get(index)
                        width: members.width
                        height: strip.textSize + 4 * multiChannel.scaling
                        radius: 4
                        color: member !== null ? member.getQColorWithAlpha(100) : "transparent"
                        TextMetrics { id: memberMetrics; font: memberText.font }
                        Text {
                            id: memberText
                            objectName: "MemberText"
                            anchors.centerIn: parent
                            color: strip.textColour
                            font.pixelSize: strip.textSize
                            font.family: multiChannel.fontFamily
                            text: parent.member === null ? ""
                                  : multiChannel.fittedName(memberMetrics, parent.member.getChannelTypeShortName(),
                                                            parent.member.name, parent.width - 4)
                        }
                    }
                }
            }
        }
        Rectangle {
            id: mcaBox
            objectName: "MCABox"
            visible: mcaForceOnMix.value || allowMCA.value
            width: parent.width
            height: 2 * strip.textSize
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: mcaForceOnMix.value ? strip.blue : strip.mcaActive ? strip.amber : Qt.rgba(0.5, 0.5, 0.5, 0.2)
            Text {
                anchors.centerIn: parent
                text: qsTr("MCA")
                color: mcaForceOnMix.value || strip.mcaActive ? "white" : Qt.rgba(0.5, 0.5, 0.5, 0.2)
                font.pixelSize: strip.textSize
                font.family: multiChannel.fontFamily
            }
            MouseArea {
                anchors.fill: parent
                enabled: allowMCA.value
                onPressed: {
                    if (strip.mcaActive)
                        owner.dcaMCADeactivateMousePressed(strip.localMyChannel)
                    else
                        owner.dcaMCAActivateMousePressed(strip.localMyChannel)
                }
            }
        }
        Rectangle {
            id: faderBox
            objectName: "FaderBox"
            width: parent.width
            height: 3 * strip.textSize
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(strip.amber.r, strip.amber.g, strip.amber.b, strip.faderForced ? 1 : 0.2)
            Text {
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Fader to\nZero dB")
                color: strip.textColour
                font.pixelSize: strip.textSize
                font.family: multiChannel.fontFamily
            }
            MouseArea {
                anchors.fill: parent
                onPressed: {
                    if (strip.faderForced)
                        owner.dcaAllowDCAFaderMousePressed(strip.localMyChannel)
                    else
                        owner.dcaForceDCAFadertoZeroDBMousePressed(strip.localMyChannel)
                }
            }
        }
    }
}
