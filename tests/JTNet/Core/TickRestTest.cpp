// Objects that rest from ticks: the router passes them by until something
// wakes them, and the controls whose drivers wake them on every change read
// those drivers only on the tick after a change. The faults hunted: a
// resting object ticked anyway, a wake that is lost (a change never sent),
// and a control that rests while it still has something to send.
#include "Support/CoreHarness.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/MultiContinuousControllerDriverBase.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/SwitchObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Ticked; rests after each tick while told to.
class cRestingObject : public cNetObject
{
public:
    explicit cRestingObject(const char *name) : cNetObject(name, 1, true, false) {}
    ~cRestingObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void ActionTick() override
    {
        ++mTicks;
        if (mRest)
            RestFromTicks();
    }
    std::atomic<int> mTicks{0};
    std::atomic<bool> mRest{true};
};

// A switch driver whose byte changes only through Set, which wakes the
// switch, or a polled one; counts the switch's reads.
class cCountedSwitchDriver : public cSwitchBaseDriver
{
public:
    cCountedSwitchDriver(const char *name, bool wakes) : cSwitchBaseDriver(name, true), mWakes(wakes) {}
    UBYTE ReadSwitch() override
    {
        ++mReads;
        return mValue;
    }
    void WriteSwitch(UBYTE value) override { mValue = value; }
    bool WakesAudioObjectOnChange() const override { return mWakes; }
    // Any thread, as a GUI setter.
    void Set(UBYTE value)
    {
        mValue = value;
        if (mWakes)
            WakeAudioObject();
    }
    std::atomic<UBYTE> mValue{0};
    std::atomic<int> mReads{0};

private:
    const bool mWakes;
};

// The same for a continuous controller with deltas; a delta waits for the
// controller's next read.
class cCountedDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    explicit cCountedDeltaDriver(const char *name) : cContinuousControllerWithDeltaDriver(name, 0, 1000, false, true)
    {
    }
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override
    {
        ++mReads;
        return mValue;
    }
    void WriteControllerValue(UWORD value) override { mValue = value; }
    SWORD ReadControllerDelta() override { return mDelta.exchange(0); }
    void WriteControllerDelta(SWORD) override {}
    bool WakesAudioObjectOnChange() const override { return true; }
    void Set(UWORD value)
    {
        mValue = value;
        WakeAudioObject();
    }
    void Turn(SWORD delta)
    {
        mDelta = delta;
        WakeAudioObject();
    }
    std::atomic<UWORD> mValue{0};
    std::atomic<SWORD> mDelta{0};
    std::atomic<int> mReads{0};
};

class cRestSelectorDriver : public cSwitchBaseDriver
{
public:
    cRestSelectorDriver() : cSwitchBaseDriver("Rest Selector", true) {}
    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }
    std::atomic<UBYTE> mValue{0};
};

class cRestEncoder : public cMultiContinuousControllerDriverBase
{
public:
    cRestEncoder() : cMultiContinuousControllerDriverBase("Rest Encoder", 2, "Rest Selector")
    {
        const char *names[] = {"Rest Encoder Child 0", "Rest Encoder Child 1"};
        for (UBYTE i = 0; i < 2; ++i)
        {
            mChildren[i].reset(new cMultiCCDriverChild(this, i, names[i]));
            mEnabled[i] = 1;
        }
    }
    SBYTE GetRotaryDelta() override { return mDelta.exchange(0); }
    std::atomic<SBYTE> mDelta{0};
};

std::vector<UWORD> Words(const std::vector<sReceived> &received, UWORD method)
{
    std::vector<UWORD> words;
    for (const sReceived &r : received)
        if (r.mMethod == method && r.mPayload.size() == 2)
            words.push_back(r.Word(0));
    return words;
}

bool Ticks(int count)
{
    for (int i = 0; i < count; ++i)
        if (!cCoreRunner::Tick())
            return false;
    return true;
}

class TickRest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mListener.reset(new cListener("Rest Listener"));
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mListener.reset();
    }
    void Settle() { ASSERT_TRUE(cCoreRunner::Settle()); }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mListener;
};
} // namespace

TEST_F(TickRest, ARestingObjectIsPassedByUntilWokenFromAnyThread)
{
    std::unique_ptr<cRestingObject> resting;
    std::unique_ptr<cProbe> polled;
    {
        cSyscallPollLocker lock;
        resting.reset(new cRestingObject("Resting Object"));
        polled.reset(new cProbe("Polled Object", 1, true));
    }
    ASSERT_TRUE(Ticks(4));
    EXPECT_EQ(resting->mTicks, 1) << "rested after its first tick";
    EXPECT_TRUE(resting->IsRestingFromTicks());
    EXPECT_EQ(polled->mTicks, 4) << "the others are ticked as ever";

    std::thread([&] { resting->WakeTicks(); }).join();
    EXPECT_FALSE(resting->IsRestingFromTicks());
    ASSERT_TRUE(Ticks(3));
    EXPECT_EQ(resting->mTicks, 2) << "one tick per wake";

    resting->mRest = false;
    resting->WakeTicks();
    ASSERT_TRUE(Ticks(3));
    EXPECT_EQ(resting->mTicks, 5) << "awake, it is ticked on every tick";

    // Its handle goes back to the router awake, for the next object given it.
    resting->mRest = true;
    ASSERT_TRUE(Ticks(1));
    const UWORD handle = resting->GetHandle();
    ASSERT_TRUE(gRegistryRouter->IsRestingFromTicks(handle));
    {
        cSyscallPollLocker lock;
        resting.reset();
        polled.reset();
    }
    EXPECT_FALSE(gRegistryRouter->IsRestingFromTicks(handle));
}

// A driver that wakes its switch is read only after a change; one that does
// not is polled on every tick, as before.
TEST_F(TickRest, ASwitchReadsAWakingDriverOnlyAfterAChangeAndSendsItOnce)
{
    std::unique_ptr<cCountedSwitchDriver> waking;
    std::unique_ptr<cCountedSwitchDriver> polled;
    {
        cSyscallPollLocker lock;
        waking.reset(new cCountedSwitchDriver("Waking Switch", true));
        polled.reset(new cCountedSwitchDriver("Polled Switch", false));
        waking->ReverseLink("Rest Listener", PARAMETER_BASE, false, false, false);
    }
    Settle();
    ASSERT_TRUE(Ticks(1)); // primes both
    const int wakingReads = waking->mReads;
    const int polledReads = polled->mReads;
    ASSERT_TRUE(Ticks(5));
    EXPECT_EQ(waking->mReads, wakingReads) << "nothing changed: not read";
    EXPECT_EQ(polled->mReads, polledReads + 5);

    std::thread([&] { waking->Set(1); }).join();
    ASSERT_TRUE(Ticks(3));
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, cSwitchObject::M_SWITCH_VALUE);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(waking->mReads, wakingReads + 1);

    // Woken with the value it already sent: read, nothing sent.
    waking->Set(1);
    ASSERT_TRUE(Ticks(2));
    EXPECT_TRUE(mListener->Take().empty());
    EXPECT_EQ(waking->mReads, wakingReads + 2);

    cSyscallPollLocker lock;
    waking.reset();
    polled.reset();
}

TEST_F(TickRest, AControllerRestsBetweenChangesButNotWithADeltaStillHeld)
{
    std::unique_ptr<cCountedDeltaDriver> driver;
    {
        cSyscallPollLocker lock;
        driver.reset(new cCountedDeltaDriver("Waking Controller"));
        driver->ReverseLink("Rest Listener", cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, false, false);
        driver->ReverseLinkDelta("Rest Listener", cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA,
                                 false, false);
    }
    Settle();
    ASSERT_TRUE(Ticks(1));
    mListener->Clear();
    const int reads = driver->mReads;
    ASSERT_TRUE(Ticks(4));
    EXPECT_EQ(driver->mReads, reads);

    std::thread([&] { driver->Set(400); }).join();
    ASSERT_TRUE(Ticks(3));
    EXPECT_EQ(Words(mListener->Take(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE),
              std::vector<UWORD>{400});
    EXPECT_EQ(driver->mReads, reads + 1);

    // Slow deltas are held for a tick and then sent: the controller must
    // not rest while one is held, though nothing wakes it again.
    {
        cSyscallPollLocker lock;
        driver->UseSlowDeltaGeneration();
    }
    driver->Turn(7);
    ASSERT_TRUE(Ticks(1));
    EXPECT_TRUE(mListener->Take().empty()) << "held";
    ASSERT_TRUE(Ticks(3));
    EXPECT_EQ(Words(mListener->Take(), cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA),
              std::vector<UWORD>{7});

    cSyscallPollLocker lock;
    driver.reset();
}

// Only the selected child reads the encoder; the others rest until written,
// given a range or selected.
TEST_F(TickRest, AnEncodersChildWakesWhenSelectedWrittenOrGivenARange)
{
    std::unique_ptr<cRestSelectorDriver> selector;
    tNetObjectPtr<cRestEncoder> encoder;
    {
        cSyscallPollLocker lock;
        selector.reset(new cRestSelectorDriver);
        encoder = MakeNetObject<cRestEncoder>();
        encoder->SetRange(1, 0, 255, false);
        encoder->GetChild(1)->ReverseLink("Rest Listener", cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                          false, false);
    }
    Settle();
    ASSERT_TRUE(Ticks(2));
    mListener->Clear();
    cNetObject *child = encoder->GetChild(1)->GetAudioObject();
    EXPECT_TRUE(child->IsRestingFromTicks()) << "not selected";
    EXPECT_FALSE(encoder->GetChild(0)->GetAudioObject()->IsRestingFromTicks()) << "selected: reads the encoder";

    selector->mValue = 1;
    ASSERT_TRUE(Ticks(1)); // the selector tells the encoder
    encoder->mDelta = 2;
    ASSERT_TRUE(Ticks(2));
    EXPECT_EQ(Words(mListener->Take(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE),
              std::vector<UWORD>{6});

    selector->mValue = 0;
    ASSERT_TRUE(Ticks(3));
    ASSERT_TRUE(child->IsRestingFromTicks());
    {
        cSyscallPollLocker lock;
        encoder->SetRange(1, 10, 255, false);
        encoder->GetChild(1)->WriteControllerValue(10);
    }
    ASSERT_TRUE(Ticks(2));
    EXPECT_EQ(Words(mListener->Take(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE),
              std::vector<UWORD>{10});
    ASSERT_TRUE(child->IsRestingFromTicks());
    // A level range makes the same value read as off: sent on the next tick.
    {
        cSyscallPollLocker lock;
        encoder->SetRange(1, 10, 255, true);
    }
    ASSERT_TRUE(Ticks(2));
    EXPECT_EQ(Words(mListener->Take(), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE),
              std::vector<UWORD>{0});

    cSyscallPollLocker lock;
    encoder.reset();
    selector.reset();
}
