// Binds the band-type switch of a shelving EQ band (the low band or the
// high band) to its type parameter: 0 shelf, 1 bell, 2 the band's pass
// filter (high-pass on the low band, low-pass on the high band). A type the
// switch cannot show is not applied; it is announced instead, so that the
// owner can trace it. GUI thread; the driver's messages on the dispatch
// thread, as every switch driver's.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"

class cSwitchControlWidget;

class cEQTypeSwitchDriver : public cSwitchWidgetDriver
{
    Q_OBJECT
public:
    enum eEQFrequency : int
    {
        EQ_FREQUENCY_LOW = 0,
        EQ_FREQUENCY_HIGH = 1
    };
    static constexpr UBYTE NUMBER_OF_TYPES = 3;

    cEQTypeSwitchDriver(const char *name, cSwitchControl *control, eEQFrequency frequency);

    eEQFrequency GetFrequency() const { return mFrequency; }
    // Dispatch thread.
    void WriteSwitch(UBYTE value) override;

signals:
    void UnhandledType(UBYTE Type);

private:
    const eEQFrequency mFrequency;
};

class cEQTypeSwitchDriverWrapper : public cSwitchControlDriverWrapper
{
    Q_OBJECT
public:
    cEQTypeSwitchDriverWrapper(cSwitchControlWidget *widget, const char *name,
                               cEQTypeSwitchDriver::eEQFrequency frequency);

signals:
    // A type outside 0 to 2 arrived; queued to the GUI thread.
    void UnhandledType(UBYTE Type);
};
