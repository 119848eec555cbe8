// The manager as a net object: its parameters, the status message that
// shows store and recall and that a connected unit sends, the enable
// switch, and the values a new listener is given. Dispatch thread; reads
// only the slot objects' stored values.
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"

#include <cstring>

namespace SennheiserMediaControlManagerMessagesDetail
{
namespace P = SennheiserMediaControlProtocol;

// The message length is a UWORD, so the bytes must number at most 65535. An empty vector sets
// length 0 and skips the copy, since its data() may be null.
void PackBytes(cJTNetMessage &into, const std::vector<UBYTE> &bytes)
{
    into.SetLength(UWORD(bytes.size()));
    if (!bytes.empty())
        memcpy(into.GetDataBuffer(), bytes.data(), bytes.size());
}

// Writes three bytes, the kind and then the index with its high byte first: index 300 becomes 1,
// 44. WireWord reads the index back in the same order, so the two must change together.
void PutRoute(UBYTE *at, UBYTE kind, UWORD index)
{
    at[0] = kind;
    at[1] = UBYTE(index >> 8);
    at[2] = UBYTE(index);
}

// Needs two readable bytes at `at`; 1, 44 gives 1 * 256 + 44 = 300.
UWORD WireWord(const UBYTE *at)
{
    return UWORD((at[0] << 8) | at[1]);
}

// The NUL-terminated text of an id field of `room` bytes at `at`, or false
// when it has no NUL there.
bool FieldText(const UBYTE *at, int room, std::string &text)
{
    // A negative room has to stop here, because the cast to size_t below would turn it into a huge
    // search length.
    if (at == nullptr || room <= 0)
        return false;
    const void *end = memchr(at, '\0', size_t(room));
    if (end == nullptr)
        return false;
    // The NUL itself is left out. A field that starts with NUL gives an empty text and still
    // counts as found.
    text.assign(reinterpret_cast<const char *>(at), size_t(static_cast<const UBYTE *>(end) - at));
    return true;
}
} // namespace SennheiserMediaControlManagerMessagesDetail

using namespace SennheiserMediaControlManagerMessagesDetail;

// The layout is a header followed by one fixed-length entry for each device that is initialised
// with assignments. SetStatus reads the same layout, so a change here needs one there and another
// STATUS_VERSION.
std::vector<UBYTE> cSennheiserMediaControlManager::BuildStatus() const
{
    // The zero fill matters for the early return below: a disabled system gives the bare header
    // with a count of 0, which SetStatus accepts as a status without devices.
    std::vector<UBYTE> status(P::STATUS_HEADER_LENGTH, 0);
    status[P::STATUS_VERSION_OFFSET] = STATUS_VERSION;
    status[P::STATUS_ENABLED_OFFSET] = IsSystemEnabled() ? 1 : 0;
    if (!IsSystemEnabled())
        return status;
    UBYTE entries = 0;
    for (const auto &device : mDevices)
    {
        if (!device->IsDeviceInitialisedWithAssignments())
            continue;
        // strncpy adds no NUL to an id that fills INIT_ID_LENGTH. The bytes it leaves alone stay
        // zero from here, and FieldText depends on a NUL when the status is read back.
        UBYTE entry[P::STATUS_ENTRY_LENGTH] = {};
        strncpy(reinterpret_cast<char *>(entry + P::ENTRY_INIT_ID_OFFSET), device->GetInitId(), P::INIT_ID_LENGTH);
        PutRoute(entry + P::ENTRY_SOURCE_OFFSET, UBYTE(device->GetAudioSource().mSourceType),
                 device->GetAudioSource().mSourceNumber);
        PutRoute(entry + P::ENTRY_TARGET_LEFT_OFFSET, UBYTE(device->GetAudioTargetLeft().mTargetType),
                 device->GetAudioTargetLeft().mTargetNumber);
        PutRoute(entry + P::ENTRY_TARGET_RIGHT_OFFSET, UBYTE(device->GetAudioTargetRight().mTargetType),
                 device->GetAudioTargetRight().mTargetNumber);
        status.insert(status.end(), entry, entry + P::STATUS_ENTRY_LENGTH);
        ++entries;
    }
    // The count can only be written now, since slots without assignments were skipped: with 8
    // slots of which 3 qualify it is 3.
    status[P::STATUS_COUNT_OFFSET] = entries;
    return status;
}

void cSennheiserMediaControlManager::PackStatus(cJTNetMessage &into) const
{
    PackBytes(into, BuildStatus());
}

// Returns true only when the state really changed, which ReceiveEnable uses to decide whether to
// publish. The flag is stored before the signal, so a receiver that asks IsSystemEnabled already
// gets the new state.
bool cSennheiserMediaControlManager::UpdateSennheiserMediaControlEnabled(bool enabled)
{
    if (enabled == IsSystemEnabled())
        return false;
    mStoredFlags[0] = enabled ? 1 : 0;
    emit SennheiserMediaControlSystemEnableSignal(enabled);
    if (!enabled)
    {
        // The clearing picks unconnected keys that have no target set, so it follows the
        // unassigning. Both take the key lock themselves.
        UnassignAllChannels();
        ClearAllUnconnectedAndMutedDevices();
    }
    return true;
}

// Checks the whole message before it changes anything, so a refused status leaves devices and
// enable state as they were. An accepted one replaces the present devices: everything is removed
// first and the entries are then requested one by one.
bool cSennheiserMediaControlManager::SetStatus(const cJTNetMessage &message)
{
    const int length = message.GetLength();
    if (length < P::STATUS_HEADER_LENGTH)
    {
        ERR_TRACE("%s - status of %d bytes refused: shorter than its header", GetName(), length);
        return false;
    }
    const UBYTE *data = message.GetDataBuffer();
    if (data[P::STATUS_VERSION_OFFSET] != STATUS_VERSION)
    {
        ERR_TRACE("External Protocol Manager version mismatch: %d -- %d", int(STATUS_VERSION),
                  int(data[P::STATUS_VERSION_OFFSET]));
        return false;
    }
    const int entries = data[P::STATUS_COUNT_OFFSET];
    // The first test bounds the count by the number of slots, the second makes sure that each
    // entry lies inside the message. A message longer than its entries need is accepted and the
    // rest ignored.
    if (entries > P::NUMBER_OF_DEVICES || length < P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * entries)
    {
        ERR_TRACE("%s - status of %d bytes refused: it names %d devices", GetName(), length, entries);
        return false;
    }
    // All ids are read in a pass of their own. Were they read in the loop that emits, a bad id in
    // the last entry would be found after the old devices had been removed.
    std::vector<std::string> ids(static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i)
        if (!FieldText(data + P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * i, P::INIT_ID_FIELD, ids[size_t(i)]))
        {
            ERR_TRACE("%s - status refused: the id of entry %d is not terminated", GetName(), i);
            return false;
        }
    const bool enabled = data[P::STATUS_ENABLED_OFFSET] != 0;
    // The flag is set here directly and not through UpdateSennheiserMediaControlEnabled, as the
    // removing and unassigning below happen for either state. Listeners hear of the enable state
    // only when it differs.
    if (enabled != IsSystemEnabled())
    {
        mStoredFlags[0] = enabled ? 1 : 0;
        emit SennheiserMediaControlSystemEnableSignal(enabled);
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(enabled, 0);
        Publish(P::M_SYSTEM_ENABLED, mInformMessage);
    }
    // The order of these signals counts: requests to remove the old devices must go out before the
    // first add, or they would take the new devices with them.
    emit RemoveAllDevicesRequestedSignal();
    emit UnassignAllChannelsSignal();
    emit ClearAllUnconnectedAndMutedDevicesSignal();
    for (int i = 0; i < entries; ++i)
    {
        const UBYTE *entry = data + P::STATUS_HEADER_LENGTH + P::STATUS_ENTRY_LENGTH * i;
        const QString id = QString::fromUtf8(ids[size_t(i)].c_str());
        // The device is requested before its routes, which refer to it by id.
        emit AddNewDeviceRequestedSignal(id);
        // The index begins one byte after the kind, as PutRoute lays it out.
        emit DeviceSetAudioSourceRequestedSignal(
            id, sAudioSource{eAudioSourceType(entry[P::ENTRY_SOURCE_OFFSET]),
                             WireWord(entry + P::ENTRY_SOURCE_OFFSET + 1), 0});
        emit DeviceSetAudioTargetLeftRequestedSignal(
            id, sAudioTarget{eAudioTargetType(entry[P::ENTRY_TARGET_LEFT_OFFSET]),
                             WireWord(entry + P::ENTRY_TARGET_LEFT_OFFSET + 1)});
        emit DeviceSetAudioTargetRightRequestedSignal(
            id, sAudioTarget{eAudioTargetType(entry[P::ENTRY_TARGET_RIGHT_OFFSET]),
                             WireWord(entry + P::ENTRY_TARGET_RIGHT_OFFSET + 1)});
    }
    return true;
}

// Stores the flag through the caller's reference and passes the message on each time, even when
// the value is the same as before. A byte other than 0 counts as true.
void cSennheiserMediaControlManager::ReceiveFlag(const cJTNetMessage &message, bool &received)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - parameter 0x%04X needs 1 byte", GetName(), int(message.mMethod));
        return;
    }
    received = message.GetDataBufferUBYTE(0) != 0;
    InformOtherObjects(message);
}

// The source and both target messages share one layout of id field, kind and number, so one length
// check serves all three and the method only chooses the signal.
void cSennheiserMediaControlManager::ReceiveRoute(const cJTNetMessage &message)
{
    std::string id;
    // The length is tested first, so FieldText is given an id field that lies wholly inside the
    // message.
    if (message.GetLength() < P::SET_SOURCE_LENGTH || !FieldText(message.GetDataBuffer(), P::INIT_ID_FIELD, id))
    {
        ERR_TRACE("%s - assignment 0x%04X of %d bytes refused: it needs %d with a terminated id", GetName(),
                  int(message.mMethod), int(message.GetLength()), P::SET_SOURCE_LENGTH);
        return;
    }
    const QString text = QString::fromUtf8(id.c_str());
    const UBYTE kind = message.GetDataBufferUBYTE(P::SET_SOURCE_KIND_OFFSET);
    const UWORD index = message.GetDataBufferUWORD(P::SET_SOURCE_NUMBER_OFFSET);
    if (message.mMethod == P::M_SET_AUDIO_SOURCE)
        emit DeviceSetAudioSourceRequestedSignal(text, sAudioSource{eAudioSourceType(kind), index, 0});
    else if (message.mMethod == P::M_SET_AUDIO_TARGET_LEFT)
        emit DeviceSetAudioTargetLeftRequestedSignal(text, sAudioTarget{eAudioTargetType(kind), index});
    else
        emit DeviceSetAudioTargetRightRequestedSignal(text, sAudioTarget{eAudioTargetType(kind), index});
    InformOtherObjects(message);
}

// Unlike in ReceiveRoute, the id need not fill its field: a message of 3 bytes with "AB" and its
// NUL gives a room of 3 and is accepted. An empty message gives a room of 0 and is refused.
void cSennheiserMediaControlManager::ReceiveIdRequest(const cJTNetMessage &message)
{
    std::string text;
    const int room = std::min(int(message.GetLength()), P::INIT_ID_FIELD);
    if (!FieldText(message.GetDataBuffer(), room, text))
    {
        ERR_TRACE("%s - request 0x%04X of %d bytes refused: no text of at most %d characters", GetName(),
                  int(message.mMethod), int(message.GetLength()), P::INIT_ID_LENGTH);
        return;
    }
    if (message.mMethod == P::M_ADD_DEVICE)
        emit AddNewDeviceRequestedSignal(QString::fromUtf8(text.c_str()));
    else
        emit RemoveDeviceRequestedSignal(QString::fromUtf8(text.c_str()));
    InformOtherObjects(message);
}

// Serves two methods. M_SYSTEM_ENABLED is a reported state and is passed on whether or not it
// changed anything; M_SET_SYSTEM_ENABLED is a user's switch, and repeating the present state sends
// nothing.
void cSennheiserMediaControlManager::ReceiveEnable(const cJTNetMessage &message, bool fromUser)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - parameter 0x%04X needs 1 byte", GetName(), int(message.mMethod));
        return;
    }
    const bool enabled = message.GetDataBufferUBYTE(0) != 0;
    const bool changed = UpdateSennheiserMediaControlEnabled(enabled);
    // A user's switch reaches the listeners as the new system state only.
    if (!fromUser)
        InformOtherObjects(message);
    if (fromUser && changed)
    {
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(enabled, 0);
        Publish(P::M_SYSTEM_ENABLED, mInformMessage);
    }
}

void cSennheiserMediaControlManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case P::M_STATUS:
        // A recalled store and a status from a unit take the same path and differ only in how
        // listeners are told. A refused status reaches no listener.
        if (SetStatus(message))
        {
            if (message.mMethod == P::M_STATUS)
                InformOtherObjects(message);
            else
            {
                // A recalled store arrives under another method, so its bytes are copied and
                // published as M_STATUS. SetStatus may have used mInformMessage for the enable
                // byte, but it has published that by now.
                PackBytes(mInformMessage, std::vector<UBYTE>(message.GetDataBuffer(),
                                                             message.GetDataBuffer() + message.GetLength()));
                Publish(P::M_STATUS, mInformMessage);
            }
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        PackStatus(mMessage);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case P::M_INTERFACE_CONNECTED:
        // HandleManagerConnectionStateUpdate posts this message to the object itself, so the
        // member is written here on the dispatch thread. Repeated states end here without reaching
        // the listeners.
        if (message.GetLength() >= 1 && (message.GetDataBufferUBYTE(0) != 0) != mInterfaceConnected)
        {
            mInterfaceConnected = message.GetDataBufferUBYTE(0) != 0;
            InformOtherObjects(message);
        }
        return;
    case P::M_DEVICE_TYPES:
    {
        std::string text;
        // An empty message has a room of 0 and is refused; an empty list must still bring its NUL.
        if (!FieldText(message.GetDataBuffer(), message.GetLength(), text))
        {
            ERR_TRACE("%s - device types refused: no terminated text", GetName());
            return;
        }
        if (text != mAvailableDeviceTypes)
        {
            mAvailableDeviceTypes = text;
            InformOtherObjects(message);
        }
        return;
    }
    case P::M_UNASSIGN_ALL:
        emit UnassignAllChannelsSignal();
        InformOtherObjects(message);
        return;
    case P::M_UNASSIGN_UNCONNECTED:
        emit UnassignAllUnconnectedChannelsSignal();
        InformOtherObjects(message);
        return;
    case P::M_CLEAR_UNCONNECTED:
        emit ClearAllUnconnectedAndMutedDevicesSignal();
        InformOtherObjects(message);
        return;
    case P::M_SET_AUDIO_SOURCE:
    case P::M_SET_AUDIO_TARGET_LEFT:
    case P::M_SET_AUDIO_TARGET_RIGHT:
        ReceiveRoute(message);
        return;
    case P::M_DEVICES_REGISTERED:
        // The received flags are what UpdateNewObject gives to new listeners. They are separate
        // from the registry's own record, such as mCapacityFullSent.
        ReceiveFlag(message, mDevicesRegisteredReceived);
        return;
    case P::M_CAPACITY_FULL:
        ReceiveFlag(message, mCapacityFullReceived);
        return;
    case P::M_ADD_DEVICE:
    case P::M_REMOVE_DEVICE:
        ReceiveIdRequest(message);
        return;
    case P::M_SYSTEM_ENABLED:
        ReceiveEnable(message, false);
        return;
    case P::M_SET_SYSTEM_ENABLED:
        ReceiveEnable(message, true);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// Answers a new listener with the present value, sent to the method it named as destination.
// Parameters not handled here go to the base class and return at once, so the common reply at the
// end is not sent for them.
void cSennheiserMediaControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P::M_INTERFACE_CONNECTED:
    case P::M_DEVICES_REGISTERED:
    case P::M_CAPACITY_FULL:
    case P::M_SYSTEM_ENABLED:
    {
        const bool value = sourceMethod == P::M_INTERFACE_CONNECTED ? mInterfaceConnected
                           : sourceMethod == P::M_DEVICES_REGISTERED ? mDevicesRegisteredReceived
                           : sourceMethod == P::M_CAPACITY_FULL      ? mCapacityFullReceived
                                                                     : IsSystemEnabled();
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
        break;
    }
    case P::M_DEVICE_TYPES:
        // The extra byte is for the NUL, which the M_DEVICE_TYPES case insists on. An empty list
        // therefore has length 1, not 0.
        mMessage.SetLength(UWORD(mAvailableDeviceTypes.size() + 1));
        mMessage.SetDataBufferString(mAvailableDeviceTypes.c_str(), 0);
        break;
    case P::M_STATUS:
        PackStatus(mMessage);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
