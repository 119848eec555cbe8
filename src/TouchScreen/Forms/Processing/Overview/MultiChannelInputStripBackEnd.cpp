#include "TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

namespace MultiChannelInputStripBackEndDetail
{
using tBackEnd = cMultiChannelInputStripBackEnd;
namespace P = MultiChannelStripProtocol;

static_assert(sizeof(P::DRIVER_WORDS) / sizeof(P::DRIVER_WORDS[0]) == tBackEnd::NUMBER_OF_DRIVERS,
              "one function word per driver");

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
    case tBackEnd::D_PREMP_MODEL_TYPE: return tBackEnd::GROUP_PREAMP_MODEL_TYPE;
    case tBackEnd::D_GATE_GR_METER: return tBackEnd::GROUP_GATE_GR_METER;
    case tBackEnd::D_COMP_GR_METER: return tBackEnd::GROUP_COMP_GR_METER;
    case tBackEnd::D_CHANNEL_METER_LEFT: return tBackEnd::GROUP_CHANNEL_METER_LEFT;
    case tBackEnd::D_CHANNEL_METER_RIGHT: return tBackEnd::GROUP_CHANNEL_METER_RIGHT;
    default: break;
    }
    if (driver >= tBackEnd::D_GATE_GRAPH_THRESHOLD && driver <= tBackEnd::D_GATE_GRAPH_TYPE)
        return tBackEnd::GROUP_GATE_GRAPH;
    if (driver >= tBackEnd::D_COMP_GRAPH_THRESHOLD && driver <= tBackEnd::D_COMP_GRAPH_AB)
        return tBackEnd::GROUP_COMP_GRAPH;
    return tBackEnd::GROUP_PAN;
}

cUIAutoMicMixerManager *AutoMicMixerManager()
{
    return qobject_cast<cUIAutoMicMixerManager *>(
        cUIManagerHolder::Instance()->GetHeldObject(cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER));
}

using MultiChannelStripSupport::IntegerValue;
using MultiChannelStripSupport::MainMixMode;
using MultiChannelStripSupport::NameDriver;
using MultiChannelStripSupport::SurfacePrefix;
} // namespace MultiChannelInputStripBackEndDetail

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject *parent)
    : QObject(parent),
      mAMMMeterDriver(std::make_unique<cQtSignalSlotContinuousControllerDriver>()),
      mAMMBypassedDriver(std::make_unique<cQtSignalSlotSwitchDriver>()),
      mAMMMuteDriver(std::make_unique<cQtSignalSlotSwitchDriver>()),
      mAMMOnDriver(std::make_unique<cQtSignalSlotSwitchDriver>())
{
    using namespace MultiChannelInputStripBackEndDetail;
    mAMMMeterDriver->setRange(AMM_METER_MINIMUM, AMM_METER_MAXIMUM, false);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelInputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cMultiChannelInputStripBackEnd::InputConfigurationChanged,
            Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
    mMainMixMode = MainMixMode();
    if (cUIAutoMicMixerManager *amm = AutoMicMixerManager())
    {
        connect(amm, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this, &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
        connect(amm, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
    }
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
        connect(banks, &cUIBankSwitcherManager::GEQFlipActiveChangedSignal, this,
                &cMultiChannelInputStripBackEnd::GEQFlipActiveChangedSlot);
    if (auto *gangs = holder->GetHeld<cGangingManager>(cUIManagerHolder::HELD_GANGING_MANAGER))
        connect(gangs, &cGangingManager::GangSettingsUpdated, this, &cMultiChannelInputStripBackEnd::SetGangingNumber);
    UpdatePanVisibility();
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd()
{
    // The drivers' net objects unregister as they go, which ends their links.
    disconnect(mReceivePointConnection);
    disconnect(mProxyConnection);
    const auto release = [this](auto &driver, void (cMultiChannelInputStripBackEnd::*changed)()) {
        auto held = std::move(driver);
        emit(this->*changed)();
    };
    release(mAMMMeterDriver, &cMultiChannelInputStripBackEnd::ammMeterDriverChanged);
    release(mAMMBypassedDriver, &cMultiChannelInputStripBackEnd::ammBypassedDriverChanged);
    release(mAMMMuteDriver, &cMultiChannelInputStripBackEnd::ammMuteDriverChanged);
    release(mAMMOnDriver, &cMultiChannelInputStripBackEnd::ammOnDriverChanged);
}

QString cMultiChannelInputStripBackEnd::DriverName(const char *function) const
{
    return QString::fromLatin1(MultiChannelStripProtocol::INPUT_PREFIX) + QString::fromLatin1(function) +
           QStringLiteral(" %1").arg(mStripIndex);
}

void cMultiChannelInputStripBackEnd::setStripIndex(int index)
{
    using namespace MultiChannelInputStripBackEndDetail;
    if (mStripIndex != -1)
    {
        if (index != mStripIndex)
            ERR_TRACE("Strip index aleady set to %d, tried to change to %d", mStripIndex, index);
        return;
    }
    if (index == -1)
        return;
    mStripIndex = index;
    NameOwnedDrivers();
    for (int which = 0; which < NUMBER_OF_DRIVERS; ++which)
        if (mDrivers[size_t(which)])
            NameDriver(mDrivers[size_t(which)], DriverName(P::DRIVER_WORDS[which]));
    for (const eGroup graph : {GROUP_FILTERS_GRAPH, GROUP_EQ})
        if (cPEQQmlDriverWrapper *wrapper = graph == GROUP_EQ ? mPEQGraph.data() : mFiltersGraph.data())
            wrapper->setNetObjectName(GraphName(graph));
    CreateRemoveAllAssignments(false);
    UpdateAMMBypassAssignment();
    emit stripIndexChanged();
}

void cMultiChannelInputStripBackEnd::NameOwnedDrivers()
{
    namespace P = MultiChannelStripProtocol;
    if (mStripIndex == -1)
    {
        ERR_TRACE("Invalid strip index");
        return;
    }
    mAMMMeterDriver->setNetObjectName(DriverName(P::AMM_METER_WORD));
    mAMMBypassedDriver->setNetObjectName(DriverName(P::AMM_BYPASS_WORD), true);
    mAMMMuteDriver->setNetObjectName(DriverName(P::AMM_MUTE_WORD), true);
    mAMMOnDriver->setNetObjectName(DriverName(P::AMM_ON_WORD), true);
}

QObject *cMultiChannelInputStripBackEnd::GetMultiChannelWidget() const
{
    return mWidget.data();
}

void cMultiChannelInputStripBackEnd::setMultiChannelWidget(QObject *widget)
{
    auto *multiChannel = qobject_cast<cMultiChannelWidget *>(widget);
    if (multiChannel == mWidget)
        return;
    mWidget = multiChannel;
    emit multiChannelWidgetChanged();
}

void cMultiChannelInputStripBackEnd::SetDriver(eDriver which, QObject *driver)
{
    using namespace MultiChannelInputStripBackEndDetail;
    QPointer<QObject> &held = mDrivers[size_t(which)];
    if (held == driver)
        return;
    held = driver;
    if (driver != nullptr)
    {
        if (mStripIndex != -1)
            NameDriver(driver, DriverName(P::DRIVER_WORDS[which]));
        if (which == D_PREMP_MODEL_TYPE)
            connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged,
                    this, &cMultiChannelInputStripBackEnd::SetPrempModelType);
        else if (which == D_GATE_GRAPH_TYPE)
            connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged,
                    this, &cMultiChannelInputStripBackEnd::SetGateType);
        else if (which == D_COMP_GRAPH_TYPE)
            connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged,
                    this, &cMultiChannelInputStripBackEnd::SetCompressorType);
        else if (which == D_PAN)
            qobject_cast<cQtSignalSlotContinuousControllerDriver *>(driver)->setRange(0, PAN_MAXIMUM, false);
        CreateRemoveGroup(GroupOf(which), false);
    }
    EmitDriverChanged(which);
}

QString cMultiChannelInputStripBackEnd::GraphName(eGroup group) const
{
    namespace P = MultiChannelStripProtocol;
    return DriverName(group == GROUP_EQ ? P::PEQ_GRAPH_WORD : P::FILTERS_GRAPH_WORD);
}

void cMultiChannelInputStripBackEnd::SetGraph(QPointer<cPEQQmlDriverWrapper> &held, cPEQQmlDriverWrapper *wrapper,
                                              eGroup group)
{
    if (held == wrapper)
        return;
    if (held)
        disconnect(held, nullptr, this, nullptr);
    held = wrapper;
    if (wrapper != nullptr)
    {
        if (mStripIndex != -1)
            wrapper->setNetObjectName(GraphName(group));
        // The wrapper makes its net object only once it also knows how many
        // bands the graph has, which QML may tell it later.
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this, group] { CreateRemoveGroup(group, false); });
        CreateRemoveGroup(group, false);
    }
    if (group == GROUP_EQ)
        emit peqGraphDriverWrapperChanged();
    else
        emit filtersGraphDriverWrapperChanged();
}

void cMultiChannelInputStripBackEnd::EmitDriverChanged(eDriver which)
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
    case D_PREMP_MODEL_TYPE: emit prempModelTypeDriverChanged(); break;
    case D_GATE_GR_METER: emit gateGRMeterDriverChanged(); break;
    case D_GATE_GRAPH_THRESHOLD: emit gateGraphThresholdDriverChanged(); break;
    case D_GATE_EXPANDER_UPPER_THRESHOLD: emit gateExpanderUpperThresholdDriverChanged(); break;
    case D_GATE_EXPANDER_LOWER_THRESHOLD: emit gateExpanderLowerThresholdDriverChanged(); break;
    case D_GATE_GRAPH_DEPTH: emit gateGraphDepthDriverChanged(); break;
    case D_GATE_GRAPH_BY_PASS: emit gateGraphByPassDriverChanged(); break;
    case D_GATE_GRAPH_TYPE: emit gateGraphTypeDriverChanged(); break;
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
    case D_LCR_MODE: emit lcrModeDriverChanged(); break;
    case D_DIVERGENCE: emit divergenceDriverChanged(); break;
    case D_INPUT_TO_MAIN_PAN_X: emit inputToMainPanXDriverChanged(); break;
    case D_INPUT_TO_MAIN_PAN_Y: emit inputToMainPanYDriverChanged(); break;
    case D_LFE: emit lfeDriverChanged(); break;
    case D_NON_LFE: emit nonLfeDriverChanged(); break;
    case D_CHANNEL_METER_LEFT: emit channelMeterLeftDriverChanged(); break;
    case D_CHANNEL_METER_RIGHT: emit channelMeterRightDriverChanged(); break;
    case NUMBER_OF_DRIVERS: break;
    }
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    disconnect(mReceivePointConnection);
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    WatchProxy();
    CreateRemoveAllAssignments(false);
    emit inputChannelChanged();
    if (channel != nullptr)
        mReceivePointConnection =
            connect(channel, qOverload<cChannel *>(&cChannel::ReceivePointUpdated), this,
                    &cMultiChannelInputStripBackEnd::ReceivePointUpdated);
    UpdateAMMBypassAssignment();
    UpdatePanVisibility();
    UpdateFlags();
    SetGangingNumber();
    RefreshDevice();
    // No wait for the link builder here: it carries the commands out in the
    // order they were queued, so the old channel's removals still go first,
    // and a far end that never answers must not freeze the screen.
}

bool cMultiChannelInputStripBackEnd::IsInputChannel() const
{
    return mChannel != nullptr && mChannel->IsInput();
}

bool cMultiChannelInputStripBackEnd::IsShownChannel() const
{
    return IsInputChannel() && mChannel->IsVisible();
}

cSocketProxy *cMultiChannelInputStripBackEnd::SourceProxy() const
{
    if (!IsInputChannel())
        return nullptr;
    const cAudioSendPoint *source = mChannel->GetInputSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const auto *socket = dynamic_cast<const QObject *>(source->GetParent());
    return proxies != nullptr && socket != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
}

void cMultiChannelInputStripBackEnd::WatchProxy()
{
    disconnect(mProxyConnection);
    mProxy = SourceProxy();
    if (mProxy)
        mProxyConnection = connect(mProxy.data(), &cSocketProxy::HasPreampChanged, this,
                                   &cMultiChannelInputStripBackEnd::RefreshSocketPreamp);
}

bool cMultiChannelInputStripBackEnd::AllSet(std::initializer_list<eDriver> drivers) const
{
    for (eDriver driver : drivers)
        if (!mDrivers[size_t(driver)])
            return false;
    return true;
}

void cMultiChannelInputStripBackEnd::AddDriverLinks(std::vector<cMultiChannelStripLinks::sLink> &links,
                                                    const std::string &source,
                                                    const std::vector<std::pair<eDriver, UWORD>> &drivers,
                                                    UBYTE sync) const
{
    namespace P = MultiChannelStripProtocol;
    if (source.empty())
        return;
    for (const auto &[driver, parameter] : drivers)
    {
        const QPointer<QObject> &held = mDrivers[size_t(driver)];
        if (!held)
            return;
        cMultiChannelStripLinks::sLink link;
        link.mSource = source;
        link.mSourceParameter = parameter;
        link.mDestination = DriverName(P::DRIVER_WORDS[driver]).toStdString();
        link.mDestinationParameter = qobject_cast<cQtSignalSlotMeterDriver *>(held) != nullptr &&
                                             driver != D_GATE_GR_METER && driver != D_COMP_GR_METER
                                         ? P::DRIVER_LEVEL_AND_PEAK
                                         : P::DRIVER_VALUE;
        link.mSync = sync;
        links.push_back(link);
    }
}

std::vector<cMultiChannelStripLinks::sLink> cMultiChannelInputStripBackEnd::GroupLinksFor(eGroup group) const
{
    namespace P = MultiChannelStripProtocol;
    std::vector<cMultiChannelStripLinks::sLink> links;
    if (group == GROUP_AMM_BYPASS)
    {
        if (mAMMNumber != NO_AMM)
            links.push_back({cUIAutoMicMixerManager::OBJECT_NAME, UWORD(cUIAutoMicMixerManager::P_BYPASS + mAMMNumber),
                             mAMMBypassedDriver->netObjectName().toStdString(), P::DRIVER_VALUE, P::AMM_SYNC});
        return links;
    }
    if (!IsInputChannel() || mStripIndex == -1)
        return links;
    cChannel *channel = mChannel.data();
    const UWORD n = UWORD(channel->GetChannelNumber());
    const auto meter = [&](eDriver driver, const std::string &repeater, const sMeterPoint &point) {
        const UWORD parameter = cMeteringUtility::GetParamPoint(point);
        if (parameter != 0)
            AddDriverLinks(links, repeater, {{driver, parameter}}, P::METER_SYNC);
    };
    cChannel *paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    const std::string localRepeater = RTAControlProtocol::METERING_REPEATER_NAME;
    switch (group)
    {
    case GROUP_PREAMP:
        if (AllSet({D_PREAMP, D_PAD, D_PHANTOM_POWER}) && mProxy && mProxy->HasPreamp() && mProxy->GetRealSocket())
            AddDriverLinks(links, mProxy->GetRealSocket()->GetPreampName(),
                           {{D_PREAMP, P::PREAMP_GAIN}, {D_PAD, P::PREAMP_PAD}, {D_PHANTOM_POWER, P::PREAMP_48V}},
                           P::CONTROL_SYNC);
        break;
    case GROUP_DE_ATTEN:
        AddDriverLinks(links, channel->GetDigitalAttenuatorName().toStdString(),
                       {{D_POL, DigitalAttenuatorProtocol::P_POLARITY}, {D_TRIM, DigitalAttenuatorProtocol::P_ATTENUATION}},
                       P::CONTROL_SYNC);
        break;
    case GROUP_SRC_BYPASS:
        if (mDrivers[D_SRC_BYPASS] && mProxy && mProxy->GetRealSocket() && mProxy->GetRealSocket()->HasSRCBypass())
        {
            const cSocket *socket = mProxy->GetRealSocket();
            if (socket->GetDigitalInputName().empty())
                ERR_TRACE("Empty SRC source path %s RemoveLinks %d", qPrintable(socket->GetName()), 0);
            else
                AddDriverLinks(links, socket->GetDigitalInputName(),
                               {{D_SRC_BYPASS, socket->GetDigitalInputSRCBypassParameter()}}, P::CONTROL_SYNC);
        }
        break;
    case GROUP_PREAMP_MODEL_TYPE:
        AddDriverLinks(links, channel->GetPreampModelAudioObjectName().toStdString(),
                       {{D_PREMP_MODEL_TYPE, PreampModelProtocol::P_MODE}}, P::CONTROL_SYNC);
        break;
    case GROUP_PREAMP_METER_LEFT:
        meter(D_PREAMP_METER_LEFT, localRepeater, channel->GetPostPreampModelMeterPoint());
        break;
    case GROUP_PREAMP_METER_RIGHT:
        if (paired != nullptr)
            meter(D_PREAMP_METER_RIGHT, localRepeater, paired->GetPostPreampModelMeterPoint());
        break;
    case GROUP_FILTERS_GRAPH:
        if (IsShownChannel() && mFiltersGraph && mFiltersGraph->driver() != nullptr)
            links = MultiChannelStripSupport::FiltersGraphLinks(*channel, *mFiltersGraph->driver());
        break;
    case GROUP_EQ:
        if (IsShownChannel() && mPEQGraph && mPEQGraph->driver() != nullptr)
            links = MultiChannelStripSupport::PEQGraphLinks(*channel, *mPEQGraph->driver());
        break;
    case GROUP_GATE_GRAPH:
        if (IsShownChannel() && AllSet({D_GATE_GRAPH_TYPE, D_GATE_GRAPH_THRESHOLD, D_GATE_EXPANDER_UPPER_THRESHOLD,
                                        D_GATE_EXPANDER_LOWER_THRESHOLD, D_GATE_GRAPH_DEPTH, D_GATE_GRAPH_BY_PASS}))
            AddDriverLinks(links, channel->GetGateIntermediateName(),
                           {{D_GATE_GRAPH_TYPE, P::GATE_TYPE},
                            {D_GATE_GRAPH_THRESHOLD, P::GATE_THRESHOLD},
                            {D_GATE_EXPANDER_UPPER_THRESHOLD, P::GATE_UPPER_THRESHOLD},
                            {D_GATE_EXPANDER_LOWER_THRESHOLD, P::GATE_LOWER_THRESHOLD},
                            {D_GATE_GRAPH_DEPTH, P::GATE_DEPTH},
                            {D_GATE_GRAPH_BY_PASS, P::GATE_BYPASS}},
                           P::CONTROL_SYNC);
        break;
    case GROUP_GATE_GR_METER:
        meter(D_GATE_GR_METER, localRepeater, channel->GetGateGRMeterPoint());
        break;
    case GROUP_COMP_GRAPH:
        if (IsShownChannel() &&
            AllSet({D_COMP_GRAPH_TYPE, D_COMP_GRAPH_THRESHOLD, D_COMP_GRAPH_GAIN, D_COMP_GRAPH_RATIO,
                    D_COMP_GRAPH_DEPTH, D_COMP_GRAPH_KNEE, D_COMP_GRAPH_A76_RATIO, D_COMP_GRAPH_AB,
                    D_COMP_GRAPH_A76_INPUT, D_COMP_GRAPH_A76_OUTPUT, D_COMP_GRAPH_BYPASS}))
            AddDriverLinks(links, channel->GetCompIntermediateName(),
                           {{D_COMP_GRAPH_TYPE, P::COMP_TYPE},
                            {D_COMP_GRAPH_THRESHOLD, P::COMP_THRESHOLD},
                            {D_COMP_GRAPH_GAIN, P::COMP_GAIN},
                            {D_COMP_GRAPH_RATIO, P::COMP_RATIO},
                            {D_COMP_GRAPH_DEPTH, P::COMP_DEPTH},
                            {D_COMP_GRAPH_KNEE, P::COMP_KNEE},
                            {D_COMP_GRAPH_A76_RATIO, P::COMP_A76_RATIO},
                            {D_COMP_GRAPH_AB, P::COMP_AB},
                            {D_COMP_GRAPH_A76_INPUT, P::COMP_A76_INPUT},
                            {D_COMP_GRAPH_A76_OUTPUT, P::COMP_A76_OUTPUT},
                            {D_COMP_GRAPH_BYPASS, P::COMP_BYPASS}},
                           P::CONTROL_SYNC);
        break;
    case GROUP_COMP_GR_METER:
        meter(D_COMP_GR_METER, localRepeater, channel->GetCompGRMeterPoint());
        break;
    case GROUP_CHANNEL_METER_LEFT:
        meter(D_CHANNEL_METER_LEFT, MultiChannelInputStripBackEndDetail::SurfacePrefix() + localRepeater,
              channel->GetMainMeterPoint());
        break;
    case GROUP_CHANNEL_METER_RIGHT:
        if (paired != nullptr)
            meter(D_CHANNEL_METER_RIGHT, MultiChannelInputStripBackEndDetail::SurfacePrefix() + localRepeater,
                  paired->GetMainMeterPoint());
        break;
    case GROUP_PAN:
    {
        if (!mWidget || !AllSet({D_PAN, D_LCR_MODE, D_DIVERGENCE, D_INPUT_TO_MAIN_PAN_X, D_INPUT_TO_MAIN_PAN_Y,
                                 D_LFE, D_NON_LFE}))
            break;
        const int bank = int(mWidget->GetCurrentBank());
        if (bank < 0 || bank >= BankSwitcherProtocol::NUMBER_OF_BANKS)
        {
            ERR_TRACE("Unknown bank");
            break;
        }
        AddDriverLinks(links,
                       MultiChannelInputStripBackEndDetail::SurfacePrefix() + BankSwitcherProtocol::BANK_SWITCHERS[bank],
                       {{D_PAN, UWORD(BankSwitcherProtocol::BANK_PARAM_FIRST_STRIP_PAN + mStripIndex)}}, P::CONTROL_SYNC);
        AddDriverLinks(links, channel->GetMixerName(),
                       {{D_LCR_MODE, UWORD(InputMixerProtocol::LCR_MODE + n)},
                        {D_DIVERGENCE, UWORD(InputMixerProtocol::DIVERGENCE + n)},
                        {D_INPUT_TO_MAIN_PAN_X, UWORD(InputMixerProtocol::IMAGE_CONTROL_1 + n)},
                        {D_INPUT_TO_MAIN_PAN_Y, UWORD(InputMixerProtocol::IMAGE_CONTROL_2 + n)},
                        {D_LFE, UWORD(InputMixerProtocol::LFE_SEND + n)},
                        {D_NON_LFE, UWORD(InputMixerProtocol::NON_LFE_LEVEL + n)}},
                       P::CONTROL_SYNC);
        break;
    }
    case GROUP_AMM_METER:
    {
        const std::string amm = cUIAutoMicMixerManager::OBJECT_NAME;
        links.push_back({amm, UWORD(cUIAutoMicMixerManager::P_METER + n), mAMMMeterDriver->netObjectName().toStdString(),
                         P::DRIVER_VALUE, P::AMM_SYNC});
        links.push_back({amm, UWORD(cUIAutoMicMixerManager::P_AMM_MUTE + n),
                         mAMMMuteDriver->netObjectName().toStdString(), P::DRIVER_VALUE, P::AMM_SYNC});
        links.push_back({amm, UWORD(cUIAutoMicMixerManager::P_CHANNEL_ACTIVE + n),
                         mAMMOnDriver->netObjectName().toStdString(), P::DRIVER_VALUE, P::AMM_SYNC});
        break;
    }
    default: break;
    }
    return links;
}

void cMultiChannelInputStripBackEnd::CreateRemoveGroup(eGroup group, bool remove)
{
    // A group in place is left as it is; working its links out again would
    // also put the graphs' defaults back over the values they were sent.
    if (remove)
        mLinks.Remove(group);
    else if (!mLinks.HasLinks(group))
        mLinks.Create(group, GroupLinksFor(group));
}

void cMultiChannelInputStripBackEnd::CreateRemoveAllAssignments(bool remove)
{
    for (int group = 0; group <= NUMBER_OF_CHANNEL_GROUPS; ++group)
        CreateRemoveGroup(eGroup(group), remove);
}

void cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment()
{
    if (mStripIndex == -1)
        return;
    const cUIAutoMicMixerManager *amm = MultiChannelInputStripBackEndDetail::AutoMicMixerManager();
    const int number = IsInputChannel() && amm != nullptr
                           ? int(amm->GetAMMNumberFromChannelStrip(mChannel->GetChannelStripKey()))
                           : NO_AMM;
    if (number == mAMMNumber)
        return;
    const bool wasAssigned = GetAssignedToAMM();
    CreateRemoveGroup(GROUP_AMM_BYPASS, true);
    mAMMNumber = number;
    emit ammNumberChanged();
    CreateRemoveGroup(GROUP_AMM_BYPASS, false);
    if (wasAssigned != GetAssignedToAMM())
        emit assignedToAMMChanged();
}

void cMultiChannelInputStripBackEnd::UpdatePanVisibility()
{
    const cChannel *mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    ePanType type = NoPan;
    bool main = false;
    if (mChannel != nullptr && mix != nullptr)
    {
        switch (int(mix->GetStripType()))
        {
        case 0:
        case 1:
        case 3:
        case 8:
        case 12: type = MainPan; break;
        case 5: type = StereoAuxPan; break;
        case 7: type = StereoFXPan; break;
        case 11: type = StereoMatrixPan; break;
        default: break;
        }
        main = int(mix->GetStripType()) == 8;
    }
    SetFlag(mPanType, type, &cMultiChannelInputStripBackEnd::panTypeChanged);
    SetFlag(mIsMainMixSelected, main, &cMultiChannelInputStripBackEnd::isMainMixSelectedChanged);
}

template <typename T>
void cMultiChannelInputStripBackEnd::SetFlag(T &flag, T value, void (cMultiChannelInputStripBackEnd::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*changed)();
}

void cMultiChannelInputStripBackEnd::UpdateFlags()
{
    // A strip without an input holds no socket, so it shows no preamp state
    // left over from the channel it showed before.
    const cSocket *socket = mProxy ? mProxy->GetRealSocket() : nullptr;
    SetFlag(mHasPreamp, mProxy && mProxy->HasPreamp(), &cMultiChannelInputStripBackEnd::hasPreampChanged);
    SetFlag(mIsSourceAssigned, mProxy && mProxy->Assigned(), &cMultiChannelInputStripBackEnd::isSourceAssignedChanged);
    SetFlag(mHasSRCBypass, socket != nullptr && socket->HasSRCBypass(), &cMultiChannelInputStripBackEnd::hasSRCBypassChanged);
    SetPrempModelType();
    SetCompressorType();
    SetGateType();
}

void cMultiChannelInputStripBackEnd::SetPrempModelType()
{
    const int type = MultiChannelInputStripBackEndDetail::IntegerValue(mDrivers[D_PREMP_MODEL_TYPE]);
    SetFlag(mHasPrempModelDSVType, type == 1, &cMultiChannelInputStripBackEnd::hasPrempModelDSVTypeChanged);
    SetFlag(mHasPrempModelSSVType, type == 2, &cMultiChannelInputStripBackEnd::hasPrempModelSSVTypeChanged);
}

void cMultiChannelInputStripBackEnd::SetCompressorType()
{
    const int type = MultiChannelInputStripBackEndDetail::IntegerValue(mDrivers[D_COMP_GRAPH_TYPE]);
    SetFlag(mHasCompGraphType, type == -1 || type == 0 || type == 1 || type == 5, &cMultiChannelInputStripBackEnd::hasCompGraphTypeChanged);
}

void cMultiChannelInputStripBackEnd::SetGateType()
{
    const int type = MultiChannelInputStripBackEndDetail::IntegerValue(mDrivers[D_GATE_GRAPH_TYPE]);
    SetFlag(mHasGateGraphType, type >= -1 && type <= 2, &cMultiChannelInputStripBackEnd::hasGateGraphTypeChanged);
}

void cMultiChannelInputStripBackEnd::SetGangingNumber()
{
    SetFlag(mGangNumber, IsInputChannel() ? MultiChannelStripSupport::GangNumber(mChannel) : 0,
            &cMultiChannelInputStripBackEnd::gangNumberChanged);
}

void cMultiChannelInputStripBackEnd::GEQFlipActiveChangedSlot(bool active)
{
    SetFlag(mGEQFlipActive, active, &cMultiChannelInputStripBackEnd::GEQFlipActiveChanged);
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
}

void cMultiChannelInputStripBackEnd::RefreshSocketPreamp()
{
    CreateRemoveGroup(GROUP_PREAMP, true);
    CreateRemoveGroup(GROUP_SRC_BYPASS, true);
    WatchProxy();
    CreateRemoveGroup(GROUP_PREAMP, false);
    CreateRemoveGroup(GROUP_SRC_BYPASS, false);
    UpdateFlags();
}

void cMultiChannelInputStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
    RefreshDevice();
}

void cMultiChannelInputStripBackEnd::MixerConfigurationChanged()
{
    const int mode = MultiChannelStripSupport::MainMixMode();
    const int old = mMainMixMode;
    mMainMixMode = mode;
    if (MultiChannelStripSupport::ConcernsMode(old, mode, 5))
        emit isMainMixMode5P1Changed();
    if (MultiChannelStripSupport::ConcernsMode(old, mode, 6))
        emit isMainMixModeLCRPlusChanged();
}

void cMultiChannelInputStripBackEnd::RefreshDevice()
{
    mDeviceStatus->SetChannel(IsInputChannel() ? mChannel.data() : nullptr);
    mDeviceStatus->RefreshExternalDevices();
}
