#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include <QSignalSpy>

namespace
{
class MeterDriverTest : public cDriverCoreTest
{
protected:
    // The listener sends value and peak, as a metering source would.
    void SendLevels(SWORD value, SWORD peak)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage levels(4);
            levels.SetLength(4);
            levels.SetDataBufferUWORD(UWORD(value), 0);
            levels.SetDataBufferUWORD(UWORD(peak), 2);
            mListener->Publish(0x1000, levels);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
};

TEST_F(MeterDriverTest, FractionsOfTheScale)
{
    cQtSignalSlotMeterDriver driver;
    EXPECT_EQ(driver.GetGainValue(), -32767);
    const struct
    {
        SWORD mLevel;
        float mFraction;
    } rows[] = {{-7680, 0.5f}, {-20000, 0.0f}, {256, 1.0f}, {0, 1.0f}, {-15360, 0.0f}};
    for (const auto &row : rows)
        EXPECT_FLOAT_EQ(driver.GetFloatForLevel(row.mLevel), row.mFraction) << row.mLevel;

    driver.setTopOfMeter(-15360); // top on bottom: no finite fraction, so 0.0
    EXPECT_FLOAT_EQ(driver.GetFloatForLevel(-100), 0.0f);
}

TEST_F(MeterDriverTest, PeakNeverBelowValueAndUnchangedLevelsAreSilent)
{
    cQtSignalSlotMeterDriver driver(nullptr, nullptr, -5120, 0, 32767, -32767, true,
                                    cQtSignalSlotMeterDriver::WITH_BALLISTICS);
    EXPECT_EQ(driver.GetGainValue(), 0) << "gain reduction rests at 0 dB";
    QSignalSpy values(&driver, &cQtSignalSlotMeterDriver::ValueChanged);
    QSignalSpy peaks(&driver, &cQtSignalSlotMeterDriver::PeakChanged);
    QSignalSpy finals(&driver, &cQtSignalSlotMeterDriver::MeterValuesChanged1);

    driver.NewMeterValueLog(-100, -200);
    EXPECT_EQ(driver.GetGainPeak(), -100);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(peaks.count(), 1);
    EXPECT_EQ(finals.count(), 1);

    driver.NewMeterValueLog(-100, -200);
    EXPECT_EQ(finals.count(), 1) << "the same levels again emit nothing";

    driver.NewMeterValueLog(-300, -100);
    EXPECT_EQ(values.count(), 2);
    EXPECT_EQ(peaks.count(), 1) << "same peak";
    EXPECT_EQ(finals.count(), 2);
}

TEST_F(MeterDriverTest, LinkTakesLevelsWithOrWithoutBallistics)
{
    cQtSignalSlotMeterDriver driver;
    driver.setNetObjectName("Meter");
    driver.setNoBallistics(true);
    driver.Link("Driver Test Listener", 0x1000, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    QObject receiver;
    int peaks = 0;
    QObject::connect(&driver, &cQtSignalSlotMeterDriver::PeakChanged, &receiver, [&] { ++peaks; });
    SendLevels(-7680, -256);
    EXPECT_EQ(driver.GetGainValue(), -7680) << "0x1001: value and peak as sent";
    EXPECT_EQ(driver.GetGainPeak(), -256);
    ASSERT_TRUE(WaitOnGuiThread([&] { return peaks == 1; }));
    EXPECT_FLOAT_EQ(driver.property("value").toFloat(), 0.5f);
}

TEST_F(MeterDriverTest, StepsAndResetReachTheNetObject)
{
    cQtSignalSlotMeterDriver unnamed;
    unnamed.resetMeterBallistics(); // nothing to reset

    cQtSignalSlotMeterDriver driver;
    driver.setNetObjectName("Meter");
    QSignalSpy decay(&driver, &cQtSignalSlotMeterDriver::decayStepChanged);
    driver.setDecayStep(-256);
    driver.setDecayStep(-256);
    EXPECT_EQ(decay.count(), 1);
    cSyscallPollLocker lock;
    auto *meter = static_cast<cMeterNet *>(gRegistryRouter->FindObjectByName("Meter"));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->GetDecayStep(), -256);
}
} // namespace
