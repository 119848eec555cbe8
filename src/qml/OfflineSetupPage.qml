import QtQuick 2.15
import QtQuick.Controls 2.15
import JTQml 1.0

// The offline set-up page: the rack and surface models the editor
// simulates, the option card in each of their I/O ports and the expanders
// on their link ports, each choice starting at the set-up in force. Apply,
// offered only while no unit is connected and something differs from that
// set-up, stores each expander that changed, which its unit loads at once,
// and then, when a model or an I/O port's card changed, the rest, which
// builds the system again. Every control is named "offline..." for the
// tests.
Item {
    id: page
    // A unit is connected, or a connection is being made: its set-up is the
    // one in force, and nothing here may be applied.
    property bool connected: false
    readonly property real s: Math.max(0.01, width / 2732)
    readonly property alias manager: manager
    // Raised each time the expanders were stored, so that what the manager
    // answers is read once more.
    property int revision: 0
    readonly property var portCombos: [port1, port2, port3, port4, port5]
    readonly property var expanders: [expander0, expander1, expander2]
    // A model or an I/O port's card differs from the set-up in force.
    readonly property bool systemChanged: {
        revision
        if (rackCombo.currentIndex !== manager.currentVodAzuvType
                || surfaceCombo.currentIndex !== manager.currentSurfaceType)
            return true
        for (var i = 0; i < portCombos.length; ++i)
            if (portCombos[i].currentIndex !== manager.currentOptionCardIndex(i + 1))
                return true
        return false
    }
    readonly property bool expandersChanged: expander0.changed || expander1.changed || expander2.changed
    // A new system needs both models: a stored model that neither list
    // holds is chosen again first.
    readonly property bool canApply: !connected && (expandersChanged || systemChanged)
                                     && (!systemChanged || (rackCombo.currentIndex >= 0 && surfaceCombo.currentIndex >= 0))

    function apply() {
        if (!canApply)
            return
        // Every choice is taken before anything is stored: storing reads the
        // set-up in force again, and the choices start from it.
        var restart = systemChanged
        var rack = manager.vodAzuvTypes.get(rackCombo.currentIndex)
        var surface = manager.surfaceTypes.get(surfaceCombo.currentIndex)
        var cards = []
        for (var i = 0; i < portCombos.length; ++i)
            cards.push(manager.ioPortCardTypes.get(portCombos[i].currentIndex))
        var changedExpanders = []
        for (var port = 0; port < expanders.length; ++port) {
            var group = expanders[port]
            if (group.changed)
                changedExpanders.push({ port: port, connected: group.connectedChoice,
                                        cards: [0, 1, 2, 3].map(function(slot) {
                                            return manager.px40CardTypes.get(group.cardChoice(slot))
                                        }) })
        }
        for (var e = 0; e < changedExpanders.length; ++e) {
            var expander = changedExpanders[e]
            manager.setPX40Setup(expander.port, expander.connected, expander.cards[0], expander.cards[1],
                                 expander.cards[2], expander.cards[3])
        }
        if (restart)
            manager.setOfflineSetup(rack.type, surface.type, cards[0], cards[1], cards[2], cards[3], cards[4])
        revision++
    }

    OfflineSystemManager { id: manager }

    // A titled frame of the page.
    component Group: Rectangle {
        property string title: ""
        property real s: 1
        default property alias content: inside.data
        width: inside.implicitWidth + 60 * s
        height: inside.implicitHeight + titleText.height + 60 * s
        radius: 8 * s
        color: "transparent"
        border.color: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
        Text {
            id: titleText
            x: 30 * s
            y: 20 * s
            text: parent.title
            color: Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1)
            font { family: "Arial"; bold: true; pixelSize: Math.max(1, 36 * s) }
        }
        Column {
            id: inside
            x: 30 * s
            y: titleText.y + titleText.height + 20 * s
            spacing: 16 * s
        }
    }
    // A labelled combo of the page.
    component Choice: Row {
        property real s: 1
        property alias label: labelText.text
        property alias combo: choiceCombo
        property alias currentIndex: choiceCombo.currentIndex
        spacing: 20 * s
        Text {
            id: labelText
            width: 200 * s
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 28 * s) }
        }
        ComboBox {
            id: choiceCombo
            width: 400 * s
            height: 60 * s
            font { family: "Arial"; pixelSize: Math.max(1, 28 * s) }
            textRole: "name"
        }
    }

    Row {
        id: groups
        x: 60 * page.s
        y: 20 * page.s
        spacing: 60 * page.s

        Group {
            objectName: "offlineRackGroup"
            title: qsTr("VodAzuv")
            s: page.s
            Choice {
                id: rackCombo
                s: page.s
                label: qsTr("Model")
                combo.objectName: "offlineRackModel"
                combo.model: manager.vodAzuvTypes
                currentIndex: manager.currentVodAzuvType
            }
            Choice {
                id: port1
                s: page.s
                label: qsTr("I/O Port 1")
                combo.objectName: "offlinePort1"
                combo.model: manager.ioPortCardTypes
                currentIndex: (page.revision, manager.currentOptionCardIndex(1))
            }
            Choice {
                id: port2
                s: page.s
                // A compact rack has one I/O port.
                visible: rackCombo.currentIndex < 4
                label: qsTr("I/O Port 2")
                combo.objectName: "offlinePort2"
                combo.model: manager.ioPortCardTypes
                currentIndex: (page.revision, manager.currentOptionCardIndex(2))
            }
            Choice {
                id: port3
                s: page.s
                visible: rackCombo.currentIndex < 4
                label: qsTr("I/O Port 3")
                combo.objectName: "offlinePort3"
                combo.model: manager.ioPortCardTypes
                currentIndex: (page.revision, manager.currentOptionCardIndex(3))
            }
            Row {
                spacing: 30 * page.s
                OfflineExpanderGroup {
                    id: expander0
                    objectName: "offlineExpander0"
                    manager: manager
                    port: 0
                    s: page.s
                    revision: page.revision
                    title: qsTr("PX40 on Link 1/2")
                }
                OfflineExpanderGroup {
                    id: expander1
                    objectName: "offlineExpander1"
                    manager: manager
                    port: 1
                    s: page.s
                    revision: page.revision
                    title: qsTr("PX40 on Link 3/4")
                }
            }
        }

        Group {
            objectName: "offlineSurfaceGroup"
            title: qsTr("Surface")
            s: page.s
            Choice {
                id: surfaceCombo
                s: page.s
                label: qsTr("Model")
                combo.objectName: "offlineSurfaceModel"
                combo.model: manager.surfaceTypes
                currentIndex: manager.currentSurfaceType
            }
            Choice {
                id: port4
                s: page.s
                label: qsTr("I/O Port 4")
                combo.objectName: "offlinePort4"
                combo.model: manager.ioPortCardTypes
                currentIndex: (page.revision, manager.currentOptionCardIndex(4))
            }
            Choice {
                id: port5
                s: page.s
                // A compact surface has one I/O port.
                visible: surfaceCombo.currentIndex < 3
                label: qsTr("I/O Port 5")
                combo.objectName: "offlinePort5"
                combo.model: manager.ioPortCardTypes
                currentIndex: (page.revision, manager.currentOptionCardIndex(5))
            }
            OfflineExpanderGroup {
                id: expander2
                objectName: "offlineExpander2"
                manager: manager
                port: 2
                s: page.s
                revision: page.revision
                title: qsTr("PX40 on Link 5/6")
            }
        }
    }

    CheckBox {
        id: showInitialSetup
        objectName: "offlineShowInitialSetup"
        x: groups.x
        y: groups.y + groups.height + 40 * page.s
        text: qsTr("Show the system set-up dialog at every start")
        font { family: "Arial"; pixelSize: Math.max(1, 28 * page.s) }
        palette.windowText: "white"
        checked: manager.showInitialSetup
        onClicked: manager.showInitialSetup = checked
    }

    Button {
        id: applyButton
        objectName: "offlineApply"
        x: groups.x
        y: showInitialSetup.y + showInitialSetup.height + 30 * page.s
        width: 240 * page.s
        height: 70 * page.s
        text: qsTr("Apply")
        font { family: "Arial"; pixelSize: Math.max(1, 30 * page.s) }
        enabled: page.canApply
        onClicked: page.apply()
    }
}
