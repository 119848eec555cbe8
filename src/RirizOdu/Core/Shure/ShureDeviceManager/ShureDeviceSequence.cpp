// The three-step property sequence of a connected device and the DMP
// messages it sends: first subscriptions, then reads once every first
// subscription is answered, then late subscriptions once every read is
// answered, and Events passed on once the late ones are answered. Also the
// value size of every followed property. All of it runs on the receive
// thread under the stack's lock.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

namespace ShureDeviceSequenceDetail
{
constexpr unsigned short VARIABLE = 0xFFFF;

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
    using namespace ShureDeviceSequenceDetail;
    switch (address) {
    case 0x01000000:
    case 0x01000012:
    case 0x01400112:
        return VARIABLE;
    case 0x01000004:
        return 8;
    case 0x01000021:
    case 0x01000027:
    case 0x01060001:
    case 0x01070009:
        return 1;
    default:
        break;
    }
    if ((address >> 24) != 0x02 || ((address >> 16) & 0xFF) >= DeviceSimpleDataModel_t::CHANNELS)
        return 0;
    switch (address & 0xFFFF) {
    case 0x0001:
    case 0x0802:
        return VARIABLE;
    case 0x0101:
    case 0x0102:
    case 0x0104:
    case 0x0120:
    case 0x080E:
    case 0x0815:
    case 0x1100:
    case 0x1107:
    case 0x1126:
        return 1;
    case 0x0812:
    case 0x0813:
    case 0x0819:
    case 0x081A:
    case 0x110A:
        return 2;
    case 0x0113:
    case 0x0114:
    case 0x0804:
        return 4;
    default:
        return 0;
    }
}
