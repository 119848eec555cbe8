// A recording double of the ACN stack for the tests of its users: every
// call is recorded with its arguments, the registered call-backs can be
// raised by the test, and component and session records are made on
// demand. No socket, no thread. Header-only.
#pragma once

#include "RirizOdu/Core/Shure/Acn/AcnStack.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Stands in for the network stack by noting calls in a list and answering from the steering
// fields. Registering stores a call-back with its context, and the Raise methods and AskSize then
// invoke it on the test's own thread. Two locks are in play: mLock is the stack's own, which users
// take through acn_port_protect, while mCallsMutex guards just the list of calls. Components and
// sessions are owned here until the double is destroyed, so pointers handed out stay valid that
// long.
class cRecordingAcnStack : public cAcnStack
{
public:
    // The pointers serve to compare identities: they are not owned, and what they point to is not
    // copied. Data that a test wants to read afterwards goes into mBytes, since the caller's
    // buffer may be gone by then.
    struct sCall
    {
        sCall(std::string name, std::vector<uint32_t> numbers = {}, const void *first = nullptr,
              const void *second = nullptr, const void *third = nullptr)
            : mName(std::move(name)), mNumbers(std::move(numbers)), mFirst(first), mSecond(second), mThird(third)
        {
        }
        std::string mName;
        std::vector<uint32_t> mNumbers; // the call's numeric arguments, in order
        const void *mFirst = nullptr;   // its pointer arguments, in order
        const void *mSecond = nullptr;
        const void *mThird = nullptr;
        std::vector<uint8_t> mBytes; // data of a set, a CID, or the interface name
    };

    // Steering.
    uint32_t mMyIp = 0x0100007F; // 127.0.0.1 in network order
    // False makes sdt_create_session answer null, for the failure path of its callers.
    bool mCreateSessions = true;
    bool mAddToSessionResult = true;
    int mPollResult = -1;

    std::vector<sCall> Calls() const
    {
        // Returns a copy, so a test can walk the list while another thread goes on recording.
        std::lock_guard<std::mutex> lock(mCallsMutex);
        return mCalls;
    }
    size_t CountOf(const std::string &name) const
    {
        size_t n = 0;
        // Walks one snapshot and compares whole names, so "sdt_init" does not count "sdt_startup".
        for (const sCall &call : Calls())
            n += call.mName == name;
        return n;
    }
    void ClearCalls()
    {
        std::lock_guard<std::mutex> lock(mCallsMutex);
        mCalls.clear();
    }

    // A component record the double knows, found by sdt_find_component.
    component_s *AddRemote(const uint8_t *cid, const uint8_t *dcid, int discoveryState = ACN_DISCOVERY_FOUND)
    {
        // Each record has its own allocation, so growing the vector does not move records whose
        // addresses were handed out. A second call with the same CID adds a second record, and the
        // search finds the first.
        mComponents.push_back(std::make_unique<component_s>());
        component_s *component = mComponents.back().get();
        // Clearing by bytes is valid only while component_s stays a plain C structure. Both
        // identifiers copied below must point to 16 readable bytes.
        std::memset(component, 0, sizeof *component);
        std::memcpy(component->cid, cid, 16);
        std::memcpy(component->dcid, dcid, 16);
        component->discovery_state = discoveryState;
        return component;
    }
    void Forget(const component_s *component)
    {
        // The record is blanked, not freed: a search for its former CID no longer finds it, yet a
        // user still holding the pointer can read it and see the expired state. A pointer the
        // double does not own changes nothing.
        for (auto &owned : mComponents)
            if (owned.get() == component)
                std::memset(owned->cid, 0, 16), owned->discovery_state = ACN_DISCOVERY_EXPIRED;
    }

    // The registered call-backs, raised with the lock held as the stack does.
    void RaiseDiscover(DiscoverCbEvent_t event, const component_s *component)
    {
        // The mutex is recursive, so a call-back may call acn_port_protect again on this thread
        // without deadlock. With no call-back registered, raising does nothing.
        std::lock_guard<std::recursive_mutex> lock(mLock);
        if (mDiscover)
            mDiscover(mDiscoverContext, event, component);
    }
    void RaiseSdt(sdt_event_type event, const component_s *local, const component_s *foreign, sdt_session_s *session)
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        if (mSdt)
            mSdt(mSdtContext, event, local, foreign, session);
    }
    void RaiseDmp(dmp_command_type type, const component_s *local, const component_s *remote, sdt_session_s *session,
                  unsigned int address, unsigned char *value, unsigned int size)
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        if (mDmp)
            mDmp(mDmpContext, type, local, remote, session, address, value, size);
    }
    unsigned short AskSize(unsigned int address, const unsigned char *cid, const unsigned char *dcid)
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        // Uses the DMP context, as both call-backs are registered together with one. 0 is the
        // answer when none is registered.
        return mSize ? mSize(mDmpContext, address, cid, dcid) : 0;
    }
    bool HasCallbacks() const { return mDiscover || mSdt || mDmp || mSize; }
    bool TryLock()
    {
        // Ask from another thread than the one suspected of holding the lock: a recursive mutex
        // lets its owner in again, so the owner would get true. The lock is let go at once, so the
        // answer holds just for that moment.
        if (!mLock.try_lock())
            return false;
        mLock.unlock();
        return true;
    }

    void acn_port_protect_startup() override { Record({"acn_port_protect_startup"}); }
    void acn_port_protect_shutdown() override { Record({"acn_port_protect_shutdown"}); }
    // Neither this nor the unlock is recorded. Each lock needs its unlock on the same thread.
    void acn_port_protect() override { mLock.lock(); }
    void acn_port_unprotect() override { mLock.unlock(); }
    bool netx_seteth(const char *name) override
    {
        sCall call("netx_seteth");
        // A null name leaves mBytes empty, but the call is still recorded.
        if (name)
            call.mBytes.assign(name, name + std::strlen(name));
        Record(call);
        return true;
    }
    int netx_startup() override { return Record({"netx_startup"}), 0; }
    void netx_shutdown() override { Record({"netx_shutdown"}); }
    uint32_t netx_getmyip(void *) override { return Record({"netx_getmyip"}), mMyIp; }
    // Not recorded, so a polling loop does not swell the list. It returns at once instead of
    // waiting for traffic.
    int netx_poll() override { return mPollResult; }
    int rlp_init() override { return Record({"rlp_init"}), 0; }
    void rlp_shutdown() override { Record({"rlp_shutdown"}); }
    int sdt_init() override { return Record({"sdt_init"}), 0; }
    int sdt_startup(bool acceptAdHoc) override { return Record({"sdt_startup", {uint32_t(acceptAdHoc)}}), 0; }
    void sdt_shutdown() override { Record({"sdt_shutdown"}); }
    void sdt_register_app_cb(tAcnSdtCallback callback, void *context) override
    {
        // Stored before the call is recorded, so a test that sees the registration in Calls() can
        // raise the event straight away.
        mSdt = callback;
        mSdtContext = context;
        Record({"sdt_register_app_cb", {}, context});
    }
    void sdt_deregister_app_cb() override
    {
        // The context may stay behind, because RaiseSdt looks at the call-back first.
        mSdt = nullptr;
        Record({"sdt_deregister_app_cb"});
    }
    void sdt_tick(void *) override { Record({"sdt_tick"}); }
    component_s *sdt_add_component(const uint8_t *cid, const uint8_t *dcid, bool isLocal, uint8_t roles,
                                   tAcnDmpDispatcher) override
    {
        sCall call("sdt_add_component", {uint32_t(isLocal), roles});
        call.mBytes.assign(cid, cid + 16);
        Record(call);
        // A known CID gets its existing record back unchanged, whatever the other arguments say.
        // The call was recorded above, so repeated additions still count.
        if (component_s *existing = sdt_find_component(cid))
            return existing;
        component_s *component = AddRemote(cid, dcid, ACN_DISCOVERY_LOCAL);
        component->local = isLocal;
        return component;
    }
    component_s *sdt_find_component(const uint8_t *cid) override
    {
        for (auto &component : mComponents)
            if (std::memcmp(component->cid, cid, 16) == 0)
                return component.get();
        return nullptr;
    }
    sdt_session_s *sdt_create_session(component_s *leader, component_s *member, uint32_t protocol,
                                      int unicast) override
    {
        // Recorded before the refusal below, so failed attempts can be counted too.
        Record({"sdt_create_session", {protocol, uint32_t(unicast)}, leader, member});
        if (!mCreateSessions || !leader)
            return nullptr;
        // A session is just a unique address: one allocated byte passed off as a session. It may
        // be compared and handed back, but never read as an sdt_session_s.
        mSessions.push_back(std::make_unique<char>());
        return reinterpret_cast<sdt_session_s *>(mSessions.back().get());
    }
    void sdt_destroy_session(component_s *leader, sdt_session_s *session, uint32_t protocol) override
    {
        // The byte stays allocated, so a later session cannot get the same address and be mistaken
        // for this one.
        Record({"sdt_destroy_session", {protocol}, leader, session});
    }
    bool sdt_add_to_session(sdt_session_s *session, component_s *member, uint32_t protocol) override
    {
        Record({"sdt_add_to_session", {protocol}, session, member});
        return mAddToSessionResult;
    }
    void dmp_register_cb(tAcnDmpCallback callback, tAcnDataSizeCallback size, void *context) override
    {
        mDmp = callback;
        mSize = size;
        mDmpContext = context;
        Record({"dmp_register_cb", {}, context});
    }
    void dmp_deregister_cb() override
    {
        mDmp = nullptr;
        mSize = nullptr;
        Record({"dmp_deregister_cb"});
    }
    void get_dmp_address(dmp_address_s *record, uint32_t address, uint32_t increment, uint8_t sizeCode, bool isRange,
                         bool singleData, bool mixedSizes, uint32_t count) override
    {
        Record({"get_dmp_address",
                {address, increment, sizeCode, uint32_t(isRange), uint32_t(singleData), uint32_t(mixedSizes), count}});
        // Filled in for real, because the dmp_tx calls read the address back out of it. The values
        // follow the field order of dmp_address_s and must change with it.
        if (record)
            *record = dmp_address_s{address, increment, sizeCode, isRange, singleData, mixedSizes, count};
    }
    void dmp_tx_subscribe_property(component_s *local, component_s *remote, sdt_session_s *session,
                                   const dmp_address_s *address, bool sendNow) override
    {
        // A null address is recorded as 0, the same as a real address 0.
        Record({"dmp_tx_subscribe_property", {address ? address->address : 0, uint32_t(sendNow)}, local, remote, session});
    }
    void dmp_tx_get_property(component_s *local, component_s *remote, sdt_session_s *session,
                             const dmp_address_s *address, bool sendNow) override
    {
        Record({"dmp_tx_get_property", {address ? address->address : 0, uint32_t(sendNow)}, local, remote, session});
    }
    void dmp_tx_set_property(component_s *local, component_s *remote, sdt_session_s *session,
                             const dmp_address_s *address, const uint8_t *data, uint32_t size, bool sendNow) override
    {
        // Setting two bytes at address 40 with sendNow records the numbers 40, 2, 1 and the two
        // bytes. Null data leaves mBytes empty while the size is still noted.
        sCall call("dmp_tx_set_property", {address ? address->address : 0, size, uint32_t(sendNow)}, local, remote,
                   session);
        if (data)
            call.mBytes.assign(data, data + size);
        Record(call);
    }
    void dmp_tx_flush_all(component_s *local, component_s *remote, sdt_session_s *session) override
    {
        Record({"dmp_tx_flush_all", {}, local, remote, session});
    }
    void discover_register_cb(tAcnDiscoverCallback callback, void *context) override
    {
        mDiscover = callback;
        mDiscoverContext = context;
        Record({"discover_register_cb", {}, context});
    }
    void discover_deregister_cb() override
    {
        mDiscover = nullptr;
        Record({"discover_deregister_cb"});
    }
    void discover_set_slp_timing_params(int lifetime, int ticks) override
    {
        // The casts wrap negative values: -1 is recorded as 4294967295.
        Record({"discover_set_slp_timing_params", {uint32_t(lifetime), uint32_t(ticks)}});
    }
    void discover_tick(void *) override { Record({"discover_tick"}); }
    int SLPSupplStartup(const char *address, tAcnSlpAttributeHandler, int argument) override
    {
        sCall call("SLPSupplStartup", {uint32_t(argument)});
        if (address)
            call.mBytes.assign(address, address + std::strlen(address));
        Record(call);
        return 0;
    }
    void SLPSupplShutdown() override
    {
        // Shutting down also drops the discovery call-back, so RaiseDiscover is silent afterwards
        // even without a deregistration.
        mDiscover = nullptr;
        Record({"SLPSupplShutdown"});
    }

private:
    void Record(sCall call)
    {
        // Takes mCallsMutex alone and calls out to nothing while holding it, so recording also
        // works inside a raised call-back, where mLock is already held.
        std::lock_guard<std::mutex> lock(mCallsMutex);
        mCalls.push_back(std::move(call));
    }

    mutable std::mutex mCallsMutex;
    std::vector<sCall> mCalls;
    std::recursive_mutex mLock;
    std::vector<std::unique_ptr<component_s>> mComponents;
    std::vector<std::unique_ptr<char>> mSessions;
    tAcnDiscoverCallback mDiscover = nullptr;
    void *mDiscoverContext = nullptr;
    tAcnSdtCallback mSdt = nullptr;
    void *mSdtContext = nullptr;
    tAcnDmpCallback mDmp = nullptr;
    tAcnDataSizeCallback mSize = nullptr;
    void *mDmpContext = nullptr;
};
