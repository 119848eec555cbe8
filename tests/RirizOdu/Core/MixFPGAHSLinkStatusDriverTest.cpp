// The mix FPGA's high-speed link status driver: the mask, its records and
// the state steps.
#include "RirizOdu/Core/MixFPGAHSLinkStatusDriver.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

// Sends a mask record and a status read to a simulated board and follows the driver's state
// through its USB returns.
TEST(cMixFPGAHSLinkStatusDriverTest, MaskRecordsAndStates)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cMixFPGAHSLinkStatusDriver driver(&link);
    EXPECT_EQ(link.GetDriverOrder(0), 21);
    EXPECT_EQ(driver.GetMask(), 7);
    EXPECT_EQ(driver.GetState(), 1);

    driver.SetMaskByte(2);
    EXPECT_EQ(driver.GetMask(), 23);
    EXPECT_TRUE(driver.IsMaskChanged());
    EXPECT_TRUE(driver.SetLEDMask());
    EXPECT_TRUE(driver.ReadStatus());
    std::vector<UBYTE> status = {0x00, 0x18, 0x02, 0x00, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xE0};
    // Byte 1 is the record's length: 0x18 makes the read 24 bytes, zeros after the first eleven.
    status.resize(24, 0);
    EXPECT_EQ(board->Records(),
              (std::vector<std::vector<UBYTE>>{
                  {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, 23}, status}));

    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 0);
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 1);
    EXPECT_FALSE(driver.IsMaskChanged());
    // The state went from 1 to 0 and back to 1 over two returns, which also cleared the mask flag;
    // a third return leaves it at 1.
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 1);
}
