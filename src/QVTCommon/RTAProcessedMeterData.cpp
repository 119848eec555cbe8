/*
 * Stores the processed levels of the analysers, finds their dominant bands, and carries them in
 * messages, either one analyser's record or a combined record with a channel key for each. The
 * combined form handles its version and keys, then hands one cursor from record to record, so each
 * record must advance it by its fixed size. Unpacking returns whether a stored value changed, so
 * false covers both an unchanged and a refused record. SetFromCombinedMessage instead picks the
 * one analyser that suits a channel and returns whether its record was there to read.
 */
#include "QVTCommon/RTAProcessedMeterData.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <initializer_list>

namespace RTAProcessedMeterDataDetail
{
// Gives the getter and the setter one shared mapping from type to array. Both trace the null that
// an unknown type yields.
GAIN *Array(sRTAProcessedMeterData &data, int type)
{
    switch (type)
    {
    case sRTAProcessedMeterData::RTA_DATA_RMS:
        return data.mRMS;
    case sRTAProcessedMeterData::RTA_DATA_CURRENT_PEAK:
        return data.mCurrentPeak;
    case sRTAProcessedMeterData::RTA_DATA_MAX:
        return data.mMax;
    default:
        return nullptr;
    }
}

// Reads one level; true when it differs from the stored one, which it
// replaces.
bool ReadGain(const cJTNetMessage &message, int offset, GAIN &stored)
{
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(offset));
    if (gain == stored)
        return false;
    stored = gain;
    return true;
}

// The sum is made in int, so a cursor near the top of its range cannot wrap and seem to fit: 65530
// + 10 stays 65540.
bool Fits(const cJTNetMessage &message, UWORD cursor, int size)
{
    return int(cursor) + size <= int(message.GetLength());
}
} // namespace RTAProcessedMeterDataDetail

void sRTAProcessedMeterData::ResetData()
{
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        mRMS[band] = mCurrentPeak[band] = mMax[band] = NO_LEVEL;
    mDominantRTABand = NO_BAND;
    mDominantGEQBand = NO_BAND;
    mSourceLevel = NO_LEVEL;
}

GAIN sRTAProcessedMeterData::GetBandGain(eRTADataType type, UBYTE band) const
{
    if (band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("RTABand out of range!: %d", int(band));
        return NO_LEVEL;
    }
    // The const_cast only lets this const method share Array; the levels are read through a
    // pointer to const.
    const GAIN *array = RTAProcessedMeterDataDetail::Array(const_cast<sRTAProcessedMeterData &>(*this), type);
    if (array == nullptr)
    {
        ERR_TRACE("Unhandled eRTADataType: %d", int(type));
        return NO_LEVEL;
    }
    return array[band];
}

void sRTAProcessedMeterData::SetBandGain(eRTADataType type, UBYTE band, GAIN gain)
{
    if (band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("RTABand out of range!: %d", int(band));
        return;
    }
    GAIN *array = RTAProcessedMeterDataDetail::Array(*this, type);
    if (array == nullptr)
    {
        ERR_TRACE("Unhandled eRTADataType: %d", int(type));
        return;
    }
    array[band] = gain;
}

GAIN sRTAProcessedMeterData::GetRTADataForGEQBand(UBYTE geqBand) const
{
    // NO_BAND is a normal input, since mDominantGEQBand can hold it, so it is answered without a
    // trace. Other numbers beyond the range are traced.
    if (geqBand == NO_BAND)
        return NO_LEVEL;
    if (geqBand >= NUMBER_OF_GEQ_BANDS)
    {
        ERR_TRACE("Geq band out of range! %d", int(geqBand));
        return NO_LEVEL;
    }
    return mCurrentPeak[RTABandForGEQBand(geqBand)];
}

GAIN sRTAProcessedMeterData::GetRTAMaxDataForGEQBand(UBYTE geqBand) const
{
    if (geqBand == NO_BAND)
        return NO_LEVEL;
    if (geqBand >= NUMBER_OF_GEQ_BANDS)
    {
        ERR_TRACE("Geq band out of range! %d", int(geqBand));
        return NO_LEVEL;
    }
    return mMax[RTABandForGEQBand(geqBand)];
}

// Works from mCurrentPeak, so it must run after the peaks are updated. A band has to exceed the
// floor and the best so far: if bands 3 and 7 share the highest peak, 3 is kept, and if no peak
// exceeds the floor the result is NO_BAND.
void sRTAProcessedMeterData::CalculateDominantBands()
{
    GAIN best = DOMINANT_FLOOR;
    mDominantRTABand = NO_BAND;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        if (mCurrentPeak[band] > best)
        {
            best = mCurrentPeak[band];
            mDominantRTABand = UBYTE(band);
        }
    // The floor must be restored. The GEQ bands read the same peaks, so none could exceed the
    // maximum left by the first loop.
    best = DOMINANT_FLOOR;
    mDominantGEQBand = NO_BAND;
    for (int band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
        if (mCurrentPeak[RTABandForGEQBand(UBYTE(band))] > best)
        {
            best = mCurrentPeak[RTABandForGEQBand(UBYTE(band))];
            mDominantGEQBand = UBYTE(band);
        }
}

// One version byte, three arrays of two-byte levels, two band bytes and the two-byte source level.
// The local offset walks these while the cursor moves by SIZE_OF_DATA, so a change of layout must
// change that constant too.
void sRTAProcessedMeterData::PackMessage(cJTNetMessage &message, UWORD &cursor) const
{
    int offset = cursor;
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, offset++);
    for (const GAIN *array : {mRMS, mCurrentPeak, mMax})
        for (int band = 0; band < NUMBER_OF_BANDS; ++band, offset += 2)
            message.SetDataBufferUWORD(GainToUWORD(array[band]), offset);
    message.SetDataBufferUBYTE(mDominantRTABand, offset++);
    message.SetDataBufferUBYTE(mDominantGEQBand, offset++);
    message.SetDataBufferUWORD(GainToUWORD(mSourceLevel), offset);
    cursor = UWORD(cursor + SIZE_OF_DATA);
}

bool sRTAProcessedMeterData::UnpackMessage(const cJTNetMessage &message, UWORD &cursor)
{
    using namespace RTAProcessedMeterDataDetail;
    // The whole record is checked before any of it is read, so a short one changes neither the
    // levels nor the cursor.
    if (!Fits(message, cursor, SIZE_OF_DATA))
    {
        ERR_TRACE("RTAProcessedMeterData of %d bytes at %d is too short", int(message.GetLength()), int(cursor));
        return false;
    }
    int offset = cursor;
    const UBYTE version = message.GetDataBufferUBYTE(offset++);
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTAProcessedMeterData Version: %d", int(version));
        cursor = UWORD(cursor + 1);
        return false;
    }
    bool changed = false;
    // Array order and step must match PackMessage. With |= each level is read even after a change
    // was found; a short-circuiting || would leave the later ones stale.
    for (GAIN *array : {mRMS, mCurrentPeak, mMax})
        for (int band = 0; band < NUMBER_OF_BANDS; ++band, offset += 2)
            changed |= ReadGain(message, offset, array[band]);
    // The dominant bands are taken from the sender and not worked out again from the peaks.
    for (UBYTE *band : {&mDominantRTABand, &mDominantGEQBand})
    {
        const UBYTE value = message.GetDataBufferUBYTE(offset++);
        changed |= value != *band;
        *band = value;
    }
    changed |= ReadGain(message, offset, mSourceLevel);
    cursor = UWORD(cursor + SIZE_OF_DATA);
    return changed;
}

bool sRTAProcessedMeterData::SelectivelyUnpackMessage(bool skip, const cJTNetMessage &message, UWORD &cursor)
{
    if (skip)
    {
        // The cursor still passes the skipped record, so the next analyser is read from its own
        // start. No length is checked here; the combined unpack has done so beforehand.
        cursor = UWORD(cursor + SIZE_OF_DATA);
        return false;
    }
    return UnpackMessage(message, cursor);
}

sRTACombinedMeterData::sRTACombinedMeterData()
{
    ResetData();
}

void sRTACombinedMeterData::ResetData()
{
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        mChannelStripKey[rta] = UNUSED_CHANNEL_KEY;
        mRTAData[rta].ResetData();
    }
}

// Changes the key alone and keeps the levels, unlike SetChannelStripKeyAndReset.
void sRTACombinedMeterData::SetChannelStripKey(const sChannelStripKey &key, UBYTE rta)
{
    if (rta >= NUMBER_OF_RTAS)
    {
        ERR_TRACE("RTA number out of range: %d", int(rta));
        return;
    }
    mChannelStripKey[rta] = key;
}

void sRTACombinedMeterData::SetChannelStripKeyAndReset(const sChannelStripKey &key, UBYTE rta)
{
    if (rta >= NUMBER_OF_RTAS)
    {
        ERR_TRACE("RTA number out of range: %d", int(rta));
        return;
    }
    mChannelStripKey[rta] = key;
    // The stored levels were measured for the previous key and must not stand under the new one.
    mRTAData[rta].ResetData();
}

void sRTACombinedMeterData::PackMessage(cJTNetMessage &message, UWORD &cursor) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, cursor);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        // Each analyser has a type byte and a number byte: analyser 0 at cursor + 1 and + 2,
        // analyser 1 at + 3 and + 4.
        message.SetDataBufferUBYTE(UBYTE(mChannelStripKey[rta].mChannelStripType), cursor + 1 + 2 * rta);
        message.SetDataBufferUBYTE(mChannelStripKey[rta].mChannelStripNumber, cursor + 2 + 2 * rta);
    }
    cursor = UWORD(cursor + 1 + KEYS_SIZE);
    for (const sRTAProcessedMeterData &data : mRTAData)
        data.PackMessage(message, cursor);
}

bool sRTACombinedMeterData::UnpackMessage(const cJTNetMessage &message, UWORD &cursor)
{
    const bool none[NUMBER_OF_RTAS] = {false, false};
    return SelectivelyUnpackMessage(none, message, cursor);
}

bool sRTACombinedMeterData::SelectivelyUnpackMessage(const bool skip[NUMBER_OF_RTAS], const cJTNetMessage &message,
                                                     UWORD &cursor)
{
    // This one check covers the keys and every record, including those that are skipped.
    if (!RTAProcessedMeterDataDetail::Fits(message, cursor, SIZE_OF_DATA))
    {
        ERR_TRACE("RTACombinedMeterData of %d bytes at %d is too short", int(message.GetLength()), int(cursor));
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(cursor);
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTACombinedMeterData Version: %d", int(version));
        cursor = UWORD(cursor + 1);
        return false;
    }
    bool changed = false;
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(cursor + 1 + 2 * rta)),
                                   message.GetDataBufferUBYTE(cursor + 2 + 2 * rta)};
        // A skipped analyser keeps its old key as well as its old levels, so the two still belong
        // together.
        if (skip[rta] || key == mChannelStripKey[rta])
            continue;
        mChannelStripKey[rta] = key;
        changed = true;
    }
    cursor = UWORD(cursor + 1 + KEYS_SIZE);
    // Every analyser is visited, changed or not, because each call moves the cursor on to the next
    // record.
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        changed |= mRTAData[rta].SelectivelyUnpackMessage(skip[rta], message, cursor);
    return changed;
}

UBYTE sRTACombinedMeterData::GetRTADataToUse(const bool follow[NUMBER_OF_RTAS], const sChannelStripKey &channel,
                                             UBYTE pafl) const
{
    return GetRTADataToUse(follow, mChannelStripKey, channel, pafl);
}

// If analyser 0 does not follow but holds the channel itself, and analyser 1 follows and holds the
// PAFL key, the answer is 1, because following outranks the exact match. Between equals the lower
// number wins, and NO_RTA means that no key matched.
UBYTE sRTACombinedMeterData::GetRTADataToUse(const bool follow[NUMBER_OF_RTAS],
                                             const sChannelStripKey keys[NUMBER_OF_RTAS],
                                             const sChannelStripKey &channel, UBYTE pafl)
{
    const sChannelStripKey paflKey{STEREO_PAFL_CHANNEL, pafl};
    // Following analysers first, then the others; within each, an exact
    // match before the PAFL bus.
    for (bool following : {true, false})
        for (const sChannelStripKey *wanted : {&channel, &paflKey})
            for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
                if (follow[rta] == following && keys[rta] == *wanted)
                    return rta;
    return NO_RTA;
}

// On each path that returns false the target is reset, so levels from an earlier message do not
// linger.
bool sRTACombinedMeterData::SetFromCombinedMessage(sRTAProcessedMeterData &target, const cJTNetMessage &message,
                                                   UWORD &cursor, const bool follow[NUMBER_OF_RTAS],
                                                   const sChannelStripKey &channel, UBYTE pafl)
{
    // Only the version and keys are needed to choose an analyser. The chosen record is checked by
    // itself later, so a message cut off after that record still serves.
    if (!RTAProcessedMeterDataDetail::Fits(message, cursor, 1 + KEYS_SIZE))
    {
        ERR_TRACE("RTACombinedMeterData of %d bytes at %d is too short", int(message.GetLength()), int(cursor));
        target.ResetData();
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(cursor);
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTACombinedMeterData Version: %d", int(version));
        cursor = UWORD(cursor + 1);
        target.ResetData();
        return false;
    }
    sChannelStripKey keys[NUMBER_OF_RTAS];
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        keys[rta] = sChannelStripKey{eChannelStripType(message.GetDataBufferUBYTE(cursor + 1 + 2 * rta)),
                                     message.GetDataBufferUBYTE(cursor + 2 + 2 * rta)};
    cursor = UWORD(cursor + 1 + KEYS_SIZE);
    const UBYTE rta = GetRTADataToUse(follow, keys, channel, pafl);
    if (rta == NO_RTA)
    {
        target.ResetData();
        return false;
    }
    // Analyser 0 needs no step and analyser 1 one record. After a successful read the cursor
    // stands just past the chosen record, which is the end of the combined record only when the
    // last analyser was chosen.
    cursor = UWORD(cursor + rta * sRTAProcessedMeterData::SIZE_OF_DATA);
    // Must be worked out before UnpackMessage moves the cursor. That call's own result cannot
    // stand in for it, being false also for a good record with unchanged levels.
    const bool fits = RTAProcessedMeterDataDetail::Fits(message, cursor, sRTAProcessedMeterData::SIZE_OF_DATA);
    target.UnpackMessage(message, cursor);
    // UnpackMessage leaves the target as it was when the record does not fit, so the old levels
    // are cleared here.
    if (!fits)
        target.ResetData();
    return fits;
}
