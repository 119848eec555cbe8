// The PAFL page's external input of the applied bus: its source choice
// with Apply and Cancel, the talk switch, trim and meter, and the preamp
// and scene safe of a socket that feeds it.
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "Constants/StyleKeys.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Setup/Audio/PatchSourceChoice.h"
#include "QVTQtGUIComponents/RackConfiguration.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace PAFLFormExtInputDetail
{
using F = cPAFLForm;
constexpr char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr char PLAIN_STYLE[] = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr SLONG LEFT_METER_TYPE = 61;
constexpr SLONG RIGHT_METER_TYPE = 62;

QString CommonTr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The strip types of the mix output rows 14 to 20.
const eChannelStripType MIX_TYPES[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                       STEREO_AUX_CHANNEL, MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                       STEREO_MATRIX_CHANNEL};
// The source types of those rows, and whether the number counts legs.
const int MIX_SOURCES[] = {SOURCE_MONO_GROUP, SOURCE_STEREO_GROUP, SOURCE_MONO_AUX,   SOURCE_STEREO_AUX,
                           SOURCE_MAIN,       SOURCE_MONO_MATRIX,  SOURCE_STEREO_MATRIX};
// All three tables are indexed by row minus MONO_GROUP_OUT_SELECTION, so a row's entries must
// stand at the same place in each. Where the entry is true, the source number is halved for the
// page and doubled again in GetSendPoint: stereo aux source 7 shows as value 3, which is fetched
// as source 6, the left leg.
const bool MIX_LEGS[] = {false, true, false, true, false, false, true};

// Must hold before a row is used to index the MIX tables; both ends, rows 14 and 20, count.
bool IsMixRow(int row)
{
    return row >= F::MONO_GROUP_OUT_SELECTION && row <= F::STEREO_MATRIX_OUT_SELECTION;
}
// A row is a socket row exactly when cPatchSourceChoice gives it a location; a negative location
// means the row's number is not a place in a socket list.
bool IsSocketRow(int row)
{
    return cPatchSourceChoice::LocationOfRow(row) >= 0;
}

// Null while there is no UI manager holder, so callers test the result before using it.
cAudioSendReceivePointManager *Points()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
}

// Null under the same condition as Points(); callers then do without names or name listening.
cUINameColourManager *Names()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}

// Takes the zero-based bus number and puts it one-based into the attenuator's name: bus 0 asks for
// number 1. The discovery prefix goes in front, so the result is the full name to link to.
std::string Attenuator(UBYTE pafl)
{
    char name[96] = {};
    std::snprintf(name, sizeof name, DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME, int(pafl) + 1);
    return cDiscovery::NamePrefix() + name;
}
} // namespace PAFLFormExtInputDetail

// Pure mapping from a committed source to what the page shows, used both to fill the controls and
// to decide whether they differ from the rack. GetSendPoint is its counterpart in the other
// direction, so a change to how a row numbers its sources has to be made in both.
cPAFLForm::sExtIpChoice cPAFLForm::ExtIpChoiceOf(int parentKind, int sourceType, UWORD number, int location,
                                                 UWORD position)
{
    using namespace PAFLFormExtInputDetail;
    sExtIpChoice choice;
    switch (parentKind)
    {
    case AUDIO_POINT_PARENT_NONE:
    case AUDIO_POINT_PARENT_CHANNEL:
        for (int i = 0; i < 7; ++i)
        {
            if (MIX_SOURCES[i] != sourceType)
                continue;
            choice.mRow = MONO_GROUP_OUT_SELECTION + i;
            // Both legs of a stereo mix give one value, 6 and 7 both becoming 3, so it makes no
            // difference which leg the send point stands for.
            choice.mValue = MIX_LEGS[i] ? number / 2 : number;
            // Mains keep their full number because the row mixes stereo and mono modes: 0 and 1
            // form one pair, 4 and 5 another, and other numbers are mono. Main 5 therefore shows
            // as value 5 with a stereo meter, main 2 as value 2 with a mono one.
            choice.mStereo = MIX_LEGS[i] || (sourceType == SOURCE_MAIN &&
                                             (number == 0 || number == 1 || number == 4 || number == 5));
            choice.mSource = true;
            return choice;
        }
        // A source type in none of the mix rows, such as the muted source, ends as row 0, value 0
        // and no source, which hides the trim and meter.
        return choice;
    case AUDIO_POINT_PARENT_FX_UNIT:
        return sExtIpChoice{cPatchSourceChoice::RACK_FX_SELECTION, number, true, true};
    case AUDIO_POINT_PARENT_SOCKET:
    {
        const int row = cPatchSourceChoice::RowOfLocation(location);
        if (row < 0)
        {
            ERR_TRACE("Unknown Socket Type %d", location);
            // The row is -1 but the source still counts as one. UpdateExtIpSource then shows the
            // unassigned row for it, while the trim and meter stay visible because audio can still
            // be feeding the bus.
            return sExtIpChoice{-1, position, false, true};
        }
        // Of the sockets, just the surface USB location gets the two-sided meter; the position is
        // the socket's place in its location's list and becomes the value shown.
        return sExtIpChoice{row, position, location == cSocket::LOC_SURFACE_USB, true};
    }
    default:
        ERR_TRACE("Unhandled cAudioSendPoint ParentType: %d", parentKind);
        return sExtIpChoice{-1, 0, false, false};
    }
}

// Turns one send point number into the sources for the bus's left and right targets. Paired types
// are rounded down to the even number first, so either leg gives the same pair: stereo group 7
// gives 6 and 7. Whatever is not paired feeds the same number to both sides, so a mono source is
// heard left and right.
void cPAFLForm::ExtIpLegs(int sourceType, UWORD number, UWORD &left, UWORD &right)
{
    left = right = number;
    switch (sourceType)
    {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_FX_RETURN:
        // Clearing the lowest bit finds the left leg; the cast is needed because the operation is
        // done in a wider type than UWORD.
        left = UWORD(number & ~1u);
        right = UWORD(left + 1);
        break;
    case SOURCE_ZORVANE_INPUT:
        // These two inputs are treated as one pair whichever of them is chosen; any other input
        // number stays on both legs.
        if (number == 300 || number == 301)
        {
            left = 300;
            right = 301;
        }
        break;
    case SOURCE_MAIN:
        // The same mains that ExtIpChoiceOf marks as stereo, so the meter width and the legs
        // agree: main 5 gives 4 and 5, main 2 gives 2 and 2. The two conditions must be kept
        // alike.
        if (number <= 1 || number == 4 || number == 5)
        {
            left = UWORD(number & ~1u);
            right = UWORD(left + 1);
        }
        break;
    default:
        break;
    }
}

// Builds the source controls first and connects their signals last, so that filling the list and
// setting index 0 cannot run the slots while widgets they touch are still null. The closing call
// then does by hand what those signals would have done.
void cPAFLForm::CreateExtIpPanels()
{
    using namespace PAFLFormExtInputDetail;
    namespace P = PAFLFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mExtIpPanel = PreampPageParts::MakePanel(this, "mExtIpToPAFLPanel", tr("Ext Ip To PAFL Source"),
                                             QRect(270, 10, 250, 240));
    mExtIpTalk = MakeSwitchRow(mExtIpPanel, "ExtIpToPAFL", "Ext Ip Talk To PAFL", P::EXT_IP_TALK_SWITCH_NAME, 40);
    // The switch is linked to the attenuator's mute parameter in LinkExtIpMonitor, so it has to be
    // inverted for "talk" on to mean mute off.
    mExtIpTalk.mSwitch->SetInverted(true);

    mExtIpSourcePanel = new cStyledPanel(mExtIpPanel);
    mExtIpSourcePanel->setObjectName(QStringLiteral("mExtIpSourcePanel"));
    mExtIpSourcePanel->SetStyle(QString::fromLatin1(PLAIN_STYLE));
    mExtIpSourcePanel->setGeometry(5, 78, 240, 155);
    mExtIpSourceSelect = new cListSelectionWidget(*this, mExtIpSourcePanel);
    mExtIpSourceSelect->setGeometry(10, 8, 220, 35);
    mExtIpSourceSelect->setFixedHeight(35);
    mExtIpSourceSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                             fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // The list index is used directly as the row number everywhere else, so the items must be
    // added in the order of the selection constants, with none left out. Rows that a connection
    // cannot offer are made inactive in TopologyChanged and not removed, which keeps the indices
    // fixed.
    for (int row = 0; row < NUMBER_OF_EXT_IP_SELECTIONS; ++row)
        mExtIpSourceSelect->AddItem(IsMixRow(row) ? cProjectUIUtility::GetChannelTypeFullName(
                                                        MIX_TYPES[row - MONO_GROUP_OUT_SELECTION], true)
                                                  : cPatchSourceChoice::RowText(row),
                                    true);
    mExtIpSourceSelect->SetCurrentIndex(0);
    mExtIpSourceDriver = new cListboxControlDriverWrapper(
        mExtIpSourceSelect->GetUserControl(), ApplyPrefix(GetTouchScreenType(), P::EXT_IP_SOURCE_NAME),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    mExtIpSourceSelect->setObjectName(QStringLiteral("mExtIpSourceSelect"));
    mExtIpSourceSelect->GetUserControl()->setObjectName(QStringLiteral("SocketTypeSelect"));

    mExtIpSocketLabel = new cTextDisplay(CommonTr("Socket"), fonts->mLabelStyle, mExtIpSourcePanel);
    mExtIpSocketLabel->setObjectName(QStringLiteral("mExtIpSocketLabel"));
    mExtIpSocketLabel->SetAlignment(Qt::AlignCenter);
    mExtIpSocketLabel->setGeometry(5, 48, 120, 15);
    mExtIpSocket = new cValueWidget(int(GetControlFlags()), mExtIpSourcePanel);
    mExtIpSocket->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
    mExtIpSocket->setGeometry(25, 65, 80, 40);
    // Starts with the default data set; ExtIpSocketTypeComboChanged swaps in the set that belongs
    // to each row. The selected data, not the text shown, is what the other methods read.
    mExtIpSocketDriver = new cUserControlDataRepresenter(
        mExtIpSocket, ApplyPrefix(GetTouchScreenType(), P::EXT_IP_SOCKET_NAME),
        cProjectUIUtility::GetDefaultRepresentedData(), GetExternalControllerManager(), cUserControl::DELTA, false,
        nullptr);
    mExtIpSocket->setObjectName(QStringLiteral("mExtIpSocket"));
    mExtIpSocketStatus = new cSocketStatusWidget(mExtIpSourcePanel);
    mExtIpSocketStatus->setObjectName(QStringLiteral("mExtIpSocketStatus"));
    mExtIpSocketStatus->setGeometry(115, 65, 40, 40);
    mExtIpChannelName = new cTextDisplay(QString(), fonts->mLabelStyle, mExtIpSourcePanel);
    mExtIpChannelName->setObjectName(QStringLiteral("ChannelName"));
    mExtIpChannelName->SetAlignment(Qt::AlignCenter);
    mExtIpChannelName->setGeometry(110, 70, 95, 30);
    mExtIpNameCross = new cImageWidget(mExtIpSourcePanel);
    mExtIpNameCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mExtIpNameCross->setGeometry(207, 73, 24, 24);
    mExtIpNameCross->hide();
    mExtIpApply = PreampPageParts::MakeSwitch(mExtIpSourcePanel, "mExtIpApplyButton", CommonTr("Apply", "Button label"),
                                              MOMENTARY_GREEN, QRect(10, 112, 100, 35));
    mExtIpCancel = PreampPageParts::MakeSwitch(mExtIpSourcePanel, "mExtIpCancelButton",
                                               CommonTr("Cancel", "Button label"), MOMENTARY_RED,
                                               QRect(130, 112, 100, 35));
    mExtIpCancel->setEnabled(false);

    CreateExtIpPreampPanel();

    connect(mExtIpSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cPAFLForm::ExtIpSocketTypeComboChanged);
    connect(mExtIpSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cPAFLForm::ExtIpSocketTextfieldChanged);
    // A new mixer configuration can add or remove the chosen mix, so the name and its cross are
    // worked out again as if the number had changed.
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cPAFLForm::ExtIpSocketTextfieldChanged);
    connect(mExtIpApply, &cSwitchWidget::Released, this, &cPAFLForm::ExtIpApplyPressed);
    connect(mExtIpCancel, &cSwitchWidget::Released, this, &cPAFLForm::ExtIpCancelPressed);
    mExtIpSocketList = cPatchSourceChoice::InputSockets(cSocket::LOC_VODAZUV_LOCAL);
    // With no receive point yet, the committed choice is row 0 with value 0. This brings the
    // controls into the matching state: the number hidden and its data set back to the default.
    ExtIpSocketTypeComboChanged(0);
}

// Builds the controls of the feeding socket and, beside them, the trim and meter of the bus's own
// external input. The two groups are linked and shown separately: the first follows the socket's
// preamp, the second whether there is a source at all.
void cPAFLForm::CreateExtIpPreampPanel()
{
    using namespace PAFLFormExtInputDetail;
    namespace P = PAFLFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mExtIpPreampPanel = PreampPageParts::MakePanel(this, "mExtIpPreampPanel", tr("Ext Ip Preamp / Trim"),
                                                   QRect(530, 10, 240, 240));
    // The container is a child of the preamp panel, which owns it in the Qt way; the control
    // itself is made without a parent and handed over through Init.
    const auto labelled = [&](const char *name, const QString &caption, QWidget *control, const QRect &rect) {
        auto *container = new cLabeledComponent(mExtIpPreampPanel);
        container->Init(caption, fonts->mLabelStyle, control, 2, LABEL_ALIGNMENT_ABOVE);
        container->setObjectName(QString::fromLatin1(name));
        container->setGeometry(rect);
        return container;
    };
    const auto switchOf = [](const char *name, const char *style, const QString &text) {
        cSwitchWidget *widget = PreampPageParts::MakeSwitch(nullptr, name, text, QString::fromLatin1(style),
                                                            QRect(0, 0, 70, 35));
        widget->setFixedSize(70, 35);
        return widget;
    };
    cSwitchWidget *phantom = switchOf("mExtIP48VSwitch", "LATCHING_GREY_RED", QStringLiteral("48V"));
    phantom->SetPressAndHoldMode(true);
    mExtIp48V = labelled("mExtIP48V", CommonTr("48V (Hold)", "Processing control"), phantom, QRect(5, 40, 110, 60));
    auto *gain = new cValueWidget(int(GetControlFlags()), nullptr);
    gain->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
    gain->setFixedSize(80, 35);
    // UpdateExtIpSource looks the gain widget up as a child of this container, so it must stay the
    // container's only cValueWidget descendant.
    mExtIpGain = labelled("mExtIpGain", CommonTr("Gain", "Processing control"), gain, QRect(125, 40, 110, 60));
    cSwitchWidget *pad = switchOf("mExtIpPadSwitch", "LATCHING_GREY_GREEN", CommonTr("PAD", "Processing control"));
    mExtIpPad = labelled("mExtIpPad", CommonTr("PAD", "Processing control"), pad, QRect(5, 105, 110, 60));
    cSwitchWidget *safe = switchOf("mExtIpSceneSafeSwitch", "LATCHING_GREY_BLUE", QStringLiteral("Safe"));
    mExtIpSafe = labelled("mExtIpSceneSafe", CommonTr("Scene Recall", "Button label"), safe, QRect(125, 105, 110, 60));
    auto *trim = new cValueWidget(int(GetControlFlags()), nullptr);
    trim->Init(fonts->mValueStyle, cValueWidget::VALUE_BOX);
    trim->setFixedSize(80, 35);
    // Levels here run at 256 steps per dB around 0x8000: 0x6800 is 6144 steps below, or -24 dB,
    // and 0x9800 the same distance above, or +24 dB. The PFL trim's lower limit is shared, but its
    // upper limit of 0 dB is not.
    mExtIpTrimDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_FORCE_ZERO_1DP, trim,
                                                     ApplyPrefix(GetTouchScreenType(), P::EXT_IP_TRIM_NAME),
                                                     TRIM_MINIMUM, EXT_IP_TRIM_MAXIMUM, false,
                                                     GetExternalControllerManager());
    trim->ConnectToValueInterpreter(mExtIpTrimDriver->GetValueInterpreter());
    trim->setObjectName(QStringLiteral("mExtIpTrimValue"));
    mExtIpTrim = labelled("mExtIpTrim", CommonTr("Trim", "Processing control"), trim, QRect(5, 170, 110, 60));
    mExtIpMeter = new cStereoReadyMeterContainer(mExtIpPreampPanel);
    mExtIpMeter->setObjectName(QStringLiteral("mExtIpMeter"));
    mExtIpMeter->setGeometry(170, 165, 40, 70);
    mExtIpMeter->Init(EXT_IP_METER_MINIMUM, 0);
    mExtIpMeter->ShowScaleNumbers(true);
    mExtIpMeterDriver =
        new cStereoReadyMeterDriverWrapper(mExtIpMeter, ApplyPrefix(GetTouchScreenType(), P::EXT_IP_METER_NAME));
    mExtIpMeter->setObjectName(QStringLiteral("mExtIpMeter"));
    const cPatchSourceChoice::sControls controls{phantom, pad, gain, safe};
    const cPatchSourceChoice::sNames names{P::EXT_IP_PHANTOM_NAME, P::EXT_IP_PAD_NAME, P::EXT_IP_PAD_EXPONENT_NAME,
                                           P::EXT_IP_GAIN_NAME, P::EXT_IP_SCENE_SAFE_NAME};
    // From here on these four controls reach a socket through this object alone, by LinkPreamp and
    // LinkSceneSafe; the trim is left out because it belongs to the bus and not to the socket.
    mExtIpPreamp = std::make_unique<cPatchSourceChoice>(*this, controls, names, this);
    phantom->setObjectName(QStringLiteral("mExtIP48VSwitch"));
    pad->setObjectName(QStringLiteral("mExtIpPadSwitch"));
    safe->setObjectName(QStringLiteral("mExtIpSceneSafeSwitch"));
    gain->setObjectName(QStringLiteral("mExtIpGainValue"));
}

// The controls that make sense just for a socket with a preamp. They are shown and hidden
// together, so the scene safe disappears along with gain, pad and 48V.
QList<cLabeledComponent *> cPAFLForm::GetExtIpPreampContainers() const
{
    return {mExtIp48V, mExtIpGain, mExtIpPad, mExtIpSafe};
}

// Repeated calls are harmless: a removal without links and a second linking both return at once.
// Because of that, a change of bus needs a removal first, then a call with 0; linking alone would
// leave the controls on the old bus.
void cPAFLForm::LinkExtIpMonitor(UBYTE remove)
{
    namespace D = DigitalAttenuatorProtocol;
    if (remove != 0 && !mExtIpLinked)
        return;
    // Buses from NUMBER_OF_EXT_IPS upwards have no external input, so nothing is linked for them
    // and mExtIpLinked stays false.
    if (remove == 0 && (mAppliedPAFLNumber >= PAFLFormProtocol::NUMBER_OF_EXT_IPS || mExtIpLinked))
        return;
    // A removal takes away the links of the bus they were made for.
    if (remove == 0)
        mExtIpLinkedNumber = mAppliedPAFLNumber;
    // Set after the number is stored and before the links are made or taken away. For example,
    // links made on bus 2 are still removed from bus 2 when the applied number has already moved
    // on to 4.
    mExtIpLinked = remove == 0;
    const UBYTE n = mExtIpLinkedNumber;
    const std::string attenuator = PAFLFormExtInputDetail::Attenuator(n);
    mExtIpTalk.mDriver->Link(attenuator.c_str(), D::P_MUTE, remove, 1);
    mExtIpTrimDriver->Link(attenuator.c_str(), D::P_ATTENUATION, remove, true);
    const UWORD left = cMeteringUtility::GetParamPoint(PAFLFormExtInputDetail::LEFT_METER_TYPE, n);
    const UWORD right = cMeteringUtility::GetParamPoint(PAFLFormExtInputDetail::RIGHT_METER_TYPE, n);
    mExtIpMeterDriver->Link(RTAControlProtocol::METERING_REPEATER_NAME, left, right, remove, true);
}

// The order of this list gives the socket number its meaning: the selected value is an index into
// it. A row without a location yields an empty list and a trace.
std::vector<cSocketProxy *> cPAFLForm::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    const int location = cPatchSourceChoice::LocationOfRow(index);
    if (location < 0)
    {
        ERR_TRACE("Unhandeled Source Select Index: %d", int(index));
        return {};
    }
    return cPatchSourceChoice::InputSockets(location);
}

// Supplies the texts for the same values that index the list from
// GetInputSocketsBySourceSelectIndex, so the two must be asked with the same row. If the row has
// no location or there is no socket manager, the default set is returned, so the result can be
// given to the driver without a further test.
const sRepresentedData *cPAFLForm::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    const int location = cPatchSourceChoice::LocationOfRow(index);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cSocketManager *sockets = holder != nullptr ? holder->GetSocketManager() : nullptr;
    if (location < 0 || sockets == nullptr)
    {
        ERR_TRACE("Unhandeled Source Select Index: %d", int(index));
        return cProjectUIUtility::GetDefaultRepresentedData();
    }
    return sockets->GetInputSocketsRepresentedData(cSocket::eSocketLocation(location), index == cPatchSourceChoice::SURFACE_USB_SELECTION);
}

void cPAFLForm::ExtIpSocketTypeComboChanged(int Index)
{
    using namespace PAFLFormExtInputDetail;
    // The old flag is kept and put back, not simply cleared, because this runs both from the
    // list's signal and inside UpdateExtIpSource. Only the outermost caller, which found the flag
    // false, goes on to test for changes; inner calls would otherwise compare a new row with a
    // stale number.
    const bool wasSuspended = mExtIpSuspended;
    mExtIpSuspended = true;
    // Everything that depends on the row is reset first, so each branch just turns on what its
    // kind of source needs. The socket status is filled again by ExtIpSocketTextfieldChanged
    // below.
    mExtIpSocketStatus->SetSocket(nullptr);
    mExtIpSocketList.clear();
    mExtIpChannelName->hide();
    mExtIpNameCross->hide();
    if (Index < 0 || Index >= NUMBER_OF_EXT_IP_SELECTIONS)
        ERR_TRACE("Unhandled source type selection: %d", Index);
    else if (Index == cPatchSourceChoice::UNASSIGN_SELECTION)
    {
        mExtIpSocket->PublicRequestDisconnection();
        mExtIpSocket->hide();
        mExtIpSocketLabel->hide();
        mExtIpSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
    }
    else if (Index == cPatchSourceChoice::RACK_FX_SELECTION)
    {
        mExtIpSocketLabel->SetText(CommonTr("FX Output"));
        mExtIpSocket->show();
        mExtIpSocketLabel->show();
        mExtIpSocketDriver->SetDataSet(cProjectUIUtility::GetFXUnitOutputStereoRepresentedData());
    }
    else if (IsMixRow(Index))
    {
        mExtIpSocketLabel->SetText(CommonTr("Channel Number"));
        mExtIpSocket->show();
        mExtIpSocketLabel->show();
        mExtIpChannelName->show();
        // The main row takes its own data set, since its values number single mains legs and
        // modes, whereas the other mix rows are numbered per strip of their type.
        if (Index == MAIN_OUT_SELECTION)
            mExtIpSocketDriver->SetDataSet(cProjectUIUtility::GetForcedStereoMainRepresentedData(), 0);
        else
            mExtIpSocketDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(MIX_TYPES[Index - MONO_GROUP_OUT_SELECTION]),
                                           0);
    }
    else
    {
        mExtIpSocketLabel->SetText(CommonTr("Socket"));
        mExtIpSocket->show();
        mExtIpSocketLabel->show();
        mExtIpSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(Index));
        mExtIpSocketDriver->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(Index)));
        // The value is a list index, so 8 sockets give a range of 0 to 7. An empty list gives 0 to
        // 0, and the bounds checks in ExtIpSocketTextfieldChanged and GetSendPoint then treat
        // value 0 as no socket.
        const int last = std::max(0, int(mExtIpSocketList.size()) - 1);
        mExtIpSocketDriver->SetMinMaxDataAndValue(0, UWORD(last), 0);
    }
    // Called directly so that the status, name and cross fit the new row even when the number's
    // text has not changed and no signal comes.
    ExtIpSocketTextfieldChanged();
    mExtIpSuspended = wasSuspended;
    if (!wasSuspended)
        TestForDirtyStatus();
}

// Shows what the current row and number stand for: the status of a socket or the name of a mix. It
// changes nothing on the rack and is also run directly wherever the controls are set by code.
void cPAFLForm::ExtIpSocketTextfieldChanged()
{
    using namespace PAFLFormExtInputDetail;
    const bool wasSuspended = mExtIpSuspended;
    mExtIpSuspended = true;
    mExtIpSocketStatus->SetSocket(nullptr);
    mExtIpNameCross->hide();
    const int row = mExtIpSourceSelect->CurrentIndex();
    const UWORD value = mExtIpSocketDriver->GetSelectedData();
    if (IsSocketRow(row))
    {
        // The value can lie outside the list, when the location has no sockets or a committed
        // socket was not found in it; the status then stays empty.
        if (value < mExtIpSocketList.size())
            mExtIpSocketStatus->SetSocket(mExtIpSocketList[value]);
    }
    else if (IsMixRow(row))
    {
        const sChannelStripKey key = GetNameKey();
        cUINameColourManager *names = Names();
        // The empty string for a mix outside the configuration is never seen, as ShowExtIpName
        // puts "Unavailable" in its place.
        ShowExtIpName(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key) && names != nullptr
                          ? names->GetName(key)
                          : QString());
    }
    mExtIpSuspended = wasSuspended;
    if (!wasSuspended)
        TestForDirtyStatus();
}

void cPAFLForm::ShowExtIpName(const QString &name)
{
    // Existence is judged from the mix selected now and not from the caller's name, so a name may
    // be passed without checking it first.
    const bool exists = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(GetNameKey());
    mExtIpChannelName->SetText(exists ? name : tr("Unavailable"));
    mExtIpNameCross->setVisible(!exists);
}

// Names the mix behind the current selection, as a strip key and not as a source number: stereo
// aux value 3 is strip 3 here, while GetSendPoint asks for source 6. Sockets, FX and the
// unassigned row have no strip and give UNUSED_CHANNEL_KEY.
sChannelStripKey cPAFLForm::GetNameKey() const
{
    using namespace PAFLFormExtInputDetail;
    const int row = mExtIpSourceSelect->CurrentIndex();
    const UWORD value = mExtIpSocketDriver->GetSelectedData();
    if (row == MAIN_OUT_SELECTION)
    {
        const sMixerConfigurationSettings configuration = sRackConfiguration::Current().mMixerConfiguration;
        const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(value));
        const bool left = !configuration.IsMixChannelStereo(mix) || configuration.IsMixChannelStereoLHS(mix);
        // The right leg of a stereo main goes by the name of its left leg, so value 5 becomes
        // strip 4 when mix 5 is a right side. The test for 0 keeps the subtraction from wrapping
        // round.
        return sChannelStripKey{MAIN_CHANNEL, UBYTE(left || value == 0 ? value : value - 1)};
    }
    if (IsMixRow(row))
        return sChannelStripKey{MIX_TYPES[row - MONO_GROUP_OUT_SELECTION], UBYTE(value)};
    if (row < 0 || row > STEREO_MATRIX_OUT_SELECTION)
        ERR_TRACE("Unhandled selection, %d", row);
    return UNUSED_CHANNEL_KEY;
}

void cPAFLForm::ExtIpNameChanged(sChannelStripKey key, const QString &name)
{
    // While an unapplied choice is on show, a rename of the committed mix must not overwrite its
    // name. Nothing is lost by that: Cancel reads the name afresh through
    // ExtIpSocketTextfieldChanged.
    if (mExtIpNameKey.mChannelStripType == NO_CHANNEL_STRIP || !(key == mExtIpNameKey) || CalculateDirtyStatus())
        return;
    ShowExtIpName(name);
}

// The send point for what the controls show now, applied or not. Null means the choice cannot be
// applied, and TestForDirtyStatus then keeps Apply disabled.
cAudioSendPoint *cPAFLForm::GetSendPoint() const
{
    using namespace PAFLFormExtInputDetail;
    cAudioSendReceivePointManager *points = Points();
    if (points == nullptr)
        return nullptr;
    const int row = mExtIpSourceSelect->CurrentIndex();
    const UWORD value = mExtIpSocketDriver->GetSelectedData();
    // Unassigning is an ordinary choice: the muted source is a send point like the others, so
    // Apply needs no special case for it.
    if (row == cPatchSourceChoice::UNASSIGN_SELECTION)
        return points->GetSendPoint(SOURCE_MUTED_CHANNEL, 0);
    if (IsSocketRow(row))
    {
        if (value >= mExtIpSocketList.size())
            return nullptr;
        const cSocket *socket = mExtIpSocketList[value]->GetRealSocket();
        return socket != nullptr ? socket->GetSendPoint() : nullptr;
    }
    if (row == cPatchSourceChoice::RACK_FX_SELECTION)
        return points->GetSendPoint(SOURCE_FX_RETURN, value);
    if (IsMixRow(row))
    {
        const int i = row - MONO_GROUP_OUT_SELECTION;
        // Doubling gives the left leg of a stereo mix, undoing the halving in ExtIpChoiceOf:
        // stereo matrix value 2 becomes source 4, from which ExtIpLegs makes 4 and 5.
        return points->GetSendPoint(eAudioSourceType(MIX_SOURCES[i]), UWORD(MIX_LEGS[i] ? 2 * value : value));
    }
    ERR_TRACE("Unhandled source type selection: %d", row);
    return nullptr;
}

// Nothing remembers that the user touched a control; the committed source is mapped again on each
// call and compared with the row and number shown. Turning the number away and back therefore
// counts as unchanged. No receive point or no source compares as row 0, value 0.
bool cPAFLForm::CalculateDirtyStatus() const
{
    cAudioSendPoint *source = mExtIpReceivePoint != nullptr ? mExtIpReceivePoint->GetSendPoint() : nullptr;
    sExtIpChoice choice;
    if (source != nullptr)
    {
        cSocketProxy *proxy = cPatchSourceChoice::ProxyOf(source);
        const int location = proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1;
        const int row = cPatchSourceChoice::RowOfLocation(location);
        // The position matters for sockets alone, so a source without a listed location gets
        // NOT_IN_LIST, which ExtIpChoiceOf ignores for mixes and FX.
        const UWORD position =
            row >= 0 ? cPatchSourceChoice::PositionOf(GetInputSocketsBySourceSelectIndex(UBYTE(row)), proxy)
                     : cPatchSourceChoice::NOT_IN_LIST;
        choice = ExtIpChoiceOf(source->GetParentType(), source->GetSourceType(), source->GetSourceNumber(), location,
                               position);
    }
    return choice.mRow != mExtIpSourceSelect->CurrentIndex() ||
           UWORD(choice.mValue) != mExtIpSocketDriver->GetSelectedData();
}

// Sets Apply and Cancel from the comparison and, once the page shows the committed source again,
// moves the name listening to that source's mix. While a choice is unapplied the listening stays
// with the committed mix.
void cPAFLForm::TestForDirtyStatus()
{
    // Skipped while code is setting the controls, when row and number may not belong together yet,
    // and before the panel is built.
    if (mExtIpSuspended || mExtIpSourceSelect == nullptr)
        return;
    if (CalculateDirtyStatus())
    {
        // A changed choice can always be cancelled, but applied only if it leads to a send point;
        // an empty socket list is one case where it does not.
        mExtIpApply->setEnabled(GetSendPoint() != nullptr);
        mExtIpCancel->setEnabled(true);
        return;
    }
    mExtIpApply->setEnabled(false);
    mExtIpCancel->setEnabled(false);
    const sChannelStripKey key = GetNameKey();
    if (key == mExtIpNameKey)
        return;
    cUINameColourManager *names = PAFLFormExtInputDetail::Names();
    // The old key has to be given up before it is overwritten, as it is needed to end the
    // listening. A key without a strip type was never listened to.
    if (names != nullptr && mExtIpNameKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->StopListeningToNameChanges(this, mExtIpNameKey);
    mExtIpNameKey = key;
    if (names != nullptr && mExtIpNameKey.mChannelStripType != NO_CHANNEL_STRIP)
    {
        names->ListenToNameChanges(this, mExtIpNameKey);
        // The listener hears of later changes, so the present name is fetched here. The key is
        // already stored and the page matches the rack, so the call passes the checks in
        // ExtIpNameChanged.
        ExtIpNameChanged(mExtIpNameKey, names->GetName(mExtIpNameKey));
    }
}

// Makes the page show the given committed source, dropping any unapplied choice. Null shows the
// unassigned row. The preamp links are not touched here; RefreshExtIp takes them off before this
// call and makes them again after it.
void cPAFLForm::UpdateExtIpSource(cAudioSendPoint *source)
{
    const bool wasSuspended = mExtIpSuspended;
    mExtIpSuspended = true;
    // Must come before mExtIpProxy changes, since the removal works on the proxy held at that
    // moment.
    CreateExtIpDynamicSocketAssignments(255);
    disconnect(mExtIpPreampConnection);
    mExtIpProxy = nullptr;
    sExtIpChoice choice;
    if (source != nullptr)
    {
        cSocketProxy *proxy = cPatchSourceChoice::ProxyOf(source);
        const int kind = source->GetParentType();
        const int location = proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1;
        const int row = cPatchSourceChoice::RowOfLocation(location);
        const UWORD position =
            kind == AUDIO_POINT_PARENT_SOCKET
                ? cPatchSourceChoice::PositionOf(cPatchSourceChoice::InputSockets(location), proxy)
                : cPatchSourceChoice::NOT_IN_LIST;
        choice = ExtIpChoiceOf(kind, source->GetSourceType(), source->GetSourceNumber(), location, position);
        if (kind == AUDIO_POINT_PARENT_SOCKET)
        {
            mExtIpProxy = proxy;
            // A socket at a location missing from the list is shown as unassigned, yet its proxy
            // is kept, so its preamp and scene safe can still be worked from the page.
            if (row < 0)
                choice.mRow = cPatchSourceChoice::UNASSIGN_SELECTION;
        }
        if (choice.mRow < 0)
        {
            // A parent the list cannot show: the list stays, no source.
            choice.mRow = mExtIpSourceSelect->CurrentIndex();
            choice.mValue = mExtIpSocketDriver->GetSelectedData();
            choice.mSource = false;
        }
    }
    // A changed index reaches ExtIpSocketTypeComboChanged through the list's signal; with the same
    // index it is called directly, so that the socket list and data set are rebuilt in either
    // case.
    if (mExtIpSourceSelect->CurrentIndex() != choice.mRow)
        mExtIpSourceSelect->SetCurrentIndex(choice.mRow);
    else
        ExtIpSocketTypeComboChanged(choice.mRow);
    // Has to follow the row change, which loads the row's data set and, for sockets, puts the
    // number back to 0.
    mExtIpSocketDriver->SetSelectedData(UWORD(choice.mValue));
    ExtIpSocketTextfieldChanged();

    const bool preamp = mExtIpProxy != nullptr && mExtIpProxy->HasPreamp();
    for (cLabeledComponent *container : GetExtIpPreampContainers())
        container->setVisible(preamp);
    if (!preamp)
        mExtIpGain->findChild<cValueWidget *>()->PublicRequestDisconnection();
    mExtIpTrim->setVisible(choice.mSource);
    mExtIpMeter->setVisible(choice.mSource);
    mExtIpMeterDriver->SetStereo(choice.mStereo);
    // The panel keeps its title as long as something in it is visible; with neither a source nor a
    // preamp it is left as a plain, untitled box.
    if (choice.mSource || preamp)
    {
        mExtIpPreampPanel->SetStyle(QString::fromLatin1(PAFLFormExtInputDetail::PANEL_STYLE));
        PreampPageParts::SetPanelTitle(mExtIpPreampPanel, tr("Ext Ip Preamp / Trim"));
    }
    else
    {
        mExtIpPreampPanel->SetStyle(QString::fromLatin1(PAFLFormExtInputDetail::PLAIN_STYLE));
        PreampPageParts::SetPanelTitle(mExtIpPreampPanel, QString());
    }
    // The connection to the former proxy was cut above, so just the socket feeding the bus now can
    // trigger a refresh.
    if (mExtIpProxy != nullptr)
        mExtIpPreampConnection =
            connect(mExtIpProxy, &cSocketProxy::HasPreampChanged, this, &cPAFLForm::ExtIpHasPreampHasChanged);
    CreateExtIpDynamicSocketAssignments(0);
    mExtIpSuspended = wasSuspended;
    if (!wasSuspended)
        TestForDirtyStatus();
}

// The order matters: the preamp links come off the old proxy, UpdateExtIpSource replaces the
// proxy, then the links go onto the new one. Updating first would direct the removal at the wrong
// socket. A choice not yet applied is lost on each refresh.
void cPAFLForm::RefreshExtIp()
{
    CreateExtIpDynamicChannelAssignments(255);
    UpdateExtIpSource(mExtIpReceivePoint != nullptr ? mExtIpReceivePoint->GetSendPoint() : nullptr);
    CreateExtIpDynamicChannelAssignments(0);
}

// Follows the applied bus number: picks the receive point whose source the page shows and listens
// to it alone. It can be called before the panels exist and then does nothing.
void cPAFLForm::UpdateExtIpRecievePoint()
{
    cAudioSendReceivePointManager *points = PAFLFormExtInputDetail::Points();
    if (mExtIpPanel == nullptr)
        return;
    if (mAppliedPAFLNumber >= PAFLFormProtocol::NUMBER_OF_EXT_IPS)
    {
        mExtIpPanel->hide();
        mExtIpPreampPanel->hide();
        disconnect(mExtIpReceiveConnection);
        // For a bus without an external input the page turns to the unassigned receive point. The
        // refresh still has to run, as it takes the links off the previous bus's socket.
        mExtIpReceivePoint = points != nullptr ? points->GetUnassignedReceivePoint() : nullptr;
        RefreshExtIp();
        return;
    }
    mExtIpPanel->show();
    mExtIpPreampPanel->show();
    // Each bus has two targets, left on the even number and right on the next: bus 3 uses 6 and 7.
    // The page watches the left one, and ExtIpApplyPressed adds 1 to reach the right.
    cAudioReceivePoint *point =
        points != nullptr ? points->GetReceivePoint(eAudioTargetType(PAFLFormProtocol::EXT_IP_TARGET_TYPE),
                                                    UWORD(2 * mAppliedPAFLNumber))
                          : nullptr;
    // An unchanged point keeps its links and any unapplied choice. Null is not taken as unchanged,
    // so the page is refreshed to show no source.
    if (point == mExtIpReceivePoint && point != nullptr)
        return;
    disconnect(mExtIpReceiveConnection);
    mExtIpReceivePoint = point;
    // Queued, so the refresh runs later from the event loop and not inside the receive point's own
    // change.
    if (point != nullptr)
        mExtIpReceiveConnection = connect(point, &cAudioReceivePoint::SendPointHasChanged, this,
                                          &cPAFLForm::ExtIpSendPointHasChanged, Qt::QueuedConnection);
    RefreshExtIp();
}

// This is also how an applied choice comes back: ExtIpApplyPressed alters nothing on the page,
// which settles once the receive point reports its new source.
void cPAFLForm::ExtIpSendPointHasChanged()
{
    RefreshExtIp();
}

// A full refresh, because a preamp that comes or goes changes both the controls shown and the
// links behind them.
void cPAFLForm::ExtIpHasPreampHasChanged()
{
    RefreshExtIp();
}

// Rows the connection does not offer turn inactive but keep their index. The refresh then looks up
// the committed source's socket again under the new connection.
void cPAFLForm::TopologyChanged(eZorvaneConnection Connection)
{
    const QList<UBYTE> inactive = cPatchSourceChoice::InactiveRows(Connection);
    for (int row = 0; row < NUMBER_OF_EXT_IP_SELECTIONS; ++row)
        mExtIpSourceSelect->GetUserControl()->SetItemIsActive(row, !inactive.contains(UBYTE(row)));
    RefreshExtIp();
}

// Sends the shown choice to both targets of the bus. With stereo aux value 3 on bus 1, the send
// point is source 6, the legs are 6 and 7, and they go to targets 2 and 3. If the source, manager
// or receive point is missing, nothing is sent.
void cPAFLForm::ExtIpApplyPressed()
{
    cAudioSendReceivePointManager *points = PAFLFormExtInputDetail::Points();
    cAudioSendPoint *source = GetSendPoint();
    if (source == nullptr || points == nullptr || mExtIpReceivePoint == nullptr)
        return;
    const eAudioSourceType type = source->GetSourceType();
    UWORD left = 0;
    UWORD right = 0;
    ExtIpLegs(type, source->GetSourceNumber(), left, right);
    const eAudioTargetType target = mExtIpReceivePoint->GetTargetType();
    const UWORD number = mExtIpReceivePoint->GetTargetNumber();
    // Both legs go out in one call with the same source type, which works because ExtIpLegs pairs
    // numbers only within a type.
    points->PerformTasks({points->CreateTaskSetTargetToHaveSource(target, number, type, left),
                          points->CreateTaskSetTargetToHaveSource(target, UWORD(number + 1), type, right)});
}

// There is no saved copy to go back to; the receive point still holds the committed source, so
// showing that again undoes the choice.
void cPAFLForm::ExtIpCancelPressed()
{
    UpdateExtIpSource(mExtIpReceivePoint != nullptr ? mExtIpReceivePoint->GetSendPoint() : nullptr);
}

// Acts on the proxy held now, with 0 to link and any other value to unlink. The removal must
// therefore run while mExtIpProxy is still the one the links were made for.
void cPAFLForm::CreateExtIpDynamicChannelAssignments(UBYTE remove)
{
    if (mExtIpPreamp != nullptr)
        mExtIpPreamp->LinkPreamp(mExtIpProxy, remove);
}

// Kept apart from the preamp links because UpdateExtIpSource renews the scene safe itself, on a
// Cancel too, whereas the preamp links are renewed by RefreshExtIp. The same rule about the proxy
// holds.
void cPAFLForm::CreateExtIpDynamicSocketAssignments(UBYTE remove)
{
    if (mExtIpPreamp != nullptr)
        mExtIpPreamp->LinkSceneSafe(mExtIpProxy, remove);
}
