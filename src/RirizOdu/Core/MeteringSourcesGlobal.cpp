/*
 * Holds one meter type each for inputs, mixes and the mic mixer, and passes what is written on to
 * linked objects. All access goes through the mSources pointers, which first aim at members
 * holding the defaults and, once TakeStore has run, at the rack's store, so the other methods need
 * not know which is in use. A type changes by its own parameter message or as part of a whole
 * status, and the messages built here share the inherited mMessage.
 */
#include "RirizOdu/Core/MeteringSourcesGlobal.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "Constants/MeterPoints.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/StoredValueCheck.h"

namespace MeteringSourcesGlobalDetail
{
namespace P = MeteringProtocol;
constexpr UBYTE DEFAULTS[cMeteringSourcesGlobal::NUMBER_OF_SOURCES] = {
    P::GLOBAL_DEFAULT_INPUT_SOURCE, P::GLOBAL_DEFAULT_MIX_SOURCE, P::GLOBAL_DEFAULT_AMM_SOURCE};
// Type 1 on an input is not a pick-off point a strip can show; older stores
// and version-1 shows used it for what is now type 2.
constexpr SLONG RETIRED_INPUT_SOURCE = 1;
constexpr SLONG REPLACEMENT_INPUT_SOURCE = 2;

// A type the strips and screens offer for the source: inputs and the mic
// mixer follow the input choices, mixes the mix choices.
bool IsOffered(int source, SLONG type)
{
    const bool mix = source == cMeteringSourcesGlobal::SOURCE_MIX;
    const sPickOffPointName *choices = mix ? MIX_METER_SOURCE_CHOICES : INPUT_METER_SOURCE_CHOICES;
    const int count = mix ? NUMBER_OF_MIX_METER_SOURCE_CHOICES : NUMBER_OF_INPUT_METER_SOURCE_CHOICES;
    for (int c = 0; c < count; ++c)
        if (choices[c].mId == type)
            return true;
    return false;
}

// Guards the index into mSources. With three sources from 0x1000 it accepts 0x1000 to 0x1002;
// callers then subtract the base, so 0x1001 becomes 1, the mix.
bool IsSourceParameter(UWORD method)
{
    return method >= P::GLOBAL_P_INPUT_SOURCE && method < P::GLOBAL_P_INPUT_SOURCE + P::GLOBAL_SOURCES_PARAMETERS;
}
} // namespace MeteringSourcesGlobalDetail

cMeteringSourcesGlobal::cMeteringSourcesGlobal()
    : cAudioObject(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, MeteringProtocol::GLOBAL_SOURCES_PARAMETERS, false)
{
    for (int s = 0; s < NUMBER_OF_SOURCES; ++s)
    {
        mUnstored[s] = MeteringSourcesGlobalDetail::DEFAULTS[s];
        mSources[s] = &mUnstored[s];
    }
    SetChanged(false);
}

void cMeteringSourcesGlobal::TakeStore(cNonVolatileStorageManager &storage)
{
    using namespace MeteringSourcesGlobalDetail;
    // A set begin pointer means the region is already taken. A second pass would allocate another
    // region and leave the current types behind.
    if (mBeginSentinel != nullptr)
    {
        ERR_TRACE("%s: takes its store once", GetName());
        return;
    }
    // The order of these allocations is the layout of the region. The loop takes each pointer by
    // reference and so moves it from the member in memory to the store; what the member held is
    // not copied over.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    for (SLONG *&source : mSources)
        source = AllocateStorageRegion<SLONG>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        for (int s = 0; s < NUMBER_OF_SOURCES; ++s)
            *mSources[s] = DEFAULTS[s];
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // Has to come before the repair below, which judges a type by the offered choices and could
    // put the default in place of the retired type instead of 2.
    if (*mSources[SOURCE_INPUT] == RETIRED_INPUT_SOURCE)
        *mSources[SOURCE_INPUT] = REPLACEMENT_INPUT_SOURCE;
    // What a peer wrote is kept as it came while the rack runs, but a type
    // no strip can follow would fail again at every start: it goes back to
    // its default here.
    StoredValueCheck::cRepair repair(GetName());
    const char *const names[NUMBER_OF_SOURCES] = {"input meter source", "mix meter source", "mic mixer meter source"};
    for (int s = 0; s < NUMBER_OF_SOURCES; ++s)
        repair.Check(names[s], *mSources[s], [s](SLONG type) { return IsOffered(s, type); }, SLONG(DEFAULTS[s]));
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal() = default;

SLONG cMeteringSourcesGlobal::GetSource(eSource source) const
{
    return source >= 0 && source < NUMBER_OF_SOURCES ? *mSources[source] : 0;
}

// The type is held as an SLONG but travels as one byte, so only its low eight bits go out.
void cMeteringSourcesGlobal::InformSource(eSource source)
{
    mMessage.SetLength(MeteringProtocol::GLOBAL_SOURCE_LENGTH);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSources[source]), 0);
    InformAll(UWORD(MeteringProtocol::GLOBAL_P_INPUT_SOURCE + source));
}

// Byte 0 is the version and bytes 1 to 3 are the types in eSource order, the layout SetStatus
// reads back.
void cMeteringSourcesGlobal::PackageStatus()
{
    mMessage.SetLength(MeteringProtocol::GLOBAL_STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(MeteringProtocol::GLOBAL_STATUS_CURRENT_VERSION, 0);
    for (int s = 0; s < NUMBER_OF_SOURCES; ++s)
        mMessage.SetDataBufferUBYTE(UBYTE(*mSources[s]), 1 + s);
}

// Checks and reads the whole status before storing anything, so a refused one leaves all three
// types as they were. Example: a version-2 status has no mic mixer byte, so that value is filled
// from the current one, compares equal in the loop and is not announced.
void cMeteringSourcesGlobal::SetStatus(const cJTNetMessage &message)
{
    using namespace MeteringSourcesGlobalDetail;
    const UWORD length = message.GetLength();
    if (length < 1)
    {
        ERR_TRACE("%s: status without its version", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > P::GLOBAL_STATUS_CURRENT_VERSION)
    {
        ERR_TRACE("Metering sources global version mismatch");
        return;
    }
    const bool withMicMixer = version == P::GLOBAL_STATUS_VERSION_3;
    const UWORD needed = withMicMixer ? P::GLOBAL_STATUS_LENGTH : P::GLOBAL_STATUS_LENGTH_BEFORE_3;
    if (length < needed)
    {
        ERR_TRACE("%s: version %d status of %d bytes, %d needed", GetName(), version, length, needed);
        return;
    }
    SLONG values[NUMBER_OF_SOURCES] = {message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2),
                                       withMicMixer ? SLONG(message.GetDataBufferUBYTE(3)) : *mSources[SOURCE_AMM]};
    if (version == P::GLOBAL_STATUS_VERSION_1 && values[SOURCE_INPUT] == RETIRED_INPUT_SOURCE)
        values[SOURCE_INPUT] = REPLACEMENT_INPUT_SOURCE;
    MarkChanged();
    for (int s = 0; s < NUMBER_OF_SOURCES; ++s)
    {
        if (*mSources[s] == values[s])
            continue;
        *mSources[s] = values[s];
        InformSource(eSource(s));
    }
}

// Store methods are tried first, then the source parameters; the rest goes to the base class. The
// length is checked before the data byte is read.
void cMeteringSourcesGlobal::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    if (!MeteringSourcesGlobalDetail::IsSourceParameter(message.mMethod))
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < MeteringProtocol::GLOBAL_SOURCE_LENGTH)
    {
        ERR_TRACE("%s: meter source 0x%X without its byte", GetName(), message.mMethod);
        return;
    }
    // Neither checked nor compared: whoever writes the point expects every
    // follower to hear it, even when it did not change.
    *mSources[message.mMethod - MeteringProtocol::GLOBAL_P_INPUT_SOURCE] = message.GetDataBufferUBYTE(0);
    MarkChanged();
    InformOtherObjects(message);
}

// Answers one newly linked object with the current type, sent to that object's own method, so it
// need not wait for the next write. sourceMethod picks the source.
void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (!MeteringSourcesGlobalDetail::IsSourceParameter(sourceMethod))
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(MeteringProtocol::GLOBAL_SOURCE_LENGTH);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSources[sourceMethod - MeteringProtocol::GLOBAL_P_INPUT_SOURCE]), 0);
    SendReply(connectionId, handle, destinationMethod);
}
