import QtQuick 2.15

// One send's level as a horizontal bar: as long as the level back end's
// value (0 to 1) times the width, filled while the send is on and only
// outlined while it is off, in the pre colour for a pre-fader send and the
// post colour otherwise. A send without a level shows a dot while it is on.
Item {
    id: root
    objectName: "sendLevelBar"

    property QtObject sendData: null
    // The routing screen gives the colours as context properties; elsewhere
    // the same colours stand in.
    property color preColour: typeof _preColour !== "undefined" ? _preColour : Qt.rgba(30 / 255, 240 / 255, 30 / 255, 1)
    property color postColour: typeof _postColour !== "undefined" ? _postColour
                                                                 : Qt.rgba(180 / 255, 17 / 255, 204 / 255, 1)
    readonly property QtObject levelBackend: sendData ? sendData.sendLevelBackend : null
    readonly property real level: levelBackend ? Math.max(0, Math.min(1, levelBackend.value)) : 0
    readonly property bool sendOn: sendData ? sendData.sendOn : false
    readonly property bool hasLevel: sendData ? sendData.hasLevel : false
    readonly property bool pre: sendData ? sendData.prePost : false
    readonly property color colour: pre ? preColour : postColour
    readonly property real lineWidth: Math.max(1, height / 8)

    width: 190
    height: 16

    Rectangle {
        objectName: "sendLevelLength"
        visible: root.hasLevel && width > 0
        x: 0
        y: 0
        width: root.level * root.width
        height: root.height
        color: root.sendOn ? root.colour : "transparent"
        border.width: root.sendOn ? 0 : root.lineWidth
        border.color: root.colour
    }

    Rectangle {
        objectName: "sendLevelDot"
        visible: !root.hasLevel && root.sendOn
        x: root.lineWidth
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(2, root.height * 0.6)
        height: width
        radius: width / 2
        color: root.colour
    }
}
