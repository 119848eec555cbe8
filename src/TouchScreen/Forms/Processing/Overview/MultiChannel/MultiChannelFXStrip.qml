// The strip of one slot while it shows an FX send or return: the logo of
// the effect loaded in its FX unit, for a return its four-band EQ and the
// surround controls on a 5.1 main, the pan for the mix selected in the user
// interface, and the output meters. The slot gives it its index, its
// channel ("localMyChannel", null while the slot shows another kind) and
// whether it is selected.
import QtQuick 2.15
import JTDrivers 1.0
import JTQml 1.0
import "qrc:/qml"
import "MultiChannelStripLooks.js" as Looks

Item {
    id: strip
    objectName: "MultiChannelFXStrip"
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    readonly property alias backEnd: backEnd
    readonly property real blockHeight: multiChannel.blockHeight
    readonly property bool isReturn: strip.localMyChannel !== null && strip.localMyChannel.isFXReturn
    readonly property bool mainPan: backEnd.panType === MultiChannelFXStripBackEnd.MainPan
    readonly property bool hasPan: backEnd.panType !== MultiChannelFXStripBackEnd.NoPan
    readonly property bool surroundShown: strip.isReturn
                                          && Looks.surroundShown(strip.mainPan, backEnd.isMainMixMode5P1, backEnd.GEQFlipActive)
    readonly property string panLabel: {
        switch (backEnd.panType) {
        case MultiChannelFXStripBackEnd.StereoAuxPan: return "Aux"
        case MultiChannelFXStripBackEnd.InputPan: return "Ip"
        case MultiChannelFXStripBackEnd.FXReturnPan: return "FXRet"
        case MultiChannelFXStripBackEnd.GroupPan: return "Grp"
        case MultiChannelFXStripBackEnd.StereoMatrixPan: return "Mtx"
        case MultiChannelFXStripBackEnd.StereoFXPan: return "FX"
        default: return "Main"
        }
    }
    readonly property string panImage: Looks.panImage(backEnd.panType === MultiChannelFXStripBackEnd.StereoMatrixPan ? "matrix"
                                                      : backEnd.panType === MultiChannelFXStripBackEnd.MainPan ? "main" : "aux")
    // Type 0 is the empty rack: no logo, the "No FX" text instead.
    readonly property string logo: backEnd.fxUnitType !== 0
                                   ? "image://fximages/FX_BUTTON_LOGO_OFF UnitType: **" + backEnd.fxUnitType + "**" : ""

    // Named and linked by the back end.
    QtSignalSlotContinuousControllerDriver { id: pan }
    QtSignalSlotSwitchDriver { id: surroundMode }
    QtSignalSlotContinuousControllerDriver { id: divergence }
    QtSignalSlotContinuousControllerDriver { id: surroundX }
    QtSignalSlotContinuousControllerDriver { id: surroundY }
    QtSignalSlotContinuousControllerDriver { id: lfe }
    QtSignalSlotContinuousControllerDriver { id: nonLfe }
    QtSignalSlotMeterDriver { id: channelMeterLeft }
    QtSignalSlotMeterDriver { id: channelMeterRight }

    MultiChannelFXStripBackEnd {
        id: backEnd
        objectName: "FXStripBackEnd"
        fxChannel: strip.localMyChannel
        multiChannelWidget: owner
    }
    Component.onCompleted: {
        backEnd.stripIndex = strip.stripIndex
        backEnd.panDriver = pan
        backEnd.lcrModeDriver = surroundMode
        backEnd.divergenceDriver = divergence
        backEnd.fxToMainPanXDriver = surroundX
        backEnd.fxToMainPanYDriver = surroundY
        backEnd.lfeDriver = lfe
        backEnd.nonLfeDriver = nonLfe
        backEnd.channelMeterLeftDriver = channelMeterLeft
        backEnd.channelMeterRightDriver = channelMeterRight
    }

    // The areas stand at fixed heights, so that a hidden one moves nothing:
    // the effect at 37, the return's EQ at 289 and the meters at 466, times
    // the scaling; the pan or the surround set stands just above the meters.
    Item {
        objectName: "LogoBlock"
        y: 37 * multiChannel.scaling
        width: strip.width
        height: strip.blockHeight
        Image {
            objectName: "FXLogo"
            anchors.centerIn: parent
            visible: strip.logo.length > 0
            source: strip.logo
        }
        Text {
            objectName: "NoFXText"
            anchors.centerIn: parent
            visible: strip.logo.length === 0
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No FX\nAssigned")
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            font.pixelSize: 12 * multiChannel.scaling
            font.family: multiChannel.fontFamily
        }
        MultiChannelStripGlowSelect {
            objectName: "FXGlowSelect"
            anchors.fill: parent
            // Only the selected strip's blocks take presses: on the
            // others a press selects the strip underneath.
            enabled: strip.selected
            selected: strip.selected
            stripIndex: strip.stripIndex
            onClicked: owner.fxMousePressed(strip.localMyChannel)
        }
    }

    Item {
        objectName: "EQBlock"
        y: 289 * multiChannel.scaling
        width: strip.width
        height: strip.blockHeight * 0.72
        visible: strip.isReturn
        MultiChannelStripEQGraph {
            objectName: "EQGraph"
            anchors.fill: parent
            Component.onCompleted: backEnd.peqGraphDriverWrapper = driverWrapper
        }
        MultiChannelStripGlowSelect {
            objectName: "EQGlowSelect"
            anchors.fill: parent
            enabled: strip.selected
            selected: strip.selected
            stripIndex: strip.stripIndex
            onClicked: owner.peqMousePressed(strip.localMyChannel)
        }
        TargetHighlight {
            objectName: "PeqHighlight"
            anchors.fill: parent
            channel: strip.localMyChannel
            target: TargetHighlightBackEnd.FX_UNIT_PEQ_TARGET
        }
    }

    Item {
        objectName: "PanBlock"
        anchors.bottom: meters.top
        anchors.bottomMargin: 2 * multiChannel.scaling
        width: strip.width
        height: strip.blockHeight / 2
        visible: Looks.panShown(strip.hasPan, strip.mainPan, backEnd.isMainMixMode5P1, backEnd.GEQFlipActive)
        MultiChannelStripPanArea {
            objectName: "PanArea"
            anchors.fill: parent
            scaling: multiChannel.scaling
            panDriver: pan
            divergenceDriver: divergence
            panImage: strip.panImage
            label: strip.panLabel
            divergenceShown: backEnd.isMainMixModeLCRPlus && strip.mainPan && surroundMode.integerValue === 2
                             && !backEnd.GEQFlipActive
            divergenceImage: "image://graphicsfactory/PAN_DIVERGENCE"
        }
    }

    Item {
        objectName: "SurroundBlock"
        anchors.bottom: meters.top
        anchors.bottomMargin: 2 * multiChannel.scaling
        width: strip.width
        height: strip.blockHeight / 2
        visible: strip.surroundShown
        MultiChannelStripSurround {
            anchors.centerIn: parent
            scaling: multiChannel.scaling
            modeDriver: surroundMode
            xDriver: surroundX
            yDriver: surroundY
            divergenceDriver: divergence
            lfeDriver: lfe
            nonLfeDriver: nonLfe
        }
    }

    Row {
        id: meters
        objectName: "ChannelMeters"
        y: 466 * multiChannel.scaling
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
