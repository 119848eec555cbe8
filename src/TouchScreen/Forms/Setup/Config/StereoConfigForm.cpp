/*
 * Edits a working copy of the rack's mono/stereo pair table and sends it back as a whole once the
 * user confirms. The rack's table is read through one helper under the syscall lock, and each edit
 * is compared with a fresh reading of it, so the buttons reflect real differences rather than mere
 * presses. Apply runs through a confirmation popup, then either sends at once or waits for the
 * busy notification that ends the busy period. mPendingChanges decides whether an outside change
 * reloads the page or asks first, so it is cleared before the page's own table is sent.
 */
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Config/ConfigPageConditions.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace StereoConfigFormDetail
{
// "Configuration".
constexpr int FLICK_THRESHOLD = 20;

// The rack's table as the page keeps it; false without a rack.
bool RackTable(sIPStereoConfigurationData &table)
{
    // The lock spans the lookup and the copy, so the rack pointer is not used after the lock is
    // released. The destination must hold at least as many entries as the rack's configuration,
    // since the copy does no length check.
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
        return false;
    const auto &configuration = rack->GetInputConfiguration();
    std::copy(configuration.begin(), configuration.end(), table.mStereo);
    return true;
}

// Truncates instead of rounding: at a factor of 1.5, 55 becomes 82, not 83. It serves the widgets
// that CreateUI makes after its scaling pass, which have to scale their own sizes.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace StereoConfigFormDetail

// The scene flags are read first because the button updates below depend on them. The rack's table
// is loaded before the switches are connected, so setting their initial states does not run
// StateChanged.
cStereoConfigForm::cStereoConfigForm(const cControlData &controlData, cFormBase *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("StereoConfigForm"));
    SetHelpName(QStringLiteral("StereoConfig"));
    resize(788, 520);
    setWindowTitle(QString());
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cConfigPageConditions::ReadSceneFlags(mSceneAutoUpdate, mScenePreview);
    CreateUI();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cStereoConfigForm::InputConfigurationChanged);
    cConfigPageConditions::Follow(this);
    InitialiseComponents();
    ConnectUISwitches();
    // InitialiseComponents returns early without a rack and leaves the buttons untouched, so this
    // call is what disables them in that case.
    UpdateButtons();
}

cStereoConfigForm::~cStereoConfigForm() = default;

// Builds in two stages: the fixed frame in unscaled coordinates, which the scaling calls then
// enlarge, and afterwards the grid of pair switches, which is sized through Scaled. Moving grid
// code above the scaling calls would risk scaling it twice.
void cStereoConfigForm::CreateUI()
{
    using namespace StereoConfigFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->setGeometry(16, 16, 756, 488);
    mChannelsScrollArea =
        new cFlickableScrollAreaPermissionBlocking(mPanel, this, PERMISSION_4_CONFIGURATION, true);
    mChannelsScrollArea->setObjectName(QStringLiteral("mChannelsScrollArea"));
    mChannelsScrollArea->setGeometry(5, 5, 747, 411);
    auto *layoutWidget = new QWidget(mPanel);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(5, 430, 747, 40);
    auto *row = new QHBoxLayout(layoutWidget);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mApplyButton = new cSwitchWidget(layoutWidget);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mApplyButton->setMinimumSize(100, 30);
    row->addWidget(mApplyButton);
    row->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    mResetButton = new cSwitchWidget(layoutWidget);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setMinimumSize(100, 30);
    row->addWidget(mResetButton);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    auto *grid = new QWidget;
    grid->setObjectName(QStringLiteral("StereoGrid"));
    auto *cells = new QGridLayout(grid);
    // The loop index is the pair's index in the table, in mSwitches and in the grid. With eight
    // columns, n = 10 is labelled "21 / 22" and sits in row 1, column 2.
    for (int n = 0; n < NUMBER_OF_PAIRS; ++n)
    {
        auto *cell = new QVBoxLayout;
        cell->addItem(new QSpacerItem(0, Scaled(4), QSizePolicy::Minimum, QSizePolicy::Fixed));
        auto *label = new cTextDisplay(QStringLiteral("%1 / %2").arg(2 * n + 1).arg(2 * n + 2),
                                       fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), grid);
        label->setObjectName(QStringLiteral("StereoLabel%1").arg(n + 1));
        label->SetAlignment(Qt::AlignCenter);
        cell->addWidget(label, 0, Qt::AlignHCenter);
        auto *pair = new cSwitchWidget(grid);
        SetSwitchStyleAndFonts(pair, QStringLiteral("LATCHING_GREY_GREEN"));
        pair->setFixedSize(Scaled(55), Scaled(30));
        pair->SetLabelText(QCoreApplication::translate("cUICommonTr", "Mono", "Button label"),
                           QCoreApplication::translate("cUICommonTr", "Stereo", "Button label"));
        pair->SetMousePressRedirect(false);
        pair->SetMouseReleaseRedirect(false);
        pair->SetPressActivated(false);
        // Dynamic names count from 1, unlike the index: the first switch is number 1 and n = 63 is
        // number 64.
        pair->SetDynamicName(QStringLiteral("StereoSwitch"), UBYTE(n + 1));
        cell->addWidget(pair, 0, Qt::AlignHCenter);
        cell->addItem(new QSpacerItem(0, Scaled(4), QSizePolicy::Minimum, QSizePolicy::Fixed));
        cells->addLayout(cell, n / COLUMNS, n % COLUMNS);
        // The append order has to stay the pair order, because StateChanged turns a switch's
        // position in this list into its table index.
        mSwitches.append(pair);
    }
    grid->setFixedWidth(Scaled(700));
    // The height comes from the finished layout, so it can only be taken after the last cell has
    // been added.
    grid->setFixedHeight(cells->sizeHint().height());
    mChannelsScrollArea->setWidget(grid);
    mChannelsScrollArea->mVerticalFlickEnabled = true;
    mChannelsScrollArea->mVerticalThreshold = Scaled(FLICK_THRESHOLD);

    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    SetSwitchStyleAndFonts(mResetButton, MOMENTARY_RED);
    mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cStereoConfigForm::ApplyButtonClicked);
    connect(mResetButton, &cSwitchWidget::Released, this, &cStereoConfigForm::CancelButtonClicked);

    // Both popups report to ActionPopupResult, which tells them apart by pointer. They are built
    // once here and only displayed later.
    mConfirmation =
        new cPopupMessage(this, tr("Input Reconfiguration"), tr("Apply selected input configuration.\nContinue?"),
                          BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mOutsideChange = new cPopupMessage(this, tr("Configuration Changed"),
                                       tr("The stereo input configuration has changed.\nKeep pending changes?"),
                                       BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
}

// Throws away the edits and takes over the rack's table; also serves as the cancel action. Without
// a rack it changes nothing, so the previous edits and switch states stay.
void cStereoConfigForm::InitialiseComponents()
{
    sIPStereoConfigurationData rack;
    if (!StereoConfigFormDetail::RackTable(rack))
        return;
    // The working copy is replaced before the switches move. After construction a state change
    // reaches StateChanged, which writes into this copy and compares it with the rack.
    mEdited = rack;
    for (int n = 0; n < NUMBER_OF_PAIRS; ++n)
        mSwitches[n]->SetState(rack.mStereo[n] != 0 ? 1 : 0);
    mPendingChanges = false;
    UpdateButtons();
}

void cStereoConfigForm::ConnectUISwitches()
{
    for (cSwitchWidget *pair : qAsConst(mSwitches))
        connect(pair, &cSwitchWidget::StateChangedSignal, this, &cStereoConfigForm::StateChanged);
}

// Compares with the rack's table as it is now, not as it was when loaded. Turning a switch and
// turning it back therefore leaves no difference.
bool cStereoConfigForm::DiffersFromRack() const
{
    sIPStereoConfigurationData rack;
    // Without a rack its table is unknown: nothing can be applied.
    return StereoConfigFormDetail::RackTable(rack) && mEdited != rack;
}

bool cStereoConfigForm::SystemBusy() const
{
    return cConfigPageConditions::SystemBusy();
}

// Apply needs a real difference, an idle system, and both scene auto update and scene preview off.
// Cancel depends only on there being a difference.
bool cStereoConfigForm::ApplyAllowed() const
{
    return mPendingChanges && !SystemBusy() && !mSceneAutoUpdate && !mScenePreview;
}

// Recomputes mPendingChanges before using it, since ApplyAllowed reads the stored flag and not the
// rack.
void cStereoConfigForm::UpdateButtons()
{
    mPendingChanges = DiffersFromRack();
    mResetButton->setEnabled(mPendingChanges);
    mApplyButton->setEnabled(ApplyAllowed());
}

void cStereoConfigForm::StateChanged(UBYTE state)
{
    // The switch is identified through sender(), so this works only as a slot. A call from
    // elsewhere finds no switch, gives -1 and is ignored.
    const int n = mSwitches.indexOf(qobject_cast<cSwitchWidget *>(sender()));
    if (n < 0)
        return;
    // Stored as exactly 0 or 1, because the whole table is compared with the rack's by value.
    mEdited.mStereo[n] = state != 0 ? 1 : 0;
    UpdateButtons();
}

// With edits pending the page keeps them and asks; only a negative answer, handled in
// ActionPopupResult, reloads. Without edits the new table is loaded silently.
void cStereoConfigForm::InputConfigurationChanged()
{
    if (mPendingChanges)
    {
        mOutsideChange->Display(UI_LAYER_POPUP);
        return;
    }
    InitialiseComponents();
}

void cStereoConfigForm::ApplyButtonClicked()
{
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cStereoConfigForm::CancelButtonClicked()
{
    InitialiseComponents();
}

// Uses the announced state instead of asking for it again. When the system becomes idle, an apply
// confirmed during the busy period is carried out here.
void cStereoConfigForm::SystemBusyNotification(bool busy)
{
    mApplyButton->setEnabled(!busy && mPendingChanges && !mSceneAutoUpdate && !mScenePreview);
    if (!busy && mDeferredApply)
        ActionConfigChange();
}

void cStereoConfigForm::SceneAutoUpdateStatusChangedSlot(bool on)
{
    mSceneAutoUpdate = on;
    mApplyButton->setEnabled(ApplyAllowed());
}

void cStereoConfigForm::ScenePreviewModeStatusChangedSlot(bool on)
{
    mScenePreview = on;
    mApplyButton->setEnabled(ApplyAllowed());
}

// Answers that match neither case need no action: declining the confirmation sends nothing, and
// choosing to keep the edits leaves them in place.
void cStereoConfigForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source == mConfirmation && result == MESSAGE_RESULT_POSITIVE)
    {
        // The system may have become busy while the popup was open. The confirmed apply is then
        // remembered and started by SystemBusyNotification.
        if (SystemBusy())
        {
            mDeferredApply = true;
            return;
        }
        ActionConfigChange();
        return;
    }
    if (source == mOutsideChange && result == MESSAGE_RESULT_NEGATIVE)
    {
        mPendingChanges = false;
        InitialiseComponents();
    }
}

// Sends the edited table to the rack. The deferred flag is cleared first, so one confirmation
// cannot be carried out again at the next idle notification.
void cStereoConfigForm::ActionConfigChange()
{
    mDeferredApply = false;
    if (cSystemBusyStatusClient *busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient())
        busy->SetSystemBusy(true);
    // Cleared before sending, so that the change notice for this table reloads the page instead of
    // asking whether to keep edits. It also keeps Apply disabled when the busy period ends.
    mPendingChanges = false;
    {
        cSyscallPollLocker lock;
        if (cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        {
            // The message takes the complete table, so pairs the user did not touch are sent with
            // the values held in the working copy.
            cStageBoxDiscoveryObject::tInputConfiguration table{};
            std::copy(std::begin(mEdited.mStereo), std::end(mEdited.mStereo), table.begin());
            rack->SendInputConfigurationSetMessage(table, false);
        }
    }
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);
}

int cStereoConfigForm::GetGlobalX() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cStereoConfigForm::GetGlobalY() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

int cStereoConfigForm::GetSwitchGlobalX(int n) const
{
    // value() gives a null pointer for an index outside the list, where operator[] would require a
    // valid one; that is how a bad n ends up as 0.
    const cSwitchWidget *pair = mSwitches.value(n);
    return pair != nullptr ? pair->mapToGlobal(QPoint(0, 0)).x() : 0;
}

int cStereoConfigForm::GetSwitchGlobalY(int n) const
{
    const cSwitchWidget *pair = mSwitches.value(n);
    return pair != nullptr ? pair->mapToGlobal(QPoint(0, 0)).y() : 0;
}
