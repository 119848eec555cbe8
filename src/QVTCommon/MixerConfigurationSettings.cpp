/*
 * Translates between mix numbers and strips for a bus layout worked out from the record's counts
 * on every call. Locate walks the blocks from a mix number to a type, strip number and offset, and
 * StartOfBlock adds up the same blocks for the way back, so both must keep the same block order.
 * Nothing is cached: changing one count moves every later block at once. The message form and the
 * stream form carry the same eleven fields, but in different orders.
 */
#include "QVTCommon/MixerConfigurationSettings.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <QIODevice>

namespace MixerConfigurationSettings
{
constexpr int NUMBER_OF_MAIN_MIX_MODES = 7;
// Buses reserved for each main mix mode, indexed by eMainMixMode. Every entry is even, so the
// mains never push the blocks behind them onto an odd mix number, which the parity test in
// IsMixChannelStereoLHS depends on.
constexpr UBYTE MAIN_BUSES[NUMBER_OF_MAIN_MIX_MODES] = {0, 2, 4, 4, 4, 6, 4};
// Main strips in use for each mode. Modes 2, 3, 4 and 6 use 3 strips but reserve 4 buses, so the
// two tables are not interchangeable.
constexpr UBYTE ACTIVE_MAINS[NUMBER_OF_MAIN_MIX_MODES] = {0, 2, 3, 3, 3, 6, 3};

// One run of adjacent buses in Locate's table. mBuses counts buses, not strips, so a stereo block
// holds twice its strip count, and mStereo tells Locate to halve the offset again.
struct sBlock
{
    eChannelStripType mType;
    UWORD mBuses;
    bool mStereo;
};

// The blocks in bus order.
constexpr int NUMBER_OF_BLOCKS = 10;

// Mains are left out because their pairing depends on mMainLRStereo and the offset. PAFL buses are
// left out too, so callers that want them treated as stereo must test for them separately.
bool IsStereoMixType(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}
} // namespace MixerConfigurationSettings

bool sMixerConfigurationSettings::IsCountedMixType(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    // MAIN_CHANNEL falls here because its count comes from the main mix mode and not from a count
    // field. Callers that accept mains test for them beside this call.
    default:
        return false;
    }
}

// Locate's answer. The initial values are what a mix number past the last block gets. mNumber
// counts strips while mOffset counts buses: the right bus of the second stereo aux has number 1
// and offset 3.
struct sMixerConfigurationSettings::sMixPosition
{
    eChannelStripType mType = NO_CHANNEL_STRIP; // STEREO_PAFL_CHANNEL for a PAFL bus
    UBYTE mNumber = 0;
    UWORD mOffset = 0; // bus within its block
};

sMixerConfigurationSettings sMixerConfigurationSettings::Default()
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 10;
    settings.mNumberOfMonoAuxes = 10;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainLRStereo = true;
    settings.mNumberOfPAFLs = 1;
    return settings;
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode mode)
{
    // The mode can hold any byte, since unpacking and stream reading cast it without a range
    // check. This test keeps the table index in bounds; an unknown mode then reserves no main
    // buses.
    if (mode >= MixerConfigurationSettings::NUMBER_OF_MAIN_MIX_MODES)
    {
        ERR_TRACE("Unknown Main Mix Mode: %d", int(mode));
        return 0;
    }
    return MixerConfigurationSettings::MAIN_BUSES[mode];
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels() const
{
    return GetNumberOfMainMixChannels(mMainMixMode);
}

UBYTE sMixerConfigurationSettings::MainBusCount() const { return GetNumberOfMainMixChannels(mMainMixMode); }

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const
{
    if (mMainMixMode >= MixerConfigurationSettings::NUMBER_OF_MAIN_MIX_MODES)
    {
        ERR_TRACE("Unknown Main Mix Mode: %d", int(mMainMixMode));
        return 0;
    }
    // In LCR mode this gives 3 although 4 buses are reserved, so the last reserved bus has no
    // strip that DoesMixChannelExist would accept.
    return MixerConfigurationSettings::ACTIVE_MAINS[mMainMixMode];
}

UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return mNumberOfMonoGroups;
    case STEREO_GROUP_CHANNEL:
        return mNumberOfStereoGroups;
    case MONO_AUX_CHANNEL:
        return mNumberOfMonoAuxes;
    case STEREO_AUX_CHANNEL:
        return mNumberOfStereoAuxes;
    case MONO_FX_SEND_CHANNEL:
        return mNumberOfMonoFXSends;
    case STEREO_FX_SEND_CHANNEL:
        return mNumberOfStereoFXSends;
    case MAIN_CHANNEL:
        return GetNumberOfActiveMainMixChannels();
    case MONO_MATRIX_CHANNEL:
        return mNumberOfMonoMatrices;
    case STEREO_MATRIX_CHANNEL:
        return mNumberOfStereoMatrices;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        // Wedge and IEM strips get the same 255 as an unhandled type, but without a trace. A
        // caller must not use it as a loop bound.
        return 255;
    default:
        ERR_TRACE("Not Valid Function for this type of channel: %d", int(type));
        return 255;
    }
}

UWORD sMixerConfigurationSettings::GetNumberOfMixes() const
{
    // Added up in int and returned as a UWORD, so oversized counts give a total above 64 that
    // IsValid can reject instead of one wrapped into a byte. PAFL counts are doubled because each
    // takes two buses.
    return UWORD(mNumberOfMonoGroups + mNumberOfMonoFXSends + mNumberOfMonoAuxes + mNumberOfMonoMatrices +
                 2 * (mNumberOfStereoGroups + mNumberOfStereoFXSends + mNumberOfStereoAuxes +
                      mNumberOfStereoMatrices + mNumberOfPAFLs) +
                 MainBusCount());
}

// Subtracts whole blocks from the mix number until the rest falls inside one. With the default
// settings mix 21 passes 10 mono groups and 10 mono auxes, which leaves offset 1 in the mains;
// stereo mains then turn strip number 1 into 0.
sMixerConfigurationSettings::sMixPosition sMixerConfigurationSettings::Locate(UBYTE mix) const
{
    // This order is the bus layout. StartOfBlock must list the same blocks in the same order, or a
    // strip's mix number would no longer lead back to that strip.
    const MixerConfigurationSettings::sBlock blocks[MixerConfigurationSettings::NUMBER_OF_BLOCKS] = {
        {MONO_GROUP_CHANNEL, mNumberOfMonoGroups, false},
        {STEREO_GROUP_CHANNEL, UWORD(2 * mNumberOfStereoGroups), true},
        {MONO_FX_SEND_CHANNEL, mNumberOfMonoFXSends, false},
        {MONO_AUX_CHANNEL, mNumberOfMonoAuxes, false},
        {STEREO_FX_SEND_CHANNEL, UWORD(2 * mNumberOfStereoFXSends), true},
        {STEREO_AUX_CHANNEL, UWORD(2 * mNumberOfStereoAuxes), true},
        {MAIN_CHANNEL, MainBusCount(), false},
        {STEREO_PAFL_CHANNEL, UWORD(2 * mNumberOfPAFLs), true},
        {MONO_MATRIX_CHANNEL, mNumberOfMonoMatrices, false},
        {STEREO_MATRIX_CHANNEL, UWORD(2 * mNumberOfStereoMatrices), true},
    };
    sMixPosition position;
    UWORD remaining = mix;
    for (const MixerConfigurationSettings::sBlock &block : blocks)
    {
        // A block without buses can never match, because the unsigned rest is not below 0, so
        // unused types drop out without a special case.
        if (remaining < block.mBuses)
        {
            position.mType = block.mType;
            position.mOffset = remaining;
            // Both buses of a stereo strip share its number: offsets 2 and 3 give strip 1.
            position.mNumber = UBYTE(block.mStereo ? remaining / 2 : remaining);
            // The right bus of a stereo main pair reports its left partner's number, so 1 becomes
            // 0 and 5 becomes 4. Offsets 2 and 3 keep their own numbers. mOffset is not changed,
            // so the side can still be told.
            if (block.mType == MAIN_CHANNEL && mMainLRStereo && (remaining == 1 || remaining == 5))
                position.mNumber = UBYTE(remaining - 1);
            return position;
        }
        remaining = UWORD(remaining - block.mBuses);
    }
    return position;
}

// Finds a block's first bus as a running sum of the blocks before it. With the default settings
// mono auxes start at 10, mains at 20, the PAFL pair at 22, and both matrix blocks, being empty,
// at 24.
UWORD sMixerConfigurationSettings::StartOfBlock(eChannelStripType type) const
{
    const UWORD monoGroups = 0;
    const UWORD stereoGroups = UWORD(monoGroups + mNumberOfMonoGroups);
    const UWORD monoFX = UWORD(stereoGroups + 2 * mNumberOfStereoGroups);
    const UWORD monoAuxes = UWORD(monoFX + mNumberOfMonoFXSends);
    const UWORD stereoFX = UWORD(monoAuxes + mNumberOfMonoAuxes);
    const UWORD stereoAuxes = UWORD(stereoFX + 2 * mNumberOfStereoFXSends);
    const UWORD mains = UWORD(stereoAuxes + 2 * mNumberOfStereoAuxes);
    const UWORD pafls = UWORD(mains + MainBusCount());
    const UWORD monoMatrices = UWORD(pafls + 2 * mNumberOfPAFLs);
    const UWORD stereoMatrices = UWORD(monoMatrices + mNumberOfMonoMatrices);
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return monoGroups;
    case STEREO_GROUP_CHANNEL:
        return stereoGroups;
    case MONO_FX_SEND_CHANNEL:
        return monoFX;
    case MONO_AUX_CHANNEL:
        return monoAuxes;
    case STEREO_FX_SEND_CHANNEL:
        return stereoFX;
    case STEREO_AUX_CHANNEL:
        return stereoAuxes;
    case MAIN_CHANNEL:
        return mains;
    case STEREO_PAFL_CHANNEL:
        return pafls;
    case MONO_MATRIX_CHANNEL:
        return monoMatrices;
    case STEREO_MATRIX_CHANNEL:
        return stereoMatrices;
    default:
        // The same value as the start of the mono groups, so the caller has to rule out types
        // without a block beforehand, as GetNumberOfMixChannel does.
        return 0;
    }
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeFromMixNumber(UBYTE mix) const
{
    return GetChannelStripKeyFromMixNumber(mix).mChannelStripType;
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const
{
    return GetChannelStripKeyFromMixNumber(mix).mChannelStripNumber;
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromMixNumber(UBYTE mix) const
{
    const sMixPosition position = Locate(mix);
    // Hides PAFL buses from the ordinary lookups, which are built on this key. The IncPAFL forms
    // call Locate directly and so still see them.
    if (position.mType == STEREO_PAFL_CHANNEL)
        return UNUSED_CHANNEL_KEY;
    return {position.mType, position.mNumber};
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeIncPAFLFromMixNumber(UBYTE mix) const
{
    return Locate(mix).mType;
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE mix) const
{
    return Locate(mix).mNumber;
}

const char *sMixerConfigurationSettings::GetChannelStripTypeNameFromMixNumber(UBYTE mix) const
{
    switch (GetChannelStripTypeFromMixNumber(mix))
    {
    case MONO_GROUP_CHANNEL:
        return "Mono Group";
    case STEREO_GROUP_CHANNEL:
        return "Stereo Group";
    case MONO_AUX_CHANNEL:
        return "Mono Aux";
    case STEREO_AUX_CHANNEL:
        return "Stereo Aux";
    case MONO_FX_SEND_CHANNEL:
        return "Mono FX";
    case STEREO_FX_SEND_CHANNEL:
        return "Stereo FX";
    case MAIN_CHANNEL:
        return "Main";
    case MONO_MATRIX_CHANNEL:
        return "Mono Matrix";
    case STEREO_MATRIX_CHANNEL:
        return "Stereo Matrix";
    case MONO_WEDGE_CHANNEL:
        return "Mono Wedge";
    case STEREO_IEM_CHANNEL:
        return "Stereo IEM";
    default:
        // PAFL buses end here as well as numbers past the last block, since the type lookup above
        // hides them. The result is null, so it can't go straight into a text format.
        ERR_TRACE("MixChannel = %d Not found!", mix);
        return nullptr;
    }
}

// Gives three kinds of answer: null for a PAFL bus or a number past the end, an empty text for a
// mono bus, and the side for a bus of a stereo pair.
const char *sMixerConfigurationSettings::GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const
{
    const sMixPosition position = Locate(mix);
    switch (position.mType)
    {
    case NO_CHANNEL_STRIP:
    case STEREO_PAFL_CHANNEL:
        return nullptr;
    default:
        if (!IsMixChannelStereo(mix))
            return "";
        return IsMixChannelStereoLHS(mix) ? "Left" : "Right";
    }
}

// PAFL buses answer false here although Locate halves their offsets, because IsStereoMixType does
// not include them.
bool sMixerConfigurationSettings::IsMixChannelStereo(UBYTE mix) const
{
    const sMixPosition position = Locate(mix);
    if (MixerConfigurationSettings::IsStereoMixType(position.mType))
        return true;
    if (position.mType == MAIN_CHANNEL && mMainLRStereo)
        return position.mOffset == 0 || position.mOffset == 1 || position.mOffset == 4 || position.mOffset == 5;
    return false;
}

bool sMixerConfigurationSettings::IsMixChannelStereoLHS(UBYTE mix) const
{
    const sMixPosition position = Locate(mix);
    // Tests the mix number itself and not the offset in the block. With a stereo block starting at
    // bus 20, bus 20 is left and 21 is right.
    if (MixerConfigurationSettings::IsStereoMixType(position.mType))
        return (mix % 2) == 0;
    if (position.mType == MAIN_CHANNEL && mMainLRStereo)
        return position.mOffset == 0 || position.mOffset == 4;
    // Mono buses also answer false, so false means a right side only after IsMixChannelStereo has
    // answered true.
    return false;
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(const sChannelStripKey &key) const
{
    return GetNumberOfMixChannel(key.mChannelStripType, key.mChannelStripNumber);
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    if (IsCountedMixType(type) || type == STEREO_PAFL_CHANNEL)
    {
        const UBYTE count = type == STEREO_PAFL_CHANNEL ? mNumberOfPAFLs : GetNumberOfChannels(type);
        // Without this limit a number past the count would land in a later block: with 10 mono
        // groups, number 10 would give the first bus behind them.
        if (number >= count)
            return NO_MIX;
        const bool stereo = type == STEREO_PAFL_CHANNEL || MixerConfigurationSettings::IsStereoMixType(type);
        // A stereo strip takes two buses: strip 1 of a block starting at 20 gives 20 + 2 * 1 = 22,
        // its left bus.
        return UBYTE(StartOfBlock(type) + (stereo ? 2 * number : number));
    }
    switch (type)
    {
    case MAIN_CHANNEL:
        // Mains are limited by reserved buses, not by active strips. In LCR mode number 3 still
        // gets a mix number, although DoesMixChannelExist denies that strip.
        if (number >= MainBusCount())
            return NO_MIX;
        return UBYTE(StartOfBlock(type) + number);
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return NO_MIX;
    case MONO_PAFL_CHANNEL:
        ERR_TRACE("MONO_PAFL_CHANNEL - doesn't currently exist");
        return NO_MIX;
    default:
        ERR_TRACE("Not Valid Function for this type of channel: %d:%d", int(type), number);
        return NO_MIX;
    }
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(const sChannelStripKey &key) const
{
    return GetBusNumberForMix(key.mChannelStripType, key.mChannelStripNumber);
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    // Mains are again tested against their reserved buses, so that each of them can be addressed.
    // Other types must exist as strips, which refuses a PAFL key here even though
    // GetNumberOfMixChannel can map one.
    const bool exists = type == MAIN_CHANNEL ? number < MainBusCount() : DoesMixChannelExist(type, number);
    if (!exists)
    {
        ERR_TRACE("Asking for the Bus for a channel that doesn't exist. ChannelStripType: %d "
                  "ChannelStripTypeNumber: %d",
                  int(type), number);
        // 0 is also a real bus, the first in the layout. A caller that has to tell the two apart
        // must check that the strip exists before asking.
        return 0;
    }
    return GetNumberOfMixChannel(type, number);
}

bool sMixerConfigurationSettings::DoesMixChannelExist(const sChannelStripKey &key) const
{
    return DoesMixChannelExist(key.mChannelStripType, key.mChannelStripNumber);
}

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    if (IsCountedMixType(type) || type == MAIN_CHANNEL)
        return number < GetNumberOfChannels(type);
    if (type == NO_CHANNEL_STRIP || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
        return false;
    ERR_TRACE("Checking Mix exists for unhandled type %d:%d", int(type), number);
    return false;
}

bool sMixerConfigurationSettings::IsMainChannelStripNumberValid(UBYTE number) const
{
    if (number >= GetNumberOfActiveMainMixChannels())
        return false;
    // With stereo mains, 1 and 5 are the right halves of strips 0 and 4. In LR mode that leaves
    // strip 0 alone; in LCR mode it leaves 0 and 2.
    return !(mMainLRStereo && (number == 1 || number == 5));
}

UBYTE sMixerConfigurationSettings::GetFXNumberFromChannelStripKey(const sChannelStripKey &key) const
{
    switch (key.mChannelStripType)
    {
    case MONO_FX_SEND_CHANNEL:
        return key.mChannelStripNumber;
    case STEREO_FX_SEND_CHANNEL:
        // Stereo sends follow all the mono ones: with 4 mono sends, stereo send 1 has FX number 5.
        // The strip number is not compared with the count here.
        return UBYTE(mNumberOfMonoFXSends + key.mChannelStripNumber);
    default:
        ERR_TRACE("Asking for FX Number for a channel that isn't FX Send: %d:%d", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        // Also the FX number of the first send, so the trace is what marks a wrong strip type.
        return 0;
    }
}

// Reverses GetFXNumberFromChannelStripKey. With 4 mono and 2 stereo sends, FX 5 is stereo send 1
// and FX 6 gives the unused key.
sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromFXNumber(UBYTE fx) const
{
    if (fx < mNumberOfMonoFXSends)
        return {MONO_FX_SEND_CHANNEL, fx};
    if (fx < mNumberOfMonoFXSends + mNumberOfStereoFXSends)
        return {STEREO_FX_SEND_CHANNEL, UBYTE(fx - mNumberOfMonoFXSends)};
    return UNUSED_CHANNEL_KEY;
}

bool sMixerConfigurationSettings::IsValid() const
{
    // A stereo send counts once against the FX limit, as it has a single FX number, but takes two
    // buses in the mix total.
    return mNumberOfMonoFXSends + mNumberOfStereoFXSends <= MAXIMUM_NUMBER_OF_FX_SENDS &&
           GetNumberOfMixes() <= MAXIMUM_NUMBER_OF_MIXES;
}

bool sMixerConfigurationSettings::operator==(const sMixerConfigurationSettings &other) const
{
    // All eleven fields take part. A new field has to be added here, in the message pair and in
    // the stream pair, or two differing records would compare equal.
    return mNumberOfMonoGroups == other.mNumberOfMonoGroups && mNumberOfStereoGroups == other.mNumberOfStereoGroups &&
           mNumberOfMonoFXSends == other.mNumberOfMonoFXSends &&
           mNumberOfStereoFXSends == other.mNumberOfStereoFXSends && mNumberOfMonoAuxes == other.mNumberOfMonoAuxes &&
           mNumberOfStereoAuxes == other.mNumberOfStereoAuxes && mMainMixMode == other.mMainMixMode &&
           mMainLRStereo == other.mMainLRStereo && mNumberOfStereoMatrices == other.mNumberOfStereoMatrices &&
           mNumberOfMonoMatrices == other.mNumberOfMonoMatrices && mNumberOfPAFLs == other.mNumberOfPAFLs;
}

UWORD sMixerConfigurationSettings::PackJTNetMessage(cJTNetMessage &message, UWORD offset) const
{
    // The position in this array is the byte's offset in the message, and UnpackJTNetMessage reads
    // the same offsets back. Here the mode comes before the stereo flag and mono matrices before
    // stereo ones, the reverse of the stream form on both points.
    const UBYTE wire[MESSAGE_LENGTH] = {mNumberOfMonoGroups,        mNumberOfStereoGroups,   mNumberOfMonoFXSends,
                                        mNumberOfStereoFXSends,     mNumberOfMonoAuxes,      mNumberOfStereoAuxes,
                                        mNumberOfMonoMatrices,      mNumberOfStereoMatrices, UBYTE(mMainMixMode),
                                        BoolToUBYTE(mMainLRStereo), mNumberOfPAFLs};
    for (int i = 0; i < MESSAGE_LENGTH; ++i)
        message.SetDataBufferUBYTE(wire[i], offset + i);
    return UWORD(offset + MESSAGE_LENGTH);
}

UWORD sMixerConfigurationSettings::UnpackJTNetMessage(const cJTNetMessage &message, UWORD offset)
{
    mNumberOfMonoGroups = message.GetDataBufferUBYTE(offset + 0);
    mNumberOfStereoGroups = message.GetDataBufferUBYTE(offset + 1);
    mNumberOfMonoFXSends = message.GetDataBufferUBYTE(offset + 2);
    mNumberOfStereoFXSends = message.GetDataBufferUBYTE(offset + 3);
    mNumberOfMonoAuxes = message.GetDataBufferUBYTE(offset + 4);
    mNumberOfStereoAuxes = message.GetDataBufferUBYTE(offset + 5);
    mNumberOfMonoMatrices = message.GetDataBufferUBYTE(offset + 6);
    mNumberOfStereoMatrices = message.GetDataBufferUBYTE(offset + 7);
    // Any byte is accepted as a mode. The two main count functions check it before indexing their
    // tables.
    mMainMixMode = eMainMixMode(message.GetDataBufferUBYTE(offset + 8));
    mMainLRStereo = UBYTEToBool(message.GetDataBufferUBYTE(offset + 9));
    mNumberOfPAFLs = message.GetDataBufferUBYTE(offset + 10);
    return UWORD(offset + MESSAGE_LENGTH);
}

QIODevice &operator<<(QIODevice &device, const sMixerConfigurationSettings &settings)
{
    // One version byte, eleven fields and the sentinel make 13. This order is a stored format:
    // changing it without a new STREAM_VERSION would make existing data load into the wrong
    // fields.
    const char bytes[13] = {char(sMixerConfigurationSettings::STREAM_VERSION),
                            char(settings.mNumberOfMonoGroups),
                            char(settings.mNumberOfStereoGroups),
                            char(settings.mNumberOfMonoFXSends),
                            char(settings.mNumberOfStereoFXSends),
                            char(settings.mNumberOfMonoAuxes),
                            char(settings.mNumberOfStereoAuxes),
                            char(BoolToUBYTE(settings.mMainLRStereo)),
                            char(settings.mMainMixMode),
                            char(settings.mNumberOfStereoMatrices),
                            char(settings.mNumberOfMonoMatrices),
                            char(settings.mNumberOfPAFLs),
                            char(sMixerConfigurationSettings::STREAM_SENTINEL)};
    device.write(bytes, 1);
    device.write(bytes + 1, 12);
    return device;
}

QIODevice &operator>>(QIODevice &device, sMixerConfigurationSettings &settings)
{
    char version = 0;
    if (device.read(&version, 1) != 1)
    {
        ERR_TRACE("Mixer Configuration Settings missing from stream");
        return device;
    }
    // Only the version byte has been consumed at this point, so after a mismatch the other 12
    // bytes are still unread in the device.
    if (UBYTE(version) != sMixerConfigurationSettings::STREAM_VERSION)
    {
        ERR_TRACE("Invalid Mixer Configuration Settings Version: %d", UBYTE(version));
        return device;
    }
    // Holds the eleven fields and the sentinel. Reading them into a local buffer first means no
    // field is assigned until all 12 bytes have arrived.
    char bytes[12];
    const qint64 got = device.read(bytes, sizeof(bytes));
    if (got != qint64(sizeof(bytes)))
    {
        ERR_TRACE("Mixer Configuration Settings cut short: %d of 12 bytes", int(got));
        return device;
    }
    // Plain char may be signed; read as UBYTE, values above 127 stay positive in the sentinel test
    // and its trace.
    const UBYTE *b = reinterpret_cast<const UBYTE *>(bytes);
    settings.mNumberOfMonoGroups = b[0];
    settings.mNumberOfStereoGroups = b[1];
    settings.mNumberOfMonoFXSends = b[2];
    settings.mNumberOfStereoFXSends = b[3];
    settings.mNumberOfMonoAuxes = b[4];
    settings.mNumberOfStereoAuxes = b[5];
    settings.mMainLRStereo = UBYTEToBool(b[6]);
    settings.mMainMixMode = eMainMixMode(b[7]);
    settings.mNumberOfStereoMatrices = b[8];
    settings.mNumberOfMonoMatrices = b[9];
    settings.mNumberOfPAFLs = b[10];
    if (b[11] != sMixerConfigurationSettings::STREAM_SENTINEL)
        ERR_TRACE("Unexpected Mixer Configuration Data sentinel: %d", b[11]);
    return device;
}
