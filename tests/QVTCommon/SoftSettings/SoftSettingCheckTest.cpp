// What an object that stores soft settings takes from a peer: every strip
// key must be one some configuration can have, whatever setting holds it,
// and every other field one its key can act on.
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The table probes both sides of a limit, so an off-by-one in a count fails here: input 127 is
// taken and 128 refused, and FX return and DCA strips are taken at 31 and refused at 32.
// MONO_GROUP_CHANNEL stops at 63, and its 245 stands for a number far outside the range.
TEST(SoftSettingCheck, AKeyIsTakenUpToTheMostAnyConfigurationHasOfItsKind)
{
    struct sCase
    {
        // Held as a plain number so that the table can mix named strip types with a raw 9, which
        // IsStripKey has to refuse even for strip 0. The cast to eChannelStripType happens only at
        // the call.
        SLONG mType;
        UBYTE mNumber;
        bool mTaken;
    };
    // NO_CHANNEL_STRIP with number 0 has to pass, because a key that has not been given a strip
    // yet carries exactly that. MIDI_STRIP_CHANNEL fails even at number 0, so it is the kind that
    // is refused there and not the number.
    const sCase cases[] = {
        {NO_CHANNEL_STRIP, 0, true},       {INPUT_CHANNEL, 127, true},     {INPUT_CHANNEL, 128, false},
        {MONO_GROUP_CHANNEL, 63, true},    {MONO_GROUP_CHANNEL, 245, false}, {STEREO_MATRIX_CHANNEL, 64, false},
        {MAIN_CHANNEL, 0, true},           {FX_RETURN_CHANNEL, 31, true},  {FX_RETURN_CHANNEL, 32, false},
        {DCA_CHANNEL, 31, true},           {DCA_CHANNEL, 32, false},       {STEREO_IEM_CHANNEL, 1, true},
        {MONO_WEDGE_CHANNEL, 2, false},    {9, 0, false},                  {MIDI_STRIP_CHANNEL, 0, false},
    };
    // The number is widened to int for the failure text, since a UBYTE would be streamed as a
    // character.
    for (const sCase &c : cases)
        EXPECT_EQ(SoftSettingCheck::IsStripKey({eChannelStripType(c.mType), c.mNumber}), c.mTaken)
            << c.mType << " " << int(c.mNumber);
}

// Each family's key is looked at, and one refusal says what was refused.
TEST(SoftSettingCheck, EveryKeyASettingHoldsIsCheckedWithOneTraceForARefusal)
{
    const sChannelStripKey good{MONO_AUX_CHANNEL, 3};
    // A group number beyond the 63 that the test above still takes. The type prints as 2, which
    // gives the "strip 2 245" looked for in the trace below.
    const sChannelStripKey far{MONO_GROUP_CHANNEL, 245};
    struct sCase
    {
        const char *mName;
        // Each case holds a maker instead of a finished setting, so that nothing is constructed
        // until its turn in the loop. The maker returns an owning raw pointer, which the loop must
        // put into a unique_ptr at once.
        std::function<cSoftSetting *()> mMake;
        bool mTaken;
    };
    const sCase cases[] = {
        {"a mute", [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, good, RGB_LED_RED); }, true},
        {"a mute on a far group", [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, far, RGB_LED_RED); },
         false},
        {"a send to a far group",
         [&] {
             // The source, input 1, is a valid strip, so only the destination can cause the
             // refusal. This shows that the second key of a send is checked as well as the first.
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {INPUT_CHANNEL, 1}, far, 0, 0, RGB_LED_BLUE);
         },
         false},
        {"processing of a far group",
         [&] { return new cChannelProcessingSoftSetting(0, far, RGB_LED_GREEN); }, false},
        {"processing of an aux", [&] { return new cChannelProcessingSoftSetting(0, good, RGB_LED_GREEN); }, true},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        const std::unique_ptr<cSoftSetting> setting(c.mMake());
        EXPECT_EQ(SoftSettingCheck::Accept(*setting, "Checker"), c.mTaken) << c.mName;
        // The same text is searched for in every case: a refusal must give it exactly once, and a
        // setting that was taken must not give it at all. The "Checker" passed to Accept comes
        // back as the prefix of the trace.
        EXPECT_EQ(traces.Count(QStringLiteral("Checker: soft setting on strip 2 245 refused")), c.mTaken ? 0 : 1)
            << c.mName;
    }
}

// A send joins two strips that some configuration can send between; one not
// yet given both strips is taken as it is made.
TEST(SoftSettingCheck, ASendIsTakenOnlyBetweenKindsThatCanSend)
{
    struct sCase
    {
        const char *mName;
        std::function<cSoftSetting *()> mMake;
        // Null means that the setting is expected to be taken. Otherwise this is a part of the one
        // trace that the refusal must leave.
        const char *mRefusal;
    };
    // The strip numbers in this table are all low ones, so a refusal comes from the pairing of the
    // two kinds and not from a number out of range.
    const sCase cases[] = {
        {"an input's level to an aux",
         [] {
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {INPUT_CHANNEL, 1}, {MONO_AUX_CHANNEL, 0},
                                              0, 0, RGB_LED_BLUE);
         },
         nullptr},
        {"an aux's level to an aux",
         [] {
             // An aux prints as type 4. The same destination is taken from an input in the case
             // before, so it is the aux as a source that is refused here.
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {MONO_AUX_CHANNEL, 1},
                                              {MONO_AUX_CHANNEL, 0}, 0, 0, RGB_LED_BLUE);
         },
         "Cannot send channel type 4 to Aux/FX Send channel"},
        {"a level not yet given its strips",
         [] {
             // Both ends are NO_CHANNEL_STRIP, the state of a send that has not been set up. The
             // rule on pairs must let it through, or a blank send key could not be stored.
             return new cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {NO_CHANNEL_STRIP, 0},
                                              {NO_CHANNEL_STRIP, 0}, 0, 0, RGB_LED_BLUE);
         },
         nullptr},
        {"a group assigned to a group",
         [] {
             // Strips 0 and 1 are different groups, so this is not a refusal of a strip sent to
             // itself: type 2 cannot feed a group at all.
             return new cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, {MONO_GROUP_CHANNEL, 0},
                                               {MONO_GROUP_CHANNEL, 1}, RGB_LED_BLUE);
         },
         "Cannot send channel type 2 to Group Send channel"},
        {"an input assigned to a DCA",
         [] {
             return new cSendToggleSoftSetting(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, {INPUT_CHANNEL, 0}, {DCA_CHANNEL, 2},
                                               RGB_LED_BLUE);
         },
         nullptr},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        const std::unique_ptr<cSoftSetting> setting(c.mMake());
        // The expected result is derived from mRefusal, so a case cannot ask for a refusal without
        // also naming the trace that explains it.
        EXPECT_EQ(SoftSettingCheck::Accept(*setting, "Checker"), c.mRefusal == nullptr) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("")), c.mRefusal == nullptr ? 0 : 1) << c.mName;
        if (c.mRefusal != nullptr)
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mRefusal)), 1) << c.mName;
    }
}

// Every field past the last its key can act on is refused with one trace
// naming it and its value, and the last one there is is taken: a PAFL key
// of bus 33 or a talkback key of group 20 was kept and failed where the
// key was built, at every boot after.
TEST(SoftSettingCheck, EveryFieldIsTakenUpToTheLastItsKeyCanActOn)
{
    // A valid strip shared by the cases that need one, so that a refusal can be put down to the
    // field under test.
    const sChannelStripKey input{INPUT_CHANNEL, 1};
    // Each refused case has one field out of range while its others are acceptable, so the
    // expected text does not depend on the order in which Accept looks at them. For
    // cAMMSoftSetting the arguments are mode, AMM and input: (2, 0, 0) fails on the mode, (0, 4,
    // 0) on the AMM and (1, 3, 128) on the input, while (1, 3, 127) is taken.
    struct sCase
    {
        const char *mName;
        std::function<cSoftSetting *()> mMake;
        const char *mRefusal; // null: taken
    };
    // What a DCA strip may be used for depends on the function, with the split between 23 and 24.
    // A mute group is refused on 23 and taken on 31, an MCA is taken on 23 and refused on 24, and
    // a mix is refused on 24 although a plain mute of that strip is taken. Scene numbers differ by
    // family too: 500 is refused in a PAFL combo but taken in a recall key. NO_SCENE is taken in a
    // combo although it names no scene.
    const sCase cases[] = {
        {"a mute of colour 8", [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, input, eRGBLEDColours(8)); },
         "refused: LED colour 8"},
        {"a mute in white", [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, input, RGB_LED_WHITE); },
         nullptr},
        {"PAFL bus 9", [&] { return new cPAFLSoftSetting(input, 9, false, RGB_LED_YELLOW); }, nullptr},
        {"PAFL bus 33", [&] { return new cPAFLSoftSetting(input, 33, false, RGB_LED_YELLOW); }, "refused: PAFL bus 33"},
        {"PAFL clear of bus 10", [] { return new cPAFLClearSoftSetting(10, false, RGB_LED_YELLOW); },
         "refused: PAFL bus 10"},
        {"surface PAFL 10", [] { return new cSurfacePAFLNumberSoftSetting(10, RGB_LED_YELLOW); }, "refused: PAFL bus 10"},
        {"combination 3",
         [&] { return new cPAFLComboSoftSetting(input, 3, RGB_LED_YELLOW, 0, false); }, "refused: combination 3"},
        {"combo of PAFL bus 10",
         [&] { return new cPAFLComboSoftSetting(input, 0, RGB_LED_YELLOW, 10, false); }, "refused: PAFL bus 10"},
        {"combo recalling scene 500",
         [&] { return new cPAFLComboSoftSetting(input, 0, UWORD(500), RGB_LED_YELLOW, 0, false); },
         "refused: scene 500"},
        {"combo recalling no scene",
         [&] { return new cPAFLComboSoftSetting(input, 2, cPAFLComboSoftSetting::NO_SCENE, RGB_LED_YELLOW, 9, false); },
         nullptr},
        {"talkback group 11", [] { return new cTalkbackSoftSetting(11, true, RGB_LED_OFF); }, nullptr},
        {"talkback group 20", [] { return new cTalkbackSoftSetting(20, true, RGB_LED_OFF); },
         "refused: talkback group 20"},
        {"tap of FX unit 16", [] { return new cTapTempoSoftSetting(false, 16, true, RGB_LED_YELLOW); },
         "refused: FX unit 16"},
        {"tap of FX unit 15", [] { return new cTapTempoSoftSetting(false, 15, true, RGB_LED_YELLOW); }, nullptr},
        // A recall key sends any scene number; the scene manager decides.
        {"recall of scene 500", [] { return new cSceneRecallSoftSetting(500, RGB_LED_GREEN); }, nullptr},
        {"recall of the clipboard", [] { return new cSceneRecallSoftSetting(0xFFFC, RGB_LED_GREEN); }, nullptr},
        {"recall of scene 499", [] { return new cSceneRecallSoftSetting(499, RGB_LED_GREEN); }, nullptr},
        {"scene control mode 5", [] { return new cSceneControlSoftSetting(5, RGB_LED_YELLOW); },
         "refused: scene control mode 5"},
        {"layer 6", [] { return new cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 6, RGB_LED_GREEN); },
         "refused: layer 6"},
        {"AMM mode 2", [] { return new cAMMSoftSetting(2, 0, 0, RGB_LED_GREEN); }, "refused: AMM mode 2"},
        {"AMM 4", [] { return new cAMMSoftSetting(0, 4, 0, RGB_LED_GREEN); }, "refused: AMM 4"},
        {"AMM input 128", [] { return new cAMMSoftSetting(1, 3, 128, RGB_LED_CYAN); }, "refused: AMM input 128"},
        {"AMM 3 of input 127", [] { return new cAMMSoftSetting(1, 3, 127, RGB_LED_CYAN); }, nullptr},
        {"all to source 5", [] { return new cABCDSetAllActiveSoftSetting(5, RGB_LED_GREEN); },
         "refused: input source 5"},
        {"input 128 to A", [] { return new cABCDSetChannelSoftSetting(128, 1, RGB_LED_GREEN); }, "refused: input 128"},
        {"range to input 128", [] { return new cABCDSetRangeSoftSetting(0, 128, 1, RGB_LED_GREEN); },
         "refused: last input 128"},
        {"range of 8 to D", [] { return new cABCDSetRangeSoftSetting(0, 7, 4, RGB_LED_GREEN); }, nullptr},
        {"DCA 24 to A", [] { return new cABCDSetForDCASoftSetting(24, 1, RGB_LED_GREEN); }, "refused: DCA 24"},
        {"processing mode 10", [&] { return new cChannelProcessingSoftSetting(10, input, RGB_LED_GREEN); },
         "refused: processing mode 10"},
        {"transport control 7", [] { return new cUSBMediaTransportSoftSetting(7, RGB_LED_GREEN); },
         "refused: transport control 7"},
        {"sound check mode 3", [] { return new cVirtualSoundCheckSoftSetting(3, RGB_LED_GREEN); },
         "refused: sound check mode 3"},
        {"bookmark applying 2", [&] { return new cBookmarkSoftSetting("Home", input, 2, RGB_LED_GREEN); },
         "refused: apply selection 2"},
        {"mute group on DCA 23",
         [] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE_GROUP, {DCA_CHANNEL, 23}, RGB_LED_RED); },
         "refused: mute group on DCA strip 23"},
        {"mute group on an input",
         [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE_GROUP_ON, input, RGB_LED_GREEN); },
         "refused: mute group of strip type 1"},
        {"mute group 31",
         [] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE_GROUP, {DCA_CHANNEL, 31}, RGB_LED_RED); },
         nullptr},
        {"MCA of DCA 24",
         [] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, {DCA_CHANNEL, 24}, RGB_LED_YELLOW); },
         "refused: MCA of DCA 24"},
        {"MCA of an input",
         [&] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, input, RGB_LED_YELLOW); },
         "refused: MCA of strip type 1"},
        {"MCA of DCA 23",
         [] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, {DCA_CHANNEL, 23}, RGB_LED_YELLOW); },
         nullptr},
        {"mix of mute group 24",
         [] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MIX, {DCA_CHANNEL, 24}, RGB_LED_BLUE); },
         "refused: mix of DCA 24"},
        {"mute of mute group 24",
         [] { return new cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {DCA_CHANNEL, 24}, RGB_LED_RED); }, nullptr},
    };
    for (const sCase &c : cases)
    {
        // Adds the case name to any failure in this pass of the loop, so the expectations below
        // need not stream it themselves.
        SCOPED_TRACE(c.mName);
        const std::unique_ptr<cSoftSetting> setting(c.mMake());
        // The collector starts only after the setting has been made, because a constructor can
        // trace by itself: cChannelBasedSoftSetting does so for a mute group on an input strip.
        // Collecting earlier would add those traces to the single one expected from Accept.
        cTraceCollector traces;
        EXPECT_EQ(SoftSettingCheck::Accept(*setting, "Checker"), c.mRefusal == nullptr);
        EXPECT_EQ(traces.Count(QStringLiteral("")), c.mRefusal == nullptr ? 0 : 1);
        // The text is looked for only when there is one, as taken cases carry a null pointer here.
        if (c.mRefusal != nullptr)
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mRefusal)), 1);
    }
}
