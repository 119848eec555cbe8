// The rack's audio core built for real over a temporary rack store: every
// object it registers (found through the registry by name and in handle
// order), the mix layout of each mixer configuration, the input pairs'
// intermediates and links, the words the FPGA processors and FX DSPs get
// while it is built, the store layout across a restart and the teardown.
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "RirizOdu/Core/RTAControlNetObject/RTAControlDriver.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/DirectOutput.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/InsertNetObject.h"
#include "RirizOdu/Core/MCADeltaManager.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "RirizOdu/Core/StageBoxMacAddressManager.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "AudioCoreFixture.h"
#include "Support/CoreHarness.h"
#include "Support/RecordingChannelNameSender.h"
#include "Support/MixerConfigurations.h"
#include "Support/SimulatedBoard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace AudioCoreDMTestDetail
{
using tNames = std::vector<std::string>;

// The sAudioObjectName temporary lives until the end of the return expression, so its characters
// are copied into the returned string before it goes. The number is padded as the format says, and
// text after it is kept: "Send Source Select, Unused %02d " with 25 gives "Send Source Select,
// Unused 25 ", trailing space included.
std::string Format(const char *format, int number) { return sAudioObjectName(format, number).c_str(); }

// Every registered name, in handle (that is creation) order.
tNames RegisteredNames()
{
    tNames names;
    // Starts at handle 1 and stops short of MAX_HANDLE. Handles with no object are skipped, so an
    // index into the result is a creation rank and not a handle. The tests that rely on
    // neighbouring names therefore hold even if handles have gaps.
    for (UWORD h = 1; h < MAX_HANDLE; ++h)
        if (cNetObject *object = gRegistryRouter->GetObject(h))
            names.push_back(object->GetName());
    return names;
}

// The lookup takes the whole name. Letter case, commas and trailing spaces all count, and several
// tests below depend on that to pin the exact spelling of an object name.
bool IsRegistered(const std::string &name) { return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr; }

// Index of each name in `names`, -1 when absent.
int Position(const tNames &names, const std::string &name)
{
    // Returns the first match, which is the only one as long as names are unique; the creation
    // order test checks that separately. Callers that add an offset to the result must first rule
    // out -1, because it would turn into a huge index once cast to size_t.
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

// Adds to the shared fixture a repeatable rack start. A test may call Start several times over one
// store file, and each call replaces the audio core and the identification, so state carried from
// one start to the next has to come through the store. Both fields belong to Start: mOpenDSPs is
// read by it and mBaseline is written by it.
class AudioCoreDMTest : public cAudioCoreFixture
{
protected:
    // A rack start over the store file: storage, identification with the
    // given configurations, then the audio core.
    void Start(const sMixerConfigurationSettings *configuration = nullptr, const std::vector<int> &stereoPairs = {})
    {
        // The old core goes first and then the identification, before new ones are made. Both put
        // objects in the registry under fixed names, so two generations must not overlap.
        mCore.reset();
        mIdentification.reset();
        OpenStoreAndIdentification();
        // The core lays out its mixes while it is being built, so the configuration has to be in
        // the identification before CreateCore. A null pointer leaves whatever configuration the
        // identification already has, which on a fresh store is the default one.
        if (configuration)
            mIdentification->SetMixerConfiguration(*configuration);
        // Pair p stands for channels 2p and 2p + 1 counted from zero, so pair 0 is input channels
        // 01 and 02. The flags have to arrive before the core is built, because it picks the mono
        // or the stereo set of intermediates for each pair during construction.
        if (!stereoPairs.empty())
            SendStereoPairs(stereoPairs);
        OpenDevices();
        if (mOpenDSPs)
            for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
            {
                // The manager's own start-up writes go first; the audio
                // core's follow.
                mDSP->GetFxDSP(d)->SetOpen(true);
                mDSP->GetFxDSP(d)->TakeWrites();
            }
        // Counted at the last moment before the core exists, so it covers what the identification
        // and the devices registered and nothing of the core's. Moving it after CreateCore would
        // make the teardown comparison meaningless.
        mBaseline = RegisteredNames().size();
        CreateCore();
    }

    // Set it before calling Start. When it is true the FX DSPs are opened ahead of the core, so
    // that the writes made during construction are recorded and can be fetched with TakeWrites.
    bool mOpenDSPs = false;
    // Number of registered objects that do not belong to the audio core, valid after Start. Once
    // the core is destroyed the registry must be back at this count.
    size_t mBaseline = 0;
};

TEST_F(AudioCoreDMTest, RegistersTheRackObjectsInCreationOrder)
{
    Start();
    // One snapshot serves the order check, the uniqueness check and the input channel block check,
    // so all three judge the same state of the registry.
    const tNames names = RegisteredNames();

    // The fixed objects, in the order the audio core creates them.
    const tNames ordered = {
        "Zero dB Mic-Pre",
        "Stagebox Port B Plus Socket Type, 01",
        "Stagebox Port B Plus Socket Type, 03",
        OptionCardProtocol::RACK_DISCOVERY_NAME,
        ChannelNameColourProtocol::INPUT_OBJECT,
        ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT,
        ChannelNameColourProtocol::MONITOR_OBJECT,
        IOCustomNameProtocol::RACK_OBJECT_NAME,
        MainPAFLGainsProtocol::OBJECT_NAME,
        DCALevelsAndMutesProtocol::OBJECT_NAME,
        RackObjectNames::MCA_DELTA_MANAGER,
        ChannelGangingProtocol::OBJECT_NAME,
        RackObjectNames::FOLLOW_PAN_SETTINGS,
        InputMixerProtocol::OBJECT_NAME,
        FXReturnMixerProtocol::OBJECT_NAME,
        FXSendMixerProtocol::OBJECT_NAME,
        MixMixerProtocol::OBJECT_NAME,
        "Monitor Mixer",
        "External Talk To PAFL Digital Attenuator 01",
        "External Talk To PAFL Digital Attenuator 08",
        SignalGeneratorProtocol::MANAGER_NAME,
        FXManagerProtocol::TAP_TEMPO_NAME,
        ParametricEQProtocol::TALKBACK_HPF_NAME,
        ParametricEQProtocol::TALKBACK_HPF_INTERMEDIATE_NAME,
        MonitorManagerProtocol::OBJECT_NAME,
        "FX Manager 01",
        "FX Manager 16",
        ChannelMapperProtocol::OBJECT_NAME,
        IOObjectNames::RACK_OUTPUT_POLARITY,
        RTAControlProtocol::RACK_RTA_CONTROL_NAME,
        "Dynamics Manager",
        "Dynamics Unit 01",
        "Dynamics Unit 64",
        "RirizOdu Analogue Input, Number 01",
        "RirizOdu Analogue Input, Number 64",
        IOObjectNames::RACK_STROND_LINK,
        "RirizOdu Strond Analogue Input, Number 64",
        "RirizOdu Strond Digital Input, Number 01",
        "RirizOdu Strond Digital Output, Number 32",
        "Stagebox Port B Plus Strond Option Card, 1",
        "Stagebox Port B Plus Strond Option Card, 3",
        "RirizOdu Port B Strond Analogue Input, Slot 1, Number 01",
        "RirizOdu Port B Strond Digital Input, Slot 1, Number 64",
        "RirizOdu port B Strond Digital Output, Slot 1, Number 64",
        "RirizOdu Port B Strond Analogue Input, Slot 2 Number 01",
        "RirizOdu Port B Strond Digital Input, Slot 2, Number 01",
        "RirizOdu port B Strond Digital Output, Slot 3, Number 64",
        "Metering Sources",
        "Delay Settings",
        ParametricEQProtocol::INPUT_ATTRIBUTES_NAME,
        ParametricEQProtocol::MIX_ATTRIBUTES_NAME,
        ParametricEQProtocol::MIX_2_ATTRIBUTES_NAME,
        "Digital Attenuator Input Channel 01",
        "Processing Ordering Select, Input Channel 128",
        "Virtual Sound Check Input Channel 01 - Intermediate",
        "Delay, Input Channel 128 - Intermediate",
        "Parametric EQ, FX Return Left 01",
        "Parametric EQ, FX Return Right 01",
        "Parametric EQ, FX Return 01 - Intermediate",
        "Parametric EQ, FX Return 16 - Intermediate",
        "Digital Attenuator, Mono Group Channel 01 ",
        "Send Source Select, Mono Group 01 ",
        "Compressor, Main Channel 01 Left",
        "Send Source Select, Unused 25 ",
        "Send Source Select, Unused 64 ",
        "Parametric EQ, Mix Channel 01 - Intermediate",
        "Parametric EQ, Mix Channel 21 - Intermediate",
        RackObjectNames::GLOBAL_DIRECT_OUTPUTS,
        MeteringProtocol::GLOBAL_METERING_SOURCES_NAME,
        PreAmpOptionProtocol::OBJECT_NAME,
        "Global Gain Tracking Manager",
        IOObjectNames::RACK_SCENE_SAFE_MANAGER,
        TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME,
        "RirizOdu Metering Repeater",
        IPControllerHolderProtocol::RACK_HOLDER_NAME,
        "Source Select Controller 01",
        "Source Select Controller 20",
        AutoMicMixerProtocol::RACK_OBJECT_NAME,
        RoleManagerProtocol::RACK_OBJECT_NAME,
        ExternalDeviceProtocol::MANAGER_NAME,
        "Sennheiser Media Control Manager",
        "FDSP Diagnostic Manager",
        ChannelSelectorProtocol::MANAGER_OBJECT_NAME,
    };
    // The list below is matched as a subsequence: other objects may stand between two listed
    // names, but positions must rise strictly. Starting at -1 lets the first name sit at position
    // 0. A name that is not registered also yields -1, so the same comparison catches both an
    // absent name and a wrong order.
    int previous = -1;
    for (const std::string &name : ordered)
    {
        // After a failure with -1, previous keeps its old value, so later names are still judged
        // properly. With positions 4, -1, 9 the second name fails and the third is compared with 4
        // and passes.
        const int at = Position(names, name);
        EXPECT_GT(at, previous) << "\"" << name << "\" missing or out of order";
        if (at >= 0)
            previous = at;
    }

    // Every family in full, each name once.
    std::set<std::string> unique(names.begin(), names.end());
    // A set drops duplicates, so equal sizes mean that no name was registered twice.
    // FindObjectByName could not tell two objects with the same name apart.
    EXPECT_EQ(unique.size(), names.size());
    // The names come from the channel's own format table, so a unit added to cInputChannel is
    // covered here without touching the test, provided NUMBER_OF_UNITS grows with it.
    for (int n = 1; n <= 128; ++n)
        for (int u = 0; u < cInputChannel::NUMBER_OF_UNITS; ++u)
            EXPECT_TRUE(IsRegistered(Format(cInputChannel::UnitNameFormat(cInputChannel::eUnit(u)), n)))
                << Format(cInputChannel::UnitNameFormat(cInputChannel::eUnit(u)), n);
    // Slot 2's analogue inputs are spelled without the comma after the slot number: "Slot 2 Number
    // 05" against "Slot 1, Number 05". The digital outputs stop at 64 because each covers two of a
    // slot's 128 channels, so for n from 65 to 128 the lookup must fail.
    for (int s = 1; s <= 3; ++s)
        for (int n = 1; n <= 128; ++n)
        {
            EXPECT_TRUE(IsRegistered(
                s == 2
                    ? Format("RirizOdu Port B Strond Analogue Input, Slot 2 Number %02d", n)
                    : std::string(sAudioObjectName("RirizOdu Port B Strond Analogue Input, Slot %d, Number %02d", s, n)
                                      .c_str())));
            // One digital object per stereo pair.
            EXPECT_EQ(IsRegistered(
                          sAudioObjectName("RirizOdu port B Strond Digital Output, Slot %d, Number %02d", s, n).c_str()),
                      n <= 64);
        }
    EXPECT_TRUE(IsRegistered("RirizOdu Strond Digital Input, Number 32"));
    EXPECT_FALSE(IsRegistered("RirizOdu Strond Digital Output, Number 33"));
    // The negative lookups pin the odd spellings: a comma after "Slot 2" in the analogue inputs,
    // or a capital "Port" in the digital outputs, must not find anything. Whoever tidies those
    // names changes what clients have to ask for.
    EXPECT_FALSE(IsRegistered("RirizOdu Port B Strond Analogue Input, Slot 2, Number 01"));
    EXPECT_FALSE(IsRegistered("RirizOdu Port B Strond Digital Output, Slot 1, Number 01"));
    for (int b = 25; b <= 64; ++b)
        EXPECT_TRUE(IsRegistered(Format("Send Source Select, Unused %02d ", b)));
    // The number of parameters is part of what peers see of an object, since parameters are
    // addressed by number. These three totals fail as soon as a parameter is added to or removed
    // from the patch bay, a dynamics unit or a compressor.
    EXPECT_EQ(gRegistryRouter->FindObjectByName(ChannelMapperProtocol::OBJECT_NAME)->GetNumberOfParameters(), 390);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Dynamics Unit 64")->GetNumberOfParameters(), 126);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Compressor, Input Channel 128")->GetNumberOfParameters(), 53);

    // Each input channel's units in the channel's order, channel by channel.
    const int first = Position(names, "Preamp Model Input Channel 01");
    // The index arithmetic below is built on this position, so the test has to stop here if the
    // name is absent. The input channels' units form one unbroken block: unit u of channel n sits
    // at first + n * NUMBER_OF_UNITS + u. With n and u both 0 that is first itself, so the preamp
    // model must be the unit created first.
    ASSERT_GE(first, 0);
    for (int n = 0; n < 128; ++n)
        for (int u = 0; u < cInputChannel::NUMBER_OF_UNITS; ++u)
            ASSERT_EQ(names[size_t(first + n * cInputChannel::NUMBER_OF_UNITS + u)],
                      Format(cInputChannel::UnitNameFormat(cInputChannel::UnitInCreationOrder(u)), n + 1));
}

TEST_F(AudioCoreDMTest, DefaultConfigurationLaysOutGroupsAuxesMainsAndPAFL)
{
    // No configuration is passed, so the default layout is under test: mono groups on mixes 0 to
    // 9, mono auxes on 10 to 19, the main pair on 20 and 21, the PAFL pair on 22 and 23, and
    // unused mixes from 24 to 63.
    Start();
    for (int m = 0; m < 64; ++m)
    {
        SCOPED_TRACE(m);
        const cMixChannel *mix = mCore->GetMixChannel(m);
        ASSERT_NE(mix, nullptr);
        EXPECT_EQ(mix->GetMixNumber(), m);
        EXPECT_FALSE(mix->WasReset());
        std::string type = mix->GetTypeName();
        std::string side = mix->GetSideText();
        // Type, number within the type and side are joined into one string, so a failure shows all
        // three at once: mix 7 must read "Mono Group/7/" and mix 13 "Mono Aux/3/". For the mains a
        // literal 0 stands on one side of the comparison and the mix's own number on the other, so
        // both mixes 20 and 21 must report number 0.
        if (m < 10)
            EXPECT_EQ(type + "/" + std::to_string(mix->GetNumberInType()) + "/" + side,
                      "Mono Group/" + std::to_string(m) + "/");
        else if (m < 20)
            EXPECT_EQ(type + "/" + std::to_string(mix->GetNumberInType()) + "/" + side,
                      "Mono Aux/" + std::to_string(m - 10) + "/");
        else if (m < 22)
            EXPECT_EQ(type + "/0/" + side, std::string("Main/") + std::to_string(mix->GetNumberInType()) + "/" +
                                               (m == 20 ? "Left" : "Right"));
        else if (m < 24)
            EXPECT_EQ(type + "/" + side, std::string("PAFL/") + (m == 22 ? "Left" : "Right"));
        else
        {
            EXPECT_EQ(type, "Unused");
            // An unused mix has no place within a type and reports its plain mix number: mix 24
            // answers 24, while the objects made for it are named with 25.
            EXPECT_EQ(mix->GetNumberInType(), m);
        }
    }
    // Managers for the mono and left mixes of named types only.
    EXPECT_EQ(mCore->GetMixChannel(0)->GetNameColourManager(),
              gRegistryRouter->FindObjectByName(ChannelNameColourProtocol::MONO_GROUP_OBJECT));
    EXPECT_EQ(mCore->GetMixChannel(20)->GetNameColourManager(),
              gRegistryRouter->FindObjectByName(ChannelNameColourProtocol::MAIN_OBJECT));
    // Null is a normal answer of GetNameColourManager. Here it is given for the right mix of the
    // main pair, for a PAFL mix and for an unused one, so callers have to test the pointer.
    EXPECT_EQ(mCore->GetMixChannel(21)->GetNameColourManager(), nullptr);
    EXPECT_EQ(mCore->GetMixChannel(22)->GetNameColourManager(), nullptr);
    EXPECT_EQ(mCore->GetMixChannel(30)->GetNameColourManager(), nullptr);

    // The key is the mix number and the name carries the number within the type plus one, so mix 9
    // is "Mono Group 10" and mix 20 is "Main 01 Left". Where a mix has no side the name still ends
    // in a space, the place of the side text. Unused selects take the bus number plus one, hence
    // 25 for bus 24.
    const std::map<int, std::string> selects = {
        {0, "Send Source Select, Mono Group 01 "}, {9, "Send Source Select, Mono Group 10 "},
        {10, "Send Source Select, Mono Aux 01 "},  {20, "Send Source Select, Main 01 Left"},
        {21, "Send Source Select, Main 01 Right"}, {22, "Send Source Select, PAFL 01 Left"},
        {23, "Send Source Select, PAFL 01 Right"}, {24, "Send Source Select, Unused 25 "},
        {63, "Send Source Select, Unused 64 "}};
    for (const auto &select : selects)
    {
        ASSERT_NE(mCore->GetSendSourceSelect(select.first), nullptr);
        EXPECT_EQ(std::string(mCore->GetSendSourceSelect(select.first)->GetName()), select.second);
    }
    EXPECT_TRUE(IsRegistered("Compressor, Mono Group Channel 01 "));
    EXPECT_TRUE(IsRegistered("Mix Delay, PAFL Channel 01 Right"));
    EXPECT_TRUE(IsRegistered("Digital Attenuator, Unused Channel 64 "));

    // Intermediates: one set per mono mix or pair, none for unused mixes.
    for (int m = 0; m < 64; ++m)
    {
        // True for the mono mixes 0 to 19 and for the left mixes 20 and 22. The right mixes 21 and
        // 23 share the set of their left neighbour, so asking with a right mix's number gives
        // null, as it does for the unused mixes.
        const bool expected = m < 21 || m == 22;
        EXPECT_EQ(mCore->GetMixIntermediate(cAudioCoreDM::MIX_INTERMEDIATE_PARAMETRIC_EQ, m) != nullptr, expected) << m;
        EXPECT_EQ(mCore->GetMixIntermediate(cAudioCoreDM::MIX_INTERMEDIATE_DELAY, m) != nullptr, expected) << m;
    }
    // The number in these names is the mix number plus one: "Mix Channel 21" belongs to mix 20,
    // the left main, and "Mix Channel 23" to mix 22, the left PAFL. Numbers 22 and 25 would be a
    // right mix and an unused one, which have no set.
    EXPECT_TRUE(IsRegistered("Parametric EQ, Mix Channel 21 - Intermediate"));
    EXPECT_FALSE(IsRegistered("Parametric EQ, Mix Channel 22 - Intermediate"));
    EXPECT_TRUE(IsRegistered("Delay, Mix Channel 23 - Intermediate"));
    EXPECT_FALSE(IsRegistered("Graphic EQ, Mix Channel 25 - Intermediate"));

    // The stereo mixes' attenuators are linked left to right.
    Drain();
    // The queued messages have been delivered by now, so the listener counts are final. Each of
    // the four attenuator parameters of a left mix must have exactly one listener, its right
    // partner. Two would mean a link made twice, and a mono mix must have none.
    for (UWORD p = 0x1000; p <= 0x1003; ++p)
    {
        EXPECT_EQ(OwnListeners("Digital Attenuator, Main Channel 01 Left", p),
                  1)
            << p;
        EXPECT_EQ(OwnListeners("Digital Attenuator, PAFL Channel 01 Left", p),
                  1)
            << p;
        EXPECT_EQ(OwnListeners("Digital Attenuator, Mono Group Channel 01 ", p),
                  0)
            << p;
    }
}

TEST_F(AudioCoreDMTest, AllMonoInputsGetThirteenIntermediatesEachAndNoLinks)
{
    Start();
    for (int n = 0; n < 128; ++n)
    {
        int count = 0;
        for (int k = 0; k < cAudioCoreDM::NUMBER_OF_INPUT_INTERMEDIATES; ++k)
            count += mCore->GetInputIntermediate(cAudioCoreDM::eInputIntermediate(k), n) != nullptr;
        // That is every kind except the stereo image, which exists for stereo pairs alone.
        // Counting over all kinds catches one that is dropped as well as one that is wrongly
        // added.
        EXPECT_EQ(count, 13) << n;
        EXPECT_EQ(mCore->GetInputIntermediate(cAudioCoreDM::INPUT_INTERMEDIATE_STEREO_IMAGE, n), nullptr);
        EXPECT_FALSE(mCore->GetInputChannel(n)->IsStereo());
        // On an unpaired channel the unit reports its own changes. In a stereo pair the right
        // channel's switch is off, which the stereo pair test checks on the compressor.
        EXPECT_TRUE(mCore->GetInputChannel(n)->GetUnit(cInputChannel::UNIT_GATE)->GetInformSwitch());
    }
    // Partners are fixed by number, an even channel with the next odd one, and are known even
    // while both channels are mono. A non-null partner therefore does not mean that the pair is
    // stereo; IsStereo answers that.
    EXPECT_EQ(mCore->GetInputChannel(6)->GetPairedInputChannel(), mCore->GetInputChannel(7));
    EXPECT_EQ(mCore->GetInputChannel(7)->GetPairedInputChannel(), mCore->GetInputChannel(6));
    const tNames names = RegisteredNames();
    // Counts the same 1664 objects through the registry instead of through GetInputIntermediate.
    // An intermediate that was registered but could not be reached through the core's table would
    // pass the loop above and fail here.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string &n) {
                                return n.find("Input Channel") != std::string::npos &&
                                       n.find("- Intermediate") != std::string::npos;
                            }),
              128 * 13);
    EXPECT_FALSE(IsRegistered("Stereo Image Input Channel 01 - Intermediate"));

    // The mono set's order.
    const tNames monoOrder = {"Virtual Sound Check Input Channel 05 - Intermediate",
                              "Preamp Model Input Channel 05 - Intermediate",
                              "Highpass Filter Input Channel 05 - Intermediate",
                              "Lowpass Filter Input Channel 05 - Intermediate",
                              "SCF Gate, Input Channel 05 - Intermediate",
                              "Parametric EQ, Input Channel 05 - Intermediate",
                              "Gate, Input Channel 05 - Intermediate",
                              "SC Select Gate, Input Channel 05 - Intermediate",
                              "Compressor, Input Channel 05 - Intermediate",
                              "SC Select Compressor, Input Channel 05 - Intermediate",
                              "Insert 1, Input Channel 05 - Intermediate",
                              "Insert 2, Input Channel 05 - Intermediate",
                              "Delay, Input Channel 05 - Intermediate"};
    const int first = Position(names, monoOrder[0]);
    // The thirteen names are read as neighbours starting at first, so a name that is not found has
    // to end the test before the index is used. Nothing else may be registered in between.
    ASSERT_GE(first, 0);
    for (size_t i = 0; i < monoOrder.size(); ++i)
        EXPECT_EQ(names[size_t(first) + i], monoOrder[i]);

    Drain();
    // Covers all 512 combinations of channel and parameter. ASSERT ends the test at the first link
    // found, where EXPECT could report hundreds of lines for a single cause.
    for (int n = 1; n <= 128; ++n)
        for (UWORD p = 0x1000; p <= 0x1003; ++p)
            ASSERT_EQ(OwnListeners(Format(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n).c_str(), p), 0);
}

TEST_F(AudioCoreDMTest, StereoPairZeroSharesOneIntermediateSetAndLinksItsAttenuators)
{
    Start(nullptr, {0});
    const tNames names = RegisteredNames();
    // Two things differ from the mono set: the stereo image comes second, and the parametric EQ
    // follows the gate and its side-chain select instead of preceding them. The last entry is
    // channel 03's first intermediate; as the names must be neighbours, it proves that channel 02
    // made none of its own.
    const tNames stereoOrder = {"Virtual Sound Check Input Channel 01 - Intermediate",
                                "Stereo Image Input Channel 01 - Intermediate",
                                "Preamp Model Input Channel 01 - Intermediate",
                                "Highpass Filter Input Channel 01 - Intermediate",
                                "Lowpass Filter Input Channel 01 - Intermediate",
                                "SCF Gate, Input Channel 01 - Intermediate",
                                "Gate, Input Channel 01 - Intermediate",
                                "SC Select Gate, Input Channel 01 - Intermediate",
                                "Parametric EQ, Input Channel 01 - Intermediate",
                                "Compressor, Input Channel 01 - Intermediate",
                                "SC Select Compressor, Input Channel 01 - Intermediate",
                                "Insert 1, Input Channel 01 - Intermediate",
                                "Insert 2, Input Channel 01 - Intermediate",
                                "Delay, Input Channel 01 - Intermediate",
                                "Virtual Sound Check Input Channel 03 - Intermediate"};
    const int first = Position(names, stereoOrder[0]);
    ASSERT_GE(first, 0);
    for (size_t i = 0; i < stereoOrder.size(); ++i)
        EXPECT_EQ(names[size_t(first) + i], stereoOrder[i]);
    for (int k = 0; k < cAudioCoreDM::NUMBER_OF_INPUT_INTERMEDIATES; ++k)
    {
        // The pair's set is stored under its even channel and the odd entry stays null for every
        // kind. Code holding a right channel's number has to go to its partner to find the
        // intermediates.
        EXPECT_NE(mCore->GetInputIntermediate(cAudioCoreDM::eInputIntermediate(k), 0), nullptr) << k;
        EXPECT_EQ(mCore->GetInputIntermediate(cAudioCoreDM::eInputIntermediate(k), 1), nullptr) << k;
    }
    EXPECT_FALSE(IsRegistered("Parametric EQ, Input Channel 02 - Intermediate"));
    EXPECT_TRUE(mCore->GetInputChannel(0)->IsStereo());
    EXPECT_TRUE(mCore->GetInputChannel(1)->IsStereo());
    // Within the pair the left compressor informs and the right one is silent, so a change made to
    // both is announced once. Channel 04, which is unpaired, keeps its switch on.
    EXPECT_TRUE(mCore->GetInputChannel(0)->GetUnit(cInputChannel::UNIT_COMPRESSOR)->GetInformSwitch());
    EXPECT_FALSE(mCore->GetInputChannel(1)->GetUnit(cInputChannel::UNIT_COMPRESSOR)->GetInformSwitch());
    EXPECT_TRUE(mCore->GetInputChannel(3)->GetUnit(cInputChannel::UNIT_COMPRESSOR)->GetInformSwitch());

    // The pair's intermediates relay the units of 01 and 02: the EQ's
    // links reach both, and the attenuators and ordering selects of 01 are
    // linked to 02 on their parameters.
    Drain();
    // The stereo EQ relay also passes each band's data and the whole EQ on
    // to the right unit: four bands and one more link than a mono relay.
    auto listeners = [this](const char *name) {
        cNetObject *object = gRegistryRouter->FindObjectByName(name);
        int count = 0;
        // Parameters are numbered from 0x1000 upwards and the upper end comes from the object
        // itself, so the sum covers every parameter it has. Comparing a stereo relay with a mono
        // one then checks the difference of five without pinning how many links a mono relay
        // makes.
        for (UWORD p = 0x1000; p < 0x1000 + object->GetNumberOfParameters(); ++p)
            count += OwnListeners(name, p);
        return count;
    };
    EXPECT_EQ(listeners("Parametric EQ, Input Channel 01 - Intermediate"),
              listeners("Parametric EQ, Input Channel 03 - Intermediate") + 5);
    // Both exist, so the third's lack of listeners is not a missing object's.
    ASSERT_NE(gRegistryRouter->FindObjectByName("Digital Attenuator Input Channel 01"), nullptr);
    ASSERT_NE(gRegistryRouter->FindObjectByName("Digital Attenuator Input Channel 03"), nullptr);
    // Channel 03 acts as the control: it was built in the same run and is not paired, so a count
    // of 1 on channel 01 and 0 on channel 03 can be put down to the stereo flag.
    for (UWORD p = 0x1000; p <= 0x1003; ++p)
    {
        EXPECT_EQ(OwnListeners("Digital Attenuator Input Channel 01", p), 1) << p;
        EXPECT_EQ(OwnListeners("Digital Attenuator Input Channel 03", p), 0) << p;
    }
    EXPECT_EQ(OwnListeners("Processing Ordering Select, Input Channel 01", 0x1000),
              1);

    // Removing the pair's links takes exactly them away again.
    mCore->LinkInputDattens(0, cAudioCoreDM::LINK_REMOVE);
    // Adding and removing go through the same two functions and differ in the last argument. Both
    // counts must fall to the zero of an unpaired channel; anything left over would keep the right
    // channel following the left after the pair is split.
    mCore->LinkProcessingOrderingSelects(0, cAudioCoreDM::LINK_REMOVE);
    Drain();
    for (UWORD p = 0x1000; p <= 0x1003; ++p)
        EXPECT_EQ(OwnListeners("Digital Attenuator Input Channel 01", p), 0) << p;
    EXPECT_EQ(OwnListeners("Processing Ordering Select, Input Channel 01", 0x1000),
              0);
}

TEST_F(AudioCoreDMTest, MixLayoutFollowsEveryMainModeAndTheStripModel)
{
    // LayOutMixes is static and works from the configuration alone, so this table runs without a
    // store, devices or a core. Each case changes the main mode and the stereo flag and keeps the
    // group, aux, FX and matrix counts the same.
    struct sCase
    {
        const char *mName;
        sMixerConfigurationSettings mConfiguration;
        std::vector<std::string> mMains; // "number/side" of each main mix, in order
    };
    const std::vector<sCase> cases = {
        {"mode 0", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 0, true, 2, 1, 1), {}},
        {"mode 1 stereo", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 1, true, 2, 1, 1), {"0/Left", "0/Right"}},
        {"mode 1 mono", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 1, false, 2, 1, 1), {"0/", "1/"}},
        {"mode 2 stereo", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 2, true, 2, 1, 1), {"0/Left", "0/Right", "2/", "3/"}},
        {"mode 2 mono", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 2, false, 2, 1, 1), {"0/", "1/", "2/", "3/"}},
        {"mode 3 stereo", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 3, true, 2, 1, 1), {"0/Left", "0/Right", "2/", "3/"}},
        {"mode 3 mono", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 3, false, 2, 1, 1), {"0/", "1/", "2/", "3/"}},
        {"mode 4 stereo", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 4, true, 2, 1, 1), {"0/Left", "0/Right", "2/", "3/"}},
        {"mode 4 mono", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 4, false, 2, 1, 1), {"0/", "1/", "2/", "3/"}},
        {"mode 5 stereo",
         MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 5, true, 2, 1, 1),
         {"0/Left", "0/Right", "2/", "3/", "4/Left", "4/Right"}},
        {"mode 5 mono", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 5, false, 2, 1, 1), {"0/", "1/", "2/", "3/", "4/", "5/"}},
        {"mode 6 stereo", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 6, true, 2, 1, 1), {"0/Left", "0/Right", "2/", "3/"}},
        {"mode 6 mono", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 6, false, 2, 1, 1), {"0/", "1/", "2/", "3/"}},
        {"mode 7 lays out no mains", MakeMixerConfiguration(4, 1, 2, 1, 4, 1, 7, true, 2, 1, 1), {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<cAudioCoreDM::sMixLayoutEntry> mixes;
        std::vector<cAudioCoreDM::sSendSourceSelectEntry> buses;
        // Keeps whatever the layout prints out of the test output. The text itself is thrown away
        // and not checked.
        testing::internal::CaptureStdout();
        cAudioCoreDM::LayOutMixes(c.mConfiguration, mixes, buses);
        testing::internal::GetCapturedStdout();
        // Both lists have a fixed length whatever the configuration, filled up with placeholders.
        // The checks below take the address of element 0 and compare positions, so a wrong size
        // ends the test.
        ASSERT_EQ(mixes.size(), 64u);
        ASSERT_EQ(buses.size(), 64u);

        // Main numbers count mixes and not strips. A stereo pair uses up two numbers although both
        // sides carry the first, so after "0/Left" and "0/Right" the next mono main is 2 and not
        // 1. In mode 5 stereo the second pair is number 4 for the same reason.
        std::vector<std::string> mains;
        int firstMain = -1;
        for (const auto &mix : mixes)
            if (mix.mMain)
            {
                if (firstMain < 0)
                    firstMain = mix.mMix;
                mains.push_back(std::to_string(mix.mNumberInType) + "/" + mix.mSideText);
            }
        EXPECT_EQ(mains, c.mMains);
        const sMixerConfigurationSettings &k = c.mConfiguration;
        // The mains follow all groups, auxes and FX sends. With the counts used here that is 4 + 2
        // + 2 + 4 + 2 + 2 = 16 in every case. Modes that lay out no mains leave firstMain at -1
        // and are skipped.
        if (!mains.empty())
        {
            EXPECT_EQ(firstMain, k.mNumberOfMonoGroups + 2 * k.mNumberOfStereoGroups + k.mNumberOfMonoFXSends +
                                     k.mNumberOfMonoAuxes + 2 * k.mNumberOfStereoFXSends + 2 * k.mNumberOfStereoAuxes);
        }

        // Every named mix agrees with the strip model's reading of the
        // configuration; a stereo pair starts on an even mix.
        const bool modelled = c.mConfiguration.mMainMixMode <= MAIN_MIX_MODE_LCR_PLUS;
        // The strip model is asked about real strips alone: placeholders and the PAFL pair are
        // left out, and so is any mode above MAIN_MIX_MODE_LCR_PLUS. For those only the position
        // and the left and right rule are checked.
        for (const auto &mix : mixes)
        {
            SCOPED_TRACE(int(mix.mMix));
            // The distance from the first element is the entry's index, so this requires the list
            // to be in mix order without gaps. Users may then index it directly with a mix number.
            EXPECT_EQ(int(mix.mMix), &mix - &mixes[0]);
            if (mix.mStereo)
            {
                // Comparing the two truth values checks both directions: an even mix must say
                // "Left" and an odd one must not. A pair that started on an odd mix would fail on
                // both of its sides.
                EXPECT_EQ(mix.mMix % 2 == 0, std::string(mix.mSideText) == "Left");
            }
            if (mix.mPlaceholder || std::string(mix.mTypeName) == "PAFL" || !modelled)
                continue;
            EXPECT_EQ(int(c.mConfiguration.GetChannelStripTypeNumberFromMixNumber(mix.mMix)),
                      std::string(mix.mTypeName) == "Main" ? int(mix.mNumberInType) : int(mix.mNumberInType))
                << mix.mTypeName;
            EXPECT_EQ(c.mConfiguration.IsMixChannelStereo(mix.mMix), mix.mStereo) << mix.mTypeName;
        }
        // Send source selects: named buses up to the PAFL buses at the
        // mix's own number, then placeholders numbered bus + 1.
        for (const auto &bus : buses)
        {
            EXPECT_EQ(int(bus.mBus), &bus - &buses[0]);
            if (bus.mPlaceholder)
            {
                // Placeholders are numbered from one, in step with the names: bus 24 becomes
                // number 25 and so "Unused 25".
                EXPECT_EQ(int(bus.mNumber), bus.mBus + 1);
            }
        }
        // A negative mBus marks a mix that has no bus of its own. All others have a bus number
        // equal to their mix number, which is what allows one number to index both tables.
        for (const auto &mix : mixes)
            if (mix.mBus >= 0)
            {
                EXPECT_EQ(mix.mBus, mix.mMix);
            }
    }
}

TEST_F(AudioCoreDMTest, FifthMainModeStereoNamesBothMainPairsAndLinksThem)
{
    const sMixerConfigurationSettings configuration = MakeMixerConfiguration(2, 0, 2, 0, 2, 0, 5, true, 0, 0, 1);
    Start(&configuration);
    // Groups 0-1, FX placeholders 2-3, auxes 4-5, mains 6-11, PAFL 12-13.
    EXPECT_TRUE(IsRegistered("Send Source Select, Mono FX 01 "));
    EXPECT_TRUE(IsRegistered("Send Source Select, Mono FX 02 "));
    EXPECT_TRUE(IsRegistered("Digital Attenuator, Unused Channel 03 "));
    EXPECT_EQ(mCore->GetMixIntermediate(cAudioCoreDM::MIX_INTERMEDIATE_PARAMETRIC_EQ, 2), nullptr);
    // The second stereo pair is main 05 because mains 01, 03 and 04 come before it and the first
    // pair takes two numbers. Its left mix is mix 10, hence "Mix Channel 11" for the intermediate
    // and nothing for 12.
    EXPECT_TRUE(IsRegistered("Send Source Select, Main 05 Right"));
    EXPECT_TRUE(IsRegistered("Compressor, Main Channel 03 "));
    EXPECT_TRUE(IsRegistered("Parametric EQ, Mix Channel 11 - Intermediate"));
    EXPECT_FALSE(IsRegistered("Parametric EQ, Mix Channel 12 - Intermediate"));
    cNetObject *mainManager = gRegistryRouter->FindObjectByName(ChannelNameColourProtocol::MAIN_OBJECT);
    EXPECT_EQ(mCore->GetMixChannel(6)->GetNameColourManager(), mainManager);
    // The two pairs differ here. The first pair's right mix, 7, has no manager, while both mixes
    // of the second pair, 10 and 11, report the main manager. A null manager can therefore not be
    // used as the sign of a right mix.
    EXPECT_EQ(mCore->GetMixChannel(7)->GetNameColourManager(), nullptr);
    EXPECT_EQ(mCore->GetMixChannel(10)->GetNameColourManager(), mainManager);
    EXPECT_EQ(mCore->GetMixChannel(11)->GetNameColourManager(), mainManager);
    Drain();
    for (UWORD p = 0x1000; p <= 0x1003; ++p)
    {
        // Both pairs must be linked, so a linking step that stopped after the first main pair
        // would fail on Main 05. Main 03 lies between them as a mono mix and must stay without
        // listeners.
        EXPECT_EQ(OwnListeners("Digital Attenuator, Main Channel 01 Left", p),
                  1);
        EXPECT_EQ(OwnListeners("Digital Attenuator, Main Channel 05 Left", p),
                  1);
        EXPECT_EQ(
            OwnListeners("Digital Attenuator, Main Channel 03 ", p),
            0);
    }
}

TEST_F(AudioCoreDMTest, StereoTypesNameBothSidesAndMatricesHaveNoSendSourceSelect)
{
    // Groups 0-1, stereo group 2-3, mono FX 4-5, aux 6-7, stereo FX 8-9,
    // stereo aux 10-11, mains 12-13, PAFL 14-15, mono matrices 16-17,
    // stereo matrix 18-19, unused from 20; buses 0-15, unused from 16.
    const sMixerConfigurationSettings configuration = MakeMixerConfiguration(2, 1, 2, 1, 2, 1, 1, true, 2, 1, 1);
    Start(&configuration);
    // Bus 16 shows where the named buses end: mix 16 is a mono matrix, but matrices have no send
    // source select, so the bus at that number is the placeholder "Unused 17".
    const std::map<int, std::string> selects = {
        {2, "Send Source Select, Stereo Group 01 Left"}, {3, "Send Source Select, Stereo Group 01 Right"},
        {4, "Send Source Select, Mono FX 01 "},          {8, "Send Source Select, Stereo FX 01 Left"},
        {9, "Send Source Select, Stereo FX 01 Right"},   {11, "Send Source Select, Stereo Aux 01 Right"},
        {15, "Send Source Select, PAFL 01 Right"},       {16, "Send Source Select, Unused 17 "}};
    for (const auto &select : selects)
        EXPECT_EQ(std::string(mCore->GetSendSourceSelect(select.first)->GetName()), select.second);
    const tNames names = RegisteredNames();
    // The prefix is matched at position 0, so a matrix select under any number or side would be
    // counted, and not just the ones a fixed list might name.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string &n) {
                                return n.find("Send Source Select, Stereo Matrix") == 0 ||
                                       n.find("Send Source Select, Mono Matrix") == 0;
                            }),
              0);
    // A matrix lacks a bus but is a full mix channel, with its own compressor and attenuator. The
    // stereo FX send on mix 8 is the reverse: it has a named bus, and its channel is the
    // placeholder "Unused Channel 09".
    EXPECT_TRUE(IsRegistered("Compressor, Stereo Matrix Channel 01 Right"));
    EXPECT_TRUE(IsRegistered("Digital Attenuator, Unused Channel 09 "));
    EXPECT_TRUE(IsRegistered("Digital Attenuator, Unused Channel 21 "));
    EXPECT_EQ(std::string(mCore->GetMixChannel(18)->GetTypeName()), "Stereo Matrix");
    EXPECT_EQ(mCore->GetMixChannel(18)->GetNameColourManager(),
              gRegistryRouter->FindObjectByName(ChannelNameColourProtocol::STEREO_MATRIX_OBJECT));
    // One intermediate set per pair, numbered with its left mix; none for
    // the FX sends' mixes.
    for (int m : {2, 10, 12, 14, 18})
    {
        // Looking at m and m + 1 together shows that the set belongs to the pair and sits under
        // the left mix. The five left mixes are a group, an aux, the main, the PAFL and a matrix
        // pair, so each kind of stereo mix that owns intermediates is covered.
        EXPECT_NE(mCore->GetMixIntermediate(cAudioCoreDM::MIX_INTERMEDIATE_GRAPHIC_EQ, m), nullptr) << m;
        EXPECT_EQ(mCore->GetMixIntermediate(cAudioCoreDM::MIX_INTERMEDIATE_GRAPHIC_EQ, m + 1), nullptr) << m;
    }
    for (int m : {4, 5, 8, 9, 20})
        EXPECT_EQ(mCore->GetMixIntermediate(cAudioCoreDM::MIX_INTERMEDIATE_PARAMETRIC_EQ, m), nullptr) << m;
    EXPECT_TRUE(IsRegistered("Delay, Mix Channel 19 - Intermediate"));
    Drain();
    for (const char *left :
         {"Digital Attenuator, Stereo Group Channel 01 Left", "Digital Attenuator, Stereo Aux Channel 01 Left",
          "Digital Attenuator, Stereo Matrix Channel 01 Left"})
        for (UWORD p = 0x1000; p <= 0x1003; ++p)
            EXPECT_EQ(OwnListeners(left, p), 1) << left;
    EXPECT_EQ(OwnListeners("Digital Attenuator, Mono Matrix Channel 01 ", 0x1000),
              0);
}

TEST_F(AudioCoreDMTest, FPGAProcessorsGetHeaderProgramAndStartUpWordsInOrder)
{
    // The core makes its own driver while it is being built and the processors write their header
    // and program straight away. The setting must therefore be made before Start, or the first
    // commands would not be there to compare.
    cUSBDriverFDSP::SetOpenNewDrivers(true);
    const sMixerConfigurationSettings configuration = MakeMixerConfiguration(2, 1, 0, 0, 0, 0, 1, true, 0, 1, 0);
    Start(&configuration);
    const std::vector<sFDSPCommand> recorded = mCore->GetFPGADriver()->TakeCommands();

    // What each processor object writes on its own, from its construction.
    cUSBDriverFDSP reference;
    // Each processor object is built alone on this second driver, and its commands are taken
    // before the next one is built. That gives the exact stream each object produces by itself,
    // against which the start of the core's stream is compared.
    reference.SetOpen(true);
    std::map<int, std::vector<sFDSPCommand>> expected;
    {
        cFPGAMixer mixer(&reference, configuration);
        expected[FPGA_MIXER] = reference.TakeCommands();
        for (int a = 0; a < 4; ++a)
            mixer.AttachFXPAFLChannel(a);
        // The monitor manager starts with nothing listened on either bus.
        for (int a = 0; a < 4; ++a)
            mixer.SetListenOff(a);
        // These commands are appended to the ones from the construction, so the order in the
        // expected list is program first, then attaching the FX PAFL channels, then switching the
        // listens off.
        for (sFDSPCommand &c : reference.TakeCommands())
            expected[FPGA_MIXER].push_back(c);
    }
    {
        cFPGAInputProc p(&reference);
        expected[FPGA_INPUT_PROCESSOR] = reference.TakeCommands();
    }
    {
        cFPGAMixProc p(&reference);
        expected[FPGA_MIX_PROCESSOR] = reference.TakeCommands();
        // Then the mix mixer writes every mix's output gain: all off on a
        // fresh store.
        for (int m = 0; m < 64; ++m)
        {
            sFDSPCommand output;
            output.mProcessor = FPGA_MIX_PROCESSOR;
            // The mix number forms the high byte and 0xC7 the low one: mix 2 is written at 0x02C7
            // and mix 63 at 0x3FC7.
            output.mAddress = UWORD((m << 8) | 0xC7);
            output.mWords = {0};
            expected[FPGA_MIX_PROCESSOR].push_back(output);
        }
    }
    {
        cFPGADynProc p(&reference);
        expected[FPGA_DYNAMICS_PROCESSOR] = reference.TakeCommands();
    }

    std::map<int, std::vector<sFDSPCommand>> byProcessor;
    // Splitting keeps the order within a processor and drops the interleaving between processors.
    // The order in which processors appear is checked later from the unsplit recording.
    for (const sFDSPCommand &c : recorded)
        byProcessor[c.mProcessor].push_back(c);
    const struct
    {
        eFPGAProcessors mProcessor;
        const uint64_t *mImage;
    } audio[] = {{FPGA_INPUT_PROCESSOR, cFPGAInputProc::INPUT_FDSP_CODE},
                 {FPGA_MIX_PROCESSOR, cFPGAMixProc::MIX_FDSP_CODE},
                 {FPGA_DYNAMICS_PROCESSOR, cFPGADynProc::DYN_FDSP_CODE}};
    for (const auto &a : audio)
    {
        SCOPED_TRACE(int(a.mProcessor));
        const std::vector<sFDSPCommand> &got = byProcessor[a.mProcessor];
        // The next checks index the first three commands, so fewer than three must end the test
        // here.
        ASSERT_GT(got.size(), 2u);
        EXPECT_EQ(got[0].mKind, FDSP_COMMAND_MICROCODE_HEADER);
        EXPECT_EQ(got[1].mKind, FDSP_COMMAND_PROGRAM);
        EXPECT_EQ(got[1].mProgram, std::vector<uint64_t>(a.mImage, a.mImage + 512));
        EXPECT_EQ(got[2].mAddress, 0xE000);
        EXPECT_EQ(got[2].mWords, std::vector<ULONG>{0x10000000});
        // The core's stream has to begin with exactly what the processor object writes on its own,
        // here own commands long; everything from that index on comes from the channel objects
        // built later. For the mix processor own includes the 64 output gains.
        const size_t own = expected[a.mProcessor].size();
        ASSERT_GE(got.size(), own);
        for (size_t i = 0; i < own; ++i)
        {
            EXPECT_EQ(got[i].mAddress, expected[a.mProcessor][i].mAddress) << i;
            EXPECT_EQ(got[i].mWords, expected[a.mProcessor][i].mWords) << i;
        }
        // After them the dynamics units write their blocks: every unit its
        // ratio words among them.
        if (a.mProcessor == FPGA_DYNAMICS_PROCESSOR)
        {
            std::set<UWORD> ratios;
            for (size_t i = own; i < got.size(); ++i)
            {
                // Each of the 64 units has a block of 256 words, so valid addresses end below
                // 16384. A low byte of 0x20 marks the ratio words: unit 5 writes at 0x0520. The
                // set keeps each address once, so 64 entries mean that every unit has written and
                // repeats do not help.
                EXPECT_LT(got[i].mAddress, 64 * 256) << i;
                if ((got[i].mAddress & 0xFF) == 0x20)
                    ratios.insert(got[i].mAddress);
            }
            EXPECT_EQ(ratios.size(), 64u);
            continue;
        }
        // Each channel's digital attenuator writes its trim, at 0 dB on a
        // fresh store (input trims at block + 3, the external input trims of
        // the mixes at block + 0), and its compressor its words, its
        // side-chain biquads and its flag word.
        std::set<UWORD> trims;
        // Addresses collected here are accepted in the remaining stream without a check of their
        // number or content. The set also takes in the input channels' gate words, despite its
        // name.
        std::set<UWORD> compressor;
        for (int c = 0; c < 128; ++c)
        {
            // Picks the address list for channel c: all 128 channels on the input processor, and
            // on the mix processor the first 64 that have a mix channel. Everything else gives
            // null and is skipped, which keeps the mix lookups within range although the loop runs
            // to 128.
            const sCompressorParamAddressList *list =
                a.mProcessor == FPGA_INPUT_PROCESSOR ? mCore->GetFPGAInputProc()->GetCompParameterList(c)
                : a.mProcessor == FPGA_MIX_PROCESSOR && c < 64 && mCore->GetMixChannel(c)
                    ? mCore->GetFPGAMixProc()->GetCompParameterBase(c)
                    : nullptr;
            if (!list)
                continue;
            // Entry 20 is left out, so a write to its address is not excused by this list.
            for (int e = 0; e < sCompressorParamAddressList::ENTRIES; ++e)
                if (e != 20)
                    compressor.insert(list->mEntries[e]);
            // Input channels have blocks of 128 words and mixes blocks of 256, so channel 2 gives
            // 128 * 2 + 63 = 319 and mix 2 gives 256 * 2 + 165 = 677. Two side-chain biquads of
            // five words follow each other there, hence base and base + 5. The flag word lies
            // outside the blocks, at 0xE080 plus the channel.
            const int base = a.mProcessor == FPGA_INPUT_PROCESSOR ? 128 * c + 63 : 256 * c + 165;
            compressor.insert(UWORD(base));
            compressor.insert(UWORD(base + 5));
            compressor.insert(UWORD(0xE080 + c));
            // An input channel's gate writes its fifteen words too.
            if (a.mProcessor == FPGA_INPUT_PROCESSOR)
                for (UWORD address : mCore->GetFPGAInputProc()->GetGateParameterList(c)->mEntries)
                    compressor.insert(address);
        }
        // Sorts every later command. Known compressor and gate addresses, five-word coefficient
        // sections and the graphic EQ path words are passed over. What is left must be a single
        // word, and its address goes into trims, so an unforeseen write shows up as an extra
        // address in the final comparison.
        for (size_t i = own; i < got.size(); ++i)
        {
            if (compressor.count(got[i].mAddress))
                continue;
            // The filters' and EQs' coefficient sections, and a mix's
            // graphic EQ path words.
            if (got[i].mWords.size() == 5)
                continue;
            if (a.mProcessor == FPGA_MIX_PROCESSOR &&
                ((got[i].mAddress & 0xFF) == 163 || (got[i].mAddress & 0xFF) == 164))
                continue;
            EXPECT_EQ(got[i].mWords.size(), 1u) << i;
            trims.insert(got[i].mAddress);
        }
        std::set<UWORD> expectedTrims;
        // The input channels' stereo images write their own and partner
        // gains at words 0 and 1 of the channel too.
        if (a.mProcessor == FPGA_INPUT_PROCESSOR)
            for (int c = 0; c < 128; ++c)
            {
                // Word offsets are relative to the channel's block of 128: channel 2 starts at
                // 256, so its words 0, 1 and 3 are at 256, 257 and 259. Together with the
                // additions below, each input channel expects words 0 to 19, 46 and 120, that is
                // 22 addresses.
                for (int word : {0, 1, 3})
                    expectedTrims.insert(UWORD(c * 128 + word));
                // The direct output's trim, silent until its settings arrive.
                expectedTrims.insert(UWORD(c * 128 + 120));
                // The preamp model's sixteen words, 4 to 19.
                for (int word = 4; word <= 19; ++word)
                    expectedTrims.insert(UWORD(c * 128 + word));
                // The automatic mic mixer's automix and AMM input gains.
                expectedTrims.insert(UWORD(c * 128 + 2));
                expectedTrims.insert(UWORD(c * 128 + 46));
            }
        // These constants are shared by all channels and lie above the channel blocks' numbering,
        // relative to CONSTANTS_BASE, so they are added once and not inside the channel loop.
        if (a.mProcessor == FPGA_INPUT_PROCESSOR)
        {
            // The direct outputs' shared pick-off point (constant 0x3A).
            expectedTrims.insert(UWORD(cFPGAAudioProc::CONSTANTS_BASE + 0x3A));
            // The automatic mic mixer's side-chain filter constants.
            for (int constant = 25; constant <= 34; ++constant)
                expectedTrims.insert(UWORD(cFPGAAudioProc::CONSTANTS_BASE + constant));
        }
        if (a.mProcessor == FPGA_MIX_PROCESSOR)
            for (int m = 0; m < 64; ++m)
                if (mCore->GetMixChannel(m))
                    expectedTrims.insert(mCore->GetFPGAMixProc()->GetChannelBaseAddress(m));
        // Comparing whole sets fails on an address that was never written as well as on one nobody
        // expects. A new unit that writes to these processors at start has to be added to the
        // expectation above.
        EXPECT_EQ(trims, expectedTrims);
        if (a.mProcessor != FPGA_DYNAMICS_PROCESSOR)
        {
            EXPECT_GT(got.size(), own + expectedTrims.size());
        }
    }

    // The mixer: header, the cleared matrix and the program of this
    // configuration, then the four FX PAFL listens; then each of the eight
    // mixes' send source selects has every input's send to its mix written
    // again, once for the send point and once for the AMM PAFL point (all
    // off on a fresh store: only the pick-off code in the low bits).
    const std::vector<sFDSPCommand> &mixer = byProcessor[FPGA_MIXER];
    // Eight mixes, two points each and 128 inputs make 2048 commands after the mixer's own. The
    // total is asserted exactly, so the loops below can index both lists without going past the
    // end.
    ASSERT_EQ(mixer.size(), expected[FPGA_MIXER].size() + 8 * 2 * 128);
    for (size_t i = expected[FPGA_MIXER].size(); i < mixer.size(); ++i)
    {
        EXPECT_EQ(mixer[i].mKind, FDSP_COMMAND_WORDS) << i;
        ASSERT_EQ(mixer[i].mWords.size(), 1u) << i;
        // Masks off the low four bits, which hold the pick-off code and may be anything, and
        // requires all the bits above them to be zero, so no send passes signal after a first
        // start.
        EXPECT_EQ(mixer[i].mWords[0] & ~0xFu, 0u) << i;
    }
    EXPECT_EQ(mixer.front().mKind, FDSP_COMMAND_MICROCODE_HEADER);
    for (size_t i = 0; i < expected[FPGA_MIXER].size(); ++i)
    {
        EXPECT_EQ(mixer[i].mKind, expected[FPGA_MIXER][i].mKind) << i;
        EXPECT_EQ(mixer[i].mAddress, expected[FPGA_MIXER][i].mAddress) << i;
        EXPECT_EQ(mixer[i].mProgram, expected[FPGA_MIXER][i].mProgram) << i;
    }
    EXPECT_EQ(mCore->GetFPGAMixer()->GetNumberOfMixes(), 8);
    // The last command of the mixer's own part is a listen being switched off, so its single word
    // is 0. The loop above compares kind, address and program, which is why this word is checked
    // separately.
    EXPECT_EQ(mixer[expected[FPGA_MIXER].size() - 1].mWords, std::vector<ULONG>{0});

    // The talkback high-pass filter writes its biquad on the monitor
    // processor at the talkback base; the talkback and the eight external
    // talk-to-PAFL attenuators write their trims, the monitor mixer its
    // wedge, IEM and eight PFL trim coefficients, the signal generator its
    // levels and filters, the global tap tempo its counter offset, the
    // analysers their filter banks; nothing else is written.
    // Its own header, program and constants come first.
    std::set<UWORD> monitorTrims;
    for (const sFDSPCommand &c : byProcessor[FPGA_MONITOR_PROCESSOR])
    {
        if (c.mKind != FDSP_COMMAND_WORDS || c.mAddress >= cFPGAAudioProc::CONSTANTS_BASE)
            continue;
        // A write is skipped when it lies entirely within the filter's five words. Two words
        // starting at base + 3 end at base + 5 and are skipped; three words from there would run
        // past the filter, and the address would be kept and reported as unexpected.
        if (c.mAddress >= cFPGAMonitorProc::TALKBACK_HPF_COEFFICIENT_BASE &&
            c.mAddress + c.mWords.size() <= cFPGAMonitorProc::TALKBACK_HPF_COEFFICIENT_BASE + 5u)
            continue;
        monitorTrims.insert(c.mAddress);
    }
    // The expected addresses are asked from the core and the monitor processor instead of being
    // written out, so this checks who writes at start and leaves the address values themselves to
    // other tests.
    std::set<UWORD> expectedMonitorTrims = {mCore->GetTalkbackTrimAddress()};
    for (int n = 0; n < 8; ++n)
        expectedMonitorTrims.insert(mCore->GetExternalTalkToPAFLAddress(n));
    for (UWORD slot : {cFPGAMonitorProc::WEDGE_SLOT, cFPGAMonitorProc::IEM_SLOT})
        expectedMonitorTrims.insert(slot);
    // The eight trims lie in blocks 256 words apart, so the one with index 3 is at PFL_TRIM_SLOT +
    // 768.
    for (int b = 0; b < 8; ++b)
        expectedMonitorTrims.insert(UWORD(cFPGAMonitorProc::PFL_TRIM_SLOT + 256 * b));
    // The signal generator starts silent: levels and filters of its eight
    // blocks to zero.
    for (int g = 0; g < 8; ++g)
        for (int e : {2, 3, 4, 5})
            expectedMonitorTrims.insert(mCore->GetFPGAMonitorProc()->GetSigGenParameterList(g)->mEntries[e]);
    expectedMonitorTrims.insert(mCore->GetFPGAMonitorProc()->GetGTTCounterOffsetParamAddress(0));
    // The analysers' filter banks: a band-pass biquad per band of each
    // analyser, on its four RTA channels.
    for (int first : {0, cRTAControlDriver::CHANNELS_PER_RTA})
        for (int band = 0; band < cRTAControlDriver::NUMBER_OF_BANDS; ++band)
        {
            // BandPlace returns its result through channel and slot. One analyser's bands are
            // spread over several RTA channels, so the address depends on both values, and first
            // selects which analyser's channels are meant.
            int channel = 0;
            int slot = 0;
            cRTAControlDriver::BandPlace(first, band, channel, slot);
            expectedMonitorTrims.insert(mCore->GetFPGAMonitorProc()->GetRTABandCoefBaseAddress(channel, slot));
        }
    EXPECT_EQ(monitorTrims, expectedMonitorTrims);

    // Processors in creation order: mixer, mix, input, dynamics, monitor.
    std::vector<int> firstOf;
    // The header is the first command of each processor, so the order of the headers is the order
    // in which the processors were created. The comparison also demands exactly five headers: one
    // sent twice would make the list longer.
    for (const sFDSPCommand &c : recorded)
        if (c.mKind == FDSP_COMMAND_MICROCODE_HEADER)
            firstOf.push_back(c.mProcessor);
    EXPECT_EQ(firstOf,
              (std::vector<int>{FPGA_MIXER, FPGA_MIX_PROCESSOR, FPGA_INPUT_PROCESSOR, FPGA_DYNAMICS_PROCESSOR,
                                FPGA_MONITOR_PROCESSOR}));

    // Another configuration, another mixer program.
    mCore.reset();
    const sMixerConfigurationSettings other = MakeMixerConfiguration(10, 0, 0, 0, 10, 0, 1, true, 0, 0, 1);
    // The new core has a new driver, so the commands taken below belong to this build alone. If
    // more than one mixer program were sent, the loop would keep the last.
    Start(&other);
    std::vector<uint64_t> otherProgram;
    for (const sFDSPCommand &c : mCore->GetFPGADriver()->TakeCommands())
        if (c.mProcessor == FPGA_MIXER && c.mKind == FDSP_COMMAND_PROGRAM)
            otherProgram = c.mProgram;
    // Built with a null driver, as only its generated program is wanted. The program depends on
    // the configuration, so the 1024 words must match what the core sent for the same one.
    cFPGAMixer standalone(nullptr, other);
    EXPECT_EQ(otherProgram, std::vector<uint64_t>(standalone.GetProgram(), standalone.GetProgram() + 1024));
    EXPECT_NE(otherProgram, expected[FPGA_MIXER][expected[FPGA_MIXER].size() - 5].mProgram);
}

TEST_F(AudioCoreDMTest, TheDCAObjectTellsTheMixersItWasBuiltWith)
{
    // Must come before Start, because the send words checked below are written while the core is
    // being built and are recorded only if the DSPs are open by then.
    mOpenDSPs = true;
    Start();
    // The FX send mixer wrote its sends off into every FX DSP.
    bool sendWordSeen = false;
    // A recorded write is a pair: the first word joins the memory operation with the address and
    // the second is the value. Should the address be written several times, the last value
    // decides, so the send must end up at zero.
    for (const auto &write : mDSP->GetFxDSP(0)->TakeWrites())
        if (write.first == (cDSPM5637x::Y_MEMORY_WRITE | cFXSendMixerDriver::SEND_ADDRESS))
            sendWordSeen = write.second == 0;
    EXPECT_TRUE(sendWordSeen);

    // The test takes all three objects from the core and never connects them itself. If the gain
    // sent below reaches both mixers, the core must have told the DCA object about them during
    // construction.
    cDCALevelsAndMutes *dca = mCore->GetDCALevelsAndMutes();
    cInputMixer *input = mCore->GetInputMixerDriver()->GetInputMixer();
    cFXSendMixer *sends = mCore->GetFXSendMixerDriver()->GetFXSendMixer();
    ASSERT_NE(dca, nullptr);
    // Both channels start at a gain of 0, which the MIDI call expresses as 0x8000, the middle of
    // its 16-bit range. The total then consists of the DCA's part alone.
    input->SetMainGain(0, 0, 0);
    input->SetDCAGroupAssign(3, 0, true);
    sends->MIDISetMainGain(0, 0x8000);
    sends->SetDCAGroupAssign(3, 0, true);
    // The gain travels as an offset 16-bit value, high byte first: 0x7600 is 30208, and taking off
    // 0x8000, or 32768, leaves -2560, the total expected of both mixers.
    cJTNetMessage gain = MakeCoreMessage(LOCAL_CONNECTION_ID, dca->GetHandle(), INVALID_HANDLE,
                                         DCALevelsAndMutesProtocol::Gain(3), {0x76, 0x00});
    // The message is handed straight to the object instead of being queued. Drain then delivers
    // whatever the object sent on in response, so the totals are read after everything has
    // settled.
    dca->EntrypointMessage(gain);
    Drain();
    EXPECT_EQ(input->CalculateTotalMainGain(0), -2560);
    EXPECT_EQ(sends->CalculateTotalMainGain(0), -2560);
}

TEST_F(AudioCoreDMTest, EachFXEngineStartsItsDSPMailboxAndGains)
{
    mOpenDSPs = true;
    Start();
    // The six start writes of one engine, in order. In each first word bits 16 to 23 hold the
    // operation and the low sixteen bits the address. Order matters, since the slice taken below
    // is compared element by element.
    const std::vector<std::pair<ULONG, ULONG>> engine = {{0x500002, 0},           {0x500003, 0},
                                                         {0x500600, 0x80000000u}, {0x500601, 0x80000000u},
                                                         {0x500602, 0x80000000u}, {0x500603, 0x80000000u}};
    for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
    {
        SCOPED_TRACE(int(d));
        // The FX send mixer's send and PAFL words (Y memory 0x600 to 0x619)
        // go out before the engines start; they are checked on their own.
        std::vector<std::pair<ULONG, ULONG>> writes;
        // Keeps a write unless it is a Y memory write with an address from 0x600 to 0x619. A Y
        // write to 0x61A stays, and so does a write to 0x0600 that carries another operation code,
        // such as the third start write of an engine.
        for (const auto &write : mDSP->GetFxDSP(d)->TakeWrites())
            if ((write.first & 0xFF0000) != cDSPM5637x::Y_MEMORY_WRITE || (write.first & 0xFFFF) < 0x600 ||
                (write.first & 0xFFFF) > 0x619)
                writes.push_back(write);
        // Two engines per DSP, each handing its twelve FX PEQ bands through
        // the mailbox (X 0xB01 to 0xB05, then the band's address at 0xB00)
        // before its start words; the FX return EQs write after them.
        constexpr size_t PEQ_WORDS = 12 * 6;
        // Each of the 12 bands takes six writes, five coefficients and the band's address, so an
        // engine needs 72 + 6 = 78 and two need 156. With fewer the iterators below would run past
        // the end.
        ASSERT_GE(writes.size(), 2 * (PEQ_WORDS + engine.size()));
        size_t at = 0;
        // The index runs on through both engines without being reset, so the first engine's bands
        // and start words must all precede the second's. Bands are five addresses apart: the bank
        // at 0x920 holds 0x920, 0x925 and so on up to 0x957.
        for (ULONG bank : {0x920u, 0x9B0u})
        {
            std::set<ULONG> peqBands;
            for (size_t i = 0; i < PEQ_WORDS; ++i, ++at)
            {
                const ULONG address = writes[at].first & 0xFFFF;
                EXPECT_EQ(writes[at].first & 0xFF0000, cDSPM5637x::X_MEMORY_WRITE);
                EXPECT_TRUE(address >= 0xB00 && address <= 0xB05) << address;
                if (address == 0xB00)
                    peqBands.insert(writes[at].second);
            }
            std::set<ULONG> expectedBands;
            for (ULONG b = 0; b < 12; ++b)
                expectedBands.insert(bank + 5 * b);
            EXPECT_EQ(peqBands, expectedBands);
            const std::vector<std::pair<ULONG, ULONG>> start(writes.begin() + long(at),
                                                             writes.begin() + long(at + engine.size()));
            EXPECT_EQ(start, engine);
            at += engine.size();
        }
        // Then the EQs of the DSP's two FX returns: the even return's left
        // and right bands at 2624 and 2644, the odd one's at 2664 and 2684,
        // each band's address written to the mailbox at 2816.
        std::set<ULONG> bands;
        // After the engines only writes to the mailbox's address word are examined, and their
        // values are the band addresses. They are gathered in a set, so the order of the bands and
        // repeated writes do not matter.
        for (size_t i = at; i < writes.size(); ++i)
            if (writes[i].first == (cDSPM5637x::X_MEMORY_WRITE | 2816u))
                bands.insert(writes[i].second);
        std::set<ULONG> expected;
        // Four sides of four bands make sixteen addresses: base 2624 gives 2624, 2629, 2634 and
        // 2639, and the next side starts at 2644, right after the fifth word of the last band.
        for (ULONG base : {2624u, 2644u, 2664u, 2684u})
            for (ULONG b = 0; b < 4; ++b)
                expected.insert(base + 5 * b);
        EXPECT_EQ(bands, expected);
    }
    EXPECT_NE(mCore->GetFXReturnParametricEQUnit(0), nullptr);
    EXPECT_NE(mCore->GetFXReturnParametricEQUnit(15), nullptr);
    // There are sixteen FX returns, two per DSP, and an index just past the last gives null
    // instead of reading beyond the table.
    EXPECT_EQ(mCore->GetFXReturnParametricEQUnit(16), nullptr);
}

TEST_F(AudioCoreDMTest, SecondStartOverTheSameStoreKeepsEveryRegionInPlace)
{
    Start();
    // The mark is the store offset at which the mix side begins. All objects take their regions
    // one after another as they are created, so offsets depend on the creation order and on the
    // size of every region before them.
    const qint64 mark = mCore->GetMixStorageMark();
    const qint64 end = mStorage->GetNextFreeOffset();
    // Returns an offset from the start of the store and not a pointer, because the store may be
    // mapped at another address after a restart. Compressors and direct outputs are understood;
    // any other type leaves the region null and fails the expectation.
    auto regionAt = [this](const char *name) {
        const cNetObject *object = gRegistryRouter->FindObjectByName(name);
        const void *region = nullptr;
        if (const auto *compressor = dynamic_cast<const cCompressor *>(object))
            region = compressor->GetRegion();
        else if (const auto *directOutput = dynamic_cast<const cDirectOutput *>(object))
            region = directOutput->GetRegion();
        EXPECT_NE(region, nullptr) << name;
        return static_cast<const UBYTE *>(region) - mStorage->GetStartAddress();
    };
    // The first input's direct output comes after its attenuator and delay.
    const qint64 directOutputAt = regionAt("Direct Output, Input Channel 01");
    const qint64 compressorAt = regionAt("Compressor, Input Channel 128");
    auto dynamicsRegionAt = [this](const char *name) {
        const auto *unit = static_cast<const cDynamicsUnit *>(gRegistryRouter->FindObjectByName(name));
        return static_cast<const UBYTE *>(unit->GetStoredRegion()) - mStorage->GetStartAddress();
    };
    const qint64 dynamicsAt = dynamicsRegionAt("Dynamics Unit 64");
    // The dynamics units are created before the input channels, so the last unit's region has to
    // lie below the last channel's compressor.
    EXPECT_GT(compressorAt, dynamicsAt);
    EXPECT_GT(mark, 0);
    EXPECT_GT(end, mark);
    EXPECT_LT(end, cNonVolatileStorageManager::RACK_STORE_SIZE);

    // The core goes before the DSP manager and the USB manager it was built with, and Start then
    // makes all of them again over the same store file.
    mCore.reset();
    mDSP.reset();
    mUSB.reset();
    Start();
    // An object finds its saved settings purely by their place in the store. If one region moved,
    // every later object would start up with another object's data, so the mark, the end and three
    // sample regions must be the same as before.
    EXPECT_EQ(mCore->GetMixStorageMark(), mark);
    EXPECT_EQ(mStorage->GetNextFreeOffset(), end);
    EXPECT_EQ(regionAt("Direct Output, Input Channel 01"), directOutputAt);
    EXPECT_EQ(regionAt("Compressor, Input Channel 128"), compressorAt);
    EXPECT_EQ(dynamicsRegionAt("Dynamics Unit 64"), dynamicsAt);

    // Another mixer configuration: the mix side still starts at the mark.
    mCore.reset();
    // This configuration has different counts and another main mode, yet neither the mark nor the
    // end may move. The space reserved for the mixes must therefore not depend on the
    // configuration, or changing it would shift the regions that follow.
    const sMixerConfigurationSettings other = MakeMixerConfiguration(4, 2, 2, 1, 4, 2, 5, false, 2, 2, 1);
    Start(&other);
    EXPECT_EQ(mCore->GetMixStorageMark(), mark);
    EXPECT_EQ(mStorage->GetNextFreeOffset(), end);
}

// The mixers register with the rack's MCA delta manager: a delta of DCA 3
// on the first mono aux moves that send of DCA 3's members in all three.
TEST_F(AudioCoreDMTest, MCADeltasReachTheMixersThatRegisteredWithTheDeltaManager)
{
    Start();
    // The same configuration Start uses when it is given none, so the bus numbers worked out here
    // fit the running core. In that layout the first mono aux is mix 10 and the first mono group
    // is mix 0.
    const sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    const UBYTE aux = configuration.GetBusNumberForMix({MONO_AUX_CHANNEL, 0});
    const UBYTE group = configuration.GetBusNumberForMix({MONO_GROUP_CHANNEL, 0});
    cMixer *mixers[] = {mCore->GetInputMixerDriver()->GetInputMixer(), mCore->GetFXMixerDriver()->GetFXMixer()};
    cMixMixer *mix = mCore->GetMixMixerDriver()->GetMixMixer();
    {
        // The setters are called directly on the mixers while the lock is held. The inner scope
        // ends before the message is posted, so the lock is free again when Drain processes it.
        cSyscallPollLocker lock;
        for (cMixer *mixer : mixers)
        {
            mixer->SetAuxGain(4, aux, 0, 0);
            mixer->SetDCAGroupAssign(3, 4, true);
        }
        mix->SetDCAGroupAssign(3, group, true);
        mix->SetAuxGain(group, aux, 0, 0);
    }
    // The payload names the mix by type and number and then gives the delta as an offset 16-bit
    // value: 0x8200 less 0x8000 is 512. All three sends start at 0, so each must end at 512.
    Post(LOCAL_CONNECTION_ID, mCore->GetMCADeltaManager()->GetHandle(), INVALID_HANDLE, 0x1003,
         {MONO_AUX_CHANNEL, 0, 0x82, 0x00});
    Drain();
    for (cMixer *mixer : mixers)
        EXPECT_EQ(mixer->GetInputAttributes(4).mAuxGain[aux].mTarget, 512) << mixer->GetName();
    EXPECT_EQ(mix->GetMixAttributes(group).mAuxGain[aux].mGain, 512);
}

TEST_F(AudioCoreDMTest, DestructionUnregistersEveryObjectAndLowersNothingItDoesNotOwn)
{
    Start(nullptr, {0, 5});
    // The option-card manager's hold pin 56 low while it makes its cards
    // and high after, the local preamps' pin 11 low, then the patch bay's 73.
    EXPECT_EQ(mUSB->GetPortPinRequests(),
              (std::vector<std::pair<UBYTE, bool>>{{56, false}, {56, true}, {11, false}, {73, true}}));
    const size_t registered = RegisteredNames().size();
    // Makes sure that the core really added its objects, so that coming back to the baseline below
    // says something. The two stereo pairs given to Start mean that teardown also has to deal with
    // linked channels.
    EXPECT_GT(registered, mBaseline + 5000);
    // Clears the queue while the objects still exist. The second Drain, after the core is gone,
    // then handles just what the teardown itself has queued.
    Drain();
    mCore.reset();
    Drain();
    EXPECT_EQ(RegisteredNames().size(), mBaseline);
    EXPECT_FALSE(IsRegistered(ChannelMapperProtocol::OBJECT_NAME));
    EXPECT_FALSE(IsRegistered("Compressor, Input Channel 128"));
    EXPECT_FALSE(IsRegistered("Send Source Select, Unused 64 "));
    // The identification is not owned by the core and must survive it, which also shows that the
    // count above did not come right by removing someone else's object.
    EXPECT_TRUE(IsRegistered("ZK Box Identification"));
    // Only the option-card manager's release pin 77 goes high as it goes.
    ASSERT_EQ(mUSB->GetPortPinRequests().size(), 5u);
    // The four requests from the build are still in the list, so the fifth is the single one made
    // by the teardown. Driving any of the earlier pins again would change the count.
    EXPECT_EQ(mUSB->GetPortPinRequests().back(), (std::pair<UBYTE, bool>{77, true}));

    // The names are free again for the next pass.
    Start();
    EXPECT_TRUE(IsRegistered(ChannelMapperProtocol::OBJECT_NAME));
}

TEST(AudioCoreDMSlots, SlotLinkFollowsTheCardInTheSlot)
{
    using tSettings = cAudioCoreDM::sSlotLinkSettings;
    // The previous settings are linked and have values no card produces in the table, so it is
    // visible what is carried over. Cards 3 and 99 keep both values but lose the link, an empty
    // slot with card 0 resets everything to zero, and the others bring values of their own.
    const tSettings previous{true, 1234, 5678};
    struct sCase
    {
        UWORD mCard;
        int mSlot;
        tSettings mExpected;
    } cases[] = {{17, 0, {true, 2304, 2560}}, {25, 2, {true, 2304, 2560}}, {27, 1, {false, 1792, 2048}},
                 {0, 0, {false, 0, 0}},       {3, 1, {false, 1234, 5678}}, {99, 2, {false, 1234, 5678}}};
    for (const sCase &c : cases)
    {
        const tSettings got = cAudioCoreDM::SlotLinkSettingsForCard(c.mCard, c.mSlot, previous);
        EXPECT_EQ(got.mLinked, c.mExpected.mLinked) << c.mCard;
        EXPECT_EQ(got.mFirstValue, c.mExpected.mFirstValue) << c.mCard;
        EXPECT_EQ(got.mSecondValue, c.mExpected.mSecondValue) << c.mCard;
    }
}

TEST(AudioCoreDMMonitor, MonitorProcessorAddressesAreBounded)
{
    testing::internal::CaptureStdout();
    // Address arithmetic needs no hardware, so a null driver will do. The capture starts before
    // construction, which means that anything the constructor printed would count towards the
    // total checked at the end.
    cFPGAMonitorProc monitor(nullptr);
    // Index 7 is the last valid one and lies 7 * 256 = 1792 words above the slot's first address.
    // Indices 8 and -1 are just outside on either side and give INVALID_ADDRESS, which callers
    // must not write to.
    EXPECT_EQ(monitor.GetPaflExtInTrimParamAddress(7), 7 * 256 + cFPGAMonitorProc::PAFL_EXTERNAL_INPUT_TRIM_SLOT);
    EXPECT_EQ(monitor.GetPaflExtInTrimParamAddress(8), cFPGAAudioProc::INVALID_ADDRESS);
    EXPECT_EQ(monitor.GetPaflExtInTrimParamAddress(-1), cFPGAAudioProc::INVALID_ADDRESS);
    EXPECT_EQ(monitor.GetTalkbackHPFCoefBaseAddress(0), cFPGAMonitorProc::TALKBACK_HPF_COEFFICIENT_BASE);
    EXPECT_EQ(monitor.GetTalkbackHPFCoefBaseAddress(8), cFPGAAudioProc::INVALID_ADDRESS);
    EXPECT_EQ(monitor.GetTalkbackTrimParamAddress(0), cFPGAMonitorProc::TALKBACK_TRIM_SLOT);
    EXPECT_EQ(monitor.GetTalkbackTrimParamAddress(300), cFPGAAudioProc::INVALID_ADDRESS);
    const std::string out = testing::internal::GetCapturedStdout();
    // Four of the calls above were out of range: 8 and -1 for the trim, 8 for the filter and 300
    // for the talkback. Each has to leave one trace line, and the valid calls none.
    EXPECT_EQ(CountTraceLines(out), 4u) << out;
}
// A fresh store: every strip type named by number in its colour, the
// monitors "Wedge" and "IEM"; the MIDI manager reaches every manager but the
// monitors'.
TEST_F(AudioCoreDMTest, NameAndColourManagersStartFromTheTypesDefaultsAndTheMonitorNames)
{
    Start();
    struct sExpected
    {
        int mIndex;
        UBYTE mChannels;
        UBYTE mColour;
    };
    for (const sExpected &e : {sExpected{0, 128, LCD_BACKLIGHT_GREEN}, sExpected{7, 6, LCD_BACKLIGHT_YELLOW},
                               sExpected{10, 16, LCD_BACKLIGHT_GREEN}, sExpected{11, 24, LCD_BACKLIGHT_RED}})
    {
        SCOPED_TRACE(e.mIndex);
        const cNameColourManager *manager = mCore->GetNameColourManager(e.mIndex);
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->GetNumberOfChannels(), e.mChannels);
        // Default names count from one, so the first is "1" and the last equals the number of
        // channels, "128" for the manager at index 0. Checking the last channel shows that the
        // defaults were filled in to the end.
        EXPECT_STREQ(manager->GetChannelName(0), "1");
        EXPECT_EQ(std::string(manager->GetChannelName(UBYTE(e.mChannels - 1))), std::to_string(e.mChannels));
        EXPECT_EQ(manager->GetChannelColour(UBYTE(e.mChannels - 1)), e.mColour);
    }
    cNameColourManager *monitors = mCore->GetNameColourManager(12);
    ASSERT_NE(monitors, nullptr);
    EXPECT_STREQ(monitors->GetChannelName(0), "Wedge");
    EXPECT_STREQ(monitors->GetChannelName(1), "IEM");
    EXPECT_EQ(monitors->GetChannelColour(1), LCD_BACKLIGHT_RED);
    // Index 12, the monitors, is the last manager, and the next index gives null. The loop below
    // may therefore call each manager up to NUMBER_OF_NAME_COLOUR_MANAGERS without a test.
    EXPECT_EQ(mCore->GetNameColourManager(13), nullptr);

    cRecordingChannelNameSender midi;
    mCore->SetNameColourMIDIManager(&midi);
    for (int m = 0; m < cAudioCoreDM::NUMBER_OF_NAME_COLOUR_MANAGERS; ++m)
        mCore->GetNameColourManager(m)->StoreChannelName(0, "Named");
    // One name is stored in each manager, and the monitors' is the one not forwarded, which leaves
    // twelve. Front and back show that the rest arrive in manager order, from the input channels
    // to the DCAs.
    ASSERT_EQ(midi.mSent.size(), 12u);
    EXPECT_EQ(midi.mSent.front().mKey, (sChannelStripKey{INPUT_CHANNEL, 0}));
    EXPECT_EQ(midi.mSent.back().mKey, (sChannelStripKey{DCA_CHANNEL, 0}));
    Drain();
}
// What a peer patches into the patch bay is kept in the rack's store; a
// rack that starts again over that store assigns the patched inserts before
// anything else can ask, so none of them is bypassed as unassigned.
TEST_F(AudioCoreDMTest, PatchedInsertsAreAssignedAgainWhenTheRackStartsOverItsStore)
{
    Start();
    // A whole patch table with one record set, every other entry muted.
    const auto table = [](int records, int entry, eAudioSourceType type, UWORD number) {
        // Each record takes three bytes: the source type, then the number with its high byte
        // first. A table of 128 records with entry 1 set to stage box input 3 is 384 bytes long,
        // with the type in byte 3, 0 in byte 4 and 3 in byte 5.
        std::vector<UBYTE> payload;
        for (int r = 0; r < records; ++r)
        {
            const bool set = r == entry;
            payload.push_back(UBYTE(set ? type : SOURCE_MUTED_CHANNEL));
            payload.push_back(UBYTE(set ? number >> 8 : 0));
            payload.push_back(UBYTE(set ? number : 0));
        }
        return payload;
    };
    cNetObject *patchBay = gRegistryRouter->FindObjectByName(ChannelMapperProtocol::OBJECT_NAME);
    ASSERT_NE(patchBay, nullptr);
    const UWORD mapper = patchBay->GetHandle();
    // Each post replaces one complete patch table, so entries that are not set become muted. Entry
    // 0 of a table is channel 01: the first table patches insert 1 of input 01, and the second,
    // with entry 1, insert 2 of input 02.
    Post(LOCAL_CONNECTION_ID, mapper, INVALID_HANDLE, ChannelMapperProtocol::P_INPUT_INSERT_RETURN_1_PATCH,
         table(128, 0, SOURCE_FX_RETURN, 0));
    Post(LOCAL_CONNECTION_ID, mapper, INVALID_HANDLE, ChannelMapperProtocol::P_INPUT_INSERT_RETURN_2_PATCH,
         table(128, 1, SOURCE_STAGEBOX_INPUT, 3));
    Post(LOCAL_CONNECTION_ID, mapper, INVALID_HANDLE, ChannelMapperProtocol::P_MONO_GROUP_INSERT_RETURNS,
         table(64, 0, SOURCE_FX_RETURN, 2));
    Drain();

    struct sExpected
    {
        const char *mInsert;
        bool mAssigned;
        bool mInternal;
    };
    // An insert returning from an FX return counts as internal, and one returning from the stage
    // box is assigned but external. The unpatched neighbours are listed too, so a patch applied to
    // the wrong insert or channel would be seen.
    const sExpected expected[] = {{"Insert 1, Input Channel 01", true, true},
                                  {"Insert 2, Input Channel 01", false, false},
                                  {"Insert 1, Input Channel 02", false, false},
                                  {"Insert 2, Input Channel 02", true, false},
                                  {"Insert, Mono Group Channel 01 ", true, true},
                                  {"Insert, Mono Group Channel 02 ", false, false}};
    // The same expectations are checked before and after the restart, with the label telling which
    // pass failed. A failed ASSERT inside a lambda leaves just the lambda, so the rest of the test
    // still runs.
    const auto check = [&](const char *when) {
        for (const sExpected &e : expected)
        {
            SCOPED_TRACE(std::string(when) + ": " + e.mInsert);
            const auto *insert = dynamic_cast<const cInsertNetObject *>(gRegistryRouter->FindObjectByName(e.mInsert));
            ASSERT_NE(insert, nullptr);
            EXPECT_EQ(insert->IsAssigned(), e.mAssigned);
            EXPECT_EQ(insert->IsInternalReturn(), e.mInternal);
        }
    };
    check("patched");

    mCore.reset();
    mDSP.reset();
    mUSB.reset();
    Start();
    // Checked straight after Start and before the test drains the queue, so the assignments must
    // have been restored while the core was being built.
    check("after the restart");
    Drain();
}
// The links are observed through the recording builder and not through listener counts, because
// what matters is which link the selector asks for, including both parameter numbers. Two starts
// are needed: the first stores the patch, and the second must act on it with no further message.
TEST_F(AudioCoreDMTest, TheFirstSelectorLinksAnInputOnAnAESCardToTheCardWhenTheRackStarts)
{
    // Slot 1 holds a two-input AES card, and input 1 is patched to its first
    // input before the rack starts again over its store.
    cSettingsSandbox::Set(SETTINGS_MIX_RACK_OPTION_CARDS.toLatin1().constData(),
                          QStringList{QString::number(OptionCardProtocol::CARD_ID_AES_FIRST + 1, 16)});
    Start();
    std::vector<UBYTE> table;
    // Record 0 selects input 0 of the module in slot 1, and all others are muted. The number bytes
    // stay zero in every record, so only the type byte varies.
    for (int r = 0; r < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS; ++r)
    {
        table.push_back(UBYTE(r == 0 ? SOURCE_IO_MODULE_1_INPUT : SOURCE_MUTED_CHANNEL));
        table.push_back(0);
        table.push_back(0);
    }
    cNetObject *patchBay = gRegistryRouter->FindObjectByName(ChannelMapperProtocol::OBJECT_NAME);
    ASSERT_NE(patchBay, nullptr);
    Post(LOCAL_CONNECTION_ID, patchBay->GetHandle(), INVALID_HANDLE, ChannelMapperProtocol::P_INPUT_SOURCE_A, table);
    Drain();
    // A check on the preparation: if the patch had not taken effect, the restart would have
    // nothing to restore and the later failure would point in the wrong direction.
    ASSERT_EQ(mCore->GetChannelMapper()->GetActiveInputChannelSource(0).mSourceType, SOURCE_IO_MODULE_1_INPUT);

    mCore.reset();
    mDSP.reset();
    mUSB.reset();
    // The builder goes on recording across starts. Remembering the length here limits the search
    // to links made by the second start, so one made when the patch was first applied cannot
    // satisfy the test.
    const size_t before = mBuilder->mLinks.size();
    Start();
    Drain();

    char card[OBJECT_PATH_SIZE];
    // The object names are built from the same formats the rack uses, with slot number 1, so a
    // changed format does not have to be repeated here.
    std::snprintf(card, sizeof card, IOObjectNames::AES_OPTION_CARD, 1);
    char analogue[OBJECT_PATH_SIZE];
    std::snprintf(analogue, sizeof analogue, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[0], 1);
    const std::string selector = ChannelSelectorProtocol::SelectorName(1);
    bool cardLinked = false;
    for (size_t k = before; k < mBuilder->mLinks.size(); ++k)
    {
        const sRecordedLink &link = mBuilder->mLinks[k];
        // Records with mRemove set undo a link and are skipped, as are links to other selectors.
        if (link.mDestination != selector || link.mRemove != 0)
            continue;
        EXPECT_NE(link.mSource, analogue) << "an AES card has no preamps";
        // Source, source parameter and destination parameter must all match on one record. A link
        // from the right card with the wrong input pair, or into another parameter of the
        // selector, does not count.
        if (link.mSource == card && link.mSourceParameter == DigitalIOProtocol::AESCardInputPair(0) &&
            link.mDestinationParameter == ChannelSelectorProtocol::INPUT_SRC_BYPASS_BLOCK)
            cardLinked = true;
    }
    EXPECT_TRUE(cardLinked) << "input 1's sample-rate converter follows the card's first input pair";
}

TEST_F(AudioCoreDMTest, ASlotsLinkOverAZorvaneCardSupervisesTheCardsLinks)
{
    // Slot 1 holds a Zorvane card, slot 2 an Ostrena card, slot 3 a PX Link card.
    cSettingsSandbox::Set(SETTINGS_MIX_RACK_OPTION_CARDS.toLatin1().constData(),
                          QStringList{QString::number(OptionCardProtocol::CARD_ID_ZORVANE, 16),
                                      QString::number(OptionCardProtocol::CARD_ID_OSTRENA, 16),
                                      QString::number(OptionCardProtocol::CARD_ID_PX_LINK, 16)});
    Start();
    // Indexed by slot. The first two card types must both be reported as the supervised kind and
    // the third must not, so the answer has to follow the card id and not merely the presence of a
    // card.
    const bool expected[] = {true, true, false};
    for (int slot = 0; slot < 3; ++slot)
    {
        cStrondDriverBase *link = mCore->GetSlotLinkDriver(slot);
        ASSERT_NE(link, nullptr);
        ASSERT_NE(link->GetDeviceManager(), nullptr);
        EXPECT_EQ(link->GetDeviceManager()->IsOnZorvaneCard(), expected[slot]) << "slot " << slot;
        // The device manager counts slots from 0, while object names and comments count them from
        // 1.
        EXPECT_EQ(link->GetDeviceManager()->GetOptionCardSlot(), slot);
    }
}
TEST_F(AudioCoreDMTest, TheRackLinkLeavesEveryOtherAddressEmptyOnlyOnMainBoardSeventeen)
{
    cSimulatedBoards boards;
    boards.Add("/dev/jt_mac_test", "Version 3.4")->Answer({0xFF, 0x01, 0x30, 0x1C, 0x00, 0x02});
    cUSBManager macLink("/dev/jt_mac_test", "Version 3.4");
    cStageBoxMacAddressManager macs(&macLink);
    // The board answers the address lowest byte first. Read backwards, the six bytes give
    // 0x02001C3001FF, and the base is one above that, 0x02001C300200. The reply ends in 0xFF, so
    // the addition has to carry into the next byte.
    const unsigned long long base = macs.GetExpanderMacAddressBase();
    ASSERT_EQ(base, 0x02001C300200ull);

    const struct
    {
        const char *mName;
        bool mMainBoardIs17;
        // On main board 17 the odd places are 0 and the even ones take consecutive addresses:
        // place 2 gets base + 1 and place 4 gets base + 2. The gaps therefore do not use up
        // addresses.
        unsigned long long mExpected[cStrondDriver::NUMBER_OF_MAC_ADDRESSES];
    } cases[] = {{"another main board", false, {base, base + 1, base + 2, base + 3, base + 4}},
                 {"main board 17", true, {base, 0, base + 1, 0, base + 2}}};
    // The fixture now points at a local object, so it must be cleared again before this test
    // returns.
    mMacAddressManager = &macs;
    for (const auto &c : cases)
    {
        // Has to be set before Start, as the link driver receives its addresses while the core is
        // being built. Each pass builds a new core, so nothing is left over from the pass before.
        mMainBoardIs17 = c.mMainBoardIs17;
        Start();
        const cStrondDriver *link = mCore->GetRackLinkDriver();
        ASSERT_NE(link, nullptr) << c.mName;
        for (int k = 0; k < cStrondDriver::NUMBER_OF_MAC_ADDRESSES; ++k)
            EXPECT_EQ(link->GetMacAddress(k), c.mExpected[k]) << c.mName << ", address " << k;
    }
    // The core goes while the address manager still exists, and then the fixture's pointer is
    // cleared. In the other order, or without this, the core would outlive the local objects it
    // was built with.
    mCore.reset();
    mMacAddressManager = nullptr;
}
} // namespace AudioCoreDMTestDetail
