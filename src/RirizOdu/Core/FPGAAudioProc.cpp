/*
 * Sets up and writes the memories of the input, mix and dynamics processors through the FDSP
 * driver. Each constructor builds its tables of parameter addresses, then loads the program and
 * writes the start-up constants and the maths table. Later the getters turn a channel into a word
 * address, which callers pass to the coefficient writers of the base class; these keep
 * coefficients below the constants registers. Flags are changed in a shadow copy and sent as whole
 * words. Without a driver all writes do nothing, while the address calculations still work.
 */
#include "RirizOdu/Core/FPGAAudioProc.h"

#include "Constants/DSPTimeConstants.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoefficientWord.h"

#include <cmath>

namespace FPGAAudioProcDetail
{
struct sConstant
{
    // Relative to CONSTANTS_BASE, which WriteConstantsMemoryAsULONG adds.
    UWORD mIndex;
    // The raw register word. In the 2^28 scale of WriteConstantsMemoryAsDouble, 0x10000000 is 1.0
    // and 0xF0000000 is -1.0, but some entries are codes rather than fractions.
    ULONG mValue;
    // The value is the shared start-up coefficient of the register
    // (DYN_PROC_INIT_COEFFICIENTS) rather than mValue.
    bool mShared = false;
};
// A dynamics processor register whose start-up value is the shared one.
constexpr sConstant Shared(UWORD index) { return {index, 0, true}; }

// Start-up constants in the order they are written; the maths table goes
// between the two halves (the input processor's fixed filters before it).
const sConstant INPUT_CONSTANTS_FIRST[] = {
    {0x00, 0x10000000}, {0x01, 0xF0000000}, {0x02, 0},          {0x31, 0x10},       {0x09, 0x04000000},
    {0x27, 0x40000000}, {0x2F, 0x002A71F9}, {0x30, 0x000049CC}, {0x33, 0x00011107}, {0x34, 0x00006D38},
    {0x35, 0x000443B2}, {0x36, 0x00006D38}, {0x37, 0x00B17217},
};
// The entries from 0x3B on set the registers SetMixSendSourcePoint writes, so they are the
// pick-off points at start: 0x60, 0x3F0, 0x410 and 0x10 are the codes of points 0, 3, 4 and 7 in
// INPUT_POINT_CODES.
const sConstant INPUT_CONSTANTS_SECOND[] = {
    {0x3B, 0x60},       {0x3C, 0x3F0},      {0x3D, 0x410},      {0x3E, 0x10},       {0x03, 0x08000000},
    {0x12, 0x02000000}, {0x29, 0x30},       {0x16, 0x0000084A}, {0x23, 0xFFE4BDA8}, {0x24, 0x0439AB40},
    {0x25, 0xFD156540}, {0x26, 0x00E0A540}, {0x2B, 0x0FFFEF40}, {0x2C, 0x0FFBB960}, {0x2D, 0x07D3ED00},
    {0x2E, 0x02162860}, {0x10, 0x03D2F1A9}, {0x11, 0xFC2D0E57}, {0x32, 0x08802392}, {0x0A, 0x02A791F5},
    {0x0B, 0x02A791F5}, {0x0C, 0x0AB0DC15}, {0x0D, 0xF2A791F5}, {0x0E, 0x0D586E0B}, {0x0F, 0x0AB0DC15},
    {0x13, 0xF0020277}, {0x14, 0x0FFDFD89}, {0x15, 0x0FFBFB11}, {0x17, ULONG(INPUT_PROC_INIT_E017)},
    {0x18, 0x08802392},
};
const sConstant MIX_CONSTANTS_FIRST[] = {
    {0x00, 0x10000000}, {0x01, 0xF0000000}, {0x02, 0}, {0x0C, 0x10}, {0x05, 0x04000000}, {0x11, 0x40000000},
};
// Registers 0x12 to 0x15 hold the send pick-off points at start: codes 0x40, 0x50, 0x990 and 0x10,
// which are points 0, 1, 4 and 5 in MIX_POINT_CODES.
const sConstant MIX_CONSTANTS_SECOND[] = {
    {0x16, 0x00100000}, {0x17, 0x100},      {0x12, 0x40},       {0x13, 0x50},       {0x14, 0x990},
    {0x15, 0x10},       {0x03, 0x08000000}, {0x06, 0x02000000}, {0x07, 0x0000084A}, {0x08, 0xFFE4BDA8},
    {0x09, 0x0439AB40}, {0x0A, 0xFD156540}, {0x0B, 0x00E0A540}, {0x0D, 0x0FFFEF40}, {0x0E, 0x0FFBB960},
    {0x0F, 0x07D3ED00}, {0x10, 0x02162860},
};
// Not split in two: the dynamics constructor writes all of it before the maths table.
const sConstant DYN_CONSTANTS[] = {
    {0x00, 0x10000000}, {0x03, 0x08000000}, {0x04, 0x02000000}, {0x01, 0xF0000000}, {0x02, 0},
    {0x0C, 0x10},       {0x06, 0x04000000}, {0x07, 0x40000000}, Shared(0x0A),       Shared(0x12),
    Shared(0x17),       Shared(0x18),       Shared(0x0B),       Shared(0x0D),       {0x0E, 0x0439AB40},
    {0x0F, 0xFD156540}, {0x10, 0x00E0A540}, {0x13, 0x0FFFEF40}, {0x14, 0x0FFBB960}, {0x15, 0x07D3ED00},
    {0x16, 0x02162860}, Shared(0x11),       {0x08, 0x10},       {0x09, 0x30},
};

// The shared table holds absolute register numbers, so the base is added before comparing. A
// register without an entry is traced and gets 0.
ULONG SharedValue(UWORD index)
{
    for (const sDSPRegisterValue &entry : DYN_PROC_INIT_COEFFICIENTS)
        if (entry.mRegister == cFPGAAudioProc::CONSTANTS_BASE + index)
            return ULONG(entry.mValue);
    ERR_TRACE("No shared start-up value for register 0x%04X", unsigned(cFPGAAudioProc::CONSTANTS_BASE + index));
    return 0;
}

// Taking the array by reference lets the compiler supply its length, so a table can grow without a
// count to update. Entries go out in table order.
template <size_t N> void WriteConstants(cFPGAAudioProc &processor, const sConstant (&table)[N])
{
    for (const sConstant &c : table)
        processor.WriteConstantsMemoryAsULONG(c.mIndex, c.mShared ? SharedValue(c.mIndex) : c.mValue);
}

// Offsets within a channel, in the order of the list's entries. The 0 at entry 20 is only a place
// holder: the constructors put a flag bit number there instead of an address.
const UWORD INPUT_COMP_OFFSETS[sCompressorParamAddressList::ENTRIES] = {
    0x49, 0x4A, 0x4C, 0x4B, 0x54, 0x4E, 0x4F, 0x4D, 0x50, 0x53, 0x57, 0x5A,
    0x55, 0x59, 0x5C, 0x5D, 0x5E, 0x5F, 0x5B, 0x51, 0,    0x52, 0x56, 0x58};
constexpr int COMP_FLAG_ENTRY = 20;
constexpr UWORD INPUT_COMP_FLAG_BIT = 7;
constexpr UWORD MIX_COMP_FLAG_BIT = 2;
// The mix compressor keeps the input layout, moved up: 0x49 becomes 0xAF (175) and 0x5F becomes
// 0xC5 (197), the last word before the insert send at 198.
constexpr UWORD MIX_COMP_SHIFT = 0x66;
// The gate's words lie between 0x2D and 0x3C, that is 45 to 60, just below the first insert return
// at 61.
const UWORD GATE_OFFSETS[sGateParamAddressList::ENTRIES] = {0x30, 0x2F, 0x2D, 0x31, 0x32, 0x33, 0x34, 0x35,
                                                            0x3A, 0x38, 0x3B, 0x39, 0x37, 0x36, 0x3C};
// These fill words 4 to 19 of the channel, up to the high-pass base at 20.
const UWORD PREAMP_OFFSETS[sPreAmpModelAddressList::ENTRIES] = {0x04, 0x08, 0x05, 0x06, 0x07, 0x09, 0x0A, 0x0B,
                                                                0x11, 0x0C, 0x0D, 0x0E, 0x10, 0x0F, 0x12, 0x13};
// First words of the sections, five words apart within each run. The gaps between the runs, 0xA4
// and 0xB9 to 0xC4, are filled by PRAVEL_TAIL and by the range 0xBD to 0xC4 in the dynamics
// constructor.
const UWORD PRAVEL_BIQUADS[26] = {0x68, 0x6D, 0x72, 0x77, 0x7C, 0x81, 0x86, 0x8B, 0x90, 0x95, 0x9A, 0x9F, 0xA5,
                                  0xAA, 0xAF, 0xB4, 0xC5, 0xCA, 0xCF, 0xD4, 0xD9, 0xDE, 0xE3, 0xE8, 0xED, 0xF2};
const UWORD PRAVEL_TAIL[5] = {0xA4, 0xB9, 0xBC, 0xBB, 0xBA};

// Indexed by the source point. No code here or in the mix table is 0, which lets SourcePointCode
// return 0 for an unknown point.
const ULONG INPUT_POINT_CODES[8] = {0x060, 0x0B0, 0x3E0, 0x3F0, 0x410, 0x6B0, 0x6E0, 0x010};
const ULONG MIX_POINT_CODES[6] = {0x040, 0x050, 0x170, 0x820, 0x990, 0x010};

constexpr UWORD INPUT_SEND_POINT_INDEX = 0x3B;
constexpr UWORD INPUT_DIRECT_OUT_POINT_INDEX = 0x3A;
constexpr UWORD MIX_SEND_POINT_INDEX = 0x12;

// The fixed input filters: 96 kHz, Q 1/sqrt(2), gain 1, at the frequencies
// of codes 24099 and 56622 (4 * 2^(code / 4608) Hz).
constexpr double FIXED_FILTER_RATE = 96000.0;
constexpr double FIXED_FILTER_Q = 0.707106781187;
constexpr UWORD FIXED_HPF_CODE = 24099;
constexpr UWORD FIXED_LPF_CODE = 56622;
constexpr UWORD FIXED_HPF_INDEX = 0x19;
constexpr UWORD FIXED_LPF_INDEX = 0x1E;

// One octave is 4608 codes, starting from 4 Hz at code 0. Code 24099 gives about 150 Hz and code
// 56622 about 20 kHz.
double FrequencyOfCode(UWORD code)
{
    return 4.0 * std::pow(2.0, code / 4608.0);
}

// Writes a section into the constants registers, in the same order b2, b1, b0, c2, c1 as
// WriteSection but without its masking and marker bit. The two fixed filters lie end to end: the
// high-pass takes 0x19 to 0x1D, the low-pass 0x1E to 0x22.
void WriteFixedSection(cFPGAAudioProc &processor, UWORD index, double b0, double b1, double b2, double c1, double c2)
{
    const double ordered[5] = {b2, b1, b0, c2, c1};
    for (int i = 0; i < 5; ++i)
        processor.WriteConstantsMemoryAsULONG(UWORD(index + i), ULONG(CoefficientToWord(ordered[i], COEFF_SCALE_2_28)));
}
} // namespace FPGAAudioProcDetail


// A desktop build carries no FPGA to run these, so its images are blank;
// their size is what the processors take.
const uint64_t cFPGAInputProc::INPUT_FDSP_CODE[cFPGAAudioProc::PROGRAM_WORDS] = {};
const uint64_t cFPGAMixProc::MIX_FDSP_CODE[cFPGAAudioProc::PROGRAM_WORDS] = {};
const uint64_t cFPGADynProc::DYN_FDSP_CODE[cFPGAAudioProc::PROGRAM_WORDS] = {};

// The shadow starts at zero and has at least one word, even for a channel count of zero or less.
cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP *driver, eFPGAProcessors processor, int numberOfChannels)
    : mDriver(driver), mProcessor(processor), mNumberOfChannels(numberOfChannels),
      mFlagShadow(new ULONG[size_t(numberOfChannels > 0 ? numberOfChannels : 1)]())
{
}

cFPGAAudioProc::~cFPGAAudioProc() = default;

void cFPGAAudioProc::USBStart()
{
    if (mDriver != nullptr)
        mDriver->USBStart();
}

bool cFPGAAudioProc::CoefficientRangeOk(UWORD address, int words) const
{
    // Added in 32 bits, so a high address cannot wrap round to a small one. A section of five
    // words that starts four below the base is refused, as its last word would hit the first
    // constants register.
    if (ULONG(address) + ULONG(words) <= CONSTANTS_BASE)
        return true;
    ERR_TRACE("Coefficient write at 0x%04X refused (processor %d)", unsigned(address), int(mProcessor));
    return false;
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    // The low four bits are not sent as part of the value: 0x12345678 goes out as 0x12345670. Bit
    // 0 is the marker that WriteOneBiquad sets.
    const ULONG word = value & ~0xFu;
    if (mDriver && CoefficientRangeOk(address, 1))
        mDriver->SetDSPCommand(mProcessor, address, &word, 1);
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, const ULONG words[5])
{
    ULONG packet[5];
    for (int i = 0; i < 5; ++i)
        packet[i] = words[i] & ~0xFu;
    // Marks the first word of the section, after the loop has cleared the low bits of all five.
    // The words then go out in a single command rather than as five separate writes.
    packet[0] |= 1;
    if (mDriver && CoefficientRangeOk(address, 5))
        mDriver->SetDSPCommand(mProcessor, address, packet, 5);
}

// Puts the coefficients into memory order, which is not the order of the arguments. Callers of
// WriteOneBiquad must pass words already in that order.
void cFPGAAudioProc::WriteSection(UWORD address, ULONG b0, ULONG b1, ULONG b2, ULONG c1, ULONG c2)
{
    const ULONG packet[5] = {b2, b1, b0, c2, c1};
    WriteOneBiquad(address, packet);
}

// The index is neither checked nor limited, and the value is sent with all its bits; callers must
// keep to valid registers.
void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD index, ULONG value)
{
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, UWORD(index + CONSTANTS_BASE), &value, 1);
}

void cFPGAAudioProc::WriteConstantsMemoryAsDouble(UWORD index, double value)
{
    // The factor is 2^28, so 0.5 becomes 0x08000000 and the range runs from -8 to just under 8.
    const double product = std::trunc(value * 268435456.0);
    // Converting a double outside the integer's range is undefined, so the product is held first:
    // 8.0 becomes 0x7FFFFFFF, anything below -8 becomes 0x80000000, and NaN becomes 0.
    const double held = std::isnan(product) ? 0.0 : product > 2147483647.0 ? 2147483647.0
                                                    : product < -2147483648.0 ? -2147483648.0
                                                                              : product;
    // Goes through the signed type so that a negative value keeps its two's complement form: -1.0
    // becomes 0xF0000000.
    WriteConstantsMemoryAsULONG(index, ULONG(SLONG(held)));
}

void cFPGAAudioProc::WriteFlagMemory(UBYTE index, ULONG value)
{
    if (index >= FLAG_MEMORY_WORDS)
    {
        ERR_TRACE("Flag word %d beyond the flag memory (processor %d)", int(index), int(mProcessor));
        return;
    }
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, UWORD(FLAG_MEMORY_BASE + index), &value, 1);
}

// Flag memory is written a whole word per channel, so the other 31 bits must come from the shadow.
// The shadow changes even without a driver.
void cFPGAAudioProc::SetFlagMemory(UBYTE channel, unsigned int bit, bool value)
{
    if (channel >= mNumberOfChannels)
    {
        ERR_TRACE("Flag channel %d out of range (%d channels)", channel, mNumberOfChannels);
        return;
    }
    // Bit numbers wrap at 32, so 33 acts as bit 1; this also keeps the shift within its defined
    // range.
    const ULONG mask = 1u << (bit % 32);
    ULONG &word = mFlagShadow[channel];
    word = value ? (word | mask) : (word & ~mask);
    WriteFlagMemory(channel, word);
}

// Answers from the shadow, not from the processor. A channel out of range gives 0 without a trace.
ULONG cFPGAAudioProc::GetFlagWord(UBYTE channel) const
{
    return channel < mNumberOfChannels ? mFlagShadow[channel] : 0;
}

ULONG cFPGAAudioProc::MathsLookupWord(int p)
{
    return ULONG(SLONG(std::trunc(std::log(std::pow(2.0, p)) * 0.0625 * 268435456.0))) & ~0xFu;
}

void cFPGAAudioProc::WriteMathsLookupTable()
{
    for (int p = 0; p < MATHS_TABLE_WORDS; ++p)
        WriteConstantsMemoryAsULONG(UWORD(MATHS_TABLE_INDEX + p), MathsLookupWord(p));
}

void cFPGAAudioProc::LoadProgram(const uint64_t *program)
{
    if (!mDriver)
        return;
    // The microcode command goes out before the program words. Only a pointer is passed on, so an
    // image must hold at least PROGRAM_WORDS words.
    mDriver->WriteAudioProcessorMicroCode(mProcessor);
    mDriver->LoadDSPProgramCode(mProcessor, program, PROGRAM_WORDS);
}

// The name passed in is the caller's __func__, so the trace tells which getter was given the bad
// channel.
bool cFPGAAudioProc::ChannelInRange(int channel, const char *what) const
{
    if (channel >= 0 && channel < mNumberOfChannels)
        return true;
    ERR_TRACE("%s: channel %d out of range (processor %d, %d channels)", what, channel, int(mProcessor),
              mNumberOfChannels);
    return false;
}

// Channel times stride plus offset. A caller must compare the result with INVALID_ADDRESS before
// writing to it, as SetMixDirectOutCoefficient does.
UWORD cFPGAAudioProc::ChannelAddress(int channel, int wordsPerChannel, int offset, const char *what) const
{
    return ChannelInRange(channel, what) ? UWORD(channel * wordsPerChannel + offset) : INVALID_ADDRESS;
}

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_INPUT_PROCESSOR, NUMBER_OF_CHANNELS), mFlagList{{2, 3, 5, 4, 6, 0, 1}},
      mCompLists(new sCompressorParamAddressList[NUMBER_OF_CHANNELS]),
      mGateLists(new sGateParamAddressList[NUMBER_OF_CHANNELS]),
      mPreAmpLists(new sPreAmpModelAddressList[NUMBER_OF_CHANNELS])
{
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
    {
        const UWORD base = UWORD(c * WORDS_PER_CHANNEL);
        // Entry 20 is the same flag bit for every channel and gets no channel base, since each
        // channel has a flag word of its own. The other entries are full addresses.
        for (int i = 0; i < sCompressorParamAddressList::ENTRIES; ++i)
            mCompLists[c].mEntries[i] =
                i == FPGAAudioProcDetail::COMP_FLAG_ENTRY ? FPGAAudioProcDetail::INPUT_COMP_FLAG_BIT : UWORD(base + FPGAAudioProcDetail::INPUT_COMP_OFFSETS[i]);
        for (int i = 0; i < sGateParamAddressList::ENTRIES; ++i)
            mGateLists[c].mEntries[i] = UWORD(base + FPGAAudioProcDetail::GATE_OFFSETS[i]);
        for (int i = 0; i < sPreAmpModelAddressList::ENTRIES; ++i)
            mPreAmpLists[c].mEntries[i] = UWORD(base + FPGAAudioProcDetail::PREAMP_OFFSETS[i]);
    }

    LoadProgram(INPUT_FDSP_CODE);
    FPGAAudioProcDetail::WriteConstants(*this, FPGAAudioProcDetail::INPUT_CONSTANTS_FIRST);
    double b0, b1, b2, c1, c2;
    // The high-pass at about 150 Hz. Both filters use the same five variables, so this one must be
    // written out before the low-pass is computed.
    cBiquadFunctions::HPF(FPGAAudioProcDetail::FIXED_FILTER_Q, FPGAAudioProcDetail::FrequencyOfCode(FPGAAudioProcDetail::FIXED_HPF_CODE), 1.0, 1.0 / FPGAAudioProcDetail::FIXED_FILTER_RATE,
                          FPGAAudioProcDetail::FIXED_FILTER_RATE, b0, b1, b2, c1, c2);
    FPGAAudioProcDetail::WriteFixedSection(*this, FPGAAudioProcDetail::FIXED_HPF_INDEX, b0, b1, b2, c1, c2);
    cBiquadFunctions::LPF(FPGAAudioProcDetail::FIXED_FILTER_Q, FPGAAudioProcDetail::FrequencyOfCode(FPGAAudioProcDetail::FIXED_LPF_CODE), 1.0, 1.0 / FPGAAudioProcDetail::FIXED_FILTER_RATE,
                          FPGAAudioProcDetail::FIXED_FILTER_RATE, b0, b1, b2, c1, c2);
    FPGAAudioProcDetail::WriteFixedSection(*this, FPGAAudioProcDetail::FIXED_LPF_INDEX, b0, b1, b2, c1, c2);
    WriteMathsLookupTable();
    FPGAAudioProcDetail::WriteConstants(*this, FPGAAudioProcDetail::INPUT_CONSTANTS_SECOND);
}

cFPGAInputProc::~cFPGAInputProc() = default;

UWORD cFPGAInputProc::GetChannelBaseAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 0, __func__);
}
// Phase alignment, the stereo image input and the channel base all give word 0, so a write through
// one address replaces what another put there.
UWORD cFPGAInputProc::GetPhaseAlignmentCoefficientAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 0, __func__);
}
UWORD cFPGAInputProc::GetStereoImageInputCoeffAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 0, __func__);
}
UWORD cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 1, __func__);
}
UWORD cFPGAInputProc::GetInputTrimCoefficientAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 3, __func__);
}
// Ten words up to the low-pass at 30, room for two sections of five.
UWORD cFPGAInputProc::GetHPFCoeffBase(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 20, __func__);
}
UWORD cFPGAInputProc::GetLPFCoeffBase(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 30, __func__);
}
// Words 35 to 44, two sections, followed by the gate's parameters from 45.
UWORD cFPGAInputProc::GetGateSideChainPEQAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 35, __func__);
}
UWORD cFPGAInputProc::GetInsertReturn1ParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 61, __func__);
}
UWORD cFPGAInputProc::GetInsertBypass1ParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 62, __func__);
}
// Words 63 to 72, two sections, followed by the compressor's parameters from 73 (0x49).
UWORD cFPGAInputProc::GetCompSideChainPEQAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 63, __func__);
}
// Words 96 to 115, four sections of five, with the insert send next at 116.
UWORD cFPGAInputProc::GetPEQCoeffBase(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 96, __func__);
}
UWORD cFPGAInputProc::GetInsertSend1ParamaterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 116, __func__);
}
UWORD cFPGAInputProc::GetInsertReturn2ParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 117, __func__);
}
UWORD cFPGAInputProc::GetInsertBypass2ParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 118, __func__);
}
UWORD cFPGAInputProc::GetInsertSend2ParamaterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 119, __func__);
}
UWORD cFPGAInputProc::GetDirectOutTrimAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 120, __func__);
}

// The list belongs to the processor and lives as long as it does. A channel out of range gives
// null, so callers must check.
const sCompressorParamAddressList *cFPGAInputProc::GetCompParameterList(int channel) const
{
    return ChannelInRange(channel, __func__) ? &mCompLists[size_t(channel)] : nullptr;
}
const sGateParamAddressList *cFPGAInputProc::GetGateParameterList(int channel) const
{
    return ChannelInRange(channel, __func__) ? &mGateLists[size_t(channel)] : nullptr;
}
const sPreAmpModelAddressList *cFPGAInputProc::GetPreAmpModelParameterList(int channel) const
{
    return ChannelInRange(channel, __func__) ? &mPreAmpLists[size_t(channel)] : nullptr;
}

ULONG cFPGAInputProc::SourcePointCode(eInputChannelSourcePoint point)
{
    return IsSourcePoint(point) ? FPGAAudioProcDetail::INPUT_POINT_CODES[point] : 0;
}

void cFPGAInputProc::SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point)
{
    // Without this check a higher send would write over the registers that follow the send points.
    if (send >= SEND_POINTS)
    {
        ERR_TRACE("Mix send %d has no pick-off point (%d sends)", int(send), SEND_POINTS);
        return;
    }
    // An unknown point is traced, but its code 0 is still written and replaces the previous point.
    const ULONG code = SourcePointCode(point);
    if (code == 0)
        ERR_TRACE("Unknown Mix Send Source - Send %d", int(send));
    WriteConstantsMemoryAsULONG(UWORD(FPGAAudioProcDetail::INPUT_SEND_POINT_INDEX + send), code);
}

// One register serves the whole processor, so the point applies to the direct outputs of all
// channels. Register 0x3A is in neither start-up table.
void cFPGAInputProc::SetDirectOutSourcePoint(eInputChannelSourcePoint point)
{
    const ULONG code = SourcePointCode(point);
    // A note, not an error: the global settings keep such a point as sent,
    // and every direct output writes it again at each start.
    if (code == 0)
        TRACE("Unknown Direct Output Source");
    WriteConstantsMemoryAsULONG(FPGAAudioProcDetail::INPUT_DIRECT_OUT_POINT_INDEX, code);
}

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_MIX_PROCESSOR, NUMBER_OF_CHANNELS), mFlagList{{0, 1}},
      mCompLists(new sCompressorParamAddressList[NUMBER_OF_CHANNELS])
{
    // Builds the same list as the input processor with the mix stride and shift: entry 0 of
    // channel 0 is 0x49 + 0x66 = 0xAF. Entry 20 is again a bare flag bit, here 2.
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
        for (int i = 0; i < sCompressorParamAddressList::ENTRIES; ++i)
            mCompLists[c].mEntries[i] =
                i == FPGAAudioProcDetail::COMP_FLAG_ENTRY ? FPGAAudioProcDetail::MIX_COMP_FLAG_BIT
                                     : UWORD(c * WORDS_PER_CHANNEL + FPGAAudioProcDetail::INPUT_COMP_OFFSETS[i] + FPGAAudioProcDetail::MIX_COMP_SHIFT);

    LoadProgram(MIX_FDSP_CODE);
    FPGAAudioProcDetail::WriteConstants(*this, FPGAAudioProcDetail::MIX_CONSTANTS_FIRST);
    WriteMathsLookupTable();
    FPGAAudioProcDetail::WriteConstants(*this, FPGAAudioProcDetail::MIX_CONSTANTS_SECOND);
}

cFPGAMixProc::~cFPGAMixProc() = default;

UWORD cFPGAMixProc::GetChannelBaseAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 0, __func__);
}
// Shares word 0 with the channel base address.
UWORD cFPGAMixProc::GetExternalInputTrimCoefficientAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 0, __func__);
}
UWORD cFPGAMixProc::GetInsertReturnParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 1, __func__);
}
UWORD cFPGAMixProc::GetInsertBypassParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 2, __func__);
}
// Words 3 to 22, four sections of five.
UWORD cFPGAMixProc::GetPEQCoeffBase(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 3, __func__);
}
// Words 23 to 162, which is 140 words or 28 sections, up to the dry bypass at 163.
UWORD cFPGAMixProc::GetGEQCoeffBase(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 23, __func__);
}
UWORD cFPGAMixProc::GetGEQDryBypassParamAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 163, __func__);
}
UWORD cFPGAMixProc::GetGEQWetBypassParamAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 164, __func__);
}
UWORD cFPGAMixProc::GetCompSideChainPEQAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 165, __func__);
}
UWORD cFPGAMixProc::GetInsertSendParameterAddress(int channel) const
{
    return ChannelAddress(channel, WORDS_PER_CHANNEL, 198, __func__);
}

void cFPGAMixProc::SetMixDirectOutCoefficient(int channel, ULONG value)
{
    const UWORD address = ChannelAddress(channel, WORDS_PER_CHANNEL, 199, __func__);
    // Without this test a bad channel would send the value to INVALID_ADDRESS taken as a real one.
    if (address != INVALID_ADDRESS)
        WriteCoefficientMemory(address, value);
}

const sCompressorParamAddressList *cFPGAMixProc::GetCompParameterBase(int channel) const
{
    return ChannelInRange(channel, __func__) ? &mCompLists[size_t(channel)] : nullptr;
}

ULONG cFPGAMixProc::SourcePointCode(eMixChannelSourcePoint point)
{
    // The bounds keep a point that arrives as a stray number from reading outside the six codes.
    return point >= 0 && point < 6 ? FPGAAudioProcDetail::MIX_POINT_CODES[point] : 0;
}

void cFPGAMixProc::SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point)
{
    if (send >= SEND_POINTS)
    {
        ERR_TRACE("Mix send %d has no pick-off point (%d sends)", int(send), SEND_POINTS);
        return;
    }
    const ULONG code = SourcePointCode(point);
    if (code == 0)
        ERR_TRACE("Unknown Mix Send Source - SendPoint %d", int(point));
    // Also reached with code 0: an unknown point is traced and still written.
    WriteConstantsMemoryAsULONG(UWORD(FPGAAudioProcDetail::MIX_SEND_POINT_INDEX + send), code);
}

// The base class is given the unit count as its channel count, so its range checks and flag words
// work per unit here.
cFPGADynProc::cFPGADynProc(cUSBDriverFDSP *driver)
    : cFPGAAudioProc(driver, FPGA_DYNAMICS_PROCESSOR, NUMBER_OF_UNITS),
      mPravelLists(new sPravelParamAddressList[NUMBER_OF_UNITS])
{
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
    {
        const UWORD base = UWORD(u * WORDS_PER_UNIT);
        UWORD *entries = mPravelLists[u].mEntries;
        // The position in the list is what identifies a parameter, so the order of the four loops
        // must stay: 26 section starts in entries 0 to 25, offsets 0x00 to 0x67 in 26 to 129, 0xBD
        // to 0xC4 in 130 to 137, and the tail in 138 to 142.
        int n = 0;
        for (UWORD offset : FPGAAudioProcDetail::PRAVEL_BIQUADS)
            entries[n++] = UWORD(base + offset);
        for (UWORD offset = 0x00; offset <= 0x67; ++offset)
            entries[n++] = UWORD(base + offset);
        for (UWORD offset = 0xBD; offset <= 0xC4; ++offset)
            entries[n++] = UWORD(base + offset);
        for (UWORD offset : FPGAAudioProcDetail::PRAVEL_TAIL)
            entries[n++] = UWORD(base + offset);
    }

    LoadProgram(DYN_FDSP_CODE);
    FPGAAudioProcDetail::WriteConstants(*this, FPGAAudioProcDetail::DYN_CONSTANTS);
    WriteMathsLookupTable();
}

cFPGADynProc::~cFPGADynProc() = default;

UWORD cFPGADynProc::GetChannelBaseAddress(int unit) const
{
    return ChannelAddress(unit, WORDS_PER_UNIT, 0, __func__);
}

const sPravelParamAddressList *cFPGADynProc::GetPravelParameterList(int unit) const
{
    return ChannelInRange(unit, __func__) ? &mPravelLists[size_t(unit)] : nullptr;
}
