// Small widget helpers of the library.
#pragma once

class QMouseEvent;
class QPoint;
class QRect;
class QWidget;

class cUIUtility
{
public:
    cUIUtility() = delete;

    // Gives the widget a transparent window brush.
    static void SetTransparent(QWidget *widget);
    // Whether the point lies in the rectangle grown by the margin on every
    // side, edges included.
    static bool IsNearBounds(const QRect &rect, const QPoint &point, int margin);
    // Whether the event's position (rounded) lies within 20 pixels of the
    // widget's rectangle: a release that near still counts as on it.
    static bool IsNearBounds(const QWidget *widget, const QMouseEvent *event);
};
