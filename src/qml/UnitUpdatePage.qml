import QtQuick 2.15
import QtQuick.Controls 2.15
import JTQml 1.0
import "qrc:/qml/JTQml"

// The system page's "Unit Update" tab: pick a rack or type its address,
// give its admin password, connect, compare its firmware with what this
// program carries, and update it. Every outcome raises a message; some
// reset the page when acknowledged.
Item {
    id: root
    property QtObject connectionInterface: null
    property QtObject updateBackend: null
    readonly property real designWidth: 2712
    readonly property real designHeight: 1415
    readonly property real s: Math.max(0.01, Math.min(width / designWidth, height / designHeight))
    readonly property bool customChosen: unitList.currentIndex <= 0
    readonly property bool addressValid: connectionInterface !== null
                                         && connectionInterface.isIPAddressValid(addressField.text)
    readonly property bool formValid: !customChosen || addressValid
    readonly property bool connecting: updateBackend ? updateBackend.connectingToStageBox : false
    readonly property bool connected: updateBackend ? updateBackend.stageBoxConnected : false

    function connectToUnit() {
        if (!updateBackend || !connectButton.enabled)
            return
        var entry = updateBackend.stageBoxNames.get(unitList.currentIndex)
        var unit = customChosen ? addressField.text : (entry ? entry.name : "")
        updateBackend.updateRequested(unit, passwordField.text)
    }
    function showOutcome(title, message, resets) {
        messageLayer.title = title
        messageLayer.message = message
        messageLayer.resets = resets
        messageLayer.visible = true
    }

    Connections {
        target: root.updateBackend
        ignoreUnknownSignals: true
        function onAuthenticationResult(authenticated) {
            if (!authenticated)
                root.showOutcome(qsTr("Error"), qsTr("Authentication failed, password incorrect"), true)
        }
        function onUnitFirmwareupdateFailed() {
            root.showOutcome(qsTr("Error"), qsTr("Firmware update failed, Please restart your VodAzuv and try again"),
                             true)
        }
        function onUnitWillRebootWarning() {
            root.showOutcome(qsTr("Updated Firmware"), qsTr("The VodAzuv will now reboot to complete update"), false)
        }
        function onBelowMinimumFirmwareVersionWarning() {
            root.showOutcome(qsTr("Incompatible Version"),
                             qsTr("This updater only supports upgrading from version V1.9 and higher"), true)
        }
        function onUpdateSuccess() {
            root.showOutcome(qsTr("Update Success"), qsTr("VodAzuv firmware update complete"), false)
        }
        function onStageBoxNotFound() {
            root.showOutcome(qsTr("Connection Failure"), qsTr("Failed to connected to VodAzuv"), false)
        }
        function onFailedToReadFirmwareVersion() {
            root.showOutcome(qsTr("Error"), qsTr("Failed to read VodAzuv Firmware version"), true)
        }
        function onUnitFailedToReboot() {
            root.showOutcome(qsTr("Error"), qsTr("VodAzuv failed to reboot after update. Please restart your VodAzuv"),
                             true)
        }
        function onFailedToFindNewFirmwareFiles() {
            root.showOutcome(qsTr("Error"), qsTr("Failed to open new Firmware update files"), true)
        }
        function onSelectedStageBoxIndexChanged(index) {
            unitList.currentIndex = index
        }
    }

    Item {
        id: design
        width: root.designWidth
        height: root.designHeight
        scale: root.s
        transformOrigin: Item.TopLeft

        // ------------------------------------------------ the left column
        Column {
            x: 60
            y: 60
            width: 1000
            spacing: 40

            Text {
                objectName: "programFirmwareVersion"
                text: qsTr("Vantor Firmware Version: ") + (root.updateBackend ? root.updateBackend.firmwareVersion : "")
                color: "white"
                font { family: "Arial"; pixelSize: 44 }
            }
            Row {
                spacing: 30
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Selected Unit: ")
                    color: "white"
                    font { family: "Arial"; pixelSize: 44 }
                }
                ComboBox {
                    id: unitList
                    objectName: "unitList"
                    width: 520
                    height: 90
                    font { family: "Arial"; pixelSize: 40 }
                    model: root.updateBackend ? root.updateBackend.stageBoxNames : null
                    textRole: "name"
                    displayText: {
                        var list = root.updateBackend ? root.updateBackend.stageBoxNames : null
                        var entry = list && list.count > 0 ? list.get(currentIndex) : null
                        return entry ? entry.name : ""
                    }
                    onActivated: if (root.updateBackend) root.updateBackend.userChangedSelectedUnit(index)
                    // The back end's choice, when the list first comes.
                    function showSelected() {
                        var list = root.updateBackend ? root.updateBackend.stageBoxNames : null
                        if (!list)
                            return
                        for (var i = 0; i < list.count; ++i)
                            if (list.get(i).selected)
                                currentIndex = i
                    }
                    onModelChanged: showSelected()
                    Component.onCompleted: showSelected()
                }
            }
            TextField {
                id: addressField
                objectName: "addressField"
                width: 800
                height: 90
                font { family: "Arial"; pixelSize: 40 }
                placeholderText: qsTr("Enter IP address")
                enabled: root.customChosen
            }
            Row {
                spacing: 30
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Admin Password: ")
                    color: "white"
                    font { family: "Arial"; pixelSize: 44 }
                }
                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    width: 520
                    height: 90
                    font { family: "Arial"; pixelSize: 40 }
                    echoMode: TextInput.Password
                }
            }
            FactoryButton2 {
                id: connectButton
                objectName: "connectButton"
                width: 520
                height: 110
                styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                latching: false
                nonLatchingActivateOnRelease: true
                buttonName: qsTr("Connect To Unit")
                fontPixelSize: 40
                enabled: root.formValid && !root.connecting && !root.connected
                driver: QtObject {
                    property bool value: false
                    function setValue(v) { if (v) root.connectToUnit() }
                }
            }
        }

        // ------------------------------------------------ the right panel
        Rectangle {
            x: 1120
            y: 40
            width: root.designWidth - x - 40
            height: root.designHeight - 80
            color: Qt.rgba(30 / 255, 34 / 255, 42 / 255, 1)
            radius: 12

            Column {
                x: 50
                y: 40
                width: parent.width - 100
                spacing: 30

                Row {
                    spacing: 20
                    Text {
                        objectName: "targetText"
                        text: qsTr("Target VodAzuv: ")
                              + (root.updateBackend ? root.updateBackend.targetVodAzuvString : "")
                        color: "white"
                        font { family: "Arial"; pixelSize: 44 }
                    }
                    Text {
                        objectName: "targetAddressText"
                        text: root.connected
                              ? qsTr("(Connected at ") + root.updateBackend.targetVodAzuvIPAddressString + ")"
                              : qsTr("(Not Connected)")
                        color: root.connected ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "grey"
                        font { family: "Arial"; pixelSize: 44 }
                    }
                }
                Item {
                    width: parent.width
                    height: 70
                    Repeater {
                        model: [qsTr("Firmware"), qsTr("Current Version"), qsTr("New Version"), qsTr("Status")]
                        Text {
                            x: [0, firmwareRow.currentVersionX, firmwareRow.newVersionX, firmwareRow.statusX][index]
                            text: modelData
                            color: "grey"
                            font { family: "Arial"; pixelSize: 40; bold: true }
                        }
                    }
                }
                UpdateStatusComponent {
                    id: firmwareRow
                    objectName: "firmwareRow"
                    width: parent.width
                    backend: root.updateBackend ? root.updateBackend.stageBoxFirmware : null
                }
                UpdateStatusComponent {
                    objectName: "mainFirmwareRow"
                    width: parent.width
                    backend: root.updateBackend ? root.updateBackend.stageBoxM4Firmware : null
                }
                Row {
                    spacing: 40
                    FactoryButton2 {
                        objectName: "updateButton"
                        width: 520
                        height: 110
                        styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                        latching: false
                        nonLatchingActivateOnRelease: true
                        buttonName: qsTr("Update VodAzuv")
                        fontPixelSize: 40
                        visible: root.updateBackend ? root.updateBackend.canUpdate : false
                        enabled: visible
                        driver: QtObject {
                            property bool value: false
                            function setValue(v) { if (v && root.updateBackend) root.updateBackend.startUpdate() }
                        }
                    }
                    FactoryButton2 {
                        objectName: "cancelButton"
                        width: 520
                        height: 110
                        styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                        latching: false
                        nonLatchingActivateOnRelease: true
                        buttonName: qsTr("Cancel Update")
                        fontPixelSize: 40
                        visible: root.updateBackend ? root.updateBackend.canUpdate : false
                        enabled: root.updateBackend ? root.updateBackend.canCancel : false
                        driver: QtObject {
                            property bool value: false
                            function setValue(v) { if (v && root.updateBackend) root.updateBackend.reset() }
                        }
                    }
                }
                Text {
                    objectName: "progressText"
                    visible: root.connected
                    text: qsTr("Update Progress: ") + (root.updateBackend ? root.updateBackend.updateStateString : "")
                    color: "white"
                    font { family: "Arial"; pixelSize: 44 }
                }
                Text {
                    objectName: "statusText"
                    text: root.updateBackend ? root.updateBackend.statusText : ""
                    color: "white"
                    font { family: "Arial"; pixelSize: 40 }
                }
            }
        }
    }

    // ------------------------------------------------ the outcome messages
    Rectangle {
        id: messageLayer
        objectName: "messageLayer"
        property string title: ""
        property string message: ""
        property bool resets: false
        anchors.fill: parent
        visible: false
        color: "#aa191919"

        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(900, messageText.implicitWidth + 120) * root.s
            height: 420 * root.s
            radius: 12 * root.s
            color: "#1d1d1d"
            border.color: "#5a5a5a"
            border.width: Math.max(1, 3 * root.s)
            Text {
                objectName: "messageTitle"
                anchors { top: parent.top; topMargin: 40 * root.s; horizontalCenter: parent.horizontalCenter }
                text: messageLayer.title
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 50 * root.s); bold: true }
            }
            Text {
                id: messageText
                objectName: "messageText"
                anchors.centerIn: parent
                text: messageLayer.message
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 40 * root.s) }
            }
            FactoryButton2 {
                objectName: "messageOk"
                anchors { bottom: parent.bottom; bottomMargin: 30 * root.s; horizontalCenter: parent.horizontalCenter }
                width: 300 * root.s
                height: 100 * root.s
                styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                latching: false
                nonLatchingActivateOnRelease: true
                buttonName: qsTr("Ok")
                fontPixelSize: Math.max(1, 40 * root.s)
                driver: QtObject {
                    property bool value: false
                    function setValue(v) {
                        if (!v)
                            return
                        messageLayer.visible = false
                        if (messageLayer.resets && root.updateBackend)
                            root.updateBackend.reset()
                    }
                }
            }
        }
    }
}
