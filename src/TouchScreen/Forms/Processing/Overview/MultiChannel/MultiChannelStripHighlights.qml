// The copy, paste and reset highlight and the listen highlight of one block
// of a strip, for the strip's channel; each shows only while its manager
// asks for it.
import QtQuick 2.15
import JTQml 1.0
import "qrc:/qml"

Item {
    id: highlights
    property var channel: null
    property int target: 0
    property int listenPoint: 0

    TargetHighlight {
        objectName: "TargetHighlight"
        anchors.fill: parent
        channel: highlights.channel
        target: highlights.target
    }
    ListenHighlight {
        objectName: "ListenHighlight"
        anchors.fill: parent
        channel: highlights.channel
        sourcePoint: highlights.listenPoint
    }
}
