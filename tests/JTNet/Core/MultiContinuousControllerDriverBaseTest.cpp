/*
 * Tests one rotary encoder shared by three child controllers, with a switch choosing which child
 * it edits. A tick reads the switch and the encoder; the encoder's delta is multiplied by the
 * selected child's scale factor, added to its value and kept within its range. The test classes
 * replace the hardware with atomics, so a test sets a delta or a switch position, runs a tick and
 * looks at the children.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/MultiContinuousControllerDriverBase.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SwitchBaseDriver.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
class cSelectorDriver : public cSwitchBaseDriver
{
public:
    // The encoder's base constructor is given this same name, which is how it refers to the
    // switch.
    cSelectorDriver() : cSwitchBaseDriver("Encoder Selector", true) {}
    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }
    std::atomic<UBYTE> mValue{0};
};

// As the known deriving class does: every child created and enabled.
class cTestEncoder : public cMultiContinuousControllerDriverBase
{
public:
    cTestEncoder() : cMultiContinuousControllerDriverBase("Test Encoder Multi", 3, "Encoder Selector")
    {
        const char *names[] = {"Encoder Child 0", "Encoder Child 1", "Encoder Child 2"};
        for (UBYTE i = 0; i < 3; ++i)
        {
            mChildren[i].reset(new cMultiCCDriverChild(this, i, names[i]));
            mEnabled[i] = 1;
        }
    }
    SBYTE GetRotaryDelta() override
    {
        ++mReads;
        // Taking the delta and clearing it in one step makes a turn count once, however many ticks
        // follow.
        return mDelta.exchange(0);
    }
    std::atomic<SBYTE> mDelta{0};
    std::atomic<int> mReads{0};
};

class MultiContinuousController : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mSelector.reset(new cSelectorDriver);
            mEncoder = MakeNetObject<cTestEncoder>();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick()); // primes every controller
    }
    // The encoder goes first, while the selector it refers to still exists, and both go under the
    // poll lock.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mEncoder.reset();
        mSelector.reset();
    }
    void SetChild(UBYTE index, UWORD minimum, UWORD maximum, UWORD value)
    {
        cSyscallPollLocker lock;
        // The range is set before the value, so the value is written against the new limits and
        // not those of an earlier row.
        mEncoder->SetRange(index, minimum, maximum, false);
        mEncoder->GetChild(index)->WriteControllerValue(value);
    }
    // Stores a delta and runs one tick. The store replaces a delta that was never read; it does
    // not add to it.
    bool Turn(SBYTE delta)
    {
        mEncoder->mDelta = delta;
        return cCoreRunner::Tick();
    }

    cCoreRunner mCore;
    std::unique_ptr<cSelectorDriver> mSelector;
    tNetObjectPtr<cTestEncoder> mEncoder;
};
} // namespace

TEST(MultiCCDriverChild, ScaleFollowsTheSpan)
{
    struct sRow
    {
        UWORD maximum;
        UWORD scale;
    };
    // The factor grows with the span but does not fall below 1, so even a tiny or empty range
    // never gets a factor of 0.
    const sRow rows[] = {{0, 1}, {10, 1}, {255, 3}, {1000, 12}, {0xFFFF, 256}};
    for (const sRow &row : rows)
    {
        cMultiCCDriverChild child(nullptr, 0, nullptr);
        child.SetRange(0, row.maximum, false);
        EXPECT_EQ(child.GetScaleFactor(), row.scale) << row.maximum;
    }
    EXPECT_EQ(cMultiCCDriverChild(nullptr, 0, nullptr).GetScaleFactor(), 256) << "full range at construction";
}

TEST_F(MultiContinuousController, EncoderMovesTheSelectedChildWithinItsRange)
{
    struct sRow
    {
        const char *name;
        UWORD start;
        SBYTE delta;
        UWORD end;
    };
    // The span of 255 has a factor of 3. So 250 + 2 * 3 = 256 is cut to 255, 10 - 100 * 3 is cut
    // to 0, and 100 + 5 * 3 = 115 fits.
    const sRow rows[] = {{"up to the top", 250, 2, 255}, {"down to the bottom", 10, -100, 0}, {"inside", 100, 5, 115}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        SetChild(0, 0, 255, row.start);
        ASSERT_TRUE(Turn(row.delta));
        EXPECT_EQ(mEncoder->GetChild(0)->GetCurrentValue(), row.end);
    }
}

TEST_F(MultiContinuousController, SelectorPicksTheChildDisabledOnesIgnore)
{
    SetChild(0, 0, 255, 100);
    SetChild(1, 0, 255, 100);
    // Both children start at 100, so a value of 103 shows which one took the turn.
    mSelector->mValue = 1;
    ASSERT_TRUE(cCoreRunner::Tick()); // the selector tells the multi-controller
    EXPECT_EQ(mEncoder->GetSelectedIndex(), 1);
    ASSERT_TRUE(Turn(1));
    EXPECT_EQ(mEncoder->GetChild(0)->GetCurrentValue(), 100);
    EXPECT_EQ(mEncoder->GetChild(1)->GetCurrentValue(), 103);

    {
        cSyscallPollLocker lock;
        mEncoder->SetEnabled(1, false);
    }
    const int reads = mEncoder->mReads;
    // The disabled child still reads the encoder and so uses up the delta, but does not apply it.
    // The turn is therefore not left over for when the child is enabled again.
    ASSERT_TRUE(Turn(1));
    EXPECT_EQ(mEncoder->GetChild(1)->GetCurrentValue(), 103);
    EXPECT_EQ(mEncoder->mReads - reads, 1) << "read once per tick, by the selected child only";
}

TEST_F(MultiContinuousController, IndexBeyondTheChildrenSelectsNoneAndTheEncoderEditsNothing)
{
    SetChild(0, 0, 255, 100);
    const UWORD handle = mEncoder->GetHandle();
    testing::internal::CaptureStdout();
    // The children are 0 to 2, so 3 is the first index past them. It is stored without a trace,
    // while the empty message below is traced and changes nothing.
    ASSERT_TRUE(cCoreRunner::Post(handle, cMultiContinuousControllerDriverBase::M_SELECTED_CHILD, {3}));
    ASSERT_TRUE(cCoreRunner::Post(handle, cMultiContinuousControllerDriverBase::M_SELECTED_CHILD, {}));
    {
        cSyscallPollLocker lock;
        mEncoder->SetEnabled(200, true);
        mEncoder->SetRange(200, 0, 10, false); // silently nothing
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 2u) << "the short message and the bad SetEnabled only\n" << out;
    EXPECT_EQ(mEncoder->GetSelectedIndex(), 3) << "stored as sent, not refused";

    const int reads = mEncoder->mReads;
    ASSERT_TRUE(Turn(1));
    EXPECT_EQ(mEncoder->mReads, reads) << "no child is selected, so the encoder is not read";
    EXPECT_EQ(mEncoder->GetChild(0)->GetCurrentValue(), 100) << "the old child keeps its value";

    ASSERT_TRUE(cCoreRunner::Post(handle, cMultiContinuousControllerDriverBase::M_SELECTED_CHILD, {0}));
    // The earlier turn was never read, so its delta is still waiting. Turn overwrites it, and the
    // child moves by 1 * 3 to 103, not to 106.
    ASSERT_TRUE(Turn(1));
    EXPECT_EQ(mEncoder->GetChild(0)->GetCurrentValue(), 103) << "a valid index selects again";
}

TEST_F(MultiContinuousController, LevelChildReportsItsMinimumAsOff)
{
    {
        cSyscallPollLocker lock;
        // The last argument makes this a level range: the stored value stays at the minimum, 16,
        // but is reported as 0.
        mEncoder->SetRange(2, 16, 1000, true);
        mEncoder->GetChild(2)->WriteControllerValue(0); // 0 lands on the minimum
        EXPECT_EQ(mEncoder->GetChild(2)->GetCurrentValue(), 16);
        EXPECT_EQ(mEncoder->ReadControllerValue(2), 0);
        // An index past the children reads as 0 and needs no check by the caller.
        EXPECT_EQ(mEncoder->ReadControllerValue(7), 0);
    }
}
