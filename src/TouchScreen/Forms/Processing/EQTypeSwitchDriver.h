// The switch driver of a band-type switch (the outer bands of a parametric
// EQ, the side-chain filters of the dynamics). The switch's states are not
// the engine's band types: a state is sent as the band's eParametricEQType
// and a received type is shown as the state that stands for it, by the
// table of the driver's frequency. A type without a state of its own shows
// as state 0, a value above the last band type too.
//
// Threads: created and deleted on the GUI thread under the dispatch lock;
// ReadSwitch and WriteSwitch run on the dispatch thread.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"

class cEQTypeSwitchDriver : public cSwitchWidgetDriver
{
    Q_OBJECT
public:
    // Which side a switch serves, and so which types its states stand for.
    enum eEQFrequency : int
    {
        EQ_FREQUENCY_LOW = 0,            // shelf, bell, high-pass
        EQ_FREQUENCY_HIGH = 1,           // shelf, bell, low-pass
        EQ_FREQUENCY_SIDE_CHAIN_LOW = 2, // high-pass, fixed low shelf
        EQ_FREQUENCY_SIDE_CHAIN_HIGH = 3 // low-pass, fixed high shelf
    };

    cEQTypeSwitchDriver(cSwitchControl *control, const char *name, eEQFrequency frequency);

    eEQFrequency GetFrequency() const { return mFrequency; }

    // The band type a state stands for, and the state that shows a type.
    // Any thread.
    static UBYTE TypeForState(eEQFrequency frequency, UBYTE state);
    static UBYTE StateForType(eEQFrequency frequency, UBYTE type);

    // Dispatch thread.
    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE type) override;

private:
    static constexpr UBYTE NO_STATE = 0xFF;

    const eEQFrequency mFrequency;
    // The last value received and the state the control was left in by it.
    // While the control stays in that state it reads as that value: a type
    // the switch cannot show is then not rewritten by
    // the next tick, which would change the band without the user. Dispatch
    // thread only.
    UBYTE mReceivedType = 0;
    UBYTE mShownState = NO_STATE;
};
