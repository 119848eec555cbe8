// The rack's parametric equaliser: n bands, each a type, frequency, width,
// gain, Q type and bypass designed into one biquad, plus one bypass for the
// whole EQ. The same class serves the channel and FX-return PEQs (4 bands),
// the input low-pass filter (1 band, bypassed through the processor's flag
// memory) and the talkback high-pass filter (1 band). Settings live in the
// rack's non-volatile store; scenes get a versioned status; band changes are
// echoed to the MIDI manager; a shared attribute object may allow every
// band the full 20 Hz..20 kHz range.
//
// Message-dispatch thread only (the MIDI manager calls in on it too).
#pragma once

#include "RirizOdu/Core/AudioObject.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cNonVolatileStorageManager;
class cParametricEQDriver;
class cStageBoxMIDIManager;

struct sParametricEQSettings
{
    UBYTE mBands = 4;
    double mDivisor = 1.0;
    double mSamplePeriod = 1.0 / 96000.0;
    double mSampleRate = 96000.0;
    ULONG mScale = 0x10000000;
    bool mForceDefaults = false;
    bool mFlagMemoryBypass = false;
    const char *mAttributesName = nullptr; // may be null
    bool mRecomputeOldStatuses = false;
    bool mDriverEnabled = true;
};

class cParametricEQUnit : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x4381;
    static constexpr UWORD SENTINEL_END = 0xFA72;

    cParametricEQUnit(const char *name, const sParametricEQSettings &settings, cParametricEQDriver *driver,
                      cNonVolatileStorageManager &storage);
    ~cParametricEQUnit() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    void SetEnabled(bool enabled);
    void SetStageBoxMIDIManager(cStageBoxMIDIManager *manager, eChannelStripType stripType, UBYTE channel);
    // Parameter 0 type, 1 frequency, 2 width, 3 gain.
    void MIDISetPEQParameter(UBYTE band, UBYTE parameter, UBYTE value);
    void MIDIRequestPEQParameter(UBYTE band, UBYTE parameter);
    // Send one band value to the MIDI manager, when there is one.
    void NotifyMIDIBandType(UBYTE band);
    void NotifyMIDIBandFrequency(UBYTE band);
    void NotifyMIDIBandWidth(UBYTE band);
    void NotifyMIDIBandGain(UBYTE band);

    void SetBandType(UBYTE band, ULONG type);
    void SetBandFrequency(UBYTE band, UWORD code);
    void SetBandWidthIndex(UBYTE band, UWORD word);
    void SetBandGain(UBYTE band, GAIN gain);
    void UpdateParametric();
    void SendBandCoeffsToDriver(UBYTE band);
    void InformObjectsOfNewSettings();

    UWORD GetFrequencyRangesLower(UBYTE band) const;
    UWORD GetFrequencyRangesUpper(UBYTE band) const;

    UBYTE GetNumberOfBands() const { return mBands; }
    bool IsBypassed() const { return *mBypass != 0; }
    bool GetAllowFullFreqRange() const { return mAllowFullRange; }
    ParametricEQDesign::sBandRecord GetBand(UBYTE band) const;

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    UWORD Parameter(UWORD field, UBYTE band) const;
    void SetBypassed(bool bypassed);
    void SetParametric(const cJTNetMessage &message);
    void SetBandFullData(UBYTE band, const cJTNetMessage &message);
    void SetAllowFullFreqRange(bool allow);
    void SetNormalFrequencyRange(UBYTE band);
    void InformFrequencyRange(UBYTE band, UWORD lower, UWORD upper);
    void HandleBandParameter(UWORD field, UBYTE band, const cJTNetMessage &message);
    // Gain, frequency, width and type, each echoed to MIDI when it changes;
    // true when any did.
    bool StoreEchoedFields(UBYTE band, const ParametricEQDesign::sBandRecord &record);
    // The whole band as received, words included (no recomputation).
    void StoreBandAsReceived(UBYTE band, const ParametricEQDesign::sBandRecord &record);
    void SetBandQType(UBYTE band, UBYTE qType);
    void SetBandBypass(UBYTE band, bool bypass);

    void RefreshBand(UBYTE band, bool useDefaultWidth);
    void RecalculateBandAndUpdate(UBYTE band);
    void InformBand(UBYTE band);
    void WriteBypassFlag();
    void PackageParametricData();
    void SendMIDI(UBYTE band, UBYTE parameter);
    bool DefaultsFor(UBYTE band, ULONG &type, UWORD &frequency) const;

    cParametricEQDriver *mDriver;
    UBYTE mBands;
    ParametricEQDesign::sDesign mDesign;
    ULONG mScale;
    bool mFlagMemoryBypass;
    bool mRecomputeOldStatuses;
    bool mDriverEnabled;
    bool mAllowFullRange = false;

    UWORD *mBeginningSentinel;
    UBYTE *mBypass;
    ParametricEQDesign::sBandArrays mStore;
    UWORD *mEndSentinel;

    cStageBoxMIDIManager *mMIDIManager = nullptr;
    eChannelStripType mStripType = eChannelStripType(0);
    UBYTE mMIDIChannel = 0;
};
