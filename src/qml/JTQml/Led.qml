import QtQuick 2.15
import JTDrivers 1.0

// A round lamp whose colour follows the value of its own switch driver.
Item {
    id: root
    property QtObject driver: ownDriver
    property alias netObjectName: ownDriver.netObjectName
    readonly property int ledValue: driver ? driver.integerValue : 1
    property bool on: ledValue > 0
    property color ledColor: colourOf(ledValue)
    property Component style: defaultStyle

    height: width

    function colourOf(v) {
        switch (v) {
        case 1: return "red"
        case 2: return "green"
        case 3: return "yellow"
        case 4: return "blue"
        case 5: return "magenta"
        case 6: return "cyan"
        case 7: return "white"
        default: return "black"
        }
    }

    QtSignalSlotSwitchDriver { id: ownDriver }

    Component {
        id: defaultStyle
        Rectangle {
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: root.on ? Qt.lighter(Qt.lighter(root.ledColor)) : "lightgrey" }
                GradientStop { position: 1.0; color: root.on ? root.ledColor : "grey" }
            }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.style
    }
}
