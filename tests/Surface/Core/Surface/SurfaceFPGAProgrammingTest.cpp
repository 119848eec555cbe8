// The surface's FPGA programming against a simulated board: the hardware id
// read first, the image of each FPGA by that id, the status of each outcome
// and the "programmed" pin.
#include "Surface/Core/Surface/SurfaceFPGAProgramming.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using tProgramming = cSurfaceFPGAProgramming;
// Both the simulated board and the USB manager take this name, so a manager finds a board only in
// a test that added one under it.
const char *const DEVICE = "/dev/jt_surface_audio";
} // namespace

TEST(cSurfaceFPGAProgrammingTest, ImagesByHardwareId)
{
    struct sCase
    {
        UBYTE mId;
        tProgramming::eImage mRouting;
        tProgramming::eImage mZorvane;
    };
    // The two selections vary independently: 0 and 4 share the routing image but not the Zorvane
    // one, while 16 and 48 share the Zorvane image but not the routing one. An id of 255 gives the
    // same pair as 0.
    const sCase cases[] = {
        {0, tProgramming::IMAGE_ROUTING, tProgramming::IMAGE_ZORVANE_LX16},
        {4, tProgramming::IMAGE_ROUTING, tProgramming::IMAGE_ZORVANE_LATTICE},
        {16, tProgramming::IMAGE_ROUTING_ARTIX15, tProgramming::IMAGE_ZORVANE_LX9},
        {32, tProgramming::IMAGE_ROUTING_ARTIX15, tProgramming::IMAGE_ZORVANE_LX16},
        {48, tProgramming::IMAGE_ROUTING, tProgramming::IMAGE_ZORVANE_LX9},
        {64, tProgramming::IMAGE_ROUTING_ARTIX15, tProgramming::IMAGE_ZORVANE_LATTICE},
        {255, tProgramming::IMAGE_ROUTING, tProgramming::IMAGE_ZORVANE_LX16},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mId));
        EXPECT_EQ(tProgramming::SelectRoutingImage(c.mId), c.mRouting);
        EXPECT_EQ(tProgramming::SelectZorvaneImage(c.mId), c.mZorvane);
    }
    // Runs over the whole enumeration, so an image added before NUMBER_OF_IMAGES without data
    // behind it fails here.
    for (int i = 0; i < tProgramming::NUMBER_OF_IMAGES; ++i)
        EXPECT_NE(tProgramming::GetImage(tProgramming::eImage(i)), nullptr);
    EXPECT_EQ(tProgramming::GetImage(tProgramming::NUMBER_OF_IMAGES), nullptr);
}

TEST(cSurfaceFPGAProgrammingTest, StatusOfEachOutcome)
{
    struct sCase
    {
        const char *mName;
        // The pins that read high. Each failing row leaves out one pin of the first row: 39 for
        // the routing DONE, 2 for the routing INIT, 27 for the Zorvane DONE.
        std::vector<UBYTE> mHighPins;
        int mStatus;
        const char *mTrace;
        // False when the routing FPGA fails, because the second FPGA must then be left alone.
        bool mZorvaneTried;
    };
    const sCase cases[] = {
        {"both programmed", {2, 39, 28, 27}, tProgramming::STATUS_OK, nullptr, true},
        {"routing DONE low", {2, 28, 27}, tProgramming::ROUTING_FPGA_FAILED,
         "Surface Routing FPGA Programming failed", false},
        {"routing INIT never high", {39, 28, 27}, tProgramming::ROUTING_FPGA_FAILED,
         "Surface Routing FPGA Programming failed", false},
        {"Zorvane DONE low", {2, 39, 28}, tProgramming::ZORVANE_FPGA_FAILED, "Zorvane FPGA Programming failed",
         true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSimulatedBoards boards;
        std::shared_ptr<cSimulatedBoard> board = boards.Add(DEVICE, "Version 1.0");
        // The pins and the answer have to be in place before the programming object exists, since
        // its constructor does the whole run.
        for (UBYTE pin : c.mHighPins)
            board->SetPin(pin, true);
        board->Answer({16});
        cUSBManager link(DEVICE, "Version 1.0");

        testing::internal::CaptureStdout();
        int status = -1;
        UBYTE id = 0;
        {
            // The inner block ends the object's life before the requests and the driver count are
            // read, so the count also covers what the destructor leaves behind.
            tProgramming programming(&link);
            status = programming.GetResult();
            id = programming.GetHardwareId();
        }
        const std::string trace = testing::internal::GetCapturedStdout();

        EXPECT_EQ(status, c.mStatus);
        EXPECT_EQ(id, 16);
        if (c.mTrace != nullptr)
        {
            EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        }
        const std::vector<std::pair<UBYTE, bool>> pins = link.GetPortPinRequests();
        ASSERT_FALSE(pins.empty());
        EXPECT_EQ(pins.front(), std::make_pair(UBYTE(tProgramming::PIN_PROGRAMMED), false));
        const auto programmedHigh = std::make_pair(UBYTE(tProgramming::PIN_PROGRAMMED), true);
        // Comparing two truth values checks both directions: the last request raises the pin on
        // success, and does not on any failure.
        EXPECT_EQ(pins.back() == programmedHigh, c.mStatus == tProgramming::STATUS_OK);
        // Pin 25 driven high at any point is taken as the sign that the Zorvane FPGA was begun.
        const bool zorvaneTried =
            std::find(pins.begin(), pins.end(), std::make_pair(UBYTE(25), true)) != pins.end();
        EXPECT_EQ(zorvaneTried, c.mZorvaneTried);
        EXPECT_EQ(link.GetNumberOfDrivers(), 0);
    }
}

TEST(cSurfaceFPGAProgrammingTest, WithoutABoardNothingIsProgrammed)
{
    cUSBManager link(DEVICE, "Version 1.0");
    tProgramming programming(&link);
    EXPECT_EQ(programming.GetResult(), tProgramming::ROUTING_FPGA_FAILED);
    // Id 0 is also an id with images of its own in the table above, so only the result tells that
    // no board answered.
    EXPECT_EQ(programming.GetHardwareId(), 0);
    EXPECT_EQ(link.GetNumberOfDrivers(), 0);
}
