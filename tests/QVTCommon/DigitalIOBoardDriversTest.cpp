// The digital input and output boards' drivers on a served link: their
// place on the link, and the set-up passes that the link's service runs
// from their construction (two for the input, one for the output).
#include "QVTCommon/DigitalIOBoardDrivers.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

TEST(cDigitalIOBoardDriversTest, TheLinkRunsTheSetUpPassesFromConstructionAndThenNoMore)
{
    cSimulatedBoards boards;
    boards.Add("/dev/jt_dig_audio", "Version 3.4");
    cUSBManager link("/dev/jt_dig_audio", "Version 3.4");
    {
        cDigitalInput input(&link);
        cDigitalOutput output(&link);
        ASSERT_EQ(link.GetNumberOfDrivers(), 2);
        EXPECT_EQ(link.GetDriverOrder(0), 21);
        EXPECT_EQ(link.GetDriverOrder(1), 21);
        EXPECT_TRUE(input.IsDone());
        EXPECT_EQ(input.GetStep(), cDigitalInput::SET_UP_STEPS);
        EXPECT_TRUE(output.IsDone());
        EXPECT_FALSE(input.USBSetup());
        EXPECT_FALSE(output.USBSetup());
        EXPECT_EQ(input.GetStep(), cDigitalInput::SET_UP_STEPS) << "nothing counted once done";
    }
    EXPECT_EQ(link.GetNumberOfDrivers(), 0);
}

// Without a board nothing is served: the passes wait for the link.
TEST(cDigitalIOBoardDriversTest, AnUnservedLinkLeavesTheSetUpToCount)
{
    cUSBManager link(nullptr, "No Device");
    cDigitalInput input(&link);
    cDigitalOutput output(&link);
    EXPECT_EQ(input.GetStep(), 0);
    EXPECT_TRUE(input.USBSetup());
    EXPECT_FALSE(input.IsDone());
    EXPECT_TRUE(input.USBSetup());
    EXPECT_TRUE(input.IsDone());
    EXPECT_FALSE(input.USBSetup());
    EXPECT_TRUE(output.USBSetup());
    EXPECT_FALSE(output.USBSetup());
}
