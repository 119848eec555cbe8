// The LCR+ controls of one send entry, small: the LCR mode, the pan, the
// level and the divergence (L C R + only). A click opens the large
// controls ("LCRPlusControls.qml"), made on the first click over
// `popupParent`; the popup goes with this control and hides when this
// control does.
import QtQuick 2.15
import "qrc:/qml/JTQml"

Item {
    id: small
    objectName: "lcrPlusControlsSmall"

    property QtObject sendData: null
    property bool targetIsMain: false
    property QtObject helpLinkedParent: null
    // The item the popup fills: the view's root.
    property Item popupParent: null
    property Item popup: null

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property bool lcrPlus: sendData ? sendData.isLCRPlus === true : false
    readonly property QtObject modes: lcrPlus ? sendData.surroundModeListBackend : null
    readonly property int modeIndex: modes ? modes.currentIndex : -1
    readonly property real dialSize: 30 * s

    width: pan.width + 2 * (dialSize + 6 * s)
    height: modeText.height + controls.height

    // Makes the popup once and shows it.
    function openPopup() {
        if (!popup) {
            var component = Qt.createComponent("LCRPlusControls.qml")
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
        objectName: "lcrPlusModeText"
        width: parent.width
        height: 14 * small.s
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: small.modes ? small.modes.currentDescription : ""
        color: "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 10 * small.f) }
    }

    Row {
        id: controls
        y: modeText.height + 4 * small.s
        spacing: 6 * small.s
        PanBase {
            id: pan
            objectName: "lcrPlusSmallPan"
            anchors.verticalCenter: parent.verticalCenter
            scaleFactor: small.s
            driver: small.sendData ? small.sendData.panBackend : null
        }
        Rotary {
            objectName: "lcrPlusSmallLevel"
            width: small.dialSize
            height: small.dialSize
            scaleFactor: small.dialSize / 50
            driver: small.sendData ? small.sendData.sendLevelBackend : null
        }
        Rotary {
            objectName: "lcrPlusSmallDivergence"
            visible: small.modeIndex === 2
            width: small.dialSize
            height: small.dialSize
            scaleFactor: small.dialSize / 50
            driver: small.lcrPlus ? small.sendData.divergenceBackend : null
        }
    }

    // The small controls only show: a touch anywhere opens the popup.
    MouseArea {
        objectName: "lcrPlusSmallArea"
        anchors.fill: parent
        onClicked: small.openPopup()
    }
}
