// The processed band levels of the real-time analysers: one analyser's
// record (RMS, current peak and maximum per band, the dominant bands and
// the source level) and the combined record of both analysers with the
// channel each measures, which is the unit of the RTA meter message.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cJTNetMessage;

struct sRTAProcessedMeterData
{
    static constexpr UBYTE MESSAGE_VERSION_1 = 0;
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = MESSAGE_VERSION_1;
    static constexpr int NUMBER_OF_BANDS = 61;
    static constexpr int SIZE_OF_DATA = 371;
    static constexpr GAIN NO_LEVEL = -32767;
    static constexpr UBYTE NO_BAND = 0xFF;

    enum eRTADataType : int
    {
        RTA_DATA_RMS = 0,
        RTA_DATA_CURRENT_PEAK = 1,
        RTA_DATA_MAX = 2
    };

    // The graphic EQ's 28 bands read the analyser bands 4, 6, ... 58.
    static constexpr int NUMBER_OF_GEQ_BANDS = 28;
    static UBYTE RTABandForGEQBand(UBYTE geqBand) { return UBYTE(4 + 2 * geqBand); }
    // Levels at or below this (-80 dB) make no band dominant.
    static constexpr GAIN DOMINANT_FLOOR = -20480;

    static int GetSizeofData() { return SIZE_OF_DATA; }
    // Every level to no level, both dominant bands to none.
    void ResetData();
    // No level, traced, for a band above 60 or an unknown type.
    GAIN GetBandGain(eRTADataType type, UBYTE band) const;
    void SetBandGain(eRTADataType type, UBYTE band, GAIN gain);
    // The current peak and the maximum of the analyser band under a GEQ
    // band; no level for NO_BAND, and traced for another band above 27.
    GAIN GetRTADataForGEQBand(UBYTE geqBand) const;
    GAIN GetRTAMaxDataForGEQBand(UBYTE geqBand) const;
    // The loudest analyser band and the loudest GEQ band by current peak,
    // the first of equal maxima; none when nothing is above -80 dB.
    void CalculateDominantBands();

    void PackMessage(cJTNetMessage &message, UWORD &cursor) const;
    // True when a field changed. A record that does not fit in the message
    // or has another version is traced and leaves the record unchanged.
    bool UnpackMessage(const cJTNetMessage &message, UWORD &cursor);
    // With `skip` only moves the cursor past the record.
    bool SelectivelyUnpackMessage(bool skip, const cJTNetMessage &message, UWORD &cursor);

    GAIN mRMS[NUMBER_OF_BANDS];
    GAIN mCurrentPeak[NUMBER_OF_BANDS];
    GAIN mMax[NUMBER_OF_BANDS];
    UBYTE mDominantRTABand;
    UBYTE mDominantGEQBand;
    GAIN mSourceLevel;
};

struct sRTACombinedMeterData
{
    static constexpr UBYTE MESSAGE_VERSION_1 = 0;
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = MESSAGE_VERSION_1;
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr int KEYS_SIZE = 4;
    static constexpr int SIZE_OF_DATA = 1 + KEYS_SIZE + NUMBER_OF_RTAS * sRTAProcessedMeterData::SIZE_OF_DATA;

    // Both keys none; the processed records reset.
    sRTACombinedMeterData();

    static int GetSizeofData() { return SIZE_OF_DATA; }
    void ResetData();
    void SetChannelStripKey(const sChannelStripKey &key, UBYTE rta);
    void SetChannelStripKeyAndReset(const sChannelStripKey &key, UBYTE rta);

    void PackMessage(cJTNetMessage &message, UWORD &cursor) const;
    bool UnpackMessage(const cJTNetMessage &message, UWORD &cursor);
    // As UnpackMessage, but an analyser whose skip flag is set keeps its key
    // and record. The whole record must lie within the message; a shorter
    // message or another version is traced and changes nothing.
    bool SelectivelyUnpackMessage(const bool skip[NUMBER_OF_RTAS], const cJTNetMessage &message, UWORD &cursor);

    // Which analyser a display of `channel` shows: 0, 1 or NO_RTA. One that
    // follows the selection comes first, and a match of the channel before
    // a match of the PAFL bus `pafl`.
    static constexpr UBYTE NO_RTA = 255;
    UBYTE GetRTADataToUse(const bool follow[NUMBER_OF_RTAS], const sChannelStripKey &channel, UBYTE pafl) const;
    static UBYTE GetRTADataToUse(const bool follow[NUMBER_OF_RTAS], const sChannelStripKey keys[NUMBER_OF_RTAS],
                                 const sChannelStripKey &channel, UBYTE pafl);
    // Reads a combined message and unpacks into `target` only the record of
    // the analyser that shows `channel`; resets `target` and is false when
    // none does or the message is bad.
    static bool SetFromCombinedMessage(sRTAProcessedMeterData &target, const cJTNetMessage &message, UWORD &cursor,
                                       const bool follow[NUMBER_OF_RTAS], const sChannelStripKey &channel, UBYTE pafl);

    sChannelStripKey mChannelStripKey[NUMBER_OF_RTAS];
    sRTAProcessedMeterData mRTAData[NUMBER_OF_RTAS];
};
