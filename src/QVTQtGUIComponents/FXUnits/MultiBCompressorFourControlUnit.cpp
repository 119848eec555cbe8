/*
 * Supplies the four-band, three-crossover form of the compressor panel as two constant tables and
 * leaves the behaviour to the base class. The first table describes the panel and goes to the base
 * constructor. The second names the slots for each band and crossover and is handed over once the
 * base is built.
 */
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"

#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"

namespace MultiBCompressorFourControlUnitDetail
{
using U = cMultiBCompressorFourControlUnit;
// The entries are matched to the fields of sDescription by position alone. Lists with four entries
// are indexed by band, those with three by crossover.
const U::sDescription DESCRIPTION = {
    U::FX_UNIT_TYPE,
    "FXMBCFour",
    &cFXImages::GetMultiBCompFourFXUnitBackground,
    U::NUMBER_OF_BANDS,
    U::NUMBER_OF_CROSSOVERS,
    cMultiBCompWidget::FOUR_BANDS,
    {0, 1, 2, 3},
    {138, 285, 431, 578},
    {100, 247, 394, 541},
    {&cFXImages::GetMultiBCompLFAttackBox, &cFXImages::GetMultiBCompLMAttackBox, &cFXImages::GetMultiBCompHMAttackBox,
     &cFXImages::GetMultiBCompHFAttackBox},
    {210, 357, 503},
    FXControlUnitProtocol::MBC_FOUR_LINK_CONTROL_FORMAT,
    FXControlUnitProtocol::MBC_FOUR_RELATIVE_CONTROL_FORMAT};
// Within a row the position is the band or crossover index, so LF, LM, HM and HF must stay in the
// order 0 to 3. SLOT() produces plain text: a misspelled name or two swapped rows still compile,
// and show up only when the program runs.
const U::sSlots SLOTS = {
    {SLOT(LFBandSelected()), SLOT(LMBandSelected()), SLOT(HMBandSelected()), SLOT(HFBandSelected())},
    {SLOT(BlockBand0()), SLOT(BlockBand1()), SLOT(BlockBand2()), SLOT(BlockBand3())},
    {SLOT(Band0ThresholdChanged()), SLOT(Band1ThresholdChanged()), SLOT(Band2ThresholdChanged()),
     SLOT(Band3ThresholdChanged())},
    {SLOT(Band0FrequencyChanged()), SLOT(Band1FrequencyChanged()), SLOT(Band2FrequencyChanged())},
    {SLOT(Band0GainChanged()), SLOT(Band1GainChanged()), SLOT(Band2GainChanged()), SLOT(Band3GainChanged())},
    {SLOT(Band0RatioChanged()), SLOT(Band1RatioChanged()), SLOT(Band2RatioChanged()), SLOT(Band3RatioChanged())},
    {SLOT(Band0AttackPressed()), SLOT(Band1AttackPressed()), SLOT(Band2AttackPressed()), SLOT(Band3AttackPressed())},
    {SLOT(Band0ReleasePressed()), SLOT(Band1ReleasePressed()), SLOT(Band2ReleasePressed()),
     SLOT(Band3ReleasePressed())},
    {SLOT(Band0GainPressed()), SLOT(Band1GainPressed()), SLOT(Band2GainPressed()), SLOT(Band3GainPressed())},
    {SLOT(Band0ThresholdPressed()), SLOT(Band1ThresholdPressed()), SLOT(Band2ThresholdPressed()),
     SLOT(Band3ThresholdPressed())},
    {SLOT(Band0RatioPressed()), SLOT(Band1RatioPressed()), SLOT(Band2RatioPressed()), SLOT(Band3RatioPressed())}};
} // namespace MultiBCompressorFourControlUnitDetail

cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char *name, cFormBase *parentForm,
                                                                   cFXUnit *unit)
    : cMultiBCompressorControlUnitBase(name, parentForm, unit, MultiBCompressorFourControlUnitDetail::DESCRIPTION)
{
    // Called in this body because Qt finds slots named by text through the virtual metaObject(),
    // which during the base constructor still answers for the base class.
    LinkSignalsAndInit(MultiBCompressorFourControlUnitDetail::SLOTS);
}
