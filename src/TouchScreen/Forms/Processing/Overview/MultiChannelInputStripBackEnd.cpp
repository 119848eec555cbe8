/*
 * Adds to the shared processing strip what an input channel needs: preamp model type, filters
 * graph, gate and automatic mic mixer. The base class holds the channel and the drivers handed
 * over, and calls on the overrides here for the links and signals particular to inputs. The four
 * mic mixer drivers are owned by this object and get their names from the strip position before
 * they are linked. The bypass link follows the number of the AMM the channel belongs to, while the
 * other groups follow the channel itself. Type drivers and the current mix feed flags for the
 * view.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"

namespace MultiChannelInputStripBackEndDetail
{
// Looked up afresh on each call. The result can be null, which the callers here check.
cUIAutoMicMixerManager *AutoMicMixerManager()
{
    return qobject_cast<cUIAutoMicMixerManager *>(
        cUIManagerHolder::Instance()->GetHeldObject(cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER));
}
} // namespace MultiChannelInputStripBackEndDetail

const cMultiChannelInputStripBackEnd::sKind &cMultiChannelInputStripBackEnd::Kind()
{
    namespace M = InputMixerProtocol;
    // Built on the first call and kept until the program ends, so the base class can refer to it
    // for as long as a strip exists. It uses constants only, which matters because the constructor
    // asks for it before the object is complete.
    static const sKind kind{MultiChannelStripProtocol::INPUT_PREFIX,
                            NUMBER_OF_CHANNEL_GROUPS + 1,
                            &cChannel::GetPostPreampModelMeterPoint,
                            {M::LCR_MODE, M::DIVERGENCE, M::IMAGE_CONTROL_1, M::IMAGE_CONTROL_2, M::LFE_SEND, M::NON_LFE_LEVEL},
                            Qt::QueuedConnection};
    return kind;
}

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject *parent)
    : cMultiChannelProcessingStripBackEnd(Kind(), parent),
      mAMMMeterDriver(std::make_unique<cQtSignalSlotContinuousControllerDriver>()),
      mAMMBypassedDriver(std::make_unique<cQtSignalSlotSwitchDriver>()),
      mAMMMuteDriver(std::make_unique<cQtSignalSlotSwitchDriver>()),
      mAMMOnDriver(std::make_unique<cQtSignalSlotSwitchDriver>())
{
    // The meter driver is created here and not handed over by the view, so its range is set here
    // too.
    mAMMMeterDriver->setRange(AMM_METER_MINIMUM, AMM_METER_MAXIMUM, false);
    // Queued, so the links are rebuilt from the event loop after the code that reported the change
    // has returned.
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    // Either report can move the channel to another AMM or to none. Without a manager at this
    // moment, the number is looked up again only when the channel or the position is set.
    if (cUIAutoMicMixerManager *amm = MultiChannelInputStripBackEndDetail::AutoMicMixerManager())
    {
        connect(amm, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this, &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
        connect(amm, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
    }
    UpdatePanVisibility();
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd()
{
    // Following stops before the drivers are released, since building the mic mixer links
    // dereferences them.
    StopFollowing();
    const auto release = [this](auto &driver, void (cMultiChannelInputStripBackEnd::*changed)()) {
        // The move empties the member before the signal goes out, so a handler that reads it finds
        // null. The driver itself lives until the end of this lambda, after the handlers connected
        // directly have let go of it.
        auto held = std::move(driver);
        emit(this->*changed)();
    };
    release(mAMMMeterDriver, &cMultiChannelInputStripBackEnd::ammMeterDriverChanged);
    release(mAMMBypassedDriver, &cMultiChannelInputStripBackEnd::ammBypassedDriverChanged);
    release(mAMMMuteDriver, &cMultiChannelInputStripBackEnd::ammMuteDriverChanged);
    release(mAMMOnDriver, &cMultiChannelInputStripBackEnd::ammOnDriverChanged);
}

void cMultiChannelInputStripBackEnd::setStripIndex(int index)
{
    // The first position stays for good. Setting the same one again is silent, and a different one
    // is traced and ignored.
    if (mStripIndex != -1)
    {
        if (index != mStripIndex)
            ERR_TRACE("Strip index aleady set to %d, tried to change to %d", mStripIndex, index);
        return;
    }
    if (index == -1)
        return;
    // Has to be set before the naming, because NameOwnedDrivers refuses to work at -1 and the
    // names contain the position.
    mStripIndex = index;
    NameOwnedDrivers();
    NameDrivers();
    // Graph wrappers handed over before the position had no name to take, so they are named now,
    // ahead of the links.
    for (const eGroup graph : {GROUP_FILTERS_GRAPH, GROUP_EQ})
        if (cPEQQmlDriverWrapper *wrapper = graph == GROUP_EQ ? mPEQGraph.data() : mFiltersGraph.data())
            wrapper->setNetObjectName(GraphName(graph));
    CreateRemoveAllAssignments(false);
    // This returned early while the position was -1, so a channel set before now has its AMM
    // looked up here for the first time.
    UpdateAMMBypassAssignment();
    emit stripIndexChanged();
}

// GroupLinksFor reads these names back from the drivers as link targets, so this has to run before
// the mic mixer links are made.
void cMultiChannelInputStripBackEnd::NameOwnedDrivers()
{
    namespace P = MultiChannelStripProtocol;
    if (mStripIndex == -1)
    {
        ERR_TRACE("Invalid strip index");
        return;
    }
    mAMMMeterDriver->setNetObjectName(ObjectName(P::AMM_METER_WORD));
    mAMMBypassedDriver->setNetObjectName(ObjectName(P::AMM_BYPASS_WORD), true);
    mAMMMuteDriver->setNetObjectName(ObjectName(P::AMM_MUTE_WORD), true);
    mAMMOnDriver->setNetObjectName(ObjectName(P::AMM_ON_WORD), true);
}

// The values of these two drivers decide flags of the view, so each change of value works the
// flags out again. Other drivers are left to the base class.
void cMultiChannelInputStripBackEnd::DriverHeld(eDriver which, QObject *driver)
{
    if (which == D_PREMP_MODEL_TYPE)
        connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetPrempModelType);
    else if (which == D_GATE_GRAPH_TYPE)
        connect(qobject_cast<cQtSignalSlotSwitchDriver *>(driver), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetGateType);
    else
        cMultiChannelProcessingStripBackEnd::DriverHeld(which, driver);
}

void cMultiChannelInputStripBackEnd::setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper)
{
    // The signal goes out only if SetGraph reports that the wrapper was taken.
    if (SetGraph(mFiltersGraph, wrapper, GROUP_FILTERS_GRAPH))
        emit filtersGraphDriverWrapperChanged();
}

// Covers the drivers whose signals belong to this class. One that is not listed passes without a
// signal, so a new driver needs a case here for its bindings to update.
void cMultiChannelInputStripBackEnd::EmitOwnDriverChanged(eDriver which)
{
    switch (which)
    {
    case D_PREMP_MODEL_TYPE: emit prempModelTypeDriverChanged(); break;
    case D_GATE_GR_METER: emit gateGRMeterDriverChanged(); break;
    case D_GATE_GRAPH_THRESHOLD: emit gateGraphThresholdDriverChanged(); break;
    case D_GATE_EXPANDER_UPPER_THRESHOLD: emit gateExpanderUpperThresholdDriverChanged(); break;
    case D_GATE_EXPANDER_LOWER_THRESHOLD: emit gateExpanderLowerThresholdDriverChanged(); break;
    case D_GATE_GRAPH_DEPTH: emit gateGraphDepthDriverChanged(); break;
    case D_GATE_GRAPH_BY_PASS: emit gateGraphByPassDriverChanged(); break;
    case D_GATE_GRAPH_TYPE: emit gateGraphTypeDriverChanged(); break;
    case D_SURROUND_X: emit inputToMainPanXDriverChanged(); break;
    case D_SURROUND_Y: emit inputToMainPanYDriverChanged(); break;
    default: break;
    }
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel *channel)
{
    // Nothing below runs if the base class did not take the channel as a new one.
    if (!ReplaceChannel(channel))
        return;
    // Goes out before the AMM is looked up, so a handler connected directly still reads the
    // previous AMM number; ammNumberChanged follows if it differs.
    emit inputChannelChanged();
    FollowReceivePoint();
    UpdateAMMBypassAssignment();
    FollowChannel();
    // No wait for the link builder here: it carries the commands out in the
    // order they were queued, so the old channel's removals still go first,
    // and a far end that never answers must not freeze the screen.
}

bool cMultiChannelInputStripBackEnd::IsEligibleChannel() const
{
    return mChannel != nullptr && mChannel->IsInput();
}

// Works out the links of one group from the present state; groups not handled here go to the base
// class. An empty list means that the group has nothing to link at the moment.
cMultiChannelInputStripBackEnd::tLinks cMultiChannelInputStripBackEnd::GroupLinksFor(int group) const
{
    namespace P = MultiChannelStripProtocol;
    tLinks links;
    // Handled before the channel checks because it depends on the AMM number alone. With number 2
    // the link reads P_BYPASS + 2, and with NO_AMM there is none.
    if (group == GROUP_AMM_BYPASS)
    {
        if (mAMMNumber != NO_AMM)
            links.push_back({cUIAutoMicMixerManager::OBJECT_NAME, UWORD(cUIAutoMicMixerManager::P_BYPASS + mAMMNumber),
                             mAMMBypassedDriver->netObjectName().toStdString(), P::DRIVER_VALUE, P::AMM_SYNC});
        return links;
    }
    if (!IsEligibleChannel() || mStripIndex == -1)
        return links;
    cChannel *channel = mChannel.data();
    const UWORD n = UWORD(channel->GetChannelNumber());
    switch (group)
    {
    case GROUP_PREAMP_MODEL_TYPE:
        AddDriverLinks(links, channel->GetPreampModelAudioObjectName().toStdString(),
                       {{D_PREMP_MODEL_TYPE, PreampModelProtocol::P_MODE}}, P::CONTROL_SYNC);
        break;
    case GROUP_FILTERS_GRAPH:
        // The wrapper can exist before its driver does, so both are checked before the driver is
        // dereferenced.
        if (IsShownChannel() && mFiltersGraph && mFiltersGraph->driver() != nullptr)
            links = MultiChannelStripSupport::FiltersGraphLinks(*channel, *mFiltersGraph->driver());
        break;
    case GROUP_GATE_GRAPH:
        // The gate graph is linked as a whole: if one of the six drivers is absent, none of them
        // is linked, so the curve is not drawn from a partial set.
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
        AddMeterLink(links, D_GATE_GR_METER, RTAControlProtocol::METERING_REPEATER_NAME, channel->GetGateGRMeterPoint());
        break;
    case GROUP_AMM_METER:
    {
        // Here the channel number is the offset, unlike the bypass, which uses the AMM number.
        // Channel number 5 uses P_METER + 5, P_AMM_MUTE + 5 and P_CHANNEL_ACTIVE + 5, whether or
        // not the channel is in an AMM.
        const std::string amm = cUIAutoMicMixerManager::OBJECT_NAME;
        links.push_back({amm, UWORD(cUIAutoMicMixerManager::P_METER + n), mAMMMeterDriver->netObjectName().toStdString(),
                         P::DRIVER_VALUE, P::AMM_SYNC});
        links.push_back({amm, UWORD(cUIAutoMicMixerManager::P_AMM_MUTE + n),
                         mAMMMuteDriver->netObjectName().toStdString(), P::DRIVER_VALUE, P::AMM_SYNC});
        links.push_back({amm, UWORD(cUIAutoMicMixerManager::P_CHANNEL_ACTIVE + n),
                         mAMMOnDriver->netObjectName().toStdString(), P::DRIVER_VALUE, P::AMM_SYNC});
        break;
    }
    default: links = cMultiChannelProcessingStripBackEnd::GroupLinksFor(group); break;
    }
    return links;
}

// Looks up the channel's AMM and moves the bypass link if the number has changed. A channel that
// is not an input, or the absence of a manager, counts as NO_AMM.
void cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment()
{
    if (mStripIndex == -1)
        return;
    const cUIAutoMicMixerManager *amm = MultiChannelInputStripBackEndDetail::AutoMicMixerManager();
    const int number = IsEligibleChannel() && amm != nullptr
                           ? int(amm->GetAMMNumberFromChannelStrip(mChannel->GetChannelStripKey()))
                           : NO_AMM;
    if (number == mAMMNumber)
        return;
    // Read before the number changes, so that the comparison at the end can tell whether the
    // assignment itself changed and not just the number.
    const bool wasAssigned = GetAssignedToAMM();
    // GroupLinksFor uses mAMMNumber, so the old link is removed before the number is replaced and
    // the new one made after.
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
    // These defaults hold when there is no channel or no mix, so the view shows no pan and no main
    // mix.
    ePanType type = NoPan;
    bool main = false;
    if (mChannel != nullptr && mix != nullptr)
    {
        // Several mix types share the main pan, but only type 8 also counts as the main mix: type
        // 12 gives MainPan with the main flag false.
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

void cMultiChannelInputStripBackEnd::UpdateTypeFlags()
{
    SetPrempModelType();
    SetCompressorType();
    SetGateType();
}

// The two flags exclude each other: type 1 sets the first, type 2 the second, and another value
// clears both.
void cMultiChannelInputStripBackEnd::SetPrempModelType()
{
    const int type = MultiChannelStripSupport::IntegerValue(mDrivers[D_PREMP_MODEL_TYPE]);
    SetFlag(mHasPrempModelDSVType, type == 1, &cMultiChannelInputStripBackEnd::hasPrempModelDSVTypeChanged);
    SetFlag(mHasPrempModelSSVType, type == 2, &cMultiChannelInputStripBackEnd::hasPrempModelSSVTypeChanged);
}

void cMultiChannelInputStripBackEnd::SetGateType()
{
    const int type = MultiChannelStripSupport::IntegerValue(mDrivers[D_GATE_GRAPH_TYPE]);
    // Both ends belong to the range, so -1, 0, 1 and 2 set the flag, while 3 or -2 clears it.
    SetFlag(mHasGateGraphType, type >= -1 && type <= 2, &cMultiChannelInputStripBackEnd::hasGateGraphTypeChanged);
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    // The channel object can stay the same while its number or meter points change, so the links
    // are taken down and worked out again even without a new channel.
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
}
