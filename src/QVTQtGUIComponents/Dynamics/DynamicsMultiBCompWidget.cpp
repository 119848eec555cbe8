/*
 * Turns the crossover frequencies, slope mode, gains, thresholds and ratios of a three- or
 * four-band compressor into per-column curve data for two stacked views. Setters store a value,
 * mark what depends on it and ask for a repaint; the computing methods then redo only marked work.
 * That work is a chain: section coefficients, section responses, each band's crossover product,
 * then its pixel curve, static function and potential function. UpdatePEQBBands has to run before
 * either UpdateMBCBandsFor method, because those read the section responses. mLock is held while
 * the layout, slope mode or section frequencies change; each band has separate locks for its
 * static and potential data.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsMultiBCompMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompComplex.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

const UWORD &cDynamicsMultiBCompWidget::AES_FREQ_MIN = MBC_AES_FREQ_MIN;
const UWORD &cDynamicsMultiBCompWidget::AES_FREQ_MAX = MBC_AES_FREQ_MAX;
// Entries are positions in the active section list. An outer band has one crossover edge and so
// two sections; a middle band has two edges and four sections.
const UBYTE cDynamicsMultiBCompWidget::MBC4_BAND_0_SUB_BANDS[2] = {0, 1};
const UBYTE cDynamicsMultiBCompWidget::MBC4_BAND_1_SUB_BANDS[4] = {2, 3, 4, 5};
const UBYTE cDynamicsMultiBCompWidget::MBC4_BAND_2_SUB_BANDS[4] = {6, 7, 8, 9};
const UBYTE cDynamicsMultiBCompWidget::MBC4_BAND_3_SUB_BANDS[2] = {10, 11};
const UBYTE cDynamicsMultiBCompWidget::MBC3_BAND_0_SUB_BANDS[2] = {0, 1};
const UBYTE cDynamicsMultiBCompWidget::MBC3_BAND_1_SUB_BANDS[4] = {2, 3, 4, 5};
// The top band of the three-band layout is band index 3, so this list goes to index 3; index 2 is
// idle in that layout.
const UBYTE cDynamicsMultiBCompWidget::MBC3_BAND_2_SUB_BANDS[2] = {6, 7};
const QColor cDynamicsMultiBCompWidget::MBC_BAND_COLORS[BANDS] = {QColor(194, 0, 149), QColor(0, 206, 189),
                                                                 QColor(0, 60, 255), QColor(255, 57, 0)};
// Alpha 120 of 255 keeps the band fills translucent, so overlapping areas stay visible.
const QColor cDynamicsMultiBCompWidget::MBC_BAND_POLY_COLORS_TOP[BANDS] = {
    QColor(255, 82, 189, 120), QColor(159, 221, 189, 120), QColor(54, 101, 255, 120), QColor(255, 131, 52, 120)};
const QColor cDynamicsMultiBCompWidget::MBC_BAND_POLY_COLORS_BOTTOM[BANDS] = {
    QColor(195, 0, 149, 120), QColor(0, 206, 189, 120), QColor(0, 60, 255, 120), QColor(255, 57, 0, 120)};

namespace DynamicsMultiBCompWidgetDetail
{
int FrequencySpan()
{
    // Pixel columns are spread evenly over frequency codes, not over Hz, so every conversion
    // between column and frequency divides by or multiplies with this span.
    return cDynamicsMultiBCompWidget::AES_FREQ_MAX - cDynamicsMultiBCompWidget::AES_FREQ_MIN;
}
constexpr double PI = 3.141592654;
// Each band's four-band and three-band section lists.
struct sLists
{
    const UBYTE *mFour;
    UBYTE mFourLength;
    const UBYTE *mThree;
    UBYTE mThreeLength;
};

double Hz(UWORD code) { return UWORDToFreq(code); }
double MinHz(ePravelParamType type) { return Hz(cDynamicsProgramDefines::GetParameterType(type).mMinimum); }
double MaxHz(ePravelParamType type) { return Hz(cDynamicsProgramDefines::GetParameterType(type).mMaximum); }

// Writes the frequency back only when the rule moved it.
void WriteBack(UWORD &code, double before, double after)
{
    // The exact comparison works because an unmoved value is passed through unchanged. Sending an
    // unmoved code to Hz and back could shift it by rounding.
    if (after != before)
        code = FreqToUWORD(after);
}
} // namespace DynamicsMultiBCompWidgetDetail

cDynamicsMultiBCompWidget::cDynamicsMultiBCompWidget(iDynamicsMultiBCompFreqDriver *freqDriver,
                                                     iDynamicsMultiBCompGainDriver *gainDriver,
                                                     const char *meterObjectName, const sGraphStyleData *style,
                                                     const sGainFreqGraphLineDataWithLegend *lines, QWidget *parent)
    : cPravelGraphBase(parent, MakeNetObject<cDynamicsMultiBCompMeterNetObject>(meterObjectName)),
      mGainDriver(gainDriver), mFreqDriver(freqDriver)
{
    if (style != nullptr)
        SetGraphStyle(*style);
    SetGridLines(lines);
    using namespace DynamicsMultiBCompWidgetDetail;
    setObjectName(QStringLiteral("MBC Graph"));
    mFreqs = {cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_MBC_FREQ_1).mMinimum,
              cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_MBC_FREQ_2).mMinimum,
              cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_MBC_FREQ_3).mMinimum};
    // Section i always has slot i; two sections per band edge.
    const UBYTE threeOwners[MBC3_8PEQ_BANDS] = {0, 0, 1, 1, 1, 1, 3, 3};
    // The owner is the band whose mFunctionDirty is raised when the section's response changes.
    // These tables must agree with the sub-band lists: a section listed for one band but owned by
    // another would leave the first band's product out of date.
    const UBYTE fourOwners[MBC4_12PEQ_BANDS] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    for (int i = 0; i < MBC3_8PEQ_BANDS; ++i)
        mThreeBandSections[size_t(i)] = std::make_unique<cDynamicsMultiBCompSPlanePEQBand>(UBYTE(i), threeOwners[i]);
    for (int i = 0; i < MBC4_12PEQ_BANDS; ++i)
        mFourBandSections[size_t(i)] = std::make_unique<cDynamicsMultiBCompSPlanePEQBand>(UBYTE(i), fourOwners[i]);
    // Band index 2 needs some three-band list to be constructed, but ActiveBands leaves it out in
    // that layout, so its entry is not evaluated there.
    const sLists lists[BANDS] = {{MBC4_BAND_0_SUB_BANDS, 2, MBC3_BAND_0_SUB_BANDS, 2},
                                 {MBC4_BAND_1_SUB_BANDS, 4, MBC3_BAND_1_SUB_BANDS, 4},
                                 {MBC4_BAND_2_SUB_BANDS, 4, MBC3_BAND_2_SUB_BANDS, 2},
                                 {MBC4_BAND_3_SUB_BANDS, 2, MBC3_BAND_2_SUB_BANDS, 2}};
    for (int b = 0; b < BANDS; ++b)
    {
        const sLists &l = lists[b];
        mBands[size_t(b)] = std::make_unique<cDynamicsMultiBCompBand>(this, l.mFour, l.mFourLength, l.mThree,
                                                                      l.mThreeLength, ePravelMBCBandSubType(b));
        // The range is in steps of 1/256, which gives -1664 to 4608.
        mBands[size_t(b)]->SetRange(SWORD(-6.5 * 256), SWORD(18 * 256));
        mBands[size_t(b)]->SetColours(MBC_BAND_COLORS[b], MBC_BAND_COLORS[b], MBC_BAND_POLY_COLORS_TOP[b],
                                      MBC_BAND_POLY_COLORS_BOTTOM[b]);
    }
    mGainCurveView = new cDynamicsMultiBCompOverallGainCurveWidget(gainDriver, this, style, lines);
    mCrossOverView = new cDynamicsMultiBCompCrossOverWidget(freqDriver, this, style, lines);
    // Meter messages arrive on the dispatch thread; the view queues its own
    // repaint.
    cDynamicsMultiBCompOverallGainCurveWidget *view = mGainCurveView;
    connect(GetMeterObject(), &cDynamicsBandMeterNetObject::RepaintWanted, view, [view] { view->RepaintMeters(); },
            Qt::DirectConnection);
    // Comes last because it sizes the sections and bands, passes the width to the gain view and
    // positions drag points in both views. The sections start out dirty, so the first computation
    // fills everything.
    InitBasedOnSize();
}

cDynamicsMultiBCompWidget::~cDynamicsMultiBCompWidget() = default;

double cDynamicsMultiBCompWidget::RatioMultiplier(int index)
{
    const int clamped = std::max(0, std::min(RATIO_ENTRIES - 1, index));
    // The share of a level above the threshold that the compressor takes away: ratio 1 gives 0,
    // ratio 2 gives 0.5 and ratio 4 gives 0.75. The index is clamped first, so the table is not
    // read outside its bounds.
    return 1.0 - 1.0 / cDynamicsProgramDefines::MBC_RATIOS[clamped];
}

void cDynamicsMultiBCompWidget::RepaintViews()
{
    mGainCurveView->update();
    mCrossOverView->update();
}

bool cDynamicsMultiBCompWidget::BandIndexValid(int band) const
{
    if (band >= 0 && band < BANDS)
        return true;
    ERR_TRACE("Band out of range! MBCBand: %d", band);
    return false;
}

UWORD cDynamicsMultiBCompWidget::GetFreq(int crossover) const
{
    return crossover >= 0 && crossover < CROSSOVERS ? mFreqs[size_t(crossover)] : 0;
}

cDynamicsMultiBCompBand *cDynamicsMultiBCompWidget::GetBand(int band) const
{
    return band >= 0 && band < BANDS ? mBands[size_t(band)].get() : nullptr;
}

cDynamicsMultiBCompSPlanePEQBand *cDynamicsMultiBCompWidget::GetSection(bool threeBands, int section) const
{
    if (threeBands)
        return section >= 0 && section < MBC3_8PEQ_BANDS ? mThreeBandSections[size_t(section)].get() : nullptr;
    return section >= 0 && section < MBC4_12PEQ_BANDS ? mFourBandSections[size_t(section)].get() : nullptr;
}

const std::vector<std::complex<double>> &cDynamicsMultiBCompWidget::GetCrossOverResponse(int band) const
{
    // These four getters return a reference and so cannot signal a bad index; they clamp it to the
    // nearest band, while GetBand returns null instead.
    return mBands[size_t(std::max(0, std::min(BANDS - 1, band)))]->mCrossOverResponse;
}

const std::vector<double> &cDynamicsMultiBCompWidget::GetCrossOverY(int band) const
{
    return mBands[size_t(std::max(0, std::min(BANDS - 1, band)))]->mCrossOverY;
}

const std::vector<std::complex<double>> &cDynamicsMultiBCompWidget::GetStaticFunction(int band) const
{
    return mBands[size_t(std::max(0, std::min(BANDS - 1, band)))]->mStaticFunction;
}

const std::vector<std::complex<double>> &cDynamicsMultiBCompWidget::GetPotentialFunction(int band) const
{
    return mBands[size_t(std::max(0, std::min(BANDS - 1, band)))]->mPotentialFunction;
}

std::vector<cDynamicsMultiBCompBand *> cDynamicsMultiBCompWidget::ActiveBands() const
{
    std::vector<cDynamicsMultiBCompBand *> bands;
    for (int b = 0; b < BANDS; ++b)
        if (!(mThreeBands && b == PRAVEL_MBC_BAND_2))
            bands.push_back(mBands[size_t(b)].get());
    return bands;
}

std::vector<cDynamicsMultiBCompSPlanePEQBand *> cDynamicsMultiBCompWidget::ActiveSections() const
{
    // The order is slot order, which lets the sub-band lists and WriteSectionFrequencies use plain
    // positions in this vector. The pointers are borrowed; the graph keeps ownership.
    std::vector<cDynamicsMultiBCompSPlanePEQBand *> sections;
    if (mThreeBands)
        for (const auto &section : mThreeBandSections)
            sections.push_back(section.get());
    else
        for (const auto &section : mFourBandSections)
            sections.push_back(section.get());
    return sections;
}

// Under the lock.
void cDynamicsMultiBCompWidget::MarkActiveSectionsDirty()
{
    // Leaves the idle layout alone. It may therefore hold coefficients for an old slope mode until
    // SetNumberOfActiveBands marks it on the switch.
    for (cDynamicsMultiBCompSPlanePEQBand *section : ActiveSections())
        section->SetSPlaneStructDirty();
}

// Under the lock: sections first..last of the active layout take the code.
void cDynamicsMultiBCompWidget::WriteSectionFrequencies(int first, int last, UWORD code)
{
    const std::vector<cDynamicsMultiBCompSPlanePEQBand *> sections = ActiveSections();
    // The last index is inclusive, and the size check stops a range meant for twelve sections from
    // running past the eight of the three-band layout. Sections that already hold the code stay
    // clean.
    for (int i = first; i <= last && i < int(sections.size()); ++i)
        sections[size_t(i)]->SetFreq(code);
}

// ------------------------------------------------------------ setters

void cDynamicsMultiBCompWidget::SetFreqsTFTActive(bool first, bool second, bool third)
{
    // The crossover view gets the flags on every call; the comparison below only spares the
    // repaint of both views.
    mCrossOverView->SetFreqsTFTActive(first, second, third);
    const std::array<bool, CROSSOVERS> flags{first, second, third};
    if (flags == mTFTFreqs)
        return;
    mTFTFreqs = flags;
    RepaintViews();
}

void cDynamicsMultiBCompWidget::DeSelectFreq() { mCrossOverView->SelectFreq(-1); }

void cDynamicsMultiBCompWidget::DeSelectGainBand() { mGainCurveView->DeSelectBand(); }

void cDynamicsMultiBCompWidget::SelectTFTBand(int band)
{
    cPravelGraphBase::SelectTFTBand(band);
    // An index outside the bands gives a null pointer here, which makes this the same call as the
    // one in DeSelectTFTBand.
    mGainCurveView->SetTFTBand(GetBand(band), false);
}

void cDynamicsMultiBCompWidget::SelectAllTFTBands()
{
    cPravelGraphBase::SelectAllTFTBands();
    mGainCurveView->SetTFTBand(nullptr, true);
}

void cDynamicsMultiBCompWidget::DeSelectTFTBand()
{
    cPravelGraphBase::DeSelectTFTBand();
    mGainCurveView->SetTFTBand(nullptr, false);
}

void cDynamicsMultiBCompWidget::SetBypass(bool bypass)
{
    cPravelGraphBase::SetBypass(bypass);
    mCrossOverView->SetBypass(bypass);
    mGainCurveView->SetBypass(bypass);
}

void cDynamicsMultiBCompWidget::SetDrawDragPoints(bool draw)
{
    cPravelGraphBase::SetDrawDragPoints(draw);
    mCrossOverView->SetDrawDragPoints(draw);
    mGainCurveView->SetDrawDragPoints(draw);
}

void cDynamicsMultiBCompWidget::SetNumberOfActiveBands(bool threeBands, UWORD f1, UWORD f2, UWORD f3)
{
    // With an unchanged layout the three frequencies are ignored too; SetBandFreqs is the way to
    // change them alone.
    if (threeBands == mThreeBands)
        return;
    {
        QMutexLocker lock(&mLock);
        // Changed under the lock because UpdatePEQBBands picks its sections by this flag while
        // holding it.
        mThreeBands = threeBands;
    }
    mCrossOverView->HideFreq2TextHover(threeBands);
    mGainCurveView->HideBand3TextHover(threeBands);
    // Stored before UpdateFreqPositions, which copies them into the sections of the layout just
    // chosen. The spacing rule and the range limits are not applied on this path, so the caller
    // passes codes that already meet them.
    mFreqs = {f1, f2, f3};
    UpdateFreqPositions(true);
    {
        QMutexLocker lock(&mLock);
        // Needed even where the frequencies are equal: while idle, these sections may have missed
        // a slope change or had their responses zeroed by a resize. Recomputing them also marks
        // every active band, whose product now comes from another section list.
        MarkActiveSectionsDirty();
    }
    RepaintViews();
}

void cDynamicsMultiBCompWidget::SpaceThreeBandFreqs(eDynMBCFreqParam param, double &low, double &high,
                                                    double lowest, double highest)
{
    const double l = MBC_LOWER_FREQ_BARRIER;
    const double h = MBC_HIGHER_FREQ_BARRIER;
    // Take h = 2, l = 0.5 as round figures and move low to 600 with high at 1000. As 1200 exceeds
    // 1000, high is pushed to 1200 and low stays. If highest is 1000, high stops there and low is
    // pulled back to 500.
    if (param == MBC_FREQ_1 && h * low > high)
    {
        high = std::min(highest, h * low);
        low = std::min(l * high, low);
    }
    else if (param == MBC_FREQ_3 && low > l * high)
    {
        // The mirror case: high was moved down, so low gives way until it meets its lowest value,
        // and then high is held up above it. Moving the second frequency matches neither branch,
        // as this layout does not use it.
        low = std::max(lowest, l * high);
        high = std::max(h * low, high);
    }
}

void cDynamicsMultiBCompWidget::SpaceFourBandFreqs(eDynMBCFreqParam param, std::array<double, CROSSOVERS> &hz,
                                                   const std::array<double, CROSSOVERS> &lowest,
                                                   const std::array<double, CROSSOVERS> &highest)
{
    const double l = MBC_LOWER_FREQ_BARRIER;
    const double h = MBC_HIGHER_FREQ_BARRIER;
    switch (param)
    {
    case MBC_FREQ_1:
        if (h * hz[0] > hz[1])
        {
            // The push travels upwards and any shortfall travels back. With h = 2, l = 0.5,
            // frequencies 1000, 1500, 3000 and a top limit of 3600, the second is pushed to 2000
            // and asks for 4000 from the third. That stops at 3600, so the second becomes 1800 and
            // the first 900.
            const double pushed2 = std::min(highest[1], h * hz[0]);
            double new2 = pushed2;
            if (h * pushed2 > hz[2])
            {
                hz[2] = std::min(highest[2], h * pushed2);
                new2 = std::min(l * hz[2], pushed2);
            }
            hz[1] = new2;
            // Uses the final second frequency, after any pull back by the third; using the pushed
            // value would leave the first too close to it.
            hz[0] = std::min(l * new2, hz[0]);
        }
        break;
    case MBC_FREQ_3:
        if (hz[1] > l * hz[2])
        {
            // The same push in the other direction: the second and then the first move down, and
            // if the first meets its lowest value, the second and third are held up in turn.
            const double pushed2 = std::max(lowest[1], l * hz[2]);
            double new2 = pushed2;
            if (hz[0] > l * pushed2)
            {
                hz[0] = std::max(lowest[0], l * pushed2);
                new2 = std::max(h * hz[0], pushed2);
            }
            hz[1] = new2;
            hz[2] = std::max(h * new2, hz[2]);
        }
        break;
    case MBC_FREQ_2:
        if (hz[0] > l * hz[1])
        {
            // The moved frequency lies between two neighbours, and one is handled per call, the
            // lower one first. The neighbour yields up to its limit, after which the moved
            // frequency gives way.
            hz[0] = std::max(lowest[0], l * hz[1]);
            hz[1] = std::max(h * hz[0], hz[1]);
        }
        else if (h * hz[1] > hz[2])
        {
            hz[2] = std::min(highest[2], h * hz[1]);
            hz[1] = std::min(l * hz[2], hz[1]);
        }
        break;
    }
}

void cDynamicsMultiBCompWidget::RangeLimitThreeBandFreqs(eDynMBCFreqParam param, UWORD &f1, UWORD &f3) const
{
    using namespace DynamicsMultiBCompWidgetDetail;
    // The spacing rule is a ratio between frequencies, so it is applied in Hz and not on the
    // codes.
    const double hz1 = Hz(f1);
    const double hz3 = Hz(f3);
    double low = hz1;
    double high = hz3;
    SpaceThreeBandFreqs(param, low, high, MinHz(PRAVEL_TYPE_MBC_FREQ_1), MaxHz(PRAVEL_TYPE_MBC_FREQ_3));
    WriteBack(f3, hz3, high);
    WriteBack(f1, hz1, low);
}

void cDynamicsMultiBCompWidget::RangeLimitFourBandFreqs(eDynMBCFreqParam param, UWORD &f1, UWORD &f2, UWORD &f3) const
{
    using namespace DynamicsMultiBCompWidgetDetail;
    const std::array<double, CROSSOVERS> before{Hz(f1), Hz(f2), Hz(f3)};
    std::array<double, CROSSOVERS> hz = before;
    SpaceFourBandFreqs(param, hz,
                       {MinHz(PRAVEL_TYPE_MBC_FREQ_1), MinHz(PRAVEL_TYPE_MBC_FREQ_2), MinHz(PRAVEL_TYPE_MBC_FREQ_3)},
                       {MaxHz(PRAVEL_TYPE_MBC_FREQ_1), MaxHz(PRAVEL_TYPE_MBC_FREQ_2), MaxHz(PRAVEL_TYPE_MBC_FREQ_3)});
    WriteBack(f1, before[0], hz[0]);
    WriteBack(f2, before[1], hz[1]);
    WriteBack(f3, before[2], hz[2]);
}

UWORD cDynamicsMultiBCompWidget::SetBandFreqs(eDynMBCFreqParam param, UWORD f1, UWORD f2, UWORD f3)
{
    if (mThreeBands)
        RangeLimitThreeBandFreqs(param, f1, f3);
    else
        RangeLimitFourBandFreqs(param, f1, f2, f3);
    const ePravelParamType types[CROSSOVERS] = {PRAVEL_TYPE_MBC_FREQ_1, PRAVEL_TYPE_MBC_FREQ_2, PRAVEL_TYPE_MBC_FREQ_3};
    const UWORD codes[CROSSOVERS] = {f1, f2, f3};
    for (int k = 0; k < CROSSOVERS; ++k)
    {
        const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(types[k]);
        // Each code is limited to its own range after the spacing. In the three-band layout the
        // second code skips the spacing but is still limited and stored here.
        mFreqs[size_t(k)] = cDynamicsProgramDefines::RangeLimitValue(codes[k], range.mMinimum, range.mMaximum);
    }
    UpdateFreqPositions(false);
    {
        QMutexLocker lock(&mLock);
        if (param == MBC_FREQ_1)
            WriteSectionFrequencies(0, 3, mFreqs[0]);
        else if (param == MBC_FREQ_2 && !mThreeBands)
            WriteSectionFrequencies(4, 7, mFreqs[1]);
        else if (param == MBC_FREQ_3)
            WriteSectionFrequencies(mThreeBands ? 4 : 8, mThreeBands ? 7 : 11, mFreqs[2]);
    }
    RepaintViews();
    // The spacing or the limits may have changed the requested code, so the caller gets the one
    // actually stored.
    return param == MBC_FREQ_3 ? mFreqs[2] : param == MBC_FREQ_2 ? mFreqs[1] : mFreqs[0];
}

void cDynamicsMultiBCompWidget::SetMBCSlopeMode(ePravelMBCompSlopeMode mode)
{
    {
        QMutexLocker lock(&mLock);
        if (mode != mSlopeMode)
        {
            // The mode and the dirty marks change under one lock, so UpdatePEQBBands cannot see
            // the new mode with sections still marked clean. The repaint below is requested even
            // for an unchanged mode.
            mSlopeMode = mode;
            MarkActiveSectionsDirty();
        }
    }
    RepaintViews();
}

void cDynamicsMultiBCompWidget::SetGain(int band, UWORD code)
{
    if (!BandIndexValid(band))
        return;
    if (!mBands[size_t(band)]->SetGain(code))
        return;
    mGainCurveView->UpdateTextHover(ePravelMBCBandSubType(band), false);
    // The crossover view is left out because its curves come from the filter responses alone,
    // without make-up gain.
    mGainCurveView->update();
}

void cDynamicsMultiBCompWidget::SetThreshold(int band, double v)
{
    if (!BandIndexValid(band))
        return;
    // The code counts in steps of 1/256 with 4608 as zero: 4608 gives 0 dB, 2048 gives -10 dB and
    // 0 gives -18 dB.
    if (mBands[size_t(band)]->SetThreshold((v - 4608.0) * 0.00390625))
        RepaintViews();
}

void cDynamicsMultiBCompWidget::SetRatio(int band, UWORD index)
{
    if (!BandIndexValid(band))
        return;
    if (index >= RATIO_ENTRIES)
    {
        // A remote unit may send any word; the table has 53 entries.
        ERR_TRACE("Ratio index out of range! MBCBand: %d Index: %d", band, int(index));
        index = RATIO_ENTRIES - 1;
    }
    if (mBands[size_t(band)]->SetRatioMultiplier(RatioMultiplier(index)))
        RepaintViews();
}

void cDynamicsMultiBCompWidget::SetMBCBandIn(int band, bool in)
{
    if (!BandIndexValid(band))
        return;
    cDynamicsMultiBCompBand &b = *mBands[size_t(band)];
    if (b.mBandIn == in)
        return;
    b.mBandIn = in;
    {
        QMutexLocker lock(&b.mStaticLock);
        // mBandIn decides which gain goes into the static function, so that must be rebuilt; the
        // rebuild then marks the potential function as well.
        b.mStaticDirty = true;
    }
    RepaintViews();
}

// ------------------------------------------------------------ geometry

double cDynamicsMultiBCompWidget::GetGraphPosFromFreq(int code, int n)
{
    // Linear in the code: with n = 400, a code a quarter of the way through the span gives 100.
    // Codes below the minimum give a negative position.
    return double(n) * double(code - AES_FREQ_MIN) / double(DynamicsMultiBCompWidgetDetail::FrequencySpan());
}

UWORD cDynamicsMultiBCompWidget::GetFreqFromGraphPos(int x, int n)
{
    if (n <= 0)
        return AES_FREQ_MIN;
    // The reverse mapping, with integer division that rounds down to a whole code. x is not
    // limited here, so the caller keeps it between 0 and n.
    return UWORD(AES_FREQ_MIN + (x * DynamicsMultiBCompWidgetDetail::FrequencySpan()) / n);
}

void cDynamicsMultiBCompWidget::UpdateFreqPositions(bool setSections)
{
    const int n = mPixelCount;
    std::array<int, CROSSOVERS> x{};
    for (int k = 0; k < CROSSOVERS; ++k)
        x[size_t(k)] = int(double((int(mFreqs[size_t(k)]) - AES_FREQ_MIN) * n) / double(DynamicsMultiBCompWidgetDetail::FrequencySpan()));
    // Each drag point sits halfway between its band's edges, with the graph's borders as the outer
    // edges. With n = 800 and crossovers at 200, 400 and 600, the points are at 100, 300, 500 and
    // 700. With three bands, band 1 spans 200 to 600 and sits at 400.
    mBands[0]->SetDragPointX(x[0] / 2);
    if (mThreeBands)
        mBands[1]->SetDragPointX(x[0] + (x[2] - x[0]) / 2);
    else
    {
        mBands[1]->SetDragPointX(x[0] + (x[1] - x[0]) / 2);
        mBands[2]->SetDragPointX(x[1] + (x[2] - x[1]) / 2);
    }
    mBands[3]->SetDragPointX(x[2] + (n - x[2]) / 2);
    if (mGainCurveView != nullptr)
        for (cDynamicsMultiBCompBand *band : ActiveBands())
            mGainCurveView->UpdateTextHover(band->GetBand(), true);
    if (mCrossOverView != nullptr)
    {
        mCrossOverView->SetFreqDragPoints(x[0], x[1], x[2]);
        mCrossOverView->SetFreqValues(mFreqs[0], mFreqs[1], mFreqs[2], !setSections);
    }
    if (!setSections)
        return;
    QMutexLocker lock(&mLock);
    // A crossover drives four neighbouring sections, two from the band below it and two from the
    // band above. The first takes 0 and 1 of band 0 plus 2 and 3 of band 1. With three bands, the
    // third takes 4 and 5 of band 1 plus 6 and 7 of band 3.
    if (mThreeBands)
    {
        WriteSectionFrequencies(0, 3, mFreqs[0]);
        WriteSectionFrequencies(4, 7, mFreqs[2]);
    }
    else
    {
        WriteSectionFrequencies(0, 3, mFreqs[0]);
        WriteSectionFrequencies(4, 7, mFreqs[1]);
        WriteSectionFrequencies(8, 11, mFreqs[2]);
    }
}

void cDynamicsMultiBCompWidget::InitBasedOnSize()
{
    using namespace DynamicsMultiBCompWidgetDetail;
    const int n = std::max(0, width() + 1);
    mPixelCount = UWORD(n);
    // The gain-curve view takes the upper three quarters, the crossover
    // view the rest.
    const int gainHeight = int(height() * 0.75);
    // Taken as the remainder so that rounding loses no row: a height of 401 splits into 300 and
    // 101. If a part has no height, its previous scale is kept.
    const int crossOverHeight = height() - gainHeight;
    if (crossOverHeight > 0)
        mCrossOverPixelsPerDB = crossOverHeight / 6.0;
    if (gainHeight > 0)
        mGainPixelsPerDB = gainHeight / 44.0;
    mOmega.assign(size_t(n), 0.0);
    mOmegaSquared.assign(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
    {
        // Must match GetFreqFromGraphPos, or curves and drag points would drift apart. The last
        // column is n - 1, so it lies just below the maximum code. With n = 0 the loop does not
        // run and nothing is divided by zero.
        const int code = AES_FREQ_MIN + (FrequencySpan() * i) / n;
        const double f = UWORDToFreq(UWORD(code));
        // Angular frequency, two times pi times f: 1000 Hz gives about 6283. It is stored with its
        // square because each section evaluation takes both for every column.
        mOmega[size_t(i)] = (f + f) * PI;
        mOmegaSquared[size_t(i)] = mOmega[size_t(i)] * mOmega[size_t(i)];
    }
    // Both layouts are resized, the idle one included, so that a later switch finds responses of
    // the right length.
    for (auto &section : mThreeBandSections)
        section->SetPixelWidth(UWORD(n));
    for (auto &section : mFourBandSections)
        section->SetPixelWidth(UWORD(n));
    for (auto &band : mBands)
        band->SetPixelWidth(UWORD(n));
    if (mGainCurveView != nullptr)
        mGainCurveView->SetPixelWidth(UWORD(n));
    UpdateFreqPositions(true);
}

void cDynamicsMultiBCompWidget::Resizeing()
{
    // The same split as in InitBasedOnSize; if the two differed, the dB scales would no longer fit
    // the heights of the views.
    const int gainHeight = int(height() * 0.75);
    mGainCurveView->setGeometry(0, 0, width(), gainHeight);
    mCrossOverView->setGeometry(0, gainHeight, width(), height() - gainHeight);
    InitBasedOnSize();
    {
        QMutexLocker lock(&mLock);
        // Resizing zeroed the responses without marking them, so the sections are marked here to
        // have them computed for the new columns.
        MarkActiveSectionsDirty();
    }
    mGainCurveView->MarkStaticDirty();
    mGainCurveView->MarkPotentialDirty();
    mGainCurveView->SetScaleDirty();
    mCrossOverView->SetScaleDirty();
}

void cDynamicsMultiBCompWidget::resizeEvent(QResizeEvent *event)
{
    cPravelGraphBase::resizeEvent(event);
    Resizeing();
}

// ------------------------------------------------------------ computation

void cDynamicsMultiBCompWidget::UpdatePEQBBands()
{
    std::vector<cDynamicsMultiBCompSPlanePEQBand *> sections;
    {
        QMutexLocker lock(&mLock);
        sections = ActiveSections();
        for (cDynamicsMultiBCompSPlanePEQBand *section : sections)
            section->UpdateSPlaneStruct(mSlopeMode);
    }
    // The per-column work runs after the lock is released, so a setter waiting for it is held up
    // only while coefficients are rebuilt.
    for (cDynamicsMultiBCompSPlanePEQBand *section : sections)
        if (section->mResponseDirty)
            UpdateSplaneFunction(section);
}

void cDynamicsMultiBCompWidget::UpdateSplaneFunction(cDynamicsMultiBCompSPlanePEQBand *section)
{
    if (section == nullptr || !section->mResponseDirty)
        return;
    section->mResponseDirty = false;
    // The shortest length wins, so a section and the frequency tables of different sizes cannot
    // cause a read past the end.
    const size_t n = std::min({section->mResponse.size(), mOmega.size(), mOmegaSquared.size()});
    for (size_t i = 0; i < n; ++i)
        section->mResponse[i] = section->mCoefficients.SPlaneFunction(mOmega[i], mOmegaSquared[i]);
    if (section->mBand < BANDS)
        mBands[section->mBand]->mFunctionDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCFunctionStash(cDynamicsMultiBCompBand *band)
{
    if (band == nullptr || !band->mFunctionDirty)
        return;
    band->mFunctionDirty = false;
    const UBYTE *list = mThreeBands ? band->mThreeBandList : band->mFourBandList;
    const UBYTE length = mThreeBands ? band->mThreeBandLength : band->mFourBandLength;
    const std::vector<cDynamicsMultiBCompSPlanePEQBand *> sections = ActiveSections();
    for (size_t i = 0; i < band->mCrossOverResponse.size(); ++i)
    {
        // Sections in series multiply: two at half magnitude give a quarter. The first section
        // replaces this start value, which therefore remains only if no listed section has a value
        // for the column.
        std::complex<double> product = MultiBandCompConstants::ZERO_GAIN_ABS_COMPLEX;
        for (UBYTE s = 0; s < length; ++s)
        {
            const cDynamicsMultiBCompSPlanePEQBand *section = list[s] < sections.size() ? sections[list[s]] : nullptr;
            if (section == nullptr || i >= section->mResponse.size())
                continue;
            product = s == 0 ? section->mResponse[i] : DynamicsMBCompComplex::Multiply(product, section->mResponse[i]);
        }
        band->mCrossOverResponse[i] = product;
    }
    band->mCrossOverYDirty = true;
    // The pixel curve and the static function both derive from this product, so both are marked.
    // The static flag is set under the band's own lock.
    QMutexLocker lock(&band->mStaticLock);
    band->mStaticDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCCrossOverPixelY(cDynamicsMultiBCompBand *band)
{
    if (band == nullptr || !band->mCrossOverYDirty)
        return;
    band->mCrossOverYDirty = false;
    const size_t n = std::min(band->mCrossOverY.size(), band->mCrossOverResponse.size());
    for (size_t i = 0; i < n; ++i)
        band->mCrossOverY[i] =
            GetCrossOverGraphPosFromGain(DynamicsMBCompComplex::Decibels(band->mCrossOverResponse[i], ZERO_MAGNITUDE_DB));
}

void cDynamicsMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cDynamicsMultiBCompBand *band)
{
    if (band == nullptr)
        return;
    {
        QMutexLocker lock(&band->mStaticLock);
        if (!band->mStaticDirty)
            return;
        band->mStaticDirty = false;
        // The gain is real, so it scales a band without turning its phase, and the phase matters
        // when the views add bands together. A band that is switched out takes the constant in
        // place of its make-up gain.
        const std::complex<double> gain =
            band->mBandIn ? std::complex<double>(band->mLinearGain, 0.0) : MultiBandCompConstants::ZERO_GAIN_ABS_COMPLEX;
        const size_t n = std::min(band->mStaticFunction.size(), band->mCrossOverResponse.size());
        for (size_t i = 0; i < n; ++i)
            band->mStaticFunction[i] = DynamicsMBCompComplex::Multiply(band->mCrossOverResponse[i], gain);
    }
    {
        // The static lock has been released by now, so this method holds only one of the two locks
        // at a time. The potential function is built from the static one and has to follow it.
        QMutexLocker lock(&band->mPotentialLock);
        band->mPotentialFunctionDirty = true;
    }
    mGainCurveView->MarkStaticDirty();
}

void cDynamicsMultiBCompWidget::UpdateMBCPotentialGain(cDynamicsMultiBCompBand *band)
{
    if (band == nullptr)
        return;
    QMutexLocker lock(&band->mPotentialLock);
    if (!band->mPotentialValueDirty)
        return;
    band->mPotentialValueDirty = false;
    // The gain change for a 0 dB input: a threshold of -20 dB with ratio 4 gives -20 x 0.75 = -15
    // dB, or a factor of about 0.178. The maximum stops the reduction at the floor, as both values
    // are normally negative.
    const double change = std::max(cDynamicsMultiBCompBand::POTENTIAL_FLOOR_DB,
                                   band->mThreshold * band->mRatioMultiplier);
    band->mPotentialGain = std::complex<double>(std::pow(10.0, change / 20.0), 0.0);
    band->mPotentialFunctionDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cDynamicsMultiBCompBand *band)
{
    if (band == nullptr)
        return;
    QMutexLocker lock(&band->mPotentialLock);
    if (!band->mPotentialFunctionDirty)
        return;
    band->mPotentialFunctionDirty = false;
    const size_t n = std::min(band->mPotentialFunction.size(), band->mStaticFunction.size());
    // Reads the static function and the potential gain, so both must have been updated before this
    // call.
    for (size_t i = 0; i < n; ++i)
        band->mPotentialFunction[i] = DynamicsMBCompComplex::Multiply(band->mStaticFunction[i], band->mPotentialGain);
    mGainCurveView->MarkPotentialDirty();
}

void cDynamicsMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    bool staticDirty = false;
    for (cDynamicsMultiBCompBand *band : ActiveBands())
    {
        UpdateMBCFunctionStash(band);
        UpdateMBCCrossOverPixelY(band);
        QMutexLocker lock(&band->mStaticLock);
        staticDirty = staticDirty || band->mStaticDirty;
    }
    // UpdateMBCFunctionStash clears a flag that both views depend on. If this view gets there
    // first, the gain view would not learn of the change, so it is asked to repaint while static
    // data is still marked.
    if (staticDirty)
        mGainCurveView->update();
}

void cDynamicsMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    bool crossOverDirty = false;
    for (cDynamicsMultiBCompBand *band : ActiveBands())
    {
        // The order matters: each step reads what an earlier one produced and relies on the marks
        // it left. In another order, a change would reach the potential curve only at a later
        // paint.
        UpdateMBCFunctionStash(band);
        UpdateMBCStaticGainFunctionStash(band);
        UpdateMBCPotentialGain(band);
        UpdateMBCPotentialGainFunctionStash(band);
        crossOverDirty = crossOverDirty || band->mCrossOverYDirty;
    }
    // The counterpart of the request in UpdateMBCBandsForCrossOver. The two do not trigger each
    // other endlessly, because the static flags are already cleared here and the crossover view
    // then clears the pixel flags.
    if (crossOverDirty)
        mCrossOverView->update();
}
