// What the multiband compressor panels do with band presses and with the
// values that come back through their drivers.
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorControlUnitBase.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace MultiBCompressorControlUnitSlotsDetail
{
// The linear-offset parameters: 16 values a step about 0x8000.
constexpr int OFFSET_ZERO = 0x8000;
constexpr int OFFSET_STEP = 16;
// A threshold step is 1 dB, a level 1/256 dB.
constexpr int LEVEL_PER_STEP = 256;
// The detector types whose attack and release apply carry this bit.
constexpr UWORD MANUAL_TIMES = 0x0100;
} // namespace MultiBCompressorControlUnitSlotsDetail

void cMultiBCompressorControlUnitBase::SetActiveBand(UBYTE band)
{
    if (band >= mDescription.mBands || band == mActiveBand)
        return;
    for (int b = 0; b < mDescription.mBands; ++b)
        mBands[size_t(b)].mBox->hide();
    mActiveBand = band;
    mBands[band].mBox->show();
}

// A band that is out, or a bypassed unit, lies under the fades.
void cMultiBCompressorControlUnitBase::BlockBand(int b)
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

void cMultiBCompressorControlUnitBase::SlopeStateChanged()
{
    const eMBCompSlopeMode mode = eMBCompSlopeMode(mSlopeSwitch->GetCurrentState());
    const QString name = cFXGUIIdentity::GetMBCSlopeName(mode);
    mSlopeButton->SetLabelText(name, name);
    mGraph->SetMBCSlopeMode(mode);
}

// The automatic detectors set their own times: attack and release give way.
void cMultiBCompressorControlUnitBase::TypeStateChanged()
{
    using namespace MultiBCompressorControlUnitSlotsDetail;
    const sFXMBCType type = cFXGUIIdentity::GetMBCType(mTypeSwitch->GetCurrentState());
    const bool times = (type.mCode & MANUAL_TIMES) != 0;
    mTypeButton->SetLabelText(type.mName, type.mName);
    for (int b = 0; b < mDescription.mBands; ++b)
    {
        sBand &band = mBands[size_t(b)];
        band.mLinkLabel->SetActive(times);
        band.mAttackLabel->SetActive(times);
        band.mReleaseLabel->SetActive(times);
        band.mAttack->setEnabled(times);
        band.mRelease->setEnabled(times);
    }
}

void cMultiBCompressorControlUnitBase::ToggleGraphMode()
{
    mLargeGraph = !mLargeGraph;
    // The enlarged graph covers the band controls: no surface control may
    // stay on them.
    if (mLargeGraph)
    {
        for (int b = 0; b < mDescription.mBands; ++b)
        {
            sBand &band = mBands[size_t(b)];
            band.mGain->PublicRequestDisconnection();
            band.mThreshold->PublicRequestDisconnection();
            band.mRatio->PublicRequestDisconnection();
        }
        mLinkControl->PublicRequestDisconnection();
        mRelativeControl->PublicRequestDisconnection();
    }
    LayoutGraph();
}

UWORD cMultiBCompressorControlUnitBase::BoundedValue(const cUserControlDriverWrapper *wrapper, UWORD index) const
{
    // Before a value has come there is none to read: the lower bound stands.
    const bool read = wrapper != nullptr && wrapper->GetValueInterpreter() != nullptr;
    const UWORD value = read ? wrapper->GetValueInterpreter()->GetCurrentValue() : 0;
    if (GetFXUnit() == nullptr)
        return value;
    // A peer may send any word; the graph's tables end at the bounds.
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(mBuiltFor, index);
    return cFXProgramDefine::RangeLimitValue(value, record.mMin, record.mMax);
}

void cMultiBCompressorControlUnitBase::ThresholdChanged(int b)
{
    using namespace MultiBCompressorControlUnitSlotsDetail;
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
    ValueCameBack(b, MBC_ACTIVE_CONTROL_THRESHOLD);
}

void cMultiBCompressorControlUnitBase::FrequencyChanged(int crossover)
{
    const int crossovers = mDescription.mCrossovers;
    UWORD f[MAX_CROSSOVERS] = {};
    for (int k = 0; k < crossovers; ++k)
    {
        if (mCrossoverWrappers[size_t(k)] == nullptr)
            return;
        f[k] = BoundedValue(mCrossoverWrappers[size_t(k)], UWORD(FREQUENCY_0_PARAM + k));
    }
    // Shown only: the crossovers themselves stay as the unit has them.
    const auto moved = cMultiBCompWidget::eMBCFreqParam(crossover);
    if (crossovers == MAX_CROSSOVERS)
        mGraph->SetFourBandFreqs(moved, f[0], f[1], f[2]);
    else
        mGraph->SetThreeBandFreqs(moved, f[0], f[1]);
}

void cMultiBCompressorControlUnitBase::GainChanged(int b)
{
    sBand &band = mBands[size_t(b)];
    if (band.mGainWrapper == nullptr)
        return;
    const UWORD value = BoundedValue(band.mGainWrapper, UWORD(GAIN_BAND_0_PARAM + b));
    mGraph->SetGain(UBYTE(b), cFXProgramDefine::GetFromOffsetHalved(value));
    ValueCameBack(b, MBC_ACTIVE_CONTROL_GAIN);
}

void cMultiBCompressorControlUnitBase::RatioChanged(int b)
{
    using namespace MultiBCompressorControlUnitSlotsDetail;
    sBand &band = mBands[size_t(b)];
    if (band.mRatioWrapper == nullptr)
        return;
    const UWORD value = BoundedValue(band.mRatioWrapper, UWORD(RATIO_BAND_0_PARAM + b));
    // Below the table's first step there is no ratio to show (no value yet,
    // or a program that has none there).
    if (int(value) < OFFSET_ZERO)
        return;
    mGraph->SetRatio(UBYTE(b), UWORD((int(value) - OFFSET_ZERO) / OFFSET_STEP));
    ValueCameBack(b, MBC_ACTIVE_CONTROL_RATIO);
}
