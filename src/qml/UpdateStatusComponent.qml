import QtQuick 2.15
import EditorStageBoxUpdater 1.0

// One firmware row of the unit update page: the component's name, the
// version the rack has, the version this program carries, how far the
// update has come and an icon for it. Hidden while there is no firmware.
Item {
    id: root
    property StageBoxUpdateComponent backend: null
    property real scaleFactor: 1.0
    // Where the columns start, as the page's titles have them.
    property real currentVersionX: 560 * scaleFactor
    property real newVersionX: 1040 * scaleFactor
    property real statusX: 1520 * scaleFactor
    readonly property int componentState: backend ? backend.updateState : StageBoxUpdateComponent.NoFirmware
    readonly property bool turning: componentState === StageBoxUpdateComponent.Uploading
                                    || componentState === StageBoxUpdateComponent.Extracting
                                    || componentState === StageBoxUpdateComponent.Updating
    readonly property string iconSource: {
        switch (componentState) {
        case StageBoxUpdateComponent.Ready:
        case StageBoxUpdateComponent.UpdatedSuccessfully:
            return "qrc:/Images/Tick.png"
        case StageBoxUpdateComponent.Pending:
            return "qrc:/Images/Pending.png"
        case StageBoxUpdateComponent.Uploading:
        case StageBoxUpdateComponent.Extracting:
        case StageBoxUpdateComponent.Updating:
            return "qrc:/Images/Blue_arrow.png"
        case StageBoxUpdateComponent.FailedUpdate:
            return "qrc:/Images/Cross.png"
        }
        return ""
    }
    readonly property string statusText: {
        switch (componentState) {
        case StageBoxUpdateComponent.NoFirmware:
        case StageBoxUpdateComponent.NotConnected:
        case StageBoxUpdateComponent.Ready:
            return ""
        }
        return backend ? backend.updateStateDescription : ""
    }

    onTurningChanged: if (!turning) icon.rotation = 0
    visible: componentState !== StageBoxUpdateComponent.NoFirmware
    height: 90 * scaleFactor

    Text {
        objectName: "componentName"
        anchors.verticalCenter: parent.verticalCenter
        text: root.backend ? root.backend.name : ""
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 40 * root.scaleFactor) }
    }
    Text {
        objectName: "componentCurrentVersion"
        x: root.currentVersionX
        anchors.verticalCenter: parent.verticalCenter
        // Without a rack the row says so, unless it says what happens
        // instead (connecting, connection lost).
        text: {
            var version = root.backend ? root.backend.currentVersion : ""
            return root.componentState === StageBoxUpdateComponent.NotConnected && version === ""
                   ? qsTr("Not Connected") : version
        }
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 40 * root.scaleFactor) }
    }
    Text {
        objectName: "componentNewVersion"
        x: root.newVersionX
        anchors.verticalCenter: parent.verticalCenter
        text: root.backend ? root.backend.newVersion : ""
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 40 * root.scaleFactor) }
    }
    Text {
        objectName: "componentStatus"
        x: root.statusX
        anchors.verticalCenter: parent.verticalCenter
        text: root.statusText
        color: "white"
        font { family: "Arial"; pixelSize: Math.max(1, 40 * root.scaleFactor) }
    }
    Image {
        id: icon
        objectName: "componentIcon"
        x: root.statusX + 440 * root.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 60 * root.scaleFactor
        height: width
        sourceSize { width: 64; height: 64 }
        source: root.iconSource
        visible: source != ""
        RotationAnimation on rotation {
            objectName: "componentIconTurn"
            running: root.turning && root.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 1000
        }
    }
}
