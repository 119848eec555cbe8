/*
 * Completes the value box by fetching artwork and laying out texts once the base has created its
 * displays. Each constructor that takes font styles, and each Init, ends with UpdateSizes; the
 * plain constructor leaves that to a later Init. The width variant depends on this two-step route,
 * because a virtual call made during a base constructor would not reach its own
 * UpdateSliderPixmap.
 */
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QLocale>

cValueWidget::cValueWidget(int controlFlags, QWidget *parent) : cValueWidgetBase(controlFlags, parent) {}

cValueWidget::cValueWidget(const sFontStyle &style, const QSize &fixedSize, int controlFlags,
                           eDisplayStyle displayStyle, QWidget *parent)
    : cValueWidgetBase(style, fixedSize, controlFlags, displayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int controlFlags,
                           eDisplayStyle displayStyle, QWidget *parent)
    : cValueWidgetBase(valueStyle, unitsStyle, controlFlags, displayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle,
                           const sValueWidgetImages *images, int controlFlags, QWidget *parent)
    : cValueWidgetBase(valueStyle, unitsStyle, images, controlFlags, parent)
{
    UpdateSizes();
}

cValueWidget::~cValueWidget()
{
    SignalDeletion();
}

void cValueWidget::Init(const sFontStyle &style, eDisplayStyle displayStyle)
{
    // A second Init is traced and ignored by InitBase, so the first styles stay, but the sizes are
    // still refreshed.
    InitBase(style, style, displayStyle, nullptr);
    UpdateSizes();
}

void cValueWidget::Init(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, eDisplayStyle displayStyle,
                        const sValueWidgetImages *images)
{
    InitBase(valueStyle, unitsStyle, displayStyle, images);
    UpdateSizes();
}

cWidthValueWidget::cWidthValueWidget(int controlFlags, QWidget *parent) : cValueWidget(controlFlags, parent)
{
    // Set before Init, since the artwork is first fetched there.
    SetCustomStyle(QStringLiteral("WIDTH"));
}

void cWidthValueWidget::UpdateSliderPixmap()
{
    // The position goes into the key unrounded, unlike the base's version, which snaps it to whole
    // pixels. At 0.25 and not shown as connected, the key is "0.25_INACTIVE_WIDTH".
    SetSliderImage(QStringLiteral("%1_%2_%3")
                       .arg(QString::number(double(GetPosition()), 'g', QLocale::FloatingPointShortest),
                            IsDisplayedAsConnected() ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"),
                            QStringLiteral("WIDTH")));
}
