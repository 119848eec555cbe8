#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/FPGADelayUnit.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/MixChannel.h"

using namespace ProcessingFixture;

// The channels' attenuators and delays, as the channels create and drive them.
class ChannelUnits : public cProcessingTest
{
protected:
    cFPGADelayUnit mDelayUnit{&mFDSP};
};

TEST_F(ChannelUnits, AnInputChannelTrimsAtItsBlockAndDelaysOnItsChannel)
{
    cInputChannel *channel = nullptr;
    {
        cSyscallPollLocker lock;
        channel = Own(new cInputChannel(5, *mStorage, &mInput, &mDelayUnit, nullptr));
    }
    auto *attenuator = static_cast<cDigitalAttenuator *>(channel->GetUnit(cInputChannel::UNIT_DIGITAL_ATTENUATOR));
    auto *delay = static_cast<cDelay *>(channel->GetUnit(cInputChannel::UNIT_DELAY));
    ASSERT_NE(attenuator, nullptr);
    ASSERT_NE(delay, nullptr);
    EXPECT_STREQ(attenuator->GetName(), "Digital Attenuator Input Channel 06");
    EXPECT_STREQ(delay->GetName(), "Delay, Input Channel 06");
    EXPECT_EQ(At(Commands(), 5 * 128 + 3).size(), 1u);

    Send(attenuator, cDigitalAttenuator::P_ATTENUATION, cBytes().U16(GainToUWORD(-512)));
    EXPECT_EQ(At(Commands(), 5 * 128 + 3).size(), 1u);
    Send(delay, cDelay::P_DELAY, cBytes().U16(96));
    Tick();
    Tick();
    const auto delays = At(Commands(), 5);
    ASSERT_FALSE(delays.empty());
    EXPECT_EQ(delays.back(), std::vector<ULONG>{96});

    // Recall-safe flags reach the two units; a reset returns both to defaults.
    sInputSceneSafeRecallFilter filter;
    filter.mProcessing[0] = 1;
    channel->RecallFilterChanged(filter);
    EXPECT_TRUE(attenuator->GetRecallFilter());
    EXPECT_FALSE(delay->GetRecallFilter());
    filter.mProcessing[0] = 0;
    filter.mProcessing[8] = 1;
    channel->RecallFilterChanged(filter);
    EXPECT_FALSE(attenuator->GetRecallFilter());
    EXPECT_TRUE(delay->GetRecallFilter());
    {
        cSyscallPollLocker lock;
        channel->Reset();
    }
    Drain();
    EXPECT_EQ(attenuator->GetAttenuation(), 0);
    EXPECT_EQ(delay->GetDelay(), 0);

    // The right half of a stereo pair falls silent.
    channel->SetAudioObjectsAllowInformOtherObjects(false);
    EXPECT_FALSE(attenuator->GetInformSwitch());
    EXPECT_FALSE(delay->GetInformSwitch());
}

TEST_F(ChannelUnits, AMixMutesAndRestoresItsExternalInputThroughItsAttenuator)
{
    cMixChannel *channel = nullptr;
    {
        cSyscallPollLocker lock;
        channel = Own(new cMixChannel(3, nullptr, *mStorage, 0, "Aux", &mMix, &mDelayUnit, nullptr, 0, ""));
    }
    auto *attenuator = static_cast<cDigitalAttenuator *>(channel->GetUnit(cMixChannel::UNIT_DIGITAL_ATTENUATOR));
    ASSERT_NE(attenuator, nullptr);
    EXPECT_STREQ(attenuator->GetName(), "Digital Attenuator, Aux Channel 01 ");
    EXPECT_STREQ(channel->GetUnitName(cMixChannel::UNIT_DELAY), "Mix Delay, Aux Channel 01 ");
    const UWORD trim = mMix.GetChannelBaseAddress(3);
    Send(attenuator, cDigitalAttenuator::P_ATTENUATION, cBytes().U16(GainToUWORD(-1024)));
    const ULONG own = At(Commands(), trim).back()[0];

    channel->MuteExternalInput(-16384);
    const ULONG muted = At(Commands(), trim).back()[0];
    EXPECT_LT(muted, own / 100);
    channel->TemporarilySetToZerodBExternalInput();
    EXPECT_GT(At(Commands(), trim).back()[0], own);
    channel->UnMuteExternalInput();
    EXPECT_EQ(At(Commands(), trim).back()[0], own);

    sMixSceneSafeRecallFilter filter;
    filter.Set(426);
    channel->RecallFilterChanged(filter);
    EXPECT_TRUE(channel->GetUnit(cMixChannel::UNIT_DELAY)->GetRecallFilter());
    EXPECT_FALSE(attenuator->GetRecallFilter());

    // Mixes reset on creation start from defaults whatever they stored.
    Send(attenuator, cDigitalAttenuator::P_ATTENUATION, cBytes().U16(GainToUWORD(-1024)));
    Delete(channel);
    {
        cSyscallPollLocker lock;
        mStorage.reset();
        mStorage = NewStorage();
        channel = Own(new cMixChannel(3, nullptr, *mStorage, 0, "Aux", &mMix, &mDelayUnit, nullptr, 3, ""));
    }
    EXPECT_EQ(static_cast<cDigitalAttenuator *>(channel->GetUnit(cMixChannel::UNIT_DIGITAL_ATTENUATOR))
                  ->GetAttenuation(),
              0);
}
