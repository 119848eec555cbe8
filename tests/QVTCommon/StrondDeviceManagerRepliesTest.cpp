// What a remote I/O link's boxes answer, read back through the scripted
// link: discovery replies taken onto slots (or ignored) by the link check,
// the pairs and cascading, hubs on a Zorvane card's links, confirmations
// that make a box present and set up its cards, box statuses, dropping,
// and replies that are short or name a slot the table does not have.
#include "StrondLinkFixture.h"

namespace StrondDeviceManagerRepliesTestDetail
{
using namespace StrondLinkFixture;
using RM = cStrondDeviceManager;

class cStrondRepliesTest : public cStrondLinkTest
{
};
} // namespace StrondDeviceManagerRepliesTestDetail

using namespace StrondDeviceManagerRepliesTestDetail;

TEST_F(cStrondRepliesTest, ADiscoveredBoxTakesTheSlotAndLinkPortItsReplyAndTheLinksGive)
{
    struct sCase
    {
        const char *mWhat;
        UBYTE mLinkFlags;
        UBYTE mBoard;
        const char *mVersion;
        UBYTE mPort;
        int mSlot; // -1: ignored
        UBYTE mLinkPort;
    } const cases[] = {
        {"paired port 1 is pair 2, its first port up", 0x04, BOARD_PX2440, "19", 1, 4, 2},
        {"paired, only the pair's second port up", 0x08, BOARD_PX2440, "19", 1, 4, 3},
        {"firmware 20 reports its own port", 0x02, BOARD_PX2440, "20", 1, 2, 1},
        {"a PX40 from version 20 is not paired", 0x01, BOARD_PX40, "40", 0, 0, 0},
        {"its port down", 0x01, BOARD_PX2440, "20", 2, -1, 0},
        {"paired port 2 is pair 4, beyond the link", 0x1F, BOARD_PX2440, "19", 2, -1, 0},
        {"a Y-2440 is never taken", 0x01, BOARD_Y2440, "27", 0, -1, 0},
        {"a version below \"0\"", 0x01, BOARD_PX40, "/0", 0, -1, 0},
        {"a board id the table does not have", 0x01, 3, "40", 0, -1, 0},
        {"a board id above 84", 0x01, 200, "40", 0, -1, 0},
    };
    cSyscallPollLocker lock;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Open();
        SetLinkFlags(c.mLinkFlags);
        Deliver(Discovery(0x001122334455ULL, c.mBoard, c.mVersion, c.mPort, {1}));
        if (c.mSlot < 0)
        {
            EXPECT_EQ(TakenSlots(), 0);
            EXPECT_EQ(Admitted(RM::CMD_ASSIGN_ID), 0);
            continue;
        }
        const RM::sDiscoveredStrondDevice device = mDevices->GetDeviceDetails(UBYTE(c.mSlot));
        EXPECT_EQ(device.mState, RM::DEVICE_ID_ASSIGNED);
        EXPECT_EQ(device.mLinkPort, c.mLinkPort);
        EXPECT_EQ(device.mMacAddress, 0x001122334455ULL);
        EXPECT_EQ(device.mDeviceId, c.mSlot);
        EXPECT_EQ(device.mInputStart, 16 * c.mSlot);
        EXPECT_EQ(TakenSlots(), 1);
        ASSERT_EQ(Admitted(RM::CMD_ASSIGN_ID), 1);
        EXPECT_EQ(mAdmitted.back().mFrame[10], c.mSlot);
    }
}

TEST_F(cStrondRepliesTest, ARepeatedReplyIsIgnoredAndOnlyCascadableBoxesShareAPort)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    Discover(0, 0xA1, BOARD_PX40, "40", 0);
    Deliver(Discovery(0xA1, BOARD_PX40, "40", 0));
    EXPECT_EQ(TakenSlots(), 1);
    EXPECT_EQ(Admitted(RM::CMD_ASSIGN_ID), 1) << "the same MAC within the second";
    // Another PX40 on the taken port is not cascadable; a PX2440 is.
    Deliver(Discovery(0xA2, BOARD_PX40, "40", 0));
    EXPECT_EQ(TakenSlots(), 1);
    Discover(1, 0xA3, BOARD_PX2440, "45", 0);
    EXPECT_TRUE(mDevices->GetDeviceDetails(1).mSecondOfPair);
    EXPECT_EQ(mDevices->GetDeviceDetails(1).mInputStart, 16);
    // A PX2440 ignored for want of a slot stays ignored while its MAC is in
    // the history, even once there is room.
    Deliver(Discovery(0xA4, BOARD_PX2440, "45", 0));
    EXPECT_EQ(TakenSlots(), 2);
    mDevices->DisconnectDevice(1, RM::REASON_LOST_LINK, false);
    Deliver(Discovery(0xA4, BOARD_PX2440, "45", 0));
    EXPECT_EQ(TakenSlots(), 1);
    Kicks(50 * 11); // the history forgets it
    ASSERT_TRUE(mDevices->GetDevicePresent(0));
    Deliver(Discovery(0xA4, BOARD_PX2440, "45", 0));
    EXPECT_EQ(mDevices->GetDeviceDetails(1).mState, RM::DEVICE_ID_ASSIGNED);
}

TEST_F(cStrondRepliesTest, BoxesAnsweringTheSameDiscoveryKeepTheirSlotsWhileTheyAnswerAgain)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x03);
    // A cascadable PX2440 on port 0, then a PX40 on port 1, within one second.
    const tFrame cascadable = Discovery(0xC1, BOARD_PX2440, "45", 0);
    const tFrame single = Discovery(0xC2, BOARD_PX40, "40", 1);
    Deliver(cascadable);
    Deliver(single);
    ASSERT_EQ(mDevices->GetDeviceDetails(0).mState, RM::DEVICE_ID_ASSIGNED);
    ASSERT_EQ(mDevices->GetDeviceDetails(2).mState, RM::DEVICE_ID_ASSIGNED);
    auto assignedTo = [this](int slot) {
        int count = 0;
        for (const tMessage &message : mAdmitted)
            count += message.Command() == RM::CMD_ASSIGN_ID && message.mFrame[10] == slot ? 1 : 0;
        return count;
    };
    // Both answer the next discovery before their ids are confirmed, and
    // may go on answering once they are.
    for (int round = 1; round <= 3; ++round)
    {
        SCOPED_TRACE(round);
        Kicks(50);
        Deliver(cascadable);
        Deliver(single);
        EXPECT_EQ(TakenSlots(), 2);
        EXPECT_EQ(mDevices->GetDeviceDetails(1).mState, RM::DEVICE_EMPTY) << "the PX2440 is not cascaded onto itself";
        EXPECT_EQ(assignedTo(1), 0);
        if (round == 1)
        {
            Confirm(RM::CMD_ASSIGN_ID, 0);
            Confirm(RM::CMD_ASSIGN_ID, 2);
        }
        EXPECT_TRUE(mDevices->GetDevicePresent(0));
        EXPECT_TRUE(mDevices->GetDevicePresent(2));
    }
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mMacAddress, 0xC1ULL);
    EXPECT_EQ(mDevices->GetDeviceDetails(2).mMacAddress, 0xC2ULL);
}

TEST_F(cStrondRepliesTest, HubsTakeSlotsEightAndNineOnlyWhileTheirZorvaneLinksAreUp)
{
    cSyscallPollLocker lock;
    Open({true, true});
    Deliver(Discovery(0xB1, BOARD_PX_HUB, "33", 0));
    EXPECT_EQ(TakenSlots(), 0) << "no Zorvane link up";
    mZorvane->mUp[1] = true;
    Deliver(Discovery(0xB1, BOARD_PX_HUB, "33", 0));
    EXPECT_EQ(mDevices->GetDeviceDetails(8).mState, RM::DEVICE_ID_ASSIGNED);
    EXPECT_EQ(mDevices->GetDeviceDetails(8).mInputStart, 0);
    Deliver(Discovery(0xB2, BOARD_PX_HUB, "33", 0));
    EXPECT_EQ(TakenSlots(), 1) << "a second hub needs both links";
    mZorvane->mUp[0] = true;
    Deliver(Discovery(0xB2, BOARD_PX_HUB, "33", 0));
    EXPECT_EQ(mDevices->GetDeviceDetails(9).mState, RM::DEVICE_ID_ASSIGNED);
    Deliver(Discovery(0xB3, BOARD_WK3612, "33", 0));
    EXPECT_EQ(TakenSlots(), 2) << "a third hub has no slot";
}

TEST_F(cStrondRepliesTest, AConfirmedBoxIsPresentAndItsCardsAreSetUp)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x03);
    mAdmitted.clear();
    Discover(0, 0xC1, BOARD_PX40, "40", 0, {1, 3, 4, 2});
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, RM::UPDATE_NONE);
    EXPECT_EQ(Admitted(RM::CMD_MIC_PRE_SETTINGS), 1);
    EXPECT_EQ(Admitted(RM::CMD_SET_SRC_BYPASS), 1);
    EXPECT_EQ(Admitted(RM::CMD_SET_DIGITAL_OUTPUT_RATE), 1);
    EXPECT_EQ(Admitted(RM::CMD_CONFIGURE_LINE_OUT), 1);
    // A confirmation nothing waits for changes nothing.
    ConfirmId(200, RM::CMD_ASSIGN_ID);
    EXPECT_TRUE(mDevices->GetDevicePresent(0));

    // A PX66 with cards 19 and 18 is present, but none of its cards is
    // configured.
    mAdmitted.clear();
    cTraceCollector traces;
    Discover(2, 0xC2, BOARD_PX66, "64", 1, {19, 18});
    EXPECT_EQ(traces.Count("Invalid IO card configuration, device 2"), 1);
    EXPECT_EQ(Admitted(RM::CMD_MIC_PRE_SETTINGS) + Admitted(RM::CMD_CONFIGURE_LINE_OUT), 0);
}

TEST_F(cStrondRepliesTest, AStatusConfiguresChangedCardsAndThoseItAsksToConfigureAgain)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    Discover(0, 0xD1, BOARD_PX40, "40", 0, {1});
    auto status = [this](UBYTE slot, UBYTE flags, std::vector<UBYTE> cards, UBYTE again) {
        mDevices->AddGetDeviceStatusMessage(slot);
        cards.resize(4, 0);
        Deliver({13, slot, mAdmitted.back().MessageId(), RM::CMD_DEVICE_STATUS, slot, 0, flags, cards[0], cards[1],
                 cards[2], cards[3], again, 1, 0});
    };
    mAdmitted.clear();
    status(0, 0x31, {1}, 0);
    EXPECT_EQ(Admitted(RM::CMD_MIC_PRE_SETTINGS), 0) << "nothing changed";
    RM::sDiscoveredStrondDevice device = mDevices->GetDeviceDetails(0);
    EXPECT_TRUE(device.mLinkA && device.mLocked && device.mPSU1Good && !device.mLinkB);
    status(0, 0x31, {1}, 0x01);
    EXPECT_EQ(Admitted(RM::CMD_MIC_PRE_SETTINGS), 1) << "card 0 asked to be configured again";
    status(0, 0x31, {1, 3}, 0);
    EXPECT_EQ(Admitted(RM::CMD_SET_SRC_BYPASS), 1) << "a new card in card slot 1";
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mCardIds[1], 3);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mStatusReplies, 2);
    // A status nothing asked for is dropped.
    mAdmitted.clear();
    Deliver({13, 0, 201, RM::CMD_DEVICE_STATUS, 0, 0, 0x31, 1, 4, 0, 0, 0, 1, 0});
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mCardIds[1], 3);
    EXPECT_TRUE(mAdmitted.empty());
}

// A cascaded box goes when the box below it loses its link B or leaves thru
// mode; a confirmed soft reset empties the box's slot.
TEST_F(cStrondRepliesTest, ACascadedBoxGoesWithTheLinkOrThruModeBelowItAndAResetBoxLeavesItsSlot)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    Discover(0, 0xD1, BOARD_PX2440, "45", 0);
    auto status = [this](UBYTE flags, UBYTE thru) {
        mDevices->AddGetDeviceStatusMessage(0);
        Deliver({13, 0, mAdmitted.back().MessageId(), RM::CMD_DEVICE_STATUS, 0, 0, flags, 0, 0, 0, 0, 0, thru, 0});
    };
    status(0x03, 5);
    EXPECT_TRUE(mDevices->GetDeviceDetails(0).mThruMode);
    Discover(1, 0xD2, BOARD_PX2440, "45", 0);
    status(0x03, 1);
    EXPECT_EQ(mDevices->GetDeviceDetails(1).mState, RM::DEVICE_PRESENT) << "link B still up, still in thru mode";
    mAdmitted.clear();
    status(0x01, 1);
    EXPECT_EQ(mDevices->GetDeviceDetails(1).mState, RM::DEVICE_EMPTY) << "link B went off";
    EXPECT_EQ(Admitted(RM::CMD_SOFT_RESET), 1);
    Discover(1, 0xD3, BOARD_PX2440, "45", 0);
    status(0x03, 0);
    EXPECT_FALSE(mDevices->GetDeviceDetails(0).mThruMode);
    EXPECT_EQ(mDevices->GetDeviceDetails(1).mState, RM::DEVICE_EMPTY) << "thru mode off";

    mDevices->AddDeviceResetMessage(0);
    Confirm(RM::CMD_SOFT_RESET);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mState, RM::DEVICE_EMPTY);
    EXPECT_EQ(TakenSlots(), 0);
}

// A hub's status sets its lock and which of its ports are linked, and ends
// its wait for a fresh status; a WK unit's status sets its lock and
// redundancy, and a port of it going down drops the pair behind it.
TEST_F(cStrondRepliesTest, HubStatusesSetTheirPortsAndAWKPortGoingDownDropsItsPair)
{
    cSyscallPollLocker lock;
    Open({true, true});
    mZorvane->mUp[0] = true;
    mZorvane->mUp[1] = true;
    Discover(8, 0xB1, BOARD_PX_HUB, "33", 0);
    Discover(9, 0xB2, BOARD_WK3612, "33", 0);
    auto reply = [this](UBYTE command, UBYTE slot, size_t at, UBYTE flags, UBYTE ports) {
        mDevices->AddGetDeviceStatusMessage(slot);
        tFrame frame(at + 1, 0);
        frame[0] = UBYTE(at);
        frame[2] = mAdmitted.back().MessageId();
        frame[3] = command;
        frame[4] = slot;
        frame[6] = flags;
        frame[at] = ports;
        Deliver(frame);
    };
    // Ports 0 and 2 linked (their bits clear), 1 and 3 not.
    reply(RM::CMD_PX_HUB_STATUS, 8, 12, 0x01, 0x0A);
    RM::sDiscoveredStrondDevice hub = mDevices->GetDeviceDetails(8);
    EXPECT_TRUE(hub.mLocked);
    EXPECT_TRUE(hub.mHubPortLinks[0] && hub.mHubPortLinks[2]);
    EXPECT_FALSE(hub.mHubPortLinks[1] || hub.mHubPortLinks[3]);
    EXPECT_EQ(hub.mHubStatusPending, 0);
    EXPECT_EQ(hub.mStatusReplies, 1);

    // Two cascadable boxes behind the hub's port 2.
    Discover(4, 0xC1, BOARD_PX2440, "45", 2);
    Discover(5, 0xC2, BOARD_PX2440, "45", 2);
    reply(RM::CMD_WK_STATUS, 9, 17, 0x90, 0x00);
    RM::sDiscoveredStrondDevice wk = mDevices->GetDeviceDetails(9);
    EXPECT_TRUE(wk.mLocked && wk.mRedundant);
    EXPECT_TRUE(wk.mHubPortLinks[2] && wk.mHubPortLinks[3]);
    EXPECT_EQ(TakenSlots(), 4) << "ports coming up drop nothing";
    mAdmitted.clear();
    reply(RM::CMD_WK_STATUS, 9, 17, 0x10, 0x04);
    wk = mDevices->GetDeviceDetails(9);
    EXPECT_FALSE(wk.mRedundant);
    EXPECT_FALSE(wk.mHubPortLinks[2]);
    EXPECT_TRUE(wk.mHubPortLinks[3]);
    EXPECT_EQ(mDevices->GetDeviceDetails(4).mState, RM::DEVICE_EMPTY);
    EXPECT_EQ(mDevices->GetDeviceDetails(5).mState, RM::DEVICE_EMPTY);
    EXPECT_EQ(Admitted(RM::CMD_SOFT_RESET), 2);
    EXPECT_EQ(TakenSlots(), 2);
}

TEST_F(cStrondRepliesTest, ShortRepliesAndSlotsBeyondTheTableAreDroppedWithATrace)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    Discover(0, 0xE1, BOARD_PX40, "40", 0, {1});
    cTraceCollector traces;
    mDevices->AddGetDeviceStatusMessage(0);
    const UBYTE id = mAdmitted.back().MessageId();
    // Slot 12 of the status: dropped.
    Deliver({13, 0, id, RM::CMD_DEVICE_STATUS, 12, 0, 0x31, 1, 0, 0, 0, 0, 1, 0});
    EXPECT_EQ(traces.Count("status of slot 12 dropped"), 1);
    // Cut short: only six of the fourteen bytes.
    mDevices->AddGetDeviceStatusMessage(0);
    Deliver({13, 0, mAdmitted.back().MessageId(), RM::CMD_DEVICE_STATUS, 0, 0});
    EXPECT_EQ(traces.Count("Remote I/O message 17 of 6 bytes dropped"), 1);
    // A discovery reply of four bytes, and a read shorter than its header.
    Deliver({3, 0xFF, 0xFF, RM::CMD_DISCOVERY_REPLY});
    EXPECT_EQ(traces.Count("Remote I/O message of 4 bytes dropped"), 1);
    const UBYTE poll[2] = {0, 0};
    mDevices->ProcessStrondReturnBytes(poll, 2);
    EXPECT_EQ(traces.Count("Remote I/O poll of 2 bytes dropped"), 1);
    EXPECT_EQ(TakenSlots(), 1);
    EXPECT_FALSE(mDevices->GetDeviceDetails(0).mLinkB);
}

TEST_F(cStrondRepliesTest, DroppingABoxEmptiesItsSlotAndAnEmptySlotIsLeftAlone)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    {
        cTraceCollector traces;
        mDevices->DisconnectDevice(3, RM::REASON_LOST_LINK, true);
        EXPECT_TRUE(mAdmitted.empty());
        EXPECT_EQ(traces.Count(""), 0) << "no trace, no message";
    }
    Discover(0, 0xF1, BOARD_PX40, "40", 0, {1});
    mDevices->AddGetDeviceStatusMessage(0);
    mAdmitted.clear();
    mDevices->DisconnectDevice(0, RM::REASON_SOFT_RESET, true);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mState, RM::DEVICE_EMPTY);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mPosition, RM::NO_POSITION);
    EXPECT_EQ(Admitted(RM::CMD_SOFT_RESET), 1) << "notified";
    // Its status request waits out its time without a retry.
    mAdmitted.clear();
    Kicks(40);
    EXPECT_EQ(Admitted(RM::CMD_GET_DEVICE_STATUS), 0);
    for (const RM::sAwaiting &waiting : mDevices->GetAwaitingReplies())
        EXPECT_NE(waiting.mCommand, RM::CMD_GET_DEVICE_STATUS);
    cTraceCollector traces;
    mDevices->DisconnectDevice(10, RM::REASON_LOST_LINK, true);
    EXPECT_EQ(traces.Count("Attempting to disconnect device in nonexistent slot 10."), 1);
}

TEST_F(cStrondRepliesTest, ABoxWithoutAMACAddressIsAcceptedAndLogged)
{
    cEventRecorder events;
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    Deliver(Discovery(0x123456000000ULL, BOARD_PX40, "40", 0));
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mState, RM::DEVICE_ID_ASSIGNED);
    EXPECT_EQ(events.ExplicitErrors("Discovered PX device MAC address is not set"), 1);
}

TEST_F(cStrondRepliesTest, SharesAreConfirmedAndPassedOn)
{
    struct cReceiver : cStrondShareReceiver
    {
        void ReceiveGainShareMessage1(UBYTE c, UWORD g) override { mCalls.push_back({1, c, g}); }
        void ReceiveGainShareMessage2(UBYTE c, UWORD g) override { mCalls.push_back({2, c, g}); }
        void ReceiveHasMicPreMessage(UBYTE c, bool v) override { mCalls.push_back({3, c, v}); }
        void ReceivePadShareMessage1(UBYTE c, bool v) override { mCalls.push_back({4, c, v}); }
        void ReceivePadShareMessage2(UBYTE c, bool v) override { mCalls.push_back({5, c, v}); }
        void ReceivePPShareMessage1(UBYTE c, bool v) override { mCalls.push_back({6, c, v}); }
        void ReceivePPShareMessage2(UBYTE c, bool v) override { mCalls.push_back({7, c, v}); }
        std::vector<std::vector<int>> mCalls;
    } receiver;
    cSyscallPollLocker lock;
    Open();
    mDevices->SetShareReceiver(&receiver);
    Deliver({6, 0xFF, 40, RM::CMD_GAIN_SHARE_2, 9, 0x12, 0x34});
    Deliver({5, 0xFF, 41, RM::CMD_PP_SHARE_1, 3, 1});
    Deliver({5, 0xFF, 42, RM::CMD_GAIN_SHARE_1, 3, 1}); // a gain share without its word
    EXPECT_EQ(receiver.mCalls, (std::vector<std::vector<int>>{{2, 9, 0x1234}, {6, 3, 1}}));
    EXPECT_EQ(mDevices->GetConfirmationQueueLength(), 2u);
    mDevices->SetShareReceiver(nullptr);
}

// Whatever the link brings back, of whatever length, is read within the
// bytes received: random replies to a table with boxes in it change
// nothing outside the table and never read past the read.
TEST_F(cStrondRepliesTest, RandomRepliesOfAnyLengthAreReadWithinTheirBytes)
{
    cSyscallPollLocker lock;
    Open({true, true});
    mZorvane->mUp[0] = mZorvane->mUp[1] = true;
    unsigned seed = 233;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return UBYTE(seed >> 16);
    };
    const UBYTE commands[] = {RM::CMD_DISCOVERY_REPLY, RM::CMD_CONFIRMATION, RM::CMD_DEVICE_STATUS,
                              RM::CMD_PX_HUB_STATUS,   RM::CMD_WK_STATUS,    RM::CMD_GAIN_SHARE_1,
                              RM::CMD_PP_SHARE_2,      0,                    0xFF};
    for (int round = 0; round < 3000; ++round)
    {
        const size_t length = next() % 30;
        // On the heap at its exact size, so that a read past it is caught.
        std::vector<UBYTE> frame(length);
        for (UBYTE &byte : frame)
            byte = next();
        if (length > 3)
            frame[3] = commands[next() % (sizeof commands)];
        if (length > 4 && next() % 2 == 0)
            frame[4] = UBYTE(next() % 12);
        if (next() % 4 == 0)
            mDevices->AddGetDeviceStatusMessage(UBYTE(next() % 10));
        const UBYTE poll[4] = {0, 0, 0, UBYTE(length == 0 ? 0 : length - 1)};
        mDevices->ProcessStrondReturnBytes(poll, 4);
        Service(false);
        std::vector<UBYTE> read(4 + length);
        std::copy(frame.begin(), frame.end(), read.begin() + 4);
        mDevices->ProcessStrondReturnBytes(read.data(), UBYTE(read.size()));
        if (round % 50 == 0)
            Service(true);
    }
    mDevices->ProcessStrondReturnBytes(nullptr, 20);
    for (UBYTE slot = 0; slot < RM::NUMBER_OF_SLOTS; ++slot)
    {
        const RM::sDiscoveredStrondDevice device = mDevices->GetDeviceDetails(slot);
        if (device.mState != RM::DEVICE_EMPTY)
            EXPECT_NE(device.mType, nullptr) << int(slot);
    }
}
