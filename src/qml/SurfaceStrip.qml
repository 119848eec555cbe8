import QtQuick 2.15
import JTQml 1.0
import UISettingsSingleton 1.0
import "qrc:/qml/JTQml"
import StyleKeysSingleton 1.0

// One strip of the surface view: display, pre/post and on keys, rotary
// (large view), mute, select, mix and PAFL keys, and the fader with its
// meters and LEDs, all working through the strip's drivers.
Item {
    id: root
    property QtObject channel: null
    property bool smallView: true
    property Item popup: null
    property int stripIndex: 0
    property int bankIndex: -1
    readonly property real faderContainerY: faderContainer.y
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real m: Math.min(ws, hs)
    readonly property real captionSize: (smallView ? 12 : 32) * m
    readonly property string nameSuffix: (smallView ? "Small" + (bankIndex + 1) + "_" : "") + (stripIndex + 1)
    readonly property real meterWidth: Math.round(Math.max((smallView ? 6 : 14) * m, 1))

    implicitWidth: smallView ? 68 : 147
    implicitHeight: smallView ? 483 : 1337

    function sized(small, large) { return smallView ? small : large }

    QmlGeneralUtility { id: utility }

    SurfaceChannelDisplay {
        objectName: "stripDisplay" + root.nameSuffix
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.implicitWidth * root.m
        height: width
        radius: 6 * root.m
        channelName: root.channel && root.channel.channelNameDriver ? root.channel.channelNameDriver.value : ""
        top1Text: root.channel && root.channel.channelTop1TextDriver ? root.channel.channelTop1TextDriver.value : ""
        stereo: root.channel ? root.channel.showStereo : false
        color: root.channel && root.channel.channelColorDriver
               ? utility.getLCDColor(root.channel.channelColorDriver.integerValue) : "black"
        textColor: root.channel && root.channel.channelColorDriver
                   ? utility.getTextColorForLCDColor(root.channel.channelColorDriver.integerValue) : "white"
    }

    // Behind the pre/post and on keys while the mix's sends are on them.
    Rectangle {
        objectName: "stripPrePostOnHighlight" + root.nameSuffix
        readonly property real extra: root.sized(6, 10) * root.m
        x: prePostOnRow.x
        y: prePostOnRow.y - extra
        width: prePostOnRow.width
        height: prePostOnRow.height + 2 * extra
        radius: 6 * root.m
        visible: root.channel ? root.channel.highlightPrePostOn && root.rotaryType !== 8 : false
        color: root.channel && root.channel.mixChannel ? Qt.darker(root.channel.mixChannel.colour) : "black"
    }

    // Pre/post and on keys: act on release, disabled in mode 2. Their touch
    // areas reach the gap further outward and 20 up and down.
    Row {
        id: prePostOnRow
        readonly property real keyWidth: 0.6 * root.sized(50, 105) * root.m
        readonly property real gap: (root.implicitWidth * root.m - 2 * keyWidth) / 3
        x: gap
        y: root.sized(78, 160) * root.hs
        spacing: gap
        Repeater {
            model: [
                { "kind": "stripPrePostButton", "style": "BUTTON_EDITOR_GREEN_RECT_BUTTON", "first": "Pre" },
                { "kind": "stripOnButton", "style": "BUTTON_EDITOR_BLUE_RECT_BUTTON", "first": "On" }
            ]
            FactoryButton2 {
                readonly property bool isPrePost: index === 0
                readonly property QtObject modeDriver: root.channel ? (isPrePost ? root.channel.prePostModeDriver
                                                                                   : root.channel.onModeDriver) : null
                readonly property QtObject ledDriver: root.channel ? (isPrePost ? root.channel.prePostLEDDriver
                                                                                  : root.channel.onLEDDriver) : null
                readonly property int mode: modeDriver ? modeDriver.integerValue : 0
                objectName: modelData.kind + root.nameSuffix
                width: prePostOnRow.keyWidth
                height: root.sized(26, 57) * root.m
                styleText: modelData.style
                latching: false
                nonLatchingActivateOnRelease: true
                // In the small view the strip's select area lies over the
                // key and takes its touches; the key is drawn as it is.
                enabled: mode !== 2
                touchArea.anchors.leftMargin: isPrePost ? -prePostOnRow.gap : 0
                touchArea.anchors.rightMargin: isPrePost ? 0 : -prePostOnRow.gap
                touchArea.anchors.topMargin: -20 * root.m
                touchArea.anchors.bottomMargin: -20 * root.m
                on: ledDriver ? ledDriver.value : false
                driver: root.channel ? (isPrePost ? root.channel.prePostSwitchDriver : root.channel.onSwitchDriver) : null
                buttonName: mode === 0 ? modelData.first : (mode === 1 ? "All" : "")
                textComponent.color: on ? "white" : "black"
                fontPixelSize: Math.max(1, root.captionSize)
            }
        }
    }

    Rotary {
        id: rotary
        objectName: "stripRotary" + root.nameSuffix
        visible: !root.smallView
        y: 245 * root.hs
        anchors.horizontalCenter: parent.horizontalCenter
        width: 85 * root.m
        height: 85 * root.m
        enableMouseControl: true
        driver: root.channel && root.channel.rotaryDriverList
                ? root.channel.rotaryDriverList.get(root.channel.currentRotaryFunctionIndex) : null
        baseOffSource: "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + (root.channel ? root.channel.rotaryLEDStyle : "") + "*OFF*"
        baseOnSource: "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + (root.channel ? root.channel.rotaryLEDStyle : "") + "*ON*"
        disabledSource: "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + (root.channel ? root.channel.rotaryLEDStyle : "") + "*DISABLED*"
    }

    // Held with the left button: the rotary's function and value beside it.
    // A right press: the list of functions to choose from.
    readonly property int rotaryType: channel && channel.currentRotaryTypeDriver ? channel.currentRotaryTypeDriver.integerValue : 0
    function showPopup(component) {
        if (!popup)
            return
        var corner = rotary.mapToItem(popup.parent, rotary.width, rotary.height)
        popup.popupComponent = component
        popup.setPos(corner.x, corner.y)
        popup.visible = true
    }
    function closePopup() {
        if (!popup)
            return
        popup.visible = false
        popup.popupComponent = null
    }
    Connections {
        target: rotary.mouseAreaAlias
        function onPressed(mouse) {
            if (mouse.button === Qt.RightButton)
                root.showPopup(functionBox)
            else if (root.rotaryType !== 0)
                root.showPopup(valueBox)
        }
        function onReleased(mouse) {
            if (mouse.button === Qt.LeftButton && root.popup && root.popup.popupComponent === valueBox)
                root.closePopup()
        }
    }
    Component {
        id: valueBox
        RotaryValueBox {
            objectName: "rotaryValueBox"
            m: root.m
            textSize: root.captionSize
            functionText: root.channel ? root.channel.currentRotaryFunctionText : ""
            valueText: root.channel ? root.channel.rotaryValue : ""
        }
    }
    Component {
        id: functionBox
        RotaryFunctionBox {
            objectName: "rotaryFunctionBox"
            m: root.m
            functions: root.channel ? root.channel.rotaryFunctionTextList : []
            currentIndex: root.channel ? root.channel.currentRotaryFunctionIndex : 0
            havePermission: root.channel ? root.channel.haveRotaryFunctionPermission : false
            onPicked: {
                if (root.channel)
                    root.channel.currentRotaryFunctionIndex = index
                root.closePopup()
            }
            onClosed: root.closePopup()
        }
    }

    Repeater {
        model: [
            { "kind": "stripMuteButton", "caption": "Mute", "style": "BUTTON_EDITOR_RED_RECT_BUTTON",
              "y": [114, 348], "w": [50, 105], "h": [26, 57], "reach": 9 },
            { "kind": "stripSelButton", "caption": "Sel", "style": "BUTTON_EDITOR_GREEN_OVAL_BUTTON",
              "y": [155, 459], "w": [50, 105], "h": [28, 62], "reach": 9 },
            { "kind": "stripMixButton", "caption": "Mix", "style": "BUTTON_EDITOR_BLUE_RECT_BUTTON",
              "y": [191, 551], "w": [50, 105], "h": [26, 57], "reach": 9 },
            { "kind": "stripPAFLButton", "caption": "PAFL", "style": "BUTTON_EDITOR_ORANGE_ROUND_BUTTON",
              "y": [228, 632], "w": [46, 85], "h": [46, 85], "reach": 11 }
        ]
        // Each key's touch area reaches `reach` beyond it left and right and
        // 6 above and below; in the small view the strip's select area lies
        // over the keys and takes their touches.
        FactoryButton2 {
            readonly property QtObject switchDriver: !root.channel ? null
                : [root.channel.muteSwitchDriver, root.channel.selSwitchDriver, root.channel.mixSwitchDriver,
                   root.channel.paflSwitchDriver][index]
            objectName: modelData.kind + root.nameSuffix
            x: (root.width - width) / 2
            y: (root.smallView ? modelData.y[0] : modelData.y[1]) * root.hs
            width: (root.smallView ? modelData.w[0] : modelData.w[1]) * root.m
            height: (root.smallView ? modelData.h[0] : modelData.h[1]) * root.m
            styleText: modelData.style
            latching: true
            touchArea.anchors.leftMargin: -modelData.reach * root.m
            touchArea.anchors.rightMargin: -modelData.reach * root.m
            touchArea.anchors.topMargin: -6 * root.m
            touchArea.anchors.bottomMargin: -6 * root.m
            driver: switchDriver
            on: index === 2 && root.channel && root.channel.mixLEDDriver ? root.channel.mixLEDDriver.value
                                                                           : (switchDriver ? switchDriver.value : false)
            buttonName: modelData.caption
            textComponent.color: "white"
            fontPixelSize: Math.max(1, root.captionSize)
        }
    }

    // DCA mute LED under the mute key.
    Item {
        x: (root.width - width) / 2
        y: root.sized(114 + 26, 348 + 57) * root.hs
        width: root.sized(30, 75) * root.m
        height: root.sized(12, 36) * root.m
        Row {
            anchors.centerIn: parent
            spacing: 2 * root.m
            Rectangle {
                objectName: "stripDCAMuteLED" + root.nameSuffix
                anchors.verticalCenter: parent.verticalCenter
                width: root.sized(8, 15) * root.m
                height: width
                color: root.channel && root.channel.dcaMuteLEDDriver && root.channel.dcaMuteLEDDriver.value
                       ? "red" : Qt.rgba(139 / 255, 139 / 255, 139 / 255, 1)
            }
            Text {
                text: "DCA"
                color: "white"
                font { family: "Arial"; pixelSize: Math.max(1, root.sized(8, 24) * root.m) }
            }
        }
    }

    Item {
        id: faderContainer
        y: root.sized(286, 748) * root.hs
        width: root.width
        height: root.sized(197, 594) * root.hs

        Rectangle {
            objectName: "stripLevelHighlight" + root.nameSuffix
            x: fader.x
            y: -root.meterWidth
            width: fader.width
            height: parent.height + root.meterWidth
            visible: root.channel ? root.channel.highlightLevel && root.channel.currentRotaryFunctionIndex !== 6 : false
            color: root.channel && root.channel.mixChannel ? Qt.darker(root.channel.mixChannel.colour) : "black"
        }

        FactoryFaderMeter {
            id: fader
            objectName: "stripFaderMeter" + root.nameSuffix
            x: root.sized(8, 14) * root.ws
            width: parent.width - x - root.sized(12, 26) * root.ws
            height: parent.height
            driver: root.channel ? root.channel.faderDriver : null
            style: root.smallView ? StyleKeys.faderStyleEditorFader
                                  : StyleKeys.faderStyleEditorFader + " SCALE **" + root.m + "** **" + faderKnob.height + "**"
            faderKnob.width: root.sized(24, 52) * root.m
            faderKnob.height: root.sized(58, 122) * root.m
            // The whole container answers touch, its margins beside the fader too.
            touchArea.anchors.leftMargin: -root.sized(8, 14) * root.ws
            touchArea.anchors.rightMargin: -root.sized(12, 26) * root.ws
            glowOnTouch: UISettings.enableDisplayAsConnected
            meter.objectName: "stripFaderMeterMeter" + root.nameSuffix
            meter.style: "METER_STYLE_EDITOR_FADER_STRIP"
            meter.width: root.meterWidth
            meter.driver: root.channel ? root.channel.channelMeterDriver : null
            meter.backgroundColour: Qt.rgba(0.05, 0.2, 0.05, 1)
            meter.backgroundPeakColour: Qt.rgba(0.05, 0.2, 0.05, 1)
        }

        Rectangle {
            objectName: "stripPeakLED" + root.nameSuffix
            x: fader.x + fader.meter.x
            y: -root.meterWidth
            width: root.meterWidth
            height: root.meterWidth
            color: root.channel && root.channel.channelPeakLEDDriver && root.channel.channelPeakLEDDriver.integerValue > 0
                   ? Qt.rgba(1, 0, 0, 1) : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
        }

        FactoryMeter {
            objectName: "stripGRMeter" + root.nameSuffix
            x: root.sized(47, 100) * root.ws
            y: root.sized(84, 366) * root.hs
            width: root.meterWidth
            height: Math.round(Math.max(root.sized(76, 162) * root.m, 1))
            driver: root.channel ? root.channel.channelGRMeterDriver : null
            style: "EDITOR_FADER_GR_METER Mono"
            inverted: true
            backgroundColour: Qt.rgba(0.18, 0.11, 0.05, 1)
            backgroundPeakColour: Qt.rgba(0.18, 0.11, 0.05, 1)
        }

        Rectangle {
            objectName: "stripGateLED" + root.nameSuffix
            x: root.sized(47, 100) * root.ws
            y: root.sized(180, 569) * root.hs
            width: root.meterWidth
            height: root.meterWidth
            color: root.channel && root.channel.channelGateActiveLEDDriver
                   && root.channel.channelGateActiveLEDDriver.integerValue > 0
                   ? Qt.rgba(221 / 255, 123 / 255, 50 / 255, 1) : Qt.rgba(45 / 255, 28 / 255, 12 / 255, 1)
        }
    }
}
