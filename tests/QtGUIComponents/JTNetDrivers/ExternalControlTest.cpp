/*
 * Covers handing a widget over to an external surface control through
 * cExternalControllerManagerBase, and also the value interpreter with its exponent switcher.
 * Bind() builds a control whose driver knows mManager; toggling the connection attaches it, and
 * words then travel between the control and mExternal. They cross the network while the core runs,
 * so the tests call Tick() or Settle() before reading what arrived. The interpreter tests use
 * Flush() in the same way before they count Qt signals.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include "JTNet/Core/ContinuousController.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <string>

namespace ExternalControlTestNames
{
constexpr UWORD VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
constexpr UWORD RANGE = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;
constexpr UWORD DELTA = cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA;

// Both formats have static lifetime, so the addresses given to drivers and interpreters stay valid
// through each test.
const cJTCCFormat gGainFormat(cJTCCFormat::GAIN_OFFSET_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false);
const cJTCCFormat gRawFormat(cJTCCFormat::DONT_INTERPRET, cJTCCFormat::NO_DECIMAL_PLACES, false);

// A plain object that can be attached, logging "+" and "-".
class cAttachable : public QObject
{
    Q_OBJECT
public:
    // Keeps the order as well as the number of calls: "+-" means attached once and then detached
    // once.
    std::string mLog;

public slots:
    // No test calls these slots directly; they run as a result of attaching and detaching. Since
    // the Q_OBJECT class lives in a .cpp file, the .moc include at the end is needed to build it.
    void ConnectedToExternalControl() { mLog += "+"; }
    void DisconnectedFromExternalControl() { mLog += "-"; }
};

// A bound control and what reached the surface control for it.
class ExternalControlTest : public cTouchDriverTest
{
protected:
    cTouchTestControl *Bind(const char *name, cUserControl::eContinuousControllerType type)
    {
        cTouchTestControl *control = MakeControl(cUserControl::FLAG_EXTERNAL_CONNECT);
        // The pointer is not kept because the driver is deleted together with its control. The
        // range of 0 to 1000 turns position 0.25 into the word 250 and makes one delta step 0.001.
        new cUserControlDriverWrapper(&gGainFormat, control, name, 0, 1000, false, &mManager, type);
        return control;
    }
    // Moves the control and ticks: what the surface control received.
    std::vector<UWORD> MoveAndTick(cTouchTestControl *control, float position)
    {
        // Drops what arrived earlier, so the result holds just the words caused by this move.
        mExternal->Clear();
        control->SetCurrentPos(position);
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // does not compile in a function that returns a vector.
        EXPECT_TRUE(cCoreRunner::Tick());
        return TakeWords(mExternal, VALUE);
    }

    cTouchTestManager mManager;
};

TEST_F(ExternalControlTest, TouchOnAConnectableControlHandsItToTheSurfaceAndBackAgain)
{
    cTouchTestControl *control = Bind("Touch Fader", cUserControl::LINEAR);
    EXPECT_TRUE(control->IsMouseControlSuspended()) << "a touch asks for the surface control instead";
    control->UpdateToPos(0.25f);
    ASSERT_TRUE(cCoreRunner::Tick());

    control->PublicToggleConnection(); // what a touch on it does
    EXPECT_EQ(mManager.GetCurrentWidget(), control);
    EXPECT_TRUE(control->IsControlConnected());
    EXPECT_EQ(mManager.GetDestinationParameter(), VALUE);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Range, then the value at once (sync), so a motor fader moves to it.
    const std::vector<sReceived> synced = TakeParameters(mExternal);
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(synced[0].mMethod, RANGE);
    // Word 2 of the range message is the upper end of the range given in Bind().
    EXPECT_EQ(synced[0].Word(2), 1000);
    EXPECT_EQ(synced[1].mMethod, VALUE);
    EXPECT_EQ(synced[1].Word(0), 250);

    EXPECT_EQ(MoveAndTick(control, 0.5f), std::vector<UWORD>{500});
    mExternal->Change(VALUE, 750); // the surface fader moves
    ASSERT_TRUE(cCoreRunner::Settle());
    // The way back: 750 out of 1000 from the surface becomes position 0.75 on the control.
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.75f);

    control->PublicToggleConnection();
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr);
    EXPECT_FALSE(control->IsControlConnected());
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(MoveAndTick(control, 0.1f).empty()) << "both links are gone";
}

TEST_F(ExternalControlTest, ConnectingASecondControlDetachesTheFirstBeforeLinkingIt)
{
    cTouchTestControl *first = Bind("Touch First", cUserControl::LINEAR);
    cTouchTestControl *second = Bind("Touch Second", cUserControl::LINEAR);
    ASSERT_TRUE(cCoreRunner::Tick());
    std::string order;
    QObject::connect(first, &cUserControl::ConnectionChanged, [&](bool on) { order += on ? "A+ " : "A- "; });
    QObject::connect(second, &cUserControl::ConnectionChanged, [&](bool on) { order += on ? "B+ " : "B- "; });

    first->PublicToggleConnection();
    second->PublicToggleConnection();
    // The second toggle alone causes both "A-" and "B+". The old control must be released first,
    // as the manager holds one current widget at a time.
    EXPECT_EQ(order, "A+ A- B+ ");
    EXPECT_EQ(mManager.GetCurrentWidget(), second);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(MoveAndTick(first, 0.3f).empty());
    EXPECT_EQ(MoveAndTick(second, 0.4f), std::vector<UWORD>{400});
}

TEST_F(ExternalControlTest, DeltaControlIsTakenOverByDeltasWithOneLink)
{
    cTouchTestControl *control = Bind("Touch Encoder", cUserControl::DELTA);
    control->PublicToggleConnection();
    EXPECT_EQ(mManager.GetValueParameter(), DELTA);
    // Range parameter 0 means there is no range to link, so nothing is sent to the surface on
    // connecting.
    EXPECT_EQ(mManager.GetRangeParameter(), 0);
    EXPECT_EQ(mManager.GetDestinationParameter(), DELTA);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(TakeParameters(mExternal).empty()) << "no range link and no sync";
    mExternal->Change(DELTA, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.001f);
}

TEST_F(ExternalControlTest, TheManagerKeepsItsOwnCopyOfTheName)
{
    cAttachable widget;
    {
        std::string name = "Touch Probe";
        mManager.ConnectWidget(&widget, name.c_str(), VALUE, 0, cExternalControllerManagerBase::ABSOLUTE_VALUE);
        // Overwriting the buffer before it goes out of scope makes sure that a manager holding
        // just the pointer could not find "Touch Probe" there any more.
        name.assign(name.size(), 'x');
    }
    EXPECT_EQ(mManager.GetCurrentObjectName(), QByteArray("Touch Probe"));
    ASSERT_TRUE(cCoreRunner::Settle());
    mProbe->Change(VALUE, 9);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(TakeWords(mExternal, VALUE), std::vector<UWORD>{9});
    // Unlinking needs the name again, long after the caller's string is gone. The 10 sent below
    // would still reach the surface if the link could not be found.
    mManager.DisconnectWidget(&widget);
    ASSERT_TRUE(cCoreRunner::Settle());
    mProbe->Change(VALUE, 10);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(TakeWords(mExternal, VALUE).empty()) << "removed under the copied name";
    EXPECT_EQ(widget.mLog, "+-");
}

TEST_F(ExternalControlTest, UnknownTypeIsTracedAndLinksParameterZero)
{
    // Still attached when the test body ends, so its destructor runs with the manager pointing at
    // it. That relies on the clean-up checked in the next test.
    cAttachable widget;
    cTraceCollector traces;
    mManager.ConnectWidget(&widget, "Touch Probe", VALUE, 0, cExternalControllerManagerBase::eControlType(5));
    EXPECT_EQ(traces.Count("Unhandled eControlType"), 1);
    EXPECT_EQ(mManager.GetDestinationParameter(), 0);
    // The widget is attached all the same; an unknown type affects just the parameter that gets
    // linked.
    EXPECT_EQ(widget.mLog, "+");
}

TEST_F(ExternalControlTest, DeletedWidgetOrDriverIsForgottenWithoutSignals)
{
    cTouchTestControl *control = Bind("Touch Gone", cUserControl::LINEAR);
    control->PublicToggleConnection();
    ASSERT_EQ(mManager.GetCurrentWidget(), control);
    QSignalSpy disconnected(&mManager, &cExternalControllerManagerBase::DisconnectedFromExternalControlSignal);
    delete control; // its driver goes first, then the widget
    // After a deletion the manager must hold neither pointer nor name, and it stays silent because
    // the widget can no longer be told anything.
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr);
    EXPECT_TRUE(mManager.GetCurrentObjectName().isEmpty());
    EXPECT_EQ(disconnected.count(), 0);

    // This widget has no driver, so its own destruction is all that can make the manager forget
    // it.
    auto *widget = new cAttachable;
    mManager.ConnectWidget(widget, "Touch Probe", VALUE, 0, cExternalControllerManagerBase::DELTA_VALUE);
    delete widget;
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr);
    EXPECT_EQ(disconnected.count(), 0);

    cAttachable other;
    mManager.DisconnectThisWidget(&other); // not attached: nothing
    mManager.DisconnectCurrentWidget();    // none attached: nothing
    EXPECT_EQ(other.mLog, "");
}

TEST_F(ExternalControlTest, InterpreterSendsOneBroadcastPerNewWordAndOnlyValueChangedUninterpreted)
{
    cJTCCValueInterpreterQObject interpreter(0, &gGainFormat, nullptr);
    QSignalSpy texts(&interpreter, &cValueInterpreterQObject::ValueTextChanged);
    QSignalSpy units(&interpreter, &cValueInterpreterQObject::UnitsTextChanged);
    QSignalSpy changed(&interpreter, &cValueInterpreterQObject::ValueChanged);
    QSignalSpy requests(&interpreter, &cJTCCValueInterpreterQObject::RequestInterpretedValue);
    interpreter.EmitInterpretedValue(32768);
    interpreter.EmitInterpretedValue(32768);
    // Counted before Flush(), so the repeated word is already dropped in the call and never
    // becomes a request.
    EXPECT_EQ(requests.count(), 1);
    Flush();
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), QString("0.0"));
    EXPECT_EQ(units.at(0).at(0).toString(), QString(" dB"));
    EXPECT_EQ(changed.count(), 1);

    // Requested (it differs from the last request), dropped by the slot.
    interpreter.EmitInterpretedValue(1);
    interpreter.EmitInterpretedValue(32768);
    Flush();
    // Each of the two words differs from the one before it, so both give a text: 1 + 2 = 3.
    EXPECT_EQ(texts.count(), 3);
    EXPECT_EQ(changed.count(), 3);

    interpreter.SetFormat(&gRawFormat);
    Flush();
    EXPECT_EQ(texts.count(), 3);
    // A new format announces the value again although the word is unchanged, since its display may
    // differ.
    EXPECT_EQ(changed.count(), 4);
    interpreter.SetExponent(2.0);
    interpreter.SetExponent(2.0);
    Flush();
    EXPECT_EQ(texts.count(), 3) << "DONT_INTERPRET makes no texts";
    // The second SetExponent(2.0) changes nothing and emits nothing, so the count rises by one and
    // not by two.
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(ExternalControlTest, ExponentSwitcherFollowsTheSwitchState)
{
    cJTCCValueInterpreterQObject interpreter(0, &gGainFormat, nullptr);
    tNetObjectPtr<cJTCCExponentSwitcher> switcher;
    {
        cSyscallPollLocker lock;
        // The arguments are the exponents for state zero and for a non-zero state. The first one
        // applies from the start, before a state has arrived. The interpreter is declared earlier
        // so that it outlives the switcher that uses it.
        switcher = MakeNetObject<cJTCCExponentSwitcher>("Touch Pad Switcher", &interpreter, -5120.0, 0.0);
    }
    Flush();
    EXPECT_EQ(interpreter.GetExponent(), -5120.0);
    QSignalSpy changed(&interpreter, &cValueInterpreterQObject::ValueChanged);
    switcher->Link("Touch Probe", VALUE, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mProbe->mSyncs.size(), 1u) << "the state is asked for at once";

    const UWORD handle = HandleOf("Touch Pad Switcher");
    ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, {0}));
    Flush();
    EXPECT_EQ(changed.count(), 0) << "the same state changes nothing";
    // 7 shows that the state is tested for being non-zero, not for being 1.
    ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, {7}));
    Flush();
    EXPECT_EQ(interpreter.GetExponent(), 0.0);
    ASSERT_TRUE(cCoreRunner::Post(handle, VALUE, {0}));
    Flush();
    EXPECT_EQ(interpreter.GetExponent(), -5120.0);
    EXPECT_EQ(changed.count(), 2);
    cSyscallPollLocker lock;
    // Released here under the lock. Left to the end of the scope, the pointer would be destroyed
    // after the lock, which is declared later and so goes first.
    switcher.reset();
}
} // namespace ExternalControlTestNames

#include "ExternalControlTest.moc"
