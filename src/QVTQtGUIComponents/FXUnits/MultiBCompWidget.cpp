#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsMultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace MultiBCompWidgetDetail
{
using W = cMultiBCompWidget;
// The band colours: low, low-mid, high-mid, high; the three-band graph's
// top band takes the high band's.
const QColor BAND_COLOURS[W::MAX_BANDS] = {QColor(255, 0, 255), QColor(16, 176, 177), QColor(0, 0, 255),
                                           QColor(255, 0, 0)};
constexpr int FILL_ALPHA = 120;
// How much of the height the gain view takes.
constexpr double GAIN_VIEW_SHARE = 0.75;
constexpr double LEVEL_TO_DB = 1.0 / 256.0;

double LowestHz(int crossover)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(W::FIRST_FREQ_TYPE + ULONG(crossover)).mMin);
}
double HighestHz(int crossover)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(W::FIRST_FREQ_TYPE + ULONG(crossover)).mMax);
}
// The word of a frequency the rule moved, else the word as given.
UWORD Shown(UWORD given, double before, double after) { return after != before ? FreqToUWORD(after) : given; }
} // namespace MultiBCompWidgetDetail

cMultiBCompWidget::cMultiBCompWidget(const char *name, eMBCBandNumber bands, const sGraphStyleData *style,
                                     const sGainFreqGraphLineData *lines, QWidget *parent)
    : QWidget(parent), mBandCount(bands == THREE_BANDS ? 3 : 4),
      mStyle(style != nullptr ? *style
                              : sGraphStyleData(sFont(), 0, 0, 0, 0, Qt::darkGray, Qt::gray, Qt::black, Qt::lightGray)),
      mLines(lines != nullptr ? *lines : sGainFreqGraphLineData(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0))
{
    setObjectName(QStringLiteral("MBC Graph"));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    {
        cSyscallPollLocker lock;
        mMeterObject = MakeNetObject<cDynamicsMultiBCompMeterNetObject>(name != nullptr ? name : "");
    }
    // Meter messages arrive on the dispatch thread.
    connect(mMeterObject.get(), &cDynamicsBandMeterNetObject::RepaintWanted, this, [this] { update(); },
            Qt::QueuedConnection);
}

cMultiBCompWidget::~cMultiBCompWidget()
{
    cSyscallPollLocker lock;
    mMeterObject.reset();
}

bool cMultiBCompWidget::BandValid(UBYTE band) const
{
    if (int(band) < mBandCount)
        return true;
    ERR_TRACE("Band out of range! MBCBand: %d", int(band));
    return false;
}

void cMultiBCompWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    update();
}

void cMultiBCompWidget::SetMBCBandIn(UBYTE band, bool in)
{
    if (!BandValid(band))
        return;
    {
        QMutexLocker lock(&mBands[band].mLock);
        if (mBands[band].mIn == in)
            return;
        mBands[band].mIn = in;
    }
    update();
}

void cMultiBCompWidget::SetMBCSlopeMode(eMBCompSlopeMode mode)
{
    if (mode < MBC_SLOPE_SIX || mode > MBC_SLOPE_TWENTY_FOUR)
    {
        ERR_TRACE("Unhandled eMBCompSlopeMode: %d", int(mode));
        mode = MBC_SLOPE_SIX;
    }
    {
        QMutexLocker lock(&mCrossoverLock);
        mSlopeMode = mode;
    }
    update();
}

void cMultiBCompWidget::SetThreshold(UBYTE band, double level)
{
    if (!BandValid(band))
        return;
    {
        QMutexLocker lock(&mBands[band].mLock);
        mBands[band].mThresholdDB = (level - LEVEL_OFFSET) * MultiBCompWidgetDetail::LEVEL_TO_DB;
    }
    update();
}

void cMultiBCompWidget::SetGain(UBYTE band, double dB)
{
    if (!BandValid(band))
        return;
    {
        QMutexLocker lock(&mBands[band].mLock);
        mBands[band].mGain = std::pow(10.0, dB / 20.0);
    }
    update();
}

void cMultiBCompWidget::SetRatio(UBYTE band, UWORD index)
{
    if (!BandValid(band))
        return;
    if (index >= RATIO_ENTRIES)
    {
        ERR_TRACE("Ratio index out of range! MBCBand: %d Index: %d", int(band), int(index));
        index = RATIO_ENTRIES - 1;
    }
    {
        QMutexLocker lock(&mBands[band].mLock);
        mBands[band].mRatioMultiplier = MULTI_B_COMP_RATIO_LOOKUP[index];
    }
    update();
}

void cMultiBCompWidget::Show(int crossover, UWORD word)
{
    {
        QMutexLocker lock(&mCrossoverLock);
        mShown[size_t(crossover)] = word;
    }
    update();
}

void cMultiBCompWidget::SetFourBandFreqs(eMBCFreqParam changed, UWORD f0, UWORD f1, UWORD f2)
{
    using namespace MultiBCompWidgetDetail;
    if (mBandCount != 4 || changed < FREQ_0 || changed > FREQ_2)
    {
        ERR_TRACE("Unhandled crossover %d of %d bands", int(changed), mBandCount);
        return;
    }
    const UWORD given[MAX_CROSSOVERS] = {f0, f1, f2};
    std::array<double, MAX_CROSSOVERS> hz{UWORDToFreq(f0), UWORDToFreq(f1), UWORDToFreq(f2)};
    const double before = hz[size_t(changed)];
    cDynamicsMultiBCompWidget::SpaceFourBandFreqs(eDynMBCFreqParam(changed), hz,
                                                  {LowestHz(0), LowestHz(1), LowestHz(2)},
                                                  {HighestHz(0), HighestHz(1), HighestHz(2)});
    Show(changed, Shown(given[changed], before, hz[size_t(changed)]));
}

void cMultiBCompWidget::SetThreeBandFreqs(eMBCFreqParam changed, UWORD low, UWORD high)
{
    using namespace MultiBCompWidgetDetail;
    if (mBandCount != 3 || (changed != FREQ_0 && changed != FREQ_1))
    {
        ERR_TRACE("Unhandled crossover %d of %d bands", int(changed), mBandCount);
        return;
    }
    const double lowHz = UWORDToFreq(low);
    const double highHz = UWORDToFreq(high);
    double newLow = lowHz;
    double newHigh = highHz;
    // The dynamics graph names the top crossover of three bands its third.
    cDynamicsMultiBCompWidget::SpaceThreeBandFreqs(changed == FREQ_0 ? MBC_FREQ_PARAM_1 : MBC_FREQ_PARAM_3, newLow,
                                                   newHigh, LowestHz(0), HighestHz(1));
    if (changed == FREQ_0)
        Show(0, Shown(low, lowHz, newLow));
    else
        Show(1, Shown(high, highHz, newHigh));
}

bool cMultiBCompWidget::IsBandIn(int band) const
{
    if (band < 0 || band >= mBandCount)
        return false;
    QMutexLocker lock(&mBands[size_t(band)].mLock);
    return mBands[size_t(band)].mIn;
}

double cMultiBCompWidget::GetThresholdDB(int band) const
{
    if (band < 0 || band >= mBandCount)
        return 0.0;
    QMutexLocker lock(&mBands[size_t(band)].mLock);
    return mBands[size_t(band)].mThresholdDB;
}

double cMultiBCompWidget::GetGain(int band) const
{
    if (band < 0 || band >= mBandCount)
        return 1.0;
    QMutexLocker lock(&mBands[size_t(band)].mLock);
    return mBands[size_t(band)].mGain;
}

double cMultiBCompWidget::GetRatioMultiplier(int band) const
{
    if (band < 0 || band >= mBandCount)
        return 0.0;
    QMutexLocker lock(&mBands[size_t(band)].mLock);
    return mBands[size_t(band)].mRatioMultiplier;
}

UWORD cMultiBCompWidget::GetShownFrequency(int crossover) const
{
    if (crossover < 0 || crossover >= mBandCount - 1)
        return 0;
    QMutexLocker lock(&mCrossoverLock);
    return mShown[size_t(crossover)];
}

SWORD cMultiBCompWidget::GetGainReduction(int band) const
{
    if (band < 0 || band >= mBandCount || mMeterObject == nullptr)
        return 0;
    const SWORD level = mMeterObject->GetLevel(band);
    return level == cDynamicsBandMeterNetObject::NO_SIGNAL ? SWORD(0) : level;
}

int cMultiBCompWidget::XOfWord(UWORD word) const
{
    const int span = int(MBC_AES_FREQ_MAX) - int(MBC_AES_FREQ_MIN);
    const int clamped = std::max(int(MBC_AES_FREQ_MIN), std::min(int(MBC_AES_FREQ_MAX), int(word)));
    return span > 0 ? int(double(clamped - int(MBC_AES_FREQ_MIN)) * width() / span) : 0;
}

void cMultiBCompWidget::PaintGrid(QPainter &painter, const QRect &view, double dbMin, double dbMax) const
{
    const auto yOf = [&](double dB) { return view.top() + int((dbMax - dB) * view.height() / (dbMax - dbMin)); };
    const auto lines = [&](const QColor &colour, const unsigned short *freqs, int freqCount, const int *gains,
                           int gainCount) {
        painter.setPen(colour);
        for (int i = 0; freqs != nullptr && i < freqCount; ++i)
            painter.drawLine(XOfWord(freqs[i]), view.top(), XOfWord(freqs[i]), view.bottom());
        for (int i = 0; gains != nullptr && i < gainCount; ++i)
            if (gains[i] >= dbMin && gains[i] <= dbMax)
                painter.drawLine(view.left(), yOf(gains[i]), view.right(), yOf(gains[i]));
    };
    lines(mStyle.mDarkLineColour, mLines.mFreqLinesDark, mLines.mNumFreqLinesDark, mLines.mGainLinesDark,
          mLines.mNumGainLinesDark);
    lines(mStyle.mLightLineColour, mLines.mFreqLinesLight, mLines.mNumFreqLinesLight, mLines.mGainLinesLight,
          mLines.mNumGainLinesLight);
}

// Each band spans from the crossover below it to the one above; the gain
// view draws its make-up gain as a line and fills down to it less the
// measured reduction, the crossover view marks the band's span.
void cMultiBCompWidget::paintEvent(QPaintEvent *)
{
    using namespace MultiBCompWidgetDetail;
    QPainter painter(this);
    painter.fillRect(rect(), mStyle.mBackgroundColour);
    const int gainHeight = int(GAIN_VIEW_SHARE * height());
    const QRect gainView(0, 0, width(), gainHeight);
    const QRect crossoverView(0, gainHeight, width(), height() - gainHeight);
    PaintGrid(painter, gainView, GAIN_VIEW_DB_MIN, GAIN_VIEW_DB_MAX);
    PaintGrid(painter, crossoverView, CROSSOVER_VIEW_DB_MIN, 0.0);

    std::array<UWORD, MAX_CROSSOVERS> shown{};
    {
        QMutexLocker lock(&mCrossoverLock);
        shown = mShown;
    }
    const auto yOfGain = [&](double dB) {
        const double limited = std::max(GAIN_VIEW_DB_MIN, std::min(GAIN_VIEW_DB_MAX, dB));
        return int((GAIN_VIEW_DB_MAX - limited) * gainHeight / (GAIN_VIEW_DB_MAX - GAIN_VIEW_DB_MIN));
    };
    for (int b = 0; b < mBandCount; ++b)
    {
        const int left = b == 0 ? 0 : XOfWord(shown[size_t(b - 1)]);
        const int right = b == mBandCount - 1 ? width() : XOfWord(shown[size_t(b)]);
        bool in = true;
        double gain = 1.0;
        {
            QMutexLocker lock(&mBands[size_t(b)].mLock);
            in = mBands[size_t(b)].mIn;
            gain = mBands[size_t(b)].mGain;
        }
        const bool active = in && !mBypass;
        const double gainDB = active && gain > 0.0 ? 20.0 * std::log10(gain) : 0.0;
        const double reducedDB = active ? gainDB + double(GetGainReduction(b)) * LEVEL_TO_DB : gainDB;
        QColor colour = BAND_COLOURS[mBandCount == 3 && b == 2 ? 3 : b];
        if (!active)
            colour = mStyle.mLightLineColour;
        QColor fill = colour;
        fill.setAlpha(FILL_ALPHA);
        const int top = std::min(yOfGain(gainDB), yOfGain(reducedDB));
        const int bottom = std::max(yOfGain(gainDB), yOfGain(reducedDB));
        painter.fillRect(QRect(left, top, std::max(right - left, 1), std::max(bottom - top, 1)), fill);
        painter.setPen(colour);
        painter.drawLine(left, yOfGain(gainDB), right, yOfGain(gainDB));
        painter.fillRect(QRect(left, crossoverView.top() + 1, std::max(right - left, 1), crossoverView.height() - 1),
                         fill);
        if (b > 0)
            painter.drawLine(left, crossoverView.top(), left, crossoverView.bottom());
    }
}
