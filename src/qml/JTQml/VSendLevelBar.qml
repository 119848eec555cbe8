import QtQuick 2.15

// A send's level as a bar growing up from the foot: its length is the level
// back end's value (0 to 1) of the whole height, filled while the send is
// on and only outlined while it is off, in the pre colour for a pre-fader
// send and the post colour otherwise.
Item {
    id: root
    property QtObject sendData: null
    readonly property QtObject levelBackend: sendData ? sendData.sendLevelBackend : null
    readonly property real level: levelBackend ? Math.max(0, Math.min(1, levelBackend.value)) : 0
    readonly property bool sendOn: sendData ? sendData.sendOn : false
    readonly property color barColour: sendData && sendData.prePost ? _preColour : _postColour

    width: 10 * _screenScalingFactor
    height: 100 * _screenScalingFactor

    Rectangle {
        id: bar
        objectName: "vSendLevelBarFill"
        anchors.bottom: parent.bottom
        width: root.width
        height: root.level * root.height
        visible: height > 0
        color: root.sendOn ? root.barColour : "transparent"
        border.width: root.sendOn ? 0 : Math.max(1, _screenScalingFactor)
        border.color: root.barColour
    }
}
