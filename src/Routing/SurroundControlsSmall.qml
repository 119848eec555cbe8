// The 5.1 controls of one send entry, small: the surround mode, the
// position as a red dot on a square, and the divergence (L C R + only),
// LFE and non-LFE levels. A click opens the large controls
// ("SurroundControls.qml"), made on the first click over `popupParent`;
// the popup goes with this control and hides when this control does.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: small
    objectName: "surroundControlsSmall"

    property QtObject sendData: null
    property bool targetIsMain: false
    property QtObject helpLinkedParent: null
    // The item the popup fills: the view's root.
    property Item popupParent: null
    property Item popup: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property QtObject xBackend: sendData && sendData.is5P1 ? sendData.surroundPanXBackend : null
    readonly property QtObject yBackend: sendData && sendData.is5P1 ? sendData.surroundPanYBackend : null
    readonly property QtObject modes: sendData && sendData.is5P1 ? sendData.surroundModeListBackend : null
    readonly property int modeIndex: modes ? modes.currentIndex : -1
    readonly property real squareSize: 68 * s
    readonly property real dialSize: 24 * s

    width: squareSize + 4 * s + 3 * (dialSize + 4 * s)
    height: modeText.height + squareSize

    // Makes the popup once and shows it.
    function openPopup() {
        if (!popup) {
            var component = Qt.createComponent("SurroundControls.qml")
            if (component.status !== Component.Ready) {
                console.log(component.errorString())
                return
            }
            var host = popupParent ? popupParent : small
            var incubator = component.incubateObject(host, { "visible": false }, Qt.Synchronous)
            incubator.forceCompletion()
            if (!incubator.object)
                return
            popup = incubator.object
            popup.sendData = Qt.binding(function() { return small.sendData })
            popup.targetIsMain = Qt.binding(function() { return small.targetIsMain })
            popup.helpLinkedParent = Qt.binding(function() { return small.helpLinkedParent })
        }
        popup.visible = true
    }

    onVisibleChanged: if (!visible && popup) popup.visible = false
    Component.onDestruction: {
        if (popup) {
            popup.visible = false
            popup.destroy()
        }
    }

    Text {
        id: modeText
        objectName: "surroundModeText"
        width: parent.width
        height: 14 * s
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: small.modes ? small.modes.currentDescription : ""
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 10 * small.f) }
    }

    Rectangle {
        id: square
        objectName: "surroundSquare"
        y: modeText.height
        width: small.squareSize
        height: small.squareSize
        color: "#141414"
        border.color: "#808080"
        border.width: 1
        Rectangle {
            objectName: "surroundDot"
            readonly property real size: 8 * small.s
            x: (small.xBackend ? small.xBackend.value : 0.5) * square.width - size / 2
            y: (small.yBackend ? small.yBackend.value : 0.5) * square.height - size / 2
            width: size
            height: size
            radius: size / 2
            color: "red"
        }
    }

    // A small dial with its name under it. (Inline components do not see
    // this file's ids.)
    component SmallDial: Column {
        property alias dialName: dial.objectName
        property alias driver: dial.driver
        property alias label: label.text
        width: 24 * _screenScalingFactor
        Rotary {
            id: dial
            width: parent.width
            height: parent.width
            // The rotary's artwork is drawn for 50 pixels a scale.
            scaleFactor: width / 50
        }
        Text {
            id: label
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, 8 * _fontScalingFactor) }
        }
    }

    Row {
        anchors.left: square.right
        anchors.leftMargin: 4 * small.s
        anchors.verticalCenter: square.verticalCenter
        spacing: 4 * small.s
        SmallDial {
            dialName: "surroundSmallDivergence"
            visible: small.modeIndex === 2
            driver: small.sendData && small.sendData.is5P1 ? small.sendData.divergenceBackend : null
            label: qsTr("Div")
        }
        SmallDial {
            dialName: "surroundSmallLFE"
            driver: small.sendData && small.sendData.is5P1 ? small.sendData.lfeBackend : null
            label: qsTr("LFE")
        }
        SmallDial {
            dialName: "surroundSmallNonLFE"
            driver: small.sendData && small.sendData.is5P1 ? small.sendData.nonLFEBackend : null
            label: qsTr("Non-LFE")
        }
    }

    // The small controls only show: a touch anywhere opens the popup.
    MouseArea {
        objectName: "surroundSmallArea"
        anchors.fill: parent
        onClicked: small.openPopup()
    }
}
