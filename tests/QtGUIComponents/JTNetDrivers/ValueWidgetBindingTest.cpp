/*
 * Runs widget wrappers against a live net core and checks values as they cross in both directions.
 * Outgoing values start as mouse events on a widget and are read back from mProbe, while incoming
 * ones are injected with Change, Post or a source's Send and end up in widget state. The two sides
 * do not run in step, so tests call Settle or Tick on cCoreRunner before reading net results, and
 * qWaitFor or processEvents before reading a widget. Wrappers and drivers are found by object
 * name, and several checks depend on them dying together with their widget.
 */
#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QtGUIComponents/JTNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/PeakLEDWrapper.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <vector>

namespace ValueWidgetBindingTestNames
{
constexpr UWORD VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;

// Wrappers are given the address of this format, so it lives at namespace scope and outlasts them.
// Expected texts are computed with it too, which keeps both sides on the same conversion.
const cJTCCFormat gBindingGainFormat(cJTCCFormat::GAIN_OFFSET_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false);

// A net object that sends any payload to whatever is linked to it.
class cMeterSource : public cProbe
{
public:
    using cProbe::cProbe;
    // The length is narrowed to UWORD, so a payload must stay under 65536 bytes. The bytes go in
    // unchanged, and the caller chooses their order.
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage message;
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        InformOtherObjects(message);
    }
};

// Packs the two signed words of a meter payload, high byte first, value before hold. Pair(-767,
// -32767) gives FD 01 80 01, because -767 is 0xFD01 and -32767 is 0x8001 as unsigned words.
std::vector<UBYTE> Pair(SWORD value, SWORD hold)
{
    return {UBYTE(UWORD(value) >> 8), UBYTE(value), UBYTE(UWORD(hold) >> 8), UBYTE(hold)};
}

// Adds to the touch fixture what text-drawing widgets need: fonts, the global drawing utility and
// a host window that is really on screen.
class ValueWidgetBindingTest : public cTouchDriverTest
{
protected:
    void SetUp() override
    {
        cTouchDriverTest::SetUp();
        cFontManager::Init(1.0f);
        // A raw global owned by this fixture: made here for each test, deleted and reset in
        // TearDown so that no stale pointer is left for the next one.
        gDrawingUtility = new cProjectDrawingUtility;
        mFont.mFont = QFont(QStringLiteral("Arial"), 12);
        mHost->resize(300, 200);
        mHost->show();
        // A fatal failure inside SetUp makes gtest skip the test body, so no test runs against a
        // window that was not exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHost.get()));
    }
    void TearDown() override
    {
        // The base fixture goes down first, so the drawing utility is still valid while that
        // happens.
        cTouchDriverTest::TearDown();
        delete gDrawingUtility;
        gDrawingUtility = nullptr;
    }
    // The style is built from the addresses of fixture members, so use it no longer than the
    // fixture lives.
    sFontStyle Style() const { return sFontStyle{&mFont, &mWhite}; }
    // Plays a whole left-button drag: press at (20, 10), one move, release at the end point. The
    // move is built by hand so that it names the left button as held while no button caused the
    // event.
    static void DragRight(QWidget *widget, int pixels)
    {
        const QPoint from(20, 10);
        const QPoint to = from + QPoint(pixels, 0);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }

    sFont mFont;
    QColor mWhite{255, 255, 255};
};

TEST_F(ValueWidgetBindingTest, DraggedValueWidgetReachesTheParameterAndNetworkValuesMoveItBack)
{
    auto *widget = new cValueWidget(Style(), Style(), 0, cValueWidgetBase::VALUE_BOX, mHost.get());
    widget->setFixedSize(150, 30);
    widget->show();
    auto *wrapper = new cUserControlDriverWrapper(&gBindingGainFormat, widget, "Test Gain", 0, 0xFFFF, false, nullptr);
    widget->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    wrapper->Link("Touch Probe", VALUE, 0, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    // 32768 of 65535 is 0.500008, close enough to the middle for the 1e-4 tolerance below, and it
    // reads as 0.0 with the unit in a display of its own.
    mProbe->Change(VALUE, 32768);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->GetTextDisplay()->GetText() == QString("0.0"); }));
    EXPECT_EQ(widget->GetUnitsTextDisplay()->GetText(), QString(" dB"));
    EXPECT_NEAR(widget->GetPosition(), 0.5f, 1e-4f);
    ASSERT_TRUE(cCoreRunner::Tick());
    // Drops what the probe gathered during linking and setup, so that the count taken after the
    // drag covers the drag alone.
    mProbe->Clear();

    // Starts the drag from an exact 0.5. The 27 pixels are then worth 0.1 of the range, which puts
    // the parameter near 0.6 * 65535 = 39321.
    widget->UpdateToPos(0.5f);
    DragRight(widget, 27);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<UWORD> sent = TakeWords(mProbe, VALUE);
    // Press, move and release together must produce a single word, not one for each event.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0], 0.6 * 65535, 2.0);
    // The expected text is taken from the word really sent, since the tolerance of 2 above leaves
    // its exact value open.
    const QString shown = gBindingGainFormat.interpretValue(sent[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->GetTextDisplay()->GetText() == shown; }));

    mProbe->Change(VALUE, 0xFFFF);
    ASSERT_TRUE(cCoreRunner::Settle());
    // An exact comparison works here because full scale maps to 65535 / 65535.
    EXPECT_EQ(widget->GetPosition(), 1.0f);
    const QString top = gBindingGainFormat.interpretValue(0xFFFF);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->GetTextDisplay()->GetText() == top; }));
    // Cleared before the tick, so that a word found afterwards could only be an echo. An echo
    // would let the widget and the parameter drive each other.
    mProbe->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeWords(mProbe, VALUE).empty()) << "a network value is not sent back";
}

TEST_F(ValueWidgetBindingTest, ConnectableRotaryTouchedWhileSuspendedIsHandedToTheSurface)
{
    // Declared before the wrapper that is given its address, so it is destroyed after the wrapper.
    cTouchTestManager manager;
    auto *rotary = new cRotaryWidget(cUserControl::FLAG_EXTERNAL_CONNECT, mHost.get());
    rotary->MakeRigid(60, 60);
    rotary->show();
    // While suspended, a click does not work the control itself but toggles its connection to the
    // manager: the first click attaches the rotary, the second one releases it.
    rotary->SetMouseControlSuspended(true);
    cUserControlDriverWrapper wrapper(&gBindingGainFormat, rotary, "Touch Rotary", 0, 0xFFFF, false, &manager);
    QTest::mouseClick(rotary, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(manager.GetCurrentWidget(), rotary);
    EXPECT_TRUE(rotary->IsControlConnected());
    QTest::mouseClick(rotary, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr) << "touching again lets go";
    EXPECT_FALSE(rotary->IsControlConnected());
}

// ------------------------------------------------------------------ peak LED

class PeakLEDTest : public ValueWidgetBindingTest
{
protected:
    // Looks the receiving object up by name on every call and posts straight to its handle, so the
    // meter needs no link to a source.
    static bool Feed(const char *meter, UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(HandleOf(meter), method, payload);
    }
};

TEST_F(PeakLEDTest, MonoLightsAboveTheThreshold)
{
    auto *led = new cLEDWidget(mHost.get());
    auto *wrapper = new cPeakLEDWrapper(led, "Touch Peak L", nullptr);
    EXPECT_EQ(led->objectName(), QString("LEDWidgetBase:Touch Peak L"));
    EXPECT_EQ(wrapper->objectName(), QString("cPeakLEDWrapper:Touch Peak L"));
    EXPECT_EQ(wrapper->GetLeftObjectName(), QString("Touch Peak L"));
    EXPECT_EQ(wrapper->GetRightObjectName(), QString());
    EXPECT_FALSE(wrapper->IsStereo());
    // The default threshold is exclusive: -767 lights the LED and -768 does not. The hold of
    // -32767 is far below it, so the value alone decides in these two steps.
    ASSERT_TRUE(Feed("Touch Peak L", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-767, -32767)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetState(); }));
    ASSERT_TRUE(Feed("Touch Peak L", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-768, -32767)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !led->GetState(); }));
    // Here the value of -2000 is too low and the hold of -100 is above the threshold; either one
    // is enough.
    ASSERT_TRUE(Feed("Touch Peak L", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-2000, -100)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetState(); })) << "the hold counts";

    cTraceCollector traces;
    // Built without a right-hand name, the wrapper has nothing to pair with. It traces the refusal
    // and stays mono.
    wrapper->SetStereo(true);
    EXPECT_EQ(traces.Count("Cant set stereo as no Right Hand Side for \"cPeakLEDWrapper:Touch Peak L\""), 1);
    EXPECT_FALSE(wrapper->IsStereo());
    wrapper->LinkRightHandSide("Touch Probe", VALUE, 0, false);
    // The capital N matters: the SetStereo trace above spells the word in lower case and so is not
    // counted here.
    EXPECT_EQ(traces.Count("No Right Hand Side for"), 1);
}

TEST_F(PeakLEDTest, StereoLightsOnlyWhenTheRightValueArrives)
{
    auto *led = new cLEDWidget(mHost.get());
    auto *wrapper = new cPeakLEDWrapper(led, "Touch Peak L", "Touch Peak R");
    EXPECT_TRUE(wrapper->IsStereo());
    ASSERT_TRUE(Feed("Touch Peak L", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-100, -32767)));
    // Nothing is expected to happen, so there is no condition to wait for; one pass of the event
    // loop gives an unwanted change its chance to show.
    QCoreApplication::processEvents();
    EXPECT_FALSE(led->GetState()) << "a left value alone changes nothing";
    // The right value is itself below the threshold. The LED lights because the remembered left
    // value of -100 is judged together with it.
    ASSERT_TRUE(Feed("Touch Peak R", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-2000, -32767)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetState(); }));
    // Replaces the remembered left value. The LED goes out once the right value follows and both
    // are below -768.
    ASSERT_TRUE(Feed("Touch Peak L", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-3000, -32767)));
    ASSERT_TRUE(Feed("Touch Peak R", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-2000, -32767)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !led->GetState(); }));
    // With the threshold at -2500, the same right value of -2000 now counts as a peak, while the
    // left one at -3000 still does not.
    wrapper->SetPeakThreshold(-2500);
    ASSERT_TRUE(Feed("Touch Peak R", cMeterNet::M_METER_VALUE_NO_BALLISTICS, Pair(-2000, -32767)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetState(); }));
}

TEST_F(PeakLEDTest, ASecondLinkReplacesTheFirstAndTheWidgetsGoingStopsEverything)
{
    cMeterSource *source;
    {
        // The source is constructed under the poll lock. The inner scope releases it before Settle
        // is called below.
        cSyscallPollLocker lock;
        source = new cMeterSource("Touch Meter Source", 8);
    }
    auto *led = new cLEDWidget(mHost.get());
    // A QPointer, so that the end of the test can see the wrapper disappear along with the LED.
    QPointer<cPeakLEDWrapper> wrapper = new cPeakLEDWrapper(led, "Touch Peak L", nullptr);
    wrapper->LinkLeftHandSide("Touch Meter Source", PARAMETER_BASE + 2, 0, true);
    // Linking the same side again must drop the earlier link. Parameter +2 is then dead and +3
    // alone reaches the LED.
    wrapper->LinkLeftHandSide("Touch Meter Source", PARAMETER_BASE + 3, 0, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    source->Send(PARAMETER_BASE + 2, Pair(-10, -10));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_FALSE(led->GetState()) << "the first link is gone";
    source->Send(PARAMETER_BASE + 3, Pair(-10, -10));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetState(); }));

    wrapper->UnlinkLeftHandSide();
    ASSERT_TRUE(cCoreRunner::Settle());
    // This value would switch the LED off if it arrived, so a LED that is still lit proves the
    // link is gone.
    source->Send(PARAMETER_BASE + 3, Pair(-5000, -5000));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(led->GetState()) << "unlinked: nothing arrives";

    wrapper->SetAttackAndDecayStep(100, -100);
    EXPECT_EQ(wrapper->GetLeftDriver()->GetMeterNet()->GetAttackStep(), 100);
    // Taken from the host so that the test alone owns the LED and can delete it below.
    led->setParent(nullptr);
    // Emitting the signal by hand opens the gap between announcement and destruction: the driver
    // and its net object are already gone while the wrapper still exists and must put up with
    // calls.
    emit led->AboutToBeDeleted(); // announced before its destructor
    EXPECT_EQ(wrapper->GetLeftDriver(), nullptr);
    EXPECT_EQ(HandleOf("Touch Peak L"), 0xFFFF);
    wrapper->LinkLeftHandSide("Touch Meter Source", PARAMETER_BASE + 2, 0, false);
    wrapper->SetDecayStep(-5);
    wrapper->ResetMeterBallistics(); // all without effect now
    delete led;
    EXPECT_TRUE(wrapper.isNull());
    // The source is deleted under the same kind of lock it was made with, held until the test
    // returns.
    cSyscallPollLocker lock;
    delete source;
}

// ------------------------------------------------------------ endless encoder

// An endless rotary that records the steps it is turned by.
class cRecordingEndlessRotary : public cInfiniteRotaryWidget
{
public:
    explicit cRecordingEndlessRotary(QWidget *parent) : cInfiniteRotaryWidget(0, parent) {}
    // Records the step without calling the base class, so the list holds exactly what the driver
    // delivered.
    void ApplyDelta(short delta) override { mDeltas.push_back(delta); }
    void SetMouseControlSuspended(bool suspended) override { mSuspended = suspended; }
    void ConnectedToExternalControl() override { mConnected = true; }
    void DisconnectedFromExternalControl() override { mConnected = false; }
    std::vector<short> mDeltas; // dispatch thread, read after Settle
    bool mSuspended = false;
    bool mConnected = false;
};

TEST_F(ValueWidgetBindingTest, EndlessEncoderDeltasTurnTheRotaryAndGoNoFurther)
{
    auto *rotary = new cRecordingEndlessRotary(mHost.get());
    // Not deleted by the test: the driver belongs to the rotary's lifetime, as the last lines
    // check.
    auto *driver = new cInfiniteDeltaDriverQObject(rotary, "Touch 1 DelayLeftDeltaDriver", 1);
    EXPECT_EQ(rotary->objectName(), QString("Touch 1 DelayLeftDeltaDriver"));
    EXPECT_TRUE(rotary->mSuspended) << "control flag 1 suspends touch";
    const UWORD handle = HandleOf("Touch 1 DelayLeftDeltaDriver");
    ASSERT_NE(handle, 0xFFFF);
    // -3 travels as the unsigned word 0xFFFD and must come back as a signed short.
    ASSERT_TRUE(cCoreRunner::Post(handle, PARAMETER_BASE, Word(UWORD(-3))));
    // One byte cannot hold a word, so this message must be dropped and leave the list with its
    // single entry.
    ASSERT_TRUE(cCoreRunner::Post(handle, PARAMETER_BASE, {1})); // too short
    EXPECT_EQ(rotary->mDeltas, std::vector<short>{-3});

    emit rotary->ToggleConnection();
    EXPECT_EQ(mExternal->Received().size(), 0u) << "no manager, no links";
    cTouchTestManager manager;
    driver->SetExternalControllerManager(&manager);
    emit rotary->ToggleConnection();
    EXPECT_EQ(manager.GetCurrentWidget(), rotary);
    EXPECT_EQ(manager.GetValueParameter(), PARAMETER_BASE);
    // Unlike ToggleConnection, a request made while already connected leaves the connection in
    // place. The toggle after it then releases the rotary.
    emit rotary->ConnectionRequested();
    EXPECT_EQ(manager.GetCurrentWidget(), rotary);
    emit rotary->ToggleConnection();
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr);

    // Connects once more, so that the deletion below happens while the manager still holds the
    // widget.
    emit rotary->ConnectionRequested();
    EXPECT_EQ(manager.GetCurrentWidget(), rotary);
    delete rotary; // the driver goes with it and the manager forgets the widget
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr);
    EXPECT_EQ(HandleOf("Touch 1 DelayLeftDeltaDriver"), 0xFFFF);
}
} // namespace ValueWidgetBindingTestNames
