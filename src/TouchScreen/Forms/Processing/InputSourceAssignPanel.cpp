/*
 * Lets the user choose a source type and number for a channel, and patches that choice only on
 * apply. UpdateToReceivePoint loads the source now patched into the list and number field; edits
 * arrive through SocketSelectChanged and SocketViewChanged. TestForDirtyStatus then compares
 * choice and patch, sets mDirty and mApplicable and tells the host through ApplyCancelUpdated.
 * Steps that touch several widgets suspend this test and run it once at the end. The same class
 * serves as one alternative source's panel or, with mMixExternalInput set, as the source part of a
 * page.
 */
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"

#include "QVTCommon/Protocol/InputPreampFormProtocol.h"

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/SourceListItems.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace InputSourceAssignPanelDetail
{
using P = cInputSourceAssignPanel;

// Looks the text up in the shared cUICommonTr context, not in this class's own, so the translation
// comes from the entries kept there.
QString CommonTr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

// The strip types of the mix output entries, from the mono groups on.
const eChannelStripType MIX_OUTPUT_TYPES[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                              STEREO_AUX_CHANNEL, MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                              STEREO_MATRIX_CHANNEL};

cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}

// These small getters give null while the holder or the manager behind it does not exist, and the
// code below tests for that instead of assuming a complete set of managers.
cAudioSendReceivePointManager *Points()
{
    return Holder() != nullptr ? Holder()->GetAudioSendReceivePointManager() : nullptr;
}

cSocketProxyManager *Proxies()
{
    return Holder() != nullptr ? Holder()->GetSocketProxyManager() : nullptr;
}

cAudioSendPoint *Unassigned()
{
    return Points() != nullptr ? Points()->GetUnassignedSendPoint() : nullptr;
}

cAudioSendPoint *SendPoint(int type, UWORD number)
{
    return Points() != nullptr ? Points()->GetSendPoint(eAudioSourceType(type), number) : nullptr;
}

// Returned by value and fetched anew on each call, so callers work with the configuration of that
// moment.
sMixerConfigurationSettings Mixer()
{
    return sRackConfiguration::Current().mMixerConfiguration;
}

// The socket location of a socket entry of the list; -1 for the others.
int LocationOfSelection(UBYTE selection)
{
    switch (selection)
    {
    case P::VODAZUV_INPUT_SOCKET_SELECTION:
        return cSocket::LOC_VODAZUV_LOCAL;
    case P::SURFACE_INPUT_SOCKET_SELECTION:
        return cSocket::LOC_SURFACE_LOCAL;
    case P::SURFACE_STROND_SELECTION:
        return cSocket::LOC_SURFACE_STROND;
    case P::SURFACE_IO_PORT_A_SELECTION:
        return cSocket::LOC_SURFACE_IO_PORT_A;
    case P::SURFACE_IO_PORT_B_SELECTION:
        return cSocket::LOC_SURFACE_IO_PORT_B;
    case P::SURFACE_USB_SELECTION:
        return cSocket::LOC_SURFACE_USB;
    case P::VODAZUV_STROND_A_SELECTION:
        return cSocket::LOC_VODAZUV_STROND_12;
    case P::VODAZUV_STROND_B_SELECTION:
        return cSocket::LOC_VODAZUV_STROND_34;
    case P::VODAZUV_IO_PORT_A_SELECTION:
        return cSocket::LOC_VODAZUV_IO_PORT_A;
    case P::VODAZUV_IO_PORT_B_SELECTION:
        return cSocket::LOC_VODAZUV_IO_PORT_B;
    case P::VODAZUV_IO_PORT_C_SELECTION:
        return cSocket::LOC_VODAZUV_IO_PORT_C;
    case P::VODAZUV_MAIN_ZORVANE_SELECTION:
        return cSocket::LOC_VODAZUV_ZORVANE_MAIN;
    // Unassigned, FX, the signal generator, the mix outputs and PAFL have no socket location;
    // IsSocketSelection is built on this -1.
    default:
        return -1;
    }
}

// The list entry of a socket location; INVALID_SELECTION for the others.
UBYTE SelectionOfLocation(int location)
{
    // Searches LocationOfSelection backwards, so a new socket entry needs adding in that one
    // switch only, as long as it lies in this range. Entry 0 is unassigned and is skipped. The
    // location must be a real one: -1 would match the first entry here that is not a socket.
    for (UBYTE selection = 1; selection <= P::VODAZUV_MAIN_ZORVANE_SELECTION; ++selection)
    {
        if (LocationOfSelection(selection) == location)
            return selection;
    }
    return P::INVALID_SELECTION;
}

bool IsSocketSelection(int selection)
{
    return LocationOfSelection(UBYTE(selection)) >= 0;
}

// Lists the input sockets of a location in the manager's order; the position in this vector is the
// number the user picks. The pointers are borrowed from the manager's list, which holds the owning
// ones. A negative location or a missing manager gives an empty vector.
std::vector<cSocketProxy *> InputProxies(int location)
{
    std::vector<cSocketProxy *> proxies;
    cSocketProxyList *list = Proxies() != nullptr && location >= 0
                                 ? Proxies()->GetInputSockets(cSocket::eSocketLocation(location))
                                 : nullptr;
    if (list != nullptr)
    {
        for (auto it = list->constBegin(); it != list->constEnd(); ++it)
            proxies.push_back(it->get());
    }
    return proxies;
}
} // namespace InputSourceAssignPanelDetail

// Makes the panel for one alternative source. The socket list starts with the local rack sockets
// and is replaced whenever a socket entry is chosen.
cInputSourceAssignPanel::cInputSourceAssignPanel(eActiveInputSource source, cFormBase *form, QWidget *parent)
    : cStyledPanel(parent), mSource(source), mForm(form)
{
    using namespace InputSourceAssignPanelDetail;
    mSocketList = InputProxies(cSocket::LOC_VODAZUV_LOCAL);
    mSignalGeneratorPoint = SendPoint(SOURCE_SIGNAL_GENERATOR, 0);
    CreateUI();
}

// Makes the panel for a page. inputChannel separates the two pages that use it: it picks the
// driver names and, in ApplyPressed, where the source is patched.
cInputSourceAssignPanel::cInputSourceAssignPanel(cFormBase *form, QWidget *parent, bool inputChannel)
    : cStyledPanel(parent), mSource(ACTIVE_INPUT_SOURCE_NONE), mMixExternalInput(true),
      mInputChannelPage(inputChannel), mForm(form)
{
    using namespace InputSourceAssignPanelDetail;
    mSocketList = InputProxies(cSocket::LOC_VODAZUV_LOCAL);
    mSignalGeneratorPoint = SendPoint(SOURCE_SIGNAL_GENERATOR, 0);
    CreateUI();
}

// The name manager was given this panel as a listener, so the registration for the last key has to
// end before the panel goes.
cInputSourceAssignPanel::~cInputSourceAssignPanel()
{
    using namespace InputSourceAssignPanelDetail;
    cUINameColourManager *names = Holder() != nullptr ? Holder()->GetUINameColourManager() : nullptr;
    if (mNameKey.mChannelStripType != NO_CHANNEL_STRIP && names != nullptr)
        names->StopListeningToNameChanges(this, mNameKey);
}

// The source lists, the number field and the source button each get such a block, which ties them
// to the one input patchbay permission.
cPermissionBlockingWidget *cInputSourceAssignPanel::Block(QWidget *target)
{
    auto *block =
        new cPermissionBlockingWidget(target, mForm, eUserPermissions(INPUT_PATCHBAY_PERMISSION), true);
    return block;
}

cListSelectionWidget *cInputSourceAssignPanel::CreateSourceList(const char *name, bool stereo)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*mForm, this);
    list->setObjectName(QString::fromLatin1(name));
    if (mMixExternalInput)
        list->setGeometry(10, 60, 200, 35);
    else
        list->setGeometry(75, 30, 200, 35);
    list->Init(mForm, mForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
               fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    list->GetUserControl()->setObjectName(QStringLiteral("SocketTypeSelect"));
    // Open, the list's drop-down is what the help speaks of.
    if (list->GetPopup() != nullptr)
        list->GetPopup()->SetHelpName(QStringLiteral("SocketTypeSelect"));
    // Items are added in selection order, so a list index is a selection value and means the same
    // in the mono and the stereo list. Entries that cannot be used are made inactive later, not
    // left out, since a gap would shift the indices after it.
    for (int index = 0; index < NUMBER_OF_SELECTIONS; ++index)
        list->AddItem(SelectionText(index, stereo), true);
    // Starts on the unassigned entry. The list's signals are not connected until ConnectSignals,
    // so this does not run SocketSelectChanged.
    list->SetCurrentIndex(0);
    Block(list);
    return list;
}

// Builds the widgets first and their drivers last, as the drivers take the finished controls. No
// channel is needed yet.
void cInputSourceAssignPanel::CreateUI()
{
    using namespace InputSourceAssignPanelDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // This part has to come first: it fixes the panel's size, which the shade copies further down.
    if (mMixExternalInput)
        CreateMixExternalInputUI();
    else
        CreateInputSourceUI();

    // The two lists lie in the same place and ChangeChannel shows one of them. Both exist
    // throughout, so switching between mono and stereo channels builds nothing new.
    mMonoSelect = CreateSourceList("SourceSelectMono", false);
    mStereoSelect = CreateSourceList("SourceSelectStereo", true);
    mStereoSelect->hide();

    // Positions of the PAFL warning, number label, number field, socket
    // status, name and cross: the input source panel's, then the external
    // input's.
    static const QRect PLACES[2][6] = {
        {{75, 75, 200, 15}, {270, 10, 160, 15}, {310, 30, 80, 40}, {400, 30, 40, 40}, {305, 75, 90, 15},
         {400, 35, 30, 30}},
        {{10, 10, 160, 15}, {190, 40, 160, 15}, {230, 60, 80, 40}, {313, 60, 40, 40}, {225, 105, 90, 15},
         {313, 65, 30, 30}}};
    // Row 0 serves the source panels and row 1 the pages; the six rectangles of a row are used in
    // the order given above.
    const QRect *place = PLACES[mMixExternalInput ? 1 : 0];

    // The pages' warning is in the warning font, the source panels' in the
    // small one.
    mPAFLWarning = new cTextDisplay(mMixExternalInput ? CommonTr("Do NOT PAFL this!")
                                                      : CommonTr("Do NOT PAFL this Channel!"),
                                    mMixExternalInput ? fonts->mYellowTextStyle : fonts->mSmallYellowTextStyle, this);
    mPAFLWarning->setObjectName(QStringLiteral("PAFLWarning"));
    mPAFLWarning->setGeometry(place[0]);
    mPAFLWarning->SetAlignment(Qt::AlignCenter);
    mPAFLWarning->hide();

    mNumberLabel = new cTextDisplay(CommonTr("Socket"), fonts->mSmallLabelStyle, this);
    mNumberLabel->setObjectName(QStringLiteral("SocketLabel"));
    mNumberLabel->setGeometry(place[1]);
    mNumberLabel->SetAlignment(Qt::AlignCenter);

    mNumberControl = new cValueWidget(int(mForm->GetControlFlags()), this);
    // Its value text, which the number's driver writes, comes with Init.
    mNumberControl->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mNumberControl->setFixedSize(place[2].size());
    mNumberControl->setObjectName(QStringLiteral("SocketField"));
    mNumberControl->setGeometry(place[2]);
    Block(mNumberControl);

    mSocketStatus = new cSocketStatusWidget(this);
    mSocketStatus->setGeometry(place[3]);

    mChannelName = new cTextDisplay(QString(), fonts->mSmallLabelStyle, this);
    mChannelName->setObjectName(QStringLiteral("ChannelName"));
    mChannelName->setGeometry(place[4]);
    mChannelName->SetAlignment(Qt::AlignCenter);

    mCross = new cImageWidget(this);
    mCross->setGeometry(place[5]);
    mCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mCross->hide();

    mShade = new cColouredWidget(this, QColor(0, 40, 50, 150));
    mShade->setGeometry(QRect(QPoint(0, 0), size()));
    // The shade is only a tint: presses go through it to the source button, which must still work
    // so that a shaded source can be made active.
    mShade->setAttribute(Qt::WA_TransparentForMouseEvents);
    mShade->hide();

    const int screen = mForm->GetTouchScreenType();
    if (mMixExternalInput)
    {
        // One external input or preamp page per screen: its drivers go by
        // their own names.
        const std::string page =
            mInputChannelPage ? InputPreampFormProtocol::SOURCE_DRIVER_STEM : "Mix External Input";
        mMonoDriver = new cListboxControlDriverWrapper(mMonoSelect->GetUserControl(),
                                                       (page + " Mono Source Select").c_str(),
                                                       mForm->GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::SWITCH);
        mStereoDriver = new cListboxControlDriverWrapper(mStereoSelect->GetUserControl(),
                                                         (page + " Stereo Source Select").c_str(),
                                                         mForm->GetExternalControllerManager(),
                                                         cListboxControlDriverWrapper::SWITCH);
        mNumberDriver = new cUserControlDataRepresenter(
            mNumberControl, (page + " Socket Driver").c_str(), cProjectUIUtility::GetDefaultRepresentedData(),
            mForm->GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    }
    else
    {
        // The source number in the driver names keeps the panels of one screen apart, and the
        // screen prefix does the same between screens.
        const std::string number = std::to_string(int(mSource));
        mMonoDriver = new cListboxControlDriverWrapper(
            mMonoSelect->GetUserControl(),
            cControlData::ApplyPrefix(screen, ("Input Preamp Popup Mono Source Select " + number).c_str()),
            mForm->GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        mStereoDriver = new cListboxControlDriverWrapper(
            mStereoSelect->GetUserControl(),
            cControlData::ApplyPrefix(screen, ("Input Preamp Popup Stereo Source Select " + number).c_str()),
            mForm->GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        mNumberDriver = new cUserControlDataRepresenter(
            mNumberControl, cControlData::ApplyPrefix(screen, ("Input Preamp Popup Socket Driver " + number).c_str()),
            cProjectUIUtility::GetDefaultRepresentedData(), mForm->GetExternalControllerManager(), cUserControl::DELTA,
            false, nullptr);
    }
    // The drivers name their controls after themselves; the panel's own
    // names go back on.
    mNumberControl->setObjectName(QStringLiteral("SocketField"));
    mMonoSelect->setObjectName(QStringLiteral("SourceSelectMono"));
    mStereoSelect->setObjectName(QStringLiteral("SourceSelectStereo"));
    for (cListSelectionWidget *list : {mMonoSelect, mStereoSelect})
        list->GetUserControl()->setObjectName(QStringLiteral("SocketTypeSelect"));
}

void cInputSourceAssignPanel::CreateMixExternalInputUI()
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    setFixedSize(484, 130);
    SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    SetFont(fonts->mPanelTitleStyle);
    SetTitle(tr("Source Select"), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
             Qt::AlignHCenter);
    // A title names the panel after itself; its own name goes back on.
    setObjectName(QStringLiteral("SourceSelectPanel"));
}

void cInputSourceAssignPanel::CreateInputSourceUI()
{
    setFixedSize(470, 95);
    SetStyle(QStringLiteral("DEFAULT"));

    // The button is made only in this mode. On the pages mSourceButton stays null, which is why
    // shared code tests it first.
    mSourceButton = new cSwitchWidget(this);
    mSourceButton->setObjectName(QStringLiteral("InputSourceButton"));
    mSourceButton->setGeometry(15, 30, 45, 35);
    SetSwitchStyleAndFonts(mSourceButton, QStringLiteral("LATCHING_GREY_GREEN"));
    if (mSource >= ACTIVE_INPUT_SOURCE_NONE && mSource <= ACTIVE_INPUT_SOURCE_D)
    {
        // A source value of 2 gives 'A' + 1, the letter B. The max keeps a value of 0 at A instead
        // of the character before it.
        const QString letter(QChar('A' + std::max(0, int(mSource) - 1)));
        mSourceButton->SetLabelText(letter);
    }
    else
    {
        ERR_TRACE("Unhandled ActiveInputSource: %d", int(mSource));
    }
    Block(mSourceButton);
}

// Gives the text of a list entry. The table is indexed by selection value, so its order must
// follow the selection enumeration.
QString cInputSourceAssignPanel::SelectionText(int index, bool stereo)
{
    using namespace InputSourceAssignPanelDetail;
    // The socket, FX and link entries are named as in the other source
    // lists; USB and the signal generator only here.
    static const int SHARED[] = {SOURCE_SELECTION_UNASSIGNED,     SOURCE_SELECTION_RACK_SOCKETS,
                                 SOURCE_SELECTION_SURFACE_SOCKETS, SOURCE_SELECTION_SURFACE_PX_56,
                                 SOURCE_SELECTION_SURFACE_IO_PORT_4, SOURCE_SELECTION_SURFACE_IO_PORT_5,
                                 -1,                               SOURCE_SELECTION_RACK_PX_12,
                                 SOURCE_SELECTION_RACK_PX_34,      SOURCE_SELECTION_RACK_IO_PORT_1,
                                 SOURCE_SELECTION_RACK_IO_PORT_2,  SOURCE_SELECTION_RACK_IO_PORT_3,
                                 SOURCE_SELECTION_RACK_FX,         -1,
                                 SOURCE_SELECTION_MAIN_ZORVANE};
    // USB and the signal generator are answered before the table is read, because their places in
    // it hold -1, which is no source selection.
    if (index == SURFACE_USB_SELECTION)
        return CommonTr("USB", "Audio source/destination");
    if (index == SIG_GEN_SELECTION)
        return CommonTr("SigGen", "Audio source/destination");
    if (index >= 0 && index <= VODAZUV_MAIN_ZORVANE_SELECTION)
        return cSourcesListItem::CreateDescription(eSourceSelection(SHARED[index]));
    if (index == MC_PAFL_OUT_SELECTION)
        return CommonTr("PAFL", "Audio source/destination");
    // Must precede the range test below, which would otherwise give this entry the ordinary main
    // channel name in the stereo list too.
    if (index == SC_STEREO_MAIN_OUT_SELECTION && stereo)
        return CommonTr("Stereo Main", "Audio source/destination");
    // The mix output entries are consecutive, so the distance from the first one is the index into
    // MIX_OUTPUT_TYPES.
    if (index >= MC_MONO_GROUP_OUT_SELECTION && index <= MC_STEREO_MATRIX_OUT_SELECTION)
        return cProjectUIUtility::GetChannelTypeFullName(MIX_OUTPUT_TYPES[index - MC_MONO_GROUP_OUT_SELECTION],
                                                         true);
    return QString();
}

// Connects the panel's widgets and the topology, apart from construction. To be called once: a
// second call would connect the slots again and run them twice for one change.
void cInputSourceAssignPanel::ConnectSignals()
{
    connect(mMonoSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInputSourceAssignPanel::SocketSelectChanged);
    connect(mStereoSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInputSourceAssignPanel::SocketSelectChanged);
    connect(mNumberDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInputSourceAssignPanel::SocketViewChanged);
    if (cSocketProxyManager *proxies = InputSourceAssignPanelDetail::Proxies())
    {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cInputSourceAssignPanel::TopologyChanged);
        // The signal reports later changes only, so the present connection is applied by hand to
        // set the inactive entries from the start.
        TopologyChanged(proxies->GetZorvaneConnection());
    }
    if (mSourceButton != nullptr)
        mButtonConnection = connect(mSourceButton, &cSwitchWidget::StateChangedSignal, this,
                                    &cInputSourceAssignPanel::SetActiveInputChannel);
}

bool cInputSourceAssignPanel::IsStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo();
}

// The list that counts is the visible one; without a channel IsStereo is false and the mono list
// is used.
cListSelectionWidget *cInputSourceAssignPanel::GetSourceSelect() const
{
    return IsStereo() ? mStereoSelect : mMonoSelect;
}

int cInputSourceAssignPanel::GetSourceSelectWidgetCurrentIndex() const
{
    return GetSourceSelect()->CurrentIndex();
}

// Moves the panel to another channel. The old channel's connections go first, or its reports would
// still change this panel. It does not load the new channel's patched source; UpdateToReceivePoint
// does that. With a null channel the widgets stay as they are and nothing is connected.
void cInputSourceAssignPanel::ChangeChannel(cChannel *channel)
{
    if (mChannel != nullptr)
    {
        disconnect(mReceivePointConnection);
        disconnect(mActiveConnection);
    }
    mChannel = channel;
    if (mChannel == nullptr)
        return;
    mStereoSelect->setVisible(mChannel->IsStereo());
    mMonoSelect->setVisible(!mChannel->IsStereo());
    // A mix's host follows the external input itself.
    if (mMixExternalInput)
        return;
    mReceivePointConnection = connect(mChannel, &cChannel::InputChannelStartReceivePointUpdated, this,
                                      &cInputSourceAssignPanel::ReceivePointUpdated);
    mActiveConnection =
        connect(mChannel, &cChannel::ActiveInputChannelChanged, this, &cInputSourceAssignPanel::SetSelectedButtonIndex);
    // Shows the present active source at once, as the signal connected above speaks only when it
    // changes.
    SetSelectedButtonIndex(UBYTE(mChannel->GetActiveInputSource()));
}

// Sets the button from code. The state signal is disconnected meanwhile, since it would otherwise
// count as a press and make SetActiveInputChannel change the channel's active source.
void cInputSourceAssignPanel::SetButtonState(bool on)
{
    if (mSourceButton == nullptr)
        return;
    disconnect(mButtonConnection);
    mSourceButton->SetState(on ? 1 : 0);
    mButtonConnection = connect(mSourceButton, &cSwitchWidget::StateChangedSignal, this,
                                &cInputSourceAssignPanel::SetActiveInputChannel);
}

// Shows whether this panel's source is the active one. With B active, panel B gets the blue border
// and no panel is shaded; with none active, the panels other than A are shaded.
void cInputSourceAssignPanel::SetSelectedButtonIndex(UBYTE Active)
{
    if (mMixExternalInput)
        return;
    const bool mine = Active == UBYTE(mSource);
    SetButtonState(mine);
    SetStyle(mine ? QStringLiteral("DEFAULT_BLUE_BORDER") : QStringLiteral("DEFAULT"));
    // With the alternative sources off, only source A feeds the channel.
    mShade->setVisible(Active == ACTIVE_INPUT_SOURCE_NONE && mSource != ACTIVE_INPUT_SOURCE_A);
    if (mShade->isVisible())
        mShade->raise();
}

// Handles a press on the source button. Switching on hides the shade at once and makes this source
// active; the button and border follow when the channel reports back to SetSelectedButtonIndex.
// Switching off changes nothing on the channel.
void cInputSourceAssignPanel::SetActiveInputChannel(UBYTE State)
{
    if (mChannel == nullptr)
        return;
    if (State != 0)
    {
        mShade->hide();
        mChannel->SetActiveInputChannel(UBYTE(mSource));
    }
    else if (mChannel->GetActiveInputSource() == mSource)
    {
        // The active source cannot be switched off by pressing it again.
        SetButtonState(true);
    }
}

// Suspends the test and returns true only to the caller that did so. The result must be handed to
// PerformTestForDirtyStatus. In CancelPressed, for example, the outer call gets true, while
// UpdateToReceivePoint and SocketSelectChanged inside it get false, so a single test runs, after
// the last widget has changed.
bool cInputSourceAssignPanel::SuspendTestForDirtyStatus()
{
    const bool wasRunning = !mSuspended;
    mSuspended = true;
    return wasRunning;
}

void cInputSourceAssignPanel::PerformTestForDirtyStatus(bool perform)
{
    // A nested caller ends here and leaves the test suspended for the outer one.
    if (!perform)
        return;
    mSuspended = false;
    TestForDirtyStatus();
}

cInputSourceAssignPanel::sSourceSettings cInputSourceAssignPanel::CalculateCurrentSourceSettings() const
{
    return CalculateSourceSettings(mPatchedSource);
}

// Turns a send point into the list entry and number that would choose it, the reverse of
// CalculateSendPoints. A point it cannot place gives back the settings as created; callers compare
// the selection with INVALID_SELECTION before they use it. Numbers depend on the channel: for
// pairwise sources a stereo channel counts pairs and a mono channel counts halves.
cInputSourceAssignPanel::sSourceSettings
cInputSourceAssignPanel::CalculateSourceSettings(const cAudioSendPoint *point) const
{
    using namespace InputSourceAssignPanelDetail;
    sSourceSettings settings;
    if (mChannel == nullptr || point == nullptr)
        return settings;
    const bool stereo = mChannel->IsStereo();
    const UWORD number = point->GetSourceNumber();
    const int kind = point->GetParentType();
    switch (kind)
    {
    case AUDIO_POINT_PARENT_FX_UNIT:
        return sSourceSettings{RACK_FX_SELECTION, number};
    case AUDIO_POINT_PARENT_SOCKET:
    {
        // The parent is not known as a QObject through its own type, hence the dynamic cast to the
        // type the proxy manager asks for.
        cSocketProxy *proxy =
            Proxies() != nullptr ? Proxies()->GetProxyForSocket(dynamic_cast<QObject *>(point->GetParent()))
                                 : nullptr;
        // The preamp and external input pages skip a socket without a
        // proxy and name no location; the four source panels name both.
        if (proxy == nullptr)
        {
            if (!mMixExternalInput)
                ERR_TRACE("Unhandled Socket Type: %d", -1);
            return settings;
        }
        const int location = proxy->GetProxyKey().mLocation;
        const UBYTE selection = SelectionOfLocation(location);
        if (selection == INVALID_SELECTION)
        {
            if (mMixExternalInput)
                ERR_TRACE("Unhandled Socket Type");
            else
                ERR_TRACE("Unhandled Socket Type: %d", location);
            return settings;
        }
        const std::vector<cSocketProxy *> proxies = InputProxies(location);
        const auto at = std::find(proxies.begin(), proxies.end(), proxy);
        // The number is the proxy's place in its location's list. A proxy not found there gets
        // 0xFFFF, for which ShowSelectedNumber finds no socket.
        return sSourceSettings{selection, at != proxies.end() ? UWORD(at - proxies.begin()) : UWORD(0xFFFF)};
    }
    case AUDIO_POINT_PARENT_PAFL:
        // PAFL point 6 is number 3 for a stereo channel and number 6 for a mono one.
        return sSourceSettings{MC_PAFL_OUT_SELECTION, UWORD(stereo ? number / 2 : number)};
    case AUDIO_POINT_PARENT_NONE:
    case AUDIO_POINT_PARENT_CHANNEL:
    {
        const int type = point->GetSourceType();
        if (type >= SOURCE_MONO_GROUP && type <= SOURCE_STEREO_MATRIX)
        {
            // Stereo groups, auxes and matrices have a left point 2n and a right point 2n + 1. For
            // a stereo channel point 7 of a stereo aux therefore gives 7 / 2 = 3, and number 3
            // leads back to points 6 and 7. Mains are not halved, as their numbers count single
            // outputs even for a stereo channel.
            const bool halved = stereo && (type == SOURCE_STEREO_GROUP || type == SOURCE_STEREO_AUX ||
                                           type == SOURCE_STEREO_MATRIX);
            return sSourceSettings{UBYTE(type - SOURCE_MONO_GROUP + MC_MONO_GROUP_OUT_SELECTION),
                                   UWORD(halved ? number / 2 : number)};
        }
        // A monitor point other than 9 has no entry of its own in the list and shows as
        // unassigned.
        if (type == SOURCE_MONITOR)
            return sSourceSettings{UBYTE(number == 9 ? SIG_GEN_SELECTION : UNASSIGN_SELECTION), 0};
        if (type == SOURCE_SIGNAL_GENERATOR)
        {
            // Compared by type and number, so a different object for the same signal generator
            // point still counts.
            const bool own = mSignalGeneratorPoint != nullptr &&
                             mSignalGeneratorPoint->GetSourceType() == point->GetSourceType() &&
                             mSignalGeneratorPoint->GetSourceNumber() == number;
            return sSourceSettings{UBYTE(own ? SIG_GEN_SELECTION : UNASSIGN_SELECTION), 0};
        }
        return sSourceSettings{UNASSIGN_SELECTION, 0};
    }
    default:
        ERR_TRACE("I don't think we should get this far.");
        return settings;
    }
}

// Answers whether choice and patch differ without changing mDirty or informing the host, unlike
// TestForDirtyStatus.
bool cInputSourceAssignPanel::CalculateDirtyStatus() const
{
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    return settings.mSelection == INVALID_SELECTION || settings.mSelection != GetSourceSelectWidgetCurrentIndex() ||
           settings.mNumber != mSelectedNumber;
}

// Prepares the number field, labels and warnings for the chosen entry. The index is read from the
// visible list, not from the argument, because both lists are connected here. UpdateToReceivePoint
// also calls it directly when the entry stays the same.
void cInputSourceAssignPanel::SocketSelectChanged(int Index)
{
    Q_UNUSED(Index)
    using namespace InputSourceAssignPanelDetail;
    // Changing the driver's data set can report a new number through SocketViewChanged. A test at
    // that moment would see the new entry with a number range not yet settled.
    const bool wasRunning = SuspendTestForDirtyStatus();
    mSocketStatus->SetSocket(nullptr);
    mPAFLWarning->hide();
    mCross->hide();
    const int index = GetSourceSelectWidgetCurrentIndex();
    const bool stereo = IsStereo();
    const sRepresentedData *stereoOrDefault =
        stereo ? cProjectUIUtility::GetStereoRepresentedData() : cProjectUIUtility::GetDefaultRepresentedData();

    // Unassigned and the signal generator have nothing to number, so the field and its label go.
    const bool showNumber = index != UNASSIGN_SELECTION && index != SIG_GEN_SELECTION;
    mNumberLabel->setVisible(showNumber);
    mNumberControl->setVisible(showNumber);
    mChannelName->setVisible(index >= MC_MONO_GROUP_OUT_SELECTION && index <= MC_PAFL_OUT_SELECTION);
    if (!showNumber)
    {
        // The rotary must not go on turning a number that is no longer shown.
        mNumberControl->PublicRequestDisconnection();
        mNumberDriver->SetDataSet(stereoOrDefault);
    }
    else if (IsSocketSelection(index))
    {
        mNumberLabel->SetText(CommonTr("Socket"));
        // Replaced together with the entry, since ShowSelectedNumber and CalculateSendPoints use
        // the chosen number as an index into this list.
        mSocketList = InputProxies(LocationOfSelection(UBYTE(index)));
        // These three locations take their number texts from the socket manager; the others count
        // plainly from 0 to the last usable socket.
        if (index == VODAZUV_INPUT_SOCKET_SELECTION || index == SURFACE_INPUT_SOCKET_SELECTION ||
            index == VODAZUV_MAIN_ZORVANE_SELECTION)
        {
            const sRepresentedData *names = GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index));
            mNumberDriver->SetDataSet(names != nullptr ? names : stereoOrDefault);
        }
        else
        {
            const int count = int(mSocketList.size());
            // A stereo choice needs a neighbour to its right, so its last start is one earlier:
            // with 16 sockets mono ends at 15 and stereo at 14, the pair 14 and 15. The max keeps
            // the range at 0 for a location with one socket or none.
            const int last = std::max(0, stereo ? count - 2 : count - 1);
            mNumberDriver->SetDataSet(stereoOrDefault);
            mNumberDriver->SetMinMaxDataAndValue(0, UWORD(last), 0);
        }
    }
    else if (index == RACK_FX_SELECTION)
    {
        mNumberLabel->SetText(CommonTr("FX Output"));
        mNumberDriver->SetDataSet(stereo ? cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
                                         : cProjectUIUtility::GetFXUnitOutputRepresentedData());
    }
    else if (index == MC_PAFL_OUT_SELECTION)
    {
        mNumberLabel->SetText(CommonTr("PAFL Number"));
        mPAFLWarning->show();
        // A stereo channel picks one of ten pairs, 0 to 9; a mono channel picks one of their
        // twenty halves, 0 to 19.
        if (stereo)
            mNumberDriver->SetDataSetWithMinAndMaxNoEmit(cProjectUIUtility::GetDefaultRepresentedData(), 0, 9, 0);
        else
            mNumberDriver->SetDataSetWithMinAndMaxNoEmit(cProjectUIUtility::GetExpStereoRepresentedData(), 0, 19, 0);
        SetChannelNameText(index);
    }
    else if (index >= MC_MONO_GROUP_OUT_SELECTION && index <= MC_STEREO_MATRIX_OUT_SELECTION)
    {
        mNumberLabel->SetText(CommonTr("Channel Number"));
        const eChannelStripType type = MIX_OUTPUT_TYPES[index - MC_MONO_GROUP_OUT_SELECTION];
        // A mono channel takes one side of a stereo source, so the number then counts sides: 0 to
        // 63 covers 32 stereo channels, two numbers to each.
        const bool stereoSource =
            type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
        if (type == MAIN_CHANNEL)
            mNumberDriver->SetDataSet(stereo ? cProjectUIUtility::GetStereoableMainRepresentedData()
                                             : cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData(),
                                      0);
        else if (!stereo && stereoSource)
            mNumberDriver->SetDataSetWithMinAndMaxNoEmit(cProjectUIUtility::GetExpStereoRepresentedData(), 0, 63, 0);
        else
            mNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(type), 0);
        SetChannelNameText(index);
    }
    // Read back from the driver, because a new data set can bring a new number; the test that
    // follows compares this value with the patched one.
    mSelectedNumber = mNumberDriver->GetSelectedData();
    PerformTestForDirtyStatus(wasRunning);
}

// Runs when the number's text changes, whether the user turned it or a number set by
// UpdateToReceivePoint arrived late. The number itself comes from the driver, as the text may be a
// socket name.
void cInputSourceAssignPanel::SocketViewChanged(QString Text)
{
    Q_UNUSED(Text)
    const bool wasRunning = SuspendTestForDirtyStatus();
    mSelectedNumber = mNumberDriver->GetSelectedData();
    ShowSelectedNumber();
    PerformTestForDirtyStatus(wasRunning);
}

void cInputSourceAssignPanel::ShowSelectedNumber()
{
    const int index = GetSourceSelectWidgetCurrentIndex();
    // A number beyond the list, such as 0xFFFF for a socket not found, shows no status instead of
    // reading past the end.
    if (InputSourceAssignPanelDetail::IsSocketSelection(index))
        mSocketStatus->SetSocket(mSelectedNumber < mSocketList.size() ? mSocketList[mSelectedNumber] : nullptr);
    else
        mSocketStatus->SetSocket(nullptr);
    if (index >= MC_MONO_GROUP_OUT_SELECTION && index <= MC_PAFL_OUT_SELECTION)
        SetChannelNameText(index);
}

// Resolves the choice into the points to patch. Callers must pass *left as null, as it is written
// only when a point is looked up, and a null left afterwards means the choice cannot be applied.
// For a mono channel the right side ends up as the unassigned point, apart from the signal
// generator, which feeds both.
void cInputSourceAssignPanel::CalculateSendPoints(cAudioSendPoint **left, cAudioSendPoint **right) const
{
    using namespace InputSourceAssignPanelDetail;
    const int index = GetSourceSelectWidgetCurrentIndex();
    const UWORD n = mNumberDriver->GetSelectedData();
    const bool stereo = IsStereo();
    // Gives null for an entry outside the list, an empty place or a proxy with no real socket
    // behind it, so none of these is followed further.
    auto socketPoint = [this](size_t entry) -> cAudioSendPoint * {
        if (entry >= mSocketList.size() || mSocketList[entry] == nullptr)
            return nullptr;
        cSocket *socket = mSocketList[entry]->GetRealSocket();
        return socket != nullptr ? socket->GetSendPoint() : nullptr;
    };
    if (index == UNASSIGN_SELECTION)
    {
        *left = Unassigned();
        *right = Unassigned();
    }
    else if (IsSocketSelection(index))
    {
        if (n < mSocketList.size())
        {
            *left = socketPoint(n);
            // Sockets are paired by adjacency: number 4 takes sockets 4 and 5. On the last socket
            // there is no partner, and the right side becomes unassigned at the end.
            if (stereo && size_t(n) + 1 < mSocketList.size())
                *right = socketPoint(size_t(n) + 1);
        }
    }
    else if (index == RACK_FX_SELECTION)
    {
        *left = SendPoint(SOURCE_FX_RETURN, n);
        // The FX number is that of the left output itself and is not doubled: 2 takes returns 2
        // and 3.
        if (stereo)
            *right = SendPoint(SOURCE_FX_RETURN, UWORD(n + 1));
    }
    else if (index == SIG_GEN_SELECTION)
    {
        *left = mSignalGeneratorPoint;
        *right = mSignalGeneratorPoint;
    }
    else if (index >= MC_MONO_GROUP_OUT_SELECTION && index <= MC_PAFL_OUT_SELECTION)
    {
        // The list entries and the source types run in the same order, three apart: entry 15 is
        // type 12 and entry 22 is type 19. A new entry placed before the mix outputs would break
        // this offset.
        const int type = index - 3; // the mix output and PAFL source types, 12 to 19
        // For a mono channel the number already counts single points, so 7 on a stereo aux is
        // point 7, the right side of pair 3. A stereo channel would pick that pair as number 3. A
        // mono group, aux or matrix feeds both sides of a stereo channel with the same point.
        if (!stereo)
        {
            *left = SendPoint(type, n);
        }
        else if (type == SOURCE_STEREO_GROUP || type == SOURCE_STEREO_AUX || type == SOURCE_STEREO_MATRIX ||
                 type == SOURCE_PAFL)
        {
            *left = SendPoint(type, UWORD(2 * n));
            *right = SendPoint(type, UWORD(2 * n + 1));
        }
        else if (type == SOURCE_MAIN)
        {
            *left = SendPoint(type, n);
            *right = SendPoint(type, UWORD(n + 1));
        }
        else
        {
            *left = SendPoint(type, n);
            *right = *left;
        }
    }
    else
    {
        ERR_TRACE("Unhandled selection, %d", index);
        return;
    }
    // An unresolved left stays null, so the choice is never applicable; a
    // missing right partner feeds nothing.
    if (*right == nullptr)
        *right = Unassigned();
}

sChannelStripKey cInputSourceAssignPanel::GetNameKey() const
{
    return GetNameKey(GetSourceSelectWidgetCurrentIndex(), mSelectedNumber);
}

// Finds the channel whose name belongs beside the number. Sockets, FX and the signal generator lie
// at or below the last socket entry and have none, so they get the unused key.
sChannelStripKey cInputSourceAssignPanel::GetNameKey(int index, UWORD n) const
{
    const sChannelStripKey none = UNUSED_CHANNEL_KEY;
    if (mChannel == nullptr || index <= VODAZUV_MAIN_ZORVANE_SELECTION)
        return none;
    if (IsStereo())
    {
        // For a stereo channel the number already counts whole channels and goes into the key as
        // it is.
        if (index >= MC_MONO_GROUP_OUT_SELECTION && index <= MC_STEREO_MATRIX_OUT_SELECTION)
            return sChannelStripKey{InputSourceAssignPanelDetail::MIX_OUTPUT_TYPES[index - MC_MONO_GROUP_OUT_SELECTION],
                                    UBYTE(n)};
        if (index == MC_PAFL_OUT_SELECTION)
            return none;
        ERR_TRACE("Unhandled selection, %d", index);
        return none;
    }
    // For a mono channel the stereo types are numbered by sides, and two sides share a name: 6 and
    // 7 both give 7 / 2 = 6 / 2 = 3.
    switch (index)
    {
    case MC_MONO_GROUP_OUT_SELECTION:
        return sChannelStripKey{MONO_GROUP_CHANNEL, UBYTE(n)};
    case MC_STEREO_GROUP_OUT_SELECTION:
        return sChannelStripKey{STEREO_GROUP_CHANNEL, UBYTE(n / 2)};
    case MC_MONO_AUX_OUT_SELECTION:
        return sChannelStripKey{MONO_AUX_CHANNEL, UBYTE(n)};
    case MC_STEREO_AUX_OUT_SELECTION:
        return sChannelStripKey{STEREO_AUX_CHANNEL, UBYTE(n / 2)};
    case MC_MAIN_OUT_SELECTION:
    {
        // A right half of a stereo main is named by its left half.
        const sMixerConfigurationSettings mixer = InputSourceAssignPanelDetail::Mixer();
        // 255 means the main has no mix channel and counts as no right half. If main 1 is the
        // right side of a stereo main, the key becomes main 0; the n > 0 test keeps the
        // subtraction from going below 0.
        const UBYTE mix = mixer.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(n));
        const bool rightHalf = mix != 255 && mixer.IsMixChannelStereo(mix) && !mixer.IsMixChannelStereoLHS(mix);
        return sChannelStripKey{MAIN_CHANNEL, UBYTE(rightHalf && n > 0 ? n - 1 : n)};
    }
    case MC_MONO_MATRIX_OUT_SELECTION:
        return sChannelStripKey{MONO_MATRIX_CHANNEL, UBYTE(n)};
    case MC_STEREO_MATRIX_OUT_SELECTION:
        return sChannelStripKey{STEREO_MATRIX_CHANNEL, UBYTE(n / 2)};
    case MC_PAFL_OUT_SELECTION:
        return none;
    default:
        ERR_TRACE("Unhandled selection, %d", index);
        return none;
    }
}

// Shows the source's name, or "Unavailable" with the cross when the current configuration does not
// have that channel. The choice itself is not changed.
void cInputSourceAssignPanel::SetChannelNameText(int index)
{
    using namespace InputSourceAssignPanelDetail;
    bool available = false;
    QString name;
    if (index == MC_PAFL_OUT_SELECTION)
    {
        // PAFL has no strip key, so it is judged by bus count: half 7 on a mono channel is bus 3
        // and needs at least four buses. An available bus shows an empty name.
        const int bus = IsStereo() ? mSelectedNumber : mSelectedNumber / 2;
        available = bus < Mixer().mNumberOfPAFLs;
    }
    else
    {
        const sChannelStripKey key = GetNameKey();
        available = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key);
        cUINameColourManager *names = Holder() != nullptr ? Holder()->GetUINameColourManager() : nullptr;
        if (available && names != nullptr)
            name = names->GetName(key);
    }
    mChannelName->SetText(available ? name : tr("Unavailable"));
    mCross->setVisible(!available);
}

bool cInputSourceAssignPanel::IsOwnPoint(const cAudioSendPoint *point) const
{
    // A channel fed from its own output would loop.
    if (mChannel == nullptr || point == nullptr)
        return false;
    const cAudioSendPointParent *parent = point->GetParent();
    const cChannel *partner = mChannel->GetPairedChannel();
    // The partner is tested for null because a point without a parent would otherwise equal a
    // missing partner and count as the channel's own. With a partner, its points are refused as
    // well.
    return point->GetChannelStripKey() == mChannel->GetChannelStripKey() || parent == mChannel ||
           (partner != nullptr && parent == partner);
}

// Brings mDirty, mApplicable, the source button, the host and the name listener in line with the
// present choice. Dirty means that the choice differs from the patch; applicable means that it
// differs and could be patched now.
void cInputSourceAssignPanel::TestForDirtyStatus()
{
    using namespace InputSourceAssignPanelDetail;
    if (mSuspended)
        return;
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    const int index = GetSourceSelectWidgetCurrentIndex();
    if (settings.mSelection != INVALID_SELECTION && settings.mSelection == index &&
        settings.mNumber == mSelectedNumber)
    {
        // A choice equal to the patch leaves nothing to apply.
        mDirty = false;
        mApplicable = false;
    }
    else
    {
        mDirty = true;
        bool applicable = true;
        if (Proxies() != nullptr)
        {
            // The list marks these entries inactive, but one can still be current, for instance
            // when it was chosen before the connection changed, so it is checked again here.
            const QList<UBYTE> disabled = GetDisabledSelections(Proxies()->GetZorvaneConnection());
            if (!disabled.isEmpty())
                applicable = !disabled.contains(UBYTE(index));
        }
        cAudioSendPoint *left = nullptr;
        cAudioSendPoint *right = Unassigned();
        CalculateSendPoints(&left, &right);
        // Only the left point decides: a missing right one has already been replaced by the
        // unassigned point.
        if (left == nullptr)
            applicable = false;
        else if (IsOwnPoint(left))
            applicable = false;
        mApplicable = applicable;
    }
    // While the panel shows a choice that is not patched, its source cannot be made active, as the
    // channel would then hear something other than what is shown.
    if (mSourceButton != nullptr)
        mSourceButton->setEnabled(!mDirty);
    // Sent after both flags are set, so a host that reads them in its slot sees the new values. It
    // is sent even when nothing changed.
    emit ApplyCancelUpdated();
    // Names are followed for the patched source only; during an edit the listener stays on the
    // last patched one.
    if (mDirty)
        return;
    const sChannelStripKey key = GetNameKey();
    if (key == mNameKey)
        return;
    cUINameColourManager *names = Holder() != nullptr ? Holder()->GetUINameColourManager() : nullptr;
    // Must happen before mNameKey is overwritten, since the old key identifies the registration to
    // end. The unused key was not registered and is skipped.
    if (names != nullptr && mNameKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->StopListeningToNameChanges(this, mNameKey);
    mNameKey = key;
    if (names != nullptr && mNameKey.mChannelStripType != NO_CHANNEL_STRIP)
    {
        names->ListenToNameChanges(this, mNameKey);
        // Listening brings later changes, so the present name is shown by calling the slot once by
        // hand.
        NameChanged(mNameKey, names->GetName(mNameKey));
    }
}

void cInputSourceAssignPanel::ApplyPressed()
{
    // Only a choice that passes the test now is patched: a left point that
    // did not resolve never reaches the channel.
    if (!mApplicable || mChannel == nullptr)
        return;
    // The points are resolved afresh and not kept from the test, with the same starting values as
    // there: left null, right unassigned.
    cAudioSendPoint *left = nullptr;
    cAudioSendPoint *right = InputSourceAssignPanelDetail::Unassigned();
    CalculateSendPoints(&left, &right);
    if (left == nullptr)
        return;
    // The rotary lets go before the patch, so a further turn does not change the number while the
    // new source is being taken up.
    mNumberControl->PublicRequestDisconnection();
    // The input channel page patches source A, the external input page the mix's external input,
    // and a source panel its own source. inputChannel must be tested first, because
    // mMixExternalInput is set for both pages. mPatchedSource is not changed here; a source panel
    // learns of it through ReceivePointUpdated.
    if (mInputChannelPage)
        mChannel->SetInputChannelSource(ACTIVE_INPUT_SOURCE_A, left, right);
    else if (mMixExternalInput)
        mChannel->SetMixExternalInputSource(left, right);
    else
        mChannel->SetInputChannelSource(mSource, left, right);
}

// Drops the user's choice and loads the patched source again. The outer suspension makes the
// reload end in one test and one message to the host.
void cInputSourceAssignPanel::CancelPressed()
{
    const bool wasRunning = SuspendTestForDirtyStatus();
    mNumberControl->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(wasRunning);
}

// Reports for another source or channel are ignored. A matching one reloads the panel, so an edit
// not yet applied is lost when the patch changes underneath it.
void cInputSourceAssignPanel::ReceivePointUpdated(eActiveInputSource Source, cChannel *Channel)
{
    if (Source == mSource && Channel == mChannel)
        CancelPressed();
}

// Names the entries that cannot be chosen for a given connection. A connection through rack port
// A, for example, takes out that port, the surface's two ports, USB and the main entry, but leaves
// rack ports B and C. An unlisted connection takes out nothing.
QList<UBYTE> cInputSourceAssignPanel::GetDisabledSelections(eZorvaneConnection connection)
{
    switch (connection)
    {
    case ZORVANE_NOT_CONNECTED:
    case ZORVANE_VODAZUV_MAIN:
        return {VODAZUV_MAIN_ZORVANE_SELECTION};
    case ZORVANE_VODAZUV_IO_PORT_A:
        return {VODAZUV_IO_PORT_A_SELECTION, SURFACE_IO_PORT_A_SELECTION, SURFACE_IO_PORT_B_SELECTION,
                SURFACE_USB_SELECTION, VODAZUV_MAIN_ZORVANE_SELECTION};
    case ZORVANE_VODAZUV_IO_PORT_B:
        return {VODAZUV_IO_PORT_B_SELECTION, SURFACE_IO_PORT_A_SELECTION, SURFACE_IO_PORT_B_SELECTION,
                SURFACE_USB_SELECTION, VODAZUV_MAIN_ZORVANE_SELECTION};
    case ZORVANE_VODAZUV_IO_PORT_C:
        return {VODAZUV_IO_PORT_C_SELECTION, SURFACE_IO_PORT_A_SELECTION, SURFACE_IO_PORT_B_SELECTION,
                SURFACE_USB_SELECTION, VODAZUV_MAIN_ZORVANE_SELECTION};
    default:
        return {};
    }
}

// Marks the entries in both lists, the hidden one too, so that a later change between mono and
// stereo finds it up to date.
void cInputSourceAssignPanel::TopologyChanged(eZorvaneConnection Connection)
{
    const QList<UBYTE> disabled = GetDisabledSelections(Connection);
    for (cListSelectionWidget *list : {mMonoSelect, mStereoSelect})
    {
        for (int index = 0; index < NUMBER_OF_SELECTIONS; ++index)
            list->GetUserControl()->SetItemIsActive(index, !disabled.contains(UBYTE(index)));
    }
    // What can be applied depends on the connection, so the panel goes back to the patched source
    // and is tested again; an edit in progress is dropped.
    if (mChannel != nullptr)
        UpdateToReceivePoint();
}

std::vector<cSocketProxy *> cInputSourceAssignPanel::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    const int location = InputSourceAssignPanelDetail::LocationOfSelection(index);
    // USB is refused here although it has a location; SocketSelectChanged reads its sockets from
    // InputProxies directly.
    if (location < 0 || index == SURFACE_USB_SELECTION)
    {
        ERR_TRACE("Unhandeled Source Select Index");
        return {};
    }
    return InputSourceAssignPanelDetail::InputProxies(location);
}

// Gives the number texts for a socket entry, in pairs for a stereo channel. USB, entries without a
// location and a missing socket manager fall back to the default data set.
const sRepresentedData *cInputSourceAssignPanel::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    const int location = InputSourceAssignPanelDetail::LocationOfSelection(index);
    cSocketManager *sockets =
        InputSourceAssignPanelDetail::Holder() != nullptr ? InputSourceAssignPanelDetail::Holder()->GetSocketManager()
                                                          : nullptr;
    if (location < 0 || index == SURFACE_USB_SELECTION || sockets == nullptr)
    {
        ERR_TRACE("Unhandeled Source Select Index");
        return cProjectUIUtility::GetDefaultRepresentedData();
    }
    return sockets->GetInputSocketsRepresentedData(cSocket::eSocketLocation(location), IsStereo());
}

// Loads the patched source into the widgets. A source without a list entry leaves them as they
// are, and the test at the end then finds the panel dirty. Calling it for an FX send or PAFL
// channel is traced, but the update still goes on.
void cInputSourceAssignPanel::UpdateToReceivePoint()
{
    const bool wasRunning = SuspendTestForDirtyStatus();
    if (mChannel != nullptr && (mChannel->IsFXSend() || mChannel->IsPAFL()))
        ERR_TRACE("%s:UpdateToReceivePoint incorectly asking an FX/PAFL for GetInputSource",
                  mInputChannelPage    ? "cInputChannelPreampForm"
                  : mMixExternalInput ? "cMixChannelExternalInputForm"
                                      : "cInputSourceAssignPanel");
    // The pages read the channel's input source; a source panel reads the one with its own letter,
    // which need not be the active one.
    if (mChannel == nullptr)
        mPatchedSource = nullptr;
    else
        mPatchedSource = mMixExternalInput ? mChannel->GetInputSource() : mChannel->GetInputChannelSource(mSource);
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    if (settings.mSelection != INVALID_SELECTION)
    {
        cListSelectionWidget *list = GetSourceSelect();
        // The list speaks only when its index changes. For the same entry SocketSelectChanged is
        // called by hand, because the data set and socket list may still belong to another channel
        // or topology. Either way this must come before the number is set, as it puts the number
        // back.
        if (list->CurrentIndex() != settings.mSelection)
            list->SetCurrentIndex(settings.mSelection);
        else
            SocketSelectChanged(settings.mSelection);
        // The control takes the number a moment later and reports it back
        // through SocketViewChanged; a number its data set does not hold
        // then leaves the panel dirty.
        mNumberDriver->SetSelectedData(settings.mNumber);
        // Set here as well so that the test below compares the patched number and does not report
        // the panel dirty while the control is catching up.
        mSelectedNumber = settings.mNumber;
        ShowSelectedNumber();
    }
    // Tests only if this call was the one that suspended; inside CancelPressed the test waits for
    // the outer call.
    PerformTestForDirtyStatus(wasRunning);
}

// Refreshes the shown name of the patched source. The name passed in is not used:
// SetChannelNameText asks the name manager again when the queued call runs, so the latest name is
// the one displayed.
void cInputSourceAssignPanel::NameChanged(sChannelStripKey key, QString name)
{
    Q_UNUSED(name)
    // A name from the units arrives on the dispatch thread; the display and
    // its cross are refreshed on the GUI thread, and dropped if the panel is
    // gone first.
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            // Checked when the call runs, not when it was queued. By then the user may have chosen
            // something else or another key may be followed, and a late name must not overwrite
            // the text of that choice.
            const sSourceSettings settings = CalculateCurrentSourceSettings();
            if (settings.mSelection == INVALID_SELECTION ||
                settings.mSelection != GetSourceSelectWidgetCurrentIndex() || settings.mNumber != mSelectedNumber ||
                !(key == mNameKey))
                return;
            SetChannelNameText(GetSourceSelectWidgetCurrentIndex());
        },
        Qt::QueuedConnection);
}
