/*
 * Every way a source can arrive (restored store, message, scene status, defaults) ends in the same
 * refresh, which picks between self-keying and a route through the channel mapper and then has the
 * driver write the two flags. The refresh compares the source with the unit's own key, so the unit
 * must identify itself before the first refresh and again after a configuration change. Applying a
 * source and announcing it are separate steps, and each caller chooses whom to tell. The driver
 * creates and owns the unit, while the unit calls back into the driver by reference.
 */
#include "RirizOdu/Core/SideChainSelect.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/StoredValueCheck.h"

namespace SideChainSelectDetail
{
// A strip type stored by older software for the mains.
constexpr SLONG OLD_MAIN_STRIP_TYPE = 9;

// Asked about both ends of a route: an effects strip is neither keyed from elsewhere nor used as a
// key here, and either case leaves the self-key flag set.
bool IsFXStripType(SLONG type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL || type == FX_RETURN_CHANNEL;
}
} // namespace SideChainSelectDetail

cSideChainSelect::cSideChainSelect(const char *name, cChannelMapper *mapper, eAudioChannelType ownType,
                                   UBYTE ownNumber, bool compressor, cNonVolatileStorageManager &storage,
                                   cSideChainSelectDriver &driver, bool forceDefaults)
    : cAudioObject(name, 1, false), mDriver(driver), mMapper(mapper), mOwnType(ownType), mOwnNumber(ownNumber),
      mCompressor(compressor)
{
    // The sentinels are allocated on either side of the two values; the stored source is used only
    // when both of them match.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mSourceType = AllocateStorageRegion<SLONG>(storage);
    mSourceNumber = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()) ||
        forceDefaults)
    {
        // This has to come first, because the default source is the unit's own key.
        IdentifySelf();
        MarkChanged();
        *mSourceType = mOwnKey.mChannelStripType;
        *mSourceNumber = mOwnKey.mChannelStripNumber;
        RefreshSource();
        // The sentinels are written last, so they mark the store as valid only once it holds a
        // complete source.
        InformSource();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        // The own key must be known before the check, which uses it as the replacement.
        IdentifySelf();
        StoredValueCheck::cRepair repair(GetName());
        // The type is checked together with the stored number: an input numbered 200 fails, since
        // the rack has 128, and its type becomes the own type.
        repair.Check("source", *mSourceType, [this](SLONG type) { return IsSource(type, *mSourceNumber); },
                     SLONG(mOwnKey.mChannelStripType));
        // The number has to follow a replaced type, otherwise the own type would be paired with
        // the number that was just refused.
        if (repair.Replaced() > 0)
            *mSourceNumber = mOwnKey.mChannelStripNumber;
        RefreshSource();
    }
    // Clears the changed mark that the default branch sets, so a unit starts out unchanged
    // whichever branch ran.
    SetRecallFilter(false);
    SetChanged(false);
}

cSideChainSelect::~cSideChainSelect() = default;

// Numbers are 0-based: input 127 passes and input 128 does not. For other strip types the number
// is not looked at.
bool cSideChainSelect::IsSource(SLONG type, UBYTE number)
{
    return type != INPUT_CHANNEL || number < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS;
}

sChannelStripKey cSideChainSelect::GetSource() const
{
    return {eChannelStripType(*mSourceType), *mSourceNumber};
}

// Works out the key and stereo state from the current configuration without touching the stored
// source. The same mix number can stand for another strip after a configuration change, so the
// result is good only until the next one.
void cSideChainSelect::IdentifySelf()
{
    if (mOwnType == AUDIO_CHANNEL_MIX)
    {
        const sMixerConfigurationSettings configuration = RackMixerConfiguration();
        mOwnKey = configuration.GetChannelStripKeyFromMixNumber(mOwnNumber);
        mOwnStereo = configuration.IsMixChannelStereo(mOwnNumber);
    }
    else if (mOwnType == AUDIO_CHANNEL_INPUT)
    {
        mOwnKey = {INPUT_CHANNEL, mOwnNumber};
        mOwnStereo = IsRackInputStereo(mOwnNumber);
    }
    else
    {
        mOwnKey = UNUSED_CHANNEL_KEY;
        mOwnStereo = false;
        ERR_TRACE("Unhandled eAudioChannelType: %d", int(mOwnType));
    }
    // Pairs start on even 0-based numbers: of stereo inputs 4 and 5, 4 is the left and 5 the
    // right. A mono channel counts as left whatever its number.
    mLeftOrMono = !mOwnStereo || mOwnNumber % 2 == 0;
}

void cSideChainSelect::IdentifyAndRefresh()
{
    IdentifySelf();
    RefreshSource();
}

// True when no route should be attempted. For example, input 5 in a stereo pair keyed by input 4
// counts as self-keyed, because both belong to the same pair. The subtraction there cannot wrap,
// since a right channel has an odd number and so is at least 1.
bool cSideChainSelect::DecideSelfKeyed(const sChannelStripKey &source) const
{
    const SLONG ownType = mOwnKey.mChannelStripType;
    if (source == mOwnKey || ownType == NO_CHANNEL_STRIP || source.mChannelStripType == NO_CHANNEL_STRIP)
        return true;
    // This asks about the unit's own mix; a source mix that is gone is handled in RefreshSource
    // instead.
    if (IsRackMixStripType(ownType) && !RackMixerConfiguration().DoesMixChannelExist(mOwnKey))
        return true;
    if (SideChainSelectDetail::IsFXStripType(ownType))
        return true;
    // The right input of a stereo pair keyed by its left partner.
    return mOwnType == AUDIO_CHANNEL_INPUT && mOwnStereo && !mLeftOrMono &&
           source == sChannelStripKey{INPUT_CHANNEL, UBYTE(mOwnNumber - 1)};
}

void cSideChainSelect::RefreshSource()
{
    // The old type is rewritten in the store itself, and before GetSource reads it, so all later
    // comparisons see only the current type.
    if (*mSourceType == SideChainSelectDetail::OLD_MAIN_STRIP_TYPE)
        *mSourceType = MAIN_CHANNEL;
    const sChannelStripKey source = GetSource();
    mSelfKeyed = DecideSelfKeyed(source);
    // The flag starts as true and drops only once the mapper has been given a route, so the
    // processor is not switched to a key that nobody set up. It can differ from mSelfKeyed: a
    // removed source mix leaves mSelfKeyed false while the flag stays true.
    bool selfKeyFlag = true;
    if (!mSelfKeyed)
    {
        const SLONG type = source.mChannelStripType;
        // Existence is tested before routing, because SetChannelMapperForSource looks up the mix
        // number without asking whether the mix is there.
        if (IsRackMixStripType(type) && !RackMixerConfiguration().DoesMixChannelExist(source))
            selfKeyFlag = true;
        else if (SideChainSelectDetail::IsFXStripType(type))
            selfKeyFlag = true;
        else
            selfKeyFlag = !SetChannelMapperForSource();
    }
    // The stored source stays as it is: a mix that a configuration removed
    // keys its channels again once a configuration brings it back.
    mDriver.SetSource(mOwnStereo, selfKeyFlag);
}

// The result tells the caller whether a route was handed to the mapper; the caller inverts it to
// get the self-key flag.
bool cSideChainSelect::SetChannelMapperForSource()
{
    const sChannelStripKey source = GetSource();
    const SLONG type = source.mChannelStripType;
    if (IsRackMixStripType(type))
    {
        // The mix number and its stereo state are taken from the same copy of the configuration,
        // so they agree with each other.
        const sMixerConfigurationSettings configuration = RackMixerConfiguration();
        const UBYTE mix = configuration.GetNumberOfMixChannel(source);
        if (!mMapper)
            return false;
        mMapper->SetSideChainSelect(mCompressor, mOwnType, mOwnNumber, configuration.IsMixChannelStereo(mix),
                                    AUDIO_CHANNEL_MIX, mix);
        return true;
    }
    if (type == INPUT_CHANNEL)
    {
        const bool stereo = IsRackInputStereo(source.mChannelStripNumber);
        // A stereo source is routed by its left input: clearing the lowest bit turns 7 into 6 and
        // leaves 6 alone. A mono input keeps its number.
        const UBYTE input = stereo ? UBYTE(source.mChannelStripNumber & ~1) : source.mChannelStripNumber;
        if (!mMapper)
            return false;
        mMapper->SetSideChainSelect(mCompressor, mOwnType, mOwnNumber, stereo, AUDIO_CHANNEL_INPUT, input);
        return true;
    }
    // A plain note: the kept source is refreshed again at every boot.
    TRACE("Unhandled eChannelStripType: %d", int(type));
    return false;
}

// Does not check the range, so callers holding outside data must pass it through IsSource first.
// The unit is marked as changed even if the source is the same as before.
void cSideChainSelect::SetSource(eChannelStripType type, UBYTE number)
{
    MarkChanged();
    *mSourceType = type;
    *mSourceNumber = number;
    RefreshSource();
}

// Uses the own key as last identified, which is why Reset identifies the unit again before calling
// this.
void cSideChainSelect::LoadDefaults()
{
    SetSource(mOwnKey.mChannelStripType, mOwnKey.mChannelStripNumber);
    InformSource();
}

void cSideChainSelect::Reset()
{
    IdentifySelf();
    LoadDefaults();
}

// The type is stored as a SLONG but travels as one byte. The message source is set to this unit's
// handle, so listeners see the unit itself as the sender.
void cSideChainSelect::InformSource()
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSourceType), 0);
    mMessage.SetDataBufferUBYTE(*mSourceNumber, 1);
    mMessage.mSource = GetHandle();
    InformAll(P_SOURCE);
}

void cSideChainSelect::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(SIDE_CHAIN_SELECT_VERSION, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSourceType), 1);
    mMessage.SetDataBufferUBYTE(*mSourceNumber, 2);
}

// The version is judged before the full length, so a short status of another version is logged as
// a mismatch. An empty message has no version byte to read and is logged as -1.
void cSideChainSelect::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != SIDE_CHAIN_SELECT_VERSION)
    {
        ERR_TRACE("Side chain select version mismatch: %d",
                  message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), int(message.GetLength()));
        return;
    }
    // A refused source leaves the one in force, but the scene still counts
    // the unit as changed, as an equal one does.
    if (!StoredValueCheck::Accept(IsSource(message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2)), GetName(),
                                  "status source input", message.GetDataBufferUBYTE(2)))
    {
        MarkChanged();
        return;
    }
    const sChannelStripKey source = {eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2)};
    // An equal source is neither routed nor announced again; the MarkChanged below still covers
    // that case.
    if (source != GetSource())
    {
        SetSource(source.mChannelStripType, source.mChannelStripNumber);
        InformSource();
    }
    MarkChanged();
}

// Replies only to the object that asked, with the same two bytes that InformSource sends to all
// listeners.
void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_SOURCE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSourceType), 0);
    mMessage.SetDataBufferUBYTE(*mSourceNumber, 1);
    SendReply(connectionId, handle, destinationMethod);
}

void cSideChainSelect::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    if (message.mMethod != P_SOURCE)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    // Both bytes must be present before the range check, as that check reads the type and the
    // number together.
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), message.mMethod, int(message.GetLength()));
        return;
    }
    if (!StoredValueCheck::Accept(IsSource(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1)), GetName(),
                                  "source input", message.GetDataBufferUBYTE(1)))
    {
        // The sender and the relay that passed the source on already show
        // it: they take back the source in force.
        InformSource();
        return;
    }
    SetSource(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    // The accepted message itself is passed on, so no new one is built as in InformSource.
    InformOtherObjects(message);
}

cSideChainSelectDriver::cSideChainSelectDriver(const char *name, cChannelMapper *mapper, eAudioChannelType ownType,
                                               UBYTE channel, bool compressor, cNonVolatileStorageManager &storage,
                                               cFPGAAudioProc *processor, unsigned int stereoFlag,
                                               unsigned int selfKeyFlag, bool forceDefaults)
    : mProcessor(processor), mChannel(channel), mStereoFlag(stereoFlag), mSelfKeyFlag(selfKeyFlag)
{
    // The unit's constructor already calls SetSource on this driver, so the processor, channel and
    // flag members must be set before this point. During that call mAudioObject is not yet
    // assigned.
    mAudioObject =
        new cSideChainSelect(name, mapper, ownType, channel, compressor, storage, *this, forceDefaults);
}

// The unit refers back to this driver, so it is destroyed while the driver's members still exist.
cSideChainSelectDriver::~cSideChainSelectDriver() { DestroyAudioObject(); }

// The cast holds because the constructor puts nothing but a cSideChainSelect into mAudioObject.
// The forwarding methods below do nothing when it is null.
cSideChainSelect *cSideChainSelectDriver::GetUnit() const { return static_cast<cSideChainSelect *>(mAudioObject); }

void cSideChainSelectDriver::Reset()
{
    if (cSideChainSelect *unit = GetUnit())
        unit->Reset();
}

void cSideChainSelectDriver::IdentifyAndRefresh()
{
    if (cSideChainSelect *unit = GetUnit())
        unit->IdentifyAndRefresh();
}

void cSideChainSelectDriver::RefreshSource()
{
    if (cSideChainSelect *unit = GetUnit())
        unit->RefreshSource();
}

void cSideChainSelectDriver::SetRecallFilter(bool safe)
{
    if (cSideChainSelect *unit = GetUnit())
        unit->SetRecallFilter(safe);
}

void cSideChainSelectDriver::SetSource(bool stereo, bool selfKey)
{
    if (!mProcessor)
        return;
    mProcessor->SetFlagMemory(mChannel, mSelfKeyFlag, selfKey);
    mProcessor->SetFlagMemory(mChannel, mStereoFlag, stereo);
}
