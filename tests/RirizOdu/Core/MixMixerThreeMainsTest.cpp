// The rack's "Mix Mixer" in a three-main mode, whose fourth main record
// carries no bus: no crosspoint recalculation, MCA send delta or main PAFL
// target reaches that record, although a peer may assign it to a DCA or set
// its raw gains by hand.
#include "MixMixerFixture.h"

#include "AES-Standards/ValueConversions.h"

namespace MixMixerThreeMainsTestDetail
{
using namespace MixerRack;

namespace
{
constexpr GAIN OFF = -32767;

// Mono groups 0, 1; stereo group 2/3; mono auxes 4, 5; stereo aux 6/7;
// mains L 8, R 9, M-sum 10 and the record without a bus 11; PAFL 12/13;
// mono matrices 14, 15; stereo matrix 16/17.
constexpr UBYTE GROUP = 0;
constexpr UBYTE MAIN_LEFT = 8;
constexpr UBYTE MAIN_MSUM = 10;
constexpr UBYTE NO_BUS = 11;
constexpr UBYTE THREE_MAIN_PAFL_L = 12;
constexpr UBYTE THREE_MAIN_PAFL_R = 13;
constexpr UBYTE MATRIX = 14;

class cMixMixerThreeMainsTest : public cMixMixerRackTest
{
  protected:
    void StartThreeMains()
    {
        mConfiguration = MakeMixerConfiguration(2, 1, 0, 0, 2, 1, MAIN_MIX_MODE_LR_MSUM, true, 2, 1, 1);
        StartMix();
    }
    GAIN MatrixSend(UBYTE mix) { return Mix(mix).mMatrixGain[MATRIX].mGain; }
};
} // namespace

TEST_F(cMixMixerThreeMainsTest, TheLayoutKeepsAFourthMainRecordWithoutABus)
{
    StartThreeMains();
    ASSERT_EQ(mMix->GetFirstMain(), MAIN_LEFT);
    EXPECT_EQ(int(mMix->GetMixType(MAIN_MSUM)), 16);
    EXPECT_EQ(int(mMix->GetMixType(NO_BUS)), 22);
    EXPECT_EQ(mMix->GetFirstPAFL(), THREE_MAIN_PAFL_L);
    EXPECT_EQ(mMix->GetFirstMonoMatrix(), MATRIX);
}

TEST_F(cMixMixerThreeMainsTest, AnMCAMatrixDeltaMovesTheActiveMainsOnly)
{
    StartThreeMains();
    ListenTo({MixMixerProtocol::MatrixGain(NO_BUS, MATRIX)});
    // A peer may assign any of the 64 records to a DCA, the one without a
    // bus as well.
    SendMix(MixMixerProtocol::InDCAGroup(NO_BUS, 2), {1});
    SendMix(MixMixerProtocol::InDCAGroup(MAIN_MSUM, 2), {1});
    Locked([&] {
        mMix->SetMatrixGain(NO_BUS, MATRIX, 0, 0);
        mMix->SetMatrixGain(MAIN_MSUM, MATRIX, 0, 0);
    });
    mMixPanel->Clear();
    mMIDISink.Take();
    Locked([&] { mMix->SetMCASendDelta(2, {MONO_MATRIX_CHANNEL, 0}, 768); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(MatrixSend(MAIN_MSUM), 768) << "the third main is active";
    EXPECT_EQ(MatrixSend(NO_BUS), 0);
    EXPECT_TRUE(Heard(MixMixerProtocol::MatrixGain(NO_BUS, MATRIX)).empty());
    EXPECT_EQ(mMIDISink.Take().size(), 1u) << "one send level, the third main's";
}

TEST_F(cMixMixerThreeMainsTest, AGroupsRecalculationLeavesTheCrosspointToTheRecordWithoutABus)
{
    StartThreeMains();
    SendMix(MixMixerProtocol::MixGain(GROUP), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::MainOn(GROUP), {1});
    SendMix(MixMixerProtocol::MainMonoOn(GROUP), {1});
    SendMix(MixMixerProtocol::RawGain(NO_BUS, GROUP), Word(GainToUWORD(-512)));
    ASSERT_EQ(Raw(GROUP, NO_BUS), -512);
    SendMix(MixMixerProtocol::MixGain(GROUP), Word(GainToUWORD(-256)));
    EXPECT_EQ(Raw(GROUP, MAIN_MSUM), -256) << "the group was recalculated";
    EXPECT_EQ(Raw(GROUP, NO_BUS), -512) << "a gain set by hand stays";
}

TEST_F(cMixMixerThreeMainsTest, TheDefaultMainPAFLTargetsTheActiveMainsOnly)
{
    StartThreeMains();
    SendMix(MixMixerProtocol::MixGain(MAIN_MSUM), Word(GainToUWORD(0)));
    SendMix(MixMixerProtocol::MixGain(NO_BUS), Word(GainToUWORD(0)));
    Locked([&] { mMix->SetDefaultMainPAFL(0, true); });
    ASSERT_TRUE(cCoreRunner::Settle());
    for (UBYTE channel : {UBYTE(2), UBYTE(3)})
    {
        Send(mMainPAFLGains->GetHandle(), MainPAFLGainsProtocol::LeftGain(channel, 0), Word(GainToUWORD(-256)));
        Send(mMainPAFLGains->GetHandle(), MainPAFLGainsProtocol::RightGain(channel, 0), Word(GainToUWORD(-512)));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Raw(MAIN_MSUM, THREE_MAIN_PAFL_L), -256);
    EXPECT_EQ(Raw(MAIN_MSUM, THREE_MAIN_PAFL_R), -512);
    EXPECT_EQ(Raw(NO_BUS, THREE_MAIN_PAFL_L), OFF);
    EXPECT_EQ(Raw(NO_BUS, THREE_MAIN_PAFL_R), OFF);
}
} // namespace MixMixerThreeMainsTestDetail
