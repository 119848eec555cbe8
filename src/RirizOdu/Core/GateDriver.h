// The hardware half of an input channel's gate: creates and owns the unit
// and writes the fifteen words the unit computes to the channel's gate
// block of the FPGA input processor, one word at a time.
//
// Entries of the address list: 0 upper (or only) threshold level, 1 lower
// level, 2 expander slope, 3 hold, 4..7 gain curve, 8/10 attack k and
// 1 - k, 9/11 release k and 1 - k, 12 ducker depth, 13 gate depth,
// 14 enable. Without a processor or address list nothing is written.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cFPGAAudioProc;
class cGate;
class cNonVolatileStorageManager;
struct sGateParamAddressList;

class cGateDriver : public cAudioDriver
{
public:
    enum eEntry
    {
        UPPER_LEVEL = 0,
        LOWER_LEVEL = 1,
        SLOPE = 2,
        HOLD = 3,
        CURVE_0 = 4,
        ATTACK_K = 8,
        RELEASE_K = 9,
        ATTACK_1_MINUS_K = 10,
        RELEASE_1_MINUS_K = 11,
        DUCKER_DEPTH = 12,
        GATE_DEPTH = 13,
        ENABLE = 14,
        NUMBER_OF_ENTRIES = 15
    };
    // The largest slope word: levels closer than the expander's smallest
    // gap (as met mid-ramp) or equal ones would not fit 32 bits.
    static constexpr SLONG MAX_SLOPE_WORD = 0x7FFFFFF0;

    // `processor` and `addresses` are not owned and may be null.
    cGateDriver(UBYTE channelIndex, const char *name, cNonVolatileStorageManager &storage, cFPGAAudioProc *processor,
                const sGateParamAddressList *addresses);
    ~cGateDriver() override;

    cGate *GetUnit() const;

    // Levels are GAIN; the first is raised to -72 dB at least. The slope is
    // written only for an expander (0 otherwise).
    void ChangeThresholds(GAIN first, GAIN second, bool expander);
    // Curve 0 is 1 - x, curve 1 (and any above) 1 - 3x^2 + 2x^3.
    void ChangePSECurve(UBYTE curve);
    void ChangeDepth(GAIN gateDepth, GAIN duckerDepth);
    void ChangeHold(ULONG samples);
    // `a` is 1 - k, `b` is k, both coefficient words.
    void ChangeAttack(SLONG a, SLONG b);
    void ChangeRelease(SLONG a, SLONG b);
    void ChangeBypass(bool on);
    void Reset();
    void SetRecallFilter(bool safe);

    // trunc(v * 2^28) with the low four bits cleared (held at the ends).
    static SLONG Word(double value);
    // ln of the amplitude of `gain` - 7690 steps, over 16.
    static double LevelOf(GAIN gain);
    static SLONG SlopeWord(GAIN first, GAIN second);

private:
    void WriteEntry(int entry, SLONG word);

    cFPGAAudioProc *mProcessor;
    const sGateParamAddressList *mAddresses;
};
