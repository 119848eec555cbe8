// The audio core rebuilt while the rack runs: a new mixer configuration sent
// to the identification object re-creates the mix side in the same store
// regions, keeping the settings of the mixes that did not move; a new input
// stereo configuration rebuilds the input intermediates and repairs the
// patch bay; filters reach their owners; names follow stereo mains.
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "RirizOdu/Core/OutputPolarity.h"
#include "RirizOdu/Core/SendSourceSelect.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/AnalogueInput.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/PX40DigitalIO.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/DynamicsManager.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/GlobalDirectOutputs.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/StageBoxMicPreDriver.h"
#include "RirizOdu/Core/StageBoxStrondAnalogueInputDriver.h"
#include "RirizOdu/Core/StageBoxStrondDigitalIODrivers.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "AudioCoreFixture.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace AudioCoreReconfigurationTestDetail
{
// The match is on the exact registered string, so trailing spaces count, as in the mono matrix
// compressor's name below.
bool Registered(const std::string &name)
{
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

// Starts from the default and replaces only the mono counts, the main stereo flag and the PAFL
// count. Stereo groups, auxes, FX sends and matrices keep their defaults, so a test that needs one
// sets it on the result.
sMixerConfigurationSettings Configuration(int monoGroups, int monoFXSends, int monoAuxes, int monoMatrices,
                                          bool stereoMain = true, int pafls = 1)
{
    sMixerConfigurationSettings c = sMixerConfigurationSettings::Default();
    c.mNumberOfMonoGroups = UBYTE(monoGroups);
    c.mNumberOfMonoFXSends = UBYTE(monoFXSends);
    c.mNumberOfMonoAuxes = UBYTE(monoAuxes);
    c.mNumberOfMonoMatrices = UBYTE(monoMatrices);
    c.mMainLRStereo = stereoMain;
    c.mNumberOfPAFLs = UBYTE(pafls);
    return c;
}

// Runs the core with the identification object attached, so that configuration messages sent to
// the latter arrive as they would on a running rack. Tests should fetch units from mCore again
// after each configuration change, because a rebuild replaces the objects.
class AudioCoreReconfigurationTest : public cAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cAudioCoreFixture::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The order matters: the core is built from a reference to the store and pointers to the
        // USB and DSP managers, so those have to exist first.
        OpenStoreAndIdentification();
        mSource = std::make_unique<cListener>("Reconfiguration Test Source");
        OpenDevices();
        CreateCore();
        // Without this link the identification object would have no core to hand a new
        // configuration to, and the tests' messages would rebuild nothing.
        mIdentification->SetACDM(mCore.get());
        Drain();
    }

    // Goes through the message entry point rather than calling the core, so that unpacking and
    // forwarding by the identification object are exercised too. Drain then lets queued work
    // finish before the caller looks at the result.
    void SendMixerConfiguration(const sMixerConfigurationSettings &configuration)
    {
        // One byte more than the packed configuration, for the flag that follows it.
        const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
        cJTNetMessage message(length);
        message.SetLength(UWORD(length));
        // Packing returns the offset just past the configuration, which is where the trailing flag
        // byte goes.
        const UWORD flag = configuration.PackJTNetMessage(message, 0);
        message.SetDataBufferUBYTE(1, flag);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mIdentification->GetHandle();
        message.mSource = mSource->GetHandle();
        message.mMethod = IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION;
        mIdentification->EntrypointMessage(message);
        Drain();
    }
    // Sets the trim as a peer would, by message. The gain travels as one word, high byte first, so
    // a word of 0xFC18 is sent as 0xFC, 0x18. A null unit ends only this helper, after recording a
    // failure; the calling test carries on.
    static void SetAttenuation(cAudioObject *unit, GAIN gain)
    {
        ASSERT_NE(unit, nullptr);
        const UWORD word = GainToUWORD(gain);
        cJTNetMessage message = MakeCoreMessage(LOCAL_CONNECTION_ID, unit->GetHandle(), 0xFFFF,
                                                cDigitalAttenuator::P_ATTENUATION, {UBYTE(word >> 8), UBYTE(word)});
        unit->EntrypointMessage(message);
    }
    // The cast is unchecked, so pass only a digital attenuator, as MixTrim and InputTrim return.
    static GAIN Attenuation(cAudioObject *unit) { return static_cast<cDigitalAttenuator *>(unit)->GetAttenuation(); }
    // Looks the unit up through the core on each call, so after a rebuild it yields the new
    // object. Mix numbers count from 0.
    cAudioObject *MixTrim(int mix) const
    {
        return mCore->GetMixChannel(mix)->GetUnit(cMixChannel::UNIT_DIGITAL_ATTENUATOR);
    }
    // Inputs count from 0 here while registered names count from 1, so InputTrim(6) belongs to
    // Input Channel 07.
    cAudioObject *InputTrim(int input) const
    {
        return mCore->GetInputChannel(input)->GetUnit(cInputChannel::UNIT_DIGITAL_ATTENUATOR);
    }

};

// The first count that differs, mono groups to stereo matrices, gives the
// first mix to reset; a change of FX sends, PAFL buses or the main stereo
// flag alone resets every mix; and a mix that moved before that count's
// first is reset from where it moved.
TEST(AudioCoreFirstMixToReset, ResetsFromTheFirstDifferingCountOrTheFirstMixThatMoved)
{
    struct sCase
    {
        sMixerConfigurationSettings mOld, mNew;
        int mFirst;
        const char *mWhat;
    };
    // Mixes run mono groups, mono FX sends, mono auxes, then the main and the matrices. In the
    // third case the old matrices start at 10 + 2 + 10 + 2 = 24, but two more FX sends already
    // push the first aux from 12 to 14, so the reset starts at 12. In the fourth nothing moves
    // before the matrices, which start at 10 + 10 + 2 = 22. Equal configurations give 0, which
    // means reset from the first mix, not that there is nothing to do.
    const sCase cases[] = {
        {Configuration(10, 0, 10, 0), Configuration(8, 0, 10, 0), 8, "fewer mono groups"},
        {Configuration(10, 0, 10, 0), Configuration(10, 1, 10, 0), 0, "an FX send only"},
        {Configuration(10, 2, 10, 2), Configuration(10, 4, 10, 4), 12, "FX sends and matrices together"},
        {Configuration(10, 0, 10, 0), Configuration(10, 0, 10, 1), 22, "a mono matrix only"},
        {Configuration(10, 0, 10, 0), Configuration(10, 0, 10, 0, false), 0, "the main stereo flag only"},
        {Configuration(10, 0, 10, 0), Configuration(10, 0, 10, 0, true, 2), 0, "a second PAFL bus only"},
        {Configuration(10, 0, 10, 0), Configuration(10, 0, 10, 0), 0, "nothing changed"},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(cAudioCoreDM::FirstMixToReset(c.mOld, c.mNew), c.mFirst) << c.mWhat;
}

// From 10 to 8 mono groups the first aux becomes mix 8: its send source
// select starts from the default point, not from old group 9's, while the
// groups before it keep theirs.
TEST_F(AudioCoreReconfigurationTest, TheSendSourceSelectsFromTheFirstMovedMixStartFromTheirDefaults)
{
    // The core returns an interface, so the first cast crosses to the audio object and the second
    // narrows it to the concrete class. A null from the first passes through the second, which
    // lets the assertions below catch it. Calling it anew after the rebuild avoids holding a
    // replaced object.
    auto select = [this](int bus) {
        cAudioObject *object = dynamic_cast<cAudioObject *>(mCore->GetSendSourceSelect(bus));
        return static_cast<cSendSourceSelect *>(object);
    };
    ASSERT_NE(select(3), nullptr);
    ASSERT_NE(select(8), nullptr);
    {
        // These setters are called directly instead of by message, so the lock is taken here; the
        // block releases it before the next configuration is sent and drained.
        cSyscallPollLocker lock;
        select(3)->SetSource(0);
        select(8)->SetSource(3);
    }
    // If 3 were the default, the final check could not tell a reset select from one that kept its
    // old point.
    ASSERT_NE(cSendSourceSelect::DEFAULT_SEND_POINT, 3);
    sMixerConfigurationSettings next = sMixerConfigurationSettings::Default();
    next.mNumberOfMonoGroups = 8;
    SendMixerConfiguration(next);
    ASSERT_NE(select(8), nullptr);
    EXPECT_EQ(select(3)->GetSendSource(), 0) << "a group before the first moved mix keeps its point";
    EXPECT_EQ(select(8)->GetSendSource(), cSendSourceSelect::DEFAULT_SEND_POINT) << "the first aux";
}

TEST_F(AudioCoreReconfigurationTest, ANewMixerConfigurationRebuildsTheMixSideInTheSameStoreRegions)
{
    // Default: 10 mono groups, 10 mono auxes, a stereo main and a PAFL bus.
    SetAttenuation(MixTrim(3), -1000);  // a group
    SetAttenuation(MixTrim(15), -2000); // an aux that will move
    // Offsets are handed out from the store in sequence, so an unchanged next free offset after
    // the rebuild shows that the mix side reused its regions instead of claiming new ones.
    const qint64 nextFree = mStorage->GetNextFreeOffset();
    // Kept only to compare addresses; the object must not be used once the rebuild has replaced
    // it.
    const cAudioObject *oldGroup = MixTrim(3);
    EXPECT_FALSE(Registered("Compressor, Mono Matrix Channel 01 "));

    sMixerConfigurationSettings next = sMixerConfigurationSettings::Default();
    next.mNumberOfMonoFXSends = 2;
    next.mNumberOfMonoMatrices = 2;
    SendMixerConfiguration(next);

    EXPECT_EQ(mStorage->GetNextFreeOffset(), nextFree) << "every other region stays where it was";
    EXPECT_NE(MixTrim(3), oldGroup) << "the mix channels are new objects";
    // Two FX sends are inserted straight after the ten groups, so mixes 0 to 9 stay put and mix 10
    // is the first whose stored settings belong to another strip.
    EXPECT_FALSE(mCore->GetMixChannel(9)->WasReset());
    EXPECT_TRUE(mCore->GetMixChannel(10)->WasReset());
    EXPECT_EQ(Attenuation(MixTrim(3)), -1000) << "a group that did not move keeps its trim";
    EXPECT_EQ(Attenuation(MixTrim(16)), 0) << "the moved aux starts from defaults";
    EXPECT_TRUE(Registered("Compressor, Mono Matrix Channel 01 "));
    EXPECT_TRUE(Registered("Parametric EQ, Mix Channel 28 - Intermediate"));
    EXPECT_EQ(mCore->GetChannelMapper()->GetMixerConfiguration(), next);

    // Back again: the groups still hold their trims.
    SendMixerConfiguration(sMixerConfigurationSettings::Default());
    EXPECT_EQ(Attenuation(MixTrim(3)), -1000);
    EXPECT_FALSE(Registered("Compressor, Mono Matrix Channel 01 "));
}

// Talkback assignments are held against a strip, not a mix number. With 10 groups mono aux 3 is
// mix 10 + 2 = 12; with 8 it is 8 + 2 = 10. Mix 12 then belongs to mono aux 5, which must not
// inherit the talkback.
TEST_F(AudioCoreReconfigurationTest, TalkbackFollowsItsStripToItsNewMix)
{
    cChannelMapper *mapper = mCore->GetChannelMapper();
    ASSERT_NE(mapper, nullptr);
    // Mono aux 3 is mix 12 in the default layout; group 1 talks to it
    // (its first strip-key slot in the status).
    constexpr int GROUP_1_FIRST_SLOT = 8556 + 1 + 19;
    // Starting from the mapper's own status keeps the rest of the patch as it was; only the two
    // bytes of one strip key change.
    cJTNetMessage status = mapper->MakeStatus();
    status.SetDataBufferUBYTE(UBYTE(MONO_AUX_CHANNEL), GROUP_1_FIRST_SLOT);
    // A strip key is its type byte followed by its number, counted from 0, so 2 is mono aux 3.
    status.SetDataBufferUBYTE(2, GROUP_1_FIRST_SLOT + 1);
    mapper->SetStatus(status, true, 0);
    Drain();
    ASSERT_TRUE(mapper->IsTalkbackMixAssigned(0, 12));

    sMixerConfigurationSettings next = sMixerConfigurationSettings::Default();
    next.mNumberOfMonoGroups = 8;
    SendMixerConfiguration(next);
    EXPECT_FALSE(mapper->IsTalkbackMixAssigned(0, 12));
    EXPECT_TRUE(mapper->IsTalkbackMixAssigned(0, 10)) << "mono aux 3 is mix 10 now";
}

// Pair p covers inputs 2p and 2p + 1, so pair 3 is inputs 6 and 7, named Input Channel 07 and 08.
// While paired, the left input owns the processing and the right one's intermediates are gone from
// the registry; unpairing brings them back.
TEST_F(AudioCoreReconfigurationTest, PairingInputsRebuildsTheirIntermediatesAndResetsThem)
{
    SetAttenuation(InputTrim(6), -700);
    // Input 5 belongs to pair 2 and serves as the control: its trim has to outlive the rebuild of
    // its neighbours.
    SetAttenuation(InputTrim(5), -700);
    EXPECT_TRUE(Registered("Parametric EQ, Input Channel 08 - Intermediate"));
    EXPECT_FALSE(Registered("Stereo Image Input Channel 07 - Intermediate"));

    SendStereoPairs({3});
    EXPECT_TRUE(mCore->GetInputChannel(6)->IsStereo());
    EXPECT_TRUE(mCore->GetInputChannel(7)->IsStereo());
    EXPECT_TRUE(Registered("Stereo Image Input Channel 07 - Intermediate"));
    EXPECT_FALSE(Registered("Parametric EQ, Input Channel 08 - Intermediate"));
    EXPECT_EQ(Attenuation(InputTrim(6)), 0) << "a new pair starts from defaults";
    EXPECT_EQ(Attenuation(InputTrim(5)), -700) << "other inputs keep their settings";
    EXPECT_FALSE(InputTrim(7)->GetInformSwitch()) << "the right input is heard through the left";
    EXPECT_TRUE(mCore->GetChannelMapper()->IsInputPairStereo(3));

    // The inputs have to be separate again before both can be put into a gang.
    SendStereoPairs({});
    // A gang of inputs 7 and 8 loses input 8 once they pair.
    sChannelGang gang;
    gang.mChannelStripType = INPUT_CHANNEL;
    gang.mMembers[0] = 6;
    gang.mMembers[1] = 7;
    mCore->GetChannelGanging()->NewChannelGang(2, gang);
    SendStereoPairs({3});
    EXPECT_EQ(mCore->GetChannelGanging()->GetGang(2)->mMembers[0], 6);
    // The right input's place is emptied and the left one keeps its slot.
    EXPECT_EQ(mCore->GetChannelGanging()->GetGang(2)->mMembers[1], sChannelGang::EMPTY_MEMBER);
    // Unpairing restores the right input's own intermediate and lets its trim inform listeners
    // again.
    SendStereoPairs({});
    EXPECT_FALSE(mCore->GetInputChannel(6)->IsStereo());
    EXPECT_TRUE(Registered("Parametric EQ, Input Channel 08 - Intermediate"));
    EXPECT_TRUE(InputTrim(7)->GetInformSwitch());
}

TEST_F(AudioCoreReconfigurationTest, APairThatBreaksTheStereoRuleIsMutedAndItsInsertsFreed)
{
    cChannelMapper *mapper = mCore->GetChannelMapper();
    // Sources 3 and 4 are adjacent but start on an odd number, so they straddle two hardware
    // pairs; 2 and 3 start on an even one and pass. The rule is looser for other sources: the same
    // mono aux on both sides is accepted.
    const sAudioSource odd[2] = {{SOURCE_STAGEBOX_INPUT, 3, 0}, {SOURCE_STAGEBOX_INPUT, 4, 0}};
    EXPECT_TRUE(cChannelMapper::AreStereoAlignmentRulesBroken(odd, 0));
    const sAudioSource even[2] = {{SOURCE_STAGEBOX_INPUT, 2, 0}, {SOURCE_STAGEBOX_INPUT, 3, 0}};
    EXPECT_FALSE(cChannelMapper::AreStereoAlignmentRulesBroken(even, 0));
    const sAudioSource aux[2] = {{SOURCE_MONO_AUX, 5, 0}, {SOURCE_MONO_AUX, 5, 0}};
    EXPECT_FALSE(cChannelMapper::AreStereoAlignmentRulesBroken(aux, 0));
    const sAudioSource fx[2] = {{SOURCE_FX_RETURN, 6, 0}, {SOURCE_FX_RETURN, 7, 0}};
    EXPECT_FALSE(cChannelMapper::AreStereoAlignmentRulesBroken(fx, 0));

    // Inputs 4 and 5 (pair 2) fed from local inputs 3 and 4, inputs 6 and 7
    // from 6 and 7; pairing both mutes only the first pair's A sources.
    const int records = cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS;
    // The message carries one source record for each input, so the inputs not under test are
    // filled with their current sources and stay unchanged.
    cJTNetMessage patch(UWORD(records * AUDIO_SOURCE_WIRE_SIZE));
    patch.SetLength(UWORD(records * AUDIO_SOURCE_WIRE_SIZE));
    for (int i = 0; i < records; ++i)
    {
        sAudioSource source = mapper->GetInputChannelSource(0, UBYTE(i));
        if (i >= 4 && i <= 7)
            source = {SOURCE_STAGEBOX_INPUT, UWORD(i == 4 ? 3 : i == 5 ? 4 : i), 0};
        cChannelMapperBase::WriteAudioSource(patch, i * AUDIO_SOURCE_WIRE_SIZE, source);
    }
    patch.mConnectionId = LOCAL_CONNECTION_ID;
    patch.mDestination = mapper->GetHandle();
    patch.mSource = 0xFFFF;
    patch.mMethod = ChannelMapperProtocol::P_INPUT_SOURCE_A;
    mapper->EntrypointMessage(patch);
    Drain();
    // Confirms that the patch took while the inputs were still mono, where an odd start is
    // allowed; the muting below is then due to the pairing alone.
    ASSERT_EQ(mapper->GetInputChannelSource(0, 4).mSourceNumber, 3);

    // Both pairs are made in one message, so the check on alignment has to judge them separately.
    SendStereoPairs({2, 3});
    EXPECT_EQ(mapper->GetInputChannelSource(0, 4).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(mapper->GetInputChannelSource(0, 5).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(mapper->GetInputChannelSource(0, 6).mSourceType, SOURCE_STAGEBOX_INPUT);
    EXPECT_EQ(mapper->GetInputChannelSource(0, 7).mSourceNumber, 7);
}

// One filter is spread over several owners: the polarity object, the ganging master, the direct
// outputs and the channel mapper each pick out their own flag, while the combined filter still
// holds the input bits.
TEST_F(AudioCoreReconfigurationTest, FiltersReachTheirOwnersAndNamesFollowStereoMains)
{
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mInputs[4].Set(485);
    filter.mOther.Set(sStageBoxOtherSceneSafeRecallFilter::GLOBAL_DIRECT_OUTPUTS);
    filter.mOther.Set(sChannelMapperSceneSafeRecallFilter::OUTPUT_BAY_FLAG);
    filter.mOther.Set(sStageBoxOtherSceneSafeRecallFilter::CHANNEL_GANGING);
    filter.mOther.Set(sStageBoxOtherSceneSafeRecallFilter::OUTPUT_POLARITY);
    mCore->SetRecallFilters(filter, 0);
    // The cast gives null both for an unregistered name and for an object of another class, so the
    // assertion below covers both.
    auto *polarity = dynamic_cast<cOutputPolarity *>(gRegistryRouter->FindObjectByName(IOObjectNames::RACK_OUTPUT_POLARITY));
    ASSERT_NE(polarity, nullptr);
    // A single flag stands for the whole output range; the first and last outputs tested, 0 and
    // 479, both follow it.
    EXPECT_TRUE(polarity->GetRecallFilter(0));
    EXPECT_TRUE(polarity->GetRecallFilter(479));
    EXPECT_TRUE(mCore->GetChannelGanging()->GetSceneSafe());
    EXPECT_TRUE(mCore->GetCombinedRecallFilter().mInputs[4].IsSet(485));
    EXPECT_TRUE(mCore->GetDirectOutputGlobal()->GetRecallFilter());
    EXPECT_EQ(mCore->GetChannelMapper()->GetRecallFilter().mFlags[sChannelMapperSceneSafeRecallFilter::OUTPUT_BAY_FLAG],
              1);
    // An empty filter replaces the previous one rather than adding to it, so the flags set above
    // are cleared at their owners.
    mCore->SetRecallFilters(cStageBoxSceneSafesOrRecallFilter(), 0);
    EXPECT_FALSE(mCore->GetDirectOutputGlobal()->GetRecallFilter());
    EXPECT_FALSE(polarity->GetRecallFilter(0));

    const sChannelStripKey main0 = {MAIN_CHANNEL, 0};
    const sChannelStripKey main1 = {MAIN_CHANNEL, 1};
    mCore->SetChannelName(main0, "Left");
    // With a stereo main both sides share one name. Setting the right side has no visible effect
    // and reading it returns the left side's name.
    mCore->SetChannelName(main1, "Right");
    ASSERT_NE(mCore->GetChannelName(main1), nullptr);
    EXPECT_STREQ(mCore->GetChannelName(main1), "Left") << "the default main is stereo";
    mCore->SetChannelColour(main1, 3);
    mCore->SetChannelColour(main1, 9);
    EXPECT_EQ(mCore->GetChannelColour(main1), 3) << "no mapping for colours, and 9 is ignored";
    // These two strips give a null name and colour 0, so callers have to test the name pointer
    // before using it.
    const sChannelStripKey dca = {DCA_CHANNEL, 24};
    EXPECT_EQ(mCore->GetChannelName(dca), nullptr);
    const sChannelStripKey monitor = {MONO_WEDGE_CHANNEL, 0};
    EXPECT_EQ(mCore->GetChannelColour(monitor), 0);
}

// The first argument is mirrored into the ganging master's prevent flag. Switching it on and then
// off shows that the flag follows in both directions and does not stick.
TEST_F(AudioCoreReconfigurationTest, TheEditorSwitchReachesTheFollowOnActions)
{
    mCore->SetSuppressEditorLocalDependencies(true, true);
    EXPECT_TRUE(mCore->IsSuppressingEditorLocalDependencies());
    EXPECT_TRUE(mCore->GetChannelGanging()->GetPreventGangLinking()) << "the editor links gangs itself";
    mCore->SetSuppressEditorLocalDependencies(false, true);
    EXPECT_FALSE(mCore->IsSuppressingEditorLocalDependencies());
    EXPECT_FALSE(mCore->GetChannelGanging()->GetPreventGangLinking());
}
TEST_F(AudioCoreReconfigurationTest, FXUnitsAreRealObjectsThatTakeTheirSafesAndInsertState)
{
    cNetObject *tap = gRegistryRouter->FindObjectByName(FXManagerProtocol::TAP_TEMPO_NAME);
    // Checks presence and class together, since the cast of a null pointer is null, so the
    // parameter count can be read afterwards.
    ASSERT_NE(dynamic_cast<cFXGlobalTapTempo *>(tap), nullptr);
    EXPECT_EQ(tap->GetNumberOfParameters(), 2);
    for (int fx = 0; fx < 16; ++fx)
    {
        cFXManagerDriver *driver = mCore->GetFXManagerDriver(fx);
        ASSERT_NE(driver, nullptr);
        // Comparing addresses proves that the registered unit is the one this driver controls.
        // Names count from 1, hence fx + 1.
        EXPECT_EQ(gRegistryRouter->FindObjectByName(sAudioObjectName(FXManagerProtocol::UNIT_NAME, fx + 1).c_str()),
                  driver->GetNetObject());
        EXPECT_EQ(driver->GetNetObject()->GetNumberOfParameters(), 104);
        EXPECT_TRUE(driver->IsWetDryBypassed());
    }
    // Units run from 0 to 15; an index past the end gives null, which callers have to expect.
    EXPECT_EQ(mCore->GetFXManagerDriver(16), nullptr);

    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mFXUnits[3].mUnit = true;
    mCore->SetRecallFilters(filter, 0);
    EXPECT_TRUE(mCore->GetFXManagerDriver(3)->GetNetObject()->GetRecallFilter());
    EXPECT_FALSE(mCore->GetFXManagerDriver(2)->GetNetObject()->GetRecallFilter());
    mCore->SetRecallFilters(cStageBoxSceneSafesOrRecallFilter(), 0);
    EXPECT_FALSE(mCore->GetFXManagerDriver(3)->GetNetObject()->GetRecallFilter());

    // Wet/dry bypass is the inverse of being inserted: inserting the unit lifts the bypass, and
    // removing it brings back the state the units start in.
    mCore->FXIsInserted(5, true);
    EXPECT_FALSE(mCore->GetFXManagerDriver(5)->IsWetDryBypassed());
    mCore->FXIsInserted(5, false);
    EXPECT_TRUE(mCore->GetFXManagerDriver(5)->IsWetDryBypassed());
}

TEST_F(AudioCoreReconfigurationTest, ARecallFilterReachesTheFXReturnEQsSendPointsTapTempoAndDynamicsUnits)
{
    // Two mono FX sends (mixes 10 and 11) and one stereo FX send (mixes 22
    // and 23, after ten mono auxes).
    sMixerConfigurationSettings configuration = Configuration(10, 2, 10, 0);
    configuration.mNumberOfStereoFXSends = 1;
    SendMixerConfiguration(configuration);
    // Read back from the identification object, so the asserts prove that the layout was accepted
    // before its bus numbers are relied on.
    const sMixerConfigurationSettings &now = mIdentification->GetMixerConfiguration();
    ASSERT_EQ(now.GetNumberOfMixChannel(MONO_FX_SEND_CHANNEL, 1), 11);
    ASSERT_EQ(now.GetNumberOfMixChannel(STEREO_FX_SEND_CHANNEL, 0), 22);
    // An absent object counts as not safe, so a true result also proves that the select exists on
    // that bus.
    auto sendPointSafe = [&](int bus) {
        auto *select = dynamic_cast<cAudioObject *>(mCore->GetSendSourceSelect(bus));
        return select && select->GetRecallFilter();
    };
    // Takes the name format so that one lambda serves the left and right EQs; fx counts from 0 and
    // the name from 1.
    auto returnEQSafe = [](const char *format, int fx) {
        auto *driverUnit = dynamic_cast<cAudioObject *>(
            gRegistryRouter->FindObjectByName(sAudioObjectName(format, fx + 1).c_str()));
        return driverUnit && driverUnit->GetRecallFilter();
    };
    auto *tap = dynamic_cast<cFXGlobalTapTempo *>(gRegistryRouter->FindObjectByName(FXManagerProtocol::TAP_TEMPO_NAME));
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(mCore->GetDynamicsManager(), nullptr);

    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mFXUnits[6].mFXPEQ = true;
    // These records count FX sends, not buses: records 0 and 1 are the mono sends on mixes 10 and
    // 11, and record 2 is the stereo send, which covers mixes 22 and 23 together. Record 0 is left
    // clear, so mix 10 must stay unfiltered.
    filter.mFXSends[1].mSourcePoint = true;
    filter.mFXSends[2].mSourcePoint = true;
    filter.mOther.Set(sStageBoxOtherSceneSafeRecallFilter::FX_TAP_TEMPO);
    filter.mDynamics.mProcessor[9] = true;
    mCore->SetRecallFilters(filter, 0);
    EXPECT_TRUE(returnEQSafe(ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME, 6));
    EXPECT_TRUE(returnEQSafe(ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME, 6));
    EXPECT_FALSE(returnEQSafe(ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME, 5));
    EXPECT_FALSE(mCore->GetFXManagerDriver(6)->GetNetObject()->GetRecallFilter()) << "the unit has its own flag";
    EXPECT_FALSE(sendPointSafe(10));
    EXPECT_TRUE(sendPointSafe(11)) << "mono FX send 2";
    EXPECT_TRUE(sendPointSafe(22)) << "record 3 is the stereo FX send's, both buses";
    EXPECT_TRUE(sendPointSafe(23));
    EXPECT_FALSE(sendPointSafe(24));
    EXPECT_TRUE(tap->GetRecallFilter());
    EXPECT_EQ(mCore->GetDynamicsManager()->GetUnit(9)->GetRecallFilterByte(), 1);
    EXPECT_EQ(mCore->GetDynamicsManager()->GetUnit(8)->GetRecallFilterByte(), 0);

    mCore->SetRecallFilters(cStageBoxSceneSafesOrRecallFilter(), 0);
    EXPECT_FALSE(returnEQSafe(ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME, 6));
    EXPECT_FALSE(sendPointSafe(22));
    EXPECT_FALSE(tap->GetRecallFilter());
    EXPECT_EQ(mCore->GetDynamicsManager()->GetUnit(9)->GetRecallFilterByte(), 0);
}

TEST_F(AudioCoreReconfigurationTest, ARecallFilterKeepsThePreampsOfItsSockets)
{
    // Filter socket, then the preamp it reaches: slot -2 the rack's own,
    // -1 the own link, 0 to 2 the option-card slots; an even socket also
    // keeps the digital pair it starts.
    struct sCase
    {
        // Sockets are numbered straight through: 0 to 63 the rack's own, 64 to 127 the own link,
        // then 128 for each card slot from 128, 256 and 384. So 74 is link input 74 - 64 = 10, 276
        // is slot 1 input 276 - 256 = 20, and 511 is slot 2 input 511 - 384 = 127.
        int mSocket;
        int mSlot;
        UWORD mInput;
    } const cases[] = {{5, -2, 5},       {63, -2, 63},       {74, -1, 10},       {127, -1, 63},
                       {131, 0, 3},      {276, 1, 20},       {511, 2, 127},      {384, 2, 0}};
    // Slot -2 is served by a different driver class, so the cast to the shared base gives both
    // branches one type. An absent driver yields null.
    auto preamp = [&](int slot, UWORD input) {
        cAnalogueInputDriverBase *driver = slot == -2 ? static_cast<cAnalogueInputDriverBase *>(mCore->GetMicPreDriver())
                                                      : mCore->GetStrondAnalogueInputDriver(slot);
        return driver != nullptr ? driver->GetAnalogueInput(input) : nullptr;
    };
    // Two neighbouring inputs share one digital pair, so the index is halved: inputs 20 and 21
    // both give pair 10.
    auto pair = [&](int slot, UWORD input) {
        cStageBoxStrondDigitalInputDriver *driver = mCore->GetStrondDigitalInputDriver(slot);
        return driver != nullptr ? driver->GetPX40DigitalInput(UWORD(input / 2)) : nullptr;
    };
    cStageBoxSceneSafesOrRecallFilter filter;
    // The sockets are set in one filter, so a socket mapped onto the wrong preamp shows up in the
    // neighbour checks.
    for (const sCase &c : cases)
        filter.mSockets[c.mSocket].mPreamp = true;
    mCore->SetRecallFilters(filter, 0);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mSocket);
        cAnalogueInput *kept = preamp(c.mSlot, c.mInput);
        ASSERT_NE(kept, nullptr);
        EXPECT_TRUE(kept->GetRecallFilter());
        // Flipping the lowest bit gives the other half of the pair, 10 to 11 or 3 to 2. None of
        // these neighbours is in the case list, so they must stay clear.
        EXPECT_FALSE(preamp(c.mSlot, UWORD(c.mInput ^ 1))->GetRecallFilter()) << "its neighbour is not kept";
        if (c.mSlot >= -1)
        {
            ASSERT_NE(pair(c.mSlot, c.mInput), nullptr);
            // Only the even input governs the pair: link input 10 keeps pair 5, while input 63
            // keeps its preamp but leaves pair 31 alone.
            EXPECT_EQ(pair(c.mSlot, c.mInput)->GetRecallFilter(), c.mInput % 2 == 0);
        }
    }
    EXPECT_FALSE(preamp(-1, 5)->GetRecallFilter()) << "the own link's input 5 is socket 69";

    mCore->SetRecallFilters(cStageBoxSceneSafesOrRecallFilter(), 0);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mSocket);
        EXPECT_FALSE(preamp(c.mSlot, c.mInput)->GetRecallFilter());
        if (c.mSlot >= -1)
        {
            EXPECT_FALSE(pair(c.mSlot, c.mInput)->GetRecallFilter());
        }
    }
}

TEST_F(AudioCoreReconfigurationTest, TheFXMixersFollowThePatchBaysShortReturnsAndSends)
{
    cFXMixerDriver *returns = mCore->GetFXMixerDriver();
    cFXSendMixerDriver *sends = mCore->GetFXSendMixerDriver();
    ASSERT_NE(returns, nullptr);
    ASSERT_NE(sends, nullptr);
    cChannelMapper *mapper = mCore->GetChannelMapper();
    // FX unit 3 fed from FX unit 2's return: unit 2's return is long, unit
    // 3's input is no longer its FX send.
    std::vector<UBYTE> payload;
    // Two records for each of the 16 units, three bytes per record: source type, then the number
    // with its high byte first. Records 6 and 7 belong to unit 3 and get returns 4 and 5, the two
    // sides of unit 2's return; the others get their unit's own FX send.
    for (int k = 0; k < 32; ++k)
    {
        const bool unit3 = k / 2 == 3;
        const UWORD number = unit3 ? UWORD(4 + k % 2) : UWORD(k / 2);
        payload.push_back(UBYTE(unit3 ? SOURCE_FX_RETURN : SOURCE_FX_SEND));
        payload.push_back(UBYTE(number >> 8));
        payload.push_back(UBYTE(number));
    }
    cJTNetMessage patch = MakeCoreMessage(LOCAL_CONNECTION_ID, mapper->GetHandle(), mSource->GetHandle(),
                                          ChannelMapperProtocol::P_RACK_PATCH, payload);
    mapper->EntrypointMessage(patch);
    Drain();
    // The mapper's view is asserted first, so a failure further down points at the mixers not
    // following it and not at the patch.
    ASSERT_FALSE(mapper->IsFXShortReturn(2));
    ASSERT_FALSE(mapper->IsFXShortSend(3));
    EXPECT_FALSE(returns->IsShortReturnOn(2));
    // Only one end of each unit is affected: unit 3's return and unit 2's send stay short.
    EXPECT_TRUE(returns->IsShortReturnOn(3));
    EXPECT_FALSE(sends->IsShortSendOn(3));
    EXPECT_TRUE(sends->IsShortSendOn(2));

    // Puts unit 3 back on its own FX send by rewriting the type and low byte of records 6 and 7,
    // at offsets 18, 20, 21 and 23. The high bytes are already 0 because the earlier numbers were
    // 4 and 5.
    for (int k = 6; k < 8; ++k)
    {
        payload[size_t(3 * k)] = UBYTE(SOURCE_FX_SEND);
        payload[size_t(3 * k + 2)] = 3;
    }
    patch = MakeCoreMessage(LOCAL_CONNECTION_ID, mapper->GetHandle(), mSource->GetHandle(),
                            ChannelMapperProtocol::P_RACK_PATCH, payload);
    mapper->EntrypointMessage(patch);
    Drain();
    // Both paths become short again, so the mixers track the patch in either direction.
    EXPECT_TRUE(returns->IsShortReturnOn(2));
    EXPECT_TRUE(sends->IsShortSendOn(3));
}

} // namespace AudioCoreReconfigurationTestDetail

