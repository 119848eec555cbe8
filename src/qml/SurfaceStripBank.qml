import QtQuick 2.15
import QtQuick.Window 2.15

// One bank with its strips and its layer panel. In the small view a touch
// on a strip selects it, a vertical swipe of more than 5 mm changes layer
// once, a right click flips its mix key and the wheel or a touch-pad swipe
// changes layer.
Item {
    id: root
    property QtObject bank: null
    property bool smallView: true
    property bool enableStripSelection: smallView
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    property int stripWidth: Math.round((smallView ? 68 : 147) * ws)
    property int separatorWidth: Math.round((smallView ? 2 : 3) * ws)
    property Item popup: null
    property int bankIndex: -1
    // A touch pad (macOS) sends a swipe as a run of pixel steps, each run
    // followed by steps of zero; elsewhere each wheel step is one layer.
    property bool touchPadWheel: Qt.platform.os === "osx"
    readonly property int stripCount: bank && bank.channelStripList ? bank.channelStripList.count : 0
    signal bankPressed()

    implicitWidth: smallView ? 884 : 2002
    implicitHeight: smallView ? 483 : 1343

    function pixelsPerMillimetre() {
        return Screen.pixelDensity > 0 ? Screen.pixelDensity : 96 / 25.4
    }

    Row {
        id: strips
        height: parent.height
        Repeater {
            model: root.bank ? root.bank.channelStripList : null
            Row {
                height: strips.height
                Item { width: root.separatorWidth; height: 1 }
                Item {
                    width: root.stripWidth
                    height: strips.height
                    SurfaceStrip {
                        id: strip
                        anchors.fill: parent
                        channel: root.bank.channelStripList.get(index)
                        smallView: root.smallView
                        popup: root.popup
                        stripIndex: index
                        bankIndex: root.bankIndex
                    }
                    Rectangle {
                        visible: (index + 1) % 4 === 0 && index + 1 < root.stripCount
                        x: parent.width + root.separatorWidth / 2
                        width: 1
                        height: root.height * 572 / 665
                        y: root.height - height
                        color: Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)
                    }
                    BorderRect {
                        anchors.fill: parent
                        visible: root.enableStripSelection && strip.channel && strip.channel.selSwitchDriver
                                 && strip.channel.selSwitchDriver.value
                        color: "yellow"
                        borderWidth: Math.round(4 * root.stripWidth / 68)
                    }
                    MouseArea {
                        objectName: "stripSelectArea" + (root.bankIndex + 1) + "_" + (index + 1)
                        enabled: root.enableStripSelection
                        width: parent.width
                        height: strip.faderContainerY
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        property real startY: 0
                        property bool layerChanged: false
                        onPressed: {
                            startY = mouse.y
                            layerChanged = false
                            if (mouse.button === Qt.RightButton && strip.channel && strip.channel.mixSwitchDriver)
                                strip.channel.mixSwitchDriver.setValue(!strip.channel.mixSwitchDriver.value)
                        }
                        onPositionChanged: {
                            if (layerChanged || !root.bank)
                                return
                            var millimetres = (mouse.y - startY) / root.pixelsPerMillimetre()
                            if (Math.abs(millimetres) > 5) {
                                layerChanged = true
                                root.bank.changeCurrentLayerToNext(millimetres > 0)
                            }
                        }
                        onReleased: {
                            if (mouse.button !== Qt.LeftButton || layerChanged || !containsMouse)
                                return
                            if (strip.channel && strip.channel.selSwitchDriver)
                                strip.channel.selSwitchDriver.setValue(!strip.channel.selSwitchDriver.value)
                            root.bankPressed()
                        }
                    }
                }
            }
        }
    }

    SurfaceLayerPanel {
        x: strips.width + (root.smallView ? 0 : 10 * root.ws)
        width: root.stripWidth * (root.smallView ? 50 / 68 : 147 / 152)
        height: (root.smallView ? 166 : 533) * root.hs
        y: root.height - height - 4 * root.hs
        bank: root.bank
        smallView: root.smallView
        bankIndex: root.bankIndex
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.smallView
        acceptedButtons: Qt.NoButton
        // The swipe's pixel steps prime its direction; its first zero step
        // changes layer once and the next three zero steps are its tail.
        property bool primed: false
        property bool primedUp: false
        property int zerosToIgnore: 0
        onWheel: {
            wheel.accepted = true
            if (!root.touchPadWheel) {
                if (root.bank)
                    root.bank.changeCurrentLayerToNext(wheel.angleDelta.y > 0)
                return
            }
            var step = wheel.pixelDelta.y
            if (step === 0) {
                if (primed) {
                    primed = false
                    zerosToIgnore = 3
                    if (root.bank)
                        root.bank.changeCurrentLayerToNext(primedUp)
                } else if (zerosToIgnore > 0) {
                    zerosToIgnore -= 1
                }
            } else if (zerosToIgnore === 0) {
                primed = true
                primedUp = step > 0
            }
        }
    }
}
