import QtQuick 2.15
import JTDrivers 1.0
import ".."

// A rotary bound to a continuous controller by name.
Rotary {
    id: root
    property alias netObjectName: rotaryDriver.netObjectName
    property alias currentNetworkValue: rotaryDriver.network_value
    property alias driverAlias: rotaryDriver

    driver: QtSignalSlotContinuousControllerDriver {
        id: rotaryDriver
        objectName: "driver"
    }
}
