// The update page's layout, its two list views and the choice of the scenes
// to update. Scope, mode, apply and the page's popups are in
// ScenesUpdateFormScope.cpp.
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include "Constants/SetupScreenTables.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/SceneManager/SceneHeaderStates.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <algorithm>

#include <QCoreApplication>

#include <tuple>

namespace ScenesUpdateFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cScenesUpdateForm", text); }
QString Label(const char *text) { return QCoreApplication::translate("Button label", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
constexpr UWORD NO_SCENE = 0xFFFF;
const char SIDE_TITLED[] = "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
using ScenesScreenParts::MakeButton;

sFontStyle LabelStyle()
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
}

// The rows mark data, locks, the last recalled and power-up scenes and the
// scenes to update; the all-scenes rows also dim what the role may not use.
sSceneListWidgetAttributes RowAttributes(bool dimWhenNotAllowed)
{
    sSceneListWidgetAttributes attributes;
    attributes.mStoredTick = true;
    attributes.mLock = true;
    attributes.mLastRecalledAndStartUp = true;
    attributes.mUpdating = true;
    attributes.mDimWhenNotAllowed = dimWhenNotAllowed;
    return attributes;
}

cStyledPanel *SideTitledPanel(QWidget *parent, const QString &title, const char *objectName, const QRect &geometry)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->SetStyle(QString::fromLatin1(SIDE_TITLED));
    panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Vertical, Qt::AlignCenter);
    panel->setGeometry(geometry);
    return panel;
}

// The four scope and mode switches latch and act on release.
cSwitchWidget *ReleaseButton(QWidget *parent, const QString &label, const char *objectName, const QRect &geometry)
{
    cSwitchWidget *button = MakeButton(parent, label, "LATCHING_GREY_GREEN", objectName);
    button->SetPressActivated(false);
    button->setGeometry(geometry);
    return button;
}
} // namespace ScenesUpdateFormDetail

cScenesUpdateForm::cScenesUpdateForm(const cControlData &controlData, cSceneManagerIntermediateClient *client,
                                     QWidget *parent)
    : cFormBase(controlData, parent), mClient(client)
{
    using namespace ScenesUpdateFormDetail;
    setObjectName(QStringLiteral("ScenesUpdateForm"));
    BuildLayout();
    mSceneRecalled = mClient != nullptr && mClient->GetLastSceneRecalled() != NO_SCENE;
    SetHelpTag(SCENES_UPDATE_HELP_TAG);
    const sSceneListWidgetAttributes attributes = RowAttributes(true);
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
        mAllRows[scene] = new cSceneListWidgetPainter(scene, this, attributes);
    UpdateCueListWidgetsToPlaylist();
    CreateComponents();
    CreatePopups();
    CreateSetupMenu();
    Connect();
    ConnectScope();
    ShowView(false);
    ScenesScreenParts::ApplyRoleRange(*mSceneList);
    mPermissionCover = new cPermissionBlockingWidget(this, PERMISSION_34_SCENE_STORE, true);
}

cScenesUpdateForm::~cScenesUpdateForm()
{
    // The list hands its rows back rather than deleting them.
    mSceneList->RemoveAllItems();
    for (cSceneListWidgetPainter *&row : mCueRows)
    {
        delete row;
        row = nullptr;
    }
}

void cScenesUpdateForm::BuildLayout()
{
    resize(ScenesUpdateFormDetail::Scaled(0, 0, 790, 570).size());
    mBasePlatePanel = new QWidget(this);
    mBasePlatePanel->setObjectName(QStringLiteral("mBasePlatePanel"));
    mBasePlatePanel->setGeometry(rect());
    BuildListColumn();
    BuildControlColumn();
}

void cScenesUpdateForm::BuildListColumn()
{
    using namespace ScenesUpdateFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mListPanel = new cStyledPanel(mBasePlatePanel);
    mListPanel->setObjectName(QStringLiteral("mListPanel"));
    mListPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mListPanel->setMinimumWidth(Scaled(0, 0, 340, 0).width());
    mListPanel->setGeometry(Scaled(10, 10, 360, 548));

    std::tie(mAllScenesButton, mCurrentPlaylistButton) =
        ScenesScreenParts::MakeViewButtons(mListPanel, Own("All Scenes"), Own("Current Cue List"));

    mSceneList = new cScenesListboxWidget(GetControlFlags(), mListPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(Scaled(10, 60, 340, 480));
    mSceneList->SetHighlightSelection(false);
    mSceneList->SetDisableOverlay(false);
    if (fonts != nullptr)
        mSceneList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                  fonts->mListboxInactiveStyle);

    mEditCueListButton = MakeButton(nullptr, Own("Edit..."), "MOMENTARY_BLUE", "mEditCueListButton");
    mEditCueListButton->setFixedSize(Scaled(0, 0, 150, 30).size());
    auto *emptyInfo = new cLabeledComponent(
        QCoreApplication::translate("Processing control", "Current Cue List Is Empty"), LabelStyle(),
        mEditCueListButton, mListPanel);
    emptyInfo->setObjectName(QStringLiteral("mEmptySceneListInfo"));
    emptyInfo->setGeometry(Scaled(10, 180, 340, 120));
    emptyInfo->hide();
    mEmptySceneListInfo = emptyInfo;
}

void cScenesUpdateForm::BuildControlColumn()
{
    using namespace ScenesUpdateFormDetail;
    mControlsPanel = new cStyledPanel(mBasePlatePanel);
    mControlsPanel->setObjectName(QStringLiteral("mControlsPanel"));
    mControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mControlsPanel->setGeometry(Scaled(380, 10, 399, 548));

    mSelectScenesPanel = SideTitledPanel(mControlsPanel, Own("Select Scenes"), "mSelectScenesPanel",
                                         Scaled(10, 10, 379, 150));
    mSelectScenesAllButton = MakeButton(mSelectScenesPanel, Label("All"), "MOMENTARY_YELLOW", "mSelectScenesAllButton");
    mSelectScenesAllButton->setGeometry(Scaled(47, 12, 150, 30));
    mSelectScenesNoneButton =
        MakeButton(mSelectScenesPanel, Label("None"), "MOMENTARY_YELLOW", "mSelectScenesNoneButton");
    mSelectScenesNoneButton->setGeometry(Scaled(212, 12, 150, 30));
    mSelectScenesRangeModeButton =
        MakeButton(mSelectScenesPanel, Label("Range"), "MOMENTARY_YELLOW", "mSelectScenesRangeModeButton");
    mSelectScenesRangeModeButton->setGeometry(Scaled(47, 54, 150, 30));
    mNumberOfSelectedScenesTextDisplay = new cTextDisplay(QString(), LabelStyle(), mSelectScenesPanel);
    mNumberOfSelectedScenesTextDisplay->setObjectName(QStringLiteral("mNumberOfSelectedScenesTextDisplay"));
    mNumberOfSelectedScenesTextDisplay->setGeometry(Scaled(47, 100, 315, 40));

    mScopePanel = SideTitledPanel(mControlsPanel, Own("Scope"), "mScopePanel", Scaled(10, 170, 379, 60));
    mManualScopeButton = ReleaseButton(mScopePanel, Label("Manual"), "mManualScopeButton", Scaled(47, 15, 150, 30));
    mAutoScopeButton =
        ReleaseButton(mScopePanel, Label("Auto Tracking"), "mAutoScopeButton", Scaled(212, 15, 150, 30));

    mModePanel = SideTitledPanel(mControlsPanel, Own("Mode"), "mModePanel", Scaled(10, 240, 379, 60));
    mAbsoluteModeButton =
        ReleaseButton(mModePanel, Label("Absolute"), "mAbsoluteModeButton", Scaled(47, 15, 150, 30));
    mRelativeModeButton =
        ReleaseButton(mModePanel, Label("Relative"), "mRelativeModeButton", Scaled(212, 15, 150, 30));

    mUpdatePanel = SideTitledPanel(mControlsPanel, Own("Update"), "mUpdatePanel", Scaled(10, 310, 379, 60));
    mApplyButton = MakeButton(mUpdatePanel, Label("Apply"), MOMENTARY_GREEN, "mApplyButton");
    mApplyButton->setGeometry(Scaled(47, 15, 150, 30));
    mCancelButton = MakeButton(mUpdatePanel, Label("Cancel"), MOMENTARY_RED, "mCancelButton");
    mCancelButton->setGeometry(Scaled(212, 15, 150, 30));

    mApplyChangesLabel = new cTextDisplay(Own("Press Apply to Perform Update"), LabelStyle(), mControlsPanel);
    mApplyChangesLabel->setObjectName(QStringLiteral("mApplyChangesLabel"));
    mApplyChangesLabel->setGeometry(Scaled(10, 380, 379, 40));
    mApplyChangesLabel->hide();
}

void cScenesUpdateForm::CreateComponents()
{
    mListGroup = new cRadioButtonContainer(this);
    mListGroup->AddButton(mAllScenesButton);
    mListGroup->AddButton(mCurrentPlaylistButton);
    mListGroup->SetSelectedButton(mAllScenesButton);

    // One update page per program (the external screen has none): the
    // list's driver carries no screen prefix.
    mListDriver = new cListboxControlDriverWrapper(mSceneList, ScenesScreenProtocol::UPDATE_SCENES_LIST_NAME,
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mListDriver->setParent(this);
    mRangePopup = new cSceneUpdateSelectRangeForm(ScenesScreenProtocol::UPDATE_RANGE_NAME,
                                                  ScenesUpdateFormDetail::Own("Scene Update Range"), this);

    // The update scope popup edits the holder's safes tree; without one it
    // still runs, with empty filters.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *models = holder->GetHeld<cSafesModelManager>(cUIManagerHolder::HELD_SAFES_MODEL_MANAGER);
    cUISceneSafeManager *safes = models != nullptr ? models->GetSceneSafeManager() : nullptr;
    if (safes == nullptr)
        TRACE("not wired: the update scope popup's safes tree (no safes model manager)");
    mManualSafes = new cManualUpdateSafesPopup(safes, *this, this);
    mManualSafes->setGeometry(rect());
    mManualSafes->hide();

    mUpdateBlocking = new cSceneUpdateBlockingWidget(this, this);
}

void cScenesUpdateForm::Connect()
{
    using C = cScenesUpdateForm;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(mSceneList, &cListboxWidget::ThisItemClicked, this, &C::SceneListItemClicked, queued);
    connect(mSelectScenesAllButton, &cSwitchWidget::Released, this, &C::SelectScenesAllButtonPressed);
    connect(mSelectScenesNoneButton, &cSwitchWidget::Released, this, &C::SelectScenesNoneButtonPressed);
    connect(mSelectScenesRangeModeButton, &cSwitchWidget::Released, this, &C::SelectScenesRangeModePressed);
    connect(mEditCueListButton, &cSwitchWidget::Released, this, &C::SwitchToCueListEditor);
    connect(mListGroup, &cRadioButtonContainer::SelectedButtonChanged, this, &C::SelectedListChanged);
    connect(mRangePopup, &cSceneUpdateSelectRangeForm::DisplayingState, this,
            &C::SceneUpdateSelectRangeFormDisplayStateChange);
    if (mClient != nullptr)
    {
        using S = cSceneManagerIntermediateClient;
        connect(mClient, qOverload<UWORD>(&S::SceneHeaderChanged), this, &C::SceneHeaderChanged, queued);
        connect(mClient, &S::CuelistChanged, this, &C::CuelistChanged, queued);
        connect(mClient, &S::SelectedSceneListChanged, this, &C::SelectedSceneListChangedSlot);
        connect(mClient, &S::LastRecalledSceneNumberChangedSignal, this, &C::LastSceneRecalledChanged, queued);
    }
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &C::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &C::RoleProfileChanged);
    }
}

// ---------------------------------------------------------------- list views

bool cScenesUpdateForm::CueViewShown() const { return mListGroup->GetSelectedButton() == mCurrentPlaylistButton; }

void cScenesUpdateForm::ShowView(bool cueView)
{
    const auto &rows = cueView ? mCueRows : mAllRows;
    ScenesScreenParts::ShowRows(*mSceneList, int(rows.size()), [&rows](int i) { return rows[size_t(i)]; }, cueView);
    UpdateButtonStates();
}

void cScenesUpdateForm::UpdateCueListWidgetsToPlaylist()
{
    const sSceneListWidgetAttributes attributes = ScenesUpdateFormDetail::RowAttributes(false);
    for (UWORD slot = 0; slot < NUMBER_OF_SCENES; ++slot)
    {
        delete mCueRows[slot];
        mCueRows[slot] = nullptr;
        const UWORD scene = mClient != nullptr ? mClient->GetCueListEntry(slot) : ScenesUpdateFormDetail::NO_SCENE;
        // An entry naming no scene memory gets no row, like an empty one.
        if (scene < NUMBER_OF_SCENES)
            mCueRows[slot] = new cSceneListWidgetPainter(scene, nullptr, attributes);
    }
}

void cScenesUpdateForm::SelectedListChanged(cSwitchWidget *button)
{
    if (button == mAllScenesButton || button == mCurrentPlaylistButton)
        ShowView(button == mCurrentPlaylistButton);
}

void cScenesUpdateForm::SelectedSceneListChangedSlot(bool useCueList)
{
    ScenesScreenParts::FollowListChoice(*mListGroup, useCueList ? mCurrentPlaylistButton : mAllScenesButton);
}

void cScenesUpdateForm::CuelistChanged()
{
    const bool cueView = CueViewShown();
    if (cueView)
        mSceneList->RemoveAllItems();
    UpdateCueListWidgetsToPlaylist();
    if (cueView)
        ShowView(true);
}

void cScenesUpdateForm::SceneHeaderChanged(UWORD)
{
    // A scene locked or emptied since it was chosen no longer counts.
    mSceneList->update();
    UpdateButtonStates();
}

void cScenesUpdateForm::LastSceneRecalledChanged(UWORD) { mSceneRecalled = true; }

void cScenesUpdateForm::CurrentRoleChanged(UBYTE) { ScenesScreenParts::ApplyRoleRange(*mSceneList); }

void cScenesUpdateForm::RoleProfileChanged(UBYTE role)
{
    if (ScenesScreenParts::IsCurrentRole(role))
        ScenesScreenParts::ApplyRoleRange(*mSceneList);
}

void cScenesUpdateForm::AboutToShowForm()
{
    if (mClient != nullptr && mClient->GetGoSceneIndex() < mSceneList->Count())
        mSceneList->SetSelectedIndex(mClient->GetGoSceneIndex(), true);
    mSceneList->update();
    cFormBase::AboutToShowForm();
    if (mManualSafes->isHidden())
        mSceneList->PublicRequestConnection();
}

void cScenesUpdateForm::SwitchToCueListEditor() { ScenesScreenParts::OpenCueListEditor(*this); }

// ---------------------------------------------------------------- selection

UWORD cScenesUpdateForm::SceneAtPosition(int position) const
{
    auto *row = dynamic_cast<cSceneListWidgetPainter *>(mSceneList->GetItemAtIndex(position));
    return row != nullptr ? row->GetSceneIndex() : ScenesUpdateFormDetail::NO_SCENE;
}

bool cScenesUpdateForm::SceneEligible(UWORD scene) const
{
    if (mClient == nullptr || scene >= NUMBER_OF_SCENES)
        return false;
    const cSceneHeaderStates &rack = mClient->GetMixRackSceneData();
    const cSceneHeaderStates &surface = mClient->GetSurfaceSceneData();
    return !rack.GetSceneLocked(scene) &&
           (rack.GetSceneExistsWithData(scene) || surface.GetSceneExistsWithData(scene)) &&
           mClient->GetSceneIsAllowed(scene);
}

QList<int> cScenesUpdateForm::ScenesToUpdate() const
{
    return mClient != nullptr ? mClient->GetScenesToUpdate() : QList<int>();
}

void cScenesUpdateForm::StoreScenesToUpdate(const QList<int> &scenes)
{
    if (mClient != nullptr)
        mClient->SetScenesToUpdate(scenes);
    mSceneList->update();
    UpdateButtonStates();
}

void cScenesUpdateForm::SceneListItemClicked(int index)
{
    const int selected = mSceneList->GetSelectedIndex();
    // A touch the list refused (a row outside the role's range) left the
    // selection elsewhere.
    if (index != selected || selected < 0)
        return;
    if (!CueViewShown())
    {
        cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
        if (roles != nullptr && !roles->IsSceneAllowed(UWORD(index)))
            return;
    }
    const UWORD scene = SceneAtPosition(selected);
    if (scene >= NUMBER_OF_SCENES)
        return;
    // A chosen scene can always be taken out; only an eligible one goes in.
    QList<int> scenes = ScenesToUpdate();
    if (scenes.contains(scene))
        scenes.removeAll(scene);
    else if (SceneEligible(scene))
        scenes.append(scene);
    StoreScenesToUpdate(scenes);
}

QSet<UWORD> cScenesUpdateForm::EligibleScenes() const
{
    QSet<UWORD> scenes;
    for (int position = 0; position < mSceneList->Count(); ++position)
    {
        const UWORD scene = SceneAtPosition(position);
        if (SceneEligible(scene))
            scenes.insert(scene);
    }
    return scenes;
}

void cScenesUpdateForm::SelectScenesAllButtonPressed()
{
    mSceneList->SetNoSelectedItem();
    // In the order shown: the cue view gives the cue order, a scene listed
    // twice is taken once.
    QList<int> scenes;
    for (int position = 0; position < mSceneList->Count(); ++position)
    {
        const UWORD scene = SceneAtPosition(position);
        if (SceneEligible(scene) && !scenes.contains(scene))
            scenes.append(scene);
    }
    StoreScenesToUpdate(scenes);
}

void cScenesUpdateForm::SelectScenesNoneButtonPressed()
{
    mSceneList->SetNoSelectedItem();
    StoreScenesToUpdate({});
}

void cScenesUpdateForm::SelectScenesRangeModePressed() { mRangePopup->Display(); }

void cScenesUpdateForm::SceneUpdateSelectRangeFormDisplayStateChange(bool display, bool apply)
{
    if (display || !apply)
        return;
    const UWORD from = mRangePopup->GetFromSceneNumber();
    const UWORD to = mRangePopup->GetToSceneNumber();
    QList<int> scenes = ScenesToUpdate();
    // In the cue view the position to show is the first row of the range.
    int shown = CueViewShown() ? -1 : int(from);
    for (int position = 0; position < mSceneList->Count(); ++position)
    {
        const UWORD scene = SceneAtPosition(position);
        if (scene < from || scene > to)
            continue;
        if (shown < 0)
            shown = position;
        if (SceneEligible(scene) && !scenes.contains(scene))
            scenes.append(scene);
    }
    mSceneList->SetNoSelectedItem();
    StoreScenesToUpdate(scenes);
    if (shown >= 0)
        mSceneList->EnsureIndexIsVisible(shown);
}

// ---------------------------------------------------------------- button states

void cScenesUpdateForm::UpdateButtonStates()
{
    using namespace ScenesUpdateFormDetail;
    const int rows = mSceneList->Count();
    int count = 0;
    if (mClient != nullptr)
    {
        const cSceneHeaderStates &rack = mClient->GetMixRackSceneData();
        const cSceneHeaderStates &surface = mClient->GetSurfaceSceneData();
        for (UWORD scene : mClient->GetScenesToUpdate())
            if (!rack.GetSceneLocked(scene) &&
                (rack.GetSceneExistsWithData(scene) || surface.GetSceneExistsWithData(scene)))
                ++count;
    }
    mNumberOfSelectedScenesTextDisplay->SetText(count > 0 ? Own("%1 Scenes Selected").arg(count)
                                                          : Own("Select Scenes to Update"));
    const bool scopeOn = mManualScopeButton->GetIsOn() || mAutoScopeButton->GetIsOn();
    // Only scenes that the update can write make it worth applying: a
    // selection whose every scene is locked or empty (in any mix) is not.
    const bool applyOk = scopeOn && count > 0;
    SetButtonsEnabled(rows != 0, scopeOn, applyOk, scopeOn);
    mEmptySceneListInfo->setVisible(rows == 0);
    mApplyChangesLabel->setVisible(applyOk);
}

void cScenesUpdateForm::SetButtonsEnabled(bool listHasRows, bool scopeOn, bool applyOk, bool cancelOk)
{
    mSelectScenesAllButton->setEnabled(listHasRows);
    mSelectScenesNoneButton->setEnabled(listHasRows);
    mSelectScenesRangeModeButton->setEnabled(listHasRows);
    mManualScopeButton->setEnabled(!mAutoScopeButton->GetIsOn());
    mAutoScopeButton->setEnabled(!mManualScopeButton->GetIsOn());
    mRelativeModeButton->setEnabled(scopeOn);
    mAbsoluteModeButton->setEnabled(scopeOn);
    mApplyButton->setEnabled(applyOk);
    mCancelButton->setEnabled(cancelOk);
}
