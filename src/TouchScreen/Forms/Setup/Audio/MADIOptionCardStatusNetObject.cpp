/*
 * Unpacks a card's status and receiver configuration messages into single parameters, and packs
 * edits of single fields back into one configuration message. EntrypointMessage sorts incoming
 * messages by parameter number; the handlers keep what they read in mLinks and publish it. An
 * edited field goes the other way: FieldReceived stores it, then PackAndSendRXConfigMessage sends
 * the ten stored bytes. UpdateNewObject answers new links from the same mLinks, so a value has to
 * be stored there to reach a control that links late.
 */
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace MADIOptionCardStatusDetail
{
// Bytes of one link in the status message: the count, then the flags.
constexpr int STATUS_LINK_BYTES = 1 + cMADIOptionCardStatusNetObject::FLAGS;
// The editable fields run from 0x1002 to 0x100B, the + 1 taking in link 2 of the last pair;
// LAST_PARAMETER becomes 0x1023 in the same way.
constexpr int FIRST_FIELD = cMADIOptionCardStatusNetObject::P_IGNORE_PARITY;
constexpr int LAST_FIELD = cMADIOptionCardStatusNetObject::P_FIFTH_VALUE + 1;
constexpr int LAST_PARAMETER = cMADIOptionCardStatusNetObject::P_ACTIVE_INVERTED + 1;
} // namespace MADIOptionCardStatusDetail

cMADIOptionCardStatusNetObject::cMADIOptionCardStatusNetObject(const char *name, const char *cardObjectName)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
{
    CreateAssignments(cardObjectName);
}

void cMADIOptionCardStatusNetObject::CreateAssignments(const char *cardObjectName)
{
    const std::string own = ProcessingLinks::NameOf(this);
    ProcessingLinks::Queue(cardObjectName, OptionCardProtocol::MADI_SETUP_P_STATUS, own, P_STATUS, false, false);
    // Unlike the status link above, this one carries data both ways, as PackAndSendRXConfigMessage
    // publishes on the parameter that also receives the card's configuration.
    ProcessingLinks::Queue(cardObjectName, OptionCardProtocol::MADI_SETUP_P_LINK_CONFIGURATION, own, P_CONFIGURATION,
                           true, true);
}

// Channel counts and flags, 0x100C and up, are not accepted as input here: they go to the base
// class, since mLinks takes them from the status message alone.
void cMADIOptionCardStatusNetObject::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MADIOptionCardStatusDetail;
    if (message.mMethod == P_STATUS)
        StatusReceived(message);
    else if (message.mMethod == P_CONFIGURATION)
        ConfigurationReceived(message);
    else if (message.mMethod >= FIRST_FIELD && message.mMethod <= LAST_FIELD)
        FieldReceived(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cMADIOptionCardStatusNetObject::StatusReceived(const cJTNetMessage &message)
{
    using namespace MADIOptionCardStatusDetail;
    // A longer message passes and its tail is ignored; a short one is dropped whole, so mLinks
    // never takes half a status.
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("Unexpected message length %d for the MADI card status", int(message.GetLength()));
        return;
    }
    for (int link = 0; link < LINKS; ++link)
    {
        sLink &state = mLinks[size_t(link)];
        // Byte 0 is skipped. Link 1 starts at byte 1 and link 2 at 1 + 12 = 13, whose last flag is
        // byte 13 + 1 + 10 = 24, the end of the 25 bytes.
        const int first = 1 + link * STATUS_LINK_BYTES;
        state.mChannelCount = message.GetDataBufferUBYTE(first);
        PublishWord(UWORD(P_CHANNEL_COUNT + link), state.mChannelCount);
        for (int k = 0; k < FLAGS; ++k)
        {
            const UBYTE byte = message.GetDataBufferUBYTE(first + 1 + k);
            state.mFlags[size_t(k)] = byte != 0 ? 1 : 0;
            // Each flag has two neighbouring parameters, one per link: k = 3 on link 2 gives
            // 0x100E + 6 + 1 = 0x1015, its stream lock.
            PublishByte(UWORD(P_SYMBOL_ERROR + 2 * k + link), byte);
        }
    }
}

void cMADIOptionCardStatusNetObject::ConfigurationReceived(const cJTNetMessage &message)
{
    if (message.GetLength() < CONFIGURATION_LENGTH)
    {
        ERR_TRACE("Unexpected message length %d for the MADI receiver configuration", int(message.GetLength()));
        return;
    }
    for (int link = 0; link < LINKS; ++link)
        for (int field = 0; field < CONFIGURATION_FIELDS; ++field)
        {
            const UBYTE byte = message.GetDataBufferUBYTE(link * CONFIGURATION_FIELDS + field);
            // The last of the five fields is a value and keeps its byte; the four before it are
            // flags, stored as 0 or 1.
            const bool flag = field < CONFIGURATION_FIELDS - 1;
            mLinks[size_t(link)].mConfiguration[size_t(field)] = flag ? UBYTE(byte != 0 ? 1 : 0) : byte;
            PublishByte(UWORD(P_IGNORE_PARITY + 2 * field + link), byte);
        }
}

void cMADIOptionCardStatusNetObject::FieldReceived(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Unexpected message length 0 for MADI receiver field 0x%04X", unsigned(message.mMethod));
        return;
    }
    // Turns the parameter number back into field and link: 0x1009 has offset 7, thus field 3
    // (ignore symbol error) and link index 1. This works because each pair starts on an even
    // number.
    const int offset = message.mMethod - P_IGNORE_PARITY;
    const int field = offset / 2;
    const int link = offset & 1;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const bool flag = field < CONFIGURATION_FIELDS - 1;
    mLinks[size_t(link)].mConfiguration[size_t(field)] = flag ? UBYTE(byte != 0 ? 1 : 0) : byte;
    // The configuration travels only as a whole, so one changed field goes out with the other nine
    // as last stored.
    PackAndSendRXConfigMessage();
}

void cMADIOptionCardStatusNetObject::PackAndSendRXConfigMessage()
{
    cJTNetMessage message(CONFIGURATION_LENGTH);
    message.SetLength(CONFIGURATION_LENGTH);
    // The layout matches the one ConfigurationReceived reads, link 1 in bytes 0 to 4 and link 2 in
    // 5 to 9; the two must change together.
    for (int link = 0; link < LINKS; ++link)
        for (int field = 0; field < CONFIGURATION_FIELDS; ++field)
            message.SetDataBufferUBYTE(mLinks[size_t(link)].mConfiguration[size_t(field)],
                                       link * CONFIGURATION_FIELDS + field);
    Publish(P_CONFIGURATION, message);
}

// Needs a parameter from 0x1002 to 0x1023, which UpdateNewObject checks first; a lower one would
// index out of range. The tests climb through the ranges, so their order matters: 0x100D is past
// the configuration but below 0x100E, and gives link 2's count.
UWORD cMADIOptionCardStatusNetObject::StoredValue(UWORD parameter) const
{
    const int offset = parameter - P_IGNORE_PARITY;
    const int link = offset & 1;
    const sLink &state = mLinks[size_t(link)];
    if (parameter < P_CHANNEL_COUNT)
        return state.mConfiguration[size_t(offset / 2)];
    if (parameter < P_SYMBOL_ERROR)
        return state.mChannelCount;
    return state.mFlags[size_t((parameter - P_SYMBOL_ERROR) / 2)];
}

void cMADIOptionCardStatusNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    using namespace MADIOptionCardStatusDetail;
    if (sourceMethod < FIRST_FIELD || sourceMethod > LAST_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD value = StoredValue(sourceMethod);
    // The reply has the length that PublishWord and PublishByte use for the same parameter: two
    // bytes for a count, one for the rest.
    const bool word = sourceMethod == P_CHANNEL_COUNT || sourceMethod == P_CHANNEL_COUNT + 1;
    mMessage.SetLength(word ? 2 : 1);
    if (word)
        mMessage.SetDataBufferUWORD(value, 0);
    else
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cMADIOptionCardStatusNetObject::PublishByte(UWORD parameter, UBYTE value)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    Publish(parameter, message);
}

void cMADIOptionCardStatusNetObject::PublishWord(UWORD parameter, UWORD value)
{
    cJTNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
    Publish(parameter, message);
}
