// Applies the screen scaling factor to forms built for 1024 by 768: their
// rectangles, generated widgets, layouts and spacers.
#pragma once

class QLayout;
class QRect;
class QSpacerItem;
class QWidget;

class cQVTScreenScaling
{
public:
    cQVTScreenScaling() = delete;

    // GUI thread, all of them. Every function but GetScaledGeometry and
    // ScaleSpacer does nothing at factor 1.0.

    // Left, top, width and height times the factor, halves away from zero.
    static QRect GetScaledGeometry(int x, int y, int w, int h);
    static QRect GetScaledGeometry(const QRect &rect);
    // One widget: geometry, minimum, maximum and base sizes, then its layout.
    static void ScaleWidget(QWidget *widget);
    // Margins, spacings and spacers, recursing into nested layouts.
    static void ScaleLayout(QLayout *layout);
    static void ScaleSpacer(QSpacerItem *spacer);
    // Every widget below the given one, children before their parents; the
    // given widget itself is not scaled.
    static void ScaleWidgetUIChildren(QWidget *widget);
};
