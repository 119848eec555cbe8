/*
 * Fills, packs, unpacks and subtracts the sonogram frames. Band and type arguments pass one shared
 * check, so an index out of range is traced and never reaches an array. A combined record is its
 * own version byte followed by two analyser records, and each step hands the same cursor on to the
 * next. Unpacking reports whether anything differs from what was held, so the target must be
 * initialised before it is compared. The same fill and check helpers also serve the local frame,
 * which takes over a received record or the difference of the two analysers.
 */
#include "QVTCommon/RTASonogramMeterData.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <algorithm>

namespace RTASonogramMeterDataDetail
{
// Gains count in steps of 1/256 dB, so this is -18 dB, stored as -4608.
constexpr GAIN KEY_BAND_LEVEL = GAIN(-18 * 256);
constexpr UBYTE KEY_BANDS[] = {8, 14, 20, 28, 34, 40, 48, 54};

// False, traced, for a band or a type the records do not have.
bool Addressable(int type, UBYTE band)
{
    if (band >= sRTASonogramMeterData::NUMBER_OF_BANDS)
    {
        ERR_TRACE("RTABand out of range!: %d", int(band));
        return false;
    }
    if (type != sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL)
    {
        ERR_TRACE("Unhandled eRTASonogramDataType: %d", int(type));
        return false;
    }
    return true;
}

// The sum is made in int: a cursor near 65535 plus the size would wrap in a UWORD and seem to fit.
// A record that ends exactly at the message length fits.
bool Fits(const cJTNetMessage &message, UWORD cursor, int size)
{
    return int(cursor) + size <= int(message.GetLength());
}

// The array reference fixes the length at 61, so a buffer of another size does not compile.
void Fill(GAIN (&bands)[sRTASonogramMeterData::NUMBER_OF_BANDS], GAIN level)
{
    std::fill(std::begin(bands), std::end(bands), level);
}
} // namespace RTASonogramMeterDataDetail

void sRTASonogramMeterData::ResetData()
{
    RTASonogramMeterDataDetail::Fill(mBandGains, NO_LEVEL);
    mResetSonogram = true;
}

// Zero is a real level of 0 dB, not the absence of one; the clear flag is raised just as in
// ResetData.
void sRTASonogramMeterData::ResetDataToZero()
{
    RTASonogramMeterDataDetail::Fill(mBandGains, 0);
    mResetSonogram = true;
}

GAIN sRTASonogramMeterData::GetBandGain(eRTASonogramDataType type, UBYTE band) const
{
    return RTASonogramMeterDataDetail::Addressable(type, band) ? mBandGains[band] : NO_LEVEL;
}

void sRTASonogramMeterData::SetBandGain(eRTASonogramDataType type, UBYTE band, GAIN gain)
{
    if (RTASonogramMeterDataDetail::Addressable(type, band))
        mBandGains[band] = gain;
}

void sRTASonogramMeterData::PackMessage(cJTNetMessage &message, UWORD &cursor) const
{
    // Band b lies at cursor + 1 + 2 * b, so band 60 takes bytes 121 and 122 and the flag byte 123.
    // The caller's cursor moves once, at the end, by the full 124.
    int offset = cursor;
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, offset++);
    for (int band = 0; band < NUMBER_OF_BANDS; ++band, offset += 2)
        message.SetDataBufferUWORD(GainToUWORD(mBandGains[band]), offset);
    message.SetDataBufferUBYTE(BoolToUBYTE(mResetSonogram), offset);
    cursor = UWORD(cursor + SIZE_OF_DATA);
}

bool sRTASonogramMeterData::UnpackMessage(const cJTNetMessage &message, UWORD &cursor)
{
    if (!RTASonogramMeterDataDetail::Fits(message, cursor, SIZE_OF_DATA))
    {
        ERR_TRACE("RTASonogramMeterData of %d bytes at %d is too short", int(message.GetLength()), int(cursor));
        return false;
    }
    int offset = cursor;
    const UBYTE version = message.GetDataBufferUBYTE(offset++);
    // The layout behind an unknown version is not known either, so the cursor passes the version
    // byte alone.
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTAProcessedMeterData Version: %d", int(version));
        cursor = UWORD(cursor + 1);
        return false;
    }
    bool changed = false;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band, offset += 2)
    {
        // Each level is compared before it is overwritten; afterwards the difference could no
        // longer be seen.
        const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(offset));
        changed |= gain != mBandGains[band];
        mBandGains[band] = gain;
    }
    const bool reset = UBYTEToBool(message.GetDataBufferUBYTE(offset));
    changed |= reset != mResetSonogram;
    mResetSonogram = reset;
    cursor = UWORD(cursor + SIZE_OF_DATA);
    return changed;
}

void sRTASonogramMeterData::CalibrateDataDecreasing()
{
    // Band 0 gets 0xF400, which read as a signed word is -3072 or -12 dB. Each band is 1 dB lower,
    // down to 0xB800 or -72 dB at band 60. The step through UWORD and SWORD turns the bit pattern
    // into the negative level.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        mBandGains[band] = GAIN(SWORD(UWORD(0xF400 - 0x100 * band)));
}

void sRTASonogramMeterData::CalibrateDataIncreasing()
{
    // The mirror image of the decreasing pattern: -72 dB at band 0, rising by 1 dB per band to -12
    // dB at band 60.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        mBandGains[band] = GAIN(SWORD(UWORD(0xB800 + 0x100 * band)));
}

void sRTASonogramMeterData::CalibrateDataKeyBands()
{
    // The fill must come first, as it would wipe the key bands; it leaves the other 53 bands
    // without level.
    RTASonogramMeterDataDetail::Fill(mBandGains, NO_LEVEL);
    for (UBYTE band : RTASonogramMeterDataDetail::KEY_BANDS)
        mBandGains[band] = RTASonogramMeterDataDetail::KEY_BAND_LEVEL;
}

void sRTASonogramCombinedMeterData::ResetData()
{
    for (sRTASonogramMeterData &data : mRTAData)
        data.ResetData();
}

void sRTASonogramCombinedMeterData::ResetDataToZero()
{
    for (sRTASonogramMeterData &data : mRTAData)
        data.ResetDataToZero();
}

void sRTASonogramCombinedMeterData::PackMessage(cJTNetMessage &message, UWORD &cursor) const
{
    // This version byte belongs to the combined record; each analyser record below writes another
    // of its own and advances the cursor by 124.
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, cursor);
    cursor = UWORD(cursor + 1);
    for (const sRTASonogramMeterData &data : mRTAData)
        data.PackMessage(message, cursor);
}

bool sRTASonogramCombinedMeterData::UnpackMessage(const cJTNetMessage &message, UWORD &cursor)
{
    // Checking all 249 bytes up front keeps a short frame from updating the first analyser and not
    // the second.
    if (!RTASonogramMeterDataDetail::Fits(message, cursor, SIZE_OF_DATA))
    {
        ERR_TRACE("RTASonogramCombinedMeterData of %d bytes at %d is too short", int(message.GetLength()),
                  int(cursor));
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(cursor);
    cursor = UWORD(cursor + 1);
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTACombinedMeterData Version: %d", int(version));
        return false;
    }
    bool changed = false;
    // The |= evaluates its right side even when `changed` is already true. A short-circuiting ||
    // would skip the second record after a change in the first, and leave the cursor in front of
    // it.
    for (sRTASonogramMeterData &data : mRTAData)
        changed |= data.UnpackMessage(message, cursor);
    return changed;
}

void sRTASonogramCombinedMeterData::CalibrateDataDecreasing()
{
    for (sRTASonogramMeterData &data : mRTAData)
        data.CalibrateDataDecreasing();
}

void sRTASonogramCombinedMeterData::CalibrateDataIncreasing()
{
    for (sRTASonogramMeterData &data : mRTAData)
        data.CalibrateDataIncreasing();
}

void sRTASonogramCombinedMeterData::CalibrateDataKeyBands()
{
    for (sRTASonogramMeterData &data : mRTAData)
        data.CalibrateDataKeyBands();
}

void sSonogramData::ResetData()
{
    RTASonogramMeterDataDetail::Fill(mBandGains, sRTASonogramMeterData::NO_LEVEL);
    mResetSonogram = true;
}

void sSonogramData::ResetDataToZero()
{
    RTASonogramMeterDataDetail::Fill(mBandGains, 0);
    mResetSonogram = true;
}

// The clear flag is copied along with the levels, so a flag set here earlier is replaced, not
// merged.
void sSonogramData::SetData(const sRTASonogramMeterData &data)
{
    std::copy(std::begin(data.mBandGains), std::end(data.mBandGains), std::begin(mBandGains));
    mResetSonogram = data.mResetSonogram;
}

void sSonogramData::SetRTABandGain(sRTASonogramMeterData::eRTASonogramDataType type, UBYTE band, GAIN gain)
{
    if (RTASonogramMeterDataDetail::Addressable(type, band))
        mBandGains[band] = gain;
}

void sSonogramData::SetGainLimitedDifferenceData(const sRTASonogramCombinedMeterData &data)
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        // The floor keeps NO_LEVEL from counting as -128 dB: no level against -10 dB gives -20480
        // + 2560 = -17920, or -70 dB. The int arithmetic matters because 32767 - -20480 = 53247
        // does not fit a signed 16-bit word, hence the clamp before the cast.
        const int first = std::max<int>(data.mRTAData[0].mBandGains[band], DIFFERENCE_FLOOR);
        const int second = std::max<int>(data.mRTAData[1].mBandGains[band], DIFFERENCE_FLOOR);
        mBandGains[band] = GAIN(std::clamp(first - second, -32767, 32767));
    }
}
