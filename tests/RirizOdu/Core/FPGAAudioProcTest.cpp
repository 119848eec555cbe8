/*
 * Checks what the input, mix and dynamics processors send over the link, command by command, and
 * the addresses they work out. The fixture holds an open cUSBDriverFDSP that records commands; a
 * test calls a processor, takes the record and compares processor, address and words. TakeCommands
 * empties the record, so several tests first discard the start-up commands queued by a processor's
 * constructor, which would otherwise be counted with their own. Tests of addresses and tables
 * alone pass a null link. Refused calls are judged by the trace lines they print to standard
 * output, captured by TraceLines, and by the absence of a command.
 */
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace FPGAAudioProcTest
{
// The number of trace lines `action` writes.
size_t TraceLines(const std::function<void()> &action)
{
    // GoogleTest allows one capture of stdout at a time, so `action` must not start a capture of
    // its own.
    testing::internal::CaptureStdout();
    action();
    return CountTraceLines(testing::internal::GetCapturedStdout());
}

// Drops the microcode header and program commands and keeps the order of the rest, because the
// start-up tables are compared by position.
std::vector<sFDSPCommand> WordCommands(const std::vector<sFDSPCommand> &all)
{
    std::vector<sFDSPCommand> words;
    for (const sFDSPCommand &c : all)
        if (c.mKind == FDSP_COMMAND_WORDS)
            words.push_back(c);
    return words;
}

// p * ln 2 / 16 with 28 fraction bits, low nibble cleared.
ULONG MathsWord(int p)
{
    // For p = 1 the product is about 11629079.97; the floor gives 0x00B17217 and the mask
    // 0x00B17210. The table is compared bit for bit, so both steps matter.
    return ULONG(std::llround(std::floor(p * 0.69314718055994531 / 16.0 * 268435456.0))) & ~0xFu;
}

// One expected start-up write. mIndex counts from 0xE000, the base that the comparison adds. An
// mIndex of 0xFFFF is no address: it stands for the whole maths table, and its mValue is not read.
struct sStartUp
{
    UWORD mIndex;
    ULONG mValue;
};

// The whole start-up order of a processor: single-word commands on its
// constants, `maths` marking where the 32 maths words go (index 0xFFFF).
std::vector<sStartUp> Expand(const std::vector<sStartUp> &rows)
{
    // The maths row is expanded where it stands, so its place among the other rows is checked too.
    // The 24 rows of the mix processor, one of them MATHS, become 23 + 32 = 55 writes.
    std::vector<sStartUp> expanded;
    for (const sStartUp &r : rows)
        if (r.mIndex == 0xFFFF)
            for (int p = 0; p < 32; ++p)
                expanded.push_back({UWORD(0x100 + p), MathsWord(p)});
        else
            expanded.push_back(r);
    return expanded;
}

constexpr UWORD MATHS = 0xFFFF;

// The code is logarithmic, 4608 steps to the octave, starting from 4 Hz at code 0. Code 4608 is 8
// Hz, and 24099 gives 4 * 2^5.23, about 150.10 Hz.
double HPFHertz(UWORD code)
{
    return 4.0 * std::pow(2.0, code / 4608.0);
}

// |H| of a packet in the order b2, b1, b0, a2, a1 at 96 kHz, where the
// feedback words are already negated.
double PacketMagnitude(const std::vector<ULONG> &p, double f)
{
    // Words are signed with 28 fraction bits: 0x10000000 is 1.0 and 0xF0000000 is -1.0. Without
    // the cast to SLONG the latter would read as 15.0.
    auto v = [](ULONG w) { return double(SLONG(w)) / 268435456.0; };
    // z1 is a delay of one sample at frequency f, a point on the unit circle, and z2 a delay of
    // two.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f / 96000.0);
    const std::complex<double> z2 = z1 * z1;
    // The packet runs backwards, so p[2] is b0 and p[0] is b2. Because a2 and a1 are stored
    // negated, the denominator subtracts them; adding them would reverse the sign of the feedback
    // and give another filter.
    return std::abs((v(p[2]) + v(p[1]) * z1 + v(p[0]) * z2) / (1.0 - v(p[4]) * z1 - v(p[3]) * z2));
}

class cFPGAAudioProcTest : public testing::Test
{
protected:
    // The link has to be open before a test builds a processor, since a closed link keeps none of
    // the start-up commands. GoogleTest makes a new fixture for each test, so one test's commands
    // cannot reach the next.
    void SetUp() override { mLink.SetOpen(true); }
    cUSBDriverFDSP mLink;
};
} // namespace FPGAAudioProcTest

using FPGAAudioProcTest::cFPGAAudioProcTest;

TEST_F(cFPGAAudioProcTest, WordFormats)
{
    cFPGAMixProc mix(&mLink);
    mLink.TakeCommands();

    // Coefficients lose their low four bits on the way out: 0x7F is sent as 0x70 and 0xFFFFFFFF as
    // 0xFFFFFFF0.
    mix.WriteCoefficientMemory(0x0123, 0x0000007F);
    mix.WriteCoefficientMemory(0x0124, 0xFFFFFFFF);
    const ULONG biquad[5] = {0x10000000, 0x0000001F, 0xF000000F, 0x12345678, 0x87654321};
    // A biquad travels as one command of five words. The low nibbles are cleared, but the first
    // word then carries 1 there: 0x10000000 goes out as 0x10000001, while 0x0000001F in second
    // place becomes 0x00000010.
    mix.WriteOneBiquad(0x0200, biquad);
    // Constants lie from 0xE000 and a double is scaled by 2^28, so 0.5 becomes 0x08000000 and 4.0
    // becomes 0x40000000. The ULONG form below is sent unchanged, low nibble included.
    mix.WriteConstantsMemoryAsDouble(0x05, 0.5);
    mix.WriteConstantsMemoryAsDouble(0x06, -1.0);
    mix.WriteConstantsMemoryAsDouble(0x07, 4.0);
    mix.WriteConstantsMemoryAsULONG(0x08, 0x1234567F);
    // Flag words start at 0xE080, so index 3 lands at 0xE083, again with its bits untouched.
    mix.WriteFlagMemory(3, 0xABCDEF01);

    const std::vector<sFDSPCommand> c = mLink.TakeCommands();
    struct sExpected
    {
        UWORD mAddress;
        std::vector<ULONG> mWords;
    };
    const std::vector<sExpected> expected = {
        {0x0123, {0x00000070}},
        {0x0124, {0xFFFFFFF0}},
        {0x0200, {0x10000001, 0x00000010, 0xF0000000, 0x12345670, 0x87654320}},
        {0xE005, {0x08000000}},
        {0xE006, {0xF0000000}},
        {0xE007, {0x40000000}},
        {0xE008, {0x1234567F}},
        {0xE083, {0xABCDEF01}},
    };
    // This has to stop the test on a mismatch, because the loop indexes `expected` by the position
    // in `c`.
    ASSERT_EQ(c.size(), expected.size());
    for (size_t i = 0; i < c.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].mProcessor, FPGA_MIX_PROCESSOR);
        EXPECT_EQ(c[i].mAddress, expected[i].mAddress);
        EXPECT_EQ(c[i].mWords, expected[i].mWords);
    }
}

TEST_F(cFPGAAudioProcTest, FlagWordIsRewrittenWhole)
{
    cFPGAInputProc input(&mLink);
    cFPGAMixProc mix(&mLink);
    mLink.TakeCommands();

    // A command holds the full flag word, so the processor must remember the bits set before. Bit
    // 3 gives 0x08, bit 5 makes it 0x28, and clearing bit 3 leaves 0x20. The mix call in between
    // sends 0x02, not 0x2A, which shows that each processor keeps its own word for the same index.
    input.SetFlagMemory(10, 3, true);
    input.SetFlagMemory(10, 5, true);
    mix.SetFlagMemory(10, 1, true);
    input.SetFlagMemory(10, 3, false);

    const std::vector<sFDSPCommand> c = mLink.TakeCommands();
    ASSERT_EQ(c.size(), 4u);
    const std::vector<ULONG> words = {0x08, 0x28, 0x02, 0x20};
    const std::vector<eFPGAProcessors> processors = {FPGA_INPUT_PROCESSOR, FPGA_INPUT_PROCESSOR, FPGA_MIX_PROCESSOR,
                                                     FPGA_INPUT_PROCESSOR};
    for (size_t i = 0; i < c.size(); ++i)
    {
        EXPECT_EQ(c[i].mAddress, 0xE08A);
        EXPECT_EQ(c[i].mProcessor, processors[i]);
        EXPECT_EQ(c[i].mWords, std::vector<ULONG>{words[i]});
    }
    EXPECT_EQ(input.GetFlagWord(10), 0x20u);
    EXPECT_EQ(mix.GetFlagWord(10), 0x02u);
}

TEST_F(cFPGAAudioProcTest, InputAddressMap)
{
    // The constructor accepts a null link, and the getters need nothing but the channel number.
    cFPGAInputProc p(nullptr);
    struct sCase
    {
        const char *mName;
        std::function<UWORD(int)> mGet;
        int mOffset;
    };
    const std::vector<sCase> cases = {
        {"base", [&](int c) { return p.GetChannelBaseAddress(c); }, 0},
        {"phase", [&](int c) { return p.GetPhaseAlignmentCoefficientAddress(c); }, 0},
        {"image in", [&](int c) { return p.GetStereoImageInputCoeffAddress(c); }, 0},
        {"image contribution", [&](int c) { return p.GetStereoImageStereoContributionCoeffAddress(c); }, 1},
        {"trim", [&](int c) { return p.GetInputTrimCoefficientAddress(c); }, 3},
        {"hpf", [&](int c) { return p.GetHPFCoeffBase(c); }, 20},
        {"lpf", [&](int c) { return p.GetLPFCoeffBase(c); }, 30},
        {"gate sc peq", [&](int c) { return p.GetGateSideChainPEQAddress(c); }, 35},
        {"ins ret 1", [&](int c) { return p.GetInsertReturn1ParameterAddress(c); }, 61},
        {"ins byp 1", [&](int c) { return p.GetInsertBypass1ParameterAddress(c); }, 62},
        {"comp sc peq", [&](int c) { return p.GetCompSideChainPEQAddress(c); }, 63},
        {"peq", [&](int c) { return p.GetPEQCoeffBase(c); }, 96},
        {"ins send 1", [&](int c) { return p.GetInsertSend1ParamaterAddress(c); }, 116},
        {"ins ret 2", [&](int c) { return p.GetInsertReturn2ParameterAddress(c); }, 117},
        {"ins byp 2", [&](int c) { return p.GetInsertBypass2ParameterAddress(c); }, 118},
        {"ins send 2", [&](int c) { return p.GetInsertSend2ParamaterAddress(c); }, 119},
        {"direct out trim", [&](int c) { return p.GetDirectOutTrimAddress(c); }, 120},
    };
    // A channel's block is 128 words, so the PEQ of channel 127 starts at 128 * 127 + 96 = 16352.
    // An offset of 128 or more would run into the next channel; the largest here is 120.
    for (const sCase &k : cases)
        for (int channel : {0, 1, 64, 127})
        {
            SCOPED_TRACE(std::string(k.mName) + " channel " + std::to_string(channel));
            EXPECT_EQ(k.mGet(channel), 128 * channel + k.mOffset);
        }
    EXPECT_EQ(p.GetChannelBaseAddress(127), 16256);
    EXPECT_EQ(p.GetPEQCoeffBase(127), 16352);
    EXPECT_EQ(p.GetDirectOutTrimAddress(127), 16376);

    // Channel 128 is the first past the end. Its plain product, 16384, would look like a usable
    // address, so the getters must check the range and return INVALID_ADDRESS, with one trace line
    // per call.
    for (const sCase &k : cases)
        for (int channel : {-1, 128, 255, 100000})
        {
            SCOPED_TRACE(std::string(k.mName) + " channel " + std::to_string(channel));
            UWORD got = 0;
            EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { got = k.mGet(channel); }), 1u);
            EXPECT_EQ(got, cFPGAAudioProc::INVALID_ADDRESS);
        }
}

TEST_F(cFPGAAudioProcTest, MixAndDynamicsAddressMap)
{
    cFPGAMixProc m(nullptr);
    cFPGADynProc d(nullptr);
    struct sCase
    {
        const char *mName;
        std::function<UWORD(int)> mGet;
        int mOffset;
    };
    // Mix and dynamics blocks are 256 words and there are 64 of them, so channel 127, valid on the
    // input processor, is refused here. The insert send of mix channel 63 is at 256 * 63 + 198 =
    // 16326.
    const std::vector<sCase> cases = {
        {"base", [&](int c) { return m.GetChannelBaseAddress(c); }, 0},
        {"ext trim", [&](int c) { return m.GetExternalInputTrimCoefficientAddress(c); }, 0},
        {"ins ret", [&](int c) { return m.GetInsertReturnParameterAddress(c); }, 1},
        {"ins byp", [&](int c) { return m.GetInsertBypassParameterAddress(c); }, 2},
        {"peq", [&](int c) { return m.GetPEQCoeffBase(c); }, 3},
        {"geq", [&](int c) { return m.GetGEQCoeffBase(c); }, 23},
        {"geq dry", [&](int c) { return m.GetGEQDryBypassParamAddress(c); }, 163},
        {"geq wet", [&](int c) { return m.GetGEQWetBypassParamAddress(c); }, 164},
        {"comp sc peq", [&](int c) { return m.GetCompSideChainPEQAddress(c); }, 165},
        {"ins send", [&](int c) { return m.GetInsertSendParameterAddress(c); }, 198},
        {"dyn base", [&](int c) { return d.GetChannelBaseAddress(c); }, 0},
    };
    for (const sCase &k : cases)
    {
        for (int channel : {0, 1, 63})
        {
            SCOPED_TRACE(std::string(k.mName) + " channel " + std::to_string(channel));
            EXPECT_EQ(k.mGet(channel), 256 * channel + k.mOffset);
        }
        for (int channel : {-1, 64, 127})
        {
            SCOPED_TRACE(std::string(k.mName) + " channel " + std::to_string(channel));
            UWORD got = 0;
            EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { got = k.mGet(channel); }), 1u);
            EXPECT_EQ(got, cFPGAAudioProc::INVALID_ADDRESS);
        }
    }
}

TEST_F(cFPGAAudioProcTest, DirectOutCoefficientAndRefusedWrites)
{
    cFPGAMixProc mix(&mLink);
    mLink.TakeCommands();

    mix.SetMixDirectOutCoefficient(63, 0x1234567F);
    // Beyond the channels, and into the constants through a bad address:
    // each traced once and nothing written.
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mix.SetMixDirectOutCoefficient(64, 1); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mix.WriteCoefficientMemory(cFPGAAudioProc::INVALID_ADDRESS, 1); }),
              1u);
    const ULONG five[5] = {1, 2, 3, 4, 5};
    // The start address is still below the constants, but five words would cover 0xDFFC to 0xE000
    // and overwrite the first constant. The check therefore has to include the length of the
    // packet.
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mix.WriteOneBiquad(0xDFFC, five); }), 1u);
    // Flag index 0x80 would come to 0xE080 + 0x80 = 0xE100, the address of the first maths word.
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mix.WriteFlagMemory(0x80, 1); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mix.SetFlagMemory(64, 0, true); }), 1u);

    // Of the calls above just the one for channel 63 leaves a command, at 256 * 63 + 199 = 16327
    // and with its low nibble cleared.
    const std::vector<sFDSPCommand> c = mLink.TakeCommands();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].mAddress, 256 * 63 + 199);
    EXPECT_EQ(c[0].mWords, std::vector<ULONG>{0x12345670});
}

TEST_F(cFPGAAudioProcTest, AddressLists)
{
    cFPGAInputProc input(nullptr);
    cFPGAMixProc mix(nullptr);
    cFPGADynProc dyn(nullptr);

    // Offsets in the order of the list's entries, not of the addresses. Apart from entry 20 they
    // cover 0x49 to 0x5F once each, ending just below the input PEQ at 96.
    const UWORD comp[24] = {0x49, 0x4A, 0x4C, 0x4B, 0x54, 0x4E, 0x4F, 0x4D, 0x50, 0x53, 0x57, 0x5A,
                            0x55, 0x59, 0x5C, 0x5D, 0x5E, 0x5F, 0x5B, 0x51, 0,    0x52, 0x56, 0x58};
    // The same layout as `comp`, shifted by 0x66 = 102, the distance between the two compressor
    // side-chain PEQs at 63 and 165.
    const UWORD mixComp[24] = {0xAF, 0xB0, 0xB2, 0xB1, 0xBA, 0xB4, 0xB5, 0xB3, 0xB6, 0xB9, 0xBD, 0xC0,
                               0xBB, 0xBF, 0xC2, 0xC3, 0xC4, 0xC5, 0xC1, 0xB7, 0,    0xB8, 0xBC, 0xBE};
    // Covers 0x2D to 0x3C except 0x2E, ending just below insert return 1 at 61.
    const UWORD gate[15] = {0x30, 0x2F, 0x2D, 0x31, 0x32, 0x33, 0x34, 0x35, 0x3A, 0x38, 0x3B, 0x39, 0x37, 0x36, 0x3C};
    const UWORD preamp[16] = {0x04, 0x08, 0x05, 0x06, 0x07, 0x09, 0x0A, 0x0B,
                              0x11, 0x0C, 0x0D, 0x0E, 0x10, 0x0F, 0x12, 0x13};
    for (int c : {0, 5, 127})
    {
        SCOPED_TRACE(c);
        const sCompressorParamAddressList *cl = input.GetCompParameterList(c);
        const sGateParamAddressList *gl = input.GetGateParameterList(c);
        const sPreAmpModelAddressList *pl = input.GetPreAmpModelParameterList(c);
        ASSERT_TRUE(cl && gl && pl);
        // Entry 20 does not move with the channel: it is 7 in every input list checked and 2 in
        // every mix list, so the 0 in the tables above is a placeholder. Other entries do move;
        // entry 0 of channel 5 is 640 + 0x49 = 713.
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(cl->mEntries[i], i == 20 ? 7 : 128 * c + comp[i]) << i;
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(gl->mEntries[i], 128 * c + gate[i]) << i;
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(pl->mEntries[i], 128 * c + preamp[i]) << i;
    }
    for (int c : {0, 63})
    {
        const sCompressorParamAddressList *cl = mix.GetCompParameterBase(c);
        ASSERT_TRUE(cl);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(cl->mEntries[i], i == 20 ? 2 : 256 * c + mixComp[i]) << i;
    }
    const std::vector<UWORD> inputFlags(input.GetInputFlagAddressList()->mEntries,
                                        input.GetInputFlagAddressList()->mEntries + 7);
    EXPECT_EQ(inputFlags, (std::vector<UWORD>{2, 3, 5, 4, 6, 0, 1}));
    EXPECT_EQ(mix.GetMixFlagAddressList()->mEntries[0], 0);
    EXPECT_EQ(mix.GetMixFlagAddressList()->mEntries[1], 1);

    // A dynamics unit: 26 biquad bases, 0x00..0x67, 0xBD..0xC4, then five.
    std::vector<UWORD> pravel = {0x68, 0x6D, 0x72, 0x77, 0x7C, 0x81, 0x86, 0x8B, 0x90, 0x95, 0x9A, 0x9F, 0xA5,
                                 0xAA, 0xAF, 0xB4, 0xC5, 0xCA, 0xCF, 0xD4, 0xD9, 0xDE, 0xE3, 0xE8, 0xED, 0xF2};
    for (int w = 0; w <= 0x67; ++w)
        pravel.push_back(UWORD(w));
    for (int w = 0xBD; w <= 0xC4; ++w)
        pravel.push_back(UWORD(w));
    for (UWORD w : {0xA4, 0xB9, 0xBC, 0xBB, 0xBA})
        pravel.push_back(w);
    // 26 + 104 + 8 + 5 = 143 entries. With five words to a biquad the list covers 26 * 5 + 117 =
    // 247 words, exactly 0x00 to 0xF6 of a unit's 256, without gap or overlap. A changed base
    // would break that.
    ASSERT_EQ(pravel.size(), 143u);
    for (int u : {0, 3, 63})
    {
        const sPravelParamAddressList *l = dyn.GetPravelParameterList(u);
        ASSERT_TRUE(l);
        for (size_t i = 0; i < pravel.size(); ++i)
            EXPECT_EQ(l->mEntries[i], 256 * u + pravel[i]) << u << " entry " << i;
    }

    // Starts as a valid pointer, so that the null seen afterwards must come from the refused call.
    const sCompressorParamAddressList *none = &*input.GetCompParameterList(0);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { none = input.GetCompParameterList(128); }), 1u);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { EXPECT_EQ(input.GetGateParameterList(-1), nullptr); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { EXPECT_EQ(input.GetPreAmpModelParameterList(128), nullptr); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { EXPECT_EQ(mix.GetCompParameterBase(64), nullptr); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { EXPECT_EQ(dyn.GetPravelParameterList(64), nullptr); }), 1u);
}

TEST_F(cFPGAAudioProcTest, PickOffPoints)
{
    cFPGAInputProc input(&mLink);
    cFPGAMixProc mix(&mLink);
    mLink.TakeCommands();

    const ULONG inputCodes[8] = {0x060, 0x0B0, 0x3E0, 0x3F0, 0x410, 0x6B0, 0x6E0, 0x010};
    const ULONG mixCodes[6] = {0x040, 0x050, 0x170, 0x820, 0x990, 0x010};
    for (int point = 0; point < 8; ++point)
    {
        // Send n of the input processor is constant 0x3B + n, so send 1 is written at 0xE03C; the
        // direct output has 0x3A to itself. Both translate a point through the same table.
        input.SetMixSendSourcePoint(1, eInputChannelSourcePoint(point));
        input.SetDirectOutSourcePoint(eInputChannelSourcePoint(point));
        const std::vector<sFDSPCommand> c = mLink.TakeCommands();
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0].mAddress, 0xE03C);
        EXPECT_EQ(c[0].mWords, std::vector<ULONG>{inputCodes[point]}) << point;
        EXPECT_EQ(c[1].mAddress, 0xE03A);
        EXPECT_EQ(c[1].mWords, std::vector<ULONG>{inputCodes[point]}) << point;
    }
    for (int point = 0; point < 6; ++point)
    {
        // On the mix processor the sends start at constant 0x12, so send 3 lands at 0xE015.
        mix.SetMixSendSourcePoint(3, eMixChannelSourcePoint(point));
        const std::vector<sFDSPCommand> c = mLink.TakeCommands();
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].mProcessor, FPGA_MIX_PROCESSOR);
        EXPECT_EQ(c[0].mAddress, 0xE015);
        EXPECT_EQ(c[0].mWords, std::vector<ULONG>{mixCodes[point]}) << point;
    }

    // Beyond the table: 0 written, one trace each.
    testing::internal::CaptureStdout();
    input.SetMixSendSourcePoint(2, eInputChannelSourcePoint(8));
    const std::string sendOut = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(sendOut), 1u);
    EXPECT_NE(sendOut.find("Unknown Mix Send Source - Send 2"), std::string::npos) << sendOut;
    testing::internal::CaptureStdout();
    mix.SetMixSendSourcePoint(0, eMixChannelSourcePoint(6));
    const std::string mixOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(mixOut.find("Unknown Mix Send Source - SendPoint 6"), std::string::npos) << mixOut;
    testing::internal::CaptureStdout();
    input.SetDirectOutSourcePoint(eInputChannelSourcePoint(-1));
    const std::string directOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(directOut.find("Unknown Direct Output Source"), std::string::npos) << directOut;

    // A send beyond the four pick-off constants would overwrite the next
    // constants: refused with one trace.
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { input.SetMixSendSourcePoint(4, INPUT_POINT_POST_PREAMP); }), 1u);
    // Send 4 here would be constant 0x16, which start-up sets to 0x00100000.
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mix.SetMixSendSourcePoint(4, MIX_POINT_0); }), 1u);

    // An unknown point still writes to its send, with code 0, whereas an unknown send writes
    // nothing. Hence three commands from the five calls since the record was last emptied.
    const std::vector<sFDSPCommand> c = mLink.TakeCommands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].mAddress, 0xE03D);
    EXPECT_EQ(c[1].mAddress, 0xE012);
    EXPECT_EQ(c[2].mAddress, 0xE03A);
    for (const sFDSPCommand &command : c)
        EXPECT_EQ(command.mWords, std::vector<ULONG>{0});
}

TEST_F(cFPGAAudioProcTest, MathsTable)
{
    cFPGADynProc dyn(nullptr);
    // These literals do not rely on the formula in MathsWord, so an error shared by the table and
    // the helper would still show here.
    EXPECT_EQ(cFPGAAudioProc::MathsLookupWord(0), 0u);
    EXPECT_EQ(cFPGAAudioProc::MathsLookupWord(1), 0x00B17210u);
    EXPECT_EQ(cFPGAAudioProc::MathsLookupWord(2), 0x0162E420u);
    EXPECT_EQ(cFPGAAudioProc::MathsLookupWord(31), 0x157CD0E0u);
    for (int p = 0; p < 32; ++p)
        EXPECT_EQ(cFPGAAudioProc::MathsLookupWord(p), FPGAAudioProcTest::MathsWord(p)) << p;
}

TEST_F(cFPGAAudioProcTest, StartUpOfEachProcessor)
{
    using FPGAAudioProcTest::MATHS;
    using FPGAAudioProcTest::sStartUp;
    // The record is emptied after each construction, so that each list holds the commands of one
    // processor.
    cFPGAInputProc input(&mLink);
    const std::vector<sFDSPCommand> inputCommands = mLink.TakeCommands();
    cFPGAMixProc mix(&mLink);
    const std::vector<sFDSPCommand> mixCommands = mLink.TakeCommands();
    cFPGADynProc dyn(&mLink);
    const std::vector<sFDSPCommand> dynCommands = mLink.TakeCommands();

    // The order of the rows is checked as well as their values. The word for 0x37 keeps its low
    // nibble, 0x00B17217, unlike word 1 of the maths table, which is 0x00B17210.
    const std::vector<sStartUp> inputFirst = {
        {0x00, 0x10000000}, {0x01, 0xF0000000}, {0x02, 0},          {0x31, 0x10},       {0x09, 0x04000000},
        {0x27, 0x40000000}, {0x2F, 0x002A71F9}, {0x30, 0x000049CC}, {0x33, 0x00011107}, {0x34, 0x00006D38},
        {0x35, 0x000443B2}, {0x36, 0x00006D38}, {0x37, 0x00B17217}};
    // Constants 0x3B to 0x3E are the four sends. Their codes are those of points 0, 3, 4 and 7 in
    // PickOffPoints, so a change to that code table has to be made here too.
    const std::vector<sStartUp> inputSecond = {
        {MATHS, 0},         {0x3B, 0x60},       {0x3C, 0x3F0},      {0x3D, 0x410},      {0x3E, 0x10},
        {0x03, 0x08000000}, {0x12, 0x02000000}, {0x29, 0x30},       {0x16, 0x0000084A}, {0x23, 0xFFE4BDA8},
        {0x24, 0x0439AB40}, {0x25, 0xFD156540}, {0x26, 0x00E0A540}, {0x2B, 0x0FFFEF40}, {0x2C, 0x0FFBB960},
        {0x2D, 0x07D3ED00}, {0x2E, 0x02162860}, {0x10, 0x03D2F1A9}, {0x11, 0xFC2D0E57}, {0x32, 0x08802392},
        {0x0A, 0x02A791F5}, {0x0B, 0x02A791F5}, {0x0C, 0x0AB0DC15}, {0x0D, 0xF2A791F5}, {0x0E, 0x0D586E0B},
        {0x0F, 0x0AB0DC15}, {0x13, 0xF0020277}, {0x14, 0x0FFDFD89}, {0x15, 0x0FFBFB11}, {0x17, 0x0FF779BD},
        {0x18, 0x08802392}};
    // The sends at 0x12 to 0x15 start with the codes of points 0, 1, 4 and 5 of the mix table in
    // PickOffPoints.
    const std::vector<sStartUp> mixRows = {
        {0x00, 0x10000000}, {0x01, 0xF0000000}, {0x02, 0},          {0x0C, 0x10},       {0x05, 0x04000000},
        {0x11, 0x40000000}, {MATHS, 0},         {0x16, 0x00100000}, {0x17, 0x100},      {0x12, 0x40},
        {0x13, 0x50},       {0x14, 0x990},      {0x15, 0x10},       {0x03, 0x08000000}, {0x06, 0x02000000},
        {0x07, 0x0000084A}, {0x08, 0xFFE4BDA8}, {0x09, 0x0439AB40}, {0x0A, 0xFD156540}, {0x0B, 0x00E0A540},
        {0x0D, 0x0FFFEF40}, {0x0E, 0x0FFBB960}, {0x0F, 0x07D3ED00}, {0x10, 0x02162860}};
    const std::vector<sStartUp> dynRows = {
        {0x00, 0x10000000}, {0x03, 0x08000000}, {0x04, 0x02000000}, {0x01, 0xF0000000}, {0x02, 0},
        {0x0C, 0x10},       {0x06, 0x04000000}, {0x07, 0x40000000}, {0x0A, 0x0FEAB8DD}, {0x12, 0x000013FF},
        {0x17, 0x008E38E0}, {0x18, 0x0F71C720}, {0x0B, 0x0000084A}, {0x0D, 0xFFE4BDA7}, {0x0E, 0x0439AB40},
        {0x0F, 0xFD156540}, {0x10, 0x00E0A540}, {0x13, 0x0FFFEF40}, {0x14, 0x0FFBB960}, {0x15, 0x07D3ED00},
        {0x16, 0x02162860}, {0x11, 0xFB651392}, {0x08, 0x10},       {0x09, 0x30},       {MATHS, 0}};

    struct sCase
    {
        const char *mName;
        eFPGAProcessors mProcessor;
        const std::vector<sFDSPCommand> *mCommands;
    };
    for (const sCase &k : {sCase{"input", FPGA_INPUT_PROCESSOR, &inputCommands},
                           sCase{"mix", FPGA_MIX_PROCESSOR, &mixCommands},
                           sCase{"dynamics", FPGA_DYNAMICS_PROCESSOR, &dynCommands}})
    {
        SCOPED_TRACE(k.mName);
        const std::vector<sFDSPCommand> &c = *k.mCommands;
        // The microcode header comes before the program, and both before any constant. Stopping
        // here on a short list keeps c[0] and c[1] valid.
        ASSERT_GE(c.size(), 2u);
        EXPECT_EQ(c[0].mKind, FDSP_COMMAND_MICROCODE_HEADER);
        EXPECT_EQ(c[1].mKind, FDSP_COMMAND_PROGRAM);
        // 512 program words of eight bytes each.
        EXPECT_EQ(c[1].mProgram.size() * sizeof(uint64_t), 4096u);
        for (const sFDSPCommand &command : c)
            EXPECT_EQ(command.mProcessor, k.mProcessor);
    }

    // Compares from `from` onwards and ignores whatever follows the last row, so the callers check
    // the total length themselves. A failed ASSERT_GE leaves this lambda but not the test.
    auto check = [](const std::vector<sFDSPCommand> &words, size_t from, const std::vector<sStartUp> &rows) {
        const std::vector<sStartUp> expanded = FPGAAudioProcTest::Expand(rows);
        ASSERT_GE(words.size(), from + expanded.size());
        for (size_t i = 0; i < expanded.size(); ++i)
        {
            const sFDSPCommand &c = words[from + i];
            EXPECT_EQ(c.mAddress, 0xE000 + expanded[i].mIndex) << i;
            EXPECT_EQ(c.mWords, std::vector<ULONG>{expanded[i].mValue}) << i;
        }
    };
    const std::vector<sFDSPCommand> mixWords = FPGAAudioProcTest::WordCommands(mixCommands);
    EXPECT_EQ(mixWords.size(), FPGAAudioProcTest::Expand(mixRows).size());
    check(mixWords, 0, mixRows);
    const std::vector<sFDSPCommand> dynWords = FPGAAudioProcTest::WordCommands(dynCommands);
    EXPECT_EQ(dynWords.size(), FPGAAudioProcTest::Expand(dynRows).size());
    check(dynWords, 0, dynRows);

    // The input processor: its first rows, two fixed filters of five words
    // at 0x19 and 0x1E, then the rest.
    const std::vector<sFDSPCommand> inputWords = FPGAAudioProcTest::WordCommands(inputCommands);
    // 13 + 10 + (30 + 32) = 85 commands. The test must stop on a mismatch, because the filter
    // words are read by position below.
    ASSERT_EQ(inputWords.size(), inputFirst.size() + 10 + FPGAAudioProcTest::Expand(inputSecond).size());
    check(inputWords, 0, inputFirst);
    check(inputWords, inputFirst.size() + 10, inputSecond);
    std::vector<ULONG> hpf, lpf;
    // The two filters are sent as ten single-word commands, not as two packets of five, so each
    // word has its own address.
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(inputWords[inputFirst.size() + i].mAddress, 0xE019 + i);
        EXPECT_EQ(inputWords[inputFirst.size() + 5 + i].mAddress, 0xE01E + i);
        hpf.push_back(inputWords[inputFirst.size() + i].mWords.at(0));
        lpf.push_back(inputWords[inputFirst.size() + 5 + i].mWords.at(0));
    }
    // Second-order Butterworth sections at 150.10 Hz and 20,000.67 Hz:
    // 3 dB down at the corner, flat in the pass band, falling in the stop.
    const double hpfCorner = FPGAAudioProcTest::HPFHertz(24099);
    const double lpfCorner = FPGAAudioProcTest::HPFHertz(56622);
    EXPECT_NEAR(hpfCorner, 150.10, 0.01);
    EXPECT_NEAR(lpfCorner, 20000.67, 0.01);
    EXPECT_NEAR(FPGAAudioProcTest::PacketMagnitude(hpf, hpfCorner), std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(FPGAAudioProcTest::PacketMagnitude(hpf, 5000.0), 1.0, 1e-3);
    // 15.01 Hz is a tenth of the corner. A second-order high-pass falls by 40 dB per decade, a
    // factor of 100, hence 0.01.
    EXPECT_NEAR(FPGAAudioProcTest::PacketMagnitude(hpf, 15.01), 0.01, 1e-3);
    EXPECT_NEAR(FPGAAudioProcTest::PacketMagnitude(lpf, lpfCorner), std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(FPGAAudioProcTest::PacketMagnitude(lpf, 1000.0), 1.0, 1e-3);
}

TEST_F(cFPGAAudioProcTest, LinkDriverRefusesBadCommands)
{
    const ULONG seven[7] = {1, 2, 3, 4, 5, 6, 7};
    const uint64_t program[512] = {};
    // The link is open, so these traces come from the arguments. A command may hold one to six
    // words: seven, none, or a null pointer are refused.
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.SetDSPCommand(FPGA_MIXER, 0, seven, 7); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.SetDSPCommand(FPGA_MIXER, 0, seven, 0); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.SetDSPCommand(FPGA_MIXER, 0, nullptr, 1); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.WriteAudioProcessorMicroCode(FPGA_DELAY_UNIT); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.LoadDSPProgramCode(FPGA_INPUT_PROCESSOR, nullptr, 512); }),
              1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.LoadDSPProgramCode(FPGA_MIXER, program, 512); }), 1u);
    EXPECT_EQ(FPGAAudioProcTest::TraceLines([&] { mLink.LoadDSPProgramCode(eFPGAProcessors(7), program, 512); }),
              1u);
    // A refused call must leave no partial command behind.
    EXPECT_TRUE(mLink.TakeCommands().empty());

    // Six words, the longest command, are kept whole. The program length depends on the target: 64
    // words suit the delay unit's initialisation, while 512 were refused for the mixer above.
    mLink.SetDSPCommand(FPGA_MIXER, 0x10, seven, 6);
    mLink.WriteAudioProcessorMicroCode(FPGA_MONITOR_PROCESSOR);
    mLink.LoadDSPProgramCode(FPGA_DELAY_UNIT_INITIALISE, program, 64);
    const std::vector<sFDSPCommand> c = mLink.TakeCommands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].mWords, std::vector<ULONG>(seven, seven + 6));
    EXPECT_EQ(c[1].mKind, FDSP_COMMAND_MICROCODE_HEADER);
    EXPECT_EQ(c[2].mKind, FDSP_COMMAND_PROGRAM);
    EXPECT_EQ(c[2].mProgram.size(), 64u);

    // Closed, as on a desktop: the processors start up and nothing is kept.
    mLink.SetOpen(false);
    cFPGAInputProc input(&mLink);
    input.WriteCoefficientMemory(0, 1);
    // Opened again before the record is read, which shows that commands sent while the link was
    // closed were dropped and not held back.
    mLink.SetOpen(true);
    EXPECT_TRUE(mLink.TakeCommands().empty());
}
