// The ZEL card: its status object's stored set-up and what it hands the
// driver, the messages a peer sends, the link status every 25 ticks, and
// the driver's set-up frames through a board.
#include "QVTCommon/ZELOptionCardDriver.h"

#include "OptionCardFixture.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ZELOptionCardStatus.h"

#include <gtest/gtest.h>

namespace ZELOptionCardTestDetail
{
using namespace OptionCardProtocol;
using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
// This shows up as the eighth byte of the frames the board records.
constexpr UBYTE CARD = 10;

class ZELOptionCardTest : public cOptionCardTest
{
protected:
    // The objects are created under the poll lock. The index 2 counts from zero and so appears as
    // "Option Card, 03" in the object's name. The cast relies on the driver's net object being the
    // ZEL status.
    cZELOptionCardStatus *Create(cZELOptionCardDriver &driver)
    {
        cSyscallPollLocker lock;
        driver.CreateNetObjects(*mStorage, 2, nullptr);
        return static_cast<cZELOptionCardStatus *>(driver.GetNetObject());
    }
};
} // namespace ZELOptionCardTestDetail

using namespace ZELOptionCardTestDetail;

TEST_F(ZELOptionCardTest, AFreshStoreGivesTheDefaultsAndHandsThemToTheCard)
{
    cZELOptionCardDriver driver(nullptr, CARD);
    cZELOptionCardStatus *status = Create(driver);
    EXPECT_STREQ(status->GetName(), "ZEL Option Card Status. Option Card, 03");
    // The four bytes are the version, the receive port, the redundancy and the input routing; the
    // same layout is used when a store is recalled.
    EXPECT_EQ(Status(status), (std::vector<UBYTE>{1, 0, 1, 0}));
    EXPECT_NE(driver.GetConfiguration() & 0x80, 0) << "redundancy";
    EXPECT_EQ(driver.GetConfiguration() & 0x10, 0) << "receive port";
    EXPECT_EQ(driver.GetInputRouting(), cZELOptionCardDriver::ROUTING_MODE_0);
    EXPECT_EQ(driver.GetState(), cZELOptionCardDriver::STATE_SETUP);
    // The driver has no link here, so the set-up it was asked for stays pending and can be
    // checked.
    EXPECT_TRUE(driver.IsRequestPending());
}

TEST_F(ZELOptionCardTest, PeersChangeTheSetUpButNeverToARoutingTheCardCannotTake)
{
    cZELOptionCardDriver driver(nullptr, CARD);
    cZELOptionCardStatus *status = Create(driver);
    Listen(status, ZEL_STATUS_P_INPUT_ROUTING);
    Listen(status, ZEL_STATUS_P_RX_PORT);
    cTraceCollector traces;
    // Routing 2 is refused by the store, yet the listeners hear it. What a listener was told is
    // therefore no proof of the stored value, which is why the getter and IsChanged() are checked
    // as well.
    Send(status, ZEL_STATUS_P_INPUT_ROUTING, {2});
    EXPECT_EQ(traces.Count("Invalid Input Routing Mode: 2"), 1);
    EXPECT_EQ(Heard(), (tHeard{{ZEL_STATUS_P_INPUT_ROUTING, {2}}})) << "passed on all the same";
    EXPECT_EQ(status->GetInputRoutingMode(), 0u);
    EXPECT_FALSE(status->IsChanged());

    Send(status, ZEL_STATUS_P_INPUT_ROUTING, {1});
    Send(status, ZEL_STATUS_P_RX_PORT, {1});
    EXPECT_EQ(Heard(), (tHeard{{ZEL_STATUS_P_INPUT_ROUTING, {1}}, {ZEL_STATUS_P_RX_PORT, {1}}}));
    EXPECT_EQ(driver.GetInputRouting(), cZELOptionCardDriver::ROUTING_MODE_1);
    EXPECT_NE(driver.GetConfiguration() & 0x10, 0);
    EXPECT_TRUE(status->IsChanged());

    // A recalled routing of 2 is refused too: the store keeps 1 and says so.
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 2});
    EXPECT_EQ(traces.Count("Invalid Input Routing Mode: 2"), 2);
    EXPECT_EQ(Heard(), (tHeard{{ZEL_STATUS_P_RX_PORT, {0}}, {ZEL_STATUS_P_INPUT_ROUTING, {1}}}));
    EXPECT_EQ(Status(status), (std::vector<UBYTE>{1, 0, 0, 1}));
    EXPECT_EQ(driver.GetInputRouting(), cZELOptionCardDriver::ROUTING_MODE_1);
    EXPECT_EQ(driver.GetConfiguration() & 0x80, 0);
}

TEST_F(ZELOptionCardTest, BadStatusesAndShortMessagesChangeNothing)
{
    cZELOptionCardDriver driver(nullptr, CARD);
    cZELOptionCardStatus *status = Create(driver);
    cTraceCollector traces;
    // The version is the first byte, and a wrong one rejects the whole message, though the values
    // after it would be valid.
    Send(status, M_ALL_SET_CURRENT_STORE, {2, 1, 0, 1});
    EXPECT_EQ(traces.Count("Mismatched version numbers"), 1);
    // This is one byte short of the four a recalled status needs; the MAC further down has five
    // bytes instead of six.
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 1, 0});
    Send(status, ZEL_STATUS_P_RX_PORT, {});
    Send(status, ZEL_STATUS_P_REDUNDANCY, {});
    Send(status, ZEL_STATUS_P_MAC_ADDRESS, {1, 2, 3, 4, 5});
    EXPECT_EQ(Status(status), (std::vector<UBYTE>{1, 0, 1, 0}));
    // All 0xFF is the address the driver holds until one is set.
    EXPECT_EQ(driver.GetMAC(), (sZELMAC{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(status->IsChanged());
}

TEST_F(ZELOptionCardTest, APeersMACGoesToTheCardAndIsToldTwice)
{
    cZELOptionCardDriver driver(nullptr, CARD);
    cZELOptionCardStatus *status = Create(driver);
    Listen(status, ZEL_STATUS_P_MAC_ADDRESS);
    Send(status, ZEL_STATUS_P_MAC_ADDRESS, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    const std::vector<UBYTE> mac{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    EXPECT_EQ(Heard(), (tHeard{{ZEL_STATUS_P_MAC_ADDRESS, mac}, {ZEL_STATUS_P_MAC_ADDRESS, mac}}));
    EXPECT_EQ(driver.GetMAC(), (sZELMAC{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
    // A new address starts the write sequence at its first write enable. It has no place in the
    // four stored bytes, so the status does not count as changed.
    EXPECT_EQ(driver.GetState(), cZELOptionCardDriver::STATE_WRITE_ENABLE_1);
    EXPECT_FALSE(status->IsChanged());
    auto *late = Make<cListener>("Late ZEL Listener");
    // A listener that links afterwards gets the address at once; at(0) throws if nothing came.
    EXPECT_EQ(ListenAs(late, status, ZEL_STATUS_P_MAC_ADDRESS).at(0).mPayload, mac);
}

TEST_F(ZELOptionCardTest, TheLinkStatusComesOnThe26thTickThenEvery25)
{
    cZELOptionCardDriver driver(nullptr, CARD);
    cZELOptionCardStatus *status = Create(driver);
    cTraceCollector traces;
    // Linking to the link status brings no first value, only a trace, so the first report has to
    // come from the ticks.
    EXPECT_TRUE(Listen(status, ZEL_STATUS_P_LINK_STATUS).empty());
    EXPECT_EQ(traces.Count("No matching method at this level."), 1);
    std::vector<int> reports;
    for (int tick = 1; tick <= 76; ++tick)
    {
        // Heard() is emptied after every tick, which ties each report to the tick that caused it:
        // 26, then 26 + 25 = 51, then 51 + 25 = 76.
        Tick();
        for (const auto &heard : Heard())
        {
            EXPECT_EQ(heard.first, ZEL_STATUS_P_LINK_STATUS);
            EXPECT_EQ(heard.second.size(), size_t(ZEL_LINK_STATUS_LENGTH));
            reports.push_back(tick);
        }
    }
    EXPECT_EQ(reports, (std::vector<int>{26, 51, 76}));
    EXPECT_EQ(driver.GetState(), cZELOptionCardDriver::STATE_READ_STATUS);
}

TEST_F(ZELOptionCardTest, TheCardRunsItsMACWriteAndReadsTheStatusOnce)
{
    cOptionCardBoard board;
    cZELOptionCardDriver driver(&board.mLink, CARD);
    cZELOptionCardStatus *status = Create(driver);
    // The set-up the status object asked for, then the first status.
    std::vector<UBYTE> block(cZELOptionCardDriver::STATUS_REPLY_LENGTH, 0);
    // Every field gets different bytes so that a wrong offset or byte order shows: the three bytes
    // from 8 read as 0x010203, the two from 11 as 0x0405 and the three from 13 as 0x060708.
    block[4] = 0xA0;
    block[8] = 0x01, block[9] = 0x02, block[10] = 0x03;
    block[11] = 0x04, block[12] = 0x05;
    block[13] = 0x06, block[14] = 0x07, block[15] = 0x08;
    board.mBoard->Answer(block);
    board.mLink.USBStart();
    auto frames = board.NewRecords();
    ASSERT_EQ(frames.size(), 2u);
    // The second byte is the frame's whole length, 18, and the seventh counts the bytes after the
    // first ten, 8. Byte 13 is the configuration: in 0xC1 the redundancy bit 0x80 is set and the
    // receive port bit 0x10 is clear. The last three bytes are 0xFF while no address is set.
    EXPECT_EQ(frames[0], (std::vector<UBYTE>{0, 18, 2, 0, 0, 0, 8, CARD, 0x1D, 0, 0, 1, 0, 0xC1, 0, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(frames[1].size(), 28u);
    const sZELStatus read = driver.GetZELStatus();
    EXPECT_EQ(read.mS0, 0xA0);
    EXPECT_EQ(read.mValueA, 0x010203u);
    EXPECT_EQ(read.mWordB, 0x0405);
    EXPECT_EQ(read.mValueC, 0x060708u);

    // A MAC change: enable, clear protection, enable, write, disable, read
    // back, set-up; the status is not read again.
    board.NewRecords();
    // Without this run the extra status read would be mixed in with the frames of the address
    // write below.
    board.mLink.USBStart(); // the status read GetZELStatus asked for
    board.NewRecords();
    std::vector<UBYTE> readBack(cZELOptionCardDriver::MAC_REPLY_LENGTH, 0);
    // The address stands in bytes 6 to 11 of the reply, first byte first.
    readBack[6] = 0x00, readBack[7] = 0x11, readBack[8] = 0x22, readBack[9] = 0x33, readBack[10] = 0x44;
    readBack[11] = 0x55;
    board.mBoard->Answer(readBack);
    status->SetMAC({0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    board.mLink.USBStart();
    frames = board.NewRecords();
    std::vector<size_t> lengths;
    for (const auto &frame : frames)
        lengths.push_back(frame.size());
    // The lengths identify the steps in order: 14 for an enable or disable, 15 for clearing the
    // protection, 22 for the write and for the read back, and 18 for the set-up.
    EXPECT_EQ(lengths, (std::vector<size_t>{14, 15, 14, 22, 14, 22, 18}));
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_EQ(frames[3], (std::vector<UBYTE>{0, 22, 2, 0, 0, 0, 12, CARD, 0x1D, 0, 0, 4, 0, 2, 0, 0, 0x00, 0x11,
                                             0x22, 0x33, 0x44, 0x55}));
    // The set-up frame ends with the last byte of the address, so the set-up has to follow the
    // write to carry the new one.
    EXPECT_EQ(frames[6].back(), 0x55);
    EXPECT_EQ(driver.GetState(), cZELOptionCardDriver::STATE_SETUP);
}

TEST_F(ZELOptionCardTest, AnUnsetMACIsTracedAndASetUpChangeRedirectsAWrite)
{
    cOptionCardBoard board;
    cZELOptionCardDriver driver(&board.mLink, CARD);
    driver.RequestState(cZELOptionCardDriver::STATE_READ_MAC);
    // A read back of nothing but 0xFF counts as no address; the driver traces it and still goes on
    // to the set-up and the status read.
    board.mBoard->Answer(std::vector<UBYTE>(cZELOptionCardDriver::MAC_REPLY_LENGTH, 0xFF));
    cTraceCollector traces;
    board.mBoard->Answer(std::vector<UBYTE>(cZELOptionCardDriver::STATUS_REPLY_LENGTH, 0));
    board.mLink.USBStart();
    EXPECT_EQ(traces.Count("ZEL MAC address not set"), 1);
    EXPECT_EQ(board.NewRecords().size(), 3u) << "read, set-up, status";

    driver.SetMAC({1, 2, 3, 4, 5, 6});
    // The set-up request replaces the write that SetMAC had just asked for, before the link ran,
    // so a single 18-byte set-up frame goes out and no enable or write frame.
    driver.SetPLLEnabled(true);
    board.mLink.USBStart();
    const auto frames = board.NewRecords();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 18u);
    // 0x20 in the configuration byte is the PLL bit.
    EXPECT_EQ(frames[0][13] & 0x20, 0x20);
}
