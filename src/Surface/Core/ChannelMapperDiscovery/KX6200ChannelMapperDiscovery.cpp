/*
 * Turns the patch events of the base class into work for two optional helpers, the strips and the
 * small channel selector. An input or mix external-input change arrives twice: the first call
 * unlinks the preamp controls, the second links them again. Insert returns act only on the second
 * call, where links to the surface's zero-dB input are made and dropped at once. A far-end change
 * has the same two halves, so FarEndZorvaneIdChanging belongs before FarEndZorvaneIdChanged. The
 * helpers are tested for null before use, so either may be absent.
 */
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"

#include <cstdio>

// The strips pointer is borrowed: nothing here deletes it, so it must outlive this object or be
// cleared through SetStrips.
cKX6200ChannelMapperDiscovery::cKX6200ChannelMapperDiscovery(const char *name, const std::string &rackPrefix,
                                                             const sMixerConfigurationSettings &mixer,
                                                             const sIPStereoConfigurationData &stereo,
                                                             const cChannelMapperDiscoverySockets *sockets,
                                                             cChannelMapperDiscoveryStrips *strips)
    : cChannelMapperDiscovery(name, rackPrefix, mixer, stereo, sockets), mStrips(strips)
{
}

cKX6200ChannelMapperDiscovery::~cKX6200ChannelMapperDiscovery() = default;

// Each range of sockets restarts its object numbers at 1, so the offset is one less than the first
// socket. Socket 12 gives 12 - 11 = 1 and 43 gives 32; socket 171 gives 128, and 172 starts again
// at 1 under the next port's name.
std::string cKX6200ChannelMapperDiscovery::SurfaceSocketObjectName(UWORD socket)
{
    const char *format = nullptr;
    int number = 0;
    if (socket <= 7)
    {
        format = IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT;
        number = socket + 1;
    }
    else if (socket >= 12 && socket <= 43)
    {
        format = IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT;
        number = socket - 11;
    }
    else if (socket >= 44 && socket <= 171)
    {
        format = IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[0];
        number = socket - 43;
    }
    else if (socket >= 172 && socket <= 299)
    {
        format = IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[1];
        number = socket - 171;
    }
    // Sockets 8 to 11 and those above 299 match no range, and the empty name tells callers there
    // is nothing to link.
    if (!format)
        return std::string();
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Making and removing walk the same table with the same names, so a removal matches its earlier
// request link by link. Sources of another type, or without a socket object, are passed over
// silently.
void cKX6200ChannelMapperDiscovery::LinkMicPreToZerodB(const sAudioSource &source, bool remove)
{
    if (source.mSourceType != SOURCE_ZORVANE_INPUT)
        return;
    const std::string socket = SurfaceSocketObjectName(source.mSourceNumber);
    if (socket.empty())
        return;
    for (const ZerodBInputProtocol::sPreampLink &link : ZerodBInputProtocol::PREAMP_LINKS)
        RequestParameterLink(ZerodBInputProtocol::SURFACE_OBJECT_NAME, link.mZerodBParameter, socket,
                             link.mPreampParameter, true, true, remove);
}

void cKX6200ChannelMapperDiscovery::LinkInputMicPre(UBYTE input, bool remove)
{
    if (mStrips)
        mStrips->LinkInputPreAmp(input, remove, GetFarEndZorvaneId());
    // The selector takes the far end before the flag, the strips the other way round. Bool and int
    // convert silently, so swapped arguments would still compile.
    if (mLite)
        mLite->LinkInputPreAmp(input, GetFarEndZorvaneId(), remove);
}

void cKX6200ChannelMapperDiscovery::LinkExternalInput(UBYTE mix, bool remove)
{
    if (mStrips)
        mStrips->LinkExternalInput(mix, remove);
    if (mLite)
        mLite->LinkMixPreAmp(mix, GetFarEndZorvaneId(), remove);
}

void cKX6200ChannelMapperDiscovery::LinkMixExternalInputs(UWORD index, eChannelStripType strip, bool remove)
{
    const sMixerConfigurationSettings &mixer = GetMixerConfiguration();
    // The index counts within one strip type. Testing it against 0xFF before the cast keeps 256
    // from wrapping to mix 0.
    if (index > 0xFF || !mixer.DoesMixChannelExist(strip, UBYTE(index)))
        return;
    const UBYTE mix = mixer.GetNumberOfMixChannel(strip, UBYTE(index));
    LinkExternalInput(mix, remove);
    // A stereo mix also covers the following number: if the index resolves to stereo mix 6, mixes
    // 6 and 7 are both relinked.
    if (mixer.IsMixChannelStereo(mix))
        LinkExternalInput(UBYTE(mix + 1), remove);
}

void cKX6200ChannelMapperDiscovery::AboutToChangeSource(ePatchEvent event, sAudioSource *, UWORD index,
                                                        eChannelStripType strip)
{
    if (event < 0 || event >= NUMBER_OF_PATCH_EVENTS)
    {
        ERR_TRACE("Unknown patching event!");
        return;
    }
    // The input events are the first four enumerators, so this comparison depends on their order
    // in ePatchEvent.
    if (event <= PATCH_INPUT_SOURCE_D)
        LinkInputMicPre(UBYTE(index), true);
    else if (event == PATCH_MIX_EXTERNAL_INPUT)
        LinkMixExternalInputs(index, strip, true);
}

void cKX6200ChannelMapperDiscovery::HaveChangedSource(ePatchEvent event, sAudioSource *table, UWORD index,
                                                      eChannelStripType strip)
{
    if (event < 0 || event >= NUMBER_OF_PATCH_EVENTS)
    {
        ERR_TRACE("Unknown patching event! Event = %d", int(event));
        return;
    }
    if (event <= PATCH_INPUT_SOURCE_D)
        LinkInputMicPre(UBYTE(index), false);
    else if (event == PATCH_MIX_EXTERNAL_INPUT)
        LinkMixExternalInputs(index, strip, false);
    else if (event == PATCH_INSERT_RETURN_1 || event == PATCH_INSERT_RETURN_2 || event == PATCH_MIX_INSERT_RETURN)
    {
        // Only the insert-return events read the table, which must already hold the new source.
        // The copy lets the stereo step below alter the number without touching the table.
        const sAudioSource source = table[index];
        if (source.mSourceType == SOURCE_MUTED_CHANNEL)
            return;
        bool stereo = false;
        if (event == PATCH_MIX_INSERT_RETURN)
        {
            const sMixerConfigurationSettings &mixer = GetMixerConfiguration();
            if (index > 0xFF || !mixer.DoesMixChannelExist(strip, UBYTE(index)))
                return;
            stereo = mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(strip, UBYTE(index)));
        }
        // The sync links hand the socket's preamp unity once; taking them
        // away leaves the preamp free.
        LinkMicPreToZerodB(source, false);
        LinkMicPreToZerodB(source, true);
        if (stereo)
        {
            // The right-hand side uses the next socket: source 4 sets objects 5 and 6. From source
            // 7 the next is 8, which has no object, so only the first is set.
            sAudioSource next = source;
            next.mSourceNumber = UWORD(source.mSourceNumber + 1);
            LinkMicPreToZerodB(next, false);
            LinkMicPreToZerodB(next, true);
        }
    }
}

void cKX6200ChannelMapperDiscovery::VirtualSoundCheckUpdated()
{
    if (mLite)
        mLite->UpdateInputPreAmp();
    if (mStrips)
        for (int n = 0; n < NUMBER_OF_INPUT_CHANNELS; ++n)
            mStrips->VirtualSoundCheckActiveChanged(UBYTE(n));
}

void cKX6200ChannelMapperDiscovery::VirtualSoundCheckUpdated(UBYTE input)
{
    if (mLite)
        mLite->UpdateInputPreAmp(input);
    if (mStrips)
        mStrips->VirtualSoundCheckActiveChanged(input);
}

void cKX6200ChannelMapperDiscovery::NewIPChannelPatch(int)
{
    if (mStrips)
        mStrips->NewIPChannelPatch();
}

void cKX6200ChannelMapperDiscovery::NewActiveInputChannelSources(bool changed)
{
    // An unchanged set of active sources causes no strip refresh.
    if (changed && mStrips)
        mStrips->NewIPChannelPatch();
}

void cKX6200ChannelMapperDiscovery::NewIOModulePatch(int module)
{
    // The port the surface hangs on carries its headphones.
    if (mStrips && GetFarEndZorvaneId() == module + 2)
        mStrips->ChangeSurfaceHeadphoneSource();
}

void cKX6200ChannelMapperDiscovery::NewOutputPatch(ePatchEvent event)
{
    if (!mStrips)
        return;
    switch (event)
    {
    case PATCH_LOCAL_OUTPUT: mStrips->NewLocalOutputPatch(); break;
    case PATCH_ZORVANE_OUTPUT: mStrips->NewZorvaneOutputPatch(); break;
    case PATCH_STROND_1_OUTPUT: mStrips->NewStrond1OutputPatch(); break;
    case PATCH_STROND_2_OUTPUT: mStrips->NewStrond2OutputPatch(); break;
    case PATCH_VJ_OUTPUT: mStrips->NewVJOutputPatch(); break;
    default: break;
    }
}

// Inputs fed from a socket (source types up to 4) follow the far end.
void cKX6200ChannelMapperDiscovery::RelinkSurfaceStrips(int connection, bool remove)
{
    if (mLite)
        mLite->LinkSurfacePreAmps(connection, remove);
    if (!mStrips)
        return;
    // The choice rests on the active sources at the time of the call, so the removing and making
    // passes cover the same inputs only if those sources stay put in between.
    for (int n = 0; n < NUMBER_OF_INPUT_CHANNELS; ++n)
        if (GetActiveInputChannelSource(UBYTE(n)).mSourceType <= SOURCE_IO_MODULE_3_INPUT)
            mStrips->LinkInputPreAmp(UBYTE(n), remove, connection);
}

void cKX6200ChannelMapperDiscovery::FarEndZorvaneIdChanging(int connection) { RelinkSurfaceStrips(connection, true); }

void cKX6200ChannelMapperDiscovery::FarEndZorvaneIdChanged(int connection)
{
    // The base call comes first so that GetFarEndZorvaneId() already returns the new connection
    // when the strips relink and the headphone source is announced.
    cChannelMapperDiscovery::FarEndZorvaneIdChanged(connection);
    RelinkSurfaceStrips(connection, false);
    if (mStrips)
        mStrips->ChangeSurfaceHeadphoneSource();
}
