// The multiband compressor graph of the FX panels, in two stacked child
// views: the overall gain view (the upper three quarters: the summed gain
// of all bands with their make-up gains, with the gain a full-scale signal
// would get, and the gain-reduction area down to the measured gains) over
// the crossover view (the lower quarter: each band's filter response).
//
// The graph owns the model both views draw: a frequency grid of one column
// per pixel plus one from 10 Hz to just below 20 kHz, four analogue filter
// sections per crossover whose kinds the slope mode picks, and per band the
// product of its sections, its rows in the crossover view and its static
// and potential functions. A chain of dirty flags recomputes only what
// lies below a change: a crossover or slope change rebuilds sections, a
// rebuilt section its band's product, a product the band's rows and static
// function, a gain or band-in change the static function, a threshold or
// ratio change the potential gain; a recomputed static or potential
// function marks the gain view's curves. The views bring the model up to
// date when they paint; whichever paints first asks the other to repaint.
//
// A moved crossover is shown where the spacing rule of the compressor
// leaves it room, its neighbours pushed within their own parameter ranges
// but left where they are shown.
//
// Gain reductions arrive through the gain view's meter net object, named
// at construction (methods 0x100 + band, s16 in 1/256 dB).
//
// Threads: setters, getters and paints run on the GUI thread; the meter
// object takes its messages on the dispatch thread and only marks the
// dynamic curve and queues a repaint. The section lock guards the sections'
// frequencies and coefficient flags and the slope mode; each band's locks
// guard its flags.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompBand.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompSections.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QColor>
#include <QMutex>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class cMultiBCompCrossOverWidget;
class cMultiBCompMeterNetObject;
class cMultiBCompOverallGainCurveWidget;

namespace MultiBCompWidgetDetail
{
// 1 - 1/R of each of the unit's ratio steps, the compressor's own table.
constexpr std::array<double, cDynamicsProgramDefines::MBC_RATIO_STEPS> RatioLookup()
{
    std::array<double, cDynamicsProgramDefines::MBC_RATIO_STEPS> lookup{};
    for (int i = 0; i < cDynamicsProgramDefines::MBC_RATIO_STEPS; ++i)
        lookup[size_t(i)] = 1.0 - 1.0 / cDynamicsProgramDefines::MBC_RATIOS[i];
    return lookup;
}
} // namespace MultiBCompWidgetDetail

class cMultiBCompWidget : public QWidget
{
    Q_OBJECT
public:
    // Any value other than THREE_BANDS gives four bands.
    enum eMBCBandNumber
    {
        FOUR_BANDS = 0,
        THREE_BANDS = 1
    };
    // The crossover that moved, lowest first (FREQ_2 on four bands only).
    enum eMBCFreqParam
    {
        FREQ_0 = 0,
        FREQ_1 = 1,
        FREQ_2 = 2
    };
    static constexpr int MAX_BANDS = 4;
    static constexpr int MAX_CROSSOVERS = 3;
    static constexpr int MBC3_SECTIONS = 8;
    static constexpr int MBC4_SECTIONS = 12;
    // The frequency words of 10 Hz and 20 kHz: the views' edges. They are
    // the shared multiband range, built while the program loads, so they are
    // read only once it runs.
    static const UWORD &AES_FREQ_MIN;
    static const UWORD &AES_FREQ_MAX;
    static constexpr double CROSSOVER_DB_RANGE_MIN = -6.0;
    static constexpr double CROSSOVER_DB_RANGE_MAX = 0.0;
    static constexpr double OVERALL_GAIN_CURVE_DB_RANGE_MIN = -26.0;
    static constexpr double OVERALL_GAIN_CURVE_DB_RANGE_MAX = 18.0;
    static constexpr double MBC_LOWER_FREQ_BARRIER = MultiBandCompConstants::MBC_LOWER_FREQ_BARRIER;
    static constexpr double MBC_HIGHER_FREQ_BARRIER = MultiBandCompConstants::MBC_HIGHER_FREQ_BARRIER;
    static constexpr int RATIO_ENTRIES = cDynamicsProgramDefines::MBC_RATIO_STEPS;
    static constexpr std::array<double, RATIO_ENTRIES> MULTI_B_COMP_RATIO_LOOKUP =
        MultiBCompWidgetDetail::RatioLookup();
    // The crossovers' parameter types (their bounds limit the spacing).
    static constexpr ULONG FIRST_FREQ_TYPE = 127;
    // The same ranges by their older names.
    static constexpr double GAIN_VIEW_DB_MIN = OVERALL_GAIN_CURVE_DB_RANGE_MIN;
    static constexpr double GAIN_VIEW_DB_MAX = OVERALL_GAIN_CURVE_DB_RANGE_MAX;
    static constexpr double CROSSOVER_VIEW_DB_MIN = CROSSOVER_DB_RANGE_MIN;
    // The threshold scale's 0 dB, on the parameter's level scale.
    static constexpr double LEVEL_OFFSET = 4608.0;
    // A column whose response is zero, in dB, in the crossover view.
    static constexpr double ZERO_RESPONSE_DB = -80.0;
    static const QColor MBC_BAND_0_COLOR;
    static const QColor MBC_BAND_1_COLOR;
    static const QColor MBC_BAND_2_COLOR;
    static const QColor MBC_BAND_3_COLOR;
    // The section lists of each band, three bands and four.
    static const UBYTE MBC3_BAND_0_SUB_BANDS[2];
    static const UBYTE MBC3_BAND_1_SUB_BANDS[4];
    static const UBYTE MBC3_BAND_2_SUB_BANDS[2];
    static constexpr UBYTE MBC3_BAND_0_SUB_BANDS_LENGTH = 2;
    static constexpr UBYTE MBC3_BAND_1_SUB_BANDS_LENGTH = 4;
    static constexpr UBYTE MBC3_BAND_2_SUB_BANDS_LENGTH = 2;
    static const UBYTE MBC4_BAND_0_SUB_BANDS[2];
    static const UBYTE MBC4_BAND_1_SUB_BANDS[4];
    static const UBYTE MBC4_BAND_2_SUB_BANDS[4];
    static const UBYTE MBC4_BAND_3_SUB_BANDS[2];
    static constexpr UBYTE MBC4_BAND_0_SUB_BANDS_LENGTH = 2;
    static constexpr UBYTE MBC4_BAND_1_SUB_BANDS_LENGTH = 4;
    static constexpr UBYTE MBC4_BAND_2_SUB_BANDS_LENGTH = 4;
    static constexpr UBYTE MBC4_BAND_3_SUB_BANDS_LENGTH = 2;

    // `name` is the meter net object's; style and lines are copied (a null
    // one gives a plain grey look, or no grid lines).
    cMultiBCompWidget(const char *name, eMBCBandNumber bands, const sGraphStyleData *style,
                      const sGainFreqGraphLineData *lines, QWidget *parent);
    ~cMultiBCompWidget() override;

    // Each view whose flag changes repaints.
    void SetBypass(bool bypass);
    // The setters below trace "Band out of range! MBCBand: %d" and change
    // nothing for a band not below the band count.
    void SetMBCBandIn(UBYTE band, bool in);
    // A mode beyond the three is traced and taken as Slope 6. Both views
    // repaint, also for an unchanged mode.
    void SetMBCSlopeMode(eMBCompSlopeMode mode);
    // `level` in 1/256 dB on the parameter scale: 4608 is the graph's 0 dB.
    void SetThreshold(UBYTE band, double level);
    void SetGain(UBYTE band, double dB);
    // An index past the table is traced and changes nothing.
    void SetRatio(UBYTE band, UWORD index);
    // Only the moved crossover's shown frequency changes; a crossover the
    // layout does not have is traced and changes nothing.
    void SetFourBandFreqs(eMBCFreqParam changed, UWORD f0, UWORD f1, UWORD f2);
    void SetThreeBandFreqs(eMBCFreqParam changed, UWORD low, UWORD high);

    int GetBandCount() const { return mBandCount; }
    bool IsBypassed() const;
    bool IsBandIn(int band) const;
    eMBCompSlopeMode GetSlopeMode() const;
    // The stored values: threshold in dB of the graph's scale, gain as a
    // linear factor, ratio as 1 - 1/R.
    double GetThresholdDB(int band) const;
    double GetGain(int band) const;
    double GetRatioMultiplier(int band) const;
    // The word a crossover is shown at; 0 before it was set.
    UWORD GetShownFrequency(int crossover) const;
    // The last gain reduction measured for the band (dB x 256).
    SWORD GetGainReduction(int band) const;
    cMultiBCompMeterNetObject *GetMeterObject() const;
    const sGraphStyleData &GetStyle() const { return mStyle; }
    cMultiBCompCrossOverWidget *GetCrossOverView() const { return mCrossOverView; }
    cMultiBCompOverallGainCurveWidget *GetGainCurveView() const { return mGainCurveView; }

    // The model, for the views (and for looking at it).
    int GetSectionCount() const { return mSectionCount; }
    cMultiBCompSPlanePEQBand *GetSection(int index) const;
    cMultiBCompBand *GetBand(int band) const;
    UWORD GetPixelCount() const { return mPixelCount; }
    double GetCrossOverScale() const { return mCrossOverScale; }
    double GetGainCurveScale() const { return mGainCurveScale; }
    const std::vector<double> &GetAngularFrequencies() const { return mOmega; }
    const std::vector<double> &GetSquaredAngularFrequencies() const { return mOmegaSquared; }

    // Brought up to date by the views while they paint.
    void UpdatePEQBBands();
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCBandsForOverallGainCurve();
    void UpdateSplaneFunction(cMultiBCompSPlanePEQBand *section);
    void UpdateMBCFunctionStash(cMultiBCompBand *band);
    void UpdateMBCCrossOverPixelY(cMultiBCompBand *band);
    void UpdateMBCStaticGainFunctionStash(cMultiBCompBand *band);
    void UpdateMBCPotentialGain(cMultiBCompBand *band);
    void UpdateMBCPotentialGainFunctionStash(cMultiBCompBand *band);

    // x of a frequency word on a grid `width` columns wide, and the word of
    // column x; a grid without width gives 0 and AES_FREQ_MIN.
    static double GetGraphPosFromFreq(int word, int width);
    static UWORD GetFreqFromGraphPos(int x, int width);
    double GetCrossOverGraphPosFromGain(double dB) const;
    double GetGainFromCrossOverGraphPos(double y) const;
    double GetOverallGainCurveGraphPosFromGain(double dB) const;
    double GetGainFromOverallGainCurveGraphPos(double y) const;
    static double ComplexAbs(double re, double im);

    // The frequency grid and every array for the present size.
    void InitBasedOnSize();
    // The views' places, the grid, and everything marked for recomputing.
    void Resizeing();

protected:
    // The views cover the whole area.
    void paintEvent(QPaintEvent *) override {}
    void resizeEvent(QResizeEvent *event) override;

private:
    bool BandValid(UBYTE band) const;
    void RepaintViews();
    // The moved crossover's four sections take the word.
    void SetCrossoverSections(int crossover, UWORD word);

    const UBYTE mSectionCount;
    const UBYTE mBandCount;
    std::vector<std::unique_ptr<cMultiBCompSPlanePEQBand>> mSections;
    std::vector<std::unique_ptr<cMultiBCompBand>> mBands;
    mutable QMutex mSectionLock;
    eMBCompSlopeMode mSlopeMode = MBC_SLOPE_SIX;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    cMultiBCompCrossOverWidget *mCrossOverView = nullptr;
    cMultiBCompOverallGainCurveWidget *mGainCurveView = nullptr;
    UWORD mPixelCount = 0;
    double mCrossOverScale = 1.0;
    double mGainCurveScale = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
};
