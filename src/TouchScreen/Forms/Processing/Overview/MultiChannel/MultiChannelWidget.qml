// The multi-channel overview's scene: twelve strip slots side by side over
// the dialog's background, each with its source text, its name box and the
// strip file of the kind of channel it shows. "owner" is the overview
// widget. Strip files read the layout values below from the root item,
// "multiChannel", by name.
import QtQuick 2.15
import JTDrivers 1.0
import "qrc:/Gains.js" as Gains
import StyleKeysSingleton 1.0

Item {
    id: multiChannel
    objectName: "MultiChannelWidgetRoot"

    readonly property real scaling: owner.screenScalingFactor
    property string fontFamily: "Swis721 BT"
    property int borderWidth: 3
    property int maxNumberOfStrips: 12
    property int numberOfVisibleStrips: owner.numberOfStrips
    property int numberOfBlankStrips: numberOfVisibleStrips === maxNumberOfStrips ? 0
                                     : Math.max(0, maxNumberOfStrips - numberOfVisibleStrips)
    property real channelStripWidth: (width - (maxNumberOfStrips - 1) * borderWidth) / maxNumberOfStrips
    property real offscreenProcessingComponentHeight: 52 * scaling
    property real nameHeight: 24 * scaling
    property real blockHeight: 74 * scaling
    property real meterWidth: 8 * scaling
    property real thinMeterWidth: 6 * scaling
    property real meterHeight: 50 * scaling
    property int numberOfLur3Meters: 6
    property real preampPotWidthCoeff: 0.46
    property real dynamicsGraphSize: Math.min(channelStripWidth, blockHeight) * 0.93
    property real filterGraphHeightCoeff: 0.90
    property real eqGraphWidth: channelStripWidth * 0.937
    property real eqGraphHeightCoeff: 0.38
    property int analogueAllignment: Gains.PLUS_18_DB
    property real phantomPowerPolWidthCoeff: 0.42
    property real auxSendLevelBorder: 4 * scaling
    property real auxSendLevelLabelWidth: 23 * scaling
    property real auxSendLevelHeight: 4 * scaling
    property color auxPostFadeColour: Qt.rgba(0, 1, 0, 0.6)
    property color auxPreFadeColour: Qt.rgba(0.5, 0.5, 0.5, 0.6)
    property real thresGestureVel: 20
    property int selectedStripIndex: 0
    property bool showingOffScreenProcessingComponents: false
    // Half the finger's way down while a drag runs.
    property real dragOffset: 0

    state: "displayingProcessing"
    states: [
        State { name: "displayingProcessing" },
        State { name: "displayingRouting" }
    ]
    transitions: Transition { NumberAnimation { properties: "y,opacity"; duration: 240 } }

    Image {
        id: background
        objectName: "Background"
        source: StyleKeys.backgroundImage
        x: -owner.backgroundOffsetX
        y: -owner.backgroundOffsetY
        width: sourceSize.width * multiChannel.scaling
        height: sourceSize.height * multiChannel.scaling
    }

    DragHandler {
        id: sourceDrag
        objectName: "SourceAreaDrag"
        target: null
        xAxis.enabled: false
        onTranslationChanged: multiChannel.dragOffset = active ? translation.y / 2 : 0
        onActiveChanged: {
            if (!active) {
                if (multiChannel.state === "displayingProcessing"
                        && translation.y > multiChannel.offscreenProcessingComponentHeight)
                    multiChannel.showingOffScreenProcessingComponents = !multiChannel.showingOffScreenProcessingComponents
                multiChannel.dragOffset = 0
            }
        }
    }

    Repeater {
        id: slots
        objectName: "StripSlots"
        model: owner.channelContainers

        delegate: Item {
            id: slot
            readonly property int slotIndex: index
            // A slot without a channel reads null, never undefined.
            readonly property var slotChannel: model.channel ? model.channel : null
            readonly property bool isSelectedChannel: slotChannel !== null && slotChannel === owner.selectedChannel
            property bool inputUsed: false
            property bool mixOutputUsed: false
            property bool dcaUsed: false
            property bool monitorUsed: false
            property bool fxUsed: false

            objectName: "StripSlot " + (index + 1)
            x: (index + multiChannel.numberOfBlankStrips / 2)
               * (multiChannel.channelStripWidth + multiChannel.borderWidth)
            width: multiChannel.channelStripWidth
            height: multiChannel.height
            z: index === multiChannel.selectedStripIndex ? 1 : 0
            clip: true

            // A strip file, once a slot needs it, stays for the widget's life.
            function noteKind() {
                var c = slotChannel
                if (c === null || c === undefined)
                    return
                if (c.isInput && !inputUsed) { inputUsed = true; inputLoader.setSource("MultiChannelInputStrip.qml", {"stripIndex": index}) }
                if (c.isMixOutput && !c.isFX && !mixOutputUsed) { mixOutputUsed = true; mixOutputLoader.setSource("MultiChannelMixOutputStrip.qml", {"stripIndex": index}) }
                if (c.isDCA && !dcaUsed) { dcaUsed = true; dcaLoader.setSource("MultiChannelDCAStrip.qml", {"stripIndex": index}) }
                if (c.isMonitor && !monitorUsed) { monitorUsed = true; monitorLoader.setSource("MultiChannelMonitorStrip.qml", {"stripIndex": index}) }
                if (c.isFX && !fxUsed) { fxUsed = true; fxLoader.setSource("MultiChannelFXStrip.qml", {"stripIndex": index}) }
            }
            onSlotChannelChanged: noteKind()
            Component.onCompleted: noteKind()

            Item {
                id: content
                objectName: "StripContent " + (index + 1)
                visible: slot.slotChannel !== null
                width: parent.width
                height: parent.height + multiChannel.offscreenProcessingComponentHeight
                y: (multiChannel.showingOffScreenProcessingComponents ? 0 : -multiChannel.offscreenProcessingComponentHeight)
                   + multiChannel.dragOffset

                Rectangle {
                    id: stripBackground
                    objectName: "StripBackground " + (index + 1)
                    anchors.fill: parent
                    radius: 5
                    border.width: 1
                    border.color: slot.isSelectedChannel ? Qt.rgba(108 / 255, 189 / 255, 69 / 255, 1) : "black"
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: slot.isSelectedChannel ? Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) : Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
                        GradientStop { position: 0.5; color: slot.isSelectedChannel ? Qt.rgba(70 / 255, 110 / 255, 85 / 255, 1) : Qt.rgba(71 / 255, 81 / 255, 84 / 255, 1) }
                        GradientStop { position: 1.0; color: slot.isSelectedChannel ? Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) : Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
                    }
                }

                Text {
                    id: sourceText
                    objectName: "SourceText " + (index + 1)
                    width: parent.width
                    height: multiChannel.offscreenProcessingComponentHeight
                    text: owner.sourceStrings[index] !== undefined ? owner.sourceStrings[index] : ""
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.family: multiChannel.fontFamily
                    font.pixelSize: 11 * multiChannel.scaling
                    color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                }

                Rectangle {
                    id: nameBox
                    objectName: "NameBox " + (index + 1)
                    readonly property bool virtualSoundCheckShown: slot.slotChannel !== null
                        && slot.slotChannel.virtualInputActive && owner.virtualSoundCheckMode === 2
                    y: multiChannel.offscreenProcessingComponentHeight + 1
                    width: parent.width
                    height: multiChannel.nameHeight
                    radius: 5
                    color: slot.slotChannel !== null ? slot.slotChannel.colour : "grey"
                    border.width: virtualSoundCheckShown ? 2 : 0
                    border.color: _virtualSoundCheckColour

                    TextMetrics { id: nameMetrics; font: nameText.font }

                    Text {
                        id: nameText
                        objectName: "NameText " + (index + 1)
                        anchors.fill: parent
                        anchors.leftMargin: 2
                        anchors.rightMargin: 2
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: multiChannel.fontFamily
                        font.pixelSize: 15 * multiChannel.scaling
                        color: owner.getContrastRatio(Qt.rgba(1, 1, 1, 1), nameBox.color) < 4.5 ? "black" : "white"
                        text: slot.slotChannel === null ? ""
                              : multiChannel.fittedName(nameMetrics, slot.slotChannel.getChannelTypeShortName(),
                                                        slot.slotChannel.name, width)
                    }
                }

                MouseArea {
                    id: selectArea
                    objectName: "SelectArea " + (index + 1)
                    property bool selectedByHold: false
                    anchors.fill: parent
                    enabled: slot.slotChannel !== null && !slot.isSelectedChannel && !owner.highlightWidgetsVisible
                    onPressed: { selectedByHold = false; holdTimer.restart() }
                    onReleased: {
                        holdTimer.stop()
                        if (!selectedByHold && !owner.multiTouchActive)
                            owner.selectStrip(slot.slotIndex)
                    }
                    onCanceled: holdTimer.stop()
                    Timer {
                        id: holdTimer
                        interval: 600
                        onTriggered: {
                            selectArea.selectedByHold = true
                            owner.selectStrip(slot.slotIndex)
                        }
                    }
                }

                Item {
                    id: stripArea
                    objectName: "StripArea " + (index + 1)
                    y: nameBox.y + nameBox.height
                    width: parent.width
                    height: parent.height - y

                    Loader {
                        id: inputLoader
                        objectName: "InputStripLoader " + (index + 1)
                        anchors.fill: parent
                        visible: status === Loader.Ready && item.localMyChannel !== null && slot.slotChannel !== null
                                 && slot.slotChannel.isVisible
                        Binding { target: inputLoader.item; property: "localMyChannel"; when: inputLoader.status === Loader.Ready
                                  value: slot.slotChannel !== null && slot.slotChannel.isInput ? slot.slotChannel : null }
                        Binding { target: inputLoader.item; property: "selected"; when: inputLoader.status === Loader.Ready
                                  value: slot.isSelectedChannel }
                    }
                    Loader {
                        id: mixOutputLoader
                        objectName: "MixOutputStripLoader " + (index + 1)
                        anchors.fill: parent
                        visible: status === Loader.Ready && item.localMyChannel !== null
                        Binding { target: mixOutputLoader.item; property: "localMyChannel"; when: mixOutputLoader.status === Loader.Ready
                                  value: slot.slotChannel !== null && slot.slotChannel.isMixOutput && !slot.slotChannel.isFX ? slot.slotChannel : null }
                        Binding { target: mixOutputLoader.item; property: "selected"; when: mixOutputLoader.status === Loader.Ready
                                  value: slot.isSelectedChannel }
                    }
                    Loader {
                        id: dcaLoader
                        objectName: "DCAStripLoader " + (index + 1)
                        anchors.fill: parent
                        visible: status === Loader.Ready && item.localMyChannel !== null
                        Binding { target: dcaLoader.item; property: "localMyChannel"; when: dcaLoader.status === Loader.Ready
                                  value: slot.slotChannel !== null && slot.slotChannel.isDCA ? slot.slotChannel : null }
                    }
                    Loader {
                        id: monitorLoader
                        objectName: "MonitorStripLoader " + (index + 1)
                        anchors.fill: parent
                        visible: status === Loader.Ready && item.localMyChannel !== null
                        Binding { target: monitorLoader.item; property: "localMyChannel"; when: monitorLoader.status === Loader.Ready
                                  value: slot.slotChannel !== null && slot.slotChannel.isMonitor ? slot.slotChannel : null }
                    }
                    Loader {
                        id: fxLoader
                        objectName: "FXStripLoader " + (index + 1)
                        anchors.fill: parent
                        visible: status === Loader.Ready && item.localMyChannel !== null
                        Binding { target: fxLoader.item; property: "localMyChannel"; when: fxLoader.status === Loader.Ready
                                  value: slot.slotChannel !== null && slot.slotChannel.isFX ? slot.slotChannel : null }
                        Binding { target: fxLoader.item; property: "selected"; when: fxLoader.status === Loader.Ready
                                  value: slot.isSelectedChannel }
                    }
                }
            }
        }
    }

    // The type and name when they fit, else the name alone, else the name
    // cut short with "...".
    function fittedName(metrics, type, name, width) {
        var full = type.length > 0 ? type + " " + name : name
        metrics.text = full
        if (metrics.advanceWidth <= width)
            return full
        metrics.text = name
        if (metrics.advanceWidth <= width)
            return name
        for (var length = name.length - 1; length >= 0; --length) {
            var cut = name.substring(0, length) + "..."
            metrics.text = cut
            if (metrics.advanceWidth <= width)
                return cut
        }
        return "..."
    }
}
