// The FPGA channel processors the processing units write through: each owns
// a coefficient memory (16-bit word addresses), a constants memory at 0xE000
// and one 32-bit flag word per channel at 0xE080 + channel, of which this
// object keeps a shadow so that one bit can change without reading back.
//
// Message-dispatch thread only (the shadow flags have no lock); the link
// driver below guards its own queue.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <cstdint>
#include <memory>

// Pick-off points within an input channel for its direct output and sends.
enum eInputChannelSourcePoint : SLONG
{
    INPUT_POINT_POST_PREAMP = 0,
    INPUT_POINT_POST_LPF = 1,
    INPUT_POINT_POST_GATE = 2,
    INPUT_POINT_POST_INSERT_A_RETURN = 3,
    INPUT_POINT_POST_PEQ = 4,
    INPUT_POINT_POST_COMP = 5,
    INPUT_POINT_POST_INSERT_B_RETURN = 6,
    INPUT_POINT_POST_DELAY = 7,
};

// Pick-off points within a mix channel for its sends (0 to 5).
enum eMixChannelSourcePoint : SLONG
{
    MIX_POINT_0 = 0,
    MIX_POINT_1,
    MIX_POINT_2,
    MIX_POINT_3,
    MIX_POINT_4,
    MIX_POINT_5,
};

// Coefficient-memory addresses of one channel's blocks, already offset by
// the channel's base; entry 20 of the compressor list is a flag-bit number.
struct sCompressorParamAddressList
{
    static constexpr int ENTRIES = 24;
    UWORD mEntries[ENTRIES] = {};
};
struct sGateParamAddressList
{
    static constexpr int ENTRIES = 15;
    UWORD mEntries[ENTRIES] = {};
};
struct sPreAmpModelAddressList
{
    static constexpr int ENTRIES = 16;
    UWORD mEntries[ENTRIES] = {};
};
// A dynamics unit: 26 biquad bases, then single words.
struct sPravelParamAddressList
{
    static constexpr int ENTRIES = 143;
    UWORD mEntries[ENTRIES] = {};
};

// Flag-bit numbers within a channel's flag word. On the input processor:
// 0 high-pass bypass, 1 low-pass bypass, 2 processing order, 3 and 4 the
// compressor's side-chain stereo and self-key, 5 and 6 the gate's.
struct sInputFlagAddressList
{
    static constexpr int INPUT_ENTRIES = 7;
    UWORD mEntries[INPUT_ENTRIES] = {};
};

class cFPGAAudioProc
{
public:
    static constexpr UWORD CONSTANTS_BASE = 0xE000;
    static constexpr UWORD FLAG_MEMORY_BASE = 0xE080;
    static constexpr UWORD FLAG_MEMORY_WORDS = 0x80;
    static constexpr UWORD MATHS_TABLE_INDEX = 0x100;
    static constexpr int MATHS_TABLE_WORDS = 32;
    static constexpr int PROGRAM_WORDS = 512;
    // Pick-off points of the sends: four constants from the processor's
    // first; a send beyond them would overwrite the constants that follow.
    static constexpr int SEND_POINTS = 4;
    // What an address getter answers for a channel beyond the processor:
    // the coefficient writes refuse it.
    static constexpr UWORD INVALID_ADDRESS = 0xFFFF;

    cFPGAAudioProc(cUSBDriverFDSP *driver, eFPGAProcessors processor, int numberOfChannels);
    virtual ~cFPGAAudioProc();
    cFPGAAudioProc(const cFPGAAudioProc &) = delete;
    cFPGAAudioProc &operator=(const cFPGAAudioProc &) = delete;

    // One word with its low four bits cleared. Coefficient memory lies
    // below the constants: an address from there up is traced and dropped.
    void WriteCoefficientMemory(UWORD address, ULONG value);
    // Five words at consecutive addresses: the first with its low four bits
    // set to 0001, the others with them cleared. Dropped like the above.
    void WriteOneBiquad(UWORD address, const ULONG words[5]);
    // A section from the words in the order the designs return them (b0,
    // b1, b2, c1, c2): written as b2, b1, b0, c2, c1.
    void WriteSection(UWORD address, ULONG b0, ULONG b1, ULONG b2, ULONG c1, ULONG c2);
    // The word unchanged at 0xE000 + index (modulo 0x10000).
    void WriteConstantsMemoryAsULONG(UWORD index, ULONG value);
    // value * 2^28 truncated toward zero (held at the ends of the word).
    void WriteConstantsMemoryAsDouble(UWORD index, double value);
    // The word at 0xE080 + index; an index beyond the flag memory is traced
    // and dropped. The shadow words are left as they are.
    void WriteFlagMemory(UBYTE index, ULONG value);
    // Sets or clears bit (bit mod 32) of the channel's flag word and writes
    // the whole word. A channel beyond the processor is traced and ignored.
    virtual void SetFlagMemory(UBYTE channel, unsigned int bit, bool value);
    ULONG GetFlagWord(UBYTE channel) const;
    // The 32 words p * ln2 / 16 (28 fraction bits, low four bits cleared)
    // at constants 0x100 + p.
    virtual void WriteMathsLookupTable();
    static ULONG MathsLookupWord(int p);

    cUSBDriverFDSP *GetUSBDriver() const { return mDriver; }
    eFPGAProcessors GetProcessorId() const { return mProcessor; }
    // Starts the processor's link driver, so that what is queued goes out
    // now rather than at the link's next service. Nothing without a driver.
    void USBStart();

protected:
    // Header, program image, then nothing else: each processor writes its
    // start-up constants after this.
    void LoadProgram(const uint64_t *program);
    // Traces and answers false for a channel beyond the processor.
    bool ChannelInRange(int channel, const char *what) const;
    UWORD ChannelAddress(int channel, int wordsPerChannel, int offset, const char *what) const;

private:
    bool CoefficientRangeOk(UWORD address, int words) const;

    cUSBDriverFDSP *mDriver;
    eFPGAProcessors mProcessor;
    int mNumberOfChannels;
    std::unique_ptr<ULONG[]> mFlagShadow;
};

// The input processor: 128 channels of 128 coefficient words. Channel
// numbers run 0 to 127; an address getter given another traces and answers
// INVALID_ADDRESS, a list getter null.
class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 128;
    static constexpr int WORDS_PER_CHANNEL = 128;
    static const uint64_t INPUT_FDSP_CODE[PROGRAM_WORDS];

    // Loads the program and writes the start-up constants.
    explicit cFPGAInputProc(cUSBDriverFDSP *driver);
    ~cFPGAInputProc() override;

    UWORD GetChannelBaseAddress(int channel) const;
    UWORD GetPhaseAlignmentCoefficientAddress(int channel) const;
    UWORD GetStereoImageInputCoeffAddress(int channel) const;
    UWORD GetStereoImageStereoContributionCoeffAddress(int channel) const;
    UWORD GetInputTrimCoefficientAddress(int channel) const;
    UWORD GetHPFCoeffBase(int channel) const;
    UWORD GetLPFCoeffBase(int channel) const;
    UWORD GetGateSideChainPEQAddress(int channel) const;
    UWORD GetInsertReturn1ParameterAddress(int channel) const;
    UWORD GetInsertBypass1ParameterAddress(int channel) const;
    UWORD GetCompSideChainPEQAddress(int channel) const;
    UWORD GetPEQCoeffBase(int channel) const;
    UWORD GetInsertSend1ParamaterAddress(int channel) const;
    UWORD GetInsertReturn2ParameterAddress(int channel) const;
    UWORD GetInsertBypass2ParameterAddress(int channel) const;
    UWORD GetInsertSend2ParamaterAddress(int channel) const;
    UWORD GetDirectOutTrimAddress(int channel) const;
    const sCompressorParamAddressList *GetCompParameterList(int channel) const;
    const sGateParamAddressList *GetGateParameterList(int channel) const;
    const sPreAmpModelAddressList *GetPreAmpModelParameterList(int channel) const;
    const sInputFlagAddressList *GetInputFlagAddressList() const { return &mFlagList; }

    // The point's pick-off code at constant 0x3B + send; a point beyond the
    // table writes 0 and is traced, a send beyond SEND_POINTS is traced and
    // nothing written.
    void SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point);
    // One pick-off point for the direct outputs of every channel (0x3A).
    void SetDirectOutSourcePoint(eInputChannelSourcePoint point);
    static ULONG SourcePointCode(eInputChannelSourcePoint point);
    // The eight pick-off points an input channel has codes for.
    static bool IsSourcePoint(SLONG point) { return point >= 0 && point < 8; }

private:
    sInputFlagAddressList mFlagList;
    std::unique_ptr<sCompressorParamAddressList[]> mCompLists;
    std::unique_ptr<sGateParamAddressList[]> mGateLists;
    std::unique_ptr<sPreAmpModelAddressList[]> mPreAmpLists;
};

// The mix processor: 64 mix channels of 256 coefficient words, channel
// numbers bounded as on the input processor.
class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_CHANNELS = 64;
    static constexpr int WORDS_PER_CHANNEL = 256;
    static const uint64_t MIX_FDSP_CODE[PROGRAM_WORDS];

    explicit cFPGAMixProc(cUSBDriverFDSP *driver);
    ~cFPGAMixProc() override;

    UWORD GetChannelBaseAddress(int channel) const;
    UWORD GetExternalInputTrimCoefficientAddress(int channel) const;
    UWORD GetInsertReturnParameterAddress(int channel) const;
    UWORD GetInsertBypassParameterAddress(int channel) const;
    UWORD GetPEQCoeffBase(int channel) const;
    UWORD GetGEQCoeffBase(int channel) const;
    UWORD GetGEQDryBypassParamAddress(int channel) const;
    UWORD GetGEQWetBypassParamAddress(int channel) const;
    UWORD GetCompSideChainPEQAddress(int channel) const;
    UWORD GetInsertSendParameterAddress(int channel) const;
    // The word, low four bits cleared, at the channel's base + 199.
    void SetMixDirectOutCoefficient(int channel, ULONG value);
    const sCompressorParamAddressList *GetCompParameterBase(int channel) const;
    const sInputFlagAddressList *GetMixFlagAddressList() const { return &mFlagList; }
    const sInputFlagAddressList *GetInputFlagAddressList() const { return &mFlagList; }

    // The point's pick-off code at constant 0x12 + send; a point beyond the
    // table writes 0 and is traced, a send beyond SEND_POINTS is refused.
    void SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point);
    static ULONG SourcePointCode(eMixChannelSourcePoint point);

private:
    sInputFlagAddressList mFlagList;
    std::unique_ptr<sCompressorParamAddressList[]> mCompLists;
};

// The dynamics processor: 64 units of 256 coefficient words.
class cFPGADynProc : public cFPGAAudioProc
{
public:
    static constexpr int NUMBER_OF_UNITS = 64;
    static constexpr int WORDS_PER_UNIT = 256;
    static const uint64_t DYN_FDSP_CODE[PROGRAM_WORDS];

    explicit cFPGADynProc(cUSBDriverFDSP *driver);
    ~cFPGADynProc() override;

    UWORD GetChannelBaseAddress(int unit) const;
    const sPravelParamAddressList *GetPravelParameterList(int unit) const;

private:
    std::unique_ptr<sPravelParamAddressList[]> mPravelLists;
};
