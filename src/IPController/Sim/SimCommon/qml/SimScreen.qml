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
    readonly property real inner: 3 * scaling

    color: driver ? driver.getLCDDefaultColour() : "#1f1f1f"
    border.width: 2 * scaling
    border.color: driver ? driver.borderColour : "#1e1e1e"
    clip: true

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
            font.pixelSize: screen.fontSize
        }
    }

    Item {
        id: north
        objectName: "North"
        x: screen.inner
        y: screen.inner
        width: screen.width - 2 * screen.inner
        height: screen.height * 0.24
        Text {
            anchors.fill: parent
            visible: screen.driver && screen.driver.northWidgetType === 0
            text: screen.driver ? screen.driver.northText : ""
            color: screen.driver && screen.driver.textColour.valid ? screen.driver.textColour : "white"
            font.pixelSize: screen.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        KeyPicture {
            anchors.fill: parent
            visible: screen.driver && screen.driver.northWidgetType === 1
            lit: screen.driver ? screen.driver.northButtonWidgetState : false
            offColour: screen.driver ? screen.driver.northButtonWidgetOffColour : "#828282"
            onColour: screen.driver ? screen.driver.northButtonWidgetOnColour : "#828282"
            label: screen.driver ? screen.driver.northText : ""
        }
    }

    Item {
        id: middle
        x: screen.inner
        anchors.top: north.bottom
        anchors.bottom: south.top
        width: screen.width - 2 * screen.inner
        readonly property int eastType: screen.driver ? screen.driver.eastWidgetType : 0
        Column {
            anchors.left: parent.left
            anchors.right: east.left
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: screen.driver ? screen.driver.midAreaText1 : ""
                color: "white"
                font.pixelSize: screen.fontSize
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                text: screen.driver ? screen.driver.midAreaText2 : ""
                color: "white"
                font.pixelSize: screen.fontSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Row {
            id: east
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            spacing: screen.scaling
            Rectangle {
                visible: middle.eastType === 2 || middle.eastType === 3
                width: 4 * screen.scaling
                height: parent.height
                color: "#383838"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * (screen.driver ? screen.driver.eastFaderWidgetValue : 0)
                    color: "#e6e6e6"
                }
            }
            Rectangle {
                visible: middle.eastType === 1 || middle.eastType === 3
                width: 4 * screen.scaling
                height: parent.height
                color: "#383838"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * (screen.driver ? screen.driver.eastMeterWidgetValue : 0)
                    color: "#2ecc71"
                }
            }
        }
    }

    Item {
        id: south
        objectName: "South"
        x: screen.inner
        y: screen.height - height - screen.inner
        width: screen.width - 2 * screen.inner
        height: screen.height * 0.24
        readonly property int type: screen.driver ? screen.driver.southWidgetType : 0
        Text {
            anchors.fill: parent
            visible: south.type === 0
            text: screen.driver ? screen.driver.southText : ""
            color: "white"
            font.pixelSize: screen.fontSize
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: {
                var alignment = screen.driver ? screen.driver.southTextAlignment : 0
                return alignment === 1 ? Text.AlignLeft : alignment === 2 ? Text.AlignRight : Text.AlignHCenter
            }
        }
        KeyPicture {
            anchors.fill: parent
            visible: south.type === 1
            lit: screen.driver ? screen.driver.southButtonWidgetState : false
            offColour: screen.driver ? screen.driver.southButtonWidgetOffColour : "#828282"
            onColour: screen.driver ? screen.driver.southButtonWidgetOnColour : "#828282"
            label: screen.driver ? screen.driver.southText : ""
        }
        Item {
            anchors.fill: parent
            visible: south.type === 2 || south.type === 3
            Text {
                id: sliderLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: south.type === 2 ? "Gain" : "Pan"
                color: "white"
                font.pixelSize: screen.fontSize * 0.8
            }
            Rectangle {
                id: track
                anchors.left: sliderLabel.right
                anchors.leftMargin: 2 * screen.scaling
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 3 * screen.scaling
                color: "#5a5a5a"
                readonly property real position: {
                    if (!screen.driver)
                        return 0
                    return south.type === 2 ? screen.driver.southGainWidgetValue
                                            : (screen.driver.southPanWidgetValue + 1) / 2
                }
                Rectangle {
                    width: 3 * screen.scaling
                    height: 8 * screen.scaling
                    anchors.verticalCenter: parent.verticalCenter
                    x: (parent.width - width) * track.position
                    color: "white"
                }
            }
        }
    }
}
