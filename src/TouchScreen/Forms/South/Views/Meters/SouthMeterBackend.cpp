/*
 * Gives one strip its meter and in-switch drivers and queues the links that feed them. The channel
 * constructor settles which side of a stereo pair is metered, makes the drivers that channel needs
 * and calls Link(0). Link hands each driver to a helper, which works out the metering point from
 * the strip type, the display's pick-off points or the channel itself. A spacer's strip has an
 * empty driver set, so its driver getters answer null and Link does nothing. Making, linking and
 * destroying drivers all happen under the dispatch lock.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include <string>

namespace SouthMeterBackendDetail
{
namespace P = SouthMeterViewsProtocol;

// Levels: -48 dB to 0 dB, an instant rise and a fall of 3 dB per level,
// resting at the bottom.
constexpr GAIN LEVEL_BOTTOM = -12288;
// These values count 256 to the dB: -12288 / 256 = -48 for the bottom, and -768 / 256 = -3 for the
// decay step.
constexpr GAIN LEVEL_TOP = 0;
// Larger than the whole span of 12288, so one step reaches any higher level.
constexpr GAIN LEVEL_ATTACK_STEP = 32767;
constexpr GAIN LEVEL_DECAY_STEP = -768;
// Gain reduction: -25 dB to 0 dB, shown as it comes, resting at 0 dB.
constexpr GAIN GR_BOTTOM = -6400;
constexpr GAIN GR_TOP = 0;
constexpr GAIN GR_ATTACK_STEP = 32767;
// Both steps exceed the span of 6400, so the reading gets to a new value in one step in either
// direction.
constexpr GAIN GR_DECAY_STEP = -32767;

std::unique_ptr<cQtSignalSlotMeterDriver> MakeLevelMeter(const char *format, int viewIndex, int meterIndex)
{
    return std::make_unique<cQtSignalSlotMeterDriver>(P::Name(format, viewIndex, meterIndex).c_str(), LEVEL_BOTTOM,
                                                      LEVEL_TOP, LEVEL_ATTACK_STEP, LEVEL_DECAY_STEP, false,
                                                      cQtSignalSlotMeterDriver::WITH_BALLISTICS);
}

// The meter has both a unique_ptr and a QObject parent. That works because the strip's destructor
// resets the drivers first: a deleted child leaves its parent's list, so the parent does not
// delete it again.
std::unique_ptr<cQtSignalSlotMeterDriver> MakeGRMeter(const char *format, int viewIndex, int meterIndex, QObject *parent)
{
    return std::make_unique<cQtSignalSlotMeterDriver>(P::Name(format, viewIndex, meterIndex).c_str(), GR_BOTTOM, GR_TOP,
                                                      GR_ATTACK_STEP, GR_DECAY_STEP, true,
                                                      cQtSignalSlotMeterDriver::NO_BALLISTICS, parent);
}

std::unique_ptr<cQtSignalSlotSwitchDriver> MakeInSwitch(const char *format, int viewIndex, int meterIndex)
{
    return std::make_unique<cQtSignalSlotSwitchDriver>(P::Name(format, viewIndex, meterIndex).c_str(),
                                                       cQmlSwitchDriverBase::DEFAULT_READ_REPORT_PERIOD, true);
}

// The number a channel has within its meter type.
UBYTE MeterNumberOf(const cChannel &channel)
{
    // Only the low byte is kept: 255 stays 255, while 256 would become 0.
    return UBYTE(channel.GetChannelNumber() & 0xFF);
}

// Groups, auxes, mains and matrices: metered at the mix pick-off.
bool IsMixWithPickOff(eChannelStripType type)
{
    return IsMixProcessorStripType(type);
}

// Strips metered at their own main meter point, whatever the pick-off.
bool HasOwnMainMeter(eChannelStripType type)
{
    // A strip type that is neither listed here, nor an input, nor a mix with a pick-off ends in
    // LinkLeftMeter's trace and gets no level link.
    switch (type)
    {
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
    case MIDI_STRIP_CHANNEL: return true;
    default: return false;
    }
}

// The compressor's gain reduction is metered for inputs and for mixes with
// a pick-off point only.
bool MetersCompGR(eChannelStripType type)
{
    return type == INPUT_CHANNEL || IsMixWithPickOff(type);
}

// From the metering repeater's point to the driver; a point of 0 is no
// meter (its channel traced that) and is not linked. Dispatch lock held.
void LinkMeter(UWORD point, const cQtSignalSlotMeterDriver *driver, UWORD destination, UBYTE remove)
{
    if (point == 0 || driver == nullptr)
        return;
    const QString name = driver->netObjectName();
    if (name.isEmpty())
        return;
    RequestParameterLink(MeteringProtocol::METERING_REPEATER_NAME, point, name.toStdString(), destination, false,
                         false, remove != 0);
}

// The in-switch follows and sets the dynamics unit's enable. A channel
// without the unit answers an empty name, which no object has: such a link
// would hold up the builder for good. Dispatch lock held.
void LinkInSwitch(cQtSignalSlotSwitchDriver *driver, const char *intermediate, UWORD parameter, UBYTE remove)
{
    if (driver == nullptr || intermediate == nullptr || intermediate[0] == '\0')
        return;
    driver->Link(intermediate, parameter, remove != 0, true, true);
}
} // namespace SouthMeterBackendDetail

// The compressor's meter and switch are made together or not at all, and so are the gate's. They
// stay null when the metered channel lacks the unit or is not a left-hand side.
struct cSouthMeterBackend::sDrivers
{
    std::unique_ptr<cQtSignalSlotMeterDriver> mLeftMeter;
    // Made for mono channels too, but linked only for a stereo pair.
    std::unique_ptr<cQtSignalSlotMeterDriver> mRightMeter;
    std::unique_ptr<cQtSignalSlotMeterDriver> mCompGRMeter;
    std::unique_ptr<cQtSignalSlotMeterDriver> mGateGRMeter;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mCompIn;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mGateIn;
};

// mUnwrapped keeps the channel that was passed in, while mMeterChannel may move to its partner. A
// strip made for the right-hand side therefore still presents that side but shows the pair's
// meters.
cSouthMeterBackend::cSouthMeterBackend(cChannel *Channel, int MeterIndex, cSouthMeterDisplay *Display)
    : QObject(Display), mUnwrapped(Channel), mMeterChannel(Channel), mDisplay(Display),
      mDrivers(std::make_unique<sDrivers>())
{
    using namespace SouthMeterBackendDetail;
    // Returning here leaves the driver set allocated but empty, so the getters still work and
    // answer null.
    if (Channel == nullptr || Display == nullptr)
    {
        ERR_TRACE("A meter strip needs a channel and a display");
        return;
    }
    // A pair is metered from its left-hand side.
    if (Channel->IsStereo() && !Channel->IsLeftHandSide())
    {
        // Without a partner the strip stays on the right-hand channel. The left-hand tests below
        // then fail, so it gets no dynamics drivers, and Link sets up only the left meter.
        if (cChannel *left = Channel->GetPairedChannel())
            mMeterChannel = left;
        else
            ERR_TRACE("Stereo channel %d has no partner", Channel->GetChannelNumber());
    }
    cChannel *meterChannel = mMeterChannel.data();
    const int view = Display->GetViewIndex();
    {
        // Held just for making the drivers; the block ends before Link, which takes the lock
        // itself.
        cSyscallPollLocker lock;
        mDrivers->mLeftMeter = MakeLevelMeter(P::LEFT_METER_NAME_FORMAT, view, MeterIndex);
        mDrivers->mRightMeter = MakeLevelMeter(P::RIGHT_METER_NAME_FORMAT, view, MeterIndex);
        if (meterChannel->IsLeftHandSide() && meterChannel->HasComp())
        {
            mDrivers->mCompGRMeter = MakeGRMeter(P::COMP_GR_METER_NAME_FORMAT, view, MeterIndex, this);
            mDrivers->mCompIn = MakeInSwitch(P::COMP_IN_NAME_FORMAT, view, MeterIndex);
        }
        if (meterChannel->IsLeftHandSide() && meterChannel->HasGate())
        {
            mDrivers->mGateGRMeter = MakeGRMeter(P::GATE_GR_METER_NAME_FORMAT, view, MeterIndex, this);
            mDrivers->mGateIn = MakeInSwitch(P::GATE_IN_NAME_FORMAT, view, MeterIndex);
        }
    }
    // Taken from the metered channel, not the one passed in, because hidden() reads that one as
    // well.
    connect(meterChannel, &cChannel::isHiddenFXChanged, this, &cSouthMeterBackend::hiddenChanged);
    // Comes last, as linking looks at which drivers exist.
    Link(0);
}

cSouthMeterBackend::cSouthMeterBackend(cChannelSpacerObject *Spacer, QObject *Parent)
    : QObject(Parent), mUnwrapped(Spacer), mDrivers(std::make_unique<sDrivers>())
{
    if (Spacer != nullptr)
        Spacer->setParent(this);
}

cSouthMeterBackend::~cSouthMeterBackend()
{
    // The drivers leave the router with their net objects.
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held: left to member destruction, the drivers would go after
    // the lock's release.
    mDrivers.reset();
}

cChannel *cSouthMeterBackend::GetMeterChannel() const
{
    return mMeterChannel.data();
}

cQtSignalSlotMeterDriver *cSouthMeterBackend::GetLeftMeter() const
{
    return mDrivers->mLeftMeter.get();
}

cQtSignalSlotMeterDriver *cSouthMeterBackend::GetRightMeter() const
{
    return mDrivers->mRightMeter.get();
}

cQtSignalSlotMeterDriver *cSouthMeterBackend::GetCompGRMeter() const
{
    return mDrivers->mCompGRMeter.get();
}

cQtSignalSlotMeterDriver *cSouthMeterBackend::GetGateGRMeter() const
{
    return mDrivers->mGateGRMeter.get();
}

cQtSignalSlotSwitchDriver *cSouthMeterBackend::GetCompIn() const
{
    return mDrivers->mCompIn.get();
}

cQtSignalSlotSwitchDriver *cSouthMeterBackend::GetGateIn() const
{
    return mDrivers->mGateIn.get();
}

bool cSouthMeterBackend::hidden() const
{
    // Also false once the channel has been deleted, since the QPointer is null by then.
    return mMeterChannel && mMeterChannel->isHiddenFX();
}

// Adding and removing take the same path, and the metering points are worked out afresh each time.
// To remove links, call this with 1 while the display's pick-off points are still those the links
// were made with; after a change the removal would name other points.
void cSouthMeterBackend::Link(UBYTE Remove)
{
    if (!mMeterChannel || mDisplay == nullptr || mMeterChannel->GetStripType() == NO_CHANNEL_STRIP)
        return;
    // One hold covers all the helpers below, which expect the lock to be held already.
    cSyscallPollLocker lock;
    LinkLeftMeter(Remove);
    if (mMeterChannel->IsStereo() && mMeterChannel->IsLeftHandSide())
        LinkRightMeter(Remove);
    if (mDrivers->mCompGRMeter && mDrivers->mCompIn)
        LinkComp(Remove);
    if (mDrivers->mGateGRMeter && mDrivers->mGateIn)
        LinkGate(Remove);
}

void cSouthMeterBackend::LinkLeftMeter(UBYTE Remove)
{
    using namespace SouthMeterBackendDetail;
    const cChannel &channel = *mMeterChannel;
    const eChannelStripType type = channel.GetStripType();
    // Inputs and mixes combine the display's chosen pick-off with the channel number, so they
    // follow the display's setting. The other metered types take the point from the channel alone.
    UWORD point = 0;
    if (type == INPUT_CHANNEL)
        point = cMeteringUtility::GetParamPoint(mDisplay->GetInputMeterPoint(), MeterNumberOf(channel));
    else if (IsMixWithPickOff(type))
        point = cMeteringUtility::GetParamPoint(mDisplay->GetMixMeterPoint(), MeterNumberOf(channel));
    else if (HasOwnMainMeter(type))
        point = cMeteringUtility::GetParamPoint(channel.GetMainMeterPoint());
    else
    {
        ERR_TRACE("Meter point for this channel strip type not yet linked");
        return;
    }
    LinkMeter(point, mDrivers->mLeftMeter.get(), P::P_LEVEL, Remove);
}

// The strip type comes from the left-hand channel but the number from its partner: for a pair
// numbered 4 and 5, the left meter is linked with 4 and this one with 5.
void cSouthMeterBackend::LinkRightMeter(UBYTE Remove)
{
    using namespace SouthMeterBackendDetail;
    const cChannel *partner = mMeterChannel->GetPairedChannel();
    if (partner == nullptr)
    {
        ERR_TRACE("Stereo channel %d has no partner", mMeterChannel->GetChannelNumber());
        return;
    }
    const eChannelStripType type = mMeterChannel->GetStripType();
    // Stays 0 for a type none of the branches takes, and LinkMeter then queues nothing.
    UWORD point = 0;
    if (type == INPUT_CHANNEL)
        point = cMeteringUtility::GetParamPoint(mDisplay->GetInputMeterPoint(), MeterNumberOf(*partner));
    else if (IsMixWithPickOff(type))
        point = cMeteringUtility::GetParamPoint(mDisplay->GetMixMeterPoint(), MeterNumberOf(*partner));
    else if (type == STEREO_FX_SEND_CHANNEL || type == FX_RETURN_CHANNEL || type == STEREO_IEM_CHANNEL)
        point = cMeteringUtility::GetParamPoint(partner->GetMainMeterPoint());
    // Stereo channels come in no other types.
    LinkMeter(point, mDrivers->mRightMeter.get(), P::P_LEVEL, Remove);
}

void cSouthMeterBackend::LinkComp(UBYTE Remove)
{
    using namespace SouthMeterBackendDetail;
    cChannel &channel = *mMeterChannel;
    // A strip of another type that has a compressor gets no gain-reduction link, but its in-switch
    // is still linked below.
    if (MetersCompGR(channel.GetStripType()))
        LinkMeter(cMeteringUtility::GetParamPoint(channel.GetCompGRMeterPoint()), mDrivers->mCompGRMeter.get(),
                  P::P_GAIN_REDUCTION, Remove);
    LinkInSwitch(mDrivers->mCompIn.get(), channel.GetCompIntermediateName(), CompressorProtocol::P_ENABLE, Remove);
}

void cSouthMeterBackend::LinkGate(UBYTE Remove)
{
    using namespace SouthMeterBackendDetail;
    cChannel &channel = *mMeterChannel;
    // Unlike the compressor there is no test of the strip type here: the gate drivers exist only
    // if the channel reported a gate, and a point of 0 is skipped.
    LinkMeter(cMeteringUtility::GetParamPoint(channel.GetGateGRMeterPoint()), mDrivers->mGateGRMeter.get(),
              P::P_GAIN_REDUCTION, Remove);
    LinkInSwitch(mDrivers->mGateIn.get(), channel.GetGateIntermediateName(), GateProtocol::P_ENABLE, Remove);
}

void cSouthMeterBackend::Unregister()
{
    cSyscallPollLocker lock;
    // The unique_ptrs are left alone, so the getters go on answering the same objects and pointers
    // already read by the QML stay valid. Drivers this strip never had are null and skipped.
    for (cQtSignalSlotMeterDriver *meter : {GetLeftMeter(), GetRightMeter(), GetCompGRMeter(), GetGateGRMeter()})
        if (meter != nullptr)
            meter->DestroyDriver();
    for (cQtSignalSlotSwitchDriver *in : {GetCompIn(), GetGateIn()})
        if (in != nullptr)
            in->DestroyDriver();
}
