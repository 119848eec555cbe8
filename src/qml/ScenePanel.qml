import QtQuick 2.15
import JTQml 1.0
import "qrc:/qml/JTQml"

// The scene keys (store, new, update, previous, next, go), the auto-store
// LED and the current and next scene names of the surface back end.
Item {
    id: root
    property QtObject backEnd: null
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real keyWidth: Math.min(width * 0.204, height / 6 * 90 / 50)
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property real captionSize: Math.max(1, keyWidth * 20 / 90)
    readonly property real ledSize: keyWidth * 20 / 90
    readonly property real ledCentreY: 162 * hs
    readonly property bool showingLastRecalled: backEnd !== null && backEnd.showLastRecalledScene !== selectedArea.pressed

    implicitWidth: 683
    implicitHeight: 389

    BasePanel { title: qsTr("Scene") }

    // Lines joining "Store" and "Go" to the LED, and the LED to "New" and
    // "Update": the line from "New" down to "Update" crosses the one from
    // "Store" to the LED.
    Rectangle { x: store.x + store.width; y: root.ledCentreY; width: autoLed.x - x; height: 1; color: "white" }
    Rectangle { x: autoLed.x + autoLed.width; y: root.ledCentreY; width: go.x - x; height: 1; color: "white" }
    Rectangle {
        objectName: "sceneNewUpdateLine"
        x: newKey.x + newKey.width / 2
        y: newKey.y + newKey.height
        width: 1
        height: update.y - y
        color: "white"
    }

    EditorKey {
        id: store
        width: root.keyWidth
        height: root.keyHeight
        latching: false
        fontPixelSize: root.captionSize
        objectName: "sceneStoreButton"
        x: 35 * root.ws
        y: root.ledCentreY - height / 2
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        buttonName: qsTr("Store")
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceStoreSwitchName()
    }
    EditorKey {
        id: newKey
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        width: root.keyWidth
        height: root.keyHeight
        latching: false
        fontPixelSize: root.captionSize
        objectName: "sceneNewButton"
        x: root.width * 0.33 - width / 2
        y: 55 * root.hs
        buttonName: qsTr("New")
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceNewSwitchName()
    }
    EditorKey {
        id: update
        width: root.keyWidth
        height: root.keyHeight
        latching: false
        fontPixelSize: root.captionSize
        objectName: "sceneUpdateButton"
        x: newKey.x
        y: 238 * root.hs
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        buttonName: qsTr("Update")
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceUpdateSwitchName()
    }
    EditorKey {
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        width: root.keyWidth
        height: root.keyHeight
        latching: false
        fontPixelSize: root.captionSize
        objectName: "scenePreviousButton"
        x: root.width * 0.66 - width / 2
        y: newKey.y
        buttonName: qsTr("Prev")
        netObjectName: QmlAssignmentsUtility.qmlControlSurfacePreviousSwitchName()
    }
    EditorKey {
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        width: root.keyWidth
        height: root.keyHeight
        latching: false
        fontPixelSize: root.captionSize
        objectName: "sceneNextButton"
        x: root.width * 0.66 - width / 2
        y: update.y
        buttonName: qsTr("Next")
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceNextSwitchName()
    }
    EditorKey {
        id: go
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        width: root.keyWidth
        height: root.keyHeight
        latching: false
        fontPixelSize: root.captionSize
        objectName: "sceneGoButton"
        x: root.width - 35 * root.ws - width
        y: store.y
        buttonName: qsTr("Go")
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceGoSwitchName()
    }
    Text {
        anchors.horizontalCenter: go.horizontalCenter
        anchors.bottom: go.top
        text: qsTr("Scene")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize * 0.8 }
    }
    Text {
        anchors.horizontalCenter: go.horizontalCenter
        anchors.top: go.bottom
        text: qsTr("Reset for Undo")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize * 0.8 }
    }

    Led {
        id: autoLed
        objectName: "sceneAutoLed"
        width: root.ledSize
        x: root.width / 2 - width / 2
        y: root.ledCentreY - height / 2
        ledColor: "yellow"
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceAutoLedName()
    }
    Text {
        anchors.horizontalCenter: autoLed.horizontalCenter
        anchors.bottom: autoLed.top
        text: qsTr("Auto")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize }
    }
    Text {
        anchors.horizontalCenter: autoLed.horizontalCenter
        anchors.top: autoLed.bottom
        text: qsTr("Store")
        color: "white"
        font { family: "Arial"; pixelSize: root.captionSize }
    }

    SceneNameBox {
        fontPixelSize: Math.max(1, 1.5 * root.captionSize)
        width: 319 * root.ws
        height: 40 * root.hs
        id: selectedBox
        objectName: "sceneSelectedBox"
        x: 15 * root.ws
        y: 340 * root.hs
        color: root.showingLastRecalled ? Qt.rgba(75 / 255, 75 / 255, 230 / 255, 1) : Qt.rgba(200 / 255, 200 / 255, 0, 1)
        textColour: root.showingLastRecalled ? "white" : "black"
        text: !root.backEnd ? ""
              : root.showingLastRecalled ? qsTr("Last Recalled:") + " " + root.backEnd.lastRecalledSceneName
                                         : qsTr("Selected:") + " " + root.backEnd.currentSceneName
        // Held, the box shows the other of the two names.
        MouseArea { id: selectedArea; anchors.fill: parent }
    }
    SceneNameBox {
        fontPixelSize: Math.max(1, 1.5 * root.captionSize)
        width: 319 * root.ws
        height: 40 * root.hs
        objectName: "sceneNextBox"
        x: 349 * root.ws
        y: 340 * root.hs
        color: "green"
        textColour: "black"
        text: root.backEnd ? qsTr("Next:") + " " + root.backEnd.goSceneName : ""
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceStoreSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceNewSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceUpdateSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceAutoLedLink()
        QmlAssignmentsUtility.createControlSurfacePreviousSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceNextSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceGoSwitchLink()
    }
}
