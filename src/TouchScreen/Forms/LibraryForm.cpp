/*
 * Builds the pull-out popup for one type of library and decides when the console's library switch
 * may open it. The constructor makes the widgets and message popups, connects them, then fills the
 * lists and takes over the selected channel. Three things steer the switch: whether the parent
 * page shows, whether the channel suits the type, and whether the type needs a channel at all.
 * They meet in mLibrarySwitchActionDisabled, whose changes are announced through
 * LibrarySwitchDisabled together with whether the popup is open.
 */
#include "TouchScreen/Forms/LibraryForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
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
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/LibraryListRows.h"

#include <QCoreApplication>

namespace LibraryFormDetail
{
constexpr int TITLE_HEIGHT = 32;

// The cases only pick the English source text, and one translation at the end serves them all. A
// type without a case is traced and gets a general title ending in its alias, so the panel never
// goes without one.
QString Title(eLibraryType type, const QString &alias)
{
    const char *title = nullptr;
    switch (type)
    {
    case LIBRARY_TYPE_GATE:
        title = "Gate Libraries";
        break;
    case LIBRARY_TYPE_COMP:
        title = "Nuvesk Compressor Libraries";
        break;
    case LIBRARY_TYPE_PEQ:
        title = "Parametric EQ Libraries";
        break;
    case LIBRARY_TYPE_NEQ:
        title = "NEQ Libraries";
        break;
    case LIBRARY_TYPE_FX_PEQ:
        title = "FX Unit PEQ Libraries";
        break;
    case LIBRARY_TYPE_INPUT:
        title = "Input Channel Libraries";
        break;
    case LIBRARY_TYPE_MIX:
        title = "Mix Channel Libraries";
        break;
    case LIBRARY_TYPE_PREAMP_MODEL:
        title = "Preamp Model Libraries";
        break;
    case LIBRARY_TYPE_BALLISTICS:
        title = "Metering Ballistics Libraries";
        break;
    case LIBRARY_TYPE_IO:
        title = "I/O Libraries";
        break;
    case LIBRARY_TYPE_RTA:
        title = "RTA Libraries";
        break;
    default:
        break;
    }
    if (title != nullptr)
        return QCoreApplication::translate("cLibraryForm", title);
    ERR_TRACE("Unsurported library type: %d", int(type));
    return QCoreApplication::translate("cLibraryForm", "Unknown Libraries: ") + alias;
}

QString ButtonLabel(const char *text)
{
    // The third argument is part of the key under which translations are looked up; changing it
    // would lose the existing ones.
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The rectangle is in unscaled units and is scaled here, so callers must not scale it first. The
// callers pass one state for the momentary buttons and two for the latching ones.
cSwitchWidget *Button(QWidget *parent, const QString &name, const QString &style, const char *label, QRect rect,
                      UWORD states)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, style);
    button->setObjectName(name);
    button->SetNumberOfStates(states);
    const QString text = ButtonLabel(label);
    button->SetLabelText(text, text);
    button->setGeometry(cQVTScreenScaling::GetScaledGeometry(rect));
    return button;
}

QString PopupTitle(const char *title, const QString &alias)
{
    // The alias is filled in after the translation, so a translation may put it where its grammar
    // wants it. With an alias of Gate, the title "Recall %1 Error" becomes "Recall Gate Error".
    return QCoreApplication::translate("cLibraryForm", title, "Library popups - %1:Library type").arg(alias);
}
} // namespace LibraryFormDetail

cLibraryForm::cLibraryForm(cFormBase *form, eLibraryType type, const std::string &objectName, UBYTE index)
    : cPopupMenuBase(form, PULLOUT_BOTTOM), mForm(form), mType(type), mLibraryObjectName(objectName), mIndex(index),
      mAlias(sLibraryKey::GetTypeAlias(type, false))
{
    // Calls the base directly; this class's own SetAnimate would also set mAnimate.
    cPopupMenuBase::SetAnimate(true);
    setObjectName(QStringLiteral("cLibraryForm - ") + mAlias);
    CreateUI();
    CreateMessagePopups();
    // Connected once the widgets exist, because the sources of most of these signals are made in
    // CreateUI.
    ConnectSignals();
    mPermissionCover = new cPermissionBlockingWidget(mPanel, mForm, PERMISSION_32_LIBRARIES, true);
    RefreshLibraryLists();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // ChannelChanged tells only of later changes, so the channel already selected is fetched by
    // hand. Without a holder this counts as no channel. The call also sets the buttons' first
    // enabled state and the recall permission, which is why it comes last.
    ChangeChannel(holder != nullptr ? holder->GetSelectedChannel() : nullptr);
}

// Defaulted here, where cLibraryListRows is a complete type, as the unique_ptr in mRows needs to
// delete it.
cLibraryForm::~cLibraryForm() = default;

void cLibraryForm::CreateUI()
{
    using namespace LibraryFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *container = new QWidget(this);
    // Sizes computed straight from the factor are cut to whole pixels, for the container and the
    // panel alike, so the two match exactly.
    container->resize(int(WIDTH * s), int(HEIGHT * s));

    mPanel = new cStyledPanel(container);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height goes over as a byte: 32 at a factor of 1.5 gives 48. The value fits for
    // factors below 8.
    mPanel->SetTitle(Title(mType, mAlias), UBYTE(int(TITLE_HEIGHT * s) & 0xFF), Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(0, 0, int(WIDTH * s), int(HEIGHT * s));
    // After the title, which names the panel after itself.
    mPanel->setObjectName(QStringLiteral("mLibraryPanel") + mAlias);

    mList = new cQVTListboxWidget(int(GetControlFlags()), mPanel);
    mList->setObjectName(QStringLiteral("mLibraryList") + mAlias);
    mList->setGeometry(cQVTScreenScaling::GetScaledGeometry(QRect(10, 42, 210, 428)));
    if (fonts != nullptr)
        mList->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                             fonts->mListboxInactiveStyle);
    // The rows work on mList, so the list has to be made first.
    mRows = std::make_unique<cLibraryListRows>(mList);

    mRecallButton = Button(mPanel, QStringLiteral("mRecallButton"), MOMENTARY_GREEN, "Recall",
                           QRect(230, 42, 110, 50), 1);
    mStoreNewButton = Button(mPanel, QStringLiteral("mStoreNewButton"), "MOMENTARY_YELLOW", "Store New",
                             QRect(230, 102, 110, 50), 1);
    mOverwriteButton = Button(mPanel, QStringLiteral("mOverwriteButton"), "MOMENTARY_YELLOW", "Overwrite",
                              QRect(230, 162, 110, 50), 1);
    mDeleteButton = Button(mPanel, QStringLiteral("mDeleteButton"), MOMENTARY_RED, "Delete",
                           QRect(230, 222, 110, 50), 1);

    // This switch shares its place with the recall options below. The two never show together,
    // because it is for input and mix libraries and the options are for I/O libraries.
    mRecallPreamp = Button(mPanel, QStringLiteral("mRecallPreampSwitch"), "LATCHING_GREY_GREEN", "Recall Preamp",
                           QRect(230, 300, 110, 50), 2);
    mRecallPreamp->setVisible(mType == LIBRARY_TYPE_INPUT || mType == LIBRARY_TYPE_MIX);

    const bool io = mType == LIBRARY_TYPE_IO;
    // The label and the three options are made for every type and merely hidden where they do not
    // apply, so their pointers are valid whatever the type.
    mRecallOptionsLabel = new cTextDisplay(mPanel);
    mRecallOptionsLabel->setObjectName(QStringLiteral("mRecallOptionsLabel"));
    mRecallOptionsLabel->SetText(QCoreApplication::translate("cLibraryForm", "Recall Options"));
    mRecallOptionsLabel->setGeometry(cQVTScreenScaling::GetScaledGeometry(QRect(230, 285, 110, 24)));
    mRecallOptionsLabel->setVisible(io);
    const char *options[NUMBER_OF_RECALL_OPTIONS] = {"Input Patchbay", "Insert Patchbay", "Output Patchbay"};
    const char *names[NUMBER_OF_RECALL_OPTIONS] = {"mInputPatchbaySwitch", "mInsertPatchbaySwitch",
                                                   "mOutputPatchbaySwitch"};
    for (int option = 0; option < NUMBER_OF_RECALL_OPTIONS; ++option)
    {
        // Each option sits 52 below the one before and is 46 high, so the tops are at 312, 364 and
        // 416, with gaps of 6 between them.
        mRecallOptions[option] = Button(mPanel, QString::fromLatin1(names[option]), "LATCHING_GREY_GREEN",
                                        options[option], QRect(230, 312 + 52 * option, 110, 46), 2);
        mRecallOptions[option]->setVisible(io);
        // What may be recalled depends on these switches, so each change has the buttons' enabled
        // state worked out again. For other types they are hidden and need no connection.
        if (io)
            connect(mRecallOptions[option], &cSwitchWidget::StateChangedSignal, this,
                    &cLibraryForm::ResetEnabledStatus);
    }

    mRecallPermission = new cPermissionBlockingWidget(mRecallButton, mForm, PERMISSION_32_LIBRARIES, true);
    // Starts switched off; SetRecallPermission, called from ChangeChannel at the end of
    // construction, settles it later.
    mRecallPermission->SetEnabled(false);

    // The prefixed name is copied into a string at once, so that it is still valid when the driver
    // is made in the next statement.
    const std::string driverName = std::string(ApplyPrefix(GetTouchScreenType(), ListDriverName().c_str()).mName);
    mListDriver = new cListboxControlDriverWrapper(mList, driverName.c_str(), GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    // The list becomes the driver's owner, so the driver is deleted along with the list it works
    // on.
    mListDriver->setParent(mList);

    SetMenuContainer(container);
}

void cLibraryForm::CreateMessagePopups()
{
    using namespace LibraryFormDetail;
    const QString select = QCoreApplication::translate("cLibraryForm", "Select a library");
    struct sRow
    {
        ePopup mPopup;
        QString mTitle;
        QString mText;
    };
    // Each row names its own slot in mPopups, so the order of the rows does not matter, but a new
    // ePopup value needs a row here or its pointer is not set by this table. The first three
    // differ only in title, as they all ask for a library to be selected.
    const sRow rows[] = {
        {POPUP_RECALL_ERROR, PopupTitle("Recall %1 Error", mAlias), select},
        {POPUP_OVERWRITE_ERROR, PopupTitle("Overwrite %1 Library Error", mAlias), select},
        {POPUP_DELETE_ERROR, PopupTitle("Delete %1 Library Error", mAlias), select},
        {POPUP_EMPTY_NAME, QCoreApplication::translate("cLibraryForm", EMPTY_NAME_TEXT.toUtf8().constData()),
         QCoreApplication::translate("Common Popup Messages", ENTER_NAME_TEXT.toUtf8().constData())},
        {POPUP_MEMORY_ERROR, QCoreApplication::translate("cLibraryForm", "Memory Error"),
         QCoreApplication::translate("cLibraryForm", "Out of library memory")},
    };
    for (const sRow &row : rows)
        mPopups[row.mPopup] = new cPopupMessage(mForm, row.mTitle, row.mText, BUTTONS_OK, MESSAGE_ICON_WARNING, true,
                                                true, this, false);
}

void cLibraryForm::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cLibraryForm::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cLibraryForm::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cLibraryForm::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cLibraryForm::DeleteButtonClicked);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The holder and what it holds may be absent, and each is tested before it is connected. The
    // popup then still works but hears nothing from the missing one.
    if (holder != nullptr)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cLibraryForm::ChangeChannel);
    // Queued, so the lists are refreshed from the event loop after the client has finished
    // emitting, and not in the middle of its own change.
    if (cLibraryManagerClient *client = Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    // Only the processing and unified screens tie the popup to the library switch; on other
    // screens it neither follows the switch nor reports back to it.
    const eTouchScreenType screen = ScreenType();
    if (holder != nullptr && (screen == TOUCHSCREEN_PROCESSING || screen == TOUCHSCREEN_UNIFIED))
        if (auto *intermediate =
                holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
        {
            connect(intermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cLibraryForm::LibrarySwitchStatusChanged, Qt::QueuedConnection);
            // Only the popup that follows the switch keeps its lamp: the
            // others of the same page (the analysers' beside the EQ's) would
            // put it out while the EQ's popup is open.
            connect(this, &cPopupMenuBase::IsClosedHasChanged, intermediate, [this, intermediate](bool closed) {
                // The flag is read at each signal and not when connecting, so setting it later
                // takes effect at once.
                if (!mIgnoreLibrarySwitch)
                    intermediate->SetLibrarySwitchOff(closed);
            });
            // With the intermediate as the context object, the connection ends when either side is
            // destroyed and the captured pointers are not used after that.
            connect(this, &cLibraryForm::LibrarySwitchDisabled, intermediate,
                    [this, intermediate](eTouchScreenType screen, bool disabled, bool open) {
                        if (!mIgnoreLibrarySwitch)
                            intermediate->SetLibrarySwitchDisabled(screen, disabled, open);
                    });
        }
    // A change of user closes the popup through UserChanged, so it has to be opened again under
    // the new user.
    if (holder != nullptr)
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cLibraryForm::UserChanged);
    if (mForm != nullptr)
    {
        connect(mForm, &cFormBase::AboutToShowFormSignal, this, &cLibraryForm::AboutToShowForm);
        connect(mForm, &cFormBase::AboutToHideFormSignal, this, &cLibraryForm::AboutToHideForm);
    }
    // Opening is also where the list asks for its connection to the controls, in
    // LibraryIsOpenHasChanged.
    connect(this, &cPopupMenuBase::IsOpenHasChanged, this, &cLibraryForm::LibraryIsOpenHasChanged);
}

// Looked up on each call and not kept, so the answer follows the holder. It can be null, and
// callers must test it.
cLibraryManagerClient *cLibraryForm::Client() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cLibraryManagerClient>(cUIManagerHolder::HELD_LIBRARY_MANAGER_CLIENT)
                             : nullptr;
}

void cLibraryForm::SetAnimate(bool animate)
{
    // Kept here as well because AddToLayer has to pass it on to the form's layer.
    mAnimate = animate;
    cPopupMenuBase::SetAnimate(animate);
}

void cLibraryForm::AddToLayer()
{
    if (mForm == nullptr)
        return;
    // The offset is remembered so that RemoveFromLayer takes off exactly what was added, even if
    // the form's offset has changed meanwhile. A popup at 100, 50 with an offset of 20, 10 goes to
    // 120, 60 in the layer and returns to 100, 50.
    mHolderOffset = mForm->GetFormHolderOffset();
    mForm->AddToLocalLayer(this, geometry().translated(mHolderOffset), UI_LAYER_POP_OUT_2, mAnimate);
}

void cLibraryForm::RemoveFromLayer()
{
    if (mForm == nullptr)
        return;
    mForm->RemoveFromLocalLayer(this);
    // The position is still in the layer's coordinates here. Calling this without an AddToLayer
    // before it would shift the popup by an old offset.
    move(pos() - mHolderOffset);
}

void cLibraryForm::UserChanged()
{
    Close();
}

void cLibraryForm::LibraryIsOpenHasChanged(bool Open)
{
    // A popup that is open on a hidden page is not visible, so it does not take the controls from
    // the list that is in view. ReleaseListControl gives them back.
    if (Open && isVisible() && mList != nullptr)
        mList->PublicRequestConnection();
}

void cLibraryForm::ReleaseListControl()
{
    if (mList != nullptr)
        mList->PublicRequestDisconnection();
}

void cLibraryForm::LibrarySwitchStatusChanged(bool Status)
{
    // Both flags make the popup deaf to the switch: one marks a popup that does not follow it at
    // all, the other changes with the page and the channel.
    if (mIgnoreLibrarySwitch || mLibrarySwitchActionDisabled)
        return;
    // No channel takes the switch from the ballistics' or the I/O popup
    // before its page has shown: until then a press on another page's
    // switch would open it unseen behind that page.
    if (IsChannelIndependent() && !mParentShown)
        return;
    if (Status)
        Open();
    else
        Close();
}

void cLibraryForm::DisableLibrarySwitchAction(bool disable)
{
    // The signal goes out even when the value stays the same, unlike in ChangeChannel, which tells
    // only of real changes.
    mLibrarySwitchActionDisabled = disable;
    emit LibrarySwitchDisabled(ScreenType(), disable, IsOpenOrOpening());
}

void cLibraryForm::AboutToShowForm()
{
    mParentShown = true;
    // The state is worked out afresh on each show, whatever it was before. The ballistics and I/O
    // popups are always enabled here; the others depend on mChannel, which ChangeChannel keeps up
    // to date even while the page is hidden.
    mLibrarySwitchActionDisabled = !IsChannelIndependent() && !IsChannelValidForLibraryType(mChannel);
    emit LibrarySwitchDisabled(ScreenType(), mLibrarySwitchActionDisabled, IsOpenOrOpening());
}

void cLibraryForm::AboutToHideForm()
{
    // With mParentShown false, a suitable channel arriving while the page is hidden cannot enable
    // the switch again; that waits for the next AboutToShowForm.
    mParentShown = false;
    mLibrarySwitchActionDisabled = true;
    emit LibrarySwitchDisabled(ScreenType(), true, IsOpenOrOpening());
}

void cLibraryForm::ChangeChannel(cChannel *Channel)
{
    const bool preampType = mType == LIBRARY_TYPE_INPUT || mType == LIBRARY_TYPE_MIX;
    // The old channel is let go before mChannel changes, while its pointer is still at hand. Being
    // told of the same channel twice therefore leaves one connection and not two.
    if (preampType && mChannel != nullptr)
        disconnect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    // Having no channel comes through here as well, as a null pointer, so losing a channel and
    // getting an unsuitable one both depend on this one test.
    if (IsChannelValidForLibraryType(Channel))
    {
        mChannel = Channel;
        // Announced only when the state really changes and the page is showing. On a hidden page
        // the channel is just stored for the next show.
        if (mLibrarySwitchActionDisabled && mParentShown)
        {
            mLibrarySwitchActionDisabled = false;
            emit LibrarySwitchDisabled(ScreenType(), false, IsOpenOrOpening());
        }
    }
    else
    {
        mChannel = nullptr;
        // The metering ballistics and the I/O patching keep no channel and
        // their buttons stay usable; only the absence of one suits them. A
        // real channel takes their switch only while the parent shows, until
        // the channel goes (the holder reports none on every new mixer
        // configuration) or the parent shows again: before the parent has
        // ever shown, the switch is the showing page's.
        if (!mLibrarySwitchActionDisabled && (mParentShown || !IsChannelIndependent()))
        {
            // Closing comes before the signal, so the open state it carries is the one that holds
            // after Close.
            if (IsOpenOrOpening())
                Close();
            mLibrarySwitchActionDisabled = true;
            emit LibrarySwitchDisabled(ScreenType(), true, IsOpenOrOpening());
        }
    }
    if (preampType && mChannel != nullptr)
        connect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    // Run on every call, even when the switch keeps its state, because the new channel may differ
    // in what can be recalled or stored.
    ResetEnabledStatus();
    SetRecallPermission();
}

bool cLibraryForm::IsChannelIndependent() const
{
    // These two types are spared the channel test when their page shows. In return they heed the
    // switch only after the page has shown, and an unsuitable channel disables them only while it
    // is showing.
    return mType == LIBRARY_TYPE_BALLISTICS || mType == LIBRARY_TYPE_IO;
}
