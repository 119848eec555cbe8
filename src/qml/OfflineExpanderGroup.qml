import QtQuick 2.15
import QtQuick.Controls 2.15

// One expander link port of the offline set-up: whether an expander hangs
// on it and which card sits in each of its four slots, each starting at the
// set-up in force. `changed` while the choice differs from that set-up.
Rectangle {
    id: group
    property QtObject manager: null
    property int port: 0
    property string title: ""
    property real s: 1
    // Raised each time the set-up in force was stored again, so that what
    // the manager answers is read once more.
    property int revision: 0
    readonly property bool connectedChoice: connectedSwitch.checked
    readonly property bool changed: {
        if (!manager)
            return false
        revision
        if (connectedSwitch.checked !== manager.currentPX40Connected(port))
            return true
        for (var slot = 0; slot < cards.count; ++slot) {
            var combo = cards.itemAt(slot)
            if (combo && combo.currentIndex !== manager.currentPX40CardIndex(port, slot))
                return true
        }
        return false
    }
    // The index into the manager's expander card types chosen for `slot`.
    function cardChoice(slot) {
        var combo = cards.itemAt(slot)
        return combo ? combo.currentIndex : -1
    }

    width: 560 * s
    height: content.implicitHeight + 40 * s
    radius: 8 * s
    color: Qt.rgba(30 / 255, 34 / 255, 42 / 255, 1)
    border.color: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)

    Column {
        id: content
        x: 20 * group.s
        y: 20 * group.s
        spacing: 12 * group.s
        Text {
            text: group.title
            color: "white"
            font { family: "Arial"; bold: true; pixelSize: Math.max(1, 30 * group.s) }
        }
        Switch {
            id: connectedSwitch
            objectName: "offlineExpander" + group.port + "Connected"
            text: qsTr("Connected")
            font { family: "Arial"; pixelSize: Math.max(1, 28 * group.s) }
            palette.windowText: "white"
            checked: group.manager ? (group.revision, group.manager.currentPX40Connected(group.port)) : false
        }
        Repeater {
            id: cards
            model: 4
            Row {
                property alias currentIndex: cardCombo.currentIndex
                spacing: 20 * group.s
                Text {
                    width: 140 * group.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Card %1").arg(index + 1)
                    color: "white"
                    font { family: "Arial"; pixelSize: Math.max(1, 28 * group.s) }
                }
                ComboBox {
                    id: cardCombo
                    objectName: "offlineExpander" + group.port + "Card" + (index + 1)
                    width: 360 * group.s
                    height: 60 * group.s
                    font { family: "Arial"; pixelSize: Math.max(1, 28 * group.s) }
                    model: group.manager ? group.manager.px40CardTypes : null
                    textRole: "name"
                    currentIndex: group.manager ? (group.revision, group.manager.currentPX40CardIndex(group.port, index))
                                                : -1
                }
            }
        }
    }
}
