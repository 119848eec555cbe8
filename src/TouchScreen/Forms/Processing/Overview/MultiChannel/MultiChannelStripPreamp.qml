// The preamp block's controls of an overview strip: the gain (red) and trim
// (yellow) rotaries with their values, the +48V and pad boxes, the SRC box
// struck through while bypassed, and polarity with the preamp model's logo.
// A display: the rotaries never take touch. The strip says what shows.
// Thin preamp meters stand beside the rotaries while a source is assigned.
import QtQuick 2.15
import JTDrivers 1.0
import "qrc:/qml/JTQml"
import "qrc:/Gains.js" as Gains
import "MultiChannelStripLooks.js" as Looks

Item {
    id: preamp
    property QtObject gainDriver: null
    property QtObject trimDriver: null
    property QtObject phantomPowerDriver: null
    property QtObject padDriver: null
    property QtObject srcBypassDriver: null
    property QtObject polDriver: null
    property QtObject meterLeftDriver: null
    property QtObject meterRightDriver: null
    property bool stereo: false
    property real thinMeterWidth: 6
    property real meterHeight: 50
    property bool gainShown: false
    property bool trimShown: false
    property bool padShown: false
    property bool srcShown: false
    property bool polShown: true
    property string modelLogo: ""
    property real scaling: 1
    property real rotaryWidth: 28
    property string fontFamily: "Arial"

    // The pad drops the signal 20 dB ahead of the gain, so the gain's
    // figure reads what reaches the converter.
    readonly property int gainExponent: padDriver !== null && padDriver.value ? Gains.MINUS_20_DB : Gains.ZERO_DB

    // The gain reads whole decibels after the pad; the trim one decimal,
    // with 0 across its dead band and "-Inf" for the word 0.
    JTCCFormat {
        id: gainFormat
        jtCCType: JTCCFormat.PADDED_GAIN_OFFSET_DB
        decimalPlaces: JTCCFormat.NO_DECIMAL_PLACES
    }
    JTCCFormat {
        id: trimFormat
        jtCCType: JTCCFormat.GAIN_OFFSET_DB_FORCE_ZERO
        decimalPlaces: JTCCFormat.ONE_DECIMAL_PLACE
    }

    function lit(driver) {
        return driver !== null && driver.value ? 1 : 0.2
    }

    // The gain covers +5 to +60 dB, the trim -24 to +24 dB, in offset words.
    onGainDriverChanged: if (gainDriver !== null) gainDriver.setRange(Looks.gainWord(5), Looks.gainWord(60), false)
    onTrimDriverChanged: if (trimDriver !== null) trimDriver.setRange(Looks.gainWord(-24), Looks.gainWord(24), false)

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2 * preamp.scaling
        Row {
            objectName: "PreampMeters"
            visible: preamp.trimShown
            spacing: 1
            MultiChannelStripMeter {
                objectName: "PreampMeterLeft"
                width: preamp.thinMeterWidth
                height: preamp.meterHeight
                driver: preamp.meterLeftDriver
            }
            MultiChannelStripMeter {
                objectName: "PreampMeterRight"
                visible: preamp.stereo
                width: preamp.thinMeterWidth
                height: preamp.meterHeight
                driver: preamp.meterRightDriver
            }
        }
        Column {
            objectName: "Gain"
            visible: preamp.gainShown
            Rotary {
                objectName: "GainRotary"
                width: preamp.rotaryWidth
                height: width
                scaleFactor: preamp.scaling
                style: "RED"
                driver: preamp.gainDriver
                mouseAreaAlias.enabled: false
            }
            Text {
                objectName: "GainText"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font.family: preamp.fontFamily
                font.pixelSize: 9 * preamp.scaling
                text: preamp.gainDriver !== null ? gainFormat.interpretValue(preamp.gainDriver.networkValue, preamp.gainExponent) : ""
            }
        }
        Column {
            objectName: "Trim"
            visible: preamp.trimShown
            Rotary {
                objectName: "TrimRotary"
                width: preamp.rotaryWidth
                height: width
                scaleFactor: preamp.scaling
                style: "YELLOW"
                driver: preamp.trimDriver
                mouseAreaAlias.enabled: false
            }
            Text {
                objectName: "TrimText"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font.family: preamp.fontFamily
                font.pixelSize: 9 * preamp.scaling
                text: preamp.trimDriver !== null ? trimFormat.interpretValue(preamp.trimDriver.networkValue) : ""
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2 * preamp.scaling
        Item {
            width: phantomBox.width
            height: phantomBox.height
            Rectangle {
                id: phantomBox
                objectName: "PhantomPower"
                visible: preamp.gainShown
                width: 24 * preamp.scaling
                height: 12 * preamp.scaling
                color: "transparent"
                border.color: Qt.rgba(168 / 255, 30 / 255, 45 / 255, preamp.lit(preamp.phantomPowerDriver))
                Text {
                    anchors.centerIn: parent
                    text: "+48V"
                    color: parent.border.color
                    font.pixelSize: 8 * preamp.scaling
                }
            }
            // Over the phantom power box: a digital input has none.
            Rectangle {
                objectName: "SRCBypass"
                visible: preamp.srcShown
                anchors.fill: parent
                color: "transparent"
                readonly property color tone: Qt.rgba(251 / 255, 176 / 255, 64 / 255, preamp.lit(preamp.srcBypassDriver))
                border.color: tone
                Text {
                    anchors.centerIn: parent
                    text: "SRC"
                    color: parent.tone
                    font.pixelSize: 8 * preamp.scaling
                }
                Canvas {
                    objectName: "SRCStroke"
                    anchors.fill: parent
                    property color tone: parent.tone
                    onToneChanged: requestPaint()
                    onPaint: {
                        var context = getContext("2d")
                        context.reset()
                        context.strokeStyle = tone
                        context.lineWidth = 3
                        context.beginPath()
                        context.moveTo(0, height)
                        context.lineTo(width, 0)
                        context.stroke()
                    }
                }
            }
        }
        Rectangle {
            objectName: "Pad"
            visible: preamp.padShown
            width: 20 * preamp.scaling
            height: 12 * preamp.scaling
            color: "transparent"
            border.color: Qt.rgba(76 / 255, 1, 0, preamp.lit(preamp.padDriver))
            Text {
                anchors.centerIn: parent
                text: "Pad"
                color: parent.border.color
                font.pixelSize: 8 * preamp.scaling
            }
        }
        Row {
            objectName: "Polarity"
            visible: preamp.polShown
            spacing: 1
            Text {
                text: "Pol-"
                color: "white"
                opacity: preamp.lit(preamp.polDriver)
                font.pixelSize: 8 * preamp.scaling
            }
            Image {
                objectName: "PreampModelLogo"
                visible: source != ""
                height: 12 * preamp.scaling
                fillMode: Image.PreserveAspectFit
                source: preamp.modelLogo
            }
        }
    }
}
