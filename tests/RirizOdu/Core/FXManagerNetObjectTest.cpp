// The FX unit's net object: its status on fresh storage and from scenes,
// the timed program load with scrubbing access, parameter messages and
// their ranges, new listeners and the lock to the global tap tempo.
#include "RirizOdu/Core/FXFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "Support/TraceCollector.h"

#include <cstdio>
#include <cstring>

using FXFixture::CountMemory;
using FXFixture::Only;
using FXFixture::sDSPWrite;
using ProcessingFixture::cBytes;

namespace
{
// The name starts behind the version byte and the program word and is read up to its zero, so the
// payload must hold a terminated name.
std::string NameIn(const sReceived &status)
{
    return std::string(reinterpret_cast<const char *>(status.mPayload.data() + 3));
}
} // namespace

// The offsets follow the status layout: version at 0, program at 1, name at 3, parameters 0 to 23
// from 22, balance at 70, parameters 24 to 47 from 72, wet gain at 120 and dry gain at 122, 124
// bytes in all.
TEST_F(cFXTest, FreshStorageAnswersTheEmptyRackStatus)
{
    cFXManagerNetObject *unit = Unit(0);
    EXPECT_EQ(unit->GetNumberOfParameters(), 104);
    EXPECT_STREQ(unit->GetName(), "FX Manager 01");
    const sReceived status = AskStatus(unit);
    ASSERT_EQ(status.mPayload.size(), 124u);
    EXPECT_EQ(status.mPayload[0], 2);
    EXPECT_EQ(status.Word(1), 0);
    EXPECT_EQ(NameIn(status), "Empty Rack");
    for (int i = 0; i < 24; ++i)
    {
        EXPECT_EQ(status.Word(22 + 2 * i), 0) << i;
        EXPECT_EQ(status.Word(72 + 2 * i), 0) << i;
    }
    EXPECT_EQ(status.Word(70), 22);
    // Gains travel with 0x8000 added, so 0x7C00 is -1024, or -4 dB.
    EXPECT_EQ(status.Word(120), 0x7C00);
    EXPECT_EQ(status.Word(122), 0x7C00);
}

// Version 1 ends after the first 24 parameters. Balance and gains then take the values of a fresh
// unit, parameters 24 and up the minima of the program, and the answer goes out as version 4.
TEST_F(cFXTest, AStatusOfVersionOneTakesBalanceGainsAndMinimaForTheRest)
{
    cFXManagerNetObject *unit = Unit(0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(1, 29, 0x8000, 0));
    const sReceived status = AskStatus(unit);
    ASSERT_EQ(status.mPayload.size(), 124u);
    EXPECT_EQ(status.mPayload[0], 4);
    EXPECT_EQ(status.Word(1), 29);
    EXPECT_EQ(NameIn(status), "Scene FX");
    EXPECT_EQ(status.Word(70), 22);
    EXPECT_EQ(status.Word(120), 0x7C00);
    EXPECT_EQ(status.Word(122), 0x7C00);
    // Trim, Type, Soft Knee, Bypass, Attack and Release of the four bands.
    const UWORD minima[] = {0x7E80, 0x8000, 0x8000, 0x8000, 0x39A7, 0x39A7, 0x39A7, 0x39A7,
                            0x6D5C, 0x6D5C, 0x6D5C, 0x6D5C, 0,      0,      0,      0};
    // The sum binds tighter than the stream operator, so a failure names the parameter index, 24
    // to 39.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(status.Word(72 + 2 * i), minima[i]) << 24 + i;
    EXPECT_EQ(status.Word(22), 0x8000); // threshold 0 in range
}

TEST_F(cFXTest, StatusVersionsSetTheFieldsTheyCarry)
{
    cFXManagerNetObject *unit = Unit(0);
    // Version 4 carries its gains; a balance beyond the table is kept as it came.
    std::vector<UBYTE> v4 = Status(4, 0, 0, 60);
    // The gain words are stored high byte first. 0x8000 reads back as 0 and 0x0000 as -32767, the
    // value for off, although the plain difference would be -32768.
    v4[120] = 0x80; // wet 0 dB
    v4[121] = 0x00;
    v4[122] = 0x00; // dry off
    v4[123] = 0x00;
    Send(unit, M_ALL_SET_CURRENT_STORE, v4);
    EXPECT_EQ(unit->GetWetDryBalance(), 60);
    EXPECT_EQ(unit->GetWetGain(), 0);
    EXPECT_EQ(unit->GetDryGain(), -32767);
    // Version 2 takes its gains from the balance, from the table's end for
    // one beyond it.
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(2, 0, 0, 99));
    EXPECT_EQ(unit->GetWetDryBalance(), 99);
    EXPECT_EQ(AskStatus(unit).Word(70), 99);
    EXPECT_EQ(unit->GetDryGain(), -32767);
    EXPECT_EQ(unit->GetWetGain(), 0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(3, 0, 0, 10));
    // The wet gain uses the same table from its other end: balance 10 takes entry 10 for dry and
    // entry 44 - 10 = 34 for wet. Balance 22 is the middle, where both gains are equal.
    EXPECT_EQ(unit->GetDryGain(), cFXManagerNetObject::MIX_BALANCE_GAINS[10]);
    EXPECT_EQ(unit->GetWetGain(), cFXManagerNetObject::MIX_BALANCE_GAINS[34]);
    // A program beyond the table becomes the empty rack.
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 77, 0, 22));
    EXPECT_EQ(unit->GetProgramType(), 0u);
    EXPECT_EQ(unit->GetDryGain(), -1024);
}

// A refused status must leave no field half set. The one sent differs from the fresh unit in
// program, name and balance, so any part taken over would show.
TEST_F(cFXTest, ShortOrUnknownStatusesChangeNothing)
{
    cFXManagerNetObject *unit = Unit(0);
    struct sRow
    {
        UBYTE mVersion;
        size_t mLength;
        const char *mTrace;
    };
    // The first four rows are one byte short of their version's length: 70, 72, 120 and 124. The
    // last two have the full length and fail on the version number alone.
    const sRow rows[] = {{1, 69, "too short"},  {2, 71, "too short"}, {3, 119, "too short"},
                         {4, 123, "too short"}, {0, 124, "SetStatus unhandled version number: 0"},
                         {5, 124, "SetStatus unhandled version number: 5"}};
    for (const sRow &row : rows)
    {
        std::vector<UBYTE> status = Status(4, 8, 0x8010, 5, "Refused");
        status[0] = row.mVersion;
        status.resize(row.mLength);
        // A new collector for each row keeps the expected count at 1.
        cTraceCollector traces;
        Send(unit, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(traces.Count(row.mTrace), 1) << int(row.mVersion);
        EXPECT_EQ(unit->GetProgramType(), 0u);
        EXPECT_STREQ(unit->GetProgramName(), "Empty Rack");
        EXPECT_EQ(unit->GetWetDryBalance(), 22);
    }
    cTraceCollector traces;
    // Without a single byte there is no version to judge by, hence a trace of its own.
    Send(unit, M_ALL_SET_CURRENT_STORE, {});
    EXPECT_EQ(traces.Count("empty status"), 1);
}

// The load has two waits: 120 ms between muting the return and touching the code, then 80 ms
// before the new image is written. Both are tested one millisecond early and on time.
TEST_F(cFXTest, AProgramChangeRunsTheTimedLoad)
{
    cFXManagerNetObject *unit = Unit(0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 8, 0x8010));
    // Drops what was written so far, so that the first tick is seen alone.
    Writes(0);
    // Muted on the first tick.
    Tick();
    EXPECT_EQ(Writes(0), (std::vector<sDSPWrite>{{'Y', 0x604, 0}}));
    mNow += 119;
    Tick();
    EXPECT_TRUE(Writes(0).empty());
    mNow += 1;
    Tick();
    auto begin = Writes(0);
    ASSERT_GE(begin.size(), 3u);
    EXPECT_EQ(begin[0], (sDSPWrite{'R', 0x200, 0}));
    EXPECT_EQ(begin[1], (sDSPWrite{'X', 0x200, 0}));
    EXPECT_EQ(begin[2], (sDSPWrite{'X', 0x57, 0x40000}));
    // Three writes of the code update, then the 576 of the cleaned ramped memory. The cleaning
    // happens while the return is muted.
    EXPECT_EQ(begin.size(), 3u + 576u);
    EXPECT_TRUE(cFXManagerNetObject::HoldsScrubbingAccess(0));
    mNow += 79;
    Tick();
    EXPECT_TRUE(Writes(0).empty());
    mNow += 1;
    Tick();
    const auto complete = Writes(0);
    // The chorus code image from P 2048, then the PEQ presets, constants,
    // the open return and the status bit.
    EXPECT_EQ(CountMemory(complete, 'P'), 1024);
    EXPECT_EQ(complete[0].mAddress, 2048u);
    EXPECT_EQ(complete[1023].mAddress, 3071u);
    EXPECT_EQ(Only(complete, 'X', 0xB00).size(), 8u * 4u);
    EXPECT_EQ(Only(complete, 'X', 2), (std::vector<sDSPWrite>{{'X', 2, 0}}));
    ASSERT_GE(complete.size(), 3u);
    // The order at the end counts: the return is opened first, and the status bit is set as the
    // very last write, through a read of the shared word.
    EXPECT_EQ(complete[complete.size() - 3], (sDSPWrite{'Y', 0x604, 0x7FFFFF}));
    EXPECT_EQ(complete[complete.size() - 2], (sDSPWrite{'R', 0x200, 0}));
    EXPECT_EQ(complete.back(), (sDSPWrite{'X', 0x200, 1}));
    EXPECT_EQ(unit->GetProgType(), 8u);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_FALSE(cFXManagerNetObject::HoldsScrubbingAccess(0));

    // The same program again loads nothing.
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 8, 0x8020));
    // Twelve ticks of 50 ms cover 600 ms, well past the 200 ms of a full load, so a load that
    // began late would still be seen. The changed parameter value may cause writes, but neither
    // code nor muting.
    for (int i = 0; i < 12; ++i)
    {
        mNow += 50;
        Tick();
    }
    const auto again = Writes(0);
    EXPECT_EQ(CountMemory(again, 'P'), 0);
    EXPECT_TRUE(Only(again, 'Y', 0x604).empty());
}

// Units 0 and 1 sit on one DSP and may hold scrubbing access together; unit 2 is on the next DSP
// and has to wait until both have let go.
TEST_F(cFXTest, AUnitOnTheNeighbouringDSPWaitsForScrubbingAccess)
{
    cFXManagerNetObject *first = Unit(0);
    cFXManagerNetObject *sameDSP = Unit(1);
    cFXManagerNetObject *neighbour = Unit(2);
    for (cFXManagerNetObject *unit : {first, sameDSP, neighbour})
        Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 2, 0));
    Tick();
    mNow += 120;
    Tick();
    EXPECT_TRUE(cFXManagerNetObject::HoldsScrubbingAccess(0));
    EXPECT_TRUE(cFXManagerNetObject::HoldsScrubbingAccess(1));
    EXPECT_FALSE(cFXManagerNetObject::HoldsScrubbingAccess(2));
    // Its 120 ms are over as well, yet it stays in the ramp-down state until access is free.
    EXPECT_EQ(neighbour->GetCodeLoadState(), cFXManagerNetObject::CODE_LOAD_RAMPING_DOWN);
    mNow += 80;
    Tick();
    EXPECT_EQ(first->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(sameDSP->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    // They finished earlier on this tick: the neighbour has begun its update.
    EXPECT_EQ(neighbour->GetCodeLoadState(), cFXManagerNetObject::CODE_LOAD_UPDATING);
    EXPECT_TRUE(cFXManagerNetObject::HoldsScrubbingAccess(2));
    // The neighbour's 80 ms count from the tick on which it got access, not from its own muting.
    mNow += 80;
    Tick();
    EXPECT_EQ(neighbour->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(neighbour->GetProgType(), 2u);
    EXPECT_FALSE(cFXManagerNetObject::HoldsScrubbingAccess(2));
}

TEST_F(cFXTest, ParameterMessagesAreClampedAndTheCorrectionReachesTheSender)
{
    cFXManagerNetObject *unit = Unit(0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 2, 0));
    // The load is finished first, so that the messages meet an idle unit.
    FinishLoad(unit);
    cProbe *sender = Listener("fx sender");
    cProbe *other = Listener("fx other");
    Link("FX Manager 01", 0x1004, "fx sender", 0x1004);
    Link("FX Manager 01", 0x1004, "fx other", 0x1004);
    // Cleared after linking, so that only the messages sent below are counted.
    sender->Clear();
    other->Clear();
    // Index 2 of the classic reverb: Predelay, 0x8000 to 0x8AA0.
    Send(unit, 0x1004, cBytes().U16(0x9000), sender->GetHandle());
    // A parameter's message number is 0x1002 plus its index. Values step by 16 from 0x8000, so the
    // maximum 0x8AA0 is step 170.
    EXPECT_EQ(unit->GetStoredParameterValue(2), 0x8AA0);
    for (cProbe *probe : {sender, other})
    {
        const auto heard = probe->Take();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Word(0), 0x8AA0);
    }
    // In range: passed on, not echoed.
    Send(unit, 0x1004, cBytes().U16(0x8100), sender->GetHandle());
    EXPECT_EQ(unit->GetStoredParameterValue(2), 0x8100);
    EXPECT_TRUE(sender->Take().empty());
    EXPECT_EQ(other->Take().size(), 1u);

    // The name is cut at 18 characters.
    Send(unit, 0x1001, cBytes().U8('A').U8('B').U8('C').U8('D').U8('E').U8('F').U8('G').U8('H').U8('I').U8('J')
                           .U8('K').U8('L').U8('M').U8('N').U8('O').U8('P').U8('Q').U8('R').U8('S').U8('T').U8('U')
                           .U8('V').U8('W').U8('X').U8('Y'));
    EXPECT_STREQ(unit->GetProgramName(), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(NameIn(AskStatus(unit)), "ABCDEFGHIJKLMNOPQR");

    // Too short, refused; the set-only parameters are traced and still told.
    cTraceCollector traces;
    Send(unit, 0x1004, cBytes().U8(1));
    Send(unit, 0x1062, {});
    Send(unit, 0x1065, {});
    EXPECT_EQ(traces.Count("too short"), 3);
    Send(unit, 0x1000, cBytes().U16(5));
    EXPECT_EQ(traces.Count("FXManager control parameters setting - NYI"), 1);
    // The program message is traced but does not switch the program, and the short messages have
    // left the predelay alone.
    EXPECT_EQ(unit->GetProgramType(), 2u);
    EXPECT_EQ(unit->GetStoredParameterValue(2), 0x8100);
}

TEST_F(cFXTest, ABalanceMessageIsStoredAsSentAndKeepsTheGains)
{
    cFXManagerNetObject *unit = Unit(3);
    cProbe *sender = Listener("fx balance sender");
    cProbe *other = Listener("fx balance other");
    char name[32];
    // Unit names count from 1, so unit 3 is reached under number 4.
    std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, 4);
    Link(name, FXManagerProtocol::P_WET_DRY_BALANCE, "fx balance sender", FXManagerProtocol::P_WET_DRY_BALANCE);
    Link(name, FXManagerProtocol::P_WET_DRY_BALANCE, "fx balance other", FXManagerProtocol::P_WET_DRY_BALANCE);
    sender->Clear();
    other->Clear();
    struct sRow
    {
        UWORD mBalance;
    };
    // 44 is the last entry of the balance table and 45 the first value beyond it; both must be
    // treated alike here.
    const sRow rows[] = {{30}, {44}, {45}, {200}};
    for (const sRow &row : rows)
    {
        Send(unit, FXManagerProtocol::P_WET_DRY_BALANCE, cBytes().U16(row.mBalance), sender->GetHandle());
        EXPECT_EQ(unit->GetWetDryBalance(), row.mBalance);
        EXPECT_EQ(AskStatus(unit).Word(FXManagerProtocol::STATUS_BALANCE), row.mBalance);
        // The balance alone leaves the gains; no correction goes back.
        EXPECT_EQ(unit->GetDryGain(), -1024);
        EXPECT_EQ(unit->GetWetGain(), -1024);
        EXPECT_TRUE(sender->Take().empty()) << row.mBalance;
        const auto heard = other->Take();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Word(0), row.mBalance);
    }
    // It comes back from storage as kept, without a trace.
    Delete(mDrivers[3]);
    // The fixture must not keep a pointer to the deleted driver while the storage is restarted.
    mDrivers[3] = nullptr;
    // Set up before the restart, so that a trace made while the stored balance is read back is
    // caught. The search text omits the first letter and so matches either case.
    cTraceCollector traces;
    RestartStorage();
    unit = Unit(3, false);
    EXPECT_EQ(unit->GetWetDryBalance(), 200);
    EXPECT_EQ(traces.Count("alance"), 0);
}

TEST_F(cFXTest, NewListenersGetValuesAndRanges)
{
    cFXManagerNetObject *unit = Unit(0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 2, 0x8050));
    cProbe *client = Listener("fx client");
    Link("FX Manager 01", 0x1004, "fx client", 0x1004, true);
    Link("FX Manager 01", 0x1034, "fx client", 0x1034, true);
    Link("FX Manager 01", 0x1001, "fx client", 0x1001, true);
    const auto values = client->ReceivedWithMethod(0x1004);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].mPayload, (std::vector<UBYTE>{0x80, 0x50}));
    // Ranges are reported 0x30 above the message number of the value. The payload holds minimum
    // and maximum, high byte first, and one more byte.
    const auto ranges = client->ReceivedWithMethod(0x1034);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].mPayload, (std::vector<UBYTE>{0x80, 0x00, 0x8A, 0xA0, 0}));
    const auto names = client->ReceivedWithMethod(0x1001);
    ASSERT_EQ(names.size(), 1u);
    // The name is sent at its fixed size, 18 characters and a zero, however short it is.
    EXPECT_EQ(names[0].mPayload.size(), 19u);
}

TEST_F(cFXTest, ALockedDelayTakesTheGlobalTimeOnTheNextIdleTick)
{
    cFXManagerNetObject *unit = Unit(0);
    // The stereo beat delay with LockGlobal (index 10) on.
    std::vector<UBYTE> status = Status(4, 35, 0x8000);
    // Parameter 10 lies at bytes 42 and 43; 0x8010 is one step above the minimum and means on.
    status[22 + 2 * 10] = 0x80;
    status[23 + 2 * 10] = 0x10;
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    // The scene sent 0x8000 for both times. With the lock on, they take the global time instead,
    // 500 ms on a fresh unit.
    EXPECT_EQ(unit->GetStoredParameterValue(0), 500);
    EXPECT_EQ(unit->GetStoredParameterValue(1), 500);
    FinishLoad(unit);
    Send(mTap, 0x1000, cBytes().U16(1200));
    // The new global time is picked up by the tick, not by the tap message itself.
    Tick();
    EXPECT_EQ(unit->GetStoredParameterValue(0), 1200);
    EXPECT_EQ(unit->GetStoredParameterValue(1), 1200);
    // Unlocked, it stays.
    Send(unit, 0x100C, cBytes().U16(0x8000));
    Send(mTap, 0x1000, cBytes().U16(800));
    Tick();
    EXPECT_EQ(unit->GetStoredParameterValue(0), 1200);
}

TEST_F(cFXTest, GatedReverbTimesStayWithinTheirTotal)
{
    cFXManagerNetObject *unit = Unit(0);
    // Times are 16 per millisecond above 0x8000: 200 ms is 0x8C80.
    auto ms = [](int value) { return UWORD(0x8000 + 16 * value); };
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 14, 0x8000));
    Send(unit, 0x1004, cBytes().U16(ms(200))); // attack
    Send(unit, 0x1005, cBytes().U16(ms(200))); // hold
    Send(unit, 0x1006, cBytes().U16(ms(200))); // release
    // Attack and hold use 400 of the 500 ms, which leaves 100 of the 200 ms asked for.
    EXPECT_EQ(unit->GetStoredParameterValue(4), ms(100));

    // A scene may hold attack and hold at 300 ms each.
    std::vector<UBYTE> status = Status(4, 14, 0x8000);
    for (int index : {2, 3})
    {
        // High byte first: 300 ms is 0x92C0, sent as 0x92 and 0xC0.
        status[size_t(22 + 2 * index)] = UBYTE(ms(300) >> 8);
        status[size_t(23 + 2 * index)] = UBYTE(ms(300));
    }
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    cTraceCollector traces;
    Send(unit, 0x1006, cBytes().U16(ms(50)));
    // Attack and hold already exceed the total, so the release stops at 0 and does not go
    // negative. The trace names the 50 ms that were asked for, not the stored result.
    EXPECT_EQ(unit->GetStoredParameterValue(4), ms(0));
    EXPECT_EQ(traces.Count("GV Release exceeding Gated Verb Total"), 1);
    EXPECT_EQ(traces.Count("(Atk=300 Hld=300 Rel=50 ) time of 500ms. Release and hold may have been truncated"), 1);
}

TEST_F(cFXTest, MultibandCrossoversKeepTheirDistance)
{
    cFXManagerNetObject *unit = Unit(0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 29, 0x8000));
    Send(unit, 0x1002 + 20, cBytes().U16(FreqToUWORD(300)));
    Send(unit, 0x1002 + 21, cBytes().U16(FreqToUWORD(800)));
    Send(unit, 0x1002 + 22, cBytes().U16(FreqToUWORD(3000)));
    // 800 Hz stands because its neighbours are far enough off: 3000 / 800 = 3.75 and 800 / 300 =
    // 2.67, both above the ratio of about 2.415 that the limits below imply.
    EXPECT_NEAR(UWORDToFreq(unit->GetStoredParameterValue(21)), 800, 1);
    // Lowering the top crossover pushes the others down in a chain: 1000 Hz forces the middle one
    // to about 414 Hz, and that forces the lowest to about 171 Hz. The one just set keeps its
    // value.
    Send(unit, 0x1002 + 22, cBytes().U16(FreqToUWORD(1000)));
    EXPECT_LE(UWORDToFreq(unit->GetStoredParameterValue(21)), 414.1);
    EXPECT_LE(UWORDToFreq(unit->GetStoredParameterValue(20)), 171.5);
    EXPECT_NEAR(UWORDToFreq(unit->GetStoredParameterValue(22)), 1000, 1);
}

TEST_F(cFXTest, BucketBrigadeNotesAreLimitedByTheDelayTime)
{
    cFXManagerNetObject *unit = Unit(0);
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 34, 0x8000));
    Send(unit, 0x1002 + 13, cBytes().U16(0x8010)); // BPM mode on
    Send(unit, 0x1002 + 0, cBytes().U16(500));     // 120 BPM: at most note 13
    // Note 14 is sent as 0x80E0, 16 per note above 0x8000, and comes back as 13, the longest
    // allowed at 500 ms.
    Send(unit, 0x1002 + 14, cBytes().U16(0x80E0));
    EXPECT_EQ(unit->GetStoredParameterValue(14), 0x80D0);
    Send(unit, 0x1002 + 15, cBytes().U16(0x80D0));
    // A change of the delay time limits the stored notes again, both of them, without a new note
    // message.
    Send(unit, 0x1002 + 0, cBytes().U16(1000)); // 60 BPM: at most note 11
    EXPECT_EQ(unit->GetStoredParameterValue(14), 0x80B0);
    EXPECT_EQ(unit->GetStoredParameterValue(15), 0x80B0);
    Send(unit, 0x1002 + 13, cBytes().U16(0x8000)); // off: quarter notes
    EXPECT_EQ(unit->GetStoredParameterValue(14), 0x8070);
    EXPECT_EQ(unit->GetStoredParameterValue(15), 0x8070);
}

TEST_F(cFXTest, TheStoredStateSurvivesARestart)
{
    cFXManagerNetObject *unit = Unit(4);
    // Version, program, parameters and name all differ from a fresh unit, so none of the later
    // checks can pass on defaults.
    Send(unit, M_ALL_SET_CURRENT_STORE, Status(4, 20, 0x8020, 22, "Kept"));
    Delete(mDrivers[4]);
    mDrivers[4] = nullptr;
    // The same regions in the same order.
    RestartStorage();
    unit = Unit(4, false);
    EXPECT_EQ(unit->GetProgramType(), 20u);
    EXPECT_STREQ(unit->GetProgramName(), "Kept");
    // Delay Mode, held at its maximum when the scene set it.
    EXPECT_EQ(unit->GetStoredParameterValue(4), 0x8010);
    EXPECT_EQ(unit->GetStatusVersion(), 4);
}
