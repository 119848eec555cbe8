import QtQuick 2.12

// A bar beside (or below, for a horizontal one) a flickable that is its
// sibling: its length is the visible part of the content, at least 20
// pixels, and it follows the content position within the track.
Rectangle {
    id: bar
    property Flickable flickable: null
    readonly property real s: _screenScalingFactor
    readonly property bool vertical: !flickable || flickable.flickableDirection !== Flickable.HorizontalFlick
    readonly property real track: !flickable ? 0 : (vertical ? flickable.height : flickable.width)
    readonly property real content: !flickable ? 0 : (vertical ? flickable.contentHeight : flickable.contentWidth)
    readonly property real position: !flickable ? 0 : (vertical ? flickable.contentY : flickable.contentX)
    readonly property real length: Math.min(track, Math.max(20 * s, content > track ? track * track / content : track))
    readonly property real offset: content > 0 ? Math.max(0, Math.min(track - length, position * track / content)) : 0

    color: "lightgrey"
    radius: 4
    width: vertical ? 5 * s : length
    height: vertical ? length : 5 * s
    x: !flickable ? 0 : (vertical ? flickable.x + flickable.width - width : flickable.x + offset)
    y: !flickable ? 0 : (vertical ? flickable.y + offset : flickable.y + flickable.height - height)
}
