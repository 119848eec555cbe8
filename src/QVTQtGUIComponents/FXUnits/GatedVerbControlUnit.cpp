/*
 * Builds the gated reverb panel in one pass from the constructor: background, widgets, geometry,
 * then driver bindings. The private Control() switch is the single map from parameter number to
 * widget, and both the typed getters and the binding loop go through it, so a parameter left out
 * there is neither found nor bound. The widget pointers are plain ones to children of the form.
 * The graph takes no part in the binding loop, as it links its own holders while it is being
 * built.
 */
#include "QVTQtGUIComponents/FXUnits/GatedVerbControlUnit.h"

#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbGraphWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace GatedVerbControlUnitDetail
{
using G = cGatedVerbControlUnit;
// FX font styles, counted from 0.
constexpr int SOURCE_FONT = 30;
constexpr int LIBRARY_FONT = 32;
// Bound in this order; the order changes nothing of the result.
constexpr UBYTE LINK_ORDER[G::NUMBER_OF_PARAMS] = {G::PREDELAY_PARAM, G::ATTACK_PARAM,      G::HOLD_PARAM,
                                                   G::RELEASE_PARAM,  G::DIFFUSION_PARAM,   G::LF_CUT_PARAM,
                                                   G::HF_CUT_PARAM,   G::REF_PATTERN_PARAM, G::WIDTH_PARAM};
} // namespace GatedVerbControlUnitDetail

cGatedVerbControlUnit::cGatedVerbControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXGatedVerb"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetGatedVerbFXUnitBackground());
    // The order matters: LayoutComponents uses the widget pointers without a null check, and
    // CreateControls finds the widgets to bind through the same pointers, so both need
    // CreateComponents to have run.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cGatedVerbControlUnit::~cGatedVerbControlUnit() = default;

QWidget *cGatedVerbControlUnit::Control(UBYTE parameter) const
{
    switch (parameter)
    {
    case PREDELAY_PARAM:
        return mPredelay;
    case REF_PATTERN_PARAM:
        return mPattern;
    case ATTACK_PARAM:
        return mAttack;
    case HOLD_PARAM:
        return mHold;
    case RELEASE_PARAM:
        return mRelease;
    case WIDTH_PARAM:
        return mWidth;
    case DIFFUSION_PARAM:
        return mDiffusion;
    case LF_CUT_PARAM:
        return mLowCut;
    case HF_CUT_PARAM:
        return mHighCut;
    default:
        return nullptr;
    }
}

cRotaryWidget *cGatedVerbControlUnit::GetRotary(UBYTE parameter) const
{
    // The cast gives null for a widget of the other class as well as for an unknown parameter:
    // GetRotary(1) is null because parameter 1 is the pattern switch, and GetRotary(9) is null
    // because Control() has no case for it.
    return qobject_cast<cRotaryWidget *>(Control(parameter));
}

cUserControlSwitch *cGatedVerbControlUnit::GetSwitch(UBYTE parameter) const
{
    return qobject_cast<cUserControlSwitch *>(Control(parameter));
}

cUserControlDriverWrapper *cGatedVerbControlUnit::GetWrapper(UBYTE parameter) const
{
    return parameter < NUMBER_OF_PARAMS ? mWrappers[parameter] : nullptr;
}

cRotaryWidget *cGatedVerbControlUnit::MakeRotary(sAffinePotImages *images)
{
    auto *rotary = new cRotaryWidget(int(GetControlFlags()), this);
    // Without artwork the rotary is still made, only with no pot images set, so layout and binding
    // find every widget in place.
    if (images != nullptr)
        rotary->SetAffinePotImages(images, false);
    return rotary;
}

cUserControlSwitch *cGatedVerbControlUnit::MakeSwitch()
{
    cFXImages *images = Artwork();
    // Three states, as the LED column has.
    return new cUserControlSwitch(images != nullptr ? images->GetGatedVerbSwitch() : nullptr, GetControlFlags(), this);
}

void cGatedVerbControlUnit::CreateComponents()
{
    using namespace GatedVerbControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    // The manager numbers its styles from 1.
    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT + 1));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT + 1));

    sAffinePotImages *pot = images != nullptr ? images->GetGatedVerbAffinePot() : nullptr;
    sAffinePotImages *pot360 = images != nullptr ? images->GetGatedVerb360AffinePot() : nullptr;
    mPredelay = MakeRotary(pot);
    mAttack = MakeRotary(pot360);
    mHold = MakeRotary(pot360);
    mRelease = MakeRotary(pot360);
    mDiffusion = MakeRotary(pot);
    mLowCut = MakeRotary(pot);
    mHighCut = MakeRotary(pot);
    mPattern = MakeSwitch();
    mWidth = MakeSwitch();
    // The graph copies this panel's control data and reads its unit name and number in its
    // constructor, so it can be made only once the base class is set up.
    mGraph = new cGatedVerbGraphWidget(this, GetFXUnit());
}

void cGatedVerbControlUnit::LayoutComponents()
{
    mSourceName->setGeometry(Design(37, 59, 195, 32));
    mLibraryScroller->setGeometry(Design(37, 102, 195, 32));
    mLowCut->setGeometry(Design(51, 168, 71, 71));
    mHighCut->setGeometry(Design(147, 168, 71, 71));
    mPredelay->setGeometry(Design(255, 168, 71, 71));
    mAttack->setGeometry(Design(349, 168, 71, 71));
    mHold->setGeometry(Design(453, 168, 71, 71));
    mRelease->setGeometry(Design(549, 168, 71, 71));
    mDiffusion->setGeometry(Design(662, 168, 71, 71));
    // The LED columns fill their switches: no insets.
    const QSize none(0, 0);
    PlaceSwitch(mPattern, QRect(647, 23, 43, 58), none, none);
    PlaceSwitch(mWidth, QRect(647, 94, 43, 58), none, none);
    // The graph's own coordinates assume this 355 x 95 size: its proportions are about 1/355 and
    // 1/95, so one of its units equals one design unit here. Another size would stretch its scale
    // and envelope against the rest of the panel.
    mGraph->setGeometry(Design(259, 47, 355, 95));
}

void cGatedVerbControlUnit::CreateControls()
{
    using namespace GatedVerbControlUnitDetail;
    // Wrappers are stored by parameter, not by position in LINK_ORDER: hold comes third in the
    // list but fills slot 3, where GetWrapper(HOLD_PARAM) looks. The control number passed on
    // counts from 1, so hold is bound as 4.
    for (UBYTE parameter : LINK_ORDER)
        mWrappers[parameter] = BindControl(qobject_cast<cUserControl *>(Control(parameter)), parameter,
                                           int(parameter) + 1, cUserControl::LINEAR);
}
