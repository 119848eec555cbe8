import QtQuick 2.15
import JTDrivers 1.0
import ".."

// A key bound to a switch object by name.
Button {
    id: root
    property alias netObjectName: switchDriver.netObjectName

    driver: QtSignalSlotSwitchDriver {
        id: switchDriver
        objectName: "driver"
    }
}
