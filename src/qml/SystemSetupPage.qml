import QtQuick 2.15

// The system set-up page: the connection state of its back end. While a
// connection is being made only this page may be used; while a unit is
// connected the scene shows it on the tab.
Rectangle {
    id: root
    property QtObject backEnd: null
    property Item mainScene: null
    readonly property int connectionState: backEnd && backEnd.connectionState !== undefined ? backEnd.connectionState : 0

    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

    function follow() {
        if (!mainScene)
            return
        mainScene.connectedStateFlag = connectionState === 2
        mainScene.tabBarBlocked = connectionState === 1
    }
    onConnectionStateChanged: follow()
    onMainSceneChanged: follow()
    Component.onCompleted: follow()

    Text {
        objectName: "systemSetupState"
        anchors.centerIn: parent
        color: "white"
        font { family: "Arial"; pixelSize: 40 }
        text: root.connectionState === 2 ? qsTr("Connected") : (root.connectionState === 1 ? qsTr("Connecting")
                                                                                          : qsTr("Offline"))
    }
}
