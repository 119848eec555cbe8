/*
 * Models the multiband compressor's curves for two child views. Setters store a value, raise a
 * flag and ask for repaints; the computing happens when a view paints. Changes then run in one
 * direction: section coefficients, section responses, each band's combined response, and from
 * there either the crossover rows or the static and potential functions. Each step clears its own
 * flag and raises the next. The crossover view's paint is the one that refreshes the sections, and
 * each view's update asks the other to repaint when it leaves work for it.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompCrossOverWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

const QColor cMultiBCompWidget::MBC_BAND_0_COLOR(255, 0, 255);
const QColor cMultiBCompWidget::MBC_BAND_1_COLOR(16, 176, 177);
const QColor cMultiBCompWidget::MBC_BAND_2_COLOR(0, 0, 255);
const QColor cMultiBCompWidget::MBC_BAND_3_COLOR(255, 0, 0);
// Sections come in pairs, one pair per band edge. The middle band has four: 2 and 3 for its lower
// edge, 4 and 5 for its upper. The bands keep pointers to these tables.
const UBYTE cMultiBCompWidget::MBC3_BAND_0_SUB_BANDS[2] = {0, 1};
const UBYTE cMultiBCompWidget::MBC3_BAND_1_SUB_BANDS[4] = {2, 3, 4, 5};
const UBYTE cMultiBCompWidget::MBC3_BAND_2_SUB_BANDS[2] = {6, 7};
const UWORD &cMultiBCompWidget::AES_FREQ_MIN = MBC_AES_FREQ_MIN;
const UWORD &cMultiBCompWidget::AES_FREQ_MAX = MBC_AES_FREQ_MAX;
const UBYTE cMultiBCompWidget::MBC4_BAND_0_SUB_BANDS[2] = {0, 1};
const UBYTE cMultiBCompWidget::MBC4_BAND_1_SUB_BANDS[4] = {2, 3, 4, 5};
const UBYTE cMultiBCompWidget::MBC4_BAND_2_SUB_BANDS[4] = {6, 7, 8, 9};
const UBYTE cMultiBCompWidget::MBC4_BAND_3_SUB_BANDS[2] = {10, 11};

namespace MultiBCompWidgetDetail
{
using W = cMultiBCompWidget;
// Both mappings between word and pixel and the column frequencies use this span, so they agree
// with each other.
int FrequencySpan()
{
    return int(W::AES_FREQ_MAX) - int(W::AES_FREQ_MIN);
}
// How much of the height the gain view takes.
constexpr double GAIN_VIEW_SHARE = 0.75;
// One 256th: 256 level steps make one dB.
constexpr double LEVEL_TO_DB = 0.00390625;
constexpr double PI = 3.141592654;

struct sBandLayout
{
    const UBYTE *mSections;
    UBYTE mLength;
    const QColor *mColour;
};
// The section owners in index order (two sections per band edge).
const UBYTE THREE_OWNERS[W::MBC3_SECTIONS] = {0, 0, 1, 1, 1, 1, 2, 2};
// Must agree with the section tables above. A changed section marks its band through this owner,
// while the band finds its sections through the table; if they differed, a band would keep an old
// curve.
const UBYTE FOUR_OWNERS[W::MBC4_SECTIONS] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};

double LowestHz(int crossover)
{
    // The limits come from the parameter definitions, whose types for the crossovers follow each
    // other from FIRST_FREQ_TYPE.
    return UWORDToFreq(cFXProgramDefine::GetParameterType(W::FIRST_FREQ_TYPE + ULONG(crossover)).mMin);
}
double HighestHz(int crossover)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(W::FIRST_FREQ_TYPE + ULONG(crossover)).mMax);
}
// The word of a frequency the rule moved, else the word as given.
UWORD Shown(UWORD given, double before, double after) { return after != before ? FreqToUWORD(after) : given; }

sGraphStyleData StyleOrPlain(const sGraphStyleData *style)
{
    // Gives the child views something to copy when the caller passes null, since they dereference
    // their pointers unchecked.
    return style != nullptr ? *style
                            : sGraphStyleData(sFont(), 0, 0, 0, 0, Qt::darkGray, Qt::gray, Qt::black, Qt::lightGray);
}
sGainFreqGraphLineData LinesOrNone(const sGainFreqGraphLineData *lines)
{
    return lines != nullptr ? *lines : sGainFreqGraphLineData(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
}
} // namespace MultiBCompWidgetDetail

cMultiBCompWidget::cMultiBCompWidget(const char *name, eMBCBandNumber bands, const sGraphStyleData *style,
                                     const sGainFreqGraphLineData *lines, QWidget *parent)
    : QWidget(parent), mSectionCount(bands == THREE_BANDS ? MBC3_SECTIONS : MBC4_SECTIONS),
      mBandCount(bands == THREE_BANDS ? 3 : 4), mStyle(MultiBCompWidgetDetail::StyleOrPlain(style)),
      mLines(MultiBCompWidgetDetail::LinesOrNone(lines))
{
    using namespace MultiBCompWidgetDetail;
    setObjectName(QStringLiteral("MBC Graph"));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const bool three = mBandCount == 3;
    // The index is the section's place in the slope mode's table, so the sections must be created
    // in this order.
    for (int i = 0; i < mSectionCount; ++i)
        mSections.push_back(
            std::make_unique<cMultiBCompSPlanePEQBand>(UBYTE(i), three ? THREE_OWNERS[i] : FOUR_OWNERS[i]));
    const sBandLayout threeBands[3] = {{MBC3_BAND_0_SUB_BANDS, MBC3_BAND_0_SUB_BANDS_LENGTH, &MBC_BAND_0_COLOR},
                                       {MBC3_BAND_1_SUB_BANDS, MBC3_BAND_1_SUB_BANDS_LENGTH, &MBC_BAND_1_COLOR},
                                       // The top band of three is red, as the top of four.
                                       {MBC3_BAND_2_SUB_BANDS, MBC3_BAND_2_SUB_BANDS_LENGTH, &MBC_BAND_3_COLOR}};
    const sBandLayout fourBands[4] = {{MBC4_BAND_0_SUB_BANDS, MBC4_BAND_0_SUB_BANDS_LENGTH, &MBC_BAND_0_COLOR},
                                      {MBC4_BAND_1_SUB_BANDS, MBC4_BAND_1_SUB_BANDS_LENGTH, &MBC_BAND_1_COLOR},
                                      {MBC4_BAND_2_SUB_BANDS, MBC4_BAND_2_SUB_BANDS_LENGTH, &MBC_BAND_2_COLOR},
                                      {MBC4_BAND_3_SUB_BANDS, MBC4_BAND_3_SUB_BANDS_LENGTH, &MBC_BAND_3_COLOR}};
    for (int b = 0; b < mBandCount; ++b)
    {
        // The layout itself is a local, but the section table it points to is static, so the band
        // may keep that pointer.
        const sBandLayout &layout = three ? threeBands[b] : fourBands[b];
        mBands.push_back(std::make_unique<cMultiBCompBand>(layout.mSections, layout.mLength, UBYTE(b)));
        mBands.back()->SetLineColour(*layout.mColour);
    }
    // The views come after the sections and bands, because InitBasedOnSize below sizes all of them
    // together.
    mCrossOverView = new cMultiBCompCrossOverWidget(this, &mStyle, &mLines);
    mGainCurveView =
        new cMultiBCompOverallGainCurveWidget(this, &mStyle, &mLines, name != nullptr ? name : "", mBandCount);
    // Nothing has to be marked dirty here, as new sections and bands start with their flags set.
    InitBasedOnSize();
}

// The views (the gain view with the meter object) go as Qt children, before
// the sections and bands they draw from.
cMultiBCompWidget::~cMultiBCompWidget()
{
    // Left to QWidget's destructor, the views would outlive this class's members. The pointers are
    // cleared so that GetMeterObject gives null from here on.
    delete mGainCurveView;
    mGainCurveView = nullptr;
    delete mCrossOverView;
    mCrossOverView = nullptr;
}

// ------------------------------------------------------------ setters

bool cMultiBCompWidget::BandValid(UBYTE band) const
{
    if (int(band) < mBandCount)
        return true;
    ERR_TRACE("Band out of range! MBCBand: %d", int(band));
    return false;
}

void cMultiBCompWidget::RepaintViews()
{
    // Both views are asked, since the change shows in the filter curves as well as in the summed
    // gain.
    cDrawingUtility::Update(mGainCurveView);
    cDrawingUtility::Update(mCrossOverView);
}

void cMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOverView->SetBypass(bypass);
    mGainCurveView->SetBypass(bypass);
}

void cMultiBCompWidget::SetMBCBandIn(UBYTE band, bool in)
{
    if (!BandValid(band))
        return;
    cMultiBCompBand &b = *mBands[band];
    if (b.mBandIn == in)
        return;
    b.mBandIn = in;
    {
        // The static function includes the make-up gain only while the band is in, so switching it
        // changes that function even with the same gain. The crossover view just changes colour.
        QMutexLocker lock(&b.mGainLock);
        b.mStaticDirty = true;
    }
    RepaintViews();
}

void cMultiBCompWidget::SetMBCSlopeMode(eMBCompSlopeMode mode)
{
    // The unsigned comparison also catches negative values in a single test.
    if (unsigned(mode) > unsigned(MBC_SLOPE_TWENTY_FOUR))
    {
        ERR_TRACE("Unhandled eMBCompSlopeMode: %d", int(mode));
        mode = MBC_SLOPE_SIX;
    }
    {
        // The mode picks both the kind and the damping of a section, so all of them are rebuilt
        // and not just those of one crossover.
        QMutexLocker lock(&mSectionLock);
        mSlopeMode = mode;
        for (auto &section : mSections)
            section->SetSPlaneStructDirty();
    }
    RepaintViews();
}

void cMultiBCompWidget::SetThreshold(UBYTE band, double level)
{
    if (!BandValid(band))
        return;
    // Levels are offset steps: 2560 steps below LEVEL_OFFSET give -2560 / 256 = -10 dB. The filter
    // curves do not depend on the threshold, so the crossover view is left alone.
    if (mBands[band]->SetThreshold((level - LEVEL_OFFSET) * MultiBCompWidgetDetail::LEVEL_TO_DB))
        cDrawingUtility::Update(mGainCurveView);
}

void cMultiBCompWidget::SetGain(UBYTE band, double dB)
{
    if (!BandValid(band))
        return;
    // Amplitude, hence the divisor 20: 0 dB gives 1.0 and +6 dB about 1.995.
    if (mBands[band]->SetGain(std::pow(10.0, dB / 20.0)))
        cDrawingUtility::Update(mGainCurveView);
}

void cMultiBCompWidget::SetRatio(UBYTE band, UWORD index)
{
    if (!BandValid(band))
        return;
    // The index comes from a parameter word; the table has 53 entries.
    if (index >= RATIO_ENTRIES)
    {
        ERR_TRACE("Ratio out of range! MBCRatio: %d", int(index));
        return;
    }
    // The table holds 1 - 1/R, so a ratio of 4 would be stored as 0.75.
    if (mBands[band]->SetRatioMultiplier(MULTI_B_COMP_RATIO_LOOKUP[index]))
        cDrawingUtility::Update(mGainCurveView);
}

void cMultiBCompWidget::SetCrossoverSections(int crossover, UWORD word)
{
    {
        QMutexLocker lock(&mSectionLock);
        // Crossover 1 owns sections 4 to 7, the upper edge of band 1 and the lower edge of band 2.
        // All four take the same word, so the neighbouring bands keep meeting at one frequency.
        for (int i = 4 * crossover; i < 4 * crossover + 4 && i < mSectionCount; ++i)
            mSections[size_t(i)]->SetFreq(word);
    }
    RepaintViews();
}

void cMultiBCompWidget::SetFourBandFreqs(eMBCFreqParam changed, UWORD f0, UWORD f1, UWORD f2)
{
    using namespace MultiBCompWidgetDetail;
    if (mBandCount != 4 || changed < FREQ_0 || changed > FREQ_2)
    {
        ERR_TRACE("Unhandled crossover %d of %d bands", int(changed), int(mBandCount));
        return;
    }
    // The given words are kept beside the Hz values, so that an unmoved crossover is stored as it
    // came and not after a trip through Hz and back.
    const UWORD given[MAX_CROSSOVERS] = {f0, f1, f2};
    std::array<double, MAX_CROSSOVERS> hz{UWORDToFreq(f0), UWORDToFreq(f1), UWORDToFreq(f2)};
    const double before = hz[size_t(changed)];
    // Works on all three frequencies, but only the changed one is stored below. The cast relies on
    // both enums numbering the crossovers alike.
    cDynamicsMultiBCompWidget::SpaceFourBandFreqs(eDynMBCFreqParam(changed), hz,
                                                  {LowestHz(0), LowestHz(1), LowestHz(2)},
                                                  {HighestHz(0), HighestHz(1), HighestHz(2)});
    SetCrossoverSections(changed, Shown(given[changed], before, hz[size_t(changed)]));
}

void cMultiBCompWidget::SetThreeBandFreqs(eMBCFreqParam changed, UWORD low, UWORD high)
{
    using namespace MultiBCompWidgetDetail;
    if (mBandCount != 3 || (changed != FREQ_0 && changed != FREQ_1))
    {
        ERR_TRACE("Unhandled crossover %d of %d bands", int(changed), int(mBandCount));
        return;
    }
    const double lowHz = UWORDToFreq(low);
    const double highHz = UWORDToFreq(high);
    // Copies for the spacing rule to move, while the originals stay for the comparison in Shown.
    double newLow = lowHz;
    double newHigh = highHz;
    // The dynamics graph names the top crossover of three bands its third.
    cDynamicsMultiBCompWidget::SpaceThreeBandFreqs(changed == FREQ_0 ? MBC_FREQ_PARAM_1 : MBC_FREQ_PARAM_3, newLow,
                                                   newHigh, LowestHz(0), HighestHz(1));
    // Only the crossover the caller changed is written; the other one just serves as its neighbour
    // in the rule.
    if (changed == FREQ_0)
        SetCrossoverSections(0, Shown(low, lowHz, newLow));
    else
        SetCrossoverSections(1, Shown(high, highHz, newHigh));
}

// ------------------------------------------------------------ getters

bool cMultiBCompWidget::IsBypassed() const { return mCrossOverView->GetBypass(); }

eMBCompSlopeMode cMultiBCompWidget::GetSlopeMode() const
{
    QMutexLocker lock(&mSectionLock);
    return mSlopeMode;
}

cMultiBCompBand *cMultiBCompWidget::GetBand(int band) const
{
    // Null for an index out of range; the getters below turn that into a default, so they accept
    // any band number.
    return band >= 0 && band < mBandCount ? mBands[size_t(band)].get() : nullptr;
}

cMultiBCompSPlanePEQBand *cMultiBCompWidget::GetSection(int index) const
{
    return index >= 0 && index < mSectionCount ? mSections[size_t(index)].get() : nullptr;
}

bool cMultiBCompWidget::IsBandIn(int band) const
{
    const cMultiBCompBand *b = GetBand(band);
    return b != nullptr && b->mBandIn;
}

double cMultiBCompWidget::GetThresholdDB(int band) const
{
    const cMultiBCompBand *b = GetBand(band);
    return b != nullptr ? b->mThreshold : 0.0;
}

double cMultiBCompWidget::GetGain(int band) const
{
    const cMultiBCompBand *b = GetBand(band);
    // The fallback is the value a new band starts with.
    return b != nullptr ? b->mGain : cMultiBCompBand::ZERO_GAIN_ABS;
}

double cMultiBCompWidget::GetRatioMultiplier(int band) const
{
    const cMultiBCompBand *b = GetBand(band);
    return b != nullptr ? b->mRatioMultiplier : 0.0;
}

UWORD cMultiBCompWidget::GetShownFrequency(int crossover) const
{
    // There is one crossover fewer than there are bands.
    if (crossover < 0 || crossover >= mBandCount - 1)
        return 0;
    QMutexLocker lock(&mSectionLock);
    // The first of the crossover's four sections speaks for all, as SetCrossoverSections gives
    // them one word.
    return mSections[size_t(4 * crossover)]->mFrequency;
}

cMultiBCompMeterNetObject *cMultiBCompWidget::GetMeterObject() const
{
    return mGainCurveView != nullptr ? mGainCurveView->GetMeterObject() : nullptr;
}

SWORD cMultiBCompWidget::GetGainReduction(int band) const
{
    const cMultiBCompMeterNetObject *meter = GetMeterObject();
    // The meter is null once the gain view has been deleted.
    if (band < 0 || band >= mBandCount || meter == nullptr)
        return 0;
    return meter->GetGainReduction(UBYTE(band));
}

// ------------------------------------------------------------ geometry

double cMultiBCompWidget::GetGraphPosFromFreq(int word, int width)
{
    // Linear in the word and not clamped: the middle of the range lands at half the width, and a
    // word below AES_FREQ_MIN gives a negative position.
    return double((word - int(AES_FREQ_MIN)) * width) / double(MultiBCompWidgetDetail::FrequencySpan());
}

UWORD cMultiBCompWidget::GetFreqFromGraphPos(int x, int width)
{
    if (width <= 0)
        return AES_FREQ_MIN;
    // Multiplies before dividing, so that the integer division loses less than one word. With a
    // span of 1000 and a width of 200, x = 50 lies 250 words above the minimum.
    return UWORD(int(AES_FREQ_MIN) + MultiBCompWidgetDetail::FrequencySpan() * x / width);
}

double cMultiBCompWidget::GetCrossOverGraphPosFromGain(double dB) const
{
    // The y axis grows downwards, hence maximum minus dB. In a view 120 pixels high the 6 dB range
    // gives 20 pixels per dB, and -3 dB lies at y = 60.
    return (CROSSOVER_DB_RANGE_MAX - dB) * mCrossOverScale;
}

double cMultiBCompWidget::GetGainFromCrossOverGraphPos(double y) const
{
    return CROSSOVER_DB_RANGE_MAX - y / mCrossOverScale;
}

double cMultiBCompWidget::GetOverallGainCurveGraphPosFromGain(double dB) const
{
    // At a height of 440 the 44 dB range gives 10 pixels per dB, so 0 dB lies 180 pixels below the
    // +18 dB top.
    return (OVERALL_GAIN_CURVE_DB_RANGE_MAX - dB) * mGainCurveScale;
}

double cMultiBCompWidget::GetGainFromOverallGainCurveGraphPos(double y) const
{
    return OVERALL_GAIN_CURVE_DB_RANGE_MAX - y / mGainCurveScale;
}

double cMultiBCompWidget::ComplexAbs(double re, double im) { return DynamicsMBCompComplex::ComplexAbs(re, im); }

void cMultiBCompWidget::InitBasedOnSize()
{
    using namespace MultiBCompWidgetDetail;
    // One column more than the width, limited to what a UWORD holds. A width of 0 gives one
    // column, too few for the views to paint.
    const int n = std::max(0, std::min(int(width()) + 1, 0xFFFF));
    mPixelCount = UWORD(n);
    // Unsized views keep the last scale (1.0 at first): no division by 0.
    if (mCrossOverView->height() > 0)
        mCrossOverScale = mCrossOverView->height() / (CROSSOVER_DB_RANGE_MAX - CROSSOVER_DB_RANGE_MIN);
    if (mGainCurveView->height() > 0)
        mGainCurveScale =
            mGainCurveView->height() / (OVERALL_GAIN_CURVE_DB_RANGE_MAX - OVERALL_GAIN_CURVE_DB_RANGE_MIN);
    mOmega.assign(size_t(n), 0.0);
    mOmegaSquared.assign(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
    {
        // Column i stands for the word i / n of the way along the span, the inverse of
        // GetGraphPosFromFreq with width n.
        const double f = UWORDToFreq(UWORD(int(AES_FREQ_MIN) + i * FrequencySpan() / n));
        // Angular frequency, two pi f. It and its square are kept because each section evaluation
        // needs both at every column.
        mOmega[size_t(i)] = (f + f) * PI;
        mOmegaSquared[size_t(i)] = mOmega[size_t(i)] * mOmega[size_t(i)];
    }
    // Sections, bands and the gain view all get the same count, as one column index is used across
    // their arrays.
    for (auto &section : mSections)
        section->SetPixelWidth(UWORD(n));
    for (auto &band : mBands)
        band->SetPixelWidth(UWORD(n));
    mGainCurveView->SetPixelWidth(UWORD(n));
}

void cMultiBCompWidget::Resizeing()
{
    const int w = width();
    const int h = height();
    // The crossover view takes the remainder, so no pixel row is lost to rounding: 401 splits into
    // 300 and 101.
    const int h75 = int(MultiBCompWidgetDetail::GAIN_VIEW_SHARE * h);
    mGainCurveView->setGeometry(0, 0, w, h75);
    mCrossOverView->setGeometry(0, h75, w, h - h75);
    // Has to follow setGeometry, because the dB scales are derived from the views' new heights.
    InitBasedOnSize();
    {
        // The coefficients themselves do not depend on the size. Marking them starts the whole
        // chain again, which refills the arrays that were just zeroed.
        QMutexLocker lock(&mSectionLock);
        for (auto &section : mSections)
            section->SetSPlaneStructDirty();
    }
    mGainCurveView->SetScaleDirty();
    mCrossOverView->SetScaleDirty();
}

void cMultiBCompWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Resizeing();
}

// ------------------------------------------------------------ computation

void cMultiBCompWidget::UpdatePEQBBands()
{
    {
        // Covers the mode, the frequencies and the coefficient flags; the evaluation over the
        // columns runs after it is released.
        QMutexLocker lock(&mSectionLock);
        for (auto &section : mSections)
            section->UpdateSPlaneStruct(mSlopeMode);
    }
    for (auto &section : mSections)
        UpdateSplaneFunction(section.get());
}

void cMultiBCompWidget::UpdateSplaneFunction(cMultiBCompSPlanePEQBand *section)
{
    if (section == nullptr || !section->mResponseDirty)
        return;
    // Until a rebuild of the coefficients raises this again, later paints reuse the stored
    // response.
    section->mResponseDirty = false;
    ++section->mResponseRuns;
    const size_t n = std::min(section->mResponse.size(), mOmega.size());
    for (size_t i = 0; i < n; ++i)
        section->mResponse[i] = section->mCoefficients.SPlaneFunction(mOmega[i], mOmegaSquared[i]);
    // Hands the change to the one band that uses this section; the other bands keep their combined
    // response.
    if (section->mBand < mBandCount)
        mBands[section->mBand]->mFunctionDirty = true;
}

void cMultiBCompWidget::UpdateMBCFunctionStash(cMultiBCompBand *band)
{
    if (band == nullptr || !band->mFunctionDirty)
        return;
    band->mFunctionDirty = false;
    ++band->mFunctionRuns;
    for (size_t i = 0; i < band->mCombined.size(); ++i)
    {
        // The neutral gain is what a band without usable sections ends up with.
        std::complex<double> product = MultiBandCompConstants::ZERO_GAIN_ABS_COMPLEX;
        for (UBYTE s = 0; s < band->mSectionCount; ++s)
        {
            const cMultiBCompSPlanePEQBand *section = GetSection(band->mSections[s]);
            if (section == nullptr || i >= section->mResponse.size())
                continue;
            // The first section replaces the neutral start and the rest multiply in. Two sections
            // at 0.5 give 0.25, about -12 dB.
            product = s == 0 ? section->mResponse[i] : DynamicsMBCompComplex::Multiply(product, section->mResponse[i]);
        }
        band->mCombined[i] = product;
    }
    // The combined response feeds both the crossover rows and the static function, so both become
    // out of date. The static flag is raised under the gain lock that guards it.
    band->mCrossOverRowsDirty = true;
    QMutexLocker lock(&band->mGainLock);
    band->mStaticDirty = true;
}

void cMultiBCompWidget::UpdateMBCCrossOverPixelY(cMultiBCompBand *band)
{
    if (band == nullptr || !band->mCrossOverRowsDirty)
        return;
    band->mCrossOverRowsDirty = false;
    ++band->mCrossOverRowRuns;
    const size_t n = std::min(band->mCrossOverRows.size(), band->mCombined.size());
    // A zero response has no logarithm and takes ZERO_RESPONSE_DB. Values below the view's range
    // give rows under its bottom edge.
    for (size_t i = 0; i < n; ++i)
        band->mCrossOverRows[i] =
            GetCrossOverGraphPosFromGain(DynamicsMBCompComplex::Decibels(band->mCombined[i], ZERO_RESPONSE_DB));
}

void cMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cMultiBCompBand *band)
{
    if (band == nullptr)
        return;
    {
        QMutexLocker lock(&band->mGainLock);
        if (!band->mStaticDirty)
            return;
        band->mStaticDirty = false;
        ++band->mStaticRuns;
        // A band that is out still passes its signal, so it stays in the sum with its filter
        // response and without make-up gain.
        const std::complex<double> gain = band->mBandIn ? std::complex<double>(band->mGain, 0.0)
                                                        : MultiBandCompConstants::ZERO_GAIN_ABS_COMPLEX;
        const size_t n = std::min(band->mStaticFunction.size(), band->mCombined.size());
        for (size_t i = 0; i < n; ++i)
            band->mStaticFunction[i] = DynamicsMBCompComplex::Multiply(band->mCombined[i], gain);
    }
    {
        // Taken only after the gain lock is released, so the two are not held together here.
        QMutexLocker lock(&band->mThresholdLock);
        band->mPotentialFunctionDirty = true;
    }
    // The curves in the gain view are sums over all bands, so one changed band makes them out of
    // date.
    mGainCurveView->SetStaticAndDynamicDirty();
}

void cMultiBCompWidget::UpdateMBCPotentialGain(cMultiBCompBand *band)
{
    if (band == nullptr)
        return;
    QMutexLocker lock(&band->mThresholdLock);
    if (!band->mPotentialGainDirty)
        return;
    band->mPotentialGainDirty = false;
    // Full scale lies 0 - threshold above the threshold, and the ratio removes the share 1 - 1/R
    // of that. At -20 dB and 4:1 this is -20 * 0.75 = -15 dB, a gain of about 0.178. At -40 dB it
    // would be -30, which the floor raises to -18.
    const double x = band->mThreshold * band->mRatioMultiplier;
    band->mPotentialGain = std::complex<double>(std::pow(10.0, std::max(cMultiBCompBand::POTENTIAL_FLOOR_DB, x) / 20.0), 0.0);
    // The lock is already held, so gain and flag change together.
    band->mPotentialFunctionDirty = true;
}

void cMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cMultiBCompBand *band)
{
    if (band == nullptr)
        return;
    QMutexLocker lock(&band->mThresholdLock);
    if (!band->mPotentialFunctionDirty)
        return;
    band->mPotentialFunctionDirty = false;
    ++band->mPotentialFunctionRuns;
    // Reads the static function, so the static step must have run before this one in the same
    // pass.
    const size_t n = std::min(band->mPotentialFunction.size(), band->mStaticFunction.size());
    for (size_t i = 0; i < n; ++i)
        band->mPotentialFunction[i] = DynamicsMBCompComplex::Multiply(band->mStaticFunction[i], band->mPotentialGain);
    mGainCurveView->SetPotentialDirty();
}

void cMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    // The combined response is shared. If this paint recomputed it, the static flag is still up,
    // because the static step belongs to the gain view's paint.
    bool staticDirty = false;
    for (auto &band : mBands)
    {
        UpdateMBCFunctionStash(band.get());
        UpdateMBCCrossOverPixelY(band.get());
        QMutexLocker lock(&band->mGainLock);
        staticDirty = staticDirty || band->mStaticDirty;
    }
    // This is how a moved crossover reaches the gain view. The requests end by themselves, as that
    // paint clears the static flags and finds no dirty rows.
    if (staticDirty)
        cDrawingUtility::Update(mGainCurveView);
}

void cMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    // The mirror case: this paint may have used up a band's function flag before the crossover
    // view could compute its rows.
    bool rowsDirty = false;
    for (auto &band : mBands)
    {
        // Each call feeds the next: combined response, static function, potential gain, and last
        // the product of the latter two.
        UpdateMBCFunctionStash(band.get());
        UpdateMBCStaticGainFunctionStash(band.get());
        UpdateMBCPotentialGain(band.get());
        UpdateMBCPotentialGainFunctionStash(band.get());
        rowsDirty = rowsDirty || band->mCrossOverRowsDirty;
    }
    // The rows flag was only read here; the crossover view's own paint clears it.
    if (rowsDirty)
        cDrawingUtility::Update(mCrossOverView);
}
