/*
 * Lets the user choose the scenes that one scene's recall filters are to be pasted into, from
 * either the full scene list or the current cue list. Each view has its own rows and its own
 * target list, and the radio group decides which pair counts. Clicks, All and Range only set the
 * selected state of rows; the rows' SelectedChanged signals then bring the target lists up to
 * date, and UpdateButtonStates refreshes the text and the Apply button. No pasting happens here:
 * Apply and Cancel emit RequestToClose, and GetTargetScenes supplies the choice. Cue rows are
 * rebuilt whenever the cue list changes, so they must leave the list widget before they are
 * deleted.
 */
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <QCoreApplication>

#include <tuple>

namespace CopyFilterFormDetail
{
// A free function has no tr() of its own, so the translation context is spelled out. It has to
// match the context the texts are filed under, or they stay untranslated.
QString Own(const char *text) { return QCoreApplication::translate("cCopyFilterForm", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
// Stands in for a cue entry when there is no scene client. It fails the NUMBER_OF_SCENES check, so
// the slot gets no row.
constexpr UWORD NO_SCENE = 0xFFFF;
using ScenesScreenParts::MakeButton;
} // namespace CopyFilterFormDetail

// The order matters: rows exist before they are shown, and BuildLayout creates the widgets that
// the three calls after it use. The signals are connected last, so the form has to fill its first
// view itself.
cCopyFilterForm::cCopyFilterForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mClient(cUIManagerHolder::Instance()->GetSceneManagerClient())
{
    using C = cCopyFilterForm;
    setObjectName(QStringLiteral("CopyFiltersForm"));
    SetHelpTag(QStringLiteral("CopyFilters"));
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
    {
        // These rows are children of the form and last as long as it does, unlike the cue rows,
        // which have no parent and are replaced on each cue list change.
        mAllRows[scene] = new cPasteSceneListWidgetPainter(scene, this);
        connect(mAllRows[scene], &cPasteSceneListWidgetPainter::SelectedChanged, this,
                [this, scene] { AllListItemSelected(scene); });
    }
    BuildLayout();
    UpdateCueListWidgetsToPlaylist();
    AllScenesPressed();
    ApplyRoleRange();

    // Queued, so the handler runs after the list has finished its own click processing and can
    // reset the list's selection.
    connect(mSceneList, &cListboxWidget::ItemClicked, this, &C::SceneListItemClicked, Qt::QueuedConnection);
    connect(mSelectScenesAllButton, &cSwitchWidget::Released, this, &C::SelectScenesAllButtonPressed);
    connect(mSelectScenesNoneButton, &cSwitchWidget::Released, this, &C::SelectScenesNoneButtonPressed);
    connect(mSelectScenesRangeModeButton, &cSwitchWidget::Released, this, &C::SelectScenesRangeModePressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, [this] { emit RequestToClose(true); });
    connect(mCancelButton, &cSwitchWidget::Released, this, [this] { emit RequestToClose(false); });
    connect(mEditCueListButton, &cSwitchWidget::Released, this, &C::SwitchToCueListEditor);
    connect(mListGroup, &cRadioButtonContainer::SelectedButtonChanged, this, &C::SelectedListChanged);
    connect(mRangePopup, &cSceneUpdateSelectRangeForm::DisplayingState, this,
            &C::SceneUpdateSelectRangeFormDisplayStateChange);
    // Without a client the form still opens, but Choosable then refuses all scenes. The connection
    // is queued, so cue rows are rebuilt from the event loop and not inside the call that reported
    // the change.
    if (mClient != nullptr)
        connect(mClient, &cSceneManagerIntermediateClient::CuelistChanged, this, &C::CuelistChanged,
                Qt::QueuedConnection);
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &C::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &C::RoleProfileChanged);
    }
}

cCopyFilterForm::~cCopyFilterForm()
{
    // The list hands its rows back rather than deleting them.
    mSceneList->RemoveAllItems();
    // The cue rows have no parent, so they are deleted by hand. The rows in mAllRows are children
    // of the form and go with it.
    for (cPasteSceneListWidgetPainter *&row : mCueRows)
    {
        delete row;
        row = nullptr;
    }
}

// Runs once, from the constructor. Positions are design coordinates that Scaled converts. Across
// the width of 790, the list panel covers 10 to 370 and the controls panel 380 to 779, so a change
// to one panel's width has to be matched in the other.
void cCopyFilterForm::BuildLayout()
{
    using namespace CopyFilterFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Without a font manager the form falls back to a default style, and the list keeps its own
    // fonts.
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    const double scale = cScreenScaling::GetScalingFactor();
    resize(Scaled(0, 0, 790, 570).size());

    auto *base = new QWidget(this);
    base->setObjectName(QStringLiteral("mBasePlatePanel"));
    base->setGeometry(rect());
    auto *listPanel = new cStyledPanel(base);
    listPanel->setObjectName(QStringLiteral("mListPanel"));
    listPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    listPanel->setGeometry(Scaled(10, 10, 360, 548));
    std::tie(mAllScenesButton, mCurrentPlaylistButton) =
        ScenesScreenParts::MakeViewButtons(listPanel, Own("All Scenes"), Own("Current Cue List"));
    mListGroup = new cRadioButtonContainer(this);
    mListGroup->AddButton(mAllScenesButton);
    mListGroup->AddButton(mCurrentPlaylistButton);
    // Selected before SelectedButtonChanged is connected, so no view is filled at this point, when
    // mSceneList does not exist yet.
    mListGroup->SetSelectedButton(mAllScenesButton);

    mSceneList = new cScenesListboxWidget(GetControlFlags(), listPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(Scaled(10, 60, 340, 480));
    // The highlight is off because a chosen scene is shown by its row's own selected state, and
    // several can be chosen at once. The list's selected index only tells which row was clicked.
    mSceneList->SetHighlightSelection(false);
    mSceneList->SetDisplaySpecial(false);
    if (fonts != nullptr)
        mSceneList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                  fonts->mListboxInactiveStyle);

    mEmptySceneListInfo = new QWidget(listPanel);
    mEmptySceneListInfo->setObjectName(QStringLiteral("mEmptySceneListInfo"));
    mEmptySceneListInfo->setGeometry(Scaled(10, 180, 340, 120));
    // This text is looked up under the context "Processing control" and not through Own, so moving
    // it to Own would miss its translation.
    auto *emptyText = new cTextDisplay(QCoreApplication::translate("Processing control", "Current Cue List Is Empty"),
                                       label, mEmptySceneListInfo);
    emptyText->setGeometry(Scaled(0, 0, 340, 40));
    mEditCueListButton = MakeButton(mEmptySceneListInfo, Own("Edit..."), "MOMENTARY_BLUE", "mEditCueListButton");
    mEditCueListButton->setGeometry(Scaled(95, 60, 150, 30));
    // Hidden only until the first UpdateButtonStates, which shows it whenever the list has no
    // rows.
    mEmptySceneListInfo->hide();

    auto *controls = new cStyledPanel(base);
    controls->setObjectName(QStringLiteral("mControlsPanel"));
    controls->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    controls->setGeometry(Scaled(380, 10, 399, 548));
    auto *select = new cStyledPanel(controls);
    select->setObjectName(QStringLiteral("mSelectScenesPanel"));
    select->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // The size is narrowed to a UBYTE, so 32 * scale has to stay below 256: a scale of 1.5 gives
    // 48, and the scale must be less than 8.
    select->SetTitle(Own("Select Scenes"), UBYTE(32 * scale), Qt::Vertical, Qt::AlignCenter);
    select->setGeometry(Scaled(10, 10, 379, 150));
    mSelectScenesAllButton = MakeButton(select, Own("All"), "MOMENTARY_YELLOW", "mSelectScenesAllButton");
    mSelectScenesAllButton->setGeometry(Scaled(120, 12, 150, 30));
    mSelectScenesNoneButton = MakeButton(select, Own("None"), "MOMENTARY_YELLOW", "mSelectScenesNoneButton");
    mSelectScenesNoneButton->setGeometry(Scaled(120, 60, 150, 30));
    mSelectScenesRangeModeButton = MakeButton(select, Own("Range"), "MOMENTARY_YELLOW", "mSelectScenesRangeModeButton");
    mSelectScenesRangeModeButton->setGeometry(Scaled(120, 108, 150, 30));

    mNumberOfSelectedScenesTextDisplay = new cTextDisplay(QString(), label, controls);
    mNumberOfSelectedScenesTextDisplay->setObjectName(QStringLiteral("mNumberOfSelectedScenesTextDisplay"));
    mNumberOfSelectedScenesTextDisplay->SetTextWrapMode(Qt::TextWordWrap);
    mNumberOfSelectedScenesTextDisplay->setGeometry(Scaled(10, 175, 379, 250));

    auto *frame = new QWidget(controls);
    frame->setObjectName(QStringLiteral("mApplyCancelFrame"));
    frame->setGeometry(Scaled(10, 490, 379, 50));
    mApplyButton = MakeButton(frame, Own("Apply"), MOMENTARY_GREEN, "mApplyButton");
    mApplyButton->setGeometry(Scaled(70, 10, 100, 30));
    mCancelButton = MakeButton(frame, Own("Cancel"), MOMENTARY_RED, "mCancelButton");
    mCancelButton->setGeometry(Scaled(210, 10, 100, 30));

    mRangePopup = new cSceneUpdateSelectRangeForm(ScenesScreenProtocol::COPY_FILTER_RANGE_NAME,
                                                  Own("Scene Filter Paste Target Range"), this);
    const std::string listName =
        ApplyPrefix(GetTouchScreenType(), ScenesScreenProtocol::COPY_FILTER_SCENES_LIST_NAME).mName;
    // The wrapper drives mSceneList, so the list has to exist first. It is given the form as its
    // parent afterwards, which ties its lifetime to the form.
    mListDriver = new cListboxControlDriverWrapper(mSceneList, listName.c_str(), GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mListDriver->setParent(this);
}

// The radio group is the only record of which view is shown, so there is no separate flag to keep
// in step.
bool cCopyFilterForm::CueViewShown() const { return mListGroup->GetSelectedButton() == mCurrentPlaylistButton; }

// isHidden reads the widget's own flag, so the answer also holds while the form itself is not on
// screen. isVisible would be false then.
bool cCopyFilterForm::EmptyCueListInfoShown() const { return !mEmptySceneListInfo->isHidden(); }

QString cCopyFilterForm::SelectionText() const { return mNumberOfSelectedScenesTextDisplay->GetText(); }

// Returns a reference to the live list of the shown view, not a copy. Switching views changes
// which list is returned, and ClearTargets empties the one a caller may still be holding.
const QList<unsigned short> &cCopyFilterForm::GetTargetScenes() const
{
    return CueViewShown() ? mCueTargets : mAllTargets;
}

// Decides whether the user may pick a scene: it must be a real memory, not locked on the rack, and
// allowed by the client. With no rack data the lock test is skipped. The source scene is not
// refused here; the two ItemSelected handlers keep it out of the targets.
bool cCopyFilterForm::Choosable(UWORD scene) const
{
    if (scene >= NUMBER_OF_SCENES || mClient == nullptr)
        return false;
    cStageBoxSceneManagerIntermediateData *rack = mClient->GetRackData();
    if (rack != nullptr && rack->GetSceneLocked(scene))
        return false;
    return mClient->GetSceneIsAllowed(scene);
}

cPasteSceneListWidgetPainter *cCopyFilterForm::RowAt(int position) const
{
    // Gives null when the item at this position is not a paste row, so callers test the result.
    return dynamic_cast<cPasteSceneListWidgetPainter *>(mSceneList->GetItemAtIndex(position));
}

void cCopyFilterForm::SetSourceScene(UWORD scene)
{
    // A source outside the memories would mark a row that does not exist.
    if (scene >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("Copy filter source %d is no scene", int(scene));
        return;
    }
    // The old mark is removed while mSourceScene still names the old row, so this has to come
    // before the assignment.
    mAllRows[mSourceScene]->SetIsSource(false);
    mSourceScene = scene;
    const QString name = mClient != nullptr ? mClient->GetSceneName(scene) : QString();
    // Scene indices start at 0 and are shown from 1: an unnamed scene 0 reads Scene 1, while a
    // named one shows its name in quotes.
    mSourceText = name.isEmpty() ? CopyFilterFormDetail::Own("Scene %1").arg(scene + 1)
                                 : QStringLiteral("\"%1\"").arg(name);
    mAllRows[scene]->SetIsSource(true);
    // A scene can sit in several cue slots, so all rows are compared and each match is marked.
    for (cPasteSceneListWidgetPainter *row : mCueRows)
        if (row != nullptr)
            row->SetIsSource(row->GetSceneIndex() == scene);
    UpdateButtonStates();
}

// Empties the choice in both views, not just the one shown. The rows are deselected first and the
// two lists cleared after that, so nothing is left over from the rows' own signals.
void cCopyFilterForm::ClearTargets(bool clearSource)
{
    for (cPasteSceneListWidgetPainter *row : mAllRows)
        row->SetSelected(false, true);
    for (cPasteSceneListWidgetPainter *row : mCueRows)
        if (row != nullptr)
            row->SetSelected(false, true);
    // Only the marks go. mSourceScene and mSourceText keep their values, which is why
    // UpdateCueListWidgetsToPlaylist also asks the row whether it is still marked as the source.
    if (clearSource)
    {
        mAllRows[mSourceScene]->SetIsSource(false);
        for (cPasteSceneListWidgetPainter *row : mCueRows)
            if (row != nullptr)
                row->SetIsSource(false);
    }
    mAllTargets.clear();
    mCueTargets.clear();
    UpdateButtonStates();
}

// Runs when a row of the full list reports a change, whether from a click, All, None or Range.
// Targets stay in the order they were chosen, without duplicates, and a source row is removed
// rather than added.
void cCopyFilterForm::AllListItemSelected(UWORD scene)
{
    cPasteSceneListWidgetPainter *row = mAllRows[scene];
    if (row->IsSelected() && !row->IsSource())
    {
        if (!mAllTargets.contains(scene))
            mAllTargets.append(scene);
    }
    else
        mAllTargets.removeAll(scene);
    UpdateButtonStates();
}

// Works by slot but records by scene. If slots 2 and 7 both hold scene 4, selecting slot 2 appends
// 4 once and then marks the row in slot 7 as well, so the count goes up by one and not two.
void cCopyFilterForm::CueListItemSelected(UWORD slot)
{
    cPasteSceneListWidgetPainter *row = mCueRows[slot];
    if (row == nullptr)
        return;
    const UWORD scene = row->GetSceneIndex();
    const bool selected = row->IsSelected() && !row->IsSource();
    if (!selected)
        mCueTargets.removeAll(scene);
    else if (!mCueTargets.contains(scene))
        mCueTargets.append(scene);
    // A scene listed twice is one target: its rows toggle together.
    for (cPasteSceneListWidgetPainter *other : mCueRows)
        if (other != nullptr && other != row && other->GetSceneIndex() == scene)
            other->SetSelected(row->IsSelected(), false);
    UpdateButtonStates();
}

// Toggles the clicked row if its scene may be chosen. The target list is not touched here; the
// row's signal does that.
void cCopyFilterForm::SceneListItemClicked()
{
    const int position = mSceneList->GetSelectedIndex();
    if (position >= 0)
    {
        cPasteSceneListWidgetPainter *row = RowAt(position);
        if (row != nullptr && Choosable(row->GetSceneIndex()))
            row->SetSelected(!row->IsSelected(), true);
    }
    // Reset even when the click was refused, so the list never keeps a selected index between
    // clicks.
    mSceneList->SetNoSelectedItem();
}

void cCopyFilterForm::SelectScenesAllButtonPressed()
{
    mSceneList->SetNoSelectedItem();
    // Walks the rows the list is showing, so in the cue view only scenes in the cue list are
    // chosen. Scenes that are locked or not allowed are passed over.
    for (int position = 0; position < mSceneList->Count(); ++position)
    {
        cPasteSceneListWidgetPainter *row = RowAt(position);
        if (row != nullptr && Choosable(row->GetSceneIndex()))
            row->SetSelected(true, true);
    }
    mSceneList->update();
    UpdateButtonStates();
}

void cCopyFilterForm::SelectScenesNoneButtonPressed()
{
    mSceneList->SetNoSelectedItem();
    // False keeps the source mark, so the user can start a new choice for the same source.
    ClearTargets(false);
    mSceneList->update();
    UpdateButtonStates();
}

void cCopyFilterForm::SelectScenesRangeModePressed() { mRangePopup->Display(); }

// Called both when the popup opens and when it closes; only a close with apply goes on. The range
// adds to what is already selected and never deselects a scene.
void cCopyFilterForm::SceneUpdateSelectRangeFormDisplayStateChange(bool display, bool apply)
{
    if (display || !apply)
        return;
    const UWORD from = mRangePopup->GetFromSceneNumber();
    const UWORD to = mRangePopup->GetToSceneNumber();
    if (CueViewShown())
    {
        // The range is matched against scene numbers, not slots. With from = 3 and to = 5, a cue
        // list of scenes 9, 4, 5 gets its second and third rows selected.
        for (cPasteSceneListWidgetPainter *row : mCueRows)
            if (row != nullptr && row->GetSceneIndex() >= from && row->GetSceneIndex() <= to &&
                Choosable(row->GetSceneIndex()))
                row->SetSelected(true, true);
    }
    else
    {
        // Both ends are included, and from > to selects nothing. The second test keeps the index
        // inside mAllRows and ends the loop even if to is 0xFFFF, where the UWORD counter would
        // otherwise wrap to 0.
        for (UWORD scene = from; scene <= to && scene < NUMBER_OF_SCENES; ++scene)
            if (Choosable(scene))
                mAllRows[scene]->SetSelected(true, true);
    }
    mSceneList->SetNoSelectedItem();
    mSceneList->update();
    mSceneList->EnsureIndexIsVisible(from);
    UpdateButtonStates();
}

// Has to run after any change to the targets, the source, the view or the number of rows, since
// the text, the Apply button and the empty notice are all derived here. Calling it more than once
// does no harm, because it keeps no state.
void cCopyFilterForm::UpdateButtonStates()
{
    const int count = GetTargetScenes().size();
    // With targets, name and count go into a single arg call. Both markers are replaced in one
    // pass, so a scene name that itself contains %2 is not mistaken for the place of the count.
    if (count == 0)
        mNumberOfSelectedScenesTextDisplay->SetText(
            CopyFilterFormDetail::Own("Copying Recall Filters from:\n %1.\nSelect target scenes to paste into.")
                .arg(mSourceText));
    else
        mNumberOfSelectedScenesTextDisplay->SetText(
            CopyFilterFormDetail::Own(
                "Copying Recall Filters from:\n %1.\n%2 scenes selected to paste into. Press apply to paste.")
                .arg(mSourceText, QString::number(count)));
    // Only the shown view's targets count, so Apply can go grey on switching views although the
    // other view still has scenes chosen.
    mApplyButton->setEnabled(count != 0);
    mEmptySceneListInfo->setVisible(mSceneList->Count() == 0);
}

void cCopyFilterForm::AllScenesPressed()
{
    // Rows are fetched through a callback, so the list shows the form's own row objects and their
    // selected state survives a change of view.
    ScenesScreenParts::ShowRows(
        *mSceneList, NUMBER_OF_SCENES, [this](int i) { return mAllRows[size_t(i)]; }, false);
    UpdateButtonStates();
}

void cCopyFilterForm::CurrentPlaylistButtonPressed()
{
    // The callback returns null for a slot without a row. The whole slot range is offered each
    // time because empty slots can lie between filled ones.
    ScenesScreenParts::ShowRows(
        *mSceneList, NUMBER_OF_SCENES, [this](int i) { return mCueRows[size_t(i)]; }, true);
    UpdateButtonStates();
}

// Rebuilds all cue rows from the client's cue list. Rows on show must be taken out of the list
// widget first, as CuelistChanged does, or it would be left pointing at deleted rows. The new rows
// start without the earlier selection, which the caller has to restore.
void cCopyFilterForm::UpdateCueListWidgetsToPlaylist()
{
    for (UWORD slot = 0; slot < NUMBER_OF_SCENES; ++slot)
    {
        delete mCueRows[slot];
        mCueRows[slot] = nullptr;
        const UWORD scene = mClient != nullptr ? mClient->GetCueListEntry(slot) : CopyFilterFormDetail::NO_SCENE;
        // An entry naming no scene memory gets no row, like an empty one.
        if (scene >= NUMBER_OF_SCENES)
            continue;
        auto *row = new cPasteSceneListWidgetPainter(scene, nullptr);
        row->SetIsSource(scene == mSourceScene && mAllRows[mSourceScene]->IsSource());
        // The lambda holds the slot and not the row, and the handler looks the row up again.
        // Deleting a row also drops its connection, so an old row cannot report for the slot
        // later.
        connect(row, &cPasteSceneListWidgetPainter::SelectedChanged, this, [this, slot] { CueListItemSelected(slot); });
        mCueRows[slot] = row;
    }
}

void cCopyFilterForm::SelectedListChanged(cSwitchWidget *button)
{
    if (button == mAllScenesButton)
        AllScenesPressed();
    else if (button == mCurrentPlaylistButton)
        CurrentPlaylistButtonPressed();
}

void cCopyFilterForm::SwitchToAllScenesList()
{
    // Changing the button fills the list through SelectedListChanged. If the button is already
    // selected there is no change to signal, so the view is refilled directly.
    if (mListGroup->GetSelectedButton() != mAllScenesButton)
        mListGroup->SetSelectedButton(mAllScenesButton);
    else
        AllScenesPressed();
}

void cCopyFilterForm::SwitchToCueList()
{
    if (mListGroup->GetSelectedButton() != mCurrentPlaylistButton)
        mListGroup->SetSelectedButton(mCurrentPlaylistButton);
    else
        CurrentPlaylistButtonPressed();
}

void cCopyFilterForm::SetListPos(float position) { mSceneList->UpdateToPos(position); }

void cCopyFilterForm::CuelistChanged()
{
    const bool cueView = CueViewShown();
    // The shown rows are about to be deleted, so they leave the list first. When the full list is
    // showing, no cue row is in the widget and this step is not needed.
    if (cueView)
        mSceneList->RemoveAllItems();
    UpdateCueListWidgetsToPlaylist();
    if (cueView)
        CurrentPlaylistButtonPressed();
    // The rebuilt rows take their selected state from mCueTargets. False is passed, unlike for a
    // click, because these scenes are already recorded as targets.
    for (cPasteSceneListWidgetPainter *row : mCueRows)
        if (row != nullptr && mCueTargets.contains(row->GetSceneIndex()))
            row->SetSelected(true, false);
    mSceneList->update();
}

void cCopyFilterForm::AboutToShowForm()
{
    // Brings the list to the client's go scene each time the form is about to appear. Without a
    // client it stays where it was.
    if (mClient != nullptr)
        mSceneList->SetIndex(mClient->GetGoSceneIndex(), true);
    mSceneList->update();
    mSceneList->PublicRequestConnection();
    cFormBase::AboutToShowForm();
}

void cCopyFilterForm::SwitchToCueListEditor()
{
    ScenesScreenParts::OpenCueListEditor(*this);
}

void cCopyFilterForm::ApplyRoleRange()
{
    ScenesScreenParts::ApplyRoleRange(*mSceneList);
}

// The new role's number is not needed, because the range is worked out afresh for whichever role
// is current.
void cCopyFilterForm::CurrentRoleChanged(UBYTE) { ApplyRoleRange(); }

void cCopyFilterForm::RoleProfileChanged(UBYTE role)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    // A profile edit matters only for the role in use: with role 2 current, a change to role 5
    // leaves the list as it is.
    if (roles != nullptr && roles->GetCurrentRoleID() == role)
        ApplyRoleRange();
}
