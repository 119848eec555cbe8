#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"

#include <QMetaObject>
#include <QPointer>

// The manager's end of the rack manager's system switch: the request goes
// out through the router from the dispatch thread, the rack's report comes
// back there and is handed to the manager on the GUI thread.
class cUISennheiserSystemLink : public cNetObject
{
public:
    cUISennheiserSystemLink(const std::string &rackPrefix, cUISennheiserMediaControlManager *manager)
        : cNetObject((rackPrefix + SennheiserMediaControlProtocol::UI_MANAGER_NAME).c_str(),
                     SennheiserMediaControlProtocol::MANAGER_PARAMETERS),
          mManager(manager)
    {
        namespace S = SennheiserMediaControlProtocol;
        const std::string rack = rackPrefix + S::MANAGER_NAME;
        const std::string own = cNetObject::GetName();
        for (UWORD method : OUTGOING)
            RequestParameterLink(own, method, rack, method, false, false);
        RequestParameterLink(rack, S::M_SYSTEM_ENABLED, own, S::M_SYSTEM_ENABLED, true, false);
        RequestParameterLink(rack, S::M_CAPACITY_FULL, own, S::M_CAPACITY_FULL, true, false);
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        namespace S = SennheiserMediaControlProtocol;
        for (UWORD method : OUTGOING)
            if (message.mMethod == method)
            {
                InformOtherObjects(message);
                return;
            }
        if (message.mMethod == S::M_SYSTEM_ENABLED || message.mMethod == S::M_CAPACITY_FULL)
        {
            const bool enabledFlag = message.mMethod == S::M_SYSTEM_ENABLED;
            if (message.GetLength() < 1)
            {
                if (enabledFlag)
                    ERR_TRACE("Sennheiser system state without its byte");
                else
                    ERR_TRACE("Sennheiser capacity state without its byte");
                return;
            }
            const bool on = message.GetDataBufferUBYTE(0) != 0;
            QPointer<cUISennheiserMediaControlManager> manager = mManager;
            QMetaObject::invokeMethod(
                mManager,
                [manager, on, enabledFlag] {
                    if (manager == nullptr)
                        return;
                    if (enabledFlag)
                        manager->SetSystemEnabled(on);
                    else
                        manager->SetDeviceCapacity(on);
                },
                Qt::QueuedConnection);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

private:
    // The user's commands, on their way to the rack's manager.
    static constexpr UWORD OUTGOING[] = {
        SennheiserMediaControlProtocol::M_SET_SYSTEM_ENABLED, SennheiserMediaControlProtocol::M_UNASSIGN_ALL,
        SennheiserMediaControlProtocol::M_UNASSIGN_UNCONNECTED, SennheiserMediaControlProtocol::M_CLEAR_UNCONNECTED,
        SennheiserMediaControlProtocol::M_SET_AUDIO_SOURCE};

    cUISennheiserMediaControlManager *mManager;
};

cUISennheiserMediaControlManager::cUISennheiserMediaControlManager(QObject *parent) : QObject(parent)
{
    MakeDevices();
}

cUISennheiserMediaControlManager::cUISennheiserMediaControlManager(const std::string &rackPrefix, QObject *parent)
    : QObject(parent)
{
    MakeDevices();
    mLink = MakeNetObject<cUISennheiserSystemLink>(rackPrefix, this);
}

void cUISennheiserMediaControlManager::MakeDevices()
{
    for (int index = 0; index < NUMBER_OF_DEVICES; ++index)
        mDevices[size_t(index)] = new cUISennheiserMediaControlDevice(UBYTE(index), this);
}

void cUISennheiserMediaControlManager::PostSetSystemActive(bool active)
{
    if (mLink == nullptr)
    {
        ERR_TRACE("Sennheiser system switch without a rack link");
        return;
    }
    PostByteToSelf(*mLink, SennheiserMediaControlProtocol::M_SET_SYSTEM_ENABLED, active ? 1 : 0);
}

void cUISennheiserMediaControlManager::PostCommand(UWORD method, const QByteArray &payload)
{
    if (mLink == nullptr)
    {
        ERR_TRACE("Sennheiser command 0x%04X without a rack link", method);
        return;
    }
    PostToSelf(*mLink, method, reinterpret_cast<const UBYTE *>(payload.constData()), UWORD(payload.size()));
}

void cUISennheiserMediaControlManager::PostUnassignAllSources()
{
    PostCommand(SennheiserMediaControlProtocol::M_UNASSIGN_ALL, QByteArray());
}

void cUISennheiserMediaControlManager::PostUnassignAllUnconnectedDevices()
{
    PostCommand(SennheiserMediaControlProtocol::M_UNASSIGN_UNCONNECTED, QByteArray());
}

void cUISennheiserMediaControlManager::PostClearAllOfflineAndUnconnectedDevices()
{
    PostCommand(SennheiserMediaControlProtocol::M_CLEAR_UNCONNECTED, QByteArray());
}

void cUISennheiserMediaControlManager::PostAudioSource(const QString &initId, const sAudioSource &source)
{
    namespace S = SennheiserMediaControlProtocol;
    QByteArray payload(S::SET_SOURCE_LENGTH, '\0');
    // Whole characters only, so the id never ends in half a character.
    QByteArray id;
    for (const QChar *c = initId.constBegin(); c != initId.constEnd(); ++c)
    {
        const int width = c->isHighSurrogate() && c + 1 != initId.constEnd() ? 2 : 1;
        const QByteArray next = QString(c, width).toUtf8();
        if (id.size() + next.size() > S::SET_SOURCE_INIT_ID_LENGTH)
            break;
        id += next;
        c += width - 1;
    }
    payload.replace(0, id.size(), id);
    payload[S::SET_SOURCE_KIND_OFFSET] = char(UBYTE(source.mSourceType));
    payload[S::SET_SOURCE_NUMBER_OFFSET] = char(UBYTE(source.mSourceNumber >> 8));
    payload[S::SET_SOURCE_NUMBER_OFFSET + 1] = char(UBYTE(source.mSourceNumber));
    PostCommand(S::M_SET_AUDIO_SOURCE, payload);
}

void cUISennheiserMediaControlManager::SetSystemEnabled(bool enabled)
{
    if (enabled == mSystemEnabled)
        return;
    mSystemEnabled = enabled;
    emit SystemEnabledSignal(enabled);
    emit DeviceCapacityUpdated(GetDeviceCapacityExceeded());
}

void cUISennheiserMediaControlManager::SetDeviceCapacity(bool exceeded)
{
    if (exceeded == mCapacityExceeded)
        return;
    mCapacityExceeded = exceeded;
    emit DeviceCapacityUpdated(GetDeviceCapacityExceeded());
}

cUISennheiserMediaControlDevice *cUISennheiserMediaControlManager::GetExternalDevice(UBYTE DeviceIndex) const
{
    if (DeviceIndex >= NUMBER_OF_DEVICES)
    {
        ERR_TRACE("Unknown External Device index: %d", DeviceIndex);
        return mDevices[0];
    }
    return mDevices[DeviceIndex];
}

bool cUISennheiserMediaControlManager::FindExternalDevice(const sAudioSource &source,
                                                          cUISennheiserMediaControlDevice *&device,
                                                          UBYTE &deviceIndex) const
{
    device = nullptr;
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    for (int index = 0; index < NUMBER_OF_DEVICES; ++index)
        if (mDevices[size_t(index)]->HasAudioSource() && mDevices[size_t(index)]->GetAudioSource().IsSameSource(source))
        {
            device = mDevices[size_t(index)];
            deviceIndex = UBYTE(index);
            return true;
        }
    return false;
}

cUISennheiserMediaControlManager::~cUISennheiserMediaControlManager() = default;

void cUISennheiserMediaControlManager::SetDevicesRegistered(bool DevicesRegistered)
{
    if (DevicesRegistered == mDevicesRegistered)
        return;
    mDevicesRegistered = DevicesRegistered;
    emit DevicesRegisteredUpdated(DevicesRegistered);
}

void cUISennheiserMediaControlManager::AudioSourceChanged(UBYTE DeviceIndex, UBYTE ChannelIndex,
                                                          sAudioSource AudioSource)
{
    // A receiver has one source, on its first channel.
    if (DeviceIndex < NUMBER_OF_DEVICES && ChannelIndex == 0)
        mDevices[DeviceIndex]->SetAudioSource(AudioSource);
    emit AudioSourceChangedSignal(DeviceIndex, ChannelIndex, AudioSource);
}
