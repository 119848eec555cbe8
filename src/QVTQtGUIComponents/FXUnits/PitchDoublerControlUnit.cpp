#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXFaderStyles.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

namespace PitchDoublerControlUnitDetail
{
using P = cPitchDoublerControlUnit;

struct sFader
{
    UWORD mParameter;
    eFXFaderStyle mStyle;
    QRect mPlace;
};
// Delays on the short scale, cents on the tall one with 0 cents in the
// middle.
const sFader FADERS[P::NUMBER_OF_FADERS] = {
    {P::LEFT_DELAY_PARAM, FX_FADER_STYLE_SHORT, {35, 116, 58, 97}},
    {P::LEFT_CENT_PARAM, FX_FADER_STYLE_TALL, {123, 40, 58, 173}},
    {P::RIGHT_DELAY_PARAM, FX_FADER_STYLE_SHORT, {485, 116, 58, 97}},
    {P::RIGHT_CENT_PARAM, FX_FADER_STYLE_TALL, {574, 40, 58, 173}},
};
constexpr int KNOB_HEIGHT = 29;
} // namespace PitchDoublerControlUnitDetail

cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXPitchDoubler"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetPitchDoublerFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cFaderWidget *cPitchDoublerControlUnit::GetFader(int which) const
{
    return which >= 0 && which < NUMBER_OF_FADERS ? mFaders[which] : nullptr;
}

cUserControlDriverWrapper *cPitchDoublerControlUnit::GetFaderWrapper(int which) const
{
    return which >= 0 && which < NUMBER_OF_FADERS ? mFaderWrappers[which] : nullptr;
}

void cPitchDoublerControlUnit::CreateComponents()
{
    using namespace PitchDoublerControlUnitDetail;
    for (int f = 0; f < NUMBER_OF_FADERS; ++f)
    {
        auto *fader = new cFaderWidget(int(GetControlFlags()), this);
        fader->SetMouseControlForced(true);
        cFXFaderStyles::SetFaderStyle(fader, FADERS[f].mStyle);
        mFaders[f] = fader;
    }
}

void cPitchDoublerControlUnit::LayoutComponents()
{
    using namespace PitchDoublerControlUnitDetail;
    for (int f = 0; f < NUMBER_OF_FADERS; ++f)
    {
        const QRect &place = FADERS[f].mPlace;
        mFaders[f]->SetFaderKnobHeight(Design(place.x(), place.y(), place.width(), KNOB_HEIGHT).height());
        mFaders[f]->setGeometry(Design(place.x(), place.y(), place.width(), place.height()));
    }
}

void cPitchDoublerControlUnit::CreateControls()
{
    using namespace PitchDoublerControlUnitDetail;
    for (int f = 0; f < NUMBER_OF_FADERS; ++f)
        mFaderWrappers[f] = BindControl(mFaders[f], FADERS[f].mParameter, FADERS[f].mParameter + 1, cUserControl::DELTA);
}
