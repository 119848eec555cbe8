// The manager on the real ACN stack in loopback mode, against a fake
// receiver on 127.0.0.x.
#include "RecordingShureReports.h"

#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <algorithm>

namespace ShureDeviceLoopbackTestDetail
{
// Counts subscribe requests for one property and passes over other requests and other ids. Each
// new session subscribes again, so the tests expect 1 after the first join and 2 after the
// re-join.
int Subscribes(const cFakeShureReceiver &fake, uint32_t id)
{
    const auto requests = fake.Requests();
    return int(std::count_if(requests.begin(), requests.end(), [&](const sFakeDmpRequest &request) {
        return request.mVector == AcnProtocol::DMP_SUBSCRIBE && request.mAddress == id;
    }));
}
// Compares whole lines, so "full 0FA12BC3 1 3" and "full 0FA12BC3 0 3" are counted apart.
int CountOf(const std::vector<std::string> &lines, const std::string &line)
{
    return int(std::count(lines.begin(), lines.end(), line));
}
} // namespace ShureDeviceLoopbackTestDetail

TEST(ShureDeviceLoopback, StartsOnLoIsAskedForAndAnswersAsTestConsole)
{
    sFakeReceiverSetup setup;
    setup.mAddress = "127.0.0.2";
    setup.mCid = {0xD1, 0, 0, 1};
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    // The fake has to be running first, because its SLP address goes into the configuration.
    const sAcnNetworkConfig config = sAcnNetworkConfig::Loopback({fake.SlpAddress()}, htonl(INADDR_LOOPBACK));
    cShureDeviceManager::sLibOptions options;
    auto layer = std::make_unique<cAcnLayer>(config);
    // The options take the layer over, so this pointer is kept for asking the port later. It is
    // valid until the manager is destroyed.
    cAcnLayer *stack = layer.get();
    options.mStack = std::move(layer);
    options.mInterface = config.mInterface;
    options.mFirstCheck = std::chrono::milliseconds(10);
    options.mTickPeriod = std::chrono::milliseconds(10);
    auto manager = std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
    // The real interface query: "lo" has an IPv4 address and netmask.
    manager->WaitForLibStarted();
    ASSERT_TRUE(manager->IsLibStarted());
    // A service request arriving at the fake shows that the manager looks for receivers itself;
    // the other direction follows below.
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("srvrqst") > 0; }, WaitLimits::ConditionMs()));

    sockaddr_in controller{};
    controller.sin_family = AF_INET;
    controller.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is read from the running stack, so the test does not depend on a fixed number.
    controller.sin_port = htons(stack->SlpPort());
    fake.AskForServices(controller);
    // The answer arrives over a socket some time after the question, so the attributes are read
    // again until the name shows up.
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
    // Linux interface names hold at most 15 characters, so 40 cannot fit and the query must fail
    // instead of asking for a shortened name.
    EXPECT_FALSE(cShureDeviceManager::QueryInterface(std::string(40, 'x'), address, netmask));
}

TEST(ShureDeviceLoopback, AReceiverOfAKnownClassIsJoinedSubscribedRejoinedAndDroppedWhenItsDiscoveryExpires)
{
    using namespace ShureDeviceLoopbackTestDetail;
    auto until = [](const std::function<bool()> &condition) {
        return cFakeShureReceiver::WaitUntil(condition, WaitLimits::ConditionMs());
    };
    sFakeReceiverSetup setup;
    setup.mAddress = "127.0.0.3";
    // The first four bytes, written as hex, are the 0FA12BC3 by which the reports name this
    // receiver.
    setup.mCid = {0x0F, 0xA1, 0x2B, 0xC3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    // The same identity is given to the manager as text below; that match is what makes the
    // receiver one of a known class.
    setup.mDcid = {0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60};
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    const sAcnNetworkConfig config = sAcnNetworkConfig::Loopback({fake.SlpAddress()}, htonl(INADDR_LOOPBACK));
    cShureDeviceManager::sLibOptions options;
    options.mStack = std::make_unique<cAcnLayer>(config);
    options.mInterface = config.mInterface;
    options.mFirstCheck = std::chrono::milliseconds(10);
    options.mTickPeriod = std::chrono::milliseconds(10);
    // Declared ahead of the manager, so it is still there while the manager is being destroyed.
    cRecordingShureReports reports;
    auto manager = std::make_unique<cShureDeviceManager>(&reports, std::move(options));
    char dcid[ACN_CID_TEXT_SIZE] = {};
    cidToText(setup.mDcid.data(), dcid);
    cShureDeviceManager::DeviceReqInfo_t info;
    info.mCategory = ExternalDeviceProtocol::CATEGORY_ULXD;
    info.mSubscribeProperties = {0x02000001, 0x01000012};
    // Entered before waiting for the start, so that the class is known by the time the receiver is
    // discovered.
    manager->InsertDCID(dcid, info);
    manager->WaitForLibStarted();
    ASSERT_TRUE(manager->IsLibStarted());

    ASSERT_TRUE(until([&] { return fake.Connected() && Subscribes(fake, 0x02000001) == 1; }))
        << fake.Count("join");
    EXPECT_EQ(Subscribes(fake, 0x01000012), 1);
    EXPECT_EQ(fake.Count("join"), 1);
    ASSERT_TRUE(until([&] { return CountOf(reports.Lines(), "full 0FA12BC3 1 3") == 1; }));
    std::vector<std::string> lines = reports.Lines();
    // Discovery must be reported before any line about the connection or the properties.
    EXPECT_EQ(lines.front(), "discovered 0FA12BC3 3 0 1");
    EXPECT_EQ(CountOf(lines, "connection 0FA12BC3 1 3"), 1);

    // The receiver leaves; the re-join pass sends a fresh JOIN and the new
    // session subscribes the whole set again.
    fake.SendLeaving();
    // Waiting for the loss first makes sure that what follows belongs to the new session.
    ASSERT_TRUE(until([&] { return CountOf(reports.Lines(), "full 0FA12BC3 0 3") == 1; }));
    // More than one further JOIN is accepted, but the properties must be subscribed exactly once
    // more.
    ASSERT_TRUE(until([&] { return fake.Count("join") >= 2 && Subscribes(fake, 0x02000001) == 2; }))
        << fake.Count("join");
    EXPECT_EQ(Subscribes(fake, 0x01000012), 2);
    ASSERT_TRUE(until([&] { return CountOf(reports.Lines(), "full 0FA12BC3 1 3") == 2; }));

    // It stops answering discovery: reported as it stands, the line, then
    // the session ends on the wire.
    const size_t before = reports.Lines().size();
    // Capturing begins before discovery is switched off, so the printed line cannot slip past.
    testing::internal::CaptureStdout();
    fake.SetDiscoverable(false);
    // The result is kept and asserted later: a failing ASSERT returns from the test at once, which
    // would leave the output captured.
    const bool left = until([&] { return fake.Count("leave") > 0 && fake.Count("disconnect") > 0; });
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(left);
    char cid[ACN_CID_TEXT_SIZE] = {};
    // The printed line carries the full identity, unlike the reports with their four-byte head.
    cidToText(setup.mCid.data(), cid);
    EXPECT_NE(printed.find(std::string("Device ") + cid + " discovery expired, destroying session..."),
              std::string::npos)
        << printed;
    lines = reports.Lines();
    ASSERT_GT(lines.size(), before);
    EXPECT_EQ(lines[before], "connection 0FA12BC3 1 0");
    // A single new line is allowed, so the end of the session on the wire must not bring a second
    // report.
    EXPECT_EQ(lines.size(), before + 1) << "nothing further for a removed device";
    manager.reset();
}
