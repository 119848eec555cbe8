import QtQuick 2.15

// The system set-up page: the connection state of its back end on its
// first tab, the offline set-up of the simulated system beside it, the unit
// update page last. While a connection is
// being made or a rack is being updated only this page may be used; while
// an update runs not even its own tabs change. While a unit is connected
// the scene shows it on the tab.
Rectangle {
    id: root
    property QtObject backEnd: null
    property QtObject updateBackend: null
    property Item mainScene: null
    property int currentTab: 0
    readonly property int connectionState: backEnd && backEnd.connectionState !== undefined ? backEnd.connectionState : 0
    readonly property bool updateActive: updateBackend ? updateBackend.updateActive : false
    readonly property real s: Math.max(0.01, width / 2732)

    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

    function follow() {
        if (!mainScene)
            return
        mainScene.connectedStateFlag = connectionState === 2
        mainScene.tabBarBlocked = connectionState === 1 || updateActive
    }
    // A touch on a blocked tab bar while an update runs.
    function blockedTouch() {
        if (updateActive)
            updateBlockedMessage.visible = true
    }
    onConnectionStateChanged: follow()
    onUpdateActiveChanged: follow()
    onMainSceneChanged: follow()
    Component.onCompleted: follow()

    Row {
        id: tabs
        objectName: "systemTabs"
        x: 20 * root.s
        height: 80 * root.s
        spacing: 10 * root.s
        Repeater {
            // Each tab names the page it shows; the offline set-up sits
            // beside the connection, whose unit's set-up it stands in for.
            model: [{ title: qsTr("Online"), page: 0 }, { title: qsTr("Offline"), page: 2 },
                    { title: qsTr("Unit Update"), page: 1 }]
            Rectangle {
                objectName: "systemTab" + modelData.page
                readonly property bool selected: root.currentTab === modelData.page
                width: tabTitle.implicitWidth + 60 * root.s
                height: tabs.height
                color: selected ? Qt.rgba(30 / 255, 34 / 255, 42 / 255, 1) : "transparent"
                Text {
                    id: tabTitle
                    anchors.centerIn: parent
                    text: modelData.title
                    color: parent.selected ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "white"
                    font { family: "Arial"; bold: parent.selected; pixelSize: Math.max(1, 32 * root.s) }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (root.updateActive)
                            root.blockedTouch()
                        else
                            root.currentTab = modelData.page
                    }
                }
            }
        }
    }

    Item {
        id: pages
        y: tabs.height
        width: root.width
        height: root.height - y

        ConnectionPage {
            objectName: "connectionPage"
            anchors.fill: parent
            anchors.topMargin: 60 * root.s
            visible: root.currentTab === 0
            backEnd: root.backEnd
        }
        Text {
            objectName: "systemSetupState"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.currentTab === 0
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 40 * root.s) }
            text: root.connectionState === 2 ? qsTr("Connected") : (root.connectionState === 1 ? qsTr("Connecting")
                                                                                              : qsTr("Offline"))
        }
        OfflineSetupPage {
            objectName: "offlineSetupPage"
            anchors.fill: parent
            anchors.topMargin: 60 * root.s
            visible: root.currentTab === 2
            connected: root.connectionState !== 0
        }
        UnitUpdatePage {
            objectName: "unitUpdatePage"
            anchors.fill: parent
            visible: root.currentTab === 1
            updateBackend: root.updateBackend
            connectionInterface: root.backEnd
        }
    }

    // Not offered on screen yet: the import exists for the set-up page to
    // show it when wanted.
    Rectangle {
        id: csvImportButton
        objectName: "csvImportButton"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 20 * root.s
        y: 10 * root.s
        width: csvImportLabel.implicitWidth + 40 * root.s
        height: 60 * root.s
        radius: 4 * root.s
        color: csvImportArea.pressed ? "#404040" : "#606060"
        Text {
            id: csvImportLabel
            anchors.centerIn: parent
            text: qsTr("Import Show From CSV")
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 28 * root.s) }
        }
        MouseArea {
            id: csvImportArea
            anchors.fill: parent
            onClicked: {
                var url = csvImport.chooseFile()
                if (url.toString() === "")
                    return
                console.log("Selected CSV show file: " + url)
                csvImport.filename = url
                csvImport.load(url)
                console.log("loaded")
            }
        }
    }

    CSVShowImportUI {
        id: csvImport
        objectName: "csvShowImport"
        anchors.fill: parent
        z: 900
    }

    Rectangle {
        id: updateBlockedMessage
        objectName: "updateBlockedMessage"
        anchors.fill: parent
        visible: false
        color: "#aa191919"
        MouseArea {
            anchors.fill: parent
            onClicked: updateBlockedMessage.visible = false
        }
        Text {
            objectName: "updateBlockedText"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Complete or cancel update before\nselecting Online state")
            color: "white"
            font { family: "Arial"; pixelSize: 40 }
        }
    }
}
