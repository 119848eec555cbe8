/*
 * Draws two level meters that work the same way: UpdateMeter turns the stored level into a fill
 * height and emits UpdateThisRect for the strip between old and new height, and UpdateRect
 * schedules the paint. UpdateMeter may run off the GUI thread, so it reads only atomics and
 * constants. SetScale refreshes the size and scale it needs and must run before it after a resize.
 * The plain meter's threshold moves only its pointers, while the focused meter's is subtracted
 * from the level and so changes the fill.
 */
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace FXThresholdMeterWidgetDetail
{
const QColor OUTER_RING(153, 153, 153);
const QColor MIDDLE_RING(255, 255, 255);
const QString STYLE = QStringLiteral("background-color: rgb(50, 250, 50);");

// Pixels per unit of the scale; 0, traced, for a scale without a span.
float PixelsPerUnit(const QWidget &widget, SWORD minimum, SWORD maximum)
{
    // 34 px over -6912..-3072 is 34 / 3840, about 0.0089 px per unit; int arithmetic holds the
    // span even for the full s16 range.
    const int span = std::abs(int(maximum) - int(minimum));
    return span == 0 ? 0.0f : float(widget.height()) / float(span);
}

void TraceEmptyScale(const char *kind, SWORD minimum, SWORD maximum)
{
    if (minimum == maximum)
        ERR_TRACE("%s: minimum %d equals maximum %d, the bar stays empty", kind, int(minimum), int(maximum));
}

// The fill of `value` on minimum..maximum at `scale`; empty without a span.
int FillOf(int value, SWORD minimum, SWORD maximum, float scale, int height)
{
    if (minimum == maximum)
        return 0;
    return cDynamicsThresholdMeterWidget::BarHeightFor(value, minimum, maximum, scale, height);
}

// The factory's unlit and lit artwork of `kind` for the scale, at `size`.
void FetchArtwork(const QString &kind, SWORD minimum, SWORD maximum, const QSize &size, QImage &unlit, QImage &lit)
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    // The artwork is named on the parameter scale, so the ends are shifted up: -6912..-3072 asks
    // for Min -2304 and Max 1536.
    const SWORD offset = cFXThresholdMeterWidget::LEVEL_OFFSET;
    const QString name = kind + QStringLiteral(" Min:**%1** Max:**%2** ")
                                    .arg(int(SWORD(minimum + offset)))
                                    .arg(int(SWORD(maximum + offset)));
    tFactory *factory = tFactory::Instance();
    unlit = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(size, name + QStringLiteral("INACTIVE"))
                .convertToFormat(QImage::Format_ARGB32);
    lit = factory->GetImage<cProjectGraphicsFactory::MeterGradient>(size, name + QStringLiteral("ACTIVE"))
              .convertToFormat(QImage::Format_ARGB32);
}

bool Showing(const QWidget &widget) { return widget.isVisible() && widget.updatesEnabled(); }
} // namespace FXThresholdMeterWidgetDetail

// ------------------------------------------------------------ plain

cFXThresholdMeterWidget::cFXThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent)
    : cMeterWidgetBase(parent), mMaximum(maximum), mMinimum(minimum)
{
    using namespace FXThresholdMeterWidgetDetail;
    // A widget not yet shown gets its resize event only later, so SetScale and UpdateMeter are
    // called directly below.
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    setStyleSheet(STYLE);
    // Qt does not clear the background for such a widget, so paintEvent has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TraceEmptyScale("FX threshold meter", minimum, maximum);
    // The automatic connection calls UpdateRect directly on the GUI thread and queues it when the
    // signal comes from another thread.
    connect(this, &cFXThresholdMeterWidget::UpdateThisRect, this, &cFXThresholdMeterWidget::UpdateRect);
    SetScale();
    UpdateMeter();
    mSetUp.store(true);
}

cFXThresholdMeterWidget::~cFXThresholdMeterWidget() { SignalDeletion(); }

int cFXThresholdMeterWidget::RowOf(SWORD threshold) const
{
    // Rows count down from the maximum at row 0. With 73 px over -15360..0, a threshold of -2560
    // lands at 12.2, cut to row 12. Thresholds outside the scale are not clamped.
    return int((int(mMaximum) - int(threshold)) * mPixelsPerUnit.load());
}

void cFXThresholdMeterWidget::SetScale()
{
    const int w = width();
    mWidth.store(w);
    mHeight.store(height());
    mPixelsPerUnit.store(FXThresholdMeterWidgetDetail::PixelsPerUnit(*this, mMinimum, mMaximum));
    // Needs the scale stored just above; a row kept from the old size would mark the wrong level.
    mThresholdRow = RowOf(mThreshold);
    // Width 15 gives columns 5 and 9; width 3 would give -1 on the left, hence the 0.
    mPointerLeft = w < 4 ? 0 : w / 2 - 2;
    mPointerRight = std::min(w / 2 + 2, w);
    GetPixmapsFromGraphicsFactory();
}

void cFXThresholdMeterWidget::GetPixmapsFromGraphicsFactory()
{
    FXThresholdMeterWidgetDetail::FetchArtwork(QStringLiteral("SQUARE_THREE_COLOUR_METER"), mMinimum, mMaximum, size(),
                                               mUnlitImage, mLitImage);
    // Both images get the frame, so it stays in place whether a row is lit or not.
    AddBorder(mUnlitImage);
    AddBorder(mLitImage);
    // Both corners of a QRect belong to it, hence the - 1 for the full widget.
    CallUpdateRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void cFXThresholdMeterWidget::AddBorder(QImage &image) const
{
    cDynamicsThresholdMeterWidget::AddBorder(image, FXThresholdMeterWidgetDetail::OUTER_RING,
                                             FXThresholdMeterWidgetDetail::MIDDLE_RING);
}

void cFXThresholdMeterWidget::NewMeterValueLog(SWORD level, SWORD)
{
    mMeterLevel.store(level);
    UpdateMeter();
}

void cFXThresholdMeterWidget::UpdateMeter()
{
    const int h = mHeight.load();
    const int w = mWidth.load();
    const int fill =
        FXThresholdMeterWidgetDetail::FillOf(mMeterLevel.load(), mMinimum, mMaximum, mPixelsPerUnit.load(), h);
    // exchange() returns the last height, so only the rows in between need painting. Going from 20
    // to 30 at height 73 gives rows 43 to 53, and columns 3 to w - 4 leave the frame alone.
    const int old = mFillHeight.exchange(fill);
    // Narrower than the frame and a pixel, nothing of the bar shows.
    if (old == fill || w < 7)
        return;
    // Possibly on the dispatch thread: the slot asks about visibility.
    emit UpdateThisRect(QRect(QPoint(3, h - std::max(old, fill)), QPoint(w - 4, h - std::min(old, fill))));
}

void cFXThresholdMeterWidget::SetThreshold(SWORD value)
{
    const SWORD threshold = SWORD(value - LEVEL_OFFSET);
    if (threshold == mThreshold)
        return;
    mThreshold = threshold;
    // The old row is kept so that the strip covers both pointer positions, with 4 rows of margin:
    // a move from row 20 to 12 repaints 8 to 24.
    const int old = mThresholdRow;
    mThresholdRow = RowOf(threshold);
    CallUpdateRect(QRect(QPoint(0, std::min(old, mThresholdRow) - 4),
                         QPoint(width() - 1, std::max(old, mThresholdRow) + 4)));
}

void cFXThresholdMeterWidget::SetConnected(bool connected)
{
    mDisconnected.store(!connected);
    CallUpdateRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void cFXThresholdMeterWidget::CallUpdateRect(const QRect &rect)
{
    if (rect.isValid() && FXThresholdMeterWidgetDetail::Showing(*this))
        emit UpdateThisRect(rect);
}

void cFXThresholdMeterWidget::UpdateRect(QRect DirtyRect)
{
    // Asked again here because UpdateMeter emits without asking, and a queued request may arrive
    // after the widget was hidden.
    if (DirtyRect.isValid() && FXThresholdMeterWidgetDetail::Showing(*this))
        update(DirtyRect);
}

void cFXThresholdMeterWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    // The level is unchanged but its height in pixels may not be, so the scale is renewed before
    // the fill.
    SetScale();
    UpdateMeter();
}

void cFXThresholdMeterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDynamicsThresholdMeterWidget::PaintBar(painter, mUnlitImage, mLitImage, size(), mFillHeight.load(),
                                            mDisconnected.load());
    cDynamicsThresholdMeterWidget::PaintThresholdPointers(painter, mThresholdRow, mPointerLeft, mPointerRight);
}

// ------------------------------------------------------------ focused

cFXThresholdFocusedMeterWidget::cFXThresholdFocusedMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent)
    : cMeterWidgetBase(parent), mMaximum(maximum), mMinimum(minimum)
{
    using namespace FXThresholdMeterWidgetDetail;
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    setStyleSheet(STYLE);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TraceEmptyScale("FX threshold focused meter", minimum, maximum);
    connect(this, &cFXThresholdFocusedMeterWidget::UpdateThisRect, this, &cFXThresholdFocusedMeterWidget::UpdateRect);
    SetScale();
    UpdateMeter();
    mSetUp.store(true);
}

cFXThresholdFocusedMeterWidget::~cFXThresholdFocusedMeterWidget() { SignalDeletion(); }

void cFXThresholdFocusedMeterWidget::SetScale()
{
    mWidth.store(width());
    mHeight.store(height());
    mPixelsPerUnit.store(FXThresholdMeterWidgetDetail::PixelsPerUnit(*this, mMinimum, mMaximum));
    GetPixmapsFromGraphicsFactory();
}

void cFXThresholdFocusedMeterWidget::GetPixmapsFromGraphicsFactory()
{
    FXThresholdMeterWidgetDetail::FetchArtwork(QStringLiteral("SQUARE_THRESHOLD_FOCUSED_METER"), mMinimum, mMaximum,
                                               size(), mUnlitImage, mLitImage);
    CallUpdateRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void cFXThresholdFocusedMeterWidget::NewMeterValueLog(SWORD level, SWORD)
{
    mMeterLevel.store(level);
    UpdateMeter();
}

void cFXThresholdFocusedMeterWidget::SetThreshold(SWORD value)
{
    if (mThreshold.load() == value)
        return;
    // The fill depends on the threshold here, so it is stored before UpdateMeter reads it back.
    mThreshold.store(value);
    UpdateMeter();
}

void cFXThresholdFocusedMeterWidget::UpdateMeter()
{
    const int h = mHeight.load();
    const int w = mWidth.load();
    // The level is on the meter scale and the threshold 4608 above it, so a level exactly at the
    // threshold gives -4608, not 0. On -6912..-3072 that is 2304 / 3840, or 60 percent of the
    // scale.
    const int distance = int(mMeterLevel.load()) - int(mThreshold.load());
    const int fill = FXThresholdMeterWidgetDetail::FillOf(distance, mMinimum, mMaximum, mPixelsPerUnit.load(), h);
    const int old = mFillHeight.exchange(fill);
    if (old == fill)
        return;
    // There is no frame to spare here, so the strip spans the full width.
    emit UpdateThisRect(QRect(QPoint(0, h - std::max(old, fill)), QPoint(w - 1, h - std::min(old, fill))));
}

void cFXThresholdFocusedMeterWidget::SetConnected(bool connected)
{
    mDisconnected.store(!connected);
    CallUpdateRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void cFXThresholdFocusedMeterWidget::CallUpdateRect(const QRect &rect)
{
    if (rect.isValid() && FXThresholdMeterWidgetDetail::Showing(*this))
        emit UpdateThisRect(rect);
}

void cFXThresholdFocusedMeterWidget::UpdateRect(QRect DirtyRect)
{
    if (DirtyRect.isValid() && FXThresholdMeterWidgetDetail::Showing(*this))
        update(DirtyRect);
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
    cDynamicsThresholdMeterWidget::PaintBar(painter, mUnlitImage, mLitImage, size(), mFillHeight.load(),
                                            mDisconnected.load());
}
