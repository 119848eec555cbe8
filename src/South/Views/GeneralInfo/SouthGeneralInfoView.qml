import QtQuick 2.12
import SouthGeneralInfo 1.0
import StyleKeysSingleton 1.0

// The cells of a general-information view: one per field object of the
// display, flowing down then across (top to bottom) or across then down
// (left to right), in a flickable that moves only where the cells overflow.
Item {
    id: root
    objectName: "generalInfoView"
    readonly property real s: _screenScalingFactor
    readonly property int widthUnit: Math.floor(width / 6 - 5)
    readonly property int heightUnit: Math.floor(height / 3 - 2)
    readonly property bool topToBottom: _parent ? _parent.fillOption === SouthGeneralInfoDisplay.TopToBottom : false
    readonly property color textColour: "#d1d3d4"
    readonly property color borderColour: "#2D3B3F"

    width: 1024 * s
    height: 167 * s

    // Touches stop here: the south area does not see them.
    MouseArea {
        objectName: "generalInfoTouchArea"
        anchors.fill: parent
    }

    Image {
        objectName: "generalInfoBackground"
        source: StyleKeys.backgroundImage
        width: 1024 * root.s
        height: 768 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * root.s
    }

    Flickable {
        id: flick
        objectName: "generalInfoFlickable"
        anchors.fill: parent
        topMargin: 1
        clip: true
        contentWidth: flow.childrenRect.width
        contentHeight: flow.childrenRect.height
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: flow
            objectName: "generalInfoFlow"
            spacing: 1
            flow: root.topToBottom ? Flow.TopToBottom : Flow.LeftToRight
            width: root.topToBottom ? Math.max(flick.width, childrenRect.width) : flick.width
            height: root.topToBottom ? flick.height - flick.topMargin : Math.max(0, childrenRect.height)

            Repeater {
                objectName: "generalInfoCells"
                model: _parent ? _parent.fields : null
                delegate: Loader {
                    objectName: "generalInfoCell"
                    readonly property QtObject field: _parent ? _parent.fields.get(index) : null
                    readonly property int kind: fieldType
                    sourceComponent: {
                        switch (kind) {
                        case SouthGeneralInfoDisplay.Clock: return clockCell
                        case SouthGeneralInfoDisplay.FirmwareVersion: return firmwareCell
                        case SouthGeneralInfoDisplay.CurrentUser: return userCell
                        case SouthGeneralInfoDisplay.LastShow: return showCell
                        case SouthGeneralInfoDisplay.LastScene: return lastSceneCell
                        case SouthGeneralInfoDisplay.LastSceneDescription: return lastDescriptionCell
                        case SouthGeneralInfoDisplay.Spacer: return spacerCell
                        case SouthGeneralInfoDisplay.SelectedScene: return selectedSceneCell
                        case SouthGeneralInfoDisplay.NextScene: return nextSceneCell
                        case SouthGeneralInfoDisplay.SelectedSceneDescription: return selectedDescriptionCell
                        case SouthGeneralInfoDisplay.NextSceneDescription: return nextDescriptionCell
                        default: return emptyCell
                        }
                    }
                }
            }
        }
    }

    // The scroll bars show only while the cells overflow.
    Rectangle {
        objectName: "generalInfoVerticalIndicator"
        visible: flick.contentHeight + flick.topMargin > flick.height
        color: Qt.rgba(0.7, 0.7, 0.7, 0.5)
        radius: 2
        width: 4 * root.s
        height: Math.max(10 * root.s, flick.height * flick.height / Math.max(1, flick.contentHeight + flick.topMargin))
        x: flick.width - width
        y: Math.max(0, Math.min(flick.height - height, (flick.contentY + flick.topMargin) * flick.height
                                / Math.max(1, flick.contentHeight + flick.topMargin)))
    }
    Rectangle {
        objectName: "generalInfoHorizontalIndicator"
        visible: flick.contentWidth > flick.width
        color: Qt.rgba(0.7, 0.7, 0.7, 0.5)
        radius: 2
        height: 4 * root.s
        width: Math.max(10 * root.s, flick.width * flick.width / Math.max(1, flick.contentWidth))
        y: flick.height - height
        x: Math.max(0, Math.min(flick.width - width, flick.contentX * flick.width / Math.max(1, flick.contentWidth)))
    }


    Component {
        id: clockCell
        Rectangle {
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            color: "transparent"
            border { width: 1; color: root.borderColour }
            Text {
                objectName: "generalInfoTime"
                anchors.centerIn: parent
                text: parent.field ? parent.field.time : ""
                color: "#00ccff"
                font { family: "Digital-7 Mono"; pixelSize: Math.max(1, 18 * _fontScalingFactor) }
                textFormat: Text.PlainText
            }
        }
    }
    Component {
        id: firmwareCell
        TwoLineField {
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            text1: qsTr("Firmware:")
            text2: field ? field.version : ""
        }
    }
    Component {
        id: userCell
        TwoLineField {
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            text1: qsTr("Current User:")
            text2: field ? field.currentUser : ""
        }
    }
    Component {
        id: showCell
        TwoLineField {
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            text1: qsTr("Last Show:")
            text2: field ? field.lastShow : ""
        }
    }
    Component {
        id: lastSceneCell
        Rectangle {
            id: lastScene
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            color: "transparent"
            border { width: 1; color: root.borderColour }
            Text {
                id: lastSceneTitle
                objectName: "twoLineTitle"
                anchors { top: parent.top; topMargin: 2; horizontalCenter: parent.horizontalCenter }
                text: qsTr("Last Scene:")
                color: "#388ABA"
                font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
                textFormat: Text.PlainText
            }
            Text {
                id: lastSceneName
                objectName: "twoLineValue"
                anchors { top: lastSceneTitle.bottom; left: parent.left; right: parent.right; margins: 2 }
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: !lastScene.field || lastScene.field.sceneNumber > SouthGeneralInfoDisplay.MaxNumberOfScenes
                      ? "" : lastScene.field.sceneNumber + ") " + lastScene.field.lastScene
                color: root.textColour
                font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
                textFormat: Text.PlainText
            }
            Text {
                objectName: "lastSceneInfo"
                anchors { top: lastSceneName.bottom; left: parent.left; right: parent.right; margins: 2 }
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: lastScene.field ? lastScene.field.infoText : ""
                color: root.textColour
                font { family: "Arial"; pixelSize: Math.max(1, 10 * _fontScalingFactor) }
                textFormat: Text.PlainText
            }
        }
    }
    Component {
        id: lastDescriptionCell
        SceneDescriptionField {
            readonly property QtObject field: parent ? parent.field : null
            width: 3 * root.widthUnit + 2
            height: 2 * root.heightUnit + 1
            zoomParent: root
            title: qsTr("Last Scene Description:")
            titleColor: "#388ABA"
            sceneDescription: field ? field.lastSceneDescription : ""
        }
    }
    Component {
        id: spacerCell
        Rectangle {
            width: root.widthUnit
            height: root.heightUnit
            color: "transparent"
            border { width: 1; color: root.borderColour }
        }
    }
    Component {
        id: selectedSceneCell
        TwoLineField {
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            text1: qsTr("Selected Scene:")
            text1color: "#F9ED32"
            text2: !field || field.sceneNumber > SouthGeneralInfoDisplay.MaxNumberOfScenes
                   ? "" : field.sceneNumber + ") " + field.selectedScene
        }
    }
    Component {
        id: nextSceneCell
        TwoLineField {
            readonly property QtObject field: parent ? parent.field : null
            width: root.widthUnit
            height: root.heightUnit
            text1: qsTr("Next Scene:")
            text1color: "#39B54A"
            text2: !field || field.sceneNumber > SouthGeneralInfoDisplay.MaxNumberOfScenes
                   ? "" : field.sceneNumber + ") " + field.nextScene
        }
    }
    Component {
        id: selectedDescriptionCell
        SceneDescriptionField {
            readonly property QtObject field: parent ? parent.field : null
            width: 3 * root.widthUnit + 2
            height: 2 * root.heightUnit + 1
            zoomParent: root
            title: qsTr("Selected Scene Description:")
            titleColor: "#F9ED32"
            sceneDescription: field ? field.description : ""
        }
    }
    Component {
        id: nextDescriptionCell
        SceneDescriptionField {
            readonly property QtObject field: parent ? parent.field : null
            width: 3 * root.widthUnit + 2
            height: 2 * root.heightUnit + 1
            zoomParent: root
            title: qsTr("Next Scene Description:")
            titleColor: "#39B54A"
            sceneDescription: field ? field.description : ""
        }
    }
    Component {
        id: emptyCell
        Item {}
    }
}
