// The copy/paste/reset name helpers: the rack object of each data type and
// channel (prefix, numbering, sides, trailing blanks), the preamp names of
// every source kind as the rack and surface register them, and the
// channel questions.
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include "Surface/Core/CopyPasteReset/CopyPasteResetHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Fixture that installs its own sources in the helpers' singleton. The source lambdas capture the
// fixture and read its members when called, so a test can change mConfiguration, mPairs or
// mInputSources after SetUp and the next question already sees the change.
class CopyPasteResetHelpers : public testing::Test
{
protected:
    void SetUp() override
    {
        // Mono groups 0-9, stereo group 0 at buses 10 and 11, 3 mono auxes,
        // stereo mains (mode 1) unless a test changes it.
        mConfiguration = MakeMixerConfiguration(10, 1, 0, 0, 3, 0, 1, true, 0, 0, 1);
        // The prefix is a plain string, not a callback. A test that changes it has to call
        // SetHelpers again, as the one for too long names does.
        mSources.mRackPrefix = "rack/";
        mSources.mMixerConfiguration = [this] { return mConfiguration; };
        mSources.mStereoInputPairs = [this] { return mPairs; };
        mSources.mActiveInputSource = [this](UBYTE input) { return mInputSources[input]; };
        mSources.mRackInputSockets = [] { return 48; };
        mSources.mSurfaceAnalogueInputs = [] { return 8; };
        // Slots count from 1 and sockets from 0, so the one socket with a preamp is the one whose
        // object is named "Slot 2 Number 05".
        mSources.mSocketHasPreamp = [](int slot, int socket) { return slot == 2 && socket == 4; };
        mSources.mRackAnalogueInputCard = [](const sAudioSource &) { return true; };
        // With no analogue card here, surface inputs from 8 up get no preamp name, while 0 to 7
        // are covered by the count above.
        mSources.mSurfaceAnalogueInputCard = [](const sAudioSource &) { return false; };
        // Input n is patched to rack socket n, so a preamp's number equals its channel's number.
        // Inputs 48 to 127 point past the 48 sockets and thus have no preamp.
        for (int i = 0; i < 128; ++i)
            mInputSources[i] = {SOURCE_STAGEBOX_INPUT, UWORD(i), 0};
        Helpers()->SetHelpers(mSources);
    }
    // The singleton's lambdas hold this fixture's address, so the instance must go before the
    // fixture does, or the next test could call into a dead object.
    void TearDown() override { cCopyPasteResetHelpers::DeleteInstance(); }

    static cCopyPasteResetHelpers *Helpers() { return cCopyPasteResetHelpers::Instance(); }
    // Numbers count from 0, while the names they produce count from 1. The result of the call is
    // dropped, so a refusal shows up here as an empty string.
    static std::string Name(eCopyPasteResetDataType type, eChannelStripType strip, UBYTE number, bool right = false)
    {
        std::string name;
        Helpers()->GetDataNetObjectName(type, {strip, number}, right, name);
        return name;
    }
    // Returns the preamp's name, or an empty string if the source has none. It goes straight from
    // the source and bypasses the patching in mInputSources.
    static std::string Preamp(eAudioSourceType kind, UWORD number)
    {
        std::string name;
        Helpers()->GetPreampNetObjectNameFromAudioSource({kind, number, 0}, name);
        return name;
    }

    sMixerConfigurationSettings mConfiguration;
    std::array<bool, 64> mPairs{};
    sAudioSource mInputSources[128];
    sCopyPasteResetSources mSources;
};

// One row of the naming table: what is asked for, and the exact name expected, blanks included.
struct sNameCase
{
    eCopyPasteResetDataType mType;
    eChannelStripType mStrip;
    UBYTE mNumber;
    // Matters only where the two sides have objects of their own. The trim of input index 4 moves
    // on to number 06, but its PEQ stays at 05, because a pair shares one PEQ.
    bool mRight;
    const char *mName;
};

TEST_F(CopyPasteResetHelpers, NamesTheRackObjectOfEveryDataType)
{
    // Intermediate objects are numbered by mix bus, not within their channel type. Ten mono groups
    // fill buses 0 to 9, so stereo group 0 starts at bus 10 and is "Mix Channel 11". Mono aux 1
    // follows the two stereo buses at 10 + 2 + 1 = 13 and is "Mix Channel 14". Some objects carry
    // no rack prefix at all, such as the MIDI strip.
    const sNameCase cases[] = {
        {CPR_DATA_TRIM, INPUT_CHANNEL, 4, false, "rack/Digital Attenuator Input Channel 05"},
        {CPR_DATA_TRIM, INPUT_CHANNEL, 4, true, "rack/Digital Attenuator Input Channel 06"},
        {CPR_DATA_PEQ, INPUT_CHANNEL, 4, true, "rack/Parametric EQ, Input Channel 05"},
        {CPR_DATA_GATE, INPUT_CHANNEL, 9, false, "rack/Gate, Input Channel 10"},
        {CPR_DATA_DELAY, INPUT_CHANNEL, 127, false, "rack/Delay, Input Channel 128"},
        {CPR_DATA_PEQ, STEREO_GROUP_CHANNEL, 0, false, "rack/Parametric EQ, Stereo Group Channel 01 Left"},
        {CPR_DATA_PEQ, STEREO_GROUP_CHANNEL, 0, true, "rack/Parametric EQ, Stereo Group Channel 01 Right"},
        {CPR_DATA_PEQ, MONO_AUX_CHANNEL, 2, false, "rack/Parametric EQ, Mono Aux Channel 03 "},
        {CPR_DATA_COMPRESSOR, MAIN_CHANNEL, 0, false, "rack/Compressor, Main Channel 01 Left"},
        {CPR_DATA_COMPRESSOR, MAIN_CHANNEL, 0, true, "rack/Compressor, Main Channel 01 Right"},
        {CPR_DATA_DELAY, MONO_GROUP_CHANNEL, 0, false, "rack/Mix Delay, Mono Group Channel 01 "},
        {CPR_DATA_TRIM, MONO_GROUP_CHANNEL, 1, false, "rack/Digital Attenuator, Mono Group Channel 02 "},
        {CPR_DATA_GEQ, MONO_AUX_CHANNEL, 0, false, "rack/Graphic EQ, Mono Aux Channel 01 "},
        {CPR_DATA_PEQ_LF_GAIN, STEREO_GROUP_CHANNEL, 0, false, "rack/Parametric EQ, Mix Channel 11 - Intermediate"},
        {CPR_DATA_PEQ_LF_GAIN, INPUT_CHANNEL, 0, false, "rack/Parametric EQ, Input Channel 01 - Intermediate"},
        {CPR_DATA_GEQ_BAND_1_GAIN, MONO_AUX_CHANNEL, 1, false, "rack/Graphic EQ, Mix Channel 14 - Intermediate"},
        {CPR_DATA_FX_RETURN_PEQ, FX_RETURN_CHANNEL, 2, true, "rack/Parametric EQ, FX Return Right 03"},
        {CPR_DATA_FX_PEQ_LF_GAIN, FX_RETURN_CHANNEL, 2, false, "rack/Parametric EQ, FX Return 03 - Intermediate"},
        {CPR_DATA_DIRECT_OUT, INPUT_CHANNEL, 0, true, "rack/Direct Output, Input Channel 01"},
        {CPR_DATA_MIX_ASSIGNMENTS, DCA_CHANNEL, 3, false, CopyPasteResetProtocol::MIX_ASSIGNMENTS_NAME},
        {CPR_DATA_MIDI_STRIP, MIDI_STRIP_CHANNEL, 31, false, "Surface Strip, MIDI 32"},
        {CPR_DATA_METERING_BALLISTICS, INPUT_CHANNEL, 0, false, RTAControlProtocol::METERING_REPEATER_NAME},
        {CPR_DATA_AMM, INPUT_CHANNEL, 0, false, "rack/AutoMicMixer"},
        {CPR_DATA_SCENE_STORE_UNDO, INPUT_CHANNEL, 0, false, SceneManagerIntermediateProtocol::OBJECT_NAME},
        {CPR_DATA_PREAMP, INPUT_CHANNEL, 4, false, "rack/RirizOdu Analogue Input, Number 05"},
        {CPR_DATA_PREAMP, INPUT_CHANNEL, 4, true, "rack/RirizOdu Analogue Input, Number 06"},
    };
    for (const sNameCase &c : cases)
        EXPECT_EQ(Name(c.mType, c.mStrip, c.mNumber, c.mRight), c.mName) << c.mName;
}

TEST_F(CopyPasteResetHelpers, CentreMainIsMonoWithATrailingBlank)
{
    // Main mode 4 instead of 1: main index 2 is then a mono channel. Its name keeps the blank that
    // would stand before "Left" or "Right", and dropping it would give a different object name.
    mConfiguration = MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 4, false, 0, 0, 1);
    EXPECT_EQ(Name(CPR_DATA_COMPRESSOR, MAIN_CHANNEL, 2), "rack/Compressor, Main Channel 03 ");
}

TEST_F(CopyPasteResetHelpers, RefusesDataTypesAChannelDoesNotHaveWithOneTrace)
{
    // The number in each trace is the value of the strip type, such as 1 for an input and 8 for a
    // main. The last row casts a number that is no known data type.
    const struct
    {
        eCopyPasteResetDataType mType;
        eChannelStripType mStrip;
        const char *mTrace;
    } cases[] = {
        {CPR_DATA_GATE, MONO_GROUP_CHANNEL, "No Gate for channel type 2"},
        {CPR_DATA_GEQ, INPUT_CHANNEL, "No GEQ for channel type 1"},
        {CPR_DATA_DIRECT_OUT, MAIN_CHANNEL, "No Direct Out for channel type 8"},
        {CPR_DATA_MIDI_STRIP, INPUT_CHANNEL, "No MIDI strip for channel type 1"},
        {CPR_DATA_DYNAMICS_INSERT_A, INPUT_CHANNEL, "No Kiv6 for channel type 1, Num: 0"},
        {CPR_DATA_PREAMP, DCA_CHANNEL, "Channel type 13 cannot have an audio source"},
        {CPR_DATA_GATE_SC_SOURCE, FX_RETURN_CHANNEL, "No Gate SC Source for channel type 12"},
        {eCopyPasteResetDataType(44), INPUT_CHANNEL, "Unknown target data type 44"},
    };
    for (const auto &c : cases)
    {
        // A new collector for each row, so that the count of one belongs to this refusal alone.
        cTraceCollector traces;
        // Starts with old text to show that a refusal clears the caller's string. Name() could not
        // show this, as it begins with an empty one.
        std::string name = "stale";
        EXPECT_FALSE(Helpers()->GetDataNetObjectName(c.mType, {c.mStrip, 0}, false, name)) << c.mTrace;
        EXPECT_TRUE(name.empty());
        EXPECT_EQ(traces.Count(c.mTrace), 1) << c.mTrace;
    }
}

TEST_F(CopyPasteResetHelpers, NamesPreampsAsTheRackAndSurfaceRegisterThem)
{
    // Sockets count from 0, so with 48 of them 47 is the last that gets a name.
    EXPECT_EQ(Preamp(SOURCE_STAGEBOX_INPUT, 0), "rack/RirizOdu Analogue Input, Number 01");
    EXPECT_EQ(Preamp(SOURCE_STAGEBOX_INPUT, 48), "") << "at or above the rack's socket count";
    EXPECT_EQ(Preamp(SOURCE_IO_MODULE_2_INPUT, 4), "rack/RirizOdu Port B Strond Analogue Input, Slot 2 Number 05");
    EXPECT_EQ(Preamp(SOURCE_IO_MODULE_1_INPUT, 4), "") << "socket type 0 has no preamp";
    EXPECT_EQ(Preamp(SOURCE_STROND_1_INPUT, 0), "rack/RirizOdu Strond Analogue Input, Number 01");
    // The second port continues the numbering of the first after 32 inputs: 32 + 0 + 1 = 33.
    EXPECT_EQ(Preamp(SOURCE_STROND_2_INPUT, 0), "rack/RirizOdu Strond Analogue Input, Number 33");
    EXPECT_EQ(Preamp(SOURCE_ZORVANE_INPUT, 7), "Surface Analogue Input, Number 08");
    EXPECT_EQ(Preamp(SOURCE_ZORVANE_INPUT, 12), "") << "no analogue card on the surface's remote I/O";
    EXPECT_EQ(Preamp(SOURCE_FX_RETURN, 0), "");
    std::string name;
    EXPECT_TRUE(Helpers()->GetStageBoxSceneManagerNetObjectName(name));
    EXPECT_EQ(name, "rack/RirizOdu Scene Manager");
}

TEST_F(CopyPasteResetHelpers, InputWithoutPreampIsTracedWithItsNumber)
{
    // Socket 50 lies past the 48 sockets of the rack, which leaves input index 3 without a preamp.
    mInputSources[3] = {SOURCE_STAGEBOX_INPUT, 50, 0};
    cTraceCollector traces;
    EXPECT_FALSE(Helpers()->ChannelHasPreamp({INPUT_CHANNEL, 3}));
    EXPECT_EQ(Name(CPR_DATA_PREAMP, INPUT_CHANNEL, 3), "");
    // The count covers both calls above, so asking and then naming together may leave only one
    // such trace.
    EXPECT_EQ(traces.Count("Channel type 1 number 3 does not have a preamp"), 1);
}

TEST_F(CopyPasteResetHelpers, AnswersWhetherChannelsExistAndAreStereo)
{
    // Pair 0 is input indices 0 and 1. Index 1 is therefore stereo below, and index 2, the first
    // of pair 1, is not.
    mPairs[0] = true;
    // The limits of inputs (128) and FX returns (32) lie above what this configuration sets up,
    // whereas the auxes end at the three configured ones.
    EXPECT_TRUE(Helpers()->ChannelExists({INPUT_CHANNEL, 127}));
    EXPECT_FALSE(Helpers()->ChannelExists({INPUT_CHANNEL, 128}));
    EXPECT_TRUE(Helpers()->ChannelExists({FX_RETURN_CHANNEL, 31}));
    EXPECT_FALSE(Helpers()->ChannelExists({FX_RETURN_CHANNEL, 32}));
    EXPECT_TRUE(Helpers()->ChannelExists({MONO_WEDGE_CHANNEL, 0}));
    EXPECT_FALSE(Helpers()->ChannelExists({MONO_WEDGE_CHANNEL, 1}));
    EXPECT_TRUE(Helpers()->ChannelExists({MONO_AUX_CHANNEL, 2}));
    EXPECT_FALSE(Helpers()->ChannelExists({MONO_AUX_CHANNEL, 3}));
    EXPECT_TRUE(Helpers()->ChannelIsStereo({INPUT_CHANNEL, 1}));
    EXPECT_FALSE(Helpers()->ChannelIsStereo({INPUT_CHANNEL, 2}));
    // FX returns are stereo without any entry in mPairs, which only concerns inputs.
    EXPECT_TRUE(Helpers()->ChannelIsStereo({FX_RETURN_CHANNEL, 5}));
    EXPECT_TRUE(Helpers()->ChannelIsStereo({STEREO_GROUP_CHANNEL, 0}));
    EXPECT_TRUE(Helpers()->ChannelIsStereo({MAIN_CHANNEL, 0}));
    EXPECT_FALSE(Helpers()->ChannelIsStereo({MONO_GROUP_CHANNEL, 0}));
    cTraceCollector traces;
    // Strip type 9 is not one the helpers handle: the answer is no, plus a trace.
    EXPECT_FALSE(Helpers()->ChannelExists({eChannelStripType(9), 0}));
    EXPECT_EQ(traces.Count("Unhandled ChannelStripType:9"), 1);
}

TEST_F(CopyPasteResetHelpers, RefusesANameThatWouldNotFitAnObjectPath)
{
    // The prefix has 121 characters and "Gate, Input Channel 01" another 22, which makes a path of
    // 143. It must be refused whole, not cut short, since a cut name could match some other
    // object.
    mSources.mRackPrefix = std::string(120, 'x') + "/";
    Helpers()->SetHelpers(mSources);
    cTraceCollector traces;
    std::string name = "stale";
    EXPECT_FALSE(Helpers()->GetDataNetObjectName(CPR_DATA_GATE, {INPUT_CHANNEL, 0}, false, name));
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(traces.Count("Object name too long"), 1);
}

TEST_F(CopyPasteResetHelpers, WithoutSourcesEveryAnswerIsThatOfAnEmptyRack)
{
    // Every callback is unset here, so each answer has to come without calling one.
    Helpers()->SetHelpers(sCopyPasteResetSources());
    EXPECT_FALSE(Helpers()->ChannelHasPreamp({INPUT_CHANNEL, 0}));
    EXPECT_FALSE(Helpers()->ChannelIsStereo({INPUT_CHANNEL, 0}));
    EXPECT_FALSE(Helpers()->ChannelExists({MONO_GROUP_CHANNEL, 0}));
    // Naming a gate needs no source, so it still works. The name merely lacks the prefix, which is
    // empty.
    EXPECT_EQ(Name(CPR_DATA_GATE, INPUT_CHANNEL, 0), "Gate, Input Channel 01");
}
} // namespace
