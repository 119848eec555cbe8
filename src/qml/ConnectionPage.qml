import QtQuick 2.15

// The editor's connection page: choose a unit (a typed address or one the
// finder found), pull its settings or push the editor's, and follow the
// attempt through its prompts to the connected unit, or to the reason it
// failed. Every control is named "connection..." for the tests.
Item {
    id: page
    property QtObject backEnd: null
    readonly property real s: Math.max(0.01, width / 2732)
    readonly property int connection: backEnd ? backEnd.connectionState : 0
    readonly property QtObject customEntry: backEnd && backEnd.unitNames.count > 0 ? backEnd.unitNames.get(0) : null
    readonly property bool customSelected: customEntry ? customEntry.selected : false
    readonly property bool addressValid: backEnd ? backEnd.isIPAddressValid(customAddress.text) : false
    readonly property bool canConnect: connection === 0 && backEnd !== null
                                       && (customSelected ? addressValid : backEnd.anySelected)
    property bool push: false
    property string prompt: ""          // "", "reconfigure", "user", "password"
    property bool passwordWrong: false
    property string failure: ""
    property string lossNotice: ""
    property bool surfaceLost: false
    property bool ttlWarning: false
    // Set once the connection is over while its links still close: after
    // the user's own Disconnect or Cancel, or once the rack was lost. A
    // link that closes then is the end already taken, not a loss of its own.
    property bool ending: false
    // A cancel asked before the attempt has begun is asked again at the
    // attempt's first step, which is the first time it can be taken.
    property bool cancelWanted: false

    // The steps the controls take, also for the tests.
    function choose(index) {
        if (backEnd && connection === 0 && index >= 0 && index < backEnd.unitNames.count)
            backEnd.unitNames.get(index).selected = true
    }
    function connectPressed() {
        if (!canConnect)
            return
        failure = ""
        cancelWanted = false
        ending = false
        // The page says it is connecting: the main window keeps this tab.
        backEnd.connectionState = 1
        backEnd.connectToUnit(push, customSelected ? customAddress.text : "")
        clearNotices()
    }
    function cancelPressed() {
        prompt = ""
        cancelWanted = true
        ending = true
        backEnd.cancelConnection()
    }
    // True when the step was a cancelled attempt's, which is cancelled again.
    function cancelledStep() {
        if (!cancelWanted)
            return false
        backEnd.cancelConnection()
        return true
    }
    function disconnectPressed() {
        ending = true
        clearNotices()
        backEnd.disconnect()
    }
    // What the link reported while connected belongs to that connection.
    function clearNotices() {
        lossNotice = ""
        surfaceLost = false
        ttlWarning = backEnd.surfaceTTLLow || backEnd.stageBoxTTLLow
    }
    function enterPassword(text) {
        passwordWrong = !backEnd.passwordEntered(text)
        if (!passwordWrong)
            prompt = ""
    }
    function chooseUser(index) {
        const user = backEnd.activeUserList.get(index)
        if (!user || (backEnd.connectingAsMaster && !user.hasPushPermission))
            return
        prompt = ""
        backEnd.selectActiveUser(index)
    }
    // The page goes offline when the back end says the attempt is cleared
    // away, not here: a Connect taken while the failed attempt still
    // disconnects would be refused.
    function failed() {
        prompt = ""
        failure = backEnd.currentUnitName + " (" + backEnd.currentUnitIpAddress + ")\n"
                + backEnd.connectionFailureReason
    }

    Connections {
        target: page.backEnd
        function onReconfigureRequested() { if (!page.cancelledStep()) page.prompt = "reconfigure" }
        function onUserSelectionRequired() { if (!page.cancelledStep()) page.prompt = "user" }
        function onPasswordRequired() {
            if (page.cancelledStep())
                return
            page.prompt = "password"
            page.passwordWrong = false
        }
        function onProgressBarLevelChanged() { page.cancelledStep() }
        function onConnectionAttemptFailed() { page.failed() }
        function onConnected() {
            page.prompt = ""
            page.failure = ""
            page.clearNotices()
        }
        function onDisconnected() {
            page.prompt = ""
            page.cancelWanted = false
            page.ending = false
        }
        function onStageBoxConnectionLost() {
            if (page.ending)
                return
            page.ending = true
            if (page.connection !== 2) {
                page.failed()
                return
            }
            const now = new Date()
            page.lossNotice = qsTr("Connection to the VodAzuv lost at %1:%2:%3")
                .arg(page.backEnd.padTo2(now.getHours())).arg(page.backEnd.padTo2(now.getMinutes()))
                .arg(page.backEnd.padTo2(now.getSeconds()))
            // The editor goes offline at once: the notice stays on the
            // offline page until the next attempt, or the user would not
            // learn why the connection ended.
            page.failure = page.backEnd.currentUnitName + " (" + page.backEnd.currentUnitIpAddress + ")\n"
                    + page.lossNotice
        }
        function onSurfaceConnectionLost() {
            if (page.ending)
                return
            if (page.connection === 2) {
                page.surfaceLost = true
                return
            }
            // An attempt ends with its surface.
            page.ending = true
            page.failed()
        }
        function onSurfaceLowTTLWarning() { page.ttlWarning = page.backEnd.surfaceTTLLow || page.backEnd.stageBoxTTLLow }
        function onStageBoxLowTTLWarning() { page.ttlWarning = page.backEnd.surfaceTTLLow || page.backEnd.stageBoxTTLLow }
    }

    component Button: Rectangle {
        property alias label: caption.text
        signal pressed()
        width: 300 * page.s
        height: 90 * page.s
        radius: 8 * page.s
        color: enabled ? Qt.rgba(44 / 255, 52 / 255, 64 / 255, 1) : Qt.rgba(30 / 255, 32 / 255, 36 / 255, 1)
        Text {
            id: caption
            anchors.centerIn: parent
            color: parent.enabled ? "white" : "grey"
            font { family: "Arial"; pixelSize: Math.max(1, 32 * page.s) }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.pressed()
        }
    }

    // Offline: the units and the way to connect.
    Item {
        objectName: "connectionOffline"
        anchors.fill: parent
        visible: page.connection === 0
        ListView {
            id: units
            objectName: "connectionUnitList"
            x: 60 * page.s
            y: 40 * page.s
            width: 1200 * page.s
            height: parent.height - 80 * page.s
            clip: true
            model: page.backEnd ? page.backEnd.unitNames : null
            delegate: Rectangle {
                objectName: "connectionUnit" + index
                width: units.width
                height: 100 * page.s
                color: model.selected ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 0.35) : "transparent"
                Text {
                    objectName: "connectionUnitLabel" + index
                    x: 20 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    color: "white"
                    font { family: "Arial"; pixelSize: Math.max(1, 34 * page.s) }
                    text: index === 0 ? model.name
                                      : model.name + "  " + (model.vodazuv ? qsTr("VodAzuv") : qsTr("Surface and VodAzuv"))
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.choose(index)
                }
            }
        }
        Rectangle {
            x: units.x + 400 * page.s
            y: units.y + 10 * page.s
            width: 500 * page.s
            height: 80 * page.s
            color: customAddress.enabled ? "white" : "grey"
            TextInput {
                id: customAddress
                objectName: "connectionCustomAddress"
                anchors.fill: parent
                anchors.margins: 10 * page.s
                enabled: page.customSelected
                font { family: "Arial"; pixelSize: Math.max(1, 34 * page.s) }
                maximumLength: 15
            }
        }
        Column {
            x: units.x + units.width + 100 * page.s
            y: units.y
            spacing: 30 * page.s
            Button {
                objectName: "connectionPull"
                label: (page.push ? "" : "\u2713 ") + qsTr("Pull")
                onPressed: page.push = false
            }
            Button {
                objectName: "connectionPush"
                label: (page.push ? "\u2713 " : "") + qsTr("Push")
                onPressed: pushConfirm.visible = true
            }
            Button {
                objectName: "connectionConnect"
                label: qsTr("Connect")
                enabled: page.canConnect
                onPressed: page.connectPressed()
            }
        }
        Rectangle {
            id: pushConfirm
            objectName: "connectionPushConfirm"
            anchors.centerIn: parent
            width: 1100 * page.s
            height: 400 * page.s
            visible: false
            color: Qt.rgba(25 / 255, 25 / 255, 25 / 255, 0.95)
            Text {
                y: 40 * page.s
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 34 * page.s) }
                text: qsTr("Pushing replaces the unit's settings with the editor's.\nContinue?")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 130 * page.s
                spacing: 40 * page.s
                Button {
                    objectName: "connectionPushYes"
                    label: qsTr("Yes")
                    onPressed: { page.push = true; pushConfirm.visible = false }
                }
                Button {
                    objectName: "connectionPushNo"
                    label: qsTr("No")
                    onPressed: pushConfirm.visible = false
                }
            }
        }
    }

    // Connecting: progress, the unit's questions, and the way back.
    Item {
        objectName: "connectionConnecting"
        anchors.fill: parent
        visible: page.connection === 1
        Rectangle {
            x: 300 * page.s
            y: 100 * page.s
            width: parent.width - 600 * page.s
            height: 40 * page.s
            color: Qt.rgba(44 / 255, 52 / 255, 64 / 255, 1)
            Rectangle {
                objectName: "connectionProgress"
                readonly property real level: page.backEnd ? page.backEnd.progressBarLevel : 0
                width: parent.width * Math.max(0, Math.min(1, level))
                height: parent.height
                color: Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1)
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200 * page.s
            spacing: 30 * page.s
            Item {
                objectName: "connectionReconfigure"
                visible: page.prompt === "reconfigure"
                width: 700 * page.s
                height: visible ? 220 * page.s : 0
                Text {
                    color: "white"
                    font { family: "Arial"; pixelSize: Math.max(1, 34 * page.s) }
                    text: qsTr("The unit's configuration differs. Reconfigure?")
                }
                Row {
                    y: 80 * page.s
                    spacing: 40 * page.s
                    Button {
                        objectName: "connectionReconfigureYes"
                        label: qsTr("Yes")
                        onPressed: { page.prompt = ""; page.backEnd.permissionGranted() }
                    }
                    Button {
                        objectName: "connectionReconfigureNo"
                        label: qsTr("No")
                        onPressed: { page.prompt = ""; page.backEnd.permissionRefused() }
                    }
                }
            }
            ListView {
                id: users
                objectName: "connectionUserList"
                visible: page.prompt === "user"
                width: 700 * page.s
                height: visible ? 500 * page.s : 0
                model: page.backEnd ? page.backEnd.activeUserList : null
                delegate: Rectangle {
                    objectName: "connectionUser" + index
                    readonly property bool choosable: !(page.backEnd.connectingAsMaster && !model.hasPushPermission)
                    width: users.width
                    height: 80 * page.s
                    color: "transparent"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        color: parent.choosable ? "white" : "grey"
                        font { family: "Arial"; pixelSize: Math.max(1, 32 * page.s) }
                        text: parent.choosable ? model.userName
                                               : model.userName + "  " + qsTr("(may not push settings)")
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.chooseUser(index)
                    }
                }
            }
            Item {
                objectName: "connectionPasswordPrompt"
                visible: page.prompt === "password"
                width: 700 * page.s
                height: visible ? 260 * page.s : 0
                Rectangle {
                    width: parent.width
                    height: 80 * page.s
                    color: "white"
                    TextInput {
                        id: password
                        objectName: "connectionPassword"
                        anchors.fill: parent
                        anchors.margins: 10 * page.s
                        echoMode: TextInput.Password
                        maximumLength: 16
                        font { family: "Arial"; pixelSize: Math.max(1, 34 * page.s) }
                    }
                }
                Text {
                    objectName: "connectionPasswordIncorrect"
                    y: 90 * page.s
                    visible: page.passwordWrong
                    color: "red"
                    font { family: "Arial"; pixelSize: Math.max(1, 30 * page.s) }
                    text: qsTr("Incorrect password")
                }
                Button {
                    objectName: "connectionPasswordOK"
                    y: 150 * page.s
                    label: qsTr("OK")
                    onPressed: page.enterPassword(password.text)
                }
            }
            Button {
                objectName: "connectionCancel"
                label: qsTr("Cancel")
                onPressed: page.cancelPressed()
            }
        }
    }

    // Connected: the unit, the way out, and what the link reports.
    Item {
        objectName: "connectionConnected"
        anchors.fill: parent
        visible: page.connection === 2
        Column {
            anchors.centerIn: parent
            spacing: 30 * page.s
            Text {
                objectName: "connectionUnitName"
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 40 * page.s) }
                text: page.backEnd ? page.backEnd.currentUnitName : ""
            }
            Button {
                objectName: "connectionDisconnect"
                label: qsTr("Disconnect")
                onPressed: page.disconnectPressed()
            }
            Text {
                objectName: "connectionLossNotice"
                visible: page.lossNotice !== ""
                color: "orange"
                font { family: "Arial"; pixelSize: Math.max(1, 32 * page.s) }
                text: page.lossNotice
            }
            Item {
                objectName: "connectionSurfaceLost"
                visible: page.surfaceLost
                width: 700 * page.s
                height: visible ? 200 * page.s : 0
                Text {
                    color: "orange"
                    font { family: "Arial"; pixelSize: Math.max(1, 32 * page.s) }
                    text: qsTr("Connection to the surface lost")
                }
                Row {
                    y: 70 * page.s
                    spacing: 40 * page.s
                    Button {
                        objectName: "connectionRemainConnected"
                        label: qsTr("Remain connected")
                        onPressed: { page.surfaceLost = false; page.backEnd.surfaceDisconnected() }
                    }
                    Button {
                        objectName: "connectionSurfaceLostDisconnect"
                        label: qsTr("Disconnect")
                        onPressed: page.disconnectPressed()
                    }
                }
            }
            Text {
                objectName: "connectionTTLNotice"
                visible: page.ttlWarning
                color: "orange"
                font { family: "Arial"; pixelSize: Math.max(1, 32 * page.s) }
                text: qsTr("The network is slow: please wait")
            }
        }
    }

    // Why the last attempt failed, until the next one.
    Rectangle {
        objectName: "connectionFailure"
        visible: page.failure !== "" && page.connection === 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40 * page.s
        width: 1400 * page.s
        height: 220 * page.s
        color: Qt.rgba(60 / 255, 20 / 255, 20 / 255, 0.95)
        Text {
            objectName: "connectionFailureText"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, 32 * page.s) }
            text: page.failure
        }
        MouseArea {
            anchors.fill: parent
            onClicked: page.failure = ""
        }
    }
}
