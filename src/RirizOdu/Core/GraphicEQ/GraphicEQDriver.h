// Driver of a mix channel's graphic EQ: owns the unit and knows the mix
// processor's three places for the channel: the 28 sections from the
// coefficient base, and the bypass-path and EQ-path words that switch the
// EQ in and out. Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cFPGAMixProc;
class cGraphicEQUnit;
class cNonVolatileStorageManager;

class cGraphicEQDriver : public cAudioDriver
{
public:
    static constexpr ULONG UNITY = 0x10000000;

    // processor may be null (nothing is written).
    cGraphicEQDriver(const char *name, cFPGAMixProc *processor, unsigned int coefficientBase,
                     unsigned int bypassPathAddress, unsigned int eqPathAddress, cNonVolatileStorageManager &storage,
                     bool forceDefaults);
    ~cGraphicEQDriver() override;

    // Mix processor channel ch: 256 ch + 23, + 163 and + 164.
    static unsigned int CoefficientBaseForChannel(UBYTE channel) { return 256u * channel + 23u; }
    static unsigned int BypassPathForChannel(UBYTE channel) { return 256u * channel + 163u; }
    static unsigned int EQPathForChannel(UBYTE channel) { return 256u * channel + 164u; }

    void Reset();
    void SetRecallFilter(bool safe);
    // One section from its words in stored order (b0, b1, b2, c1, c2).
    void UpdateCoeff(unsigned char band, unsigned int b0, unsigned int b1, unsigned int b2, unsigned int c1,
                     unsigned int c2);
    void SetBypass(bool bypassed);
    void SetTempBypass(bool on);

    cGraphicEQUnit *GetUnit() const;

private:
    void WriteWord(unsigned int address, ULONG value);

    cFPGAMixProc *mProcessor;
    unsigned int mCoefficientBase;
    unsigned int mBypassPathAddress;
    unsigned int mEQPathAddress;
};
