// Writes a digital attenuator's one coefficient: into a DSP's Y memory, or
// into an FPGA processor's coefficient memory in the 1.23 or the 3.24
// format. Creates and owns its unit.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cDSPM5637x;
class cDigitalAttenuator;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

class cDigitalAttenuatorDriver
{
public:
    // Gains within this of 0 dB are 0 dB; below OFF_BELOW the stage is off.
    static constexpr GAIN DEAD_BAND = 51;
    static constexpr GAIN OFF_BELOW = -26603;

    // The DSP and the processor are not owned and may be null (nothing is
    // written through a null one).
    cDigitalAttenuatorDriver(const char *name, cDSPM5637x *dsp, ULONG dspAddress, cNonVolatileStorageManager &storage,
                             cFPGAAudioProc *processor, UWORD fpgaAddress, bool forceDefaults, bool format1d23);
    ~cDigitalAttenuatorDriver();
    cDigitalAttenuatorDriver(const cDigitalAttenuatorDriver &) = delete;
    cDigitalAttenuatorDriver &operator=(const cDigitalAttenuatorDriver &) = delete;

    cDigitalAttenuator *GetUnit() const { return mUnit.get(); }

    void ChangeDatt(GAIN gain, bool inverted);
    // Writes `gain` as it is: no dead band, no polarity.
    void Mute(GAIN gain);
    // The unit's own setting again.
    void UnMute();
    void TemporarilySetToZerodB() { Mute(0); }
    void Reset();
    void SetRecallFilter(bool safe);

    // The words ChangeDatt and Mute write, for each path.
    static ULONG DSPWord(GAIN gain, bool inverted);
    static ULONG FPGAWord(GAIN gain, bool inverted, bool format1d23);
    static ULONG MuteWord(GAIN gain, bool toDSP, bool format1d23);

private:
    void Write(ULONG word);

    cDSPM5637x *mDSP;
    ULONG mDSPAddress;
    cFPGAAudioProc *mProcessor;
    UWORD mFPGAAddress;
    bool mFormat1d23;
    tNetObjectPtr<cDigitalAttenuator> mUnit;
};
