/*
 * Shows the processing pages of the selected channel as tabs and keeps the PEQ and compressor
 * order in step with it. ChangeChannel is the hub: it moves the ordering link to the new channel,
 * adapts the options menu and puts up the tab group for the channel's kind. A page request goes to
 * the tab widget, whose TabChanged signal leads to ShowActiveTab, which makes the page on first
 * use and activates it. Order changes go out through the ordering object, and its reports reorder
 * and underline the tabs.
 */
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/FXUnitForm.h"
#include "TouchScreen/Forms/Processing/CompressorForm.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "TouchScreen/Forms/Processing/GateForm.h"
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"
#include "TouchScreen/Forms/Processing/InputDelayForm.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"
#include "TouchScreen/Forms/Processing/MixDelayForm.h"
#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <initializer_list>

namespace ProcessingFormDetail
{
using P = cProcessingForm;

// The tab captions, by page.
const char *const TAB_LABELS[P::NUMBER_OF_PAGES] = {
    "Bank", "Overview", "Overview", "Preamp", "Filter", "Gate",  "Ins A",  "Ins B",     "PEQ",
    "PEQ",  "NEQ",      "Comp",     "Delay",  "Delay",  "Ext In", "FX Unit", "MIDI Strip"};

// The path section of each page in bookmark paths and form paths.
const char *const PATH_SECTIONS[P::NUMBER_OF_PAGES] = {
    "Bank",   "Overview", "Overview", "Preamp", "Filter", "Gate",  "InsertA", "InsertB", "PEQ",
    "PEQ",    "NEQ",      "Comp",     "Delay",  "Delay",  "ExtIn", "FXUnit",  "MIDIStrip"};

// The bookmark candidates: path section and the styled tab that stands for
// it, in the order they are offered; the mix delay page's own tabs follow
// "Delay".
struct sCandidate
{
    const char *mPath;
    const char *mObjectName;
};
// Fourteen entries stand for seventeen pages, because the two overviews, the two PEQ pages and the
// two delay pages share a path. Each object name is the page's caption from TAB_LABELS followed by
// "Tab Styled", so a changed caption has to be matched here.
const sCandidate CANDIDATES[] = {{"Bank", "BankTab Styled"},       {"Overview", "OverviewTab Styled"},
                                 {"Preamp", "PreampTab Styled"},   {"Filter", "FilterTab Styled"},
                                 {"Gate", "GateTab Styled"},       {"InsertA", "Ins ATab Styled"},
                                 {"PEQ", "PEQTab Styled"},         {"Comp", "CompTab Styled"},
                                 {"InsertB", "Ins BTab Styled"},   {"Delay", "DelayTab Styled"},
                                 {"ExtIn", "Ext InTab Styled"},    {"NEQ", "NEQTab Styled"},
                                 {"FXUnit", "FX UnitTab Styled"},  {"MIDIStrip", "MIDI StripTab Styled"}};

// The order in which CreateAllForms makes the pages.
const P::ePage CREATE_ALL_ORDER[P::NUMBER_OF_PAGES] = {
    P::PAGE_GATE,        P::PAGE_CHANNEL_PEQ, P::PAGE_GEQ,        P::PAGE_COMP,          P::PAGE_INPUT_DELAY,
    P::PAGE_MIX_DELAY,   P::PAGE_PREAMP,      P::PAGE_EXT_IN,     P::PAGE_INSERT_A,      P::PAGE_INSERT_B,
    P::PAGE_FX_UNIT,     P::PAGE_FX_UNIT_PEQ, P::PAGE_INPUT_OVERVIEW, P::PAGE_MIX_OVERVIEW, P::PAGE_MIDI_STRIP,
    P::PAGE_BANK,        P::PAGE_FILTER};

// The parameters of the processing ordering links.
constexpr UWORD CHANNEL_ORDER = ProcessingOrderingProtocol::P_CHANNEL_PEQ_COMP;
// The global parameter is linked to the select parameter of every input channel, the channel
// parameter to that of the selected input alone.
constexpr UWORD GLOBAL_ORDER = ProcessingOrderingProtocol::P_GLOBAL_PEQ_COMP;
constexpr UWORD SELECT_ORDER = ProcessingOrderingProtocol::SELECT_P_PEQ_COMP;

// Looks the text up under a foreign context and the "Tab label" disambiguation, so translations
// have to be filed there; without one the text comes back as it is.
QString CommonText(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

int Scaled(int length)
{
    // Cuts the fraction off instead of rounding: at a factor of 1.5 a length of 30 gives 45, and
    // 55 gives 82 from 82.5.
    return int(length * cScreenScaling::GetScalingFactor());
}

QRect ScaledRect(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

cSwitchWidget *MakeOrderSwitch(const char *name, const QString &style)
{
    // Made without a parent; MakeSwitchRow passes it on to the labelled component that goes into
    // the menu panel.
    auto *widget = new cSwitchWidget(nullptr);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFixedSize(Scaled(55), Scaled(30));
    SetSwitchStyleAndFonts(widget, style);
    return widget;
}

cTextDisplay *MakeMenuDisplay(const QString &text, QWidget *parent)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    display->setMinimumSize(Scaled(120), Scaled(30));
    // With a fixed policy the layout keeps the display at its size hint, but not below the minimum
    // set above, so a long title widens it past 120.
    display->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

// A row of the two order switches with their captions.
QHBoxLayout *MakeSwitchRow(cSwitchWidget *peqComp, cSwitchWidget *compPEQ, QWidget *parent)
{
    const sFontStyle &style = cTouchScreenFontManager::Instance()->mLabelStyle;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new cLabeledComponent(cProcessingForm::tr("PEQ/Comp"), style, peqComp, parent));
    row->addSpacing(Scaled(10));
    row->addWidget(new cLabeledComponent(cProcessingForm::tr("Comp/PEQ"), style, compPEQ, parent));
    return row;
}
} // namespace ProcessingFormDetail

cProcessingForm::cProcessingForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    using namespace ProcessingFormDetail;
    SetHelpName(QStringLiteral("Processing"));
    setObjectName(QStringLiteral("ProcessingForm"));
    // The height is the sum of the two parts: a header of 40 and the tab widget of 560 below it,
    // before scaling.
    setFixedSize(ScaledRect(0, 0, 790, 600).size());
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("TabWidget"));
    mTabWidget->setGeometry(ScaledRect(0, 40, 790, 560));
    // The order matters: CreateTabs attaches the tab widget to the bar that CreateHeader makes,
    // and the ChangeChannel call further down uses the tabs, the menu and the ordering object.
    CreateHeader();
    CreateTabs();
    CreateSetupMenuPopup();

    // The form also builds without a holder; it then starts with no channel and follows no channel
    // changes.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetUserProfileManager() != nullptr)
        connect(holder->GetUserProfileManager(), &cUIUserProfileManager::PermissionChanged, this,
                &cProcessingForm::PermissionChanged);
    // Connected before the first ChangeChannel, so a tab change that call causes already reaches
    // ShowActiveTab and gets its page made.
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cProcessingForm::ShowActiveTab);
    if (holder != nullptr)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cProcessingForm::ChangeChannel);
    // The signal reports later changes only, so the channel selected now is taken over by hand.
    // Null is allowed and leads to the group with the bank tab alone.
    ChangeChannel(holder != nullptr ? holder->GetSelectedChannel() : nullptr);

    mInsertsInPopup = new cInsertsInPopup(this);
    mInsertsInPopup->hide();
}

cProcessingForm::~cProcessingForm()
{
    delete mInsertsInPopup;
    // Cleared, as is the ordering object below, so that a read during the rest of the destruction
    // meets null and not a dangling pointer.
    mInsertsInPopup = nullptr;
    // A child of the form, but out of the router before the form's QObject
    // base would delete it.
    sNetObjectDeleter()(mOrderingObject);
    mOrderingObject = nullptr;
}

void cProcessingForm::CreateHeader()
{
    mHeader = new QWidget(this);
    mHeader->setObjectName(QStringLiteral("layoutWidget"));
    // Fills the top 40 units, from 5 to 790, just above where the tab widget begins.
    mHeader->setGeometry(ProcessingFormDetail::ScaledRect(5, 0, 785, 40));
    mHeaderLayout = new QHBoxLayout(mHeader);
    mHeaderLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mHeaderLayout->setSpacing(ProcessingFormDetail::Scaled(4));
    mHeaderLayout->setContentsMargins(0, ProcessingFormDetail::Scaled(1), 0, 0);
    mTabBar = new cTabBar(mHeader);
    mTabBar->setObjectName(QStringLiteral("TabBar"));
    // Set as they are: a minimum above the maximum, which Qt resolves to
    // the maximum.
    mTabBar->setMinimumSize(QSize(0, ProcessingFormDetail::Scaled(36)));
    mTabBar->setMaximumSize(QSize(16777215, ProcessingFormDetail::Scaled(32)));
    mTabBar->SetMousePressRedirect(true);
    // The bar alone has a stretch factor, so spare width goes to it before the spacer, even though
    // the spacer's policy is expanding.
    mHeaderLayout->addWidget(mTabBar, 1, Qt::AlignTop);
    mSpacer = new QSpacerItem(ProcessingFormDetail::Scaled(140), ProcessingFormDetail::Scaled(20),
                              QSizePolicy::Expanding, QSizePolicy::Minimum);
    mHeaderLayout->addItem(mSpacer);
}

void cProcessingForm::CreateTabs()
{
    using namespace ProcessingFormDetail;
    // One tab for each page, stored at the page's own number. TAB_LABELS, PATH_SECTIONS and the
    // ePage values therefore have to keep the same order. The form is linked later, by MakePage.
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
        mTabs[size_t(page)] = new cTab(CommonText(TAB_LABELS[page]), nullptr);
    // Builds one group from tabs that already exist. Groups share tabs: the bank tab is in all
    // six, the channel PEQ and compressor tabs in both the input and the mix group, so a change to
    // such a tab shows in each group that holds it.
    const auto group = [this](eGroup which, std::initializer_list<ePage> pages, ePage current) {
        auto *tabs = new cTabGroup;
        for (ePage page : pages)
            tabs->AddTab(GetTab(page));
        // The tab a group opens on at first: the bank for inputs, mixes and DCAs, the unit or
        // strip page for the other three.
        tabs->SetActiveTab(GetTab(current));
        mGroups[size_t(which)] = tabs;
    };
    // PEQ stands before the compressor here, the starting order that
    // UpdateTabOrderingForPEQCompChange compares with and swaps. The mix group keeps its order as
    // listed.
    group(GROUP_INPUT,
          {PAGE_BANK, PAGE_INPUT_OVERVIEW, PAGE_PREAMP, PAGE_FILTER, PAGE_GATE, PAGE_INSERT_A, PAGE_CHANNEL_PEQ,
           PAGE_COMP, PAGE_INSERT_B, PAGE_INPUT_DELAY},
          PAGE_BANK);
    group(GROUP_MIX,
          {PAGE_BANK, PAGE_MIX_OVERVIEW, PAGE_EXT_IN, PAGE_INSERT_A, PAGE_CHANNEL_PEQ, PAGE_GEQ, PAGE_COMP,
           PAGE_MIX_DELAY},
          PAGE_BANK);
    // Also the group ChangeChannel falls back to when no channel is selected.
    group(GROUP_DCA, {PAGE_BANK}, PAGE_BANK);
    group(GROUP_FX_SEND, {PAGE_BANK, PAGE_FX_UNIT}, PAGE_FX_UNIT);
    group(GROUP_FX_RETURN, {PAGE_BANK, PAGE_FX_UNIT, PAGE_FX_UNIT_PEQ}, PAGE_FX_UNIT);
    group(GROUP_MIDI, {PAGE_BANK, PAGE_MIDI_STRIP}, PAGE_MIDI_STRIP);

    const sTabWidgetStyle *style = cTabWidgetStyles::GetTitleTabWidgetStyle();
    mTabBar->SetStyle(style);
    mTabWidget->Init(mTabBar, style);
    for (cTabGroup *tabs : mGroups)
        mTabWidget->AddTabGroup(tabs);
}

void cProcessingForm::CreateSetupMenuPopup()
{
    using namespace ProcessingFormDetail;
    mMenu = new cFormContextMenu(QSize(Scaled(300), Scaled(350)), this, tr("Channel Options"), Qt::Horizontal,
                                 QColor(0, 255, 0, 190).darker(200), false);
    SetContextMenu(mMenu);
    mMenu->SetMenuPanelTitle(tr("Channel Options"));

    QWidget *panel = mMenu->GetMenuPanel();
    auto *box = new QVBoxLayout(panel);
    box->addSpacing(Scaled(40));
    mMenuTitle = MakeMenuDisplay(tr("Channel Processing Ordering"), panel);
    mMenuTitle->setObjectName(QStringLiteral("ChannelOrderingTitle"));
    box->addWidget(mMenuTitle, 0, Qt::AlignHCenter);
    box->addSpacing(Scaled(10));
    // The channel pair latches, as it shows the order in force; the global pair further down is
    // momentary, as each press is a command that has to be confirmed.
    mChannelPEQComp = MakeOrderSwitch("ChannelPEQ/Comp", "LATCHING_GREY_GREEN");
    mChannelCompPEQ = MakeOrderSwitch("ChannelComp/PEQ", "LATCHING_GREY_GREEN");
    box->addLayout(MakeSwitchRow(mChannelPEQComp, mChannelCompPEQ, panel));
    box->addSpacing(Scaled(60));
    mGlobalTitle = MakeMenuDisplay(tr("Global Ip Processing Ordering"), panel);
    mGlobalTitle->setObjectName(QStringLiteral("GlobalOrderingTitle"));
    box->addWidget(mGlobalTitle, 0, Qt::AlignHCenter);
    box->addSpacing(Scaled(10));
    mGlobalPEQComp = MakeOrderSwitch("GlobalPEQ/Comp", MOMENTARY_GREEN);
    mGlobalCompPEQ = MakeOrderSwitch("GlobalComp/PEQ", MOMENTARY_GREEN);
    box->addLayout(MakeSwitchRow(mGlobalPEQComp, mGlobalCompPEQ, panel));
    box->addStretch();

    // Makes the two channel switches exclusive, so one of the two orders is shown at a time.
    mChannelOrder = new cRadioButtonContainer(this);
    mChannelOrder->AddButton(mChannelPEQComp);
    mChannelOrder->AddButton(mChannelCompPEQ);
    // Selected before the container's signal is connected, so this starting state is not sent out
    // as if the user had chosen it.
    mChannelOrder->SetSelectedButton(mChannelCompPEQ);

    {
        cSyscallPollLocker lock;
        // The braces end the poll lock with the construction; the connections below are made
        // without it.
        mOrderingObject = new cProcessingOrderingNetObject(this);
    }
    // Queued, so the slot, which changes tabs and switches, runs from the form's own event loop
    // and not inside the code that emits the signal.
    connect(mOrderingObject, &cProcessingOrderingNetObject::PEQCompOrderingChanged, this,
            &cProcessingForm::PEQCompOrderingChangedBackend, Qt::QueuedConnection);
    connect(mChannelOrder, &cRadioButtonContainer::SelectedButtonChanged, this,
            &cProcessingForm::PEQCompOrderingChangedFrontEnd);
    connect(mGlobalPEQComp, &cSwitchWidget::Released, this, &cProcessingForm::PEQCompGlobalSwitchStateChanged);
    connect(mGlobalCompPEQ, &cSwitchWidget::Released, this, &cProcessingForm::CompPEQGlobalSwitchStateChanged);
    // A signal from the form to itself, queued so that the menu closes only after the
    // confirmation's result handler has returned to its caller.
    connect(this, &cProcessingForm::CloseContextMenuSignal, this, &cProcessingForm::CloseContextMenuSlot,
            Qt::QueuedConnection);
    // Needs the ordering object made above, whose name is one end of each link.
    CreateSetupMenuGlobalAssignments();

    // One question serves both global switches; mGlobalOrderPEQComp remembers which of them asked.
    mConfirmation = new cPopupMessage(this, tr("Channel Options"), tr("All Ip Channels will be affected.\nContinue?"),
                                      BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
}

void cProcessingForm::CreateSetupMenuGlobalAssignments()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels == nullptr)
        return;
    // Optional links: a rack without the object drops the link instead of
    // holding up the builder.
    cSyscallPollLocker lock;
    // One link per input channel, all from the same global parameter, so a single SetGlobalPEQComp
    // is enough to address them all. Done once, while the form is built.
    for (cChannel *input : channels->GetAllInputChannels())
        RequestOptionalParameterLink(mOrderingObject->GetName(), ProcessingFormDetail::GLOBAL_ORDER,
                                     input->GetProcessingOrderingSelectNetObjectName(),
                                     ProcessingFormDetail::SELECT_ORDER, 0, false);
}

// Ties the selected input's order to the ordering object's channel parameter, or with remove set
// takes that tie away. Both cases name the same two ends, so an edit to one has to hold for the
// other.
void cProcessingForm::CreateSetupMenuChannelAssignments(bool remove, cChannel *channel)
{
    // Takes null and other kinds of channel quietly, so ChangeChannel can pass the old and the new
    // channel without testing them.
    if (channel == nullptr || !channel->IsInput())
        return;
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(channel->GetProcessingOrderingSelectNetObjectName(),
                                 ProcessingFormDetail::SELECT_ORDER, mOrderingObject->GetName(),
                                 ProcessingFormDetail::CHANNEL_ORDER, 1, true, remove);
}

// ------------------------------------------------------------ channel

void cProcessingForm::ChangeChannel(cChannel *Channel)
{
    // Runs while mChannel still names the old channel. Its link goes first; otherwise two inputs
    // would share the one channel parameter of the ordering object.
    CreateSetupMenuChannelAssignments(true, mChannel);
    CreateSetupMenuChannelAssignments(false, Channel);
    // Set before the calls below, because the menu title and the mix tabs' help tag are taken from
    // mChannel.
    mChannel = Channel;

    const bool input = Channel != nullptr && Channel->IsInput();
    if (input)
    {
        // Starts from the value the ordering object holds now; a different one arriving later
        // comes in through PEQCompOrderingChangedBackend.
        mChannelOrderPEQComp = mOrderingObject->GetPEQComp();
        UpdateTabOrderingForPEQCompChange();
    }
    else if (mUnderlined)
    {
        // The PEQ and compressor tabs are shared with the mix group, so an underline left by an
        // input channel would otherwise stay on a mix channel's tabs. The input group's tab order
        // is left as it was.
        mUnderlined = false;
        GetTab(PAGE_CHANNEL_PEQ)->SetUnderlineLabel(false);
        GetTab(PAGE_COMP)->SetUnderlineLabel(false);
        for (cStyledTab *styled : mTabBar->GetShownTabs())
            styled->update();
    }

    if (!input)
        mMenu->ColouredWidgetVisibility(false);
    // The menu deals with input processing only, so for any other channel it is disabled, and
    // closed if it was open at the change.
    mMenu->setEnabled(input);
    if (!input && mMenu->IsOpen())
        mMenu->ForceClose();
    UpdateMenuTitle();

    if (Channel == nullptr)
    {
        ShowGroup(GROUP_DCA, "BankProcessing");
        return;
    }
    // A kind without a case keeps the group that was shown before.
    switch (Channel->GetChannelKind())
    {
    case cChannel::INPUT_KIND: ShowInputChannelTabs(); break;
    case cChannel::MIX_KIND:
        // FX sends are mix channels too, so they are sorted out first. A PAFL channel matches
        // neither branch and leaves the shown group in place.
        if (Channel->IsFXSend())
            ShowFXSendTabs();
        else if (!Channel->IsPAFL())
            ShowMixChannelTabs();
        break;
    case cChannel::DCA_KIND: ShowDCAChannelTabs(); break;
    case cChannel::FX_RETURN_KIND: ShowFXReturnTabs(); break;
    case cChannel::MONITOR_KIND: ShowMonitorChannelTabs(); break;
    case cChannel::MIDI_STRIP_KIND: ShowMIDIStripChannelTabs(); break;
    default: break;
    }
}

void cProcessingForm::UpdateMenuTitle()
{
    // Without a channel the last title stays; the menu is disabled then anyway.
    if (mChannel == nullptr)
        return;
    // A main channel is named by its strip number's description, others by type and number, so
    // number 5 gives its short type name, "5" and "Processing Ordering". The texts go into one arg
    // call, which keeps a percent sign in one of them from being taken for a placeholder.
    if (mChannel->IsMain())
        mMenuTitle->SetText(tr("%1 %2", "%1:Channel type")
                                .arg(cProjectUIUtility::GetMainChannelTypeDescription(
                                         mChannel->GetChannelStripKey().mChannelStripNumber),
                                     tr("Processing Ordering")));
    else
        mMenuTitle->SetText(tr("%1 %2 %3", "%1:Channel type, %2:Channel number")
                                .arg(cProjectUIUtility::GetChannelTypeShortName(mChannel->GetStripType(), true),
                                     mChannel->GetChannelNumberString(), tr("Processing Ordering")));
}

void cProcessingForm::ShowGroup(eGroup group, const char *helpTag)
{
    // Set on each call, even if the group is already up, because main and other mix channels share
    // a group but not a help tag.
    SetHelpTag(QString::fromLatin1(helpTag));
    mTabWidget->ShowTabGroup(GetTabGroup(group));
}

void cProcessingForm::ShowMixChannelTabs()
{
    ShowGroup(GROUP_MIX, mChannel != nullptr && mChannel->IsMain() ? "MainChannelProcessing" : "MixChannelProcessing");
}

// ------------------------------------------------------------ pages

cFormBase *cProcessingForm::MakePage(ePage page)
{
    // A page is made once and then kept for the life of the form, so callers can ask for it as
    // often as they like.
    if (cFormBase *made = GetPage(page))
        return made;
    // The form is itself the control data, and each page is built from it.
    const cControlData &data = *this;
    cFormBase *form = nullptr;
    // The usual parent. The two insert forms take this form instead, and the FX unit form the tab
    // widget itself.
    QWidget *parent = mTabWidget->PageParent();
    switch (page)
    {
    case PAGE_BANK: form = new cMultiChannelOverviewForm(data, parent); break;
    case PAGE_INPUT_OVERVIEW: form = new cInputOverviewForm(data, this, parent); break;
    case PAGE_MIX_OVERVIEW: form = new cMixOverviewForm(data, this, parent); break;
    case PAGE_PREAMP: form = new cInputChannelPreampForm(data, parent); break;
    case PAGE_FILTER: form = new cFiltersForm(data, parent); break;
    case PAGE_GATE: form = new cGateForm(data, parent); break;
    case PAGE_INSERT_A: form = new cInsertForm(data, this, cChannel::INSERT_A); break;
    case PAGE_INSERT_B: form = new cInsertForm(data, this, cChannel::INSERT_B); break;
    // Both PEQ pages are the same class; the flag tells the channel's PEQ from the FX unit's.
    case PAGE_CHANNEL_PEQ: form = new cParametricForm(data, false, parent); break;
    case PAGE_FX_UNIT_PEQ: form = new cParametricForm(data, true, parent); break;
    case PAGE_GEQ: form = new cGraphicEQForm(data, parent); break;
    case PAGE_COMP: form = new cCompressorForm(data, parent); break;
    case PAGE_INPUT_DELAY: form = new cInputDelayForm(data, parent); break;
    case PAGE_MIX_DELAY: form = new cMixDelayForm(data, this, parent); break;
    case PAGE_EXT_IN: form = new cMixChannelExternalInputForm(data, parent); break;
    case PAGE_FX_UNIT: form = new cFXUnitForm(data, mTabWidget); break;
    case PAGE_MIDI_STRIP: form = new cMIDIStripForm(data, parent); break;
    // A value that is no page leaves before anything is registered, and LoadAndActivate then stops
    // on the null.
    default: return nullptr;
    }
    AddChildForm(form);
    // Has to be done before LazyLoadTab is called for this tab, which is why LoadAndActivate makes
    // the page first.
    GetTab(page)->SetLinkedObject(form);
    mPages[size_t(page)] = form;
    return form;
}

cInsertForm *cProcessingForm::GetInsertAForm() const
{
    // Null until the page has been made. The cast holds because MakePage puts nothing but a
    // cInsertForm in this slot; the same goes for insert B.
    return static_cast<cInsertForm *>(GetPage(PAGE_INSERT_A));
}

cInsertForm *cProcessingForm::GetInsertBForm() const
{
    return static_cast<cInsertForm *>(GetPage(PAGE_INSERT_B));
}

void cProcessingForm::LoadAndActivate(ePage page)
{
    cFormBase *form = MakePage(page);
    if (form == nullptr)
        return;
    // Puts the page into the pane once and brings it to the front.
    mTabWidget->LazyLoadTab(GetTab(page));
    // A page that is already the current child is not announced again.
    if (form != GetCurrentChild())
        UpdateActiveChildAndInform(form);
}

void cProcessingForm::ShowActiveTab()
{
    // Gives -1 when no tab is active or the active one is not among this form's tabs; nothing is
    // loaded then.
    const int page = ActivePage();
    if (page < 0)
        return;
    LoadAndActivate(ePage(page));
}

void cProcessingForm::CreateAllForms()
{
    // Each page is activated as well as made, so the order decides which one is left active: the
    // filter page, as the last entry.
    for (ePage page : ProcessingFormDetail::CREATE_ALL_ORDER)
        LoadAndActivate(page);
}

int cProcessingForm::ActivePage() const
{
    cTab *tab = mTabWidget->GetActiveTab();
    if (tab == nullptr)
        return -1;
    // Finds the page by the tab's identity, not its position, so the swap of PEQ and compressor
    // does not affect the result.
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
        if (mTabs[size_t(page)] == tab)
            return page;
    return -1;
}

int cProcessingForm::ShownGroup() const
{
    cTabGroup *shown = mTabWidget->GetActiveGroup();
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
        if (shown != nullptr && mGroups[size_t(group)] == shown)
            return group;
    return -1;
}

void cProcessingForm::RequestPage(ePage page)
{
    // Asks for the tab only; the page itself is made by ShowActiveTab once the tab widget reports
    // the change. A caller that needs the form afterwards has to allow for null from GetPage.
    mTabWidget->RequestTabChange(GetTab(page));
}

// ------------------------------------------------------------ requests

int cProcessingForm::PageForState(eProcessingState state) const
{
    // Translates a requested state into the page that serves it on the selected channel; -1 means
    // this channel has none. One state can lead to different pages: delay is the input delay page
    // on an input and the mix delay page on a mix output with delays.
    if (mChannel == nullptr)
        return -1;
    const bool input = mChannel->IsInput();
    const bool mix = mChannel->IsMixOutput();
    switch (state)
    {
    case PROCESSING_STATE_PREAMP:
        if (input)
            return PAGE_PREAMP;
        return mix && mChannel->HasChannelTypeGotPreamp() ? PAGE_EXT_IN : -1;
    case PROCESSING_STATE_INSERT_A: return mChannel->HasInserts() ? PAGE_INSERT_A : -1;
    case PROCESSING_STATE_GATE: return mChannel->HasGate() ? PAGE_GATE : -1;
    case PROCESSING_STATE_PEQ:
        // The channel's own PEQ comes before the FX unit's, should a channel report both.
        if (mChannel->HasPEQ())
            return PAGE_CHANNEL_PEQ;
        return mChannel->HasFXUnitPEQ() ? PAGE_FX_UNIT_PEQ : -1;
    case PROCESSING_STATE_GEQ: return mChannel->HasGEQ() ? PAGE_GEQ : -1;
    case PROCESSING_STATE_COMP: return mChannel->HasComp() ? PAGE_COMP : -1;
    case PROCESSING_STATE_INSERT_B: return input ? PAGE_INSERT_B : -1;
    case PROCESSING_STATE_DELAY:
        if (input)
            return PAGE_INPUT_DELAY;
        return mix && mChannel->HasDelays() ? PAGE_MIX_DELAY : -1;
    case PROCESSING_STATE_FX_UNIT: return mChannel->IsFXSend() || mChannel->IsFXReturn() ? PAGE_FX_UNIT : -1;
    case PROCESSING_STATE_FILTER: return input ? PAGE_FILTER : -1;
    default: return -1;
    }
}

void cProcessingForm::ChangeProccessingTab(eProcessingState state)
{
    const int page = PageForState(state);
    // A state the channel has no page for leaves the current tab as it is.
    if (page >= 0)
        RequestPage(ePage(page));
}

void cProcessingForm::ShowPreampTab()
{
    // Narrower than ChangeProccessingTab with the preamp state, which on a mix channel with a
    // preamp would go to the external input page; here a mix channel does nothing.
    if (mChannel != nullptr && mChannel->IsInput())
        RequestPage(PAGE_PREAMP);
}

void cProcessingForm::ShowFiltersTab()
{
    ChangeProccessingTab(PROCESSING_STATE_FILTER);
}

void cProcessingForm::ShowGateTab()
{
    ChangeProccessingTab(PROCESSING_STATE_GATE);
}

void cProcessingForm::ShowInsertATab()
{
    ChangeProccessingTab(PROCESSING_STATE_INSERT_A);
}

void cProcessingForm::ShowInsertBTab()
{
    ChangeProccessingTab(PROCESSING_STATE_INSERT_B);
}

void cProcessingForm::ShowPEQTab()
{
    ChangeProccessingTab(PROCESSING_STATE_PEQ);
}

void cProcessingForm::ShowCompTab()
{
    ChangeProccessingTab(PROCESSING_STATE_COMP);
}

void cProcessingForm::ShowDelayTab()
{
    ChangeProccessingTab(PROCESSING_STATE_DELAY);
}

void cProcessingForm::ShowExtInTab()
{
    // The mix side's counterpart of ShowPreampTab: an input channel does nothing here.
    if (mChannel != nullptr && mChannel->IsMixOutput() && mChannel->HasChannelTypeGotPreamp())
        RequestPage(PAGE_EXT_IN);
}

void cProcessingForm::ShowGEQTab()
{
    ChangeProccessingTab(PROCESSING_STATE_GEQ);
}

void cProcessingForm::ForceMultiChannelTabForChannelType(cChannel *channel)
{
    if (channel == nullptr)
        return;
    // The choice of group follows ChangeChannel; a PAFL or unknown channel stays at -1 and changes
    // nothing.
    int group = -1;
    switch (channel->GetChannelKind())
    {
    case cChannel::INPUT_KIND: group = GROUP_INPUT; break;
    case cChannel::MIX_KIND:
        if (channel->IsFXSend())
            group = GROUP_FX_SEND;
        else if (!channel->IsPAFL())
            group = GROUP_MIX;
        break;
    case cChannel::DCA_KIND:
    case cChannel::MONITOR_KIND: group = GROUP_DCA; break;
    case cChannel::FX_RETURN_KIND: group = GROUP_FX_RETURN; break;
    case cChannel::MIDI_STRIP_KIND: group = GROUP_MIDI; break;
    default: break;
    }
    // Sets the active tab of that type's group without asking the tab widget to show the group, so
    // the shown channel need not be of this type.
    if (group >= 0)
        GetTabGroup(eGroup(group))->SetActiveTab(GetTab(PAGE_BANK));
}

void cProcessingForm::TryToTFTConnectFilter(bool lpf)
{
    if (mChannel == nullptr || !mChannel->IsInput())
        return;
    // Reaches the page only if it has been made; this call does not create it.
    if (auto *filters = static_cast<cFiltersForm *>(GetPage(PAGE_FILTER)))
        filters->TryToTFTConnectFilter(lpf);
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    ERR_TRACE("Unknown screen state %d", int(state));
}

void cProcessingForm::PermissionChanged(bool, eUserPermissions) {}

QRect cProcessingForm::GetContextMenuSetupGeometry() const
{
    // The full width of the form by the header's height, so the area ends where the tab widget
    // starts.
    return ProcessingFormDetail::ScaledRect(0, 0, 790, 40);
}

// ------------------------------------------------------------ processing order

void cProcessingForm::PEQCompOrderingChangedFrontEnd(cSwitchWidget *Selected)
{
    // True for the PEQ/Comp switch, false for any other pointer. mChannelOrderPEQComp is left
    // alone here, so the tabs move only when the ordering object reports the change.
    mOrderingObject->SetChannelPEQComp(Selected == mChannelPEQComp);
}

void cProcessingForm::PEQCompOrderingChangedBackend(bool PEQComp)
{
    // A repeated report of the known order ends here, as does one that arrives, being queued,
    // after the selection has moved to another kind of channel.
    if (mChannel == nullptr || !mChannel->IsInput() || PEQComp == mChannelOrderPEQComp)
        return;
    mChannelOrderPEQComp = PEQComp;
    UpdateTabOrderingForPEQCompChange();
}

void cProcessingForm::UpdateTabOrderingForPEQCompChange()
{
    // The switches follow without sending the order back.
    disconnect(mChannelOrder, &cRadioButtonContainer::SelectedButtonChanged, this,
               &cProcessingForm::PEQCompOrderingChangedFrontEnd);
    mChannelOrder->SetSelectedButton(mChannelOrderPEQComp ? mChannelPEQComp : mChannelCompPEQ);
    // Restores exactly the one connection removed above; without the disconnect, each update would
    // add another and a press would be sent several times.
    connect(mChannelOrder, &cRadioButtonContainer::SelectedButtonChanged, this,
            &cProcessingForm::PEQCompOrderingChangedFrontEnd);

    // Noted before the group is shown again and put back at the end, so the user stays on the same
    // tab while its position changes.
    cTab *active = mTabBar->GetActiveTab();
    cTabGroup *inputs = GetTabGroup(GROUP_INPUT);
    cTab *comp = GetTab(PAGE_COMP);
    cTab *peq = GetTab(PAGE_CHANNEL_PEQ);
    const int compIndex = inputs->GetTabs().indexOf(comp);
    const int peqIndex = inputs->GetTabs().indexOf(peq);
    // Swaps only when the tabs contradict the order. At the start PEQ is at index 6 and the
    // compressor at 7; for Comp/PEQ 7 is greater than 6, so they change places, and a second call
    // finds 6 and 7 reversed and does nothing.
    if ((mChannelOrderPEQComp && peqIndex > compIndex) || (!mChannelOrderPEQComp && compIndex > peqIndex))
    {
        inputs->SwapTabIndexes(comp, peq);
        // The bar is refreshed only if it shows the inputs. ChangeChannel comes here before it
        // switches groups, so another kind of channel's tabs may still be up.
        if (mTabWidget->GetActiveGroup() == inputs)
            mTabBar->ShowTabGroup(inputs);
    }
    // The underline marks the order with the compressor first; PEQ first is shown plain.
    const bool underline = !mChannelOrderPEQComp;
    // mUnderlined holds what the tabs show now, so they are repainted only on a real change.
    if (underline != mUnderlined)
    {
        comp->SetUnderlineLabel(underline);
        peq->SetUnderlineLabel(underline);
        mUnderlined = underline;
        for (cStyledTab *styled : mTabBar->GetShownTabs())
            styled->update();
    }
    mTabBar->SetActiveTab(active);
}

void cProcessingForm::PEQCompGlobalSwitchStateChanged()
{
    // Only noted here: nothing is sent until the question is answered with yes in
    // ActionPopupResult.
    mGlobalOrderPEQComp = true;
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cProcessingForm::CompPEQGlobalSwitchStateChanged()
{
    mGlobalOrderPEQComp = false;
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cProcessingForm::ApplyPEQCompGlobalStateChange()
{
    mOrderingObject->SetGlobalPEQComp(mGlobalOrderPEQComp);
}

void cProcessingForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Another popup's result, or any answer but yes, changes nothing; the noted order simply waits
    // to be overwritten by the next press.
    if (source != mConfirmation || result != MESSAGE_RESULT_POSITIVE)
        return;
    ApplyPEQCompGlobalStateChange();
    emit CloseContextMenuSignal();
}

void cProcessingForm::CloseContextMenuSlot()
{
    mMenu->ForceClose();
}

// ------------------------------------------------------------ bookmarks

BookmarkCandidateList cProcessingForm::GetBookmarkCandidates() const
{
    using namespace ProcessingFormDetail;
    BookmarkCandidateList candidates;
    // All fourteen are listed whichever group is shown, and the complete list goes to
    // PositionVisibleCandidates at the end.
    for (const sCandidate &candidate : CANDIDATES)
    {
        sBookmarkCandidate entry;
        entry.mPath = QString::fromLatin1(candidate.mPath);
        entry.mObjectName = QString::fromLatin1(candidate.mObjectName);
        candidates.append(entry);
        // The sub-tabs can be offered only once the mix delay page exists; before that the plain
        // "Delay" entry stands alone.
        if (qstrcmp(candidate.mPath, "Delay") == 0)
            if (auto *delay = static_cast<cMixDelayForm *>(GetPage(PAGE_MIX_DELAY)))
                candidates.append(delay->GetSubTabPositionedBookmarkCandidates(QStringLiteral("Delay/")));
    }
    // Every page but the bank is a page of one channel, which GoToBookmark
    // needs to find it again: the bookmark stores the selected channel.
    for (sBookmarkCandidate &candidate : candidates)
        candidate.mChannelSpecific = candidate.mPath != QLatin1String("Bank");
    // The form's rectangle is handed over in global screen coordinates, hence mapToGlobal on its
    // origin.
    return sBookmarkCandidate::PositionVisibleCandidates(candidates, QRect(mapToGlobal(QPoint(0, 0)), size()), this,
                                                         nullptr);
}

void cProcessingForm::GoToBookmark(const QString &path, const sChannelStripKey &key)
{
    // Splits at the first slash: "Delay/X" gives the section "Delay" and the rest "X", and a path
    // without a slash leaves the rest empty. Only the mix delay page uses the rest.
    const QString section = path.section(QLatin1Char('/'), 0, 0);
    const QString rest = path.section(QLatin1Char('/'), 1);
    const auto is = [&section](const char *name) { return section == QLatin1String(name); };
    // "None" counts as the bank only when the key has no strip.
    if (is("Bank") || (key.mChannelStripType == NO_CHANNEL_STRIP && is("None")))
    {
        // A type outside this range, or the one excepted within it, requests nothing, and the path
        // still ends here without reaching the switch.
        if (key.mChannelStripType >= NO_CHANNEL_STRIP && key.mChannelStripType <= STEREO_PAFL_CHANNEL &&
            key.mChannelStripType != 9)
            RequestPage(PAGE_BANK);
        return;
    }
    // The key's type decides which sections are accepted, but most of the calls below test
    // mChannel. The jump therefore relies on the key's channel being selected already; if the
    // kinds differ, such a call does nothing.
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        if (is("Overview"))
            RequestPage(PAGE_INPUT_OVERVIEW);
        else if (is("Preamp"))
            ShowPreampTab();
        else if (is("Filter"))
            ShowFiltersTab();
        else if (is("Gate"))
            ShowGateTab();
        else if (is("InsertA"))
            ShowInsertATab();
        else if (is("PEQ"))
            ShowPEQTab();
        else if (is("Comp"))
            ShowCompTab();
        else if (is("InsertB"))
            ShowInsertBTab();
        else if (is("Delay") && mChannel != nullptr && mChannel->IsInput())
            RequestPage(PAGE_INPUT_DELAY);
        break;
    case FX_RETURN_CHANNEL:
        // An FX return has one section more than the sends, its PEQ; everything else it shares
        // with them through the fallthrough.
        if (is("PEQ"))
        {
            ShowPEQTab();
            break;
        }
        [[fallthrough]];
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (is("FXUnit") && mChannel != nullptr && (mChannel->IsFXSend() || mChannel->IsFXReturn()))
            RequestPage(PAGE_FX_UNIT);
        break;
    case MIDI_STRIP_CHANNEL:
        if (is("MIDIStrip"))
            RequestPage(PAGE_MIDI_STRIP);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    case MONO_PAFL_CHANNEL:
    case STEREO_PAFL_CHANNEL:
        // Mix channels have no "Filter", "Gate" or "InsertB" here; such a path matches nothing and
        // leaves the tab as it is.
        if (is("Overview"))
            RequestPage(PAGE_MIX_OVERVIEW);
        else if (is("ExtIn"))
            ShowExtInTab();
        else if (is("InsertA"))
            ShowInsertATab();
        else if (is("PEQ"))
            ShowPEQTab();
        else if (is("NEQ"))
            ShowGEQTab();
        else if (is("Comp"))
            ShowCompTab();
        else if (is("Delay") && mChannel != nullptr && mChannel->IsMixOutput() && mChannel->HasDelays())
        {
            RequestPage(PAGE_MIX_DELAY);
            // Comes after the request, which can have made the page by now; if it has not, only
            // the sub-tab part of the path is dropped.
            if (auto *delay = static_cast<cMixDelayForm *>(GetPage(PAGE_MIX_DELAY)))
                delay->GoToBookmark(rest);
        }
        break;
    // Types without a case, DCAs among them, can be reached by a "Bank" path only.
    default: break;
    }
}

QString cProcessingForm::GetCurrentFormPath() const
{
    const int page = ActivePage();
    // Empty when no known tab is active or no group is shown, so the section table is never read
    // with -1.
    if (page < 0 || ShownGroup() < 0)
        return QString();
    QString path = QString::fromLatin1(ProcessingFormDetail::PATH_SECTIONS[page]);
    // The mix delay page adds its own sub-path after a slash, the form GoToBookmark takes apart
    // again; the input delay page yields plain "Delay".
    if (page == PAGE_MIX_DELAY)
        if (auto *delay = static_cast<cMixDelayForm *>(GetPage(PAGE_MIX_DELAY)))
            path += QLatin1Char('/') + delay->GetCurrentFormPath();
    return path;
}
