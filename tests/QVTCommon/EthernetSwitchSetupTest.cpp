// The Ethernet switch set-up over SMI: the records it writes, the switch
// ports of each board type and the port changes applied at a service.
#include "QVTCommon/EthernetSwitchSetup.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

namespace
{
// Builds the expected bytes of one SMI record. The second byte equals the record's own size, 8,
// and both words go high byte first: Smi(0xC033, 0x96C1) ends in C0 33 96 C1.
std::vector<UBYTE> Smi(UWORD data, UWORD command)
{
    return {0x00, 0x08, 0x11, 0x10, UBYTE(data >> 8), UBYTE(data), UBYTE(command >> 8), UBYTE(command)};
}
} // namespace

TEST(cEthernetSwitchSetupTest, ConstructionConfiguresTheSwitchAndReadsItBack)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    // The reply must be queued before the set-up object exists, because its constructor already
    // does a write and a read-back on the link.
    board->Answer({0x33, 0xC0});
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cEthernetSwitchSetup setup(&link, 16);
    EXPECT_EQ(board->Records(), (std::vector<std::vector<UBYTE>>{Smi(0xC033, 0x96C1), Smi(0, 0x9AC1)}));
    EXPECT_EQ(link.GetNumberOfDrivers(), 1);

    // Replies carry the low byte first, the reverse of the records, so 34 12 is read as 0x1234.
    board->Answer({0x34, 0x12});
    EXPECT_EQ(setup.ReadWriteGSwitchSMI(0, 0x9AC1), 0x1234);
    setup.SetSMIPageAddressRegister(5);
    EXPECT_EQ(setup.ReadWriteGSwitchSMIPhy(7, 0x1234), 0);
    const std::vector<std::vector<UBYTE>> records = board->Records();
    // Two records come from construction, one from the 0x9AC1 read and two from each of the next
    // calls. Those calls send the data word to 0x9799 before the command word to 0x9798; the page
    // call is the same pair with 0x9416 as its command.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[3], Smi(5, 0x9799));
    EXPECT_EQ(records[4], Smi(0x9416, 0x9798));
    EXPECT_EQ(records[5], Smi(7, 0x9799));
    EXPECT_EQ(records[6], Smi(0x1234, 0x9798));
}

TEST(cEthernetSwitchSetupTest, WithoutABoardNothingIsWrittenAndReadsGiveZero)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cEthernetSwitchSetup setup(&link, 16);
    EXPECT_EQ(setup.ReadWriteGSwitchSMI(0, 0x9AC1), 0);
    // The port state is held in the object, so it reads back even though no board can receive it.
    setup.SetPortEnabledState(1, true);
    EXPECT_TRUE(setup.GetPortEnabledState(1));
    EXPECT_FALSE(setup.USBSetup());
}

TEST(cEthernetSwitchSetupTest, SwitchPortsByBoardType)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cEthernetSwitchSetup setup(&link, 16);
    struct sCase
    {
        int mType;
        UBYTE mPorts[3];
    };
    // 255 means that the board type has no such port: type 9 maps ports 0 and 1 to switch ports 3
    // and 4, and port 2 to nothing.
    const sCase cases[] = {{1, {2, 3, 4}},       {3, {2, 3, 4}},       {7, {2, 3, 4}},       {4, {4, 255, 255}},
                           {6, {4, 255, 255}},   {9, {3, 4, 255}},     {11, {3, 4, 255}},    {12, {3, 255, 255}},
                           {14, {3, 255, 255}},  {8, {255, 255, 255}}, {0, {255, 255, 255}}, {15, {255, 255, 255}}};
    for (const sCase &c : cases)
    {
        setup.SetBoardType(c.mType);
        for (UBYTE port = 0; port < 3; ++port)
            EXPECT_EQ(setup.GetSwitchPortNumber(port), c.mPorts[port]) << c.mType << " " << int(port);
        // Index 3 is past the last port for each type listed, and must give 255 rather than a
        // neighbouring entry.
        EXPECT_EQ(setup.GetSwitchPortNumber(3), 255) << c.mType;
    }
}

TEST(cEthernetSwitchSetupTest, ChangedPortsAreWrittenOnceAtTheNextService)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cEthernetSwitchSetup setup(&link, 16);
    const size_t afterConstruction = board->Records().size();

    // Board type 4 has no port 1: stored, nothing written.
    setup.SetBoardType(4);
    setup.SetPortEnabledState(1, true);
    EXPECT_FALSE(setup.USBSetup());
    EXPECT_EQ(board->Records().size(), afterConstruction);
    EXPECT_TRUE(setup.GetPortEnabledState(1));

    // Type 1: port 0 is switch port 2 (device 0x12), port 1 switch port 3.
    setup.SetBoardType(1);
    setup.SetPortEnabledState(0, false);
    EXPECT_FALSE(setup.USBSetup());
    std::vector<std::vector<UBYTE>> records = board->Records();
    ASSERT_EQ(records.size(), afterConstruction + 4);
    // Bits 5 to 9 of the command select the device: 0x9641 gives 0x12 and 0x9661 gives 0x13. Each
    // write is followed by a record with zero data for the same device. Port 1 is written here
    // too, from the state stored under type 4.
    EXPECT_EQ(records[afterConstruction], Smi(0x10, 0x9641));
    EXPECT_EQ(records[afterConstruction + 1], Smi(0, 0x9A41));
    EXPECT_EQ(records[afterConstruction + 2], Smi(3, 0x9661));
    EXPECT_EQ(records[afterConstruction + 3], Smi(0, 0x9A61));
    setup.USBSetup();
    EXPECT_EQ(board->Records().size(), afterConstruction + 4);
}
