// The three-step property sequence of a connected device and the DMP
// messages it sends: first subscriptions, then reads once every first
// subscription is answered, then late subscriptions once every read is
// answered, and Events passed on once the late ones are answered. Also the
// value size of every followed property. All of it runs on the receive
// thread under the stack's lock.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceProperties.h"

namespace ShureDeviceSequenceDetail
{
// The stack hands its records to call-backs read-only but takes them
// writable in its own operations.
component_s *Writable(const component_s &component)
{
    return const_cast<component_s *>(&component);
}
} // namespace ShureDeviceSequenceDetail

void cShureDeviceManager::DmpCallback(void *context, dmp_command_type type, const component_s *local,
                                      const component_s *remote, sdt_session_s *session, unsigned int address,
                                      unsigned char *value, unsigned int size)
{
    if (!context || !local || !remote || !session)
        return;
    cShureDeviceManager &manager = *static_cast<cShureDeviceManager *>(context);
    if (!manager.mStack)
        return;
    // Answers are the record's only on the session its requests went out
    // on: a late one of a session that was replaced would otherwise move
    // the new session's sequence.
    if (!manager.IsRecordSession(*remote, session))
        return;
    switch (type) {
    case DMP_CMD_SUBSCRIBE_ACCEPT:
    case DMP_CMD_SUBSCRIBE_REJECT:
        manager.SubscribeResponseHandler(type, &manager, address, remote);
        break;
    case DMP_CMD_GET_PROPERTY_REPLY:
    case DMP_CMD_GET_PROPERTY_FAIL:
        manager.ReadAnswered(type, address, value, size, *remote);
        break;
    case DMP_CMD_EVENT:
        manager.EventReceived(address, value, size, *remote);
        break;
    default:
        break;
    }
}

bool cShureDeviceManager::IsRecordSession(const component_s &remote, const sdt_session_s *session) const
{
    const auto found = mDevices.find(CCid(remote.cid));
    return found != mDevices.end() && found->second.mSession == session;
}

void cShureDeviceManager::SubscribeResponseHandler(dmp_command_type, cShureDeviceManager *manager,
                                                   unsigned int address, const component_s *remote)
{
    using namespace ShureDeviceSequenceDetail;
    if (!manager || !remote)
        return;
    auto found = manager->mDevices.find(CCid(remote->cid));
    if (found == manager->mDevices.end())
        return;
    DeviceEntry_t &device = found->second;
    if (!device.mSubscribeDone) {
        device.mReqInfo.mSubscribeProperties.erase(address);
        if (device.mReqInfo.mSubscribeProperties.empty()) {
            device.mSubscribeDone = true;
            manager->GetProperties(device.mReqInfo.mGetProperties, Writable(*remote), device.mSession);
        }
    }
    // An id of both subscription sets is answered once for both.
    if (!device.mLateSubscribeDone) {
        device.mReqInfo.mLateSubscribeProperties.erase(address);
        if (device.mReqInfo.mLateSubscribeProperties.empty())
            device.mLateSubscribeDone = true;
    }
}

void cShureDeviceManager::ReadAnswered(dmp_command_type type, unsigned int address, const unsigned char *value,
                                       unsigned int size, const component_s &remote)
{
    using namespace ShureDeviceSequenceDetail;
    auto found = mDevices.find(CCid(remote.cid));
    if (found == mDevices.end())
        return;
    DeviceEntry_t &device = found->second;
    if (device.mGetsDone)
        return;
    if (device.mReqInfo.mGetProperties.erase(address) != 0 && type == DMP_CMD_GET_PROPERTY_REPLY)
        OnDeviceDataUpdated(device.mModel, address, value, size);
    if (device.mReqInfo.mGetProperties.empty()) {
        device.mGetsDone = true;
        SubscribeProperties(device.mReqInfo.mLateSubscribeProperties, Writable(remote), device.mSession);
    }
}

void cShureDeviceManager::EventReceived(unsigned int address, const unsigned char *value, unsigned int size,
                                        const component_s &remote)
{
    auto found = mDevices.find(CCid(remote.cid));
    if (found == mDevices.end() || !found->second.mLateSubscribeDone)
        return;
    OnDeviceDataUpdated(found->second.mModel, address, value, size);
}

void cShureDeviceManager::GetProperties(const std::set<uint32_t> &ids, component_s *foreign, sdt_session_s *session)
{
    SendBatch(ids, foreign, session, false);
}

void cShureDeviceManager::SendBatch(const std::set<uint32_t> &ids, component_s *foreign, sdt_session_s *session,
                                    bool subscribe)
{
    component_s *own = mOwnComponent;
    for (uint32_t id : ids) {
        dmp_address_s address{};
        mStack->get_dmp_address(&address, id, 0, 2, false, true, false, 1);
        if (subscribe)
            mStack->dmp_tx_subscribe_property(own, foreign, session, &address, false);
        else
            mStack->dmp_tx_get_property(own, foreign, session, &address, false);
    }
    mStack->dmp_tx_flush_all(own, foreign, session);
}

unsigned short cShureDeviceManager::GetDataSize(void *, unsigned int address, const unsigned char *,
                                                const unsigned char *)
{
    return DataSize(address);
}

unsigned short cShureDeviceManager::DataSize(unsigned int address)
{
    using namespace ShureDeviceProperties;
    switch (address) {
    case DEVICE_MODEL_NAME:
    case DEVICE_NAME:
    case DEVICE_UNUSED_VALUE:
        return VARIABLE;
    case DEVICE_EIGHT_OCTETS:
        return 8;
    case DEVICE_LOCATE_ON:
    case DEVICE_LOCATE_OFF:
    case DEVICE_CHANNEL_COUNT:
    case DEVICE_QUADVERSITY:
        return 1;
    default:
        break;
    }
    if ((address >> 24) != CHANNEL_LEVEL || ((address >> 16) & 0xFF) >= DeviceSimpleDataModel_t::CHANNELS)
        return 0;
    switch (address & 0xFFFF) {
    case CHANNEL_NAME:
    case CHANNEL_GROUP_AND_CHANNEL:
        return VARIABLE;
    case CHANNEL_AUDIO_0101:
    case CHANNEL_GAIN:
    case CHANNEL_MUTE:
    case CHANNEL_AUDIO_0120:
    case CHANNEL_RF_080E:
    case CHANNEL_ANTENNA_STATUS:
    case CHANNEL_BATTERY_BARS:
    case CHANNEL_BATTERY_TYPE:
    case CHANNEL_POWER_SOURCE:
        return 1;
    case CHANNEL_RF_ANTENNA_0:
    case CHANNEL_RF_ANTENNA_1:
    case CHANNEL_RF_ANTENNA_2:
    case CHANNEL_RF_ANTENNA_3:
    case CHANNEL_BATTERY_MINS:
        return 2;
    case CHANNEL_RMS:
    case CHANNEL_PEAK:
    case CHANNEL_FREQUENCY:
        return 4;
    default:
        return 0;
    }
}
