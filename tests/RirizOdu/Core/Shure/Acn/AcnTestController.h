// A small controller on the ACN stack, started and stopped in the order
// the receiver manager uses, that records every call-back with the thread
// it came on and whether another thread could take the stack's lock then.
#pragma once

#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "Support/ShureReceiverFake/FakeAcnBytes.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"
#include "Support/WaitLimits.h"

#include <arpa/inet.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One call-back, with what it carried copied at that moment. The kind decides which fields are
// filled: mSession and mLocal belong to SDT and DMP, mAddress to DMP and SIZE, mValue to DMP
// alone. The rest keep their defaults.
struct sAcnRecorded
{
    enum eKind
    {
        DISCOVER,
        SDT,
        DMP,
        SIZE
    };
    explicit sAcnRecorded(eKind kind) : mKind(kind) {}
    eKind mKind;
    int mEvent = 0; // event or DMP type
    tFakeCid mCid{};
    tFakeCid mDcid{};
    // Read inside the call-back, because the component may have moved on by the time a test looks.
    // It stays -1 when no component was given.
    int mDiscoveryStateThen = -1;
    std::thread::id mThread;
    // OnSize does not probe the lock, so for SIZE records this is false whatever the lock's state
    // was.
    bool mOthersLockedOut = false;
    // Kept for comparing pointers. The identifiers are copied above, so a test need not follow
    // this one after the component is gone.
    const component_s *mComponent = nullptr;
    const component_s *mLocal = nullptr;
    sdt_session_s *mSession = nullptr;
    uint32_t mAddress = 0;
    std::vector<uint8_t> mValue;
};

inline tFakeCid AcnTestCid(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t last)
{
    return {a, b, c, d, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, last};
}

// Takes the port in host order and stores it in network order, as sockaddr_in wants it.
inline sockaddr_in AcnTestAddress(const char *dotted, uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, dotted, &address.sin_addr);
    return address;
}

// Two threads meet here: the test thread starts, ticks and queries, while mReceive polls the
// layer. Call-backs can come on either and append to mRecorded, which is touched only under
// mMutex. The layer is given `this` as context, so the object must stay at its place while the
// call-backs are registered.
class cAcnTestController
{
public:
    tFakeCid mCid = AcnTestCid(0xC0, 0x01, 0x02, 0x03, 0x01);
    tFakeCid mDcid = {0xEE, 0x9D, 0x7A, 0xC0, 0x22, 0xF9, 0x11, 0xE8, 0x97, 0x85, 0x00, 0x15, 0xC5, 0xF3, 0xF6, 0x12};
    // This configuration only gets the layer built; Start() replaces it with the targets and
    // address asked for.
    cAcnLayer mLayer{sAcnNetworkConfig::Loopback({}, htonl(INADDR_LOOPBACK))};
    component_s *mOwn = nullptr;
    // Answers the stack's questions about value sizes through OnSize. A test can put its own
    // function here before Start().
    std::function<uint16_t(uint32_t)> mSizes = FakeValueSize;
    // Runs inside the discovery call-back, under the lock, when set.
    std::function<void(DiscoverCbEvent_t, const component_s *)> mOnDiscover;
    // Runs at the end of OnSdt, after the event is recorded and mMutex released, so it can call
    // Recorded() without a deadlock.
    std::function<void(sdt_event_type, sdt_session_s *)> mOnSdt;

    // Needed even when a test ends early on a failed ASSERT: destroying a std::thread that was not
    // joined terminates the program.
    ~cAcnTestController() { Stop(); }

    // A running controller must be stopped before it is started again, because assigning to a
    // std::thread that is still joinable terminates the program.
    void Start(const std::vector<sockaddr_in> &targets, const char *address = "127.0.0.1")
    {
        in_addr ip{};
        inet_pton(AF_INET, address, &ip);
        mLayer.SetNetworkConfig(sAcnNetworkConfig::Loopback(targets, ip.s_addr));
        mLayer.acn_port_protect_startup();
        mLayer.netx_seteth("lo");
        mLayer.netx_startup();
        mLayer.rlp_init();
        mLayer.sdt_init();
        // The call-backs are in place before the receive thread starts, so the first datagram it
        // handles can already be recorded.
        mLayer.dmp_register_cb(&cAcnTestController::OnDmp, &cAcnTestController::OnSize, this);
        mLayer.sdt_register_app_cb(&cAcnTestController::OnSdt, this);
        mLayer.sdt_startup(true);
        mLayer.discover_register_cb(&cAcnTestController::OnDiscover, this);
        mLayer.discover_set_slp_timing_params(90, 4);
        // Set before the thread is created; otherwise its loop could find false and end at once.
        mRunning = true;
        mReceive = std::thread([this] {
            while (mRunning) {
                // A layer that is not open returns -1 without waiting, and the short sleep keeps
                // the loop from spinning.
                if (mLayer.netx_poll() == -1)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        in_addr mine{};
        // Reads the address back from the layer, so SLP is told the one actually in use; if the
        // layer did not open, this is 0.0.0.0.
        mine.s_addr = mLayer.netx_getmyip(nullptr);
        mLayer.SLPSupplStartup(inet_ntoa(mine), slp_fa_cb, 1);
        mOwn = mLayer.sdt_add_component(mCid.data(), mDcid.data(), true, 3, callBack_for_DMP);
        if (mOwn) {
            std::strcpy(mOwn->uacn, "Test Console");
            std::strcpy(mOwn->fctn, "Test Console");
            mOwn->state = 1;
        }
    }

    // Call-backs are withdrawn first, so taking the protocols down records nothing. The network
    // layer is closed only after the receive thread has been joined, which means waiting until its
    // current poll returns. A second call finds no thread and does nothing. The record is kept, so
    // counts run on across a restart.
    void Stop()
    {
        if (!mReceive.joinable())
            return;
        mLayer.dmp_deregister_cb();
        mLayer.sdt_deregister_app_cb();
        mLayer.SLPSupplShutdown();
        mLayer.sdt_shutdown();
        mLayer.rlp_shutdown();
        mRunning = false;
        mReceive.join();
        mLayer.netx_shutdown();
        mLayer.acn_port_protect_shutdown();
        mOwn = nullptr;
    }

    // One discovery cycle: four discover_tick calls.
    void DiscoveryCycle()
    {
        for (int i = 0; i < 4; ++i)
            mLayer.discover_tick(nullptr);
    }

    // Returns a copy made under the lock, so a test can walk through it while further call-backs
    // append.
    std::vector<sAcnRecorded> Recorded() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRecorded;
    }

    std::vector<sAcnRecorded> Recorded(sAcnRecorded::eKind kind) const
    {
        std::vector<sAcnRecorded> of;
        for (const sAcnRecorded &r : Recorded())
            if (r.mKind == kind)
                of.push_back(r);
        return of;
    }

    size_t CountOf(sAcnRecorded::eKind kind, int event) const
    {
        size_t n = 0;
        for (const sAcnRecorded &r : Recorded())
            n += r.mKind == kind && r.mEvent == event;
        return n;
    }

    // The count is the total since the last Clear(), not the number of new events: to wait for a
    // second connect, pass 2.
    bool WaitFor(sAcnRecorded::eKind kind, int event, size_t count = 1) const
    {
        return cFakeShureReceiver::WaitUntil([&] { return CountOf(kind, event) >= count; }, WaitLimits::ConditionMs());
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRecorded.clear();
    }

    // Discovers `fake` and opens a session to it; waits for the connect when asked.
    sdt_session_s *Connect(const cFakeShureReceiver &fake, bool waitForConnect = true)
    {
        const size_t found = CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND);
        // Each round runs a whole discovery cycle and gives the answer 200 ms to arrive, so a lost
        // datagram costs one more round. The outcome is not checked here, since the lookup below
        // decides.
        cFakeShureReceiver::WaitUntil(
            [&] {
                DiscoveryCycle();
                return cFakeShureReceiver::WaitUntil(
                    [&] { return CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND) > found; }, 200);
            },
            WaitLimits::ConditionMs());
        component_s *device = mLayer.sdt_find_component(fake.Setup().mCid.data());
        if (!device)
            return nullptr;
        // Taken before the session is created, because the connect can be recorded before the wait
        // begins. With one earlier connect on record, the wait ends at two.
        const size_t connected = CountOf(sAcnRecorded::SDT, SDT_EVENT_CONNECTED);
        sdt_session_s *session = mLayer.sdt_create_session(mOwn, device, 2, 1);
        if (waitForConnect)
            cFakeShureReceiver::WaitUntil([&] { return CountOf(sAcnRecorded::SDT, SDT_EVENT_CONNECTED) > connected; },
                                          WaitLimits::ConditionMs());
        // Returned even if the awaited connect never came; a test that depends on the connect has
        // to check the events.
        return session;
    }

private:
    // Asks from a second thread, because a try from the thread that runs the call-back would say
    // nothing about others. The join guarantees that the answer is written before it is read.
    bool OthersLockedOut()
    {
        bool locked = false;
        std::thread probe([&] { locked = !mLayer.TryProtect(); });
        probe.join();
        return locked;
    }

    void Record(sAcnRecorded r, const component_s *component)
    {
        r.mThread = std::this_thread::get_id();
        r.mOthersLockedOut = OthersLockedOut();
        // Without a component the identifiers stay all zero.
        if (component) {
            std::memcpy(r.mCid.data(), component->cid, 16);
            std::memcpy(r.mDcid.data(), component->dcid, 16);
            r.mDiscoveryStateThen = component->discovery_state;
        }
        r.mComponent = component;
        // Taken only after the probe has finished, so mMutex is not held while the stack's lock is
        // being tried.
        std::lock_guard<std::mutex> lock(mMutex);
        mRecorded.push_back(r);
    }

    static void OnDiscover(void *context, DiscoverCbEvent_t event, const component_s *component)
    {
        auto *self = static_cast<cAcnTestController *>(context);
        sAcnRecorded r(sAcnRecorded::DISCOVER);
        r.mEvent = event;
        self->Record(r, component);
        if (self->mOnDiscover)
            self->mOnDiscover(event, component);
    }

    static void OnSdt(void *context, sdt_event_type event, const component_s *local, const component_s *foreign,
                      sdt_session_s *session)
    {
        auto *self = static_cast<cAcnTestController *>(context);
        sAcnRecorded r(sAcnRecorded::SDT);
        r.mEvent = event;
        r.mLocal = local;
        r.mSession = session;
        self->Record(r, foreign);
        if (self->mOnSdt)
            self->mOnSdt(event, session);
    }

    static void OnDmp(void *context, dmp_command_type type, const component_s *local, const component_s *remote,
                      sdt_session_s *session, unsigned int address, unsigned char *value, unsigned int size)
    {
        auto *self = static_cast<cAcnTestController *>(context);
        sAcnRecorded r(sAcnRecorded::DMP);
        r.mEvent = type;
        r.mLocal = local;
        r.mSession = session;
        r.mAddress = address;
        // The bytes are copied because the record outlives the call. For the other DMP types
        // mValue stays empty, whatever size was passed.
        if (value && (type == DMP_CMD_GET_PROPERTY_REPLY || type == DMP_CMD_EVENT || type == DMP_CMD_SET_PROPERTY))
            r.mValue.assign(value, value + size);
        self->Record(r, remote);
    }

    // Does not go through Record(), because the stack passes bare identifiers here and no
    // component.
    static unsigned short OnSize(void *context, unsigned int address, const unsigned char *cid,
                                 const unsigned char *dcid)
    {
        auto *self = static_cast<cAcnTestController *>(context);
        sAcnRecorded r(sAcnRecorded::SIZE);
        r.mAddress = address;
        std::memcpy(r.mCid.data(), cid, 16);
        std::memcpy(r.mDcid.data(), dcid, 16);
        r.mThread = std::this_thread::get_id();
        {
            // The block frees the lock before mSizes runs, so a size function set by a test may
            // itself query the record.
            std::lock_guard<std::mutex> lock(self->mMutex);
            self->mRecorded.push_back(r);
        }
        return self->mSizes(address);
    }

    mutable std::mutex mMutex;
    std::vector<sAcnRecorded> mRecorded;
    // Written by the test thread and read by the receive thread in its loop condition.
    std::atomic<bool> mRunning{false};
    std::thread mReceive;
};

// The number goes into both identifiers, so fakes with different numbers are different devices.
// For n = 2 the CID starts D0 00 00 02 and ends in 02, and the DCID ends in 02.
inline sFakeReceiverSetup AcnFakeSetup(uint8_t n, const char *address = "127.0.0.2")
{
    sFakeReceiverSetup setup;
    setup.mAddress = address;
    setup.mCid = AcnTestCid(0xD0, 0x00, 0x00, n, n);
    setup.mDcid = {0xCD, 0x28, 0x2D, 0x40, 0xE1, 0x39, 0x11, 0xDF, 0x84, 0x81, 0x00, 0x15, 0xC5, 0xF3, 0xF6, n};
    return setup;
}

// A started controller with a fake it has discovered and connected to.
struct sAcnConnected
{
    // Declared before the fake and so destroyed after it: the fake goes first, then the controller
    // stops.
    cAcnTestController controller;
    cFakeShureReceiver fake;
    sdt_session_s *session = nullptr;
    component_s *device = nullptr;

    explicit sAcnConnected(const sFakeReceiverSetup &setup) : fake(setup)
    {
        controller.Start({fake.SlpAddress()});
        // Null when the fake was not discovered, so tests check it before going on.
        session = controller.Connect(fake);
        device = controller.mLayer.sdt_find_component(fake.Setup().mCid.data());
    }
};

// An SLP attribute reply that reports a component with `cid` whose SDT
// listens at 127.0.0.9:5000, as discovery would read it.
inline std::vector<uint8_t> AcnAttributeReply(const tFakeCid &cid)
{
    char text[ACN_CID_TEXT_SIZE];
    cidToText(cid.data(), text);
    const std::string list = std::string("(cid=") + text + "),(csl-esta.dmp=esta.sdt/127.0.0.9:5000;esta.dmp/d:" +
                             text + "),(acn-fctn=x),(acn-uacn=y)";
    // The body is built first because the header carries the length of the whole message.
    cFakeBytes body;
    body.Be16(0).Str16(list).Byte(0);
    cFakeBytes message;
    // The 16 is the header's own size: 1 + 1 + 3 + 2 + 3 + 2 bytes of numbers, then a two-byte
    // length and the two letters "en". A list of 100 bytes makes a body of 2 + 2 + 100 + 1 = 105,
    // so the length field says 121.
    message.Byte(2).Byte(7).Be24(uint32_t(16 + body.Size())).Be16(0).Be24(0).Be16(1).Str16("en").Raw(body.Out());
    return message.Out();
}
