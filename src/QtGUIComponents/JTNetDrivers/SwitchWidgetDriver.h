// Binds a switch control (a switch widget, a switchable panel, a group of
// radio buttons) to a switch parameter: every tick the net object reads the
// control's state, and a state from the network sets the control and is
// announced. Also the visibility driver, which hands a switch state to a
// visibility manager that shows or hides controls.
// Threads: created and deleted on the GUI thread under the dispatch lock;
// ReadSwitch/WriteSwitch run on the dispatch thread, so Pressed and
// StateChanged reach GUI receivers queued.
#pragma once

#include "JTNet/Core/SwitchBaseDriver.h"
#include "QtGUIComponents/Widgets/SwitchState.h"

#include <QObject>

#include <atomic>

class cSwitchControl;
class cUserControlVisibilityManagerInterface;

class cSwitchWidgetDriver : public QObject, public cSwitchBaseDriver, private cSwitchStateWatcher
{
    Q_OBJECT
public:
    // Without a name no net object is made; a control is named with it.
    cSwitchWidgetDriver(cSwitchControl *control, const char *name);
    cSwitchWidgetDriver(const char *name, cSwitchControl *control, QObject *parent);
    // Before the control goes (its owner deletes the driver first).
    ~cSwitchWidgetDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    // Sets the state without a signal; the next tick sends it.
    void SetSwitchValue(UBYTE value);
    // For a parameter whose unit keeps values past the control's states: a
    // value above `last` from the network shows as `last` but reads back as
    // it came, so that the driver never sends the state it shows in its
    // place; the user's change of the state, or ForgetKeptValue, ends it.
    // GUI thread, before linking.
    void KeepValuesPastStates(UBYTE last) { mLastState = last; }
    // The user picks the state shown: the next tick sends it. Any thread.
    void ForgetKeptValue();
    // The state changes only where it is stored, which wakes the switch, so
    // it is not polled in between; a control watched by another driver is.
    bool WakesAudioObjectOnChange() const override { return mWatching; }

signals:
    void Pressed(UBYTE Pressed);
    void StateChanged(UBYTE Value);

private:
    void SwitchStateChanged() const override { WakeAudioObject(); }

    UBYTE ControlState() const;

    static constexpr int NOT_KEPT = -1;

    cSwitchControl *mControl;
    // The state when there is no control.
    std::atomic<UBYTE> mOwnState{0};
    std::atomic<int> mLastState{NOT_KEPT};
    // The value past the states last written, or NOT_KEPT; the state the
    // control had then, which counts as unchanged until the control has
    // shown the last state (a control may show it later, on the GUI thread).
    std::atomic<int> mKeptValue{NOT_KEPT};
    UBYTE mStateBeforeKept = 0;
    bool mShowingPending = false;
    bool mWatching = false;
};

// Passes the switch states it receives to a visibility manager; sends none.
class cUserControlVisibilityDriver : public cSwitchBaseDriver
{
public:
    cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface *manager, const char *name);

    UBYTE ReadSwitch() override { return 0; }
    void WriteSwitch(UBYTE value) override;

private:
    cUserControlVisibilityManagerInterface *mManager;
};
