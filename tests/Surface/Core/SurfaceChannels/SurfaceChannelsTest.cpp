// The surface channels: which strips each configuration gives, lookups,
// rebuilds (also during a show recall), PAFL moves, recall filters and the
// fan-out of surface-wide events.
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <memory>

namespace SurfaceChannelsTest
{
// Used while the caller holds the dispatch lock.
bool Registered(const char *name) { return gRegistryRouter->FindObjectByName(name) != nullptr; }

// Each test fills mConfiguration, calls Build() and then looks at the strips through GetChannel or
// by registered name. Calls that change the channels or strips run under the dispatch lock.
class SurfaceChannels : public cCoreTest
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The strips go before the harness they are registered with is taken down.
            mChannels.reset();
        }
        cCoreTest::TearDown();
    }
    void Build(UBYTE pafl = 0)
    {
        cSyscallPollLocker lock;
        // The lambda copies mConfiguration whenever it is called, so a test has to set its values
        // before Build().
        mChannels = std::make_unique<cSurfaceChannels>([this] { return mConfiguration; }, pafl);
        mChannels->InitialEnquiryComplete();
    }
    // Numbers count from 0, while the registered names count from 1.
    bool Has(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number) != nullptr; }

    // Declared before mChannels, whose configuration lambda reads it, so it is also destroyed
    // later.
    sSurfaceChannelsConfiguration mConfiguration;
    std::unique_ptr<cSurfaceChannels> mChannels;
};

TEST_F(SurfaceChannels, TheDefaultConfigurationGivesItsStripsUnderTheirNames)
{
    Build();
    cSyscallPollLocker lock;
    for (const char *name : {"Surface Strip, Input Channel 128", "Surface Strip, Mix Channel Mono Aux 10",
                             "Surface Strip, Mix Channel Main 01", "Surface Strip, DCA Group 24",
                             "Surface Strip, MIDI 32", "Surface Strip, Unused Channel",
                             "Surface Strip, FX Return Channel 16", "Surface Strip, Mix Channel Mono Group 10",
                             "Surface Strip, Mix Channel Mono Wedge 01", "Surface Strip, Mix Channel Stereo IEM 01"})
        EXPECT_TRUE(Registered(name)) << name;
    EXPECT_FALSE(Registered("Surface Strip, Mix Channel Main 02"));
    EXPECT_FALSE(Registered("Surface Strip, Mix Channel Mono Aux 11"));
    // A strip type that gains or loses a parameter fails here, which guards the numbering that
    // links to its parameters rely on.
    EXPECT_EQ(mChannels->GetChannel(FX_RETURN_CHANNEL, 0)->GetNumberOfParameters(), 635);
    EXPECT_EQ(mChannels->GetChannel(DCA_CHANNEL, 0)->GetNumberOfParameters(), 62);
    EXPECT_EQ(mChannels->GetChannel(MIDI_STRIP_CHANNEL, 0)->GetNumberOfParameters(), 96);
    EXPECT_EQ(mChannels->GetChannel(INPUT_CHANNEL, 0)->GetNumberOfParameters(), 646);
    // 128 inputs, 16 FX returns, 24 DCAs, 21 mixes, wedge and IEM.
    EXPECT_EQ(mChannels->GetAllChannelStrips().size(), 128u + 16u + 24u + 21u + 2u);
    // Ten mono groups, ten mono auxes and one main.
    EXPECT_EQ(mChannels->GetMixStrips().size(), 21u);
    for (cChannelStripControl *strip : mChannels->GetAllChannelStrips())
        EXPECT_EQ(strip->GetPAFLNumber(), 0) << strip->GetName();
    // Selecting a strip names its rack channel: a mix strip's is its mix number.
    EXPECT_EQ(mChannels->GetChannel(INPUT_CHANNEL, 127)->GetRackChannel(), 127);
    // FX return 15 gives 30, twice its number, unlike an input, whose rack channel is its own
    // number.
    EXPECT_EQ(mChannels->GetChannel(FX_RETURN_CHANNEL, 15)->GetRackChannel(), 30);
    EXPECT_EQ(mChannels->GetChannel(MONO_GROUP_CHANNEL, 9)->GetRackChannel(), 9);
    // Mixes are numbered groups first: 10 mono groups + 3 = 13. The main follows the 10 auxes, at
    // 20.
    EXPECT_EQ(mChannels->GetChannel(MONO_AUX_CHANNEL, 3)->GetRackChannel(), 13);
    EXPECT_EQ(mChannels->GetChannel(MAIN_CHANNEL, 0)->GetRackChannel(), 20);
}

// The type is a plain number that the test casts to eChannelStripType, so the table also pins the
// values of the enumerators.
struct sLookupCase
{
    const char *mName;
    int mType;
    UBYTE mNumber;
    bool mFound;
};
// Most types are tried at their last number and one beyond it. The unused strip and the wedge are
// found at 200 and 9 although there is one of each, so their number does not matter. Stereo
// groups, FX sends and matrices have none in the default configuration.
const sLookupCase LOOKUP_CASES[] = {
    {"Unused", 0, 200, true},         {"Input127", 1, 127, true},     {"Input128", 1, 128, false},
    {"MonoGroup9", 2, 9, true},       {"MonoGroup10", 2, 10, false},  {"StereoGroup0", 3, 0, false},
    {"MonoAux9", 4, 9, true},         {"MonoFXSend0", 6, 0, false},   {"Main0", 8, 0, true},
    {"Main1", 8, 1, false},           {"Matrix0", 10, 0, false},      {"FXReturn15", 12, 15, true},
    {"FXReturn16", 12, 16, false},    {"DCA23", 13, 23, true},        {"DCA24", 13, 24, false},
    {"Wedge", 14, 9, true},           {"IEM", 15, 0, true},           {"MIDI31", 16, 31, true},
    {"MIDI32", 16, 32, false},        {"PAFL", 17, 0, false},
};

// Derives from the fixture as well, so the cases can use Build() and Has().
class SurfaceChannelLookups : public SurfaceChannels, public testing::WithParamInterface<sLookupCase>
{
};

TEST_P(SurfaceChannelLookups, FollowTheTypeTable)
{
    Build();
    cTraceCollector traces;
    const sLookupCase &c = GetParam();
    EXPECT_EQ(Has(eChannelStripType(c.mType), c.mNumber), c.mFound);
}

INSTANTIATE_TEST_SUITE_P(Types, SurfaceChannelLookups, testing::ValuesIn(LOOKUP_CASES),
                         [](const testing::TestParamInfo<sLookupCase> &info) { return info.param.mName; });

TEST_F(SurfaceChannels, AnUnknownTypeIsTraced)
{
    Build();
    cTraceCollector traces;
    // 9 lies between the main type, 8, and the first matrix type, 10, and stands for no strip
    // type. The lookup gives null and leaves one trace.
    EXPECT_FALSE(Has(eChannelStripType(9), 0));
    EXPECT_EQ(traces.Count("Unknown eChannelStripType 0x9"), 1);
}

TEST_F(SurfaceChannels, StereoInputsAndTheMainsOfMode5WithAStereoMain)
{
    // With every pair stereo only the even inputs have a strip: 128 / 2 = 64, the last being 126.
    mConfiguration.mStereoInputPairs.fill(true);
    mConfiguration.mMixer.mMainMixMode = eMainMixMode(5);
    mConfiguration.mMixer.mMainLRStereo = true;
    mConfiguration.mMixer.mNumberOfMonoFXSends = 2;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 3;
    Build();
    int inputs = 0;
    for (UBYTE a = 0; a < 128; ++a)
        inputs += Has(INPUT_CHANNEL, a) ? 1 : 0;
    EXPECT_EQ(inputs, 64);
    EXPECT_TRUE(Has(INPUT_CHANNEL, 126));
    EXPECT_FALSE(Has(INPUT_CHANNEL, 1));
    // The mains have gaps here: 1 is missing while 2 to 4 exist. Code that walks them must go
    // through all six numbers and not stop at the first null.
    const bool mains[6] = {true, false, true, true, true, false};
    for (UBYTE m = 0; m < 6; ++m)
        EXPECT_EQ(Has(MAIN_CHANNEL, m), mains[m]) << int(m);
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(1), mChannels->GetChannel(MONO_FX_SEND_CHANNEL, 1));
    // FX returns count through the mono sends first and then the stereo ones: with 2 mono sends,
    // return 4 is stereo send 4 - 2 = 2. Return 5 is beyond 2 + 3 sends and gives null.
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(4), mChannels->GetChannel(STEREO_FX_SEND_CHANNEL, 2));
    EXPECT_EQ(mChannels->GetFXSendChannelForFXReturn(5), nullptr);
    cSyscallPollLocker lock;
    EXPECT_TRUE(Registered("Surface Strip, FX Send Stereo Channel 03"));
}

TEST_F(SurfaceChannels, ModeZeroHasNoMain)
{
    mConfiguration.mMixer.mMainMixMode = eMainMixMode(0);
    Build();
    for (UBYTE m = 0; m < 6; ++m)
        EXPECT_FALSE(Has(MAIN_CHANNEL, m));
}

TEST_F(SurfaceChannels, AShowRecallLeavesOnlyMIDIAndUnusedStripsUntilTheInputConfiguration)
{
    Build(0);
    cSyscallPollLocker lock;
    // True means that a show is being recalled: the mixer strips are taken down at once, and new
    // ones wait for NewInputConfiguration.
    mChannels->NewMixerConfiguration(true);
    EXPECT_TRUE(mChannels->GetAllChannelStrips().empty());
    EXPECT_FALSE(Has(INPUT_CHANNEL, 0));
    EXPECT_TRUE(Has(MIDI_STRIP_CHANNEL, 0));
    EXPECT_TRUE(Has(NO_CHANNEL_STRIP, 0));
    EXPECT_FALSE(Registered("Surface Strip, Input Channel 01"));
    // A surface-wide event in this state must cope with the missing mixer strips and still reach
    // the MIDI ones.
    mChannels->ViewChanged();
    EXPECT_EQ(mChannels->GetChannel(MIDI_STRIP_CHANNEL, 5)->GetEventCount(cChannelStripControl::EVENT_VIEW), 1);
    // The PAFL bus changes during the recall: stored, and the new strips follow it.
    mChannels->PAFLNumberChanged(3);
    // Ends the wait: the strips are built again, with the PAFL number that was stored meanwhile.
    mChannels->NewInputConfiguration();
    ASSERT_TRUE(Has(INPUT_CHANNEL, 0));
    EXPECT_EQ(mChannels->GetChannel(INPUT_CHANNEL, 0)->GetPAFLNumber(), 3);
    // Not recalling: the strips move to the new bus.
    mChannels->PAFLNumberChanged(4);
    EXPECT_EQ(mChannels->GetChannel(DCA_CHANNEL, 3)->GetPAFLNumber(), 4);
    // A plain mixer change rebuilds at once.
    mChannels->NewMixerConfiguration(false);
    EXPECT_TRUE(Has(INPUT_CHANNEL, 0));
    // The rebuilt main has bus 4, so the number outlives the strips it was given to.
    EXPECT_EQ(mChannels->GetChannel(MAIN_CHANNEL, 0)->GetPAFLNumber(), 4);
}

TEST_F(SurfaceChannels, EventsReachTheStripsOfTheirTable)
{
    Build();
    cSyscallPollLocker lock;
    mChannels->RotaryFunctionChange();
    mChannels->ChannelColoursChanged();
    mChannels->TalkbackAssignChanged();
    mChannels->SelectMixChannel(MONO_AUX_CHANNEL, 2, 0);
    cChannelStripControl *input = mChannels->GetChannel(INPUT_CHANNEL, 0);
    cChannelStripControl *midi = mChannels->GetChannel(MIDI_STRIP_CHANNEL, 31);
    cChannelStripControl *unused = mChannels->GetChannel(NO_CHANNEL_STRIP, 0);
    // The events differ in whom they reach. The rotary function goes to mixer and MIDI strips but
    // not to the unused one, the colours leave out MIDI, and the talkback assignment does reach
    // the unused strip.
    EXPECT_EQ(input->GetEventCount(cChannelStripControl::EVENT_ROTARY_FUNCTION), 1);
    EXPECT_EQ(midi->GetEventCount(cChannelStripControl::EVENT_ROTARY_FUNCTION), 1);
    EXPECT_EQ(unused->GetEventCount(cChannelStripControl::EVENT_ROTARY_FUNCTION), 0);
    EXPECT_EQ(input->GetEventCount(cChannelStripControl::EVENT_CHANNEL_COLOURS), 1);
    EXPECT_EQ(midi->GetEventCount(cChannelStripControl::EVENT_CHANNEL_COLOURS), 0);
    EXPECT_EQ(unused->GetEventCount(cChannelStripControl::EVENT_TALKBACK_ASSIGN), 1);
    EXPECT_EQ(mChannels->GetChannel(STEREO_IEM_CHANNEL, 0)->GetSelectedMixType(), MONO_AUX_CHANNEL);

    std::vector<UBYTE> filter(576, 0);
    filter[34] = 1;
    // MIDI strip n reads byte 34 + 2n, so strip 31 reads byte 96.
    filter[34 + 2 * 31] = 1;
    // An odd byte lies between two strips. MIDI strip 1 reads byte 36, so setting 35 must leave it
    // unfiltered, which a step of one byte would not.
    filter[35] = 1;
    mChannels->SetRecallFilters(filter);
    EXPECT_TRUE(mChannels->GetChannel(MIDI_STRIP_CHANNEL, 0)->IsRecallFiltered());
    EXPECT_FALSE(mChannels->GetChannel(MIDI_STRIP_CHANNEL, 1)->IsRecallFiltered());
    EXPECT_TRUE(midi->IsRecallFiltered());

    // Moved away from its resting value first, so that the reset below has something to change.
    mChannels->GetChannel(DCA_CHANNEL, 7)->SetMCAValue(0x4000);
    mChannels->SetAllMCAToZero();
    // The value that SetAllMCAToZero gives is 0x8000, not 0.
    EXPECT_EQ(mChannels->GetChannel(DCA_CHANNEL, 7)->GetMCAValue(), 0x8000);
}
// A new custom rotary mode reaches the mixer strips only: the MIDI strips'
// custom rotaries, and the unused strip, keep what they show.
TEST_F(SurfaceChannels, ANewCustomRotaryModeReachesTheMixerStripsOnly)
{
    Build();
    cSyscallPollLocker lock;
    mChannels->NewRotaryMode(1);
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mNumber;
        int mHeard;
    };
    // Takes the first and last MIDI strip, and mixer strips from both ends of the type range, so
    // that a loop that stops early or runs too far shows up.
    const sCase cases[] = {
        {INPUT_CHANNEL, 0, 1},      {DCA_CHANNEL, 23, 1},        {STEREO_IEM_CHANNEL, 0, 1},
        {MIDI_STRIP_CHANNEL, 0, 0}, {MIDI_STRIP_CHANNEL, 31, 0}, {NO_CHANNEL_STRIP, 0, 0},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(mChannels->GetChannel(c.mType, c.mNumber)->GetEventCount(cChannelStripControl::EVENT_NEW_ROTARY_MODE),
                  c.mHeard)
            << int(c.mType) << " " << int(c.mNumber);
}
} // namespace SurfaceChannelsTest
