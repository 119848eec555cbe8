// The mix strip's sockets: the external input that can feed the mix (an
// analogue preamp on the rack, a remote I/O box, an option card or the
// surface, or else the mix's digital attenuator), whose gain the gain
// rotary drives, and the text naming the output socket the mix leaves on.
#include "Surface/Core/SurfaceChannels/MixStrip.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"
#include "Surface/Core/SurfaceChannels/StripSocketText.h"

#include <cstdio>
#include <cstring>

namespace MixStripExternalInputDetail
{
constexpr UWORD ATTENUATOR_TRIM = DigitalAttenuatorProtocol::P_ATTENUATION;
// Segment counts on the lower display are worked out between a lower and an upper end. Preamp gain
// and attenuator trim have separate pairs, so one stored level gives a different count depending
// on HasAnaloguePreamp().
constexpr UWORD PREAMP_LOWER = 0x8500;
constexpr UWORD PREAMP_UPPER = 0xBC00;
constexpr UWORD TRIM_LOWER = 0x6800;
constexpr UWORD TRIM_UPPER = 0x9800;
constexpr UBYTE LOWER_GAIN = 1;
constexpr UBYTE LOWER_TRIM = 2;
constexpr UBYTE ROTARY_GAIN = 1;
constexpr UBYTE ROTARY_TRIM = 2;
constexpr UBYTE FUNCTION_GAIN = 0;
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_EXT_IN = 17;
} // namespace MixStripExternalInputDetail

void cMixStrip::NewOutputPatch() { SetSocketIDString(); }

void cMixStrip::SetSocketIDString()
{
    const sStripServices *services = Services();
    const cChannelMapperDiscovery *mapper = services != nullptr ? services->mPatchBay : nullptr;
    // Room for six characters and the terminator.
    char text[7];
    // An FX send leaves on no socket of its own.
    FindOutputSocketText(IsFXSendStrip() ? nullptr : mapper, GetConfig(), IsStereo(), text, sizeof text);
    SetSocketIDText(text);
}

void cMixStrip::CreatePreAmpAssignments(UBYTE remove, int linkMode)
{
    using namespace MixStripExternalInputDetail;
    // Cleared before the search, so an earlier failure does not go on blanking the rotary once a
    // source is found.
    mNoSource = false;
    const UBYTE m = GetMixNumber();
    const sStripServices *services = Services();
    const cChannelMapperDiscovery *mapper = services != nullptr ? services->mPatchBay : nullptr;
    // Without a mapper the search still runs, with NO_AUDIO_SOURCE, and ChooseSourcePreAmp decides
    // the outcome.
    const sAudioSource source = mapper != nullptr ? mapper->GetExternalAudioSourceFromMixNumber(m)
                                                  : NO_AUDIO_SOURCE;
    std::string first;
    std::string right;
    if (!ChooseSourcePreAmp(source, linkMode, true, remove, first, right))
    {
        // Nothing is linked or unlinked on this path; LinkExternalInput and the display methods
        // read the flag afterwards.
        mNoSource = true;
        return;
    }
    // The preamp flag alone is not enough: with no object name there is nothing to link to, and
    // the attenuator is used instead.
    const bool preamp = HasAnaloguePreamp() && !first.empty();
    if (preamp)
        LinkPreAmpGain(first, right, remove);
    else
    {
        // The rotary and display methods choose between gain and trim by this flag, so it has to
        // agree with the link made below.
        SetAnaloguePreamp(false);
        const sMixerConfigurationSettings &mixer = Mixer();
        const char *kind = mixer.GetChannelStripTypeNameFromMixNumber(m);
        char name[OBJECT_PATH_SIZE];
        // The name counts from one: type number 0 is written as 1. A null kind becomes an empty
        // string because %s may not be given a null pointer.
        std::snprintf(name, sizeof name, ChannelObjectNames::MIX_DIGITAL_ATTENUATOR, kind != nullptr ? kind : "",
                      mixer.GetChannelStripTypeNumberFromMixNumber(m) + 1, IsStereo() ? "Left" : "");
        QueueLinkToStrip(RackName(name), ATTENUATOR_TRIM, P_PREAMP_GAIN, true, true, remove);
    }
    // Taking links away leaves the rotary's range alone.
    if (remove == 0)
        ShowGainRotaryRange(preamp);
}

void cMixStrip::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    using namespace MixStripExternalInputDetail;
    // The caller names a mix, and a strip for another mix ignores the call.
    if (mix != GetMixNumber())
        return;
    const sStripServices *services = Services();
    const cChannelMapperDiscovery *mapper = services != nullptr ? services->mPatchBay : nullptr;
    // Must come before the test below, since it sets mNoSource. Without a mapper the link mode is
    // 0.
    CreatePreAmpAssignments(remove, mapper != nullptr ? mapper->GetFarEndZorvaneId() : 0);
    // The rotary is blanked here when it is showing gain and there is no source to show; while it
    // serves another function its display stays.
    if (!mNoSource || Settings().mRotaryFunction != FUNCTION_GAIN)
        return;
    ClearRotaryDisplay(nullptr);
    SendRotaryColourAndName(nullptr);
}

void cMixStrip::SurfaceGainRotary(UWORD value, cChannelListener *from)
{
    using namespace MixStripExternalInputDetail;
    // The rights guard a preamp's gain; the mix's own digital attenuator
    // trims without them.
    if (HasAnaloguePreamp() &&
        !CheckPermission(IsGroupType(GetConfig().mType) ? PERMISSION_PREAMP : PERMISSION_EXT_IN))
        return;
    // Reached after the permission test, so a refused move is neither shown nor passed on from
    // here.
    ShowGainRotaryMove(from, value, mPad, mNoSource);
}

void cMixStrip::ShowGainDisplay(cChannelListener *listener)
{
    using namespace MixStripExternalInputDetail;
    const UWORD level = GetPreAmpGain();
    // The preamp is tested first, so mNoSource counts only for a strip without one.
    if (HasAnaloguePreamp())
    {
        ShowLowerDisplay(listener, LOWER_GAIN, CCValueToSegmentCount(PREAMP_LOWER, PREAMP_UPPER, level, false));
        SetRotaryTypeNameColour(ROTARY_GAIN, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    }
    else if (mNoSource)
        ClearRotaryDisplay(listener);
    else
    {
        ShowLowerDisplay(listener, LOWER_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, level, false));
        SetRotaryTypeNameColour(ROTARY_TRIM, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    }
}

void cMixStrip::NewPreAmpTrimLevel(UWORD level)
{
    using namespace MixStripExternalInputDetail;
    // The level is stored and the gain rotaries moved whatever the rotary function is; the lower
    // display, shared with other functions, changes only while that function is gain.
    StorePreAmpGain(level);
    UpdateListenersGainRotary(nullptr, level);
    if (Settings().mRotaryFunction != FUNCTION_GAIN)
        return;
    if (HasAnaloguePreamp())
    {
        UpdateListenersLowerDisplay(LOWER_GAIN, CCValueToSegmentCount(PREAMP_LOWER, PREAMP_UPPER, level, false));
        SetRotaryTypeNameColour(ROTARY_GAIN, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    }
    else
    {
        UpdateListenersLowerDisplay(LOWER_TRIM, CCValueToSegmentCount(TRIM_LOWER, TRIM_UPPER, level, false));
        SetRotaryTypeNameColour(ROTARY_TRIM, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    }
    // Comes after SetRotaryTypeNameColour in both branches, so that what is sent is the new name
    // and colour.
    SendRotaryColourAndName(nullptr);
}
