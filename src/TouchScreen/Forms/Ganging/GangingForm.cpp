/*
 * Shows one gang at a time for editing: the tab bar picks it, the member picker and the attribute
 * form hold its unsaved edits, and Apply or Cancel writes them to the gang's driver or drops them.
 * LoadGang carries the manager's data into both child forms, for tab changes, Cancel and outside
 * updates alike. Edits come back through the child forms' StateChanged signals, which set the
 * buttons, and then through ApplyButtonPressed. mShownGang is the gang being edited; mBlockedTab
 * keeps a tab touched while edits were unsaved until the popup is answered. Construction builds
 * the widgets, then the popup and blocker, then connects and loads, each stage using what the one
 * before made.
 */
#include "TouchScreen/Forms/Ganging/GangingForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace GangingFormDetail
{
constexpr int NUMBER_OF_GANGS = cGangingManager::NUMBER_OF_GANGS;

// Turns a design size into screen pixels, cutting off the fraction: at a factor of 1.5, 33 gives
// 49.5 and so 49. Sums of scaled parts can therefore fall a pixel short of the scaled sum.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

QString ButtonLabel(const char *text)
{
    // Looked up in the shared "cUICommonTr" context rather than this form's own, so a label must
    // exist there with this same comment; otherwise Qt returns the text untranslated.
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The permission a gang of the type needs; none for an empty gang.
bool NeedsPermission(eChannelStripType type, eUserPermissions &permission)
{
    switch (type)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: permission = PERMISSION_15_INPUT_GANGING; return true;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: permission = PERMISSION_22_MIX_GANGING; return true;
    // Leaves permission untouched, so callers must test the return value before they use it.
    default: return false;
    }
}

cSwitchWidget *Button(QWidget *parent, const char *name, const QString &style, const char *label)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(ButtonLabel(label));
    button->setFixedSize(Scaled(110), Scaled(40));
    // Starts disabled; ValidateState enables it once there is something to apply or cancel.
    button->setEnabled(false);
    return button;
}
} // namespace GangingFormDetail

cGangingForm::cGangingForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("GangingForm"));
    SetHelpName(QStringLiteral("Ganging"));
    // Without a holder there is no manager to fetch, so the later uses of mManager test it for
    // null and fall back to empty gangs.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        mManager = holder->GetHeld<cGangingManager>(cUIManagerHolder::HELD_GANGING_MANAGER);
    BuildLayout();
    CreateUI();
    Init();
}

cGangingForm::~cGangingForm() = default;

// Builds an icon and text frame that starts hidden. The caller must place it with setGeometry, as
// it joins no layout of the parent, and must show it, which here is done by the picker's signals.
QWidget *cGangingForm::MakeNote(QWidget *parent, const QString &name, const QString &text)
{
    using GangingFormDetail::Scaled;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *frame = new cStyledPanel(parent);
    frame->setObjectName(name);
    frame->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(Scaled(6), Scaled(4), Scaled(6), Scaled(4));
    row->setSpacing(Scaled(6));
    auto *icon = new cImageWidget(frame);
    icon->setObjectName(name + QStringLiteral(" Icon"));
    icon->setFixedSize(Scaled(30), Scaled(30));
    icon->SetIcon(QStringLiteral("INFORMATION"), cImageWidget::STRETCHED);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    // Without a font manager the text falls back to a default font style instead of reading
    // through a null pointer.
    auto *label = new cTextDisplay(text, fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), frame);
    label->setObjectName(name + QStringLiteral(" Text"));
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(label, 1);
    frame->hide();
    return frame;
}

void cGangingForm::BuildLayout()
{
    using namespace GangingFormDetail;
    // The main area its holder gives it is 790 wide: a wider form would be
    // cut at the right.
    setFixedSize(Scaled(790), Scaled(598));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Scaled(6));
    auto *header = new QHBoxLayout;
    header->setSpacing(Scaled(6));
    column->addLayout(header);
    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setFixedSize(Scaled(115), Scaled(36));
    mTitleToolbar->SetTitle(tr("Ganging", "Page title"));
    header->addWidget(mTitleToolbar, 0, Qt::AlignTop);
    mTabBar = new cTabBar(this);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setMinimumHeight(Scaled(36));
    mTabBar->SetStyle(cTabWidgetStyles::GetGangingTitleTabWidgetStyle());
    mTabBar->SetMousePressRedirect(true);
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        // Tabs are labelled and named from 1 while their index, like the gang index, runs from 0:
        // the tab "3" is gang 2 in the code. The bookmark functions make the same shift.
        auto *tab = new cTab(tr("%1", "%1:Gang number").arg(gang + 1), nullptr);
        tab->setObjectName(QStringLiteral("%1Tab").arg(gang + 1));
        mTabBar->AddTab(tab);
    }
    header->addWidget(mTabBar, 1, Qt::AlignTop);

    mBasePlatePanel = new cStyledPanel(this);
    mBasePlatePanel->setObjectName(QStringLiteral("mBasePlatePanel"));
    mBasePlatePanel->SetStyle(QStringLiteral("TRANSPARENT"));
    column->addWidget(mBasePlatePanel, 1);
    auto *plate = new QVBoxLayout(mBasePlatePanel);
    plate->setContentsMargins(0, 0, 0, 0);
    plate->setSpacing(Scaled(6));

    mMembersPanel = new cStyledPanel(mBasePlatePanel);
    mMembersPanel->setObjectName(QStringLiteral("mMembersPanel"));
    mMembersPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMembersPanel->SetTitle(tr("Members"), static_cast<unsigned char>(Scaled(32)));
    mMembersPanel->setMinimumHeight(Scaled(330));
    plate->addWidget(mMembersPanel, 1);
    auto *members = new QVBoxLayout(mMembersPanel);
    members->setContentsMargins(0, 0, 0, 0);
    // Created before the two notes below, because Qt stacks later siblings on top; made after
    // them, it would cover them.
    mMemberAssignmentForm = new cGangMemberAssignmentForm(mMembersPanel);
    members->addWidget(mMemberAssignmentForm);
    // The notes lie over the strips' lower right corner.
    mGangFullFrame = MakeNote(mMembersPanel, QStringLiteral("mGangFullFrame"), tr("Gang is full"));
    // In unscaled units the note ends at 520 + 270 = 790, the form's right edge. A change to the
    // form's width has to be carried over here by hand.
    mGangFullFrame->setGeometry(Scaled(520), Scaled(4), Scaled(270), Scaled(38));
    mGangHasHiddenMembersFrame = MakeNote(
        mMembersPanel, QStringLiteral("mGangHasHiddenMembersFrame"),
        tr("This gang contains channels which are not part of the current\nmixer config - pressing Apply will remove "
           "them from the gang"));
    // Ends at the same edge, 120 + 670 = 790. It is wider and higher than the other note because
    // its text takes two lines.
    mGangHasHiddenMembersFrame->setGeometry(Scaled(120), Scaled(4), Scaled(670), Scaled(52));

    auto *lower = new QHBoxLayout;
    lower->setSpacing(Scaled(6));
    plate->addLayout(lower);
    mAttributesPanel = new cStyledPanel(mBasePlatePanel);
    mAttributesPanel->setObjectName(QStringLiteral("mAttributesPanel"));
    mAttributesPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mAttributesPanel->SetTitle(tr("Attributes"), static_cast<unsigned char>(Scaled(32)));
    mAttributesPanel->setMinimumSize(Scaled(619), Scaled(190));
    lower->addWidget(mAttributesPanel);
    auto *attributes = new QVBoxLayout(mAttributesPanel);
    // The top margin of 33 keeps the attribute form just below the title bar, which is 32 high.
    attributes->setContentsMargins(0, Scaled(33), 0, 0);
    mAttributeAssignmentForm = new cGangAttributeAssignmentForm(mAttributesPanel);
    attributes->addWidget(mAttributeAssignmentForm);

    mApplyCancelPanel = new cStyledPanel(mBasePlatePanel);
    mApplyCancelPanel->setObjectName(QStringLiteral("mApplyCancelPanel"));
    mApplyCancelPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mApplyCancelPanel->setMinimumWidth(Scaled(145));
    lower->addWidget(mApplyCancelPanel, 1);
    auto *buttons = new QVBoxLayout(mApplyCancelPanel);
    buttons->setContentsMargins(Scaled(10), Scaled(20), Scaled(10), Scaled(20));
    buttons->setSpacing(Scaled(20));
    mApplyButton = Button(mApplyCancelPanel, "mApplyButton", MOMENTARY_GREEN, "Apply");
    mResetButton = Button(mApplyCancelPanel, "mResetButton", MOMENTARY_RED, "Cancel");
    buttons->addWidget(mApplyButton, 0, Qt::AlignHCenter);
    buttons->addWidget(mResetButton, 0, Qt::AlignHCenter);
    buttons->addStretch(1);
}

void cGangingForm::CreateUI()
{
    // Kept for the life of the form and shown again as needed. ActionPopupResult compares its
    // source with this pointer to tell its answers from those of other popups.
    mUnsavedChangesPopup =
        new cPopupMessage(this, tr("Unsaved Changes"), tr("Settings for this gang have not been applied.\nApply now?"),
                          BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mAttributeBlocking = new cBlockingWidget(mAttributeAssignmentForm, this, true);
    mAttributeBlocking->setObjectName(QStringLiteral("mAttributeBlocking"));
    // Lets touches through until UpdatePermissionBlocking has judged the loaded gang's type.
    mAttributeBlocking->SetBlockingEnabled(false);
}

void cGangingForm::Init()
{
    // Both child forms report to the same slot, since the buttons depend on the members and the
    // attributes together.
    connect(mMemberAssignmentForm, &cGangMemberAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    connect(mAttributeAssignmentForm, &cGangAttributeAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    // Goes straight to the attribute form, so the attributes offered follow the strip type as
    // members are picked, without waiting for Apply.
    connect(mMemberAssignmentForm, &cGangMemberAssignmentForm::GangChannelStripTypeChanged,
            mAttributeAssignmentForm, &cGangAttributeAssignmentForm::SetGangChannelStripType);
    connect(mMemberAssignmentForm, &cGangMemberAssignmentForm::InformGangIsFull, mGangFullFrame,
            &QWidget::setVisible);
    connect(mMemberAssignmentForm, &cGangMemberAssignmentForm::InformGangHasHiddenMembers,
            mGangHasHiddenMembersFrame, &QWidget::setVisible);
    // The slot itself makes the tab active, which lets it hold a change back while there are
    // unsaved edits.
    connect(mTabBar, &cTabBar::TabSelected, this, &cGangingForm::GangTabSelected);
    connect(mTabBar, &cTabBar::UpdateBookmarkStateForTabChangeSignal, this, &cFormBase::SignalChangeForBookmark);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cGangingForm::ApplyButtonPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cGangingForm::ResetButtonPressed);
    if (mManager != nullptr)
        connect(mManager, &cGangingManager::GangSettingsUpdated, this, &cGangingForm::ExternalStateChange);
    cUIUserProfileManager *profiles =
        cUIManagerHolder::Instance() != nullptr ? cUIManagerHolder::Instance()->GetUserProfileManager() : nullptr;
    if (profiles != nullptr)
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cGangingForm::PermissionChanged);
    // Hands the picker its way back to this form, which it needs for the rival gang check. It
    // stands after the connections so that signals raised here or by the first LoadGang find their
    // receivers.
    mMemberAssignmentForm->Init(this);

    for (int gang = 0; gang < GangingFormDetail::NUMBER_OF_GANGS; ++gang)
        MarkTab(UBYTE(gang), !GetGangMembers(UBYTE(gang)).isEmpty());
    mTabBar->SetActiveTabIndex(0);
    LoadGang(0);
    // With no profile manager both permissions count as granted.
    mHasInputGanging = profiles == nullptr || profiles->GetCurrentUserPermission(PERMISSION_15_INPUT_GANGING);
    mHasMixGanging = profiles == nullptr || profiles->GetCurrentUserPermission(PERMISSION_22_MIX_GANGING);
    // LoadGang has already run this check, but before the two permissions were read, so it has to
    // be repeated with their real values.
    UpdatePermissionBlocking();
}

void cGangingForm::MarkTab(UBYTE gang, bool hasMembers)
{
    mTabBar->HighlightTab(gang, hasMembers);
    mTabBar->Underline(gang, hasMembers);
}

QList<sChannelStripKey> cGangingForm::GetGangMembers(UBYTE gang) const
{
    return mManager != nullptr ? mManager->GetCurrentGangMembers(gang) : QList<sChannelStripKey>();
}

// Compares selection with applied state, so it is true only while there are edits that could be
// lost. The picker compares by position: taking A out of the gang A, B and putting it back gives
// B, A, which counts as a change.
bool cGangingForm::StateIsDirty() const
{
    return mMemberAssignmentForm->SelectionChanged() || mAttributeAssignmentForm->AttributesChanged();
}

// Adds hidden members to the edits: applying would change the gang even if the user has touched
// nothing, because they are dropped from it.
bool cGangingForm::StateIsUnsaved() const
{
    return StateIsDirty() || mMemberAssignmentForm->HasHiddenMembers();
}

// The two buttons follow different tests. A gang just loaded with a hidden member and no edits has
// Apply enabled and Cancel disabled, as there is nothing to take back.
void cGangingForm::ValidateState()
{
    mApplyButton->setEnabled(StateIsUnsaved());
    mResetButton->setEnabled(StateIsDirty());
}

void cGangingForm::InternalStateChange()
{
    ValidateState();
}

// Replaces both the selection and the applied state of the child forms, so unsaved edits are gone
// afterwards. Callers that must keep them have to ask StateIsDirty first, as GangTabSelected does.
void cGangingForm::LoadGang(UBYTE gang)
{
    if (gang >= GangingFormDetail::NUMBER_OF_GANGS)
    {
        ERR_TRACE("cGangingForm: no gang %d to load", int(gang));
        return;
    }
    // Set before the child forms are filled, so that a rival gang check made from then on skips
    // the new gang and not the old one.
    mShownGang = gang;
    // Without a driver the gang shows as empty, with the attributes of a fresh gang.
    cGangDriverQObject *driver = mManager != nullptr ? mManager->GetGangDriver(gang) : nullptr;
    mMemberAssignmentForm->SetGangMembers(driver != nullptr ? driver->GetGangMembers() : QList<sChannelStripKey>());
    mAttributeAssignmentForm->SetGangAttributes(driver != nullptr ? driver->GetAttributes()
                                                                  : sChannelGang::Fresh().mAttributes);
    ValidateState();
    // The new gang may hold another strip type and so need the other permission.
    UpdatePermissionBlocking();
}

// Switches at once if nothing was edited; otherwise it only notes the tab and asks, and
// ActionPopupResult finishes the change. Hidden members alone do not raise the question, since
// leaving the gang loses no edit.
void cGangingForm::GangTabSelected(UBYTE TabIndex)
{
    if (TabIndex >= GangingFormDetail::NUMBER_OF_GANGS)
        return;
    if (StateIsDirty())
    {
        mBlockedTab = TabIndex;
        mUnsavedChangesPopup->Display(UI_LAYER_POPUP);
        return;
    }
    mTabBar->SetActiveTabIndex(TabIndex);
    LoadGang(TabIndex);
}

void cGangingForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    const bool positive = result == MESSAGE_RESULT_POSITIVE;
    const bool negative = result == MESSAGE_RESULT_NEGATIVE;
    if (source == mUnsavedChangesPopup && positive)
    {
        // Must come before the tab change: it writes to mShownGang, which PerformBlockedTabChange
        // moves to the new gang.
        ApplyButtonPressed();
        PerformBlockedTabChange();
    }
    else if (source == mUnsavedChangesPopup && negative)
    {
        // Discarding reloads the shown gang, which puts the child forms back to the applied state
        // before the other gang is loaded.
        LoadGang(mShownGang);
        PerformBlockedTabChange();
    }
    else if (!positive && !negative)
        ResetBlockedTab();
}

// Makes the tab change that GangTabSelected held back. The caller must have applied or discarded
// the edits first, as LoadGang overwrites them without asking.
void cGangingForm::PerformBlockedTabChange()
{
    if (mBlockedTab == NO_BLOCKED_TAB)
    {
        ERR_TRACE("No blocked tab change to resume!");
        return;
    }
    const UBYTE tab = mBlockedTab;
    mTabBar->SetActiveTabIndex(tab);
    LoadGang(tab);
    mBlockedTab = NO_BLOCKED_TAB;
}

void cGangingForm::ApplyButtonPressed()
{
    const UBYTE gang = mShownGang;
    cGangDriverQObject *driver = mManager != nullptr ? mManager->GetGangDriver(gang) : nullptr;
    if (driver == nullptr)
        return;
    // This and the values below are read before the driver is called. The reload within those
    // calls makes selection and applied state equal, so asking afterwards would report no change
    // and skip the closing steps.
    const bool membersChanged = mMemberAssignmentForm->SelectionChanged() || mMemberAssignmentForm->HasHiddenMembers();
    // Only selected strips have keys here, so hidden members are missing from the list and setting
    // it removes them from the gang. With no member change the list stays empty and unused.
    const QList<sChannelStripKey> members = membersChanged ? mMemberAssignmentForm->GetGangMembers()
                                                           : QList<sChannelStripKey>();
    const bool attributesChanged = mAttributeAssignmentForm->AttributesChanged();
    const sChannelGang::sAttributes attributes = mAttributeAssignmentForm->GetCurrentAttributes();
    // The driver tells the manager at once: ExternalStateChange reloads the
    // gang within these calls, and the steps below confirm the same state.
    if (membersChanged && attributesChanged)
        driver->SetGangAndInform(members, attributes);
    else if (membersChanged)
        driver->SetGangMembersAndInform(members);
    else if (attributesChanged)
        driver->SetGangAttributesAndInform(attributes);
    if (membersChanged)
    {
        MarkTab(gang, !members.isEmpty());
        mMemberAssignmentForm->SetLastAppliedState(members);
        // The list just applied came from visible strips, so the warning no longer holds.
        mGangHasHiddenMembersFrame->hide();
    }
    if (attributesChanged)
        mAttributeAssignmentForm->MakeCurrentApplied();
    ValidateState();
}

void cGangingForm::ResetButtonPressed()
{
    LoadGang(mShownGang);
}

// Brings the form in line with a change to a gang, whether made here through Apply or elsewhere.
// The tab is marked for a gang in the background too, but the child forms reload only for the
// shown one, and that replaces its unsaved edits.
void cGangingForm::ExternalStateChange(UBYTE GangIndex)
{
    if (GangIndex >= GangingFormDetail::NUMBER_OF_GANGS)
        return;
    MarkTab(GangIndex, !GetGangMembers(GangIndex).isEmpty());
    if (GangIndex == mShownGang)
        LoadGang(GangIndex);
}

// More than a query: on a match it also tells the user which gang holds the channel, and true
// means the picker must refuse it. The shown gang is skipped so its own members are not taken for
// rivals, and without a manager there are no rivals. The search stops at the first match, so one
// touch raises one popup.
bool cGangingForm::PotentialMemberIsPartOfRivalGang(sChannelStripKey key)
{
    if (mManager == nullptr)
        return false;
    for (int gang = 0; gang < GangingFormDetail::NUMBER_OF_GANGS; ++gang)
    {
        if (gang == mShownGang || !mManager->Contains(UBYTE(gang), key))
            continue;
        // Built anew each time; the old one takes itself off its layer.
        delete mRivalGangPopup;
        // The gang number is part of the text, so an old popup could name the wrong gang. It is
        // shown from 1: index 2 reads "gang 3".
        mRivalGangPopup = new cPopupMessage(
            this, tr("Channel Already In Gang"), tr("This channel is already part of gang %1", "%1:Gang number").arg(gang + 1),
            BUTTONS_OK, MESSAGE_ICON_INFORMATION, true, true, nullptr, false);
        mRivalGangPopup->Display(UI_LAYER_POPUP);
        return true;
    }
    return false;
}

void cGangingForm::PermissionChanged(bool granted, eUserPermissions permission)
{
    if (permission == PERMISSION_15_INPUT_GANGING)
        mHasInputGanging = granted;
    else if (permission == PERMISSION_22_MIX_GANGING)
        mHasMixGanging = granted;
    else
        return;
    UpdatePermissionBlocking();
}

// Covers the attribute form when the user may not gang the current strip type. With
// MONO_AUX_CHANNEL the mix permission decides, so it is blocked if mHasMixGanging is false even
// when input ganging is granted. An empty gang needs no permission and is not blocked.
void cGangingForm::UpdatePermissionBlocking()
{
    eUserPermissions needed = PERMISSION_15_INPUT_GANGING;
    bool blocked = false;
    if (GangingFormDetail::NeedsPermission(mMemberAssignmentForm->GetGangChannelStripType(), needed))
        blocked = needed == PERMISSION_15_INPUT_GANGING ? !mHasInputGanging : !mHasMixGanging;
    mAttributeBlocking->SetBlockingEnabled(blocked);
}

BookmarkCandidateList cGangingForm::GetBookmarkCandidates() const
{
    BookmarkCandidateList candidates;
    for (int number = 1; number <= GangingFormDetail::NUMBER_OF_GANGS; ++number)
    {
        sBookmarkCandidate candidate;
        // The path is the gang number counted from 1, the form that GoToBookmark reads and
        // GetCurrentFormPath returns; the three must stay in step.
        candidate.mPath = QString::number(number);
        candidate.mObjectName = QStringLiteral("%1Tab Styled").arg(number);
        candidates.append(candidate);
    }
    // The form's area in global coordinates, against which the candidates are placed.
    const QRect screen(mapToGlobal(QPoint(0, 0)), size());
    return sBookmarkCandidate::PositionVisibleCandidates(candidates, screen, this, nullptr);
}

void cGangingForm::GoToBookmark(const QString &name)
{
    bool converted = false;
    const int number = name.toInt(&converted, 10);
    // Text that is no number, or lies outside the gangs, is ignored: "0" and "abc" do nothing,
    // while "1" opens index 0.
    if (!converted || number < 1 || number > GangingFormDetail::NUMBER_OF_GANGS)
        return;
    // Takes the same way as a touch on the tab, so unsaved edits still bring up the question
    // first.
    GangTabSelected(UBYTE(number - 1));
    SignalChangeForBookmark();
}

// Reports the tab bar's active tab, not mShownGang, and gives an empty path if no valid tab is
// active.
QString cGangingForm::GetCurrentFormPath() const
{
    const int active = mTabBar->GetActiveTabIndex();
    return active < 0 || active >= GangingFormDetail::NUMBER_OF_GANGS ? QString() : QString::number(active + 1);
}
