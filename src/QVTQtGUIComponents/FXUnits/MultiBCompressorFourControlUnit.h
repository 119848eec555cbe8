// The four-band multiband compressor's front panel: four bands (LF, LM, HM,
// HF) meeting at three crossovers, with link and relative editing of all
// four bands at once. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/MultiBCompressorControlUnitBase.h"

// Adds to cMultiBCompressorControlUnitBase just the constants of the four-band unit, a constructor
// and a set of argument-free slots; it declares no data of its own. Each slot stands for one fixed
// band or crossover, so the signal that fires it need not say which one it means. The slots hand
// that number to methods inherited from the base, which all bands share. Bands count from 0 for LF
// to 3 for HF.
class cMultiBCompressorFourControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 26;
    static constexpr int NUMBER_OF_MBC4_BANDS = 4;
    static constexpr int NUMBER_OF_BANDS = NUMBER_OF_MBC4_BANDS;
    // One fewer than the bands, since a crossover lies between two neighbours: 4 bands give 3.
    static constexpr int NUMBER_OF_CROSSOVERS = 3;
    static constexpr UWORD FREQUENCY_2_PARAM = 22;

    cMultiBCompressorFourControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

public slots:
    void LFBandSelected();
    void LMBandSelected();
    void HMBandSelected();
    void HFBandSelected();
    void BlockBand0();
    void BlockBand1();
    void BlockBand2();
    void BlockBand3();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band2ThresholdChanged();
    void Band3ThresholdChanged();
    // Frequencies belong to crossovers, not bands, so this group ends at Band2.
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band2FrequencyChanged();
    void Band0GainChanged();
    void Band1GainChanged();
    void Band2GainChanged();
    void Band3GainChanged();
    void Band0RatioChanged();
    void Band1RatioChanged();
    void Band2RatioChanged();
    void Band3RatioChanged();
    void Band0AttackPressed();
    void Band1AttackPressed();
    void Band2AttackPressed();
    void Band3AttackPressed();
    void Band0ReleasePressed();
    void Band1ReleasePressed();
    void Band2ReleasePressed();
    void Band3ReleasePressed();
    void Band0GainPressed();
    void Band1GainPressed();
    void Band2GainPressed();
    void Band3GainPressed();
    void Band0ThresholdPressed();
    void Band1ThresholdPressed();
    void Band2ThresholdPressed();
    void Band3ThresholdPressed();
    void Band0RatioPressed();
    void Band1RatioPressed();
    void Band2RatioPressed();
    void Band3RatioPressed();
};
