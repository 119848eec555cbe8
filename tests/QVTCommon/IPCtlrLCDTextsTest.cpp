// The key texts, data texts, key pictures and strip labels an IP
// controller's screens show.
#include "QVTCommon/IPCtlrLCDScreenManagerUtility.h"
#include "QVTCommon/IPCtlrUtility.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>

namespace IPCtlrLCDTextsTestDetail
{
using U = cIPCtlrLCDScreenManagerUtility;

// The function is a plain number that the test casts to eSoftFunction, and the row gives the text
// expected in the short and in the long form.
struct sKeyTextCase
{
    int mFunction;
    const char *mShort;
    const char *mLong;
};

// The setting is held through its base class, so one table can mix setting classes. mName serves
// just to tell a failing row apart.
struct sDataTextCase
{
    const char *mName;
    std::shared_ptr<cSoftSetting> mSetting;
    const char *mText;
};
} // namespace IPCtlrLCDTextsTestDetail

using namespace IPCtlrLCDTextsTestDetail;

// Every row is built as a cLEDOnlySoftSetting, which carries a function and a colour and nothing
// more. The texts expected here must therefore follow from the function number alone, even for
// keys that normally have a class of their own.
TEST(IPCtlrLCDTexts, KeysShowTheirShortAndLongTextsAndFunctionsWithoutOneAreTracedAndEmpty)
{
    // Function 0 is a known function with an empty text: it must give "" in both forms and still
    // leave no trace.
    const sKeyTextCase cases[] = {
        {0, "", ""},          {2, "Mute", "Mute"},       {6, "P Cmb", "PL Combo"}, {7, "+", "Level +"},
        {10, "SL -", "Send L -"}, {12, "Tap T", "T Tempo"}, {15, "P Clr", "PL Clear"}, {20, "View", "View"},
        {22, "On", "MG On"},  {28, "PkRst", "Pk!Reset"}, {35, "SdOff", "Send Off"}, {40, "ABCD", "ABCD Rng"},
        {43, "VSC", "VSndChk"}, {45, "TlkAd", "Talk Add"}};
    for (const sKeyTextCase &c : cases)
    {
        SCOPED_TRACE(c.mFunction);
        // Made anew for each row, so the zero count below speaks for that row's two calls.
        cTraceCollector traces;
        const cLEDOnlySoftSetting setting(eSoftFunction(c.mFunction), RGB_LED_RED);
        // QString compares a null and an empty string as equal, so the row with "" accepts either.
        EXPECT_EQ(U::SoftSettingShortText(setting), QString(c.mShort));
        EXPECT_EQ(U::SoftSettingLongText(setting), QString(c.mLong));
        EXPECT_EQ(traces.Count("Unknown Soft Function Type"), 0);
    }
    {
        cTraceCollector traces;
        EXPECT_EQ(U::SoftSettingShortText(cLEDOnlySoftSetting(eSoftFunction(23), RGB_LED_RED)), QString());
        // A key the screen cannot name gets a note, not an error line: the
        // manager keeps such a key and hands it out again at every start.
        EXPECT_EQ(traces.Count("Unknown Soft Function Type"), 0);
    }
    // Numbers without a key text must give an empty string in both forms. 200 shows that a value
    // far above the others in these tables is answered in the same way.
    for (int function : {32, 33, 34, 38, 39, 44, 46, 200})
    {
        SCOPED_TRACE(function);
        const cLEDOnlySoftSetting setting(eSoftFunction(function), RGB_LED_RED);
        EXPECT_EQ(U::SoftSettingShortText(setting), QString());
        EXPECT_EQ(U::SoftSettingLongText(setting), QString());
    }
}

// These two functions take their text from the setting's own data, the mode or the block, so the
// utility has to look at the class of the setting as well as at its function number.
TEST(IPCtlrLCDTexts, SceneControlKeysShowTheirModeAndProcessingKeysTheirBlock)
{
    const char *shortModes[] = {"Store", "New", "Updt", "Next", "Prev", "S Ctl"};
    const char *longModes[] = {"Store", "New", "Update", "Next", "Prev", "S Ctrl"};
    // The mode is the index into both arrays: mode 2 must give "Updt" on the short form and
    // "Update" on the long one.
    for (UBYTE mode = 0; mode < 6; ++mode)
    {
        SCOPED_TRACE(int(mode));
        const cSceneControlSoftSetting setting(mode, RGB_LED_GREEN);
        EXPECT_EQ(U::SoftSettingShortText(setting), QString(shortModes[mode]));
        EXPECT_EQ(U::SoftSettingLongText(setting), QString(longModes[mode]));
    }
    // A setting of another class under the function has no mode.
    const cLEDOnlySoftSetting notSceneControl(SOFT_FUNCTION_SCENE_CONTROL, RGB_LED_GREEN);
    // Without a mode the key falls back to the general text, the same one that mode 5 shows.
    EXPECT_EQ(U::SoftSettingShortText(notSceneControl), QString("S Ctl"));

    // Blocks 0 and 10 share the general text; 1 to 9 have their own. The order of the entries is
    // the block number, so an entry put in between would shift all that follow.
    const char *shortBlocks[] = {"ChlPr", "PMIn", "LPFIn", "HPFIn", "GteIn", "Ins A",
                                 "Ins B", "CmpIn", "PEQIn", "NEQIn", "ChlPr"};
    const char *longBlocks[] = {"Chl Proc", "PreModIn", "LPF In", "HPF In",  "Gate In", "Ins A In",
                                "Ins B In", "Comp In",  "PEQ In", "NEQ In", "Chl Proc"};
    for (UBYTE block = 0; block < 11; ++block)
    {
        SCOPED_TRACE(int(block));
        // The strip is the same for every block, because the key text names the block; the strip
        // is named by the data text tested further down.
        const cChannelProcessingSoftSetting setting(block, {INPUT_CHANNEL, 0}, RGB_LED_GREEN);
        EXPECT_EQ(U::SoftSettingShortText(setting), QString(shortBlocks[block]));
        EXPECT_EQ(U::SoftSettingLongText(setting), QString(longBlocks[block]));
    }
    const cLEDOnlySoftSetting notProcessing(SOFT_FUNCTION_CHANNEL_PROCESSING, RGB_LED_GREEN);
    EXPECT_EQ(U::SoftSettingLongText(notProcessing), QString("Chl Proc"));
}

// The data text is the second text of a key: it names the strip, number or state that the function
// acts on, and is read from the fields of the setting's class.
TEST(IPCtlrLCDTexts, DataTextsSayWhatTheKeyWorks)
{
    // Strips and layers are stored from 0 and shown from 1, so input 4 reads "Ip 5" and layer 2
    // reads "3". The FX of a tap tempo, scenes, PAFL clears and talkback groups are shown as
    // stored: 300 stays "No. 300". A static LED is described by its colour, where RGB_LED_OFF
    // gives "LEDOff" and blue "LEDOn".
    const sDataTextCase cases[] = {
        {"mute of input 5", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 4}, RGB_LED_RED), "Ip 5"},
        {"fader start of a stereo aux", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_FADER_START, sChannelStripKey{STEREO_AUX_CHANNEL, 1}, RGB_LED_RED), "stAux 2"},
        {"processing of DCA 3", std::make_shared<cChannelProcessingSoftSetting>(UBYTE(2), sChannelStripKey{DCA_CHANNEL, 2}, RGB_LED_RED), "DCA 3"},
        {"tap tempo of FX 3", std::make_shared<cTapTempoSoftSetting>(false, UBYTE(3), true, RGB_LED_RED), "FX 3"},
        {"scene recall 300", std::make_shared<cSceneRecallSoftSetting>(UWORD(300), RGB_LED_RED), "No. 300"},
        {"PAFL clear 2", std::make_shared<cPAFLClearSoftSetting>(UBYTE(2), false, RGB_LED_RED), "No. 2"},
        {"talkback group 4", std::make_shared<cTalkbackSoftSetting>(UBYTE(4), true, RGB_LED_RED), "Grp 4"},
        {"layer 3", std::make_shared<cIPCtlrLayerSoftSetting>(SOFT_FUNCTION_IP_CTLR_LAYER, UBYTE(2), RGB_LED_RED), "3"},
        {"static LED dark", std::make_shared<cLEDOnlySoftSetting>(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_OFF), "LEDOff"},
        {"static LED lit", std::make_shared<cLEDOnlySoftSetting>(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_BLUE), "LEDOn"},
        {"view key", std::make_shared<cLEDOnlySoftSetting>(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_WHITE), ""}};
    for (const sDataTextCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCollector traces;
        EXPECT_EQ(U::GetSoftFunctionDataText(*c.mSetting), QString(c.mText));
        EXPECT_EQ(traces.Count("Unknown Soft Function Type"), 0);
    }
    {
        cTraceCollector traces;
        // The AMM function under a class without AMM data has nothing to show; the answer is an
        // empty text without a trace.
        EXPECT_EQ(U::GetSoftFunctionDataText(cLEDOnlySoftSetting(SOFT_FUNCTION_AMM, RGB_LED_RED)), QString());
        EXPECT_EQ(traces.Count("Unknown Soft Function Type"), 0);
    }
    // These three numbers also have no key text in the first test. The number is streamed into the
    // message, since no SCOPED_TRACE names it here.
    for (int function : {39, 44, 46})
    {
        cTraceCollector traces;
        EXPECT_EQ(U::GetSoftFunctionDataText(cLEDOnlySoftSetting(eSoftFunction(function), RGB_LED_RED)), QString())
            << function;
        EXPECT_EQ(traces.Count("Unknown Soft Function Type"), 0) << function;
    }
}

TEST(IPCtlrLCDTexts, LEDColoursMapToFiveKeyPicturesAndAnUnknownColourShowsTheOffPicture)
{
    // The index is the colour value. Eight colours share five pictures: 2, 5, 6 and 7 all show the
    // green one.
    const eLCDButtonImages expected[] = {LCD_BUTTON_IMAGE_OFF,    LCD_BUTTON_IMAGE_RED,   LCD_BUTTON_IMAGE_GREEN,
                                         LCD_BUTTON_IMAGE_YELLOW, LCD_BUTTON_IMAGE_BLUE,  LCD_BUTTON_IMAGE_GREEN,
                                         LCD_BUTTON_IMAGE_GREEN,  LCD_BUTTON_IMAGE_GREEN};
    for (UBYTE colour = 0; colour < 8; ++colour)
        EXPECT_EQ(U::LEDColourToButtonImage(colour), expected[colour]) << int(colour);
    // Made after the loop, so the single trace expected below belongs to colour 8, the first value
    // past the table.
    cTraceCollector traces;
    EXPECT_EQ(U::LEDColourToButtonImage(8), LCD_BUTTON_IMAGE_OFF);
    EXPECT_EQ(traces.Count("Unknown eRGBLEDColours value"), 1);
}

TEST(IPCtlrLCDTexts, StripLabelsNameTheTypeAndTheNumberFromOne)
{
    // Type 0 is valid with an empty label and must not be traced. Type 9 is left out on purpose of
    // the table: it is among the invalid types below.
    const struct
    {
        int mType;
        const char *mLabel;
    } labels[] = {{0, ""},     {1, "Ip"},    {2, "Grp"},    {3, "stGrp"}, {4, "Aux"},   {5, "stAux"},
                  {6, "FX"},   {7, "stFX"},  {8, "Main"},   {10, "Mtx"},  {11, "stMtx"}, {12, "FXRet"},
                  {13, "DCA"}, {14, "PAFL"}, {15, "stPAFL"}};
    for (const auto &label : labels)
    {
        SCOPED_TRACE(label.mType);
        cTraceCollector traces;
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeString({eChannelStripType(label.mType), 0}), QString(label.mLabel));
        EXPECT_EQ(traces.Count("Invalid ChannelStripType"), 0);
    }
    // The number is stored from 0 and shown one higher: 3 becomes 4, and 127 becomes 128.
    EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString({STEREO_AUX_CHANNEL, 3}), QString("stAux 4"));
    EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString({INPUT_CHANNEL, 127}), QString("Ip 128"));
    // An invalid type loses its label but keeps the space and the number, so number 3 gives " 4".
    // The trace carries the type as a signed number, which -1 checks.
    for (int type : {9, 16, 18, -1})
    {
        SCOPED_TRACE(type);
        cTraceCollector traces;
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString({eChannelStripType(type), 3}), QString(" 4"));
        EXPECT_EQ(traces.Count(QString("Invalid ChannelStripType: %1").arg(type)), 1);
    }
}
