// Antialiased 1 px polylines written straight into the picture a painter
// is drawing on, for displays that draw several long curves on every frame.
// The painter's own antialiased lines cost several times more per pixel;
// these share each column's (or, along a steep segment, each row's)
// coverage between the two pixels nearest the line's centre, as the
// painter does, so the curves look the same.
//
// It writes only where the painter would: inside the given clip and the
// paint device's system clip. When it cannot (the painter draws on
// something other than an image in memory of 32-bit RGB or premultiplied
// ARGB, transforms by more than a whole-pixel shift, is not opaque
// source-over, or repaints several separate areas) IsReady() is false and
// the caller draws with the painter instead.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QtGlobal>

class QPainter;
class QPointF;

class cDirectPolylinePainter
{
public:
    // GUI thread. `clip` is in the painter's coordinates. The painter must
    // stay active, and draw nothing else, while this draws.
    cDirectPolylinePainter(QPainter &painter, const QRect &clip);

    bool IsReady() const { return mBits != nullptr; }
    // `colour` is opaque; its alpha is ignored. Nothing happens while not
    // ready.
    void DrawPolyline(const QPointF *points, int count, QRgb colour);

private:
    void DrawSegment(double x0, double y0, double x1, double y1);

    uchar *mBits = nullptr;
    qsizetype mBytesPerLine = 0;
    // In device pixels.
    QRect mClip;
    QPoint mShift;
    QRgb mColour = 0;
};
