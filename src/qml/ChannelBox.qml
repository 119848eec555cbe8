import QtQuick 2.15

// A box in the selected channel's colour with its type short name in bold
// and its name, cut to fit; the text is black where white would not stand
// out enough.
Rectangle {
    id: root
    property QtObject channel: null
    property bool mainMixShowsTypeOnly: false
    property bool outlined: false
    property real fontSize: 36
    readonly property string typeName: channel && channel.getChannelTypeShortName ? channel.getChannelTypeShortName() : ""
    readonly property string channelName: channel ? channel.name : ""
    readonly property real room: width - 10

    radius: 8
    color: channel ? channel.colour : "grey"

    // The contrast ratio of two colours by their relative luminance.
    function luminance(c) {
        function lin(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }
    function contrastRatio(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    FontMetrics { id: plainMetrics; font { family: "Arial"; pixelSize: Math.max(1, label.font.pixelSize) } }
    FontMetrics { id: boldMetrics; font { family: "Arial"; pixelSize: Math.max(1, label.font.pixelSize); bold: true } }

    function fittedText() {
        if (!channel)
            return ""
        if (mainMixShowsTypeOnly && typeName === "Main")
            return "<b>" + typeName + "</b>"
        var fullWidth = boldMetrics.advanceWidth(typeName) + plainMetrics.advanceWidth(" " + channelName)
        if (fullWidth <= room)
            return "<b>" + typeName + "</b> " + channelName
        var text = channelName
        if (plainMetrics.advanceWidth(text) <= room)
            return text
        while (text.length > 0 && plainMetrics.advanceWidth(text + "...") > room)
            text = text.substring(0, text.length - 1)
        return text + "..."
    }

    Text {
        id: label
        objectName: root.objectName + "Text"
        anchors.centerIn: parent
        textFormat: Text.RichText
        text: root.fittedText()
        color: root.contrastRatio(Qt.rgba(1, 1, 1, 1), root.color) < 4.5 ? "black" : "white"
        font { family: "Arial"; pixelSize: Math.max(1, Math.min(root.fontSize, root.height)) }
    }

    Rectangle {
        objectName: root.objectName + "SpillOutline"
        anchors { fill: parent; margins: 5 }
        visible: root.outlined
        color: "transparent"
        border.color: "red"
        border.width: 2
        radius: 6
    }
}
