/*
 * Builds a pull-out with a library list and four buttons, and turns presses into calls on the
 * library manager client. Two pieces of state steer everything: the bound unit and the selected
 * row. ResetEnabledStatus folds them into the buttons' enabled flags, which recall, store and
 * overwrite read back as their guard. Overwriting and deleting take two steps, a question popup
 * and then PopupResult, and the second step reads the selection afresh. Changes made to the
 * libraries elsewhere arrive through a queued signal that refills the list.
 */
#include "TouchScreen/Forms/Processing/DynamicsLibraryForm.h"

#include "Constants/KeyCharSets.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryListRows.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace DynamicsLibraryFormDetail
{
// In unscaled units, like the sizes in the header. It is handed over as a number and not as widget
// geometry, so CreateUI multiplies it by the scaling factor itself.
constexpr int TITLE_HEIGHT = 32;
constexpr const char *CONTEXT = "cUICommonTr";
constexpr const char *LIBRARY_POPUPS = "Library popups";

// The parent owns the button. The label reaches translate() as a variable, so Qt's string
// extraction cannot collect it from here; a label missing from the catalogue under CONTEXT shows
// as its English source text.
cSwitchWidget *Button(QWidget *parent, const char *name, const QString &style, const char *label)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, style);
    button->setObjectName(QString::fromLatin1(name));
    button->SetNumberOfStates(1);
    const QString text = QCoreApplication::translate(CONTEXT, label, "Button label");
    button->SetLabelText(text, text);
    return button;
}

QString Translated(const char *text, const char *comment)
{
    return QCoreApplication::translate(CONTEXT, text, comment);
}
} // namespace DynamicsLibraryFormDetail

// The order of the calls matters. CreateUI makes the list, rows and buttons that the other steps
// use, and the cover needs mPanel. The closing refresh runs with no unit bound, so the form starts
// with all four buttons disabled. A null name counts as an empty one.
cDynamicsLibraryForm::cDynamicsLibraryForm(const cControlData &controlData, cFormBase *parent, const char *name)
    : cPopupMenuBase(controlData, parent, PULLOUT_BOTTOM), mAlias(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_KIV6, false)),
      mName(QString::fromLatin1(name != nullptr ? name : "")), mForm(parent)
{
    SetHelpTag(QStringLiteral("DynamnicsLibrary"));
    setObjectName(QStringLiteral("DynamicsLibraryForm - ") + mName);
    CreateUI();
    CreateMessagePopups();
    ConnectSignals();
    mPermissionCover = new cPermissionBlockingWidget(mPanel, mForm, PERMISSION_32_LIBRARIES, true);
    RefreshLibraryLists();
}

// The rows go before the list box they sit in.
cDynamicsLibraryForm::~cDynamicsLibraryForm() = default;

// Positions and sizes are given in unscaled units and scaled together near the end, so a child
// widget with fixed geometry belongs before that call.
void cDynamicsLibraryForm::CreateUI()
{
    using namespace DynamicsLibraryFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    resize(WIDTH, HEIGHT);

    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height is passed as one byte: 32 at scale 1, 48 at scale 1.5. The mask keeps the
    // low eight bits, so the product has to stay below 256 to arrive unchanged.
    mPanel->SetTitle(QCoreApplication::translate("cDynamicsLibraryForm", "Kiv6 Libraries"),
                     UBYTE(int(TITLE_HEIGHT * s) & 0xFF), Qt::Horizontal, Qt::AlignHCenter);
    // After the title, which names the panel after itself.
    mPanel->setObjectName(QStringLiteral("mLibraryPanel") + mAlias);
    mPanel->setGeometry(0, 0, WIDTH, HEIGHT);

    auto *row = new QHBoxLayout(mPanel);
    row->setObjectName(QStringLiteral("mLibraryPanelHorizontalLayout"));
    row->setSpacing(5);
    row->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(mPanel);
    frame->setObjectName(QStringLiteral("mLibraryFrame"));
    row->addWidget(frame);

    mButtonHolder = new QWidget(frame);
    mButtonHolder->setObjectName(QStringLiteral("widget"));
    // The column starts 10 units right of the list, which ends at 5 + 200 = 205, and ends at 335
    // of the panel's 340. Four buttons with three gaps of 15 share the height of 165, which leaves
    // 120, or 30 for each.
    mButtonHolder->setGeometry(215, 35, 120, 165);
    auto *buttons = new QVBoxLayout(mButtonHolder);
    buttons->setObjectName(QStringLiteral("mLibraryButtonsLayout"));
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 0, 0);
    mRecallButton = Button(mButtonHolder, "mRecallButton", MOMENTARY_GREEN, "Recall");
    mStoreNewButton = Button(mButtonHolder, "mStoreNewButton", "MOMENTARY_YELLOW", "Store New");
    mOverwriteButton = Button(mButtonHolder, "mOverwriteButton", "MOMENTARY_YELLOW", "Overwrite");
    mDeleteButton = Button(mButtonHolder, "mDeleteButton", MOMENTARY_RED, "Delete");
    for (cSwitchWidget *button : {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton})
        buttons->addWidget(button);

    mList = new cQVTListboxWidget(int(GetControlFlags()), frame);
    mList->setObjectName(QStringLiteral("mLibraryList"));
    mList->setGeometry(5, 35, 200, 326);
    if (fonts != nullptr)
        mList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                             fonts->mListboxInactiveStyle);
    // The row helper works on the list through a plain pointer, so it can only be made once the
    // list exists. Refilling, selecting and reading the selection all go through it.
    mRows = std::make_unique<cLibraryListRows>(mList);

    // Recalls are not guarded by a permission of their own, only by the
    // cover over the whole panel.
    mRecallPermission = new cPermissionBlockingWidget(mRecallButton, mForm, PERMISSION_32_LIBRARIES, true);
    mRecallPermission->SetEnabled(false);

    // The external name is put together from the type alias and this form's own name, so changing
    // either one changes the name the list is registered under.
    const std::string driverName =
        LibraryFormProtocol::UnitListBoxName(mAlias.toLatin1().constData(), mName.toLatin1().constData());
    mListDriver = new cListboxControlDriverWrapper(mList, driverName.c_str(), GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    // Parented to the list, so Qt deletes the driver together with the widget it drives.
    mListDriver->setParent(mList);

    // Runs after the children above have their geometry. Scaling earlier would leave the widgets
    // created later at their unscaled size.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    SetMenuContainer(mPanel);
}

// Fills every slot of mPopups. ShowPopup uses the pointers without a null check, so a new ePopup
// value needs its popup made here as well.
void cDynamicsLibraryForm::CreateMessagePopups()
{
    const struct
    {
        ePopup mPopup;
        // Holds the untranslated source text: QT_TRANSLATE_NOOP only marks it for extraction, and
        // the %1 is still in place.
        const char *mTitle;
    } errors[] = {
        {POPUP_RECALL_ERROR, QT_TRANSLATE_NOOP("cUICommonTr", "Recall %1 Error")},
        {POPUP_OVERWRITE_ERROR, QT_TRANSLATE_NOOP("cUICommonTr", "Overwrite %1 Library Error")},
        {POPUP_DELETE_ERROR, QT_TRANSLATE_NOOP("cUICommonTr", "Delete %1 Library Error")},
    };
    for (const auto &error : errors)
        mPopups[error.mPopup] = cLibraryListRows::MakeSelectionError(mForm, this, error.mTitle, mAlias);
    mPopups[POPUP_EMPTY_NAME] = cLibraryListRows::MakeEmptyNameNotice(mForm, this);
    mPopups[POPUP_MEMORY_ERROR] = cLibraryListRows::MakeMemoryErrorNotice(mForm, this);
}

void cDynamicsLibraryForm::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cDynamicsLibraryForm::DeleteButtonClicked);
    // Queued, so the refill runs later from the event loop and not inside the client's own call.
    // Code that needs the new rows at once, such as ActionAdd, has to refresh by itself.
    if (cLibraryManagerClient *client = Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cDynamicsLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsLibraryForm::SelectedLibraryChanged);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const eTouchScreenType screen = ScreenType();
    // On the processing and unified screens the surface switch and the popup follow each other:
    // the switch opens or closes the popup, a change of the closed state calls
    // SetLibrarySwitchOff, and the disabled state is passed on. On other screen types these three
    // links are not made.
    if (holder != nullptr && (screen == TOUCHSCREEN_PROCESSING || screen == TOUCHSCREEN_UNIFIED))
        if (auto *intermediate =
                holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
        {
            connect(intermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cDynamicsLibraryForm::LibrarySwitchStatusChanged);
            connect(this, &cPopupMenuBase::IsClosedHasChanged, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchOff);
            connect(this, &cDynamicsLibraryForm::LibrarySwitchDisabled, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
        }
    if (holder != nullptr)
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cDynamicsLibraryForm::UserChanged);
    if (mForm != nullptr)
    {
        connect(mForm, &cFormBase::AboutToShowFormSignal, this, &cDynamicsLibraryForm::AboutToShowForm);
        connect(mForm, &cFormBase::AboutToHideFormSignal, this, &cDynamicsLibraryForm::AboutToHideForm);
    }
    connect(this, &cPopupMenuBase::IsOpenHasChanged, this, &cDynamicsLibraryForm::LibraryIsOpenHasChanged);
}

cLibraryManagerClient *cDynamicsLibraryForm::Client() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetLibraryManagerClient() : nullptr;
}

// Rebinding to the same unit does nothing, so a first call with -1 on a new form changes nothing
// and emits nothing. Going from -1 to 5 builds the target name of unit 5, enables the switch
// action if the parent is on screen, and recomputes the buttons.
void cDynamicsLibraryForm::SetDynamicsUnit(int unit)
{
    if (unit == mUnit)
        return;
    mUnit = unit;
    if (unit < 0)
    {
        mTargetName.clear();
        // Closed before the signal below, because EmitSwitchDisabled reads the open state at the
        // moment it emits.
        if (!IsClosed())
            ForceClose();
        // The switch is only told while the parent form is on screen. A unit change made while it
        // is hidden is picked up by AboutToShowForm, which works the state out again from mUnit.
        if (!mSwitchActionDisabled && mParentShown)
        {
            mSwitchActionDisabled = true;
            EmitSwitchDisabled(true);
        }
    }
    else
    {
        mTargetName =
            QString::fromStdString(DynamicsUnitProtocol::UnitName(cDiscovery::NamePrefix().c_str(), unit));
        if (mSwitchActionDisabled && mParentShown)
        {
            mSwitchActionDisabled = false;
            EmitSwitchDisabled(false);
        }
    }
    ResetEnabledStatus();
}

// Unlike SetDynamicsUnit, this emits even if nothing changed or the parent is hidden. The setting
// lasts until the next show, hide or unit change overrides it.
void cDynamicsLibraryForm::DisableLibrarySwitchAction(bool disable)
{
    mSwitchActionDisabled = disable;
    EmitSwitchDisabled(disable);
}

void cDynamicsLibraryForm::EmitSwitchDisabled(bool disabled)
{
    emit LibrarySwitchDisabled(ScreenType(), disabled, IsOpenOrOpening());
}

void cDynamicsLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // Presses are ignored while the action is disabled, which includes the time after the parent
    // form was hidden, and while the form has no holder to take the layer offset from.
    if (mSwitchActionDisabled || mForm == nullptr || mForm->GetFormHolder() == nullptr)
        return;
    if (LibrarySwitchPressed)
        Open();
    else
        Close();
}

void cDynamicsLibraryForm::AboutToShowForm()
{
    mParentShown = true;
    // Recomputed from the unit and not restored, since the unit may have changed while the form
    // was hidden. Any earlier DisableLibrarySwitchAction is overridden here.
    mSwitchActionDisabled = mUnit < 0;
    EmitSwitchDisabled(mSwitchActionDisabled);
}

void cDynamicsLibraryForm::AboutToHideForm()
{
    mParentShown = false;
    mSwitchActionDisabled = true;
    EmitSwitchDisabled(true);
}

// The list asks for its external control connection only once the popup is open and really
// visible; a change to not open does nothing here.
void cDynamicsLibraryForm::LibraryIsOpenHasChanged(bool IsOpen)
{
    if (IsOpen && isVisible())
        mList->PublicRequestConnection();
}

void cDynamicsLibraryForm::UserChanged()
{
    Close();
}

// Moves the popup from form coordinates to those of the layer. With a holder offset of (100, 50),
// a popup at (0, 0) is placed at (100, 50).
void cDynamicsLibraryForm::AddToLayer()
{
    if (mForm == nullptr)
        return;
    mHolderOffset = mForm->GetFormHolderOffset();
    mForm->AddToLocalLayer(this, geometry().translated(mHolderOffset), UI_LAYER_POP_OUT_2, true);
}

void cDynamicsLibraryForm::RemoveFromLayer()
{
    if (mForm == nullptr)
        return;
    mForm->RemoveFromLocalLayer(this);
    // Subtracts the offset remembered when the popup was added, not the present one, so it returns
    // to where it began even if the holder has moved since. Clearing the offset afterwards keeps a
    // second removal from shifting it again.
    move(pos() - mHolderOffset);
    mHolderOffset = QPoint();
}

void cDynamicsLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cDynamicsLibraryForm::RefreshLibraryLists()
{
    // Refilling changes the selection, so the slot is unhooked meanwhile and the buttons are
    // recomputed once at the end. The disconnect drops every such connection, so the connect below
    // leaves exactly one.
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsLibraryForm::SelectedLibraryChanged);
    mRows->Refill(Client(), mType);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

void cDynamicsLibraryForm::SelectLibraryByNameAndLocation(const sLibraryKey &key)
{
    mRows->Select(key);
}

sLibraryKey cDynamicsLibraryForm::GetSelectedLibrary() const
{
    return mRows->Selected();
}

QList<sLibraryKey> cDynamicsLibraryForm::GetListedLibraries() const
{
    return mRows->Listed();
}

void cDynamicsLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

// Must run after any change of unit or selection, because the Perform methods trust these flags.
// With unit 5 bound and a factory row selected, Store New and Recall are enabled while Overwrite
// and Delete are not; with no unit, all four are disabled.
void cDynamicsLibraryForm::ResetEnabledStatus()
{
    const bool bound = mUnit >= 0;
    const sLibraryKey selected = GetSelectedLibrary();
    const bool row = selected.IsValid();
    mStoreNewButton->setEnabled(bound);
    mRecallButton->setEnabled(bound && row);
    mOverwriteButton->setEnabled(bound && row && selected.mLocation != LIBRARY_LOCATION_FACTORY);
    mDeleteButton->setEnabled(bound && row && selected.mLocation != LIBRARY_LOCATION_FACTORY);
}

// With no unit bound, the Kiv6 object still yields a list of one empty string, so an empty list
// means an unhandled object and not a missing unit. The forStore flag affects tracing only, not
// the names returned.
QList<QString> cDynamicsLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool forStore) const
{
    QList<QString> names;
    if (object == LIBRARY_OBJECT_KIV6)
        names.append(mTargetName);
    else
        ERR_TRACE("Unhandeled eLibraryObject %d", int(object));
    if (forStore && names.size() > 1)
        ERR_TRACE("Multiple net object names for library object %d", int(object));
    else if (names.isEmpty())
        ERR_TRACE("No net object name for library object %d", int(object));
    return names;
}

// Joins the names for all objects of this library type into one list, which goes to the client in
// a single create or update call.
QList<QString> cDynamicsLibraryForm::GetAllLibraryObjectTargetNamesForStore() const
{
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mType))
        names += GetLibraryObjectTargetNames(object, true);
    return names;
}

void cDynamicsLibraryForm::ShowPopup(ePopup popup)
{
    mPopups[popup]->Display(UI_LAYER_POPUP);
}

void cDynamicsLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

void cDynamicsLibraryForm::PerformRecall()
{
    // This can be called without a button press, so the flag stands in for the check that a unit
    // is bound and a row selected.
    if (!mRecallButton->isEnabled())
        return;
    const sLibraryKey key = GetSelectedLibrary();
    // The selection is read again here, so a row that has gone since the buttons were last set
    // ends in the error popup and not in a recall.
    if (!key.IsValid())
    {
        ShowPopup(POPUP_RECALL_ERROR);
        return;
    }
    if (cLibraryManagerClient *client = Client())
        for (eLibraryObject object : key.GetLibraryObjects())
            for (const QString &target : GetLibraryObjectTargetNames(object, false))
                if (!target.isEmpty())
                    client->RecallObjectFromLibrary(key, object, target, QList<bool>());
    // The popup closes after a recall even when there was no client to send it to; the early
    // returns above leave it open.
    Close();
}

void cDynamicsLibraryForm::StoreNewButtonClicked()
{
    // The keyboard is made on first use and then kept. Connecting only at that point keeps one
    // result from being handled twice, and later openings just clear the old text.
    if (mKeyboard == nullptr)
    {
        mKeyboard = cLibraryListRows::MakeNameKeyboard(this, NAME_LENGTH);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cDynamicsLibraryForm::KeyboardResult);
    }
    else
        mKeyboard->SetText(QString());
    mKeyboard->Open(cQVTScreenScaling::GetScaledGeometry(28, 155, 734, 327), mForm, false);
}

void cDynamicsLibraryForm::KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result)
{
    // The lambda is the way back for an accepted name: it closes the keyboard and then tries to
    // store.
    cLibraryListRows::AnswerNameKeyboard(mKeyboard, Keyboard, Result,
                                         [this](const QString &text) { KeyboardApplyButtonPressed(text); });
}

void cDynamicsLibraryForm::KeyboardApplyButtonPressed(const QString &text)
{
    // The keyboard goes away first, because PerformAdd may put up a notice or the overwrite
    // question.
    KeyboardCancelButtonPressed();
    PerformAdd(text);
}

void cDynamicsLibraryForm::KeyboardCancelButtonPressed()
{
    cLibraryListRows::CloseNameKeyboard(mKeyboard);
}

void cDynamicsLibraryForm::PerformAdd(const QString &name)
{
    const QList<QString> targets = GetAllLibraryObjectTargetNamesForStore();
    // The button state is the real guard for a missing unit: without one, the target list still
    // holds an empty name and so is not empty.
    if (targets.isEmpty() || !mStoreNewButton->isEnabled())
        return;
    sLibraryKey taken;
    // Only a free name is stored straight away. An empty name or full memory ends in a notice, and
    // a missing client ends silently.
    switch (cLibraryListRows::CheckNewName(Client(), mType, name, taken))
    {
    case cLibraryListRows::NEW_NAME_NO_CLIENT: return;
    case cLibraryListRows::NEW_NAME_EMPTY: ShowPopup(POPUP_EMPTY_NAME); return;
    case cLibraryListRows::NEW_NAME_MEMORY_FULL: ShowPopup(POPUP_MEMORY_ERROR); return;
    case cLibraryListRows::NEW_NAME_TAKEN:
        // PerformOverwrite acts on the selected row, not on the key named in the question. Without
        // this selection, a yes would overwrite whichever row happened to be selected before.
        SelectLibraryByNameAndLocation(taken);
        CreateConfirmOverwriteMessage(taken);
        ShowQuestion(mOverwriteConfirmation);
        return;
    case cLibraryListRows::NEW_NAME_FREE: ActionAdd(name, targets); return;
    }
}

// Makes no checks of its own; PerformAdd has done them. New libraries go to the user store
// whatever row is selected.
void cDynamicsLibraryForm::ActionAdd(const QString &name, const QList<QString> &targets)
{
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mType);
    if (cLibraryManagerClient *client = Client())
        client->CreateLibrary(key, targets, QList<bool>());
    // Refilled right away instead of waiting for the queued change signal, so that the new key can
    // be looked up in the rows on the next line.
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

sLibraryKey cDynamicsLibraryForm::SelectedChangeable(ePopup error)
{
    const sLibraryKey key = GetSelectedLibrary();
    if (!key.IsValid())
        ShowPopup(error);
    // Factory libraries are never changed, and nobody is told.
    return key.IsValid() && key.mLocation != LIBRARY_LOCATION_FACTORY ? key : sLibraryKey();
}

// The question must already exist: both confirmation pointers are null until their CreateConfirm
// method has run.
void cDynamicsLibraryForm::ShowQuestion(cPopupMessage *question)
{
    mList->PublicRequestDisconnection();
    question->Display(UI_LAYER_POPUP);
}

void cDynamicsLibraryForm::OverwriteButtonClicked()
{
    const sLibraryKey key = SelectedChangeable(POPUP_OVERWRITE_ERROR);
    if (!key.IsValid())
        return;
    CreateConfirmOverwriteMessage(key);
    ShowQuestion(mOverwriteConfirmation);
}

void cDynamicsLibraryForm::DeleteButtonClicked()
{
    const sLibraryKey key = SelectedChangeable(POPUP_DELETE_ERROR);
    if (!key.IsValid())
        return;
    CreateConfirmDeleteMessage(key);
    ShowQuestion(mDeleteConfirmation);
}

void cDynamicsLibraryForm::CreateConfirmOverwriteMessage(const sLibraryKey &key)
{
    AskAbout(mOverwriteConfirmation, "Overwrite Library?", "%1 will lose old settings.\nContinue?", key);
}

void cDynamicsLibraryForm::CreateConfirmDeleteMessage(const sLibraryKey &key)
{
    AskAbout(mDeleteConfirmation, "Delete Library?", "%1 will be deleted.\nContinue?", key);
}

// The pointer is taken by reference because each question replaces the one before, and PopupResult
// recognises its source by comparing with the stored member. The name goes in after translation:
// for a library "Vox" the delete text begins "Vox will be deleted."
void cDynamicsLibraryForm::AskAbout(cPopupMessage *&question, const char *title, const char *text,
                                    const sLibraryKey &key)
{
    using namespace DynamicsLibraryFormDetail;
    question = cLibraryListRows::ReplaceQuestion(question, mForm, this, Translated(title, LIBRARY_POPUPS),
                                                 Translated(text, "Library popups - %1:Library name").arg(key.mName));
}

void cDynamicsLibraryForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // The null check also matters for the comparisons below, since a confirmation not yet asked
    // for is null too and would match a null source. Any answer but the positive one leaves the
    // libraries as they are.
    if (Source == nullptr || Result != MESSAGE_RESULT_POSITIVE)
        return;
    if (Source == mOverwriteConfirmation)
        PerformOverwrite();
    else if (Source == mDeleteConfirmation)
        PerformDelete();
}

void cDynamicsLibraryForm::PerformOverwrite()
{
    const QList<QString> targets = GetAllLibraryObjectTargetNamesForStore();
    // Recall is enabled exactly when a unit is bound and a row selected, which is what is needed
    // here. The factory store, which that flag lets through, is turned away by SelectedChangeable
    // below.
    if (targets.isEmpty() || !mRecallButton->isEnabled())
        return;
    const sLibraryKey key = SelectedChangeable(POPUP_OVERWRITE_ERROR);
    if (!key.IsValid())
        return;
    if (cLibraryManagerClient *client = Client())
        client->UpdateLibrary(key, targets, QList<bool>());
}

// Needs a selected row that is not a factory one, but does not check for a bound unit. The list is
// not refilled here; that is left to the client's change signal.
void cDynamicsLibraryForm::PerformDelete()
{
    const sLibraryKey key = SelectedChangeable(POPUP_DELETE_ERROR);
    if (!key.IsValid())
        return;
    if (cLibraryManagerClient *client = Client())
        client->DeleteLibrary(key);
}
