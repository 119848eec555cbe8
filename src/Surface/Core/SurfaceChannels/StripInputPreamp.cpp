// The input strip's source: the socket text it shows, the preamp (or the
// channel's digital attenuator) its gain rotary drives, the links that
// carry the trim, the pad and the socket's scene safe, and the gain rotary.
#include "QVTCommon/Protocol/ChannelObjectNames.h"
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
// The kinds from KIND_RACK to KIND_PORT_3 form the closed range 0 to 4 that LinkSurfacePreAmps
// tests, so these two constants are bounds and not a full list of kinds.
constexpr int KIND_RACK = 0;
constexpr int KIND_PORT_3 = 4;
constexpr int KIND_NONE = 20;
constexpr const char *DIGITAL_ATTENUATOR = ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR;
constexpr UWORD ATTENUATOR_TRIM = 0x1000;
// The two pairs of limits scale the gain rotary's segment display: one for an analogue preamp, the
// other for the digital trim.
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

// Builds the name without the rack prefix; the caller adds it with RackName.
std::string Numbered(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace StripInputPreampDetail

// Without services or a patch bay the result is KIND_NONE, which has no case in SetSocketIDString
// and so shows as blanks.
sAudioSource cStripInputChannel::ActiveSource() const
{
    const sStripServices *services = Services();
    if (services != nullptr && services->mPatchBay != nullptr)
        return services->mPatchBay->GetActiveInputChannelSource(Channel());
    return sAudioSource{eAudioSourceType(StripInputPreampDetail::KIND_NONE), 0, 0};
}

// Falls back to 0 when there is no patch bay to ask.
int cStripInputChannel::Connection() const
{
    const sStripServices *services = Services();
    return services != nullptr && services->mPatchBay != nullptr ? services->mPatchBay->GetFarEndZorvaneId() : 0;
}

// Asks the patch bay for the state now. mVirtualSoundCheck keeps the state the preamp links were
// made with, and the two may differ until VirtualSoundCheckActiveChanged runs.
bool cStripInputChannel::VirtualInputActive() const
{
    const sStripServices *services = Services();
    return services != nullptr && services->mPatchBay != nullptr && services->mPatchBay->VirtualInputActive(Channel());
}

// ---- Socket text -----------------------------------------------------------------

void cStripInputChannel::SetSocketIDString()
{
    // The text is chosen by the kind of source and its zero-based number, and is always written at
    // the end, so a source without a text clears the previous one.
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
        // The precision limits the copy to six characters, which with the terminator exactly fills
        // the seven bytes of text.
        std::snprintf(text, sizeof text, "%.6s", wide);
    };
    // For sources whose name, not number, tells a single channel from a pair.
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
        // One running number covers several groups of sockets, and each branch subtracts its
        // group's start to count from 1 again. Number 12 becomes PX5-1 and 43 becomes PX5-32; 44
        // becomes P4-1 and 171 becomes P4-128; 172 becomes P5-1. Numbers above 301 stay blank.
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
        // Kinds 2 to 4 map to entries 0 to 2, so kind 3 with number 7 shows P2-8.
        put(PORTS[int(source.mSourceType) - 2], i + 1);
        break;
    }
    case 5: put("PX1-%d", i + 1); break;
    case 6: put("PX3-%d", i + 1); break;
    case 12: put("Grp%d", i + 1); break;
    // Stereo sources are numbered by side, two per pair, so halving gives both sides the same
    // label: numbers 4 and 5 both show sGrp3.
    case 13: put("sGrp%d", i / 2 + 1); break;
    case 14: put("Aux%d", i + 1); break;
    case 15: put("sAux%d", i / 2 + 1); break;
    case 16:
    {
        static const char *const MONO[6] = {"L", "R", "M/C", "LFE", "sL", "sR"};
        static const char *const PAIR[6] = {"LR", "LR", "M/C", "LFE", "sLR", "sLR"};
        // The bound protects both six-entry tables; a higher number leaves the blanks.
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
    // A stereo strip marks the numbered socket as the first of two: R-5 becomes R-5/. Just the
    // kinds that set slash above take part.
    if (slash && stereo)
    {
        const size_t length = std::strlen(text);
        // The mark needs one more character plus the terminator, so it is added to texts of up to
        // five characters; a full six-character text stays unmarked.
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

void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove, int connection)
{
    using namespace StripInputPreampDetail;
    // Reset on removal as well as on creation. HasAnaloguePreamp can therefore be true below only
    // if the choice for the present source set it, and nothing carries over from an earlier patch.
    SetAnaloguePreamp(false);
    SetSocketSafeLinked(false);
    mNoSource = false;
    std::string first;
    std::string right;
    const sAudioSource source = ActiveSource();
    // A surface preamp is a candidate only while the trims are not on the surface and virtual
    // sound check is off. Since both flags steer the choice, links have to be removed before
    // either flag changes, or the removal would name different ones.
    if (!ChooseSourcePreAmp(source, connection, !mTrimsOnSurface && !mVirtualSoundCheck, remove, first, right))
    {
        // No gain link is queued or removed in this case, and the range display is left alone.
        // LinkInputPreAmp and the gain rotary read the flag to blank the display.
        mNoSource = true;
        return;
    }
    // Both conditions are needed: an analogue preamp without an object name cannot be linked, and
    // the strip then uses the channel's digital attenuator. Either way the level arrives as
    // P_PREAMP_GAIN, so the rest of the strip handles one gain value.
    const bool preamp = HasAnaloguePreamp() && !first.empty();
    if (preamp)
        LinkPreAmpGain(first, right, remove);
    else
        QueueLinkToStrip(RackName(Numbered(DIGITAL_ATTENUATOR, Channel() + 1)), ATTENUATOR_TRIM, P_PREAMP_GAIN, true,
                         true, remove);
    // Skipped on removal, as the links made next will set the range for their own source.
    if (remove == 0)
        ShowGainRotaryRange(preamp);
}

void cStripInputChannel::LinkInputPreAmp(int connection, UBYTE remove)
{
    using namespace StripInputPreampDetail;
    CreatePreAmpAssignments(remove, connection);
    // Relies on mNoSource as just set by CreatePreAmpAssignments. The display is blanked only
    // while the rotaries show gain; under another function they belong to that function's value.
    if (Settings().mRotaryFunction != ROTARY_FUNCTION_GAIN || !mNoSource)
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    SetRotaryTypeNameColour(0, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

// Acts on inputs patched to kinds 0 to 4 and leaves the others' links untouched, so a change
// concerning those sockets does not disturb, say, an input fed from a group.
void cStripInputChannel::LinkSurfacePreAmps(int connection, UBYTE remove)
{
    const int kind = int(ActiveSource().mSourceType);
    if (kind >= StripInputPreampDetail::KIND_RACK && kind <= StripInputPreampDetail::KIND_PORT_3)
        CreatePreAmpAssignments(remove, connection);
}

void cStripInputChannel::TrimOnSurface(bool on)
{
    // Read once so that removal and creation use the same far end.
    const int connection = Connection();
    // Removes the links while mTrimsOnSurface still has its old value, which ChooseSourcePreAmp
    // needs to arrive at the same preamp again. The flag is then stored and the other choice
    // linked.
    CreatePreAmpAssignments(1, connection);
    mTrimsOnSurface = on;
    CreatePreAmpAssignments(0, connection);
    ViewChanged();
}

void cStripInputChannel::VirtualSoundCheckActiveChanged()
{
    const bool active = VirtualInputActive();
    // Without a change there is nothing to relink, so the call may be repeated freely.
    if (active == mVirtualSoundCheck)
        return;
    const int connection = Connection();
    // Same order as in TrimOnSurface: unlink with the old flag, store the new one, link again.
    CreatePreAmpAssignments(1, connection);
    mVirtualSoundCheck = active;
    CreatePreAmpAssignments(0, connection);
    ViewChanged();
}

// ---- Gain rotary -----------------------------------------------------------------

void cStripInputChannel::SurfaceGainRotary(UWORD value, cChannelListener *from)
{
    using namespace StripInputPreampDetail;
    // The permission covers the digital trim as well as the analogue preamp; without it the move
    // ends here, before the rotary or the level is touched.
    if (!CheckPermission(PERMISSION_PREAMP))
        return;
    // The pad and missing-source states go along because they are kept in this class and not in
    // the shared strip.
    ShowGainRotaryMove(from, value, mPad, mNoSource);
}

void cStripInputChannel::NewPreAmpTrimLevel(UWORD level)
{
    using namespace StripInputPreampDetail;
    // Stored before the display calls, because ShowGainRotary takes its level from GetPreAmpGain
    // and not from an argument.
    StorePreAmpGain(level);
    UpdateListenersGainRotary(nullptr, level);
    // The listeners' gain value is updated whatever the function; the shared strip rotary is
    // redrawn only while it shows gain.
    if (Settings().mRotaryFunction == ROTARY_FUNCTION_GAIN)
        ShowGainRotary(nullptr, true);
}

void cStripInputChannel::ShowGainRotary(cChannelListener *listener, bool fromRack)
{
    using namespace StripInputPreampDetail;
    const UWORD level = GetPreAmpGain();
    // Type 0 remains for the blanked cases, so the name and colour set at the end match a display
    // that is off.
    UBYTE type = 0;
    if (HasAnaloguePreamp())
    {
        // An update from the rack is shown only to a user who holds the preamp permission;
        // otherwise the lower display is turned off. A redraw from the surface side skips this
        // test.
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
        // Also reached with no source when the level came from the rack: a trim value that has
        // arrived is shown even though mNoSource is set.
        ShowLowerDisplay(listener, LOWER_DISPLAY_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, level, false));
        type = ROTARY_TYPE_TRIM;
    }
    // The type is set first, then announced. The two update calls take no listener, so they are
    // not confined to the one passed in.
    SetRotaryTypeNameColour(type, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}
