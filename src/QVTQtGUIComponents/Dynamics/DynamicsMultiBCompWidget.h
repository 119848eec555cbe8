// The multiband compressor graph of the dynamics page. It owns the
// crossover filter sections of both layouts (8 for three bands, 12 for
// four) and the four bands, keeps the three crossover frequencies, the
// slope mode and the layout, keeps each upper crossover at least 2.414
// times its lower neighbour, and offers the setters the control form
// mirrors the unit's values through. Per pixel column it computes, lazily
// and behind a chain of dirty flags, every section's response, each band's
// crossover response and its y in the crossover view, and the band's static
// (make-up gain) and potential (most gain change) functions; the paint
// draws the band spans and crossovers over the shared grid, and gain
// reductions arrive through "<form> Meter Netobject". Drags are reported
// through the two drivers. GUI thread.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompBand.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompCrossOverWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompDrivers.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"
#include "QVTQtGUIComponents/Dynamics/PravelGraphBase.h"

#include <QMutex>

#include <array>
#include <complex>
#include <memory>
#include <vector>

class cDynamicsMultiBCompWidget : public cPravelGraphBase
{
    Q_OBJECT
public:
    static constexpr eDynMBCFreqParam MBC_FREQ_1 = MBC_FREQ_PARAM_1;
    static constexpr eDynMBCFreqParam MBC_FREQ_2 = MBC_FREQ_PARAM_2;
    static constexpr eDynMBCFreqParam MBC_FREQ_3 = MBC_FREQ_PARAM_3;

    static constexpr int CROSSOVERS = 3;
    // The codes of 10 Hz and 20 kHz: the shared multiband range, built while
    // the program loads, so they are read only once it runs.
    static const UWORD &AES_FREQ_MIN;
    static const UWORD &AES_FREQ_MAX;
    static constexpr double CROSSOVER_DB_RANGE_MIN = -6.0;
    static constexpr double CROSSOVER_DB_RANGE_MAX = 0.0;
    static constexpr double OVERALL_GAIN_CURVE_DB_RANGE_MIN = -26.0;
    static constexpr double OVERALL_GAIN_CURVE_DB_RANGE_MAX = 18.0;
    static constexpr double MBC_LOWER_FREQ_BARRIER = MultiBandCompConstants::MBC_LOWER_FREQ_BARRIER;
    static constexpr double MBC_HIGHER_FREQ_BARRIER = MultiBandCompConstants::MBC_HIGHER_FREQ_BARRIER;
    static constexpr int MBC3_8PEQ_BANDS = 8;
    static constexpr int MBC4_12PEQ_BANDS = 12;
    static constexpr int RATIO_ENTRIES = cDynamicsProgramDefines::MBC_RATIO_STEPS;
    static constexpr double ZERO_MAGNITUDE_DB = -80.0;
    // 1 - 1/R of one of the unit's ratio steps, held to the table.
    static double RatioMultiplier(int index);
    static const UBYTE MBC4_BAND_0_SUB_BANDS[2];
    static const UBYTE MBC4_BAND_1_SUB_BANDS[4];
    static const UBYTE MBC4_BAND_2_SUB_BANDS[4];
    static const UBYTE MBC4_BAND_3_SUB_BANDS[2];
    static const UBYTE MBC3_BAND_0_SUB_BANDS[2];
    static const UBYTE MBC3_BAND_1_SUB_BANDS[4];
    static const UBYTE MBC3_BAND_2_SUB_BANDS[2];
    static const QColor MBC_BAND_COLORS[BANDS];
    static const QColor MBC_BAND_POLY_COLORS_TOP[BANDS];
    static const QColor MBC_BAND_POLY_COLORS_BOTTOM[BANDS];

    // The style and grid are copied; the drivers are not owned.
    cDynamicsMultiBCompWidget(iDynamicsMultiBCompFreqDriver *freqDriver, iDynamicsMultiBCompGainDriver *gainDriver,
                              const char *meterObjectName, const sGraphStyleData *style,
                              const sGainFreqGraphLineDataWithLegend *lines, QWidget *parent);
    ~cDynamicsMultiBCompWidget() override;

    void SetFreqsTFTActive(bool first, bool second, bool third);
    std::array<bool, CROSSOVERS> GetFreqsTFTActive() const { return mTFTFreqs; }
    void DeSelectGainBand();
    void DeSelectFreq();
    // The gain-curve view's highlight, as well as the base's record of it.
    void SelectTFTBand(int band);
    void SelectAllTFTBands();
    void DeSelectTFTBand();
    // Both views.
    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool draw);
    cDynamicsMultiBCompCrossOverWidget *GetCrossOverView() const { return mCrossOverView; }
    cDynamicsMultiBCompOverallGainCurveWidget *GetGainCurveView() const { return mGainCurveView; }

    // An unchanged layout does nothing; the codes are stored as given.
    void SetNumberOfActiveBands(bool threeBands, UWORD f1, UWORD f2, UWORD f3);
    bool IsThreeBand() const { return mThreeBands; }
    // The spacing rule, the parameters' ranges, then only the sections of
    // the changed frequency; returns its stored code.
    UWORD SetBandFreqs(eDynMBCFreqParam param, UWORD f1, UWORD f2, UWORD f3);
    void RangeLimitThreeBandFreqs(eDynMBCFreqParam param, UWORD &f1, UWORD &f3) const;
    void RangeLimitFourBandFreqs(eDynMBCFreqParam param, UWORD &f1, UWORD &f2, UWORD &f3) const;
    // The spacing rule itself, on frequencies in Hz, for any graph of the
    // compressor: the moved crossover pushes its neighbours to stay
    // MBC_HIGHER_FREQ_BARRIER apart, each stopped at its own lowest or
    // highest frequency, and gives way itself where they cannot. Every
    // frequency the rule moves is changed in place.
    static void SpaceThreeBandFreqs(eDynMBCFreqParam param, double &low, double &high, double lowest, double highest);
    static void SpaceFourBandFreqs(eDynMBCFreqParam param, std::array<double, CROSSOVERS> &hz,
                                   const std::array<double, CROSSOVERS> &lowest,
                                   const std::array<double, CROSSOVERS> &highest);
    void SetMBCSlopeMode(ePravelMBCompSlopeMode mode);
    ePravelMBCompSlopeMode GetMBCSlopeMode() const { return mSlopeMode; }
    // A band above 3 is traced and changes nothing.
    void SetGain(int band, UWORD code);
    // v in 1/256 dB, 18 dB above the threshold scale.
    void SetThreshold(int band, double v);
    // An index beyond the table is held to its last entry, with a trace.
    void SetRatio(int band, UWORD index);
    void SetMBCBandIn(int band, bool in);
    void UpdateFreqPositions(bool setSections);
    void InitBasedOnSize();
    void Resizeing();

    // The computation steps each paint runs where its flags are set.
    void UpdatePEQBBands();
    void UpdateSplaneFunction(cDynamicsMultiBCompSPlanePEQBand *section);
    void UpdateMBCFunctionStash(cDynamicsMultiBCompBand *band);
    void UpdateMBCStaticGainFunctionStash(cDynamicsMultiBCompBand *band);
    void UpdateMBCPotentialGain(cDynamicsMultiBCompBand *band);
    void UpdateMBCPotentialGainFunctionStash(cDynamicsMultiBCompBand *band);
    void UpdateMBCCrossOverPixelY(cDynamicsMultiBCompBand *band);
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCBandsForOverallGainCurve();

    static double GetGraphPosFromFreq(int code, int n);
    static UWORD GetFreqFromGraphPos(int x, int n);
    double GetCrossOverGraphPosFromGain(double dB) const { return (0.0 - dB) * mCrossOverPixelsPerDB; }
    double GetGainFromCrossOverGraphPos(double y) const { return 0.0 - y / mCrossOverPixelsPerDB; }
    double GetOverallGainCurveGraphPosFromGain(double dB) const { return (18.0 - dB) * mGainPixelsPerDB; }
    double GetGainFromOverallGainCurveGraphPos(double y) const { return 18.0 - y / mGainPixelsPerDB; }

    double GetGainPixelsPerDB() const { return mGainPixelsPerDB; }
    double GetCrossOverPixelsPerDB() const { return mCrossOverPixelsPerDB; }
    UWORD GetPixelCount() const { return mPixelCount; }
    UWORD GetFreq(int crossover) const;
    cDynamicsMultiBCompBand *GetBand(int band) const;
    cDynamicsMultiBCompSPlanePEQBand *GetSection(bool threeBands, int section) const;
    const std::vector<std::complex<double>> &GetCrossOverResponse(int band) const;
    const std::vector<double> &GetCrossOverY(int band) const;
    const std::vector<std::complex<double>> &GetStaticFunction(int band) const;
    const std::vector<std::complex<double>> &GetPotentialFunction(int band) const;

protected:
    // The two views draw everything.
    void paintEvent(QPaintEvent *) override {}
    void resizeEvent(QResizeEvent *event) override;

private:
    bool BandIndexValid(int band) const;
    void RepaintViews();
    // The bands the active layout uses, lowest first.
    std::vector<cDynamicsMultiBCompBand *> ActiveBands() const;
    std::vector<cDynamicsMultiBCompSPlanePEQBand *> ActiveSections() const;
    void MarkActiveSectionsDirty();
    void WriteSectionFrequencies(int first, int last, UWORD code);

    iDynamicsMultiBCompGainDriver *mGainDriver;
    iDynamicsMultiBCompFreqDriver *mFreqDriver;
    std::array<bool, CROSSOVERS> mTFTFreqs{};
    cDynamicsMultiBCompCrossOverWidget *mCrossOverView = nullptr;
    cDynamicsMultiBCompOverallGainCurveWidget *mGainCurveView = nullptr;
    bool mThreeBands = false;
    std::array<std::unique_ptr<cDynamicsMultiBCompSPlanePEQBand>, MBC3_8PEQ_BANDS> mThreeBandSections;
    std::array<std::unique_ptr<cDynamicsMultiBCompSPlanePEQBand>, MBC4_12PEQ_BANDS> mFourBandSections;
    std::array<std::unique_ptr<cDynamicsMultiBCompBand>, BANDS> mBands;
    mutable QMutex mLock;
    ePravelMBCompSlopeMode mSlopeMode = PRAVEL_MBC_SLOPE_SIX;
    UWORD mPixelCount = 0;
    std::array<UWORD, CROSSOVERS> mFreqs{};
    double mCrossOverPixelsPerDB = 1.0;
    double mGainPixelsPerDB = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
};
