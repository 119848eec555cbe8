// The rack's "MCA Delta Manager" with the input and FX return mixers that
// register with it: a delta reaches the members of its DCA in every
// registered mixer, a mixer that goes is no longer called, short deltas
// are refused.
#include "JTNet/Core/NetObjectPtr.h"
#include "MixerRackFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/MCADeltaManager.h"

namespace MCADeltaManagerTestDetail
{
using namespace MixerRack;

namespace MCADeltaManagerTest
{
class cMCADeltaManagerTest : public cMixerRackTest
{
  protected:
    void SetUp() override
    {
        Start();
        // The mixers made again, this time knowing the delta manager.
        Locked([&] {
            mDeltas.reset(new cMCADeltaManager);
            mFXDriver.reset();
            mInputDriver.reset();
            mInputDriver.reset(new cInputMixerDriver(*mStorage, mConfiguration, mPairs, &mDCA, mDeltas.get(),
                                                     &mGanging, mRecallFilter, mUpdateFilter, mFPGA.get(),
                                                     mFollowPan.get()));
            mFXDriver.reset(new cFXMixerDriver(*mStorage, mConfiguration, &mDCA, mDeltas.get(), mRecallFilter,
                                               mUpdateFilter, mFPGA.get(), mFollowPan.get()));
            mInput = mInputDriver->GetInputMixer();
            mFX = mFXDriver->GetFXMixer();
            mInput->SetMIDIManager(&mMIDI);
            mFX->SetMIDIManager(&mMIDI);
            // Input 4 and FX return input 2 at 0 dB into the first mono
            // matrix, both in DCA 3.
            for (cMixer *mixer : {static_cast<cMixer *>(mInput), static_cast<cMixer *>(mFX)})
            {
                const UBYTE input = mixer == mInput ? 4 : 2;
                mixer->SetMatrixGain(input, MONO_MATRIX, 0, 0);
                mixer->SetDCAGroupAssign(3, input, true);
            }
        });
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        Locked([&] {
            mFXDriver.reset();
            mInputDriver.reset();
            mDeltas.reset();
        });
    }

    std::vector<UBYTE> Delta(eChannelStripType type, UBYTE number, GAIN delta)
    {
        const UWORD word = GainToUWORD(delta);
        return {UBYTE(type), number, UBYTE(word >> 8), UBYTE(word)};
    }
    GAIN InputMatrix() { return Record(4).mMatrixGain[MONO_MATRIX].mTarget; }
    GAIN FXMatrix()
    {
        cSyscallPollLocker lock;
        return mFX->GetInputAttributes(2).mMatrixGain[MONO_MATRIX].mTarget;
    }

    tNetObjectPtr<cMCADeltaManager> mDeltas;
};

TEST_F(cMCADeltaManagerTest, ADeltaReachesTheMembersOfItsDCAInEveryMixer)
{
    EXPECT_STREQ(mDeltas->GetName(), RackObjectNames::MCA_DELTA_MANAGER);
    EXPECT_EQ(mDeltas->GetNumberOfParameters(), 24);
    Link(cMCADeltaManager::OBJECT_NAME, {0x1003});
    Send(mDeltas->GetHandle(), 0x1003, Delta(MONO_MATRIX_CHANNEL, 0, 512));
    EXPECT_EQ(InputMatrix(), 512);
    EXPECT_EQ(FXMatrix(), 512);
    ASSERT_EQ(Informs(0x1003).size(), 1u);
    EXPECT_EQ(Informs(0x1003)[0].mPayload, Delta(MONO_MATRIX_CHANNEL, 0, 512));
    // Another DCA, or a mix the members do not send to, moves nothing.
    Send(mDeltas->GetHandle(), 0x1004, Delta(MONO_MATRIX_CHANNEL, 0, 512));
    Send(mDeltas->GetHandle(), 0x1003, Delta(MONO_MATRIX_CHANNEL, 1, 512));
    EXPECT_EQ(InputMatrix(), 512);
    EXPECT_EQ(FXMatrix(), 512);
}

TEST_F(cMCADeltaManagerTest, AMixerThatGoesIsNoLongerCalled)
{
    Locked([&] {
        mFXDriver.reset();
        mFX = nullptr;
    });
    Send(mDeltas->GetHandle(), 0x1003, Delta(MONO_MATRIX_CHANNEL, 0, -256));
    EXPECT_EQ(InputMatrix(), -256);
}

TEST_F(cMCADeltaManagerTest, ShortDeltasAreRefused)
{
    Link(cMCADeltaManager::OBJECT_NAME, {0x1003});
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mDeltas->GetHandle(),
                                                          {
                                                              {"no bytes", 0x1003, {}},
                                                              {"no delta word", 0x1003, {10, 0}},
                                                              {"half a delta word", 0x1003, {10, 0, 0x81}},
                                                          }));
    EXPECT_EQ(InputMatrix(), 0);
    EXPECT_TRUE(Informs(0x1003).empty());
}
} // namespace MCADeltaManagerTest
} // namespace MCADeltaManagerTestDetail
