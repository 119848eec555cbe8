// The strip of one slot while it shows a group, aux, main or matrix: the
// preamp and trim of the mix's external input, its compressor, pan and
// meters, each driven by a driver the back end names after the slot and
// links to the mix shown. The slot gives it its index, its mix
// ("localMyChannel", null while the slot shows another kind) and whether it
// is selected.
import QtQuick 2.15
import JTDrivers 1.0
import JTQml 1.0
import "MultiChannelStripLooks.js" as Looks

Item {
    id: strip
    objectName: "MultiChannelMixOutputStrip"
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    readonly property alias backEnd: backEnd
    readonly property real blockHeight: multiChannel.blockHeight
    readonly property bool mainPan: backEnd.panType === MultiChannelMixOutputStripBackEnd.MainPan
    readonly property bool hasPan: backEnd.panType !== MultiChannelMixOutputStripBackEnd.NoPan
    readonly property bool surroundShown: Looks.surroundShown(strip.mainPan, backEnd.isMainMixMode5P1, backEnd.GEQFlipActive)

    QtSignalSlotMeterDriver { id: preampMeterLeft }
    QtSignalSlotMeterDriver { id: preampMeterRight }
    QtSignalSlotContinuousControllerDriver { id: preamp }
    QtSignalSlotSwitchDriver { id: pad }
    QtSignalSlotSwitchDriver { id: phantomPower }
    QtSignalSlotSwitchDriver { id: pol }
    QtSignalSlotSwitchDriver { id: srcBypass }
    QtSignalSlotContinuousControllerDriver { id: trim }
    QtSignalSlotMeterDriver { id: compGRMeter }
    QtSignalSlotContinuousControllerDriver { id: compThreshold }
    QtSignalSlotContinuousControllerDriver { id: compGain }
    QtSignalSlotContinuousControllerDriver { id: compRatio }
    QtSignalSlotContinuousControllerDriver { id: compDepth }
    QtSignalSlotContinuousControllerDriver { id: compA76Input }
    QtSignalSlotContinuousControllerDriver { id: compA76Output }
    QtSignalSlotSwitchDriver { id: compKnee }
    QtSignalSlotSwitchDriver { id: compBypass }
    QtSignalSlotSwitchDriver { id: compType }
    QtSignalSlotSwitchDriver { id: compA76Ratio }
    QtSignalSlotSwitchDriver { id: compAB }
    QtSignalSlotContinuousControllerDriver { id: pan }
    QtSignalSlotSwitchDriver { id: lcrMode }
    QtSignalSlotContinuousControllerDriver { id: divergence }
    QtSignalSlotContinuousControllerDriver { id: surroundX }
    QtSignalSlotContinuousControllerDriver { id: surroundY }
    QtSignalSlotContinuousControllerDriver { id: lfe }
    QtSignalSlotContinuousControllerDriver { id: nonLfe }
    QtSignalSlotMeterDriver { id: channelMeterLeft }
    QtSignalSlotMeterDriver { id: channelMeterRight }

    MultiChannelMixOutputStripBackEnd {
        id: backEnd
        objectName: "MixOutputStripBackEnd"
        stripIndex: strip.stripIndex
        mixOutputChannel: strip.localMyChannel
        multiChannelWidget: owner
        preampMeterLeftDriver: preampMeterLeft
        preampMeterRightDriver: preampMeterRight
        preampDriver: preamp
        padDriver: pad
        phantomPowerDriver: phantomPower
        polDriver: pol
        srcBypassDriver: srcBypass
        trimDriver: trim
        compGRMeterDriver: compGRMeter
        compGraphThresholdDriver: compThreshold
        compGraphGainDriver: compGain
        compGraphRatioDriver: compRatio
        compGraphDepthDriver: compDepth
        compGraphA76InputDriver: compA76Input
        compGraphA76OutputDriver: compA76Output
        compGraphKneeDriver: compKnee
        compGraphBypassDriver: compBypass
        compGraphTypeDriver: compType
        compGraphA76RatioDriver: compA76Ratio
        compGraphABDriver: compAB
        panDriver: pan
        lcrModeDriver: lcrMode
        divergenceDriver: divergence
        mixToMainPanXDriver: surroundX
        mixToMainPanYDriver: surroundY
        lfeDriver: lfe
        nonLfeDriver: nonLfe
        channelMeterLeftDriver: channelMeterLeft
        channelMeterRightDriver: channelMeterRight
    }

    Column {
        anchors.fill: parent
        spacing: 2 * multiChannel.scaling

        Item {
            id: preampBlock
            objectName: "PreampBlock"
            width: strip.width
            height: strip.blockHeight * 2.3
            Rectangle {
                id: gangBox
                objectName: "GangBox"
                visible: backEnd.gangNumber !== 0
                anchors.right: parent.right
                width: 18 * multiChannel.scaling
                height: 16 * multiChannel.scaling
                color: "transparent"
                border.color: Qt.rgba(218 / 255, 165 / 255, 32 / 255, 1)
                Text {
                    anchors.centerIn: parent
                    text: backEnd.gangNumber
                    font.bold: true
                    font.pixelSize: 12
                    color: parent.border.color
                }
            }
            // The slot's source, short, on one line clear of the gang box.
            Text {
                id: sourceText
                objectName: "PreampSourceText"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: gangBox.visible ? gangBox.left : parent.right
                anchors.leftMargin: 2 * multiChannel.scaling
                anchors.rightMargin: 2 * multiChannel.scaling
                text: {
                    var shown = owner.shortenedSourceStrings[strip.stripIndex]
                    return shown === undefined ? "" : shown
                }
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: multiChannel.fontFamily
                font.pixelSize: 9 * multiChannel.scaling
                color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            }
            MultiChannelStripPreamp {
                id: preampControls
                objectName: "PreampControls"
                anchors.fill: parent
                anchors.topMargin: Math.max(sourceText.height, gangBox.visible ? gangBox.height : 0) + 2 * multiChannel.scaling
                anchors.leftMargin: 2 * multiChannel.scaling
                anchors.rightMargin: 2 * multiChannel.scaling
                anchors.bottomMargin: 2 * multiChannel.scaling
                scaling: multiChannel.scaling
                rotaryWidth: strip.width * multiChannel.preampPotWidthCoeff
                fontFamily: multiChannel.fontFamily
                gainDriver: preamp
                trimDriver: trim
                phantomPowerDriver: phantomPower
                padDriver: pad
                srcBypassDriver: srcBypass
                meterLeftDriver: preampMeterLeft
                meterRightDriver: preampMeterRight
                stereo: strip.localMyChannel !== null && strip.localMyChannel.stereo
                thinMeterWidth: multiChannel.thinMeterWidth
                meterHeight: multiChannel.meterHeight
                polDriver: pol
                gainShown: backEnd.hasPreamp
                trimShown: backEnd.isSourceAssigned
                padShown: gainShown && !deviceBlock.shown
                srcShown: backEnd.hasSRCBypass
                polShown: !deviceBlock.shown
            }
            MultiChannelStripDeviceBlock {
                id: deviceBlock
                objectName: "DeviceBlock"
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.margins: 2 * multiChannel.scaling
                status: backEnd.deviceStatus
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                // Only the selected strip's blocks take presses: on the
                // others a press selects the strip underneath.
                enabled: strip.selected
                selected: strip.selected
                stripIndex: strip.stripIndex
                onClicked: owner.preampMousePressed(strip.localMyChannel)
            }
            MultiChannelStripSplitHighlights {
                objectName: "PreampHighlights"
                anchors.fill: parent
                channel: strip.localMyChannel
                target: (preampControls.gainShown ? TargetHighlightBackEnd.PREAMP_TARGET : TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET)
                upperTarget: TargetHighlightBackEnd.PREAMP_TARGET
                lowerTarget: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
                listenPoint: ListenHighlightBackEnd.MONITOR_PREAMP
                upperListenPoint: ListenHighlightBackEnd.MONITOR_PREAMP
                lowerListenPoint: ListenHighlightBackEnd.MONITOR_TRIM
                upperName: "Preamp"
                lowerName: "Trim"
                upperShown: preampControls.gainShown
                lowerShown: !deviceBlock.shown
            }
        }

        Item {
            id: eqBlock
            objectName: "EQBlock"
            width: strip.width
            height: strip.blockHeight * 0.72
            MultiChannelStripEQGraph {
                objectName: "EQGraph"
                anchors.fill: parent
                visible: strip.localMyChannel !== null
                Component.onCompleted: backEnd.peqGraphDriverWrapper = driverWrapper
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                enabled: strip.selected
                selected: strip.selected
                stripIndex: strip.stripIndex
                onClicked: owner.peqMousePressed(strip.localMyChannel)
            }
            MultiChannelStripHighlights {
                objectName: "PeqHighlights"
                anchors.fill: parent
                channel: strip.localMyChannel
                target: TargetHighlightBackEnd.CHANNEL_PEQ_TARGET
                listenPoint: ListenHighlightBackEnd.MONITOR_PEQ
            }
        }

        Item {
            id: compBlock
            objectName: "CompBlock"
            width: strip.width
            height: strip.blockHeight
            // The block keeps its place in every mix's column; what it draws
            // and offers as a target needs a compressor behind it.
            readonly property bool hasComp: strip.localMyChannel !== null && strip.localMyChannel.hasComp
            Rectangle {
                objectName: "CompBackground"
                anchors.fill: parent
                visible: compBlock.hasComp
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            }
            Item {
                objectName: "CompThreshold"
                anchors.centerIn: parent
                width: multiChannel.dynamicsGraphSize
                height: width
                visible: compBlock.hasComp && backEnd.hasCompGraphType
                MultiChannelStripCompGraph {
                    objectName: "MultiChannel Mo Comp Graph " + strip.stripIndex
                    anchors.fill: parent
                    thresholdDriver: compThreshold
                    gainDriver: compGain
                    ratioDriver: compRatio
                    depthDriver: compDepth
                    a76InputDriver: compA76Input
                    a76OutputDriver: compA76Output
                    kneeDriver: compKnee
                    bypassDriver: compBypass
                    typeDriver: compType
                    a76RatioDriver: compA76Ratio
                    abDriver: compAB
                }
            }
            MultiChannelStripGRMeter {
                objectName: "CompGRMeter"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 2 * multiChannel.scaling
                width: multiChannel.meterWidth
                visible: compBlock.hasComp
                driver: compGRMeter
                active: compBypass.value
            }
            Image {
                objectName: "CompLogo"
                anchors.centerIn: parent
                visible: compBlock.hasComp && !backEnd.hasCompGraphType
                source: visible ? Looks.compLogo(compType.integerValue, compBypass.value) : ""
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                enabled: strip.selected
                selected: strip.selected
                stripIndex: strip.stripIndex
                onClicked: owner.compMousePressed(strip.localMyChannel)
            }
            MultiChannelStripHighlights {
                objectName: "CompHighlights"
                anchors.fill: parent
                visible: compBlock.hasComp
                channel: strip.localMyChannel
                target: TargetHighlightBackEnd.COMPRESSOR_TARGET
                listenPoint: ListenHighlightBackEnd.MONITOR_COMP
            }
        }

        Item {
            id: panBlock
            objectName: "PanBlock"
            width: strip.width
            height: strip.blockHeight / 2
            visible: Looks.panShown(strip.hasPan, strip.mainPan, backEnd.isMainMixMode5P1, backEnd.GEQFlipActive)
            MultiChannelStripPanArea {
                objectName: "PanArea"
                anchors.fill: parent
                scaling: multiChannel.scaling
                panDriver: pan
                divergenceDriver: divergence
                panImage: Looks.panImage(backEnd.panType === MultiChannelMixOutputStripBackEnd.MainPan ? "main"
                                         : backEnd.panType === MultiChannelMixOutputStripBackEnd.StereoMatrixPan ? "matrix" : "aux")
                label: {
                    switch (backEnd.panType) {
                    case MultiChannelMixOutputStripBackEnd.AuxPan: return "Aux"
                    case MultiChannelMixOutputStripBackEnd.StereoMatrixPan: return "Mtx"
                    case MultiChannelMixOutputStripBackEnd.InputPan: return "Ip"
                    case MultiChannelMixOutputStripBackEnd.FXReturnPan: return "FXRet"
                    case MultiChannelMixOutputStripBackEnd.FXPan: return "FX"
                    case MultiChannelMixOutputStripBackEnd.GroupPan: return "Grp"
                    default: return "Main"
                    }
                }
                divergenceShown: Looks.mixDivergenceShown(backEnd.isMainMixModeLCRPlus, lcrMode.integerValue, strip.hasPan,
                                                          backEnd.GEQFlipActive)
                divergenceImage: "image://graphicsfactory/PAN_INACTIVE_DIVERGENCE"
            }
        }

        Item {
            id: surroundBlock
            objectName: "SurroundBlock"
            width: strip.width
            height: strip.blockHeight / 2
            visible: strip.surroundShown
            MultiChannelStripSurround {
                anchors.centerIn: parent
                scaling: multiChannel.scaling
                modeDriver: lcrMode
                xDriver: surroundX
                yDriver: surroundY
                divergenceDriver: divergence
                lfeDriver: lfe
                nonLfeDriver: nonLfe
            }
        }

        Item {
            objectName: "Lur3Block"
            visible: false
        }

        Row {
            objectName: "ChannelMeters"
            spacing: 2 * multiChannel.scaling
            MultiChannelStripMeter {
                objectName: "ChannelMeterLeft"
                width: multiChannel.meterWidth
                height: multiChannel.meterHeight
                driver: channelMeterLeft
            }
            MultiChannelStripMeter {
                objectName: "ChannelMeterRight"
                visible: strip.localMyChannel !== null && strip.localMyChannel.stereo
                width: multiChannel.meterWidth
                height: multiChannel.meterHeight
                driver: channelMeterRight
            }
        }
    }
}
