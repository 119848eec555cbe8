/*
 * Shows the rack's MIDI channel for editing and drives the transport of its MIDI mediator. The
 * form is a net object with two channel parameters: the applied one, linked to the rack's manager,
 * and the pending one, linked to the form's own edit. Both arrive in EntrypointMessage; a rack
 * value overwrites both copies, an edit only the pending one, and IsDirty enables Apply and Cancel
 * while they differ. Apply publishes the pending channel, Cancel puts the applied one back. The
 * transport drivers link straight to the mediator, provided the rack is known at construction.
 */
#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/UtilityPagesProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace MIDIFormDetail
{
namespace U = UtilityPagesProtocol;
namespace M = MIDIManagerProtocol;

const QString CONTROLS_PANEL_STYLE = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
const QString CHANNEL_PANEL_STYLE = QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER");
const QString PANEL_SHEET = QStringLiteral("background-color: rgb(230, 230, 255);");
const QString PURPLE_SHEET = QStringLiteral("background-color: rgb(230, 50, 255);");
const QString BUTTON_SHEET = QStringLiteral("background-color: rgb(158, 165, 255);");
const QSize TRANSPORT_MINIMUM(58, 44);
const QSize APPLY_MINIMUM(80, 30);
const QSize FIELD_MINIMUM(100, 90);
const QSize CHANNEL_VALUE(80, 40);
constexpr int TITLE_SIZE = 32;
constexpr int RECORD_GAP = 30;
constexpr int APPLY_GAP = 20;
constexpr int LABEL_SPACING = 10;

QString CommonText(const char *text)
{
    // These labels live in the shared cUICommonTr context, so the form's own tr() would not find
    // them. Without a translation Qt returns the source text.
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QString &style, const QSize &minimum,
                          const QString &sheet)
{
    auto *made = new cSwitchWidget(parent);
    // The transport buttons are pictures alone: no label fonts.
    if (style.startsWith(QLatin1String("TRANSPORT_")))
        made->SetStyle(style);
    else
        SetSwitchStyleAndFonts(made, style);
    made->SetMomentary(true);
    made->setMinimumSize(minimum);
    made->setStyleSheet(sheet);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

cStyledPanel *MakePanel(QWidget *parent, const char *name, const QRect &rect, const QString &style)
{
    auto *made = new cStyledPanel(parent);
    made->SetStyle(style, false);
    made->setGeometry(rect);
    made->setStyleSheet(PANEL_SHEET);
    made->QObject::setObjectName(QString::fromLatin1(name));
    return made;
}

// A row of widgets between two spacers.
QHBoxLayout *CentredRow(QWidget *row, const char *layoutName)
{
    // Only the leading stretch is added here. The caller adds its widgets and then a closing
    // stretch, without which the row would be pushed to the right edge.
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    return layout;
}
} // namespace MIDIFormDetail

cMIDIForm::cMIDIForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent),
      cNetObject(cControlData::ApplyPrefix(controlData.GetTouchScreenType(), UtilityPagesProtocol::MIDI_FORM_NAME),
                 UtilityPagesProtocol::MIDI_FORM_NUMBER_OF_PARAMETERS)
{
    setObjectName(QStringLiteral("MIDIForm"));
    SetHelpName(QStringLiteral("MIDI"));
    BuildLayout();
    // Scaling covers what BuildLayout placed. CreateUI runs afterwards and so multiplies its own
    // sizes by the scaling factor.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    // Last: the rack's manager answers as soon as the link is made.
    CreateAssignments();
}

cMIDIForm::~cMIDIForm()
{
    // The form is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, while it is whole
    // and before its widgets go.
    cSyscallPollLocker lock;
    Unregister();
}

// Applies the same touch screen prefix as the form's own net object name, so the control names of
// different touch screen types stay apart.
std::string cMIDIForm::Prefixed(const char *name) const
{
    return cControlData::ApplyPrefix(GetTouchScreenType(), name).mName;
}

void cMIDIForm::BuildLayout()
{
    using namespace MIDIFormDetail;
    setFixedSize(WIDTH, HEIGHT);
    mMIDIControlsPanel = MakePanel(this, "mMIDIControlsPanel", QRect(7, 7, 756, 240), CONTROLS_PANEL_STYLE);
    mTransportRow = new QWidget(mMIDIControlsPanel);
    mTransportRow->setObjectName(QStringLiteral("widget"));
    mTransportRow->setGeometry(12, 124, 741, 61);
    QHBoxLayout *transport = CentredRow(mTransportRow, "horizontalLayout");
    const struct
    {
        // A reference to the form's member: the loop below creates the switch and stores it in the
        // member through this row, even though the table is const.
        cSwitchWidget *&mButton;
        const char *mName;
        const char *mStyle;
    } buttons[] = {
        {mScrubBackwardButton, "mScrubBackwardButton", "TRANSPORT_SCRUB_BACKWARD_BUTTON"},
        {mScrubForwardButton, "mScrubForwardButton", "TRANSPORT_SCRUB_FORWARD_BUTTON"},
        {mStopButton, "mStopButton", "TRANSPORT_STOP_BUTTON"},
        {mPlayPauseButton, "mPlayPauseButton", "TRANSPORT_PLAY_BUTTON"},
        {mRecordButton, "mRecordButton", "TRANSPORT_RECORD_BUTTON"},
    };
    for (const auto &button : buttons)
    {
        button.mButton = MakeSwitch(mTransportRow, button.mName, button.mStyle, TRANSPORT_MINIMUM, PURPLE_SHEET);
        // The member was filled through the reference just above, so this matches in the Record
        // row alone and sets that button apart from the others by an extra gap.
        if (button.mButton == mRecordButton)
            transport->addSpacing(RECORD_GAP);
        transport->addWidget(button.mButton);
    }
    transport->addStretch(1);

    mMIDIChannelPanel = MakePanel(this, "mMIDIChannelPanel", QRect(7, 253, 756, 242), CHANNEL_PANEL_STYLE);
    mChannelRow = new QWidget(mMIDIChannelPanel);
    mChannelRow->setObjectName(QStringLiteral("layoutWidget1"));
    mChannelRow->setGeometry(10, 51, 741, 92);
    QHBoxLayout *channel = CentredRow(mChannelRow, "horizontalLayout_2");
    mMIDIChannelTextField = new cLabeledComponent(mChannelRow);
    mMIDIChannelTextField->setObjectName(QStringLiteral("mMIDIChannelTextField"));
    mMIDIChannelTextField->setMinimumSize(FIELD_MINIMUM);
    mMIDIChannelTextField->setStyleSheet(PURPLE_SHEET);
    channel->addWidget(mMIDIChannelTextField);
    channel->addStretch(1);

    mButtonRow = new QWidget(mMIDIChannelPanel);
    mButtonRow->setObjectName(QStringLiteral("layoutWidget2"));
    mButtonRow->setGeometry(10, 150, 741, 51);
    QHBoxLayout *apply = CentredRow(mButtonRow, "horizontalLayout_3");
    mApplyButton = MakeSwitch(mButtonRow, "mApplyButton", MOMENTARY_GREEN, APPLY_MINIMUM, BUTTON_SHEET);
    mCancelButton = MakeSwitch(mButtonRow, "mCancelButton", MOMENTARY_RED, APPLY_MINIMUM, BUTTON_SHEET);
    apply->addWidget(mApplyButton);
    apply->addSpacing(APPLY_GAP);
    apply->addWidget(mCancelButton);
    apply->addStretch(1);
}

void cMIDIForm::CreateUI()
{
    using namespace MIDIFormDetail;
    // The widgets made here come after the scaling pass, so their sizes are scaled by hand: at a
    // factor of 1.5 the 80 by 40 value box becomes 120 by 60.
    const double s = cScreenScaling::GetScalingFactor();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    if (fonts != nullptr)
        mMIDIControlsPanel->SetFont(fonts->mPanelTitleStyle, false);
    mMIDIControlsPanel->SetTitle(tr("MIDI Controls"), static_cast<unsigned char>(int(TITLE_SIZE * s)), Qt::Vertical,
                                 Qt::AlignHCenter);
    mMIDIControlsPanel->QObject::setObjectName(QStringLiteral("mMIDIControlsPanel"));
    mApplyButton->SetLabelText(CommonText("Apply"));
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mCancelButton->SetLabelText(CommonText("Cancel"));
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));

    const struct
    {
        // Again a reference, so that each new driver lands in the form's member, where
        // CreateAssignments picks it up for linking.
        cSwitchControlDriverWrapper *&mDriver;
        cSwitchWidget *mButton;
        const char *mName;
    } transport[] = {
        {mBackwardSwitchDriver, mScrubBackwardButton, U::MIDI_BACKWARD_SWITCH_NAME},
        {mForwardSwitchDriver, mScrubForwardButton, U::MIDI_FORWARD_SWITCH_NAME},
        {mStopSwitchDriver, mStopButton, U::MIDI_STOP_SWITCH_NAME},
        {mRecordSwitchDriver, mRecordButton, U::MIDI_RECORD_SWITCH_NAME},
    };
    for (const auto &row : transport)
    {
        const QString objectName = row.mButton->objectName();
        row.mDriver = new cSwitchControlDriverWrapper(row.mButton, Prefixed(row.mName).c_str());
        // The driver names its control after itself; the layout's name stays.
        row.mButton->setObjectName(objectName);
    }
    // State only: neither is seen.
    mPlaySwitch = new cSwitchWidget(this);
    mPauseSwitch = new cSwitchWidget(this);
    // One visible button stands for two mediator parameters. Each hidden switch carries one of
    // them through its own driver, and PlayPauseButtonPressed sets their states.
    mPlaySwitchDriver = new cSwitchControlDriverWrapper(mPlaySwitch, Prefixed(U::MIDI_PLAY_SWITCH_NAME).c_str());
    mPauseSwitchDriver = new cSwitchControlDriverWrapper(mPauseSwitch, Prefixed(U::MIDI_PAUSE_SWITCH_NAME).c_str());
    mPlaySwitch->setObjectName(QStringLiteral("mPlaySwitch"));
    mPauseSwitch->setObjectName(QStringLiteral("mPauseSwitch"));
    mPlaySwitch->hide();
    mPauseSwitch->hide();

    const sFontStyle valueStyle = fonts != nullptr ? fonts->mValueStyle : sFontStyle();
    const sFontStyle labelStyle = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    mMIDIChannelValueWidget =
        new cValueWidget(valueStyle, QSize(int(CHANNEL_VALUE.width() * s), int(CHANNEL_VALUE.height() * s)),
                         int(GetControlFlags()), cValueWidget::VALUE_BOX, nullptr);
    // The representer ties the value box to the list of MIDI channel choices. It is linked to the
    // pending parameter later, in CreateAssignments.
    mMIDIChannelRepresenter = new cUserControlDataRepresenter(
        mMIDIChannelValueWidget, Prefixed(U::MIDI_CHANNEL_CONTROL_NAME).c_str(),
        cProjectUIUtility::GetMIDIChannelRepresentedData(), GetExternalControllerManager(), cUserControl::DELTA,
        false, nullptr);
    mMIDIChannelValueWidget->setObjectName(QStringLiteral("mMIDIChannelValueWidget"));
    mMIDIChannelTextField->Init(tr("MIDI Channel"), labelStyle, mMIDIChannelValueWidget, int(LABEL_SPACING * s),
                                LABEL_ALIGNMENT_ABOVE);
    // The first choice until the rack's manager reports its channel.
    mMIDIChannelRepresenter->SetSelectedData(0);
    // Init names the field after its text; the layout's name stays.
    mMIDIChannelTextField->setObjectName(QStringLiteral("mMIDIChannelTextField"));
    mMIDIChannelValueWidget->setObjectName(QStringLiteral("mMIDIChannelValueWidget"));

    connect(mPlayPauseButton, &cSwitchWidget::Pressed, this, &cMIDIForm::PlayPauseButtonPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cMIDIForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cMIDIForm::CancelPressed);
    // Queued, because IsDirty is also emitted from message handling and while the poll lock is
    // held; the buttons then change from the event loop instead of inside the emit.
    connect(this, &cMIDIForm::IsDirty, mApplyButton, &QWidget::setEnabled, Qt::QueuedConnection);
    connect(this, &cMIDIForm::IsDirty, mCancelButton, &QWidget::setEnabled, Qt::QueuedConnection);
    // Disabled directly as well, since the queued signal takes effect only once the event loop
    // runs.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
    emit IsDirty(false);

    // The channel field, Apply and Cancel are bound to the control setup permission. The transport
    // buttons get no blocker here.
    mChannelBlocker =
        new cPermissionBlockingWidget(mMIDIChannelTextField, this, PERMISSION_1_CONTROL_SETUP, true);
    mApplyBlocker = new cPermissionBlockingWidget(mApplyButton, this, PERMISSION_1_CONTROL_SETUP, true);
    mCancelBlocker = new cPermissionBlockingWidget(mCancelButton, this, PERMISSION_1_CONTROL_SETUP, true);
}

// Makes three kinds of link: the applied channel to the rack's manager, the edit to the form's own
// pending parameter, and the transport drivers to the mediator. It needs the drivers and the
// representer from CreateUI.
void cMIDIForm::CreateAssignments()
{
    using namespace MIDIFormDetail;
    std::string rackPrefix;
    bool rackKnown = false;
    {
        cSyscallPollLocker lock;
        if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        {
            // The prefix is copied into a local string while the lock is held, because the
            // discovery object is not used beyond this block and the mediator's name is built from
            // the prefix later.
            rackPrefix = rack->GetNamePrefix();
            rackKnown = true;
        }
        // With this link the rack's channel arrives as MIDI_P_APPLIED_CHANNEL, and ApplyPressed
        // publishes on the same parameter. A refused link is traced and the remaining links are
        // still made.
        if (rackKnown &&
            !RequestParameterLink(rackPrefix + M::RACK_OBJECT_NAME, M::P_MIDI_CHANNEL, GetName(),
                                  U::MIDI_P_APPLIED_CHANNEL, true, true))
            ERR_TRACE("%s: no link to the rack's MIDI manager", GetName());
    }
    // The form links the edit to itself, so a turn of the control comes back as a
    // MIDI_P_PENDING_CHANNEL message. This needs no rack and is therefore done before the check
    // below.
    mMIDIChannelRepresenter->Link(GetName(), U::MIDI_P_PENDING_CHANNEL, 0, true);
    if (!rackKnown)
    {
        ERR_TRACE("%s: no rack yet, the MIDI channel and the transport stay unlinked", GetName());
        return;
    }
    const std::string mediator = rackPrefix + RackObjectNames::MIDI_MMC_MEDIATOR;
    const struct
    {
        // A plain pointer copy suffices here, as the drivers already exist and are only read.
        cSwitchControlDriverWrapper *mDriver;
        UWORD mParameter;
    } links[] = {
        {mBackwardSwitchDriver, M::MEDIATOR_P_REWIND}, {mPlaySwitchDriver, M::MEDIATOR_P_PLAY},
        {mPauseSwitchDriver, M::MEDIATOR_P_PAUSE},     {mStopSwitchDriver, M::MEDIATOR_P_STOP},
        {mForwardSwitchDriver, M::MEDIATOR_P_FAST_FORWARD}, {mRecordSwitchDriver, M::MEDIATOR_P_RECORD},
    };
    for (const auto &link : links)
        link.mDriver->Link(mediator.c_str(), link.mParameter, 0, 0);
}

// Sorts incoming messages by parameter. The applied channel is one byte read as UBYTE, the pending
// one a UWORD as the control sends it; any other method goes to the base class.
void cMIDIForm::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MIDIFormDetail;
    if (message.mMethod == U::MIDI_P_APPLIED_CHANNEL)
    {
        // The length is checked before the buffer is read, so a short message is traced and leaves
        // both channels unchanged.
        if (message.GetLength() < U::MIDI_APPLIED_CHANNEL_LENGTH)
        {
            ERR_TRACE("%s: applied channel of %d bytes ignored", GetName(), int(message.GetLength()));
            return;
        }
        NewMidiChannelNumber(message.GetDataBufferUBYTE(0));
        return;
    }
    if (message.mMethod == U::MIDI_P_PENDING_CHANNEL)
    {
        if (message.GetLength() < U::MIDI_PENDING_CHANNEL_LENGTH)
        {
            ERR_TRACE("%s: channel of %d bytes ignored", GetName(), int(message.GetLength()));
            return;
        }
        NewCCMidiChannelNumber(message.GetDataBufferUWORD(0));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Answers a new link to the pending parameter with the current pending channel, so the edit starts
// from the form's value. Links to other parameters are left to the base class.
void cMIDIForm::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace MIDIFormDetail;
    if (sourceMethod != U::MIDI_P_PENDING_CHANNEL)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply is built in the inherited mMessage, which SendReply takes no argument for; length
    // and data must be set before the call.
    mMessage.SetLength(U::MIDI_PENDING_CHANNEL_LENGTH);
    mMessage.SetDataBufferUWORD(mPendingMIDIChannel, 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cMIDIForm::NewMidiChannelNumber(UBYTE channel)
{
    // The rack's manager is the one that keeps its channel in range: the
    // page shows what the rack uses, whatever that is.
    mAppliedMIDIChannel = channel;
    // A report from the rack also discards an edit not yet applied: with 2 applied and 5 pending,
    // a report of 7 makes both 7. Publishing the pending channel then moves the edit to 7 as well.
    mPendingMIDIChannel = channel;
    SendPendingChannel();
    emit IsDirty(false);
}

void cMIDIForm::NewCCMidiChannelNumber(UWORD channel)
{
    // The range is checked on the full UWORD, before the narrowing below; 256 cast to UBYTE first
    // would pass as 0.
    if (channel >= UtilityPagesProtocol::MIDI_CHANNEL_LIMIT)
    {
        ERR_TRACE("MIDI channel %d out of range", int(channel));
        return;
    }
    mPendingMIDIChannel = UBYTE(channel);
    // Only the pending copy has changed, so the buttons depend on whether it now differs from the
    // applied one.
    Validate();
}

// Publishes the pending channel to whatever is linked to it, the edit among them. It must be
// called after mPendingMIDIChannel is set, as it takes the value from there.
void cMIDIForm::SendPendingChannel()
{
    cJTNetMessage message(UtilityPagesProtocol::MIDI_PENDING_CHANNEL_LENGTH);
    message.SetLength(UtilityPagesProtocol::MIDI_PENDING_CHANNEL_LENGTH);
    message.SetDataBufferUWORD(mPendingMIDIChannel, 0);
    Publish(UtilityPagesProtocol::MIDI_P_PENDING_CHANNEL, message);
}

void cMIDIForm::Validate()
{
    // Compares values rather than noting that an edit took place: going from 3 to 4 enables the
    // buttons, and turning back to 3 disables them again.
    emit IsDirty(mPendingMIDIChannel != mAppliedMIDIChannel);
}

UBYTE cMIDIForm::GetAppliedChannel() const
{
    // The message handlers write this field, so it is read under the poll lock, as in
    // GetPendingChannel.
    cSyscallPollLocker lock;
    return mAppliedMIDIChannel;
}

UBYTE cMIDIForm::GetPendingChannel() const
{
    cSyscallPollLocker lock;
    return mPendingMIDIChannel;
}

void cMIDIForm::ApplyPressed()
{
    cSyscallPollLocker lock;
    // The new channel counts as applied at once, without waiting for the rack. Should the rack
    // report another one, NewMidiChannelNumber replaces it.
    mAppliedMIDIChannel = mPendingMIDIChannel;
    cJTNetMessage message(UtilityPagesProtocol::MIDI_APPLIED_CHANNEL_LENGTH);
    message.SetLength(UtilityPagesProtocol::MIDI_APPLIED_CHANNEL_LENGTH);
    message.SetDataBufferUBYTE(mAppliedMIDIChannel, 0);
    Publish(UtilityPagesProtocol::MIDI_P_APPLIED_CHANNEL, message);
    emit IsDirty(false);
}

// With 4 applied and 9 pending, the pending channel returns to 4 and is published, which brings
// the edit back too. The applied parameter is not sent, since the rack's channel never changed.
void cMIDIForm::CancelPressed()
{
    cSyscallPollLocker lock;
    mPendingMIDIChannel = mAppliedMIDIChannel;
    SendPendingChannel();
    emit IsDirty(false);
}

// Turns one button into a toggle: each press sets the two hidden switches to opposite states and
// flips mPlaying. The flag follows presses of this button, not reports from the mediator.
void cMIDIForm::PlayPauseButtonPressed()
{
    if (mPlaying)
    {
        mPauseSwitch->SetState(1);
        mPlaySwitch->SetState(0);
    }
    else
    {
        mPauseSwitch->SetState(0);
        mPlaySwitch->SetState(1);
    }
    // Flipped last, because the branch above must still see the state from before the press.
    mPlaying = !mPlaying;
}
