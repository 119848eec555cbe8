// The strip of one slot while it shows an input: its preamp, gate,
// compressor, pan and meters, each driven by a driver the back end names
// after the slot and links to the input shown. The slot gives it its index,
// its channel ("localMyChannel", null while the slot shows another kind)
// and whether it is selected.
import QtQuick 2.15
import JTDrivers 1.0
import JTQml 1.0
import "qrc:/qml/JTQml"
import "qrc:/qml/JTQml/JTNet"
import "MultiChannelStripLooks.js" as Looks

Item {
    id: strip
    objectName: "MultiChannelInputStrip"
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    readonly property alias backEnd: backEnd
    readonly property real blockHeight: multiChannel.blockHeight
    // In 5.1 the main's surround controls take the pan's place.
    readonly property bool mainPan: backEnd.panType === MultiChannelInputStripBackEnd.MainPan
    readonly property bool hasPan: backEnd.panType !== MultiChannelInputStripBackEnd.NoPan
    readonly property bool surroundShown: Looks.surroundShown(strip.mainPan, backEnd.isMainMixMode5P1, backEnd.GEQFlipActive)

    QtSignalSlotMeterDriver { id: preampMeterLeft }
    QtSignalSlotMeterDriver { id: preampMeterRight }
    QtSignalSlotContinuousControllerDriver { id: preamp }
    QtSignalSlotSwitchDriver { id: pad }
    QtSignalSlotSwitchDriver { id: phantomPower }
    QtSignalSlotSwitchDriver { id: pol }
    QtSignalSlotSwitchDriver { id: srcBypass }
    QtSignalSlotContinuousControllerDriver { id: trim }
    QtSignalSlotSwitchDriver { id: preampModelType }
    QtSignalSlotMeterDriver { id: gateGRMeter }
    // The gate graph holds its own six drivers.
    readonly property QtObject gateThreshold: gateGraph.thresholdDriverAlias
    readonly property QtObject gateBypass: gateGraph.bypassDriverAlias
    readonly property QtObject gateType: gateGraph.typeDriverAlias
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

    MultiChannelInputStripBackEnd {
        id: backEnd
        objectName: "InputStripBackEnd"
        stripIndex: strip.stripIndex
        inputChannel: strip.localMyChannel
        multiChannelWidget: owner
        preampMeterLeftDriver: preampMeterLeft
        preampMeterRightDriver: preampMeterRight
        preampDriver: preamp
        padDriver: pad
        phantomPowerDriver: phantomPower
        polDriver: pol
        srcBypassDriver: srcBypass
        trimDriver: trim
        prempModelTypeDriver: preampModelType
        gateGRMeterDriver: gateGRMeter
        gateGraphThresholdDriver: gateGraph.thresholdDriverAlias
        gateExpanderUpperThresholdDriver: gateGraph.upperThresholdDriverAlias
        gateExpanderLowerThresholdDriver: gateGraph.lowerThresholdDriverAlias
        gateGraphDepthDriver: gateGraph.depthDriverAlias
        gateGraphByPassDriver: gateGraph.bypassDriverAlias
        gateGraphTypeDriver: gateGraph.typeDriverAlias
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
        inputToMainPanXDriver: surroundX
        inputToMainPanYDriver: surroundY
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
                           && !(owner.virtualSoundCheckMode === 2 && strip.localMyChannel !== null
                                && strip.localMyChannel.virtualInputActive)
                trimShown: backEnd.isSourceAssigned
                padShown: gainShown && !deviceBlock.shown
                srcShown: backEnd.hasSRCBypass
                polShown: !deviceBlock.shown
                modelLogo: backEnd.hasPrempModelDSVType ? "image://processingimages/PREAMP_MODEL_DSV_LOGO"
                           : backEnd.hasPrempModelSSVType ? "image://processingimages/PREAMP_MODEL_SSV_LOGO" : ""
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
            id: gateBlock
            objectName: "GateBlock"
            width: strip.width
            height: strip.blockHeight
            visible: strip.localMyChannel !== null && strip.localMyChannel.isVisible
            Rectangle {
                objectName: "GateBackground"
                anchors.fill: parent
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasGate
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            }
            Item {
                objectName: "GateThreshold"
                anchors.centerIn: parent
                width: multiChannel.dynamicsGraphSize
                height: width
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasGate && backEnd.hasGateGraphType
                GateGraph {
                    id: gateGraph
                    objectName: "Multichannel IP Gate Graph " + strip.stripIndex
                    anchors.fill: parent
                    color: "transparent"
                }
            }
            MultiChannelStripGRMeter {
                objectName: "GateGRMeter"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 2 * multiChannel.scaling
                width: multiChannel.meterWidth
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasGate
                driver: gateGRMeter
                active: gateBypass !== null && gateBypass.value
            }
            Image {
                objectName: "GateLogo"
                anchors.centerIn: parent
                visible: gateType.integerValue === 3
                source: visible ? Looks.gateLogo(gateBypass.value) : ""
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                // Only the selected strip's blocks take presses: on the
                // others a press selects the strip underneath.
                enabled: strip.selected
                selected: strip.selected
                stripIndex: strip.stripIndex
                onClicked: owner.gateMousePressed(strip.localMyChannel)
            }
            MultiChannelStripHighlights {
                objectName: "GateHighlights"
                anchors.fill: parent
                channel: strip.localMyChannel
                target: TargetHighlightBackEnd.GATE_TARGET
                listenPoint: ListenHighlightBackEnd.MONITOR_GATE
            }
        }

        Item {
            id: filtersBlock
            objectName: "FiltersBlock"
            width: strip.width
            height: strip.blockHeight * 0.732
            visible: strip.localMyChannel !== null && strip.localMyChannel.isVisible
            JTNetPEQ {
                id: filtersGraph
                objectName: "FiltersGraph"
                anchors.fill: parent
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasHPF && strip.localMyChannel.hasLPF
                color: "transparent"
                overviewMode: true
                drawScale: false
                showDragHandles: false
                drawCombinedCurve: false
                allowSizeChanges: false
                gainRangeMin: -25
                gainRangeMax: 6
                bandList: [
                    HPFQmlBand {
                        frequencyRangeMin: 20
                        frequencyRangeMax: 2000
                        bandLineColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
                        bandLineWidth: 3
                        bandFillColor: Qt.rgba(65 / 255, 108 / 255, 50 / 255, 0.7)
                    },
                    PEQQmlBand {
                        type: PEQQmlBand.LPASS
                        frequencyRangeMin: 20
                        frequencyRangeMax: 20000
                        bandLineColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
                        bandLineWidth: 2.5
                        bandFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
                    }
                ]
                // Handed over once the bands exist, so the net object it
                // makes has both of them.
                Component.onCompleted: backEnd.filtersGraphDriverWrapper = driverWrapper
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                // Only the selected strip's blocks take presses: on the
                // others a press selects the strip underneath.
                enabled: strip.selected
                selected: strip.selected
                stripIndex: strip.stripIndex
                onClicked: owner.filtersMousePressed(strip.localMyChannel)
            }
            MultiChannelStripSplitHighlights {
                objectName: "FiltersHighlights"
                anchors.fill: parent
                channel: strip.localMyChannel
                target: TargetHighlightBackEnd.HPF_LPF_TARGET
                upperTarget: TargetHighlightBackEnd.HPF_TARGET
                lowerTarget: TargetHighlightBackEnd.LPF_TARGET
                listenPoint: ListenHighlightBackEnd.MONITOR_HPF
                upperListenPoint: ListenHighlightBackEnd.MONITOR_HPF
                lowerListenPoint: ListenHighlightBackEnd.MONITOR_LPF
                upperName: "HPF"
                lowerName: "LPF"
            }
        }

        Item {
            id: eqBlock
            objectName: "EQBlock"
            width: strip.width
            height: strip.blockHeight * 0.72
            visible: strip.localMyChannel !== null && strip.localMyChannel.isVisible
            MultiChannelStripEQGraph {
                objectName: "EQGraph"
                anchors.fill: parent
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
            visible: strip.localMyChannel !== null && strip.localMyChannel.isVisible
            Rectangle {
                objectName: "CompBackground"
                anchors.fill: parent
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasComp
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            }
            Item {
                objectName: "CompThreshold"
                anchors.centerIn: parent
                width: multiChannel.dynamicsGraphSize
                height: width
                visible: backEnd.hasCompGraphType
                MultiChannelStripCompGraph {
                    objectName: "Multichannel Ip Comp Graph " + strip.stripIndex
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
                visible: strip.localMyChannel !== null && strip.localMyChannel.hasComp
                driver: compGRMeter
                active: compBypass.value
            }
            Image {
                objectName: "CompLogo"
                anchors.centerIn: parent
                visible: !backEnd.hasCompGraphType
                source: visible ? Looks.compLogo(compType.integerValue, compBypass.value) : ""
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                // Only the selected strip's blocks take presses: on the
                // others a press selects the strip underneath.
                enabled: strip.selected
                selected: strip.selected
                stripIndex: strip.stripIndex
                onClicked: owner.compMousePressed(strip.localMyChannel)
            }
            MultiChannelStripHighlights {
                objectName: "CompHighlights"
                anchors.fill: parent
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
                panImage: Looks.panImage(backEnd.panType === MultiChannelInputStripBackEnd.MainPan ? "main"
                                         : backEnd.panType === MultiChannelInputStripBackEnd.StereoMatrixPan ? "matrix" : "aux")
                label: {
                    switch (backEnd.panType) {
                    case MultiChannelInputStripBackEnd.StereoMatrixPan: return "Mtx"
                    case MultiChannelInputStripBackEnd.StereoAuxPan: return "Aux"
                    case MultiChannelInputStripBackEnd.StereoFXPan: return "FX"
                    default: return "Main"
                    }
                }
                divergenceShown: Looks.inputDivergenceShown(backEnd.isMainMixModeLCRPlus, lcrMode.integerValue, strip.mainPan)
                divergenceImage: "image://graphicsfactory/PAN_DIVERGENCE"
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

        // The channel meters, and while the channel is in an automatic mic
        // mixer that mixer's logo and meter on the left with the channel
        // meters moved to the right.
        Item {
            objectName: "ChannelMeters"
            width: strip.width
            height: multiChannel.meterHeight
            readonly property real spacing: 2 * multiChannel.scaling
            Row {
                objectName: "AMMBlock"
                visible: backEnd.assignedToAMM
                spacing: parent.spacing
                height: parent.height
                ClipMeter {
                    id: ammMeter
                    objectName: "AMMMeter"
                    readonly property bool bypassed: backEnd.ammBypassedDriver !== null && backEnd.ammBypassedDriver.value
                    width: multiChannel.thinMeterWidth
                    height: parent.height
                    driver: backEnd.ammMeterDriver
                    border.width: 1
                    border.color: Looks.ammFrameColour(backEnd.ammNumber)
                    // Grey while the mixer passes the channel by, dark while
                    // it is off or muted, lit otherwise.
                    color: bypassed ? Qt.rgba(64 / 255, 64 / 255, 64 / 255, 1)
                           : (backEnd.ammOnDriver !== null && !backEnd.ammOnDriver.value)
                             || (backEnd.ammMuteDriver !== null && backEnd.ammMuteDriver.value) ? "black" : "cyan"
                    clipRectangle.visible: !bypassed
                }
                Image {
                    objectName: "AMMLogo"
                    anchors.bottom: parent.bottom
                    source: "qrc:/Icons/AMM_icon.png"
                }
            }
            Row {
                objectName: "ChannelMeterRow"
                spacing: parent.spacing
                height: parent.height
                x: backEnd.assignedToAMM ? parent.width - width : 0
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
}
