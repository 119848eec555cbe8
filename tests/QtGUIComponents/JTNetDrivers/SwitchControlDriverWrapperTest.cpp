#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"

#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/TraceCollector.h"

#include <QPointer>
#include <QSignalSpy>

#include <atomic>

namespace SwitchControlDriverWrapperTestNames
{
constexpr UWORD STATE = PARAMETER_BASE + 0;

// A radio group's control object, as a test sees it.
class cTouchSwitchObject : public cSwitchControlObject
{
public:
    void SetState(unsigned char state) override { mCurrentState = state; }
};

// A control that shows a written state only when told, as a radio group
// does once its own thread comes round.
class cLaterSwitchObject : public cSwitchControlObject
{
public:
    void SetState(unsigned char state) override { mWritten = state; }
    void Show() { mCurrentState = mWritten.load(); }
    std::atomic<UBYTE> mWritten{0};
};

class SwitchControlDriverWrapperTest : public cTouchDriverTest
{
protected:
    // The state bytes a probe received, leaving it empty.
    static std::vector<UBYTE> TakeStates(cProbe *probe)
    {
        std::vector<UBYTE> states;
        for (const sReceived &r : TakeParameters(probe))
            if (r.mMethod == STATE && !r.mPayload.empty())
                states.push_back(r.mPayload[0]);
        return states;
    }
};

TEST_F(SwitchControlDriverWrapperTest, ClickReachesTheProbeAndNetworkStatesSetTheWidget)
{
    mHost->resize(200, 100);
    auto *widget = new cSwitchWidget(mHost.get());
    widget->setGeometry(10, 10, 80, 40);
    auto *wrapper = new cSwitchControlDriverWrapper(widget, "Touch Switch");
    EXPECT_EQ(widget->objectName(), QString("Touch Switch"));
    wrapper->Link("Touch Probe", STATE, 0, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick()); // primes
    mProbe->Clear();

    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    ASSERT_EQ(widget->GetState(), 1);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeStates(mProbe), std::vector<UBYTE>{1});

    QSignalSpy pressed(wrapper, &cSwitchControlDriverWrapper::Pressed);
    QSignalSpy changed(wrapper->GetDriver(), &cSwitchWidgetDriver::StateChanged);
    const UWORD handle = HandleOf("Touch Switch");
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 1; }));
    EXPECT_EQ(pressed.at(0).at(0).value<UBYTE>(), 0);
    EXPECT_EQ(widget->GetState(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }));

    // The same state again: announced as pressed, not as a change.
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 2; }));
    Flush();
    EXPECT_EQ(changed.count(), 1);
    mProbe->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeStates(mProbe).empty()) << "a network state is not sent back";
}

// A switch told that its unit keeps values past its states shows such a
// value as the last state but reads it back as it came, so it sends nothing
// in its place, also while its control has not shown it yet; the user's
// change, or a pick of the state shown, goes out.
TEST_F(SwitchControlDriverWrapperTest, ASwitchKeepingValuesPastItsStatesReadsThemBackAsTheyCame)
{
    cLaterSwitchObject control;
    cSwitchControlDriverWrapper wrapper(&control, "Keeping Touch Switch");
    cSwitchWidgetDriver *driver = wrapper.GetDriver();
    driver->KeepValuesPastStates(2);
    wrapper.Link("Touch Probe", STATE, 0, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    mProbe->Clear();
    const UWORD handle = HandleOf("Keeping Touch Switch");

    const UBYTE kept[] = {3, 255, 9};
    for (const UBYTE value : kept)
    {
        ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {value}));
        mProbe->Clear(); // what it passed on as it came
        EXPECT_EQ(control.mWritten.load(), 2) << int(value);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(driver->ReadSwitch(), value) << "not shown yet";
        control.Show();
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(driver->ReadSwitch(), value) << "shown as the last";
        EXPECT_TRUE(TakeStates(mProbe).empty()) << int(value);
    }

    // The user moves it on: the state the control had before counts again.
    control.mCurrentState = 0;
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeStates(mProbe), std::vector<UBYTE>{0});

    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {7}));
    control.Show();
    mProbe->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    driver->ForgetKeptValue(); // the user picks the state shown
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeStates(mProbe), std::vector<UBYTE>{2});

    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {1}));
    mProbe->Clear();
    EXPECT_EQ(control.mWritten.load(), 1) << "a listed state as before";
    control.Show();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(driver->ReadSwitch(), 1);
    EXPECT_TRUE(TakeStates(mProbe).empty());
}

TEST_F(SwitchControlDriverWrapperTest, ControlDeletionRemovesDriverAndObject)
{
    auto *control = new cTouchSwitchObject;
    auto *wrapper = new cSwitchControlDriverWrapper(control, "Touch Radio");
    QPointer<cSwitchControlDriverWrapper> guard(wrapper);
    EXPECT_NE(HandleOf("Touch Radio"), 0xFFFF);
    control->SignalDeletion();
    EXPECT_EQ(wrapper->GetAudioObject(), nullptr);
    EXPECT_EQ(HandleOf("Touch Radio"), 0xFFFF);
    wrapper->Link("Touch Probe", STATE, 0, 1); // nothing left to link
    delete control;
    EXPECT_TRUE(guard.isNull());
}

TEST_F(SwitchControlDriverWrapperTest, DriverWithoutControlKeepsItsOwnState)
{
    cSyscallPollLocker lock;
    cSwitchWidgetDriver driver(nullptr, "Touch Own State");
    driver.WriteSwitch(3);
    EXPECT_EQ(driver.ReadSwitch(), 3);
    driver.SetSwitchValue(4);
    EXPECT_EQ(driver.ReadSwitch(), 4);
}

// Records the states a visibility driver hands on.
class cRecordingVisibility : public cUserControlVisibilityManagerInterface
{
public:
    cRecordingVisibility() : cUserControlVisibilityManagerInterface(nullptr, nullptr) {}
    void SetState(UBYTE state) override { mStates.push_back(state); }
    std::vector<UBYTE> mStates;
};

TEST_F(SwitchControlDriverWrapperTest, VisibilityDriverPassesStatesOnAndNeverSends)
{
    cRecordingVisibility manager;
    std::unique_ptr<cUserControlVisibilityDriver> driver;
    {
        cSyscallPollLocker lock;
        driver = std::make_unique<cUserControlVisibilityDriver>(&manager, "Touch Visibility");
    }
    EXPECT_EQ(manager.objectName(), QString("Touch Visibility"));
    driver->ReverseLink("Touch Probe", STATE, false, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Visibility"), STATE, {1}));
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Visibility"), STATE, {0}));
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Visibility"), STATE, {2}));
    EXPECT_EQ(manager.mStates, (std::vector<UBYTE>{1, 0, 2}));
    mProbe->Clear();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeStates(mProbe).empty());
    cSyscallPollLocker lock;
    driver.reset();
}
} // namespace SwitchControlDriverWrapperTestNames
