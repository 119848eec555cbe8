#include "AcnTestController.h"

#include <gtest/gtest.h>

namespace AcnDmpTestDetail
{
using tBytes = std::vector<uint8_t>;

tBytes Message(uint8_t vector, uint8_t adt, const tBytes &data)
{
    cFakeBytes body;
    body.Byte(vector).Byte(adt).Raw(data);
    return cFakeBytes::Pdu(body.Out());
}

tBytes Join(std::initializer_list<tBytes> parts)
{
    tBytes all;
    for (const tBytes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct sSeen
{
    int mType;
    uint32_t mAddress;
    tBytes mValue;
    bool operator==(const sSeen &o) const { return mType == o.mType && mAddress == o.mAddress && mValue == o.mValue; }
};

std::vector<sSeen> Seen(const cAcnTestController &controller)
{
    std::vector<sSeen> seen;
    for (const sAcnRecorded &r : controller.Recorded(sAcnRecorded::DMP))
        seen.push_back({r.mEvent, r.mAddress, r.mValue});
    return seen;
}

void PrintTo(const sSeen &s, std::ostream *os)
{
    *os << "{type " << s.mType << ", 0x" << std::hex << s.mAddress << ", " << s.mValue.size() << " octets}";
}

// A connected controller and fake, with DMP records cleared.
struct sConnected : sAcnConnected
{
    explicit sConnected(const sFakeReceiverSetup &setup) : sAcnConnected(setup) { controller.Clear(); }

    bool WaitForDmp(size_t count)
    {
        return cFakeShureReceiver::WaitUntil([&] { return controller.Recorded(sAcnRecorded::DMP).size() >= count; },
                                             WaitLimits::ConditionMs());
    }

    static constexpr uint32_t MARKER = 0x02030102;
    // Sends a reply for MARKER after `block`, so that once it has
    // come everything before it has been handled.
    std::vector<sSeen> SeenAfter(const tBytes &block)
    {
        if (!block.empty())
            fake.SendDmp(block);
        fake.SendDmp(Message(3, 0x02, {0x02, 0x03, 0x01, 0x02, 0xEE}));
        cFakeShureReceiver::WaitUntil(
            [&] {
                for (const sSeen &s : Seen(controller))
                    if (s.mAddress == MARKER)
                        return true;
                return false;
            },
            WaitLimits::ConditionMs());
        std::vector<sSeen> seen = Seen(controller);
        if (!seen.empty() && seen.back().mAddress == MARKER)
            seen.pop_back();
        controller.Clear();
        return seen;
    }
};
} // namespace AcnDmpTestDetail

using namespace AcnDmpTestDetail;

TEST(AcnDmp, QueuedSubscribesLeaveInOneReliableWrapperInCallOrder)
{
    sFakeReceiverSetup setup = AcnFakeSetup(1);
    setup.mRejectSubscribe = {0x01000012};
    sConnected c(setup);
    ASSERT_NE(c.session, nullptr);
    cAcnLayer &layer = c.controller.mLayer;
    dmp_address_s address{};
    layer.get_dmp_address(&address, 0x02000101, 0, 2, false, true, false, 1);
    layer.dmp_tx_subscribe_property(c.controller.mOwn, c.device, c.session, &address, false);
    layer.get_dmp_address(&address, 0x01000012, 0, 2, false, true, false, 1);
    layer.dmp_tx_subscribe_property(c.controller.mOwn, c.device, c.session, &address, false);
    layer.dmp_tx_flush_all(c.controller.mOwn, c.device, c.session);
    ASSERT_TRUE(c.WaitForDmp(2));
    const auto blocks = c.fake.DmpBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], (tBytes{0x70, 0x08, 0x07, 0x02, 0x02, 0x00, 0x01, 0x01,
                                 0x70, 0x08, 0x07, 0x02, 0x01, 0x00, 0x00, 0x12}));
    EXPECT_EQ(Seen(c.controller), (std::vector<sSeen>{{DMP_CMD_SUBSCRIBE_ACCEPT, 0x02000101, {}},
                                                      {DMP_CMD_SUBSCRIBE_REJECT, 0x01000012, {}}}));
    const auto records = c.controller.Recorded(sAcnRecorded::DMP);
    EXPECT_EQ(records[0].mLocal, c.controller.mOwn);
    EXPECT_EQ(records[0].mComponent, c.device);
    EXPECT_EQ(records[0].mSession, c.session);
    EXPECT_TRUE(records[0].mOthersLockedOut);
}

TEST(AcnDmp, GetsAreAnsweredWithValuesOrFailures)
{
    sFakeReceiverSetup setup = AcnFakeSetup(2);
    setup.mProperties[0x02000101] = {0x05};
    setup.mProperties[0x01000012] = {'A', 'D', '4', 'D', 'Q', 'x', 'y', 'z'};
    sConnected c(setup);
    ASSERT_NE(c.session, nullptr);
    cAcnLayer &layer = c.controller.mLayer;
    dmp_address_s address{};
    for (uint32_t id : {0x02000101u, 0x01000012u, 0x02000102u}) {
        layer.get_dmp_address(&address, id, 0, 2, false, true, false, 1);
        layer.dmp_tx_get_property(c.controller.mOwn, c.device, c.session, &address, false);
    }
    layer.dmp_tx_flush_all(c.controller.mOwn, c.device, c.session);
    ASSERT_TRUE(c.WaitForDmp(3));
    EXPECT_EQ(c.fake.DmpBlocks().at(0).size(), 24u);
    EXPECT_EQ(c.fake.DmpBlocks().at(0)[2], DMP_CMD_GET_PROPERTY);
    EXPECT_EQ(Seen(c.controller),
              (std::vector<sSeen>{{DMP_CMD_GET_PROPERTY_REPLY, 0x02000101, {0x05}},
                                  {DMP_CMD_GET_PROPERTY_REPLY, 0x01000012, {'A', 'D', '4', 'D', 'Q', 'x', 'y', 'z'}},
                                  {DMP_CMD_GET_PROPERTY_FAIL, 0x02000102, {}}}));
    // The size call-back is asked with the sender's CID and DCID.
    const auto sizes = c.controller.Recorded(sAcnRecorded::SIZE);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].mCid, setup.mCid);
    EXPECT_EQ(sizes[0].mDcid, setup.mDcid);
}

TEST(AcnDmp, SetPropertyLeavesAtOnce)
{
    sConnected c(AcnFakeSetup(3));
    ASSERT_NE(c.session, nullptr);
    dmp_address_s address{};
    c.controller.mLayer.get_dmp_address(&address, 0x02010104, 0, 2, false, true, false, 1);
    const uint8_t mute = 1;
    c.controller.mLayer.dmp_tx_set_property(c.controller.mOwn, c.device, c.session, &address, &mute, 1, true);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return c.fake.DmpBlocks().size() == 1; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(c.fake.DmpBlocks()[0], (tBytes{0x70, 0x09, 0x02, 0x02, 0x02, 0x01, 0x01, 0x04, 0x01}));
}

TEST(AcnDmp, NothingIsSentForANullForeignOrDeadSession)
{
    sConnected c(AcnFakeSetup(4));
    ASSERT_NE(c.session, nullptr);
    cAcnLayer &layer = c.controller.mLayer;
    dmp_address_s address{};
    layer.get_dmp_address(&address, 0x02000101, 0, 2, false, true, false, 1);
    const uint8_t byte = 1;
    layer.dmp_tx_set_property(c.controller.mOwn, c.device, nullptr, &address, &byte, 1, true);
    layer.dmp_tx_set_property(c.device, c.device, c.session, &address, &byte, 1, true); // not its leader
    layer.sdt_destroy_session(c.controller.mOwn, c.session, 2);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return c.fake.Count("leave") == 1; }, WaitLimits::ConditionMs()));
    layer.dmp_tx_set_property(c.controller.mOwn, c.device, c.session, &address, &byte, 1, true);
    layer.dmp_tx_subscribe_property(c.controller.mOwn, c.device, c.session, &address, false);
    layer.dmp_tx_flush_all(c.controller.mOwn, c.device, c.session);
    // A later request on a fresh session shows the earlier ones never left.
    sdt_session_s *fresh = layer.sdt_create_session(c.controller.mOwn, c.device, 2, 1);
    ASSERT_TRUE(c.controller.WaitFor(sAcnRecorded::SDT, SDT_EVENT_CONNECTED));
    layer.dmp_tx_get_property(c.controller.mOwn, c.device, fresh, &address, true);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return !c.fake.DmpBlocks().empty(); }, WaitLimits::ConditionMs()));
    ASSERT_EQ(c.fake.Requests().size(), 1u);
    EXPECT_EQ(c.fake.Requests()[0].mVector, DMP_CMD_GET_PROPERTY);
}

TEST(AcnDmp, ALargeBatchLeavesInAsFewDatagramsAsFit)
{
    sConnected c(AcnFakeSetup(5));
    ASSERT_NE(c.session, nullptr);
    dmp_address_s address{};
    const int count = 400; // 8 octets each: 3,200 octets, three datagrams
    for (int i = 0; i < count; ++i) {
        c.controller.mLayer.get_dmp_address(&address, 0x03000000u + uint32_t(i), 0, 2, false, true, false, 1);
        c.controller.mLayer.dmp_tx_subscribe_property(c.controller.mOwn, c.device, c.session, &address, false);
    }
    c.controller.mLayer.dmp_tx_flush_all(c.controller.mOwn, c.device, c.session);
    ASSERT_TRUE(cFakeShureReceiver::WaitUntil([&] { return c.fake.Requests().size() == size_t(count); },
                                              WaitLimits::ConditionMs()));
    EXPECT_EQ(c.fake.DmpBlocks().size(), 3u);
    const auto requests = c.fake.Requests();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(requests[size_t(i)].mAddress, 0x03000000u + uint32_t(i));
}

TEST(AcnDmp, EveryAddressFormIsSplitIntoOneCallBackPerAddress)
{
    struct
    {
        const char *name;
        tBytes block;
        std::vector<sSeen> expected;
    } const cases[] = {
        {"single, 1-octet", Message(3, 0x00, {0x05, 0xAA}), {{3, 0x05, {0xAA}}}},
        {"single, 2-octet", Message(4, 0x01, {0x12, 0x34, 0xAB}), {{4, 0x1234, {0xAB}}}},
        {"single, 4-octet", Message(3, 0x02, {0x02, 0x00, 0x01, 0x01, 0x07}), {{3, 0x02000101, {0x07}}}},
        {"range, one item for all",
         Message(3, 0x11, {0x01, 0x00, 0x00, 0x02, 0x00, 0x03, 0x09}),
         {{3, 0x100, {0x09}}, {3, 0x102, {0x09}}, {3, 0x104, {0x09}}}},
        {"range, array", Message(4, 0x20, {10, 1, 3, 0x01, 0x02, 0x03}),
         {{4, 10, {0x01}}, {4, 11, {0x02}}, {4, 12, {0x03}}}},
        {"range, series of mixed sizes",
         Message(3, 0x32, {0, 0, 0x01, 0xFF, 0, 0, 0, 1, 0, 0, 0, 2, 0x01, 0xBE, 0xEF}),
         {{3, 0x1FF, {0x01}}, {3, 0x200, {0xBE, 0xEF}}}},
        {"relative", Message(3, 0x40, {0x05, 0x0A, 0x03, 0x0B}), {{3, 0x05, {0x0A}}, {3, 0x08, {0x0B}}}},
        {"address only and reason codes",
         Join({Message(12, 0x02, {1, 0, 0, 1, 1, 0, 0, 2}), Message(9, 0x00, {0x30, 0x04})}),
         {{12, 0x01000001, {}}, {12, 0x01000002, {}}, {9, 0x30, {}}}},
        {"following message inherits vector and header",
         Join({Message(3, 0x00, {0x05, 0x01}), tBytes{0x10, 0x04, 0x06, 0x02}}),
         {{3, 0x05, {0x01}}, {3, 0x06, {0x02}}}},
        {"variable length counts its own two octets",
         Message(3, 0x02, {0x01, 0x00, 0x00, 0x12, 0x00, 0x0A, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}),
         {{3, 0x01000012, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}}}},
    };
    sConnected c(AcnFakeSetup(6));
    ASSERT_NE(c.session, nullptr);
    c.controller.mSizes = [](uint32_t address) -> uint16_t { return address == 0x200 ? 2 : FakeValueSize(address) ? FakeValueSize(address) : 1; };
    for (const auto &row : cases)
        EXPECT_EQ(c.SeenAfter(row.block), row.expected) << row.name;
}

TEST(AcnDmp, MalformedInputIsDroppedOrCutWithoutACallBackForTheBadPart)
{
    const tBytes good = Message(3, 0x02, {0x02, 0x00, 0x01, 0x01, 0x07});
    const std::vector<sSeen> goodSeen = {{3, 0x02000101, {0x07}}};
    struct
    {
        const char *name;
        tBytes block;
        std::vector<sSeen> expected;
    } const cases[] = {
        {"nested length past its parent", Join({good, tBytes{0x70, 0x40, 0x03, 0x00, 0x05}}), goodSeen},
        {"inheritance on a block's first PDU", Join({tBytes{0x10, 0x04, 0x06, 0x02}, good}), {}},
        {"variable length 0", Join({good, Message(3, 0x02, {1, 0, 0, 0x12, 0x00, 0x00, 'x'})}), goodSeen},
        {"variable length 1", Join({good, Message(3, 0x02, {1, 0, 0, 0x12, 0x00, 0x01, 'x'})}), goodSeen},
        {"variable length past the end", Join({good, Message(3, 0x02, {1, 0, 0, 0x12, 0x00, 0x20, 'x', 'y'})}),
         goodSeen},
        {"size 0 in mid-message",
         Message(3, 0x02, {2, 0, 1, 1, 0x07, 0x0F, 0, 0, 1, 0x08, 2, 0, 1, 1, 0x09}), goodSeen},
        {"fixed value past the end", Join({good, Message(3, 0x02, {0x01, 0x00, 0x00, 0x04, 1, 2})}), goodSeen},
        {"range count past any table", Message(3, 0x12, {0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1}), {}},
    };
    sConnected c(AcnFakeSetup(7));
    ASSERT_NE(c.session, nullptr);
    for (const auto &row : cases)
        EXPECT_EQ(c.SeenAfter(row.block), row.expected) << row.name;

    // Whole datagrams the root layer refuses: each damaged copy is dropped
    // without taking its sequence number, so the intact one after it is
    // delivered once.
    struct
    {
        const char *name;
        std::function<tBytes(tBytes)> damage;
    } const roots[] = {
        {"short preamble", [](tBytes d) { return tBytes(d.begin(), d.begin() + 10); }},
        {"wrong identifier", [](tBytes d) { d[6] = 'X'; return d; }},
        {"root length past the datagram", [](tBytes d) { d.resize(d.size() - 3); return d; }},
        {"wrapper cut short", [](tBytes d) { d.resize(16 + 2 + 4 + 16 + 10); d[17] = uint8_t(d.size() - 16); return d; }},
        {"empty", [](tBytes) { return tBytes(); }},
    };
    for (const auto &row : roots) {
        const tBytes datagram = c.fake.SendDmp(good, false);
        c.fake.SendRaw(row.damage(datagram));
        c.fake.SendRaw(datagram);
        EXPECT_EQ(c.SeenAfter({}), goodSeen) << row.name;
    }
}

TEST(AcnDmp, ReliableWrappersAreDeliveredOnceInOrder)
{
    struct
    {
        const char *name;
        uint32_t firstSequence;
    } const cases[] = {{"plain", 0}, {"across the wrap", 0xFFFFFFFEu}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        sFakeReceiverSetup setup = AcnFakeSetup(8);
        setup.mFirstReliableSeq = row.firstSequence;
        sConnected c(setup);
        ASSERT_NE(c.session, nullptr);
        c.controller.mSizes = [](uint32_t) -> uint16_t { return 1; };
        std::vector<tBytes> datagrams;
        for (uint8_t address = 1; address <= 3; ++address)
            datagrams.push_back(c.fake.SendDmp(Message(3, 0x00, {address, uint8_t(0x10 + address)}), false));
        for (size_t index : {2, 0, 0, 1, 2, 1})
            c.fake.SendRaw(datagrams[index]);
        EXPECT_EQ(c.SeenAfter({}), (std::vector<sSeen>{{3, 1, {0x11}}, {3, 2, {0x12}}, {3, 3, {0x13}}}));
    }
}
