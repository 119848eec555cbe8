// The monitor processor: what it writes at construction and its address map.
#include "Support/CoreHarness.h"

#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <gtest/gtest.h>

// Builds the monitor processor on an open link and compares the queued commands with a header, a
// program and ten one-word constants, then asks a second processor, built without a link, for its
// addresses. Taking the commands empties the queue, so the last check of the first test sees only
// what the two calls after construction add.
TEST(cFPGAMonitorProcTest, ConstructionWritesHeaderProgramAndTenConstants)
{
    cUSBDriverFDSP link;
    link.SetOpen(true);
    cFPGAMonitorProc monitor(&link);
    const std::vector<sFDSPCommand> commands = link.TakeCommands();
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].mKind, FDSP_COMMAND_MICROCODE_HEADER);
    EXPECT_EQ(commands[1].mKind, FDSP_COMMAND_PROGRAM);
    EXPECT_EQ(commands[1].mProgram.size() * sizeof(uint64_t), 4096u);
    // The order is checked too and is not the address order: 0xE003 and 0xE004 go before 0xE001,
    // and the last four run down from 0xE009 to 0xE006.
    const std::vector<std::pair<UWORD, ULONG>> constants = {
        {0xE000, 0x40000000}, {0xE003, 0x20000000}, {0xE004, 0x08000000}, {0xE001, 0xC0000000}, {0xE002, 0},
        {0xE005, 0x10000000}, {0xE009, 0x00100000}, {0xE008, 128},        {0xE007, 256},        {0xE006, 512}};
    for (size_t i = 0; i < constants.size(); ++i)
    {
        EXPECT_EQ(commands[i + 2].mProcessor, FPGA_MONITOR_PROCESSOR);
        EXPECT_EQ(commands[i + 2].mAddress, constants[i].first) << i;
        EXPECT_EQ(commands[i + 2].mWords, std::vector<ULONG>{constants[i].second}) << i;
    }
    // No flag words, no maths table.
    monitor.SetFlagMemory(0, 3, true);
    monitor.WriteMathsLookupTable();
    EXPECT_TRUE(link.TakeCommands().empty());
}

TEST(cFPGAMonitorProcTest, AddressMap)
{
    cFPGAMonitorProc monitor(nullptr);
    // An index selects a block of 256 words: 868 is 3 * 256 + 100, and 788 is 3 * 256 + 20.
    EXPECT_EQ(monitor.GetTalkbackTrimParamAddress(3), 868);
    EXPECT_EQ(monitor.GetRTABandCoefBaseAddress(3, 4), 788);
    EXPECT_EQ(monitor.GetTalkbackHPFCoefBaseAddress(1), 256 + 95);
    EXPECT_EQ(monitor.GetPaflExtInTrimParamAddress(7), 7 * 256 + 104);
    EXPECT_EQ(monitor.GetGTTCounterOffsetParamAddress(2), 512 + 82);
    EXPECT_EQ(monitor.GetProcessorBaseAddress(5), 5 * 256);
    const sSigGenParamAddressList *list = monitor.GetSigGenParameterList(7);
    ASSERT_NE(list, nullptr);
    // The entries are full addresses, 0x750 being 7 * 256 + 80, and their order matters: 0x75A
    // stands before 0x754.
    EXPECT_EQ(std::vector<UWORD>(list->mEntries, list->mEntries + 6),
              (std::vector<UWORD>{0x750, 0x751, 0x753, 0x755, 0x75A, 0x754}));
    // Beyond the map: no list, no address.
    EXPECT_EQ(monitor.GetSigGenParameterList(8), nullptr);
    EXPECT_EQ(monitor.GetSigGenParameterList(-1), nullptr);
    EXPECT_EQ(monitor.GetTalkbackTrimParamAddress(8), cFPGAAudioProc::INVALID_ADDRESS);
    EXPECT_EQ(monitor.GetPaflExtInTrimParamAddress(-1), cFPGAAudioProc::INVALID_ADDRESS);
}
