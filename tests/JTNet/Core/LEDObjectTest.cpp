/*
 * Drives a lamp object through its message interface and watches both of its outputs: the driver,
 * which is written for each valid state message, and a linked listener, which hears only changes.
 * The driver and listener are created first, because the link command finds them by name. After
 * that, states are posted to the LED object's handle.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/LEDBaseDriver.h"
#include "JTNet/Core/LEDObject.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
class cTestLEDDriver : public cLEDBaseDriver
{
public:
    explicit cTestLEDDriver(const char *name) : cLEDBaseDriver(name) {}
    void WriteLed(UBYTE state) override
    {
        mState = state;
        ++mWrites;
    }
    std::atomic<UBYTE> mState{0};
    std::atomic<int> mWrites{0};
};
} // namespace

TEST(LEDObject, PassesOnChangesButAlwaysDrivesTheLamp)
{
    cCoreRunner core;
    std::unique_ptr<cListener> listener;
    std::unique_ptr<cTestLEDDriver> driver;
    {
        cSyscallPollLocker lock;
        listener.reset(new cListener("LED Listener"));
        driver.reset(new cTestLEDDriver("Test LED"));
    }
    const UWORD handle = driver->GetLEDObject()->GetHandle();
    {
        // Synced: the new listener hears the current state at once.
        cSyscallPollLocker lock;
        sParameterLinkingCommand command;
        command.SetSourcePath("Test LED");
        command.SetDestinationPath("LED Listener");
        command.mSourceParam = cLEDObject::M_LED_STATE;
        command.mDestParam = PARAMETER_BASE + 2;
        command.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    auto received = listener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, PARAMETER_BASE + 2);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{0});

    ASSERT_TRUE(cCoreRunner::Post(handle, cLEDObject::M_LED_STATE, {1}));
    // The repeated 1 is no change, so the listener gets one message for the two posts while
    // mWrites goes to 2. That count also shows that the sync above wrote nothing to the driver.
    ASSERT_TRUE(cCoreRunner::Post(handle, cLEDObject::M_LED_STATE, {1}));
    EXPECT_EQ(driver->mWrites.load(), 2);
    EXPECT_EQ(driver->mState.load(), 1);
    received = listener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{1});

    testing::internal::CaptureStdout();
    // An empty payload has no state byte. It must cost one trace line and leave mWrites at 2.
    ASSERT_TRUE(cCoreRunner::Post(handle, cLEDObject::M_LED_STATE, {}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_EQ(driver->mWrites.load(), 2);

    cSyscallPollLocker lock;
    driver.reset();
    listener.reset();
}
