// The FX driver's memory map by engine, the code-update bits, code loading,
// wet/dry bypass and the cleaning of the ramped memory.
#include "RirizOdu/Core/FXFixture.h"

#include "RirizOdu/Core/CoeffLookup.h"
#include "Support/TraceCollector.h"

using FXFixture::CountMemory;
using FXFixture::Only;
using FXFixture::sDSPWrite;

// Writes hands over what was recorded since its previous call, so each step is compared with its
// own writes only and the order of the steps matters.
TEST_F(cFXTest, EachEngineHasItsOwnMemoryMap)
{
    struct sRow
    {
        int mFX;
        ULONG mSDRAM, mSDRAMAddr, mCode, mMute, mWet, mDry, mLeftSend, mEngineControl;
    };
    // Even units use the first engine's addresses and odd units the second's. The left send
    // address grows by two per unit, for left and right: unit 5 has 0x201 + 10 = 0x20B.
    const sRow rows[] = {{0, 0x40000, 0x57, 2048, 0x604, 0x60F, 0x60E, 0x201, 2},
                         {5, 0x80000, 0x58, 3072, 0x605, 0x611, 0x610, 0x20B, 3},
                         {14, 0xC0000, 0x57, 2048, 0x604, 0x60F, 0x60E, 0x21D, 2},
                         {15, 0x100000, 0x58, 3072, 0x605, 0x611, 0x610, 0x21F, 3}};
    for (const sRow &row : rows)
    {
        Unit(row.mFX);
        cFXManagerDriver &driver = *mDrivers[row.mFX];
        EXPECT_EQ(driver.GetSDRAMBase(), row.mSDRAM) << row.mFX;
        EXPECT_EQ(driver.GetSDRAMMid(), row.mSDRAM + 0x20000) << row.mFX;
        driver.BeginDSPFXCodeUpdate(UBYTE(row.mFX));
        // Filtered to one address because the code update also reads and writes the status word at
        // X 0x200, which has its own test below.
        EXPECT_EQ(Only(Writes(row.mFX), 'X', row.mSDRAMAddr), (std::vector<sDSPWrite>{{'X', row.mSDRAMAddr, row.mSDRAM}}));
        driver.LoadProgramCode(4);
        const auto code = Writes(row.mFX);
        ASSERT_EQ(code.size(), 1024u);
        EXPECT_EQ(code.front().mAddress, row.mCode);
        EXPECT_EQ(code.back().mAddress, row.mCode + 1023);
        driver.MuteDSPFXReturn();
        driver.UnMuteDSPFXReturn();
        EXPECT_EQ(Writes(row.mFX), (std::vector<sDSPWrite>{{'Y', row.mMute, 0}, {'Y', row.mMute, 0x7FFFFF}}));
        driver.BypassWetDry(true);
        EXPECT_EQ(Writes(row.mFX), (std::vector<sDSPWrite>{{'Y', row.mDry, 0}, {'Y', row.mWet, 0x7FFFFF}}));
        // Sends 3 and 4 appear as 355 and 356; without an assignment both sides are pointed at 26.
        driver.SetSendAssignment(3, 4);
        driver.SetSendUnassigned();
        EXPECT_EQ(Writes(row.mFX), (std::vector<sDSPWrite>{{'X', row.mLeftSend, 355},
                                                           {'X', row.mLeftSend + 1, 356},
                                                           {'X', row.mLeftSend, 26},
                                                           {'X', row.mLeftSend + 1, 26}}));
        driver.NullConstIni();
        EXPECT_EQ(Writes(row.mFX), (std::vector<sDSPWrite>{{'X', row.mEngineControl, 0}}));
    }
}

// Both engines of a DSP share the status word at X 0x200, so a bit is changed by reading the word
// and writing it back. Unit 1 owns bit 1: the begin turns 0x3 into 0x1, the end turns 0x1 into
// 0x3, and bit 0 of unit 0 survives both.
TEST_F(cFXTest, ACodeUpdateClearsAndSetsOnlyItsOwnEnginesBit)
{
    Unit(1);
    SetDSPData(0, 0x3);
    mDrivers[1]->BeginDSPFXCodeUpdate(1);
    EXPECT_EQ(Writes(1), (std::vector<sDSPWrite>{{'R', 0x200, 0}, {'X', 0x200, 0x1}, {'X', 0x58, 0x80000}}));
    // The word to be read is set anew, so that the end starts from a cleared bit 1, as the begin
    // left it.
    SetDSPData(0, 0x1);
    mDrivers[1]->EndDSPFXCodeUpdate(1);
    EXPECT_EQ(Writes(1), (std::vector<sDSPWrite>{{'R', 0x200, 0}, {'X', 0x200, 0x3}}));
}

TEST_F(cFXTest, BypassedWetDryIgnoresGainsAndLeavingBypassWritesTheStoredOnes)
{
    Unit(0);
    cFXManagerDriver &driver = *mDrivers[0];
    EXPECT_TRUE(driver.IsWetDryBypassed());
    // This pair is dropped, not kept for later: leaving the bypass below writes -4 dB on both
    // sides and not these 0 dB gains.
    driver.WetDry(0, 0);
    EXPECT_TRUE(Writes(0).empty());
    driver.BypassWetDry(false);
    // Gains count 256 per dB, so -1024 is -4 dB.
    const ULONG minus4 = ULONG(COEFF_LOOKUP.GetCoeffSd23(-1024));
    EXPECT_EQ(Writes(0), (std::vector<sDSPWrite>{{'Y', 0x60E, minus4}, {'Y', 0x60F, minus4}}));
    // The wet gain comes first, the dry gain second. -32767 means off and is written as 0, while 0
    // dB becomes the full 0x7FFFFF.
    driver.WetDry(-32767, 0);
    EXPECT_EQ(Writes(0), (std::vector<sDSPWrite>{{'Y', 0x60E, 0x7FFFFF}, {'Y', 0x60F, 0}}));
}

TEST_F(cFXTest, CleaningTheRampedMemoryZeroesBothBlocksInXAndY)
{
    Unit(3);
    mDrivers[3]->CleanRampedMemory();
    const auto writes = Writes(3);
    // Two blocks of 144 words, each cleared in X and Y, make 576 writes. The blocks are cleared
    // side by side, one offset at a time, so the last write falls on offset 143 of the second
    // block.
    ASSERT_EQ(writes.size(), 576u);
    EXPECT_EQ(writes[0], (sDSPWrite{'Y', 0x890, 0}));
    EXPECT_EQ(writes[1], (sDSPWrite{'X', 0x890, 0}));
    EXPECT_EQ(writes[2], (sDSPWrite{'Y', 0x9B0, 0}));
    EXPECT_EQ(writes[3], (sDSPWrite{'X', 0x9B0, 0}));
    EXPECT_EQ(writes.back(), (sDSPWrite{'X', 0x9B0 + 143, 0}));
    EXPECT_EQ(CountMemory(writes, 'X'), 288);
}

TEST_F(cFXTest, UnknownCodeAndConfigurationsAreTraced)
{
    Unit(2);
    cTraceCollector traces;
    // An unknown program still loads a full image of 1024 words to the engine's usual address,
    // whereas the constants of an unknown program write nothing.
    mDrivers[2]->LoadProgramCode(33);
    const auto code = Writes(2);
    EXPECT_EQ(code.size(), 1024u);
    EXPECT_EQ(code.front().mAddress, 2048u);
    mDrivers[2]->RunConstantInitialisation(26);
    mDrivers[2]->RunConstantInitialisation(33);
    EXPECT_TRUE(Writes(2).empty());
    // Code 33 is traced twice, once by the code load and once by the constants.
    EXPECT_EQ(traces.Count("mFXNum 2 Code = 33 out of range)"), 2);
    EXPECT_EQ(traces.Count("mFXNum 2 Code = 26 out of range)"), 1);
}

TEST_F(cFXTest, TheOffsetRampStepsWhileTheUnitWaitsOnAParameter)
{
    cFXManagerNetObject *unit = Unit(0);
    cFXManagerDriver &driver = *mDrivers[0];
    // The first call also moves the unit to the parameter wait. Later calls advance one step each,
    // and the done state repeats however often it is asked for.
    EXPECT_EQ(driver.NewOffsetRampState(), cFXManagerDriver::RAMP_START);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_PARAMETER_WAIT);
    EXPECT_EQ(driver.NewOffsetRampState(), cFXManagerDriver::RAMP_STEP_2);
    EXPECT_EQ(driver.NewOffsetRampState(), cFXManagerDriver::RAMP_STEP_3);
    EXPECT_EQ(driver.NewOffsetRampState(), cFXManagerDriver::RAMP_STEP_4);
    EXPECT_EQ(driver.NewOffsetRampState(), cFXManagerDriver::RAMP_DONE);
    EXPECT_EQ(driver.NewOffsetRampState(), cFXManagerDriver::RAMP_DONE);
    unit->ConditionalUnmuteAndIdle();
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    // Opening the return is the only write, so the ramp calls themselves sent nothing to the DSP.
    EXPECT_EQ(Writes(0), (std::vector<sDSPWrite>{{'Y', 0x604, 0x7FFFFF}}));
}
