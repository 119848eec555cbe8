// The virtual sound check intermediates on a running core, with a recording
// net object standing in for "Channel Mapper" and one for a channel strip.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "RirizOdu/Core/VirtualSoundCheckIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using cVSC = cVirtualSoundCheckIntermediate;

// The two listeners record what the intermediate sends, one for each side. Which of them is named
// as sender decides who hears a change, so the tests post from both.
class cVirtualSoundCheckTest : public testing::Test
{
  protected:
    // mCore is initialised before this body runs, so the core is already up when the listeners are
    // made under its lock.
    cVirtualSoundCheckTest()
    {
        cSyscallPollLocker lock;
        mMapper.reset(new cListener(ChannelMapperProtocol::OBJECT_NAME, 0x200));
        mStrip.reset(new cListener("Strip", 4));
    }
    ~cVirtualSoundCheckTest() override
    {
        {
            cSyscallPollLocker lock;
            mIntermediate.reset();
            mMapper.reset();
            mStrip.reset();
        }
        // Comes after the block that holds the lock: the net objects go first, under the lock, and
        // the core last, once the lock is released.
        mCore.reset();
    }

    // Also links the strip to the intermediate's state, then waits for the core to settle so that
    // links are in place before a test counts or posts.
    void Make(const char *name, UBYTE channel, bool stereo)
    {
        {
            cSyscallPollLocker lock;
            mIntermediate.reset(new cVSC(name, channel, stereo));
            RequestParameterLink(name, cVSC::PARAM_STATE, "Strip", 0x1000, false, true);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void PostFrom(cNetObject &from, UWORD method, std::vector<UBYTE> payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mIntermediate->GetHandle(), method, payload, from.GetHandle()));
    }
    int Links(UWORD parameter)
    {
        cSyscallPollLocker lock;
        return mMapper->GetNumberOfInformListItems(parameter);
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mMapper;
    std::unique_ptr<cListener> mStrip;
    tNetObjectPtr<cVSC> mIntermediate;
};

// Channel numbers count from 0, so "Channel 05" is channel 4. Its mapper parameter is 0x100E, and
// 0x100F belongs to channel 5.
TEST_F(cVirtualSoundCheckTest, AMonoInputLinksOnlyItsOwnVirtualInputStateWithSync)
{
    Make("Virtual Sound Check Input Channel 05 - Intermediate", 4, false);
    EXPECT_EQ(Links(0x100E), 1);
    EXPECT_EQ(Links(0x100F), 0);
    // The mapper was asked for its current state.
    cSyscallPollLocker lock;
    ASSERT_EQ(mMapper->mSyncs.size(), 1u);
    EXPECT_EQ(mMapper->mSyncs[0].mSourceMethod, 0x100E);
    EXPECT_EQ(mMapper->mSyncs[0].mDestinationMethod, cVSC::PARAM_STATE);
}

TEST_F(cVirtualSoundCheckTest, APairsRightInputIsHeldToTheLeftsState)
{
    Make("Virtual Sound Check Input Channel 05 - Intermediate", 4, true);
    EXPECT_EQ(Links(0x100E), 1);
    EXPECT_EQ(Links(0x100F), 1);

    // Channel 4 on: the strip hears it, the mapper's channel 5 follows.
    PostFrom(*mMapper, cVSC::PARAM_STATE, {1});
    EXPECT_TRUE(mIntermediate->IsActive());
    // Take also empties the recording, so each later check sees only what the latest post caused.
    std::vector<sReceived> atMapper = mMapper->Take();
    ASSERT_EQ(atMapper.size(), 1u);
    EXPECT_EQ(atMapper[0].mMethod, 0x100F);
    EXPECT_EQ(atMapper[0].mPayload, std::vector<UBYTE>{1});
    std::vector<sReceived> atStrip = mStrip->Take();
    ASSERT_EQ(atStrip.size(), 1u);
    EXPECT_EQ(atStrip[0].mPayload, std::vector<UBYTE>{1});

    // The same again: nothing.
    PostFrom(*mMapper, cVSC::PARAM_STATE, {1});
    // Silence on a repeated state keeps the two sides from echoing one value back and forth.
    EXPECT_TRUE(mMapper->Take().empty());
    EXPECT_TRUE(mStrip->Take().empty());

    // Channel 5 alone tries to go off: set back to the left's state.
    PostFrom(*mMapper, cVSC::PARAM_RIGHT_STATE, {0});
    // The right channel's message never changes the shared state; the 0 is answered with a 1 to
    // 0x100F alone.
    EXPECT_TRUE(mIntermediate->IsActive());
    atMapper = mMapper->Take();
    ASSERT_EQ(atMapper.size(), 1u);
    EXPECT_EQ(atMapper[0].mMethod, 0x100F);
    EXPECT_EQ(atMapper[0].mPayload, std::vector<UBYTE>{1});
    // Agreeing with the left: nothing.
    PostFrom(*mMapper, cVSC::PARAM_RIGHT_STATE, {1});
    EXPECT_TRUE(mMapper->Take().empty());

    // From the strip: the mapper hears both channels.
    PostFrom(*mStrip, cVSC::PARAM_STATE, {0});
    atMapper = mMapper->Take();
    // Left first, then right. The strip, as the sender, is not told its own change.
    ASSERT_EQ(atMapper.size(), 2u);
    EXPECT_EQ(atMapper[0].mMethod, 0x100E);
    EXPECT_EQ(atMapper[1].mMethod, 0x100F);
    EXPECT_TRUE(mStrip->Take().empty());

    // The strip's 0 switched the state off, and it must still be off after each empty payload is
    // refused.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mIntermediate->GetHandle(),
        {{"empty state", cVSC::PARAM_STATE, {}}, {"empty right", cVSC::PARAM_RIGHT_STATE, {}}},
        [&] { EXPECT_FALSE(mIntermediate->IsActive()); }));
}
} // namespace
