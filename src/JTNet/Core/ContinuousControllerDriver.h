// The driver half of a continuous parameter: the side that talks to a
// widget, a motor fader, an encoder or a DSP value, within a 16-bit range.
// The driver owns its cContinuousController. Create and delete drivers under
// the dispatch lock: the controller calls the abstract operations on the
// dispatch thread from its first tick to its deletion.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

#include <atomic>

class cContinuousController;
class cContinuousControllerWithDelta;

class cContinuousControllerDriver : public cAudioDriver
{
public:
    // With a name and `create`, makes the controller (4 parameters, ticked).
    cContinuousControllerDriver(const char *name, UWORD minimum, UWORD maximum, bool levelType, bool create);
    ~cContinuousControllerDriver() override;

    // Queue links with the system builder; need a controller. The range
    // links are one-way; Link and ReverseLink take the direction from the caller.
    virtual void LinkRange(const char *name, UWORD parameter, bool remove);
    virtual void Link(const char *name, UWORD parameter, bool remove, bool bidirectional);
    virtual void ReverseLinkRange(const char *name, UWORD parameter, bool remove);
    virtual void ReverseLink(const char *name, UWORD parameter, bool remove, bool bidirectional);

    // Dispatch thread.
    virtual UBYTE ReadControllerTouched() = 0;
    virtual UWORD ReadControllerValue() = 0;
    virtual void WriteControllerValue(UWORD value) = 0;
    virtual void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType);
    virtual void WriteControllerFaderNULL(bool faderNull) { mFaderNull = faderNull; }
    // Right after WriteControllerValue(value): what ReadControllerValue
    // answers while the controller stays where the write put it. A driver
    // whose controller another thread moves works it out from `value`, so
    // that a touch landing between the write and this call is reported by
    // the next tick rather than taken for the write; the rest read back.
    virtual UWORD ReadAfterWrite(UWORD value)
    {
        (void)value;
        return ReadControllerValue();
    }

    // Any thread; see cContinuousController.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    int ClampValue(int value) const;
    // A level's off value travels as 0 whatever the range's minimum.
    UWORD EncodeLevelTypeValue(UWORD value) const;
    UWORD DecodeLevelTypeValue(UWORD value) const;
    // The value's place in the range, 0.0 to 1.0 (0.0 for an empty range).
    float GetFloatForUWORD(UWORD value) const;
    // The value at a place in the range, rounded half up; 0.0 on a level is off.
    UWORD GetUWORDForFloat(float position) const;

    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    UWORD GetSpan() const { return mSpan; }
    bool IsLevelType() const { return mLevelType; }
    bool IsFaderNull() const { return mFaderNull; }
    cContinuousController *GetController() const;

protected:
    // For the delta driver, which makes its own kind of controller.
    struct sNoController
    {
    };
    cContinuousControllerDriver(sNoController, UWORD minimum, UWORD maximum, bool levelType);
    void StoreRange(UWORD minimum, UWORD maximum, bool levelType);

private:
    // Atomic: the post operations read the range on other threads.
    std::atomic<UWORD> mMinimum{0};
    std::atomic<UWORD> mMaximum{0};
    std::atomic<UWORD> mSpan{0};
    std::atomic<bool> mLevelType{false};
    bool mFaderNull = false;
};

class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    // With `create`, makes a cContinuousControllerWithDelta; a name is then required.
    cContinuousControllerWithDeltaDriver(const char *name, UWORD minimum, UWORD maximum, bool levelType, bool create);

    // Dispatch thread: the change gathered since the last call, and a
    // change that arrived in a message.
    virtual SWORD ReadControllerDelta() = 0;
    virtual void WriteControllerDelta(SWORD delta) = 0;

    // From this controller's delta to the named object's parameter; no sync.
    void ReverseLinkDelta(const char *name, UWORD parameter, bool remove, bool bidirectional);
    void UseSlowDeltaGeneration();

    cContinuousControllerWithDelta *GetDeltaController() const;
};
