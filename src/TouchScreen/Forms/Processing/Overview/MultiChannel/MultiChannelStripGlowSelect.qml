// The touch target a strip puts over one of its processing blocks. A press
// makes its strip the scene's top strip; a release inside, on the selected
// strip and while no copy/paste/reset or listen highlight is shown, is a
// click, which the strip turns into the widget's press of that block.
import QtQuick 2.15
import QtGraphicalEffects 1.15

Item {
    id: glowSelect
    objectName: "MultiChannelStripGlowSelect"

    property bool selected: false
    property int stripIndex: -1
    readonly property bool acting: selected && !owner.highlightWidgetsVisible
    signal clicked()

    Item {
        id: glow
        objectName: "GlowOverlay"
        anchors.fill: parent
        visible: touch.pressed && touch.containsMouse && glowSelect.acting

        RectangularGlow {
            anchors.fill: parent
            anchors.margins: -2.5
            color: "white"
            spread: 0.2
            glowRadius: 15
            cornerRadius: 40
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: "black"
            opacity: 0.7
        }
    }

    MouseArea {
        id: touch
        objectName: "GlowSelectArea"
        anchors.fill: parent
        onPressed: multiChannel.selectedStripIndex = glowSelect.stripIndex
        onReleased: {
            if (containsMouse && glowSelect.acting)
                glowSelect.clicked()
        }
    }
}
