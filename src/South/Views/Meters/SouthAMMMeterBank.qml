import QtQuick 2.15

// The automatic mic mixers' 64 channel slots: one framed box per mixer,
// the mixer's slots side by side in it. The display ("_parent") gives the
// number of mixers, each mixer's slots and its bypass driver.
Rectangle {
    id: bank
    objectName: "SouthAMMMeterBank"

    readonly property real factor: _screenScalingFactor
    readonly property int numAMMs: _parent ? Math.max(1, _parent.numAMMs) : 1
    readonly property real boxSpacing: 2 * factor
    readonly property real frameWidth: 2 * factor
    // Mixers 1 to 4.
    readonly property var frameColours: ["#ff4a00", "#b3ff8b", "#ce00ae", "#e3c700"]

    width: 1023 * factor
    height: 162 * factor
    visible: _parent ? _parent.quickWidgetVisible : false
    color: "#143c46"

    Row {
        objectName: "AMMBoxRow"
        spacing: bank.boxSpacing

        Repeater {
            objectName: "AMMBoxRepeater"
            model: bank.numAMMs

            delegate: Rectangle {
                id: box
                objectName: "AMMBox" + index

                readonly property int amm: index
                readonly property QtObject channels: _parent
                    ? [_parent.amm1Channels, _parent.amm2Channels, _parent.amm3Channels, _parent.amm4Channels][index]
                    : null
                readonly property QtObject bypassDriver: _parent ? _parent.bypassedDrivers.get(index) : null
                readonly property int stripsPerAMM: 64 / bank.numAMMs

                width: (bank.width - (bank.numAMMs - 1) * bank.boxSpacing) / bank.numAMMs
                height: bank.height
                color: "transparent"
                radius: 6 * bank.factor
                border.width: bank.frameWidth
                border.color: bank.frameColours[index]

                Row {
                    x: bank.frameWidth

                    Repeater {
                        objectName: "AMMStripRepeater" + box.amm
                        model: box.channels

                        delegate: SouthAMMChannelStrip {
                            objectName: "AMMChannelStrip" + box.amm + "_" + index
                            width: (box.width - 2 * bank.frameWidth) / box.stripsPerAMM
                            height: bank.height
                            backend: box.channels ? box.channels.get(index) : null
                            bypassed: box.bypassDriver ? box.bypassDriver.value : false
                        }
                    }
                }
            }
        }
    }
}
