// Steers a value interpreter's exponent from a switch parameter: a form
// links it to a pad switch, so the gain display shifts by the pad.
// Messages arrive on the dispatch thread; the interpreter takes the new
// exponent on its own thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

class cJTCCValueInterpreterQObject;

class cJTCCExponentSwitcher : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD M_SWITCH_STATE = PARAMETER_BASE + 0;

    // GUI thread, under the dispatch lock. Sets the off exponent at once.
    cJTCCExponentSwitcher(const char *name, cJTCCValueInterpreterQObject *interpreter, double offExponent,
                          double onExponent, QObject *parent = nullptr);
    ~cJTCCExponentSwitcher() override;

    // The named switch parameter drives this object, its state arriving at once.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove);

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cJTCCValueInterpreterQObject *mInterpreter;
    UBYTE mState = 0;
    double mOffExponent;
    double mOnExponent;
};
