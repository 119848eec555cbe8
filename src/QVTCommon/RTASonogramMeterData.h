// The sonogram frame of the real-time analysers: per analyser the level
// of each of its 61 bands and a flag that clears its sonogram. A frame of
// both analysers travels as one 249-byte record (version byte, then 124
// bytes per analyser); `sSonogramData` is one analyser's frame as the
// sonogram builder keeps it in its rings, without a wire form.
//
// Plain values; any thread that owns the copy.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;
struct sRTASonogramCombinedMeterData;

struct sRTASonogramMeterData
{
    // The quantity a frame carries per band; only the band level exists.
    enum eRTASonogramDataType : int
    {
        RTA_SONOGRAM_DATA_LEVEL = 0
    };

    static constexpr UBYTE MESSAGE_VERSION_1 = 0;
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = MESSAGE_VERSION_1;
    static constexpr int NUMBER_OF_BANDS = 61;
    static constexpr int SIZE_OF_DATA = 1 + 2 * NUMBER_OF_BANDS + 1;
    static constexpr GAIN NO_LEVEL = -32767;

    // Every band without level, the clear flag set.
    sRTASonogramMeterData() { ResetData(); }
    void ResetData();
    void ResetDataToZero();
    static int GetSizeofData() { return SIZE_OF_DATA; }

    // No level, traced, for a band above 60 (tested first) or another type.
    GAIN GetBandGain(eRTASonogramDataType type, UBYTE band) const;
    void SetBandGain(eRTASonogramDataType type, UBYTE band, GAIN gain);

    // Writes the record at the cursor and advances it; the caller sizes the
    // message.
    void PackMessage(cJTNetMessage &message, UWORD &cursor) const;
    // True when a level or the flag changed. A record that does not fit in
    // the message is traced and changes nothing; another version is traced,
    // only its version byte is taken and the record stays as it was.
    bool UnpackMessage(const cJTNetMessage &message, UWORD &cursor);
    void PrintData() const {}

    // Test patterns; the flag stays as it is.
    void CalibrateDataDecreasing();
    void CalibrateDataIncreasing();
    void CalibrateDataKeyBands();

    GAIN mBandGains[NUMBER_OF_BANDS];
    bool mResetSonogram;
};

struct sRTASonogramCombinedMeterData
{
    static constexpr UBYTE MESSAGE_VERSION_1 = 0;
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = MESSAGE_VERSION_1;
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr int SIZE_OF_DATA = 1 + NUMBER_OF_RTAS * sRTASonogramMeterData::SIZE_OF_DATA;

    void ResetData();
    void ResetDataToZero();
    static int GetSizeofData() { return SIZE_OF_DATA; }
    void PackMessage(cJTNetMessage &message, UWORD &cursor) const;
    // Both analysers' records are read, the second also when the first did
    // not change. A frame shorter than the record is traced and changes
    // nothing; another version is traced and only its byte is taken.
    bool UnpackMessage(const cJTNetMessage &message, UWORD &cursor);
    void PrintData() const {}
    void CalibrateDataDecreasing();
    void CalibrateDataIncreasing();
    void CalibrateDataKeyBands();

    sRTASonogramMeterData mRTAData[NUMBER_OF_RTAS];
};

struct sSonogramData
{
    static constexpr int NUMBER_OF_BANDS = sRTASonogramMeterData::NUMBER_OF_BANDS;
    // Each side of a difference counts as no lower than -80 dB.
    static constexpr GAIN DIFFERENCE_FLOOR = -20480;

    sSonogramData() { ResetData(); }
    void ResetData();
    void ResetDataToZero();
    void SetData(const sRTASonogramMeterData &data);
    void SetRTABandGain(sRTASonogramMeterData::eRTASonogramDataType type, UBYTE band, GAIN gain);
    // Per band max(first, -80 dB) - max(second, -80 dB), held within
    // -32767..32767; the flag stays as it is.
    void SetGainLimitedDifferenceData(const sRTASonogramCombinedMeterData &data);

    GAIN mBandGains[NUMBER_OF_BANDS];
    bool mResetSonogram;
};
