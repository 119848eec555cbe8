// A Zorvane link endpoint and its status object, the Zorvane card's
// transmit format and MAC address through a board, and the card's
// gain-sharing object as the far end and the patch bay drive it.
#include "QVTCommon/PortBPlusZorvane.h"

#include "OptionCardFixture.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/PortBZorvaneNetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ZorvaneStatus.h"

#include <gtest/gtest.h>

namespace ZorvaneLinkTestDetail
{
using namespace OptionCardProtocol;
using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
constexpr UBYTE ZV_CONTROL = 83;
// The card's number is the eighth byte of each frame checked below.
constexpr UBYTE ZV_CARD = 41;

// Records what the status object hands to its endpoint, in order and with repeats, so a test can
// tell one call from two. A listener on the status cannot show this, as it also hears values that
// changed nothing.
class cRecordingEndpoint : public cZorvaneBase
{
public:
    explicit cRecordingEndpoint(bool mayCarryRemoteIO) : cZorvaneBase("Zorvane Test Status", mayCarryRemoteIO) {}
    void FarEndZorvaneIdChanged(int connection) override { mFarEnds.push_back(connection); }
    void ReceivedTxFormatChanged(eZorvaneTxFormat format) override { mFormats.push_back(format); }
    std::vector<int> mFarEnds;
    std::vector<int> mFormats;
};

// Cards come in two kinds here: with the board's link, where Kick() drives the polling and the
// frames can be read, and with a null link, where only the net objects are exercised. They share
// one socket type object, through which the tests see what a card did to its inputs.
class ZorvaneLinkTest : public cOptionCardTest
{
protected:
    void SetUp() override
    {
        cOptionCardTest::SetUp();
        mSocketTypes = Make<cPortBSocketType>("Zorvane Test Socket Types");
    }
    // A card on the board, programmed and polling (state 8).
    std::unique_ptr<cPortBPlusZorvane> PolledCard()
    {
        auto card = MakeCard(&mBoard.mLink);
        // The reply to the address read is queued before CardProgrammed() sets the card going;
        // with it the card gets through its start and reaches the poll state.
        mBoard.mBoard->Answer(std::vector<UBYTE>(cPortBPlusZorvane::MAC_READ_REPLY_LENGTH, 0));
        card->CardProgrammed();
        return card;
    }
    std::unique_ptr<cPortBPlusZorvane> MakeCard(cUSBManager *link)
    {
        // The lock covers both the constructor and CreateNetObjects. Index 0 appears as "Option
        // Card, 01" in the names.
        cSyscallPollLocker lock;
        auto card = std::make_unique<cPortBPlusZorvane>(link, ZV_CONTROL, ZV_CARD, 0, mSocketTypes,
                                                        "Port B Zorvane Status - Port 1");
        card->CreateNetObjects(*mStorage, 0, nullptr);
        return card;
    }
    void Kick()
    {
        // One whole period of ticks brings the card to its next poll, where pending format changes
        // and address writes are carried out.
        for (int i = 0; i < cPortBPlusZorvane::KICK_PERIOD; ++i)
            mBoard.mLink.KickerTick();
    }
    // Gain sharing active: setting on, format 2 taken through the poll,
    // a far end that shares gain.
    std::unique_ptr<cPortBPlusZorvane> ActiveCard()
    {
        // Sharing on and far end 3 together make the card ask for format 2, and the poll in Kick()
        // applies it. The far end is told again afterwards, so that sharing is active whatever far
        // end the poll left behind.
        auto card = PolledCard();
        Send(card->GetGainSharingObject(), ZORVANE_CARD_P_GAIN_SHARING, {1});
        card->SetFarEndConnection(3);
        Kick();
        card->SetFarEndConnection(3);
        return card;
    }

    cOptionCardBoard mBoard;
    cPortBSocketType *mSocketTypes = nullptr;
};
} // namespace ZorvaneLinkTestDetail

using namespace ZorvaneLinkTestDetail;

TEST_F(ZorvaneLinkTest, TheStatusStartsFromTheEndpointAndHandsItChangesOnce)
{
    cRecordingEndpoint endpoint(true);
    cZorvaneStatus *status = endpoint.GetZorvaneStatus();
    // The loop relies on the parameters being numbered without gaps, with the far end and the
    // transmit format last. Those two start at 1, and the ones before them at 0.
    for (UWORD p = ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR; p <= ZORVANE_STATUS_P_TX_FORMAT; ++p)
    {
        const auto got = ListenAs(Make<cListener>(("Zorvane Listener " + std::to_string(p)).c_str()), status, p);
        ASSERT_EQ(got.size(), 1u) << p;
        EXPECT_EQ(got[0].mPayload, (std::vector<UBYTE>{UBYTE(p < ZORVANE_STATUS_P_FAR_END_ID ? 0 : 1)})) << p;
    }
    Listen(status, ZORVANE_STATUS_P_TX_FORMAT);
    Send(status, ZORVANE_STATUS_P_TX_FORMAT, {2});
    Send(status, ZORVANE_STATUS_P_TX_FORMAT, {2});
    EXPECT_EQ(endpoint.mFormats, (std::vector<int>{2}));
    // The repeated format reaches the listeners a second time but not the endpoint, which is
    // called only for a change.
    EXPECT_EQ(Heard(), (tHeard{{ZORVANE_STATUS_P_TX_FORMAT, {2}}, {ZORVANE_STATUS_P_TX_FORMAT, {2}}}));
    Send(status, ZORVANE_STATUS_P_FAR_END_ID, {3});
    EXPECT_EQ(endpoint.mFarEnds, (std::vector<int>{3}));
    EXPECT_EQ(endpoint.GetFarEndConnection(), 3);
    Send(status, ZORVANE_STATUS_P_FAR_END_ID, {});
    EXPECT_EQ(endpoint.mFarEnds.size(), 1u) << "an empty value changes nothing";
}

TEST_F(ZorvaneLinkTest, OnlyACardEndpointTakesFormat2FromTheRegisters)
{
    struct sCase
    {
        bool mMayCarry;
        std::vector<int> mFormats;
    };
    // Both endpoints get the same calls, so the constructor's flag alone decides whether format 2
    // is reported. The far end already is 1 and stays so, which is why neither endpoint hears of
    // one.
    for (const sCase &c : {sCase{true, {2}}, sCase{false, {}}})
    {
        cRecordingEndpoint endpoint(c.mMayCarry);
        endpoint.ReadClkCtrlRx(nullptr);
        endpoint.GetRxRegistersRx(nullptr);
        EXPECT_EQ(endpoint.mFormats, c.mFormats) << c.mMayCarry;
        EXPECT_TRUE(endpoint.mFarEnds.empty()) << c.mMayCarry;
    }
}

TEST_F(ZorvaneLinkTest, GainSharingOnWithACapableFarEndRequestsFormat2AndThePollAppliesIt)
{
    auto card = PolledCard();
    ASSERT_EQ(card->GetSetupState(), cPortBPlusZorvane::STATE_POLL);
    // A capable far end is not enough by itself; the request comes only when the setting is on
    // too.
    card->SetFarEndConnection(3);
    EXPECT_FALSE(card->IsFormatChangePending()) << "off: nothing asked";
    Send(card->GetGainSharingObject(), ZORVANE_CARD_P_GAIN_SHARING, {1});
    // Between the request and the poll the requested and the current format differ, and as long as
    // they do the card allows no outside SPI transaction.
    EXPECT_EQ(card->GetRequestedTxFormat(), ZORVANE_TX_FORMAT_STROND);
    EXPECT_TRUE(card->IsFormatChangePending());
    EXPECT_EQ(card->GetCurrentTxFormat(), ZORVANE_TX_FORMAT_1);
    EXPECT_FALSE(card->IsExternalSPITransactionAllowed());
    Kick();
    EXPECT_EQ(card->GetCurrentTxFormat(), ZORVANE_TX_FORMAT_STROND) << "state 9 went on to 15";
    EXPECT_EQ(card->GetSetupState(), cPortBPlusZorvane::STATE_POLL);
    EXPECT_TRUE(card->IsExternalSPITransactionAllowed());
    // The format change is done by now, so the refusal can only come from the waiting address
    // write.
    card->StoreMacAddress({0, 0x11, 0x22, 0x33, 0x44, 0x55});
    EXPECT_FALSE(card->IsExternalSPITransactionAllowed()) << "a MAC write is pending";

    card->SetFarEndConnection(3);
    // Format 2 is requested first so that the return to format 1, once the setting goes off, can
    // be seen.
    card->RequestTXFormatChange(ZORVANE_TX_FORMAT_STROND);
    Send(card->GetGainSharingObject(), ZORVANE_CARD_P_GAIN_SHARING, {0});
    EXPECT_EQ(card->GetRequestedTxFormat(), ZORVANE_TX_FORMAT_1) << "off with a capable far end";
}

// A format the status object is told only asks the card for it: the link's
// format stays the old one until the card has applied the change, so a far
// end reported gone in between still clears the card's socket types.
TEST_F(ZorvaneLinkTest, AFormatFromTheStatusWaitsForTheCardAndAFarEndGoneMeanwhileClearsTheSockets)
{
    auto card = PolledCard();
    cPortBZorvaneNetObject *sharing = card->GetGainSharingObject();
    sharing->ReceiveHasMicPreMessage(0, true);
    // What the far end reports takes effect through the message queue, so the socket type may be
    // checked only after a drain.
    Drain();
    ASSERT_EQ(mSocketTypes->GetInputSocketType(0), cPortBSocketType::SOCKET_ANALOGUE);
    cZorvaneStatus *status = card->GetZorvaneStatus();
    // Three values are kept apart: the format asked for, the link's own format and the format the
    // card has applied. Only the first moves here.
    Send(status, ZORVANE_STATUS_P_TX_FORMAT, {2});
    EXPECT_EQ(card->GetRequestedTxFormat(), ZORVANE_TX_FORMAT_STROND);
    EXPECT_TRUE(card->IsFormatChangePending());
    EXPECT_EQ(card->GetLinkTxFormat(), ZORVANE_TX_FORMAT_1);
    EXPECT_EQ(card->GetCurrentTxFormat(), ZORVANE_TX_FORMAT_1);
    Send(status, ZORVANE_STATUS_P_FAR_END_ID, {0});
    EXPECT_EQ(mSocketTypes->GetInputSocketType(0), cPortBSocketType::SOCKET_NONE);
    // The card's next poll applies the format: the link has it then.
    Kick();
    EXPECT_EQ(card->GetCurrentTxFormat(), ZORVANE_TX_FORMAT_STROND);
    EXPECT_EQ(card->GetLinkTxFormat(), ZORVANE_TX_FORMAT_STROND);
}

TEST_F(ZorvaneLinkTest, TheMACIsPublishedLeastSignificantFirstAndWrittenToTheCard)
{
    auto card = PolledCard();
    cPortBZorvaneMACAddressNetObject *mac = card->GetMacAddressObject();
    EXPECT_STREQ(mac->GetName(), "Port B Plus Zorvane MAC Address Setup. Option Card, 01");
    Listen(mac, ZORVANE_MAC_P_ADDRESS);
    // Five bytes are dropped whole, so no write becomes pending.
    Send(mac, ZORVANE_MAC_P_ADDRESS, {0x00, 0x11, 0x22, 0x33, 0x44});
    EXPECT_FALSE(card->IsMacWritePending()) << "five bytes are refused";
    // The address is sent with its most significant byte first. A listener already linked hears
    // nothing of it, while one that links later gets the six bytes in reverse order.
    Send(mac, ZORVANE_MAC_P_ADDRESS, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(ListenAs(Make<cListener>("Late MAC Listener"), mac, ZORVANE_MAC_P_ADDRESS).at(0).mPayload,
              (std::vector<UBYTE>{0x55, 0x44, 0x33, 0x22, 0x11, 0x00}));

    mBoard.NewRecords();
    // This answers the read back: the address starts at the fourth byte, least significant first.
    mBoard.mBoard->Answer({0, 0, 0, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00});
    Kick();
    const auto records = mBoard.NewRecords();
    ASSERT_GE(records.size(), 6u);
    // The single-byte commands 0x06 and 0x04 stand around the write, so the order of the three
    // records matters as much as their contents. The records before them are not checked.
    EXPECT_EQ(records[2], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, ZV_CARD, 0x1D, 0, 0x06}));
    EXPECT_EQ(records[3],
              (std::vector<UBYTE>{0, 19, 2, 0, 0, 0, 9, ZV_CARD, 0x1D, 0, 2, 0, 0, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00}));
    EXPECT_EQ(records[4], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, ZV_CARD, 0x1D, 0, 0x04}));
    EXPECT_FALSE(card->IsMacWritePending());
    // 55 44 33 22 11 00 read from the least significant end gives 0x001122334455, the address as
    // it was sent.
    EXPECT_EQ(card->GetMacAddress(), 0x001122334455ull);
}

TEST_F(ZorvaneLinkTest, AFarEndPreampTurnsSharingOnMarksTheSocketAndLinksTheInput)
{
    auto card = MakeCard(nullptr);
    cPortBZorvaneNetObject *sharing = card->GetGainSharingObject();
    EXPECT_STREQ(sharing->GetName(), "Port B Plus Zorvane. Option Card, 01");
    // The version comes first, then the setting, which is off on a fresh store.
    EXPECT_EQ(Status(sharing), (std::vector<UBYTE>{1, 0}));
    // The listener takes the place of the analogue input and is found by its name, which must
    // match exactly: input 5 counts from zero and so is "Number 06", and the card at index 0 is
    // "Slot 1".
    auto *input = Make<cListener>("RirizOdu Port B Strond Analogue Input, Slot 1, Number 06", 6);
    Listen(sharing, ZORVANE_CARD_P_GAIN_SHARING);
    ListenAs(Make<cListener>("Far End Listener"), sharing, ZORVANE_CARD_P_FAR_END_SHARING);

    // One report from the far end is enough to switch the setting on, mark the socket and link the
    // input.
    sharing->ReceiveHasMicPreMessage(5, true);
    Drain();
    EXPECT_TRUE(sharing->IsGainSharingOn());
    EXPECT_EQ(Heard(), (tHeard{{ZORVANE_CARD_P_GAIN_SHARING, {1}}}));
    EXPECT_EQ(mSocketTypes->GetInputSocketType(5), cPortBSocketType::SOCKET_ANALOGUE);
    // Each kind of share message has one parameter per input, hence the base plus 5. The links run
    // both ways, so the input's own parameters have gained listeners as well.
    for (UWORD p : {UWORD(ZORVANE_CARD_P_SHARE2_GAIN + 5), UWORD(ZORVANE_CARD_P_SHARE2_PAD + 5),
                    UWORD(ZORVANE_CARD_P_SHARE2_PHANTOM + 5)})
        EXPECT_TRUE(sharing->HasListeners(p)) << std::hex << p;
    EXPECT_TRUE(input->HasListeners(0x1001) && input->HasListeners(0x1003) && input->HasListeners(0x1004));

    cTraceCollector traces;
    // Inputs 128 and 200 are both out of range, and each leaves one trace.
    sharing->ReceiveHasMicPreMessage(128, true);
    sharing->ReceiveGainShareMessage1(200, 0x9000);
    Drain();
    EXPECT_EQ(traces.Count("dropped"), 2);
}

TEST_F(ZorvaneLinkTest, ShareTwoWhileOffIsDroppedAndTurningOffClearsEverySocket)
{
    auto card = MakeCard(nullptr);
    cPortBZorvaneNetObject *sharing = card->GetGainSharingObject();
    // With a capable far end in place, the setting being off is the only thing left to stop the
    // gain below.
    card->SetFarEndConnection(3);
    Listen(sharing, UWORD(ZORVANE_CARD_P_SEND_GAIN + 3));
    sharing->ReceiveGainShareMessage2(3, 0x9000);
    Drain();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(sharing->GetSentGain(3), cPortBZorvaneNetObject::INITIAL_GAIN);

    // The report for input 0 switches sharing on, and the same gain for input 3 now gets through:
    // 0x9000 goes out as the bytes 0x90, 0x00 on the parameter for input 3.
    sharing->ReceiveHasMicPreMessage(0, true);
    sharing->ReceiveGainShareMessage2(3, 0x9000);
    Drain();
    EXPECT_EQ(Heard(), (tHeard{{UWORD(ZORVANE_CARD_P_SEND_GAIN + 3), {0x90, 0x00}}}));
    EXPECT_EQ(mSocketTypes->GetInputSocketType(0), cPortBSocketType::SOCKET_ANALOGUE);

    auto *farEnd = Make<cListener>("Far End Listener");
    // ListenAs takes the first value away, so the empty Take() further on shows that clearing the
    // flag is not announced to listeners already linked. Only a new listener hears the 0.
    ListenAs(farEnd, sharing, ZORVANE_CARD_P_FAR_END_SHARING);
    Send(sharing, ZORVANE_CARD_P_GAIN_SHARING, {0});
    EXPECT_EQ(mSocketTypes->GetInputSocketType(0), cPortBSocketType::SOCKET_NONE);
    EXPECT_TRUE(farEnd->Take().empty());
    EXPECT_EQ(ListenAs(Make<cListener>("Late Far End Listener"), sharing, ZORVANE_CARD_P_FAR_END_SHARING).at(0).mPayload,
              (std::vector<UBYTE>{0}));
}

TEST_F(ZorvaneLinkTest, ASendIsDoneOnTheFifteenthTickAndOnlyWhileActive)
{
    {
        auto idle = MakeCard(nullptr);
        // With sharing not active the request is dropped at once and not kept for later.
        idle->GetGainSharingObject()->SendGainSharingData();
        EXPECT_FALSE(idle->GetGainSharingObject()->IsSendPending());
    }
    auto card = ActiveCard();
    ASSERT_TRUE(card->IsGainSharingActive());
    cPortBZorvaneNetObject *sharing = card->GetGainSharingObject();
    sharing->SendGainSharingData();
    // The loop runs one tick fewer than the delay, 14 of 15, so that the next single tick is the
    // one that completes the send.
    for (int t = 1; t < cPortBZorvaneNetObject::SEND_DELAY_TICKS; ++t)
        Tick();
    EXPECT_TRUE(sharing->IsSendPending());
    Tick();
    EXPECT_FALSE(sharing->IsSendPending());
}

TEST_F(ZorvaneLinkTest, TheSettingSurvivesARestart)
{
    {
        // The inner block destroys the first card before the store is opened again, so the second
        // card can have the setting only from the store.
        auto card = MakeCard(nullptr);
        Send(card->GetGainSharingObject(), ZORVANE_CARD_P_GAIN_SHARING, {1});
    }
    OpenStore(false);
    auto card = MakeCard(nullptr);
    EXPECT_EQ(Status(card->GetGainSharingObject()), (std::vector<UBYTE>{1, 1}));
    cTraceCollector traces;
    // Version 2 is refused whole, so the 0 after it does not switch sharing off.
    Send(card->GetGainSharingObject(), M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_EQ(traces.Count("Mismatched version numbers: 2"), 1);
    EXPECT_TRUE(card->GetGainSharingObject()->IsGainSharingOn());
}

TEST_F(ZorvaneLinkTest, ARestoredStatusTurningSharingOffLeavesWhatTheFarEndSaid)
{
    auto card = MakeCard(nullptr);
    cPortBZorvaneNetObject *sharing = card->GetGainSharingObject();
    sharing->ReceiveHasMicPreMessage(0, true);
    Drain();
    ASSERT_TRUE(sharing->IsGainSharingOn());
    // Recalling a status changes the setting but leaves the far end's flag at 1, while the plain
    // message below clears both. The two ways of switching off must therefore stay separate.
    Send(sharing, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_FALSE(sharing->IsGainSharingOn());
    EXPECT_EQ(Status(sharing), (std::vector<UBYTE>{1, 0}));
    // Each check links a new listener, because the flag's present value is sent when a link is
    // made.
    EXPECT_EQ(ListenAs(Make<cListener>("Late Far End Listener"), sharing, ZORVANE_CARD_P_FAR_END_SHARING).at(0).mPayload,
              (std::vector<UBYTE>{1}));
    // A message turning it off does clear it.
    Send(sharing, ZORVANE_CARD_P_GAIN_SHARING, {0});
    EXPECT_EQ(ListenAs(Make<cListener>("Later Far End Listener"), sharing, ZORVANE_CARD_P_FAR_END_SHARING).at(0).mPayload,
              (std::vector<UBYTE>{0}));
}
