#include "Constants/FXControlUnitConstants.h"

#include <gtest/gtest.h>

TEST(FXControlUnitConstants, MultibandTypesNameThemselvesAndSayWhenBandTimesApply)
{
    struct sRow
    {
        bool mManual;
        const char *mName;
    };
    const sRow rows[NUMBER_OF_MBC_TYPES] = {{true, "Peak"},        {true, "RMS"},         {false, "Auto Punch"},
                                            {false, "Auto Opto"}, {false, "Slow AutoF"}, {false, "Fast AutoF"}};
    for (int t = 0; t < NUMBER_OF_MBC_TYPES; ++t)
    {
        const sMBCTypeInfo info = GetMBCType(t);
        EXPECT_EQ(info.Type, t);
        EXPECT_EQ(info.ManualTimes, rows[t].mManual) << t;
        EXPECT_EQ(info.Name, rows[t].mName);
    }
    EXPECT_EQ(GetMBCType(6).Name, "Peak");
    EXPECT_EQ(GetMBCType(-1).Name, "Peak");
    EXPECT_EQ(FX_TAP_METER_STEP, -6 * 256);
}

TEST(FXControlUnitConstants, QRV1PageZeroIsRenamedOnlyForTheEMTProgram)
{
    EXPECT_EQ(GetQRV1PageName(0, 0), "Reflections");
    EXPECT_EQ(GetQRV1PageName(4, 0), "Decay Delay");
    EXPECT_EQ(GetQRV1PageName(4, 1), "Echoes");
    EXPECT_EQ(GetQRV1PageName(1, 1), "Echoes");
    EXPECT_EQ(GetQRV1PageName(0, 4), "Reflection/Decay Level");
    EXPECT_TRUE(GetQRV1PageName(0, 5).isEmpty());
}
