// The words of the transient designer: per channel an input gain, an
// attack and a sustain boost or cut with their detector sets, an output
// gain and two switches; with the stereo link the second channel copies the
// first. Every change rewrites both channels' 22 words. The laws compute in
// single precision and some sums drop back to their base's precision: the
// words the DSP receives depend on it, so the float steps stay as they are.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

namespace FXTransientDesignerDetail
{
// A channel's own parameters are taken under its sub type; the stereo link belongs to neither
// channel and is taken under IFX_SUB_NULL.
constexpr ULONG CHANNEL_SUB_TYPES[2] = {67, 68};
// Two groups of seven detector values and two gains make 18; the sustain pair and the pre and
// output gains make 22. ChannelWords fills the array through a bare pointer, so it must write
// exactly this many.
constexpr ULONG CHANNEL_WORDS = 22;

enum eTransientParameter : ULONG
{
    PRE_GAIN = 137,
    ATTACK = 138,
    SUSTAIN = 139,
    OUTPUT_GAIN = 140,
    IN = 141,
    TRAN_CONT = 142,
    STEREO_LINK = 143,
};

// Detector sets: the cut set of a negative attack (and of a positive
// sustain), the boost set otherwise.
constexpr float CUT_SET[7] = {0.136f, 0.02932f, 0.993f, 0.02062f, 0.0184f, 0.010362601f, 0.00041657986f};
// The position of a value in the set is also the position of its DSP word, so both sets must list
// their values in the same order.
constexpr float BOOST_SET[7] = {0.019254f, 0.001963f, 0.094f, 0.007158f, 0.05f, 0.06708804f, 0.003466201f};

// A single-precision value as its DSP word.
ULONG Word(float x) { return FXTruncatedWord(double(x) * 8388608.0); }

// fl(base + x) - base: the sum at the precision of the base.
float AtBasePrecision(float x, float base)
{
    // The volatile makes the sum round to a float before the base is taken off again. Without it a
    // compiler could carry extra precision into the subtraction and change the low bits of the
    // word.
    const volatile float sum = x + base;
    return sum - base;
}

void CopySet(const float (&from)[7], float (&to)[7])
{
    for (int i = 0; i < 7; ++i)
        to[i] = from[i];
}

// mWords goes to the ramped block in array order, the other fields to single places in the Y
// block. Holding them together lets a linked second channel be one copy of the first.
struct sChannelWords
{
    ULONG mWords[CHANNEL_WORDS];
    ULONG mTranCont;
    float mSwitch[2];
};

// The six parameters of one channel, their marks cleared.
struct sChannelSteps
{
    SLONG mPreGain, mAttack, mSustain, mOutputGain;
    bool mInAtZero, mTranContAtZero;
};

sChannelSteps ReadChannel(cFXManagerNetObject &unit, ULONG subType)
{
    // The parameter word becomes a step number, and FXBoundedStep then gets it with the range that
    // the gain laws are built for.
    auto step = [&unit, subType](ULONG type, int first, int last, const char *what) {
        return SLONG(FXBoundedStep(FXStepNumber(FXTakeParameter(unit, type, subType)), first, last, what));
    };
    sChannelSteps steps;
    steps.mPreGain = step(PRE_GAIN, -15, 15, "Pre Gain");
    steps.mAttack = step(ATTACK, -15, 15, "Attack");
    steps.mSustain = step(SUSTAIN, -24, 24, "Sustain");
    steps.mOutputGain = step(OUTPUT_GAIN, -15, 15, "Output Gain");
    steps.mInAtZero = FXIsStepZero(FXTakeParameter(unit, IN, subType));
    steps.mTranContAtZero = FXIsStepZero(FXTakeParameter(unit, TRAN_CONT, subType));
    return steps;
}

// The order of the writes through w is the order in the DSP block: attack detector 0 to 6, attack
// gain and base 7 and 8, sustain detector 9 to 15, signal and level 16 and 17, sustain pair 18 and
// 19, pre gain 20, output gain 21.
sChannelWords ChannelWords(const sChannelSteps &steps)
{
    sChannelWords channel;
    ULONG *w = channel.mWords;
    float detector[7];
    float attack = 0.0f, base = 0.0f;
    cFXManagerDriver::TransientDesignerAttackGain(steps.mAttack, detector, attack, base);
    for (int i = 0; i < 7; ++i)
        *w++ = Word(detector[i]);
    *w++ = Word(attack);
    *w++ = Word(base);
    float signal = 0.0f, level = 0.0f;
    // This call refills detector, so the seven attack words must have been written out before it.
    cFXManagerDriver::TransientDesignerHandleSustainAttackSignal(steps.mSustain, detector, signal, level);
    for (int i = 0; i < 7; ++i)
        *w++ = Word(detector[i]);
    *w++ = Word(signal);
    *w++ = Word(level);
    float sustain = 0.0f, sustainBase = 0.0f;
    cFXManagerDriver::TransientDesignerSustainGain(steps.mSustain, sustain, sustainBase);
    *w++ = Word(sustain);
    *w++ = Word(sustainBase);
    float gain = 0.0f;
    cFXManagerDriver::TransientDesignerPrePostGain(steps.mPreGain, gain);
    *w++ = Word(gain);
    cFXManagerDriver::TransientDesignerPrePostGain(steps.mOutputGain, gain);
    *w++ = Word(gain);
    channel.mTranCont = steps.mTranContAtZero ? 0 : cFXManagerDriver::DSP_UNITY;
    cFXManagerDriver::TransientDesignerTranConst(steps.mInAtZero, channel.mSwitch[0], channel.mSwitch[1]);
    return channel;
}

// The sixteen constant words of each channel's C block.
constexpr ULONG CHANNEL_CONSTANTS[16] = {0,          0x34A51, 0x221D, 0x181278, 0x221D, 0xA582, 0xFFFD4FE0, 0x4430,
                                         0xFFFD4FE0, 0x4430,  0x2A39A, 2912,   0x7194, 291,    0xFFFDFCBA, 0x7FFFFF};
// The words of a channel at rest.
constexpr ULONG CHANNEL_DEFAULTS[CHANNEL_WORDS] = {
    0x116872, 0x3C0C1, 0x7F1A9F, 0x2A3AD, 0x66666, 0x1538F, 0x16BF,   0x6B020C, 0x100000, 0x116872, 0x3C0C1,
    0x7F1A9F, 0x2A3AD, 0x66666,  0x1538F, 0x16BF,  0x6B020C, 0x100000, 0x1C8B43, 0x81385,  0x100000, 0x100000};
} // namespace FXTransientDesignerDetail

// Two straight lines that do not meet: step 0 gives 0.125 and step 15 gives 0.7, while step -1
// starts at 0.112201184 and step -15 falls to about 0.0224. The negative side counts from step +
// 1, so -1 has no slope part.
void cFXManagerDriver::TransientDesignerPrePostGain(SLONG step, float &gain)
{
    if (step >= 0)
    {
        const float slope = 0.575f / 15.0f;
        gain = slope * float(step) + 0.125f;
        return;
    }
    const float slope = -0.08981397f / -14.0f;
    gain = slope * float(step + 1) + 0.112201184f;
}

// The gain is returned apart from its base. Step 0 gives 0 on base 0.125 and step 15 gives 0.575 /
// 0.043 * 0.03125, about 0.418. Step -1 also gives 0, but on the lower base and with the cut set;
// step -15 gives about -0.131.
void cFXManagerDriver::TransientDesignerAttackGain(SLONG step, float (&detector)[7], float &attack, float &base)
{
    using namespace FXTransientDesignerDetail;
    float v = 0.0f;
    float scale = 0.0f;
    if (step < 0)
    {
        base = 0.112201184f;
        v = AtBasePrecision(float(step + 1) * 0.006415284f, base);
        scale = 0.0625f;
        CopySet(CUT_SET, detector);
    }
    else
    {
        base = 0.125f;
        v = AtBasePrecision(float(step) * 0.038333334f, base);
        scale = 0.03125f;
        CopySet(BOOST_SET, detector);
    }
    attack = v / 0.043f * scale;
}

// The choice of set is the reverse of the attack's: a positive sustain takes the cut set. Step 0
// shares the boost set and level of the negative steps, but its signal is 0.
void cFXManagerDriver::TransientDesignerHandleSustainAttackSignal(SLONG step, float (&detector)[7], float &signal,
                                                                  float &level)
{
    using namespace FXTransientDesignerDetail;
    if (step <= 0)
    {
        CopySet(BOOST_SET, detector);
        signal = step == 0 ? 0.0f : 0.083576f;
        level = 0.125f;
        return;
    }
    CopySet(CUT_SET, detector);
    signal = -0.083921f;
    level = 0.112201f;
}

// Has the shape of the attack law with its own bases: step 24 gives 0.9375 / 0.131 * 0.03125,
// about 0.224, and both step 0 and step -1 give 0.
void cFXManagerDriver::TransientDesignerSustainGain(SLONG step, float &gain, float &base)
{
    using namespace FXTransientDesignerDetail;
    float x = 0.0f;
    if (step < 0)
    {
        base = 0.05570318f;
        x = AtBasePrecision(float(step + 1) * 0.0022504216f, base);
    }
    else
    {
        base = 0.0625f;
        x = AtBasePrecision(float(step) * 0.0390625f, base);
    }
    gain = x / 0.131f * 0.03125f;
}

void cFXManagerDriver::TransientDesignerTranConst(bool inAtStepZero, float &first, float &second)
{
    first = inAtStepZero ? 0.00208116462f : 0.003466201f;
    second = inAtStepZero ? 1.73609606e-5f : 3.47216192e-5f;
}

void cFXManagerDriver::TransientDesignerParamChanged()
{
    using namespace FXTransientDesignerDetail;
    const sChannelSteps first = ReadChannel(*mNetObject, CHANNEL_SUB_TYPES[0]);
    // Taken even when the link makes its values unused, so that the second channel's marks are
    // cleared too.
    const sChannelSteps second = ReadChannel(*mNetObject, CHANNEL_SUB_TYPES[1]);
    const bool linked = !FXIsStepZero(FXTakeParameter(*mNetObject, STEREO_LINK, IFX_SUB_NULL));

    const sChannelWords channel67 = ChannelWords(first);
    for (ULONG k = 0; k < CHANNEL_WORDS; ++k)
        WriteY(mRampedCoeffBase + k, channel67.mWords[k]);
    // These places lie inside the constant block that TransientDesignerConstIni fills, so running
    // that again puts the constants back until the next parameter change.
    WriteY(mYCoeffBase + 10, Word(channel67.mSwitch[0]));
    WriteY(mYCoeffBase + 13, Word(channel67.mSwitch[1]));
    const ULONG link = linked ? DSP_UNITY : 0;
    WriteY(mYCoeffBase + 0, link);
    WriteY(mYCoeffBase + 15, channel67.mTranCont);

    // The copy covers the switches and mTranCont as well as the 22 words, so nothing of the second
    // channel's own settings is heard while linked.
    const sChannelWords channel68 = linked ? channel67 : ChannelWords(second);
    for (ULONG k = 0; k < CHANNEL_WORDS; ++k)
        WriteY(mRampedCoeffBase + CHANNEL_WORDS + k, channel68.mWords[k]);
    WriteY(mYCoeffBase + 16, link);
    WriteY(mYCoeffBase + 31, channel68.mTranCont);
    WriteY(mYCoeffBase + 26, Word(channel68.mSwitch[0]));
    WriteY(mYCoeffBase + 29, Word(channel68.mSwitch[1]));
}

void cFXManagerDriver::TransientDesignerConstIni()
{
    using namespace FXTransientDesignerDetail;
    WriteX(mEngineControlAddr, 0);
    const ULONG pointers[4] = {mFXNum & 1u, mPEQCoeffBase, mRegions[4], mRegions[3]};
    // Slots 0 to 3 take the pointers, 4 to 12 are cleared.
    for (ULONG slot = 0; slot <= 12; ++slot)
        WriteX(mXParamTableBase + slot, slot < 4 ? pointers[slot] : 0);
    for (ULONG channel = 0; channel < 2; ++channel)
        for (ULONG k = 0; k < 16; ++k)
            WriteY(mYCoeffBase + 16 * channel + k, CHANNEL_CONSTANTS[k]);
    // The second channel's words follow directly at offset 22, the same split that
    // TransientDesignerParamChanged uses.
    for (ULONG channel = 0; channel < 2; ++channel)
        for (ULONG k = 0; k < CHANNEL_WORDS; ++k)
            WriteY(mRampedCoeffBase + CHANNEL_WORDS * channel + k, CHANNEL_DEFAULTS[k]);
}
