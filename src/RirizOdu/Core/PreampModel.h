// The valve preamp model of an input channel, "Preamp Model Input Channel
// %02d": eleven settings in the rack's non-volatile store (parameters
// 0x1000 to 0x100A, see PreampModelProtocol.h) from which the unit works
// out the sixteen coefficient words its driver writes into the FPGA input
// processor. Modes: 0 off, 1 dual stage, 2 single stage; a higher mode is
// kept and reported as sent and writes the neutral words.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "RirizOdu/Core/AudioObject.h"
#include "RirizOdu/Core/PreampModelCoefficients.h"

class cFPGAInputProc;
class cNonVolatileStorageManager;
class cPreampModelDriver;
struct sPreAmpModelAddressList;

class cPreampModel : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x3521;
    static constexpr UWORD SENTINEL_END = 0x4858;

    cPreampModel(const char *name, cPreampModelDriver &driver, cNonVolatileStorageManager &storage);
    ~cPreampModel() override;
    cPreampModel(const cPreampModel &) = delete;
    cPreampModel &operator=(const cPreampModel &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every setting to its default, told to the listeners and applied.
    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    // Keeps the mode and sets the rest to that mode's starting values.
    void LoadDefaultsByCurrentType();
    void InformObjectsOfNewSettings();
    // Works out the words and hands them to the driver.
    void UpdatePreampModel();

    sPreampModelSettings GetSettings() const;

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaultsByCurrentType(); }

private:
    // The stored field of a parameter: exactly one of the two is set.
    void Field(UWORD parameter, UBYTE *&byte, UWORD *&word) const;
    UWORD Value(UWORD parameter) const;
    void PutValue(UWORD parameter, UWORD value);
    void SendSetting(UWORD parameter);

    cPreampModelDriver &mDriver;
    UWORD *mBeginSentinel = nullptr;
    UBYTE *mMode = nullptr;
    UBYTE *mIn = nullptr;
    UBYTE *mStage1ValveType = nullptr;
    UWORD *mHarmonicGain = nullptr;
    UBYTE *mStage2ValveType = nullptr;
    UBYTE *mHiDrive = nullptr;
    UWORD *mStage2Bias = nullptr;
    UWORD *mHF = nullptr;
    UWORD *mOutTrim = nullptr;
    UWORD *mTubeStageType = nullptr;
    UWORD *mTubeStageDrive = nullptr;
    UWORD *mEndSentinel = nullptr;
};

class cPreampModelDriver : public cAudioDriver
{
public:
    // `processor` or `addresses` may be null: nothing is written.
    cPreampModelDriver(const char *name, cFPGAInputProc *processor, const sPreAmpModelAddressList *addresses,
                       cNonVolatileStorageManager &storage);
    ~cPreampModelDriver() override;

    cPreampModel *GetUnit() const;
    void Reset();
    void SetRecallFilter(bool safe);
    // The sixteen words, one command each, in the processor's order.
    void WriteWords(const PreampModelCoefficients::tWords &words);

private:
    cFPGAInputProc *mProcessor;
    const sPreAmpModelAddressList *mAddresses;
};
