// Drivers that bind a touch control's position (0 to 1) to a continuous
// parameter: the net object reads the position as a value on the tick after
// a change (every tick when it cannot watch the control), and
// a value from the network moves the control without announcing the move.
// The QObject forms are value interpreters too, so the value also becomes
// the texts of the control's displays, and they hand the control to an
// external controller on request.
// Threads: created and deleted on the GUI thread under the dispatch lock;
// the Read/Write operations run on the dispatch thread.
#pragma once

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/ContinuousControllerDeltaSteps.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ControlState.h"

#include <atomic>

class cJTCCFormat;
class cUserControl;

namespace UserControlCCDriverDetail
{
// The control's position as a value of the driver's range.
UWORD ReadPosition(const cContinuousControllerDriver &driver, const cUserControl &control);
// Moves the control to a value of the driver's range, unannounced.
void WritePosition(const cContinuousControllerDriver &driver, cUserControl &control, UWORD value);
} // namespace UserControlCCDriverDetail

// Absolute values; a cContinuousController with 4 parameters. The first
// driver of a control watches its position and dragged state, so that the
// controller rests between their changes; a second one polls them.
class cUserControlCCDriver : public cContinuousControllerDriver, private cControlStateWatcher
{
public:
    // The control takes the name as its object name; without a name no net
    // object is made.
    cUserControlCCDriver(cUserControl *control, const char *name, UWORD minimum, UWORD maximum, bool levelType);
    // Before the control goes.
    ~cUserControlCCDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    UWORD ReadAfterWrite(UWORD value) override;
    bool WakesAudioObjectOnChange() const override { return mWatching.load(std::memory_order_acquire); }

    cUserControl *GetControl() const { return mControl; }

private:
    void ControlStateChanged() const override { WakeAudioObject(); }
    void ControlWatchEnded() const override { mWatching.store(false, std::memory_order_release); }

    cUserControl *mControl;
    mutable std::atomic<bool> mWatching;
};

// Absolute values and encoder deltas; a cContinuousControllerWithDelta.
// Watches its control as the absolute driver does.
class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver, private cControlStateWatcher
{
public:
    cUserControlCCDeltaDriver(cUserControl *control, const char *name, UWORD minimum, UWORD maximum,
                              bool levelType, bool createNetObject);
    ~cUserControlCCDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    UWORD ReadAfterWrite(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;
    bool WakesAudioObjectOnChange() const override { return mWatching.load(std::memory_order_acquire); }

    cUserControl *GetControl() const { return mControl; }

private:
    void ControlStateChanged() const override { WakeAudioObject(); }
    void ControlWatchEnded() const override { mWatching.store(false, std::memory_order_release); }

    cContinuousControllerDeltaSteps mDeltaSteps;
    cUserControl *mControl;
    mutable std::atomic<bool> mWatching;
};

// The value interpreter and the absolute driver in one object; an external
// controller takes it over as an absolute value with its range.
class cUserControlCCDriverQObject : public cJTCCValueInterpreterQObject, public cUserControlCCDriver
{
    Q_OBJECT
public:
    // The manager may be null.
    cUserControlCCDriverQObject(const cJTCCFormat *format, cUserControl *control, const char *name, UWORD minimum,
                                UWORD maximum, bool levelType, cExternalControllerManagerBase *manager);

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};

// The value interpreter and the delta driver in one object; an external
// controller takes it over by deltas.
class cUserControlCCDeltaDriverQObject : public cJTCCValueInterpreterQObject, public cUserControlCCDeltaDriver
{
    Q_OBJECT
public:
    cUserControlCCDeltaDriverQObject(const cJTCCFormat *format, cUserControl *control, const char *name,
                                     UWORD minimum, UWORD maximum, bool levelType,
                                     cExternalControllerManagerBase *manager);

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

protected:
    // For the delayed form, which installs its own net object.
    struct sOwnNetObject
    {
    };
    cUserControlCCDeltaDriverQObject(sOwnNetObject, const cJTCCFormat *format, cUserControl *control,
                                     const char *name, UWORD minimum, UWORD maximum, bool levelType);
    void ConnectManager(cUserControl *control, cExternalControllerManagerBase *manager);
};

// The delta form whose value goes out one second after the control stopped
// moving (cDelayedContinuousControllerWithDelta).
class cUserControlDelayedCCDeltaDriverQObject : public cUserControlCCDeltaDriverQObject
{
    Q_OBJECT
public:
    cUserControlDelayedCCDeltaDriverQObject(const cJTCCFormat *format, cUserControl *control, const char *name,
                                            UWORD minimum, UWORD maximum, bool levelType,
                                            cExternalControllerManagerBase *manager);
};
