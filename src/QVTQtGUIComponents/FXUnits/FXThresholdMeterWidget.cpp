#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace FXThresholdMeterWidgetDetail
{
const QColor OUTER_RING(153, 153, 153);
const QColor MIDDLE_RING(255, 255, 255);
} // namespace FXThresholdMeterWidgetDetail

cFXThresholdMeterWidget::cFXThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent)
    : cDynamicsThresholdMeterWidget(minimum, maximum, FXThresholdMeterWidgetDetail::OUTER_RING,
                                    FXThresholdMeterWidgetDetail::MIDDLE_RING, parent)
{
}

cFXThresholdFocusedMeterWidget::cFXThresholdFocusedMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent)
    : cMeterWidgetBase(parent), mMaximumLevel(maximum), mMinimumLevel(minimum)
{
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &cFXThresholdFocusedMeterWidget::UpdateThisRect, this, &cFXThresholdFocusedMeterWidget::UpdateRect);
    SetScale();
    UpdateMeter();
    mSetUp.store(true);
}

void cFXThresholdFocusedMeterWidget::SetScale()
{
    mWidth.store(width());
    mHeight.store(height());
    const int span = std::abs(int(mMaximumLevel) - int(mMinimumLevel));
    mScale.store(span == 0 ? 0.0f : float(height()) / float(span));
    GetPixmapsFromGraphicsFactory();
}

void cFXThresholdFocusedMeterWidget::GetPixmapsFromGraphicsFactory()
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    const SWORD offset = cDynamicsThresholdMeterWidget::LEVEL_OFFSET;
    const QString key = QStringLiteral("SQUARE_THRESHOLD_FOCUSED_METER Min:**%1** Max:**%2** ")
                            .arg(SWORD(mMinimumLevel + offset))
                            .arg(SWORD(mMaximumLevel + offset));
    tFactory *factory = tFactory::Instance();
    mInactiveImage = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(size(), key + QStringLiteral("INACTIVE"))
                         .convertToFormat(QImage::Format_ARGB32);
    mActiveImage = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(size(), key + QStringLiteral("ACTIVE"))
                       .convertToFormat(QImage::Format_ARGB32);
    CallUpdateRect(rect());
}

void cFXThresholdFocusedMeterWidget::NewMeterValueLog(SWORD value, SWORD)
{
    mMeterLevel.store(value);
    UpdateMeter();
}

void cFXThresholdFocusedMeterWidget::SetThreshold(SWORD value)
{
    mThreshold.store(value);
}

void cFXThresholdFocusedMeterWidget::UpdateMeter()
{
    const int h = mHeight.load();
    const int w = mWidth.load();
    const int distance = int(mMeterLevel.load()) - int(mThreshold.load());
    const int bar =
        cDynamicsThresholdMeterWidget::BarHeightFor(distance, mMinimumLevel, mMaximumLevel, mScale.load(), h);
    const int old = mBarHeight.exchange(bar);
    if (old == bar)
        return;
    // Emitted whatever the visibility: the slot, on the GUI thread, asks.
    emit UpdateThisRect(QRect(QPoint(0, h - std::max(old, bar)), QPoint(w - 1, h - std::min(old, bar))));
}

void cFXThresholdFocusedMeterWidget::SetConnected(bool connected)
{
    mDisconnected.store(!connected);
    CallUpdateRect(rect());
}

void cFXThresholdFocusedMeterWidget::CallUpdateRect(const QRect &rect)
{
    if (rect.isValid() && isVisible() && updatesEnabled())
        emit UpdateThisRect(rect);
}

void cFXThresholdFocusedMeterWidget::UpdateRect(QRect rect)
{
    if (isVisible())
        update(rect);
}

void cFXThresholdFocusedMeterWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    SetScale();
    UpdateMeter();
}

void cFXThresholdFocusedMeterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDynamicsThresholdMeterWidget::PaintBar(painter, mInactiveImage, mActiveImage, size(), mBarHeight.load(),
                                            mDisconnected.load());
}
