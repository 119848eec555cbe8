#include "JTNet/Core/NetObjectPtr.h"
#include "MixerRackFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/MainPAFLGains.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"

namespace ChannelGangingMixerTestDetail
{
using namespace MixerRack;

// The gang object and the real input mixer: linking a gang copies the
// leader's settings to the members as the attributes ask.
class ChannelGangingMixer : public cMixerRackTest
{
  protected:
    void SetUp() override
    {
        Start();
        cSyscallPollLocker lock;
        mGang = MakeNetObject<cChannelGangingMaster>(nullptr, *mStorage, mConfiguration);
        mGang->SetInputMixer(mInput);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mGang.reset();
    }
    void GangInputs(std::initializer_list<UBYTE> members, bool fader, bool mute)
    {
        sChannelGang record;
        record.mChannelStripType = INPUT_CHANNEL;
        int slot = 0;
        for (UBYTE member : members)
            record.mMembers[slot++] = member;
        record.mAttributes.mFader = fader;
        record.mAttributes.mMute = mute;
        Locked([&] { mGang->NewChannelGang(0, record); });
    }
    tNetObjectPtr<cChannelGangingMaster> mGang;
};

TEST_F(ChannelGangingMixer, LinkingAnInputGangCopiesTheLeadersFaderAndMuteAsAsked)
{
    Send(mInput->GetHandle(), InputMixerProtocol::MainGain(2), Word(GainToUWORD(-2560)));
    Send(mInput->GetHandle(), InputMixerProtocol::MainMute(2), {1});
    ASSERT_EQ(Record(2).mMainGain.mGain, -2560);
    ASSERT_TRUE(Record(2).mMute);

    // Input 2 leads; only the fader is ganged.
    GangInputs({0xFF, 2, 5, 9}, true, false);
    EXPECT_EQ(Record(5).mMainGain.mGain, -2560);
    EXPECT_EQ(Record(9).mMainGain.mGain, -2560);
    EXPECT_FALSE(Record(5).mMute);

    // With mute ganged too, the members take the leader's mute.
    GangInputs({2, 5}, true, true);
    EXPECT_TRUE(Record(5).mMute);
    EXPECT_FALSE(Record(9).mMute);
}

// The gang object and the real mix mixer: linking a mix gang copies the
// leader's settings into the members through the mix mixer, each strip
// number turned into its bus, pans only as the kind of mix has them.
namespace ChannelGangingMixMixerTestDetail
{
using MixerRack::MONO_AUX;
using MixerRack::MONO_GROUP;
using MixerRack::MONO_MATRIX;
using MixerRack::STEREO_MATRIX_L;

constexpr GAIN LEADER_GAIN = -2560;
constexpr UBYTE LEADER_IMAGE = 20;

class ChannelGangingMixMixer : public MixerRack::cMixerRackTest
{
  protected:
    void SetUp() override
    {
        Start();
        cSyscallPollLocker lock;
        mMixProc = std::make_unique<cFPGAMixProc>(&mFDSP);
        mMainPAFLGains = MakeNetObject<cMainPAFLGains>(*mStorage);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStorage, mConfiguration, &mDCA, nullptr, nullptr,
                                                       mRecallFilter, mUpdateFilter, mFPGA.get(), mMixProc.get(),
                                                       mFollowPan.get());
        mMix = mMixDriver->GetMixMixer();
        mMix->SetMIDIManager(&mMIDI);
        mGang = MakeNetObject<cChannelGangingMaster>(nullptr, *mStorage, mConfiguration);
        mGang->SetMixMixer(mMix);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mGang.reset();
        mMixDriver.reset();
        mMainPAFLGains.reset();
        mMixProc.reset();
        mMix = nullptr;
    }

    // Moves the leader's fader, mute, main routing, image control and a
    // matrix send away from their defaults.
    void SetUpLeader(UBYTE bus)
    {
        Locked([&] {
            mMix->SetMixGain(bus, LEADER_GAIN, 0);
            mMix->SetMixMute(bus, true);
            mMix->SetMainOnSwitch(bus, !mMix->GetMixAttributes(bus).mMainOn);
            mMix->SetImageControl1(bus, LEADER_IMAGE, 0);
            mMix->SetMatrixOnSwitch(bus, MONO_MATRIX, !mMix->GetMixAttributes(bus).mMatrixOn[MONO_MATRIX]);
            mMix->SetMatrixPan(bus, STEREO_MATRIX_L, 60 << 8, 0);
        });
    }
    void Gang(eChannelStripType kind, std::initializer_list<UBYTE> members, bool fader, bool mute, bool pans,
              bool routing)
    {
        sChannelGang record;
        record.mChannelStripType = kind;
        int slot = 0;
        for (UBYTE member : members)
            record.mMembers[slot++] = member;
        record.mAttributes.mFader = fader;
        record.mAttributes.mMute = mute;
        record.mAttributes.mPans = pans;
        record.mAttributes.mRouting = routing;
        Locked([&] { mGang->NewChannelGang(0, record); });
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    cMixMixer::sMixAttributes Mix(UBYTE bus)
    {
        cSyscallPollLocker lock;
        return mMix->GetMixAttributes(bus);
    }

    std::unique_ptr<cFPGAMixProc> mMixProc;
    tNetObjectPtr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    tNetObjectPtr<cChannelGangingMaster> mGang;
    cMixMixer *mMix = nullptr;
};
} // namespace ChannelGangingMixMixerTestDetail

using ChannelGangingMixMixerTestDetail::ChannelGangingMixMixer;
using ChannelGangingMixMixerTestDetail::LEADER_GAIN;
using ChannelGangingMixMixerTestDetail::LEADER_IMAGE;
using MixerRack::MONO_AUX;
using MixerRack::MONO_GROUP;
using MixerRack::MONO_MATRIX;
using MixerRack::STEREO_MATRIX_L;

TEST_F(ChannelGangingMixMixer, AMonoAuxGangCopiesTheLeadersBusIntoTheMembersBusAsAsked)
{
    // Mono auxes 1 and 2 are buses 4 and 5; mono group 2 (bus 1) shares
    // the member's strip number and must not move.
    SetUpLeader(MONO_AUX);
    const cMixMixer::sMixAttributes group = Mix(1);
    const cMixMixer::sMixAttributes before = Mix(MONO_AUX + 1);

    Gang(MONO_AUX_CHANNEL, {0xFF, 0, 1}, true, false, false, false);
    EXPECT_EQ(Mix(MONO_AUX + 1).mMixGain.mGain, LEADER_GAIN);
    EXPECT_FALSE(Mix(MONO_AUX + 1).mMute);
    EXPECT_EQ(Mix(MONO_AUX + 1).mMainOn, before.mMainOn);
    EXPECT_EQ(Mix(1).mMixGain.mGain, group.mMixGain.mGain);

    // Mute, pans and routing too: the mute, the main routing and the matrix
    // sends and pans follow; an aux has no image control to follow.
    Gang(MONO_AUX_CHANNEL, {0, 1}, true, true, true, true);
    const cMixMixer::sMixAttributes leader = Mix(MONO_AUX);
    const cMixMixer::sMixAttributes member = Mix(MONO_AUX + 1);
    EXPECT_TRUE(member.mMute);
    EXPECT_EQ(member.mMainOn, leader.mMainOn);
    EXPECT_NE(member.mMainOn, before.mMainOn);
    EXPECT_EQ(member.mMatrixOn[MONO_MATRIX], leader.mMatrixOn[MONO_MATRIX]);
    EXPECT_EQ(member.mMatrixPan[STEREO_MATRIX_L].mPan, leader.mMatrixPan[STEREO_MATRIX_L].mPan);
    EXPECT_EQ(member.mImageControl1.mPan, before.mImageControl1.mPan);
    EXPECT_FALSE(Mix(1).mMute);
}

TEST_F(ChannelGangingMixMixer, AMonoGroupGangAlsoCopiesTheImageControl)
{
    SetUpLeader(MONO_GROUP);
    Gang(MONO_GROUP_CHANNEL, {0, 1}, false, false, true, false);
    EXPECT_EQ(Mix(1).mImageControl1.mPan, Mix(MONO_GROUP).mImageControl1.mPan);
    EXPECT_EQ(Mix(1).mMatrixPan[STEREO_MATRIX_L].mPan, Mix(MONO_GROUP).mMatrixPan[STEREO_MATRIX_L].mPan);
    EXPECT_NE(Mix(1).mMixGain.mGain, LEADER_GAIN) << "the fader is not ganged";
}

TEST_F(ChannelGangingMixMixer, AMatrixGangCopiesFaderAndMainRoutingOnly)
{
    // Mono matrices 1 and 2 are buses 12 and 13.
    Locked([&] {
        mMix->SetMixGain(MONO_MATRIX, LEADER_GAIN, 0);
        mMix->SetMainOnSwitch(MONO_MATRIX, !mMix->GetMixAttributes(MONO_MATRIX).mMainOn);
        mMix->SetImageControl1(MONO_MATRIX, LEADER_IMAGE, 0);
    });
    const cMixMixer::sMixAttributes before = Mix(MONO_MATRIX + 1);
    Gang(MONO_MATRIX_CHANNEL, {0, 1}, true, true, true, true);
    const cMixMixer::sMixAttributes member = Mix(MONO_MATRIX + 1);
    EXPECT_EQ(member.mMixGain.mGain, LEADER_GAIN);
    EXPECT_EQ(member.mMainOn, Mix(MONO_MATRIX).mMainOn);
    EXPECT_EQ(member.mImageControl1.mPan, before.mImageControl1.mPan);
}

TEST_F(ChannelGangingMixMixer, MembersOutsideTheConfigurationAreLeftAlone)
{
    // Only two mono auxes exist: member 2 has no bus, so nothing moves.
    SetUpLeader(MONO_AUX);
    std::vector<cMixMixer::sMixAttributes> before;
    for (UBYTE bus = 0; bus < 16; ++bus)
        before.push_back(Mix(bus));
    Gang(MONO_AUX_CHANNEL, {0, 2}, true, true, true, true);
    for (UBYTE bus = 0; bus < 16; ++bus)
    {
        SCOPED_TRACE(int(bus));
        EXPECT_EQ(Mix(bus).mMixGain.mGain, before[bus].mMixGain.mGain);
        EXPECT_EQ(Mix(bus).mMute, before[bus].mMute);
    }
}
} // namespace ChannelGangingMixerTestDetail
