/*
 * Hosts the delay grid on a fixed-size page and passes the choices of a setup menu on to it. The
 * constructor builds the grid, lets it follow changes of the input configuration and then creates
 * the menu, whose units form reports through signals to this page. The page forwards those reports
 * to the grid's widget container. Showing and hiding are also passed on by hand, so that the delay
 * permission can decide whether the grid is prepared.
 */
#include "TouchScreen/Forms/Processing/InputDelayForm.h"

#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

namespace InputDelayFormDetail
{
constexpr int DELAY_PERMISSION = 14;

// With no holder or no profile manager there is nobody to ask, and the answer is yes.
bool UserMaySeeDelays()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    return profiles == nullptr || profiles->GetCurrentUserPermission(eUserPermissions(DELAY_PERMISSION));
}
} // namespace InputDelayFormDetail

cInputDelayForm::cInputDelayForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mMenuWidth(UWORD(300 * cScreenScaling::GetScalingFactor())),
      mMenuHeight(UWORD(300 * cScreenScaling::GetScalingFactor()))
{
    setObjectName(QStringLiteral("InputDelayForm"));
    SetHelpName(QStringLiteral("Delay"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
    mDelayForm = new cChannelDelayForm(QRect(0, 0, width(), height()), {INPUT_CHANNEL}, *this, this);
    mDelayForm->setObjectName(QStringLiteral("DelayForm"));
    AddChildForm(mDelayForm);
    // The page itself tells the grid when it shows, and only a user with
    // the delay permission gets it prepared.
    UpdateActiveChildAndInform(nullptr);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, mDelayForm,
                &cChannelDelayForm::ConfigurationChanged);
    CreateSetupMenuPopup();
}

void cInputDelayForm::CreateSetupMenuPopup()
{
    auto *menu = new cFormContextMenu(QSize(mMenuWidth, mMenuHeight), this, tr("Input Delay Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetHelpTag(QStringLiteral("InputDelayOptions"));
    SetContextMenu(menu);
    mDelayUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_INPUT, *this, menu->GetMenuPanel());
    // The units form is drawn in the menu's panel but registered as a child form of the grid, so
    // it belongs to the grid's child forms and not to this page's.
    mDelayForm->AddChildForm(mDelayUnitsForm);
    menu->SetMenuPanelTitle(tr("Delay Units"));
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cInputDelayForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cInputDelayForm::SetTemperature);
}

// The base call comes first because IsShown is read after it. Without the permission the grid is
// simply not told that the page is showing.
void cInputDelayForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mDelayForm != nullptr && IsShown() && InputDelayFormDetail::UserMaySeeDelays())
        mDelayForm->AboutToShowForm();
}

// Asks whether the grid was shown, not whether the user has the permission: a grid prepared before
// the permission was lost must still be told to hide.
void cInputDelayForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mDelayForm != nullptr && mDelayForm->IsShown())
        mDelayForm->AboutToHideForm();
}

// Units reach the grid only once it has a widget container; before that the report is dropped.
void cInputDelayForm::DelayUnitsChanged(UBYTE Units)
{
    if (mDelayForm != nullptr && mDelayForm->GetWidgetContainer() != nullptr)
        mDelayForm->GetWidgetContainer()->DelayUnitsChanged(Units);
}

void cInputDelayForm::SetTemperature(float DegreesCelsius)
{
    if (mDelayForm != nullptr && mDelayForm->GetWidgetContainer() != nullptr)
        mDelayForm->GetWidgetContainer()->SetTemperature(DegreesCelsius);
}
