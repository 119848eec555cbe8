import QtQuick 2.15

// The outline of a rectangle less a cut-out at its top-right corner: one
// stroke of the border width along its six edges, half the border width
// inside the item, every corner (the cut-out's inner one too) rounded with
// the radius. Painted again only when its size or look changes.
Canvas {
    id: root
    property color borderColor: "black"
    property real borderWidth: 1
    property real cutOutWidth: width / 2
    property real cutOutHeight: height / 2
    property real radius: 0
    readonly property real r: Math.round(radius)

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onBorderColorChanged: requestPaint()
    onBorderWidthChanged: requestPaint()
    onCutOutWidthChanged: requestPaint()
    onCutOutHeightChanged: requestPaint()
    onRChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var h = borderWidth / 2
        var left = h
        var top = h
        var right = width - h
        var bottom = height - h
        var cutX = width - cutOutWidth - h
        var cutY = cutOutHeight + h
        ctx.strokeStyle = borderColor
        ctx.lineWidth = borderWidth
        ctx.beginPath()
        // Along the top to the cut-out, down its left edge, along its bottom
        // edge, down the right side, back along the bottom, up the left; the
        // cut-out's inner corner turns the other way round.
        var quarter = Math.PI / 2
        ctx.moveTo(left + r, top)
        ctx.lineTo(cutX - r, top)
        ctx.arc(cutX - r, top + r, r, -quarter, 0, false)
        ctx.lineTo(cutX, cutY - r)
        ctx.arc(cutX + r, cutY - r, r, Math.PI, quarter, true)
        ctx.lineTo(right - r, cutY)
        ctx.arc(right - r, cutY + r, r, -quarter, 0, false)
        ctx.lineTo(right, bottom - r)
        ctx.arc(right - r, bottom - r, r, 0, quarter, false)
        ctx.lineTo(left + r, bottom)
        ctx.arc(left + r, bottom - r, r, quarter, Math.PI, false)
        ctx.lineTo(left, top + r)
        ctx.arc(left + r, top + r, r, Math.PI, 3 * quarter, false)
        ctx.closePath()
        ctx.stroke()
    }
}
