import QtQuick 2.15
import JTDrivers 1.0
import ".."
import "qrc:/Gains.js" as Gains

// A factory meter fed by a meter object by name: -30 dB to +18 dB, less
// the context's analogue alignment, instant attack and a 1.5 dB decay per
// message.
FactoryMeter {
    id: root
    property alias netObjectName: meterDriver.netObjectName
    property alias driverAlias: meterDriver
    readonly property int alignment: typeof analogueAllignment !== "undefined" ? analogueAllignment : 0

    min: meterDriver.bottomOfMeter
    max: meterDriver.topOfMeter
    driver: QtSignalSlotMeterDriver {
        id: meterDriver
        objectName: "driver"
        // Gains are 16-bit properties, which QML sets only from script.
        Component.onCompleted: {
            meterDriver.bottomOfMeter = Gains.MINUS_30_DB - root.alignment
            meterDriver.topOfMeter = Gains.PLUS_18_DB - root.alignment
            meterDriver.attackStep = 32767
            meterDriver.decayStep = -384
        }
    }
}
