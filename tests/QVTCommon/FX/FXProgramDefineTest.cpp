// The FX program and parameter-type tables and their lookups, and the tap
// and soft-rotary utilities built on them.
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXSoftRotaryUtility.h"
#include "QVTCommon/FX/FXTapUtility.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// The name is a fixed-size array that may be full without a closing zero, so the length is bounded
// by the array before the string is built.
std::string TypeName(ULONG type)
{
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(type);
    return std::string(record.mName, strnlen(record.mName, sizeof(record.mName)));
}
} // namespace

TEST(FXProgramDefine, RecordsKeepTheirStoredSizes)
{
    // The sizes tie together: 384 bytes are 24 parameter entries of 16 bytes, and a program record
    // is 32 bytes more than that. A changed field or packing shifts every later record in the
    // stored tables.
    EXPECT_EQ(sizeof(sIFXCCParameter), 16u);
    EXPECT_EQ(sizeof(sIFXProgramType), 416u);
    EXPECT_EQ(sizeof(sIFXV3Params), 384u);
    EXPECT_EQ(sizeof(sIFXParameterType), 24u);
}

TEST(FXProgramDefine, ProgramsNameTheirCodeAndConfiguration)
{
    struct sRow
    {
        ULONG mProgram;
        const char *mName;
        ULONG mCode;
        ULONG mConfig;
    };
    // Name, code and configuration are independent: programs 8 and 12 share the name Chorus and
    // configuration 4 but run codes 4 and 7. Code 0 with configuration 0 is a valid answer too, as
    // for 0 and 18.
    const sRow rows[] = {{0, "Empty Rack", 0, 0},      {8, "Chorus", 4, 4},           {12, "Chorus", 7, 4},
                         {13, "Sub Harmonic Synth", 8, 7}, {18, "FX V3 Rack", 0, 0}, {22, "SDRAM Test V2", 15, 15},
                         {34, "Bucket Brigade", 29, 29}, {39, "Dimension Chorus", 32, 32}};
    for (const sRow &row : rows)
    {
        const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(row.mProgram);
        EXPECT_EQ(record.mProgramType, row.mProgram);
        EXPECT_STREQ(record.mName, row.mName) << row.mProgram;
        EXPECT_EQ(cFXProgramDefine::GetDSPCode(row.mProgram), row.mCode) << row.mProgram;
        EXPECT_EQ(cFXProgramDefine::GetDSPConfig(row.mProgram), row.mConfig) << row.mProgram;
    }
    // The placeholder after the programs.
    const sIFXProgramType mute = cFXProgramDefine::GetFXProgramType(IFX_NO_PROGRAM);
    // The placeholder's record holds 0 and not the number asked for, unlike the rows above; its
    // name is what tells it from the empty record.
    EXPECT_EQ(mute.mProgramType, 0u);
    EXPECT_STREQ(mute.mName, "Mute");
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(IFX_NO_PROGRAM, 0).mType, 0u);
}

TEST(FXProgramDefine, LookupsPastTheTablesAnswerTheEmptyRecordWithATrace)
{
    // The collector must exist before the lookups, since it is their traces that are counted.
    cTraceCollector traces;
    const sIFXProgramType program = cFXProgramDefine::GetFXProgramType(41);
    EXPECT_EQ(program.mName[0], 0);
    EXPECT_EQ(cFXProgramDefine::GetDSPCode(1000), 0u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(41, 0).mType, 0u);
    const sIFXParameterType type = cFXProgramDefine::GetParameterType(238);
    EXPECT_EQ(type.mMin, 0);
    EXPECT_EQ(type.mMax, 0);
    // Four lookups miss here: programs 41, 1000 and 41 again, and type 238. The count is a lower
    // bound, so a lookup may trace more than once.
    EXPECT_GE(traces.Count("has no definition"), 4);
}

TEST(FXProgramDefine, ParameterEntriesAcrossTheTwoRecords)
{
    // Entries from 24 on come from the second record, so index 24 is the first one there.
    const sIFXCCParameter trim = cFXProgramDefine::GetIFXParameter(29, 24);
    EXPECT_EQ(trim.mType, 136u);
    EXPECT_EQ(TypeName(trim.mType), "Trim");
    // Program 2 has nothing at 24, and 48 is one past the last index; both answer type 0, so the
    // result does not tell an unused entry from an index out of range.
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(2, 24).mType, 0u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(2, 48).mType, 0u);
    // Fixed and secondary control modes.
    const sIFXCCParameter alias = cFXProgramDefine::GetIFXParameter(6, 10);
    EXPECT_EQ(alias.mType, 22u);
    EXPECT_EQ(alias.mControlMode, cFXProgramDefine::CONTROL_FIXED);
    // The value comes with the fixed control mode checked above it.
    EXPECT_EQ(alias.mFixedValue, 0xDFA7u);
    const sIFXCCParameter lfCut = cFXProgramDefine::GetIFXParameter(2, 0);
    EXPECT_EQ(lfCut.mType, 5u);
    EXPECT_EQ(lfCut.mControlMode, cFXProgramDefine::CONTROL_SECONDARY);
    // Every index of the test rack.
    for (ULONG i = 0; i < 48; ++i)
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(18, i).mType, 90u) << i;
    // The combined index and the second record must agree: 31 - 24 = 7, so both lines reach the
    // same entry.
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(38, 31).mType, 202u);
    EXPECT_EQ(cFXProgramDefine::GetFXV3Params(38).mParameters[7].mType, 202u);
}

TEST(FXProgramDefine, ParameterTypesCarryNamesLimitsAndFormats)
{
    struct sRow
    {
        ULONG mType;
        const char *mName;
        UWORD mMin, mMax;
        ULONG mFormat;
    };
    // Names are compared exactly, with the trailing blank of "Delay Left " and the double blank of
    // "IP Bell  G". Limits are 16-bit values, and those of type 203 lie far below 0x8000, so code
    // must not assume that a range starts there.
    const sRow rows[] = {{1, "Predelay", 0x8000, 0x8AA0, 6},     {48, "IP Bell  G", 0x7FA0, 0x80C0, 4},
                         {91, "Delay Left ", 0x5616, 0x95AD, 13}, {93, "Reduction ", 0x8000, 0x8280, 4},
                         {203, "Delay V1", 0x0005, 0x0A8C, 3},   {237, "Ins/SdRtn", 0x8000, 0x8010, 4}};
    for (const sRow &row : rows)
    {
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(row.mType);
        EXPECT_EQ(record.mType, row.mType);
        EXPECT_EQ(TypeName(row.mType), row.mName);
        EXPECT_EQ(record.mMin, row.mMin) << row.mType;
        EXPECT_EQ(record.mMax, row.mMax) << row.mType;
        EXPECT_EQ(record.mFormat, row.mFormat) << row.mType;
    }
    // The form with two arguments goes through a program's entry: entry 11 of program 35 has type
    // 225.
    EXPECT_EQ(cFXProgramDefine::GetParameterType(35, 11).mType, 225u);
    EXPECT_STREQ(cFXProgramDefine::GetSubTypeName(46), "SpkrMtrx Ch8 Dly");
    // Subtype 70 answers an empty name and 92 a text saying it is invalid, so an empty name is not
    // the sign of a bad subtype.
    EXPECT_STREQ(cFXProgramDefine::GetSubTypeName(70), "");
    EXPECT_STREQ(cFXProgramDefine::GetSubTypeName(92), "Invalid SubParam");
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(216));
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(17, 2));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(75));
}

TEST(FXProgramDefine, ParameterIndexIsTheFirstMatchAndTracesAMiss)
{
    // The arguments are program, type and subtype, and both type and subtype have to match.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(35, 225, 90), 12);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(6, 23, 0), 5);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(29, 124, 66), 35);
    EXPECT_TRUE(cFXProgramDefine::HasParameterIndex(30, 127, 0));
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(30, 129, 0));
    cTraceCollector traces;
    // A miss answers 0 and traces the type with its name and the subtype in hex. HasParameterIndex
    // gives a plain yes or no for callers that must know beforehand.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(0, 1, 0), 0);
    EXPECT_EQ(traces.Count("IFX GetParameterIndex(...) ParameterType 1: Predelay, SubType 0x0 not matched"), 1);
}

TEST(FXProgramDefine, RangeLimitAndHalvedSteps)
{
    // A value outside the limits is moved to the nearer one: 0x9000 becomes 0x8AA0 and 0x10
    // becomes 0x8000.
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(0x9000, 0x8000, 0x8AA0), 0x8AA0);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(0x10, 0x8000, 0x8AA0), 0x8000);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(0x8100, 0x8000, 0x8AA0), 0x8100);
    // The offset from 0x8000 counts 16 to a step, and a step is worth a half: 0x8030 is 48 above,
    // 3 steps, so 1.5. Values below 0x8000 come out negative: 0x7FD0 is 48 below, so -1.5.
    EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(0x8030), 1.5);
    EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(0x7FF0), -0.5);
    EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(0x7FD0), -1.5);
}

TEST(FXTapUtility, TempoConversions)
{
    // Note 7 is one beat, 60000 / 120 = 500 ms; note 0 is a sixth of it and note 14 six times it.
    // At 48 samples per ms, note 14 gives 3000 * 48 = 144000.
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, 7), 500.0);
    EXPECT_NEAR(cFXTapUtility::BPMToMs(120, 0), 83.33, 0.01);
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, 14), 144000);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(2700), 23);
    // 4 ms would be 15000 BPM and is held at 12000; 0 ms gives the same limit.
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(4), 12000);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(500), 120);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(0), 12000);
    EXPECT_EQ(cFXTapUtility::MsToSamples(2.5), 120);
    EXPECT_EQ(cFXTapUtility::SamplesToBPMQuaterNote(24000), 120);
    // Beyond 32 bits the low 32 are kept; beyond 64 nothing is.
    EXPECT_EQ(cFXTapUtility::BPMToSamples(0.0078125, 14), SLONG(-2083127296));
    EXPECT_EQ(cFXTapUtility::MsToSamples(1e30), 0);
    cTraceCollector traces;
    // A note past 14 is taken as a single beat, 500 ms at this tempo, and traced.
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, 15), 500.0);
    EXPECT_EQ(traces.Count("Unhandled Note: 15"), 1);
}

TEST(FXTapUtility, MaximumNoteForTempo)
{
    // The longest note that still fits the delay time, so slower tempos allow shorter notes. Note
    // 14 lasts six beats: 2687 ms at 134 BPM, but 2707 ms at 133, where the answer drops to 13.
    const std::pair<UWORD, UBYTE> rows[] = {{23, 7},  {29, 7},  {30, 8},   {34, 9},   {45, 10},
                                            {60, 11}, {67, 12}, {133, 13}, {134, 14}, {12000, 14}};
    for (const auto &row : rows)
        EXPECT_EQ(cFXTapUtility::GetMaximumNoteForBPM(row.first), row.second) << row.first;
}

TEST(FXTapUtility, TapParametersOfTheDelayPrograms)
{
    // For the same program and unit the last argument picks one of two parameters, and their
    // numbers need not be neighbours: program 6 has 0x1007 and 0x1009.
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(35, 3, true), 0x1002);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(35, 3, false), 0x1003);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(6, 0, true), 0x1007);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(6, 0, false), 0x1009);
    // 0 means that the program has no such parameter, so callers must check for it before using
    // the number.
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(2, 0, true), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLockedToGlobalParameter(34, 0), 0x1002 + 16);
    EXPECT_EQ(cFXTapUtility::GetTapDelayBPMModeParameter(35, 0), 0x1002 + 13);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameter(20, 0), 0x1002 + 6);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLockedToGlobalParameter(6, 0), 0);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsRightParameterIndex(34), 1);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMax(10, true), 0x8EBF);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(7, true), 1u);
    // The same value 0x8010 reads as linked but not as locked, because program 6 has no parameter
    // for locking to global, as the 0 above shows.
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(6, 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLockedToGlobal(6, 0x8010));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayInBPMMode(35, 0x8010));
    cTraceCollector traces;
    // Unit 16 is out of range. Each of the two lookups answers 0 and traces the same text, hence
    // the count of 2.
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(35, 16, true), 0);
    EXPECT_EQ(cFXTapUtility::GetFXProgramTypeParameter(16), 0);
    EXPECT_EQ(traces.Count("FXUnit 16 is not valid"), 2);
}

TEST(FXSoftRotaryUtility, RotariesFollowTheProgramsOwnDefinitions)
{
    const sIFXCCParameter predelay = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(3, 2);
    EXPECT_EQ(predelay.mType, 1u);
    EXPECT_EQ(predelay.mSubType, 11u);
    const sIFXCCParameter slope = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(2, 5);
    EXPECT_EQ(slope.mType, 16u);
    // The rotary gets the program's own entry with its control mode, not just the type.
    EXPECT_EQ(slope.mControlMode, cFXProgramDefine::CONTROL_SECONDARY);
    EXPECT_EQ(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(30, 4).mType, 128u);
    // Programs 7 and 0 have no rotary at 0, and program 2 none at 6, one past the slope above.
    // Such a rotary gets type 0 in fixed mode.
    for (const auto &none : {std::make_pair(7u, 0), std::make_pair(2u, 6), std::make_pair(0u, 0)})
    {
        const sIFXCCParameter suspended = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(none.first, UBYTE(none.second));
        EXPECT_EQ(suspended.mType, 0u);
        EXPECT_EQ(suspended.mControlMode, cFXProgramDefine::CONTROL_FIXED);
    }
}
