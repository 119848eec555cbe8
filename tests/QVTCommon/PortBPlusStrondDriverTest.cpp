// The remote I/O link behind an option-card slot: it uses the card's bus
// only while the card in its slot allows it, and reports a Zorvane card's
// two links.
#include "QVTCommon/PortBPlusStrondDriver.h"

#include "OptionCardFixture.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusPX.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/PortBZorvaneNetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"

#include <gtest/gtest.h>

namespace PortBPlusStrondDriverTestDetail
{
using namespace OptionCardProtocol;

// Each test fits a set-up with Fit, brings the card in slot 0 to some state, and then asks the
// link what that state allows.
class PortBPlusStrondDriverTest : public cOptionCardTest
{
protected:
    // The link holds a plain pointer to the port manager, so it goes first. Both are deleted here,
    // under the lock and before the base class tears down; left as members they would last until
    // the fixture's destructor.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mLink.reset();
            mCards.reset();
        }
        cOptionCardTest::TearDown();
    }
    // The rack's port with the set-up, and the link behind slot 0.
    void Fit(const QStringList &setup)
    {
        cSyscallPollLocker lock;
        // The old pair must go before the new one is made. Assignment alone would build the new
        // manager while the old one still existed under the same discovery name.
        mLink.reset();
        mCards.reset();
        mCards = std::make_unique<cPortBPlusManager>(&mBoard.mLink, cPortBPlusManager::RACK, RACK_DISCOVERY_NAME,
                                                     nullptr, nullptr, &setup);
        mCards->CreateNetObjects(*mStorage, nullptr);
        // Asked of the new manager, so it can only be worked out once the set-up has been read.
        // The link needs it in its constructor.
        const bool zorvane = mCards->GetCardID(0) == CARD_ID_ZORVANE || mCards->GetCardID(0) == CARD_ID_OSTRENA;
        mLink = std::make_unique<cPortBPlusStrondDriver>(
            &mBoard.mLink, "Stagebox Port B Plus Strond Option Card, 1", *mStorage,
            cPortBPlusManager::RACK.mCardAddresses[0], 0, cPortBPlusStrondDriver::ZORVANE_FIRST_REGISTER,
            cPortBPlusStrondDriver::ZORVANE_SECOND_REGISTER, zorvane, nullptr);
        // Until this call the link has no card to ask, and without one it allows no transactions.
        mLink->SetPortBPlusManager(mCards.get());
    }
    // Null when slot 0 holds any other card, so PollZorvane and ZorvaneToFormat2 may be used only
    // after a Zorvane card has been fitted.
    cPortBPlusZorvane *Zorvane() const { return dynamic_cast<cPortBPlusZorvane *>(mCards->GetCardDriver(0)); }
    // Programmed and polling (state 8), in format 1.
    void PollZorvane()
    {
        // The reply is queued first, so that it is there when the programmed card reads its
        // address.
        mBoard.mBoard->Answer(std::vector<UBYTE>(cPortBPlusZorvane::MAC_READ_REPLY_LENGTH, 0));
        Zorvane()->CardProgrammed();
    }
    // Gain sharing on with a capable far end: the poll takes format 2.
    void ZorvaneToFormat2()
    {
        Send(Zorvane()->GetGainSharingObject(), ZORVANE_CARD_P_GAIN_SHARING, {1});
        Zorvane()->SetFarEndConnection(3);
        // A full period of ticks, so that one kick, and with it a poll, is bound to fall within
        // the loop.
        for (int i = 0; i < cPortBPlusZorvane::KICK_PERIOD; ++i)
            mBoard.mLink.KickerTick();
    }

    // Declared first and so destroyed last, since the manager and the link both use its USB link.
    cOptionCardBoard mBoard;
    std::unique_ptr<cPortBPlusManager> mCards;
    // Not to be confused with mBoard.mLink, which is the USB manager this driver runs on.
    std::unique_ptr<cPortBPlusStrondDriver> mLink;
};
} // namespace PortBPlusStrondDriverTestDetail

using namespace PortBPlusStrondDriverTestDetail;

TEST_F(PortBPlusStrondDriverTest, WithoutAPortManagerOrACardNoTransactionIsAllowed)
{
    Fit({"0", "0", "0"});
    EXPECT_FALSE(mLink->IsTransactionAllowed()) << "empty slot";
    // Null is accepted and detaches the link from the cards.
    mLink->SetPortBPlusManager(nullptr);
    EXPECT_FALSE(mLink->IsTransactionAllowed()) << "no port manager";
    EXPECT_FALSE(mLink->USBSetup()) << "the bus service makes no transfer";
}

TEST_F(PortBPlusStrondDriverTest, APXLinkCardAllowsTransactionsOnlyOnceItRuns)
{
    Fit({"1B", "0", "0"});
    auto *px = dynamic_cast<cPortBPlusPX *>(mCards->GetCardDriver(0));
    ASSERT_NE(px, nullptr);
    EXPECT_NE(px->GetSetupState(), cPortBPlusPX::STATE_RUNNING);
    EXPECT_FALSE(mLink->IsTransactionAllowed()) << "still setting up";
    // A complete address for the read that CardProgrammed makes; after it the card goes straight
    // to running.
    mBoard.mBoard->Answer({0, 0, 0, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00});
    px->CardProgrammed();
    ASSERT_EQ(px->GetSetupState(), cPortBPlusPX::STATE_RUNNING);
    EXPECT_TRUE(mLink->IsTransactionAllowed());
    // The card is running and allows transactions, so the answer depends on the kind of card and
    // not on its state.
    EXPECT_FALSE(mLink->IsZorvaneLinkUp(0)) << "a PX Link card has no Zorvane links";
}

TEST_F(PortBPlusStrondDriverTest, AZorvaneCardAllowsTransactionsOnlyInFormat2WithoutAPendingMACWrite)
{
    Fit({"11", "0", "0"});
    ASSERT_NE(Zorvane(), nullptr);
    PollZorvane();
    ASSERT_EQ(Zorvane()->GetSetupState(), cPortBPlusZorvane::STATE_POLL);
    ASSERT_EQ(Zorvane()->GetCurrentTxFormat(), ZORVANE_TX_FORMAT_1);
    // Polling alone is not enough; the card must also have changed its format.
    EXPECT_FALSE(mLink->IsTransactionAllowed()) << "state 8, format 1";
    ZorvaneToFormat2();
    ASSERT_EQ(Zorvane()->GetCurrentTxFormat(), ZORVANE_TX_FORMAT_STROND);
    // The format and the pending write are settled first, so that the next two checks differ only
    // in the address write.
    ASSERT_FALSE(Zorvane()->IsMacWritePending());
    EXPECT_TRUE(mLink->IsTransactionAllowed()) << "format 2, no MAC write";
    Zorvane()->StoreMacAddress({0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    EXPECT_FALSE(mLink->IsTransactionAllowed()) << "a MAC write pending";
}

TEST_F(PortBPlusStrondDriverTest, AZorvaneCardsLinksFollowItsClockControlBits)
{
    Fit({"11", "0", "0"});
    cTraceCollector traces;
    // A set bit means that the link is down, so a card that has not been read yet reports both
    // links down.
    EXPECT_FALSE(mLink->IsZorvaneLinkUp(0)) << "all clock-control bits set";
    EXPECT_FALSE(mLink->IsZorvaneLinkUp(1));
    // Called with null, this leaves all the bits at 0, which counts as both links up.
    Zorvane()->ReadClkCtrlRx(nullptr);
    ASSERT_EQ(Zorvane()->GetClockControl(), 0);
    EXPECT_TRUE(mLink->IsZorvaneLinkUp(0));
    EXPECT_TRUE(mLink->IsZorvaneLinkUp(1));
    // Links are numbered 0 and 1. Any bits at 0 must not make link 2 look up, and the number is
    // traced once.
    EXPECT_FALSE(mLink->IsZorvaneLinkUp(2));
    EXPECT_EQ(traces.Count("Invalid LinkNumber 2"), 1);
    // Both links were up a moment ago, so the false below comes from the missing manager alone.
    mLink->SetPortBPlusManager(nullptr);
    EXPECT_FALSE(mLink->IsZorvaneLinkUp(0)) << "no port manager";
}

TEST_F(PortBPlusStrondDriverTest, TheLinkStartsInTheStateItsCardLeavesIt)
{
    // A Zorvane card's link starts with the messages, any other with a read.
    Fit({"11", "0", "0"});
    EXPECT_EQ(mLink->GetUSBState(), cStrondDriverBase::USB_MESSAGES);
    // Fit replaces the first link and manager, so the second state is that of a newly made link.
    // The flag for a Zorvane card is the only constructor argument of the link that differs
    // between the two.
    Fit({"1B", "0", "0"});
    EXPECT_EQ(mLink->GetUSBState(), cStrondDriverBase::USB_READ);
}
