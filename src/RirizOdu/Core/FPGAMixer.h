// The FPGA mix engine (processor 0): sums the 128 inputs, the 32 FX returns
// and the mix buses themselves into every mix bus of the current mixer
// configuration and feeds the four listen channels. It has no fixed program:
// each configuration lays the buses out over 64 frames of 6 parallel slots,
// gets a program of 64-bit words built for that layout and a cleared
// coefficient matrix, which the mixers' drivers then fill one coefficient
// at a time.
//
// Message-dispatch thread only; the layout tables have no lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "RirizOdu/Core/MixType.h"

#include <cstdint>

class cUSBDriverFDSP;
struct sMixerConfigurationSettings;

enum eTamselWordOpCode : UBYTE
{
    TAMSEL_OP_ACCUMULATE = 1,
    TAMSEL_OP_OPEN_FRAME = 2,
    TAMSEL_OP_CLOSE_FRAME = 3,
    TAMSEL_OP_STORE_SLOT = 4
};

class cFPGAMixer
{
public:
    static constexpr int NUMBER_OF_FRAMES = 64;
    static constexpr int SLOTS_PER_FRAME = 6;
    static constexpr int MAXIMUM_MIXES = 64;
    static constexpr int ROW_SHIFT = 3;
    static constexpr int PROGRAM_WORDS = 1024;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURNS = 32;
    static constexpr int NUMBER_OF_LISTEN_CHANNELS = 4;
    static constexpr ULONG LISTEN_ON_WORD = 0x07FFFFFC;
    // Source numbers of the program.
    static constexpr int SOURCE_INPUTS = 0;
    static constexpr int SOURCE_FX_RETURNS = 132;
    static constexpr int SOURCE_LISTEN_GROUP_0 = 128;
    static constexpr int SOURCE_LISTEN_GROUP_1 = 232;
    static constexpr int SOURCE_LISTEN_GROUP_2 = 236;
    static constexpr int SOURCE_LISTEN_GROUP_3 = 164;
    static constexpr int SOURCE_MIX_OUTPUTS = 168;

    // Lays out the configuration at once; the driver may be null (nothing
    // is written) and is not owned.
    cFPGAMixer(cUSBDriverFDSP *driver, const sMixerConfigurationSettings &configuration);
    ~cFPGAMixer();
    cFPGAMixer(const cFPGAMixer &) = delete;
    cFPGAMixer &operator=(const cFPGAMixer &) = delete;

    // Lays out the buses of the configuration, clears the matrix and builds
    // and loads the program.
    void BuildFPGAMixConfig(const sMixerConfigurationSettings &configuration);

    // Coefficient writes. A mix the layout does not hold is dropped quietly;
    // an input, FX return, listen channel or source index out of range is
    // traced and refused.
    void SetInputMixCoefficient(int input, int mix, ULONG gain, int sourceIndex);
    void SetFXMixCoefficient(int fxReturn, int mix, ULONG gain);
    void SetMixMixCoefficient(int sourceMix, int mix, ULONG gain, int sourceIndex);
    void SetListenOn(int listenChannel, int sourceGroup);
    void SetListenOff(int listenChannel);
    void AttachFXPAFLChannel(int listenChannel);

    static int GetInputDelayCompensation(int mixType);
    static int GetMixDelayCompensation(int sourceMixType, int destinationMixType);

    // Packs one program word; the caller appends it.
    static uint64_t PackTamselWord(int opCode, int count, int source, int compensation, int row, int slot);

    // The layout and program as last built.
    int GetNumberOfMixes() const { return mNumberOfMixes; }
    int GetNumberOfFrames() const { return mNumberOfFrames; }
    int GetMixFrame(int mix) const;
    int GetMixSlot(int mix) const;
    eMixType GetSlotType(int frame, int slot) const;
    int GetFirstPAFLMix() const { return mFirstPAFLMix; }
    int GetNumberOfPAFLMixes() const { return mNumberOfPAFLMixes; }
    int GetFXRowBase() const { return mFXRowBase; }
    int GetMixRowBase() const { return mMixRowBase; }
    int GetListenRowBase() const { return mListenRowBase; }
    const uint64_t *GetProgram() const { return mProgram; }
    int GetProgramLength() const { return mProgramLength; }

private:
    void AssignMixType(eMixType type);
    void AssignBlock(eMixType type, int count);
    void AssignMonoBlock(eMixType type, int count);
    void FinishMixType();
    void ZeroMixMatrix();
    void BuildFPGAProgramCode();
    void AppendSourceClass(int sources, int firstType, int destinationType, int firstSource, int frame);
    void BuildTamselWord(int opCode, int count, int source, int compensation, int row, int slot);
    void WriteMatrixWord(int row, int slot, ULONG word);
    void WriteMatrixRowZero(int row);

    cUSBDriverFDSP *mDriver;
    eMixType mFrames[NUMBER_OF_FRAMES][SLOTS_PER_FRAME];
    int mCurrentFrame = 0;
    int mCurrentSlot = 0;
    int mNumberOfMixes = 0;
    int mNumberOfFrames = 0;
    int mMixFrame[MAXIMUM_MIXES] = {};
    int mMixSlot[MAXIMUM_MIXES] = {};
    int mNumberOfPAFLMixes = 0;
    int mFirstPAFLMix = 0;
    int mFXRowBase = 0;
    int mMixRowBase = 0;
    int mListenRowBase = 0;
    uint64_t mProgram[PROGRAM_WORDS] = {};
    int mProgramLength = 0;
    bool mProgramOverflowTraced = false;
    bool mLayoutOverflowTraced = false;
};
