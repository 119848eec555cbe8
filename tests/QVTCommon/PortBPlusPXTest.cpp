// The PX Link card: its redundancy kept in the store and handed to the
// card, the MAC address a peer writes and the order it is published in,
// and the card's set-up frames through a board.
#include "QVTCommon/PortBPlusPX.h"

#include "OptionCardFixture.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <gtest/gtest.h>

namespace PortBPlusPXTestDetail
{
using namespace OptionCardProtocol;
constexpr UBYTE PX_CONTROL = 83;
// Expected as the eighth byte of each set-up frame checked below.
constexpr UBYTE PX_CARD = 41;

class PortBPlusPXTest : public cOptionCardTest
{
protected:
    // The slot counts from 0 while the object's name counts from 1, so slot 1 gives "02". The
    // pointer is fetched from the driver, and the tests use it only while that driver lives.
    cPortBPlusPXNetObject *Create(cPortBPlusPX &driver, UBYTE slot = 0)
    {
        cSyscallPollLocker lock;
        driver.CreateNetObjects(*mStorage, slot, nullptr);
        return static_cast<cPortBPlusPXNetObject *>(driver.GetNetObject());
    }
};
} // namespace PortBPlusPXTestDetail

using namespace PortBPlusPXTestDetail;

TEST_F(PortBPlusPXTest, AFreshStoreTurnsRedundancyOffAndARestoreAlwaysTellsIt)
{
    cPortBPlusPX driver(nullptr, PX_CONTROL, PX_CARD);
    // Must be asked before Create: redundancy is on from construction, and it is making the net
    // object from a fresh store that turns it off.
    EXPECT_TRUE(driver.GetEnableRedundant());
    cPortBPlusPXNetObject *object = Create(driver, 1);
    EXPECT_STREQ(object->GetName(), "Port B Plus PX Link Option Card, 02");
    EXPECT_FALSE(driver.GetEnableRedundant());
    // The status is a version byte, 1, followed by the redundancy. A restore message has the same
    // form.
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(Listen(object, PX_LINK_CARD_P_DUAL_REDUNDANCY).at(0).mPayload, (std::vector<UBYTE>{0}));

    Send(object, M_ALL_SET_CURRENT_STORE, {1, 1});
    // The second restore changes nothing, yet it must be published like the first, hence two
    // messages below.
    Send(object, M_ALL_SET_CURRENT_STORE, {1, 1});
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], (std::pair<UWORD, std::vector<UBYTE>>{PX_LINK_CARD_P_DUAL_REDUNDANCY, {1}}));
    EXPECT_TRUE(driver.GetEnableRedundant());
    EXPECT_TRUE(object->IsChanged());
}

TEST_F(PortBPlusPXTest, WrongVersionsAndShortMessagesChangeNothing)
{
    cPortBPlusPX driver(nullptr, PX_CONTROL, PX_CARD);
    cPortBPlusPXNetObject *object = Create(driver);
    // Subscribing brings an answer with the current value. Taking it here means that Heard() below
    // can only return what the bad messages caused.
    Listen(object, PX_LINK_CARD_P_DUAL_REDUNDANCY);
    cTraceCollector traces;
    // The value after the wrong version is 1, so a restore that got through would turn redundancy
    // on and be seen below.
    Send(object, M_ALL_SET_CURRENT_STORE, {2, 1});
    EXPECT_EQ(traces.Count("Mismatched version numbers: 2"), 1);
    Send(object, M_ALL_SET_CURRENT_STORE, {1});
    Send(object, PX_LINK_CARD_P_DUAL_REDUNDANCY, {});
    // Five bytes of the six an address needs. The listener does not follow the address, so the
    // pending flag is what shows that it was refused.
    Send(object, PX_LINK_CARD_P_MAC_ADDRESS, {0, 0x11, 0x22, 0x33, 0x44});
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(driver.GetEnableRedundant());
    EXPECT_FALSE(driver.IsMacWritePending());
    EXPECT_FALSE(object->IsChanged());
}

TEST_F(PortBPlusPXTest, TheMACIsTakenMostSignificantFirstAndPublishedLeastSignificantFirst)
{
    cPortBPlusPX driver(nullptr, PX_CONTROL, PX_CARD);
    cPortBPlusPXNetObject *object = Create(driver);
    Listen(object, PX_LINK_CARD_P_MAC_ADDRESS);
    Send(object, PX_LINK_CARD_P_MAC_ADDRESS, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    EXPECT_TRUE(Heard().empty()) << "the address is not relayed";
    // The first byte sent becomes the highest, so 00 11 22 33 44 55 is held as 0x001122334455.
    EXPECT_EQ(driver.GetMacAddress(), 0x001122334455ull);
    // The driver has no link, so the write stays pending.
    EXPECT_TRUE(driver.IsMacWritePending());
    // The address is no part of the two-byte status, and writing it does not mark the object as
    // changed.
    EXPECT_FALSE(object->IsChanged());
    // The first listener has already had its answer, so a new one subscribes to be told the
    // current address.
    auto *late = Make<cListener>("Late PX Listener");
    EXPECT_EQ(ListenAs(late, object, PX_LINK_CARD_P_MAC_ADDRESS).at(0).mPayload,
              (std::vector<UBYTE>{0x55, 0x44, 0x33, 0x22, 0x11, 0x00}));
}

TEST_F(PortBPlusPXTest, TheRedundancySurvivesARestart)
{
    {
        cPortBPlusPX driver(nullptr, PX_CONTROL, PX_CARD);
        Send(Create(driver), PX_LINK_CARD_P_DUAL_REDUNDANCY, {1});
    }
    // The inner scope has ended the first driver by now. The store is reopened with its contents
    // kept; a fresh one would give a redundancy of 0.
    OpenStore(false);
    cPortBPlusPX driver(nullptr, PX_CONTROL, PX_CARD);
    EXPECT_EQ(Status(Create(driver)), (std::vector<UBYTE>{1, 1}));
    EXPECT_TRUE(driver.GetEnableRedundant());
}

TEST_F(PortBPlusPXTest, TheCardReadsItsAddressRunsAndRewritesItOnRequest)
{
    cOptionCardBoard board;
    cPortBPlusPX driver(&board.mLink, PX_CONTROL, PX_CARD);
    EXPECT_EQ(driver.GetSetupState(), 1) << "waits for the card to be programmed";
    EXPECT_TRUE(board.NewRecords().empty());

    cTraceCollector traces;
    // Queued before CardProgrammed, because that call reads the address at once. The address
    // starts at the fourth byte of the reply, lowest byte first, so 55 44 33 FF FF FF becomes
    // 0xFFFFFF334455. With FF in the upper three bytes it is traced as not set, but the card runs
    // all the same.
    board.mBoard->Answer({0, 0, 0, 0x55, 0x44, 0x33, 0xFF, 0xFF, 0xFF});
    driver.CardProgrammed();
    const auto read = board.NewRecords();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], (std::vector<UBYTE>{0, 19, 2, 0, 0, 0, 9, PX_CARD, 0x1C, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(traces.Count("PortBPlus PX MAC address not set"), 1);
    EXPECT_EQ(driver.GetMacAddress(), 0xFFFFFF334455ull);
    EXPECT_EQ(driver.GetSetupState(), cPortBPlusPX::STATE_RUNNING);
    EXPECT_TRUE(driver.IsExternalSPITransactionAllowed());

    // The pending write closes the bus to others straight away, before any frame has gone out.
    driver.StoreMacAddress({0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    EXPECT_FALSE(driver.IsExternalSPITransactionAllowed());
    // This is the reply to the read that follows the write, so it must be queued before the second
    // USBStart.
    board.mBoard->Answer({0, 0, 0, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00});
    board.mLink.USBStart();
    EXPECT_TRUE(board.NewRecords().empty()) << "the running card only turns to the write";
    board.mLink.USBStart();
    const auto write = board.NewRecords();
    ASSERT_EQ(write.size(), 4u);
    EXPECT_EQ(write[0], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, PX_CARD, 0x1D, 0, 0x06}));
    // The address goes out lowest byte first behind three leading bytes, the same layout in which
    // the reply brings it back.
    EXPECT_EQ(write[1],
              (std::vector<UBYTE>{0, 19, 2, 0, 0, 0, 9, PX_CARD, 0x1D, 0, 2, 0, 0, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00}));
    EXPECT_EQ(write[2], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, PX_CARD, 0x1D, 0, 0x04}));
    EXPECT_EQ(write[3], read[0]) << "the address is read back";
    EXPECT_EQ(driver.GetMacAddress(), 0x001122334455ull);
    EXPECT_EQ(driver.GetSetupState(), cPortBPlusPX::STATE_RUNNING);
}

TEST_F(PortBPlusPXTest, RedundancyOnTakesEffectAtOnceAndOffAfterFourKicks)
{
    cOptionCardBoard board;
    cPortBPlusPX driver(&board.mLink, PX_CONTROL, PX_CARD);
    // CardProgrammed reads the address, so a reply of the full length has to be waiting, even
    // though its value doesn't matter here.
    board.mBoard->Answer(std::vector<UBYTE>(cPortBPlusPX::MAC_READ_REPLY_LENGTH, 0));
    driver.CardProgrammed();
    EXPECT_FALSE(driver.IsRedundancyChangePending()) << "on from construction";

    driver.SetEnableRedundant(false);
    std::vector<SLONG> timers;
    int ticks = 0;
    // The limit of 40 ends the loop if the change never completes. It must stay above 4 *
    // KICK_PERIOD + 1, or the loop would stop early and the tick count would fail.
    while (driver.IsRedundancyChangePending() && ticks < 40)
    {
        board.mLink.KickerTick();
        ++ticks;
        // The timer is sampled on the last tick of each period: 100 after the first kick, then 80
        // more for each of the next three.
        if (ticks % cPortBPlusPX::KICK_PERIOD == 0)
            timers.push_back(driver.GetRedundancyTimer());
    }
    EXPECT_EQ(timers, (std::vector<SLONG>{100, 180, 260, 340}));
    EXPECT_EQ(ticks, 4 * cPortBPlusPX::KICK_PERIOD + 1) << "done at the service after the fourth kick";

    driver.SetEnableRedundant(true);
    // One service is enough to turn redundancy on; no kicks are needed.
    board.mLink.USBStart();
    EXPECT_FALSE(driver.IsRedundancyChangePending());
}
