import QtQuick 2.15

// The NR 5: six numbered strips and a view strip above a row of six layer
// keys.
Item {
    id: picture
    property int expandedStrip: -1
    readonly property real s: _screenScalingFactor
    readonly property real stripWidth: _channelStripWidth
    readonly property real stripsHeight: height - layerRow.height - 8 * s

    Repeater {
        model: _parent.channelStrips
        IPCtlrAdvancedStrip {
            stripIndex: index
            backend: modelData
            x: Math.min(index * picture.stripWidth, picture.width - width)
            expanded: picture.expandedStrip === index
            collapsedHeight: picture.stripsHeight
            fullHeight: picture.height
            showLCD: true
            upperSwitch: index
            lowerSwitch: index + 6
            shiftCC: index + 6
            mainCC: index
            onHeaderPressed: picture.expandedStrip = picture.expandedStrip === stripIndex ? -1 : stripIndex
        }
    }
    Rectangle {
        objectName: "strip6"
        x: 6 * picture.stripWidth
        width: picture.stripWidth
        height: picture.stripsHeight
        color: "#26282c"
        border { color: "#4a4d52"; width: 1 }
        IPCtlrSwitchUIWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 31 * picture.s
            roundKey: true
            switchIndex: _parent.getViewKeyIndex()
            colourObject: _parent.utilityStrip ? _parent.utilityStrip.colourAndTextObjects[6] : null
        }
        IPCtlrControlText { y: parent.height - 84 * picture.s; text: qsTr("Shift"); color: "#d0d0d0"; style: Text.Normal }
        IPCtlrControlText { y: parent.height - 40 * picture.s; text: qsTr("Main"); color: "#d0d0d0"; style: Text.Normal }
    }
    Row {
        id: layerRow
        objectName: "strip7"
        y: picture.height - height
        spacing: 6 * picture.s
        Repeater {
            model: 6
            IPCtlrSwitchUIWidget {
                switchIndex: _parent.getLayerKeyStartIndex() + index
                colourObject: _parent.utilityStrip ? _parent.utilityStrip.colourAndTextObjects[index] : null
            }
        }
    }
}
