// The audio core hands the rack's MIDI manager to its channels' filters and
// EQs, and again to the mix channels it builds anew for a new mixer
// configuration.
#include "AudioCoreFixture.h"

#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include <tuple>

namespace AudioCoreMIDITest
{
using tSent = std::tuple<char, int, int>; // 'F' HPF frequency or 'P' PEQ, strip type, strip number

// Keeps sends in call order instead of passing them on. Only the strip type and number are kept;
// the remaining value bytes are dropped, so the test checks who sent, not what was sent.
class cRecordingRackMIDI : public cStageBoxMIDIManager
{
public:
    cRecordingRackMIDI() : cStageBoxMIDIManager("Audio Core Test MIDI Manager") {}
    void SendHPFFreq(eChannelStripType type, UBYTE number, UBYTE) override { mSent.emplace_back('F', type, number); }
    void SendPEQParameters(eChannelStripType type, UBYTE number, UBYTE, UBYTE, UBYTE) override
    {
        mSent.emplace_back('P', type, number);
    }
    std::vector<tSent> mSent;
};

class cAudioCoreMIDITest : public cAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cAudioCoreFixture::SetUp();
        OpenStoreAndIdentification();
        OpenDevices();
        CreateCore();
    }
};

TEST_F(cAudioCoreMIDITest, FiltersAndEQsSendThroughTheManagerAndRebuiltMixChannelsToo)
{
    // The core lives until TearDown but this object ends with the test body, so the pointer has to
    // be taken back before then.
    cRecordingRackMIDI midi;
    mCore->SetStageBoxMIDIManager(&midi);
    mCore->GetInputChannel(5)->GetHPFUnit()->SetFrequency(20000);
    mCore->GetInputChannel(5)->GetParametricEQUnit()->NotifyMIDIBandFrequency(0);
    mCore->GetMixChannel(0)->GetParametricEQUnit()->NotifyMIDIBandFrequency(0);
    mCore->GetFXReturnParametricEQUnit(3)->NotifyMIDIBandFrequency(0);
    // Asking for mix 0's strip key keeps the expectation independent of the default mixer layout.
    const sChannelStripKey mix0 = mIdentification->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(0);
    EXPECT_EQ(midi.mSent, (std::vector<tSent>{{'F', INPUT_CHANNEL, 5},
                                              {'P', INPUT_CHANNEL, 5},
                                              {'P', mix0.mChannelStripType, mix0.mChannelStripNumber},
                                              {'P', FX_RETURN_CHANNEL, 3}}));

    midi.mSent.clear();
    // The configuration is the one already in force, yet the mix channels are still rebuilt, so
    // mix 0 is fetched again below.
    mCore->NewMixerConfiguration(mIdentification->GetMixerConfiguration());
    mCore->GetMixChannel(0)->GetParametricEQUnit()->NotifyMIDIBandFrequency(0);
    EXPECT_EQ(midi.mSent, (std::vector<tSent>{{'P', mix0.mChannelStripType, mix0.mChannelStripNumber}}))
        << "the rebuilt mix channel sends too";

    midi.mSent.clear();
    mCore->SetStageBoxMIDIManager(nullptr);
    // A frequency other than the 20000 set earlier makes this a real change, so silence comes from
    // the withdrawn manager and not from an unchanged value.
    mCore->GetInputChannel(5)->GetHPFUnit()->SetFrequency(21000);
    mCore->GetMixChannel(0)->GetParametricEQUnit()->NotifyMIDIBandFrequency(0);
    EXPECT_TRUE(midi.mSent.empty());
    Drain();
}
} // namespace AudioCoreMIDITest
