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
        RequestParameterLink(own, S::M_SET_SYSTEM_ENABLED, rack, S::M_SET_SYSTEM_ENABLED, false, false);
        RequestParameterLink(rack, S::M_SYSTEM_ENABLED, own, S::M_SYSTEM_ENABLED, true, false);
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        namespace S = SennheiserMediaControlProtocol;
        if (message.mMethod == S::M_SET_SYSTEM_ENABLED)
        {
            InformOtherObjects(message);
            return;
        }
        if (message.mMethod == S::M_SYSTEM_ENABLED)
        {
            if (message.GetLength() < 1)
            {
                ERR_TRACE("Sennheiser system state without its byte");
                return;
            }
            const bool enabled = message.GetDataBufferUBYTE(0) != 0;
            QPointer<cUISennheiserMediaControlManager> manager = mManager;
            QMetaObject::invokeMethod(
                mManager,
                [manager, enabled] {
                    if (manager != nullptr)
                        manager->SetSystemEnabled(enabled);
                },
                Qt::QueuedConnection);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

private:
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

void cUISennheiserMediaControlManager::SetSystemEnabled(bool enabled)
{
    if (enabled == mSystemEnabled)
        return;
    mSystemEnabled = enabled;
    emit SystemEnabledSignal(enabled);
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
    emit AudioSourceChangedSignal(DeviceIndex, ChannelIndex, AudioSource);
}
