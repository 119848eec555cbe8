// A mix channel's 28-band graphic EQ (each side of a stereo mix has one).
// Fader moves are only recorded when they arrive; on the next tick the
// band-interaction compensation lowers each band's target by what its
// neighbours add, and only the bands whose compensated gain changed are
// recomputed, written to the mix FPGA processor and announced. Type 4
// turns the same FPGA sections into a twelve-band parametric EQ whose edge
// bands change their four sections one at a time over several ticks.
// Settings live in the rack's non-volatile store; scenes get a versioned
// status; the full-settings message keeps the relay, the clients and a
// stereo partner in step.
//
// Message-dispatch thread only (handlers and tick).
#pragma once

#include "RirizOdu/Core/AudioObject.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"

class cGraphicEQDriver;
class cNonVolatileStorageManager;

enum eGEQBellType : ULONG
{
    GEQ_CONST_Q_BELL = 0,
    GEQ_NON_CONST_Q_BELL = 1,
    GEQ_HYBRID_BOOST_BELL = 2,
};

class cGraphicEQUnit : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 14138;
    static constexpr UWORD SENTINEL_END = 45391;
    static constexpr int BYPASS_DELAY_IN_MS = 180;
    static constexpr UWORD NUMBER_OF_FRAMES_FOR_TEMP_BYPASS = 9;
    static constexpr double LPF_LOWER_FREQ_LIMIT = 40.0;
    static constexpr UWORD BIQUAD_SAFETY_SWITCH_TIME = 18;
    static constexpr UWORD FLAT_FADER = 0x8000;
    static constexpr UBYTE GEQ_LAST_GRAPHIC_TYPE = 3;
    static constexpr int BANDS = GraphicEQProtocol::NUMBER_OF_BANDS;
    static constexpr int PEQ_BANDS = GraphicEQProtocol::NUMBER_OF_PEQ_BANDS;
    static constexpr int PEQ_SECTIONS = GraphicEQProtocol::NUMBER_OF_PEQ_SECTIONS;

    cGraphicEQUnit(const char *name, cGraphicEQDriver *driver, cNonVolatileStorageManager &storage,
                   bool forceDefaults);
    ~cGraphicEQUnit() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults(bool typeReset);
    void UpdateGraphic();
    void UpdateParametric();

    // The band-interaction compensation and the recomputation of the bands
    // it marked (run by the tick).
    void ModifyGainsForCombinationalGainReduction();
    void CalculateNewGEQCoeffs();
    static float ApproxTotalBandError(UBYTE band, UBYTE radius, UBYTE bandCount, const float *gains,
                                      const eGEQBellType *bellTypes);
    static float ConstQApproxBellError(UBYTE distance, float gain);
    static float NonConstQApproxBellError(UBYTE distance, float gain);
    static float HybridBoostApproxBellError(UBYTE distance, float gain);
    // One band's section for a gain in dB and a bell type: b0, b1, b2, c2
    // (c1 is -b1).
    static void Bell(double gainDb, UBYTE band, eGEQBellType bellType, double &b0, double &b1, double &b2,
                     double &c2);
    // The words of a band at 0 dB: its default.
    static void FlatBandWords(UBYTE band, SLONG words[5]);

    // Parametric mode, index-based setters as the messages.
    void SetBandGain(int band, short gain);
    void SetBandFrequency(int band, unsigned short code);
    void SetBandWidthIndex(int band, unsigned short word);
    void SetBandType(unsigned char band, ULONG type);
    UWORD GetFrequencyRangesLower(UBYTE band) const;
    UWORD GetFrequencyRangesUpper(UBYTE band) const;

    UBYTE GetType() const { return *mType; }
    bool IsBypassed() const { return *mBypass != 0; }
    bool IsTempBypassActive() const { return mTempBypass; }
    bool IsSafeSwitchInProgress() const { return mSwitchInProgress; }
    UWORD GetFader(int band) const { return mFaders[band]; }
    const SLONG *GetBandWords(int band) const { return mBandWords + 5 * band; }
    const SLONG *GetSectionWords(int section) const { return mSectionWords + 5 * section; }
    float GetCorrectedGain(int band) const { return mCorrectedGain[band]; }
    ULONG GetPEQType(int band) const { return mPEQTypes[band]; }
    UWORD GetPEQFrequency(int band) const { return mPEQFrequencies[band]; }
    GAIN GetPEQGain(int band) const { return mPEQGains[band]; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(false); }

private:
    // Graphic part.
    void SendBandCoeffsToDriver(UBYTE band);
    void SendBypassedToDriver();
    void SetBypassed(cJTNetMessage &message);
    void SetTypeMessage(cJTNetMessage &message);
    void UpdateToTypeAndTempBypass(UBYTE type);
    void FlattenGEQBands();
    void SetBandFaderAndCoeffAndInform(UBYTE band, const cJTNetMessage &message);
    void SetGraphic(const cJTNetMessage &message);
    void PackageFullSettings();
    // The twelve parametric bands, 9 bytes each (gain raw in statuses, as
    // the wire's gain word in the full settings).
    void PackagePEQBands(int offset, bool gainAsWord);
    void InformObjectsOfNewSettings();
    void InformBandWords(UBYTE band);
    void ResetWorkingGains();
    // Works out the compensated gains of the stored faders without
    // recomputing or writing a band: after a restart or a recall.
    void TakeStoredBandsAsApplied();

    // Parametric part.
    void LoadPEQDefaults();
    void HandlePEQParameter(cJTNetMessage &message);
    void RefreshPEQBand(UBYTE band, bool useDefaultWidth);
    void CalculateBand0Coefs(double width);
    void CalculateLastBandCoefs(double width);
    bool CalculatePEQBandDesign(UBYTE band, double width, double out[5]) const;
    void StoreSection(int section, const double out[5]);
    void StoreSteepSections(int first, bool highPass, double hertz, int count, const double qs[4], UWORD flatCode);
    void StoreFlatSection(int section, UWORD code, double width);
    void WriteSection(int section);
    void WritePEQBand(UBYTE band);
    void RecalculatePEQBandAndUpdate(UBYTE band);
    void RecomputeEdgeAware(UBYTE band);
    void SafelySwitchBiquads(UBYTE band);
    void SendBandUpdateMessage(UBYTE band);
    void SetBandFullData(UBYTE band, const cJTNetMessage &message);
    void SetHPFType(UBYTE type);
    void SetLPFType(UBYTE type);
    void SetAllowFullFreqRange(bool allow);
    void InformFrequencyRange(UBYTE band, UWORD lower, UWORD upper);
    void SetNormalFrequencyRange(UBYTE band);
    void SetFrequencyToFullRange(UBYTE band);
    void SetBandQType(UBYTE band, UBYTE qType);
    void SetBandBypass(UBYTE band, bool bypass);

    cGraphicEQDriver *mDriver;

    UWORD *mBeginningSentinel;
    SLONG *mBandWords; // 28 x b0, b1, b2, c1, c2
    UWORD *mFaders;
    UBYTE *mBypass;
    UBYTE *mType;
    ULONG *mLPFType;
    ULONG *mHPFType;
    SWORD *mPEQGains;
    UWORD *mPEQFrequencies;
    UWORD *mPEQWidths;
    ULONG *mPEQTypes;
    UBYTE *mPEQQTypes;
    UBYTE *mPEQBypasses;
    SLONG *mSectionWords; // 18 x five words
    UWORD *mEndSentinel;

    float mCorrectedGain[BANDS] = {};
    bool mNegative[BANDS] = {};
    eGEQBellType mBellType[BANDS] = {};
    float mAppliedGain[BANDS] = {};
    bool mRecalculate[BANDS] = {};
    bool mRecalculationNeeded = false;
    bool mTempBypass = false;
    UWORD mTempBypassFrames = 0;
    bool mAllowFullRange = false;

    bool mSwitching[PEQ_BANDS] = {};
    UWORD mSwitchFrames[PEQ_BANDS] = {};
    bool mSwitchInProgress = false;
};
