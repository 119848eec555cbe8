/*
 * Custom I/O names live directly in non-volatile memory: the constructor collects one pointer per
 * field, and each later change writes through these pointers, so nothing has to be saved
 * separately. Single names and whole statuses arrive by message and pass through the same cutting
 * and zero-filling step, which lets a status be compared with the store byte for byte. Replies are
 * built in mMessage, while names changed by a status go out in mInformMessage.
 */
#include "QVTCommon/IOCustomNameManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelNameText.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"

#include <cstring>

namespace IOCustomNameManagerDetail
{
// Has static lifetime, so a caller given it for an index out of range may keep the pointer.
const char EMPTY_NAME[IOCustomNameProtocol::NAME_FIELD_SIZE] = {};

// Writes at most 18 bytes of `text` (read no further than `available`) into
// the 19-byte field, the rest zero.
void StoreInField(char *field, const char *text, size_t available)
{
    // Both bounds count: a 5-byte message without a NUL gives 5 characters, and a 30-byte one
    // gives 18, leaving byte 18 as the terminator.
    const size_t limit = available < size_t(IOCustomNameProtocol::NAME_LENGTH) ? available
                                                                                : IOCustomNameProtocol::NAME_LENGTH;
    const size_t length = ChannelNameText::BoundedLength(text, limit);
    // Clearing the whole field first wipes the tail of a longer old name, which SameName would
    // otherwise see as a difference.
    memset(field, 0, IOCustomNameProtocol::NAME_FIELD_SIZE);
    memcpy(field, text, length);
}

// The first 18 characters of `text` equal the stored name.
bool SameName(const char *field, const char *text)
{
    // The candidate gets the same cut and zero fill as a stored name, so bytes after the NUL in
    // `text` do not count as a change. `text` must have 18 readable bytes unless a NUL comes
    // earlier.
    char candidate[IOCustomNameProtocol::NAME_FIELD_SIZE];
    StoreInField(candidate, text, IOCustomNameProtocol::NAME_LENGTH);
    return memcmp(candidate, field, IOCustomNameProtocol::NAME_FIELD_SIZE) == 0;
}
} // namespace IOCustomNameManagerDetail

cIOCustomNameManager::cIOCustomNameManager(const char *name, int numberOfNames, cNonVolatileStorageManager &storage)
    : cNetObject(name, UWORD(numberOfNames)), mNames(size_t(numberOfNames), nullptr)
{
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // The loop variable is a reference to the pointer, so this fills mNames itself. The memory
    // belongs to the store; with 8 names the manager asks for 2 + 8 * 19 + 2 = 156 bytes in all.
    for (char *&field : mNames)
        field = static_cast<char *>(storage.AllocateBBSRAM(IOCustomNameProtocol::NAME_FIELD_SIZE));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        // Names are cleared before the sentinels are written: a start cut short during the
        // clearing leaves the sentinels wrong, and the next start clears again.
        Reset();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    // A damaged store never hands out an unterminated name.
    for (char *field : mNames)
        field[IOCustomNameProtocol::NAME_LENGTH] = 0;
}

cIOCustomNameManager::~cIOCustomNameManager() = default;

int cIOCustomNameManager::GetStatusLength() const { return IOCustomNameProtocol::StatusLength(GetNumberOfNames()); }

const char *cIOCustomNameManager::GetCustomName(int index) const
{
    // The answer points into the live field, so a caller that keeps it sees later changes to the
    // name.
    return index >= 0 && index < GetNumberOfNames() ? mNames[size_t(index)] : IOCustomNameManagerDetail::EMPTY_NAME;
}

void cIOCustomNameManager::Reset()
{
    for (char *field : mNames)
        memset(field, 0, IOCustomNameProtocol::NAME_FIELD_SIZE);
}

void cIOCustomNameManager::EntrypointMessage(cJTNetMessage &message)
{
    // This test is the only range check on the index: SetNameFromMessage and FillName use it as
    // given. With 8 names, 0x1007 is the last one taken here and 0x1008 falls through to the
    // switch.
    if (IsName(message.mMethod))
    {
        SetNameFromMessage(message, message.mMethod - PARAMETER_BASE);
        return;
    }
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cIOCustomNameManager::SetNameFromMessage(const cJTNetMessage &message, int index)
{
    // A name is cut to its field, never refused: a shorter message is read
    // no further than its end.
    IOCustomNameManagerDetail::StoreInField(mNames[size_t(index)], message.GetDataBufferString(0),
                                            message.GetLength());
    // Sent on even when the name is unchanged, and as it arrived: listeners may get more than the
    // 18 characters kept.
    InformOtherObjects(message);
}

void cIOCustomNameManager::FillName(cJTNetMessage &message, int index) const
{
    // The full field goes out whatever the length of the name, so an empty name is 19 zero bytes
    // and not an empty message.
    message.SetLength(IOCustomNameProtocol::NAME_FIELD_SIZE);
    memcpy(message.GetDataBuffer(), mNames[size_t(index)], IOCustomNameProtocol::NAME_FIELD_SIZE);
}

void cIOCustomNameManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (!IsName(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The source method picks the name, while the reply goes to the method the new listener asked
    // for.
    FillName(mMessage, sourceMethod - PARAMETER_BASE);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cIOCustomNameManager::GetStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(UWORD(GetStatusLength()));
    UBYTE *buffer = mMessage.GetDataBuffer();
    buffer[0] = IOCustomNameProtocol::STATUS_VERSION;
    // Name n starts at 1 + 19 * n, so name 2 fills bytes 39 to 57. SetStatus reads by the same
    // offsets.
    for (size_t n = 0; n < mNames.size(); ++n)
        memcpy(buffer + 1 + n * IOCustomNameProtocol::NAME_FIELD_SIZE, mNames[n],
               IOCustomNameProtocol::NAME_FIELD_SIZE);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cIOCustomNameManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != IOCustomNameProtocol::STATUS_VERSION)
    {
        ERR_TRACE("Bad version number in StageBoxIOCustomNameManager message, Version = %d",
                  message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0)));
        return;
    }
    // Both checks come before the first write, so a refused status leaves no name half changed.
    // Bytes beyond the needed length are ignored.
    if (message.GetLength() < GetStatusLength())
    {
        ERR_TRACE("Custom I/O name status of %d bytes refused, %d needed", int(message.GetLength()),
                  GetStatusLength());
        return;
    }
    for (size_t n = 0; n < mNames.size(); ++n)
    {
        const char *text = message.GetDataBufferString(int(1 + n * IOCustomNameProtocol::NAME_FIELD_SIZE));
        if (IOCustomNameManagerDetail::SameName(mNames[n], text))
            continue;
        // The store comes before FillName, which reads the name back from the field to publish it.
        IOCustomNameManagerDetail::StoreInField(mNames[n], text, IOCustomNameProtocol::NAME_LENGTH);
        FillName(mInformMessage, int(n));
        Publish(UWORD(PARAMETER_BASE + n), mInformMessage);
    }
}
