#include "MixerRackFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"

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
        mGang = std::make_unique<cChannelGangingMaster>(nullptr, *mStorage, mConfiguration);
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
    std::unique_ptr<cChannelGangingMaster> mGang;
};

TEST_F(ChannelGangingMixer, LinkingAnInputGangCopiesTheLeadersFaderAndMuteAsAsked)
{
    Send(mInput->GetHandle(), 0x3002, Word(GainToUWORD(-2560)));
    Send(mInput->GetHandle(), 0x3182, {1});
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
