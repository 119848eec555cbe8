/*
 * Checks the helpers that turn a channel strip into a net object name and a parameter number, and
 * the factory that turns a soft setting into a soft control. The first tests need no running core:
 * they ask a base helper object for numbers and names and compare them with fixed values, and they
 * check what is traced when there is no answer. The fixture tests run with a core, because there
 * the helpers and controls are net objects that link and receive messages. They create and call
 * these under the poll lock and release it before settling, so that messages can be delivered.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControlFactory.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace SoftControlTestDetail
{
// Two mono auxes, a stereo main, two mono matrices; inputs 4 and 5 a pair.
sMixerConfigurationSettings Mixer() { return MakeMixerConfiguration(0, 0, 2, 0, 2, 0, 1, true, 2, 0, 1); }
// mStereo has one flag per pair, so index 2 couples inputs 2 * 2 = 4 and 5. Input 5 is then
// answered with the numbers of input 4.
sInputConfigurationSettings Inputs()
{
    sInputConfigurationSettings inputs;
    inputs.mStereo[2] = 1;
    return inputs;
}

// Records each call, repeats included, so a test can compare the whole sequence and notice one
// call too many. It needs no lock, as the test that uses it calls the control itself while holding
// the poll lock.
class cRecordingLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD index, eRGBLEDColours colour) override { mCalls.emplace_back(index, colour); }
    std::vector<std::pair<UWORD, eRGBLEDColours>> mCalls;
};

// Counts the two notices apart, so a send switch announced as a return would be noticed.
class cShortFXCounter : public cSCAHShortFXListener
{
public:
    void ShortFXSendChanged() override { ++mSends; }
    void ShortFXReturnChanged() override { ++mReturns; }
    int mSends = 0;
    int mReturns = 0;
};

// The cast also accepts numbers that name no strip type, such as the 9 used below to provoke a
// trace.
constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }
} // namespace SoftControlTestDetail

TEST(SoftControlAssignmentHelpers, StripsReachTheMixersAtTheirProtocolsNumbers)
{
    using namespace SoftControlTestDetail;
    // The prefix goes in front of the object names exactly as given, so it has to bring its own
    // separator.
    const cSoftControlAssignmentHelpersBase helpers(Mixer(), Inputs(), "rack/", false);
    struct sCase
    {
        const char *mName;
        UWORD mGot;
        UWORD mExpected;
    };
    // A strip's number is added to the start of a block: the gain of input 6 is 0x3000 + 6. Input
    // 5 answers as input 4, so its mute ends in 4. FX return 3 counts by its left input, 3 * 2 =
    // 6, hence 0x1886 and 0x1866. PAFL switches come ten to a strip: index 3 of DCA 5 lies 5 * 10
    // + 3 = 53 = 0x35 past 0x1040, at 0x1075. The answer 0 means there is no such parameter, as
    // for the pan of a mono aux or a strip beyond the last.
    const sCase cases[] = {
        {"mute of input 5 in the pair 4/5", helpers.GetMuteParameter(Key(INPUT_CHANNEL, 5)), 0x3184},
        {"gain of input 6", helpers.GetGainParameter(Key(INPUT_CHANNEL, 6)), 0x3006},
        {"pan of FX return 3", helpers.GetPanParameter(Key(FX_RETURN_CHANNEL, 3)), 0x1886},
        {"mute of FX return 3", helpers.GetMuteParameter(Key(FX_RETURN_CHANNEL, 3)), 0x1866},
        {"PAFL 3 of DCA 5", helpers.GetPAFLParameter(Key(DCA_CHANNEL, 5), 3), 0x1075},
        {"mute of the IEM", helpers.GetMuteParameter(Key(STEREO_IEM_CHANNEL, 1)), 0x1003},
        {"send on, input 3 to DCA 2", helpers.GetSendOnParameter(Key(INPUT_CHANNEL, 3), Key(DCA_CHANNEL, 2)), 0xDF62},
        {"send on, input 5 to the wedge", helpers.GetSendOnParameter(Key(INPUT_CHANNEL, 5), Key(MONO_WEDGE_CHANNEL, 0)),
         0xEF84},
        {"send on, FX return 1 to the IEM",
         helpers.GetSendOnParameter(Key(FX_RETURN_CHANNEL, 1), Key(STEREO_IEM_CHANNEL, 0)), 0x4802},
        {"send pan to a mono aux", helpers.GetSendPanParameter(Key(INPUT_CHANNEL, 0), Key(MONO_AUX_CHANNEL, 0)), 0},
        {"pan of a mono aux", helpers.GetPanParameter(Key(MONO_AUX_CHANNEL, 0)), 0},
        {"input 200, beyond the last", helpers.GetMuteParameter(Key(INPUT_CHANNEL, 200)), 0},
        {"FX return 16, beyond the short FX tables", helpers.GetMuteParameter(Key(FX_RETURN_CHANNEL, 16)), 0},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(c.mGot, c.mExpected) << c.mName;

    EXPECT_EQ(helpers.GetMuteNetObjectName(Key(INPUT_CHANNEL, 5)), "rack/Input Mixer");
    // The object depends on the destination as well as the source: input sends to a matrix go
    // through a proxy, those to an aux stay in the input mixer.
    EXPECT_EQ(helpers.GetSendGainNetObjectName(Key(INPUT_CHANNEL, 1), Key(MONO_MATRIX_CHANNEL, 0)),
              "rack/Input to Matrix Proxy");
    EXPECT_EQ(helpers.GetSendGainNetObjectName(Key(INPUT_CHANNEL, 1), Key(MONO_AUX_CHANNEL, 0)), "rack/Input Mixer");
    // An empty name is the counterpart of parameter 0 for a strip that cannot be reached.
    EXPECT_EQ(helpers.GetNetObjectName(Key(FX_RETURN_CHANNEL, 16)), "");
    // Units count from 0 and their object names from 01, so unit 4 is manager 05.
    EXPECT_EQ(helpers.GetFXUnitNetObjectName(4), "rack/FX Manager 05");
    EXPECT_EQ(helpers.GetZerodBNetObjectName(), "rack/Zero dB Mic-Pre");
    EXPECT_EQ(helpers.GetDefaultMixChannel(), Key(MAIN_CHANNEL, 0));
    // The right half of a pair moves to its left half; this is why the mute of input 5 above ends
    // in 4.
    EXPECT_EQ(helpers.AdjustChannelStripKey(Key(INPUT_CHANNEL, 5)), Key(INPUT_CHANNEL, 4));
}

TEST(SoftControlAssignmentHelpers, WhatCannotBeReachedGivesNothingWithItsTraceUnlessQuiet)
{
    using namespace SoftControlTestDetail;
    struct sCase
    {
        const char *mName;
        // Takes the helpers as an argument, so that the same question can go to a tracing instance
        // and to a quiet one.
        std::function<UWORD(const cSoftControlAssignmentHelpersBase &)> mAsk;
        const char *mTrace;
    };
    // Each question must come out as 0. The FX unit case returns the length of the name, so that
    // an empty name gives 0 too. The type numbers in the expected texts are strip type values: 4
    // for a mono aux, 13 for a DCA.
    const sCase cases[] = {
        {"PAFL of a wedge", [](const auto &h) { return h.GetPAFLParameter(Key(MONO_WEDGE_CHANNEL, 0), 0); },
         "Cannot PAFL a monitor channel"},
        // Index 10 would be the next strip's first PAFL switch.
        {"PAFL index 10", [](const auto &h) { return h.GetPAFLParameter(Key(INPUT_CHANNEL, 0), 10); }, "PAFL 10 out of range"},
        {"strip type 9", [](const auto &h) { return h.GetMuteParameter(Key(9, 0)); }, "Unsupported channel type"},
        {"an aux sending to an aux",
         [](const auto &h) { return h.GetSendGainParameter(Key(MONO_AUX_CHANNEL, 0), Key(MONO_AUX_CHANNEL, 1)); },
         "Cannot send channel type 4 to Aux/FX Send channel"},
        {"a DCA sending to a group",
         [](const auto &h) { return h.GetSendOnParameter(Key(DCA_CHANNEL, 0), Key(MAIN_CHANNEL, 0)); },
         "Cannot send channel type 13 to Aux/FX/Main Send channel"},
        {"FX unit 16",
         [](const auto &h) { return UWORD(h.GetFXUnitNetObjectName(16).size()); }, "FXUnit 16 is not valid"},
    };
    for (const sCase &c : cases)
    {
        {
            // The scope ends this collector before the quiet run starts its own, so the two counts
            // stay apart.
            cTraceCollector traces;
            const cSoftControlAssignmentHelpersBase helpers(Mixer(), Inputs(), "", false);
            EXPECT_EQ(c.mAsk(helpers), 0) << c.mName;
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1) << c.mName;
        }
        cTraceCollector traces;
        // Differs from the helpers above in the last argument alone: the answers stay the same,
        // but the trace is left out.
        const cSoftControlAssignmentHelpersBase quiet(Mixer(), Inputs(), "", true);
        EXPECT_EQ(c.mAsk(quiet), 0) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("")), 0) << c.mName << ": the quiet helper traced";
    }
}

// A key set to a function before its channel is chosen names no strip: it
// reaches nothing, as a strip the configuration lacks does, and says so in
// no trace, so that a key stored that way prints nothing at every boot.
TEST(SoftControlAssignmentHelpers, AKeyThatNamesNoStripReachesNothingQuietly)
{
    using namespace SoftControlTestDetail;
    cTraceCollector traces;
    // Quiet mode is off here, so the silence must come from the key itself. With the unknown strip
    // type 9, the same kind of helpers trace the mute question.
    const cSoftControlAssignmentHelpersBase helpers(Mixer(), Inputs(), "", false);
    const sChannelStripKey none = Key(NO_CHANNEL_STRIP, 0);
    EXPECT_EQ(helpers.GetNetObjectName(none), "");
    EXPECT_EQ(helpers.GetMuteParameter(none), 0);
    EXPECT_EQ(helpers.GetGainParameter(none), 0);
    EXPECT_EQ(helpers.GetPanParameter(none), 0);
    EXPECT_EQ(helpers.GetPAFLParameter(none, 0), 0);
    EXPECT_EQ(helpers.GetChannelParameterOffset(none), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("")), 0);
}

// One of every mix kind, the centre main selecting apart (mode 3): mixes
// by number mono group 0, stereo group 1, mono FX sends 3 and 4, mono aux
// 5, stereo FX send 6, stereo aux 8, mains 10 (left/right) and 12
// (centre), mono matrix 16, stereo matrix 17.
namespace SoftControlTestDetail
{
// A stereo mix takes up two numbers: the stereo group holds 1 and 2, so the FX sends start at 3,
// and left/right holds 10 and 11, which puts the centre at 12. The seventh argument is the mode of
// the mains.
sMixerConfigurationSettings EveryMixKind() { return MakeMixerConfiguration(1, 1, 2, 1, 1, 1, 3, true, 1, 1, 1); }
} // namespace SoftControlTestDetail

TEST(SoftControlAssignmentHelpers, EverySendReachesItsSourcesBlockAtTheDestinationsMix)
{
    using namespace SoftControlTestDetail;
    const cSoftControlAssignmentHelpersBase helpers(EveryMixKind(), Inputs(), "", false);
    // Strip numbers count within their own kind, so the stereo group is number 0 here although it
    // is mix 1. Within the mains, number 0 is left/right and number 2 the centre.
    const sChannelStripKey monoGroup = Key(MONO_GROUP_CHANNEL, 0), stereoGroup = Key(STEREO_GROUP_CHANNEL, 0);
    const sChannelStripKey monoAux = Key(MONO_AUX_CHANNEL, 0), stereoAux = Key(STEREO_AUX_CHANNEL, 0);
    const sChannelStripKey monoFX1 = Key(MONO_FX_SEND_CHANNEL, 1), stereoFX = Key(STEREO_FX_SEND_CHANNEL, 0);
    const sChannelStripKey leftRight = Key(MAIN_CHANNEL, 0), centre = Key(MAIN_CHANNEL, 2);
    const sChannelStripKey monoMatrix = Key(MONO_MATRIX_CHANNEL, 0), stereoMatrix = Key(STEREO_MATRIX_CHANNEL, 0);
    const sChannelStripKey wedge = Key(MONO_WEDGE_CHANNEL, 0), iem = Key(STEREO_IEM_CHANNEL, 0);
    const auto input = [](UBYTE n) { return Key(INPUT_CHANNEL, n); };
    const auto fxReturn = [](UBYTE n) { return Key(FX_RETURN_CHANNEL, n); };
    const auto dca = [](UBYTE n) { return Key(DCA_CHANNEL, n); };
    // Sends to the mains have blocks of their own: input 7 gives 0x3087 for left/right and 0x3107
    // for the centre, two blocks 0x80 apart. PAFL switches again come ten to a strip, counted by
    // mix for a main: index 2 of the centre lies 12 * 10 + 2 = 122 = 0x7A past 0xA280, at 0xA2FA.
    struct sCase
    {
        const char *mName;
        UWORD mGot;
        UWORD mExpected;
    };
    // Sends to groups, auxes, FX sends and matrices step 64 per source, plus the destination's
    // mix. Input 3 to the stereo aux ends in 3 * 64 + 8 = 0xC8. Input 5 counts as 4, so its pan to
    // the stereo FX send lies 4 * 64 + 6 = 0x106 past 0xBF00, at 0xC006. A mix as source counts by
    // its mix number: stereo group (1) and mono aux (5) reach the stereo matrix at 0x62D1 and
    // 0x63D1, which are 4 * 64 = 0x100 apart.
    const sCase cases[] = {
        {"gain, input 3 to the stereo aux", helpers.GetSendGainParameter(input(3), stereoAux), 0x9FC8},
        {"gain, stereo group to the mono aux", helpers.GetSendGainParameter(stereoGroup, monoAux), 0x42C5},
        {"gain, FX return 2 to mono FX send 1", helpers.GetSendGainParameter(fxReturn(2), monoFX1), 0x34C4},
        {"gain, input 3 to the stereo matrix", helpers.GetSendGainParameter(input(3), stereoMatrix), 0x50D1},
        {"gain, the centre main to the mono matrix", helpers.GetSendGainParameter(centre, monoMatrix), 0x8590},
        {"gain, FX return 1 to the stereo matrix", helpers.GetSendGainParameter(fxReturn(1), stereoMatrix), 0x5971},
        {"pan, input 5 of the pair to the stereo FX send", helpers.GetSendPanParameter(input(5), stereoFX), 0xC006},
        {"pan, mono group to the stereo aux", helpers.GetSendPanParameter(monoGroup, stereoAux), 0x5288},
        {"pan, FX return 3 to the stereo aux", helpers.GetSendPanParameter(fxReturn(3), stereoAux), 0x3D48},
        {"pan, input 2 to the stereo matrix", helpers.GetSendPanParameter(input(2), stereoMatrix), 0x7091},
        {"pan, FX return 0 to the stereo matrix", helpers.GetSendPanParameter(fxReturn(0), stereoMatrix), 0x60F1},
        {"pan, stereo aux to the stereo matrix", helpers.GetSendPanParameter(stereoAux, stereoMatrix), 0x9491},
        {"pan, input 2 to the mono matrix", helpers.GetSendPanParameter(input(2), monoMatrix), 0},
        {"on, input 5 of the pair to the stereo group", helpers.GetSendOnParameter(input(5), stereoGroup), 0x4001},
        {"on, FX return 1 to the mono group", helpers.GetSendOnParameter(fxReturn(1), monoGroup), 0x1C40},
        {"on, input 1 to the mono aux", helpers.GetSendOnParameter(input(1), monoAux), 0x5F45},
        {"on, stereo group to the stereo FX send", helpers.GetSendOnParameter(stereoGroup, stereoFX), 0x22C6},
        {"on, FX return 2 to the stereo aux", helpers.GetSendOnParameter(fxReturn(2), stereoAux), 0x24C8},
        {"on, input 7 to the centre", helpers.GetSendOnParameter(input(7), centre), 0x3107},
        {"on, input 7 to left/right", helpers.GetSendOnParameter(input(7), leftRight), 0x3087},
        {"on, mono group to the centre", helpers.GetSendOnParameter(monoGroup, centre), 0x20C0},
        {"on, FX return 3 to the centre", helpers.GetSendOnParameter(fxReturn(3), centre), 0x1846},
        {"on, FX return 3 to left/right", helpers.GetSendOnParameter(fxReturn(3), leftRight), 0x1826},
        {"on, input 2 to the mono matrix", helpers.GetSendOnParameter(input(2), monoMatrix), 0x1090},
        {"on, stereo group to the stereo matrix", helpers.GetSendOnParameter(stereoGroup, stereoMatrix), 0x62D1},
        {"on, FX return 1 to the mono matrix", helpers.GetSendOnParameter(fxReturn(1), monoMatrix), 0x4970},
        {"on, mono aux to the stereo matrix", helpers.GetSendOnParameter(monoAux, stereoMatrix), 0x63D1},
        {"on, FX return 1 to DCA 4", helpers.GetSendOnParameter(fxReturn(1), dca(4)), 0x4404},
        {"on, stereo group to DCA 3", helpers.GetSendOnParameter(stereoGroup, dca(3)), 0xA841},
        {"on, stereo FX send to DCA 2", helpers.GetSendOnParameter(stereoFX, dca(2)), 0x1182},
        {"on, mono matrix to DCA 0", helpers.GetSendOnParameter(monoMatrix, dca(0)), 0xA790},
        {"on, stereo group to the wedge", helpers.GetSendOnParameter(stereoGroup, wedge), 0xB043},
        {"on, mono FX send 1 to the wedge", helpers.GetSendOnParameter(monoFX1, wedge), 0x1371},
        {"on, FX return 2 to the wedge", helpers.GetSendOnParameter(fxReturn(2), wedge), 0x47E4},
        {"on, left/right to the IEM", helpers.GetSendOnParameter(leftRight, iem), 0xB08C},
        {"on, stereo FX send to the IEM", helpers.GetSendOnParameter(stereoFX, iem), 0x1382},
        {"on, input 9 to the IEM", helpers.GetSendOnParameter(input(9), iem), 0xF009},
        {"mute of the stereo group", helpers.GetMuteParameter(stereoGroup), 0x2041},
        {"pan of the stereo group", helpers.GetPanParameter(stereoGroup), 0x2101},
        {"PAFL 2 of the centre", helpers.GetPAFLParameter(centre, 2), 0xA2FA},
        {"mute of the stereo FX send", helpers.GetMuteParameter(stereoFX), 0x1012},
        {"PAFL 1 of mono FX send 1", helpers.GetPAFLParameter(monoFX1, 1), 0x102B},
        {"PAFL 0 of FX return 2", helpers.GetPAFLParameter(fxReturn(2), 0), 0x1968},
        {"PAFL 9 of input 5 of the pair", helpers.GetPAFLParameter(input(5), 9), 0x3531},
        {"gain of DCA 7", helpers.GetGainParameter(dca(7)), 0x1007},
        {"gain of the IEM", helpers.GetGainParameter(iem), 0x1002},
        {"talkback assign of the stereo aux", helpers.GetTalkbackAssignParameter(stereoAux), 0x10AE},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(c.mGot, c.mExpected) << c.mName;

    // FX sends, FX returns and mixes keep these sends in their own mixer; an input reaches a
    // matrix through the proxy. With an empty prefix the names come out bare.
    EXPECT_EQ(helpers.GetSendOnNetObjectName(stereoFX, dca(2)), "FX Send Mixer");
    EXPECT_EQ(helpers.GetSendOnNetObjectName(input(2), monoMatrix), "Input to Matrix Proxy");
    EXPECT_EQ(helpers.GetSendGainNetObjectName(fxReturn(1), stereoMatrix), "FX Return Mixer");
    EXPECT_EQ(helpers.GetSendPanNetObjectName(stereoAux, stereoMatrix), "Mix Mixer");
    EXPECT_EQ(helpers.GetNetObjectName(dca(7)), "DCA Levels and Mutes");
    EXPECT_EQ(helpers.GetNetObjectName(wedge), "Monitor Mixer");
    EXPECT_EQ(helpers.GetTalkbackAssignNetObjectName(stereoAux), "Channel Mapper");
    // A DCA has no talkback assign, so there is no object to name.
    EXPECT_EQ(helpers.GetTalkbackAssignNetObjectName(dca(0)), "");
}

// The members build on one another: controls are given the helpers, and the helpers link to the
// mapper probe if there is one. A test fills just the members it needs, and an empty one does no
// harm in TearDown.
class SoftControls : public testing::Test
{
protected:
    void TearDown() override
    {
        // Released against that order, controls first, because they were given a raw pointer to
        // the helpers.
        cSyscallPollLocker lock;
        mControls.clear();
        mHelpers.reset();
        mMapper.reset();
    }
    // With the default prefix the helpers look for rack objects under bare names. For them to link
    // to mMapper, the probe has to exist first and the prefix has to match the start of its name.
    void MakeHelpers(const std::string &prefix = "",
                     const sMixerConfigurationSettings &mixer = SoftControlTestDetail::Mixer())
    {
        cSyscallPollLocker lock;
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Test Soft Control Helpers", prefix, "Metering Repeater",
                                                                "Surface MIDI Manager", "Surface Scene Manager",
                                                                mixer, SoftControlTestDetail::Inputs());
    }

    // Declared first and so destroyed after the net objects below, including any that a test
    // leaves behind.
    cCoreRunner mCore;
    std::unique_ptr<cProbe> mMapper;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    // Keeps a test's controls until TearDown, which still runs after a failed assertion and frees
    // them under the lock.
    std::vector<tNetObjectPtr<cSoftControl>> mControls;
};

TEST_F(SoftControls, AnLEDShowsItsColourOnlyWhileLitAndGoesDarkWithItsControl)
{
    SoftControlTestDetail::cRecordingLEDs leds;
    const cUnusedSoftSetting setting(RGB_LED_GREEN);
    // Held to the end of the test, as the control is created, called and released directly from
    // here.
    cSyscallPollLocker lock;
    auto control = MakeNetObject<cUnusedSoftControl>("Test Soft LED Control 4", setting, 4, true, &leds);
    // Red set while dark sends off. The first true sends red, the second nothing. Blue set while
    // lit shows at once, and false sends off. White set while dark sends off again, and the next
    // true sends white. Releasing the lit control sends off. These are the seven calls expected
    // below, all with the control's index 4.
    control->SetLEDColour(RGB_LED_RED);
    control->SetLEDState(true);
    control->SetLEDState(true);
    control->SetLEDColour(RGB_LED_BLUE);
    control->SetLEDState(false);
    control->SetLEDColour(RGB_LED_WHITE);
    control->SetLEDState(true);
    control.reset();
    using tCall = std::pair<UWORD, eRGBLEDColours>;
    EXPECT_EQ(leds.mCalls, (std::vector<tCall>{{4, RGB_LED_OFF},
                                               {4, RGB_LED_RED},
                                               {4, RGB_LED_BLUE},
                                               {4, RGB_LED_OFF},
                                               {4, RGB_LED_OFF},
                                               {4, RGB_LED_WHITE},
                                               {4, RGB_LED_OFF}}));
}

TEST_F(SoftControls, TheFactoryNamesItsControlsAndRefusesWhatItCannotBuild)
{
    MakeHelpers();
    const cSoftControlFactoryBase factory;
    const cUnusedSoftSetting unused;
    cTraceCollector traces;
    cSyscallPollLocker lock;
    // A null setting or null helpers gives a null control and one trace, so the caller has to test
    // the result.
    EXPECT_EQ(factory.FromSoftSetting(nullptr, 0, false, nullptr, "Surface", mHelpers.get()), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("SoftSetting cannot be NULL")), 1);
    EXPECT_EQ(factory.FromSoftSetting(&unused, 0, false, nullptr, "Surface", nullptr), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("SoftControlAssignmentHelpers cannot be NULL")), 1);

    // The name is put together from the prefix, the kind of control, the index and the function
    // number. Function 0 is the unused key, which is a proper result and not an unhandled one.
    mControls.push_back(factory.FromSoftSetting(&unused, 3, false, nullptr, "Surface", mHelpers.get()));
    ASSERT_NE(mControls.back(), nullptr);
    EXPECT_STREQ(mControls.back()->GetName(), "Surface Soft Switch Control 3 : Function ID 0");
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled")), 0);
    // The base factory has no control for the surface's PAFL number key.
    const cSurfacePAFLNumberSoftSetting pafl(2, RGB_LED_YELLOW);
    mControls.push_back(factory.FromSoftSetting(&pafl, 25, true, nullptr, "Surface", mHelpers.get()));
    // Unlike the null arguments above, an unhandled function still yields a control, and its name
    // carries the function that was asked for.
    ASSERT_NE(mControls.back(), nullptr);
    EXPECT_STREQ(mControls.back()->GetName(), "Surface Soft LED Control 25 : Function ID 38");
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: 38")), 1);
    // A press on it does nothing, and its LED stays dark.
    mControls.back()->SwitchStateChanged(true);
    EXPECT_FALSE(mControls.back()->GetLEDState());
    // A long prefix is cut to a net object's 63 characters.
    const std::string prefix(60, 'p');
    mControls.push_back(factory.FromSoftSetting(&unused, 1, false, nullptr, prefix.c_str(), mHelpers.get()));
    // The 60 letters and the 38 characters of the rest of the name would make 98, so the end of
    // the name is lost, index included.
    EXPECT_EQ(std::string(mControls.back()->GetName()).size(), 63u);
}

// Every function of the base factory's table gets the control of its family,
// from the setting the settings factory makes for it, without a trace; any
// other function (one only the surface or an IP controller builds, a value no
// function has, a setting that is not of its function's family) leaves its
// key unused with "Unhandled soft funtion" and the function.
TEST_F(SoftControls, EachFunctionOfTheTableGetsItsFamilysControlAndAnyOtherIsUnhandled)
{
    // Reports whatever function it is given while its class stays that of an unused setting, so
    // number and class can be made to disagree.
    struct cAnyFunctionSetting : cUnusedSoftSetting
    {
        explicit cAnyFunctionSetting(int function) { mFunction = eSoftFunction(function); }
    };
    // The functions the base factory has to know, with 0, the unused one, among them. One that is
    // added to the factory must be added here too, or the loop expects it to be unhandled.
    const std::set<int> table = {0,  1,  2,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 21, 22,
                                 24, 25, 26, 27, 29, 30, 31, 35, 36, 37, 40, 41, 42, 43, 45};
    MakeHelpers("rack/");
    const cSoftControlFactoryBase factory;
    const cSoftSettingFactoryBase settings;
    // The bound is inclusive, so the count itself is tried as well, as the first number past the
    // last function.
    for (int function = 0; function <= NUMBER_OF_SOFT_FUNCTIONS; ++function)
    {
        SCOPED_TRACE(function);
        const bool listed = table.count(function) != 0;
        std::unique_ptr<cSoftSetting> setting;
        {
            // The settings factory works under a collector of its own, which ends before the
            // counting one starts. What is counted below therefore comes from building the
            // control.
            cTraceCollector quiet;
            setting.reset(listed ? settings.CreateBlankSoftSetting(eSoftFunction(function))
                                 : new cAnyFunctionSetting(function));
        }
        ASSERT_NE(setting, nullptr);
        // Guards the test's own input: a setting with another function would make the checks below
        // speak about the wrong one.
        ASSERT_EQ(int(setting->GetFunction()), function);
        cTraceCollector traces;
        cSyscallPollLocker lock;
        mControls.push_back(factory.FromSoftSetting(setting.get(), 4, false, nullptr, "Rack", mHelpers.get()));
        ASSERT_NE(mControls.back(), nullptr);
        const auto &control = *mControls.back();
        // typeid on a reference to a polymorphic object gives its exact class, so a control merely
        // derived from cUnusedSoftControl would not count as unused.
        const bool unused = typeid(control) == typeid(cUnusedSoftControl);
        // Function 0 is in the table and still gives an unused control, but without a trace.
        // Unlisted functions give the same class with one trace.
        EXPECT_EQ(unused, !listed || function == SOFT_FUNCTION_UNUSED);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: %1").arg(function)), listed ? 0 : 1);
        // Wider than the count before it: this one also catches an additional trace that names a
        // different function.
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled")), listed ? 0 : 1);
        if (unused)
        {
            // A press on an unused key does nothing, and its LED stays dark.
            mControls.back()->SwitchStateChanged(true);
            EXPECT_FALSE(mControls.back()->GetLEDState());
        }
    }
    struct sCase
    {
        const char *mName;
        int mFunction;
    };
    // Mute is in the table, yet it must come out unhandled here: a known number is not enough when
    // the setting's class does not belong to it.
    const sCase others[] = {{"a mute in a setting of no family", SOFT_FUNCTION_MUTE},
                            {"the last function in a setting of no family", SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS},
                            {"a byte no function has", 200}};
    for (const sCase &c : others)
    {
        const cAnyFunctionSetting setting(c.mFunction);
        cTraceCollector traces;
        cSyscallPollLocker lock;
        mControls.push_back(factory.FromSoftSetting(&setting, 5, true, nullptr, "Rack", mHelpers.get()));
        ASSERT_NE(mControls.back(), nullptr) << c.mName;
        // Bound to a reference first, so that typeid gets a plain name and not an expression with
        // calls in it.
        const auto &control = *mControls.back();
        EXPECT_TRUE(typeid(control) == typeid(cUnusedSoftControl)) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: %1").arg(c.mFunction)), 1) << c.mName;
    }
}

TEST_F(SoftControls, TheHelpersFollowTheChannelMappersShortFXSwitches)
{
    {
        cSyscallPollLocker lock;
        // Has to exist before the helpers are made, under the prefix passed to them followed by
        // the mapper's name, or they would find nothing to link to.
        mMapper = std::make_unique<cProbe>("Test Rack Channel Mapper", ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
    }
    MakeHelpers("Test Rack ");
    ASSERT_TRUE(cCoreRunner::Settle());
    SoftControlTestDetail::cShortFXCounter counter;
    {
        cSyscallPollLocker lock;
        // Added twice, while the counts below expect 1 each: a listener that is already known is
        // not called a second time.
        mHelpers->AddShortFXListener(&counter);
        mHelpers->AddShortFXListener(&counter);
    }
    // Both switches of all 16 units were linked with sync.
    EXPECT_EQ(mMapper->mSyncs.size(), 32u);
    cJTNetMessage off;
    // A single byte of 0 switches a short FX unit off. The same message serves for both switches,
    // with just the method changed in between.
    off.SetLength(1);
    off.SetDataBufferUBYTE(0, 0);
    {
        cSyscallPollLocker lock;
        off.mMethod = UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + 3);
        mMapper->InformOtherObjects(off);
        off.mMethod = UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_SEND + 1);
        mMapper->InformOtherObjects(off);
    }
    // Stands between two locked parts, because the lock must be free while the messages are
    // delivered.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(counter.mReturns, 1);
    EXPECT_EQ(counter.mSends, 1);
    cSyscallPollLocker lock;
    // Return 3 and send 1 were switched off and are hidden. Return 2 keeps its initial on state,
    // and an input has no short FX switch that could hide it.
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden({FX_RETURN_CHANNEL, 3}));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden({FX_RETURN_CHANNEL, 2}));
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden({MONO_FX_SEND_CHANNEL, 1}));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden({INPUT_CHANNEL, 0}));
    // The counter ends with this function, while the helpers live until TearDown and would be left
    // with a dangling pointer.
    mHelpers->RemoveShortFXListener(&counter);
}

TEST_F(SoftControls, TheCentreMainSelectsApartOnlyInItsModeAndAStereoFXSendHidesWithItsOwnUnit)
{
    using namespace SoftControlTestDetail;
    MakeHelpers("", EveryMixKind());
    ASSERT_TRUE(cCoreRunner::Settle());
    // Held to the end: from here on the helpers are called directly, and no message has to be
    // delivered.
    cSyscallPollLocker lock;
    const sChannelStripKey leftRight = Key(MAIN_CHANNEL, 0), centre = Key(MAIN_CHANNEL, 2);
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(centre, centre));
    // Asked both ways round, since the selected mix and the asked channel are separate arguments
    // and either one could be treated specially.
    EXPECT_FALSE(mHelpers->MixSelectActiveForChannel(leftRight, centre));
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(leftRight, leftRight));
    EXPECT_FALSE(mHelpers->MixSelectActiveForChannel(centre, leftRight));
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(Key(MONO_AUX_CHANNEL, 0), Key(MONO_AUX_CHANNEL, 0)));
    // Both are number 0 of their kind, so this fails if the numbers alone are compared.
    EXPECT_FALSE(mHelpers->MixSelectActiveForChannel(Key(MONO_AUX_CHANNEL, 0), Key(STEREO_AUX_CHANNEL, 0)));
    // The strip numbers the surface's channel numbers follow: a mix's
    // number among all mixes, an FX return's left input.
    EXPECT_EQ(mHelpers->GetChannelNumber2(Key(STEREO_AUX_CHANNEL, 0)), 8);
    EXPECT_EQ(mHelpers->GetChannelNumber2(centre), 12);
    // An FX return takes two inputs, so the left one of return 3 is 3 * 2 = 6. A DCA keeps its own
    // number.
    EXPECT_EQ(mHelpers->GetChannelNumber2(Key(FX_RETURN_CHANNEL, 3)), 6);
    EXPECT_EQ(mHelpers->GetChannelNumber2(Key(DCA_CHANNEL, 5)), 5);

    // The stereo FX send comes after the two mono ones: FX unit 2.
    mHelpers->OnFXShortSend(2, false);
    // FX units are numbered on from the mono sends to the stereo ones: units 0 and 1 are mono and
    // stay visible, and stereo send 0 is unit 2. Using the strip number as the unit would hide the
    // wrong send.
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden(Key(STEREO_FX_SEND_CHANNEL, 0)));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden(Key(MONO_FX_SEND_CHANNEL, 0)));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden(Key(MONO_FX_SEND_CHANNEL, 1)));

    // Outside the centre's mode any main selects every main.
    mHelpers->MixerConfigurationChanged(MakeMixerConfiguration(1, 1, 2, 1, 1, 1, 2, true, 1, 1, 1));
    // The new configuration differs from the earlier one in the seventh argument alone, 2 in place
    // of 3, so the changed answers come from the mode.
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(leftRight, centre));
    EXPECT_TRUE(mHelpers->MixSelectActiveForChannel(centre, leftRight));
}

TEST_F(SoftControls, AShortFXMessageWithoutItsByteIsRefused)
{
    MakeHelpers();
    ASSERT_TRUE(cCoreRunner::Settle());
    // Posted straight to the helpers' own parameters. The cases take the first return switch and,
    // with + 15, the last of the 16 send switches.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mHelpers->GetHandle(), {{"return without payload", cSoftControlAssignmentHelpers::P_FIRST_SHORT_RETURN, {}},
                                {"send without payload", cSoftControlAssignmentHelpers::P_FIRST_SHORT_SEND + 15, {}}}));
    cSyscallPollLocker lock;
    // A refused message changes nothing: both units still have the on state they start with, which
    // they have here although no mapper probe exists.
    EXPECT_TRUE(mHelpers->GetFXShortReturn(0));
    EXPECT_TRUE(mHelpers->GetFXShortSend(15));
}
