// The FPGA DSP driver's per-processor command buffers: their capacities, the
// drop of commands for a full buffer, the transactions that drain them, the
// offline handling and the order in which queued commands are handed over.
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
size_t Occurrences(const std::string &text, const std::string &what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class USBDriverFDSPBufferTest : public testing::Test
{
protected:
    // The driver gets no USB link, so only its queues and traces can be observed. It takes
    // commands only while open, hence this call before any Fill.
    USBDriverFDSPBufferTest() { mDriver.SetOpen(true); }

    // Queues `count` commands of `words` data words for `processor`; the
    // address is the command's index.
    void Fill(eFPGAProcessors processor, int count, UBYTE words = 3)
    {
        // Six words are the most a command may carry, so `words` has to stay within 1 to 6; 3
        // sends {1, 2, 3}.
        const ULONG data[6] = {1, 2, 3, 4, 5, 6};
        for (int i = 0; i < count; ++i)
            mDriver.SetDSPCommand(processor, UWORD(i), data, words);
    }

    cUSBDriverFDSP mDriver{nullptr};
};
} // namespace

TEST_F(USBDriverFDSPBufferTest, EachBufferHoldsOneLessThanItsCapacity)
{
    // Indexed by processor number, so the order must follow eFPGAProcessors: entry 2 is the mix
    // processor, entry 4 the delay unit.
    const int capacities[] = {32768, 32768, 16384, 32768, 512, 512, 16384};
    for (int p = 0; p < FPGA_NUMBER_OF_PROCESSORS; ++p)
    {
        const eFPGAProcessors processor = eFPGAProcessors(p);
        EXPECT_EQ(cUSBDriverFDSP::BufferCapacity(processor), capacities[p]) << p;
        testing::internal::CaptureStdout();
        // Six more than fit: with a capacity of 512, 517 commands are offered, 511 stay and 6 are
        // dropped. The six drops together print one trace.
        Fill(processor, capacities[p] + 5, 1);
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(mDriver.GetQueuedCount(processor), capacities[p] - 1) << p;
        EXPECT_EQ(Occurrences(trace, "FDSP command buffer full, FPGAProcessor " + std::to_string(p)), 1u) << trace;
    }
    EXPECT_EQ(cUSBDriverFDSP::BufferCapacity(eFPGAProcessors(7)), 0);
}

TEST_F(USBDriverFDSPBufferTest, FullBufferKeepsItsEntriesAndAcceptsAgainOnceDrained)
{
    Fill(FPGA_DELAY_UNIT, 511);
    testing::internal::CaptureStdout();
    const ULONG extra[1] = {0xBAD};
    mDriver.SetDSPCommand(FPGA_DELAY_UNIT, 0x7777, extra, 1);
    mDriver.SetDSPCommand(FPGA_DELAY_UNIT, 0x7778, extra, 1);
    EXPECT_EQ(Occurrences(testing::internal::GetCapturedStdout(), "buffer full"), 1u);

    // 3 words are 18 bytes: 27 entries reach 483.
    EXPECT_EQ(mDriver.SendAtomicTransaction(FPGA_DELAY_UNIT), 27);
    // 27 of the 511 are gone, so this command becomes entry 484, counted from 0. The Fill after it
    // adds 26 to reach 511 again and loses its last 4; their trace is printed before the next
    // capture starts.
    const ULONG next[2] = {7, 8};
    mDriver.SetDSPCommand(FPGA_DELAY_UNIT, 0x1234, next, 2);
    Fill(FPGA_DELAY_UNIT, 30); // 26 fit, then a new full episode
    testing::internal::CaptureStdout();
    mDriver.SetDSPCommand(FPGA_DELAY_UNIT, 0x7779, extra, 1);
    EXPECT_EQ(Occurrences(testing::internal::GetCapturedStdout(), "buffer full"), 0u) << "traced once per episode";

    // Addresses 0 to 26 went out, so 27 is now in front; the last entry is 25, the 26th command of
    // the second Fill. No dropped command replaced an older entry.
    const std::vector<sFDSPCommand> commands = mDriver.TakeCommands();
    ASSERT_EQ(commands.size(), 511u);
    EXPECT_EQ(commands.front().mAddress, 27);
    EXPECT_EQ(commands.front().mWords, (std::vector<ULONG>{1, 2, 3}));
    EXPECT_EQ(commands[484].mAddress, 0x1234);
    EXPECT_EQ(commands[484].mWords, (std::vector<ULONG>{7, 8}));
    EXPECT_EQ(commands.back().mAddress, 25);
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_DELAY_UNIT), 0);
}

TEST_F(USBDriverFDSPBufferTest, TransactionsStopAt483DataBytes)
{
    struct sCase
    {
        UBYTE mWords;
        int mQueued;
        int mTaken;
    };
    // A word counts as 6 bytes, and the command that reaches 483 still goes out whole. With one
    // word each, 80 commands make 480 bytes, so an 81st is taken. With six words, 13 make 468 and
    // the 14th brings the total to 504. Five such commands run out first.
    const sCase cases[] = {{1, 100, 81}, {3, 100, 27}, {6, 100, 14}, {6, 5, 5}, {1, 1, 1}};
    for (const sCase &c : cases)
    {
        Fill(FPGA_MIX_PROCESSOR, c.mQueued, c.mWords);
        EXPECT_EQ(mDriver.SendAtomicTransaction(FPGA_MIX_PROCESSOR), c.mTaken) << int(c.mWords);
        EXPECT_EQ(mDriver.GetQueuedCount(FPGA_MIX_PROCESSOR), c.mQueued - c.mTaken);
        // Clears the remainder, which would otherwise be counted in the next case.
        mDriver.TakeCommands();
    }
    EXPECT_EQ(mDriver.SendAtomicTransaction(FPGA_MIX_PROCESSOR), 0) << "empty";
}

TEST_F(USBDriverFDSPBufferTest, DelayUnitInitialisationBufferIsOnlyTraced)
{
    Fill(FPGA_DELAY_UNIT_INITIALISE, 3);
    Fill(FPGA_MONITOR_PROCESSOR, 40);
    testing::internal::CaptureStdout();
    // This buffer accepts commands, but a transaction takes none of them. The check below meets it
    // too, which gives the second trace for processor 5, and still takes 27 of the monitor's 40.
    EXPECT_EQ(mDriver.SendAtomicTransaction(FPGA_DELAY_UNIT_INITIALISE), 0);
    EXPECT_EQ(mDriver.SendAtomicTransaction(eFPGAProcessors(7)), 0);
    EXPECT_TRUE(mDriver.CheckDSPCommandBuffers());
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Occurrences(trace, "Unhandled command buffer, FPGAProcessor =  5"), 2u) << trace;
    EXPECT_NE(trace.find("Unhandled command buffer, FPGAProcessor =  7"), std::string::npos) << trace;
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_DELAY_UNIT_INITIALISE), 3);
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_MONITOR_PROCESSOR), 13);
}

TEST_F(USBDriverFDSPBufferTest, CheckDrainsEveryBufferOnceInProcessorOrder)
{
    Fill(FPGA_MIXER, 30);
    Fill(FPGA_DYNAMICS_PROCESSOR, 2);
    // A check sends at most one transaction per buffer, so 27 of the mixer's 30 commands go and 3
    // wait. It returns true when it sent something: the second check sends those 3, the third
    // finds nothing.
    EXPECT_TRUE(mDriver.CheckDSPCommandBuffers());
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_MIXER), 3);
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_DYNAMICS_PROCESSOR), 0);
    EXPECT_TRUE(mDriver.CheckDSPCommandBuffers());
    EXPECT_FALSE(mDriver.CheckDSPCommandBuffers());
    EXPECT_FALSE(mDriver.IsOffline()) << "open drivers stay online";
}

TEST_F(USBDriverFDSPBufferTest, OfflineDriverIgnoresCommandsAndGoesOfflineOnceEmpty)
{
    Fill(FPGA_INPUT_PROCESSOR, 2);
    // Going offline takes two steps. IsOpen turns false and new commands are ignored at once, but
    // IsOffline stays false until a check finds the buffers empty: the first check sends the 2
    // queued commands, the second completes the change.
    mDriver.SetOffline(true);
    EXPECT_FALSE(mDriver.IsOpen());
    Fill(FPGA_INPUT_PROCESSOR, 5);
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_INPUT_PROCESSOR), 2) << "queued commands stay";
    EXPECT_TRUE(mDriver.CheckDSPCommandBuffers());
    EXPECT_FALSE(mDriver.IsOffline());
    EXPECT_FALSE(mDriver.CheckDSPCommandBuffers());
    EXPECT_TRUE(mDriver.IsOffline());

    mDriver.SetOffline(false);
    EXPECT_FALSE(mDriver.IsOffline());
    EXPECT_TRUE(mDriver.IsOpen());
    Fill(FPGA_INPUT_PROCESSOR, 1);
    EXPECT_EQ(mDriver.GetQueuedCount(FPGA_INPUT_PROCESSOR), 1);
}

TEST_F(USBDriverFDSPBufferTest, CommandsAreHandedOverInTheOrderQueuedAcrossProcessors)
{
    const ULONG a[1] = {10};
    const ULONG b[2] = {20, 21};
    const ULONG c[6] = {30, 31, 32, 33, 34, 35};
    mDriver.SetDSPCommand(FPGA_MONITOR_PROCESSOR, 0x10, a, 1);
    // The microcode header joins the same sequence under FPGA_MIXER with address 0, so six
    // commands come out of five SetDSPCommand calls.
    mDriver.WriteMixerMicroCode();
    mDriver.SetDSPCommand(FPGA_MIXER, 0x20, b, 2);
    mDriver.SetDSPCommand(FPGA_MONITOR_PROCESSOR, 0x11, c, 6);
    mDriver.SetDSPCommand(FPGA_DELAY_UNIT_INITIALISE, 0x12, a, 1);
    mDriver.SetDSPCommand(FPGA_INPUT_PROCESSOR, 0x13, b, 2);

    const std::vector<sFDSPCommand> commands = mDriver.TakeCommands();
    ASSERT_EQ(commands.size(), 6u);
    const eFPGAProcessors processors[] = {FPGA_MONITOR_PROCESSOR, FPGA_MIXER, FPGA_MIXER,
                                          FPGA_MONITOR_PROCESSOR, FPGA_DELAY_UNIT_INITIALISE, FPGA_INPUT_PROCESSOR};
    const UWORD addresses[] = {0x10, 0, 0x20, 0x11, 0x12, 0x13};
    for (size_t i = 0; i < commands.size(); ++i)
    {
        EXPECT_EQ(commands[i].mProcessor, processors[i]) << i;
        EXPECT_EQ(commands[i].mAddress, addresses[i]) << i;
    }
    EXPECT_EQ(commands[1].mKind, FDSP_COMMAND_MICROCODE_HEADER);
    EXPECT_EQ(commands[3].mWords, (std::vector<ULONG>(c, c + 6)));
    EXPECT_TRUE(mDriver.TakeCommands().empty());
}

TEST_F(USBDriverFDSPBufferTest, BadCommandsAreRefusedWithATrace)
{
    // A command needs 1 to 6 words and a data pointer. An unknown processor gets a different
    // message, so four bad calls give three "refused".
    const ULONG data[7] = {};
    testing::internal::CaptureStdout();
    mDriver.SetDSPCommand(FPGA_MIXER, 1, data, 0);
    mDriver.SetDSPCommand(FPGA_MIXER, 1, data, 7);
    mDriver.SetDSPCommand(FPGA_MIXER, 1, nullptr, 1);
    mDriver.SetDSPCommand(eFPGAProcessors(7), 1, data, 1);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Occurrences(trace, "refused"), 3u) << trace;
    EXPECT_NE(trace.find("Unhandled FPGAProcessor = 7"), std::string::npos) << trace;
    EXPECT_TRUE(mDriver.TakeCommands().empty());
}

TEST_F(USBDriverFDSPBufferTest, ClosingDropsWhatIsQueued)
{
    Fill(FPGA_MIXER, 4);
    mDriver.WriteMixerMicroCode();
    // Closing discards queued commands and the microcode header alike, and reopening brings back
    // neither these nor the ones offered while closed.
    mDriver.SetOpen(false);
    Fill(FPGA_MIXER, 4);
    mDriver.SetOpen(true);
    EXPECT_TRUE(mDriver.TakeCommands().empty());
}
