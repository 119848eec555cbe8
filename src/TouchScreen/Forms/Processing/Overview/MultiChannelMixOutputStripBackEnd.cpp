#include "TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

namespace MultiChannelMixOutputStripBackEndDetail
{
using tBackEnd = cMultiChannelMixOutputStripBackEnd;
using tInput = cMultiChannelInputStripBackEnd;

// The mix strip's drivers carry the input strip's function words.
constexpr tInput::eDriver WORD_OF[] = {
    tInput::D_PREAMP_METER_LEFT,
    tInput::D_PREAMP_METER_RIGHT,
    tInput::D_PREAMP,
    tInput::D_PAD,
    tInput::D_PHANTOM_POWER,
    tInput::D_POL,
    tInput::D_SRC_BYPASS,
    tInput::D_TRIM,
    tInput::D_COMP_GR_METER,
    tInput::D_COMP_GRAPH_THRESHOLD,
    tInput::D_COMP_GRAPH_GAIN,
    tInput::D_COMP_GRAPH_RATIO,
    tInput::D_COMP_GRAPH_DEPTH,
    tInput::D_COMP_GRAPH_A76_INPUT,
    tInput::D_COMP_GRAPH_A76_OUTPUT,
    tInput::D_COMP_GRAPH_KNEE,
    tInput::D_COMP_GRAPH_BYPASS,
    tInput::D_COMP_GRAPH_TYPE,
    tInput::D_COMP_GRAPH_A76_RATIO,
    tInput::D_COMP_GRAPH_AB,
    tInput::D_PAN,
    tInput::D_DIVERGENCE,
    tInput::D_INPUT_TO_MAIN_PAN_X,
    tInput::D_INPUT_TO_MAIN_PAN_Y,
    tInput::D_LFE,
    tInput::D_NON_LFE,
    tInput::D_LCR_MODE,
    tInput::D_CHANNEL_METER_LEFT,
    tInput::D_CHANNEL_METER_RIGHT};
static_assert(sizeof(WORD_OF) / sizeof(WORD_OF[0]) == tBackEnd::NUMBER_OF_DRIVERS, "one function word per driver");

tBackEnd::eGroup GroupOf(tBackEnd::eDriver driver)
{
    switch (driver)
    {
    case tBackEnd::D_PREAMP_METER_LEFT: return tBackEnd::GROUP_PREAMP_METER_LEFT;
    case tBackEnd::D_PREAMP_METER_RIGHT: return tBackEnd::GROUP_PREAMP_METER_RIGHT;
    case tBackEnd::D_PREAMP:
    case tBackEnd::D_PAD:
    case tBackEnd::D_PHANTOM_POWER: return tBackEnd::GROUP_PREAMP;
    case tBackEnd::D_POL:
    case tBackEnd::D_TRIM: return tBackEnd::GROUP_DE_ATTEN;
    case tBackEnd::D_SRC_BYPASS: return tBackEnd::GROUP_SRC_BYPASS;
    case tBackEnd::D_COMP_GR_METER: return tBackEnd::GROUP_COMP_GR_METER;
    case tBackEnd::D_CHANNEL_METER_LEFT: return tBackEnd::GROUP_CHANNEL_METER_LEFT;
    case tBackEnd::D_CHANNEL_METER_RIGHT: return tBackEnd::GROUP_CHANNEL_METER_RIGHT;
    default: break;
    }
    if (driver >= tBackEnd::D_COMP_GRAPH_THRESHOLD && driver <= tBackEnd::D_COMP_GRAPH_AB)
        return tBackEnd::GROUP_COMP_GRAPH;
    return tBackEnd::GROUP_PAN;
}

using P = tBackEnd::ePanType;
// Pan shown by a group strip, by the current mix's strip type 0 to 12.
constexpr P GROUP_PAN_BY_MIX[] = {P::MainPan, P::MainPan,  P::MainPan, P::MainPan, P::NoPan,
                                  P::AuxPan,  P::NoPan,    P::FXPan,   P::MainPan, P::NoPan,
                                  P::NoPan,   P::StereoMatrixPan, P::MainPan};
// Pan shown by a stereo aux strip, by the current mix's strip type 1 to 12.
constexpr P STEREO_AUX_PAN_BY_MIX[] = {P::InputPan, P::GroupPan, P::GroupPan, P::AuxPan, P::AuxPan, P::AuxPan,
                                       P::AuxPan,   P::AuxPan,   P::AuxPan,   P::NoPan,  P::StereoMatrixPan,
                                       P::FXReturnPan};

P PanFor(const cChannel &own, int mix)
{
    switch (int(own.GetStripType()))
    {
    case 2:
    case 3: return mix >= 0 && mix <= 12 ? GROUP_PAN_BY_MIX[mix] : P::NoPan;
    case 5: return mix >= 1 && mix <= 12 ? STEREO_AUX_PAN_BY_MIX[mix - 1] : P::AuxPan;
    case 8:
        if (own.IsStereo())
            return mix == 11 ? P::StereoMatrixPan : mix == 10 ? P::NoPan : P::MainPan;
        return mix == 11 ? P::StereoMatrixPan : P::NoPan;
    case 4: return mix == 11 ? P::StereoMatrixPan : P::NoPan;
    case 11: return mix >= 2 && mix <= 5 ? P::NoPan : P::StereoMatrixPan;
    default: return P::NoPan;
    }
}
} // namespace MultiChannelMixOutputStripBackEndDetail

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject *parent) : QObject(parent)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged);
    mMainMixMode = MultiChannelStripSupport::MainMixMode();
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
        connect(banks, &cUIBankSwitcherManager::GEQFlipActiveChangedSignal, this,
                &cMultiChannelMixOutputStripBackEnd::GEQFlipActiveChangedSlot);
    if (auto *gangs = holder->GetHeld<cGangingManager>(cUIManagerHolder::HELD_GANGING_MANAGER))
        connect(gangs, &cGangingManager::GangSettingsUpdated, this, &cMultiChannelMixOutputStripBackEnd::SetGangingNumber);
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd()
{
    // The drivers' net objects unregister as they go, which ends their links.
    disconnect(mReceivePointConnection);
    disconnect(mProxyConnection);
}

QString cMultiChannelMixOutputStripBackEnd::DriverName(eDriver which) const
{
    namespace S = MultiChannelStripProtocol;
    return QString::fromLatin1(S::MIX_OUTPUT_PREFIX) +
           QString::fromLatin1(S::DRIVER_WORDS[MultiChannelMixOutputStripBackEndDetail::WORD_OF[which]]) +
           QStringLiteral(" %1").arg(mStripIndex);
}

QString cMultiChannelMixOutputStripBackEnd::GraphName() const
{
    namespace S = MultiChannelStripProtocol;
    return QString::fromLatin1(S::MIX_OUTPUT_PREFIX) + QString::fromLatin1(S::PEQ_GRAPH_WORD) +
           QStringLiteral(" %1").arg(mStripIndex);
}

void cMultiChannelMixOutputStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper)
{
    if (mPEQGraph == wrapper)
        return;
    if (mPEQGraph)
        disconnect(mPEQGraph, nullptr, this, nullptr);
    mPEQGraph = wrapper;
    if (wrapper != nullptr)
    {
        if (mStripIndex != -1)
            wrapper->setNetObjectName(GraphName());
        // The net object comes once the wrapper also knows its bands.
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this] { CreateRemoveGroup(GROUP_EQ, false); });
        CreateRemoveGroup(GROUP_EQ, false);
    }
    emit peqGraphDriverWrapperChanged();
}

void cMultiChannelMixOutputStripBackEnd::setStripIndex(int index)
{
    // A mix strip takes every new position; drivers already named keep
    // their names.
    if (index == mStripIndex)
        return;
    const bool first = mStripIndex == -1;
    mStripIndex = index;
    if (first && index != -1)
    {
        for (int which = 0; which < NUMBER_OF_DRIVERS; ++which)
            if (mDrivers[size_t(which)])
                MultiChannelStripSupport::NameDriver(mDrivers[size_t(which)], DriverName(eDriver(which)));
        if (mPEQGraph)
            mPEQGraph->setNetObjectName(GraphName());
        CreateRemoveAllAssignments(false);
    }
    emit stripIndexChanged();
}

QObject *cMultiChannelMixOutputStripBackEnd::GetMultiChannelWidget() const
{
    return mWidget.data();
}

void cMultiChannelMixOutputStripBackEnd::setMultiChannelWidget(QObject *widget)
{
    auto *multiChannel = qobject_cast<cMultiChannelWidget *>(widget);
    if (multiChannel == mWidget)
        return;
    mWidget = multiChannel;
    emit multiChannelWidgetChanged();
}

void cMultiChannelMixOutputStripBackEnd::SetDriver(eDriver which, QObject *driver)
{
    QPointer<QObject> &held = mDrivers[size_t(which)];
    if (held == driver)
        return;
    held = driver;
    if (driver != nullptr)
    {
        if (mStripIndex != -1)
            MultiChannelStripSupport::NameDriver(driver, DriverName(which));
        if (which == D_COMP_GRAPH_TYPE)
            connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged,
                    this, &cMultiChannelMixOutputStripBackEnd::SetCompressorType);
        else if (which == D_PAN)
            qobject_cast<cQtSignalSlotContinuousControllerDriver *>(driver)->setRange(0, PAN_MAXIMUM, false);
        if (mStripIndex != -1)
            CreateRemoveGroup(MultiChannelMixOutputStripBackEndDetail::GroupOf(which), false);
    }
    EmitDriverChanged(which);
}

void cMultiChannelMixOutputStripBackEnd::EmitDriverChanged(eDriver which)
{
    switch (which)
    {
    case D_PREAMP_METER_LEFT: emit preampMeterLeftDriverChanged(); break;
    case D_PREAMP_METER_RIGHT: emit preampMeterRightDriverChanged(); break;
    case D_PREAMP: emit preampDriverChanged(); break;
    case D_PAD: emit padDriverChanged(); break;
    case D_PHANTOM_POWER: emit phantomPowerDriverChanged(); break;
    case D_POL: emit polDriverChanged(); break;
    case D_SRC_BYPASS: emit srcBypassDriverChanged(); break;
    case D_TRIM: emit trimDriverChanged(); break;
    case D_COMP_GR_METER: emit compGRMeterDriverChanged(); break;
    case D_COMP_GRAPH_THRESHOLD: emit compGraphThresholdDriverChanged(); break;
    case D_COMP_GRAPH_GAIN: emit compGraphGainDriverChanged(); break;
    case D_COMP_GRAPH_RATIO: emit compGraphRatioDriverChanged(); break;
    case D_COMP_GRAPH_DEPTH: emit compGraphDepthDriverChanged(); break;
    case D_COMP_GRAPH_A76_INPUT: emit compGraphA76InputDriverChanged(); break;
    case D_COMP_GRAPH_A76_OUTPUT: emit compGraphA76OutputDriverChanged(); break;
    case D_COMP_GRAPH_KNEE: emit compGraphKneeDriverChanged(); break;
    case D_COMP_GRAPH_BYPASS: emit compGraphBypassDriverChanged(); break;
    case D_COMP_GRAPH_TYPE: emit compGraphTypeDriverChanged(); break;
    case D_COMP_GRAPH_A76_RATIO: emit compGraphA76RatioDriverChanged(); break;
    case D_COMP_GRAPH_AB: emit compGraphABDriverChanged(); break;
    case D_PAN: emit panDriverChanged(); break;
    case D_DIVERGENCE: emit divergenceDriverChanged(); break;
    case D_MIX_TO_MAIN_PAN_X: emit mixToMainPanXDriverChanged(); break;
    case D_MIX_TO_MAIN_PAN_Y: emit mixToMainPanYDriverChanged(); break;
    case D_LFE: emit lfeDriverChanged(); break;
    case D_NON_LFE: emit nonLfeDriverChanged(); break;
    case D_LCR_MODE: emit lcrModeDriverChanged(); break;
    case D_CHANNEL_METER_LEFT: emit channelMeterLeftDriverChanged(); break;
    case D_CHANNEL_METER_RIGHT: emit channelMeterRightDriverChanged(); break;
    case NUMBER_OF_DRIVERS: break;
    }
}

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    disconnect(mReceivePointConnection);
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    WatchProxy();
    CreateRemoveAllAssignments(false);
    emit mixOutputChannelChanged();
    if (channel != nullptr)
        mReceivePointConnection = connect(channel, qOverload<cChannel *>(&cChannel::ReceivePointUpdated), this,
                                          &cMultiChannelMixOutputStripBackEnd::ReceivePointUpdated);
    UpdatePanVisibility();
    UpdateFlags();
    SetGangingNumber();
    RefreshDevice();
    // No wait for the link builder: it keeps queue order, so the removals
    // above still go before the new links, and a far end that never answers
    // must not freeze the screen.
}

bool cMultiChannelMixOutputStripBackEnd::IsEligibleChannel() const
{
    return mChannel != nullptr && mChannel->IsMixOutput() && !mChannel->IsFXSend() && !mChannel->IsFXReturn() &&
           mChannel->IsVisible();
}

cSocketProxy *cMultiChannelMixOutputStripBackEnd::SourceProxy() const
{
    if (!IsEligibleChannel())
        return nullptr;
    const cAudioSendPoint *source = mChannel->GetInputSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const auto *socket = dynamic_cast<const QObject *>(source->GetParent());
    return proxies != nullptr && socket != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
}

void cMultiChannelMixOutputStripBackEnd::WatchProxy()
{
    disconnect(mProxyConnection);
    mProxy = SourceProxy();
    if (mProxy)
        mProxyConnection = connect(mProxy.data(), &cSocketProxy::HasPreampChanged, this,
                                   &cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp);
}

bool cMultiChannelMixOutputStripBackEnd::AllSet(std::initializer_list<eDriver> drivers) const
{
    for (eDriver driver : drivers)
        if (!mDrivers[size_t(driver)])
            return false;
    return true;
}

void cMultiChannelMixOutputStripBackEnd::AddDriverLinks(std::vector<cMultiChannelStripLinks::sLink> &links,
                                                        const std::string &source,
                                                        const std::vector<std::pair<eDriver, UWORD>> &drivers,
                                                        UBYTE sync) const
{
    namespace S = MultiChannelStripProtocol;
    if (source.empty())
        return;
    for (const auto &[driver, parameter] : drivers)
    {
        const QPointer<QObject> &held = mDrivers[size_t(driver)];
        if (!held)
            return;
        const bool pairs = qobject_cast<cQtSignalSlotMeterDriver *>(held) != nullptr && driver != D_COMP_GR_METER;
        links.push_back({source, parameter, DriverName(driver).toStdString(),
                         pairs ? S::DRIVER_LEVEL_AND_PEAK : S::DRIVER_VALUE, sync});
    }
}

std::vector<cMultiChannelStripLinks::sLink> cMultiChannelMixOutputStripBackEnd::GroupLinksFor(eGroup group) const
{
    namespace S = MultiChannelStripProtocol;
    std::vector<cMultiChannelStripLinks::sLink> links;
    if (!IsEligibleChannel() || mStripIndex == -1)
        return links;
    cChannel *channel = mChannel.data();
    const int n = channel->GetChannelNumber();
    const auto meter = [&](eDriver driver, const std::string &repeater, const sMeterPoint &point) {
        const UWORD parameter = cMeteringUtility::GetParamPoint(point);
        if (parameter != 0)
            AddDriverLinks(links, repeater, {{driver, parameter}}, S::METER_SYNC);
    };
    cChannel *paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    const std::string localRepeater = RTAControlProtocol::METERING_REPEATER_NAME;
    const std::string surfaceRepeater = MultiChannelStripSupport::SurfacePrefix() + localRepeater;
    switch (group)
    {
    case GROUP_PREAMP:
        if (AllSet({D_PREAMP, D_PAD, D_PHANTOM_POWER}) && mProxy && mProxy->HasPreamp() && mProxy->GetRealSocket())
            AddDriverLinks(links, mProxy->GetRealSocket()->GetPreampName(),
                           {{D_PREAMP, S::PREAMP_GAIN}, {D_PAD, S::PREAMP_PAD}, {D_PHANTOM_POWER, S::PREAMP_48V}},
                           S::CONTROL_SYNC);
        break;
    case GROUP_DE_ATTEN:
        AddDriverLinks(links, channel->GetDigitalAttenuatorName().toStdString(),
                       {{D_POL, DigitalAttenuatorProtocol::P_POLARITY}, {D_TRIM, DigitalAttenuatorProtocol::P_ATTENUATION}},
                       S::CONTROL_SYNC);
        break;
    case GROUP_SRC_BYPASS:
        if (mDrivers[D_SRC_BYPASS] && mProxy && mProxy->GetRealSocket() && mProxy->GetRealSocket()->HasSRCBypass())
        {
            const cSocket *socket = mProxy->GetRealSocket();
            if (socket->GetDigitalInputName().empty())
                ERR_TRACE("Empty SRC source path %s RemoveLinks %d", qPrintable(socket->GetName()), 0);
            else
                AddDriverLinks(links, socket->GetDigitalInputName(),
                               {{D_SRC_BYPASS, socket->GetDigitalInputSRCBypassParameter()}}, S::CONTROL_SYNC);
        }
        break;
    case GROUP_PREAMP_METER_LEFT:
        meter(D_PREAMP_METER_LEFT, localRepeater, channel->GetPostDigitalAttenMeterPoint());
        break;
    case GROUP_PREAMP_METER_RIGHT:
        if (paired != nullptr)
            meter(D_PREAMP_METER_RIGHT, localRepeater, paired->GetPostDigitalAttenMeterPoint());
        break;
    case GROUP_EQ:
        if (mPEQGraph && mPEQGraph->driver() != nullptr)
            links = MultiChannelStripSupport::PEQGraphLinks(*channel, *mPEQGraph->driver());
        break;
    case GROUP_COMP_GRAPH:
        if (AllSet({D_COMP_GRAPH_TYPE, D_COMP_GRAPH_THRESHOLD, D_COMP_GRAPH_GAIN, D_COMP_GRAPH_RATIO, D_COMP_GRAPH_DEPTH,
                    D_COMP_GRAPH_KNEE, D_COMP_GRAPH_A76_RATIO, D_COMP_GRAPH_AB, D_COMP_GRAPH_A76_INPUT,
                    D_COMP_GRAPH_A76_OUTPUT, D_COMP_GRAPH_BYPASS}))
            AddDriverLinks(links, channel->GetCompIntermediateName(),
                           {{D_COMP_GRAPH_TYPE, S::COMP_TYPE},
                            {D_COMP_GRAPH_THRESHOLD, S::COMP_THRESHOLD},
                            {D_COMP_GRAPH_GAIN, S::COMP_GAIN},
                            {D_COMP_GRAPH_RATIO, S::COMP_RATIO},
                            {D_COMP_GRAPH_DEPTH, S::COMP_DEPTH},
                            {D_COMP_GRAPH_KNEE, S::COMP_KNEE},
                            {D_COMP_GRAPH_A76_RATIO, S::COMP_A76_RATIO},
                            {D_COMP_GRAPH_AB, S::COMP_AB},
                            {D_COMP_GRAPH_A76_INPUT, S::COMP_A76_INPUT},
                            {D_COMP_GRAPH_A76_OUTPUT, S::COMP_A76_OUTPUT},
                            {D_COMP_GRAPH_BYPASS, S::COMP_BYPASS}},
                           S::CONTROL_SYNC);
        break;
    case GROUP_COMP_GR_METER:
        meter(D_COMP_GR_METER, localRepeater, channel->GetCompGRMeterPoint());
        break;
    case GROUP_CHANNEL_METER_LEFT:
        meter(D_CHANNEL_METER_LEFT, surfaceRepeater, channel->GetMainMeterPoint());
        break;
    case GROUP_CHANNEL_METER_RIGHT:
        if (paired != nullptr)
            meter(D_CHANNEL_METER_RIGHT, surfaceRepeater, paired->GetMainMeterPoint());
        break;
    case GROUP_PAN:
    {
        if (!mWidget || !AllSet({D_PAN, D_LCR_MODE, D_DIVERGENCE, D_MIX_TO_MAIN_PAN_X, D_MIX_TO_MAIN_PAN_Y, D_LFE,
                                 D_NON_LFE}))
            break;
        const int bank = int(mWidget->GetCurrentBank());
        if (bank < 0 || bank >= BankSwitcherProtocol::NUMBER_OF_BANKS)
        {
            ERR_TRACE("Unknown bank");
            break;
        }
        AddDriverLinks(links, MultiChannelStripSupport::SurfacePrefix() + BankSwitcherProtocol::BANK_SWITCHERS[bank],
                       {{D_PAN, UWORD(BankSwitcherProtocol::BANK_PARAM_FIRST_STRIP_PAN + mStripIndex)}}, S::CONTROL_SYNC);
        AddDriverLinks(links, channel->GetMixerName(),
                       {{D_LCR_MODE, UWORD(MixMixerProtocol::LCR_MODE + n)},
                        {D_DIVERGENCE, UWORD(MixMixerProtocol::DIVERGENCE + n)},
                        {D_MIX_TO_MAIN_PAN_X, UWORD(MixMixerProtocol::IMAGE_CONTROL_1 + n)},
                        {D_MIX_TO_MAIN_PAN_Y, UWORD(MixMixerProtocol::IMAGE_CONTROL_2 + n)},
                        {D_LFE, UWORD(MixMixerProtocol::LFE_SEND + n)},
                        {D_NON_LFE, UWORD(MixMixerProtocol::NON_LFE_LEVEL + n)}},
                       S::CONTROL_SYNC);
        break;
    }
    case NUMBER_OF_GROUPS: break;
    }
    return links;
}

void cMultiChannelMixOutputStripBackEnd::CreateRemoveGroup(eGroup group, bool remove)
{
    if (remove)
        mLinks.Remove(group);
    else if (!mLinks.HasLinks(group))
        mLinks.Create(group, GroupLinksFor(group));
}

void cMultiChannelMixOutputStripBackEnd::CreateRemoveAllAssignments(bool remove)
{
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
        CreateRemoveGroup(eGroup(group), remove);
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    const cChannel *mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    ePanType type = NoPan;
    if (mix != nullptr && IsEligibleChannel())
        type = MultiChannelMixOutputStripBackEndDetail::PanFor(*mChannel, int(mix->GetStripType()));
    SetFlag(mPanType, type, &cMultiChannelMixOutputStripBackEnd::panTypeChanged);
}

template <typename T>
void cMultiChannelMixOutputStripBackEnd::SetFlag(T &flag, T value, void (cMultiChannelMixOutputStripBackEnd::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*changed)();
}

void cMultiChannelMixOutputStripBackEnd::UpdateFlags()
{
    // A strip without an eligible mix holds no socket, so it shows no
    // preamp state left over from the mix it showed before.
    const cSocket *socket = mProxy ? mProxy->GetRealSocket() : nullptr;
    SetFlag(mHasPreamp, mProxy && mProxy->HasPreamp(), &cMultiChannelMixOutputStripBackEnd::hasPreampChanged);
    SetFlag(mIsSourceAssigned, mProxy && mProxy->Assigned(), &cMultiChannelMixOutputStripBackEnd::isSourceAssignedChanged);
    SetFlag(mHasSRCBypass, socket != nullptr && socket->HasSRCBypass(), &cMultiChannelMixOutputStripBackEnd::hasSRCBypassChanged);
    SetCompressorType();
}

void cMultiChannelMixOutputStripBackEnd::SetCompressorType()
{
    const int type = MultiChannelStripSupport::IntegerValue(mDrivers[D_COMP_GRAPH_TYPE]);
    SetFlag(mHasCompGraphType, type == -1 || type == 0 || type == 1 || type == 5,
            &cMultiChannelMixOutputStripBackEnd::hasCompGraphTypeChanged);
}

void cMultiChannelMixOutputStripBackEnd::SetGangingNumber()
{
    SetFlag(mGangNumber, IsEligibleChannel() ? MultiChannelStripSupport::GangNumber(mChannel) : 0,
            &cMultiChannelMixOutputStripBackEnd::gangNumberChanged);
}

void cMultiChannelMixOutputStripBackEnd::GEQFlipActiveChangedSlot(bool active)
{
    SetFlag(mGEQFlipActive, active, &cMultiChannelMixOutputStripBackEnd::GEQFlipActiveChanged);
}

void cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp()
{
    CreateRemoveGroup(GROUP_PREAMP, true);
    CreateRemoveGroup(GROUP_SRC_BYPASS, true);
    WatchProxy();
    CreateRemoveGroup(GROUP_PREAMP, false);
    CreateRemoveGroup(GROUP_SRC_BYPASS, false);
    UpdateFlags();
}

void cMultiChannelMixOutputStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
    RefreshDevice();
}

void cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged()
{
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
    const int mode = MultiChannelStripSupport::MainMixMode();
    const int old = mMainMixMode;
    mMainMixMode = mode;
    if (MultiChannelStripSupport::ConcernsMode(old, mode, 5))
        emit isMainMixMode5P1Changed();
    if (MultiChannelStripSupport::ConcernsMode(old, mode, 6))
        emit isMainMixModeLCRPlusChanged();
}

void cMultiChannelMixOutputStripBackEnd::RefreshDevice()
{
    mDeviceStatus->SetChannel(IsEligibleChannel() && mChannel->HasChannelTypeGotPreamp() ? mChannel.data() : nullptr);
    mDeviceStatus->RefreshExternalDevices();
}
