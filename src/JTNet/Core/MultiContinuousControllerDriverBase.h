// Lets one endless encoder edit one of several continuous values: each value
// is a child driver with its own controller, and a selector object's value
// (linked to this object's parameter 0x1000) picks the child the encoder
// moves. A deriving class creates the children after this constructor,
// sets their enabled flags and reads the encoder. Create and delete under
// the dispatch lock.
#pragma once

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/NetObject.h"

#include <memory>
#include <vector>

class cMultiContinuousControllerDriverBase;

class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    // Range 0..0xFFFF; with a name, makes the child's controller.
    cMultiCCDriverChild(cMultiContinuousControllerDriverBase *parent, UBYTE index, const char *name);

    UBYTE ReadControllerTouched() override { return 0; }
    // Moves the value by the encoder when this child is selected and enabled.
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;
    // Only the selected child reads the encoder; the others change only
    // where they are written, and rest from ticks meanwhile.
    bool WakesAudioObjectOnChange() const override;
    // The parent selected this child: its controller reads it from the next tick.
    void Selected() const { WakeAudioObject(); }

    void SetRange(UWORD minimum, UWORD maximum, bool levelType) { WriteControllerRange(minimum, maximum, levelType); }
    void SetNumberOfLEDBarLEDs(UWORD count) { mNumberOfLEDBarLEDs = count; }
    // About 3/256 of the span per encoder step, from 1 to 256.
    void CalculateRotaryScaleFactor();
    static UWORD ScaleFactorForSpan(UWORD span);

    UWORD GetCurrentValue() const { return mCurrentValue; }
    UWORD GetScaleFactor() const { return mScaleFactor; }
    UWORD GetNumberOfLEDBarLEDs() const { return mNumberOfLEDBarLEDs; }

private:
    cMultiContinuousControllerDriverBase *mParent;
    UBYTE mIndex;
    UWORD mCurrentValue = 0;
    UWORD mScaleFactor = 1;
    UWORD mNumberOfLEDBarLEDs = 0;
};

class cMultiContinuousControllerDriverBase : public cNetObject
{
public:
    static constexpr UWORD M_SELECTED_CHILD = PARAMETER_BASE + 0; // u8 child index

    cMultiContinuousControllerDriverBase(const char *name, UBYTE numberOfChildren, const char *selectorName);
    ~cMultiContinuousControllerDriverBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Dispatch thread: the encoder's movement since the last call.
    virtual SBYTE GetRotaryDelta() = 0;

    // Queues a synced link from the selector's value to this object.
    void CreateAssignments(const char *selectorName);
    // Both ignore (SetEnabled with a trace) an index without a child slot.
    void SetRange(UBYTE index, UWORD minimum, UWORD maximum, bool levelType);
    void SetEnabled(UBYTE index, bool enabled);
    UWORD ReadControllerValue(UBYTE index);

    UBYTE GetNumberOfChildren() const { return mNumberOfChildren; }
    UBYTE GetSelectedIndex() const { return mSelectedIndex; }
    bool IsEnabled(UBYTE index) const { return index < mNumberOfChildren && mEnabled[index]; }
    cMultiCCDriverChild *GetChild(UBYTE index) const
    {
        return index < mNumberOfChildren ? mChildren[index].get() : nullptr;
    }

protected:
    UBYTE mNumberOfChildren;
    std::vector<std::unique_ptr<cMultiCCDriverChild>> mChildren; // filled by the deriving class
    std::vector<UBYTE> mEnabled;
    UBYTE mSelectedIndex = 0;
};
