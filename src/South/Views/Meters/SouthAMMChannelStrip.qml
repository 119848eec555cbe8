import QtQuick 2.15
import "qrc:/qml/JTQml"

// One automatic mic mixer slot, top to bottom: the input's mixer gain, its
// state (on, muted, chair, solo) and its name in its colour. An empty slot
// is drawn in the dark slot colour whatever its drivers last held.
Item {
    id: strip

    // The slot's back end and whether its mixer is bypassed.
    property QtObject backend: null
    property bool bypassed: false

    readonly property real factor: _screenScalingFactor
    readonly property color emptyColour: "#103038"
    readonly property bool hasChannel: backend !== null && backend.channelNumber >= 0
    readonly property bool on: backend !== null && backend.ammOnDriver !== null && backend.ammOnDriver.value
    readonly property bool muted: backend !== null && backend.ammMuteDriver !== null && backend.ammMuteDriver.value
    readonly property bool solo: backend !== null && backend.ammSoloDriver !== null && backend.ammSoloDriver.value
    readonly property bool chair: backend !== null && backend.ammChairDriver !== null && backend.ammChairDriver.value
    readonly property bool modeShowsState: _parent !== null && _parent.modeDriver !== null
                                           && _parent.modeDriver.integerValue === 1

    // The first five characters of the name, one fewer at a time until they
    // fit along the label.
    function fittedName(name) {
        var text = name.substring(0, 5)
        var room = nameLabel.height - 2 * strip.factor
        while (text.length > 0 && nameMetrics.advanceWidth(text) >= room)
            text = text.substring(0, text.length - 1)
        return text
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 * strip.factor
        spacing: 2 * strip.factor

        ClipMeter {
            objectName: "AMMMeter"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 9 * strip.factor
            height: Math.max(1, strip.height - 66 * strip.factor)
            radius: 3 * strip.factor
            driver: strip.backend ? strip.backend.ammMeterDriver : null
            color: !strip.hasChannel ? strip.emptyColour
                   : strip.bypassed ? "#404040"
                   : !strip.on || strip.muted ? "black"
                   : "cyan"
            clipRectangle.color: "black"
            clipRectangle.visible: strip.hasChannel && !strip.bypassed
        }

        Rectangle {
            objectName: "AMMIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 14 * strip.factor
            height: width
            color: !strip.hasChannel ? strip.emptyColour
                   : strip.bypassed || !strip.modeShowsState || !strip.on ? "black"
                   : strip.solo ? "#f1c40f"
                   : strip.chair ? "#32c832"
                   : "black"
            border.width: 2 * strip.factor
            border.color: !strip.hasChannel ? strip.emptyColour
                          : strip.bypassed ? "yellow"
                          : !strip.on ? "black"
                          : strip.muted ? "red"
                          : "green"

            Text {
                objectName: "AMMIndicatorText"
                anchors.centerIn: parent
                visible: strip.hasChannel && strip.modeShowsState
                text: strip.solo ? "S" : strip.chair ? "C" : ""
                font.family: "Arial"
                font.pixelSize: Math.max(1, Math.round(10 * strip.factor))
                color: "black"
            }
        }

        Rectangle {
            id: nameLabel
            objectName: "AMMNameLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 14 * strip.factor
            height: 40 * strip.factor
            radius: 4 * strip.factor
            color: strip.hasChannel ? "#303030" : strip.emptyColour
            border.width: Math.max(1, strip.factor)
            border.color: strip.hasChannel ? strip.backend.channelColour : strip.emptyColour

            Rectangle {
                objectName: "AMMMuteOverlay"
                anchors.fill: parent
                radius: 6 * strip.factor
                visible: strip.hasChannel && strip.muted
                color: "#64fa3232"
            }

            Text {
                id: nameText
                objectName: "AMMName"
                anchors.centerIn: parent
                rotation: 90
                text: strip.hasChannel ? strip.fittedName(strip.backend.channelName) : ""
                font.family: "Arial"
                font.pixelSize: Math.max(1, Math.round(11 * strip.factor))
                color: "white"
            }

            FontMetrics {
                id: nameMetrics
                font: nameText.font
            }
        }
    }
}
