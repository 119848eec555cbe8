import QtQuick 2.15
import JTDrivers 1.0
import "qrc:/qml/JTQml"
import "qrc:/Gains.js" as Gains

// One strip of a meter bank: the channel's level (one meter, or two for a
// pair), its compressor and gate gain reduction beside them, its short name
// and its name on a label that turns red while the channel is muted. The
// drivers carry the meters' ranges; the bank's scale reads -30 to +18 where
// the drivers read -48 to 0 dB.
Item {
    id: strip
    objectName: "southChannelStrip"

    // The channel the strip stands for, and its back end with the drivers.
    property QtObject channel: null
    property QtObject drivers: null

    readonly property real f: _screenScalingFactor
    readonly property bool stereo: channel !== null && channel.stereo
    readonly property color channelColour: channel !== null ? channel.colour : "black"
    readonly property int meterHeight: Math.max(1, height - 69 * f)
    readonly property int labelLength: 40 * f

    width: 32 * f
    height: 163 * f

    // The first characters of the name (5 at most) that fit along the label.
    function fittingName(name, fits) {
        var shown = name.substring(0, 5)
        while (shown.length > 0 && !fits(shown))
            shown = shown.substring(0, shown.length - 1)
        return shown
    }

    // A gain-reduction meter shows grey while its unit is out.
    function grStyle(inDriver) {
        return inDriver !== null && inDriver.value ? "GR_METER Mono" : "GREY_GR_METER Mono"
    }

    Rectangle {
        objectName: "stripBackground"
        anchors.fill: parent
        anchors.margins: 1 * strip.f
        radius: 6 * strip.f
        color: Qt.darker(strip.channelColour)
    }

    // The meter box and, beside it, the gain-reduction meters, 4 in from
    // the strip's edges and 4 apart.
    Rectangle {
        id: meterBox
        objectName: "meterBox"
        x: 4 * strip.f
        y: 4 * strip.f
        width: strip.width - (4 + 7 + 4 + 4) * strip.f
        height: strip.meterHeight + 6 * strip.f
        radius: 4 * strip.f
        color: "black"

        SouthStripMeter {
            id: leftMeter
            objectName: "leftMeter"
            x: strip.stereo ? 2 * strip.f : (meterBox.width - width) / 2
            y: 3 * strip.f
            width: (strip.stereo ? 4 : 9) * strip.f
            height: strip.meterHeight
            driver: strip.drivers !== null ? strip.drivers.leftMeterBackend : null
            style: strip.stereo ? "METER_STEREO_STYLE_DEFAULT LEFT" : "METER_STYLE_DEFAULT Mono"
        }

        SouthStripMeter {
            id: rightMeter
            objectName: "rightMeter"
            visible: strip.stereo
            x: leftMeter.x + leftMeter.width + 1 * strip.f
            y: 3 * strip.f
            width: 4 * strip.f
            height: strip.meterHeight
            driver: strip.drivers !== null ? strip.drivers.rightMeterBackend : null
            style: "METER_STEREO_STYLE_DEFAULT RIGHT"
        }
    }

    SouthStripMeter {
        objectName: "compGRMeter"
        visible: strip.channel !== null && strip.channel.hasComp
        x: meterBox.x + meterBox.width + 4 * strip.f
        anchors.verticalCenter: meterBox.verticalCenter
        width: 7 * strip.f
        height: meterBox.height / 3
        radius: 4 * strip.f
        borderWidth: 1 * strip.f
        borderColor: "black"
        inverted: true
        driver: strip.drivers !== null ? strip.drivers.compGRMeterBackend : null
        style: strip.grStyle(strip.drivers !== null ? strip.drivers.compInBackend : null)
    }

    SouthStripMeter {
        objectName: "gateGRMeter"
        visible: strip.channel !== null && strip.channel.hasGate
        x: meterBox.x + meterBox.width + 4 * strip.f
        anchors.bottom: meterBox.bottom
        width: 7 * strip.f
        height: width
        radius: width / 2
        borderWidth: 1 * strip.f
        borderColor: "black"
        inverted: true
        driver: strip.drivers !== null ? strip.drivers.gateGRMeterBackend : null
        style: strip.grStyle(strip.drivers !== null ? strip.drivers.gateInBackend : null)
    }

    Text {
        id: shortName
        objectName: "shortName"
        anchors {
            top: meterBox.bottom
            topMargin: 4 * strip.f
            horizontalCenter: parent.horizontalCenter
        }
        height: 10 * strip.f
        text: strip.channel !== null ? strip.channel.reallyShortName : ""
        textFormat: Text.PlainText
        font { family: "Arial"; pixelSize: Math.max(1, 10 * strip.f) }
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: nameLabel
        objectName: "nameLabel"
        anchors {
            bottom: parent.bottom
            left: parent.left
            right: parent.right
            margins: 4 * strip.f
        }
        height: strip.labelLength
        radius: 6 * strip.f
        color: "#303030"
        border { width: 1 * strip.f; color: strip.channelColour }

        Rectangle {
            objectName: "mutedOverlay"
            anchors.fill: parent
            radius: parent.radius
            visible: strip.channel !== null && strip.channel.isMuted
            color: Qt.rgba(250 / 255, 50 / 255, 50 / 255, 100 / 255)
        }

        FontMetrics {
            id: nameMetrics
            font: nameText.font
        }

        Text {
            id: nameText
            objectName: "nameText"
            anchors.centerIn: parent
            rotation: 90
            text: strip.fittingName(strip.channel !== null ? strip.channel.name : "", function (shown) {
                return nameMetrics.advanceWidth(shown) <= nameLabel.height - 2 * strip.f
            })
            textFormat: Text.PlainText
            font { family: "Arial"; pixelSize: Math.max(1, 12 * strip.f) }
            color: "white"
        }
    }
}
