import QtQuick 2.15
import JTDrivers 1.0
import "qrc:/qml/JTQml"

// A key of the editor's surface view: drawn by the graphics factory from
// its style, shrinking while pressed, captioned in white, with a switch
// driver of its own registered under `netObjectName`.
FactoryButton2 {
    id: root
    property alias netObjectName: ownDriver.netObjectName

    shrinkWhenPressed: true
    driver: ownDriver
    textComponent.color: "white"

    QtSignalSlotSwitchDriver { id: ownDriver }
}
