// Channel inserts: assignment through the patch bay only, the click-free
// muting phase, the three words by state and level mode, status versions and
// the relay.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/InsertDriver.h"
#include "RirizOdu/Core/InsertIntermediate.h"
#include "RirizOdu/Core/InsertNetObject.h"

using ProcessingFixture::cBytes;

// Drives one insert driver and its net object through the rack's ticks and reads back the
// coefficient words they write. Most tests call Start, change the insert through Assign or
// SendByte, then let Settle run the muting phase out and compare what Writes picks from the
// commands. Refusals, status messages and the relay are judged from probe inboxes and the unit's
// own getters. Neither Assign nor SendByte ticks, so several changes can share one phase and a
// test can look at the phase before it moves on.
class cInsertTest : public cProcessingTest
{
protected:
    static constexpr int CHANNEL = 3;
    static constexpr const char *NAME = "Insert 1, Input Channel 04";
    // For channel 3 these come to send 500, return 445 and direct 446.
    static constexpr UWORD SEND = 128 * CHANNEL + 116;
    static constexpr UWORD RETURN = 128 * CHANNEL + 61;
    static constexpr UWORD DIRECT = 128 * CHANNEL + 62;
    // Muted is not zero: measured against the unity word 0x10000000 this is about 0.00063, or -64
    // dB.
    static constexpr ULONG MUTE_WORD = 0x00029590;

    void Start(bool forceDefaults = false, const char *name = NAME)
    {
        {
            // The lock covers the construction alone and is given up before Settle starts ticking.
            cSyscallPollLocker lock;
            mDriver = Own(new cInsertDriver(name, *mStorage, &mInput, SEND, RETURN, DIRECT, forceDefaults));
        }
        mUnit = mDriver->GetUnit();
        mClient = Listener("insert client");
        for (UWORD p = cInsertNetObject::P_ASSIGNED; p <= cInsertNetObject::P_LEVEL_MODE; ++p)
            Link(name, p, "insert client", p);
        // Runs out the muting phase that construction itself starts; the Clear after it empties
        // the inbox, so a test counts just the messages it causes.
        Settle();
        mClient->Clear();
    }
    // Ticks until the phase is over; the words written on the way.
    std::vector<sFDSPCommand> Settle()
    {
        std::vector<sFDSPCommand> all;
        // A phase takes four ticks, muting on the first and applying on the fourth, so six leave
        // two to spare.
        for (int i = 0; i < 6; ++i)
        {
            Tick();
            for (const sFDSPCommand &c : Commands())
                all.push_back(c);
        }
        return all;
    }
    // Keeps the order of writing, which the tests compare, and drops commands that carry more or
    // fewer than one word.
    std::vector<std::pair<UWORD, ULONG>> Writes(const std::vector<sFDSPCommand> &commands)
    {
        std::vector<std::pair<UWORD, ULONG>> writes;
        for (const sFDSPCommand &c : commands)
            if (c.mWords.size() == 1)
                writes.emplace_back(c.mAddress, c.mWords[0]);
        return writes;
    }
    // Calls the driver directly, the one route by which the assigned state can change. Drain
    // delivers the resulting messages without a tick, so the unit is still in PHASE_MUTING on
    // return.
    void Assign(bool assigned, bool internalReturn)
    {
        {
            cSyscallPollLocker lock;
            mDriver->AssignInsert(assigned, internalReturn);
        }
        Drain();
    }
    // Sent in the client's name, so a refusal is answered to mClient. It needs Start first,
    // because mUnit and mClient are null until then.
    void SendByte(UWORD method, UBYTE value)
    {
        Send(mUnit, method, cBytes().U8(value), mClient->GetHandle());
    }

    cInsertDriver *mDriver = nullptr;
    cInsertNetObject *mUnit = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(cInsertTest, ConstructionMutesThreeTicksThenWritesTheWords)
{
    {
        cSyscallPollLocker lock;
        mDriver = Own(new cInsertDriver(NAME, *mStorage, &mInput, SEND, RETURN, DIRECT, false));
    }
    Commands();
    // Ties the literal to the coefficient table. The low four bits are masked off because the
    // written words have them clear.
    EXPECT_EQ(ULONG(COEFF_LOOKUP.GetCoeffS3d24(cInsertNetObject::MUTE_GAIN, false)) & ~0xFu, MUTE_WORD);
    Tick();
    using W = std::vector<std::pair<UWORD, ULONG>>;
    // Return and direct are muted together on the first tick while the send is left alone. The
    // next two ticks write nothing and the fourth applies the new state.
    EXPECT_EQ(Writes(Commands()), (W{{RETURN, MUTE_WORD}, {DIRECT, MUTE_WORD}}));
    Tick();
    Tick();
    EXPECT_TRUE(Commands().empty());
    Tick();
    // Not assigned: return off, direct path at unity, send.
    EXPECT_EQ(Writes(Commands()), (W{{RETURN, 0}, {DIRECT, 0x10000000}, {SEND, 0x40000000}}));
}

TEST_F(cInsertTest, WordsByStateAndLevelMode)
{
    Start();
    using W = std::vector<std::pair<UWORD, ULONG>>;
    struct sCase
    {
        bool mAssigned;
        bool mBypass;
        UBYTE mMode;
        W mWrites;
    };
    // The rows run in order on one insert, and each must differ from the row before it. Without a
    // change no phase starts, and the erase below would have no two muting words to remove. The
    // expected order matters too: with the insert in circuit the direct path comes last, otherwise
    // it follows the return.
    const sCase cases[] = {
        {true, false, 0, {{RETURN, 0x04000000}, {SEND, 0x40000000}, {DIRECT, 0}}},
        {true, false, 1, {{RETURN, 0x02763B30}, {SEND, 0x40000000}, {DIRECT, 0}}},
        {true, false, 2, {{RETURN, 0x09D8ECD0}, {SEND, 0x107A2130}, {DIRECT, 0}}},
        {true, true, 2, {{RETURN, 0}, {DIRECT, 0x10000000}, {SEND, 0x107A2130}}},
        {false, false, 1, {{RETURN, 0}, {DIRECT, 0x10000000}, {SEND, 0x40000000}}},
        {true, false, 5, {{DIRECT, 0}}},
    };
    for (const sCase &c : cases)
    {
        Assign(c.mAssigned, false);
        SendByte(cInsertNetObject::P_BYPASS, c.mBypass);
        SendByte(cInsertNetObject::P_LEVEL_MODE, c.mMode);
        // The three changes above came without a tick between them, so they end in one phase and
        // one set of words. In mode 0 the send is 4 times unity and the return a quarter, which
        // cancel out. Mode 5 is no known mode: the direct path is still closed, but return and
        // send get no new word.
        W writes = Writes(Settle());
        // Drop the muting words.
        writes.erase(writes.begin(), writes.begin() + 2);
        EXPECT_EQ(writes, c.mWrites) << int(c.mMode);
    }
}

TEST_F(cInsertTest, AssignedStateComesFromThePatchBayOnly)
{
    Start();
    SendByte(cInsertNetObject::P_ASSIGNED, 1);
    EXPECT_FALSE(mUnit->IsAssigned());
    EXPECT_EQ(mUnit->GetPhase(), cInsertNetObject::PHASE_IDLE);
    // The writer hears the state the insert keeps, and nothing else.
    ASSERT_EQ(mClient->Received().size(), 1u);
    const auto refused = mClient->ReceivedWithMethod(cInsertNetObject::P_ASSIGNED);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].mPayload, std::vector<UBYTE>{0});
    mClient->Clear();

    Assign(true, false);
    EXPECT_TRUE(mUnit->IsAssigned());
    const auto told = mClient->ReceivedWithMethod(cInsertNetObject::P_ASSIGNED);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, std::vector<UBYTE>{1});
    // Assign has only drained messages, so the phase it started has not yet seen a tick.
    EXPECT_EQ(mUnit->GetPhase(), cInsertNetObject::PHASE_MUTING);

    // An internal return takes the mode-0 words whatever the stored mode.
    Settle();
    SendByte(cInsertNetObject::P_LEVEL_MODE, 2);
    Settle();
    Assign(true, true);
    auto writes = Writes(Settle());
    // Two muting words, then return, send and direct. Stored mode 2 alone would have given
    // 0x09D8ECD0 and 0x107A2130 for the return and send.
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[2], std::make_pair(RETURN, ULONG(0x04000000)));
    EXPECT_EQ(writes[3], std::make_pair(SEND, ULONG(0x40000000)));
}

TEST_F(cInsertTest, SecondChangeRestartsThePhaseAndSameValueStartsNone)
{
    Start();
    Assign(true, false);
    Settle();
    SendByte(cInsertNetObject::P_BYPASS, 1);
    Tick();
    Tick();
    // Arrives two ticks into the bypass phase. Had the phase not restarted, the words would be
    // applied on the second of the three ticks below and more than two writes would show up.
    SendByte(cInsertNetObject::P_LEVEL_MODE, 1);
    // Throws away the muting words of the first phase, so that the two counted below belong to the
    // restarted one.
    Commands();
    Tick();
    Tick();
    Tick();
    // Three ticks into the restarted phase: muted again, nothing applied.
    auto writes = Writes(Commands());
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].second, MUTE_WORD);
    Tick();
    writes = Writes(Commands());
    ASSERT_EQ(writes.size(), 3u);
    // Still bypassed, so the send is the last of the three words, here with the mode 1 value.
    EXPECT_EQ(writes[2], std::make_pair(SEND, ULONG(0x40000000)));

    // The same bypass again: relayed, no phase, not marked changed.
    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    cProbe *other = Listener("other insert client");
    Link(NAME, cInsertNetObject::P_BYPASS, "other insert client", cInsertNetObject::P_BYPASS);
    SendByte(cInsertNetObject::P_BYPASS, 1);
    EXPECT_EQ(mUnit->GetPhase(), cInsertNetObject::PHASE_IDLE);
    EXPECT_EQ(other->ReceivedWithMethod(cInsertNetObject::P_BYPASS).size(), 1u);
    mClient->Clear();
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    // With tracking switched on beforehand, the fail reply shows that the repeated value left
    // nothing to report.
    EXPECT_EQ(mClient->Received().back().mMethod, M_REPLY_FAIL);
}

TEST_F(cInsertTest, StatusVersionsLengthsAndResets)
{
    Start();
    // The bytes are version, bypass and level. In version 1 the level byte is a flag, where 0
    // gives mode 2 and 1 gives mode 0; version 2 carries the mode number itself.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(1).U8(0));
    EXPECT_TRUE(mUnit->IsBypassed());
    EXPECT_EQ(mUnit->GetLevelMode(), ULONG(INSERT_LEVEL_MODE_2));
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(1).U8(1));
    EXPECT_EQ(mUnit->GetLevelMode(), ULONG(INSERT_LEVEL_MODE_0));
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(2).U8(0).U8(1));
    EXPECT_FALSE(mUnit->IsBypassed());
    EXPECT_EQ(mUnit->GetLevelMode(), ULONG(INSERT_LEVEL_MODE_1));

    // Refused: another version, too short.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(3).U8(1).U8(2));
    // The bypass byte here is 1 while the insert holds 0, so a short message applied in part would
    // show up below.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(2).U8(1));
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {});
    EXPECT_FALSE(mUnit->IsBypassed());
    EXPECT_EQ(mUnit->GetLevelMode(), ULONG(INSERT_LEVEL_MODE_1));

    mClient->Clear();
    Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
    // The answer is in version 2 form whatever version was last received: version 2, not bypassed,
    // mode 1.
    EXPECT_EQ(mClient->Received().back().mPayload, (std::vector<UBYTE>{2, 0, 1}));

    // Method 12 leaves the insert alone; the driver's reset does not.
    Send(mUnit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mUnit->GetLevelMode(), ULONG(INSERT_LEVEL_MODE_1));
    {
        cSyscallPollLocker lock;
        mDriver->Reset();
    }
    EXPECT_EQ(mUnit->GetLevelMode(), ULONG(INSERT_LEVEL_MODE_0));
    EXPECT_EQ(mUnit->GetPhase(), cInsertNetObject::PHASE_MUTING);
}

TEST_F(cInsertTest, IntermediateRelaysAndDrivesTheSecondInsert)
{
    Start();
    cInsertDriver *second = nullptr;
    {
        cSyscallPollLocker lock;
        // Addresses 0, 1 and 2 keep the second insert's words clear of the first one's 500, 445
        // and 446.
        second = Own(new cInsertDriver("Insert 1, Input Channel 05", *mStorage, &mInput, 0, 1, 2, false));
        Own(new cInsertIntermediate("Insert 1, Input Channel 04 - Intermediate", NAME, "Insert 1, Input Channel 05"));
    }
    Drain();
    cProbe *ui = Listener("insert ui");
    Link("Insert 1, Input Channel 04 - Intermediate", cInsertNetObject::P_BYPASS, "insert ui",
         cInsertNetObject::P_BYPASS);
    // Goes to the first insert only; the relay has to carry it both to the second insert and to
    // the screen linked to the relay.
    SendByte(cInsertNetObject::P_BYPASS, 1);
    EXPECT_TRUE(second->GetUnit()->IsBypassed());
    ASSERT_EQ(ui->ReceivedWithMethod(cInsertNetObject::P_BYPASS).size(), 1u);
    EXPECT_EQ(ui->ReceivedWithMethod(cInsertNetObject::P_BYPASS)[0].mPayload, std::vector<UBYTE>{1});
}

TEST_F(cInsertTest, RelayDoesNotKeepAnAssignmentTheInsertRefused)
{
    Start();
    cInsertIntermediate *relay = nullptr;
    {
        cSyscallPollLocker lock;
        // A null third name makes a relay with no second insert to drive.
        relay = Own(new cInsertIntermediate("Insert 1, Input Channel 04 - Intermediate", NAME, nullptr));
    }
    Drain();
    cProbe *ui = Listener("insert ui");
    Link("Insert 1, Input Channel 04 - Intermediate", cInsertNetObject::P_ASSIGNED, "insert ui",
         cInsertNetObject::P_ASSIGNED);
    Send(relay, cInsertNetObject::P_ASSIGNED, cBytes().U8(1), ui->GetHandle());
    EXPECT_FALSE(mUnit->IsAssigned());
    const auto told = ui->ReceivedWithMethod(cInsertNetObject::P_ASSIGNED);
    ASSERT_FALSE(told.empty());
    // Judged by the last message, so the screen may hear more than one as long as it ends on the
    // state the insert kept.
    EXPECT_EQ(told.back().mPayload, std::vector<UBYTE>{0});

    // A screen that links later is told the state in force too.
    cProbe *late = Listener("late insert ui");
    // The final true asks for a sync, which must bring exactly one message holding 0 and not the 1
    // that was refused.
    Link("Insert 1, Input Channel 04 - Intermediate", cInsertNetObject::P_ASSIGNED, "late insert ui",
         cInsertNetObject::P_ASSIGNED, true);
    const auto synced = late->ReceivedWithMethod(cInsertNetObject::P_ASSIGNED);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].mPayload, std::vector<UBYTE>{0});
}
