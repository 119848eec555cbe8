// The Dante card: its channel count by card id and its links to the slot's
// inputs, the card's messages framed from 4-byte reads, what the net object
// makes of them, the preamp settings sent to the card and the bridge switch
// followed on the Ethernet switch.
#include "QVTCommon/PortBPlusDante.h"

#include "OptionCardFixture.h"
#include "QVTCommon/EthernetSwitchSetup.h"
#include "QVTCommon/PortBPlusDanteNetObject.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <gtest/gtest.h>

#include <cstring>

namespace PortBPlusDanteTestDetail
{
using namespace OptionCardProtocol;
using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
constexpr UBYTE DANTE_CONTROL = 81;
constexpr UBYTE DANTE_CARD = 10;
constexpr UBYTE DANTE_SLOT_INDEX = 1;

// Data runs both ways here. Bytes passed to Feed are framed into a queue, and Tick lets the net
// object take the messages from it and tell its listeners. A setting sent to the net object is
// marked as pending, and KickerTick on the link writes it to the card.
class PortBPlusDanteTest : public cOptionCardTest
{
protected:
    void SetUp() override
    {
        cOptionCardTest::SetUp();
        mSocketTypes = Make<cPortBSocketType>("Dante Test Socket Types");
    }
    std::unique_ptr<cPortBPlusDante> MakeCard(UBYTE cardId, cUSBManager *link = nullptr,
                                             cEthernetSwitchSetup *ethernetSwitch = nullptr)
    {
        cSyscallPollLocker lock;
        // Without a link the card still frames and publishes, so only the cases that look at
        // records or the bridge need a board.
        auto card = std::make_unique<cPortBPlusDante>(link, DANTE_CONTROL, DANTE_CARD, ethernetSwitch, DANTE_SLOT_INDEX, mSocketTypes,
                                                      cardId);
        card->CreateNetObjects(*mStorage, 1, nullptr);
        return card;
    }
    // A whole card message, 4 bytes a read.
    static void Feed(cPortBPlusDante &card, const std::vector<UBYTE> &body)
    {
        const UBYTE sync[4] = {'D', 'N', 'T', 'E'};
        card.FeedReceivedBytes(sync);
        // The length is sent high byte first and counts the body without its padding, so 8 bytes
        // give 0, 8. The two bytes after it fill up the 4-byte read, and their values must not
        // matter to the framer.
        const UBYTE length[4] = {UBYTE(body.size() >> 8), UBYTE(body.size()), 0xAA, 0xBB};
        card.FeedReceivedBytes(length);
        std::vector<UBYTE> padded = body;
        // Reads come in fours, so the body is padded up to the next multiple of 4: a version
        // message of 6 bytes becomes 8.
        padded.resize((body.size() + 3) / 4 * 4, 0);
        for (size_t i = 0; i < padded.size(); i += 4)
            card.FeedReceivedBytes(&padded[i]);
    }
    static std::vector<UBYTE> Report(UBYTE channel, UWORD gain, UBYTE flags)
    {
        // Command 1, two zero bytes, then the channel, the gain with its high byte first, and the
        // flags.
        return {0, 1, 0, 0, channel, UBYTE(gain >> 8), UBYTE(gain), flags};
    }
    static std::vector<UBYTE> ChannelStatus(UBYTE firstByte)
    {
        // Command 2 carries 16 bytes, one bit for each of 128 channels. The lowest bit of the
        // first byte is channel 0, so 0x05 marks channels 0 and 2.
        std::vector<UBYTE> body{0, 2, 0, 0};
        body.push_back(firstByte);
        body.resize(4 + 16, 0);
        return body;
    }

    cPortBSocketType *mSocketTypes = nullptr;
};
} // namespace PortBPlusDanteTestDetail

using namespace PortBPlusDanteTestDetail;

TEST_F(PortBPlusDanteTest, TheCardIdGivesTheChannelsAndEachChannelIsLinkedThreeWays)
{
    struct sCase
    {
        UBYTE mId;
        int mLinks;
    };
    const char *format = "RirizOdu Port B Strond Analogue Input, Slot 2 Number %02d";
    // The inputs are named by slot and by a number that starts at 1, and the card finds them by
    // these names. They are made once and serve all three cards.
    for (int n = 1; n <= 128; ++n)
        Make<cListener>(QString::asprintf(format, n).toLatin1().constData(), 6);
    // Three links a channel: card id 42 has 64 channels and so 192 links, while 32 has 128
    // channels and 384 links. The unknown id 0x21 is traced and then treated like 128 channels.
    for (const sCase &c : {sCase{42, 192}, sCase{32, 384}, sCase{0x21, 384}})
    {
        cTraceCollector traces;
        auto card = MakeCard(c.mId);
        Drain();
        cPortBPlusDanteNetObject *object = card->GetDanteNetObject();
        EXPECT_STREQ(object->GetName(), "Port B Plus Dante Option Card, 02");
        int links = 0;
        // Counts parameters that have a listener, over one run of 3 × 128 parameters that starts
        // at the gains.
        for (UWORD p = DANTE_CARD_P_GAIN; p < DANTE_CARD_P_GAIN + 3 * 128; ++p)
            links += object->HasListeners(p) ? 1 : 0;
        EXPECT_EQ(links, c.mLinks) << int(c.mId);
        EXPECT_EQ(traces.Count("Unknown CardID = 0x21"), c.mId == 0x21 ? 1 : 0);
        // The card must go while this lock is held. It was declared earlier, so without the reset
        // it would outlive the lock at the end of each round.
        cSyscallPollLocker lock;
        card.reset();
    }
}

TEST_F(PortBPlusDanteTest, TheFramerQueuesWholeMessagesAndWaitsForSyncAfterABadLength)
{
    auto card = MakeCard(32);
    // Differs from the sync word only in its last byte and must be skipped without upsetting the
    // message that follows.
    const UBYTE noise[4] = {'D', 'N', 'T', 'X'};
    card->FeedReceivedBytes(noise);
    Feed(*card, {0x00, 0x01, 0x00, 0x00, 0x05, 0x80, 0x00, 0x03});
    ASSERT_EQ(card->GetQueueLength(), 1u);
    sDanteSPIMessage message;
    ASSERT_TRUE(card->TakeMessage(message));
    EXPECT_EQ(message.mCommand, 1);
    // mData keeps the body from its first byte, command included, so the channel is found at index
    // 4, as in Report.
    EXPECT_EQ(message.mData[4], 5);
    EXPECT_EQ((message.mData[5] << 8) | message.mData[6], 0x8000);
    EXPECT_EQ(message.mData[7], cPortBPlusDante::PHANTOM_POWER_MASK | cPortBPlusDante::PAD_MASK);

    cTraceCollector traces;
    // The body is all 0x01 and holds no sync word. Once the length of 130 is refused, the framer
    // passes over the body and picks up again at the next sync.
    Feed(*card, std::vector<UBYTE>(130, 0x01));
    EXPECT_EQ(traces.Count("Dante message of 130 bytes dropped"), 1);
    EXPECT_EQ(card->GetQueueLength(), 0u) << "the body was taken as noise";
    Feed(*card, {0x00, 0x03, 0x00, 0x00, 1, 7});
    EXPECT_EQ(card->GetQueueLength(), 1u) << "in sync again";

    // One message is queued already, so the loop fills the rest up to the limit.
    while (card->GetQueueLength() < cPortBPlusDante::QUEUE_LIMIT)
        Feed(*card, {0x00, 0x03, 0x00, 0x00, 1, 7});
    // The newcomer is the one dropped when the queue is full; the messages already waiting stay.
    Feed(*card, {0x00, 0x03, 0x00, 0x00, 1, 8});
    EXPECT_EQ(card->GetQueueLength(), cPortBPlusDante::QUEUE_LIMIT);
    EXPECT_EQ(traces.Count("Dante message queue full, command 3 dropped"), 1);
}

TEST_F(PortBPlusDanteTest, TheTickPublishesReportsStatusAndVersion)
{
    cTraceCollector traces;
    auto card = MakeCard(32);
    cPortBPlusDanteNetObject *object = card->GetDanteNetObject();
    // Until the card reports a version, a listener gets a placeholder text, sent with its closing
    // zero.
    EXPECT_EQ(Listen(object, DANTE_CARD_P_FIRMWARE_VERSION).at(0).mPayload,
              (std::vector<UBYTE>{'V', 'e', 'r', 's', 'i', 'o', 'n', ' ', 'U', 'n', 'k', 'n', 'o', 'w', 'n', 0}));
    for (UWORD p : {UWORD(DANTE_CARD_P_GAIN + 5), UWORD(DANTE_CARD_P_PAD + 5), UWORD(DANTE_CARD_P_PHANTOM + 5)})
        Listen(object, p);

    // Gain 0x8500 with no flags is what the table already holds, so the report causes no message.
    Feed(*card, Report(5, 0x8500, 0));
    Tick();
    EXPECT_TRUE(Heard().empty()) << "equal to the table";
    Feed(*card, Report(5, 0x8000, 0x03));
    // Channel 200 lies beyond the 128 channels. Its report is dropped with a trace and does not
    // disturb channel 5 in the same tick.
    Feed(*card, Report(200, 0x8000, 0x03));
    Tick();
    // The values are told as gain, phantom, pad, whatever order they were listened to in.
    EXPECT_EQ(Heard(), (tHeard{{UWORD(DANTE_CARD_P_GAIN + 5), {0x80, 0x00}},
                               {UWORD(DANTE_CARD_P_PHANTOM + 5), {1}},
                               {UWORD(DANTE_CARD_P_PAD + 5), {1}}}));
    EXPECT_FALSE(object->HasPendingChannels()) << "reports are not sent back";

    Feed(*card, ChannelStatus(0x05));
    Tick();
    EXPECT_EQ(mSocketTypes->GetInputSocketType(0), cPortBSocketType::SOCKET_ANALOGUE);
    EXPECT_EQ(mSocketTypes->GetInputSocketType(1), cPortBSocketType::SOCKET_NONE);
    EXPECT_EQ(mSocketTypes->GetInputSocketType(2), cPortBSocketType::SOCKET_ANALOGUE);
    // Only bit 0 has gone: channel 0 returns to no socket while channel 2 keeps its own.
    Feed(*card, ChannelStatus(0x04));
    Tick();
    EXPECT_EQ(mSocketTypes->GetInputSocketType(0), cPortBSocketType::SOCKET_NONE);
    EXPECT_EQ(mSocketTypes->GetInputSocketType(2), cPortBSocketType::SOCKET_ANALOGUE);

    // The bytes 1 and 7 become the text "UF V1.7" with a closing zero.
    Feed(*card, {0x00, 0x03, 0x00, 0x00, 1, 7});
    // An unknown command is taken off the queue and traced, and tells listeners nothing.
    Feed(*card, {0x00, 0x09, 0x00, 0x00});
    Tick();
    EXPECT_EQ(Heard(), (tHeard{{DANTE_CARD_P_FIRMWARE_VERSION, {'U', 'F', ' ', 'V', '1', '.', '7', 0}}}));
    EXPECT_EQ(traces.Count("Unknown DanteSPIMessage.mCommand = 9"), 1);
    EXPECT_EQ(traces.Count("channel 200 dropped"), 1);
}

TEST_F(PortBPlusDanteTest, APeersVersionIsCutOnACharacterBoundary)
{
    auto card = MakeCard(32);
    cPortBPlusDanteNetObject *object = card->GetDanteNetObject();
    // 21 letters and a two-byte character make 23 bytes. A plain cut at 22 would leave 0xC3
    // without its second byte, so the whole character is left out and 21 letters remain.
    std::vector<UBYTE> text(21, 'a');
    text.push_back(0xC3); // "é" across the 22-byte limit
    text.push_back(0xA9);
    text.push_back(0);
    Send(object, DANTE_CARD_P_FIRMWARE_VERSION, text);
    EXPECT_EQ(object->GetVersion(), std::string(21, 'a'));
}

TEST_F(PortBPlusDanteTest, AMarkedPreampGoesToTheCardOnTheNextKick)
{
    cOptionCardBoard board;
    auto card = MakeCard(32, &board.mLink);
    Send(card->GetDanteNetObject(), UWORD(DANTE_CARD_P_GAIN + 5), {0x80, 0x00});
    Send(card->GetDanteNetObject(), UWORD(DANTE_CARD_P_PAD + 5), {1});
    // Throws away what was written up to now, so that records[0] is the first record of the kick.
    board.NewRecords();
    board.mLink.KickerTick();
    const auto records = board.NewRecords();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, DANTE_CONTROL, 0x15, 0, 0x19}));
    // Gain and pad of channel 5 were set by two messages but leave in one. The gain 0x8000 is
    // written low byte first here, unlike in the card's reports, and the final 0x01 is the pad
    // without phantom power.
    EXPECT_EQ(records[1], (std::vector<UBYTE>{0, 26, 2, 0, 0, 0, 16, DANTE_CARD, 0x15, 0, 'D', 'N', 'T', 'E', 0, 8, 0, 1,
                                              0, 0, 0, 0, 5, 0x00, 0x80, 0x01}));
    // Sending clears the mark, so the next kick has no reason to send channel 5 again.
    EXPECT_FALSE(card->GetDanteNetObject()->GetPreamp(5).mPending);
}

TEST_F(PortBPlusDanteTest, ABridgeThatTurnsOnEnablesTheSwitchPortOnce)
{
    cOptionCardBoard board;
    // Off the board, so that only the card changes its ports.
    cEthernetSwitchSetup ethernetSwitch(nullptr, 5);
    auto card = MakeCard(32, &board.mLink, &ethernetSwitch);
    EXPECT_FALSE(ethernetSwitch.GetPortEnabledState(DANTE_SLOT_INDEX));
    // The answer has to be waiting before the kick that reads it. The bridge bit is in its second
    // byte.
    board.mBoard->Answer({0, cPortBPlusDante::BRIDGE_BIT});
    board.mLink.KickerTick();
    EXPECT_TRUE(card->GetBridgeState());
    EXPECT_TRUE(ethernetSwitch.GetPortEnabledState(DANTE_SLOT_INDEX));
    // The port is switched off behind the card's back. If the repeated bridge state enabled it
    // again, the last check would see it on.
    ethernetSwitch.SetPortEnabledState(DANTE_SLOT_INDEX, false);
    board.mBoard->Answer({0, cPortBPlusDante::BRIDGE_BIT});
    board.mLink.KickerTick();
    EXPECT_FALSE(ethernetSwitch.GetPortEnabledState(DANTE_SLOT_INDEX)) << "the same state again does nothing";
}

// The surface's port has no Ethernet switch: its Dante card follows the
// bridge all the same, with no port to change.
TEST_F(PortBPlusDanteTest, ACardWithoutASwitchFollowsTheBridgeAlone)
{
    cOptionCardBoard board;
    auto card = MakeCard(32, &board.mLink);
    // MakeCard's default leaves the switch out; the rest runs as with one.
    ASSERT_EQ(card->GetEthernetSwitch(), nullptr);
    board.mBoard->Answer({0, cPortBPlusDante::BRIDGE_BIT});
    board.mLink.KickerTick();
    EXPECT_TRUE(card->GetBridgeState());
    // The second answer has no bridge bit, so the state must also follow the way down.
    board.mBoard->Answer({0, 0});
    board.mLink.KickerTick();
    EXPECT_FALSE(card->GetBridgeState());
}
