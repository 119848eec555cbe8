import QtQuick 2.15
import JTQml 1.0
import QtQuick.Window 2.15

// The "Main" page: every bank small along the top, the enlarged bank, the
// soft keys and the touch-screen picture. Tab and Backtab step through the
// shown strips.
Item {
    id: root
    property QtObject backEnd: null
    property QtObject application: null
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property color lineColour: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    readonly property color panelColour: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

    implicitWidth: 2732
    implicitHeight: 1959
    focus: true

    Keys.onTabPressed: { if (visible && backEnd) backEnd.tabPressed(); event.accepted = true }
    Keys.onBacktabPressed: { if (visible && backEnd) backEnd.backTabPressed(); event.accepted = true }

    Rectangle {
        id: topBackground
        width: parent.width
        height: stripsRow.y + stripsRow.height + 21 * root.hs
        color: Qt.rgba(8 / 255, 9 / 255, 10 / 255, 1)
        Rectangle { width: parent.width; height: 1; color: root.lineColour }
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: bottomBackground
        y: topBackground.height
        width: parent.width
        height: parent.height - y
        color: root.panelColour
        Rectangle { width: parent.width; height: 1; color: root.lineColour }
    }

    SurfaceStrips {
        id: stripsRow
        objectName: "surfaceStrips"
        x: 45 * root.ws
        y: 21 * root.hs
        width: 2686 * root.ws
        height: 483 * root.hs
        backEnd: root.backEnd
        popup: popupHolder
        onBankPressed: {
            if (!root.backEnd)
                return
            var bank = root.backEnd.bankList.get(bankIndex)
            if (root.backEnd.selectedBankVisible && root.backEnd.selectedBank === bank)
                return
            root.backEnd.selectedBank = bank
            root.backEnd.selectedBankVisible = true
        }
    }

    Item {
        id: frame
        x: 10 * root.ws
        width: 2018 * root.ws
        height: 1406 * root.hs
        y: root.height - height - 10 * root.hs
        LRectangle {
            objectName: "enlargedBankOutline"
            anchors.fill: parent
            borderColor: "white"
            borderWidth: Math.max(1 * root.ws, 1)
            cutOutWidth: 180 * root.ws
            cutOutHeight: 800 * root.hs
            radius: 8
        }
        SurfaceStripBank {
            objectName: "enlargedBank"
            x: 10 * root.ws
            y: 10 * root.hs
            width: parent.width - 20 * root.ws
            height: parent.height - 20 * root.hs
            visible: root.backEnd ? root.backEnd.selectedBankVisible && root.backEnd.selectedBank !== null : false
            bank: root.backEnd ? root.backEnd.selectedBank : null
            bankIndex: -1
            smallView: false
            popup: popupHolder
        }
    }

    SoftkeysPanel {
        id: softkeys
        objectName: "softkeysPanel"
        backEnd: root.backEnd
        maxButtonSizeMM: root.application && root.application.maxButtonSizeMM ? root.application.maxButtonSizeMM : 10
        width: 175 * root.ws
        x: root.width - width - 10 * root.ws
        y: frame.y
        height: root.height - y - 10 * root.hs
    }

    PAFLPanel {
        id: paflPanel
        objectName: "paflPanel"
        width: 145 * root.ws
        height: 900 * root.hs
        x: softkeys.x - 20 * root.ws - width
        y: frame.y
    }
    CopyPasteResetPanel {
        id: cprPanel
        objectName: "copyPasteResetPanel"
        width: 145 * root.ws
        x: paflPanel.x - 20 * root.ws - width
        y: frame.y + 460 * root.hs
        height: paflPanel.y + paflPanel.height - y
    }
    TalkPanel {
        id: talkPanel
        objectName: "talkPanel"
        width: 145 * root.ws
        x: cprPanel.x - 20 * root.ws - width
        y: cprPanel.y
        height: cprPanel.height
    }
    ScenePanel {
        objectName: "scenePanel"
        backEnd: root.backEnd
        x: talkPanel.x
        width: softkeys.x - 20 * root.ws - x
        y: paflPanel.y + paflPanel.height + 20 * root.hs
        height: root.height - 10 * root.hs - y
    }

    Rectangle {
        id: pictureFrame
        objectName: "touchScreenOpener"
        x: frame.x + frame.width - 180 * root.ws + 20 * root.ws
        y: frame.y
        width: paflPanel.x - 20 * root.ws - x
        height: talkPanel.y - 20 * root.hs - y
        color: root.panelColour
        border.color: root.lineColour
        border.width: 1
        radius: 8

        MouseArea {
            anchors.fill: parent
            onReleased: {
                if (!containsMouse)
                    return
                if (root.application && root.application.windowedTouchScreen)
                    workingTouchScreen.showWindowedTouchScreen()
                else
                    picture.state = picture.state === "large" ? "small" : "large"
            }
        }
    }

    // While the picture is large: the rest of the page dimmed; a touch on it
    // takes the picture back to small.
    Rectangle {
        id: cover
        objectName: "touchScreenCover"
        visible: picture.state === "large" && root.visible
        width: modeKeys.x + modeKeys.width + 10 * root.ws
        height: root.height
        color: root.panelColour
        opacity: 0.9
        MouseArea {
            anchors.fill: parent
            onReleased: if (containsMouse) picture.state = "small"
        }
    }

    // Small: centred in its frame. Large: over the working touch screen,
    // growing there in 100 ms and shown until it arrives; back at once.
    TouchScreenImageCopy {
        id: picture
        objectName: "touchScreenPicture"
        readonly property real smallWidth: Math.max(0, Math.min(pictureFrame.width - 20, (pictureFrame.height - 40) * 1024 / 768))
        readonly property bool moving: growing.running
        visible: root.visible && (state === "small" || moving)
        // The item chose its first state before its states existed.
        Component.onCompleted: {
            var first = state
            state = ""
            state = first
        }
        states: [
            State {
                name: "small"
                PropertyChanges {
                    target: picture
                    x: pictureFrame.x + (pictureFrame.width - picture.smallWidth) / 2
                    y: pictureFrame.y + (pictureFrame.height - picture.smallWidth * 768 / 1024) / 2
                    width: picture.smallWidth
                    height: picture.smallWidth * 768 / 1024
                }
            },
            State {
                name: "large"
                PropertyChanges {
                    target: picture
                    x: workingTouchScreen.x
                    y: workingTouchScreen.y
                    width: workingTouchScreen.width
                    height: workingTouchScreen.height
                }
            }
        ]
        transitions: Transition {
            id: growing
            from: "small"
            to: "large"
            NumberAnimation { properties: "x,y,width,height"; duration: 100 }
        }
    }

    // Which way the picture goes: its lower-left half at the bottom-left
    // corner while small, its upper-right half at the top-right otherwise.
    Canvas {
        id: cornerMark
        objectName: "touchScreenCornerMark"
        readonly property bool lowerLeft: picture.state === "small"
        readonly property color colour: pictureFrame.border.color
        width: Math.min(50 * root.ws, 50 * root.hs)
        height: width
        x: pictureFrame.x + (lowerLeft ? 10 : pictureFrame.width - 10 - width)
        y: pictureFrame.y + (lowerLeft ? pictureFrame.height - 10 - height : 10)
        onLowerLeftChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = colour
            ctx.beginPath()
            if (lowerLeft) {
                ctx.moveTo(0, 0)
                ctx.lineTo(0, height)
                ctx.lineTo(width, height)
            } else {
                ctx.moveTo(0, 0)
                ctx.lineTo(width, 0)
                ctx.lineTo(width, height)
            }
            ctx.closePath()
            ctx.fill()
        }
    }

    Rectangle {
        objectName: "workingTouchScreenSurround"
        visible: workingTouchScreen.visible
        x: workingTouchScreen.x - 2
        y: workingTouchScreen.y - 2
        width: workingTouchScreen.width + 4
        height: workingTouchScreen.height + 4
        color: "black"
        border.color: root.lineColour
        border.width: 1
    }
    // The touch-screen widget laid over this item; the redraw pulse below
    // keeps the scene redrawing under it.
    UserInterfaceDialogWrapper {
        id: workingTouchScreen
        objectName: "workingTouchScreen"
        width: 1024 * _screenScalingFactor
        height: 768 * _screenScalingFactor
        x: modeKeys.x - 10 - width
        y: Math.max(0, root.height - height - 22)
        visible: picture.state === "large" && !picture.moving && root.visible
                 && !(root.application && root.application.windowedTouchScreen)
    }

    // Beside the working touch screen while the picture is not small.
    TouchScreenKeysColumn {
        id: screenKeys
        objectName: "overviewScreenKeys"
        visible: picture.state !== "small" && root.visible
        targetWidth: modeKeys.targetWidth
        targetHeight: modeKeys.targetHeight
        parentWidthScale: root.ws
        x: workingTouchScreen.x - 10 - width
        y: workingTouchScreen.y
    }
    ModeKeysColumn {
        id: modeKeys
        objectName: "overviewModeKeys"
        readonly property real pixelsPerMillimetre: Screen.pixelDensity > 0 ? Screen.pixelDensity : 96 / 25.4
        visible: picture.state !== "small" && root.visible
        targetWidth: Math.min(145 * root.ws, 1.75 * softkeys.maxButtonSizeMM * pixelsPerMillimetre)
        targetHeight: workingTouchScreen.height
        parentWidthScale: root.ws
        x: Math.max(20 + workingTouchScreen.width + screenKeys.width, frame.x + frame.width - width)
        y: workingTouchScreen.y
    }

    Connections {
        target: root.application
        ignoreUnknownSignals: true
        function onWindowedTouchScreenChanged() {
            if (root.application.windowedTouchScreen)
                picture.state = "small"
        }
    }

    Item {
        id: popupHolder
        objectName: "popupHolder"
        z: 100
        visible: false
        property alias popupComponent: popupLoader.sourceComponent
        property real relativeX: 0
        property real relativeY: 0
        x: relativeX * root.ws
        y: relativeY * root.hs
        function setPos(px, py) {
            relativeX = px / root.ws
            relativeY = py / root.hs
        }
        Loader { id: popupLoader }
    }
}
