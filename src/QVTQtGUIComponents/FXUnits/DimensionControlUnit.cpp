/*
 * Keeps one mode value in a hidden six-state switch and mirrors it in a row of radio buttons. A
 * press travels from the button group to the switch and on through its binding to the unit; a
 * value from the unit travels back through the switch to the buttons. The insert/send switch is
 * bound directly, and the meter is fed by its own driver. Widgets and the connections between them
 * are made first, then laid out, then bound.
 */
#include "QVTQtGUIComponents/FXUnits/DimensionControlUnit.h"

#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace DimensionControlUnitDetail
{
using D = cDimensionControlUnit;
// FX font style 77, counted from 0; the manager numbers from 1.
constexpr int TEXT_FONT = 77;
// The meter driver keeps the ballistics it starts with.
constexpr SWORD METER_ATTACK = 32767;
constexpr SWORD METER_DECAY = -384;
// The mode buttons' artwork and design rectangles, in mode order.
struct sModeButton
{
    // A pointer to the getter rather than the images themselves, so that the table can be
    // constexpr and be resolved later against whichever cFXImages the panel has.
    cSwitchImages *(cFXImages::*mImages)();
    int mX, mY, mWidth, mHeight;
};
// The first five buttons stand edge to edge, 44 apart. The last starts at 334, 14 after the fifth
// ends at 320, and is 4 shorter but 2 lower, so its middle stays on the same line: 49 + 32 = 51 +
// 30 = 81.
constexpr sModeButton MODE_BUTTONS[D::NUMBER_OF_MODES] = {
    {&cFXImages::GetDimensionOffSwitch, 100, 49, 44, 64}, {&cFXImages::GetDimensionSwitch1, 144, 49, 44, 64},
    {&cFXImages::GetDimensionSwitch2, 188, 49, 44, 64},   {&cFXImages::GetDimensionSwitch3, 232, 49, 44, 64},
    {&cFXImages::GetDimensionSwitch4, 276, 49, 44, 64},   {&cFXImages::GetDimensionSwitchE, 334, 51, 44, 60}};
// The insert/send artwork sits 8 design pixels inside its switch.
constexpr int INSERT_SEND_INSET = 8;
} // namespace DimensionControlUnitDetail

// Rising order, in 1/256 dB: the first step is -12288 / 256 = -48 dB and the last -13 dB. All lie
// above METER_MINIMUM, which is -52 dB.
const short cDimensionControlUnit::METER_STEP[NUMBER_OF_METER_STEPS] = {-12288, -9728, -8857, -8012, -7168,
                                                                          -6220,  -5452, -4608, -3968, -3328};

cDimensionControlUnit::cDimensionControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXDimension"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetDimensionFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cDimensionControlUnit::~cDimensionControlUnit() = default;

cSwitchWidget *cDimensionControlUnit::GetModeButton(int mode) const
{
    // Any index outside 0 to 5 gives null, so callers have to check the result.
    return mode >= 0 && mode < NUMBER_OF_MODES ? mModeButtons[mode] : nullptr;
}

void cDimensionControlUnit::CreateComponents()
{
    using namespace DimensionControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    // The constant counts from 0 and the manager from 1, so style 78 is asked for.
    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(TEXT_FONT + 1));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(TEXT_FONT + 1));

    // The mode lives in one switch the user never sees; the buttons show
    // and choose it.
    mModeSwitch = new cUserControlSwitch(UBYTE(NUMBER_OF_MODES), GetControlFlags(), this);
    // Qt shows child widgets along with their parent unless they were hidden explicitly; without
    // this the switch would appear on the panel.
    mModeSwitch->hide();
    mModeButtonGroup = new cRadioButtonContainer(this);
    for (int mode = 0; mode < NUMBER_OF_MODES; ++mode)
    {
        auto *button = new cSwitchWidget(this);
        // Without artwork the buttons still exist and still choose modes, so the group's indices
        // stay complete.
        if (images != nullptr)
            button->SetSwitchImages((images->*MODE_BUTTONS[mode].mImages)());
        mModeButtons[mode] = button;
        // Added in mode order: a button's index is its mode.
        mModeButtonGroup->AddButton(button);
    }
    // These two connections form a ring from buttons to switch and back. It comes to rest because
    // a value that is already set raises no further change, a property both ends have to keep.
    connect(mModeButtonGroup, &cRadioButtonContainer::SelectedIndexChanged, mModeSwitch,
            &cUserControlSwitch::SetState);
    connect(mModeSwitch, &cUserControlSwitch::StateChangedSignal, mModeButtonGroup,
            &cRadioButtonContainer::SetSelectedButtonIndex);

    mInsertSend = new cUserControlSwitch(images != nullptr ? images->GetDimensionInsertSendSwitch() : nullptr,
                                         GetControlFlags(), this);
    mMeter = CreateMeter(FXControlUnitProtocol::LEFT_TAP_METER, LEFT_TAP_METER_TYPE, NUMBER_OF_METER_STEPS, METER_STEP,
                         images != nullptr ? images->GetDimensionMeterImages() : nullptr, METER_ATTACK, METER_DECAY,
                         METER_MINIMUM);
}

void cDimensionControlUnit::LayoutComponents()
{
    using namespace DimensionControlUnitDetail;
    mSourceName->setGeometry(Design(532, 192, 148, 20));
    mLibraryScroller->setGeometry(Design(532, 217, 148, 18));
    for (int mode = 0; mode < NUMBER_OF_MODES; ++mode)
    {
        // MODE_BUTTONS is indexed by mode, just like mModeButtons, so artwork and place cannot
        // drift apart.
        const sModeButton &place = MODE_BUTTONS[mode];
        mModeButtons[mode]->setGeometry(Design(place.mX, place.mY, place.mWidth, place.mHeight));
        mModeButtons[mode]->SetOffsets(0, 0, 0, 0);
    }
    const QSize inset(INSERT_SEND_INSET, INSERT_SEND_INSET);
    PlaceSwitch(mInsertSend, QRect(134, 163, 160, 51), inset, inset);
    mMeter->setGeometry(Design(463, 40, 6, 191));
}

void cDimensionControlUnit::CreateControls()
{
    // The connections from CreateComponents already stand here, so a state that the binding puts
    // into the hidden switch also reaches the buttons. The second number passed is the parameter
    // plus one: 1 for the mode, 2 for insert/send.
    mModeWrapper = BindControl(mModeSwitch, DIMENSION_MODE_PARAM, DIMENSION_MODE_PARAM + 1, cUserControl::LINEAR);
    mInsertSendWrapper =
        BindControl(mInsertSend, DIMENSION_INSERT_SEND_PARAM, DIMENSION_INSERT_SEND_PARAM + 1, cUserControl::LINEAR);
}
