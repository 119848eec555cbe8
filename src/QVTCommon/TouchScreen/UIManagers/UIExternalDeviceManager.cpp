/*
 * Relays flags from the rack to the GUI and commands from the GUI to the rack; both pass through
 * EntrypointMessage, which tells them apart by method number. A flag travels from the dispatch
 * thread as a private signal, over a queued connection, to its setter, which stores it and emits
 * the public signal. A command is packed into bytes, posted to this object and handed to
 * mHeldRequests when it comes back as a message. The registered and capacity flags count only
 * while the system is active, so a change of that state announces all three.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"

#include <QByteArray>

const char *const cUIExternalDeviceManager::OBJECT_NAME = ExternalDeviceProtocol::UI_MANAGER_NAME;

namespace UIExternalDeviceManagerDetail
{
namespace P = ExternalDeviceProtocol;

// Decides both which links CreateAssignments requests towards the rack and which messages
// EntrypointMessage forwards, so a new command must be added here to get either.
constexpr UWORD OUTGOING[] = {P::M_UNASSIGN_ALL_SOURCES, P::M_UNASSIGN_UNCONNECTED_DEVICES,
                              P::M_CLEAR_OFFLINE_AND_UNCONNECTED, P::M_ASSIGN_AUDIO_SOURCE, P::M_SET_SYSTEM_ACTIVE};
// EntrypointMessage names these methods itself, so a new entry here also needs a branch there.
constexpr UWORD INCOMING[] = {P::M_DEVICES_REGISTERED, P::M_DEVICE_CAPACITY_EXCEEDED, P::M_SYSTEM_ACTIVE};

bool IsOutgoing(UWORD method)
{
    for (UWORD outgoing : OUTGOING)
        if (method == outgoing)
            return true;
    return false;
}

// The text as UTF-8, cut to at most `limit` bytes without splitting a
// character.
QByteArray Utf8Within(const QString &text, int limit)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit)
        return bytes;
    // This indexes the first byte to be dropped, which exists because the size exceeds the limit.
    // With limit 8, seven ASCII letters and a two-byte character make 9 bytes; byte 8 is a
    // continuation byte, so the cut moves to 7 and the whole character goes.
    int cut = limit;
    // Step back over continuation bytes to the start of the cut character.
    while (cut > 0 && (UBYTE(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return bytes.left(cut);
}
} // namespace UIExternalDeviceManagerDetail

cUIExternalDeviceManager::cUIExternalDeviceManager(const std::string &rackPrefix, const char *name)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS)
{
    setObjectName(QString::fromLatin1(name));
    // Queued signals copy their arguments, which Qt can do only for types it knows, so both are
    // registered before the devices are made.
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<UBYTE>("UBYTE");
    for (int n = 0; n < NUMBER_OF_DEVICES; ++n)
    {
        mDevices[size_t(n)] = MakeNetObject<cUIExternalDevice>(UBYTE(n), rackPrefix);
        connect(mDevices[size_t(n)].get(), &cUIExternalDevice::AudioSourceChanged, this,
                &cUIExternalDeviceManager::AudioSourceChanged);
    }
    // The queued type moves the setters off the dispatch thread; direct calls would write the
    // flags while the GUI thread reads them.
    connect(this, &cUIExternalDeviceManager::PrivateDevicesRegisteredUpdated, this,
            &cUIExternalDeviceManager::SetDevicesRegistered, Qt::QueuedConnection);
    connect(this, &cUIExternalDeviceManager::PrivateDeviceCapacityUpdated, this,
            &cUIExternalDeviceManager::SetDeviceCapacity, Qt::QueuedConnection);
    connect(this, &cUIExternalDeviceManager::PrivateShureSystemActiveUpdated, this,
            &cUIExternalDeviceManager::SetShureSystemActive, Qt::QueuedConnection);
    // Requested after the connections, because a signal emitted with no receiver is lost.
    CreateAssignments(rackPrefix);
}

cUIExternalDeviceManager::~cUIExternalDeviceManager()
{
    // Releases the devices while mHeldRequests still exists; it is declared after mDevices, so
    // plain member destruction would remove it first.
    for (tNetObjectPtr<cUIExternalDevice> &device : mDevices)
        device.reset();
}

void cUIExternalDeviceManager::CreateAssignments(const std::string &rackPrefix)
{
    using namespace UIExternalDeviceManagerDetail;
    // The prefix applies to the rack manager's name only. Each link joins equal method numbers
    // with the sending end named first, so the two loops run in opposite directions.
    const std::string rack = rackPrefix + P::MANAGER_NAME;
    const std::string own = cNetObject::GetName();
    for (UWORD method : OUTGOING)
        RequestParameterLink(own, method, rack, method, false, false);
    for (UWORD method : INCOMING)
        RequestParameterLink(rack, method, own, method, true, false);
}

// ---------------------------------------------------------------- commands

void cUIExternalDeviceManager::PostToSelf(UWORD method, const QByteArray &payload)
{
    ::PostToSelf(*this, method, reinterpret_cast<const UBYTE *>(payload.constData()), UWORD(payload.size()));
}

void cUIExternalDeviceManager::PostUnassignAllSources()
{
    PostToSelf(ExternalDeviceProtocol::M_UNASSIGN_ALL_SOURCES, QByteArray());
}

void cUIExternalDeviceManager::PostUnassignAllUnconnectedDevices()
{
    PostToSelf(ExternalDeviceProtocol::M_UNASSIGN_UNCONNECTED_DEVICES, QByteArray());
}

void cUIExternalDeviceManager::PostClearAllOfflineAndUnconnectedDevices()
{
    PostToSelf(ExternalDeviceProtocol::M_CLEAR_OFFLINE_AND_UNCONNECTED, QByteArray());
}

void cUIExternalDeviceManager::PostSetSystemActive(bool active)
{
    // Leaves mShureSystemActive alone; that changes only when M_SYSTEM_ACTIVE arrives from the
    // rack.
    PostToSelf(ExternalDeviceProtocol::M_SET_SYSTEM_ACTIVE, QByteArray(1, active ? 1 : 0));
}

void cUIExternalDeviceManager::PostAudioSource(const QString &nodeName, UBYTE channel, const sAudioSource &source)
{
    namespace P = ExternalDeviceProtocol;
    // Zero-filled, so a name shorter than its field is followed by zeros.
    QByteArray payload(P::ASSIGN_LENGTH, '\0');
    const QByteArray name = UIExternalDeviceManagerDetail::Utf8Within(nodeName, P::NODE_NAME_LENGTH);
    for (int n = 0; n < name.size(); ++n)
        payload[n] = name[n];
    payload[P::ASSIGN_CHANNEL_OFFSET] = char(channel);
    payload[P::ASSIGN_KIND_OFFSET] = char(UBYTE(source.mSourceType));
    // High byte first: source number 300 (0x012C) goes out as 0x01, 0x2C.
    payload[P::ASSIGN_NUMBER_OFFSET] = char(UBYTE(source.mSourceNumber >> 8));
    payload[P::ASSIGN_NUMBER_OFFSET + 1] = char(UBYTE(source.mSourceNumber));
    PostToSelf(P::M_ASSIGN_AUDIO_SOURCE, payload);
}

void cUIExternalDeviceManager::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = ExternalDeviceProtocol;
    const UWORD method = message.mMethod;
    if (UIExternalDeviceManagerDetail::IsOutgoing(method))
    {
        // This object's own commands, on their way to the rack.
        mHeldRequests.Forward(*this, message);
        return;
    }
    if (method == P::M_DEVICES_REGISTERED || method == P::M_DEVICE_CAPACITY_EXCEEDED || method == P::M_SYSTEM_ACTIVE)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("External device flag 0x%X without its byte", method);
            return;
        }
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        if (method == P::M_DEVICES_REGISTERED)
            emit PrivateDevicesRegisteredUpdated(on);
        else if (method == P::M_DEVICE_CAPACITY_EXCEEDED)
            emit PrivateDeviceCapacityUpdated(on);
        else
            emit PrivateShureSystemActiveUpdated(on);
        return;
    }
    // The base class handles the message before mHeldRequests hears of it, as held requests wait
    // for a link's far end to be there.
    cNetObject::EntrypointMessage(message);
    mHeldRequests.Handled(*this, message);
}

// ---------------------------------------------------------------- flags

void cUIExternalDeviceManager::SetDevicesRegistered(bool registered)
{
    if (registered == mDevicesRegistered)
        return;
    mDevicesRegistered = registered;
    // The raw flag is stored even while the system is inactive, but false is announced;
    // SetShureSystemActive announces the stored value on activation.
    emit DevicesRegisteredUpdated(mShureSystemActive && registered);
}

void cUIExternalDeviceManager::SetDeviceCapacity(bool exceeded)
{
    if (exceeded == mDeviceCapacityExceeded)
        return;
    mDeviceCapacityExceeded = exceeded;
    emit DeviceCapacityUpdated(mShureSystemActive && exceeded);
}

void cUIExternalDeviceManager::SetShureSystemActive(bool active)
{
    if (active == mShureSystemActive)
        return;
    // Stored before the signals, so a slot that calls the getters sees the new state. If capacity
    // is exceeded when the system goes inactive, listeners get false, yet the stored flag stays
    // true for the next activation.
    mShureSystemActive = active;
    emit ShureSystemActiveUpdated(active);
    emit DevicesRegisteredUpdated(active && mDevicesRegistered);
    emit DeviceCapacityUpdated(active && mDeviceCapacityExceeded);
}

void cUIExternalDeviceManager::AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex,
                                                  sAudioSource AudioSource)
{
    emit ExternalDeviceAudioSourceChanged(ExternalDeviceIndex, ChannelIndex, AudioSource);
}

// ---------------------------------------------------------------- queries

cUIExternalDevice *cUIExternalDeviceManager::GetExternalDevice(UBYTE index) const
{
    if (index >= NUMBER_OF_DEVICES)
    {
        ERR_TRACE("Unknown External Device index: %d", int(index));
        return nullptr;
    }
    return mDevices[index].get();
}

bool cUIExternalDeviceManager::FindExternalDevice(const sAudioSource &source, cUIExternalDevice *&device,
                                                  UBYTE &deviceIndex, UBYTE &channel) const
{
    // On failure the device is null and the channel 255, but deviceIndex is not written, so it has
    // meaning only after a true result.
    device = nullptr;
    channel = 255;
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    for (int d = 0; d < NUMBER_OF_DEVICES; ++d)
        for (UBYTE c = 0; c < cUIExternalDevice::NUMBER_OF_CHANNELS; ++c)
            if (mDevices[size_t(d)]->AudioSource(c).IsSameSource(source))
            {
                device = mDevices[size_t(d)].get();
                deviceIndex = UBYTE(d);
                channel = c;
                return true;
            }
    return false;
}

void cUIExternalDeviceManager::PrintDiagnostics() const
{
    for (const tNetObjectPtr<cUIExternalDevice> &device : mDevices)
        device->PrintDiagnostics();
}
