// The icon of a status severity; an updating status turns once a second.
import QtQuick 2.15
import JTItems 1.0

Image {
    id: root
    property int status: Status.DEVICE_OK

    function sourceFor(value) {
        switch (value) {
        case Status.DEVICE_UNKNOWN_REDUNDANT:
        case Status.DEVICE_YET_TO_SYNC:
        case Status.DEVICE_ERROR:
            return "qrc:/Icons/Red_cross.svg"
        case Status.DEVICE_OK:
            return "qrc:/Icons/Green_tick.svg"
        case Status.DEVICE_INFORMATION:
            return "qrc:/Icons/Information.svg"
        case Status.DEVICE_WARNING:
            return "qrc:/Icons/Warning.svg"
        case Status.DEVICE_UPDATING:
            return "qrc:/Icons/Blue_arrow.svg"
        }
        return "qrc:/Icons/Question.svg"
    }

    source: sourceFor(status)
    sourceSize { width: width; height: height }
    fillMode: Image.PreserveAspectFit

    RotationAnimation on rotation {
        objectName: "updatingTurn"
        running: root.status === Status.DEVICE_UPDATING
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 1000
        direction: RotationAnimation.Clockwise
        onStopped: root.rotation = 0
    }
}
