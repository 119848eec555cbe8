/*
 * Builds the MAC address manager over a USB link to a simulated board and checks the two addresses
 * it holds straight after construction. The board and its canned answer have to be in place before
 * the manager is built, since the asking happens while it is constructed. The logger is made first
 * so that it catches what the construction reports.
 */
#include "RirizOdu/Core/StageBoxMacAddressManager.h"

#include "Support/RecordingEventLogger.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char *const MAC_TEST_DEVICE = "/dev/jt_mix_rack";
}

TEST(StageBoxMacAddressManager, AsksTheBoardOnceAndReadsTheAddressLeastSignificantByteFirst)
{
    cRecordingEventLogger log;
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add(MAC_TEST_DEVICE, "Version 3.4");
    board->Answer({0xFF, 0x01, 0x30, 0x1C, 0x00, 0x02});
    cUSBManager link(MAC_TEST_DEVICE, "Version 3.4");
    cStageBoxMacAddressManager manager(&link);

    EXPECT_EQ(board->Records(), (std::vector<std::vector<UBYTE>>{{0x00, 0x03, 0x14}}));
    // Byte 0 of the answer, 0xFF, is the lowest byte of the address. The expander base is one
    // more, which carries into the next byte: 01:FF becomes 02:00.
    EXPECT_EQ(manager.GetLinkMacAddress(), 0x02001C3001FFull);
    EXPECT_EQ(manager.GetExpanderMacAddressBase(), 0x02001C300200ull);
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"Zorvane MAC Address: 02:00:1C:30:01:FF",
                                                      "PX MAC Address Base: 02:00:1C:30:02:00"}));
}

TEST(StageBoxMacAddressManager, AShortAnswerLeavesTheAddressesAtZero)
{
    cRecordingEventLogger log;
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add(MAC_TEST_DEVICE, "Version 3.4");
    board->Answer({0x11, 0x22, 0x33});
    cUSBManager link(MAC_TEST_DEVICE, "Version 3.4");
    testing::internal::CaptureStdout();
    cStageBoxMacAddressManager manager(&link);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("short read"), std::string::npos);
    EXPECT_EQ(manager.GetLinkMacAddress(), 0ull);
    // Still the link address plus one: 0 + 1.
    EXPECT_EQ(manager.GetExpanderMacAddressBase(), 1ull);
}

TEST(StageBoxMacAddressManager, WithoutABoardNothingIsAskedOrReported)
{
    cRecordingEventLogger log;
    cUSBManager link(MAC_TEST_DEVICE, "Version 3.4");
    cStageBoxMacAddressManager manager(&link);
    EXPECT_EQ(manager.GetLinkMacAddress(), 0ull);
    // Here the base is not derived from the link address and stays 0.
    EXPECT_EQ(manager.GetExpanderMacAddressBase(), 0ull);
    EXPECT_TRUE(log.Events().empty());
}
