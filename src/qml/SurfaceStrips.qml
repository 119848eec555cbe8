import QtQuick 2.15

// Every bank of the surface in small view, side by side.
Item {
    id: root
    property QtObject backEnd: null
    property Item popup: null
    readonly property real s: width / 2686
    signal bankPressed(var bankIndex)

    Row {
        anchors.centerIn: parent
        spacing: 4 * root.s
        Repeater {
            model: root.backEnd ? root.backEnd.bankList : null
            SurfaceStripBank {
                readonly property QtObject bankObject: root.backEnd.bankList.get(index)
                objectName: "smallBank" + (index + 1)
                bank: bankObject
                bankIndex: index
                smallView: true
                popup: root.popup
                width: (bankObject && bankObject.channelStripList.count === 12 ? 890 : 610) * root.s
                height: root.height
                stripWidth: Math.floor(67 * root.s)
                separatorWidth: Math.round(2 * root.s)
                onBankPressed: root.bankPressed(index)
            }
        }
    }
}
