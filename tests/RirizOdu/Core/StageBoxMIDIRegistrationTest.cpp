// The rack's MIDI manager takes over the mixers it is made with and lets
// them go when it is deleted: a mute on the input or FX return mixer then
// reaches it, and after it nothing does.
#include "MixerRackFixture.h"

#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"

namespace StageBoxMIDIRegistrationTest
{
using namespace MixerRack;
using tBytes = std::vector<UBYTE>;

class cMIDIRegistrationTest : public cMixerRackTest
{
protected:
    void SetUp() override { Start(); }
};

TEST_F(cMIDIRegistrationTest, TheRackManagerTakesOverTheMixersAndLetsGoWhenDeleted)
{
    cRecordingMIDIByteSink sink;
    tNetObjectPtr<cStageBoxMIDIManager> manager;
    {
        cSyscallPollLocker lock;
        manager = MakeNetObject<cStageBoxMIDIManager>("Registered MIDI Manager", mInputDriver.get(), nullptr, nullptr,
                                                      nullptr, mFXDriver.get(), nullptr, nullptr, *mStorage);
        manager->SetByteSink(&sink);
        manager->SetMixerConfiguration(mConfiguration);
    }
    mMIDISink.Take();
    Send(mInput->GetHandle(), InputMixerProtocol::MainMute(5), {1});
    // The FX return mixer's inputs 4 and 5 are FX return 2.
    Send(mFX->GetHandle(), FXReturnMixerProtocol::MainMute(4), {1});
    EXPECT_EQ(sink.Take(), (std::vector<tBytes>{{0x9B, 5, 0x7F, 5, 0}, {0x9F, 34, 0x7F, 34, 0}}))
        << "on the stored channel 11 of a fresh store";
    EXPECT_TRUE(mMIDISink.Take().empty()) << "the mixers no longer send to the manager they had";

    {
        cSyscallPollLocker lock;
        manager.reset();
    }
    Send(mInput->GetHandle(), InputMixerProtocol::MainMute(5), {0});
    Send(mFX->GetHandle(), FXReturnMixerProtocol::MainMute(4), {0});
    EXPECT_TRUE(sink.Take().empty());
    EXPECT_TRUE(mMIDISink.Take().empty());
}
} // namespace StageBoxMIDIRegistrationTest
