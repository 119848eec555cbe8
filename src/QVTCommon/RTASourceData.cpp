/*
 * Stores one analyser's source choice and moves it to and from its 6-byte record. Unpacking checks
 * length and version before it touches a field, then overwrites the fields and compares the result
 * with a copy taken beforehand. Its return value therefore means "changed", and false covers a
 * refused record as well as an identical one.
 */
#include "QVTCommon/RTASourceData.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

sRTASourceData::sRTASourceData(bool channelLocked, const sChannelStripKey &lockedChannel, bool paflOverride,
                               UBYTE paflNumber)
{
    UpdateValues(channelLocked, lockedChannel, paflOverride, paflNumber);
}

void sRTASourceData::UpdateValues(bool channelLocked, const sChannelStripKey &lockedChannel, bool paflOverride,
                                  UBYTE paflNumber)
{
    mChannelLocked = channelLocked;
    mLockedChannel = lockedChannel;
    mPAFLOverride = paflOverride;
    mPAFLNumber = paflNumber;
}

void sRTASourceData::PackMessage(cJTNetMessage &message, int &cursor) const
{
    // Byte order: version, locked, strip type, strip number, PAFL override, PAFL bus.
    // UnpackMessage reads the same offsets, so the two must change together.
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, cursor);
    message.SetDataBufferUBYTE(BoolToUBYTE(mChannelLocked), cursor + 1);
    message.SetDataBufferUBYTE(UBYTE(mLockedChannel.mChannelStripType), cursor + 2);
    message.SetDataBufferUBYTE(mLockedChannel.mChannelStripNumber, cursor + 3);
    message.SetDataBufferUBYTE(BoolToUBYTE(mPAFLOverride), cursor + 4);
    message.SetDataBufferUBYTE(mPAFLNumber, cursor + 5);
    cursor += SIZE_OF_DATA;
}

bool sRTASourceData::UnpackMessage(const cJTNetMessage &message, int &cursor)
{
    // The cursor is a signed int here, so a negative one is refused too. The cursor stays where it
    // was after this failure.
    if (cursor < 0 || cursor + SIZE_OF_DATA > int(message.GetLength()))
    {
        ERR_TRACE("RTASourceData of %d bytes at %d is too short", int(message.GetLength()), cursor);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(cursor);
    // Only the version byte is consumed, since the length of another version's record is unknown.
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTASourceData Version: %d", int(version));
        ++cursor;
        return false;
    }
    // This copy must be taken before the first assignment, or the comparison at the end would find
    // no change.
    const sRTASourceData old = *this;
    mChannelLocked = UBYTEToBool(message.GetDataBufferUBYTE(cursor + 1));
    mLockedChannel.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(cursor + 2));
    mLockedChannel.mChannelStripNumber = message.GetDataBufferUBYTE(cursor + 3);
    mPAFLOverride = UBYTEToBool(message.GetDataBufferUBYTE(cursor + 4));
    const UBYTE paflNumber = message.GetDataBufferUBYTE(cursor + 5);
    // A bus past the PAFL table would be stored, reported and shown as one
    // there is not: only the bus is refused, the lock and the override
    // stand on their own.
    if (paflNumber < RTAControlProtocol::NUMBER_OF_PAFL_ACTIVE)
        mPAFLNumber = paflNumber;
    else
        ERR_TRACE("RTASourceData with PAFL bus %d refused", int(paflNumber));
    // The full record is consumed even when its bus was refused, so whatever follows is still read
    // from the right place. The result is then true only if the lock, the channel or the override
    // changed.
    cursor += SIZE_OF_DATA;
    return old != *this;
}

// UnpackMessage detects changes through this comparison; a field left out here would change
// without being reported.
bool sRTASourceData::operator==(const sRTASourceData &other) const
{
    return mChannelLocked == other.mChannelLocked && mLockedChannel == other.mLockedChannel &&
           mPAFLOverride == other.mPAFLOverride && mPAFLNumber == other.mPAFLNumber;
}
