/*
 * Describes the three-band panel in two constant tables and leaves the building of it to the
 * shared base. The constructor hands DESCRIPTION to the base constructor and then, in its own
 * body, passes SLOTS to LinkSignalsAndInit. From then on a signal reaches one of the small slots,
 * which adds a fixed index and calls an inherited method. The high band goes by two numbers: 2 as
 * its place in the tables, 3 in the slot names and in the press calls.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorThreeControlUnit.h"

#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"

namespace MultiBCompressorThreeControlUnitDetail
{
using U = cMultiBCompressorThreeControlUnit;
// Low, mid and high; the high band listens and meters at a fourth band's
// points. No fourth band, so the last places stay empty.
const U::sDescription DESCRIPTION = {
    U::FX_UNIT_TYPE,
    "FXMBCThree",
    &cFXImages::GetMultiBCompThreeFXUnitBackground,
    U::NUMBER_OF_BANDS,
    U::NUMBER_OF_CROSSOVERS,
    cMultiBCompWidget::THREE_BANDS,
    {0, 1, 3, -1},
    {177, 359, 542, 0},
    {139, 320, 501, 0},
    {&cFXImages::GetMultiBCompLFAttackBox, &cFXImages::GetMultiBCompMFAttackBox, &cFXImages::GetMultiBCompHFAttackBox,
     nullptr},
    {267, 448, 0},
    FXControlUnitProtocol::MBC_THREE_LINK_CONTROL_FORMAT,
    FXControlUnitProtocol::MBC_THREE_RELATIVE_CONTROL_FORMAT};
// A slot's place in its row is the panel's band index, so the Band3 names stand third, at index 2,
// and nullptr fills the place of the absent fourth band. The frequency row has three places, for
// crossovers. SLOT() makes a plain string that Qt looks up when connecting: a slot renamed in the
// class but not here still compiles, and the connection then fails at run time.
const U::sSlots SLOTS = {
    {SLOT(LFBandSelected()), SLOT(MFBandSelected()), SLOT(HFBandSelected()), nullptr},
    {SLOT(BlockBand0()), SLOT(BlockBand1()), SLOT(BlockBand3()), nullptr},
    {SLOT(Band0ThresholdChanged()), SLOT(Band1ThresholdChanged()), SLOT(Band3ThresholdChanged()), nullptr},
    {SLOT(Band0FrequencyChanged()), SLOT(Band1FrequencyChanged()), nullptr},
    {SLOT(Band0GainChanged()), SLOT(Band1GainChanged()), SLOT(Band3GainChanged()), nullptr},
    {SLOT(Band0RatioChanged()), SLOT(Band1RatioChanged()), SLOT(Band3RatioChanged()), nullptr},
    {SLOT(Band0AttackPressed()), SLOT(Band1AttackPressed()), SLOT(Band3AttackPressed()), nullptr},
    {SLOT(Band0ReleasePressed()), SLOT(Band1ReleasePressed()), SLOT(Band3ReleasePressed()), nullptr},
    {SLOT(Band0GainPressed()), SLOT(Band1GainPressed()), SLOT(Band3GainPressed()), nullptr},
    {SLOT(Band0ThresholdPressed()), SLOT(Band1ThresholdPressed()), SLOT(Band3ThresholdPressed()), nullptr},
    {SLOT(Band0RatioPressed()), SLOT(Band1RatioPressed()), SLOT(Band3RatioPressed()), nullptr}};
} // namespace MultiBCompressorThreeControlUnitDetail

using cMBC3 = cMultiBCompressorThreeControlUnit;

cMBC3::cMultiBCompressorThreeControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cMultiBCompressorControlUnitBase(prefix, parentForm, unit, MultiBCompressorThreeControlUnitDetail::DESCRIPTION)
{
    // This has to wait for the constructor body. Qt finds a slot name through the receiver's
    // virtual metaObject(), and while the base constructor runs the object still answers as the
    // base, which does not know the slots declared in this class.
    LinkSignalsAndInit(MultiBCompressorThreeControlUnitDetail::SLOTS);
}

// Band numbers 0, 1 and 3 are the panel's bands 0, 1 and 2.
void cMBC3::LFBandSelected() { SetActiveBand(0); }
void cMBC3::MFBandSelected() { SetActiveBand(1); }
void cMBC3::HFBandSelected() { SetActiveBand(2); }
void cMBC3::BlockBand0() { BlockBand(0); }
void cMBC3::BlockBand1() { BlockBand(1); }
// Name and index part here: BlockBand3 passes 2, the place it holds in the SLOTS row.
void cMBC3::BlockBand3() { BlockBand(2); }
void cMBC3::Band0ThresholdChanged() { ThresholdChanged(0); }
void cMBC3::Band1ThresholdChanged() { ThresholdChanged(1); }
void cMBC3::Band3ThresholdChanged() { ThresholdChanged(2); }
// Crossovers are numbered without a gap, so name and index agree: 0 and 1.
void cMBC3::Band0FrequencyChanged() { FrequencyChanged(0); }
void cMBC3::Band1FrequencyChanged() { FrequencyChanged(1); }
void cMBC3::Band0GainChanged() { GainChanged(0); }
void cMBC3::Band1GainChanged() { GainChanged(1); }
void cMBC3::Band3GainChanged() { GainChanged(2); }
void cMBC3::Band0RatioChanged() { RatioChanged(0); }
void cMBC3::Band1RatioChanged() { RatioChanged(1); }
void cMBC3::Band3RatioChanged() { RatioChanged(2); }
void cMBC3::Band0AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 0); }
void cMBC3::Band1AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 1); }
// The press slots pass the band number, not the place: the high band is 3 here, though the slots
// above give it as 2. The 3 matches the third entry of {0, 1, 3, -1} in DESCRIPTION.
void cMBC3::Band3AttackPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_ATTACK, 3); }
void cMBC3::Band0ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 0); }
void cMBC3::Band1ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 1); }
void cMBC3::Band3ReleasePressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RELEASE, 3); }
void cMBC3::Band0GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 0); }
void cMBC3::Band1GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 1); }
void cMBC3::Band3GainPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_GAIN, 3); }
void cMBC3::Band0ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 0); }
void cMBC3::Band1ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 1); }
void cMBC3::Band3ThresholdPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_THRESHOLD, 3); }
void cMBC3::Band0RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 0); }
void cMBC3::Band1RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 1); }
void cMBC3::Band3RatioPressed() { SetActiveControl(MBC_ACTIVE_CONTROL_RATIO, 3); }
