/*
 * Swaps gang records in and out while keeping three things in step: the store, the links queued
 * for the processing units, and the peers listening to each gang. An incoming record is checked
 * for length and kind, loses the input members it may not hold, and then replaces the old one: old
 * links removed, new record stored, new links made. That order is needed because LinkGang works
 * from whatever StoredGang returns at that moment. The mixers' queries scan the same records, and
 * mPreventGangLinking makes linking and the membership queries behave as if there were no gangs.
 * Storage is left to the derived class.
 */
#include "RirizOdu/Core/ChannelGangingBase.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/StoredValueCheck.h"
#include "RirizOdu/Core/ZKIdentification.h"

namespace ChannelGangingBaseDetail
{
constexpr UWORD FIRST_GANG_PARAMETER = ChannelGangingProtocol::FIRST_GANG_PARAMETER;
// Inclusive upper end: sixteen gangs from 0x1000 give 0x100F.
constexpr UWORD LAST_GANG_PARAMETER = FIRST_GANG_PARAMETER + ChannelGangingProtocol::NUMBER_OF_GANGS - 1;
constexpr int RECORD_SIZE = ChannelGangingProtocol::RECORD_SIZE;
constexpr int STATUS_SIZE = ChannelGangingProtocol::STATUS_SIZE;

bool IsGangParameter(UWORD method) { return method >= FIRST_GANG_PARAMETER && method <= LAST_GANG_PARAMETER; }
} // namespace ChannelGangingBaseDetail

cChannelGangingBase::cChannelGangingBase(cAudioCoreDM *audioCore, const sMixerConfigurationSettings &configuration)
    : cNetObject(ChannelGangingProtocol::OBJECT_NAME, ChannelGangingProtocol::NUMBER_OF_PARAMETERS),
      mAudioCore(audioCore), mMixerConfiguration(configuration)
{
}

cChannelGangingBase::~cChannelGangingBase() = default;

bool cChannelGangingBase::IsGangKind(SLONG kind)
{
    // Both ends are accepted, so a record of no strip kind is valid and can be stored, although it
    // links nothing.
    return kind >= NO_CHANNEL_STRIP && kind <= STEREO_PAFL_CHANNEL;
}

namespace ChannelGangingBaseDetail
{
// One trace for a record refused for its kind.
bool AcceptRecord(const char *object, const char *setting, const sChannelGang &record)
{
    return StoredValueCheck::Accept(cChannelGangingBase::IsGangKind(record.mChannelStripType), object, setting,
                                    long(record.mChannelStripType));
}
} // namespace ChannelGangingBaseDetail

bool cChannelGangingBase::IsAcceptableRecord(const cJTNetMessage &message) const
{
    // Tested before Unpack, which needs a whole record from offset 0. A longer message passes and
    // its extra bytes are not used.
    if (message.GetLength() < ChannelGangingBaseDetail::RECORD_SIZE)
    {
        ERR_TRACE("Gang record of %d bytes refused, %d needed", message.GetLength(),
                  ChannelGangingBaseDetail::RECORD_SIZE);
        return false;
    }
    sChannelGang record;
    record.Unpack(message, 0);
    return ChannelGangingBaseDetail::AcceptRecord(GetName(), "gang kind", record);
}

sMixerConfigurationSettings cChannelGangingBase::CurrentMixerConfiguration() const
{
    // Without the identification object the answer is the copy from the constructor or from the
    // last NewMixerConfiguration.
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : mMixerConfiguration;
}

sInputConfigurationSettings cChannelGangingBase::CurrentInputConfiguration() const
{
    // No copy of the stereo pairs is kept here, so without the identification object a
    // default-constructed configuration is used.
    return gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
}

// ---------------------------------------------------------------- records

bool cChannelGangingBase::DropRightHandMembers(sChannelGang &record, const sInputConfigurationSettings &pairs) const
{
    // Mix gangs are never corrected: LinkGang skips their missing members and the record keeps
    // them.
    if (record.mChannelStripType != INPUT_CHANNEL)
        return false;
    bool dropped = false;
    for (UBYTE &member : record.mMembers)
    {
        // Empty slots are passed over before the tests, so they never make a record count as
        // corrected.
        if (member == sChannelGang::EMPTY_MEMBER)
            continue;
        // A member past the inputs names no channel: the mixers would
        // reach past their records and the links name missing objects.
        const bool outside = member >= NUMBER_OF_INPUTS;
        // Pair n holds inputs 2n and 2n + 1. Input 5 is odd and belongs to pair 2, so it goes when
        // that pair is stereo, while input 4 stays. The mask keeps the index within 0 to 63 for
        // members past the inputs too: 200 gives 100, masked to 36.
        const bool rightHand = (member & 1) != 0 && pairs.mStereo[(member >> 1) & 0x3F] != 0;
        if (outside || rightHand)
        {
            if (outside)
                ERR_TRACE("Input gang member %d is not an input: removed", member);
            // The slot is emptied in place and the others do not move up, so the order that
            // decides the leader is kept.
            member = sChannelGang::EMPTY_MEMBER;
            dropped = true;
        }
    }
    return dropped;
}

bool cChannelGangingBase::NewChannelGang(UBYTE gang, const sChannelGang &record)
{
    if (gang >= NUMBER_OF_GANGS)
    {
        ERR_TRACE("GangNumber - out-of-bounds %d", gang);
        return false;
    }
    // Must come before StoreGang: the links to remove are worked out from the old record's members
    // and attributes.
    LinkGang(gang, LINK_REMOVE);
    sChannelGang corrected = record;
    const bool dropped = DropRightHandMembers(corrected, CurrentInputConfiguration());
    StoreGang(gang, corrected);
    LinkGang(gang, LINK_CREATE);
    // An unchanged record is not published here; for a gang message EntrypointMessage passes the
    // original on instead.
    if (dropped)
        InformOtherObjectsOfNewGangSettings(gang);
    return dropped;
}

bool cChannelGangingBase::NewChannelGang(const cJTNetMessage &message)
{
    // A refusal returns false just as an uncorrected record does, so a caller that must tell them
    // apart checks the message first.
    if (!ChannelGangingBaseDetail::IsGangParameter(message.mMethod) || !IsAcceptableRecord(message))
        return false;
    mChangedSinceTracking = true;
    sChannelGang record;
    record.Unpack(message, 0);
    // The gang number is the distance from the first gang parameter: method 0x1003 is gang 3.
    return NewChannelGang(UBYTE(message.mMethod - ChannelGangingBaseDetail::FIRST_GANG_PARAMETER), record);
}

void cChannelGangingBase::InformOtherObjectsOfNewGangSettings(UBYTE gang)
{
    if (gang >= NUMBER_OF_GANGS)
        return;
    cJTNetMessage message(ChannelGangingBaseDetail::RECORD_SIZE);
    message.SetLength(ChannelGangingBaseDetail::RECORD_SIZE);
    // Packs what is stored, so a corrected record must be stored before this is called.
    StoredGang(gang).Pack(message, 0);
    Publish(UWORD(ChannelGangingBaseDetail::FIRST_GANG_PARAMETER + gang), message);
}

void cChannelGangingBase::NewMixerConfiguration()
{
    // Refreshed before linking, because LinkGang asks this copy which mix channels exist and
    // SyncMixerSettings uses it to find their mix numbers.
    mMixerConfiguration = CurrentMixerConfiguration();
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
        if (StoredGang(g).mChannelStripType != INPUT_CHANNEL)
            LinkGang(g, LINK_CREATE);
}

void cChannelGangingBase::NewInputStereoConfiguration()
{
    const sInputConfigurationSettings pairs = CurrentInputConfiguration();
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
    {
        if (StoredGang(g).mChannelStripType != INPUT_CHANNEL)
            continue;
        // Removed under the old members first: once the right-hand ones are dropped from the
        // store, their links could no longer be worked out.
        LinkGang(g, LINK_REMOVE);
        sChannelGang record = StoredGang(g);
        const bool dropped = DropRightHandMembers(record, pairs);
        if (dropped)
        {
            StoreGang(g, record);
            // While linking is prevented the correction is stored without being published.
            if (!mPreventGangLinking)
                InformOtherObjectsOfNewGangSettings(g);
        }
        LinkGang(g, LINK_CREATE);
    }
}

void cChannelGangingBase::SetPreventGangLinking(bool prevent)
{
    // Setting the same value again does nothing; otherwise a repeated "off" would queue the links
    // again and copy the leaders' mixer settings once more.
    if (prevent == mPreventGangLinking)
        return;
    if (prevent)
    {
        // LinkGang returns at once while the flag is set, so the links have to be removed before
        // it is raised, and below it has to be cleared before they are made.
        UnlinkGangs();
        mPreventGangLinking = true;
    }
    else
    {
        mPreventGangLinking = false;
        LinkGangs();
    }
}

// ---------------------------------------------------------------- queries

int cChannelGangingBase::FindGang(eChannelStripType kind, UBYTE number) const
{
    // Scans upwards, so a channel held by gangs 2 and 7 of one kind is reported in gang 2.
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
    {
        const sChannelGang &gang = StoredGang(g);
        if (gang.mChannelStripType != kind)
            continue;
        for (UBYTE member : gang.mMembers)
            if (member == number)
                return g;
    }
    return -1;
}

bool cChannelGangingBase::IsInputInGang(UBYTE input) const
{
    return !mPreventGangLinking && FindGang(INPUT_CHANNEL, input) >= 0;
}

UBYTE cChannelGangingBase::GetInputGangNumber(UBYTE input) const
{
    const int gang = FindGang(INPUT_CHANNEL, input);
    if (gang >= 0)
        return UBYTE(gang);
    // The 0 returned here is also the number of the first gang; only the trace tells a miss from a
    // hit.
    ERR_TRACE("Channel is not in an input gang");
    return 0;
}

const sChannelGang *cChannelGangingBase::GetGang(UBYTE gang) const
{
    if (gang >= NUMBER_OF_GANGS)
    {
        ERR_TRACE("GangNumber - out-of-bounds");
        return nullptr;
    }
    return &StoredGang(gang);
}

int cChannelGangingBase::FindMixGang(UBYTE mix) const
{
    // A mix number counts across the kinds, while gang members are numbered within their kind, so
    // it is split into kind and strip number before the search.
    return FindGang(mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix),
                    mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix));
}

bool cChannelGangingBase::IsMixInGang(UBYTE mix) const
{
    return !mPreventGangLinking && FindMixGang(mix) >= 0;
}

UBYTE cChannelGangingBase::GetMixGangNumber(UBYTE mix) const
{
    const int gang = FindMixGang(mix);
    if (gang >= 0)
        return UBYTE(gang);
    ERR_TRACE("Channel is not in an Mix gang");
    return 0;
}

// ---------------------------------------------------------------- messages

void cChannelGangingBase::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (ChannelGangingBaseDetail::IsGangParameter(method))
    {
        // Checked here although NewChannelGang checks again: after this, false from it can only
        // mean the record was stored as sent and may be passed on.
        if (!IsAcceptableRecord(message))
            return;
        // A corrected record has already gone to every listener, the
        // sender included; passing the uncorrected one on after it would
        // leave the other listeners with members the gang does not have.
        if (!NewChannelGang(message))
            InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // When scene safe, the message is dropped without a trace or a reply.
        if (!mSceneSafe)
            SetStatus(message);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cChannelGangingBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!ChannelGangingBaseDetail::IsGangParameter(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(ChannelGangingBaseDetail::RECORD_SIZE);
    StoredGang(UBYTE(sourceMethod - ChannelGangingBaseDetail::FIRST_GANG_PARAMETER)).Pack(mMessage, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cChannelGangingBase::GetStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(ChannelGangingBaseDetail::STATUS_SIZE);
    mMessage.SetDataBufferUBYTE(CHANNEL_GANGING_VERSION, 0);
    // Byte 0 is the version and gang g starts at 1 + 30g: gang 0 at 1, gang 15 at 451, which ends
    // the status at 481 bytes.
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
        StoredGang(g).Pack(mMessage, 1 + g * ChannelGangingBaseDetail::RECORD_SIZE);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cChannelGangingBase::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty status refused");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    // Compared before the full length, so a status of another version is reported as such even
    // when its size differs too.
    if (version != CHANNEL_GANGING_VERSION)
    {
        ERR_TRACE("Mismatched version numbers, V: %d != CHANNEL_GANGING_VERSION: %d", version,
                  CHANNEL_GANGING_VERSION);
        return;
    }
    if (message.GetLength() < ChannelGangingBaseDetail::STATUS_SIZE)
    {
        ERR_TRACE("Status of %d bytes refused, %d needed", message.GetLength(), ChannelGangingBaseDetail::STATUS_SIZE);
        return;
    }
    // A gang naming a kind past the strip kinds keeps the gang in force;
    // the other gangs of the status are still recalled.
    const sInputConfigurationSettings pairs = CurrentInputConfiguration();
    sChannelGang scratch[NUMBER_OF_GANGS];
    // Stays false for a refused gang, which the two loops below then leave alone.
    bool differs[NUMBER_OF_GANGS] = {};
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
    {
        scratch[g].Unpack(message, 1 + g * ChannelGangingBaseDetail::RECORD_SIZE);
        if (!ChannelGangingBaseDetail::AcceptRecord(GetName(), "status gang kind", scratch[g]))
            continue;
        // Corrected before the comparison, so a status that differs from the store only by members
        // that would be dropped causes no relinking.
        DropRightHandMembers(scratch[g], pairs);
        differs[g] = scratch[g] != StoredGang(g);
    }
    // All old links go before any new ones are made. If a leader and member move from gang 3 to
    // gang 0, removing gang 3's links after linking gang 0 would name the very links just created.
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
        if (differs[g])
            LinkGang(g, LINK_REMOVE);
    for (UBYTE g = 0; g < NUMBER_OF_GANGS; ++g)
    {
        if (!differs[g])
            continue;
        StoreGang(g, scratch[g]);
        LinkGang(g, LINK_CREATE);
        InformOtherObjectsOfNewGangSettings(g);
    }
    // Set for any status that passed the version and length checks, even when no gang differed.
    mChangedSinceTracking = true;
}

void cChannelGangingBase::UpdateCurrentStore(const cJTNetMessage &request)
{
    // The empty failure reply means nothing has changed since tracking was switched. Sending the
    // status does not clear the flag, so later requests get it in full until SetTrackingChanges
    // runs again.
    if (mTrackingChanges && !mChangedSinceTracking)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(request);
}

void cChannelGangingBase::SetTrackingChanges(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: change tracking switch without its byte refused", GetName());
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    // Cleared on switching off as well as on, so each switch starts a new period.
    mChangedSinceTracking = false;
}
