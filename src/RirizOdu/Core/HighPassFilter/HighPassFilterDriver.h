// Driver of an input channel's high-pass filter: owns the unit and knows
// where the channel's two filter sections and its bypass flag sit in the
// input FPGA processor. Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cFPGAInputProc;
class cHighPassFilter;
class cNonVolatileStorageManager;
struct sInputFlagAddressList;

class cHighPassFilterDriver : public cAudioDriver
{
public:
    // Section 0 at coefficientBase, section 1 at coefficientBase + 5. The
    // processor and flag list may be null (nothing is written then).
    cHighPassFilterDriver(const char *name, cFPGAInputProc *processor, ULONG coefficientBase,
                          const sInputFlagAddressList *flagList, UWORD channel, cNonVolatileStorageManager &storage);
    ~cHighPassFilterDriver() override;

    // Input channel ch (0..127): 1024 (ch div 8) + 128 (ch mod 8) + 20.
    static ULONG CoefficientBaseForChannel(UBYTE channel);

    void SetBypassState(bool bypassed);
    // One section's packet from its words in stored order b0, b1, b2, c1, c2.
    void UpdateCoefficients(int section, ULONG b0, ULONG b1, ULONG b2, ULONG c1, ULONG c2);
    void Reset();
    void SetRecallFilter(bool safe);

    cHighPassFilter *GetUnit() const;
    bool HasProcessor() const { return mProcessor != nullptr; }

private:
    cFPGAInputProc *mProcessor;
    ULONG mCoefficientBase;
    const sInputFlagAddressList *mFlagList;
    UWORD mChannel;
};
