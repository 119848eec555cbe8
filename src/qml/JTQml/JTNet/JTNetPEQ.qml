import QtQuick 2.12
import JTDrivers 1.0
import JTQml 1.0
import ".."

// An EQ graph with its own multi-band net object: the wrapper makes the
// object once it has a name and the number of bands.
PEQ {
    id: graph

    property alias netObjectName: wrapper.netObjectName
    property alias jtNetDriver: wrapper.driver
    property alias driverWrapper: wrapper

    driver: wrapper.driver

    PEQQmlDriverWrapper {
        id: wrapper
        objectName: "driverWrapper"
        numberOfBands: graph.bandList.length
    }
}
