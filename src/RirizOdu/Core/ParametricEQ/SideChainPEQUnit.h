// The filter that shapes a dynamics processor's key signal: n biquads
// (two in use: a 50 Hz high pass and a 20 kHz low pass), an overall bypass,
// and a band-pass mode in which every biquad becomes the same third-octave
// band pass around one frequency. Switching into band pass first parks the
// biquads at a 12 kHz band pass and replaces them on the third tick, so the
// detector never sees a loud intermediate state.
//
// A plain object: the gate's side-chain filter wraps it in a net object,
// the compressor embeds one and drives it from its own handlers and tick.
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"

class cNetObject;
class cNonVolatileStorageManager;

class cSideChainDriverInterface
{
public:
    virtual ~cSideChainDriverInterface() = default;
    // One band's words in stored order (b0, b1, b2, c1, c2).
    virtual void UpdateCoefficients(unsigned char band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) = 0;
};

struct sSideChainPEQSettings
{
    UBYTE mBands = 2;
    double mDivisor = 1.0;
    double mSamplePeriod = 1.0 / 96000.0;
    double mSampleRate = 96000.0;
    ULONG mScale = 0x10000000;
    bool mForceDefaults = false;
};

class cSideChainPEQUnit
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x4351;
    static constexpr UWORD SENTINEL_END = 0xFA72;
    static constexpr int TRANSITION_DELAY_IN_MS = 40;
    static constexpr UWORD NUMBER_OF_FRAMES_FOR_TEMP_TRANSITION = 2;
    static constexpr UWORD DEFAULT_BAND_PASS_FREQUENCY = 26007; // 200 Hz
    static constexpr UWORD PARKED_BAND_PASS_FREQUENCY = 53226;  // 12 kHz
    static constexpr double BAND_PASS_Q = 2.9;

    cSideChainPEQUnit(const sSideChainPEQSettings &settings, cSideChainDriverInterface *driver,
                      cNonVolatileStorageManager &storage);
    virtual ~cSideChainPEQUnit();
    cSideChainPEQUnit(const cSideChainPEQUnit &) = delete;
    cSideChainPEQUnit &operator=(const cSideChainPEQUnit &) = delete;

    void LoadDefaults();
    // Each returns whether anything changed.
    bool SetBypassed(bool bypassed);
    bool SetBandPass(bool on);
    bool SetBandPassFreq(UWORD code); // true only when it changed while band pass is on
    bool SetBandGain(UBYTE band, GAIN gain);
    bool SetBandFrequency(UBYTE band, UWORD code);
    bool SetBandWidthIndex(UBYTE band, UWORD word);
    bool SetBandType(UBYTE band, ULONG type);
    bool SetBandQType(UBYTE band, UBYTE qType);
    bool SetBandBypass(UBYTE band, bool bypass);
    // Stores a whole band as received (words included); sends it when asked
    // and no transition runs.
    void SetBandFullData(UBYTE band, const ParametricEQDesign::sBandRecord &record, bool send);
    // Stores what differs; sends nothing.
    bool UpdateBandFullData(UBYTE band, const ParametricEQDesign::sBandRecord &record);
    // A band with an explicit Q instead of a width; nothing is computed.
    void SetBandDataWithQ(UBYTE band, GAIN gain, UWORD frequency, double q, ULONG type, UBYTE qType, bool bypass);
    bool PartialSetParametricData(bool bypass, bool bandPass, UWORD bandPassFrequency);
    void CompleteParametricData(bool bypass, bool bandPass, UWORD bandPassFrequency);

    void SendAllCoefsToDriver();
    void SendBandCoeffsToDriver(UBYTE band);
    // One step of a running transition: the compressor calls it on its tick.
    void TypeChangeTransition();
    void SetTransitionChange(bool on);
    // The net object whose ticks step the transitions: it may rest from
    // ticks while none runs, and is woken when one starts.
    void SetTransitionTicker(const cNetObject *ticker) { mTicker = ticker; }

    UBYTE GetNumberOfBands() const { return mBands; }
    bool IsBypassed() const { return *mBypass != 0; }
    bool IsBandPass() const { return *mBandPass != 0; }
    UWORD GetBandPassFrequency() const { return *mBandPassFrequency; }
    bool IsTransitionRunning() const { return mTransition; }
    ParametricEQDesign::sBandRecord GetBand(UBYTE band) const;
    bool HasChanged() const { return mChanged; }
    void SetChanged(bool changed) { mChanged = changed; }

private:
    void RefreshBand(UBYTE band, bool useDefaultWidth);
    void RefreshAndSendAll();
    void StartTransition();
    void WakeTicker() const;
    void ClearExplicitQ(UBYTE band);
    bool StoreBand(UBYTE band, const ParametricEQDesign::sBandRecord &record);

    cSideChainDriverInterface *mDriver;
    UBYTE mBands;
    ParametricEQDesign::sDesign mDesign;
    ULONG mScale;
    const cNetObject *mTicker = nullptr;
    bool mTransition = false;
    UWORD mTransitionFrames = 0;
    ULONG mTransitionStarts = 0;
    bool mChanged = false;

    UWORD *mBeginningSentinel;
    UBYTE *mBypass;
    UBYTE *mBandPass;
    UWORD *mBandPassFrequency;
    ParametricEQDesign::sBandArrays mStore;
    UBYTE *mExplicitQ;
    double *mExplicitQValue;
    UWORD *mEndSentinel;
};
