/*
 * Multiplies the pixel measures of widgets, layouts and spacers by the factor from cScreenScaling,
 * in place. ScaleWidgetUIChildren walks down the widget tree, ScaleWidget handles one widget and
 * passes its layout to ScaleLayout, which goes on into nested layouts and spacers. Nothing records
 * that a form has been scaled, so a second pass multiplies again: at factor 1.5 a width of 100
 * becomes 150, then 225.
 */
#include "QVTQtGUIComponents/QVTScreenScaling.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QRect>
#include <QSpacerItem>
#include <QWidget>

#include <cmath>

namespace QVTScreenScalingDetail
{
constexpr int gLargestWidgetSize = 16777215;

// Widgets that lay themselves out for the factor.
bool LaysOutItself(const QWidget *widget)
{
    // Matched by class name through inherits(), so classes derived from these count as well.
    static const char *const names[] = {"cChannelStripWidget", "cStripDragSourcesFrame", "cBankWidget",
                                        "cFlickableScrollArea"};
    for (const char *name : names)
    {
        if (widget->inherits(name))
            return true;
    }
    return false;
}

int RoundAway(double value)
{
    return int(std::round(value));
}

int Truncate(double value)
{
    return int(value);
}

int ScaledMaximum(int value, double factor)
{
    // Computed as a double, so an unlimited maximum of 16777215 cannot overflow before it is
    // capped; at factor 1.5 it stays 16777215, while 200 becomes 300.
    const double product = value * factor;
    return product > gLargestWidgetSize ? gLargestWidgetSize : Truncate(product);
}

bool Unscaled()
{
    return cScreenScaling::GetScalingFactor() == 1.0;
}
} // namespace QVTScreenScalingDetail

QRect cQVTScreenScaling::GetScaledGeometry(int x, int y, int w, int h)
{
    const double f = cScreenScaling::GetScalingFactor();
    using QVTScreenScalingDetail::RoundAway;
    return QRect(RoundAway(x * f), RoundAway(y * f), RoundAway(w * f), RoundAway(h * f));
}

QRect cQVTScreenScaling::GetScaledGeometry(const QRect &rect)
{
    return GetScaledGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

void cQVTScreenScaling::ScaleWidget(QWidget *widget)
{
    using namespace QVTScreenScalingDetail;
    if (widget == nullptr || Unscaled() || LaysOutItself(widget))
        return;
    const double f = cScreenScaling::GetScalingFactor();
    const QRect scaled = GetScaledGeometry(widget->geometry());
    widget->move(scaled.topLeft());
    widget->setMinimumSize(widget->minimumSize() * f);
    widget->setMaximumWidth(ScaledMaximum(widget->maximumWidth(), f));
    widget->setMaximumHeight(ScaledMaximum(widget->maximumHeight(), f));
    widget->setBaseSize(widget->baseSize() * f);
    // Comes after the new limits, because resize() keeps within them: with an old maximum of 100,
    // a width of 150 would stop at 100.
    widget->resize(scaled.size());
    if (widget->layout() != nullptr)
        ScaleLayout(widget->layout());
}

void cQVTScreenScaling::ScaleLayout(QLayout *layout)
{
    using namespace QVTScreenScalingDetail;
    if (layout == nullptr || Unscaled())
        return;
    const double f = cScreenScaling::GetScalingFactor();
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(Truncate(margins.left() * f), Truncate(margins.top() * f),
                               Truncate(margins.right() * f), Truncate(margins.bottom() * f));
    // Grids and forms have a spacing per direction, and their spacing() gives -1 when the two
    // differ, so each direction is scaled by itself.
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
    {
        grid->setHorizontalSpacing(Truncate(grid->horizontalSpacing() * f));
        grid->setVerticalSpacing(Truncate(grid->verticalSpacing() * f));
    }
    else if (auto *form = qobject_cast<QFormLayout *>(layout))
    {
        form->setHorizontalSpacing(Truncate(form->horizontalSpacing() * f));
        form->setVerticalSpacing(Truncate(form->verticalSpacing() * f));
    }
    else
    {
        layout->setSpacing(Truncate(layout->spacing() * f));
    }
    for (int i = 0; i < layout->count(); ++i)
    {
        // Items that hold a widget match neither case; ScaleWidgetUIChildren reaches those
        // widgets.
        QLayoutItem *item = layout->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem())
            ScaleSpacer(spacer);
        else if (QLayout *nested = item->layout())
            ScaleLayout(nested);
    }
}

void cQVTScreenScaling::ScaleSpacer(QSpacerItem *spacer)
{
    using QVTScreenScalingDetail::Truncate;
    if (spacer == nullptr)
        return;
    const double f = cScreenScaling::GetScalingFactor();
    const QSize hint = spacer->sizeHint();
    const QSizePolicy policy = spacer->sizePolicy();
    // The policies are passed again because changeSize() would otherwise reset both to Minimum.
    spacer->changeSize(Truncate(hint.width() * f), Truncate(hint.height() * f), policy.horizontalPolicy(),
                       policy.verticalPolicy());
}

void cQVTScreenScaling::ScaleWidgetUIChildren(QWidget *widget)
{
    using namespace QVTScreenScalingDetail;
    // A widget that lays itself out ends the descent: nothing below it is scaled either.
    if (widget == nullptr || Unscaled() || LaysOutItself(widget))
        return;
    const QObjectList children = widget->children();
    for (QObject *child : children)
    {
        // Layouts are children too, but fail this cast; ScaleWidget scales them through the widget
        // that owns them.
        if (auto *childWidget = qobject_cast<QWidget *>(child))
        {
            ScaleWidgetUIChildren(childWidget);
            ScaleWidget(childWidget);
        }
    }
}
