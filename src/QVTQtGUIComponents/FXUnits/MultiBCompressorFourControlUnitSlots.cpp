// What the four-band compressor's panel does with presses and with the
// values that come back through its drivers.
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace MultiBCompressorFourControlUnitSlotsDetail
{
// The linear-offset parameters: 16 values a step about 0x8000.
constexpr int OFFSET_ZERO = 0x8000;
constexpr int OFFSET_STEP = 16;
// A threshold step is 1 dB, a level 1/256 dB.
constexpr int LEVEL_PER_STEP = 256;
// The detector types whose attack and release apply carry this bit.
constexpr UWORD MANUAL_TIMES = 0x0100;
} // namespace MultiBCompressorFourControlUnitSlotsDetail

void cMultiBCompressorFourControlUnit::SetActiveBand(UBYTE band)
{
    if (band >= NUMBER_OF_BANDS || band == mActiveBand)
        return;
    for (sBand &each : mBands)
        each.mBox->hide();
    mActiveBand = band;
    mBands[band].mBox->show();
}

void cMultiBCompressorFourControlUnit::LFBandSelected() { SetActiveBand(0); }
void cMultiBCompressorFourControlUnit::LMBandSelected() { SetActiveBand(1); }
void cMultiBCompressorFourControlUnit::HMBandSelected() { SetActiveBand(2); }
void cMultiBCompressorFourControlUnit::HFBandSelected() { SetActiveBand(3); }

// A band that is out, or a bypassed unit, lies under the fades.
void cMultiBCompressorFourControlUnit::BlockBand(int b)
{
    sBand &band = mBands[size_t(b)];
    const bool in = band.mIn->GetCurrentState() != 0;
    const bool bypass = mBypassSwitch->GetCurrentState() != 0;
    const bool faded = !in || bypass;
    band.mBandFade->setVisible(faded);
    band.mBoxFade->setVisible(faded);
    mGraph->SetBypass(bypass);
    mGraph->SetMBCBandIn(UBYTE(b), in);
}

void cMultiBCompressorFourControlUnit::BlockBand0() { BlockBand(0); }
void cMultiBCompressorFourControlUnit::BlockBand1() { BlockBand(1); }
void cMultiBCompressorFourControlUnit::BlockBand2() { BlockBand(2); }
void cMultiBCompressorFourControlUnit::BlockBand3() { BlockBand(3); }

void cMultiBCompressorFourControlUnit::SlopeStateChanged()
{
    const eMBCompSlopeMode mode = eMBCompSlopeMode(mSlopeSwitch->GetCurrentState());
    const QString name = cFXGUIIdentity::GetMBCSlopeName(mode);
    mSlopeButton->SetLabelText(name, name);
    mGraph->SetMBCSlopeMode(mode);
}

// The automatic detectors set their own times: attack and release give way.
void cMultiBCompressorFourControlUnit::TypeStateChanged()
{
    using namespace MultiBCompressorFourControlUnitSlotsDetail;
    const sFXMBCType type = cFXGUIIdentity::GetMBCType(mTypeSwitch->GetCurrentState());
    const bool times = (type.mCode & MANUAL_TIMES) != 0;
    mTypeButton->SetLabelText(type.mName, type.mName);
    for (sBand &band : mBands)
    {
        band.mLinkLabel->SetActive(times);
        band.mAttackLabel->SetActive(times);
        band.mReleaseLabel->SetActive(times);
        band.mAttack->setEnabled(times);
        band.mRelease->setEnabled(times);
    }
}

void cMultiBCompressorFourControlUnit::ToggleGraphMode()
{
    mLargeGraph = !mLargeGraph;
    // The enlarged graph covers the band controls: no surface control may
    // stay on them.
    if (mLargeGraph)
    {
        for (sBand &band : mBands)
        {
            band.mGain->PublicRequestDisconnection();
            band.mThreshold->PublicRequestDisconnection();
            band.mRatio->PublicRequestDisconnection();
        }
        mLinkControl->PublicRequestDisconnection();
        mRelativeControl->PublicRequestDisconnection();
    }
    LayoutGraph();
}

UWORD cMultiBCompressorFourControlUnit::BoundedValue(const cUserControlDriverWrapper *wrapper, UWORD index) const
{
    if (wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
        return 0;
    const UWORD value = wrapper->GetValueInterpreter()->GetCurrentValue();
    if (GetFXUnit() == nullptr)
        return value;
    // A peer may send any word; the graph's tables end at the bounds.
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), index);
    return cFXProgramDefine::RangeLimitValue(value, record.mMin, record.mMax);
}

void cMultiBCompressorFourControlUnit::ThresholdChanged(int b)
{
    using namespace MultiBCompressorFourControlUnitSlotsDetail;
    sBand &band = mBands[size_t(b)];
    if (band.mThresholdWrapper == nullptr)
        return;
    const UWORD value = BoundedValue(band.mThresholdWrapper, UWORD(THRESHOLD_BAND_0_PARAM + b));
    const SWORD level = SWORD(((int(value) - OFFSET_ZERO) / OFFSET_STEP) * LEVEL_PER_STEP);
    band.mThresholdMeter->SetThreshold(level);
    if (band.mFocusedMeter->GetThreshold() != level)
    {
        band.mFocusedMeter->SetThreshold(level);
        band.mFocusedMeter->UpdateMeter();
    }
    mGraph->SetThreshold(UBYTE(b), double(level));
}

void cMultiBCompressorFourControlUnit::FrequencyChanged(int crossover)
{
    if (mCrossoverWrappers[0] == nullptr || mCrossoverWrappers[1] == nullptr || mCrossoverWrappers[2] == nullptr)
        return;
    UWORD f[NUMBER_OF_CROSSOVERS];
    for (int k = 0; k < NUMBER_OF_CROSSOVERS; ++k)
        f[k] = BoundedValue(mCrossoverWrappers[size_t(k)], UWORD(FREQUENCY_0_PARAM + k));
    // Shown only: the crossovers themselves stay as the unit has them.
    mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(crossover), f[0], f[1], f[2]);
}

void cMultiBCompressorFourControlUnit::GainChanged(int b)
{
    sBand &band = mBands[size_t(b)];
    if (band.mGainWrapper == nullptr)
        return;
    const UWORD value = BoundedValue(band.mGainWrapper, UWORD(GAIN_BAND_0_PARAM + b));
    mGraph->SetGain(UBYTE(b), cFXProgramDefine::GetFromOffsetHalved(value));
}

void cMultiBCompressorFourControlUnit::RatioChanged(int b)
{
    using namespace MultiBCompressorFourControlUnitSlotsDetail;
    sBand &band = mBands[size_t(b)];
    if (band.mRatioWrapper == nullptr)
        return;
    const UWORD value = BoundedValue(band.mRatioWrapper, UWORD(RATIO_BAND_0_PARAM + b));
    mGraph->SetRatio(UBYTE(b), UWORD((int(value) - OFFSET_ZERO) / OFFSET_STEP));
}

void cMultiBCompressorFourControlUnit::Band0ThresholdChanged() { ThresholdChanged(0); }
void cMultiBCompressorFourControlUnit::Band1ThresholdChanged() { ThresholdChanged(1); }
void cMultiBCompressorFourControlUnit::Band2ThresholdChanged() { ThresholdChanged(2); }
void cMultiBCompressorFourControlUnit::Band3ThresholdChanged() { ThresholdChanged(3); }
void cMultiBCompressorFourControlUnit::Band0FrequencyChanged() { FrequencyChanged(0); }
void cMultiBCompressorFourControlUnit::Band1FrequencyChanged() { FrequencyChanged(1); }
void cMultiBCompressorFourControlUnit::Band2FrequencyChanged() { FrequencyChanged(2); }
void cMultiBCompressorFourControlUnit::Band0GainChanged() { GainChanged(0); }
void cMultiBCompressorFourControlUnit::Band1GainChanged() { GainChanged(1); }
void cMultiBCompressorFourControlUnit::Band2GainChanged() { GainChanged(2); }
void cMultiBCompressorFourControlUnit::Band3GainChanged() { GainChanged(3); }
void cMultiBCompressorFourControlUnit::Band0RatioChanged() { RatioChanged(0); }
void cMultiBCompressorFourControlUnit::Band1RatioChanged() { RatioChanged(1); }
void cMultiBCompressorFourControlUnit::Band2RatioChanged() { RatioChanged(2); }
void cMultiBCompressorFourControlUnit::Band3RatioChanged() { RatioChanged(3); }
