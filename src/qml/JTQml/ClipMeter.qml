import QtQuick 2.12
import JTQml 1.0

// A lit meter covered from the top by a dark mask whose length follows
// the meter value (0 to 1).
Rectangle {
    id: meter

    property QtObject driver: QtObject {
        property real value: 0.5
    }
    property real meterValue: 0
    property alias clipRectangle: clipItem

    Binding {
        target: meter
        property: "meterValue"
        value: meter.driver ? meter.driver.value : 0
        when: meter.visible
    }

    MeterClipItem {
        id: clipItem
        objectName: "clipItem"
        anchors.fill: parent
        clipHeight: (1 - meter.meterValue) * meter.height
        color: Qt.rgba(0, 0, 0, 0.7)
        radius: meter.radius
    }
}
