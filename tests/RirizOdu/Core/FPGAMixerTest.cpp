/*
 * Checks the layout, program and coefficient writes of cFPGAMixer, and the limits of
 * cFPGADelayUnit. Building a mixer places the buses in frames of six slots, derives the row bases
 * from the frame and mix counts, and, given an open driver, clears the coefficient matrix before
 * loading the program. Later coefficient calls turn a mix number into its frame and slot, so they
 * depend on that layout. Tests read the program from the mixer itself, or take the commands
 * recorded by the rig's driver, which empties the record; tests of the layout alone pass a null
 * driver.
 */
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/FPGADelayUnit.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A program word spelled out field by field, as the mix engine reads it.
uint64_t FPGAMixerTestWord(uint64_t op, uint64_t count, uint64_t source, uint64_t compensation, uint64_t row,
                           uint64_t slot = 0)
{
    // The operation takes bits 0 to 2, the count less one starts at bit 3, the source at 10, the
    // compensation at 18, the row at 22 and the slot at 34. Operation 1 with 127 sources from
    // source 1 into row 1 is 1 + 126 * 8 + 1024 + 4194304 = 4196337. The fields are added, so one
    // that is too large would spill into the next.
    return op + (count - 1) * 8 + source * 1024 + compensation * (1u << 18) + row * (uint64_t(1) << 22) +
           slot * (uint64_t(1) << 34);
}

sMixerConfigurationSettings FPGAMixerTestEdgeConfiguration()
{
    // Gives eight mixes: two mono groups, a stereo group, the LR mains and a stereo matrix, each
    // stereo bus taking two.
    return MakeMixerConfiguration(2, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 1, 0);
}

struct sFPGAMixerTestRig
{
    // A closed driver keeps no commands, so it is opened before a mixer is built on it. Declare
    // the rig before the mixer, so that the driver outlives it.
    sFPGAMixerTestRig() { mDriver.SetOpen(true); }
    cUSBDriverFDSP mDriver;
};

std::vector<uint64_t> FPGAMixerTestProgram(const cFPGAMixer &mixer)
{
    // Cuts the buffer at the program's length, leaving out the zero words that fill it up.
    return std::vector<uint64_t>(mixer.GetProgram(), mixer.GetProgram() + mixer.GetProgramLength());
}
} // namespace

TEST(FPGAMixer, LaysOutGroupsMainsAndMatricesFrameByFrame)
{
    sFPGAMixerTestRig rig;
    testing::internal::CaptureStdout();
    cFPGAMixer mixer(&rig.mDriver, FPGAMixerTestEdgeConfiguration());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // With three frames, 3 * 128 input rows put the FX rows at 384, 3 * 32 of those put the mix
    // rows at 480, and 3 * 8 of those put the listen rows at 504.
    EXPECT_EQ(mixer.GetNumberOfFrames(), 3);
    EXPECT_EQ(mixer.GetNumberOfMixes(), 8);
    EXPECT_EQ(mixer.GetFXRowBase(), 384);
    EXPECT_EQ(mixer.GetMixRowBase(), 480);
    EXPECT_EQ(mixer.GetListenRowBase(), 504);
    const int expected[3][6] = {{0, 0, 1, 2, 22, 22}, {12, 13, 22, 22, 22, 22}, {10, 11, 22, 22, 22, 22}};
    for (int f = 0; f < 3; ++f)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(mixer.GetSlotType(f, s), expected[f][s]) << f << "/" << s;
    // Mixes are numbered in layout order without counting empty slots: mix 4 is the first slot of
    // frame 1, although frame 0 has two slots to spare.
    const int frames[8] = {0, 0, 0, 0, 1, 1, 2, 2};
    const int mixSlots[8] = {0, 1, 2, 3, 0, 1, 0, 1};
    for (int n = 0; n < 8; ++n)
    {
        EXPECT_EQ(mixer.GetMixFrame(n), frames[n]);
        EXPECT_EQ(mixer.GetMixSlot(n), mixSlots[n]);
    }

    // The matrix is cleared one row (six slots) per command; then the whole
    // program goes to the mixer.
    // First of all the mixer's microcode header.
    std::vector<sFDSPCommand> commands = rig.mDriver.TakeCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().mKind, FDSP_COMMAND_MICROCODE_HEADER);
    EXPECT_EQ(commands.front().mProcessor, FPGA_MIXER);
    // The header at the front and the program load at the back are taken off, which leaves the
    // clearing writes for the loop below.
    commands.erase(commands.begin());
    const sFDSPCommand load = commands.back();
    commands.pop_back();
    EXPECT_EQ(load.mKind, FDSP_COMMAND_PROGRAM);
    EXPECT_EQ(load.mProcessor, FPGA_MIXER);
    EXPECT_EQ(load.mProgram, std::vector<uint64_t>(mixer.GetProgram(), mixer.GetProgram() + cFPGAMixer::PROGRAM_WORDS));
    std::vector<int> rows;
    for (const sFDSPCommand &c : commands)
    {
        EXPECT_EQ(c.mKind, FDSP_COMMAND_WORDS);
        EXPECT_EQ(c.mProcessor, FPGA_MIXER);
        EXPECT_EQ(c.mWords, std::vector<ULONG>(6, 0));
        // A row spans eight addresses, of which six are slots, so a clearing write starts at a
        // multiple of 8.
        EXPECT_EQ(c.mAddress % 8, 0);
        rows.push_back(c.mAddress / 8);
    }
    std::vector<int> expectedRows;
    for (int input = 0; input < 128; ++input)
        for (int f = 0; f < 3; ++f)
            expectedRows.push_back(input + 128 * f);
    // The mix rows are cleared before the FX rows, although they lie higher. With the 16 listen
    // rows this makes 384 + 24 + 96 + 16 = 520 commands.
    for (int s = 0; s < 8; ++s)
        for (int f = 0; f < 3; ++f)
            expectedRows.push_back(480 + s + 8 * f);
    for (int r = 0; r < 32; ++r)
        for (int f = 0; f < 3; ++f)
            expectedRows.push_back(384 + r + 32 * f);
    for (int a = 0; a < 4; ++a)
        for (int g = 0; g < 4; ++g)
            expectedRows.push_back(504 + a + 4 * g);
    EXPECT_EQ(rows, expectedRows);

    // Frame 0 (groups): four group sources of one word each, then mains and
    // matrices; frame 2 (matrices) adds the input and group compensation.
    std::vector<uint64_t> program;
    // The words of frame j, in program order: operation 2 opens it with the first input, operation
    // 1 adds sources, 3 closes the sums and 4 stores a slot. Four sources of a class still take a
    // word each. `output` is passed by reference because the mix outputs are numbered on through
    // the frames.
    auto frame = [&](int j, int inputCompensation, int groupCompensation, std::vector<int> stores, int &output) {
        program.push_back(FPGAMixerTestWord(2, 1, 0, inputCompensation, 128 * j));
        program.push_back(FPGAMixerTestWord(1, 127, 1, inputCompensation, 128 * j + 1));
        for (int m = 0; m < 4; ++m)
            program.push_back(FPGAMixerTestWord(1, 1, 168 + m, groupCompensation, 480 + m + 8 * j));
        for (int m = 4; m < 8; ++m)
            program.push_back(FPGAMixerTestWord(1, 1, 168 + m, 0, 480 + m + 8 * j));
        program.push_back(FPGAMixerTestWord(1, 32, 132, 0, 384 + 32 * j));
        program.push_back(3);
        for (int slot : stores)
            program.push_back(FPGAMixerTestWord(4, 1, output++, 0, 0, slot));
    };
    int output = 0;
    frame(0, 0, 0, {0, 1, 2, 3}, output);
    frame(1, 8, 0, {0, 1}, output);
    frame(2, 12, 4, {0, 1}, output);
    EXPECT_EQ(FPGAMixerTestProgram(mixer), program);
    for (int i = mixer.GetProgramLength(); i < cFPGAMixer::PROGRAM_WORDS; ++i)
        ASSERT_EQ(mixer.GetProgram()[i], 0u) << i;
}

TEST(FPGAMixer, TheMainsKeepAFrameOfTheirOwnEvenWhenTheyFillItOrAreNone)
{
    // Two mono groups, the mains of the mode, one stereo matrix.
    const int G = MIX_TYPE_MONO_GROUP;
    const int N = MIX_TYPE_NONE;
    const int L = MIX_TYPE_STEREO_MATRIX_LEFT;
    const int R = MIX_TYPE_STEREO_MATRIX_RIGHT;
    struct sCase
    {
        const char *mName;
        eMainMixMode mMode;
        std::vector<std::vector<int>> mFrames;
    } const cases[] = {
        {"no mains", MAIN_MIX_MODE_NONE, {{G, G, N, N, N, N}, {N, N, N, N, N, N}, {L, R, N, N, N, N}}},
        {"LR", MAIN_MIX_MODE_LR, {{G, G, N, N, N, N}, {12, 13, N, N, N, N}, {L, R, N, N, N, N}}},
        {"5.1",
         MAIN_MIX_MODE_5P1_SURROUND,
         {{G, G, N, N, N, N}, {12, 13, 14, 17, 18, 19}, {N, N, N, N, N, N}, {L, R, N, N, N, N}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const cFPGAMixer mixer(nullptr, MakeMixerConfiguration(2, 0, 0, 0, 0, 0, c.mMode, true, 0, 1, 0));
        const int frames = int(c.mFrames.size());
        // The 5.1 mains fill their frame exactly, yet an empty frame follows before the matrices,
        // which makes four frames instead of three.
        ASSERT_EQ(mixer.GetNumberOfFrames(), frames);
        int used = 0;
        for (int f = 0; f < frames; ++f)
            for (int slot = 0; slot < 6; ++slot)
            {
                EXPECT_EQ(mixer.GetSlotType(f, slot), c.mFrames[size_t(f)][size_t(slot)]) << f << "/" << slot;
                used += c.mFrames[size_t(f)][size_t(slot)] != N;
            }
        EXPECT_EQ(mixer.GetNumberOfMixes(), used);
        // A frame has 128 input rows and 32 FX rows, so three frames put the base at 480 and four
        // at 640.
        EXPECT_EQ(mixer.GetMixRowBase(), frames * 160);

        // Every frame is computed; an empty one stores no slot, and the
        // mix outputs stay numbered in layout order.
        std::vector<int> stores(size_t(frames), 0);
        int frame = -1;
        int output = 0;
        for (uint64_t word : FPGAMixerTestProgram(mixer))
        {
            // Operation 2 occurs once at the start of a frame and so serves to count them;
            // operation 4 has the mix output in its source field.
            if ((word & 7) == 2)
                ++frame;
            if ((word & 7) == 4)
            {
                ASSERT_GE(frame, 0);
                ++stores[size_t(frame)];
                EXPECT_EQ(int((word >> 10) & 0xFF), output++);
            }
        }
        EXPECT_EQ(frame, frames - 1);
        for (int f = 0; f < frames; ++f)
            EXPECT_EQ(stores[size_t(f)], 6 - int(std::count(c.mFrames[size_t(f)].begin(), c.mFrames[size_t(f)].end(), N)))
                << f;
    }
}

TEST(FPGAMixer, AClassOfMoreThanFourSourcesIsOneWord)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 1; // odd: traced, layout goes on
    c.mNumberOfStereoGroups = 2;
    testing::internal::CaptureStdout();
    cFPGAMixer mixer(nullptr, c);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FDSP Mixer - Odd number of mono mix channels detected. This should not happen."),
              std::string::npos)
        << out;
    ASSERT_EQ(mixer.GetNumberOfMixes(), 5);
    EXPECT_EQ(mixer.GetSlotType(0, 1), MIX_TYPE_STEREO_GROUP_LEFT);
    const std::vector<uint64_t> program = FPGAMixerTestProgram(mixer);
    ASSERT_GE(program.size(), 3u);
    // F = 2 (the groups, then the frame of the mains, which are none),
    // nMix 5: mix base 320, FX base 256.
    EXPECT_EQ(program[2], FPGAMixerTestWord(1, 5, 168, 0, 320));
    EXPECT_EQ(program[3], FPGAMixerTestWord(1, 32, 132, 0, 256));
}

TEST(FPGAMixer, DefaultConfigurationFeedsTheListenChannelsFromThePAFLFrame)
{
    cFPGAMixer mixer(nullptr, sMixerConfigurationSettings::Default());
    // 10 groups (frames 0-1), 10 auxes (2-3), LR (4), one PAFL pair (5).
    ASSERT_EQ(mixer.GetNumberOfFrames(), 6);
    ASSERT_EQ(mixer.GetNumberOfMixes(), 24);
    EXPECT_EQ(mixer.GetFirstPAFLMix(), 22);
    EXPECT_EQ(mixer.GetNumberOfPAFLMixes(), 2);
    EXPECT_EQ(mixer.GetSlotType(5, 0), MIX_TYPE_PAFL_LEFT);
    // Six frames of 128 + 32 rows, then six rows for each of the 24 mixes: 960 + 144 = 1104.
    const int listenBase = 6 * 160 + 24 * 6;
    EXPECT_EQ(mixer.GetListenRowBase(), listenBase);

    // Per frame: open, inputs, groups (1 word), sends (1), mains (2), FX,
    // close; the PAFL frame 16 listen words; 24 stores.
    const std::vector<uint64_t> program = FPGAMixerTestProgram(mixer);
    // 48 + 16 + 24 = 88 words.
    ASSERT_EQ(program.size(), size_t(6 * 8 + 16 + 24));
    // The group class in the first aux frame (after two frames of 8 words
    // and 6 and 4 stores): 10 sources in one word.
    EXPECT_EQ(program[8 + 6 + 8 + 4 + 2], FPGAMixerTestWord(1, 10, 168, 0, 960 + 2 * 24));
    // Five frames of 8 words plus their 22 stores put the last frame at word 62. Its FX word is
    // 68, the listen words are 69 to 84, and the closing word is 85, followed by two stores.
    const size_t paflFrame = 5 * 8 + 6 + 4 + 6 + 4 + 2;
    EXPECT_EQ(program[paflFrame + 6], FPGAMixerTestWord(1, 32, 132, 0, 768 + 5 * 32));
    // Four groups of four sources. They lie around the other ranges: 128 follows the inputs, 164
    // the 32 FX returns from 132, and 232 the 64 mix outputs from 168.
    const int listenSources[4] = {128, 232, 236, 164};
    for (int l = 0; l < 4; ++l)
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(program[paflFrame + 7 + 4 * l + g],
                      FPGAMixerTestWord(1, 1, listenSources[g] + l, 0, listenBase + l + 4 * g));
    EXPECT_EQ(program[paflFrame + 7 + 16], 3u);
}

TEST(FPGAMixer, CoefficientWritesLandAtTheirRowAndSlot)
{
    sFPGAMixerTestRig rig;
    cFPGAMixer mixer(&rig.mDriver, FPGAMixerTestEdgeConfiguration());
    rig.mDriver.TakeCommands();

    struct sCase
    {
        const char *mName;
        std::function<void()> mCall;
        std::vector<std::pair<int, ULONG>> mWrites; // address, word
        bool mTraced;
    };
    // An address is row * 8 + slot, and a word is the coefficient shifted up by four bits with the
    // source index below it. Mix 6 is frame 2, slot 0, so input 5 goes to row 5 + 256, address
    // 2088, as 0x12343. A source index of 16 would not fit in four bits. Listening off clears
    // groups 0 to 2 and leaves group 3, which AttachFXPAFLChannel writes.
    const std::vector<sCase> cases = {
        {"input to matrix", [&] { mixer.SetInputMixCoefficient(5, 6, 0x1234, 3); }, {{(5 + 2 * 128) * 8, 0x12343}},
         false},
        {"FX return to group", [&] { mixer.SetFXMixCoefficient(7, 3, 0x100); }, {{(384 + 7) * 8 + 3, 0x1000}}, false},
        {"mix to mix", [&] { mixer.SetMixMixCoefficient(1, 7, 2, 1); }, {{(480 + 1 + 2 * 8) * 8 + 1, 0x21}}, false},
        {"listen on", [&] { mixer.SetListenOn(2, 1); }, {{(504 + 4 + 2) * 8 + 2, 0x07FFFFFC}}, false},
        {"listen off",
         [&] { mixer.SetListenOff(1); },
         {{505 * 8 + 1, 0}, {509 * 8 + 1, 0}, {513 * 8 + 1, 0}},
         false},
        {"FX PAFL", [&] { mixer.AttachFXPAFLChannel(3); }, {{(504 + 15) * 8 + 3, 0x07FFFFFC}}, false},
        {"mix past the layout", [&] { mixer.SetInputMixCoefficient(0, 8, 1, 0); }, {}, false},
        {"source mix past the layout", [&] { mixer.SetMixMixCoefficient(8, 0, 1, 0); }, {}, false},
        {"input 128", [&] { mixer.SetInputMixCoefficient(128, 0, 1, 0); }, {}, true},
        {"negative input", [&] { mixer.SetInputMixCoefficient(-1, 0, 1, 0); }, {}, true},
        {"source index 16", [&] { mixer.SetInputMixCoefficient(0, 0, 1, 16); }, {}, true},
        {"FX return 32", [&] { mixer.SetFXMixCoefficient(32, 0, 1); }, {}, true},
        {"listen channel 4", [&] { mixer.SetListenOn(4, 0); }, {}, true},
        {"listen group 4", [&] { mixer.SetListenOn(0, 4); }, {}, true},
        {"listen off 4", [&] { mixer.SetListenOff(4); }, {}, true},
        {"FX PAFL -1", [&] { mixer.AttachFXPAFLChannel(-1); }, {}, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        testing::internal::CaptureStdout();
        c.mCall();
        const std::string out = testing::internal::GetCapturedStdout();
        // A mix past the layout is dropped silently, while an argument outside its fixed range is
        // traced; neither writes anything.
        EXPECT_EQ(!out.empty(), c.mTraced) << out;
        std::vector<std::pair<int, ULONG>> writes;
        for (const sFDSPCommand &command : rig.mDriver.TakeCommands())
        {
            EXPECT_EQ(command.mProcessor, FPGA_MIXER);
            ASSERT_EQ(command.mWords.size(), 1u);
            writes.push_back({command.mAddress, command.mWords[0]});
        }
        EXPECT_EQ(writes, c.mWrites);
    }
}

TEST(FPGAMixer, NonsenseCountsAreBoundedAndTraced)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 255;
    c.mNumberOfStereoGroups = 255;
    c.mNumberOfMonoAuxes = 255;
    c.mMainMixMode = eMainMixMode(9);
    c.mNumberOfPAFLs = 255;
    c.mNumberOfStereoMatrices = 255;
    sFPGAMixerTestRig rig;
    testing::internal::CaptureStdout();
    cFPGAMixer mixer(&rig.mDriver, c);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled main mix mode in FPGAMixer"), std::string::npos);
    // The requested buses far exceed 64, so the layout stops there instead of numbering further.
    EXPECT_EQ(mixer.GetNumberOfMixes(), 64);
    EXPECT_LE(mixer.GetProgramLength(), cFPGAMixer::PROGRAM_WORDS);
    EXPECT_LT(CountTraceLines(out), 10u) << "a layout overflow is traced once, not per bus\n" << out;
    // The program names only the 64 mix outputs laid out.
    for (int i = 0; i < mixer.GetProgramLength(); ++i)
    {
        const uint64_t word = mixer.GetProgram()[i];
        const uint64_t count = ((word >> 3) & 0x7F) + 1;
        const uint64_t source = (word >> 10) & 0xFF;
        if ((word & 7) == 1 && source >= 168)
        {
            // Mix outputs as sources occupy 168 to 231. The end of the run is checked, since a run
            // may start inside that range and reach past it.
            EXPECT_LE(source + count, 168u + 64u) << i;
        }
        if ((word & 7) == 4)
        {
            EXPECT_LT(source, 64u) << i;
        }
    }

    // A layout with a main mode above 6 holds no main channel.
    sMixerConfigurationSettings noMains = FPGAMixerTestEdgeConfiguration();
    noMains.mMainMixMode = eMainMixMode(7);
    testing::internal::CaptureStdout();
    cFPGAMixer second(nullptr, noMains);
    testing::internal::GetCapturedStdout();
    // Four group mixes and two matrix mixes remain of the eight.
    EXPECT_EQ(second.GetNumberOfMixes(), 6);
    EXPECT_EQ(second.GetSlotType(1, 0), MIX_TYPE_NONE) << "the mains' frame stays empty";
    EXPECT_EQ(second.GetSlotType(2, 0), MIX_TYPE_STEREO_MATRIX_LEFT);
}

TEST(FPGAMixer, DelayCompensationByMixType)
{
    for (int type = 0; type <= 22; ++type)
    {
        // Types 9 to 11 are the matrices: inputs to them are compensated by 12, to types 3 to 8
        // and 12 to 19 by 8, and to the rest by 0. Groups, types 0 to 2, get 4 on the way to a
        // matrix and 0 elsewhere.
        const int input = (type >= 3 && type <= 8) || (type >= 12 && type <= 19) ? 8 : (type >= 9 && type <= 11) ? 12 : 0;
        EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(type), input) << type;
        for (int destination = 0; destination <= 22; ++destination)
            EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(type, destination),
                      type <= 2 && destination >= 9 && destination <= 11 ? 4 : 0);
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(23, 9), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled SourceMixType: 23"), std::string::npos);
}

TEST(FPGADelayUnit, WritesWithinTheLimitsOfEachAddress)
{
    struct sCase
    {
        int mChannel;
        ULONG mDelay;
        int mAddress; // -1: refused
        const char *mTrace;
    };
    // Channels below 128 take delays up to 32767 and the others up to 65535. From channel 160 the
    // address skips 32, so 160 is written at 192 and 191 at 223. A refused call returns false and
    // sends nothing.
    const sCase cases[] = {
        {0, 0, 0, ""},
        {127, 32767, 127, ""},
        {127, 32768, -1, "Delay value too high"},
        {128, 65535, 128, ""},
        {128, 65536, -1, "Delay value too high"},
        {159, 1, 159, ""},
        {160, 2, 192, ""},
        {191, 65535, 223, ""},
        {192, 0, -1, "ChannelNumber out of range"},
        {-1, 0, -1, "ChannelNumber out of range"},
    };
    sFPGAMixerTestRig rig;
    cFPGADelayUnit unit(&rig.mDriver);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mChannel << " " << c.mDelay);
        testing::internal::CaptureStdout();
        EXPECT_EQ(unit.WriteDelayAmount(c.mChannel, c.mDelay), c.mAddress >= 0);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::vector<sFDSPCommand> commands = rig.mDriver.TakeCommands();
        if (c.mAddress < 0)
        {
            EXPECT_NE(out.find(c.mTrace), std::string::npos) << out;
            EXPECT_TRUE(commands.empty());
            continue;
        }
        EXPECT_EQ(out, "");
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].mProcessor, FPGA_DELAY_UNIT);
        EXPECT_EQ(commands[0].mAddress, c.mAddress);
        EXPECT_EQ(commands[0].mWords, std::vector<ULONG>{c.mDelay});
    }
    // An unknown channel gives 256, which lies above every address written here.
    EXPECT_EQ(cFPGADelayUnit::GetChannelAddress(500), 256);

    // The loop has emptied the record on each turn, so the one command found next, a zero at
    // 0xE000, belongs to this call.
    unit.StartSDRAMInitSequence();
    const std::vector<sFDSPCommand> init = rig.mDriver.TakeCommands();
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].mAddress, 0xE000);
    EXPECT_EQ(init[0].mWords, std::vector<ULONG>{0});
}
