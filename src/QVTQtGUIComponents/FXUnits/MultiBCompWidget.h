// The multiband compressor graph of the FX panels: a crossover view (the
// lower quarter: where the bands meet) over which sits the overall gain
// view (the upper three quarters: each band's make-up gain and the gain
// reduction the rack measures for it). It keeps, per band, the threshold,
// make-up gain, ratio and band-in state the panel mirrors from the unit's
// parameters, the slope mode, the bypass and the crossover frequencies as
// shown. A moved crossover is shown where the spacing rule of the
// compressor leaves it room; its neighbours stay where they are shown.
//
// Gain reductions arrive through the meter net object named at
// construction: its parameters 0x100 + band take each band's meter value
// (signed 16-bit, dB x 256) from the metering repeater.
//
// Threads: every setter, getter and paint runs on the GUI thread; the meter
// object takes its messages on the dispatch thread and only asks, queued,
// for a repaint. Each band's data is guarded by that band's mutex and the
// crossovers by their own, so a later drawing thread can read them.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QMutex>
#include <QWidget>

#include <array>

class cDynamicsMultiBCompMeterNetObject;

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
    static constexpr double MBC_LOWER_FREQ_BARRIER = 0.414;
    static constexpr double MBC_HIGHER_FREQ_BARRIER = 2.414;
    static constexpr int RATIO_ENTRIES = cDynamicsProgramDefines::MBC_RATIO_STEPS;
    static constexpr std::array<double, RATIO_ENTRIES> MULTI_B_COMP_RATIO_LOOKUP =
        MultiBCompWidgetDetail::RatioLookup();
    // The crossovers' parameter types (their bounds limit the spacing).
    static constexpr ULONG FIRST_FREQ_TYPE = 127;
    // The views' dB ranges: the gain view from -26 to +18, the crossover
    // view its top 6 dB.
    static constexpr double GAIN_VIEW_DB_MIN = -26.0;
    static constexpr double GAIN_VIEW_DB_MAX = 18.0;
    static constexpr double CROSSOVER_VIEW_DB_MIN = -6.0;
    // The threshold scale's 0 dB, on the parameter's level scale.
    static constexpr double LEVEL_OFFSET = 4608.0;

    // `name` is the meter net object's; style and lines are copied.
    cMultiBCompWidget(const char *name, eMBCBandNumber bands, const sGraphStyleData *style,
                      const sGainFreqGraphLineData *lines, QWidget *parent);
    ~cMultiBCompWidget() override;

    // Both views.
    void SetBypass(bool bypass);
    // The setters below trace "Band out of range! MBCBand: %d" and change
    // nothing for a band not below the band count.
    void SetMBCBandIn(UBYTE band, bool in);
    // A mode beyond the three is traced and taken as Slope 6.
    void SetMBCSlopeMode(eMBCompSlopeMode mode);
    // `level` in 1/256 dB on the parameter scale: 4608 is the graph's 0 dB.
    void SetThreshold(UBYTE band, double level);
    void SetGain(UBYTE band, double dB);
    // An index past the table is traced and held to its last entry.
    void SetRatio(UBYTE band, UWORD index);
    // Only the moved crossover's shown frequency changes.
    void SetFourBandFreqs(eMBCFreqParam changed, UWORD f0, UWORD f1, UWORD f2);
    void SetThreeBandFreqs(eMBCFreqParam changed, UWORD low, UWORD high);

    int GetBandCount() const { return mBandCount; }
    bool IsBypassed() const { return mBypass; }
    bool IsBandIn(int band) const;
    eMBCompSlopeMode GetSlopeMode() const { return mSlopeMode; }
    // The stored values: threshold in dB of the graph's scale, gain as a
    // linear factor, ratio as 1 - 1/R.
    double GetThresholdDB(int band) const;
    double GetGain(int band) const;
    double GetRatioMultiplier(int band) const;
    // The word a crossover is shown at; 0 before it was set.
    UWORD GetShownFrequency(int crossover) const;
    // The last gain reduction measured for the band (dB x 256).
    SWORD GetGainReduction(int band) const;
    cDynamicsMultiBCompMeterNetObject *GetMeterObject() const { return mMeterObject.get(); }
    const sGraphStyleData &GetStyle() const { return mStyle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct sBand
    {
        mutable QMutex mLock;
        bool mIn = true;
        double mThresholdDB = 0.0;
        double mGain = 1.0;
        double mRatioMultiplier = 0.0;
    };
    bool BandValid(UBYTE band) const;
    // The moved crossover's shown word.
    void Show(int crossover, UWORD word);
    void PaintGrid(QPainter &painter, const QRect &view, double dbMin, double dbMax) const;
    int XOfWord(UWORD word) const;

    const int mBandCount;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    std::array<sBand, MAX_BANDS> mBands;
    mutable QMutex mCrossoverLock;
    std::array<UWORD, MAX_CROSSOVERS> mShown{};
    eMBCompSlopeMode mSlopeMode = MBC_SLOPE_SIX;
    bool mBypass = false;
    tNetObjectPtr<cDynamicsMultiBCompMeterNetObject> mMeterObject;
};
