// The rack's test signal generator: a sine, white noise, pink noise or
// band-pass noise at a set frequency and level, with a mute. It runs in
// eight identical blocks of the FPGA monitor processor, which always get
// the same words.
//
// Parameters: 0x1000 signal type (1 byte), 0x1001 frequency (frequency
// word), 0x1002 level (GAIN + 0x8000), 0x1003 mute. Status: version 1,
// 7 bytes. A new type or status silences the generator first: the new
// signal's words follow on the tenth tick and the levels on the nineteenth,
// and level or mute writes meanwhile wait for the end of the change.
//
// The manager belongs to its driver. Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "RirizOdu/Core/AudioObject.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"

class cNonVolatileStorageManager;
class cSignalGeneratorDriver;
struct sSigGenParamAddressList;

enum eSignalType : ULONG
{
    SIGNAL_TYPE_SINE = 0,
    SIGNAL_TYPE_WHITE_NOISE = 1,
    SIGNAL_TYPE_PINK_NOISE = 2,
    SIGNAL_TYPE_BAND_PASS_NOISE = 3,
};

class cSignalGeneratorManager : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xE7EF;
    static constexpr UWORD SENTINEL_END = 0xA252;
    static constexpr UBYTE SIGNAL_GENERATOR_VERSION = 1;
    static constexpr int STATUS_LENGTH = 7;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    // The stored level is the parameter's GAIN less this.
    static constexpr int LEVEL_OFFSET = 7690;
    static constexpr SWORD LEVEL_OFF = -32767;
    static constexpr UWORD DEFAULT_FREQUENCY = 31249;
    static constexpr int SIGNAL_WORDS_TICK = 9;
    static constexpr int LEVEL_WORDS_TICK = 18;
    static constexpr int FILTER_WORDS = 10;

    enum eParameter : UWORD
    {
        P_SIGNAL_TYPE = SignalGeneratorProtocol::P_SIGNAL_TYPE,
        P_FREQUENCY = SignalGeneratorProtocol::P_FREQUENCY,
        P_LEVEL = SignalGeneratorProtocol::P_LEVEL,
        P_MUTE = SignalGeneratorProtocol::P_MUTE,
    };

    // `driver` is the owner and outlives the manager.
    cSignalGeneratorManager(const char *name, cSignalGeneratorDriver &driver, cNonVolatileStorageManager &storage);
    ~cSignalGeneratorManager() override;
    cSignalGeneratorManager(const cSignalGeneratorManager &) = delete;
    cSignalGeneratorManager &operator=(const cSignalGeneratorManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    ULONG GetSignalType() const { return *mSignalType; }
    UWORD GetFrequency() const { return *mFrequency; }
    SWORD GetStoredLevel() const { return *mLevel; }
    bool IsMuted() const { return *mMute != 0; }
    bool IsChanging() const { return mChanging; }

    // The ten filter words of each noise type.
    static void FillCoeffsWhiteNoise(SLONG words[FILTER_WORDS]);
    static void FillCoeffsPinkNoise(SLONG words[FILTER_WORDS]);
    static void FillCoeffsBandPassNoise(double hertz, SLONG words[FILTER_WORDS]);
    // The oscillator words of a sine at `hertz`.
    static void OscCoef(double hertz, SLONG &a, SLONG &b);

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}

private:
    void UpdateWhileMuted();
    void OnSignalChange();
    void OnGainChange();
    void PackageParameter(UWORD parameter);
    UWORD LevelAsParameter() const;

    cSignalGeneratorDriver &mDriver;
    bool mChanging = false;
    int mTicks = 0;

    UWORD *mBeginSentinel = nullptr;
    ULONG *mSignalType = nullptr;
    UWORD *mFrequency = nullptr;
    SWORD *mLevel = nullptr;
    UBYTE *mMute = nullptr;
    UWORD *mEndSentinel = nullptr;
};

// Writes the generator's words to all eight blocks, block 0 first. Without
// a processor nothing is written.
class cSignalGeneratorDriver
{
public:
    // One block per generator of the monitor processor.
    static constexpr int NUMBER_OF_BLOCKS = cFPGAMonitorProc::NUMBER_OF_SIGNAL_GENERATORS;

    // `processor` is not owned and may be null.
    cSignalGeneratorDriver(cFPGAMonitorProc *processor, cNonVolatileStorageManager &storage);
    ~cSignalGeneratorDriver();
    cSignalGeneratorDriver(const cSignalGeneratorDriver &) = delete;
    cSignalGeneratorDriver &operator=(const cSignalGeneratorDriver &) = delete;

    cSignalGeneratorManager *GetManager() const { return mManager.get(); }

    void NewGainCoeffs(SLONG oscillatorLevel, SLONG noiseLevel);
    void NewOscCoeffs(SLONG a, SLONG b);
    void NewFilterCoeffs(const SLONG words[cSignalGeneratorManager::FILTER_WORDS]);

private:
    cFPGAMonitorProc *mProcessor;
    const sSigGenParamAddressList *mLists[NUMBER_OF_BLOCKS] = {};
    tNetObjectPtr<cSignalGeneratorManager> mManager;
};
