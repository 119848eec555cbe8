// The rack's FX DSPs: the manager's start-up writes, the command words of a
// DSP handle, the endpoint rings, closing them without a board, and with a
// simulated board the program load, the transfer and return records and
// the start-up check.
#include "RirizOdu/Core/DSPManager.h"

#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/USBDriverDSP.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using tPairs = std::vector<std::pair<ULONG, ULONG>>;

// Captures stdout while the action runs, since the traces are printed there. Gtest allows one
// stdout capture at a time, so an action must not start another capture itself.
std::string CaptureTrace(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// Joins four bytes, lowest first: 44 33 22 11 gives 0x11223344. Each byte is widened to ULONG
// before its shift, so a high byte of 0x80 or more never lands in the sign bit of an int. Nothing
// checks the length, so the record must reach at least to at + 3.
ULONG LittleEndianWord(const std::vector<UBYTE> &record, size_t at)
{
    return ULONG(record[at]) | ULONG(record[at + 1]) << 8 | ULONG(record[at + 2]) << 16 | ULONG(record[at + 3]) << 24;
}

// Builds the eight bytes a board returns for one pair transfer: the word of DSP 0, then that of
// DSP 1, each lowest byte first. Words(0x39, 0) starts 39 00 00 00 and ends in four zeros.
std::vector<UBYTE> Words(ULONG dsp0, ULONG dsp1)
{
    std::vector<UBYTE> bytes;
    for (ULONG w : {dsp0, dsp1})
        for (int b = 0; b < 4; ++b)
            bytes.push_back(UBYTE(w >> (8 * b)));
    return bytes;
}

// The rack's board, on which all eight DSPs pass the start-up check.
std::shared_ptr<cSimulatedBoard> BoardWhoseDSPsAllAnswer(cSimulatedBoards &boards)
{
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    // The start-up check makes one read per DSP, so eight answers are queued. Both halves hold
    // 0x39, so an answer suits whichever DSP of the pair is being asked.
    for (int k = 0; k < 8; ++k)
        board->Answer(Words(0x39, 0x39));
    return board;
}
} // namespace

// Two DSPs share one endpoint driver: number / 2 picks the driver and number % 2 the place within
// it. DSP 5 is thus index 1 of driver 2, on endpoint 97 + 2 = 99.
TEST(cDSPManagerTest, OffersEightDistinctDSPsAndRefusesOtherNumbers)
{
    // No simulated board is added here, so the manager starts without one, which by itself is no
    // failure: the code stays 0.
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    EXPECT_EQ(manager.GetFailureCode(), 0);
    std::set<cDSPM5637x *> dsps;
    for (UBYTE number = 0; number < cDSPManager::NUMBER_OF_FX_DSPS; ++number)
    {
        cDSPM5637x *dsp = manager.GetFxDSP(number);
        ASSERT_NE(dsp, nullptr) << int(number);
        // The set drops repeated pointers, so its size of eight at the end proves that no two
        // numbers share a DSP handle.
        dsps.insert(dsp);
        EXPECT_EQ(dsp->GetDriver(), manager.GetEndpointDriver(number / 2));
        EXPECT_EQ(dsp->GetIndex(), number % 2);
        EXPECT_EQ(dsp->GetDriver()->GetEndpoint(), 97 + number / 2);
    }
    EXPECT_EQ(dsps.size(), size_t(cDSPManager::NUMBER_OF_FX_DSPS));
    // 8 is the first number past the end and 255 the largest a UBYTE holds. Both must give null
    // and a trace naming the number.
    for (UBYTE number : {UBYTE(8), UBYTE(255)})
    {
        const std::string trace = CaptureTrace([&] { EXPECT_EQ(manager.GetFxDSP(number), nullptr); });
        EXPECT_NE(trace.find("DSPNumber = " + std::to_string(number) + ", out of range!"), std::string::npos)
            << trace;
    }
    // The four endpoint drivers registered at order 16.
    EXPECT_EQ(link.GetNumberOfDrivers(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(link.GetDriverOrder(i), 16);
}

TEST(cDSPManagerTest, WithoutABoardStartUpQueuesTablesAndInitialWritesAndCreatesTheDiagnosticManager)
{
    // With no board to drain them, the start-up writes stay in the rings, where TakeWrites can
    // read them back in order.
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    ASSERT_NE(manager.GetDiagnosticManager(), nullptr);
    for (UBYTE number = 0; number < cDSPManager::NUMBER_OF_FX_DSPS; ++number)
    {
        SCOPED_TRACE(int(number));
        const tPairs writes = manager.GetFxDSP(number)->TakeWrites();
        // 128 X table words, 128 Y table words, 16 further X writes and one closing Y write make
        // 273. The board test below counts on the same sum.
        ASSERT_EQ(writes.size(), 128u + 128u + 16u + 1u);
        for (ULONG i = 0; i < 128; ++i)
        {
            // A command is the operation in the upper bits with a 16-bit address below it. The X
            // table starts at address 0, but the Y table starts at 11, so its entry 0 goes to
            // 0x10000B and entry 127 to 0x10008A.
            EXPECT_EQ(writes[i], std::make_pair(0x500000 | i, cDSPManager::GetXMemConstTable()[i]));
            EXPECT_EQ(writes[128 + i], std::make_pair(0x100000 | (11 + i), cDSPManager::GetYMemConstTable()[i]));
        }
        EXPECT_EQ(writes[256], std::make_pair(0x500200u, 3u));
        // This value depends on the DSP's place in its pair: 112 for the even number, 120 for the
        // odd one.
        EXPECT_EQ(writes[257], std::make_pair(0x500201u, number % 2 == 0 ? 112u : 120u));
        // Entries 258 and 271 are the two ends of a run of fourteen writes. Their addresses, 0x49
        // and 0x56, lie 13 apart, just as their positions do.
        EXPECT_EQ(writes[258], std::make_pair(0x500049u, 0x2000u));
        EXPECT_EQ(writes[271], std::make_pair(0x500056u, 0x8000u));
        EXPECT_EQ(writes[272], std::make_pair(0x10012Cu, 0x555555u));
    }
}

// Without a board nothing takes the rings' commands: closed, the manager
// holds none of its start-up writes, and any number of later commands
// leaves every ring empty and traces nothing; reads still answer 0.
TEST(cDSPManagerTest, WithoutABoardCloseLetsGoOfEveryCommandForAnyNumberOfThem)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    // Makes sure there is something to let go of; with rings empty from the start, the checks
    // after closing would prove nothing.
    ASSERT_GT(manager.GetEndpointDriver(0)->GetQueuedCount(0), 0);
    manager.CloseWithoutBoard();
    const std::string trace = CaptureTrace([&] {
        for (UBYTE number = 0; number < cDSPManager::NUMBER_OF_FX_DSPS; ++number)
        {
            cDSPM5637x &dsp = *manager.GetFxDSP(number);
            // Twice the ring size would overflow a ring that still stored commands and print its
            // full-ring trace. The modulo keeps the address within 16 bits, so no address trace
            // can appear either.
            for (ULONG i = 0; i < ULONG(cUSBDriverDSP::RING_ENTRIES) * 2; ++i)
                dsp.WriteULONGPMem(i % 0x10000, i);
            EXPECT_EQ(dsp.ReadULONGXMem(cDSPManager::CHECK_ADDRESS), 0u);
        }
    });
    EXPECT_TRUE(trace.empty()) << trace;
    for (int k = 0; k < cDSPManager::NUMBER_OF_ENDPOINTS; ++k)
    {
        EXPECT_FALSE(manager.GetEndpointDriver(k)->IsOpen()) << k;
        for (UBYTE d = 0; d < cUSBDriverDSP::NUMBER_OF_DSPS; ++d)
            EXPECT_EQ(manager.GetEndpointDriver(k)->GetQueuedCount(d), 0) << k << " " << int(d);
    }
}

// With a board the link drains the rings: closing is not the manager's
// to do, and a later write still goes out to the board.
TEST(cDSPManagerTest, WithABoardCloseLeavesTheRingsToTheLink)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = BoardWhoseDSPsAllAnswer(boards);
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    ASSERT_EQ(manager.GetFailureCode(), 0);
    manager.CloseWithoutBoard();
    for (int k = 0; k < cDSPManager::NUMBER_OF_ENDPOINTS; ++k)
        EXPECT_TRUE(manager.GetEndpointDriver(k)->IsOpen()) << k;
    // Start-up has already sent thousands of records, so the new write is found by comparing with
    // this count.
    const size_t before = board->Records().size();
    // DSP 3 is the second DSP of endpoint driver 1. Its record therefore names endpoint 0x62, and
    // its command and value sit at offsets 18 and 22, not at 10 and 14.
    manager.GetFxDSP(3)->WriteULONGXMem(0x10, 0x1234);
    // The write above only queues its command; running the link sends it out.
    link.USBStart();
    const std::vector<std::vector<UBYTE>> records = board->Records();
    ASSERT_EQ(records.size(), before + 1);
    EXPECT_EQ(records.back()[7], 0x62);
    EXPECT_EQ(LittleEndianWord(records.back(), 18), 0x500010u);
    EXPECT_EQ(LittleEndianWord(records.back(), 22), 0x1234u);
}

// One action on a new DSP handle, with the exact list of commands it must leave queued. A null
// mTrace means that the trace is not looked at, not that none may appear.
struct sDSPCommandCase
{
    const char *mName;
    std::function<void(cDSPM5637x &)> mAction;
    tPairs mQueued;
    const char *mTrace;
};

TEST(cDSPM5637xTest, CommandWordsAndAddressChecks)
{
    const std::vector<ULONG> values = {1, 2, 3};
    // The expected words show the operation codes: 0x50, 0x10 and 0x18 for X, Y and P writes,
    // 0x70, 0x30 and 0x38 for the reads. An address above 0xFFFF queues nothing and is traced in
    // hex. A constant load is checked word by word: three words from 0xFFFE queue two, and the
    // third is refused at 0x10000.
    const std::vector<sDSPCommandCase> cases = {
        {"X write at the top", [](cDSPM5637x &d) { d.WriteULONGXMem(0xFFFF, 7); }, {{0x50FFFF, 7}}, nullptr},
        {"X write past the top", [](cDSPM5637x &d) { d.WriteULONGXMem(0x10000, 7); }, {}, "XMem - Address out-of-range, 10000"},
        {"Y write", [](cDSPM5637x &d) { d.WriteULONGYMem(0x20, 9); }, {{0x100020, 9}}, nullptr},
        {"P write past the top", [](cDSPM5637x &d) { d.WriteULONGPMem(0x12345, 9); }, {}, "PMem - Address out-of-range, 12345"},
        {"Y read", [](cDSPM5637x &d) { EXPECT_EQ(d.ReadULONGYMem(0x20), 0u); }, {{0x300020, 0}}, nullptr},
        {"X read", [](cDSPM5637x &d) { d.ReadULONGXMem(0x5C); }, {{0x70005C, 0}}, nullptr},
        {"P read", [](cDSPM5637x &d) { d.ReadULONGPMem(1); }, {{0x380001, 0}}, nullptr},
        {"Y read past the top", [](cDSPM5637x &d) { EXPECT_EQ(d.ReadULONGYMem(0x10020), 0u); }, {}, "YMem - Address out-of-range, 10020"},
        {"P constants over the top",
         [&](cDSPM5637x &d) { d.LoadPMemConst(values.data(), 0xFFFE, 3); },
         {{0x18FFFE, 1}, {0x18FFFF, 2}},
         "PMem - Address out-of-range, 10000"},
        {"no constants", [&](cDSPM5637x &d) { d.LoadXMemConst(values.data(), 0, 0); }, {}, nullptr},
    };
    for (const sDSPCommandCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A handle built without a driver still queues its commands, and its reads return 0 as
        // nothing answers. A new one per case keeps the queues apart.
        cDSPM5637x dsp;
        const std::string trace = CaptureTrace([&] { c.mAction(dsp); });
        // Compares the whole queue, so a surplus command fails the case just as a missing one
        // does.
        EXPECT_EQ(dsp.TakeWrites(), c.mQueued);
        if (c.mTrace != nullptr)
        {
            EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        }
    }
}

TEST(cUSBDriverDSPTest, OfflineIgnoresCommandsUntilOpenedAgain)
{
    cDSPM5637x dsp;
    dsp.SetOpen(false);
    // Written while closed, this is dropped and not put off: after reopening, only the second
    // write is in the queue.
    dsp.WriteULONGXMem(1, 1);
    EXPECT_TRUE(dsp.TakeWrites().empty());
    dsp.SetOpen(true);
    dsp.WriteULONGXMem(1, 1);
    EXPECT_EQ(dsp.TakeWrites(), (tPairs{{0x500001, 1}}));
}

TEST(cUSBDriverDSPTest, AFullRingDropsWithOneTraceAndKeepsWhatItHolds)
{
    cUSBDriverDSP driver(nullptr, 0x61);
    // The ring holds one command fewer than RING_ENTRIES, so this loop fills it exactly without
    // dropping anything.
    for (ULONG i = 0; i < cUSBDriverDSP::RING_ENTRIES - 1; ++i)
        driver.SetDSPCommand(i, i, 0);
    EXPECT_EQ(driver.GetQueuedCount(0), cUSBDriverDSP::RING_ENTRIES - 1);
    const std::string trace = CaptureTrace([&] {
        // Both commands find the ring full. Only the first drop may be traced, so that a long run
        // of drops does not flood the output.
        driver.SetDSPCommand(0xAAAA, 1, 0);
        driver.SetDSPCommand(0xBBBB, 1, 0);
    });
    EXPECT_EQ(driver.GetQueuedCount(0), cUSBDriverDSP::RING_ENTRIES - 1);
    const size_t first = trace.find("ring full");
    ASSERT_NE(first, std::string::npos) << trace;
    // Searching again from just past the first match shows that the message was printed once.
    EXPECT_EQ(trace.find("ring full", first + 1), std::string::npos) << trace;
    // The other DSP's ring is its own.
    driver.SetDSPCommand(5, 5, 1);
    EXPECT_EQ(driver.GetQueuedCount(1), 1);
    const tPairs held = driver.TakeCommands(0);
    ASSERT_EQ(held.size(), size_t(cUSBDriverDSP::RING_ENTRIES - 1));
    EXPECT_EQ(held.front(), std::make_pair(0u, 0u));
    // The last command that fitted is still at the tail, so neither 0xAAAA nor 0xBBBB overwrote a
    // stored one.
    EXPECT_EQ(held.back(), std::make_pair(ULONG(cUSBDriverDSP::RING_ENTRIES - 2), ULONG(cUSBDriverDSP::RING_ENTRIES - 2)));
}

TEST(cUSBDriverDSPTest, AFullRingTakesTheNextCommandOnceTheBoardDrainsOne)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cUSBDriverDSP driver(&link, 0x62);
    // This loop offers one command more than the ring can hold, so the last is dropped and the
    // count stops at RING_ENTRIES - 1.
    for (ULONG i = 0; i < cUSBDriverDSP::RING_ENTRIES; ++i)
        driver.SetDSPCommand(0x500000 | i, i, 0);
    EXPECT_EQ(driver.GetQueuedCount(0), cUSBDriverDSP::RING_ENTRIES - 1);
    // The check reports that commands are waiting; one extraction then sends the oldest and frees
    // a single place. The next command takes that place and ends up at the tail.
    ASSERT_TRUE(driver.CheckDSPCommandBuffers());
    driver.ExtractDSPCommandBuffer();
    EXPECT_EQ(driver.GetQueuedCount(0), cUSBDriverDSP::RING_ENTRIES - 2);
    driver.SetDSPCommand(0x50ABCD, 1, 0);
    EXPECT_EQ(driver.GetQueuedCount(0), cUSBDriverDSP::RING_ENTRIES - 1);
    EXPECT_EQ(driver.TakeCommands(0).back(), std::make_pair(0x50ABCDu, 1u));
}

TEST(cUSBDriverDSPTest, TransferRecordsCarryBothHeadsAndTheReturnStoresReadWords)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cUSBDriverDSP driver(&link, 0x63);
    // Both handles use the same driver, each with its own ring, so one transfer can carry a
    // command for either DSP.
    cDSPM5637x dsp0(&driver, 0);
    cDSPM5637x dsp1(&driver, 1);

    // Writes only: one record with both heads, 0x41; nothing is read.
    dsp0.WriteULONGXMem(0x10, 0x11223344);
    dsp1.WriteULONGYMem(0x20, 5);
    ASSERT_TRUE(driver.CheckDSPCommandBuffers());
    driver.ExtractDSPCommandBuffer();
    std::vector<std::vector<UBYTE>> records = board->Records();
    ASSERT_EQ(records.size(), 1u);
    // Byte 1 is the record length, 0x1A = 26, byte 6 the 0x10 = 16 bytes that follow the ten-byte
    // header, and byte 7 the endpoint. The rest is a command and a value for DSP 0 at 10 and 14,
    // and for DSP 1 at 18 and 22.
    const std::vector<UBYTE> header = {0x00, 0x1A, 0x02, 0x00, 0x00, 0x00, 0x10, 0x63, 0x41, 0x00};
    ASSERT_EQ(records[0].size(), 26u);
    EXPECT_EQ(std::vector<UBYTE>(records[0].begin(), records[0].begin() + 10), header);
    EXPECT_EQ(LittleEndianWord(records[0], 10), 0x500010u);
    EXPECT_EQ(LittleEndianWord(records[0], 14), 0x11223344u);
    EXPECT_EQ(LittleEndianWord(records[0], 18), 0x100020u);
    EXPECT_EQ(LittleEndianWord(records[0], 22), 5u);
    // Both heads left in the one record, so no second transfer is due.
    EXPECT_FALSE(driver.CheckDSPCommandBuffers());

    // A read on DSP 1 through the link's service: 0x40, and its word stored.
    board->Answer(Words(0xDEAD, 0x39));
    // A read makes its own transfer and returns the answer, so the test need not run the link.
    EXPECT_EQ(dsp1.ReadULONGXMem(0x5C), 0x39u);
    records = board->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][8], 0x40);
    // DSP 0 has nothing queued, so its slot goes out as zero.
    EXPECT_EQ(LittleEndianWord(records[1], 10), 0u);
    EXPECT_EQ(LittleEndianWord(records[1], 18), 0x70005Cu);
    EXPECT_EQ(driver.GetDSPData(0), 0u);
    // Index 2 is past the two DSPs of a driver and answers 0.
    EXPECT_EQ(driver.GetDSPData(2), 0u);
    EXPECT_EQ(driver.GetQueuedCount(1), 0);
}

TEST(cUSBDriverDSPTest, ClosedDriverGoesOfflineOnceItsRingsAreEmpty)
{
    cSimulatedBoards boards;
    boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cUSBDriverDSP driver(&link, 0x64);
    driver.SetDSPCommand(0x500001, 1, 0);
    // Closing with a command still queued does not take effect at once: the driver stays online
    // until the link has sent what the ring holds. Opening again works immediately.
    driver.SetOffline(true);
    EXPECT_FALSE(driver.IsOffline());
    link.USBStart();
    EXPECT_EQ(driver.GetQueuedCount(0), 0);
    EXPECT_TRUE(driver.IsOffline());
    driver.SetOffline(false);
    EXPECT_FALSE(driver.IsOffline());
}

TEST(cDSPManagerTest, WithABoardLoadsTheProgramDrainsTheRingsAndChecksEveryDSP)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = BoardWhoseDSPsAllAnswer(boards);
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    EXPECT_EQ(manager.GetFailureCode(), 0);
    EXPECT_NE(manager.GetDiagnosticManager(), nullptr);

    const std::vector<std::vector<UBYTE>> records = board->Records();
    // Two leading records come before the 4096 words of code, one word to a record.
    const size_t programRecords = 2 + 4096;
    ASSERT_GE(records.size(), programRecords);
    // The program record is longer than a pair record: 0x2A = 42 bytes, of which 0x20 = 32 are one
    // word for each of the eight DSPs. It goes to endpoint 0x60 = 96, just below the four pair
    // endpoints.
    const std::vector<UBYTE> header = {0x00, 0x2A, 0x02, 0x00, 0x00, 0x00, 0x20, 0x60, 0x41, 0x00};
    // ASSERT ends the test at the first wrong record; EXPECT could print thousands of failures.
    for (size_t r = 0; r < programRecords; ++r)
    {
        ASSERT_EQ(records[r].size(), 42u) << r;
        ASSERT_EQ(std::vector<UBYTE>(records[r].begin(), records[r].begin() + 10), header) << r;
        // Record 0 carries 2048, record 1 carries 0, and from record 2 on the code follows, so
        // record 2 holds code word 0 and record 4097 word 4095. All eight DSPs get the same word.
        const ULONG expected = r == 0 ? 2048 : r == 1 ? 0 : cDSPManager::GetFxDSPCode()[r - 2];
        for (int d = 0; d < 8; ++d)
            ASSERT_EQ(LittleEndianWord(records[r], size_t(10 + 4 * d)), expected) << r << " " << d;
    }
    // Then 273 start-up transfers per endpoint (both DSPs in each) and one
    // check read per DSP.
    EXPECT_EQ(records.size(), programRecords + 4 * 273 + 8);
    for (size_t r = programRecords; r < records.size(); ++r)
        ASSERT_EQ(records[r].size(), 26u) << r;
    for (int k = 0; k < 4; ++k)
        for (UBYTE d = 0; d < 2; ++d)
            EXPECT_EQ(manager.GetEndpointDriver(k)->GetQueuedCount(d), 0);
}

TEST(cDSPManagerTest, ADSPThatDoesNotAnswerFailsTheStartUp)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    // DSPs 0 to 2 answer; DSP 3 answers something else.
    board->Answer(Words(0x39, 0));
    board->Answer(Words(0, 0x39));
    board->Answer(Words(0x39, 0));
    board->Answer(Words(0, 0x38));
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    // The check runs inside the constructor, so the manager is built within the capture and must
    // outlive it for the checks below.
    std::unique_ptr<cDSPManager> manager;
    const std::string trace = CaptureTrace([&] { manager = std::make_unique<cDSPManager>(&link); });
    EXPECT_NE(trace.find("FX DSP number 3 failed"), std::string::npos) << trace;
    // DSP 4 is not named, so the check ends at the first DSP that fails. No diagnostic manager is
    // created then.
    EXPECT_EQ(trace.find("FX DSP number 4"), std::string::npos) << trace;
    EXPECT_EQ(manager->GetFailureCode(), 13);
    EXPECT_EQ(manager->GetDiagnosticManager(), nullptr);
}

TEST(cDSPManagerTest, DelayQueueTransactionHoldsNothingBack)
{
    cDSPManager manager(nullptr);
    cUSBDriverDSP *driver = manager.GetEndpointDriver(0);
    // Without a board the start-up writes are still queued, so the counts below are compared with
    // this one and not with zero.
    const int before = driver->GetQueuedCount(0);
    // The call itself queues nothing, and the write after it still enters the ring at once.
    manager.DelayQueueTransaction(eDSPQueueCommand{});
    EXPECT_EQ(driver->GetQueuedCount(0), before);
    manager.GetFxDSP(0)->WriteULONGXMem(0x10, 1);
    EXPECT_EQ(driver->GetQueuedCount(0), before + 1);
    EXPECT_EQ(driver->TakeCommands(0).back(), std::make_pair(0x500010u, 1u));
}

// A caller-built transfer record: each DSP fills only its own slot, and its
// return half takes only its own word and moves past its head once.
TEST(cUSBDriverDSPTest, PerDSPHalvesFillTheirOwnSlotAndTakeTheirOwnWord)
{
    struct sCase
    {
        UBYTE mDsp;
        ULONG mCommand;
        ULONG mValue;
        bool mRead;
    };
    const sCase cases[] = {
        {0, 0x500010, 0x11223344, false},
        {1, 0x100020, 5, false},
        {0, 0x70005C, 0, true},
        {1, 0x380FFF, 0, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "DSP " << int(c.mDsp) << " command " << std::hex << c.mCommand);
        cUSBDriverDSP driver(nullptr, 0x61);
        const UBYTE other = UBYTE(1 - c.mDsp);
        // The DSP under test gets two commands and the other gets one. That way a head moved once
        // too often, or in the wrong ring, shows in what is left at the end.
        driver.SetDSPCommand(c.mCommand, c.mValue, c.mDsp);
        driver.SetDSPCommand(0x500001, 7, c.mDsp);
        driver.SetDSPCommand(0x500002, 9, other);

        // The 0xEE filling shows which bytes were written: only the eight of this DSP's slot may
        // change, and the header is left to the caller.
        std::vector<UBYTE> record(cUSBDriverDSP::TRANSFER_RECORD_LENGTH, 0xEE);
        driver.SetDSPCommand(c.mDsp, record.data());
        const size_t slot = 10 + 8 * c.mDsp;
        const size_t otherSlot = 10 + 8 * other;
        EXPECT_EQ(LittleEndianWord(record, slot), c.mCommand);
        EXPECT_EQ(LittleEndianWord(record, slot + 4), c.mValue);
        EXPECT_EQ(LittleEndianWord(record, otherSlot), 0xEEEEEEEEu);
        EXPECT_EQ(record[0], 0xEE);

        // Only the word of the DSP under test is 0x39. If the return half took its neighbour's
        // word, 0xBAD would turn up in the stored data.
        const ULONG data[2] = {c.mDsp == 0 ? 0x39u : 0xBADu, c.mDsp == 1 ? 0x39u : 0xBADu};
        driver.ExtractDSP(c.mDsp, data);
        // The head was put in a record once, so the second return for it must not remove the next
        // command. The other DSP's head was never put in a record, so its return moves nothing.
        driver.ExtractDSP(c.mDsp, data);
        driver.ExtractDSP(other, data);
        // Only a read stores the returned word; after a write the data stays 0.
        EXPECT_EQ(driver.GetDSPData(c.mDsp), c.mRead ? 0x39u : 0u);
        EXPECT_EQ(driver.GetDSPData(other), 0u);
        EXPECT_EQ(driver.TakeCommands(c.mDsp), (tPairs{{0x500001, 7}}));
        EXPECT_EQ(driver.TakeCommands(other), (tPairs{{0x500002, 9}}));
    }
}

TEST(cUSBDriverDSPTest, PerDSPHalvesOfAnEmptyClosedOrUnknownDSP)
{
    cUSBDriverDSP driver(nullptr, 0x61);
    std::vector<UBYTE> record(cUSBDriverDSP::TRANSFER_RECORD_LENGTH, 0xEE);

    // An empty ring gives a zero slot and nothing to move past.
    driver.SetDSPCommand(0, record.data());
    EXPECT_EQ(LittleEndianWord(record, 10), 0u);
    EXPECT_EQ(LittleEndianWord(record, 14), 0u);
    const ULONG data[2] = {0x39, 0x39};
    driver.ExtractDSP(0, data);
    EXPECT_EQ(driver.GetDSPData(0), 0u);

    // Unknown DSPs and missing buffers are ignored.
    driver.SetDSPCommand(0x700001, 0, 1);
    driver.SetDSPCommand(2, record.data());
    driver.SetDSPCommand(1, nullptr);
    driver.ExtractDSP(2, data);
    driver.ExtractDSP(1, nullptr);
    EXPECT_EQ(driver.GetQueuedCount(1), 1);

    // A closed driver leaves the record as it was and keeps its head.
    std::fill(record.begin(), record.end(), 0xEE);
    driver.SetOffline(true);
    driver.SetDSPCommand(1, record.data());
    EXPECT_EQ(LittleEndianWord(record, 18), 0xEEEEEEEEu);
    driver.ExtractDSP(1, data);
    EXPECT_EQ(driver.GetQueuedCount(1), 1);
    EXPECT_EQ(driver.GetDSPData(1), 0u);
}
