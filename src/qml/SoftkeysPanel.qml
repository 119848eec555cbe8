import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qml/JTQml"

// The soft keys, one per soft-key switch driver, lit by their LED drivers,
// in a panel titled "Softkeys"; arrows and the wheel scroll the list a page
// at a time.
Item {
    id: root
    property QtObject backEnd: null
    property real maxButtonSizeMM: 10
    readonly property real ws: width / 196
    readonly property real hs: height / 1090
    readonly property real pixelsPerMillimetre: Screen.pixelDensity > 0 ? Screen.pixelDensity : 96 / 25.4
    readonly property real keyWidth: Math.min(120 * ws, 1.2 * maxButtonSizeMM * pixelsPerMillimetre)
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property bool atTop: list.contentY <= 0
    readonly property bool atEnd: list.contentY >= maxContentY - 0.5

    implicitWidth: 196
    implicitHeight: 1090

    BasePanel { title: qsTr("Softkeys") }

    ListView {
        id: list
        objectName: "softkeyList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110 * root.hs
        width: root.keyWidth
        height: 920 * root.hs
        spacing: root.keyWidth * 26 / 90
        cacheBuffer: 100000
        interactive: false
        highlightMoveDuration: 0
        clip: true
        model: root.backEnd ? root.backEnd.softkeySwitchDriverList : null
        delegate: FactoryButton2 {
            readonly property QtObject ledDriver: root.backEnd && root.backEnd.softkeyLedDriverList
                                                  ? root.backEnd.softkeyLedDriverList.get(index) : null
            readonly property int ledValue: ledDriver ? ledDriver.integerValue : 0
            objectName: "softkeyButton" + (index + 1)
            width: root.keyWidth
            height: root.keyHeight
            latching: false
            driver: root.backEnd.softkeySwitchDriverList.get(index)
            styleText: "BUTTON_EDITOR_RGB_RECT_BUTTON **" + ledValue + "**"
            on: ledValue > 0
            buttonName: String(index + 1)
            textComponent.color: "white"
            fontPixelSize: Math.max(1, root.keyWidth * 32 / 90)
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: {
                list.currentIndex = -1
                var step = list.height / 6
                if (wheel.angleDelta.y > 0)
                    list.contentY = Math.max(0, list.contentY - step)
                else if (wheel.angleDelta.y < 0)
                    list.contentY = Math.min(root.maxContentY, list.contentY + step)
                wheel.accepted = true
            }
        }
    }

    // Where the keys stand; the list's own content height is an estimate.
    readonly property real pitch: keyHeight + list.spacing
    readonly property real maxContentY: Math.max(0, list.count * pitch - list.spacing - list.height)
    function keyTop(index) { return index * pitch }

    function pageUp() {
        if (atTop)
            return
        // The first key at or below the top edge becomes the last one shown.
        var y = list.contentY
        var index = -1
        while (index < 0 && y < list.contentY + list.height) {
            index = list.indexAt(list.width / 2, y)
            y += 1
        }
        if (index < 0)
            return
        list.contentY = Math.max(0, keyTop(index) + keyHeight - list.height)
    }

    function pageDown() {
        if (atEnd)
            return
        // The last key at or above the bottom edge becomes the first one shown.
        var y = list.contentY + list.height - 1
        var index = -1
        while (index < 0 && y > list.contentY) {
            index = list.indexAt(list.width / 2, y)
            y -= 1
        }
        if (index < 0)
            return
        list.contentY = Math.min(maxContentY, keyTop(index))
    }

    Image {
        id: upArrow
        objectName: "softkeyUpArrow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60 * root.hs
        width: root.keyWidth / 2
        height: root.keyHeight / 2
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/EDITOR_ARROW_UP " + (root.atTop ? "" : "ENABLED")
        MouseArea {
            anchors.centerIn: parent
            width: root.keyWidth
            height: root.keyHeight
            onPressed: root.pageUp()
        }
    }
    Image {
        id: downArrow
        objectName: "softkeyDownArrow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10 * root.hs
        width: root.keyWidth / 2
        height: root.keyHeight / 2
        sourceSize { width: width; height: height }
        source: "image://graphicsfactory/EDITOR_ARROW_DOWN " + (root.atEnd ? "" : "ENABLED")
        MouseArea {
            anchors.centerIn: parent
            width: root.keyWidth
            height: root.keyHeight
            onPressed: root.pageDown()
        }
    }
}
