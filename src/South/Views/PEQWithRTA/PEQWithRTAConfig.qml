import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/JTQml"

// The PEQ-over-analyser view has no settings: an empty page.
Item {
    id: sonogramConfig
    objectName: "sonogramConfig"
    anchors.fill: parent

    property QtObject config: null
    property Item popupParent: null
}
