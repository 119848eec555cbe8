/*
 * Draws a set of dynamic EQ bands, each with a curve for its static gain, a filled curve for its
 * metered gain and a handle that is dragged sideways to change the frequency. Setters and gestures
 * only store values, raise dirty flags and ask for a repaint; paintEvent then has RecalculateBands
 * compute what is out of date before anything is drawn. A drag is also reported to the owner
 * through iDynEQFreqDriver. The meter object lives on the dispatch side and asks for repaints from
 * there. Each band guards its handle, its frequency and its static gain inputs with a lock of its
 * own.
 */
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQBand.h"
#include "QVTQtGUIComponents/FXUnits/DynEQFreqDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// UpdateSPlaneCalculation hands the band type to cDynamicsDynEQBand as a plain int, so the two
// enums have to agree.
static_assert(int(cDynEQBand::DYN_EQ_LOW_SHELF) == int(cDynamicsDynEQBand::PRAVEL_DYN_EQ_LOW_SHELF) &&
                  int(cDynEQBand::DYN_EQ_HIGH_SHELF) == int(cDynamicsDynEQBand::PRAVEL_DYN_EQ_HIGH_SHELF),
              "both graphs' band types are the same numbers");
static_assert(cDynEQBand::FLOOR_DB == cDynamicsDynEQBand::FLOOR_DB, "one level for a zero magnitude");

const QColor cDynEQWidget::BAND_0_DRAGPOINT_COLOR(255, 0, 255);
const QColor cDynEQWidget::BAND_1_DRAGPOINT_COLOR(16, 176, 177);
const QColor cDynEQWidget::BAND_2_DRAGPOINT_COLOR(0, 0, 255);
const QColor cDynEQWidget::BAND_3_DRAGPOINT_COLOR(255, 0, 0);
const QColor cDynEQWidget::BAND_0_LINE_COLOR(130, 0, 130);
const QColor cDynEQWidget::BAND_1_LINE_COLOR(13, 100, 100);
const QColor cDynEQWidget::BAND_2_LINE_COLOR(0, 0, 130);
const QColor cDynEQWidget::BAND_3_LINE_COLOR(130, 0, 0);
// The fills repeat the handle colours at alpha 150 of 255, so the grid and other bands show
// through where they overlap.
const QColor cDynEQWidget::BAND_0_ALPHA_COLOR(255, 0, 255, 150);
const QColor cDynEQWidget::BAND_1_ALPHA_COLOR(16, 176, 177, 150);
const QColor cDynEQWidget::BAND_2_ALPHA_COLOR(0, 0, 255, 150);
const QColor cDynEQWidget::BAND_3_ALPHA_COLOR(255, 0, 0, 150);
const QColor cDynEQWidget::OUT_COLOUR(80, 80, 80);
const QColor cDynEQWidget::OUT_COLOUR_ALPHA(140, 140, 140, 120);

namespace DynEQWidgetDetail
{
// Two pi: turns a frequency in Hz into radians per second, so 1000 Hz becomes about 6283.2.
constexpr double W0_PER_HZ = 6.283185308;

double Scaling() { return cScreenScaling::GetScalingFactor(); }

// Keeps every gain used for a curve or handle within the widget's limits, however large the ratio
// or the meter value.
double Limited(double dB)
{
    return std::max(cDynEQWidget::LOWER_GAIN_LIMIT, std::min(cDynEQWidget::UPPER_GAIN_LIMIT, dB));
}
} // namespace DynEQWidgetDetail

// ------------------------------------------------------------ band

cDynEQBand::cDynEQBand(cDynEQWidget *widget, int band) : mWidget(widget), mBandNumber(band) {}

cDynEQBand::~cDynEQBand() = default;

// Gains arrive in 1/256 dB and are kept in dB: 1536 becomes 6.0. The pixel limits worked out at
// the end hold only for the present size, so SetPixelWidth works them out again.
void cDynEQBand::SetRange(UWORD lowFrequency, UWORD highFrequency, SWORD lowGain, SWORD highGain)
{
    mRangeLowFrequency = lowFrequency;
    mRangeHighFrequency = highFrequency;
    mRangeLowGain = lowGain / 256.0;
    mRangeHighGain = highGain / 256.0;
    SetRangeCoords();
}

void cDynEQBand::SetRangeCoords()
{
    mRangeLeft = int(mWidget->GetGraphPosFromFreq(mRangeLowFrequency));
    mRangeRight = int(mWidget->GetGraphPosFromFreq(mRangeHighFrequency));
    // Rows count downwards, so the high gain gives the top and the low gain the bottom.
    mRangeTop = int(mWidget->GetGraphPosFromGain(mRangeHighGain));
    mRangeBottom = int(mWidget->GetGraphPosFromGain(mRangeLowGain));
}

// Takes the handle lock itself; callers have to let go of it first, which is why they close their
// locked scope before the call.
void cDynEQBand::SanitiseCoords()
{
    QMutexLocker lock(&mHandleLock);
    mHandle.setX(std::max(double(mRangeLeft), std::min(double(mRangeRight), mHandle.x())));
    mHandle.setY(std::max(double(mRangeTop), std::min(double(mRangeBottom), mHandle.y())));
}

void cDynEQBand::SetPixelWidth(int width)
{
    // A negative width counts as zero and leaves the curves empty; the painting code copes with
    // that.
    const size_t w = size_t(std::max(0, width));
    mPixelWidth = int(w);
    const double zero = std::trunc(mWidget->GetZeroRow());
    mResponse.assign(w, std::complex<double>(0.0, 0.0));
    // Both curves start flat on the 0 dB row until the first calculation replaces them.
    mDynamicCurve.assign(w, zero);
    mStaticCurve.assign(w, zero);
    // Before the handle is placed, because SanitiseCoords clamps to these limits.
    SetRangeCoords();
    {
        QMutexLocker lock(&mHandleLock);
        // The frequency and calculation locks are taken here while the handle lock is held. Code
        // that holds either of those two must therefore not take the handle lock, or two threads
        // could block each other.
        mHandle = QPointF(mWidget->GetGraphPosFromFreq(GetFreq()), mWidget->GetGraphPosFromGain(GetStaticGain()));
    }
    SanitiseCoords();
    // Until this is set, SetEQType only stores the type, since there are no columns to calculate
    // for.
    mSized = true;
    mWidget->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetEQType(eDynEQBandType type)
{
    mType = type;
    if (mSized)
        mWidget->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetColours(const QColor &handle, const QColor &line, const QColor &fill)
{
    mHandleColour = handle;
    mLineColour = line;
    mFillColour = fill;
    cDrawingUtility::Update(mWidget);
}

void cDynEQBand::SetFreq(UWORD frequency)
{
    QMutexLocker lock(&mFrequencyLock);
    // The stored frequency is held to the band's range; the widget's SetFreq places the handle
    // separately and does not clamp it.
    mFrequency = cFXProgramDefine::RangeLimitValue(frequency, mRangeLowFrequency, mRangeHighFrequency);
}

UWORD cDynEQBand::GetFreq() const
{
    QMutexLocker lock(&mFrequencyLock);
    return mFrequency;
}

void cDynEQBand::SetDragPointX(double x, bool limit)
{
    {
        QMutexLocker lock(&mHandleLock);
        mHandle.setX(x);
    }
    // Without the limit the handle may stand outside the band's range until something clamps it
    // again.
    if (limit)
        SanitiseCoords();
}

void cDynEQBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mHandleLock);
    mHandle.setY(y);
}

QPointF cDynEQBand::GetDragPoint() const
{
    QMutexLocker lock(&mHandleLock);
    return mHandle;
}

void cDynEQBand::SetStaticGainCalculationDirty()
{
    QMutexLocker lock(&mCalculationLock);
    mStaticGainDirty = true;
}

bool cDynEQBand::IsStaticGainDirty() const
{
    QMutexLocker lock(&mCalculationLock);
    return mStaticGainDirty;
}

double cDynEQBand::GetStaticGain() const
{
    QMutexLocker lock(&mCalculationLock);
    return mStaticGain;
}

QRect cDynEQBand::GetRect() const
{
    // A square around the handle, scaled with the screen and cut to whole pixels. BeginGesture
    // measures the distance of a touch from it.
    const double s = DynEQWidgetDetail::Scaling();
    const QPointF handle = GetDragPoint();
    const int side = int(2 * CONTROL_POINT_RADIUS * s);
    return QRect(int(handle.x() - CONTROL_POINT_RADIUS * s), int(handle.y() - CONTROL_POINT_RADIUS * s), side, side);
}

// ------------------------------------------------------------ graph

cDynEQWidget::cDynEQWidget(iDynEQFreqDriver *driver, const char *meterObjectName, eDynEQModes mode,
                           const sGraphStyleData *style, const sGainFreqGraphLineDataWithLegend *lines,
                           QWidget *parent)
    : cDynamicsGraphView(parent), mDriver(driver), mMode(mode),
      mStyle(style != nullptr ? *style
                              : sGraphStyleData(sFont(), 0, 0, 0, 0, QColor(0, 112, 0), QColor(0, 160, 80),
                                                QColor(0, 0, 0), QColor(230, 230, 230))),
      mLines(lines != nullptr ? *lines : sGainFreqGraphLineDataWithLegend(nullptr, nullptr, nullptr, 0, 0))
{
    setObjectName(QStringLiteral("FX DynEQ Graph"));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Tells Qt not to clear the widget before painting; paintEvent lays the scale pixmap down
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Touches drag whenever they come; the shared view asks.
    mDrawDragPoints = true;
    InitBasedOnNumberOfBands();
    // Both words are needed before SetRange below, because the frequency mapping divides by their
    // difference.
    mLowWord = FreqToUWORD(mLowFrequency);
    mHighWord = FreqToUWORD(mHighFrequency);
    const QColor handles[NUMBER_OF_BANDS] = {BAND_0_DRAGPOINT_COLOR, BAND_1_DRAGPOINT_COLOR, BAND_2_DRAGPOINT_COLOR,
                                             BAND_3_DRAGPOINT_COLOR};
    const QColor lineColours[NUMBER_OF_BANDS] = {BAND_0_LINE_COLOR, BAND_1_LINE_COLOR, BAND_2_LINE_COLOR,
                                                 BAND_3_LINE_COLOR};
    const QColor fills[NUMBER_OF_BANDS] = {BAND_0_ALPHA_COLOR, BAND_1_ALPHA_COLOR, BAND_2_ALPHA_COLOR,
                                           BAND_3_ALPHA_COLOR};
    for (int b = 0; b < mNumberOfBands; ++b)
    {
        mBands[size_t(b)]->SetRange(BAND_LOW_FREQUENCY, BAND_HIGH_FREQUENCY, BAND_LOW_GAIN, BAND_HIGH_GAIN);
        mBands[size_t(b)]->SetColours(handles[b], lineColours[b], fills[b]);
    }
    InitBasedOnSize();
    {
        // The net object is created under the dispatch lock, and the scope releases it straight
        // after.
        cSyscallPollLocker lock;
        mMeterObject = MakeNetObject<cDynEQMeterNetObject>(meterObjectName != nullptr ? meterObjectName : "",
                                                           mNumberOfBands, this);
    }
    // The request comes on the dispatch thread; Update queues it here.
    connect(mMeterObject.get(), &cDynamicsBandMeterNetObject::RepaintWanted, this,
            [this] { cDrawingUtility::Update(this); }, Qt::DirectConnection);
}

cDynEQWidget::~cDynEQWidget()
{
    // The meter object goes first (its deleter takes the dispatch lock), so
    // that no message reaches a half-gone graph.
    mMeterObject.reset();
    // Points into mBands without owning anything, so it is dropped before the bands are.
    mSelectedBand = nullptr;
    mBands.clear();
}

void cDynEQWidget::InitBasedOnNumberOfBands()
{
    mBands.clear();
    for (int b = 0; b < mNumberOfBands; ++b)
        mBands.push_back(std::make_unique<cDynEQBand>(this, b));
    // Stands in for a band that does not exist, so that GetBand can return a reference for any
    // index. It is kept out of mBands and is therefore never sized, calculated or drawn.
    mNoBand = std::make_unique<cDynEQBand>(this, mNumberOfBands);
}

void cDynEQWidget::InitBasedOnSize()
{
    mW = std::max(0, width());
    mH = std::max(0, height());
    // If the scale ran from +20 to -20 dB, a height of 240 would give 6 pixels per dB and put the
    // 0 dB row at 120. Both values have to be set before the loop, since SetPixelWidth maps gains
    // with them.
    mPixelsPerDB = mH / (mHighGain - mLowGain);
    mZeroRow = mHighGain * mPixelsPerDB;
    for (const auto &band : mBands)
        band->SetPixelWidth(mW);
}

void cDynEQWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    InitBasedOnSize();
    // The scale is only marked here. The next paint rebuilds the pixmap and the column frequencies
    // before it calculates the bands that SetPixelWidth has flagged.
    UpdateScale();
}

void cDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

const cDynEQBand &cDynEQWidget::GetBand(int band) const
{
    return band >= 0 && band < int(mBands.size()) ? *mBands[size_t(band)] : *mNoBand;
}

double cDynEQWidget::GetDynamicGain(int band) const
{
    // An unknown band, or a graph whose meter object is not there, reads as 0 dB.
    if (band < 0 || band >= mNumberOfBands || mMeterObject == nullptr)
        return 0.0;
    return DynEQWidgetDetail::Limited(mMeterObject->GetMeterValue(UBYTE(band)) / 256.0);
}

// ------------------------------------------------------------ mappings

double cDynEQWidget::GetGraphPosFromFreq(UWORD word) const
{
    // Linear in the frequency word, not in Hz. With words 100 to 300 over 400 pixels, word 150
    // lands at 50 * 400 / 200 = 100. A word below mLowWord gives a negative position.
    return double(int(word) - int(mLowWord)) * mW / double(int(mHighWord) - int(mLowWord));
}

UWORD cDynEQWidget::GetFreqFromGraphPos(double x) const
{
    if (mW <= 0)
        return mLowWord;
    // The inverse mapping, cut to a whole word: in the same example x = 100 gives 150 again. A
    // position outside the graph gives a word beyond the ends, so the result is held to what a
    // UWORD can carry.
    const double word = std::trunc(mLowWord + double(mHighWord - mLowWord) * x / mW);
    return UWORD(std::max(0.0, std::min(65535.0, word)));
}

UWORD cDynEQWidget::GetFreqFromGraphPos(const cDynEQBand *band) const
{
    const double x = band->GetDragPoint().x();
    // At the edges the exact limits are returned. The range's pixels are whole numbers, and
    // mapping them back could miss: with words 100 to 300 over 100 pixels, 151 sits at 25.5, is
    // cut to 25 and would come back as 150.
    if (x <= band->GetRangeLeft())
        return band->GetRangeLowFrequency();
    if (x >= band->GetRangeRight())
        return band->GetRangeHighFrequency();
    return GetFreqFromGraphPos(x);
}

double cDynEQWidget::GetGraphPosFromGain(double dB) const { return (mHighGain - dB) * mPixelsPerDB; }

double cDynEQWidget::GetGainFromGraphPos(double y) const
{
    // Returns 1/256 dB, whereas GetGraphPosFromGain takes dB. With the top at +20 dB and 6 pixels
    // per dB, y = 60 gives 10 dB, returned as 2560. Without a height the answer is 0.
    return mPixelsPerDB > 0.0 ? (mHighGain - y / mPixelsPerDB) * 256.0 : 0.0;
}

// ------------------------------------------------------------ setters

bool cDynEQWidget::BandValid(int band, const char *what) const
{
    if (band >= 0 && band < mNumberOfBands)
        return true;
    if (what[0] != '\0')
        ERR_TRACE("Band out of range! %s Band: %d", what, band);
    else
        ERR_TRACE("Band out of range! Band: %d", band);
    return false;
}

// Common path of the three static gain setters. The store callback runs under the band's
// calculation lock and returns false when the value is unchanged, which saves the recalculation
// and the repaint. The repaint is asked for after the lock is released.
template <typename tStore> void cDynEQWidget::SetStaticGainInput(int band, const char *what, tStore store)
{
    if (!BandValid(band, what))
        return;
    cDynEQBand &b = *mBands[size_t(band)];
    {
        QMutexLocker lock(&b.mCalculationLock);
        if (!store(b))
            return;
        b.mStaticGainDirty = true;
    }
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SetAboveBelow(int band, bool above)
{
    SetStaticGainInput(band, "AboveBelow", [above](cDynEQBand &b) {
        if (b.mAbove == above)
            return false;
        b.mAbove = above;
        return true;
    });
}

void cDynEQWidget::SetRatioG(int band, double ratio)
{
    SetStaticGainInput(band, "RatioG", [ratio](cDynEQBand &b) {
        if (b.mRatio == ratio)
            return false;
        b.mRatio = ratio;
        return true;
    });
}

void cDynEQWidget::SetThreshdBFS(int band, double threshold)
{
    SetStaticGainInput(band, "ThreshdBFS", [threshold](cDynEQBand &b) {
        if (b.mThreshold == threshold)
            return false;
        b.mThreshold = threshold;
        return true;
    });
}

void cDynEQWidget::SetEQBandIn(int band, bool in)
{
    // The owner derives the band from its own tables; check it as the
    // other setters do.
    if (!BandValid(band, "BandIn"))
        return;
    cDynEQBand &b = *mBands[size_t(band)];
    if (b.mIn == in)
        return;
    // Being in or out only decides the colours and the paint order, so no curve is flagged.
    b.mIn = in;
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SetFreq(int band, UWORD frequency)
{
    if (!BandValid(band, ""))
        return;
    cDynEQBand &b = *mBands[size_t(band)];
    b.SetFreq(frequency);
    // The handle shows the frequency as given, whatever the range kept.
    {
        QMutexLocker lock(&b.mHandleLock);
        b.mHandle.setX(GetGraphPosFromFreq(frequency));
    }
    RequestSPlaneCalculation(&b, true);
}

void cDynEQWidget::SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int width)
{
    if (!BandValid(band, ""))
        return;
    cDynEQBand &b = *mBands[size_t(band)];
    // SetEQType may flag the response before the new width is stored. Nothing is calculated until
    // the next paint, which then sees type and width together.
    b.SetEQType(type);
    b.mQ = width;
    RequestSPlaneCalculation(&b, true);
}

void cDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SelectBand(cDynEQBand *band)
{
    mSelectedBand = band;
    cDrawingUtility::Update(this);
}

void cDynEQWidget::RequestSPlaneCalculation(cDynEQBand *band, bool repaint)
{
    // A null band asks for the repaint alone. The calculation itself waits for RecalculateBands.
    if (band != nullptr)
        band->mResponseDirty = true;
    if (repaint)
        cDrawingUtility::Update(this);
}

// ------------------------------------------------------------ input

void cDynEQWidget::BeginGesture(const QPoint &point)
{
    if (!HasSize() || mBands.empty())
        return;
    // A lone band is taken wherever the touch lands, with no distance test.
    if (mBands.size() == 1)
    {
        // Keeps the distance between finger and handle, so the handle does not jump on the first
        // move: handle at 200, touch at 190, offset 10; a move to 195 puts the handle at 205.
        mDragOffset = mBands[0]->GetDragPoint() - QPointF(point);
        SelectBand(mBands[0].get());
        return;
    }
    quint32 limit = quint32(PICK_DISTANCE * DynEQWidgetDetail::Scaling());
    cDynEQBand *candidate = nullptr;
    // The limit shrinks to each closer hit, so the nearest handle wins. Counting down with a
    // strict comparison gives a tie to the higher band, whose handle is painted on top.
    for (int b = int(mBands.size()) - 1; b >= 0; --b)
    {
        const quint32 distance = cUIUtility::GetLocationDelta(point, mBands[size_t(b)]->GetRect()).mDistance;
        if (distance < limit)
        {
            candidate = mBands[size_t(b)].get();
            limit = distance;
        }
    }
    // A touch away from all handles clears the selection, and UpdateGesture then ignores the moves
    // that follow.
    if (candidate == nullptr)
    {
        if (mSelectedBand != nullptr)
            SelectBand(nullptr);
        return;
    }
    mDragOffset = candidate->GetDragPoint() - QPointF(point);
    if (candidate != mSelectedBand)
        SelectBand(candidate);
}

void cDynEQWidget::UpdateGesture(const QPoint &point)
{
    if (mSelectedBand == nullptr || !HasSize())
        return;
    cDynEQBand &band = *mSelectedBand;
    {
        // Sideways only: the height is the static gain's.
        QMutexLocker lock(&band.mHandleLock);
        const double x = point.x() + mDragOffset.x();
        // Clamped in place rather than through SanitiseCoords, which would take the lock already
        // held here.
        band.mHandle.setX(std::max(double(band.mRangeLeft), std::min(double(band.mRangeRight), x)));
        band.mHandle.setY(std::max(double(band.mRangeTop), std::min(double(band.mRangeBottom), band.mHandle.y())));
    }
    // Outside the locked scope, because GetFreqFromGraphPos reads the handle under the same lock.
    band.SetFreq(GetFreqFromGraphPos(&band));
    // The owner gets the stored frequency, already held to the band's range, not the raw position.
    if (mDriver != nullptr)
        mDriver->FrequencyDraged(band.GetBandNumber(), band.GetFreq());
    RequestSPlaneCalculation(&band, true);
}

void cDynEQWidget::EndMouseGesture() { SelectBand(nullptr); }

// ------------------------------------------------------------ computing

void cDynEQWidget::CreateScale()
{
    mScaleDirty = false;
    mLabelWidth = 0;
    // With nothing to draw on, the column tables are emptied too, so none are left over from an
    // earlier size.
    if (!StartScale(mScalePixmap, QSize(mW, mH), mStyle))
    {
        mColumnOmega.clear();
        mColumnOmegaSquared.clear();
        mFillX.clear();
        return;
    }
    const sFont &font = mStyle.mFont;
    const QFontMetrics metrics(font.mFont);
    int widest = 0;
    for (int i = 0; mLines.mGainLegends != nullptr && i < mLines.mNumGainLegends; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(mLines.mGainLegends[i].mText));
    // The room taken by the gain legends. The horizontal grid lines and paintEvent's 0 dB line
    // start to the right of it.
    mLabelWidth = mStyle.mGainLegendLeftSpace + widest + mStyle.mGainLegendRightSpace;
    {
        QPainter painter(&mScalePixmap);
        painter.setFont(font.mFont);
        // The vertical lines stop here, above the strip with the frequency legends.
        const int gridBottom = mH - (font.mHeight + mStyle.mFreqLegendTopSpace + mStyle.mFreqLegendBottomSpace);
        DrawGrid(
            painter, mLines, mStyle,
            [&](QPainter &p, unsigned short word) {
                const double x = GetGraphPosFromFreq(word);
                p.drawLine(QPointF(x, 0), QPointF(x, gridBottom));
            },
            [&](QPainter &p, int dB) {
                const double y = GetGraphPosFromGain(dB);
                p.drawLine(QPointF(mLabelWidth, y), QPointF(mW - 1, y));
            });
        painter.setPen(mStyle.mTextColour);
        for (int i = 0; mLines.mFreqLegends != nullptr && i < mLines.mNumFreqLegends; ++i)
        {
            const sGraphLegend &legend = mLines.mFreqLegends[i];
            const int x = int(GetGraphPosFromFreq(UWORD(legend.mPosition)));
            painter.drawText(x - metrics.horizontalAdvance(legend.mText) / 2,
                             mH - (font.mDescent + mStyle.mFreqLegendBottomSpace), legend.mText);
        }
        const int right = mStyle.mGainLegendLeftSpace + widest;
        for (int i = 0; mLines.mGainLegends != nullptr && i < mLines.mNumGainLegends; ++i)
        {
            const sGraphLegend &legend = mLines.mGainLegends[i];
            painter.drawText(right - metrics.horizontalAdvance(legend.mText),
                             int(GetGraphPosFromGain(legend.mPosition) + font.mAscent / 2), legend.mText);
        }
    }
    const size_t w = size_t(mW);
    // One x per column plus two corners that close the fill along the 0 dB row. For a width of 4
    // this holds 0, 1, 2, 3, 3, 0.
    mFillX.resize(w + 2);
    mColumnOmega.resize(w);
    mColumnOmegaSquared.resize(w);
    for (size_t k = 0; k < w; ++k)
    {
        mFillX[k] = int(k);
        // The same mapping as GetFreqFromGraphPos, so the curves line up with the grid and the
        // handles. The angular frequency and its square are kept per column and reused for each
        // band until the scale changes.
        const UWORD word = UWORD(std::trunc(mLowWord + double(mHighWord - mLowWord) * double(k) / mW));
        mColumnOmega[k] = 2.0 * UWORDToFreq(word) * 3.141592654;
        mColumnOmegaSquared[k] = mColumnOmega[k] * mColumnOmega[k];
    }
    mFillX[w] = mW - 1;
    mFillX[w + 1] = 0;
}

void cDynEQWidget::UpdateStaticGainCalculation(cDynEQBand &band)
{
    double gain = 0.0;
    {
        QMutexLocker lock(&band.mCalculationLock);
        if (!band.mStaticGainDirty)
            return;
        // Cleared under the lock before the inputs are read, so a setter that comes later raises
        // it again and its value is not lost.
        band.mStaticGainDirty = false;
        // Above: from 0 dBFS down to the threshold; below: from the
        // threshold down to the floor.
        const double x = band.mAbove ? band.mThreshold : cDynEQBand::FLOOR_DB - band.mThreshold;
        // With the above setting, a threshold of -20 and a ratio of 0.5, x is -20 and the gain +10
        // dB, before limiting. A negative ratio turns the boost into a cut.
        band.mStaticGain = DynEQWidgetDetail::Limited(-x * band.mRatio);
        gain = band.mStaticGain;
    }
    band.mStaticCurveDirty = true;
    // After the calculation lock is released, since this takes the handle lock. It is what moves
    // the handle vertically; dragging does not.
    band.SetDragPointY(GetGraphPosFromGain(gain));
}

void cDynEQWidget::UpdateSPlaneCalculation(cDynEQBand &band)
{
    // The response depends on type, frequency and width but not on gain, so a gain or meter change
    // reuses it and only redraws the curve from it.
    band.mResponseDirty = false;
    const double w0 = UWORDToFreq(band.GetFreq()) * DynEQWidgetDetail::W0_PER_HZ;
    cDynamicsDynEQBand::AllPassResponse(int(band.mType), w0, band.mQ, mColumnOmega, mColumnOmegaSquared,
                                        band.mResponse);
}

void cDynEQWidget::CalculateDynamics(cDynEQBand &band)
{
    // Limits the metered gain, then turns it from dB into a linear factor: 6 dB becomes about
    // 1.995, -6 dB about 0.501. RecalculateBands has to store the meter value in the band first.
    const double dB = DynEQWidgetDetail::Limited(band.mDynamicGain / 256.0);
    cDynamicsDynEQBand::ResponseCurve(band.mResponse, std::pow(10.0, dB / 20.0), mHighGain, mPixelsPerDB,
                                      band.mDynamicCurve);
}

void cDynEQWidget::CalculateBand(cDynEQBand &band)
{
    band.mStaticCurveDirty = false;
    cDynamicsDynEQBand::ResponseCurve(band.mResponse, std::pow(10.0, band.GetStaticGain() / 20.0), mHighGain,
                                      mPixelsPerDB, band.mStaticCurve);
}

void cDynEQWidget::RecalculateBands()
{
    // Comes first, because the responses are calculated from the column tables it fills.
    if (mScaleDirty)
        CreateScale();
    for (int b = 0; b < int(mBands.size()); ++b)
    {
        cDynEQBand &band = *mBands[size_t(b)];
        UpdateStaticGainCalculation(band);
        // Remembered before UpdateSPlaneCalculation clears the flag, as both curves below still
        // depend on it.
        const bool responseDirty = band.mResponseDirty;
        // Read once, so that the value compared, stored and drawn is the same even if a new one
        // arrives meanwhile.
        const SWORD meter = mMeterObject != nullptr ? mMeterObject->GetMeterValue(UBYTE(b)) : SWORD(0);
        if (responseDirty)
            UpdateSPlaneCalculation(band);
        if (responseDirty || meter != band.mDynamicGain)
        {
            band.mDynamicGain = meter;
            CalculateDynamics(band);
        }
        // The static curve follows a new response or a new static gain; meter movement alone
        // leaves it as it is.
        if (responseDirty || band.mStaticCurveDirty)
            CalculateBand(band);
    }
}

// ------------------------------------------------------------ painting

void cDynEQWidget::PaintBandCurve(const cDynEQBand &band, QPainter &painter, const QColor &colour) const
{
    const std::vector<double> &y = band.mStaticCurve;
    painter.setPen(QPen(colour, 1));
    // Written as k + 1 < size because size - 1 would wrap around for an empty curve.
    for (size_t k = 0; k + 1 < y.size(); ++k)
        painter.drawLine(QPointF(double(k), y[k]), QPointF(double(k + 1), y[k + 1]));
}

void cDynEQWidget::PaintBandDynamicCurve(const cDynEQBand &band, QPainter &painter, const QColor &colour) const
{
    const std::vector<double> &y = band.mDynamicCurve;
    // The path needs the two closing corners beyond the last column; if the tables do not match
    // the curve, nothing is filled.
    if (y.empty() || mFillX.size() < y.size() + 2)
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mFillX[0], y[0]);
    for (size_t k = 1; k < y.size(); ++k)
        path.lineTo(mFillX[k], y[k]);
    // Down to the 0 dB row at the right edge, then back along it to the left, so the area between
    // curve and row is filled.
    path.lineTo(mFillX[y.size()], mZeroRow);
    path.lineTo(mFillX[y.size() + 1], mZeroRow);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

void cDynEQWidget::paintEvent(QPaintEvent *)
{
    if (!HasSize())
        return;
    // Before any drawing, since it may rebuild the pixmap and the curves used below.
    RecalculateBands();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mScalePixmap);
    // Bypass greys out all bands, whatever their own switches say.
    const auto out = [this](const cDynEQBand &band) { return mBypass || !band.mIn; };
    // Bands that are out go first, lines then fills, so the coloured ones lie over them.
    for (const auto &band : mBands)
        if (out(*band))
            PaintBandCurve(*band, painter, OUT_COLOUR);
    for (const auto &band : mBands)
        if (out(*band))
            PaintBandDynamicCurve(*band, painter, OUT_COLOUR_ALPHA);
    for (const auto &band : mBands)
        if (!out(*band))
            PaintBandCurve(*band, painter, band->mLineColour);
    for (const auto &band : mBands)
        if (!out(*band))
            PaintBandDynamicCurve(*band, painter, band->mFillColour);
    painter.setPen(QPen(mStyle.mLightLineColour, 1));
    painter.drawLine(QPointF(mLabelWidth, mZeroRow), QPointF(mW - 1, mZeroRow));
    const double radius = HANDLE_RADIUS * DynEQWidgetDetail::Scaling();
    painter.setBrush(Qt::transparent);
    // Handles go on last, as rings without a filling, and also for bands that are out, because
    // those can still be dragged.
    for (const auto &band : mBands)
    {
        painter.setPen(QPen(band->mHandleColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(band->GetDragPoint(), radius, radius);
    }
}
