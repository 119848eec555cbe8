import QtQuick 2.12
import JTItems 1.0

// An area's tab: its name and a circle with the area's overall state.
Image {
    id: tab
    readonly property real s: _screenScalingFactor
    property string tabName: ""
    property int tabId: 0
    property bool active: false
    property string style: "FREE"
    property var backend: null
    signal pressed()

    // An area none of whose cells exists has no state to show.
    function stateOf(node) {
        if (!node || !node.exists)
            return -1
        switch (_parent ? _parent.nodeType : SceneSafeNode.GlobalSafe) {
        case SceneSafeNode.GlobalSafe: return node.onGS
        case SceneSafeNode.RecallFilter: return node.onRF
        case SceneSafeNode.UpdateFilter: return node.onUF
        case SceneSafeNode.RoleFilter: return node.onRoF
        }
        return -1
    }
    readonly property string typeName: {
        switch (_parent ? _parent.nodeType : -1) {
        case SceneSafeNode.GlobalSafe: return "GlobalSafe"
        case SceneSafeNode.RecallFilter: return "RecallFilter"
        case SceneSafeNode.UpdateFilter: return "UpdateFilter"
        case SceneSafeNode.RoleFilter: return "RoleFilter"
        }
        return ""
    }
    readonly property int state: stateOf(backend)

    sourceSize { width: width; height: height }
    source: "image://graphicsfactory/" + (active ? "TAB_ACTIVE_" : "TAB_INACTIVE_") + style

    Text {
        objectName: "tabText"
        anchors { fill: parent; rightMargin: tab.height }
        text: tab.tabName
        textFormat: Text.PlainText
        color: tab.active ? "black" : "#d1d3d4"
        font { family: "Arial"; pixelSize: Math.max(1, 12 * _fontScalingFactor) }
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
    }

    Rectangle {
        objectName: "stateCircle"
        width: 24 * tab.s
        height: width
        radius: width / 2
        clip: true
        color: "transparent"
        anchors { right: parent.right; rightMargin: 5 * tab.s; verticalCenter: parent.verticalCenter }
        Image {
            objectName: "stateImage"
            width: 28 * tab.s
            height: 28 * tab.s
            anchors.centerIn: parent
            source: tab.state === SceneSafeNode.On ? "qrc:/Textures/" + tab.typeName + "On.png"
                  : tab.state === SceneSafeNode.Partial ? "qrc:/Textures/" + tab.typeName + "Partial.png"
                  : tab.state === SceneSafeNode.Off ? "qrc:/Textures/Off.png"
                  : "qrc:/Textures/Empty.png"
        }
    }

    MultiPointTouchArea {
        anchors { fill: parent; margins: -3 * tab.s }
        maximumTouchPoints: 1
        mouseEnabled: true
        onReleased: if (touchPoints.length === 1) tab.pressed()
    }
}
