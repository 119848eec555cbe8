/*
 * Draws the scale's discs and numbers into a pixmap and copies that pixmap at every paint. A
 * resize rebuilds it at once, and a paint builds it if none exists yet. All discs share one
 * diameter, measured from the font, and one mapping that spreads 60 dB over the widget's height.
 */
#include "QVTQtGUIComponents/GRMeterScaleWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace GRMeterScaleWidgetDetail
{
const QColor NUMBER_COLOUR(162, 179, 168);
const QFont &Font()
{
    return cFontManager::Instance()->mScaledFont6.mFont;
}
} // namespace GRMeterScaleWidgetDetail

const int cGRMeterScaleWidget::MARK_DB[cGRMeterScaleWidget::MARKS] = {-3, -10, -20, -40};

cGRMeterScaleWidget::cGRMeterScaleWidget(float margin, QWidget *parent) : QWidget(parent), mMargin(margin) {}

double cGRMeterScaleWidget::DiscDiameter() const
{
    const QFontMetrics metrics(GRMeterScaleWidgetDetail::Font());
    // The widest number is measured for every mark, so the 3 gets a disc as large as the 40. The
    // margin is scaled and counted on both sides.
    return 2.0 * cScreenScaling::GetScalingFactor() * mMargin +
           std::max(metrics.height(), metrics.horizontalAdvance(QStringLiteral("40")));
}

QRectF cGRMeterScaleWidget::DiscBox(int mark) const
{
    const double d = DiscDiameter();
    // The marks are negative, so the minus sign below turns them into a distance from the top: at
    // a height of 300, -20 is centred on y = 100.
    const double g = MARK_DB[mark];
    return QRectF((width() - d) / 2.0, -g * height() / 60.0 - d / 2.0, d, d);
}

void cGRMeterScaleWidget::CreatePixmap()
{
    using namespace GRMeterScaleWidgetDetail;
    // At least 1 by 1, since a painter cannot draw on a null pixmap.
    mPixmap = QPixmap(std::max(1, width()), std::max(1, height()));
    mPixmap.fill(Qt::transparent);
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setFont(Font());
    for (int mark = 0; mark < MARKS; ++mark)
    {
        const QRectF box = DiscBox(mark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(box);
        painter.setPen(NUMBER_COLOUR);
        painter.drawText(box, Qt::AlignCenter, QString::number(std::abs(MARK_DB[mark])));
    }
}

void cGRMeterScaleWidget::paintEvent(QPaintEvent *)
{
    if (mPixmap.isNull())
        CreatePixmap();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cGRMeterScaleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CreatePixmap();
}
