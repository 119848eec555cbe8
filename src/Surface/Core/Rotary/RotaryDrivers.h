// The drivers behind the surface's single rotaries: an endless encoder on
// the rotary board whose movements (deltas, by rotary identifier) turn a
// value within its range (cRotaryDriver), or are also passed on as deltas
// (cRotaryWithDeltaDriver, on parameter 0x1004), and the TFT rotaries,
// whose controller also tells on parameter 0x1005 whether anything listens
// to it (cRotaryWithDeltaAndInformWatchDriver).
//
// One detent moves about 3/256 of the range (at least 1, at most 256
// units). A disabled rotary leaves its pending delta alone; enabling or
// disabling it discards it.
//
// Create and delete under the dispatch lock; read on the dispatch thread.
#pragma once

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ContinuousControllerDriver.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

class cRotaryUSBDriver;

class cRotaryDriver : public cContinuousControllerDriver
{
public:
    cRotaryDriver(const char *name, UWORD minimum, UWORD maximum, cRotaryUSBDriver *board, UBYTE rotaryId,
                  bool enabled, UBYTE spare = 0, bool levelType = false);
    ~cRotaryDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;

    void CalculateRotaryScaleFactor();
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return mEnabled; }
    UBYTE GetRotaryId() const { return mRotaryId; }
    UWORD GetValue() const { return mValue; }
    UWORD GetScaleFactor() const { return mScaleFactor; }

private:
    UBYTE mRotaryId;
    cRotaryUSBDriver *mBoard;
    UWORD mValue = 0;
    UWORD mScaleFactor = 1;
    [[maybe_unused]] UBYTE mSpare;
    bool mEnabled;
};

class cRotaryWithDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cRotaryWithDeltaDriver(const char *name, UWORD minimum, UWORD maximum, cRotaryUSBDriver *board, UBYTE rotaryId,
                           bool enabled);
    ~cRotaryWithDeltaDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}

    void CalculateRotaryScaleFactor();
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return mEnabled; }
    UBYTE GetRotaryId() const { return mRotaryId; }
    UWORD GetValue() const { return mValue; }
    UWORD GetScaleFactor() const { return mScaleFactor; }

protected:
    // For the inform-watch driver, which makes its own controller.
    struct sOwnController
    {
    };
    cRotaryWithDeltaDriver(sOwnController, const char *name, UWORD minimum, UWORD maximum, cRotaryUSBDriver *board,
                           UBYTE rotaryId, bool enabled);

private:
    UBYTE mRotaryId;
    cRotaryUSBDriver *mBoard;
    SBYTE mLastDelta = 0;
    UWORD mValue = 0;
    UWORD mScaleFactor = 1;
    bool mEnabled;
};

// A delta controller that also tells, on 0x1005 (one byte), whether any
// object listens to its value (0x1000) or its delta (0x1004).
class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_LISTENED = SurfaceObjectNames::CONTROLLER_LISTENED;

    cContinuousControllerWithDeltaAndInformWatch(const char *name, cContinuousControllerWithDeltaDriver *driver);
    void ActionTick() override;
    UWORD GetNumberOfListeners() const { return mListeners; }

private:
    UWORD mListeners = 0;
};

class cRotaryWithDeltaAndInformWatchDriver : public cRotaryWithDeltaDriver
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char *name, UWORD minimum, UWORD maximum, cRotaryUSBDriver *board,
                                         UBYTE rotaryId, bool enabled);
    ~cRotaryWithDeltaAndInformWatchDriver() override;
};
