// The external device worker's requests: gain, mute and locate written to
// a connected receiver as one DMP Set Property each, the full status of a
// receiver handed to the list again, and five requests passed on to the
// list. Each runs on the worker's thread under the stack's lock.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceProperties.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceReports.h"

#include <algorithm>

namespace ShureDeviceCommandsDetail
{
using namespace ShureDeviceProperties;

SBYTE LimitedGain(SBYTE gain, ExternalDeviceProtocol::DevCategory_t category)
{
    return SBYTE(std::clamp<int>(gain, ExternalDeviceProtocol::LowestGain(category),
                                 ExternalDeviceProtocol::HighestGain(category)));
}
} // namespace ShureDeviceCommandsDetail

std::map<CCid, cShureDeviceManager::DeviceEntry_t>::iterator
cShureDeviceManager::FindByNodeName(const std::string &nodeName)
{
    return std::find_if(mDevices.begin(), mDevices.end(),
                        [&](const auto &entry) { return NodeNameFromCID(entry.first) == nodeName; });
}

bool cShureDeviceManager::MaySendToChannel(const DeviceEntry_t &device, const std::string &nodeName, UBYTE channel)
{
    if (channel >= DeviceSimpleDataModel_t::CHANNELS) {
        ERR_TRACE("Invalid device channel index");
        return false;
    }
    if (!device.IsConnected()) {
        NOTIF_TRACE("External device not connected: '%s'", nodeName.c_str());
        return false;
    }
    return true;
}

void cShureDeviceManager::SetOneByte(const CCid &cid, DeviceEntry_t &device, uint32_t property, uint8_t byte)
{
    // While the stack stops or restarts there is no own component, and no
    // session of the record may be handed to it.
    component_s *own = mOwnComponent;
    if (!mStack || !own || !device.mSession)
        return;
    component_s *remote = mStack->sdt_find_component(cid.Bytes());
    if (!remote)
        return;
    dmp_address_s address{};
    mStack->get_dmp_address(&address, property, 0, 2, false, true, false, 1);
    mStack->dmp_tx_set_property(own, remote, device.mSession, &address, &byte, 1, true);
}

void cShureDeviceManager::SetGain(const std::string &nodeName, UBYTE channel, SBYTE gain)
{
    using namespace ShureDeviceCommandsDetail;
    cPortGuard lock(*this);
    const auto found = FindByNodeName(nodeName);
    if (found == mDevices.end() || !MaySendToChannel(found->second, nodeName, channel))
        return;
    DeviceEntry_t &device = found->second;
    const SBYTE limited = LimitedGain(gain, device.mModel.mCategory);
    // The device confirms a gain only by reporting it.
    if (limited == device.mModel.mGain[channel])
        return;
    SetOneByte(found->first, device, ChannelProperty(CHANNEL_GAIN, channel), uint8_t(limited));
}

void cShureDeviceManager::SetMute(const std::string &nodeName, UBYTE channel, UBYTE mute)
{
    using namespace ShureDeviceCommandsDetail;
    cPortGuard lock(*this);
    const auto found = FindByNodeName(nodeName);
    if (found == mDevices.end() || !MaySendToChannel(found->second, nodeName, channel))
        return;
    SetOneByte(found->first, found->second, ChannelProperty(CHANNEL_MUTE, channel), mute);
}

void cShureDeviceManager::SetLocate(const std::string &nodeName, bool on)
{
    using namespace ShureDeviceCommandsDetail;
    cPortGuard lock(*this);
    const auto found = FindByNodeName(nodeName);
    if (found == mDevices.end())
        return;
    if (!found->second.IsConnected()) {
        NOTIF_TRACE("External device not connected: '%s'", nodeName.c_str());
        return;
    }
    // Off is its own property: the locate-on property is never written 0.
    SetOneByte(found->first, found->second, on ? DEVICE_LOCATE_ON : DEVICE_LOCATE_OFF, 1);
}

void cShureDeviceManager::RequestingFullStatusUpdate(const std::string &nodeName)
{
    if (!mExternalDeviceManager)
        return;
    cPortGuard lock(*this);
    const auto found = FindByNodeName(nodeName);
    if (found == mDevices.end())
        return;
    mExternalDeviceManager->DeviceFullStatusUpdate(QString::fromLatin1(nodeName.c_str()), found->second.IsConnected(),
                                                   found->second.mModel);
}

void cShureDeviceManager::DeviceSetAudioSourceRequested(const QString &name, UBYTE channel, sAudioSource source)
{
    cPortGuard lock(*this);
    if (mExternalDeviceManager)
        mExternalDeviceManager->DeviceAudioSourceSet(name, source, channel);
}

void cShureDeviceManager::DeviceSetAllAudioSourceRequested(const QString &name, UBYTE category, UBYTE channelCount,
                                                           UBYTE quadversityMode, sAudioSource s0, sAudioSource s1,
                                                           sAudioSource s2, sAudioSource s3)
{
    cPortGuard lock(*this);
    if (mExternalDeviceManager)
        mExternalDeviceManager->DeviceAllAudioSourceSet(name, category, channelCount, quadversityMode, s0, s1, s2,
                                                        s3);
}

void cShureDeviceManager::ClearAllUnconnectedAndMutedDevices()
{
    cPortGuard lock(*this);
    if (mExternalDeviceManager)
        mExternalDeviceManager->ClearingAllUnconnectedAndMutedDevices();
}

void cShureDeviceManager::UnassignAllUnconnectedChannels()
{
    cPortGuard lock(*this);
    if (mExternalDeviceManager)
        mExternalDeviceManager->UnassigningAllUnconnectedChannels();
}

void cShureDeviceManager::UnassignAllChannels()
{
    cPortGuard lock(*this);
    if (mExternalDeviceManager)
        mExternalDeviceManager->UnassigningAllChannels();
}
