// The receiver status of four links, from firstLinkNumber on, with their
// receiver ignore options. _parent is the page's back end.
import QtQuick 2.15
import "qrc:/qml/JTQml"
import "qrc:/qml/JTQml/JTNet"
import "qrc:/qml"

Item {
    id: root

    property real scalingFactor: 1.0
    property int firstLinkNumber: 1
    readonly property real columnWidth: (width - 20 * scalingFactor) / 5
    readonly property real rowHeight: Math.min(26 * scalingFactor, height / 14)

    // The rows below the title: a caption, the LED's property and style,
    // and the ignore option beside it (none for "").
    readonly property var rows: [
        { caption: "Channel Count", value: "channelCount", led: "", ignore: "" },
        { caption: "MADI Signal", value: "signalOK", led: "GREEN", ignore: "" },
        { caption: "MADI Clock", value: "clockOK", led: "GREEN", ignore: "" },
        { caption: "Stream Lock", value: "streamLock", led: "GREEN", ignore: "" },
        { caption: "Stream OK", value: "streamOK", led: "GREEN", ignore: "" },
        { caption: "Symbol Error", value: "symbolError", led: "YELLOW", ignore: "ignoreSymbolErrors" },
        { caption: "Parity Error", value: "parityError", led: "YELLOW", ignore: "" },
        { caption: "Parity Inverted", value: "parityInverted", led: "YELLOW", ignore: "" },
        { caption: "", value: "", led: "", ignore: "ignoreParity" },
        { caption: "Parity Stuck High", value: "parityStuckHigh", led: "YELLOW", ignore: "" },
        { caption: "Parity Stuck Low", value: "parityStuckLow", led: "YELLOW", ignore: "" },
        { caption: "Valid Inverted", value: "validInverted", led: "YELLOW", ignore: "ignoreValid" },
        { caption: "Active Inverted", value: "activeInverted", led: "YELLOW", ignore: "ignoreActive" }
    ]

    component Caption: Text {
        textFormat: Text.PlainText
        color: "#d1d3d4"
        verticalAlignment: Text.AlignVCenter
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
    }

    Column {
        id: table
        x: 10 * root.scalingFactor

        Row {
            Item { width: root.columnWidth; height: root.rowHeight }
            Repeater {
                model: 4
                Item {
                    width: root.columnWidth
                    height: root.rowHeight
                    Rectangle { width: 1; height: 14 * root.rowHeight; color: "#808080" }
                    Caption {
                        objectName: "linkTitle" + index
                        anchors.centerIn: parent
                        text: "Link " + (root.firstLinkNumber + index)
                    }
                }
            }
        }

        Repeater {
            model: root.rows
            Row {
                id: statusRow
                property var row: modelData
                Item {
                    width: root.columnWidth
                    height: root.rowHeight
                    Rectangle {
                        visible: statusRow.row.caption === "Symbol Error"
                        width: 5 * root.columnWidth
                        height: 1
                        color: "#808080"
                    }
                    Caption { anchors.fill: parent; text: statusRow.row.caption }
                }
                Repeater {
                    model: 4
                    Item {
                        id: cell
                        width: root.columnWidth
                        height: root.rowHeight
                        property QtObject info: _parent ? _parent.linkInfo.get(index + root.firstLinkNumber - 1)
                                                        : null
                        Caption {
                            objectName: "channelCount" + index
                            visible: statusRow.row.value === "channelCount"
                            anchors.centerIn: parent
                            text: cell.info ? String(cell.info.channelCount) : ""
                        }
                        FactoryLED {
                            objectName: "led_" + statusRow.row.value + "_" + index
                            visible: statusRow.row.led !== ""
                            x: (statusRow.row.ignore !== "" ? 5 * root.scalingFactor
                                                            : (parent.width - width) / 2)
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * root.scalingFactor
                            height: 20 * root.scalingFactor
                            style: statusRow.row.led !== "" ? statusRow.row.led : "GREEN"
                            on: cell.info && statusRow.row.value !== "" ? cell.info[statusRow.row.value] === true
                                                                         : false
                        }
                        Rectangle {
                            visible: statusRow.row.ignore !== ""
                            x: 27 * root.scalingFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6 * root.scalingFactor
                            height: 1
                            color: "white"
                        }
                        FactoryButton2 {
                            id: ignoreButton
                            objectName: "ignore_" + statusRow.row.ignore + "_" + index
                            visible: statusRow.row.ignore !== ""
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(70 * root.scalingFactor, parent.width - 34 * root.scalingFactor)
                            height: Math.min(25 * root.scalingFactor, root.rowHeight - 1)
                            styleText: "BUTTON_LATCHING_GREY_GREEN"
                            latching: true
                            buttonName: "Ignore"
                            fontPixelSize: 15 * root.scalingFactor
                            textComponent.color: on ? "white" : "black"
                            driver: ignoreButton
                            property bool value: cell.info && statusRow.row.ignore !== ""
                                                 ? cell.info[statusRow.row.ignore] === true : false
                            function setValue(newValue) {
                                if (cell.info && statusRow.row.ignore !== "")
                                    cell.info[statusRow.row.ignore] = newValue
                            }
                        }
                    }
                }
            }
        }
    }
}
