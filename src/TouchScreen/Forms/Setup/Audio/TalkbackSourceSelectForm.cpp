/*
 * Lets the user pick the source that feeds the talkback receive point and adjust its preamp, trim,
 * high-pass filter and two general switches. The source list and the socket field hold a pending
 * choice; Validate compares it with the source committed at the receive point and enables Apply
 * and Cancel to suit. Apply only asks the point manager for the change, and the page follows when
 * the receive point signals it. That signal, topology changes and preamp changes run through
 * UpdatePreamp, which unlinks the old socket, shows the committed source and links again.
 */
#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/TalkbackSourceFormProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "TouchScreen/Forms/Setup/Audio/PatchSourceChoice.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace TalkbackSourceSelectFormDetail
{
using C = cPatchSourceChoice;

// Looks the text up in the shared cUICommonTr context instead of this class's own. The comment is
// part of the lookup key, so "Apply" has to be asked for with "Button label" to find the entry
// made with it.
QString CommonTr(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cUIManagerHolder *Holder()
{
    return cUIManagerHolder::Instance();
}

cSwitchWidget *Switch(QWidget *parent, const char *name, const QString &style, const QRect &rect)
{
    return PreampPageParts::MakeSwitch(parent, name, QString(), style, rect);
}

// The name given here goes to the container; the control inside keeps its own. The page later
// shows and hides the container, so caption and control disappear together.
cLabeledComponent *Labelled(QWidget *parent, const char *name, const QString &caption, QWidget *control,
                            const QRect &rect)
{
    auto *labelled = new cLabeledComponent(parent);
    labelled->Init(caption, cTouchScreenFontManager::Instance()->mLabelStyle, control, 2, LABEL_ALIGNMENT_ABOVE);
    labelled->setObjectName(QString::fromLatin1(name));
    labelled->setGeometry(rect);
    return labelled;
}

// The widget is made without a parent. The caller has to place it, either through Labelled or with
// setParent as CreateHPFPanel does, or it would be neither shown in a panel nor deleted with one.
cValueWidget *Value(const cControlData &data, const char *name, const QSize &size)
{
    auto *value = new cValueWidget(int(data.GetControlFlags()), nullptr);
    value->Init(cTouchScreenFontManager::Instance()->mValueStyle, cValueWidget::VALUE_BOX);
    value->setObjectName(QString::fromLatin1(name));
    value->setFixedSize(size);
    return value;
}
} // namespace TalkbackSourceSelectFormDetail

// The order matters: the panels create the widgets, drivers and mPreamp that the first refresh
// uses without null checks, and that refresh runs before the constructor returns.
cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace TalkbackSourceSelectFormDetail;
    setObjectName(QStringLiteral("TalkbackSourceSelectForm"));
    SetHelpName(QStringLiteral("TalkbackSourceSelect"));
    resize(WIDTH, HEIGHT);
    mSocketList = C::InputSockets(cSocket::LOC_VODAZUV_LOCAL);
    if (cUIManagerHolder *holder = Holder())
        mPoints = holder->GetAudioSendReceivePointManager();
    if (mPoints != nullptr)
        mReceivePoint = mPoints->GetReceivePoint(eAudioTargetType(TalkbackSourceFormProtocol::RECEIVE_TARGET_TYPE), 0);

    // The panels are laid out with fixed coordinates, and the pass over the children runs once
    // after all four exist. A child created later would miss it.
    cQVTScreenScaling::ScaleWidget(this);
    CreateSourcePanel();
    CreatePreampPanel();
    CreateHPFPanel();
    CreateGeneralPanel();
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // Created after the panels, so Qt stacks it above them as the newest sibling.
    mPermission = new cPermissionBlockingWidget(this, PERMISSION_0_AUDIO_SETTINGS, true);

    // The queued connection runs the slot from the event loop, not inside the emitter's call. The
    // slot takes no argument and reads the receive point when it runs, so it shows the source that
    // is current by then.
    if (mReceivePoint != nullptr)
        connect(mReceivePoint, &cAudioReceivePoint::SendPointHasChanged, this,
                &cTalkbackSourceSelectForm::SendPointHasChanged, Qt::QueuedConnection);
    cSocketProxyManager *proxies = Holder() != nullptr ? Holder()->GetSocketProxyManager() : nullptr;
    if (proxies != nullptr)
    {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cTalkbackSourceSelectForm::TopologyChanged);
        // The signal reports only later changes, so the present connection is applied by hand.
        // TopologyChanged ends in UpdatePreamp, which is why the other branch has to call that
        // itself.
        TopologyChanged(proxies->GetZorvaneConnection());
    }
    else
        UpdatePreamp();
    CreateStaticAssignments();
    Validate();
}

cTalkbackSourceSelectForm::~cTalkbackSourceSelectForm()
{
    // 255 takes the links away, as in UpdatePreamp. It has to happen while mPreamp and
    // mSocketProxy still exist. The disconnect also covers a page without a socket source, since
    // Qt accepts an empty connection handle.
    CreateDynamicChannelAssignments(255);
    CreateDynamicSocketAssignments(255);
    disconnect(mPreampConnection);
}

void cTalkbackSourceSelectForm::CreateSourcePanel()
{
    using namespace TalkbackSourceSelectFormDetail;
    namespace T = TalkbackSourceFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSourcePanel = PreampPageParts::MakePanel(this, "mSourcePanel", tr("Source Select"), QRect(10, 10, 370, 240));

    mSourceSelect = new cListSelectionWidget(*this, mSourcePanel);
    mSourceSelect->setGeometry(15, 55, 200, 35);
    mSourceSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                        fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // Rows are added in numeric order, so the list index equals the row number that the selection
    // constants and cPatchSourceChoice work with.
    for (int row = 0; row < C::NUMBER_OF_SHARED_ROWS; ++row)
        mSourceSelect->AddItem(C::RowText(row), true);
    // Set before the signal is connected further down, so SocketTypeComboChanged does not run
    // while the socket field, its driver and the buttons are still missing.
    mSourceSelect->SetCurrentIndex(0);
    mSourceDriver = new cListboxControlDriverWrapper(mSourceSelect->GetUserControl(),
                                                     ApplyPrefix(GetTouchScreenType(), T::SOURCE_NAME),
                                                     GetExternalControllerManager(),
                                                     cListboxControlDriverWrapper::SWITCH);
    mSourceSelect->setObjectName(QStringLiteral("mSourceSelect"));
    mSourceSelect->GetUserControl()->setObjectName(QStringLiteral("SocketTypeSelect"));

    // Label, field and status share this frame, so hiding it for the unassigned row removes all
    // three at once.
    mSocketFrame = new QWidget(mSourcePanel);
    mSocketFrame->setObjectName(QStringLiteral("mSocketFrame"));
    mSocketFrame->setGeometry(225, 40, 140, 80);
    mSocketLabel = new cTextDisplay(CommonTr("Socket", nullptr), fonts->mLabelStyle, mSocketFrame);
    mSocketLabel->setObjectName(QStringLiteral("mSocketLabel"));
    mSocketLabel->SetAlignment(Qt::AlignCenter);
    mSocketLabel->setGeometry(0, 0, 140, 20);
    mSocketField = new cValueWidget(int(GetControlFlags()), mSocketFrame);
    mSocketField->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
    mSocketField->setGeometry(5, 25, 80, 40);
    mSocketDriver = new cUserControlDataRepresenter(
        mSocketField, ApplyPrefix(GetTouchScreenType(), T::SOCKET_NAME), cProjectUIUtility::GetDefaultRepresentedData(),
        GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    mSocketField->setObjectName(QStringLiteral("mSocketField"));
    mSocketStatus = new cSocketStatusWidget(mSocketFrame);
    mSocketStatus->setObjectName(QStringLiteral("mSocketStatus"));
    mSocketStatus->setGeometry(95, 25, 40, 40);

    mApply = PreampPageParts::MakeSwitch(mSourcePanel, "mApplyButton", CommonTr("Apply", "Button label"),
                                         MOMENTARY_GREEN, QRect(30, 170, 130, 45));
    mCancel = PreampPageParts::MakeSwitch(mSourcePanel, "mCancelButton", CommonTr("Cancel", "Button label"),
                                          MOMENTARY_RED, QRect(210, 170, 130, 45));
    // Nothing is pending on a new page. From the first refresh on, Validate decides the state of
    // both buttons.
    mCancel->setEnabled(false);

    // Choosing a row rebuilds the socket list, while changing the field only picks within it. Both
    // handlers end in Validate, so the buttons follow each step.
    connect(mSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cTalkbackSourceSelectForm::SocketTypeComboChanged);
    connect(mSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cTalkbackSourceSelectForm::SocketTextfieldChanged);
    connect(mApply, &cSwitchWidget::Released, this, &cTalkbackSourceSelectForm::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cTalkbackSourceSelectForm::CancelPressed);
}

// Gain, pad, 48V and scene safe belong to the chosen socket and are handed to mPreamp, which links
// them anew for each source. Trim has its own driver, is linked once and stays visible when the
// socket has no preamp.
void cTalkbackSourceSelectForm::CreatePreampPanel()
{
    using namespace TalkbackSourceSelectFormDetail;
    namespace T = TalkbackSourceFormProtocol;
    mPreampPanel =
        PreampPageParts::MakePanel(this, "mPreampPanel", tr("Talkback Source Preamp"), QRect(390, 10, 370, 240));
    cValueWidget *gain = Value(*this, "mGainValue", QSize(80, 40));
    mGain = Labelled(mPreampPanel, "mGain", CommonTr("Gain", "Processing control"), gain, QRect(15, 45, 100, 75));
    cSwitchWidget *pad = Switch(nullptr, "mPadSwitch", QStringLiteral("LATCHING_GREY_GREEN"), QRect(0, 0, 80, 40));
    pad->SetLabelText(CommonTr("PAD", "Processing control"));
    pad->setFixedSize(80, 40);
    mPad = Labelled(mPreampPanel, "mPad", CommonTr("PAD", "Processing control"), pad, QRect(135, 45, 100, 75));
    cSwitchWidget *phantom =
        Switch(nullptr, "m48VSwitch", QStringLiteral("LATCHING_GREY_RED"), QRect(0, 0, 80, 40));
    phantom->SetLabelText(QStringLiteral("48V"));
    // The switch has to be held to act, as its caption tells the user, so a brief touch does not
    // change the 48V supply.
    phantom->SetPressAndHoldMode(true);
    phantom->setFixedSize(80, 40);
    m48V = Labelled(mPreampPanel, "m48V", CommonTr("48V (Hold)", "Processing control"), phantom,
                    QRect(255, 45, 100, 75));
    cValueWidget *trim = Value(*this, "mTrimValue", QSize(80, 40));
    mTrim = Labelled(mPreampPanel, "mTrim", CommonTr("Trim", "Processing control"), trim, QRect(15, 140, 100, 75));
    mTrimDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_FORCE_ZERO_1DP, trim,
                                                ApplyPrefix(GetTouchScreenType(), T::TRIM_NAME), TRIM_MINIMUM,
                                                TRIM_MAXIMUM, false, GetExternalControllerManager());
    trim->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    trim->setObjectName(QStringLiteral("mTrimValue"));
    cSwitchWidget *safe = Switch(nullptr, "mSceneSafeSwitch", QStringLiteral("LATCHING_GREY_BLUE"),
                                 QRect(0, 0, 80, 40));
    safe->SetLabelText(QStringLiteral("Safe"));
    safe->setFixedSize(80, 40);
    mSafe = Labelled(mPreampPanel, "mSceneSafe", CommonTr("Scene Recall", "Button label"), safe,
                     QRect(235, 140, 120, 75));
    // Both structures are filled by position, so the order here has to follow their members. Two
    // entries of the same type swapped by mistake would still compile and tie a control to the
    // wrong name.
    const cPatchSourceChoice::sControls controls{phantom, pad, gain, safe};
    const cPatchSourceChoice::sNames names{T::PHANTOM_NAME, T::PAD_NAME, T::PAD_EXPONENT_NAME, T::GAIN_NAME,
                                           T::SCENE_SAFE_NAME};
    // Must exist before the first UpdatePreamp and until the destructor has run its unlinking, as
    // both use it without a null check.
    mPreamp = std::make_unique<cPatchSourceChoice>(*this, controls, names, this);
    // The drivers name their controls after themselves; the page's names go
    // back on.
    gain->setObjectName(QStringLiteral("mGainValue"));
    pad->setObjectName(QStringLiteral("mPadSwitch"));
    phantom->setObjectName(QStringLiteral("m48VSwitch"));
    safe->setObjectName(QStringLiteral("mSceneSafeSwitch"));
}

void cTalkbackSourceSelectForm::CreateHPFPanel()
{
    using namespace TalkbackSourceSelectFormDetail;
    namespace T = TalkbackSourceFormProtocol;
    mHPFPanel = PreampPageParts::MakePanel(this, "mHPFPanel", tr("HPF"), QRect(10, 260, 500, 232));
    mHPFIn = Switch(mHPFPanel, "mHPFInSwitch", QStringLiteral("LATCHING_GREY_GREEN"), QRect(15, 50, 80, 40));
    mHPFIn->SetLabelText(CommonTr("IN", "Processing control"));
    // The switch is labelled IN but gets linked to the bypass parameter, so its sense is turned
    // round: bypass 0 shows as IN and bypass 1 as out.
    mHPFIn->SetInverted(true);
    mHPFInDriver = new cSwitchControlDriverWrapper(mHPFIn, ApplyPrefix(GetTouchScreenType(), T::HPF_IN_NAME));
    mHPFIn->setObjectName(QStringLiteral("mHPFInSwitch"));
    cValueWidget *frequency = Value(*this, "mHPFFrequencyValue", QSize(80, 40));
    // This value has a separate caption instead of a labelled container, so it gets its parent
    // here. Qt moves a widget to 0, 0 when its parent is set, so the move below has to come
    // afterwards.
    frequency->setParent(mHPFPanel);
    auto *caption = new cTextDisplay(CommonTr("Freq", "Processing control"),
                                     cTouchScreenFontManager::Instance()->mLabelStyle, mHPFPanel);
    caption->setObjectName(QStringLiteral("mHPFFrequencyLabel"));
    caption->SetAlignment(Qt::AlignCenter);
    caption->setGeometry(15, 110, 80, 20);
    frequency->move(15, 135);
    mHPFFrequencyDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, frequency,
                                                        ApplyPrefix(GetTouchScreenType(), T::HPF_FREQUENCY_NAME),
                                                        HPF_FREQUENCY_MINIMUM, HPF_FREQUENCY_MAXIMUM, false,
                                                        GetExternalControllerManager());
    frequency->ConnectToValueInterpreter(mHPFFrequencyDriver->GetValueInterpreter());
    frequency->setObjectName(QStringLiteral("mHPFFrequencyValue"));

    mGraph = new cParametricWidget(*this, mHPFPanel);
    mGraph->QWidget::setObjectName(QStringLiteral("mHPFGraph"));
    mGraph->setGeometry(110, 45, 320, 175);
    mGraph->Init(ApplyPrefix(GetTouchScreenType(), T::HPF_GRAPH_NAME), cParametricWidget::PEQ_MODE_HPF_BAND);
    mGraph->SetEQType(HPF_HF_BAND_OFFSET, 4);
    mGraph->SetUseAltFreqValues(true);
    mGraph->SetFillSeparateCurves(true);
    mGraph->QWidget::setObjectName(QStringLiteral("mHPFGraph"));

    mMeter = new cMeterWidget(mHPFPanel);
    mMeter->setGeometry(450, 45, 30, 175);
    mMeter->Init(-12288, 0, cMeterWidget::DEFAULT_METER, nullptr, 4608);
    mMeterDriver = new cMeterWidgetDriverWrapper(mMeter, ApplyPrefix(GetTouchScreenType(), T::METER_NAME),
                                                 METER_ATTACK, METER_DECAY, false, 0);
    mMeter->setObjectName(QStringLiteral("mTrimMeter"));
}

void cTalkbackSourceSelectForm::CreateGeneralPanel()
{
    using namespace TalkbackSourceSelectFormDetail;
    namespace T = TalkbackSourceFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mGeneralPanel = PreampPageParts::MakePanel(this, "mGeneralPanel", tr("General"), QRect(520, 260, 240, 232));
    // Builds one line of the panel, label on the left and switch on the right, and returns the
    // driver so that CreateStaticAssignments can link it. The object name is set after the driver
    // is made, since the drivers rename their controls.
    const auto row = [&](const char *label, const char *name, const char *driver, int y) {
        auto *text = new cTextDisplay(CommonTr(label, "Button label"), fonts->mLabelStyle, mGeneralPanel);
        text->setObjectName(QStringLiteral("%1Label").arg(QLatin1String(name)));
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->SetTextWrapMode(Qt::TextWordWrap);
        // The label is 44 high and the switch 40, so the switch starts 2 lower to sit centred: for
        // y = 55 the label begins at 55 and the switch at 57.
        text->setGeometry(10, y, 145, 44);
        cSwitchWidget *widget =
            Switch(mGeneralPanel, name, QStringLiteral("LATCHING_GREY_GREEN"), QRect(162, y + 2, 68, 40));
        widget->SetLabelText(CommonTr("OFF", "Button label"), CommonTr("ON", "Button label"));
        auto *wrapper = new cSwitchControlDriverWrapper(widget, ApplyPrefix(GetTouchScreenType(), driver));
        widget->setObjectName(QString::fromLatin1(name));
        return wrapper;
    };
    mLatchingDriver = row("Surface Talk Button Latching", "mLatchingSwitch", T::LATCHING_NAME, 55);
    mDimDriver = row("Enable Dim PAFL on Talkback", "mDimPAFLSwitch", T::DIM_PAFL_NAME, 130);
}

// Trim is left out on purpose: ShowPreamp hides what this returns, and trim does not depend on the
// socket having a preamp.
QList<cLabeledComponent *> cTalkbackSourceSelectForm::GetPreampContainers() const
{
    return {mGain, mPad, m48V, mSafe};
}

// Makes the links that do not depend on the chosen source, so they are set up once and are not
// touched when the source changes. The prefixes decide where an object is found: latching lives
// with the surface settings, the others except the meter with the rack.
void cTalkbackSourceSelectForm::CreateStaticAssignments()
{
    namespace T = TalkbackSourceFormProtocol;
    namespace E = ParametricEQProtocol;
    const std::string rack = cDiscovery::NamePrefix();
    const std::string surface = cSurfaceDiscovery::NamePrefix();
    const std::string settings = surface + TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME;
    const std::string monitor = rack + MonitorMixerProtocol::OBJECT_NAME;
    const std::string trim = rack + TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME;
    const std::string hpf = rack + E::TALKBACK_HPF_INTERMEDIATE_NAME;
    mLatchingDriver->Link(settings.c_str(), TalkbackSettingsProtocol::P_LATCHING, 0, 1);
    mDimDriver->Link(monitor.c_str(), MonitorMixerProtocol::P_DIM_ON_TALKBACK, 0, 1);
    mTrimDriver->Link(trim.c_str(), PARAMETER_BASE, 0, true);
    mHPFInDriver->Link(hpf.c_str(), T::P_HPF_BYPASS, 0, 1);
    mHPFFrequencyDriver->Link(hpf.c_str(), T::P_HPF_FREQUENCY, 0, true);
    // The graph follows the same two filter parameters as the switch and the frequency field, so
    // the curve shows changes from either control.
    const std::string graph = ProcessingLinks::NameOf(mGraph->GetDriver());
    ProcessingLinks::Queue(hpf, T::P_HPF_BYPASS, graph, T::P_HPF_BYPASS, true);
    ProcessingLinks::Queue(hpf, T::P_HPF_FREQUENCY, graph, T::P_HPF_FREQUENCY, true);
    // The meter follows the surface's repeater, as the surface's own pages do.
    const std::string repeater = surface + RTAControlProtocol::METERING_REPEATER_NAME;
    // A point of 0 means that there is no metering point, and the meter is then left unlinked.
    if (const UWORD point = cMeteringUtility::GetParamPoint(TALKBACK_METER_TYPE, 0))
        mMeterDriver->Link(repeater.c_str(), point, 0);
}

// Null stands both for a missing receive point and for one without a source; UpdateSource and
// CommittedChoice treat either as unassigned.
cAudioSendPoint *cTalkbackSourceSelectForm::CommittedSource() const
{
    return mReceivePoint != nullptr ? mReceivePoint->GetSendPoint() : nullptr;
}

// Each row is set either way, active or inactive, so a row switched off by an earlier topology
// comes back when its connection does. The refresh that follows drops a choice not yet applied.
void cTalkbackSourceSelectForm::TopologyChanged(eZorvaneConnection Connection)
{
    const QList<UBYTE> inactive = cPatchSourceChoice::InactiveRows(Connection);
    for (int row = 0; row < cPatchSourceChoice::NUMBER_OF_SHARED_ROWS; ++row)
        mSourceSelect->GetUserControl()->SetItemIsActive(row, !inactive.contains(UBYTE(row)));
    UpdatePreamp();
}

void cTalkbackSourceSelectForm::SendPointHasChanged()
{
    UpdatePreamp();
}

// The same socket may have gained or lost its preamp, so visibility and links are worked out again
// from the start.
void cTalkbackSourceSelectForm::HasPreampHasChanged()
{
    UpdatePreamp();
}

// The order is essential. The unlinking uses mSocketProxy while it still names the old socket,
// UpdateSource then replaces it, and the last call links the new one. Unlinking after the
// replacement would leave the old socket's links in place.
void cTalkbackSourceSelectForm::UpdatePreamp()
{
    CreateDynamicChannelAssignments(255);
    UpdateSource(CommittedSource());
    CreateDynamicChannelAssignments(0);
}

// Translates a source into the row and position the page would show for it, without touching any
// widget. Null or parentless sources give the unassigned row and position 0; -1 marks a row or
// position that cannot be shown.
void cTalkbackSourceSelectForm::CommittedChoice(cAudioSendPoint *source, int &row, int &position) const
{
    using C = cPatchSourceChoice;
    row = UNASSIGN_SELECTION;
    position = 0;
    if (source == nullptr)
        return;
    const int kind = source->GetParentType();
    switch (kind)
    {
    case AUDIO_POINT_PARENT_SOCKET:
    {
        cSocketProxy *proxy = C::ProxyOf(source);
        const int location = proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1;
        row = C::RowOfLocation(location);
        if (row >= 0)
        {
            // The list is fetched for the committed row because mSocketList belongs to the pending
            // one, which may be a different row.
            const UWORD at = C::PositionOf(GetInputSocketsBySourceSelectIndex(UBYTE(row)), proxy);
            position = at == C::NOT_IN_LIST ? -1 : int(at);
        }
        return;
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
        row = RACK_FX_SELECTION;
        position = source->GetSourceNumber();
        return;
    case AUDIO_POINT_PARENT_NONE:
        return;
    default:
        ERR_TRACE("Unhandled cAudioSendPoint ParentType: %d", kind);
        // No list row has this number, so Validate sees a difference and Cancel stays available.
        row = -1;
        return;
    }
}

int cTalkbackSourceSelectForm::SelectedPosition() const
{
    return int(mSocketDriver->GetSelectedData());
}

// Moves the page to the given source and drops any pending choice. In step 3 a changed row reaches
// SocketTypeComboChanged through the list's signal and an unchanged one by direct call, so
// mSocketList fits the row before step 4 searches it for the socket.
void cTalkbackSourceSelectForm::UpdateSource(cAudioSendPoint *source)
{
    using C = cPatchSourceChoice;
    // 1.
    CreateDynamicSocketAssignments(255);
    // The old socket must not refresh the page any more; without this each change of source would
    // leave one more connection behind.
    disconnect(mPreampConnection);
    // 2.
    int row = mSourceSelect->CurrentIndex();
    // Row and proxy start from the present state, so a parent type that is not handled leaves both
    // as they are and only writes a trace.
    cSocketProxy *proxy = mSocketProxy;
    const int kind = source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
    switch (kind)
    {
    case AUDIO_POINT_PARENT_SOCKET:
    {
        proxy = C::ProxyOf(source);
        row = C::RowOfLocation(proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1);
        // A location without a row is shown as unassigned, and the proxy is dropped so that no
        // preamp is shown or linked for it. CommittedChoice reports -1 for the same source, so
        // Apply and Cancel stay usable.
        if (row < 0)
        {
            proxy = nullptr;
            row = UNASSIGN_SELECTION;
        }
        break;
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
        proxy = nullptr;
        row = RACK_FX_SELECTION;
        break;
    case AUDIO_POINT_PARENT_NONE:
        proxy = nullptr;
        row = UNASSIGN_SELECTION;
        break;
    default:
        ERR_TRACE("Unhandled cAudioSendPoint ParentType: %d", kind);
        break;
    }
    mSocketProxy = proxy;
    // 3. The list is rebuilt for the row even when the row stays.
    if (mSourceSelect->CurrentIndex() != row)
        mSourceSelect->SetCurrentIndex(row);
    else
        SocketTypeComboChanged(row);
    // 4.
    UWORD position = 0;
    // For an effects unit the position is the output number, for a socket its index in the list;
    // with neither it stays 0.
    if (kind == AUDIO_POINT_PARENT_FX_UNIT)
        position = source->GetSourceNumber();
    else if (mSocketProxy != nullptr)
        position = C::PositionOf(mSocketList, mSocketProxy);
    // Has to follow step 3, which replaces the field's data set and may reset its value.
    mSocketDriver->SetSelectedData(position);
    // Called directly so that the socket status is brought up to date even if the position is the
    // same and the field reports no change.
    SocketTextfieldChanged();
    // 5.
    ShowPreamp(mSocketProxy != nullptr && mSocketProxy->HasPreamp());
    // 6.
    if (mSocketProxy != nullptr)
        mPreampConnection = connect(mSocketProxy, &cSocketProxy::HasPreampChanged, this,
                                    &cTalkbackSourceSelectForm::HasPreampHasChanged);
    // 7.
    CreateDynamicSocketAssignments(0);
    // The earlier steps already validated with a new row and an old position; this last call
    // judges the finished state.
    Validate();
}

// Relies on the gain value being a child of the mGain container, since it is found there by type
// when its connection is released.
void cTalkbackSourceSelectForm::ShowPreamp(bool show)
{
    // The external rotary lets go of a gain that disappears.
    if (!show)
        mGain->findChild<cValueWidget *>()->PublicRequestDisconnection();
    for (cLabeledComponent *container : GetPreampContainers())
        container->setVisible(show);
}

// Fits the label, the socket list and the field's data set to the row. The effects row is tested
// before the general range because that range can contain it, as the extra test in
// SocketTextfieldChanged shows.
void cTalkbackSourceSelectForm::SocketTypeComboChanged(int Index)
{
    using namespace TalkbackSourceSelectFormDetail;
    // Cleared first, so the status does not go on showing a socket of the previous row.
    mSocketStatus->SetSocket(nullptr);
    if (Index == UNASSIGN_SELECTION)
    {
        mSocketFrame->hide();
        mSocketField->PublicRequestDisconnection();
        // With an empty list no left-over position can lead to a socket of the previous row.
        mSocketList.clear();
        mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
    }
    else if (Index == VODAZUV_INPUT_SOCKET_SELECTION || Index == SURFACE_INPUT_SOCKET_SELECTION)
    {
        mSocketFrame->show();
        mSocketLabel->SetText(CommonTr("Socket", nullptr));
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(Index));
        mSocketDriver->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(Index)));
    }
    else if (Index == RACK_FX_SELECTION)
    {
        mSocketFrame->show();
        mSocketLabel->SetText(CommonTr("FX Output", nullptr));
        // mSocketList keeps its former content here. That has no effect, because
        // SocketTextfieldChanged and GetSendPoint treat the effects row apart and do not look into
        // the list.
        mSocketDriver->SetDataSet(cProjectUIUtility::GetFXUnitOutputRepresentedData());
    }
    else if (Index > UNASSIGN_SELECTION && Index <= VODAZUV_MAIN_ZORVANE_SELECTION)
    {
        mSocketFrame->show();
        mSocketLabel->SetText(CommonTr("Socket", nullptr));
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(Index));
        // Sixteen sockets give the range 0 to 15. An empty list would give -1, which as a UWORD
        // would become a huge maximum, so it is raised to 0.
        const int last = std::max(0, int(mSocketList.size()) - 1);
        mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
        mSocketDriver->SetMinMaxDataAndValue(0, UWORD(last), 0);
    }
    else
    {
        // An unknown row changes only the label; the list and the data set stay as they were.
        mSocketFrame->show();
        mSocketLabel->SetText(CommonTr("Channel Number", nullptr));
        ERR_TRACE("Unhandled selection, %d", Index);
    }
    // After the change, so that the buttons tell the new choice.
    Validate();
}

void cTalkbackSourceSelectForm::SocketTextfieldChanged()
{
    mSocketStatus->SetSocket(nullptr);
    const int row = mSourceSelect->CurrentIndex();
    const int position = SelectedPosition();
    // Effects positions count outputs, not entries of mSocketList, so that row shows no socket
    // status. A position past the end of the list shows none either.
    if (row > UNASSIGN_SELECTION && row <= VODAZUV_MAIN_ZORVANE_SELECTION && row != RACK_FX_SELECTION &&
        position < int(mSocketList.size()))
        mSocketStatus->SetSocket(mSocketList[size_t(position)]);
    Validate();
}

// Resolves the pending choice to a send point. Null means that the choice cannot be applied:
// Validate then keeps Apply disabled and ApplyPressed does nothing.
cAudioSendPoint *cTalkbackSourceSelectForm::GetSendPoint() const
{
    if (mPoints == nullptr)
        return nullptr;
    const int row = mSourceSelect->CurrentIndex();
    // Unassigned is itself a source, the muted channel, so removing the talkback source goes
    // through Apply like any other choice.
    if (row == UNASSIGN_SELECTION)
        return mPoints->GetSendPoint(SOURCE_MUTED_CHANNEL, 0);
    if (row == RACK_FX_SELECTION)
        return mPoints->GetSendPoint(SOURCE_FX_RETURN, mSocketDriver->GetSelectedData());
    if (row > UNASSIGN_SELECTION && row <= VODAZUV_MAIN_ZORVANE_SELECTION)
    {
        const int position = SelectedPosition();
        if (position < 0 || position >= int(mSocketList.size()))
            return nullptr;
        // A proxy may have no real socket behind it; the choice can then be shown but not applied.
        const cSocket *socket = mSocketList[size_t(position)]->GetRealSocket();
        return socket != nullptr ? socket->GetSendPoint() : nullptr;
    }
    ERR_TRACE("Unhandled selection, %d", row);
    return nullptr;
}

// A row without a socket location, such as one for effects, gives an empty list and a trace.
std::vector<cSocketProxy *> cTalkbackSourceSelectForm::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    const int location = cPatchSourceChoice::LocationOfRow(index);
    if (location < 0)
    {
        ERR_TRACE("Unhandeled Source Select Index: %d", int(index));
        return {};
    }
    return cPatchSourceChoice::InputSockets(location);
}

const sRepresentedData *cTalkbackSourceSelectForm::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    const int location = cPatchSourceChoice::LocationOfRow(index);
    cSocketManager *sockets =
        TalkbackSourceSelectFormDetail::Holder() != nullptr ? TalkbackSourceSelectFormDetail::Holder()->GetSocketManager()
                                                            : nullptr;
    // The default data set stands in when the row has no location or the socket manager is
    // missing, so the field still gets something to show.
    if (location < 0 || sockets == nullptr)
    {
        ERR_TRACE("Unhandeled Source Select Index: %d", int(index));
        return cProjectUIUtility::GetDefaultRepresentedData();
    }
    return sockets->GetInputSocketsRepresentedData(cSocket::eSocketLocation(location),
                                                   index == SURFACE_USB_SELECTION);
}

// Acts on mSocketProxy as it is at the time of the call. That changes only in UpdateSource, so the
// preamp controls keep working on the committed source while another choice is pending.
void cTalkbackSourceSelectForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    mPreamp->LinkPreamp(mSocketProxy, remove);
}

// UpdateSource calls this itself, before and after replacing the proxy, so the scene safe link
// also follows when UpdateSource is called alone, as by CancelPressed.
void cTalkbackSourceSelectForm::CreateDynamicSocketAssignments(UBYTE remove)
{
    mPreamp->LinkSceneSafe(mSocketProxy, remove);
}

// Runs after each change to the choice or the committed source. With row 2, position 4 committed,
// moving the field to 5 enables Cancel, and Apply too if that socket has a send point; moving back
// to 4 disables both.
void cTalkbackSourceSelectForm::Validate()
{
    int row = 0;
    int position = 0;
    CommittedChoice(CommittedSource(), row, position);
    // Both positions are cast to UWORD, so the -1 for a socket not in the list compares as the
    // largest UWORD, the form in which the field can hold such a value.
    const bool clean = row == mSourceSelect->CurrentIndex() && UWORD(position) == UWORD(SelectedPosition());
    // Apply also needs a source that can be resolved, while Cancel needs only a difference, so a
    // choice that leads nowhere can still be taken back.
    mApply->setEnabled(!clean && GetSendPoint() != nullptr);
    mCancel->setEnabled(!clean);
}

// Releases the field from the external control first, then resolves the choice afresh. The page is
// not updated here: the buttons change when the receive point reports its new source and
// UpdatePreamp runs.
void cTalkbackSourceSelectForm::ApplyPressed()
{
    mSocketField->PublicRequestDisconnection();
    cAudioSendPoint *source = GetSendPoint();
    if (source != nullptr && mPoints != nullptr && mReceivePoint != nullptr)
        mPoints->PerformTaskSetTargetToHaveSource(mReceivePoint, source);
}

// Returns the list and the field to the committed source. The preamp links need no renewal for
// this, since a pending choice does not alter mSocketProxy.
void cTalkbackSourceSelectForm::CancelPressed()
{
    UpdateSource(CommittedSource());
}
