// Discovery and sessions of the wireless receivers: a record and an SDT
// session for every discovered device of a known class, the session
// events, the re-join pass, and removal when discovery expires or the
// stack stops. Everything here runs under the stack's lock.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceReports.h"

#include <cstdio>
#include <iterator>

namespace ShureDeviceSessionsDetail
{
constexpr uint32_t DMP_PROTOCOL = 2;
constexpr int UNICAST = 1;

QString ReportName(const CCid &cid)
{
    return QString::fromLatin1(cShureDeviceManager::NodeNameFromCID(cid).c_str());
}

// The stack hands its records to call-backs read-only but takes them
// writable in its own operations.
component_s *StackRecord(const component_s &component)
{
    return const_cast<component_s *>(&component);
}
} // namespace ShureDeviceSessionsDetail

std::string cShureDeviceManager::NodeNameFromCID(CCid cid)
{
    char text[ACN_CID_TEXT_SIZE] = {};
    cidToText(cid.Bytes(), text);
    return std::string(text, 8);
}

void cShureDeviceManager::DiscoverCallback(void *context, DiscoverCbEvent_t event, const component_s *component)
{
    if (!context || !component)
        return;
    cShureDeviceManager &manager = *static_cast<cShureDeviceManager *>(context);
    if (!manager.mStack)
        return;
    if (event == DISCOVER_FOUND)
        manager.DeviceFound(*component);
    else if (event == DISCOVER_EXPIRED)
        manager.DeviceExpired(*component);
}

void cShureDeviceManager::DeviceFound(const component_s &component)
{
    using namespace ShureDeviceSessionsDetail;
    const std::optional<DeviceReqInfo_t> info = mDcidInfoList.Find(CCid(component.dcid));
    if (!info)
        return;
    const CCid cid(component.cid);
    // A record left from an earlier appearance would otherwise keep its
    // session with nobody to end it.
    auto old = mDevices.find(cid);
    if (old != mDevices.end()) {
        if (old->second.mSession)
            mStack->sdt_destroy_session(mOwnComponent, old->second.mSession, DMP_PROTOCOL);
        mDevices.erase(old);
    }
    DeviceEntry_t device;
    device.mReqInfo = *info;
    device.mSessionState = DEVICE_SESSION_NEW;
    device.mSession = mStack->sdt_create_session(mOwnComponent, StackRecord(component), DMP_PROTOCOL, UNICAST);
    // Without a session no JOIN went out: the re-join pass makes one.
    device.mJoinPending = device.mSession != nullptr;
    device.mModel.Initialise(component.cid, component.dcid, info->mCategory);
    mDevices.emplace(cid, std::move(device));
    if (mExternalDeviceManager)
        mExternalDeviceManager->DeviceDiscovered(ReportName(cid), info->mCategory, false, true);
}

void cShureDeviceManager::DeviceExpired(const component_s &component)
{
    using namespace ShureDeviceSessionsDetail;
    const CCid cid(component.cid);
    auto found = mDevices.find(cid);
    if (found != mDevices.end() && mExternalDeviceManager)
        mExternalDeviceManager->DeviceConnectionUpdated(ReportName(cid), found->second.IsConnected(), 0);
    if (!mDcidInfoList.Find(CCid(component.dcid)))
        return;
    char text[ACN_CID_TEXT_SIZE] = {};
    cidToText(component.cid, text);
    std::printf("Device %s discovery expired, destroying session...\n", text);
    std::fflush(stdout);
    found = mDevices.find(cid);
    if (found == mDevices.end())
        return;
    if (found->second.mSession)
        mStack->sdt_destroy_session(mOwnComponent, found->second.mSession, DMP_PROTOCOL);
    mDevices.erase(found);
}

void cShureDeviceManager::SdtCallback(void *context, sdt_event_type event, const component_s *local,
                                      const component_s *foreign, sdt_session_s *session)
{
    if (!context || !local || !foreign || !session)
        return;
    if (event < SDT_EVENT_CONNECTED || event > SDT_EVENT_DISCONNECTED)
        return;
    cShureDeviceManager &manager = *static_cast<cShureDeviceManager *>(context);
    if (manager.mStack)
        manager.SessionEvent(event, *foreign, session);
}

void cShureDeviceManager::SessionEvent(sdt_event_type event, const component_s &foreign, sdt_session_s *session)
{
    using namespace ShureDeviceSessionsDetail;
    const CCid cid(foreign.cid);
    auto found = mDevices.find(cid);
    // A late event of a session that was replaced must not move the record.
    if (found == mDevices.end() || found->second.mSession != session)
        return;
    DeviceEntry_t &device = found->second;
    device.mJoinPending = false;
    switch (event) {
    case SDT_EVENT_CONNECTED: {
        device.mSessionState = DEVICE_SESSION_CONNECTED;
        if (mExternalDeviceManager) {
            mExternalDeviceManager->DeviceConnectionUpdated(ReportName(cid), true, device.mModel.mCategory);
            mExternalDeviceManager->DeviceFullStatusUpdate(ReportName(cid), true, device.mModel);
        }
        // Every session runs the whole sequence: what a reconnected device
        // was last told of counts for nothing in the new session.
        if (const std::optional<DeviceReqInfo_t> info = mDcidInfoList.Find(CCid(device.mModel.mDcid)))
            device.mReqInfo = *info;
        device.mGetsDone = device.mSubscribeDone = device.mLateSubscribeDone = false;
        SubscribeProperties(device.mReqInfo.mSubscribeProperties, StackRecord(foreign), session);
        break;
    }
    case SDT_EVENT_REFUSED:
    case SDT_EVENT_LOST:
        device.mSessionState = event == SDT_EVENT_REFUSED ? DEVICE_SESSION_REFUSED : DEVICE_SESSION_LOST;
        if (mExternalDeviceManager)
            mExternalDeviceManager->DeviceConnectionUpdated(ReportName(cid), false, 0);
        break;
    default:
        device.mSessionState = DEVICE_SESSION_DISCONNECTED;
        ReportSessionEnded(cid, device);
        break;
    }
}

void cShureDeviceManager::ReportSessionEnded(const CCid &cid, DeviceEntry_t &device)
{
    using namespace ShureDeviceSessionsDetail;
    device.mModel.ResetTransientData();
    if (!mExternalDeviceManager)
        return;
    mExternalDeviceManager->DeviceConnectionUpdated(ReportName(cid), false, 0);
    mExternalDeviceManager->DeviceFullStatusUpdate(ReportName(cid), false, device.mModel);
}

void cShureDeviceManager::SubscribeProperties(const std::set<uint32_t> &ids, component_s *foreign,
                                              sdt_session_s *session)
{
    SendBatch(ids, foreign, session, true);
}

void cShureDeviceManager::ReconnectDevices()
{
    using namespace ShureDeviceSessionsDetail;
    if (!mStack)
        return;
    cPortGuard lock(*this);
    for (auto at = mDevices.begin(); at != mDevices.end();) {
        const auto next = std::next(at);
        DeviceEntry_t &device = at->second;
        if (device.IsConnected() || device.mJoinPending) {
            at = next;
            continue;
        }
        component_s *component = mStack->sdt_find_component(at->first.Bytes());
        if (!component || component->discovery_state != ACN_DISCOVERY_FOUND) {
            mDevices.erase(at);
            at = next;
            continue;
        }
        component_s *own = mOwnComponent;
        if (device.mSession && !mStack->sdt_add_to_session(device.mSession, component, DMP_PROTOCOL)) {
            // The session cannot carry a JOIN any more (the device moved, or
            // the session is gone): start a new one.
            mStack->sdt_destroy_session(own, device.mSession, DMP_PROTOCOL);
            device.mSession = nullptr;
        } else if (device.mSession) {
            device.mJoinPending = true;
        }
        if (!device.mSession && own) {
            device.mSession = mStack->sdt_create_session(own, component, DMP_PROTOCOL, UNICAST);
            device.mJoinPending = device.mSession != nullptr;
        }
        at = next;
    }
}

void cShureDeviceManager::StopDevices()
{
    for (auto &[cid, device] : mDevices)
        if (device.IsConnected())
            ReportSessionEnded(cid, device);
    mDevices.clear();
}
