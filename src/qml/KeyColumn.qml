import QtQuick 2.15
import JTDrivers 1.0

// A column of equal keys sized to fit a target width and height: keys are
// 90 × 50 with a third of a key's height between them; the column is as
// wide as the target unless it would be too high, when the height decides.
// A dark backing a tenth of a key larger on every side swallows touches
// between the keys. Each entry of `keys` gives objectName, caption,
// switch driver name, LED driver name ("" for none) and latching.
Item {
    id: root
    property real targetWidth: 145
    property real targetHeight: 1000
    property real parentWidthScale: 1
    property var keys: []
    readonly property real keyWidthByWidth: targetWidth
    readonly property real keyHeightByHeight: keys.length > 0 ? targetHeight * 3 / (4 * keys.length - 1) : 0
    readonly property real keyWidth: keyWidthByWidth * 50 / 90 * (4 * keys.length - 1) / 3 > targetHeight
                                     ? keyHeightByHeight * 90 / 50 : keyWidthByWidth
    readonly property real keyHeight: keyWidth * 50 / 90

    width: keyWidth
    height: keys.length > 0 ? keyHeight * (4 * keys.length - 1) / 3 : 0

    Rectangle {
        objectName: "keyColumnBacking"
        x: -0.1 * root.keyWidth
        y: -0.1 * root.keyHeight
        width: root.width + 0.2 * root.keyWidth
        height: root.height + 0.2 * root.keyHeight
        radius: 4 * root.parentWidthScale
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
        MouseArea { anchors.fill: parent }
    }

    Repeater {
        model: root.keys
        EditorKey {
            objectName: modelData.name
            y: index * root.keyHeight * 4 / 3
            width: root.keyWidth
            height: root.keyHeight
            styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
            buttonName: modelData.caption
            fontPixelSize: Math.max(1, root.keyWidth * 18 / 90)
            latching: modelData.latching
            netObjectName: modelData.switchName
            on: modelData.ledName !== "" ? ledDriver.value : driver.value
            QtSignalSlotSwitchDriver {
                id: ledDriver
                netObjectName: modelData.ledName
            }
        }
    }
}
