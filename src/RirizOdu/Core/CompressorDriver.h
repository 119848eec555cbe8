// The hardware half of a channel compressor: creates and owns the unit,
// knows where the channel's compressor sits in its FPGA processor (the
// 24-entry address list, the flag word of the uses-feedback bit, the base
// of the two side-chain biquads) and writes the words the unit computes.
// Without a processor nothing is written and nothing reported.
//
// Entries of the address list: 0/1 detector, 2 threshold, 3 hold, 4 depth,
// 7/5/6 knee, 8 ratio, 9 gain-reduction limit, 10 exponential release,
// 11 transient release, 12/22 attack, 13 linear release, 14/15 make-up,
// 16 dry, 17 wet, 18 input gain, 19 feedback factor, 20 the flag's bit
// number, 21 feedback threshold, 23 second release word.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

class cCompressor;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
struct sCompressorParamAddressList;

class cCompressorDriver : public cAudioDriver, public cSideChainDriverInterface
{
public:
    enum eEntry
    {
        DETECTOR_A = 0,
        DETECTOR_B = 1,
        THRESHOLD = 2,
        HOLD = 3,
        DEPTH = 4,
        KNEE_2 = 5,
        KNEE_3 = 6,
        KNEE_1 = 7,
        RATIO = 8,
        GR_LIMIT = 9,
        EXP_RELEASE = 10,
        TRANSIENT_RELEASE = 11,
        ATTACK = 12,
        LIN_RELEASE = 13,
        MAKEUP_1 = 14,
        MAKEUP_2 = 15,
        DRY = 16,
        WET = 17,
        IN_GAIN = 18,
        FEEDBACK_FACTOR = 19,
        FEEDBACK_FLAG_BIT = 20,
        FEEDBACK_THRESHOLD = 21,
        ATTACK_2 = 22,
        RELEASE_2 = 23,
        NUMBER_OF_ENTRIES = 24
    };

    // `processor` and `addresses` are not owned and may be null.
    cCompressorDriver(const char *name, cNonVolatileStorageManager &storage, cFPGAAudioProc *processor,
                      const sCompressorParamAddressList *addresses, UWORD sideChainBase, UWORD flagWord,
                      bool forceDefaults);
    ~cCompressorDriver() override;

    cCompressor *GetUnit() const;
    // Manual peak with its reset values.
    void Reset();
    void SetRecallFilter(bool safe);

    // A side-chain band's words: at base + 5 band, as b2, b1, b0, a2, a1.
    void UpdateCoefficients(unsigned char band, ULONG b0, ULONG b1, ULONG b2, ULONG a1, ULONG a2) override;

    void ChangeCompUsesFeedback(bool on);
    void ChangeRMSPk(SLONG a, SLONG b);
    void ChangeTransientRelease(SLONG word);
    void ChangeDuckHold(double seconds);
    void ChangeDuckDepth(int depth);
    void ChangeInGain(int gain);
    void ChangeThreshold(int gain);
    // x = 1/ratio - 1.
    void ChangeRatioAndGRLimit(double x, SLONG limit);
    void ChangeMakeupGain(int first, int second);
    void ChangeKnee(SLONG word1, SLONG word2, SLONG word3);
    void ChangeExponentialAttack(double seconds, double factor1, double factor2);
    void UseLinearRelease(double seconds);
    void UseExponentialRelease(double seconds, double factor1, double factor2);
    void SetReleaseCoeffs(SLONG linear, SLONG exponential, SLONG second);
    void ChangeFeedbackFactor(double factor, int threshold);
    void SetFeedbackCoeffs(SLONG factor, SLONG threshold);
    void ChangeWetDry(int dry, int wet);
    // One word at an entry, for the fixed words of the models.
    void WriteEntry(eEntry entry, SLONG word);

private:
    cFPGAAudioProc *mProcessor;
    const sCompressorParamAddressList *mAddresses;
    UWORD mSideChainBase;
    UWORD mFlagWord;
};
