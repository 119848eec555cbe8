// The analysers' frames: raw band levels into the RMS, current-peak and
// maximum views, the dominant bands and a sonogram frame, published on
// 0x1012 and then 0x1013 on every frame (one every 20 ms).
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

// Both analysers are finished before anything is sent, because each of the two messages carries
// the data of both. No sender is named, so nobody is left out.
void cRTAControlNetObject::ProcessRTAMeterData(const sRTAMeterDataRaw (&raw)[NUMBER_OF_RTAS])
{
    namespace P = RTAControlProtocol;
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        ProcessOneRTA(rta, raw[rta]);
    UWORD cursor = 0;
    mInformMessage.SetLength(P::METER_DATA_LENGTH);
    mMeterData.PackMessage(mInformMessage, cursor);
    Announce(P::P_METER_DATA, P::METER_DATA_LENGTH);
    // The same message object now takes the sonogram, so the meter data must already have been
    // announced.
    cursor = 0;
    mInformMessage.SetLength(P::SONOGRAM_FRAME_LENGTH);
    mSonogramData.PackMessage(mInformMessage, cursor);
    Announce(P::P_SONOGRAM_FRAME, P::SONOGRAM_FRAME_LENGTH);
}

void cRTAControlNetObject::ProcessOneRTA(int rta, const sRTAMeterDataRaw &raw)
{
    sFrameFlags &flags = mFlags[rta];
    // Counts a channel change down, one step per frame. With a count of 25, the first 24 frames
    // are blanked and the 25th loads the raw levels afresh, which at 20 ms a frame is about half a
    // second.
    if (flags.mChannelChangePending)
    {
        if (--flags.mFramesToGo <= 0)
        {
            flags.mChannelChangePending = false;
            flags.mClear = false;
            flags.mReload = true;
        }
        else
            flags.mClear = true;
    }
    sRTAProcessedMeterData &views = mMeterData.mRTAData[rta];
    sRTASonogramMeterData &sonogram = mSonogramData.mRTAData[rta];
    // A reset comes before blanking and reloading and uses up a pending reload, as it takes the
    // raw levels itself. During a countdown it shows one frame of levels, and the next frame goes
    // on with the countdown.
    if (flags.mReset)
    {
        flags.mReset = false;
        flags.mReload = false;
        TakeRaw(rta, raw);
        // The request decides whether the sonogram restarts too; the views restart either way.
        sonogram.mResetSonogram = flags.mResetSonogram;
        flags.mResetSonogram = false;
        return;
    }
    if (flags.mClear)
    {
        flags.mClear = false;
        ClearViews(rta);
        sonogram.mResetSonogram = true;
        return;
    }
    if (flags.mReload)
    {
        flags.mReload = false;
        TakeRaw(rta, raw);
        sonogram.mResetSonogram = false;
        return;
    }
    // The coefficients come from the record that GetControlRTANumber names, which need not be this
    // analyser's own.
    const sRTAControlData &control = mControl[Index(GetControlRTANumber(UBYTE(rta)))];
    const GAIN *bands = raw.BandGains();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        SmoothBand(rta, band, bands[band], control);
    views.mSourceLevel = raw.SourceLevel();
    // Follows the loop so that the dominant bands match the new levels.
    views.CalculateDominantBands();
    sonogram.mResetSonogram = false;
}

void cRTAControlNetObject::TakeRaw(int rta, const sRTAMeterDataRaw &raw)
{
    sRTAProcessedMeterData &views = mMeterData.mRTAData[rta];
    sRTASonogramMeterData &sonogram = mSonogramData.mRTAData[rta];
    const GAIN *bands = raw.BandGains();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        views.mRMS[band] = views.mCurrentPeak[band] = views.mMax[band] = sonogram.mBandGains[band] = bands[band];
    // The source level is copied as it is and never smoothed.
    views.mSourceLevel = raw.SourceLevel();
    views.CalculateDominantBands();
}

void cRTAControlNetObject::ClearViews(int rta)
{
    sRTAProcessedMeterData &views = mMeterData.mRTAData[rta];
    sRTASonogramMeterData &sonogram = mSonogramData.mRTAData[rta];
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        views.mRMS[band] = views.mCurrentPeak[band] = views.mMax[band] = sonogram.mBandGains[band] =
            sRTAProcessedMeterData::NO_LEVEL;
    views.mSourceLevel = sRTAProcessedMeterData::NO_LEVEL;
    views.CalculateDominantBands();
}

void cRTAControlNetObject::SmoothBand(int rta, int band, GAIN raw, const sRTAControlData &control)
{
    sRTAProcessedMeterData &views = mMeterData.mRTAData[rta];
    mSonogramData.mRTAData[rta].mBandGains[band] = raw;
    // On the words the smoothing is linear in dB.
    const float weight = control.mLFDamping ? float(RTA_FREQUENCY_WEIGHTS[band]) : 1.0f;
    const float d = float(GainToUWORD(raw));
    const float r = float(GainToUWORD(views.mRMS[band]));
    const float p = float(GainToUWORD(views.mCurrentPeak[band]));
    const UWORD m = GainToUWORD(views.mMax[band]);
    // Attack applies when the level rises above the RMS value, decay otherwise. With a = 0.25, an
    // RMS word of 1000 and a raw word of 2000 give 500 + 750 = 1250. The cast drops any fraction.
    const float a = (d > r ? control.mRMSAttackCoefficient : control.mRMSDecayCoefficient) * weight;
    views.mRMS[band] = UWORDToGain(UWORD((a * d) + ((1.0f - a) * r)));
    if (d > p)
        views.mCurrentPeak[band] = raw;
    else
    {
        // A peak jumps up at once but falls gradually towards the raw level: from 2000 with raw
        // 1000 and k = 0.25 it goes to 250 + 1500 = 1750.
        const float k = weight * control.mPeakCoefficient;
        views.mCurrentPeak[band] = UWORDToGain(UWORD((k * d) + ((1.0f - k) * p)));
    }
    // The maximum only rises here; it comes down again through TakeRaw or ClearViews.
    if (GainToUWORD(raw) > m)
        views.mMax[band] = raw;
}
