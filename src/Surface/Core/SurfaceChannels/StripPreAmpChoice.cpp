// Which preamp stands behind a strip's outside source: the rack's own
// analogue inputs, its option-card ports and remote I/O boxes, or the
// surface's sockets when the surface link carries that source. Input strips
// and mix strips (a mix's external input) choose alike; the socket's scene
// safe is linked as the choice is made.
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <cstdio>

namespace StripPreAmpChoiceDetail
{
// These kinds are compared with the source type as a number. The three port kinds must stay
// consecutive, because kind - KIND_PORT_1 is used as the port index 0 to 2.
constexpr int KIND_RACK = 0;
constexpr int KIND_SURFACE = 1;
constexpr int KIND_PORT_1 = 2;
constexpr int KIND_PORT_3 = 4;
constexpr int KIND_STROND_1 = 5;
constexpr int KIND_STROND_2 = 6;
constexpr int KIND_NONE = 20;
namespace SurfaceSafe = SurfaceSceneSafeManagerProtocol;
// Indexed by surface slot: entry 0 serves sources 44 to 171, entry 1 sources 172 to 299.
constexpr UWORD SURFACE_SAFE_SLOTS[2] = {SurfaceSafe::P_PORT_4_PREAMP, SurfaceSafe::P_PORT_5_PREAMP};
constexpr int SURFACE_SLOT_PORT = 3; // socket-type port of surface slot 4
// How many sockets each block of socket safes holds.
constexpr int SURFACE_LOCAL_SOCKETS = SurfaceSafe::P_REMOTE_PREAMP - SurfaceSafe::P_LOCAL_PREAMP;
// Block sizes are the distance between the first parameters of neighbouring blocks. LinkSocketSafe
// uses them so that a partner socket cannot run into the next block.
constexpr int SURFACE_REMOTE_SOCKETS = SurfaceSafe::P_PORT_4_PREAMP - SurfaceSafe::P_REMOTE_PREAMP;
constexpr int SURFACE_SLOT_SOCKETS = SurfaceSafe::P_PORT_5_PREAMP - SurfaceSafe::P_PORT_4_PREAMP;
constexpr int RACK_LOCAL_SOCKETS =
    SceneSafeManagerProtocol::P_FIRST_EXPANDER_PREAMP - SceneSafeManagerProtocol::P_FIRST_LOCAL_PREAMP;
// Gain range of an analogue preamp. ShowGainRotaryRange and the lower bar in ShowGainRotaryMove
// must use the same limits, or bar and rotary would disagree.
constexpr UWORD PREAMP_LOWER = 0x8500;
constexpr UWORD PREAMP_UPPER = 0xBC00;
constexpr UWORD TRIM_LOWER = 0x6800;
constexpr UWORD TRIM_UPPER = 0x9800;
// Taken off the displayed gain while the pad is in; the stored gain keeps its full value.
constexpr UWORD PAD_DROP = 0x1400;
constexpr UBYTE LOWER_GAIN = 1;
constexpr UBYTE LOWER_TRIM = 2;

// Socket types 2 and 3 bring a preamp. Type 1 gets a scene safe link but no preamp.
bool HasPreAmpType(UBYTE type) { return type == 2 || type == 3; }

std::string NumberedPreAmp(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    // A name longer than the buffer is cut off, still with its terminating zero.
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace StripPreAmpChoiceDetail

// Links the strip to the scene safe of its socket and, where two sockets belong together, also to
// that of the partner. The caller must have settled HasAnaloguePreamp() first, since the choice of
// partner depends on it. `socket` counts from 0 within its block and `sockets` is the size of that
// block.
void cChannelStripControl::LinkSocketSafe(const std::string &manager, UWORD parameter, int socket, int sockets,
                                          UBYTE remove)
{
    SetSocketSafeLinked(true);
    // The strip counts as safe from the moment of linking, and the icon is refreshed at once to
    // show it.
    mSocketSceneSafe = true;
    UpdateMixOnAndSafeIcon();
    QueueLinkToStrip(manager, parameter, P_SOCKET_SCENE_SAFE, true, true, remove);
    int partner = -1;
    // A stereo strip takes the next socket. A mono strip without a preamp takes the other half of
    // its even and odd pair: socket 6 goes with 7, and 7 with 6. A mono strip with a preamp has no
    // partner.
    if (IsStereo())
        partner = socket + 1;
    else if (!HasAnaloguePreamp())
        partner = socket % 2 == 0 ? socket + 1 : socket - 1;
    // Drops a partner beyond the block, such as socket 32 of 32. The partner's parameter is offset
    // from the given one: for socket 7 with partner 6 it is parameter - 1.
    if (partner >= 0 && partner < sockets)
        QueueLink(GetName(), P_SOCKET_SCENE_SAFE, manager, UWORD(parameter + partner - socket), false, false, remove);
}

// Resolves a source numbered in the surface's own scheme: 0 to 7 local inputs, 12 to 43 remote
// sockets, 44 to 171 and 172 to 299 the two slots. Numbers outside these ranges get neither preamp
// nor safe. `first` and `right` are written only when a preamp is found, so the caller must pass
// them in empty.
void cChannelStripControl::ChooseSurfacePreAmp(const sAudioSource &source, bool free, UBYTE remove,
                                               std::string &first, std::string &right)
{
    using namespace StripPreAmpChoiceDetail;
    // Both flags are cleared before anything can return, so a strip that finds nothing does not
    // keep the state of its previous source.
    SetAnaloguePreamp(false);
    SetSocketSafeLinked(false);
    const int i = source.mSourceNumber;
    if (!free)
        return;
    const cChannelMapperDiscoverySockets *sockets = mServices != nullptr ? mServices->mSockets : nullptr;
    const std::string manager = SurfaceSafe::OBJECT_NAME;
    // Must run before LinkSocketSafe, because it sets the preamp flag that decides the partner
    // socket.
    auto take = [&](const char *format, int number, int rightNumber, bool withRight) {
        first = NumberedPreAmp(format, number);
        if (withRight && IsStereo())
            right = NumberedPreAmp(format, rightNumber);
        SetAnaloguePreamp(true);
    };
    if (i < 8)
    {
        // Names count from 1, so source 0 is input 1. Source 7 is the last local input and gets no
        // right-hand preamp.
        take(IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, i + 1, i + 2, i <= 6);
        LinkSocketSafe(manager, UWORD(SurfaceSafe::P_LOCAL_PREAMP + i), i, SURFACE_LOCAL_SOCKETS, remove);
    }
    else if (i >= 12 && i < 44 && sockets != nullptr)
    {
        if (sockets->IsAnalogueInputCard(false, source))
        {
            // Source 20 becomes input 9 with input 10 on the right, while its safe sits at offset
            // 8. Source 43 is the last one and has no right neighbour.
            take(IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, i - 11, i - 10, i <= 42);
            LinkSocketSafe(manager, UWORD(SurfaceSafe::P_REMOTE_PREAMP + i - 12), i - 12, SURFACE_REMOTE_SOCKETS,
                           remove);
        }
        else if (sockets->IsDigitalInputCard(false, source))
            LinkSocketSafe(manager, UWORD(SurfaceSafe::P_REMOTE_PREAMP + i - 12), i - 12, SURFACE_REMOTE_SOCKETS,
                           remove);
    }
    else if (i >= 44 && i < 300 && sockets != nullptr)
    {
        // Source 200 lies in slot 1 as socket 28, so its preamp is number 29 and the right one
        // number 30.
        const int slot = i < 172 ? 0 : 1;
        const int socket = i - (slot == 0 ? 44 : 172);
        const UBYTE type = sockets->InputSocketType(SURFACE_SLOT_PORT + slot, socket);
        if (HasPreAmpType(type))
        {
            take(IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[slot], socket + 1, socket + 2, true);
            LinkSocketSafe(manager, UWORD(SURFACE_SAFE_SLOTS[slot] + socket), socket, SURFACE_SLOT_SOCKETS, remove);
        }
        else if (type == 1)
            LinkSocketSafe(manager, UWORD(SURFACE_SAFE_SLOTS[slot] + socket), socket, SURFACE_SLOT_SOCKETS, remove);
    }
}

// Finds the preamp and the scene safe for any source type. The result tells whether the type is
// one a strip can have, not whether a preamp was found: a valid source without a preamp still
// gives true, while KIND_NONE and unknown types give false. As in ChooseSurfacePreAmp, the two
// names are written only when a preamp exists.
bool cChannelStripControl::ChooseSourcePreAmp(const sAudioSource &source, int connection, bool free, UBYTE remove,
                                              std::string &first, std::string &right)
{
    using namespace StripPreAmpChoiceDetail;
    SetAnaloguePreamp(false);
    SetSocketSafeLinked(false);
    const int kind = int(source.mSourceType);
    const int i = source.mSourceNumber;
    const cChannelMapperDiscoverySockets *sockets = mServices != nullptr ? mServices->mSockets : nullptr;
    const std::string rackSafe = RackName(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME);
    auto rack = [&](const char *format, int number, int rightNumber, bool withRight) {
        first = RackName(NumberedPreAmp(format, number));
        if (withRight && IsStereo())
            right = RackName(NumberedPreAmp(format, rightNumber));
        SetAnaloguePreamp(true);
    };
    switch (kind)
    {
    case KIND_RACK:
        if (i < 64 && free)
        {
            rack(IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, i + 1, i + 2, i <= 62);
            LinkSocketSafe(rackSafe, SceneSafeManagerProtocol::LocalPreampSafe(i), i, RACK_LOCAL_SOCKETS, remove);
        }
        return true;
    case KIND_SURFACE:
        // The surface's sockets can be reached only while `connection` says that this source type
        // carries the surface link.
        if (connection == 1)
            ChooseSurfacePreAmp(source, free, remove, first, right);
        return true;
    case KIND_PORT_1:
    case KIND_PORT_1 + 1:
    case KIND_PORT_3:
    {
        // The port is carrying the surface link, so its channel numbers follow the surface's
        // scheme and not the sockets of a card in the port.
        if (connection == kind)
        {
            ChooseSurfacePreAmp(source, free, remove, first, right);
            return true;
        }
        const int port = kind - KIND_PORT_1;
        // The socket lookup is made only for numbers below 128; otherwise type 0 leaves the strip
        // without a preamp or safe.
        const UBYTE type = sockets != nullptr && i < 128 ? sockets->InputSocketType(port, i) : 0;
        if (HasPreAmpType(type) && free)
        {
            rack(IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[port], i + 1, i + 2, true);
            LinkSocketSafe(rackSafe, SceneSafeManagerProtocol::PortPreampSafe(port, i), i,
                           SceneSafeManagerProtocol::PORT_PREAMPS_PER_SLOT, remove);
        }
        else if (type == 1)
            LinkSocketSafe(rackSafe, SceneSafeManagerProtocol::PortPreampSafe(port, i), i,
                           SceneSafeManagerProtocol::PORT_PREAMPS_PER_SLOT, remove);
        return true;
    }
    case KIND_STROND_1:
    case KIND_STROND_2:
    {
        // Still true: the source is valid even though no preamp can be taken for it.
        if (!free || sockets == nullptr)
            return true;
        const int link = kind - KIND_STROND_1;
        // The second link continues the numbering of the first: its input 0 is preamp 33. With i
        // at most 30 for a right side, preamp 32 of the first link is never paired with 33 of the
        // second.
        const int offset = link == 0 ? 1 : 33;
        if (sockets->IsAnalogueInputCard(true, source))
        {
            rack(IOObjectNames::RACK_STROND_ANALOGUE_INPUT, i + offset, i + offset + 1, i <= 30);
            LinkSocketSafe(rackSafe, SceneSafeManagerProtocol::ExpanderPreampSafe(link, i), i,
                           SceneSafeManagerProtocol::EXPANDER_PREAMPS_PER_LINK, remove);
        }
        else if (sockets->IsDigitalInputCard(true, source))
            LinkSocketSafe(rackSafe, SceneSafeManagerProtocol::ExpanderPreampSafe(link, i), i,
                           SceneSafeManagerProtocol::EXPANDER_PREAMPS_PER_LINK, remove);
        return true;
    }
    // Valid source types that have neither a preamp nor a socket safe.
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 28:
    case 37:
    case 42:
    case 43:
    case 44: return true;
    case KIND_NONE: return false;
    default: ERR_TRACE("Invalid source type AudioSource.mSourceType = %d", kind); return false;
    }
}

void cChannelStripControl::ShowLowerDisplay(cChannelListener *listener, UBYTE type, UBYTE segments)
{
    if (listener != nullptr)
        listener->SetLowerDisplay(type, segments);
    else
        UpdateListenersLowerDisplay(type, segments);
}

void cChannelStripControl::ClearRotaryDisplay(cChannelListener *listener)
{
    // Name and colour belong to the strip, so they are reset even when only one listener's bar is
    // cleared.
    SetRotaryTypeNameColour(0, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    ShowLowerDisplay(listener, 0, 0);
}

// Handles a gain rotary move in one of three ways: as preamp gain, as nothing when there is no
// source, or as trim. The value is stored in all three cases; only bar and text differ.
void cChannelStripControl::ShowGainRotaryMove(cChannelListener *from, UWORD value, bool pad, bool noSource)
{
    using namespace StripPreAmpChoiceDetail;
    UpdateListenersGainRotary(from, value);
    SetPreAmp(value);
    UWORD text = value;
    if (HasAnaloguePreamp())
    {
        UpdateListenersLowerDisplay(LOWER_GAIN, CCValueToSegmentCount(PREAMP_LOWER, PREAMP_UPPER, value, false));
        // Only the text is rounded down to a multiple of 0x100. With the pad in, 0x9A80 becomes
        // 0x9A00 and shows as 0x8600.
        text = UWORD(value & 0xFF00);
        // Stops at 0, as the unsigned value would otherwise wrap round to a very high gain.
        if (pad)
            text = text > PAD_DROP ? UWORD(text - PAD_DROP) : 0;
    }
    else if (noSource)
    {
        UpdateListenersLowerDisplay(0, 0);
        return;
    }
    else
        UpdateListenersLowerDisplay(LOWER_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, value, false));
    DisplayGainValueText(from, text);
}

// The first preamp is linked with gain and pad. A right preamp, present only on stereo strips, is
// linked from the strip's gain alone.
void cChannelStripControl::LinkPreAmpGain(const std::string &first, const std::string &right, UBYTE remove)
{
    QueueLinkToStrip(first, AnalogueInputProtocol::P_GAIN, P_PREAMP_GAIN, true, true, remove);
    QueueLinkToStrip(first, AnalogueInputProtocol::P_PAD, P_PREAMP_PAD, true, false, remove);
    if (!right.empty() && IsStereo())
        QueueLink(GetName(), P_PREAMP_GAIN, right, AnalogueInputProtocol::P_GAIN, false, true, remove);
}

void cChannelStripControl::ShowGainRotaryRange(bool preamp)
{
    using namespace StripPreAmpChoiceDetail;
    if (preamp)
        UpdateListenersGainRotaryRange(PREAMP_LOWER, PREAMP_UPPER);
    else
        UpdateListenersGainRotaryRange(TRIM_LOWER, TRIM_UPPER);
}
