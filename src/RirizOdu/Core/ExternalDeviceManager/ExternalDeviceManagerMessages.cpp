// The manager as a net object: its parameters, the status message that
// shows store and recall and that a connected unit sends, and the values a
// new listener is given. Dispatch thread; reads only the slot objects.
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ExternalDevice/ExternalDevice.h"

#include <cstring>

namespace ExternalDeviceManagerMessagesDetail
{
namespace P = ExternalDeviceProtocol;

// Reads one source as BuildStatus() writes it: the type in the first byte, the number in the next
// two. The last member is not on the wire and becomes 0. The caller must have checked that the
// message reaches this far.
sAudioSource WireSource(const cJTNetMessage &message, int offset)
{
    return sAudioSource{eAudioSourceType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUWORD(offset + 1),
                        0};
}

void PackBytes(cJTNetMessage &into, const std::vector<UBYTE> &bytes)
{
    into.SetLength(UWORD(bytes.size()));
    // data() of an empty vector may be null, which memcpy does not accept even for zero bytes.
    if (!bytes.empty())
        memcpy(into.GetDataBuffer(), bytes.data(), bytes.size());
}
} // namespace ExternalDeviceManagerMessagesDetail

using namespace ExternalDeviceManagerMessagesDetail;

// Gives a header followed by one entry per slot that has a node name and assignments. Entries are
// packed without gaps and carry no slot number: if only slots 3 and 7 qualify, they become entries
// 0 and 1 with a count of 2, and a recall finds the devices by name.
std::vector<UBYTE> cExternalDeviceManager::BuildStatus() const
{
    std::vector<UBYTE> status(P::STATUS_HEADER_LENGTH, 0);
    status[P::STATUS_VERSION_OFFSET] = EXTERNAL_DEVICE_MANAGER_VERSION;
    status[P::STATUS_ACTIVE_OFFSET] = IsShureSystemActive() ? 1 : 0;
    // An inactive system is stored as the bare header, with the count left at 0 by the zero fill.
    if (!IsShureSystemActive())
        return status;
    UBYTE entries = 0;
    for (const auto &device : mDevices)
    {
        if (!device->IsNodeNameSetWithAssignments())
            continue;
        UBYTE entry[P::STATUS_ENTRY_LENGTH] = {};
        // A name that fills the field has no terminating zero, so a reader must limit itself to
        // NODE_NAME_LENGTH, as SetStatus() does. Shorter names are padded with zeros.
        strncpy(reinterpret_cast<char *>(entry), device->GetNodeName(), P::NODE_NAME_LENGTH);
        entry[P::ENTRY_CATEGORY_OFFSET] = UBYTE(device->GetCategory());
        entry[P::ENTRY_CHANNEL_COUNT_OFFSET] = device->GetChannelCount();
        entry[P::ENTRY_QUADVERSITY_OFFSET] = device->GetQuadversityMode();
        for (int c = 0; c < P::NUMBER_OF_CHANNELS; ++c)
        {
            const sAudioSource &source = device->GetAudioSource(c);
            UBYTE *wire = entry + P::ENTRY_SOURCES_OFFSET + P::SOURCE_WIRE_LENGTH * c;
            wire[0] = UBYTE(source.mSourceType);
            // High byte first: source number 0x0123 goes out as 0x01, 0x23.
            wire[1] = UBYTE(source.mSourceNumber >> 8);
            wire[2] = UBYTE(source.mSourceNumber);
        }
        status.insert(status.end(), entry, entry + P::STATUS_ENTRY_LENGTH);
        ++entries;
    }
    // Known only after the loop, because slots may be skipped. With at most 50 slots it fits the
    // byte.
    status[P::STATUS_COUNT_OFFSET] = entries;
    return status;
}

void cExternalDeviceManager::PackStatus(cJTNetMessage &into) const
{
    PackBytes(into, BuildStatus());
}

// Sets the flag and signals it, but does not tell the listeners; ReceiveSystemActive() does that.
void cExternalDeviceManager::ChangeSystemActive(bool active)
{
    mStoredFlags[0] = active ? 1 : 0;
    emit SetShureSystemActive(active);
    if (active)
        return;
    // Only switching off empties the library. The clearing keeps keys that are not muted, so it is
    // requested after the unassigning. Connected devices keep their keys but lose their sources.
    emit UnassignAllChannels();
    emit ClearAllUnconnectedAndMutedDevices();
}

// Replaces the library's assignments with those of a status message. Everything that can be
// refused is checked before the first change, so a refused status leaves flag and devices as they
// were.
bool cExternalDeviceManager::SetStatus(const cJTNetMessage &message)
{
    const int length = message.GetLength();
    // The length is tested first, so the version byte is read only if the header is there.
    if (length < P::STATUS_HEADER_LENGTH || message.GetDataBufferUBYTE(P::STATUS_VERSION_OFFSET) != EXTERNAL_DEVICE_MANAGER_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return false;
    }
    const int entries = message.GetDataBufferUBYTE(P::STATUS_COUNT_OFFSET);
    // The count comes from the sender, so it is held against both the number of slots and the
    // bytes received. A count of 3 needs the header and three whole entries; extra bytes at the
    // end are tolerated.
    if (entries > P::NUMBER_OF_DEVICES || length < P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * entries)
    {
        ERR_TRACE("%s - status of %d bytes refused: it names %d devices", GetName(), length, entries);
        return false;
    }
    const bool active = message.GetDataBufferUBYTE(P::STATUS_ACTIVE_OFFSET) != 0;
    // ChangeSystemActive() is not used because the unassigning and clearing below are due in
    // either case, also when the flag stays the same.
    if (active != IsShureSystemActive())
    {
        mStoredFlags[0] = active ? 1 : 0;
        emit SetShureSystemActive(active);
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(active, 0);
        Publish(P::M_SYSTEM_ACTIVE, mInformMessage);
    }
    // These two must go ahead of the entries: they remove the old assignments and free keys for
    // the restored devices. Emitted later, they would wipe out the sources just recalled.
    emit UnassignAllChannels();
    emit ClearAllUnconnectedAndMutedDevices();
    for (int i = 0; i < entries; ++i)
    {
        const int entry = P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * i;
        const std::string name =
            NodeName(reinterpret_cast<const char *>(message.GetDataBuffer() + entry), P::NODE_NAME_LENGTH);
        const int sources = entry + P::ENTRY_SOURCES_OFFSET;
        emit DeviceSetAllAudioSourceRequested(
            QString::fromUtf8(name.c_str()), message.GetDataBufferUBYTE(entry + P::ENTRY_CATEGORY_OFFSET),
            message.GetDataBufferUBYTE(entry + P::ENTRY_CHANNEL_COUNT_OFFSET),
            message.GetDataBufferUBYTE(entry + P::ENTRY_QUADVERSITY_OFFSET), WireSource(message, sources),
            WireSource(message, sources + P::SOURCE_WIRE_LENGTH), WireSource(message, sources + 2 * P::SOURCE_WIRE_LENGTH),
            WireSource(message, sources + 3 * P::SOURCE_WIRE_LENGTH));
    }
    return true;
}

void cExternalDeviceManager::ReceiveAssignment(const cJTNetMessage &message)
{
    if (message.GetLength() < P::ASSIGN_LENGTH)
    {
        ERR_TRACE("%s - assignment of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE channel = message.GetDataBufferUBYTE(P::ASSIGN_CHANNEL_OFFSET);
    if (channel >= P::NUMBER_OF_CHANNELS)
    {
        ERR_TRACE("%s - assignment to channel %d refused", GetName(), int(channel));
        return;
    }
    const std::string name = NodeName(reinterpret_cast<const char *>(message.GetDataBuffer()), P::NODE_NAME_LENGTH);
    // The change is only requested here, and the relay below does not wait for its outcome. It
    // goes out even if the worker finds no device of that name.
    emit DeviceSetAudioSourceRequested(QString::fromUtf8(name.c_str()), channel,
                                       WireSource(message, P::ASSIGN_KIND_OFFSET));
    InformOtherObjects(message);
}

// Keeps the value for UpdateNewObject(), which can then answer a new listener on the dispatch
// thread without taking the key lock.
void cExternalDeviceManager::ReceiveFlag(const cJTNetMessage &message, bool &received)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - parameter 0x%04X without its value", GetName(), int(message.mMethod));
        return;
    }
    received = message.GetDataBufferUBYTE(0) != 0;
    InformOtherObjects(message);
}

// The flag itself is relayed each time, changed or not. A user's request that changes nothing,
// such as switching on an active system, goes no further.
void cExternalDeviceManager::ReceiveSystemActive(const cJTNetMessage &message, bool fromUser)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - parameter 0x%04X without its value", GetName(), int(message.mMethod));
        return;
    }
    const bool active = message.GetDataBufferUBYTE(0) != 0;
    // Must be worked out before ChangeSystemActive(), which overwrites the flag compared here.
    const bool changed = active != IsShureSystemActive();
    if (changed)
        ChangeSystemActive(active);
    if (!fromUser)
        InformOtherObjects(message);
    else if (changed)
    {
        // Handled as the flag itself is, then told as the flag.
        InformOtherObjects(message);
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(active, 0);
        Publish(P::M_SYSTEM_ACTIVE, mInformMessage);
    }
}

void cExternalDeviceManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    {
        const int before = message.GetLength();
        if (!SetStatus(message))
            return;
        // A recalled store is passed on under M_STATUS with the same bytes, so listeners of the
        // status learn of a recall as they do of a status sent directly. The connection and source
        // of the original message are carried over.
        cJTNetMessage relayed{UWORD(before)};
        relayed.mConnectionId = message.mConnectionId;
        relayed.mSource = message.mSource;
        relayed.mMethod = P::M_STATUS;
        relayed.SetLength(UWORD(before));
        if (before > 0)
            memcpy(relayed.GetDataBuffer(), message.GetDataBuffer(), size_t(before));
        InformOtherObjects(relayed);
        return;
    }
    case M_ALL_GET_CURRENT_STORE:
        // The reply takes no message argument, so the status has to be in mMessage before
        // SendReply() is called.
        PackStatus(mMessage);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case P::M_UNASSIGN_ALL_SOURCES:
        // Like the two commands below, this needs no data: the work is queued for the worker
        // thread and the command relayed at once.
        emit UnassignAllChannels();
        InformOtherObjects(message);
        return;
    case P::M_UNASSIGN_UNCONNECTED_DEVICES:
        emit UnassignAllUnconnectedChannels();
        InformOtherObjects(message);
        return;
    case P::M_CLEAR_OFFLINE_AND_UNCONNECTED:
        emit ClearAllUnconnectedAndMutedDevices();
        InformOtherObjects(message);
        return;
    case P::M_ASSIGN_AUDIO_SOURCE:
        ReceiveAssignment(message);
        return;
    case P::M_STATUS:
        // A refused status is not relayed, so other objects do not take over what this one
        // rejected.
        if (SetStatus(message))
            InformOtherObjects(message);
        return;
    case P::M_DEVICES_REGISTERED:
        ReceiveFlag(message, mDevicesRegisteredReceived);
        return;
    case P::M_DEVICE_CAPACITY_EXCEEDED:
        ReceiveFlag(message, mCapacityExceededReceived);
        return;
    case P::M_SYSTEM_ACTIVE:
        ReceiveSystemActive(message, false);
        return;
    case P::M_SET_SYSTEM_ACTIVE:
        ReceiveSystemActive(message, true);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// Gives a new listener the present value. sourceMethod selects which value, while
// destinationMethod is the listener's method it is sent to.
void cExternalDeviceManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P::M_STATUS:
        PackStatus(mMessage);
        break;
    case P::M_DEVICES_REGISTERED:
    case P::M_DEVICE_CAPACITY_EXCEEDED:
    case P::M_SYSTEM_ACTIVE:
        mMessage.SetLength(1);
        // The two library flags are answered from the copies last received as messages, not from
        // the state kept under the key lock.
        mMessage.SetDataBufferUBYTE(sourceMethod == P::M_SYSTEM_ACTIVE        ? IsShureSystemActive()
                                    : sourceMethod == P::M_DEVICES_REGISTERED ? mDevicesRegisteredReceived
                                                                              : mCapacityExceededReceived,
                                    0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        // Returns instead of breaking, because mMessage has not been filled here and must not be
        // sent by the reply below.
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
