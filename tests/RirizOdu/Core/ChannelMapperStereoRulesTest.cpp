// The patch bay's repair of pairs that become stereo: an FX unit that a
// broken pair used as an insert is freed, and handed to the channel of the
// same table that used its other return.
#include "RirizOdu/Core/ChannelMapperFixture.h"

#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <map>

namespace ChannelMapperFixture
{
namespace ChannelMapperStereoRulesTest
{
constexpr int MAINS = cChannelMapperBase::NUMBER_OF_MAINS;
constexpr int MONO_MIXES = cChannelMapperBase::NUMBER_OF_MONO_MIXES;
constexpr int FX_RACK_INPUTS = 2 * ChannelMapperProtocol::NUMBER_OF_FX_UNITS;

class cChannelMapperStereoRulesTest : public cChannelMapperTest
{
protected:
    // The FX rack's inputs as they are, with `changes` made.
    std::vector<sAudioSource> RackWith(const std::vector<std::pair<int, sAudioSource>> &changes)
    {
        std::vector<sAudioSource> rack;
        {
            cSyscallPollLocker lock;
            for (int k = 0; k < FX_RACK_INPUTS; ++k)
                rack.push_back(mMapper->GetFXRackInputSource(k));
        }
        for (const auto &change : changes)
            rack[size_t(change.first)] = change.second;
        return rack;
    }
    sAudioSource RackInput(int k)
    {
        cSyscallPollLocker lock;
        return mMapper->GetFXRackInputSource(k);
    }
    // Input pair `stereoPair` alone becomes stereo, as the rack's
    // identification and the audio core tell the patch bay.
    void PairInputs(int stereoPair)
    {
        cSyscallPollLocker lock;
        cJTNetMessage request(65);
        request.SetLength(65);
        for (int pair = 0; pair < 64; ++pair)
            request.SetDataBufferUBYTE(pair == stereoPair ? 1 : 0, pair);
        request.SetDataBufferUBYTE(0, 64);
        request.mMethod = IdentificationProtocol::P_RACK_INPUT_CONFIGURATION;
        request.mConnectionId = 0;
        request.mSource = INVALID_HANDLE;
        mIdentification->EntrypointMessage(request);
        mMapper->NewInputStereoConfiguration();
    }
    // The last payload of each parameter the watcher was told of.
    std::map<UWORD, tBytes> Told()
    {
        std::map<UWORD, tBytes> told;
        for (const sReceived &received : mWatcher->Take())
            told[received.mMethod] = received.mPayload;
        return told;
    }
};

TEST_F(cChannelMapperStereoRulesTest, StereoMainsFreeTheirFXInsertAndLeaveTheMatrixInsertsAlone)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mMainLRStereo = false;
        configuration.mNumberOfMonoMatrices = 2;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    // Main 0 inserts FX unit 2 through its return 4, main 1 nothing: the
    // pair breaks the rule once the mains are stereo. Mono matrix 0, whose
    // table follows the mains' in the store, takes the unit's other return.
    std::vector<sAudioSource> mains = Muted(MAINS);
    mains[0] = Source(SOURCE_FX_RETURN, 4);
    Send(P_MAIN_INSERT_RETURNS, SourceTable(mains));
    std::vector<sAudioSource> matrices = Muted(MONO_MIXES);
    matrices[0] = Source(SOURCE_FX_RETURN, 5);
    Send(P_MONO_MATRIX_INSERT_RETURNS, SourceTable(matrices));
    const sAudioSource mainSend = Source(SOURCE_MAIN_INSERT_SEND, 0);
    Send(P_RACK_PATCH, SourceTable(RackWith({{4, mainSend}, {5, mainSend}})));
    ASSERT_TRUE(RackInput(4).IsSameSource(mainSend));

    Link(P_MAIN_INSERT_RETURNS);
    Link(P_RACK_PATCH);
    {
        cSyscallPollLocker lock;
        sMixerConfigurationSettings stereo = mIdentification->GetMixerConfiguration();
        stereo.mMainLRStereo = true;
        ASSERT_TRUE(mIdentification->SetMixerConfiguration(stereo));
        mMapper->NewMixerConfiguration();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    std::map<UWORD, tBytes> told = Told();

    EXPECT_EQ(told[P_MAIN_INSERT_RETURNS], SourceTable(Muted(MAINS)));
    for (int k : {4, 5})
        EXPECT_TRUE(RackInput(k).IsSameSource(Source(SOURCE_MUTED_CHANNEL, 0)))
            << "FX input " << k << " must not go to a main past the sixth";
    EXPECT_EQ(told[P_RACK_PATCH], SourceTable(RackWith({})));
    const std::vector<tBytes> matrixTable = Link(P_MONO_MATRIX_INSERT_RETURNS);
    ASSERT_EQ(matrixTable.size(), 1u);
    EXPECT_EQ(matrixTable[0], SourceTable(matrices)) << "the matrix keeps its return 5";
}

TEST_F(cChannelMapperStereoRulesTest, AnInputPairFreesItsFXInsertAndTheOtherUserTakesTheWholeUnit)
{
    Start();
    // Channel 3 inserts FX unit 2 through its return 4, channel 10 through
    // its return 5; pairing channels 2 and 3 breaks channel 3's insert.
    std::vector<sAudioSource> returns = Muted(cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS);
    returns[3] = Source(SOURCE_FX_RETURN, 4);
    returns[10] = Source(SOURCE_FX_RETURN, 5);
    Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(returns));
    Send(P_RACK_PATCH, SourceTable(RackWith({{4, Source(SOURCE_INPUT_INSERT_SEND_1, 3)},
                                             {5, Source(SOURCE_INPUT_INSERT_SEND_1, 10)}})));
    Link(P_INPUT_INSERT_RETURN_1_PATCH);
    Link(P_RACK_PATCH);
    PairInputs(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::map<UWORD, tBytes> told = Told();

    returns[3] = Source(SOURCE_MUTED_CHANNEL, 0);
    returns[10] = Source(SOURCE_FX_RETURN, 4);
    EXPECT_EQ(told[P_INPUT_INSERT_RETURN_1_PATCH], SourceTable(returns));
    for (int k : {4, 5})
        EXPECT_TRUE(RackInput(k).IsSameSource(Source(SOURCE_INPUT_INSERT_SEND_1, 10))) << k;
    EXPECT_EQ(told[P_RACK_PATCH], SourceTable(RackWith({})));
}

TEST_F(cChannelMapperStereoRulesTest, ARecalledStatusThatSplitsAStereoPairIsRepairedAndInformedOnce)
{
    Start();
    PairInputs(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    Send(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<tBytes> replies = Payloads(*mPeer, M_REPLY_OK);
    ASSERT_FALSE(replies.empty());
    // A status from before channels 2 and 3 were paired: channel 3 alone
    // takes its insert return 1 from FX return 4.
    tBytes status = replies.back();
    ASSERT_EQ(status.size(), 10332u);
    const int channel3Return1 = 2564 + 3 * 3;
    status[channel3Return1] = UBYTE(SOURCE_FX_RETURN);
    status[channel3Return1 + 1] = 0;
    status[channel3Return1 + 2] = 4;
    Link(P_INPUT_INSERT_RETURN_1_PATCH);
    mWatcher->Take();

    Send(M_ALL_SET_CURRENT_STORE, status);
    const std::vector<tBytes> told = Payloads(*mWatcher, P_INPUT_INSERT_RETURN_1_PATCH);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], SourceTable(Muted(cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS)));
}

} // namespace ChannelMapperStereoRulesTest
} // namespace ChannelMapperFixture
