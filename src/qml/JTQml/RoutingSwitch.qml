import QtQuick 2.15

// A routing cell: the send key, the very short name and the name of the
// back end's destination; the cell is tinted in its colour while the send
// is on. The key takes touches on the whole cell and half the grid's
// spacing around it, so a finger between two cells still reaches one.
Rectangle {
    id: root
    property real scaleFactor: 1.0
    property QtObject backend: null
    property Item grid: null
    property bool havePermission: true
    property Item popupParent: null
    property bool showRedLED: false
    readonly property bool sendOn: backend ? backend.sendOn : false
    // A grid's row or column spacing below zero stands for its spacing.
    readonly property real touchSpacingX: spacingOf("columnSpacing") / 2
    readonly property real touchSpacingY: spacingOf("rowSpacing") / 2

    function spacingOf(name) {
        if (!grid)
            return 0
        var own = grid[name]
        if (own !== undefined && own >= 0)
            return own
        return grid.spacing !== undefined && grid.spacing > 0 ? grid.spacing : 0
    }

    width: 46 * scaleFactor
    height: 46 * scaleFactor
    radius: 3 * scaleFactor
    color: "#464646"
    border.width: 2
    border.color: backend ? backend.colour : "#464646"
    enabled: havePermission

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.sendOn
        color: root.backend ? Qt.rgba(root.backend.colour.r, root.backend.colour.g, root.backend.colour.b, 0.4) : "transparent"
    }

    Column {
        id: content
        anchors { fill: parent; margins: root.height / 24 }
        spacing: -root.height / 33
        FactoryButton {
            id: sendKey
            objectName: "routingSendKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width / 2.3
            height: root.height / 4.6
            text: ""
            latching: false
            on: root.sendOn
            style: root.showRedLED ? "LATCHING_ASSIGNMG_LED" : "LATCHING_ASSIGN_LED"
            havePermission: root.havePermission
            popupParent: root.popupParent
            extendedMargins.leftMargin: -(content.x + x + root.touchSpacingX)
            extendedMargins.rightMargin: -(root.width - content.x - x - width + root.touchSpacingX)
            extendedMargins.topMargin: -(content.y + y + root.touchSpacingY)
            extendedMargins.bottomMargin: -(root.height - content.y - y - height + root.touchSpacingY)
            onClicked: if (root.backend) root.backend.setSendOn(!root.sendOn)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.backend ? root.backend.reallyShortName : ""
            color: "#d1d3d4"
            font { family: "Arial"; pixelSize: Math.max(1, root.height / 4.2) }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.backend ? root.backend.name : ""
            color: "white"
            font { family: "Arial"; pixelSize: Math.max(1, root.height / 3.5) }
        }
    }
}
