// An input channel's high-pass filter: a corner frequency, one of four
// slopes and a bypass, computed into two cascaded sections of the input
// FPGA processor. Keeps its settings in the rack's non-volatile store,
// answers scenes with a versioned status and echoes changes to MIDI.
//
// Message-dispatch thread only (MIDI calls included).
#pragma once

#include "RirizOdu/Core/AudioObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cHighPassFilterDriver;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;

class cHighPassFilter : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 13137;
    static constexpr UWORD SENTINEL_END = 11354;
    static constexpr UWORD DEFAULT_FREQUENCY = 21398; // about 100 Hz
    static constexpr int NUMBER_OF_WORDS = 10;
    // Codes above this design at it (20 kHz): the designs need f below fs/2.
    static constexpr UWORD HIGHEST_DESIGN_FREQUENCY = 56622;

    cHighPassFilter(const char *name, cHighPassFilterDriver *driver, cNonVolatileStorageManager &storage);
    ~cHighPassFilter() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetFrequency(UWORD code);
    void SetStageBoxMIDIManager(cStageBoxMIDIManager *manager, eChannelStripType stripType, UBYTE channel);
    void MIDISetHPFBypassed(bool bypassed);
    void MIDISetHPFFreqParameter(UBYTE value);
    void NotifyMIDIHPFFreq();
    void NotifyMIDIHPFBypass();
    // Defaults (about 100 Hz, 12 dB, bypassed), written and informed.
    void Reset();
    void LoadDefaults() { Reset(); }
    void InformObjectsOfNewSettings();

    static UWORD MIDIByteToFreq(UBYTE value);
    // 0..127; codes outside 20 Hz..2 kHz read the nearer end.
    static UBYTE FreqToMIDIByte(UWORD code);

    UWORD GetFrequency() const { return *mFrequency; }
    ULONG GetType() const { return *mType; }
    bool IsBypassed() const { return *mBypass != 0; }
    SLONG GetCoefficientWord(int index) const { return mCoefficients[index]; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { Reset(); }

private:
    void SetBypassed(cJTNetMessage &message);
    void SetType(cJTNetMessage &message);
    void SetFullData(const cJTNetMessage &message);
    void RefreshHPF();
    bool RefreshBiquad(UBYTE section);
    bool CalculateCoeffs(UBYTE section, double &b0, double &b1, double &b2, double &c1, double &c2) const;
    void SendAllCoeffsToDriver();
    void WriteBypass();
    // Writes the 44 full-data bytes into mMessage from `offset`.
    void PackageSettings(int offset);
    void SendMIDIFrequency();
    void SendMIDIBypass();

    cHighPassFilterDriver *mDriver;
    UWORD *mBeginningSentinel;
    UWORD *mFrequency;
    ULONG *mType;
    UBYTE *mBypass;
    SLONG *mCoefficients;
    UWORD *mEndSentinel;

    cStageBoxMIDIManager *mMIDIManager = nullptr;
    eChannelStripType mStripType = eChannelStripType(0);
    UBYTE mStripNumber = 0;
};
