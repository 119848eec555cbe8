import QtQuick 2.15

// The LCD screen of a simulated strip on its screen driver: the backlight
// border, the north area (a text or a key picture), two middle lines with
// the east bars beside them, and the south area (a text, a key picture, a
// gain or a pan slider).
Rectangle {
    id: screen
    property QtObject driver: null
    property real scaling: 1
    readonly property real fontSize: Math.max(6, height * 0.11)

    color: driver ? driver.getLCDDefaultColour() : "#1f1f1f"
    border.width: 2 * scaling
    border.color: driver ? driver.borderColour : "#1e1e1e"
    // The top-left and bottom-right corners are rounded, the other two
    // square: each square corner is filled in over the rounding, border and
    // all.
    radius: width * 0.1
    clip: true

    component SquareCorner: Rectangle {
        property bool atTop: true
        property bool atRight: true
        x: atRight ? screen.width - width : 0
        y: atTop ? 0 : screen.height - height
        width: screen.radius
        height: screen.radius
        color: screen.color
        Rectangle {
            y: parent.atTop ? 0 : parent.height - height
            width: parent.width
            height: screen.border.width
            color: screen.border.color
        }
        Rectangle {
            x: parent.atRight ? parent.width - width : 0
            width: screen.border.width
            height: parent.height
            color: screen.border.color
        }
    }
    SquareCorner {
        objectName: "TopRightCorner"
        atTop: true
        atRight: true
    }
    SquareCorner {
        objectName: "BottomLeftCorner"
        atTop: false
        atRight: false
    }

    // The key picture of the north and south areas.
    component KeyPicture: Rectangle {
        property bool lit: false
        property color offColour: "#828282"
        property color onColour: "#828282"
        property string label: ""
        radius: 2 * screen.scaling
        color: lit ? onColour : offColour
        Text {
            anchors.centerIn: parent
            text: parent.label
            color: "#101010"
            font.family: "Arial Narrow"
            font.pixelSize: screen.fontSize
        }
    }

    // The top quarter: a text or a key picture, centred.
    Item {
        id: north
        objectName: "North"
        width: screen.width
        height: screen.height * 0.25
        Text {
            objectName: "NorthText"
            anchors.centerIn: parent
            width: screen.width * 0.6
            height: screen.height * 0.2
            visible: screen.driver && screen.driver.northWidgetType === 0
            text: screen.driver ? screen.driver.northText : ""
            color: screen.driver && screen.driver.textColour.valid ? screen.driver.textColour : "white"
            font.family: "Arial Narrow"
            font.pixelSize: screen.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        KeyPicture {
            objectName: "NorthButton"
            anchors.centerIn: parent
            width: screen.width * 0.5
            height: screen.height * 0.2
            visible: screen.driver && screen.driver.northWidgetType === 1
            lit: screen.driver ? screen.driver.northButtonWidgetState : false
            offColour: screen.driver ? screen.driver.northButtonWidgetOffColour : "#828282"
            onColour: screen.driver ? screen.driver.northButtonWidgetOnColour : "#828282"
            label: screen.driver ? screen.driver.northText : ""
        }
    }

    // The middle half: two lines of text on the left, the east bars on the
    // right 15 %.
    Item {
        id: middle
        objectName: "Middle"
        y: north.height
        width: screen.width
        height: screen.height * 0.5
        readonly property int eastType: screen.driver ? screen.driver.eastWidgetType : 0
        readonly property real margin: screen.width * 0.05
        Column {
            anchors.left: parent.left
            anchors.leftMargin: middle.margin
            anchors.right: east.left
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "MidText1"
                width: parent.width
                text: screen.driver ? screen.driver.midAreaText1 : ""
                color: "white"
                font.family: "Arial Narrow"
                font.pixelSize: Math.max(1, screen.height * 0.125)
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            Text {
                objectName: "MidText2"
                width: parent.width
                text: screen.driver ? screen.driver.midAreaText2 : ""
                color: "white"
                font.family: "Arial Narrow"
                font.pixelSize: Math.max(1, screen.height * 0.19)
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
        }
        Row {
            id: east
            objectName: "East"
            anchors.right: parent.right
            anchors.rightMargin: screen.border.width
            width: parent.width * 0.15
            height: parent.height
            readonly property int shown: (fader.visible ? 1 : 0) + (meter.visible ? 1 : 0)
            readonly property real barWidth: shown > 0 ? (width - (shown - 1) * spacing) / shown : 0
            spacing: screen.scaling
            // The fader's position: black, a grey 0 dB mark, white from the
            // bottom up to the value.
            Rectangle {
                id: fader
                objectName: "FaderDisplay"
                visible: middle.eastType === 2 || middle.eastType === 3
                width: east.barWidth
                height: parent.height
                color: "black"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * (screen.driver ? screen.driver.eastFaderWidgetValue : 0)
                    color: "white"
                }
                Rectangle {
                    y: parent.height * 0.175
                    width: parent.width
                    height: Math.max(1, screen.scaling)
                    color: "grey"
                }
            }
            // The meter: red at the top, yellow below it, lime the rest; the
            // unlit part above the value in the screen's own colour.
            Item {
                id: meter
                objectName: "Meter"
                visible: middle.eastType === 1 || middle.eastType === 3
                width: east.barWidth
                height: parent.height
                Rectangle {
                    width: parent.width
                    height: parent.height * 0.03
                    color: "red"
                }
                Rectangle {
                    y: parent.height * 0.03
                    width: parent.width
                    height: parent.height * 0.15
                    color: "yellow"
                }
                Rectangle {
                    y: parent.height * 0.18
                    width: parent.width
                    height: parent.height * 0.82
                    color: "lime"
                }
                Rectangle {
                    width: parent.width
                    height: parent.height * (1 - Math.max(0, Math.min(1, screen.driver ? screen.driver.eastMeterWidgetValue : 0)))
                    color: screen.color
                }
            }
        }
    }

    // The bottom quarter: a text, a key picture, or a gain or pan slider.
    Item {
        id: south
        objectName: "South"
        y: screen.height * 0.75
        width: screen.width
        height: screen.height * 0.25
        readonly property int type: screen.driver ? screen.driver.southWidgetType : 0
        readonly property real margin: screen.width * 0.05
        Text {
            objectName: "SouthText"
            anchors.fill: parent
            anchors.leftMargin: south.margin
            anchors.rightMargin: south.margin
            visible: south.type === 0
            text: screen.driver ? screen.driver.southText : ""
            color: "white"
            font.family: "Arial Narrow"
            font.pixelSize: screen.fontSize
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: {
                var alignment = screen.driver ? screen.driver.southTextAlignment : 0
                return alignment === 1 ? Text.AlignLeft : alignment === 2 ? Text.AlignRight : Text.AlignHCenter
            }
        }
        KeyPicture {
            objectName: "SouthButton"
            anchors.centerIn: parent
            width: screen.width * 0.5
            height: screen.height * 0.2
            visible: south.type === 1
            lit: screen.driver ? screen.driver.southButtonWidgetState : false
            offColour: screen.driver ? screen.driver.southButtonWidgetOffColour : "#828282"
            onColour: screen.driver ? screen.driver.southButtonWidgetOnColour : "#828282"
            label: screen.driver ? screen.driver.southText : ""
        }
        Item {
            anchors.fill: parent
            anchors.leftMargin: south.margin
            anchors.rightMargin: south.margin
            visible: south.type === 2 || south.type === 3
            Text {
                id: sliderLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: south.type === 2 ? "Gain" : "Pan"
                color: "white"
                font.family: "Arial Narrow"
                font.pixelSize: screen.fontSize * 0.8
            }
            // Gain fills red from the left; pan yellow from the centre, to
            // the left for negative values.
            Rectangle {
                id: track
                objectName: "Slider"
                anchors.left: sliderLabel.right
                anchors.leftMargin: 2 * screen.scaling
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height * 0.5
                color: "#5a5a5a"
                readonly property real gain: Math.max(0, Math.min(1, screen.driver ? screen.driver.southGainWidgetValue : 0))
                readonly property real pan: Math.max(-1, Math.min(1, screen.driver ? screen.driver.southPanWidgetValue : 0))
                Rectangle {
                    visible: south.type === 2
                    width: parent.width * track.gain
                    height: parent.height
                    color: "red"
                }
                Rectangle {
                    visible: south.type === 3
                    x: parent.width / 2 + Math.min(0, track.pan) * parent.width / 2
                    width: Math.abs(track.pan) * parent.width / 2
                    height: parent.height
                    color: "yellow"
                }
            }
        }
    }
}
