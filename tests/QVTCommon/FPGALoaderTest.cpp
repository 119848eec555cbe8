// The FPGA loader: managed records and states against a simulated board,
// the packet rule, the bounded wait for INIT, and direct loading by pins.
#include "QVTCommon/FPGALoader.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

namespace
{
// Makes a loader for the managed path, which runs its whole load inside the constructor. The image
// is static so that it outlives the loaders reading it, and `size` must not exceed its 4096 bytes.
std::unique_ptr<cFPGALoader> MakeManaged(cUSBManager &link, ULONG size, bool shortFirst, UBYTE readLength)
{
    static const std::vector<UBYTE> image(4096, 0x5A);
    return std::make_unique<cFPGALoader>(&link, 14, image.data(), size, shortFirst, 0, true, 34, 15, 1, readLength,
                                         0x01, 0x01, 0x02, 0, 1024, 0x1400, 0xFF);
}
} // namespace

TEST(cFPGALoaderTest, ManagedLoadWritesPinAndStatusRecordsAndReadsDone)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    // Three replies of two bytes, one for each status read: INIT low, INIT high (bit 0x01), then
    // DONE (bit 0x02). They are queued first because the constructor consumes them.
    board->Answer({0x00, 0x00, 0x00, 0x01, 0x00, 0x02});
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    std::unique_ptr<cFPGALoader> loader = MakeManaged(link, 0, false, 2);
    EXPECT_TRUE(loader->GetSuccess());
    EXPECT_EQ(loader->GetState(), cFPGALoader::FINISHED);
    // The pin records differ only in the last byte, where bit 0x01 is cleared from 0xFF and then
    // set again.
    const std::vector<UBYTE> progLow = {0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 34, 0x14, 0x00, 0xFE};
    const std::vector<UBYTE> progHigh = {0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 34, 0x14, 0x00, 0xFF};
    const std::vector<UBYTE> status = {0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 15, 0x14, 0x00, 0x00, 0xFF};
    // INIT is read twice (low, then high); the empty image is one packet
    // step; DONE is read once.
    EXPECT_EQ(board->Records(), (std::vector<std::vector<UBYTE>>{progLow, progHigh, status, status, status}));
    EXPECT_EQ(link.GetNumberOfDrivers(), 1);
    loader.reset();
    EXPECT_EQ(link.GetNumberOfDrivers(), 0);
}

TEST(cFPGALoaderTest, PacketsFollowTheFirstPacketRule)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    // With no board the load in the constructor fails before any data is sent, so the packets can
    // be stepped by hand from the first byte.
    std::unique_ptr<cFPGALoader> loader = MakeManaged(link, 1000, true, 1);
    EXPECT_FALSE(loader->GetSuccess());
    // The short-first rule takes one byte off the first packet only: 1000 bytes go as 511 and 489.
    // Without it, 1100 bytes go as 512, 512 and 76.
    EXPECT_EQ(loader->SendFPGAData(), 511u);
    EXPECT_EQ(loader->GetBytesSent(), 511u);
    EXPECT_EQ(loader->SendFPGAData(), 489u);
    EXPECT_EQ(loader->GetBytesSent(), 1000u);
    EXPECT_EQ(loader->SendFPGAData(), 0u);

    std::unique_ptr<cFPGALoader> full = MakeManaged(link, 1100, false, 1);
    EXPECT_EQ(full->SendFPGAData(), 512u);
    EXPECT_EQ(full->SendFPGAData(), 512u);
    EXPECT_EQ(full->SendFPGAData(), 76u);
    EXPECT_EQ(full->GetBytesRemaining(), 0u);
}

TEST(cFPGALoaderTest, AnFPGAWhoseInitNeverRisesFailsAfterABoundedWait)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    testing::internal::CaptureStdout();
    std::unique_ptr<cFPGALoader> loader = MakeManaged(link, 100, false, 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("INIT never rose"), std::string::npos);
    EXPECT_FALSE(loader->GetSuccess());
    // FINISHED is reached on failure too, so only GetSuccess tells the outcomes apart.
    EXPECT_EQ(loader->GetState(), cFPGALoader::FINISHED);
    // Two pin records plus the limit of status reads: the wait is bounded by a count of reads, and
    // neither data nor a DONE read follows it.
    EXPECT_EQ(board->Records().size(), size_t(2 + cFPGALoader::MAX_INIT_READS));
    EXPECT_EQ(loader->GetBytesSent(), 0u);
}

TEST(cFPGALoaderTest, DirectLoadingUsesPortPins)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_processing", "Version 3.7");
    // Pins 2 and 39 are inputs to the loader, INIT and DONE, and must be high before it is
    // constructed; pin 38 is the one it drives.
    board->SetPin(2, true);
    board->SetPin(39, true);
    cUSBManager link("/dev/jt_processing", "Version 3.7");
    static const UBYTE image[1] = {0};
    cFPGALoader loader(&link, 4, image, 0, false, 0, false, 0, 0, 1, 1, 38, 2, 39, 0, 0, 0, 0xFF);
    EXPECT_TRUE(loader.GetSuccess());
    // Pin 38 is pulsed low, then high. This is checked before the second loader adds its own
    // requests to the same link.
    EXPECT_EQ(link.GetPortPinRequests(), (std::vector<std::pair<UBYTE, bool>>{{38, false}, {38, true}}));

    // Only DONE changes for the second loader, so its failure comes from that pin alone.
    board->SetPin(39, false);
    testing::internal::CaptureStdout();
    cFPGALoader failing(&link, 4, image, 0, false, 0, false, 0, 0, 1, 1, 38, 2, 39, 0, 0, 0, 0xFF);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FPGA - programming failed"), std::string::npos);
    EXPECT_FALSE(failing.GetSuccess());
}
