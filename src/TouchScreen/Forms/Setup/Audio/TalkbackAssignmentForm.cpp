// The talkback assignment page: construction, widgets, popups, tabs and the
// user's actions. The mirror of the channel mapper is in
// TalkbackAssignmentFormMirror.cpp.
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneBlockingWidgets.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/TalkbackGroupNameAndColourPopup.h"

#include <QCoreApplication>

#include <cstdio>

namespace TalkbackAssignmentFormDetail
{
namespace P = TalkbackAssignmentFormProtocol;
constexpr int HINT_MS = 2000;
constexpr UBYTE MIRROR_SYNC = 255;
// The soft-key page of the surface set-up screen.
constexpr int SOFT_KEY_TFT_STATE = 7;
constexpr int SOFT_KEY_SCREEN_STATE = 14;
// Both rectangles are in design pixels: the strips take y 5 to 334 and the group panel y 340 to
// 489, which leaves 5 pixels between them and below, within the 763 by 495 form.
const QRect STRIP_AREA(5, 5, 753, 330);
const QRect GROUP_PANEL(5, 340, 753, 150);

// Free functions have no tr() of their own, so the form's class name is given as the translation
// context by hand. A text without a translation comes back unchanged.
QString Tr(const char *text)
{
    return QCoreApplication::translate("cTalkbackAssignmentForm", text);
}

// One list serves both grids and the channel count in GetCellLayoutValues, so the cell size is
// worked out from the same strip types the grids are asked to show.
QList<eChannelStripType> StripTypes()
{
    return {MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL,
            MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MAIN_CHANNEL};
}

// The label is set for both switch states; a caller that wants two different texts sets them again
// afterwards, as the additive mode switch does with OFF and ON.
cSwitchWidget *MakeSwitch(QWidget *parent, const QString &name, const QString &style, const QString &label,
                          const QRect &geometry)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->SetStyle(style);
    // Only the start of the style name decides how the switch acts: "MOMENTARY_YELLOW" becomes
    // momentary, while "LATCHING_GREY_GREEN" acts on the press. "TEXT_EDIT_BUTTON" takes the
    // second branch too, so its caller asks for momentary itself.
    if (style.startsWith(QLatin1String("MOMENTARY")))
        widget->SetMomentary(true);
    else
        widget->SetPressActivated(true);
    widget->SetFonts(fonts->mSmallWhiteTextStyle, fonts->mSmallWhiteTextStyle, fonts->mSmallGreyTextStyle);
    widget->SetLabelText(label, label);
    return widget;
}
} // namespace TalkbackAssignmentFormDetail

// The local and the global page can exist side by side, so each registers under its own net object
// name. The links queued below are addressed by that name, and mLocal later decides which widgets
// and popups exist.
cTalkbackAssignmentForm::cTalkbackAssignmentForm(const cControlData &controlData, bool local, QWidget *parent)
    : cFormBase(controlData, parent), cRegistrationLock(),
      cNetObject(local ? TalkbackAssignmentFormProtocol::LOCAL_OBJECT_NAME
                       : TalkbackAssignmentFormProtocol::GLOBAL_OBJECT_NAME,
                 TalkbackAssignmentFormProtocol::NUMBER_OF_PARAMETERS),
      mLocal(local)
{
    // The lock base is constructed ahead of the net object base and let go here, when all bases
    // and members are constructed. The widget pointers are still null at this point.
    ReleaseRegistrationLock();
    // A queued connection copies its arguments into an event and looks their type up by name, so
    // UBYTE has to be registered before the first queued emission.
    qRegisterMetaType<UBYTE>("UBYTE");
    setObjectName(QStringLiteral("TalkbackAssignmentForm%1").arg(local ? QString() : QStringLiteral("Popup")));
    SetHelpName(QStringLiteral("TalkbackAssignsForm"));
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    // Queued, because names and colours arrive on the dispatch thread while the slots touch
    // widgets: the emitting thread only posts an event, and the slot runs later in the GUI
    // thread's event loop.
    connect(this, &cTalkbackAssignmentForm::GroupColourChangedInternalSignal, this,
            &cTalkbackAssignmentForm::GroupColourChangedInternalSlot, Qt::QueuedConnection);
    connect(this, &cTalkbackAssignmentForm::GroupNameChangedInternalSignal, this,
            &cTalkbackAssignmentForm::GroupNameChangedInternalSlot, Qt::QueuedConnection);
    QueueMapperLinks();
    CreateWidgets();
    CreatePopups();
    // The tab signal is connected only after the tabs are first shown, so the help tag of the
    // starting tab is set here by hand.
    SetSubHelpTags(0);
}

cTalkbackAssignmentForm::~cTalkbackAssignmentForm()
{
    // The form is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, while it is whole
    // and before its widgets go.
    cSyscallPollLocker lock;
    // The lock is a local of this body and is released before the members and the Qt children are
    // destroyed.
    Unregister();
}

// The prefix is read at each call, but links and drivers keep the name they were built with. The
// result is a temporary, so callers hold it in a local while they pass its c_str() on.
std::string cTalkbackAssignmentForm::MapperName() const
{
    return cDiscovery::NamePrefix() + ChannelMapperProtocol::OBJECT_NAME;
}

// Queues three links per group from the mapper to this page, for name, colour and mix assign list:
// 36 for the twelve groups. They run one way only; edits go out through the page's own parameters.
void cTalkbackAssignmentForm::QueueMapperLinks()
{
    namespace P = TalkbackAssignmentFormProtocol;
    namespace M = ChannelMapperProtocol;
    const std::string mapper = MapperName();
    // One lock spans the null check of the builder and all the additions, so the whole set is
    // queued in one go.
    cSyscallPollLocker lock;
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder for the talkback groups of %s", GetName());
        return;
    }
    // A path the command refuses skips that one link without a trace, and the loop goes on with
    // the next.
    const auto queue = [&](UWORD mapperParameter, UWORD pageParameter) {
        sParameterLinkingCommand command;
        if (!command.SetSourcePath(mapper.c_str()) || !command.SetDestinationPath(GetName()))
            return;
        command.mSourceParam = mapperParameter;
        command.mDestParam = pageParameter;
        command.mSync = TalkbackAssignmentFormDetail::MIRROR_SYNC;
        gSystemBuilder->AddLinkCommandToList(command, true);
    };
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        // Both sides number their parameters consecutively by group, so the same offset fits both:
        // group 3 links the fourth name parameter of the mapper to the fourth of the page.
        queue(UWORD(M::P_FIRST_TALKBACK_GROUP_NAME + group), UWORD(P::P_FIRST_GROUP_NAME + group));
        queue(UWORD(M::P_FIRST_TALKBACK_GROUP_COLOUR + group), UWORD(P::P_FIRST_GROUP_COLOUR + group));
        queue(UWORD(M::P_FIRST_TALKBACK_GROUP_ASSIGNS + group), UWORD(P::P_FIRST_GROUP_MIX_ASSIGNS + group));
    }
}

// The order of creation matters here, since a later sibling is stacked above an earlier one:
// Assign grid, Select grid, overlay, then the blockers.
void cTalkbackAssignmentForm::CreateWidgets()
{
    using namespace TalkbackAssignmentFormDetail;
    namespace M = ChannelMapperProtocol;
    int perRow = 0;
    int width = 0;
    int height = 0;
    GetCellLayoutValues(perRow, width, height);
    const std::string mapper = MapperName();
    const QRect area = cQVTScreenScaling::GetScaledGeometry(STRIP_AREA);
    // The Assign grid first, so that the Select grid lies above it.
    mAssignContainer = new cChannelStripAssignContainerWidget(
        area, mLocal ? P::LOCAL_ASSIGN_SWITCH_NAME : P::GLOBAL_ASSIGN_SWITCH_NAME, GetName(),
        P::P_FIRST_EDITED_MIX_ASSIGN, *this, this, StripTypes(), UBYTE(perRow), width, height, true, false);
    mAssignContainer->setObjectName(QStringLiteral("mAssignContainer"));
    // A press on a mains strip needs a confirmation: this signal opens the mains popup,
    // ActionPopupResult turns the answer into MainsChannelSelectConfirmSignal, and the next
    // connection hands that back to the Assign grid.
    connect(mAssignContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
            &cTalkbackAssignmentForm::MainsChannelSelectedSlot);
    connect(this, &cTalkbackAssignmentForm::MainsChannelSelectConfirmSignal, mAssignContainer,
            &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal);
    // This grid is bound directly to the mapper's mix assigns. The Assign grid is bound to the
    // page's own edited-mix parameters instead, because its strips stand for whichever group is
    // being edited.
    mSelectContainer = new cChannelStripAssignContainerWidget(
        area, mLocal ? P::LOCAL_SELECT_SWITCH_NAME : P::GLOBAL_SELECT_SWITCH_NAME, mapper.c_str(),
        M::P_FIRST_TALKBACK_MIX_ASSIGN, *this, this, StripTypes(), UBYTE(perRow), width, height, true, false);
    mSelectContainer->setObjectName(QStringLiteral("mSelectContainer"));

    // Fully transparent (alpha 0), it lies over the Select grid and takes the presses, so that
    // grid only displays; a press brings up the hint to change tabs.
    mSelectOverlay = new cColouredWidget(this, QColor(255, 255, 255, 0));
    mSelectOverlay->setObjectName(QStringLiteral("mSelectOverlay"));
    mSelectOverlay->setGeometry(area);
    mSelectOverlay->SetMouseReportingEnabled(true);
    connect(mSelectOverlay, &cColouredWidget::Pressed, this, &cTalkbackAssignmentForm::SelectHint);

    // The local page lets the blocker make its own popup. The global page turns that off and shows
    // mPermissionPopup from the PermissionBlocked slot, because its popups have to go on the
    // global layer.
    mAssignBlocker = new cPermissionBlockingWidget(mAssignContainer, this, PERMISSION_0_AUDIO_SETTINGS, mLocal);
    mAssignBlocker->SetWillCreatePopup(mLocal);
    connect(mAssignBlocker, &cBlockingWidget::PermissionBlocked, this, &cTalkbackAssignmentForm::PermissionBlocked);

    CreateGroupPanel();
    cQVTScreenScaling::ScaleWidgetUIChildren(mGroupPanel);
    cQVTScreenScaling::ScaleWidget(mGroupPanel);

    // Without a holder the grids keep the layout worked out at construction.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cTalkbackAssignmentForm::MixerConfigurationChanged);
    // The grids and the group panel are scaled already.
    cQVTScreenScaling::ScaleWidget(this);
    // Made after the grids, the panel and the permission blocker, so that it covers them all
    // during a scene preview.
    mPreviewBlocker = new cScenePreviewBlockingWidget(this);
    if (!mLocal)
        mPreviewBlocker->SetWillCreatePopup(false);
    connect(mPreviewBlocker, &cBlockingWidget::PermissionBlocked, this, &cTalkbackAssignmentForm::ScenePreviewBlocked);
}

void cTalkbackAssignmentForm::CreateGroupPanel()
{
    using namespace TalkbackAssignmentFormDetail;
    namespace M = ChannelMapperProtocol;
    const std::string mapper = MapperName();
    const int type = GetTouchScreenType();
    mGroupPanel = new cStyledPanel(this);
    mGroupPanel->QObject::setObjectName(QStringLiteral("mGroupPanel"));
    mGroupPanel->SetStyle(QStringLiteral("INSET"));
    mGroupPanel->setGeometry(GROUP_PANEL);

    mTabWidget = new cTabWidget(mGroupPanel);
    mTabWidget->setObjectName(QStringLiteral("mGroupTabs"));
    mTabWidget->setGeometry(5, 5, 600, 140);
    // The 30 pixel tab bar and the 110 pixel page together fill the 140 pixel height of the tab
    // widget.
    mTabWidget->Init(QRect(0, 0, 200, 30), QRect(0, 30, 600, 110), cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    auto *selectPage = new cTabLinkedSquishableWidget(mTabWidget->PageParent());
    selectPage->setObjectName(QStringLiteral("SelectPage"));
    auto *assignPage = new cTabLinkedSquishableWidget(mTabWidget->PageParent());
    assignPage->setObjectName(QStringLiteral("AssignPage"));
    mAssignGroupRadio = new cRadioButtonContainer(this);
    mAssignGroupRadio->setObjectName(QStringLiteral("AssignGroupRadio"));
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        // Two rows of six. Group 7 has column 1 and row 1, so it sits at x 103, y 55. The last
        // column ends at 587 and the second row at 99, inside the 600 by 110 page.
        const QRect geometry(5 + (group % 6) * 98, 5 + (group / 6) * 50, 92, 44);
        // Blank while the constructor runs, since names only come in through a queued signal.
        const QString name = mGroupNames[size_t(group)];
        // Each button's name ends in the one character whose code is its group.
        const QString groupCharacter = QString(QChar(ushort(group)));
        // Group 0 ends in the character with code 0, which a QString counts like any other. The
        // Select names have a space before that character and the Assign names have none, so a
        // search by name must match the exact form.
        cSwitchWidget *select = MakeSwitch(selectPage, QStringLiteral("TalkbackSelectGroupButton ") + groupCharacter,
                                           QStringLiteral("LATCHING_GREY_GREEN"), name, geometry);
        mSelectGroupButtons[size_t(group)] = select;
        char driver[64];
        // The page kind and the group both go into the driver's name, which keeps the drivers of
        // the two pages apart.
        std::snprintf(driver, sizeof driver, mLocal ? P::LOCAL_ACTIVE_GROUP_FORMAT : P::GLOBAL_ACTIVE_GROUP_FORMAT,
                      group);
        auto *wrapper = new cSwitchControlDriverWrapper(select, ApplyPrefix(type, driver));
        // Set once more after the wrapper is built, so the button ends up with this name whatever
        // the wrapper's constructor did to it.
        select->setObjectName(QStringLiteral("TalkbackSelectGroupButton ") + groupCharacter);
        // The form owns the wrapper as its Qt parent; mActiveGroupDrivers only keeps plain
        // pointers and must not delete them.
        wrapper->setParent(this);
        wrapper->Link(mapper.c_str(), UWORD(M::P_FIRST_TALKBACK_GROUP_ACTIVE + group), 0, 1);
        mActiveGroupDrivers.push_back(wrapper);

        // The Assign buttons get no driver: they only choose which group this page edits, and the
        // radio container keeps one of them selected. Adding them in group order makes a button's
        // index its group number.
        cSwitchWidget *assign = MakeSwitch(assignPage, QStringLiteral("TalkbackAssignGroupButton") + groupCharacter,
                                           QStringLiteral("LATCHING_GREY_GREEN"), name, geometry);
        mAssignGroupButtons[size_t(group)] = assign;
        mAssignGroupRadio->AddButton(assign);
    }
    // Chosen before the signal is connected, so the slot does not run for it. It agrees with
    // mCurrentAssignTabGroup, which starts at 0 as well.
    mAssignGroupRadio->SetSelectedButton(mAssignGroupButtons[0]);
    connect(mAssignGroupRadio, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cTalkbackAssignmentForm::AssignTabGroupButtonChanged);
    auto *tabs = new cTabGroup;
    // The order fixes the tab numbers: Select is 0 and Assign is 1, and SelectAssignTabChanged and
    // SetSubHelpTags test for 0.
    tabs->AddTab(Tr("Select"), selectPage);
    tabs->AddTab(Tr("Assign"), assignPage);
    mTabWidget->AddTabGroup(tabs);
    mTabWidget->ShowTabGroup(tabs);
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cTalkbackAssignmentForm::SelectAssignTabChanged);

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mAdditiveModeText = new cTextDisplay(Tr("Additive Mode"), fonts->mLabelStyle, mGroupPanel);
    mAdditiveModeText->setObjectName(QStringLiteral("AdditiveModeText"));
    mAdditiveModeText->setGeometry(615, 15, 130, 30);
    mAdditiveModeText->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mAdditiveGroupModeSwitch = MakeSwitch(mGroupPanel, QStringLiteral("AdditiveGroupModeSwitch"),
                                          QStringLiteral("LATCHING_GREY_GREEN"), QString(), QRect(630, 50, 80, 40));
    mAdditiveGroupModeSwitch->SetLabelText(Tr("OFF"), Tr("ON"));
    mAdditiveGroupModeSwitch->setFixedSize(80, 40);
    mAdditiveDriver = new cSwitchControlDriverWrapper(
        mAdditiveGroupModeSwitch, ApplyPrefix(type, mLocal ? P::LOCAL_ADDITIVE_MODE_NAME : P::GLOBAL_ADDITIVE_MODE_NAME));
    mAdditiveGroupModeSwitch->setObjectName(QStringLiteral("AdditiveGroupModeSwitch"));
    mAdditiveDriver->setParent(this);
    mAdditiveDriver->Link(mapper.c_str(), M::P_TALKBACK_ADDITIVE_MODE, 0, 1);

    // What follows exists on the local page only. On the global page these pointers stay null, so
    // code that both pages run has to check them first.
    if (!mLocal)
        return;
    mJumpToSoftKeyButton = MakeSwitch(mGroupPanel, QStringLiteral("mJumpToSoftKeyButton"),
                                      QStringLiteral("MOMENTARY_YELLOW"), Tr("SoftKey Setup"), QRect(615, 100, 130, 40));
    mJumpToSoftKeyButton->hide();
    // SelectAssignTabChanged shows the button for these same two screen types; the two tests must
    // be kept in step, or a visible button would do nothing.
    if (type == 1 || type == 2)
        connect(mJumpToSoftKeyButton, &cSwitchWidget::Released, this, &cTalkbackAssignmentForm::JumpToSoftKeysPressed);
    // It has the same rectangle as the additive mode switch. That works because the tab change
    // shows one and hides the other; it starts hidden as the page opens on Select.
    mNameEditButton = MakeSwitch(mGroupPanel, QStringLiteral("mTalkbackGroupNameEditButton"),
                                 QStringLiteral("TEXT_EDIT_BUTTON"), QString(), QRect(630, 50, 80, 40));
    mNameEditButton->SetMomentary(true);
    mNameEditButton->hide();
    connect(mNameEditButton, &cSwitchWidget::Released, this, &cTalkbackAssignmentForm::NameEditButtonPressed);
    mNameEditBlocker = new cPermissionBlockingWidget(mNameEditButton, this, PERMISSION_0_AUDIO_SETTINGS, true);
    mGroupPopup = new cTalkbackGroupNameAndColourPopup(this);
    mGroupPopup->setObjectName(QStringLiteral("Talkback Group Name and Colour"));
    mGroupPopup->SetFormBase(this);
    mGroupPopup->hide();
    connect(mGroupPopup, &cTalkbackGroupNameAndColourPopup::ApplyResult, this, &cTalkbackAssignmentForm::ApplyResult);
    connect(mGroupPopup, &cTalkbackGroupNameAndColourPopup::Closed, this, &cTalkbackAssignmentForm::KeyboardClosed);
}

// Both pages ask before routing to the mains. The permission and preview popups are made for the
// global page only and stay null on the local one.
void cTalkbackAssignmentForm::CreatePopups()
{
    using namespace TalkbackAssignmentFormDetail;
    // The global page's popups go on the dialog's global layer.
    const bool local = mLocal;
    mMainsPopup = new cPopupMessage(this, Tr("Activate Mains?"),
                                    Tr("This will route Talkback to the Mains channel.\nContinue?"), BUTTONS_YES_NO,
                                    MESSAGE_ICON_WARNING, local, true, nullptr, false);
    mMainsPopup->setObjectName(QStringLiteral("TalkbackMainsPopup"));
    if (mLocal)
        return;
    mPermissionPopup = new cPopupMessage(this, Tr("User Permissions"),
                                         Tr("Current user does not have permission to modify these settings"),
                                         BUTTONS_OK, MESSAGE_ICON_WARNING, false, true, nullptr, false);
    mPermissionPopup->setObjectName(QStringLiteral("TalkbackPermissionPopup"));
    mPreviewPopup = new cPopupMessage(this, Tr("Scene Preview"), Tr("Control is unavailable while in Scene Preview Mode"),
                                      BUTTONS_OK, MESSAGE_ICON_WARNING, false, true, nullptr, false);
    mPreviewPopup->setObjectName(QStringLiteral("TalkbackPreviewPopup"));
}

// The local page displays the popup itself, while the global page hands it to the dialog's global
// layer together with its own location. A popup that was not made is ignored.
void cTalkbackAssignmentForm::ShowPopup(cPopupMessage *popup)
{
    if (popup == nullptr)
        return;
    if (mLocal)
        popup->Display(UI_LAYER_POPUP);
    else
        AddTalkbackAssignmentFormToGlobalLayer({popup, popup->Location(), UI_LAYER_POPUP, true});
}

void cTalkbackAssignmentForm::AddTalkbackAssignmentFormToGlobalLayer(sLayeredWidgetDetail detail)
{
    // The host is looked up at each call and not kept. With none there, the request is traced and
    // dropped, so the popup just does not appear.
    cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType());
    if (host == nullptr)
    {
        ERR_TRACE("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    host->PublicAddToGlobalLayer(detail);
}

void cTalkbackAssignmentForm::RemoveFromGlobalLayer(QWidget *widget)
{
    cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType());
    if (host == nullptr)
    {
        ERR_TRACE("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    host->PublicRemoveFromGlobalLayer(widget);
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    // Counted on both pages, before the local one returns.
    ++mRemovalNotices;
    if (mLocal)
        return;
    // Each popup that exists is taken off, whether or not it was ever shown.
    for (cPopupMessage *popup : {mMainsPopup, mPermissionPopup, mPreviewPopup})
        if (popup != nullptr)
            RemoveFromGlobalLayer(popup);
}

void cTalkbackAssignmentForm::MainsChannelSelectedSlot()
{
    ShowPopup(mMainsPopup);
}

void cTalkbackAssignmentForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // The null test comes first so that a null source cannot match a mains popup that has not been
    // made yet.
    if (source == nullptr || source != mMainsPopup)
        return;
    // Every result other than the positive one is sent as 0, so the grid hears of a refusal too
    // and is not left waiting for an answer.
    emit MainsChannelSelectConfirmSignal(result == MESSAGE_RESULT_POSITIVE ? 1 : 0);
}

void cTalkbackAssignmentForm::PermissionBlocked()
{
    if (!mLocal)
        ShowPopup(mPermissionPopup);
}

void cTalkbackAssignmentForm::ScenePreviewBlocked()
{
    if (!mLocal)
        ShowPopup(mPreviewPopup);
}

void cTalkbackAssignmentForm::SelectHint(QPoint)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The hint is raised by emitting the proxy's signal. With no holder or no proxy the press has
    // no effect.
    if (cNotificationPopupProxy *proxy = holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr)
        emit proxy->NewTimedPopup(TalkbackAssignmentFormDetail::Tr("Switch to Assign tab to change assignments"),
                                  TalkbackAssignmentFormDetail::HINT_MS, 0);
}

// The Assign grid is never shown or hidden here: it lies beneath the Select grid and comes into
// view when that grid and its overlay are hidden.
void cTalkbackAssignmentForm::SelectAssignTabChanged(UBYTE tab)
{
    const bool select = tab == 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{mSelectContainer, mSelectOverlay, mAdditiveModeText,
                                                            mAdditiveGroupModeSwitch})
        widget->setVisible(select);
    // Both buttons are null on the global page. On the local page the name button depends on the
    // tab alone, the soft-key button on the screen type as well.
    for (QWidget *widget : std::initializer_list<QWidget *>{mNameEditButton, mJumpToSoftKeyButton})
        if (widget != nullptr)
            widget->setVisible(!select && (widget != mJumpToSoftKeyButton ||
                                           GetTouchScreenType() == 1 || GetTouchScreenType() == 2));
    // The blocker goes with its button; left visible on the Select tab it would lie over the
    // additive mode switch, which shares the button's place.
    if (mNameEditBlocker != nullptr)
        mNameEditBlocker->setVisible(!select);
    SetSubHelpTags(tab);
}

void cTalkbackAssignmentForm::SetSubHelpTags(int tab)
{
    SetHelpTag(tab == 0 ? QStringLiteral("TalkbackGroupSelection") : QStringLiteral("TalkbackGroupAssign"));
    // The cast gives null when there is no dialog or it is of another class; the tag is set even
    // so, and only the refresh of the help path is left out.
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialogForType(GetTouchScreenType())))
        dialog->UpdateHelpPath();
}

void cTalkbackAssignmentForm::JumpToSoftKeysPressed()
{
    // Null both when no dialog exists and when the dialog is not a screen state host; either way
    // the jump is traced and dropped.
    auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialogForType(GetTouchScreenType()));
    if (host == nullptr)
    {
        ERR_TRACE("No touch-screen dialog for the soft-key set-up");
        return;
    }
    host->SetSettingsScreenState(TalkbackAssignmentFormDetail::SOFT_KEY_TFT_STATE,
                                 TalkbackAssignmentFormDetail::SOFT_KEY_SCREEN_STATE);
}

void cTalkbackAssignmentForm::NameEditButtonPressed()
{
    if (mGroupPopup == nullptr)
        return;
    // The help name changes while the popup is open; ApplyResult and KeyboardClosed set it back.
    SetHelpName(QStringLiteral("TalkbackGroupNameEdit"));
    const int group = SelectedAssignGroup();
    // The popup opens with the name and colour last mirrored from the mapper for the selected
    // group.
    mGroupPopup->SetTextAndColour(GetGroupName(UBYTE(group)), eLCDBacklightColours(GetGroupColour(UBYTE(group))));
    mGroupPopup->Display();
}

// Relies on the buttons having been added in group order. With no button selected indexOf gives
// -1, and group 0 is taken.
int cTalkbackAssignmentForm::SelectedAssignGroup() const
{
    const int index = mAssignGroupRadio->GetButtons().indexOf(mAssignGroupRadio->GetSelectedButton());
    return index >= 0 && index < NUMBER_OF_GROUPS ? index : 0;
}

// Leaves mGroupNames and mGroupColours alone and sends the edit to the page's own parameters as
// messages. The group is the one selected at the time of applying.
void cTalkbackAssignmentForm::ApplyResult(const QString &name, UBYTE colour)
{
    namespace P = TalkbackAssignmentFormProtocol;
    SetHelpName(QStringLiteral("TalkbackAssigns"));
    const int group = SelectedAssignGroup();
    // The limit counts bytes of the local 8-bit encoding, not characters.
    QByteArray text = name.toLocal8Bit().left(P::GROUP_NAME_LENGTH);
    // Zeros fill the name up to a fixed payload size: a four-byte name gets GROUP_NAME_PAYLOAD
    // minus 4 of them. The payload must therefore be no shorter than GROUP_NAME_LENGTH.
    text.append(QByteArray(P::GROUP_NAME_PAYLOAD - text.size(), '\0'));
    SendToSelf(UWORD(P::P_FIRST_GROUP_NAME + group), text);
    SendToSelf(UWORD(P::P_FIRST_GROUP_COLOUR + group), QByteArray(1, char(colour)));
}

void cTalkbackAssignmentForm::KeyboardClosed()
{
    SetHelpName(QStringLiteral("TalkbackAssigns"));
}

// Each limit is inclusive and keeps a row within the 753 pixel strip area. 32 channels make 4 rows
// of 8, 712 by 224 pixels; 33 move to 10 per row at 71, still 4 rows. 50 make 5 rows of 45, 225
// high, as do 60 at 12 per row and 70 at 14. Above 70 the rows grow in number while the cells stay
// the same.
void cTalkbackAssignmentForm::CellLayoutFor(int channels, int &perRow, int &width, int &height)
{
    if (channels <= 32)
        perRow = 8, width = 89, height = 56;
    else if (channels <= 40)
        perRow = 10, width = 71, height = 56;
    else if (channels <= 50)
        perRow = 10, width = 71, height = 45;
    else if (channels <= 60)
        perRow = 12, width = 59, height = 45;
    else
        perRow = 14, width = 51, height = 45;
}

void cTalkbackAssignmentForm::GetCellLayoutValues(int &perRow, int &width, int &height) const
{
    int channels = 0;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Without a holder or a channel manager the count stays 0, which gives the largest cells, 8
    // per row.
    if (cChannelManager *manager = holder != nullptr ? holder->GetChannelManager() : nullptr)
    {
        const QList<eChannelStripType> types = TalkbackAssignmentFormDetail::StripTypes();
        // Visible outputs of other strip types are not counted, since the grids are not asked to
        // show them.
        for (const cChannel *channel : manager->GetVisibleMixOutputChannels())
            if (types.contains(channel->GetStripType()))
                ++channels;
    }
    CellLayoutFor(channels, perRow, width, height);
}

void cTalkbackAssignmentForm::MixerConfigurationChanged()
{
    int perRow = 0;
    int width = 0;
    int height = 0;
    GetCellLayoutValues(perRow, width, height);
    const double factor = cScreenScaling::GetScalingFactor();
    // Both grids get the same values, so a mix keeps its place when the tab changes.
    for (cChannelStripAssignContainerWidget *container : {mAssignContainer, mSelectContainer})
    {
        container->SetNumberOfStripsPerRow(UBYTE(perRow));
        // The layout is in design pixels and the setter is given screen pixels, cut to a whole
        // number: 89 at a factor of 1.5 becomes 133.
        container->SetStripWidth(int(width * factor));
        container->SetStripHeight(int(height * factor));
        container->MixerConfigurationChanged();
    }
    // Puts the covers back above the grids after their update. The last one raised ends on top, so
    // the preview blocker has to stay last.
    mSelectOverlay->raise();
    mAssignBlocker->raise();
    mPreviewBlocker->raise();
}
