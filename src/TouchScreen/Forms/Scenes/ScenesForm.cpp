/*
 * Runs the scenes page: a list of all scenes or of the current cue list, the current scene's name
 * and description, and the commands on it. A selection goes to the scene manager client, and the
 * indexes the client reports back decide which scene is shown. Commands make their own checks,
 * then go out at once or after a question in one shared popup. The list gives up the external
 * controller while such a question or the keyboard is open. The lock, an empty cue list and a
 * pending undo of a store together decide which buttons work.
 */
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/SceneStoreCPRHighlightWidget.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "Constants/KeyCharSets.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Home/CornerForms.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <tuple>

namespace ScenesFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cScenesForm", text); }
QString Label(const char *text) { return QCoreApplication::translate("Button label", text); }

QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }

// Shown and stored names travel as Latin-1 both ways.
QString SceneText(const std::string &text) { return QString::fromLatin1(text.c_str()); }

// Lies above the valid scene indexes, so a test against NUMBER_OF_SCENES rejects it as well.
constexpr UWORD NO_SCENE = 0xFFFF;
// OpenKeyboard hands these limits to the keyboard; the line limit applies to the description
// alone.
constexpr int NAME_LENGTH = 20;
constexpr int DESCRIPTION_LENGTH = 300;
constexpr int DESCRIPTION_LINES = 6;

// What the rack stores of an edited text: its Latin-1 bytes up to the
// first NUL.
QString StoredText(const QString &text)
{
    // A character outside Latin-1 does not survive this step; Qt may put a question mark in its
    // place.
    QByteArray bytes = text.toLatin1();
    const int nul = bytes.indexOf('\0');
    // Text after a NUL is cut off: "Intro", NUL, "x" is stored as "Intro".
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}
} // namespace ScenesFormDetail

// The client may be null: the page is then built with blank texts, and the handlers that would use
// the client do nothing or show blanks.
cScenesForm::cScenesForm(const cControlData &controlData, cSceneManagerIntermediateClient *client, QWidget *parent)
    : cFormBase(controlData, parent), mClient(client)
{
    using namespace ScenesFormDetail;
    setObjectName(QStringLiteral("ScenesForm"));
    SetHelpName(QStringLiteral("SceneManager"));
    SetHelpTag(QStringLiteral("SceneManagerOnly"));
    resize(Scaled(0, 0, 790, 570).size());

    // Every mark, the running crossfade of a recall included.
    sSceneListWidgetAttributes attributes = cSceneListWidgetPainterWithDelete::CueListAttributes();
    attributes.mCrossFadeProgress = true;
    // There is one row for each scene, made with the form as parent and kept for the form's life.
    // Switching lists only takes these rows out and puts them back, unlike the cue rows, which are
    // made anew.
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
        mAllRows[scene] = new cSceneListWidgetPainter(scene, this, attributes);

    // The order matters. The later steps work on widgets that BuildLayout makes, the covers need
    // the options menu's switches, and RebuildCueRows copies the attributes of the first row. The
    // list is filled before Connect, so selections that change while it fills are not sent to the
    // client.
    BuildLayout();
    CreateSetupMenuPopup();
    CreateOverlays();
    CreatePermissionCovers();
    ApplyRoleRange();
    RebuildCueRows();
    AllScenesListSelected();
    Connect();
    ConnectOverlays();
    if (mClient != nullptr)
    {
        // The client's signals report only changes, so what it already knows is applied here by
        // calling the same slots directly.
        LastRecalledSceneNumberChanged(mClient->GetLastSceneRecalled());
        const UWORD current = mClient->GetCurrentSceneIndex();
        SceneIndexesChanged(current, mClient->SceneIndexToNumber(current), mClient->GetGoSceneIndex(), 0);
    }
}

cScenesForm::~cScenesForm()
{
    mEmbeddedRecall->DeleteNetObjects();
    // The list hands its rows back rather than deleting them.
    if (mSceneList != nullptr)
        mSceneList->RemoveAllItems();
    // The cue rows have no parent, so they are deleted by hand. The list must have let go of them
    // by then, or it would be left holding pointers to deleted rows.
    for (cSceneListWidgetPainter *&row : mCueRows)
    {
        delete row;
        row = nullptr;
    }
}

cSwitchWidget *cScenesForm::MakeButton(QWidget *parent, const QString &label, const QString &style,
                                       const char *objectName)
{
    return ScenesScreenParts::MakeButton(parent, label, style, objectName);
}

// Positions are in design units and scaled one by one. The link of the crossfade time must stay
// the last step, because the method returns early when there is nothing to link to.
void cScenesForm::BuildLayout()
{
    using namespace ScenesFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();

    mListPanel = new cStyledPanel(this);
    mListPanel->setObjectName(QStringLiteral("mListPanel"));
    mListPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mListPanel->setGeometry(Scaled(10, 10, 360, 548));

    std::tie(mAllScenesButton, mCurrentPlaylistButton) =
        ScenesScreenParts::MakeViewButtons(mListPanel, Own("All Scenes"), Own("Current Cue List"));
    mListGroup = new cRadioButtonContainer(this);
    mListGroup->AddButton(mAllScenesButton);
    mListGroup->AddButton(mCurrentPlaylistButton);
    mListGroup->SetSelectedButton(mAllScenesButton);

    mSceneList = new cScenesListboxWidget(GetControlFlags(), mListPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(Scaled(10, 60, 340, 400));
    mSceneList->SetDisplaySpecial(true);
    if (fonts != nullptr)
        mSceneList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                  fonts->mListboxInactiveStyle);

    // Lies over the middle of the list; CueListSelected shows it when the cue list has no rows.
    mEmptySceneListInfo = new QWidget(mListPanel);
    mEmptySceneListInfo->setObjectName(QStringLiteral("mEmptySceneListInfo"));
    mEmptySceneListInfo->setGeometry(Scaled(10, 180, 340, 120));
    auto *emptyText =
        new cTextDisplay(QCoreApplication::translate("Processing control", "Current Cue List Is Empty"),
                         fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), mEmptySceneListInfo);
    emptyText->setGeometry(Scaled(0, 0, 340, 40));
    mEditCueListButton = MakeButton(mEmptySceneListInfo, Own("Edit..."), "MOMENTARY_BLUE", "mEditCueListButton");
    mEditCueListButton->setGeometry(Scaled(95, 60, 150, 30));
    mEmptySceneListInfo->hide();

    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    (new cTextDisplay(Own("Last Scene:"), label, mListPanel))->setGeometry(Scaled(10, 470, 120, 30));
    mLastSceneValue = new cTextDisplay(QString(), label, mListPanel);
    mLastSceneValue->setObjectName(QStringLiteral("mLastSceneValue"));
    mLastSceneValue->setGeometry(Scaled(130, 470, 220, 30));
    (new cTextDisplay(Own("Time:"), label, mListPanel))->setGeometry(Scaled(10, 505, 120, 30));
    mLastTimeValue = new cTextDisplay(QString(), label, mListPanel);
    mLastTimeValue->setObjectName(QStringLiteral("mLastTimeValue"));
    mLastTimeValue->setGeometry(Scaled(130, 505, 220, 30));

    mControlsPanel = new cStyledPanel(this);
    mControlsPanel->setObjectName(QStringLiteral("mControlsPanel"));
    mControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mControlsPanel->setGeometry(Scaled(380, 10, 399, 548));

    (new cTextDisplay(Own("Name"), label, mControlsPanel))->setGeometry(Scaled(10, 5, 200, 25));
    // The field is for display only: it takes neither typing nor focus. A tap is caught by
    // eventFilter, which opens the page's own keyboard.
    mNameEdit = new QLineEdit(mControlsPanel);
    mNameEdit->setObjectName(QStringLiteral("mNameEdit"));
    mNameEdit->setReadOnly(true);
    mNameEdit->setFocusPolicy(Qt::NoFocus);
    mNameEdit->setGeometry(Scaled(10, 30, 379, 36));
    (new cTextDisplay(Own("Description"), label, mControlsPanel))->setGeometry(Scaled(10, 70, 200, 25));
    mDescriptionEdit = new QPlainTextEdit(mControlsPanel);
    mDescriptionEdit->setObjectName(QStringLiteral("mDescriptionEdit"));
    mDescriptionEdit->setReadOnly(true);
    mDescriptionEdit->setFocusPolicy(Qt::NoFocus);
    mDescriptionEdit->setGeometry(Scaled(10, 95, 379, 110));
    // The selection colours equal the normal ones, so selected text does not stand out. At a scale
    // of 1.5 the border is 1.5 pixels wide and the corner radius 9.
    const QString sheet = QStringLiteral("border: %1px solid;border-color: rgb(120,130,140);border-radius: %2px;"
                                         "background-color: rgb(30,34,40);selection-background-color: "
                                         "rgb(30,34,40);color: white;selection-color: white;")
                              .arg(scale)
                              .arg(6 * scale);
    mNameEdit->setStyleSheet(sheet + QStringLiteral("padding: 0 %1px;").arg(4 * scale));
    mDescriptionEdit->setStyleSheet(sheet + QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;"));
    mNameEdit->installEventFilter(this);
    // A text edit gets its mouse events on its viewport, so the filter has to sit there and not on
    // the widget itself.
    mDescriptionEdit->viewport()->installEventFilter(this);
    const int iconSize = Scaled(0, 0, 26, 26).width();
    const int inset = Scaled(0, 0, 5, 5).width();
    // Puts an edit mark in the top right corner of each field. At a scaling of 1 the name field
    // spans x 10 to 388, so its mark starts at 388 - 5 - 26 + 1 = 358 and ends at 383, which
    // leaves 5 pixels. The marks let mouse events through, so a tap on one still reaches the field
    // beneath.
    for (auto [icon, field, name] :
         {std::make_tuple(&mNameEditIcon, static_cast<QWidget *>(mNameEdit), "mNameEditIcon"),
          std::make_tuple(&mDescriptionEditIcon, static_cast<QWidget *>(mDescriptionEdit), "mDescriptionEditIcon")})
    {
        *icon = new cImageWidget(mControlsPanel);
        (*icon)->setObjectName(QString::fromLatin1(name));
        (*icon)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*icon)->setGeometry(field->geometry().right() - inset - iconSize + 1, field->geometry().top() + inset,
                             iconSize, iconSize);
        (*icon)->SetIcon(QStringLiteral("EDIT"), cImageWidget::STRETCHED);
        (*icon)->raise();
    }
    // One keyboard serves both texts. It starts with the limit for names, and OpenKeyboard sets
    // the limits anew for each edit.
    mKeyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_FULL, NAME_LENGTH, this);
    mKeyboard->hide();

    auto *recallPanel = new cStyledPanel(mControlsPanel);
    recallPanel->setObjectName(QStringLiteral("mRecallControlsPanel"));
    recallPanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    recallPanel->SetTitle(Own("Recall"), UBYTE(32 * scale), Qt::Vertical);
    recallPanel->setGeometry(Scaled(10, 215, 379, 150));
    mRecallButton = MakeButton(recallPanel, Label("Go"), "MOMENTARY_GREEN_ICON_RECALL_BUTTON", "mRecallButton");
    mRecallButton->setGeometry(Scaled(42, 8, 100, 60));
    mUndoRecallButton = MakeButton(recallPanel, Label("Undo Go"), MOMENTARY_GREEN, "mUndoRecallButton");
    mUndoRecallButton->setGeometry(Scaled(152, 8, 100, 60));
    mRecallActive = new cTextDisplay(Own("Recall Active"), label, recallPanel);
    mRecallActive->setObjectName(QStringLiteral("mRecallActive"));
    mRecallActive->setGeometry(Scaled(262, 8, 110, 60));
    mRecallActive->hide();
    mCopyButton = MakeButton(recallPanel, Label("Copy"), MOMENTARY_DEFAULT, "mCopyButton");
    mCopyButton->setGeometry(Scaled(42, 80, 100, 60));
    mPasteButton = MakeButton(recallPanel, Label("Paste"), MOMENTARY_DEFAULT, "mPasteButton");
    mPasteButton->setGeometry(Scaled(152, 80, 100, 60));
    mCrossFadeValue = new cValueWidget(GetControlFlags(), recallPanel);
    mCrossFadeValue->setObjectName(QStringLiteral("mCrossFade"));
    mCrossFadeValue->setGeometry(Scaled(262, 90, 100, 40));
    (new cTextDisplay(Own("Crossfade Time"), label, recallPanel))->setGeometry(Scaled(262, 68, 110, 22));

    auto *modifyPanel = new cStyledPanel(mControlsPanel);
    modifyPanel->setObjectName(QStringLiteral("mModifyControlPanel"));
    modifyPanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    modifyPanel->SetTitle(Own("Modify"), UBYTE(32 * scale), Qt::Vertical);
    modifyPanel->setGeometry(Scaled(10, 375, 379, 165));
    // Two columns of four rows; the left column also takes the filter and
    // custom MIDI commands.
    const auto cell = [](int row, int column) { return Scaled(column == 0 ? 42 : 212, 6 + 39 * row, 150, 34); };
    mStoreButton = MakeButton(modifyPanel, Label("Store"), "MOMENTARY_YELLOW_ICON_STORE_BUTTON", "mStoreButton");
    mStoreButton->setGeometry(cell(0, 0));
    mDeleteButton = MakeButton(modifyPanel, Label("Delete"), "MOMENTARY_RED_ICON_DELETE_BUTTON", "mDeleteButton");
    // Any column other than 0 means the right-hand one: cell(0, 2) starts at x 212, y 6, while
    // cell(3, 0) starts at x 42, y 123.
    mDeleteButton->setGeometry(cell(0, 2));
    mLockButton = MakeButton(modifyPanel, Label("Lock"), "MOMENTARY_DEFAULT_ICON_LOCK_BUTTON", "mLockButton");
    mLockButton->setGeometry(cell(1, 2));
    mEmbeddedPatchRecallButton =
        MakeButton(modifyPanel, Label("Embedded Recall"), MOMENTARY_GREEN, "mEmbeddedPatchRecallButton");
    mEmbeddedPatchRecallButton->setGeometry(cell(2, 2));
    mRecallSafesButton =
        MakeButton(modifyPanel, Label("Recall Filter"), "MOMENTARY_BLUE_ICON_FILTER_BUTTON", "mRecallSafesButton");
    mRecallSafesButton->setGeometry(cell(1, 0));
    mCopyFilterButton = MakeButton(modifyPanel, Label("Copy Filter To..."), "MOMENTARY_BLUE", "mCopyFilterButton");
    mCopyFilterButton->setGeometry(cell(2, 0));
    mCustomMidiStringButton =
        MakeButton(modifyPanel, Label("Custom MIDI"), MOMENTARY_GREEN, "mCustomMidiStringButton");
    mCustomMidiStringButton->setGeometry(cell(3, 0));
    mEmbeddedRecall = new cEmbeddedPatchRecallForm(this);

    // The reset (undo of the last store) is offered over the Store button.
    mStoreHighlight = new cSceneStoreCPRHighlightWidget(modifyPanel);
    mStoreHighlight->SetTarget(CPR_TARGET_SCENE_STORE_UNDO);
    mStoreHighlight->setObjectName(QStringLiteral("UndoStoreSceneCPRWidget"));
    // Takes the Store button's geometry, so the button must be placed first.
    mStoreHighlight->setGeometry(mStoreButton->geometry());
    // The indicator alone says "undo": no text over the Store label.
    mStoreHighlight->SetIndicatorIconSize(QSize(int(120 * scale), int(20 * scale)));
    mStoreHighlight->SetText(QString());
    mStoreHighlight->SetTextVisible(false);
    mStoreHighlight->SetImageOffset(-10);
    mStoreHighlight->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                           cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    if (cUIManagerHolder::Instance()->GetCopyPasteResetManager() != nullptr)
        mStoreHighlight->ConnectToCopyPasteResetManager();

    const std::string listName = ApplyPrefix(GetTouchScreenType(), ScenesScreenProtocol::SCENES_LIST_NAME).mName;
    mListDriver = new cListboxControlDriverWrapper(mSceneList, listName.c_str(), GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mListDriver->setParent(this);
    const std::string fadeName = ApplyPrefix(GetTouchScreenType(), ScenesScreenProtocol::CROSS_FADE_NAME).mName;
    mCrossFadeDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_8_DOT_8_1DP, mCrossFadeValue, fadeName.c_str(),
                                                     0, ScenesScreenProtocol::CROSS_FADE_MAXIMUM, false,
                                                     GetExternalControllerManager());
    mCrossFadeDriver->setParent(this);
    mCrossFadeValue->ConnectToValueInterpreter(mCrossFadeDriver->GetValueInterpreter());
    // The current scene's crossfade time lives in the surface's rack scene
    // data: it answers the link with the time and queues the control's
    // changes for the rack's scene manager.
    // A touch screen without a surface (one shown on its own) has no such
    // data, and a link to it would hold up every link after it.
    const std::string prefix = cSurfaceDiscovery::NamePrefix();
    const std::string rack = prefix + SceneManagerIntermediateDataProtocol::RACK_OBJECT_NAME;
    // A name prefix is taken as proof that there is a surface. Without one the plain object name
    // is looked up in the registry.
    bool known = !prefix.empty();
    if (!known)
    {
        // The lookup runs under the poll lock, which is released at the end of this block, before
        // Link is called.
        cSyscallPollLocker lock;
        known = gRegistryRouter != nullptr && gRegistryRouter->FindObjectByName(rack.c_str()) != nullptr;
    }
    if (!known)
    {
        TRACE("Crossfade time not linked: no surface scene data");
        return;
    }
    mCrossFadeDriver->Link(rack.c_str(), SceneManagerIntermediateDataProtocol::P_CROSS_FADE_TIME, 0, true);
}

// Pairs each control with the permission it needs and puts a blocking widget over it. The options
// menu's switches and scene field are covered only if they exist by now, so the menu has to be
// built before this runs.
void cScenesForm::CreatePermissionCovers()
{
    // Custom MIDI has no cover: it follows the lock alone.
    const std::pair<QWidget *, eUserPermissions> covers[] = {
        {mNameEdit, PERMISSION_33_SCENE_EDIT},
        {mDescriptionEdit, PERMISSION_33_SCENE_EDIT},
        {mRecallSafesButton, PERMISSION_33_SCENE_EDIT},
        {mCopyFilterButton, PERMISSION_33_SCENE_EDIT},
        {mDeleteButton, PERMISSION_33_SCENE_EDIT},
        {mCopyButton, PERMISSION_33_SCENE_EDIT},
        {mPasteButton, PERMISSION_33_SCENE_EDIT},
        {mEmbeddedPatchRecallButton, PERMISSION_33_SCENE_EDIT},
        {mCrossFadeValue, PERMISSION_33_SCENE_EDIT},
        {mLockButton, PERMISSION_33_SCENE_EDIT},
        {mStoreButton, PERMISSION_34_SCENE_STORE},
        {mRecallButton, PERMISSION_35_SCENE_RECALL},
        {mUndoRecallButton, PERMISSION_35_SCENE_RECALL},
    };
    for (const auto &cover : covers)
        mPermissionCovers.append(new cPermissionBlockingWidget(cover.first, this, cover.second, true));
    // The options menu: the scene preferences are scene edits, the rack's
    // start-up scene a right of its own.
    for (cSwitchWidget *option : mOptionSwitches)
        mPermissionCovers.append(new cPermissionBlockingWidget(option, this, PERMISSION_33_SCENE_EDIT, true));
    if (mSceneSelect != nullptr)
        mPermissionCovers.append(new cPermissionBlockingWidget(mSceneSelect, this, PERMISSION_51_STARTUP_SCENE, true));
}

// Most of the client's signals are queued, so their slots run from the event loop and not inside
// the client's own call. The page's buttons act on release and are connected directly.
void cScenesForm::Connect()
{
    using C = cScenesForm;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(mSceneList, &cListboxWidget::SelectedItemChanged, this, &C::SelectedSceneChanged);
    // PerformGo takes no scene, so the selection must reach the client first. Selection changes
    // are handled directly and clicks queued, so for one tap SelectedSceneChanged has run by the
    // time this slot does.
    connect(mSceneList, &cListboxWidget::ThisItemClicked, this, &C::SceneListItemClicked, queued);
    connect(mListGroup, &cRadioButtonContainer::SelectedButtonChanged, this, &C::SelectedListChanged);
    connect(mRecallButton, &cSwitchWidget::Released, this, &C::RecallButtonPressed);
    connect(mUndoRecallButton, &cSwitchWidget::Released, this, &C::UndoRecallButtonPressed);
    connect(mStoreButton, &cSwitchWidget::Released, this, &C::StoreButtonPressed);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &C::DeleteButtonPressed);
    connect(mCopyButton, &cSwitchWidget::Released, this, &C::CopyButtonPressed);
    connect(mPasteButton, &cSwitchWidget::Released, this, &C::PasteButtonPressed);
    connect(mLockButton, &cSwitchWidget::Released, this, &C::LockButtonPressed);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &C::KeyboardResult);
    connect(mEmbeddedPatchRecallButton, &cSwitchWidget::Released, this, &C::EmbeddedPatchRecallButtonPressed);
    connect(mEmbeddedRecall, &cEmbeddedPatchRecallForm::DisplayingState, this, &C::EmbeddedPatchRecallFormState);
    connect(mEditCueListButton, &cSwitchWidget::Released, this, &C::SwitchToCueListEditor);
    if (mClient != nullptr)
    {
        using S = cSceneManagerIntermediateClient;
        connect(mClient, qOverload<UWORD>(&S::SceneHeaderChanged), this, &C::SceneHeaderChanged, queued);
        connect(mClient, &S::CuelistChanged, this, &C::CuelistChanged, queued);
        connect(mClient, &S::SceneIndexesChanged, this, &C::SceneIndexesChanged, queued);
        // A recall or a crossfade step alters only how the rows look, so a repaint is enough. With
        // the list as context object, the connection ends when the list is destroyed.
        connect(mClient, &S::SceneRecalledSignal, mSceneList, [this] { mSceneList->update(); }, queued);
        connect(mClient, &S::LastRecalledSceneNumberChangedSignal, this, &C::LastRecalledSceneNumberChanged, queued);
        connect(mClient, &S::StageBoxSceneRecallCrossFadeUpdated, mSceneList, [this] { mSceneList->update(); },
                queued);
        connect(mClient, &S::SceneRecallActiveUpdated, this, &C::SceneRecallActiveUpdated, queued);
        connect(mClient, &S::AutoUpdateStatusChangedSignal, this, &C::SceneUpdateAutoScopeActiveStatusChangedSlot,
                queued);
        connect(mClient, &S::SelectedSceneListChanged, this, &C::SelectedSceneListChangedExternally);
        connect(mClient, &S::SceneStoring, this, &C::SceneStoring, Qt::UniqueConnection);
        connect(mClient, &S::SceneUndoStoreSignal, this, &C::SceneUndoStoreSlot, Qt::UniqueConnection);
        connect(mClient, &S::SceneDeleteSignal, this, &C::SceneDeleteSlot, Qt::UniqueConnection);
        connect(mClient, &S::RemoveUndoIndicator, this, &C::RemoveUndoIndicator);
    }
    if (cUICopyPasteResetManager *cpr = cUIManagerHolder::Instance()->GetCopyPasteResetManager())
        connect(cpr, &cUICopyPasteResetManager::TaskPendingChanged, this,
                [this](eCopyPasteResetTask task) { TaskPendingChanged(int(task)); });
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &C::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &C::RoleProfileChanged);
    }
}

void cScenesForm::ApplyRoleRange()
{
    const auto [start, end] = ScenesScreenParts::CurrentRoleRange();
    mSceneList->SetAllowedScenesRange(start, end);
    mSceneList->update();
}

void cScenesForm::CurrentRoleChanged(UBYTE) { ApplyRoleRange(); }

// The allowed range is that of the current role, so changes to other roles' profiles have no
// effect here.
void cScenesForm::RoleProfileChanged(UBYTE role)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    if (roles != nullptr && roles->GetCurrentRoleID() == role)
        ApplyRoleRange();
}

// Makes a new row for each cue slot that names a scene. Slots keep their places, so entries 4,
// none, 9 give rows in slots 0 and 2 and null in slot 1; a scene that stands in two slots gets two
// rows.
void cScenesForm::RebuildCueRows()
{
    const bool shown = mSceneList->Count() > 0 && mListGroup->GetSelectedButton() == mCurrentPlaylistButton;
    // The old rows are about to be deleted, so they leave the list first if it shows them. The
    // list is then empty, and the caller has to fill it again, as CuelistChanged does.
    if (shown)
        mSceneList->RemoveAllItems();
    // The surface sends only the scenes the role may use: no cue row dims.
    sSceneListWidgetAttributes attributes = mAllRows[0]->GetAttributes();
    attributes.mDimWhenNotAllowed = false;
    for (UWORD slot = 0; slot < NUMBER_OF_SCENES; ++slot)
    {
        delete mCueRows[slot];
        mCueRows[slot] = nullptr;
        const UWORD scene = mClient != nullptr ? mClient->GetCueListEntry(slot) : ScenesFormDetail::NO_SCENE;
        // An entry naming no scene memory gets no row, like an empty one.
        if (scene < NUMBER_OF_SCENES)
            mCueRows[slot] = new cSceneListWidgetPainter(scene, nullptr, attributes);
    }
}

// Rows are added in bulk with AddItemLater, and UpdateingListIsComplete ends the batch; the cue
// view is filled in the same way.
void cScenesForm::AllScenesListSelected()
{
    mEmptySceneListInfo->hide();
    mSceneList->RemoveAllItems();
    for (cSceneListWidgetPainter *row : mAllRows)
        mSceneList->AddItemLater(row);
    mSceneList->UpdateingListIsComplete();
    // SetButtonsEnabled may turn on buttons that a locked scene keeps off, so UpdateForLock has to
    // follow it.
    SetButtonsEnabled(true);
    UpdateForLock();
    if (mClient != nullptr)
        mClient->SetCueListSelected(false);
    mSceneList->SetCueListSelected(false);
}

// Null slots are skipped, so a row's position in the list can be lower than its slot. With no rows
// at all the hint and its Edit button appear, and the scene commands go off, as there is nothing
// for them to act on.
void cScenesForm::CueListSelected()
{
    mSceneList->RemoveAllItems();
    int added = 0;
    for (cSceneListWidgetPainter *row : mCueRows)
        if (row != nullptr)
        {
            mSceneList->AddItemLater(row);
            ++added;
        }
    mEmptySceneListInfo->setVisible(added == 0);
    mSceneList->UpdateingListIsComplete();
    SetButtonsEnabled(added != 0);
    if (mClient != nullptr)
        mClient->SetCueListSelected(true);
    mSceneList->SetCueListSelected(true);
}

void cScenesForm::CuelistChanged()
{
    // The rows are rebuilt in either view, so they are up to date when the user switches to the
    // cue list. Only the cue view needs filling again.
    RebuildCueRows();
    if (mListGroup->GetSelectedButton() == mCurrentPlaylistButton)
        CueListSelected();
}

void cScenesForm::SwitchToCueListEditor()
{
    ScenesScreenParts::OpenCueListEditor(*this);
}

void cScenesForm::SelectedListChanged(cSwitchWidget *button)
{
    if (button == mAllScenesButton)
        AllScenesListSelected();
    else if (button == mCurrentPlaylistButton)
        CueListSelected();
}

void cScenesForm::SelectedSceneListChangedExternally(bool cueList)
{
    ScenesScreenParts::FollowListChoice(*mListGroup, cueList ? mCurrentPlaylistButton : mAllScenesButton);
}

// Logs an error when no scene is selected, so code for which that is normal asks the list first,
// as UpdateForLock does. The other callers test for NO_SELECTED_SCENE.
UWORD cScenesForm::SelectedScene() const
{
    const int scene = SelectedSceneIndex();
    if (scene < 0)
    {
        ERR_TRACE("No Scene Selected");
        return NO_SELECTED_SCENE;
    }
    return UWORD(scene);
}

// Gives the scene the row stands for, not its position: in the cue view the first row may well be
// scene 41. The result is -1 without a selected scene row.
int cScenesForm::SelectedSceneIndex() const
{
    auto *row = dynamic_cast<cSceneListWidgetPainter *>(mSceneList->GetSelectedItem());
    return row != nullptr ? int(row->GetSceneIndex()) : -1;
}

// Handles two cases. For a new selection the row must name a valid scene. For a repeated one,
// something is sent only if the go position has moved elsewhere, and the selection then brings it
// back.
void cScenesForm::SelectedSceneChanged(bool indexChanged)
{
    const int selected = mSceneList->GetSelectedIndex();
    if (indexChanged)
    {
        auto *row = dynamic_cast<cSceneListWidgetPainter *>(mSceneList->GetSelectedItem());
        UWORD number = ScenesFormDetail::NO_SCENE;
        if (row == nullptr)
            ERR_TRACE("No Scene Selected");
        else
            number = row->GetSceneIndex();
        // NO_SCENE fails this test too, so a missing row ends here as well.
        if (number >= NUMBER_OF_SCENES)
        {
            ERR_TRACE("SelectedSceneChanged Invalid Index: %d", int(number));
            return;
        }
    }
    else if (selected == mSceneList->GetGoIndex())
        return;
    // Sends the position in the list shown, not the scene: if row 2 of the cue view holds scene
    // 40, then 2 is sent. SceneIndexesChanged gets the position and the scene number as separate
    // values.
    if (mClient != nullptr && selected >= 0)
        mClient->SetCurrentAndGoSceneIndex(UWORD(selected), UWORD(selected));
}

// An index is a position in the list shown, a number the scene itself. An index out of range
// reaches the list as -1, and an invalid current index leaves the shown scene and its lock state
// untouched.
void cScenesForm::SceneIndexesChanged(UWORD currentIndex, UWORD currentNumber, UWORD goIndex, UWORD)
{
    mSceneList->SetCurrentAndGoIndex(currentIndex < NUMBER_OF_SCENES ? currentIndex : -1,
                                     goIndex < NUMBER_OF_SCENES ? goIndex : -1);
    if (currentIndex < NUMBER_OF_SCENES)
    {
        ShowScene(currentNumber);
        // The filters edited belong to the scene that was current: they are
        // kept, not left open over another scene.
        if (mRecallFilterOpen)
            RecallSafesClosing(true);
        UpdateForLock();
    }
    // Compares scene numbers and not positions, so an open edit survives a move to another row
    // that holds the same scene.
    if (currentNumber != mCurrentSceneNumber)
    {
        mCurrentSceneNumber = currentNumber;
        // An edit of the scene that was current is dropped.
        CloseKeyboard();
    }
}

// The name comes from the client and the description from the rack's data; whichever source is
// absent leaves its field blank. A scene out of range changes nothing.
void cScenesForm::ShowScene(UWORD scene)
{
    cStageBoxSceneManagerIntermediateData *rack = mClient != nullptr ? mClient->GetRackData() : nullptr;
    if (scene >= NUMBER_OF_SCENES)
        return;
    SetSceneNameLabelText(mClient != nullptr ? mClient->GetSceneName(scene) : QString());
    mDescriptionEdit->setPlainText(rack != nullptr ? ScenesFormDetail::SceneText(rack->GetSceneDescription(scene))
                                                   : QString());
}

// Any scene's change repaints the list, since its row may be in view. The text fields and the lock
// state follow only when the scene is the selected one.
void cScenesForm::SceneHeaderChanged(UWORD scene)
{
    if (scene < NUMBER_OF_SCENES && mSceneList->ContainsItem(mAllRows[scene]))
        TRACE("Scene list row %d: %s", int(scene),
              mAllRows[scene]->GetDescription().toLatin1().constData());
    auto *row = dynamic_cast<cSceneListWidgetPainter *>(mSceneList->GetSelectedItem());
    mSceneList->update();
    if (row == nullptr || row->GetSceneIndex() != scene)
        return;
    ShowScene(scene);
    cStageBoxSceneManagerIntermediateData *rack = mClient != nullptr ? mClient->GetRackData() : nullptr;
    UpdateForLock(rack != nullptr && rack->GetSceneLocked(scene));
}

// Shortens the shown name until it fits; the full name stays with the client, and an edit starts
// from that one.
void cScenesForm::SetSceneNameLabelText(const QString &text)
{
    const QFontMetrics metrics(mNameEdit->font());
    // The text stays left of the field's edit mark.
    const int iconX = mNameEditIcon->x() - mNameEdit->x();
    // Leaves out the field's left padding of 4 scaled pixels and 4 more. At a scaling of 1 the
    // mark lies 348 pixels into the field, so 340 are left for the text.
    const int available = iconX - 4 - int(4 * cScreenScaling::GetScalingFactor());
    QString shown = text;
    if (metrics.horizontalAdvance(shown) > available)
    {
        shown = text + QStringLiteral("...");
        // Each round cuts four characters and puts the dots back, so the name loses one:
        // "Prologue..." becomes "Prologu...". The loop ends at four characters at the latest, so
        // one letter of the name remains even if that is still too wide.
        while (metrics.horizontalAdvance(shown) > available && shown.size() >= 5)
            shown = shown.left(shown.size() - 4) + QStringLiteral("...");
    }
    mNameEdit->setText(shown);
}

// With nothing selected the lock state stays as it was; asking the list first avoids the error
// SelectedScene would log. Without rack data the scene counts as unlocked.
void cScenesForm::UpdateForLock()
{
    if (mSceneList->GetSelectedIndex() < 0)
        return;
    const UWORD scene = SelectedScene();
    if (scene == NO_SELECTED_SCENE)
        return;
    cStageBoxSceneManagerIntermediateData *rack = mClient != nullptr ? mClient->GetRackData() : nullptr;
    UpdateForLock(rack != nullptr && rack->GetSceneLocked(scene));
}

// Remembers the state for UpdateStoreEnabled and the Lock button, then applies it. The crossfade
// control and the Lock label follow the lock even while the buttons are off.
void cScenesForm::UpdateForLock(bool locked)
{
    using namespace ScenesFormDetail;
    mShownSceneLocked = locked;
    if ((int(GetControlFlags()) & 1) != 0)
        mCrossFadeValue->SetExternalControlSuspended(locked);
    else
        mCrossFadeValue->SetMouseControlSuspended(locked);
    UpdateStoreEnabled();
    // While the buttons are off as a group, an unlocked scene must not turn single ones back on.
    if (mButtonsEnabled)
    {
        for (QWidget *widget : {static_cast<QWidget *>(mDeleteButton), static_cast<QWidget *>(mPasteButton),
                                static_cast<QWidget *>(mNameEdit), static_cast<QWidget *>(mDescriptionEdit),
                                static_cast<QWidget *>(mCustomMidiStringButton)})
            widget->setEnabled(!locked);
    }
    mLockButton->SetLabelText(locked ? Label("Unlock") : Label("Lock"));
}

// A locked scene normally turns Store off. The exception is a pending reset with a store to undo:
// the undo is offered over this button, so it has to respond. With a reset pending but nothing
// stored, a locked scene still keeps it off.
void cScenesForm::UpdateStoreEnabled()
{
    if (mButtonsEnabled)
        mStoreButton->setEnabled((mResetTaskPending && mStoring) || !mShownSceneLocked);
}

// Only the reset task matters here. A change between two other tasks, say from copy to paste,
// leaves the flag false and returns early.
void cScenesForm::TaskPendingChanged(int task)
{
    const bool reset = task == CPR_TASK_RESET;
    if (reset == mResetTaskPending)
        return;
    mResetTaskPending = reset;
    UpdateStoreEnabled();
}

void cScenesForm::RemoveUndoIndicator() { mStoreHighlight->SceneUndoStoreSlot(); }

// Returns early when nothing changes, so buttons that the lock turned off meanwhile are not turned
// on again. A real change to enabled does turn them on, lock or not.
void cScenesForm::SetButtonsEnabled(bool enabled)
{
    if (enabled == mButtonsEnabled)
        return;
    mButtonsEnabled = enabled;
    // The name and description fields follow the lock and the permission
    // alone; a tap on them is ignored while the buttons are off.
    for (QWidget *widget : {static_cast<QWidget *>(mCrossFadeValue), static_cast<QWidget *>(mRecallButton),
                            static_cast<QWidget *>(mUndoRecallButton), static_cast<QWidget *>(mStoreButton),
                            static_cast<QWidget *>(mDeleteButton), static_cast<QWidget *>(mCopyButton),
                            static_cast<QWidget *>(mPasteButton), static_cast<QWidget *>(mLockButton),
                            static_cast<QWidget *>(mEmbeddedPatchRecallButton),
                            static_cast<QWidget *>(mRecallSafesButton), static_cast<QWidget *>(mCopyFilterButton),
                            static_cast<QWidget *>(mCustomMidiStringButton)})
        widget->setEnabled(enabled);
    // The buttons go off when the list has no rows, so the texts of the scene shown before are
    // cleared too.
    if (!enabled)
    {
        SetSceneNameLabelText(QString());
        mDescriptionEdit->clear();
    }
}

// Sets mStoring, which says that there is a store to undo; an undo or a delete clears it.
// UpdateStoreEnabled reads it, so each of the three slots calls that last.
void cScenesForm::SceneStoring()
{
    mStoreHighlight->SceneStoring();
    mStoring = true;
    UpdateStoreEnabled();
}

void cScenesForm::SceneUndoStoreSlot()
{
    mStoreHighlight->SceneUndoStoreSlot();
    mStoring = false;
    UpdateStoreEnabled();
}

// After a delete a pending reset no longer keeps Store on for a locked scene, just as after an
// undo.
void cScenesForm::SceneDeleteSlot()
{
    mStoreHighlight->SceneDeleteSlot();
    mStoring = false;
    UpdateStoreEnabled();
}

// While automatic updating is active, Go and Undo Go work only if the client's remote update state
// is 1. They stay off in any case while the buttons are off as a group.
void cScenesForm::SceneUpdateAutoScopeActiveStatusChangedSlot(bool active)
{
    const bool enabled =
        mButtonsEnabled && (!active || (mClient != nullptr && mClient->GetRemoteSceneUpdateState() == 1));
    mRecallButton->setEnabled(enabled);
    mUndoRecallButton->setEnabled(enabled);
}

// For index 4, named "Intro" and recalled over MIDI today, the lines read "5) Intro" and, say,
// "20:15:07   (MIDI)". An index out of range, or no client, blanks both.
void cScenesForm::LastRecalledSceneNumberChanged(UWORD scene)
{
    QString label;
    QString time;
    if (scene < NUMBER_OF_SCENES && mClient != nullptr)
    {
        label = QStringLiteral("%1) %2").arg(scene + 1).arg(mClient->GetSceneName(scene));
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(mClient->GetLastRecallTime());
        time = when.toString(QStringLiteral("hh:mm:ss"));
        // The date appears only when the recall was not today.
        if (when.date() != QDate::currentDate())
            time += when.toString(QStringLiteral("   yyyy-MM-dd"));
        // At most one origin is shown; MIDI wins if both are reported.
        if (mClient->GetLastRecallFromMIDI())
            time += QStringLiteral("   (MIDI)");
        else if (mClient->GetLastRecallEmbedded())
            time += QStringLiteral("   (EMB)");
    }
    const QFontMetrics metrics(mLastSceneValue->font());
    // The label is cut until it fits together with the dots. Unlike the name field's text it may
    // lose every character, which leaves the dots alone.
    if (metrics.horizontalAdvance(label) > mLastSceneValue->width())
    {
        while (!label.isEmpty() && metrics.horizontalAdvance(label + QStringLiteral("...")) > mLastSceneValue->width())
            label.chop(1);
        label += QStringLiteral("...");
    }
    mLastSceneValue->SetText(label);
    mLastTimeValue->SetText(time);
    mSceneList->update();
}

void cScenesForm::SceneRecallActiveUpdated()
{
    mRecallActive->setVisible(mClient != nullptr && mClient->IsSceneRecallActive());
}

// Without a user profile manager there are no rights to check, and everything is permitted.
bool cScenesForm::Permitted(int permission) const
{
    cUIUserProfileManager *users = cUIManagerHolder::Instance()->GetUserProfileManager();
    return users == nullptr || users->GetCurrentUserPermission(eUserPermissions(permission));
}

// Without a preferences client a preference counts as off, so recall, store, paste and unlock ask
// nothing and a tap in the list recalls nothing.
bool cScenesForm::Preference(UWORD preference) const
{
    cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    return preferences != nullptr && preferences->GetBoolPreference(preference);
}

// A scene is kept in two halves, the rack's and the surface's. Data in either one is enough, since
// overwriting would lose it.
bool cScenesForm::SceneHoldsData(UWORD scene) const
{
    if (mClient == nullptr)
        return false;
    cStageBoxSceneManagerIntermediateData *rack = mClient->GetRackData();
    cSurfaceSceneManagerIntermediateData *surface = mClient->GetSurfaceDataObject();
    return (rack != nullptr && rack->GetSceneExistsWithData(scene)) ||
           (surface != nullptr && surface->GetSceneExistsWithData(scene));
}

// Names the scene in a question: "Intro" in quotes, or for an unnamed scene its number counted
// from 1, so index 4 reads 5.
QString cScenesForm::SceneText(UWORD scene) const
{
    const QString name = mClient != nullptr ? mClient->GetSceneName(scene) : QString();
    return name.isEmpty() ? QString::number(scene + 1) : QStringLiteral("\"%1\"").arg(name);
}

// Opens the question and notes what it is about; the command itself waits for ActionPopupResult.
// Both text tables are indexed by kind, so a new kind needs an entry in each, in the order of the
// enum.
void cScenesForm::Confirm(eConfirmation kind, UWORD scene)
{
    using namespace ScenesFormDetail;
    static const char *const titles[] = {"Recall Scene?", "Undo Recall Scene?", "Delete Scene?",
                                         "Overwrite Scene?", "Paste Scene?", "Unlock Scene?"};
    static const char *const texts[] = {"Recall scene %1.\nContinue?", "Continue?",
                                        "Delete scene %1.\nContinue?", "Overwrite scene %1.\nContinue?",
                                        "Paste over scene %1.\nContinue?", "Unlock scene %1.\nContinue?"};
    QString text = Own(texts[kind]);
    // The undo question has no place for a scene, and calling arg on a text without a marker makes
    // Qt log a warning.
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(SceneText(scene));
    // Only one question can be open: an earlier one is deleted without its command being run.
    // Deleting null, the usual case, does nothing.
    delete mConfirmation;
    mConfirmation = new cPopupMessage(this, Own(titles[kind]), text, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true,
                                      true, this, false);
    mConfirmationKind = kind;
    // The scene is fixed now, so a Yes to delete, overwrite, paste or unlock acts on the scene
    // named in the question even if the selection has moved since.
    mConfirmationScene = scene;
    // Three things are held until the answer: the list is off the controller, the client knows
    // that a question is open, and screen changes are blocked. EndAnswer releases them.
    AttachListToController(false);
    mConfirmation->Display(UI_LAYER_POPUP);
    if (mClient != nullptr)
        mClient->InformWaitingForSceneEditConfirmation(true);
    HideHelpOnFullScreens();
    BlockScreenTransitions(true);
}

// Sorts answers by the popup they come from: the permission message is only cleared away, the
// confirmation may run its command, and any other popup is left to the base class.
void cScenesForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != nullptr && source == mPermissionMessage)
    {
        mPermissionMessage = nullptr;
        source->deleteLater();
        EndAnswer();
        return;
    }
    if (source == nullptr || source != mConfirmation)
    {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    // The pointer is cleared before the command runs, so AboutToShowForm no longer sees an open
    // question. The popup itself goes through deleteLater, because it may still be in the middle
    // of the call that brought the answer.
    mConfirmation = nullptr;
    source->deleteLater();
    // Any answer but Yes runs nothing; either way EndAnswer follows.
    if (result == BUTTON_YES.mResult && mClient != nullptr)
    {
        const UWORD scene = mConfirmationScene;
        switch (mConfirmationKind)
        {
        // Recall and undo take no scene: PerformGo acts on what the client holds as its go
        // position.
        case CONFIRM_RECALL: mClient->PerformGo(); break;
        case CONFIRM_UNDO_RECALL: mClient->UndoRecall(); break;
        case CONFIRM_DELETE: mClient->DeleteScene(scene); break;
        case CONFIRM_OVERWRITE: mClient->SceneStoreAll(scene); break;
        case CONFIRM_PASTE: mClient->Paste(scene); break;
        case CONFIRM_UNLOCK: ToggleLock(scene); break;
        }
    }
    EndAnswer();
}

// Releases what Confirm held. The list takes the controller back only on a visible page, as
// otherwise another page may be using it.
void cScenesForm::EndAnswer()
{
    if (mClient != nullptr)
        mClient->InformWaitingForSceneEditConfirmation(false);
    BlockScreenTransitions(false);
    if (isVisible())
        AttachListToController(true);
}

void cScenesForm::AttachListToController(bool attach)
{
    if (attach)
        mSceneList->PublicRequestConnection();
    else
        mSceneList->PublicRequestDisconnection();
}

// The scene is needed only to word the question, so without the preference PerformGo goes out
// without looking at the selected row.
void cScenesForm::RecallButtonPressed()
{
    if (mClient == nullptr || !Permitted(PERMISSION_35_SCENE_RECALL))
        return;
    if (Preference(PREF_SCENE_RECALL_CONFIRMATION))
    {
        const UWORD scene = SelectedScene();
        if (scene != NO_SELECTED_SCENE)
            Confirm(CONFIRM_RECALL, scene);
        return;
    }
    mClient->PerformGo();
}

// An undo concerns the last recall and not the selected row, so no scene is passed and its
// question names none.
void cScenesForm::UndoRecallButtonPressed()
{
    if (mClient == nullptr || !Permitted(PERMISSION_35_SCENE_RECALL))
        return;
    if (Preference(PREF_SCENE_RECALL_CONFIRMATION))
        Confirm(CONFIRM_UNDO_RECALL, NO_SELECTED_SCENE);
    else
        mClient->UndoRecall();
}

// Recalls on a tap, if that preference is on. Nothing happens while the local or the remote update
// state is 1.
void cScenesForm::SceneListItemClicked(int index)
{
    if (mClient == nullptr || !Preference(PREF_SCENE_GO_ON_TOUCH))
        return;
    if (mClient->GetLocalSceneUpdateState() == 1 || mClient->GetRemoteSceneUpdateState() == 1)
        return;
    // Only in the list of all scenes is a row's index also its scene index, so only there can it
    // be checked against the role. The cue list holds just the role's scenes anyway.
    const bool cueView = mListGroup->GetSelectedButton() == mCurrentPlaylistButton;
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    if (!cueView && index >= 0 && roles != nullptr && !roles->IsSceneAllowed(UWORD(index)))
        return;
    mClient->PerformGo();
}

void cScenesForm::StoreButtonPressed()
{
    // Storing over the console's current settings is a request of its own:
    // without a selected row nothing goes out.
    const UWORD scene = SelectedScene();
    if (mClient == nullptr || scene == NO_SELECTED_SCENE || !Permitted(PERMISSION_34_SCENE_STORE))
        return;
    // The button can be on over a locked scene while an undo is pending, so the lock is checked
    // again here.
    cStageBoxSceneManagerIntermediateData *rack = mClient->GetRackData();
    if (rack != nullptr && rack->GetSceneLocked(scene))
        return;
    // The question is asked only when something would be lost; an empty scene is stored into at
    // once.
    if (Preference(PREF_SCENE_STORE_CONFIRMATION) && SceneHoldsData(scene))
        Confirm(CONFIRM_OVERWRITE, scene);
    else
        mClient->SceneStoreAll(scene);
}

// Deleting is confirmed whatever the preferences say. A locked scene is refused without a message.
void cScenesForm::DeleteButtonPressed()
{
    const UWORD scene = SelectedScene();
    if (mClient == nullptr || scene == NO_SELECTED_SCENE)
        return;
    cStageBoxSceneManagerIntermediateData *rack = mClient->GetRackData();
    if (rack != nullptr && rack->GetSceneLocked(scene))
        return;
    Confirm(CONFIRM_DELETE, scene);
}

// Copying leaves the scene as it is, so it needs neither a lock check nor a question.
void cScenesForm::CopyButtonPressed()
{
    const UWORD scene = SelectedScene();
    if (mClient != nullptr && scene != NO_SELECTED_SCENE)
        mClient->Copy(scene);
}

void cScenesForm::PasteButtonPressed()
{
    const UWORD scene = SelectedScene();
    if (mClient == nullptr || scene == NO_SELECTED_SCENE)
        return;
    // Pasting overwrites as storing does, so it goes by the store preference and also asks only if
    // the scene holds data.
    if (Preference(PREF_SCENE_STORE_CONFIRMATION) && SceneHoldsData(scene))
        Confirm(CONFIRM_PASTE, scene);
    else
        mClient->Paste(scene);
}

// The start-up scene needs a second permission on top of scene editing; a user without it gets a
// message and the lock stays as it is.
void cScenesForm::LockButtonPressed()
{
    const UWORD scene = SelectedScene();
    if (mClient == nullptr || scene == NO_SELECTED_SCENE || !Permitted(PERMISSION_33_SCENE_EDIT))
        return;
    if (scene == mClient->PowerUpSceneIndex() && !Permitted(PERMISSION_51_STARTUP_SCENE))
    {
        mPermissionMessage = new cPopupMessage(
            this, ScenesFormDetail::Own("User Permissions"),
            ScenesFormDetail::Own("Current user does not have permission to modify the VodAzuv startup scene"),
            BUTTONS_OK, MESSAGE_ICON_WARNING, true, true, this, false);
        mPermissionMessage->SetSelfClosing(true);
        mPermissionMessage->Display(UI_LAYER_POPUP);
        return;
    }
    // Only unlocking asks, since it opens the scene to being overwritten; locking happens at once.
    if (Preference(PREF_SCENE_STORE_CONFIRMATION) && mShownSceneLocked)
        Confirm(CONFIRM_UNLOCK, scene);
    else
        ToggleLock(scene);
}

// Shows the new state right away and then asks the rack to toggle; a later SceneHeaderChanged for
// the selected scene sets the state from the rack's data. The client is used without a check, so
// callers must have made sure that there is one.
void cScenesForm::ToggleLock(UWORD scene)
{
    UpdateForLock(!mShownSceneLocked);
    if (cStageBoxSceneManagerIntermediateData *rack = mClient->GetRackData())
        rack->ToggleLock(scene);
}

// Set when the page is about to show and cleared when it is about to hide; the two calls must stay
// paired, or the corner form would keep the flag on other pages. Screens other than the unified
// one are left alone.
void cScenesForm::SuppressCornerSceneIndication(bool suppress)
{
    if (GetTouchScreenType() != TOUCHSCREEN_UNIFIED)
        return;
    if (cNorthWestCornerForm *corner = cUIManagerHolder::Instance()->GetNorthWestCornerForm())
        corner->mSuppressSceneIndication = suppress;
}

// EndAnswer and CloseKeyboard leave the list detached if the page is hidden at that moment, so
// this is a place where it can get the controller back.
void cScenesForm::AboutToShowForm()
{
    SuppressCornerSceneIndication(true);
    cFormBase::AboutToShowForm();
    // An open overlay keeps the controller for its own list.
    if (mConfirmation == nullptr && !mEmbeddedRecallOpen && !mCopyFilterOpen && !mRecallFilterOpen && isVisible())
        AttachListToController(true);
}

void cScenesForm::AboutToHideForm()
{
    SuppressCornerSceneIndication(false);
    cFormBase::AboutToHideForm();
}

// Turns a release on the name field or the description's viewport into opening the keyboard, and
// consumes the event. With the buttons off or the field disabled by the lock, the event goes on to
// the base class.
bool cScenesForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && mButtonsEnabled)
    {
        if (watched == mNameEdit && mNameEdit->isEnabled())
        {
            NameButtonPressed();
            return true;
        }
        if (watched == mDescriptionEdit->viewport() && mDescriptionEdit->isEnabled())
        {
            DescriptionButtonPressed();
            return true;
        }
    }
    return cFormBase::eventFilter(watched, event);
}

// Starts from the client's full name, since the field may show a shortened one.
void cScenesForm::NameButtonPressed()
{
    const UWORD scene = SelectedScene();
    if (scene != NO_SELECTED_SCENE && mClient != nullptr)
        OpenKeyboard(1, mClient->GetSceneName(scene));
}

// Without rack data the keyboard opens with an empty text.
void cScenesForm::DescriptionButtonPressed()
{
    const UWORD scene = SelectedScene();
    cStageBoxSceneManagerIntermediateData *rack = mClient != nullptr ? mClient->GetRackData() : nullptr;
    if (scene != NO_SELECTED_SCENE)
        OpenKeyboard(2, rack != nullptr ? ScenesFormDetail::SceneText(rack->GetSceneDescription(scene)) : QString());
}

// Mode 1 edits the name and mode 2 the description; CloseKeyboard sets it back to 0.
void cScenesForm::OpenKeyboard(int mode, const QString &text)
{
    using namespace ScenesFormDetail;
    // A second tap must not change the mode or the scene of an edit that is already running.
    if (mKeyboard->IsOpen())
        return;
    AttachListToController(false);
    mEditMode = mode;
    // The scene is fixed as the keyboard opens, and the result is stored under it.
    mEditScene = SelectedScene();
    mKeyboard->SetMultiLine(mode == 2);
    // The limits are set before the text, so a description of up to 300 characters does not meet
    // the 20 left over from a name.
    mKeyboard->SetMaxLength(mode == 2 ? DESCRIPTION_LENGTH : NAME_LENGTH);
    mKeyboard->mMaxLines = mode == 2 ? DESCRIPTION_LINES : cKeyboardForm::DEFAULT_MULTI_LINE_LIMIT;
    mKeyboard->SetText(text);
    mKeyboard->Open(Scaled(28, 155, 734, 327), this, false);
}

// Also called on each change of the current scene, mostly with no keyboard open. The check keeps
// such a call from taking the controller back for the list, for example during a question.
void cScenesForm::CloseKeyboard()
{
    if (!mKeyboard->IsOpen())
        return;
    mKeyboard->Close();
    mEditMode = 0;
    if (isVisible())
        AttachListToController(true);
}

void cScenesForm::KeyboardResult(cKeyboardForm *keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    cStageBoxSceneManagerIntermediateData *rack = mClient != nullptr ? mClient->GetRackData() : nullptr;
    // Only Apply stores anything, and only for a valid scene; any other result just closes the
    // keyboard.
    if (result == BUTTON_APPLY.mResult && mEditScene < NUMBER_OF_SCENES)
    {
        const QString text = keyboard->GetText();
        const QString stored = ScenesFormDetail::StoredText(text);
        if (mEditMode == 2)
        {
            if (rack != nullptr)
                rack->SetSceneDescription(mEditScene, stored);
            // The field shows the text as typed, while the rack gets the version cut to what it
            // can hold. ShowScene replaces it with the stored text when the scene is next shown.
            mDescriptionEdit->setPlainText(text);
        }
        else if (mEditMode == 1)
        {
            if (rack != nullptr)
                rack->SetSceneName(mEditScene, stored);
            SetSceneNameLabelText(text);
        }
    }
    CloseKeyboard();
}

// The popup is told its scene before it is displayed, so it opens for the selected one.
void cScenesForm::EmbeddedPatchRecallButtonPressed()
{
    const UWORD scene = SelectedScene();
    if (scene == NO_SELECTED_SCENE)
        return;
    mEmbeddedRecall->SetStoreSceneNumber(scene);
    mEmbeddedRecall->Display();
}

// The flag set here also keeps AboutToShowForm from giving the controller to the list while the
// popup is open.
void cScenesForm::EmbeddedPatchRecallFormState(bool showing)
{
    // The popup lets go of the encoder as it opens and as it closes; the
    // list stays detached until a later step of the page takes it back.
    mEmbeddedRecallOpen = showing;
    HideHelpOnFullScreens();
    SetHelpTag(showing ? QStringLiteral("EmbeddedPatchRecall") : QStringLiteral("SceneManagerOnly"));
}
