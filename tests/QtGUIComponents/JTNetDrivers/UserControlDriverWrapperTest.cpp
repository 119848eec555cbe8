/*
 * Checks the wrapper that ties a touch control to a network object, for the absolute, delta,
 * delayed and table-driven kinds of driver. A test moves the control and runs a tick, which lets
 * the driver read the position and send a word to the probe, or posts a message to the object's
 * handle and looks at the control's position. The first tick only primes a driver, so tests that
 * count reports run it before clearing the probe. Taking words from the probe also empties it, so
 * each take covers what came since the last one.
 */
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "Common/Misc/NonLinearLookup.h"
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/NonLinearContCntrDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlCCDrivers.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QPointer>
#include <QSignalSpy>

#include <cmath>

namespace UserControlDriverWrapperTestNames
{
constexpr UWORD VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
constexpr UWORD TOUCHED = cContinuousController::M_CONTINUOUS_CONTROLLER_TOUCHED;
constexpr UWORD DELTA = cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA;
constexpr UWORD LINEAR = cNonLinearContCntrNetObject::M_LINEAR_VALUE;

const cJTCCFormat gGainFormat(cJTCCFormat::GAIN_OFFSET_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false);
const UWORD gElevenSteps[11] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
// The second argument is the last index, 10, not the number of entries. Entry 10, the word 1000,
// is thus the top of the range and position 1.0.
const cNonLinearLookup gElevenStepTable(gElevenSteps, 10);

// The texts an interpreter last handed out on the GUI thread.
struct sTexts
{
    // The lambdas hold a pointer to this object, so it must stay where it was built. The QObject
    // member sees to that, as it cannot be copied, and it ends both connections when the object
    // goes.
    explicit sTexts(cJTCCValueInterpreterQObject *interpreter)
    {
        QObject::connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, &mContext,
                         [this](const QString &text) { mValue = text; });
        QObject::connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, &mContext,
                         [this](const QString &text) { mUnits = text; });
    }
    QObject mContext;
    QString mValue;
    QString mUnits;
};

class UserControlDriverWrapperTest : public cTouchDriverTest
{
};

TEST_F(UserControlDriverWrapperTest, FormBindsInTwoLinesPositionGoesOutAndNetworkValuesMoveTheControl)
{
    cTouchTestControl *control = MakeControl();
    auto *wrapper =
        new cUserControlDriverWrapper(&gGainFormat, control, "Test Gain", 0, 0xFFFF, false, nullptr);
    // One call binds both directions: the control's moves reach the probe, and a change at the
    // probe moves the control.
    wrapper->Link("Touch Probe", VALUE, 0, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(control->objectName(), QString("Test Gain"));
    ASSERT_NE(wrapper->GetAudioObject(), nullptr);
    sTexts texts(wrapper->GetValueInterpreter());
    ASSERT_TRUE(cCoreRunner::Tick()); // primes
    mProbe->Clear();

    control->SetCurrentPos(0.6f);
    EXPECT_TRUE(TakeWords(mProbe, VALUE).empty()) << "nothing before the tick";
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<UWORD> sent = TakeWords(mProbe, VALUE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], 39321); // 0.6 x 65535, rounded
    // The text is delivered by the event loop, after the word has already gone out, so it has to
    // be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.mValue.isEmpty(); }));
    EXPECT_EQ(texts.mValue, gGainFormat.interpretValue(39321));
    EXPECT_EQ(texts.mUnits, QString(" dB"));

    mProbe->Change(VALUE, 32768);
    ASSERT_TRUE(cCoreRunner::Settle());
    // 32768 of 65535 is slightly more than one half, about 0.500008, hence the tolerance.
    EXPECT_NEAR(control->GetPosition(), 0.5f, 1e-4f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts.mValue == QString("0.0"); }));
    mProbe->Clear();
    // The network has moved the control since the last tick. A driver that took this for a move by
    // the user would send the value back now.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeWords(mProbe, VALUE).empty()) << "a network value is not sent back";
}

TEST_F(UserControlDriverWrapperTest, PositionReadsRoundHalfUpInTheRange)
{
    struct sCase
    {
        const char *mName;
        UWORD mMinimum, mMaximum;
        bool mLevel;
        float mPosition;
        UWORD mExpected;
    };
    // The position is scaled to the range and rounded half up: 0.504 gives 50.4 and reads 50,
    // 0.505 gives 50.5 and reads 51. A level control reads 0 at the bottom although its minimum is
    // 0x100. A position past the top is held to the maximum, and one that is not a number reads as
    // the minimum.
    const sCase cases[] = {
        {"0.504 of 100", 0, 100, false, 0.504f, 50},
        {"0.505 of 100", 0, 100, false, 0.505f, 51},
        {"level off at the bottom", 0x100, 0x8000, true, 0.0f, 0},
        {"beyond the top", 0, 100, false, 1.5f, 100},
        {"not a number", 10, 100, false, NAN, 10},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTouchTestControl *control = MakeControl();
        // Declared before the driver, so the lock is held from the driver's construction until
        // after its destruction.
        cSyscallPollLocker lock;
        cUserControlCCDriverQObject driver(&gGainFormat, control, "Touch Read", c.mMinimum, c.mMaximum, c.mLevel,
                                           nullptr);
        // The driver lives on the stack, so no QObject parent may delete it. The control is
        // deleted below while the driver is still in scope.
        driver.setParent(nullptr); // as a wrapper takes it
        control->UpdateToPos(c.mPosition);
        EXPECT_EQ(driver.ReadControllerValue(), c.mExpected);
        delete control;
    }
}

TEST_F(UserControlDriverWrapperTest, LevelValueZeroMovesTheControlToTheBottom)
{
    cTouchTestControl *control = MakeControl();
    // Starts away from the bottom, so that the zero has something to move. Zero lies below the
    // minimum of 0x100 and still has to be accepted, as it stands for a level control's bottom
    // position.
    control->UpdateToPos(0.7f);
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Level", 0x100, 0x8000, true, nullptr);
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Level"), VALUE, Word(0)));
    EXPECT_EQ(control->GetPosition(), 0.0f);
}

TEST_F(UserControlDriverWrapperTest, DeltaTypeStepsASmallRangeThroughItsRemainder)
{
    cTouchTestControl *control = MakeControl();
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Delta", 0, 10, false, nullptr,
                                      cUserControl::DELTA);
    const UWORD handle = HandleOf("Touch Delta");
    // 0xFFFF is what the lookup gives for a name that has no object.
    ASSERT_NE(handle, 0xFFFF);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(cCoreRunner::Post(handle, DELTA, Word(1)));
    EXPECT_EQ(control->GetPosition(), 0.0f) << "nine counts stay in the remainder";
    // The tenth count completes one step of the 0 to 10 range, so the position goes from 0 to
    // 1/10. The nine before it must be kept, not rounded away one by one.
    ASSERT_TRUE(cCoreRunner::Post(handle, DELTA, Word(1)));
    EXPECT_NEAR(control->GetPosition(), 0.1f, 1e-6f);
    ASSERT_TRUE(cCoreRunner::Post(handle, DELTA, Word(0)));
    EXPECT_NEAR(control->GetPosition(), 0.1f, 1e-6f) << "a zero delta moves nothing";
}

TEST_F(UserControlDriverWrapperTest, DelayedTypeReportsOnceFiftyTicksAfterTheLastMoveAndTouchAtOnce)
{
    cTouchTestControl *control = MakeControl();
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Delayed", 0, 1000, false, nullptr,
                                      cUserControl::DELAYED_DELTA);
    wrapper.ReverseLink("Touch Probe", VALUE, 0, false);
    // ReverseLink above carries just the value, so the touched state needs a link of its own.
    QueueControlLink("Touch Delayed", TOUCHED, "Touch Probe", TOUCHED, false, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick()); // tick 0 primes
    mProbe->Clear();

    std::vector<int> reportTicks;
    std::vector<UWORD> reported;
    // The control moves on ticks 1 to 10, and each move starts the countdown again. The last one,
    // to 0.10 of 1000, is therefore reported as 100 on tick 10 + 50 = 60. The ticks up to 70 would
    // reveal a second report.
    for (int tick = 1; tick <= 70; ++tick)
    {
        if (tick <= 10)
            control->UpdateToPos(tick / 100.0f);
        ASSERT_TRUE(cCoreRunner::Tick());
        for (UWORD word : TakeWords(mProbe, VALUE))
        {
            reportTicks.push_back(tick);
            reported.push_back(word);
        }
    }
    ASSERT_EQ(reportTicks, std::vector<int>{60});
    EXPECT_EQ(reported[0], 100);

    // The touched state does not wait for the countdown: the very next tick sends it.
    control->SetDragging(true);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> touched = mProbe->ReceivedWithMethod(TOUCHED);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0].mPayload.at(0), 1);
}

// A range from the network is taken as the plain controller takes it: the
// value it leaves is not sent back a second later, and a range without a
// value keeps the value in force, pulled in to the new limits.
TEST_F(UserControlDriverWrapperTest, DelayedTypeTakesARangeWithTheValueInForce)
{
    constexpr UWORD RANGE = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;
    struct sCase
    {
        const char *mName;
        float mMovedTo;   // by the user, one tick before the range arrives
        UWORD mUpper;     // of the range, 0..upper, without a value
        float mLeftAt;    // the control after the range
        int mReportsDue; // the user's move is still reported, as pulled in
    };
    // The network first sets 500. With no move, the range 0 to 200 pulls it to 200 at position 1.0
    // and nothing is reported. A move to 0.5 gives 500, which fits into 0 to 1000 and is reported
    // as it is. With 0 to 250 the same move is pulled in and reported as 250.
    for (const sCase &c : {sCase{"a network value pulled in", -1.0f, 200, 1.0f, 0},
                           sCase{"a moved value kept", 0.5f, 1000, 0.5f, 1},
                           sCase{"a moved value pulled in", 0.5f, 250, 1.0f, 1}})
    {
        SCOPED_TRACE(c.mName);
        cTouchTestControl *control = MakeControl();
        // Made on the heap because it is deleted along with its control at the end of the case.
        auto *wrapper = new cUserControlDriverWrapper(&gGainFormat, control, "Touch Delayed", 0, 1000, false,
                                                      nullptr, cUserControl::DELAYED_DELTA);
        wrapper->ReverseLink("Touch Probe", VALUE, 0, false);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick()); // tick 0 primes
        const UWORD handle = HandleOf("Touch Delayed");
        ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, Word(500)));
        if (c.mMovedTo >= 0.0f)
        {
            // The value 500 has already put the control at 0.5, so moving it straight there would
            // change nothing. It goes to 0.3 for one tick first, which makes the second step a
            // real move.
            control->UpdateToPos(c.mMovedTo - 0.2f);
            ASSERT_TRUE(cCoreRunner::Tick());
            control->UpdateToPos(c.mMovedTo);
            ASSERT_TRUE(cCoreRunner::Tick());
        }
        // The payload holds the lower limit, then the upper one with its high byte first, then a
        // byte of zero. An upper limit of 250 goes out as 0x00 0xFA, and 1000 as 0x03 0xE8.
        ASSERT_TRUE(cCoreRunner::Post(handle, RANGE, {0x00, 0x00, UBYTE(c.mUpper >> 8), UBYTE(c.mUpper), 0x00}));
        EXPECT_NEAR(control->GetPosition(), c.mLeftAt, 1e-6f);
        mProbe->Clear();
        std::vector<UWORD> reported;
        // Seventy ticks outlast the fifty-tick countdown, so a report that is due arrives and one
        // that is not due would be noticed.
        for (int tick = 1; tick <= 70; ++tick)
        {
            ASSERT_TRUE(cCoreRunner::Tick());
            for (UWORD word : TakeWords(mProbe, VALUE))
                reported.push_back(word);
        }
        const UWORD left = UWORD(std::lround(c.mLeftAt * c.mUpper));
        // The parentheses matter: they build a vector of mReportsDue copies of the value, which is
        // empty for zero reports. Braces would make a list of two words.
        EXPECT_EQ(reported, std::vector<UWORD>(size_t(c.mReportsDue), left));
        // The next case uses the same object name, so this object has to be gone before it starts.
        delete control; // its driver and object go first
        Flush();
    }
}

// A value from the network moves the control like the user does, and is
// reported one second later like a move; a move still counting down when it
// arrives is reported with the network's value.
TEST_F(UserControlDriverWrapperTest, DelayedTypeReportsANetworkValueASecondLater)
{
    struct sCase
    {
        const char *mName;
        int mMovedOnTick; // by the user before the value arrives, 0 for no move
    };
    // The move on tick 5 would be due on tick 55. The value arriving on tick 20 starts the
    // countdown again, so both cases give a single report of 500 on tick 20 + 50 = 70, and 200 is
    // never sent.
    for (const sCase &c : {sCase{"a value on a still control", 0}, sCase{"a value during a countdown", 5}})
    {
        SCOPED_TRACE(c.mName);
        cTouchTestControl *control = MakeControl();
        auto *wrapper = new cUserControlDriverWrapper(&gGainFormat, control, "Touch Delayed", 0, 1000, false,
                                                      nullptr, cUserControl::DELAYED_DELTA);
        wrapper->ReverseLink("Touch Probe", VALUE, 0, false);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick()); // tick 0 primes
        mProbe->Clear();
        const UWORD handle = HandleOf("Touch Delayed");
        std::vector<int> reportTicks;
        std::vector<UWORD> reported;
        for (int tick = 1; tick <= 80; ++tick)
        {
            // Ticks start at 1, so a case with 0 never moves the control.
            if (tick == c.mMovedOnTick)
                control->UpdateToPos(0.2f);
            if (tick == 20)
            {
                ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, Word(500)));
                EXPECT_NEAR(control->GetPosition(), 0.5f, 1e-6f);
                mProbe->Clear(); // whatever the base passes on at once
            }
            ASSERT_TRUE(cCoreRunner::Tick());
            for (UWORD word : TakeWords(mProbe, VALUE))
            {
                reportTicks.push_back(tick);
                reported.push_back(word);
            }
        }
        // Fifty ticks after the tick that found the value.
        EXPECT_EQ(reportTicks, std::vector<int>{70});
        EXPECT_EQ(reported, std::vector<UWORD>{500});
        delete control; // its driver and object go first
        Flush();
    }
}

// A listener linked with sync hears the value the user left, not the one
// the object last heard of.
TEST_F(UserControlDriverWrapperTest, DelayedTypeTellsANewListenerTheValueInForce)
{
    cTouchTestControl *control = MakeControl();
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Delayed", 0, 1000, false, nullptr,
                                      cUserControl::DELAYED_DELTA);
    ASSERT_TRUE(cCoreRunner::Tick()); // tick 0 primes
    control->UpdateToPos(0.3f);
    control->SetDragging(true);
    // Sixty ticks let the countdown run out before there is any listener. The value 0.3 * 1000 =
    // 300 then has to come from the link's sync, not from a late report.
    for (int tick = 1; tick <= 60; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    // The links differ from those in the other tests in the sync flag, which is set here. The
    // probe is not cleared after them, because what the sync brings is the very thing checked.
    QueueControlLink("Touch Delayed", VALUE, "Touch Probe", VALUE, false, true, false);
    QueueControlLink("Touch Delayed", TOUCHED, "Touch Probe", TOUCHED, false, true, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UWORD> values;
    std::vector<UBYTE> touches;
    for (const sReceived &r : TakeParameters(mProbe))
    {
        if (r.mMethod == VALUE)
            values.push_back(r.Word(0));
        else if (r.mMethod == TOUCHED && !r.mPayload.empty())
            touches.push_back(r.mPayload[0]);
    }
    EXPECT_EQ(values, std::vector<UWORD>{300});
    EXPECT_EQ(touches, std::vector<UBYTE>{1});
}

TEST_F(UserControlDriverWrapperTest, NonLinearSnapsToTableStepsAndSendsEntryAndIndex)
{
    cTouchTestControl *control = MakeControl();
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Table", &gElevenStepTable, nullptr);
    // The range comes from the table's first and last entries, not from arguments.
    EXPECT_EQ(wrapper.GetControllerRangeLower(), 0);
    EXPECT_EQ(wrapper.GetControllerRangeUpper(), 1000);
    wrapper.ReverseLink("Touch Probe", VALUE, 0, false);
    QueueControlLink("Touch Table", LINEAR, "Touch Probe", LINEAR, false, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    mProbe->Clear(); // the value the link's sync brought
    ASSERT_TRUE(cCoreRunner::Tick()); // the first tick sends nothing
    EXPECT_TRUE(TakeWords(mProbe, VALUE).empty());

    struct sStep
    {
        float mPosition;
        UWORD mIndex;
        float mSnapped;
    };
    // The position is scaled to the last index, 10, and rounded: 0.44 gives 4.4 and index 4, 0.45
    // gives 4.5 and index 5. The probe gets the index and the entry, which is 100 times the index
    // in this table, and the control jumps to index / 10.
    for (const sStep &step : {sStep{0.44f, 4, 0.4f}, sStep{0.45f, 5, 0.5f}})
    {
        SCOPED_TRACE(step.mPosition);
        control->SetCurrentPos(step.mPosition);
        ASSERT_TRUE(cCoreRunner::Tick());
        std::vector<UWORD> entries;
        std::vector<UWORD> indices;
        // Both methods arrive mixed in one take, so they are sorted here. Two separate takes would
        // lose words, as the first empties the probe.
        for (const sReceived &r : TakeParameters(mProbe))
            (r.mMethod == VALUE ? entries : indices).push_back(r.Word(0));
        EXPECT_EQ(entries, std::vector<UWORD>{UWORD(step.mIndex * 100)});
        EXPECT_EQ(indices, std::vector<UWORD>{step.mIndex});
        EXPECT_FLOAT_EQ(control->GetPosition(), step.mSnapped);
    }

    // 0.52 gives 5.2, which is still index 5. With the index unchanged nothing is sent and the
    // control stays where the user put it.
    control->SetCurrentPos(0.52f); // within step 5
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeParameters(mProbe).empty());
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.52f) << "a move within one step does not snap";

    sTexts texts(wrapper.GetValueInterpreter());
    // Index 7 moves the control to 7 / 10, and the text shows the entry at that index, 700, not
    // the index itself.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Table"), LINEAR, Word(7)));
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.7f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts.mValue == gGainFormat.interpretValue(700); }))
        << texts.mValue.toStdString() << " " << gGainFormat.interpretValue(700).toStdString();
    mProbe->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeWords(mProbe, LINEAR).empty()) << "a network index is not sent back";

    cTraceCollector traces;
    // A table driver does not support these three calls. Each leaves one trace under its own name.
    wrapper.LinkRange("Touch Probe", 0x1002, 0);
    wrapper.PostContinuousControllerValue(5);
    wrapper.PostContinuousControllerRangeAndValue(0, 5, 5);
    EXPECT_EQ(traces.Count("LinkRange called for NON_LINEAR"), 1);
    EXPECT_EQ(traces.Count("PostContinuousControllerValue called for NON_LINEAR"), 1);
    EXPECT_EQ(traces.Count("PostContinuousControllerRangeAndValue called for NON_LINEAR"), 1);
}

TEST_F(UserControlDriverWrapperTest, NonLinearObjectHoldsIndicesAndWordsToTheTable)
{
    cTouchTestControl *control = MakeControl();
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Table", &gElevenStepTable, nullptr);
    const UWORD handle = HandleOf("Touch Table");
    cTraceCollector traces;
    // The last index is 10, so 300 is held to 10 and the control goes to the top.
    ASSERT_TRUE(cCoreRunner::Post(handle, LINEAR, Word(300)));
    EXPECT_FLOAT_EQ(control->GetPosition(), 1.0f) << "an index past the table is held to its end";
    // 250 lies halfway between entries 2 and 3, and the search settles on index 3, the word 300.
    ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, Word(250)));
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.3f) << "a word between entries takes the table's search";
    ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, Word(5000)));
    EXPECT_FLOAT_EQ(control->GetPosition(), 1.0f);
    ASSERT_TRUE(cCoreRunner::Post(handle, TOUCHED, {1}));
    EXPECT_EQ(traces.Count("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
    // The index takes two bytes. Had this single byte been accepted, the control would have left
    // the top.
    ASSERT_TRUE(cCoreRunner::Post(handle, LINEAR, {7}));
    EXPECT_FLOAT_EQ(control->GetPosition(), 1.0f) << "a short message is refused";

    cSyscallPollLocker lock;
    cNonLinearContCntrDriver driver(nullptr, &gElevenStepTable);
    // The low byte, 255, is past the last index, so it is held to 10 and the value becomes that
    // entry, 1000.
    driver.FlushLinearValueTodBValue(0x1FF); // 0xFF of an 11-entry table
    EXPECT_EQ(driver.GetControllerValue(), 1000);
    // The limits are indices too, so an index of 0 is raised to 2.
    driver.SetLinearLimits(2, 8);
    driver.SetLinearValue(0);
    EXPECT_EQ(driver.GetLinearValue(), 2);
}

TEST_F(UserControlDriverWrapperTest, WrapperFailuresAreTracedAndHarmless)
{
    cTraceCollector traces;
    cTouchTestControl *tableless = MakeControl();
    // Without a table no driver is made: there is no interpreter, and the name is not known to the
    // network.
    cUserControlDriverWrapper noTable(&gGainFormat, tableless, "Touch No Table", nullptr, nullptr);
    EXPECT_EQ(noTable.GetValueInterpreter(), nullptr);
    EXPECT_EQ(HandleOf("Touch No Table"), 0xFFFF);

    cTouchTestControl *nameless = MakeControl();
    // Without a name there is no audio object. Link and the post that follow must cope with that,
    // and they leave a trace instead.
    cUserControlDriverWrapper noName(&gGainFormat, nameless, nullptr, 0, 10, false, nullptr);
    EXPECT_EQ(noName.GetAudioObject(), nullptr);
    noName.Link("Touch Probe", VALUE, 0, true);
    noName.PostContinuousControllerValue(3);
    EXPECT_GE(traces.Count("Audio object not created!"), 2);
}

TEST_F(UserControlDriverWrapperTest, PostAboveTheRangeIsClampedWithATrace)
{
    cTouchTestControl *control = MakeControl();
    cUserControlDriverWrapper wrapper(&gGainFormat, control, "Touch Post", 0, 100, false, nullptr);
    wrapper.ReverseLink("Touch Probe", VALUE, 0, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    mProbe->Clear(); // the value the link's sync brought
    // Starts after the link has settled, so the one trace counted belongs to the post below.
    cTraceCollector traces;
    wrapper.PostContinuousControllerValue(500);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count("out of range"), 1);
    EXPECT_FLOAT_EQ(control->GetPosition(), 1.0f);
    // The clamped value goes out, not the one asked for: 500 becomes 100, the top of the range,
    // which is also where the control now stands.
    EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{100});
}

TEST_F(UserControlDriverWrapperTest, ControlDeletionRemovesTheDriverOnce)
{
    cTouchTestControl *control = MakeControl();
    // On the heap, because deleting the control deletes the wrapper too. The guarded pointer turns
    // null when that happens, so the test can check it without touching a dead object.
    auto *wrapper = new cUserControlDriverWrapper(&gGainFormat, control, "Touch Gone", 0, 100, false, nullptr);
    QPointer<cUserControlDriverWrapper> guard(wrapper);
    // The deletion is announced early once, then again by the destructor.
    control->SignalDeletion();
    EXPECT_EQ(wrapper->GetAudioObject(), nullptr);
    EXPECT_EQ(wrapper->GetValueInterpreter(), nullptr);
    EXPECT_EQ(HandleOf("Touch Gone"), 0xFFFF);
    // Between the early announcement and the control's end the wrapper lives on without its
    // driver. Calls made in that time must do nothing.
    wrapper->Link("Touch Probe", VALUE, 0, true);
    wrapper->PostContinuousControllerValue(1);
    delete control;
    EXPECT_TRUE(guard.isNull()) << "the wrapper goes with its control";
}
} // namespace UserControlDriverWrapperTestNames
