// The manager with its threads on a recording ACN stack, four device
// classes inserted, and helpers to make remote components, raise the
// stack's call-backs and read the device records.
#pragma once

#include "RecordingShureReports.h"
#include "ShureDeviceManagerFixture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

using namespace ShureManagerFixture;

namespace ShureDeviceSessionsTestDetail
{
using tEntry = cShureDeviceManager::DeviceEntry_t;
using tModel = cShureDeviceManager::DeviceSimpleDataModel_t;

// Lets the test read and prepare the device records under the stack's lock.
class cSeenManager : public cShureDeviceManager
{
public:
    using cShureDeviceManager::cShureDeviceManager;
    std::map<CCid, DeviceEntry_t> Devices()
    {
        cPortGuard lock(*this);
        return mDevices;
    }
    void Edit(const uint8_t *cid, const std::function<void(DeviceEntry_t &)> &edit)
    {
        cPortGuard lock(*this);
        auto found = mDevices.find(CCid(cid));
        if (found != mDevices.end())
            edit(found->second);
    }
};

constexpr const char *ULXD_CLASS = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";
constexpr const char *P10T_CLASS = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E800";
constexpr const char *AXT_CLASS = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E801";
constexpr const char *BARE_CLASS = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E802"; // subscribes nothing
constexpr const char *UNKNOWN_CLASS = "99999999-4E5F-6071-8293-A4B5C6D7E8F9";
const std::set<uint32_t> SUBSCRIBED = {0x02000001, 0x01000012};

std::vector<uint8_t> Bytes(const char *text)
{
    std::vector<uint8_t> bytes(16);
    textToCid(text, bytes.data());
    return bytes;
}
std::vector<uint8_t> Cid(uint8_t b0, uint8_t b1 = 0x23, uint8_t b2 = 0xAB, uint8_t b3 = 0xCD, uint8_t last = 1)
{
    std::vector<uint8_t> cid = {b0, b1, b2, b3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, last};
    return cid;
}
std::vector<cRecordingAcnStack::sCall> Named(const std::vector<cRecordingAcnStack::sCall> &calls,
                                             const std::set<std::string> &names)
{
    std::vector<cRecordingAcnStack::sCall> kept;
    for (const auto &call : calls)
        if (names.count(call.mName))
            kept.push_back(call);
    return kept;
}
const std::set<std::string> SESSION_CALLS = {"sdt_create_session", "sdt_destroy_session", "sdt_add_to_session",
                                             "get_dmp_address", "dmp_tx_subscribe_property", "dmp_tx_flush_all"};
} // namespace ShureDeviceSessionsTestDetail

using namespace ShureDeviceSessionsTestDetail;

class cShureSessions : public cManagerTest
{
protected:
    void SetUp() override
    {
        mInterface.Set(true, ADDRESS_A, NETMASK_M);
        auto options = Options();
        cRecordingAcnStack *stack = mStack;
        mReports.mLockHeld = LockHeldOn(stack);
        auto manager = std::make_unique<cSeenManager>(&mReports, std::move(options));
        mSeen = manager.get();
        cShureDeviceManager::DeviceReqInfo_t info;
        info.mCategory = ExternalDeviceProtocol::CATEGORY_ULXD;
        info.mGetProperties = {0x01000000};
        info.mSubscribeProperties = SUBSCRIBED;
        info.mLateSubscribeProperties = {0x02001100};
        manager->InsertDCID(ULXD_CLASS, info);
        cShureDeviceManager::DeviceReqInfo_t p10t = info, axt = info, bare;
        p10t.mCategory = ExternalDeviceProtocol::DevCategory_t(0);
        axt.mCategory = ExternalDeviceProtocol::DevCategory_t(1);
        bare.mCategory = ExternalDeviceProtocol::CATEGORY_QLXD;
        manager->InsertDCID(P10T_CLASS, p10t);
        manager->InsertDCID(AXT_CLASS, axt);
        manager->InsertDCID(BARE_CLASS, bare);
        mManager = std::move(manager);
        mManager->WaitForLibStarted();
        ASSERT_TRUE(mManager->IsLibStarted());
        mOwn = mManager->OwnComponent();
        ASSERT_NE(mOwn, nullptr);
    }
    void TearDown() override { mManager.reset(); }

    // A component the stack knows, added under its lock as the stack does.
    component_s *Remote(const std::vector<uint8_t> &cid, const char *dcid = ULXD_CLASS,
                        int state = ACN_DISCOVERY_FOUND)
    {
        mStack->acn_port_protect();
        component_s *component = mStack->AddRemote(cid.data(), Bytes(dcid).data(), state);
        mStack->acn_port_unprotect();
        return component;
    }
    void Locked(const std::function<void()> &change)
    {
        mStack->acn_port_protect();
        change();
        mStack->acn_port_unprotect();
    }
    void Found(const component_s *component) { mStack->RaiseDiscover(DISCOVER_FOUND, component); }
    void Event(sdt_event_type event, const component_s *component, sdt_session_s *session = nullptr)
    {
        if (!session)
            session = Session(component);
        mStack->RaiseSdt(event, mOwn, component, session);
    }
    std::optional<tEntry> Entry(const component_s *component)
    {
        const auto devices = mSeen->Devices();
        auto found = devices.find(CCid(component->cid));
        if (found == devices.end())
            return std::nullopt;
        return found->second;
    }
    sdt_session_s *Session(const component_s *component)
    {
        const std::optional<tEntry> entry = Entry(component);
        return entry ? entry->mSession : nullptr;
    }
    std::vector<std::string> LinesFrom(size_t from) const
    {
        const std::vector<std::string> lines = mReports.Lines();
        return std::vector<std::string>(lines.begin() + long(std::min(from, lines.size())), lines.end());
    }
    // Waits until the timer thread has run `passes` more re-join passes.
    void PassRejoins(size_t passes)
    {
        const size_t from = Count("discover_tick");
        ASSERT_TRUE(WaitUntil([&] { return Count("discover_tick") >= from + passes + 1; }));
    }

    cRecordingShureReports mReports;
    cSeenManager *mSeen = nullptr;
    component_s *mOwn = nullptr;
};
