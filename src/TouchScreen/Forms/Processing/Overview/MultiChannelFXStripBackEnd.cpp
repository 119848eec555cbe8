/*
 * Links the controls, meters and EQ graph of one overview strip to the FX send or return it
 * currently shows. Position, channel, widget, drivers and graph may arrive in any order: the
 * setters store what came and ask for the link groups concerned, and GroupLinksFor gives an empty
 * list while something a group depends on is absent. Names derive from the strip position and have
 * to be given before links are made to them. Replacing a channel, driver or graph takes the old
 * links down before the new ones go up. The pan type follows the current mix, and the effect type
 * follows the FX unit.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

namespace MultiChannelFXStripBackEndDetail
{
using tBackEnd = cMultiChannelFXStripBackEnd;
using P = tBackEnd::ePanType;
// DriverName indexes these words by eDriver, so a driver added without a word stops the build
// here. Only the counts are compared: two swapped words would still compile and give two drivers
// each other's name.
static_assert(sizeof(MultiChannelStripProtocol::FX_DRIVER_WORDS) / sizeof(MultiChannelStripProtocol::FX_DRIVER_WORDS[0]) ==
                  tBackEnd::NUMBER_OF_DRIVERS,
              "one function word per driver");

// A return's pan by the current mix's strip type 0 to 12.
constexpr P RETURN_PAN_BY_MIX[] = {P::MainPan, P::MainPan, P::NoPan,   P::MainPan, P::NoPan,
                                   P::StereoAuxPan, P::NoPan, P::StereoFXPan, P::MainPan, P::NoPan,
                                   P::NoPan, P::StereoMatrixPan, P::MainPan};

// Tells SetDriver which group to renew when a driver is replaced. The default covers the six
// drivers from D_SURROUND_MODE to D_NON_LFE, and a new driver lands there too unless it gets a
// case of its own.
tBackEnd::eGroup GroupOf(tBackEnd::eDriver driver)
{
    switch (driver)
    {
    case tBackEnd::D_PAN: return tBackEnd::GROUP_PAN;
    case tBackEnd::D_CHANNEL_METER_LEFT: return tBackEnd::GROUP_CHANNEL_METER_LEFT;
    case tBackEnd::D_CHANNEL_METER_RIGHT: return tBackEnd::GROUP_CHANNEL_METER_RIGHT;
    default: return tBackEnd::GROUP_SURROUND;
    }
}

// Null is accepted and counts as not FX, so callers can pass the held channel without checking it
// first.
bool IsFX(const cChannel *channel)
{
    return channel != nullptr && (channel->IsFXSend() || channel->IsFXReturn());
}

// The right-hand half of a pair is drawn by its left one: it has no pan,
// no surround and no effect logo of its own.
bool IsShown(const cChannel *channel)
{
    // IsFX has to stay first, since it stops a null channel before the strip type is read.
    return IsFX(channel) && channel->GetStripType() != 0 && channel->IsVisible();
}

// Each driver's own notify signal, in the order of eDriver.
using tNotify = void (tBackEnd::*)();
constexpr tNotify DRIVER_CHANGED[] = {&tBackEnd::panDriverChanged,
                                      &tBackEnd::lcrModeDriverChanged,
                                      &tBackEnd::divergenceDriverChanged,
                                      &tBackEnd::fxToMainPanXDriverChanged,
                                      &tBackEnd::fxToMainPanYDriverChanged,
                                      &tBackEnd::lfeDriverChanged,
                                      &tBackEnd::nonLfeDriverChanged,
                                      &tBackEnd::channelMeterLeftDriverChanged,
                                      &tBackEnd::channelMeterRightDriverChanged};
// SetDriver reads this table by eDriver without a bounds check, so a missing entry would be read
// past the end.
static_assert(sizeof(DRIVER_CHANGED) / sizeof(DRIVER_CHANGED[0]) == tBackEnd::NUMBER_OF_DRIVERS,
              "one notify signal per driver");
} // namespace MultiChannelFXStripBackEndDetail

// Nothing is linked here, because there is no channel or position yet. The object is the receiver
// of these connections, so Qt ends them when it is destroyed.
cMultiChannelFXStripBackEnd::cMultiChannelFXStripBackEnd(QObject *parent) : QObject(parent)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The pan type depends on the mix as well as on the channel, so a change of mix alone has to
    // work it out again.
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelFXStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelFXStripBackEnd::MixerConfigurationChanged);
    mMainMixMode = MultiChannelStripSupport::MainMixMode();
    // If there is no bank switcher manager at this moment, no connection is made and the flip flag
    // keeps its initial false.
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
        connect(banks, &cUIBankSwitcherManager::GEQFlipActiveChangedSignal, this,
                &cMultiChannelFXStripBackEnd::GEQFlipActiveChangedSlot);
}

cMultiChannelFXStripBackEnd::~cMultiChannelFXStripBackEnd()
{
    // The drivers' net objects unregister as they go, which ends their links.
    disconnect(mFXUnitConnection);
}

// Depends on the two strip types alone. For a send, mix type 3 gives GroupPan, 12 gives
// FXReturnPan and 1 gives InputPan. For a return, mix type 7 picks the table entry StereoFXPan.
// Other pairings end as NoPan.
cMultiChannelFXStripBackEnd::ePanType cMultiChannelFXStripBackEnd::PanFor(int own, int mix)
{
    using namespace MultiChannelFXStripBackEndDetail;
    if (own == STEREO_FX_SEND_CHANNEL)
        return mix == 2 || mix == 3 ? GroupPan : mix == 12 ? FXReturnPan : mix == 1 ? InputPan : NoPan;
    // The table has 13 entries, so this range test guards the index: a mix type of 13 or -1 falls
    // through to NoPan.
    if (own == FX_RETURN_CHANNEL && mix >= 0 && mix <= 12)
        return RETURN_PAN_BY_MIX[mix];
    return NoPan;
}

// The position is part of the name, so callers wait until mStripIndex is no longer -1.
QString cMultiChannelFXStripBackEnd::DriverName(eDriver which) const
{
    namespace S = MultiChannelStripProtocol;
    return MultiChannelStripSupport::StripObjectName(S::FX_PREFIX, S::FX_DRIVER_WORDS[which], mStripIndex);
}

QString cMultiChannelFXStripBackEnd::GraphName() const
{
    namespace S = MultiChannelStripProtocol;
    return MultiChannelStripSupport::StripObjectName(S::FX_PREFIX, S::FX_RETURN_PEQ_WORD, mStripIndex);
}

void cMultiChannelFXStripBackEnd::setStripIndex(int index)
{
    if (!MultiChannelStripSupport::TakeFirstStripIndex(mStripIndex, index))
        return;
    // Drivers handed over before the position get their names now, so no
    // link is ever queued towards a driver without a net object.
    for (int which = 0; which < NUMBER_OF_DRIVERS; ++which)
        if (mDrivers[size_t(which)])
            MultiChannelStripSupport::NameDriver(mDrivers[size_t(which)], DriverName(eDriver(which)));
    if (mPEQGraph)
        mPEQGraph->setNetObjectName(GraphName());
    // Until now GroupLinksFor returned nothing because the position was -1. A channel or driver
    // set earlier gets its links at this point, after the naming above.
    CreateRemoveAllAssignments(false);
    emit stripIndexChanged();
}

void cMultiChannelFXStripBackEnd::setFXChannel(cChannel *channel)
{
    // This comes before the comparison, so handing over a channel of another kind while none is
    // shown counts as no change.
    if (!MultiChannelFXStripBackEndDetail::IsFX(channel))
        channel = nullptr;
    if (channel == mChannel)
        return;
    // GroupLinksFor reads mChannel, so the old links go down before it is replaced and the new
    // ones are built only after.
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    CreateRemoveAllAssignments(false);
    // Unit and pan are brought up to date before fxChannelChanged goes out, so a handler of that
    // signal already reads the new values.
    FollowFXUnit();
    UpdatePanVisibility();
    // No wait for the link builder: it keeps queue order, so the removals
    // above still go before the new links, and a far end that never answers
    // must not freeze the screen.
    emit fxChannelChanged();
}

QObject *cMultiChannelFXStripBackEnd::GetMultiChannelWidget() const
{
    // The header only forward-declares the widget class, and the conversion to QObject needs the
    // full type. The result is null once the widget has been destroyed.
    return mWidget.data();
}

void cMultiChannelFXStripBackEnd::setMultiChannelWidget(QObject *widget)
{
    if (!MultiChannelStripSupport::TakeWidget(mWidget, widget))
        return;
    // The pan is the one group that reads the widget, so the other groups are left alone.
    CreateRemoveGroup(GROUP_PAN, false);
    emit multiChannelWidgetChanged();
}

// Shared by the driver setters. A null driver is allowed: the group is taken down and rebuilt
// without it, which for the surround group means no links at all.
void cMultiChannelFXStripBackEnd::SetDriver(eDriver which, QObject *driver)
{
    QPointer<QObject> &held = mDrivers[size_t(which)];
    if (held == driver)
        return;
    const eGroup group = MultiChannelFXStripBackEndDetail::GroupOf(which);
    CreateRemoveGroup(group, true);
    held = driver;
    // The range is set before the driver is linked. Meters and switches fail this cast and keep
    // their own range.
    if (auto *control = qobject_cast<cQtSignalSlotContinuousControllerDriver *>(driver))
    {
        // The two levels share their minimum and differ in their maximum, 0x8A00 for LFE and
        // 0x8000 for non-LFE. Pan, divergence and the two surround axes run from 0 to 74.
        if (which == D_LFE || which == D_NON_LFE)
            control->setRange(LEVEL_MINIMUM, which == D_LFE ? LFE_MAXIMUM : NON_LFE_MAXIMUM, true);
        else
            control->setRange(0, POSITION_MAXIMUM, false);
    }
    // Without a position there is no valid name yet; setStripIndex names the driver later.
    if (driver != nullptr && mStripIndex != -1)
        MultiChannelStripSupport::NameDriver(driver, DriverName(which));
    CreateRemoveGroup(group, false);
    emit(this->*MultiChannelFXStripBackEndDetail::DRIVER_CHANGED[which])();
}

void cMultiChannelFXStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper)
{
    if (mPEQGraph == wrapper)
        return;
    CreateRemoveGroup(GROUP_EQ, true);
    // Ends the connection to the lambda below, or the wrapper being let go could still trigger a
    // rebuild of the EQ group.
    if (mPEQGraph)
        disconnect(mPEQGraph, nullptr, this, nullptr);
    mPEQGraph = wrapper;
    if (wrapper != nullptr)
    {
        if (mStripIndex != -1)
            wrapper->setNetObjectName(GraphName());
        // The net object comes once the wrapper also knows its bands.
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this] { CreateRemoveGroup(GROUP_EQ, false); });
        // The wrapper may already have its driver, in which case no signal need follow. If it has
        // none, the group stays empty until driverChanged.
        CreateRemoveGroup(GROUP_EQ, false);
    }
    emit peqGraphDriverWrapperChanged();
}

// Appends one link per driver that is present and skips the others, so a caller that needs a
// complete set has to check that beforehand.
void cMultiChannelFXStripBackEnd::AddDriverLinks(std::vector<cMultiChannelStripLinks::sLink> &links,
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
            continue;
        // A meter driver takes level and peak together, so its link goes to a different driver
        // parameter than that of a plain value.
        const bool pairs = qobject_cast<cQtSignalSlotMeterDriver *>(held) != nullptr;
        links.push_back({source, parameter, DriverName(driver).toStdString(),
                         pairs ? S::DRIVER_LEVEL_AND_PEAK : S::DRIVER_VALUE, sync});
    }
}

// Works out the links a group should have from the present state and changes nothing itself. An
// empty result is normal and means that something the group needs is not there.
std::vector<cMultiChannelStripLinks::sLink> cMultiChannelFXStripBackEnd::GroupLinksFor(eGroup group) const
{
    namespace S = MultiChannelStripProtocol;
    namespace R = FXReturnMixerProtocol;
    std::vector<cMultiChannelStripLinks::sLink> links;
    if (mChannel == nullptr || mStripIndex == -1)
        return links;
    cChannel *channel = mChannel.data();
    const bool isReturn = channel->IsFXReturn();
    const bool shown = MultiChannelFXStripBackEndDetail::IsShown(channel);
    cChannel *paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    // A meter point that yields parameter 0 gets no link. The lambda does not test whether the
    // channel is shown, so a hidden half keeps its meters.
    const auto meter = [&](eDriver driver, const cChannel *of) {
        const UWORD parameter = cMeteringUtility::GetParamPoint(of->GetMainMeterPoint());
        if (parameter != 0)
            AddDriverLinks(links, MultiChannelStripSupport::SurfacePrefix() + RTAControlProtocol::METERING_REPEATER_NAME,
                           {{driver, parameter}}, S::METER_SYNC);
    };
    switch (group)
    {
    case GROUP_PAN:
    {
        std::string bankSwitcher;
        UWORD pan = 0;
        // The bank is the widget's now; the removal uses the one kept here.
        if (shown && mWidget && mDrivers[D_PAN] &&
            MultiChannelStripSupport::BankSwitcherPan(*mWidget, mStripIndex, bankSwitcher, pan))
            AddDriverLinks(links, bankSwitcher, {{D_PAN, pan}}, S::CONTROL_SYNC);
        break;
    }
    case GROUP_SURROUND:
    {
        // The set goes up whole once the strip has handed over all six of
        // its drivers, and not piece by piece as they arrive.
        if (!isReturn || !shown)
            break;
        // The loop relies on the surround drivers being consecutive in eDriver.
        for (int driver = D_SURROUND_MODE; driver <= D_NON_LFE; ++driver)
            if (!mDrivers[size_t(driver)])
                return links;
        // The mixer lays out one parameter per channel, so channel number 3 uses LCR_MODE + 3,
        // DIVERGENCE + 3 and so on.
        const int n = channel->GetChannelNumber();
        AddDriverLinks(links, channel->GetMixerName(),
                       {{D_SURROUND_MODE, UWORD(R::LCR_MODE + n)},
                        {D_DIVERGENCE, UWORD(R::DIVERGENCE + n)},
                        {D_SURROUND_X, UWORD(R::IMAGE_CONTROL_1 + n)},
                        {D_SURROUND_Y, UWORD(R::IMAGE_CONTROL_2 + n)},
                        {D_LFE, UWORD(R::LFE_SEND + n)},
                        {D_NON_LFE, UWORD(R::NON_LFE_LEVEL + n)}},
                       S::CONTROL_SYNC);
        break;
    }
    case GROUP_EQ:
        // The number of bands is read from the graph's driver, so there is nothing to link before
        // the wrapper has one.
        if (isReturn && mPEQGraph && mPEQGraph->driver() != nullptr)
            links = MultiChannelStripSupport::PEQGraphLinks(channel->GetFXUnitPEQIntermediateName(),
                                                            mPEQGraph->driver()->GetNumberOfBands(),
                                                            *mPEQGraph->driver());
        break;
    case GROUP_CHANNEL_METER_LEFT: meter(D_CHANNEL_METER_LEFT, channel); break;
    case GROUP_CHANNEL_METER_RIGHT:
        // The right meter belongs to the paired channel, and a channel that is not stereo has
        // none.
        if (paired != nullptr)
            meter(D_CHANNEL_METER_RIGHT, paired);
        break;
    case NUMBER_OF_GROUPS: break;
    }
    return links;
}

void cMultiChannelFXStripBackEnd::CreateRemoveGroup(eGroup group, bool remove)
{
    // The list is passed as a function, so that it is worked out from the state at the time of the
    // call.
    mLinks.CreateOrRemove(group, remove, [this, group] { return GroupLinksFor(group); });
}

void cMultiChannelFXStripBackEnd::CreateRemoveAllAssignments(bool remove)
{
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
        CreateRemoveGroup(eGroup(group), remove);
}

void cMultiChannelFXStripBackEnd::FollowFXUnit()
{
    // The previous unit is let go first, or its type changes would still reach this strip.
    disconnect(mFXUnitConnection);
    mFXUnit = nullptr;
    // A hidden half follows no unit and keeps the type it had.
    if (mChannel != nullptr && !MultiChannelFXStripBackEndDetail::IsShown(mChannel))
        return;
    const cFXRack *rack = cUIManagerHolder::Instance()->GetFXRack();
    if (mChannel != nullptr && rack != nullptr)
        mFXUnit = rack->GetFXUnit(mChannel->GetFXUnitNumber());
    if (mFXUnit)
        mFXUnitConnection = connect(mFXUnit.data(), &cFXUnit::EFXUnitTypeChanged, this,
                                    &cMultiChannelFXStripBackEnd::UpdateFXUnitType);
    UpdateFXUnitType();
}

void cMultiChannelFXStripBackEnd::UpdateFXUnitType()
{
    // No unit shown counts as the empty rack: type 0, which the strip shows
    // as no effect at all.
    const int type = mFXUnit ? mFXUnit->GetFXUnitType() : int(FX_UNIT_TYPE_EMPTY_RACK);
    // Also reached when the channel changes, so two units with the same effect type cause no
    // signal.
    if (type == mFXUnitType)
        return;
    mFXUnitType = type;
    emit fxUnitTypeChanged();
}

void cMultiChannelFXStripBackEnd::UpdatePanVisibility()
{
    const cChannel *mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    // Without a mix or a shown channel the type is NoPan, and the test order keeps PanFor from
    // reading a null channel.
    const ePanType type =
        mix != nullptr && MultiChannelFXStripBackEndDetail::IsShown(mChannel) ? PanFor(int(mChannel->GetStripType()), int(mix->GetStripType())) : NoPan;
    if (type == mPanType)
        return;
    mPanType = type;
    emit panTypeChanged();
}

void cMultiChannelFXStripBackEnd::MixerConfigurationChanged()
{
    // Taken down with the commands that made them, put up with the new
    // numbers.
    CreateRemoveAllAssignments(true);
    // The channel is the same, but its number, mixer name or meter points may differ now, so the
    // links are worked out afresh.
    CreateRemoveAllAssignments(false);
    FollowFXUnit();
    MultiChannelStripSupport::FollowMainMixMode(mMainMixMode, this, &cMultiChannelFXStripBackEnd::isMainMixMode5P1Changed,
                                                &cMultiChannelFXStripBackEnd::isMainMixModeLCRPlusChanged);
}

void cMultiChannelFXStripBackEnd::GEQFlipActiveChangedSlot(bool active)
{
    // Every report reaches the view, a repeated one too.
    mGEQFlipActive = active;
    emit GEQFlipActiveChanged();
}
