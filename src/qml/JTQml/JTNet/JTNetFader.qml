import QtQuick 2.15
import JTDrivers 1.0
import ".."

// A fader bound to a continuous controller by name.
Fader {
    id: root
    property alias netObjectName: faderDriver.netObjectName

    driver: QtSignalSlotContinuousControllerDriver {
        id: faderDriver
        objectName: "driver"
    }
}
