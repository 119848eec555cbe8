/*
 * Keeps the latest level and peak in atomics, turns them into pixels through the scale on the GUI
 * thread, and paints by copying slices of three full-length pixmaps. Init must come first: until
 * then SetScale refuses to run and paintEvent draws nothing. A new value leads through UpdateMeter
 * to TakeChangedBand, which finds the strip that differs from the pixels last shown, and the
 * gathered repaint sends that strip out as UpdateThisRect. Size changes go through SetScale, which
 * sets the scale length and rebuilds the pixmaps.
 */
#include "QVTQtGUIComponents/PeakFillMeterWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

const QString cPeakFillMeterWidget::OPAQUE_STYLE_SHEET = QStringLiteral("background-color: rgb(77, 77, 79);");
std::atomic<bool> cPeakFillMeterWidget::mAllowUpdates{true};

namespace PeakFillMeterWidgetDetail
{
constexpr int INITIAL_WIDTH = 5;
constexpr int INITIAL_HEIGHT = 125;

// Anything but a known alignment is traced and taken as vertical.
bool IsHorizontal(int alignment)
{
    if (alignment != cPeakFillMeterWidget::VERTICAL && alignment != cPeakFillMeterWidget::HORIZONTAL)
    {
        ERR_TRACE("Unhandled Alignment: %d", alignment);
        return false;
    }
    return alignment == cPeakFillMeterWidget::HORIZONTAL;
}

// Stretches the image over the whole size. The pixmap is filled with transparency first because a
// new QPixmap has undefined content. An empty size gives a transparent 1 by 1 pixmap and a null
// image a transparent one of full size, so callers get a pixmap they can draw in both cases.
QPixmap ScaledOver(const QImage &image, const QSize &size)
{
    QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
    pixmap.fill(QColor(0, 0, 0, 0));
    if (!image.isNull() && !size.isEmpty())
    {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(QRect(QPoint(0, 0), size), image, image.rect());
    }
    return pixmap;
}

// Copies one slice of a pixmap to the same place, when it is not empty.
void DrawSlice(QPainter &painter, const QPixmap &pixmap, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0 || pixmap.isNull())
        return;
    const QRect slice{int(quint16(x)), int(quint16(y)), int(quint16(w)), int(quint16(h))};
    // Source and target are the same rectangle, because the pixmaps are as large as the meter.
    // Each slice therefore shows the colours and scale marks that belong to its own place,
    // unstretched.
    painter.drawPixmap(slice, pixmap, slice);
}
} // namespace PeakFillMeterWidgetDetail

// The gathered repaint gets two callbacks: one emits the rectangle to be repainted, the other
// supplies the band that changed since the last look.
cPeakFillMeterWidget::cPeakFillMeterWidget(QWidget *parent)
    : cBarMeterWidgetBase(parent), mRepaint(
                                        this, [this](const QRect &rect) { emit UpdateThisRect(rect); },
                                        [this]() { return TakeChangedBand(); })
{
    resize(PeakFillMeterWidgetDetail::INITIAL_WIDTH, PeakFillMeterWidgetDetail::INITIAL_HEIGHT);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Qt holds back the resize event of a widget that is not yet visible, so the size mirrors and
    // the scale length are set by hand here.
    mWidth = width();
    mHeight = height();
    mScale.SetLength(height());
    connect(this, &cPeakFillMeterWidget::RequestPixmapUpdate, this, &cPeakFillMeterWidget::UpdatePixmaps);
    connect(this, &cPeakFillMeterWidget::UpdateThisRect, this, &cPeakFillMeterWidget::UpdateRect);
}

// Runs while the members of this class still exist; they are destroyed before the base destructors
// run.
cPeakFillMeterWidget::~cPeakFillMeterWidget()
{
    SignalDeletion();
}

void cPeakFillMeterWidget::Init(short minimum, short maximum, ePeakFillMeterStyle style,
                                const sPeakMeterWidgetImages *images, short scaleOffset)
{
    mStyle = style;
    if (style == DEFAULT_ORANGE)
        mOverlayEnabled = true;
    mImages = images;
    mScale.SetRange(minimum, maximum);
    mScaleOffset = scaleOffset;
    // The flag must be set before SetScale below, which otherwise traces an error and returns
    // without making pixmaps. The range is set earlier because the factory keys are built from it.
    mSetUp.store(true);
    // Only images 0, 1 and 4 are drawn, so only their alpha channels count. One of them with alpha
    // keeps the meter non-opaque, so that what lies behind it can show through.
    const bool opaque = images == nullptr ||
                        (!images->mImages[0].hasAlphaChannel() && !images->mImages[1].hasAlphaChannel() &&
                         !images->mImages[4].hasAlphaChannel());
    if (opaque)
        MakeOpaque();
    SetScale();
    UpdateMeter();
}

void cPeakFillMeterWidget::MakeOpaque()
{
    setStyleSheet(OPAQUE_STYLE_SHEET);
    // With this attribute Qt no longer erases the widget before a paint, so paintEvent has to
    // cover the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cPeakFillMeterWidget::SetStepped(unsigned char steps, const short *thresholds, eAlignment alignment)
{
    mAlignment = alignment;
    mScale.SetStepped(steps, thresholds);
    UpdateMeter();
}

void cPeakFillMeterWidget::SetAlignment(eAlignment alignment)
{
    if (mAlignment.load() == alignment)
        return;
    mAlignment = alignment;
    UpdateMeter();
}

void cPeakFillMeterWidget::SetName(const char *name)
{
    const QString text = QString::fromUtf8(name != nullptr ? name : "");
    setObjectName(text);
    setObjectName(QStringLiteral("BasicPeakFillMeterWidget:%1").arg(text));
}

void cPeakFillMeterWidget::SetConnected(bool connected)
{
    // Connecting changes the look of the whole meter and not just a band, so a full update is
    // asked for. The meter starts out disconnected.
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

void cPeakFillMeterWidget::NewMeterValueLog(short level, short peak)
{
    // Release stores: the GUI thread maps the values when it looks.
    mMeterLevel.store(level, std::memory_order_release);
    mPeakLevel.store(peak, std::memory_order_release);
    // Comes after both stores, so that the look it asks for finds these values. The two are stored
    // one by one, and a look in between may pair the new level with the previous peak.
    UpdateMeter();
}

int cPeakFillMeterWidget::GetLevelInPixels() const
{
    int level = 0;
    int peak = 0;
    CurrentPixels(level, peak);
    return level;
}

int cPeakFillMeterWidget::GetPeakInPixels() const
{
    int level = 0;
    int peak = 0;
    CurrentPixels(level, peak);
    return peak;
}

void cPeakFillMeterWidget::CurrentPixels(int &level, int &peak) const
{
    // Level and peak go through the scale together in one call, and the callback's third argument
    // is not needed here. Nothing is cached, so a changed scale shows in the next result.
    mScale.Apply(mMeterLevel.load(std::memory_order_acquire), mPeakLevel.load(std::memory_order_acquire),
                 [&level, &peak](int levelPixels, int peakPixels, bool) {
                     level = levelPixels;
                     peak = peakPixels;
                 });
}

int cPeakFillMeterWidget::GetLength() const
{
    return mScale.GetLength();
}

void cPeakFillMeterWidget::SetScale()
{
    if (!mSetUp.load())
    {
        ERR_TRACE("SetScale() on cPeakFillMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    // An empty range has no scale: the meter stays empty.
    mScale.SetLength(PeakFillMeterWidgetDetail::IsHorizontal(mAlignment.load()) ? width() : height());
    // The pixmaps span the full meter, so a new length or range needs new ones.
    UpdatePixmaps();
}

void cPeakFillMeterWidget::UpdateMeter()
{
    // On the GUI thread the values are shown at once; from the dispatch
    // thread the GUI thread is asked to look, which costs the dispatch
    // thread one load while a look is queued.
    if (mRepaint.IsOwnerThread())
    {
        const QRect band = TakeChangedBand();
        if (band.isValid())
            mRepaint.Add(band);
        return;
    }
    // A hidden meter queues nothing. Its values stay stored, and the next paint maps the latest
    // ones itself.
    if (mAllowUpdates.load() && mShown.load())
        mRepaint.Request();
}

QRect cPeakFillMeterWidget::TakeChangedBand()
{
    int level = 0;
    int peak = 0;
    CurrentPixels(level, peak);
    if (level == mLevelPixels && peak == mPeakPixels)
        return QRect();
    // The band spans the old and the new pixels of both values. Going from level 40, peak 60 to
    // level 50, peak 55 gives 40 to 60, which also clears the strip from 55 to 60 that the old
    // peak leaves behind.
    const int lo = std::min({mLevelPixels, level, peak, mPeakPixels});
    const int hi = std::max({mLevelPixels, level, peak, mPeakPixels});
    // Recorded before the visibility check, so changes made while hidden count as shown and do not
    // widen a later band.
    mLevelPixels = level;
    mPeakPixels = peak;
    if (!mAllowUpdates.load() || !mShown.load())
        return QRect();
    return cGatheredRepaint::Band(PeakFillMeterWidgetDetail::IsHorizontal(mAlignment.load()), lo, hi, mWidth.load(),
                                  mHeight.load());
}

void cPeakFillMeterWidget::CallUpdateRect(const QRect &rect)
{
    if (mAllowUpdates.load() && mShown.load())
        mRepaint.Add(rect);
}

void cPeakFillMeterWidget::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cPeakFillMeterWidget::UpdatePixmaps()
{
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else
        GetPixmapsFromGraphicsFactory();
    ++mPixmapUpdates;
    cDrawingUtility::Update(this);
}

void cPeakFillMeterWidget::CreatePixmapsFromImages()
{
    using PeakFillMeterWidgetDetail::ScaledOver;
    // The images are scaled to the meter's current size, so this runs again after each resize; the
    // set given to Init must still exist then.
    mInactivePixmap = ScaledOver(mImages->mImages[0], size());
    mActivePixmap = ScaledOver(mImages->mImages[1], size());
    mPeakPixmap = ScaledOver(mImages->mImages[4], size());
    mBackgroundPixmap = QPixmap();
}

void cPeakFillMeterWidget::GetPixmapsFromGraphicsFactory()
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    tFactory *factory = tFactory::Instance();
    const bool stereo = mStereoChannel != MONO;
    // Another style is only traced; the keys below still name the default orange one.
    if (mStyle != DEFAULT_ORANGE)
        ERR_TRACE("Meter graphics NYI");
    QString style = mStyle == DEFAULT_ORANGE && stereo ? QStringLiteral("PEAK_METER_STEREO_STYLE_DEFAULT_ORANGE")
                                                       : QStringLiteral("PEAK_METER_STYLE_DEFAULT_ORANGE");
    const short minimum = mScale.GetMinimum();
    const short maximum = mScale.GetMaximum();
    // The offset shifts only the numbers in the key, not the scale itself: a range of -60 to 0
    // with an offset of 20 reads "Min:**-40** Max:**20** ".
    const QString range =
        QStringLiteral("Min:**%1** Max:**%2** ").arg(minimum + mScaleOffset).arg(maximum + mScaleOffset);
    if (!stereo)
    {
        mBackgroundKey = style;
        // The mono background is requested before the range joins the key, so mono meters of the
        // same size use one background key whatever their range. The stereo background key below
        // includes channel and range.
        mBackgroundPixmap = factory->GetSharedPixmap<cProjectGraphicsFactory::MeterBorderedBackground>(size(), style);
        style += QStringLiteral(" Mono ") + range;
    }
    else
    {
        style += (mStereoChannel == LEFT ? QStringLiteral(" LEFT ") : QStringLiteral(" RIGHT ")) + range;
        mBackgroundKey = style;
        mBackgroundPixmap =
            factory->GetSharedPixmap<cProjectGraphicsFactory::StereoMeterBorderedBackground>(size(), style);
    }
    const bool horizontal = PeakFillMeterWidgetDetail::IsHorizontal(mAlignment.load());
    // Images are requested upright. A horizontal meter 125 wide and 5 high asks for 5 by 125, and
    // the flag passed to SharedPixmap below marks them as horizontal.
    const QSize imageSize = horizontal ? size().transposed() : size();
    // The suffix keeps images with numbers, with lines only and without a scale under separate
    // keys.
    const QString scale =
        !mOverlayEnabled ? QString() : (mHideScaleNumbers ? QStringLiteral("_LINE_SCALE") : QStringLiteral("_NUMERICAL_SCALE"));
    mActiveKey = style + QStringLiteral("ACTIVE") + scale;
    mInactiveKey = style + QStringLiteral("INACTIVE") + scale;
    mPeakKey = style + QStringLiteral("PEAK") + scale;
    const auto image = [&](const QString &key) {
        if (mOverlayEnabled)
            return stereo ? factory->GetImage<cProjectGraphicsFactory::ScaledStereoMeter>(imageSize, key)
                          : factory->GetImage<cProjectGraphicsFactory::ScaledMeter>(imageSize, key);
        return stereo ? factory->GetImage<cProjectGraphicsFactory::StereoMeterGradient>(imageSize, key)
                      : factory->GetImage<cProjectGraphicsFactory::MeterGradient>(imageSize, key);
    };
    mActivePixmap = factory->SharedPixmap(image(mActiveKey), horizontal);
    mInactivePixmap = factory->SharedPixmap(image(mInactiveKey), horizontal);
    mPeakPixmap = factory->SharedPixmap(image(mPeakKey), horizontal);
}

void cPeakFillMeterWidget::paintEvent(QPaintEvent *)
{
    if (!mSetUp.load())
        return;
    using PeakFillMeterWidgetDetail::DrawSlice;
    QPainter painter(this);
    if (!mBackgroundPixmap.isNull())
        painter.drawPixmap(rect(), mBackgroundPixmap);
    // A disconnected meter shows the unlit rendering over its full length, whatever values are
    // stored.
    if (mDisconnected.load())
    {
        if (!mInactivePixmap.isNull())
            painter.drawPixmap(0, 0, mInactivePixmap);
        return;
    }
    const int w = width();
    const int h = height();
    int level = 0;
    int peakPixels = 0;
    CurrentPixels(level, peakPixels);
    // A peak below the level is raised to it. The peak slice is then empty and skipped, and the
    // lit and unlit slices still meet without a gap.
    const int peak = std::max(level, peakPixels);
    if (PeakFillMeterWidgetDetail::IsHorizontal(mAlignment.load()))
    {
        DrawSlice(painter, mActivePixmap, 0, 0, level, h);
        DrawSlice(painter, mInactivePixmap, peak, 0, w - peak, h);
        DrawSlice(painter, mPeakPixmap, level, 0, peak - level, h);
        return;
    }
    // Pixels count from the bottom while y counts from the top. With height 125, level 50 and peak
    // 80, unlit covers y 0 to 45, peak colours 45 to 75 and lit 75 to 125.
    DrawSlice(painter, mInactivePixmap, 0, 0, w, h - peak);
    DrawSlice(painter, mActivePixmap, 0, h - level, w, level);
    DrawSlice(painter, mPeakPixmap, 0, h - peak, w, peak - level);
}

void cPeakFillMeterWidget::resizeEvent(QResizeEvent *event)
{
    cMeterWidgetBase::resizeEvent(event);
    // The mirrors are renewed before UpdateMeter, which builds its band from them.
    mWidth = width();
    mHeight = height();
    // Before Init there is no range to draw; Init takes the current size itself through SetScale.
    if (!mSetUp.load())
        return;
    SetScale();
    UpdateMeter();
}

void cPeakFillMeterWidget::showEvent(QShowEvent *event)
{
    cMeterWidgetBase::showEvent(event);
    // Mirrors the visibility in an atomic, because the dispatch thread reads it in UpdateMeter.
    mShown = true;
}

void cPeakFillMeterWidget::hideEvent(QHideEvent *event)
{
    cMeterWidgetBase::hideEvent(event);
    mShown = false;
}
