import QtQuick 2.15

// The NR 9: eight numbered strips with faders and a utility strip with the
// view key and the six layer keys.
Item {
    id: picture
    property int expandedStrip: -1
    readonly property real s: _screenScalingFactor
    readonly property real stripWidth: _channelStripWidth

    Repeater {
        model: _parent.channelStrips
        IPCtlrAdvancedStrip {
            stripIndex: index
            backend: modelData
            x: Math.min(index * picture.stripWidth, picture.width - width)
            expanded: picture.expandedStrip === index
            collapsedHeight: picture.height - 20 * picture.s
            fullHeight: picture.height
            showLCD: true
            upperSwitch: index
            lowerSwitch: index + 8
            faderCC: index
            onHeaderPressed: picture.expandedStrip = picture.expandedStrip === stripIndex ? -1 : stripIndex
        }
    }
    Rectangle {
        objectName: "strip8"
        x: 8 * picture.stripWidth
        width: picture.stripWidth
        height: picture.height - 20 * picture.s
        color: "#26282c"
        border { color: "#4a4d52"; width: 1 }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 31 * picture.s
            spacing: 8 * picture.s
            IPCtlrSwitchUIWidget {
                roundKey: true
                switchIndex: _parent.getViewKeyIndex()
                colourObject: _parent.utilityStrip ? _parent.utilityStrip.colourAndTextObjects[6] : null
            }
            Repeater {
                model: 6
                IPCtlrSwitchUIWidget {
                    switchIndex: _parent.getLayerKeyStartIndex() + index
                    colourObject: _parent.utilityStrip ? _parent.utilityStrip.colourAndTextObjects[index] : null
                }
            }
        }
    }
}
