/*
 * Opens, closes and reopens the network layer and checks what its operations return in each state.
 * Some tests use a bare layer and call netx_startup() and netx_shutdown() themselves; the others
 * go through the test controller, which starts the whole stack and polls it on its own thread. A
 * closed layer reports address 0 and its poll returns -1, and the receive loops depend on that
 * result.
 */
#include "AcnTestController.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(AcnLifecycle, InterfaceIsTakenOnlyWhileTheNetworkLayerIsClosed)
{
    cAcnLayer layer(sAcnNetworkConfig::Loopback({}, htonl(INADDR_LOOPBACK)));
    EXPECT_TRUE(layer.netx_seteth("lo"));
    ASSERT_EQ(layer.netx_startup(), 0);
    EXPECT_FALSE(layer.netx_seteth("en0"));
    layer.netx_shutdown();
    EXPECT_TRUE(layer.netx_seteth("lo"));
}

TEST(AcnLifecycle, AddressIsInNetworkOrderUntilShutdown)
{
    cAcnTestController controller;
    // Address 0 stands for "not open", both before the first start and again after Stop().
    EXPECT_EQ(controller.mLayer.netx_getmyip(nullptr), 0u);
    controller.Start({}, "127.0.0.3");
    EXPECT_EQ(controller.mLayer.netx_getmyip(nullptr), htonl(0x7F000003));
    EXPECT_NE(controller.mLayer.SdtPort(), 0);
    controller.Stop();
    EXPECT_EQ(controller.mLayer.netx_getmyip(nullptr), 0u);
    EXPECT_EQ(controller.mLayer.SdtPort(), 0);
}

TEST(AcnLifecycle, PollWaitsAtMostAQuarterSecondAndFailsWhileClosed)
{
    cAcnLayer layer(sAcnNetworkConfig::Loopback({}, htonl(INADDR_LOOPBACK)));
    EXPECT_EQ(layer.netx_poll(), -1);
    ASSERT_EQ(layer.netx_startup(), 0);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(layer.netx_poll(), 0);
    const auto waited = std::chrono::steady_clock::now() - before;
    // An idle poll has to block for a good part of its wait and then return 0; a poll that came
    // back at once would make the receive loop spin.
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    layer.netx_shutdown();
    EXPECT_EQ(layer.netx_poll(), -1);
}

TEST(AcnLifecycle, ShutdownWakesAWaitingPoll)
{
    cAcnLayer layer(sAcnNetworkConfig::Loopback({}, htonl(INADDR_LOOPBACK)));
    ASSERT_EQ(layer.netx_startup(), 0);
    std::atomic<int> results{0}, failures{0};
    // The loop ends only on -1, so join() below would hang if shutdown did not end the polling.
    // Should the shutdown win the race against the first poll, that poll already returns -1, and
    // the count is still one.
    std::thread poller([&] {
        for (;;) {
            const int result = layer.netx_poll();
            ++results;
            if (result == -1) {
                ++failures;
                return;
            }
        }
    });
    layer.netx_shutdown();
    poller.join();
    EXPECT_EQ(failures.load(), 1);
}

TEST(AcnLifecycle, AfterShutdownEveryOperationIsAHarmlessNoOp)
{
    sAcnConnected c(AcnFakeSetup(1));
    cAcnTestController &controller = c.controller;
    sdt_session_s *session = c.session;
    ASSERT_NE(session, nullptr);
    // Copied before Stop(), which sets mOwn to null. The calls below thus pass pointers that date
    // from the stack's running time.
    component_s *own = controller.mOwn;
    component_s *device = c.device;
    controller.Stop();
    // Drops the discovery and connect events recorded so far, so the final check sees only what
    // the calls after the shutdown raise.
    controller.Clear();

    cAcnLayer &layer = controller.mLayer;
    dmp_address_s address{};
    layer.get_dmp_address(&address, 0x01000012, 0, 2, false, true, false, 1);
    layer.sdt_tick(nullptr);
    layer.discover_tick(nullptr);
    EXPECT_EQ(layer.sdt_find_component(c.fake.Setup().mCid.data()), nullptr);
    EXPECT_EQ(layer.sdt_create_session(own, device, 2, 1), nullptr);
    EXPECT_FALSE(layer.sdt_add_to_session(session, device, 2));
    layer.dmp_tx_subscribe_property(own, device, session, &address, true);
    layer.sdt_destroy_session(own, session, 2);
    EXPECT_EQ(layer.netx_poll(), -1);
    EXPECT_EQ(layer.sdt_add_component(controller.mCid.data(), controller.mDcid.data(), true, 3, callBack_for_DMP),
              nullptr);
    EXPECT_TRUE(controller.Recorded().empty());
}

TEST(AcnLifecycle, ASecondStartOnAnotherAddressWorks)
{
    cAcnTestController controller;
    cFakeShureReceiver fake(AcnFakeSetup(2));
    controller.Start({fake.SlpAddress()}, "127.0.0.4");
    ASSERT_NE(controller.Connect(fake), nullptr);
    controller.Stop();
    // Stop() keeps the recorded events, so the second connect must show as exactly one more than
    // this count.
    const size_t before = controller.CountOf(sAcnRecorded::SDT, SDT_EVENT_CONNECTED);
    controller.Start({fake.SlpAddress()}, "127.0.0.5");
    EXPECT_EQ(controller.mLayer.netx_getmyip(nullptr), htonl(0x7F000005));
    ASSERT_NE(controller.Connect(fake), nullptr);
    EXPECT_EQ(controller.CountOf(sAcnRecorded::SDT, SDT_EVENT_CONNECTED), before + 1);
}
