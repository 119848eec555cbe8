import QtQuick 2.15
import "qrc:/qml/JTQml"

// A bank's layer keys and layer peak LEDs.
Item {
    id: root
    property QtObject bank: null
    property bool smallView: true
    property int bankIndex: -1
    readonly property real ws: width / implicitWidth
    readonly property real hs: height / implicitHeight
    readonly property real m: Math.min(ws, hs)

    implicitWidth: smallView ? 50 : 152
    implicitHeight: smallView ? 166 : 533

    Row {
        spacing: (root.smallView ? 10 : 40) * root.ws
        Column {
            spacing: (root.smallView ? 14 : 44) * root.hs
            Repeater {
                model: root.bank ? root.bank.layerSwitchDrivers : null
                FactoryButton2 {
                    objectName: "layerButton" + (root.smallView ? "Small" + (root.bankIndex + 1) + "_" : "") + (index + 1)
                    width: (root.smallView ? 28 : 91) * root.m
                    height: (root.smallView ? 16 : 52) * root.m
                    styleText: "BUTTON_EDITOR_GREEN_WHITE_RECT_BUTTON"
                    latching: true
                    driver: root.bank ? root.bank.layerSwitchDrivers.get(index) : null
                    buttonName: root.smallView ? "" : String.fromCharCode(65 + index)
                    fontPixelSize: Math.max(1, 32 * root.m)
                }
            }
        }
        Column {
            spacing: (root.smallView ? 14 : 44) * root.hs
            Repeater {
                model: root.bank ? root.bank.peakLEDDrivers : null
                Item {
                    width: (root.smallView ? 12 : 21) * root.m
                    height: (root.smallView ? 16 : 52) * root.m
                    Rectangle {
                        readonly property QtObject ledDriver: root.bank ? root.bank.peakLEDDrivers.get(index) : null
                        anchors.centerIn: parent
                        width: parent.width
                        height: width
                        color: ledDriver && ledDriver.value ? Qt.rgba(1, 87 / 255, 38 / 255, 1)
                                                           : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
                    }
                }
            }
        }
    }
}
