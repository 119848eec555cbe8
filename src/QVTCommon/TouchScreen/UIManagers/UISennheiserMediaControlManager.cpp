/*
 * Carries the screens' requests to the rack and the rack's values back to the screens, with one
 * message handler serving both directions. A Post call builds a payload and posts it to this
 * object, where EntrypointMessage recognises the method number and passes it on through
 * mHeldRequests. Values from the rack enter the same handler, leave it as private signals and are
 * stored by the Set slots, so a Post call itself changes no stored flag. Changes in the slot
 * mirrors are emitted again with their slot index, which lets a screen listen to one object
 * instead of 50.
 */
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"

namespace UISennheiserMediaControlManagerDetail
{
namespace P = SennheiserMediaControlProtocol;

// What the rack's manager publishes to its mirror (sync links).
constexpr UWORD FROM_RACK[] = {P::M_INTERFACE_CONNECTED, P::M_DEVICE_TYPES, P::M_DEVICES_REGISTERED,
                               P::M_CAPACITY_FULL, P::M_SYSTEM_ENABLED};
// The screens' requests, on their way to the rack's manager.
constexpr UWORD TO_RACK[] = {P::M_UNASSIGN_ALL,         P::M_UNASSIGN_UNCONNECTED, P::M_CLEAR_UNCONNECTED,
                             P::M_SET_AUDIO_SOURCE,     P::M_SET_AUDIO_TARGET_LEFT, P::M_SET_AUDIO_TARGET_RIGHT,
                             P::M_SET_SYSTEM_ENABLED,   P::M_ADD_DEVICE,           P::M_REMOVE_DEVICE};

// Splits the handler's traffic: a method listed in TO_RACK is outgoing, whatever its payload.
// CreateLinks reads the same table, so a new request needs its entry there both to get a link and
// to be forwarded.
bool IsRequest(UWORD method)
{
    for (UWORD request : TO_RACK)
        if (method == request)
            return true;
    return false;
}

// An id field: the text as Latin-1, cut to 64 bytes, and its NUL.
QByteArray IdField(const QString &text)
{
    // Converting before cutting makes the limit count bytes on the wire. A text of 70 characters
    // becomes 64 bytes and, with the NUL, a field of 65.
    QByteArray field = text.toLatin1().left(P::INIT_ID_LENGTH);
    field.append('\0');
    return field;
}
} // namespace UISennheiserMediaControlManagerDetail

cUISennheiserMediaControlManager::cUISennheiserMediaControlManager(const std::string &rackPrefix)
    : QObject(nullptr),
      cNetObject(SennheiserMediaControlProtocol::UI_MANAGER_NAME, SennheiserMediaControlProtocol::MANAGER_PARAMETERS)
{
    namespace P = SennheiserMediaControlProtocol;
    using M = cUISennheiserMediaControlManager;
    using D = cUISennheiserMediaControlDevice;
    setObjectName(QString::fromLatin1(P::UI_MANAGER_NAME));
    // Queued signals can only carry argument types the meta-object system knows, under the names
    // used in the signal signatures. The mirrors' signals use these three, so they are registered
    // before the first mirror is made.
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<sAudioTarget>("sAudioTarget");
    qRegisterMetaType<UBYTE>("UBYTE");
    for (int n = 0; n < NUMBER_OF_DEVICES; ++n)
    {
        // Names count from 1 and indexes from 0: n = 0 makes device 1 with index 0, n = 49 makes
        // device 50 with index 49. The signals and the Find methods report the index, not the
        // number in the name.
        mDevices[size_t(n)] =
            MakeNetObject<D>(QString::asprintf(P::UI_DEVICE_NAME_FORMAT, n + 1), UBYTE(n), rackPrefix);
        D *device = mDevices[size_t(n)].get();
        // The screens find the manager as a mirror's parent; the manager
        // deletes its mirrors itself.
        device->setParent(this);
        connect(device, &D::InitIdChangedSignal, this, &M::DeviceInitIdChanged);
        connect(device, &D::AudioSourceChanged, this, &M::AudioSourceChanged);
        connect(device, &D::AudioTargetLeftChanged, this, &M::AudioTargetLeftChanged);
        connect(device, &D::AudioTargetRightChanged, this, &M::AudioTargetRightChanged);
    }
    const auto queued = Qt::QueuedConnection;
    // These signals are emitted on the dispatch thread. The queued connection moves each value to
    // this object's own thread, so the Set slots can write the fields without a lock.
    connect(this, &M::PrivateDevicesRegisteredUpdated, this, &M::SetDevicesRegistered, queued);
    connect(this, &M::PrivateDeviceCapacityUpdated, this, &M::SetDeviceCapacity, queued);
    connect(this, &M::PrivateSystemEnableSignal, this, &M::SetSystemEnabled, queued);
    connect(this, &M::PrivateAvailableDeviceListChanged, this, &M::SetAvailableDevices, queued);
    // Comes after the connections, so the first values the links bring already have their slots.
    CreateLinks(rackPrefix);
}

cUISennheiserMediaControlManager::~cUISennheiserMediaControlManager()
{
    // Deletes the mirrors while this object is still whole. A QObject leaves its parent's child
    // list when it is destroyed, so the base destructor finds no mirror left to delete a second
    // time.
    for (tNetObjectPtr<cUISennheiserMediaControlDevice> &device : mDevices)
        device.reset();
}

void cUISennheiserMediaControlManager::CreateLinks(const std::string &rackPrefix)
{
    using namespace UISennheiserMediaControlManagerDetail;
    const std::string rack = rackPrefix + P::MANAGER_NAME;
    const std::string own = cNetObject::GetName();
    // Both ends of a link use the same method number. The two loops differ in direction: here the
    // rack's manager is the source, below it is this object.
    for (UWORD method : FROM_RACK)
        RequestOptionalParameterLink(rack, method, own, method, 1, false);
    for (UWORD method : TO_RACK)
        RequestOptionalParameterLink(own, method, rack, method, 0, false);
}

// ---------------------------------------------------------------- requests

void cUISennheiserMediaControlManager::PostToSelf(UWORD method, const QByteArray &payload)
{
    ::PostToSelf(*this, method, reinterpret_cast<const UBYTE *>(payload.constData()), UWORD(payload.size()));
}

// mSystemEnabled keeps its value here; it follows in SetSystemEnabled when the rack publishes its
// flag.
void cUISennheiserMediaControlManager::PostSetSystemActive(bool active)
{
    // One byte with the value 1 or 0, not the character '1' or '0'.
    PostToSelf(SennheiserMediaControlProtocol::M_SET_SYSTEM_ENABLED, QByteArray(1, active ? 1 : 0));
}

void cUISennheiserMediaControlManager::PostUnassignAllSources()
{
    // The method number is the whole request, so the payload stays empty.
    PostToSelf(SennheiserMediaControlProtocol::M_UNASSIGN_ALL, QByteArray());
}

void cUISennheiserMediaControlManager::PostUnassignAllUnconnectedDevices()
{
    PostToSelf(SennheiserMediaControlProtocol::M_UNASSIGN_UNCONNECTED, QByteArray());
}

void cUISennheiserMediaControlManager::PostClearAllOfflineAndUnconnectedDevices()
{
    PostToSelf(SennheiserMediaControlProtocol::M_CLEAR_UNCONNECTED, QByteArray());
}

// Shared layout of the three assignment requests: the id field from the start, zero padding, then
// the kind byte and a two-byte number at their offsets. Only the method number tells source, left
// target and right target apart.
void cUISennheiserMediaControlManager::PostRoute(UWORD method, const QString &initId, UBYTE kind, UWORD number)
{
    namespace P = SennheiserMediaControlProtocol;
    QByteArray payload = UISennheiserMediaControlManagerDetail::IdField(initId);
    // Brings the payload to its full length before the writes by offset below, and leaves zeros in
    // the unused bytes after a short id.
    payload.append(QByteArray(P::SET_SOURCE_LENGTH - payload.size(), '\0'));
    payload[P::SET_SOURCE_KIND_OFFSET] = char(kind);
    // High byte first: number 300 (0x012C) is sent as 1, then 44.
    payload[P::SET_SOURCE_NUMBER_OFFSET] = char(UBYTE(number >> 8));
    payload[P::SET_SOURCE_NUMBER_OFFSET + 1] = char(UBYTE(number));
    PostToSelf(method, payload);
}

void cUISennheiserMediaControlManager::PostAudioSource(const QString &initId, const sAudioSource &source)
{
    PostRoute(SennheiserMediaControlProtocol::M_SET_AUDIO_SOURCE, initId, UBYTE(source.mSourceType),
              source.mSourceNumber);
}

void cUISennheiserMediaControlManager::PostAudioTargetLeft(const QString &initId, const sAudioTarget &target)
{
    PostRoute(SennheiserMediaControlProtocol::M_SET_AUDIO_TARGET_LEFT, initId, UBYTE(target.mTargetType),
              target.mTargetNumber);
}

void cUISennheiserMediaControlManager::PostAudioTargetRight(const QString &initId, const sAudioTarget &target)
{
    PostRoute(SennheiserMediaControlProtocol::M_SET_AUDIO_TARGET_RIGHT, initId, UBYTE(target.mTargetType),
              target.mTargetNumber);
}

void cUISennheiserMediaControlManager::PostAddNewProtocolDevice(const QString &initialisation)
{
    QByteArray payload = UISennheiserMediaControlManagerDetail::IdField(initialisation);
    // The request has a fixed length however short the text is; the bytes after the NUL are zeros.
    payload.append(QByteArray(SennheiserMediaControlProtocol::ID_REQUEST_LENGTH - payload.size(), '\0'));
    PostToSelf(SennheiserMediaControlProtocol::M_ADD_DEVICE, payload);
}

void cUISennheiserMediaControlManager::PostRemoveProtocolDevice(const QString &initId)
{
    QByteArray payload = UISennheiserMediaControlManagerDetail::IdField(initId);
    payload.append(QByteArray(SennheiserMediaControlProtocol::ID_REQUEST_LENGTH - payload.size(), '\0'));
    PostToSelf(SennheiserMediaControlProtocol::M_REMOVE_DEVICE, payload);
}

// ---------------------------------------------------------------- receiving

void cUISennheiserMediaControlManager::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = SennheiserMediaControlProtocol;
    const UWORD method = message.mMethod;
    // Tested first, because a request arrives here as this object's own message and must go out to
    // the rack, not be read as a value from it.
    if (UISennheiserMediaControlManagerDetail::IsRequest(method))
    {
        // This object's own requests, on their way to the rack.
        mHeldRequests.Forward(*this, message);
        return;
    }
    if (method == P::M_DEVICE_TYPES)
    {
        // The text is copied into a QString before the signal is queued, so the slot does not
        // depend on the message buffer, which it may outlive.
        emit PrivateAvailableDeviceListChanged(
            QString::fromLatin1(message.GetDataBufferString(0), message.GetDataBufferStringLength(0)));
        return;
    }
    if (method == P::M_INTERFACE_CONNECTED || method == P::M_DEVICES_REGISTERED || method == P::M_CAPACITY_FULL ||
        method == P::M_SYSTEM_ENABLED)
    {
        // The four flags share one format, a single byte. An empty message is traced and dropped,
        // and the stored flag keeps its last value.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Sennheiser manager flag 0x%X without its byte", method);
            return;
        }
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method == P::M_INTERFACE_CONNECTED)
            emit PrivateManagerInitStateUpdated(on);
        else if (method == P::M_DEVICES_REGISTERED)
            emit PrivateDevicesRegisteredUpdated(on);
        else if (method == P::M_CAPACITY_FULL)
            emit PrivateDeviceCapacityUpdated(on);
        else
            emit PrivateSystemEnableSignal(on);
        return;
    }
    // Everything else belongs to the base class. mHeldRequests is told of the message only after
    // the base has dealt with it, so this order matters to requests still waiting for their link.
    cNetObject::EntrypointMessage(message);
    mHeldRequests.Handled(*this, message);
}

// ---------------------------------------------------------------- GUI thread

void cUISennheiserMediaControlManager::DeviceInitIdChanged(UBYTE DeviceIndex, QString InitId)
{
    // An id that becomes empty is passed over: DeviceAdded reports only slots that now have an id.
    if (!InitId.isEmpty())
        emit DeviceAdded(DeviceIndex, InitId);
}

void cUISennheiserMediaControlManager::AudioSourceChanged(UBYTE DeviceIndex, UBYTE, sAudioSource AudioSource)
{
    // A slot has a single source, so the channel is reported as 0 whatever the mirror sent.
    emit AudioSourceChangedSignal(DeviceIndex, 0, AudioSource);
}

void cUISennheiserMediaControlManager::AudioTargetLeftChanged(UBYTE DeviceIndex, sAudioTarget AudioTarget)
{
    // Left and right share one public signal and differ by its channel: 0 here, 1 for the right
    // target.
    emit AudioTargetChangedSignal(DeviceIndex, 0, AudioTarget);
}

void cUISennheiserMediaControlManager::AudioTargetRightChanged(UBYTE DeviceIndex, sAudioTarget AudioTarget)
{
    emit AudioTargetChangedSignal(DeviceIndex, 1, AudioTarget);
}

void cUISennheiserMediaControlManager::SetDevicesRegistered(bool DevicesRegistered)
{
    // Compares the raw flag, while the signal below carries the getter's value, which is false as
    // long as the system is disabled. If true arrives while disabled, it is stored and false is
    // emitted; SetSystemEnabled(true) later emits true.
    if (DevicesRegistered == mDevicesRegistered)
        return;
    mDevicesRegistered = DevicesRegistered;
    emit DevicesRegisteredUpdated(GetDevicesRegistered());
}

void cUISennheiserMediaControlManager::SetDeviceCapacity(bool exceeded)
{
    if (exceeded == mCapacityExceeded)
        return;
    mCapacityExceeded = exceeded;
    emit DeviceCapacityUpdated(GetDeviceCapacityExceeded());
}

// Switching the system changes what both getters return although their raw flags stay the same, so
// their signals are emitted again here. The new state must be stored first, since the getters read
// it.
void cUISennheiserMediaControlManager::SetSystemEnabled(bool enabled)
{
    if (enabled == mSystemEnabled)
        return;
    mSystemEnabled = enabled;
    emit SystemEnabledSignal(enabled);
    emit DevicesRegisteredUpdated(GetDevicesRegistered());
    emit DeviceCapacityUpdated(GetDeviceCapacityExceeded());
}

void cUISennheiserMediaControlManager::SetAvailableDevices(QString devices)
{
    // Splits at commas only and keeps spaces: "A, B" gives "A" and " B". There is no comparison
    // with the old list, so listeners are told on each arrival.
    mAvailableDevices = devices.split(QLatin1Char(','));
    emit AvailableDevicesUpdatedSignal(mAvailableDevices);
}

// ---------------------------------------------------------------- queries

cUISennheiserMediaControlDevice *cUISennheiserMediaControlManager::GetExternalDevice(UBYTE DeviceIndex) const
{
    // Valid indexes are 0 to 49, one less than the number in the device's name.
    if (DeviceIndex >= NUMBER_OF_DEVICES)
    {
        ERR_TRACE("Unknown External Device index: %d", int(DeviceIndex));
        return nullptr;
    }
    return mDevices[DeviceIndex].get();
}

bool cUISennheiserMediaControlManager::FindExternalDevice(const sAudioSource &source,
                                                          cUISennheiserMediaControlDevice *&device,
                                                          UBYTE &deviceIndex) const
{
    // On failure device is null and deviceIndex keeps the caller's value, so the result must be
    // checked before the index is used.
    device = nullptr;
    // Slots without a source hold this kind too, so a search for it could return an unassigned
    // slot.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    for (int n = 0; n < NUMBER_OF_DEVICES; ++n)
        if (mDevices[size_t(n)]->GetAudioSource().IsSameSource(source))
        {
            device = mDevices[size_t(n)].get();
            deviceIndex = UBYTE(n);
            return true;
        }
    return false;
}

bool cUISennheiserMediaControlManager::FindExternalDevice(const sAudioTarget &target,
                                                          cUISennheiserMediaControlDevice *&device,
                                                          UBYTE &deviceIndex, bool &left) const
{
    device = nullptr;
    // Mirrors start with both targets set to INVALID_TARGET, number 0. Without this test, a search
    // for that value would find the first slot with a free side.
    if (target.mTargetType == INVALID_TARGET)
        return false;
    for (int n = 0; n < NUMBER_OF_DEVICES; ++n)
    {
        const cUISennheiserMediaControlDevice &mirror = *mDevices[size_t(n)];
        if (mirror.GetAudioTargetLeft() == target || mirror.GetAudioTargetRight() == target)
        {
            device = mDevices[size_t(n)].get();
            deviceIndex = UBYTE(n);
            // Decided by the left side alone: if both sides equal the target, left is true. When
            // nothing is found, left and deviceIndex are not written.
            left = mirror.GetAudioTargetLeft() == target;
            return true;
        }
    }
    return false;
}
