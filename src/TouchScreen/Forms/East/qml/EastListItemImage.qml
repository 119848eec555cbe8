import QtQuick 2.12
import EastConfig 1.0

// The picture of one page kind, darkened, with the kind's name over it.
Item {
    id: root
    property int kind: EastSetupQuickForm.None
    readonly property real s: _screenScalingFactor

    function imageOf(k) {
        switch (k) {
        case EastSetupQuickForm.GateAndCompressor: return "qrc:/Images/East/CompressorAndGate.png"
        case EastSetupQuickForm.Compressor: return "qrc:/Images/East/Compressor.png"
        case EastSetupQuickForm.Gate: return "qrc:/Images/East/Gate.png"
        case EastSetupQuickForm.SendLevels: return "qrc:/Images/East/SendLevels.png"
        case EastSetupQuickForm.FX: return "qrc:/Images/East/FX.png"
        case EastSetupQuickForm.Scenes: return "qrc:/Images/East/Scenes.png"
        }
        return "qrc:/Images/East/None.png"
    }
    function labelOf(k) {
        switch (k) {
        case EastSetupQuickForm.GateAndCompressor: return qsTr("Gate\nand\nComp")
        case EastSetupQuickForm.Compressor: return qsTr("Comp")
        case EastSetupQuickForm.Gate: return qsTr("Gate")
        case EastSetupQuickForm.SendLevels: return qsTr("Send\nLevels")
        case EastSetupQuickForm.FX: return qsTr("FX")
        case EastSetupQuickForm.Scenes: return qsTr("Scenes")
        }
        return ""
    }

    width: 56 * 0.9 * s
    height: 268 * 0.9 * s

    Image {
        anchors.fill: parent
        source: root.imageOf(root.kind)
        sourceSize { width: width; height: height }
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    Text {
        objectName: "kindLabel"
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: root.labelOf(root.kind)
        color: "white"
        style: Text.Outline
        styleColor: "black"
        font { family: "Arial"; pixelSize: Math.max(1, root.width * 0.3) }
    }
}
