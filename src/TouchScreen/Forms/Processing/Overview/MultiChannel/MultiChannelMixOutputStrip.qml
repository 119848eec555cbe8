// The strip of one slot while it shows its kind of channel. It draws
// nothing yet: the slot gives it its index, its channel ("localMyChannel",
// null while the slot shows another kind) and whether it is selected.
import QtQuick 2.15

Item {
    id: strip
    objectName: "MultiChannelMixOutputStrip"
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
}
