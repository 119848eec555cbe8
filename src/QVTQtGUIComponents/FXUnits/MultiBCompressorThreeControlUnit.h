// The three-band multiband compressor's front panel: a low, a mid and a
// high band (LF, MF, HF) meeting at two crossovers, with link and relative
// editing of all three at once. The high band takes the numbers of a
// fourth band in names, listen points and meters (0, 1 and 3). GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/MultiBCompressorControlUnitBase.h"

class cMultiBCompressorThreeControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 27;
    static constexpr int NUMBER_OF_MBC3_BANDS = 3;
    static constexpr int NUMBER_OF_BANDS = NUMBER_OF_MBC3_BANDS;
    static constexpr int NUMBER_OF_CROSSOVERS = 2;
    // The high band's parameters follow the mid band's.
    static constexpr UWORD THRESHOLD_BAND_1_PARAM = 1;
    static constexpr UWORD THRESHOLD_BAND_3_PARAM = 2;
    static constexpr UWORD BAND_IN_BAND_1_PARAM = 5;
    static constexpr UWORD BAND_IN_BAND_3_PARAM = 6;
    static constexpr UWORD GAIN_BAND_1_PARAM = 9;
    static constexpr UWORD GAIN_BAND_3_PARAM = 10;
    static constexpr UWORD RATIO_BAND_1_PARAM = 13;
    static constexpr UWORD RATIO_BAND_3_PARAM = 14;
    static constexpr UWORD ATTACK_BAND_1_PARAM = 29;
    static constexpr UWORD ATTACK_BAND_3_PARAM = 30;
    static constexpr UWORD RELEASE_BAND_1_PARAM = 33;
    static constexpr UWORD RELEASE_BAND_3_PARAM = 34;

    cMultiBCompressorThreeControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

public slots:
    void LFBandSelected();
    void MFBandSelected();
    void HFBandSelected();
    void BlockBand0();
    void BlockBand1();
    void BlockBand3();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band3ThresholdChanged();
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band0GainChanged();
    void Band1GainChanged();
    void Band3GainChanged();
    void Band0RatioChanged();
    void Band1RatioChanged();
    void Band3RatioChanged();
    void Band0AttackPressed();
    void Band1AttackPressed();
    void Band3AttackPressed();
    void Band0ReleasePressed();
    void Band1ReleasePressed();
    void Band3ReleasePressed();
    void Band0GainPressed();
    void Band1GainPressed();
    void Band3GainPressed();
    void Band0ThresholdPressed();
    void Band1ThresholdPressed();
    void Band3ThresholdPressed();
    void Band0RatioPressed();
    void Band1RatioPressed();
    void Band3RatioPressed();
};
