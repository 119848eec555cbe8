/*
 * Lays out a value and its units as one tight label and resizes the widget to fit them. Init hands
 * the styles to the base class and aligns the two texts towards each other; LayoutTextDisplays
 * then places them, fixes the widget's size and signals when that size changed. The margin set at
 * construction drives the offsets, the total size and the painted background.
 */
#include "QVTQtGUIComponents/CompactValueWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace CompactValueWidgetDetail
{
constexpr int BACKGROUND_ALPHA = 110;
} // namespace CompactValueWidgetDetail

// A negative margin is taken as 0, which also turns the background off.
cCompactValueWidget::cCompactValueWidget(int controlFlags, QWidget *parent, int margin)
    : cValueWidgetBase(controlFlags, parent), mMargin(std::max(0, margin))
{
}

void cCompactValueWidget::Init(const sFontStyle &style, eDisplayStyle displayStyle)
{
    InitBase(style, style, displayStyle, nullptr);
    AlignTexts();
    UpdateSizes();
}

void cCompactValueWidget::Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, eDisplayStyle displayStyle,
                               const sValueWidgetImages *images)
{
    InitBase(valueStyle, unitsStyle, displayStyle, images);
    AlignTexts();
}

void cCompactValueWidget::AlignTexts()
{
    // Right-aligned value and left-aligned units meet at their shared edge, so the pair reads as
    // one text.
    if (cTextDisplay *value = GetTextDisplay())
        value->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (cTextDisplay *units = GetUnitsTextDisplay())
        units->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Leaves the margin out; LayoutTextDisplays adds it. QWidget's own minimumSize is not virtual, so
// a call through a QWidget pointer gets the fixed size with margins instead.
QSize cCompactValueWidget::minimumSize() const
{
    const cTextDisplay *value = const_cast<cCompactValueWidget *>(this)->GetTextDisplay();
    const cTextDisplay *units = const_cast<cCompactValueWidget *>(this)->GetUnitsTextDisplay();
    // A null QRect adds nothing to a union, so the origin is not drawn in and a missing text is
    // simply skipped. With neither text the size is 0 by 0.
    QRect united;
    if (value != nullptr)
        united = united.united(value->geometry());
    if (units != nullptr)
        united = united.united(units->geometry());
    return united.size();
}

void cCompactValueWidget::LayoutTextDisplays()
{
    cTextDisplay *value = GetTextDisplay();
    cTextDisplay *units = GetUnitsTextDisplay();
    if (value == nullptr || units == nullptr)
        return;
    value->setFixedSize(value->sizeHint());
    units->setFixedSize(units->sizeHint());
    // The larger ascent sets the common baseline. With ascents 12 and 9 and margin 4, the value
    // goes to y 4 and the units to y 7, so both baselines lie at 16.
    const int baseline = std::max(value->GetAscent(), units->GetAscent());
    value->move(mMargin, baseline + mMargin - value->GetAscent());
    units->move(mMargin + value->width(), baseline + mMargin - units->GetAscent());
    // Measured only after both moves, because minimumSize reads the texts' current geometry.
    const QSize wanted = minimumSize() + QSize(2 * mMargin, 2 * mMargin);
    // An unchanged size ends here, so ContentChanged is not sent for a new text of the same
    // extent.
    if (size() == wanted)
        return;
    setFixedSize(wanted);
    emit ContentChanged();
}

void cCompactValueWidget::paintEvent(QPaintEvent *)
{
    if (mMargin == 0)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    // The corner radius follows the margin: margin 4 gives radius 8.
    path.addRoundedRect(QRectF(rect()), 2.0 * mMargin, 2.0 * mMargin);
    painter.fillPath(path, QColor(0, 0, 0, CompactValueWidgetDetail::BACKGROUND_ALPHA));
}
