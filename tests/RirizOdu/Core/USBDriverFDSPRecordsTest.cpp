// The FPGA DSP link's board records against a simulated board: the
// configuration records, program loads split into records of 84 words and
// the delay unit's read-back.
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "QVTCommon/USBManager.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

namespace
{
using tRecords = std::vector<std::vector<UBYTE>>;

// The top 16 bits hold 0xABCD, which must not appear in a record, as only a word's low six bytes
// are sent. Word 0 is 0xABCD000102030405 and goes out as 00 01 02 03 04 05. No two words are
// equal, so a misplaced one shows.
std::vector<uint64_t> Program(size_t words)
{
    std::vector<uint64_t> program(words);
    for (size_t i = 0; i < words; ++i)
        program[i] = 0xABCD000000000000ull | (0x0102030405ull * (i + 1));
    return program;
}

class USBDriverFDSPRecordsTest : public testing::Test
{
protected:
    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard = mBoards.Add("/dev/jt_mix_rack", "Version 3.4");
    // Path and version match the simulated board. mDriver holds this link's address, so the link
    // is declared before it and destroyed after it.
    cUSBManager mLink{"/dev/jt_mix_rack", "Version 3.4"};
    cUSBDriverFDSP mDriver{&mLink};
};
} // namespace

TEST_F(USBDriverFDSPRecordsTest, ConfigurationRecordsByteForByte)
{
    mDriver.WriteMixerMicroCode();
    mDriver.WriteAudioProcessorMicroCode(FPGA_MONITOR_PROCESSOR);
    // For the delay unit the call only prints a trace; a third record would fail the comparison
    // below.
    testing::internal::CaptureStdout();
    mDriver.WriteAudioProcessorMicroCode(FPGA_DELAY_UNIT);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled Audio FPGAProcessor = 4"), std::string::npos);
    std::vector<UBYTE> processor = {0x00, 0x42, 0x02, 0x00, 0x00, 0x00, 0x38, 0x5F, 0x01, 0x00, 0xC5, 0x00, 0xC0, 0x00,
                                    0x00, 0x00, 0x02, 0x0F, 0x08, 0x07, 0x74, 0x0B, 0x20, 0x10, 0x30, 0x21, 0x00, 0x01,
                                    0x00, 0x00, 0x00, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x47, 0x00, 0x80, 0x01};
    // The 45 bytes listed are padded with zeros to 65 and 0x0E comes last, which makes 66.
    processor.resize(65, 0);
    processor.push_back(0x0E);
    EXPECT_EQ(mBoard->Records(),
              (tRecords{{0x00, 0x13, 0x02, 0x00, 0x00, 0x00, 0x09, 0x5F, 0x01, 0x00, 0x01, 0x00, 0xC0, 0x00, 0x03, 0x08,
                         0x09, 0x12, 0x07},
                        processor}));
}

TEST_F(USBDriverFDSPRecordsTest, ProgramLoadsGoOutInRecordsOfAtMost84Words)
{
    const std::vector<uint64_t> monitor = Program(512);
    mDriver.LoadDSPProgramCode(FPGA_MONITOR_PROCESSOR, monitor.data(), monitor.size());
    tRecords records = mBoard->Records();
    ASSERT_EQ(records.size(), 7u);
    for (size_t r = 0; r < 7; ++r)
    {
        // 512 words make six records of 84 and one of 8. Each word adds 6 bytes to a fixed 14,
        // giving 518 bytes and, for the last, 62.
        const size_t words = r < 6 ? 84 : 8;
        ASSERT_EQ(records[r].size(), 6 * words + 14) << r;
        // The address counts words, not bytes: record 1 starts at 0x8054, record 6 at 0x81F8.
        const ULONG address = ULONG(0x8000 + 84 * r);
        EXPECT_EQ(std::vector<UBYTE>(records[r].begin() + 5, records[r].begin() + 14),
                  (std::vector<UBYTE>{UBYTE((6 * words + 4) >> 8), UBYTE(6 * words + 4), 0x5F, 0x01, 0x00, 0xD5,
                                      UBYTE(address >> 16), UBYTE(address >> 8), UBYTE(address)}))
            << r;
        // The first word of the record, 48 bits big-endian.
        const uint64_t word = monitor[84 * r];
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(records[r][size_t(14 + b)], UBYTE(word >> (8 * (5 - b)))) << r;
    }

    const std::vector<uint64_t> last = Program(64);
    // The board keeps the earlier records, so this load is record 7. Its 64 words fit into one,
    // with 0x85C0 as the low address bytes.
    mDriver.LoadDSPProgramCode(FPGA_DELAY_UNIT_INITIALISE, last.data(), last.size());
    records = mBoard->Records();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[7].size(), 6u * 64 + 14);
    EXPECT_EQ(records[7][10], 0x55);
    EXPECT_EQ(records[7][12], 0x85);
    EXPECT_EQ(records[7][13], 0xC0);
}

TEST_F(USBDriverFDSPRecordsTest, ReadBackComparesTheDelayUnitsProgram)
{
    const std::vector<uint64_t> program = Program(64);
    // Packets of 56 and 8 words; each word at 5 + 9i of its reply.
    const auto answer = [&](bool spoilWord59) {
        for (size_t start : {size_t(0), size_t(56)})
        {
            const size_t n = start == 0 ? 56 : 8;
            // The last word ends on the reply's last byte: for n = 8 that is 5 + 63 + 5 = 73, in a
            // reply of 74 bytes.
            std::vector<UBYTE> reply(9 * n + 2, 0);
            for (size_t i = 0; i < n; ++i)
                for (int b = 0; b < 6; ++b)
                    reply[5 + 9 * i + size_t(b)] = UBYTE(program[start + i] >> (8 * (5 - b)));
            // Entry 3 of the second packet is word 56 + 3 = 59. One flipped bit in its lowest byte
            // has to be enough to fail the check.
            if (spoilWord59 && start == 56)
                reply[5 + 9 * 3 + 5] ^= 1;
            mBoard->Answer(reply);
        }
    };
    answer(false);
    EXPECT_TRUE(mDriver.CheckDSPProgramCode(FPGA_DELAY_UNIT_INITIALISE, program.data()));
    answer(true);
    EXPECT_FALSE(mDriver.CheckDSPProgramCode(FPGA_DELAY_UNIT_INITIALISE, program.data()));
    const tRecords records = mBoard->Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].size(), 9u * 56 + 16);
    EXPECT_EQ(records[1].size(), 9u * 8 + 16);
    EXPECT_EQ(records[1][8], 0x00);
    EXPECT_EQ(records[1][10], 0x54);
    // The second request starts 56 words after the first: 0x85C0 + 56 = 0x85F8.
    EXPECT_EQ(records[1][12], 0x85);
    EXPECT_EQ(records[1][13], 0xF8);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(mDriver.CheckDSPProgramCode(FPGA_MIX_PROCESSOR, program.data()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Selected FPGAProcessor 2 does not support read back"),
              std::string::npos);
    // No board exists at this path, and the check then passes even for a processor without
    // read-back. A true result therefore does not prove that a program was compared.
    cUSBManager noBoard("/dev/jt_other", "Version 3.4");
    cUSBDriverFDSP offline(&noBoard);
    EXPECT_TRUE(offline.CheckDSPProgramCode(FPGA_MIX_PROCESSOR, program.data()));
}
