// The mix FPGA's sensor driver: its records with and without the extended
// header, the conversions of raw readings and the reply stepping.
#include "QVTCommon/MixFPGASensorsDriver.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

// Runs the sensor driver against a simulated board to check the exact bytes it sends, then steps
// it by hand through its replies. In the first test a case's mWrite triggers one command, and the
// board's recorded bytes and the driver's expected reply length are compared with the case. The
// second test needs no board: it calls USBReturn directly and watches the state, reply length and
// sensor index move on.
struct sSensorRecordCase
{
    const char *mName;
    bool mExtended;
    std::function<void(cMixFPGASensorsDriver &)> mWrite;
    std::vector<UBYTE> mRecord;
    UBYTE mReplyLength;
};

TEST(cMixFPGASensorsDriverTest, RecordsWithAndWithoutTheExtendedHeader)
{
    // The second byte is the record's size and the seventh equals the expected reply length, so
    // both grow with the content: power down has 15 bytes and a reply of 5. The extended header
    // inserts the constructor's last argument, 0xA5, and raises both by one, to 16 and 6.
    const std::vector<sSensorRecordCase> cases = {
        {"power down", false, [](cMixFPGASensorsDriver &d) { d.AssertPowerDown(); },
         {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00, 0xE1, 0x00, 0x80, 0x00, 0x01}, 5},
        {"sensor address", false, [](cMixFPGASensorsDriver &d) { d.SetSensorAddress(); },
         {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x1D, 0x00, 0xE1, 0x00, 0x80, 0x02, 0x00}, 5},
        {"read value", false, [](cMixFPGASensorsDriver &d) { d.ReadSensorValue(); },
         {0x00, 0x15, 0x02, 0x00, 0x00, 0x00, 0x0B, 0x5F, 0x1C, 0x00, 0x04, 0x00, 0x80, 0x02, 0, 0, 0, 0, 0, 0, 0},
         11},
        {"extended power down", true, [](cMixFPGASensorsDriver &d) { d.AssertPowerDown(); },
         {0x00, 0x10, 0x02, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x01, 0x00, 0xA5, 0xE1, 0x00, 0x80, 0x00, 0x01}, 6},
        {"extended sensor address", true, [](cMixFPGASensorsDriver &d) { d.SetSensorAddress(); },
         {0x00, 0x10, 0x02, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x1D, 0x00, 0xA5, 0xE1, 0x00, 0x80, 0x02, 0x00}, 6},
        {"extended read value", true, [](cMixFPGASensorsDriver &d) { d.ReadSensorValue(); },
         {0x00, 0x16, 0x02, 0x00, 0x00, 0x00, 0x0C, 0x5F, 0x1C, 0x00, 0xA5, 0x04, 0x00, 0x80, 0x02, 0, 0, 0, 0, 0, 0,
          0},
         12},
    };
    for (const sSensorRecordCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Fresh boards for each case keep earlier records out of the count below. They are
        // declared before the link, so they outlive it and the driver.
        cSimulatedBoards boards;
        std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
        cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
        cMixFPGASensorsDriver driver(&link, 0x5F, 0xE0, "Kintex", cMixFPGASensorsDriver::PRINT_NONE, c.mExtended,
                                     0xA5);
        // A driver made with PRINT_NONE does not join the link's list, while the PRINT_ALL driver
        // in the next test does.
        EXPECT_EQ(link.GetNumberOfDrivers(), 0);
        c.mWrite(driver);
        // Stops the test before the first record is read from an empty list.
        ASSERT_EQ(board->Records().size(), 1u);
        EXPECT_EQ(board->Records()[0], c.mRecord);
        EXPECT_EQ(driver.GetExpectedReplyLength(), c.mReplyLength);
    }
}

TEST(cMixFPGASensorsDriverTest, ConversionsAndReplySteppingOverTheNineSensors)
{
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertRawSensorValue(2220, cMixFPGASensorsDriver::SENSOR_TEMPERATURE), 0.0,
                0.01);
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertRawSensorValue(1365, cMixFPGASensorsDriver::SENSOR_VOLTAGE), 1.0,
                0.001);
    // An unknown sensor type gives exactly zero whatever the raw reading, hence no tolerance.
    EXPECT_EQ(cMixFPGASensorsDriver::ConvertRawSensorValue(1365, cMixFPGASensorsDriver::eSensorType(7)), 0.0f);

    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cMixFPGASensorsDriver driver(&link, 0x5F, 0xE0, "Kintex", cMixFPGASensorsDriver::PRINT_ALL, false, 0);
    EXPECT_EQ(link.GetNumberOfDrivers(), 1);
    driver.ReadSensorValue();
    EXPECT_EQ(driver.GetExpectedReplyLength(), 11);
    // One sensor takes two returns: the first moves the state to 1, the second puts it back to 0
    // and advances the index. The expected length changes on the way, from 11 to 7, so it has to
    // be read afresh at each step.
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 1);
    driver.USBReturn();
    EXPECT_EQ(driver.GetState(), 0);
    EXPECT_EQ(driver.GetExpectedReplyLength(), 7);
    EXPECT_EQ(driver.GetSensorIndex(), 1);
    // Eight more pairs take the index from 1 past the ninth sensor, where it wraps to 0.
    for (int i = 0; i < 8; ++i)
    {
        driver.USBReturn();
        driver.USBReturn();
    }
    EXPECT_EQ(driver.GetSensorIndex(), 0);
}
