/*
 * Draws a scrolling gain history as a lit picture revealed over an unlit one. The outer widget
 * turns gains into pixel depths and pushes them into the inner widget's ring buffer; the inner one
 * builds a polygon from the buffer and clips the active pixmap to it. Init must come first: until
 * then resizes do not set the scale and the background is not painted. One mutex guards the
 * history and another the gain scale, while the state flags are atomic.
 */
#include "QVTQtGUIComponents/HistogramWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace HistogramWidgetDetail
{
constexpr int INNER_WIDTH = 228;
constexpr int INNER_HEIGHT = 43;
constexpr int WIDTH = 100;
constexpr int HEIGHT = 30;
} // namespace HistogramWidgetDetail

// A one-sample buffer stands in until SetCacheSize, so the other methods can use mHistory without
// a null check.
cInnerHistogramWidget::cInnerHistogramWidget(QWidget *parent)
    : cBasicMeterWidget(parent), mHistory(std::make_unique<circular_buffer<double>>(1))
{
    resize(HistogramWidgetDetail::INNER_WIDTH, HistogramWidgetDetail::INNER_HEIGHT);
}

// Starts an empty buffer, dropping the samples held so far. The adjuster is the pixel distance
// between two samples: 228 pixels and 500 samples give 0.456.
void cInnerHistogramWidget::SetCacheSize(unsigned short n)
{
    QMutexLocker lock(&mHistoryMutex);
    mHistory = std::make_unique<circular_buffer<double>>(n);
    mXAdjuster = double(width()) / double(mHistory->capacity());
}

void cInnerHistogramWidget::SetXAdjuster()
{
    QMutexLocker lock(&mHistoryMutex);
    mXAdjuster = double(width()) / double(mHistory->capacity());
}

void cInnerHistogramWidget::Push(double depth)
{
    QMutexLocker lock(&mHistoryMutex);
    mHistory->push_back(depth);
}

void cInnerHistogramWidget::ClearHistory()
{
    QMutexLocker lock(&mHistoryMutex);
    mHistory->clear();
}

QVector<double> cInnerHistogramWidget::History() const
{
    QMutexLocker lock(&mHistoryMutex);
    QVector<double> values;
    values.reserve(int(mHistory->size()));
    for (unsigned i = 0; i < mHistory->size(); ++i)
        values.append(mHistory->at(i));
    return values;
}

unsigned cInnerHistogramWidget::Capacity() const
{
    QMutexLocker lock(&mHistoryMutex);
    return mHistory->capacity();
}

void cInnerHistogramWidget::Update()
{
    cDrawingUtility::Update(this);
}

// Outlines the area between the top edge and the curve, newest sample at the right. At width 200
// and capacity 100 the step is 2, so the newest sample lies at x = 200 and the one before at 198.
// Positions with no sample get depth 0, so an empty history encloses no area.
QPolygonF cInnerHistogramWidget::CurvePoints() const
{
    const double w = width();
    QPolygonF points;
    points << QPointF(0, 0) << QPointF(w, 0);
    QMutexLocker lock(&mHistoryMutex);
    // Guard against a zero step, which would never reach the left edge.
    const double step = mXAdjuster > 0.0 ? mXAdjuster : 1.0;
    unsigned sample = 0;
    for (double x = w; x >= 0.0; x -= step)
    {
        const double depth = sample < mHistory->size() ? mHistory->FromNewest(sample) : 0.0;
        points << QPointF(x, depth);
        ++sample;
    }
    points << QPointF(0, 0);
    return points;
}

void cInnerHistogramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // The inactive picture lies underneath and is all that a disconnected widget shows.
    if (!mInactivePixmap.isNull())
        painter.drawPixmap(0, 0, mInactivePixmap);
    if (mDisconnected.load())
        return;
    QPainterPath path;
    path.addPolygon(CurvePoints());
    path.closeSubpath();
    // Both pictures start at the same origin, so clipping the second one makes the curve look like
    // a lit part of the first.
    painter.setClipPath(path);
    if (!mActivePixmap.isNull())
        painter.drawPixmap(0, 0, mActivePixmap);
}

void cInnerHistogramWidget::resizeEvent(QResizeEvent *event)
{
    cBasicMeterWidget::resizeEvent(event);
    SetXAdjuster();
}

cHistogramWidget::cHistogramWidget(QWidget *parent)
    : cMeterWidgetBase(parent), mInnerHistogram(new cInnerHistogramWidget(this))
{
    resize(HistogramWidgetDetail::WIDTH, HistogramWidgetDetail::HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Going through a signal lets SetDisplayStateToggle be called from another thread while the
    // pixmaps are still made on the widget's own thread.
    connect(this, &cHistogramWidget::RequestPixmapUpdate, this, &cHistogramWidget::UpdatePixmaps);
}

cHistogramWidget::~cHistogramWidget() = default;

void cHistogramWidget::Init(short minGain, short maxGain, unsigned short historyLength)
{
    {
        // The lock ends with this block because SetScale takes the same mutex.
        QMutexLocker lock(&mScaleMutex);
        mMinGain = minGain;
        mMaxGain = maxGain;
    }
    mInnerHistogram->SetCacheSize(historyLength);
    mSetUp.store(true);
    mInnerHistogram->MakeOpaque();
    SetScale();
}

void cHistogramWidget::SetScale()
{
    // Both corners are inside the rectangle, hence the - 1: a width of 100 with a border of 2 runs
    // from 2 to 97, which is 96 pixels.
    mInnerHistogram->setGeometry(QRect(QPoint(mBorder, mBorder), QPoint(width() - 1 - mBorder, height() - 1 - mBorder)));
    // A hidden child gets its resize event only when shown.
    mInnerHistogram->SetXAdjuster();
    {
        QMutexLocker lock(&mScaleMutex);
        mMaxPixels = mInnerHistogram->height();
        // Subtracting as int keeps extreme short limits from overflowing. Equal limits give a
        // factor of 0 instead of a division by zero.
        const int range = std::abs(int(mMaxGain) - int(mMinGain));
        mPixelsPerGain = range != 0 ? mMaxPixels / double(range) : 0.0;
    }
    UpdatePixmaps();
}

double cHistogramWidget::GetMaxPixels() const
{
    QMutexLocker lock(&mScaleMutex);
    return mMaxPixels;
}

// Returns the distance from the top edge, so the maximum gain gives 0 and the minimum the full
// height. With limits -60 and 0 on 60 pixels, a gain of -15 has lit = 45 and depth 15: the more
// reduction, the further the active picture reaches down.
double cHistogramWidget::DepthOfGain(short gain) const
{
    QMutexLocker lock(&mScaleMutex);
    double lit = 0.0;
    if (gain <= mMinGain)
        lit = 0.0;
    else if (gain >= mMaxGain)
        lit = mMaxPixels;
    else
        lit = qBound(0.0, double(gain - mMinGain) * mPixelsPerGain, mMaxPixels);
    return mMaxPixels - lit;
}

void cHistogramWidget::NewMeterValueLog(short level, short)
{
    mInnerHistogram->Push(DepthOfGain(level));
    mInnerHistogram->Update();
}

// Samples are converted with the present scale and pushed in the order of the source, so its last
// one is drawn at the right edge. Null just empties the curve. No repaint is asked for here.
void cHistogramWidget::SetHistory(const circular_buffer<short> *history)
{
    mInnerHistogram->ClearHistory();
    if (history == nullptr)
        return;
    for (unsigned i = 0; i < history->size(); ++i)
        mInnerHistogram->Push(DepthOfGain(history->at(i)));
}

void cHistogramWidget::CacheUpdated(short NewMeterValue)
{
    NewMeterValueLog(NewMeterValue, -32767);
}

void cHistogramWidget::EnabledChanged(bool Enabled)
{
    SetDisplayStateToggle(Enabled);
}

void cHistogramWidget::SetDisplayStateToggle(bool on)
{
    // Stored before the signal, since UpdatePixmaps reads it to choose the picture.
    mDisplayState.store(on);
    emit RequestPixmapUpdate();
}

// Affects drawing only; the samples are kept and new ones are still accepted.
void cHistogramWidget::SetConnected(bool connected)
{
    mInnerHistogram->SetDisconnected(!connected);
    mInnerHistogram->Update();
}

void cHistogramWidget::UpdatePixmaps()
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    tFactory *factory = tFactory::Instance();
    const QString word = mDisplayState.load() ? QStringLiteral("HISTOGRAM") : QStringLiteral("GREY_HISTOGRAM");
    mBackgroundPixmap = factory->GetSharedPixmap<cProjectGraphicsFactory::MeterBorderedBackground>(size(), word);
    short minGain = 0;
    short maxGain = 0;
    {
        QMutexLocker lock(&mScaleMutex);
        minGain = mMinGain;
        maxGain = mMaxGain;
    }
    // The limits are part of the key, so a changed range asks for another picture. Limits -60 and
    // 0 give "HISTOGRAM: Min:**-60** Max:**0** " followed by the scale word.
    const QString key = word + QStringLiteral(": Min:**%1** Max:**%2** ").arg(minGain).arg(maxGain);
    mActiveKey = key + QStringLiteral("ACTIVE_NUMERICAL_SCALE");
    const QSize inner = mInnerHistogram->size();
    mInnerHistogram->SetPixmaps(
        factory->GetSharedPixmap<cProjectGraphicsFactory::ScaledMeter>(inner,
                                                                      key + QStringLiteral("INACTIVE_NUMERICAL_SCALE")),
        factory->GetSharedPixmap<cProjectGraphicsFactory::ScaledMeter>(inner, mActiveKey));
    ++mPixmapUpdates;
    mInnerHistogram->Update();
    cDrawingUtility::Update(this);
}

void cHistogramWidget::paintEvent(QPaintEvent *)
{
    if (!mSetUp.load() || mBackgroundPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackgroundPixmap);
}

void cHistogramWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    // Before Init there is no scale to refit; Init calls SetScale itself.
    if (mSetUp.load())
        SetScale();
}
