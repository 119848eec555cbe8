// Which rack parameters the FX screen's routing controls follow, for each
// kind of source and target an FX unit can be patched to, and that a mix,
// main or input the rack's configuration lacks gives no link.
#include "TouchScreen/Forms/Metering/FXRackLinks.h"

#include "QVTCommon/MixerConfigurationSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FXRackLinksTestDetail
{
// Comparable copy of what a sParameterLinkingCommand says: both ends as path and parameter, and
// its two flags as bools. Each test builds a cFXRackLinks::sContext with Context(), lets
// cFXRackLinks append commands to an empty list, turns that list into sLinks with Links() and
// compares it with the expected vector. Whole vectors are compared, so a missing link, an extra
// one or a changed order fails just as a wrong parameter does.
struct sLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    bool mSync;
    bool mBidirectional;
    // std::vector's comparison relies on this. A field added to the struct has to be added here
    // too, or links that differ only in it would count as equal.
    bool operator==(const sLink &other) const
    {
        return mSource == other.mSource && mSourceParameter == other.mSourceParameter &&
               mDestination == other.mDestination && mDestinationParameter == other.mDestinationParameter &&
               mSync == other.mSync && mBidirectional == other.mBidirectional;
    }
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of sLink;
// otherwise a failed comparison prints raw bytes. std::hex sticks to the stream, hence the
// std::dec before the flags. A link reads, for example, "Rack/Mix Mixer 0x2003 -> Fader 0x1000
// sync both ways".
std::ostream &operator<<(std::ostream &out, const sLink &link)
{
    return out << link.mSource << " 0x" << std::hex << link.mSourceParameter << " -> " << link.mDestination << " 0x"
               << link.mDestinationParameter << std::dec << (link.mSync ? " sync" : "")
               << (link.mBidirectional ? " both ways" : "");
}

// Converts the commands in order and, on the way, checks what holds for each link in these tests:
// it is an addition, not a removal, and it carries a not-found callback. The checks are EXPECTs
// because the ASSERT macros return without a value and so cannot be used in a function that
// returns one.
std::vector<sLink> Links(const cFXRackLinks::tCommands &commands)
{
    std::vector<sLink> links;
    for (const sParameterLinkingCommand &command : commands)
    {
        EXPECT_EQ(command.mRemove, 0);
        EXPECT_TRUE(command.mNotFoundCallBack) << "a link to a missing object would hold the builder up";
        links.push_back({command.mSourcePath, command.mSourceParam, command.mDestinationPath, command.mDestParam,
                         command.mSync != 0, command.mBidirectional != 0});
    }
    return links;
}

// Builds a context on the default mixer configuration. The prefix ends in its slash, so the
// expected paths are "Rack/" followed directly by the object's name. stereoPairs holds zero-based
// pair numbers: pair 1 is inputs 3 and 4, whose strip indexes are 2 and 3.
cFXRackLinks::sContext Context(UBYTE pafl = 1, std::vector<int> stereoPairs = {})
{
    cFXRackLinks::sContext context;
    context.mRackPrefix = "Rack/";
    context.mPAFL = pafl;
    context.mMixer = std::make_shared<sMixerConfigurationSettings>(sMixerConfigurationSettings::Default());
    // The list is captured by value because the function object lives on in the returned context,
    // after the parameter is gone.
    context.mPairLinked = [stereoPairs](int pair) {
        for (int p : stereoPairs)
            if (p == pair)
                return true;
        return false;
    };
    return context;
}

// Destination paths in the order fader, PAFL, mute. The expected links below spell the same three
// strings out.
const cFXRackLinks::sControls CONTROLS{"Fader", "PAFL", "Mute"};
} // namespace FXRackLinksTestDetail

// Strip indexes in the keys count from zero while the object names count from one, so the key
// {INPUT_CHANNEL, 2} gives "Input Channel 03". A direct output gives a fader link alone, with none
// for PAFL or mute.
TEST(FXRackLinks, TheSendPanelFollowsTheMixerOfTheUnitsSource)
{
    using namespace FXRackLinksTestDetail;
    struct sCase
    {
        const char *mWhat;
        int mUnit;
        eAudioSourceType mType;
        sChannelStripKey mKey;
        std::vector<sLink> mLinks;
    };
    // The fader and mute parameters go up by one per channel and the PAFL ones by ten: mix channel
    // 3 has 0x2000 + 3, 0x2040 + 3 and 0xA280 + 30 + 1 = 0xA29F. Group index 12 lies past the ten
    // groups of the default layout, so no link is expected.
    const std::vector<sCase> cases = {
        {"mix channel 3 (group 4) on PAFL bus 1", 0, SOURCE_MONO_GROUP, {MONO_GROUP_CHANNEL, 3},
         {{"Rack/Mix Mixer", 0x2003, "Fader", 0x1000, true, true},
          {"Rack/Mix Mixer", 0xA29F, "PAFL", 0x1000, true, true},
          {"Rack/Mix Mixer", 0x2043, "Mute", 0x1000, true, true}}},
        {"unit 5 fed by its FX send", 5, SOURCE_FX_SEND, {MONO_FX_SEND_CHANNEL, 5},
         {{"Rack/FX Send Mixer", 0x1005, "Fader", 0x1000, true, true},
          {"Rack/FX Send Mixer", 0x1020 + 50 + 1, "PAFL", 0x1000, true, true},
          {"Rack/FX Send Mixer", 0x1015, "Mute", 0x1000, true, true}}},
        {"a group the configuration lacks", 0, SOURCE_MONO_GROUP, {MONO_GROUP_CHANNEL, 12}, {}},
        {"a rack input socket", 0, SOURCE_STAGEBOX_INPUT, {INPUT_CHANNEL, 0}, {}},
        {"another unit's output", 0, SOURCE_FX_RETURN, {FX_RETURN_CHANNEL, 1}, {}},
        {"the direct output of mono input 3", 2, SOURCE_INPUT_DIRECT_OUT, {INPUT_CHANNEL, 2},
         {{"Rack/Direct Output, Input Channel 03", 0x1001, "Fader", 0x1000, true, true}}},
    };
    for (const sCase &c : cases)
    {
        cFXRackLinks::tCommands list;
        cFXRackLinks::AppendSendLinks(list, Context(), c.mUnit, c.mType, c.mKey, CONTROLS);
        EXPECT_EQ(Links(list), c.mLinks) << c.mWhat;
    }
}

// Input 3 of the stereo pair 3/4: the fader follows output 03 both ways and
// drives 04 one way, which is not synced back.
TEST(FXRackLinks, AStereoDirectOutputDrivesTheRightHandOutputOneWay)
{
    using namespace FXRackLinksTestDetail;
    cFXRackLinks::tCommands list;
    // Pair 1 is reported as linked and strip 2 is its left member. The unit is 0 here, so the 03
    // and 04 in the names come from the key and not from the unit's number.
    cFXRackLinks::AppendSendLinks(list, Context(1, {1}), 0, SOURCE_INPUT_DIRECT_OUT, {INPUT_CHANNEL, 2}, CONTROLS);
    EXPECT_EQ(Links(list), (std::vector<sLink>{{"Rack/Direct Output, Input Channel 03", 0x1001, "Fader", 0x1000, true, true},
                                               {"Fader", 0x1000, "Rack/Direct Output, Input Channel 04", 0x1001, false,
                                                false}}));
}

// The target number is passed beside the key because the two can differ: unit 6 has strip index 6
// but target number 12, and the FX return parameters count by the latter.
TEST(FXRackLinks, TheReturnPanelFollowsTheMixerOfTheUnitsTarget)
{
    using namespace FXRackLinksTestDetail;
    struct sCase
    {
        const char *mWhat;
        int mUnit;
        eAudioTargetType mType;
        sChannelStripKey mKey;
        UWORD mNumber;
        std::vector<sLink> mLinks;
    };
    // For unit 6 the offsets come from target number 12: 0x1800 + 12 = 0x180C and 0x1860 + 12 =
    // 0x186C. Group 3 has the same parameter bases as in the send test, now with offset 2. An
    // insert return and an output socket are expected to leave the list empty.
    const std::vector<sCase> cases = {
        {"unit 6 into its FX return", 6, TARGET_FX_RETURN_INPUT, {FX_RETURN_CHANNEL, 6}, 12,
         {{"Rack/FX Return Mixer", 0x180C, "Fader", 0x1000, true, true},
          {"Rack/FX Return Mixer", 0x19B8 + 1, "PAFL", 0x1000, true, true},
          {"Rack/FX Return Mixer", 0x186C, "Mute", 0x1000, true, true}}},
        {"input channel 10", 0, TARGET_INPUT_SOURCE_A, {INPUT_CHANNEL, 9}, 9,
         {{"Rack/Input Mixer", 0x3009, "Fader", 0x1000, true, true},
          {"Rack/Input Mixer", UWORD(13568 + 90 + 1), "PAFL", 0x1000, true, true},
          {"Rack/Input Mixer", 0x3189, "Mute", 0x1000, true, true}}},
        {"group 3's external input", 0, TARGET_MONO_GROUP_EXTERNAL_INPUT, {MONO_GROUP_CHANNEL, 2}, 2,
         {{"Rack/Mix Mixer", 0x2002, "Fader", 0x1000, true, true},
          {"Rack/Mix Mixer", UWORD(0xA280 + 20 + 1), "PAFL", 0x1000, true, true},
          {"Rack/Mix Mixer", 0x2042, "Mute", 0x1000, true, true}}},
        {"an insert return", 0, TARGET_INPUT_INSERT_RETURN_1, {INPUT_CHANNEL, 0}, 0, {}},
        {"an output socket", 0, TARGET_LOCAL_OUTPUT, {NO_CHANNEL_STRIP, 0}, 0, {}},
    };
    for (const sCase &c : cases)
    {
        cFXRackLinks::tCommands list;
        cFXRackLinks::AppendReturnLinks(list, Context(), c.mUnit, c.mType, c.mKey, c.mNumber, CONTROLS);
        EXPECT_EQ(Links(list), c.mLinks) << c.mWhat;
    }
}

// Aux 1 (bus 10 in the default layout, groups first) as the current mix.
TEST(FXRackLinks, TheSendLevelComesFromTheOutputChannelsSendToTheCurrentMix)
{
    using namespace FXRackLinksTestDetail;
    const sChannelStripKey aux{MONO_AUX_CHANNEL, 0};
    // Asked of the configuration rather than written as a number, so the expected parameters below
    // move with the default layout.
    const int bus = sMixerConfigurationSettings::Default().GetBusNumberForMix(aux);
    cFXRackLinks::tCommands input;
    // Strip 9 starts at 9 * 64 = 576 and the bus is added to that: with bus 10 the parameter is
    // 0x9F00 + 586 = 0xA14A.
    cFXRackLinks::AppendCurrentMixLinks(input, Context(), 0, TARGET_INPUT_SOURCE_A, {INPUT_CHANNEL, 9}, 9, aux,
                                        "Level");
    EXPECT_EQ(Links(input), (std::vector<sLink>{{"Rack/Input Mixer", UWORD(0x9F00 + 576 + bus), "Level", 0x1000, true,
                                                 true}}));
    cFXRackLinks::tCommands ret;
    // Unit 3 has target number 6, so its sends start 128 * 3 = 64 * 6 = 384 above the base; with
    // bus 10 that gives 0x33C0 + 394 = 0x354A.
    cFXRackLinks::AppendCurrentMixLinks(ret, Context(), 3, TARGET_FX_RETURN_INPUT, {FX_RETURN_CHANNEL, 3}, 6, aux,
                                        "Level");
    EXPECT_EQ(Links(ret),
              (std::vector<sLink>{{"Rack/FX Return Mixer", UWORD(0x33C0 + 128 * 3 + bus), "Level", 0x1000, true, true}}));
    cFXRackLinks::tCommands none;
    cFXRackLinks::AppendCurrentMixLinks(none, Context(), 0, TARGET_LOCAL_OUTPUT, {NO_CHANNEL_STRIP, 0}, 0, aux, "Level");
    EXPECT_TRUE(none.isEmpty());
}

// A mix's sends are numbered by the mix they go to, so the send from group 2
// to aux 1 is that of mix 10 in the default layout (ten groups first), not
// the aux's own strip number.
TEST(FXRackLinks, TheSendLevelFromAMixTakesTheCurrentMixsMixNumber)
{
    using namespace FXRackLinksTestDetail;
    const sChannelStripKey aux{MONO_AUX_CHANNEL, 0};
    const sChannelStripKey group{MONO_GROUP_CHANNEL, 1};
    const sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    // The case only tells the two numberings apart while the aux's mix number differs from its
    // strip number 0, so both mix numbers are asserted before they are used.
    ASSERT_EQ(mixer.GetNumberOfMixChannel(group), 1);
    ASSERT_EQ(mixer.GetNumberOfMixChannel(aux), 10);
    cFXRackLinks::tCommands list;
    cFXRackLinks::AppendCurrentMixLinks(list, Context(), 0, TARGET_MONO_GROUP_EXTERNAL_INPUT, group, 1, aux, "Level");
    // 0x4280 + 64 + 10 = 0x42CA. Using the aux's strip number instead would give 0x42C0, the send
    // to mix 0.
    EXPECT_EQ(Links(list),
              (std::vector<sLink>{{"Rack/Mix Mixer", UWORD(0x4280 + 64 * 1 + 10), "Level", 0x1000, true, true}}));
}

// An empty name stands for "no insert to follow". It is expected for a right-hand member of a
// linked pair unless pairs are ignored, for a strip outside the configuration and for a source
// that is no insert send.
TEST(FXRackLinks, AnInsertUnitsSwitchFollowsTheInsertIntermediateFeedingIt)
{
    using namespace FXRackLinksTestDetail;
    struct sCase
    {
        const char *mWhat;
        eAudioSourceType mType;
        sChannelStripKey mKey;
        bool mIgnorePairs;
        std::string mName;
    };
    const std::vector<sCase> cases = {
        {"insert A of input 5", SOURCE_INPUT_INSERT_SEND_1, {INPUT_CHANNEL, 4}, false,
         "Rack/Insert 1, Input Channel 05 - Intermediate"},
        {"insert B of input 5", SOURCE_INPUT_INSERT_SEND_2, {INPUT_CHANNEL, 4}, false,
         "Rack/Insert 2, Input Channel 05 - Intermediate"},
        {"the right-hand input of a stereo pair", SOURCE_INPUT_INSERT_SEND_1, {INPUT_CHANNEL, 3}, false, ""},
        {"the right-hand input as a dual-mono second side", SOURCE_INPUT_INSERT_SEND_1, {INPUT_CHANNEL, 3}, true,
         "Rack/Insert 1, Input Channel 04 - Intermediate"},
        {"group 2's insert", SOURCE_MONO_GROUP_INSERT_SEND, {MONO_GROUP_CHANNEL, 1}, false,
         "Rack/Insert, Mix Channel 02 - Intermediate"},
        {"a group the configuration lacks", SOURCE_MONO_GROUP_INSERT_SEND, {MONO_GROUP_CHANNEL, 20}, false, ""},
        {"a mix output", SOURCE_MONO_GROUP, {MONO_GROUP_CHANNEL, 1}, false, ""},
    };
    // Pair 1 is linked in every case. Input 4, strip index 3, is its right-hand member, while
    // input 5 belongs to pair 2 and keeps its own name.
    for (const sCase &c : cases)
        EXPECT_EQ(cFXRackLinks::InsertIntermediateName(Context(1, {1}), c.mType, c.mKey, c.mIgnorePairs), c.mName)
            << c.mWhat;
    EXPECT_EQ(Links({cFXRackLinks::InsertLinkingCommand("Rack/Insert 1, Input Channel 05 - Intermediate", "In")}),
              (std::vector<sLink>{{"Rack/Insert 1, Input Channel 05 - Intermediate", 0x1001, "In", 0x1000, true, true}}));
}

// Without a mixer configuration nothing of the mixes exists.
TEST(FXRackLinks, NoConfigurationMakesNoMixLinks)
{
    using namespace FXRackLinksTestDetail;
    cFXRackLinks::sContext context = Context();
    // Empties only this context's pointer. Group index 3 does give links with the default
    // configuration, as the send test shows, so the empty results below come from the missing
    // mixer.
    context.mMixer.reset();
    cFXRackLinks::tCommands list;
    cFXRackLinks::AppendSendLinks(list, context, 0, SOURCE_MONO_GROUP, {MONO_GROUP_CHANNEL, 3}, CONTROLS);
    cFXRackLinks::AppendReturnLinks(list, context, 0, TARGET_MONO_GROUP_EXTERNAL_INPUT, {MONO_GROUP_CHANNEL, 3}, 3,
                                    CONTROLS);
    // Both calls append to the same list, so one check covers the send and the return side.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(cFXRackLinks::InsertIntermediateName(context, SOURCE_MONO_GROUP_INSERT_SEND, {MONO_GROUP_CHANNEL, 1}, false),
              "");
}
