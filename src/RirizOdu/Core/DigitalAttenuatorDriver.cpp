#include "RirizOdu/Core/DigitalAttenuatorDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/FPGAAudioProc.h"

#include <algorithm>

namespace DigitalAttenuatorDriverDetail
{
// The tables' 0 dB sits this far below the gain: 6164 for the DSP and 1.23
// words, 3082 for the 3.24 word.
constexpr int HEADROOM_FULL = 6164;
constexpr int HEADROOM_3D24 = 3082;

// A gain moved down by the headroom, kept a real gain: the off gain itself
// moved down would wrap to a loud one.
short Lowered(GAIN gain, int headroom)
{
    return short(std::max(int(gain) - headroom, int(cCoeffLookup::OFF) + 1));
}

ULONG Negated(ULONG word, bool negate) { return negate ? 0u - word : word; }
} // namespace DigitalAttenuatorDriverDetail

using namespace DigitalAttenuatorDriverDetail;

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char *name, cDSPM5637x *dsp, ULONG dspAddress,
                                                   cNonVolatileStorageManager &storage, cFPGAAudioProc *processor,
                                                   UWORD fpgaAddress, bool forceDefaults, bool format1d23)
    : mDSP(dsp), mDSPAddress(dspAddress), mProcessor(processor), mFPGAAddress(fpgaAddress), mFormat1d23(format1d23)
{
    mUnit = MakeNetObject<cDigitalAttenuator>(name, storage, *this, forceDefaults);
}

cDigitalAttenuatorDriver::~cDigitalAttenuatorDriver() = default;

ULONG cDigitalAttenuatorDriver::DSPWord(GAIN gain, bool inverted)
{
    if (gain >= -DEAD_BAND && gain <= DEAD_BAND)
        gain = 0;
    if (gain < OFF_BELOW)
        return 0;
    return Negated(ULONG(COEFF_LOOKUP.GetCoeffSd23(Lowered(gain, HEADROOM_FULL))), inverted);
}

ULONG cDigitalAttenuatorDriver::FPGAWord(GAIN gain, bool inverted, bool format1d23)
{
    if (gain >= -DEAD_BAND && gain <= DEAD_BAND)
        gain = 0;
    if (format1d23)
    {
        if (gain < OFF_BELOW)
            return 0;
        return Negated(ULONG(COEFF_LOOKUP.GetCoeffS1d23(Lowered(gain, HEADROOM_FULL))), inverted);
    }
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(Lowered(gain, HEADROOM_3D24), inverted));
}

ULONG cDigitalAttenuatorDriver::MuteWord(GAIN gain, bool toDSP, bool format1d23)
{
    if (gain == cCoeffLookup::OFF)
        return 0;
    if (toDSP)
        return ULONG(COEFF_LOOKUP.GetCoeffSd23(Lowered(gain, HEADROOM_FULL)));
    if (format1d23)
        return ULONG(COEFF_LOOKUP.GetCoeffS1d23(Lowered(gain, HEADROOM_FULL)));
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, false) >> 2);
}

void cDigitalAttenuatorDriver::ChangeDatt(GAIN gain, bool inverted)
{
    Write(mDSP ? DSPWord(gain, inverted) : FPGAWord(gain, inverted, mFormat1d23));
}

void cDigitalAttenuatorDriver::Mute(GAIN gain) { Write(MuteWord(gain, mDSP != nullptr, mFormat1d23)); }

void cDigitalAttenuatorDriver::UnMute()
{
    if (mUnit)
        mUnit->Refresh();
}

void cDigitalAttenuatorDriver::Reset()
{
    if (mUnit)
        mUnit->Reset();
}

void cDigitalAttenuatorDriver::SetRecallFilter(bool safe)
{
    if (mUnit)
        mUnit->SetRecallFilter(safe);
}

void cDigitalAttenuatorDriver::Write(ULONG word)
{
    if (mDSP)
    {
        if (mDSPAddress > 0xFFFF)
        {
            ERR_TRACE("YMem - Address out-of-range, %X", unsigned(mDSPAddress));
            return;
        }
        mDSP->WriteULONGYMem(mDSPAddress, word);
        return;
    }
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(mFPGAAddress, word);
}
