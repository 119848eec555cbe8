/*
 * Keeps a local mirror of the rack's patch and answers questions about it, such as which sources
 * have a microphone preamp, a trim or an SRC bypass. The constructor carves the source tables out
 * of one block, lists them in mTables with their parameter numbers here and on the rack, and then
 * asks for a link for each. From then on the rack's messages arrive in EntrypointMessage, which
 * updates the tables, calls the base's change hooks around each write that matters, and passes the
 * message on to objects linked here. The queries read the mirrored tables, the socket information
 * behind mSockets and the far end last reported through FarEndZorvaneIdChanged.
 */
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"

namespace ChannelMapperDiscoveryDetail
{
namespace Own = ChannelMapperDiscoveryProtocol;
namespace Rack = ChannelMapperProtocol;
constexpr UWORD P_SOURCE_A = Own::P_INPUT_SOURCE_A;
constexpr UWORD P_ACTIVE_SOURCES = Own::P_ACTIVE_INPUT_SOURCES;
constexpr UWORD P_VIRTUAL_PATCH = Own::P_VIRTUAL_SOUND_CHECK_PATCH;
constexpr UWORD P_RANGE_START = Own::P_VIRTUAL_SOUND_CHECK_RANGE_START;
constexpr UWORD P_RANGE_END = Own::P_VIRTUAL_SOUND_CHECK_RANGE_END;
constexpr UWORD P_VIRTUAL_INPUT_FIRST = Own::P_FIRST_VIRTUAL_INPUT_ENABLE;
// The virtual input flags and the mode are not covered by the assert below, so each has a number
// for this object and one for the rack, and the links map one to the other.
constexpr UWORD RACK_VIRTUAL_INPUT_FIRST = Rack::P_FIRST_VIRTUAL_INPUT_ENABLE;
constexpr UWORD P_VIRTUAL_MODE = Own::P_VIRTUAL_SOUND_CHECK_MODE;
constexpr UWORD RACK_VIRTUAL_MODE = Rack::P_VIRTUAL_SOUND_CHECK_MODE;
constexpr UWORD P_LAST_MIRRORED = Own::P_LAST_MIRRORED;
// The mirror's four source tables, its active sources, its patch and its
// range stand at the rack's numbers.
static_assert(P_SOURCE_A == Rack::P_INPUT_SOURCE_A && P_ACTIVE_SOURCES == Rack::P_ACTIVE_INPUT_SOURCES &&
                  P_VIRTUAL_PATCH == Rack::P_VIRTUAL_SOUND_CHECK_PATCH &&
                  P_RANGE_START == Rack::P_VIRTUAL_SOUND_CHECK_RANGE_START &&
                  P_RANGE_END == Rack::P_VIRTUAL_SOUND_CHECK_RANGE_END,
              "mirrored at the rack's numbers");
// The mix kinds share one order in the strip types, the entry counts, the pointer lists in
// BuildTables and the consecutive parameter numbers, so a change to one needs the same change in
// the others.
constexpr int MIX_KINDS = 7;
constexpr int NUMBER_OF_VIRTUAL_OUTPUTS = 128;
const eChannelStripType MIX_STRIP_TYPES[MIX_KINDS] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                                      STEREO_AUX_CHANNEL, MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,
                                                      STEREO_MATRIX_CHANNEL};
const int MIX_ENTRIES[MIX_KINDS] = {64, 32, 64, 32, 6, 64, 32};

// Surface socket ranges.
constexpr int SURFACE_LOCAL_LAST = 7;
// Source numbers 8 to 11 lie between the local and the link range and belong to none of the ranges
// here.
constexpr int SURFACE_STROND_FIRST = 12;
constexpr int SURFACE_STROND_LAST = 43;
constexpr int SURFACE_SLOT4_FIRST = 44;
constexpr int SURFACE_SLOT5_FIRST = 172;
constexpr int SURFACE_SLOT5_LAST = 299;
constexpr int SOCKETS_PER_SLOT = 128;
// Port numbers as InputSocketType takes them: 0 to 2 are the rack's slots, 3 is the surface's slot
// 4 and 4 its slot 5.
constexpr int SURFACE_SLOT4_PORT = 3;

// Socket types 2 and 3 count as having a preamp; the SRC bypass query looks for type 1 instead.
bool HasPreAmpType(UBYTE type) { return type == 2 || type == 3; }
} // namespace ChannelMapperDiscoveryDetail

cChannelMapperDiscovery::cChannelMapperDiscovery(const char *name, const std::string &rackPrefix,
                                                 const sMixerConfigurationSettings &mixer,
                                                 const sIPStereoConfigurationData &stereo,
                                                 const cChannelMapperDiscoverySockets *sockets)
    : cChannelMapperBase(name, NUMBER_OF_PARAMETERS, false), mSockets(sockets)
{
    // The configuration and the tables must be in place before the links are requested, since
    // CreateAssignments walks mTables, which BuildTables fills.
    mMixerConfiguration = mixer;
    mIPStereoConfiguration = stereo;
    BuildTables();
    CreateAssignments(rackPrefix);
}

cChannelMapperDiscovery::~cChannelMapperDiscovery() = default;

void cChannelMapperDiscovery::BuildTables()
{
    using namespace ChannelMapperDiscoveryDetail;
    // One block of records, carved into the tables in the base's order.
    const int inputTables = 8; // A-D, virtual patch, two insert returns, virtual outputs
    int mixEntries = 0;
    for (int entries : MIX_ENTRIES)
        mixEntries += entries;
    // Must cover every take below, because take does not check for the end of the block. The mix
    // tables need 2 * 294 = 588 entries. The virtual outputs are counted among the eight
    // input-sized tables, so that share must be at least 128 entries.
    const int total = inputTables * NUMBER_OF_INPUT_CHANNELS + 2 * mixEntries + NUMBER_OF_LOCAL_OUTPUTS +
                      NUMBER_OF_IO_MODULES * NUMBER_OF_IO_MODULE_OUTPUTS + NUMBER_OF_ZORVANE_OUTPUTS +
                      2 * NUMBER_OF_STROND_OUTPUTS + NUMBER_OF_VJ_OUTPUTS;
    // Sized once: the table pointers point into this block, so growing it later would leave them
    // dangling. The same holds for mActive and mBytes.
    mSources.assign(size_t(total), NO_AUDIO_SOURCE);
    size_t used = 0;
    // Hands out the next run of entries and moves the mark on, so the order of the calls fixes the
    // layout.
    auto take = [&](int entries) {
        sAudioSource *table = &mSources[used];
        used += size_t(entries);
        return table;
    };
    mInputChannelSourceA = take(NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceB = take(NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceC = take(NUMBER_OF_INPUT_CHANNELS);
    mInputChannelSourceD = take(NUMBER_OF_INPUT_CHANNELS);
    mVirtualInputSources = take(NUMBER_OF_INPUT_CHANNELS);
    mInsertReturn1Sources = take(NUMBER_OF_INPUT_CHANNELS);
    mInsertReturn2Sources = take(NUMBER_OF_INPUT_CHANNELS);
    sAudioSource **externals[MIX_KINDS] = {&mMonoGroupExternalInputs, &mStereoGroupExternalInputs,
                                           &mMonoAuxExternalInputs,   &mStereoAuxExternalInputs,
                                           &mMainExternalInputs,      &mMonoMatrixExternalInputs,
                                           &mStereoMatrixExternalInputs};
    sAudioSource **returns[MIX_KINDS] = {&mMonoGroupInsertReturns, &mStereoGroupInsertReturns, &mMonoAuxInsertReturns,
                                         &mStereoAuxInsertReturns, &mMainInsertReturns,        &mMonoMatrixInsertReturns,
                                         &mStereoMatrixInsertReturns};
    for (int k = 0; k < MIX_KINDS; ++k)
        *externals[k] = take(MIX_ENTRIES[k]);
    for (int k = 0; k < MIX_KINDS; ++k)
        *returns[k] = take(MIX_ENTRIES[k]);
    mStageBoxOutputSources = take(NUMBER_OF_LOCAL_OUTPUTS);
    mVirtualOutputSources = take(NUMBER_OF_VIRTUAL_OUTPUTS);
    // These entries are fixed and not mirrored: virtual output n carries virtual sound check
    // channel n. The table is not added to mTables, so no message reaches it through there.
    for (int n = 0; n < NUMBER_OF_VIRTUAL_OUTPUTS; ++n)
        mVirtualOutputSources[n] = {SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL, UWORD(n), 0};
    for (sAudioSource *&module : mIOModuleOutputSources)
        module = take(NUMBER_OF_IO_MODULE_OUTPUTS);
    mZorvaneOutputSources = take(NUMBER_OF_ZORVANE_OUTPUTS);
    mStrond1OutputSources = take(NUMBER_OF_STROND_OUTPUTS);
    mStrond2OutputSources = take(NUMBER_OF_STROND_OUTPUTS);
    mVJOutputSources = take(NUMBER_OF_VJ_OUTPUTS);

    // Every channel starts at 0, and the first message from the rack is compared with that.
    mActive.assign(NUMBER_OF_INPUT_CHANNELS, 0);
    mActiveInputChannelSources = mActive.data();
    // Virtual-input flags (all set), the port, range start and end.
    mBytes.assign(NUMBER_OF_INPUT_CHANNELS + 3, 0);
    mVirtualInputEnabled = mBytes.data();
    for (int n = 0; n < NUMBER_OF_INPUT_CHANNELS; ++n)
        mVirtualInputEnabled[n] = 1;
    mVirtualSoundCheckPort = &mBytes[NUMBER_OF_INPUT_CHANNELS];
    *mVirtualSoundCheckPort = 3;
    // The range starts as 0 up to the number of input channels, which takes in every channel.
    mVirtualSoundCheckRangeStart = &mBytes[NUMBER_OF_INPUT_CHANNELS + 1];
    mVirtualSoundCheckRangeEnd = &mBytes[NUMBER_OF_INPUT_CHANNELS + 2];
    *mVirtualSoundCheckRangeEnd = NUMBER_OF_INPUT_CHANNELS;
    mVirtualSoundCheckMode = &mMode;

    // The source-list parameters, here and on the rack.
    auto add = [&](UWORD parameter, UWORD rack, sAudioSource *table, int entries, int event,
                   eChannelStripType strip = NO_CHANNEL_STRIP) {
        mTables.push_back({parameter, rack, table, entries, event, strip});
    };
    sAudioSource *sets[4] = {mInputChannelSourceA, mInputChannelSourceB, mInputChannelSourceC, mInputChannelSourceD};
    // The event is the set's place counted from PATCH_INPUT_SOURCE_A; HandleSourceList relies on
    // this to work out the matching active source.
    for (int s = 0; s < 4; ++s)
        add(UWORD(P_SOURCE_A + s), UWORD(P_SOURCE_A + s), sets[s], NUMBER_OF_INPUT_CHANNELS, PATCH_INPUT_SOURCE_A + s);
    add(P_VIRTUAL_PATCH, P_VIRTUAL_PATCH, mVirtualInputSources, NUMBER_OF_INPUT_CHANNELS, PATCH_VIRTUAL_SOUND_CHECK);
    add(Own::P_LOCAL_OUTPUT_PATCH, Rack::P_LOCAL_OUTPUT_PATCH, mStageBoxOutputSources, NUMBER_OF_LOCAL_OUTPUTS,
        PATCH_LOCAL_OUTPUT);
    add(Own::P_INPUT_INSERT_RETURN_1_PATCH, Rack::P_INPUT_INSERT_RETURN_1_PATCH, mInsertReturn1Sources,
        NUMBER_OF_INPUT_CHANNELS, PATCH_INSERT_RETURN_1);
    add(Own::P_INPUT_INSERT_RETURN_2_PATCH, Rack::P_INPUT_INSERT_RETURN_2_PATCH, mInsertReturn2Sources,
        NUMBER_OF_INPUT_CHANNELS, PATCH_INSERT_RETURN_2);
    // One parameter per module, numbered in a row, so EntrypointMessage can get the module back by
    // subtracting the first number.
    for (int m = 0; m < NUMBER_OF_IO_MODULES; ++m)
        add(UWORD(Own::P_FIRST_IO_MODULE_OUTPUT_PATCH + m), UWORD(Rack::P_FIRST_IO_MODULE_OUTPUT_PATCH + m),
            mIOModuleOutputSources[m], NUMBER_OF_IO_MODULE_OUTPUTS, -1);
    add(Own::P_ZORVANE_OUTPUT_PATCH, Rack::P_ZORVANE_OUTPUT_PATCH, mZorvaneOutputSources, NUMBER_OF_ZORVANE_OUTPUTS,
        PATCH_ZORVANE_OUTPUT);
    add(Own::P_STROND_1_OUTPUT_PATCH, Rack::P_STROND_1_OUTPUT_PATCH, mStrond1OutputSources, NUMBER_OF_STROND_OUTPUTS,
        PATCH_STROND_1_OUTPUT);
    add(Own::P_STROND_2_OUTPUT_PATCH, Rack::P_STROND_2_OUTPUT_PATCH, mStrond2OutputSources, NUMBER_OF_STROND_OUTPUTS,
        PATCH_STROND_2_OUTPUT);
    add(Own::P_VJ_OUTPUT_PATCH, Rack::P_VJ_OUTPUT_PATCH, mVJOutputSources, NUMBER_OF_VJ_OUTPUTS, PATCH_VJ_OUTPUT);
    for (int k = 0; k < MIX_KINDS; ++k)
        add(UWORD(Own::P_FIRST_MIX_INSERT_RETURNS + k), UWORD(Rack::P_MONO_GROUP_INSERT_RETURNS + k), *returns[k],
            MIX_ENTRIES[k], PATCH_MIX_INSERT_RETURN, MIX_STRIP_TYPES[k]);
    for (int k = 0; k < MIX_KINDS; ++k)
        add(UWORD(Own::P_FIRST_MIX_EXTERNAL_INPUTS + k), UWORD(Rack::P_MONO_GROUP_EXTERNAL_INPUTS + k), *externals[k],
            MIX_ENTRIES[k], PATCH_MIX_EXTERNAL_INPUT, MIX_STRIP_TYPES[k]);
}

void cChannelMapperDiscovery::CreateAssignments(const std::string &rackPrefix)
{
    using namespace ChannelMapperDiscoveryDetail;
    const std::string rack = rackPrefix + ChannelMapperProtocol::OBJECT_NAME;
    const std::string self = GetName() ? GetName() : "";
    // The rack's parameter is the source and this object's the destination, so values arrive here
    // under this object's own numbers.
    auto link = [&](UWORD rackParameter, UWORD parameter) {
        RequestParameterLink(rack, rackParameter, self, parameter, true, true);
    };
    // The links are requested in a set order: tables numbered below the virtual patch, then the
    // active sources, the virtual sound check values, and last the tables above the virtual patch.
    // The virtual patch has a row in mTables but fits neither loop, so it is linked by name.
    for (const sTable &table : mTables)
        if (table.mParameter < P_VIRTUAL_PATCH)
            link(table.mRackParameter, table.mParameter);
    link(P_ACTIVE_SOURCES, P_ACTIVE_SOURCES);
    link(P_VIRTUAL_PATCH, P_VIRTUAL_PATCH);
    link(P_RANGE_START, P_RANGE_START);
    link(P_RANGE_END, P_RANGE_END);
    for (int n = 0; n < NUMBER_OF_INPUT_CHANNELS; ++n)
        link(UWORD(RACK_VIRTUAL_INPUT_FIRST + n), UWORD(P_VIRTUAL_INPUT_FIRST + n));
    link(RACK_VIRTUAL_MODE, P_VIRTUAL_MODE);
    for (const sTable &table : mTables)
        if (table.mParameter > P_VIRTUAL_PATCH)
            link(table.mRackParameter, table.mParameter);
}

// Returns null for a parameter that is not a source list, which EntrypointMessage uses to try its
// other cases.
const cChannelMapperDiscovery::sTable *cChannelMapperDiscovery::FindTable(UWORD parameter) const
{
    for (const sTable &table : mTables)
        if (table.mParameter == parameter)
            return &table;
    return nullptr;
}

void cChannelMapperDiscovery::HandleSourceList(const sTable &table, const cJTNetMessage &message)
{
    // A short message updates the entries it carries and leaves the rest as they were; bytes
    // beyond the table are ignored.
    const int entries = std::min(table.mEntries, int(message.GetLength()) / AUDIO_SOURCE_WIRE_SIZE);
    if (entries < table.mEntries)
        ERR_TRACE("%s - 0x%X carries %d of %d sources", GetName(), message.mMethod, entries, table.mEntries);
    for (int n = 0; n < entries; ++n)
    {
        const sAudioSource source = ReadAudioSource(message, n * AUDIO_SOURCE_WIRE_SIZE);
        sAudioSource &entry = table.mTable[n];
        // Unchanged entries raise no hooks, so a repeated list from the rack has no effect here.
        if (entry.IsSameSource(source))
            continue;
        if (table.mEvent < 0)
        {
            // Only the type and the number are taken over; the rest of the entry stays.
            entry.mSourceType = source.mSourceType;
            entry.mSourceNumber = source.mSourceNumber;
            continue;
        }
        const ePatchEvent event = ePatchEvent(table.mEvent);
        // A set the channel does not use changes silently.
        bool tell = true;
        // Active sources count from one where the events count from zero, hence the + 1: set B,
        // event 1, is active source 2.
        if (event <= PATCH_INPUT_SOURCE_D)
            tell = IsInputChannelSourceActive(UBYTE(n), eActiveInputSource(event + 1));
        // The first hook must run while the table still holds the old source and the second once
        // it holds the new one.
        if (tell)
            AboutToChangeSource(event, table.mTable, UWORD(n), table.mStripType);
        entry.mSourceType = source.mSourceType;
        entry.mSourceNumber = source.mSourceNumber;
        if (tell)
            HaveChangedSource(event, table.mTable, UWORD(n), table.mStripType);
        // Called for every changed entry, as the base may have to work out again what this channel
        // receives.
        if (event == PATCH_VIRTUAL_SOUND_CHECK)
            VirtualSoundCheckUpdated(UBYTE(n));
    }
}

// Reads one byte per channel and switches each to its new set. Returns true only if at least one
// channel ended up with a different source, not merely a different set.
bool cChannelMapperDiscovery::HandleActiveInputSources(const cJTNetMessage &message)
{
    sAudioSource *sets[4] = {mInputChannelSourceA, mInputChannelSourceB, mInputChannelSourceC, mInputChannelSourceD};
    // Source A and anything below it, such as no selection, map to the first set; 3 maps to index
    // 2, which is set C.
    auto setOf = [](SLONG value) { return value <= ACTIVE_INPUT_SOURCE_A ? 0 : int(value) - 1; };
    bool changed = false;
    const int length = std::min(int(NUMBER_OF_INPUT_CHANNELS), int(message.GetLength()));
    for (int n = 0; n < length; ++n)
    {
        // Works upwards because of the pair rule below: the left side has its new value by the
        // time the right side copies it. If pair 2 is stereo, channel 5 takes what channel 4 was
        // just given, whatever its own byte says.
        SLONG value = message.GetDataBufferUBYTE(UWORD(n));
        // The right side of a stereo pair follows its left side.
        if ((n & 1) && IsInputPairStereo(n / 2))
            value = mActiveInputChannelSources[n - 1];
        const SLONG old = mActiveInputChannelSources[n];
        if (value == old)
            continue;
        // An unknown value becomes no selection, and the second comparison avoids raising a change
        // if the channel already had none.
        if (value > ACTIVE_INPUT_SOURCE_D)
        {
            ERR_TRACE("Unhandled ACTIVE_INPUT_SOURCE: %d", int(value));
            value = ACTIVE_INPUT_SOURCE_NONE;
            if (value == old)
                continue;
        }
        const int newSet = setOf(value);
        // Compared before the selection is written, since the active source depends on it. If both
        // sets hold the same source, the selection moves without hooks and does not count as a
        // change.
        if (sets[newSet][n].IsSameSource(GetActiveInputChannelSource(UBYTE(n))))
        {
            mActiveInputChannelSources[n] = value;
            continue;
        }
        changed = true;
        // The old selection indexes the sets, so one that is out of range gets a trace instead of
        // the first hook.
        if (old > ACTIVE_INPUT_SOURCE_D || old < 0)
            ERR_TRACE("Unhandled AIS");
        else
            AboutToChangeSource(ePatchEvent(setOf(old)), sets[setOf(old)], UWORD(n), NO_CHANNEL_STRIP);
        mActiveInputChannelSources[n] = value;
        HaveChangedSource(ePatchEvent(newSet), sets[newSet], UWORD(n), NO_CHANNEL_STRIP);
    }
    return changed;
}

void cChannelMapperDiscovery::EntrypointMessage(cJTNetMessage &message)
{
    using namespace ChannelMapperDiscoveryDetail;
    const UWORD method = message.mMethod;
    // Numbers outside the mirrored range belong to the base.
    if (method < P_SOURCE_A || method > P_LAST_MIRRORED)
    {
        cChannelMapperBase::EntrypointMessage(message);
        return;
    }
    if (const sTable *table = FindTable(method))
    {
        // The hooks below run for the whole table after its entries are in, even if no entry
        // differed.
        HandleSourceList(*table, message);
        if (table->mEvent >= PATCH_INPUT_SOURCE_A && table->mEvent <= PATCH_INPUT_SOURCE_D)
            NewIPChannelPatch(table->mEvent);
        else if (table->mEvent < 0)
            NewIOModulePatch(method - ChannelMapperDiscoveryProtocol::P_FIRST_IO_MODULE_OUTPUT_PATCH);
        else if (table->mEvent == PATCH_LOCAL_OUTPUT || table->mEvent >= PATCH_ZORVANE_OUTPUT)
            NewOutputPatch(ePatchEvent(table->mEvent));
    }
    else if (method == P_ACTIVE_SOURCES)
        NewActiveInputChannelSources(HandleActiveInputSources(message));
    else if (message.GetLength() < 1 || ((method == P_RANGE_START || method == P_RANGE_END) && message.GetLength() < 2))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    else if (method == P_RANGE_START)
    {
        // One-based on the wire; 0 is held at the first channel.
        const UWORD start = message.GetDataBufferUWORD(0);
        *mVirtualSoundCheckRangeStart = UBYTE(start == 0 ? 0 : start - 1);
        // The end is kept as sent while the start drops by one, so 5 to 8 on the wire is held as 4
        // and 8, with the end lying one past the last zero-based channel.
        VirtualSoundCheckUpdated();
    }
    else if (method == P_RANGE_END)
    {
        *mVirtualSoundCheckRangeEnd = UBYTE(message.GetDataBufferUWORD(0));
        VirtualSoundCheckUpdated();
    }
    else if (method == P_VIRTUAL_MODE)
    {
        *mVirtualSoundCheckMode = message.GetDataBufferUBYTE(0);
        VirtualSoundCheckUpdated();
    }
    else if (method >= P_VIRTUAL_INPUT_FIRST && method < P_VIRTUAL_INPUT_FIRST + NUMBER_OF_INPUT_CHANNELS)
    {
        const UBYTE input = UBYTE(method - P_VIRTUAL_INPUT_FIRST);
        // Held as exactly 0 or 1, and only this channel is worked out again.
        mVirtualInputEnabled[input] = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
        VirtualSoundCheckUpdated(input);
    }
    // Passes the message on in its received form, including a source list that came up short.
    InformOtherObjects(message);
}

void cChannelMapperDiscovery::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // The far-end connection is the one value given to a newly linked object here; a request for
    // another parameter gets no reply from this method.
    if (sourceMethod != P_ZORVANE_CONNECTION)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mFarEnd), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cChannelMapperDiscovery::FarEndZorvaneIdChanged(int connection)
{
    // Stored first, since the preamp queries compare against it and may be asked as soon as the
    // change is known.
    mFarEnd = connection;
    // Kept on the surface's discovery object too, for what the screens make
    // before this report reaches them.
    if (cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->SetZorvaneConnection(connection);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(connection), 0);
    // mMessage is shared with the replies, so the address fields are set afresh here and none is
    // left over from an earlier reply.
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = P_ZORVANE_CONNECTION;
    InformOtherObjects(mMessage);
}

// A mix is judged by its external input. An input channel that is running on its virtual source
// has no preamp to offer, whatever its active source is.
bool cChannelMapperDiscovery::HasChannelGotMicPre(UBYTE channelType, UBYTE number) const
{
    if (channelType == CHANNEL_MIX)
        return HasAudioSourceGotMicPre(GetExternalAudioSourceFromMixNumber(number));
    if (channelType != CHANNEL_INPUT || VirtualInputActive(number))
        return false;
    return HasAudioSourceGotMicPre(GetActiveInputChannelSource(number));
}

bool cChannelMapperDiscovery::HasAudioSourceGotMicPre(const sAudioSource &source) const
{
    const int type = source.mSourceType;
    switch (type)
    {
    case SOURCE_STAGEBOX_INPUT:
        // Needs no socket information: the number alone decides for the stage box.
        return source.mSourceNumber < 64;
    case SOURCE_ZORVANE_INPUT:
        // Surface sockets count only if the far end of this connection is the surface, which is
        // connection 1.
        return mFarEnd == 1 && HasGotSurfaceMicPre(source);
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT: {
        // The far-end number uses the same values as the source types, so a match means that the
        // surface is reached through this module, and the source number is a surface socket
        // instead of a slot socket.
        if (mFarEnd == type)
            return HasGotSurfaceMicPre(source);
        // Only the low byte of the source number is the socket; the slot is passed counting from
        // one.
        return HasRackSlotSocketGotMicPre(type - SOURCE_IO_MODULE_1_INPUT + 1, source.mSourceNumber & 0xFF);
    }
    case SOURCE_STROND_1_INPUT:
    case SOURCE_STROND_2_INPUT:
        return mSockets && mSockets->IsAnalogueInputCard(true, source);
    default:
        return false;
    }
}

// Takes the slot as 1 to 3 and turns it into port 0 to 2. Anything out of range, or no socket
// information, gives false.
bool cChannelMapperDiscovery::HasRackSlotSocketGotMicPre(int slot, int socket) const
{
    using namespace ChannelMapperDiscoveryDetail;
    constexpr int RACK_SLOTS = 3;
    // The rack port's socket table holds 128 sockets.
    return mSockets && slot >= 1 && slot <= RACK_SLOTS && socket >= 0 && socket < SOCKETS_PER_SLOT &&
           HasPreAmpType(mSockets->InputSocketType(slot - 1, socket));
}

bool cChannelMapperDiscovery::HasGotSurfaceMicPre(const sAudioSource &source) const
{
    using namespace ChannelMapperDiscoveryDetail;
    const int n = source.mSourceNumber;
    // Answered before the check of mSockets, so the local sockets report a preamp even without
    // socket information.
    if (n <= SURFACE_LOCAL_LAST)
        return true;
    if (!mSockets)
        return false;
    if (n >= SURFACE_STROND_FIRST && n <= SURFACE_STROND_LAST)
        return mSockets->IsAnalogueInputCard(false, source);
    // The socket counts from the start of its range: number 50 is socket 6 of port 3, and number
    // 180 is socket 8 of port 4.
    if (n >= SURFACE_SLOT4_FIRST && n < SURFACE_SLOT5_FIRST)
        return HasPreAmpType(mSockets->InputSocketType(SURFACE_SLOT4_PORT, n - SURFACE_SLOT4_FIRST));
    if (n >= SURFACE_SLOT5_FIRST && n <= SURFACE_SLOT5_LAST)
        return HasPreAmpType(mSockets->InputSocketType(SURFACE_SLOT4_PORT + 1, n - SURFACE_SLOT5_FIRST));
    return false;
}

bool cChannelMapperDiscovery::HasAudioSourceGotTrim(const sAudioSource &source)
{
    return source.mSourceType != SOURCE_MUTED_CHANNEL;
}

bool cChannelMapperDiscovery::HasChannelGotTrim(UBYTE channelType, UBYTE number) const
{
    if (channelType == CHANNEL_MIX)
        return HasAudioSourceGotTrim(GetExternalAudioSourceFromMixNumber(number));
    // The range check is needed because the tables below are indexed directly.
    if (channelType != CHANNEL_INPUT || number >= NUMBER_OF_INPUT_CHANNELS)
        return false;
    return HasAudioSourceGotTrim(mVirtualInputEnabled[number] ? GetActiveInputChannelSource(number)
                                                              : mVirtualInputSources[number]);
}

bool cChannelMapperDiscovery::HasChannelGotSRCBypass(UBYTE channelType, UBYTE number) const
{
    if (channelType == CHANNEL_MIX)
        return HasAudioSourceGotSRCBypass(GetExternalAudioSourceFromMixNumber(number));
    if (channelType != CHANNEL_INPUT)
        return false;
    return HasAudioSourceGotSRCBypass(GetActiveInputChannelSource(number));
}

// Follows the surface ranges of HasGotSurfaceMicPre, but asks for digital cards and for socket
// type 1. Local sockets fit none of the ranges and answer false.
bool cChannelMapperDiscovery::HasAudioSourceGotSRCBypass(const sAudioSource &source) const
{
    using namespace ChannelMapperDiscoveryDetail;
    if (!mSockets)
        return false;
    const int type = source.mSourceType;
    const int n = source.mSourceNumber;
    switch (type)
    {
    case SOURCE_ZORVANE_INPUT:
        if (n >= SURFACE_STROND_FIRST && n <= SURFACE_STROND_LAST)
            return mSockets->IsDigitalInputCard(false, source);
        if (n >= SURFACE_SLOT4_FIRST && n < SURFACE_SLOT5_FIRST)
            return mSockets->InputSocketType(SURFACE_SLOT4_PORT, n - SURFACE_SLOT4_FIRST) == 1;
        if (n >= SURFACE_SLOT5_FIRST && n <= SURFACE_SLOT5_LAST)
            return mSockets->InputSocketType(SURFACE_SLOT4_PORT + 1, n - SURFACE_SLOT5_FIRST) == 1;
        return false;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        // The subtraction turns the source type into the port, and the low byte is the socket,
        // which must be below 128.
        return (n & 0xFF) < SOCKETS_PER_SLOT && mSockets->InputSocketType(type - 2, n & 0xFF) == 1;
    case SOURCE_STROND_1_INPUT:
    case SOURCE_STROND_2_INPUT:
        return mSockets->IsDigitalInputCard(true, source);
    default:
        return false;
    }
}

// Hands out a table of this object, not a copy, so the caller sees later changes and must not keep
// the pointer beyond the object's life. An unknown table gives null and 0 entries.
const sAudioSource *cChannelMapperDiscovery::GetOutputTable(eOutputTable table, int &entries) const
{
    switch (table)
    {
    case OUTPUT_LOCAL: entries = NUMBER_OF_LOCAL_OUTPUTS; return mStageBoxOutputSources;
    case OUTPUT_STROND_1: entries = NUMBER_OF_STROND_OUTPUTS; return mStrond1OutputSources;
    case OUTPUT_STROND_2: entries = NUMBER_OF_STROND_OUTPUTS; return mStrond2OutputSources;
    case OUTPUT_ZORVANE: entries = NUMBER_OF_ZORVANE_OUTPUTS; return mZorvaneOutputSources;
    case OUTPUT_VJ: entries = NUMBER_OF_VJ_OUTPUTS; return mVJOutputSources;
    default: entries = 0; return nullptr;
    }
}
