// The DCA strips (with their MCA mode and flashing) and the wedge and IEM
// strips, as the surface channels create them: their links, what physical
// strips show, what goes to the rack, and the monitors' socket texts.
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "StripTestFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "Surface/Core/SurfaceChannels/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannels/StripMonitorChannel.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StripDCAMonitorTest
{
using namespace StripTestFixture;

// A bank that also keeps what it published per parameter and the bottom text.
class cShowingBank : public cRecordingBank
{
public:
    // Keeps the newest payload under each parameter and replaces the earlier one. The copy is
    // needed because the pointer is the caller's. The key is the number as published, so it
    // already includes the strip offset that Shown adds.
    void PublishStripValue(UWORD parameter, const UBYTE *payload, UWORD length) override
    {
        mPublished[parameter] = std::vector<UBYTE>(payload, payload + length);
    }
    void SetText(UBYTE, eLCDRect rect, const char *text) override
    {
        if (rect == RECT_BOTTOM)
            mBottom = text;
    }
    // Returns the first payload byte, or -1 if nothing was published or the payload was empty.
    // That keeps "published as 0" apart from "never published", so an expected 0 also proves that
    // a publish took place.
    int Byte(UWORD parameter) const
    {
        const auto found = mPublished.find(parameter);
        return found == mPublished.end() || found->second.empty() ? -1 : found->second[0];
    }
    std::map<UWORD, std::vector<UBYTE>> mPublished;
    std::string mBottom;
};

class DCAMonitorStrips : public cStripTest
{
protected:
    // The base SetUp runs first because mMixer, mServices and mSettings are used here. The lock is
    // taken after it and held until the channels are complete.
    void SetUp() override
    {
        cStripTest::SetUp();
        sSurfaceChannelsConfiguration configuration;
        configuration.mMixer = mMixer;
        cSyscallPollLocker lock;
        mChannels = std::make_unique<cSurfaceChannels>([configuration] { return configuration; }, 0);
        mChannels->GetServices() = mServices;
        // The channels get a pointer, so a test can still change mSettings later, as the rotary
        // and text display tests do.
        mChannels->SetSurfaceSettings(&mSettings);
        mChannels->InitialEnquiryComplete();
    }
    // Listeners go before the channels whose strips they were connected to, both under the lock.
    // The inner scope releases the lock before the base TearDown runs.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mStrips.clear();
            mChannels.reset();
        }
        cStripTest::TearDown();
    }
    cStripDCAChannel *DCA(UBYTE number) const { return mChannels->GetDCAStrip(number); }
    // Connects a new listener that shows the strip at position index of mShown. mStrips owns the
    // listener, so the returned pointer stays valid until TearDown. Tests read mStrips[0], which
    // is the first listener made in the test, whatever index it was given. The lock is taken here,
    // so callers don't hold it.
    cChannelListener *Show(cChannelStripControl *strip, UBYTE index)
    {
        cSyscallPollLocker lock;
        mStrips.push_back(std::make_unique<cChannelListener>(&mShown, index, index, &mShown, index, nullptr));
        strip->Connect(mStrips.back().get());
        return mStrips.back().get();
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        cSyscallPollLocker lock;
        mChannels->SelectMixChannel(type, number, number);
    }
    // Sends two separate messages, switch first, so the DCA briefly has the new switch together
    // with the old activation state. Checks belong after both.
    void SetActivation(cStripDCAChannel *dca, bool mcaSwitch, UBYTE state)
    {
        Send(dca, cStripDCAChannel::P_MCA_SWITCH, {UBYTE(mcaSwitch ? 1 : 0)});
        Send(dca, cStripDCAChannel::P_MCA_ACTIVATION, {state});
    }
    // Each strip parameter has one number per strip position, so strip 1 is read at parameter + 1.
    // The result is -1 when nothing was published there.
    int Shown(UWORD parameter, UBYTE strip = 0) const { return mShown.Byte(UWORD(parameter + strip)); }
    UWORD Fader(UBYTE strip = 0) const { return mShown.mPositions[strip]; }

    std::unique_ptr<cSurfaceChannels> mChannels;
    cShowingBank mShown;
    std::vector<std::unique_ptr<cChannelListener>> mStrips;
};

// ---- Names and links ---------------------------------------------------------------

TEST_F(DCAMonitorStrips, TheChannelsCreateTheDCAAndMonitorStripsWithTheirLinks)
{
    cSyscallPollLocker lock;
    cChannelStripControl *dca = mChannels->GetChannel(DCA_CHANNEL, 4);
    ASSERT_NE(dca, nullptr);
    EXPECT_STREQ(dca->GetName(), "Surface Strip, DCA Group 05");
    EXPECT_EQ(dca->GetNumberOfParameters(), 62);
    EXPECT_NE(dynamic_cast<cStripDCAChannel *>(dca), nullptr);
    EXPECT_EQ(dca->GetRackChannel(), 4);
    const std::string d = dca->GetName();
    // Expected links in the order source object, source parameter, destination object, destination
    // parameter, then three flags. The DCA is the destination in all of them except the MCA delta,
    // where it is the source at 0x103D. Index 4 belongs to the strip named "DCA Group 05", as
    // names count from 1.
    const std::vector<sLink> dcaLinks = {
        {std::string(RACK_PREFIX) + DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::Gain(4), d,
         0x1000, true, true, false},
        {std::string(RACK_PREFIX) + DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::Mute(4), d,
         0x1003, true, true, false},
        {"RK Scene safe manager", 0x10FC, d, 0x1015, true, true, false},
        {"RK DCA Channel Name Colour Manager", 0x1004, d, 0x1032, true, false, false},
        {"RK DCA Channel Name Colour Manager", 0x101C, d, 0x1033, true, false, false},
        {SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 0x1004, d, 0x103B, true, false, false},
        {SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 0x101A, d, 0x103C, true, false, false},
        {d, 0x103D, "RK MCA Delta Manager", 0x1004, false, false, false},
        // The PAFL of bus 0.
        {std::string(RACK_PREFIX) + DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::PAFLState(4, 0),
         d, 0x1013, true, true, false},
    };
    EXPECT_EQ(Links(d), dcaLinks);

    cChannelStripControl *wedge = mChannels->GetChannel(MONO_WEDGE_CHANNEL, 0);
    cChannelStripControl *iem = mChannels->GetChannel(STEREO_IEM_CHANNEL, 0);
    EXPECT_STREQ(wedge->GetName(), "Surface Strip, Mix Channel Mono Wedge 01");
    EXPECT_STREQ(iem->GetName(), "Surface Strip, Mix Channel Stereo IEM 01");
    EXPECT_EQ(wedge->GetNumberOfParameters(), 59);
    EXPECT_FALSE(wedge->IsStereo());
    EXPECT_TRUE(iem->IsStereo());
    EXPECT_EQ(iem->GetRackChannel(), 0xFF);
    const std::string w = wedge->GetName();
    const std::vector<sLink> wedgeLinks = {
        {"RK Monitor Mixer", 0x1000, w, 0x1000, true, true, false},
        {"RK Monitor Mixer", 0x1001, w, 0x1003, true, true, false},
        {"RK Monitor Channel Name Colour Manager", 0x1002, w, 0x1033, true, false, false},
        {"RK Monitor Channel Name Colour Manager", 0x1000, w, 0x1032, true, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CA2, w, 0x100A, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1DA0, w, 0x1011, false, false, false},
    };
    EXPECT_EQ(Links(w), wedgeLinks);
    const std::string i = iem->GetName();
    // The stereo IEM has the same mixer and name links as the wedge but twice the metering links:
    // 0x100B and 0x1012 are fed in addition to 0x100A and 0x1011.
    const std::vector<sLink> iemLinks = {
        {"RK Monitor Mixer", 0x1002, i, 0x1000, true, true, false},
        {"RK Monitor Mixer", 0x1003, i, 0x1003, true, true, false},
        {"RK Monitor Channel Name Colour Manager", 0x1003, i, 0x1033, true, false, false},
        {"RK Monitor Channel Name Colour Manager", 0x1001, i, 0x1032, true, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CAA, i, 0x100A, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1D9E, i, 0x1011, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CB2, i, 0x100B, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1D9F, i, 0x1012, false, false, false},
    };
    EXPECT_EQ(Links(i), iemLinks);
}

TEST_F(DCAMonitorStrips, AMonitorStripOfAnotherTypeLinksNothingOfTheMonitorMixer)
{
    cTraceCollector traces;
    // The strip is made directly, with a type that is no monitor. The collector has to exist
    // before this line, as the trace comes from the construction.
    cStripMonitorChannel *odd = Make<cStripMonitorChannel>("Odd Monitor", sStripConfig{DCA_CHANNEL, 0}, &mServices);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid mChannelStripType")), 1);
    EXPECT_TRUE(Links(odd->GetName()).empty());
}

// ---- MCA mode -------------------------------------------------------------------------

TEST_F(DCAMonitorStrips, ForcedMCAOnAnAuxCentresTheFaderAndHidesMuteAndPAFL)
{
    // Level, mute and PAFL are set to non-default values before MCA mode starts. The zeros and the
    // centred fader checked later can therefore not be leftovers of an untouched strip.
    cStripDCAChannel *dca = DCA(0);
    Show(dca, 0);
    SendWord(dca, 0x1000, 0x7000);
    Send(dca, 0x1003, {1});
    Send(dca, 0x1013, {1});
    EXPECT_EQ(Fader(), PositionOf(0x7000));
    Select(MONO_AUX_CHANNEL, 0);
    // Selecting an aux is not enough for MCA mode; the activation state has to permit it too.
    EXPECT_FALSE(dca->IsMCAActive());
    // The switch is sent as off, which shows that the forced state does not need it.
    SetActivation(dca, false, MCA_ACTIVATION_FORCE_ON_MIX);
    cSyscallPollLocker lock;
    EXPECT_TRUE(dca->IsMCAActive());
    EXPECT_FALSE(dca->IsFaderMainLevel());
    EXPECT_EQ(mStrips[0]->GetTop1Text(), "MCA");
    EXPECT_EQ(Fader(), cStripDCAChannel::MCA_FADER_POSITION);
    EXPECT_EQ(Shown(cChannelListener::P_MUTE), 0);
    EXPECT_EQ(Shown(cChannelListener::P_PAFL), 0);
    EXPECT_EQ(dca->GetMCAValue(), 0x8000);
}

// Values are words with 0x8000 as 0 dB and 256 steps per dB, so GAIN(1280) is +5 dB, or 0x8500.
// Moving from 0 dB to there sends +5 dB; moving back to 0x8000 sends -5 dB, or 0x7B00. Each
// message carries the change since the previous value, not the fader's absolute value.
TEST_F(DCAMonitorStrips, AnMCAFaderSendsItsChangeForTheSelectedMix)
{
    cStripDCAChannel *dca = DCA(2);
    cChannelListener *strip = Show(dca, 0);
    Show(dca, 1);
    Select(STEREO_MATRIX_CHANNEL, 0);
    SetActivation(dca, true, MCA_ACTIVATION_GLOBAL_ALLOW);
    ASSERT_TRUE(dca->IsMCAActive());
    cProbe *delta = Watch(dca, {cStripDCAChannel::P_MCA_DELTA});
    const UWORD plusFive = GainToUWORD(GAIN(1280));
    {
        cSyscallPollLocker lock;
        dca->SurfaceFader(plusFive, strip);
        // The raw position is what the second strip showing the same DCA must take over, hence the
        // check of mPositions[1].
        dca->SurfaceFaderRaw(200, strip);
    }
    Drain();
    EXPECT_EQ(mShown.mPositions[1], 200);
    {
        cSyscallPollLocker lock;
        dca->SurfaceFader(0x8000, strip);
    }
    Drain();
    const auto sent = delta->ReceivedWithMethod(cStripDCAChannel::P_MCA_DELTA);
    ASSERT_EQ(sent.size(), 2u);
    // The payload is mix type, mix number, then the change as a word, high byte first. Word(2)
    // below reads that word from byte 2.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{STEREO_MATRIX_CHANNEL, 0, 0x85, 0x00}));
    EXPECT_EQ(sent[1].Word(2), GainToUWORD(GAIN(-1280)));
    // The DCA's own level never moved.
    cSyscallPollLocker lock;
    EXPECT_EQ(dca->GetMainGain(), 0);
}

TEST_F(DCAMonitorStrips, MuteAndPAFLKeysDoNothingInMCAMode)
{
    cStripDCAChannel *dca = DCA(0);
    cChannelListener *strip = Show(dca, 0);
    Select(MONO_AUX_CHANNEL, 0);
    SetActivation(dca, false, MCA_ACTIVATION_FORCE_ON_MIX);
    cProbe *rack = Watch(dca, {0x1003, 0x1013});
    {
        cSyscallPollLocker lock;
        // Clearing here forgets what entering MCA mode published. The zeros expected below must
        // then come from the key presses themselves: a refused key still publishes its off state,
        // and without that Shown would return -1.
        mShown.mPublished.clear();
        dca->SurfaceMute(true, strip);
        dca->SurfacePAFL(true, strip);
    }
    Drain();
    EXPECT_TRUE(rack->Received().empty());
    EXPECT_EQ(Shown(cChannelListener::P_MUTE), 0);
    EXPECT_EQ(Shown(cChannelListener::P_PAFL), 0);
    cSyscallPollLocker lock;
    EXPECT_FALSE(dca->GetMute());
}

TEST_F(DCAMonitorStrips, LeavingMCAShowsTheNewestDCALevelAndStates)
{
    cStripDCAChannel *dca = DCA(1);
    Show(dca, 0);
    Select(MONO_AUX_CHANNEL, 0);
    SetActivation(dca, false, MCA_ACTIVATION_FORCE_ON_MIX);
    // Rack changes in MCA mode are kept, not shown.
    SendWord(dca, 0x1000, 0x7800);
    Send(dca, 0x1003, {1});
    EXPECT_EQ(Fader(), cStripDCAChannel::MCA_FADER_POSITION);
    EXPECT_EQ(Shown(cChannelListener::P_MUTE), 0);
    // A group is no MCA mix.
    Select(MONO_GROUP_CHANNEL, 0);
    {
        // The activation state is still forced; the change of selected mix alone ended MCA mode.
        // The level 0x7800 and the mute that arrived during MCA mode now appear without being sent
        // again.
        cSyscallPollLocker lock;
        EXPECT_FALSE(dca->IsMCAActive());
        EXPECT_EQ(mStrips[0]->GetTop1Text(), "DCA");
        EXPECT_EQ(Fader(), PositionOf(0x7800));
        EXPECT_EQ(Shown(cChannelListener::P_MUTE), 1);
    }
    // Back to a matrix: MCA again, from 0 dB.
    {
        cSyscallPollLocker lock;
        // A value other than 0 dB is planted while MCA mode is off, so that 0x8000 below proves a
        // reset on entry.
        dca->SetMCAValue(0x9000);
    }
    Select(MONO_MATRIX_CHANNEL, 0);
    cSyscallPollLocker lock;
    EXPECT_TRUE(dca->IsMCAActive());
    EXPECT_EQ(dca->GetMCAValue(), 0x8000);
    EXPECT_EQ(Fader(), cStripDCAChannel::MCA_FADER_POSITION);
}

// One combination of switch, activation state and selected mix, with the expected outcome. State 0
// is off, 1 needs the switch as well, and 2 works without it.
struct sActivationCase
{
    // Becomes part of the GoogleTest test name, so it must be unique within the table and hold no
    // spaces or punctuation.
    const char *mName;
    bool mSwitch;
    UBYTE mState;
    eChannelStripType mMix;
    bool mMCA;
};
// The first two rows differ in the switch alone. The group, main and input rows combine the switch
// with the forced state and still expect no MCA, so the mix type can veto both.
const sActivationCase ACTIVATION_CASES[] = {
    {"AllowedWithSwitchOnAux", true, 1, MONO_AUX_CHANNEL, true},
    {"AllowedWithoutSwitch", false, 1, MONO_AUX_CHANNEL, false},
    {"ForcedOnStereoAux", false, 2, STEREO_AUX_CHANNEL, true},
    {"ForcedOnGroup", true, 2, MONO_GROUP_CHANNEL, false},
    {"ForcedOnMain", true, 2, MAIN_CHANNEL, false},
    {"ForcedOnInput", true, 2, INPUT_CHANNEL, false},
    {"OffWithSwitch", true, 0, MONO_AUX_CHANNEL, false},
};
// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in
// testing::Test a second time.
class DCAMCAActivation : public DCAMonitorStrips, public testing::WithParamInterface<sActivationCase>
{
};
TEST_P(DCAMCAActivation, DecidesWhetherTheDCAWorksAsAnMCA)
{
    const sActivationCase &c = GetParam();
    cStripDCAChannel *dca = DCA(3);
    // The strip is connected before the mix and activation change, so its top text has to be right
    // after later changes, not just at connection.
    Show(dca, 0);
    Select(c.mMix, 0);
    SetActivation(dca, c.mSwitch, c.mState);
    cSyscallPollLocker lock;
    EXPECT_EQ(dca->IsMCAActive(), c.mMCA);
    EXPECT_EQ(mStrips[0]->GetTop1Text(), c.mMCA ? "MCA" : "DCA");
}
INSTANTIATE_TEST_SUITE_P(Cases, DCAMCAActivation, testing::ValuesIn(ACTIVATION_CASES),
                         [](const testing::TestParamInfo<sActivationCase> &info) { return info.param.mName; });

// The text holds at most four characters: "StageLft" gives "Stag", while "FoH" fits whole. It must
// also follow a rename of the mix during MCA mode and become empty when the mode ends.
TEST_F(DCAMonitorStrips, TheMCABottomTextIsTheStartOfTheSelectedMixsName)
{
    cStripDCAChannel *dca = DCA(0);
    Show(dca, 0);
    cChannelStripControl *matrix = mChannels->GetChannel(MONO_MATRIX_CHANNEL, 0);
    Send(matrix, 0x1032, {'S', 't', 'a', 'g', 'e', 'L', 'f', 't', 0});
    Select(MONO_MATRIX_CHANNEL, 0);
    SetActivation(dca, false, MCA_ACTIVATION_FORCE_ON_MIX);
    EXPECT_STREQ(dca->GetBottomText(), "Stag");
    EXPECT_EQ(mShown.mBottom, "Stag");
    Send(matrix, 0x1032, {'F', 'o', 'H', 0});
    EXPECT_EQ(mShown.mBottom, "FoH");
    SetActivation(dca, false, MCA_ACTIVATION_OFF);
    EXPECT_EQ(mShown.mBottom, "");
}

// Three messages are sent but two "refused" traces are expected, matching the two empty payloads.
// The unknown state 7 must still leave the DCA at MCA_ACTIVATION_OFF.
TEST_F(DCAMonitorStrips, ActivationMessagesWithoutAByteAreRefused)
{
    cStripDCAChannel *dca = DCA(0);
    Select(MONO_AUX_CHANNEL, 0);
    cTraceCollector traces;
    Send(dca, cStripDCAChannel::P_MCA_SWITCH, {});
    Send(dca, cStripDCAChannel::P_MCA_ACTIVATION, {});
    Send(dca, cStripDCAChannel::P_MCA_ACTIVATION, {7});
    EXPECT_EQ(traces.Count(QStringLiteral("refused")), 2);
    cSyscallPollLocker lock;
    EXPECT_FALSE(dca->IsMCAActive());
    EXPECT_EQ(dca->GetMCAActivationState(), MCA_ACTIVATION_OFF);
}

TEST_F(DCAMonitorStrips, TheLevelCustomRotaryFollowsTheDCAOnlyOutsideMCA)
{
    mSettings.mCustomRotaries[1].mMode = sStripSurfaceSettings::MODE_CHANNEL_LEVEL;
    mSettings.mRotaryFunction = 3;
    cStripDCAChannel *dca = DCA(0);
    Show(dca, 0);
    SendWord(dca, 0x1000, 0x8000);
    {
        cSyscallPollLocker lock;
        dca->RotaryFunctionChange();
        EXPECT_EQ(dca->GetRotaryType(), 10);
        EXPECT_EQ(mStrips[0]->GetLowerDisplayType(), 4);
        EXPECT_EQ(mStrips[0]->GetCustomRotaryValue(1), 0x8000);
    }
    Select(MONO_AUX_CHANNEL, 0);
    SetActivation(dca, false, MCA_ACTIVATION_FORCE_ON_MIX);
    // The level changes to 0x7000 during MCA mode, yet the custom rotary value must remain at the
    // 0x8000 it had before.
    SendWord(dca, 0x1000, 0x7000);
    cSyscallPollLocker lock;
    EXPECT_EQ(dca->GetRotaryType(), 0);
    EXPECT_EQ(mStrips[0]->GetLowerDisplayType(), 0);
    EXPECT_EQ(mStrips[0]->GetCustomRotaryValue(1), 0x8000);
}

// ---- Flashing -------------------------------------------------------------------------

TEST_F(DCAMonitorStrips, ASpilledDCAFlashesOn25TicksAndOff26)
{
    cStripDCAChannel *dca = DCA(5);
    Show(dca, 0);
    // Holds the lock for the whole run of ticks and releases it before the published values are
    // read.
    auto tick = [&](int count) {
        cSyscallPollLocker lock;
        for (int i = 0; i < count; ++i)
            dca->ActionTick();
    };
    {
        cSyscallPollLocker lock;
        dca->SetMixFlashing(true);
        // Drops anything published so far, so the first tick itself has to publish the lit LED.
        mShown.mPublished.clear();
    }
    tick(1);
    EXPECT_EQ(Shown(cChannelListener::P_MIX_LED), 1);
    // Ticks 1 to 25 are lit and 26 to 51 dark, and tick 52 lights again. The checks sit on both
    // sides of each change, so a phase that is one tick too long or short fails.
    tick(24);
    EXPECT_EQ(Shown(cChannelListener::P_MIX_LED), 1);
    tick(1);
    EXPECT_EQ(Shown(cChannelListener::P_MIX_LED), 0);
    tick(25);
    EXPECT_EQ(Shown(cChannelListener::P_MIX_LED), 0);
    tick(1);
    EXPECT_EQ(Shown(cChannelListener::P_MIX_LED), 1);
    {
        cSyscallPollLocker lock;
        dca->SetMixFlashing(false);
    }
    // With a period of 51 ticks, flashing that had simply gone on would be lit at this point, 112
    // ticks after the start. Reading 0 therefore shows that it stopped.
    tick(60);
    EXPECT_EQ(Shown(cChannelListener::P_MIX_LED), 0);
}

// ---- Monitors ------------------------------------------------------------------------

struct sSocketCase
{
    const char *mName;
    eChannelStripType mType;
    UWORD mTable;
    int mEntries;
    int mIndex;
    const char *mText;
};
const sSocketCase SOCKET_CASES[] = {
    {"WedgeOnRackOutput3", MONO_WEDGE_CHANNEL, 0x1089, 32, 2, "R-3"},
    {"IEMOnSurfaceOutput2", STEREO_IEM_CHANNEL, 0x108F, 512, 1, "S-2/"},
    {"IEMOnVJOutput5", STEREO_IEM_CHANNEL, 0x1092, 40, 4, "M-5"},
    {"WedgeOnRemoteLink", MONO_WEDGE_CHANNEL, 0x1090, 32, 0, "PX1-1"},
};
class MonitorSocketText : public DCAMonitorStrips, public testing::WithParamInterface<sSocketCase>
{
protected:
    // Builds a whole table of three bytes per entry, with the source kind in the first. All
    // entries are muted except the chosen one: with 32 entries and index 2, the payload has 96
    // bytes and the kind is at byte 6. The index must be below entries. Call it without the lock,
    // as it drains the messages.
    void Patch(UWORD parameter, int entries, int index, int kind)
    {
        std::vector<UBYTE> payload(size_t(entries) * 3, 0);
        for (int n = 0; n < entries; ++n)
            payload[size_t(n) * 3] = SOURCE_MUTED_CHANNEL;
        payload[size_t(index) * 3] = UBYTE(kind);
        Post(0, mMirror->GetHandle(), mMapper->GetHandle(), parameter, payload);
        Drain();
    }
};
TEST_P(MonitorSocketText, NamesTheFirstOutputCarryingTheMonitor)
{
    const sSocketCase &c = GetParam();
    cChannelStripControl *monitor = mChannels->GetChannel(c.mType, 0);
    EXPECT_STREQ(monitor->GetSocketIDText(), "      ");
    Patch(c.mTable, c.mEntries, c.mIndex, c.mType == MONO_WEDGE_CHANNEL ? SOURCE_WEDGE : SOURCE_IEM);
    {
        cSyscallPollLocker lock;
        // The text is checked after this call, which tells the channels about the table that Patch
        // has delivered.
        mChannels->NewOutputPatch();
    }
    EXPECT_STREQ(monitor->GetSocketIDText(), c.mText);
    // Muting the same entry again must bring back the six blanks, so an old socket name may not
    // linger.
    Patch(c.mTable, c.mEntries, c.mIndex, SOURCE_MUTED_CHANNEL);
    cSyscallPollLocker lock;
    mChannels->NewOutputPatch();
    EXPECT_STREQ(monitor->GetSocketIDText(), "      ");
}
INSTANTIATE_TEST_SUITE_P(Cases, MonitorSocketText, testing::ValuesIn(SOCKET_CASES),
                         [](const testing::TestParamInfo<sSocketCase> &info) { return info.param.mName; });

TEST_F(DCAMonitorStrips, AMonitorStripShowsItsLevelAndIgnoresPAFLAndSafeKeys)
{
    cChannelStripControl *wedge = mChannels->GetChannel(MONO_WEDGE_CHANNEL, 0);
    SendWord(wedge, 0x1000, 0x7400);
    Select(MONO_AUX_CHANNEL, 0);
    cChannelListener *strip = Show(wedge, 0);
    EXPECT_EQ(Fader(), PositionOf(0x7400));
    // The probe watches the parameters that the DCA strip links for PAFL and scene safe. The
    // wedge's expected links contain neither.
    cProbe *rack = Watch(wedge, {0x1013, 0x1015});
    {
        cSyscallPollLocker lock;
        wedge->SurfacePAFL(true, strip);
        wedge->SurfaceSceneSafe(true, strip);
    }
    Drain();
    EXPECT_TRUE(rack->Received().empty());
    EXPECT_EQ(Shown(cChannelListener::P_PAFL), 0);
    EXPECT_EQ(Shown(cChannelListener::P_MIX), 0);
    mSettings.mTextDisplayMode = 1;
    cSyscallPollLocker lock;
    // 0x7400 is 0xC00, or 3072 steps, below 0x8000; at 256 steps per dB that is -12.0 dB.
    EXPECT_STREQ(wedge->GetCurrentTextDisplay().c_str(), "-12.0");
}
} // namespace StripDCAMonitorTest
