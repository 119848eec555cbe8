// A channel's mute, DCA mute, DCA force-zero, MCA and virtual sound-check
// switches: which rack or surface object and parameter each driver follows,
// and the relinking when the channel's strip changes. Each driver records
// the link it holds, so that a relink always removes exactly that link
// first, whatever keys the channel passed through meanwhile.
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRange.h"

#include "JTNet/Core/Trace.h"

#include <cstdio>

namespace ChannelSwitchesDetail
{
// Parameter followed on the virtual sound-check intermediate object. LinkCoreSwitches() varies
// only the object's name from channel to channel, never this parameter.
constexpr UWORD DRIVER_PARAMETER = 0x1000;
constexpr UWORD WEDGE_MUTE = 0x1001;
constexpr UWORD IEM_MUTE = 0x1003;
// Base value to which the DCA's channel number is added: number 0 follows 0x1000 and number 23
// follows 0x1017.
constexpr UWORD MCA_ACTIVE = 0x1000;
// Exclusive upper limit for mChannelNumber in LinkCoreSwitches(), so the linked DCAs are numbers 0
// to 23.
constexpr int NUMBER_OF_DCAS = 24;

// The format must consume exactly one int. Text beyond 127 characters is cut off, since snprintf
// keeps the last byte for the terminator.
std::string Format(const char *format, int a)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a);
    return text;
}
std::string Format(const char *format, int a, int b)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
} // namespace ChannelSwitchesDetail

// Returns an empty prefix while there is no stage box object, which leaves the bare object name.
// The prefix is read afresh on each call, but names already built from it stay as they are until
// CreateMixerName() or LinkCoreSwitches() runs again.
std::string cChannel::RackPrefix() const
{
    const cStageBoxDiscoveryObject *object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object ? object->GetNamePrefix() : std::string();
}

// Derives the mixer object's name from the kind and the rack prefix. Run it before
// RelinkMuteDrivers(), which links to whatever mMixerName holds at that moment.
void cChannel::CreateMixerName()
{
    using namespace RackObjectNames;
    // Only the input case sets this name, so without the clear a channel that stops being an input
    // would keep its old proxy name.
    mInputToMatrixProxyName.clear();
    const std::string prefix = RackPrefix();
    switch (mKind)
    {
    case INPUT_KIND:
        mMixerName = prefix + InputMixerProtocol::OBJECT_NAME;
        mInputToMatrixProxyName = prefix + InputToMatrixProxyProtocol::OBJECT_NAME;
        break;
    case MIX_KIND:
        // FX sends share MIX_KIND with the other mixes but live in a different object. The two
        // mute parameter getters make the same IsFXSend() split, and all three must agree or a
        // parameter would be applied to the wrong mixer.
        mMixerName = prefix + (IsFXSend() ? FXSendMixerProtocol::OBJECT_NAME : MixMixerProtocol::OBJECT_NAME);
        break;
    case FX_RETURN_KIND: mMixerName = prefix + FXReturnMixerProtocol::OBJECT_NAME; break;
    case DCA_KIND:
    case MUTE_GROUP_KIND: mMixerName = prefix + DCALevelsAndMutesProtocol::OBJECT_NAME; break;
    case MONITOR_KIND: mMixerName = prefix + MONITOR_MIXER; break;
    case MIDI_STRIP_KIND: mMixerName.clear(); break;
    default:
        mMixerName.clear();
        ERR_TRACE("Unhandled Channel Type");
        break;
    }
}

// Both halves of a stereo pair follow the left half's mute. A right half with number 5 whose
// partner is number 4 gives left = 4, so both use parameter 4 of their mixer. Without a partner
// the channel's own number is used. FX sends go by their unit number, and the remaining kinds by
// their own channel number.
UWORD cChannel::GetMuteParam() const
{
    using namespace ChannelSwitchesDetail;
    const int left = (mStereo && !mLeftHandSide && mPairedChannel != nullptr) ? mPairedChannel->mChannelNumber
                                                                              : mChannelNumber;
    switch (mKind)
    {
    case INPUT_KIND: return InputMixerProtocol::MainMute(left);
    case MIX_KIND: return IsFXSend() ? FXSendMixerProtocol::Mute(GetFXUnitNumber()) : MixMixerProtocol::MixMute(left);
    case FX_RETURN_KIND: return FXReturnMixerProtocol::MainMute(mChannelNumber);
    case DCA_KIND:
    case MUTE_GROUP_KIND: return DCALevelsAndMutesProtocol::Mute(mChannelNumber);
    // Only monitors 0 and 1 have a mute parameter. The 0 for higher numbers is never linked,
    // because RelinkMuteDrivers() leaves those monitors out.
    case MONITOR_KIND: return mChannelNumber == 0 ? WEDGE_MUTE : mChannelNumber == 1 ? IEM_MUTE : UWORD(0);
    default: return 0;
    }
}

// Uses the same left-half rule as GetMuteParam(). Kinds outside these three have no DCA mute and
// get 0, and RelinkMuteDrivers() asks only for the three.
UWORD cChannel::GetDCAMuteParam() const
{
    using namespace ChannelSwitchesDetail;
    const int left = (mStereo && !mLeftHandSide && mPairedChannel != nullptr) ? mPairedChannel->mChannelNumber
                                                                              : mChannelNumber;
    switch (mKind)
    {
    case INPUT_KIND: return InputMixerProtocol::MutedByDCAOrSIP(left);
    case MIX_KIND:
        return IsFXSend() ? FXSendMixerProtocol::MutedByDCA(GetFXUnitNumber())
                          : MixMixerProtocol::MutedByDCAOrSIP(left);
    case FX_RETURN_KIND: return FXReturnMixerProtocol::MutedByDCAOrSIP(mChannelNumber);
    default: return 0;
    }
}

// Creates the drivers that LinkCoreSwitches() needs, so it has to run first: LinkSwitch() creates
// only the mute drivers and ignores other switches without one. Driver names count from 1, so
// channel number 0 becomes 1. Existing drivers are kept, which stops a repeated call from
// connecting their signals twice.
void cChannel::CreateSwitchDrivers(bool first)
{
    using namespace ChannelObjectNames;
    if (mKind == INPUT_KIND && first && !mDrivers[SWITCH_VIRTUAL_INPUT])
    {
        mDrivers[SWITCH_VIRTUAL_INPUT] = cSocketSwitchDriver::Create(
            QString::fromStdString(ChannelSwitchesDetail::Format(VIRTUAL_INPUT_DRIVER, mChannelNumber + 1)));
        if (mDrivers[SWITCH_VIRTUAL_INPUT])
            connect(mDrivers[SWITCH_VIRTUAL_INPUT].get(), &cSocketSwitchDriver::ValueChanged, this,
                    &cChannel::virtualInputActiveChanged);
        if (cVirtualSoundCheckRange *range = cUIManagerHolder::Instance()->GetVirtualSoundCheckRange())
            connect(range, &cVirtualSoundCheckRange::rangeChanged, this, &cChannel::virtualInputActiveChanged);
        // virtualInputActive() also depends on the assigned source, so its result can change while
        // the driver's value stays the same.
        connect(this, &cChannel::HasVirtualInputAssignedChanged, this, &cChannel::virtualInputActiveChanged);
    }
    if (mKind == DCA_KIND && !mDrivers[SWITCH_FORCE_ZERO])
    {
        const int number = mChannelNumber + 1;
        mDrivers[SWITCH_FORCE_ZERO] =
            cSocketSwitchDriver::Create(QString::fromStdString(ChannelSwitchesDetail::Format(FORCE_ZERO_DRIVER, number)));
        mDrivers[SWITCH_MCA_ACTIVE] =
            cSocketSwitchDriver::Create(QString::fromStdString(ChannelSwitchesDetail::Format(MCA_ACTIVE_DRIVER, number)));
        if (mDrivers[SWITCH_FORCE_ZERO])
            connect(mDrivers[SWITCH_FORCE_ZERO].get(), &cSocketSwitchDriver::ValueChanged, this,
                    &cChannel::isDCAFaderForcedToZeroChanged);
        if (mDrivers[SWITCH_MCA_ACTIVE])
            connect(mDrivers[SWITCH_MCA_ACTIVE].get(), &cSocketSwitchDriver::ValueChanged, this,
                    &cChannel::isMCAActiveChanged);
    }
}

// Moves one switch to a new object and parameter. With {A, 5} held, asking for {A, 5} does
// nothing, while {A, 6} removes A/5 and then adds A/6. An empty object only removes. The
// bidirectional flag is not part of the held link and the removal uses the caller's value, so each
// switch must always be passed the same one: false for the two mutes, true for the others.
void cChannel::LinkSwitch(eSwitch which, const std::string &object, UWORD parameter, bool bidirectional)
{
    using namespace ChannelObjectNames;
    std::unique_ptr<cSocketSwitchDriver> &driver = mDrivers[size_t(which)];
    if (!driver && (which == SWITCH_MUTE || which == SWITCH_DCA_MUTE))
    {
        // The mute drivers appear with their first link.
        driver = cSocketSwitchDriver::Create(QString::fromStdString(ChannelSwitchesDetail::Format(
            which == SWITCH_MUTE ? MUTE_DRIVER : DCA_MUTE_DRIVER, int(mKind), mChannelNumber + 1)));
        // Goes through a slot rather than straight to the signal, because IsMutedChanged carries
        // the combined state of both mute drivers.
        if (driver)
            connect(driver.get(), &cSocketSwitchDriver::ValueChanged, this, &cChannel::IsMutedUpdated);
    }
    sSwitchLink &held = mLinks[size_t(which)];
    // Without a driver the held link is left untouched, so it never records a link that was not
    // made and a later call can still make it.
    if (!driver || (held.mObject == object && held.mParameter == parameter))
        return;
    // The third argument selects removal when true and adding when false. This must run before
    // held is overwritten, as it needs the old object and parameter.
    if (!held.mObject.empty())
        driver->LinkWith(held.mObject.c_str(), held.mParameter, true, true, bidirectional);
    held = sSwitchLink{object, parameter};
    if (!object.empty())
        driver->LinkWith(object.c_str(), parameter, false, true, bidirectional);
}

// Links the switches that are not mutes, for inputs and DCAs only. Names are rebuilt from the
// current prefixes on each call, so calling it again after a prefix change moves the links, and
// otherwise LinkSwitch() finds nothing to do.
void cChannel::LinkCoreSwitches()
{
    using namespace ChannelSwitchesDetail;
    const std::string rack = RackPrefix();
    if (mKind == INPUT_KIND)
    {
        // The right half of a pair plays its left partner's virtual source.
        const int number = (mStereo && !mLeftHandSide) ? mChannelNumber : mChannelNumber + 1;
        // The number counts from 1. A left half with channel number 4 gives 5, and its right half
        // with channel number 5 also gives 5. This relies on the right half being numbered one
        // above the left, whereas GetMuteParam() asks the partner itself.
        LinkSwitch(SWITCH_VIRTUAL_INPUT, rack + Format(ChannelObjectNames::VIRTUAL_SOUND_CHECK_INTERMEDIATE, number),
                   DRIVER_PARAMETER, true);
    }
    if (mKind == DCA_KIND && mChannelNumber < NUMBER_OF_DCAS)
    {
        LinkSwitch(SWITCH_FORCE_ZERO, rack + DCALevelsAndMutesProtocol::OBJECT_NAME,
                   DCALevelsAndMutesProtocol::ForceTo0dB(mChannelNumber), true);
        // MCA activation belongs to the surface, not the rack, so its name takes the surface
        // prefix, which is empty while there is no surface object.
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        const std::string surfacePrefix = surface ? surface->GetNamePrefix() : std::string();
        LinkSwitch(SWITCH_MCA_ACTIVE, surfacePrefix + SurfaceObjectNames::MCA_ACTIVATION_MANAGER,
                   UWORD(MCA_ACTIVE + mChannelNumber), true);
    }
}

void cChannel::RelinkMuteDrivers(bool first, bool /*oldKeyValid*/)
{
    // A channel that became invalid keeps the links it holds.
    if (IsValid() && mKind != MIDI_STRIP_KIND && mKind != UNUSED_KIND)
    {
        // These are the kinds for which GetDCAMuteParam() has a parameter.
        const bool bothMutes = mKind == INPUT_KIND || mKind == MIX_KIND || mKind == FX_RETURN_KIND;
        const bool muteOnly =
            mKind == DCA_KIND || mKind == MUTE_GROUP_KIND || (mKind == MONITOR_KIND && mChannelNumber <= 1);
        if (bothMutes || muteOnly)
        {
            // Keeps the name used for the links apart from mMixerName, so both mutes are linked to
            // the same object.
            mLinkedMixerName = mMixerName;
            mMuteParam = GetMuteParam();
            LinkSwitch(SWITCH_MUTE, mLinkedMixerName, mMuteParam, false);
        }
        if (bothMutes)
        {
            mDCAMuteParam = GetDCAMuteParam();
            LinkSwitch(SWITCH_DCA_MUTE, mLinkedMixerName, mDCAMuteParam, false);
        }
    }
    // Sent on every relink but the first, even if the state is unchanged, since the drivers may
    // now follow another strip.
    if (!first)
        emit IsMutedChanged(IsMuted());
}

// An out-of-range switch gives the same empty link as one that was never linked.
cChannel::sSwitchLink cChannel::GetSwitchLink(eSwitch which) const
{
    return which >= 0 && which < NUMBER_OF_SWITCHES ? mLinks[size_t(which)] : sSwitchLink{};
}

// For the two mutes this stays false until their first link, as LinkSwitch() creates those drivers
// on demand.
bool cChannel::HasSwitchDriver(eSwitch which) const
{
    return which >= 0 && which < NUMBER_OF_SWITCHES && mDrivers[size_t(which)] != nullptr;
}

// ------------------------------------------------------------- values

bool cChannel::IsMuted() const
{
    // A driver that does not exist counts as off, so a channel with only its own mute needs no
    // special case.
    const auto on = [this](eSwitch which) { return mDrivers[size_t(which)] && mDrivers[size_t(which)]->GetValue(); };
    return on(SWITCH_MUTE) || on(SWITCH_DCA_MUTE);
}

// Recombines both drivers instead of passing on the one that changed: if the channel's own mute
// goes off while the DCA mute is still on, true is sent.
void cChannel::IsMutedUpdated()
{
    emit IsMutedChanged(IsMuted());
}

bool cChannel::isDCAFaderForcedToZero() const
{
    return mDrivers[SWITCH_FORCE_ZERO] && mDrivers[SWITCH_FORCE_ZERO]->GetValue();
}

bool cChannel::isMCAActive() const
{
    return mDrivers[SWITCH_MCA_ACTIVE] && mDrivers[SWITCH_MCA_ACTIVE]->GetValue();
}

// Other kinds are traced and refused. A missing driver or an unchanged value returns without a
// signal, which also stops a listener that writes the same value back from looping.
void cChannel::setDCAFaderForcedToZero(bool force)
{
    if (mKind != DCA_KIND)
    {
        ERR_TRACE("setDCAFaderForcedToZero called for %d -- %d:%d", int(mKind), int(mKey.mChannelStripType),
                  int(mKey.mChannelStripNumber));
        return;
    }
    if (!mDrivers[SWITCH_FORCE_ZERO] || mDrivers[SWITCH_FORCE_ZERO]->GetValue() == force)
        return;
    mDrivers[SWITCH_FORCE_ZERO]->SetValue(force);
    emit isDCAFaderForcedToZeroChanged();
}

void cChannel::setMCAActive(bool active)
{
    if (mKind != DCA_KIND)
    {
        ERR_TRACE("setMCAActive called for %d -- %d:%d", int(mKind), int(mKey.mChannelStripType),
                  int(mKey.mChannelStripNumber));
        return;
    }
    if (!mDrivers[SWITCH_MCA_ACTIVE] || mDrivers[SWITCH_MCA_ACTIVE]->GetValue() == active)
        return;
    mDrivers[SWITCH_MCA_ACTIVE]->SetValue(active);
    emit isMCAActiveChanged();
}

// This sets only the channel's own switch. virtualInputActive() can still return false afterwards,
// because it also needs a suitable source.
void cChannel::setVirtualInputActive(bool active)
{
    if (!mDrivers[SWITCH_VIRTUAL_INPUT] || mDrivers[SWITCH_VIRTUAL_INPUT]->GetValue() == active)
        return;
    mDrivers[SWITCH_VIRTUAL_INPUT]->SetValue(active);
    emit virtualInputActiveChanged();
}

// True only if the whole chain holds: an input channel, its switch on, a virtual source that
// belongs to a socket, and a real socket behind that socket's proxy which is itself virtually
// active. A break at any step gives false.
bool cChannel::virtualInputActive() const
{
    if (mKind != INPUT_KIND || !mDrivers[SWITCH_VIRTUAL_INPUT] || !mDrivers[SWITCH_VIRTUAL_INPUT]->GetValue())
        return false;
    const cAudioSendPoint *source = GetVirtualInputSource();
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET || proxies == nullptr)
        return false;
    const cSocketProxy *proxy = proxies->GetProxyForSocket(dynamic_cast<QObject *>(source->GetParent()));
    return proxy != nullptr && proxy->GetRealSocket() != nullptr && proxy->GetRealSocket()->virtualInputActive();
}
