// The input strip's source: the socket text it shows, the preamp (or the
// channel's digital attenuator) its gain rotary drives, the links that
// carry the trim, the pad and the socket's scene safe, and the gain rotary.
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <cstdio>
#include <cstring>

namespace StripInputPreampDetail
{
constexpr int KIND_RACK = 0;
constexpr int KIND_SURFACE = 1;
constexpr int KIND_PORT_1 = 2;
constexpr int KIND_PORT_3 = 4;
constexpr int KIND_STROND_1 = 5;
constexpr int KIND_STROND_2 = 6;
constexpr int KIND_NONE = 20;
constexpr const char *DIGITAL_ATTENUATOR = "Digital Attenuator Input Channel %02d";
constexpr UWORD PREAMP_GAIN = 0x1001;
constexpr UWORD PREAMP_PAD = 0x1004;
constexpr UWORD ATTENUATOR_TRIM = 0x1000;
constexpr UWORD PREAMP_LOWER = 0x8500;
constexpr UWORD PREAMP_UPPER = 0xBC00;
constexpr UWORD TRIM_LOWER = 0x6800;
constexpr UWORD TRIM_UPPER = 0x9800;
constexpr UBYTE LOWER_DISPLAY_OFF = 0;
constexpr UBYTE LOWER_DISPLAY_GAIN = 1;
constexpr UBYTE LOWER_DISPLAY_TRIM = 2;
constexpr UBYTE ROTARY_TYPE_GAIN = 1;
constexpr UBYTE ROTARY_TYPE_TRIM = 2;
constexpr int PERMISSION_PREAMP = 10;
constexpr UBYTE ROTARY_FUNCTION_GAIN = 0;
constexpr UWORD PAD_DROP = 0x1400;
constexpr UWORD RACK_SAFE_LOCAL = 0x1118;
constexpr UWORD RACK_SAFE_SLOTS[3] = {0x1198, 0x1218, 0x1298};
constexpr UWORD RACK_SAFE_STROND[2] = {0x1158, 0x1178};
constexpr UWORD SURFACE_SAFE_LOCAL = 0x1020;
constexpr UWORD SURFACE_SAFE_STROND = 0x1028;
constexpr UWORD SURFACE_SAFE_SLOTS[2] = {0x1048, 0x10C8};
constexpr int SURFACE_SLOT_PORT = 3; // socket-type port of surface slot 4

bool HasPreAmpType(UBYTE type) { return type == 2 || type == 3; }

std::string Numbered(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace StripInputPreampDetail

sAudioSource cStripInputChannel::ActiveSource() const
{
    const sStripServices *services = Services();
    if (services != nullptr && services->mPatchBay != nullptr)
        return services->mPatchBay->GetActiveInputChannelSource(Channel());
    return sAudioSource{eAudioSourceType(StripInputPreampDetail::KIND_NONE), 0, 0};
}

int cStripInputChannel::Connection() const
{
    const sStripServices *services = Services();
    return services != nullptr && services->mPatchBay != nullptr ? services->mPatchBay->GetFarEndZorvaneId() : 0;
}

bool cStripInputChannel::VirtualInputActive() const
{
    const sStripServices *services = Services();
    return services != nullptr && services->mPatchBay != nullptr && services->mPatchBay->VirtualInputActive(Channel());
}

// ---- Socket text -----------------------------------------------------------------

void cStripInputChannel::SetSocketIDString()
{
    const sAudioSource source = ActiveSource();
    const int i = source.mSourceNumber;
    const bool stereo = IsStereo();
    // Never more than six characters; an index the kinds do not number
    // shows blanks rather than the socket the strip was patched to before.
    char text[7] = "      ";
    bool slash = false;
    // Written wide, then cut to the six characters the strip shows.
    auto put = [&](const char *format, int number) {
        char wide[24];
        std::snprintf(wide, sizeof wide, format, number);
        std::snprintf(text, sizeof text, "%.6s", wide);
    };
    auto word = [&](const char *mono, const char *pair) { std::snprintf(text, sizeof text, "%s", stereo ? pair : mono); };
    switch (int(source.mSourceType))
    {
    case 0:
        if (i < 64)
        {
            put("R-%d", i + 1);
            slash = true;
        }
        break;
    case 1:
        if (i < 12)
        {
            put("S-%d", i + 1);
            slash = true;
        }
        else if (i < 44)
            put("PX5-%d", i - 11);
        else if (i < 172)
            put("P4-%d", i - 43);
        else if (i < 300)
            put("P5-%d", i - 171);
        else if (i == 300)
            word("USB L", "USB LR");
        else if (i == 301)
            std::snprintf(text, sizeof text, "USB R");
        break;
    case 2:
    case 3:
    case 4:
    {
        static const char *const PORTS[3] = {"P1-%d", "P2-%d", "P3-%d"};
        put(PORTS[int(source.mSourceType) - 2], i + 1);
        break;
    }
    case 5: put("PX1-%d", i + 1); break;
    case 6: put("PX3-%d", i + 1); break;
    case 12: put("Grp%d", i + 1); break;
    case 13: put("sGrp%d", i / 2 + 1); break;
    case 14: put("Aux%d", i + 1); break;
    case 15: put("sAux%d", i / 2 + 1); break;
    case 16:
    {
        static const char *const MONO[6] = {"L", "R", "M/C", "LFE", "sL", "sR"};
        static const char *const PAIR[6] = {"LR", "LR", "M/C", "LFE", "sLR", "sLR"};
        if (i < 6)
            word(MONO[i], PAIR[i]);
        break;
    }
    case 17: put("Mtx%d", i + 1); break;
    case 18: put("sMtx%d", i / 2 + 1); break;
    case 19: put("PFL%d", i / 2 + 1); break;
    case 28:
        put("FX-%d", i / 2 + 1);
        slash = true;
        break;
    case 37:
        if (i == 9)
            std::snprintf(text, sizeof text, "SigGen");
        break;
    case 42: std::snprintf(text, sizeof text, "SigGen"); break;
    default: break;
    }
    if (slash && stereo)
    {
        const size_t length = std::strlen(text);
        if (length + 1 < sizeof text)
        {
            text[length] = '/';
            text[length + 1] = '\0';
        }
    }
    SetSocketIDText(text);
}

// The bank switcher manager refreshes the views once every strip has its text.
void cStripInputChannel::NewIPChannelPatch() { SetSocketIDString(); }

// ---- Preamp and trim links ----------------------------------------------------------

void cStripInputChannel::LinkSocketSafe(const std::string &manager, UWORD parameter, UBYTE remove)
{
    SetSocketSafeLinked(true);
    QueueLinkToStrip(manager, parameter, P_SOCKET_SCENE_SAFE, true, true, remove);
}

void cStripInputChannel::LinkSurfacePreAmps(std::string &first, std::string &right, const sAudioSource &source,
                                            UBYTE remove)
{
    using namespace StripInputPreampDetail;
    SetAnaloguePreamp(false);
    SetSocketSafeLinked(false);
    const int i = source.mSourceNumber;
    if (mTrimsOnSurface || mVirtualSoundCheck)
        return;
    const sStripServices *services = Services();
    const cChannelMapperDiscoverySockets *sockets = services != nullptr ? services->mSockets : nullptr;
    const std::string manager = IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
    auto take = [&](const char *format, int number, int rightNumber, bool withRight) {
        first = Numbered(format, number);
        if (withRight && IsStereo())
            right = Numbered(format, rightNumber);
        SetAnaloguePreamp(true);
    };
    if (i < 8)
    {
        take(IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, i + 1, i + 2, i <= 6);
        LinkSocketSafe(manager, UWORD(SURFACE_SAFE_LOCAL + i), remove);
    }
    else if (i >= 12 && i < 44 && sockets != nullptr)
    {
        if (sockets->IsAnalogueInputCard(false, UWORD(i)))
        {
            take(IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, i - 11, i - 10, i <= 42);
            LinkSocketSafe(manager, UWORD(SURFACE_SAFE_STROND + i - 12), remove);
        }
        else if (sockets->IsDigitalInputCard(false, UWORD(i)))
            LinkSocketSafe(manager, UWORD(SURFACE_SAFE_STROND + i - 12), remove);
    }
    else if (i >= 44 && i < 300 && sockets != nullptr)
    {
        const int slot = i < 172 ? 0 : 1;
        const int socket = i - (slot == 0 ? 44 : 172);
        const UBYTE type = sockets->InputSocketType(SURFACE_SLOT_PORT + slot, socket);
        if (HasPreAmpType(type))
        {
            take(IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[slot], socket + 1, socket + 2, true);
            LinkSocketSafe(manager, UWORD(SURFACE_SAFE_SLOTS[slot] + socket), remove);
        }
        else if (type == 1)
            LinkSocketSafe(manager, UWORD(SURFACE_SAFE_SLOTS[slot] + socket), remove);
    }
}

bool cStripInputChannel::ChoosePreAmp(const sAudioSource &source, int connection, UBYTE remove, std::string &first,
                                      std::string &right)
{
    using namespace StripInputPreampDetail;
    const int kind = int(source.mSourceType);
    const int i = source.mSourceNumber;
    const bool free = !mTrimsOnSurface && !mVirtualSoundCheck;
    const sStripServices *services = Services();
    const cChannelMapperDiscoverySockets *sockets = services != nullptr ? services->mSockets : nullptr;
    const std::string rackSafe = RackName(IOObjectNames::RACK_SCENE_SAFE_MANAGER);
    auto rack = [&](const char *format, int number, int rightNumber, bool withRight) {
        first = RackName(Numbered(format, number));
        if (withRight && IsStereo())
            right = RackName(Numbered(format, rightNumber));
        SetAnaloguePreamp(true);
    };
    switch (kind)
    {
    case KIND_RACK:
        if (i < 64 && free)
        {
            rack(IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, i + 1, i + 2, i <= 62);
            LinkSocketSafe(rackSafe, UWORD(RACK_SAFE_LOCAL + i), remove);
        }
        return true;
    case KIND_SURFACE:
        if (connection == 1)
            LinkSurfacePreAmps(first, right, source, remove);
        return true;
    case KIND_PORT_1:
    case KIND_PORT_1 + 1:
    case KIND_PORT_3:
    {
        if (connection == kind)
        {
            LinkSurfacePreAmps(first, right, source, remove);
            return true;
        }
        const int port = kind - KIND_PORT_1;
        const UBYTE type = sockets != nullptr && i < 128 ? sockets->InputSocketType(port, i) : 0;
        if (HasPreAmpType(type) && free)
        {
            rack(IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[port], i + 1, i + 2, true);
            LinkSocketSafe(rackSafe, UWORD(RACK_SAFE_SLOTS[port] + i), remove);
        }
        else if (type == 1)
            LinkSocketSafe(rackSafe, UWORD(RACK_SAFE_SLOTS[port] + i), remove);
        return true;
    }
    case KIND_STROND_1:
    case KIND_STROND_2:
    {
        if (!free || sockets == nullptr)
            return true;
        const int link = kind - KIND_STROND_1;
        const int offset = link == 0 ? 1 : 33;
        if (sockets->IsAnalogueInputCard(true, UWORD(i)))
        {
            rack(IOObjectNames::RACK_STROND_ANALOGUE_INPUT, i + offset, i + offset + 1, i <= 30);
            LinkSocketSafe(rackSafe, UWORD(RACK_SAFE_STROND[link] + i), remove);
        }
        else if (sockets->IsDigitalInputCard(true, UWORD(i)))
            LinkSocketSafe(rackSafe, UWORD(RACK_SAFE_STROND[link] + i), remove);
        return true;
    }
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

void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove, int connection)
{
    using namespace StripInputPreampDetail;
    SetAnaloguePreamp(false);
    SetSocketSafeLinked(false);
    mNoSource = false;
    std::string first;
    std::string right;
    const sAudioSource source = ActiveSource();
    if (!ChoosePreAmp(source, connection, remove, first, right))
    {
        mNoSource = true;
        return;
    }
    const bool preamp = HasAnaloguePreamp() && !first.empty();
    if (preamp)
    {
        QueueLinkToStrip(first, PREAMP_GAIN, P_PREAMP_GAIN, true, true, remove);
        QueueLinkToStrip(first, PREAMP_PAD, P_PAD, true, false, remove);
        if (!right.empty() && IsStereo())
            QueueLink(GetName(), P_PREAMP_GAIN, right, PREAMP_GAIN, false, true, remove);
    }
    else
        QueueLinkToStrip(RackName(Numbered(DIGITAL_ATTENUATOR, Channel() + 1)), ATTENUATOR_TRIM, P_PREAMP_GAIN, true,
                         true, remove);
    if (remove == 0)
    {
        if (preamp)
            UpdateListenersGainRotaryRange(PREAMP_LOWER, PREAMP_UPPER);
        else
            UpdateListenersGainRotaryRange(TRIM_LOWER, TRIM_UPPER);
    }
}

void cStripInputChannel::LinkInputPreAmp(int connection, UBYTE remove)
{
    using namespace StripInputPreampDetail;
    CreatePreAmpAssignments(remove, connection);
    if (Settings().mRotaryFunction != ROTARY_FUNCTION_GAIN || !mNoSource)
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    SetRotaryTypeNameColour(0, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::LinkSurfacePreAmps(int connection, UBYTE remove)
{
    const int kind = int(ActiveSource().mSourceType);
    if (kind >= StripInputPreampDetail::KIND_RACK && kind <= StripInputPreampDetail::KIND_PORT_3)
        CreatePreAmpAssignments(remove, connection);
}

void cStripInputChannel::TrimOnSurface(bool on)
{
    const int connection = Connection();
    CreatePreAmpAssignments(1, connection);
    mTrimsOnSurface = on;
    CreatePreAmpAssignments(0, connection);
    ViewChanged();
}

void cStripInputChannel::VirtualSoundCheckActiveChanged()
{
    const bool active = VirtualInputActive();
    if (active == mVirtualSoundCheck)
        return;
    const int connection = Connection();
    CreatePreAmpAssignments(1, connection);
    mVirtualSoundCheck = active;
    CreatePreAmpAssignments(0, connection);
    ViewChanged();
}

// ---- Gain rotary -----------------------------------------------------------------

void cStripInputChannel::SurfaceGainRotary(UWORD value, cChannelListener *from)
{
    using namespace StripInputPreampDetail;
    if (!CheckPermission(PERMISSION_PREAMP))
        return;
    UpdateListenersGainRotary(from, value);
    SetPreAmp(value);
    UWORD text = value;
    if (HasAnaloguePreamp())
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN, CCValueToSegmentCount(PREAMP_LOWER, PREAMP_UPPER, value, false));
        text = UWORD(value & 0xFF00);
        if (mPad)
            text = text > PAD_DROP ? UWORD(text - PAD_DROP) : 0;
    }
    else if (mNoSource)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        return;
    }
    else
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, value, false));
    DisplayGainValueText(from, text);
}

void cStripInputChannel::NewPreAmpTrimLevel(UWORD level)
{
    using namespace StripInputPreampDetail;
    StorePreAmpGain(level);
    UpdateListenersGainRotary(nullptr, level);
    if (Settings().mRotaryFunction == ROTARY_FUNCTION_GAIN)
        ShowGainRotary(nullptr, true);
}

void cStripInputChannel::ShowGainRotary(cChannelListener *listener, bool fromRack)
{
    using namespace StripInputPreampDetail;
    const UWORD level = GetPreAmpGain();
    UBYTE type = 0;
    if (HasAnaloguePreamp())
    {
        if (!fromRack || HoldsPermission(PERMISSION_PREAMP))
        {
            ShowLowerDisplay(listener, LOWER_DISPLAY_GAIN, CCValueToSegmentCount(PREAMP_LOWER, PREAMP_UPPER, level, false));
            type = ROTARY_TYPE_GAIN;
        }
        else
            ShowLowerDisplay(listener, LOWER_DISPLAY_OFF, 0);
    }
    else if (mNoSource && !fromRack)
        ShowLowerDisplay(listener, LOWER_DISPLAY_OFF, 0);
    else
    {
        ShowLowerDisplay(listener, LOWER_DISPLAY_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, level, false));
        type = ROTARY_TYPE_TRIM;
    }
    SetRotaryTypeNameColour(type, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}
