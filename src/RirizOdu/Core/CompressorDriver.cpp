/*
 * Turns the models' times, gains and ratios into coefficient words and puts each at the processor
 * address its entry stands for. The Change and Use methods convert through CompressorMaths, and
 * nearly all of them end in WriteEntry, which checks for a missing processor or address list. The
 * feedback flag and the side-chain biquads take their own route to the processor, with checks of
 * their own. The driver creates its cCompressor in the constructor and destroys it in the
 * destructor, and the unit calls back through the reference it was given.
 */
#include "RirizOdu/Core/CompressorDriver.h"

#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/CompressorMaths.h"
#include "RirizOdu/Core/FPGAAudioProc.h"

namespace CompressorDriverDetail
{
// Gains in the driver's arguments are whole numbers of 1/256 dB that may
// have left the 16-bit range in the models' arithmetic: held at its ends.
GAIN HeldGain(int gain) { return GAIN(gain < -32767 ? -32767 : gain > 32767 ? 32767 : gain); }
} // namespace CompressorDriverDetail

cCompressorDriver::cCompressorDriver(const char *name, cNonVolatileStorageManager &storage, cFPGAAudioProc *processor,
                                     const sCompressorParamAddressList *addresses, UWORD sideChainBase, UWORD flagWord,
                                     bool forceDefaults)
    : mProcessor(processor), mAddresses(addresses), mSideChainBase(sideChainBase), mFlagWord(flagWord)
{
    // Created in the body, after the members are set, because the unit receives *this and a word
    // written during its construction needs the processor and address list in place.
    mAudioObject = new cCompressor(name, *this, storage, forceDefaults);
}

// Destroyed here and not left to the base class, so that the unit goes while this driver's members
// and overrides still exist.
cCompressorDriver::~cCompressorDriver() { DestroyAudioObject(); }

// The cast relies on the constructor being the one place that sets the object, always to a
// cCompressor. A null object stays null, which is why the callers below test it.
cCompressor *cCompressorDriver::GetUnit() const { return static_cast<cCompressor *>(mAudioObject); }

void cCompressorDriver::Reset()
{
    if (cCompressor *unit = GetUnit())
        unit->Reset();
}

void cCompressorDriver::SetRecallFilter(bool safe)
{
    if (cCompressor *unit = GetUnit())
        unit->SetRecallFilter(safe);
}

void cCompressorDriver::UpdateCoefficients(unsigned char band, ULONG b0, ULONG b1, ULONG b2, ULONG a1, ULONG a2)
{
    // Each band takes five consecutive words, so band 1 starts at base + 5. The address list plays
    // no part, so only the processor is checked.
    if (mProcessor)
        mProcessor->WriteSection(UWORD(mSideChainBase + 5 * band), b0, b1, b2, a1, a2);
}

void cCompressorDriver::WriteEntry(eEntry entry, SLONG word)
{
    // The entry for the feedback flag holds a bit number and not an address, so a write through it
    // would land on an unrelated word.
    if (mProcessor && mAddresses && entry >= 0 && entry < NUMBER_OF_ENTRIES && entry != FEEDBACK_FLAG_BIT)
        mProcessor->WriteCoefficientMemory(mAddresses->mEntries[entry], ULONG(word));
}

void cCompressorDriver::ChangeCompUsesFeedback(bool on)
{
    if (!mProcessor || !mAddresses)
        return;
    // The flag is one bit in a shared flag word, so it goes through SetFlagMemory with the bit
    // number from the list.
    mProcessor->SetFlagMemory(UBYTE(mFlagWord), mAddresses->mEntries[FEEDBACK_FLAG_BIT], on);
    // Switching feedback off also neutralises its factor and threshold. Switching it on writes the
    // flag alone, and the caller must send the coefficients.
    if (!on)
        SetFeedbackCoeffs(0, CompressorMaths::LOG_MINUS_90_DB);
}

void cCompressorDriver::ChangeRMSPk(SLONG a, SLONG b)
{
    WriteEntry(DETECTOR_A, a);
    WriteEntry(DETECTOR_B, b);
}

void cCompressorDriver::ChangeTransientRelease(SLONG word) { WriteEntry(TRANSIENT_RELEASE, word); }

void cCompressorDriver::ChangeDuckHold(double seconds) { WriteEntry(HOLD, CompressorMaths::HoldWord(seconds)); }

// Depth is given as a positive amount and written as a negative level: 5120 becomes -20 dB.
void cCompressorDriver::ChangeDuckDepth(int depth) { WriteEntry(DEPTH, CompressorMaths::LogWord(-depth)); }

void cCompressorDriver::ChangeInGain(int gain)
{
    // Holding the value before it becomes a GAIN keeps an overlarge sum from wrapping round in 16
    // bits: 40000 is written as 32767.
    WriteEntry(IN_GAIN, CompressorMaths::GainWord(CompressorDriverDetail::HeldGain(gain)));
}

void cCompressorDriver::ChangeThreshold(int gain) { WriteEntry(THRESHOLD, CompressorMaths::ThresholdWord(gain)); }

void cCompressorDriver::ChangeRatioAndGRLimit(double x, SLONG limit)
{
    WriteEntry(RATIO, CompressorMaths::LinearWord(x));
    WriteEntry(GR_LIMIT, limit);
}

void cCompressorDriver::ChangeMakeupGain(int first, int second)
{
    WriteEntry(MAKEUP_1, CompressorMaths::GainWord(CompressorDriverDetail::HeldGain(first)));
    WriteEntry(MAKEUP_2, CompressorMaths::GainWord(CompressorDriverDetail::HeldGain(second)));
}

void cCompressorDriver::ChangeKnee(SLONG word1, SLONG word2, SLONG word3)
{
    WriteEntry(KNEE_1, word1);
    WriteEntry(KNEE_2, word2);
    WriteEntry(KNEE_3, word3);
}

void cCompressorDriver::ChangeExponentialAttack(double seconds, double factor1, double factor2)
{
    WriteEntry(ATTACK, CompressorMaths::AttackWord(seconds, factor1));
    WriteEntry(ATTACK_2, CompressorMaths::AttackWord(seconds, factor2));
}

void cCompressorDriver::UseLinearRelease(double seconds)
{
    // The unused release form is zeroed by each of the two Use methods, so a change of form cannot
    // leave both active.
    SetReleaseCoeffs(CompressorMaths::LinearReleaseWord(seconds), 0, 0);
}

void cCompressorDriver::UseExponentialRelease(double seconds, double factor1, double factor2)
{
    // EXP(t) is the attack coefficient's form: (1 - e^(-Ts/t)) times a factor.
    SetReleaseCoeffs(0, CompressorMaths::AttackWord(seconds, factor1), CompressorMaths::AttackWord(seconds, factor2));
}

// Takes finished words, for callers such as the bus model's automatic release whose words come
// from no time constant.
void cCompressorDriver::SetReleaseCoeffs(SLONG linear, SLONG exponential, SLONG second)
{
    WriteEntry(LIN_RELEASE, linear);
    WriteEntry(EXP_RELEASE, exponential);
    WriteEntry(RELEASE_2, second);
}

void cCompressorDriver::ChangeFeedbackFactor(double factor, int threshold)
{
    SetFeedbackCoeffs(CompressorMaths::LinearWord(factor), CompressorMaths::LogWord(threshold));
}

// Takes finished words; ChangeFeedbackFactor is the form that converts from a factor and a level.
void cCompressorDriver::SetFeedbackCoeffs(SLONG factor, SLONG threshold)
{
    WriteEntry(FEEDBACK_FACTOR, factor);
    WriteEntry(FEEDBACK_THRESHOLD, threshold);
}

void cCompressorDriver::ChangeWetDry(int dry, int wet)
{
    WriteEntry(DRY, CompressorMaths::GainWord(CompressorDriverDetail::HeldGain(dry)));
    WriteEntry(WET, CompressorMaths::GainWord(CompressorDriverDetail::HeldGain(wet)));
}
