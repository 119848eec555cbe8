// The dynamic-EQ page's editing: each band's above/below, cut/boost,
// frequency, width and threshold, as the unit echoes them through the
// band's controls, go to the dynamic-EQ graph and the band's threshold
// meter; the band switch and the bypass shade the band; what the user drags
// on the graph goes to the unit through the band's hidden frequency and
// cut/boost controls, and a picked band takes the external controller.
// GUI thread.
#include "TouchScreen/Forms/PravelControlForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cmath>

namespace PravelControlFormDynEQDetail
{
// A list index 0 lies within half a step of 0x8000.
constexpr UWORD FIRST_ENTRY_LOWEST = 0x7FF1;
// Fifteen codes on either side of 0x8000 belong to entry 0, both ends included: 0x7FF1 and 0x800F
// count, 0x7FF0 and 0x8010 do not.
constexpr UWORD FIRST_ENTRY_HIGHEST = 0x800F;
} // namespace PravelControlFormDynEQDetail

// Guards the calls that come from the graph, because the band is used as an index into mDynEQ and
// as an offset from a point number. A refused band is traced and the caller skips its band work.
bool cPravelControlForm::GraphBandValid(int band)
{
    if (band >= 0 && band < BANDS)
        return true;
    ERR_TRACE("Unhandled Band Index: %d", band);
    return false;
}

// A point without a wrapper or interpreter reads as 0, the same as a real zero, so the setters
// below have to cope with 0 as an input.
UWORD cPravelControlForm::PointValue(int point) const
{
    cUserControlDriverWrapper *wrapper = GetPointWrapper(point);
    cJTCCValueInterpreterQObject *value = wrapper != nullptr ? wrapper->GetValueInterpreter() : nullptr;
    return value != nullptr ? value->GetCurrentValue() : 0;
}

void cPravelControlForm::ConnectDynEQ4SignalsAndInitStates()
{
    // The two arrays run in parallel: entry k of the setters handles entry k of the kinds, so both
    // must be extended together and in the same order. The points of one kind are numbered
    // consecutively by band, hence kinds[k] + b.
    const int kinds[] = {PRAVEL_POINT_DYN_EQ_ABOVE_BELOW, PRAVEL_POINT_DYN_EQ_CUT_BOOST, PRAVEL_POINT_DYN_EQ_FREQUENCY,
                         PRAVEL_POINT_DYN_EQ_WIDTH, PRAVEL_POINT_DYN_EQ_THRESHOLD};
    void (cPravelControlForm::*setters[])(int) = {
        &cPravelControlForm::DynEQ4BandAboveBelowChanged, &cPravelControlForm::DynEQ4BandCutBoostChanged,
        &cPravelControlForm::DynEQ4BandFrequencyChanged, &cPravelControlForm::DynEQ4BandWidthChanged,
        &cPravelControlForm::DynEQ4BandThresholdChanged};
    for (int b = 0; b < BANDS; ++b)
        connect(mDynEQ[size_t(b)].mBandIn, &cUserControlSwitch::StateChangedSignal, this,
                [this, b] { BlockDynEQ4Band(b); });
    for (int b = 0; b < BANDS; ++b)
        for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; ++k)
        {
            cUserControlDriverWrapper *wrapper = GetPointWrapper(kinds[k] + b);
            // A point that is not linked gets no connection, but its setter still runs once in the
            // last loop and then works from 0.
            if (wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
                continue;
            const auto setter = setters[k];
            connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                    [this, setter, b] { (this->*setter)(b); });
        }
    for (int b = 0; b < BANDS; ++b)
    {
        // The connections only report later changes, so the present state of each band is pushed
        // once here. The graph, the threshold meters and the bypass switch must exist by now, as
        // the setters use them unchecked.
        BlockDynEQ4Band(b);
        for (auto setter : setters)
            (this->*setter)(b);
    }
    mDynEQGraph->SelectBand(nullptr);
}

void cPravelControlForm::DynEQ4BandAboveBelowChanged(int band)
{
    using namespace PravelControlFormDynEQDetail;
    const UWORD raw = PointValue(PRAVEL_POINT_DYN_EQ_ABOVE_BELOW + band);
    // Codes around 0x8000 give true; any other code, including the 0 of an unlinked point, gives
    // false.
    mDynEQGraph->SetAboveBelow(band, raw >= FIRST_ENTRY_LOWEST && raw <= FIRST_ENTRY_HIGHEST);
}

void cPravelControlForm::DynEQ4BandCutBoostChanged(int band)
{
    UWORD index = PointValue(PRAVEL_POINT_DYN_EQ_CUT_BOOST + band);
    // An index beyond the list becomes entry 0, not the last entry, so the ratio and the index
    // passed to the graph still describe the same entry.
    if (index >= cDynamicsProgramDefines::DYN_EQ_CUT_BOOST_ENTRIES)
        index = 0;
    mDynEQGraph->SetRatioG(band, cDynamicsProgramDefines::GetDynEQRatioForCutBoost(index), UBYTE(index));
}

void cPravelControlForm::DynEQ4BandFrequencyChanged(int band)
{
    mDynEQGraph->SetFreq(band, PointValue(PRAVEL_POINT_DYN_EQ_FREQUENCY + band));
}

void cPravelControlForm::DynEQ4BandWidthChanged(int band)
{
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_DYN_EQ_WIDTH);
    const UWORD raw = cDynamicsProgramDefines::RangeLimitValue(PointValue(PRAVEL_POINT_DYN_EQ_WIDTH + band),
                                                               range.mMinimum, range.mMaximum);
    // Signed arithmetic lets a code below CODE_ZERO give a negative step. The division drops the
    // remainder toward zero: CODE_ZERO + 47 is step 2, and anything up to 15 codes either side of
    // CODE_ZERO is step 0.
    const int step = (int(raw) - int(cDynamicsProgramDefines::CODE_ZERO)) / 16;
    cDynamicsDynEQBand::ePravelDynEQBandType shape = cDynamicsDynEQBand::PRAVEL_DYN_EQ_BELL;
    // Step 0 turns only the two outer bands into shelves; on the middle bands it remains a bell,
    // as every other step does on all bands.
    if (step == 0 && band == PRAVEL_DYN_EQ_BAND_0)
        shape = cDynamicsDynEQBand::PRAVEL_DYN_EQ_LOW_SHELF;
    else if (step == 0 && band == PRAVEL_DYN_EQ_BAND_3)
        shape = cDynamicsDynEQBand::PRAVEL_DYN_EQ_HIGH_SHELF;
    mDynEQGraph->SetEQTypeAndQ(band, shape, cDynamicsProgramDefines::GetDynEQQForWidthStep(step));
}

void cPravelControlForm::DynEQ4BandThresholdChanged(int band)
{
    const double dB = cDynamicsProgramDefines::GetFromOffsetHalved(PointValue(PRAVEL_POINT_DYN_EQ_THRESHOLD + band));
    // The level counts 1/256 dB. The meter takes it as it is, while the graph gets it 4608 / 256 =
    // 18 dB lower: -10 dB becomes -2560 for the meter and (-2560 - 4608) / 256 = -28 for the
    // graph.
    const SWORD level = SWORD(std::trunc(dB * 256.0));
    mDynEQ[size_t(band)].mThresholdMeter->SetThreshold(level);
    mDynEQGraph->SetThreshdBFS(band, (level - 4608) * 0.00390625);
}

void cPravelControlForm::BlockDynEQ4Band(int band)
{
    sDynEQBand &b = mDynEQ[size_t(band)];
    const bool in = b.mBandIn->GetCurrentState() != 0;
    // Bypass shades the column but does not reach the graph band: with the unit bypassed and the
    // band in, the shade shows while the graph still draws the band as in.
    b.mShade->setVisible(mBypassSwitch->GetCurrentState() != 0 || !in);
    mDynEQGraph->SetEQBandIn(band, in);
}

void cPravelControlForm::DynEQFrequencyDragged(ePravelDynEQBandSubType band, UWORD frequency)
{
    // The drag is posted to the band's control and not drawn here; the graph follows when the
    // control reports the change to DynEQ4BandFrequencyChanged.
    if (GraphBandValid(band))
        GetPointWrapper(PRAVEL_POINT_DYN_EQ_FREQUENCY + band)->PostContinuousControllerValue(frequency);
}

void cPravelControlForm::DynEQCutBoostDragged(ePravelDynEQBandSubType band, UWORD index)
{
    if (GraphBandValid(band))
        GetPointWrapper(PRAVEL_POINT_DYN_EQ_CUT_BOOST + band)->PostContinuousControllerValue(index);
}

void cPravelControlForm::DynEQFrequencyDragpointActive(ePravelDynEQBandSubType band)
{
    if (GraphBandValid(band))
    {
        cUserControl *control = nullptr;
        // The hover text mode picks the control that asks for the controller: cut/boost in mode 1,
        // frequency in mode 0. Another mode is traced and connects nothing.
        if (mDynEQHoverTextMode == 1)
            control = mDynEQ[size_t(band)].mCutBoost;
        else if (mDynEQHoverTextMode == 0)
            control = mDynEQ[size_t(band)].mFrequency;
        else
            ERR_TRACE("Unhandled HoverTextMode: %d", int(mDynEQHoverTextMode));
        if (control != nullptr)
            control->PublicRequestConnection();
    }
    // Outside the band check, so the compressor graph gives up its selection even when the band
    // was refused.
    mMBCGraph->DeSelectGainBand();
    mMBCGraph->DeSelectFreq();
}

void cPravelControlForm::DynEQCutBoostDragpointActive(ePravelDynEQBandSubType band)
{
    // Unlike the frequency drag point, this one takes cut/boost whatever the hover text mode is.
    if (GraphBandValid(band))
        mDynEQ[size_t(band)].mCutBoost->PublicRequestConnection();
    mMBCGraph->DeSelectGainBand();
    mMBCGraph->DeSelectFreq();
}

double cPravelControlForm::DynEQGetRatioForCutBoost(signed char index)
{
    // Uses the same table as DynEQ4BandCutBoostChanged, so a ratio asked for by the graph matches
    // the one set from the unit's value.
    return cDynamicsProgramDefines::GetDynEQRatioForCutBoost(index);
}
