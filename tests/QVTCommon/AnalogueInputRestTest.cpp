// A preamp ticks only through its muting sequence around a pad or phantom
// power switch and rests from ticks otherwise; a switch after a long rest
// must still run the whole sequence.
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/AnalogueInput.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace
{
class cRestPreampDriver : public cAnalogueInputDriverBase
{
public:
    cRestPreampDriver() : cAnalogueInputDriverBase(nullptr) {}
    bool USBSetup() override { return false; }
    void SetGain(UWORD, GAIN) override {}
    void SetPad(UWORD, bool on) override { mCalls.push_back(on ? "pad 1" : "pad 0"); }
    void SetPhPwr(UWORD, bool on) override { mCalls.push_back(on ? "phantom 1" : "phantom 0"); }
    void MuteInput(UWORD) override { mCalls.push_back("mute"); }
    void UnMuteInput(UWORD) override { mCalls.push_back("unmute"); }
    void SetHardwareOffline(bool) override {}
    cAnalogueInput *GetAnalogueInput(UWORD) const override { return nullptr; }
    std::vector<std::string> mCalls;
};

// Ticks until the input rests (at most `limit`); the ticks it took, or -1.
int TicksToRest(const cNetObject &input, int limit = 40)
{
    for (int ticks = 0; ticks <= limit; ++ticks)
    {
        if (input.IsRestingFromTicks())
            return ticks;
        if (!cCoreRunner::Tick())
            return -1;
    }
    return -1;
}
} // namespace

TEST(AnalogueInputRest, RestsWhenIdleAndASwitchWakesItsWholeMutingSequence)
{
    cCoreRunner core;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cRestPreampDriver driver;
    std::unique_ptr<cNonVolatileStorageManager> storage;
    std::unique_ptr<cAnalogueInput> input;
    {
        cSyscallPollLocker lock;
        storage = std::make_unique<cNonVolatileStorageManager>(dir.path() + "/Store", 0x1000, false, true);
        input = std::make_unique<cAnalogueInput>(*storage, &driver, 0, "Rest Analogue Input, Number 01");
    }
    ASSERT_GE(TicksToRest(*input), 0);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    driver.mCalls.clear();

    ASSERT_TRUE(cCoreRunner::Post(input->GetHandle(), 0x1004, {1}));
    EXPECT_FALSE(input->IsRestingFromTicks());
    EXPECT_GT(TicksToRest(*input), 20) << "through the whole sequence";
    EXPECT_EQ(driver.mCalls, (std::vector<std::string>{"mute", "phantom 0", "pad 1", "unmute"}));

    cSyscallPollLocker lock;
    input.reset();
    storage.reset();
}
