import QtQuick 2.15

// One strip of a picture: its numbered header, keys, LCD face, rotaries or
// fader, each bound to one of the strip back end's objects. An index of -1
// leaves a control out.
Rectangle {
    id: strip
    property int stripIndex: 0
    property QtObject backend: null
    property bool expanded: false
    property real expandedFactor: 1.7
    property bool showHeader: true
    property bool showLCD: false
    property int upperSwitch: -1
    property int upperObject: 0
    property int lowerSwitch: -1
    property int lowerObject: 1
    property int shiftCC: -1
    property int shiftObject: 3
    property int mainCC: -1
    property int mainObject: 2
    property int faderCC: -1
    property int faderObject: 2
    property real collapsedHeight: 100
    property real fullHeight: 100
    readonly property real s: _screenScalingFactor
    signal headerPressed(int stripIndex)

    function control(i) {
        return backend && i >= 0 && i < backend.colourAndTextObjects.length ? backend.colourAndTextObjects[i] : null
    }

    objectName: "strip" + stripIndex
    width: (expanded ? expandedFactor : 1) * _channelStripWidth
    height: expanded ? fullHeight : collapsedHeight
    z: expanded ? 10 : 0
    color: "#26282c"
    border { color: "#4a4d52"; width: 1 }
    radius: 3 * s

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 3 * strip.s
        spacing: 6 * strip.s

        Rectangle {
            objectName: "header" + strip.stripIndex
            visible: strip.showHeader
            width: strip.width - 4 * strip.s
            height: 22 * strip.s
            radius: 3 * strip.s
            color: strip.expanded ? "#4c6a8c" : "#3a3d42"
            IPCtlrControlText {
                anchors.centerIn: parent
                text: strip.stripIndex + 1
                color: "#e8e8e8"
                style: Text.Normal
                points: 9
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                onPressed: strip.headerPressed(strip.stripIndex)
            }
        }
        IPCtlrSwitchUIWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: strip.upperSwitch >= 0
            switchIndex: strip.upperSwitch
            colourObject: strip.control(strip.upperObject)
            expanded: strip.expanded
        }
        Rectangle {
            objectName: "lcd"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: strip.showLCD
            width: strip.width - 8 * strip.s
            height: 40 * strip.s
            color: "#101214"
            border { color: "#5a5d62"; width: 1 }
        }
        IPCtlrSwitchUIWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: strip.lowerSwitch >= 0
            switchIndex: strip.lowerSwitch
            colourObject: strip.control(strip.lowerObject)
            expanded: strip.expanded
        }
        IPCtlrRotaryUIWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: strip.shiftCC >= 0
            ccIndex: strip.shiftCC
            pairedCCIndex: strip.mainCC
            colourObject: strip.control(strip.shiftObject)
            expanded: strip.expanded
        }
        IPCtlrRotaryUIWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: strip.mainCC >= 0
            ccIndex: strip.mainCC
            pairedCCIndex: strip.shiftCC
            colourObject: strip.control(strip.mainObject)
            expanded: strip.expanded
        }
        IPCtlrFaderUIWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: strip.faderCC >= 0
            ccIndex: strip.faderCC
            colourObject: strip.control(strip.faderObject)
            expanded: strip.expanded
        }
    }
}
