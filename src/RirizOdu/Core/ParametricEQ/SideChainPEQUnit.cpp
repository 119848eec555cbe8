#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/StorageRegion.h"

using namespace ParametricEQDesign;

cSideChainPEQUnit::cSideChainPEQUnit(const sSideChainPEQSettings &settings, cSideChainDriverInterface *driver,
                                     cNonVolatileStorageManager &storage)
    : mDriver(driver), mBands(settings.mBands),
      mDesign{settings.mDivisor, settings.mSamplePeriod, settings.mSampleRate}, mScale(settings.mScale)
{
    const int n = mBands;
    mBeginningSentinel = AllocateStorageRegion<UWORD>(storage);
    mBypass = AllocateStorageRegion<UBYTE>(storage);
    mBandPass = AllocateStorageRegion<UBYTE>(storage);
    mBandPassFrequency = AllocateStorageRegion<UWORD>(storage);
    mStore.Allocate(storage, n);
    mExplicitQ = AllocateStorageRegion<UBYTE>(storage, n);
    mExplicitQValue = AllocateStorageRegion<double>(storage, n);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);

    const bool intact =
        storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "SideChainPEQ");
    if (!intact || settings.mForceDefaults)
    {
        LoadDefaults();
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        mTransition = false;
        mTransitionFrames = 0;
        SendAllCoefsToDriver();
    }
    mChanged = false;
}

cSideChainPEQUnit::~cSideChainPEQUnit() = default;

sBandRecord cSideChainPEQUnit::GetBand(UBYTE band) const
{
    return band < mBands ? mStore.Get(band) : sBandRecord{};
}

void cSideChainPEQUnit::LoadDefaults()
{
    mChanged = true;
    *mBypass = BoolToUBYTE(mBands <= 2);
    *mBandPass = 0;
    *mBandPassFrequency = DEFAULT_BAND_PASS_FREQUENCY;
    mTransition = false;
    mTransitionFrames = 0;
    for (UBYTE band = 0; band < mBands; ++band)
    {
        mStore.mGains[band] = 0;
        mStore.mWidths[band] = DEFAULT_WIDTH_WORD;
        mStore.mQTypes[band] = 0;
        mStore.mBandBypasses[band] = 0;
        ClearExplicitQ(band);
        if (mBands == 2)
        {
            mStore.mTypes[band] = band == 0 ? PEQ_HIGH_PASS : PEQ_LOW_PASS;
            mStore.mFrequencies[band] = band == 0 ? 16791 : 56622;
        }
        else
        {
            ERR_TRACE("Unknown number of bands");
        }
        RefreshBand(band, true);
    }
    SendAllCoefsToDriver();
}

void cSideChainPEQUnit::ClearExplicitQ(UBYTE band)
{
    mExplicitQ[band] = 0;
    mExplicitQValue[band] = 0.0;
}

void cSideChainPEQUnit::RefreshBand(UBYTE band, bool useDefaultWidth)
{
    const double gainDb = mStore.mGains[band] / 256.0;
    const double hertz = DesignFrequency(mStore.mFrequencies[band]);
    const double width = mExplicitQ[band] ? mExplicitQValue[band]
                         : useDefaultWidth ? DEFAULT_WIDTH
                                           : WidthValue(mStore.mWidths[band]);
    const ULONG type = mStore.mTypes[band];
    double out[5] = {};
    bool designed = true;
    if (IsBandPass())
    {
        if (mTransition)
            cBiquadFunctions::BandPass1_3_Octave(BAND_PASS_Q, UWORDToFreq(PARKED_BAND_PASS_FREQUENCY),
                                                 mDesign.mSamplePeriod, out[0], out[1], out[2], out[3], out[4]);
        else if (IsBypassed())
            FlatBell(mDesign, DesignFrequency(*mBandPassFrequency), out);
        else
            cBiquadFunctions::BandPass1_3_Octave(BAND_PASS_Q, DesignFrequency(*mBandPassFrequency),
                                                 mDesign.mSamplePeriod, out[0], out[1], out[2], out[3], out[4]);
    }
    else if (IsBypassed() || mStore.mBandBypasses[band])
    {
        designed = type == PEQ_LOW_PASS || type == PEQ_HIGH_PASS || type == PEQ_LF_SHELF_FIXED ||
                   type == PEQ_HF_SHELF_FIXED;
        if (designed)
            FlatBell(mDesign, hertz, out);
        else
            ERR_TRACE("Unknown filter type: %d", int(type));
    }
    else if (type == PEQ_HF_SHELF || type == PEQ_NOTCH)
    {
        // Neither has a side-chain design.
        ERR_TRACE("Unknown filter type: %d", int(type));
        designed = false;
    }
    else
    {
        designed = CalculateCoeffs(mDesign, type, mStore.mQTypes[band], gainDb, hertz, width, out);
    }
    StoreWords(designed, mDesign, hertz, out, mStore.mCoefficients + 5 * band, mScale);
}

void cSideChainPEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    if (!mDriver || band >= mBands)
        return;
    const SLONG *w = mStore.mCoefficients + 5 * band;
    mDriver->UpdateCoefficients(band, ULONG(w[0]), ULONG(w[1]), ULONG(w[2]), ULONG(w[3]), ULONG(w[4]));
}

void cSideChainPEQUnit::SendAllCoefsToDriver()
{
    if (mTransition)
        return;
    for (UBYTE band = 0; band < mBands; ++band)
        SendBandCoeffsToDriver(band);
}

void cSideChainPEQUnit::RefreshAndSendAll()
{
    for (UBYTE band = 0; band < mBands; ++band)
    {
        RefreshBand(band, false);
        SendBandCoeffsToDriver(band);
    }
}

void cSideChainPEQUnit::WakeTicker() const
{
    if (mTicker)
        mTicker->WakeTicks();
}

void cSideChainPEQUnit::StartTransition()
{
    mTransition = true;
    WakeTicker();
    mTransitionFrames = 0;
    ++mTransitionStarts;
    RefreshAndSendAll();
}

void cSideChainPEQUnit::SetTransitionChange(bool on)
{
    mTransition = on;
    if (on)
        WakeTicker();
    if (!on)
        mTransitionFrames = 0;
    RefreshAndSendAll();
}

void cSideChainPEQUnit::TypeChangeTransition()
{
    if (!mTransition)
        return;
    if (mTransitionFrames >= NUMBER_OF_FRAMES_FOR_TEMP_TRANSITION)
    {
        mTransitionFrames = 0;
        mTransition = false;
        RefreshAndSendAll();
    }
    else
    {
        ++mTransitionFrames;
    }
}

bool cSideChainPEQUnit::SetBypassed(bool bypassed)
{
    if (bypassed == IsBypassed())
        return false;
    mChanged = true;
    *mBypass = BoolToUBYTE(bypassed);
    if (!bypassed && IsBandPass())
        StartTransition();
    else
        RefreshAndSendAll();
    return true;
}

bool cSideChainPEQUnit::SetBandPass(bool on)
{
    if (on == IsBandPass())
        return false;
    mChanged = true;
    *mBandPass = BoolToUBYTE(on);
    if (!IsBypassed() && on)
        StartTransition();
    else
        RefreshAndSendAll();
    return true;
}

bool cSideChainPEQUnit::SetBandPassFreq(UWORD code)
{
    if (code == *mBandPassFrequency)
        return false;
    mChanged = true;
    *mBandPassFrequency = code;
    if (!IsBandPass())
        return false;
    if (!mTransition)
        RefreshAndSendAll();
    return true;
}

bool cSideChainPEQUnit::SetBandGain(UBYTE band, GAIN gain)
{
    if (band >= mBands || gain == mStore.mGains[band])
        return false;
    mStore.mGains[band] = gain;
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandFrequency(UBYTE band, UWORD code)
{
    if (band >= mBands || code == mStore.mFrequencies[band])
        return false;
    mStore.mFrequencies[band] = code;
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandWidthIndex(UBYTE band, UWORD word)
{
    word = ParametricEQDesign::StoredWidthWord(word);
    if (band >= mBands || word == mStore.mWidths[band])
        return false;
    mStore.mWidths[band] = word;
    ClearExplicitQ(band);
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandType(UBYTE band, ULONG type)
{
    if (band >= mBands || type == mStore.mTypes[band])
        return false;
    mStore.mTypes[band] = type;
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandQType(UBYTE band, UBYTE qType)
{
    if (band >= mBands || qType == mStore.mQTypes[band])
        return false;
    mStore.mQTypes[band] = qType;
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::SetBandBypass(UBYTE band, bool bypass)
{
    if (band >= mBands || BoolToUBYTE(bypass) == mStore.mBandBypasses[band])
        return false;
    mStore.mBandBypasses[band] = BoolToUBYTE(bypass);
    mChanged = true;
    RefreshBand(band, false);
    SendBandCoeffsToDriver(band);
    return true;
}

bool cSideChainPEQUnit::StoreBand(UBYTE band, const sBandRecord &record)
{
    bool differed = false;
    auto store = [&differed](auto &field, auto value) {
        if (field != value)
        {
            field = value;
            differed = true;
        }
    };
    store(mStore.mGains[band], record.mGain);
    store(mStore.mFrequencies[band], record.mFrequency);
    store(mStore.mWidths[band], record.mWidth);
    store(mStore.mTypes[band], ULONG(record.mType));
    store(mStore.mQTypes[band], record.mQType);
    store(mStore.mBandBypasses[band], BoolToUBYTE(record.mBypass));
    for (int i = 0; i < 5; ++i)
        store(mStore.mCoefficients[5 * band + i], record.mWords[i]);
    ClearExplicitQ(band);
    return differed;
}

void cSideChainPEQUnit::SetBandFullData(UBYTE band, const sBandRecord &record, bool send)
{
    if (band >= mBands)
        return;
    mChanged = true;
    StoreBand(band, record);
    if (send && !mTransition)
        SendBandCoeffsToDriver(band);
}

bool cSideChainPEQUnit::UpdateBandFullData(UBYTE band, const sBandRecord &record)
{
    if (band >= mBands)
        return false;
    const bool differed = StoreBand(band, record);
    if (differed)
        mChanged = true;
    return differed;
}

void cSideChainPEQUnit::SetBandDataWithQ(UBYTE band, GAIN gain, UWORD frequency, double q, ULONG type, UBYTE qType,
                                         bool bypass)
{
    if (band >= mBands)
        return;
    const bool differed = gain != mStore.mGains[band] || frequency != mStore.mFrequencies[band] || !mExplicitQ[band] ||
                          q != mExplicitQValue[band] || type != mStore.mTypes[band] || qType != mStore.mQTypes[band] ||
                          BoolToUBYTE(bypass) != mStore.mBandBypasses[band];
    mStore.mGains[band] = gain;
    mStore.mFrequencies[band] = frequency;
    mExplicitQ[band] = 1;
    mExplicitQValue[band] = q;
    mStore.mWidths[band] = 0;
    mStore.mTypes[band] = type;
    mStore.mQTypes[band] = qType;
    mStore.mBandBypasses[band] = BoolToUBYTE(bypass);
    if (differed)
        mChanged = true;
}

bool cSideChainPEQUnit::PartialSetParametricData(bool bypass, bool bandPass, UWORD bandPassFrequency)
{
    bool changed = false;
    if (bypass != IsBypassed())
    {
        *mBypass = BoolToUBYTE(bypass);
        changed = true;
        if (!bypass && IsBandPass())
            StartTransition();
    }
    if (bandPass != IsBandPass())
    {
        *mBandPass = BoolToUBYTE(bandPass);
        changed = true;
        if (!IsBypassed() && bandPass)
            StartTransition();
    }
    if (bandPassFrequency != *mBandPassFrequency)
    {
        *mBandPassFrequency = bandPassFrequency;
        changed = true;
    }
    if (changed)
        mChanged = true;
    return changed;
}

void cSideChainPEQUnit::CompleteParametricData(bool bypass, bool bandPass, UWORD bandPassFrequency)
{
    const ULONG startsBefore = mTransitionStarts;
    PartialSetParametricData(bypass, bandPass, bandPassFrequency);
    if (mTransitionStarts == startsBefore)
        RefreshAndSendAll();
}
