// One endless encoder of the surface that edits one of several values (its
// children, "<name> - Child 01" and on), chosen by a selector object. The
// encoder's movement comes from the rotary board, which keeps a pending
// delta per rotary identifier and clears it when it is read.
//
// Create and delete under the dispatch lock; read on the dispatch thread.
#pragma once

#include "JTNet/Core/MultiContinuousControllerDriverBase.h"

// Where the encoders' movements wait to be read: the rotary board.
class cRotaryDeltaSource
{
public:
    virtual ~cRotaryDeltaSource() = default;
    // The movement pending for the rotary, which is then cleared.
    virtual SBYTE GetRotaryDelta(UBYTE rotaryId) = 0;
};

class cQVTMultiContinuousControllerDriver : public cMultiContinuousControllerDriverBase
{
public:
    // `rotaries` may be null: the encoder then never moves.
    cQVTMultiContinuousControllerDriver(const char *name, UBYTE children, const char *linkedName,
                                        cRotaryDeltaSource *rotaries, UBYTE rotaryId);
    ~cQVTMultiContinuousControllerDriver() override;

    SBYTE GetRotaryDelta() override;
    // Ignored for a child number at or above the number of children.
    void SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count);

    UBYTE GetRotaryId() const { return mRotaryId; }

private:
    UBYTE mRotaryId;
    cRotaryDeltaSource *mRotaries;
};
