// The net object of one curve set of the PEQ graph (the PEQ bands, the
// preamp's high-pass or low-pass filter): it keeps the last value of each
// parameter (up to eight bytes, as sent: a byte, a word, or a frequency
// range of two words and a flag), passes a change on to the other
// listeners of that parameter, answers a synced link with the value it
// holds, and tells its widget which parameter changed.
//
// Threads: messages on the dispatch thread; values are read on the GUI
// thread through GetValue, under the object's own lock.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QMutex>

#include <functional>
#include <vector>

class cPEQGraphObject : public cNetObject
{
public:
    // Parameters of the PEQ curve set.
    static constexpr UWORD PEQ_PARAMETERS = 31;
    static constexpr UWORD P_IN_OUT = 0;
    static constexpr UWORD P_FIRST_GAIN = 3;      // + band, LF to HF
    static constexpr UWORD P_FIRST_FREQUENCY = 7; // + band
    static constexpr UWORD P_FIRST_WIDTH = 11;    // + band
    static constexpr UWORD P_LF_TYPE = 15;
    static constexpr UWORD P_HF_TYPE = 18;
    static constexpr UWORD P_FIRST_BYPASS = 23; // + band
    static constexpr UWORD P_FIRST_RANGE = 27;  // + band
    // Parameters of the high-pass and low-pass curve sets.
    static constexpr UWORD HPF_PARAMETERS = 3;
    static constexpr UWORD LPF_PARAMETERS = 2;
    static constexpr UWORD P_FILTER_IN_OUT = 0;
    static constexpr UWORD P_FILTER_FREQUENCY = 1;
    static constexpr UWORD P_FILTER_TYPE = 2;

    // Dispatch thread: a parameter changed. Called under the dispatch lock.
    using ChangeHandler = std::function<void(UWORD parameter)>;

    // Under the dispatch lock.
    cPEQGraphObject(const char *name, UWORD parameters, ChangeHandler onChange);
    ~cPEQGraphObject() override;

    static constexpr UWORD MAXIMUM_VALUE_LENGTH = 8;

    // Any thread. The byte, or the first word of a longer value; 0 for a
    // parameter never set or out of range.
    UWORD GetValue(UWORD parameter) const;
    // The second word of a value (the upper end of a range); 0 without one.
    UWORD GetSecondWord(UWORD parameter) const;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    mutable QMutex mMutex;
    // Empty until the first value arrives.
    std::vector<std::vector<UBYTE>> mValues;
    ChangeHandler mOnChange;
};
