// The option-card router driver: how a sequence splits into transactions,
// and the channel map's index check.
#include "QVTCommon/FPGARouterUSBDriver.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

// One map size and header kind with the words expected in each transaction, in order;
// mStraddleAfterStart is whether part of the sequence is still to be sent after the start call.
struct sSplitCase
{
    UWORD mMapSize;
    bool mExtended;
    std::vector<UWORD> mSplit;
    bool mStraddleAfterStart;
};

TEST(cFPGARouterUSBDriverTest, SequenceSplitsIntoTransactions)
{
    // With the longer header the first transaction has room for 253 words, otherwise for 254;
    // later ones hold 256. So 896 splits into 253 + 256 + 256 + 131, while 253 just fits and 254
    // spills one word. An empty map still counts as one transaction of 0 words.
    const std::vector<sSplitCase> cases = {
        {896, true, {253, 256, 256, 131}, true},
        {896, false, {254, 256, 256, 130}, false},
        {200, true, {200}, false},
        {253, true, {253}, false},
        {254, true, {253, 1}, true},
        {510, true, {253, 256, 1}, true},
        {0, true, {0}, false},
    };
    for (const sSplitCase &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mMapSize) + (c.mExtended ? " extended" : ""));
        cUSBManager link("/dev/jt_madi", "Version 1.0");
        cFPGARouterUSBDriver driver(&link, c.mMapSize, 3, 0, 7168, c.mExtended, 0);
        EXPECT_EQ(driver.GetHeaderLength(), c.mExtended ? 5 : 4);
        std::vector<UWORD> sequence(c.mMapSize, 0x1234);
        UWORD position = 0;
        // The start call comes first, and the split read at the end covers both calls.
        driver.UpdateSequenceRAMStart(position, sequence.data());
        EXPECT_EQ(driver.IsStraddling(), c.mStraddleAfterStart);
        driver.UpdateSequenceRAM(sequence.data());
        EXPECT_EQ(driver.GetLastSplit(), c.mSplit);
    }
}

TEST(cFPGARouterUSBDriverTest, ChannelMapIndexIsCheckedAndNothingIsWritten)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_madi", "Version 1.0");
    cUSBManager link("/dev/jt_madi", "Version 1.0");
    cFPGARouterUSBDriver driver(&link, 896, 3, 0, 7168, true, 0);
    EXPECT_EQ(link.GetDriverOrder(0), 32);
    testing::internal::CaptureStdout();
    // 895 is the last valid index of an 896-entry map, 896 the first invalid one.
    driver.WriteChannelMap(895, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("out of range"), std::string::npos);
    testing::internal::CaptureStdout();
    driver.WriteChannelMap(896, 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("WriteChannelMap Index 896 out of range."),
              std::string::npos);
    std::vector<UWORD> sequence(896, 1);
    driver.UpdateSequenceRAM(sequence.data());
    // The sequence update after the rejected index leaves no record on the board either.
    EXPECT_TRUE(board->Records().empty());
}
