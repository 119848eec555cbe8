// Drivers that bind a touch control's position (0 to 1) to a continuous
// parameter: every tick the net object reads the position as a value, and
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

class cJTCCFormat;
class cUserControl;

namespace UserControlCCDriverDetail
{
// The control's position as a value of the driver's range.
UWORD ReadPosition(const cContinuousControllerDriver &driver, const cUserControl &control);
// Moves the control to a value of the driver's range, unannounced.
void WritePosition(const cContinuousControllerDriver &driver, cUserControl &control, UWORD value);
} // namespace UserControlCCDriverDetail

// Absolute values; a cContinuousController with 4 parameters.
class cUserControlCCDriver : public cContinuousControllerDriver
{
public:
    // The control takes the name as its object name; without a name no net
    // object is made.
    cUserControlCCDriver(cUserControl *control, const char *name, UWORD minimum, UWORD maximum, bool levelType);

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

    cUserControl *GetControl() const { return mControl; }

private:
    cUserControl *mControl;
};

// Absolute values and encoder deltas; a cContinuousControllerWithDelta.
class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCDeltaDriver(cUserControl *control, const char *name, UWORD minimum, UWORD maximum,
                              bool levelType, bool createNetObject);

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

    cUserControl *GetControl() const { return mControl; }

private:
    cContinuousControllerDeltaSteps mDeltaSteps;
    cUserControl *mControl;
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
