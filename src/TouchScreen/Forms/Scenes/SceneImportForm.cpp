/*
 * Lets the user pick a show, lists its scenes beside the local ones and imports a scene when its
 * row is dragged onto a local row. ShowSelected asks the import client to load, and
 * LoadShowResponse fills the list or reports the failure. ItemDropped checks the drag, the
 * permission and the role's range, then stores source and target in mSourceScene and mTargetScene.
 * ImportScene tests that pair for an empty source, a locked target and an overwrite before
 * SendImport passes it on. The pair outlives the drop because a popup's answer or the import's
 * result may arrive later, and it is cleared once the matter is settled.
 */
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/Surface/SceneManagement/SceneImportShowLocations.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneImportManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"

#include <QCoreApplication>
#include <QDropEvent>

#include <cmath>
#include <tuple>

namespace SceneImportFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cSceneImportForm", text); }
QString Label(const char *text) { return QCoreApplication::translate("Button label", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }

// Only marked for translation here; the lookup happens where the text is passed through Own.
const char NO_SHOW[] = QT_TRANSLATE_NOOP("cSceneImportForm", "No Show Selected");
// The columns inside the main panel, at scale 1.
constexpr int LIST_WIDTH = 314;
// The columns fit side by side in the 770 wide panel: the local list spans 8 to 322, the 110 wide
// button 330 to 440, and the show list 448 to 762.
constexpr int LEFT_X = 8;
constexpr int BUTTON_X = 330;
constexpr int RIGHT_X = 448;
constexpr int TOP = 8;
constexpr int LIST_TOP = 42;
constexpr int LIST_HEIGHT = 500;
constexpr int BAND_HEIGHT = 30;
// Covers label and list together: from 8 down, 42 + 500 - 8 = 534 high, so it ends at 542, the
// bottom of the list. The rectangle is handed on unscaled.
QRect LocalColumn() { return QRect(LEFT_X, TOP, LIST_WIDTH, LIST_TOP + LIST_HEIGHT - TOP); }
QRect ShowColumn() { return QRect(RIGHT_X, TOP, LIST_WIDTH, LIST_TOP + LIST_HEIGHT - TOP); }
} // namespace SceneImportFormDetail

// The order of the build steps matters. BuildLayout makes the lists and the button that the later
// steps use, while CreatePopups and CreateSetupMenu make the show selector and the switch that
// ConnectSignals connects. The role's range is applied once the local rows exist.
cSceneImportForm::cSceneImportForm(cSceneImportManagerClient *client, const cControlData &controlData,
                                   QWidget *parent)
    : cFormBase(controlData, parent), mClient(client)
{
    // Queued connections copy their arguments through Qt's meta type system, so both result types
    // are registered before ConnectSignals uses them.
    qRegisterMetaType<SceneImportManagerProtocol::eLoadShowResult>("eLoadShowResult");
    qRegisterMetaType<SceneImportManagerProtocol::eImportSceneResult>("eImportSceneResult");
    setObjectName(QStringLiteral("SceneImportForm"));
    SetHelpTag(QStringLiteral("SceneImportForm"));

    BuildLayout();
    ScenesScreenParts::FollowRoleChanges(this);
    CreatePopups();
    CreateSetupMenu();
    CreateDriverWrappers();
    CreateLocalRows();
    ConnectSignals();
    // Ties the button to the scene edit permission. A drop does not pass through the button, so
    // ItemDropped makes its own permission check.
    mLoadShowCover = new cPermissionBlockingWidget(mLoadShowButton, this, PERMISSION_33_SCENE_EDIT, true);
    UpdateAllowedScenes();
}

// Rows must leave the lists before the base class destructor deletes the children, or a list could
// still hold a row that is gone. Popups made on demand may still be null here, which delete
// accepts.
cSceneImportForm::~cSceneImportForm()
{
    // The lists hand their rows back; the rows are this form's children.
    mLocalScenesListBox->RemoveAllItems();
    mShowScenesListbox->RemoveAllItems();
    // Off their layers while the form still stands.
    for (cPopupMessage *popup : {mPermissionPopup, mLoadShowDiskErrorPopup, mLoadShowInvalidVersionPopup,
                                 mImportDiskErrorPopup, mEmptyScenePopup, mSceneLockedPopup, mOverwritePopup})
        delete popup;
}

// ---------------------------------------------------------------- building

void cSceneImportForm::BuildLayout()
{
    using namespace SceneImportFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Leaves a margin of 10 around the main panel: 10 + 770 + 10 = 790 wide and 10 + 550 + 10 =
    // 570 high.
    resize(Scaled(0, 0, 790, 570).size());

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainPanel->setGeometry(Scaled(10, 10, 770, 550));

    std::tie(mLocalScenesLabel, mLocalScenesListBox) =
        ScenesScreenParts::MakeSceneColumn(mMainPanel, GetControlFlags(), Own("Local Scenes"), "mLocalScenesLabel",
                                           "mLocalScenesListBox", LocalColumn(), LIST_TOP);
    // Drops on the local list are reported to ItemDropped. Together with mDragEnabled on the show
    // list this sets the direction of an import, from show to local.
    mLocalScenesListBox->mDropListener = this;
    // The target row lights up instead of a line between rows.
    mLocalScenesListBox->mDropMode = 1;

    mLoadShowButton = ScenesScreenParts::MakeButton(mMainPanel, Label("Select Show"), "MOMENTARY_YELLOW",
                                                    "mLoadShowButton");
    mLoadShowButton->setGeometry(Scaled(BUTTON_X, LIST_TOP, 110, 30));

    std::tie(mShowScenesLabel, mShowScenesListbox) =
        ScenesScreenParts::MakeSceneColumn(mMainPanel, GetControlFlags(), Own(NO_SHOW), "mShowScenesLabel",
                                           "mShowScenesListbox", ShowColumn(), LIST_TOP);
    mShowScenesListbox->mDragEnabled = true;

    mLoadShowLabel = new cTextDisplay(QString::fromLatin1(NO_SHOW),
                                      fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), mMainPanel);
    mLoadShowLabel->setObjectName(QStringLiteral("mLoadShowLabel"));
    mLoadShowLabel->SetAlignment(Qt::AlignCenter);
    mLoadShowLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Centres the message over the show list: 42 + (500 - 30) / 2 = 277 from the top of the panel.
    mLoadShowLabel->setGeometry(
        Scaled(RIGHT_X, LIST_TOP + (LIST_HEIGHT - BAND_HEIGHT) / 2, LIST_WIDTH, BAND_HEIGHT));
    mLoadShowLabel->raise();
    // The show list has no rows yet, so this disables it and leaves the message showing.
    UpdateShowListState();
}

// Makes the popups whose text never changes, and the show selector. Those that quote a scene name
// are built when needed, in ShowTargetPopup.
void cSceneImportForm::CreatePopups()
{
    using namespace SceneImportFormDetail;
    const auto make = [this](const char *name, const QString &title, const QString &text) {
        return MakePopup(name, title, text, BUTTONS_OK);
    };
    mPermissionPopup = make("PermissionBlockedPopup", Own("User Permissions"),
                            Own("Current user does not have permission to modify these settings"));
    mLoadShowDiskErrorPopup =
        make("LoadShowDiskErrorPopup", Own("Error Opening"), Own("Unable to open show due to a disk error"));
    mLoadShowInvalidVersionPopup =
        make("LoadShowInvalidVersionPopup", Own("Error Opening"), Own("Invalid show version"));
    mImportDiskErrorPopup =
        make("ImportSceneDiskErrorPopup", Own("Error Importing"), Own("Unable to import scene due to a disk error"));
    mShowSelect = new cShowSelectForm(this, QList<eShowLocation>(SCENE_IMPORT_SHOW_LOCATIONS.begin(),
                                                                 SCENE_IMPORT_SHOW_LOCATIONS.end()));
}

void cSceneImportForm::CreateSetupMenu()
{
    using namespace SceneImportFormDetail;
    const QString title = Own("Scene Import Options");
    auto *menu = new cFormContextMenu(Scaled(0, 0, 220, 140).size(), this, title, Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(title);
    menu->SetHelpName(QStringLiteral("SceneImportSetup"));
    menu->SetHelpTag(QStringLiteral("SceneImportSetup"));
    menu->SetPermission(PERMISSION_33_SCENE_EDIT);
    SetContextMenu(menu);
    mSetupMenu = menu;

    mConfirmationSwitch = new cSwitchWidget;
    mConfirmationSwitch->setObjectName(QStringLiteral("mSceneImportConfirmationSwitch"));
    SetSwitchStyleAndFonts(mConfirmationSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // The text beside the switch comes from the cLabeledComponent below, so the switch's own label
    // stays blank.
    mConfirmationSwitch->SetLabelText(QString());
    mConfirmationSwitch->setFixedSize(Scaled(0, 0, 55, 30).size());
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *labelled = new cLabeledComponent(Own("Scene Overwrite\nConfirmation"),
                                           fonts != nullptr ? fonts->mLabelStyle : sFontStyle(),
                                           mConfirmationSwitch, menu->GetMenuPanel());
    labelled->setGeometry(Scaled(40, 48, 140, 80));
    // Set before ConnectSignals links the switch to the preferences, so showing the stored value
    // does not write it back.
    mConfirmationSwitch->SetState(ConfirmationWanted() ? 1 : 0);
}

void cSceneImportForm::CreateDriverWrappers()
{
    namespace SSP = ScenesScreenProtocol;
    // Held until the function returns, so both list drivers are made under the same lock.
    cSyscallPollLocker lock;
    mLocalDriver = ScenesScreenParts::MakeListDriver(*this, mLocalScenesListBox, SSP::SCENE_IMPORT_LOCAL_LIST_NAME);
    mShowDriver = ScenesScreenParts::MakeListDriver(*this, mShowScenesListbox, SSP::SCENE_IMPORT_SHOW_LIST_NAME);
}

// Adds a row for each scene in ascending order, so a row's index is its scene number. ItemDropped
// relies on this when it takes the index under the drop as the target scene.
void cSceneImportForm::CreateLocalRows()
{
    const sSceneListWidgetAttributes attributes = cSceneListWidgetPainterWithDelete::CueListAttributes();
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
    {
        mLocalRows[scene] = new cSceneListWidgetPainter(scene, this, attributes);
        mLocalScenesListBox->AddItemLater(mLocalRows[scene]);
    }
    // Closes the batch of AddItemLater calls, so the list is completed once and not after each
    // row.
    mLocalScenesListBox->UpdateingListIsComplete();
}

void cSceneImportForm::ConnectSignals()
{
    using C = cSceneImportForm;
    using I = cSceneImportManagerClient;
    if (mClient != nullptr)
    {
        // Queued, so a result is handled from the event loop even if the client reports it while
        // LoadShow or ImportScene is still running.
        connect(mClient, &I::LoadShowResultReceived, this, &C::LoadShowResponse, Qt::QueuedConnection);
        connect(mClient, &I::ImportSceneResultReceived, this, &C::ImportSceneResponse, Qt::QueuedConnection);
    }
    connect(mLoadShowButton, &cSwitchWidget::Released, this, &C::LoadShowButtonPressed);
    connect(mShowSelect, &cShowSelectForm::ShowSelected, this, &C::ShowSelected);
    if (cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
    {
        // Preference and switch are linked both ways: a change elsewhere moves the switch, and a
        // move of the switch sets the preference. SceneImportConfirmationChange keeps this from
        // going round in circles.
        connect(preferences, &cPreferencesManagerClient::SceneImportConfirmationChange, this,
                &C::SceneImportConfirmationChange, Qt::QueuedConnection);
        connect(mConfirmationSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetSceneImportConfirmation);
    }
}

// ---------------------------------------------------------------- role range

void cSceneImportForm::UpdateAllowedScenes() { ScenesScreenParts::ApplyRoleRange(*mLocalScenesListBox); }

// The argument is not needed, because the range is worked out again for whichever role is now
// current.
void cSceneImportForm::CurrentRoleChanged(UBYTE) { UpdateAllowedScenes(); }

// An edit to a role other than the current one leaves the allowed range as it is.
void cSceneImportForm::RoleProfileChanged(UBYTE RoleID)
{
    if (ScenesScreenParts::IsCurrentRole(RoleID))
        UpdateAllowedScenes();
}

// ---------------------------------------------------------------- preferences

bool cSceneImportForm::ConfirmationWanted() const
{
    // Without a preferences client the answer is no, and ImportScene then goes ahead without a
    // question.
    cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    return preferences != nullptr && preferences->GetBoolPreference(PREF_SCENE_IMPORT_CONFIRMATION);
}

void cSceneImportForm::SceneImportConfirmationChange(bool State)
{
    // A state the switch already has is not set again. When the user turns it on, the preference
    // change that follows finds state 1 already there and stops, so no further change is sent.
    if (mConfirmationSwitch->GetState() != (State ? 1 : 0))
        mConfirmationSwitch->SetState(State ? 1 : 0);
}

// ---------------------------------------------------------------- the show

void cSceneImportForm::LoadShowButtonPressed()
{
    // The popup lets the surface's rotary go when it closes.
    mShowSelect->Display();
}

void cSceneImportForm::ShowSelected(sShowKey ShowKey)
{
    mShowScenesLabel->SetText(QStringLiteral("Selected Show: %1").arg(ShowKey.mName));
    // The old rows go before loading starts, so a scene of the previous show cannot be dragged
    // while the new one opens. Emptying the list also brings up the message label.
    ResetShowSceneList();
    mLoadShowLabel->SetText(QStringLiteral("Opening Show..."));
    // Keeps a second show from being chosen during loading. LoadShowResponse enables the button
    // again on success, a disk error or an invalid version.
    mLoadShowButton->setEnabled(false);
    if (mClient != nullptr)
        mClient->LoadShow(ShowKey);
    UpdateAllowedScenes();
}

void cSceneImportForm::UpdateShowListState()
{
    // List and message are both driven by the row count, so one gives way to the other. Call this
    // after each change to the show's rows.
    const bool empty = mShowScenesListbox->Count() == 0;
    mShowScenesListbox->setEnabled(!empty);
    mLoadShowLabel->setVisible(empty);
}

// The form owns the show's rows and the list only refers to them, so they are taken off the list
// before being deleted. The other order would leave the list with dangling pointers.
void cSceneImportForm::ResetShowSceneList()
{
    mShowScenesListbox->RemoveAllItems();
    qDeleteAll(mShowRows);
    mShowRows.clear();
    mShowScenesListbox->UpdateList();
    UpdateShowListState();
}

void cSceneImportForm::LoadHeaderList()
{
    // Starting from an empty list keeps a repeated load from adding the same scenes twice.
    ResetShowSceneList();
    if (mClient != nullptr)
        for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
        {
            // A copy, so the flag cleared below changes what this row shows and not the header the
            // client holds.
            cSceneHeader header = mClient->GetSceneHeader(scene);
            // The recalls a scene makes of other units are not imported.
            header.mHasEmbeddedRecall = false;
            // Scenes without data get a row as well. That keeps the row index equal to the scene
            // number, so row 5 is scene 5 even if scene 3 is empty; ImportScene turns an empty one
            // away later.
            auto *row = new cSceneHeaderListWidgetPainter(scene, header, this);
            mShowRows.append(row);
            mShowScenesListbox->AddItemLater(row);
        }
    mShowScenesListbox->UpdateingListIsComplete();
    mShowScenesListbox->UpdateList();
    UpdateShowListState();
    if (mShowScenesListbox->Count() == 0)
        ERR_TRACE("Scene list is empty.");
}

void cSceneImportForm::LoadShowResponse(SceneImportManagerProtocol::eLoadShowResult Result)
{
    using namespace SceneImportFormDetail;
    namespace SIMP = SceneImportManagerProtocol;
    // The two failures differ only in their popup and share the steps after the switch; success
    // returns from inside it.
    cPopupMessage *failure = nullptr;
    switch (Result)
    {
    case SIMP::LOAD_SHOW_OK:
        mLoadShowButton->setEnabled(true);
        LoadHeaderList();
        return;
    case SIMP::LOAD_SHOW_DISK_ERROR:
        failure = mLoadShowDiskErrorPopup;
        break;
    case SIMP::LOAD_SHOW_INVALID_VERSION:
        failure = mLoadShowInvalidVersionPopup;
        break;
    default:
        ERR_TRACE("Unhandled load show response.");
        return;
    }
    // Undoes what ShowSelected put on the page, so the name of a show that failed to open does not
    // remain as the title.
    mShowScenesLabel->SetText(Own(NO_SHOW));
    mLoadShowLabel->SetText(QString::fromLatin1(NO_SHOW));
    mLoadShowButton->setEnabled(true);
    ResetShowSceneList();
    // Shown last, when the page behind the popup is already back to having no show.
    ShowPopup(failure);
}

// ---------------------------------------------------------------- drops

UWORD cSceneImportForm::DroppedSource(const QDropEvent *event) const
{
    // Anything may be dropped on the list, text of other programs and rows
    // of other lists included: only a row of this page's show list is a
    // scene of the show.
    QObject *source = event->source();
    // Qt gives a null source when the drag did not start in a widget of this application. The
    // listbox class is then asked which list is dragging, and if that is null too the comparison
    // below refuses the drop.
    if (source == nullptr)
        source = cDragAndDropListboxWidget::DraggingListbox();
    if (source != mShowScenesListbox)
    {
        TRACE("Scene import drop refused: not dragged from the show's scene list");
        return NO_SCENE;
    }
    const int index = cDragAndDropListboxWidget::ItemIndex(event->mimeData());
    if (index < 0)
    {
        TRACE("Scene import drop refused: not a scene row");
        return NO_SCENE;
    }
    // Only negative indexes are refused here; the upper limit is checked in ItemDropped.
    return UWORD(index);
}

void cSceneImportForm::ItemDropped(QWidget *listbox, QDropEvent *event)
{
    if (listbox != mLocalScenesListBox || event == nullptr)
        return;
    // The source is settled before the permission, so a foreign drop is ignored quietly and does
    // not bring up a permission popup.
    const UWORD source = DroppedSource(event);
    if (source == NO_SCENE)
        return;
    if (!ScenesScreenParts::MayEditScenes())
    {
        ShowPopup(mPermissionPopup);
        return;
    }
    const int y = int(std::lround(event->posF().y()));
    // The lookup point lies half a row below the drop. With rows 40 high, a drop at y 50.4 rounds
    // to 50 and is looked up at 70.
    const int half = mLocalScenesListBox->GetItemHeight() / 2;
    const int target = mLocalScenesListBox->GetIndexOfItemAtLoaction(y + half, false, false);
    // Both ends of the role's range are allowed: with 10 to 19, row 19 is accepted and row 20
    // ignored without a popup. A negative index means no row was found, and is caught while target
    // is still signed.
    if (target < 0 || target < mLocalScenesListBox->GetAllowedFirstScene() ||
        target > mLocalScenesListBox->GetAllowedLastScene())
        return;
    if (source >= NUMBER_OF_SCENES || target >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("Invalid Scene Import Number. From: %d To: %d", int(source), target);
        return;
    }
    // Stored as members because the import may have to wait for the overwrite question, whose
    // answer arrives in ActionPopupResult without any scene numbers.
    mSourceScene = source;
    mTargetScene = UWORD(target);
    ImportScene();
}

// ---------------------------------------------------------------- import

void cSceneImportForm::ImportScene()
{
    // The pair is read from members, not passed in, so its range is checked again before it is
    // used to look up scenes.
    if (mSourceScene >= NUMBER_OF_SCENES || mTargetScene >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("Invalid Scene Import Number. From: %d To: %d", int(mSourceScene), int(mTargetScene));
        return;
    }
    // A missing client is treated like an empty source scene, since there is no header to import
    // from.
    if (mClient == nullptr || !mClient->GetSceneHeader(mSourceScene).mHasData)
    {
        DisplayEmptyScenePopup();
        return;
    }
    cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient();
    const cSceneManagerIntermediateData *rack = scenes != nullptr ? scenes->GetRackData() : nullptr;
    const cSceneManagerIntermediateData *surface = scenes != nullptr ? scenes->GetSurfaceDataObject() : nullptr;
    // The lock is tested before the overwrite question, so the user is not asked about a scene
    // that cannot be replaced. Without rack data the test is skipped, but the import's result can
    // still report a lock.
    if (rack != nullptr && rack->GetSceneLocked(mTargetScene))
    {
        DisplaySceneLockedPopup();
        return;
    }
    // Data on either side is enough: a target that is empty on the rack but filled on the surface
    // still counts as an overwrite.
    const bool holdsData = (rack != nullptr && rack->GetSceneExistsWithData(mTargetScene)) ||
                           (surface != nullptr && surface->GetSceneExistsWithData(mTargetScene));
    // If the question is asked, this call ends with the pair still stored, and ActionPopupResult
    // sends or drops the import.
    if (holdsData && ConfirmationWanted())
    {
        DisplayOverwriteConfirmationPopup();
        return;
    }
    SendImport();
}

// The pair is kept after sending, because a locked result still needs the target to quote its
// name.
void cSceneImportForm::SendImport()
{
    if (mClient != nullptr)
        mClient->ImportScene(mSourceScene, mTargetScene);
}

void cSceneImportForm::ClearPendingImport()
{
    mSourceScene = NO_SCENE;
    mTargetScene = NO_SCENE;
}

void cSceneImportForm::ImportSceneResponse(SceneImportManagerProtocol::eImportSceneResult Result)
{
    namespace SIMP = SceneImportManagerProtocol;
    switch (Result)
    {
    case SIMP::IMPORT_SCENE_OK:
        break;
    case SIMP::IMPORT_SCENE_DISK_ERROR:
        ShowPopup(mImportDiskErrorPopup);
        break;
    case SIMP::IMPORT_SCENE_LOCKED:
        DisplaySceneLockedPopup();
        break;
    default:
        ERR_TRACE("Unhandled import scene response.");
        break;
    }
    // Has to come after the switch: the locked popup reads mTargetScene while its text is being
    // built.
    ClearPendingImport();
}

void cSceneImportForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // The null test matters because mOverwritePopup can itself be null before its first question,
    // and a null source would then match it.
    if (source != nullptr && source == mOverwritePopup)
    {
        // Yes sends the stored pair and no forgets it; any other result leaves the pair untouched.
        if (result == MESSAGE_RESULT_POSITIVE)
            SendImport();
        else if (result == MESSAGE_RESULT_NEGATIVE)
            ClearPendingImport();
        return;
    }
    // This popup can follow from ImportScene or from the import's result. In the second case the
    // pair is already cleared, and clearing it again changes nothing.
    if (source != nullptr && source == mSceneLockedPopup)
    {
        ClearPendingImport();
        return;
    }
    cFormBase::ActionPopupResult(source, result);
}

// ---------------------------------------------------------------- popups

namespace SceneImportFormDetail
{
// The local scene's name as the lock and overwrite questions quote it.
QString LocalSceneName(UWORD scene)
{
    cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient();
    return scenes != nullptr ? scenes->GetSceneName(scene) : QString();
}
} // namespace SceneImportFormDetail

// Builds the popup without showing it. Storing the pointer is up to the caller, and the destructor
// deletes the popups by those members.
cPopupMessage *cSceneImportForm::MakePopup(const char *name, const QString &title, const QString &text,
                                           const sButtonDetail *buttons)
{
    auto *popup = new cPopupMessage(this, title, text, buttons, MESSAGE_ICON_WARNING, true, true, this, false);
    popup->setObjectName(QString::fromLatin1(name));
    return popup;
}

void cSceneImportForm::DisplayEmptyScenePopup()
{
    using namespace SceneImportFormDetail;
    // The text names no scene, so one popup is made at first use and kept for later ones.
    if (mEmptyScenePopup == nullptr)
        mEmptyScenePopup = MakePopup("ImportSceneEmptyScenePopup", Own("Scene Empty"),
                                     QStringLiteral("Unable to import an empty scene"), BUTTONS_OK);
    ShowPopup(mEmptyScenePopup);
}

void cSceneImportForm::DisplaySceneLockedPopup()
{
    using namespace SceneImportFormDetail;
    // The %1 stays open here and is filled by ShowTargetPopup with the target's name.
    ShowTargetPopup(mSceneLockedPopup, "ImportSceneScenelockedPopup", Own("Scene Locked"),
                    QStringLiteral("Unable to import scene because\nscene \"%1\" is locked"), BUTTONS_OK);
}

void cSceneImportForm::DisplayOverwriteConfirmationPopup()
{
    using namespace SceneImportFormDetail;
    ShowTargetPopup(mOverwritePopup, "OverwriteConfirmationPopup", Own("Overwrite Scene?"),
                    QStringLiteral("This will overwrite scene \"%1\".\nContinue?"), BUTTONS_YES_NO);
}

// Needs mTargetScene to be set. The slot is passed by reference so that the member follows the new
// popup, which ActionPopupResult later compares with the source; on first use the slot is null and
// the delete does nothing.
void cSceneImportForm::ShowTargetPopup(cPopupMessage *&slot, const char *name, const QString &title,
                                       const QString &text, const sButtonDetail *buttons)
{
    // Built anew each time: the text quotes the target's current name.
    delete slot;
    // A target named Intro turns the overwrite text into: This will overwrite scene "Intro".
    slot = MakePopup(name, title, text.arg(SceneImportFormDetail::LocalSceneName(mTargetScene)), buttons);
    ShowPopup(slot);
}

void cSceneImportForm::ShowPopup(cPopupMessage *popup)
{
    // The pointer is used unchecked, so callers must pass a popup that has already been made.
    popup->Display(UI_LAYER_POPUP);
}
