/*
 * Runs a switch object against a driver whose byte the tests set by hand, and checks what reaches
 * the driver and what reaches a linked listener. A changed byte is noticed on a tick and sent to
 * the listener, while a message to the switch acts on the driver without waiting for one. The
 * fixture creates, links and destroys its objects under the poll lock, and lets go of it before it
 * settles or ticks the core.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/SwitchObject.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// WriteSwitch stores into the same byte that ReadSwitch returns, so a written value reads back
// unchanged on the next tick.
class cTestSwitchDriver : public cSwitchBaseDriver
{
public:
    explicit cTestSwitchDriver(const char *name, bool tick = true) : cSwitchBaseDriver(name, tick) {}
    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override
    {
        mValue = value;
        ++mWrites;
    }
    // Steps are summed apart from mValue, so a step cannot show up later as a changed value.
    void WriteSwitchDelta(SWORD step) override { mDelta += step; }

    std::atomic<UBYTE> mValue{0};
    std::atomic<int> mWrites{0};
    std::atomic<int> mDelta{0};
};

class SwitchObject : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mListener.reset(new cListener("Switch Listener"));
        mDriver.reset(new cTestSwitchDriver("Test Switch"));
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mListener.reset();
    }
    void LinkListener(bool sync)
    {
        {
            cSyscallPollLocker lock;
            mDriver->ReverseLink("Switch Listener", PARAMETER_BASE, false, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    UWORD Handle() const { return mDriver->GetSwitchObject()->GetHandle(); }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<cTestSwitchDriver> mDriver;
};
} // namespace

TEST_F(SwitchObject, DriverChangeIsReportedOnceOnTheNextTick)
{
    mDriver->mValue = 1; // already set before the first tick: primes, not reported
    LinkListener(false);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Take().empty());

    mDriver->mValue = 0;
    ASSERT_TRUE(cCoreRunner::Tick());
    // A change reported twice would add a second message here.
    ASSERT_TRUE(cCoreRunner::Tick());
    const auto received = mListener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, PARAMETER_BASE);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{0});
}

TEST_F(SwitchObject, ValueMessageWritesDriverAndPassesOnOnce)
{
    LinkListener(false);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cSwitchObject::M_SWITCH_VALUE, {1}));
    // No tick has run since the Post: the message itself wrote the driver.
    EXPECT_EQ(mDriver->mValue.load(), 1);
    ASSERT_TRUE(cCoreRunner::Tick()); // the driver reads back what was written: nothing new
    const auto received = mListener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{1});
}

TEST_F(SwitchObject, SyncedListenerBeforeFirstTickGetsTheDriversValue)
{
    mDriver->mValue = 3;
    LinkListener(true);
    const auto received = mListener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{3});
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Take().empty()) << "the first tick already happened for the sync";
}

TEST_F(SwitchObject, StepGoesToTheDriverOnly)
{
    LinkListener(false);
    // The step is a signed word, high byte first: 0xFF, 0xFE is 0xFFFE, which is -2.
    ASSERT_TRUE(cCoreRunner::Post(Handle(), cSwitchObject::M_SWITCH_DELTA, {0xFF, 0xFE}));
    EXPECT_EQ(mDriver->mDelta.load(), -2);
    EXPECT_TRUE(mListener->Take().empty());
}

TEST_F(SwitchObject, ShortMessagesAreTracedAndIgnored)
{
    // Each row is one byte short: a value takes one byte and a step takes two.
    const std::vector<sRejectedMessage> rows = {
        {"empty value", cSwitchObject::M_SWITCH_VALUE, {}},
        {"one-byte step", cSwitchObject::M_SWITCH_DELTA, {1}},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(Handle(), rows, [this] {
        EXPECT_EQ(mDriver->mWrites.load(), 0);
        EXPECT_EQ(mDriver->mDelta.load(), 0);
    }));
}

TEST_F(SwitchObject, SetValueInformsNobody)
{
    LinkListener(false);
    // Primes the switch with 0, so that the 5 set below differs from the last value it read and
    // could be mistaken for a driver change.
    ASSERT_TRUE(cCoreRunner::Tick());
    {
        cSyscallPollLocker lock;
        mDriver->GetSwitchObject()->SetValue(5);
    }
    EXPECT_EQ(mDriver->mValue.load(), 5);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Take().empty());
}
