// The follow-main-pan dialog: for each stereo mix whether its pans follow
// the main's pan and whether inverted. Edits stay in the back end's items
// until applied; a state machine decides when closing needs an answer
// about unsaved edits and when applying needs a confirmation because it
// changes existing pans.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml"
import StyleKeysSingleton 1.0

Item {
    id: dialog
    objectName: "followPanDialog"

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property bool dirty: _parent ? _parent.followPanSettingsDirty : false
    readonly property bool destructive: _parent ? _parent.followPanSettingsDestructiveChange : false
    // Apply and Discard of the dialog itself, enabled in the dirty state.
    readonly property bool editsOpen: stateName === "Dirty"
    // Open from its creation: "Clean", "Dirty", "Save changes", "Apply
    // confirmation", "Apply confirmation on close"; or "Closed".
    property string stateName: "Clean"

    // What the user asks for, as the state machine's events.
    signal closeRequested()
    signal applyRequested()
    signal discardRequested()
    signal unsavedApplyRequested()
    signal unsavedDiscardRequested()
    signal unsavedCancelRequested()
    signal yesRequested()
    signal noRequested()
    signal forceCloseRequested()

    // Closes at once, dropping any edit (the user lost the permission).
    function forceClose() {
        forceCloseRequested()
    }

    function apply() {
        if (_parent)
            _parent.followPanSettingsApply()
    }
    function discard() {
        if (_parent)
            _parent.followPanSettingsDiscard()
    }

    // The dialog's states, as the user's answers move between them. Each
    // step takes its new state before it applies or discards, so that the
    // dirty flag that follows meets the new state.
    function enter(next) {
        stateName = next
        if (next === "Closed")
            visible = false
    }
    onDirtyChanged: {
        if (stateName === "Clean" && dirty)
            enter("Dirty")
        else if (stateName === "Dirty" && !dirty)
            enter("Clean")
    }
    onVisibleChanged: {
        if (visible && stateName === "Closed")
            enter("Clean")
    }
    onCloseRequested: {
        if (stateName === "Clean")
            enter("Closed")
        else if (stateName === "Dirty")
            enter("Save changes")
    }
    onApplyRequested: {
        if (stateName !== "Dirty")
            return
        if (destructive) {
            enter("Apply confirmation")
            return
        }
        enter("Clean")
        apply()
    }
    onDiscardRequested: {
        if (stateName !== "Dirty")
            return
        enter("Clean")
        discard()
    }
    onUnsavedApplyRequested: {
        if (stateName !== "Save changes")
            return
        if (destructive) {
            enter("Apply confirmation on close")
            return
        }
        enter("Closed")
        apply()
    }
    onUnsavedDiscardRequested: {
        if (stateName !== "Save changes")
            return
        enter("Closed")
        discard()
    }
    onUnsavedCancelRequested: {
        if (stateName === "Save changes")
            enter("Dirty")
    }
    onYesRequested: {
        if (stateName === "Apply confirmation")
            enter("Clean")
        else if (stateName === "Apply confirmation on close")
            enter("Closed")
        else
            return
        apply()
    }
    onNoRequested: {
        if (stateName === "Apply confirmation") {
            enter("Dirty")
        } else if (stateName === "Apply confirmation on close") {
            enter("Closed")
            discard()
        }
    }
    onForceCloseRequested: {
        if (stateName === "Closed")
            return
        enter("Closed")
        discard()
    }

    // A press beside the panel is a Close.
    Rectangle {
        objectName: "followPanBlockingLayer"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        MouseArea {
            anchors.fill: parent
            onPressed: dialog.closeRequested()
        }
    }

    Panel {
        id: panel
        objectName: "followPanPanel"
        anchors.centerIn: parent
        width: 770 * dialog.s
        height: 580 * dialog.s
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("Follow Main Pan Settings")
        blocking: true

        FactoryButton {
            objectName: "followPanClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 1 * dialog.s
            anchors.rightMargin: 8 * dialog.s
            width: 80 * dialog.s
            height: 30 * dialog.s
            scaleFactor: dialog.s
            style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
            text: qsTr("Close")
            onClicked: dialog.closeRequested()
        }

        // Eight mixes a row, the columns spread over the panel's width.
        Grid {
            id: itemGrid
            objectName: "followPanGrid"
            x: 15 * dialog.s
            y: 44 * dialog.s
            columns: 8
            rows: 4
            columnSpacing: (panel.width - 2 * x - columns * 90 * dialog.s) / (columns - 1)
            rowSpacing: 8 * dialog.s

            Repeater {
                id: itemRepeater
                model: _parent ? _parent.followPanSettings : null

                Rectangle {
                    id: frame
                    objectName: "followPanItem"
                    readonly property QtObject entry: itemRepeater.model ? itemRepeater.model.get(index) : null
                    width: 90 * dialog.s
                    height: 104 * dialog.s
                    radius: 4 * dialog.s
                    color: "transparent"
                    border.width: 2 * dialog.s
                    border.color: entry ? entry.channelColor : "transparent"

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4 * dialog.s
                        spacing: 2 * dialog.s
                        Text {
                            objectName: "itemTypeName"
                            width: 82 * dialog.s
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: frame.entry ? frame.entry.channelTypeName : ""
                            color: "white"
                            font { family: "Arial"; pixelSize: Math.max(1, 10 * dialog.f) }
                        }
                        Text {
                            objectName: "itemName"
                            width: 82 * dialog.s
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: frame.entry ? frame.entry.channelName : ""
                            color: "white"
                            font { family: "Arial"; pixelSize: Math.max(1, 10 * dialog.f) }
                        }
                        FactoryButton {
                            objectName: "itemFollow"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 70 * dialog.s
                            height: 30 * dialog.s
                            scaleFactor: dialog.s
                            style: "LATCHING_GREY_GREEN"
                            text: qsTr("Follow")
                            // Lit by the item, so a discard or a list from
                            // the rack shows at once.
                            on: frame.entry ? frame.entry.follow : false
                            onClicked: if (frame.entry) frame.entry.follow = !frame.entry.follow
                        }
                        FactoryButton {
                            objectName: "itemInvert"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 70 * dialog.s
                            height: 30 * dialog.s
                            scaleFactor: dialog.s
                            style: "LATCHING_GREY_GREEN"
                            text: qsTr("Invert")
                            on: frame.entry ? frame.entry.invert : false
                            onClicked: if (frame.entry) frame.entry.invert = !frame.entry.invert
                        }
                    }
                }
            }
        }

        // "Set All" sets every mix to what its button reads.
        Rectangle {
            objectName: "setAllFrame"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 15 * dialog.s
            anchors.bottomMargin: 15 * dialog.s
            width: setAllRow.width + 16 * dialog.s
            height: setAllRow.height + 12 * dialog.s
            radius: 4 * dialog.s
            color: "transparent"
            border.width: 1 * dialog.s
            border.color: "#808080"

            Row {
                id: setAllRow
                anchors.centerIn: parent
                spacing: 8 * dialog.s
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Set All:")
                    color: "white"
                    font { family: "Arial"; pixelSize: Math.max(1, 12 * dialog.f) }
                }
                FactoryButton {
                    objectName: "setAllFollow"
                    readonly property bool onState: _parent ? _parent.followPanSettingsAllFollowOnState : true
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: "LATCHING_GREY_GREEN"
                    text: qsTr("Follow ") + (onState ? qsTr("On") : qsTr("Off"))
                    on: onState
                    onClicked: if (_parent) _parent.followPanSettingsToggleAllFollow()
                }
                FactoryButton {
                    objectName: "setAllInvert"
                    readonly property bool onState: _parent ? _parent.followPanSettingsAllInvertOnState : true
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: "LATCHING_GREY_GREEN"
                    text: qsTr("Invert ") + (onState ? qsTr("On") : qsTr("Off"))
                    on: onState
                    onClicked: if (_parent) _parent.followPanSettingsToggleAllInvert()
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 15 * dialog.s
            anchors.bottomMargin: 21 * dialog.s
            spacing: 10 * dialog.s
            FactoryButton {
                objectName: "followPanApply"
                width: 100 * dialog.s
                height: 30 * dialog.s
                scaleFactor: dialog.s
                style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                text: qsTr("Apply")
                enabled: dialog.editsOpen
                onClicked: dialog.applyRequested()
            }
            FactoryButton {
                objectName: "followPanDiscard"
                width: 100 * dialog.s
                height: 30 * dialog.s
                scaleFactor: dialog.s
                style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                text: qsTr("Discard")
                enabled: dialog.editsOpen
                onClicked: dialog.discardRequested()
            }
        }
    }

    // A question over the dialog: a 460 x 200 panel over a dimmed layer.
    Item {
        objectName: "unsavedChangesLayer"
        anchors.fill: parent
        visible: dialog.stateName === "Save changes"
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.5
            MouseArea {
                anchors.fill: parent
                onPressed: { dialog.unsavedCancelRequested() }
            }
        }
        Panel {
            anchors.centerIn: parent
            width: 460 * dialog.s
            height: 200 * dialog.s
            style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
            title: qsTr("Unsaved Changes")
            blocking: true
            Image {
                id: unsavedChangesLayerIcon
                objectName: "questionIcon"
                x: 20 * dialog.s
                y: 50 * dialog.s
                width: 64 * dialog.s
                height: 64 * dialog.s
                sourceSize { width: width; height: height }
                source: "qrc:/Icons/Warning.svg"
            }
            Text {
                objectName: "questionText"
                anchors.left: unsavedChangesLayerIcon.right
                anchors.leftMargin: 16 * dialog.s
                anchors.right: parent.right
                anchors.rightMargin: 16 * dialog.s
                anchors.verticalCenter: unsavedChangesLayerIcon.verticalCenter
                wrapMode: Text.WordWrap
                text: qsTr("Apply/Discard alterations or press Cancel to return.")
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 12 * dialog.f) }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 15 * dialog.s
                spacing: 10 * dialog.s
                FactoryButton {
                    objectName: "unsavedApply"
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                    text: qsTr("Apply")
                    enabled: dialog.dirty
                    onClicked: dialog.unsavedApplyRequested()
                }
                FactoryButton {
                    objectName: "unsavedDiscard"
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                    text: qsTr("Discard")
                    enabled: dialog.dirty
                    onClicked: dialog.unsavedDiscardRequested()
                }
                FactoryButton {
                    objectName: "unsavedCancel"
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: StyleKeys.momentaryDefault
                    text: qsTr("Cancel")
                    onClicked: dialog.unsavedCancelRequested()
                }
            }
        }
    }

    // A question over the dialog: a 460 x 200 panel over a dimmed layer.
    Item {
        objectName: "confirmApplyLayer"
        anchors.fill: parent
        visible: dialog.stateName === "Apply confirmation" || dialog.stateName === "Apply confirmation on close"
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.5
            MouseArea {
                anchors.fill: parent
                // Swallows touches: only Yes or No answers.
                onPressed: {}
            }
        }
        Panel {
            anchors.centerIn: parent
            width: 460 * dialog.s
            height: 200 * dialog.s
            style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
            title: qsTr("Confirm apply")
            blocking: true
            Image {
                id: confirmApplyLayerIcon
                objectName: "questionIcon"
                x: 20 * dialog.s
                y: 50 * dialog.s
                width: 64 * dialog.s
                height: 64 * dialog.s
                sourceSize { width: width; height: height }
                source: "qrc:/Icons/Question.svg"
            }
            Text {
                objectName: "questionText"
                anchors.left: confirmApplyLayerIcon.right
                anchors.leftMargin: 16 * dialog.s
                anchors.right: parent.right
                anchors.rightMargin: 16 * dialog.s
                anchors.verticalCenter: confirmApplyLayerIcon.verticalCenter
                wrapMode: Text.WordWrap
                text: qsTr("Applying changes will change existing pan values.\nConfirm Apply?")
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, 12 * dialog.f) }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 15 * dialog.s
                spacing: 10 * dialog.s
                FactoryButton {
                    objectName: "confirmYes"
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                    text: qsTr("Yes")
                    onClicked: dialog.yesRequested()
                }
                FactoryButton {
                    objectName: "confirmNo"
                    width: 100 * dialog.s
                    height: 30 * dialog.s
                    scaleFactor: dialog.s
                    style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                    text: qsTr("No")
                    onClicked: dialog.noRequested()
                }
            }
        }
    }
}
