/*
 * Lays the configured mixes out in frames of slots, then derives from that layout both the
 * coefficient matrix and the program that sums the sources into each frame. BuildFPGAMixConfig
 * fixes mix numbers, frames and row bases, clears the matrix and has BuildFPGAProgramCode generate
 * and load the program. The coefficient setters afterwards find their word through the same frame,
 * slot and row bases, so program and setters must keep using identical row formulas. A new layout
 * moves the rows and zeroes them, so gains and listen switches have to be set again after it.
 */
#include "RirizOdu/Core/FPGAMixer.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

namespace FPGAMixerDetail
{
// These class tests are range checks on the enum, so they depend on the order in which the mix
// types are declared.
bool IsGroupType(int type) { return type >= MIX_TYPE_MONO_GROUP && type <= MIX_TYPE_STEREO_GROUP_RIGHT; }
// Auxes and FX sends count as one class: they share frames and are sized together when the program
// is built.
bool IsSendType(int type) { return type >= MIX_TYPE_MONO_AUX && type <= MIX_TYPE_STEREO_FX_SEND_RIGHT; }
bool IsMatrixType(int type) { return type >= MIX_TYPE_MONO_MATRIX && type <= MIX_TYPE_STEREO_MATRIX_RIGHT; }
bool IsMainType(int type) { return type >= MIX_TYPE_MAIN_LEFT && type <= MIX_TYPE_MAIN_RIGHT_SURROUND; }
bool IsPAFLType(int type) { return type == MIX_TYPE_PAFL_LEFT || type == MIX_TYPE_PAFL_RIGHT; }

// Field widths of a program word: count - 1 in 7 bits, source 8, delay
// compensation 4, row 12, slot 3.
constexpr int MAXIMUM_COUNT = 128;
constexpr int MAXIMUM_SOURCE = 255;
constexpr int MAXIMUM_COMPENSATION = 15;
constexpr int MAXIMUM_ROW = 4095;
constexpr int MAXIMUM_SLOT = 7;
constexpr int MAXIMUM_SOURCE_INDEX = 15;
// The highest row whose word addresses still fit in the 16-bit address of a driver command.
constexpr int MAXIMUM_MATRIX_ROW = 0xFFFF >> cFPGAMixer::ROW_SHIFT;
} // namespace FPGAMixerDetail

// The microcode goes out before the matrix and program that BuildFPGAMixConfig sends. With a null
// driver the layout is still worked out, so the getters answer as usual.
cFPGAMixer::cFPGAMixer(cUSBDriverFDSP *driver, const sMixerConfigurationSettings &configuration) : mDriver(driver)
{
    if (mDriver)
        mDriver->WriteMixerMicroCode();
    BuildFPGAMixConfig(configuration);
}

cFPGAMixer::~cFPGAMixer() = default;

int cFPGAMixer::GetMixFrame(int mix) const { return mix >= 0 && mix < mNumberOfMixes ? mMixFrame[mix] : -1; }

int cFPGAMixer::GetMixSlot(int mix) const { return mix >= 0 && mix < mNumberOfMixes ? mMixSlot[mix] : -1; }

eMixType cFPGAMixer::GetSlotType(int frame, int slot) const
{
    if (frame < 0 || frame >= NUMBER_OF_FRAMES || slot < 0 || slot >= SLOTS_PER_FRAME)
        return MIX_TYPE_NONE;
    return mFrames[frame][slot];
}

// Gives the next free slot to the type and the next mix number to that slot, so mixes are numbered
// in the order of these calls. A mix that finds no room gets no number, and only the first one in
// a build is traced.
void cFPGAMixer::AssignMixType(eMixType type)
{
    // Frames can run out before mix numbers do, because closing a partly filled frame gives up its
    // remaining slots.
    if (mNumberOfMixes >= MAXIMUM_MIXES || mCurrentFrame >= NUMBER_OF_FRAMES)
    {
        if (mLayoutOverflowTraced)
            return;
        mLayoutOverflowTraced = true;
        ERR_TRACE("FDSP Mixer - no room for mix type %d (%d mixes laid out)", int(type), mNumberOfMixes);
        return;
    }
    mFrames[mCurrentFrame][mCurrentSlot] = type;
    mMixFrame[mNumberOfMixes] = mCurrentFrame;
    mMixSlot[mNumberOfMixes] = mCurrentSlot;
    ++mNumberOfMixes;
    if (++mCurrentSlot == SLOTS_PER_FRAME)
    {
        mCurrentSlot = 0;
        ++mCurrentFrame;
    }
}

void cFPGAMixer::AssignBlock(eMixType type, int count)
{
    for (int i = 0; i < count; ++i)
        AssignMixType(type);
}

// An odd count is traced but laid out all the same; a stereo pair placed after it can then begin
// on an odd slot.
void cFPGAMixer::AssignMonoBlock(eMixType type, int count)
{
    AssignBlock(type, count);
    if (count % 2)
        ERR_TRACE("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
}

// Closes a partly filled frame so that the next class starts at slot 0 of a new one.
// BuildFPGAProgramCode relies on this, since it judges a whole frame by the type in its first
// slot. On a frame boundary nothing happens, so no empty frame arises here.
void cFPGAMixer::FinishMixType()
{
    if (mCurrentSlot != 0)
    {
        mCurrentSlot = 0;
        ++mCurrentFrame;
    }
}

void cFPGAMixer::BuildFPGAMixConfig(const sMixerConfigurationSettings &configuration)
{
    // Everything the layout accumulates is reset first, including the trace-once flags. Old
    // entries in mMixFrame and mMixSlot may stay, as they are read only below mNumberOfMixes.
    mCurrentFrame = 0;
    mCurrentSlot = 0;
    mNumberOfMixes = 0;
    mProgramLength = 0;
    mProgramOverflowTraced = false;
    mLayoutOverflowTraced = false;
    mNumberOfPAFLMixes = 0;
    mFirstPAFLMix = 0;
    for (auto &frame : mFrames)
        for (eMixType &slot : frame)
            slot = MIX_TYPE_NONE;

    AssignMonoBlock(MIX_TYPE_MONO_GROUP, configuration.mNumberOfMonoGroups);
    for (int i = 0; i < configuration.mNumberOfStereoGroups; ++i)
    {
        AssignMixType(MIX_TYPE_STEREO_GROUP_LEFT);
        AssignMixType(MIX_TYPE_STEREO_GROUP_RIGHT);
    }
    FinishMixType();
    // FX sends and auxes follow each other without closing the frame, which is possible because
    // they belong to the same class.
    AssignMonoBlock(MIX_TYPE_MONO_FX_SEND, configuration.mNumberOfMonoFXSends);
    AssignMonoBlock(MIX_TYPE_MONO_AUX, configuration.mNumberOfMonoAuxes);
    for (int i = 0; i < configuration.mNumberOfStereoFXSends; ++i)
    {
        AssignMixType(MIX_TYPE_STEREO_FX_SEND_LEFT);
        AssignMixType(MIX_TYPE_STEREO_FX_SEND_RIGHT);
    }
    for (int i = 0; i < configuration.mNumberOfStereoAuxes; ++i)
    {
        AssignMixType(MIX_TYPE_STEREO_AUX_LEFT);
        AssignMixType(MIX_TYPE_STEREO_AUX_RIGHT);
    }
    FinishMixType();

    switch (configuration.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
        break;
    case MAIN_MIX_MODE_LR:
        AssignMixType(MIX_TYPE_MAIN_LEFT);
        AssignMixType(MIX_TYPE_MAIN_RIGHT);
        break;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
    {
        // The third main takes two slots and therefore two mix numbers, so each of these modes
        // lays out four mains.
        const eMixType third = configuration.mMainMixMode == MAIN_MIX_MODE_LR_MSUM ? MIX_TYPE_MAIN_MONO_SUM
                               : configuration.mMainMixMode == MAIN_MIX_MODE_LR_M  ? MIX_TYPE_MAIN_MONO
                                                                                   : MIX_TYPE_MAIN_CENTRE;
        AssignMixType(MIX_TYPE_MAIN_LEFT);
        AssignMixType(MIX_TYPE_MAIN_RIGHT);
        AssignMixType(third);
        AssignMixType(third);
        break;
    }
    case MAIN_MIX_MODE_5P1_SURROUND:
        for (eMixType type : {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_CENTRE, MIX_TYPE_MAIN_LFE,
                              MIX_TYPE_MAIN_LEFT_SURROUND, MIX_TYPE_MAIN_RIGHT_SURROUND})
            AssignMixType(type);
        break;
    default:
        ERR_TRACE("Unhandled main mix mode in FPGAMixer");
        break;
    }
    // The mains keep a frame of their own whatever their number, so the
    // buses after them start a new frame even after six mains or none; the
    // mix-to-mix sources pass over a frame left empty this way.
    mCurrentSlot = 0;
    ++mCurrentFrame;

    mFirstPAFLMix = mNumberOfMixes;
    for (int i = 0; i < configuration.mNumberOfPAFLs; ++i)
    {
        AssignMixType(MIX_TYPE_PAFL_LEFT);
        AssignMixType(MIX_TYPE_PAFL_RIGHT);
    }
    // Taken from the mixes really laid out, so PAFLs dropped for lack of room are not counted.
    mNumberOfPAFLMixes = mNumberOfMixes - mFirstPAFLMix;
    FinishMixType();
    AssignMonoBlock(MIX_TYPE_MONO_MATRIX, configuration.mNumberOfMonoMatrices);
    for (int i = 0; i < configuration.mNumberOfStereoMatrices; ++i)
    {
        AssignMixType(MIX_TYPE_STEREO_MATRIX_LEFT);
        AssignMixType(MIX_TYPE_STEREO_MATRIX_RIGHT);
    }
    FinishMixType();

    // Moving on after the mains or after a partly filled frame can carry mCurrentFrame past the
    // last frame, hence the limit.
    mNumberOfFrames = mCurrentFrame < NUMBER_OF_FRAMES ? mCurrentFrame : NUMBER_OF_FRAMES;
    const int frames = mNumberOfFrames;
    // The matrix rows run inputs, FX returns, mixes, listen. The first three regions hold one
    // block of rows per frame with a row for each source; with 10 frames and 60 mixes the mix
    // region takes 600 rows, and the listen rows start at mMixRowBase + 600.
    mFXRowBase = frames * NUMBER_OF_INPUTS;
    mMixRowBase = frames * (NUMBER_OF_INPUTS + NUMBER_OF_FX_RETURNS);
    mListenRowBase = mMixRowBase + mNumberOfMixes * frames;

    // Both calls use the row bases, so they come last. Clearing the matrix first keeps
    // coefficients left in these rows from being applied under the new layout.
    ZeroMixMatrix();
    BuildFPGAProgramCode();
}

void cFPGAMixer::WriteMatrixWord(int row, int slot, ULONG word)
{
    if (row < 0 || row > FPGAMixerDetail::MAXIMUM_MATRIX_ROW || slot < 0 || slot >= (1 << ROW_SHIFT))
    {
        ERR_TRACE("FDSP Mixer - matrix row %d slot %d out of range", row, slot);
        return;
    }
    // The slot check above keeps the address inside its row; a larger slot would land in the next
    // row.
    if (mDriver)
        mDriver->SetDSPCommand(FPGA_MIXER, UWORD((row << ROW_SHIFT) + slot), &word, 1);
}

void cFPGAMixer::WriteMatrixRowZero(int row)
{
    if (row < 0 || row > FPGAMixerDetail::MAXIMUM_MATRIX_ROW)
    {
        ERR_TRACE("FDSP Mixer - matrix row %d out of range", row);
        return;
    }
    const ULONG zeros[SLOTS_PER_FRAME] = {};
    if (mDriver)
        mDriver->SetDSPCommand(FPGA_MIXER, UWORD(row << ROW_SHIFT), zeros, SLOTS_PER_FRAME);
}

// Clears each row the current layout uses, one region at a time, with the row formulas of the
// setters and the program.
void cFPGAMixer::ZeroMixMatrix()
{
    const int frames = mNumberOfFrames;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        for (int f = 0; f < frames; ++f)
            WriteMatrixRowZero(input + f * NUMBER_OF_INPUTS);
    for (int s = 0; s < mNumberOfMixes; ++s)
        for (int f = 0; f < frames; ++f)
            WriteMatrixRowZero(mMixRowBase + s + f * mNumberOfMixes);
    for (int r = 0; r < NUMBER_OF_FX_RETURNS; ++r)
        for (int f = 0; f < frames; ++f)
            WriteMatrixRowZero(mFXRowBase + r + f * NUMBER_OF_FX_RETURNS);
    // Listen rows have no copy per frame: there are four groups, spaced four rows apart, with one
    // row per listen channel.
    for (int a = 0; a < NUMBER_OF_LISTEN_CHANNELS; ++a)
        for (int group = 0; group < 4; ++group)
            WriteMatrixRowZero(mListenRowBase + a + 4 * group);
}

// From bit 0 upwards: operation 3 bits, count - 1, source, compensation, row, and the slot from
// bit 34. The masks cut values silently, so BuildTamselWord checks the ranges first: a count of 0
// would be packed as 127, the code for 128.
uint64_t cFPGAMixer::PackTamselWord(int opCode, int count, int source, int compensation, int row, int slot)
{
    return uint64_t(opCode & 0x7) | (uint64_t((count - 1) & 0x7F) << 3) | (uint64_t(source & 0xFF) << 10) |
           (uint64_t(compensation & 0xF) << 18) | (uint64_t(row & 0xFFF) << 22) | (uint64_t(slot & 0x7) << 34);
}

void cFPGAMixer::BuildTamselWord(int opCode, int count, int source, int compensation, int row, int slot)
{
    if (count < 1 || count > FPGAMixerDetail::MAXIMUM_COUNT || source < 0 || source > FPGAMixerDetail::MAXIMUM_SOURCE || compensation < 0 ||
        compensation > FPGAMixerDetail::MAXIMUM_COMPENSATION || row < 0 || row > FPGAMixerDetail::MAXIMUM_ROW || slot < 0 || slot > FPGAMixerDetail::MAXIMUM_SLOT)
    {
        ERR_TRACE("FDSP Mixer - program word out of range: op %d count %d source %d compensation %d row %d slot %d",
                  opCode, count, source, compensation, row, slot);
        return;
    }
    // Words past the end are dropped and traced once per build; the flag is reset by the next
    // BuildFPGAMixConfig.
    if (mProgramLength >= PROGRAM_WORDS)
    {
        if (!mProgramOverflowTraced)
            ERR_TRACE("FDSP Mixer - program longer than %d words, the rest is dropped", PROGRAM_WORDS);
        mProgramOverflowTraced = true;
        return;
    }
    mProgram[mProgramLength++] = PackTamselWord(opCode, count, source, compensation, row, slot);
}

// Adds a run of consecutive mix outputs to the frame being built. More than four sources become
// one word with a count, four or fewer one word each; both forms cover the same sources and rows.
// With 20 mixes, three sources from mix 8 in frame 2 use rows mMixRowBase + 48 to 50.
void cFPGAMixer::AppendSourceClass(int sources, int firstType, int destinationType, int firstSource, int frame)
{
    const int compensation = GetMixDelayCompensation(firstType, destinationType);
    const int row = mMixRowBase + firstSource + frame * mNumberOfMixes;
    if (sources > 4)
    {
        BuildTamselWord(TAMSEL_OP_ACCUMULATE, sources, SOURCE_MIX_OUTPUTS + firstSource, compensation, row, 0);
        return;
    }
    for (int i = 0; i < sources; ++i)
        BuildTamselWord(TAMSEL_OP_ACCUMULATE, 1, SOURCE_MIX_OUTPUTS + firstSource + i, compensation, row + i, 0);
}

void cFPGAMixer::BuildFPGAProgramCode()
{
    // Class sizes come from the buses actually laid out, so that a
    // configuration with more buses than the mixer holds cannot name
    // sources past the last mix output.
    int groups = 0;
    int sends = 0;
    int matrices = 0;
    int mains = 0;
    for (int mix = 0; mix < mNumberOfMixes; ++mix)
    {
        const int type = mFrames[mMixFrame[mix]][mMixSlot[mix]];
        groups += FPGAMixerDetail::IsGroupType(type);
        sends += FPGAMixerDetail::IsSendType(type);
        matrices += FPGAMixerDetail::IsMatrixType(type);
        mains += FPGAMixerDetail::IsMainType(type);
    }

    int output = 0;
    bool listenAttached = false;
    for (int j = 0; j < mNumberOfFrames; ++j)
    {
        // The first slot's type stands for the whole frame and picks its delay compensation.
        const int d = mFrames[j][0];
        const int k = GetInputDelayCompensation(d);
        // The first input opens the frame and the remaining ones are accumulated in the next word,
        // on the rows that follow.
        BuildTamselWord(TAMSEL_OP_OPEN_FRAME, 1, SOURCE_INPUTS, k, j * NUMBER_OF_INPUTS, 0);
        BuildTamselWord(TAMSEL_OP_ACCUMULATE, NUMBER_OF_INPUTS - 1, SOURCE_INPUTS + 1, k, j * NUMBER_OF_INPUTS + 1, 0);

        // Runs over the mix numbers in layout order, so m is the number of the first mix in the
        // class found at frame o. With 8 groups, 20 sends, 4 mains and 2 PAFL mixes, sends start
        // at 8, mains at 28 and matrices at 34.
        int m = 0;
        for (int o = 0; o < mNumberOfFrames;)
        {
            const int e = mFrames[o][0];
            if (e == MIX_TYPE_NONE)
            {
                ++o;
                continue;
            }
            if (FPGAMixerDetail::IsPAFLType(e))
            {
                // PAFL mixes feed no other mix, but they hold mix numbers, so they must be counted
                // for the matrices after them to get the right sources.
                for (int slot = 0; slot < SLOTS_PER_FRAME; ++slot)
                    m += mFrames[o][slot] != MIX_TYPE_NONE;
                ++o;
                continue;
            }
            const int t = FPGAMixerDetail::IsGroupType(e) ? groups : FPGAMixerDetail::IsSendType(e) ? sends : FPGAMixerDetail::IsMatrixType(e) ? matrices : mains;
            if (t <= 0)
            {
                ++o;
                continue;
            }
            // Each class is offered to each frame, the frame's own class included. What
            // contributes is decided by the matrix words, which stay zero until set.
            AppendSourceClass(t, e, d, m, j);
            m += t;
            // Rounds up to whole frames: a class one mix larger than a frame moves on by two.
            o += (t + SLOTS_PER_FRAME - 1) / SLOTS_PER_FRAME;
        }

        BuildTamselWord(TAMSEL_OP_ACCUMULATE, NUMBER_OF_FX_RETURNS, SOURCE_FX_RETURNS, 0,
                        mFXRowBase + j * NUMBER_OF_FX_RETURNS, 0);

        // The listen sources join only the first PAFL frame, as their rows exist once and not per
        // frame.
        if (d == MIX_TYPE_PAFL_LEFT && !listenAttached)
        {
            listenAttached = true;
            for (int l = 0; l < NUMBER_OF_LISTEN_CHANNELS; ++l)
            {
                BuildTamselWord(TAMSEL_OP_ACCUMULATE, 1, SOURCE_LISTEN_GROUP_0 + l, 0, mListenRowBase + l, 0);
                BuildTamselWord(TAMSEL_OP_ACCUMULATE, 1, SOURCE_LISTEN_GROUP_1 + l, 0, mListenRowBase + l + 4, 0);
                BuildTamselWord(TAMSEL_OP_ACCUMULATE, 1, SOURCE_LISTEN_GROUP_2 + l, 0, mListenRowBase + l + 8, 0);
                BuildTamselWord(TAMSEL_OP_ACCUMULATE, 1, SOURCE_LISTEN_GROUP_3 + l, 0, mListenRowBase + l + 12, 0);
            }
        }

        BuildTamselWord(TAMSEL_OP_CLOSE_FRAME, 1, 0, 0, 0, 0);
        // Stores follow frame and slot order, the order in which mixes were numbered, so output n
        // is mix n. That is what lets SOURCE_MIX_OUTPUTS + n name a mix as a source.
        for (int slot = 0; slot < SLOTS_PER_FRAME; ++slot)
            if (mFrames[j][slot] != MIX_TYPE_NONE)
                BuildTamselWord(TAMSEL_OP_STORE_SLOT, 1, output++, 0, 0, slot);
    }
    // The full length is loaded each time, so the zeros overwrite the tail of a longer earlier
    // program.
    for (int i = mProgramLength; i < PROGRAM_WORDS; ++i)
        mProgram[i] = 0;
    if (mDriver != nullptr)
        mDriver->LoadDSPProgramCode(FPGA_MIXER, mProgram, PROGRAM_WORDS);
}

// A mix that was not laid out is ignored without a trace, while a bad input or source index is
// traced.
void cFPGAMixer::SetInputMixCoefficient(int input, int mix, ULONG gain, int sourceIndex)
{
    if (mix < 0 || mix >= mNumberOfMixes)
        return;
    if (input < 0 || input >= NUMBER_OF_INPUTS || sourceIndex < 0 || sourceIndex > FPGAMixerDetail::MAXIMUM_SOURCE_INDEX)
    {
        ERR_TRACE("FDSP Mixer - input %d or source index %d out of range", input, sourceIndex);
        return;
    }
    // The gain moves up four bits to make room for the source index, losing its own top four bits:
    // gain 0x1000 with index 5 gives 0x10005.
    WriteMatrixWord(input + mMixFrame[mix] * NUMBER_OF_INPUTS, mMixSlot[mix], (gain << 4) | ULONG(sourceIndex));
}

// Same word form as for inputs, but the low four bits stay zero since FX returns carry no source
// index.
void cFPGAMixer::SetFXMixCoefficient(int fxReturn, int mix, ULONG gain)
{
    if (mix < 0 || mix >= mNumberOfMixes)
        return;
    if (fxReturn < 0 || fxReturn >= NUMBER_OF_FX_RETURNS)
    {
        ERR_TRACE("FDSP Mixer - FX return %d out of range", fxReturn);
        return;
    }
    WriteMatrixWord(mFXRowBase + fxReturn + mMixFrame[mix] * NUMBER_OF_FX_RETURNS, mMixSlot[mix], gain << 4);
}

void cFPGAMixer::SetMixMixCoefficient(int sourceMix, int mix, ULONG gain, int sourceIndex)
{
    if (mix < 0 || mix >= mNumberOfMixes || sourceMix < 0 || sourceMix >= mNumberOfMixes)
        return;
    if (sourceIndex < 0 || sourceIndex > FPGAMixerDetail::MAXIMUM_SOURCE_INDEX)
    {
        ERR_TRACE("FDSP Mixer - source index %d out of range", sourceIndex);
        return;
    }
    // The destination's frame selects the block of rows and the source mix the row within it:
    // source 5 into a mix in frame 2 of a 20-mix layout uses mMixRowBase + 45.
    WriteMatrixWord(mMixRowBase + sourceMix + mMixFrame[mix] * mNumberOfMixes, mMixSlot[mix],
                    (gain << 4) | ULONG(sourceIndex));
}

// Switches on one source group for a listen channel and leaves its other groups alone, so groups
// add up until SetListenOff. The channel number also serves as the slot, which sends each channel
// to its own slot of the first PAFL frame.
void cFPGAMixer::SetListenOn(int listenChannel, int sourceGroup)
{
    if (listenChannel < 0 || listenChannel >= NUMBER_OF_LISTEN_CHANNELS || sourceGroup < 0 || sourceGroup > 3)
    {
        ERR_TRACE("FDSP Mixer - listen channel %d or source group %d out of range", listenChannel, sourceGroup);
        return;
    }
    WriteMatrixWord(mListenRowBase + 4 * sourceGroup + listenChannel, listenChannel, LISTEN_ON_WORD);
}

void cFPGAMixer::SetListenOff(int listenChannel)
{
    if (listenChannel < 0 || listenChannel >= NUMBER_OF_LISTEN_CHANNELS)
    {
        ERR_TRACE("FDSP Mixer - listen channel %d out of range", listenChannel);
        return;
    }
    // Stops before group 3, the row AttachFXPAFLChannel sets, so that attachment outlasts a listen
    // being switched off.
    for (int group = 0; group < 3; ++group)
        WriteMatrixWord(mListenRowBase + listenChannel + 4 * group, listenChannel, 0);
}

// Writes the same word as SetListenOn with group 3. Clearing the matrix removes it, so it has to
// be repeated after a new layout.
void cFPGAMixer::AttachFXPAFLChannel(int listenChannel)
{
    if (listenChannel < 0 || listenChannel >= NUMBER_OF_LISTEN_CHANNELS)
    {
        ERR_TRACE("FDSP Mixer - listen channel %d out of range", listenChannel);
        return;
    }
    WriteMatrixWord(mListenRowBase + 12 + listenChannel, listenChannel, LISTEN_ON_WORD);
}

// Sends and mains get 8 and matrices 12; groups, PAFLs and an empty frame get 0. The values must
// fit the program word's 4-bit field.
int cFPGAMixer::GetInputDelayCompensation(int mixType)
{
    if ((mixType >= MIX_TYPE_MONO_AUX && mixType <= MIX_TYPE_STEREO_FX_SEND_RIGHT) || FPGAMixerDetail::IsMainType(mixType))
        return 8;
    if (FPGAMixerDetail::IsMatrixType(mixType))
        return 12;
    return 0;
}

int cFPGAMixer::GetMixDelayCompensation(int sourceMixType, int destinationMixType)
{
    if (sourceMixType < 0 || sourceMixType > MIX_TYPE_NONE)
    {
        ERR_TRACE("Unhandled SourceMixType: %d", sourceMixType);
        return 0;
    }
    // Only a group feeding a matrix is compensated. MIX_TYPE_NONE passes the check above and gives
    // 0.
    return FPGAMixerDetail::IsGroupType(sourceMixType) && FPGAMixerDetail::IsMatrixType(destinationMixType) ? 4 : 0;
}
