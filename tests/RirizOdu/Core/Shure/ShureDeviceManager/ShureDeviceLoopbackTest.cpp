// The manager on the real ACN stack in loopback mode, against a fake
// receiver on 127.0.0.x.
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

TEST(ShureDeviceLoopback, StartsOnLoIsAskedForAndAnswersAsTestConsole)
{
    sFakeReceiverSetup setup;
    setup.mAddress = "127.0.0.2";
    setup.mCid = {0xD1, 0, 0, 1};
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    const sAcnNetworkConfig config = sAcnNetworkConfig::Loopback({fake.SlpAddress()}, htonl(INADDR_LOOPBACK));
    cShureDeviceManager::sLibOptions options;
    auto layer = std::make_unique<cAcnLayer>(config);
    cAcnLayer *stack = layer.get();
    options.mStack = std::move(layer);
    options.mInterface = config.mInterface;
    options.mFirstCheck = std::chrono::milliseconds(10);
    options.mTickPeriod = std::chrono::milliseconds(10);
    auto manager = std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
    // The real interface query: "lo" has an IPv4 address and netmask.
    manager->WaitForLibStarted();
    ASSERT_TRUE(manager->IsLibStarted());
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("srvrqst") > 0; }, WaitLimits::ConditionMs()));

    sockaddr_in controller{};
    controller.sin_family = AF_INET;
    controller.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    controller.sin_port = htons(stack->SlpPort());
    fake.AskForServices(controller);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil(
        [&] { return fake.ControllerAttributes().find("Test Console") != std::string::npos; },
        WaitLimits::ConditionMs()))
        << fake.ControllerAttributes();
    manager.reset();
}

TEST(ShureDeviceLoopback, InterfaceQueryGivesLoopbackAndRefusesUnknownOrOverlongNames)
{
    uint32_t address = 0, netmask = 0;
    ASSERT_TRUE(cShureDeviceManager::QueryInterface("lo", address, netmask));
    EXPECT_EQ(address, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(netmask, htonl(0xFF000000));
    EXPECT_FALSE(cShureDeviceManager::QueryInterface("kvnosuch0", address, netmask));
    EXPECT_FALSE(cShureDeviceManager::QueryInterface(std::string(40, 'x'), address, netmask));
}
