// The rack's FX DSP manager on a link without a board: eight distinct DSPs
// by number, no start-up failure, and a number out of range refused.
#include "RirizOdu/Core/DSPManager.h"

#include "RirizOdu/Core/DSPM5637x.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(cDSPManagerTest, OffersEightDistinctDSPsAndRefusesOtherNumbers)
{
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    cDSPManager manager(&link);
    EXPECT_EQ(manager.GetFailureCode(), 0);
    std::set<cDSPM5637x *> dsps;
    for (UBYTE number = 0; number < cDSPManager::NUMBER_OF_FX_DSPS; ++number)
    {
        cDSPM5637x *dsp = manager.GetFxDSP(number);
        ASSERT_NE(dsp, nullptr) << int(number);
        dsps.insert(dsp);
        // Closed, as without a board: a write is dropped, not kept.
        dsp->WriteULONGXMem(0x200, 3);
        EXPECT_TRUE(dsp->TakeWrites().empty()) << int(number);
    }
    EXPECT_EQ(dsps.size(), size_t(cDSPManager::NUMBER_OF_FX_DSPS));
    for (UBYTE number : {UBYTE(8), UBYTE(255)})
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(manager.GetFxDSP(number), nullptr);
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("DSPNumber = " + std::to_string(number) + ", out of range!"), std::string::npos)
            << trace;
    }
}
