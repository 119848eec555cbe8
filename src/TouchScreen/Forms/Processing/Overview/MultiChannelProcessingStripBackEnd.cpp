/*
 * Keeps the wiring between a strip's QML drivers and the engine objects behind its channel, held
 * as numbered groups of links. Setters and channel changes store the new state first and then call
 * CreateRemoveGroup for the groups concerned; GroupLinksFor reads that state and returns the links
 * to make, or none while a needed part is missing, so a group waits for its last part. When the
 * channel or its socket changes, the old links come down before the socket proxy is looked up
 * again. The flags QML reads come from the same state and are announced only when they change.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelProcessingStripBackEnd.h"

#include "Constants/MeterPoints.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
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
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

namespace MultiChannelProcessingStripBackEndDetail
{
using tBackEnd = cMultiChannelProcessingStripBackEnd;

// DRIVER_WORDS is indexed by eDriver when drivers are named and linked, so a new driver needs its
// word at the same position. Only the length is checked here, 37 words for 37 drivers: two words
// in swapped places would still compile and give two drivers each other's names.
static_assert(sizeof(MultiChannelStripProtocol::DRIVER_WORDS) / sizeof(MultiChannelStripProtocol::DRIVER_WORDS[0]) ==
                  tBackEnd::NUMBER_OF_DRIVERS,
              "one function word per driver");

// Tells SetDriver which group to put up again when a driver arrives. The answer has to be the
// group whose links name that driver in GroupLinksFor, otherwise the new driver stays unlinked
// until something else rebuilds its group.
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
    // Both range tests lean on the order of eDriver: the gate graph runs from 10 to 15, which
    // takes in the two expander thresholds, and the compressor graph from 17 to 27. The
    // gain-reduction meters at 9 and 16 lie just outside and were answered by the switch. A driver
    // inserted between the ends of a range joins that graph's group.
    if (driver >= tBackEnd::D_GATE_GRAPH_THRESHOLD && driver <= tBackEnd::D_GATE_GRAPH_TYPE)
        return tBackEnd::GROUP_GATE_GRAPH;
    if (driver >= tBackEnd::D_COMP_GRAPH_THRESHOLD && driver <= tBackEnd::D_COMP_GRAPH_AB)
        return tBackEnd::GROUP_COMP_GRAPH;
    // What remains is D_PAN to D_NON_LFE, 28 to 34. A new driver that no case above covers lands
    // here as well and would rebuild the pan links instead of its own.
    return tBackEnd::GROUP_PAN;
}
} // namespace MultiChannelProcessingStripBackEndDetail

cMultiChannelProcessingStripBackEnd::cMultiChannelProcessingStripBackEnd(const sKind &kind, QObject *parent)
    : cMultiChannelStripDeviceStatus(parent), mKind(kind)
{
    // The pan is worked out by the strip once it is whole.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // UpdatePanVisibility is pure virtual in this class. Connecting it is fine, because the
    // override is chosen when the signal arrives; calling it from this constructor could not reach
    // the derived strip.
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelProcessingStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelProcessingStripBackEnd::MixerConfigurationChanged, kind.mMixerConfigurationConnection);
    // Stored without a change signal, as the strip is still being built. MixerConfigurationChanged
    // hands the same field on when the mode may have changed later.
    mMainMixMode = MultiChannelStripSupport::MainMixMode();
    // Either manager below can be null, and then its connection is simply left out. The gang
    // number is still worked out by FollowChannel after a channel change.
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
        connect(banks, &cUIBankSwitcherManager::GEQFlipActiveChangedSignal, this,
                &cMultiChannelProcessingStripBackEnd::GEQFlipActiveChangedSlot);
    if (auto *gangs = holder->GetHeld<cGangingManager>(cUIManagerHolder::HELD_GANGING_MANAGER))
        connect(gangs, &cGangingManager::GangSettingsUpdated, this, &cMultiChannelProcessingStripBackEnd::SetGangingNumber);
}

cMultiChannelProcessingStripBackEnd::~cMultiChannelProcessingStripBackEnd()
{
    // The drivers' net objects unregister as they go, which ends their links.
    StopFollowing();
}

// Disconnecting a connection that was never made or is already broken does nothing but return
// false, so this can run whatever the strip was following, and more than once.
void cMultiChannelProcessingStripBackEnd::StopFollowing()
{
    disconnect(mReceivePointConnection);
    disconnect(mProxyConnection);
    disconnect(mBypassConnection);
}

QString cMultiChannelProcessingStripBackEnd::ObjectName(const char *word) const
{
    return MultiChannelStripSupport::StripObjectName(mKind.mPrefix, word, mStripIndex);
}

// Any group other than GROUP_EQ gets the filters graph's word, so a third graph would need a case
// of its own here.
QString cMultiChannelProcessingStripBackEnd::GraphName(eGroup group) const
{
    namespace P = MultiChannelStripProtocol;
    return ObjectName(group == GROUP_EQ ? P::PEQ_GRAPH_WORD : P::FILTERS_GRAPH_WORD);
}

// SetDriver leaves a driver unnamed while the strip has no index; this names such drivers once the
// index is known and renames the others when it changes. Empty slots are skipped, including those
// whose driver has been deleted, since the guarded pointer is null then.
void cMultiChannelProcessingStripBackEnd::NameDrivers()
{
    for (int which = 0; which < NUMBER_OF_DRIVERS; ++which)
        if (mDrivers[size_t(which)])
            MultiChannelStripSupport::NameDriver(mDrivers[size_t(which)],
                                                 ObjectName(MultiChannelStripProtocol::DRIVER_WORDS[which]));
}

QObject *cMultiChannelProcessingStripBackEnd::GetMultiChannelWidget() const
{
    return mWidget.data();
}

// The signal goes out only when TakeWidget returns true. PanLinks later asks this widget for the
// bank switcher's pan, so without a widget the pan group has no links.
void cMultiChannelProcessingStripBackEnd::setMultiChannelWidget(QObject *widget)
{
    if (MultiChannelStripSupport::TakeWidget(mWidget, widget))
        emit multiChannelWidgetChanged();
}

// Stores a driver and brings it into service in a fixed order: name, kind-specific step, links,
// notification. The name comes before the links because AddDriverLinks addresses the driver by
// that same ObjectName. A null driver empties the slot and is still announced.
void cMultiChannelProcessingStripBackEnd::SetDriver(eDriver which, QObject *driver)
{
    QPointer<QObject> &held = mDrivers[size_t(which)];
    if (held == driver)
        return;
    held = driver;
    if (driver != nullptr)
    {
        if (mStripIndex != -1)
            MultiChannelStripSupport::NameDriver(driver, ObjectName(MultiChannelStripProtocol::DRIVER_WORDS[which]));
        DriverHeld(which, driver);
        // Tried on each arrival, since the order in which QML assigns the drivers is not known
        // here. With the gain and pad drivers set, the preamp group still yields no links; the
        // phantom power driver completes the set and the same call then yields all three.
        CreateRemoveGroup(MultiChannelProcessingStripBackEndDetail::GroupOf(which), false);
    }
    EmitDriverChanged(which);
}

// The casts are used without a null check: the compressor type and pan slots are filled by
// property setters that take exactly these driver types. SetCompressorType reads the type switch
// again on each value change, so the flag follows the engine as well as the channel.
void cMultiChannelProcessingStripBackEnd::DriverHeld(eDriver which, QObject *driver)
{
    if (which == D_COMP_GRAPH_TYPE)
        connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelProcessingStripBackEnd::SetCompressorType);
    else if (which == D_PAN)
        qobject_cast<cQtSignalSlotContinuousControllerDriver *>(driver)->setRange(0, PAN_MAXIMUM, false);
}

// Only drivers with a property in this class have a signal here. The preamp model, the gate
// drivers and the surround X and Y fall to the default, where the derived strip emits the signal
// of the property it declares itself.
void cMultiChannelProcessingStripBackEnd::EmitDriverChanged(eDriver which)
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
    case D_LCR_MODE: emit lcrModeDriverChanged(); break;
    case D_DIVERGENCE: emit divergenceDriverChanged(); break;
    case D_LFE: emit lfeDriverChanged(); break;
    case D_NON_LFE: emit nonLfeDriverChanged(); break;
    case D_CHANNEL_METER_LEFT: emit channelMeterLeftDriverChanged(); break;
    case D_CHANNEL_METER_RIGHT: emit channelMeterRightDriverChanged(); break;
    default: EmitOwnDriverChanged(which); break;
    }
}

// Serves any graph slot, as the slot is passed by reference; the caller emits the matching
// property signal when this returns true. The group given decides both the wrapper's net object
// name and which links are put up.
bool cMultiChannelProcessingStripBackEnd::SetGraph(QPointer<cPEQQmlDriverWrapper> &held, cPEQQmlDriverWrapper *wrapper,
                                                   eGroup group)
{
    if (held == wrapper)
        return false;
    // Cuts whatever the old wrapper had connected to this strip. Otherwise a driverChanged from
    // the replaced wrapper would go on putting up the group's links.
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
        // Covers a wrapper that already has its driver when it is handed over, for which
        // driverChanged may not come again. Without a driver the EQ group yields nothing, so the
        // early try costs little.
        CreateRemoveGroup(group, false);
    }
    return true;
}

void cMultiChannelProcessingStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper)
{
    if (SetGraph(mPEQGraph, wrapper, GROUP_EQ))
        emit peqGraphDriverWrapperChanged();
}

// The order matters. The old channel's links come down while mChannel still points to it, and
// WatchProxy has to run before the new links go up, because the preamp and bypass groups read
// mProxy. The receive point is left unfollowed on return: FollowReceivePoint connects it for the
// new channel.
bool cMultiChannelProcessingStripBackEnd::ReplaceChannel(cChannel *channel)
{
    if (channel == mChannel)
        return false;
    disconnect(mReceivePointConnection);
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    WatchProxy();
    CreateRemoveAllAssignments(false);
    return true;
}

// Expects the earlier connection to have been cut, as ReplaceChannel does. A second call without
// that would overwrite the only handle to the first connection, and each patch change would then
// refresh the strip twice. The channel the signal carries is dropped, since the slot reads
// mChannel.
void cMultiChannelProcessingStripBackEnd::FollowReceivePoint()
{
    if (mChannel != nullptr)
        mReceivePointConnection = connect(mChannel.data(), qOverload<cChannel *>(&cChannel::ReceivePointUpdated), this,
                                          &cMultiChannelProcessingStripBackEnd::ReceivePointUpdated);
}

// Stricter than eligibility: the EQ and compressor graph groups are linked only for a visible
// channel, while meters, preamp and attenuator need no more than an eligible one. The dereference
// relies on IsEligibleChannel being false when no channel is held.
bool cMultiChannelProcessingStripBackEnd::IsShownChannel() const
{
    return IsEligibleChannel() && mChannel->IsVisible();
}

// Walks from the channel to its input source, to the socket that owns the source, to the proxy
// standing for that socket. Null comes back when the channel is not eligible, has no source, is
// fed by something other than a socket, or when there is no proxy manager.
cSocketProxy *cMultiChannelProcessingStripBackEnd::SourceProxy() const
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

// The old proxy's signals are cut before the lookup, so a socket no longer feeding this channel
// can't trigger a refresh. With no proxy found the strip is left watching nothing, and the preamp
// and bypass groups then yield no links.
void cMultiChannelProcessingStripBackEnd::WatchProxy()
{
    disconnect(mProxyConnection);
    disconnect(mBypassConnection);
    mProxy = SourceProxy();
    if (!mProxy)
        return;
    mProxyConnection = connect(mProxy.data(), &cSocketProxy::HasPreampChanged, this,
                               &cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp);
    mBypassConnection = connect(mProxy.data(), &cSocketProxy::HasSRCBypassChanged, this,
                                &cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass);
}

bool cMultiChannelProcessingStripBackEnd::AllSet(std::initializer_list<eDriver> drivers) const
{
    for (eDriver driver : drivers)
        if (!mDrivers[size_t(driver)])
            return false;
    return true;
}

// Appends one link per driver and stops at the first driver that is missing, keeping those already
// added. With polarity and trim listed in that order, a strip holding only the polarity driver
// gets one link, and one holding only the trim driver gets none. Groups that must be complete or
// absent test AllSet before they call this. An empty source name adds nothing.
void cMultiChannelProcessingStripBackEnd::AddDriverLinks(tLinks &links, const std::string &source,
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
        // The gain-reduction meters take single values they smooth
        // themselves.
        const bool pairs = qobject_cast<cQtSignalSlotMeterDriver *>(held) != nullptr && driver != D_GATE_GR_METER &&
                           driver != D_COMP_GR_METER;
        links.push_back({source, parameter, ObjectName(P::DRIVER_WORDS[driver]).toStdString(),
                         pairs ? P::DRIVER_LEVEL_AND_PEAK : P::DRIVER_VALUE, sync});
    }
}

// A parameter of 0 is taken to mean that the meter point has no parameter to link to, so the meter
// is left without a link.
void cMultiChannelProcessingStripBackEnd::AddMeterLink(tLinks &links, eDriver driver, const std::string &repeater,
                                                       const sMeterPoint &point) const
{
    const UWORD parameter = cMeteringUtility::GetParamPoint(point);
    if (parameter != 0)
        AddDriverLinks(links, repeater, {{driver, parameter}}, MultiChannelStripProtocol::METER_SYNC);
}

// Only describes links and changes nothing, so it can be called whenever a group is rebuilt.
// Without an eligible channel or an index the result is empty, because the source or the driver
// names could not be formed. The preamp model, filters and gate groups have no case here and stay
// empty unless a derived strip overrides this.
cMultiChannelProcessingStripBackEnd::tLinks cMultiChannelProcessingStripBackEnd::GroupLinksFor(int group) const
{
    namespace P = MultiChannelStripProtocol;
    tLinks links;
    if (!IsEligibleChannel() || mStripIndex == -1)
        return links;
    cChannel *channel = mChannel.data();
    // Set only for a stereo channel. The right-hand meter groups depend on it, so a mono channel
    // links its left meters alone.
    cChannel *paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    const std::string localRepeater = RTAControlProtocol::METERING_REPEATER_NAME;
    // The channel meters are read from the repeater under the surface's prefix, while the preamp
    // and compressor gain-reduction meters use the repeater name as it is.
    const std::string surfaceRepeater = MultiChannelStripSupport::SurfacePrefix() + localRepeater;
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
            // A socket can report a bypass and still have no digital input name. That case is
            // traced and left unlinked, since there is no source to link from.
            if (socket->GetDigitalInputName().empty())
                ERR_TRACE("Empty SRC source path %s RemoveLinks %d", qPrintable(socket->GetName()), 0);
            else
                AddDriverLinks(links, socket->GetDigitalInputName(),
                               {{D_SRC_BYPASS, socket->GetDigitalInputSRCBypassParameter()}}, P::CONTROL_SYNC);
        }
        break;
    case GROUP_PREAMP_METER_LEFT:
        AddMeterLink(links, D_PREAMP_METER_LEFT, localRepeater, (channel->*mKind.mPreampMeterPoint)());
        break;
    case GROUP_PREAMP_METER_RIGHT:
        if (paired != nullptr)
            AddMeterLink(links, D_PREAMP_METER_RIGHT, localRepeater, (paired->*mKind.mPreampMeterPoint)());
        break;
    case GROUP_EQ:
        if (IsShownChannel() && mPEQGraph && mPEQGraph->driver() != nullptr)
            links = MultiChannelStripSupport::PEQGraphLinks(*channel, *mPEQGraph->driver());
        break;
    case GROUP_COMP_GRAPH:
        // All eleven drivers must be present before the first link is made, so the graph is not
        // fed by part of its parameters. The check also keeps AddDriverLinks from stopping halfway
        // through the list.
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
        AddMeterLink(links, D_COMP_GR_METER, localRepeater, channel->GetCompGRMeterPoint());
        break;
    case GROUP_CHANNEL_METER_LEFT:
        AddMeterLink(links, D_CHANNEL_METER_LEFT, surfaceRepeater, channel->GetMainMeterPoint());
        break;
    case GROUP_CHANNEL_METER_RIGHT:
        if (paired != nullptr)
            AddMeterLink(links, D_CHANNEL_METER_RIGHT, surfaceRepeater, paired->GetMainMeterPoint());
        break;
    case GROUP_PAN: links = PanLinks(); break;
    default: break;
    }
    return links;
}

// Called from GroupLinksFor after the channel and index have been checked, which is why mChannel
// is used here without a test. The surround X and Y drivers are required too, so a strip that
// hands over none gets no pan links at all.
cMultiChannelProcessingStripBackEnd::tLinks cMultiChannelProcessingStripBackEnd::PanLinks() const
{
    namespace P = MultiChannelStripProtocol;
    tLinks links;
    if (!mWidget || !AllSet({D_PAN, D_LCR_MODE, D_DIVERGENCE, D_SURROUND_X, D_SURROUND_Y, D_LFE, D_NON_LFE}))
        return links;
    std::string bankSwitcher;
    UWORD pan = 0;
    if (!MultiChannelStripSupport::BankSwitcherPan(*mWidget, mStripIndex, bankSwitcher, pan))
        return links;
    AddDriverLinks(links, bankSwitcher, {{D_PAN, pan}}, P::CONTROL_SYNC);
    const int n = mChannel->GetChannelNumber();
    const sKind::sSurround &surround = mKind.mSurround;
    // Two sources are mixed in this group: the pan comes from the bank switcher by strip position,
    // the rest from the channel's mixer by channel number. Each mixer parameter is channel 0's
    // plus the number, so a base of 100 and channel 3 give 103. The casts are needed because the
    // sum is an int and braces don't allow it to narrow.
    AddDriverLinks(links, mChannel->GetMixerName(),
                   {{D_LCR_MODE, UWORD(surround.mLCRMode + n)},
                    {D_DIVERGENCE, UWORD(surround.mDivergence + n)},
                    {D_SURROUND_X, UWORD(surround.mX + n)},
                    {D_SURROUND_Y, UWORD(surround.mY + n)},
                    {D_LFE, UWORD(surround.mLFESend + n)},
                    {D_NON_LFE, UWORD(surround.mNonLFELevel + n)}},
                   P::CONTROL_SYNC);
    return links;
}

// GroupLinksFor is passed as a function and is virtual, so a derived strip's own groups go through
// the same path as those described here.
void cMultiChannelProcessingStripBackEnd::CreateRemoveGroup(int group, bool remove)
{
    mLinks.CreateOrRemove(group, remove, [this, group] { return GroupLinksFor(group); });
}

void cMultiChannelProcessingStripBackEnd::CreateRemoveAllAssignments(bool remove)
{
    for (int group = 0; group < mKind.mGroupCount; ++group)
        CreateRemoveGroup(group, remove);
}

void cMultiChannelProcessingStripBackEnd::UpdateFlags()
{
    // A strip without a channel it links to holds no socket, so it shows no
    // preamp state left over from the channel it showed before.
    const cSocket *socket = mProxy ? mProxy->GetRealSocket() : nullptr;
    // A strip with no proxy gets false for all three socket flags. mHasPreamp starts out true, so
    // the first run without a preamp does emit its signal.
    SetFlag(mHasPreamp, mProxy && mProxy->HasPreamp(), &cMultiChannelProcessingStripBackEnd::hasPreampChanged);
    SetFlag(mIsSourceAssigned, mProxy && mProxy->Assigned(), &cMultiChannelProcessingStripBackEnd::isSourceAssignedChanged);
    SetFlag(mHasSRCBypass, socket != nullptr && socket->HasSRCBypass(), &cMultiChannelProcessingStripBackEnd::hasSRCBypassChanged);
    UpdateTypeFlags();
}

void cMultiChannelProcessingStripBackEnd::FollowChannel()
{
    UpdatePanVisibility();
    UpdateFlags();
    SetGangingNumber();
    RefreshDevice();
}

// Types -1, 0, 1 and 5 set the flag and all others clear it: a change from 1 to 5 emits nothing, a
// change from 1 to 2 emits once.
void cMultiChannelProcessingStripBackEnd::SetCompressorType()
{
    const int type = MultiChannelStripSupport::IntegerValue(mDrivers[D_COMP_GRAPH_TYPE]);
    SetFlag(mHasCompGraphType, type == -1 || type == 0 || type == 1 || type == 5,
            &cMultiChannelProcessingStripBackEnd::hasCompGraphTypeChanged);
}

void cMultiChannelProcessingStripBackEnd::SetGangingNumber()
{
    SetFlag(mGangNumber, IsEligibleChannel() ? MultiChannelStripSupport::GangNumber(mChannel) : 0,
            &cMultiChannelProcessingStripBackEnd::gangNumberChanged);
}

void cMultiChannelProcessingStripBackEnd::GEQFlipActiveChangedSlot(bool active)
{
    SetFlag(mGEQFlipActive, active, &cMultiChannelProcessingStripBackEnd::GEQFlipActiveChanged);
}

// Both groups come down before WatchProxy, because it replaces the mProxy they were built from.
// The flags are read last, so they describe the new socket.
void cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp()
{
    CreateRemoveGroup(GROUP_PREAMP, true);
    CreateRemoveGroup(GROUP_SRC_BYPASS, true);
    WatchProxy();
    CreateRemoveGroup(GROUP_PREAMP, false);
    CreateRemoveGroup(GROUP_SRC_BYPASS, false);
    UpdateFlags();
}

// The proxy stays the same here, so nothing is looked up again. If the bypass has gone,
// GroupLinksFor finds none on the second call and the group stays empty.
void cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass()
{
    CreateRemoveGroup(GROUP_SRC_BYPASS, true);
    CreateRemoveGroup(GROUP_SRC_BYPASS, false);
    UpdateFlags();
}

void cMultiChannelProcessingStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
    RefreshDevice();
}

void cMultiChannelProcessingStripBackEnd::MixerConfigurationChanged()
{
    MultiChannelStripSupport::FollowMainMixMode(mMainMixMode, this,
                                                &cMultiChannelProcessingStripBackEnd::isMainMixMode5P1Changed,
                                                &cMultiChannelProcessingStripBackEnd::isMainMixModeLCRPlusChanged);
}

// Hands the base class null when FollowsDevice says no, so that no device of an earlier channel
// stays set, and only then refreshes the external devices.
void cMultiChannelProcessingStripBackEnd::RefreshDevice()
{
    SetChannel(FollowsDevice() ? mChannel.data() : nullptr);
    RefreshExternalDevices();
}
