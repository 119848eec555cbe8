/*
 * Builds the cue list editor and turns its button presses, popup answers and client signals into
 * edits or refreshes. The constructor lays out the widgets first, then adds the popups, the list
 * drivers and the scene rows, and only then connects the buttons and loads the cue list. Saving
 * runs in stages: the button opens the keyboard, the keyboard result checks the name, and a name
 * already in use goes through a question whose answer arrives in ActionPopupResult. Changes from
 * the client come back through CuelistChanged, which rebuilds the rows unless they are already
 * ahead of the list received. The client may be null, and the form then still builds, with an
 * empty name in its title.
 */
#include "TouchScreen/Forms/Scenes/ScenePlaylistForm.h"

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/CueListWidgetManager.h"
#include "TouchScreen/Forms/Scenes/LoadPlaylistForm.h"
#include "TouchScreen/Forms/Scenes/ManagePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"
#include "TouchScreen/Forms/Scenes/UpdatePlaylistForm.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <tuple>

namespace ScenePlaylistFormDetail
{
// Three translation contexts: Own for texts of this form, Label for button texts and Common for
// popup texts. A string moved to another helper is looked up in another context and loses its
// translation unless it is present there too.
QString Own(const char *text) { return QCoreApplication::translate("cScenePlaylistForm", text); }
QString Label(const char *text) { return QCoreApplication::translate("Button label", text); }
QString Common(const char *text) { return QCoreApplication::translate("Common Popup Messages", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
using ScenesScreenParts::MakeButton;

// Passed to the keyboard as the length of a cue list name.
constexpr int NAME_LENGTH = 20;
// The columns inside the main panel, at scale 1.
constexpr int LIST_WIDTH = 314;
// The three columns fill the 770 wide panel with gaps of 8: the left list covers 8 to 322, the
// buttons 330 to 440 and the right list 448 to 762, which leaves 8 at the edge. A change to one
// width means moving the columns after it.
constexpr int LEFT_X = 8;
constexpr int BUTTON_X = 330;
constexpr int RIGHT_X = 448;
constexpr int TOP = 8;
constexpr int LIST_TOP = 42;
constexpr int BUTTON_WIDTH = 110;
constexpr int BUTTON_HEIGHT = 30;
constexpr int APPEND_HEIGHT = 60;
constexpr int DROP_HELP_IMAGE = 150;
} // namespace ScenePlaylistFormDetail

// BuildLayout has to run first, because each later step uses the list boxes or buttons it creates.
// The row manager is created even earlier, in the initialiser list, and is never null afterwards.
cScenePlaylistForm::cScenePlaylistForm(cSceneManagerIntermediateClient *client, const cControlData &controlData,
                                       QWidget *parent)
    : cFormBase(controlData, parent), mClient(client), mManager(new cCueListWidgetManager(this))
{
    using C = cScenePlaylistForm;
    using S = cSceneManagerIntermediateClient;
    setObjectName(QStringLiteral("ScenePlaylistForm"));
    SetHelpTag(QStringLiteral("ScenePlaylistEditor"));

    BuildLayout();

    ScenesScreenParts::FollowRoleChanges(this);
    // Connected only after BuildLayout, since both slots reach into mAllScenesListBox.
    if (mClient != nullptr)
    {
        connect(mClient, &S::CueFileListChanged, this, &C::CueFileListChanged);
        connect(mClient, &S::CuelistChanged, this, &C::CuelistChanged);
    }

    CreatePopups();
    CreateDriverWrappers();
    const sSceneListWidgetAttributes attributes = cSceneListWidgetPainterWithDelete::CueListAttributes();
    // The row index equals the zero-based scene number. AddItemLater takes the rows one by one,
    // and UpdateingListIsComplete closes the batch once after the last of the 500.
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
    {
        mAllRows[scene] = new cSceneListWidgetPainter(scene, this, attributes);
        mAllScenesListBox->AddItemLater(mAllRows[scene]);
    }
    mAllScenesListBox->UpdateingListIsComplete();
    ConnectSignals();
    CreatePermissionCovers();
    UpdateAllowedScenes();
}

// mOverwritePopup is still null if the question was never asked, and deleting a null pointer does
// nothing, so the loop needs no check.
cScenePlaylistForm::~cScenePlaylistForm()
{
    // The lists hand their rows back; the rows are this form's and the
    // manager's children.
    mAllScenesListBox->RemoveAllItems();
    mCurrentPlaylistListbox->RemoveAllItems();
    // Off their layers while the form still stands.
    for (cPopupMessage *popup : {mEmptyNamePopup, mClearPopup, mEmptyListPopup, mPermissionPopup, mOverwritePopup})
        delete popup;
}

void cScenePlaylistForm::BuildLayout()
{
    using namespace ScenePlaylistFormDetail;
    resize(Scaled(0, 0, 790, 570).size());

    // The lists, labels and buttons are children of this panel, so LEFT_X, TOP and the other
    // positions count from the panel's corner, not the form's. The keyboard is the exception: it
    // is built on the form itself.
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainPanel->setGeometry(Scaled(10, 10, 770, 550));

    // The column height is 42 + 500 - 8 = 534, so it ends at 8 + 534 = 542, level with the bottom
    // of the append box in the right column.
    std::tie(mAllScenesLabel, mAllScenesListBox) = ScenesScreenParts::MakeSceneColumn(
        mMainPanel, GetControlFlags(), Own("All Scenes"), "mAllScenesLabel", "mAllScenesListBox",
        QRect(LEFT_X, TOP, LIST_WIDTH, LIST_TOP + 500 - TOP), LIST_TOP);
    // Scenes are dragged out of this list; the cue list is the one that gets this form as its drop
    // listener.
    mAllScenesListBox->mDragEnabled = true;

    BuildButtons();
    BuildCueListColumn();
}

// Each table entry holds the address of the member that receives the button, so one loop can
// create, place and store all seven. The tops are 40 apart within a group and 80 apart across a
// spacer, as from 122 to 202.
void cScenePlaylistForm::BuildButtons()
{
    using namespace ScenePlaylistFormDetail;
    struct sButton
    {
        cSwitchWidget **mButton;
        QString mText;
        QString mStyle;
        const char *mName;
        int mTop;
    };
    // Spacers after "Clear Current", "Move Down" and "Update".
    const sButton buttons[] = {
        {&mSavePlaylistButton, Label("Save"), "MOMENTARY_YELLOW", "mSavePlaylistButton", 42},
        {&mLoadPlaylistButton, Label("Load"), MOMENTARY_GREEN, "mLoadPlaylistButton", 82},
        {&mClearCurrentPlaylistButton, Own("Clear Current"), MOMENTARY_RED, "mClearCurrentPlaylistButton", 122},
        {&mDecrementIndexButton, Own("Move Up"), MOMENTARY_DEFAULT, "mDecrementIndexButton", 202},
        {&mIncrementIndexButton, Own("Move Down"), MOMENTARY_DEFAULT, "mIncrementIndexButton", 242},
        {&mUpdatePlaylistButton, Label("Update"), "MOMENTARY_YELLOW", "mUpdatePlaylistButton", 322},
        {&mManagePlaylistButton, Own("Manage"), MOMENTARY_DEFAULT, "mManagePlaylistButton", 402},
    };
    for (const sButton &button : buttons)
    {
        *button.mButton = MakeButton(mMainPanel, button.mText, button.mStyle, button.mName);
        // The scaled rectangle is kept because the fit test below needs the button's real width on
        // this screen, not the 110 of scale 1.
        const QRect geometry = Scaled(BUTTON_X, button.mTop, BUTTON_WIDTH, BUTTON_HEIGHT);
        (*button.mButton)->setGeometry(geometry);
        // A label too long for the narrow column ("Clear Current") takes the
        // small type rather than breaking in two and losing its halves.
        const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
        // Without a font manager the button keeps the fonts MakeButton gave it.
        if (fonts != nullptr && !SwitchLabelFits(button.mText, geometry.width()))
            (*button.mButton)
                ->SetFonts(fonts->mSmallWhiteTextStyle, fonts->mSmallWhiteTextStyle, fonts->mSmallGreyTextStyle);
    }
    // No row is selected at the start (mSelectedRow is -1), so there is nothing to move yet.
    mDecrementIndexButton->setEnabled(false);
    mIncrementIndexButton->setEnabled(false);
}

void cScenePlaylistForm::BuildCueListColumn()
{
    using namespace ScenePlaylistFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // A default font style stands in when there is no font manager, so the column can still be
    // built.
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    // For the sizes that do not pass through Scaled: the help image and the corner radius.
    const double scale = cScreenScaling::GetScalingFactor();

    mCurrentPlaylistLabel = new cTextDisplay(Own("Current Cue List: Not saved"), label, mMainPanel);
    mCurrentPlaylistLabel->setObjectName(QStringLiteral("mCurrentPlaylistLabel"));
    mCurrentPlaylistLabel->SetAlignment(Qt::AlignCenter);
    mCurrentPlaylistLabel->setGeometry(Scaled(RIGHT_X, TOP, LIST_WIDTH, 30));

    // The list gives up room for the append box: 500 - 60 - 10 = 430. It runs from 42 to 472, and
    // after a gap of 10 the box covers 482 to 542.
    const int listHeight = 500 - APPEND_HEIGHT - 10;
    mCurrentPlaylistListbox = new cDragAndDropScenesListboxWidget(GetControlFlags(), mMainPanel);
    mCurrentPlaylistListbox->setObjectName(QStringLiteral("mCurrentPlaylistListbox"));
    mCurrentPlaylistListbox->setMinimumWidth(Scaled(0, 0, LIST_WIDTH, 0).width());
    mCurrentPlaylistListbox->setGeometry(Scaled(RIGHT_X, LIST_TOP, LIST_WIDTH, listHeight));
    mCurrentPlaylistListbox->SetHighlightSelection(true);
    mCurrentPlaylistListbox->SetCuelistEditor(true);
    // Drops on the list arrive in ItemDropped. The append box below registers the same listener,
    // so both targets share one handler.
    mCurrentPlaylistListbox->mDropListener = this;

    // Over the empty cue list; it lets drags and presses through to the list.
    auto *image = new cImageWidget;
    image->setObjectName(QStringLiteral("mDropHelpImage"));
    image->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                        QSize(qRound(DROP_HELP_IMAGE * scale), qRound(DROP_HELP_IMAGE * scale)),
                        QStringLiteral("DROP_HERE")),
                    cImageWidget::FIXED_TO_IMAGE);
    mDropHelpLabel = new cLabeledComponent(mMainPanel);
    mDropHelpLabel->Init(Own("Drop Scenes Here"), label, image, 4, LABEL_ALIGNMENT_BELOW);
    mDropHelpLabel->setObjectName(QStringLiteral("mDropHelpLabel"));
    mDropHelpLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Centred on the list: the top is 42 + (430 - 150 - 40) / 2 = 162 and the height 190, so the
    // middle lies at 257, the same as the middle of a list from 42 to 472. The extra 40 leaves
    // room for the text under the image.
    mDropHelpLabel->setGeometry(Scaled(RIGHT_X, LIST_TOP + (listHeight - DROP_HELP_IMAGE - 40) / 2, LIST_WIDTH,
                                       DROP_HELP_IMAGE + 40));
    mDropHelpLabel->raise();

    mDropTargetAppendToCurrentPlaylist =
        new cDropTargetListboxHelper(QString(), label, mMainPanel, mCurrentPlaylistListbox);
    mDropTargetAppendToCurrentPlaylist->setObjectName(QStringLiteral("mDropTargetAppendToCurrentPlaylist"));
    mDropTargetAppendToCurrentPlaylist->setMinimumSize(Scaled(0, 0, LIST_WIDTH, APPEND_HEIGHT).size());
    mDropTargetAppendToCurrentPlaylist->setGeometry(
        Scaled(RIGHT_X, LIST_TOP + listHeight + 10, LIST_WIDTH, APPEND_HEIGHT));
    mDropTargetAppendToCurrentPlaylist->SetBorderWidth(1);
    mDropTargetAppendToCurrentPlaylist->SetCornerRadius(qRound(8 * scale));
    mDropTargetAppendToCurrentPlaylist->RegisterListener(this);

    // One keyboard serves every save. It is hidden explicitly because Qt would otherwise show a
    // child widget together with its parent.
    mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC, NAME_LENGTH, this);
    mKeyboard->setObjectName(QStringLiteral("mCueListNameKeyboard"));
    mKeyboard->hide();
}

void cScenePlaylistForm::CreatePopups()
{
    using namespace ScenePlaylistFormDetail;
    // The form is passed to each popup, and ActionPopupResult tells the popups apart by pointer,
    // so a popup whose answer matters must be kept in a member.
    const auto make = [this](const QString &title, const QString &text, const sButtonDetail *buttons,
                             eMessageIcon icon) {
        return new cPopupMessage(this, title, text, buttons, icon, true, true, this, false);
    };
    // The byte arrays from toUtf8 are temporaries that live until the end of the full statement,
    // so the pointers stay valid while Common translates them. Storing such a pointer in a
    // variable first would leave it dangling.
    mEmptyNamePopup = make(Common(EMPTY_NAME_TEXT.toUtf8().constData()), Common(ENTER_NAME_TEXT.toUtf8().constData()), BUTTONS_OK, MESSAGE_ICON_WARNING);
    mClearPopup = make(Own("Clear List?"), Own("Clear current cue list.\nContinue?"), BUTTONS_YES_NO,
                       MESSAGE_ICON_QUESTION);
    mEmptyListPopup =
        make(Own("Cue list is empty"), Own("Create a cue list before saving"), BUTTONS_OK, MESSAGE_ICON_WARNING);
    mPermissionPopup = make(Own("User Permissions"),
                            Own("Current user does not have permission to modify these settings"), BUTTONS_OK,
                            MESSAGE_ICON_WARNING);
    // These three forms are built once and displayed again on each press of their button.
    mLoadPopup = new cLoadPlaylistForm(this);
    mUpdatePopup = new cUpdatePlaylistForm(this);
    mManagePopup = new cManagePlaylistForm(this);
}

void cScenePlaylistForm::CreateDriverWrappers()
{
    // A named object, so it lives to the closing brace and both drivers are created under the
    // lock. An unnamed temporary would be gone before the first one.
    cSyscallPollLocker lock;
    mAllScenesDriver =
        ScenesScreenParts::MakeListDriver(*this, mAllScenesListBox, ScenesScreenProtocol::PLAY_LIST_ALL_LIST_NAME);
    mCurrentListDriver = ScenesScreenParts::MakeListDriver(*this, mCurrentPlaylistListbox,
                                                           ScenesScreenProtocol::PLAY_LIST_CURRENT_LIST_NAME);
}

// Besides connecting, this does the first load of the cue list and sets the first title, so the
// popups and both lists must exist before it is called.
void cScenePlaylistForm::ConnectSignals()
{
    using C = cScenePlaylistForm;
    using S = cSceneManagerIntermediateClient;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &C::KeyboardResult);
    connect(mSavePlaylistButton, &cSwitchWidget::Released, this, &C::SaveCueListButtonPressed);
    connect(mLoadPlaylistButton, &cSwitchWidget::Released, this, &C::LoadCueListButtonPressed);
    connect(mClearCurrentPlaylistButton, &cSwitchWidget::Released, this, &C::ClearCurrentCueListButtonPressed);
    connect(mDecrementIndexButton, &cSwitchWidget::Released, this, &C::DecrementIndexButtonPressed);
    connect(mIncrementIndexButton, &cSwitchWidget::Released, this, &C::IncrementIndexButtonPressed);
    connect(mUpdatePlaylistButton, &cSwitchWidget::Released, this, &C::UpdateCueListButtonPressed);
    connect(mManagePlaylistButton, &cSwitchWidget::Released, this, &C::ManageCueListsButtonPressed);
    if (mClient != nullptr)
    {
        // The cue list itself comes in through CuelistChanged, which leaves
        // the rows alone while the echo of an earlier edit is in flight.
        LoadCueListToLocal();
        connect(mClient, &S::LoadedCuelistDirtyChanged, this, &C::LoadedCuelistDirtyChanged, queued);
        // Called once by hand, because the signal reports only later changes and the title must be
        // right from the start.
        LoadedCuelistDirtyChanged(mClient->GetLoadedCuelistDirty());
        // SceneHeaderChanged is overloaded, so qOverload picks the version that carries a single
        // scene number.
        connect(mClient, qOverload<UWORD>(&S::SceneHeaderChanged), this, &C::PatchNameChanged, queued);
    }
    else
    {
        LoadCueListToLocal();
        LoadedCuelistDirtyChanged(false);
    }
    connect(mManager, &cCueListWidgetManager::CueListItemDeleteRequest, this, &C::CueListItemDeleteRequest);
    // Connected after the first load, so selection signals raised while the rows are first filled
    // do not reach the slot.
    connect(mCurrentPlaylistListbox, &cListboxWidget::SelectedItemChanged, this, &C::SelectedPlayListItemChanged);
}

void cScenePlaylistForm::CreatePermissionCovers()
{
    // One cover per button, all tied to the scene edit permission. A command button added to the
    // column needs an entry here as well, or it stays uncovered.
    for (cSwitchWidget *button : {mSavePlaylistButton, mLoadPlaylistButton, mClearCurrentPlaylistButton,
                                  mDecrementIndexButton, mIncrementIndexButton, mUpdatePlaylistButton,
                                  mManagePlaylistButton})
        mPermissionCovers.append(new cPermissionBlockingWidget(button, this, PERMISSION_33_SCENE_EDIT, true));
}

// ---------------------------------------------------------------- role range

void cScenePlaylistForm::UpdateAllowedScenes() { ScenesScreenParts::ApplyRoleRange(*mAllScenesListBox); }

// The role ID is not used; UpdateAllowedScenes applies the range afresh for whichever role is now
// current.
void cScenePlaylistForm::CurrentRoleChanged(UBYTE) { UpdateAllowedScenes(); }

// An edit to another role's profile changes nothing on this screen, so only a change to the
// current role applies the range again.
void cScenePlaylistForm::RoleProfileChanged(UBYTE RoleID)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    if (roles != nullptr && roles->GetCurrentRoleID() == RoleID)
        UpdateAllowedScenes();
}

void cScenePlaylistForm::CueFileListChanged() { UpdateAllowedScenes(); }

void cScenePlaylistForm::CuelistChanged()
{
    // Done for every signal, including an echo that leaves the cue rows alone.
    UpdateAllowedScenes();
    // Two quick edits may send list A and then list B. When the echo of A arrives with B still on
    // its way, the rows already show B, and loading A would undo the second edit on screen.
    if (!IsEchoOfAnEarlierEdit())
        LoadCueListToLocal();
}

// The scene number is ignored and both lists are repainted, as a scene can appear in the left list
// and in the cue list. Rows and selection stay as they are.
void cScenePlaylistForm::PatchNameChanged(UWORD)
{
    mAllScenesListBox->update();
    mCurrentPlaylistListbox->update();
}

// ---------------------------------------------------------------- title

void cScenePlaylistForm::LoadedCuelistDirtyChanged(bool NowDirty)
{
    // Without a client the name is empty.
    const QString name = mClient != nullptr ? mClient->GetLoadedCuelistName() : QString();
    const QString prefix = QStringLiteral("Current Cue List: ");
    // The star marks unsaved changes to a named list; with no name there is nothing to mark, so it
    // is left out.
    const QString suffix = NowDirty && !name.isEmpty() ? QStringLiteral("*") : QString();
    const QFontMetrics metrics(mCurrentPlaylistLabel->font());
    // Only the name is shortened, so the prefix and the star always keep their space. With a list
    // 314 pixels wide, a prefix of 120 and a star of 6, the name gets 188. On a very narrow list
    // the result can be negative, which is why it is raised to 0 before eliding.
    const int room = mCurrentPlaylistListbox->width() - metrics.horizontalAdvance(prefix) -
                     metrics.horizontalAdvance(suffix);
    mCurrentPlaylistLabel->SetText(prefix + metrics.elidedText(name, Qt::ElideRight, std::max(0, room)) + suffix);
}

// ---------------------------------------------------------------- buttons

bool cScenePlaylistForm::MayEdit() const { return ScenesScreenParts::MayEditScenes(); }

void cScenePlaylistForm::ShowPopup(cPopupMessage *popup)
{
    popup->Display(UI_LAYER_POPUP);
}

void cScenePlaylistForm::DetachExternalController() const { ScenesScreenParts::DetachExternalController(*this); }

void cScenePlaylistForm::SaveCueListButtonPressed()
{
    // An empty list is turned away before the keyboard opens, so the user does not type a name for
    // nothing.
    if (mCurrentPlaylistListbox->Count() == 0)
    {
        ShowPopup(mEmptyListPopup);
        return;
    }
    // The text of the previous save is removed, so each save starts from a blank name.
    mKeyboard->SetText(QString());
    mKeyboard->Open(ScenePlaylistFormDetail::Scaled(28, 155, 734, 327), this, false);
}

// Closes the keyboard for every result, then goes on only with a positive one. The name is read
// after Close, so the keyboard must still hold its text then.
void cScenePlaylistForm::KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result)
{
    using namespace ScenePlaylistFormDetail;
    if (Keyboard != mKeyboard)
        return;
    mKeyboard->Close();
    if (Result != MESSAGE_RESULT_POSITIVE)
        return;
    const QString name = mKeyboard->GetText();
    if (name.isEmpty())
    {
        ShowPopup(mEmptyNamePopup);
        return;
    }
    if (mClient != nullptr && mClient->CuelistExists(name))
    {
        // The answer comes later, in ActionPopupResult, so the name has to be kept in a member
        // until then.
        mOverwriteName = name;
        // The text quotes the name, so the popup is built anew for each question and the previous
        // one is deleted first. On the first question the pointer is null and the delete does
        // nothing.
        delete mOverwritePopup;
        const QString text = Own("Overwrite cue list '%1'.\nContinue?").arg(name);
        mOverwritePopup = new cPopupMessage(this, Own("Overwrite?"), text, BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true,
                                            true, this, false);
        ShowPopup(mOverwritePopup);
        return;
    }
    // Reached only for a new, non-empty name. When a question or a warning is shown instead, the
    // selection is left untouched.
    DeselectCurrentPlaylistWidget();
    if (mClient != nullptr)
        mClient->SaveCuelist(name);
}

void cScenePlaylistForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // The null test matters: mOverwritePopup is null until the first overwrite question, so a null
    // source would match it and go on to save under mOverwriteName. Results of the other popups go
    // to the base class.
    if (source == nullptr || (source != mClearPopup && source != mOverwritePopup))
    {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    // Any other answer leaves the cue list, its selection and the stored lists as they were.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (source == mClearPopup)
    {
        // The order counts: the local list is emptied before the flush, because the flush sends
        // the whole list and would otherwise send the old rows again.
        DeselectCurrentPlaylistWidget();
        ResetLocalCueList();
        FlushCueListToManager();
        return;
    }
    // Only the overwrite question is left here, so this completes the save that KeyboardResult put
    // on hold.
    DeselectCurrentPlaylistWidget();
    if (mClient != nullptr)
        mClient->SaveCuelist(mOverwriteName);
}

// Nothing is cleared yet; that happens in ActionPopupResult after a positive answer.
void cScenePlaylistForm::ClearCurrentCueListButtonPressed() { ShowPopup(mClearPopup); }

// The load, update and manage commands share this sequence: the row is deselected and the external
// controller detached before the popup is displayed.
void cScenePlaylistForm::LoadCueListButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    DetachExternalController();
    mLoadPopup->Display();
}

void cScenePlaylistForm::UpdateCueListButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    DetachExternalController();
    mUpdatePopup->Display();
}

void cScenePlaylistForm::ManageCueListsButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    DetachExternalController();
    mManagePopup->Display();
}

// Row 0 is at the top, so Move Up lowers the index by one and Move Down raises it. Both share
// MoveSelectedRow and differ only in the sign of the step.
void cScenePlaylistForm::DecrementIndexButtonPressed() { MoveSelectedRow(-1); }

void cScenePlaylistForm::IncrementIndexButtonPressed() { MoveSelectedRow(1); }
