#include "Support/RecordingAcnStack.h"

#include <gtest/gtest.h>

#include <thread>

namespace RecordingAcnStackTestDetail
{
struct sSeen
{
    cRecordingAcnStack *stack = nullptr;
    bool othersLockedOut = false;
    int events = 0;
};

void OnSdt(void *context, sdt_event_type, const component_s *, const component_s *, sdt_session_s *)
{
    auto *seen = static_cast<sSeen *>(context);
    // The try is made on another thread, as the raising thread holds the lock itself and its own
    // try would not show whether others are kept out.
    std::thread probe([&] { seen->othersLockedOut = !seen->stack->TryLock(); });
    probe.join();
    ++seen->events;
}
} // namespace RecordingAcnStackTestDetail

// What the manager's tests lean on: call-backs raised as the stack raises
// them (under its lock, only while registered) and calls kept in order.
TEST(RecordingAcnStack, RaisesRegisteredCallBacksUnderItsLockAndRecordsCalls)
{
    cRecordingAcnStack stack;
    RecordingAcnStackTestDetail::sSeen seen;
    // Must be set before an event is raised, because OnSdt follows this pointer.
    seen.stack = &stack;
    const uint8_t cid[16] = {1, 2, 3, 4};
    component_s *device = stack.AddRemote(cid, cid);
    stack.sdt_register_app_cb(RecordingAcnStackTestDetail::OnSdt, &seen);
    stack.RaiseSdt(SDT_EVENT_CONNECTED, nullptr, device, nullptr);
    EXPECT_EQ(seen.events, 1);
    EXPECT_TRUE(seen.othersLockedOut);
    stack.sdt_deregister_app_cb();
    stack.RaiseSdt(SDT_EVENT_CONNECTED, nullptr, device, nullptr);
    EXPECT_EQ(seen.events, 1);

    dmp_address_s address{};
    stack.get_dmp_address(&address, 0x02000101, 0, 2, false, true, false, 1);
    const uint8_t byte = 7;
    stack.dmp_tx_set_property(nullptr, device, nullptr, &address, &byte, 1, true);
    const auto calls = stack.Calls();
    // The four are registering, deregistering, building the address and setting the property, so
    // the last is at index 3. AddRemote and RaiseSdt leave no entry.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].mName, "dmp_tx_set_property");
    // The first number is the address that get_dmp_address put into the struct, so this also shows
    // that the struct was filled.
    EXPECT_EQ(calls[3].mNumbers, (std::vector<uint32_t>{0x02000101, 1, 1}));
    EXPECT_EQ(calls[3].mBytes, (std::vector<uint8_t>{7}));
    EXPECT_EQ(stack.sdt_find_component(cid), device);
}
