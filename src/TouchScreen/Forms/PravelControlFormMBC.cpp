// The compressor page's view of its unit: each band's threshold, gain and
// ratio, the crossovers and the slope, as the unit echoes them through the
// page's controls, go to the compressor graph and the band's threshold
// meter; the band switch and the bypass shade the band; and what the user
// drags on the graph goes to the unit through the band's gain control or
// the crossover's control. GUI thread.
#include "TouchScreen/Forms/PravelControlForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cmath>

void cPravelControlForm::ConnectMultiBCompValues()
{
    for (int b = 0; b < BANDS; ++b)
    {
        connect(mMBC[size_t(b)].mBandIn, &cUserControlSwitch::StateChangedSignal, this,
                [this, b] { MultiBCompBlockBand(b); });
        MultiBCompBlockBand(b);
    }
    struct sGroup
    {
        int mFirstPoint;
        int mCount;
        void (cPravelControlForm::*mChanged)(int);
    };
    const sGroup groups[] = {{PRAVEL_POINT_MBC_THRESHOLD, BANDS, &cPravelControlForm::MultiBCompBandThresholdChanged},
                             {PRAVEL_POINT_MBC_FREQ_1, 3, &cPravelControlForm::MultiBCompFrequencyChanged},
                             {PRAVEL_POINT_MBC_GAIN, BANDS, &cPravelControlForm::MultiBCompBandGainChanged},
                             {PRAVEL_POINT_MBC_RATIO, BANDS, &cPravelControlForm::MultiBCompBandRatioChanged}};
    for (const sGroup &group : groups)
    {
        for (int k = 0; k < group.mCount; ++k)
        {
            cUserControlDriverWrapper *wrapper = GetPointWrapper(group.mFirstPoint + k);
            if (wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
                continue;
            const auto changed = group.mChanged;
            connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                    [this, changed, k] { (this->*changed)(k); });
        }
        for (int k = 0; k < group.mCount; ++k)
            (this->*group.mChanged)(k);
    }
    MultiBCompSlopeStateChanged();
    MultiBCompTypeStateChanged();
}

void cPravelControlForm::MultiBCompBandThresholdChanged(int band)
{
    const double dB = cDynamicsProgramDefines::GetFromOffsetHalved(PointValue(PRAVEL_POINT_MBC_THRESHOLD + band));
    const SWORD level = SWORD(std::trunc(dB * 256.0));
    mMBC[size_t(band)].mThresholdMeter->SetThreshold(level);
    mMBCGraph->SetThreshold(band, level);
}

void cPravelControlForm::MultiBCompFrequencyChanged(int crossover)
{
    mMBCGraph->SetBandFreqs(eDynMBCFreqParam(crossover), PointValue(PRAVEL_POINT_MBC_FREQ_1),
                            PointValue(PRAVEL_POINT_MBC_FREQ_2), PointValue(PRAVEL_POINT_MBC_FREQ_3));
}

void cPravelControlForm::MultiBCompBandGainChanged(int band)
{
    mMBCGraph->SetGain(band, PointValue(PRAVEL_POINT_MBC_GAIN + band));
}

void cPravelControlForm::MultiBCompBandRatioChanged(int band)
{
    // A remote unit or relay may send any word: held to the "Ratio" range
    // before it becomes an index.
    const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterType(PRAVEL_TYPE_MBC_RATIO);
    const UWORD raw = cDynamicsProgramDefines::RangeLimitValue(PointValue(PRAVEL_POINT_MBC_RATIO + band),
                                                               range.mMinimum, range.mMaximum);
    mMBCGraph->SetRatio(band, UWORD((int(raw) - int(cDynamicsProgramDefines::CODE_ZERO)) / 16));
}

void cPravelControlForm::MultiBCompBlockBand(int band)
{
    sMBCBand &b = mMBC[size_t(band)];
    const bool in = b.mBandIn->GetCurrentState() != 0;
    b.mShade->setVisible(mBypassSwitch->GetCurrentState() != 0 || !in);
    mMBCGraph->SetMBCBandIn(band, in);
}

void cPravelControlForm::MultiBandCompGainDragged(ePravelMBCBandSubType band, UWORD code)
{
    if (GraphBandValid(band))
        GetPointWrapper(PRAVEL_POINT_MBC_GAIN + band)->PostContinuousControllerValue(code);
}

void cPravelControlForm::MultiBandCompGainDragpointActive(ePravelMBCBandSubType band)
{
    if (!GraphBandValid(band))
        return;
    if (mMBCControlMode == MBC_CONTROL_NORMAL)
        mMBC[size_t(band)].mGain->PublicRequestConnection();
    else
        // The grabbed band hands its gain and range to the joint control,
        // as a touch on its gain box does.
        SetMultiBCompActiveControl(MBC_ACTIVE_GAIN, static_cast<signed char>(band));
    mMBCActiveBand = band;
    mDynEQGraph->SelectBand(nullptr);
    mMBCGraph->DeSelectFreq();
}

void cPravelControlForm::MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD code)
{
    if (crossover < MBC_FREQ_PARAM_1 || crossover > MBC_FREQ_PARAM_3)
        return;
    UWORD codes[3] = {PointValue(PRAVEL_POINT_MBC_FREQ_1), PointValue(PRAVEL_POINT_MBC_FREQ_2),
                      PointValue(PRAVEL_POINT_MBC_FREQ_3)};
    codes[crossover] = code;
    const UWORD stored = mMBCGraph->SetBandFreqs(crossover, codes[0], codes[1], codes[2]);
    GetPointWrapper(PRAVEL_POINT_MBC_FREQ_1 + crossover)->PostContinuousControllerValue(stored);
}

void cPravelControlForm::MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover)
{
    if (crossover >= MBC_FREQ_PARAM_1 && crossover <= MBC_FREQ_PARAM_3)
        mMBCCrossover[size_t(crossover)]->PublicRequestConnection();
    else
        ERR_TRACE("Unhandled Band Index: %d", int(crossover));
    mDynEQGraph->SelectBand(nullptr);
    mMBCGraph->DeSelectGainBand();
    SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
}
