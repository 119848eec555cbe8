// The four-band panel's own slots, each for one band or crossover.
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"

using cMBC4 = cMultiBCompressorFourControlUnit;

// Turns the panel's argument-free slots into numbered calls on the methods inherited from the
// base. A signal reaches a slot, the slot adds its fixed index, and the shared method does the
// work; nothing is stored or checked on the way. The press slots also name the kind of control,
// ahead of the band. The number in a slot's name is the number it passes, so this panel needs no
// mapping between names and bands.
void cMBC4::LFBandSelected() { SetActiveBand(0); }
void cMBC4::LMBandSelected() { SetActiveBand(1); }
void cMBC4::HMBandSelected() { SetActiveBand(2); }
// 3 is the highest band index, NUMBER_OF_BANDS - 1.
void cMBC4::HFBandSelected() { SetActiveBand(3); }
void cMBC4::BlockBand0() { BlockBand(0); }
void cMBC4::BlockBand1() { BlockBand(1); }
void cMBC4::BlockBand2() { BlockBand(2); }
void cMBC4::BlockBand3() { BlockBand(3); }
void cMBC4::Band0ThresholdChanged() { ThresholdChanged(0); }
void cMBC4::Band1ThresholdChanged() { ThresholdChanged(1); }
void cMBC4::Band2ThresholdChanged() { ThresholdChanged(2); }
void cMBC4::Band3ThresholdChanged() { ThresholdChanged(3); }
// The index here is a crossover's, from 0 to NUMBER_OF_CROSSOVERS - 1, which is 2. There is no
// slot for a frequency 3.
void cMBC4::Band0FrequencyChanged() { FrequencyChanged(0); }
void cMBC4::Band1FrequencyChanged() { FrequencyChanged(1); }
void cMBC4::Band2FrequencyChanged() { FrequencyChanged(2); }
void cMBC4::Band0GainChanged() { GainChanged(0); }
void cMBC4::Band1GainChanged() { GainChanged(1); }
void cMBC4::Band2GainChanged() { GainChanged(2); }
void cMBC4::Band3GainChanged() { GainChanged(3); }
void cMBC4::Band0RatioChanged() { RatioChanged(0); }
void cMBC4::Band1RatioChanged() { RatioChanged(1); }
void cMBC4::Band2RatioChanged() { RatioChanged(2); }
void cMBC4::Band3RatioChanged() { RatioChanged(3); }
// Both arguments are needed to tell one control from another: a press on the attack of band 2
// arrives as (MBC_ACTIVE_CONTROL_ATTACK, 2), one on its release as (MBC_ACTIVE_CONTROL_RELEASE,
// 2).
void cMBC4::Band0AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 0); }
void cMBC4::Band1AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 1); }
void cMBC4::Band2AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 2); }
void cMBC4::Band3AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 3); }
void cMBC4::Band0ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 0); }
void cMBC4::Band1ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 1); }
void cMBC4::Band2ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 2); }
void cMBC4::Band3ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 3); }
void cMBC4::Band0GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 0); }
void cMBC4::Band1GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 1); }
void cMBC4::Band2GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 2); }
void cMBC4::Band3GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 3); }
void cMBC4::Band0ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 0); }
void cMBC4::Band1ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 1); }
void cMBC4::Band2ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 2); }
void cMBC4::Band3ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 3); }
void cMBC4::Band0RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 0); }
void cMBC4::Band1RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 1); }
void cMBC4::Band2RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 2); }
void cMBC4::Band3RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 3); }
