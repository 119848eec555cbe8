// The hardware half of one FX unit. FX unit n runs on FX DSP n / 2 as
// engine n & 1; the driver holds its engine's memory map, loads DSP code
// images into program memory, mutes and opens the FX return, writes the wet
// and dry gains and the send sources, keeps the code-update status bits and
// runs each program's constant initialisation. It creates and owns the
// unit's net object "FX Manager %02d".
//
// Every DSP access is skipped when there is no DSP; offline the DSP link is
// closed and the words are dropped, the code paths staying the same.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QtGlobal>

#include <initializer_list>
#include <utility>

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerNetObject;
class cMonitorManager;
class cNonVolatileStorageManager;

class cFXManagerDriver : public cAudioDriver
{
public:
    // Steps of a delay change that cross-fades through the offset ramp.
    enum eRampState : UBYTE
    {
        RAMP_IDLE = 0,
        RAMP_START = 1,
        RAMP_STEP_2 = 2,
        RAMP_STEP_3 = 3,
        RAMP_STEP_4 = 4,
        RAMP_DONE = 5,
        RAMP_DIRECT = 6,
    };

    static constexpr UWORD RAMPED_MEMORY_SIZE = 144;
    static constexpr ULONG CODE_UPDATE_STATUS_ADDR = 0x200;
    static constexpr ULONG PEQ_MAILBOX_ADDR = 0xB00;
    static constexpr ULONG CODE_ADDRESS_ENGINE_0 = 2048;
    static constexpr ULONG CODE_ADDRESS_ENGINE_1 = 3072;
    static constexpr ULONG SEND_SOURCE_BASE = 0x201;
    static constexpr ULONG SEND_SOURCE_OFFSET = 352;
    static constexpr UBYTE SEND_UNASSIGNED = 26;
    static constexpr ULONG SDRAM_AREA_WORDS = 0x40000;
    static constexpr ULONG DSP_UNITY = 0x7FFFFF;
    static constexpr ULONG NUMBER_OF_CONFIGURATIONS = 33;

    // `dsp` may be null (no DSP: nothing is written).
    cFXManagerDriver(cDSPM5637x *dsp, UBYTE fxNum, cFXGlobalTapTempo *tapTempo, cNonVolatileStorageManager &storage,
                     cMonitorManager *monitorManager);
    ~cFXManagerDriver() override;

    cFXManagerNetObject *GetNetObject() const { return mNetObject; }
    cDSPM5637x *GetDSP() const { return mDSP; }
    UBYTE GetFXNum() const { return mFXNum; }

    // True: the unit runs fully wet (dry off, wet 0 dB) whatever its stored
    // gains; false: its stored gains are written.
    void BypassWetDry(bool bypass);
    bool IsWetDryBypassed() const { return mWetDryBypassed; }
    // GAIN values; ignored while bypassed.
    void WetDry(SWORD wet, SWORD dry);
    void SetRecallFilter(bool safe);

    void MuteDSPFXReturn();
    void UnMuteDSPFXReturn();
    ULONG GetDSPFXCodeUpdateStatus();
    void SetDSPFXCodeUpdateStatus(ULONG value);
    // Clears this engine's status bit and hands the SDRAM base to the DSP.
    void BeginDSPFXCodeUpdate(UBYTE fxNum);
    void EndDSPFXCodeUpdate(UBYTE fxNum);
    void LoadDSPCode(const ULONG *words, ULONG address, UWORD count);
    // Loads image `codeIndex` into this engine's program memory; an index
    // above 32 is traced and the mute image is loaded.
    void LoadProgramCode(ULONG codeIndex);
    // Zeroes the ramped and the PEQ coefficient blocks in X and Y.
    void CleanRampedMemory();
    // The constant initialisation of a DSP configuration; 25, 26, 27 and
    // any above 32 have none (traced, nothing written).
    void RunConstantInitialisation(ULONG configuration);
    void NullConstIni();
    void BypassConstIni();
    void SetSendAssignment(UBYTE left, UBYTE right);
    void SetSendUnassigned();
    eRampState NewOffsetRampState();
    void InvalidateSubTsMode();

    // Memory map of the engine.
    ULONG GetYCoeffBase() const { return mYCoeffBase; }
    ULONG GetRampedCoeffBase() const { return mRampedCoeffBase; }
    ULONG GetXParamTableBase() const { return mXParamTableBase; }
    ULONG GetPEQCoeffBase() const { return mPEQCoeffBase; }
    ULONG GetFXReturnMuteAddr() const { return mFXReturnMuteAddr; }
    ULONG GetDryGainAddr() const { return mDryGainAddr; }
    ULONG GetWetGainAddr() const { return mWetGainAddr; }
    ULONG GetEngineControlAddr() const { return mEngineControlAddr; }
    ULONG GetDynamicsBlockBase() const { return mDynamicsBlockBase; }
    ULONG GetSDRAMBase() const { return mSDRAMBase; }
    ULONG GetSDRAMMid() const { return mSDRAMMid; }
    ULONG GetSDRAMBaseAddr() const { return mSDRAMBaseAddr; }
    ULONG GetCodeAddress() const { return mFXNum & 1 ? CODE_ADDRESS_ENGINE_1 : CODE_ADDRESS_ENGINE_0; }
    const ULONG *GetRegions() const { return mRegions; }
    UBYTE GetSubTsPending() const { return mSubTsMode[0]; }
    UBYTE GetSubTsDivisor() const { return mSubTsMode[1]; }

    // Writes of the driver and of the effect code.
    void WriteX(ULONG address, ULONG value);
    void WriteY(ULONG address, ULONG value);
    ULONG ReadX(ULONG address);
    // A GAIN as the DSP's unsigned 23-bit fraction.
    static ULONG GainWord(SWORD gain);

    // Reverbs, gated reverb and resonator, two-tap and stereo delays. The
    // constant initialisations run after their code image is loaded; each
    // handler reads the parameters it needs from the net object, clears
    // their changed marks and writes the DSP words.
    void RevConstIni();
    void GatedVerbConstIni();
    void GatedResonatorConstIni();
    void StdDelayConstIni();
    void StdDelaySubTsConstIni();
    void StereoDelayConstIni();
    void StereoBeatDelayConstIni();
    // The muted update of a reverb's size or predelay: true while the FX
    // return is muted and the change must wait (at least 160 ms).
    bool ParameterStateMachineIsWaiting();
    // The same decision; when it may go ahead, this engine's code-update
    // bit is cleared for the lay-out.
    bool ReflectionModelStartServices();
    // One tap: delay and gain, or 0 and 0 beyond the reflection line.
    void SizeLimitedLoad(ULONG delayAddr, ULONG gainAddr, SLONG delay, SLONG gain);
    // True while waiting, false once the model is written.
    bool ReflectionModelPlate();
    bool ReflectionModelHall();
    bool ReflectionModelEMT();
    bool ReflectionModelRoom();
    void Decay();
    void Levels();
    void EchoTimes();
    void Shape();
    void RefDetail();
    void DecayDiffusion();
    void SourceDiffusion();
    void RevModulation();
    void GatedVerbPreDelay();
    void GatedVerbReflectionWeights();
    void GatedVerbWidth();
    void GatedVerbDiffusion();
    void GatedResonatorFreq();
    void StdDelayTime();
    void StdDelayRegen();
    void StdDelayOutputWidth();
    void StdDelaySubTsTime();
    void StdDelaySubTsRegen();
    void StdDelaySubTsOutputWidth();
    void StereoDelayTime();
    void StereoDelayRegen();
    void StereoDelayOutputWidth();
    void StereoBeatDelayParamChanged();

    // modulation and dynamics effects
    // Flanger, chorus, doubler, symphonic chorus, tremolo and phaser.
    void StdModConstIni();
    void StdTremConstIni();
    void PhaserModConstIni();
    void StdModLFOSpeed();
    // `type` is the shape parameter itself: 34 or 68 (the phaser's).
    void StdModLFOSelector(ULONG type);
    void StdModLFOPhaseSplit();
    void StdModPan();
    void StdModMultiVoice();
    void StdModDelayPtrs();
    void StdModRegen();
    void StdModModeType();
    void StdModManualLFO();
    void PhaserModFiltersAB();
    void PhaserDepthOffset();
    void PhaserDistortionGain();
    // Four-band dynamic EQ; its bands are sub-types 59..62.
    void DynEQ4ConstIni();
    UBYTE DynEQGetBand(ULONG subType);
    void DynEQSetCutBoostAndEQ(ULONG subType);
    void DynEQSetThreshold(ULONG subType);
    void DynEQSetEQInBypassTrim();
    void DynEQSetSideChain();
    // Four- and three-band compressors; their bands are sub-types 63..66
    // (the three-band program has no 65).
    void MultiBCompConstIni();
    UBYTE MultiBCompGetBand(ULONG subType);
    void MultiBCompSetThreshold(ULONG subType);
    void MultiBCompSetGain(ULONG subType);
    void MultiBCompSetRatio(ULONG subType);
    void MultiBCompSetAttackReleaseType(ULONG subType);
    void MultiBCompFourSetFrequency(ULONG type);
    void MultiBCompThreeSetFrequency(ULONG type);
    void MultiBCompSetSlope();
    void MultiBCompSetSoftKnee(bool fourBands);
    void MultiBCompSetBypassed();
    void MultiBCompSetTrim();
    // The threshold word of the dynamics programs for a step in dB: the
    // level relative to +18 dB as a natural logarithm, scaled by 1/16.
    static ULONG DynamicsThresholdWord(SWORD stepDb);
    // 1 - exp(-(1/12000) / t) and ln(100) / (16 * 48000 * t) for the time
    // word's t; 0x7FFFFF at 1.0 and above, and for a zero time.
    static ULONG ConvertTimeToExpCoeff(UWORD timeWord);
    static ULONG ConvertTimeToLinReleaseCoeff(UWORD timeWord);

    // tape, bucket-brigade and modulated delays
    // Tape delay, bucket-brigade delay and echo: every change of one of
    // their parameters rewrites all of the program's words at once.
    void TapeDelayConstIni();
    void TapeDelayParamChanged();
    void BBDelayConstIni();
    void BBDelayParamChanged();
    void EchoConstIni();
    void EchoParamChanged();
    // Dimension chorus.
    void DimensionConstIni();
    void DimensionModeChanged();
    void DimensionDirectSignalChanged();
    // Rotary speaker; its fixed filters are written with the constants.
    void RotarySpeakerConstIni();
    void RotarySpeakerSpeedControl();
    void RotarySpeakerMainsChange();
    void RotarySpeakerMainsWeightChange();
    void RotarySpeakerBalanceChange();
    void RotarySpeakerBackPanelChange();
    void RotarySpeakerWidthChange();
    void RotarySpeakerDiffuserChange();
    void RotarySpeakerMicrophonesChange();
    void RotarySpeakerMicrophoneSeparationChange();
    void RotarySpeakerDriveChange();
    // Vocal shifter and pitch doubler; their voices are sub-types 55 and
    // 56, any other sub-type is traced and writes nothing.
    void PitchShiftConstIni();
    void PitchShiftFactorChange();
    void PitchShiftDelayChange(ULONG subType);
    void PitchShiftLevelChange(ULONG subType);
    void PitchShiftOutputWidth();
    void PitchShiftLFOSpeedChange(ULONG subType);
    // The level of the tape delay's and the echo's input stages for a step
    // of -15..15, in single precision: 0.0224 at -15, 0.1122 at -1, 0.125
    // at 0 and 0.7 at +15.
    static float TapeStageLevel(SLONG step);
    // An oscillator's pair of words at R+k and R+k+1: both to Y, then both
    // to X.
    void WriteOscillator(ULONG offset, ULONG first, ULONG second);
    // Samples of a delay of `ms`, or in notes: of `note` at the tempo whose
    // quarter note lasts `tempoMs`.
    static SLONG DelaySamples(bool notes, UWORD ms, UWORD tempoMs, SLONG note);

    // de-esser, transient designer, speaker matrix and sub-harmonic synthesiser
    // De-esser: two channels (sub-types 57, 58) whose detector filters are
    // PEQ bands 0..3.
    void DeesserConstIni();
    void DeesserParameterChange();
    // Transient designer: both channels' 22 words on any change. The laws
    // compute in single precision, as the DSP words depend on it.
    void TransientDesignerConstIni();
    void TransientDesignerParamChanged();
    static void TransientDesignerPrePostGain(SLONG step, float &gain);
    static void TransientDesignerAttackGain(SLONG step, float (&detector)[7], float &attack, float &base);
    static void TransientDesignerHandleSustainAttackSignal(SLONG step, float (&detector)[7], float &signal,
                                                           float &level);
    static void TransientDesignerSustainGain(SLONG step, float &gain, float &base);
    static void TransientDesignerTranConst(bool inAtStepZero, float &first, float &second);
    // Speaker matrix: input mode, coefficient set, eight channel delays
    // (sub-types 39..46) and mutes (47..54), and the crossover as PEQ
    // bands 0..7.
    void SpkrMatrixConstIni();
    void SpkrMatrixInputType();
    void SpkrMatrixCoefType();
    void SpkrMatrixDelayOffset(ULONG subType);
    void SpkrMatrixChannelMutes(ULONG subType);
    void SpkrMatrixXoverSwitch();
    void SpkrMatrixXoverLeftRight();
    void SpkrMatrixXoverSubHighPass();
    void SpkrMatrixXoverSubLowPass();
    // Sub-harmonic synthesiser: levels and phase together.
    void SubHarmonicSynthConstIni();
    void SubHarmonicLevelsPhaseType();
    // The SDRAM test programs have constants only.
    void SDRAMTestConstIni();
    void SDRAMTestV2ConstIni();
    void SDRAMTestV3ConstIni();
    void SDRAMTestV4ConstIni();

private:
    void WriteGains(SWORD wet, SWORD dry);

    cDSPM5637x *mDSP;
    UBYTE mFXNum;
    cFXManagerNetObject *mNetObject = nullptr;
    bool mWetDryBypassed = true;
    ULONG mYCoeffBase;
    ULONG mRampedCoeffBase;
    ULONG mXParamTableBase;
    ULONG mPEQCoeffBase;
    ULONG mFXReturnMuteAddr;
    ULONG mDryGainAddr;
    ULONG mWetGainAddr;
    ULONG mEngineControlAddr;
    ULONG mDynamicsBlockBase;
    // Values of pointer-table slots 2..8.
    ULONG mRegions[9] = {};
    ULONG mSDRAMBase;
    ULONG mSDRAMMid;
    ULONG mSDRAMBaseAddr;
    eRampState mOffsetRampState = RAMP_IDLE;
    // The sub-tap delay's pending flag and divisor.
    UBYTE mSubTsMode[2] = {0, 0xFF};

    // Reverbs, gated reverb and resonator, two-tap and stereo delays.
    struct sReflectionLayout;
    // X engine control := 0 and the pointer table slots 0..12 of the
    // reverb and two-tap delay configurations.
    void WritePointerTable();
    // The muted update's decision, then the model's predelay (samples) and
    // its second parameter's step read and their marks cleared; true while
    // the model waits.
    bool BeginReflectionModel(ULONG predelaySub, ULONG secondType, ULONG secondSub, SLONG secondLo, SLONG secondHi,
                              SLONG &predelay, SLONG &second);
    void WriteReflectionLayout(const sReflectionLayout &layout);
    // Clears or sets this engine's code-update bit by read, modify, write.
    void SetEngineRunning(bool running);
    // A parameter of the loaded program and a step read from it, bounded
    // to lo..hi (traced when outside).
    UWORD Parameter(ULONG type, ULONG subType) const;
    SLONG BoundedStep(ULONG type, ULONG subType, SLONG lo, SLONG hi) const;
    void ClearChanged(ULONG type, ULONG subType);
    // The pair (W, W+1) := 0, 0, then W + 1 or W := unity by the delay mode.
    void WriteModeWords(ULONG address, SLONG mode, SLONG left, SLONG right);
    // The read-pointer words of one step of a delay ramp (C+k offsets of
    // the first and the second pair), crossfading through R+0 and R+1.
    // False when the step is done; true when the mode words and the
    // changed marks follow.
    bool WritePointerPairs(eRampState ramp, ULONG firstLeft, ULONG firstRight, ULONG secondLeft, ULONG secondRight,
                           SLONG left, SLONG right);
    void WriteRegeneration(ULONG type, ULONG address);
    void WriteOutputWidth(ULONG type, ULONG address);
    // The stereo delays' shared constant initialisation.
    void StereoConstIni();
    // Start of the current muted wait, on the net object's monotonic clock.
    qint64 mParameterChangeTimeMs = 0;

    // tape, bucket-brigade and modulated delays
    // Consecutive words from `first` on.
    void WriteYWords(ULONG first, std::initializer_list<ULONG> words);
    void WriteXWords(ULONG first, std::initializer_list<ULONG> words);
    // Clears the changed marks of (type, sub-type) pairs.
    void ClearChanged(std::initializer_list<std::pair<ULONG, ULONG>> parameters);
    // A fixed biquad (b0, b1, b2, c1, c2) at R+first: each coefficient
    // times 2^23, last first, each word to Y and then to X.
    void WriteFixedBiquad(ULONG first, const double (&coefficients)[5]);
    // The pitch shifter's per-voice word for sub-type 55 or 56; any other
    // is traced and answers false.
    static bool PitchShiftVoice(ULONG subType, int &voice);
};
