// Control paths translated against fixed configurations: the pairs each
// rule answers, the refusals (status 1 with ("", 0) last), and the list of
// path forms the service offers.
#include "RirizOdu/Core/CustomController/AssignmentHelper.h"
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace PathResolutionTestDetail
{
using CustomController::cAssignmentHelper;
using CustomController::cConfigManagerQVT;
using CustomController::tFXTapFlags;
using CustomController::tNameParamPairs;

const char *const TAP = "Custom Controller Tap Tempo Interface";
const char *const METERS = "RirizOdu Metering Repeater";
const char *const DCA = "DCA Levels and Mutes";

// Four mono groups, two stereo groups, four mono and two stereo FX sends,
// eight mono and two stereo auxes, L, R and M mains (four buses, three
// active), two matrices of each kind and three PAFL buses. Inputs 0/1 and
// 4/5 are stereo pairs.
struct sConfig
{
    sMixerConfigurationSettings mMixer = MakeMixerConfiguration(4, 2, 4, 2, 8, 2, 3, false, 2, 2, 3);
    sInputConfigurationSettings mInput = Paired({0, 2});
    tFXTapFlags mFlags{};

    static sInputConfigurationSettings Paired(std::initializer_list<int> pairs)
    {
        sInputConfigurationSettings input;
        for (int pair : pairs)
            input.mStereo[pair] = 1;
        return input;
    }
};

struct sAnswer
{
    UWORD mStatus = 0;
    tNameParamPairs mPairs;
};

sAnswer Resolve(const std::string &path, const sConfig &config = sConfig())
{
    const cAssignmentHelper helper(config.mMixer, config.mInput);
    sAnswer answer;
    answer.mPairs.emplace_back("left over", 1);
    cConfigManagerQVT::GetNetObjectNameAndParameter(path, config.mMixer, config.mInput, config.mFlags, helper, nullptr,
                                                    answer.mStatus, answer.mPairs);
    return answer;
}

const tNameParamPairs REFUSED{{"", 0}};

struct sCase
{
    const char *mPath;
    tNameParamPairs mPairs; // REFUSED for status 1
};

void ExpectAll(const std::vector<sCase> &cases, const sConfig &config = sConfig())
{
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPath);
        const sAnswer answer = Resolve(c.mPath, config);
        EXPECT_EQ(answer.mPairs, c.mPairs);
        EXPECT_EQ(answer.mStatus, c.mPairs == REFUSED ? 1 : 0);
    }
}

TEST(PathResolution, EachKeywordAnswersItsObjectsAndParameters)
{
    ExpectAll({
        {"custmidi", {{"MIDI Manager", 0x1001}}},
        {"custmidi/anything", {{"MIDI Manager", 0x1001}}},
        {"ammchactive/5", {{"AutoMicMixer", 0x1006}}},
        {"ammchactive/00005", {{"AutoMicMixer", 0x1006}}},
        {"amminout/3", {{"AutoMicMixer", 0x1292}}},
        {"levelup/ip/3", {{"Input Mixer", 0x3003}}},
        {"levelup/ip/3/extra", {{"Input Mixer", 0x3003}}},
        {"faderstart/ip/3", {{"Input Mixer", 0x3003}}},
        {"mute/ip/1", {{"Input Mixer", 0x3180}}},
        {"mute/ip/3", {{"Input Mixer", 0x3183}}},
        {"levelup/ip/1", {{"Input Mixer", 0x3000}}},
        {"pan/mainlevel/ip/0", {{"Input Mixer", 0x3200}}},
        {"mutegrp/0", {{DCA, 0x1038}}},
        {"mutegrp/7", {{DCA, 0x103F}}},
        {"mute/dca/23", {{DCA, 0x1037}}},
        {"paflclear/2", {{DCA, 0x12D6}, {DCA, 0x12CC}}},
        {"scenerecall/0", {{"RirizOdu Scene Manager", 0x1000}}},
        {"scenerecall/499", {{"RirizOdu Scene Manager", 0x1000}}},
        {"scenename/499", {{"Custom Controller Scene Names", 0x11F4}}},
        {"sourcesel/0",
         {{"Source Select Controller 01", 0x1040},
          {"Source Select Controller 01", 0x1041},
          {"Source Select Controller 01", 0x1016},
          {"Source Select Controller 01", 0x102A}}},
        {"taptempo/7/global/lefths", {{TAP, 0x1020}, {TAP, 0x1041}}},
        // Mix numbers: groups 0-3, stereo groups 4-7, FX sends 8-11, auxes 12-19.
        {"mute/aux/3", {{"Mix Mixer", 0x2040 + 15}}},
        {"mute/stgrp/1", {{"Mix Mixer", 0x2040 + 6}}},
        {"mute/fx/2", {{"FX Send Mixer", 0x1012}}},
        // Mains follow the auxes, stereo FX sends and stereo auxes: 28-31.
        {"mute/main/3", {{"Mix Mixer", 0x2040 + 31}}},
        {"mute/stfx/1", {{"FX Send Mixer", 0x1015}}},
        {"mute/fxret/3", {{"FX Return Mixer", 0x1866}}},
        {"meter/postpre/ip/5", {{METERS, 0x100E}}},
        {"meter/postdelay/ip/127", {{METERS, 0x1209 + 127}}},
        {"meter/ /mon/1", {{METERS, 0x1CA2}}},
        {"meter/ /mon/0/lefths", {{METERS, 0x1CAA}}},
        {"meter/ /mon/0/righths", {{METERS, 0x1CB2}}},
        {"meter/ /fxret/3/righths", {{METERS, 5894}}},
        {"meter/ /fxret/2/lefths", {{METERS, 5875 + 16}}},
        {"meter/ /stfx/1/righths", {{METERS, 5866 + 32 + 3}}},
        {"meter/postfad/stgrp/0/righths", {{METERS, 0x15C9 + 4 + 1}}},
        {"meter/postfad/stgrp/0/lefths", {{METERS, 0x15C9 + 4}}},
        {"meter/comp/aux/0", {{METERS, 0x1689 + 12}}},
        {"grmeter/comp/ip/5", {{METERS, 0x140E}, {"Compressor, Input Channel 05", 0x1007}}},
        {"grmeter/gate/ip/5", {{METERS, 0x138E}, {"Gate, Input Channel 05", 0x1009}}},
        {"grmeter/comp/aux/2", {{METERS, 0x1689 + 14}, {"Compressor, Mono Aux Channel 03 ", 0x1007}}},
        {"grmeter/comp/stgrp/1", {{METERS, 0x1689 + 6}, {"Compressor, Stereo Group Channel 02 Left", 0x1007}}},
        {"talkbackassign/grp/0", {{"Channel Mapper", 0x10A6}}},
        {"talkbackassign/aux/0", {{"Channel Mapper", 0x10A6 + 12}}},
        {"channelname/aux/1",
         {{"Mono Aux Channel Name Colour Manager", 0x1041}, {"Mono Aux Channel Name Colour Manager", 0x1001}}},
        {"channellevel/mainlevel/ip/2", {{"Input Channel Name Colour Manager", 0x1082}, {"Input Mixer", 0x3002}}},
        {"pan/outputBal/stgrp/0", {{"Mix Mixer", 0xB1C2 + 4}}},
        {"sendonoff/ip/0/grp/1", {{"Input Mixer", 0x3F00 + 1}}},
        {"sendlevel/ip/2/aux/0", {{"Input Mixer", 2 * 64 + 0x9F00 + 12}}},
    });
}

TEST(PathResolution, RefusalsEndInOneEmptyPair)
{
    ExpectAll({
        {"", REFUSED},
        {"nosuchkeyword/1", REFUSED},
        // Offered as a form, answered only as pan/outputBal.
        {"outputBal/stgrp/0", REFUSED},
        {"levelup/ip/256", REFUSED},
        {"levelup/ip/x", REFUSED},
        {"levelup/ip/-1", REFUSED},
        {"levelup/ip/ 1", REFUSED},
        {"levelup/ip", REFUSED},
        {"ammchactive/123456", REFUSED},
        {"ammchactive/128", REFUSED},
        {"amminout/4", REFUSED},
        {"pan/mainlevel/ip/1", REFUSED},
        {"mutegrp/8", REFUSED},
        {"mutegrp/x", REFUSED},
        {"mute/dca/24", REFUSED},
        {"levelup/dca/24", REFUSED},
        {"paflclear/3", REFUSED},
        {"scenerecall/500", REFUSED},
        {"scenename/500", REFUSED},
        {"sourcesel", REFUSED},
        {"sourcesel/20", REFUSED},
        {"taptempo/7/local/lefths", REFUSED},
        {"taptempo/7/global", REFUSED},
        {"meter/ /fxret/3", REFUSED},
        {"meter/ /fxret/16/lefths", REFUSED},
        {"meter/ /mon/0", REFUSED},
        {"meter/ /mon/2/lefths", REFUSED},
        {"meter/ /stfx/2/lefths", REFUSED},
        {"meter/postfad/ip/0", REFUSED},
        {"meter/postfad/aux/8", REFUSED},
        {"meter/nosuchtap/aux/0", REFUSED},
        {"grmeter/gate/aux/0", REFUSED},
        {"grmeter/limit/ip/0", REFUSED},
        {"talkbackassign/ip/0", REFUSED},
        {"talkbackassign/fx/0", REFUSED},
        {"talkbackassign/dca/0", REFUSED},
        {"mute/aux/8", REFUSED},
        {"mute/main/4", REFUSED},
        {"mute/mon/0", REFUSED},
        {"pan/nosuch/ip/0", REFUSED},
        {"channelname/mon/0", REFUSED},
    });
}

TEST(PathResolution, APairedInputAnswersThroughItsLeftHandSide)
{
    sConfig mono;
    mono.mInput = sInputConfigurationSettings();
    EXPECT_EQ(Resolve("levelup/ip/1", mono).mPairs, (tNameParamPairs{{"Input Mixer", 0x3001}}));
    EXPECT_EQ(Resolve("mute/ip/1", mono).mPairs, (tNameParamPairs{{"Input Mixer", 0x3181}}));
    EXPECT_EQ(Resolve("pan/mainlevel/ip/1", mono).mPairs, (tNameParamPairs{{"Input Mixer", 0x3201}}));
    EXPECT_EQ(Resolve("grmeter/comp/ip/5", mono).mPairs,
              (tNameParamPairs{{METERS, 0x140E}, {"Compressor, Input Channel 06", 0x1007}}));
}

TEST(PathResolution, TheLocalTapTempoNeedsTheUnitsTapDelay)
{
    sConfig config;
    config.mFlags[7] = true;
    ExpectAll({{"taptempo/7/local/lefths", {{TAP, 0x1007}, {TAP, 0x1028}}},
               {"taptempo/7/local/righths", {{TAP, 0x1017}, {TAP, 0x1038}}},
               {"taptempo/6/local/lefths", REFUSED},
               {"taptempo/16/local/lefths", REFUSED}},
              config);
}

TEST(PathResolution, AChannelLevelThatFailsAfterItsColourKeepsTheColourPair)
{
    // Main 3 has a name and colour entry but no strip: three of four active.
    const sAnswer answer = Resolve("channellevel/mainlevel/main/3");
    EXPECT_EQ(answer.mStatus, 1);
    EXPECT_EQ(answer.mPairs, (tNameParamPairs{{"Main Channel Name Colour Manager", 0x1009}, {"", 0}}));
    EXPECT_EQ(Resolve("channellevel/mainlevel/main/4").mPairs, REFUSED);
    EXPECT_EQ(Resolve("channellevel/sendlevel/ip/0").mPairs,
              (tNameParamPairs{{"Input Channel Name Colour Manager", 0x1080}, {"", 0}}));
}

TEST(PathResolution, AMixKindWithoutStripsRefusesMuteAndMeters)
{
    sConfig config;
    config.mMixer.mNumberOfMonoMatrices = 0;
    config.mMixer.mNumberOfStereoAuxes = 0;
    ExpectAll({{"mute/mtx/0", REFUSED},
               {"meter/postpre/mtx/0", REFUSED},
               {"mute/staux/0", REFUSED},
               {"meter/postpre/staux/0/lefths", REFUSED},
               {"grmeter/comp/mtx/0", REFUSED}},
              config);
}

TEST(PathResolution, StereoFXMetersNeverReachPastTheSixteenthNumber)
{
    // More FX sends than units, as a peer may claim: no meter of another type.
    sConfig config;
    config.mMixer.mNumberOfMonoFXSends = 15;
    config.mMixer.mNumberOfStereoFXSends = 2;
    EXPECT_EQ(Resolve("meter/ /stfx/0/lefths", config).mStatus, 0);
    EXPECT_EQ(Resolve("meter/ /stfx/1/lefths", config).mPairs, REFUSED);
}

TEST(PathResolution, TheStereoMainsCompressorIsNamedByItsLeftHandSide)
{
    sConfig config;
    config.mMixer = MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 5, true, 0, 0, 1);
    const char *const expected[] = {"Compressor, Main Channel 01 Left", "Compressor, Main Channel 01 Left",
                                    "Compressor, Main Channel 03 ",     "Compressor, Main Channel 04 ",
                                    "Compressor, Main Channel 05 Left", "Compressor, Main Channel 05 Left"};
    for (int main = 0; main < 6; ++main)
    {
        std::string name;
        UWORD status = 1;
        cConfigManagerQVT::GetMixCompressorName("main", name, main, status, config.mMixer);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(name, expected[main]) << main;
    }
    std::string name;
    UWORD status = 0;
    cConfigManagerQVT::GetMixCompressorName("fx", name, 0, status, config.mMixer);
    EXPECT_EQ(status, 1);
}

TEST(PathResolution, NumbersAreOneToFiveDigits)
{
    const std::vector<std::pair<std::string, int>> cases{{"0", 0},      {"00005", 5}, {"99999", 99999}, {"", -1},
                                                         {"123456", -1}, {"+1", -1},   {"1 ", -1},       {"1a", -1}};
    for (const auto &[text, value] : cases)
        EXPECT_EQ(cConfigManagerQVT::ToPositiveInt(text), value) << text;
    EXPECT_EQ(cConfigManagerQVT::ToChannelStripType("mon", 0), MONO_WEDGE_CHANNEL);
    EXPECT_EQ(cConfigManagerQVT::ToChannelStripType("mon", 1), STEREO_IEM_CHANNEL);
    EXPECT_EQ(cConfigManagerQVT::ToChannelStripType("mon", 255), NO_CHANNEL_STRIP);
    EXPECT_EQ(cConfigManagerQVT::ToChannelStripType("IP", 255), NO_CHANNEL_STRIP);
}

TEST(PathCatalogue, HoldsElevenHundredNineteenFormsInByteOrder)
{
    const std::vector<std::string> &forms = cConfigManagerQVT::mAllObjectRequestRegExpStrs;
    ASSERT_EQ(forms.size(), 1119u);
    EXPECT_TRUE(std::is_sorted(forms.begin(), forms.end()));
    EXPECT_EQ(std::adjacent_find(forms.begin(), forms.end()), forms.end());
    EXPECT_EQ(forms[0], "ammchactive/\\d+");
    EXPECT_EQ(forms[1], "amminout/\\d+");
    EXPECT_EQ(forms[2], "channellevel/mainlevel/aux/\\d+");
    EXPECT_EQ(forms.back(), "taptempo/\\d+/local/righths");
    EXPECT_EQ(std::count_if(forms.begin(), forms.end(),
                            [](const std::string &f) { return f.rfind("sendonoff/", 0) == 0; }),
              144);
}

TEST(PathCatalogue, EveryFormTranslatesOrRefusesCleanly)
{
    // Each form with small numbers: the answer is never empty and a refusal
    // ends in ("", 0). Of the forms that name one strip, only those whose
    // rule does not serve every strip word never resolve: gates of mixes,
    // pans and balances of strips without them, talkback of inputs, FX and
    // DCAs, and the plain balance form that no rule answers.
    sConfig config;
    config.mFlags.fill(true);
    std::vector<std::string> neverResolved;
    for (const std::string &form : cConfigManagerQVT::mAllObjectRequestRegExpStrs)
    {
        bool any = false;
        for (const char *number : {"0", "1", "2"})
        {
            const std::string path = std::regex_replace(form, std::regex(R"(\\d\+)"), number);
            const sAnswer answer = Resolve(path, config);
            ASSERT_FALSE(answer.mPairs.empty()) << path;
            if (answer.mStatus == 0)
                any = true;
            else
                EXPECT_EQ(answer.mPairs.back(), (std::pair<std::string, UWORD>("", 0))) << path;
        }
        if (!any && form.find("send") == std::string::npos)
            neverResolved.push_back(form);
    }
    const std::vector<std::string> prefixes{"grmeter/gate/", "outputBal/", "pan/mainlevel/", "pan/outputBal/",
                                            "talkbackassign/"};
    EXPECT_EQ(neverResolved.size(), 40u);
    for (const std::string &form : neverResolved)
        EXPECT_TRUE(std::any_of(prefixes.begin(), prefixes.end(),
                                [&form](const std::string &p) { return form.rfind(p, 0) == 0; }))
            << form;
    for (const char *form : {"grmeter/gate/ip/\\d+", "pan/mainlevel/fxret/\\d+", "pan/outputBal/main/\\d+",
                             "talkbackassign/main/\\d+"})
        EXPECT_EQ(std::count(neverResolved.begin(), neverResolved.end(), form), 0) << form;
}
} // namespace PathResolutionTestDetail

namespace PathResolutionTestDetail
{
TEST(AssignmentHelper, AStripWithoutAMixHasNoTalkbackAssignParameter)
{
    // A wedge may be assigned but has no mix: no parameter past the mapper's.
    const cAssignmentHelper helper(sMixerConfigurationSettings::Default(), sInputConfigurationSettings());
    EXPECT_EQ(helper.GetTalkbackAssignParameter({MONO_WEDGE_CHANNEL, 0}), 0);
    EXPECT_EQ(helper.GetTalkbackAssignParameter({STEREO_IEM_CHANNEL, 1}), 0);
    EXPECT_EQ(helper.GetTalkbackAssignParameter({MONO_AUX_CHANNEL, 0}), 0x10A6 + 10);
}
} // namespace PathResolutionTestDetail
