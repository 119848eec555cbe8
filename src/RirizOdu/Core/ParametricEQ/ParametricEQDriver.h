// Driver of a parametric EQ: owns the unit and writes each band's five
// coefficient words either to an FPGA processor (one packet at base +
// 5 band) or, for the FX returns, through a DSP's X-memory mailbox.
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cParametricEQUnit;
struct sInputFlagAddressList;
struct sParametricEQSettings;

struct sParametricEQTarget
{
    ULONG mCoefficientBase = 0;
    cFPGAAudioProc *mProcessor = nullptr; // the FPGA path, when set
    cDSPM5637x *mDSP = nullptr;           // else the DSP path
    ULONG mDSPMailbox = 0;
    const sInputFlagAddressList *mFlagList = nullptr; // entry 1: the low-pass bypass bit
    UWORD mChannel = 0;                               // low byte: the flag-memory channel
};

class cParametricEQDriver : public cAudioDriver
{
public:
    cParametricEQDriver(const char *name, const sParametricEQSettings &settings, const sParametricEQTarget &target,
                        cNonVolatileStorageManager &storage);
    ~cParametricEQDriver() override;

    // One band's words in stored order (b0, b1, b2, c1, c2).
    void UpdateCoefficients(int band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    void SetLPFBypassState(bool bypassed);
    void SetRecallFilter(bool safe);
    void Reset();

    cParametricEQUnit *GetUnit() const;

private:
    sParametricEQTarget mTarget;
};
