/*
 * Exercises saving and recalling a compressor's whole state as one status message. Status builds a
 * message in a chosen version's layout, the tests send it to the unit with a store method, and the
 * outcome is read from the unit's fields, from a fresh status obtained through Ask, or from what
 * the linked client heard. The model byte matters throughout, because each model puts back the
 * values it does not use. Start has to come first, since it creates the unit and the client that
 * the helpers work on.
 */
#include "RirizOdu/Core/CompressorFixture.h"

using namespace ProcessingFixture;

namespace CompressorStatusTest
{
// A status of `version` at its length: model, the in-group and the fields
// the version carries from a base pattern; the bands and the bypassed byte
// as the version places them.
std::vector<UBYTE> Status(UBYTE version, UBYTE model)
{
    // Indexed by version, which must be 1 to 6. Versions 3 and 4 share one layout.
    const int lengths[7] = {0, 82, 96, 101, 101, 111, 119};
    // Where the two 29-byte band records begin. They are followed by one byte up to version 4 and
    // by four bytes after that: 57 + 58 + 4 = 119 for version 6.
    const int bands[7] = {0, 23, 37, 42, 42, 49, 57};
    std::vector<UBYTE> status(size_t(lengths[version]), 0);
    status[0] = version;
    status[1] = model;
    // High byte first.
    auto word = [&](int offset, UWORD value) {
        status[size_t(offset)] = UBYTE(value >> 8);
        status[size_t(offset) + 1] = UBYTE(value);
    };
    // Plain signed, unlike the offset form that SendGain uses: -2048 is stored as F8 00.
    word(8, UWORD(SWORD(-2048))); // threshold
    word(10, 20000);              // attack
    word(12, 30000);              // release
    word(14, 24);                 // ratio
    word(16, 1024);               // make-up
    // Version 1 has its bands from byte 23, so writing these bytes there would overwrite part of
    // band 0.
    if (version >= 2)
    {
        word(28, 40000); // Amp76 attack
        status[27] = 3;  // Amp76 ratio
    }
    // In versions 3 and 4 byte 42 is already the first byte of band 0.
    if (version >= 5)
        word(42, 5); // emphasis
    for (int band = 0; band < 2; ++band)
    {
        const int at = bands[version] + 29 * band;
        // The bands get different frequencies, 20000 and 21000, so that a mix-up of the two would
        // show.
        word(at + 22, UWORD(20000 + 1000 * band)); // frequency
        word(at + 24, 0x0D00);                     // width
        status[size_t(at) + 26] = UBYTE(band == 0 ? 4 : 3);
    }
    return status;
}
} // namespace CompressorStatusTest

using namespace CompressorStatusTest;

class CompressorStatus : public cCompressorTest
{
};

TEST_F(CompressorStatus, GetStatusAnswersVersionSixOf119Bytes)
{
    Start();
    SendGain(cCompressor::P_THRESHOLD, -2048);
    SendByte(cCompressor::P_ENABLE, 1);
    const auto status = Ask(M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(status.size(), 119u);
    EXPECT_EQ(LastMethod(), M_REPLY_OK);
    EXPECT_EQ(status[0], 6);
    EXPECT_EQ(status[1], 0);
    EXPECT_EQ(status[2], 1);
    EXPECT_EQ(status[5], 0x80); // dry -32767, plain signed
    EXPECT_EQ(status[6], 0x01);
    EXPECT_EQ(status[8], 0xF8);
    EXPECT_EQ(status[9], 0x00);
    // The ratio is an index into the ratio table, not a ratio; 20 is its starting value.
    EXPECT_EQ(status[15], 20);
    EXPECT_EQ(status[115], 1); // side chain bypassed
    // The band-pass frequency at its starting value, in the last two bytes.
    EXPECT_EQ((status[117] << 8) | status[118], 26007);
    // Band 0's frequency word follows its five coefficient words.
    EXPECT_EQ((status[57 + 22] << 8) | status[57 + 23], mUnit->GetSideChain().GetBand(0).mFrequency);
}

TEST_F(CompressorStatus, AStatusRestoresAnotherUnit)
{
    Start();
    SetModel(COMP_TYPE_BUS);
    SendWord(cCompressor::P_BUS_THRESHOLD, 77);
    SendWord(cCompressor::P_BUS_RATIO, 3);
    SendGain(cCompressor::P_MAKEUP, 1000);
    SendByte(cCompressor::P_SC_BYPASSED, 0);
    SendWord(cCompressor::P_SC_BAND_FREQ, 30000);
    // The bus model's rule puts back the threshold it does not use.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Ask(M_ALL_GET_CURRENT_STORE));
    // Taken after the unit has recalled its own status. The first status still carried the
    // threshold from before the recall, which the bus model replaces with -1536 (-6 dB), so it
    // would not match what a restored unit reports.
    const auto status = Ask(M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -1536);
    // The old compressor goes first because the new one takes the same name.
    Delete(mDriver);
    Create(true, true);
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    // Comparing all the bytes also covers the bus steps, the make-up and the side chain set above.
    EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE), status);
}

TEST_F(CompressorStatus, EveryVersionAtItsLengthIsTakenAndAShorterOneDropped)
{
    struct sCase
    {
        UBYTE mVersion;
        SLONG mAmp76Attack; // left at its default by version 1
        SLONG mEmphasis;    // 22 before version 5
    };
    const sCase cases[] = {{1, 47661, 22}, {2, 40000, 22}, {3, 40000, 22},
                           {4, 40000, 22}, {5, 40000, 5},  {6, 40000, 5}};
    Start();
    for (const sCase &c : cases)
    {
        std::vector<UBYTE> status = Status(c.mVersion, COMP_TYPE_MANUAL_PEAK);
        // One byte too few for its version, so the message must change nothing.
        std::vector<UBYTE> shorter(status.begin(), status.end() - 1);
        Send(mUnit, M_ALL_SET_CURRENT_STORE, shorter);
        // Holds only because each round ends with the threshold set back to 0.
        EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), 0) << int(c.mVersion);

        Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -2048) << int(c.mVersion);
        EXPECT_EQ(mUnit->Field(cCompressor::F_ATTACK), 20000) << int(c.mVersion);
        EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), 1024) << int(c.mVersion);
        // A manual model takes none of the Amp76 values: they go back to
        // their starting values.
        EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_ATTACK), 47661) << int(c.mVersion);
        EXPECT_EQ(mUnit->GetSideChain().GetBand(1).mFrequency, 21000) << int(c.mVersion);

        // The same bytes under another model: the Amp76 now keeps its own attack but puts back
        // ratio 20 and threshold -1536, although the status carries 24 and -2048.
        status[1] = COMP_TYPE_AMP76;
        Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_ATTACK), c.mAmp76Attack) << int(c.mVersion);
        EXPECT_EQ(mUnit->Field(cCompressor::F_RATIO), 20) << int(c.mVersion);
        EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -1536) << int(c.mVersion);
        // The status has the bypassed byte at 0, yet this model forces the bypass.
        EXPECT_TRUE(mUnit->GetSideChain().IsBypassed()) << int(c.mVersion);

        status[1] = COMP_TYPE_LEVEL_AMP;
        Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
        // Before version 5 the status has no emphasis, and the step is 22, the one at which both
        // emphasis bands are flat.
        EXPECT_EQ(mUnit->Field(cCompressor::F_LEVEL_AMP_R37), c.mEmphasis) << int(c.mVersion);
        EXPECT_EQ(mUnit->Field(cCompressor::F_RATIO), 30) << int(c.mVersion);

        // Back to a known state for the next version.
        Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_MANUAL_PEAK));
        // The status just sent left -2048 here, which would defeat the next round's check of the
        // shorter message.
        SendGain(cCompressor::P_THRESHOLD, 0);
    }
}

TEST_F(CompressorStatus, BadVersionsModelsAndRatios)
{
    Start();
    // One buffer is altered from step to step, so earlier changes stay in it unless they are
    // written over.
    std::vector<UBYTE> status = Status(6, COMP_TYPE_MANUAL_PEAK);
    status[0] = 7;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    status[0] = 0;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    status[0] = 6;
    status[1] = 10;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {});
    // Versions 7 and 0, model 10 and an empty message are dropped without a word to the listeners.
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), 0);

    status[1] = COMP_TYPE_MANUAL_PEAK;
    status[14] = 0;
    // The ratio table ends at index 40. An index of 41 does not spoil the rest of the status; the
    // ratio ends at its starting value.
    status[15] = 41;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(mUnit->Field(cCompressor::F_RATIO), 20);
    // An out-of-range make-up is clamped.
    status[1] = COMP_TYPE_BUS;
    status[16] = 0x14;
    status[17] = 0x00; // +20 dB
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    // 0x1400 is 5120, and the bus model stops at 3840, which is +15 dB.
    EXPECT_EQ(mUnit->Field(cCompressor::F_MAKEUP), 3840);

    // An A/B switch that is neither 0 nor 1 is on.
    status[1] = COMP_TYPE_AMP76;
    status[32] = 0x7F;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_AMP76));
    EXPECT_EQ(mUnit->Field(cCompressor::F_AB), 1);
}

// A status is recalled whole whatever step or switch it carries past its
// table: the steps are kept as they came and the switches are on for any
// byte but 0; the model then writes what it has for such a step.
TEST_F(CompressorStatus, AStepOrSwitchPastItsTableIsRecalledWithTheRestOfTheStatus)
{
    struct sCase
    {
        ULONG mModel;
        int mOffset;
        int mBytes;
        UWORD mSent;
        cCompressor::eField mField;
        SLONG mKept;
    };
    // Steps such as 9 or 5 come back unchanged, while the switches sent as 0xFF, 0x7F and 2 come
    // back as 1.
    const sCase cases[] = {
        {COMP_TYPE_BUS, 53, 2, 9, cCompressor::F_BUS_RELEASE, 9},
        {COMP_TYPE_BUS, 55, 2, 7, cCompressor::F_BUS_RATIO, 7},
        {COMP_TYPE_OPTO, 19, 1, 3, cCompressor::F_ATTACK_STATE, 3},
        {COMP_TYPE_OPTO, 20, 1, 5, cCompressor::F_RECOVERY_STATE, 5},
        {COMP_TYPE_OPTO, 21, 1, 0xFF, cCompressor::F_BURN_STATE, 1},
        {COMP_TYPE_OPTO, 22, 1, 0x7F, cCompressor::F_TRANSIENT_STATE, 1},
        {COMP_TYPE_AMP76, 27, 1, 5, cCompressor::F_AMP76_RATIO, 5},
        {COMP_TYPE_LEVEL_AMP, 32, 1, 2, cCompressor::F_AB, 1},
    };
    Start();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mOffset);
        // Another model first, so that the recall is seen to be taken.
        SetModel(c.mModel == COMP_TYPE_BUS ? COMP_TYPE_MANUAL_PEAK : COMP_TYPE_BUS);
        std::vector<UBYTE> status = Status(6, c.mModel);
        status[2] = 1; // compressor in
        if (c.mBytes == 2)
        {
            status[size_t(c.mOffset)] = UBYTE(c.mSent >> 8);
            status[size_t(c.mOffset + 1)] = UBYTE(c.mSent);
        }
        else
            status[size_t(c.mOffset)] = UBYTE(c.mSent);
        Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(mUnit->GetCompressType(), c.mModel);
        // Shows that the rest of the status was taken along with the odd value.
        EXPECT_EQ(mUnit->Field(cCompressor::F_ENABLE), 1);
        EXPECT_EQ(mUnit->Field(c.mField), c.mKept);
    }
}

// A bus threshold step past the table in a status is traced and kept as
// step 0, and the last the listeners hear of it is the step kept.
TEST_F(CompressorStatus, ABusThresholdPastTheTableIsRecalledAsStepZeroAndToldSo)
{
    Start();
    std::vector<UBYTE> status = Status(6, COMP_TYPE_BUS);
    status[49] = 0;
    // The steps run from 0 to 120, so 121 is the first one past the end.
    status[50] = 121;
    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_BUS));
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_THRESHOLD), 0);
    const auto told = mClient->ReceivedWithMethod(cCompressor::P_BUS_THRESHOLD);
    ASSERT_FALSE(told.empty());
    // The client may hear of the parameter more than once during a recall; the last message is
    // what its display would be left with.
    EXPECT_EQ(told.back().Word(0), 0u);
}

TEST_F(CompressorStatus, AModelChangeInformsTheModelThenEveryParameterInOrder)
{
    Start();
    // Sent once to bring the unit to this state, so that the second, identical status has nothing
    // to change.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_MANUAL_PEAK));
    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_MANUAL_PEAK));
    // Nothing differs: only the make-up range.
    auto received = mClient->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, cCompressor::P_MAKEUP_RANGE);

    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_MANUAL_RMS));
    // Only the model byte differs, yet the values tied to the model are all told again. The model
    // comes first, and the make-up range comes before the make-up that has to lie within it.
    std::vector<UWORD> expected = {
        cCompressor::P_TYPE,       cCompressor::P_RATIO,           cCompressor::P_ATTACK,
        cCompressor::P_RELEASE,    cCompressor::P_ATTACK_STATE,    cCompressor::P_RECOVERY_STATE,
        cCompressor::P_BURN_STATE, cCompressor::P_TRANSIENT_STATE, cCompressor::P_MAKEUP_RANGE,
        cCompressor::P_MAKEUP,     cCompressor::P_DEPTH,           cCompressor::P_HOLD};
    // These parameter numbers are consecutive, so the loop lists them in the order in which they
    // are told.
    for (UWORD p = cCompressor::P_AMP76_RATIO; p <= cCompressor::P_BUS_RATIO; ++p)
        expected.push_back(p);
    expected.push_back(cCompressor::P_THRESHOLD);
    expected.push_back(cCompressor::P_KNEE);
    std::vector<UWORD> methods;
    for (const sReceived &r : mClient->Received())
        methods.push_back(r.mMethod);
    // Compares the whole sequence, so a missing, extra or misplaced message fails.
    EXPECT_EQ(methods, expected);
}

TEST_F(CompressorStatus, AManualStatusPutsBackAnAmp76AttackLeftFromBefore)
{
    Start();
    SetModel(COMP_TYPE_AMP76);
    SendWord(cCompressor::P_AMP76_ATTACK, 1234);
    SetModel(COMP_TYPE_MANUAL_PEAK);
    // Changing the model by itself leaves the Amp76 attack alone; it takes a recalled status to
    // put it back.
    EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_ATTACK), 1234);
    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_MANUAL_PEAK));
    EXPECT_EQ(mClient->ReceivedWithMethod(cCompressor::P_AMP76_ATTACK).size(), 1u);
    // The status carries 40000 for this attack, but a manual model ignores it and returns to the
    // starting value.
    EXPECT_EQ(mUnit->Field(cCompressor::F_AMP76_ATTACK), 47661);
}

TEST_F(CompressorStatus, ALevelAmpStatusLeavesTheSideChainAlone)
{
    Start();
    SetModel(COMP_TYPE_LEVEL_AMP);
    const auto before = mUnit->GetSideChain().GetBand(1);
    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_LEVEL_AMP));
    EXPECT_TRUE(mClient->ReceivedWithMethod(cCompressor::P_SC_PARAMETRIC).empty());
    // The status has 21000 for this band, so an unchanged frequency shows that the recall passed
    // over it.
    EXPECT_EQ(mUnit->GetSideChain().GetBand(1).mFrequency, before.mFrequency);
}

TEST_F(CompressorStatus, RecallFilterAndStoreTracking)
{
    Start();
    {
        // The lock has its own scope, so it is released before the next message is sent.
        cSyscallPollLocker lock;
        mDriver->SetRecallFilter(true);
    }
    // The filter stops only this conditional recall; the plain one that follows still takes
    // effect.
    Send(mUnit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(6, COMP_TYPE_MANUAL_PEAK));
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), 0);
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(6, COMP_TYPE_MANUAL_PEAK));
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -2048);
    {
        cSyscallPollLocker lock;
        mDriver->SetRecallFilter(false);
    }
    Send(mUnit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(6, COMP_TYPE_BUS));
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_BUS));

    // Tracking starts with no change noted, so asking for an update fails until a parameter is
    // altered.
    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    EXPECT_TRUE(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).empty());
    EXPECT_EQ(LastMethod(), M_REPLY_FAIL);
    SendWord(cCompressor::P_BUS_ATTACK, 2);
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 119u);
    EXPECT_EQ(LastMethod(), M_REPLY_OK);
    // A side-chain change counts too.
    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    // Tracking was started afresh just before, so the full status can only come from this change.
    SendByte(cCompressor::P_SC_BAND_PASS, 1);
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 119u);
}
