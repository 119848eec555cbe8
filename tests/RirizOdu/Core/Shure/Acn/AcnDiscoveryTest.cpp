#include "AcnTestController.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>

namespace AcnDiscoveryTestDetail
{
bool SameCid(const tFakeCid &cid, const uint8_t *bytes)
{
    return std::memcmp(cid.data(), bytes, 16) == 0;
}
} // namespace AcnDiscoveryTestDetail

TEST(AcnDiscovery, AnsweringReceiverIsFoundOnceOnTheSlpThread)
{
    cAcnTestController controller;
    cFakeShureReceiver fake(AcnFakeSetup(1));
    controller.Start({fake.SlpAddress()});
    for (int i = 0; i < 3; ++i) {
        controller.DiscoveryCycle();
        ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("srvrqst") > i; }, WaitLimits::ConditionMs()));
    }
    ASSERT_TRUE(controller.WaitFor(sAcnRecorded::DISCOVER, DISCOVER_FOUND));
    // Later cycles see it again without a second found event.
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("srvrqst") >= 3; }, WaitLimits::ConditionMs()));
    const auto found = controller.Recorded(sAcnRecorded::DISCOVER);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].mEvent, DISCOVER_FOUND);
    EXPECT_EQ(found[0].mCid, fake.Setup().mCid);
    EXPECT_EQ(found[0].mDcid, fake.Setup().mDcid);
    EXPECT_NE(found[0].mThread, std::this_thread::get_id());
    EXPECT_TRUE(found[0].mOthersLockedOut);
    const component_s *component = controller.mLayer.sdt_find_component(fake.Setup().mCid.data());
    ASSERT_EQ(component, found[0].mComponent);
    EXPECT_EQ(component->discovery_state, ACN_DISCOVERY_FOUND);
    EXPECT_STREQ(component->uacn, "Fake Receiver");
}

TEST(AcnDiscovery, SilentReceiverExpiresOnTheTickThreadAfterThreeCyclesAndIsFoundAgain)
{
    cAcnTestController controller;
    cFakeShureReceiver fake(AcnFakeSetup(2));
    controller.Start({fake.SlpAddress()});
    ASSERT_NE(controller.Connect(fake, false), nullptr);
    fake.SetDiscoverable(false);
    const int asked = fake.Count("srvrqst");
    // The cycle after its last answer still counts it heard; three cycles
    // of unanswered requests follow before it expires.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        controller.DiscoveryCycle();
        ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return fake.Count("srvrqst") >= asked + cycle; },
                                                  WaitLimits::ConditionMs()));
    }
    EXPECT_EQ(controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_EXPIRED), 0u);
    controller.DiscoveryCycle();
    const auto expired = controller.Recorded(sAcnRecorded::DISCOVER);
    ASSERT_EQ(expired.size(), 2u);
    EXPECT_EQ(expired[1].mEvent, DISCOVER_EXPIRED);
    EXPECT_EQ(expired[1].mThread, std::this_thread::get_id());
    EXPECT_EQ(expired[1].mDiscoveryStateThen, ACN_DISCOVERY_FOUND);
    EXPECT_TRUE(expired[1].mOthersLockedOut);
    EXPECT_EQ(controller.mLayer.sdt_find_component(fake.Setup().mCid.data())->discovery_state, ACN_DISCOVERY_EXPIRED);

    fake.SetDiscoverable(true);
    EXPECT_TRUE(cFakeShureReceiver::WaitUntil(
        [&] {
            controller.DiscoveryCycle();
            return cFakeShureReceiver::WaitUntil(
                [&] { return controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND) == 2; }, 200);
        },
        WaitLimits::ConditionMs()));
    EXPECT_EQ(controller.mLayer.sdt_find_component(fake.Setup().mCid.data())->discovery_state, ACN_DISCOVERY_FOUND);
}

TEST(AcnDiscovery, ReceiversSharingTheFirstFourCidBytesAreTwoComponents)
{
    cAcnTestController controller;
    sFakeReceiverSetup first = AcnFakeSetup(3, "127.0.0.2");
    sFakeReceiverSetup second = AcnFakeSetup(3, "127.0.0.3");
    second.mCid[15] = 0x42;
    cFakeShureReceiver a(first), b(second);
    controller.Start({a.SlpAddress(), b.SlpAddress()});
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil(
        [&] {
            controller.DiscoveryCycle();
            return cFakeShureReceiver::WaitUntil(
                [&] { return controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND) == 2; }, 200);
        },
        WaitLimits::ConditionMs()));
    const component_s *one = controller.mLayer.sdt_find_component(first.mCid.data());
    const component_s *two = controller.mLayer.sdt_find_component(second.mCid.data());
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_TRUE(AcnDiscoveryTestDetail::SameCid(second.mCid, two->cid));
    EXPECT_EQ(ntohl(two->sdt_address.sin_addr.s_addr), 0x7F000003u);
}

TEST(AcnDiscovery, OwnComponentIsOneRecordAndAnswersServiceRequests)
{
    cAcnTestController controller;
    cFakeShureReceiver fake(AcnFakeSetup(4));
    controller.Start({});
    ASSERT_NE(controller.mOwn, nullptr);
    EXPECT_EQ(controller.mLayer.sdt_add_component(controller.mCid.data(), nullptr, true, 3, callBack_for_DMP),
              controller.mOwn);
    EXPECT_EQ(sizeof controller.mOwn->uacn, 64u);
    EXPECT_EQ(sizeof controller.mOwn->fctn, 64u);
    fake.AskForServices(AcnTestAddress("127.0.0.1", controller.mLayer.SlpPort()));
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return !fake.ControllerAttributes().empty(); },
                                              WaitLimits::ConditionMs()));
    char cid[ACN_CID_TEXT_SIZE], dcid[ACN_CID_TEXT_SIZE];
    cidToText(controller.mCid.data(), cid);
    cidToText(controller.mDcid.data(), dcid);
    ASSERT_EQ(fake.ControllerUrls().size(), 1u);
    EXPECT_EQ(fake.ControllerUrls()[0], std::string("service:acn.esta:///") + cid);
    const std::string attributes = fake.ControllerAttributes();
    EXPECT_NE(attributes.find(std::string("(cid=") + cid + ")"), std::string::npos) << attributes;
    EXPECT_NE(attributes.find(std::string("esta.dmp/d:") + dcid), std::string::npos) << attributes;
    EXPECT_NE(attributes.find("(acn-fctn=Test Console)"), std::string::npos) << attributes;
    EXPECT_NE(attributes.find("(acn-uacn=Test Console)"), std::string::npos) << attributes;
    EXPECT_NE(attributes.find("esta.sdt/127.0.0.1:" + std::to_string(controller.mLayer.SdtPort())),
              std::string::npos)
        << attributes;
}

// Another protocol's datagram reaching the discovery or session socket, such
// as a time server's late 48-octet reply to an earlier holder of its port, is
// dropped without an error line; a datagram that is SLP but malformed still is one,
// naming where it came from.
TEST(AcnDiscovery, ADatagramOfAnotherProtocolIsDroppedWithoutAnErrorLine)
{
    using tBytes = std::vector<uint8_t>;
    cAcnTestController controller;
    controller.Start({});
    cTraceCollector traces;
    tBytes timeReply(48, 0);
    timeReply[0] = 0x24; // leap 0, version 4, server
    timeReply[1] = 2;
    controller.mLayer.ReceiveSlpDatagram(timeReply.data(), timeReply.size(), AcnTestAddress("127.0.0.1", 123));
    controller.mLayer.ReceiveSdtDatagram(timeReply.data(), timeReply.size(), AcnTestAddress("127.0.0.1", 123));
    EXPECT_EQ(traces.Count("ERROR"), 0);

    const tBytes good = AcnAttributeReply(AcnTestCid(0xE2, 0, 0, 2, 3));
    const tBytes cut(good.begin(), good.end() - 4);
    controller.mLayer.ReceiveSlpDatagram(cut.data(), cut.size(), AcnTestAddress("127.0.0.9", 4000));
    EXPECT_EQ(traces.Count("ERROR: SLP datagram of " + QString::number(cut.size()) +
                           " octets from 127.0.0.9:4000 malformed, dropped"),
              1);
    controller.mLayer.ReceiveSlpDatagram(good.data(), good.size(), AcnTestAddress("127.0.0.9", 4000));
    EXPECT_EQ(controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND), 1u);
}

TEST(AcnDiscovery, ComponentsPastTheLimitAreRefused)
{
    cAcnTestController controller;
    controller.Start({});
    const sockaddr_in from = AcnTestAddress("127.0.0.9", 4000);
    for (int n = 0; n <= int(ACN_MAX_COMPONENTS); ++n) {
        const std::vector<uint8_t> message = AcnAttributeReply(AcnTestCid(0xE0, uint8_t(n >> 8), uint8_t(n), 0, 0));
        controller.mLayer.ReceiveSlpDatagram(message.data(), message.size(), from);
    }
    // The own component takes one place of the limit.
    EXPECT_EQ(controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND), ACN_MAX_COMPONENTS - 1);
    const tFakeCid last = AcnTestCid(0xE0, uint8_t(ACN_MAX_COMPONENTS >> 8), uint8_t(ACN_MAX_COMPONENTS), 0, 0);
    EXPECT_EQ(controller.mLayer.sdt_find_component(last.data()), nullptr);
}

TEST(AcnDiscovery, MalformedSlpRepliesFindNothing)
{
    using tBytes = std::vector<uint8_t>;
    const tBytes good = AcnAttributeReply(AcnTestCid(0xE2, 0, 0, 2, 2));
    auto withAttributes = [](const std::string &list) {
        cFakeBytes body;
        body.Be16(0).Str16(list).Byte(0);
        cFakeBytes message;
        message.Byte(2).Byte(7).Be24(uint32_t(16 + body.Size())).Be16(0).Be24(0).Be16(1).Str16("en").Raw(body.Out());
        return message.Out();
    };
    struct
    {
        const char *name;
        tBytes datagram;
    } const cases[] = {
        {"shorter than its header", tBytes(good.begin(), good.begin() + 9)},
        {"length past the datagram", tBytes(good.begin(), good.end() - 4)},
        {"version 1", [&] { tBytes d = good; d[0] = 1; return d; }()},
        {"attribute list past the message", [&] { tBytes d = good; d[18] = 0x7F; return d; }()},
        {"language tag past the message", [&] { tBytes d = good; d[12] = 0x7F; return d; }()},
        {"no CID", withAttributes("(csl-esta.dmp=esta.sdt/127.0.0.9:5000;esta.dmp/d:"
                                  "D0000000-0000-0000-0000-000000000000)")},
        {"no SDT port", withAttributes("(cid=E2000002-1122-3344-5566-778899AABB02),(csl-esta.dmp=esta.sdt/"
                                       "127.0.0.9;esta.dmp/d:D0000000-0000-0000-0000-000000000000)")},
        {"SDT address off loopback",
         withAttributes("(cid=E2000002-1122-3344-5566-778899AABB02),(csl-esta.dmp=esta.sdt/10.1.2.3:5000;"
                        "esta.dmp/d:D0000000-0000-0000-0000-000000000000)")},
    };
    cAcnTestController controller;
    controller.Start({});
    for (const auto &c : cases) {
        controller.mLayer.ReceiveSlpDatagram(c.datagram.data(), c.datagram.size(), AcnTestAddress("127.0.0.9", 4000));
        EXPECT_EQ(controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND), 0u) << c.name;
    }
    controller.mLayer.ReceiveSlpDatagram(good.data(), good.size(), AcnTestAddress("127.0.0.9", 4000));
    EXPECT_EQ(controller.CountOf(sAcnRecorded::DISCOVER, DISCOVER_FOUND), 1u);
}
