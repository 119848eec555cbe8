// The rack's power supply monitor: registered at order 21 with period 25,
// reading the supplies' pins only when kicked, and never a transfer.
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/PSUStatusMonitorDriver.h"

#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

class cPSUStatusMonitorDriverTest : public cCoreTest
{
};

TEST_F(cPSUStatusMonitorDriverTest, ReadsThePinsWhenKickedAndNamesItsNetObject)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    board->SetPin(76, true);
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    std::unique_ptr<cPSUStatusMonitorDriver> owned;
    {
        // The poll lock is held only while the driver is built; the ticks further down run without
        // it.
        cSyscallPollLocker lock;
        owned = std::make_unique<cPSUStatusMonitorDriver>(&link);
    }
    cPSUStatusMonitorDriver &driver = *owned;
    ASSERT_EQ(link.GetNumberOfDrivers(), 1);
    EXPECT_EQ(link.GetDriverOrder(0), 21);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(RackObjectNames::PSU_STATUS), driver.GetNetObject());
    EXPECT_FALSE(driver.GetNetObject()->GetPSU1Good());

    // With a period of 25, these 24 ticks stop one short of the first kick, so the raised pin 76
    // has not been read yet. The next tick makes the driver read its pins: supply 2 goes from 0 to
    // 1, while supply 1 stays 0.
    for (int tick = 0; tick < 24; ++tick)
        link.KickerTick();
    EXPECT_EQ(driver.GetPSU2State(), 0);
    link.KickerTick();
    EXPECT_EQ(driver.GetPSU1State(), 0);
    EXPECT_EQ(driver.GetPSU2State(), 1);
    EXPECT_FALSE(driver.IsKicked());
    EXPECT_TRUE(board->Records().empty());
    owned.reset();
}
