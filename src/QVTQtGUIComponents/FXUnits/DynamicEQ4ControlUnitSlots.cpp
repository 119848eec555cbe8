// The dynamic-EQ panel's slots: the pages, the graph's size, the fades and
// the band values on their way to the graph.
#include "QVTQtGUIComponents/FXUnits/DynamicEQ4ControlUnit.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXThresholdMeterWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <algorithm>

namespace DynamicEQ4ControlUnitSlotsDetail
{
using U = cDynamicEQ4ControlUnit;
// The cut/boost steps' ratio gains: 1 - 1/r above the middle step, the
// negative below it.
const double RATIOS[24] = {1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5, 1.6, 1.7, 1.8,
                           2,    2.3,  2.6,  3,    3.5, 4,    5,    6,   8,   12,  18,  25};
// The loop fills indexes 0 to 23 and 25 to 48, so NUMBER_OF_CUT_BOOST_STEPS has to be at least 49.
// Index 24, the middle step, is never written and keeps the zero of its initialiser.
struct sRatioTable
{
    double mGain[U::NUMBER_OF_CUT_BOOST_STEPS] = {};
    sRatioTable()
    {
        for (int k = 1; k <= 24; ++k)
        {
            // At k = 13 the ratio is 2, so index 37 gets 0.5 and index 11 gets -0.5. At k = 24 the
            // ratio is 25, which puts 0.96 at index 48 and -0.96 at index 0.
            mGain[24 + k] = 1.0 - 1.0 / RATIOS[k - 1];
            mGain[24 - k] = -(1.0 - 1.0 / RATIOS[k - 1]);
        }
    }
};
// Filled once by its constructor during static initialisation and read-only afterwards.
const sRatioTable RATIO_TABLE;
// Q in 1/256 of the width steps, widest first.
const int Q_TABLE[U::NUMBER_OF_WIDTH_STEPS] = {148, 161, 179, 204,  230,  256,  281,  307,  320,  332,  345,
                                               358, 371, 384, 396,  409,  422,  455,  473,  493,  512,  549,
                                               588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
// Control words are unsigned with their zero in the middle, so steps below zero can be sent as
// well.
constexpr int OFFSET_ZERO = 0x8000;
constexpr int STEP = 16;
// Thresholds and gains in 1/256 dB; the threshold scale's top is 18 dB.
constexpr int DB = 256;
// 18 times 256.
constexpr int THRESHOLD_TOP = 4608;
} // namespace DynamicEQ4ControlUnitSlotsDetail

// Turns a control word into a signed step: 0x8000 is step 0, 0x8010 is step 1 and 0x7FF0 is step
// -1. The division truncates towards zero, so the words from 0x7FF1 to 0x800F all read as step 0.
// Results run from -2048 to 2047, and callers must limit them before using one as an index.
int cDynamicEQ4ControlUnit::StepOf(UWORD value)
{
    return (int(value) - DynamicEQ4ControlUnitSlotsDetail::OFFSET_ZERO) / DynamicEQ4ControlUnitSlotsDetail::STEP;
}

// Step 24 gives 0 and step 37 gives 0.5. A step outside the table is not clamped to the nearer end
// but reads entry 0, which holds -0.96.
double cDynamicEQ4ControlUnit::RatioGainOfStep(int step)
{
    using namespace DynamicEQ4ControlUnitSlotsDetail;
    return RATIO_TABLE.mGain[step >= 0 && step < NUMBER_OF_CUT_BOOST_STEPS ? step : 0];
}

// Step 5 gives 256, a Q of 1.0, and step -3 is pulled up to step 0 and gives 148.
int cDynamicEQ4ControlUnit::QOfWidthStep(int step)
{
    // A peer may send any word: the step never reaches past the table.
    return DynamicEQ4ControlUnitSlotsDetail::Q_TABLE[std::max(0, std::min(NUMBER_OF_WIDTH_STEPS - 1, step))];
}

// Without a wrapper or an interpreter the answer is the offset zero, which StepOf reads as step 0,
// so the handlers below need no null checks of their own.
UWORD cDynamicEQ4ControlUnit::CurrentValue(cUserControlDriverWrapper *wrapper)
{
    return wrapper != nullptr && wrapper->GetValueInterpreter() != nullptr
               ? wrapper->GetValueInterpreter()->GetCurrentValue()
               : UWORD(DynamicEQ4ControlUnitSlotsDetail::OFFSET_ZERO);
}

void cDynamicEQ4ControlUnit::FrequencyDraged(int band, UWORD frequency)
{
    // Tested before the casts to size_t below, where a negative band would become a huge index.
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("Unhandled Band Index: %d", band);
        return;
    }
    // As if the box had been turned; the graph follows the value coming back.
    if (mFrequencyWrappers[size_t(band)] != nullptr)
        mFrequencyWrappers[size_t(band)]->PostContinuousControllerValue(frequency);
}

// The first flag covers the cut/boost and threshold boxes, the second the frequency and width
// boxes, each for every band. The boxes are used unchecked, so they must have been created before.
void cDynamicEQ4ControlUnit::RequestBandDisconnection(bool pageControls, bool filterControls)
{
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        if (pageControls)
        {
            mCutBoost[size_t(b)]->PublicRequestDisconnection();
            mThresholdBox[size_t(b)]->PublicRequestDisconnection();
        }
        if (filterControls)
        {
            mFrequency[size_t(b)]->PublicRequestDisconnection();
            mWidth[size_t(b)]->PublicRequestDisconnection();
        }
    }
}

// Any page other than FILTER_PAGE counts as the dynamics page. The two widget lists are
// complementary: a widget belongs to one of them and is hidden while the other page shows.
void cDynamicEQ4ControlUnit::SetParamPageVisible(UBYTE page)
{
    const bool filter = page == FILTER_PAGE;
    // The page that goes first lets go of its surface controls.
    RequestBandDisconnection(filter, !filter);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 mRelease[size_t(b)], mCutBoost[size_t(b)], mPotMarks[size_t(b)], mAboveBelow[size_t(b)],
                 mCutFrame[size_t(b)], mBoostFrame[size_t(b)], mThresholdBox[size_t(b)]})
            widget->setVisible(!filter);
        for (QWidget *widget : std::initializer_list<QWidget *>{mFrequency[size_t(b)], mWidth[size_t(b)],
                                                                GetListenSwitches()[size_t(b)]})
            widget->setVisible(filter);
    }
    LayoutThresholdMeters();
}

// Only enlarging releases controls; going back to the small graph just lays it out again.
void cDynamicEQ4ControlUnit::ToggleGraphMode()
{
    mGraphEnlarged = !mGraphEnlarged;
    // The enlarged graph covers every band control, whichever page shows.
    if (mGraphEnlarged)
        RequestBandDisconnection(true, true);
    LayoutGraph();
}

// The fade covers a band that is out or a unit that is bypassed, while the graph is told the
// band's own state only, since Bypass reports the other switch. With the band in and the unit
// bypassed, the fade shows and the graph still gets true.
void cDynamicEQ4ControlUnit::BlockBand(int band)
{
    const UBYTE in = mBandIn[size_t(band)]->GetCurrentState();
    const UBYTE bypassed = mBypass->GetCurrentState();
    mFade[size_t(band)]->setVisible(in == 0 || bypassed != 0);
    mGraph->SetEQBandIn(band, in != 0);
}

// Informs the graph alone; the fades take the same switch into account in BlockBand.
void cDynamicEQ4ControlUnit::Bypass() { mGraph->SetBypass(mBypass->GetCurrentState() != 0); }

// Step 0 is passed as true and every other step as false, so an unbound control also gives true.
void cDynamicEQ4ControlUnit::AboveBelowChanged(int band)
{
    mGraph->SetAboveBelow(band, StepOf(CurrentValue(mAboveBelowWrappers[size_t(band)])) == 0);
}

// Goes from word to step to ratio gain: 0x8250 is 0x250 above zero, 592 / 16 = step 37, gain 0.5.
void cDynamicEQ4ControlUnit::CutBoostChanged(int band)
{
    mGraph->SetRatioG(band, RatioGainOfStep(StepOf(CurrentValue(mCutBoostWrappers[size_t(band)]))));
}

// The word goes on unconverted, in the same form in which FrequencyDraged posts it.
void cDynamicEQ4ControlUnit::FrequencyChanged(int band)
{
    mGraph->SetFreq(band, CurrentValue(mFrequencyWrappers[size_t(band)]));
}

void cDynamicEQ4ControlUnit::WidthChanged(int band)
{
    // Clamped before the tests for step 0, so a word below the zero also counts as the widest
    // step: 0x7F00 is step -16 and becomes 0.
    const int step = std::max(0, std::min(NUMBER_OF_WIDTH_STEPS - 1, StepOf(CurrentValue(mWidthWrappers[size_t(band)]))));
    cDynEQBand::eDynEQBandType type = cDynEQBand::DYN_EQ_BELL;
    // The widest step turns the outer bands into shelves, the first low and the last high. The
    // inner bands stay bells at that step.
    if (step == 0 && band == 0)
        type = cDynEQBand::DYN_EQ_LOW_SHELF;
    else if (step == 0 && band == NUMBER_OF_BANDS - 1)
        type = cDynEQBand::DYN_EQ_HIGH_SHELF;
    mGraph->SetEQTypeAndQ(band, type, QOfWidthStep(step));
}

// One step is one dB. Step 18 becomes 4608 and reaches the graph as 0 dBFS; step 0 reaches it as
// -18 dBFS. Steps from -128 to 127 fit the SWORD.
void cDynamicEQ4ControlUnit::ThresholdChanged(int band)
{
    using namespace DynamicEQ4ControlUnitSlotsDetail;
    const SWORD threshold = SWORD(StepOf(CurrentValue(mThresholdWrappers[size_t(band)])) * DB);
    mThresholdMeter[size_t(band)]->SetThreshold(threshold);
    cFXThresholdFocusedMeterWidget *focus = mFocusMeter[size_t(band)];
    // The focus meter is redrawn only when its threshold really moves, so a repeated value costs
    // nothing there.
    if (focus->GetThreshold() != threshold)
    {
        focus->SetThreshold(threshold);
        focus->UpdateMeter();
    }
    mGraph->SetThreshdBFS(band, double(int(threshold) - THRESHOLD_TOP) / DB);
}

// These slots carry no argument, so each fixes its band number and forwards to the shared handler.
// They cover bands 0 to 3; a further band would need a set of its own.
void cDynamicEQ4ControlUnit::BlockBand0() { BlockBand(0); }
void cDynamicEQ4ControlUnit::BlockBand1() { BlockBand(1); }
void cDynamicEQ4ControlUnit::BlockBand2() { BlockBand(2); }
void cDynamicEQ4ControlUnit::BlockBand3() { BlockBand(3); }
void cDynamicEQ4ControlUnit::Band0AboveBelowChanged() { AboveBelowChanged(0); }
void cDynamicEQ4ControlUnit::Band1AboveBelowChanged() { AboveBelowChanged(1); }
void cDynamicEQ4ControlUnit::Band2AboveBelowChanged() { AboveBelowChanged(2); }
void cDynamicEQ4ControlUnit::Band3AboveBelowChanged() { AboveBelowChanged(3); }
void cDynamicEQ4ControlUnit::Band0CutBoostChanged() { CutBoostChanged(0); }
void cDynamicEQ4ControlUnit::Band1CutBoostChanged() { CutBoostChanged(1); }
void cDynamicEQ4ControlUnit::Band2CutBoostChanged() { CutBoostChanged(2); }
void cDynamicEQ4ControlUnit::Band3CutBoostChanged() { CutBoostChanged(3); }
void cDynamicEQ4ControlUnit::Band0FrequencyChanged() { FrequencyChanged(0); }
void cDynamicEQ4ControlUnit::Band1FrequencyChanged() { FrequencyChanged(1); }
void cDynamicEQ4ControlUnit::Band2FrequencyChanged() { FrequencyChanged(2); }
void cDynamicEQ4ControlUnit::Band3FrequencyChanged() { FrequencyChanged(3); }
void cDynamicEQ4ControlUnit::Band0WidthChanged() { WidthChanged(0); }
void cDynamicEQ4ControlUnit::Band1WidthChanged() { WidthChanged(1); }
void cDynamicEQ4ControlUnit::Band2WidthChanged() { WidthChanged(2); }
void cDynamicEQ4ControlUnit::Band3WidthChanged() { WidthChanged(3); }
void cDynamicEQ4ControlUnit::Band0ThresholdChanged() { ThresholdChanged(0); }
void cDynamicEQ4ControlUnit::Band1ThresholdChanged() { ThresholdChanged(1); }
void cDynamicEQ4ControlUnit::Band2ThresholdChanged() { ThresholdChanged(2); }
void cDynamicEQ4ControlUnit::Band3ThresholdChanged() { ThresholdChanged(3); }
